/*
 * Checks the drawing extents kept in the settings' min_x, min_y, max_x and max_y. The Make
 * functions widen a box that starts at the origin, clamped at the coordinate limit. get_max_min
 * throws that box away and rebuilds it from the visible, undeleted lines, points and arcs. A fresh
 * Drawing pairs the settings with an element list, so each case starts from zero extents.
 */
#include "CadDrawOps.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Drawing {
    TSettings settings;
    TElements elements;
    // The application object is ensured before any element is made, so every Drawing can create
    // elements.
    Drawing() { ensureApp(); }
    // Each edge is compared within 1e-9 because arc extremes come from sine and cosine. The label
    // names the failing case.
    void expectExtents(double minX, double minY, double maxX, double maxY, const char *what) const
    {
        EXPECT_NEAR(settings.min_x, minX, 1e-9) << what;
        EXPECT_NEAR(settings.min_y, minY, 1e-9) << what;
        EXPECT_NEAR(settings.max_x, maxX, 1e-9) << what;
        EXPECT_NEAR(settings.max_y, maxY, 1e-9) << what;
    }
};

TEST(CadExtents, IncrementalExtentsStartAtTheOrigin)
{
    Drawing d;
    // The box starts at the origin, so the start point (2,3) does not raise the minimum: the
    // result is (0,0)-(5,7).
    MakeLine(d.settings, d.elements, 2, 3, 0, 5, 7, 0);
    d.expectExtents(0, 0, 5, 7, "one line");

    Drawing far;
    MakeLine(far.settings, far.elements, 0, 0, 0, 20000, -30000, 0);
    far.expectExtents(0, -30000, 20000, 0, "large drawings keep their true extents");

    Drawing huge;
    // The circle centred at x 1e9 with radius 1e9 would reach x 2e9, but max_x is held at 1e9.
    // min_x is 1e9 - 1e9 = 0.
    MakeArc(huge.settings, huge.elements, 1, 1e9, 0, 0, 1e9, 0, 360);
    huge.expectExtents(0, -1e9, 1e9, 1e9, "clamped at the coordinate limit");
}

// Arcs centred at the origin: end points and the axis extremes inside the
// counter-clockwise sweep (angles modulo 360).
TEST(CadExtents, ArcsCountTheirSweep)
{
    struct Row {
        const char *name;
        double r, sa, ea;
        double minX, minY, maxX, maxY;
    };
    // These are 10·sin 60° and 10·cos 60°, with degrees turned into radians by dividing by the
    // degrees per radian.
    const double s60 = 10 * std::sin(60 / 57.2957795131);
    const double c60 = 10 * std::cos(60 / 57.2957795131);
    const Row rows[] = {
        {"full circle", 5, 0, 360, -5, -5, 5, 5},
        {"quarter", 5, 0, 90, 0, 0, 5, 5},
        {"60 to 120 reaches the top", 10, 60, 120, -c60, s60, c60, 10},
        {"300 to 30 crosses 0", 10, 300, 30, c60, -s60, 10, 10 * std::sin(30 / 57.2957795131)},
        {"angles beyond a turn", 10, 420, 480, -c60, s60, c60, 10},
        {"negative angles", 10, -60, 60, c60, -s60, 10, s60},
        {"three quarters", 2, 90, 0, -2, -2, 2, 2},
        {"ends on the axes", 10, 90, 180, -10, 0, 0, 10},
    };
    // For example, 300 to 30 passes 0°, giving max_x 10. Its lowest point is at 300° (y = -s60),
    // and min_x is cos 300°·10 = c60.
    for (const Row &r : rows) {
        Drawing d;
        // Start from far-away extents so that only the arc counts.
        ASSERT_EQ(MakeArc(d.settings, d.elements, 1, 0, 0, 0, r.r, r.sa, r.ea), 0);
        // Without the rebuild, the box made by MakeArc would still hold the origin. For example,
        // the 60 to 120 row would keep min_y at 0 instead of s60.
        get_max_min(d.settings, d.elements);
        d.expectExtents(r.minX, r.minY, r.maxX, r.maxY, r.name);
    }
}

TEST(CadExtents, CirclesTextsAndOtherKindsDoNotCount)
{
    Drawing d;
    // Kind 4 is made as a circle, like the kind-4 rows in the make_element tests.
    make_element(d.settings, d.elements, 4, 0, 50, 50, 0, 5, 0, 0, 0, 0, 1, 0, 1);
    MakeText(d.settings, d.elements, 70, 70, QStringLiteral("T"));
    MakeRectangle(d.settings, d.elements, 80, 80, 4, 4, 0, 0);
    d.expectExtents(0, 0, 0, 0, "made");
    get_max_min(d.settings, d.elements);
    // With no element that counts, get_max_min leaves an inverted box: the minima at 9000 and the
    // maxima at -9000.
    d.expectExtents(9000, 9000, -9000, -9000, "no countable element");
}

TEST(CadExtents, SetExtentsStartsFromTheFirstCountedElement)
{
    Drawing d;
    d.settings.current_layer = 3;
    // This line widens the incremental box, but get_max_min skips it once layer 3 is hidden.
    MakeLine(d.settings, d.elements, -100, -100, 0, 100, 100, 0); // hidden below
    d.settings.current_layer = 1;
    MakeLine(d.settings, d.elements, 2, 3, 0, 5, 7, 0);
    MakePoint(d.settings, d.elements, 4, 8, 0);
    MakeLine(d.settings, d.elements, -50, -50, 0, 60, 60, 0);
    d.elements.GetElement(3)->SetDeleted(true);
    d.settings.visible_layer[3] = false;
    // Only the line (2,3)-(5,7) and the point (4,8) remain. The line gives the minimum and max_x,
    // and the point gives max_y 8.
    get_max_min(d.settings, d.elements);
    d.expectExtents(2, 3, 5, 8, "visible, undeleted");

    d.elements.GetElement(1)->SetLayer(300); // outside the layer table: invisible
    // A negative layer is invisible as well, so nothing counts in the rebuild.
    d.elements.GetElement(2)->SetLayer(-4);
    get_max_min(d.settings, d.elements);
    d.expectExtents(9000, 9000, -9000, -9000, "nothing visible");
}

TEST(CadExtents, ValuesThatAreNotFiniteAreSkipped)
{
    const double inf = std::numeric_limits<double>::infinity();
    Drawing d;
    // Creation turns an arc with an angle that is not finite into a full
    // circle, so the angle is set on the element afterwards.
    ASSERT_EQ(MakeArc(d.settings, d.elements, 1, 1, 1, 0, 2, 0, 90), 0);
    // Coordinate 5 holds the start angle, so only the end at 90° stays finite.
    d.elements.GetElement(0)->SetCoord(5, inf);
    get_max_min(d.settings, d.elements);
    // The end at 90° on radius 2 about (1,1) is (1,3). The swept extremes that depend on the start
    // angle are left out.
    d.expectExtents(1, 3, 1, 3, "only the finite end");
    ASSERT_EQ(make_element(d.settings, d.elements, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1), 1);
    // The point's x becomes NaN, so the point is skipped and the box stays at the arc's end.
    d.elements.GetElement(1)->SetCoord(1, std::numeric_limits<double>::quiet_NaN());
    get_max_min(d.settings, d.elements);
    d.expectExtents(1, 3, 1, 3, "the arc's finite end alone");
}

} // namespace
