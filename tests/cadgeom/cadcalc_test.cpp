// The geometry calculator: its own computations and what it forwards.
#include <gtest/gtest.h>

#include <cmath>

#include "CadCalc.h"
#include "GeomShapes.h"
#include "RorEzerEVEZor.h"

// Checks TCadCalc, a calculator object that carries a Name and a version string. Some of its
// methods compute results of their own: vertex angles, segment–rectangle overlap, arc measures and
// expression parsing. Other methods forward to the free geometry routines, and the tests expect
// exactly what those routines return, often comparing against them directly. Forwarded routines
// report 0 or a 9xx status, while PointXYZ, GetArcEndPoints and Parse use 1 for success.
TEST(CadCalc, NameAndVersion)
{
    TCadCalc calc("CadCalc1");
    EXPECT_EQ(calc.Name, "CadCalc1");
    EXPECT_EQ(calc.Version(), "3.0.0.0");
}

TEST(CadCalc, VertexAngle)
{
    // GetVertexAngle takes the end of one arm, the vertex, then the end of the other arm. A
    // zero-length arm gives 0 instead of dividing by zero: in the first case it is the first arm,
    // and in the second case it is the second arm.
    const TCadCalc calc;
    EXPECT_EQ(calc.GetVertexAngle(0, 0, 0, 0, 0, 0, 1, 0, 0), 0.0);
    EXPECT_EQ(calc.GetVertexAngle(1, 2, 3, 5, 5, 5, 5, 5, 5), 0.0);
    // Right and straight angles come out a few parts in 1e13 above 90 and 180, so these are
    // matched with a tolerance.
    EXPECT_NEAR(calc.GetVertexAngle(1, 0, 0, 0, 0, 0, 0, 1, 0), 90.00000000002777, 1e-11);
    EXPECT_NEAR(calc.GetVertexAngle(1, 0, 0, 0, 0, 0, -1, 0, 0), 180.00000000005554, 1e-11);
    // The vertex is (1,1,7) and the arms point along (1,1,0) and (1,0,0), so the angle between
    // them is 45 degrees.
    EXPECT_NEAR(calc.GetVertexAngle(2, 2, 7, 1, 1, 7, 2, 1, 7), 45.0, 1e-9);
    // Collinear arms whose cosine rounds just above 1 still give 0, not NaN.
    const double ax = 0.1, ay = 0.3 + 0.7, az = 1.0;
    // b is a scaled by 7*0.37, so both arms point the same way.
    const double bx = ax * 7 * 0.37, by = ay * 7 * 0.37, bz = az * 7 * 0.37;
    const double same = calc.GetVertexAngle(ax, ay, az, 0, 0, 0, bx, by, bz);
    EXPECT_FALSE(std::isnan(same));
    EXPECT_EQ(same, 0.0);
    // Negating b reverses the arm, so the clamp on the other side must give 180, with the same
    // small excess as above.
    const double opposite = calc.GetVertexAngle(ax, ay, az, 0, 0, 0, -bx, -by, -bz);
    EXPECT_NEAR(opposite, 180.00000000005554, 1e-9);
}

TEST(CadCalc, LineInRectIsTheStrictOverlapOfTheGivenCorners)
{
    const TCadCalc calc;
    // The segment's corners are used exactly as given, never sorted. a must lie strictly before
    // the rectangle's far sides, and b strictly beyond its near sides. In the third case b.X is 3,
    // which is not beyond the left side at 4, so a segment given right to left fails.
    struct Case { TRectF r; TPointF a, b; bool in; } cases[] = {
        {{0, 0, 10, 10}, {1, 1}, {3, 1}, true},   // horizontal segment
        {{0, 0, 10, 10}, {1, 1}, {1, 3}, true},   // vertical segment
        {{4, 0, 10, 10}, {5, 5}, {3, 5}, false},  // given right to left
        {{4, 0, 10, 10}, {3, 4}, {5, 6}, true},
        {{0, 0, 10, 10}, {10, 1}, {12, 3}, false}, // touching edge only
        {{0, 0, 10, 10}, {-5, -5}, {20, 20}, true},
        {{0, 4, 10, 10}, {1, 5}, {3, 3}, false},  // given bottom to top
        {{0, 4, 10, 10}, {1, 3}, {3, 5}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(calc.LineInRect(c.r, c.a, c.b), c.in)
            << c.a.X << "," << c.a.Y << " " << c.b.X << "," << c.b.Y;
}

TEST(CadCalc, LineInRectComparesSinglePrecision)
{
    // Corners are compared as float. The same cast that rounds 1 - 1e-9 up to 1 is applied here,
    // so the rectangles merely touch.
    const TCadCalc calc;
    // 1 - 1e-9 is 1 in 32 bits: the rectangles only touch.
    EXPECT_FALSE(calc.LineInRect({0, 0, 1, 1}, {static_cast<float>(1.0 - 1e-9), 0.5f}, {2, 0.6f}));
    EXPECT_TRUE(calc.LineInRect({0, 0, 1, 1}, {static_cast<float>(1.0 - 1e-7), 0.5f}, {2, 0.6f}));
}

TEST(CadCalc, ForwardsTheApplicationsRoutines)
{
    const TCadCalc calc;
    // p is seeded with -1 so the test can see which coordinates PointArcAngle writes.
    TDPoint p{-1, -1, -1};
    // The point at angle 0 on a circle of radius 2 centred at (1,1,3) is (3,1,3); its z comes from
    // the centre.
    EXPECT_EQ(calc.PointArcAngle(C(P(1, 1, 3), 2), 0, p), 0);
    EXPECT_EQ(p.x, 3.0);
    EXPECT_EQ(p.y, 1.0);
    EXPECT_EQ(p.z, 3.0);
    // With radius 0 the angle of 10 has no effect and the centre is returned.
    EXPECT_EQ(calc.PointArcAngle(C(P(5, 5, 5), 0), 10, p), 0);
    EXPECT_EQ(p.x, 5.0);
    EXPECT_EQ(p.z, 5.0);

    TDLine l;
    // With length 0 the line's end is its start, but z is set to 0, so the 7 is dropped.
    EXPECT_EQ(calc.LinePointAngle(P(1, 2, 7), 0, 0, l), 0);
    EXPECT_EQ(l.Point2.x, 1.0);
    EXPECT_EQ(l.Point2.y, 2.0);
    EXPECT_EQ(l.Point2.z, 0.0);

    TDLine off;
    // Moving the x-axis segment 2 toward the pick (5,5) lifts it to y=2. Its start lands at x =
    // -2e-6, as in the free routine.
    EXPECT_EQ(calc.LineOffset(L(P(0, 0), P(10, 0)), 2, P(5, 5), off), 0);
    EXPECT_NEAR(off.Point1.x, -2.0e-6, 1e-7);
    EXPECT_NEAR(off.Point2.y, 2.0, 1e-9);

    const TDPoint m = calc.MidPoint(0, 0, 0, 4, -2, 8);
    EXPECT_EQ(m.x, 2.0);
    EXPECT_EQ(m.y, -1.0);
    EXPECT_EQ(m.z, 4.0);

    // Angles are wrapped into [0,360): -30 becomes 330 and 725 becomes 5.
    EXPECT_EQ(calc.FixAngle(-30), 330.0);
    EXPECT_EQ(calc.FixAngle(725), 5.0);
}

TEST(CadCalc, ForwardsThePrimitives)
{
    const TCadCalc calc;
    // Each forwarded value must equal the primitive bit for bit, so exact equality is used.
    EXPECT_EQ(calc.GetAngle(0, 0, 1, 1), get_angle_degrees(0, 0, 1, 1));
    EXPECT_EQ(calc.GetAngle2Points(P(0, 0), P(-1, 0)), get_angle_degrees(0, 0, -1, 0));
    EXPECT_EQ(calc.GetAngleLine(L(P(0, 0), P(0, -1))), get_angle_degrees(0, 0, 0, -1));
    EXPECT_EQ(calc.Distance(0, 0, 100000.5, 0), 100000.5);
    // Distance2Points ignores z, so this is 5 although the z values differ by 8. Distance3D uses
    // all three axes: differences of 2, 3 and 6 give 7.
    EXPECT_EQ(calc.Distance2Points(P(0, 0, 1), P(3, 4, 9)), 5.0);
    EXPECT_EQ(calc.Distance3D(P(1, 2, 3), P(3, 5, 9)), 7.0);
    EXPECT_EQ(calc.GetLineLength(L(P(1, 2, 3), P(3, 5, 9))), 7.0);
    const TDPoint m = calc.MidPoint2Points(P(1, 1, 1), P(2, 3, 5));
    EXPECT_EQ(m.y, 2.0);

    TDPoint p{0, 0, 9};
    // Only x and y are copied from the centre; p keeps its own z of 9.
    EXPECT_EQ(calc.PointCenterArc(C(P(4, 6, 8), 3), p), 0);
    EXPECT_EQ(p.x, 4.0);
    EXPECT_EQ(p.z, 9.0);

    TDLine l;
    // Ends that share x and y give 903 even though their z values differ.
    EXPECT_EQ(calc.Line2Points(P(1, 1, 0), P(1, 1, 5), l), 903);
    EXPECT_EQ(calc.Point2Lines(L(P(0, 0), P(2, 2)), L(P(0, 2), P(2, 0)), p), 0);
    EXPECT_NEAR(p.x, 1.0, 1e-12);
    // Two vertical lines report 902.
    EXPECT_EQ(calc.Point2Lines(L(P(0, 0), P(0, 2)), L(P(1, 2), P(1, 0)), p), 902);
    EXPECT_EQ(calc.GetClosestPointLine(L(P(0, 0), P(10, 0)), P(3, 4), p), 0);
    EXPECT_NEAR(p.x, 3.000004, 1e-9);

    // 0 means success rather than an error, so it has no text and gives "Undefined".
    EXPECT_EQ(calc.CalcErr(906), "CONCENTRIC CIRCLES");
    EXPECT_EQ(calc.CalcErr(0), "Undefined");
}

TEST(CadCalc, OwnMeasures)
{
    const TCadCalc calc;
    TDPoint p{-1, -1, -1};
    EXPECT_EQ(calc.PointXYZ(1, 2, 3, p), 1);
    expectPoint(p, 1, 2, 3, 0);

    const TDLine up = L(P(0, 0, 0), P(0, 5, 0));
    // An upward line gives exactly 90, and the line itself is unchanged afterwards.
    EXPECT_EQ(calc.AngleOfLine(up), 90.0);
    EXPECT_EQ(up.Point2.y, 5.0);
    // The direction toward (1,1) gives 224.99999999758, the same value get_angle_degrees gives
    // toward (-1,-1).
    EXPECT_NEAR(calc.AngleOfLine(L(P(0, 0), P(1, 1))), 224.99999999758, 1e-9);

    TDArc half = C(P(0, 0, 7), 2);
    half.sa = 0, half.ea = 180;
    // The middle of a 0–180 arc of radius 2 is the point at 90 degrees, (0,2), and it keeps the
    // centre's z of 7.
    expectPoint(calc.MidArc(half), 0, 2, 7, 1e-9);

    // The sweep runs counterclockwise from start to end. From 350 to 10 is 20, from 10 to 350 is
    // 340, and equal angles give a full 360.
    EXPECT_EQ(calc.GetArcAngle(350, 10), 20.0);
    EXPECT_EQ(calc.GetArcAngle(10, 350), 340.0);
    EXPECT_EQ(calc.GetArcAngle(30, 30), 360.0);
    // Radius 2 times a quarter turn of pi/2 gives pi.
    EXPECT_NEAR(calc.GetArcLength(2, 0, 90), M_PI, 1e-12);

    TDPoint e1{0, 0, 5}, e2{0, 0, 6};
    TDArc quarter = C(P(1, 1), 2);
    quarter.sa = 0, quarter.ea = 90;
    // The end points get their x and y from the arc, but each keeps its own z of 5 and 6.
    EXPECT_EQ(calc.GetArcEndPoints(quarter, e1, e2), 1);
    expectPoint(e1, 3, 1, 5, 0);
    expectPoint(e2, 0.99999999983, 3, 6, 1e-10);
    TDPoint u1 = kUnset, u2 = kUnset;
    // A zero radius returns 0 and leaves both points at kUnset.
    EXPECT_EQ(calc.GetArcEndPoints(C(P(1, 1), 0), u1, u2), 0);
    expectPoint(u1, -777, -777, -777, 0);
    expectPoint(u2, -777, -777, -777, 0);
}

TEST(CadCalc, NearerIntersectionOfTwoCircles)
{
    const TCadCalc calc;
    TDPoint p;
    // The circles meet at (4,3) and (4,-3). The pick (4,-2) is nearer the lower point, so that one
    // is chosen.
    EXPECT_EQ(calc.Point2Arcs(C(P(0, 0), 5), C(P(8, 0), 5), P(4, -2), p), 0);
    expectPoint(p, 4, -3, 0, 1e-9);
    EXPECT_EQ(calc.Point2Arcs(C(P(0, 0), 5), C(P(8, 0), 5), P(4, 2), p), 0);
    expectPoint(p, 4, 3, 0, 1e-9);
}

TEST(CadCalc, ParseKeepsZeroForRejectedTextAndCanTellWhy)
{
    const TCadCalc calc;
    // Rejected text always yields 0, and only the status tells the cases apart. "0" parses as 0
    // with status 1, while "abc", the empty string and "1/0" give statuses 0, 9 and 5.
    struct Case { const char *text; double value; int status; } cases[] = {
        {"2*3", 6, 1}, {"0", 0, 1}, {"abc", 0, 0}, {"", 0, 9}, {"1/0", 0, 5}, {"SQRT(2)*4", 4 * std::sqrt(2.0), 1},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(calc.Parse(c.text), c.value, 1e-12) << c.text;
        // status is seeded with -1 so the test can see that Parse writes it.
        int status = -1;
        EXPECT_NEAR(calc.Parse(c.text, status), c.value, 1e-12) << c.text;
        EXPECT_EQ(status, c.status) << c.text;
    }
}
