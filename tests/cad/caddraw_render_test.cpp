// Rendering of the drawing component, checked on the pixels of its bitmap.
#include "CadDrawMain.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr quint32 kBlack = 0xFF000000u;
constexpr quint32 kWhite = 0xFFFFFFFFu;
constexpr quint32 kRed = 0xFFFF0000u;

// A W by H bitmap on black where world (x, y) lands on pixel (x, H - y).
void oneToOne(TCadDraw &cad, int W, int H)
{
    cad.SetBitmapSize(W, H);
    TSettings &S = cad.CadSettings();
    S.xscale[1] = 1.0;
    S.yscale[1] = -1.0;
    S.x_plot_origin[1] = 0.0f;
    S.y_plot_origin[1] = static_cast<float>(H);
    cad.SetBackgroundColor(kBlack);
}

TElement *addElement(TCadDraw &cad, int kind, std::initializer_list<double> coords, quint32 color = kWhite,
                     int layer = 1, int view = 1, int linetype = 0)
{
    TElement *e = cad.Elements().Add();
    e->SetEtype(kind);
    int i = 1;
    for (double c : coords)
        e->SetCoord(i++, c);
    e->SetLineColor(color);
    e->SetLayer(layer);
    e->SetView(view);
    e->SetLinetype(linetype);
    return e;
}

quint32 px(const TCadDraw &cad, int x, int y) { return cad.Bitmap().pixel(x, y); }

int countLit(const TCadDraw &cad, quint32 color)
{
    int n = 0;
    const QImage &img = cad.Bitmap();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == color;
    return n;
}

struct RenderFixture : ::testing::Test {
    void SetUp() override { ensureApp(); }
};

} // namespace

TEST_F(RenderFixture, LinePixels)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    addElement(cad, 2, {10, 50, 0, 60, 50, 0});
    addElement(cad, 2, {20, 90, 0, 20, 70, 0}, kRed);
    cad.Redraw();
    for (int x = 10; x <= 60; ++x)
        EXPECT_EQ(px(cad, x, 50), kWhite) << x;
    EXPECT_EQ(px(cad, 9, 50), kBlack);
    EXPECT_EQ(px(cad, 61, 50), kBlack);
    EXPECT_EQ(px(cad, 35, 49), kBlack);
    EXPECT_EQ(px(cad, 35, 51), kBlack);
    for (int y = 10; y <= 30; ++y)
        EXPECT_EQ(px(cad, 20, y), kRed) << y;
    EXPECT_EQ(countLit(cad, kWhite), 51);
    EXPECT_EQ(countLit(cad, kRed), 21);
}

TEST_F(RenderFixture, HighlightColours)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    TElement *a = addElement(cad, 2, {10, 50, 0, 60, 50, 0});
    cad.Redraw();
    ASSERT_EQ(px(cad, 30, 50), kWhite);

    // Highlight 3 paints the line in the background colour: it is erased.
    a->SetHighlight(3);
    cad.DrawElement(0);
    EXPECT_EQ(countLit(cad, kWhite), 0);

    a->SetHighlight(2);
    cad.DrawElement(0);
    EXPECT_EQ(px(cad, 30, 50), kRed);
    a->SetHighlight(5);
    a->Draw();
    EXPECT_EQ(px(cad, 30, 50), 0xFFFF00FFu);
    a->SetHighlight(8);
    cad.Redraw();
    EXPECT_EQ(px(cad, 30, 50), 0xFFFFFF00u);

    // With clipboard_on a group member is drawn in its own colour; a line
    // primitive then only sets the stroke.
    a->SetHighlight(2);
    cad.CadSettings().clipboard_on = true;
    cad.Redraw();
    EXPECT_EQ(countLit(cad, kWhite), 0);
    EXPECT_EQ(cad.Canvas().StrokeColor(), kWhite);
    cad.CadSettings().clipboard_on = false;

    // A rectangle keeps its own colour when it is a group member.
    TElement *r = addElement(cad, 13, {50, 20, 0, 10, 6, 0}, kWhite);
    r->SetFillColor(0xFF0000FFu);
    r->SetHighlight(2);
    cad.Redraw();
    EXPECT_EQ(px(cad, 50, 80), 0xFF0000FFu);

    // A deleted element leaves the bitmap alone.
    const QImage before = cad.Bitmap();
    a->SetDeleted(true);
    a->SetHighlight(0);
    cad.DrawElement(0);
    a->Draw();
    EXPECT_EQ(cad.Bitmap(), before);
}

TEST_F(RenderFixture, ArcStartAndSweep)
{
    struct Case {
        double sa, ea;
        std::initializer_list<double> lit, dark; // angles on the circle
    };
    const Case cases[] = {
        {0, 90, {10, 45, 80}, {135, 180, 225, 315}},
        {350, 10, {355, 0, 5}, {30, 90, 180, 270, 340}},
        {90, 0, {100, 180, 270, 350}, {30, 45, 60}},
        {-90, 90, {-80, 0, 80}, {100, 180, 260}},
        {720 + 45, 720 + 135, {60, 90, 120}, {0, 180, 270}},
    };
    for (const Case &c : cases) {
        TCadDraw cad;
        oneToOne(cad, 200, 200);
        addElement(cad, 3, {100, 100, 0, 60, c.sa, c.ea});
        cad.Redraw();
        auto lit = [&](double deg) {
            // A 3 by 3 neighbourhood of the point on the circle.
            const double a = deg / 57.2957795131;
            const int x = static_cast<int>(std::lround(100 + 60 * std::cos(a)));
            const int y = static_cast<int>(std::lround(100 - 60 * std::sin(a)));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (px(cad, x + dx, y + dy) == kWhite)
                        return true;
            return false;
        };
        for (double d : c.lit)
            EXPECT_TRUE(lit(d)) << c.sa << "-" << c.ea << " at " << d;
        for (double d : c.dark)
            EXPECT_FALSE(lit(d)) << c.sa << "-" << c.ea << " at " << d;
    }
}

TEST_F(RenderFixture, ArcsByViewCode)
{
    TCadDraw cad;
    oneToOne(cad, 200, 200);
    // A front-view arc shown in the top view is a straight segment along x.
    // With the default matrix it lies at world y = -centre z.
    addElement(cad, 3, {100, 100, -100, 50, 0, 180}, kWhite, 1, 2);
    cad.Redraw();
    EXPECT_EQ(px(cad, 100, 100), kWhite);
    EXPECT_EQ(px(cad, 140, 100), kWhite);
    EXPECT_EQ(px(cad, 100, 60), kBlack);

    // A view code without a rule draws nothing.
    cad.Elements().Clear();
    addElement(cad, 3, {100, 100, 0, 50, 0, 180}, kWhite, 1, 7);
    cad.Redraw();
    EXPECT_EQ(countLit(cad, kWhite), 0);
    EXPECT_EQ(cad.draw_3d_arc(kWhite, 0, 100, 100, 0, 50, 0, 180, 0), 0);
    EXPECT_EQ(cad.draw_3d_arc(kWhite, 0, 100, 100, 0, 50, 0, 180, 5), 0);

    // Non-finite angles or coordinates draw nothing and return.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(cad.draw_3d_arc(kWhite, 0, 100, 100, 0, 50, nan, 180, 1), 0);
    EXPECT_EQ(cad.draw_3d_arc(kWhite, 0, inf, 100, 0, 50, 0, 180, 1), 0);
    cad.DrawArc2(100, 100, 0, 50, 0, static_cast<float>(inf), kWhite, 0, 1);
    cad.DrawLine2(0, 0, 0, static_cast<float>(nan), 10, 0, kWhite, 0);
    EXPECT_EQ(countLit(cad, kWhite), 0);
    // Huge angles are brought into range at once (no endless loop).
    cad.DrawArc2(100, 100, 0, 50, 1e30f, 2e30f, kWhite, 0, 1);
    EXPECT_GT(countLit(cad, kWhite), 0);
}

TEST_F(RenderFixture, SegmentCountsOfDraw3dArc)
{
    TCadDraw cad;
    cad.SetBitmapSize(100, 100);
    cad.CadSettings().xscale[1] = 50.0;
    struct Case {
        double r, sa, ea;
        int n;
    };
    const Case cases[] = {
        {10, 0, 90, 78},     // 785 pixels long
        {0.1, 0, 90, 10},    // at least 10
        {1000, 0, 360, 360}, // at most 360
        {1000, 30, 30, 360}, // equal angles: a full circle
        {10, 350, 10, 17},   // 20 degrees: 174.5 pixels
    };
    for (const Case &c : cases)
        EXPECT_EQ(cad.draw_3d_arc(kWhite, 0, 0, 0, 0, c.r, c.sa, c.ea, -1), c.n) << c.r << " " << c.ea;

    // linearcs draws top-view arcs as segments too.
    TCadDraw top;
    oneToOne(top, 200, 200);
    top.CadSettings().linearcs = true;
    addElement(top, 3, {100, 100, 0, 60, 0, 90});
    top.Redraw();
    EXPECT_EQ(px(top, 100 + 60, 100), kWhite);
    EXPECT_EQ(px(top, 100, 100 - 60), kWhite);
    EXPECT_EQ(px(top, 40, 100), kBlack);
}

TEST_F(RenderFixture, LineTypesSelectTheDash)
{
    TCadDraw cad;
    oneToOne(cad, 200, 20);
    addElement(cad, 2, {10, 10, 0, 190, 10, 0}, kWhite, 1, 1, 2);
    cad.Redraw();
    const int dotted = countLit(cad, kWhite);
    EXPECT_GT(dotted, 30);
    EXPECT_LT(dotted, 120);
    EXPECT_EQ(cad.Canvas().Dash(), Qt::DotLine);
    // Line type 5 keeps the dash in force.
    cad.Elements().GetElement(0)->SetLinetype(5);
    cad.Redraw();
    EXPECT_EQ(countLit(cad, kWhite), dotted);
    for (int lt : {0, 1, 21}) {
        cad.Elements().GetElement(0)->SetLinetype(lt);
        cad.Redraw();
        EXPECT_EQ(countLit(cad, kWhite), 181) << lt;
    }
    cad.Elements().GetElement(0)->SetLinetype(3);
    cad.Redraw();
    EXPECT_EQ(cad.Canvas().Dash(), Qt::DashDotLine);
    const int dashdot = countLit(cad, kWhite);
    EXPECT_GT(dashdot, dotted);
    EXPECT_LT(dashdot, 181);
    cad.Elements().GetElement(0)->SetLinetype(24);
    cad.Redraw();
    EXPECT_EQ(cad.Canvas().Dash(), Qt::DashDotDotLine);
}

TEST_F(RenderFixture, FarLinesAreClippedAndPointsGuarded)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    addElement(cad, 2, {-1e8, 50, 0, 1e8, 50, 0});
    addElement(cad, 2, {-1e9, -1e9, 0, 1e9, 1e9, 0}, kRed); // the diagonal
    cad.Redraw();
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(px(cad, x, 50) == kWhite || px(cad, x, 50) == kRed, true) << x;
    EXPECT_EQ(px(cad, 30, 70), kRed);

    // A point marker: a cross of 5 pixels each way; beyond 100000 pixels none.
    TCadDraw p;
    oneToOne(p, 100, 100);
    addElement(p, 1, {50, 50, 0});
    addElement(p, 1, {100001, 5, 0});
    p.Redraw();
    EXPECT_EQ(px(p, 55, 50), kWhite);
    EXPECT_EQ(px(p, 45, 50), kWhite);
    EXPECT_EQ(px(p, 50, 45), kWhite);
    EXPECT_EQ(countLit(p, kWhite), 21);
}

TEST_F(RenderFixture, HugeLinesLightTheirWholeRowOrColumn)
{
    // Ends 3e18 pixels away at 10 pixels per unit: the row y = 5 and the
    // column x = 3 cross the whole bitmap, in both directions.
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    TSettings &S = cad.CadSettings();
    S.xscale[1] = 10.0;
    S.yscale[1] = -10.0;
    S.CurrentColor = kWhite;
    S.current_linetype = 0;
    cad.DrawLine(-3e17f, 5, 0, 3e17f, 5, 0);
    cad.DrawLine(3, 3e17f, 0, 3, -3e17f, 0);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(px(cad, i, 50), kWhite) << "row, x " << i;
        EXPECT_EQ(px(cad, 30, i), kWhite) << "column, y " << i;
    }
    EXPECT_EQ(countLit(cad, kWhite), 199);
}

TEST_F(RenderFixture, CirclesFillInTheirOwnColour)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    cad.CadSettings().CurrentColor = kRed;
    cad.DrawCircle(50, 50, 0, 20, true);
    EXPECT_EQ(px(cad, 50, 50), kRed);
    EXPECT_EQ(px(cad, 60, 45), kRed);
    cad.Redraw();
    cad.DrawCircle(50, 50, 0, 20, false);
    EXPECT_EQ(px(cad, 50, 50), kBlack);
    EXPECT_GT(countLit(cad, kRed), 100);
    // Under one pixel: nothing.
    cad.Redraw();
    cad.DrawCircle(50, 50, 0, 0.4f, true);
    EXPECT_EQ(countLit(cad, kRed), 0);
    // Codes that draw nothing.
    for (int code : {101, 600, 200, 560, 601, 961})
        cad.drawcircle2(50, 50, 0, 20, kRed, 0, code);
    EXPECT_EQ(countLit(cad, kRed), 0);

    // Filled polygons too.
    cad.DrawFilledPolygon(QPolygonF({QPointF(10, 10), QPointF(40, 10), QPointF(40, 40)}), 0xFF00FF00u);
    EXPECT_EQ(px(cad, 35, 20), 0xFF00FF00u);
}

TEST_F(RenderFixture, RedrawModesAndLayers)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    cad.SetShowAxis(true);
    cad.Redraw();
    EXPECT_EQ(countLit(cad, kRed), 0); // an empty drawing: no axes
    cad.SetShowAxis(false);

    addElement(cad, 2, {10, 10, 0, 90, 10, 0}, kWhite, 3);
    TElement *g = addElement(cad, 2, {10, 30, 0, 90, 30, 0}, kWhite, 4);
    addElement(cad, 2, {10, 50, 0, 90, 50, 0}, kWhite, 0);
    g->SetHighlight(2);
    cad.CadSettings().visible_layer[3] = false;
    cad.Redraw();
    EXPECT_EQ(px(cad, 50, 90), kBlack); // hidden layer
    EXPECT_EQ(px(cad, 50, 70), kRed);   // group member
    EXPECT_EQ(px(cad, 50, 50), kWhite); // layer 0 is visible

    cad.CadSettings().redraw_mode = 2;
    cad.Redraw();
    EXPECT_EQ(px(cad, 50, 70), kRed);
    EXPECT_EQ(px(cad, 50, 50), kBlack);
    EXPECT_EQ(cad.CadSettings().redraw_mode, 1);

    cad.Redraw();
    cad.DrawLayer(3); // whether visible or not
    EXPECT_EQ(px(cad, 50, 90), kWhite);
    cad.SetBackgroundColor(kBlack);
    cad.CadSettings().visible_layer[0] = false;
    cad.Redraw();
    EXPECT_EQ(px(cad, 50, 50), kBlack);
    cad.DrawLayer(0);
    EXPECT_EQ(px(cad, 50, 50), kWhite);
    cad.DrawLayer(255); // no such layer
    cad.DrawLayer(-1);

    // Layers outside 0 to 254 are never visible.
    cad.Elements().Clear();
    addElement(cad, 2, {10, 50, 0, 90, 50, 0}, kWhite, 300);
    addElement(cad, 2, {10, 60, 0, 90, 60, 0}, kWhite, -1);
    cad.Redraw();
    EXPECT_EQ(countLit(cad, kWhite), 0);
}

TEST_F(RenderFixture, CandleAndRectangle)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    cad.CadSettings().CurrentColor = 0xFF0000FFu;
    // Body 20 wide (coordinate 6), from 40 to 60 high, wicks to 70 and 35.
    TElement *c = addElement(cad, 15, {50, 60, 40, 20, 15, 20});
    c->SetFillColor(kRed);
    cad.Redraw();
    EXPECT_EQ(px(cad, 50, 50), kRed);
    EXPECT_EQ(px(cad, 42, 50), kRed);
    EXPECT_EQ(px(cad, 38, 50), kBlack);
    EXPECT_EQ(px(cad, 50, 32), 0xFFC0C0C0u); // top wick, world y 68
    EXPECT_EQ(px(cad, 50, 62), 0xFFC0C0C0u); // bottom wick, world y 38
    c->SetFillColor(0xFF123456u);
    cad.Redraw();
    EXPECT_EQ(px(cad, 50, 50), 0xFF0000FFu); // other colours take CurrentColor

    // Outline only without a fill colour.
    cad.Elements().Clear();
    addElement(cad, 13, {50, 50, 0, 40, 20, 0}, kWhite);
    cad.Redraw();
    EXPECT_EQ(px(cad, 50, 50), kBlack);
    EXPECT_EQ(px(cad, 30, 50), kWhite);
    EXPECT_EQ(px(cad, 50, 40), kWhite);

    // Narrower than a pixel: the outline is still stroked where it lies.
    cad.Elements().Clear();
    addElement(cad, 13, {50, 50, 0, 0.2, 20, 0}, kWhite);
    cad.Redraw();
    EXPECT_EQ(px(cad, 50, 50), kWhite);
    EXPECT_EQ(px(cad, 50, 45), kWhite);
    EXPECT_EQ(px(cad, 0, 0), kBlack);
}

TEST_F(RenderFixture, EllipseIsCentredOnCoordinateOneHoweverDrawn)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    // Centre (50, 50), 40 wide, 20 high; coordinate 4 plays no part.
    TElement *e = addElement(cad, 12, {50, 50, 0, 30, 40, 20});
    cad.Redraw();
    auto litNear = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            if (px(cad, x + dx, y) == kWhite)
                return true;
        return false;
    };
    EXPECT_TRUE(litNear(30, 50));
    EXPECT_TRUE(litNear(70, 50));
    EXPECT_FALSE(litNear(15, 50));
    const QImage plotted = cad.Bitmap();
    cad.clear_background();
    e->Draw();
    EXPECT_EQ(cad.Bitmap(), plotted);
}

TEST_F(RenderFixture, ScenesNestAndPrimitivesOpenTheirOwn)
{
    TCadDraw cad;
    oneToOne(cad, 50, 50);
    TCadCanvas &canvas = cad.Canvas();
    int changes = 0;
    QObject::connect(&cad, &TCadDraw::BitmapChanged, [&] { ++changes; });
    canvas.BeginScene();
    canvas.BeginScene();
    cad.DrawLine2(0, 25, 0, 50, 25, 0, kWhite, 0);
    canvas.EndScene();
    EXPECT_EQ(canvas.SceneDepth(), 1);
    EXPECT_EQ(changes, 0);
    canvas.EndScene();
    EXPECT_EQ(canvas.SceneDepth(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(px(cad, 10, 25), kWhite);
    cad.DrawLine2(25, 0, 0, 25, 50, 0, kRed, 0); // outside a scene
    EXPECT_EQ(canvas.SceneDepth(), 0);
    EXPECT_EQ(px(cad, 25, 10), kRed);
    canvas.EndScene(); // unbalanced: harmless
    EXPECT_EQ(canvas.SceneDepth(), 0);
}

TEST_F(RenderFixture, TextAndImage)
{
    TCadDraw cad;
    oneToOne(cad, 120, 60);
    TElement *t = addElement(cad, 5, {10, 50, 0, 0});
    t->SetText("WWW");
    cad.Images().push_back([] {
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(QColor::fromRgba(0xFF00FF00u));
        return img;
    }());
    TElement *im = addElement(cad, 10, {80, 40, 8, 8});
    im->SetFillColor(0);
    TElement *bad = addElement(cad, 10, {80, 20, 8, 8});
    bad->SetFillColor(7); // no such image
    cad.Redraw();
    EXPECT_GT(countLit(cad, kWhite), 5);
    EXPECT_EQ(px(cad, 83, 23), 0xFF00FF00u);
    EXPECT_EQ(countLit(cad, 0xFF00FF00u), 64);
}

// Repaired fault: an arc stored with unnormalised angles (400 to 10) was
// drawn over 330 degrees by the canvas path and over 30 by the segmented path
// (views 2 to 4, linearcs, printing). Both now sweep the same 330 degrees.
TEST_F(RenderFixture, ArcPathsAgreeOnUnnormalisedAngles)
{
    struct Case {
        double sa, ea;
        std::initializer_list<double> lit, dark;
    };
    const Case cases[] = {
        {400, 10, {60, 180, 300, 5}, {20, 25, 30}},
        {-300, -350, {70, 180, 0}, {20, 30, 40}},
        {45, 765, {0, 90, 180, 270}, {}}, // 765 is 45: the full circle
    };
    for (const Case &c : cases) {
        for (bool segmented : {false, true}) {
            TCadDraw cad;
            oneToOne(cad, 200, 200);
            cad.CadSettings().linearcs = segmented;
            addElement(cad, 3, {100, 100, 0, 60, c.sa, c.ea});
            cad.Redraw();
            auto lit = [&](double deg) {
                const double a = deg / 57.2957795131;
                const int x = static_cast<int>(std::lround(100 + 60 * std::cos(a)));
                const int y = static_cast<int>(std::lround(100 - 60 * std::sin(a)));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (px(cad, x + dx, y + dy) == kWhite)
                            return true;
                return false;
            };
            for (double d : c.lit)
                EXPECT_TRUE(lit(d)) << c.sa << "-" << c.ea << " segmented " << segmented << " at " << d;
            for (double d : c.dark)
                EXPECT_FALSE(lit(d)) << c.sa << "-" << c.ea << " segmented " << segmented << " at " << d;
        }
    }
    TCadDraw cad;
    oneToOne(cad, 200, 200);
    EXPECT_EQ(cad.draw_3d_arc(kWhite, 0, 100, 100, 0, 60, 400, 10, 1),
              cad.draw_3d_arc(kWhite, 0, 100, 100, 0, 60, 40, 10, 1));
}

// Repaired fault: an arc in a view whose matrix is all zero (the iso view's
// default) collapsed onto one pixel at the origin. It draws nothing; a line
// of zero length still shows its one-pixel dot.
TEST_F(RenderFixture, ArcWithAZeroMatrixDrawsNothing)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    cad.Redraw();
    EXPECT_EQ(cad.draw_3d_arc(kWhite, 0, 0, 0, 0, 40, 0, 180, 4), 0);
    addElement(cad, 3, {0, 0, 0, 40, 0, 180}, kWhite, 1, 4);
    cad.Redraw();
    EXPECT_EQ(countLit(cad, kWhite), 0);

    cad.Elements().Clear();
    addElement(cad, 2, {30, 30, 0, 30, 30, 0});
    cad.Redraw();
    EXPECT_EQ(countLit(cad, kWhite), 1);
    EXPECT_EQ(px(cad, 30, 70), kWhite);
}

// Pens and brushes reach the painter only when they change: every change
// still shows, through lines, filled and outlined shapes in any order.
TEST_F(RenderFixture, EveryColourChangeShows)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    constexpr quint32 kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;
    addElement(cad, 2, {5, 90, 0, 95, 90, 0}, kRed);
    addElement(cad, 2, {5, 80, 0, 95, 80, 0}, kRed);
    TElement *box = addElement(cad, 13, {50, 50, 0, 20, 20, 0}, kGreen);
    box->SetFillColor(kBlue);
    addElement(cad, 2, {5, 10, 0, 95, 10, 0}, kGreen);
    addElement(cad, 4, {20, 30, 0, 6}, kWhite);
    addElement(cad, 2, {5, 5, 0, 95, 5, 0}, kRed);
    for (int pass = 0; pass < 2; ++pass) { // the second with the painter state of the first
        cad.Redraw();
        EXPECT_EQ(px(cad, 50, 10), kRed);
        EXPECT_EQ(px(cad, 50, 20), kRed);
        EXPECT_EQ(px(cad, 50, 50), kBlue);
        EXPECT_EQ(px(cad, 50, 90), kGreen);
        EXPECT_EQ(px(cad, 20, 64), kWhite);
        EXPECT_EQ(px(cad, 20, 70), kBlack); // the circle is not filled
        EXPECT_EQ(px(cad, 50, 95), kRed);
    }
}

// Selecting the whole group, clearing it and drawing every element each
// paint through one painter: the bitmap changes once, not once per element.
TEST_F(RenderFixture, GroupOperationsPaintInOneScene)
{
    TCadDraw cad;
    oneToOne(cad, 100, 100);
    for (int i = 0; i < 50; ++i)
        addElement(cad, 2, {1.0 + i, 10, 0, 1.0 + i, 90, 0});
    cad.Redraw();
    int changes = 0;
    QObject::connect(&cad, &TCadDraw::BitmapChanged, [&] { ++changes; });
    cad.Elements().AddToGroup(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(px(cad, 10, 50), kRed);
    cad.Elements().ClearGroup();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(px(cad, 10, 50), kWhite);
    cad.Elements().Draw();
    EXPECT_EQ(changes, 3);
}

// Repaired fault: ZoomAll in the iso view centred the fixed isometric
// projection of the extents, not the projection the view draws with, so the
// fitted drawing stood off centre.
TEST_F(RenderFixture, ZoomAllCentresTheIsoView)
{
    TCadDraw cad;
    cad.SetBitmapSize(400, 300);
    cad.SetBackgroundColor(kBlack);
    addElement(cad, 2, {100, 40, 0, 300, 40, 0});
    addElement(cad, 2, {300, 40, 0, 300, 140, 0});
    addElement(cad, 2, {300, 140, 0, 100, 140, 0});
    addElement(cad, 2, {100, 140, 0, 100, 40, 0});
    cad.SetView(vISO);
    cad.SetExtents();
    cad.ZoomAll();
    int left = 400, right = -1, top = 300, bottom = -1;
    const QImage &img = cad.Bitmap();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_NEAR((left + right) / 2.0, 200.0, 2.0);
    EXPECT_NEAR((top + bottom) / 2.0, 150.0, 2.0);
}

// Lines in a row are handed to the painter together. What shows must be what
// drawing them one by one shows: the same pixels, the last drawn on top, every
// line before a shape beneath it, and a look at the bitmap in the middle of a
// scene sees every line drawn so far.
TEST_F(RenderFixture, LinesDrawnTogetherShowAsOneByOne)
{
    constexpr quint32 kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;
    const quint32 colours[] = {kRed, kGreen, kBlue, kWhite};
    auto drawLines = [&](TCadDraw &cad) {
        // More lines than go to the painter at once, crossing each other,
        // with a pen change now and then and a box in the middle.
        for (int i = 0; i < 3000; ++i) {
            const double a = i * 0.7;
            const quint32 c = colours[(i / 7) % 4];
            cad.DrawLine2(60 + 55 * std::cos(a), 60 + 55 * std::sin(a), 0, 60 - 40 * std::cos(a * 1.3),
                          60 - 40 * std::sin(a * 1.3), 0, c, i % 50 == 0 ? 2 : 0);
            if (i == 1500) {
                cad.Canvas().SetFillColor(kBlue);
                cad.Canvas().Rectangle(QRectF(50, 50, 20, 20), true);
            }
        }
    };
    TCadDraw oneByOne;
    oneToOne(oneByOne, 120, 120);
    oneByOne.Canvas().Clear(kBlack);
    drawLines(oneByOne); // each line its own scene, so drawn at once

    TCadDraw together;
    oneToOne(together, 120, 120);
    together.Canvas().Clear(kBlack);
    together.Canvas().BeginScene();
    drawLines(together);
    EXPECT_EQ(together.Bitmap(), oneByOne.Bitmap()); // seen in the middle of the scene
    together.Canvas().EndScene();
    EXPECT_EQ(together.Bitmap(), oneByOne.Bitmap());

    // A clear in the middle of a scene leaves no line of before it.
    together.Canvas().BeginScene();
    together.DrawLine2(0, 10, 0, 100, 10, 0, kRed, 0);
    together.Canvas().Clear(kBlack);
    together.Canvas().EndScene();
    EXPECT_EQ(countLit(together, kBlack), 120 * 120);
}

// Redraws wait while held (holds nest) and the last release paints once: one
// clear, one plot, one change of the bitmap. A release with nothing due
// paints nothing; a new bitmap size paints at once, held or not.
TEST_F(RenderFixture, HeldRedrawsPaintOnceAtTheLastRelease)
{
    TCadDraw cad;
    oneToOne(cad, 50, 50);
    addElement(cad, 2, {5, 25, 0, 45, 25, 0});
    int changes = 0;
    QObject::connect(&cad, &TCadDraw::BitmapChanged, [&] { ++changes; });
    const std::uint64_t clears = cad.Canvas().ClearCount();
    const std::uint64_t redraws = cad.RedrawCount();
    EXPECT_EQ(px(cad, 25, 25), kBlack); // not painted yet

    {
        const TCadRedrawHold outer{&cad};
        {
            const TCadRedrawHold inner{&cad, nullptr};
            cad.Redraw();
            cad.ZoomAll();
            cad.Elements().Clear();
            addElement(cad, 2, {25, 5, 0, 25, 45, 0}, kRed);
            cad.SetExtents();
            cad.ZoomAll();
            EXPECT_TRUE(cad.RedrawDue());
        }
        EXPECT_TRUE(cad.RedrawHeld());
        EXPECT_EQ(cad.RedrawCount(), redraws);
        EXPECT_EQ(cad.Canvas().ClearCount(), clears);
        EXPECT_EQ(changes, 0);
    }
    EXPECT_FALSE(cad.RedrawHeld());
    EXPECT_FALSE(cad.RedrawDue());
    EXPECT_EQ(cad.RedrawCount(), redraws + 1);
    EXPECT_EQ(cad.Canvas().ClearCount(), clears + 1);
    EXPECT_GE(changes, 1);
    EXPECT_GT(countLit(cad, kRed), 0);
    EXPECT_EQ(countLit(cad, kWhite), 0); // the line removed while held is gone

    {
        const TCadRedrawHold idle{&cad};
    }
    EXPECT_EQ(cad.RedrawCount(), redraws + 1);

    cad.HoldRedraw();
    cad.Redraw();
    cad.SetBitmapSize(40, 40);
    EXPECT_EQ(cad.RedrawCount(), redraws + 2);
    EXPECT_EQ(cad.Bitmap().size(), QSize(40, 40));
    EXPECT_TRUE(cad.RedrawHeld());
    EXPECT_FALSE(cad.RedrawDue());
    cad.ReleaseRedraw();
    EXPECT_EQ(cad.RedrawCount(), redraws + 2);
    cad.ReleaseRedraw(); // unbalanced: harmless
    cad.Redraw();
    EXPECT_EQ(cad.RedrawCount(), redraws + 3);
}

// A new size fits the drawing and paints it once, not once for the size and
// again for the fit.
TEST_F(RenderFixture, ResizePaintsOnce)
{
    TCadDraw cad;
    oneToOne(cad, 50, 50);
    addElement(cad, 2, {5, 25, 0, 45, 25, 0});
    const std::uint64_t redraws = cad.RedrawCount();
    const std::uint64_t clears = cad.Canvas().ClearCount();
    cad.SetExtents();
    cad.Resize(80, 60);
    EXPECT_EQ(cad.RedrawCount(), redraws + 1);
    EXPECT_EQ(cad.Canvas().ClearCount(), clears + 1);
    EXPECT_EQ(cad.Bitmap().size(), QSize(80, 60));
    EXPECT_GT(countLit(cad, kWhite), 40); // fitted: the line spans most of the width
}
