// Angles, distances, points, lines and the geometry statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GeomStatus.h"
#include "GeomShapes.h"
#include "RorEzerEVEZor.h"

// Checks the free geometry routines behind TCadCalc: angle wrapping, direction angles, distances,
// midpoints, points and lines built from arcs and lines, and the texts for status codes.
// Constructors write into an output argument and return geomOk or a 9xx status. Outputs are seeded
// with kUnset, -777 in every coordinate, so the tests can see which coordinates a routine writes
// and which it leaves alone. Values are pinned exactly or to within the last few bits, because
// callers compare against them directly.
TEST(FixAngle, StepsExactlyForOrdinaryTurns)
{
    // fix_angle adds or removes whole turns of 360. 999999 drops 2777 turns to reach 279, and
    // -999999 gains 2778 turns to reach 81.
    struct Case { double in, out; } cases[] = {
        {360.0, 0.0}, {-30.0, 330.0}, {725.0, 5.0}, {0.0, 0.0}, {359.5, 359.5},
        {-720.0, 0.0}, {999999.0, 279.0}, {-999999.0, 81.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fix_angle(c.in), c.out) << c.in;
    // Exact stepping: 725 - 360 - 360, not a remainder.
    EXPECT_EQ(fix_angle(725.1), (725.1 - 360.0) - 360.0);
}

TEST(FixAngle, HugeAndNonFiniteAnglesNeverHang)
{
    // Outside the ordinary range the result is still a whole-turn remainder: 1000001 gives 281 and
    // -1e7 gives 80. 1e300 must still return a value in [0,360) rather than step through its
    // turns.
    EXPECT_EQ(fix_angle(1000001.0), 281.0);
    EXPECT_EQ(fix_angle(-1e7), 80.0);
    const double big = fix_angle(1e300);
    EXPECT_GE(big, 0.0);
    EXPECT_LT(big, 360.0);
    // Infinities come back unchanged and NaN stays NaN, so non-finite input is passed through, not
    // wrapped.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(fix_angle(inf), inf);
    EXPECT_EQ(fix_angle(-inf), -inf);
    EXPECT_TRUE(std::isnan(fix_angle(std::nan(""))));
}

// Repaired fault: a tiny negative angle plus 360 rounds to 360 itself, which
// left the result outside [0, 360).
TEST(FixAngle, TinyNegativeAngleGivesZero)
{
    // Each of these sums rounds to exactly 360, which must become 0.
    for (double a : {-1e-14, -1e-20, -std::numeric_limits<double>::denorm_min()})
        EXPECT_EQ(fix_angle(a), 0.0) << a;
    // For -1e-13 the sum already stays below 360, so only the range is checked.
    EXPECT_LT(fix_angle(-1e-13), 360.0);
}

TEST(DirectionAngle, AxisDirectionsCarryTheNudge)
{
    // Degrees are measured counterclockwise from the first point toward the second. Axis
    // directions are off by a few millionths: +x gives just under 360 rather than 0. The offset
    // shrinks with the run, so a run of 10 gives a tenth of it. Diagonals are off by about 2.4e-9,
    // and coincident points give exactly 0.
    struct Case { double x1, y1, x2, y2, deg; } cases[] = {
        {0, 0, 1, 0, 359.99999427042},  {0, 0, 10, 0, 359.99999942704},
        {0, 0, 0, 1, 90.00000573442},   {0, 0, -1, 0, 180.00000572958},
        {0, 0, 0, -1, 269.99999426558}, {0, 0, 1, 1, 44.99999999758},
        {5, 5, 5, 5, 0.0},              {0, 0, -1, 1, 135.00000000242},
        {0, 0, -1, -1, 224.99999999758}, {0, 0, 1, -1, 315.00000000242},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(get_angle_degrees(c.x1, c.y1, c.x2, c.y2), c.deg, 5e-11)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
    // Only x and y of the ends are used, so the z values 9 and -4 have no effect.
    EXPECT_EQ(get_angle_line(L(P(0, 0, 9), P(1, 1, -4))), get_angle_degrees(0, 0, 1, 1));
    EXPECT_EQ(get_angle_2_points(P(0, 0), P(-1, 0)), get_angle_degrees(0, 0, -1, 0));
}

TEST(DirectionAngle, RadiansAreNotNormalised)
{
    // Radians skip the wrap: +x gives the near-360 degree value divided by 57.29577951, not a
    // value near 0.
    EXPECT_EQ(get_angle_radians(3, 3, 3, 3), 0.0);
    EXPECT_NEAR(get_angle_radians(0, 0, 1, 1), std::atan(1.0), 1e-15);
    EXPECT_NEAR(get_angle_radians(0, 0, 1, 0), 359.99999427042 / 57.29577951, 1e-12);
}

TEST(Distance, HasNoCutOff)
{
    // 100000 and 100000.5 come back exactly, with no clamping at large sizes.
    EXPECT_EQ(_distance(0, 0, 100000, 0), 100000.0);
    EXPECT_EQ(_distance(0, 0, 100000.5, 0), 100000.5);
    EXPECT_EQ(_distance(0, 0, 3, 4), 5.0);
    EXPECT_EQ(_distance(2, 2, 2, 2), 0.0);
    // distance_2_points ignores the z of 100; distance_3d uses z.
    EXPECT_EQ(distance_2_points(P(0, 0, 0), P(3, 4, 100)), 5.0);
    EXPECT_EQ(distance_3d(P(0, 0, 0), P(200000, 0, 0)), 200000.0);
    EXPECT_EQ(distance_3d(P(1, 2, 3), P(3, 5, 9)), 7.0);
    EXPECT_EQ(get_length_of_line(L(P(1, 2, 3), P(3, 5, 9))), 7.0);
}

TEST(MidPoint, PerAxis)
{
    // Each axis is halved separately: (0+2)/2, (0+4)/2, (0-6)/2.
    expectPoint(_midPoint(0, 0, 0, 2, 4, -6), 1, 2, -3, 0);
    expectPoint(midPoint_2_points(P(1, 1, 1), P(2, 3, 5)), 1.5, 2, 3, 0);
}

TEST(PointArcAngle, PointOnTheCircle)
{
    TDPoint p = kUnset;
    EXPECT_EQ(point_arc_angle(C(P(1, 1, 3), 2), 0.0, p), geomOk);
    // The centre plus the radius along angle 0 gives (1+2, 1), and z comes from the centre.
    expectPoint(p, 3, 1, 3, 0);
    // The truncated factor: 90 degrees is a hair past a right angle.
    point_arc_angle(C(P(0, 0), 1), 90.0, p);
    EXPECT_NEAR(p.x, -8.45e-11, 1e-12);
    EXPECT_NEAR(p.y, 1.0, 1e-15);
    // A negative radius gives the opposite side.
    point_arc_angle(C(P(0, 0), -2), 0.0, p);
    expectPoint(p, -2, 0, 0, 1e-15);
}

TEST(PointArcAngle, ZeroRadiusGivesTheCentre)
{
    TDPoint p = kUnset;
    // With radius 0 the angle of 33 has no effect, and the whole centre, z included, is written.
    EXPECT_EQ(point_arc_angle(C(P(5, 5, 5), 0), 33.0, p), geomOk);
    expectPoint(p, 5, 5, 5, 0);
}

TEST(PointCenterArc, KeepsZ)
{
    TDPoint p = kUnset;
    EXPECT_EQ(point_center_arc(C(P(4, 6, 8), 3), p), geomOk);
    // Only x and y are copied, so p.z keeps its -777.
    expectPoint(p, 4, 6, -777, 0);
}

TEST(Line2Points, UndefinedLineStillFilled)
{
    TDLine l;
    // Even with geomUndefinedLine the line is filled with both ends.
    EXPECT_EQ(line_2_points(P(1, 1, 0), P(1, 1, 5), l), geomUndefinedLine);
    expectPoint(l.Point2, 1, 1, 5, 0);
    EXPECT_EQ(line_2_points(P(1, 1, 0), P(2, 1, 5), l), geomOk);
    expectPoint(l.Point1, 1, 1, 0, 0);
    expectPoint(l.Point2, 2, 1, 5, 0);
}

TEST(LinePointAngle, FromAPointBothZZero)
{
    TDLine l;
    // The line starts at the point's x and y, but both ends get z = 0. Five units at 0 degrees end
    // at (6,2,0).
    EXPECT_EQ(line_point_angle(P(1, 2, 7), 0.0, 5.0, l), geomOk);
    expectPoint(l.Point1, 1, 2, 0, 0);
    expectPoint(l.Point2, 6, 2, 0, 0);
    // Zero length: a line of zero length at its start.
    EXPECT_EQ(line_point_angle(P(1, 2, 7), 45.0, 0.0, l), geomOk);
    expectPoint(l.Point1, 1, 2, 0, 0);
    expectPoint(l.Point2, 1, 2, 0, 0);
}

TEST(Point2Lines, SlopeFormIntersections)
{
    // In the last case the slopes are 1 and 1+2e-6 and the intercepts are 0 and 1. That gives x =
    // 1/(1-(1+2e-6)) = -500000, and y = x.
    struct Case { TDLine a, b; double x, y; } cases[] = {
        {L(P(0, 0), P(2, 2)), L(P(0, 2), P(2, 0)), 1, 1},
        // A vertical line takes a run of 1e-6.
        {L(P(2, 0), P(2, 5)), L(P(0, 1), P(5, 1)), 1.9999998, 1},
        {L(P(0, 1), P(5, 1)), L(P(2, 0), P(2, 5)), 1.9999998, 1},
        // Slopes 1e-6 apart are still two lines.
        {L(P(0, 0), P(1, 1)), L(P(0, 1), P(1, 1 + 1 + 2e-6)), -500000, -500000},
    };
    for (const auto &c : cases) {
        TDPoint p = kUnset;
        EXPECT_EQ(point_inter_2_lines(c.a, c.b, p), geomOk);
        // The tolerance grows with the size of the expected value, so -500000 gets 5e-4 of slack.
        EXPECT_NEAR(p.x, c.x, 1e-9 * std::max(1.0, std::fabs(c.x)));
        EXPECT_NEAR(p.y, c.y, 1e-9 * std::max(1.0, std::fabs(c.y)));
        EXPECT_EQ(p.z, 0.0);
    }
}

TEST(Point2Lines, ParallelAndVerticalPairsReport902)
{
    // Slopes less than 1e-6 apart, or two vertical lines, report geomParallelLines and leave p at
    // kUnset. Two bare points fall under the same rule.
    const TDLine cases[][2] = {
        {L(P(0, 0), P(1, 1)), L(P(0, 3), P(2, 5))},          // equal slopes
        {L(P(0, 0), P(0, 5)), L(P(3, 0), P(3, 5))},          // vertical, same rise
        {L(P(0, 0), P(0, 5)), L(P(3, 0), P(3, 1))},          // vertical, other rise
        {L(P(0, 0), P(1, 1)), L(P(0, 1), P(1, 2 + 5e-7))},   // slopes below 1e-6 apart
        {L(P(0, 0), P(0, 0)), L(P(0, 1), P(0, 1))},          // two bare points
    };
    for (const auto &c : cases) {
        TDPoint p = kUnset;
        EXPECT_EQ(point_inter_2_lines(c[0], c[1], p), geomParallelLines);
        expectPoint(p, -777, -777, -777, 0);
    }
}

TEST(ClosestPointLine, FootOnTheInfiniteLine)
{
    TDPoint p = kUnset;
    EXPECT_EQ(get_closest_point_line(L(P(0, 0), P(10, 0)), P(3, 4), p), geomOk);
    expectPoint(p, 3.000004, 0, 0, 1e-9);
    // Beyond the segment's end, on a slanted line.
    EXPECT_EQ(get_closest_point_line(L(P(0, 0), P(1, 1)), P(10, 8, 5), p), geomOk);
    expectPoint(p, 9, 9, 0, 1e-9);
    // A vertical line.
    EXPECT_EQ(get_closest_point_line(L(P(2, 0), P(2, 5)), P(7, 3), p), geomOk);
    // The vertical case gets a looser tolerance of 1e-5.
    expectPoint(p, 2, 3, 0, 1e-5);
}

TEST(LineOffset, MovesTowardThePick)
{
    TDLine out;
    // The pick lies above the segment, so a distance of 2 lifts it to y = 2, and both ends shift
    // by -2e-6 in x.
    EXPECT_EQ(offset_line(L(P(0, 0), P(10, 0)), 2.0, P(5, 5), out), geomOk);
    expectPoint(out.Point1, -2.0e-6, 2, 0, 1e-7);
    expectPoint(out.Point2, 9.999998, 2, 0, 1e-7);
    // Each end keeps its z; a negative distance moves away from the pick.
    EXPECT_EQ(offset_line(L(P(0, 0, 3), P(0, 10, 4)), -1.5, P(5, 5), out), geomOk);
    expectPoint(out.Point1, -1.5, 0, 3, 1e-5);
    expectPoint(out.Point2, -1.5, 10, 4, 1e-5);
    // A slanted line by sqrt(2) toward the pick.
    EXPECT_EQ(offset_line(L(P(0, 0), P(4, 4)), std::sqrt(2.0), P(0, 4), out), geomOk);
    expectPoint(out.Point1, -1, 1, 0, 1e-9);
    expectPoint(out.Point2, 3, 5, 0, 1e-9);
}

TEST(LineOffset, ZeroDistanceLeavesTheLine)
{
    TDLine out;
    const TDLine in = L(P(1, 2, 3), P(7, -4, 5));
    // A zero distance returns the input ends exactly, z included.
    EXPECT_EQ(offset_line(in, 0.0, P(5, 5), out), geomOk);
    expectPoint(out.Point1, 1, 2, 3, 0);
    expectPoint(out.Point2, 7, -4, 5, 0);
}

TEST(GeometryStatus, Texts)
{
    // Only 902 to 908 have texts. The neighbours 901 and 909, as well as 0 and negative codes,
    // give "Undefined".
    struct Case { int code; const char *text; } cases[] = {
        {902, "PARALLEL LINES"},           {903, "UNDEFINED LINE"},
        {904, "ARC DOES NOT INTERSECT"},   {905, "RADIUS DOES NOT INTERSECT"},
        {906, "CONCENTRIC CIRCLES"},       {907, "CAN'T ALLOCATE MEMORY"},
        {908, "3 POINTS ON SAME LINE"},    {901, "Undefined"},
        {909, "Undefined"},                {0, "Undefined"},
        {-1, "Undefined"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(geometry_status_text(c.code), c.text) << c.code;
}

TEST(GeometryStatus, CheckHandsTheTextOnAndReturnsTheCode)
{
    // 0 and 103 give no text, and 103 also returns 0. 9xx codes use the geometry texts, a few
    // codes have their own names, and any other code gives "I/O Error" followed by the code.
    struct Case { int code; const char *text; int result; } cases[] = {
        {0, "", 0},
        {103, "", 0},
        {905, "RADIUS DOES NOT INTERSECT", 905},
        {902, "PARALLEL LINES", 902},
        {1, "I/O Error 1", 1},
        {6, "Library Requires Seperate Data Segments", 6},
        {2, "FILE NOT FOUND", 2},
        {162, "HARDWARE FAILURE", 162},
        {4, "I/O Error 4", 4},
        {-1, "I/O Error -1", -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(check_error2_text(c.code), c.text) << c.code;
        EXPECT_EQ(CHECK_ERROR2(c.code), c.result) << c.code;
    }
    // error_box2 returns 0 for any message.
    EXPECT_EQ(error_box2("anything"), 0);
}

TEST(GeometryStatus, PlainDecimal)
{
    EXPECT_EQ(str_int2(-12), "-12");
    EXPECT_EQ(str_int2(0), "0");
    EXPECT_EQ(str_int2(2147483647), "2147483647");
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit in int, and
    // its full decimal form must come back.
    EXPECT_EQ(str_int2(-2147483647 - 1), "-2147483648");
}
