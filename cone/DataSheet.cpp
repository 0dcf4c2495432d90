/*
 * Lays out the printed data sheet in page pixels for a given dpi. data_sheet_layout places the
 * labelled texts and rules in a three-column grid of rows, and says where the pattern starts and
 * whether a sheet block follows. data_sheet_drawings then scales the pattern to the page, keeping
 * room for the sheet line and its drawing, which data_sheet_sheet_part places below it.
 */
#include "DataSheet.h"

#include <algorithm>
#include <cmath>

namespace {

// The row of the sheet line below the texts of a right cone.
constexpr int SheetRow = 24;

} // namespace

TDataSheetMetrics data_sheet_metrics(int dpi)
{
    // At dpi 100: page width 800, columns 266.67 wide, left offset 40, font 5, rows 20 apart,
    // rules ending at 640, stroke 1.
    TDataSheetMetrics m;
    m.dpi = dpi;
    m.pageWidth = 8 * dpi;
    m.columnWidth = m.pageWidth / 3.0;
    m.leftOffset = (m.pageWidth / 5) / 4.0;
    m.fontSize = dpi / 20.0;
    m.lineHeight = 4.0 * m.fontSize;
    m.ruleEnd = m.pageWidth - m.pageWidth / 5;
    m.strokeWidth = 0.01 * dpi;
    return m;
}

QPointF data_sheet_cell(const TDataSheetMetrics &m, int column, int row)
{
    // Columns count from 1 and row r sits r row heights down: column 2, row 3 at dpi 100 is
    // (306.67, 60).
    return {(column - 1) * m.columnWidth + m.leftOffset, row * m.lineHeight};
}

QString data_sheet_sheet_text(const TDataSheetFields &f)
{
    // %1 and %2 reappear swapped, so width 48, height 96 with 3 and 4 pieces reads "Sheet:48 X 96
    // = 3 pcs.   96 X 48 = 4 pcs.".
    return QStringLiteral("Sheet:%1 X %2 = %3 pcs.   %2 X %1 = %4 pcs.")
        .arg(f.sheetWidth, f.sheetHeight, QString::number(f.sheetPieces), QString::number(f.sheetPiecesTurned));
}

TDataSheetLayout data_sheet_layout(int dpi, const TDataSheetFields &f)
{
    TDataSheetLayout layout;
    const TDataSheetMetrics m = data_sheet_metrics(dpi);
    layout.metrics = m;
    auto text = [&](int column, int row, const QString &s) {
        layout.texts.push_back({data_sheet_cell(m, column, row), s});
    };
    auto rule = [&](int row) {
        layout.rules.push_back({QPointF(m.leftOffset, row * m.lineHeight), QPointF(m.ruleEnd, row * m.lineHeight)});
    };

    text(1, 1, QStringLiteral("Date: ") + f.date);
    text(2, 1, QStringLiteral("Cone Dimensions:"));
    rule(2);
    text(1, 2, QStringLiteral("Bottom Diameter: ") + f.bottomDiameter);
    text(2, 2, QStringLiteral("Top Diameter: ") + f.topDiameter);
    text(3, 2, QStringLiteral("Cone Height: ") + f.coneHeight);
    text(1, 3, QStringLiteral("Side Angle: ") + f.sideAngle);
    text(2, 3, QStringLiteral("Side Length: ") + f.sideLength);
    // The third cell of row 3 shows the units for a modified part, otherwise the segment share:
    // Segments 4 gives "1/4 Cone".
    if (f.modified)
        text(3, 3, QStringLiteral("Units: ") + f.unitsName);
    else if (f.segments > 1)
        text(3, 3, QStringLiteral("1/%1 Cone").arg(f.segments));
    else
        text(3, 3, QStringLiteral("Full Cone"));

    if (f.modified) {
        rule(4);
        text(1, 5, QStringLiteral("File Name: ") + f.fileName);
        text(1, 6, QStringLiteral("Top Shift: ") + f.topShift);
        text(1, 7, QStringLiteral("Top Ellipse Short Axis: ") + f.topEllipseWidth);
        text(2, 7, QStringLiteral("Top Angle: ") + f.topAngle);
        text(3, 7, QStringLiteral("Bottom Angle: ") + f.bottomAngle);
        text(1, 8, QStringLiteral("Bottom Ellipse Short Axis: ") + f.bottomEllipseWidth);
        text(2, 8, QStringLiteral("Seam Angle: ") + f.seamAngle);
        // The pattern starts one row below the last text row: row 9 here, after row 8; row 10 in
        // the plain layout.
        layout.patternStart = QPointF(0.0, 9 * m.lineHeight);
    } else {
        text(2, 5, QStringLiteral("Flat Pattern:"));
        text(1, 6, QStringLiteral("File Name: ") + f.fileName);
        text(1, 7, QStringLiteral("Angle A: ") + f.angleA);
        text(2, 7, QStringLiteral("Large Radius: ") + f.largeRadius);
        text(3, 7, QStringLiteral("Small Radius: ") + f.smallRadius);
        text(2, 8, QStringLiteral("Width X: ") + f.widthX);
        text(3, 8, QStringLiteral("Height Y: ") + f.heightY);
        text(1, 9, QStringLiteral("Inner Cord: ") + f.innerCord);
        layout.patternStart = QPointF(0.0, 10 * m.lineHeight);
    }
    // The sheet block is drawn only for a plain, non-cylinder part with both sheet sizes positive.
    layout.sheet = f.sheetHeightValue > 0.0f && f.sheetWidthValue > 0.0f && !f.modified && !f.cylinder;
    return layout;
}

TDataSheetSheetPart data_sheet_sheet_part(const TDataSheetMetrics &m, const TDataSheetFields &f, int patternBottom)
{
    int row = SheetRow;
    // The line stays at row 24 unless the pattern reaches below it, then takes the first whole row
    // at or under the pattern. Bottom 530 with rows 20 apart gives row 27, at y 540. The 1e6 cap
    // keeps the int conversion in range.
    if (m.lineHeight > 0.0 && patternBottom > row * m.lineHeight)
        row = static_cast<int>(std::min(std::ceil(patternBottom / m.lineHeight), 1e6));
    TDataSheetSheetPart part;
    part.line = {data_sheet_cell(m, 1, row), data_sheet_sheet_text(f)};
    part.drawingStart = QPointF(m.leftOffset, (row + 1) * m.lineHeight);
    return part;
}

namespace {

// The share of a picture of the given height that fits into room: 1 when it
// fits, 0 when there is no room or nothing to print.
double fit_factor(double room, double height)
{
    // A NaN, infinite or non-positive room or height yields 0; otherwise the factor never exceeds
    // 1, so a picture is never enlarged.
    if (!(height > 0.0) || !std::isfinite(height) || !(room > 0.0) || !std::isfinite(room))
        return 0.0;
    return std::min(1.0, room / height);
}

} // namespace

TDataSheetDrawings data_sheet_drawings(const TDataSheetLayout &layout, const TDataSheetFields &fields,
                                       double pageHeight, double patternHeight, double sheetHeight)
{
    const TDataSheetMetrics &m = layout.metrics;
    const double lh = m.lineHeight;
    const double top = layout.patternStart.y();
    TDataSheetDrawings d;

    // The sheet part needs its line (one row, and up to one more for the
    // rounding to a whole row) and room for its drawing.
    double limit = pageHeight;
    if (layout.sheet) {
        // Reserves two rows for the sheet line plus the sheet drawing, capped at a third of the
        // space below the pattern start. Page 1000, top 200, rows 20 and sheet 300 give keep
        // 253.33 and limit 706.67, so an 800-high pattern gets factor 0.633.
        const double below = std::max(0.0, pageHeight - top - 2.0 * lh);
        const double keep = std::min(std::max(0.0, sheetHeight), below / 3.0);
        limit = pageHeight - 2.0 * lh - keep;
    }
    d.patternFactor = fit_factor(limit - top, patternHeight);
    d.patternBottom = top + patternHeight * d.patternFactor;
    if (!layout.sheet)
        return d;

    // Capped before conversion so that a huge pattern bottom still fits an int.
    const double bottom = std::min(std::ceil(d.patternBottom), 1e9);
    d.sheet = data_sheet_sheet_part(m, fields, static_cast<int>(bottom));
    if (d.sheet.line.at.y() + lh > pageHeight && lh > 0.0) {
        // Row 24 lies too low on this page: the line follows the pattern.
        const double row = std::ceil(bottom / lh);
        d.sheet.line.at.setY(row * lh);
        d.sheet.drawingStart.setY((row + 1) * lh);
    }
    // The sheet drawing is scaled to whatever page height is left below its start.
    d.sheetFactor = fit_factor(pageHeight - d.sheet.drawingStart.y(), sheetHeight);
    return d;
}
