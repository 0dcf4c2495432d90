/*
 * Defines the calculator's methods. Most pass their arguments unchanged to a free routine of the
 * geometry module (RorEzerEVEZor.h, GeomFamily.h, ArcMeasures.h, the expression parser) and return
 * that routine's status or value as it is, so they behave exactly as those routines do. A few
 * compute here: the vertex angle, the rectangle overlap test, and the packing of a line or an arc
 * into the 1-based coordsx slots that the geometry family's angle_of_line and mid_arc read. No
 * member is read or written, so the methods can be called in any order.
 */
#include "CadCalc.h"

#include <algorithm>
#include <cmath>

#include "ArcMeasures.h"
#include "GeomFamily.h"
#include "MCPARSER.h"
#include "RorEzerEVEZor.h"

int TCadCalc::PointXYZ(double X, double Y, double Z, TDPoint &Point1) const
{
    Point1 = TDPoint{X, Y, Z};
    return 1;
}

GeometryErrorCode TCadCalc::Point2Lines(TDLine Line1, TDLine Line2, TDPoint &Point1) const
{
    return point_inter_2_lines(Line1, Line2, Point1);
}

GeometryErrorCode TCadCalc::Point2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint,
                                       TDPoint &Point1) const
{
    return get_intersection_arc_arc(Arc1, Arc2, PickPoint, Point1);
}

GeometryErrorCode TCadCalc::PointLineArc(TDLine Line1, TDArc Arc1, TDPoint PickPoint,
                                         TDPoint &Point1) const
{
    return get_intersection_line_arc(Line1, Arc1, PickPoint, Point1);
}

GeometryErrorCode TCadCalc::Points2Arcs(TDArc Arc1, TDArc Arc2, TDPoint &Point1,
                                        TDPoint &Point2) const
{
    return point_inter_2_arcs(Arc1, Arc2, Point1, Point2);
}

GeometryErrorCode TCadCalc::PointArcAngle(TDArc Arc1, double Angle, TDPoint &Point1) const
{
    return point_arc_angle(Arc1, Angle, Point1);
}

GeometryErrorCode TCadCalc::PointCenterArc(TDArc Arc1, TDPoint &Point1) const
{
    return point_center_arc(Arc1, Point1);
}

GeometryErrorCode TCadCalc::Line2Points(TDPoint Point1, TDPoint Point2, TDLine &Line1) const
{
    return line_2_points(Point1, Point2, Line1);
}

GeometryErrorCode TCadCalc::LinePointAngle(TDPoint Point1, double Angle, double Length,
                                           TDLine &Line1) const
{
    return line_point_angle(Point1, Angle, Length, Line1);
}

GeometryErrorCode TCadCalc::LineTangentPoint(TDPoint PickPoint, TDPoint Point1, TDArc Arc1,
                                             TDLine &Line1) const
{
    return line_tangent_point(PickPoint, Point1, Arc1, Line1);
}

GeometryErrorCode TCadCalc::LinePerpPoint(TDPoint Point1, TDLine Line1, TDLine &Line2) const
{
    return line_perpendicular_point(Point1, Line1, Line2);
}

GeometryErrorCode TCadCalc::LineParPoint(TDPoint Point1, TDLine Line1, TDLine &Line2) const
{
    return line_parallel_point(Point1, Line1, Line2);
}

GeometryErrorCode TCadCalc::LineTan2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint1,
                                         TDPoint PickPoint2, TDLine &Line1) const
{
    return line_tangent_2_arcs2(Arc1, Arc2, PickPoint1, PickPoint2, Line1);
}

GeometryErrorCode TCadCalc::LineTanAngle(TDArc Arc1, double Angle, double Length,
                                         TDLine &Line1) const
{
    return line_tangent_angle(Arc1, Angle, Length, Line1);
}

GeometryErrorCode TCadCalc::LineOffset(TDLine Line1, double Distance, TDPoint PickPoint,
                                       TDLine &Line2) const
{
    return offset_line(Line1, Distance, PickPoint, Line2);
}

GeometryErrorCode TCadCalc::ArcCenterRad(TDPoint Point1, double Radius, double StartAngle, double EndAngle,
                                         TDArc &Arc1) const
{
    return arc_center_radius(Point1, Radius, StartAngle, EndAngle, Arc1);
}

GeometryErrorCode TCadCalc::ArcCenterTanLine(TDPoint Point1, TDLine Line1, double StartAngle, double EndAngle,
                                             TDArc &Arc1) const
{
    return arc_center_tangent_line(Point1, Line1, StartAngle, EndAngle, Arc1);
}

GeometryErrorCode TCadCalc::ArcCenterPoint(TDPoint Point1, TDPoint Point2, double StartAngle, double EndAngle,
                                           TDArc &Arc1) const
{
    return arc_center_point(Point1, Point2, StartAngle, EndAngle, Arc1);
}

GeometryErrorCode TCadCalc::ArcCenterTanArc(TDPoint PickPoint, TDPoint Point1, TDArc Arc1, double StartAngle,
                                            double EndAngle, TDArc &Arc2) const
{
    return arc_center_tangent_arc(PickPoint, Point1, Arc1, StartAngle, EndAngle, Arc2);
}

GeometryErrorCode TCadCalc::Arc3Points(TDPoint Point1, TDPoint Point2, TDPoint Point3, double StartAngle,
                                       double EndAngle, TDArc &Arc1) const
{
    return arc_3_points(Point1, Point2, Point3, StartAngle, EndAngle, Arc1);
}

GeometryErrorCode TCadCalc::ArcTanLinePoint(TDLine Line1, TDPoint PickPoint, TDPoint POint1, double Radius,
                                            double StartAngle, double EndAngle, TDArc &Arc1) const
{
    return arc_tangent_line_point(Line1, PickPoint, POint1, Radius, StartAngle, EndAngle, Arc1);
}

GeometryErrorCode TCadCalc::ArcTan2Lines(TDLine Line1, TDLine Line2, double Radius, double StartAngle,
                                         double EndAngle, TDPoint PickPoint1, TDPoint PickPoint2,
                                         TDArc &Arc1) const
{
    return arc_tangent_2_lines(Line1, Line2, Radius, StartAngle, EndAngle, PickPoint1, PickPoint2, Arc1);
}

GeometryErrorCode TCadCalc::ArcTanLineArc(TDLine Line1, TDArc Arc1, double Radius, double StartAngle,
                                          double EndAngle, TDPoint PickPoint1, TDPoint PickPoint2,
                                          TDArc &Arc2) const
{
    return arc_tangent_line_arc(Line1, Arc1, Radius, StartAngle, EndAngle, PickPoint1, PickPoint2, Arc2);
}

GeometryErrorCode TCadCalc::ArcTan2Arcs(TDArc Arc1, TDArc Arc2, double Radius, double StartAngle,
                                        double EndAngle, TDPoint PickPoint1, TDPoint PickPoint2,
                                        TDArc &Arc3) const
{
    return arc_tangent_2_arcs(Arc1, Arc2, Radius, StartAngle, EndAngle, PickPoint1, PickPoint2, Arc3);
}

GeometryErrorCode TCadCalc::ArcTanLine2Points(TDLine Line1, TDPoint Point1, TDPoint Point2, double StartAngle,
                                              double EndAngle, TDArc &Arc1) const
{
    return arc_tangent_line_2_points(Line1, Point1, Point2, StartAngle, EndAngle, Arc1);
}

GeometryErrorCode TCadCalc::ArcTanArcPoint(TDArc Arc1, TDPoint PickPoint, TDPoint POint1, double Radius,
                                           double StartAngle, double EndAngle, TDArc &Arc2) const
{
    return arc_tangent_arc_point(Arc1, PickPoint, POint1, Radius, StartAngle, EndAngle, Arc2);
}

GeometryErrorCode TCadCalc::ArcThrough2Points(TDPoint Point1, TDPoint Point2, double Radius, double StartAngle,
                                              double EndAngle, TDArc &Arc1, TDArc &Arc2) const
{
    return arc_through_2_points(Point1, Point2, Radius, StartAngle, EndAngle, Arc1, Arc2);
}

GeometryErrorCode TCadCalc::ArcBetween2Points(TDPoint Point1, TDPoint Point2, double StartAngle,
                                              double EndAngle, TDArc &Arc1) const
{
    return arc_between_2_points(Point1, Point2, StartAngle, EndAngle, Arc1);
}

GeometryErrorCode TCadCalc::ArcTan3Lines(TDLine Line1, TDLine Line2, TDLine Line3, TDPoint PickPoint,
                                         double StartAngle, double EndAngle, TDArc &Arc1) const
{
    return arc_tan_3_lines(Line1, Line2, Line3, PickPoint, StartAngle, EndAngle, Arc1);
}

double TCadCalc::GetLineLength(TDLine Line1) const
{
    return get_length_of_line(Line1);
}

GeometryErrorCode TCadCalc::GetClosestPointLine(TDLine Line1, TDPoint PickPoint,
                                                TDPoint &Point1) const
{
    return get_closest_point_line(Line1, PickPoint, Point1);
}

GeometryErrorCode TCadCalc::GetClosestPointArc(TDArc Arc1, TDPoint PickPoint,
                                               TDPoint &Point1) const
{
    return get_closest_point_arc(Arc1, PickPoint, Point1);
}

double TCadCalc::FixAngle(double Angle) const
{
    return fix_angle(Angle);
}

double TCadCalc::GetAngle(double X1, double Y1, double X2, double Y2) const
{
    return get_angle_degrees(X1, Y1, X2, Y2);
}

double TCadCalc::GetAngle2Points(TDPoint Point1, TDPoint Point2) const
{
    return get_angle_2_points(Point1, Point2);
}

double TCadCalc::GetAngleLine(TDLine Line1) const
{
    return get_angle_line(Line1);
}

double TCadCalc::GetVertexAngle(double x1, double y1, double z1, double vertex_x, double vertex_y,
                                double vertex_z, double x3, double y3, double z3) const
{
    // The two arms become vectors from the vertex, and the angle between them comes from their dot
    // product divided by the product of their lengths.
    const double ax = x1 - vertex_x, ay = y1 - vertex_y, az = z1 - vertex_z;
    const double bx = x3 - vertex_x, by = y3 - vertex_y, bz = z3 - vertex_z;
    // p is the product of the squared arm lengths, so one sqrt below yields the product of the
    // lengths. It is 0 exactly when either arm has zero length, and that case returns before the
    // division.
    const double p = (ax * ax + ay * ay + az * az) * (bx * bx + by * by + bz * bz);
    if (p == 0.0)
        return 0.0;
    // This is the cosine of the angle. For example, with the vertex at the origin and arms to (1,
    // 0, 0) and (0, 1, 0), p is 1 and q is 0, and acos gives pi/2, which is about 90 degrees.
    double q = (ax * bx + ay * by + az * bz) / std::sqrt(p);
    // Nearly collinear arms can round the quotient just past +-1.
    q = std::clamp(q, -1.0, 1.0);
    // The conversion uses kDegPerRad, not the geometry module's factor, so the result follows the
    // calculator's constant.
    return std::acos(q) * kDegPerRad;
}

double TCadCalc::Distance(double X1, double Y1, double X2, double Y2) const
{
    return _distance(X1, Y1, X2, Y2);
}

double TCadCalc::Distance2Points(TDPoint Point1, TDPoint Point2) const
{
    return distance_2_points(Point1, Point2);
}

double TCadCalc::Distance3D(TDPoint Point1, TDPoint Point2) const
{
    return distance_3d(Point1, Point2);
}

TDPoint TCadCalc::MidPoint(double X1, double Y1, double Z1, double X2, double Y2, double Z2) const
{
    return _midPoint(X1, Y1, Z1, X2, Y2, Z2);
}

TDPoint TCadCalc::MidPoint2Points(TDPoint Point1, TDPoint Point2) const
{
    return midPoint_2_points(Point1, Point2);
}

int TCadCalc::GetArcEndPoints(TDArc Arc1, TDPoint &Point1, TDPoint &Point2) const
{
    return get_arc_end_points_arc(Arc1, Point1.x, Point1.y, Point2.x, Point2.y);
}

double TCadCalc::GetArcLength(double Radius, double StartAngle, double EndAngle) const
{
    // Mode 3 fixes the counter-clockwise sense that TDArc uses. For example, StartAngle 350 and
    // EndAngle 10 give a sweep of 20 degrees, and with Radius 10 the length is 62.83 / 18, about
    // 3.49.
    return get_arc_length(3, Radius, StartAngle, EndAngle);
}

double TCadCalc::GetArcAngle(double StartAngle, double EndAngle) const
{
    // This is the same mode 3 sweep without the radius. The angles are not normalised, so
    // StartAngle 0 and EndAngle 400 give 400.
    return get_arc_angle(3, StartAngle, EndAngle);
}

double TCadCalc::AngleOfLine(TDLine Line1) const
{
    coordsx c;
    // coordsx is 1-based. Slots 1 to 3 hold the first end and slots 4 to 6 the second, which is
    // the line layout that angle_of_line reads.
    c[1] = Line1.Point1.x, c[2] = Line1.Point1.y, c[3] = Line1.Point1.z;
    c[4] = Line1.Point2.x, c[5] = Line1.Point2.y, c[6] = Line1.Point2.z;
    return geomfamily::angle_of_line(kGeometryFamily, c);
}

TDPoint TCadCalc::MidArc(TDArc Arc1) const
{
    coordsx c;
    c[1] = Arc1.Center.x, c[2] = Arc1.Center.y, c[3] = Arc1.Center.z;
    // An arc is packed as its centre in slots 1 to 3, then radius, start angle and end angle in
    // slots 4 to 6, the layout that mid_arc expects.
    c[4] = Arc1.r, c[5] = Arc1.sa, c[6] = Arc1.ea;
    return geomfamily::mid_arc(kGeometryFamily, c);
}

std::string TCadCalc::CalcErr(int index) const
{
    return geometry_status_text(index);
}

bool TCadCalc::LineInRect(TRectF Arect, TPointF Point1, TPointF Point2) const
{
    // Two rectangles overlap when each one's low edge lies before the other's high edge on both
    // axes. Strict less-than means that touching edges do not count. For example, Arect (0, 0, 10,
    // 10) against the points (10, 0) and (20, 5) gives 10 < 10, which is false, so the result is
    // false.
    const TRectF r{Point1.X, Point1.Y, Point2.X, Point2.Y};
    return Arect.Left < r.Right && r.Left < Arect.Right && Arect.Top < r.Bottom
        && r.Top < Arect.Bottom;
}

double TCadCalc::Parse(const std::string &s) const
{
    return parsew(s);
}

double TCadCalc::Parse(const std::string &s, int &Status) const
{
    // The global qualifier is required here. Inside a member, an unqualified Parse would find this
    // class's overloads first, and the two-argument call would then call this method itself
    // without end.
    return ::Parse(s, Status);
}
