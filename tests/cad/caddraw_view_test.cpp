// Views, transform and zoom of the drawing component.
#include "CadDrawMain.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Writes the four extent fields straight into the settings reference. It neither zooms nor
// redraws, so callers must call ZoomAll or SetScale for the extents to take effect.
void setExtents(TCadDraw &cad, double minx, double miny, double maxx, double maxy)
{
    TSettings &S = cad.CadSettings();
    S.min_x = minx, S.min_y = miny, S.max_x = maxx, S.max_y = maxy;
}

struct ViewFixture : ::testing::Test {
    // ensureApp runs before every test body, so each TCadDraw here is built after it.
    void SetUp() override { ensureApp(); }
};

} // namespace

TEST_F(ViewFixture, FitExampleOf400By300Bitmap)
{
    TCadDraw cad;
    cad.SetBitmapSize(400, 300);
    setExtents(cad, 0, 0, 100, 50);
    TSettings &S = cad.CadSettings();

    // One pass from the initial view measures dx = 100 against M = 270.
    cad.SetScale(0.0);
    EXPECT_NEAR(S.view_height[1], 10.0 * 100.0 / 270.0, 1e-12);
    EXPECT_NEAR(S.xscale[1], 40.5, 1e-9);

    TCadDraw fresh;
    fresh.SetBitmapSize(400, 300);
    setExtents(fresh, 0, 0, 100, 50);
    int zooms = 0;
    // The zoom event reports the final view height and centre. The height is 15000 / 270 = 55.56,
    // so 100 units fill 270 pixels. The centre is the middle of the extents, (50, 25).
    fresh.set_onzoom([&](QObject *, double size, double cx, double cy) {
        ++zooms;
        EXPECT_NEAR(size, 15000.0 / 270.0, 1e-9);
        EXPECT_DOUBLE_EQ(cx, 50.0);
        EXPECT_DOUBLE_EQ(cy, 25.0);
    });
    fresh.ZoomAll();
    const TSettings &F = fresh.CadSettings();
    EXPECT_EQ(zooms, 1);
    EXPECT_NEAR(F.view_height[1], 55.5555555556, 1e-9);
    EXPECT_NEAR(F.xscale[1], 2.7, 1e-12);
    EXPECT_NEAR(F.yscale[1], -2.7, 1e-12);
    // The x origin puts the centre on pixel 200: 200 - 50 * 2.7 = 65. The y origin is 150 + 25 *
    // 2.7 = 217.5, stored as 218.
    EXPECT_EQ(F.x_plot_origin[1], 65.0f);
    EXPECT_EQ(F.y_plot_origin[1], 218.0f);
    double px = 0, py = 0;
    // World (100, 50) maps to x = 65 + 100 * 2.7 = 335. Because the y scale is negative, y = 218 -
    // 50 * 2.7 = 83.
    ASSERT_TRUE(fresh.world_to_pixel(100, 50, 0, true, px, py));
    EXPECT_EQ(px, 335.0);
    EXPECT_EQ(py, 83.0);
    // The extents themselves are never touched by a fit.
    EXPECT_EQ(F.min_x, 0.0);
    EXPECT_EQ(F.max_y, 50.0);
    // ZoomLast shows the first pass's view.
    fresh.set_onzoom(nullptr);
    // The last-view slot holds the height of the first fit pass, not the height from before
    // ZoomAll.
    fresh.ZoomLast();
    EXPECT_NEAR(F.view_height[1], 10.0 * 100.0 / 270.0, 1e-12);
}

TEST_F(ViewFixture, ZoomInOutAndLast)
{
    TCadDraw cad;
    cad.SetBitmapSize(400, 300);
    setExtents(cad, 0, 0, 100, 50);
    cad.ZoomAll();
    TSettings &S = cad.CadSettings();
    const double h = S.view_height[1];

    // ZoomHalf doubles the height (zooms out) and ZoomDouble halves it. After the round trip, both
    // the current and the last height equal h.
    cad.ZoomHalf();
    EXPECT_DOUBLE_EQ(S.view_height[1], 2 * h);
    cad.ZoomDouble();
    EXPECT_DOUBLE_EQ(S.view_height[1], h);
    EXPECT_DOUBLE_EQ(S.last_view_height[1], h);
    EXPECT_NEAR(S.xscale[1], 150.0 / h, 1e-12);

    // ZoomLast twice returns to where it started.
    S.last_view_height[1] = 7.0;
    S.last_screen_center_x[1] = 3.0;
    cad.ZoomLast();
    EXPECT_DOUBLE_EQ(S.view_height[1], 7.0);
    EXPECT_DOUBLE_EQ(S.screen_center_x[1], 3.0);
    cad.ZoomLast();
    EXPECT_DOUBLE_EQ(S.view_height[1], h);
    EXPECT_DOUBLE_EQ(S.screen_center_x[1], 50.0);

    // ZoomDouble then ZoomLast keeps the doubled height, swaps only centres.
    cad.ZoomDouble();
    // ZoomDouble records its new height as the last height. ZoomLast then swaps identical heights,
    // and only the centres change.
    cad.ZoomLast();
    EXPECT_DOUBLE_EQ(S.view_height[1], h / 2);

    // The lower limit.
    S.view_height[1] = 0.05;
    // Halving 0.05 would give 0.025. The height is clamped at 0.04 instead.
    cad.ZoomDouble();
    EXPECT_DOUBLE_EQ(S.view_height[1], 0.04);

    // By factor: above 1 magnifies.
    S.view_height[1] = 8.0;
    // A factor of 4 divides the height, 8 / 4 = 2. The new height is also stored as the last
    // height.
    cad.ZoomByFactor(4.0f);
    EXPECT_DOUBLE_EQ(S.view_height[1], 2.0);
    EXPECT_DOUBLE_EQ(S.last_view_height[1], 2.0);
}

TEST_F(ViewFixture, ZoomByFactorRejectsBadFactorsButRedraws)
{
    // Zero, negative, NaN and infinite factors are each tried on a fresh component.
    for (float f : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        TCadDraw cad;
        cad.SetBitmapSize(40, 30);
        cad.SetBackgroundColor(0xFF000000u);
        TSettings &S = cad.CadSettings();
        S.view_height[1] = 5.0;
        const double xs = S.xscale[1];
        const float xo = S.x_plot_origin[1];
        cad.CadSettings().CurrentColor = 0xFFFFFFFFu;
        // The line is drawn straight onto the bitmap, outside any stored element list. It serves
        // as a marker that a later redraw must erase.
        cad.DrawLine(-1000, 0, 0, 1000, 0, 0);
        int zooms = 0;
        cad.set_onzoom([&](QObject *, double, double, double) { ++zooms; });
        cad.ZoomByFactor(f);
        EXPECT_EQ(S.view_height[1], 5.0) << f;
        EXPECT_EQ(S.xscale[1], xs) << f;
        EXPECT_EQ(S.x_plot_origin[1], xo) << f;
        // Even a rejected factor fires the zoom event once. Height, scale and origin stay exactly
        // as they were.
        EXPECT_EQ(zooms, 1);
        // The redraw cleared the line drawn by hand.
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(cad.Bitmap().pixel(x, 20), 0xFF000000u) << f;
        cad.DrawLine(-1000, 0, 0, 1000, 0, 0);
        // After a second hand-drawn line, SetScale(5.0) leaves the height at 5. Pixel (20, 20) is
        // expected to be background.
        cad.SetScale(5.0);
        EXPECT_EQ(S.view_height[1], 5.0);
        EXPECT_EQ(cad.Bitmap().pixel(20, 20), 0xFF000000u);
    }
}

TEST_F(ViewFixture, SetScaleAppliesHeightWithoutRedrawOrEvent)
{
    TCadDraw cad;
    cad.SetBitmapSize(400, 300);
    cad.SetBackgroundColor(0xFF000000u);
    int zooms = 0;
    cad.set_onzoom([&](QObject *, double, double, double) { ++zooms; });
    TSettings &S = cad.CadSettings();
    S.screen_center_x[1] = 4.0;
    S.screen_center_y[1] = -2.0;
    S.view_height[1] = 20.0;
    S.CurrentColor = 0xFFFFFFFFu;
    cad.DrawLine(-1e6, 0, 0, 1e6, 0, 0);
    const QImage before = cad.Bitmap();
    // A negative argument applies the stored height as it is. Scale = 150 / 20 = 7.5. The x origin
    // is 200 - 4 * 7.5 = 170, and the y origin is 150 + (-2) * 7.5 = 135.
    cad.SetScale(-1.0);
    EXPECT_DOUBLE_EQ(S.xscale[1], 150.0 / 20.0);
    EXPECT_DOUBLE_EQ(S.yscale[1], -150.0 / 20.0);
    EXPECT_EQ(S.x_plot_origin[1], 200.0f - 30.0f);
    EXPECT_EQ(S.y_plot_origin[1], 150.0f - 15.0f);
    EXPECT_DOUBLE_EQ(S.screen_center_x[1], 4.0);
    // No zoom event fires and the bitmap is left byte-for-byte unchanged.
    EXPECT_EQ(zooms, 0);
    EXPECT_EQ(cad.Bitmap(), before);
}

TEST_F(ViewFixture, ZoomWindow)
{
    TCadDraw cad;
    cad.SetBitmapSize(400, 300);
    TSettings &S = cad.CadSettings();
    S.view_height[1] = 10.0;
    cad.SetScale(-1.0); // xscale 15, centre (0, 0) on pixel (200, 150)

    int zooms = 0;
    cad.set_onzoom([&](QObject *, double, double, double) { ++zooms; });
    // A window of zero width leaves the view as it was, yet it still fires the zoom event.
    cad.ZoomWindow(10, 10, 10, 50);
    EXPECT_EQ(zooms, 1);
    EXPECT_DOUBLE_EQ(S.view_height[1], 10.0);
    EXPECT_DOUBLE_EQ(S.xscale[1], 15.0);

    // A 100 by 30 window centred on pixel (250, 165): wider than high, so the
    // width rules; the centre moves by (50, 15) pixels at scale 15.
    cad.ZoomWindow(200, 150, 300, 180);
    // The new height is the old one times the window width over the bitmap width: 10 * 100 / 400 =
    // 2.5.
    EXPECT_DOUBLE_EQ(S.view_height[1], 10.0 * 100.0 / 400.0);
    // The x offset is 50 pixels / 15 = 3.333. The y offset is 15 pixels down, which is -1 world
    // unit because pixel y grows downward.
    EXPECT_DOUBLE_EQ(S.screen_center_x[1], 50.0 / 15.0);
    EXPECT_DOUBLE_EQ(S.screen_center_y[1], -1.0);
    EXPECT_DOUBLE_EQ(S.xscale[1], 150.0 / 2.5);
    // At the new scale of 60, the x origin is 200 - 3.333 * 60 = 0 and the y origin is 150 + (-1)
    // * 60 = 90.
    EXPECT_EQ(S.x_plot_origin[1], 200.0f - 200.0f);
    EXPECT_EQ(S.y_plot_origin[1], 150.0f - 60.0f);
    // Unlike ZoomDouble, ZoomWindow stores the height from before the zoom as the last height.
    EXPECT_DOUBLE_EQ(S.last_view_height[1], 10.0);
    // Pixel (250, 165) of the old view is now the centre.
    const TDPoint p = cad.PixelToCoord(200.0f, 150.0f);
    EXPECT_NEAR(p.x, 50.0 / 15.0, 1e-12);
    EXPECT_NEAR(p.y, -1.0, 1e-12);
}

TEST_F(ViewFixture, DegenerateExtentsFitTheOtherDirectionAndKeepTheExtents)
{
    struct Case {
        double minx, miny, maxx, maxy;
        // The 0.04 expected for a single point is the same lower height limit that ZoomDouble
        // hits.
        double height; // expected view_height after ZoomAll
    };
    // 400 by 300: M = 270 pixels; a 100-unit line fills them (scale 2.7);
    // a 54-unit vertical line likewise (scale 5); a point gets 0.04.
    const Case cases[] = {
        {0, 5, 100, 5, 150.0 / 2.7},
        {-3, 0, -3, 54, 150.0 / 5.0},
        {3, 4, 3, 4, 0.04},
    };
    for (const Case &c : cases) {
        TCadDraw cad;
        cad.SetBitmapSize(400, 300);
        setExtents(cad, c.minx, c.miny, c.maxx, c.maxy);
        cad.ZoomAll();
        const TSettings &S = cad.CadSettings();
        // The minx of each case tags a failure so the failing case can be found.
        EXPECT_NEAR(S.view_height[1], c.height, 1e-9) << c.minx;
        EXPECT_DOUBLE_EQ(S.screen_center_x[1], (c.minx + c.maxx) / 2);
        EXPECT_DOUBLE_EQ(S.screen_center_y[1], (c.miny + c.maxy) / 2);
        EXPECT_EQ(S.min_x, c.minx);
        EXPECT_EQ(S.min_y, c.miny);
        EXPECT_EQ(S.max_x, c.maxx);
        EXPECT_EQ(S.max_y, c.maxy);
    }
}

TEST_F(ViewFixture, PanAndCentreUseTheBitmapSize)
{
    TCadDraw cad;
    cad.SetBitmapSize(400, 300);
    // The test expects the screen scale of 2 to leave every number below unchanged. Only the 400
    // by 300 bitmap size counts.
    cad.SetScreenScale(2.0f); // layout units play no part
    TSettings &S = cad.CadSettings();
    S.view_height[1] = 10.0;
    cad.SetScale(-1.0);
    // From centre (0, 0) at scale 15, the pan lands on (2, -1). The x origin is 200 - 2 * 15 = 170
    // and the y origin is 150 + (-1) * 15 = 135.
    cad.Pan(2.0, -1.0);
    EXPECT_DOUBLE_EQ(S.screen_center_x[1], 2.0);
    EXPECT_DOUBLE_EQ(S.screen_center_y[1], -1.0);
    EXPECT_DOUBLE_EQ(S.xscale[1], 15.0);
    EXPECT_EQ(S.x_plot_origin[1], 200.0f - 30.0f);
    EXPECT_EQ(S.y_plot_origin[1], 150.0f - 15.0f);

    cad.SetCenterX(1.5);
    EXPECT_EQ(S.x_plot_origin[1], 200.0f - 22.0f); // nint(22.5) = 22
    cad.SetCenterY(0.5);
    EXPECT_EQ(S.y_plot_origin[1], 150.0f + 8.0f); // nint(-7.5) = -8
    EXPECT_DOUBLE_EQ(cad.GetCenterX(), 1.5);
    EXPECT_DOUBLE_EQ(cad.GetCenterY(), 0.5);

    // Centre (10, 20) at scale 15 gives an x origin of 200 - 150 = 50 and a y origin of 150 + 300
    // = 450. An origin far outside the bitmap is allowed.
    cad.ViewCenter(10.0, 20.0);
    EXPECT_EQ(S.x_plot_origin[1], 200.0f - 150.0f);
    EXPECT_EQ(S.y_plot_origin[1], 150.0f + 300.0f);

    // Non-finite pans move nothing.
    cad.Pan(std::nan(""), 1.0);
    EXPECT_DOUBLE_EQ(S.screen_center_x[1], 10.0);
}

TEST_F(ViewFixture, ViewSizeAndViewSwitching)
{
    TCadDraw cad;
    cad.SetBitmapSize(100, 100);
    int changes = 0;
    TDView last = vTOP;
    cad.OnChangeView = [&](QObject *, TDView v) {
        ++changes;
        last = v;
    };
    // The view size is twice the stored view height, so 50 is stored as 25. Setting it fires
    // OnChangeView once.
    cad.SetViewSize(50.0);
    EXPECT_DOUBLE_EQ(cad.CadSettings().view_height[1], 25.0);
    EXPECT_DOUBLE_EQ(cad.GetViewSize(), 50.0);
    EXPECT_EQ(changes, 1);

    TSettings &S = cad.CadSettings();
    cad.SetView(vFRONT);
    EXPECT_EQ(cad.GetView(), vFRONT);
    EXPECT_EQ(last, vFRONT);
    EXPECT_EQ(S.view_x, -90.0);
    EXPECT_EQ(S.view_y, 0.0);
    EXPECT_EQ(S.view_z, 0.0);
    cad.SetView(vSIDE);
    EXPECT_EQ(S.view_z, -90.0);
    S.old_view_x = -60.0, S.old_view_y = 5.0, S.old_view_z = -30.0;
    // Going to iso from a non-iso view restores the saved old angles.
    cad.SetView(vISO);
    EXPECT_EQ(cad.GetView(), vISO);
    EXPECT_EQ(S.view_x, -60.0);
    EXPECT_EQ(S.view_z, -30.0);
    // Again from iso: back to the standard iso angles, which are kept.
    cad.SetView(vISO);
    EXPECT_EQ(S.view_x, -70.0);
    EXPECT_EQ(S.old_view_z, -20.0);
    cad.RotateView(10, 20, 30);
    EXPECT_EQ(cad.GetView(), vISO);
    EXPECT_EQ(S.view_y, 20.0);
    // An index outside the known views makes GetView report vTOP.
    S.current_plot_window = 9;
    EXPECT_EQ(cad.GetView(), vTOP);
}

TEST_F(ViewFixture, ProjectionAndPixelToCoord)
{
    TCadDraw cad;
    cad.SetBitmapSize(200, 200);
    TSettings &S = cad.CadSettings();
    cad.SetView(vFRONT);
    // The coefficients must be refreshed after SetView before they are read. The two dot products
    // with (1, 2, 3) show which world axes feed horizontal and vertical.
    cad.set_coefficiants();
    // The front view shows (x, z), the side view (y, z).
    EXPECT_NEAR(S.coff_ax * 1 + S.coff_bx * 2 + S.coff_cx * 3, 1.0, 1e-12);
    EXPECT_NEAR(S.coff_ay * 1 + S.coff_by * 2 + S.coff_cy * 3, 3.0, 1e-9);
    // The pixel x 37.9 is truncated to 37. The front view uses slot 2 for its origin and scale,
    // and the depth coordinate y comes back as 0.
    TDPoint p = cad.PixelToCoord(37.9f, 12.2f);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_DOUBLE_EQ(p.x, (37 - S.x_plot_origin[2]) / S.xscale[2]);
    cad.SetView(vSIDE);
    cad.set_coefficiants();
    EXPECT_NEAR(S.coff_ax * 1 + S.coff_bx * 2 + S.coff_cx * 3, 2.0, 1e-9);
    EXPECT_NEAR(S.coff_ay * 1 + S.coff_by * 2 + S.coff_cy * 3, 3.0, 1e-9);
    p = cad.PixelToCoord(50.0f, 60.0f);
    EXPECT_EQ(p.x, 0.0);
    cad.SetView(vISO);
    p = cad.PixelToCoord(50.0f, 60.0f);
    EXPECT_EQ(p.z, 0.0);
    // Huge or non-finite pixel positions do not overflow.
    p = cad.PixelToCoord(1e30f, -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isfinite(p.x));

    double X = 0, Y = 0, Z = 0;
    // For (1, 1, 0) the expected X is 2 * sin(54.7356 deg) * sin(60 deg), with 57.2957795131
    // degrees per radian, and Y is 0.
    get_3d_point(X, Y, Z, 1.0, 1.0, 0.0);
    EXPECT_NEAR(X, 2.0 * std::sin(54.7356 / 57.2957795131) * std::sin(60.0 / 57.2957795131), 1e-15);
    EXPECT_NEAR(Y, 0.0, 1e-15);
}

TEST_F(ViewFixture, ComponentWithZeroBitmapAndBadViewIndex)
{
    TCadDraw cad; // never shown, no owner, 0 by 0 bitmap
    EXPECT_TRUE(cad.Bitmap().isNull());
    EXPECT_EQ(cad.GetVersion(), "3.0.0.0");
    EXPECT_EQ(cad.GetCadType(), 0);
    // The values 0, -5 and 4 are refused and leave the type at 1, while 2 is kept.
    for (int v : {0, -5, 4}) {
        cad.SetCadType(v);
        EXPECT_EQ(cad.GetCadType(), 1);
    }
    cad.SetCadType(2);
    EXPECT_EQ(cad.GetCadType(), 2);
    EXPECT_EQ(cad.GetCurrentColor(), 0xFF32CD32u);

    TElement *e = cad.Elements().Add();
    e->SetEtype(2);
    e->SetLayer(1);
    e->SetCoord(4, 10.0);
    setExtents(cad, 0, 0, 10, 0);
    // Zooming, panning, drawing and redrawing with a null bitmap must neither create a bitmap nor
    // push any canvas scene.
    cad.ZoomAll();
    cad.ZoomWindow(0, 0, 5, 5);
    cad.Pan(1, 1);
    cad.DrawLine(0, 0, 0, 5, 5, 0);
    cad.DrawCircle(0, 0, 0, 3, true);
    cad.Redraw();
    EXPECT_TRUE(cad.Bitmap().isNull());
    EXPECT_EQ(cad.Canvas().SceneDepth(), 0);
    // The engine counts a bitmap under 4 pixels as 4.
    EXPECT_DOUBLE_EQ(cad.CadSettings().xscale[1], 2.0 / cad.CadSettings().view_height[1]);

    // A view index outside 1 to 4 draws and zooms nothing.
    cad.SetBitmapSize(20, 20);
    cad.SetBackgroundColor(0xFF000000u);
    // With view index 5, ZoomAll, ZoomDouble, DrawLine and Redraw must leave every pixel of the 20
    // by 20 bitmap at the black background.
    cad.CadSettings().current_plot_window = 5;
    cad.ZoomAll();
    cad.ZoomDouble();
    cad.DrawLine(-100, 0, 0, 100, 0, 0);
    cad.Redraw();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(cad.Bitmap().pixel(x, y), 0xFF000000u);
}
