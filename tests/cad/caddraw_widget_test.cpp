// The drawing widget hands constructed mouse and wheel events to its
// component. These tests also run a second time with QT_SCALE_FACTOR=2
// (see tests/CMakeLists.txt), where every position must reach the component
// as bitmap pixels, twice the layout position.
#include "CadDrawWidget.h"
#include "TestApp.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CadDrawWidgetFixture : ::testing::Test {
    // The application exists before the widget.
    QApplication &app = ensureApp();
    // Members are initialized in declaration order. The widget is therefore built after app and
    // before cad, which is a reference into it. Moving widget above app or below cad breaks that
    // order.
    TCadDrawWidget widget;
    TCadDraw &cad = widget.Cad();
    double dpr = 1.0;

    void SetUp() override
    {
        // The widget is resized, shown and given one pass of pending events before
        // devicePixelRatioF is read, so dpr is the ratio of the shown widget that every test
        // scales by.
        widget.resize(400, 300);
        widget.show();
        QCoreApplication::processEvents();
        dpr = widget.devicePixelRatioF();
        // The component's frame: 10 bitmap pixels per unit, centred on (5, 0).
        TSettings &S = cad.CadSettings();
        // The height grows with dpr, as the bitmap does. Index 1 is the frame every test here
        // reads.
        S.view_height[1] = 15.0 * dpr;
        S.screen_center_x[1] = 5;
        S.screen_center_y[1] = 0;
        cad.SetScale(-1.0);
    }

    void send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The global position comes from mapToGlobal, and sendEvent delivers the event at once, so
        // the component's state can be checked as soon as send returns.
        QMouseEvent ev(type, pos, widget.mapToGlobal(pos), button, buttons, mods);
        QCoreApplication::sendEvent(&widget, &ev);
    }
    void press(QPointF pos, Qt::MouseButton b, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // A press names its button both as the cause and as the only held button.
        send(QEvent::MouseButtonPress, pos, b, b, mods);
    }
    void move(QPointF pos, Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // A move has no causing button; held lists what stays pressed, NoButton for a plain
        // tracked move.
        send(QEvent::MouseMove, pos, Qt::NoButton, held, mods);
    }
    void release(QPointF pos, Qt::MouseButton b) { send(QEvent::MouseButtonRelease, pos, b, Qt::NoButton); }
    void wheel(QPointF pos, int delta)
    {
        // Only a vertical angle delta is given, with an empty pixel delta. In Qt's convention 120
        // is one notch, so smaller deltas are parts of a notch.
        QWheelEvent ev(pos, widget.mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&widget, &ev);
    }
    // The view-plane point under a layout position.
    void under(QPointF pos, double &u, double &v) const
    {
        const TSettings &S = cad.CadSettings();
        // Layout positions become bitmap pixels by multiplying by dpr, and then the plot mapping
        // of frame 1 is inverted. At dpr 2, layout x 30 is pixel 60, and u is (60 - origin) /
        // xscale.
        u = (pos.x() * dpr - S.x_plot_origin[1]) / S.xscale[1];
        v = (pos.y() * dpr - S.y_plot_origin[1]) / S.yscale[1];
    }
};

} // namespace

TEST_F(CadDrawWidgetFixture, RunsAtTheScreenScaleAskedFor)
{
    const double asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                                                       : 1.0;
    EXPECT_EQ(dpr, asked);
    EXPECT_EQ(cad.ScreenScale(), static_cast<float>(asked));
    // The bitmap is sized in device pixels: 400 wide at scale 1, 800 at scale 2.
    EXPECT_EQ(cad.Bitmap().width(), static_cast<int>(400 * asked));
    // Tracking lets moves with no button held reach the component, which
    // TrackedMovesAreKeptInBitmapPixels depends on.
    EXPECT_TRUE(widget.hasMouseTracking());
}

TEST_F(CadDrawWidgetFixture, TrackedMovesAreKeptInBitmapPixels)
{
    move(QPointF(12.5, 20.25), Qt::NoButton);
    // At scale 2 the stored position is (25, 40.5), twice the layout position.
    EXPECT_FLOAT_EQ(cad.CadSettings().Mouse_x, static_cast<float>(12.5 * dpr));
    EXPECT_FLOAT_EQ(cad.CadSettings().Mouse_y, static_cast<float>(20.25 * dpr));
}

TEST_F(CadDrawWidgetFixture, WheelZoomsAboutTheCursor)
{
    const QPointF at(30, 250);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    under(at, u0, v0);
    const double size = cad.GetViewSize();
    // The move first stores the cursor's bitmap position in the component, as the previous test
    // shows, before the wheel event at the same place.
    move(at, Qt::NoButton);
    wheel(at, 120);
    EXPECT_NEAR(cad.GetViewSize(), size * 1.1, 1e-9);
    under(at, u1, v1);
    // The view point under the cursor may shift by at most half a bitmap pixel, that is 0.5 /
    // xscale in view units, in both u and v.
    EXPECT_NEAR(u1, u0, 0.5 / cad.CadSettings().xscale[1]);
    EXPECT_NEAR(v1, v0, 0.5 / cad.CadSettings().xscale[1]);

    // Small steps of a fine wheel add up to one notch.
    for (int i = 0; i < 4; ++i)
        wheel(at, -30);
    // Four steps of -30 add up to -120, one notch the other way, so the size becomes size * 1.1 *
    // 0.9, which is 0.99 of the start.
    EXPECT_NEAR(cad.GetViewSize(), size * 1.1 * 0.9, 1e-9);
}

TEST_F(CadDrawWidgetFixture, MiddleDragPans)
{
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    under(QPointF(100, 100), u0, v0);
    press(QPointF(100, 100), Qt::MiddleButton);
    move(QPointF(130, 90), Qt::MiddleButton);
    under(QPointF(130, 90), u1, v1);
    // The view point grabbed at (100, 100) is under the cursor at (130, 90) after the move, to
    // 1e-9, so the pan follows the cursor exactly.
    EXPECT_NEAR(u1, u0, 1e-9);
    EXPECT_NEAR(v1, v0, 1e-9);
    EXPECT_TRUE(cad.CadSettings().pan_flag);
    release(QPointF(130, 90), Qt::MiddleButton);
    EXPECT_FALSE(cad.CadSettings().pan_flag);

    // Ctrl and left button pan as well.
    press(QPointF(100, 100), Qt::LeftButton, Qt::ControlModifier);
    move(QPointF(90, 100), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(cad.CadSettings().pan_flag);
}

TEST_F(CadDrawWidgetFixture, AltLeftDragTurns)
{
    press(QPointF(50, 50), Qt::LeftButton, Qt::AltModifier);
    move(QPointF(50, 66), Qt::LeftButton, Qt::AltModifier);
    // The expected angle has no dpr in it, so a 16-pixel layout drag turns the view the same at
    // scale 1 and at scale 2.
    EXPECT_DOUBLE_EQ(cad.CadSettings().view_x, 292.0);
}

TEST_F(CadDrawWidgetFixture, ZoomWindowAndPick)
{
    TCadDraw twin;
    // The twin has no widget. It gets the same bitmap size and frame and is zoomed directly to the
    // bitmap rectangle the drag below should give, so its view is the expected result.
    twin.SetBitmapSize(cad.Bitmap().width(), cad.Bitmap().height());
    twin.CadSettings().view_height[1] = 15.0 * dpr;
    twin.CadSettings().screen_center_x[1] = 5;
    twin.SetScale(-1.0);
    twin.ZoomWindow(static_cast<int>(10 * dpr), static_cast<int>(10 * dpr), static_cast<int>(110 * dpr),
                    static_cast<int>(60 * dpr));

    cad.PickZoomWindow();
    EXPECT_EQ(widget.cursor().shape(), Qt::CrossCursor);
    press(QPointF(10, 10), Qt::LeftButton);
    move(QPointF(110, 60), Qt::LeftButton);
    EXPECT_TRUE(cad.ZoomBox().Visible);
    // The box width is in bitmap pixels: (110 - 10) * dpr, which is 200 at scale 2.
    EXPECT_EQ(cad.ZoomBox().Width, 100 * dpr);
    release(QPointF(110, 60), Qt::LeftButton);
    EXPECT_FALSE(cad.ZoomBox().Visible);
    // The release applies the zoom, hides the box and takes the cross cursor away.
    EXPECT_NE(widget.cursor().shape(), Qt::CrossCursor);
    EXPECT_DOUBLE_EQ(cad.CadSettings().view_height[1], twin.CadSettings().view_height[1]);
    EXPECT_DOUBLE_EQ(cad.CadSettings().screen_center_x[1], twin.CadSettings().screen_center_x[1]);

    // A pick at the layout position of a line's point reports it.
    cad.MakeLine(-1000, 0, 0, 1000, 0, 0);
    const TSettings &S = cad.CadSettings();
    // x maps view 0 to its layout position, and y lies 2 bitmap pixels from the line's row, so the
    // pick must allow a small offset. Both are divided by dpr to give layout positions.
    const QPointF onLine((0 * S.xscale[1] + S.x_plot_origin[1]) / dpr, (S.y_plot_origin[1] - 2) / dpr);
    int picked = -1;
    // The handler stores the reported element index; it stays -1 if no pick is reported.
    cad.OnPick = [&](QObject *, int n, TDPoint, TDPoint, TDPoint, TDPoint) { picked = n; };
    cad.Pick();
    press(onLine, Qt::LeftButton);
    release(onLine, Qt::LeftButton);
    EXPECT_EQ(picked, 0);
}
