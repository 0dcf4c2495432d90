// Camera placement, wheel and drag, grid sizes and the lines the end anchors
// draw, without a window.
#include "ConeGlobals.h"
#include "ConeRings.h"
#include "ConeView3D.h"
#include "Preview3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every test starts from the part of bottom diameter 10, top diameter 4 and height 6, with rings
// of 40 points. The scene, the camera limits and the rings are globals shared by all tests, so
// TearDown resets them and fits view 3 again, and no test sees what another one left behind.
class ConeView3D : public ::testing::Test {
protected:
    void SetUp() override { setPart(10, 4, 6); }
    void TearDown() override
    {
        resetConeGlobals();
        fit_3d_cone(3);
    }
    // Rebuilds the part from scratch. The preview is cleared and the top anchor is put at minus
    // the height, so the top end lies on the negative Y axis. make_cone then builds TopRing and
    // BottomRing at the 40-point resolution that the line counts below rely on.
    static void setPart(float bottom, float top, float height)
    {
        Mycone = TConeData();
        Mycone.BottomDiameter = bottom;
        Mycone.TopDiameter = top;
        Mycone.ConeHeight = height;
        preview3D() = TPreview3D();
        preview3D().TopAnchorY = -height;
        RingResolution = 40;
        make_cone(false);
    }
    TScene3D &scene() { return scene3D(); }
};

} // namespace

TEST_F(ConeView3D, FitPlacesTheRigForEachView)
{
    struct Case {
        int mode;
        float rotX, camY, camZ;
    };
    // The camera stands 4.5 times the part's largest size away, and the limits are 8 and 2 times
    // that size: for diameter 10 that gives -45, -80 and -20. The camera height is minus half the
    // cone height, -3, except in view 1, where it is 0. Each of these views turns the Y rotation,
    // set to 33 first, back to 0.
    const Case cases[] = {{1, -90, 0, -45}, {2, 0, -3, -45}, {3, -15, -3, -45}};
    for (const Case &c : cases) {
        scene().CameraY.RotationAngle.Y = 33;
        fit_3d_cone(c.mode);
        EXPECT_FLOAT_EQ(scene().CameraX.RotationAngle.X, c.rotX) << c.mode;
        EXPECT_FLOAT_EQ(scene().CameraY.RotationAngle.Y, 0) << c.mode;
        EXPECT_FLOAT_EQ(scene().Camera1.Position.Y, c.camY) << c.mode;
        EXPECT_FLOAT_EQ(scene().Camera1.Position.Z, c.camZ) << c.mode;
        EXPECT_FLOAT_EQ(CameraZMin, -80);
        EXPECT_FLOAT_EQ(CameraZMax, -20);
    }
    // Another mode leaves the rig and still recomputes the limits.
    scene().CameraY.RotationAngle.Y = 12;
    Mycone.ConeHeight = 20;
    // At height 20 the height becomes the largest size, so the limits are -160 and -40, while the
    // camera stays at -45 because mode 7 moves nothing.
    fit_3d_cone(7);
    EXPECT_FLOAT_EQ(scene().CameraY.RotationAngle.Y, 12);
    EXPECT_FLOAT_EQ(scene().Camera1.Position.Z, -45);
    EXPECT_FLOAT_EQ(CameraZMin, -160);
    EXPECT_FLOAT_EQ(CameraZMax, -40);
}

TEST_F(ConeView3D, EmptyPartGetsADefaultDistanceAndWorkingLimits)
{
    Mycone = TConeData();
    fit_3d_cone(3);
    EXPECT_FLOAT_EQ(scene().Camera1.Position.Z, -DefaultViewSize * 4.5f);
    EXPECT_FLOAT_EQ(scene().Camera1.Position.Y, 0);
    EXPECT_FLOAT_EQ(CameraZMin, -DefaultViewSize * 8);
    EXPECT_FLOAT_EQ(CameraZMax, -DefaultViewSize * 2);
    // One wheel notch of -120 moves the camera 1.2 closer, the same step as for the part of
    // diameter 10.
    Viewport3D1MouseWheel(-120);
    EXPECT_FLOAT_EQ(scene().Camera1.Position.Z, -DefaultViewSize * 4.5f + 1.2f);
    // Only a top diameter: the camera stands off by it and the limits follow.
    Mycone.TopDiameter = 4;
    fit_3d_cone(3);
    // 4.5 times 4 is 18, and 8 and 2 times 4 give the limits -32 and -8.
    EXPECT_FLOAT_EQ(scene().Camera1.Position.Z, -18);
    EXPECT_FLOAT_EQ(CameraZMin, -32);
    EXPECT_FLOAT_EQ(CameraZMax, -8);
}

TEST_F(ConeView3D, WheelStepsAndClamps)
{
    fit_3d_cone(3);
    struct Case {
        float z;
        int delta;
        float expected;
    };
    // A notch of 120 moves the camera 1.2, toward the part for a negative delta, and the result is
    // clamped to -80..-20. So -20.5 plus 1.2 stops at -20 and -79 minus 2.4 stops at -80. A start
    // of -90, outside the range, is pulled back to -80 even though the move is inward. The camera
    // height is never touched.
    const Case cases[] = {{-45, -120, -43.8f}, {-45, 120, -46.2f}, {-20.5f, -120, -20}, {-80, 120, -80},
                          {-20, -120, -20},    {-79, 240, -80},    {-90, -120, -80},    {-45, 0, -45}};
    for (const Case &c : cases) {
        scene().Camera1.Position.Z = c.z;
        scene().Camera1.Position.Y = -3;
        Viewport3D1MouseWheel(c.delta);
        EXPECT_NEAR(scene().Camera1.Position.Z, c.expected, 1e-5) << c.z << " " << c.delta;
        EXPECT_FLOAT_EQ(scene().Camera1.Position.Y, -3);
    }
}

TEST_F(ConeView3D, LeftDragTurnsTheRig)
{
    fit_3d_cone(3);
    TViewDown down;
    Viewport3D1MouseDown(down, 100, 100);
    // A move without the button held turns nothing and keeps the remembered press point.
    Viewport3D1MouseMove(down, false, 110, 120);
    EXPECT_FLOAT_EQ(scene().CameraX.RotationAngle.X, -15);
    EXPECT_FLOAT_EQ(scene().CameraY.RotationAngle.Y, 0);
    EXPECT_FLOAT_EQ(down.x, 100);
    EXPECT_FLOAT_EQ(down.y, 100);
    // With the button held, each pixel turns 0.3 degrees. 20 pixels down take the X rotation from
    // -15 to -21, 10 pixels right give a Y rotation of 3, and the press point moves to where the
    // mouse now is.
    Viewport3D1MouseMove(down, true, 110, 120);
    EXPECT_NEAR(scene().CameraX.RotationAngle.X, -21, 1e-5);
    EXPECT_NEAR(scene().CameraY.RotationAngle.Y, 3, 1e-5);
    EXPECT_FLOAT_EQ(down.x, 110);
    EXPECT_FLOAT_EQ(down.y, 120);
    // The next move turns from the remembered position.
    Viewport3D1MouseMove(down, true, 100, 120);
    EXPECT_NEAR(scene().CameraY.RotationAngle.Y, 0, 1e-5);
}

TEST_F(ConeView3D, NearestAnglePointUsesTheRingsOwnLength)
{
    struct Case {
        int points;
        float target;
        std::size_t index;
        float angle;
    };
    const Case cases[] = {{40, 14, 1, 9}, {40, 20, 2, 18}, {40, 0, 0, 0}, {40, 355, 39, 351},
                          {360, 14, 14, 14}, {360, 14.7f, 15, 15}, {100, 7.3f, 2, 7}};
    for (const Case &c : cases) {
        // Rings of 40, 360 and 100 points are 9, 1 and 3.6 degrees apart. RingResolution is set
        // back to 40 before the search, so the spacing the search uses can only come from the
        // ring's own size; a 40-point ring asked for 355 gives its last point, at 351.
        RingResolution = c.points;
        TPathArray ring;
        make_circle(ring, 0, 1);
        RingResolution = 40;
        float angle = -1;
        TPoint3D p = point3D(9, 9, 9);
        nearest_angle_point(ring, angle, p, c.target);
        EXPECT_FLOAT_EQ(angle, c.angle) << c.points << " " << c.target;
        EXPECT_EQ(p.X, ring[c.index].X) << c.points << " " << c.target;
        EXPECT_EQ(p.Z, ring[c.index].Z) << c.points << " " << c.target;
    }
    // An empty ring leaves both the angle and the point exactly as they were passed in.
    TPathArray empty;
    float angle = -1;
    TPoint3D p = point3D(9, 9, 9);
    nearest_angle_point(empty, angle, p, 10);
    EXPECT_EQ(angle, -1);
    EXPECT_EQ(p.X, 9);
}

TEST_F(ConeView3D, AxesReachAsFarAsTheCameraStands)
{
    fit_3d_cone(3);
    TContext3D ctx;
    BottomEllipseDummyRender(ctx);
    // The three axis lines come first, then the 40 outline lines of the bottom ring.
    ASSERT_EQ(ctx.Lines.size(), 3u + 40u);
    const TLine3D &x = ctx.Lines[0], &y = ctx.Lines[1], &z = ctx.Lines[2];
    // Each axis runs from minus to plus the camera's distance: 45 after the fit, and 43.8 after
    // one wheel notch.
    EXPECT_FLOAT_EQ(x.Start.X, -45);
    EXPECT_FLOAT_EQ(x.End.X, 45);
    EXPECT_EQ(x.Color, 0xFF0000FFu);
    EXPECT_FLOAT_EQ(y.Start.Y, -45);
    EXPECT_FLOAT_EQ(y.End.Y, 45);
    EXPECT_EQ(y.Color, 0xFF008000u);
    EXPECT_FLOAT_EQ(z.Start.Z, -45);
    EXPECT_FLOAT_EQ(z.End.Z, 45);
    EXPECT_EQ(z.Color, 0xFFFF0000u);
    Viewport3D1MouseWheel(-120);
    TContext3D after;
    draw_axis(after);
    EXPECT_FLOAT_EQ(after.Lines[0].End.X, 43.8f);
    EXPECT_FLOAT_EQ(after.Lines[2].Start.Z, -43.8f);
}

TEST_F(ConeView3D, RingOutlinesAndSeam)
{
    Mycone.SeamAngle = 0;
    TContext3D top;
    TopEllipseDummyRender(top);
    ASSERT_EQ(top.Lines.size(), 41u);
    for (std::size_t i = 0; i < 40; ++i)
        EXPECT_EQ(top.Lines[i].Color, 0xFFFFA500u);
    // The closing line runs from the last point back to the first.
    EXPECT_EQ(top.Lines[39].Start.X, TopRing[39].X);
    EXPECT_EQ(top.Lines[39].End.X, TopRing[0].X);
    // The seam: top ring point 0 to bottom ring point 0, in the top frame.
    const TLine3D &seam = top.Lines[40];
    EXPECT_EQ(seam.Color, 0xFFFFFF00u);
    // The top radius is 2 and the bottom radius 5. In the top frame the bottom end lies 6 further
    // along +Y, and seam angle 0 keeps Z at 0.
    EXPECT_FLOAT_EQ(seam.Start.X, 2);
    EXPECT_FLOAT_EQ(seam.End.X, 5);
    EXPECT_FLOAT_EQ(seam.End.Y, 6);
    EXPECT_FLOAT_EQ(seam.End.Z, 0);

    TContext3D bottom;
    // The bottom ring draws only its 40 outline lines and no seam.
    draw_ellipse_array(bottom, BottomRing);
    ASSERT_EQ(bottom.Lines.size(), 40u);
    EXPECT_EQ(bottom.Lines[0].Color, 0xFF0000FFu);
    // A copy of the top ring is not the top ring: blue.
    const TPathArray copy = TopRing;
    TContext3D other;
    // The colour depends on which ring object is passed, so points equal to the top ring's are not
    // enough.
    draw_ellipse_array(other, copy);
    EXPECT_EQ(other.Lines[0].Color, 0xFF0000FFu);

    // Empty rings: no outlines and no seam; the axes stay.
    TopRing.clear();
    BottomRing.clear();
    TContext3D none, axes;
    TopEllipseDummyRender(none);
    BottomEllipseDummyRender(axes);
    EXPECT_TRUE(none.Lines.empty());
    EXPECT_EQ(axes.Lines.size(), 3u);
    // A top ring without a bottom ring draws no seam.
    setPart(10, 4, 6);
    BottomRing.clear();
    TContext3D noSeam;
    draw_3D_seam(noSeam);
    EXPECT_TRUE(noSeam.Lines.empty());
}

TEST_F(ConeView3D, GridPlanesTakeTheEndDiameters)
{
    scene().TopPlane.Visible = false;
    scene().BottomPlane.Visible = false;
    // Each plane takes its end's diameter as width and height, with a line every unit, and is made
    // visible although both planes were hidden first.
    set_size_of_plane_grids();
    EXPECT_FLOAT_EQ(scene().TopPlane.Frequency, 1);
    EXPECT_FLOAT_EQ(scene().BottomPlane.Frequency, 1);
    EXPECT_FLOAT_EQ(scene().TopPlane.Width, 4);
    EXPECT_FLOAT_EQ(scene().TopPlane.Height, 4);
    EXPECT_FLOAT_EQ(scene().BottomPlane.Width, 10);
    EXPECT_TRUE(scene().TopPlane.Visible);
    EXPECT_TRUE(scene().BottomPlane.Visible);
    // Eleven lines each way across the bottom, lying in its xz plane.
    const std::vector<TPoint3D> lines = scene().BottomPlane.gridLines();
    // Each grid line is stored as its two end points, so the 11 lines per direction give 22 points
    // per direction.
    EXPECT_EQ(lines.size(), 2u * 22u);
    const TPoint3D corner = scene().BottomPlane.localToAbsolute3D(lines[0]);
    // The first point is a corner half the width from the plane's centre, lying in the plane (Y
    // 0). Only the size of its Z is checked, not its sign.
    EXPECT_FLOAT_EQ(corner.X, -5);
    EXPECT_FLOAT_EQ(corner.Y, 0);
    EXPECT_FLOAT_EQ(std::fabs(corner.Z), 5);
}

TEST_F(ConeView3D, ProjectionCentresTheViewAndKeepsTheTopUp)
{
    fit_3d_cone(2);
    // View 2 puts the camera at height -3, looking along Z, so the middle of the part, (0,-3,0),
    // lands at the centre of a 400 by 300 image.
    const TViewProjection vp = camera_view_projection(scene(), 400, 300);
    float px = 0, py = 0;
    ASSERT_TRUE(vp.project(point3D(0, -3, 0), px, py));
    EXPECT_NEAR(px, 200, 1e-3);
    EXPECT_NEAR(py, 150, 1e-3);
    float tx = 0, ty = 0, rx = 0, ry = 0;
    ASSERT_TRUE(vp.project(point3D(0, -6, 0), tx, ty));
    ASSERT_TRUE(vp.project(point3D(5, 0, 0), rx, ry));
    // A smaller scene Y is drawn higher on the screen.
    EXPECT_LT(ty, py);  // the top end appears higher
    EXPECT_GT(rx, px);  // +x appears to the right
    // 20 degrees of view: the half height at distance 45 is 45 tan 10.
    float ex = 0, ey = 0;
    ASSERT_TRUE(vp.project(point3D(0, -3 - 45 * std::tan(10 * 3.14159265358979 / 180), 0), ex, ey));
    EXPECT_NEAR(ey, 0, 1e-2);
    // project returns false for a point behind the camera.
    EXPECT_FALSE(vp.project(point3D(0, -3, -100), ex, ey));  // behind the camera
}
