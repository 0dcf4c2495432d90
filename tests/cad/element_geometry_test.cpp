// Arc measures, element readers and closest points of the geometry module's set.
#include "AddElement.h"
#include "CadDrawGeom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CadArcMeasures, SweepAndLength)
{
    struct Row { int mode; double sa, ea, sweep; };
    // Mode 3 measures ea - sa and mode 2 measures sa - ea, each adding 360 once when the
    // difference is 0 or less. So 10 to 370 gives 360, and 400 to 10 gives -390 + 360 = -30, since
    // inputs are not brought into range first. Mode 1 gives 360 for equal angles and 0 otherwise.
    const Row rows[] = {
        {3, 350, 10, 20}, {3, 10, 350, 340}, {3, 30, 30, 360}, {2, 30, 30, 360},
        {2, 10, 350, 20}, {2, 350, 10, 340}, {3, 10, 370, 360}, {3, 400, 10, -30},
        {1, 10, 20, 0}, {1, 20, 20, 360},
    };
    for (const Row &r : rows)
        EXPECT_DOUBLE_EQ(get_arc_angle(r.mode, r.sa, r.ea), r.sweep) << r.mode << " " << r.sa << " " << r.ea;
    // Length is |r| times the sweep in radians: radius 2 over 90 degrees is pi, the same for r =
    // -2. Equal angles give the full 2 pi, and a sweep of 0 (mode 1, or 370 to 10 in mode 3) gives
    // 0.
    EXPECT_NEAR(get_arc_length(3, 2, 0, 90), M_PI, 1e-12);
    EXPECT_NEAR(get_arc_length(3, -2, 0, 90), M_PI, 1e-12);
    EXPECT_NEAR(get_arc_length(3, 1, 30, 30), 2 * M_PI, 1e-12);
    EXPECT_EQ(get_arc_length(1, 1, 10, 20), 0.0);
    EXPECT_EQ(get_arc_length(3, 1, 370, 10), 0.0);
}

TEST(CadArcMeasures, AngleOfLineElement)
{
    struct Row { double x1, y1, x2, y2, angle; };
    const Row rows[] = {
        {0, 0, 1, 1, 224.99999999758}, {1, 1, 0, 0, 44.99999999758}, {0, 0, 0, 5, 90},
        {0, 5, 0, 0, 270}, {0, 0, 3, 0, 0}, {3, 0, 0, 0, 180}, {2, 2, 2, 2, 0},
        {0, 0, -1, 1, 315.00000000242}, {0, 0, 1, -1, 135.00000000242},
    };
    TElements list;
    for (const Row &r : rows) {
        TElement *e = addElement(list, 2, {r.x1, r.y1, 0, r.x2, r.y2, 0});
        EXPECT_NEAR(angle_of_line(*e), r.angle, 1e-10) << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2;
    }
    TElement *axis = addElement(list, 2, {0, 0, 0, 0, 5, 0});
    EXPECT_EQ(angle_of_line(*axis), 90.0);
}

TEST(CadArcMeasures, ArcEndPointsAndMiddle)
{
    double x1 = 11, y1 = 12, x2 = 13, y2 = 14;
    // Radius 0 returns 0 and leaves all four outputs as they were.
    EXPECT_EQ(get_arc_end_points_arc(TDArc{{1, 1, 0}, 0, 0, 90}, x1, y1, x2, y2), 0);
    EXPECT_EQ(x1, 11.0);
    EXPECT_EQ(y2, 14.0);
    EXPECT_EQ(get_arc_end_points_arc(TDArc{{1, 1, 0}, 2, 0, 90}, x1, y1, x2, y2), 1);
    EXPECT_DOUBLE_EQ(x1, 3.0);
    EXPECT_DOUBLE_EQ(y1, 1.0);
    // The end at 90 degrees lands 1.7e-10 off x = 1 because of the conversion factor.
    EXPECT_NEAR(x2, 0.99999999983, 1e-11);
    EXPECT_NEAR(y2, 3.0, 1e-12);

    TElements list;
    TElement *arc = addElement(list, 3, {1, 1, 4, 2, 0, 90});
    EXPECT_EQ(get_arc_end_points(*arc, x1, y1, x2, y2), 1);
    EXPECT_DOUBLE_EQ(x1, 3.0);

    double mx = 0, my = 0, mz = 0;
    mid_arc(*arc, mx, my, mz);
    // The middle of 0 to 90 is 45 degrees, so x is 1 + 2 cos 45 = 1 + sqrt 2. z comes from the
    // centre, 4.
    EXPECT_NEAR(mx, 1 + std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(my, 1 + std::sqrt(2.0), 1e-9);
    EXPECT_EQ(mz, 4.0);
    TElement *wrap = addElement(list, 3, {0, 0, 1, 1, 300, 60});
    // From 300 to 60 the sweep wraps through 0, so the middle is at 0 degrees, which is (1, 0) on
    // the unit circle.
    mid_arc(*wrap, mx, my, mz);
    EXPECT_NEAR(mx, 1.0, 1e-9);
    EXPECT_NEAR(my, 0.0, 1e-9);

    // The readers map coordinates by number whatever the type. The arc's radius 2 becomes Point2.x
    // and its end angle 90 becomes Point2.z.
    TDLine line = get_line_from_element(*arc);
    EXPECT_EQ(line.Point2.x, 2.0);
    EXPECT_EQ(line.Point2.z, 90.0);
    TDArc back = get_arc_from_element(*arc);
    EXPECT_EQ(back.Center.z, 4.0);
    EXPECT_EQ(back.r, 2.0);
    EXPECT_EQ(back.ea, 90.0);
}

TEST(CadArcMeasures, ClosestPoints)
{
    TElements list;
    TElement *vertical = addElement(list, 2, {0, 0, 0, 0, 10, 0});
    TDPoint p{7, 7, 7};
    // Query (0, 1) is nearer (0, 0), and the whole point, z included, is written.
    EXPECT_EQ(get_closest_endpoint(*vertical, {0, 1, 0}, p), 1);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.z, 0.0);
    EXPECT_EQ(get_closest_endpoint(*vertical, {0, 9, 0}, p), 1);
    EXPECT_EQ(p.y, 10.0);

    TElement *horizontal = addElement(list, 2, {0, 0, 0, 10, 0, 0});
    EXPECT_EQ(get_closest_point(*horizontal, {3, 4, 0}, p), 1);
    // The foot of (3, 4) on the x axis lands at x 3.000004, about 4e-6 off.
    EXPECT_NEAR(p.x, 3.000004, 1e-6);
    EXPECT_NEAR(p.y, 0.0, 1e-9);
    EXPECT_EQ(p.z, 0.0);

    TElement *arc = addElement(list, 3, {0, 0, 2, 5, 0, 90});
    // (0, -10) gives (0, -5), on the full circle even though 270 degrees lies outside the arc's 0
    // to 90 span. z is the centre's 2.
    EXPECT_EQ(get_closest_point(*arc, {0, -10, 0}, p), 1);
    EXPECT_NEAR(p.x, 0.0, 1e-6);
    EXPECT_NEAR(p.y, -5.0, 1e-9);
    EXPECT_EQ(p.z, 2.0);
    EXPECT_EQ(get_closest_endpoint(*arc, {1, 6, 0}, p), 1);
    EXPECT_NEAR(p.x, 0.0, 1e-9);
    EXPECT_NEAR(p.y, 5.0, 1e-9);
    EXPECT_EQ(p.z, 2.0);
    // (6, -1) is nearer the 0 degree end, (5, 0).
    EXPECT_EQ(get_closest_endpoint(*arc, {6, -1, 0}, p), 1);
    EXPECT_DOUBLE_EQ(p.x, 5.0);
    EXPECT_EQ(p.y, 0.0);

    TElement *dot = addElement(list, 3, {2, 3, 4, 0, 0, 90});
    // A zero-radius arc's closest end is its centre, (2, 3, 4).
    EXPECT_EQ(get_closest_endpoint(*dot, {9, 9, 9}, p), 1);
    EXPECT_EQ(p.x, 2.0);
    EXPECT_EQ(p.y, 3.0);
    EXPECT_EQ(p.z, 4.0);

    TElement *point = addElement(list, 1, {1, 2, 3});
    EXPECT_EQ(get_closest_point(*point, {9, 9, 9}, p), 1);
    EXPECT_EQ(p.z, 3.0);

    TElement *text = addElement(list, 5, {1, 2, 3});
    p = {7, 7, 7};
    // A text returns 1 from both calls but leaves p at (7, 7, 7).
    EXPECT_EQ(get_closest_point(*text, {0, 0, 0}, p), 1);
    EXPECT_EQ(get_closest_endpoint(*text, {0, 0, 0}, p), 1);
    EXPECT_EQ(p.x, 7.0);
    EXPECT_EQ(p.z, 7.0);

    TDPoint q{};
    // A query at the centre has no direction, so the call returns 0. It gives the 0 degree point
    // (3, 1) with the centre's z, 3.
    EXPECT_EQ(get_closest_point_arc(TDArc{{1, 1, 3}, 2, 0, 0}, {1, 1, 0}, q), 0);
    EXPECT_DOUBLE_EQ(q.x, 3.0);
    EXPECT_DOUBLE_EQ(q.y, 1.0);
    EXPECT_EQ(q.z, 3.0);
}

} // namespace
