#include "CadDrawOps.h"

#include <cmath>

int make_element(TSettings &, TElements &, int, TAlphaColor, double, double, double, double, double, double,
                 TAlphaColor, int, int, int, int, const QString &)
{
    return -1;
}
bool check_max_min(int, double &, double &, double &, double &, double &, double &) { return false; }
void set_max_min(TSettings &, const TElement &) {}
void get_max_min(TSettings &, const TElements &) {}
void delete_element(TElement &) {}
void delete_group(TElements &) {}
void add_to_group(TElements &, int) {}
int MakePoint(TSettings &, TElements &, double, double, double) { return -1; }
int MakePointX(TSettings &, TElements &, const TDPoint &) { return -1; }
int MakeLine(TSettings &, TElements &, double, double, double, double, double, double) { return -1; }
int MakeLineX(TSettings &, TElements &, const TDLine &) { return -1; }
int MakeArc(TSettings &, TElements &, int, double, double, double, double, double, double) { return -1; }
int MakeArcX(TSettings &, TElements &, const TDArc &) { return -1; }
int MakeRectangle(TSettings &, TElements &, double, double, double, double, TAlphaColor, TAlphaColor) { return -1; }
int MakeText(TSettings &, TElements &, double, double, const QString &) { return -1; }
