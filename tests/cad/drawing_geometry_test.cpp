// The element module's own set of geometry routines against the geometry
// module's set: another conversion factor, and arcs of zero radius.
#include "CadDrawGeom.h"

#include <gtest/gtest.h>

namespace {

TEST(CadDrawingGeometry, ConversionFactor)
{
    // cadops converts radians with a different factor from the global set. 45 degrees comes out
    // 1.4e-11 high here and 2.4e-9 low there.
    EXPECT_NEAR(cadops::get_angle_degrees(0, 0, 1, 1), 45.0000000000139, 1e-12);
    EXPECT_NEAR(::get_angle_degrees(0, 0, 1, 1), 44.99999999758, 1e-11);
    EXPECT_NEAR(cadops::get_angle_degrees(0, 0, 2, 1), 26.5650511770862, 1e-12);
    EXPECT_NEAR(::get_angle_degrees(0, 0, 2, 1), 26.5650511756489, 1e-12);
    // Equal points give 0 rather than an undefined angle.
    EXPECT_EQ(cadops::get_angle_degrees(5, 5, 5, 5), 0.0);
    // The same 1e-7 nudges as the geometry module's set.
    EXPECT_NEAR(cadops::get_angle_degrees(0, 0, 1, 0), 360.0 - 1e-7 * 57.2957795131, 1e-9);
    EXPECT_NEAR(cadops::get_angle_degrees(0, 0, 0, 1), 90.0 + 1e-7 * 57.2957795131, 1e-9);

    TDPoint p;
    EXPECT_EQ(cadops::point_arc_angle(TDArc{{1, 1, 3}, 2, 0, 0}, 90, p), 0);
    // The point is the centre plus r times the cosine and sine of the angle. At 90 degrees x is 1
    // to within 1e-12, and z is the centre's 3.
    EXPECT_NEAR(p.x, 1.0 + 2 * std::cos(90 / 57.2957795131), 1e-15);
    EXPECT_NEAR(p.x, 1.0, 1e-12); // the geometry module's factor leaves -1.7e-10 here
    EXPECT_EQ(p.z, 3.0);
}

TEST(CadDrawingGeometry, ZeroRadius)
{
    TDPoint p;
    // With radius 0 every angle gives the centre, and the return is still 0.
    EXPECT_EQ(cadops::point_arc_angle(TDArc{{5, 5, 5}, 0, 0, 0}, 33, p), 0);
    EXPECT_EQ(p.x, 5.0);
    EXPECT_EQ(p.y, 5.0);
    EXPECT_EQ(p.z, 5.0);

    TElements list;
    TElement *arc = list.Add();
    arc->SetEtype(3);
    // Coordinates 1 and 2 set the centre (2, 3) and coordinate 6 the end angle 90. The radius,
    // coordinate 4, stays 0.
    arc->SetCoord(1, 2);
    arc->SetCoord(2, 3);
    arc->SetCoord(6, 90);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // cadops gives the centre for both ends of a zero-radius arc.
    cadops::get_arc_end_points(*arc, x1, y1, x2, y2);
    EXPECT_EQ(x1, 2.0);
    EXPECT_EQ(y1, 3.0);
    EXPECT_EQ(x2, 2.0);
    EXPECT_EQ(y2, 3.0);
    x1 = y1 = x2 = y2 = -1;
    EXPECT_EQ(::get_arc_end_points(*arc, x1, y1, x2, y2), 0); // the geometry module's set writes nothing
    EXPECT_EQ(x1, -1.0);

    double mx = 0, my = 0, mz = 0;
    // The middle and the closest point of a zero-radius arc are also its centre.
    cadops::mid_arc(*arc, mx, my, mz);
    EXPECT_EQ(mx, 2.0);
    EXPECT_EQ(my, 3.0);
    cadops::get_closest_point(*arc, {9, 9, 0}, p);
    EXPECT_EQ(p.x, 2.0);
    EXPECT_EQ(p.y, 3.0);
}

TEST(CadDrawingGeometry, SharedRoutines)
{
    // fix_angle brings angles into the range from 0 up to 360: 725 is 2 * 360 + 5, and 360 itself
    // becomes 0.
    EXPECT_EQ(cadops::fix_angle(725), 5.0);
    EXPECT_EQ(cadops::fix_angle(-30), 330.0);
    EXPECT_EQ(cadops::fix_angle(360), 0.0);
    EXPECT_DOUBLE_EQ(cadops::distance(0, 0, 3, 4), 5.0);
    // Far points are far, as in the geometry module.
    EXPECT_DOUBLE_EQ(cadops::distance(0, 0, 100000.5, 0), 100000.5);
    const TDPoint m = cadops::midpoint(0, 2, 4, 2, 4, 8);
    EXPECT_EQ(m.x, 1.0);
    EXPECT_EQ(m.z, 6.0);
    // Mode 3 from 350 to 10 wraps through 0, a sweep of 20.
    EXPECT_EQ(cadops::get_arc_angle(3, 350, 10), 20.0);

    TDPoint foot{9, 9, 9};
    cadops::get_closest_point_line(TDLine{{0, 0, 0}, {10, 0, 0}}, {3, 4, 0}, foot);
    EXPECT_NEAR(foot.x, 3.0, 1e-5);
    EXPECT_NEAR(foot.y, 0.0, 1e-9);
    EXPECT_EQ(foot.z, 0.0);

    TDPoint onCircle;
    cadops::get_closest_point_arc(TDArc{{0, 0, 1}, 5, 0, 0}, {0, 10, 0}, onCircle);
    EXPECT_NEAR(onCircle.x, 0.0, 1e-5);
    EXPECT_NEAR(onCircle.y, 5.0, 1e-9);
    // z comes from the arc's centre, 1, while the query has 0.
    EXPECT_EQ(onCircle.z, 1.0);
}

} // namespace
