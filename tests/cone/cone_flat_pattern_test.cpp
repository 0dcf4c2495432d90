// The flat patterns roll up into their parts: for every worked part, each
// developed curve is as long as its end ring, each developed side line as
// long as the part's side line, and the pattern closes on one side line. The
// part's 3D rings are computed here from its dimensions alone.
#include "TestApp.h"

#include "CadDrawMain.h"
#include "ConeCalculate.h"
#include "ConeDevelop.h"
#include "ConeGlobals.h"
#include "ConeFlatPattern.h"
#include "ConeModelFakeUi.h"
#include "ConeRings.h"
#include "ConeTypes.h"
#include "PartsTable.h"
#include "Preview3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
// The share by which a developed length may differ from the part's.
constexpr double RollUpTolerance = 1e-3;

struct P3 {
    double x, y, z;
};
P3 operator-(const P3 &a, const P3 &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator+(const P3 &a, const P3 &b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator*(double k, const P3 &a) { return {k * a.x, k * a.y, k * a.z}; }
double dot(const P3 &a, const P3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(const P3 &a) { return std::sqrt(dot(a, a)); }
double distance(const TDPoint &a, const TDPoint &b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Twice the signed area of the triangle a, b, c: positive counter-clockwise.
double turn(const TDPoint &a, const TDPoint &b, const TDPoint &c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The part's end rings of n points in the scene frame (x right, y down, the
// bottom centre at the origin, the top centre at (shift, -H, 0)). Point i of
// each end's circle or ellipse lies at the parameter angle 360 i / n from +x
// toward +z; an inclined end is the plane through its centre with the normal
// (sin a, -cos a, 0), met by the side line through the two ends' points i.
struct Rings {
    std::vector<P3> top, bottom;
};

struct SideLine {
    P3 top, bottom;
};

// The part's side line at the parameter angle phi (radians) of its ends.
SideLine side_line(const TestPart &p, double phi)
{
    const double at = p.T / 2.0, bt = (p.topWidth != 0 ? p.topWidth : p.T) / 2.0;
    const double ab = p.B / 2.0, bb = (p.bottomWidth != 0 ? p.bottomWidth : p.B) / 2.0;
    const P3 topCentre{p.shift, -p.H, 0.0};
    const auto normal = [](double degrees) {
        const double a = degrees * Pi / 180.0;
        return P3{std::sin(a), -std::cos(a), 0.0};
    };
    const P3 nt = normal(p.topAngle), nb = normal(p.bottomAngle);
    const P3 t = topCentre + P3{at * std::cos(phi), 0.0, bt * std::sin(phi)};
    const P3 b{ab * std::cos(phi), 0.0, bb * std::sin(phi)};
    const P3 d = t - b;
    return {b + (dot(nt, topCentre - b) / dot(nt, d)) * d, b + (dot(nb, P3{0, 0, 0} - b) / dot(nb, d)) * d};
}

Rings part_rings(const TestPart &p, int n)
{
    Rings r;
    for (int i = 0; i < n; ++i) {
        const SideLine s = side_line(p, 2.0 * Pi * i / n);
        r.top.push_back(s.top);
        r.bottom.push_back(s.bottom);
    }
    return r;
}

double ring_length(const std::vector<P3> &ring)
{
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        sum += length(ring[(i + 1) % ring.size()] - ring[i]);
    return sum;
}

double curve_length(const std::vector<TDPoint> &curve)
{
    double sum = 0;
    for (std::size_t i = 1; i < curve.size(); ++i)
        sum += distance(curve[i - 1], curve[i]);
    return sum;
}

const char *kind_name(TDevelopment kind)
{
    switch (kind) {
    case TDevelopment::None: return "none";
    case TDevelopment::PlainCylinder: return "plain-cylinder";
    case TDevelopment::InclinedCylinder: return "inclined-cylinder";
    case TDevelopment::Radial: return "radial";
    case TDevelopment::ApexWalk: return "apex";
    case TDevelopment::Triangulated: return "triangulated";
    }
    return "?";
}

// A drawn line's end points, rounded, in either direction.
using LineKey = std::tuple<long long, long long, long long, long long>;
LineKey key_of(double x1, double y1, double x2, double y2)
{
    const auto r = [](double v) { return std::llround(v * 1e6); };
    if (std::make_pair(r(x1), r(y1)) > std::make_pair(r(x2), r(y2)))
        return {r(x2), r(y2), r(x1), r(y1)};
    return {r(x1), r(y1), r(x2), r(y2)};
}
LineKey key_of(const TDPoint &a, const TDPoint &b) { return key_of(a.x, a.y, b.x, b.y); }

class ConeFlatPattern : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        resetConeGlobals();
        ui.values["NumSegments"] = 1;
        ui.values["BendSpinBox"] = 0;
    }
    void TearDown() override { resetConeGlobals(); }

    // The record and the 3D pose as a calculation leaves them, and the rings
    // at the given resolution.
    static void set_part(const TestPart &p, int resolution)
    {
        setCalculatedPart(p);
        Mycone.IsCylinder = p.cylinder();
        RingResolution = resolution;
        make_cone(true);
    }

    // The white outline lines on layer 1.
    std::multiset<LineKey> outline() const
    {
        std::multiset<LineKey> out;
        const TElements &e = cad.Elements();
        for (int i = 0; i < e.Count(); ++i) {
            const TElement *el = e.GetElement(i);
            if (el->Layer() == DevelopLayers::Outline && el->LineColor() == DevelopColors::Outline)
                out.insert(key_of(el->GetCoord(1), el->GetCoord(2), el->GetCoord(4), el->GetCoord(5)));
        }
        return out;
    }
    std::vector<std::pair<TDPoint, TDPoint>> lines_on(int layer) const
    {
        std::vector<std::pair<TDPoint, TDPoint>> out;
        const TElements &e = cad.Elements();
        for (int i = 0; i < e.Count(); ++i) {
            const TElement *el = e.GetElement(i);
            if (el->Layer() == layer)
                out.push_back({TDPoint{el->GetCoord(1), el->GetCoord(2), 0}, TDPoint{el->GetCoord(4), el->GetCoord(5), 0}});
        }
        return out;
    }

    ConeModelFakeUi ui;
    TCadDraw cad;
};

TEST_F(ConeFlatPattern, WorkedPartsTableLoads)
{
    const std::vector<TestPart> parts = load_parts();
    ASSERT_GE(parts.size(), 13u);
    EXPECT_EQ(parts[0].name, "right cone");
    EXPECT_EQ(parts[0].B, 10.0f);
    EXPECT_EQ(parts[0].expect.at("develops"), "radial");
    for (const TestPart &p : parts)
        EXPECT_TRUE(p.expect.count("develops")) << p.name;
}

TEST_F(ConeFlatPattern, EveryPatternRollsUpIntoItsPart)
{
    constexpr int N = 360;
    for (const TestPart &p : load_parts()) {
        SCOPED_TRACE(p.name);
        set_part(p, N);
        TDevelopmentPlan plan;
        const TFlatPattern pattern = developed_pattern(&plan);
        EXPECT_EQ(kind_name(plan.kind), p.expect.at("develops"));
        ASSERT_EQ(pattern.top.size(), std::size_t(N + 1));
        ASSERT_EQ(pattern.bottom.size(), std::size_t(N + 1));

        const Rings ref = part_rings(p, N);
        const auto expect_length = [](double developed, double part, const std::string &what) {
            EXPECT_NEAR(developed / part, 1.0, RollUpTolerance) << what << ": " << developed << " for " << part;
        };
        // Each developed curve is as long as its ring, step by step.
        expect_length(curve_length(pattern.top), ring_length(ref.top), "top curve");
        expect_length(curve_length(pattern.bottom), ring_length(ref.bottom), "bottom curve");
        for (int i = 0; i < N; ++i) {
            const int j = (i + 1) % N;
            expect_length(distance(pattern.top[i], pattern.top[i + 1]), length(ref.top[j] - ref.top[i]),
                          "top step " + std::to_string(i));
            expect_length(distance(pattern.bottom[i], pattern.bottom[i + 1]),
                          length(ref.bottom[j] - ref.bottom[i]), "bottom step " + std::to_string(i));
        }
        // Each developed side line is as long as the part's; the last is
        // ring point 0's again, so the pattern closes.
        for (int i = 0; i <= N; ++i)
            expect_length(distance(pattern.top[i], pattern.bottom[i]), length(ref.top[i % N] - ref.bottom[i % N]),
                          "side line " + std::to_string(i));

        // The pattern does not fold over itself: the two triangles between
        // neighbouring side lines all turn the same way.
        for (int i = 0; i < N; ++i) {
            ASSERT_GT(turn(pattern.bottom[i], pattern.bottom[i + 1], pattern.top[i]), 0.0) << i;
            ASSERT_GT(turn(pattern.bottom[i + 1], pattern.top[i + 1], pattern.top[i]), 0.0) << i;
        }

        // The drawing shows the pattern: its two curves and its two straight
        // edges, the first and the last side line.
        plot_shape(cad);
        const std::multiset<LineKey> drawn = outline();
        if (plan.kind == TDevelopment::PlainCylinder) {
            const double C = pattern.top.back().x;
            EXPECT_NEAR(C, Pi * p.T, 1e-9);
            EXPECT_EQ(drawn.count(key_of(0, 0, C, 0)), 1u);
            EXPECT_EQ(drawn.count(key_of(0, p.H, C, p.H)), 1u);
            EXPECT_EQ(drawn.count(key_of(0, 0, 0, p.H)), 1u);
            EXPECT_EQ(drawn.count(key_of(C, 0, C, p.H)), 1u);
            continue;
        }
        EXPECT_EQ(drawn.size(), std::size_t(2 * N + 2));
        for (int i = 0; i < N; ++i) {
            ASSERT_EQ(drawn.count(key_of(pattern.top[i], pattern.top[i + 1])), 1u) << "top step " << i;
            ASSERT_EQ(drawn.count(key_of(pattern.bottom[i], pattern.bottom[i + 1])), 1u) << "bottom step " << i;
        }
        EXPECT_EQ(drawn.count(key_of(pattern.top[0], pattern.bottom[0])), 1u) << "first straight edge";
        EXPECT_EQ(drawn.count(key_of(pattern.top[N], pattern.bottom[N])), 1u) << "second straight edge";
    }
}

// Side lines meet in one apex only where the geometry says so: similar
// ellipses do, ellipses a little off similar do not, nor sides nearer than
// 2 degrees to parallel.
TEST_F(ConeFlatPattern, ApexOrTriangulationIsDecidedFromTheGeometry)
{
    const double run = 10 * std::tan(2.5 * Pi / 180); // sides 2.5 degrees from vertical
    const double near = 10 * std::tan(1.5 * Pi / 180);
    const struct {
        const char *name;
        TestPart part;
        TDevelopment kind;
    } cases[] = {
        {"similar ellipses", {.T = 6, .B = 12, .H = 8, .topWidth = 4, .bottomWidth = 8}, TDevelopment::ApexWalk},
        {"ellipses 1 % off similar", {.T = 6, .B = 12, .H = 8, .topWidth = 4.04f, .bottomWidth = 8},
         TDevelopment::Triangulated},
        {"shifted, 2.5 degrees", {.T = float(10 - 2 * run), .B = 10, .H = 10, .shift = 1}, TDevelopment::ApexWalk},
        {"shifted, 1.5 degrees", {.T = float(10 - 2 * near), .B = 10, .H = 10, .shift = 1},
         TDevelopment::Triangulated},
        {"unshifted circles, 1.5 degrees", {.T = float(10 - 2 * near), .B = 10, .H = 10, .topAngle = 5},
         TDevelopment::Radial},
        {"shifted cylinder", {.T = 10, .B = 10, .H = 10, .shift = 1}, TDevelopment::None},
        {"elliptical cylinder, flat ends", {.T = 10, .B = 10, .H = 10, .topWidth = 6, .bottomWidth = 6},
         TDevelopment::Triangulated},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        set_part(c.part, 40);
        TDevelopmentPlan plan;
        developed_pattern(&plan);
        EXPECT_EQ(kind_name(plan.kind), std::string(kind_name(c.kind)));
    }
}

// A triangulated pattern takes its seam and bend lines from its own side
// lines (between two of them, at the same place of both developed curves),
// and gets the extents box.
TEST_F(ConeFlatPattern, TriangulatedSeamAndBendLinesLieOnItsSideLines)
{
    ui.checked["SeamLineCheckBox"] = ui.checked["BendLinesCheckBox"] = true;
    ui.values["BendSpinBox"] = 4;
    set_part({.T = 6, .B = 10, .H = 6, .shift = 2, .topWidth = 4}, 40);
    Mycone.SeamAngle = 46; // a ninth of the way from ring point 5 (45 degrees) to 6
    TDevelopmentPlan plan;
    const TFlatPattern pattern = developed_pattern(&plan);
    ASSERT_EQ(plan.kind, TDevelopment::Triangulated);
    plot_shape(cad);

    const auto seam = lines_on(DevelopLayers::Seam);
    ASSERT_EQ(seam.size(), 1u);
    const auto ninth = [](const TDPoint &a, const TDPoint &b) {
        return TDPoint{a.x + (b.x - a.x) / 9.0, a.y + (b.y - a.y) / 9.0, 0.0};
    };
    EXPECT_EQ(key_of(seam[0].first, seam[0].second),
              key_of(ninth(pattern.top[5], pattern.top[6]), ninth(pattern.bottom[5], pattern.bottom[6])));
    const auto bends = lines_on(DevelopLayers::Bend);
    ASSERT_EQ(bends.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(key_of(bends[k].first, bends[k].second),
                  key_of(pattern.top[10 * (k + 1)], pattern.bottom[10 * (k + 1)]));
    EXPECT_TRUE(ui.visible.value("SeamDisplay", false));
    EXPECT_TRUE(ui.visible.value("BendDisplay", false));

    EXPECT_EQ(lines_on(DevelopLayers::Box).size(), 4u);
    const TSettings &s = cad.CadSettings();
    EXPECT_EQ(ui.texts.value("BoundingBoxLabel"),
              QString::asprintf("%.2f X %.2f", s.max_x - s.min_x, s.max_y - s.min_y));
    EXPECT_EQ(FlatAngle, 180.0f);

    // A positive end angle keeps the bend lines away, as in every pattern.
    set_part({.T = 6, .B = 10, .H = 6, .shift = 2, .topAngle = 5, .topWidth = 4}, 40);
    plot_shape(cad);
    EXPECT_TRUE(lines_on(DevelopLayers::Bend).empty());
}

// An elliptical cone with similar ends is walked at its apex, and its seam
// line at 180 degrees joins the side line of ring point 180.
TEST_F(ConeFlatPattern, SimilarEllipsesSeamAtTheApex)
{
    ui.checked["SeamLineCheckBox"] = true;
    set_part({.T = 6, .B = 12, .H = 8, .topWidth = 4, .bottomWidth = 8}, 360);
    Mycone.SeamAngle = 180;
    TDevelopmentPlan plan;
    const TFlatPattern pattern = developed_pattern(&plan);
    ASSERT_EQ(plan.kind, TDevelopment::ApexWalk);
    EXPECT_NEAR(plan.apex.y, -16.0, 1e-5);
    plot_shape(cad);
    EXPECT_NEAR(FlatAngle, pattern.flatAngle, 1e-3);
    const auto seam = lines_on(DevelopLayers::Seam);
    ASSERT_EQ(seam.size(), 1u);
    EXPECT_NEAR(seam[0].first.x, pattern.top[180].x, 1e-3);
    EXPECT_NEAR(seam[0].first.y, pattern.top[180].y, 1e-3);
    EXPECT_NEAR(seam[0].second.x, pattern.bottom[180].x, 1e-3);
    EXPECT_NEAR(seam[0].second.y, pattern.bottom[180].y, 1e-3);
}

// Repaired fault: the radial development took its flat angle from a height
// of at least 0.1 model units, so a part lower than that got too small an
// angle without a word (mm 3760/3800/20: 222.71 degrees instead of 254.56,
// its bottom curve 10440 mm instead of 11926 mm). Small and short parts,
// typed in their units and calculated, now roll up into their rings; the
// same parts as right cones, developed as the PDF develops them (100 ring
// points), too.
TEST_F(ConeFlatPattern, SmallAndShortPartsRollUp)
{
    const struct {
        int units;
        const char *T, *B, *H, *top;
        double flatAngle; // 360 * sin of the half apex angle
    } cases[] = {
        // A top angle of 1 (as first reported) makes the top plane cross the
        // bottom one within this part, which the calculation refuses; 0.5
        // stays clear of it.
        {2, "3760", "3800", "20", "0.5", 254.558},
        {2, "1", "2", "1.5", "10", 113.842},
        {0, "0.1", "0.2", "0.08", "10", 190.800},
        {2, "6", "10", "0.5", "5", 349.251},
    };
    for (const auto &c : cases) {
        for (const bool rightCone : {false, true}) {
            SCOPED_TRACE(std::string(c.T) + "/" + c.B + "/" + c.H + (rightCone ? " right cone" : " top angle "));
            resetConeGlobals();
            ui.units = c.units;
            ui.texts = {{"TopDiameter", c.T}, {"BottomDiameter", c.B}, {"ConeHeight", c.H},
                        {"TopAngle", rightCone ? "" : c.top}};
            ASSERT_TRUE(calculate());
            int n = RingResolution;
            if (rightCone) {
                n = 100;
                RingResolution = n;
                make_cone(true);
                plot_shape(cad);
            }
            EXPECT_NEAR(FlatAngle, c.flatAngle, 2e-3);
            TDevelopmentPlan plan;
            const TFlatPattern pattern = developed_pattern(&plan);
            EXPECT_EQ(plan.kind, TDevelopment::Radial);
            EXPECT_NEAR(pattern.flatAngle, c.flatAngle, 2e-3);
            ASSERT_EQ(pattern.top.size(), std::size_t(n + 1));

            const TestPart part{.T = static_cast<float>(Mycone.TopDiameter),
                                .B = static_cast<float>(Mycone.BottomDiameter),
                                .H = static_cast<float>(Mycone.ConeHeight),
                                .topAngle = static_cast<float>(Mycone.TopAngle)};
            const Rings ref = part_rings(part, n);
            EXPECT_NEAR(curve_length(pattern.top) / ring_length(ref.top), 1.0, RollUpTolerance);
            EXPECT_NEAR(curve_length(pattern.bottom) / ring_length(ref.bottom), 1.0, RollUpTolerance);
            for (int i = 0; i <= n; ++i)
                EXPECT_NEAR(distance(pattern.top[i], pattern.bottom[i]) / length(ref.top[i % n] - ref.bottom[i % n]),
                            1.0, RollUpTolerance)
                    << "side line " << i;
        }
    }
}

// Repaired fault: the seam and bend lines were placed at the ring angle's
// proportional share of the developed angle, which on a shifted or
// elliptical part is another side line (4/10/6 shifted by 2, seam at 90: a
// line 6.8926 long instead of 7, its bends at 82.86, 180 and 277.15
// degrees). Each line is now the developed side line at its ring angle: as
// long as the part's side line there, its ends on the outline's steps around
// that angle, whether it falls on a ring point or between two.
TEST_F(ConeFlatPattern, SeamAndBendLinesLieOnTheSideLinesOfTheirAngles)
{
    const struct {
        const char *name;
        TestPart part;
        TDevelopment kind;
    } parts[] = {
        {"shifted top", {.T = 4, .B = 10, .H = 6, .shift = 2}, TDevelopment::ApexWalk},
        {"shifted, inclined top", {.T = 4, .B = 10, .H = 6, .shift = 2, .topAngle = -10}, TDevelopment::ApexWalk},
        {"ellipse to circle", {.T = 6, .B = 10, .H = 6, .shift = 2, .topWidth = 4}, TDevelopment::Triangulated},
    };
    const float seams[] = {90, 100, 215, 0};
    const int bendCounts[] = {4, 6, 7};
    constexpr int N = 40;
    ui.checked["SeamLineCheckBox"] = ui.checked["BendLinesCheckBox"] = true;

    // Where a point lies on the developed curve, in ring steps (k + share of
    // step k), when it lies on the curve's step k within the tolerance.
    const auto place_on = [](const std::vector<TDPoint> &curve, std::size_t k, const TDPoint &p, double &place) {
        const TDPoint &a = curve[k], &b = curve[k + 1];
        const double ex = b.x - a.x, ey = b.y - a.y;
        const double s = ((p.x - a.x) * ex + (p.y - a.y) * ey) / (ex * ex + ey * ey);
        place = double(k) + s;
        const TDPoint foot{a.x + s * ex, a.y + s * ey, 0.0};
        return s >= -1e-6 && s <= 1.0 + 1e-6 && distance(foot, p) < 1e-6;
    };
    const auto check = [&](const TestPart &p, const TFlatPattern &pattern, float angle, const TDPoint &top,
                           const TDPoint &bottom) {
        SCOPED_TRACE("ring angle " + std::to_string(angle));
        const SideLine side = side_line(p, angle * Pi / 180.0);
        EXPECT_NEAR(distance(top, bottom) / length(side.top - side.bottom), 1.0, RollUpTolerance);
        const double at = angle * N / 360.0;
        const std::size_t k = std::min<std::size_t>(std::size_t(at), N - 1);
        double topPlace = 0, bottomPlace = 0;
        EXPECT_TRUE(place_on(pattern.top, k, top, topPlace)) << "top end on the outline's step " << k;
        EXPECT_TRUE(place_on(pattern.bottom, k, bottom, bottomPlace)) << "bottom end on the outline's step " << k;
        EXPECT_NEAR(topPlace, at, 0.01);
        EXPECT_NEAR(bottomPlace, at, 0.01);
    };

    for (const auto &c : parts) {
        SCOPED_TRACE(c.name);
        set_part(c.part, N);
        TDevelopmentPlan plan;
        const TFlatPattern pattern = developed_pattern(&plan);
        ASSERT_EQ(plan.kind, c.kind);
        for (const float seam : seams) {
            Mycone.SeamAngle = seam;
            ui.values["BendSpinBox"] = 0;
            plot_shape(cad);
            const auto lines = lines_on(DevelopLayers::Seam);
            ASSERT_EQ(lines.size(), 1u);
            check(c.part, pattern, seam, lines[0].first, lines[0].second);
        }
        for (const int b : bendCounts) {
            SCOPED_TRACE(std::to_string(b) + " bends");
            ui.values["BendSpinBox"] = b;
            plot_shape(cad);
            const auto lines = lines_on(DevelopLayers::Bend);
            ASSERT_EQ(lines.size(), std::size_t(b - 1));
            for (int k = 1; k < b; ++k)
                check(c.part, pattern, float(k) * (360.0f / float(b)), lines[k - 1].first, lines[k - 1].second);
        }
    }

    // The case first reported: 7 long, at 90 degrees, as the 3D view shows.
    set_part(parts[0].part, N);
    Mycone.SeamAngle = 90;
    ui.values["BendSpinBox"] = 4;
    plot_shape(cad);
    const auto seam = lines_on(DevelopLayers::Seam);
    ASSERT_EQ(seam.size(), 1u);
    EXPECT_NEAR(distance(seam[0].first, seam[0].second), 7.0, 1e-4);
    const auto bends = lines_on(DevelopLayers::Bend);
    ASSERT_EQ(bends.size(), 3u);
    EXPECT_EQ(key_of(bends[0].first, bends[0].second), key_of(seam[0].first, seam[0].second));
    EXPECT_NEAR(distance(bends[1].first, bends[1].second), std::sqrt(61.0), 1e-4);
    EXPECT_NEAR(distance(bends[2].first, bends[2].second), 7.0, 1e-4);
}

} // namespace
