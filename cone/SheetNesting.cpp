#include "SheetNesting.h"

#include "CadDrawMain.h"
#include "ConeControls.h"
#include "ConeDrawings.h"
#include "ConeOps.h"
#include "ConeTypes.h"
#include "ConeUi.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A clearance below zero is a bad number: reported like one and taken as 0.
void check_clearance(double &clearance, ConeControl edit)
{
    if (clearance < 0.0) {
        coneUi().showMessage(QStringLiteral("Bad number in ") + controlName(edit));
        clearance = 0.0;
    }
}

// How many copies fit in a row of `room` (the room left for the copies after
// the first) at the given pitch: the first copy needs room >= 0, each
// further one a whole pitch. A pitch that is not positive fits none.
double fitting_count(double room, double pitch, double tolerance)
{
    if (!(pitch > 0.0) || !(room >= -tolerance))
        return 0.0;
    return std::floor((std::max(room, 0.0) + tolerance) / pitch) + 1.0;
}

// The larger of two lifts; a lift that does not exist (NaN) counts for
// nothing.
double larger_lift(double a, double b)
{
    if (std::isnan(b))
        return a;
    if (std::isnan(a) || b > a)
        return b;
    return a;
}

// The lift the point P of a copy needs so that it clears the circle of
// radius d about the apex of the copy below (NaN when the vertical through P
// misses that circle and P needs no lift).
double point_lift(const TDPoint &P, double d)
{
    if (!(std::fabs(P.x) < d))
        return std::numeric_limits<double>::quiet_NaN();
    return get_stack_y(P, d) - P.y;
}

// The largest lift a point of the segment p-q needs. Along a segment the lift
// is a concave function, largest at an end or where the segment runs
// parallel to the circle.
double segment_lift(const TDPoint &p, const TDPoint &q, double d)
{
    double best = larger_lift(point_lift(p, d), point_lift(q, d));
    const double ux = q.x - p.x;
    const double uy = q.y - p.y;
    const double length = std::hypot(ux, uy);
    if (ux != 0.0 && length > 0.0) {
        const double xs = -(ux > 0.0 ? 1.0 : -1.0) * uy * d / length;
        const double t = (xs - p.x) / ux;
        if (t > 0.0 && t < 1.0)
            best = larger_lift(best, point_lift(TDPoint{p.x + t * ux, p.y + t * uy, 0.0}, d));
    }
    return best;
}

// A count held as a double (a whole number or NaN) as an integer: NaN and
// anything below 1 give 0, anything beyond 64 bits the largest count.
std::int64_t whole_count(double n)
{
    if (!(n >= 1.0))
        return 0;
    if (n >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(n);
}

// a * b for counts of at least 0, the largest count when it would overflow.
std::int64_t exact_product(std::int64_t a, std::int64_t b)
{
    std::int64_t p = 0;
    if (__builtin_mul_overflow(a, b, &p))
        return std::numeric_limits<std::int64_t>::max();
    return p;
}

const QString NoConesText = QStringLiteral("No Cones Defined");

// The pattern values a sheet needs, all positive.
bool sheet_pattern_defined(double r, double R, double A, double WX, double h0)
{
    return WX > 0.0 && h0 > 0.0 && r > 0.0 && R > 0.0 && A > 0.0;
}

} // namespace

QString sheet_cap_text(const QString &sheet, std::int64_t drawn, std::int64_t pieces)
{
    return sheet + QStringLiteral(" shows ") + QString::number(drawn) + QStringLiteral(" of ") +
           QString::number(pieces) + QStringLiteral(" pieces");
}

std::int64_t display_regular_sheet(TCadDraw &cad2)
{
    Mycone.SheetPieces = 0;
    Mycone.SheetPiecesTurned = 0;
    coneUi().setVisible(controlName(ConeControl::SheetDataDisplay), true);

    if (!(Mycone.SheetWidth > 0.0f && Mycone.SheetHeight > 0.0f)) {
        coneUi().setText(controlName(ConeControl::SheetLabel), QStringLiteral("No Sheet Size"));
        return 0;
    }

    check_clearance(Mycone.XClearance, ConeControl::XClearenceEdit);
    check_clearance(Mycone.YClearance, ConeControl::YClearenceEdit);

    const double r = Mycone.SmallRadius;
    const double R = Mycone.LargeRadius;
    const double A = Mycone.AngleA;
    // R - d, where d = sqrt(R^2 - s^2) is the height at which the outer arc
    // stands above the inner corners, taken as s^2 / (R + d): the two are
    // nearly equal for a narrow sector.
    const double s = r * std::sin(cone_radians(A / 2.0));
    const double d = std::sqrt((R - s) * (R + s));
    double h0 = 0.0;
    if (A < 180.0)
        h0 = Mycone.HeightY - s * s / (R + d);
    else if (A < 270.0)
        h0 = Mycone.HeightY - std::fabs(std::sin(cone_radians(A / 2.0 - 90.0))) * (R - r);
    else
        h0 = Mycone.HeightY;

    // The sheet meets the part at model size.
    const double W = Mycone.SheetWidth / ScaleFactor;
    const double H = Mycone.SheetHeight / ScaleFactor;
    std::int64_t drawn = 0;
    Mycone.SheetPieces = draw_sheet(cad2, W, H, r, R, A, Mycone.WidthX, h0, 0.0, &drawn);
    QString cap;
    if (drawn < Mycone.SheetPieces)
        cap = sheet_cap_text(QStringLiteral("Sheet"), drawn, Mycone.SheetPieces);
    const bool turned = Mycone.SheetWidth != Mycone.SheetHeight;
    if (turned) {
        Mycone.SheetPiecesTurned = draw_sheet(cad2, H, W, r, R, A, Mycone.WidthX, h0, H, &drawn);
        if (drawn < Mycone.SheetPiecesTurned) {
            const QString text = sheet_cap_text(QStringLiteral("Turned sheet"), drawn, Mycone.SheetPiecesTurned);
            cap = cap.isEmpty() ? text : cap + QStringLiteral("; ") + text;
        }
    }
    // Both sheets say so in the drawing; the user is told once.
    if (!sheet_pattern_defined(r, R, A, Mycone.WidthX, h0) && std::isfinite(W) && std::isfinite(H))
        coneUi().myMessage(NoConesText, QString(), 0, QString());
    // The drawing shows fewer copies than were counted: say so.
    if (!cap.isEmpty())
        coneUi().setStatus(cap);

    const QString width = coneUi().text(controlName(ConeControl::SheetWidth));
    const QString height = coneUi().text(controlName(ConeControl::SheetHeight));
    QString label = QStringLiteral("Sheet: ") + width + QStringLiteral(" X ") + height + QStringLiteral(" = ") +
                    QString::number(Mycone.SheetPieces) + QStringLiteral(" pcs.");
    if (turned)
        label += QStringLiteral("Sheet: ") + height + QStringLiteral(" X ") + width + QStringLiteral(" = ") +
                 QString::number(Mycone.SheetPiecesTurned) + QStringLiteral(" pcs.");
    coneUi().setText(controlName(ConeControl::SheetLabel), label);

    fit_drawing(cad2);
    return std::max(Mycone.SheetPieces, Mycone.SheetPiecesTurned);
}

std::int64_t draw_sheet(TCadDraw &cad2, double W, double H, double r, double R, double A, double WX, double h0,
                        double E, std::int64_t *drawnCopies)
{
    if (drawnCopies)
        *drawnCopies = 0;
    cad2.CadSettings().current_layer = 1;
    // A sheet whose size or place is not a finite number has no room to
    // count: nothing is drawn and nothing fits.
    if (!std::isfinite(W) || !std::isfinite(H) || !std::isfinite(E))
        return 0;

    if (!sheet_pattern_defined(r, R, A, WX, h0)) {
        cad2.MakeText(W / 2.0, H / 2.0, NoConesText);
        return 0;
    }

    draw_sheet_up_down(cad2, W, H, E);

    const double xc = std::max(0.0, Mycone.XClearance) / ScaleFactor;
    const double yc = std::max(0.0, Mycone.YClearance) / ScaleFactor;
    const bool overlap = Mycone.Overlap > 0.0;
    const TDLine &ol = Mycone.OverlapLine;

    // The right edge at 90 - A/2 degrees, in the direction (sin(A/2),
    // cos(A/2)) as the dimensioned drawing takes it.
    const double ex = std::sin(cone_radians(A / 2.0));
    const double ey = std::cos(cone_radians(A / 2.0));
    const TDPoint edgeInner{r * ex, r * ey, 0.0};
    const TDPoint edgeOuter{R * ex, R * ey, 0.0};
    // The copy's lower corners: the overlap line's ends when there is one.
    TDPoint inner = edgeInner;
    TDPoint outer = edgeOuter;

    // Half the overlap's extra width on both sides, as a (non-positive) shift
    // of each further column.
    double ovw = 0.0;
    if (overlap && A < 180.0)
        ovw = 2.0 * (edgeOuter.x - ol.Point1.x);

    // Half the width of one copy: the full circle above 180 degrees, else
    // the outer corners; the overlap lines may stand further out.
    double halfWidth = A >= 180.0 ? R : outer.x;
    if (overlap) {
        halfWidth = std::max({halfWidth, std::fabs(ol.Point1.x), std::fabs(ol.Point2.x)});
        inner = TDPoint{ol.Point2.x, ol.Point2.y, 0.0};
        outer = TDPoint{ol.Point1.x, ol.Point1.y, 0.0};
    }

    // The y of the copy's lowest point relative to its apex.
    const double ybase = A <= 180.0 ? inner.y : outer.y;

    // Stack step: each copy is lifted just far enough that no point of its
    // lower outline comes nearer to the apex of the copy below than
    // R + yClearance, the circle that holds the whole copy below. Along the
    // arcs the lift needed is largest at their ends, so the radial edge (and
    // with an overlap the overlap edge and the strip's ends) decide.
    const double d = R + yc;
    double step = segment_lift(edgeInner, edgeOuter, d);
    if (overlap) {
        for (double lift : {segment_lift(inner, outer, d), segment_lift(edgeInner, inner, d),
                           segment_lift(edgeOuter, outer, d)})
            step = larger_lift(step, lift);
    }
    const double pitch = WX + xc - ovw;

    // Copy i of a row has its apex at x = E - WX/2 - xc - i*pitch + ovw/2 and
    // copy k of a column at y = k*step - ybase + yc; the last of each must
    // end on the sheet (the first always starts on it).
    // The rooms are worked out in doubles; the tolerance covers the rounding
    // of the part's own figures, relative to them (one relative to the sheet
    // would exceed a row step on a very long sheet).
    const double tolerance = 64.0 * DBL_EPSILON * std::max({1.0, R, WX, halfWidth, std::fabs(ybase)});
    const double x0 = E - WX / 2.0 - xc + ovw / 2.0;
    const double rightRoom = E - (x0 + halfWidth);
    const double leftRoom = (x0 - halfWidth) - (E - W);
    const double columns = rightRoom >= -tolerance ? fitting_count(leftRoom, pitch, tolerance) : 0.0;
    const double topRoom = H - (yc + (R - ybase));
    const double rows = fitting_count(topRoom, step, tolerance);

    const std::int64_t pieces = exact_product(whole_count(columns), whole_count(rows));

    std::int64_t drawn = 0;
    if (pieces <= 0)
        return 0;
    for (double i = 0; i < columns && drawn < MaxDrawnSheetPieces; i += 1.0) {
        for (double k = 0; k < rows && drawn < MaxDrawnSheetPieces; k += 1.0) {
            const double x = x0 - i * pitch;
            const double y = k * step - ybase + yc;
            draw_little_cone(cad2, r, R, A, x, y);
            ++drawn;
        }
    }
    if (drawnCopies)
        *drawnCopies = drawn;
    return pieces;
}

void draw_sheet_up_down(TCadDraw &cad2, double W, double H, double E)
{
    const double cx = E > 0.0 ? W / 2.0 : -W / 2.0;
    rectangle2(cad2, SheetColors::SheetFill, SheetColors::SheetLine, 2, cx, H / 2.0, W, H);
}

void rectangle2(TCadDraw &cad2, std::uint32_t fill, std::uint32_t line, int drawing, double cx, double cy,
                double w, double h)
{
    if (drawing != 2)
        return;
    cad2.MakeRectangle(cx, cy, w, h, fill, line);
    const double left = cx - w / 2.0;
    const double right = cx + w / 2.0;
    const double bottom = cy - h / 2.0;
    const double top = cy + h / 2.0;
    line2(cad2, line, left, bottom, right, bottom);
    line2(cad2, line, left, bottom, left, top);
    line2(cad2, line, right, top, right, bottom);
    line2(cad2, line, right, top, left, top);
}

void draw_little_cone(TCadDraw &cad2, double r, double R, double A, double X, double Y)
{
    if (!(R > r) || !(A >= 1.0))
        return;
    const double a1 = 90.0 - A / 2.0;
    const double a2 = 90.0 + A / 2.0;
    // (cos a1, sin a1) as the dimensioned drawing takes it.
    const double c = std::sin(cone_radians(A / 2.0));
    const double s = std::cos(cone_radians(A / 2.0));
    arc2(cad2, 1, SheetColors::Piece, X, Y, a1, a2, R);
    arc2(cad2, 1, SheetColors::Piece, X, Y, a1, a2, r);
    line2(cad2, SheetColors::Piece, X + r * c, Y + r * s, X + R * c, Y + R * s);
    line2(cad2, SheetColors::Piece, X - r * c, Y + r * s, X - R * c, Y + R * s);
    if (Mycone.Overlap > 0.0) {
        const TDLine &ol = Mycone.OverlapLine;
        line2(cad2, SheetColors::Overlap, X + ol.Point1.x, Y + ol.Point1.y, X + ol.Point2.x, Y + ol.Point2.y);
        line2(cad2, SheetColors::Overlap, X - ol.Point1.x, Y + ol.Point1.y, X - ol.Point2.x, Y + ol.Point2.y);
    }
}

double get_stack_y(const TDPoint &P, double d)
{
    // The upper crossing of the vertical through P with the circle, in
    // closed form: sqrt(d^2 - x^2) taken as (d - |x|)(d + |x|), which keeps
    // its digits where the vertical nearly touches the circle, for a part
    // of any size.
    const double x = std::fabs(P.x);
    if (!(x < d))
        return std::numeric_limits<double>::quiet_NaN();
    return std::sqrt((d - x) * (d + x));
}

void fit_drawing(TCadDraw &cad)
{
    cad.SetExtents();
    cad.ZoomAll();
}

void zoom_all(int which, TCadDraw &cad1, TCadDraw &cad2)
{
    if (which == 1)
        fit_drawing(cad1);
    else if (which == 2)
        fit_drawing(cad2);
}
