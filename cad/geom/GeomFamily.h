// Arc measures and closest points, written once for the two sets of plain
// geometry routines of the system:
// - the geometry module's own set (RorEzerEVEZor.h): 57.29577951 degrees per
//   radian, and an arc of zero radius has no end points;
// - the element module's copies (CadDrawGeom.h): 57.2957795131 degrees per
//   radian, and the end points of an arc of zero radius are its centre.
// Both sets share the geometry module's routines: those that convert angles
// are called in their forms with the factor as a parameter. No Qt here.
#pragma once

#include "CadDrawTypes.h"
#include "RorEzerEVEZor.h"

struct TGeomFamily {
    double degPerRad;
    // True: an arc of radius exactly 0 has no end points (nothing is written).
    bool arcEndsNeedRadius;
};

inline constexpr TGeomFamily kGeometryFamily{kGeomDegPerRad, true};
inline constexpr TGeomFamily kDrawingFamily{kDegPerRad, false};

namespace geomfamily {

// Direction of (x1, y1) toward (x2, y2) in degrees, [0, 360); 0 for the same
// point; an exact zero difference counts as 1e-7 with the start nudged by it.
double angle_degrees(const TGeomFamily &f, double x1, double y1, double x2, double y2);
// The point of the circle at the angle; a zero radius gives the centre.
GeometryErrorCode point_arc_angle(const TGeomFamily &f, TDArc arc1, double angle, TDPoint &point1);
// Foot of the perpendicular from pick on the infinite line (z 0); point1 is
// not written when the construction fails.
GeometryErrorCode closest_point_line(const TGeomFamily &f, TDLine line1, TDPoint pick, TDPoint &point1);

// Sweep from sa to ea: mode 3 counter-clockwise, mode 2 clockwise; equal
// angles give 360, other modes 0. Nothing is normalised.
double arc_angle(int mode, double sa, double ea);
// Length of that sweep on a circle of radius r; 0 for a sweep of 0.
double arc_length(int mode, double r, double sa, double ea);
// End points of the arc. Returns 1, or 0 (nothing written) for a zero radius
// when the set says so.
int arc_end_points(const TGeomFamily &f, TDArc arc1, double &x1, double &y1, double &x2, double &y2);
// The point of the circle toward pick (the whole circle counts).
GeometryErrorCode closest_point_arc(const TGeomFamily &f, TDArc arc1, TDPoint pick, TDPoint &point1);

// Element forms, on an element's kind and six coordinates.
TDLine line_from_coords(const coordsx &c);
TDArc arc_from_coords(const coordsx &c);
// The point in the middle of an arc's sweep (z the centre's).
TDPoint mid_arc(const TGeomFamily &f, const coordsx &c);
// Nearest point of a point, line or arc element; other kinds leave point1
// alone. Always 1.
int closest_point(const TGeomFamily &f, int kind, const coordsx &c, TDPoint pick, TDPoint &point1);
// Nearer end of a point, line or arc element; other kinds leave point1
// alone. Always 1.
int closest_endpoint(const TGeomFamily &f, int kind, const coordsx &c, TDPoint pick, TDPoint &point1);
// Direction of a line element in [0, 360), as an undirected line.
double angle_of_line(const TGeomFamily &f, const coordsx &c);

} // namespace geomfamily
