/*
 * Turns a drawing's straight lines into a tiled PDF. layout_print_tiles cuts the extents into a
 * grid of fixed-size tiles, and printable_lines picks the line elements to print. pdf_file_text
 * then tests each line against each tile by box overlap, shifts it into page points and writes one
 * page per tile that receives a line. The calls run in that order: layout, lines, then file text,
 * which also sets each tile's Used flag so usedPages can count pages afterwards. The file is built
 * in two passes: page entries first, with object numbers fixed by their order, then the fixed
 * objects and pages while byte offsets are gathered for the cross-reference table.
 */
#include "PdfPattern.h"

#include "CadCalc.h"
#include "CadDrawMain.h"
#include "ConeOps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr double MaxTileCount = 1e12; // beyond any page count; keeps the counts integral
constexpr std::uint32_t Grey = 0xFF808080u;
constexpr std::uint32_t TileColor = 0xFF008000u;

// The number of whole steps that cover from..to, rounded up: 0 to 17 with step 8 gives ceil(2.125)
// = 3. An empty or reversed span, or a NaN or infinite ratio, gives 0. The value is clamped before
// the cast so the conversion stays in range.
long long tilesAcross(double from, double to, double step)
{
    const double n = std::ceil((to - from) / step);
    if (!std::isfinite(n) || n <= 0.0)
        return 0;
    return static_cast<long long>(std::min(n, MaxTileCount));
}

void append(std::string &out, std::string_view a) { out.append(a); }

// One stroked segment in PDF content syntax: move to the first point, line to the second, then
// stroke, each operator ending in CR LF.
std::string pathText(double x1, double y1, double x2, double y2)
{
    std::string s;
    s.reserve(40);
    s.append(pdf_float_to_text(x1)).append(" ").append(pdf_float_to_text(y1)).append(" m\r\n");
    s.append(pdf_float_to_text(x2)).append(" ").append(pdf_float_to_text(y2)).append(" l\r\n");
    s.append("S\r\n");
    return s;
}

} // namespace

// Counts tiles whose Used flag is set, so it reflects the last pdf_file_text run over this layout
// and is 0 before one.
int TPrintLayout::usedPages() const
{
    return static_cast<int>(std::count_if(Tiles.begin(), Tiles.end(), [](const TPrintTile &t) { return t.Used; }));
}

TPrintLayout layout_print_tiles(double minX, double minY, double maxX, double maxY)
{
    TPrintLayout layout;
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
        return layout;
    layout.Columns = tilesAcross(minX, maxX, PrintTileWidth);
    layout.Rows = tilesAcross(minY, maxY, PrintTileHeight);
    // If either axis needs no tile, both counts are zeroed so count() is 0 rather than a one-sided
    // product.
    if (layout.Columns == 0 || layout.Rows == 0) {
        layout.Rows = layout.Columns = 0;
        return layout;
    }
    // An oversized layout keeps Rows and Columns for the caller to report but records no tiles.
    if (layout.tooBig())
        return layout;
    for (long long i = 0; i < layout.Rows; ++i) {
        for (long long j = 0; j < layout.Columns; ++j) {
            // Columns start at minX and go right, but rows start at maxY and go down, so row 1 is
            // the top. For extents 0..17 by 0..20 there are 3 columns and 2 rows. Row 2, column 1
            // is centred at (4, 20 - 15.75 = 4.25) and spans x 0..8 and y -1..9.5. The grid can
            // therefore overhang maxX and minY.
            const double cx = minX + static_cast<double>(j) * PrintTileWidth + PrintTileWidth / 2.0;
            const double cy = maxY - (static_cast<double>(i) * PrintTileHeight + PrintTileHeight / 2.0);
            TPrintTile t;
            // The casts to int fit because tooBig has already limited the count to MaxPrintTiles.
            t.Row = static_cast<int>(i + 1);
            t.Column = static_cast<int>(j + 1);
            t.Left = cx - PrintTileWidth / 2.0;
            t.Right = cx + PrintTileWidth / 2.0;
            t.Bottom = cy - PrintTileHeight / 2.0;
            t.Top = cy + PrintTileHeight / 2.0;
            layout.Tiles.push_back(t);
        }
    }
    return layout;
}

std::vector<TPrintLine> printable_lines(const TElements &elements)
{
    std::vector<TPrintLine> lines;
    for (int i = 0; i < elements.Count(); ++i) {
        const TElement *e = elements[i];
        // Null entries are skipped along with deleted, non-line, grey and layer 7 or 8 elements.
        if (!e || e->Deleted() || e->Etype() != etLine || e->LineColor() == Grey || e->Layer() == 7 ||
            e->Layer() == 8)
            continue;
        // GetCoord indices 1, 2 and 4, 5 are taken as X1, Y1 and X2, Y2.
        lines.push_back({e->GetCoord(1), e->GetCoord(2), e->GetCoord(4), e->GetCoord(5)});
    }
    return lines;
}

bool line_meets_tile(const TPrintLine &line, const TPrintTile &tile)
{
    // The calculator's test wants each rectangle with its smaller corner first.
    // The calculator's rectangles are 32-bit; the quarter unit of widening
    // is far above their rounding.
    const auto f = [](double v) { return static_cast<float>(v); };
    // The tile is widened on every side, so 0..8 becomes -0.25..8.25. A line lying along a shared
    // edge therefore lands on both neighbouring pages.
    const TRectF catchRect{f(tile.Left - PrintCatchWiden), f(tile.Bottom - PrintCatchWiden),
                           f(tile.Right + PrintCatchWiden), f(tile.Top + PrintCatchWiden)};
    // The endpoints are reordered into min and max corners, so a line falling to the right is
    // passed as the rising diagonal of the same box.
    const TPointF low{f(std::min(line.X1, line.X2)), f(std::min(line.Y1, line.Y2))};
    const TPointF high{f(std::max(line.X1, line.X2)), f(std::max(line.Y1, line.Y2))};
    return coneCalc().LineInRect(catchRect, low, high);
}

std::string pdf_float_to_text(double value)
{
    if (!std::isfinite(value))
        return "0";
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 4);
    if (ec != std::errc())
        return "0";
    std::string s(buf, end);
    // Fixed format with precision 4 always writes a point, so this loop only strips fractional
    // zeros.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    if (s == "-0")
        s = "0";
    return s;
}

std::string xformat(int value)
{
    char buf[32];
    // %.10d pads with leading zeros to ten digits, the offset field of a cross-reference entry:
    // 1234 gives 0000001234.
    std::snprintf(buf, sizeof buf, "%.10d", value);
    return buf;
}

std::string pdf_file_text(TPrintLayout &layout, const std::vector<TPrintLine> &lines)
{
    // The page entries, each its three objects.
    std::vector<std::string> pages;
    std::string kids = "/Kids [ ";
    for (TPrintTile &tile : layout.Tiles) {
        // Used is reset for every tile, so a reused layout reflects only this call's lines.
        tile.Used = false;
        std::string content = "/F1 10 Tf\r\n";
        for (const TPrintLine &line : lines) {
            if (!line_meets_tile(line, tile))
                continue;
            // Model units become points from the tile's lower-left corner plus the margin: x =
            // Left + 1 maps to 72 + 18 = 90.
            auto px = [&tile](double x) { return (x - tile.Left) * PrintPointsPerUnit + PrintMargin; };
            auto py = [&tile](double y) { return (y - tile.Bottom) * PrintPointsPerUnit + PrintMargin; };
            content += pathText(px(line.X1), py(line.Y1), px(line.X2), py(line.Y2));
            tile.Used = true;
        }
        // A tile with no line gets no page and uses up no object numbers.
        if (!tile.Used)
            continue;
        // The page frame is the rectangle from 18,18 to 594,774, an 18-point inset on a 612 by 792
        // page.
        content += pathText(18, 774, 18, 18);
        content += pathText(594, 774, 594, 18);
        content += pathText(18, 774, 594, 774);
        content += pathText(18, 18, 594, 18);
        // \040 is the PDF octal escape for a space inside a literal string.
        content += "/F1 10 Tf\r\nBT\r\n36 700 Td\r\n(Row:\\040" + std::to_string(tile.Row) + "\\040Col:" +
                   std::to_string(tile.Column) + ") Tj\r\nET\r\n";

        // Objects 1 to 4 are fixed, so the p-th page written takes 3p+2, its stream 3p+3 and its
        // length 3p+4. The first page uses 5, 6 and 7; the second uses 8, 9 and 10.
        const int n = 3 * static_cast<int>(pages.size() + 1) + 2;
        const std::string N = std::to_string(n);
        std::string page;
        page.reserve(content.size() + 400);
        page += N + " 0 obj\r\n<<\r\n/Type /Page\r\n/MediaBox [ 0 0 612 792 ]\r\n/Contents " + std::to_string(n + 1) +
                " 0 R\r\n/Resources <<\r\n/ProcSet [ /PDF /Text /ImageB /ImageC /ImageI ]\r\n/Font <<\r\n/F1 4 0 R\r\n"
                ">>\r\n>>\r\n/Parent 2 0 R\r\n>>\r\nendobj\r\n";
        page += std::to_string(n + 1) + " 0 obj\r\n<<\r\n/Length " + std::to_string(n + 2) +
                " 0 R\r\n>>\r\nstream\r\n";
        page += content;
        page += "\r\nendstream\r\nendobj\r\n";
        // The stream length is its own indirect object, holding content.size(), the bytes between
        // the stream and endstream lines.
        page += std::to_string(n + 2) + " 0 obj\r\n" + std::to_string(content.size()) + "\r\nendobj\n";
        pages.push_back(std::move(page));
        kids += N + " 0 R ";
    }
    kids += "]";
    const int pageCount = static_cast<int>(pages.size());

    std::string out;
    std::vector<std::size_t> offsets;
    // Records where each object starts, in object-number order, for the cross-reference table.
    auto object = [&out, &offsets](std::string_view text) {
        offsets.push_back(out.size());
        append(out, text);
    };
    out += "%PDF-1.3\n%\xC2\xB7\xC2\xBE\xC2\xAD\xC2\xAA\n";
    object("1 0 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n>>\nendobj\n");
    object("2 0 obj\n<<\n/Type /Pages\n" + kids + "\n/Count " + std::to_string(pageCount) + "\n>>\nendobj\n");
    object("3 0 obj\n<<\n/Producer (Ombrix\\40PDF\\040Library\\0401.0.0)\n>>\nendobj\n");
    object("4 0 obj\n<<\n/Type /Font\n/BaseFont /Helvetica\n/Subtype /Type1\n/Encoding /StandardEncoding\n>>\n"
           "endobj\n");
    for (const std::string &page : pages) {
        // The page object, its stream and the stream's length, found in the
        // entry by their object lines.
        const std::size_t base = out.size();
        append(out, page);
        std::size_t from = 0;
        for (int k = 0; k < 3; ++k) {
            // offsets holds one entry per object written so far, so the next expected number is
            // its size plus one. After the four fixed objects, the first search is for "5 0 obj".
            // Each search starts past the previous hit so the three objects are found in order.
            const std::string head = std::to_string(static_cast<int>(offsets.size()) + 1) + " 0 obj";
            const std::size_t at = page.find(head, from);
            offsets.push_back(base + at);
            from = at + head.size();
        }
    }
    // Taken before the table is appended; startxref points here.
    const std::size_t xref = out.size();
    // Object 0, the four fixed objects and three per page: two pages give 11.
    const int size = 3 * pageCount + 5;
    // Entry 0 is the free-list head with generation 65535. Each used entry is a ten-digit offset,
    // a five-digit generation, "n" and CR LF, 20 bytes in all.
    out += "xref\r\n0 " + std::to_string(size) + "\r\n0000000000 65535 f\r\n";
    for (std::size_t off : offsets)
        out += xformat(static_cast<int>(off)) + " 00000 n\r\n";
    out += "\n";
    out += "trailer\r\n<<\r\n/Root 1 0 R\r\n/Info 3 0 R\r\n/Size " + std::to_string(size) + "\r\n>>\r\nstartxref\r\n" +
           std::to_string(xref) + "\r\n%%EOF\n";
    return out;
}

void draw_print_boxes(TCadDraw &cad, const TPrintLayout &layout)
{
    // The current layer is set before any rectangle is made and is not restored here.
    cad.CadSettings().current_layer = PrintTileLayer;
    for (const TPrintTile &tile : layout.Tiles) {
        const double cx = (tile.Left + tile.Right) / 2.0;
        const double cy = (tile.Bottom + tile.Top) / 2.0;
        // MakeRectangle takes centre and size; a negative result is treated as no rectangle and is
        // not grouped.
        const int at = cad.MakeRectangle(cx, cy, PrintTileWidth, PrintTileHeight, 0, TileColor);
        if (at >= 0)
            cad.Elements().AddToGroup(at);
    }
    cad.Redraw();
}
