/*
 * Draws the dimensioned flat patterns of a right cone (an annular sector about the origin) and of
 * a cylinder (a rectangle centred on the origin), then writes their result lengths into the shared
 * Mycone record and the result labels. Every element goes through line2 or arc2, which leave the
 * component's colour, and for arc2 its layer, set for every later element. Letters and arrow heads
 * are aqua strokes sized by letter_size. Each dims routine only reads what its drawing routine
 * stored (HeightY, chords, overlap values), so the drawing must run first.
 */
#include "ConeDrawings.h"

#include "CadDrawMain.h"
#include "ConeControls.h"
#include "ConeOps.h"
#include "ConeOps2.h"
#include "ConeTypes.h"
#include "ConeUi.h"

#include <algorithm>
#include <cmath>

namespace {

// The seam overlap at model size, or 0 when there is none (a negative
// overlap counts as none).
double model_overlap()
{
    // Written as a negated test so that zero, negative and NaN overlaps all give 0. For example,
    // 0.5 in at ScaleFactor 2 gives 0.25 model units.
    if (!(Mycone.Overlap > 0.0))
        return 0.0;
    return Mycone.Overlap / ScaleFactor;
}

void set_label(ConeControl label, double modelLength)
{
    coneUi().setText(controlName(label), myformat(from_inch(modelLength)));
}

} // namespace

TCadDraw &drawing_target(int drawing, TCadDraw &cad1, TCadDraw &cad2)
{
    // Only 2 selects cad2; 0, 1 or any other number selects cad1.
    return drawing == 2 ? cad2 : cad1;
}

void line2(TCadDraw &cad, std::uint32_t colour, double x1, double y1, double x2, double y2)
{
    // Only the colour is set, so the line lands on whatever layer the last caller chose.
    cad.CadSettings().CurrentColor = colour;
    cad.MakeLine(x1, y1, 0.0, x2, y2, 0.0);
}

void arc2(TCadDraw &cad, int layer, std::uint32_t colour, double x, double y,
          double startAngle, double endAngle, double radius)
{
    cad.CadSettings().current_layer = layer;
    cad.CadSettings().CurrentColor = colour;
    cad.MakeArc(1, x, y, 0.0, radius, startAngle, endAngle);
}

float letter_size()
{
    // Example: a cylinder 18 high gives letters 2 units each way from their centre, 4 across.
    if (Mycone.IsCylinder)
        return static_cast<float>(Mycone.ConeHeight / 9.0);
    // Example: R = 10 and r = 3 give a half size of 1, so letters span the ring's width in about
    // seven parts.
    return static_cast<float>((Mycone.LargeRadius - Mycone.SmallRadius) / 7.0);
}

void textout(TCadDraw &cad1, const QString &letter, float x, float y)
{
    const float h = letter_size();
    const auto stroke = [&](float x1, float y1, float x2, float y2) {
        line2(cad1, ConeColors::Aqua, x1, y1, x2, y2);
    };
    if (letter == QLatin1String("X")) {
        // Two diagonals crossing at (x, y), each spanning 2h by 2h.
        stroke(x + h, y + h, x - h, y - h);
        stroke(x - h, y + h, x + h, y - h);
    } else if (letter == QLatin1String("Y")) {
        stroke(x + h, y + h, x, y);
        stroke(x - h, y + h, x, y);
        stroke(x, y, x, y - h);
    } else if (letter == QLatin1String("A")) {
        // The apex is at (x, y + h), the feet at y - h, and the crossbar at y is half as wide as
        // the base.
        stroke(x + h, y - h, x, y + h);
        stroke(x - h, y - h, x, y + h);
        stroke(x + h / 2.0f, y, x - h / 2.0f, y);
    }
}

void arrow(TCadDraw &cad1, int direction, float x, float y)
{
    // Layer 7 stays current after the arrow, so later lines by callers that do not reset it go on
    // layer 7.
    cad1.CadSettings().current_layer = 7;
    const float h = letter_size();
    float bx1 = 0.0f, by1 = 0.0f, bx2 = 0.0f, by2 = 0.0f;
    switch (direction) {
    // For direction 1, both base points lie h below the tip, so the two strokes form a head
    // pointing up. The other cases rotate the same shape.
    case 1: bx1 = x + h; by1 = y - h; bx2 = x - h; by2 = y - h; break;
    case 2: bx1 = x + h; by1 = y + h; bx2 = x - h; by2 = y + h; break;
    case 3: bx1 = x - h; by1 = y - h; bx2 = x - h; by2 = y + h; break;
    case 4: bx1 = x + h; by1 = y - h; bx2 = x + h; by2 = y + h; break;
    default: return;
    }
    line2(cad1, ConeColors::Aqua, bx1, by1, x, y);
    line2(cad1, ConeColors::Aqua, bx2, by2, x, y);
}

void display_cylinder_drawing(TCadDraw &cad1)
{
    using namespace ConeColors;
    TSettings &settings = cad1.CadSettings();

    // Width of one segment. Example: a top circumference of 62.83 printed in 2 segments gives c =
    // 31.42, so hw = 15.71.
    double c = ellipse_circumference(Mycone.TopDiameter, Mycone.TopEllipseWidth);
    const int segments = get_num_segments();
    if (segments > 1)
        c = c / static_cast<double>(segments);
    const double hh = Mycone.ConeHeight / 2.0;
    const double hw = c / 2.0;
    // The overlap is the total extra width: half of it on each side.
    const double ov = model_overlap() / 2.0;

    // The rectangle's corners are (±hw, ±hh): its width is the developed circumference and its
    // height is the part's height.
    settings.current_layer = 1;
    line2(cad1, White, hw, hh, -hw, hh);
    line2(cad1, White, hw, -hh, -hw, -hh);
    line2(cad1, White, hw, hh, hw, -hh);
    line2(cad1, White, -hw, hh, -hw, -hh);

    // Height "Y" to the right of the rectangle.
    settings.current_layer = 3;
    // The dimension line sits a quarter of the half width right of the rectangle. It is drawn as
    // two stubs a quarter of hh long, leaving the middle free for the letter at y = 0.
    const double x1 = hw + hw / 4.0;
    line2(cad1, Aqua, hw + hh / 5.0, hh, x1, hh);
    line2(cad1, Aqua, hw + hh / 5.0, -hh, x1, -hh);
    line2(cad1, Aqua, x1, hh, x1, hh - hh / 4.0);
    line2(cad1, Aqua, x1, -hh, x1, -hh + hh / 4.0);
    arrow(cad1, 1, static_cast<float>(x1), static_cast<float>(hh));
    arrow(cad1, 2, static_cast<float>(x1), static_cast<float>(-hh));
    textout(cad1, QStringLiteral("Y"), static_cast<float>(x1), 0.0f);

    // Width "X" below it, over the rectangle and the overlap on both sides.
    const double y1 = -hh - hw / 4.0;
    // xr includes half the overlap, so the X dimension spans the full cut width c + overlap.
    const double xr = hw + ov;
    line2(cad1, Aqua, xr, -hh - hh / 5.0, xr, y1);
    line2(cad1, Aqua, -xr, -hh - hh / 5.0, -xr, y1);
    line2(cad1, Aqua, xr, y1, xr - hw / 4.0, y1);
    line2(cad1, Aqua, -xr, y1, -xr + hw / 4.0, y1);
    arrow(cad1, 3, static_cast<float>(xr), static_cast<float>(y1));
    arrow(cad1, 4, static_cast<float>(-xr), static_cast<float>(y1));
    textout(cad1, QStringLiteral("X"), 0.0f, static_cast<float>(y1));

    // display_regular_cylinder_dims reads this as the height label.
    Mycone.HeightY = Mycone.ConeHeight;

    // The overlap edges stand ov outside the rectangle's sides. They are drawn only when
    // model_overlap gave a positive value.
    if (ov > 0.0) {
        line2(cad1, Red, xr, hh, xr, -hh);
        line2(cad1, Red, -xr, hh, -xr, -hh);
    }

    if (coneUi().isChecked(controlName(ConeControl::BendLinesCheckBox))) {
        const int n = get_number_of_bends();
        if (n > 3) {
            // Lines start at the right edge and step left. Example: c = 31.42 and n = 4 give x =
            // 7.855, 0, -7.855 and -15.71, so the last one lies on the left edge.
            const double step = c / static_cast<double>(n);
            for (int i = 1; i <= n; ++i) {
                const double x = hw - static_cast<double>(i) * step;
                line2(cad1, LightGrey, x, hh, x, -hh);
            }
            show_bend_angle(n);
        }
    }

    // The seam panel is hidden for every drawing made here.
    coneUi().setVisible(controlName(ConeControl::SeamDisplay), false);
}

void display_regular_cylinder_dims()
{
    // A cylinder with an inclined or elliptical end shows its developed
    // outline and extents label instead.
    if (is_modified_cone())
        return;
    coneUi().setVisible(controlName(ConeControl::RegularDataDisplay), true);
    // The overlap is read again in inches and brought to model size before it is added to the
    // model-size WidthX.
    const double ov = get_overlap_amount();
    if (ov > 0.0)
        set_label(ConeControl::WidthX, Mycone.WidthX + ov / ScaleFactor);
    else
        set_label(ConeControl::WidthX, Mycone.WidthX);
    set_label(ConeControl::HeightY, Mycone.HeightY);
}

bool display_regular_cone_drawing(TCadDraw &cad1)
{
    using namespace ConeColors;
    TSettings &settings = cad1.CadSettings();
    // Cleared before validation, so a rejected part leaves an empty drawing and an unchanged
    // record.
    cad1.Elements().Clear();

    const double R = Mycone.LargeRadius;
    const double r = Mycone.SmallRadius;
    const double A = Mycone.AngleA;
    if (!(R > r)) {
        coneUi().myMessage(QStringLiteral("Error: Small radius is larger than big radius"), QString(), 0,
                           QString());
        return false;
    }
    if (!(A >= 1.0)) {
        coneUi().myMessage(QStringLiteral("Error: Flat angle is less than 1 degree"), QString(), 0, QString());
        return false;
    }

    // The sector is symmetric about +y: a1 is the right edge, a2 the left. Example: A = 90 gives
    // 45 and 135.
    const double a1 = 90.0 - A / 2.0;
    const double a2 = 90.0 + A / 2.0;
    // The right edge runs in the direction (cos a1, sin a1), taken as
    // (sin(A / 2), cos(A / 2)): the chords of a sector of nearly 360 degrees
    // are the small sine of what is left of the full turn, which an angle a1
    // near -90 degrees would round away.
    const double edgeX = std::sin(cone_radians(A / 2.0));
    const double edgeY = std::cos(cone_radians(A / 2.0));
    // Outer and inner corners of the right edge. Example: R = 10 and A = 90 give xo = yo = 7.071;
    // the left corners mirror x.
    double xo = R * edgeX;
    double yo = R * edgeY;
    double xi = r * edgeX;
    double yi = r * edgeY;

    // Each chord joins a corner with its mirror image, so it is twice the x value.
    Mycone.InnerCord = 2.0 * xi;
    Mycone.OuterCord = 2.0 * xo;

    arc2(cad1, 1, White, 0.0, 0.0, a1, a2, R);
    arc2(cad1, 1, White, 0.0, 0.0, a1, a2, r);
    settings.current_layer = 1;
    line2(cad1, White, xo, yo, xi, yi);
    line2(cad1, White, -xo, yo, -xi, yi);

    if (Mycone.Overlap > 0.0f) {
        // Point1 is the outer end and Point2 the inner end of the right overlap line; the left one
        // is its mirror in x.
        const TDLine &ol = Mycone.OverlapLine;
        settings.current_layer = 2;
        line2(cad1, Red, ol.Point1.x, ol.Point1.y, ol.Point2.x, ol.Point2.y);
        line2(cad1, Red, -ol.Point1.x, ol.Point1.y, -ol.Point2.x, ol.Point2.y);
        // From here on the dimensions start from the overlap line's ends.
        xo = ol.Point1.x;
        yo = ol.Point1.y;
        xi = ol.Point2.x;
        yi = ol.Point2.y;
        Mycone.InnerCordOverlap = 2.0 * xi;
        Mycone.OuterCordOverlap = 2.0 * xo;
        // Above 180 degrees the sector reaches past ±R at y = 0, so the width is the full
        // diameter. The height runs from the corner below the origin to the arc top. Example: A =
        // 270 and R = 10 give yo = -7.07 and a height of 17.07.
        if (A > 180.0) {
            Mycone.WidthXOverlap = 2.0 * R;
            Mycone.HeightYOverlap = std::fabs(yo) + R;
        } else {
            Mycone.WidthXOverlap = 2.0 * xo;
            Mycone.HeightYOverlap = R - yi;
        }
    }

    // Midpoint between the corner height and the arc top, where the Y letter sits in the wide
    // case.
    const double ymid = R - (R - yo) / 2.0;
    settings.current_layer = 3;

    // Height "Y" to the right of the sector.
    if (A > 180.0) {
        const double x1 = xo + 1.3 * R;
        line2(cad1, Aqua, xo, yo, xo + 1.4 * R, yo);
        line2(cad1, Aqua, 0.0, R, xo + 1.4 * R, R);
        line2(cad1, Aqua, x1, yo, x1, ymid - R / 8.0);
        line2(cad1, Aqua, x1, R, x1, ymid + R / 8.0);
        settings.view_height[1] = R / 2.0;
        cad1.SetScale(-1.0);
        arrow(cad1, 1, static_cast<float>(x1), static_cast<float>(R));
        arrow(cad1, 2, static_cast<float>(x1), static_cast<float>(yo));
        textout(cad1, QStringLiteral("Y"), static_cast<float>(x1), static_cast<float>(ymid));
        Mycone.HeightY = std::fabs(yo) + R;
    } else {
        const double x1 = 1.4 * xo;
        line2(cad1, Aqua, xi, yi, 1.5 * xo, yi);
        line2(cad1, Aqua, 0.0, R, 1.5 * xo, R);
        line2(cad1, Aqua, x1, R, x1, R - (R - yi) / 4.0);
        line2(cad1, Aqua, x1, yi, x1, yi + (R - yi) / 4.0);
        settings.view_height[1] = R / 2.0;
        cad1.SetScale(-1.0);
        arrow(cad1, 1, static_cast<float>(x1), static_cast<float>(R));
        arrow(cad1, 2, static_cast<float>(x1), static_cast<float>(yi));
        textout(cad1, QStringLiteral("Y"), static_cast<float>(x1), static_cast<float>(yi + (R - yi) / 2.0));
        // For 180 degrees or less, the lowest point is the inner corner. Example: r = 3 and A = 90
        // give yi = 2.12, so HeightY = 7.88.
        Mycone.HeightY = R - yi;
    }

    // Width "X": across the full circle above 180 degrees, else below the
    // sector between its outer corners.
    if (A > 180.0) {
        // The dimension line runs along y = 0 through the apex, in two stubs that leave the centre
        // free for the letter.
        line2(cad1, Aqua, R, 0.0, R - R / 1.3, 0.0);
        line2(cad1, Aqua, -R, 0.0, -R + R / 1.3, 0.0);
        arrow(cad1, 3, static_cast<float>(R), 0.0f);
        arrow(cad1, 4, static_cast<float>(-R), 0.0f);
        textout(cad1, QStringLiteral("X"), 0.0f, 0.0f);
    } else {
        // The X dimension is dropped below the outer corners by the sector's height, R - yi.
        const double yd = yo - (R - yi);
        line2(cad1, Aqua, -xo, yo, -xo, yd);
        line2(cad1, Aqua, xo, yo, xo, yd);
        line2(cad1, Aqua, -xo, yd, -xo + xo / 3.0, yd);
        line2(cad1, Aqua, xo, yd, xo - xo / 3.0, yd);
        arrow(cad1, 3, static_cast<float>(xo), static_cast<float>(yd));
        arrow(cad1, 4, static_cast<float>(-xo), static_cast<float>(yd));
        textout(cad1, QStringLiteral("X"), 0.0f, static_cast<float>(yd));
    }

    // Angle "A": two arcs that leave room for the letter at 90 degrees; the
    // gap shrinks with narrow sectors so that neither arc closes.
    const double rm = (R - r) / 2.0 + r;
    // Example: A = 12 gives gap 3, so the arcs are 84 to 87 and 93 to 96 degrees.
    const double gap = std::min(5.0, A / 4.0);
    arc2(cad1, 3, LightGreen, 0.0, 0.0, a1, 90.0 - gap, rm);
    arc2(cad1, 3, LightGreen, 0.0, 0.0, 90.0 + gap, a2, rm);
    textout(cad1, QStringLiteral("A"), 0.0f, static_cast<float>(rm));

    if (coneUi().isChecked(controlName(ConeControl::BendLinesCheckBox))) {
        const int n = get_number_of_bends();
        if (n > 3) {
            // Radial lines from r to R at equal angle steps from the right edge. At i = n the
            // angle reaches a2, so the last line lies on the left edge.
            const double step = A / static_cast<double>(n);
            for (int i = 1; i <= n; ++i) {
                const double ang = a1 + static_cast<double>(i) * step;
                const double c = std::cos(cone_radians(ang));
                const double s = std::sin(cone_radians(ang));
                line2(cad1, LightGrey, R * c, R * s, r * c, r * s);
            }
            show_bend_angle(n);
        }
    }

    coneUi().setVisible(controlName(ConeControl::SeamDisplay), false);
    return true;
}

void display_regular_cone_dims()
{
    if (is_modified_cone())
        return;
    coneUi().setVisible(controlName(ConeControl::RegularDataDisplay), true);
    set_label(ConeControl::LargeRadius, Mycone.LargeRadius);
    set_label(ConeControl::SmallRadius, Mycone.SmallRadius);
    // The angle is in degrees and is formatted without a length conversion.
    coneUi().setText(controlName(ConeControl::AngleA), myformat(Mycone.AngleA));
    // The overlap values are written only by a drawing that had an overlap, so they are read only
    // under the same test.
    if (Mycone.Overlap > 0.0f) {
        set_label(ConeControl::WidthX, Mycone.WidthXOverlap);
        set_label(ConeControl::HeightY, Mycone.HeightYOverlap);
        set_label(ConeControl::InnerCord, Mycone.InnerCordOverlap);
        set_label(ConeControl::OuterCord, Mycone.OuterCordOverlap);
    } else {
        set_label(ConeControl::WidthX, Mycone.WidthX);
        set_label(ConeControl::HeightY, Mycone.HeightY);
        set_label(ConeControl::InnerCord, Mycone.InnerCord);
        set_label(ConeControl::OuterCord, Mycone.OuterCord);
    }
}
