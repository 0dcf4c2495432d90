/*
 * These are the helpers shared by the CDL, DXF and IGES readers and writers, plus the drawing
 * component's save and load entry points. Saving picks a writer by the settings' cad_type, builds
 * the whole text in memory and only then passes it to save_file_bytes. Loading reads all bytes and
 * parses them into a scratch settings object and a fresh element list. Only when the reader
 * returns true are the views (and, for IGES, the units) copied into the live settings and the
 * elements replaced or added. The number parsers turn any text into a finite value, and malformed
 * input reads as zero.
 */
#include "CadFileCommon.h"

#include "CadDrawMain.h"
#include "CadDrawOps.h"
#include "FileSave.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <climits>
#include <cmath>

// ---- format by extension ---------------------------------------------------------

std::int32_t cad_type_for_filename(const QString &FileName)
{
    // Only the file name is looked at, so a dot in a folder name does not count, and the last dot
    // decides: "a.b.cdl" gives ".CDL". Upper-casing lets ".Cdl" match.
    const QString name = QFileInfo(FileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return ctDxf;
    const QString ext = name.mid(dot).toUpper();
    if (ext == QLatin1String(".CDL"))
        return ctCdl;
    if (ext == QLatin1String(".IGS") || ext == QLatin1String(".IGES"))
        return ctIges;
    return ctDxf;
}

// ---- number formats -----------------------------------------------------------------

void append_real(std::string &out, double x)
{
    if (!std::isfinite(x)) {
        out += ".0";
        return;
    }
    // Fixed notation of the largest finite double needs a little over 300 digits before the point,
    // so 400 bytes hold any finite value.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 4);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    // Trailing zeros go; a bare point keeps one zero.
    while (!s.empty() && s.back() == '0')
        s.remove_suffix(1);
    // Example: -0.00001 rounds to "-0.0000". Stripping zeros gives "-0.", removing the sign gives
    // "0.", and dropping the leading zero leaves ".", which is written as ".0" with no sign.
    bool neg = false;
    if (!s.empty() && s.front() == '-') {
        neg = true;
        s.remove_prefix(1);
    }
    if (s.size() >= 2 && s[0] == '0' && s[1] == '.')
        s.remove_prefix(1);
    if (s == ".") {
        out += ".0"; // zero, whatever its sign
        return;
    }
    if (neg)
        out += '-';
    out += s;
    // 100 comes out as "100.0000", is trimmed to "100.", and gets one zero back: "100.0".
    if (s.back() == '.')
        out += '0';
}

std::string str_real(double x)
{
    std::string s;
    append_real(s, x);
    return s;
}

std::string str_int(long long i)
{
    // 24 bytes hold the 20 characters of the most negative long long, sign included.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, i);
    return std::string(buf, r.ptr);
}

// Formats with 15 significant digits in scientific notation, then rebuilds the text from the digit
// string and the decimal exponent.
std::string str_general(double x)
{
    if (!std::isfinite(x) || x == 0.0)
        return "0";
    char buf[64];
    // d.dddddddddddddde+XX: 15 significant digits and the decimal exponent.
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t epos = s.find('e');
    int exp10 = 0;
    // from_chars accepts a leading '-' but not '+', so a '+' after 'e' is skipped first.
    std::from_chars(s.data() + epos + 1 + (s[epos + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
    std::string digits;
    bool neg = false;
    for (std::size_t i = 0; i < epos; ++i) {
        if (s[i] == '-')
            neg = true;
        else if (s[i] >= '0' && s[i] <= '9')
            digits += s[i];
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = neg ? "-" : "";
    // Example: 1e-6 has digits "1" and exponent -6, giving "1E-6"; 1.5e20 gives "1.5E20".
    if (exp10 < -5 || exp10 >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += std::to_string(exp10);
        return out;
    }
    // Example: 1.25e-3 has digits "125" and exponent -3, so two zeros follow "0.", giving
    // "0.00125".
    if (exp10 < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exp10 - 1), '0');
        out += digits;
        return out;
    }
    // Example: 1234.5 has digits "12345" and exponent 3, so it splits after 4 digits into
    // "1234.5". 1200 has digits "12", which are padded out to "1200".
    const std::size_t intDigits = static_cast<std::size_t>(exp10) + 1;
    if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
    } else {
        out.append(digits, 0, intDigits);
        out += '.';
        out.append(digits, intDigits, std::string::npos);
    }
    return out;
}

// ---- field readers ------------------------------------------------------------------

bool parse_decimal(std::string_view t, double &Value)
{
    // The shape of the text is checked by hand before from_chars, so only fully accepted text is
    // parsed. ".5" and "5." pass, while ".", "1e", "1.2.3" and " 1" are false. Value stays 0 on
    // any false result.
    Value = 0.0;
    if (t.empty())
        return false;
    std::size_t i = 0;
    if (t[0] == '+' || t[0] == '-')
        i = 1;
    // Mantissa: digits with at most one point, at least one digit.
    std::size_t digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E')
            return false;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            ++expDigits;
        if (expDigits == 0 || i != t.size())
            return false;
    }
    // A leading '+' is skipped because from_chars does not accept it.
    const char *b = t.data() + (t[0] == '+' ? 1 : 0);
    double v = 0.0;
    const auto r = std::from_chars(b, t.data() + t.size(), v);
    // When the number is out of range, a negative exponent means underflow, so "1e-999" is true
    // with Value 0. Too large a value, or a long number with no exponent, is false. t[e+1] exists
    // because the exponent was checked to have digits.
    if (r.ec == std::errc::result_out_of_range && r.ptr == t.data() + t.size()) {
        // Too small reads as zero; too large is not finite.
        const std::size_t e = t.find_first_of("eE");
        if (e != std::string_view::npos && t[e + 1] == '-')
            return true;
        return false;
    }
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
        return false;
    Value = v;
    return true;
}

double field_value(std::string_view f)
{
    if (f.empty())
        return 0.0;
    // With a 'D', each side is parsed as a decimal on its own: "1.5D3" reads 1.5 times 10^3, which
    // is 1500. The exponent may have a fraction. Either side failing gives 0.
    const std::size_t d = f.find('D');
    double v = 0.0;
    if (d == std::string_view::npos)
        return parse_decimal(f, v) ? v : 0.0;
    double m = 0.0, e = 0.0;
    if (!parse_decimal(f.substr(0, d), m) || !parse_decimal(f.substr(d + 1), e))
        return 0.0;
    // A zero mantissa returns 0 before pow, whatever the exponent.
    if (m == 0.0)
        return 0.0;
    if (e > 400.0)
        return 0.0; // not finite
    if (e < -400.0)
        return 0.0;
    v = m * std::pow(10.0, e);
    return std::isfinite(v) ? v : 0.0;
}

void split_fields(std::string_view Line, std::int32_t cad_type, std::string &Buffer,
                  std::vector<std::string_view> &Fields)
{
    Fields.clear();
    Buffer.clear();
    // Everything up to the first blank is dropped, and the blank itself is skipped, so "LINE
    // 1,2" becomes "1,2,". A CDL line with no blank keeps its keyword inside field 1.
    if (cad_type == ctCdl) {
        if (Line.empty())
            return;
        const std::size_t blank = Line.find(' ');
        if (blank != std::string_view::npos)
            Line.remove_prefix(blank);
    }
    Buffer.reserve(Line.size() + 1);
    bool semicolonDone = false;
    for (const char c : Line) {
        if (c == ' ')
            continue;
        if (cad_type == ctIges && c == ';' && !semicolonDone) {
            Buffer += ',';
            semicolonDone = true;
            continue;
        }
        Buffer += c;
    }
    if (cad_type == ctCdl)
        Buffer += ',';
    std::size_t start = 0;
    for (std::size_t i = 0; i < Buffer.size(); ++i) {
        if (Buffer[i] != ',')
            continue;
        // Each comma closes one field, and text after the last comma is never a field, which is
        // why CDL appends a comma. Fields point into Buffer, so the next call on the same Buffer
        // invalidates them.
        Fields.emplace_back(Buffer.data() + start, i - start);
        start = i + 1;
        // The 23rd field clears the list, so such a line has no fields and every field_at read of
        // it gives 0.
        if (Fields.size() >= 23) {
            Fields.clear();
            return;
        }
    }
}

double field_at(const std::vector<std::string_view> &Fields, int n)
{
    // n counts from 1; 0 or any number past the field count reads 0.
    if (n < 1 || n > static_cast<int>(Fields.size()))
        return 0.0;
    return field_value(Fields[static_cast<std::size_t>(n - 1)]);
}

double item(int n, std::string_view Line, std::int32_t cad_type)
{
    // The line is split again on every call; to read several fields of one line, split once and
    // use field_at.
    std::string buffer;
    std::vector<std::string_view> fields;
    split_fields(Line, cad_type, buffer, fields);
    return field_at(fields, n);
}

// Blanks are removed anywhere in the text, so "1 2" reads 12. "+5" reads 5, while "+-5", "--5",
// any other character, or overflow past 32 bits read 0.
std::int32_t val_int(std::string_view Text)
{
    std::string s;
    for (const char c : Text) {
        if (c == ' ')
            continue;
        if (!(c == '+' || c == '-' || (c >= '0' && c <= '9')))
            return 0;
        s += c;
    }
    if (s.empty())
        return 0;
    const char *b = s.data();
    const char *e = s.data() + s.size();
    if (*b == '+') {
        ++b;
        if (b == e || *b == '-' || *b == '+')
            return 0;
    }
    std::int32_t v = 0;
    const auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e)
        return 0;
    return v;
}

std::string strip_spaces(std::string_view Text)
{
    std::string s;
    s.reserve(Text.size());
    for (const char c : Text)
        if (c != ' ')
            s += c;
    return s;
}

std::int32_t round_int(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Halves round to even: 2.5 gives 2, and -0.5 gives 0. A result beyond 32 bits, such as 3e9,
    // gives 0.
    const double r = std::nearbyint(v);
    if (r < static_cast<double>(INT32_MIN) || r > static_cast<double>(INT32_MAX))
        return 0;
    return static_cast<std::int32_t>(r);
}

std::int32_t trunc_int(double v)
{
    if (!std::isfinite(v))
        return 0;
    // -2.7 gives -2.
    const double r = std::trunc(v);
    if (r < static_cast<double>(INT32_MIN) || r > static_cast<double>(INT32_MAX))
        return 0;
    return static_cast<std::int32_t>(r);
}

void fix_circle(double &x, double &y, double &z, int view, int &newview)
{
    // The originals are saved first, because each case builds the new coordinates from the old
    // ones; an assignment must not read a value already changed. Unlisted views keep their
    // coordinates and their view number.
    const double ox = x, oy = y, oz = z;
    switch (view) {
    case 1:
        newview = 1;
        break;
    case 2:
        newview = 2;
        y = -oz;
        z = oy;
        break;
    case 3:
        newview = 2;
        x = -ox;
        y = oz;
        z = oy;
        break;
    case 4:
        newview = 1;
        x = -ox;
        z = -oz;
        break;
    case 6:
        newview = 3;
        x = -oz;
        y = -ox;
        z = oy;
        break;
    case 44:
        newview = 1;
        x = -ox;
        break;
    default:
        newview = view;
        break;
    }
}

TLineReader::TLineReader(std::string_view Bytes) : FBytes(Bytes)
{
    // Only the first line end is examined. If it starts with "\r\r\n" or "\n\r", that sequence is
    // taken as the line end for the whole file; a plain LF or CR LF leaves FEnd empty.
    const std::size_t first = Bytes.find_first_of("\r\n");
    if (first == std::string_view::npos)
        return;
    for (const std::string_view end : {std::string_view("\r\r\n"), std::string_view("\n\r")})
        if (Bytes.substr(first, end.size()) == end) {
            FEnd = end;
            return;
        }
}

bool TLineReader::next(std::string_view &Line)
{
    if (FPos >= FBytes.size())
        return false;
    const std::size_t start = FPos;
    std::size_t i = start;
    const std::size_t n = FBytes.size();
    const char *d = FBytes.data();
    while (i < n && d[i] != '\n' && d[i] != '\r')
        ++i;
    Line = FBytes.substr(start, i - start);
    if (i < n) {
        // With FEnd "\n\r", the bytes "a\n\r\n\rb" give the lines "a", "" and "b". A line end at
        // the very end of the bytes does not add an empty last line, because FPos then reaches the
        // size.
        if (!FEnd.empty() && FBytes.substr(i, FEnd.size()) == FEnd)
            i += FEnd.size();
        else if (d[i] == '\r' && i + 1 < n && d[i + 1] == '\n')
            i += 2;
        else
            ++i;
    }
    FPos = i;
    return true;
}

// ---- elements -----------------------------------------------------------------------

namespace {

bool finite_all(const TElement &e, int count)
{
    for (int i = 1; i <= count; ++i)
        if (!std::isfinite(e.GetCoord(i)))
            return false;
    return true;
}

bool within(double v) { return std::isfinite(v) && v >= -kCoordLimit && v <= kCoordLimit; }

} // namespace

bool cad_writes(std::int32_t cad_type, const TSettings &Settings, const TElement &Element)
{
    // All six coordinates must be finite whatever the kind, even for points. The default branch
    // covers CDL and any other type and allows all seven kinds; DXF leaves out arrows, leaders and
    // witnesses, and IGES also leaves out circles.
    if (Element.Deleted() || !Settings.layer_visible(Element.Layer()))
        return false;
    const int k = Element.Etype();
    bool kindOk = false;
    switch (cad_type) {
    case ctDxf:
        kindOk = k == etPoint || k == etLine || k == etArc || k == etCircle;
        break;
    case ctIges:
        kindOk = k == etPoint || k == etLine || k == etArc;
        break;
    default:
        kindOk = k == etPoint || k == etLine || k == etArc || k == etCircle || k == etArrow ||
                 k == etLeader || k == etWitness;
        break;
    }
    return kindOk && finite_all(Element, 6);
}

bool cad_coords_ok(int kind, double c1, double c2, double c3, double c4, double c5, double c6)
{
    // Points check only their first three values. Arcs and circles check centre and radius against
    // kCoordLimit but only require the angles to be finite. Any other kind is refused.
    switch (kind) {
    case etPoint:
        return within(c1) && within(c2) && within(c3);
    case etLine:
        return within(c1) && within(c2) && within(c3) && within(c4) && within(c5) && within(c6);
    case etArc:
    case etCircle:
        return within(c1) && within(c2) && within(c3) && within(c4) && std::isfinite(c5) &&
               std::isfinite(c6);
    default:
        return false;
    }
}

TArcView *arc_view_slot(TSettings &Settings, int view)
{
    // Views 1 to 4 index arc_view by their own number; views 5 and 6 map to side slots 0 and 1.
    if (view >= 1 && view <= 4)
        return &Settings.arc_view[view];
    if (view == 5 || view == 6)
        return &Settings.arc_view_side[static_cast<std::size_t>(view - 5)];
    return nullptr;
}

const TArcView *arc_view_slot(const TSettings &Settings, int view)
{
    // Reuses the non-const overload and only hands back a pointer to const.
    return arc_view_slot(const_cast<TSettings &>(Settings), view);
}

void reset_arc_views(TSettings &Settings)
{
    // Views 1 to 6 all have slots, so the pointer here is never null.
    for (int v = 1; v <= 6; ++v)
        arc_view_slot(Settings, v)->defined = false;
    Settings.arc_view[1] = TArcView{{1, 0, 0, 0, 1, 0, 0, 0, 1}, true};
}

// ---- colour tables --------------------------------------------------------------------

namespace {

// The sixteen named colours in the order of the CDL index.
constexpr TAlphaColor kCdlColors[16] = {
    0xFF000000u, 0xFF008000u, 0xFF800000u, 0xFF808000u, 0xFFFFFF00u, 0xFF008080u, 0xFF800080u, 0xFF808080u,
    0xFF000080u, 0xFF0000FFu, 0xFF00FF00u, 0xFF00FFFFu, 0xFFFF0000u, 0xFFFF00FFu, 0xFFC0C0C0u, 0xFFFFFFFFu,
};

// DXF colour numbers 0 to 15.
constexpr TAlphaColor kDxfColors[16] = {
    0x00000000u, 0xFFFF0000u, 0xFFFFFF00u, 0xFF00FF00u, 0xFF008080u, 0xFF0000FFu, 0xFFFF00FFu, 0xFFFFFFFFu,
    0xFF808080u, 0xFF800000u, 0xFF808000u, 0xFF00FFFFu, 0xFF008000u, 0xFF000080u, 0xFF800080u, 0xFFC0C0C0u,
};

constexpr TAlphaColor kLime = 0xFF00FF00u;
constexpr TAlphaColor kBlack = 0xFF000000u;
constexpr TAlphaColor kWhite = 0xFFFFFFFFu;
constexpr TAlphaColor kSilver = 0xFFC0C0C0u;

} // namespace

// The match is exact on the whole ARGB value, alpha included; any colour without a match writes as
// 10.
int get_cdl_color(TAlphaColor Color)
{
    for (int i = 0; i < 16; ++i)
        if (kCdlColors[i] == Color)
            return i;
    return 10;
}

TAlphaColor set_cdl_color(int Index, TAlphaColor Background)
{
    // A negative index gives silver. Indexes 0 and 15 turn silver when they equal the background,
    // so lines stay visible. Indexes above 15 take table entry 1.
    if (Index < 0)
        return kSilver;
    if (Index == 0)
        return Background == kBlack ? kSilver : kBlack;
    if (Index == 15)
        return Background == kWhite ? kSilver : kWhite;
    if (Index > 15)
        return kCdlColors[1];
    return kCdlColors[Index];
}

int get_dxf_color(TAlphaColor Color)
{
    // Black returns 3 before the table search, as does any colour that is not in the table.
    if (Color == kBlack)
        return 3;
    for (int i = 0; i < 16; ++i)
        if (kDxfColors[i] == Color)
            return i;
    return 3;
}

TAlphaColor set_dxf_color(int Number, TAlphaColor Background)
{
    // Number 0 depends on the background in the same way as CDL index 0. Numbers 1 to 15 come from
    // the table, 16 is white, and any other number gives kLime.
    if (Number == 0)
        return Background == kBlack ? kSilver : kBlack;
    if (Number >= 1 && Number <= 15)
        return kDxfColors[Number];
    if (Number == 16)
        return kWhite;
    return kLime;
}

int get_igs_color(TAlphaColor Color)
{
    // Several colours share one number here, so reading the number back through set_iges_color
    // does not always restore the written colour. Unmatched colours give 3.
    switch (Color) {
    case 0xFF000000u:
        return 0;
    case 0xFFFF0000u:
    case 0xFF800000u:
        return 2;
    case 0xFF00FF00u:
    case 0xFF008000u:
        return 3;
    case 0xFF0000FFu:
    case 0xFF000080u:
        return 4;
    case 0xFFFFFF00u:
    case 0xFF808000u:
        return 5;
    case 0xFFFF00FFu:
    case 0xFF800080u:
        return 6;
    case 0xFF00FFFFu:
    case 0xFF008080u:
        return 7;
    case 0xFFFFFFFFu:
    case 0xFFC0C0C0u:
    case 0xFF808080u:
        return 8;
    default:
        return 3;
    }
}

TAlphaColor set_iges_color(int Number)
{
    static constexpr TAlphaColor table[16] = {
        0xFF000000u, 0xFFFF0000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFFFF00FFu, 0xFF00FFFFu,
        0xFFFFFFFFu, 0xFFFF0000u, 0xFFFFFF00u, 0xFF00FFFFu, 0xFF00FF00u, 0xFF0000FFu, 0xFFFF00FFu, 0xFFFFFFFFu,
    };
    // Numbers outside 0 to 15 give kLime.
    if (Number < 0 || Number > 15)
        return kLime;
    return table[Number];
}

// ---- the drawing component's file entry points -------------------------------------------

bool TCadDraw::SaveToFile(const QString &filename, QString *Reason)
{
    // The text is built before the file name is checked, so an empty name still runs the writer
    // and then fails. Any cad_type other than DXF or IGES writes CDL.
    std::string text;
    switch (FSettings.cad_type) {
    case ctDxf:
        write_dxf(FSettings, FElements, text);
        break;
    case ctIges:
        write_iges(FSettings, FElements, text, filename);
        break;
    default:
        write_cdl(FSettings, FElements, text);
        break;
    }
    auto fail = [&](const QString &why) {
        if (Reason)
            *Reason = why;
        return false;
    };
    if (filename.isEmpty())
        return fail(QStringLiteral("No file name"));
    QString why;
    if (!save_file_bytes(filename, text.data(), static_cast<qint64>(text.size()), &why))
        return fail(why);
    // The file name is recorded only after the bytes were saved, and Reason is cleared only on
    // success.
    FSettings.cdl_filename = filename;
    if (Reason)
        Reason->clear();
    return true;
}

int TCadDraw::LoadFromFile(const QString &filename, QString *Reason)
{
    if (Reason)
        Reason->clear();
    // A missing name or file returns 1 and leaves Reason empty; otherwise make_cad returns 0 on
    // success or 2 on failure. merge_cad is forced off so a load replaces the drawing, and the
    // current plot window is kept across the read.
    if (filename.isEmpty() || !QFileInfo::exists(filename))
        return 1;
    FSettings.merge_cad = false;
    const int window = FSettings.current_plot_window;
    const int result = make_cad(filename, Reason);
    FSettings.current_plot_window = window;
    return result;
}

int TCadDraw::make_cad(const QString &filename, QString *Reason)
{
    // merge_cad is reset on both failure and success, so a merge request covers one read only.
    auto fail = [&](const QString &why) {
        if (Reason)
            *Reason = why;
        FSettings.merge_cad = false;
        return 2;
    };
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll alone does not report failure, so the device error is checked after it.
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    file.close();
    const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));

    // Everything is read into a fresh list and view table; the drawing
    // changes only when the whole file was taken.
    TSettings scratch;
    reset_arc_views(scratch);
    TElements fresh;
    QString why;
    bool ok = true;
    // Any cad_type other than IGES or DXF is read as CDL and stored as ctCdl.
    int type = FSettings.cad_type;
    switch (type) {
    case ctIges:
        ok = read_iges(scratch, fresh, data, &why);
        break;
    case ctDxf:
        ok = read_dxf(scratch, fresh, data, FBackgroundColor);
        break;
    default:
        type = ctCdl;
        ok = read_cdl(scratch, fresh, data, FBackgroundColor);
        break;
    }
    // read_cdl always returns true, so for CDL only open and read errors reach a failure.
    if (!ok)
        return fail(why);

    FSettings.cad_type = type;
    // All six view slots are copied over, replacing earlier views even when merging.
    for (int v = 1; v <= 6; ++v)
        *arc_view_slot(FSettings, v) = *arc_view_slot(scratch, v);
    if (type == ctIges) {
        FSettings.metric_machine = scratch.metric_machine;
        FSettings.iges_unit = scratch.iges_unit;
    }
    if (!FSettings.merge_cad)
        FElements.Clear();
    // Each element is copied into a new entry of FElements; the fresh list is discarded on return.
    for (int i = 0; i < fresh.Count(); ++i)
        FElements.Add()->Assign(*fresh.GetElement(i));
    FSettings.merge_cad = false;
    FSettings.cdl_filename = filename;
    // The extents are recomputed after the element list has changed.
    SetExtents();
    return 0;
}
