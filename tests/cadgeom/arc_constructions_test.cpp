// Arc constructions: from a centre, through points, tangent to lines and
// circles, fillets; the statuses of their failures.
#include <gtest/gtest.h>

#include <cmath>

#include "CadCalc.h"
#include "GeomShapes.h"
#include "RorEzerEVEZor.h"

namespace {

// An arc that no construction produces: what an output keeps when nothing
// is written.
const TDArc kUnsetArc{kUnset, -777.0, -777.0, -777.0};

void expectArc(const TDArc &a, double x, double y, double z, double r, double tol)
{
    expectPoint(a.Center, x, y, z, tol);
    EXPECT_NEAR(a.r, r, tol);
}

void expectUnsetArc(const TDArc &a)
{
    expectArc(a, -777, -777, -777, -777, 0);
    EXPECT_EQ(a.sa, -777.0);
    EXPECT_EQ(a.ea, -777.0);
}

void expectAngles(const TDArc &a, double sa, double ea)
{
    EXPECT_EQ(a.sa, sa);
    EXPECT_EQ(a.ea, ea);
}

double offLine(const TDLine &l, const TDPoint &p)
{
    const double dx = l.Point2.x - l.Point1.x, dy = l.Point2.y - l.Point1.y;
    return std::fabs(dx * (p.y - l.Point1.y) - dy * (p.x - l.Point1.x)) / std::hypot(dx, dy);
}

const TCadCalc calc;

} // namespace

TEST(ArcFromCentre, RadiusPointAndTangentLine)
{
    TDArc a = kUnsetArc;
    EXPECT_EQ(calc.ArcCenterRad(P(1, 2, 3), 4, 10, 20, a), 0);
    expectArc(a, 1, 2, -777, 4, 0); // the centre's z is not written
    expectAngles(a, 10, 20);

    a = kUnsetArc;
    EXPECT_EQ(calc.ArcCenterPoint(P(1, 2, 3), P(4, 6, 9), 5, 6, a), 0);
    expectArc(a, 1, 2, 3, 5, 1e-12); // the radius is measured in the plane
    expectAngles(a, 5, 6);

    struct Case { TDPoint centre; double r; } cases[] = {
        {P(3, 4), 4},
        {P(3, 4, 3), 5}, // a 3-D length: the height adds in
        {P(3, 0.000001), 0},
    };
    for (const auto &c : cases) {
        a = kUnsetArc;
        EXPECT_EQ(calc.ArcCenterTanLine(c.centre, L(P(0, 0), P(10, 0)), 0, 90, a), 0);
        expectArc(a, c.centre.x, c.centre.y, c.centre.z, c.r, 1e-5);
    }
}

TEST(ArcFromCentre, TangentToACircleNeverHasANegativeRadius)
{
    struct Case { TDPoint pick, centre; TDArc given; double r; } cases[] = {
        {P(10, 0), P(0, 0), C(P(3, 0), 5), 8}, // pick beyond the centre: encloses it
        {P(1, 0), P(0, 0), C(P(3, 0), 5), 2},  // inside the given circle: |3 - 5|
        {P(9, 0), P(10, 0), C(P(0, 0), 5), 5}, // outside, touching from outside
    };
    for (const auto &c : cases) {
        TDArc a = kUnsetArc;
        EXPECT_EQ(calc.ArcCenterTanArc(c.pick, c.centre, c.given, 1, 2, a), 0);
        expectArc(a, c.centre.x, c.centre.y, c.centre.z, c.r, 1e-12);
        expectAngles(a, 1, 2);
    }
}

TEST(ArcThroughPoints, BetweenTwoPointsKeepsTheWholeDistance)
{
    TDArc a = kUnsetArc;
    EXPECT_EQ(calc.ArcBetween2Points(P(0, 0, 0), P(4, 0, 0), 0, 360, a), 0);
    expectArc(a, 2, 0, 0, 4, 0);
}

TEST(ArcThroughPoints, TwoArcsOfARadius)
{
    TDArc a1 = kUnsetArc, a2 = kUnsetArc;
    EXPECT_EQ(calc.ArcThrough2Points(P(0, 0), P(10, 0), 4, 0, 90, a1, a2), -1);
    expectUnsetArc(a1);
    expectUnsetArc(a2);

    EXPECT_EQ(calc.ArcThrough2Points(P(0, 0), P(10, 0), 5, 0, 90, a1, a2), 0);
    expectArc(a1, 5, 0, 0, 5, 1e-3);
    expectArc(a2, 5, 0, 0, 5, 1e-3);

    EXPECT_EQ(calc.ArcThrough2Points(P(0, 0, 2), P(8, 0, 2), 5, 0, 90, a1, a2), 0);
    expectArc(a1, 4, 3, 2, 5, 1e-9);
    expectArc(a2, 4, -3, 2, 5, 1e-9);
    expectAngles(a2, 0, 90);
}

TEST(ArcThroughPoints, ThreePoints)
{
    struct Case { TDPoint p1, p2, p3; int status; double x, y, r; } cases[] = {
        {P(0, 0), P(2, 0), P(1, 1), 0, 1, 0, 1},
        {P(0, 0), P(1, 1), P(2, 2), 908, 0, 0, 0},
        {P(1, 1), P(0, 0), P(2, 2), 908, 0, 0, 0}, // middle point first: zero determinant
        {P(0, 0), P(0, 0), P(4, 0), 0, 2, 0, 2},   // two alike: the other two as diameter
        {P(0, 0), P(4, 0), P(4, 0), 0, 2, 0, 2},
        {P(3, 3, 5), P(3, 3, 1), P(3, 3), 0, 3, 3, 0},
        {P(0, 0, 7), P(4, 0), P(0, 4), 0, 2, 2, std::sqrt(8.0)},
    };
    for (const auto &c : cases) {
        TDArc a = kUnsetArc;
        EXPECT_EQ(calc.Arc3Points(c.p1, c.p2, c.p3, 15, 25, a), c.status);
        if (c.status == 0) {
            expectArc(a, c.x, c.y, 0, c.r, 1e-12);
            expectAngles(a, 15, 25);
        } else {
            expectUnsetArc(a);
        }
    }
}

TEST(ArcTangent, FilletOfTwoLines)
{
    TDArc a = kUnsetArc;
    EXPECT_EQ(calc.ArcTan2Lines(L(P(0, 0), P(10, 0)), L(P(0, 0), P(0, 10)), 1, 180, 270, P(5, 1), P(1, 5), a), 0);
    expectArc(a, 1, 1, 0, 1, 1e-5);
    expectAngles(a, 180, 270);

    // Parallel lines: the radius and angles are written, the centre is not.
    a = kUnsetArc;
    EXPECT_EQ(calc.ArcTan2Lines(L(P(0, 0), P(10, 0)), L(P(0, 4), P(10, 4)), 1, 0, 90, P(5, 1), P(5, 3), a), 902);
    expectPoint(a.Center, -777, -777, -777, 0);
    EXPECT_EQ(a.r, 1.0);
    expectAngles(a, 0, 90);
}

TEST(ArcTangent, LineAndPoint)
{
    TDArc a = kUnsetArc;
    EXPECT_EQ(calc.ArcTanLinePoint(L(P(0, 0), P(10, 0)), P(1, 0), P(0, 1), 1, 0, 360, a), 0);
    expectArc(a, 1, 1, 0, 1, 1e-5);

    // The circle touches the line and passes through the point, displaced
    // toward the pick by sqrt(2 R h - h^2).
    struct Case { TDPoint pick, through; double r; } cases[] = {
        {P(3, 0), P(0, 0.5), 1},
        {P(-3, 0), P(0, 0.5), 1},
        {P(8, 0), P(2, 3), 2},
    };
    for (const auto &c : cases) {
        a = kUnsetArc;
        EXPECT_EQ(calc.ArcTanLinePoint(L(P(-10, 0), P(10, 0)), c.pick, c.through, c.r, 0, 360, a), 0);
        const double h = c.through.y;
        const double along = std::sqrt(2 * c.r * h - h * h);
        expectArc(a, c.through.x + (c.pick.x > c.through.x ? along : -along), c.r, 0, c.r, 1e-4);
        EXPECT_NEAR(std::hypot(a.Center.x - c.through.x, a.Center.y - c.through.y), c.r, 1e-4);
    }

    a = kUnsetArc;
    EXPECT_EQ(calc.ArcTanLinePoint(L(P(0, 0), P(10, 0)), P(1, 0), P(0, 3), 1, 0, 360, a), 904);
    expectUnsetArc(a);
}

TEST(ArcTangent, CircleAndPoint)
{
    TDArc a = kUnsetArc;
    EXPECT_EQ(calc.ArcTanArcPoint(C(P(0, 0), 5), P(7, 3), P(8, 0), 2, 0, 360, a), 0);
    expectArc(a, 6.8125, 1.609, 0, 2, 1e-3);

    // The point on the circle: the pick tells inside from outside.
    EXPECT_EQ(calc.ArcTanArcPoint(C(P(0, 0), 5), P(1, 1), P(5, 0), 2, 0, 360, a), 0);
    EXPECT_NEAR(std::hypot(a.Center.x, a.Center.y), 3, 1e-6);
    EXPECT_EQ(calc.ArcTanArcPoint(C(P(0, 0), 5), P(9, 1), P(5, 0), 2, 0, 360, a), 0);
    EXPECT_NEAR(std::hypot(a.Center.x, a.Center.y), 7, 1e-6);

    // The circles of centres do not meet: the status comes back and the arc
    // keeps what it held.
    a = kUnsetArc;
    EXPECT_EQ(calc.ArcTanArcPoint(C(P(0, 0), 5), P(7, 3), P(20, 0), 2, 0, 360, a), 905);
    expectUnsetArc(a);
}

TEST(ArcTangent, FilletOfALineAndAnArc)
{
    TDArc a = kUnsetArc;
    EXPECT_EQ(calc.ArcTanLineArc(L(P(0, 0), P(10, 0)), C(P(5, 3), 2), 1, 0, 90, P(2, 0.5), P(2, 3), a), 0);
    expectArc(a, 5 - std::sqrt(5.0), 1, -777, 1, 1e-4); // centre z not written
    EXPECT_NEAR(std::hypot(a.Center.x - 5, a.Center.y - 3), 3, 1e-4);
    expectAngles(a, 0, 90);

    // The offset line misses the circle of centres.
    a = kUnsetArc;
    EXPECT_EQ(calc.ArcTanLineArc(L(P(0, 0), P(10, 0)), C(P(5, 30), 2), 1, 0, 90, P(2, 0.5), P(2, 3), a), 904);
    expectUnsetArc(a);
}

TEST(ArcTangent, OuterFilletOfTwoArcs)
{
    TDArc a = kUnsetArc;
    EXPECT_EQ(calc.ArcTan2Arcs(C(P(0, 0, 4), 2), C(P(5, 0), 2), 1, 0, 90, P(0, 0), P(0, 0), a), 0);
    expectArc(a, 2.5, std::sqrt(9 - 6.25), 4, 1, 1e-9);

    a = kUnsetArc;
    EXPECT_EQ(calc.ArcTan2Arcs(C(P(0, 0), 2), C(P(50, 0), 2), 1, 0, 90, P(0, 0), P(0, 0), a), 905);
    expectUnsetArc(a);
}

TEST(ArcTangent, ThreeLines)
{
    TDArc a = kUnsetArc;
    // The incircle of the triangle, whatever the pick.
    EXPECT_EQ(calc.ArcTan3Lines(L(P(0, 0), P(10, 0)), L(P(0, 0), P(0, 10)), L(P(4, 0), P(0, 4)), P(50, 50), 0, 360,
                                a),
              0);
    const double r = 4 - 2 * std::sqrt(2.0);
    EXPECT_NEAR(r, 1.17157, 1e-5);
    expectArc(a, r, r, 0, r, 1e-5);

    // Two parallel lines, in the same or in opposite directions, in each of
    // the three pairings: the circle between them on the pick's side.
    const TDLine bottom = L(P(0, 0), P(10, 0));
    const TDLine topSame = L(P(0, 4), P(10, 4));
    const TDLine topOpposite = L(P(10, 4), P(0, 4));
    const TDLine side = L(P(0, 0), P(0, 10));
    struct Case { TDLine l1, l2, l3; } cases[] = {
        {bottom, topSame, side},     {bottom, topOpposite, side}, {bottom, side, topSame},
        {bottom, side, topOpposite}, {side, bottom, topSame},     {side, topOpposite, bottom},
    };
    for (const auto &c : cases) {
        a = kUnsetArc;
        EXPECT_EQ(calc.ArcTan3Lines(c.l1, c.l2, c.l3, P(1, 2), 0, 360, a), 0);
        expectArc(a, 2, 2, 0, 2, 1e-4);
    }

    // More than one parallel pair.
    a = kUnsetArc;
    EXPECT_EQ(calc.ArcTan3Lines(bottom, topSame, L(P(0, 8), P(10, 8)), P(1, 2), 0, 360, a), -1);
    expectUnsetArc(a);
    EXPECT_EQ(calc.ArcTan3Lines(bottom, topOpposite, L(P(10, 8), P(0, 8)), P(1, 2), 0, 360, a), -1);
    expectUnsetArc(a);

    // Three lines through one point have no triangle: the failing
    // intersection's status, nothing written.
    EXPECT_NE(calc.ArcTan3Lines(bottom, L(P(0, 0), P(5, 5)), L(P(0, 0), P(-5, 5)), P(1, 2), 0, 360, a), 0);
    expectUnsetArc(a);
}

TEST(ArcTangent, LineAndTwoPointsConstructsNothing)
{
    TDArc a = kUnsetArc;
    EXPECT_EQ(calc.ArcTanLine2Points(L(P(0, 0), P(10, 0)), P(1, 1), P(2, 2), 0, 90, a), -1);
    expectUnsetArc(a);
}

TEST(ArcTangent, ResultsTouchWhatTheyAreTangentTo)
{
    const TDLine l1 = L(P(0, 0), P(10, 2));
    const TDLine l2 = L(P(0, 10), P(8, -1));
    TDArc a;
    ASSERT_EQ(calc.ArcTan2Lines(l1, l2, 0.5, 0, 360, P(2, 1.5), P(2, 1.5), a), 0);
    EXPECT_NEAR(offLine(l1, a.Center), 0.5, 1e-4);
    EXPECT_NEAR(offLine(l2, a.Center), 0.5, 1e-4);
}
