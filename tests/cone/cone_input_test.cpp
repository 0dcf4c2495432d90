// Units of measure, model scaling, reading typed numbers and the display
// format of the cone model.
#include "ConeGlobals.h"
#include "ConeModelFakeUi.h"
#include "ConeEditCommit.h"

#include "ConeOps.h"
#include "ConeOps2.h"
#include "ConeTypes.h"
#include "Preview3D.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Fixture for the tests that drive the fake UI. SetUp resets the cone globals before every test,
// so a ScaleFactor or Mycone left by one test never reaches the next one.
class ConeInput : public ::testing::Test {
protected:
    void SetUp() override { resetConeGlobals(); }
    // Tests put edit texts, spin values and colours into this object's maps. They read back the
    // plain messages, the boxes and the rewrites it records.
    ConeModelFakeUi ui;
};

// Sets the process-wide default QLocale for one scope and puts the earlier default back when the
// guard is destroyed. Without it, a German or Arabic locale would leak into later tests.
class LocaleGuard {
public:
    // Members are initialised before the constructor body runs, so saved has already copied the
    // old default when setDefault replaces it.
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved); }

private:
    // A default-constructed QLocale copies the default locale at the moment it is built. That
    // moment comes before the constructor body changes the default.
    QLocale saved{};
};

// The cases expect at most four decimals, trailing zeros dropped, and no zero before the point
// (0.25 gives ".25"). Anything that rounds to zero, such as 0, -0 or 0.00004, gives an empty text.
// For example, 0.99999 rounds to 1.0000 and trims to "1", and 1234567 stays without an exponent.
TEST(ConeFormat, PatternOfFourDecimals)
{
    // Fixing the C locale makes the expected texts use a point whatever the machine's locale is.
    LocaleGuard c(QLocale::c());
    const struct {
        float value;
        const char *text;
    } cases[] = {
        {12.34567f, "12.3457"}, {100.0f, "100"},    {0.25f, ".25"},       {0.5f, ".5"},
        {-0.5f, "-.5"},         {0.0f, ""},         {-0.0f, ""},          {0.00004f, ""},
        {12.5f, "12.5"},        {1234567.0f, "1234567"}, {-63.43494f, "-63.4349"},
        {2.00001f, "2"},        {0.99999f, "1"},    {63.434948f, "63.4349"},
    };
    // Streaming the value names the failing case in the gtest message.
    for (const auto &c : cases)
        EXPECT_EQ(myformat(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(ConeFormat, UsesTheLocaleDecimalSeparator)
{
    // German writes a comma for the decimal point, and the cases expect no grouping separator
    // either.
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(myformat(12.5f), QStringLiteral("12,5"));
    EXPECT_EQ(myformat(0.25f), QStringLiteral(",25"));
    EXPECT_EQ(myformat(1234.5f), QStringLiteral("1234,5")); // no thousands separator
}

TEST(ConeFormat, WritesOnlySeparatorsTheReadersAccept)
{
    // The Arabic decimal separator would not parse back: a point is written.
    LocaleGuard arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(myformat(12.5f), QStringLiteral("12.5"));
    // The round trip must hold: "-.25", in whatever form myformat wrote it, has to read back as
    // -0.25.
    EXPECT_FLOAT_EQ(text_to_float(myformat(-0.25f)), -0.25f);
}

// For each selection, get_current_units turns a negative index into 0. set_unit_labels writes the
// short unit text into the labels. inch converts typed units to inches, and from_inch goes back
// while multiplying by ScaleFactor. Index 3 gets an empty name and label, and its values pass
// through unconverted.
TEST_F(ConeInput, UnitsNamesLabelsAndConversions)
{
    const struct {
        int index;
        const char *name;
        const char *label;
        float typed;
        float inches;
    } cases[] = {
        {0, "Inches", "in", 10.0f, 10.0f},
        {1, "Centimeters", "cm", 25.4f, 10.0f},
        {2, "Millimeters", "mm", 60.0f, 2.3622048f},
        {-1, "Inches", "in", 10.0f, 10.0f}, // nothing selected behaves as inches
        {3, "", "", 10.0f, 10.0f},
    };
    for (const auto &c : cases) {
        ui.units = c.index;
        EXPECT_EQ(get_current_units(), c.index < 0 ? 0 : c.index);
        EXPECT_EQ(get_current_units_name(), QString::fromLatin1(c.name));
        set_unit_labels();
        // Each of the labels UnitLabel1 to UnitLabel7 must carry the same short text.
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(ui.texts.value(QStringLiteral("UnitLabel%1").arg(i)), QString::fromLatin1(c.label));
        EXPECT_NEAR(inch(c.typed), c.inches, 2e-6f) << c.index;
        ScaleFactor = 1.0f;
        // With ScaleFactor 1, from_inch is the plain inverse; for example, 10 inches gives 25.4
        // centimetres.
        EXPECT_NEAR(from_inch(c.inches), c.typed, 2e-5f) << c.index;
        ScaleFactor = 10.0f;
        // With ScaleFactor 10, a value that was scaled down is multiplied back. For centimetres, 1
        // inch gives 25.4.
        EXPECT_NEAR(from_inch(c.inches / 10.0f), c.typed, 2e-5f) << c.index;
    }
    ui.units = 2;
    // The double overload is compared exactly against a double product, so the millimetre
    // conversion must not pass through float.
    EXPECT_DOUBLE_EQ(inch(60.0), 60.0 * 0.0393700787401575); // in 64 bits
}

TEST_F(ConeInput, ScalingThresholdsAndScaledFields)
{
    const struct {
        double top, bottom, height;
        double factor;
    } cases[] = {
        {80, 120, 50, 10},      {0, 99.99, 0, 1},         {0, 100, 0, 10},    {999.99, 0, 0, 10},
        {1000, 0, 0, 100},      {0, 0, 9999, 100},        {0, 0, 10000, 1000}, {5, 6, 4, 1},
        {0, 118.11, 0, 10},
    };
    for (const auto &c : cases) {
        // Every case gets a fresh record with the same fixed unscaled fields, so any field that is
        // scaled by mistake shows up.
        TConeData in;
        in.TopDiameter = c.top;
        in.BottomDiameter = c.bottom;
        in.ConeHeight = c.height;
        in.TopShift = -20;
        in.SideLength = 40;
        in.TopEllipseWidth = 30;
        in.BottomEllipseWidth = 50;
        in.Overlap = 2;
        in.SheetWidth = 48;
        in.SheetHeight = 96;
        in.XClearance = 0.5f;
        in.YClearance = 0.25f;
        in.SideAngle = 60;
        in.TopAngle = 10;
        in.BottomAngle = 5;
        // scale_down_cone returns a scaled copy and, as a side effect, sets the global
        // ScaleFactor.
        const TConeData out = scale_down_cone(in);
        // An exact comparison works here because every factor is a power of ten.
        EXPECT_EQ(ScaleFactor, c.factor) << c.top << " " << c.bottom << " " << c.height;
        EXPECT_DOUBLE_EQ(out.TopDiameter, c.top / c.factor);
        EXPECT_DOUBLE_EQ(out.BottomDiameter, c.bottom / c.factor);
        EXPECT_DOUBLE_EQ(out.ConeHeight, c.height / c.factor);
        EXPECT_DOUBLE_EQ(out.TopShift, -20 / c.factor);
        EXPECT_DOUBLE_EQ(out.SideLength, 40 / c.factor);
        EXPECT_DOUBLE_EQ(out.TopEllipseWidth, 30 / c.factor);
        EXPECT_DOUBLE_EQ(out.BottomEllipseWidth, 50 / c.factor);
        // Plain inches and angles are never scaled.
        EXPECT_EQ(out.Overlap, 2.0f);
        EXPECT_EQ(out.SheetWidth, 48.0f);
        EXPECT_EQ(out.SheetHeight, 96.0f);
        EXPECT_EQ(out.XClearance, 0.5f);
        EXPECT_EQ(out.YClearance, 0.25f);
        EXPECT_EQ(out.SideAngle, 60.0f);
        EXPECT_EQ(out.TopAngle, 10.0f);
        EXPECT_EQ(out.BottomAngle, 5.0f);
    }
}

TEST_F(ConeInput, ScalingOfATypicalLargePart)
{
    Mycone.TopDiameter = 80;
    Mycone.BottomDiameter = 120;
    Mycone.ConeHeight = 50;
    // Assigning back replaces the global record with its scaled copy; for example, 120 / 10 gives
    // 12.
    Mycone = scale_down_cone(Mycone);
    EXPECT_EQ(ScaleFactor, 10.0f);
    EXPECT_DOUBLE_EQ(Mycone.TopDiameter, 8);
    EXPECT_DOUBLE_EQ(Mycone.BottomDiameter, 12);
    EXPECT_DOUBLE_EQ(Mycone.ConeHeight, 5);
    // 12 times ScaleFactor 10 gives 120, the size as it was typed.
    EXPECT_DOUBLE_EQ(from_inch(12), 120);

    ui.units = 2; // 3000 mm are 118.11 inches: scaled by 10, not 100
    TConeData mm;
    mm.BottomDiameter = inch(3000);
    EXPECT_NEAR(mm.BottomDiameter, 118.11, 0.001);
    // The result is discarded: only the ScaleFactor side effect is checked. At 118.11, the value
    // is at least 100 but below 1000, so the factor is 10.
    scale_down_cone(mm);
    EXPECT_EQ(ScaleFactor, 10.0f);
}

// Only a text that is one number, possibly signed and wrapped in one pair of parentheses, is
// rewritten. Its last comma becomes the point, earlier commas are dropped ("1,234,5" gives
// "1234.5"), and a blank after the comma goes too. Texts with operators, functions, unbalanced or
// doubled parentheses, a point together with a comma, an exponent, or a lone comma come back as
// they were.
TEST(ConePreFormat, NormalisesASingleNumberOnly)
{
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"3,5", "3.5"},     {"(3,5)", "(3.5)"},   {"-3,5", "-3.5"},     {"1,234,5", "1234.5"},
        {"2*3,5", "2*3,5"}, {"3.5", "3.5"},       {"", ""},             {",5", ".5"},
        {"-(3,5)", "-(3.5)"}, {"(-3,5)", "(-3.5)"}, {"3, 5", "3.5"},     {"1.234,5", "1.234,5"},
        {"(3,5", "(3,5"},   {"3,5)", "3,5)"},     {"SQRT(2,5)", "SQRT(2,5)"}, {"(2),5", "(2),5"},
        {",", ","},         {"--3,5", "--3,5"},   {"2+3", "2+3"},       {"((3,5))", "((3,5))"},
        {"3,5E2", "3,5E2"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pre_format_number(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(ConeInput, ParseCheckReadsNormalisesAndReports)
{
    const struct {
        int units;
        const char *edit;
        const char *text;
        double value;
        const char *textAfter;
        bool reported;
    } cases[] = {
        {0, "TopDiameter", "3,5", 3.5, "3.5", false},
        {0, "TopDiameter", "2*3+4", 10, "2*3+4", false},
        {0, "TopDiameter", "", 0, "", false},
        {0, "TopDiameter", "2*3,5", 0, "2*3,5", true},
        {0, "TopDiameter", "abc", 0, "abc", true},
        // Repaired faults: failed arithmetic was read as 0 without a word, and
        // blanks between two numbers joined them ("10 1/2" read as 101/2).
        {0, "TopDiameter", "1/0", 0, "1/0", true},
        {0, "TopDiameter", "SQRT(-4)", 0, "SQRT(-4)", true},
        {0, "TopDiameter", "10 1/2", 0, "10 1/2", true},
        {0, "TopDiameter", "3 5", 0, "3 5", true},
        {0, "TopDiameter", "1 234,5", 0, "1 234,5", true},
        {0, "TopDiameter", "2.5 .5", 0, "2.5 .5", true},
        {0, "TopDiameter", "10 + 1/2", 10.5, "10 + 1/2", false},
        {0, "TopDiameter", " 7 ", 7, " 7 ", false},
        {0, "TopDiameter", "SQRT (16)", 4, "SQRT (16)", false},
        {0, "SideAngle", "-30", -30, "-30", false},
        {0, "TopShift", "-4", -4, "-4", false},
        {0, "TopDiameter", "1E7", 0, "1E7", true},     // above 1e6 inches
        {0, "TopDiameter", "1E6", 1e6, "1E6", false},
        {2, "TopDiameter", "1E7", 1e7, "1E7", false},  // 1e7 mm are 393701 inches
        {0, "SideAngle", "1E7", 1e7, "1E7", false},    // not a length
        {0, "SideAngle", "1E300", 0, "1E300", true},   // beyond a Single
    };
    for (const auto &c : cases) {
        ui.units = c.units;
        // Clearing the records means only this case's report is counted.
        ui.plain.clear();
        ui.boxes.clear();
        const QString edit = QString::fromLatin1(c.edit);
        ui.texts[edit] = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(parse_check(edit), c.value) << c.text;
        // The text is rewritten only when it was normalised ("3,5" becomes "3.5"). Expressions and
        // failures keep what was typed.
        EXPECT_EQ(ui.texts[edit], QString::fromLatin1(c.textAfter)) << c.text;
        if (c.reported)
            EXPECT_EQ(ui.plain, QStringList{QStringLiteral("Bad number in ") + edit}) << c.text;
        else
            EXPECT_TRUE(ui.plain.isEmpty()) << c.text;
        // This reader never reports through a message box.
        EXPECT_TRUE(ui.boxes.isEmpty());
    }
}

// parse_check writes the edit only when normalising changed its text. "4" causes no write, while
// "4,25" causes exactly one.
TEST_F(ConeInput, ParseCheckRewritesOnlyNormalisedTexts)
{
    ui.texts["ConeHeight"] = "4";
    parse_check("ConeHeight");
    EXPECT_TRUE(ui.writes.isEmpty());
    ui.texts["ConeHeight"] = "4,25";
    EXPECT_DOUBLE_EQ(parse_check("ConeHeight"), 4.25);
    EXPECT_EQ(ui.writes, QStringList{"ConeHeight"});
}

TEST_F(ConeInput, MyparseReadsCommittedEdits)
{
    const struct {
        const char *edit;
        const char *text;
        double value;
        bool reported;
    } cases[] = {
        {"TopDiameter", "0.005", 0.01, false},
        {"TopDiameter", "0", 0.0, false},
        {"TopDiameter", "-4", 0.0, true}, // a negative length is a bad number
        {"TopShift", "-4", -4.0, false},
        {"SideAngle", "-4", -4.0, false},
        {"Overlap", "-1", -1.0, false},
        {"ConeHeight", "", 0.0, false},
        {"SideLength", "2*30", 60.0, false},
        {"BottomEllipseWidth", "0.001", 0.01, false},
        {"TopDiameter", "3,5", 3.5, false}, // decimal commas, as myformat may write them
        {"TopDiameter", "2*3,5", 0.0, true},
        {"TopDiameter", "1/0", 0.0, true},
        {"TopDiameter", "10 1/2", 0.0, true},
        {"TopDiameter", "xyz", 0.0, true},
        {"TopDiameter", "2E6", 0.0, true},
        {"SheetWidth", "2E6", 0.0, true},
        {"SideAngle", "2E6", 2e6, false},
    };
    for (const auto &c : cases) {
        ui.boxes.clear();
        const QString edit = QString::fromLatin1(c.edit);
        ui.texts[edit] = QString::fromLatin1(c.text);
        // ok starts at the opposite of the expected result, which proves that myparse writes it
        // whichever way the case goes.
        bool ok = !c.reported;
        EXPECT_DOUBLE_EQ(myparse(edit, &ok), c.value) << c.edit << " " << c.text;
        EXPECT_EQ(ok, !c.reported) << c.text;
        if (c.reported) {
            EXPECT_EQ(ui.boxes, QStringList{QStringLiteral("Bad Number in ") + edit}) << c.text;
            // The cases expect 0 as the kind of the last box shown.
            EXPECT_EQ(ui.lastKind, 0);
        } else {
            EXPECT_TRUE(ui.boxes.isEmpty()) << c.text;
        }
        EXPECT_TRUE(ui.plain.isEmpty());
        EXPECT_EQ(ui.texts[edit], QString::fromLatin1(c.text)); // never rewritten here
    }
}

// Repaired fault: a negative diameter, height, side length or short axis was
// raised to 0.01 on commit (a 0.01 top was built from -4) and used as it was
// by the calculation (a short axis of -2 built a top twisted half a turn).
// Both readers now report it as a bad number and give 0, so the value
// counts as not given; a small positive value still rises to 0.01 on commit
// and every other edit keeps its sign.
TEST_F(ConeInput, NegativeLengthsAreBadNumbersInBothReaders)
{
    // Each case goes through both readers in turn. "2-6" evaluates to -4, so the sign is judged on
    // the result, not on the text. "-0" counts as zero, not as negative.
    const struct {
        const char *edit;
        const char *text;
        double checked;  // parse_check
        double committed; // myparse
        bool reported;   // by both readers
    } cases[] = {
        {"TopDiameter", "-4", 0, 0, true},
        {"BottomDiameter", "-10", 0, 0, true},
        {"ConeHeight", "-0.005", 0, 0, true},
        {"SideLength", "-(2*3)", 0, 0, true},
        {"TopEllipseWidth", "-1", 0, 0, true},
        {"TopEllipseWidth", "-2", 0, 0, true},
        {"TopEllipseWidth", "-3", 0, 0, true},
        {"BottomEllipseWidth", "-2,5", 0, 0, true},
        {"BottomEllipseWidth", "2-6", 0, 0, true},
        {"TopDiameter", "0.005", 0.005, 0.01, false},
        {"SideLength", "1E-9", 1e-9, 0.01, false},
        {"TopEllipseWidth", "0", 0, 0, false},
        {"ConeHeight", "-0", 0, 0, false},
        {"TopShift", "-4", -4, -4, false},
        {"TopAngle", "-30", -30, -30, false},
        {"BottomAngle", "-0.005", -0.005, -0.005, false},
        {"SideAngle", "-4", -4, -4, false},
        {"Overlap", "-1", -1, -1, false},
        {"XClearenceEdit", "-0.5", -0.5, -0.5, false},
        {"SheetHeight", "-48", -48, -48, false},
    };
    for (const auto &c : cases) {
        // Every failure inside the loop is labelled with the edit and its text.
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        const QString edit = QString::fromLatin1(c.edit);

        ui.plain.clear();
        ui.boxes.clear();
        ui.texts[edit] = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(parse_check(edit), c.checked);
        EXPECT_EQ(ui.plain, c.reported ? QStringList{QStringLiteral("Bad number in ") + edit} : QStringList());

        ui.plain.clear();
        // The text is set again because parse_check may have normalised it; "-2,5" is one such
        // text.
        ui.texts[edit] = QString::fromLatin1(c.text);
        // ok starts opposite to the expected !c.reported, so both outcomes must be written by
        // myparse.
        bool ok = c.reported;
        EXPECT_DOUBLE_EQ(myparse(edit, &ok), c.committed);
        EXPECT_EQ(ok, !c.reported);
        EXPECT_EQ(ui.boxes, c.reported ? QStringList{QStringLiteral("Bad Number in ") + edit} : QStringList());
        EXPECT_TRUE(ui.plain.isEmpty());
    }
}

// Repaired fault: a committed edit was read into a 32-bit float and shown
// again from it, so 12345.6789 typed into the bottom diameter and committed
// showed 12345.6787, which the next calculation then took. The edit shows
// what was typed, in the display format, and the record holds it.
TEST_F(ConeInput, ACommittedLengthKeepsItsDigits)
{
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {{"12345.6789", "12345.6789"}, {"98765.4321", "98765.4321"}, {"999999.9999", "999999.9999"},
                 {"3.14159265", "3.1416"}};
    // Committing the bottom diameter edit must keep all the digits that were typed, up to the four
    // decimals of the display format.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ui.texts["BottomDiameter"] = QString::fromLatin1(c.typed);
        // ASSERT ends the case if the commit fails, since the checks after it would mean nothing.
        ASSERT_TRUE(store_committed_edit(4));
        // The edit shows the display format: 3.14159265 becomes "3.1416", and the longer values
        // keep their four decimals.
        EXPECT_EQ(ui.texts["BottomDiameter"], c.shown);
        // The exact comparison with strtod of the typed text means the record keeps full double
        // precision, not the rounded text shown in the edit.
        EXPECT_EQ(Mycone.BottomDiameter, std::strtod(c.typed, nullptr));
    }
}

// text_to_float records no message of any kind. It accepts commas and gives 0 with ok set for an
// empty text. On a failure, including 1E300, which is beyond float range, and "3 5", it gives 0
// with ok cleared.
TEST_F(ConeInput, TextToFloatIsSilentAndAcceptsCommas)
{
    const struct {
        const char *text;
        float value;
        bool ok;
    } cases[] = {
        {"15", 15, true}, {"12,5", 12.5f, true}, {"", 0, true},   {"2*3", 6, true},
        {"x", 0, false},  {"1/0", 0, false},     {"1E300", 0, false}, {"-7,25", -7.25f, true},
        {"3 5", 0, false},
    };
    for (const auto &c : cases) {
        // ok starts opposite to the expected flag, so the overload has to write it.
        bool ok = !c.ok;
        EXPECT_FLOAT_EQ(text_to_float(QString::fromLatin1(c.text), &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
        // The overload without ok must give the same value.
        EXPECT_FLOAT_EQ(text_to_float(QString::fromLatin1(c.text)), c.value);
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_TRUE(ui.plain.isEmpty());
}

// The angle reader accepts a decimal comma. Any other character, such as a degree sign, makes it
// show a box and return 0 with ok cleared.
TEST_F(ConeInput, AngleFromEditReportsWhatDoesNotParse)
{
    ui.texts["TopAngle"] = "15,5";
    bool ok = false;
    EXPECT_FLOAT_EQ(angle_from_edit("TopAngle", &ok), 15.5f);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ui.boxes.isEmpty());
    ui.texts["TopAngle"] = "15°";
    EXPECT_FLOAT_EQ(angle_from_edit("TopAngle", &ok), 0.0f);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ui.boxes, QStringList{"Bad Number in TopAngle"});
}

// get_overlap_amount converts from the selected units (2.54 cm gives 1 inch) and also stores the
// result in Mycone.Overlap. The spin readers truncate toward zero, so 3.9 gives 3, and NaN gives
// 0. get_num_segments also stores its count in Mycone.Segments.
TEST_F(ConeInput, OverlapSegmentsAndBends)
{
    ui.units = 1;
    ui.texts["Overlap"] = "2,54";
    EXPECT_DOUBLE_EQ(get_overlap_amount(), 1.0);
    EXPECT_DOUBLE_EQ(Mycone.Overlap, 1.0);
    ui.texts["Overlap"] = "2*";
    // A dangling operator fails to evaluate, so the amount is 0 and one box is recorded.
    EXPECT_EQ(get_overlap_amount(), 0.0f);
    EXPECT_EQ(ui.boxes, QStringList{"Bad Number in Overlap"});

    const struct {
        double spin;
        int n;
    } spins[] = {{1, 1}, {3.9, 3}, {12, 12}, {0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto &s : spins) {
        ui.values["NumSegments"] = s.spin;
        ui.values["BendSpinBox"] = s.spin;
        EXPECT_EQ(get_num_segments(), s.n);
        EXPECT_EQ(Mycone.Segments, s.n);
        EXPECT_EQ(get_number_of_bends(), s.n);
    }
}

// Clear_Mycone_Data empties the record, including the nested overlap line and the segment count,
// and resets the preview pose. is_modified_cone becomes true when any one of top shift, bottom
// angle, top angle or either ellipse width is nonzero.
TEST_F(ConeInput, ClearingAndModifiedCone)
{
    Mycone.TopDiameter = 5;
    Mycone.IsCylinder = true;
    Mycone.OverlapLine.Point1.x = 3;
    Mycone.Segments = 4;
    // A nonzero pose makes the reset visible.
    preview3D() = TPreview3D{15, -10, 2, -4};
    Clear_Mycone_Data();
    EXPECT_EQ(Mycone.TopDiameter, 0.0f);
    EXPECT_FALSE(Mycone.IsCylinder);
    EXPECT_EQ(Mycone.OverlapLine.Point1.x, 0.0);
    EXPECT_EQ(Mycone.Segments, 0);
    EXPECT_EQ(preview3D().TopPlaneRotationY, 0.0f);
    EXPECT_EQ(preview3D().BottomPlaneRotationY, 0.0f);
    EXPECT_EQ(preview3D().TopAnchorX, 0.0f);

    // Right after the clear, all five fields are zero, so the cone counts as unmodified.
    EXPECT_FALSE(is_modified_cone());
    Mycone.TopShift = -0.5f;
    EXPECT_TRUE(is_modified_cone());
    Mycone.TopShift = 0;
    Mycone.BottomAngle = 3;
    EXPECT_TRUE(is_modified_cone());
    Mycone.BottomAngle = 0;
    Mycone.TopAngle = 1;
    EXPECT_TRUE(is_modified_cone());
    // An elliptical end is developed from its rings, as a modified part.
    Mycone.TopAngle = 0;
    Mycone.TopEllipseWidth = 4;
    EXPECT_TRUE(is_modified_cone());
    Mycone.TopEllipseWidth = 0;
    Mycone.BottomEllipseWidth = 4;
    EXPECT_TRUE(is_modified_cone());

    // Calculated and typed edits must get different colours. The fake records each colour as one
    // number.
    set_calculated_edit_color(true, "TopDiameter");
    set_calculated_edit_color(false, "SideAngle");
    EXPECT_EQ(ui.colors["TopDiameter"], 0xFF000000u);
    EXPECT_EQ(ui.colors["SideAngle"], 0xFF0000FFu);
}

} // namespace
