#include "ConeDevelop.h"

#include "CadCalc.h"
#include "CadDrawMain.h"
#include "ConeFlatPattern.h"
#include "ConeControls.h"
#include "ConeOps.h"
#include "ConeOps2.h"
#include "ConeRings.h"
#include "ConeUi.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

void set_pen(TCadDraw &cad, std::uint32_t colour, int layer)
{
    cad.CadSettings().CurrentColor = colour;
    cad.CadSettings().current_layer = layer;
}

void line(TCadDraw &cad, const TDPoint &a, const TDPoint &b)
{
    cad.MakeLine(a.x, a.y, 0.0, b.x, b.y, 0.0);
}

void line(TCadDraw &cad, double x1, double y1, double x2, double y2)
{
    cad.MakeLine(x1, y1, 0.0, x2, y2, 0.0);
}

// Joins each point to the one before.
void polyline(TCadDraw &cad, const std::vector<TDPoint> &points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        line(cad, points[i - 1], points[i]);
}

// The seam overlap in model units (the record holds plain inches).
double overlap_in_model_units()
{
    const double scale = ScaleFactor > 0.0f ? double(ScaleFactor) : 1.0;
    return double(Mycone.Overlap) / scale;
}

// A ring taken from an end anchor's local frame into the scene (which 1: top,
// 2: bottom).
TPathArray to_scene(const TPathArray &ring, int which)
{
    TPathArray scene;
    scene.reserve(ring.size());
    for (const TPathPoint &p : ring)
        scene.push_back(get_absolute_ellipse_point(which, p));
    return scene;
}

// The rings of the last make_cone in the scene frame.
TPathArray top_scene() { return to_scene(TopRing, 1); }
TPathArray bottom_scene() { return to_scene(BottomRing, 2); }

// Segments the bend lines divide: only a right cone's development (which the
// PDF draws as one segment of the part) is ever segmented.
std::int32_t bend_segments()
{
    const std::int32_t s = get_num_segments();
    if (!is_modified_cone() && !Mycone.IsCylinder && s > 1)
        return s;
    return 1;
}

QString two_decimals(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

// The pattern's two curves and its two straight edges, white on layer 1.
void draw_outline(TCadDraw &cad, const TFlatPattern &pattern)
{
    set_pen(cad, DevelopColors::Outline, DevelopLayers::Outline);
    polyline(cad, pattern.top);
    polyline(cad, pattern.bottom);
    line(cad, pattern.top.front(), pattern.bottom.front());
    line(cad, pattern.top.back(), pattern.bottom.back());
}

// The flat angle of the radial development: that of the right cone with the
// end diameters, of one segment when a right cone is printed in segments.
double radial_flat_angle()
{
    double A = get_flat_angle(Mycone.TopDiameter, Mycone.BottomDiameter);
    if (!is_modified_cone() && get_num_segments() > 1)
        A /= static_cast<double>(Mycone.Segments);
    return A;
}

// The developed points of the planned development of these rings (scene
// frame).
TFlatPattern pattern_for(const TDevelopmentPlan &plan, const TPathArray &top, const TPathArray &bottom)
{
    switch (plan.kind) {
    case TDevelopment::PlainCylinder:
    case TDevelopment::InclinedCylinder:
        return unroll_cylinder(top, bottom, Pi * double(Mycone.TopDiameter));
    case TDevelopment::Radial:
        return develop_radial(top, bottom, plan.apex, radial_flat_angle());
    case TDevelopment::ApexWalk:
        return develop_at_apex(top, bottom, plan.apex);
    case TDevelopment::Triangulated:
        return develop_by_triangles(top, bottom);
    case TDevelopment::None:
        break;
    }
    return TFlatPattern{};
}

// What a seam or bend line is placed on: the developed pattern itself, as
// the outline draws it, and the ring angle it spans (one segment's when a
// right cone is developed in segments, else the whole turn).
struct TSeamSource {
    const TFlatPattern *pattern = nullptr;
    double span = 360.0;
    bool throughApex = false;
    bool valid() const { return pattern && !pattern->empty(); }
};

// Only the developments about an apex and the triangulated one carry seam
// and bend lines.
bool has_seam_lines(TDevelopment kind)
{
    return kind == TDevelopment::Radial || kind == TDevelopment::ApexWalk || kind == TDevelopment::Triangulated;
}

// The seam source of a pattern developed by that kind of development.
TSeamSource seam_source(TDevelopment kind, const TFlatPattern &pattern)
{
    TSeamSource source;
    if (!has_seam_lines(kind))
        return source;
    source.pattern = &pattern;
    source.throughApex = kind != TDevelopment::Triangulated;
    if (kind == TDevelopment::Radial)
        source.span = 360.0 / double(bend_segments());
    return source;
}

// The current part developed as plot_shape develops it, for the seam and
// bend lines drawn on their own (empty when its development has none).
TFlatPattern seam_pattern(TDevelopment &kind)
{
    kind = TDevelopment::None;
    if (TopRing.size() < 4)
        return TFlatPattern{};
    const TPathArray top = top_scene(), bottom = bottom_scene();
    const TDevelopmentPlan plan = plan_development(Mycone, top, bottom);
    if (!has_seam_lines(plan.kind))
        return TFlatPattern{};
    kind = plan.kind;
    return pattern_for(plan, top, bottom);
}

// The line across the pattern at a ring angle: the developed side line of
// the ring point at that angle, between two ring points the one at the same
// place of both developed curves (side_line_at). Angles are taken within the
// span the pattern covers.
void draw_seam_line(TCadDraw &cad, const TSeamSource &source, bool bend, float angle)
{
    if (!source.valid())
        return;
    const TFlatSideLine side = side_line_at(*source.pattern, double(angle) / source.span, source.throughApex);
    if (bend)
        set_pen(cad, DevelopColors::Bend, DevelopLayers::Bend);
    else
        set_pen(cad, DevelopColors::Seam, DevelopLayers::Seam);
    line(cad, side.top, side.bottom);
}

// The number of bends whose lines are drawn: 0 when fewer than 4 are asked
// for or an end angle is positive.
std::int32_t bends_to_draw()
{
    if (Mycone.TopAngle > 0.0f || Mycone.BottomAngle > 0.0f)
        return 0;
    const std::int32_t b = get_number_of_bends();
    return b < 4 ? 0 : b;
}

void draw_bend_lines(TCadDraw &cad, const TSeamSource &source)
{
    const std::int32_t b = bends_to_draw();
    if (b == 0 || !source.valid())
        return;
    const float step = (360.0f / static_cast<float>(bend_segments())) / static_cast<float>(b);
    for (std::int32_t k = 1; k < b; ++k)
        draw_seam_line(cad, source, true, static_cast<float>(k) * step);
    show_bend_angle(b);
}

void plain_cylinder(TCadDraw &cad)
{
    double C = Pi * double(Mycone.TopDiameter);
    const std::int32_t segments = get_num_segments();
    if (segments > 1)
        C /= double(segments);
    const double H = Mycone.ConeHeight;
    line(cad, 0.0, 0.0, C, 0.0);
    line(cad, 0.0, H, C, H);
    line(cad, 0.0, 0.0, 0.0, H);
    line(cad, C, 0.0, C, H);
    const double half = overlap_in_model_units() / 2.0;
    if (half > 0.0) {
        line(cad, -half, 0.0, -half, H);
        line(cad, C + half, 0.0, C + half, H);
    }
    cad.SetExtents();
    cad.ZoomAll();
}

void inclined_cylinder(TCadDraw &cad, const TFlatPattern &pattern)
{
    if (!pattern.empty()) {
        const double C = pattern.top.back().x;
        draw_outline(cad, pattern);
        const double half = overlap_in_model_units() / 2.0;
        if (half > 0.0) {
            set_pen(cad, DevelopColors::Overlap, DevelopLayers::Outline);
            line(cad, -half, pattern.bottom.front().y, -half, pattern.top.front().y);
            line(cad, C + half, pattern.bottom.back().y, C + half, pattern.top.back().y);
            set_pen(cad, DevelopColors::Outline, DevelopLayers::Outline);
        }
    }
    // The strip lies along +x already: the flat-pattern export turns it by
    // 90 - FlatAngle / 2, which is then nothing.
    FlatAngle = 180.0f;
    cad.SetExtents();
    make_flat_extents_box(cad);
    cad.ZoomAll();
}

void radial_development(TCadDraw &cad, const TFlatPattern &pattern)
{
    const float A = static_cast<float>(pattern.flatAngle);
    FlatAngle = A;
    if (pattern.empty())
        return;
    polyline(cad, pattern.top);
    polyline(cad, pattern.bottom);
    const TDPoint T0 = pattern.top.front(), T1 = pattern.top.back();
    const TDPoint B0 = pattern.bottom.front(), B1 = pattern.bottom.back();

    const double half = overlap_in_model_units() / 2.0;
    if (half > 0.0) {
        set_pen(cad, DevelopColors::Overlap, DevelopLayers::Outline);
        const TCadCalc &calc = coneCalc();
        const struct {
            TDPoint top, bottom;
            double outward;
        } edges[] = {{T0, B0, -90.0}, {T1, B1, double(fix_angle(A + 90.0f))}};
        for (const auto &e : edges) {
            TDArc around;
            around.Center = e.bottom;
            around.r = half;
            TDPoint pick;
            calc.PointArcAngle(around, e.outward, pick);
            TDLine edge{e.top, e.bottom};
            TDLine moved;
            if (calc.LineOffset(edge, half, pick, moved) == 0)
                line(cad, moved.Point1, moved.Point2);
        }
    }

    draw_bend_lines(cad, seam_source(TDevelopment::Radial, pattern));

    set_pen(cad, DevelopColors::Outline, DevelopLayers::Outline);
    line(cad, T0, B0);
    line(cad, T1, B1);
    cad.SetExtents();
    cad.ZoomAll();
}

} // namespace

double get_flat_angle(double topDiameter, double bottomDiameter)
{
    if (topDiameter == 0.0 || Mycone.TopShift != 0.0)
        return 0.0;
    // The half apex angle from the part's own slant, whatever its size: a
    // height of 0 gives the flat ring's 360 degrees.
    const double t = std::atan2((bottomDiameter - topDiameter) * 0.5, Mycone.ConeHeight);
    return std::fabs(6.28318530717959 * std::sin(t) * kDegPerRad);
}

float get_offset_total_flat_angle(const TPathArray &ring)
{
    TPoint3D apex;
    get_apex_point(apex);
    if (apex.Z == NoApexZ)
        return 0.0f;
    return static_cast<float>(walk_at_apex(to_scene(ring, 1), TDPoint{apex.X, apex.Y, apex.Z}).total());
}

float get_flat_angle_equivilent(const TPathArray &ring, float angle)
{
    return get_multiplier(angle, 0.0f, 360.0f, 0.0f, get_offset_total_flat_angle(ring));
}

void draw_flat_seam(TCadDraw &cad1, bool bend, float angle)
{
    TDevelopment kind;
    const TFlatPattern pattern = seam_pattern(kind);
    draw_seam_line(cad1, seam_source(kind, pattern), bend, angle);
}

void draw_bend_lines(TCadDraw &cad1)
{
    if (bends_to_draw() == 0)
        return;
    TDevelopment kind;
    const TFlatPattern pattern = seam_pattern(kind);
    draw_bend_lines(cad1, seam_source(kind, pattern));
}

void make_flat_extents_box(TCadDraw &cad1)
{
    set_pen(cad1, DevelopColors::Box, DevelopLayers::Box);
    const TSettings &s = cad1.CadSettings();
    const double x0 = s.min_x, y0 = s.min_y, x1 = s.max_x, y1 = s.max_y;
    TElements &elements = cad1.Elements();
    const int first = elements.Count();
    line(cad1, x0, y0, x1, y0);
    line(cad1, x1, y0, x1, y1);
    line(cad1, x1, y1, x0, y1);
    line(cad1, x0, y1, x0, y0);
    // The box lies beneath the drawing: its lines move to the front of the
    // list, in their order, so that a pattern edge on the box is painted
    // over it and stays visible.
    for (int k = first; k < elements.Count(); ++k) {
        TElement *below = elements.Insert(k - first);
        below->Assign(*elements.GetElement(k + 1));
        elements.Delete(k + 1);
    }
    const double w = std::fabs(x1 - x0);
    const double h = std::fabs(y1 - y0);
    coneUi().setText(controlName(ConeControl::BoundingBoxLabel),
                     two_decimals(from_inch(w)) + QStringLiteral(" X ") + two_decimals(from_inch(h)));
}

void draw_flat_pattern_offset(TCadDraw &cad1)
{
    if (TopRing.size() < 4)
        return;
    set_pen(cad1, DevelopColors::Outline, DevelopLayers::Outline);
    cad1.Elements().Clear();

    const TPathArray top = top_scene(), bottom = bottom_scene();
    TDevelopmentPlan plan = plan_development(Mycone, top, bottom);
    if (plan.kind != TDevelopment::ApexWalk)
        plan.kind = TDevelopment::Triangulated;
    const TFlatPattern pattern = pattern_for(plan, top, bottom);
    // A triangulated strip lies along +x, as the inclined cylinder's: the
    // flat-pattern export then keeps its orientation.
    FlatAngle = plan.kind == TDevelopment::ApexWalk ? static_cast<float>(pattern.flatAngle) : 180.0f;
    if (pattern.empty())
        return;
    draw_outline(cad1, pattern);

    TConeUi &ui = coneUi();
    if (ui.isChecked(controlName(ConeControl::SeamLineCheckBox))) {
        ui.setVisible(controlName(ConeControl::SeamDisplay), true);
        draw_seam_line(cad1, seam_source(plan.kind, pattern), false, Mycone.SeamAngle);
    } else {
        ui.setVisible(controlName(ConeControl::SeamDisplay), false);
    }
    if (ui.isChecked(controlName(ConeControl::BendLinesCheckBox))) {
        ui.setVisible(controlName(ConeControl::BendDisplay), true);
        draw_bend_lines(cad1, seam_source(plan.kind, pattern));
    } else {
        ui.setVisible(controlName(ConeControl::BendDisplay), false);
    }

    cad1.SetExtents();
    make_flat_extents_box(cad1);
    cad1.ZoomAll();
}

TFlatPattern developed_pattern(TDevelopmentPlan *plan)
{
    const TPathArray top = top_scene(), bottom = bottom_scene();
    const TDevelopmentPlan chosen = plan_development(Mycone, top, bottom);
    if (plan)
        *plan = chosen;
    if (TopRing.size() < 4)
        return TFlatPattern{};
    return pattern_for(chosen, top, bottom);
}

void plot_shape(TCadDraw &cad1, TCadDraw *cad2)
{
    TConeUi &ui = coneUi();
    ui.setVisible(controlName(ConeControl::SheetDataDisplay), false);
    ui.setVisible(controlName(ConeControl::RegularDataDisplay), false);
    cad1.Elements().Clear();
    if (TopRing.size() < 4)
        return;

    set_pen(cad1, DevelopColors::Outline, DevelopLayers::Outline);
    if (is_modified_cone() && cad2 != nullptr) {
        cad2->Elements().Clear();
        cad2->Redraw();
    }

    // The rings as the last make_cone left them, ellipses and end planes
    // included, in the scene frame.
    const TPathArray top = top_scene(), bottom = bottom_scene();
    const TDevelopmentPlan plan = plan_development(Mycone, top, bottom);
    switch (plan.kind) {
    case TDevelopment::PlainCylinder:
        plain_cylinder(cad1);
        break;
    case TDevelopment::InclinedCylinder:
        inclined_cylinder(cad1, pattern_for(plan, top, bottom));
        break;
    case TDevelopment::Radial:
        radial_development(cad1, pattern_for(plan, top, bottom));
        break;
    case TDevelopment::ApexWalk:
    case TDevelopment::Triangulated:
        draw_flat_pattern_offset(cad1);
        break;
    case TDevelopment::None:
        if (Mycone.IsCylinder && Mycone.TopShift != 0.0f) {
            ui.setStatus(QString::fromLatin1(NoShiftedCylinderPattern));
            cad1.Redraw();
        } else {
            // The record changed since the calculation: no outline.
            cad1.SetExtents();
            cad1.ZoomAll();
        }
        break;
    }
}
