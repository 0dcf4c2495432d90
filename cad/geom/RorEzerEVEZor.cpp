#include "RorEzerEVEZor.h"

#include <algorithm>
#include <cmath>

// ---- Angles, distances, points and lines ----------------------------------

double fix_angle(double angle)
{
    if (!std::isfinite(angle))
        return angle;
    // Huge values would take millions of steps (or never change); reduce them
    // first. Below that the plain stepping keeps the exact differences.
    if (std::fabs(angle) > 1e6)
        angle = std::fmod(angle, 360.0);
    while (angle >= 360.0)
        angle -= 360.0;
    while (angle < 0.0)
        angle += 360.0;
    // A tiny negative angle plus 360 rounds to 360 itself, which is 0.
    if (angle >= 360.0)
        angle = 0.0;
    return angle;
}

namespace {

// The quadrant angle of get_angle_degrees before normalisation, with the
// nudges for zero differences.
double direction_degrees(double degPerRad, double x1, double y1, double x2, double y2)
{
    double dy = std::fabs(y2 - y1);
    if (dy == 0.0) {
        dy = 1e-7;
        y1 = y1 + 1e-7;
    }
    double dx = std::fabs(x2 - x1);
    if (dx == 0.0) {
        dx = 1e-7;
        x1 = x1 + 1e-7;
    }
    double a = std::atan(dy / dx) * degPerRad;
    if (x2 < x1 && y2 > y1)
        a = 180.0 - a;
    if (x2 < x1 && y2 < y1)
        a = a + 180.0;
    if (x2 > x1 && y2 < y1)
        a = 360.0 - a;
    return a;
}

TDArc circle(TDPoint center, double r)
{
    TDArc arc;
    arc.Center = center;
    arc.r = r;
    return arc;
}

// The line with `origin` moved to (0, 0); z stays.
TDLine relative_to(TDLine line1, TDPoint origin)
{
    line1.Point1.x -= origin.x;
    line1.Point1.y -= origin.y;
    line1.Point2.x -= origin.x;
    line1.Point2.y -= origin.y;
    return line1;
}

} // namespace

double get_angle_degrees_by(double degPerRad, double x1, double y1, double x2, double y2)
{
    if (x2 == x1 && y2 == y1)
        return 0.0;
    return fix_angle(direction_degrees(degPerRad, x1, y1, x2, y2));
}

double get_angle_degrees(double x1, double y1, double x2, double y2)
{
    return get_angle_degrees_by(kGeomDegPerRad, x1, y1, x2, y2);
}

double get_angle_radians(double x1, double y1, double x2, double y2)
{
    if (x2 == x1 && y2 == y1)
        return 0.0;
    return direction_degrees(kGeomDegPerRad, x1, y1, x2, y2) / kGeomDegPerRad;
}

double get_angle_line(TDLine line1)
{
    return get_angle_degrees(line1.Point1.x, line1.Point1.y, line1.Point2.x, line1.Point2.y);
}

double get_angle_2_points(TDPoint point1, TDPoint point2)
{
    return get_angle_degrees(point1.x, point1.y, point2.x, point2.y);
}

double _distance(double x1, double y1, double x2, double y2)
{
    const double dx = std::fabs(x1 - x2);
    const double dy = std::fabs(y1 - y2);
    const double s = dx * dx + dy * dy;
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

double distance_2_points(TDPoint point1, TDPoint point2)
{
    return _distance(point1.x, point1.y, point2.x, point2.y);
}

double distance_3d(TDPoint point1, TDPoint point2)
{
    const double dx = point1.x - point2.x;
    const double dy = point1.y - point2.y;
    const double dz = point1.z - point2.z;
    const double s = dx * dx + dy * dy + dz * dz;
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

double get_length_of_line(TDLine line1)
{
    return distance_3d(line1.Point1, line1.Point2);
}

TDPoint _midPoint(double x1, double y1, double z1, double x2, double y2, double z2)
{
    TDPoint m;
    m.x = (x2 - x1) / 2.0 + x1;
    m.y = (y2 - y1) / 2.0 + y1;
    m.z = (z2 - z1) / 2.0 + z1;
    return m;
}

TDPoint midPoint_2_points(TDPoint point1, TDPoint point2)
{
    return _midPoint(point1.x, point1.y, point1.z, point2.x, point2.y, point2.z);
}

GeometryErrorCode point_arc_angle(TDArc arc1, double angle, TDPoint &point1)
{
    return point_arc_angle_by(kGeomDegPerRad, arc1, angle, point1);
}

GeometryErrorCode point_arc_angle_by(double degPerRad, TDArc arc1, double angle, TDPoint &point1)
{
    if (arc1.r == 0.0) {
        point1 = arc1.Center;
        return geomOk;
    }
    const double t = angle / degPerRad;
    point1.x = arc1.Center.x + arc1.r * std::cos(t);
    point1.y = arc1.Center.y + arc1.r * std::sin(t);
    point1.z = arc1.Center.z;
    return geomOk;
}

GeometryErrorCode point_center_arc(TDArc arc1, TDPoint &point1)
{
    point1.x = arc1.Center.x;
    point1.y = arc1.Center.y;
    return geomOk;
}

GeometryErrorCode line_2_points(TDPoint point1, TDPoint point2, TDLine &line1)
{
    line1.Point1 = point1;
    line1.Point2 = point2;
    if (point1.x == point2.x && point1.y == point2.y)
        return geomUndefinedLine;
    return geomOk;
}

GeometryErrorCode line_point_angle(TDPoint point1, double angle, double length, TDLine &line1)
{
    TDPoint end;
    point_arc_angle(circle({point1.x, point1.y, 0.0}, length), angle, end);
    line1.Point1 = {point1.x, point1.y, 0.0};
    line1.Point2 = {end.x, end.y, 0.0};
    return geomOk;
}

GeometryErrorCode point_inter_2_lines(TDLine line1, TDLine line2, TDPoint &point1)
{
    // Each line runs through its first point with the rise over the run of
    // its two points; a run closer to 0 than 1e-6 counts as 1e-6.
    double d1 = line1.Point1.x - line1.Point2.x;
    const double e1 = line1.Point1.y - line1.Point2.y;
    const bool vertical1 = std::fabs(d1) < 1e-6;
    if (vertical1)
        d1 = 1e-6;
    double d2 = line2.Point1.x - line2.Point2.x;
    const double e2 = line2.Point1.y - line2.Point2.y;
    const bool vertical2 = std::fabs(d2) < 1e-6;
    if (vertical2)
        d2 = 1e-6;

    // Two vertical lines never meet in a finite point, and slopes closer than
    // 1e-6 would only give a point far off: report both as parallel.
    const double dm = e1 / d1 - e2 / d2;
    if ((vertical1 && vertical2) || !(std::fabs(dm) >= 1e-6))
        return geomParallelLines;

    // Along the first line from its first point, by the share s of (d1, e1)
    // that reaches the second line; worked out relative to that point with
    // the runs and rises themselves, so that steep lines and lines far from
    // the origin lose nothing. The divisor d1 * e2 - e1 * d2 is taken as
    // -d1 * d2 * dm, never 0 where the slopes differ.
    const double ax = line2.Point1.x - line1.Point1.x;
    const double ay = line2.Point1.y - line1.Point1.y;
    const double s = (ax * e2 - ay * d2) / (-d1 * d2 * dm);
    point1.x = line1.Point1.x + s * d1;
    point1.y = line1.Point1.y + s * e1;
    point1.z = 0.0;
    return geomOk;
}

namespace {

// The foot of the perpendicular from `from` on the infinite line, relative to
// `from`: where the line meets the unit step from `from` at its direction
// plus 90 degrees. Worked out with `from` at (0, 0), so that the answer is
// the same wherever the figure lies.
GeometryErrorCode foot_from(double degPerRad, TDLine line1, TDPoint from, TDPoint &foot)
{
    const double a = get_angle_degrees_by(degPerRad, line1.Point1.x, line1.Point1.y, line1.Point2.x,
                                          line1.Point2.y);
    TDPoint q;
    point_arc_angle_by(degPerRad, circle({}, 1.0), a + 90.0, q);
    TDLine perpendicular;
    const GeometryErrorCode status = line_2_points({}, q, perpendicular);
    if (CHECK_ERROR2(status) > 0)
        return status;
    return point_inter_2_lines(relative_to(line1, from), perpendicular, foot);
}

} // namespace

GeometryErrorCode get_closest_point_line(TDLine line1, TDPoint pickPoint, TDPoint &point1)
{
    return get_closest_point_line_by(kGeomDegPerRad, line1, pickPoint, point1);
}

GeometryErrorCode get_closest_point_line_by(double degPerRad, TDLine line1, TDPoint pickPoint,
                                            TDPoint &point1)
{
    TDPoint foot;
    const GeometryErrorCode status = foot_from(degPerRad, line1, pickPoint, foot);
    if (status != geomOk)
        return status;
    point1 = {pickPoint.x + foot.x, pickPoint.y + foot.y, 0.0};
    return geomOk;
}

GeometryErrorCode offset_line(TDLine line1, double distance, TDPoint pickPoint, TDLine &line2)
{
    // The direction from the foot toward the pick point, taken relative to
    // the pick point: a pick close to a line far out keeps its side.
    TDPoint foot;
    const GeometryErrorCode status = foot_from(kGeomDegPerRad, line1, pickPoint, foot);
    if (status != geomOk)
        return status;
    const double a = get_angle_degrees(foot.x, foot.y, 0.0, 0.0);
    TDLine moved;
    point_arc_angle(circle(line1.Point1, distance), a, moved.Point1);
    point_arc_angle(circle(line1.Point2, distance), a, moved.Point2);
    line2 = moved;
    return geomOk;
}

GeometryErrorCode get_closest_point_arc(TDArc arc1, TDPoint pickPoint, TDPoint &point1)
{
    return get_closest_point_arc_by(kGeomDegPerRad, arc1, pickPoint, point1);
}

GeometryErrorCode get_closest_point_arc_by(double degPerRad, TDArc arc1, TDPoint pickPoint, TDPoint &point1)
{
    const double a = get_angle_degrees_by(degPerRad, arc1.Center.x, arc1.Center.y, pickPoint.x, pickPoint.y);
    return point_arc_angle_by(degPerRad, arc1, a, point1);
}

// ---- Intersections and line constructions ---------------------------------

namespace {

// Circles (or a line and a circle) that miss each other by no more than this
// part of their radii touch. Far below any gap drawn on purpose, far above
// the rounding of coordinates up to a million units from the origin.
constexpr double kTouchPart = 1e-9;

// The two points of a chord of the circle about (h, k), from the foot (fx, fy)
// of the centre on the chord's line, relative to the centre, the line's
// direction (ux, uy) and the squared half chord hh. Point 1 has the larger y,
// or, when byX is set (a line within 1e-7 of horizontal), the larger x. A
// squared half chord of exactly 0 (a line that just touches) is taken as
// 1e-4 squared so that the two points still show the direction of the line;
// a negative one (a miss within the tolerance) is a touch.
void chord_points(double h, double k, double fx, double fy, double ux, double uy, bool byX, double hh,
                  TIntersection2 &out)
{
    const double half = hh == 0.0 ? 1e-4 : hh > 0.0 ? std::sqrt(hh) : 0.0;
    const double n = std::sqrt(ux * ux + uy * uy);
    ux /= n;
    uy /= n;
    if (byX ? ux < 0.0 : uy < 0.0) {
        ux = -ux;
        uy = -uy;
    }
    out.X1 = h + (fx + half * ux);
    out.Y1 = k + (fy + half * uy);
    out.X2 = h + (fx - half * ux);
    out.Y2 = k + (fy - half * uy);
}

} // namespace

GeometryErrorCode CALC_1(TNormalLine line, TDArc arc1, TIntersection2 &out)
{
    const double a = line.a;
    const double b = line.b;
    const double c = line.c;
    const double h = arc1.Center.x;
    const double k = arc1.Center.y;
    const double r = std::fabs(arc1.r);
    const double n = std::sqrt(a * a + b * b);
    if (!(n > 0.0))
        return geomArcDoesNotIntersect; // no line

    // Everything relative to the centre: p is the distance of the line from
    // it, (fx, fy) the foot of the centre on the line. The whole normal takes
    // part, also for a line within 1e-7 of horizontal, which only orders the
    // two points by x.
    const double p = (a * h + b * k + c) / n;
    const double fx = -p * a / n;
    const double fy = -p * b / n;
    const double ap = std::fabs(p);
    if (!(ap - r <= kTouchPart * r))
        return geomArcDoesNotIntersect;
    chord_points(h, k, fx, fy, -b, a, std::fabs(a) < 1e-7, (r - ap) * (r + ap), out);
    return geomOk;
}

GeometryErrorCode CALC_2(TDArc arc1, TDArc arc2, TIntersection2 &out)
{
    const double x1 = arc1.Center.x, y1 = arc1.Center.y, r1 = arc1.r;
    const double x2 = arc2.Center.x, y2 = arc2.Center.y, r2 = arc2.r;
    const double d = _distance(x1, y1, x2, y2);
    if (!(d <= r1 + r2 + 1e-4))
        return geomRadiusDoesNotIntersect;
    if (d == 0.0)
        return geomConcentricCircles;
    // One circle inside the other: no intersection either.
    if (d < std::fabs(std::fabs(r1) - std::fabs(r2)) - 1e-4)
        return geomRadiusDoesNotIntersect;

    // Relative to the first centre, so that the answer does not depend on
    // where the circles lie. Apart or one inside the other by more than the
    // tolerance is a miss.
    const double R1 = std::fabs(r1), R2 = std::fabs(r2);
    const double tolerance = kTouchPart * (R1 + R2);
    if (!(d - (R1 + R2) <= tolerance) || !(std::fabs(R1 - R2) - d <= tolerance))
        return geomArcDoesNotIntersect;
    // The radical line, at right angles to the line of centres (a, b), holds
    // both points; its foot lies t from the first centre. The squared half
    // chord in the product form, which keeps touching circles exact.
    const double a = (x2 - x1) / d;
    const double b = (y2 - y1) / d;
    const double t = (d + (R1 - R2) * (R1 + R2) / d) / 2.0;
    const double hh = (R1 + R2 - d) * (d + R1 - R2) * (d - R1 + R2) * (d + R1 + R2) / (4.0 * d * d);
    // Centres so close, against radii that differ so little, that the chord
    // is beyond the numbers: the circles coincide as far as can be told.
    if (!std::isfinite(t) || !std::isfinite(hh))
        return geomConcentricCircles;
    // Centres within 1e-7 of a vertical line only order the points by x.
    chord_points(x1, y1, t * a, t * b, -b, a, std::fabs(a) < 1e-7, hh, out);
    return geomOk;
}

GeometryErrorCode point_inter_2_arcs(TDArc arc1, TDArc arc2, TDPoint &point1, TDPoint &point2)
{
    TIntersection2 xy;
    const GeometryErrorCode status = CHECK_ERROR2(CALC_2(arc1, arc2, xy));
    if (status != geomOk)
        return status;
    point1 = {xy.X1, xy.Y1, arc1.Center.z};
    point2 = {xy.X2, xy.Y2, arc1.Center.z};
    return geomOk;
}

namespace {

// The first candidate when the second lies farther from the pick, otherwise
// the second.
TDPoint nearer(TDPoint first, TDPoint second, TDPoint pickPoint)
{
    return distance_2_points(second, pickPoint) > distance_2_points(first, pickPoint) ? first
                                                                                       : second;
}

} // namespace

GeometryErrorCode get_intersection_arc_arc(TDArc arc1, TDArc arc2, TDPoint pickPoint, TDPoint &point1)
{
    TDPoint p1, p2;
    const GeometryErrorCode status = point_inter_2_arcs(arc1, arc2, p1, p2);
    if (status != geomOk)
        return status;
    point1 = nearer(p1, p2, pickPoint);
    return geomOk;
}

GeometryErrorCode get_intersection_line_arc(TDLine line1, TDArc arc1, TDPoint pickPoint, TDPoint &point1)
{
    // The foot of the centre on the line, relative to the centre.
    const TDPoint centre = arc1.Center;
    TDPoint foot;
    const GeometryErrorCode status = foot_from(kGeomDegPerRad, line1, centre, foot);
    if (status != geomOk)
        return status;
    const double r = std::fabs(arc1.r);
    const double h = _distance(0.0, 0.0, foot.x, foot.y);
    // A line that passes the circle within a part of its radius touches it;
    // one that misses by more reports.
    double half;
    if (std::fabs(r - h) <= kTouchPart * r)
        half = 0.0;
    else if (h > r)
        return geomArcDoesNotIntersect;
    else
        half = std::sqrt((r - h) * (r + h));

    double a = get_angle_line(line1);
    if (a > 180.0)
        a = a - 180.0;
    const double t = half == 0.0 ? 90.0 : std::atan(h / half) * kGeomDegPerRad;

    // Candidates at a - t and a + 180 + t lie on one side of the line through
    // the centre along the line's direction, those at a + t and a + 180 - t
    // on the other; the pair on the foot's side are the intersections.
    const TDArc onCircle = circle(centre, r);
    const double ar = a / kGeomDegPerRad;
    const double side = -std::sin(ar) * foot.x + std::cos(ar) * foot.y;
    TDPoint first, second;
    if (side >= 0.0) {
        point_arc_angle(onCircle, a + t, first);
        point_arc_angle(onCircle, a + 180.0 - t, second);
    } else {
        point_arc_angle(onCircle, a - t, first);
        point_arc_angle(onCircle, a + 180.0 + t, second);
    }
    point1 = nearer(first, second, pickPoint);
    return geomOk;
}

GeometryErrorCode line_tangent_point(TDPoint pickPoint, TDPoint point1, TDArc arc1, TDLine &line1)
{
    const TDPoint centre = arc1.Center;
    const double d = _distance(centre.x, centre.y, point1.x, point1.y);
    const double r = std::fabs(arc1.r);
    // A point inside by no more than the tolerance lies on the circle.
    if (d - r < -kTouchPart * r)
        return geomPointsOnSameLine;
    TDPoint t1, t2;
    if (d - r <= kTouchPart * r) {
        // On the circle the tangent has no length: its two touching points
        // are taken 1e-4 from point1 on either side along the tangent, in the
        // order of the circle intersection.
        if (d == 0.0)
            return geomConcentricCircles;
        const double a = (point1.x - centre.x) / d, b = (point1.y - centre.y) / d;
        TIntersection2 xy;
        chord_points(point1.x, point1.y, 0.0, 0.0, -b, a, std::fabs(a) < 1e-7, 0.0, xy);
        t1 = {xy.X1, xy.Y1, centre.z};
        t2 = {xy.X2, xy.Y2, centre.z};
    } else {
        const GeometryErrorCode status =
            point_inter_2_arcs(arc1, circle(point1, std::sqrt((d - r) * (d + r))), t1, t2);
        if (status != geomOk)
            return status;
    }
    const bool firstNearer = _distance(pickPoint.x, pickPoint.y, t2.x, t2.y)
                           > _distance(pickPoint.x, pickPoint.y, t1.x, t1.y);
    line1.Point1 = point1;
    line1.Point2 = firstNearer ? t1 : t2;
    return geomOk;
}

GeometryErrorCode line_perpendicular_point(TDPoint point1, TDLine line1, TDLine &line2)
{
    TDPoint foot;
    const GeometryErrorCode status = foot_from(kGeomDegPerRad, line1, point1, foot);
    if (status != geomOk)
        return status;
    line2.Point1 = point1;
    line2.Point2 = {point1.x + foot.x, point1.y + foot.y, 0.0};
    return geomOk;
}

GeometryErrorCode line_parallel_point(TDPoint point1, TDLine line1, TDLine &line2)
{
    TDPoint foot;
    const GeometryErrorCode status = get_closest_point_line(line1, point1, foot);
    if (status != geomOk)
        return status;
    return offset_line(line1, distance_2_points(point1, foot), point1, line2);
}

GeometryErrorCode line_tangent_2_arcs2(TDArc arc1, TDArc arc2, TDPoint pickPoint1, TDPoint pickPoint2,
                                       TDLine &line1)
{
    const TDPoint c1 = arc1.Center;
    const TDPoint c2 = arc2.Center;
    TDPoint t1, t2;
    get_closest_point_arc(arc1, pickPoint1, t1);
    get_closest_point_arc(arc2, pickPoint2, t2);
    const TDLine centres{c1, c2};

    TDLine perp1, perp2;
    GeometryErrorCode status = line_perpendicular_point(t1, centres, perp1);
    if (status != geomOk)
        return status;
    status = line_perpendicular_point(t2, centres, perp2);
    if (status != geomOk)
        return status;
    const double a1 = get_angle_line(perp1);
    const double a2 = get_angle_line(perp2);
    // Directions on either side of 0 degrees are one direction.
    double turn = std::fabs(a1 - a2);
    turn = std::min(turn, 360.0 - turn);

    TDLine result;
    if (turn < 1e-4) {
        // Both picks on one side of the line of centres: an outer tangent.
        const bool firstBig = arc2.r < arc1.r;
        const TDArc big = firstBig ? arc1 : arc2;
        const TDArc small = firstBig ? arc2 : arc1;
        const TDPoint pick = firstBig ? pickPoint1 : pickPoint2;
        const TDPoint start = firstBig ? c2 : c1;
        double g;
        if (big.r == small.r) {
            // Equal circles: the tangent touches both at right angles to the
            // line of centres, on the pick's side.
            const double along = get_angle_2_points(start, big.Center);
            TDPoint left, right;
            point_arc_angle(big, along + 90.0, left);
            point_arc_angle(big, along - 90.0, right);
            g = distance_2_points(right, pick) > distance_2_points(left, pick) ? along + 90.0
                                                                               : along - 90.0;
        } else {
            TDArc reduced = big;
            reduced.r = big.r - small.r;
            TDLine toReduced;
            status = line_tangent_point(pick, start, reduced, toReduced);
            if (status != geomOk)
                return status;
            g = get_angle_2_points(big.Center, toReduced.Point2);
        }
        point_arc_angle(big, g, result.Point1);
        point_arc_angle(small, g, result.Point2);
    } else {
        // Picks on opposite sides: the crossing tangent, chosen by pickPoint1.
        const TDPoint m = midPoint_2_points(c1, c2);
        const TDArc thales = circle(m, _distance(c1.x, c1.y, c2.x, c2.y) / 2.0);
        TDArc grown = arc1;
        grown.r = arc1.r + arc2.r;
        TDPoint x1, x2;
        status = point_inter_2_arcs(grown, thales, x1, x2);
        if (status != geomOk)
            return status;
        const TDPoint s = distance_2_points(pickPoint1, x2) > distance_2_points(pickPoint1, x1) ? x1
                                                                                              : x2;
        const double g = get_angle_2_points(c1, s);
        point_arc_angle(arc1, g, result.Point1);
        point_arc_angle(arc2, g + 180.0, result.Point2);
    }
    line1 = result;
    return geomOk;
}

GeometryErrorCode line_tangent_angle(TDArc arc1, double angle, double length, TDLine &line1)
{
    TDPoint touch;
    point_arc_angle(arc1, angle + 90.0, touch);
    return line_point_angle(touch, angle, length, line1);
}
