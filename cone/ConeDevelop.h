// The general flat-pattern development: a part's two end rings unrolled into
// the plane, point by point, with true lengths measured in 3D, and the seam
// line, bend lines and extents box that decorate it.
//
// plot_shape develops the current part (Mycone with the rings of the last
// make_cone, ellipses and end planes included) in the way plan_development
// (ConeFlatPattern.h) chooses:
//   - plain cylinder: the rectangle of the circumference (or of one segment)
//     by the height, with its overlap lines;
//   - circular cylinder with inclined ends: the two ends' heights unrolled
//     along the circumference;
//   - radial development (circular ends, no top shift): ring points at their
//     true distance from the apex, at angles proportional to their angle
//     around the ring;
//   - apex development (a shifted top, or elliptical ends that are similar
//     and aligned): true apex angles accumulated point by point;
//   - triangulated development (side lines that do not meet in one apex):
//     the surface unfolded triangle by triangle.
// A cylinder with a shifted top has no development: nothing is drawn and the
// status line says so.
//
// Every development is closed: its outline returns to ring point 0 at the
// full developed angle (or at x = C for a cylinder), so its two straight
// edges are the same side line of the part.
//
// Drawing: lines in the plane z = 0, in model units (inches / ScaleFactor),
// with the apex at the origin, the first straight edge along +x and the
// pattern opening counter-clockwise. The overlap is held in plain inches and
// is divided by ScaleFactor where it meets the pattern. Layers: 1 outline and
// overlap edges, 5 seam line, 6 bend lines, 8 extents box.
#pragma once

#include "ConeFlatPattern.h"
#include "ConeTypes.h"

#include <cstdint>

class TCadDraw;

namespace DevelopColors {
constexpr std::uint32_t Outline = 0xFFFFFFFFu;  // white
constexpr std::uint32_t Overlap = 0xFFFF0000u;  // red
constexpr std::uint32_t Seam = 0xFFFFFF00u;     // yellow
constexpr std::uint32_t Bend = 0xFFD3D3D3u;     // light grey
constexpr std::uint32_t Box = 0xFF808080u;      // grey
} // namespace DevelopColors

namespace DevelopLayers {
constexpr int Outline = 1;
constexpr int Seam = 5;
constexpr int Bend = 6;
constexpr int Box = 8;
} // namespace DevelopLayers

// Develops the current part into cad1 (the flat-pattern drawing), replacing
// everything it holds, and fits it. Hides the right-cone result panels. For a
// cone with a shifted top or an inclined end it also empties cad2 (the sheet
// drawing) when one is given. Needs the rings of the last make_cone; draws
// nothing when the top ring has fewer than 4 points.
void plot_shape(TCadDraw &cad1, TCadDraw *cad2 = nullptr);

// The developed points of the current part as plot_shape lays them out (the
// plain cylinder's over its whole circumference, the radial development's
// over one segment when a right cone is printed in segments), and the plan
// that chose them. Empty when nothing is developed or the top ring has fewer
// than 4 points. Draws nothing.
TFlatPattern developed_pattern(TDevelopmentPlan *plan = nullptr);

// Flat angle in degrees of the right cone with these end diameters and the
// record's height: 360 * sin of the half apex angle, at any size. 0 for a top
// diameter of 0 or a shifted top. The record is not changed.
double get_flat_angle(double topDiameter, double bottomDiameter);

// The apex or triangulated development of the current part into cad1
// (replacing what it holds) with the seam and bend lines as the settings ask,
// and the extents box. Sets FlatAngle to the top end's total developed angle
// (180 for a triangulated strip, which lies along +x).
void draw_flat_pattern_offset(TCadDraw &cad1);

// Total developed angle of a top-end ring (local to the top anchor): the sum
// of the apex angles between successive points, the step from the last point
// back to point 0 included. 0 when the part has no apex.
float get_offset_total_flat_angle(const TPathArray &ring);
// The developed angle that an angle around the ring corresponds to:
// total * angle / 360.
float get_flat_angle_equivilent(const TPathArray &ring, float angle);

// One straight line across the developed pattern at the given angle around
// the ring (degrees from +x toward +z): a bend line (light grey, layer 6) when
// bend is set, else the seam line (yellow, layer 5). It is the pattern's own
// developed side line at that ring angle, from the developed top point to the
// developed bottom point of the one side line of the part there: at a ring
// point that point's side line, between two ring points the line through the
// same place of both developed curves (side_line_at, ConeFlatPattern.h), so
// its ends lie on the outline. Radial, apex and triangulated developments
// only; angles beyond the pattern's ring give its closing edge.
void draw_flat_seam(TCadDraw &cad1, bool bend, float angle);

// The bend lines BendSpinBox asks for (at least 4 bends, no positive end
// angle): b bends divide the ring angle of the pattern into b equal parts and
// the b - 1 inner lines are drawn. Only a segmented right cone's development
// (one segment of the part) divides the ring by the segment count.
void draw_bend_lines(TCadDraw &cad1);

// The grey box (layer 8) around cad1's current extents (run SetExtents just
// before), placed first in the element list so that the drawing paints over
// it, and its size in the user's unit at full size written into
// BoundingBoxLabel ("31.42 X 20.00").
void make_flat_extents_box(TCadDraw &cad1);

// The status text of a cylinder with a shifted top, which has no development.
inline constexpr const char *NoShiftedCylinderPattern = "No flat pattern for a cylinder with a shifted top";
