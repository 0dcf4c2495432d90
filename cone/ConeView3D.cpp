/*
 * Drives the 3D view from Mycone and the shared scene. It poses the camera rig and wheel limits,
 * and turns and moves the camera on mouse input. It also supplies the two end anchors' drawings:
 * TopRing and the seam in the top anchor's frame, and the axes and BottomRing in the bottom one.
 */
#include "ConeView3D.h"

#include "ConeOps.h"
#include "ConeRings.h"

#include <algorithm>
#include <cmath>

void fit_3d_cone(int mode)
{
    TScene3D &scene = scene3D();
    // A NaN or non-positive maximum (all three dimensions 0 at start-up) falls back to
    // DefaultViewSize.
    float m = std::max({Mycone.TopDiameter, Mycone.BottomDiameter, Mycone.ConeHeight});
    if (!(m > 0.0f) || !std::isfinite(m))
        m = DefaultViewSize;
    // The camera stands 4.5 times the largest dimension back: 10 gives z = -45.
    const float z = -m * 2.0f * 2.25f;
    switch (mode) {
    case 1:
        scene.CameraY.RotationAngle.Y = 0.0f;
        scene.CameraX.RotationAngle.X = -90.0f;
        scene.Camera1.Position.Y = 0.0f;
        scene.Camera1.Position.Z = z;
        break;
    case 2:
        scene.CameraY.RotationAngle.Y = 0.0f;
        scene.CameraX.RotationAngle.X = 0.0f;
        scene.Camera1.Position.Y = -Mycone.ConeHeight / 2.0f;
        scene.Camera1.Position.Z = z;
        break;
    case 3:
        scene.CameraY.RotationAngle.Y = 0.0f;
        scene.CameraX.RotationAngle.X = -15.0f;
        scene.Camera1.Position.Y = -Mycone.ConeHeight / 2.0f;
        scene.Camera1.Position.Z = z;
        break;
    default:
        break;
    }
    calc_max_zoom();
    // With neither a bottom diameter nor a height, the limits follow m instead, replacing what
    // calc_max_zoom set: m = 5 gives CameraZMin -40 and CameraZMax -10.
    const float m2 = std::max(Mycone.BottomDiameter, Mycone.ConeHeight);
    if (!(m2 > 0.0f) || !std::isfinite(m2)) {
        CameraZMin = -m * 8.0f;
        CameraZMax = -m * 2.0f;
    }
    scene.changed();
}

void set_size_of_plane_grids()
{
    TScene3D &scene = scene3D();
    // Diameters 20 and 10 give grid lines every 2 units on both planes.
    const float f = std::max(Mycone.TopDiameter, Mycone.BottomDiameter) / 10.0f;
    scene.TopPlane.Frequency = f;
    scene.BottomPlane.Frequency = f;
    scene.TopPlane.Width = Mycone.TopDiameter;
    scene.TopPlane.Height = Mycone.TopDiameter;
    scene.BottomPlane.Width = Mycone.BottomDiameter;
    scene.BottomPlane.Height = Mycone.BottomDiameter;
    scene.TopPlane.Visible = true;
    scene.BottomPlane.Visible = true;
    scene.changed();
}

void Viewport3D1MouseDown(TViewDown &down, float X, float Y)
{
    down.x = X;
    down.y = Y;
}

void Viewport3D1MouseMove(TViewDown &down, bool leftButton, float X, float Y)
{
    if (!leftButton)
        return;
    TScene3D &scene = scene3D();
    scene.CameraX.RotationAngle.X = scene.CameraX.RotationAngle.X - (Y - down.y) * 0.3f;
    scene.CameraY.RotationAngle.Y = scene.CameraY.RotationAngle.Y + (X - down.x) * 0.3f;
    down.x = X;
    down.y = Y;
    scene.changed();
}

void Viewport3D1MouseWheel(int WheelDelta)
{
    TScene3D &scene = scene3D();
    float z = scene.Camera1.Position.Z;
    // WheelDelta -120 gives step -1.2, which moves z 1.2 nearer, but only while z is below
    // CameraZMax; +120 moves it 1.2 farther, only while it is above CameraZMin.
    const float step = static_cast<float>(WheelDelta) / 100.0f;
    if (z < CameraZMax && WheelDelta < 0)
        z = z - step;
    if (z > CameraZMin && WheelDelta > 0)
        z = z - step;
    // The clamps catch overshoot: z -10.5 with CameraZMax -10 and delta -120 becomes -9.3, then
    // -10.
    if (z > CameraZMax)
        z = CameraZMax;
    if (z < CameraZMin)
        z = CameraZMin;
    scene.Camera1.Position.Z = z;
    scene.changed();
}

void TopEllipseDummyRender(TContext3D &Context)
{
    draw_ellipse_array(Context, TopRing);
    draw_3D_seam(Context);
}

void BottomEllipseDummyRender(TContext3D &Context)
{
    draw_axis(Context);
    draw_ellipse_array(Context, BottomRing);
}

void draw_ellipse_array(TContext3D &Context, const TPathArray &ellipse_array)
{
    const std::size_t n = ellipse_array.size();
    if (n < 2)
        return;
    // The colour follows the ring's address, not its contents, so a copy of TopRing is drawn blue.
    const std::uint32_t color = (&ellipse_array == &TopRing) ? TopRingColor : BottomRingColor;
    for (std::size_t i = 0; i + 1 < n; ++i)
        Context.DrawLine(ellipse_array[i], ellipse_array[i + 1], 1.0f, color);
    Context.DrawLine(ellipse_array[n - 1], ellipse_array[0], 1.0f, color);
}

void draw_axis(TContext3D &Context)
{
    const float L = std::fabs(scene3D().Camera1.Position.Z);
    Context.DrawLine(point3D(-L, 0, 0), point3D(L, 0, 0), 1.0f, XAxisColor);
    Context.DrawLine(point3D(0, -L, 0), point3D(0, L, 0), 1.0f, YAxisColor);
    Context.DrawLine(point3D(0, 0, -L), point3D(0, 0, L), 1.0f, ZAxisColor);
}

void draw_3D_seam(TContext3D &Context)
{
    if (TopRing.empty() || BottomRing.size() < 2)
        return;
    float angle = 0.0f;
    TPoint3D pt, pb;
    nearest_angle_point(TopRing, angle, pt, Mycone.SeamAngle);
    nearest_angle_point(BottomRing, angle, pb, Mycone.SeamAngle);
    TScene3D &scene = scene3D();
    // The render event draws in the top anchor's frame, so the bottom point goes through scene
    // coordinates into it.
    pb = scene.TopEllipseDummy.absoluteToLocal3D(scene.BottomEllipseDummy.localToAbsolute3D(pb));
    Context.DrawLine(pt, pb, 1.0f, SeamColor);
}

void nearest_angle_point(const TPathArray &ring, float &angle, TPoint3D &point, float target)
{
    if (ring.empty())
        return;
    point = ring[0];
    const float n = static_cast<float>(ring.size());
    // With 40 points each step is 9 degrees and tol is 5.4. Target 95 picks point 10 (90), target
    // 100 picks point 11 (99), and target 358 finds none and keeps point 0.
    const float tol = (360.0f / n) * 0.6f;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const float a = std::trunc((static_cast<float>(i) / n) * 360.0f);
        // Angles above target give a negative difference and always pass, so a target below tol
        // (or a negative one) stops at point 0.
        if (a == target || target - a < tol) {
            point = ring[i];
            angle = a;
            return;
        }
    }
}
