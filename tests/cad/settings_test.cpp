/*
 * Checks TSettings: the values a new object starts with, how SetFontSize and SetPenWidth bring bad
 * input back into range, what Assign copies and what it resets, and that indexed members used
 * outside their range read as zero or false. Each test calls ensureApp() before building any
 * TSettings.
 */
#include "CadDrawSettings.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Views are numbered 1 to 4. All four start with the same plot origin, height and scales. Views 2
// and 3 hold fixed 3x3 matrices and view 4's is all zero, yet every view reports defined.
TEST(CadSettings, DefaultsAfterCreate)
{
    ensureApp();
    TSettings s;
    EXPECT_TRUE(s.visible_layer[0]);
    EXPECT_TRUE(s.visible_layer[254]);
    EXPECT_EQ(s.cad_type, 0);
    EXPECT_EQ(s.current_layer, 1);
    EXPECT_EQ(s.CurrentColor, 0xFF32CD32u);
    EXPECT_EQ(s.current_linetype, 0);
    EXPECT_EQ(s.current_plot_window, 1);
    EXPECT_EQ(s.current_view, 1);
    EXPECT_EQ(s.redraw_mode, 1);
    EXPECT_TRUE(s.mouse_pan);
    EXPECT_DOUBLE_EQ(s.pick_tolerance, 6.0);
    EXPECT_DOUBLE_EQ(s.ChainTolerance, 0.0001);
    EXPECT_EQ(s.FontFamily(), QStringLiteral("Tahoma"));
    EXPECT_FLOAT_EQ(s.FontSize(), 10.0f);
    EXPECT_FLOAT_EQ(s.PenWidth(), 1.0f);
    EXPECT_FLOAT_EQ(s.print_stroke_width, 1.0f);
    for (int v = 1; v <= 4; ++v) {
        EXPECT_FLOAT_EQ(s.x_plot_origin[v], 10.0f);
        EXPECT_FLOAT_EQ(s.y_plot_origin[v], 10.0f);
        EXPECT_DOUBLE_EQ(s.view_height[v], 10.0);
        EXPECT_DOUBLE_EQ(s.last_view_height[v], 0.0);
        EXPECT_DOUBLE_EQ(s.xscale[v], 1.0);
        EXPECT_DOUBLE_EQ(s.yscale[v], -1.0);
        EXPECT_DOUBLE_EQ(s.screen_center_x[v], 0.0);
        EXPECT_TRUE(s.arc_view[v].defined);
    }
    EXPECT_DOUBLE_EQ(s.view_x, -70.0);
    EXPECT_DOUBLE_EQ(s.view_z, -20.0);
    EXPECT_DOUBLE_EQ(s.old_view_x, -70.0);
    EXPECT_DOUBLE_EQ(s.old_view_z, -20.0);
    EXPECT_DOUBLE_EQ(s.min_x, 0.0);
    EXPECT_DOUBLE_EQ(s.max_y, 0.0);
    // The matrices are compared as whole std::array values, so all nine entries must match
    // exactly.
    const std::array<double, 9> front{1, 0, 0, 0, 0, 1, 0, -1, 0};
    EXPECT_EQ(s.arc_view[2].m, front);
    const std::array<double, 9> side{0, 1, 0, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(s.arc_view[3].m, side);
    EXPECT_EQ(s.arc_view[4].m, (std::array<double, 9>{}));
    EXPECT_EQ(s.Draw_Pen.color().rgba(), 0xFF00FF00u);
    EXPECT_EQ(s.solid_brush.color().rgba(), 0xFF00FFFFu);
    EXPECT_EQ(s.solid_brush.style(), Qt::SolidPattern);
}

// Font sizes outside 1 to 100, and NaN, fall back to 10, while the bounds 1 and 100 are kept. Pen
// widths above 5 clamp to 5 (7.5 gives 5). Zero, negative and NaN widths become 1.
TEST(CadSettings, FontSizeAndPenWidthClamps)
{
    ensureApp();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float in, out; };
    const Case fontSizes[] = {{0.5f, 10}, {150, 10}, {100, 100}, {1, 1}, {12.5f, 12.5f}, {nan, 10}};
    for (const Case &c : fontSizes) {
        // Each case gets a new TSettings, so a value set by one case cannot carry into the next.
        TSettings s;
        s.SetFontSize(c.in);
        EXPECT_FLOAT_EQ(s.FontSize(), c.out) << c.in;
    }
    const Case pens[] = {{0, 1}, {7.5f, 5}, {2.5f, 2.5f}, {1, 1}, {5, 5}, {-3, 1}, {nan, 1}};
    for (const Case &c : pens) {
        TSettings s;
        s.SetPenWidth(c.in);
        EXPECT_FLOAT_EQ(s.PenWidth(), c.out) << c.in;
    }
    TSettings s;
    s.SetFontSize(24);
    s.SetFontFamily(QStringLiteral("Courier"));
    EXPECT_EQ(s.FontFamily(), QStringLiteral("Courier"));
    EXPECT_FLOAT_EQ(s.FontSize(), 24.0f);
}

// Assign copies the layer, colour, layer visibility, view heights, plot origins and pen. cad_type,
// current_linetype and min_x keep the target's defaults, and the pick, pan and abort state is
// cleared.
TEST(CadSettings, AssignCopiesViewStateAndClearsTransientFlags)
{
    ensureApp();
    TSettings src;
    src.cad_type = 2;
    src.current_layer = 7;
    src.CurrentColor = 0xFF112233u;
    src.visible_layer[5] = false;
    src.view_height[3] = 42.0;
    src.x_plot_origin[2] = 65.0f;
    src.current_linetype = 3;
    src.min_x = -5.0;
    src.Draw_Pen.setColor(QColor::fromRgba(0xFF010203u));

    TSettings dst;
    // These are set on the target first, so the test sees Assign clear them rather than just leave
    // defaults in place.
    dst.pick_flag = true;
    dst.pan_flag = true;
    dst.type_of_pick = 10;
    dst.abort2 = true;
    dst.Assign(src);

    EXPECT_EQ(dst.current_layer, 7);
    EXPECT_EQ(dst.cad_type, 0);
    EXPECT_EQ(dst.CurrentColor, 0xFF112233u);
    EXPECT_FALSE(dst.visible_layer[5]);
    EXPECT_DOUBLE_EQ(dst.view_height[3], 42.0);
    EXPECT_FLOAT_EQ(dst.x_plot_origin[2], 65.0f);
    EXPECT_EQ(dst.current_linetype, 0);
    EXPECT_DOUBLE_EQ(dst.min_x, 0.0);
    EXPECT_FALSE(dst.pick_flag);
    EXPECT_FALSE(dst.pan_flag);
    EXPECT_FALSE(dst.abort2);
    EXPECT_EQ(dst.type_of_pick, 0);

    // The brushes are the target's own: changing the source's afterwards
    // leaves the copy alone.
    EXPECT_EQ(dst.Draw_Pen.color().rgba(), 0xFF010203u);
    src.Draw_Pen.setColor(QColor::fromRgba(0xFFFFFFFFu));
    EXPECT_EQ(dst.Draw_Pen.color().rgba(), 0xFF010203u);

    // Assigning an object to itself must leave its values as they were.
    dst.Assign(dst);
    EXPECT_EQ(dst.current_layer, 7);
}

// layer_visible answers false for anything outside 0 to 254. view_height ignores writes at 0 and 5
// and reads 0 there, and those writes do not reach views 1 to 4.
TEST(CadSettings, IndexesOutsideTheirRangeAreHarmless)
{
    ensureApp();
    TSettings s;
    EXPECT_FALSE(s.layer_visible(-1));
    EXPECT_FALSE(s.layer_visible(255));
    EXPECT_TRUE(s.layer_visible(0));
    EXPECT_TRUE(s.layer_visible(254));
    s.visible_layer[9] = false;
    EXPECT_FALSE(s.layer_visible(9));

    s.view_height[0] = 99.0;
    s.view_height[5] = 99.0;
    EXPECT_DOUBLE_EQ(s.view_height[5], 0.0);
    EXPECT_DOUBLE_EQ(s.view_height[0], 0.0);
    for (int v = 1; v <= 4; ++v)
        EXPECT_DOUBLE_EQ(s.view_height[v], 10.0);
    const TSettings &cs = s;
    // Reading through a const reference with a negative index gives 0 as well.
    EXPECT_DOUBLE_EQ(cs.xscale[-2], 0.0);
}

} // namespace
