#include "ConeOps.h"

#include "CadCalc.h"
#include "ConeControls.h"
#include "ConeOps2.h"
#include "ConeUi.h"
#include "MCPARSER.h"
#include "Preview3D.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Inches per unit of measure, exact decimal constants.
constexpr long double InchesPerCentimetre = 0.393700787401575L;
constexpr long double InchesPerMillimetre = 0.0393700787401575L;

// The largest length, in inches, that a typed number may give.
constexpr double MaxLengthInches = 1e6;

long double inches_per_unit()
{
    switch (get_current_units()) {
    case 1: return InchesPerCentimetre;
    case 2: return InchesPerMillimetre;
    default: return 1.0L;
    }
}

// The edits whose value is one of the part's main lengths: a negative value
// is a bad number, and a committed value below 0.01 (other than 0) is raised
// to 0.01.
bool is_main_length_edit(const QString &edit)
{
    const ConeControlRow *row = findControl(edit);
    return row && row->has(cfMainLength);
}

// A parsed value the record can hold: finite as a Single, for a length not
// beyond MaxLengthInches once converted to inches, and for a main length not
// negative (a diameter, height, side length or short axis below 0 has no
// meaning; it is never taken as its size or as 0.01).
bool value_fits(const QString &edit, double value)
{
    const float f = static_cast<float>(value);
    if (!std::isfinite(f))
        return false;
    if (is_length_edit(edit) && std::fabs(static_cast<long double>(f) * inches_per_unit()) > MaxLengthInches)
        return false;
    if (is_main_length_edit(edit) && f < 0.0f)
        return false;
    return true;
}

bool number_character(QChar c) { return c.isDigit() || c == QLatin1Char('.'); }

// True when blanks stand between two numbers ("10 1/2", "3 5"). The parser
// drops blanks and would join the two into one number.
bool numbers_split_by_blanks(const QString &text)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (!text[i].isSpace() || !number_character(text[i - 1]))
            continue;
        qsizetype j = i;
        while (j < text.size() && text[j].isSpace())
            ++j;
        if (j < text.size() && number_character(text[j]))
            return true;
        i = j - 1;
    }
    return false;
}

// Every reader of a typed number evaluates through here: a text in which
// blanks separate two numbers is a syntax error.
double parse_text(const QString &text, int &status)
{
    if (numbers_split_by_blanks(text)) {
        status = psSyntaxError;
        return 0.0;
    }
    return Parse(text.toStdString(), status);
}

std::int32_t truncate_to_int(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double t = std::trunc(value);
    if (t >= 2147483647.0)
        return 2147483647;
    if (t <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<std::int32_t>(t);
}

// The diameter the flat pattern uses for an end: the diameter itself, or for
// an elliptical end that of the circle with the same perimeter.
float equivalent_diameter(float diameter, float width)
{
    return width != 0.0f ? get_smaller_eliptical_dia(diameter, width) : diameter;
}

void bad_number_message(const QString &edit)
{
    coneUi().myMessage(QStringLiteral("Bad Number in ") + edit, QString(), 0, QString());
}

void message(const QString &title)
{
    coneUi().myMessage(title, QString(), 0, QString());
}

// x of the point at angle theta (degrees) on the circle of radius r about the
// origin, through the calculator.
double run_at_angle(float r, float theta)
{
    TDArc circle;
    circle.r = r;
    TDPoint p;
    coneCalc().PointArcAngle(circle, theta, p);
    return p.x;
}

// The five main dimensions: black when the derivation took them as inputs,
// blue when it calculated them.
void colour_main_edits()
{
    for (const ConeControlRow &row : ConeControls)
        if (row.given)
            set_calculated_edit_color(Mycone.*row.given, controlName(row.control));
}

// Step 1 of both flat-pattern routines: the three main dimensions must be
// positive. The diameters the pattern is developed from (the equivalent
// diameters of elliptical ends) must be positive too, and every one of them
// finite: a negative short axis or a side angle so small that the derived
// diameter overflows would otherwise develop into NaN or infinite values.
bool main_dimensions_positive()
{
    const auto usable = [](float v) { return v > 0.0f && std::isfinite(v); };
    const float T = Mycone.TopDiameter;
    const float B = Mycone.BottomDiameter;
    const float Td = equivalent_diameter(T, Mycone.TopEllipseWidth);
    const float Bd = equivalent_diameter(B, Mycone.BottomEllipseWidth);
    if (usable(T) && usable(B) && usable(Mycone.ConeHeight) && usable(Td) && usable(Bd))
        return true;
    QString title = QStringLiteral("Not Enough Data Input");
    if (!(B > 0.0f && Bd > 0.0f))
        title = QStringLiteral("Calculated Bottom Dia is <= 0");
    if (!(T > 0.0f && Td > 0.0f))
        title = QStringLiteral("Calculated Top Dia is <= 0");
    message(title);
    return false;
}

} // namespace

TCadCalc &coneCalc()
{
    static TCadCalc calc(controlName(ConeControl::CadCalc1).toStdString());
    return calc;
}

// ---- Record, units and number input ----------------------------------------

void Clear_Mycone_Data()
{
    Mycone = TConeData{};
    TPreview3D &pose = preview3D();
    pose.TopPlaneRotationY = 0.0f;
    pose.BottomPlaneRotationY = 0.0f;
    pose.TopAnchorX = 0.0f;
}

std::int32_t get_current_units()
{
    const int index = coneUi().unitIndex();
    return index < 0 ? 0 : index;
}

QString get_current_units_name()
{
    switch (get_current_units()) {
    case 0: return QStringLiteral("Inches");
    case 1: return QStringLiteral("Centimeters");
    case 2: return QStringLiteral("Millimeters");
    default: return QString();
    }
}

void set_unit_labels()
{
    QString label;
    switch (get_current_units()) {
    case 0: label = QStringLiteral("in"); break;
    case 1: label = QStringLiteral("cm"); break;
    case 2: label = QStringLiteral("mm"); break;
    default: break;
    }
    for (const ConeControlRow &row : ConeControls)
        if (row.has(cfUnitLabel))
            coneUi().setText(controlName(row.control), label);
}

float inch(float value)
{
    return static_cast<float>(static_cast<long double>(value) * inches_per_unit());
}

float from_inch(float value)
{
    return static_cast<float>(static_cast<long double>(value) / inches_per_unit() *
                              static_cast<long double>(ScaleFactor));
}

TConeData scale_down_cone(const TConeData &cone)
{
    TConeData result = cone;
    ScaleFactor = 1.0f;
    const float m = std::max({cone.TopDiameter, cone.BottomDiameter, cone.ConeHeight});
    if (m >= 10000.0f)
        ScaleFactor = 1000.0f;
    else if (m >= 1000.0f)
        ScaleFactor = 100.0f;
    else if (m >= 100.0f)
        ScaleFactor = 10.0f;
    if (ScaleFactor > 1.0f) {
        result.TopDiameter /= ScaleFactor;
        result.BottomDiameter /= ScaleFactor;
        result.ConeHeight /= ScaleFactor;
        result.TopShift /= ScaleFactor;
        result.TopEllipseWidth /= ScaleFactor;
        result.BottomEllipseWidth /= ScaleFactor;
        result.SideLength /= ScaleFactor;
    }
    return result;
}

QString pre_format_number(const QString &text)
{
    if (!text.contains(QLatin1Char(',')))
        return text;
    // Two numbers apart ("1 234,5") stay apart, for the reader to refuse.
    if (numbers_split_by_blanks(text))
        return text;
    // The parser ignores blanks; so does the match.
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    static const QRegularExpression single(
        QStringLiteral("^([+-]?)(?:\\(([+-]?)([0-9,]+)\\)|([0-9,]+))$"));
    const QRegularExpressionMatch match = single.match(compact);
    if (!match.hasMatch())
        return text;
    const bool parenthesised = match.capturedLength(3) > 0;
    QString digits = parenthesised ? match.captured(3) : match.captured(4);
    if (!digits.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return text;
    const qsizetype last = digits.lastIndexOf(QLatin1Char(','));
    digits[last] = QLatin1Char('.');
    digits.remove(QLatin1Char(','));
    if (parenthesised)
        return match.captured(1) + QLatin1Char('(') + match.captured(2) + digits + QLatin1Char(')');
    return match.captured(1) + digits;
}

bool is_length_edit(const QString &edit)
{
    const ConeControlRow *row = findControl(edit);
    return row && row->kind == ControlKind::Edit && row->measure == ControlMeasure::Length;
}

double parse_check(const QString &edit)
{
    TConeUi &ui = coneUi();
    const QString text = ui.text(edit);
    const QString s = pre_format_number(text);
    if (s != text)
        ui.setText(edit, s);
    int status = psSyntaxError;
    const double v = parse_text(s, status);
    // A syntax error and failed arithmetic ("1/0", "SQRT(-4)") are both bad
    // numbers: a dimension silently read as 0 would let the calculation go
    // on with the others.
    if (status == psSyntaxError || status == psMathError) {
        ui.showMessage(QStringLiteral("Bad number in ") + edit);
        return 0.0;
    }
    if (status != psValue)
        return 0.0; // empty text: 0 without a message
    if (!value_fits(edit, v)) {
        ui.showMessage(QStringLiteral("Bad number in ") + edit);
        return 0.0;
    }
    return v;
}

float myparse(const QString &edit, bool *ok)
{
    if (ok)
        *ok = true;
    QString s = coneUi().text(edit);
    if (s.isEmpty())
        s = QStringLiteral("0");
    s = pre_format_number(s);
    int status = psSyntaxError;
    const double parsed = parse_text(s, status);
    if (status == psSyntaxError || status == psMathError || (status == psValue && !value_fits(edit, parsed))) {
        bad_number_message(edit);
        if (ok)
            *ok = false;
        return 0.0f;
    }
    float v = static_cast<float>(parsed);
    if (is_main_length_edit(edit) && v < 0.01f && v != 0.0f)
        v = 0.01f;
    return v;
}

float text_to_float(const QString &text, bool *ok)
{
    int status = psSyntaxError;
    const double v = parse_text(pre_format_number(text), status);
    const bool good = status == psEmpty || (status == psValue && std::isfinite(static_cast<float>(v)));
    if (ok)
        *ok = good;
    return good ? static_cast<float>(v) : 0.0f;
}

float angle_from_edit(const QString &edit, bool *ok)
{
    bool good = true;
    const float v = text_to_float(coneUi().text(edit), &good);
    if (!good)
        bad_number_message(edit);
    if (ok)
        *ok = good;
    return v;
}

QString myformat(float value)
{
    const double v = value;
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 4);
    std::string s(buffer, result.ptr);
    // Drop trailing zeros of the fraction and a bare separator.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    const bool negative = !s.empty() && s.front() == '-';
    std::string digits = negative ? s.substr(1) : s;
    // No leading zero before the separator; nothing at all for zero.
    if (digits == "0" || digits.empty())
        return QString();
    if (digits.rfind("0.", 0) == 0)
        digits.erase(0, 1);
    QString out = QString::fromStdString((negative ? "-" : "") + digits);
    // The locale's separator when it is a comma; any other one (such as the
    // Arabic decimal separator) could not be read back from the edit, so a
    // point is written then.
    if (QLocale().decimalPoint() == QStringLiteral(","))
        out.replace(QLatin1Char('.'), QLatin1Char(','));
    return out;
}

std::int32_t get_number_of_bends()
{
    return truncate_to_int(coneUi().value(controlName(ConeControl::BendSpinBox)));
}

QString bend_angle_text(int bends)
{
    if (bends <= 3)
        return QStringLiteral("---");
    QString s = QString::asprintf("%8.1f", 360.0 / bends);
    const QString point = QLocale().decimalPoint();
    if (point != QStringLiteral("."))
        s.replace(QLatin1Char('.'), point);
    return s;
}

void show_bend_angle(int bends)
{
    coneUi().setText(controlName(ConeControl::BendAngleLabel), bend_angle_text(bends));
}

bool is_modified_cone()
{
    return Mycone.TopShift != 0.0f || Mycone.TopAngle != 0.0f || Mycone.BottomAngle != 0.0f ||
           Mycone.TopEllipseWidth != 0.0f || Mycone.BottomEllipseWidth != 0.0f;
}

void set_calculated_edit_color(bool given, const QString &edit)
{
    coneUi().setTextColor(edit, given ? GivenEditColor : CalculatedEditColor);
}

// ---- Dimension derivation ---------------------------------------------------

bool has_enough_cone_data()
{
    const TConeData &c = Mycone;
    if (!(c.TopDiameter > 0.0f || c.BottomDiameter > 0.0f))
        return false;
    const int given = (c.TopDiameter > 0.0f) + (c.BottomDiameter > 0.0f) + (c.ConeHeight > 0.0f) +
                      (c.SideAngle > 0.0f) + (c.SideLength > 0.0f);
    return given >= 3;
}

bool derived_dimensions_fit(const TConeData &cone, float scaleFactor)
{
    const double scale = std::isfinite(scaleFactor) && scaleFactor > 0.0f ? double(scaleFactor) : 1.0;
    for (const float length : {cone.TopDiameter, cone.BottomDiameter, cone.ConeHeight, cone.SideLength}) {
        if (!std::isfinite(length) || std::fabs(double(length)) * scale > MaxLengthInches)
            return false;
    }
    return std::isfinite(cone.SideAngle);
}

bool is_elliptical_top() { return Mycone.TopEllipseWidth != 0.0f; }

bool is_elliptical_bottom() { return Mycone.BottomEllipseWidth != 0.0f; }

float ellipse_circumference(float diameter, float width)
{
    const double pi = std::numbers::pi;
    const float b = diameter / 2.0f;
    if (width == 0.0f)
        return static_cast<float>(pi * diameter);
    const float a = width / 2.0f;
    const float sum = 3.0f * (a + b);
    const float root = static_cast<float>(std::sqrt(static_cast<double>((3.0f * a + b) * (a + 3.0f * b))));
    return static_cast<float>(pi * (sum - root));
}

float diameter_from_circumfrence(float circumference)
{
    return static_cast<float>(circumference / std::numbers::pi);
}

float get_smaller_eliptical_dia(float diameter, float width)
{
    return diameter_from_circumfrence(ellipse_circumference(diameter, width));
}

void calc_max_zoom()
{
    const float m2 = std::max(Mycone.BottomDiameter, Mycone.ConeHeight);
    CameraZMin = -m2 * 8.0f;
    CameraZMax = -m2 * 2.0f;
}

bool calculate_three_items()
{
    TConeData &c = Mycone;
    c.TopDiameterGiven = c.BottomDiameterGiven = c.ConeHeightGiven = false;
    c.SideAngleGiven = c.SideLengthGiven = false;

    const bool T = c.TopDiameter > 0.0f;
    const bool B = c.BottomDiameter > 0.0f;
    const bool H = c.ConeHeight > 0.0f;
    const bool A = c.SideAngle > 0.0f;
    const bool L = c.SideLength > 0.0f;

    // The side angle from height and side length (combinations 7 and 8).
    const auto angle_from_height = [&]() {
        if (!(c.SideLength > c.ConeHeight)) {
            message(QStringLiteral("Side Length must be longer than Height"));
            return false;
        }
        c.SideAngle =
            static_cast<float>(90.0 - cone_degrees(std::acos(static_cast<double>(c.ConeHeight / c.SideLength))));
        return true;
    };
    const auto height_from_angle = [&]() {
        c.ConeHeight = static_cast<float>((c.BottomDiameter - c.TopDiameter) / 2.0f *
                                          std::tan(cone_radians(c.SideAngle)));
    };
    // The height of a side of that length at that angle (90 degrees: the
    // side length itself).
    const auto height_from_side = [&]() {
        c.ConeHeight = static_cast<float>(c.SideLength * std::sin(cone_radians(c.SideAngle)));
    };
    // Twice the horizontal run of the side for a given height and angle.
    const auto run_from_height = [&]() {
        const double t = cone_radians(c.SideAngle);
        return 2.0 * (c.ConeHeight / std::sin(t)) * std::cos(t);
    };
    // The other diameter from one diameter and twice the run.
    const auto minus = [](float diameter, double runs) { return static_cast<float>(diameter - runs); };
    const auto plus = [](float diameter, double runs) { return static_cast<float>(diameter + runs); };

    if (H && B && T) {
        c.ConeHeightGiven = c.BottomDiameterGiven = c.TopDiameterGiven = true;
        if (equivalent_diameter(c.TopDiameter, c.TopEllipseWidth) >
            equivalent_diameter(c.BottomDiameter, c.BottomEllipseWidth)) {
            coneUi().setStatus(QStringLiteral("ERROR: Top Dia is Larger Than Bottom Dia."));
            return false;
        }
    } else if (A && B && T) {
        c.SideAngleGiven = c.BottomDiameterGiven = c.TopDiameterGiven = true;
        height_from_angle();
    } else if (A && B && H) {
        c.SideAngleGiven = c.BottomDiameterGiven = c.ConeHeightGiven = true;
        c.TopDiameter = minus(c.BottomDiameter, run_from_height());
    } else if (A && T && H) {
        c.SideAngleGiven = c.TopDiameterGiven = c.ConeHeightGiven = true;
        c.BottomDiameter = plus(c.TopDiameter, run_from_height());
    } else if (A && B && L) {
        c.SideAngleGiven = c.BottomDiameterGiven = c.SideLengthGiven = true;
        c.TopDiameter = minus(c.BottomDiameter, 2.0 * run_at_angle(c.SideLength, c.SideAngle));
        height_from_side();
    } else if (A && T && L) {
        c.SideAngleGiven = c.TopDiameterGiven = c.SideLengthGiven = true;
        c.BottomDiameter = plus(c.TopDiameter, 2.0 * run_at_angle(c.SideLength, c.SideAngle));
        height_from_side();
    } else if (H && B && L) {
        c.ConeHeightGiven = c.BottomDiameterGiven = c.SideLengthGiven = true;
        if (!angle_from_height())
            return false;
        c.TopDiameter = minus(c.BottomDiameter, 2.0 * run_at_angle(c.SideLength, c.SideAngle));
    } else if (H && T && L) {
        c.ConeHeightGiven = c.TopDiameterGiven = c.SideLengthGiven = true;
        if (!angle_from_height())
            return false;
        c.BottomDiameter = plus(c.TopDiameter, 2.0 * run_at_angle(c.SideLength, c.SideAngle));
    } else if (B && T && L) {
        c.BottomDiameterGiven = c.TopDiameterGiven = c.SideLengthGiven = true;
        const float run = (c.BottomDiameter - c.TopDiameter) / 2.0f;
        const float q = c.SideLength * c.SideLength - run * run;
        if (q <= 0.0f) {
            message(QStringLiteral("Length does not reach bottom dia and top dia"));
            return false;
        }
        c.ConeHeight = std::sqrt(q);
    }

    if (!derived_dimensions_fit(c, ScaleFactor)) {
        message(QString::fromLatin1(NoPartMessage));
        return false;
    }

    if (std::fabs(c.BottomDiameter - c.TopDiameter) < 0.01f &&
        std::fabs(c.TopEllipseWidth - c.BottomEllipseWidth) < 0.01f) {
        c.IsCylinder = true;
        c.BottomDiameter = c.TopDiameter;
        c.BottomEllipseWidth = c.TopEllipseWidth;
    }
    calc_max_zoom();
    return true;
}

bool calculate_regular_items()
{
    TConeData &c = Mycone;
    if (!main_dimensions_positive())
        return false;
    const float Td = equivalent_diameter(c.TopDiameter, c.TopEllipseWidth);
    const float Bd = equivalent_diameter(c.BottomDiameter, c.BottomEllipseWidth);
    if (Td > Bd) {
        coneUi().setStatus(QStringLiteral("Error: Top Dia is Larger than Bottom Dia"));
        return false;
    }
    const float H = c.ConeHeight;
    const float d = (Bd - Td) / 2.0f;
    const double pi = std::numbers::pi;
    c.SideAngle = static_cast<float>(cone_degrees(pi / 2.0 - std::atan(static_cast<double>(d / H))));
    c.SideLength = std::sqrt(d * d + H * H);

    const float alpha = static_cast<float>(std::atan(static_cast<double>(d / H)));
    const float cs = std::cos(alpha);
    const float sn = std::sin(alpha);
    if (sn == 0.0f || cs == 0.0f) {
        message(QStringLiteral("Angle is too big"));
        return false;
    }
    const float slant = H / cs;
    const float R = Bd / (2.0f * sn);
    const float r = R - slant;

    float phi = static_cast<float>(2.0 * pi * sn);
    const std::int32_t n = get_num_segments();
    if (n > 1)
        phi /= static_cast<float>(n);
    const float W = phi < pi ? static_cast<float>(2.0 * R * std::sin(phi / 2.0)) : 2.0f * R;
    c.AngleA = static_cast<float>(cone_degrees(phi));

    colour_main_edits();

    const float start = 90.0f - c.AngleA / 2.0f;
    c.LargeRadius = R;
    c.SmallRadius = r;
    c.WidthX = W;

    if (c.Overlap > 0.0f) {
        TCadCalc &calc = coneCalc();
        // The overlap is in inches; the pattern is in model units.
        const double overlap = static_cast<double>(c.Overlap) / ScaleFactor;
        TDArc outer;
        outer.r = R;
        TDArc inner;
        inner.r = r;
        TDPoint p1, p2, p3;
        calc.PointArcAngle(outer, start, p1);
        calc.PointArcAngle(inner, start, p2);
        TDArc pick;
        pick.Center = p1;
        pick.r = overlap / 2.0;
        calc.PointArcAngle(pick, calc.FixAngle(start - 90.0), p3);
        TDLine seam;
        seam.Point1 = p1;
        seam.Point2 = p2;
        TDLine edge;
        calc.LineOffset(seam, overlap / 2.0, p3, edge);
        c.OverlapLine = edge;
    }
    return true;
}

bool calculate_cylinder_items()
{
    TConeData &c = Mycone;
    if (!main_dimensions_positive())
        return false;
    c.SideAngle = 90.0f;
    c.SideLength = c.ConeHeight;
    const float C = ellipse_circumference(c.TopDiameter, c.TopEllipseWidth);
    colour_main_edits();
    const std::int32_t n = get_num_segments();
    c.Segments = n;
    c.WidthX = n > 1 ? C / static_cast<float>(n) : C;
    if (c.Overlap > 0.0f) {
        // The overlap is in inches; the pattern is in model units.
        const float overlap = c.Overlap / ScaleFactor;
        const double x = c.WidthX / 2.0f + overlap / 4.0f;
        c.OverlapLine.Point1 = TDPoint{x, c.ConeHeight / 2.0, 0.0};
        c.OverlapLine.Point2 = TDPoint{x, -c.ConeHeight / 2.0, 0.0};
        c.WidthXOverlap = c.WidthX + overlap;
        c.HeightYOverlap = c.ConeHeight;
    }
    return true;
}
