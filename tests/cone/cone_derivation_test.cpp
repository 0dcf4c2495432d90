// Deriving the missing dimensions of a part and the flat-pattern values of a
// right cone and of a cylinder.
#include "ConeGlobals.h"
#include "ConeModelFakeUi.h"

#include "ConeOps.h"
#include "ConeTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Absolute tolerance for results compared with expected values rounded to four decimals.
constexpr double Tol = 1e-4;
// Side angle of a 3-4-5 triangle: a rise of 4 over a run of 3. With T 4 and B 10 the run is
// (10-4)/2 = 3, so H 4 and L 5 go with this angle.
const double Angle345 = std::atan2(4.0, 3.0) * 180.0 / std::numbers::pi; // 53.1301...

// The five cone dimensions in the order T, B, H, SideAngle, SideLength. In these rows a 0 marks a
// dimension the derivation must work out.
struct Dims {
    float T, B, H, A, L;
};

class ConeDerivation : public ::testing::Test {
protected:
    // Also called at the top of each loop row, so every row starts from reset globals and a single
    // segment. The ui object itself is not rebuilt, so its recorded boxes, status and colours are
    // cleared here.
    void SetUp() override
    {
        resetConeGlobals();
        ui.values["NumSegments"] = 1;
        ui.boxes.clear();
        ui.status.clear();
        ui.colors.clear();
    }
    // Writes straight into the global Mycone record, skipping the edits and their parsing.
    void set(const Dims &d)
    {
        Mycone.TopDiameter = d.T;
        Mycone.BottomDiameter = d.B;
        Mycone.ConeHeight = d.H;
        Mycone.SideAngle = d.A;
        Mycone.SideLength = d.L;
    }
    ConeModelFakeUi ui;
};

// Two diameters need a positive height; a diameter with an angle and one more dimension is enough.
// A row with no diameter fails even with H, A and L present. None of the rows shows a box.
TEST_F(ConeDerivation, EnoughData)
{
    const struct {
        Dims d;
        bool enough;
    } cases[] = {
        {{6, 10, 4, 0, 0}, true},  {{0, 10, 4, 60, 0}, true}, {{6, 0, 0, 60, 5}, true},
        {{0, 0, 4, 60, 5}, false}, // no diameter
        {{6, 10, 0, 0, 0}, false}, {{6, 10, -4, 0, 0}, false}, {{0, 0, 0, 0, 0}, false},
        {{6, 10, 4, 60, 5}, true},
    };
    for (const auto &c : cases) {
        set(c.d);
        EXPECT_EQ(has_enough_cone_data(), c.enough) << c.d.T << " " << c.d.B << " " << c.d.H;
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

// Every accepted input combination, in the order of precedence.
TEST_F(ConeDerivation, InputCombinations)
{
    // Float copy of Angle345 for the float Dims initialisers.
    const float A = static_cast<float>(Angle345);
    const struct {
        const char *name;
        Dims in;
        Dims out; // T, B, H, SideAngle after the derivation
        // The letters whose Given flag ends true: only the three items of the winning combination.
        // For example, "all five" marks TBH even though A and L were typed.
        const char *given; // T B H A L
    } cases[] = {
        {"1 H B T", {6, 10, 4, 0, 0}, {6, 10, 4, 0, 0}, "TBH"},
        {"2 A B T", {6, 10, 0, 60, 0}, {6, 10, 3.4641f, 60, 0}, "TBA"},
        {"3 A B H", {0, 10, 3.4641016f, 60, 0}, {6, 10, 3.4641f, 60, 0}, "BHA"},
        {"4 A T H", {6, 0, 3.4641016f, 60, 0}, {6, 10, 3.4641f, 60, 0}, "THA"},
        {"5 A B L", {0, 10, 0, A, 5}, {4, 10, 4, A, 5}, "BAL"},
        {"6 A T L", {4, 0, 0, A, 5}, {4, 10, 4, A, 5}, "TAL"},
        {"7 H B L", {0, 10, 4, 0, 5}, {4, 10, 4, A, 5}, "BHL"},
        {"8 H T L", {4, 0, 4, 0, 5}, {4, 10, 4, A, 5}, "THL"},
        {"9 B T L", {6, 10, 0, 0, 4.472136f}, {6, 10, 4, 0, 4.472136f}, "TBL"},
        {"all five: 1 wins", {6, 10, 4, 30, 9}, {6, 10, 4, 30, 9}, "TBH"},
        {"A B T H: 1 wins", {6, 10, 4, 30, 0}, {6, 10, 4, 30, 0}, "TBH"},
        {"A B H L: 3 wins", {0, 10, 3.4641016f, 60, 7}, {6, 10, 3.4641f, 60, 7}, "BHA"},
    };
    for (const auto &c : cases) {
        SetUp();
        set(c.in);
        // Traced for row "2 A B T": the run is (10-6)/2 = 2, and H = 2*tan 60 = 3.4641. For "all
        // five", A and L stay as typed (30 and 9); this step does not recompute them.
        ASSERT_TRUE(calculate_three_items()) << c.name;
        EXPECT_NEAR(Mycone.TopDiameter, c.out.T, Tol) << c.name;
        EXPECT_NEAR(Mycone.BottomDiameter, c.out.B, Tol) << c.name;
        EXPECT_NEAR(Mycone.ConeHeight, c.out.H, Tol) << c.name;
        EXPECT_NEAR(Mycone.SideAngle, c.out.A, Tol) << c.name;
        EXPECT_NEAR(Mycone.SideLength, c.out.L, Tol) << c.name;
        const QString g = QString::fromLatin1(c.given);
        EXPECT_EQ(Mycone.TopDiameterGiven, g.contains('T')) << c.name;
        EXPECT_EQ(Mycone.BottomDiameterGiven, g.contains('B')) << c.name;
        EXPECT_EQ(Mycone.ConeHeightGiven, g.contains('H')) << c.name;
        EXPECT_EQ(Mycone.SideAngleGiven, g.contains('A')) << c.name;
        EXPECT_EQ(Mycone.SideLengthGiven, g.contains('L')) << c.name;
        EXPECT_FALSE(Mycone.IsCylinder) << c.name;
        EXPECT_TRUE(ui.boxes.isEmpty()) << c.name;
        EXPECT_TRUE(ui.status.isEmpty()) << c.name;
        // Every row ends with a bottom diameter of 10 and a height of at most
        // 4: the camera stays between 8 and 2 bottom diameters away.
        EXPECT_FLOAT_EQ(CameraZMin, -80.0f) << c.name;
        // CameraZMin is -8 and CameraZMax is -2 times the larger of B and H (see CameraLimits);
        // here that is B 10, giving -80 and -20.
        EXPECT_FLOAT_EQ(CameraZMax, -20.0f) << c.name;
    }
}

TEST_F(ConeDerivation, InconsistentInputsStopWithTheirMessage)
{
    const struct {
        const char *name;
        Dims in;
        const char *box;    // message box title, or empty
        const char *status; // status line, or empty
    } cases[] = {
        {"1: top larger", {10.005f, 10, 5, 0, 0}, "", "ERROR: Top Dia is Larger Than Bottom Dia."},
        {"9: too short", {6, 10, 0, 0, 1}, "Length does not reach bottom dia and top dia", ""},
        {"9: exactly the run", {6, 10, 0, 0, 2}, "Length does not reach bottom dia and top dia", ""},
        {"7: side equals height", {0, 10, 4, 0, 4}, "Side Length must be longer than Height", ""},
        {"7: side shorter", {0, 10, 4, 0, 3}, "Side Length must be longer than Height", ""},
        {"8: side shorter", {6, 0, 4, 0, 3}, "Side Length must be longer than Height", ""},
    };
    for (const auto &c : cases) {
        SetUp();
        ui.boxes.clear();
        ui.status.clear();
        set(c.in);
        EXPECT_FALSE(calculate_three_items()) << c.name;
        if (*c.box) {
            EXPECT_EQ(ui.boxes, QStringList{QString::fromLatin1(c.box)}) << c.name;
            // The kind argument that myMessage received for these error boxes.
            EXPECT_EQ(ui.lastKind, 0);
        } else {
            EXPECT_TRUE(ui.boxes.isEmpty()) << c.name;
        }
        EXPECT_EQ(ui.status, QString::fromLatin1(c.status)) << c.name;
        // A refused derivation leaves no NaN or infinity in the record.
        EXPECT_TRUE(std::isfinite(Mycone.TopDiameter) && std::isfinite(Mycone.BottomDiameter) &&
                    std::isfinite(Mycone.SideAngle)) << c.name;
        // Still the 0 left by SetUp, so calc_max_zoom was not reached.
        EXPECT_EQ(CameraZMin, 0.0f) << c.name; // stopped before the camera limits
    }
}

// A bottom diameter only 0.005 above the top counts as equal: the part becomes a cylinder and the
// bottom is set to the top's 10. A top larger by the same 0.005 is refused instead (see
// InconsistentInputsStopWithTheirMessage).
TEST_F(ConeDerivation, CylinderDetection)
{
    set({10, 10.005f, 5, 0, 0});
    ASSERT_TRUE(calculate_three_items());
    EXPECT_TRUE(Mycone.IsCylinder);
    EXPECT_EQ(Mycone.BottomDiameter, 10.0f);

    SetUp();
    set({10, 10.005f, 5, 0, 0});
    Mycone.TopEllipseWidth = 6;
    // Ellipse widths that differ by 0.005 are likewise made equal, at the top's 6.
    Mycone.BottomEllipseWidth = 6.005f;
    ASSERT_TRUE(calculate_three_items());
    EXPECT_TRUE(Mycone.IsCylinder);
    EXPECT_EQ(Mycone.BottomEllipseWidth, 6.0f);

    SetUp(); // equal diameters but different ends: not a cylinder
    set({10, 10, 5, 0, 0});
    Mycone.TopEllipseWidth = 8;
    ASSERT_TRUE(calculate_three_items());
    EXPECT_FALSE(Mycone.IsCylinder);
}

// Repaired fault: a height from a side length and a side angle is L * sin of
// the angle (a vertical side of length 20 is a cylinder 20 high, not 0), and
// a derived dimension that is not finite or exceeds 1e6 inches stops the
// derivation with its message before anything is built.
TEST_F(ConeDerivation, DerivedDimensionsMakeAPartOrStop)
{
    // Traced for "just under 1e6 inches": H = 1000*sin 89.99 = 999.99998, which scaled by 1000
    // stays under 1e6, and T = 10 - 2*1000*cos 89.99 = 9.6509. With L 1001 the scaled height
    // passes 1e6 and the part is refused.
    const struct {
        const char *name;
        Dims d;
        float scale;
        bool made;
        float T, B, H; // expected when made
        bool cylinder;
    } cases[] = {
        {"B, vertical side, L: a cylinder", {0, 10, 0, 90, 20}, 1, true, 10, 10, 20, true},
        {"T, vertical side, L: a cylinder", {10, 0, 0, 90, 20}, 1, true, 10, 10, 20, true},
        {"B, 60 degrees, L 4", {0, 10, 0, 60, 4}, 1, true, 6, 10, 3.4641f, false},
        {"T, 60 degrees, L 4", {6, 0, 0, 60, 4}, 1, true, 6, 10, 3.4641f, false},
        {"vertical side between two diameters", {6, 10, 0, 90, 0}, 1, false, 0, 0, 0, false},
        {"side angle 1e-9: bottom of 2.3e11", {4, 0, 2, 1e-9f, 0}, 1, false, 0, 0, 0, false},
        {"side angle 1e-38: infinite bottom", {6, 0, 4, 1e-38f, 0}, 1, false, 0, 0, 0, false},
        {"just under 1e6 inches", {0, 10, 0, 89.99f, 1000}, 1000, true, 9.6509f, 10, 1000, false},
        {"beyond 1e6 inches once scaled", {0, 10, 0, 89.99f, 1001}, 1000, false, 0, 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScaleFactor = c.scale;
        set(c.d);
        EXPECT_EQ(calculate_three_items(), c.made);
        if (c.made) {
            EXPECT_TRUE(ui.boxes.isEmpty());
            EXPECT_NEAR(Mycone.TopDiameter, c.T, 1e-3);
            EXPECT_NEAR(Mycone.BottomDiameter, c.B, 1e-3);
            EXPECT_NEAR(Mycone.ConeHeight, c.H, 1e-3);
            EXPECT_EQ(Mycone.IsCylinder, c.cylinder);
        } else {
            // Every refused row shows the same single box, and the camera limits are never set.
            EXPECT_EQ(ui.boxes, QStringList{QString::fromLatin1(NoPartMessage)});
            EXPECT_EQ(CameraZMin, 0.0f) << "stopped before the camera limits";
            EXPECT_FALSE(Mycone.IsCylinder);
        }
    }
}

TEST_F(ConeDerivation, EllipticalEndsCompareByEquivalentDiameter)
{
    // A 10 by 6 ellipse has perimeter 25.527, which is pi times 8.1255, its equivalent diameter. A
    // width of 0 is taken as round: pi*10.
    EXPECT_NEAR(ellipse_circumference(10, 6), 25.5270, Tol);
    EXPECT_NEAR(get_smaller_eliptical_dia(10, 6), 8.1255, Tol);
    EXPECT_NEAR(ellipse_circumference(10, 0), 31.4159, Tol);
    EXPECT_NEAR(ellipse_circumference(10, 10), 31.4159, Tol);
    EXPECT_NEAR(diameter_from_circumfrence(31.415927f), 10, 1e-5);

    // A 10 by 6 top is smaller than a round bottom of 9.
    set({10, 9, 5, 0, 0});
    Mycone.TopEllipseWidth = 6;
    EXPECT_TRUE(is_elliptical_top());
    EXPECT_FALSE(is_elliptical_bottom());
    ASSERT_TRUE(calculate_three_items());
    ASSERT_TRUE(calculate_regular_items());
    // The side length uses the run between the equivalent diameters, (9 - 8.12549)/2, with H 5.
    EXPECT_NEAR(Mycone.SideLength, std::sqrt(25 + std::pow((9 - 8.12549) / 2, 2)), Tol);

    // A round top of 9 is larger than a 10 by 6 bottom.
    SetUp();
    set({9, 10, 5, 0, 0});
    Mycone.BottomEllipseWidth = 6;
    // The 10 by 6 bottom is equivalent to 8.1255, smaller than the round top of 9. The derivation
    // refuses it on the status line.
    EXPECT_FALSE(calculate_three_items());
    EXPECT_EQ(ui.status, "ERROR: Top Dia is Larger Than Bottom Dia.");
    ui.status.clear();
    Mycone.ConeHeight = 0; // reached by another combination: the flat-pattern step stops it
    Mycone.SideAngle = 80;
    ASSERT_TRUE(calculate_three_items());
    // Through T B A the derivation passes, but the flat-pattern step catches the larger top, with
    // its own wording.
    EXPECT_FALSE(calculate_regular_items());
    EXPECT_EQ(ui.status, "Error: Top Dia is Larger than Bottom Dia");
}

TEST_F(ConeDerivation, RightConeFlatPattern)
{
    const struct {
        Dims in;
        int segments;
        double angle, length, R, r, A, W;
    } cases[] = {
        {{6, 10, 4, 0, 0}, 1, 63.4349, 4.4721, 11.1803, 6.7082, 160.9969, 22.0539},
        {{6, 10, 4, 0, 0}, 2, 63.4349, 4.4721, 11.1803, 6.7082, 80.4984, 14.4475},
        {{2, 10, 1, 0, 0}, 1, 14.0362, 4.1231, 5.1539, 1.0308, 349.2513, 10.3078}, // wider than half a circle
        {{6, 10, 4, 30, 9}, 1, 63.4349, 4.4721, 11.1803, 6.7082, 160.9969, 22.0539}, // recomputed
    };
    for (const auto &c : cases) {
        SetUp();
        ui.values["NumSegments"] = c.segments;
        set(c.in);
        ASSERT_TRUE(calculate_three_items());
        ASSERT_TRUE(calculate_regular_items());
        EXPECT_NEAR(Mycone.SideAngle, c.angle, Tol);
        EXPECT_NEAR(Mycone.SideLength, c.length, Tol);
        EXPECT_NEAR(Mycone.LargeRadius, c.R, Tol);
        EXPECT_NEAR(Mycone.SmallRadius, c.r, Tol);
        EXPECT_NEAR(Mycone.AngleA, c.A, Tol);
        EXPECT_NEAR(Mycone.WidthX, c.W, Tol);
        EXPECT_EQ(Mycone.Segments, c.segments);
        // With no overlap the line keeps its cleared 0.
        EXPECT_EQ(Mycone.OverlapLine.Point1.x, 0.0); // no overlap: stays cleared
        EXPECT_TRUE(ui.boxes.isEmpty());
        // Typed (used) dimensions black, derived ones blue.
        EXPECT_EQ(ui.colors["TopDiameter"], GivenEditColor);
        EXPECT_EQ(ui.colors["BottomDiameter"], GivenEditColor);
        EXPECT_EQ(ui.colors["ConeHeight"], GivenEditColor);
        EXPECT_EQ(ui.colors["SideAngle"], CalculatedEditColor);
        EXPECT_EQ(ui.colors["SideLength"], CalculatedEditColor);
    }
}

// The line lies on the seam ray at 90 - A/2 degrees, from radius R to r. It is shifted sideways by
// half the overlap, divided by ScaleFactor, clockwise from the ray.
TEST_F(ConeDerivation, RightConeOverlapLineInModelUnits)
{
    // The overlap is in inches: on a part scaled by 10 it is a tenth as wide
    // in the model.
    const struct {
        float scale, overlap;
    } cases[] = {{1, 1}, {10, 2}, {1, 0.5f}};
    for (const auto &c : cases) {
        SetUp();
        ScaleFactor = c.scale;
        set({6, 10, 4, 0, 0});
        Mycone.Overlap = c.overlap;
        ASSERT_TRUE(calculate_three_items());
        ASSERT_TRUE(calculate_regular_items());
        EXPECT_EQ(Mycone.Overlap, c.overlap);
        const double start = (90 - Mycone.AngleA / 2) * std::numbers::pi / 180;
        const double out = start - std::numbers::pi / 2;
        const double half = c.overlap / c.scale / 2;
        const TDLine &l = Mycone.OverlapLine;
        EXPECT_NEAR(l.Point1.x, 11.18034 * std::cos(start) + half * std::cos(out), 1e-4);
        EXPECT_NEAR(l.Point1.y, 11.18034 * std::sin(start) + half * std::sin(out), 1e-4);
        EXPECT_NEAR(l.Point2.x, 6.70820 * std::cos(start) + half * std::cos(out), 1e-4);
        EXPECT_NEAR(l.Point2.y, 6.70820 * std::sin(start) + half * std::sin(out), 1e-4);
    }
}

TEST_F(ConeDerivation, CylinderFlatPattern)
{
    const struct {
        float scale, overlap;
        int segments;
        double width, lineX, widthOverlap;
    } cases[] = {
        {1, 1, 1, 31.4159, 15.958, 32.4159},
        {1, 0, 1, 31.4159, 0, 0},
        {1, 1, 2, 15.70796, 8.1040, 16.70796},
        {10, 2, 1, 31.4159, 15.7580, 31.6159}, // 2 inches are 0.2 in the model
    };
    for (const auto &c : cases) {
        SetUp();
        ScaleFactor = c.scale;
        ui.values["NumSegments"] = c.segments;
        set({10, 10, 20, 0, 0});
        Mycone.Overlap = c.overlap;
        ASSERT_TRUE(calculate_three_items());
        ASSERT_TRUE(Mycone.IsCylinder);
        ASSERT_TRUE(calculate_cylinder_items());
        EXPECT_EQ(Mycone.SideAngle, 90.0f);
        EXPECT_EQ(Mycone.SideLength, 20.0f);
        EXPECT_EQ(Mycone.Segments, c.segments);
        EXPECT_NEAR(Mycone.WidthX, c.width, Tol);
        EXPECT_NEAR(Mycone.OverlapLine.Point1.x, c.lineX, Tol);
        EXPECT_NEAR(Mycone.OverlapLine.Point2.x, c.lineX, Tol);
        EXPECT_NEAR(Mycone.OverlapLine.Point1.y, c.overlap > 0 ? 10 : 0, Tol);
        EXPECT_NEAR(Mycone.OverlapLine.Point2.y, c.overlap > 0 ? -10 : 0, Tol);
        EXPECT_NEAR(Mycone.WidthXOverlap, c.widthOverlap, Tol);
        EXPECT_NEAR(Mycone.HeightYOverlap, c.overlap > 0 ? 20 : 0, Tol);
        EXPECT_EQ(ui.colors["SideAngle"], CalculatedEditColor);
        EXPECT_EQ(ui.colors["ConeHeight"], GivenEditColor);
    }
    // An elliptical cylinder develops to the perimeter of its ends.
    SetUp();
    set({10, 10, 20, 0, 0});
    Mycone.TopEllipseWidth = Mycone.BottomEllipseWidth = 6;
    ASSERT_TRUE(calculate_three_items());
    ASSERT_TRUE(calculate_cylinder_items());
    // Equal to ellipse_circumference(10, 6) above.
    EXPECT_NEAR(Mycone.WidthX, 25.5270, Tol);
}

TEST_F(ConeDerivation, FlatPatternMessages)
{
    const struct {
        Dims in;
        const char *box;
        const char *status;
    } cases[] = {
        {{6, 10, 0, 0, 0}, "Not Enough Data Input", ""},
        {{6, 10, -1, 0, 0}, "Not Enough Data Input", ""},
        {{6, 0, 4, 0, 0}, "Calculated Bottom Dia is <= 0", ""},
        {{0, 10, 4, 0, 0}, "Calculated Top Dia is <= 0", ""},
        {{-2, -1, 4, 0, 0}, "Calculated Top Dia is <= 0", ""}, // the last that applies wins
        {{10, 6, 4, 0, 0}, "", "Error: Top Dia is Larger than Bottom Dia"},
        {{10, 10, 5, 0, 0}, "Angle is too big", ""},
    };
    for (const auto &c : cases) {
        SetUp();
        ui.boxes.clear();
        ui.status.clear();
        set(c.in);
        EXPECT_FALSE(calculate_regular_items()) << c.box << c.status;
        if (*c.box)
            EXPECT_EQ(ui.boxes, QStringList{QString::fromLatin1(c.box)});
        else
            EXPECT_TRUE(ui.boxes.isEmpty());
        EXPECT_EQ(ui.status, QString::fromLatin1(c.status));
        // A nonpositive H, T or B also stops the cylinder step, with the same box.
        if (c.in.H <= 0 || c.in.T <= 0 || c.in.B <= 0) {
            ui.boxes.clear();
            EXPECT_FALSE(calculate_cylinder_items());
            EXPECT_EQ(ui.boxes, QStringList{QString::fromLatin1(c.box)});
        }
    }
    // A side angle above 90 derives a negative height.
    SetUp();
    set({6, 10, 0, 100, 0});
    ASSERT_TRUE(calculate_three_items());
    EXPECT_LT(Mycone.ConeHeight, 0);
    EXPECT_FALSE(calculate_regular_items());
    EXPECT_EQ(ui.boxes, QStringList{"Not Enough Data Input"});
}

// Ends whose developed diameter is not a positive number, and derived
// dimensions that overflow, stop the flat-pattern step instead of developing
// NaN or infinite values.
TEST_F(ConeDerivation, FlatPatternRefusesUnusableDiameters)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float T, B, H, topWidth, bottomWidth;
        const char *box;
    } cases[] = {
        {10, 20, 5, -20, 0, "Calculated Top Dia is <= 0"},     // NaN perimeter
        {10, 20, 5, -30, 0, "Calculated Top Dia is <= 0"},     // negative perimeter
        {10, 20, 5, 0, -40, "Calculated Bottom Dia is <= 0"},
        {10, 10, 5, -20, -20, "Calculated Top Dia is <= 0"},   // a cylinder
        {6, inf, 4, 0, 0, "Not Enough Data Input"},
    };
    for (const auto &c : cases) {
        SetUp();
        set({c.T, c.B, c.H, 0, 0});
        Mycone.TopEllipseWidth = c.topWidth;
        Mycone.BottomEllipseWidth = c.bottomWidth;
        EXPECT_FALSE(calculate_regular_items()) << c.box;
        EXPECT_FALSE(calculate_cylinder_items()) << c.box;
        // Each row is refused by both steps with the same box, once each, and WidthX stays 0.
        EXPECT_EQ(ui.boxes, QStringList({QString::fromLatin1(c.box), QString::fromLatin1(c.box)})) << c.T;
        EXPECT_EQ(Mycone.WidthX, 0.0f);
    }
}

TEST_F(ConeDerivation, CameraLimits)
{
    const struct {
        float B, H, T, zmin, zmax;
    } cases[] = {{10, 4, 6, -80, -20}, {5, 12, 50, -96, -24}, {0, 0, 3, 0, 0}};
    for (const auto &c : cases) {
        Mycone.BottomDiameter = c.B;
        Mycone.ConeHeight = c.H;
        Mycone.TopDiameter = c.T; // not considered
        calc_max_zoom();
        EXPECT_EQ(CameraZMin, c.zmin);
        EXPECT_EQ(CameraZMax, c.zmax);
    }
}

} // namespace
