// The printed data sheet of the current part: one page with the date, the
// typed dimensions, the pattern's values as the result labels show them, the
// flat-pattern drawing and, for a right cone on a sheet, the nesting counts
// and the sheet drawing.
//
// Only the layout lives here: where each text, rule and drawing goes, in
// device units of a printer of the given resolution. The texts come in as the
// window shows them; printing them is the application's.
#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

// The sizes of the sheet, all derived from the printer's resolution (dots
// per inch).
struct TDataSheetMetrics {
    int dpi = 0;
    int pageWidth = 0;          // 8 inches
    double columnWidth = 0.0;   // a third of the page width
    double leftOffset = 0.0;    // a quarter of a fifth of the page width
    double fontSize = 0.0;      // size of the texts, a twentieth of an inch
    double lineHeight = 0.0;    // one row: four font sizes
    int ruleEnd = 0;            // a fifth of the page width before its right edge
    double strokeWidth = 0.0;   // line width of the printed drawings
};

TDataSheetMetrics data_sheet_metrics(int dpi);

// Top left corner of the text of column 1, 2 or 3 in a row.
QPointF data_sheet_cell(const TDataSheetMetrics &m, int column, int row);

// What the sheet shows, as the window shows it.
struct TDataSheetFields {
    QString date;      // the current date in the user's short format
    QString fileName;  // the current part file, empty when none
    // Dimension edits.
    QString bottomDiameter, topDiameter, coneHeight, sideAngle, sideLength;
    QString topShift, topEllipseWidth, topAngle, bottomAngle, bottomEllipseWidth;
    QString sheetWidth, sheetHeight;
    // A shifted top or an inclined end.
    bool modified = false;
    bool cylinder = false;
    QString unitsName;   // of the current unit of measure
    std::int32_t segments = 1;
    QString seamAngle;   // the record's seam angle, formatted
    // Result labels.
    QString angleA, largeRadius, smallRadius, widthX, heightY, innerCord;
    // The record's sheet size (inches) and nesting counts.
    float sheetWidthValue = 0.0f, sheetHeightValue = 0.0f;
    std::int32_t sheetPieces = 0, sheetPiecesTurned = 0;
};

struct TDataSheetText {
    QPointF at; // top left corner
    QString text;
};

struct TDataSheetRule {
    QPointF from, to;
};

struct TDataSheetLayout {
    TDataSheetMetrics metrics;
    std::vector<TDataSheetText> texts;
    std::vector<TDataSheetRule> rules;
    // Where the flat-pattern drawing starts (its left edge is the page's).
    QPointF patternStart;
    // Whether the sheet line and the sheet drawing follow: a right cone (not
    // a cylinder, which is never nested) with a sheet of positive size.
    bool sheet = false;
};

// The texts and rules above the drawings, and where the flat pattern starts.
TDataSheetLayout data_sheet_layout(int dpi, const TDataSheetFields &fields);

// The sheet line and the start of the sheet drawing below it.
struct TDataSheetSheetPart {
    TDataSheetText line;
    QPointF drawingStart;
};

// The sheet line goes to row 24, or, when the flat pattern reaches lower
// (its picture ends at patternBottom), to the first row below the pattern,
// so that the two drawings never overprint. The sheet drawing starts one row
// lower at the left offset.
TDataSheetSheetPart data_sheet_sheet_part(const TDataSheetMetrics &m, const TDataSheetFields &fields,
                                          int patternBottom);

// How large the two drawings print and where, so that everything stays on
// a page pageHeight device units tall (its printable height). The heights
// are those of the two pictures at the sheet's drawing scale (0 when there
// is nothing to print); each picture is shrunk by its factor (its width
// with it), never enlarged, and a factor of 0 prints nothing.
//
// The flat pattern keeps its size unless it would pass the bottom of the
// page, or, when the sheet follows, leave no room for the sheet line and at
// least a third of the room below the texts (less where the sheet drawing
// needs less). The sheet line goes to row 24 or the first row below the
// pattern (the row just below the pattern when row 24 leaves no room for a
// line), and the sheet drawing fits into what is left below it.
struct TDataSheetDrawings {
    double patternFactor = 1.0;
    double patternBottom = 0.0;
    TDataSheetSheetPart sheet; // when the layout has a sheet
    double sheetFactor = 1.0;
};

TDataSheetDrawings data_sheet_drawings(const TDataSheetLayout &layout, const TDataSheetFields &fields,
                                       double pageHeight, double patternHeight, double sheetHeight);

// "Sheet:<w> X <h> = <n> pcs.   <h> X <w> = <turned> pcs."
QString data_sheet_sheet_text(const TDataSheetFields &fields);
