// Painting the elements into the drawing component's bitmap: the full
// redraw, the plotting modes, colours and line types, and the primitives.
#include "CadDrawMain.h"

#include "DegreesPerRadian.h"

#include <algorithm>
#include <cmath>

namespace {

// Points, circles, texts, ellipses and images beyond this many pixels from
// the origin are not drawn.
constexpr double kPixelGuard = 100000.0;

// Lines are cut to this many pixels around the origin before their ends are
// rounded (see DrawLine2).
constexpr double kLineBox = 1e7;

// Wraps std::isfinite, which is false for NaN and both infinities, so every primitive that checks
// its inputs here drops such an element instead of drawing it.
bool is_fin(double v) { return std::isfinite(v); }

// Written as the negation of <= so that a NaN position also counts as outside, because every
// comparison with NaN is false. For example, 100000 is inside and 100000.5 is outside.
bool outside_guard(double v) { return !(std::fabs(v) <= kPixelGuard); }

// View codes of the circle primitive that draw nothing.
bool circle_draws_nothing(int code)
{
    // Codes 101, 600, 200 through 560 and 601 through 961 give true. Other codes, such as 1 or 561
    // through 599, reach the outline branch of drawcircle2.
    return code == 101 || code == 600 || (code >= 200 && code <= 560) || (code >= 601 && code <= 961);
}

// Brings an angle into [0, 360).
double normalize_angle(double a)
{
    // fmod keeps the sign of a: -30 stays -30 and is raised to 330 below, and 750 gives 30.
    double r = std::fmod(a, 360.0);
    if (r < 0.0)
        r += 360.0;
    // A tiny negative remainder such as -1e-17 plus 360 rounds to exactly 360.0 in double, so it
    // is mapped back to 0 to keep the range half-open.
    if (r >= 360.0)
        r = 0.0;
    return r;
}

// Sweep of an arc from s counter-clockwise to e; equal angles are a full turn.
double arc_sweep(double s, double e)
{
    // Example: s 350 and e 10 take the second branch and give 360 - 340 = 20, the way through 0. s
    // 10 and e 350 give 340.
    if (e > s)
        return e - s;
    if (e < s)
        return 360.0 - (s - e);
    return 360.0;
}

} // namespace

// ---- stroke set-up --------------------------------------------------------------------

void TCadDraw::set_color(TAlphaColor Color, int linetype)
{
    // While printing, only the print pen's colour changes and the line type is ignored;
    // set_print_color sets the print pen's width.
    if (FSettings.print_on) {
        FPrintPen.setColor(QColor::fromRgba(Color));
        return;
    }
    FCanvas.SetStrokeColor(Color);
    // The stroke width is read from the settings on every call, so a change there applies to the
    // next element drawn.
    FCanvas.SetStrokeThickness(FSettings.PenWidth());
    // Line types 21 to 24 draw like 1 to 4. Any other unlisted type leaves the previous dash in
    // place, so it depends on what was drawn before.
    switch (linetype) {
    case 0:
    case 1:
    case 21:
        FCanvas.SetDash(Qt::SolidLine);
        break;
    case 2:
    case 22:
        FCanvas.SetDash(Qt::DotLine);
        break;
    case 3:
    case 23:
        FCanvas.SetDash(Qt::DashDotLine);
        break;
    case 4:
    case 24:
        FCanvas.SetDash(Qt::DashDotDotLine);
        break;
    default:
        break; // the dash stays as it was
    }
}

// Screen-only form of set_color: while printing it does nothing, because route_line and
// drawcircle2 then colour the print pen through set_print_color.
void TCadDraw::set_draw_dc(TAlphaColor Color, int linetype)
{
    if (!FSettings.print_on)
        set_color(Color, linetype);
}

void TCadDraw::set_print_color(TAlphaColor Color)
{
    // In monochrome printing every stroke is opaque black whatever the element's colour. The pen
    // width comes from the print setting, not the screen PenWidth.
    FPrintPen.setColor(QColor::fromRgba(FSettings.print_monochrome ? 0xFF000000u : Color));
    FPrintPen.setWidthF(FSettings.print_stroke_width);
}

TAlphaColor TCadDraw::highlight_color(const TElement &Element) const
{
    // With clipboard_on set, the highlight state is ignored and the element's own line colour is
    // used.
    if (FSettings.clipboard_on)
        return Element.LineColor();
    // Colours are ARGB with alpha in the top byte; hlYellow and hlChain share one colour. hlErase
    // paints in the background colour, so drawing an erased element hides it.
    switch (Element.Highlight()) {
    case hlYellow:
    case hlChain:
        return 0xFFFFFF00u;
    case hlGroup:
        return 0xFFFF0000u;
    case hlErase:
        return FBackgroundColor;
    case hlCopy:
        return 0xFFFF00FFu;
    case hlTransparent:
        return 0x00000063u;
    default:
        return Element.LineColor();
    }
}

// ---- full redraw and plotting ------------------------------------------------------------

void TCadDraw::clear_background() { FCanvas.Clear(FBackgroundColor); }

void TCadDraw::Redraw()
{
    // While holds are outstanding the repaint is only recorded; the ReleaseRedraw that ends the
    // last hold performs it, so several changes cost one repaint.
    if (FRedrawHolds > 0) {
        FRedrawDue = true;
        return;
    }
    paint();
}

void TCadDraw::ReleaseRedraw()
{
    // A release with no hold outstanding is ignored, so the counter never goes below zero.
    if (FRedrawHolds == 0)
        return;
    // Paints only on the release that brings the count to zero, and only if a Redraw arrived
    // during the hold.
    if (--FRedrawHolds == 0 && FRedrawDue)
        paint();
}

void TCadDraw::paint()
{
    FRedrawDue = false;
    // FRedrawCount counts actual repaints, not Redraw requests that were held.
    ++FRedrawCount;
    clear_background();
    // An empty drawing still has its background cleared, but plot_elements is skipped, so no axis
    // is drawn either.
    if (FElements.Count() > 0) {
        set_coefficiants();
        plot_elements(view_index(), FSettings.redraw_mode);
        // The mode set for this paint is used once; every later paint falls back to mode 1.
        FSettings.redraw_mode = 1;
    }
}

void TCadDraw::plot_elements(int Window, int Mode)
{
    if (!valid_view(Window))
        return;
    {
        // The scene lives only for the element loop; the block ends it before draw_axis, which
        // opens a scene of its own.
        TCadScene scene(FCanvas);
        int drawn = 0;
        for (int i = 0; i < FElements.Count(); ++i) {
            const TElement *e = FElements.GetElement(i);
            if (!e || e->Deleted())
                continue;
            bool draw = false;
            // Mode 0 draws every element not deleted, 1 the visible layers, and 2 and 3 the group
            // and copy highlights. Mode 4 draws the visible layers but stops after 200 elements.
            // Modes 10 to 100 each draw one layer, for example mode 12 draws layer 3.
            switch (Mode) {
            case 0:
                draw = true;
                break;
            case 1:
                draw = FSettings.layer_visible(e->Layer());
                break;
            case 2:
                draw = e->Highlight() == hlGroup;
                break;
            case 3:
                draw = e->Highlight() == hlCopy;
                break;
            case 4:
                draw = FSettings.layer_visible(e->Layer());
                break;
            default:
                draw = Mode >= 10 && Mode <= 100 && e->Layer() == Mode - 9;
                break;
            }
            if (!draw)
                continue;
            draw_element(Window, *e);
            // drawn counts only the elements passed to draw_element, so mode 4 stops after the
            // first 200 of those.
            if (Mode == 4 && ++drawn >= 200)
                break;
        }
    }
    if (FSettings.draw_axis_flag)
        draw_axis();
}

void TCadDraw::DrawLayer(int LayerNumber)
{
    const int w = view_index();
    // A layer outside 0 to 254 or an invalid view draws nothing.
    if (LayerNumber < 0 || LayerNumber > 254 || !valid_view(w))
        return;
    {
        TCadScene scene(FCanvas);
        for (int i = 0; i < FElements.Count(); ++i) {
            const TElement *e = FElements.GetElement(i);
            if (e && !e->Deleted() && e->Layer() == LayerNumber)
                draw_element(w, *e);
        }
    }
    if (FSettings.draw_axis_flag)
        draw_axis();
}

void TCadDraw::DrawElement(int Index)
{
    // With an empty list, Count - 1 is -1, so every index is refused.
    if (Index < 0 || Index > FElements.Count() - 1)
        return;
    if (const TElement *e = FElements.GetElement(Index)) {
        TCadScene scene(FCanvas);
        draw_element(view_index(), *e);
    }
}

void TCadDraw::DrawItem(TElement &Element)
{
    // An element that is deleted or has FElements unset is not drawn.
    if (Element.Deleted() || !Element.FElements)
        return;
    TCadScene scene(FCanvas);
    draw_element(view_index(), Element);
}

void TCadDraw::draw_element(int /*Window*/, const TElement &Element)
{
    if (Element.Deleted())
        return;
    // Points, lines, arcs, circles and candles receive this highlight-aware colour. Texts,
    // ellipses and rectangles take their own line colour, so a highlight does not change them.
    const TAlphaColor c = highlight_color(Element);
    // k reads coordinate i, counted from 1, as a float through cad_single, because every primitive
    // takes floats.
    auto k = [&](int i) { return cad_single(Element.GetCoord(i)); };
    switch (Element.Etype()) {
    case etPoint:
        DrawPoint2(k(1), k(2), k(3), c);
        break;
    case etLine:
        DrawLine2(k(1), k(2), k(3), k(4), k(5), k(6), c, Element.linetype());
        break;
    case etArc:
        DrawArc2(k(1), k(2), k(3), k(4), k(5), k(6), c, Element.linetype(), Element.view());
        break;
    case etCircle:
        drawcircle2(k(1), k(2), k(3), k(4), c, Element.linetype(), Element.view());
        break;
    case etText:
        drawtext(k(1), k(2), k(3), k(4), Element.LineColor(), Element.linetype(), Element.view(), Element.text());
        break;
    case etImage:
        // For an image, the fill colour field holds an index into FImages, and drawimage checks
        // its range.
        drawimage(k(1), k(2), k(3), k(4), static_cast<std::intptr_t>(Element.FillColor()));
        break;
    case etEllipse:
        // Centred on coordinate 1, the same whether drawn alone or plotted.
        drawellipse(k(1), k(2), k(5), k(6), Element.LineColor(), Element.linetype(), Element.view());
        break;
    case etRectangle:
        DrawRectangle(k(1), k(2), k(4), k(5), Element.LineColor(), Element.FillColor(), Element.linetype(), 100);
        break;
    case etCandle:
        // The body width is kept in coordinate 6.
        DrawCandle(k(1), k(6), k(2), k(3), k(4), k(5), Element.FillColor());
        break;
    default:
        break;
    }
}

void TCadDraw::print_element(const TElement &Element)
{
    // Unlike highlight_color, this ignores clipboard_on, hlChain and hlTransparent, so those
    // elements print in their line colour.
    TAlphaColor c = Element.LineColor();
    switch (Element.Highlight()) {
    case hlYellow:
        c = 0xFFFFFF00u;
        break;
    case hlGroup:
        c = 0xFFFF0000u;
        break;
    case hlErase:
        c = FBackgroundColor;
        break;
    case hlCopy:
        c = 0xFFFF00FFu;
        break;
    default:
        break;
    }
    // White would vanish on paper.
    if (Element.LineColor() == 0xFFFFFFFFu)
        c = 0xFF000000u;
    auto k = [&](int i) { return cad_single(Element.GetCoord(i)); };
    switch (Element.Etype()) {
    case etPoint:
        DrawPoint2(k(1), k(2), k(3), c);
        break;
    case etLine:
        DrawLine2(k(1), k(2), k(3), k(4), k(5), k(6), c, Element.linetype());
        break;
    case etArc:
        // Arcs go straight to draw_3d_arc, so on paper every arc is a chain of segments whatever
        // its view.
        draw_3d_arc(c, Element.linetype(), k(1), k(2), k(3), k(4), k(5), k(6), Element.view());
        break;
    default:
        break; // circles, texts and the other kinds stay off the paper
    }
}

// ---- lines and points ------------------------------------------------------------------------

// Lines run between the centres of their end pixels. QPainter's aliased
// raster puts an integer position on the pixel of that index (its centre),
// so the pixel positions go to the canvas as they are.
void TCadDraw::draw_line_pixels(double x1, double y1, double x2, double y2) { FCanvas.Line(x1, y1, x2, y2); }

void TCadDraw::route_line(double x1, double y1, double x2, double y2, TAlphaColor Color, int linetype)
{
    // There are three routes. With clipboard_on, only the stroke is set. When printing, the line
    // goes to the print painter, clipped to its window grown by 16 on each side. Otherwise it is
    // drawn on the bitmap.
    if (FSettings.clipboard_on) {
        set_draw_dc(Color, linetype);
    } else if (FSettings.print_on) {
        set_print_color(Color);
        if (FPrintPainter) {
            const QRectF clip = FPrintPainter->window().adjusted(-16, -16, 16, 16);
            TCadCanvas::PaintLine(*FPrintPainter, FPrintPen, x1, y1, x2, y2, clip);
        }
    } else {
        set_draw_dc(Color, linetype);
        draw_line_pixels(x1, y1, x2, y2);
    }
}

void TCadDraw::DrawLine2(float start_x, float start_y, float start_z, float end_x, float end_y, float end_z,
                         TAlphaColor Color, int linetype)
{
    // The exact ends are cut to a box far larger than any bitmap or page
    // before they are rounded to pixels, so that a line whose ends lie very
    // far away keeps its place; a line inside the box is drawn between its
    // rounded ends as it is.
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    if (world_to_unrounded_pixel(start_x, start_y, start_z, true, x1, y1) &&
        world_to_unrounded_pixel(end_x, end_y, end_z, true, x2, y2) &&
        ClipSegment(x1, y1, x2, y2, QRectF(-kLineBox, -kLineBox, 2.0 * kLineBox, 2.0 * kLineBox)))
        route_line(cad_nint(x1), cad_nint(y1), cad_nint(x2), cad_nint(y2), Color, linetype);
    // Every call clears flash_flag, even when the line was rejected or clipped away.
    FSettings.flash_flag = false;
}

void TCadDraw::DrawPoint2(float x, float Y, float Z, TAlphaColor Color)
{
    double px = 0.0, py = 0.0;
    // The guard checks also reject a NaN pixel position from the transform.
    if (!world_to_pixel(x, Y, Z, true, px, py) || outside_guard(px) || outside_guard(py))
        return;
    // A point is a plus sign with arms 5 pixels each way, always drawn with line type 0.
    route_line(px + 5, py, px - 5, py, Color, 0);
    route_line(px, py + 5, px, py - 5, Color, 0);
}

// ---- arcs --------------------------------------------------------------------------------------

void TCadDraw::draw_arc_pixels(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
                               double SweepAngle)
{
    FCanvas.Arc(CenterX, CenterY, RadiusX, RadiusY, StartAngle, SweepAngle);
}

void TCadDraw::DrawArc2(float CenterX, float CenterY, float CenterZ, float radius, float StartAngle,
                        float EndAngle, TAlphaColor Color, int linetype, int view)
{
    // Any non-finite input drops the arc before a pen is set or anything is drawn.
    if (!is_fin(CenterX) || !is_fin(CenterY) || !is_fin(CenterZ) || !is_fin(radius) || !is_fin(StartAngle) ||
        !is_fin(EndAngle))
        return;
    const int w = view_index();
    if (FSettings.print_on) {
        // The printer gets the arc as segments, like every printed arc.
        draw_3d_arc(Color, linetype, CenterX, CenterY, CenterZ, radius, StartAngle, EndAngle, view);
        return;
    }
    // True canvas arcs are drawn only in the top view, for arcs whose own view is the top view,
    // with linearcs off. Every other case is approximated by segments.
    if (w == vTOP) {
        set_draw_dc(Color, linetype);
        if (FSettings.linearcs || view != vTOP) {
            draw_3d_arc(Color, linetype, CenterX, CenterY, CenterZ, radius, StartAngle, EndAngle, view);
            return;
        }
        const double s = normalize_angle(StartAngle);
        const double e = normalize_angle(EndAngle);
        const double sweep = arc_sweep(s, e);
        // The start is taken as 360 - e with the same sweep: s 0 and e 90 give start 270 and sweep
        // 90, and e 0 gives start 0 rather than 360.
        double start = e == 0.0 ? 0.0 : 360.0 - e;
        double cx = 0.0, cy = 0.0;
        if (!world_to_pixel(CenterX, CenterY, 0.0, false, cx, cy))
            return;
        // The radius is rounded to whole pixels using the x scale only; for example, radius 2.3 at
        // scale 10 gives 23.
        double r = cad_nint(static_cast<double>(radius) * FSettings.xscale[w]);
        if (!is_fin(r))
            return;
        if (r < 0.0) {
            // A negative radius mirrors the arc through its centre.
            r = -r;
            start = normalize_angle(start + 180.0);
        }
        // Centred on the centre pixel (see draw_line_pixels).
        draw_arc_pixels(cx, cy, r, r, start, sweep);
    } else if (valid_view(w)) {
        draw_3d_arc(Color, linetype, CenterX, CenterY, CenterZ, radius, StartAngle, EndAngle, view);
    }
}

// About one segment per 10 pixels of arc length, kept within 10 to 360. Example: radius 50, scale
// 2 and sweep 90 give 2π·50/4·2 ≈ 157.08 pixels, truncated to 157, then to 15 segments.
int TCadDraw::arc_segments(double radius, double sweep) const
{
    const double xs = FSettings.xscale[view_index()];
    double n = 0.0;
    if (sweep > 0.0) {
        const double len = std::fabs(2.0 * M_PI * radius) / (360.0 / std::fabs(sweep)) * xs;
        n = std::trunc(std::trunc(len) / 10.0);
    }
    // Written as !(n >= 10) so that a NaN length also falls back to 10 segments.
    if (!(n >= 10.0))
        n = 10.0;
    if (n > 360.0)
        n = 360.0;
    return static_cast<int>(n);
}

int TCadDraw::draw_3d_arc(TAlphaColor Color, int linetype, double CenterX, double CenterY, double CenterZ,
                          double radius, double StartAngle, double EndAngle, int view)
{
    // Line types 10 and 20 are drawn as 1 and 2 for the segments.
    if (linetype == 10)
        linetype = 1;
    else if (linetype == 20)
        linetype = 2;
    if (!is_fin(CenterX) || !is_fin(CenterY) || !is_fin(CenterZ) || !is_fin(radius) || !is_fin(StartAngle) ||
        !is_fin(EndAngle))
        return 0;
    // Codes -3, -2 and -1 put the circle in the y-z, x-z and x-y planes through the centre. A
    // positive code builds the circle in x-y and maps it through that view's arc_view matrix.
    if (!((view >= -3 && view <= -1) || valid_view(view)))
        return 0; // no rule for this view code
    std::array<double, 9> m{};
    if (view > 0) {
        m = FSettings.arc_view[view].m;
        // A matrix of zeros maps the whole arc onto one point: nothing to draw.
        if (std::all_of(m.begin(), m.end(), [](double v) { return v == 0.0; }))
            return 0;
    }
    auto point = [&](double angle, float &x, float &y, float &z) {
        const double a = angle / kDegPerRad;
        const double ca = radius * std::cos(a);
        const double sa = radius * std::sin(a);
        double px = 0.0, py = 0.0, pz = 0.0;
        switch (view) {
        case -3:
            px = CenterX, py = CenterY + ca, pz = CenterZ + sa;
            break;
        case -2:
            px = CenterX + ca, py = CenterY, pz = CenterZ + sa;
            break;
        case -1:
            px = CenterX + ca, py = CenterY + sa, pz = CenterZ;
            break;
        default: {
            const double qx = CenterX + ca;
            const double qy = CenterY + sa;
            const double qz = CenterZ;
            // The centre is multiplied too, so the matrix moves the whole arc and not only its
            // turn about the centre. The nine values act as a 3×3 matrix stored column by column.
            px = m[0] * qx + m[3] * qy + m[6] * qz;
            py = m[1] * qx + m[4] * qy + m[7] * qz;
            pz = m[2] * qx + m[5] * qy + m[8] * qz;
            break;
        }
        }
        x = cad_single(px), y = cad_single(py), z = cad_single(pz);
    };
    // The sweep of the normalised angles, as the canvas path takes it: 400 to
    // 10 runs 330 degrees counter-clockwise from 40.
    const double start = normalize_angle(StartAngle);
    const double sweep = arc_sweep(start, normalize_angle(EndAngle));
    const int n = arc_segments(radius, sweep);
    // The last point falls at start + sweep, so a full turn (equal angles) closes on its first
    // point.
    const double step = sweep / n;
    float x0 = 0, y0 = 0, z0 = 0;
    point(start, x0, y0, z0);
    TCadScene scene(FCanvas);
    for (int k = 1; k <= n; ++k) {
        float x1 = 0, y1 = 0, z1 = 0;
        point(start + k * step, x1, y1, z1);
        // Each segment goes through DrawLine2, so it gets the same clipping and routing to screen,
        // clipboard or printer as any line.
        DrawLine2(x0, y0, z0, x1, y1, z1, Color, linetype);
        x0 = x1, y0 = y1, z0 = z1;
    }
    // Returns the number of segments sent, or 0 when the arc was rejected.
    return n;
}

// ---- circles, texts, rectangles, ellipses, images, candles ---------------------------------

void TCadDraw::drawcircle2(float center_x, float center_y, float /*center_z*/, float radius, TAlphaColor Color,
                           int linetype, int cdl_view)
{
    const int w = view_index();
    double px = 0.0, py = 0.0;
    // The z coordinate plays no part; the centre is placed from x and y alone.
    if (!world_to_pixel(center_x, center_y, 0.0, false, px, py))
        return;
    const double r = cad_nint(static_cast<double>(radius) * FSettings.xscale[w]);
    if (!is_fin(r))
        return;
    const double left = px - r, right = px + r, top = py - r, bottom = py + r;
    if (outside_guard(left) || outside_guard(right) || outside_guard(top) || outside_guard(bottom))
        return;
    // Circles under 2 pixels across are skipped: a radius that rounds to 0 draws nothing, while
    // radius 1 gives width 2 and is drawn.
    if (std::fabs(right - left) < 2.0)
        return;
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    if (FSettings.clipboard_on) {
        set_draw_dc(Color, linetype);
    } else if (FSettings.print_on) {
        // On paper every circle is an outline, whatever its view code.
        set_print_color(Color);
        if (FPrintPainter) {
            FPrintPainter->setPen(FPrintPen);
            FPrintPainter->setBrush(Qt::NoBrush);
            FPrintPainter->drawEllipse(box);
        }
    } else {
        set_draw_dc(Color, linetype);
        // View code 100 gives a disc filled with the stroke colour. Other codes give an outline
        // unless circle_draws_nothing lists them.
        if (cdl_view == 100) {
            FCanvas.SetFillColor(Color);
            FCanvas.Ellipse(box, true);
        } else if (!circle_draws_nothing(cdl_view)) {
            FCanvas.Ellipse(box, false);
        }
    }
}

void TCadDraw::drawtext(float x, float Y, float /*TextWidth*/, float /*TextHeight*/, TAlphaColor Color,
                        int /*linetype*/, int /*cdl_view*/, const QString &s)
{
    double px = 0.0, py = 0.0;
    // Only the anchor position is checked. The text is painted with the fill colour set to Color,
    // and both brush and fill change as a side effect.
    if (!world_to_pixel(x, Y, 0.0, false, px, py) || outside_guard(px) || outside_guard(py))
        return;
    FSettings.solid_brush.setColor(QColor::fromRgba(Color));
    FCanvas.SetFillColor(Color);
    FCanvas.Text(px, py, s);
}

void TCadDraw::DrawRectangle(float center_x, float center_y, float RectWidth, float RectHeight,
                             TAlphaColor LineColor, TAlphaColor FillColor, int linetype, int /*cdl_view*/)
{
    const int w = view_index();
    double px = 0.0, py = 0.0;
    if (!world_to_pixel(center_x, center_y, 0.0, false, px, py))
        return;
    const double rw = cad_nint(static_cast<double>(RectWidth) * FSettings.xscale[w]);
    // The height is negated: height 3 at y scale 10 gives rh -30 and top py + 15, so the box spans
    // py - 15 to py + 15 around the centre.
    const double rh = -cad_nint(static_cast<double>(RectHeight) * FSettings.yscale[w]);
    if (!is_fin(rw) || !is_fin(rh))
        return;
    // trunc halves toward zero, so a 7-pixel width gives left px - 3 and right px + 4.
    const double left = px - std::trunc(rw / 2.0);
    const double top = py - std::trunc(rh / 2.0);
    set_draw_dc(LineColor, linetype);
    FCanvas.SetFillColor(FillColor);
    // The rectangle is filled only when FillColor is not 0.
    FCanvas.Rectangle(QRectF(left, top, rw, rh), FillColor != 0);
}

void TCadDraw::drawellipse(float center_x, float center_y, float EllipseWidth, float EllipseHeight,
                           TAlphaColor Color, int linetype, int /*cdl_view*/)
{
    const int w = view_index();
    double px = 0.0, py = 0.0;
    if (!world_to_pixel(center_x, center_y, 0.0, false, px, py))
        return;
    const double ew = cad_nint(static_cast<double>(EllipseWidth) * FSettings.xscale[w]);
    const double eh = -cad_nint(static_cast<double>(EllipseHeight) * FSettings.yscale[w]);
    if (!is_fin(ew) || !is_fin(eh))
        return;
    const double left = px - std::trunc(ew / 2.0);
    const double top = py - std::trunc(eh / 2.0);
    // All four edges must lie within the guard. Because eh is negative, top + eh is the upper
    // edge.
    if (outside_guard(left) || outside_guard(top) || outside_guard(left + ew) || outside_guard(top + eh))
        return;
    set_draw_dc(Color, linetype);
    FCanvas.Ellipse(QRectF(left, top, ew, eh), false);
}

void TCadDraw::drawimage(float x, float Y, float ImageWidth, float ImageHeight, std::intptr_t image)
{
    // A negative index, or one past the end of FImages, draws nothing.
    if (image < 0 || image >= static_cast<std::intptr_t>(FImages.size()))
        return;
    const int w = view_index();
    double px = 0.0, py = 0.0;
    if (!world_to_pixel(x, Y, 0.0, false, px, py) || outside_guard(px) || outside_guard(py))
        return;
    // Sizes are taken as absolute pixel counts, so a negative size or scale cannot give a negative
    // rectangle.
    const double iw = std::fabs(cad_nint(static_cast<double>(ImageWidth) * FSettings.xscale[w]));
    const double ih = std::fabs(cad_nint(static_cast<double>(ImageHeight) * FSettings.yscale[w]));
    if (!is_fin(iw) || !is_fin(ih) || outside_guard(iw) || outside_guard(ih))
        return;
    FCanvas.DrawImage(FImages[static_cast<std::size_t>(image)], QRectF(0, 0, iw, ih), QRectF(px, py, iw, ih));
}

void TCadDraw::DrawCandle(float x, float CandleWidth, float Top, float Bottom, float TopWick, float BottomWick,
                          TAlphaColor Color)
{
    // The body is centred halfway between Top and Bottom, and both wicks start from that middle:
    // Top 12 and Bottom 8 give mid 10 and a top wick up to 10 + TopWick.
    const float h = Top - Bottom;
    const float mid = Bottom + h / 2.0f;
    // Wicks always use the same fixed colour and line type 0, whatever Color is.
    DrawLine2(x, mid, 0.0f, x, mid + TopWick, 0.0f, 0xFFC0C0C0u, 0);
    DrawLine2(x, mid, 0.0f, x, mid - BottomWick, 0.0f, 0xFFC0C0C0u, 0);
    // Only the two listed colours are kept for the body; any other colour is replaced by the
    // current colour.
    const TAlphaColor body = (Color == 0xFFFF0000u || Color == 0xFF008000u) ? Color : FSettings.CurrentColor;
    // Line and fill are both the body colour, so the body is solid unless that colour is 0.
    DrawRectangle(x, mid, CandleWidth, h, body, body, FSettings.current_linetype, 100);
}

// ---- polygons, pie, axes ---------------------------------------------------------------------

void TCadDraw::DrawPolygon(const TPolygon &PolyPoints, TAlphaColor /*Fill*/)
{
    TCadScene scene(FCanvas);
    FCanvas.Polygon(PolyPoints, false);
}

void TCadDraw::DrawFilledPolygon(const TPolygon &PolyPoints, TAlphaColor Fill)
{
    TCadScene scene(FCanvas);
    FCanvas.SetFillColor(Fill);
    FCanvas.Polygon(PolyPoints, true);
}

void TCadDraw::DrawPie(float, float, float, float, float) { TCadScene scene(FCanvas); }

void TCadDraw::draw_axis()
{
    const int w = view_index();
    if (!valid_view(w))
        return;
    // The axis half-length reaches past the visible area: the larger absolute screen-centre
    // coordinate plus the view height. For example, centre (30, -80) and height 50 give 130.
    const double L = std::max(std::fabs(FSettings.screen_center_x[w]), std::fabs(FSettings.screen_center_y[w])) +
                     FSettings.view_height[w];
    const float l = cad_single(L);
    TCadScene scene(FCanvas);
    // Each axis is a line through the origin along one world axis, projected like any other line.
    DrawLine2(-l, 0, 0, l, 0, 0, 0xFFFF0000u, 0);
    DrawLine2(0, -l, 0, 0, l, 0, 0xFFFF0000u, 0);
    DrawLine2(0, 0, -l, 0, 0, l, 0xFFFF0000u, 0);
}

void TCadDraw::DrawAxis() { draw_axis(); }

// ---- convenience forms -------------------------------------------------------------------------

void TCadDraw::DrawLine(float x1, float y1, float z1, float x2, float y2, float z2)
{
    TCadScene scene(FCanvas);
    // Drawn in the current colour and line type inside a scene of its own.
    DrawLine2(x1, y1, z1, x2, y2, z2, FSettings.CurrentColor, FSettings.current_linetype);
}

void TCadDraw::DrawPoint(float x, float Y, float Z)
{
    TCadScene scene(FCanvas);
    DrawPoint2(x, Y, Z, FSettings.CurrentColor);
}

void TCadDraw::DrawArc(float CenterX, float CenterY, float CenterZ, float radius, float StartAngle, float EndAngle,
                       int view)
{
    TCadScene scene(FCanvas);
    DrawArc2(CenterX, CenterY, CenterZ, radius, StartAngle, EndAngle, FSettings.CurrentColor,
             FSettings.current_linetype, view);
}

void TCadDraw::DrawCircle(float x, float Y, float Z, float radius, bool Filled)
{
    // Filled maps to view code 100 and unfilled to 1, which drawcircle2 draws as an outline.
    drawcircle2(x, Y, Z, radius, FSettings.CurrentColor, FSettings.current_linetype, Filled ? 100 : 1);
}

void TCadDraw::DrawPointX(const TDPoint &point1)
{
    TCadScene scene(FCanvas);
    DrawPoint2(cad_single(point1.x), cad_single(point1.y), cad_single(point1.z), FSettings.CurrentColor);
}

void TCadDraw::DrawLineX(const TDLine &line1)
{
    TCadScene scene(FCanvas);
    DrawLine2(cad_single(line1.Point1.x), cad_single(line1.Point1.y), cad_single(line1.Point1.z), cad_single(line1.Point2.x),
              cad_single(line1.Point2.y), cad_single(line1.Point2.z), FSettings.CurrentColor, FSettings.current_linetype);
}

void TCadDraw::DrawArcX(const TDArc &Arc1)
{
    TCadScene scene(FCanvas);
    // An arc given as a TDArc is always drawn with view code 1.
    DrawArc2(cad_single(Arc1.Center.x), cad_single(Arc1.Center.y), cad_single(Arc1.Center.z), cad_single(Arc1.r),
             cad_single(Arc1.sa), cad_single(Arc1.ea), FSettings.CurrentColor, FSettings.current_linetype, 1);
}
