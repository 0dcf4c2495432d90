// DXF: an ENTITIES section of points, lines, arcs and circles. The reader
// also takes old-style polylines and arcs whose extrusion puts them in the
// front, side or back plane. It reads the file as pairs of a group code line
// and a value line: an entity name counts only as the value of group 0.
#include "CadFileCommon.h"

#include "CadDrawOps.h"

#include <array>

namespace {

// Writes one group as a code line and a value line, each ended by CR LF.
void add_group(std::string &out, const char *code, double value)
{
    out += code;
    out += "\r\n";
    append_real(out, value);
    out += "\r\n";
}

// Only lines, arcs, circles and points are written. The record ends with the code line "0", so the
// caller must write the next entity name or ENDSEC right after it.
void write_element(std::string &out, const TElement &e)
{
    const auto c = [&e](int i) { return e.GetCoord(i); };
    const char *name = nullptr;
    switch (e.Etype()) {
    case etLine:
        name = "LINE";
        break;
    case etArc:
        name = "ARC";
        break;
    case etCircle:
        name = "CIRCLE";
        break;
    case etPoint:
        name = "POINT";
        break;
    default:
        return;
    }
    // Head: the entity name and its layer.
    out += name;
    out += "\r\n8\r\n";
    out += str_int(e.Layer());
    out += '\n';
    // Body: the groups, then the "0" that opens the next entity.
    add_group(out, "10", c(1));
    add_group(out, "20", c(2));
    add_group(out, "30", c(3));
    // Coordinates 1 to 3, written above, are a line's start or an arc's or circle's centre; 4 to 6
    // are a line's end, or an arc's radius and its start and end angles, while a circle keeps only
    // its radius.
    switch (e.Etype()) {
    case etLine:
        add_group(out, "11", c(4));
        add_group(out, "21", c(5));
        add_group(out, "31", c(6));
        break;
    case etArc:
        add_group(out, "40", c(4));
        add_group(out, "50", c(5));
        add_group(out, "51", c(6));
        break;
    case etCircle:
        add_group(out, "40", c(4));
        break;
    default:
        break;
    }
    out += "62\r\n";
    out += str_int(get_dxf_color(e.LineColor()));
    out += "\r\n0\n";
}

// Index 0 is x, 1 is y and any other index is z, so groups 10, 20 and 30 share one path.
struct Vertex {
    double x = 0.0, y = 0.0, z = 0.0;
    double &at(int i) { return i == 0 ? x : i == 1 ? y : z; }
};

// The state of one file being read.
class DxfReader {
public:
    DxfReader(TSettings &S, TElements &E, std::string_view Bytes, TAlphaColor Background)
        : FS(S), FE(E), FLines(Bytes), FBackground(Background)
    {
    }

    // Polyline fields are not reset between entities, which is how one vertex reaches the next;
    // FCloseNow lasts for one entity only.
    void run()
    {
        while (!FLines.atEnd()) {
            clear_element_data();
            if (!read_until_element())
                break;
            read_element_data();
            make_new_element();
            FCloseNow = false;
        }
    }

private:
    // These are the defaults for values an entity leaves out: layer 1, linetype 1 and view 1.
    void clear_element_data()
    {
        FKind = 0;
        FLayer = 1;
        FLinetype = 1;
        FStart = Vertex{};
        FEnd = Vertex{};
        FRadius = FStartAngle = FEndAngle = 0.0;
        FColour = 0xFF00FF00u;
        FView = 1;
        FExtrusion[0] = FExtrusion[1] = FExtrusion[2] = 0;
        FSeqend = false;
    }

    // Finds the next entity: reads the file as pairs of a group code line
    // and a value line, and takes a value as an entity name only when its
    // code is 0. False at "EOF" or the end of the file.
    bool read_until_element()
    {
        std::string_view code;
        std::string_view line;
        for (;;) {
            // After the groups of an entity its closing "0" has been read
            // already: the next line is the value of that group.
            if (!FNameNext) {
                if (!FLines.next(code))
                    return false;
                // A pair whose code is not 0 is skipped whole, so a value that reads "0" is never
                // taken for a code.
                if (strip_spaces(code) != "0") {
                    if (!FLines.next(line))
                        return false;
                    continue;
                }
            }
            FNameNext = false;
            if (!FLines.next(line))
                return false;
            if (line == "LINE" || line == "POINT" || line == "ARC" || line == "CIRCLE") {
                // CIRCLE takes the arc path, and its start and end angles stay 0 unless it has
                // groups 50 and 51.
                FKind = line == "LINE" ? etLine : line == "POINT" ? etPoint : etArc;
                return true;
            }
            if (line == "POLYLINE") {
                FInPolyline = true;
                FVertexSeen = false;
                FKind = etLine;
                return true;
            }
            // At the second vertex FSegmentPending is set, and it stays set until SEQEND, so from
            // then on each vertex yields one segment from the point before it.
            if (line == "VERTEX") {
                if (FInPolyline && FFirstArmed && FVertexSeen)
                    FSegmentPending = true;
                FVertexSeen = true;
                FKind = etLine;
                return true;
            }
            if (line == "SEQEND") {
                FSeqend = true;
                FVertexSeen = FSegmentPending = FInPolyline = FFirstArmed = false;
                // A POLYLINE whose group 70 was 1 makes this SEQEND entity draw the segment from
                // the last vertex back to the first.
                FCloseNow = FClosed;
                FClosed = false;
                FKind = etLine;
                return true;
            }
            // Other entity names are passed over by going back to reading pairs.
            if (line == "EOF")
                return false;
        }
    }

    void read_element_data()
    {
        std::string_view code;
        std::string_view value;
        while (FLines.next(code)) {
            if (strip_spaces(code) == "0") {
                FNameNext = true;
                // The end of the POLYLINE header arms FFirstArmed, so the coordinates of the first
                // VERTEX go to FFirst and FCurrent.
                if (FInPolyline && !FFirstArmed)
                    FFirstArmed = true;
                if (FCloseNow) {
                    FPrevious = FCurrent;
                    FCurrent = FFirst;
                }
                return;
            }
            const int group = val_int(code);
            if (!FLines.next(value))
                return;
            // A value that does not parse counts as 0, so a layer or linetype given by name ends
            // as 1 in apply.
            apply(group, number(value));
        }
    }

    static double number(std::string_view v)
    {
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
            v.remove_prefix(1);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
            v.remove_suffix(1);
        double d = 0.0;
        return parse_decimal(v, d) ? d : 0.0;
    }

    // For example, in a polyline with vertices (0, 0) and (4, 0), the first vertex sets FFirst and
    // FCurrent to (0, 0); the second moves that to FPrevious and sets FCurrent to (4, 0). The
    // first segment clears FInPolyline and FFirstArmed, so later vertices take only the first
    // branch.
    void vertex(int i, double value)
    {
        if (FSegmentPending) {
            FPrevious.at(i) = FCurrent.at(i);
            FCurrent.at(i) = value;
            FInPolyline = false;
            FFirstArmed = false;
        }
        if (FFirstArmed && FInPolyline) {
            FFirst.at(i) = value;
            FCurrent.at(i) = value;
        }
        if (!FVertexSeen && !FInPolyline)
            FStart.at(i) = value;
    }

    void apply(int group, double value)
    {
        switch (group) {
        case 6:
            FLinetype = trunc_int(value);
            if (FLinetype == 0)
                FLinetype = 1;
            break;
        case 8:
            FLayer = trunc_int(value);
            if (FLayer == 0)
                FLayer = 1;
            break;
        case 10:
        case 20:
        case 30:
            vertex(group / 10 - 1, value);
            break;
        case 11:
        case 21:
        case 31:
            FEnd.at(group / 10 - 1) = value;
            break;
        case 40:
            if (FKind == etLine || FKind == etArc)
                FRadius = value;
            break;
        case 50:
            FStartAngle = value;
            break;
        case 51:
            FEndAngle = value;
            break;
        case 62:
            FColour = set_dxf_color(trunc_int(value), FBackground);
            break;
        case 70:
            // Only a flag of exactly 1 marks the polyline closed.
            if (value == 1.0)
                FClosed = true;
            break;
        case 210:
        case 220:
        case 230:
            if (FKind == etLine || FKind == etArc) {
                // Group 210 gives index 0, 220 gives 1 and 230 gives 2. The view is decided at
                // 230, so the x and y parts must come before it.
                FExtrusion[group / 10 - 21] = round_int(value);
                if (group == 230)
                    decide_view();
            }
            break;
        default:
            break;
        }
    }

    // Only the five exact axis vectors in rules change the view; any other, such as (0, 0, 1),
    // keeps view 1. A view's matrix goes to its settings slot the first time that view is met in a
    // file.
    void decide_view()
    {
        struct Rule {
            int x, y, z, view;
            std::array<double, 9> m;
            bool store;
        };
        static const Rule rules[] = {
            {0, -1, 0, 2, {1, 0, 0, 0, 0, 1, 0, -1, 0}, true},
            {0, 1, 0, 3, {-1, 0, 0, 0, 0, 1, 0, 1, 0}, true},
            {0, 0, -1, 4, {}, false},
            {1, 0, 0, 5, {0, 1, 0, 0, 0, 1, 1, 0, 0}, true},
            {-1, 0, 0, 6, {0, -1, 0, 0, 0, 1, -1, 0, 0}, true},
        };
        for (const Rule &r : rules) {
            if (FExtrusion[0] != r.x || FExtrusion[1] != r.y || FExtrusion[2] != r.z)
                continue;
            FView = r.view;
            if (r.store && !FViewStored[r.view]) {
                FViewStored[r.view] = true;
                if (TArcView *slot = arc_view_slot(FS, r.view))
                    *slot = TArcView{r.m, true};
            }
            return;
        }
    }

    // Reflects an angle in degrees across the y axis into 0 to 360: 30 gives 150, and 200 gives
    // 340.
    static double mirrored(double a)
    {
        if (a >= 0.0 && a <= 180.0)
            return 180.0 - a;
        if (a > 180.0 && a <= 360.0)
            return 540.0 - a;
        return a;
    }

    void make(int kind, double c1, double c2, double c3, double c4, double c5, double c6, int linetype, int view)
    {
        if (cad_coords_ok(kind, c1, c2, c3, c4, c5, c6))
            make_element(FS, FE, kind, FColour, c1, c2, c3, c4, c5, c6, 0, linetype, FLayer, hlNone, view);
    }

    void make_new_element()
    {
        switch (FKind) {
        case etLine:
            if (FSegmentPending || FCloseNow)
                make(etLine, FPrevious.x, FPrevious.y, FPrevious.z, FCurrent.x, FCurrent.y, FCurrent.z, FLinetype,
                     1);
            else if (!FInPolyline && !FFirstArmed && !FSeqend) // the end of a polyline draws only its closing line
                make(etLine, FStart.x, FStart.y, FStart.z, FEnd.x, FEnd.y, FEnd.z, FLinetype, 1);
            break;
        case etArc: {
            double x = FStart.x, z = FStart.z, sa = FStartAngle, ea = FEndAngle;
            int view = FView;
            // With extrusion (0, 0, -1), x and z change sign and the mirrored angles swap, since
            // mirroring reverses the direction of travel; start 0 and end 90 become start 90 and
            // end 180.
            if (view == 4) {
                x = -x;
                z = -z;
                const double a = mirrored(ea), b = mirrored(sa);
                sa = a;
                ea = b;
                view = 1;
            }
            make(etArc, x, FStart.y, z, FRadius, sa, ea, FLinetype, view);
            break;
        }
        case etPoint:
            make(etPoint, FStart.x, FStart.y, FStart.z, 0, 0, 0, 0, 1);
            break;
        default:
            break;
        }
    }

    TSettings &FS;
    TElements &FE;
    TLineReader FLines;
    TAlphaColor FBackground;
    // The next line is the value of a group 0 whose code line has been read.
    bool FNameNext = false;

    // Entity data.
    int FKind = 0;
    int FLayer = 1;
    int FLinetype = 1;
    Vertex FStart, FEnd;
    double FRadius = 0.0, FStartAngle = 0.0, FEndAngle = 0.0;
    TAlphaColor FColour = 0xFF00FF00u;
    int FView = 1;
    int FExtrusion[3] = {0, 0, 0};
    bool FSeqend = false;

    // Polyline state.
    bool FInPolyline = false;
    bool FFirstArmed = false;
    bool FVertexSeen = false;
    bool FSegmentPending = false;
    bool FClosed = false;
    bool FCloseNow = false;
    Vertex FPrevious, FCurrent, FFirst;
    bool FViewStored[7] = {};
};

} // namespace

// The opening "0" is the code for the first entity's name, and ENDSEC follows the "0" that the
// last entity writes.
void write_dxf(const TSettings &Settings, const TElements &Elements, std::string &Out)
{
    Out += "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\n";
    for (int i = 0; i < Elements.Count(); ++i) {
        const TElement &e = *Elements.GetElement(i);
        if (cad_writes(ctDxf, Settings, e))
            write_element(Out, e);
    }
    Out += "ENDSEC\r\n0\r\nEOF\n";
}

// Always returns true, even when no entity could be read.
bool read_dxf(TSettings &Settings, TElements &Elements, std::string_view Bytes, TAlphaColor Background)
{
    DxfReader reader(Settings, Elements, Bytes, Background);
    reader.run();
    return true;
}
