// Geometry on drawing elements.
//
// The global routines belong to the geometry module's set (57.29577951
// degrees per radian; an arc of zero radius has no end points). The
// namespace cadops holds the element module's own set under the same names:
// 57.2957795131 degrees per radian, and the ends and middle of an arc of zero
// radius are its centre. The drawing component (arc drawing, picking, iso
// rotation, extents) uses cadops; the calculator and chains use the globals.
#pragma once

#include "ArcMeasures.h"
#include "CadDrawElements.h"
#include "GeomFamily.h"
#include "RorEzerEVEZor.h"

// ---- Geometry module's set: element readers and closest points ----------

// Coordinates 1 to 6 as a line or an arc (the kind is not checked).
inline TDLine get_line_from_element(const TElement &E) { return geomfamily::line_from_coords(E.Coords()); }
inline TDArc get_arc_from_element(const TElement &E) { return geomfamily::arc_from_coords(E.Coords()); }
inline TDPoint get_point_from_element(const TElement &E) { return TDPoint{E.GetCoord(1), E.GetCoord(2), E.GetCoord(3)}; }

// Ends of an arc element: 1, or 0 with nothing written for a zero radius.
inline int get_arc_end_points(const TElement &E, double &x1, double &y1, double &x2, double &y2)
{
    return get_arc_end_points_arc(get_arc_from_element(E), x1, y1, x2, y2);
}

// The point in the middle of an arc element's sweep; z is the centre's.
inline void mid_arc(const TElement &E, double &x, double &y, double &z)
{
    const TDPoint p = geomfamily::mid_arc(kGeometryFamily, E.Coords());
    x = p.x;
    y = p.y;
    z = p.z;
}

// Direction of a line element as an undirected line, [0, 360).
inline double angle_of_line(const TElement &E) { return geomfamily::angle_of_line(kGeometryFamily, E.Coords()); }

// Nearest point of a point, line (infinite) or arc (whole circle) element;
// other kinds leave Point1 alone. Always 1.
inline int get_closest_point(const TElement &E, TDPoint PickPoint, TDPoint &Point1)
{
    return geomfamily::closest_point(kGeometryFamily, E.Etype(), E.Coords(), PickPoint, Point1);
}

// Nearer end of a point, line or arc element (a tie goes to the end point);
// an arc of zero radius gives its centre; other kinds leave Point1 alone.
// Always 1.
inline int get_closest_endpoint(const TElement &E, TDPoint PickPoint, TDPoint &Point1)
{
    return geomfamily::closest_endpoint(kGeometryFamily, E.Etype(), E.Coords(), PickPoint, Point1);
}

// ---- Element module's set ------------------------------------------------

namespace cadops {

inline double fix_angle(double Angle) { return ::fix_angle(Angle); }
inline double get_angle_degrees(double x1, double y1, double x2, double y2)
{
    return geomfamily::angle_degrees(kDrawingFamily, x1, y1, x2, y2);
}
inline double distance(double x1, double y1, double x2, double y2) { return ::_distance(x1, y1, x2, y2); }
inline double distance_2_points(TDPoint p1, TDPoint p2) { return ::distance_2_points(p1, p2); }
inline TDPoint midpoint(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return ::_midPoint(x1, y1, z1, x2, y2, z2);
}
inline TDPoint midpoint_2_points(TDPoint p1, TDPoint p2) { return ::midPoint_2_points(p1, p2); }
// The point of the circle at Angle; a zero radius gives the centre. Status 0.
inline GeometryErrorCode point_arc_angle(TDArc Arc1, double Angle, TDPoint &Point1)
{
    return geomfamily::point_arc_angle(kDrawingFamily, Arc1, Angle, Point1);
}
inline GeometryErrorCode line_2_points(TDPoint p1, TDPoint p2, TDLine &Line1) { return ::line_2_points(p1, p2, Line1); }
inline GeometryErrorCode point_inter_2_lines(TDLine l1, TDLine l2, TDPoint &Point1)
{
    return ::point_inter_2_lines(l1, l2, Point1);
}
// Foot of the perpendicular from PickPoint; Point1 stays when it cannot be found.
inline void get_closest_point_line(TDLine Line1, TDPoint PickPoint, TDPoint &Point1)
{
    geomfamily::closest_point_line(kDrawingFamily, Line1, PickPoint, Point1);
}
inline double get_arc_angle(int mode, double StartAngle, double EndAngle)
{
    return geomfamily::arc_angle(mode, StartAngle, EndAngle);
}
// Both ends are always written (the centre twice for a zero radius).
inline void get_arc_end_points_arc(TDArc Arc1, double &x1, double &y1, double &x2, double &y2)
{
    geomfamily::arc_end_points(kDrawingFamily, Arc1, x1, y1, x2, y2);
}
inline void get_arc_end_points(const TElement &E, double &x1, double &y1, double &x2, double &y2)
{
    cadops::get_arc_end_points_arc(geomfamily::arc_from_coords(E.Coords()), x1, y1, x2, y2);
}
inline void mid_arc(const TElement &E, double &x, double &y, double &z)
{
    const TDPoint p = geomfamily::mid_arc(kDrawingFamily, E.Coords());
    x = p.x;
    y = p.y;
    z = p.z;
}
inline TDLine get_line_from_element(const TElement &E) { return geomfamily::line_from_coords(E.Coords()); }
inline TDArc get_arc_from_element(const TElement &E) { return geomfamily::arc_from_coords(E.Coords()); }
inline GeometryErrorCode get_closest_point_arc(TDArc Arc1, TDPoint PickPoint, TDPoint &Point1)
{
    return geomfamily::closest_point_arc(kDrawingFamily, Arc1, PickPoint, Point1);
}
inline int get_closest_point(const TElement &E, TDPoint PickPoint, TDPoint &Point1)
{
    return geomfamily::closest_point(kDrawingFamily, E.Etype(), E.Coords(), PickPoint, Point1);
}

} // namespace cadops
