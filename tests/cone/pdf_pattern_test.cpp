#include "PdfPattern.h"

#include "CadDrawMain.h"
#include "PdfChecks.h"

#include <QGuiApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <regex>

namespace {

TPrintLayout layoutOf(double minX, double minY, double maxX, double maxY)
{
    return layout_print_tiles(minX, minY, maxX, maxY);
}

// Byte offsets of the object lines "n 0 obj" at the start of a line.
std::vector<std::size_t> objectOffsets(const std::string &text)
{
    std::vector<std::size_t> out;
    const std::regex head("(^|\n|\r\n)([0-9]+) 0 obj");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), head); it != std::sregex_iterator(); ++it)
        out.push_back(static_cast<std::size_t>(it->position(2)));
    return out;
}

// The numbers after "/Length n 0 R" objects: "n 0 obj\r\nL\r\nendobj".
std::vector<int> lengths(const std::string &text)
{
    std::vector<int> out;
    const std::regex len("[0-9]+ 0 obj\r\n([0-9]+)\r\nendobj\n");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), len); it != std::sregex_iterator(); ++it)
        out.push_back(std::stoi((*it)[1]));
    return out;
}

std::vector<std::string> labels(const std::string &text)
{
    std::vector<std::string> out;
    const std::regex label("\\(Row:\\\\040([0-9]+)\\\\040Col:([0-9]+)\\) Tj");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), label); it != std::sregex_iterator(); ++it)
        out.push_back("Row: " + (*it)[1].str() + " Col:" + (*it)[2].str());
    return out;
}

void checkOutside(const std::string &bytes, std::size_t pages)
{
    QTemporaryDir dir;
    const QString path = writePdf(dir, bytes);
    EXPECT_TRUE(qpdfAccepts(path));
    EXPECT_EQ(renderPages(path, 36).size(), pages);
}

} // namespace

TEST(PdfPattern, OneLineGivesTheExactFile)
{
    TPrintLayout layout = layoutOf(0, 0, 2, 3);
    ASSERT_EQ(layout.Tiles.size(), 1u);
    const std::string pdf = pdf_file_text(layout, {{0, 0, 2, 3}});
    EXPECT_EQ(pdf.size(), 991u);
    EXPECT_EQ(pdf.substr(0, 9), "%PDF-1.3\n");
    EXPECT_EQ(objectOffsets(pdf), (std::vector<std::size_t>{19, 68, 127, 193, 291, 481, 724}));
    EXPECT_EQ(lengths(pdf), std::vector<int>{182});
    EXPECT_EQ(pdf.find("\nxref\r\n"), 744u);
    EXPECT_NE(pdf.find("startxref\r\n745\r\n%%EOF\n"), std::string::npos);
    EXPECT_NE(pdf.find("stream\r\n/F1 10 Tf\r\n18 558 m\r\n162 774 l\r\nS\r\n18 774 m\r\n"), std::string::npos);
    EXPECT_NE(pdf.find("/Kids [ 5 0 R ]\n/Count 1\n"), std::string::npos);
    // The stream data is L bytes: from "/F1 10 Tf" up to the line end before
    // the empty line that ends it.
    const std::size_t from = pdf.find("stream\r\n") + 8;
    const std::size_t to = pdf.find("\r\nendstream");
    EXPECT_EQ(to - from, 182u);
    // Each cross-reference entry is 20 bytes.
    EXPECT_NE(pdf.find("0000000000 65535 f\r\n0000000019 00000 n\r\n0000000068 00000 n\r\n"), std::string::npos);
    checkOutside(pdf, 1);
}

// Repaired fault: tiles and lines were held in 32-bit floats, which moved a
// line of a pattern lying far from the origin (a nearly straight cone's,
// developed about its far apex) by a third of a point on the page. A line
// 1.333 units long at x = 133400 keeps its length to the last decimal.
TEST(PdfPattern, LinesFarFromTheOriginKeepTheirPlace)
{
    TPrintLayout layout = layoutOf(133400.123, 80000.5, 133401.456, 80002.25);
    ASSERT_EQ(layout.Tiles.size(), 1u);
    const std::string pdf = pdf_file_text(layout, {{133400.123, 80000.5, 133401.456, 80002.25}});
    // (1.333 * 72 + 18, 10.5 * 72 + 18) from (18, 8.75 * 72 + 18).
    EXPECT_NE(pdf.find("\r\n18 648 m\r\n113.976 774 l\r\nS\r\n"), std::string::npos) << pdf;
}

TEST(PdfPattern, ColumnsAndRows)
{
    const struct {
        double w, h;
        long long columns, rows;
    } cases[] = {{16.0, 10.5, 2, 1}, {16.01, 10.5, 3, 1}, {8, 10.51, 1, 2}, {0.001, 0.001, 1, 1},
                 {48, 52.5, 6, 5}, {48.01, 52.5, 7, 5}, {0, 5, 0, 0}, {5, 0, 0, 0}, {-1, -1, 0, 0}};
    for (const auto &c : cases) {
        const TPrintLayout l = layoutOf(3, -2, 3 + c.w, -2 + c.h);
        EXPECT_EQ(l.Columns, c.columns) << c.w;
        EXPECT_EQ(l.Rows, c.rows) << c.h;
    }
    // 30 tiles are recorded, 31 refused; nothing is laid out for extents
    // that are empty, not finite or enormous.
    EXPECT_EQ(layoutOf(0, 0, 48, 52.5).Tiles.size(), 30u);
    EXPECT_FALSE(layoutOf(0, 0, 48, 52.5).tooBig());
    EXPECT_TRUE(layoutOf(0, 0, 8 * 31, 10).tooBig());
    EXPECT_TRUE(layoutOf(0, 0, 8 * 31, 10).Tiles.empty());
    EXPECT_TRUE(layoutOf(-1e300, -1e300, 1e300, 1e300).tooBig());
    EXPECT_TRUE(layoutOf(-1e300, -1e300, 1e300, 1e300).Tiles.empty());
    EXPECT_EQ(layoutOf(1e300, 1e300, -1e300, -1e300).count(), 0);
    EXPECT_EQ(layoutOf(0, 0, std::nan(""), 1).count(), 0);
    EXPECT_EQ(layoutOf(0, 0, INFINITY, 1).count(), 0);
}

TEST(PdfPattern, TilesShareSidesAndCoverTheExtents)
{
    const TPrintLayout l = layoutOf(-3.5, 1.25, 40, 50);
    ASSERT_EQ(l.Tiles.size(), static_cast<std::size_t>(l.count()));
    for (std::size_t k = 0; k < l.Tiles.size(); ++k) {
        const TPrintTile &t = l.Tiles[k];
        EXPECT_EQ(t.Row, static_cast<int>(k / l.Columns) + 1);
        EXPECT_EQ(t.Column, static_cast<int>(k % l.Columns) + 1);
        EXPECT_DOUBLE_EQ(t.Right - t.Left, 8.0);
        EXPECT_DOUBLE_EQ(t.Top - t.Bottom, 10.5);
        if (t.Column > 1) {
            EXPECT_EQ(t.Left, l.Tiles[k - 1].Right);
        }
        if (t.Row > 1) {
            EXPECT_EQ(t.Top, l.Tiles[k - static_cast<std::size_t>(l.Columns)].Bottom);
        }
    }
    EXPECT_EQ(l.Tiles.front().Left, -3.5f);
    EXPECT_EQ(l.Tiles.front().Top, 50.0f);
    EXPECT_GE(l.Tiles.back().Right, 40.0f);
    EXPECT_LE(l.Tiles.back().Bottom, 1.25f);
}

TEST(PdfPattern, EmptyTilesGetNoPage)
{
    TPrintLayout l = layoutOf(0, 0, 24, 10.5);
    ASSERT_EQ(l.Tiles.size(), 3u);
    const std::string pdf = pdf_file_text(l, {{1, 1, 2, 2}, {20, 3, 23, 9}});
    EXPECT_EQ(labels(pdf), (std::vector<std::string>{"Row: 1 Col:1", "Row: 1 Col:3"}));
    EXPECT_NE(pdf.find("/Kids [ 5 0 R 8 0 R ]\n/Count 2\n"), std::string::npos);
    EXPECT_FALSE(l.Tiles[1].Used);
    EXPECT_EQ(l.usedPages(), 2);
    EXPECT_NE(pdf.find("/Size 11\r\n"), std::string::npos);
    checkOutside(pdf, 2);

    // No line at all: no page.
    TPrintLayout none = layoutOf(0, 0, 24, 10.5);
    pdf_file_text(none, {});
    EXPECT_EQ(none.usedPages(), 0);
}

TEST(PdfPattern, LinesReachEveryTileTheirBoxMeets)
{
    // The two corners in either order: a line drawn right to left lies on
    // both tiles.
    TPrintLayout l = layoutOf(0, 0, 16, 5);
    ASSERT_EQ(l.Tiles.size(), 2u);
    const std::string pdf = pdf_file_text(l, {{9, 1, 7, 1}});
    EXPECT_EQ(l.usedPages(), 2);
    // On the first tile (left 0) and on the second (left 8), written whole.
    EXPECT_NE(pdf.find("666 486 m\r\n522 486 l\r\n"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("90 486 m\r\n-54 486 l\r\n"), std::string::npos);

    // Within 0.25 outside a tile's side the line is on that tile's page too.
    const struct {
        TPrintLine line;
        bool first, second;
    } cases[] = {
        {{8.2f, 1, 8.2f, 2}, true, true},
        {{8.3f, 1, 8.4f, 2}, false, true},
        {{-0.2f, 1, -0.1f, 2}, true, false},
        {{-0.3f, 1, -0.26f, 2}, false, false},
        {{1, 5.2f, 2, 5.2f}, true, false},
        {{1, 5.3f, 2, 5.4f}, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(line_meets_tile(c.line, l.Tiles[0]), c.first) << c.line.X1 << "," << c.line.Y1;
        EXPECT_EQ(line_meets_tile(c.line, l.Tiles[1]), c.second) << c.line.X1 << "," << c.line.Y1;
    }
}

TEST(PdfPattern, OnlyLinesOfThePatternGoIn)
{
    TCadDraw cad;
    cad.MakeLine(0, 0, 0, 1, 1, 0); // kept
    cad.MakeArc(1, 0, 0, 0, 1, 0, 90);
    cad.MakeText(0, 0, QStringLiteral("x"));
    cad.MakeRectangle(0, 0, 2, 2, 0, 0xFF008000u);
    cad.MakePoint(1, 1, 0);
    const int grey = cad.MakeLine(0, 0, 0, 2, 2, 0);
    cad.Elements()[grey]->SetLineColor(0xFF808080u);
    const int seven = cad.MakeLine(0, 0, 0, 3, 3, 0);
    cad.Elements()[seven]->SetLayer(7);
    const int eight = cad.MakeLine(0, 0, 0, 4, 4, 0);
    cad.Elements()[eight]->SetLayer(8);
    const int deleted = cad.MakeLine(0, 0, 0, 5, 5, 0);
    cad.Elements()[deleted]->SetDeleted(true);
    const int kept = cad.MakeLine(6, 7, 0, 8, 9, 0);
    const std::vector<TPrintLine> lines = printable_lines(cad.Elements());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].X1, 6.0f);
    EXPECT_EQ(lines[1].Y2, 9.0f);
    (void)kept;

    TPrintLayout l = layoutOf(0, 0, 9, 9);
    draw_print_boxes(cad, l);
    EXPECT_EQ(printable_lines(cad.Elements()).size(), 2u); // the tiles stay out
    const TElement *tile = cad.Elements()[cad.Elements().Count() - 1];
    EXPECT_EQ(tile->Etype(), etRectangle);
    EXPECT_EQ(tile->Layer(), 4);
    EXPECT_EQ(tile->LineColor(), 0xFF008000u);
    EXPECT_EQ(cad.CadSettings().current_layer, 4);
}

TEST(PdfPattern, NumbersUseAPointInAnyLocale)
{
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const struct {
            float value;
            const char *text;
        } cases[] = {{18.5f, "18.5"}, {20.0f, "20"}, {1.00004f, "1"}, {0.0f, "0"}, {-0.00001f, "0"},
                     {-12.25f, "-12.25"}, {123456.789f, "123456.7891"}, {0.12345f, "0.1235"}};
        for (const auto &c : cases)
            EXPECT_EQ(pdf_float_to_text(c.value), c.text) << c.value;
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(xformat(745), "0000000745");
    EXPECT_EQ(xformat(0), "0000000000");
}
