/*
 * Makes drawing elements and keeps the drawing extents (min and max x and y in the settings) up to
 * date. make_element tests coordinates with check_max_min, turns arcs with no measurable sweep
 * into full circles, appends the element, fills in its attributes and widens the extents through
 * set_max_min, while get_max_min rebuilds them from nothing over the undeleted elements on visible
 * layers. Both widen an ExtentsBox point by point and clamp it to kCoordLimit. The delete and
 * group routines work only through highlight and deleted flags, and the Make wrappers forward to
 * make_element.
 */
#include "CadDrawOps.h"

#include "CadDrawGeom.h"

#include <cmath>

namespace {

bool inRange(double v)
{
    // Inclusive on both ends; NaN fails both comparisons, so it is out of range.
    return v >= -kCoordLimit && v <= kCoordLimit;
}

// Extents being widened point by point. Points that are not finite are
// skipped; an accumulator that starts empty takes its first point as is.
struct ExtentsBox {
    double min_x = 0.0, min_y = 0.0, max_x = 0.0, max_y = 0.0;
    // False until the first finite point; set_max_min builds the box with this already true, so
    // the current extents are widened, not replaced.
    bool have = false;

    void widen(double x, double y)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        if (!have) {
            min_x = max_x = x;
            min_y = max_y = y;
            have = true;
            return;
        }
        if (x > max_x)
            max_x = x;
        if (x < min_x)
            min_x = x;
        if (y > max_y)
            max_y = y;
        if (y < min_y)
            min_y = y;
    }

    // The negated tests also replace a NaN bound with the limit, e.g. min_x NaN becomes -1e9.
    void clamp()
    {
        if (!(min_x >= -kCoordLimit))
            min_x = -kCoordLimit;
        if (!(min_y >= -kCoordLimit))
            min_y = -kCoordLimit;
        if (!(max_x <= kCoordLimit))
            max_x = kCoordLimit;
        if (!(max_y <= kCoordLimit))
            max_y = kCoordLimit;
    }
};

// The angle in [0, 360); not finite stays not finite.
double normalized(double a)
{
    a = std::fmod(a, 360.0);
    if (a < 0.0)
        a += 360.0;
    // A tiny negative angle such as -1e-20 plus 360 rounds to exactly 360.0, so it is folded to 0.
    if (a >= 360.0)
        a = 0.0;
    return a;
}

// An arc counts with its two end points and with every axis extreme of its
// circle that lies inside its counter-clockwise sweep (angles modulo 360;
// equal angles are the full circle).
void widenByArc(ExtentsBox &box, const TElement &e)
{
    // Coordinates 1 and 2 are the centre, 4 the radius, 5 and 6 the start and end angles in
    // degrees, as MakeArc passes them.
    const double cx = e.GetCoord(1), cy = e.GetCoord(2), r = e.GetCoord(4);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cadops::get_arc_end_points(e, x1, y1, x2, y2);
    box.widen(x1, y1);
    box.widen(x2, y2);
    const double sa = normalized(e.GetCoord(5));
    const double ea = normalized(e.GetCoord(6));
    if (!std::isfinite(sa) || !std::isfinite(ea))
        return;
    double sweep = ea - sa;
    // Equal angles give a sweep of 360. Example: start 300, end 30 gives -270, then 90.
    if (sweep <= 0.0)
        sweep += 360.0;
    const double extremes[4][2] = {{cx + r, cy}, {cx, cy + r}, {cx - r, cy}, {cx, cy - r}};
    for (int k = 0; k < 4; ++k) {
        // d is the counter-clockwise distance from the start to the extreme at 90k degrees. With
        // start 300 and sweep 90: k 0 gives 60 (counted), k 1 gives 150 (not counted).
        double d = 90.0 * k - sa;
        if (d < 0.0)
            d += 360.0;
        if (d <= sweep)
            box.widen(extremes[k][0], extremes[k][1]);
    }
}

void widenByElement(ExtentsBox &box, const TElement &e)
{
    // Kinds other than points, lines and arcs, circles included, leave the box as it is.
    switch (e.Etype()) {
    case etPoint:
        box.widen(e.GetCoord(1), e.GetCoord(2));
        break;
    case etLine:
        box.widen(e.GetCoord(1), e.GetCoord(2));
        box.widen(e.GetCoord(4), e.GetCoord(5));
        break;
    case etArc:
        widenByArc(box, e);
        break;
    default:
        break;
    }
}

} // namespace

bool check_max_min(int kind, double &c1, double &c2, double &c3, double &c4, double &c5, double &c6)
{
    // Unknown kinds pass unchecked; a line's z2 (c6) is tested, but its z1 (c3) is handled below.
    switch (kind) {
    case etPoint:
        if (!inRange(c1) || !inRange(c2))
            return false;
        break;
    case etLine:
        if (!inRange(c1) || !inRange(c2) || !inRange(c4) || !inRange(c5) || !inRange(c6))
            return false;
        break;
    case etArc:
    case etCircle:
        if (!inRange(c1) || !inRange(c2) || !inRange(c4))
            return false;
        break;
    default:
        return true;
    }
    // An out-of-range or NaN c3 is set to 0 rather than refusing the element.
    if (!inRange(c3))
        c3 = 0.0;
    return true;
}

int make_element(TSettings &Settings, TElements &Elements, int kind, TAlphaColor LineColor,
                 double c1, double c2, double c3, double c4, double c5, double c6,
                 TAlphaColor FillColor, int linetype, int layer, int Highlight, int view,
                 const QString &Text)
{
    // Only the low byte of kind is used, so 0x101 acts as 1.
    kind &= 0xFF;
    if (kind != etCandle && !check_max_min(kind, c1, c2, c3, c4, c5, c6))
        return -1;
    // Equal angles, and angles that are not finite numbers (no sweep can be
    // measured between them), make the full circle.
    if (kind == etArc && !(std::fabs(c5 - c6) >= 0.0001 && std::isfinite(c5) && std::isfinite(c6))) {
        c5 = 0.0;
        c6 = 360.0;
    }
    TElement *e = Elements.Add();
    e->SetEtype(kind);
    // Index of the element just appended.
    const int position = Elements.Count() - 1;
    // Kind 0 is appended bare: no coordinates or attributes set, extents unchanged.
    if (kind == 0)
        return position;
    const double c[6] = {c1, c2, c3, c4, c5, c6};
    for (int i = 1; i <= 6; ++i)
        e->SetCoord(i, c[i - 1]);
    e->SetLineColor(LineColor);
    e->SetFillColor(FillColor);
    e->SetLinetype(linetype);
    // Layers outside 1..254 go to layer 252.
    e->SetLayer(layer >= 1 && layer <= 254 ? layer : 252);
    if (kind == etText) {
        e->SetText(Text);
        e->SetHighlight(hlNone);
    } else {
        e->SetHighlight(Highlight);
    }
    e->SetView(view < 1 ? 1 : view);
    // Line type 10 or 20 is stored as 1 or 2, and such an element is neither marked undeleted nor
    // counted in the extents.
    if (linetype == 10 || linetype == 20) {
        e->SetLinetype(linetype / 10);
    } else {
        e->SetDeleted(false);
        set_max_min(Settings, *e);
    }
    return position;
}

void set_max_min(TSettings &Settings, const TElement &Element)
{
    ExtentsBox box{Settings.min_x, Settings.min_y, Settings.max_x, Settings.max_y, true};
    widenByElement(box, Element);
    box.clamp();
    Settings.min_x = box.min_x;
    Settings.min_y = box.min_y;
    Settings.max_x = box.max_x;
    Settings.max_y = box.max_y;
}

void get_max_min(TSettings &Settings, const TElements &Elements)
{
    ExtentsBox box;
    for (int i = 0; i < Elements.Count(); ++i) {
        const TElement &e = *Elements.GetElement(i);
        if (e.Deleted() || !Settings.layer_visible(e.Layer()))
            continue;
        widenByElement(box, e);
    }
    if (!box.have) {
        Settings.max_x = -9000.0;
        Settings.min_x = 9000.0;
        Settings.max_y = -9000.0;
        Settings.min_y = 9000.0;
        return;
    }
    box.clamp();
    Settings.min_x = box.min_x;
    Settings.min_y = box.min_y;
    Settings.max_x = box.max_x;
    Settings.max_y = box.max_y;
}

void delete_element(TElement &Element)
{
    // The host draws the element while it carries hlErase; the highlight is then reset.
    Element.SetHighlight(hlErase);
    // With no list or no host nothing is drawn, but the element is still marked deleted.
    if (Element.FElements) {
        if (TElementHost *host = Element.FElements->Host())
            host->DrawElement(Element.Index());
    }
    Element.SetHighlight(hlNone);
    Element.SetDeleted(true);
}

void delete_group(TElements &Elements)
{
    for (int i = 0; i < Elements.Count(); ++i) {
        TElement &e = *Elements.GetElement(i);
        // Already-deleted elements keep their highlight.
        if (!e.Deleted() && e.Highlight() == hlGroup) {
            e.SetDeleted(true);
            e.SetHighlight(hlNone);
        }
    }
}

void add_to_group(TElements &Elements, int Index)
{
    // Out-of-range indices, and any index on an empty list, do nothing.
    if (Index < 0 || Index > Elements.Count() - 1)
        return;
    // Index 0 means all elements, so element 0 cannot be selected on its own.
    if (Index == 0) {
        THostDrawing drawing(Elements.Host());
        for (int i = 0; i < Elements.Count(); ++i) {
            TElement &e = *Elements.GetElement(i);
            if (!e.Deleted())
                e.SetHighlight(hlGroup);
            // Every element is drawn, deleted ones too, though only undeleted ones take the group
            // highlight.
            e.Draw();
        }
        return;
    }
    TElement &e = *Elements.GetElement(Index);
    if (!e.Deleted())
        e.SetHighlight(hlGroup);
    e.Draw();
}

int MakePoint(TSettings &S, TElements &E, double x, double Y, double Z)
{
    // Z goes in as c3; highlight 0 and view 1 are fixed.
    return make_element(S, E, etPoint, S.CurrentColor, x, Y, Z, 0, 0, 0, 0, S.current_linetype,
                        S.current_layer, 0, 1);
}

int MakePointX(TSettings &S, TElements &E, const TDPoint &point1)
{
    return MakePoint(S, E, point1.x, point1.y, point1.z);
}

int MakeLine(TSettings &S, TElements &E, double x1, double y1, double z1, double x2, double y2, double z2)
{
    return make_element(S, E, etLine, S.CurrentColor, x1, y1, z1, x2, y2, z2, 0, S.current_linetype,
                        S.current_layer, 0, 1);
}

int MakeLineX(TSettings &S, TElements &E, const TDLine &line1)
{
    return MakeLine(S, E, line1.Point1.x, line1.Point1.y, line1.Point1.z, line1.Point2.x, line1.Point2.y,
                    line1.Point2.z);
}

int MakeArc(TSettings &S, TElements &E, int view, double x, double Y, double Z, double radius,
            double StartAngle, double EndAngle)
{
    return make_element(S, E, etArc, S.CurrentColor, x, Y, Z, radius, StartAngle, EndAngle, 0,
                        S.current_linetype, S.current_layer, 0, view);
}

int MakeArcX(TSettings &S, TElements &E, const TDArc &Arc1)
{
    // The view comes from the settings' current view, not from the arc.
    return MakeArc(S, E, S.current_view, Arc1.Center.x, Arc1.Center.y, Arc1.Center.z, Arc1.r, Arc1.sa,
                   Arc1.ea);
}

int MakeRectangle(TSettings &S, TElements &E, double center_x, double center_y, double rect_width,
                  double rect_height, TAlphaColor Fillcolor, TAlphaColor LineColor)
{
    // Width and height go in as c4 and c5; both colours are given by the caller.
    return make_element(S, E, etRectangle, LineColor, center_x, center_y, 0, rect_width, rect_height, 0,
                        Fillcolor, S.current_linetype, S.current_layer, 0, 1);
}

int MakeText(TSettings &S, TElements &E, double x1, double y1, const QString &s)
{
    // Only x and y are set; the string rides in Text and the highlight becomes hlNone.
    return make_element(S, E, etText, S.CurrentColor, x1, y1, 0, 0, 0, 0, 0, S.current_linetype,
                        S.current_layer, 0, 1, s);
}
