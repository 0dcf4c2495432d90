// Number formats, field readers, colour tables and the format choice shared
// by the CAD file writers and readers.
#include "CadFileCommon.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// str_real rounds to four decimals, drops the zero before the point and keeps at least one digit
// after it. For example, 1.23456 becomes "1.2346" and 99999.99999 rounds up to "100000.0".
TEST(CadFileCommon, StrReal)
{
    const struct {
        double value;
        const char *text;
    } rows[] = {
        {12.5, "12.5"}, {100, "100.0"}, {0, ".0"}, {0.5, ".5"}, {-0.25, "-.25"}, {-3, "-3.0"},
        {1.23456, "1.2346"}, {0.00004, ".0"}, {10.05, "10.05"}, {2.00004, "2.0"},
        {99999.99999, "100000.0"},
        // A negative value that rounds to zero is written without its sign.
        {-0.00004, ".0"}, {-0.0, ".0"}, {-1234.5678, "-1234.5678"}, {1e9, "1000000000.0"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(str_real(r.value), r.text) << r.value;
}

TEST(CadFileCommon, StrIntAndGeneral)
{
    EXPECT_EQ(str_int(0), "0");
    EXPECT_EQ(str_int(-12), "-12");
    EXPECT_EQ(str_int(254), "254");
    // str_general keeps up to 15 significant digits, which is why 0.1 + 0.2 prints as "0.3" and
    // 1/3 prints with 15 threes. Below 0.00001 it switches to E notation ("1E-6"), and so does
    // 1e15, while the 15-digit 123456789012345 stays plain.
    const struct {
        double value;
        const char *text;
    } rows[] = {
        {1, "1"}, {-1, "-1"}, {0, "0"}, {-0.0, "0"}, {0.5, "0.5"}, {123456.789, "123456.789"},
        {0.00001, "0.00001"}, {0.000001, "1E-6"}, {1e15, "1E15"}, {-2.5e-7, "-2.5E-7"},
        {123456789012345, "123456789012345"}, {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(str_general(r.value), r.text) << r.value;
}

TEST(CadFileCommon, Item)
{
    // item returns field n of a line. In CDL the fields are the comma-separated values after the
    // first blank; in IGES they are counted from the start, D works as the exponent mark (1.5D2 =
    // 150) and the ";" ends the line. A field that is not a finite in-range number, or an n out of
    // range, gives 0.
    const struct {
        const char *line;
        int type;
        int n;
        double value;
    } rows[] = {
        {"LINE   1.5,2,3", ctCdl, 1, 1.5},
        {"LINE   1.5,2,3", ctCdl, 3, 3},
        {"LINE   1.5,2,3", ctCdl, 4, 0},
        {"100,1.5D2,3;", ctIges, 2, 150},
        {"100,1.5D2,3;", ctIges, 3, 3},
        {"100,1.5D-1,3;", ctIges, 2, 0.15},
        {"", ctCdl, 1, 0},
        {"NOBLANK", ctCdl, 1, 0},
        {" LINE 7,8", ctCdl, 1, 0},   // a leading blank makes the keyword part of field 1
        {" LINE 7,8", ctCdl, 2, 8},
        {"LINE   1, 2 ,-3e2", ctCdl, 3, -300},
        {"LINE   +4,.5,5.", ctCdl, 1, 4},
        {"LINE   +4,.5,5.", ctCdl, 2, 0.5},
        {"LINE   +4,.5,5.", ctCdl, 3, 5},
        {"LINE   1..2,x,1e400,nan,inf,1.5D,D2,1e", ctCdl, 1, 0},
        {"LINE   1..2,x,1e400,nan,inf,1.5D,D2,1e", ctCdl, 2, 0},
        {"LINE   1..2,x,1e400,nan,inf,1.5D,D2,1e", ctCdl, 3, 0},
        {"LINE   1..2,x,1e400,nan,inf,1.5D,D2,1e", ctCdl, 4, 0},
        {"LINE   1..2,x,1e400,nan,inf,1.5D,D2,1e", ctCdl, 5, 0},
        {"LINE   1..2,x,1e400,nan,inf,1.5D,D2,1e", ctCdl, 6, 0},
        {"LINE   1..2,x,1e400,nan,inf,1.5D,D2,1e", ctCdl, 7, 0},
        {"LINE   1..2,x,1e400,nan,inf,1.5D,D2,1e", ctCdl, 8, 0},
        {"LINE   1e-400", ctCdl, 1, 0},
        {"100,1D999;", ctIges, 2, 0},
        {"LINE   1,2", ctCdl, 0, 0},
        {"LINE   1,2", ctCdl, -5, 0},
        // 23 commas: no fields at all.
        {"LINE   1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", ctCdl, 1, 0},
        {"LINE   1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", ctCdl, 1, 1},
    };
    // The last two rows fix the field limit: 22 commas, 23 fields, still read; 23 commas, 24
    // fields, read as nothing.
    for (const auto &r : rows)
        EXPECT_DOUBLE_EQ(item(r.n, r.line, r.type), r.value) << r.line << " field " << r.n;
}

TEST(CadFileCommon, ValIntStripSpacesAndRounding)
{
    // val_int accepts only a whole signed integer with surrounding spaces; decimals, doubled or
    // trailing signs, letters and values outside 32-bit range give 0.
    const struct {
        const char *text;
        int value;
    } rows[] = {
        {" 12 ", 12}, {"+7", 7}, {"-7", -7}, {"1.5", 0}, {"", 0}, {"   ", 0}, {"+-5", 0}, {"5-", 0},
        {"--5", 0}, {"12a", 0}, {"2147483647", 2147483647}, {"2147483648", 0}, {"-2147483648", INT32_MIN},
        {"99999999999999999999", 0}, {"0000007", 7},
    };
    for (const auto &r : rows)
        EXPECT_EQ(val_int(r.text), r.value) << '"' << r.text << '"';
    // Only spaces are removed; tabs and carriage returns stay.
    EXPECT_EQ(strip_spaces(" a b\tc\r "), "ab\tc\r");
    // round_int rounds halves to even (2.5 to 2, -3.5 to -4), and out-of-range values and NaN give
    // 0.
    EXPECT_EQ(round_int(2.5), 2);
    EXPECT_EQ(round_int(-3.5), -4);
    EXPECT_EQ(round_int(3e9), 0);
    EXPECT_EQ(round_int(std::numeric_limits<double>::quiet_NaN()), 0);
    // trunc_int cuts toward zero and gives 0 outside the int range.
    EXPECT_EQ(trunc_int(-7.9), -7);
    EXPECT_EQ(trunc_int(-3e10), 0);
}

TEST(CadFileCommon, FixCircle)
{
    const struct {
        int view, newview;
        double x, y, z;
    } rows[] = {
        {1, 1, 1, 2, 3}, {2, 2, 1, -3, 2}, {3, 2, -1, 3, 2}, {4, 1, -1, 2, -3},
        {6, 3, -3, -1, 2}, {44, 1, -1, 2, 3}, {5, 5, 1, 2, 3}, {0, 0, 1, 2, 3},
    };
    for (const auto &r : rows) {
        // Every row starts from (1, 2, 3) and from a new view of -99, so each row shows the axis
        // swap and sign change its view causes, and that the new view is always written.
        double x = 1, y = 2, z = 3;
        int nv = -99;
        fix_circle(x, y, z, r.view, nv);
        EXPECT_EQ(nv, r.newview) << r.view;
        EXPECT_EQ(x, r.x) << r.view;
        EXPECT_EQ(y, r.y) << r.view;
        EXPECT_EQ(z, r.z) << r.view;
    }
}

TEST(CadFileCommon, FormatFromExtension)
{
    const struct {
        const char *name;
        int type;
    } rows[] = {
        {"part.Dxf", ctDxf}, {"part.dxf", ctDxf}, {"part.iges", ctIges}, {"part.IGS", ctIges},
        {"part.igs", ctIges}, {"part.cdl", ctCdl}, {"part.CDL", ctCdl}, {"part.txt", ctDxf},
        {"part", ctDxf}, {"/tmp/a.cdl/part", ctDxf}, {"/tmp/a.b/part.igs", ctIges}, {"", ctDxf},
        {"part.cdl.dxf", ctDxf}, {"part.", ctDxf},
    };
    for (const auto &r : rows)
        EXPECT_EQ(cad_type_for_filename(QString::fromUtf8(r.name)), r.type) << r.name;
}

TEST(CadFileCommon, ColourTables)
{
    // CDL: the sixteen colours go out and come back; others go out as lime.
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(get_cdl_color(set_cdl_color(i, 0xFF000000u)), i);
    // A colour not in the CDL table comes back as 10.
    EXPECT_EQ(get_cdl_color(0xFF123456u), 10);
    // Indexes 0 and 15 depend on the second argument: 0 gives grey against black and black against
    // white, and 15 the reverse. Indexes outside the table give green or grey.
    EXPECT_EQ(set_cdl_color(0, 0xFF000000u), 0xFFC0C0C0u);
    EXPECT_EQ(set_cdl_color(0, 0xFFFFFFFFu), 0xFF000000u);
    EXPECT_EQ(set_cdl_color(15, 0xFFFFFFFFu), 0xFFC0C0C0u);
    EXPECT_EQ(set_cdl_color(15, 0xFF000000u), 0xFFFFFFFFu);
    EXPECT_EQ(set_cdl_color(16, 0), 0xFF008000u);
    EXPECT_EQ(set_cdl_color(-1, 0), 0xFFC0C0C0u);
    // DXF: black goes out as 3 and comes back lime; white stays white.
    EXPECT_EQ(get_dxf_color(0xFF000000u), 3);
    EXPECT_EQ(get_dxf_color(0xFFFFFFFFu), 7);
    EXPECT_EQ(get_dxf_color(0x00000000u), 0);
    EXPECT_EQ(set_dxf_color(3, 0), 0xFF00FF00u);
    EXPECT_EQ(set_dxf_color(16, 0), 0xFFFFFFFFu);
    EXPECT_EQ(set_dxf_color(17, 0), 0xFF00FF00u);
    EXPECT_EQ(set_dxf_color(-1, 0), 0xFF00FF00u);
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(get_dxf_color(set_dxf_color(i, 0)), i);
    // IGES: maroon goes out as red's number; black as 0 and back black.
    EXPECT_EQ(get_igs_color(0xFF800000u), 2);
    EXPECT_EQ(set_iges_color(2), 0xFFFF0000u);
    EXPECT_EQ(set_iges_color(get_igs_color(0xFF000000u)), 0xFF000000u);
    EXPECT_EQ(get_igs_color(0xFF123456u), 3);
    EXPECT_EQ(set_iges_color(16), 0xFF00FF00u);
    EXPECT_EQ(set_iges_color(-3), 0xFF00FF00u);
}

TEST(CadFileCommon, LineReader)
{
    // Mixed CR, LF and CRLF endings each end one line; "e\r\r\n" gives "e" and then an empty line.
    TLineReader r("a\r\nb\rc\nd\n\ne\r\r\n");
    std::vector<std::string> lines;
    std::string_view l;
    while (r.next(l))
        lines.emplace_back(l);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "e", ""}));

    // A file's own line end of two or three bytes, told by its first line,
    // is one line end; an empty line stays one.
    const std::vector<std::string> expected{"0", "SECTION", "", "  1", "", ""};
    // Each ending style is tried on the same six lines, and every one, including the two- and
    // three-byte ones, must read back unchanged.
    for (const char *end : {"\n", "\r\n", "\r", "\n\r", "\r\r\n"}) {
        std::string text;
        for (const std::string &line : expected)
            text += line + end;
        TLineReader ends(text);
        std::vector<std::string> read;
        while (ends.next(l))
            read.emplace_back(l);
        EXPECT_EQ(read, expected) << testing::PrintToString(end);
    }
}

TEST(CadFileCommon, ElementFilter)
{
    ensureApp();
    TSettings s;
    TElements e;
    const int kinds[] = {etPoint, etLine, etArc, etCircle, etText, etArrow, etLeader, etWitness, etImage, 8, 0};
    for (const int k : kinds) {
        TElement *el = e.Add();
        el->SetEtype(k);
        el->SetLayer(1);
    }
    auto written = [&](int type) {
        std::vector<int> out;
        for (int i = 0; i < e.Count(); ++i)
            if (cad_writes(type, s, *e[i]))
                out.push_back(e[i]->Etype());
        return out;
    };
    // Each writer keeps only the kinds it can hold, and the values are those kinds' Etype numbers
    // in list order.
    EXPECT_EQ(written(ctCdl), (std::vector<int>{1, 2, 3, 4, 6, 7, 9}));
    EXPECT_EQ(written(ctDxf), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(written(ctIges), (std::vector<int>{1, 2, 3}));
    // The point gets an infinite coordinate, the line is deleted and the arc is moved to a hidden
    // layer, so each of them is dropped and a single element is left.
    e[1]->SetDeleted(true);
    e[2]->SetLayer(3);
    s.visible_layer[3] = false;
    e[0]->SetCoord(2, std::numeric_limits<double>::infinity());
    EXPECT_EQ(written(ctDxf), (std::vector<int>{4}));
}

} // namespace
