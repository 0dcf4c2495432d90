// The geometry module: plain routines on points, lines and circles.
//
// Every routine is a free function without state. Records go in by value;
// results come back as the function value or through the output records,
// which are written only where a routine says so. Routines that construct
// something return a geometry status (GeomStatus.h): 0 for success.
//
// Angles are degrees, counter-clockwise from +x. This module converts with
// the decimal factor 57.29577951 degrees per radian (not 180/pi), and its
// direction angles treat an exact axis direction as 1e-7 off the axis; the
// flat patterns built on these routines depend on both.
#pragma once

#include "CadDrawTypes.h"
#include "DegreesPerRadian.h"
#include "GeomStatus.h"

// ---- Angles, distances, points and lines ----------------------------------

// The angle normalised into [0, 360). A value that is not finite comes back
// unchanged; beyond 1e6 in size it is first reduced with a remainder.
double fix_angle(double angle);

// Direction of (x1, y1) toward (x2, y2) in degrees, [0, 360); 0 for the same
// point. A zero difference counts as 1e-7 (see above).
double get_angle_degrees(double x1, double y1, double x2, double y2);
// The same direction in radians, not normalised.
double get_angle_radians(double x1, double y1, double x2, double y2);
// Direction of Point1 toward Point2 of the line (x and y only).
double get_angle_line(TDLine line1);
double get_angle_2_points(TDPoint point1, TDPoint point2);

// 2-D distance.
double _distance(double x1, double y1, double x2, double y2);
double distance_2_points(TDPoint point1, TDPoint point2);
// 3-D distance.
double distance_3d(TDPoint point1, TDPoint point2);
double get_length_of_line(TDLine line1);

TDPoint _midPoint(double x1, double y1, double z1, double x2, double y2, double z2);
TDPoint midPoint_2_points(TDPoint point1, TDPoint point2);

// The point of the circle at the angle; a zero radius gives the centre.
GeometryErrorCode point_arc_angle(TDArc arc1, double angle, TDPoint &point1);
// Writes the centre's x and y; point1.z is left alone.
GeometryErrorCode point_center_arc(TDArc arc1, TDPoint &point1);
// The line from point1 to point2; 903 (line still written) when they share
// x and y.
GeometryErrorCode line_2_points(TDPoint point1, TDPoint point2, TDLine &line1);
// The line of the given length from point1 at the angle, both z 0.
GeometryErrorCode line_point_angle(TDPoint point1, double angle, double length, TDLine &line1);
// Intersection of the two infinite lines (z 0). Each line runs through its
// first point; a line closer than 1e-6 to vertical takes the slope over a run
// of 1e-6. 902 when both lines are vertical or their slopes differ by less
// than 1e-6; then point1 is not written. Worked out relative to line1's first
// point, so the answer does not depend on where the lines lie.
GeometryErrorCode point_inter_2_lines(TDLine line1, TDLine line2, TDPoint &point1);
// Foot of the perpendicular from pickPoint on the infinite line (z 0),
// worked out relative to pickPoint. point1 is not written when the
// construction fails (its status returned).
GeometryErrorCode get_closest_point_line(TDLine line1, TDPoint pickPoint, TDPoint &point1);
// The line moved parallel by distance toward pickPoint (away for a negative
// distance); each end keeps its z. line2 is not written on failure.
GeometryErrorCode offset_line(TDLine line1, double distance, TDPoint pickPoint, TDLine &line2);

// The point of the circle toward pickPoint (the whole circle counts); a pick
// at the centre gives the point at angle 0.
GeometryErrorCode get_closest_point_arc(TDArc arc1, TDPoint pickPoint, TDPoint &point1);

// ---- Intersections and line constructions ---------------------------------
//
// Circles are read as full circles (centre and radius). Where two results are
// possible the one nearer the pick point wins (x and y only); a tie goes to
// the second. On a failure status no output is written.

// A line a*x + b*y + c = 0 in normal form (a*a + b*b = 1).
struct TNormalLine {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

// The two intersection values of a line or a pair of circles.
struct TIntersection2 {
    double X1 = 0.0;
    double X2 = 0.0;
    double Y1 = 0.0;
    double Y2 = 0.0;
};

// Two circles: 905 when they lie apart by more than 1e-4 or one lies inside
// the other by more than 1e-4, 906 for a common centre (or centres so close
// against radii so alike that no chord can be computed), 904 when they miss
// by more than 1e-9 of the sum of their radii. Worked out relative to the
// first centre, so the answer does not depend on where the circles lie.
// Touching circles give their touching point twice, or, when they touch
// exactly, the two points 1e-4 from it on either side along the chord.
GeometryErrorCode CALC_2(TDArc arc1, TDArc arc2, TIntersection2 &out);
// A line in normal form and a circle: 904 when the line passes farther than
// the radius and 1e-9 of it from the centre. Point 1 has the larger y, or the
// larger x for a line within 1e-7 of horizontal (|a| < 1e-7). Exact touching
// as for CALC_2.
GeometryErrorCode CALC_1(TNormalLine line, TDArc arc1, TIntersection2 &out);

// Both intersections of two circles; point1 has the larger y (the larger x
// when the centres lie on a vertical line); z of arc1's centre.
GeometryErrorCode point_inter_2_arcs(TDArc arc1, TDArc arc2, TDPoint &point1, TDPoint &point2);
// The intersection of two circles nearer pickPoint.
GeometryErrorCode get_intersection_arc_arc(TDArc arc1, TDArc arc2, TDPoint pickPoint, TDPoint &point1);
// The intersection of the infinite line and the circle nearer pickPoint, with
// the z of the circle's centre; 904 when the line misses the circle by more
// than 1e-9 of its radius. A line within that of the radius touches it.
GeometryErrorCode get_intersection_line_arc(TDLine line1, TDArc arc1, TDPoint pickPoint, TDPoint &point1);
// The tangent from point1 to the circle, touching on the side nearer
// pickPoint; 908 when point1 lies inside the circle by more than 1e-9 of its
// radius. From a point on the circle (within that) the tangent runs along
// the circle's tangent there to the point 1e-4 beside point1 on the pick's
// side.
GeometryErrorCode line_tangent_point(TDPoint pickPoint, TDPoint point1, TDArc arc1, TDLine &line1);
// The line from point1 to its foot on line1.
GeometryErrorCode line_perpendicular_point(TDPoint point1, TDLine line1, TDLine &line2);
// line1 moved parallel through point1.
GeometryErrorCode line_parallel_point(TDPoint point1, TDLine line1, TDLine &line2);
// A common tangent of two circles: the outer one on the side of the pick on
// the larger circle when both picks lie on one side of the line of centres,
// otherwise the crossing one chosen by pickPoint1.
GeometryErrorCode line_tangent_2_arcs2(TDArc arc1, TDArc arc2, TDPoint pickPoint1, TDPoint pickPoint2,
                                       TDLine &line1);
// The tangent of the given length touching the circle at angle + 90 and
// running at angle.
GeometryErrorCode line_tangent_angle(TDArc arc1, double angle, double length, TDLine &line1);

// ---- The same constructions with another conversion factor ---------------
// The element module keeps its own set of these routines, converting with
// 57.2957795131 degrees per radian; it calls these forms. The routines above
// are these forms with kGeomDegPerRad.
double get_angle_degrees_by(double degPerRad, double x1, double y1, double x2, double y2);
GeometryErrorCode point_arc_angle_by(double degPerRad, TDArc arc1, double angle, TDPoint &point1);
GeometryErrorCode get_closest_point_line_by(double degPerRad, TDLine line1, TDPoint pickPoint,
                                            TDPoint &point1);
GeometryErrorCode get_closest_point_arc_by(double degPerRad, TDArc arc1, TDPoint pickPoint, TDPoint &point1);

// ---- Arc constructions -----------------------------------------------------
//
// Every construction copies startAngle and endAngle into the arc unchanged and
// computes only the centre and the radius. An output arc is written only as
// each routine says; on a failure status it keeps the caller's values. Centres
// found by intersecting lines get z 0, centres found by intersecting circles
// the z of the first circle's centre.

// True when |a - b| <= tolerance, and when either value is not a number.
bool within(double tolerance, double a, double b);

// Centre x and y from point1 (z is not written) and the given radius.
GeometryErrorCode arc_center_radius(TDPoint point1, double radius, double startAngle, double endAngle,
                                    TDArc &arc1);
// Centre point1, through point2 (radius measured in the plane).
GeometryErrorCode arc_center_point(TDPoint point1, TDPoint point2, double startAngle, double endAngle,
                                   TDArc &arc1);
// Centre point1, touching line1; the radius is the 3-D length of the
// perpendicular (1e-5 or less counts as 0).
GeometryErrorCode arc_center_tangent_line(TDPoint point1, TDLine line1, double startAngle, double endAngle,
                                          TDArc &arc1);
// Centre point1, touching the circle of arc1: enclosing it when pickPoint
// lies beyond its centre, otherwise |d - r| (never negative).
GeometryErrorCode arc_center_tangent_arc(TDPoint pickPoint, TDPoint point1, TDArc arc1, double startAngle,
                                         double endAngle, TDArc &arc2);
// Centre midway between the points; the radius is their whole distance.
GeometryErrorCode arc_between_2_points(TDPoint point1, TDPoint point2, double startAngle, double endAngle,
                                       TDArc &arc1);
// Both arcs of the given radius through the two points; -1 when the points
// lie farther apart than 2 * radius + 1e-4 or the circles do not meet.
GeometryErrorCode arc_through_2_points(TDPoint point1, TDPoint point2, double radius, double startAngle,
                                       double endAngle, TDArc &arc1, TDArc &arc2);
// The circle through three points (z 0); 908 when they lie on one line.
GeometryErrorCode arc_3_points(TDPoint point1, TDPoint point2, TDPoint point3, double startAngle,
                               double endAngle, TDArc &arc1);
// The circle touching three lines: the incircle of their triangle, or, when
// one pair is parallel (in either direction), the circle between that pair
// on pickPoint's side touching the third line; -1 when more than one pair is
// parallel.
GeometryErrorCode arc_tan_3_lines(TDLine line1, TDLine line2, TDLine line3, TDPoint pickPoint,
                                  double startAngle, double endAngle, TDArc &arc1);
// The arc of the given radius touching the circle of arc1 and passing through
// point1, its centre nearer pickPoint.
GeometryErrorCode arc_tangent_arc_point(TDArc arc1, TDPoint pickPoint, TDPoint point1, double radius,
                                        double startAngle, double endAngle, TDArc &arc2);
// The arc of the given radius touching line1 on point1's side and passing
// through point1, displaced along the line toward pickPoint; 904 when point1
// lies farther than 2 * radius from the line.
GeometryErrorCode arc_tangent_line_point(TDLine line1, TDPoint pickPoint, TDPoint point1, double radius,
                                         double startAngle, double endAngle, TDArc &arc1);
// Fillet of two lines on the sides of the pick points. On 902 the radius
// and angles are still written, the centre is not.
GeometryErrorCode arc_tangent_2_lines(TDLine line1, TDLine line2, double radius, double startAngle,
                                      double endAngle, TDPoint pickPoint1, TDPoint pickPoint2, TDArc &arc1);
// Fillet of a line (on pickPoint1's side) and an arc (inside when pickPoint2
// lies inside its circle); centre x and y only.
GeometryErrorCode arc_tangent_line_arc(TDLine line1, TDArc arc1, double radius, double startAngle,
                                       double endAngle, TDPoint pickPoint1, TDPoint pickPoint2, TDArc &arc2);
// The outer fillet of two arcs (the pick points take no part); the status is
// that of the circle intersection.
GeometryErrorCode arc_tangent_2_arcs(TDArc arc1, TDArc arc2, double radius, double startAngle,
                                     double endAngle, TDPoint pickPoint1, TDPoint pickPoint2, TDArc &arc3);
// Constructs nothing: arc1 stays as it was and the status is -1.
GeometryErrorCode arc_tangent_line_2_points(TDLine line1, TDPoint point1, TDPoint point2, double startAngle,
                                            double endAngle, TDArc &arc1);
