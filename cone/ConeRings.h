// The two end rings of the current part, its apex and its 3D mesh.
//
// A ring (TPathArray) holds N points; point i lies at i * 360 / N degrees in
// its end anchor's local xz plane, from +x toward +z, and the ring closes
// implicitly. TopRing is in TopEllipseDummy's local frame (the top anchor
// stands at (TopShift, -ConeHeight, 0)), BottomRing in BottomEllipseDummy's
// (the scene origin). TopCircle and BottomCircle are the plain circles of the
// two diameters. make_cone rebuilds all four from Mycone and the preview pose
// (Preview3D.h): circle, then ellipse for an end with a short axis, then the
// projection onto an inclined or shifted end's plane along the side lines.
//
// Lengths and angles are 32-bit floats as the rings store them; angles are
// degrees.
#pragma once

#include "Scene3D.h"

#include <cstdint>

// Rebuilds TopCircle, BottomCircle, TopRing and BottomRing from Mycone with
// RingResolution points; with print false it also rebuilds Mesh1. False, with
// all four rings and the mesh empty, when a ring point is not finite (an end
// plane that meets a side line nowhere near the part).
bool make_cone(bool print);

// True when the end planes cut the part in order: along every side line of
// the rings make_cone would build (the line through point i of the two ends'
// unprojected rings), and of a finer set of side lines between them, the
// bottom plane is met before the top plane and both before the apex (where
// the sections of the part shrink to nothing), on whichever side of the part
// it lies. False when the planes cross within the part, an end plane runs
// parallel to a side line (or within 0.01 degrees of it), or a diameter is
// not positive. Reads Mycone and the preview pose; builds nothing.
bool end_planes_cut_in_order();

// Replaces the ring with RingResolution points of the circle of that radius
// about (xOffset, 0, 0); no points when RingResolution is 0 or less.
void make_circle(TPathArray &ring, float xOffset, float radius);
// The same with count points: point i at (i / count) * 360 degrees; no points
// when count is 0 or less.
void make_circle(TPathArray &ring, std::int32_t count, float xOffset, float radius);

// Turns every point of the ring into the point of the end's ellipse at the
// point's direction angle: a = diameter / 2 along x, b = short axis / 2 along
// z. The plane tells the end: scene3D().TopPlane the top, any other the bottom.
void modify_ellipse_width(TPathArray &ring, const TGridPlane3D &plane);

// Projects the ring onto the end plane (scene3D().TopPlane: the top, any other
// plane: the bottom) along the part's side lines. Only the ring's length is
// used: point i becomes the point where the side line through point i of the
// two ends' unprojected rings of that length meets the plane (TopRing and
// BottomRing themselves when they have that length). The result is in the
// end anchor's local frame; a side line that does not meet the plane leaves
// the end's own ring point.
void make_plane_ellipse(TPathArray &ring, const TGridPlane3D &plane);

// The ring takes the points of the end's plain circle (TopCircle or
// BottomCircle).
void make_plane_ellipse_without(TPathArray &ring, const TGridPlane3D &plane);

// Intersection of the ray origin + t * direction with the plane through
// planePoint with that normal: writes hit and returns t; when the direction
// is parallel to the plane, returns -1 and leaves hit as it was.
float rayPlaneCollision(const TPoint3D &origin, const TPoint3D &direction, const TPoint3D &planePoint,
                        const TPoint3D &planeNormal, TPoint3D &hit);

// The marker stored in the z of get_apex_point when the part has no apex.
inline constexpr float NoApexZ = 999.0f;

// The apex of the side (scene frame), computed in 64-bit floats from Mycone's
// diameters, height and top shift: where the side line from the bottom rim at
// +x to the top rim at +x meets the axis line from the bottom centre to the
// top centre. When the two diameters are equal (parallel sides) apex is the
// marker (0, 0, 999). Inclined or elliptical ends do not move it.
void get_apex_point(TPoint3D &apex);

// Intersection of the infinite line through (x1, y1), (x2, y2) with the one
// through (x3, y3), (x4, y4): 0 and x, y written; 1 for parallel lines, x and
// y left as they were.
int LinesIntersect(float &x, float &y, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                   float y4);

// Direction angle in [0, 360) from (x1, y1) toward (x2, y2); 0 for equal
// points.
float get_angle_degrees(float x1, float y1, float x2, float y2);
// The angle normalised into [0, 360) (0 for an angle that is not finite).
float fix_angle(float angle);
// The point at radius from the origin in the direction angle.
void point_arc_angle(float &x, float &y, float radius, float angle);
// y0 + (y1 - y0) * (x - x0) / (x1 - x0).
float get_multiplier(float x, float x0, float x1, float y0, float y1);
// 3D distance, the squares summed in 64-bit floats.
float distance3d(float x1, float y1, float z1, float x2, float y2, float z2);
float distance3d(const TPoint3D &point1, const TPoint3D &point2);

// A ring point from an end anchor's local frame into the scene frame: which 1
// through TopEllipseDummy, 2 through BottomEllipseDummy (any other value
// returns the point unchanged).
TPoint3D get_absolute_ellipse_point(int which, const TPoint3D &point);

// Rebuilds Mesh1 from TopRing and BottomRing: one quad (four vertices, two
// triangles) between point i and i + 1 of both rings, the last quad closing
// the ring, with smooth normals welded within 0.001.
void make_mesh();
