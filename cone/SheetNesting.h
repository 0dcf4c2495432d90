// Nesting of a right cone's flat pattern on a sheet: how many copies fit on
// the sheet as given and turned by 90 degrees, drawn side by side on the
// sheet drawing (the main window's CadDraw2).
//
// The copies keep the orientation of the dimensioned drawing (apex below,
// arcs opening upwards) and stand in columns along x; within a column each
// copy is lifted just far enough that its whole lower outline clears the
// outer circle of the copy below by the y clearance. Every copy drawn and
// counted lies wholly on its sheet.
//
// The sheet size and the clearances are held in plain inches; they are
// brought to model size (divided by ScaleFactor) before they meet the part's
// geometry, so that a scaled part is nested at its true size.
#pragma once

#include "CadDrawTypes.h"

#include <QString>

#include <cstdint>

class TCadDraw;

// Colours of the sheet drawing.
namespace SheetColors {
constexpr std::uint32_t SheetFill = 0xFF808080;
constexpr std::uint32_t SheetLine = 0xFF0000FF;
constexpr std::uint32_t Piece = 0xFF00FF00;
constexpr std::uint32_t Overlap = 0xFFFF0000;
} // namespace SheetColors

// At most this many copies are drawn on one sheet; the count stays exact.
constexpr int MaxDrawnSheetPieces = 2000;

// Nests the current right cone on `cad2` (plain sheet left of x = 0, turned
// sheet right of it), writes SheetPieces, SheetPiecesTurned and the label
// SheetLabel, shows the sheet panel and fits `cad2`. A clearance below zero
// is reported as a bad number and taken as 0. When a sheet shows fewer copies
// than it holds (MaxDrawnSheetPieces), the status line says so. Returns the
// larger count.
std::int64_t display_regular_sheet(TCadDraw &cad2);

// The status text of a sheet drawn with fewer copies than it holds:
// "Sheet shows 2000 of 5670 pieces".
QString sheet_cap_text(const QString &sheet, std::int64_t drawn, std::int64_t pieces);

// Nests copies of the sector (small radius r, large radius R, angle A, width
// WX; all model units) on a sheet of width W and height H (model units)
// whose right edge lies at x = E and bottom edge at y = 0, and draws the
// sheet and the copies. h0 is the pattern's check height: a pattern value
// that is not positive writes "No Cones Defined" on the sheet and gives 0
// (display_regular_sheet reports it, once for both sheets).
// The clearances, the overlap and its line come from the record (the
// clearances brought to model size here). Returns the number of copies that
// fit (exact in 64 bits); at most MaxDrawnSheetPieces of them are drawn, and
// their number goes to drawnCopies when given.
std::int64_t draw_sheet(TCadDraw &cad2, double W, double H, double r, double R, double A, double WX, double h0,
                        double E, std::int64_t *drawnCopies = nullptr);

// The sheet of width W and height H standing on y = 0: left of x = 0 when E
// is 0, right of it otherwise.
void draw_sheet_up_down(TCadDraw &cad2, double W, double H, double E);

// A filled rectangle centred on (cx, cy) with its four sides drawn in the
// line colour; only for drawing number 2 (the sheet drawing).
void rectangle2(TCadDraw &cad2, std::uint32_t fill, std::uint32_t line, int drawing, double cx, double cy,
                double w, double h);

// One copy of the sector with its apex at (X, Y), on layer 1, with the
// record's overlap lines when there is an overlap; nothing when R is not
// above r or A is below 1 degree.
void draw_little_cone(TCadDraw &cad2, double r, double R, double A, double X, double Y);

// The height at which the vertical line through P meets the circle of radius
// d about the origin (above the origin): sqrt(d^2 - P.x^2) for |P.x| < d. A
// quiet NaN when the line does not cross the circle (|P.x| >= d).
double get_stack_y(const TDPoint &P, double d);

// Fits a drawing to its elements: its extents are measured again (making
// elements only widens them and removing them leaves them as they were), so
// the fit is that of what it holds now, then it is zoomed to them.
void fit_drawing(TCadDraw &cad);

// Fits the flat-pattern drawing (1) or the sheet drawing (2) to its
// contents; any other value does nothing.
void zoom_all(int which, TCadDraw &cad1, TCadDraw &cad2);
