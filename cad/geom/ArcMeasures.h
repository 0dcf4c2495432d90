// Arc measures in the geometry module's set (57.29577951 degrees per
// radian). The element forms are in CadDrawGeom.h. No Qt here.
#pragma once

#include "GeomFamily.h"

// Sweep from StartAngle to EndAngle in degrees: mode 3 counter-clockwise,
// mode 2 clockwise; equal angles give 360, any other mode 0. Not normalised.
inline double get_arc_angle(int mode, double StartAngle, double EndAngle)
{
    return geomfamily::arc_angle(mode, StartAngle, EndAngle);
}

// Length of that sweep on a circle of the given radius (0 for a sweep of 0).
inline double get_arc_length(int mode, double Radius, double StartAngle, double EndAngle)
{
    return geomfamily::arc_length(mode, Radius, StartAngle, EndAngle);
}

// The x and y of both ends of the arc; 1, or 0 with nothing written for a
// radius of exactly 0.
inline int get_arc_end_points_arc(TDArc Arc1, double &x1, double &y1, double &x2, double &y2)
{
    return geomfamily::arc_end_points(kGeometryFamily, Arc1, x1, y1, x2, y2);
}
