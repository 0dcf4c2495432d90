// The 3D view's behaviour without a window: camera placement, the grid
// planes' size, the mouse handlers of the viewport and what the two end
// anchors' render events draw (as line lists in the anchors' local frames).
// The OpenGL view (app/Viewport3D) calls these and draws their results.
#pragma once

#include "Scene3D.h"

#include <cstdint>

// Line colours of the view (alpha-RGB).
inline constexpr std::uint32_t TopRingColor = 0xFFFFA500u;     // orange
inline constexpr std::uint32_t BottomRingColor = 0xFF0000FFu;  // blue
inline constexpr std::uint32_t SeamColor = 0xFFFFFF00u;        // yellow
inline constexpr std::uint32_t XAxisColor = 0xFF0000FFu;       // blue
inline constexpr std::uint32_t YAxisColor = 0xFF008000u;       // green
inline constexpr std::uint32_t ZAxisColor = 0xFFFF0000u;       // red

// The scene size the camera is placed for while the part has no dimensions
// (start-up, Clear Data).
inline constexpr float DefaultViewSize = 5.0f;

// Places the camera rig for a view: 1 top, 2 front, 3 the standard oblique
// view (any other mode leaves the rig); then the wheel limits (calc_max_zoom).
// A part whose three main dimensions are all 0 is viewed as if its largest
// were DefaultViewSize; when the bottom diameter and the height are both 0 the
// wheel limits follow the camera's distance the same way.
void fit_3d_cone(int mode);

// Sizes the two grid planes to the end diameters (line spacing a tenth of the
// larger one) and shows them.
void set_size_of_plane_grids();

// The last mouse position over the viewport.
struct TViewDown {
    float x = 0.0f;
    float y = 0.0f;
};

// Mouse down on the viewport, whatever the button: remembers the position.
void Viewport3D1MouseDown(TViewDown &down, float X, float Y);
// Mouse move: with the left button held, turns the camera rig by 0.3 degrees
// per pixel (down lowers CameraX's x rotation, right raises CameraY's y
// rotation) and remembers the position; without it, nothing.
void Viewport3D1MouseMove(TViewDown &down, bool leftButton, float X, float Y);
// Wheel: moves Camera1 along z by -WheelDelta / 100 toward the limit it moves
// to, then holds it within [CameraZMin, CameraZMax].
void Viewport3D1MouseWheel(int WheelDelta);

// The render events of the two end anchors, in their local frames.
void TopEllipseDummyRender(TContext3D &Context);
void BottomEllipseDummyRender(TContext3D &Context);

// The ring's closed outline: orange for TopRing itself, blue for any other
// ring; nothing for fewer than 2 points.
void draw_ellipse_array(TContext3D &Context, const TPathArray &ellipse_array);
// The three axes through the bottom centre, each as long as Camera1 stands
// away (|position z|) on both sides.
void draw_axis(TContext3D &Context);
// The seam: from the top ring point nearest SeamAngle to the bottom ring's,
// in the top anchor's frame; only when both rings have points.
void draw_3D_seam(TContext3D &Context);

// The first ring point whose whole-degree angle (i * 360 / N truncated, N the
// ring's length) equals target or lies less than 0.6 of a ring step below it:
// point and angle are written. When none qualifies, point is ring point 0 and
// angle is left. An empty ring leaves both.
void nearest_angle_point(const TPathArray &ring, float &angle, TPoint3D &point, float target);
