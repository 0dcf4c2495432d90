// Circle intersections, tangents, perpendiculars and parallels.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "CadCalc.h"
#include "GeomShapes.h"
#include "RorEzerEVEZor.h"

namespace {

// Signed distance of a point from the infinite line through l (positive to
// the left of its direction).
double sideOfLine(const TDLine &l, const TDPoint &p)
{
    const double dx = l.Point2.x - l.Point1.x, dy = l.Point2.y - l.Point1.y;
    return (dx * (p.y - l.Point1.y) - dy * (p.x - l.Point1.x)) / std::hypot(dx, dy);
}

double offLine(const TDLine &l, const TDPoint &p) { return std::fabs(sideOfLine(l, p)); }

double offCircle(const TDArc &c, const TDPoint &p)
{
    return std::fabs(std::hypot(p.x - c.Center.x, p.y - c.Center.y) - std::fabs(c.r));
}

const TDLine kUnsetLine{kUnset, kUnset};

void expectUnset(const TDPoint &p) { expectPoint(p, -777, -777, -777, 0); }

const double kDeg = 57.29577951;

} // namespace

TEST(CircleIntersection, BothPoints)
{
    struct Case { TDArc a, b; double x1, y1, x2, y2; } cases[] = {
        {C(P(0, 0), 5), C(P(8, 0), 5), 4, 3, 4, -3},
        {C(P(0, 0), 5), C(P(0, 8), 5), 3, 4, -3, 4},
        {C(P(0, 0, 2), 5), C(P(3, 0, 9), 2), 5, 0, 5, 0}, // touching inside
    };
    for (const auto &c : cases) {
        TDPoint p1 = kUnset, p2 = kUnset;
        EXPECT_EQ(point_inter_2_arcs(c.a, c.b, p1, p2), geomOk);
        expectPoint(p1, c.x1, c.y1, c.a.Center.z, 1e-3);
        expectPoint(p2, c.x2, c.y2, c.a.Center.z, 1e-3);
    }
    // Exact figures for crossing circles.
    TDPoint p1, p2;
    point_inter_2_arcs(C(P(0, 0), 5), C(P(8, 0), 5), p1, p2);
    expectPoint(p1, 4, 3, 0, 1e-12);
    expectPoint(p2, 4, -3, 0, 1e-12);
}

TEST(CircleIntersection, MissesReportAndWriteNothing)
{
    struct Case { TDArc a, b; int status; } cases[] = {
        {C(P(0, 0), 5), C(P(20, 0), 5), geomRadiusDoesNotIntersect},   // apart
        {C(P(0, 0), 5), C(P(0, 1), 1), geomRadiusDoesNotIntersect},    // inside
        {C(P(0, 0), 5), C(P(1, 0.5), 1), geomRadiusDoesNotIntersect},  // inside
        {C(P(1, 0.5), 1), C(P(0, 0), 5), geomRadiusDoesNotIntersect},  // inside
        {C(P(3, 3), 5), C(P(3, 3), 2), geomConcentricCircles},
        {C(P(3, 3), 5), C(P(3, 3), 5), geomConcentricCircles},
        // Centres 1e-160 apart, radii alike within the tolerance: no chord.
        {C(P(0, 0), 1e5), C(P(1e-160, 0), 1e5 - 1e-5), geomConcentricCircles},
        // A gap of 5e-5 passes the coarse test, but the radical line misses.
        {C(P(0, 0), 5), C(P(10.00005, 0), 5), geomArcDoesNotIntersect},
        {C(P(0, 0), 5), C(P(0, 10.00005), 5), geomArcDoesNotIntersect},
        {C(P(0, 0), 5), C(P(7.0711, 7.0711), 5), geomArcDoesNotIntersect},
    };
    for (const auto &c : cases) {
        TDPoint p1 = kUnset, p2 = kUnset;
        EXPECT_EQ(point_inter_2_arcs(c.a, c.b, p1, p2), c.status)
            << c.b.Center.x << "," << c.b.Center.y;
        expectUnset(p1);
        expectUnset(p2);
        EXPECT_EQ(get_intersection_arc_arc(c.a, c.b, P(0, 0), p1), c.status);
        expectUnset(p1);
    }
}

// Touching circles (outside and inside each other) and arcs on a diameter,
// in random sizes and directions, at the origin and far from it: they touch
// everywhere, and a gap of a millionth of the radius is a miss everywhere.
TEST(CircleIntersection, TouchingAnywhereAndMissingAnywhere)
{
    const TCadCalc calc;
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> turn(0.0, 2.0 * M_PI), size(0.5, 50.0), part(0.2, 0.8);
    for (const double offset : {0.0, 1e3, 1e4, 1e5, 1e6}) {
        int wrong = 0;
        std::ostringstream first;
        auto fail = [&](const char *what, double r1, double r2, TDPoint base, double theta) {
            if (wrong++ == 0)
                first << what << " r1 " << r1 << " r2 " << r2 << " at " << base.x << "," << base.y << " towards "
                      << theta;
        };
        for (int i = 0; i < 2000; ++i) {
            const double phi = turn(rng), theta = turn(rng);
            const double r1 = size(rng);
            // The second radius smaller or larger than the first, never alike.
            const double r2 = i % 2 ? r1 * part(rng) : r1 / part(rng);
            const TDPoint base = P(offset * std::cos(phi), offset * std::sin(phi));
            const double ux = std::cos(theta), uy = std::sin(theta);
            auto at = [&](double dist) { return P(base.x + dist * ux, base.y + dist * uy); };
            const double small = std::min(r1, r2);
            const double inside = std::fabs(r1 - r2);

            // Touching from outside at base + r1 u; inside, at base + r1 u
            // when the first circle is the larger, else at base - r1 u.
            struct Touch { const char *what; double dist; TDPoint point; } touches[] = {
                {"outside", r1 + r2, at(r1)},
                {"inside", inside, at(r1 > r2 ? r1 : -r1)},
            };
            for (const Touch &t : touches) {
                const TDArc a = C(base, r1), b = C(at(t.dist), r2);
                TDPoint p1 = kUnset, p2 = kUnset;
                if (calc.Points2Arcs(a, b, p1, p2) != geomOk) {
                    fail(t.what, r1, r2, base, theta);
                    continue;
                }
                for (const TDPoint &p : {p1, p2})
                    if (!(std::hypot(p.x - t.point.x, p.y - t.point.y) < 1e-3 && offCircle(a, p) < 1e-6 &&
                          offCircle(b, p) < 1e-6))
                        fail(t.what, r1, r2, base, theta);
            }
            // Apart, and inside the other, by a millionth of the smaller radius.
            for (const double dist : {r1 + r2 + 1e-6 * small, inside - 1e-6 * small}) {
                TDPoint p1 = kUnset, p2 = kUnset;
                if (calc.Points2Arcs(C(base, r1), C(at(dist), r2), p1, p2) != geomArcDoesNotIntersect ||
                    p1.x != kUnset.x || p2.x != kUnset.x)
                    fail(dist > r1 ? "apart" : "within", r1, r2, base, theta);
            }

            // Arcs of radius r1 through two points 2 r1 apart: both centred
            // on the midpoint. A millionth of r1 farther apart: none.
            TDArc a1 = C(kUnset, -1), a2 = C(kUnset, -1);
            const TDPoint mid = at(r1);
            if (calc.ArcThrough2Points(base, at(2.0 * r1), r1, 0, 180, a1, a2) != 0 ||
                !(std::hypot(a1.Center.x - mid.x, a1.Center.y - mid.y) < 1e-3) ||
                !(std::hypot(a2.Center.x - mid.x, a2.Center.y - mid.y) < 1e-3) || a1.r != r1 || a2.r != r1)
                fail("diameter", r1, r1, base, theta);
            a1 = a2 = C(kUnset, -1);
            if (calc.ArcThrough2Points(base, at(2.0 * r1 + 1e-6 * r1), r1, 0, 180, a1, a2) != -1 || a1.r != -1 ||
                a2.r != -1)
                fail("beyond the diameter", r1, r1, base, theta);
        }
        EXPECT_EQ(wrong, 0) << "offset " << offset << ", first: " << first.str();
    }
}

// What rests on the circle intersection, at the origin and far from it: the
// tangent from a point on the circle and a fillet that just fits between two
// circles succeed everywhere.
TEST(CircleIntersection, TangentsAndFilletsAnywhere)
{
    const TCadCalc calc;
    std::mt19937_64 rng(1214);
    std::uniform_real_distribution<double> turn(0.0, 2.0 * M_PI), size(0.5, 50.0);
    for (const double offset : {0.0, 1e3, 1e4, 1e5, 1e6}) {
        int wrong = 0;
        for (int i = 0; i < 2000; ++i) {
            const double phi = turn(rng), theta = turn(rng);
            const double r1 = size(rng), r2 = size(rng), fillet = size(rng);
            const TDPoint base = P(offset * std::cos(phi), offset * std::sin(phi));
            const double ux = std::cos(theta), uy = std::sin(theta);
            auto at = [&](double dist) { return P(base.x + dist * ux, base.y + dist * uy); };

            // From a point on the circle the tangent touches at that point.
            const TDPoint on = at(r1);
            TDLine l = L(kUnset, kUnset);
            if (calc.LineTangentPoint(at(2 * r1), on, C(base, r1), l) != geomOk ||
                !(std::hypot(l.Point2.x - on.x, l.Point2.y - on.y) < 1e-3))
                ++wrong;

            // A fillet of radius f between circles 2 f apart touches both at
            // the middle of the gap.
            const TDPoint centre = at(r1 + fillet);
            TDArc a = C(kUnset, -1);
            if (calc.ArcTan2Arcs(C(base, r1), C(at(r1 + r2 + 2 * fillet), r2), fillet, 0, 90, on, on, a) !=
                    geomOk ||
                !(std::hypot(a.Center.x - centre.x, a.Center.y - centre.y) < 1e-3) || a.r != fillet)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "offset " << offset;
    }
}

TEST(CircleIntersection, NearerThePick)
{
    TDPoint p = kUnset;
    EXPECT_EQ(get_intersection_arc_arc(C(P(0, 0), 5), C(P(8, 0), 5), P(4, -2), p), geomOk);
    expectPoint(p, 4, -3, 0, 1e-12);
    EXPECT_EQ(get_intersection_arc_arc(C(P(0, 0), 5), C(P(8, 0), 5), P(4, 2), p), geomOk);
    expectPoint(p, 4, 3, 0, 1e-12);
    // A tie goes to the second point.
    EXPECT_EQ(get_intersection_arc_arc(C(P(0, 0), 5), C(P(8, 0), 5), P(4, 0), p), geomOk);
    expectPoint(p, 4, -3, 0, 1e-12);
}

TEST(LineCircleStep, MissesInEveryOrientation)
{
    // Lines at distance h from the centre (2, -1) of a circle of radius 3,
    // turned through the half circle: a hit lies on both, a miss reports.
    const TDArc circle = C(P(2, -1), 3);
    for (int deg = 0; deg < 180; deg += 5) {
        const double t = deg / kDeg;
        const double a = std::cos(t), b = std::sin(t);
        for (double h : {0.0, 1.0, 2.9, 3.2, 10.0}) {
            const TNormalLine line{a, b, -(a * 2.0 + b * -1.0) - h};
            TIntersection2 xy{-7, -7, -7, -7};
            const int status = CALC_1(line, circle, xy);
            if (h > 3.0) {
                EXPECT_EQ(status, geomArcDoesNotIntersect) << deg << " " << h;
                EXPECT_EQ(xy.X1, -7.0);
                EXPECT_EQ(xy.Y2, -7.0);
                continue;
            }
            ASSERT_EQ(status, geomOk) << deg << " " << h;
            for (auto [x, y] : {std::pair{xy.X1, xy.Y1}, std::pair{xy.X2, xy.Y2}}) {
                EXPECT_NEAR(a * x + b * y + line.c, 0.0, 1e-9) << deg << " " << h;
                EXPECT_NEAR(std::hypot(x - 2.0, y + 1.0), 3.0, 1e-9) << deg << " " << h;
            }
        }
    }
}

TEST(LineCircle, NearerThePickOnTheLine)
{
    const TDArc c5 = C(P(0, 0, 4), 5);
    struct Case { TDLine l; TDPoint pick; double x, y; } cases[] = {
        {L(P(-10, 0), P(10, 0)), P(4, 1), 5, 0},
        {L(P(-10, 0), P(10, 0)), P(-4, 1), -5, 0},
        {L(P(10, 3), P(-10, 3)), P(3, 1), 4, 3},
        // Nearer the mirror image (4, -3) than either intersection.
        {L(P(-10, 3), P(10, 3)), P(10, -10), 4, 3},
        {L(P(-10, -3), P(10, -3)), P(-10, 10), -4, -3},
        {L(P(3, -10), P(3, 10)), P(9, 5), 3, 4},
        {L(P(-4, 10), P(-4, -10)), P(0, -9), -4, -3},
        {L(P(-7, -6), P(3, 4)), P(-9, -3), -4, -3},        // y = x + 1
        {L(P(0, 5), P(1, 5)), P(9, 9), 0, 5},               // tangent
        {L(P(-5, 0), P(0, -5)), P(-9, 9), -5, 0},           // chord
        {L(P(-5, 0), P(0, -5)), P(9, -9), 0, -5},
    };
    for (const auto &c : cases) {
        TDPoint p = kUnset;
        EXPECT_EQ(get_intersection_line_arc(c.l, c5, c.pick, p), geomOk);
        expectPoint(p, c.x, c.y, 4, 2e-5);
        EXPECT_LT(offLine(c.l, p), 2e-5);
        EXPECT_LT(offCircle(c5, p), 1e-9);
        // A negative radius names the same circle.
        TDPoint q = kUnset;
        EXPECT_EQ(get_intersection_line_arc(c.l, C(P(0, 0, 4), -5), c.pick, q), geomOk);
        expectPoint(q, p.x, p.y, p.z, 1e-12);
    }
}

TEST(LineCircle, OnlyPointsOnTheLine)
{
    // Every pick around the circle gets a point of the line, for lines at
    // every angle and distance.
    const TDArc circle = C(P(1, 2), 4);
    for (int deg = 0; deg < 360; deg += 15) {
        const double t = deg / kDeg;
        for (double h : {0.0, 0.5, 2.0, 3.9}) {
            const TDPoint f = P(1 + h * std::cos(t), 2 + h * std::sin(t));
            const TDLine l = L(P(f.x - 10 * std::sin(t), f.y + 10 * std::cos(t)),
                               P(f.x + 7 * std::sin(t), f.y - 7 * std::cos(t)));
            for (int pickDeg = 0; pickDeg < 360; pickDeg += 30) {
                const TDPoint pick = P(1 + 6 * std::cos(pickDeg / kDeg), 2 + 6 * std::sin(pickDeg / kDeg));
                TDPoint p;
                ASSERT_EQ(get_intersection_line_arc(l, circle, pick, p), geomOk);
                EXPECT_LT(offLine(l, p), 1e-5) << deg << " " << h << " " << pickDeg;
                EXPECT_LT(offCircle(circle, p), 1e-9);
            }
        }
    }
}

TEST(LineCircle, MissReports904)
{
    const TDArc c5 = C(P(0, 0), 5);
    const TDLine misses[] = {
        L(P(-10, 7), P(10, 7)), L(P(7, -10), P(7, 10)), L(P(-10, 0), P(0, 10)),
        L(P(10, -7.1), P(-10, -7.1)), L(P(6, 0), P(6, 0.001)),
    };
    for (const auto &l : misses) {
        TDPoint p = kUnset;
        EXPECT_EQ(get_intersection_line_arc(l, c5, P(0, 9), p), geomArcDoesNotIntersect);
        expectUnset(p);
    }
}

TEST(TangentFromPoint, TouchesOnThePickSide)
{
    const TDArc c5 = C(P(0, 0, 2), 5);
    TDLine l = kUnsetLine;
    EXPECT_EQ(line_tangent_point(P(0, 10), P(10, 0), c5, l), geomOk);
    expectPoint(l.Point1, 10, 0, 0, 0);
    expectPoint(l.Point2, 2.5, 4.330127018922, 2, 1e-9);
    EXPECT_EQ(line_tangent_point(P(0, -10), P(10, 0), c5, l), geomOk);
    expectPoint(l.Point2, 2.5, -4.330127018922, 2, 1e-9);

    // A point on the circle: the two touching points straddle it.
    EXPECT_EQ(line_tangent_point(P(5, 3), P(5, 0), c5, l), geomOk);
    expectPoint(l.Point2, 5, 1e-4, 2, 1e-9);
    EXPECT_EQ(line_tangent_point(P(5, -3), P(5, 0), c5, l), geomOk);
    expectPoint(l.Point2, 5, -1e-4, 2, 1e-9);

    l = kUnsetLine;
    EXPECT_EQ(line_tangent_point(P(0, 10), P(1, 1), c5, l), geomPointsOnSameLine);
    expectUnset(l.Point1);
    expectUnset(l.Point2);
}

TEST(PerpendicularAndParallel, ThroughAPoint)
{
    TDLine l = kUnsetLine;
    EXPECT_EQ(line_perpendicular_point(P(3, 4, 6), L(P(0, 0), P(10, 0)), l), geomOk);
    expectPoint(l.Point1, 3, 4, 6, 0);
    expectPoint(l.Point2, 3.000004, 0, 0, 1e-9);
    EXPECT_EQ(line_perpendicular_point(P(10, 8), L(P(0, 0), P(1, 1)), l), geomOk);
    expectPoint(l.Point2, 9, 9, 0, 1e-9);

    struct Case { TDPoint through; TDLine line; TDLine expect; } cases[] = {
        {P(2, 5), L(P(0, 0, 1), P(10, 0, 2)), L(P(0, 5, 1), P(10, 5, 2))},
        {P(0, 4), L(P(0, 0), P(4, 4)), L(P(-2, 2), P(2, 6))},
        // On the line already: the line stays.
        {P(5, 5), L(P(0, 0), P(10, 10)), L(P(0, 0), P(10, 10))},
        // Far away is far away.
        {P(3, 200000), L(P(0, 0), P(10, 0)), L(P(0, 200000), P(10, 200000))},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(line_parallel_point(c.through, c.line, l), geomOk);
        const double tol = 1e-5 * std::max(1.0, std::fabs(c.through.y));
        expectPoint(l.Point1, c.expect.Point1.x, c.expect.Point1.y, c.expect.Point1.z, tol);
        expectPoint(l.Point2, c.expect.Point2.x, c.expect.Point2.y, c.expect.Point2.z, tol);
    }
}

TEST(CommonTangent, OuterTangentOnThePickSide)
{
    struct Case { TDArc a, b; TDPoint p1, p2; bool positiveSide; } cases[] = {
        {C(P(0, 0), 2), C(P(10, 0), 1), P(0, 5), P(10, 5), true},
        {C(P(0, 0), 2), C(P(10, 0), 1), P(0, -5), P(10, -5), false},
        {C(P(0, 0), 1), C(P(10, 0), 2), P(0, 5), P(10, 5), true},
        {C(P(1, 2), 3), C(P(7, 9), 1.5), P(-5, 9), P(3, 12), true},
        // Centres on a vertical line: picks west, then east.
        {C(P(0, 0), 2), C(P(0, 10), 1), P(-5, 0), P(-5, 10), true},
        {C(P(0, 0), 2), C(P(0, 10), 1), P(5, 0), P(5, 10), false},
        {C(P(0.3, 0.1), 2), C(P(0.3, 7.7), 1), P(-4, 0), P(-4, 8), true},
        // The two perpendiculars point just above and just below 0 degrees.
        {C(P(9.22, -2.27), 1.6), C(P(9.22, 5.0299999999999994), 0.7),
         P(0.22000000000000064, -3.79), P(0.22000000000000064, 3.3199999999999994), true},
        {C(P(7.1400000000000006, -0.58999999999999986), 2.2), C(P(7.1400000000000006, 8.11), 0.7),
         P(-1.8599999999999994, -1), P(-1.8599999999999994, 9.01), true},
        // Equal circles.
        {C(P(0, 0), 2), C(P(0, 10), 2), P(-5, 0), P(-5, 10), true},
        {C(P(0, 0), 2), C(P(0, 10), 2), P(5, 0), P(5, 10), false},
        {C(P(0, 0), 2), C(P(10, 0), 2), P(0, 5), P(10, 5), true},
        {C(P(0, 0), 2), C(P(10, 0), 2), P(0, -5), P(10, -5), false},
        {C(P(1, 2), 1.5), C(P(7, 9), 1.5), P(-5, 9), P(3, 12), true},
    };
    for (const auto &c : cases) {
        TDLine l = kUnsetLine;
        ASSERT_EQ(line_tangent_2_arcs2(c.a, c.b, c.p1, c.p2, l), geomOk);
        EXPECT_NEAR(offLine(l, c.a.Center), c.a.r, 1e-6);
        EXPECT_NEAR(offLine(l, c.b.Center), c.b.r, 1e-6);
        // An outer tangent: both circles on one side.
        EXPECT_GT(sideOfLine(l, c.a.Center) * sideOfLine(l, c.b.Center), 0.0);
        // The larger circle's touching point comes first.
        const bool firstIsA = c.b.r < c.a.r;
        EXPECT_LT(offCircle(firstIsA ? c.a : c.b, l.Point1), 1e-9);
        EXPECT_LT(offCircle(firstIsA ? c.b : c.a, l.Point2), 1e-9);
        // Both centres lie on one side, away from the picks.
        const double ux = c.b.Center.x - c.a.Center.x, uy = c.b.Center.y - c.a.Center.y;
        const double sideOf = ux * (l.Point1.y - c.a.Center.y) - uy * (l.Point1.x - c.a.Center.x);
        EXPECT_EQ(sideOf > 0, c.positiveSide)
            << c.a.Center.x << "," << c.a.Center.y << " " << c.b.Center.x << "," << c.b.Center.y;
    }
}

TEST(CommonTangent, CrossingTangentChosenByTheFirstPick)
{
    const TDArc a = C(P(0, 0, 1), 2), b = C(P(10, 0, 3), 1);
    for (double s : {1.0, -1.0}) {
        TDLine l = kUnsetLine;
        ASSERT_EQ(line_tangent_2_arcs2(a, b, P(0, 5 * s), P(10, -5 * s), l), geomOk);
        EXPECT_NEAR(offLine(l, a.Center), 2, 1e-9);
        EXPECT_NEAR(offLine(l, b.Center), 1, 1e-9);
        EXPECT_LT(sideOfLine(l, a.Center) * sideOfLine(l, b.Center), 0.0);
        EXPECT_LT(offCircle(a, l.Point1), 1e-12);
        EXPECT_LT(offCircle(b, l.Point2), 1e-12);
        EXPECT_EQ(l.Point1.z, 1.0);
        EXPECT_EQ(l.Point2.z, 3.0);
        // It touches the first circle on the first pick's side.
        EXPECT_GT(l.Point1.y * s, 0.0);
        EXPECT_LT(l.Point2.y * s, 0.0);
    }
}

TEST(CommonTangent, FailuresPassOn)
{
    struct Case { TDArc a, b; TDPoint p1, p2; int status; } cases[] = {
        // Overlapping circles have no crossing tangent.
        {C(P(0, 0), 2), C(P(3, 0), 2), P(0, 5), P(3, -5), geomRadiusDoesNotIntersect},
        // A circle inside another has no tangent at all.
        {C(P(0, 0), 5), C(P(1, 0), 1), P(0, 9), P(1, 9), geomPointsOnSameLine},
    };
    for (const auto &c : cases) {
        TDLine l = kUnsetLine;
        EXPECT_EQ(line_tangent_2_arcs2(c.a, c.b, c.p1, c.p2, l), c.status);
        expectUnset(l.Point1);
        expectUnset(l.Point2);
    }
}

TEST(TangentAtAngle, FromTheTouchingPoint)
{
    TDLine l;
    EXPECT_EQ(line_tangent_angle(C(P(1, 1, 5), 2), 0.0, 5.0, l), geomOk);
    expectPoint(l.Point1, 1, 3, 0, 1e-9);
    expectPoint(l.Point2, 6, 3, 0, 1e-9);
    EXPECT_EQ(line_tangent_angle(C(P(0, 0), 2), 90.0, 3.0, l), geomOk);
    expectPoint(l.Point1, -2, 0, 0, 1e-9);
    expectPoint(l.Point2, -2, 3, 0, 1e-9);
}

TEST(ClosestPointArc, TowardThePick)
{
    TDPoint p;
    EXPECT_EQ(get_closest_point_arc(C(P(1, 1, 3), 2), P(1, 10), p), geomOk);
    expectPoint(p, 1, 3, 3, 1e-6);
    EXPECT_EQ(get_closest_point_arc(C(P(1, 1, 3), 2), P(1, 1), p), geomOk);
    expectPoint(p, 3, 1, 3, 0);
    EXPECT_EQ(get_closest_point_arc(C(P(1, 1, 3), 0), P(9, 9), p), geomOk);
    expectPoint(p, 1, 1, 3, 0);
}

TEST(CadCalc, ForwardsTheIntersections)
{
    const TCadCalc calc;
    TDPoint p = kUnset, q = kUnset;
    EXPECT_EQ(calc.PointLineArc(L(P(-10, 0), P(10, 0)), C(P(0, 0), 5), P(4, 1), p), 0);
    expectPoint(p, 5, 0, 0, 1e-5);
    p = kUnset;
    EXPECT_EQ(calc.PointLineArc(L(P(-10, 7), P(10, 7)), C(P(0, 0), 5), P(0, 9), p), 904);
    expectUnset(p);
    EXPECT_EQ(calc.Point2Arcs(C(P(0, 0), 5), C(P(8, 0), 5), P(4, -2), p), 0);
    expectPoint(p, 4, -3, 0, 1e-12);
    EXPECT_EQ(calc.Point2Arcs(C(P(0, 0), 5), C(P(8, 0), 5), P(4, 2), p), 0);
    expectPoint(p, 4, 3, 0, 1e-12);
    EXPECT_EQ(calc.Points2Arcs(C(P(0, 0), 5), C(P(0, 8), 5), p, q), 0);
    expectPoint(p, 3, 4, 0, 1e-12);
    expectPoint(q, -3, 4, 0, 1e-12);
    EXPECT_EQ(calc.Points2Arcs(C(P(0, 0), 5), C(P(0, 0), 5), p, q), 906);

    TDLine l;
    EXPECT_EQ(calc.LineTangentPoint(P(0, 10), P(10, 0), C(P(0, 0), 5), l), 0);
    expectPoint(l.Point2, 2.5, 4.330127018922, 0, 1e-9);
    EXPECT_EQ(calc.LinePerpPoint(P(3, 4), L(P(0, 0), P(10, 0)), l), 0);
    expectPoint(l.Point2, 3.000004, 0, 0, 1e-9);
    EXPECT_EQ(calc.LineParPoint(P(2, 5), L(P(0, 0), P(10, 0)), l), 0);
    expectPoint(l.Point1, 0, 5, 0, 1e-5);
    EXPECT_EQ(calc.LineTan2Arcs(C(P(0, 0), 2), C(P(10, 0), 2), P(0, 5), P(10, 5), l), 0);
    expectPoint(l.Point2, 0, 2, 0, 1e-6);
    expectPoint(l.Point1, 10, 2, 0, 1e-6);
    EXPECT_EQ(calc.LineTanAngle(C(P(1, 1), 2), 0, 5, l), 0);
    expectPoint(l.Point2, 6, 3, 0, 1e-9);
    EXPECT_EQ(calc.GetClosestPointArc(C(P(1, 1, 3), 2), P(1, 1), p), 0);
    expectPoint(p, 3, 1, 3, 0);
}

// Repaired fault: the line and circle step took a line within 1e-7 of
// horizontal as horizontal and dropped the term a * h of its distance from
// the centre, so that a million units out a line 1.04 from a unit circle
// met it, and touching lines were refused in a few per cent of directions.
TEST(LineCircleStep, NearlyHorizontalLinesFarOut)
{
    const TDArc unit = C(P(1e6, 0), 1);
    for (const double a : {6e-8, -6e-8, 9e-8}) {
        const double b = std::sqrt(1 - a * a);
        for (const double dist : {1.04, 0.96}) {
            const TNormalLine line{a, b, dist - a * unit.Center.x};
            TIntersection2 xy{-7, -7, -7, -7};
            const int status = CALC_1(line, unit, xy);
            if (dist > 1) {
                EXPECT_EQ(status, geomArcDoesNotIntersect) << a;
                EXPECT_EQ(xy.X1, -7.0);
                continue;
            }
            ASSERT_EQ(status, geomOk) << a;
            // The points lie on both; a line within 1e-7 of horizontal gives
            // the one with the larger x first.
            for (auto [x, y] : {std::pair{xy.X1, xy.Y1}, std::pair{xy.X2, xy.Y2}}) {
                EXPECT_NEAR(a * x + b * y + line.c, 0.0, 1e-9) << a;
                EXPECT_NEAR(std::hypot(x - unit.Center.x, y), 1.0, 1e-9) << a;
            }
            EXPECT_GT(xy.X1, xy.X2);
        }
    }

    // Lines that touch the circle, in every direction a quarter degree apart,
    // far from the origin: each touches.
    for (const double offset : {1e5, 1e6}) {
        const TDArc c = C(P(offset, -0.7 * offset), 1.5);
        int refused = 0;
        for (int i = 0; i < 1440; ++i) {
            const double t = i * 0.25 / kDeg;
            const double a = std::cos(t), b = std::sin(t);
            const TNormalLine line{a, b, c.r - (a * c.Center.x + b * c.Center.y)};
            TIntersection2 xy{};
            if (CALC_1(line, c, xy) != geomOk) {
                ++refused;
                continue;
            }
            const TDPoint touch = P(c.Center.x - c.r * a, c.Center.y - c.r * b);
            EXPECT_LT(std::hypot(xy.X1 - touch.x, xy.Y1 - touch.y), 1.01e-4) << offset << " " << i;
            EXPECT_LT(std::hypot(xy.X2 - touch.x, xy.Y2 - touch.y), 1.01e-4) << offset << " " << i;
        }
        EXPECT_EQ(refused, 0) << offset;
    }
}

// Repaired fault: for centres within 1e-7 of a vertical line the circle
// intersection took the chord as horizontal through the first centre, 0.0086
// off both circles for radii of 1e5.
TEST(CircleIntersection, CentresNearlyAboveEachOther)
{
    const TDArc a = C(P(0, 0), 1e5), b = C(P(0.0099, 1e5), 1e5);
    TDPoint p1 = kUnset, p2 = kUnset;
    ASSERT_EQ(point_inter_2_arcs(a, b, p1, p2), geomOk);
    for (const TDPoint &p : {p1, p2}) {
        EXPECT_LT(offCircle(a, p), 1e-6);
        EXPECT_LT(offCircle(b, p), 1e-6);
    }
    // Centres so nearly above each other give the point with the larger x
    // first.
    EXPECT_GT(p1.x, p2.x);
}

// Repaired fault: the line and circle decided "touching" within a fixed
// 1e-5, so that a line missing a circle of radius below 10 by a millionth of
// its radius met it. Now a miss by a millionth of the radius is a miss, for
// the calculator's intersection and for the line and circle step alike; a
// line just touching or just crossing meets the circle.
TEST(LineCircle, TouchingWithinAPartOfTheRadius)
{
    const TDPoint centre = P(7.3, -2.1, 4);
    for (const double r : {0.5, 2.0, 7.5}) {
        // Directions: horizontal, vertical, slanted, and within 1e-7 of
        // horizontal both ways.
        for (const double deg : {0.0, 90.0, 37.0, 0.000005, -0.000005}) {
            const double t = deg / kDeg;
            const double ux = std::cos(t), uy = std::sin(t); // along the line
            for (const double part : {1e-6, 0.0, -1e-6}) {
                SCOPED_TRACE("radius " + std::to_string(r) + " direction " + std::to_string(deg) + " miss " +
                             std::to_string(part));
                const double h = r * (1 + part);
                // The line starts at the foot of the centre, on the side
                // across its direction.
                const TDPoint foot = P(centre.x - h * uy, centre.y + h * ux);
                const TDLine l = L(foot, P(foot.x + 10 * ux, foot.y + 10 * uy));
                TDPoint p = kUnset;
                const int status = get_intersection_line_arc(l, C(centre, r), P(foot.x + 1, foot.y - 3), p);
                const TNormalLine normal{-uy, ux, uy * foot.x - ux * foot.y};
                TIntersection2 xy{-7, -7, -7, -7};
                const int step = CALC_1(normal, C(centre, r), xy);
                if (part > 0) {
                    EXPECT_EQ(status, geomArcDoesNotIntersect);
                    expectUnset(p);
                    EXPECT_EQ(step, geomArcDoesNotIntersect);
                    EXPECT_EQ(xy.X1, -7.0);
                    continue;
                }
                EXPECT_EQ(status, geomOk);
                EXPECT_LT(offCircle(C(centre, r), p), 1e-9);
                EXPECT_LT(std::hypot(p.x - foot.x, p.y - foot.y), 2e-3 * r);
                EXPECT_EQ(p.z, centre.z);
                EXPECT_EQ(step, geomOk);
            }
        }
    }
}

// Repaired fault: from a point on the circle the tangent came back as a
// line of no length in about one case in ten. It now runs from the point
// along the tangent to 1e-4 beside it, on the pick's side, at the origin and
// far from it.
TEST(TangentFromPoint, FromAPointOnTheCircleAlways)
{
    std::mt19937_64 rng(27);
    std::uniform_real_distribution<double> turn(0.0, 2.0 * M_PI), size(0.5, 50.0);
    for (const double offset : {0.0, 1e3, 1e4, 1e5, 1e6}) {
        int wrong = 0;
        std::ostringstream first;
        for (int i = 0; i < 2000; ++i) {
            const double phi = turn(rng), theta = turn(rng), r = size(rng);
            const TDArc c = C(P(offset * std::cos(phi), offset * std::sin(phi), 3), r);
            const double ux = std::cos(theta), uy = std::sin(theta);
            const TDPoint on = P(c.Center.x + r * ux, c.Center.y + r * uy, 1);
            // The pick lies along the tangent on one side or the other.
            const double side = i % 2 ? 1.0 : -1.0;
            const TDPoint pick = P(on.x - side * r * uy, on.y + side * r * ux);
            TDLine l = kUnsetLine;
            const int status = line_tangent_point(pick, on, c, l);
            const double dx = l.Point2.x - on.x, dy = l.Point2.y - on.y;
            const double length = std::hypot(dx, dy);
            const bool right = status == geomOk && l.Point1.x == on.x && l.Point1.y == on.y &&
                               std::fabs(length - 1e-4) < 1e-6 && std::fabs(dx * ux + dy * uy) < 1e-5 * length &&
                               (-dx * uy + dy * ux) * side > 0 && l.Point2.z == 3.0;
            if (!right && wrong++ == 0)
                first << "circle " << c.Center.x << "," << c.Center.y << " r " << r << " towards " << theta
                      << ": status " << status << " length " << length;
        }
        EXPECT_EQ(wrong, 0) << "offset " << offset << ", first: " << first.str();
    }
}
