// Whether a point lies inside a chain of lines and arcs, and a chain inside
// another, on plain pieces.
#include <gtest/gtest.h>

#include <vector>

#include "ChainContainment.h"
#include "GeomShapes.h"

namespace {

TChainPiece line(double x1, double y1, double x2, double y2)
{
    TChainPiece p;
    p.kind = 2;
    p.c[1] = x1, p.c[2] = y1, p.c[4] = x2, p.c[5] = y2;
    return p;
}

TChainPiece arc(double cx, double cy, double r, double sa, double ea)
{
    TChainPiece p;
    p.kind = 3;
    p.c[1] = cx, p.c[2] = cy, p.c[4] = r, p.c[5] = sa, p.c[6] = ea;
    return p;
}

std::vector<TChainPiece> square(double x0, double y0, double x1, double y1)
{
    return {line(x0, y0, x1, y0), line(x1, y0, x1, y1), line(x1, y1, x0, y1), line(x0, y1, x0, y0)};
}

} // namespace

TEST(ChainContainment, RayCrossesASegment)
{
    struct Case { TDPoint p; TDLine l; bool crosses; } cases[] = {
        {P(0, 5), L(P(10, 0), P(10, 10)), true},
        {P(0, 0), L(P(10, 0), P(10, 10)), false}, // lower end excluded
        {P(0, 10), L(P(10, 0), P(10, 10)), true}, // upper end included
        {P(11, 5), L(P(10, 0), P(10, 10)), false},
        {P(0, 5), L(P(0, 5), P(10, 5)), false},   // horizontal
        {P(4, 5), L(P(0, 0), P(10, 10)), true},   // left of the sloping segment
        {P(6, 5), L(P(0, 0), P(10, 10)), false},
        {P(5, 5), L(P(0, 0), P(10, 10)), true},   // on it
    };
    for (const auto &c : cases)
        EXPECT_EQ(intersects_with_line(c.p, c.l), c.crosses) << c.p.x << "," << c.p.y;
}

TEST(ChainContainment, PointInASquare)
{
    const auto sq = square(0, 0, 10, 10);
    struct Case { TDPoint p; bool inside; } cases[] = {
        {P(5, 5), true},   {P(15, 5), false}, {P(5, 15), false}, {P(-1, 5), false},
        {P(10, 5), true},  {P(5, 10), true},  // right and top edges count as inside
        {P(0, 5), false},  {P(5, 0), false},  // left and bottom edges as outside
    };
    for (const auto &c : cases)
        EXPECT_EQ(point_inside_chain(c.p, sq), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(point_inside_chain(P(5, 5), {}));
}

TEST(ChainContainment, AVertexCountsOnceByTheEdgeItTops)
{
    const std::vector<TChainPiece> diamond = {line(5, 0, 10, 5), line(10, 5, 5, 10), line(5, 10, 0, 5),
                                              line(0, 5, 5, 0)};
    EXPECT_TRUE(point_inside_chain(P(2, 5), diamond));
    EXPECT_FALSE(point_inside_chain(P(-2, 5), diamond));
    EXPECT_FALSE(point_inside_chain(P(12, 5), diamond));
}

TEST(ChainContainment, ArcsCountByTheirChords)
{
    // A single arc is its whole circle; exactly on it is outside.
    const std::vector<TChainPiece> one = {arc(0, 0, 5, 10, 20)};
    EXPECT_TRUE(point_inside_chain(P(0, -4.9), one));
    EXPECT_FALSE(point_inside_chain(P(0, -5), one));
    EXPECT_FALSE(point_inside_chain(P(3, 4), one));

    // A half disc: inside the circle but beyond the chord is outside.
    const std::vector<TChainPiece> half = {line(-5, 0, 5, 0), arc(0, 0, 5, 0, 180)};
    EXPECT_TRUE(point_inside_chain(P(0, 2), half));
    EXPECT_TRUE(point_inside_chain(P(-1, 3.9), half));
    EXPECT_FALSE(point_inside_chain(P(3.9, 3), half));
    EXPECT_FALSE(point_inside_chain(P(0, -1), half));
}

TEST(ChainContainment, SamplePointsWalkFromTheStart)
{
    TDPointList pts{P(99, 99)};
    get_points_from_chain({}, P(0, 0), pts);
    ASSERT_EQ(pts.size(), 1u); // an empty chain leaves the list alone

    get_points_from_chain(square(0, 0, 10, 10), P(0, 0), pts);
    const TDPoint expected[] = {P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)};
    ASSERT_EQ(pts.size(), 5u);
    for (std::size_t i = 0; i < pts.size(); ++i)
        expectPoint(pts[i], expected[i].x, expected[i].y, 0, 0);

    // An arc adds its middle, then its far end.
    const std::vector<TChainPiece> half = {line(-5, 0, 5, 0), arc(0, 0, 5, 0, 180)};
    get_points_from_chain(half, P(-5, 0), pts);
    ASSERT_EQ(pts.size(), 4u);
    expectPoint(pts[1], 5, 0, 0, 0);
    expectPoint(pts[2], 0, 5, 0, 1e-9);
    expectPoint(pts[3], -5, 0, 0, 1e-9);
}

TEST(ChainContainment, ChainInChain)
{
    const auto big = square(0, 0, 10, 10);
    const auto small = square(2, 2, 4, 4);
    EXPECT_TRUE(chain_inside_chain(small, P(2, 2), big));
    EXPECT_FALSE(chain_inside_chain(big, P(0, 0), small));
    EXPECT_FALSE(chain_inside_chain({}, P(0, 0), big));
    EXPECT_FALSE(chain_inside_chain(small, P(2, 2), {}));
    // Against itself: its start lies on its own bottom edge, which is outside.
    EXPECT_FALSE(chain_inside_chain(big, P(0, 0), big));
    // One sample point outside is enough.
    EXPECT_FALSE(chain_inside_chain(square(8, 8, 12, 12), P(8, 8), big));
}
