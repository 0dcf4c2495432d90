// Layout of the printed data sheet: sizes from the resolution, the texts of
// each kind of part, and where the drawings go.
#include "DataSheet.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The text at a cell, empty when none is there.
QString textAt(const TDataSheetLayout &layout, int column, int row)
{
    // Positions are matched exactly, so a text counts only when it sits on the cell's grid point.
    // A missing text and an empty text both give an empty string.
    const QPointF at = data_sheet_cell(layout.metrics, column, row);
    for (const TDataSheetText &t : layout.texts)
        if (t.at == at)
            return t.text;
    return {};
}

// Fields of an unmodified full cone with a 60 by 60 sheet and 4 pieces. The texts are only
// printed; sheetWidthValue and sheetHeightValue are the numbers the layout tests when it decides
// whether to print the sheet part.
TDataSheetFields rightCone()
{
    TDataSheetFields f;
    f.date = "12/14/26";
    f.fileName = "/home/u/Quenlar/hood.cone";
    f.bottomDiameter = "10";
    f.topDiameter = "6";
    f.coneHeight = "4";
    f.sideAngle = "63.4349";
    f.sideLength = "4.4721";
    f.angleA = "160.9969";
    f.largeRadius = "11.1803";
    f.smallRadius = "6.7082";
    f.widthX = "22.0539";
    f.heightY = "7.6";
    f.innerCord = "13.2";
    f.sheetWidth = "60";
    f.sheetHeight = "60";
    f.sheetWidthValue = 60.0f;
    f.sheetHeightValue = 60.0f;
    f.sheetPieces = 4;
    return f;
}

TEST(DataSheetMetrics, FollowTheResolution)
{
    struct Case {
        int dpi;
        double fontSize, lineHeight, col1, col2, col3;
        int ruleEnd;
        double stroke;
    };
    // At 300 dpi the font is dpi/20 = 15 and a row is four fonts high, 60. Columns 2 and 3 lie 800
    // and 1600 past column 1 at 120, the rule ends at 1920 and the stroke is dpi/100 = 3. At 600
    // dpi every value doubles, and the 72 dpi row checks values that are not whole numbers.
    const Case cases[] = {
        {300, 15, 60, 120, 920, 1720, 1920, 3.0},
        {600, 30, 120, 240, 1840, 3440, 3840, 6.0},
        {72, 3.6, 14.4, 28.75, 220.75, 412.75, 461, 0.72},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dpi);
        const TDataSheetMetrics m = data_sheet_metrics(c.dpi);
        EXPECT_EQ(m.pageWidth, 8 * c.dpi);
        EXPECT_DOUBLE_EQ(m.fontSize, c.fontSize);
        EXPECT_DOUBLE_EQ(m.lineHeight, c.lineHeight);
        EXPECT_DOUBLE_EQ(data_sheet_cell(m, 1, 0).x(), c.col1);
        EXPECT_DOUBLE_EQ(data_sheet_cell(m, 2, 0).x(), c.col2);
        EXPECT_DOUBLE_EQ(data_sheet_cell(m, 3, 0).x(), c.col3);
        // Rows are one line height apart from y 0, so row 7 lies at 7 line heights.
        EXPECT_DOUBLE_EQ(data_sheet_cell(m, 1, 7).y(), 7 * c.lineHeight);
        EXPECT_EQ(m.ruleEnd, c.ruleEnd);
        EXPECT_NEAR(m.strokeWidth, c.stroke, 1e-12);
    }
}

TEST(DataSheetLayout, RightConeAt300Dpi)
{
    const TDataSheetLayout layout = data_sheet_layout(300, rightCone());
    // An unmodified part has one rule, at row 2 (y 120), from column 1 to the rule end. The
    // pattern drawing starts at row 10 (y 600) at the left page edge, and the sheet part is
    // printed.
    ASSERT_EQ(layout.rules.size(), 1u);
    EXPECT_EQ(layout.rules[0].from, QPointF(120, 120));
    EXPECT_EQ(layout.rules[0].to, QPointF(1920, 120));
    EXPECT_EQ(layout.patternStart, QPointF(0, 600));
    EXPECT_TRUE(layout.sheet);

    // Row 4 holds nothing and row 5 only the heading in column 2. The count check makes sure that
    // no text stands outside these cells.
    const std::map<std::pair<int, int>, QString> expected = {
        {{1, 1}, "Date: 12/14/26"},
        {{2, 1}, "Cone Dimensions:"},
        {{1, 2}, "Bottom Diameter: 10"},
        {{2, 2}, "Top Diameter: 6"},
        {{3, 2}, "Cone Height: 4"},
        {{1, 3}, "Side Angle: 63.4349"},
        {{2, 3}, "Side Length: 4.4721"},
        {{3, 3}, "Full Cone"},
        {{2, 5}, "Flat Pattern:"},
        {{1, 6}, "File Name: /home/u/Quenlar/hood.cone"},
        {{1, 7}, "Angle A: 160.9969"},
        {{2, 7}, "Large Radius: 11.1803"},
        {{3, 7}, "Small Radius: 6.7082"},
        {{2, 8}, "Width X: 22.0539"},
        {{3, 8}, "Height Y: 7.6"},
        {{1, 9}, "Inner Cord: 13.2"},
    };
    EXPECT_EQ(layout.texts.size(), expected.size());
    for (const auto &[cell, text] : expected)
        EXPECT_EQ(textAt(layout, cell.first, cell.second), text) << cell.first << "," << cell.second;
    // The outer chord is not printed.
    for (const TDataSheetText &t : layout.texts)
        EXPECT_FALSE(t.text.contains("Outer")) << t.text.toStdString();
}

TEST(DataSheetLayout, KindOfPartInRowThree)
{
    struct Case {
        bool modified;
        int segments;
        const char *text;
    };
    // An unmodified part names its share of the cone from the segment count, 1 being the full
    // cone. A modified part prints the units name in that cell instead.
    const Case cases[] = {{false, 1, "Full Cone"}, {false, 3, "1/3 Cone"}, {false, 12, "1/12 Cone"},
                          {true, 3, "Units: Millimeters"}};
    for (const Case &c : cases) {
        TDataSheetFields f = rightCone();
        f.modified = c.modified;
        f.segments = c.segments;
        f.unitsName = "Millimeters";
        EXPECT_EQ(textAt(data_sheet_layout(300, f), 3, 3), c.text);
    }
}

TEST(DataSheetLayout, ShiftedTopPrintsItsModifiersAndNoSheet)
{
    // A modified part gets a second rule at row 4 and loses the flat pattern heading. Its file
    // name moves up to row 5, its modifiers fill rows 6 to 8 and keep their label even when empty,
    // and the pattern starts one row earlier, at 540.
    TDataSheetFields f = rightCone();
    f.modified = true;
    f.unitsName = "Inches";
    f.topShift = "2";
    f.topAngle = "10";
    f.bottomAngle = "";
    f.topEllipseWidth = "5";
    f.bottomEllipseWidth = "";
    f.seamAngle = "12.5";
    const TDataSheetLayout layout = data_sheet_layout(300, f);
    ASSERT_EQ(layout.rules.size(), 2u);
    EXPECT_EQ(layout.rules[1].from, QPointF(120, 240));
    EXPECT_EQ(layout.rules[1].to, QPointF(1920, 240));
    EXPECT_EQ(textAt(layout, 1, 5), "File Name: /home/u/Quenlar/hood.cone");
    EXPECT_EQ(textAt(layout, 1, 6), "Top Shift: 2");
    EXPECT_EQ(textAt(layout, 1, 7), "Top Ellipse Short Axis: 5");
    EXPECT_EQ(textAt(layout, 2, 7), "Top Angle: 10");
    EXPECT_EQ(textAt(layout, 3, 7), "Bottom Angle: ");
    EXPECT_EQ(textAt(layout, 1, 8), "Bottom Ellipse Short Axis: ");
    EXPECT_EQ(textAt(layout, 2, 8), "Seam Angle: 12.5");
    EXPECT_EQ(textAt(layout, 2, 5), "");
    EXPECT_EQ(layout.patternStart, QPointF(0, 540));
    EXPECT_FALSE(layout.sheet);
}

TEST(DataSheetLayout, SheetOnlyForARightConeWithASheetSize)
{
    struct Case {
        float width, height;
        bool modified, cylinder, sheet;
    };
    // A sheet is printed only when both sheet values are above zero and the part is neither
    // modified nor a cylinder. One zero size, or negative sizes, turn it off.
    const Case cases[] = {
        {60, 60, false, false, true}, {0, 60, false, false, false}, {60, 0, false, false, false},
        {60, 60, true, false, false}, {60, 60, false, true, false}, {-1, -1, false, false, false},
    };
    for (const Case &c : cases) {
        TDataSheetFields f = rightCone();
        f.sheetWidthValue = c.width;
        f.sheetHeightValue = c.height;
        f.modified = c.modified;
        f.cylinder = c.cylinder;
        EXPECT_EQ(data_sheet_layout(300, f).sheet, c.sheet) << c.width << " " << c.height;
    }
}

TEST(DataSheetSheetPart, LineAndDrawingBelowThePattern)
{
    const TDataSheetMetrics m = data_sheet_metrics(300);
    TDataSheetFields f = rightCone();
    // The second half repeats the sheet with width and height swapped, with its own piece count;
    // rightCone leaves that count at 0.
    EXPECT_EQ(data_sheet_sheet_text(f), "Sheet:60 X 60 = 4 pcs.   60 X 60 = 0 pcs.");
    f.sheetWidth = "48";
    f.sheetHeight = "96";
    f.sheetPieces = 3;
    f.sheetPiecesTurned = 5;
    struct Case {
        int bottom;
        double lineY, drawingY;
    };
    // Row 24 unless the pattern reaches below it: then the first row below.
    const Case cases[] = {{600, 1440, 1500}, {1440, 1440, 1500}, {1441, 1500, 1560}, {2000, 2040, 2100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bottom);
        const TDataSheetSheetPart part = data_sheet_sheet_part(m, f, c.bottom);
        EXPECT_EQ(part.line.at, QPointF(120, c.lineY));
        EXPECT_EQ(part.line.text, "Sheet:48 X 96 = 3 pcs.   96 X 48 = 5 pcs.");
        EXPECT_EQ(part.drawingStart, QPointF(120, c.drawingY));
    }
}

// At 300 dpi (row 60, texts down to 600) on pages of 3300 and 1400: the
// drawings keep their size where they fit, the pattern shrinks to leave the
// sheet line and a third of the room below the texts, and the sheet drawing
// fits into what is left; nothing passes the page's bottom.
TEST(DataSheetDrawings, EverythingFitsOnThePage)
{
    struct Case {
        double page, pattern, sheet;
        bool withSheet;
        double patternFactor, lineY, drawingY, sheetFactor;
    };
    // The room below the texts is the page less the 600 of texts and the two rows for the line and
    // drawing start: 3300 - 600 - 120 = 2580. In the third case the pattern keeps 1720 and ends at
    // 2320, the line takes the next row, 2340, and the sheet drawing gets 3300 - 2400 = 900. In
    // the fourth case the sheet needs only its 300, so the pattern gets 2280. Without a sheet the
    // pattern may use all 2700 below the texts.
    const Case cases[] = {
        {3300, 760, 1000, true, 1.0, 1440, 1500, 1.0},
        {3300, 1320, 1490, true, 1.0, 1920, 1980, 1320.0 / 1490.0},
        // Room below the texts 2580; a third, 860, stays for the sheet.
        {3300, 2200, 2500, true, 1720.0 / 2200.0, 2340, 2400, 900.0 / 2500.0},
        // A small sheet drawing needs less than a third.
        {3300, 4000, 300, true, 2280.0 / 4000.0, 2880, 2940, 1.0},
        {3300, 4000, 0, false, 2700.0 / 4000.0, 0, 0, 1.0},
        {3300, 1000, 0, false, 1.0, 0, 0, 1.0},
        // Row 24 (1440) leaves no room for a line on a page of 1400.
        {1400, 300, 500, true, 1.0, 900, 960, 440.0 / 500.0},
        // Nothing to print.
        {3300, 0, 0, true, 0.0, 1440, 1500, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.pattern << " " << c.sheet);
        TDataSheetFields f = rightCone();
        // Zeroing the sheet width value alone is enough to drop the sheet part.
        if (!c.withSheet)
            f.sheetWidthValue = 0.0f;
        const TDataSheetLayout layout = data_sheet_layout(300, f);
        ASSERT_EQ(layout.sheet, c.withSheet);
        // Second case: the pattern fits unscaled and ends at 1920, row 32, so the line goes there,
        // the drawing starts at 1980 and the 1490 sheet shrinks into the 1320 left. On the 1400
        // page the line moves up to row 15, at 900, right below the pattern, leaving 440 for the
        // sheet.
        const TDataSheetDrawings d = data_sheet_drawings(layout, f, c.page, c.pattern, c.sheet);
        EXPECT_NEAR(d.patternFactor, c.patternFactor, 1e-9);
        // The pattern's bottom is the 600 of texts plus its scaled height. The checks that follow
        // make sure the line never overlaps the pattern and that nothing passes the page's bottom.
        EXPECT_NEAR(d.patternBottom, 600 + c.pattern * c.patternFactor, 1e-6);
        EXPECT_LE(d.patternBottom, c.page);
        if (!c.withSheet)
            continue;
        EXPECT_EQ(d.sheet.line.at, QPointF(120, c.lineY));
        EXPECT_EQ(d.sheet.line.text, data_sheet_sheet_text(f));
        EXPECT_EQ(d.sheet.drawingStart, QPointF(120, c.drawingY));
        EXPECT_NEAR(d.sheetFactor, c.sheetFactor, 1e-9);
        EXPECT_GE(d.sheet.line.at.y(), d.patternBottom);
        EXPECT_LE(d.sheet.drawingStart.y(), c.page);
        EXPECT_LE(d.sheet.drawingStart.y() + c.sheet * d.sheetFactor, c.page + 1e-9);
    }
}

} // namespace
