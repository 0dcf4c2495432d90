// The drawing component's mouse handlers through its public mouse methods:
// wheel zoom, pan, iso turn, zoom window, and positions at a screen scale
// of 2.
#include "CadDrawMain.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Counts the BitmapChanged signals of its own component. Tests that build extra components connect
// and count those by hand.
struct MouseFixture : ::testing::Test {
    TCadDraw cad;
    int changes = 0;

    void SetUp() override
    {
        ensureApp();
        // The lambda captures this. Qt drops the connection when cad, a member, is destroyed.
        QObject::connect(&cad, &TCadDraw::BitmapChanged, [this] { ++changes; });
    }

    // A 400 x 300 bitmap at 10 pixels per unit centred on (cx, cy).
    void frame(TCadDraw &d, double cx, double cy, float screenScale = 1.0f)
    {
        // The screen scale is set first, because the bitmap size is given in device pixels: the
        // layout size times the scale.
        d.SetScreenScale(screenScale);
        d.SetBitmapSize(static_cast<int>(400 * screenScale), static_cast<int>(300 * screenScale));
        TSettings &S = d.CadSettings();
        const int w = S.current_plot_window;
        // view_height is the half height in units: 150 pixels at 10 per unit gives 15. At scale 2,
        // the 300-pixel half height needs 30 for the same 10 pixels per unit.
        S.view_height[w] = 15.0 * screenScale;
        S.screen_center_x[w] = cx;
        S.screen_center_y[w] = cy;
        d.SetScale(-1.0);
    }

    // The view-plane point under bitmap pixel (px, py).
    static void under(const TCadDraw &d, double px, double py, double &u, double &v)
    {
        const TSettings &S = d.CadSettings();
        const int w = S.current_plot_window;
        // Inverts pixel = u * xscale + origin, the mapping pickAt uses in the pick tests.
        u = (px - S.x_plot_origin[w]) / S.xscale[w];
        v = (py - S.y_plot_origin[w]) / S.yscale[w];
    }

    void wheel(TCadDraw &d, float x, float y, int delta)
    {
        // The wheel zooms about the last mouse position, so the mouse is moved there first.
        d.MouseMove(0, x, y);
        bool handled = false;
        // Whether the wheel was handled is ignored here; WheelAtTheCentreScalesTheViewSize checks
        // it.
        d.MouseWheel(0, delta, handled);
    }
};

QRgb pixel(const TCadDraw &d, int x, int y) { return d.Bitmap().pixel(x, y); }

} // namespace

TEST_F(MouseFixture, WheelAtTheCentreScalesTheViewSize)
{
    frame(cad, 5, 0);
    const double size = cad.GetViewSize();
    bool handled = false;
    cad.MouseMove(0, 200, 150);
    cad.MouseWheel(0, 120, handled);
    EXPECT_TRUE(handled);
    // One notch of 120 enlarges the view size by 10 percent. At the centre pixel, the centre stays
    // where it was.
    EXPECT_NEAR(cad.GetViewSize(), size * 1.1, 1e-9);
    EXPECT_NEAR(cad.GetCenterX(), 5, 1e-9);
    EXPECT_NEAR(cad.GetCenterY(), 0, 1e-9);

    // Resets the view so that the reverse notch starts from the same size.
    frame(cad, 5, 0);
    wheel(cad, 200, 150, -120);
    // A notch back scales by 0.9, not 1/1.1, so one notch each way gives 1.1 * 0.9 = 0.99 of the
    // start.
    EXPECT_NEAR(cad.GetViewSize(), size * 0.9, 1e-9);
    EXPECT_NEAR(cad.GetCenterX(), 5, 1e-9);
}

TEST_F(MouseFixture, WheelKeepsThePointUnderTheMouseInEveryView)
{
    for (TDView view : {vTOP, vFRONT, vSIDE, vISO}) {
        for (int delta : {120, -120, 360, -240}) {
            // Two corners of the bitmap and one fractional position.
            for (auto [x, y] : {std::pair{0.0f, 0.0f}, {399.0f, 299.0f}, {37.5f, 211.25f}}) {
                TCadDraw d;
                d.SetView(view);
                frame(d, 3, -2);
                double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
                under(d, x, y, u0, v0);
                wheel(d, x, y, delta);
                under(d, x, y, u1, v1);
                // Within the half pixel by which the origin is rounded.
                const double pixel = 1.0 / d.CadSettings().xscale[view];
                EXPECT_NEAR(u1, u0, 0.5 * pixel + 1e-9) << view << " " << delta << " " << x;
                EXPECT_NEAR(v1, v0, 0.5 * pixel + 1e-9) << view << " " << delta << " " << x;
            }
        }
    }
}

TEST_F(MouseFixture, FineWheelDeltasAddUpToWholeSteps)
{
    frame(cad, 5, 0);
    const double size = cad.GetViewSize();
    cad.MouseMove(0, 200, 150);
    bool handled = false;
    for (int i = 0; i < 3; ++i) {
        // Three steps of 30 add up to 90, which is below one notch, so the size holds.
        cad.MouseWheel(0, 30, handled);
        EXPECT_EQ(cad.GetViewSize(), size);
    }
    cad.MouseWheel(0, 30, handled);
    // The fourth step reaches 120 and zooms once.
    EXPECT_NEAR(cad.GetViewSize(), size * 1.1, 1e-9);
    // A whole turn of three notches at once takes three steps.
    cad.MouseWheel(0, 360, handled);
    EXPECT_NEAR(cad.GetViewSize(), size * 1.1 * 1.1 * 1.1 * 1.1, 1e-9);
    // Turning back forgets what was left over.
    cad.MouseWheel(0, 100, handled);
    cad.MouseWheel(0, -60, handled);
    cad.MouseWheel(0, -60, handled);
    // The 100 stays unused. The first -60 reverses the direction and drops that 100, and the
    // second -60 completes -120 for one 0.9 step.
    EXPECT_NEAR(cad.GetViewSize(), size * std::pow(1.1, 4) * 0.9, 1e-9);
}

TEST_F(MouseFixture, LargeDrawingsPreviewAWheelZoomUntilTheRelease)
{
    // 1001 elements; the last one, far down the list, in its own colour.
    frame(cad, 0, 0);
    // A thousand green lines away from the centre, then one red line through it, last in the list.
    cad.SetCurrentColor(0xFF00FF00u);
    for (int i = 0; i < 1000; ++i)
        cad.MakeLine(-10, 5, 0, -9, 5, 0);
    cad.SetCurrentColor(0xFFFF0000u);
    cad.MakeLine(-20, 0, 0, 20, 0, 0);
    cad.Redraw();
    const QRgb red = 0xFFFF0000u;
    // The full draw puts the red line on the centre pixel.
    EXPECT_EQ(pixel(cad, 200, 150), red);

    int views = 0;
    cad.OnChangeView = [&](QObject *, TDView) { ++views; };
    // Zooming out with more than 1000 elements draws only a partial preview.
    wheel(cad, 200, 150, -120);
    EXPECT_NE(pixel(cad, 200, 150), red); // the preview stops at 200 elements
    cad.MouseUp(mbLeft, 0, 200, 150);
    EXPECT_EQ(pixel(cad, 200, 150), red); // the release draws in full
    EXPECT_EQ(views, 0);                  // no view-change event on the way

    // A drawing of up to 1000 elements draws in full at once.
    TCadDraw small;
    frame(small, 0, 0);
    small.SetCurrentColor(0xFFFF0000u);
    small.MakeLine(-20, 0, 0, 20, 0, 0);
    wheel(small, 200, 150, -120);
    EXPECT_EQ(pixel(small, 200, 150), red);
}

TEST_F(MouseFixture, MiddleOrCtrlLeftDragPansWhenMousePanIsOn)
{
    // Both gestures are reported with the middle button; only the shift state differs.
    for (TShiftState drag : {TShiftState(ssMiddle), TShiftState(ssCtrl | ssLeft)}) {
        TCadDraw d;
        frame(d, 5, 0);
        double u0 = 0, v0 = 0;
        under(d, 100, 100, u0, v0);
        d.MouseDown(mbMiddle, drag, 100, 100);
        d.MouseMove(drag, 130, 90);
        EXPECT_TRUE(d.CadSettings().pan_flag);
        // The drawing follows the mouse.
        double u1 = 0, v1 = 0;
        under(d, 130, 90, u1, v1);
        EXPECT_NEAR(u1, u0, 1e-9);
        EXPECT_NEAR(v1, v0, 1e-9);
        // 30 pixels right at 10 per unit is 3 units, so the centre x goes from 5 to 2. The
        // 10-pixel rise moves y by 1, to -1.
        EXPECT_NEAR(d.GetCenterX(), 2, 1e-9);
        EXPECT_NEAR(d.GetCenterY(), -1, 1e-9);
        d.MouseUp(mbMiddle, 0, 130, 90);
        EXPECT_FALSE(d.CadSettings().pan_flag);
    }
}

TEST_F(MouseFixture, PanWithFractionalPositionsDoesNotDrift)
{
    frame(cad, 5, 0);
    cad.MouseDown(mbMiddle, ssMiddle, 100, 100);
    // Fractions are kept: ten 0.4-pixel steps make 4 pixels, which is 0.4 units at 10 per unit.
    for (int i = 1; i <= 10; ++i)
        cad.MouseMove(ssMiddle, 100 + 0.4f * i, 100);
    EXPECT_NEAR(cad.GetCenterX(), 5 - 0.4, 1e-6);
}

TEST_F(MouseFixture, MiddleDragWithMousePanOffDoesNothing)
{
    frame(cad, 5, 0);
    cad.SetMousePan(false);
    cad.MakeLine(0, 0, 0, 10, 0, 0);
    // Counting restarts after MakeLine, so only redraws from the drag would count.
    changes = 0;
    cad.MouseDown(mbMiddle, ssMiddle, 100, 100);
    cad.MouseMove(ssMiddle, 150, 120);
    cad.MouseUp(mbMiddle, 0, 150, 120);
    EXPECT_NEAR(cad.GetCenterX(), 5, 1e-12);
    EXPECT_NEAR(cad.GetCenterY(), 0, 1e-12);
    EXPECT_FALSE(cad.CadSettings().pan_flag);
    EXPECT_EQ(changes, 0);
}

TEST_F(MouseFixture, AltLeftDragTurnsTheIsoView)
{
    cad.MakeLine(0, 0, 0, 10, 0, 0);
    cad.SetView(vISO);
    frame(cad, 0, 0);
    int views = 0;
    cad.OnChangeView = [&](QObject *, TDView v) {
        ++views;
        EXPECT_EQ(v, vISO);
    };
    changes = 0;
    cad.MouseDown(mbLeft, ssAlt | ssLeft, 50, 50);
    cad.MouseMove(ssAlt | ssLeft, 50, 66); // 16 units down
    const TSettings &S = cad.CadSettings();
    // Expected angles after the 16-pixel drag, with a single OnChangeView for vISO and at least
    // one redraw.
    EXPECT_DOUBLE_EQ(S.view_x, 292.0);
    EXPECT_DOUBLE_EQ(S.view_y, 0.0);
    EXPECT_DOUBLE_EQ(S.view_z, -20.0);
    EXPECT_DOUBLE_EQ(S.old_view_x, 292.0);
    EXPECT_TRUE(S.dynamic_rotate_flag);
    EXPECT_EQ(views, 1);
    EXPECT_GT(changes, 0);
    cad.MouseMove(ssAlt | ssLeft, 42, 66); // 8 units left
    // The 8-pixel move left changes view_y alone, to 359.
    EXPECT_DOUBLE_EQ(S.view_y, 359.0);
    cad.MouseUp(mbLeft, 0, 42, 66);
    EXPECT_FALSE(S.dynamic_rotate_flag);

    // In the top view the angles change and the event fires, nothing is drawn.
    TCadDraw top;
    frame(top, 0, 0);
    int topViews = 0, topChanges = 0;
    top.OnChangeView = [&](QObject *, TDView) { ++topViews; };
    QObject::connect(&top, &TCadDraw::BitmapChanged, [&] { ++topChanges; });
    top.MouseDown(mbLeft, ssAlt | ssLeft, 50, 50);
    top.MouseMove(ssAlt | ssLeft, 50, 66);
    EXPECT_DOUBLE_EQ(top.CadSettings().view_x, 292.0);
    // In the top view, old_view_x does not follow view_x as it does in iso.
    EXPECT_DOUBLE_EQ(top.CadSettings().old_view_x, -70.0);
    EXPECT_EQ(topViews, 1);
    EXPECT_EQ(topChanges, 0);
}

TEST_F(MouseFixture, TurnNormalisesHugeAnglesWithoutLooping)
{
    cad.SetView(vISO);
    frame(cad, 0, 0);
    // At 1e300, adding or subtracting 360 leaves the double unchanged. The test can finish only if
    // the angle is reduced without stepping by 360.
    cad.CadSettings().view_x = 1e300;
    cad.MouseDown(mbLeft, ssAlt | ssLeft, 0, 0);
    cad.MouseMove(ssAlt | ssLeft, 0, 8);
    const double a = cad.CadSettings().view_x;
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 360.0);
}

TEST_F(MouseFixture, ZoomWindowIsARubberBand)
{
    frame(cad, 5, 0);
    TCadDraw twin;
    frame(twin, 5, 0);
    twin.ZoomWindow(10, 10, 110, 60);

    cad.Pick(); // a pick request waits, but the zoom window comes first
    int picks = 0;
    cad.OnPick = [&](QObject *, int, TDPoint, TDPoint, TDPoint, TDPoint) { ++picks; };
    cad.PickZoomWindow();
    // Choosing a window shows the cross cursor until the release.
    EXPECT_EQ(cad.Cursor(), Qt::CrossCursor);
    cad.MouseDown(mbLeft, ssLeft, 10, 10);
    EXPECT_TRUE(cad.ZoomBox().Visible);
    // Right after the press, the box is one pixel wide.
    EXPECT_EQ(cad.ZoomBox().Width, 1.0);
    cad.MouseMove(ssLeft, 60, 30);
    cad.MouseMove(ssLeft, 110, 60);
    EXPECT_EQ(cad.ZoomBox().Left, 10.0);
    EXPECT_EQ(cad.ZoomBox().Top, 10.0);
    EXPECT_EQ(cad.ZoomBox().Width, 100.0);
    EXPECT_EQ(cad.ZoomBox().Height, 50.0);
    // The release zooms to the box as ZoomWindow does for the twin, hides the box and restores the
    // arrow. The waiting pick gets no event.
    cad.MouseUp(mbLeft, 0, 110, 60);
    EXPECT_FALSE(cad.ZoomBox().Visible);
    EXPECT_EQ(cad.Cursor(), Qt::ArrowCursor);
    EXPECT_EQ(picks, 0);
    const TSettings &S = cad.CadSettings(), &T = twin.CadSettings();
    EXPECT_DOUBLE_EQ(S.view_height[1], T.view_height[1]);
    EXPECT_DOUBLE_EQ(S.screen_center_x[1], T.screen_center_x[1]);
    EXPECT_DOUBLE_EQ(S.screen_center_y[1], T.screen_center_y[1]);
    EXPECT_NE(S.view_height[1], 15.0);

    // Dragged up and to the left, the box has a negative size and zooms the same.
    TCadDraw back;
    frame(back, 5, 0);
    back.PickZoomWindow();
    back.MouseDown(mbLeft, ssLeft, 110, 60);
    back.MouseMove(ssLeft, 10, 10);
    // The width is signed: dragging from 110 back to 10 gives -100.
    EXPECT_EQ(back.ZoomBox().Width, -100.0);
    back.MouseUp(mbLeft, 0, 10, 10);
    EXPECT_DOUBLE_EQ(back.CadSettings().view_height[1], T.view_height[1]);
    EXPECT_DOUBLE_EQ(back.CadSettings().screen_center_x[1], T.screen_center_x[1]);
}

TEST_F(MouseFixture, ScreenScaleTwoActsOnBitmapPixels)
{
    // Layout units: 400 x 300, the bitmap 800 x 600.
    frame(cad, 5, 0, 2.0f);
    // Mouse positions are stored in bitmap pixels: the layout 12.5 and 20.25 times 2.
    cad.MouseMove(0, 12.5f, 20.25f);
    EXPECT_EQ(cad.CadSettings().Mouse_x, 25.0f);
    EXPECT_EQ(cad.CadSettings().Mouse_y, 40.5f);

    // Wheel: the point under the mouse's bitmap pixel stays.
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    under(cad, 25.0, 40.5, u0, v0);
    bool handled = false;
    cad.MouseWheel(0, 120, handled);
    under(cad, 25.0, 40.5, u1, v1);
    EXPECT_NEAR(u1, u0, 0.5 / cad.CadSettings().xscale[1]);
    EXPECT_NEAR(v1, v0, 0.5 / cad.CadSettings().xscale[1]);

    // Pan: 10 layout units are 20 bitmap pixels.
    TCadDraw pan;
    frame(pan, 5, 0, 2.0f);
    const double scale = pan.CadSettings().xscale[1];
    pan.MouseDown(mbMiddle, ssMiddle, 100, 100);
    pan.MouseMove(ssMiddle, 110, 100);
    // 10 layout units are 20 bitmap pixels, and the centre moves by 20 divided by xscale.
    EXPECT_NEAR(pan.GetCenterX(), 5 - 20 / scale, 1e-9);
    EXPECT_NEAR(pan.CadSettings().xscale[1], scale, 1e-12); // the scale stays

    // Zoom window: layout (5, 5) to (55, 30) is bitmap (10, 10) to (110, 60).
    TCadDraw zoom, twin;
    frame(zoom, 5, 0, 2.0f);
    frame(twin, 5, 0, 2.0f);
    twin.ZoomWindow(10, 10, 110, 60);
    zoom.PickZoomWindow();
    zoom.MouseDown(mbLeft, ssLeft, 5, 5);
    zoom.MouseMove(ssLeft, 55, 30);
    zoom.MouseUp(mbLeft, 0, 55, 30);
    EXPECT_DOUBLE_EQ(zoom.CadSettings().view_height[1], twin.CadSettings().view_height[1]);
    EXPECT_DOUBLE_EQ(zoom.CadSettings().screen_center_x[1], twin.CadSettings().screen_center_x[1]);

    // Pick: a line 5 bitmap pixels away is hit at layout position / 2.
    TCadDraw pick;
    frame(pick, 5, 0, 2.0f);
    pick.MakeLine(0, 0, 0, 10, 0, 0);
    const TSettings &S = pick.CadSettings();
    // 7 units along the line, in bitmap pixels. The line lies on y = 0, so its row is
    // y_plot_origin.
    const double px = 7 * S.xscale[1] + S.x_plot_origin[1];
    const double py = S.y_plot_origin[1] - 5; // 5 bitmap pixels above the line
    int picked = -1;
    pick.OnPick = [&](QObject *, int n, TDPoint, TDPoint, TDPoint, TDPoint) { picked = n; };
    pick.Pick();
    // Layout positions are the bitmap ones halved.
    pick.MouseDown(mbLeft, ssLeft, static_cast<float>(px / 2), static_cast<float>(py / 2));
    pick.MouseUp(mbLeft, 0, static_cast<float>(px / 2), static_cast<float>(py / 2));
    EXPECT_EQ(picked, 0);
    picked = -1;
    pick.Pick();
    // Moving 4 more pixels up puts the click 9 bitmap pixels off the line, beyond the pick
    // distance.
    pick.MouseUp(mbLeft, 0, static_cast<float>(px / 2), static_cast<float>((py - 4) / 2)); // 9 pixels
    EXPECT_EQ(picked, -1);
}
