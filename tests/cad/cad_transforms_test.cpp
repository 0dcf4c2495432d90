// Group rotation and shift by copies, and the in-place move of NewOrigin.
#include "CadDrawMain.h"
#include "CadDrawOps.h"
#include "FakeElementHost.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Builds an element list backed by a fake host. The host is declared before the list, so it is
// built before the list that is given its address and destroyed after it.
struct Drawing {
    TSettings settings;
    FakeElementHost host;
    TElements elements{nullptr, &host};
    Drawing()
    {
        ensureApp();
        // Closes the loop: the list was built with the host's address, and the host now gets the
        // list's.
        host.list = &elements;
    }
    // Pads the given coordinates with zeros up to six, so a caller passes only those its kind uses
    // and never more than six.
    int add(int kind, std::initializer_list<double> c, int linetype = 0)
    {
        double v[6] = {0, 0, 0, 0, 0, 0};
        int i = 0;
        for (const double x : c)
            v[i++] = x;
        // The fixed 3 is the value RotateLineByQuarterTurn reads back as the copy's layer. The
        // return value is what NewOriginMovesEveryKind uses as the element's index.
        return make_element(settings, elements, kind, 0xFFFF0000u, v[0], v[1], v[2], v[3], v[4], v[5], 0, linetype,
                            3, hlNone, 1);
    }
    // Unchecked access, so tests assert Count first wherever the index depends on the operation.
    const TElement &at(int i) const { return *elements[i]; }
};

// Coordinates are numbered from 1, so the first listed value is checked against GetCoord(1).
// Listing fewer values than the kind has leaves the rest unchecked. The message prints i - 1
// because i has already stepped past the checked index.
void expect_coords(const TElement &e, std::initializer_list<double> c, double tol = 1e-6)
{
    int i = 1;
    for (const double x : c)
        EXPECT_NEAR(e.GetCoord(i++), x, tol) << "coordinate " << i - 1;
}

TEST(CadTransforms, RotateLineByQuarterTurn)
{
    Drawing d;
    d.add(etLine, {1, 0, 0, 2, 0, 0});
    d.elements.AddToGroup(0);
    // Turns the one-member group 90 degrees about (0, 0) with one copy and without leave. The copy
    // is appended, and the source is deleted and loses its highlight.
    rotate_group(d.settings, d.elements, 90, 0, 0, 1, false);
    ASSERT_EQ(d.elements.Count(), 2);
    EXPECT_TRUE(d.at(0).Deleted());
    EXPECT_EQ(d.at(0).Highlight(), hlNone);
    EXPECT_EQ(d.at(1).Highlight(), hlCopy);
    EXPECT_EQ(d.at(1).Layer(), 3);
    // (1,0,0)-(2,0,0) turned 90 degrees about the origin lands on (0,1,0)-(0,2,0). The 1e-6
    // tolerance absorbs the rounding of cos 90 degrees.
    expect_coords(d.at(1), {1.0e-7, 1, 0, 1.0e-7, 2, 0}, 1e-6);
}

TEST(CadTransforms, RotatePointsAndArcs)
{
    Drawing d;
    d.add(etPoint, {3, 4, 7});
    d.add(etPoint, {200000, 0, 0});
    d.add(etArc, {10, 0, 5, 2, 300, 350});
    d.add(etCircle, {5, 0, 1, 2});
    d.elements.AddToGroup(0);
    // Half a turn about the origin, one copy each, sources deleted: the list holds the four
    // sources, then their four copies in the same order.
    d.elements.RotateGroup(180, 0, 0, 1, false);
    ASSERT_EQ(d.elements.Count(), 8);
    // Point (3,4,7) maps to (-3,-4,7): z is untouched and the unused coordinates stay zero.
    expect_coords(d.at(4), {-3, -4, 7, 0, 0, 0});
    // The true distance: a far point turns about the centre, not onto it.
    expect_coords(d.at(5), {-200000, 0, 0}, 1e-3);
    // A circle is copied like an arc.
    expect_coords(d.at(7), {-5, 0, 1, 2}, 1e-6);
    EXPECT_EQ(d.at(7).Etype(), etCircle);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(d.at(i).Deleted());

    Drawing a;
    a.add(etArc, {10, 0, 5, 2, 300, 350});
    a.elements.AddToGroup(0);
    a.elements.RotateGroup(90, 0, 0, 1, false);
    // Centre (10,0,5) turns to (0,10,5) and the radius stays. Each angle gains 90: 300 becomes
    // 390, kept as 30, and 350 becomes 80.
    expect_coords(a.at(1), {0, 10, 5, 2, 30, 80}, 1e-5);
}

TEST(CadTransforms, RotateCountsAndAngles)
{
    // Each row gives the turn angle, the number of copies, and the direction expected of each
    // copy's free end, in order.
    const struct {
        double angle;
        int times;
        std::vector<double> directions;
    } rows[] = {
        {120, 3, {120, 240, 360}},
        {100, 4, {100, 200, 300, 40}},
        {0, 3, {}},
        {45, 0, {45}},
        {45, -2, {}},
    };
    // Copy k turns by k times the angle, so 100 four times gives 100, 200, 300 and 400, read as
    // 40. Angle 0 or a negative count gives no copy; a count of 0 gives one.
    for (const auto &r : rows) {
        Drawing d;
        d.add(etLine, {0, 0, 0, 10, 0, 0});
        d.elements.AddToGroup(0);
        // With leave set, the source stays undeleted with its group highlight.
        d.elements.RotateGroup(r.angle, 0, 0, r.times, true);
        ASSERT_EQ(d.elements.Count(), 1 + static_cast<int>(r.directions.size())) << r.angle << " x" << r.times;
        EXPECT_EQ(d.at(0).Highlight(), hlGroup);
        EXPECT_FALSE(d.at(0).Deleted());
        for (std::size_t k = 0; k < r.directions.size(); ++k) {
            // 57.2957795131 is degrees per radian. The line starts at the centre, so only its end
            // at (10,0,0) moves.
            const double a = r.directions[k] / 57.2957795131;
            expect_coords(d.at(static_cast<int>(k) + 1), {0, 0, 0, 10 * std::cos(a), 10 * std::sin(a), 0}, 1e-5);
        }
    }
    // Angle 0 and no copy delete nothing, even without leave.
    for (const auto &[angle, times] : {std::pair{0.0, 1}, std::pair{30.0, -1}}) {
        Drawing d;
        d.add(etLine, {0, 0, 0, 10, 0, 0});
        d.elements.AddToGroup(0);
        d.elements.RotateGroup(angle, 0, 0, times, false);
        EXPECT_EQ(d.elements.Count(), 1);
        EXPECT_FALSE(d.at(0).Deleted());
    }
}

TEST(CadTransforms, OnlyCopiedMembersAreDeleted)
{
    Drawing d;
    d.add(etLine, {0, 0, 0, 1, 0, 0});
    make_element(d.settings, d.elements, etText, 0xFFFF0000u, 5, 5, 0, 0, 0, 0, 0, 0, 1, 0, 1, QStringLiteral("t"));
    d.add(etLine, {9.9e8, 0, 0, 9.9e8, 1, 0}); // its copy moved by 2e7 is refused
    d.elements.AddToGroup(0);
    // Shifts 2e7 along x, one copy, without leave.
    d.elements.ShiftGroup(2e7, 0, 0, 1, false);
    // Three sources plus one copy. The text gets none, and the far line's copy would reach 9.9e8 +
    // 2e7 = 1.01e9, past the 1e9 limit that NewOrigin also keeps, so it is not made.
    ASSERT_EQ(d.elements.Count(), 4);
    EXPECT_TRUE(d.at(0).Deleted());
    // Unlike rotate_group in RotateLineByQuarterTurn, the deleted source here keeps hlGroup.
    EXPECT_EQ(d.at(0).Highlight(), hlGroup);
    EXPECT_FALSE(d.at(1).Deleted()); // the text got no copy and stays
    EXPECT_FALSE(d.at(2).Deleted()); // the refused copy leaves its source
    expect_coords(d.at(3), {2e7, 0, 0, 2e7 + 1, 0, 0});

    Drawing r;
    r.add(etLine, {0, 0, 0, 1, 0, 0});
    make_element(r.settings, r.elements, etText, 0xFFFF0000u, 5, 5, 0, 0, 0, 0, 0, 0, 1, 0, 1, QStringLiteral("t"));
    r.elements.AddToGroup(0);
    // Rotation also makes no copy of a text, so the text survives even without leave.
    r.elements.RotateGroup(90, 0, 0, 1, false);
    EXPECT_TRUE(r.at(0).Deleted());
    EXPECT_FALSE(r.at(1).Deleted());
}

TEST(CadTransforms, ShiftGroup)
{
    Drawing d;
    d.add(etLine, {0, 0, 0, 1, 1, 0}, 3);
    d.elements.AddToGroup(0);
    // Two copies with leave: copy k is shifted k times (5,0,0), giving offsets of 5 and 10.
    d.elements.ShiftGroup(5, 0, 0, 2, true);
    ASSERT_EQ(d.elements.Count(), 3);
    EXPECT_EQ(d.at(0).Highlight(), hlGroup);
    EXPECT_FALSE(d.at(0).Deleted());
    expect_coords(d.at(1), {5, 0, 0, 6, 1, 0});
    expect_coords(d.at(2), {10, 0, 0, 11, 1, 0});
    EXPECT_EQ(d.at(2).linetype(), 3);
    EXPECT_EQ(d.at(2).Highlight(), hlCopy);

    Drawing p;
    p.add(etPoint, {1, 1, 1}, 4);
    p.add(etArc, {0, 0, 0, 2, 10, 20});
    p.add(etCircle, {0, 0, 0, 2});
    p.elements.AddToGroup(0);
    // For the shift (1,2,3), a point moves on all three axes, while an arc or circle moves only
    // its centre; the radius and angles stay.
    p.elements.ShiftGroup(1, 2, 3, 1, false);
    ASSERT_EQ(p.elements.Count(), 6);
    expect_coords(p.at(3), {2, 3, 4, 0, 0, 0});
    // Unlike the line above, the point's copy does not keep linetype 4.
    EXPECT_EQ(p.at(3).linetype(), 0);
    expect_coords(p.at(4), {1, 2, 3, 2, 10, 20});
    expect_coords(p.at(5), {1, 2, 3, 2});

    Drawing z;
    z.add(etLine, {0, 0, 0, 1, 1, 0});
    z.elements.AddToGroup(0);
    // With a zero offset and a zero count, nothing is added and the source is not deleted.
    z.elements.ShiftGroup(0, 0, 0, 0, false);
    EXPECT_EQ(z.elements.Count(), 1);
    EXPECT_FALSE(z.at(0).Deleted());
}

TEST(CadTransforms, NewOriginMovesEveryKind)
{
    ensureApp();
    TCadDraw cad;
    TSettings &s = cad.CadSettings();
    TElements &e = cad.Elements();
    // Same padding as Drawing::add, but on the component's own settings and list.
    auto add = [&](int kind, std::initializer_list<double> c) {
        double v[6] = {0, 0, 0, 0, 0, 0};
        int i = 0;
        for (const double x : c)
            v[i++] = x;
        return make_element(s, e, kind, 0xFFFF0000u, v[0], v[1], v[2], v[3], v[4], v[5], 0, 0, 1, 0, 1);
    };
    add(etLine, {10, 5, 0, 20, 5, 0});
    add(etText, {15, 25});
    add(etCircle, {10, 5, 1, 2});
    add(etRectangle, {11, 6, 0, 3, 4});
    add(etEllipse, {12, 7, 1, 0, 3, 4});
    add(etImage, {13, 8, 0, 3, 4});
    add(etLeader, {11, 6, 12, 7});
    const int gone = add(etLine, {10, 5, 0, 20, 5, 0});
    e[gone]->SetDeleted(true);
    add(etCandle, {12, 9, 6, 2, 1, 3}); // x, top, bottom, wick lengths, width
    add(etPoint, {11, 6, 2});
    add(etArc, {10, 5, 2, 3, 30, 60});
    add(etArrow, {13, 8, 1});
    add(etWitness, {10, 5, 1, 10, 15, 2});
    add(8, {11, 6, 1, 2, 3, 4}); // a kind without coordinates
    // Subtracts (10,5,1) in place. Lines, circles, arcs, points, arrows and witnesses move their
    // x, y, z positions. Texts, rectangles, ellipses, images and leaders move x and y only. A
    // candle moves x, top and bottom.
    cad.NewOrigin(10, 5, 1);
    expect_coords(*e[0], {0, 0, -1, 10, 0, -1});
    expect_coords(*e[1], {5, 20});
    expect_coords(*e[2], {0, 0, 0, 2});
    expect_coords(*e[3], {1, 1, 0, 3, 4});
    expect_coords(*e[4], {2, 2, 1, 0, 3, 4});
    expect_coords(*e[5], {3, 3, 0, 3, 4});
    expect_coords(*e[6], {1, 1, 2, 2});
    // The deleted line is skipped and keeps its coordinates.
    expect_coords(*e[gone], {10, 5, 0, 20, 5, 0});
    // Candle: x is 12 - 10, top is 9 - 5 and bottom is 6 - 5; the wick lengths and the width stay.
    expect_coords(*e[8], {2, 4, 1, 2, 1, 3});
    expect_coords(*e[9], {1, 1, 1});
    expect_coords(*e[10], {0, 0, 1, 3, 30, 60});
    expect_coords(*e[11], {3, 3, 0});
    expect_coords(*e[12], {0, 0, 0, 0, 10, 1});
    // Kind 8 has no coordinates to move, so its values pass through unchanged.
    expect_coords(*e[13], {11, 6, 1, 2, 3, 4});
}

TEST(CadTransforms, NewOriginRefusesOffsetsThatAreNotFiniteOrLeaveTheRange)
{
    ensureApp();
    TCadDraw cad;
    TElements &e = cad.Elements();
    make_element(cad.CadSettings(), e, etLine, 0xFFFF0000u, 1, 2, 3, 4, 5, 6, 0, 0, 1, 0, 1);
    // The candle's x of 9e8 sits 1e8 below the 1e9 limit.
    make_element(cad.CadSettings(), e, etCandle, 0xFFFF0000u, 9e8, 7, 6, 1, 1, 2, 0, 0, 1, 0, 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x, y, z;
    } refused[] = {{nan, 0, 0}, {0, nan, 0}, {0, 0, nan}, {inf, 0, 0}, {0, -inf, 0},
                   {-2e8, 0, 0}, // the candle's x would pass 1e9
                   {0, 0, 1.1e9}};
    // Each refused offset must leave both elements exactly as they were (tolerance 0). The move is
    // all or nothing, so the line does not move either, although 1 + 2e8 would fit.
    for (const auto &r : refused) {
        cad.NewOrigin(r.x, r.y, r.z);
        expect_coords(*e[0], {1, 2, 3, 4, 5, 6}, 0);
        expect_coords(*e[1], {9e8, 7, 6, 1, 1, 2}, 0);
    }
    // Up to the limit is a move.
    cad.NewOrigin(-1e8, 0, 0);
    expect_coords(*e[0], {1e8 + 1, 2, 3, 1e8 + 4, 5, 6}, 0);
    // 9e8 + 1e8 is exactly 1e9, so reaching the limit itself is allowed.
    expect_coords(*e[1], {1e9, 7, 6, 1, 1, 2}, 0);
}

} // namespace
