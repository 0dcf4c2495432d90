/*
 * Supplies geometry routines parameterised by a TGeomFamily. Its degPerRad factor converts between
 * degrees and radians, and its arcEndsNeedRadius flag decides whether an arc of zero radius has
 * end points. Thin wrappers pass the factor on to the *_by routines. The other routines compute
 * here from element coordinates held in coordsx slots 1 to 6, which they unpack into lines or
 * arcs; element kind 1 is a point, 2 a line and 3 an arc.
 */
#include "GeomFamily.h"

#include <cmath>

namespace geomfamily {

double angle_degrees(const TGeomFamily &f, double x1, double y1, double x2, double y2)
{
    return get_angle_degrees_by(f.degPerRad, x1, y1, x2, y2);
}

GeometryErrorCode point_arc_angle(const TGeomFamily &f, TDArc arc1, double angle, TDPoint &point1)
{
    return point_arc_angle_by(f.degPerRad, arc1, angle, point1);
}

GeometryErrorCode closest_point_line(const TGeomFamily &f, TDLine line1, TDPoint pick, TDPoint &point1)
{
    return get_closest_point_line_by(f.degPerRad, line1, pick, point1);
}

double arc_angle(int mode, double sa, double ea)
{
    // Equal angles are tested first, so they give 360 in every mode, including a mode other than 2
    // or 3.
    if (sa == ea)
        return 360.0;
    if (ea > sa) {
        const double d = ea - sa;
        return mode == 3 ? d : mode == 2 ? 360.0 - d : 0.0;
    }
    if (ea < sa) {
        // For example, sa 350 and ea 10 reach this branch with d 340. The result is 20
        // counter-clockwise (mode 3) and 340 clockwise (mode 2).
        const double d = sa - ea;
        return mode == 3 ? 360.0 - d : mode == 2 ? d : 0.0;
    }
    return 0.0; // an angle that is not a number
}

double arc_length(int mode, double r, double sa, double ea)
{
    const double s = arc_angle(mode, sa, ea);
    if (s == 0.0)
        return 0.0;
    // This equals 2 pi r times s / 360. The fabs calls keep the length positive for a negative
    // radius, or for a negative sweep, which mode 2 gives when ea exceeds sa by more than 360. The
    // early return avoids dividing 360 by a zero sweep.
    return std::fabs(6.283185307179586 * r) / (360.0 / std::fabs(s));
}

int arc_end_points(const TGeomFamily &f, TDArc arc1, double &x1, double &y1, double &x2, double &y2)
{
    // When the flag is clear, a zero radius is accepted and all four outputs become the centre's x
    // and y.
    if (f.arcEndsNeedRadius && arc1.r == 0.0)
        return 0;
    x1 = arc1.Center.x + arc1.r * std::cos(arc1.sa / f.degPerRad);
    y1 = arc1.Center.y + arc1.r * std::sin(arc1.sa / f.degPerRad);
    x2 = arc1.Center.x + arc1.r * std::cos(arc1.ea / f.degPerRad);
    y2 = arc1.Center.y + arc1.r * std::sin(arc1.ea / f.degPerRad);
    return 1;
}

GeometryErrorCode closest_point_arc(const TGeomFamily &f, TDArc arc1, TDPoint pick, TDPoint &point1)
{
    return get_closest_point_arc_by(f.degPerRad, arc1, pick, point1);
}

TDLine line_from_coords(const coordsx &c)
{
    return TDLine{{c[1], c[2], c[3]}, {c[4], c[5], c[6]}};
}

TDArc arc_from_coords(const coordsx &c)
{
    TDArc a;
    a.Center = {c[1], c[2], c[3]};
    a.r = c[4];
    a.sa = c[5];
    a.ea = c[6];
    return a;
}

TDPoint mid_arc(const TGeomFamily &f, const coordsx &c)
{
    // The counter-clockwise sweep puts the middle halfway along the arc. For example, sa 350 and
    // ea 10 give s 20, so the point is taken at angle 360; its z comes from the centre's slot 3.
    const double s = arc_angle(3, c[5], c[6]);
    TDPoint p;
    point_arc_angle(f, arc_from_coords(c), c[5] + s / 2.0, p);
    return TDPoint{p.x, p.y, c[3]};
}

int closest_point(const TGeomFamily &f, int kind, const coordsx &c, TDPoint pick, TDPoint &point1)
{
    switch (kind) {
    case 1:
        point1 = TDPoint{c[1], c[2], c[3]};
        break;
    case 2:
        closest_point_line(f, line_from_coords(c), pick, point1);
        break;
    case 3:
        closest_point_arc(f, arc_from_coords(c), pick, point1);
        break;
    default:
        break;
    }
    // The result is 1 whatever the kind, and the closest-point statuses are not passed on.
    return 1;
}

int closest_endpoint(const TGeomFamily &f, int kind, const coordsx &c, TDPoint pick, TDPoint &point1)
{
    switch (kind) {
    case 1:
        point1 = TDPoint{c[1], c[2], c[3]};
        break;
    case 2: {
        // The foot on the line; should it not be found, the pick point
        // itself chooses the same end.
        TDPoint p{pick.x, pick.y, 0.0};
        closest_point_line(f, line_from_coords(c), pick, p);
        const double d1 = _distance(c[1], c[2], p.x, p.y);
        const double d2 = _distance(c[4], c[5], p.x, p.y);
        // Strict less-than sends a tie to the second end. Line ends get z 0 here, while arc ends
        // below keep the centre's z.
        point1 = d1 < d2 ? TDPoint{c[1], c[2], 0.0} : TDPoint{c[4], c[5], 0.0};
        break;
    }
    case 3: {
        const TDArc arc = arc_from_coords(c);
        TDPoint p;
        closest_point_arc(f, arc, pick, p);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // A return of 0 happens only when the family requires a radius and the radius is 0, and in
        // that case nothing has been written.
        if (arc_end_points(f, arc, x1, y1, x2, y2) == 0) {
            // An arc of zero radius is its centre.
            point1 = TDPoint{c[1], c[2], c[3]};
            break;
        }
        const double d1 = _distance(x1, y1, p.x, p.y);
        const double d2 = _distance(x2, y2, p.x, p.y);
        point1 = d1 < d2 ? TDPoint{x1, y1, c[3]} : TDPoint{x2, y2, c[3]};
        break;
    }
    default:
        break;
    }
    return 1;
}

double angle_of_line(const TGeomFamily &f, const coordsx &c)
{
    const double dx = c[4] - c[1];
    const double dy = c[5] - c[2];
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    // Vertical and horizontal lines are answered before the quotient is formed, since the quotient
    // would divide by zero when dx is 0.
    if (dx == 0.0)
        return dy > 0.0 ? 90.0 : 270.0;
    if (dy == 0.0)
        return dx > 0.0 ? 0.0 : 180.0;
    const double q = dy / dx;
    // atan returns a value between -90 and 90 degrees after conversion by the family's factor. The
    // branches below add 0, 180 or 360 according to the quadrant, which brings the result into the
    // range 0 to 360.
    const double t = std::atan(q) * f.degPerRad;
    if (dx > 0.0 && dy > 0.0)
        return t + 180.0;
    if (dx < 0.0 && dy > 0.0)
        return t + 360.0;
    if (dx < 0.0 && dy < 0.0)
        return t;
    return t + 180.0;
}

} // namespace geomfamily
