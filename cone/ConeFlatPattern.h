// How a part's two end rings are laid flat: the choice of development and the
// developed points, in routines that read only their arguments and draw
// nothing (ConeDevelop draws what they return).
//
// Rings are given in the scene frame (x right, y down, z depth; the bottom
// centre at the origin), point i of both rings on one side line of the part.
// A developed pattern holds, for every ring point i, its developed top and
// bottom point; entry n (n ring points) is ring point 0 again, where the
// pattern closes. The straight line from top[i] to bottom[i] is the developed
// side line (generator) of ring point i; the first and last of them are the
// pattern's two straight edges.
//
// Which development fits is decided from the geometry in one place,
// plan_development:
//   - a cylinder with flat ends: the rectangle of its perimeter by its height;
//   - a circular cylinder with an inclined end: the end heights unrolled
//     along the circumference;
//   - circular ends, no shift: distances from the apex on the axis at angles
//     proportional to the ring angle (exact for a right circular cone);
//   - side lines that meet in one apex (a shifted cone, an elliptical cone
//     whose ends are similar and aligned): true 3D angles summed at the apex;
//   - side lines that do not (an elliptical end joined to a circular one or to
//     a dissimilar ellipse, an elliptical cylinder, sides within 2 degrees of
//     parallel): triangulation. Each quadrilateral between neighbouring ring
//     points is split along its shorter diagonal and the triangles are
//     unfolded one after the other with their true 3D edge lengths.
// A cylinder with a shifted top has no development.
#pragma once

#include "ConeTypes.h"

#include <cstddef>
#include <vector>

enum class TDevelopment {
    None,             // nothing to develop
    PlainCylinder,    // rectangle of the perimeter by the height
    InclinedCylinder, // circular cylinder, an end inclined
    Radial,           // circular ends on one axis
    ApexWalk,         // one common apex: true angles summed there
    Triangulated,     // no common apex
};

struct TDevelopmentPlan {
    TDevelopment kind = TDevelopment::None;
    // Scene frame, in 64-bit floats (a nearly straight side puts it far from
    // the part); meaningful for Radial and ApexWalk.
    TDPoint apex;
};

// Side lines this many degrees or less from parallel are not developed about
// their (distant) apex but by triangulation.
inline constexpr double NearParallelDegrees = 2.0;
// Side lines meet in one apex when each passes the apex closer than this
// share of the part's largest dimension.
inline constexpr double ApexTolerance = 1e-4;

// The apex of the side lines through the long-axis ends of the part's profile
// (scene frame): where the side line from the bottom rim at +x to the top rim
// at +x meets the axis from the bottom centre to the top centre. False when
// the sides are within NearParallelDegrees of parallel.
bool profile_apex(const TConeData &part, TDPoint &apex);

// True when every side line (bottom[i] to top[i]) passes within the tolerance
// of the apex.
bool side_lines_meet_at(const TPathArray &top, const TPathArray &bottom, const TDPoint &apex, double size);

// The development that fits the part with these rings (scene frame).
TDevelopmentPlan plan_development(const TConeData &part, const TPathArray &top, const TPathArray &bottom);

struct TFlatPattern {
    std::vector<TDPoint> top;    // n + 1 developed top points
    std::vector<TDPoint> bottom; // n + 1 developed bottom points
    // The angle at the apex from the first straight edge to the second
    // (radial and apex developments; 0 for the others).
    double flatAngle = 0.0;
    bool empty() const { return top.size() < 2 || top.size() != bottom.size(); }
};

// A ring developed by true angles about the apex: entry i is ring point i at
// its true distance from the apex and at the apex angle summed from point 0;
// entry n is point 0 again at the ring's full total.
struct TApexWalk {
    std::vector<TDPoint> points;
    std::vector<double> angles;
    double total() const { return angles.empty() ? 0.0 : angles.back(); }
};
TApexWalk walk_at_apex(const TPathArray &ring, const TDPoint &apex);

// Ring point i at its true distance from the apex, at the angle A * i / n
// (degrees); point 0 again at A.
TFlatPattern develop_radial(const TPathArray &top, const TPathArray &bottom, const TDPoint &apex, double A);
// Both rings walked at the apex; flatAngle is the top ring's total.
TFlatPattern develop_at_apex(const TPathArray &top, const TPathArray &bottom, const TDPoint &apex);
// The surface between the rings unfolded triangle by triangle: the first side
// line stands on the +y axis with its bottom point at the origin, and the
// pattern grows toward +x.
TFlatPattern develop_by_triangles(const TPathArray &top, const TPathArray &bottom);
// A cylinder's end heights unrolled along the circumference C: ring point i
// at x = i * C / n, y its height above the bottom centre; point 0 again at
// x = C.
TFlatPattern unroll_cylinder(const TPathArray &top, const TPathArray &bottom, double C);

// A developed side line: its top and bottom end.
struct TFlatSideLine {
    TDPoint top;
    TDPoint bottom;
};

// The developed side line at a share of the pattern's ring (0 ring point 0,
// 1 ring point 0 again at the closing edge; taken within 0 to 1, 0 when not
// a number). At a ring point it is that point's developed side line. Between
// ring points k and k + 1 both ends lie on the pattern's outline, on the
// developed curves' steps from k to k + 1: with throughApex (a pattern whose
// side lines all meet at its apex, the drawing's origin) both ends are where
// the ray from the apex at the angle interpolated at the share between the
// two side lines' angles crosses those steps, so the line stays on a side
// line of the cone; otherwise both ends are at the same share of their steps.
TFlatSideLine side_line_at(const TFlatPattern &pattern, double share, bool throughApex);
