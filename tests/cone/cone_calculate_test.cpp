// The calculation driver without a window: the edits and labels of a fake
// main window, the drawings on detached drawing components.
#include "TestApp.h"
#include "ConeGlobals.h"

#include "CadDrawMain.h"
#include "ConeCalculate.h"
#include "ConeModelFakeUi.h"
#include "ConeOps.h"
#include "ConeRings.h"
#include "ConeTypes.h"
#include "Scene3D.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Records whether EditGuard was set at each write.
class GuardWatchingUi : public ConeModelFakeUi {
public:
    void setText(const QString &control, const QString &t) override
    {
        ConeModelFakeUi::setText(control, t);
        guarded << EditGuard;
    }
    QList<bool> guarded;
};

class ConeCalculateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        resetConeGlobals();
    }
    void TearDown() override { resetConeGlobals(); }
    GuardWatchingUi ui;
};

TEST_F(ConeCalculateTest, ReadsEveryEditOnceInOrderAndScalesTheRecord)
{
    ui.units = 1; // centimetres
    ui.texts = {{"TopAngle", "2,5"},     {"BottomAngle", "bad("},   {"TopDiameter", "254"},
                {"BottomDiameter", "508"}, {"ConeHeight", "2*127"}, {"TopShift", "25,4"},
                {"SideAngle", "x"},       {"SideLength", ""},        {"TopEllipseWidth", "0"},
                {"BottomEllipseWidth", "1/0"}, {"XClearenceEdit", "2.54"}, {"YClearenceEdit", "5.08"},
                {"Overlap", "2.54"},      {"SheetWidth", "254"},     {"SheetHeight", "508"}};
    set_all_values_from_edits();
    // Syntax and math errors are reported in reading order and read as 0.
    EXPECT_EQ(ui.plain, QStringList({"Bad number in BottomAngle", "Bad number in SideAngle",
                                     "Bad number in BottomEllipseWidth"}));
    EXPECT_EQ(ui.texts.value("TopAngle"), "2.5");
    EXPECT_DOUBLE_EQ(Mycone.TopAngle, 2.5);
    // 508 cm = 200 in: scaled down by 10; the sheet, clearances and overlap
    // stay in inches.
    EXPECT_EQ(ScaleFactor, 10.0f);
    EXPECT_NEAR(Mycone.BottomDiameter, 20.0, 1e-5);
    EXPECT_NEAR(Mycone.TopDiameter, 10.0, 1e-5);
    EXPECT_NEAR(Mycone.ConeHeight, 10.0, 1e-5);
    EXPECT_NEAR(Mycone.TopShift, 1.0, 1e-6);
    EXPECT_EQ(Mycone.BottomEllipseWidth, 0.0f);
    EXPECT_NEAR(Mycone.XClearance, 1.0, 1e-6);
    EXPECT_NEAR(Mycone.YClearance, 2.0, 1e-6);
    EXPECT_NEAR(Mycone.Overlap, 1.0, 1e-6);
    EXPECT_NEAR(Mycone.SheetWidth, 100.0, 1e-4);
    EXPECT_NEAR(Mycone.SheetHeight, 200.0, 1e-4);
}

TEST_F(ConeCalculateTest, DerivedDimensionsAreWrittenBackUnderTheGuardOnly)
{
    ui.texts = {{"TopDiameter", "6"}, {"BottomDiameter", "10"}, {"SideAngle", "63.43494882"}};
    ASSERT_TRUE(calculate());
    EXPECT_GT(coneUi().cadDraw("CadDraw1").Elements().Count(), 0);
    ui.writes.clear();
    ui.guarded.clear();
    update_non_used_edits();
    EXPECT_EQ(ui.writes, QStringList({"ConeHeight", "SideLength"}));
    EXPECT_EQ(ui.texts.value("ConeHeight"), "4");
    EXPECT_EQ(ui.texts.value("SideLength"), "4.4721");
    EXPECT_EQ(ui.texts.value("SideAngle"), "63.43494882");
    EXPECT_EQ(ui.guarded, QList<bool>({true, true}));
    EXPECT_FALSE(EditGuard);
}

TEST_F(ConeCalculateTest, ClearDataLeavesTheGuardClearAndTheSheetEditsAlone)
{
    ui.texts = {{"TopDiameter", "6"}, {"SheetWidth", "48"}, {"XClearenceEdit", "1"}};
    Clear_Data();
    EXPECT_EQ(ui.texts.value("TopDiameter"), "");
    EXPECT_EQ(ui.texts.value("SheetWidth"), "48");
    EXPECT_EQ(ui.texts.value("XClearenceEdit"), "1");
    EXPECT_EQ(ui.guarded.count(true), 11);
    EXPECT_FALSE(EditGuard);
    EXPECT_EQ(ui.colors.size(), 7);
    for (auto it = ui.colors.cbegin(); it != ui.colors.cend(); ++it)
        EXPECT_EQ(it.value(), GivenEditColor) << it.key().toStdString();
}

} // namespace

// An end plane tilted by 90 degrees or more cannot meet the side lines: the
// calculation refuses it with a message and builds nothing.
TEST_F(ConeCalculateTest, RefusesEndAnglesOfNinetyDegreesOrMore)
{
    struct Case {
        const char *top;
        const char *bottom;
        bool accepted;
    };
    const Case cases[] = {{"50", "0", true},  {"0", "-50", true},  {"90", "0", false},
                          {"0", "-90", false}, {"120", "0", false}, {"0", "400", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.top) + " / " + c.bottom);
        ui.boxes.clear();
        ui.texts = {{"TopDiameter", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"},
                    {"TopAngle", c.top},  {"BottomAngle", c.bottom}};
        EXPECT_EQ(calculate(), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(ui.boxes.isEmpty());
        } else {
            EXPECT_EQ(ui.boxes, QStringList({"End angles must be less than 90 degrees"}));
            EXPECT_EQ(ui.cadDraw("CadDraw1").Elements().Count(), 0);
        }
    }
}

// Repaired fault: top diameter 4, height 2 and a side angle of 1E-9 derive a
// bottom diameter of 2.3e11, whose 3D mesh once overflowed the weld grid's
// arithmetic. The derivation now ends the calculation with its message
// before any ring, mesh or drawing is built.
TEST_F(ConeCalculateTest, NearlyFlatSideEndsWithTheMessageAndBuildsNoMesh)
{
    ui.texts = {{"TopDiameter", "4"}, {"ConeHeight", "2"}, {"SideAngle", "1E-9"},
                {"SheetWidth", "48"}, {"SheetHeight", "96"}};
    EXPECT_FALSE(calculate());
    EXPECT_EQ(ui.boxes, QStringList{QString::fromLatin1(NoPartMessage)});
    EXPECT_TRUE(scene3D().Mesh1.Data.Vertices.empty());
    EXPECT_TRUE(scene3D().Mesh1.Data.Normals.empty());
    EXPECT_TRUE(TopRing.empty());
    EXPECT_TRUE(BottomRing.empty());
    EXPECT_EQ(ui.cadDraw("CadDraw1").Elements().Count(), 0);
    EXPECT_EQ(ui.cadDraw("CadDraw2").Elements().Count(), 0);
}

// Found by fuzzing: a part 1E-42 tall under a top inclined by 4 degrees. The
// inclined plane meets the side lines nowhere near the part, so its ring was
// not finite; the calculation now ends with a message (the top plane crosses
// the bottom one within the part) and builds no mesh.
TEST_F(ConeCalculateTest, EndPlaneThatMissesThePartEndsWithTheMessage)
{
    ui.texts = {{"TopDiameter", "2"}, {"ConeHeight", "1E-42"}, {"SideAngle", "1"}, {"TopAngle", "4"},
                {"SheetWidth", "48"}, {"SheetHeight", "96"}};
    EXPECT_FALSE(calculate());
    EXPECT_EQ(ui.boxes, QStringList{QString::fromLatin1(CrossingEndPlanesMessage)});
    EXPECT_TRUE(scene3D().Mesh1.Data.Vertices.empty());
    EXPECT_TRUE(TopRing.empty());
    EXPECT_TRUE(BottomRing.empty());
    EXPECT_EQ(ui.cadDraw("CadDraw1").Elements().Count(), 0);
    EXPECT_EQ(ui.cadDraw("CadDraw2").Elements().Count(), 0);
}

// Repaired fault: only end angles of 90 degrees or more were refused, so
// 4/10/6 with a top angle of 60 drew a pattern in which a quarter of the
// side lines ran backwards. End planes that cross within the part, or cut a
// side line at or beyond the apex, now end the calculation with a message
// before any ring, mesh or drawing is built; for 4/10/6 the top angle's limit
// is atan(6 / 5) = 50.19 degrees, where the top plane reaches the bottom rim.
TEST_F(ConeCalculateTest, EndPlanesThatCrossEndTheCalculation)
{
    struct Case {
        int units;
        const char *T, *B, *H, *shift, *top, *bottom;
        bool accepted;
        const char *topWidth = ""; // the top's short axis
    };
    const Case cases[] = {
        {0, "4", "10", "6", "", "45", "", true},
        {0, "4", "10", "6", "", "50", "", true},
        {0, "4", "10", "6", "", "55", "", false},
        {0, "4", "10", "6", "", "60", "", false},
        {0, "4", "10", "6", "", "85", "", false},
        {0, "4", "10", "6", "", "-50", "", true},
        {0, "4", "10", "6", "", "-55", "", false},
        {0, "4", "10", "2", "", "", "-60", false},
        {0, "4", "10", "2", "", "", "-20", true},
        {0, "10", "10", "2", "", "60", "", false},
        {0, "10", "10", "2", "", "-60", "", false},
        {0, "10", "10", "2", "", "", "60", false},
        {0, "10", "10", "2", "", "", "-60", false},
        {0, "10", "10", "2", "", "60", "-60", false},
        {0, "10", "10", "2", "", "10", "-10", true},
        {0, "4", "10", "6", "2", "70", "", false},
        {0, "4", "10", "6", "2", "30", "", true},
        {0, "10", "10", "20", "", "30", "", true},
        // Side lines rising at 45 degrees: a bottom plane within 0.01
        // degrees of them counts as parallel (it would meet them thousands
        // of part sizes away, on a side that rounding decides).
        {0, "4", "10", "3", "", "", "44.995", false},
        {0, "4", "10", "3", "", "", "44.9", true},
        // A wide flat part: a top angle of 1 drops the top plane 33 mm over
        // the 1900 mm radius, below the bottom 20 mm beneath it.
        {2, "3760", "3800", "20", "", "1", "", false},
        {2, "3760", "3800", "20", "", "0.5", "", true},
        // An elliptical top, centred or shifted: the sections' short axes
        // shrink to nothing 10/9 of the height above the bottom for a top
        // short axis of 1 (from 5 to 0.5 over the height), and a top plane
        // that meets a side line beyond that point would draw the side lines
        // crossing each other.
        {0, "4", "10", "6", "", "20", "", true, "1"},
        {0, "4", "10", "6", "", "30", "", false, "1"},
        {0, "4", "10", "6", "", "-20", "", true, "1"},
        {0, "4", "10", "6", "", "-30", "", false, "1"},
        {0, "4", "10", "6", "2", "20", "", true, "1"},
        {0, "4", "10", "6", "2", "30", "", false, "1"},
        {0, "4", "10", "6", "-2", "20", "", false, "1"},
        {0, "4", "10", "4", "1", "40", "", false, "1"},
        {0, "4", "10", "6", "2", "45", "", true, "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.T) + "/" + c.B + "/" + c.H + " shift " + c.shift + " top " + c.top + " bottom " +
                     c.bottom + " top width " + c.topWidth);
        resetConeGlobals();
        ui.boxes.clear();
        ui.plain.clear();
        ui.units = c.units;
        ui.texts = {{"TopDiameter", c.T}, {"BottomDiameter", c.B}, {"ConeHeight", c.H},
                    {"TopShift", c.shift}, {"TopAngle", c.top},   {"BottomAngle", c.bottom},
                    {"TopEllipseWidth", c.topWidth}};
        TCadDraw &flat = ui.cadDraw("CadDraw1");
        EXPECT_EQ(calculate(), c.accepted);
        EXPECT_TRUE(ui.plain.isEmpty());
        if (!c.accepted) {
            EXPECT_EQ(ui.boxes, QStringList{QString::fromLatin1(CrossingEndPlanesMessage)});
            EXPECT_TRUE(TopRing.empty());
            EXPECT_TRUE(BottomRing.empty());
            EXPECT_TRUE(scene3D().Mesh1.Data.Vertices.empty());
            EXPECT_EQ(flat.Elements().Count(), 0);
            EXPECT_EQ(ui.cadDraw("CadDraw2").Elements().Count(), 0);
            continue;
        }
        EXPECT_TRUE(ui.boxes.isEmpty());
        EXPECT_GT(flat.Elements().Count(), 0);
        EXPECT_FALSE(scene3D().Mesh1.Data.Vertices.empty());
        // Every side line of the part rises from its bottom point to its top
        // point (the scene's y points down).
        ASSERT_EQ(TopRing.size(), BottomRing.size());
        ASSERT_FALSE(TopRing.empty());
        for (std::size_t i = 0; i < TopRing.size(); ++i)
            EXPECT_LT(get_absolute_ellipse_point(1, TopRing[i]).Y, get_absolute_ellipse_point(2, BottomRing[i]).Y)
                << "side line " << i;
    }
}

// Repaired fault: a negative short axis was used as it was (-2 built a top
// twisted half a turn, -3 ended with "Calculated Top Dia is <= 0"). It is a
// bad number now, and the end it belongs to is calculated round.
TEST_F(ConeCalculateTest, NegativeShortAxisIsReportedAndNotUsed)
{
    for (const char *width : {"-1", "-2", "-3"}) {
        SCOPED_TRACE(width);
        resetConeGlobals();
        ui.plain.clear();
        ui.boxes.clear();
        ui.texts = {{"TopDiameter", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"},
                    {"TopShift", "1"},    {"TopEllipseWidth", width}};
        EXPECT_TRUE(calculate());
        EXPECT_EQ(ui.plain, QStringList{"Bad number in TopEllipseWidth"});
        EXPECT_TRUE(ui.boxes.isEmpty());
        EXPECT_EQ(Mycone.TopEllipseWidth, 0.0f);
        ASSERT_EQ(TopRing.size(), 40u);
        EXPECT_NEAR(TopRing[10].Z, 2.0, 1e-5) << "the top's point at 90 degrees on +z, at its radius";
    }
}
