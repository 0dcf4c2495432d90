// The dimensioned right-cone and cylinder drawings, their result labels and
// the sheet nesting, on drawing components of their own (offscreen).

#include "CadDrawMain.h"
#include "ConeDrawings.h"
#include "ConeOps.h"
#include "ConeOps2.h"
#include "ConeTypes.h"
#include "ConeModelFakeUi.h"
#include "SheetNesting.h"
#include "TestApp.h"
#include "ConeGlobals.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

constexpr double Deg = 57.2957795131;

class ConeDrawingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        cad1.Resize(800, 600);
        cad2.Resize(800, 600);
        ui.values["NumSegments"] = 1;
        resetConeGlobals();
    }
    void TearDown() override { resetConeGlobals(); }

    // Derives a part from its typed top and bottom diameter and height (in
    // the current unit), as the calculation does; the overlap, the sheet and
    // the clearances are typed in the current unit too.
    void derive(double top, double bottom, double height, double overlap = 0.0)
    {
        Clear_Mycone_Data();
        Mycone.TopDiameter = inch(static_cast<float>(top));
        Mycone.BottomDiameter = inch(static_cast<float>(bottom));
        Mycone.ConeHeight = inch(static_cast<float>(height));
        Mycone.Overlap = inch(static_cast<float>(overlap));
        Mycone.SheetWidth = inch(static_cast<float>(sheetWidth));
        Mycone.SheetHeight = inch(static_cast<float>(sheetHeight));
        Mycone.XClearance = inch(static_cast<float>(xClearance));
        Mycone.YClearance = inch(static_cast<float>(yClearance));
        Mycone = scale_down_cone(Mycone);
        ui.texts["Overlap"] = QString::number(overlap);
        ui.texts["SheetWidth"] = QString::number(sheetWidth);
        ui.texts["SheetHeight"] = QString::number(sheetHeight);
        ASSERT_TRUE(calculate_three_items());
        if (Mycone.IsCylinder)
            ASSERT_TRUE(calculate_cylinder_items());
        else
            ASSERT_TRUE(calculate_regular_items());
    }

    const TElement &el(TCadDraw &cad, int i) { return *cad.Elements().GetElement(i); }

    std::vector<const TElement *> withColour(TCadDraw &cad, std::uint32_t colour)
    {
        std::vector<const TElement *> out;
        for (int i = 0; i < cad.Elements().Count(); ++i)
            if (cad.Elements().GetElement(i)->LineColor() == colour)
                out.push_back(cad.Elements().GetElement(i));
        return out;
    }

    ConeModelFakeUi ui;
    TCadDraw cad1;
    TCadDraw cad2;
    double sheetWidth = 48.0;
    double sheetHeight = 96.0;
    double xClearance = 0.5;
    double yClearance = 0.5;
};

// ---- primitives ---------------------------------------------------------------

TEST_F(ConeDrawingsTest, PrimitivesSetColourLayerAndTarget)
{
    EXPECT_EQ(&drawing_target(2, cad1, cad2), &cad2);
    for (int n : {0, 1, 3, -7})
        EXPECT_EQ(&drawing_target(n, cad1, cad2), &cad1);

    cad1.CadSettings().current_layer = 4;
    line2(cad1, 0xFF123456, 1, 2, 3, 4);
    arc2(cad1, 5, 0xFF654321, 1, 1, 10, 80, 3);
    line2(cad1, 0xFFABCDEF, 0, 0, 1, 1);
    ASSERT_EQ(cad1.Elements().Count(), 3);
    EXPECT_EQ(el(cad1, 0).Layer(), 4);
    EXPECT_EQ(el(cad1, 0).LineColor(), 0xFF123456u);
    EXPECT_EQ(el(cad1, 1).Etype(), etArc);
    EXPECT_EQ(el(cad1, 1).Layer(), 5);
    EXPECT_DOUBLE_EQ(el(cad1, 1).GetCoord(4), 3.0);
    EXPECT_DOUBLE_EQ(el(cad1, 1).GetCoord(5), 10.0);
    EXPECT_DOUBLE_EQ(el(cad1, 1).GetCoord(6), 80.0);
    EXPECT_EQ(el(cad1, 2).Layer(), 5); // arc2 leaves its layer current
    EXPECT_EQ(cad1.CadSettings().CurrentColor, 0xFFABCDEFu);
}

TEST_F(ConeDrawingsTest, LettersAndArrowsScaleWithThePart)
{
    Mycone.IsCylinder = true;
    Mycone.ConeHeight = 18.0f; // h = 2
    textout(cad1, "X", 0, 0);
    textout(cad1, "Y", 0, 0);
    textout(cad1, "A", 0, 0);
    textout(cad1, "Z", 0, 0);
    textout(cad1, "", 0, 0);
    EXPECT_EQ(cad1.Elements().Count(), 8);
    EXPECT_DOUBLE_EQ(el(cad1, 0).GetCoord(1), 2.0);
    EXPECT_DOUBLE_EQ(el(cad1, 0).GetCoord(5), -2.0);

    cad1.CadSettings().current_layer = 3;
    arrow(cad1, 0, 5, 5);
    EXPECT_EQ(cad1.Elements().Count(), 8);
    EXPECT_EQ(cad1.CadSettings().current_layer, 7);
    arrow(cad1, 3, 5, 5);
    ASSERT_EQ(cad1.Elements().Count(), 10);
    // Right: both barbs end 2 to the left of the tip, 2 above and below.
    EXPECT_DOUBLE_EQ(el(cad1, 8).GetCoord(1), 3.0);
    EXPECT_DOUBLE_EQ(el(cad1, 8).GetCoord(2), 3.0);
    EXPECT_DOUBLE_EQ(el(cad1, 9).GetCoord(2), 7.0);
    EXPECT_DOUBLE_EQ(el(cad1, 9).GetCoord(4), 5.0);
    EXPECT_EQ(el(cad1, 9).Layer(), 7);
    EXPECT_EQ(el(cad1, 9).LineColor(), ConeColors::Aqua);

    Mycone.IsCylinder = false;
    Mycone.LargeRadius = 10.0f;
    Mycone.SmallRadius = 3.0f; // h = 1
    EXPECT_FLOAT_EQ(letter_size(), 1.0f);
}

// ---- right cone -----------------------------------------------------------------

TEST_F(ConeDrawingsTest, RightConeSixTenFour)
{
    derive(6, 10, 4);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));

    EXPECT_NEAR(Mycone.InnerCord, 13.2323, 5e-5);
    EXPECT_NEAR(Mycone.OuterCord, 22.0539, 5e-5);
    const double a1 = (90.0 - Mycone.AngleA / 2.0) / Deg;
    const double R = 5.0 * std::sqrt(5.0), r = 3.0 * std::sqrt(5.0);
    EXPECT_NEAR(Mycone.HeightY, R - r * std::sin(a1), 1e-5);
    EXPECT_NEAR(Mycone.HeightY, 10.0730, 5e-5);

    // Outline: the two arcs and the right and left edges.
    ASSERT_EQ(cad1.Elements().Count(), 30);
    EXPECT_EQ(el(cad1, 0).Etype(), etArc);
    EXPECT_NEAR(el(cad1, 0).GetCoord(4), R, 1e-5);
    EXPECT_NEAR(el(cad1, 0).GetCoord(5), 9.50155, 1e-4);
    EXPECT_NEAR(el(cad1, 0).GetCoord(6), 170.49845, 1e-4);
    EXPECT_NEAR(el(cad1, 1).GetCoord(4), r, 1e-5);
    const TElement &right = el(cad1, 2);
    EXPECT_NEAR(right.GetCoord(1), 11.02696, 1e-4);
    EXPECT_NEAR(right.GetCoord(2), 1.84554, 1e-4);
    EXPECT_NEAR(right.GetCoord(4), 6.61617, 1e-4);
    EXPECT_NEAR(right.GetCoord(5), 1.10732, 1e-4);
    EXPECT_NEAR(el(cad1, 3).GetCoord(1), -11.02696, 1e-4);

    // Layers: outline 1; the height dimension's lines 3; its arrows and
    // letter and the whole width dimension 7; angle arcs and "A" 3.
    std::vector<int> layers;
    for (int i = 0; i < cad1.Elements().Count(); ++i)
        layers.push_back(el(cad1, i).Layer());
    std::vector<int> expected(30, 7);
    std::fill(expected.begin(), expected.begin() + 4, 1);
    std::fill(expected.begin() + 4, expected.begin() + 8, 3);
    std::fill(expected.begin() + 25, expected.end(), 3);
    EXPECT_EQ(layers, expected);
    EXPECT_EQ(el(cad1, 2).LineColor(), ConeColors::White);
    EXPECT_EQ(el(cad1, 4).LineColor(), ConeColors::Aqua);
    EXPECT_EQ(el(cad1, 25).LineColor(), ConeColors::LightGreen);

    // The "X" arrows stand on the outer corners; the angle arcs leave 5
    // degrees each side of 90.
    EXPECT_NEAR(el(cad1, 15).GetCoord(1), -11.02696, 1e-4);
    EXPECT_NEAR(el(cad1, 25).GetCoord(6), 85.0, 1e-9);
    EXPECT_NEAR(el(cad1, 26).GetCoord(5), 95.0, 1e-9);
    EXPECT_EQ(ui.visible.value("SeamDisplay", true), false);
    // The view height of the first view follows the pattern.
    EXPECT_NEAR(cad1.CadSettings().view_height[1], R / 2.0, 1e-5);

    display_regular_cone_dims();
    EXPECT_TRUE(ui.visible.value("RegularDataDisplay"));
    EXPECT_EQ(ui.texts["LargeRadius"], "11.1803");
    EXPECT_EQ(ui.texts["SmallRadius"], "6.7082");
    EXPECT_EQ(ui.texts["AngleA"], "160.9969");
    EXPECT_EQ(ui.texts["WidthX"], "22.0539");
    EXPECT_EQ(ui.texts["HeightY"], "10.073");
    EXPECT_EQ(ui.texts["InnerCord"], "13.2323");
    EXPECT_EQ(ui.texts["OuterCord"], "22.0539");
}

TEST_F(ConeDrawingsTest, RightConeWithOverlapMeasuresFromTheOverlapLine)
{
    derive(6, 10, 4, 1.0);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    const TDLine ol = Mycone.OverlapLine;
    const auto red = withColour(cad1, ConeColors::Red);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0]->Layer(), 2);
    EXPECT_DOUBLE_EQ(red[0]->GetCoord(1), ol.Point1.x);
    EXPECT_DOUBLE_EQ(red[0]->GetCoord(5), ol.Point2.y);
    EXPECT_DOUBLE_EQ(red[1]->GetCoord(1), -ol.Point1.x);
    // The overlap edge stands half the overlap outside the right edge.
    const double a1 = (90.0 - Mycone.AngleA / 2.0) / Deg;
    EXPECT_NEAR(ol.Point1.x - Mycone.LargeRadius * std::cos(a1), 0.5 * std::sin(a1), 1e-5);

    // By hand: R = 5 sqrt 5, r = 3 sqrt 5, and the sector's edges stand
    // a1 = 90 - 180 / sqrt 5 = 9.50155 degrees above the x axis
    // (sin a1 = 0.165074, cos a1 = 0.986281). Each end of the overlap line is
    // a corner moved half the overlap, 0.5, outward across the edge: by
    // (0.5 sin a1, -0.5 cos a1). So the chords through the overlap line's ends
    // are 2 (R cos a1 + 0.5 sin a1) = 22.21899 and 2 (r cos a1 + 0.5 sin a1) =
    // 13.39742, and the height from its inner end to the outer arc is
    // R - (r sin a1 - 0.5 cos a1) = 10.56613.
    EXPECT_NEAR(Mycone.OuterCordOverlap, 22.21899, 5e-5);
    EXPECT_NEAR(Mycone.WidthXOverlap, 22.21899, 5e-5);
    EXPECT_NEAR(Mycone.InnerCordOverlap, 13.39742, 5e-5);
    EXPECT_NEAR(Mycone.HeightYOverlap, 10.56613, 5e-5);
    EXPECT_NEAR(Mycone.InnerCord, 13.2323, 5e-5); // the plain chords stay

    display_regular_cone_dims();
    EXPECT_EQ(ui.texts["WidthX"], "22.219");
    EXPECT_EQ(ui.texts["OuterCord"], "22.219");
    EXPECT_EQ(ui.texts["InnerCord"], "13.3974");
    EXPECT_EQ(ui.texts["HeightY"], "10.5661");
}

TEST_F(ConeDrawingsTest, RightConeAboveHalfCircle)
{
    derive(2, 10, 1); // a sector of 349.25 degrees
    ASSERT_GT(Mycone.AngleA, 180.0f);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    const double R = Mycone.LargeRadius;
    const double yo = R * std::sin((90.0 - Mycone.AngleA / 2.0) / Deg);
    EXPECT_NEAR(Mycone.HeightY, R - yo, 1e-5);
    // The "X" arrows stand on the full circle's width.
    const auto aqua = withColour(cad1, ConeColors::Aqua);
    double minX = 1e9, maxX = -1e9;
    for (const TElement *e : aqua) {
        if (e->Layer() == 7 && std::fabs(e->GetCoord(2)) < 1e-9 && std::fabs(e->GetCoord(5)) < 1e-9) {
            minX = std::min({minX, e->GetCoord(1), e->GetCoord(4)});
            maxX = std::max({maxX, e->GetCoord(1), e->GetCoord(4)});
        }
    }
    EXPECT_NEAR(maxX - minX, 2.0 * R, 1e-5);
}

TEST_F(ConeDrawingsTest, HalfCircleIsTheLastNarrowSector)
{
    Mycone.LargeRadius = 20.0f;
    Mycone.SmallRadius = 10.0f;
    Mycone.AngleA = 180.0f;
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    EXPECT_NEAR(Mycone.HeightY, 20.0, 1e-5); // R - yi with yi = 0
    Mycone.AngleA = 180.5f;
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    EXPECT_NEAR(Mycone.HeightY, 20.0 + 20.0 * std::sin(0.25 / Deg), 1e-5); // |yo| + R
}

TEST_F(ConeDrawingsTest, NarrowSectorsKeepTheirAngleArcsOpen)
{
    Mycone.LargeRadius = 20.0f;
    Mycone.SmallRadius = 10.0f;
    for (float a : {1.0f, 8.0f, 10.0f, 20.0f}) {
        Mycone.AngleA = a;
        ASSERT_TRUE(display_regular_cone_drawing(cad1));
        std::vector<const TElement *> arcs;
        for (const TElement *e : withColour(cad1, ConeColors::LightGreen))
            arcs.push_back(e);
        ASSERT_EQ(arcs.size(), 2u);
        const double gap = std::min(5.0, a / 4.0);
        EXPECT_NEAR(arcs[0]->GetCoord(5), 90.0 - a / 2.0, 1e-6) << a;
        EXPECT_NEAR(arcs[0]->GetCoord(6), 90.0 - gap, 1e-6) << a;
        EXPECT_NEAR(arcs[1]->GetCoord(5), 90.0 + gap, 1e-6) << a;
        EXPECT_NEAR(arcs[1]->GetCoord(6), 90.0 + a / 2.0, 1e-6) << a;
        for (const TElement *e : arcs)
            EXPECT_LT(e->GetCoord(6) - e->GetCoord(5), 10.0) << a;
    }
}

TEST_F(ConeDrawingsTest, RightConeRefusesBadSectors)
{
    struct Case {
        float R, r, A;
        const char *message;
    };
    const Case cases[] = {
        {5, 5, 100, "Error: Small radius is larger than big radius"},
        {4, 5, 100, "Error: Small radius is larger than big radius"},
        {10, 5, 0.5f, "Error: Flat angle is less than 1 degree"},
    };
    for (const Case &c : cases) {
        ui.boxes.clear();
        Mycone.LargeRadius = c.R;
        Mycone.SmallRadius = c.r;
        Mycone.AngleA = c.A;
        Mycone.HeightY = 0.0f;
        line2(cad1, ConeColors::White, 0, 0, 1, 1);
        EXPECT_FALSE(display_regular_cone_drawing(cad1));
        EXPECT_EQ(ui.boxes, QStringList{c.message});
        EXPECT_EQ(cad1.Elements().Count(), 0);
        EXPECT_EQ(Mycone.HeightY, 0.0f);
    }
    Mycone.AngleA = 1.0f;
    EXPECT_TRUE(display_regular_cone_drawing(cad1));
}

TEST_F(ConeDrawingsTest, SegmentsDrawOneQuarter)
{
    ui.values["NumSegments"] = 4;
    derive(6, 10, 4);
    EXPECT_NEAR(Mycone.AngleA, 160.9969 / 4.0, 1e-4);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    EXPECT_NEAR(el(cad1, 0).GetCoord(6) - el(cad1, 0).GetCoord(5), 160.9969 / 4.0, 1e-4);
    const double R = Mycone.LargeRadius;
    EXPECT_NEAR(Mycone.OuterCord, 2.0 * R * std::sin(160.9969 / 8.0 / Deg), 1e-4);
}

TEST_F(ConeDrawingsTest, BendLinesOfTheSector)
{
    Mycone.LargeRadius = 20.0f;
    Mycone.SmallRadius = 10.0f;
    Mycone.AngleA = 90.0f;
    ui.values["BendSpinBox"] = 12;
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    EXPECT_TRUE(withColour(cad1, ConeColors::LightGrey).empty()); // option off

    ui.checked["BendLinesCheckBox"] = true;
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    const auto bends = withColour(cad1, ConeColors::LightGrey);
    ASSERT_EQ(bends.size(), 12u);
    for (std::size_t i = 0; i < bends.size(); ++i) {
        const double ang = std::atan2(bends[i]->GetCoord(2), bends[i]->GetCoord(1)) * Deg;
        EXPECT_NEAR(ang, 52.5 + 7.5 * static_cast<double>(i), 1e-4);
        EXPECT_NEAR(std::hypot(bends[i]->GetCoord(4), bends[i]->GetCoord(5)), 10.0, 1e-5);
        EXPECT_EQ(bends[i]->Layer(), 3);
    }

    ui.values["BendSpinBox"] = 3;
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    EXPECT_TRUE(withColour(cad1, ConeColors::LightGrey).empty());
}

// ---- cylinder ---------------------------------------------------------------------

TEST_F(ConeDrawingsTest, CylinderRectangleAndDimensions)
{
    derive(10, 10, 20, 1.0);
    ASSERT_TRUE(Mycone.IsCylinder);
    display_cylinder_drawing(cad1);
    display_regular_cylinder_dims();

    const double hw = 5.0 * 3.14159265358979, hh = 10.0;
    // Outline on layer 1.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(el(cad1, i).Layer(), 1);
        EXPECT_EQ(el(cad1, i).LineColor(), ConeColors::White);
    }
    EXPECT_NEAR(el(cad1, 0).GetCoord(1), hw, 1e-5);
    EXPECT_NEAR(el(cad1, 0).GetCoord(4), -hw, 1e-5);
    EXPECT_NEAR(el(cad1, 0).GetCoord(2), hh, 1e-6);
    EXPECT_NEAR(el(cad1, 1).GetCoord(2), -hh, 1e-6);
    // The height dimension's lines on layer 3, the rest on layer 7.
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(el(cad1, i).Layer(), 3);
    for (int i = 8; i < cad1.Elements().Count(); ++i)
        EXPECT_EQ(el(cad1, i).Layer(), 7);

    // The "X" extension lines stand half the overlap outside each side: the
    // dimension spans the width and the whole overlap.
    std::vector<double> ext;
    for (const TElement *e : withColour(cad1, ConeColors::Aqua))
        if (std::fabs(e->GetCoord(2) - (-hh - hh / 5.0)) < 1e-5 && e->GetCoord(1) == e->GetCoord(4))
            ext.push_back(e->GetCoord(1));
    ASSERT_EQ(ext.size(), 2u);
    EXPECT_NEAR(std::fabs(ext[0] - ext[1]), 32.4159, 5e-5);
    const auto red = withColour(cad1, ConeColors::Red);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_NEAR(red[0]->GetCoord(1), hw + 0.5, 1e-5);
    EXPECT_NEAR(red[1]->GetCoord(1), -hw - 0.5, 1e-5);

    EXPECT_DOUBLE_EQ(Mycone.HeightY, 20.0);
    EXPECT_EQ(ui.texts["WidthX"], "32.4159");
    EXPECT_EQ(ui.texts["HeightY"], "20");
    EXPECT_TRUE(ui.visible.value("RegularDataDisplay"));
    EXPECT_FALSE(ui.visible.value("SeamDisplay", true));
}

TEST_F(ConeDrawingsTest, CylinderSegmentsOverlapAndBends)
{
    struct Case {
        int segments;
        double overlap;
        const char *label;
    };
    const Case cases[] = {{1, 0.0, "31.4159"}, {4, 0.0, "7.854"}, {4, 1.0, "8.854"}, {1, -1.0, "31.4159"}};
    for (const Case &c : cases) {
        cad1.Elements().Clear();
        ui.values["NumSegments"] = c.segments;
        derive(10, 10, 20, c.overlap);
        display_cylinder_drawing(cad1);
        display_regular_cylinder_dims();
        const double hw = 5.0 * 3.14159265358979 / c.segments;
        EXPECT_NEAR(el(cad1, 0).GetCoord(1), hw, 1e-5) << c.segments;
        EXPECT_EQ(ui.texts["WidthX"], c.label) << c.segments << " " << c.overlap;
        EXPECT_EQ(withColour(cad1, ConeColors::Red).size(), c.overlap > 0 ? 2u : 0u);
    }

    cad1.Elements().Clear();
    ui.values["NumSegments"] = 1;
    ui.checked["BendLinesCheckBox"] = true;
    ui.values["BendSpinBox"] = 5;
    derive(10, 10, 20);
    display_cylinder_drawing(cad1);
    const auto bends = withColour(cad1, ConeColors::LightGrey);
    ASSERT_EQ(bends.size(), 5u);
    EXPECT_NEAR(bends[4]->GetCoord(1), -5.0 * 3.14159265358979, 1e-4);
    EXPECT_NEAR(bends[0]->GetCoord(1), 3.0 * 3.14159265358979, 1e-4);
}

// ---- sheet nesting ------------------------------------------------------------

// Every point a copy's element reaches, sampled along arcs.
void reach(const TElement &e, std::vector<std::pair<double, double>> &pts)
{
    if (e.Etype() == etLine) {
        for (int k = 0; k <= 400; ++k) {
            const double t = k / 400.0;
            pts.emplace_back(e.GetCoord(1) + t * (e.GetCoord(4) - e.GetCoord(1)),
                             e.GetCoord(2) + t * (e.GetCoord(5) - e.GetCoord(2)));
        }
    } else if (e.Etype() == etArc) {
        double sa = e.GetCoord(5), ea = e.GetCoord(6);
        if (ea <= sa)
            ea += 360.0;
        for (int k = 0; k <= 720; ++k) {
            const double a = (sa + (ea - sa) * k / 720.0) / Deg;
            pts.emplace_back(e.GetCoord(1) + e.GetCoord(4) * std::cos(a),
                             e.GetCoord(2) + e.GetCoord(4) * std::sin(a));
        }
    }
}

struct SheetReport {
    int copies = 0;
    double minX = 1e18, maxX = -1e18, minY = 1e18, maxY = -1e18;

    // Widens the reach to the points.
    void take(const std::vector<std::pair<double, double>> &pts)
    {
        for (const auto &p : pts) {
            minX = std::min(minX, p.first);
            maxX = std::max(maxX, p.first);
            minY = std::min(minY, p.second);
            maxY = std::max(maxY, p.second);
        }
    }
};

// The copies whose apex (arc centre) lies on the plain sheet (x < 0) or the
// turned sheet (x > 0), and how far their elements reach.
SheetReport copiesOn(TCadDraw &cad2, bool turned)
{
    SheetReport rep;
    std::set<std::pair<double, double>> apexes;
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < cad2.Elements().Count(); ++i) {
        const TElement &e = *cad2.Elements().GetElement(i);
        if (e.LineColor() != SheetColors::Piece && e.LineColor() != SheetColors::Overlap)
            continue;
        EXPECT_EQ(e.Layer(), 1);
        const double ax = e.Etype() == etArc ? e.GetCoord(1) : (e.GetCoord(1) + e.GetCoord(4)) / 2.0;
        if ((ax > 0.0) != turned)
            continue;
        if (e.Etype() == etArc)
            apexes.insert({e.GetCoord(1), e.GetCoord(2)});
        reach(e, pts);
    }
    rep.copies = static_cast<int>(apexes.size());
    rep.take(pts);
    return rep;
}

// How far all elements of a drawing reach.
SheetReport extentOf(TCadDraw &cad)
{
    SheetReport rep;
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < cad.Elements().Count(); ++i)
        reach(*cad.Elements().GetElement(i), pts);
    rep.take(pts);
    return rep;
}

// The outline elements (edges, arcs and overlap lines) of each copy on the
// plain or the turned sheet, by the copy's apex. A copy starts with its arcs,
// centred on its apex; its lines follow them.
std::map<std::pair<double, double>, std::vector<const TElement *>> outlinesOn(TCadDraw &cad2, bool turned)
{
    std::map<std::pair<double, double>, std::vector<const TElement *>> copies;
    std::vector<const TElement *> *current = nullptr;
    for (int i = 0; i < cad2.Elements().Count(); ++i) {
        const TElement &e = *cad2.Elements().GetElement(i);
        if (e.LineColor() != SheetColors::Piece && e.LineColor() != SheetColors::Overlap)
            continue;
        if (e.Etype() == etArc) {
            const bool onTurned = e.GetCoord(1) > 0.0;
            current = onTurned == turned ? &copies[{e.GetCoord(1), e.GetCoord(2)}] : nullptr;
        }
        if (current)
            current->push_back(&e);
    }
    return copies;
}

// The exact distance from (x, y) to a line or an arc.
double distanceTo(const TElement &e, double x, double y)
{
    if (e.Etype() == etLine) {
        const double x1 = e.GetCoord(1), y1 = e.GetCoord(2);
        const double dx = e.GetCoord(4) - x1, dy = e.GetCoord(5) - y1;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0.0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / len2, 0.0, 1.0) : 0.0;
        return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
    }
    const double cx = e.GetCoord(1), cy = e.GetCoord(2), r = e.GetCoord(4);
    const double sa = e.GetCoord(5), ea = e.GetCoord(6);
    const double sweep = ea > sa ? ea - sa : ea - sa + 360.0;
    const double at = std::fmod(std::atan2(y - cy, x - cx) * Deg - sa + 720.0, 360.0);
    if (at <= sweep)
        return std::fabs(std::hypot(x - cx, y - cy) - r);
    return std::min(std::hypot(x - cx - r * std::cos(sa / Deg), y - cy - r * std::sin(sa / Deg)),
                    std::hypot(x - cx - r * std::cos(ea / Deg), y - cy - r * std::sin(ea / Deg)));
}

// Points along a copy's outline: the sampled reach of each element, and the
// points of its arcs that lie furthest out along the axes.
std::vector<std::pair<double, double>> outlinePoints(const std::vector<const TElement *> &copy)
{
    std::vector<std::pair<double, double>> pts;
    for (const TElement *e : copy) {
        reach(*e, pts);
        if (e->Etype() != etArc)
            continue;
        const double sa = e->GetCoord(5), ea = e->GetCoord(6) > sa ? e->GetCoord(6) : e->GetCoord(6) + 360.0;
        for (double a : {0.0, 90.0, 180.0, 270.0, 360.0, 450.0, 540.0, 630.0})
            if (a >= sa && a <= ea)
                pts.emplace_back(e->GetCoord(1) + e->GetCoord(4) * std::cos(a / Deg),
                                 e->GetCoord(2) + e->GetCoord(4) * std::sin(a / Deg));
    }
    return pts;
}

// The least distance between the outlines of two copies.
double clearanceBetween(const std::vector<const TElement *> &a, const std::vector<const TElement *> &b)
{
    double nearest = 1e18;
    for (const auto &[from, to] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (const auto &[x, y] : outlinePoints(*from))
            for (const TElement *e : *to)
                nearest = std::min(nearest, distanceTo(*e, x, y));
    return nearest;
}

TEST_F(ConeDrawingsTest, NestingCountsWithAndWithoutOverlap)
{
    struct Case {
        double w, h, overlap;
        int pieces, turned;
        const char *label;
    };
    const Case cases[] = {
        {48, 96, 0, 22, 20, "Sheet: 48 X 96 = 22 pcs.Sheet: 96 X 48 = 20 pcs."},
        {48, 96, 1, 20, 20, "Sheet: 48 X 96 = 20 pcs.Sheet: 96 X 48 = 20 pcs."},
        {45.2, 96, 0, 22, 20, "Sheet: 45.2 X 96 = 22 pcs.Sheet: 96 X 45.2 = 20 pcs."},
        {45.2, 96, 1, 10, 16, "Sheet: 45.2 X 96 = 10 pcs.Sheet: 96 X 45.2 = 16 pcs."},
        {60, 60, 0, 12, 0, "Sheet: 60 X 60 = 12 pcs."},
        {20, 20, 0, 0, 0, "Sheet: 20 X 20 = 0 pcs."},
    };
    for (const Case &c : cases) {
        cad1.Elements().Clear();
        cad2.Elements().Clear();
        sheetWidth = c.w;
        sheetHeight = c.h;
        derive(6, 10, 4, c.overlap);
        ASSERT_TRUE(display_regular_cone_drawing(cad1));
        const std::int64_t larger = display_regular_sheet(cad2);
        EXPECT_EQ(Mycone.SheetPieces, c.pieces) << c.w << " " << c.overlap;
        EXPECT_EQ(Mycone.SheetPiecesTurned, c.turned) << c.w << " " << c.overlap;
        EXPECT_EQ(larger, std::max<std::int64_t>(c.pieces, c.turned));
        EXPECT_EQ(ui.texts["SheetLabel"], c.label);
        EXPECT_TRUE(ui.visible.value("SheetDataDisplay"));
        EXPECT_EQ(copiesOn(cad2, false).copies, c.pieces);
        EXPECT_EQ(copiesOn(cad2, true).copies, c.turned);
    }
}

TEST_F(ConeDrawingsTest, NestedCopiesLieOnTheirSheetAndFillIt)
{
    struct Case {
        double top, bottom, height, overlap;
        double sheetW, sheetH;
        std::size_t columns, turnedColumns; // worked out by hand; 0 where not
    };
    std::vector<Case> cases;
    for (const double overlap : {0.0, 0.75}) {
        // Sectors of 161, 200, 251, 271, 349 degrees.
        for (const auto &[top, bottom, height] :
             {std::tuple{6.0, 10.0, 4.0}, std::tuple{2.0, 10.0, 6.0}, std::tuple{2.0, 10.0, 4.1},
              std::tuple{2.0, 10.0, 3.5}, std::tuple{2.0, 10.0, 1.0}})
            cases.push_back({top, bottom, height, overlap, 61.3, 97.9, 0, 0});
    }
    // Sheets at a column boundary. For 6/10/4 with an overlap of 1 a copy is
    // 22.21899 wide over its overlap strips (worked out in
    // RightConeWithOverlapMeasuresFromTheOverlapLine), so with the x
    // clearance of 0.25 each column takes 22.46899: two columns need 44.938,
    // three 67.407. The plain sheet 67.2 wide holds two, just short of a
    // third; the turned sheet 45 wide holds two, just past its second. A
    // pitch that left the strips out (22.05392 + 0.25 = 22.30392) would put a
    // third column on the 67.2 sheet, its strips 0.085 from its neighbour's.
    cases.push_back({6, 10, 4, 1.0, 67.2, 45, 2, 2});

    xClearance = 0.25;
    yClearance = 0.4;
    for (const Case &c : cases) {
        cad1.Elements().Clear();
        cad2.Elements().Clear();
        sheetWidth = c.sheetW;
        sheetHeight = c.sheetH;
        derive(c.top, c.bottom, c.height, c.overlap);
        ASSERT_TRUE(display_regular_cone_drawing(cad1));
        display_regular_sheet(cad2);
        const double tol = 1e-4;
        for (bool turned : {false, true}) {
            const double W = turned ? sheetHeight : sheetWidth;
            const double H = turned ? sheetWidth : sheetHeight;
            const double E = turned ? sheetHeight : 0.0;
            const SheetReport rep = copiesOn(cad2, turned);
            const std::int64_t count = turned ? Mycone.SheetPiecesTurned : Mycone.SheetPieces;
            SCOPED_TRACE(testing::Message() << "A " << Mycone.AngleA << " overlap " << c.overlap << " sheet " << W
                                            << " x " << H);
            ASSERT_EQ(rep.copies, count);
            ASSERT_GT(count, 0);
            // Wholly on the sheet, with the clearances at the right and
            // bottom edges.
            EXPECT_GE(rep.minX, E - W - tol);
            EXPECT_LE(rep.maxX, E - xClearance + tol);
            EXPECT_GE(rep.minY, yClearance - tol);
            EXPECT_LE(rep.maxY, H + tol);
            // And full: the copy one pitch further left or one step
            // higher would leave the sheet.
            const SheetReport one = [&] {
                TCadDraw probe;
                draw_little_cone(probe, Mycone.SmallRadius, Mycone.LargeRadius, Mycone.AngleA, 0, 0);
                return extentOf(probe);
            }();
            std::set<double> xs, ys;
            for (int i = 0; i < cad2.Elements().Count(); ++i) {
                const TElement &e = *cad2.Elements().GetElement(i);
                if (e.Etype() == etArc && e.LineColor() == SheetColors::Piece && (e.GetCoord(1) > 0) == turned) {
                    xs.insert(e.GetCoord(1));
                    ys.insert(e.GetCoord(2));
                }
            }
            ASSERT_EQ(static_cast<int>(xs.size() * ys.size()), count);
            const std::size_t columns = turned ? c.turnedColumns : c.columns;
            if (columns > 0) {
                EXPECT_EQ(xs.size(), columns);
            }
            if (xs.size() > 1) {
                const double pitch = *std::next(xs.begin()) - *xs.begin();
                EXPECT_LT(*xs.begin() - pitch + one.minX, E - W);
            }
            // Neighbours in a row stand the x clearance apart, outline to
            // outline with the overlap strips, and no further.
            const auto outlines = outlinesOn(cad2, turned);
            ASSERT_EQ(static_cast<std::int64_t>(outlines.size()), count);
            double closest = 1e18, widest = 0.0;
            std::size_t pairs = 0;
            for (const auto &[apex, outline] : outlines) {
                const auto right = xs.upper_bound(apex.first);
                if (right == xs.end())
                    continue;
                const auto neighbour = outlines.find({*right, apex.second});
                ASSERT_NE(neighbour, outlines.end());
                const double gap = clearanceBetween(outline, neighbour->second);
                closest = std::min(closest, gap);
                widest = std::max(widest, gap);
                ++pairs;
            }
            EXPECT_EQ(pairs, (xs.size() - 1) * ys.size());
            if (pairs > 0) {
                EXPECT_GE(closest, xClearance - tol);
                EXPECT_LE(widest, xClearance + tol);
            }
            if (ys.size() > 1) {
                const double step = *std::next(ys.begin()) - *ys.begin();
                EXPECT_GT(*ys.rbegin() + step + one.maxY, H);
                // A copy clears the circle of radius R + y clearance about
                // the apex of the copy below it, and touches it.
                TCadDraw probe;
                draw_little_cone(probe, Mycone.SmallRadius, Mycone.LargeRadius, Mycone.AngleA, 0, 0);
                std::vector<std::pair<double, double>> pts;
                for (int i = 0; i < probe.Elements().Count(); ++i)
                    reach(*probe.Elements().GetElement(i), pts);
                double nearest = 1e18;
                for (const auto &pt : pts)
                    nearest = std::min(nearest, std::hypot(pt.first, pt.second + step));
                const double d = Mycone.LargeRadius + yClearance;
                EXPECT_GE(nearest, d - 1e-4);
                if (c.overlap == 0.0) {
                    EXPECT_NEAR(nearest, d, 2e-3);
                }
            }
        }
    }
}

TEST_F(ConeDrawingsTest, NoSheetSizeAndNoConesDefined)
{
    sheetWidth = 0;
    derive(6, 10, 4);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    EXPECT_EQ(display_regular_sheet(cad2), 0);
    EXPECT_EQ(ui.texts["SheetLabel"], "No Sheet Size");
    EXPECT_EQ(cad2.Elements().Count(), 0);

    sheetWidth = 48;
    derive(6, 10, 4);
    Mycone.WidthX = 0.0f; // a pattern value missing
    Mycone.HeightY = 10.0f;
    EXPECT_EQ(display_regular_sheet(cad2), 0);
    // Written on both sheets, reported once.
    EXPECT_EQ(ui.boxes, QStringList{"No Cones Defined"});
    int texts = 0;
    for (int i = 0; i < cad2.Elements().Count(); ++i)
        if (el(cad2, i).Etype() == etText) {
            EXPECT_EQ(el(cad2, i).text(), "No Cones Defined");
            ++texts;
        }
    EXPECT_EQ(texts, 2);
    EXPECT_EQ(ui.texts["SheetLabel"], "Sheet: 48 X 96 = 0 pcs.Sheet: 96 X 48 = 0 pcs.");
}

// A sheet whose size or place is not finite (an endless sheet once counted
// 0 columns of endless rows, a count that is not a number, and converted it
// to an integer) draws nothing and counts 0.
TEST_F(ConeDrawingsTest, SheetOfNoFiniteSizeDrawsNoSheetAndCountsNone)
{
    derive(6, 10, 4);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    const float r = Mycone.SmallRadius, R = Mycone.LargeRadius, A = Mycone.AngleA, WX = Mycone.WidthX;
    const float h0 = Mycone.HeightY;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Sheet {
        float W, H, E;
    };
    for (const Sheet &sheet : {Sheet{1, inf, 0}, Sheet{inf, 1, 0}, Sheet{inf, inf, 0}, Sheet{nan, 96, 0},
                               Sheet{48, nan, 0}, Sheet{48, 96, nan}, Sheet{48, 96, -inf}}) {
        SCOPED_TRACE(testing::Message() << sheet.W << " x " << sheet.H << " at " << sheet.E);
        cad2.Elements().Clear();
        EXPECT_EQ(draw_sheet(cad2, sheet.W, sheet.H, r, R, A, WX, h0, sheet.E), 0);
        EXPECT_EQ(cad2.Elements().Count(), 0);
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
    // A finite sheet too narrow for one copy is still drawn, empty.
    cad2.Elements().Clear();
    EXPECT_EQ(draw_sheet(cad2, 1, 96, r, R, A, WX, h0, 0), 0);
    EXPECT_GT(cad2.Elements().Count(), 0);
}

TEST_F(ConeDrawingsTest, NegativeClearanceIsABadNumber)
{
    xClearance = -1.0;
    derive(6, 10, 4);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    ASSERT_TRUE(display_regular_sheet(cad2) > 0);
    EXPECT_EQ(ui.plain, QStringList{"Bad number in XClearenceEdit"});
    EXPECT_EQ(Mycone.XClearance, 0.0f);
}

TEST_F(ConeDrawingsTest, DrawsAtMostTwoThousandCopiesButCountsThemAll)
{
    sheetWidth = 2000;
    sheetHeight = 1000;
    xClearance = 0;
    yClearance = 0;
    derive(0.6, 1.0, 0.4); // a small cone on a large sheet
    ASSERT_EQ(ScaleFactor, 1.0f);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    display_regular_sheet(cad2);
    EXPECT_EQ(Mycone.SheetPieces, 906 * 1264);
    EXPECT_EQ(Mycone.SheetPiecesTurned, 453 * 2529);
    EXPECT_EQ(copiesOn(cad2, false).copies, MaxDrawnSheetPieces);
    EXPECT_EQ(copiesOn(cad2, true).copies, MaxDrawnSheetPieces);
    // The drawing shows fewer copies than the count: the status line says so.
    EXPECT_EQ(ui.status, "Sheet shows 2000 of 1145184 pieces; Turned sheet shows 2000 of 1145637 pieces");

    ui.status.clear();
    sheetWidth = 20;
    sheetHeight = 10;
    derive(0.6, 1.0, 0.4);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    ASSERT_TRUE(display_regular_sheet(cad2) > 0);
    EXPECT_LE(Mycone.SheetPieces, MaxDrawnSheetPieces);
    EXPECT_TRUE(ui.status.isEmpty()); // every copy shown: nothing to say
}

// Repaired fault: the "wholly on the sheet" tolerance grew with the sheet, and
// on a sheet 999999 long it exceeded a row step, so copies stood above the
// sheet; positions held as Singles drifted as well.
TEST_F(ConeDrawingsTest, VeryLongSheetKeepsEveryDrawnCopyOnIt)
{
    struct Part {
        double top, bottom, height;
    };
    const Part parts[] = {{0.6, 1.0, 0.4}, {1, 3, 2}, {2, 4, 1.5}, {0.5, 2.2, 0.7}, {1.5, 2.5, 1}};
    for (const Part &p : parts) {
        cad1.Elements().Clear();
        cad2.Elements().Clear();
        sheetWidth = 999999;
        sheetHeight = 10;
        xClearance = 0.1;
        yClearance = 0.1;
        derive(p.top, p.bottom, p.height);
        ASSERT_TRUE(display_regular_cone_drawing(cad1));
        display_regular_sheet(cad2);
        SCOPED_TRACE(testing::Message() << p.top << "/" << p.bottom << "/" << p.height);
        for (bool turned : {false, true}) {
            const double W = turned ? sheetHeight : sheetWidth;
            const double H = turned ? sheetWidth : sheetHeight;
            const double E = turned ? sheetHeight : 0.0;
            const std::int64_t count = turned ? Mycone.SheetPiecesTurned : Mycone.SheetPieces;
            ASSERT_GT(count, 0) << turned;
            // The reach of the copies on this sheet: line ends, and arc ends
            // and the axis points within each arc's sweep.
            SheetReport rep;
            std::set<std::pair<double, double>> apexes;
            for (int i = 0; i < cad2.Elements().Count(); ++i) {
                const TElement &e = el(cad2, i);
                if (e.LineColor() != SheetColors::Piece)
                    continue;
                const double cx = e.GetCoord(1), cy = e.GetCoord(2);
                if (e.Etype() == etLine) {
                    if (((cx + e.GetCoord(4)) / 2.0 > 0.0) == turned)
                        rep.take({{cx, cy}, {e.GetCoord(4), e.GetCoord(5)}});
                } else if (e.Etype() == etArc && (cx > 0.0) == turned) {
                    apexes.insert({cx, cy});
                    const double sa = e.GetCoord(5), ea = e.GetCoord(6), r = e.GetCoord(4);
                    for (double a : {sa, ea, 0.0, 90.0, 180.0, 270.0, 360.0})
                        if (a >= sa && a <= ea)
                            rep.take({{cx + r * std::cos(a / Deg), cy + r * std::sin(a / Deg)}});
                }
            }
            EXPECT_EQ(static_cast<std::int64_t>(apexes.size()), std::min<std::int64_t>(count, MaxDrawnSheetPieces));
            const double tol = 1e-6 * std::max(1.0, W);
            EXPECT_GE(rep.minX, E - W - tol) << turned;
            EXPECT_LE(rep.maxX, E + 1e-6) << turned;
            EXPECT_GE(rep.minY, -1e-6) << turned;
            EXPECT_LE(rep.maxY, H + 1e-6) << turned;
        }
    }
}

// Counts beyond 2^31 are exact: columns and rows depend on one side of the
// sheet each, so the count of a huge sheet is the product of the counts of
// a long strip and a tall one.
TEST_F(ConeDrawingsTest, CountsBeyondThirtyTwoBitsAreExact)
{
    xClearance = 0;
    yClearance = 0;
    const auto pieces = [&](double w, double h) {
        cad2.Elements().Clear();
        sheetWidth = w;
        sheetHeight = h;
        derive(0.6, 1.0, 0.4);
        EXPECT_TRUE(display_regular_cone_drawing(cad1));
        display_regular_sheet(cad2);
        return Mycone.SheetPieces;
    };
    // From the two-thousand-copy case: 906 columns on 2000, 1264 rows on 1000.
    ASSERT_EQ(pieces(2000, 1000), 906 * 1264);
    const std::int64_t columns = pieces(999999, 1000) / 1264;
    const std::int64_t rows = pieces(2000, 999999) / 906;
    const std::int64_t huge = pieces(999999, 999999);
    EXPECT_GT(huge, std::int64_t{1} << 31);
    EXPECT_EQ(huge, columns * rows);
    EXPECT_EQ(ui.texts["SheetLabel"], QStringLiteral("Sheet: 999999 X 999999 = %1 pcs.").arg(huge));
}

TEST_F(ConeDrawingsTest, ScaledPartKeepsOverlapAndSheetAtTrueSize)
{
    // Millimetres: 1800 / 3000 / 1200 is 6 / 10 / 4 times 300 mm; 3000 mm is
    // 118 inches, so the model is scaled down by 10.
    ui.units = 2;
    sheetWidth = 20000;
    sheetHeight = 10000;
    xClearance = 10;
    yClearance = 10;
    derive(1800, 3000, 1200, 25.4);
    ASSERT_EQ(ScaleFactor, 10.0f);
    ASSERT_TRUE(display_regular_cone_drawing(cad1));
    display_regular_sheet(cad2);
    display_regular_cone_dims();

    // The overlap edge stands 12.7 mm (half of 25.4) outside the seam edge.
    const double a1 = (90.0 - Mycone.AngleA / 2.0) / Deg;
    const double offset = (Mycone.OverlapLine.Point1.x - Mycone.LargeRadius * std::cos(a1)) / std::sin(a1);
    EXPECT_NEAR(from_inch(static_cast<float>(offset)), 12.7, 1e-3);
    EXPECT_NEAR(ui.texts["OuterCord"].toDouble(), 22.0539 * 300 + 25.4 * std::sin(a1), 0.05);

    // The sheet is drawn at its true size and holds what the full-size
    // layout holds (3 x 3 plain, 1 x 8 turned).
    EXPECT_EQ(Mycone.SheetPieces, 9);
    EXPECT_EQ(Mycone.SheetPiecesTurned, 8);
    EXPECT_EQ(el(cad2, 0).Etype(), etRectangle);
    EXPECT_NEAR(from_inch(static_cast<float>(el(cad2, 0).GetCoord(4))), 20000.0, 0.01);
    EXPECT_NEAR(from_inch(static_cast<float>(el(cad2, 0).GetCoord(5))), 10000.0, 0.01);
    const SheetReport plain = copiesOn(cad2, false);
    EXPECT_LE(from_inch(static_cast<float>(plain.maxX)), -10.0 + 0.01);
    EXPECT_GE(from_inch(static_cast<float>(plain.minY)), 10.0 - 0.01);
    EXPECT_EQ(ui.texts["SheetLabel"], "Sheet: 20000 X 10000 = 9 pcs.Sheet: 10000 X 20000 = 8 pcs.");
}

TEST_F(ConeDrawingsTest, ZoomAllFitsTheChosenDrawing)
{
    line2(cad1, ConeColors::White, 0, 0, 100, 50);
    line2(cad2, ConeColors::White, 0, 0, 10, 5);
    zoom_all(2, cad1, cad2);
    EXPECT_DOUBLE_EQ(cad2.CadSettings().max_x, 10.0);
    EXPECT_NEAR(cad2.CadSettings().screen_center_x[1], 5.0, 1e-9);
    zoom_all(3, cad1, cad2);
    EXPECT_NEAR(cad1.CadSettings().screen_center_x[1], 0.0, 1e-9);
    zoom_all(1, cad1, cad2);
    EXPECT_NEAR(cad1.CadSettings().screen_center_x[1], 50.0, 1e-9);
}

TEST_F(ConeDrawingsTest, LittleConeEdgesMeetItsArcs)
{
    for (float A : {10.0f, 161.0f, 200.0f, 300.0f}) {
        cad2.Elements().Clear();
        draw_little_cone(cad2, 10.0f, 20.0f, A, 3.0f, -2.0f);
        ASSERT_EQ(cad2.Elements().Count(), 4) << A;
        const TElement &outer = el(cad2, 0), &inner = el(cad2, 1);
        ASSERT_EQ(outer.Etype(), etArc);
        const auto end = [](const TElement &arc, int which) {
            const double a = arc.GetCoord(which) / Deg;
            return std::pair{arc.GetCoord(1) + arc.GetCoord(4) * std::cos(a),
                             arc.GetCoord(2) + arc.GetCoord(4) * std::sin(a)};
        };
        // Right edge from the inner arc's start to the outer arc's start, the
        // left edge between their ends.
        for (auto [line, which] : {std::pair{2, 5}, std::pair{3, 6}}) {
            const TElement &e = el(cad2, line);
            EXPECT_NEAR(e.GetCoord(1), end(inner, which).first, 1e-9) << A;
            EXPECT_NEAR(e.GetCoord(2), end(inner, which).second, 1e-9) << A;
            EXPECT_NEAR(e.GetCoord(4), end(outer, which).first, 1e-9) << A;
            EXPECT_NEAR(e.GetCoord(5), end(outer, which).second, 1e-9) << A;
        }
    }
}

TEST_F(ConeDrawingsTest, StackHeightOnTheCircle)
{
    EXPECT_NEAR(get_stack_y(TDPoint{3, 1, 0}, 5), 4.0, 1e-6);
    EXPECT_NEAR(get_stack_y(TDPoint{-3, -2, 0}, 5), 4.0, 1e-6);
    EXPECT_TRUE(std::isnan(get_stack_y(TDPoint{6, 1, 0}, 5)));
}

} // namespace
