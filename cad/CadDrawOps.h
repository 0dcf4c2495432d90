// Making elements, keeping the drawing extents and selecting the group.
// Everything here works on a drawing's settings and element list, so the
// drawing component forwards to these routines.
#pragma once

#include "CadDrawElements.h"
#include "CadDrawSettings.h"
#include "CadDrawTypes.h"

#include <QString>

// Largest coordinate magnitude an element may have (inclusive).
inline constexpr double kCoordLimit = 1e9;

// Makes an element of the given kind at the end of Elements and widens the
// extents in Settings. Returns its position, or -1 when the coordinates are
// refused (nothing is made and nothing changes). Text elements (kind 5) take
// Text and start with highlight 0; every other kind takes Highlight.
int make_element(TSettings &Settings, TElements &Elements, int kind, TAlphaColor LineColor,
                 double c1, double c2, double c3, double c4, double c5, double c6,
                 TAlphaColor FillColor, int linetype, int layer, int Highlight, int view,
                 const QString &Text = QString());

// The coordinate test of make_element: false when the element is refused;
// it may set c3 to 0.
bool check_max_min(int kind, double &c1, double &c2, double &c3, double &c4, double &c5, double &c6);

// Widens the extents of Settings by one element, then clamps them.
void set_max_min(TSettings &Settings, const TElement &Element);

// Recomputes the extents over the undeleted elements on visible layers. With
// no element that counts they become 9000 (min) and -9000 (max).
void get_max_min(TSettings &Settings, const TElements &Elements);

// Erases one element from the screen and marks it deleted.
void delete_element(TElement &Element);
// Marks every group member deleted (draws nothing).
void delete_group(TElements &Elements);
// Selects the element at Index, or every undeleted element for Index 0.
void add_to_group(TElements &Elements, int Index);

// The drawing component's Make operations: colour, line type and layer come
// from the settings unless given; each returns make_element's result.
int MakePoint(TSettings &S, TElements &E, double x, double Y, double Z);
int MakePointX(TSettings &S, TElements &E, const TDPoint &point1);
int MakeLine(TSettings &S, TElements &E, double x1, double y1, double z1, double x2, double y2, double z2);
int MakeLineX(TSettings &S, TElements &E, const TDLine &line1);
int MakeArc(TSettings &S, TElements &E, int view, double x, double Y, double Z, double radius,
            double StartAngle, double EndAngle);
int MakeArcX(TSettings &S, TElements &E, const TDArc &Arc1);
int MakeRectangle(TSettings &S, TElements &E, double center_x, double center_y, double rect_width,
                  double rect_height, TAlphaColor Fillcolor, TAlphaColor LineColor);
int MakeText(TSettings &S, TElements &E, double x1, double y1, const QString &s);

// ---- transforms ------------------------------------------------------------------
// Group rotation behind TElements::RotateGroup: copies of the group's points,
// lines, arcs and circles, k times angle for k = 1..NumberOfTimes (0 counts
// as 1); unless leave is set the members copied are deleted (erased first).
void rotate_group(TSettings &Settings, TElements &Elements, double angle, double CenterX, double CenterY,
                  int NumberOfTimes, bool leave);
// Appends the copy of one element turned by angle about (CenterX, CenterY) in
// the plane of view (1 x-y, 2 x-z, 3 y-z; 4 counts as 1). False when no copy
// was made (another kind, another view, or coordinates refused).
bool rotate_element(TSettings &Settings, TElements &Elements, const TElement &Element, int view,
                    double CenterX, double CenterY, double angle);
// Mode 1 moves every undeleted element by (-X, -Y, -Z) in place, mode 2 by
// (X, Y, Z), each coordinate as it means (see shift_element); a shift that
// is not finite, or that would take a coordinate from within +-1e9 beyond
// it, moves nothing. Any other mode appends copies of the group moved by k times
// (X, Y, Z) and, unless leave is set, deletes the members copied.
void cad_offsetxy(TSettings &Settings, TElements &Elements, bool leave, int NumberOfTimes, double X, double Y,
                  double Z, int mode);
// Moves one undeleted element by (-X, -Y, -Z) in place (mode 0 or 2 only):
// its points (the ends of lines, leaders and witness lines, the centres of
// arcs and circles, the anchors of texts, images, ellipses and rectangles,
// a candle's x and the top and bottom of its body); sizes, radii, angles and
// wick lengths stay. Kinds without coordinates do not move.
void shift_element(TElement &Element, int mode, double X, double Y, double Z);
