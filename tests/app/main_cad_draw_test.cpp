// The main window's two drawing components.
#include "ProgramTest.h"

#include "CadDrawWidget.h"
#include "MainUnit.h"
#include "StartUp.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using MainCadDrawTest = ProgramTest;

} // namespace

TEST_F(MainCadDrawTest, ComponentsCarryTheirNamesAndColours)
{
    struct Case {
        const char *name;
        TCadDrawWidget *widget;
        quint32 drawColor;
        int cadType;
    };
    const Case cases[] = {{"CadDraw1", MainForm->CadDraw1, 0xFFFFFFFFu, 1}, {"CadDraw2", MainForm->CadDraw2, 0xFF32CD32u, 0}};
    for (const Case &c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.name;
        EXPECT_EQ(MainForm->findChild<QWidget *>(c.name), c.widget);
        TCadDraw *cad = MainForm->findChild<TCadDraw *>(c.name);
        ASSERT_NE(cad, nullptr) << c.name;
        EXPECT_EQ(cad, &c.widget->Cad());
        EXPECT_EQ(cad->GetBackgroundColor(), 0xFF000000u) << c.name;
        EXPECT_EQ(cad->GetCurrentColor(), c.drawColor) << c.name;
        EXPECT_EQ(cad->GetCadType(), c.cadType) << c.name;
        EXPECT_EQ(cad->ScreenScale(), 1.0f);
    }
}

TEST_F(MainCadDrawTest, DrawingFitsWithZoomAll)
{
    // The window is shown at a fixed size with the flat tab current, and pending events are
    // processed, so CadDraw1 is laid out and its bitmap sized before anything is measured.
    MainForm->resize(900, 700);
    MainForm->show();
    MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    QApplication::processEvents();

    TCadDrawWidget *widget = MainForm->CadDraw1;
    TCadDraw &cad = widget->Cad();
    const int W = cad.Bitmap().width();
    const int H = cad.Bitmap().height();
    ASSERT_GT(W, 40);
    ASSERT_GT(H, 40);
    // The bitmap is the widget's size in device pixels, truncated: for example, 401 logical pixels
    // at a ratio of 1.5 gives 601.5, so 601.
    EXPECT_EQ(W, static_cast<int>(std::trunc(widget->width() * widget->devicePixelRatioF())));
    EXPECT_EQ(H, static_cast<int>(std::trunc(widget->height() * widget->devicePixelRatioF())));

    // A 100 by 50 frame with a circle inside, as the cone drawings do.
    cad.Elements().Clear();
    // MakeLine returns the new element's index, and after Clear the first one is 0.
    EXPECT_EQ(cad.MakeLine(0, 0, 0, 100, 0, 0), 0);
    cad.MakeLine(100, 0, 0, 100, 50, 0);
    cad.MakeLine(100, 50, 0, 0, 50, 0);
    cad.MakeLine(0, 50, 0, 0, 0, 0);
    cad.MakeArc(1, 50, 25, 0, 20, 0, 360);
    ASSERT_EQ(cad.Elements().Count(), 5);
    // SetExtents takes its bounds from the elements, so the extents checked below are the frame's.
    cad.SetExtents();
    const TSettings &S = cad.CadSettings();
    EXPECT_DOUBLE_EQ(S.min_x, 0.0);
    EXPECT_DOUBLE_EQ(S.max_x, 100.0);
    EXPECT_DOUBLE_EQ(S.min_y, 0.0);
    EXPECT_DOUBLE_EQ(S.max_y, 50.0);
    cad.ZoomAll();

    // The centre of the drawing is on the centre pixel, and its larger pixel
    // extent fills the smaller side less a tenth.
    double cx = 0, cy = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The final false argument is passed the same way in all three conversions.
    ASSERT_TRUE(cad.world_to_pixel(50, 25, 0, false, cx, cy));
    EXPECT_NEAR(cx, W / 2, 1.0);
    EXPECT_NEAR(cy, H / 2, 1.0);
    ASSERT_TRUE(cad.world_to_pixel(0, 0, 0, false, x0, y0));
    ASSERT_TRUE(cad.world_to_pixel(100, 50, 0, false, x1, y1));
    // Worked case: with W 900 and H 600, m is 600, the margin is nearbyint(60) = 60, and M is 540
    // pixels for the drawing's larger pixel extent.
    const double m = std::min(W, H);
    const double M = m - std::nearbyint(0.1 * m);
    // Pixel y grows downward, so world y 0 maps to y0 below y1, and the height is y0 - y1.
    EXPECT_NEAR(std::max(x1 - x0, y0 - y1), M, 1.0);
    EXPECT_GE(x0, 0);
    EXPECT_LT(x1, W);
    EXPECT_GE(y1, 0);
    EXPECT_LT(y0, H);

    // The frame is drawn in white on black.
    const QImage &img = cad.Bitmap();
    // At the frame's horizontal middle, the top and bottom edges are white, while a point 3 pixels
    // in from the lower-left corner stays black background.
    const int mid = static_cast<int>((x0 + x1) / 2);
    EXPECT_EQ(img.pixel(mid, static_cast<int>(y0)), 0xFFFFFFFFu);
    EXPECT_EQ(img.pixel(mid, static_cast<int>(y1)), 0xFFFFFFFFu);
    EXPECT_EQ(img.pixel(static_cast<int>(x0) + 3, static_cast<int>(y0) - 3), 0xFF000000u);
}
