// Picking: which element lies under a bitmap pixel, tested in the plane of
// the current view with a tolerance in pixels.
#include "CadDrawMain.h"

#include "CadDrawChain.h"
#include "CadDrawGeom.h"
#include "DegreesPerRadian.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Kinds without a name of their own that picking still knows: kind 6 is
// tested as a point, kinds 7 and 9 as lines.
constexpr int kPointLikeKind = 6;
constexpr int kLineLikeKind1 = 7;
constexpr int kLineLikeKind2 = 9;

// Pick type that restricts a pick to point elements at the plain tolerance.
constexpr int kPointsOnlyPick = 11;
// A candidate this close (in units) ends the walk at once.
constexpr double kCloseEnough = 0.05;

bool line_like(int kind) { return kind == etLine || kind == kLineLikeKind1 || kind == kLineLikeKind2; }
bool point_like(int kind) { return kind == etPoint || kind == etText || kind == kPointLikeKind; }

// Whether a pick filter code lets an element kind through.
bool filter_allows(int code, int kind)
{
    switch (code) {
    case 1:
        return kind == etPoint;
    case 2:
        return kind == etLine;
    case 3:
        return kind == etArc;
    case 5:
        return kind == etText;
    case 6:
        return kind == kPointLikeKind;
    case 8:
        return kind == etLine || kind == etArc;
    case 10:
        return kind == etPoint || kind == etLine;
    case 11:
        return kind == etPoint || kind == etArc;
    default:
        return true;
    }
}

// A 3-D point in the plane of a view: (x, y) in the top view, (x, z) in the
// front view, (y, z) in the side view.
TDPoint flat(int view, double x, double y, double z)
{
    switch (view) {
    case vFRONT:
        return TDPoint{x, z, 0.0};
    case vSIDE:
        return TDPoint{y, z, 0.0};
    default:
        return TDPoint{x, y, 0.0};
    }
}

double dist(const TDPoint &a, const TDPoint &b) { return plane_distance(a.x, a.y, b.x, b.y); }

TDPoint first_point(const TElement &E) { return TDPoint{E.GetCoord(1), E.GetCoord(2), E.GetCoord(3)}; }
TDPoint second_point(const TElement &E) { return TDPoint{E.GetCoord(4), E.GetCoord(5), E.GetCoord(6)}; }

// The foot of p on the infinite line ab; not a number when it cannot be found.
TDPoint foot(const TDPoint &a, const TDPoint &b, const TDPoint &p)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TDPoint f{nan, nan, nan};
    cadops::get_closest_point_line(TDLine{a, b}, p, f);
    return f;
}

// The point of an element nearest the pick point as the view shows it, in
// the element's own coordinates: in the top view the geometry's nearest point
// (a line's foot with z 0); in the front and side views the point of a line at
// the foot of the flattened pick, and for an arc the point of its circle in
// its own plane. Points, texts and the rest give their first point.
TDPoint closest_in_view(int view, const TElement &E, const TDPoint &Pk)
{
    const int kind = E.Etype();
    if (!line_like(kind) && kind != etArc)
        return first_point(E);
    if (view == vTOP) {
        TDPoint c = Pk;
        if (kind == etArc)
            cadops::get_closest_point(E, Pk, c);
        else
            cadops::get_closest_point_line(cadops::get_line_from_element(E), Pk, c);
        return c;
    }
    const TDPoint p = flat(view, Pk.x, Pk.y, Pk.z);
    if (kind == etArc) {
        TDPoint c{p.x, p.y, E.GetCoord(3)};
        cadops::get_closest_point_arc(cadops::get_arc_from_element(E), p, c);
        return c;
    }
    const TDPoint a3 = first_point(E), b3 = second_point(E);
    const TDPoint a = flat(view, a3.x, a3.y, a3.z), b = flat(view, b3.x, b3.y, b3.z);
    const TDPoint f = foot(a, b, p);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0.0 ? ((f.x - a.x) * dx + (f.y - a.y) * dy) / len2 : 0.0;
    return TDPoint{a3.x + t * (b3.x - a3.x), a3.y + t * (b3.y - a3.y), a3.z + t * (b3.z - a3.z)};
}

// The distance of a candidate from the pick point, in the view's plane.
double candidate_distance(int view, const TElement &E, const TDPoint &Pk)
{
    const TDPoint p = flat(view, Pk.x, Pk.y, Pk.z);
    const int kind = E.Etype();
    if (kind == etArc) {
        TDPoint c{std::nan(""), std::nan(""), 0.0};
        cadops::get_closest_point_arc(cadops::get_arc_from_element(E), p, c);
        return dist(c, p);
    }
    const TDPoint a3 = first_point(E);
    const TDPoint a = flat(view, a3.x, a3.y, a3.z);
    if (line_like(kind)) {
        const TDPoint b3 = second_point(E);
        return dist(foot(a, flat(view, b3.x, b3.y, b3.z), p), p);
    }
    return dist(a, p);
}

} // namespace

bool TCadDraw::on_line(int view, const TElement &Element, double x, double y, double z, double scale,
                       double tolerance, TDPoint &NearEnd, TDPoint &FarEnd) const
{
    if (view < vTOP || view > vSIDE)
        return false;
    const TDPoint a3 = first_point(Element), b3 = second_point(Element);
    const TDPoint a = flat(view, a3.x, a3.y, a3.z), b = flat(view, b3.x, b3.y, b3.z);
    const TDPoint p = flat(view, x, y, z);

    // A hit lies within tolerance / scale of a point of the segment: a cheap
    // box test (with room to spare) spares the full test for most elements.
    const double reach = 2.0 * tolerance / scale;
    if (!(p.x >= std::min(a.x, b.x) - reach && p.x <= std::max(a.x, b.x) + reach &&
          p.y >= std::min(a.y, b.y) - reach && p.y <= std::max(a.y, b.y) + reach))
        return false;

    // Only within the circle on the segment as diameter.
    const TDPoint m = cadops::midpoint_2_points(a, b);
    if (!(dist(p, m) <= dist(a, m)))
        return false;
    if (!(dist(p, foot(a, b, p)) * scale < tolerance))
        return false;
    const bool nearA = dist(p, a) < dist(p, b);
    NearEnd = nearA ? a3 : b3;
    FarEnd = nearA ? b3 : a3;
    return true;
}

bool TCadDraw::on_arc(int view, const TElement &Element, double x, double y, double z, double scale,
                      double tolerance, TDPoint &NearEnd, TDPoint &FarEnd) const
{
    // An arc is picked only in the view it belongs to, in its own plane.
    if (view < vTOP || view > vSIDE || Element.view() != view)
        return false;
    const TDPoint p = flat(view, x, y, z);
    const double cx = Element.GetCoord(1), cy = Element.GetCoord(2), cz = Element.GetCoord(3);
    const double r = Element.GetCoord(4);
    const double dc = plane_distance(p.x, p.y, cx, cy);
    if (!(std::fabs(dc - r) * scale < tolerance))
        return false;

    double a = cadops::get_angle_degrees(cx, cy, p.x, p.y);
    double s = Element.GetCoord(5), e = Element.GetCoord(6);
    if (s < 0.0 || e < 0.0) {
        s = cadops::fix_angle(s);
        e = cadops::fix_angle(e);
    }
    const bool full = std::fabs(std::fabs(s) - std::fabs(e)) < 0.00001;
    if (full)
        s = 0.0, e = 360.0;
    if (e < s)
        e += 360.0;
    if (e > 360.0 && a < s)
        a += 360.0;
    if (!(s <= a && a <= e))
        return false;

    const TDPoint S{cx + r * std::cos(s / kDegPerRad), cy + r * std::sin(s / kDegPerRad), cz};
    const TDPoint E = full ? S : TDPoint{cx + r * std::cos(e / kDegPerRad), cy + r * std::sin(e / kDegPerRad), cz};
    const bool startFarther = dist(S, p) > dist(E, p);
    NearEnd = startFarther ? E : S;
    FarEnd = startFarther ? S : E;
    return true;
}

bool TCadDraw::on_element(int view, const TElement &Element, double x, double y, double z, double scale,
                          double tolerance, TDPoint &NearEnd, TDPoint &FarEnd) const
{
    if (!FSettings.layer_visible(Element.Layer()))
        return false;
    const int kind = Element.Etype();
    if (FSettings.type_of_pick == kPointsOnlyPick) {
        if (kind != etPoint || !on_point(view, Element, x, y, z, scale, tolerance))
            return false;
        NearEnd = FarEnd = first_point(Element);
        return true;
    }
    if (point_like(kind)) {
        if (!on_point(view, Element, x, y, z, scale, 2.0 * tolerance))
            return false;
        NearEnd = FarEnd = first_point(Element);
        return true;
    }
    if (line_like(kind))
        return on_line(view, Element, x, y, z, scale, tolerance, NearEnd, FarEnd);
    if (kind == etArc)
        return on_arc(view, Element, x, y, z, scale, tolerance, NearEnd, FarEnd);
    return false;
}

bool TCadDraw::pick_element(int px, int py, std::uint8_t Filter, TElement *&Element, int &ElementNumber,
                            TDPoint &NearEnd, TDPoint &FarEnd)
{
    const int w = view_index();
    if (!valid_view(w) || w == vISO)
        return false;
    TDPoint Pk;
    trans_pixel_coords(w, px, py, Pk.x, Pk.y, Pk.z);
    const double scale = FSettings.xscale[w];
    const double tolerance = FSettings.pick_tolerance;

    double best = std::numeric_limits<double>::infinity();
    int bestIndex = -1;
    TDPoint bestNear, bestFar;
    for (int i = 0; i < FElements.Count(); ++i) {
        const TElement *e = FElements.GetElement(i);
        if (!e || e->Deleted() || e->Etype() == 0 || !filter_allows(Filter, e->Etype()))
            continue;
        TDPoint n, f;
        if (!on_element(w, *e, Pk.x, Pk.y, Pk.z, scale, tolerance, n, f))
            continue;
        const double d = candidate_distance(w, *e, Pk);
        if (d < best) {
            best = d;
            bestIndex = i;
            bestNear = n;
            bestFar = f;
            if (d < kCloseEnough)
                break;
        }
    }
    if (bestIndex < 0)
        return false;
    Element = FElements.GetElement(bestIndex);
    ElementNumber = bestIndex;
    NearEnd = bestNear;
    FarEnd = bestFar;
    return true;
}

bool TCadDraw::main_pick(int px, int py, std::uint8_t Filter, TElement *&Element, int &ElementNumber,
                         TDPoint &NearEnd, TDPoint &FarEnd)
{
    return pick_element(px, py, Filter, Element, ElementNumber, NearEnd, FarEnd);
}

bool TCadDraw::pick2(std::uint8_t Filter, int px, int py, int &ElementNumber, TDPoint &NearEnd, TDPoint &FarEnd,
                     TDPoint &Mid, TDPoint &Closest)
{
    ElementNumber = 0;
    TElement *element = nullptr;
    if (!main_pick(px, py, Filter, element, ElementNumber, NearEnd, FarEnd) || !element)
        return false;
    const int w = view_index();
    TDPoint Pk;
    trans_pixel_coords(w, px, py, Pk.x, Pk.y, Pk.z);
    Closest = closest_in_view(w, *element, Pk);
    const int kind = element->Etype();
    if (kind == etArc) {
        Mid = NearEnd;
        cadops::mid_arc(*element, Mid.x, Mid.y, Mid.z);
    } else if (line_like(kind)) {
        Mid = cadops::midpoint_2_points(NearEnd, FarEnd);
    } else {
        Mid = NearEnd; // a point's (or a text's) own first point
    }
    set_onpick(ElementNumber, NearEnd, FarEnd, Mid, Closest);
    return true;
}

void TCadDraw::set_onpick(int ElementNumber, TDPoint NearEnd, TDPoint FarEnd, TDPoint Mid, TDPoint Closest)
{
    if (OnPick)
        OnPick(this, ElementNumber, NearEnd, FarEnd, Mid, Closest);
}
