// The general flat-pattern development: radial, shifted-top and cylinder
// developments, their closure, the seam and bend lines and the extents box.
#include "TestApp.h"
#include "ConeGlobals.h"

#include "CadDrawMain.h"
#include "ConeDevelop.h"
#include "ConeRings.h"
#include "ConeTypes.h"
#include "ConeModelFakeUi.h"
#include "Preview3D.h"

#include <QLocale>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double Deg = 180.0 / std::numbers::pi;

struct Part {
    float T = 0, B = 0, H = 0;
    float shift = 0, topAngle = 0, bottomAngle = 0;
    float topWidth = 0, bottomWidth = 0;
    bool cylinder = false;
    float overlap = 0;
};

struct Seg {
    double x1, y1, x2, y2;
    int layer;
    std::uint32_t colour;
    double length() const { return std::hypot(x2 - x1, y2 - y1); }
};

double radius(double x, double y) { return std::hypot(x, y); }
double angle_of(double x, double y)
{
    double a = std::atan2(y, x) * Deg;
    return a < -1e-9 ? a + 360.0 : a;
}

class ConeDevelop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        resetConeGlobals();
        ui.values["NumSegments"] = 1;
        ui.values["BendSpinBox"] = 0;
    }
    void TearDown() override { resetConeGlobals(); }

    // Fills the record and the 3D pose as a calculation leaves them and
    // builds the rings.
    void set_part(const Part &p)
    {
        setCalculatedPart(p);
        Mycone.IsCylinder = p.cylinder;
        Mycone.Overlap = p.overlap;
        make_cone(true);
    }

    std::vector<Seg> lines(int layer = -1, std::uint32_t colour = 0) const
    {
        std::vector<Seg> out;
        const TElements &e = cad.Elements();
        for (int i = 0; i < e.Count(); ++i) {
            const TElement *el = e.GetElement(i);
            EXPECT_EQ(el->Etype(), 2);
            Seg s{el->GetCoord(1), el->GetCoord(2), el->GetCoord(4), el->GetCoord(5), el->Layer(), el->LineColor()};
            EXPECT_EQ(el->GetCoord(3), 0.0);
            EXPECT_EQ(el->GetCoord(6), 0.0);
            if ((layer < 0 || s.layer == layer) && (colour == 0 || s.colour == colour))
                out.push_back(s);
        }
        return out;
    }

    // The outline (white lines on layer 1) is closed: every end point is
    // shared by an even number of lines.
    static bool closed(const std::vector<Seg> &segs)
    {
        std::map<std::pair<long long, long long>, int> degree;
        auto key = [](double x, double y) { return std::make_pair(std::llround(x * 1e6), std::llround(y * 1e6)); };
        for (const Seg &s : segs) {
            ++degree[key(s.x1, s.y1)];
            ++degree[key(s.x2, s.y2)];
        }
        return std::all_of(degree.begin(), degree.end(), [](const auto &d) { return d.second % 2 == 0; });
    }

    ConeModelFakeUi ui;
    TCadDraw cad;
    TCadDraw sheet;
};

// ---- flat angle ---------------------------------------------------------------

TEST_F(ConeDevelop, FlatAngleOfTheRightCone)
{
    const double A = 360.0 * std::sin(std::atan(0.5)); // 161.0
    const struct {
        float T, B, H, shift;
        double expected;
    } cases[] = {
        {4, 10, 6, 0, A},
        {10, 4, 6, 0, A},       // a larger top: the same positive angle
        {0, 10, 6, 0, 0.0},     // no top diameter
        {4, 10, 6, 2, 0.0},     // shifted top
        // Repaired fault: a height below 0.1 was taken as 0.1. The angle
        // comes from the part's own slant at any height.
        {4, 10, 0.05f, 0, 360.0 * std::sin(std::atan(3.0 / 0.05))},
        {4, 10, 0.001f, 0, 360.0 * std::sin(std::atan(3.0 / 0.001))},
        {4, 10, 0, 0, 360.0}, // a flat ring
    };
    for (const auto &c : cases) {
        Mycone = TConeData{};
        Mycone.ConeHeight = c.H;
        Mycone.TopShift = c.shift;
        EXPECT_NEAR(get_flat_angle(c.T, c.B), c.expected, 1e-3) << c.T << " " << c.B << " " << c.H;
        EXPECT_EQ(Mycone.ConeHeight, c.H) << "the record is not changed";
    }
    EXPECT_TRUE(ui.texts.isEmpty());
}

// ---- radial development --------------------------------------------------------

TEST_F(ConeDevelop, InclinedTopDevelopsRadially)
{
    set_part({.T = 4, .B = 10, .H = 6, .topAngle = 10});
    sheet.MakeLine(0, 0, 0, 1, 1, 0);
    plot_shape(cad, &sheet);

    const double A = 360.0 * std::sin(std::atan(0.5));
    EXPECT_NEAR(FlatAngle, A, 1e-3);
    EXPECT_NEAR(FlatAngle, 161.0, 0.01);
    EXPECT_EQ(sheet.Elements().Count(), 0) << "the sheet has nothing to show for a modified cone";
    EXPECT_FALSE(ui.visible.value("SheetDataDisplay", true));
    EXPECT_FALSE(ui.visible.value("RegularDataDisplay", true));

    const std::vector<Seg> all = lines();
    ASSERT_EQ(all.size(), 82u); // 40 + 40 curve lines, 2 straight edges
    for (const Seg &s : all) {
        EXPECT_EQ(s.layer, DevelopLayers::Outline);
        EXPECT_EQ(s.colour, DevelopColors::Outline);
    }
    EXPECT_TRUE(closed(all));

    // The bottom curve lies at sqrt(25 + 100) from the apex (0, -10, 0).
    double topMin = 1e9, topMax = 0;
    for (int i = 0; i < 40; ++i) {
        topMin = std::min(topMin, radius(all[i].x1, all[i].y1));
        topMax = std::max(topMax, radius(all[i].x1, all[i].y1));
        EXPECT_NEAR(radius(all[40 + i].x2, all[40 + i].y2), std::sqrt(125.0), 1e-4);
    }
    EXPECT_GT(topMax - topMin, 0.1) << "an inclined top lies at varying distances";

    // The first edge lies along +x, the second at the full angle A, both on
    // ring point 0's side line.
    const Seg first = all[80], second = all[81];
    EXPECT_NEAR(first.y1, 0.0, 1e-6);
    EXPECT_NEAR(first.y2, 0.0, 1e-6);
    EXPECT_NEAR(first.x2, std::sqrt(125.0), 1e-4);
    EXPECT_NEAR(angle_of(second.x1, second.y1), A, 1e-3);
    EXPECT_NEAR(angle_of(second.x2, second.y2), A, 1e-3);
    EXPECT_NEAR(second.length(), first.length(), 1e-4);
}

// Repaired fault: the developed points were placed in 32-bit floats about an
// apex in 32 bits. A nearly straight cone's pattern lies far from its apex
// (40 / 40.024 / 80: 133,000 units out), where that moved its points by
// hundredths of a unit and its straight edges off the slant of 80. Every
// developed point of a right cone, nearly straight, nearly flat or plain,
// now lies at its true distance from the apex and at its angle, and both
// straight edges are the true slant.
TEST_F(ConeDevelop, RadialDevelopmentIsTrueAtAnyProportion)
{
    const Part parts[] = {{.T = 40, .B = 40.024f, .H = 80}, {.T = 4, .B = 100, .H = 0.0048f}, {.T = 6, .B = 10, .H = 4}};
    for (const Part &p : parts) {
        SCOPED_TRACE(testing::Message() << p.T << " / " << p.B << " / " << p.H);
        set_part(p);
        TDevelopmentPlan plan;
        const TFlatPattern pattern = developed_pattern(&plan);
        ASSERT_EQ(plan.kind, TDevelopment::Radial);
        ASSERT_FALSE(pattern.empty());
        // The frustum's own figures: run d, slant, sine of the half apex
        // angle, the radii and the sector angle.
        const double d = (double(p.B) - double(p.T)) / 2.0;
        const double slant = std::hypot(d, double(p.H));
        const double s = d / slant;
        const double r = p.T / 2.0 / s, R = p.B / 2.0 / s, A = 360.0 * s;
        EXPECT_NEAR(pattern.flatAngle, A, 1e-12 * A);
        const std::size_t n = pattern.top.size() - 1;
        for (std::size_t i = 0; i <= n; ++i) {
            const double a = A * double(i) / double(n) / Deg;
            for (const auto &[point, radius] : {std::pair{pattern.top[i], r}, std::pair{pattern.bottom[i], R}}) {
                EXPECT_NEAR(point.x, radius * std::cos(a), 2e-7 * radius) << i;
                EXPECT_NEAR(point.y, radius * std::sin(a), 2e-7 * radius) << i;
            }
            EXPECT_NEAR(std::hypot(pattern.bottom[i].x - pattern.top[i].x, pattern.bottom[i].y - pattern.top[i].y),
                        slant, 2e-7 * slant)
                << i;
        }
        plot_shape(cad);
        const std::vector<Seg> outline = lines(DevelopLayers::Outline, DevelopColors::Outline);
        ASSERT_GE(outline.size(), 2u);
        for (const Seg &edge : {outline[outline.size() - 2], outline.back()})
            EXPECT_NEAR(edge.length(), slant, 2e-7 * slant);
    }
}

TEST_F(ConeDevelop, RadialOverlapEdgesLieHalfTheOverlapOutside)
{
    const struct {
        float scale;
        float overlap;
    } cases[] = {{1, 1}, {10, 1}, {1, 0}, {1, -1}};
    for (const auto &c : cases) {
        set_part({.T = 4, .B = 10, .H = 6, .bottomAngle = -5, .overlap = c.overlap});
        ScaleFactor = c.scale;
        plot_shape(cad);
        const std::vector<Seg> red = lines(1, DevelopColors::Overlap);
        if (c.overlap <= 0) {
            EXPECT_TRUE(red.empty());
            continue;
        }
        ASSERT_EQ(red.size(), 2u);
        const double half = c.overlap / c.scale / 2.0;
        const std::vector<Seg> white = lines(1, DevelopColors::Outline);
        const Seg first = white[white.size() - 2], second = white.back();
        // Parallel to the first edge, below it.
        EXPECT_NEAR(red[0].y1, -half, 1e-5);
        EXPECT_NEAR(red[0].y2, -half, 1e-5);
        EXPECT_NEAR(red[0].x1, first.x1, 1e-5);
        EXPECT_NEAR(red[0].x2, first.x2, 1e-5);
        // Parallel to the second edge, beyond it.
        const double a = FlatAngle / Deg;
        const double nx = -std::sin(a), ny = std::cos(a); // outward normal of the last edge
        EXPECT_NEAR(red[1].x1 - second.x1, half * nx, 1e-5);
        EXPECT_NEAR(red[1].y1 - second.y1, half * ny, 1e-5);
        EXPECT_NEAR(red[1].x2 - second.x2, half * nx, 1e-5);
        EXPECT_NEAR(red[1].y2 - second.y2, half * ny, 1e-5);
    }
}

// ---- shifted-top development -----------------------------------------------------

TEST_F(ConeDevelop, ShiftedTopWalksTrueAnglesAndCloses)
{
    set_part({.T = 4, .B = 10, .H = 6, .shift = 2});
    plot_shape(cad);
    const std::vector<Seg> white = lines(1, DevelopColors::Outline);
    ASSERT_EQ(white.size(), 82u);
    EXPECT_TRUE(closed(white));

    // Apex (10/3, -10, 0): ring point 0 (toward +x) has the shortest side
    // line, point 20 the longest.
    const double ax = 10.0 / 3.0;
    const double shortTop = std::hypot(4 - ax, 4.0), shortBottom = std::hypot(5 - ax, 10.0);
    const double longBottom = std::hypot(5 + ax, 10.0);
    const Seg first = white[80], second = white[81];
    EXPECT_NEAR(first.x1, shortTop, 1e-4);
    EXPECT_NEAR(first.x2, shortBottom, 1e-4);
    EXPECT_NEAR(first.y1, 0.0, 1e-9);
    EXPECT_NEAR(first.y2, 0.0, 1e-9);
    double longest = 0;
    int longestAt = -1;
    for (int i = 0; i < 40; ++i) {
        const double r = radius(white[40 + i].x1, white[40 + i].y1);
        if (r > longest) {
            longest = r;
            longestAt = i;
        }
    }
    EXPECT_EQ(longestAt, 20);
    EXPECT_NEAR(longest, longBottom, 1e-4);

    // The second straight edge is the first one's side line again, at the
    // full developed angle.
    EXPECT_NEAR(second.length(), first.length(), 1e-4);
    EXPECT_NEAR(radius(second.x1, second.y1), shortTop, 1e-4);
    EXPECT_NEAR(angle_of(second.x1, second.y1), FlatAngle, 1e-3);
    EXPECT_NEAR(angle_of(second.x2, second.y2), FlatAngle, 1e-3);
    EXPECT_NEAR(FlatAngle, get_offset_total_flat_angle(TopRing), 1e-4);

    // Extents box, no panels asked for.
    EXPECT_EQ(lines(DevelopLayers::Box, DevelopColors::Box).size(), 4u);
    EXPECT_EQ(cad.Elements().Count(), 86);
    EXPECT_FALSE(ui.visible.value("SeamDisplay", true));
    EXPECT_FALSE(ui.visible.value("BendDisplay", true));
}

TEST_F(ConeDevelop, TinyShiftSumsTheChordAnglesOfTheWholeRing)
{
    set_part({.T = 4, .B = 10, .H = 6, .shift = 0.001f, .overlap = 1});
    plot_shape(cad);
    // 40 steps, each the apex angle of the chord between neighbouring points.
    const double step = 2.0 * std::asin(5.0 * std::sin(4.5 / Deg) / std::sqrt(125.0)) * Deg;
    EXPECT_NEAR(step, 4.0216, 1e-4);
    EXPECT_NEAR(FlatAngle, 40 * step, 0.01);
    EXPECT_NEAR(FlatAngle, 160.86, 0.01);
    EXPECT_TRUE(lines(1, DevelopColors::Overlap).empty()) << "no overlap edges on a shifted top";

    EXPECT_NEAR(get_flat_angle_equivilent(TopRing, 180), FlatAngle / 2, 1e-4);
    EXPECT_EQ(get_flat_angle_equivilent(TopRing, 0), 0.0f);
}

TEST_F(ConeDevelop, ShiftedCylinderHasNoDevelopment)
{
    set_part({.T = 10, .B = 10, .H = 5, .shift = 2, .cylinder = true});
    cad.MakeLine(0, 0, 0, 1, 1, 0);
    plot_shape(cad);
    EXPECT_EQ(cad.Elements().Count(), 0);
    EXPECT_EQ(ui.status, QString::fromLatin1(NoShiftedCylinderPattern));
}

TEST_F(ConeDevelop, TooFewRingPointsDrawNothing)
{
    set_part({.T = 4, .B = 10, .H = 6, .shift = 2});
    TopRing.resize(3);
    cad.MakeLine(0, 0, 0, 1, 1, 0);
    plot_shape(cad);
    EXPECT_EQ(cad.Elements().Count(), 0);
}

// ---- cylinders ---------------------------------------------------------------------

TEST_F(ConeDevelop, PlainCylinderRectangleWithHalfTheOverlapEachSide)
{
    const struct {
        int segments;
        float scale;
        double width, half;
    } cases[] = {
        {1, 1, 10 * std::numbers::pi, 0.5},
        {4, 1, 10 * std::numbers::pi / 4, 0.5},
        {1, 10, 10 * std::numbers::pi, 0.05},
    };
    for (const auto &c : cases) {
        set_part({.T = 10, .B = 10, .H = 20, .cylinder = true, .overlap = 1});
        ScaleFactor = c.scale;
        ui.values["NumSegments"] = c.segments;
        plot_shape(cad);
        const std::vector<Seg> all = lines(1, DevelopColors::Outline);
        ASSERT_EQ(all.size(), 6u);
        EXPECT_EQ(cad.Elements().Count(), 6);
        EXPECT_TRUE(closed({all.begin(), all.begin() + 4}));
        EXPECT_NEAR(all[0].x2, c.width, 1e-4);
        EXPECT_NEAR(all[1].y1, 20.0, 1e-9);
        EXPECT_NEAR(all[4].x1, -c.half, 1e-6);
        EXPECT_NEAR(all[5].x1, c.width + c.half, 1e-4);
        EXPECT_NEAR(all[5].x1 - all[4].x1, c.width + 2 * c.half, 1e-4) << "total width with the overlap";
    }
}

TEST_F(ConeDevelop, InclinedCylinderUnrollsTheEndHeightsAndCloses)
{
    set_part({.T = 10, .B = 10, .H = 20, .bottomAngle = 10, .cylinder = true, .overlap = 1});
    ui.values["NumSegments"] = 4; // never segmented
    plot_shape(cad);
    const double C = 10 * std::numbers::pi;
    const std::vector<Seg> white = lines(1, DevelopColors::Outline);
    ASSERT_EQ(white.size(), 82u);
    EXPECT_TRUE(closed(white));
    // Top edge straight at the height, bottom edge following the inclined end.
    const double drop = 5 * std::tan(10 / Deg);
    for (int i = 0; i < 40; ++i) {
        EXPECT_NEAR(white[i].y1, 20.0, 1e-4);
        EXPECT_NEAR(white[i].x2 - white[i].x1, C / 40, 1e-5);
        const double a = 9.0 * i / Deg;
        EXPECT_NEAR(white[40 + i].y1, -drop * std::cos(a), 1e-4);
    }
    // It closes at x = C with point 0's heights.
    EXPECT_NEAR(white[39].x2, C, 1e-4);
    EXPECT_NEAR(white[79].x2, C, 1e-4);
    EXPECT_NEAR(white[79].y2, -drop, 1e-4);
    const Seg first = white[80], second = white[81];
    EXPECT_NEAR(first.x1, 0.0, 1e-9);
    EXPECT_NEAR(second.x1, C, 1e-4);
    EXPECT_NEAR(second.y1, first.y1, 1e-9);
    EXPECT_NEAR(second.y2, first.y2, 1e-9);
    // Half the overlap on each side, over point 0's heights.
    const std::vector<Seg> red = lines(1, DevelopColors::Overlap);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_NEAR(red[0].x1, -0.5, 1e-6);
    EXPECT_NEAR(red[1].x1, C + 0.5, 1e-4);
    EXPECT_NEAR(red[0].y1, -drop, 1e-4);
    EXPECT_NEAR(red[0].y2, 20.0, 1e-4);
    // The box and its label.
    EXPECT_EQ(lines(DevelopLayers::Box, DevelopColors::Box).size(), 4u);
    EXPECT_EQ(ui.texts.value("BoundingBoxLabel"), QStringLiteral("32.42 X 20.88"));
    EXPECT_EQ(FlatAngle, 180.0f);
}

// ---- bend lines ------------------------------------------------------------------

TEST_F(ConeDevelop, BendLinesSpreadOverThePattern)
{
    const struct {
        const char *name;
        Part part;
        int bends, segments;
        int expected;    // lines
        double fraction; // of the developed angle between two lines
    } cases[] = {
        {"right cone, 4 bends", {.T = 4, .B = 10, .H = 6}, 4, 1, 3, 1.0 / 4},
        {"right cone, 2 segments", {.T = 4, .B = 10, .H = 6}, 6, 2, 5, 1.0 / 6},
        {"modified, 2 segments: whole pattern", {.T = 4, .B = 10, .H = 6, .topAngle = -5}, 6, 2, 5, 1.0 / 6},
        {"3 bends", {.T = 4, .B = 10, .H = 6, .topAngle = -5}, 3, 1, 0, 0},
        {"positive end angle", {.T = 4, .B = 10, .H = 6, .topAngle = 5}, 4, 1, 0, 0},
        {"positive bottom angle", {.T = 4, .B = 10, .H = 6, .bottomAngle = 5}, 4, 1, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        set_part(c.part);
        ui.values["BendSpinBox"] = c.bends;
        ui.values["NumSegments"] = c.segments;
        plot_shape(cad); // bend lines whatever "Show Bend Lines" says
        const std::vector<Seg> bends = lines(DevelopLayers::Bend, DevelopColors::Bend);
        ASSERT_EQ(int(bends.size()), c.expected);
        for (int k = 0; k < c.expected; ++k) {
            const Seg &s = bends[k];
            // On a ray through the apex, at its share of the pattern.
            EXPECT_NEAR(angle_of(s.x1, s.y1), angle_of(s.x2, s.y2), 1e-3);
            EXPECT_NEAR(angle_of(s.x1, s.y1), (k + 1) * c.fraction * FlatAngle, 2e-3);
        }
    }
}

TEST_F(ConeDevelop, ShiftedTopBendLinesFollowTheSetting)
{
    set_part({.T = 4, .B = 10, .H = 6, .shift = 2});
    ui.values["BendSpinBox"] = 4;
    plot_shape(cad);
    EXPECT_TRUE(lines(DevelopLayers::Bend).empty());
    EXPECT_FALSE(ui.visible.value("BendDisplay", true));

    ui.checked["BendLinesCheckBox"] = true;
    RingResolution = 360;
    make_cone(true);
    plot_shape(cad);
    EXPECT_TRUE(ui.visible.value("BendDisplay", false));
    const std::vector<Seg> bends = lines(DevelopLayers::Bend, DevelopColors::Bend);
    ASSERT_EQ(bends.size(), 3u);
    // The middle line is the side line at 180 degrees: the longest one.
    const double ax = 10.0 / 3.0;
    EXPECT_NEAR(bends[1].length(), std::hypot(5 + ax, 10.0) - std::hypot(ax, 4.0), 1e-3);
    EXPECT_NEAR(angle_of(bends[1].x1, bends[1].y1), FlatAngle / 2, 0.01);
    for (const Seg &s : bends)
        EXPECT_NEAR(angle_of(s.x1, s.y1), angle_of(s.x2, s.y2), 1e-3) << "top and bottom on one side line";
}

// ---- seam line ---------------------------------------------------------------------

TEST_F(ConeDevelop, SeamLineLiesOnTheSideLineOfItsAngle)
{
    ui.checked["SeamLineCheckBox"] = true;
    RingResolution = 360; // rings and seam circles pair point by point
    const struct {
        float angle;
        double share; // of FlatAngle
    } cases[] = {{0, 0}, {180, 0.5}, {360, 1}, {400, 1}};
    for (const auto &c : cases) {
        set_part({.T = 4, .B = 10, .H = 6, .shift = 2});
        Mycone.SeamAngle = c.angle;
        plot_shape(cad);
        EXPECT_TRUE(ui.visible.value("SeamDisplay", false));
        const std::vector<Seg> seam = lines(DevelopLayers::Seam, DevelopColors::Seam);
        ASSERT_EQ(seam.size(), 1u);
        const Seg &s = seam[0];
        EXPECT_NEAR(angle_of(s.x1, s.y1), c.share * FlatAngle, 1e-3) << c.angle;
        EXPECT_NEAR(angle_of(s.x2, s.y2), c.share * FlatAngle, 1e-3) << c.angle;
        const std::vector<Seg> white = lines(1, DevelopColors::Outline);
        const Seg &edge = c.share < 1 ? white[white.size() - 2] : white.back();
        if (c.share == 0 || c.share == 1) {
            EXPECT_NEAR(s.x1, edge.x1, 1e-4);
            EXPECT_NEAR(s.y1, edge.y1, 1e-4);
            EXPECT_NEAR(s.x2, edge.x2, 1e-4);
            EXPECT_NEAR(s.y2, edge.y2, 1e-4);
        }
    }
}

TEST_F(ConeDevelop, NoSeamWithoutTheSetting)
{
    set_part({.T = 4, .B = 10, .H = 6, .shift = 2});
    Mycone.SeamAngle = 90;
    plot_shape(cad);
    EXPECT_TRUE(lines(DevelopLayers::Seam).empty());
    draw_flat_seam(cad, false, 90);
    EXPECT_EQ(lines(DevelopLayers::Seam, DevelopColors::Seam).size(), 1u);
}

// ---- extents box -------------------------------------------------------------------

// Repaired fault: the extents box was painted over the outline, so the
// shifted-top pattern's straight edge, which lies on the box, looked open.
// The box now lies beneath: that edge shows in the outline's colour.
TEST_F(ConeDevelop, OutlineEdgeOnTheExtentsBoxStaysVisible)
{
    cad.SetBitmapSize(800, 600);
    set_part({.T = 4, .B = 10, .H = 6, .shift = 2});
    plot_shape(cad);
    cad.SetExtents();
    cad.ZoomAll();
    const std::vector<Seg> white = lines(1, DevelopColors::Outline);
    ASSERT_EQ(white.size(), 82u);
    const Seg edge = white[80]; // along y = 0, the box's lower side
    ASSERT_NEAR(edge.y1, cad.CadSettings().min_y, 1e-9);
    ASSERT_NEAR(edge.y2, cad.CadSettings().min_y, 1e-9);
    // The box's lines come first, so that everything is painted over them.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cad.Elements().GetElement(i)->Layer(), DevelopLayers::Box) << i;
    for (double t : {0.25, 0.5, 0.75}) {
        double px = 0, py = 0;
        ASSERT_TRUE(cad.world_to_pixel(edge.x1 + t * (edge.x2 - edge.x1), 0.0, 0.0, true, px, py));
        EXPECT_EQ(cad.Bitmap().pixel(static_cast<int>(px), static_cast<int>(py)), DevelopColors::Outline) << t;
    }
}

TEST_F(ConeDevelop, ExtentsBoxAndItsLabel)
{
    const struct {
        int units;
        float scale;
        double w, h;
        const char *locale;
        const char *label;
    } cases[] = {
        {0, 1, 10 * std::numbers::pi, 20, "C", "31.42 X 20.00"},
        {2, 10, 10, 5, "C", "2540.00 X 1270.00"},
        {1, 1, 1, 0.5, "C", "2.54 X 1.27"},
        {0, 1, 10 * std::numbers::pi, 20, "de_DE", "31,42 X 20,00"},
    };
    for (const auto &c : cases) {
        QLocale saved;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        ui.units = c.units;
        ScaleFactor = c.scale;
        cad.Elements().Clear();
        cad.CadSettings().current_layer = 1;
        cad.MakeLine(1, 2, 0, 1 + c.w, 2 + c.h, 0);
        cad.SetExtents();
        make_flat_extents_box(cad);
        QLocale::setDefault(saved);
        EXPECT_EQ(ui.texts.value("BoundingBoxLabel"), QString::fromLatin1(c.label));
        const std::vector<Seg> box = lines(DevelopLayers::Box, DevelopColors::Box);
        ASSERT_EQ(box.size(), 4u);
        EXPECT_TRUE(closed(box));
        EXPECT_NEAR(box[0].x1, 1, 1e-9);
        EXPECT_NEAR(box[0].y1, 2, 1e-9);
        EXPECT_NEAR(box[1].x1, 1 + c.w, 1e-9);
        EXPECT_NEAR(box[2].y1, 2 + c.h, 1e-9);
    }
}

// ---- layers --------------------------------------------------------------------------

TEST_F(ConeDevelop, EveryElementOnItsLayer)
{
    ui.checked["SeamLineCheckBox"] = ui.checked["BendLinesCheckBox"] = true;
    ui.values["BendSpinBox"] = 4;
    const std::map<std::uint32_t, int> layerOf = {
        {DevelopColors::Outline, DevelopLayers::Outline}, {DevelopColors::Overlap, DevelopLayers::Outline},
        {DevelopColors::Seam, DevelopLayers::Seam},       {DevelopColors::Bend, DevelopLayers::Bend},
        {DevelopColors::Box, DevelopLayers::Box},
    };
    const Part parts[] = {
        {.T = 4, .B = 10, .H = 6, .topAngle = -10, .overlap = 1},
        {.T = 4, .B = 10, .H = 6, .shift = 2, .overlap = 1},
        {.T = 10, .B = 10, .H = 20, .bottomAngle = 10, .cylinder = true, .overlap = 1},
        {.T = 10, .B = 10, .H = 20, .cylinder = true, .overlap = 1},
    };
    for (const Part &p : parts) {
        set_part(p);
        Mycone.SeamAngle = 45;
        plot_shape(cad);
        ASSERT_GT(cad.Elements().Count(), 0);
        for (const Seg &s : lines()) {
            ASSERT_TRUE(layerOf.count(s.colour)) << std::hex << s.colour;
            EXPECT_EQ(s.layer, layerOf.at(s.colour));
        }
    }
}

} // namespace
