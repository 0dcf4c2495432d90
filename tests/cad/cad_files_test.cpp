// The CDL, DXF and IGES writers and readers: examples byte for byte, golden
// files, round trips, reader rules and malformed input.
#include "CadDrawMain.h"
#include "CadSamples.h"
#include "TestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Each Drawing runs ensureApp in its constructor, so a Drawing declared only to receive a
// read-back still has it done before any reader runs; settings and elements start
// default-constructed.
struct Drawing {
    TSettings settings;
    TElements elements;
    Drawing() { ensureApp(); }
};

// Splits on '\n' with getline, so a trailing newline adds no empty last entry and a '\r' would
// stay on its line; the 80-character checks on IGES records hold only when those records end in a
// bare '\n'.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        out.push_back(l);
    return out;
}

// One element as the tests compare it: kind, coordinates to 4 decimals,
// colour, layer, line type and view.
std::string describe(const TElement &e)
{
    // The leading number is Etype(); the expectations read 1 for points, 2 for lines and 3 for
    // arcs and circles.
    std::ostringstream s;
    s << e.Etype();
    // GetCoord is 1-based; for an arc the expectations show centre x, y, z, then radius, start and
    // end angle, and a point uses only the first three.
    for (int i = 1; i <= 6; ++i)
        s << ' ' << str_real(e.GetCoord(i));
    // Only the colour is printed in hex; std::dec switches back so a layer of 254 reads "l254" and
    // not "lfe".
    s << std::hex << " c" << e.LineColor() << std::dec << " l" << e.Layer() << " t" << e.linetype() << " v"
      << e.view();
    return s.str();
}

// Skips elements marked Deleted(), so lists compare only live elements while Count() still
// includes deleted ones.
std::vector<std::string> describe_all(const TElements &E)
{
    std::vector<std::string> out;
    for (int i = 0; i < E.Count(); ++i)
        if (!E[i]->Deleted())
            out.push_back(describe(*E[i]));
    return out;
}

std::string write_as(int type, const TSettings &S, const TElements &E, const char *name = "sample.igs")
{
    std::string out;
    if (type == ctCdl)
        write_cdl(S, E, out);
    else if (type == ctDxf)
        write_dxf(S, E, out);
    else
        write_iges(S, E, out, QString::fromLatin1(name));
    return out;
}

// The background reaches only the CDL and DXF readers; the IGES reader takes none and is called
// here without its optional reason string.
bool read_as(int type, TSettings &S, TElements &E, std::string_view bytes, TAlphaColor background = 0)
{
    if (type == ctCdl)
        return read_cdl(S, E, bytes, background);
    if (type == ctDxf)
        return read_dxf(S, E, bytes, background);
    return read_iges(S, E, bytes);
}

// ---- CDL ----------------------------------------------------------------------

TEST(CadFileCdl, Example)
{
    Drawing d;
    // A white line from (0,0,0) to (10,5.5,0); the writer puts four VIEW records first, prints 0
    // as ".0" and 10 as "10.0", and writes white as colour 15 before the last three fields.
    make_element(d.settings, d.elements, etLine, 0xFFFFFFFFu, 0, 0, 0, 10, 5.5, 0, 0, 0, 1, 0, 1);
    EXPECT_EQ(write_as(ctCdl, d.settings, d.elements), "VIEW   1,1,0,0,0,1,0,0,0,1\n"
                                                       "VIEW   2,1,0,0,0,0,-1,0,1,0\n"
                                                       "VIEW   3,0,0,1,1,0,0,0,1,0\n"
                                                       "VIEW   4,0,0,0,0,0,0,0,0,0\n"
                                                       "LINE   .0,.0,.0,10.0,5.5,.0,15,1,0,1\n");
}

TEST(CadFileCdl, ReaderRules)
{
    Drawing d;
    // View numbers 9, 0 and -3, a circle of radius 0, a record ended by a bare "\r", a keyword
    // after a blank, records that make no element (ARROW, SPLINE, LINETYPE), and out-sized
    // coordinates 1e12 and 2e9 beside a "nan".
    const std::string text = "VIEW   9,1,2,3,4,5,6,7,8,9\n"
                             "VIEW   0,5,5,5,5,5,5,5,5,5\n"
                             "VIEW   -3,5,5,5,5,5,5,5,5,5\n"
                             "CIRCLE 1,2,3,4,2,12,3,0,,1\n"
                             "CIRCLE 1,2,3,0,2,12,3,0,,1\n"
                             "ARC    0,0,0,2,0,.00005,1,15,1,0,1\r\n"
                             "ARC    0,0,0,2,10,.00005,9,0,300,0,1\r"
                             " LINE 7,8,9,1,2,3,15,1,0\n"
                             "VLINE  1,2,3,4,5,6,9,12,4,2\n"
                             "VPOINT 1,2,3,9,12,6\n"
                             "POINT  1,2,3,12,6,5\n"
                             "ARROW  1,1,1,1,1,1,1\n"
                             "SPLINE 1,2,3\n"
                             "LINETYPE 1,2,3\n"
                             "LINE   1e12,0,0,1,1,1,15,1,0,1\n"
                             "LINE   1,nan,0,1,1,1,15,1,0,1\n"
                             "POINT  0,0,2e9,15,1\n";
    // A white background, so colour 15 (white) reads as silver on the records that use it.
    read_cdl(d.settings, d.elements, text, 0xFFFFFFFFu);
    // The VIEW record numbered 9 is the one that reaches arc_view[4], and its nine values are
    // stored transposed: file order 1..9 becomes 1,4,7,2,5,8,3,6,9.
    EXPECT_EQ(d.settings.arc_view[4].m, (std::array<double, 9>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
    // Eight elements from seventeen records: the VIEW records, the radius-0 circle, ARROW, SPLINE,
    // LINETYPE, the 1e12 line and the 2e9 point make none. The view-2 circle at (1,2,3) comes back
    // at (1,-3,2); the arc from 0 to .00005 degrees widens to 0..360 while the one from 10 keeps
    // its start; layer 300 keeps its low 8 bits, 300 & 255 = 44.
    EXPECT_EQ(describe_all(d.elements),
              (std::vector<std::string>{
                  "3 1.0 -3.0 2.0 4.0 .0 360.0 cffff0000 l3 t0 v2",  // view-2 circle re-oriented
                  "3 .0 .0 .0 2.0 .0 360.0 cffc0c0c0 l1 t0 v1",      // white on white reads silver
                  "3 .0 .0 .0 2.0 10.0 .0 cff000000 l44 t0 v1",      // view 9 becomes 1; layer 300 keeps 8 bits
                  "2 .0 8.0 9.0 1.0 2.0 3.0 cffc0c0c0 l1 t0 v1",     // keyword after a blank: field 1 reads 0
                  "2 1.0 2.0 3.0 4.0 5.0 6.0 cffff0000 l4 t2 v1",
                  "1 1.0 2.0 3.0 .0 .0 .0 cffff0000 l6 t0 v1",
                  "1 1.0 2.0 3.0 .0 .0 .0 cffff0000 l6 t0 v1",
                  "2 1.0 .0 .0 1.0 1.0 1.0 cffc0c0c0 l1 t0 v1",      // "nan" reads 0
              }));
}

TEST(CadFileCdl, RoundTripIsExact)
{
    Drawing d;
    // Lines, arcs in every view and points of line type 0 in all sixteen colours.
    static constexpr TAlphaColor colours[16] = {
        0xFF000000u, 0xFF008000u, 0xFF800000u, 0xFF808000u, 0xFFFFFF00u, 0xFF008080u, 0xFF800080u, 0xFF808080u,
        0xFF000080u, 0xFF0000FFu, 0xFF00FF00u, 0xFF00FFFFu, 0xFFFF0000u, 0xFFFF00FFu, 0xFFC0C0C0u, 0xFFFFFFFFu,
    };
    // Each of the 16 passes adds a line, an arc and a point, 48 elements; fractions such as 1/3
    // and -0.0001 are compared only to the four decimals describe prints.
    for (int i = 0; i < 16; ++i) {
        // The trailing arguments give the lines line type i % 3 and layer 1 + i; the arcs below
        // use line type 2, layers 20 + i and views 1 to 4, the points layer 254.
        make_element(d.settings, d.elements, etLine, colours[i], i, -i * 0.5, 0.125, 1.0 / 3, i * 7.25, -0.0001, 0,
                     i % 3, 1 + i, 0, 1);
        make_element(d.settings, d.elements, etArc, colours[i], i, 2, -3, 1 + i, 10 * i, 350, 0, 2, 20 + i, 0,
                     1 + i % 4);
        make_element(d.settings, d.elements, etPoint, colours[i], -i, 2.5, 1e6, 0, 0, 0, 0, 0, 254, 0, 1);
    }
    // Extreme values in one view matrix; the byte-equal rewrite below holds only if they survive
    // the CDL text.
    d.settings.arc_view[2].m = {0.5, 1e-7, -2e15, 1, 2, 3, 4, 5, 6};
    const std::string first = write_as(ctCdl, d.settings, d.elements);
    Drawing back;
    reset_arc_views(back.settings);
    back.settings.arc_view[4].defined = false;
    read_cdl(back.settings, back.elements, first, 0xFF000000u);
    // Black and white on a black background: black comes back silver, so
    // compare on a neutral background instead.
    Drawing neutral;
    reset_arc_views(neutral.settings);
    // 0xFF123456 is neither black nor white, so no colour is replaced on reading and all sixteen
    // come back as written.
    read_cdl(neutral.settings, neutral.elements, first, 0xFF123456u);
    EXPECT_EQ(describe_all(neutral.elements), describe_all(d.elements));
    // Writing the read-back again gives the same bytes, so the view records and every element pass
    // through CDL text without change.
    EXPECT_EQ(write_as(ctCdl, neutral.settings, neutral.elements), first);
}

// ---- DXF ----------------------------------------------------------------------

TEST(CadFileDxf, Example)
{
    Drawing d;
    // The writer mixes CR LF with bare LF after group-0 codes, pads codes only in the section
    // header, puts the line on layer "1" and writes white as colour 7.
    make_element(d.settings, d.elements, etLine, 0xFFFFFFFFu, 0, 0, 0, 10, 5, 0, 0, 0, 1, 0, 1);
    EXPECT_EQ(write_as(ctDxf, d.settings, d.elements),
              "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\n"
              "LINE\r\n8\r\n1\n"
              "10\r\n.0\r\n20\r\n.0\r\n30\r\n.0\r\n11\r\n10.0\r\n21\r\n5.0\r\n31\r\n.0\r\n62\r\n7\r\n0\n"
              "ENDSEC\r\n0\r\nEOF\n");
    Drawing empty;
    // An empty drawing still writes the ENTITIES section, its end and EOF.
    EXPECT_EQ(write_as(ctDxf, empty.settings, empty.elements),
              "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\nENDSEC\r\n0\r\nEOF\n");
}

// A DXF entity text from group/value pairs.
std::string entity(const char *name, std::initializer_list<std::pair<const char *, const char *>> groups)
{
    // Group 0 and the name, then each code and value on its own line with bare LF; codes go out as
    // given, so a caller can pad one such as " 20".
    std::string s = std::string("  0\n") + name + "\n";
    for (const auto &g : groups)
        s += std::string(g.first) + "\n" + g.second + "\n";
    return s;
}

std::string polyline(int vertices, bool closed)
{
    // Layer 4, group 66 set to 1 and flag 70 set to 1 only when closed.
    std::string s = entity("POLYLINE", {{"8", "4"}, {"66", "1"}, {"70", closed ? "1" : "0"}, {"10", "0"},
                                        {"20", "0"}, {"30", "0"}});
    for (int i = 0; i < vertices; ++i) {
        // Vertex i sits at x = 10i, y = i*i, so vertex 3 is at (30, 9); SEQEND then ends the list.
        const std::string x = std::to_string(i * 10), y = std::to_string(i * i);
        s += "  0\nVERTEX\n  8\n4\n 10\n" + x + "\n 20\n" + y + "\n 30\n0\n";
    }
    s += entity("SEQEND", {{"8", "4"}});
    return s;
}

TEST(CadFileDxf, Polylines)
{
    // Each row gives the vertex count, the closed flag and the lines expected: an open polyline of
    // n vertices makes n - 1 lines, a closed one n, and a single vertex none.
    const struct {
        int vertices;
        bool closed;
        int lines;
    } rows[] = {{4, false, 3}, {4, true, 4}, {1, false, 0}, {2, false, 1}, {3, true, 3}};
    for (const auto &r : rows) {
        Drawing d;
        const std::string text = "  0\nSECTION\n  2\nENTITIES\n" + polyline(r.vertices, r.closed) +
                                 entity("LINE", {{"8", "2"}, {"10", "1"}, {"20", "2"}, {"11", "3"}, {"21", "4"}}) +
                                 "  0\nENDSEC\n  0\nEOF\n";
        read_dxf(d.settings, d.elements, text, 0);
        // One more element than polyline segments, for the plain LINE that follows; the message
        // names the row when the count differs.
        ASSERT_EQ(d.elements.Count(), r.lines + 1) << r.vertices << (r.closed ? " closed" : " open");
        for (int i = 0; i < r.lines; ++i) {
            const TElement &e = *d.elements[i];
            // The closing segment wraps to vertex 0: closed with 4 vertices, i = 3 joins (30, 9)
            // to (0, 0).
            const int a = i, b = (i + 1) % r.vertices;
            EXPECT_EQ(e.GetCoord(1), a * 10);
            EXPECT_EQ(e.GetCoord(2), a * a);
            EXPECT_EQ(e.GetCoord(4), b * 10);
            EXPECT_EQ(e.GetCoord(5), b * b);
            EXPECT_EQ(e.Layer(), 4);
        }
        // The plain line after the polyline reads normally.
        EXPECT_EQ(describe(*d.elements[r.lines]), "2 1.0 2.0 .0 3.0 4.0 .0 cff00ff00 l2 t1 v1");
    }
}

TEST(CadFileDxf, ExtrusionsAndValues)
{
    Drawing d;
    // Resets the views first, so the defined flags checked below start from reset_arc_views and
    // show what the extrusions add.
    reset_arc_views(d.settings);
    // Three identical arcs with extrusions (0,0,-1), (0,-1,0) and (1,0,0); then padded values and
    // a padded code, unreadable numbers, a colour beyond 32 bits, two lines with bad end values,
    // and a LINE placed after EOF.
    const std::string text =
        entity("ARC", {{"8", "1"}, {"10", "2"}, {"20", "3"}, {"30", "4"}, {"40", "5"}, {"50", "30"}, {"51", "60"},
                       {"210", "0"}, {"220", "0"}, {"230", "-1"}}) +
        entity("ARC", {{"8", "1"}, {"10", "2"}, {"20", "3"}, {"30", "4"}, {"40", "5"}, {"50", "30"}, {"51", "60"},
                       {"210", "0"}, {"220", "-1"}, {"230", "0"}}) +
        entity("ARC", {{"8", "1"}, {"10", "2"}, {"20", "3"}, {"30", "4"}, {"40", "5"}, {"50", "30"}, {"51", "60"},
                       {"210", "1"}, {"220", "0"}, {"230", "0"}}) +
        entity("CIRCLE", {{"8", "LayerA"}, {"10", "  7.5"}, {" 20", "-1 "}, {"40", "2"}, {"62", "7"}}) +
        entity("POINT", {{"8", "3"}, {"10", "1"}, {"20", "x1"}, {"30", "1e500"}, {"62", "999999999999"}}) +
        entity("LINE", {{"8", "1"}, {"10", "1"}, {"11", "nan"}}) +
        entity("LINE", {{"8", "1"}, {"10", "1"}, {"11", "2e9"}}) + "  0\nEOF\n" +
        entity("LINE", {{"8", "1"}, {"10", "1"}});
    read_dxf(d.settings, d.elements, text, 0);
    // The (0,0,-1) arc mirrors: x and z negate and angles 30..60 become 180-60 = 120 to 180-30 =
    // 150; the other two keep their data in views 2 and 5. "LayerA" reads layer 1, "x1" and
    // "1e500" read 0, the 2e9 line makes no element and nothing after EOF is read.
    EXPECT_EQ(describe_all(d.elements), (std::vector<std::string>{
                                            "3 -2.0 3.0 -4.0 5.0 120.0 150.0 cff00ff00 l1 t1 v1",
                                            "3 2.0 3.0 4.0 5.0 30.0 60.0 cff00ff00 l1 t1 v2",
                                            "3 2.0 3.0 4.0 5.0 30.0 60.0 cff00ff00 l1 t1 v5",
                                            "3 7.5 -1.0 .0 2.0 .0 360.0 cffffffff l1 t1 v1",
                                            "1 1.0 .0 .0 .0 .0 .0 cff000000 l3 t0 v1", // colour beyond 32 bits reads 0
                                            "2 1.0 .0 .0 .0 .0 .0 cff00ff00 l1 t1 v1", // "nan" reads 0
                                        }));
    EXPECT_TRUE(d.settings.arc_view[2].defined);
    // The (0,-1,0) extrusion defines slot 2 with this matrix, while slot 3 stays undefined.
    EXPECT_EQ(d.settings.arc_view[2].m, (std::array<double, 9>{1, 0, 0, 0, 0, 1, 0, -1, 0}));
    EXPECT_FALSE(d.settings.arc_view[3].defined);
    // arc_view_slot gives slot 5 for the (1,0,0) extrusion's view with its own matrix; slot 6
    // exists but stays undefined and 7 has no slot, returning null.
    ASSERT_NE(arc_view_slot(d.settings, 5), nullptr);
    EXPECT_TRUE(arc_view_slot(d.settings, 5)->defined);
    EXPECT_EQ(arc_view_slot(d.settings, 5)->m, (std::array<double, 9>{0, 1, 0, 0, 0, 1, 1, 0, 0}));
    EXPECT_FALSE(arc_view_slot(d.settings, 6)->defined);
    EXPECT_EQ(arc_view_slot(d.settings, 7), nullptr);
}

TEST(CadFileDxf, EntityNamesCountOnlyAsValuesOfGroupZero)
{
    // A plain LINE and its describe output, reused by the rows that end with it.
    const std::string line = entity("LINE", {{"8", "2"}, {"10", "1"}, {"20", "2"}, {"11", "3"}, {"21", "4"}});
    const std::string lineRead = "2 1.0 2.0 .0 3.0 4.0 .0 cff00ff00 l2 t1 v1";
    // Each row puts an entity name where it is not an entity: as a value of another group, inside
    // the header, or on a code line; only a LINE that follows a real group 0 may make an element.
    const struct {
        const char *what;
        std::string text;
        std::vector<std::string> elements;
    } rows[] = {
        {"a text reading LINE", entity("TEXT", {{"8", "1"}, {"10", "5"}, {"20", "6"}, {"1", "LINE"}}), {}},
        {"a text reading LINE, then a line",
         entity("TEXT", {{"1", "LINE"}, {"10", "5"}}) + line, {lineRead}},
        {"names as values of other groups",
         entity("TEXT", {{"1", "ARC"}, {"3", "POINT"}, {"7", "CIRCLE"}, {"8", "POLYLINE"}, {"2", "VERTEX"},
                         {"6", "SEQEND"}}) + line,
         {lineRead}},
        {"a text reading EOF ends nothing", entity("TEXT", {{"1", "EOF"}}) + line, {lineRead}},
        {"a header before the entities",
         "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$CLAYER\n  8\nLINE\n  0\nENDSEC\n"
         "  0\nSECTION\n  2\nENTITIES\n" + line + "  0\nENDSEC\n  0\nEOF\n",
         {lineRead}},
        {"a name on a code line", std::string("LINE\n10\n1\n"), {}},
    };
    for (const auto &r : rows) {
        Drawing d;
        // Every row gets "  0\nEOF\n" appended; in the last row "LINE" stands where a code
        // belongs, so the pairs are out of step and no element forms.
        read_dxf(d.settings, d.elements, r.text + "  0\nEOF\n", 0);
        EXPECT_EQ(describe_all(d.elements), r.elements) << r.what;
    }
}

// The same file with each kind of line end (LF CR, and CR CR LF, a CR LF
// file converted once more, included) reads the same entities; an empty value
// line (an empty text) still reads as one empty line, so the pairs that
// follow it stay in step.
TEST(CadFileDxf, EveryKindOfLineEndReadsTheSameEntities)
{
    // A TEXT with two empty values, a red line, a closed three-vertex polyline, an arc and a
    // point.
    const std::string lf =
        "  0\nSECTION\n  2\nENTITIES\n" + entity("TEXT", {{"8", "1"}, {"10", "5"}, {"1", ""}, {"7", ""}}) +
        entity("LINE", {{"8", "2"}, {"10", "1"}, {"20", "2"}, {"11", "3"}, {"21", "4"}, {"62", "1"}}) +
        polyline(3, true) +
        entity("ARC", {{"8", "3"}, {"10", "2"}, {"20", "3"}, {"40", "5"}, {"50", "30"}, {"51", "60"}}) +
        entity("POINT", {{"8", "4"}, {"10", "7"}, {"20", "8"}}) + "  0\nENDSEC\n  0\nEOF\n";
    Drawing reference;
    read_dxf(reference.settings, reference.elements, lf, 0);
    // Six elements: the line, three polyline segments, the arc and the point; the TEXT makes none,
    // so the line comes first.
    ASSERT_EQ(reference.elements.Count(), 6);
    // Group 62 value 1 reads red.
    EXPECT_EQ(describe(*reference.elements[0]), "2 1.0 2.0 .0 3.0 4.0 .0 cffff0000 l2 t1 v1");
    const struct {
        const char *what, *end;
    } ends[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}, {"LF CR", "\n\r"}, {"CR CR LF", "\r\r\n"}};
    for (const auto &e : ends) {
        std::string text;
        // Each LF is replaced by the row's line end; the CR CR LF row stands for a CR LF file
        // converted once more.
        for (const char c : lf)
            text += c == '\n' ? std::string(e.end) : std::string(1, c);
        Drawing d;
        read_dxf(d.settings, d.elements, text, 0);
        EXPECT_EQ(describe_all(d.elements), describe_all(reference.elements)) << e.what;
    }
    // The files of our own writer mix CR LF and LF; converted once more they
    // still read the same.
    Drawing ours;
    make_element(ours.settings, ours.elements, etLine, 0xFFFFFFFFu, 0, 0, 0, 10, 5, 0, 0, 0, 1, 0, 1);
    make_element(ours.settings, ours.elements, etArc, 0xFFFF0000u, 1, 2, 0, 3, 10, 80, 0, 0, 2, 0, 1);
    const std::string written = write_as(ctDxf, ours.settings, ours.elements);
    std::string converted;
    // Converting the writer's mix turns its CR LF into CR CR LF and its bare LF into CR LF, so
    // both kinds meet in one file.
    for (const char c : written)
        converted += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Drawing first, again;
    read_dxf(first.settings, first.elements, written, 0);
    read_dxf(again.settings, again.elements, converted, 0);
    // With background 0 the white line stays white, and the arc on layer 2 keeps centre (1,2,0),
    // radius 3 and angles 10 to 80.
    EXPECT_EQ(describe_all(first.elements), (std::vector<std::string>{"2 .0 .0 .0 10.0 5.0 .0 cffffffff l1 t1 v1",
                                                                       "3 1.0 2.0 .0 3.0 10.0 80.0 cffff0000 l2 t1 v1"}));
    EXPECT_EQ(describe_all(again.elements), describe_all(first.elements));
}

// ---- IGES ---------------------------------------------------------------------

TEST(CadFileIges, LineArcAndPoint)
{
    Drawing d;
    make_element(d.settings, d.elements, etLine, 0xFFFF0000u, 0, 0, 0, 10, 5, 0, 0, 2, 3, 0, 1);
    make_element(d.settings, d.elements, etArc, 0xFF800000u, 1, 2, 0, 3, 0, 360, 0, 0, 4, 0, 1);
    make_element(d.settings, d.elements, etPoint, 0xFF000000u, 4, 5, 6, 0, 0, 0, 0, 0, 5, 0, 1);
    // A name with a folder: the start record begins with the file part alone.
    const std::string text = write_as(ctIges, d.settings, d.elements, "/some/folder/part.igs");
    const std::vector<std::string> lines = lines_of(text);
    // Keyed on column 73 (index 72), the section letter of each 80-column record; a short line
    // counts under '?'.
    std::map<char, int> counts;
    for (const std::string &l : lines) {
        EXPECT_EQ(l.size(), 80u) << l;
        counts[l.size() >= 73 ? l[72] : '?']++;
    }
    // Eight directory lines at two per entry make four entries for the three elements, with four
    // parameter lines.
    EXPECT_EQ(counts, (std::map<char, int>{{'S', 1}, {'G', 2}, {'D', 8}, {'P', 4}, {'T', 1}}));
    EXPECT_EQ(lines.front().substr(0, 9), "part.igs ");
    // The terminate record holds each section's line count, then 40 blanks and T0000001.
    EXPECT_EQ(lines.back(), std::string("S0000001G0000002D0000008P0000004") + std::string(40, ' ') + "T0000001");
    // The layer stands in the level field, the form number is 0.
    EXPECT_EQ(lines[5].substr(0, 40), "     110       2       0       2       3");
    // Its second D line: type 110, weight 0, colour 2, one parameter line, form 0.
    EXPECT_EQ(lines[6].substr(0, 40), "     110       0       2       1       0");
    // The full circle's end points are written alike.
    EXPECT_EQ(lines[13].substr(0, 64), "100,.0,1.0,2.0,4.0,2.0,4.0,2.0;" + std::string(33, ' '));
    EXPECT_EQ(lines[13].substr(64), "       5P0000003");

    Drawing back;
    EXPECT_TRUE(read_iges(back.settings, back.elements, text));
    // The dark red arc 0xFF800000 reads back red 0xFFFF0000; the line keeps line type 2, while the
    // arc and point read line type 1.
    EXPECT_EQ(describe_all(back.elements), (std::vector<std::string>{
                                               "2 .0 .0 .0 10.0 5.0 .0 cffff0000 l3 t2 v1",
                                               "3 1.0 2.0 .0 3.0 .0 360.0 cffff0000 l4 t1 v1",
                                               "1 4.0 5.0 6.0 .0 .0 .0 cff000000 l5 t1 v1",
                                           }));
    // Reading this file back leaves metric_machine false, as for the inch rows of the Units table.
    EXPECT_FALSE(back.settings.metric_machine);
}

TEST(CadFileIges, LongParameterDataContinues)
{
    Drawing d;
    // Millimetres show in the global section as ",2,2HMM,".
    d.settings.iges_unit = iuMillimetre;
    // Long negative coordinates make the arc's parameter data run past one line.
    make_element(d.settings, d.elements, etArc, 0xFF00FF00u, -1234.5678, -1234.5678, -1234.5678, 1111.1111, 200,
                 300, 0, 0, 1, 0, 1);
    make_element(d.settings, d.elements, etPoint, 0xFF00FF00u, 1, 2, 3, 0, 0, 0, 0, 0, 1, 0, 1);
    const std::string text = write_as(ctIges, d.settings, d.elements);
    const std::vector<std::string> lines = lines_of(text);
    for (const std::string &l : lines)
        EXPECT_EQ(l.size(), 80u) << l;
    EXPECT_NE(lines[1].find(",2,2HMM,"), std::string::npos);
    // Directory: the arc starts at P line 2 and has two lines; the point follows.
    EXPECT_EQ(lines[5].substr(0, 16), "     100       2");
    EXPECT_EQ(lines[6].substr(24, 8), "       2");
    EXPECT_EQ(lines[7].substr(0, 16), "     116       4");
    EXPECT_EQ(lines[10].substr(0, 64).find_last_not_of(' ') + 1 <= 64, true);
    EXPECT_EQ(lines[10].substr(64), "       3P0000002");
    EXPECT_EQ(lines[11].substr(64), "       3P0000003");
    EXPECT_EQ(lines[10].substr(0, 4), "100,");
    // The last non-blank character of the first parameter line is a comma, so the data splits
    // between parameters and not inside a number.
    EXPECT_EQ(lines[10][lines[10].find_last_not_of(' ', 63)], ',');
    // Six directory lines, three entries, and four parameter lines in total.
    EXPECT_EQ(lines.back().substr(0, 32), "S0000001G0000002D0000006P0000004");
    Drawing back;
    ASSERT_TRUE(read_iges(back.settings, back.elements, text));
    // Reading millimetres sets metric_machine and restores iuMillimetre.
    EXPECT_TRUE(back.settings.metric_machine);
    EXPECT_EQ(back.settings.iges_unit, iuMillimetre);
    EXPECT_EQ(describe_all(back.elements), (std::vector<std::string>{
                                               "3 -1234.5678 -1234.5678 -1234.5678 1111.1111 200.0 300.0 cff00ff00 l1 t1 v1",
                                               "1 1.0 2.0 3.0 .0 .0 .0 cff00ff00 l1 t1 v1",
                                           }));
}

TEST(CadFileIges, Units)
{
    const struct {
        int unit;
        bool metric;
        const char *text;
    } rows[] = {
        {iuInch, false, ",1,4HINCH,"}, {iuMillimetre, false, ",2,2HMM,"}, {iuCentimetre, false, ",10,2HCM,"},
        {0, false, ",1,4HINCH,"}, {0, true, ",2,2HMM,"}, {7, true, ",2,2HMM,"},
    };
    for (const auto &r : rows) {
        Drawing d;
        d.settings.iges_unit = r.unit;
        d.settings.metric_machine = r.metric;
        const std::string text = write_as(ctIges, d.settings, d.elements);
        EXPECT_NE(text.find(r.text), std::string::npos) << r.text;
        Drawing back;
        ASSERT_TRUE(read_iges(back.settings, back.elements, text));
        // Only the three named units come back as themselves; 0 and 7 fall back on metric_machine,
        // writing MM when set and INCH otherwise, so {7, true} reads back iuMillimetre with
        // metric_machine true.
        const int expected = r.unit == iuInch || r.unit == iuMillimetre || r.unit == iuCentimetre
                                 ? r.unit
                                 : (r.metric ? iuMillimetre : iuInch);
        EXPECT_EQ(back.settings.iges_unit, expected);
        EXPECT_EQ(back.settings.metric_machine, expected != iuInch);
    }
}

// A file in the older layout: the layer in the form field, the level 0,
// parameter data never split, and "2HMM" only inside a file name.
TEST(CadFileIges, OlderLayoutKeepsLayers)
{
    // Pads a record with blanks so the tag ends at column 80; a record that would already pass 80
    // is left as is, with nothing cut.
    auto rec = [](std::string data, const std::string &tag) {
        if (data.size() + tag.size() < 80)
            data.append(80 - data.size() - tag.size(), ' ');
        return data + tag + "\n";
    };
    // "2HMM" stands inside the start record's file name; the global section says INCH, and the
    // unit follows that.
    std::string text = rec("x2HMM.igs", "S0000001");
    text += rec("1H,,1H;,,,6HOMBRIX,1H1,16,8,24,8,56,,1.,1,4HINCH,1,0.01,", "G0000001");
    text += rec("13H850101.010000,1.000000000E-04,100.,,;", "G0000002");
    // The 124 entry makes no element; only the 110 entry below does.
    text += rec("     124       1       1       1       1               0        ", "00000000D0000001");
    text += rec("     124       0       3       1                                ", "D0000002");
    text += rec("     110       2       1       1       0       0       0        ", "00000000D0000003");
    // Colour 2 reads red and, with level 0 above, form 7 becomes layer 7.
    text += rec("     110       0       2       1       7                        ", "D0000004");
    text += rec("124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;", "1P0000001");
    text += rec("110,-123456789.1234,-123456789.1234,-123456789.1234,5.0,6.0,7.0;", "3P0000002");
    text += rec("S0000001G0000002D0000004P0000002", "T0000001");
    Drawing d;
    ASSERT_TRUE(read_iges(d.settings, d.elements, text));
    EXPECT_FALSE(d.settings.metric_machine);
    EXPECT_EQ(describe_all(d.elements), (std::vector<std::string>{
                                            "2 -123456789.1234 -123456789.1234 -123456789.1234 5.0 6.0 7.0 "
                                            "cffff0000 l7 t1 v1",
                                        }));
}

TEST(CadFileIges, EntriesFollowTheirPointers)
{
    Drawing d;
    for (int i = 0; i < 4; ++i)
        make_element(d.settings, d.elements, etPoint, 0xFF00FF00u, i, i, i, 0, 0, 0, 0, 0, 1 + i, 0, 1);
    std::string text = write_as(ctIges, d.settings, d.elements);
    // Entity 2's directory entry points past the parameter section: it makes
    // no element and the others keep their own data.
    const std::size_t at = text.find("     116       3");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 16, "     116      99");
    Drawing back;
    ASSERT_TRUE(read_iges(back.settings, back.elements, text));
    EXPECT_EQ(describe_all(back.elements), (std::vector<std::string>{
                                               "1 .0 .0 .0 .0 .0 .0 cff00ff00 l1 t1 v1",
                                               "1 2.0 2.0 2.0 .0 .0 .0 cff00ff00 l3 t1 v1",
                                               "1 3.0 3.0 3.0 .0 .0 .0 cff00ff00 l4 t1 v1",
                                           }));
}

TEST(CadFileIges, TerminateRecordMustAgree)
{
    Drawing d;
    make_element(d.settings, d.elements, etPoint, 0xFF00FF00u, 1, 2, 3, 0, 0, 0, 0, 0, 1, 0, 1);
    const std::string text = write_as(ctIges, d.settings, d.elements);
    // Cuts from the point's parameter line up to the terminate record, so the P count there no
    // longer matches.
    const std::string withoutLastP = text.substr(0, text.rfind("116,")) + text.substr(text.rfind("\nS0000001") + 1);
    // Drops the terminate record entirely.
    const std::string noTerminate = text.substr(0, text.rfind("S0000001G"));
    for (const std::string &bad : {withoutLastP, noTerminate}) {
        Drawing back;
        QString why;
        // Each read fails and fills the reason string.
        EXPECT_FALSE(read_iges(back.settings, back.elements, bad, &why));
        EXPECT_FALSE(why.isEmpty());
    }
}

// ---- golden files, round trips, malformed input --------------------------------

struct GoldenCase {
    // Format constant passed to write_as and read_as.
    int type;
    // File name resolved through cad_data_path.
    const char *file;
    // Expected describe_all output after reading the stored file on a 0xFF123456 background.
    std::vector<std::string> readBack;
};

std::vector<GoldenCase> golden_cases()
{
    // DXF reads every element with line type 1 in view 1; IGES yields six elements where CDL and
    // DXF yield seven, and its arc angles shift by 0.0002 degrees.
    return {
        {ctCdl,
         "sample.cdl",
         {
             "2 .0 .0 .0 10.0 5.5 .0 cffffffff l1 t0 v1",
             "3 1.0 2.0 .0 3.0 30.0 120.0 cffff0000 l2 t2 v1",
             "1 4.0 5.0 6.0 .0 .0 .0 cff800000 l3 t0 v1",
             "3 -5.0 -5.0 .0 2.0 .0 360.0 cff008000 l1 t0 v1",
             "2 -1.25 2.5 3.75 7.0 -8.0 9.0001 cff0000ff l254 t1 v1",
             "3 .0 10.0 .0 1.5 .0 360.0 cffffff00 l5 t0 v2",
             "3 -1234.5678 -1234.5678 -1234.5678 1000.0 200.0 300.0 cff000000 l7 t0 v1",
         }},
        {ctDxf,
         "sample.dxf",
         {
             "2 .0 .0 .0 10.0 5.5 .0 cffffffff l1 t1 v1",
             "3 1.0 2.0 .0 3.0 30.0 120.0 cffff0000 l2 t1 v1",
             "1 4.0 5.0 6.0 .0 .0 .0 cff800000 l3 t0 v1",
             "3 -5.0 -5.0 .0 2.0 .0 360.0 cff008000 l1 t1 v1",
             "2 -1.25 2.5 3.75 7.0 -8.0 9.0001 cff0000ff l254 t1 v1",
             "3 .0 10.0 .0 1.5 .0 360.0 cffffff00 l5 t1 v1",
             "3 -1234.5678 -1234.5678 -1234.5678 1000.0 200.0 300.0 cff00ff00 l7 t1 v1",
         }},
        {ctIges,
         "sample.igs",
         {
             "2 .0 .0 .0 10.0 5.5 .0 cffffffff l1 t1 v1",
             // The arc's ends travel rounded to 4 decimals: a small arc's
             // angles come back within 0.0002 degrees.
             "3 1.0 2.0 .0 3.0 29.9998 119.9998 cffff0000 l2 t2 v1",
             "1 4.0 5.0 6.0 .0 .0 .0 cffff0000 l3 t1 v1",
             "2 -1.25 2.5 3.75 7.0 -8.0 9.0001 cff0000ff l254 t1 v1",
             "3 .0 10.0 .0 1.5 .0 360.0 cffffff00 l5 t1 v1",
             "3 -1234.5678 -1234.5678 -1234.5678 1000.0 200.0 300.0 cff000000 l7 t1 v1",
         }},
    };
}

TEST(CadFileGolden, WritersMatchAndReadersReadBack)
{
    Drawing d;
    // make_sample_drawing builds the drawing all three golden files hold.
    make_sample_drawing(d.settings, d.elements);
    for (const GoldenCase &g : golden_cases()) {
        const std::string written = write_as(g.type, d.settings, d.elements);
        const QString path = cad_data_path(g.file);
        // With QUENLAR_WRITE_GOLDEN set, the golden file is overwritten with the writer's output
        // first, so the byte comparison passes by construction and only the read-back check still
        // decides.
        if (qEnvironmentVariableIsSet("QUENLAR_WRITE_GOLDEN")) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(written.data(), static_cast<qint64>(written.size()));
        }
        // Otherwise the writer's bytes must equal the stored file exactly.
        EXPECT_EQ(written, read_bytes(path)) << g.file;
        Drawing back;
        reset_arc_views(back.settings);
        // Reads the stored file, not the written string, after reset_arc_views and on the neutral
        // background.
        EXPECT_TRUE(read_as(g.type, back.settings, back.elements, read_bytes(path), 0xFF123456u));
        EXPECT_EQ(describe_all(back.elements), g.readBack) << g.file;
    }
}

// Every prefix of every sample, and a table of malformed files: the readers
// take them without crashing and make only sound elements.
TEST(CadFileGolden, ReadersSurviveEveryPrefix)
{
    for (const GoldenCase &g : golden_cases()) {
        const std::string bytes = read_bytes(cad_data_path(g.file));
        ASSERT_FALSE(bytes.empty());
        // n runs from 0 to the full size inclusive, so the empty input and the whole file are both
        // read, each into a fresh Drawing.
        for (std::size_t n = 0; n <= bytes.size(); ++n) {
            Drawing d;
            read_as(g.type, d.settings, d.elements, std::string_view(bytes).substr(0, n));
            // No prefix may yield more than the seven elements the sample holds; the reader's
            // result itself goes unchecked.
            EXPECT_LE(d.elements.Count(), 7);
        }
    }
}

TEST(CadFileGolden, ReadersSurviveMalformedFiles)
{
    // Empty and NUL input, bad VIEW numbers and huge values, an overlong field list, broken DXF
    // polylines and extrusions, and IGES records with out-of-range pointers, counts and Hollerith
    // lengths.
    const std::string malformed[] = {
        "",
        std::string(1, '\0'),
        std::string("\0\0\0\r\r\n\n", 7),
        "VIEW\nVIEW   -2147483649\nARC\nCIRCLE 0,0,0,1e308,1e308\nPOINT 1e309,1,1,1,1\n",
        "LINE   " + std::string(100000, ',') + "\n",
        "  0\nPOLYLINE\n 70\n1\n  0\nVERTEX\n 10\n1e400\n  0\nVERTEX\n 10\n",
        "  0\nSEQEND\n  0\nSEQEND\n  0\nVERTEX\n  0\nVERTEX\n 10\n5\n  0\nLINE\n",
        "  0\nARC\n210\n1e99\n220\n-1e99\n230\nnan\n 40\n-5\n  0\nCIRCLE\n 40\n",
        std::string(72, 'x') + "T0000001\n",
        std::string(72, ' ') + "D0000001\n" + std::string(72, ' ') + "D9999999\n" + "S0000000G0000000D0000002P0000000" +
            std::string(40, ' ') + "T0000001\n",
        "     110 2147483647       0       0       0       0       0        00000000D0000001\n"
        "     110       0       0-2147483648       0                        D0000002\n"
        "110,1,2,3,4,5,6                                                        1P0000001\n"
        "S0000000G0000000D0000002P0000001                                        T0000001\n",
        "     110       1       0       0       0       0       0        00000000D0000001\n"
        "     110       0       0  999999       0                        D0000002\n"
        "110,1,2,3,4,5,6,                                                       1P0000001\n"
        "S0000000G0000000D0000002P0000001                                        T0000001\n",
        "1H" + std::string(200, 'H') + "G0000001\nS0000000G0000001D0000000P0000000" + std::string(40, ' ') +
            "T0000001\n",
    };
    // Every reader gets every input, including those shaped for the other formats; only the
    // finiteness of each element's six coordinates is checked, not the return value.
    for (const int type : {ctCdl, ctDxf, ctIges}) {
        for (const std::string &m : malformed) {
            Drawing d;
            read_as(type, d.settings, d.elements, m);
            for (int i = 0; i < d.elements.Count(); ++i)
                for (int c = 1; c <= 6; ++c)
                    EXPECT_TRUE(std::isfinite(d.elements[i]->GetCoord(c)));
        }
    }
}

// ---- the drawing component's entry points -------------------------------------------

TEST(CadFileComponent, SaveAndLoad)
{
    ensureApp();
    QTemporaryDir dir;
    TCadDraw cad;
    make_sample_drawing(cad.CadSettings(), cad.Elements());
    const QString path = dir.filePath(QStringLiteral("part.cdl"));
    // 7 matches none of the three types and saves CDL, so the file must equal sample.cdl.
    cad.CadSettings().cad_type = 7; // any other value writes CDL
    QString why;
    ASSERT_TRUE(cad.SaveToFile(path, &why)) << why.toStdString();
    // Saving records the path in cdl_filename.
    EXPECT_EQ(cad.CadSettings().cdl_filename, path);
    EXPECT_EQ(read_bytes(path), read_bytes(cad_data_path("sample.cdl")));

    TCadDraw other;
    other.CadSettings().cad_type = 7;
    // A plot window and one line set beforehand show what each load keeps or replaces.
    other.CadSettings().current_plot_window = 3;
    other.MakeLine(0, 0, 0, 99, 99, 0);
    // A path that doesn't exist returns 1 and keeps the single existing line.
    EXPECT_EQ(other.LoadFromFile(dir.filePath(QStringLiteral("missing.cdl"))), 1);
    EXPECT_EQ(other.Elements().Count(), 1);
    // A good load returns 0, replaces the line with the sample's seven elements, sets cad_type to
    // ctCdl, records the path and keeps current_plot_window.
    EXPECT_EQ(other.LoadFromFile(path, &why), 0);
    EXPECT_EQ(other.CadSettings().cad_type, ctCdl);
    EXPECT_EQ(other.CadSettings().current_plot_window, 3);
    EXPECT_EQ(other.CadSettings().cdl_filename, path);
    EXPECT_EQ(other.Elements().Count(), 7);
    // min_x comes from the arc centred at x = -1234.5678 with radius 1000 from 200 to 300 degrees;
    // 57.2957795131 is degrees per radian and cos 200° ≈ -0.9397, so min_x ≈ -2174.26.
    EXPECT_NEAR(other.CadSettings().min_x, -1234.5678 + 1000 * std::cos(200 / 57.2957795131), 1e-3);

    // merge_cad extends instead of replacing; LoadFromFile always replaces.
    other.CadSettings().merge_cad = true;
    // With merge_cad set, LoadFromFile still replaces: seven elements, not fourteen, and the flag
    // is cleared.
    EXPECT_EQ(other.LoadFromFile(path), 0);
    EXPECT_EQ(other.Elements().Count(), 7);
    EXPECT_FALSE(other.CadSettings().merge_cad);
}

TEST(CadFileComponent, FailuresChangeNothing)
{
    ensureApp();
    QTemporaryDir dir;
    // A plain file stands where a folder is needed, so any path beneath it fails to open for
    // writing.
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    {
        QFile f(plainFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    TCadDraw cad;
    cad.MakeLine(0, 0, 0, 1, 1, 0);
    cad.CadSettings().cdl_filename = QStringLiteral("before");
    // Each format's save must fail for the path under the file, with a reason, and for an empty
    // path.
    for (const int type : {ctCdl, ctDxf, ctIges}) {
        cad.CadSettings().cad_type = type;
        QString why;
        EXPECT_FALSE(cad.SaveToFile(plainFile + QStringLiteral("/below.dxf"), &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_FALSE(cad.SaveToFile(QString(), &why));
    }
    // Failed saves leave cdl_filename and the plain file's content untouched.
    EXPECT_EQ(cad.CadSettings().cdl_filename, QStringLiteral("before"));
    EXPECT_EQ(read_bytes(plainFile), "x");

    // A folder cannot be read as a file; an IGES file whose sections disagree
    // with its terminate record is refused whole.
    const QString broken = dir.filePath(QStringLiteral("broken.igs"));
    std::string iges = read_bytes(cad_data_path("sample.igs"));
    // The last "P0000" is the parameter count in the terminate record; setting it to 99 makes the
    // record disagree with the file.
    iges.replace(iges.rfind("P0000"), 8, "P0000099");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(iges.data(), static_cast<qint64>(iges.size()));
    }
    // Distinct values set before loading, so the checks below show the failed loads left settings
    // as they were.
    cad.CadSettings().arc_view[2].m[0] = 42;
    cad.CadSettings().iges_unit = iuCentimetre;
    // A folder read as CDL, and the damaged IGES file.
    for (const auto &[type, path] : {std::pair{ctCdl, dir.path()}, std::pair{ctIges, broken}}) {
        cad.CadSettings().cad_type = type;
        QString why;
        // Both return 2 with a reason and leave the element, the views, cdl_filename and iges_unit
        // unchanged.
        EXPECT_EQ(cad.LoadFromFile(path, &why), 2);
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(cad.Elements().Count(), 1);
        EXPECT_EQ(cad.CadSettings().arc_view[2].m[0], 42);
        EXPECT_TRUE(cad.CadSettings().arc_view[3].defined);
        EXPECT_EQ(cad.CadSettings().cdl_filename, QStringLiteral("before"));
        EXPECT_EQ(cad.CadSettings().iges_unit, iuCentimetre);
    }
}

} // namespace
