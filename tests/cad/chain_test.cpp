// Chains of connected elements, the touch and point tests, and the
// calculator's methods on elements and chains.
#include "AddElement.h"
#include "CadCalc.h"
#include "CadDrawChain.h"
#include "CadDrawMain.h"
#include "FakeElementHost.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct ChainFixture : ::testing::Test {
    // Runs before each test body, so an application exists whenever a test uses the drawing.
    void SetUp() override { ensureApp(); }

    TCadDraw cad;

    TElement *at(int i) { return cad.Elements()[i]; }
    const TElementChain &chain() { return cad.ElementChain(); }
    // Each copy's tag is the index of its source element, so {0, 1, 2} means elements 0, 1 and 2
    // joined in that order.
    std::vector<int> chainTags()
    {
        std::vector<int> tags;
        for (int i = 0; i < chain().Count(); ++i)
            tags.push_back(static_cast<int>(chain()[i]->Tag()));
        return tags;
    }
    // Only x and y of the chain's ends are compared; the tests that care about z check it
    // themselves.
    void expectEnds(double sx, double sy, double ex, double ey)
    {
        EXPECT_NEAR(chain().ChainStartPoint().x, sx, 1e-9);
        EXPECT_NEAR(chain().ChainStartPoint().y, sy, 1e-9);
        EXPECT_NEAR(chain().ChainEndPoint().x, ex, 1e-9);
        EXPECT_NEAR(chain().ChainEndPoint().y, ey, 1e-9);
    }
    // Builds an open U: each line starts where the one before ends, at (10, 0) and at (10, 5).
    void threeLines()
    {
        cad.MakeLine(0, 0, 0, 10, 0, 0);
        cad.MakeLine(10, 0, 0, 10, 5, 0);
        cad.MakeLine(10, 5, 0, 0, 5, 0);
    }
};

void expectPoint(const TDPoint &p, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

} // namespace

TEST_F(ChainFixture, ThreeLinesFromEitherEndOfTheFirst)
{
    threeLines();
    cad.MakeElementChain(at(0), nullptr, TDPoint{1, 0, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{0, 1, 2}));
    expectEnds(0, 0, 0, 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(at(i)->Highlight(), hlChain);
    // The copies keep what their sources had before joining.
    EXPECT_EQ(chain()[0]->Highlight(), hlChain);
    // Only the start element was already highlighted when copied, so only its copy carries
    // hlChain. Coordinate 4 of the third copy is its source's x2, which is 0.
    EXPECT_EQ(chain()[1]->Highlight(), hlNone);
    EXPECT_EQ(chain()[2]->GetCoord(4), 0.0);

    TCadDraw other;
    other.MakeLine(0, 0, 0, 10, 0, 0);
    other.MakeLine(10, 0, 0, 10, 5, 0);
    other.MakeLine(10, 5, 0, 0, 5, 0);
    other.MakeElementChain(other.Elements()[0], nullptr, TDPoint{9, 0, 0}, 0, 0);
    EXPECT_EQ(other.ElementChain().Count(), 1);
    EXPECT_NEAR(other.ElementChain().ChainStartPoint().x, 10, 1e-12);
    EXPECT_NEAR(other.ElementChain().ChainEndPoint().x, 0, 1e-12);
    EXPECT_NEAR(other.ElementChain().ChainEndPoint().y, 0, 1e-12);
}

TEST_F(ChainFixture, ConnectsOnlyStrictlyWithinTheTolerance)
{
    // With tolerance 0.0001, a gap of 0.00005 joins and a gap of 0.0002 does not. A gap of exactly
    // 0.0001 does not join either.
    struct Case { double gap; int count; } cases[] = {{0.00005, 2}, {0.0002, 1}, {0.0001, 1}};
    for (const auto &c : cases) {
        TCadDraw d;
        d.MakeLine(-10, 0, 0, 0, 0, 0);
        d.MakeLine(c.gap, 0, 0, 5, 5, 0);
        // The pick near (-10, 0) makes that end the start, so the walk heads toward the gap at (0,
        // 0).
        d.MakeElementChain(d.Elements()[0], nullptr, TDPoint{-9, 0, 0}, 0, 0);
        EXPECT_EQ(d.ElementChain().Count(), c.count) << c.gap;
    }
}

TEST_F(ChainFixture, ClosedSquareEndsWhereItStarted)
{
    cad.MakeLine(0, 0, 0, 10, 0, 0);
    cad.MakeLine(10, 0, 0, 10, 10, 0);
    cad.MakeLine(10, 10, 0, 0, 10, 0);
    cad.MakeLine(0, 10, 0, 0, 0, 0);
    cad.MakeElementChain(at(0), nullptr, TDPoint{1, 0, 3}, 0, 0);
    EXPECT_EQ(chain().Count(), 4);
    expectEnds(0, 0, 0, 0);
    // The end's z is the pick point's 3, not the lines' 0.
    EXPECT_EQ(chain().ChainEndPoint().z, 3.0);
}

TEST_F(ChainFixture, LaterChainsSkipEarlierMembersUntilTheHighlightsAreReset)
{
    threeLines();
    cad.MakeLine(-5, 5, 0, 0, 5, 0); // touches the third line's end
    // A search end of 2 stops before position 3, so the fourth line is left out and 3 elements
    // join.
    cad.MakeElementChain(at(0), nullptr, TDPoint{1, 0, 0}, 0, 2);
    EXPECT_EQ(chain().Count(), 3);

    cad.MakeElementChain(at(3), nullptr, TDPoint{-4, 5, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{3}));
    expectEnds(-5, 5, 0, 5);

    cad.Elements().ClearGroup();
    cad.MakeElementChain(at(3), nullptr, TDPoint{-4, 5, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{3, 2, 1, 0}));
    expectEnds(-5, 5, 0, 0);
}

TEST_F(ChainFixture, TiesGoToTheLowerPositionAndDeletedElementsAreSkipped)
{
    cad.MakeLine(0, 0, 0, 10, 0, 0);
    cad.MakeLine(10, 0, 0, 10, 9, 0); // deleted
    cad.MakeLine(10, 0, 0, 20, 5, 0);
    cad.MakeLine(10, 0, 0, 20, -5, 0);
    at(1)->SetDeleted(true);
    cad.MakeElementChain(at(0), nullptr, TDPoint{1, 0, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{0, 2}));
    expectEnds(0, 0, 20, 5);
}

TEST_F(ChainFixture, SearchRange)
{
    threeLines();
    // A negative start counts as 0; an end of 0 means the last position.
    cad.MakeElementChain(at(0), nullptr, TDPoint{1, 0, 0}, -5, 0);
    EXPECT_EQ(chain().Count(), 3);

    TCadDraw d;
    d.MakeLine(0, 0, 0, 10, 0, 0);
    d.MakeLine(10, 0, 0, 10, 5, 0);
    d.MakeLine(10, 5, 0, 0, 5, 0);
    d.MakeElementChain(d.Elements()[0], nullptr, TDPoint{1, 0, 0}, 0, 1);
    EXPECT_EQ(d.ElementChain().Count(), 2);
    EXPECT_NEAR(d.ElementChain().ChainEndPoint().y, 5, 1e-12);
}

TEST_F(ChainFixture, StopsAt302ElementsWithTheLastPointReached)
{
    for (int i = 0; i < 400; ++i)
        cad.MakeLine(i, 0, 0, i + 1, 0, 0);
    cad.MakeElementChain(at(0), nullptr, TDPoint{0, 0, 0}, 0, 0);
    // There are 400 touching unit lines, but the walk stops at kChainLimit, 302 elements, ending
    // at x = 302. Element 301 is the last highlighted and element 302 is untouched.
    EXPECT_EQ(chain().Count(), kChainLimit);
    EXPECT_EQ(chain().Count(), 302);
    expectEnds(0, 0, 302, 0);
    EXPECT_EQ(at(301)->Highlight(), hlChain);
    EXPECT_EQ(at(302)->Highlight(), hlNone);
}

TEST_F(ChainFixture, ArcsJoinAtTheirEnds)
{
    cad.MakeLine(0, 0, 0, 10, 0, 0);
    // The arc's centre is (10, 5) with radius 5, so its 270 and 90 degree ends are (10, 0) and
    // (10, 10), where the two lines meet.
    cad.MakeArc(1, 10, 5, 0, 5, 270, 90);
    cad.MakeLine(10, 10, 0, 0, 10, 0);
    cad.MakeElementChain(at(0), nullptr, TDPoint{1, 0, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{0, 1, 2}));
    expectEnds(0, 0, 0, 10);
}

TEST_F(ChainFixture, StartElementsWithoutTwoEnds)
{
    // A point element: its point is both ends, and the walk goes on from it.
    cad.MakePoint(0, 0, 0);
    threeLines();
    cad.MakeElementChain(at(0), nullptr, TDPoint{9, 1, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{0, 1, 2, 3}));
    expectEnds(0, 0, 0, 5);

    // A text: a chain of itself, from and to the start point.
    TCadDraw d;
    d.MakeText(10, 0, "A");
    d.MakeLine(10, 0, 0, 20, 0, 0);
    d.MakeElementChain(d.Elements()[0], nullptr, TDPoint{3, 4, 5}, 0, 0);
    // The text joins nothing, the line touching it stays hlNone, and both ends are the pick point
    // (3, 4, 5).
    EXPECT_EQ(d.ElementChain().Count(), 1);
    expectPoint(d.ElementChain().ChainStartPoint(), 3, 4, 5);
    expectPoint(d.ElementChain().ChainEndPoint(), 3, 4, 5);
    EXPECT_EQ(d.Elements()[1]->Highlight(), hlNone);

    // An arc of radius 0 has both ends at its centre.
    TCadDraw z;
    // The arc is built through Add, so its radius, coordinate 4, stays 0 with centre (10, 0). The
    // line from (10, 0) then joins at that centre.
    TElement *dot = z.Elements().Add();
    dot->SetEtype(etArc);
    dot->SetCoord(1, 10);
    dot->SetCoord(2, 0);
    z.MakeLine(10, 0, 0, 20, 0, 0);
    z.MakeElementChain(z.Elements()[0], nullptr, TDPoint{3, 4, 0}, 0, 0);
    EXPECT_EQ(z.ElementChain().Count(), 2);
    EXPECT_NEAR(z.ElementChain().ChainStartPoint().x, 10, 1e-12);
    EXPECT_NEAR(z.ElementChain().ChainEndPoint().x, 20, 1e-12);

    // No start element: an empty chain.
    z.MakeElementChain(nullptr, nullptr, TDPoint{}, 0, 0);
    EXPECT_EQ(z.ElementChain().Count(), 0);
}

TEST(ChainWalk, DrawsEachElementAsItJoins)
{
    FakeElementHost host;
    TElements list(nullptr, &host);
    host.list = &list;
    for (double x : {0.0, 10.0, 20.0}) {
        TElement *e = list.Add();
        e->SetEtype(etLine);
        e->SetCoord(1, x);
        e->SetCoord(4, x + 10);
    }
    TElementChain chain;
    TDPoint start, end;
    // Three lines along x from 0 to 30, tolerance 0.0001 and the whole search range.
    make_chain(chain, list, *list[0], nullptr, TDPoint{1, 0, 0}, 0.0001, start, end, 0, 0);
    // The host sees each joined element drawn once in hlChain, at indexes 1 and 2. The start
    // element, index 0, is not drawn by the walk.
    EXPECT_EQ(host.drawnIndexes, (std::vector<int>{1, 2}));
    EXPECT_EQ(host.indexHighlights, (std::vector<int>{hlChain, hlChain}));
    EXPECT_EQ(end.x, 30.0);
}

TEST(ChainTouch, EndsWithinTheToleranceOfLinesAndArcsOnly)
{
    TElements list;
    auto add = [&](int kind, std::initializer_list<double> c) { return addElement(list, kind, c); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case gets its own element. The arc from 0 to 90 degrees with radius 5 has its ends at
    // (5, 0) and (0, 5). A line's middle, a circle and a point never touch.
    struct Case { TElement *e; double x, y; bool touches; } cases[] = {
        {add(etLine, {1, 2, 0, 5, 6, 0}), 1, 2, true},
        {add(etLine, {1, 2, 0, 5, 6, 0}), 5, 6, true},
        {add(etLine, {1, 2, 0, 5, 6, 0}), 3, 4, false},
        {add(etArc, {0, 0, 0, 5, 0, 90}), 5, 0, true},
        {add(etArc, {0, 0, 0, 5, 0, 90}), 0, 5, true},
        {add(etCircle, {0, 0, 0, 5, 0, 0}), 5, 0, false},
        {add(etPoint, {1, 2, 0}), 1, 2, false},
        {add(etLine, {nan, 2, 0, 5, 6, 0}), 1, 2, false},     // not a number never touches
        {add(etLine, {200000, 0, 0, 5, 6, 0}), 0, 0, false},  // far is far
    };
    for (const auto &c : cases)
        EXPECT_EQ(check_chain(*c.e, c.x, c.y, 0.0001), c.touches) << c.e->Etype() << " " << c.x << "," << c.y;
}

TEST(ChainTouch, PointProximityInTheViewsPlane)
{
    TElements list;
    TElement *p = list.Add();
    p->SetEtype(etPoint);
    p->SetCoord(1, 1), p->SetCoord(2, 99), p->SetCoord(3, 2);
    // The point is (1, 99, 2). Nearness takes the distance in the view's two axes times scale and
    // requires it to be below tol. So 0.5 * 10 is 5, near; 0.6 * 10 is 6, not below 6.
    struct Case { int view; double x, y, z, scale, tol; bool near; } cases[] = {
        {2, 1, 0, 2, 10, 1e-9, true},   // front: x and z
        {1, 1, 0, 2, 10, 6, false},     // top: y differs by 99
        {3, 0, 99, 2, 10, 1e-9, true},  // side: y and z
        {1, 1.5, 99, 0, 10, 6, true},   // 5 pixels
        {1, 1.7, 99, 0, 10, 6, false},  // 7 pixels
        {1, 1.6, 99, 0, 10, 6, false},  // exactly 6: not below
        {4, 1, 99, 2, 10, 6, false},    // no other view
        {0, 1, 99, 2, 10, 6, false},
        {1, std::nan(""), 99, 2, 10, 6, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(on_point(c.view, *p, c.x, c.y, c.z, c.scale, c.tol), c.near) << c.view << " " << c.x;
}

TEST_F(ChainFixture, CalculatorOnElementsAndChains)
{
    const TCadCalc calc;
    cad.MakeLine(0, 0, 0, 0, 10, 0);
    cad.MakeText(1, 2, "T");
    TDPoint p{-1, -1, -1};
    // The line runs from (0, 0) to (0, 10). (0, 1) is nearer the first end and (0, 9) the second.
    EXPECT_EQ(calc.GetClosestEndPoint(*at(0), TDPoint{0, 1, 0}, p), 1);
    expectPoint(p, 0, 0, 0);
    EXPECT_EQ(calc.GetClosestEndPoint(*at(0), TDPoint{0, 9, 0}, p), 1);
    expectPoint(p, 0, 10, 0);
    p = TDPoint{-1, -1, -1};
    // A text reports success but writes no point, so p stays (-1, -1, -1).
    EXPECT_EQ(calc.GetClosestPoint(*at(1), TDPoint{0, 9, 0}, p), 1);
    expectPoint(p, -1, -1, -1);
    // The foot of (3, 4) on the line x = 0 has y 4, within 1e-5.
    EXPECT_EQ(calc.GetClosestPoint(*at(0), TDPoint{3, 4, 0}, p), 1);
    EXPECT_NEAR(p.y, 4, 1e-5);
    expectPoint(calc.PointFromElement(*at(1)), 1, 2, 0);
    EXPECT_EQ(calc.LineFromElement(*at(0)).Point2.y, 10.0);
    // The readers take coordinates by number. Coordinate 4 of this line, its x2, is 0 and serves
    // as the radius.
    EXPECT_EQ(calc.ArcFromElement(*at(0)).r, 0.0);

    // A null chain or list makes both tests false.
    EXPECT_FALSE(calc.PointInsideChain(TDPoint{}, nullptr));
    EXPECT_FALSE(calc.ChainInsideChain(nullptr, &cad.ElementChain()));
    EXPECT_FALSE(calc.ChainInsideChain(&cad.ElementChain(), nullptr));

    // Two squares built as chains: the small one lies inside the big one.
    TCadDraw big, small;
    for (TCadDraw *d : {&big, &small}) {
        // The big square runs from 0 to 10 and the small one from 2 to 4. The pick a + 0.5 on the
        // bottom edge starts each chain at (a, a).
        const double a = d == &big ? 0 : 2, b = d == &big ? 10 : 4;
        d->MakeLine(a, a, 0, b, a, 0);
        d->MakeLine(b, a, 0, b, b, 0);
        d->MakeLine(b, b, 0, a, b, 0);
        d->MakeLine(a, b, 0, a, a, 0);
        d->MakeElementChain(d->Elements()[0], nullptr, TDPoint{a + 0.5, a, 0}, 0, 0);
        ASSERT_EQ(d->ElementChain().Count(), 4);
    }
    EXPECT_TRUE(calc.ChainInsideChain(&small.ElementChain(), &big.ElementChain()));
    EXPECT_FALSE(calc.ChainInsideChain(&big.ElementChain(), &small.ElementChain()));
    // PointInsideChain here takes the drawing's element list, not the chain.
    EXPECT_TRUE(calc.PointInsideChain(TDPoint{5, 5, 0}, &big.Elements()));
    EXPECT_FALSE(calc.PointInsideChain(TDPoint{15, 5, 0}, &big.Elements()));
}

TEST_F(ChainFixture, StartsFromAnElementOfTheChainItself)
{
    threeLines();
    cad.MakeElementChain(at(0), nullptr, TDPoint{1, 0, 0}, 0, 0);
    ASSERT_EQ(chain().Count(), 3);

    // The members still carry their chain highlight: the new chain is the
    // copy alone, standing for its source.
    cad.MakeElementChain(cad.ElementChain()[0], nullptr, TDPoint{1, 0, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{0}));
    expectEnds(0, 0, 10, 0);

    // With the highlights reset the walk goes on from the copy, skipping its
    // source as it skips any start element.
    cad.MakeElementChain(at(0), nullptr, TDPoint{1, 0, 0}, 0, 0);
    cad.Elements().ClearGroup();
    cad.MakeElementChain(cad.ElementChain()[0], nullptr, TDPoint{1, 0, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{0, 1, 2}));
    expectEnds(0, 0, 0, 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(at(i)->Highlight(), hlChain);
}

// A chain copy stands for its source through its tag, not through its own
// place in the chain: here the chain runs through the drawing's elements in
// the order 1, 2, 0, so every copy's place differs from its tag.
TEST_F(ChainFixture, StartsFromAChainCopyThroughItsTag)
{
    cad.MakeLine(10, 5, 0, 0, 5, 0);
    cad.MakeLine(0, 0, 0, 10, 0, 0);
    cad.MakeLine(10, 0, 0, 10, 5, 0);
    cad.MakeElementChain(at(1), nullptr, TDPoint{1, 0, 0}, 0, 0);
    // Element 1 runs from (0, 0) to (10, 0). Picking near (0, 0) sends the walk to (10, 0), then
    // through element 2 to (10, 5), then through element 0 to (0, 5).
    ASSERT_EQ(chainTags(), (std::vector<int>{1, 2, 0}));

    // From the copy in second place (element 2), toward its end at (10, 5).
    cad.Elements().ClearGroup();
    // The copy in place 1 has tag 2, the line (10, 0) to (10, 5). The pick (10, 1) makes (10, 0)
    // the start, so the walk leaves from (10, 5) into element 0.
    cad.MakeElementChain(cad.ElementChain()[1], nullptr, TDPoint{10, 1, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{2, 0}));
    expectEnds(10, 0, 0, 5);
    EXPECT_EQ(at(0)->Highlight(), hlChain);
    // Element 1 was cleared and not reached, so it stays hlNone.
    EXPECT_EQ(at(1)->Highlight(), hlNone);
    EXPECT_EQ(at(2)->Highlight(), hlChain);

    // From the copy in third place (element 0), toward its end at (10, 5):
    // the walk goes round the other way.
    cad.Elements().ClearGroup();
    // The chain is rebuilt so place 2 again holds the copy of element 0, then cleared for the
    // walk.
    cad.MakeElementChain(at(1), nullptr, TDPoint{1, 0, 0}, 0, 0);
    cad.Elements().ClearGroup();
    // The copy in place 2 has tag 0, the line (10, 5) to (0, 5). The pick (1, 5) makes (0, 5) the
    // start, so the walk leaves from (10, 5) through elements 2 and 1 to (0, 0).
    cad.MakeElementChain(cad.ElementChain()[2], nullptr, TDPoint{1, 5, 0}, 0, 0);
    EXPECT_EQ(chainTags(), (std::vector<int>{0, 2, 1}));
    expectEnds(0, 5, 0, 0);
}
