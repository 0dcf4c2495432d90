// The table of the window's controls as the cone model uses it, and the fake
// window's refusal of a name that is not in it.
#include "ConeModelFakeUi.h"

#include "ConeControls.h"
#include "ConeOps.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ConeControls, EveryNameLeadsBackToItsRow)
{
    for (const ConeControlRow &row : ConeControls) {
        EXPECT_EQ(controlName(row.control), QString::fromLatin1(row.name));
        EXPECT_EQ(findControl(controlName(row.control)), &row) << row.name;
    }
    EXPECT_EQ(findControl(QStringLiteral("TopDiametre")), nullptr);
    EXPECT_EQ(findControl(QString()), nullptr);
}

TEST(ConeControls, NumericEditsHaveDistinctFieldNumbersAndARecordField)
{
    std::set<int> tags;
    for (const ConeControlRow &row : ConeControls) {
        if (row.kind != ControlKind::Edit) {
            EXPECT_EQ(row.tag, 0) << row.name;
            continue;
        }
        EXPECT_TRUE(tags.insert(row.tag).second) << row.name;
        EXPECT_NE(row.value, nullptr) << row.name;
    }
    EXPECT_EQ(tags, (std::set<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(ConeControls, PartFileKeysInTheirOrder)
{
    std::vector<std::string> keys(PartFileKeyCount);
    keys[PartNameSlot - 1] = PartNameKey;
    for (const ConeControlRow &row : ConeControls)
        if (row.fileKey)
            keys[row.fileSlot - 1] = row.fileKey;
    EXPECT_EQ(keys, (std::vector<std::string>{"Units", "ConeHeight", "TopDiameter", "TopAngle", "BottomDiameter",
                                              "BottomAngle", "SeamAngle", "TopShift", "TopEllipseWidth",
                                              "BottomEllipseWidth", "SideLength", "SideAngle", "PartName",
                                              "SheetWidth", "SheetHeight", "XClearance", "YClearance",
                                              "Overlap"}));
}

TEST(ConeControls, LengthEditsAreTheOnesReadInTheUnitOfMeasure)
{
    // The edits that hold a length: the part's seven (diameters, height, top
    // shift, side length, ellipse widths), the overlap, the sheet size and the
    // two clearances. The angles, the spin boxes and the result labels (the
    // radii and chords among them, which are written, never read) are not.
    const std::set<std::string> lengths = {"TopDiameter", "BottomDiameter", "ConeHeight", "TopShift",
                                           "SideLength", "TopEllipseWidth", "BottomEllipseWidth", "Overlap",
                                           "SheetWidth", "SheetHeight", "XClearenceEdit", "YClearenceEdit"};
    std::set<std::string> found;
    for (const ConeControlRow &row : ConeControls)
        if (is_length_edit(controlName(row.control)))
            found.insert(row.name);
    EXPECT_EQ(found, lengths);
    for (const char *name : {"TopAngle", "BottomAngle", "SideAngle", "SeamSpinBox", "LargeRadius", "WidthX",
                             "OuterCord", "TopDiametre", ""})
        EXPECT_FALSE(is_length_edit(QString::fromLatin1(name))) << name;
}

// The fake window accepts every name of the table and fails the test for any
// other, so a misspelt name in the model cannot pass unnoticed.
class FakeUiNames : public ::testing::Test {
protected:
    ConeModelFakeUi ui;
};

TEST_F(FakeUiNames, EveryNameOfTheTableIsAccepted)
{
    for (const ConeControlRow &row : ConeControls) {
        const QString &name = controlName(row.control);
        coneUi().setText(name, coneUi().text(name));
        coneUi().setValue(name, coneUi().value(name));
        coneUi().setVisible(name, coneUi().isChecked(name));
    }
}

TEST_F(FakeUiNames, AMisspeltNameFailsTheTest)
{
    const char *const expected = "unknown control: TopDiametre";
    EXPECT_NONFATAL_FAILURE(coneUi().text(QStringLiteral("TopDiametre")), expected);
    EXPECT_NONFATAL_FAILURE(coneUi().setText(QStringLiteral("TopDiametre"), QStringLiteral("6")), expected);
    EXPECT_NONFATAL_FAILURE(coneUi().setTextColor(QStringLiteral("TopDiametre"), GivenEditColor), expected);
    EXPECT_NONFATAL_FAILURE(coneUi().value(QStringLiteral("TopDiametre")), expected);
    EXPECT_NONFATAL_FAILURE(coneUi().setVisible(QStringLiteral("TopDiametre"), true), expected);
    EXPECT_NONFATAL_FAILURE(coneUi().isChecked(QStringLiteral("TopDiametre")), expected);
    EXPECT_NONFATAL_FAILURE(coneUi().setFocus(QStringLiteral("TopDiametre")), expected);
    EXPECT_NONFATAL_FAILURE(coneUi().cadDraw(QStringLiteral("TopDiametre")), expected);
    // Through the model's own readers as well.
    EXPECT_NONFATAL_FAILURE(parse_check(QStringLiteral("TopDiametre")), expected);
    EXPECT_NONFATAL_FAILURE(myparse(QStringLiteral("TopDiametre")), expected);
}

} // namespace
