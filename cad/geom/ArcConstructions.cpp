// Arc constructions of the geometry module: arcs from a centre, through
// points, tangent to lines and circles, and fillets.
#include "RorEzerEVEZor.h"

#include <algorithm>
#include <cmath>

namespace {

TDArc circle(TDPoint center, double r)
{
    TDArc arc;
    arc.Center = center;
    arc.r = r;
    return arc;
}

TDArc make_arc(TDPoint center, double r, double startAngle, double endAngle)
{
    TDArc arc = circle(center, r);
    arc.sa = startAngle;
    arc.ea = endAngle;
    return arc;
}

// Two directions in degrees run along one line, whichever way each points:
// they agree within the tolerance modulo 180.
bool same_line_direction(double a, double b)
{
    // Directions that differ by a multiple of 180 degrees lie on one line: for 10 and 190, the gap
    // 180 leaves fmod 0; for 179.999999 and 0, min(179.999999, 0.000001) is within the tolerance.
    // A NaN from either side counts as agreeing, as within() does.
    if (std::isnan(a) || std::isnan(b))
        return true; // as within(): an undefined comparison counts
    double d = std::fmod(std::fabs(a - b), 180.0);
    d = std::min(d, 180.0 - d);
    return within(1e-5, d, 0.0);
}

// The line through point at the given direction, one unit long.
TDLine ray(TDPoint point, double angle)
{
    TDPoint end;
    point_arc_angle(circle(point, 1.0), angle, end);
    return TDLine{point, end};
}

// The bisector at vertex of the angle between the directions toward a and b.
TDLine bisector(TDPoint vertex, TDPoint a, TDPoint b)
{
    // The mean of the two directions, written as min plus half the gap. For 30 and 90 it gives 60.
    // If one angle is wrapped by 360, the mean moves by 180, which is the same line, so ray()
    // still lands on the inner bisector line.
    const double u = get_angle_2_points(vertex, a);
    const double v = get_angle_2_points(vertex, b);
    return ray(vertex, std::min(u, v) + std::fabs(u - v) / 2.0);
}

} // namespace

// A NaN difference counts as within the tolerance, so comparisons involving undefined values never
// reject.
bool within(double tolerance, double a, double b)
{
    const double d = std::fabs(a - b);
    return std::isnan(d) || d <= tolerance;
}

GeometryErrorCode arc_center_radius(TDPoint point1, double radius, double startAngle, double endAngle,
                                    TDArc &arc1)
{
    arc1.Center.x = point1.x;
    arc1.Center.y = point1.y;
    arc1.r = radius;
    arc1.sa = startAngle;
    arc1.ea = endAngle;
    return geomOk;
}

GeometryErrorCode arc_center_point(TDPoint point1, TDPoint point2, double startAngle, double endAngle,
                                   TDArc &arc1)
{
    arc1 = make_arc(point1, distance_2_points(point1, point2), startAngle, endAngle);
    return geomOk;
}

// The radius is the length of the perpendicular from the centre to the line. Any failure status
// from line_perpendicular_point is returned with arc1 left untouched.
GeometryErrorCode arc_center_tangent_line(TDPoint point1, TDLine line1, double startAngle, double endAngle,
                                          TDArc &arc1)
{
    TDLine perpendicular;
    const GeometryErrorCode status = line_perpendicular_point(point1, line1, perpendicular);
    if (status != geomOk)
        return status;
    double r = get_length_of_line(perpendicular);
    // A centre lying on the line, within 1e-5, gives radius 0 instead of a tiny residue.
    if (r <= 1e-5)
        r = 0.0;
    arc1 = make_arc(point1, r, startAngle, endAngle);
    return geomOk;
}

GeometryErrorCode arc_center_tangent_arc(TDPoint pickPoint, TDPoint point1, TDArc arc1, double startAngle,
                                         double endAngle, TDArc &arc2)
{
    // d1 is the distance from the pick point to the new centre, and d2 is the distance from the
    // new centre to the given one. Example: new centre (0,0), arc1 centred (10,0) with r 3. A pick
    // 12 away gives r 13, enclosing arc1. A pick 2 away gives r |10 - 3| = 7, touching it from
    // outside.
    const double d1 = _distance(point1.x, point1.y, pickPoint.x, pickPoint.y);
    const double d2 = _distance(point1.x, point1.y, arc1.Center.x, arc1.Center.y);
    // Beyond the given centre the new circle encloses the given one;
    // otherwise it touches it from outside or inside.
    const double r = d1 > d2 ? d2 + arc1.r : std::fabs(d2 - arc1.r);
    arc2 = make_arc(point1, r, startAngle, endAngle);
    return geomOk;
}

GeometryErrorCode arc_between_2_points(TDPoint point1, TDPoint point2, double startAngle, double endAngle,
                                       TDArc &arc1)
{
    // Centred midway between the points, with their full distance as the radius.
    arc1 = make_arc(midPoint_2_points(point1, point2), distance_2_points(point1, point2), startAngle,
                    endAngle);
    return geomOk;
}

GeometryErrorCode arc_through_2_points(TDPoint point1, TDPoint point2, double radius, double startAngle,
                                       double endAngle, TDArc &arc1, TDArc &arc2)
{
    const double d = distance_2_points(point1, point2);
    // Two centres one radius from both points exist only while the points are at most a diameter
    // apart, plus 1e-4 of slack. The negated test also rejects a NaN distance.
    if (!(d <= 2.0 * radius + 1e-4)) {
        error_box2("Points Too Far Apart to Fit Arc");
        return geomNoArc;
    }
    TDPoint c1, c2;
    // Each centre lies one radius from both points, so the centres are where circles of that
    // radius about the points cross. Both candidates are returned in arc1 and arc2.
    if (point_inter_2_arcs(circle(point1, radius), circle(point2, radius), c1, c2) != geomOk)
        return geomNoArc;
    arc1 = make_arc(c1, radius, startAngle, endAngle);
    arc2 = make_arc(c2, radius, startAngle, endAngle);
    return geomOk;
}

GeometryErrorCode arc_3_points(TDPoint point1, TDPoint point2, TDPoint point3, double startAngle,
                               double endAngle, TDArc &arc1)
{
    const double x1 = point1.x, y1 = point1.y;
    const double x2 = point2.x, y2 = point2.y;
    const double x3 = point3.x, y3 = point3.y;

    // Coincidence is tested by exact equality. If all three points coincide, the midpoint is
    // point1 itself and r is 0.
    const bool same12 = x1 == x2 && y1 == y2;
    if (same12 || (x1 == x3 && y1 == y3) || (x2 == x3 && y2 == y3)) {
        // Two points coincide: the circle on the other two as diameter.
        const TDPoint m = same12 ? _midPoint(x1, y1, 0.0, x3, y3, 0.0) : _midPoint(x1, y1, 0.0, x2, y2, 0.0);
        const double r = std::sqrt((x1 - m.x) * (x1 - m.x) + (y1 - m.y) * (y1 - m.y));
        arc1 = make_arc({m.x, m.y, 0.0}, r, startAngle, endAngle);
        return geomOk;
    }

    // Rejects point2 and point3 lying in nearly the same direction from point1, within 0.001
    // radians. The exact zero determinant below catches the remaining collinear case.
    const double a1 = get_angle_radians(x1, y1, x3, y3);
    const double a2 = get_angle_radians(x1, y1, x2, y2);
    if (std::fabs(a1 - a2) < 0.001)
        return geomPointsOnSameLine;

    // The centre relative to the first point, which then lies at (0, 0):
    // far from the origin the squares of the coordinates would swamp the
    // figure.
    const double u2 = x2 - x1, v2 = y2 - y1;
    const double u3 = x3 - x1, v3 = y3 - y1;
    // The centre c is equidistant from all three points, which gives two linear equations. The
    // first is 2c·p2 = |p2|². The second is 2c·(p2 - p3) = |p2|² - |p3|². These are written as
    // A·cu + B·cv = C and solved by Cramer's rule.
    const double A1 = -2.0 * u2, B1 = -2.0 * v2;
    const double C1 = -(u2 * u2 + v2 * v2);
    const double A2 = 2.0 * (u2 - u3), B2 = 2.0 * (v2 - v3);
    const double C2 = u2 * u2 + v2 * v2 - u3 * u3 - v3 * v3;
    const double det = A1 * B2 - A2 * B1;
    if (det == 0.0)
        return geomPointsOnSameLine;
    // Example: p1 (0,0), p2 (2,0), p3 (0,2). Then A1 -4, B1 0, C1 -4, A2 4, B2 -4, C2 0, and det
    // 16. So cu = 16/16 = 1 and cv = 16/16 = 1, giving centre (1,1) and r √2.
    const double cu = (B2 * C1 - B1 * C2) / det;
    const double cv = (A1 * C2 - A2 * C1) / det;
    const double r = std::sqrt((cu - u2) * (cu - u2) + (cv - v2) * (cv - v2));
    arc1 = make_arc({x1 + cu, y1 + cv, 0.0}, r, startAngle, endAngle);
    return geomOk;
}

GeometryErrorCode arc_tan_3_lines(TDLine line1, TDLine line2, TDLine line3, TDPoint pickPoint,
                                  double startAngle, double endAngle, TDArc &arc1)
{
    const double a1 = fix_angle(get_angle_line(line1));
    const double a2 = fix_angle(get_angle_line(line2));
    const double a3 = fix_angle(get_angle_line(line3));
    const bool par12 = same_line_direction(a1, a2);
    const bool par13 = same_line_direction(a1, a3);
    const bool par23 = same_line_direction(a2, a3);
    GeometryErrorCode status = geomOk;

    // With no parallel pair, the pick point plays no part. The centre is where the bisectors at
    // two corners of the triangle cross. The radius is its distance to line1.
    if (!par12 && !par13 && !par23) {
        // The circle inscribed in the triangle of the three lines.
        TDPoint p12, p13, p23;
        if ((status = point_inter_2_lines(line1, line2, p12)) != geomOk ||
            (status = point_inter_2_lines(line1, line3, p13)) != geomOk ||
            (status = point_inter_2_lines(line2, line3, p23)) != geomOk)
            return status;
        TDPoint centre, foot;
        if ((status = point_inter_2_lines(bisector(p12, p13, p23), bisector(p13, p12, p23), centre)) != geomOk ||
            (status = get_closest_point_line(line1, centre, foot)) != geomOk)
            return status;
        arc1 = make_arc(centre, distance_2_points(centre, foot), startAngle, endAngle);
        return geomOk;
    }

    // One pair is parallel: the circle lies midway between them, on the pick
    // point's side of every line, and touches the third line.
    int parallels = 0;
    double h = 0.0;
    // h := half the distance of 'from' from the line 'onto'; first and
    // second := first and third moved by h toward the pick point.
    auto between = [&](TDLine &first, TDLine &second, TDPoint from, TDLine onto, TDLine third) {
        TDPoint foot;
        if ((status = get_closest_point_line(onto, from, foot)) != geomOk)
            return false;
        h = distance_2_points(from, foot) / 2.0;
        TDLine mid, locus;
        if ((status = offset_line(first, h, pickPoint, mid)) != geomOk ||
            (status = offset_line(third, h, pickPoint, locus)) != geomOk)
            return false;
        first = mid;
        second = locus;
        ++parallels;
        return true;
    };
    // Example: line1 y=0, line2 y=4, line3 x=0, pick (1,1). Here h = 2, line1 moves to y=2 and
    // line3 to x=2, so the centre is (2,2) with r 2.
    if (par12 && !between(line1, line2, line1.Point1, line2, line3))
        return status;
    if (par13 && !between(line1, line2, line1.Point1, line3, line2))
        return status;
    if (par23 && !between(line1, line2, line2.Point1, line3, line3))
        return status;
    // With more than one parallel pair, no circle touches all three lines.
    if (parallels > 1)
        return geomNoArc;
    TDPoint centre;
    if ((status = point_inter_2_lines(line1, line2, centre)) != geomOk)
        return status;
    arc1 = make_arc(centre, h, startAngle, endAngle);
    return geomOk;
}

GeometryErrorCode arc_tangent_arc_point(TDArc arc1, TDPoint pickPoint, TDPoint point1, double radius,
                                        double startAngle, double endAngle, TDArc &arc2)
{
    const double r = arc1.r;
    const double d = distance_2_points(arc1.Center, point1);
    double centres;
    // The new circle passes through point1, so its centre lies radius from point1. It also lies r
    // - radius from arc1's centre when point1 is inside arc1, or r + radius when outside. Example:
    // r 10, point1 7 from the centre, radius 2 gives centres 8.
    if (within(1e-5, r, d)) {
        // point1 on the circle: the pick point tells inside from outside.
        const double dp = distance_2_points(arc1.Center, pickPoint);
        centres = r >= dp ? r - radius : r + radius;
    } else {
        centres = r > d ? r - radius : r + radius;
    }
    TDPoint centre;
    const GeometryErrorCode status =
        get_intersection_arc_arc(circle(arc1.Center, centres), circle(point1, radius), pickPoint, centre);
    if (status != geomOk)
        return status;
    arc2 = make_arc(centre, radius, startAngle, endAngle);
    return geomOk;
}

GeometryErrorCode arc_tangent_line_point(TDLine line1, TDPoint pickPoint, TDPoint point1, double radius,
                                         double startAngle, double endAngle, TDArc &arc1)
{
    TDPoint foot;
    GeometryErrorCode status = get_closest_point_line(line1, point1, foot);
    if (status != geomOk)
        return status;
    const double h = distance_2_points(foot, point1);
    // A circle of that radius touching the line reaches at most a diameter from it, so a farther
    // point1 has no such arc. A NaN distance fails too.
    if (!(h <= 2.0 * radius))
        return geomArcDoesNotIntersect;

    TDLine across; // the perpendicular through point1
    line_2_points(point1, foot, across);
    TDLine centres, shifted, through;
    TDPoint first;
    // centres is the line of possible centres, one radius off line1 on point1's side. first is a
    // trial centre one whole radius along the line from point1's foot.
    if ((status = offset_line(line1, radius, point1, centres)) != geomOk ||
        (status = offset_line(across, radius, pickPoint, shifted)) != geomOk ||
        (status = point_inter_2_lines(centres, shifted, first)) != geomOk ||
        (status = line_parallel_point(point1, line1, through)) != geomOk)
        return status;

    // The first circle stands a whole radius along the line; its miss of
    // point1 along the parallel through point1 tells how far to pull it back.
    TDPoint x;
    if ((status = get_intersection_line_arc(through, circle(first, radius), point1, x)) != geomOk)
        return status;
    // Example: radius 5 and point1 2 above the line. The trial circle's crossings with the
    // parallel lie 1 and 9 from point1. With e = 1, pulling back leaves 4, which is the √(5² - 3²)
    // a tangent circle through point1 needs.
    const double e = distance_2_points(point1, x);
    TDPoint centre;
    if ((status = offset_line(across, radius - e, pickPoint, shifted)) != geomOk ||
        (status = point_inter_2_lines(centres, shifted, centre)) != geomOk)
        return status;
    arc1 = make_arc(centre, radius, startAngle, endAngle);
    return geomOk;
}

GeometryErrorCode arc_tangent_2_lines(TDLine line1, TDLine line2, double radius, double startAngle,
                                      double endAngle, TDPoint pickPoint1, TDPoint pickPoint2, TDArc &arc1)
{
    TDLine o1, o2;
    GeometryErrorCode status = geomOk;
    // The fillet centre keeps a distance of radius from both lines, on each pick point's side. It
    // is where the two offset lines cross.
    if ((status = offset_line(line1, radius, pickPoint1, o1)) != geomOk ||
        (status = offset_line(line2, radius, pickPoint2, o2)) != geomOk)
        return status;
    // The radius and angles are set even when the lines do not cross; that status is returned as
    // is.
    status = point_inter_2_lines(o1, o2, arc1.Center);
    arc1.r = radius;
    arc1.sa = startAngle;
    arc1.ea = endAngle;
    return status;
}

GeometryErrorCode arc_tangent_line_arc(TDLine line1, TDArc arc1, double radius, double startAngle,
                                       double endAngle, TDPoint pickPoint1, TDPoint pickPoint2, TDArc &arc2)
{
    const double r = arc1.r;
    const double d = distance_2_points(arc1.Center, pickPoint2);
    // A pick point on or inside arc1 asks for a circle touching it from inside, at centres r -
    // radius. Otherwise the circle touches from outside, at r + radius.
    const double centres = r >= d ? r - radius : r + radius;
    TDLine o;
    TDPoint x;
    GeometryErrorCode status = geomOk;
    if ((status = offset_line(line1, radius, pickPoint1, o)) != geomOk ||
        (status = get_intersection_line_arc(o, circle(arc1.Center, centres), pickPoint1, x)) != geomOk)
        return status;
    arc2.Center.x = x.x;
    arc2.Center.y = x.y;
    arc2.r = radius;
    arc2.sa = startAngle;
    arc2.ea = endAngle;
    return geomOk;
}

GeometryErrorCode arc_tangent_2_arcs(TDArc arc1, TDArc arc2, double radius, double startAngle,
                                     double endAngle, TDPoint, TDPoint, TDArc &arc3)
{
    TDPoint c1, c2;
    // Centres at r + radius from both given centres give a circle touching both arcs from outside.
    // The pick points are not used, and the first crossing c1 is always the one taken.
    const GeometryErrorCode status =
        point_inter_2_arcs(circle(arc1.Center, arc1.r + radius), circle(arc2.Center, arc2.r + radius), c1, c2);
    if (status != geomOk)
        return status;
    arc3 = make_arc(c1, radius, startAngle, endAngle);
    return geomOk;
}

GeometryErrorCode arc_tangent_line_2_points(TDLine, TDPoint, TDPoint, double, double, TDArc &)
{
    return geomNoArc;
}
