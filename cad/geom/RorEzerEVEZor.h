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
#include "GeomStatus.h"

// Degrees per radian of the geometry module.
inline constexpr double kGeomDegPerRad = 57.29577951;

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
// Intersection of the two infinite lines in slope form (z 0). A line closer
// than 1e-6 to vertical takes the slope over a run of 1e-6. 902 when both
// lines are vertical or their slopes differ by less than 1e-6; then point1
// is not written.
GeometryErrorCode point_inter_2_lines(TDLine line1, TDLine line2, TDPoint &point1);
// Foot of the perpendicular from pickPoint on the infinite line (z 0).
// point1 is not written when the construction fails (its status returned).
GeometryErrorCode get_closest_point_line(TDLine line1, TDPoint pickPoint, TDPoint &point1);
// The line moved parallel by distance toward pickPoint (away for a negative
// distance); each end keeps its z. line2 is not written on failure.
GeometryErrorCode offset_line(TDLine line1, double distance, TDPoint pickPoint, TDLine &line2);
