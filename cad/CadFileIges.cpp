// IGES: points (116), lines (110) and circular arcs (100) in fixed 80-column
// records, with one identity transformation matrix (124) ahead of them.
#include "CadFileCommon.h"

#include "CadDrawGeom.h"
#include "CadDrawOps.h"
#include "DegreesPerRadian.h"

#include <QFileInfo>

#include <cmath>

namespace {

// Parameter data uses columns 1 to 64, every other section 1 to 72.
constexpr std::size_t kParamWidth = 64;
constexpr std::size_t kDataWidth = 72;

// Zero-pads to the seven digits that sequence numbers need: 42 gives "0000042". Longer numbers are
// not cut.
void seq7(std::string &out, long long n)
{
    const std::string s = str_int(n);
    if (s.size() < 7)
        out.append(7 - s.size(), '0');
    out += s;
}

// Right-aligns a number in an 8-column field: 110 gives five spaces, then "110".
void right8(std::string &out, long long n)
{
    const std::string s = str_int(n);
    if (s.size() < 8)
        out.append(8 - s.size(), ' ');
    out += s;
}

// One 80-column record: data padded to 72 columns, the section letter and
// the sequence number.
void record(std::string &out, std::string_view data, char section, long long seq)
{
    out += data;
    if (data.size() < kDataWidth)
        out.append(kDataWidth - data.size(), ' ');
    out += section;
    seq7(out, seq);
    out += '\n';
}

// Packs tokens (each ending in its delimiter) into lines of at most width
// columns, breaking only between tokens; a token longer than a line is cut.
std::vector<std::string> pack(const std::vector<std::string> &tokens, std::size_t width)
{
    std::vector<std::string> lines(1);
    for (const std::string &t : tokens) {
        // A token that does not fit starts a new line, unless the line is still empty. With width
        // 8, "110," (4 columns) then "12.5," (5 columns) give two lines, and a 20-column token on
        // an empty line is cut into 8, 8 and 4. No line ever ends longer than width.
        if (lines.back().size() + t.size() > width && !lines.back().empty())
            lines.emplace_back();
        std::string_view rest(t);
        while (lines.back().size() + rest.size() > width) {
            const std::size_t take = width - lines.back().size();
            lines.back() += rest.substr(0, take);
            rest.remove_prefix(take);
            lines.emplace_back();
        }
        lines.back() += rest;
    }
    return lines;
}

// A Hollerith string is its length, then H, then its text: "AB" gives "2HAB". An empty string
// gives an empty parameter.
std::string hollerith(const std::string &s) { return s.empty() ? std::string() : str_int(static_cast<long long>(s.size())) + "H" + s; }

// The file name without its folder, in ASCII ("?" for anything else).
std::string ascii_name(const QString &FileName)
{
    const QString name = QFileInfo(FileName).fileName();
    std::string s;
    s.reserve(static_cast<std::size_t>(name.size()));
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        s += (u >= 32 && u < 127) ? static_cast<char>(u) : '?';
    }
    return s;
}

struct Unit {
    const char *flag;
    const char *name;
};

// Returns the flag and name for global parameters 14 and 15; with no explicit unit, the machine
// setting picks millimetres or inches.
Unit unit_of(const TSettings &S)
{
    switch (S.iges_unit) {
    case iuInch:
        return {"1", "4HINCH"};
    case iuMillimetre:
        return {"2", "2HMM"};
    case iuCentimetre:
        return {"10", "2HCM"};
    default:
        return S.metric_machine ? Unit{"2", "2HMM"} : Unit{"1", "4HINCH"};
    }
}

// Any kind other than point or line is written as a circular arc.
int iges_type(int kind) { return kind == etPoint ? 116 : kind == etLine ? 110 : 100; }

void real_token(std::vector<std::string> &tokens, double v, char end = ',')
{
    std::string t;
    append_real(t, v);
    t += end;
    tokens.push_back(std::move(t));
}

std::vector<std::string> parameter_tokens(const TElement &e)
{
    std::vector<std::string> t;
    const auto c = [&e](int i) { return e.GetCoord(i); };
    switch (e.Etype()) {
    case etLine:
        t.push_back("110,");
        for (int i = 1; i <= 6; ++i)
            real_token(t, c(i), i == 6 ? ';' : ',');
        break;
    case etPoint:
        t.push_back("116,");
        real_token(t, c(1));
        real_token(t, c(2));
        real_token(t, c(3), ';');
        break;
    // Type 100 takes the z of the arc's plane, then the centre, then the start and end points;
    // angles in degrees become radians. Centre (0, 0), radius 2 and start 90 give start point (0,
    // 2), up to rounding.
    default: { // arc
        const double x = c(1), y = c(2), r = c(4);
        const double sa = c(5) / kDegPerRad, ea = c(6) / kDegPerRad;
        t.push_back("100,");
        real_token(t, c(3));
        real_token(t, x);
        real_token(t, y);
        real_token(t, x + r * std::cos(sa));
        real_token(t, y + r * std::sin(sa));
        real_token(t, x + r * std::cos(ea));
        real_token(t, y + r * std::sin(ea), ';');
        break;
    }
    }
    return t;
}

} // namespace

void write_iges(const TSettings &Settings, const TElements &Elements, std::string &Out, const QString &FileName)
{
    std::vector<const TElement *> entities;
    for (int i = 0; i < Elements.Count(); ++i) {
        const TElement &e = *Elements.GetElement(i);
        if (cad_writes(ctIges, Settings, e))
            entities.push_back(&e);
    }

    // Parameter section first: the directory entries name its lines.
    std::string params;
    std::vector<long long> firstLine, lineCount;
    long long pseq = 0;
    // Each parameter line holds data padded to 64 columns, then the line number of its directory
    // entry in columns 65 to 72, then 'P' and the sequence number. pack keeps lines within 64
    // columns, so the padding never underflows.
    auto add_params = [&](const std::vector<std::string> &tokens, long long deLine) {
        const std::vector<std::string> lines = pack(tokens, kParamWidth);
        firstLine.push_back(pseq + 1);
        lineCount.push_back(static_cast<long long>(lines.size()));
        for (const std::string &l : lines) {
            params += l;
            params.append(kParamWidth - l.size(), ' ');
            right8(params, deLine);
            params += 'P';
            seq7(params, ++pseq);
            params += '\n';
        }
    };
    add_params({"124,", "1.,", "0.,", "0.,", "0.,", "0.,", "1.,", "0.,", "0.,", "0.,", "0.,", "1.,", "0.;"}, 1);
    for (std::size_t j = 0; j < entities.size(); ++j)
        add_params(parameter_tokens(*entities[j]), 2 * static_cast<long long>(j + 1) + 1);

    // Start section: the file name.
    std::string name = ascii_name(FileName);
    // Keeps the last 70 characters, the end of a long name.
    if (name.size() > 70)
        name.erase(0, name.size() - 70);
    record(Out, name, 'S', 1);

    // Global section.
    std::string shortName = name;
    if (shortName.size() > 40)
        shortName.erase(0, shortName.size() - 40);
    const Unit unit = unit_of(Settings);
    // The unit flag must stay the 14th parameter, where read_iges looks for it. A lone "," is an
    // empty parameter, and parameter 4 is the file name cut to its last 40 characters.
    const std::vector<std::string> global = {
        "1H,,", "1H;,", ",", hollerith(shortName) + ",", "6HOMBRIX,", "1H1,", "16,", "8,", "24,", "8,", "56,", ",",
        "1.,", std::string(unit.flag) + ",", std::string(unit.name) + ",", "1,", "0.01,", "13H850101.010000,",
        "1.0E-04,", "100.,", ",", ",", "11,", "0,", "13H850101.010000;",
    };
    const std::vector<std::string> globalLines = pack(global, kDataWidth);
    long long gseq = 0;
    for (const std::string &l : globalLines)
        record(Out, l, 'G', ++gseq);

    // Directory section, two lines per entity.
    long long dseq = 0;
    // read_iges reads the type, pointer, font and level from line one, and the type, colour and
    // line count from line two, at these same 8-column positions.
    auto directory = [&](int type, long long pLine, long long pCount, int font, int level, int colour) {
        std::string a;
        right8(a, type);
        right8(a, pLine);
        right8(a, 0); // structure
        right8(a, font);
        right8(a, level);
        right8(a, 0); // view
        right8(a, 0); // transformation matrix
        right8(a, 0); // label display
        a += "00000000";
        record(Out, a, 'D', ++dseq);
        std::string b;
        right8(b, type);
        right8(b, 0); // line weight
        right8(b, colour);
        right8(b, pCount);
        right8(b, 0); // form
        record(Out, b, 'D', ++dseq);
    };
    directory(124, firstLine[0], lineCount[0], 0, 0, 0);
    for (std::size_t j = 0; j < entities.size(); ++j) {
        const TElement &e = *entities[j];
        // Linetypes above 20 are taken less 20, and anything then outside 0 to 5 becomes 1: 22
        // gives 2, and 27 gives 1.
        int font = e.linetype();
        if (font > 20)
            font -= 20;
        if (font < 0 || font > 5)
            font = 1; // no such IGES pattern: solid
        directory(iges_type(e.Etype()), firstLine[j + 1], lineCount[j + 1], font, e.Layer(),
                  get_igs_color(e.LineColor()));
    }

    Out += params;

    // The start section is always one line. For 3 global lines, 2 entities and 4 parameter lines,
    // the record reads "S0000001G0000003D0000006P0000004".
    std::string t = "S0000001G";
    seq7(t, gseq);
    t += 'D';
    seq7(t, dseq);
    t += 'P';
    seq7(t, pseq);
    record(Out, t, 'T', 1);
}

// ---- reading ------------------------------------------------------------------------

namespace {

// Holds one record, its section letter and its sequence number; the letter is 0 for a record
// shorter than 73 columns.
struct Line {
    std::string_view text;
    char section = 0;
    long long seq = 0;
};

// Section letter (column 73) and sequence number (columns 74 to 80).
Line classify(std::string_view text)
{
    Line l;
    l.text = text;
    // A record longer than 80 columns (parameter data written unsplit)
    // carries its letter and number in its last eight columns.
    const std::size_t at = text.size() > 80 ? text.size() - 8 : 72;
    if (text.size() >= 73) {
        l.section = text[at];
        l.seq = val_int(text.substr(at + 1, std::min<std::size_t>(7, text.size() - at - 1)));
    }
    return l;
}

// The global section's parameters, Hollerith strings read as text.
std::vector<std::string> global_parameters(const std::string &g)
{
    // For the writer's own global section, the result starts with ",", ";", "", then the file
    // name. A Hollerith string may hold the delimiter, so "3HA,B" gives "A,B".
    std::vector<std::string> out;
    char delim = ',', end = ';';
    std::size_t i = 0;
    // Parameters 1 and 2 may name other delimiters.
    auto read_delimiter = [&](char &d) {
        // An empty parameter keeps the default delimiter.
        if (i + 2 < g.size() && g[i] == '1' && (g[i + 1] == 'H' || g[i + 1] == 'h')) {
            d = g[i + 2];
            i += 3;
        }
    };
    read_delimiter(delim);
    out.emplace_back(1, delim);
    // A record delimiter right after parameter 1 ends the section with one parameter.
    if (i < g.size() && g[i] == delim)
        ++i;
    else if (i < g.size() && g[i] == end)
        return out;
    read_delimiter(end);
    out.emplace_back(1, end);
    if (i < g.size() && (g[i] == delim || g[i] == end)) {
        if (g[i] == end)
            return out;
        ++i;
    }
    while (i < g.size()) {
        std::string p;
        // A Hollerith string: digits, H, then that many characters.
        std::size_t j = i;
        while (j < g.size() && g[j] == ' ')
            ++j;
        std::size_t k = j;
        // At most six digits are taken as a Hollerith count, and a count beyond the text takes
        // what is left.
        while (k < g.size() && g[k] >= '0' && g[k] <= '9' && k - j < 6)
            ++k;
        if (k > j && k < g.size() && (g[k] == 'H' || g[k] == 'h')) {
            const std::size_t n = static_cast<std::size_t>(val_int(g.substr(j, k - j)));
            const std::size_t take = std::min(n, g.size() - (k + 1));
            p = g.substr(k + 1, take);
            i = k + 1 + take;
            // Anything between the string's end and the next delimiter is dropped.
            while (i < g.size() && g[i] != delim && g[i] != end)
                ++i;
        } else {
            while (i < g.size() && g[i] != delim && g[i] != end)
                p += g[i++];
        }
        out.push_back(strip_spaces(p));
        if (i >= g.size() || g[i] == end)
            break;
        ++i;
    }
    return out;
}

// Joins an entry's parameter lines up to the ";" that ends its data. Empty
// when the data is missing, out of range or unterminated.
std::string entry_data(const std::vector<std::string_view> &P, long long first, long long count)
{
    // Points, lines and arcs need a few lines; longer data is not theirs.
    constexpr long long kMaxLines = 64;
    if (first < 1 || count < 1 || first > static_cast<long long>(P.size()))
        return {};
    count = std::min({count, kMaxLines, static_cast<long long>(P.size()) - first + 1});
    std::string data;
    for (long long k = 0; k < count; ++k) {
        std::string_view text = P[static_cast<std::size_t>(first - 1 + k)];
        if (text.data() == nullptr)
            return {}; // a line of the entry is missing
        // Columns 1 to 64 hold the data; a longer record written without
        // splitting carries its data up to the last 16 columns.
        text = text.size() > 80 ? text.substr(0, text.size() - 16) : text.substr(0, std::min(text.size(), kParamWidth));
        // Data ends at the first ";", and any text after it on that line is dropped.
        const std::size_t semi = text.find(';');
        if (semi != std::string_view::npos) {
            data += text.substr(0, semi + 1);
            return data;
        }
        data += text;
    }
    return {};
}

} // namespace

// Fails with a reason only when the terminate record is missing or disagrees with the sections.
// Otherwise it returns true, adding each point, line and arc whose entry is complete and accepted.
bool read_iges(TSettings &Settings, TElements &Elements, std::string_view Bytes, QString *Reason)
{
    auto fail = [&](const char *why) {
        if (Reason)
            *Reason = QString::fromLatin1(why);
        return false;
    };
    std::vector<Line> S, G, D, P;
    std::vector<Line> T;
    TLineReader reader(Bytes);
    std::string_view text;
    // Records are grouped by section letter, and records with no known letter are dropped.
    while (reader.next(text)) {
        const Line l = classify(text);
        switch (l.section) {
        case 'S':
            S.push_back(l);
            break;
        case 'G':
            G.push_back(l);
            break;
        case 'D':
            D.push_back(l);
            break;
        case 'P':
            P.push_back(l);
            break;
        case 'T':
            T.push_back(l);
            break;
        default:
            break;
        }
    }
    if (T.empty())
        return fail("The IGES file has no terminate record");
    // "S0000001G0000002D0000008P0000004": the line count of each section.
    const std::string_view tt = T.back().text;
    const char letters[4] = {'S', 'G', 'D', 'P'};
    const std::size_t counts[4] = {S.size(), G.size(), D.size(), P.size()};
    for (int k = 0; k < 4; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * 8;
        // Each 8-column field of the terminate record must carry its letter and a count equal to
        // the records found for that section; a negative count reads as 0.
        if (tt.size() < at + 8 || tt[at] != letters[k])
            return fail("The IGES terminate record cannot be read");
        if (static_cast<std::size_t>(std::max(0, val_int(tt.substr(at + 1, 7)))) != counts[k])
            return fail("The IGES sections disagree with the terminate record");
    }

    // Unit from the global section's unit flag (parameter 14).
    std::string global;
    // A Hollerith string may run on into the next record, so records are joined without
    // separators.
    for (const Line &l : G)
        global += l.text.substr(0, kDataWidth);
    const std::vector<std::string> params = global_parameters(global);
    // Flags 1 to 11 are the IGES units, and of these 2, 6, 7, 9 and 10 are metric. A missing or
    // unreadable flag means inches.
    int unit = iuInch;
    if (params.size() >= 14) {
        const int flag = val_int(params[13]);
        if (flag >= 1 && flag <= 11)
            unit = flag;
    }
    Settings.iges_unit = unit;
    Settings.metric_machine = unit == 2 || unit == 6 || unit == 7 || unit == 9 || unit == 10;

    // Parameter lines by sequence number.
    std::vector<std::string_view> pLines(P.size());
    // Records are placed by their sequence number, so a later duplicate wins and a gap stays a
    // null view, which entry_data and the directory loop treat as missing.
    for (const Line &l : P)
        if (l.seq >= 1 && l.seq <= static_cast<long long>(P.size()))
            pLines[static_cast<std::size_t>(l.seq - 1)] = l.text;
    // Directory lines by sequence number, in pairs.
    std::vector<std::string_view> dLines(D.size());
    for (const Line &l : D)
        if (l.seq >= 1 && l.seq <= static_cast<long long>(D.size()))
            dLines[static_cast<std::size_t>(l.seq - 1)] = l.text;

    // Field n covers columns 8(n-1)+1 to 8n, and a field past the line's end reads 0.
    auto field8 = [](std::string_view line, int column) {
        const std::size_t at = static_cast<std::size_t>(column - 1) * 8;
        return at < line.size() ? val_int(line.substr(at, 8)) : 0;
    };
    std::string buffer;
    std::vector<std::string_view> fields;
    for (std::size_t j = 0; j + 1 < dLines.size(); j += 2) {
        const std::string_view a = dLines[j], b = dLines[j + 1];
        if (a.data() == nullptr || b.data() == nullptr)
            continue;
        const int type = field8(a, 1);
        if (type != 100 && type != 110 && type != 116)
            continue;
        if (field8(b, 1) != type)
            continue;
        const std::string data = entry_data(pLines, field8(a, 2), field8(b, 4));
        if (data.empty())
            continue;
        split_fields(data, ctIges, buffer, fields);
        // The parameter data must repeat the entry type as its first field.
        if (round_int(field_at(fields, 1)) != type)
            continue;
        const auto f = [&](int n) { return field_at(fields, n); };
        // Only font 2 comes back as linetype 2; every other font reads as 1.
        const int linetype = field8(a, 4) == 2 ? 2 : 1;
        // A level of 0 or less falls back to field 5 of line two, at least 0.
        int level = field8(a, 5);
        if (level <= 0)
            level = std::max(0, field8(b, 5));
        // The layer is the low 8 bits of the level, with 0 read as 1 and 255 as 254: level 300
        // gives 44.
        int layer = level & 0xFF;
        if (layer == 0)
            layer = 1;
        else if (layer == 255)
            layer = 254;
        const TAlphaColor colour = set_iges_color(field8(b, 3));
        if (type == 110) {
            if (cad_coords_ok(etLine, f(2), f(3), f(4), f(5), f(6), f(7)))
                make_element(Settings, Elements, etLine, colour, f(2), f(3), f(4), f(5), f(6), f(7), 0, linetype,
                             layer, hlNone, 1);
        } else if (type == 116) {
            if (cad_coords_ok(etPoint, f(2), f(3), f(4), 0, 0, 0))
                make_element(Settings, Elements, etPoint, colour, f(2), f(3), f(4), 0, 0, 0, 0, linetype, layer,
                             hlNone, 1);
        } else {
            // Parameter 2 is the z of the arc's plane, 3 and 4 the centre, 5 and 6 the start point
            // and 7 and 8 the end point; the radius is the distance from the centre to the start.
            const double cx = f(3), cy = f(4), cz = f(2);
            const double r = cadops::distance(cx, cy, f(5), f(6));
            double sa = cadops::get_angle_degrees(cx, cy, f(5), f(6));
            double ea = cadops::get_angle_degrees(cx, cy, f(7), f(8));
            // Equal start and end angles are read as a full circle, 0 to 360.
            if (sa == ea) {
                sa = 0.0;
                ea = 360.0;
            }
            // The start and end points must also pass as the ends of a line.
            if (cad_coords_ok(etArc, cx, cy, cz, r, sa, ea) && cad_coords_ok(etLine, f(5), f(6), 0, f(7), f(8), 0))
                make_element(Settings, Elements, etArc, colour, cx, cy, cz, r, sa, ea, 0, linetype, layer, hlNone,
                             1);
        }
    }
    return true;
}
