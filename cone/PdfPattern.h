// The flat pattern as a PDF file of our own making: straight lines at 72
// points per model unit, cut into tiles of 8 by 10.5 model units, one tile
// per US Letter page, each page framed and labelled "Row: r Col:c" so the
// printed pages can be laid edge to edge.
//
// Everything here is pure: the tile layout from the drawing's extents, the
// lines a drawing gives to the file, and the file's bytes. The command that
// asks for the file name, draws and opens the file is in the application.
//
// File form: "%PDF-1.3" at byte 0 (no byte-order mark), a binary comment,
// objects 1 catalog, 2 page tree, 3 information, 4 font (Helvetica), then for
// the p-th page written the page 3p+2, its content stream 3p+3 and the stream
// length 3p+4; the cross-reference table with 20-byte entries and the
// trailer. Only tiles that carry a line get a page; labels keep the tile's
// row and column. Numbers are written with a point whatever the locale.
#pragma once

#include <string>
#include <limits>
#include <vector>

class TCadDraw;
class TElements;

inline constexpr float PrintTileWidth = 8.0f;
inline constexpr float PrintTileHeight = 10.5f;
inline constexpr float PrintPointsPerUnit = 72.0f;
inline constexpr float PrintMargin = 18.0f;    // left and bottom of the frame, points
inline constexpr float PrintCatchWiden = 0.25f; // a line this close to a tile is on its page
inline constexpr int MaxPrintTiles = 30;
inline constexpr int PrintTileLayer = 4;

// Tiles and lines are held in 64-bit floats: a pattern developed about a far
// apex (a nearly straight cone) lies far from the origin, where 32-bit
// coordinates would move its lines by points on the page.
struct TPrintTile {
    int Row = 0;    // 1-based, from the top
    int Column = 0; // 1-based, from the left
    double Left = 0.0, Bottom = 0.0, Right = 0.0, Top = 0.0;
    bool Used = false; // a line is written on its page
};

struct TPrintLayout {
    long long Rows = 0;
    long long Columns = 0;
    // The tiles, rows top to bottom and columns left to right; recorded only
    // when the layout needs at most MaxPrintTiles of them.
    std::vector<TPrintTile> Tiles;

    // The number of tiles; saturates instead of overflowing for huge extents.
    long long count() const
    {
        long long n = 0;
        return __builtin_mul_overflow(Rows, Columns, &n) ? std::numeric_limits<long long>::max() : n;
    }
    bool tooBig() const { return count() > MaxPrintTiles; }
    int usedPages() const;
};

// A line of the pattern in model units.
struct TPrintLine {
    double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
};

// The tiles over the extents: Ceil(width / 8) columns by Ceil(height / 10.5)
// rows. Extents that are empty (max below min) or not finite need no tile.
TPrintLayout layout_print_tiles(double minX, double minY, double maxX, double maxY);

// The lines of a drawing that go into the file, in collection order: line
// elements not deleted, not grey (FF808080) and not on layers 7 or 8. Arcs,
// texts and rectangles (the tiles themselves among them) stay out.
std::vector<TPrintLine> printable_lines(const TElements &elements);

// Whether a line's box meets the tile widened by 0.25 on every side.
bool line_meets_tile(const TPrintLine &line, const TPrintTile &tile);

// A number for the page: at most four decimals, no trailing zeros, a point
// as the separator ("18.5", "20", "1" for 1.00004), "0" for minus zero.
std::string pdf_float_to_text(double value);
// Ten digits, zero-padded.
std::string xformat(int value);

// The file's bytes for the recorded tiles of the layout; sets each tile's
// Used flag. Lines are written whole on every page their box meets.
std::string pdf_file_text(TPrintLayout &layout, const std::vector<TPrintLine> &lines);

// Draws the recorded tiles as rectangles (green outline, no fill) on layer 4
// of the drawing, adds them to its group and redraws it.
void draw_print_boxes(TCadDraw &cad, const TPrintLayout &layout);
