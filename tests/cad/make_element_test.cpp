/*
 * Checks element creation through make_element and the Make wrappers. Coordinates are refused
 * beyond ±1e9: the call returns -1, adds nothing and leaves the extents untouched. Arc angles are
 * normalised, and layers, views and line types fall back to defaults. Colours and highlight are
 * stored per kind, with kind 0 cleared. A made element gets the next index in the element list.
 * The index is then used with GetElement to read back its stored fields.
 */
#include "CadDrawOps.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Drawing {
    TSettings settings;
    TElements elements;
    Drawing() { ensureApp(); }
};

TEST(CadMakeElement, CoordinateLimits)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The six values in c are passed as the coordinates in order. c3 is the expected stored
    // coordinate 3, which is the z of a line start or a point.
    struct Row {
        const char *name;
        int kind;
        double c[6];
        bool made;
        double c3; // stored coordinate 3 when made
    };
    // ±1e9 is accepted and 1000000001 is refused. A line's z1 or a point's z beyond the limit is
    // stored as 0, not refused. Arc angles and kinds 13 and 15 are not range-checked.
    const Row rows[] = {
        {"line x1 at the limit", 2, {1e9, 0, 0, 1, 1, 0}, true, 0},
        {"line x1 beyond", 2, {1000000001, 0, 0, 1, 1, 0}, false, 0},
        {"line x1 at the negative limit", 2, {-1e9, 0, 0, 1, 1, 0}, true, 0},
        {"line y1 beyond", 2, {0, -2e9, 0, 1, 1, 0}, false, 0},
        {"line x2 beyond", 2, {0, 0, 0, 2e9, 1, 0}, false, 0},
        {"line y2 beyond", 2, {0, 0, 0, 1, 5e9, 0}, false, 0},
        {"line z2 beyond", 2, {0, 0, 0, 1, 1, 5e9}, false, 0},
        {"line z1 beyond is set to 0", 2, {0, 0, 5e9, 1, 1, 0}, true, 0},
        {"line x1 not a number", 2, {nan, 0, 0, 1, 1, 0}, false, 0},
        {"point z beyond is set to 0", 1, {1, 2, 2e9, 0, 0, 0}, true, 0},
        {"point z kept", 1, {1, 2, 3, 0, 0, 0}, true, 3},
        {"point x beyond", 1, {2e9, 2, 3, 0, 0, 0}, false, 0},
        {"arc radius beyond", 3, {0, 0, 0, 2e9, 0, 90}, false, 0},
        {"arc angles are not tested", 3, {0, 0, 0, 5, 0, 5e9}, true, 0},
        {"circle centre beyond", 4, {0, 3e9, 0, 5, 0, 0}, false, 0},
        {"candle is never tested", 15, {1e12, 0, 0, 0, 0, 0}, true, 0},
        {"rectangle is never tested", 13, {5e9, 0, 0, 1, 1, 0}, true, 0},
    };
    for (const Row &r : rows) {
        Drawing d;
        const int pos = make_element(d.settings, d.elements, r.kind, 0xFFFFFFFFu, r.c[0], r.c[1], r.c[2], r.c[3],
                                     r.c[4], r.c[5], 0, 0, 1, 0, 1);
        // A refusal must happen before anything is stored: no element is added, and the extents
        // stay at zero.
        if (!r.made) {
            EXPECT_EQ(pos, -1) << r.name;
            EXPECT_EQ(d.elements.Count(), 0) << r.name;
            EXPECT_EQ(d.settings.max_x, 0.0) << r.name;
            EXPECT_EQ(d.settings.min_y, 0.0) << r.name;
            continue;
        }
        // The first element made goes to index 0, and coordinate 1 is stored exactly as passed.
        ASSERT_EQ(pos, 0) << r.name;
        const TElement &e = *d.elements.GetElement(0);
        EXPECT_EQ(e.Etype(), r.kind) << r.name;
        EXPECT_EQ(e.GetCoord(1), r.c[0]) << r.name;
        EXPECT_EQ(e.GetCoord(3), r.c3) << r.name;
    }
}

TEST(CadMakeElement, MakeMethodsReturnMinusOneWhenRefused)
{
    Drawing d;
    EXPECT_EQ(MakeLine(d.settings, d.elements, 0, 0, 0, 1, 1, 0), 0);
    // Indices follow the order of creation. The refused calls below take no index, so the count
    // stays at 2.
    EXPECT_EQ(MakeLine(d.settings, d.elements, 0, 0, 0, 1, 1, 0), 1);
    EXPECT_EQ(MakeLine(d.settings, d.elements, 1000000001, 0, 0, 1, 1, 0), -1);
    EXPECT_EQ(MakePoint(d.settings, d.elements, 0, 2e9, 0), -1);
    EXPECT_EQ(MakeArc(d.settings, d.elements, 1, 0, 0, 0, 2e9, 0, 90), -1);
    // MakeLineX gets the same check: the end point's y of 5e9 is beyond the limit.
    EXPECT_EQ(MakeLineX(d.settings, d.elements, TDLine{{0, 0, 0}, {0, 5e9, 0}}), -1);
    EXPECT_EQ(d.elements.Count(), 2);
}

TEST(CadMakeElement, ArcWithEqualAnglesBecomesFullCircle)
{
    struct Row { double sa, ea, storedSa, storedEa; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Ends 0.00005° apart become the full circle 0 to 360, while 0.0002° apart are kept. An arc
    // from 300 to 30 keeps its order.
    const Row rows[] = {
        {45, 45.00005, 0, 360},
        {45, 45.0002, 45, 45.0002},
        {30, 30, 0, 360},
        {30, 30.00005, 0, 360},
        {300, 30, 300, 30},
    };
    for (const Row &r : rows) {
        Drawing d;
        ASSERT_EQ(MakeArc(d.settings, d.elements, 1, 0, 0, 0, 5, r.sa, r.ea), 0);
        EXPECT_EQ(d.elements.GetElement(0)->GetCoord(5), r.storedSa) << r.sa << " " << r.ea;
        EXPECT_EQ(d.elements.GetElement(0)->GetCoord(6), r.storedEa) << r.sa << " " << r.ea;
    }
    // Angles that are not finite make the full circle (an infinite start
    // angle was once stored as it stood).
    const double inf = std::numeric_limits<double>::infinity();
    for (const Row &r : {Row{nan, 10, 0, 360}, Row{inf, 5.8125, 0, 360}, Row{10, -inf, 0, 360},
                         Row{inf, inf, 0, 360}}) {
        Drawing d;
        ASSERT_EQ(MakeArc(d.settings, d.elements, 1, 0, 0, 0, 5, r.sa, r.ea), 0);
        EXPECT_EQ(d.elements.GetElement(0)->GetCoord(5), r.storedSa) << r.sa << " " << r.ea;
        EXPECT_EQ(d.elements.GetElement(0)->GetCoord(6), r.storedEa) << r.sa << " " << r.ea;
    }
}

TEST(CadMakeElement, LayersViewsAndLineTypes)
{
    struct LayerRow { int in, stored; };
    // Layers 1 to 254 are kept. 0, 255, 300 and -1 are each stored as 252.
    const LayerRow layers[] = {{0, 252}, {300, 252}, {-1, 252}, {255, 252}, {254, 254}, {1, 1}, {8, 8}};
    for (const LayerRow &r : layers) {
        Drawing d;
        d.settings.current_layer = r.in;
        ASSERT_EQ(MakePoint(d.settings, d.elements, 1, 1, 0), 0);
        EXPECT_EQ(d.elements.GetElement(0)->Layer(), r.stored) << r.in;
    }
    struct ViewRow { int in, stored; };
    // Views below 1 are stored as 1. MakeArc takes its view as an argument rather than from the
    // settings.
    const ViewRow views[] = {{0, 1}, {-3, 1}, {1, 1}, {4, 4}, {9, 9}};
    for (const ViewRow &r : views) {
        Drawing d;
        ASSERT_EQ(MakeArc(d.settings, d.elements, r.in, 0, 0, 0, 1, 0, 90), 0);
        EXPECT_EQ(d.elements.GetElement(0)->view(), r.stored) << r.in;
    }
    struct TypeRow { int in, stored; bool widens; };
    // Line types 10 and 20 are stored as 1 and 2, and their line leaves max_x at 0. Types 0, 2 and
    // 11 are kept, and the line widens max_x to 4.
    const TypeRow types[] = {{10, 1, false}, {20, 2, false}, {11, 11, true}, {0, 0, true}, {2, 2, true}};
    for (const TypeRow &r : types) {
        Drawing d;
        d.settings.current_linetype = r.in;
        ASSERT_EQ(MakeLine(d.settings, d.elements, 0, 0, 0, 4, 3, 0), 0);
        EXPECT_EQ(d.elements.GetElement(0)->linetype(), r.stored) << r.in;
        EXPECT_EQ(d.settings.max_x, r.widens ? 4.0 : 0.0) << r.in;
        EXPECT_FALSE(d.elements.GetElement(0)->Deleted());
    }
}

TEST(CadMakeElement, TextHighlightColoursAndKindZero)
{
    Drawing d;
    // A text takes its line colour from CurrentColor, gets fill 0 and ignores any highlight.
    d.settings.CurrentColor = 0xFF123456u;
    EXPECT_EQ(MakeText(d.settings, d.elements, 1, 2, QStringLiteral("AB")), 0);
    const TElement &t = *d.elements.GetElement(0);
    EXPECT_EQ(t.Etype(), 5);
    EXPECT_EQ(t.text(), QStringLiteral("AB"));
    EXPECT_EQ(t.Highlight(), 0);
    EXPECT_EQ(t.FillColor(), 0u);
    EXPECT_EQ(t.LineColor(), 0xFF123456u);
    EXPECT_EQ(t.GetCoord(1), 1.0);
    EXPECT_EQ(t.GetCoord(2), 2.0);

    // A text ignores the highlight; other kinds take it, modulo 256.
    EXPECT_EQ(make_element(d.settings, d.elements, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 7, 1, QStringLiteral("x")), 1);
    EXPECT_EQ(d.elements.GetElement(1)->Highlight(), 0);
    // 258 modulo 256 gives highlight 2. A non-text element stores an empty text.
    EXPECT_EQ(make_element(d.settings, d.elements, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 258, 1), 2);
    EXPECT_EQ(d.elements.GetElement(2)->Highlight(), 2);
    EXPECT_TRUE(d.elements.GetElement(2)->text().isEmpty());

    // The first colour becomes the fill and the second the line colour. Width and height go to
    // coordinates 4 and 5.
    EXPECT_EQ(MakeRectangle(d.settings, d.elements, 0, 0, 4, 2, 0xFF0000FFu, 0xFFFFFFFFu), 3);
    const TElement &r = *d.elements.GetElement(3);
    EXPECT_EQ(r.Etype(), 13);
    EXPECT_EQ(r.LineColor(), 0xFFFFFFFFu);
    EXPECT_EQ(r.FillColor(), 0xFF0000FFu);
    EXPECT_EQ(r.GetCoord(4), 4.0);
    EXPECT_EQ(r.GetCoord(5), 2.0);

    d.settings.current_view = 3;
    // MakeArcX takes the view from current_view, unlike MakeArc.
    EXPECT_EQ(MakeArcX(d.settings, d.elements, TDArc{{1, 2, 3}, 4, 10, 20}), 4);
    EXPECT_EQ(d.elements.GetElement(4)->view(), 3);
    EXPECT_EQ(d.elements.GetElement(4)->GetCoord(6), 20.0);

    const double maxX = d.settings.max_x;
    // Kind 0 clears the colour, the coordinates and the layer, and it does not change the extents.
    EXPECT_EQ(make_element(d.settings, d.elements, 0, 0xFFu, 5e3, 5e3, 0, 0, 0, 0, 9, 3, 7, 2, 2), 5);
    const TElement &z = *d.elements.GetElement(5);
    EXPECT_EQ(z.Etype(), 0);
    EXPECT_EQ(z.LineColor(), 0u);
    EXPECT_EQ(z.GetCoord(1), 0.0);
    EXPECT_EQ(z.Layer(), 0);
    EXPECT_EQ(d.settings.max_x, maxX);

    // MakePointX stores view 1 even though current_view is 3.
    EXPECT_EQ(MakePointX(d.settings, d.elements, TDPoint{7, 8, 9}), 6);
    EXPECT_EQ(d.elements.GetElement(6)->GetCoord(3), 9.0);
    EXPECT_EQ(d.elements.GetElement(6)->view(), 1);
}

} // namespace
