// CDL: the drawing's own line format. One record per line, a keyword padded
// with blanks and comma-separated fields.
#include "CadFileCommon.h"

#include "CadDrawOps.h"

#include <cmath>

namespace {

// Joins the values with commas and puts no comma in front, so a record's first coordinate sits
// right after the keyword's padding. Each value goes through append_real, so {1, 0.5} appends
// "1.0,.5".
void add_fields(std::string &out, std::initializer_list<double> reals)
{
    bool first = true;
    for (const double v : reals) {
        if (!first)
            out += ',';
        first = false;
        append_real(out, v);
    }
}

// Unlike add_fields, the comma comes before the number, so this must follow at least one field
// already written; 7 appends ",7".
void add_int(std::string &out, long long v)
{
    out += ',';
    out += str_int(v);
}

// Writes one record per element: keyword, coordinates, then the view (for kinds that have one),
// colour index, layer and line type, then fixed trailing fields for some kinds. The field
// positions match the numbers read_cdl passes to f(), so LINE, ARC, CIRCLE and POINT records read
// back in place.
void write_element(std::string &out, const TElement &e)
{
    const auto c = [&e](int i) { return e.GetCoord(i); };
    // A colour that is not exactly one of the sixteen table entries writes as index 10.
    const int colour = get_cdl_color(e.LineColor());
    switch (e.Etype()) {
    case etLine:
        out += "LINE   ";
        add_fields(out, {c(1), c(2), c(3), c(4), c(5), c(6)});
        add_int(out, colour);
        add_int(out, e.Layer());
        add_int(out, e.linetype());
        out += ",1";
        break;
    case etArc:
        out += "ARC    ";
        add_fields(out, {c(1), c(2), c(3), c(4), c(5), c(6)});
        add_int(out, e.view());
        add_int(out, colour);
        add_int(out, e.Layer());
        add_int(out, e.linetype());
        out += ",1";
        break;
    case etCircle:
        out += "CIRCLE ";
        add_fields(out, {c(1), c(2), c(3), c(4)});
        add_int(out, e.view());
        add_int(out, colour);
        add_int(out, e.Layer());
        add_int(out, e.linetype());
        // Fields 1 to 8 hold what read_cdl's CIRCLE branch reads; the empty ninth field and the
        // final 1 are written but never read back.
        out += ",,1";
        break;
    case etPoint:
        out += "POINT  ";
        add_fields(out, {c(1), c(2), c(3)});
        add_int(out, colour);
        add_int(out, e.Layer());
        add_int(out, e.linetype());
        break;
    // read_cdl's keyword filter passes none of ARROW, LEADER or WITNESS, so these three records
    // are written but skipped when the file is read.
    case etArrow:
        out += "ARROW  ";
        add_fields(out, {c(1), c(2), c(3), c(4)});
        add_int(out, e.view());
        add_int(out, colour);
        add_int(out, e.Layer());
        break;
    case etLeader:
        out += "LEADER  ";
        // The second point's coordinates come first, followed by two constant fields.
        add_fields(out, {c(3), c(4), c(1), c(2)});
        out += ",.1,0";
        add_int(out, e.view());
        add_int(out, colour);
        add_int(out, e.Layer());
        break;
    case etWitness:
        out += "WITNESS  ";
        // Only the x and y pairs of the two points are written; coordinates 3 and 6 are left out.
        add_fields(out, {c(1), c(2), c(4), c(5)});
        add_int(out, e.view());
        add_int(out, colour);
        add_int(out, e.Layer());
        break;
    default:
        // Any other kind returns here, before the newline, so it leaves no text at all.
        return;
    }
    out += '\n';
}

// Matches the word anywhere in the line, not only at its start, so "VLINE", "SPLINE" and
// "LINETYPE" all contain "LINE"; read_cdl orders its tests around this.
bool has(std::string_view line, std::string_view word) { return line.find(word) != std::string_view::npos; }

} // namespace

// View records come first, one for each defined view from 1 to 4; views 5 and 6 are never written.
// Then come, in list order, the elements that cad_writes accepts for CDL.
void write_cdl(const TSettings &Settings, const TElements &Elements, std::string &Out)
{
    // The entries in the order e1, e4, e7, e2, e5, e8, e3, e6, e9.
    static constexpr int order[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    for (int v = 1; v <= 4; ++v) {
        const TArcView &view = Settings.arc_view[v];
        if (!view.defined)
            continue;
        Out += "VIEW   ";
        Out += str_int(v);
        // read_cdl uses the same order table to put fields 2 to 10 back into m, so a written view
        // reads back into the same slots. str_general keeps up to 15 significant digits.
        for (const int k : order) {
            Out += ',';
            Out += str_general(view.m[static_cast<std::size_t>(k)]);
        }
        Out += '\n';
    }
    for (int i = 0; i < Elements.Count(); ++i) {
        const TElement &e = *Elements.GetElement(i);
        if (cad_writes(ctCdl, Settings, e))
            write_element(Out, e);
    }
}

// Every line that contains a keyword is split once, and several branches may test the same line,
// because only some of them continue. It always returns true: malformed fields read 0, and values
// that fail cad_coords_ok drop just that element.
bool read_cdl(TSettings &Settings, TElements &Elements, std::string_view Bytes, TAlphaColor Background)
{
    TLineReader lines(Bytes);
    std::string_view line;
    std::string buffer;
    std::vector<std::string_view> fields;
    auto f = [&fields](int n) { return field_at(fields, n); };
    // Keeps only the low 8 bits, so 300 becomes layer 44 and -1 becomes 255.
    auto layer = [&](int n) { return round_int(f(n)) & 0xFF; };
    auto colour = [&](int n) { return set_cdl_color(round_int(f(n)), Background); };
    // The colour, layer and line type sit at fields 7, 8 and 9 for LINE and one field later for
    // VLINE. Lines always get view 1.
    auto line_element = [&](int colourField, int layerField, int typeField) {
        const double c1 = f(1), c2 = f(2), c3 = f(3), c4 = f(4), c5 = f(5), c6 = f(6);
        if (cad_coords_ok(etLine, c1, c2, c3, c4, c5, c6))
            make_element(Settings, Elements, etLine, colour(colourField), c1, c2, c3, c4, c5, c6, 0,
                         round_int(f(typeField)), layer(layerField), hlNone, 1);
    };
    auto point_element = [&](int colourField, int layerField) {
        const double x = f(1), y = f(2), z = f(3);
        if (cad_coords_ok(etPoint, x, y, z, 0, 0, 0))
            make_element(Settings, Elements, etPoint, colour(colourField), x, y, z, 0, 0, 0, 0, 0,
                         layer(layerField), hlNone, 1);
    };
    while (lines.next(line)) {
        if (!has(line, "VIEW") && !has(line, "LINE") && !has(line, "ARC") && !has(line, "CIRCLE") &&
            !has(line, "POINT"))
            continue;
        split_fields(line, ctCdl, buffer, fields);
        // A view number above 4 goes into view 4, so "VIEW 7,..." replaces view 4. There is no
        // continue here, so the later keyword tests still run on this line.
        if (has(line, "VIEW")) {
            int v = round_int(f(1));
            if (v > 4)
                v = 4;
            if (v >= 1) { // a view number below 1 names no view
                static constexpr int order[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
                TArcView &view = Settings.arc_view[v];
                for (int k = 0; k < 9; ++k)
                    view.m[static_cast<std::size_t>(order[k])] = f(k + 2);
                view.defined = true;
            }
        }
        // SPLINE and LINETYPE both contain "LINE", so they must be skipped before the LINE test.
        // VLINE runs its own reader first and then continues.
        if (has(line, "SPLINE"))
            continue;
        if (has(line, "VLINE")) {
            line_element(8, 9, 10);
            continue;
        }
        if (has(line, "LINETYPE"))
            continue;
        if (has(line, "LINE"))
            line_element(7, 8, 9);
        if (has(line, "ARC")) {
            const double r = f(4);
            // A radius of zero or less skips every later test on this line, not just this one.
            if (!(r > 0.0))
                continue;
            double ea = f(6);
            // An end angle within 0.0001 of zero is stored as exactly 0.
            if (std::abs(ea) < 0.0001)
                ea = 0.0;
            int view = round_int(f(7));
            if (view < 1 || view > 4)
                view = 1;
            const double x = f(1), y = f(2), z = f(3), sa = f(5);
            if (cad_coords_ok(etArc, x, y, z, r, sa, ea))
                make_element(Settings, Elements, etArc, colour(8), x, y, z, r, sa, ea, 0, round_int(f(10)),
                             layer(9), hlNone, view);
        }
        // The circle is stored as a full arc from 0 to 360. Its view is first limited to 1 to 4,
        // so fix_circle only meets those cases. Example: view 3 with centre (1,2,3) becomes view 2
        // with centre (-1,3,2).
        if (has(line, "CIRCLE")) {
            const double r = f(4);
            if (!(r > 0.0))
                continue;
            int view = round_int(f(5));
            if (view < 1 || view > 4)
                view = 1;
            double x = f(1), y = f(2), z = f(3);
            int newview = view;
            fix_circle(x, y, z, view, newview);
            if (cad_coords_ok(etArc, x, y, z, r, 0, 360))
                make_element(Settings, Elements, etArc, colour(6), x, y, z, r, 0.0, 360.0, 0, round_int(f(8)),
                             layer(7), hlNone, newview);
        }
        // "VPOINT" contains "POINT", so it has to come first and continue; its colour and layer
        // sit one field later than in POINT.
        if (has(line, "VPOINT")) {
            point_element(5, 6);
            continue;
        }
        if (has(line, "POINT"))
            point_element(4, 5);
    }
    return true;
}
