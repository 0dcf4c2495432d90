// Picking through the drawing component's mouse methods: which element a
// requested pick reports, with what ends, middle and nearest point.
#include "CadDrawMain.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct Picked {
    int number = -1;
    TDPoint nearEnd, farEnd, mid, closest;
};

// A 400 x 300 bitmap at 10 pixels per unit, the top view centred on (5, 0).
struct PickFixture : ::testing::Test {
    TCadDraw cad;
    std::optional<Picked> picked;
    int events = 0;

    void SetUp() override
    {
        ensureApp();
        cad.SetBitmapSize(400, 300);
        frame(vTOP, 5, 0);
        cad.OnPick = [this](QObject *sender, int n, TDPoint a, TDPoint b, TDPoint m, TDPoint c) {
            EXPECT_EQ(sender, &cad);
            ++events;
            picked = Picked{n, a, b, m, c};
        };
    }

    void frame(TDView view, double cx, double cy)
    {
        cad.SetView(view);
        TSettings &S = cad.CadSettings();
        S.view_height[view] = 15.0; // 150 pixels of half height: 10 per unit
        S.screen_center_x[view] = cx;
        S.screen_center_y[view] = cy;
        cad.SetScale(-1.0);
    }

    // Requests a pick and clicks at the pixel of the view-plane point (u, v).
    std::optional<Picked> pickAt(double u, double v, int typeOfPick = 10)
    {
        const TSettings &S = cad.CadSettings();
        const int w = S.current_plot_window;
        const float px = static_cast<float>(u * S.xscale[w] + S.x_plot_origin[w]);
        const float py = static_cast<float>(v * S.yscale[w] + S.y_plot_origin[w]);
        picked.reset();
        cad.Pick();
        cad.CadSettings().type_of_pick = typeOfPick;
        cad.MouseDown(mbLeft, ssLeft, px, py);
        cad.MouseUp(mbLeft, 0, px, py);
        EXPECT_FALSE(cad.CadSettings().pick_flag);
        return picked;
    }
};

void expectPoint(const TDPoint &p, double x, double y, double z, double tol = 1e-6)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

} // namespace

TEST_F(PickFixture, LineWithinTolerancePixelsAndInsideItsSpan)
{
    cad.MakeLine(0, 0, 0, 10, 0, 0);
    auto hit = pickAt(7, 0.5); // 5 pixels off
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->number, 0);
    expectPoint(hit->nearEnd, 10, 0, 0);
    expectPoint(hit->farEnd, 0, 0, 0);
    expectPoint(hit->mid, 5, 0, 0);
    expectPoint(hit->closest, 7, 0, 0, 1e-4);
    EXPECT_FALSE(pickAt(5, 0.7));  // 7 pixels off
    EXPECT_FALSE(pickAt(11, 0));   // on the extension, outside the span
    EXPECT_FALSE(pickAt(-0.5, 0)); // likewise before its start
    EXPECT_EQ(events, 1);
}

TEST_F(PickFixture, PointsWithinTwiceTheToleranceOrTheToleranceAlone)
{
    cad.MakePoint(5, 5, 0);
    struct Case { double off; int typeOfPick; bool hit; } cases[] = {
        {1.1, 10, true}, {1.3, 10, false}, {0.5, 11, true}, {0.7, 11, false}, {1.1, 0, true},
    };
    for (const auto &c : cases) {
        auto hit = pickAt(5 + c.off, 5, c.typeOfPick);
        ASSERT_EQ(hit.has_value(), c.hit) << c.off << " " << c.typeOfPick;
        if (hit) {
            expectPoint(hit->nearEnd, 5, 5, 0);
            expectPoint(hit->mid, 5, 5, 0);
            expectPoint(hit->closest, 5, 5, 0);
        }
    }
    // A points-only pick never returns a line.
    cad.MakeLine(0, 8, 0, 10, 8, 0);
    EXPECT_FALSE(pickAt(5, 8, 11));
    EXPECT_TRUE(pickAt(5, 8, 10));
}

TEST_F(PickFixture, ArcAcrossZeroDegrees)
{
    frame(vTOP, 0, 0);
    cad.MakeArc(1, 0, 0, 0, 5, 350, 10);
    const double r = 5, k = 57.2957795131;
    for (double deg : {0.0, 355.0, 5.0}) {
        auto hit = pickAt(r * std::cos(deg / k), r * std::sin(deg / k));
        ASSERT_TRUE(hit) << deg;
        EXPECT_EQ(hit->number, 0);
        // The mouse position is truncated to a whole pixel (0.1 units).
        expectPoint(hit->closest, r * std::cos(deg / k), r * std::sin(deg / k), 0, 0.15);
        expectPoint(hit->mid, 5, 0, 0, 1e-6);
    }
    auto hit = pickAt(5, 0.01);
    ASSERT_TRUE(hit);
    expectPoint(hit->nearEnd, r * std::cos(10 / k), r * std::sin(10 / k), 0);
    expectPoint(hit->farEnd, r * std::cos(350 / k), r * std::sin(350 / k), 0);
    EXPECT_FALSE(pickAt(-5, 0));  // 180 degrees
    EXPECT_FALSE(pickAt(0, 5));   // 90 degrees
    EXPECT_FALSE(pickAt(5.7, 0)); // 7 pixels outside the circle
}

TEST_F(PickFixture, EqualAnglesMakeAFullCircle)
{
    frame(vTOP, 0, 0);
    cad.MakeArc(1, 0, 0, 0, 5, 30, 30);
    auto hit = pickAt(-5, 0);
    ASSERT_TRUE(hit);
    expectPoint(hit->nearEnd, 5, 0, 0);
    expectPoint(hit->farEnd, 5, 0, 0);
}

TEST_F(PickFixture, NothingInTheIsoViewOnHiddenLayersOrFarOut)
{
    cad.MakeLine(0, 0, 0, 10, 0, 0);
    EXPECT_FALSE(pickAt(40, 40));

    TSettings &S = cad.CadSettings();
    S.visible_layer[1] = false;
    EXPECT_FALSE(pickAt(5, 0));
    S.visible_layer[1] = true;
    cad.Elements()[0]->SetLayer(300); // outside the layer table
    EXPECT_FALSE(pickAt(5, 0));
    cad.Elements()[0]->SetLayer(1);
    ASSERT_TRUE(pickAt(5, 0));

    const int before = events;
    cad.SetView(vISO);
    EXPECT_FALSE(pickAt(5, 0));
    EXPECT_EQ(events, before);
}

TEST_F(PickFixture, NearestCandidateWinsAndACloseOneStopsTheWalk)
{
    cad.MakeLine(0, 0.3, 0, 10, 0.3, 0);
    cad.MakeLine(0, 0.1, 0, 10, 0.1, 0);
    cad.MakeLine(0, 0.12, 0, 10, 0.12, 0);
    auto hit = pickAt(5, 0.15);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->number, 2); // 0.03 away, nearer than the second line's 0.05

    // Two lines crossing under the mouse: the first in the list.
    TCadDraw &c = cad;
    c.Elements().Clear();
    c.MakeLine(0, -5, 0, 10, 5, 0);
    c.MakeLine(0, 5, 0, 10, -5, 0);
    hit = pickAt(5, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->number, 0);
}

TEST_F(PickFixture, FilterSkipsKindsItExcludes)
{
    frame(vTOP, 0, 0);
    cad.MakeArc(1, 0, 0, 0, 5, 0, 180);
    cad.MakeLine(-10, 5.3, 0, 10, 5.3, 0);
    auto hit = pickAt(0, 5.05);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->number, 0);

    cad.SetPickFilter(fLines);
    EXPECT_EQ(cad.CadSettings().pick_filter, 2);
    EXPECT_EQ(cad.GetPickFilter(), fLines);
    hit = pickAt(0, 5.05);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->number, 1);
    expectPoint(hit->mid, 0, 5.3, 0);

    struct Case { TDFilter f; int code; } codes[] = {{fAll, 0},      {fPoints, 1},    {fArcs, 3},
                                                      {fPointLine, 10}, {fPointArc, 11}, {fLineArc, 8}};
    for (const auto &c : codes) {
        cad.SetPickFilter(c.f);
        EXPECT_EQ(cad.CadSettings().pick_filter, c.code);
        EXPECT_EQ(cad.GetPickFilter(), c.f);
    }
    cad.CadSettings().pick_filter = 5;
    EXPECT_EQ(cad.GetPickFilter(), fAll);
}

TEST_F(PickFixture, TextsAnswerWithTheirOwnPoint)
{
    cad.MakeText(2, 3, "AB");
    cad.CadSettings().pick_filter = 5; // texts only
    auto hit = pickAt(2.5, 3);
    ASSERT_TRUE(hit);
    expectPoint(hit->nearEnd, 2, 3, 0);
    expectPoint(hit->mid, 2, 3, 0);
    expectPoint(hit->closest, 2, 3, 0);
}

TEST_F(PickFixture, FrontViewMeasuresInItsOwnPlane)
{
    frame(vFRONT, 5, 0);
    // Far apart along y, which the front view does not show: the line that
    // is nearer in (x, z) is the one picked.
    cad.MakeLine(0, 0, 0.35, 10, 0, 0.35);
    cad.MakeLine(0, 100, 0.1, 10, 100, 0.1);
    auto hit = pickAt(5, 0.2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->number, 1);
    expectPoint(hit->closest, 5, 100, 0.1, 1e-4);
    expectPoint(hit->mid, 5, 100, 0.1);

    // A point element at (1, 99, 2) lies at (1, 2) in this view.
    cad.Elements().Clear();
    cad.MakePoint(1, 99, 2);
    EXPECT_TRUE(pickAt(1, 2));
    EXPECT_FALSE(pickAt(1, 0));

    // The side view: (y, z).
    frame(vSIDE, 0, 0);
    cad.Elements().Clear();
    cad.MakeLine(7, 0, 0, 7, 10, 0);
    hit = pickAt(3, 0.2);
    ASSERT_TRUE(hit);
    expectPoint(hit->closest, 7, 3, 0, 1e-4);
}

TEST_F(PickFixture, ArcsOnlyInTheirOwnView)
{
    frame(vFRONT, 0, 0);
    cad.MakeArc(1, 0, 0, 0, 5, 0, 360);
    EXPECT_FALSE(pickAt(5, 0));
    cad.MakeArc(2, 0, 0, 0, 5, 0, 360);
    auto hit = pickAt(5, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->number, 1);
}

TEST_F(PickFixture, RequestIsUsedUpByTheNextRelease)
{
    cad.MakeLine(0, 0, 0, 10, 0, 0);
    cad.Pick(true);
    cad.Pick(false);
    EXPECT_FALSE(cad.CadSettings().pick_flag);
    EXPECT_EQ(cad.CadSettings().type_of_pick, 10);
    cad.MouseUp(mbLeft, 0, 200, 150);
    EXPECT_EQ(events, 0);
}
