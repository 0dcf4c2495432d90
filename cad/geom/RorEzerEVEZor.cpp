#include "RorEzerEVEZor.h"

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
    return angle;
}

namespace {

// The quadrant angle of get_angle_degrees before normalisation, with the
// nudges for zero differences.
double direction_degrees(double x1, double y1, double x2, double y2)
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
    double a = std::atan(dy / dx) * kGeomDegPerRad;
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

} // namespace

double get_angle_degrees(double x1, double y1, double x2, double y2)
{
    if (x2 == x1 && y2 == y1)
        return 0.0;
    return fix_angle(direction_degrees(x1, y1, x2, y2));
}

double get_angle_radians(double x1, double y1, double x2, double y2)
{
    if (x2 == x1 && y2 == y1)
        return 0.0;
    return direction_degrees(x1, y1, x2, y2) / kGeomDegPerRad;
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
    if (arc1.r == 0.0) {
        point1 = arc1.Center;
        return geomOk;
    }
    const double t = angle / kGeomDegPerRad;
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
    const double x1 = line1.Point1.x, y1 = line1.Point1.y;
    const double x2 = line1.Point2.x, y2 = line1.Point2.y;
    const double x3 = line2.Point1.x, y3 = line2.Point1.y;
    const double x4 = line2.Point2.x, y4 = line2.Point2.y;

    double d1 = x1 - x2;
    const bool vertical1 = std::fabs(d1) < 1e-6;
    if (vertical1)
        d1 = 1e-6;
    const double m1 = (y1 - y2) / d1;
    const double b1 = y1 - m1 * x1;

    double d2 = x3 - x4;
    const bool vertical2 = std::fabs(d2) < 1e-6;
    if (vertical2)
        d2 = 1e-6;
    const double m2 = (y3 - y4) / d2;
    const double b2 = y3 - m2 * x3;

    // Two vertical lines never meet in a finite point, and slopes closer than
    // 1e-6 would only give a point far off: report both as parallel.
    const double dm = m1 - m2;
    if ((vertical1 && vertical2) || !(std::fabs(dm) >= 1e-6))
        return geomParallelLines;

    const double x = (b2 - b1) / dm;
    point1.x = x;
    point1.y = m1 * x + b1;
    point1.z = 0.0;
    return geomOk;
}

GeometryErrorCode get_closest_point_line(TDLine line1, TDPoint pickPoint, TDPoint &point1)
{
    const double a = get_angle_line(line1);
    TDPoint q;
    point_arc_angle(circle(pickPoint, 1.0), a + 90.0, q);
    TDLine perpendicular;
    const GeometryErrorCode status = line_2_points(pickPoint, q, perpendicular);
    if (CHECK_ERROR2(status) > 0)
        return status;
    return point_inter_2_lines(line1, perpendicular, point1);
}

GeometryErrorCode offset_line(TDLine line1, double distance, TDPoint pickPoint, TDLine &line2)
{
    TDPoint foot;
    const GeometryErrorCode status = get_closest_point_line(line1, pickPoint, foot);
    if (status != geomOk)
        return status;
    const double a = get_angle_2_points(foot, pickPoint);
    TDLine moved;
    point_arc_angle(circle(line1.Point1, distance), a, moved.Point1);
    point_arc_angle(circle(line1.Point2, distance), a, moved.Point2);
    line2 = moved;
    return geomOk;
}
