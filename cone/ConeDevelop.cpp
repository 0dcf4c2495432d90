#include "ConeDevelop.h"

#include "CadCalc.h"
#include "CadDrawMain.h"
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
// Points of the circles the seam and bend lines are found on: one per degree.
constexpr std::int32_t SeamCircleResolution = 360;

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

TDPoint flat_point(double x, double y)
{
    TDPoint p;
    p.x = x;
    p.y = y;
    return p;
}

// The developed point at the given distance from the apex (the drawing's
// origin) and the given angle from +x.
TDPoint developed_point(float length, double angle)
{
    float x = 0.0f, y = 0.0f;
    point_arc_angle(x, y, length, static_cast<float>(angle));
    return flat_point(x, y);
}

bool has_apex(const TPoint3D &apex) { return apex.Z != NoApexZ; }

TPoint3D no_apex() { return point3D(0.0f, 0.0f, NoApexZ); }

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

// Diameter of the flat circle that stands in for an end in the radial
// development and the cylinders: the circle of the end's perimeter.
float top_equivalent_diameter()
{
    return is_elliptical_top() ? get_smaller_eliptical_dia(Mycone.TopDiameter, Mycone.TopEllipseWidth)
                               : Mycone.TopDiameter;
}

float bottom_equivalent_diameter()
{
    return is_elliptical_bottom() ? get_smaller_eliptical_dia(Mycone.BottomDiameter, Mycone.BottomEllipseWidth)
                                  : Mycone.BottomDiameter;
}

// The apex of the right cone on the axis with these end diameters and the
// record's height; the marker when the sides are parallel.
TPoint3D radial_apex(float dt, float db)
{
    if (dt == db)
        return no_apex();
    const double h = double(Mycone.ConeHeight) * double(db) / (double(db) - double(dt));
    if (!std::isfinite(h))
        return no_apex();
    return point3D(0.0f, static_cast<float>(-h), 0.0f);
}

// Apex angle between two scene points.
double vertex_angle(const TPoint3D &a, const TPoint3D &apex, const TPoint3D &b)
{
    return coneCalc().GetVertexAngle(a.X, a.Y, a.Z, apex.X, apex.Y, apex.Z, b.X, b.Y, b.Z);
}

// A ring (scene frame) developed by true angles about the apex: entry i is
// ring point i at its true distance from the apex and at the apex angle summed
// from point 0; the last entry is point 0 again at the ring's full total.
struct TWalk {
    std::vector<TDPoint> points;
    std::vector<double> angles;
    double total() const { return angles.empty() ? 0.0 : angles.back(); }
};

TWalk walk_ring(const TPathArray &scene, const TPoint3D &apex)
{
    TWalk walk;
    const std::size_t n = scene.size();
    if (n == 0)
        return walk;
    walk.points.reserve(n + 1);
    walk.angles.reserve(n + 1);
    double acc = 0.0;
    for (std::size_t i = 0; i <= n; ++i) {
        const TPoint3D &p = scene[i % n];
        if (i >= 1)
            acc += vertex_angle(scene[i - 1], apex, p);
        walk.angles.push_back(acc);
        walk.points.push_back(developed_point(distance3d(apex, p), acc));
    }
    return walk;
}

double walk_total(const TPathArray &scene, const TPoint3D &apex)
{
    const std::size_t n = scene.size();
    double acc = 0.0;
    for (std::size_t i = 1; i <= n && n > 1; ++i)
        acc += vertex_angle(scene[i - 1], apex, scene[i % n]);
    return acc;
}

// A ring (scene frame) developed with angles proportional to the ring angle:
// point i at A * i / n, closed by point 0 again at the angle A.
std::vector<TDPoint> radial_curve(const TPathArray &scene, const TPoint3D &apex, float A)
{
    std::vector<TDPoint> curve;
    const std::size_t n = scene.size();
    if (n == 0)
        return curve;
    curve.reserve(n + 1);
    const float da = 360.0f / static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * da;
        const float f = get_multiplier(a, 0.0f, 360.0f, 0.0f, A);
        curve.push_back(developed_point(distance3d(apex, scene[i]), f));
    }
    curve.push_back(developed_point(distance3d(apex, scene[0]), A));
    return curve;
}

// The two 360-point circles a seam or bend line is found on, in the scene
// frame, with the apex they are developed about. They stand where the
// development being drawn has its ends: the real (projected) ends for a
// shifted top; for the radial development an elliptical end is the flat
// circle of its perimeter, as in the outline.
struct TSeamFrame {
    TPathArray top;
    TPathArray bottom;
    TPoint3D apex;
};

TSeamFrame seam_frame()
{
    TSeamFrame frame;
    const bool radial = Mycone.TopShift == 0.0f;
    if (radial && is_elliptical_top()) {
        make_bend_line_circle(SeamCircleResolution, frame.top, 0.0f, top_equivalent_diameter() / 2.0f);
    } else {
        make_bend_line_circle(SeamCircleResolution, frame.top, 0.0f, Mycone.TopDiameter / 2.0f);
        project_if_needed(frame.top, true);
    }
    if (radial && is_elliptical_bottom()) {
        make_bend_line_circle(SeamCircleResolution, frame.bottom, 0.0f, bottom_equivalent_diameter() / 2.0f);
    } else {
        make_bend_line_circle(SeamCircleResolution, frame.bottom, 0.0f, Mycone.BottomDiameter / 2.0f);
        project_if_needed(frame.bottom, false);
    }
    frame.top = to_scene(frame.top, 1);
    frame.bottom = to_scene(frame.bottom, 2);
    if (radial)
        frame.apex = radial_apex(top_equivalent_diameter(), bottom_equivalent_diameter());
    else
        get_apex_point(frame.apex);
    return frame;
}

// The seam frame developed once, for any number of lines.
struct TSeamWalks {
    TWalk top;
    TWalk bottom;
    bool valid = false;
};

TSeamWalks seam_walks()
{
    TSeamWalks walks;
    if (TopRing.size() < 4)
        return walks;
    const TSeamFrame frame = seam_frame();
    if (!has_apex(frame.apex))
        return walks;
    walks.top = walk_ring(frame.top, frame.apex);
    walks.bottom = walk_ring(frame.bottom, frame.apex);
    walks.valid = !walks.top.points.empty() && walks.top.points.size() == walks.bottom.points.size();
    return walks;
}

// The line across the pattern at a ring angle: where the top circle's summed
// angle reaches the angle's share of its total, between the two circle points
// around it, and the bottom point on the same side line; the closing points
// when the sum never reaches it.
void draw_seam_walk_line(TCadDraw &cad, const TSeamWalks &walks, bool bend, float angle)
{
    if (!walks.valid)
        return;
    const std::vector<double> &acc = walks.top.angles;
    const double target = double(get_multiplier(angle, 0.0f, 360.0f, 0.0f, static_cast<float>(walks.top.total())));
    std::size_t k = acc.size() - 1;
    for (std::size_t i = 0; i < acc.size(); ++i) {
        if (acc[i] >= target) {
            k = i;
            break;
        }
    }
    TDPoint top = walks.top.points[k], bottom = walks.bottom.points[k];
    if (k > 0 && acc[k] > acc[k - 1] && target < acc[k]) {
        const double t = std::max(0.0, (target - acc[k - 1]) / (acc[k] - acc[k - 1]));
        const auto between = [t](const TDPoint &a, const TDPoint &b) {
            return flat_point(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        };
        top = between(walks.top.points[k - 1], top);
        bottom = between(walks.bottom.points[k - 1], bottom);
    }
    if (bend)
        set_pen(cad, DevelopColors::Bend, DevelopLayers::Bend);
    else
        set_pen(cad, DevelopColors::Seam, DevelopLayers::Seam);
    line(cad, top, bottom);
}

// Segments the bend lines divide: only a right cone's development (which the
// PDF draws as one segment of the part) is ever segmented.
std::int32_t bend_segments()
{
    const std::int32_t s = get_num_segments();
    if (!is_modified_cone() && !Mycone.IsCylinder && s > 1)
        return s;
    return 1;
}

QString two_decimals(float value)
{
    if (!std::isfinite(value))
        return QString::number(double(value));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 2);
    QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

// The end heights of a cylinder unrolled along the circumference C: point i
// of the ring at x = i * C / n and the height above the bottom centre; closed
// by point 0 again at x = C.
std::vector<TDPoint> unrolled_edge(const TPathArray &scene, double C)
{
    std::vector<TDPoint> edge;
    const std::size_t n = scene.size();
    if (n == 0)
        return edge;
    edge.reserve(n + 1);
    const double step = C / double(n);
    for (std::size_t i = 0; i < n; ++i)
        edge.push_back(flat_point(double(i) * step, -double(scene[i].Y)));
    edge.push_back(flat_point(C, -double(scene[0].Y)));
    return edge;
}

void plain_cylinder(TCadDraw &cad)
{
    double C = Pi * double(top_equivalent_diameter());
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

void inclined_cylinder(TCadDraw &cad, const TPathArray &top, const TPathArray &bottom)
{
    const double C = Pi * double(top_equivalent_diameter());
    const std::vector<TDPoint> topEdge = unrolled_edge(to_scene(top, 1), C);
    const std::vector<TDPoint> bottomEdge = unrolled_edge(to_scene(bottom, 2), C);
    polyline(cad, topEdge);
    polyline(cad, bottomEdge);
    if (!topEdge.empty() && !bottomEdge.empty()) {
        line(cad, topEdge.front(), bottomEdge.front());
        line(cad, topEdge.back(), bottomEdge.back());
        const double half = overlap_in_model_units() / 2.0;
        if (half > 0.0) {
            set_pen(cad, DevelopColors::Overlap, DevelopLayers::Outline);
            line(cad, -half, bottomEdge.front().y, -half, topEdge.front().y);
            line(cad, C + half, bottomEdge.back().y, C + half, topEdge.back().y);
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

void radial_development(TCadDraw &cad, const TPathArray &top, const TPathArray &bottom, float dt, float db)
{
    float A = get_flat_angle(dt, db);
    if (!is_modified_cone() && get_num_segments() > 1)
        A /= static_cast<float>(Mycone.Segments);
    FlatAngle = A;

    const TPoint3D apex = radial_apex(dt, db);
    if (!has_apex(apex)) {
        coneUi().setStatus(QString::fromLatin1(NoApexPattern));
        cad.Redraw();
        return;
    }
    const std::vector<TDPoint> topCurve = radial_curve(to_scene(top, 1), apex, A);
    const std::vector<TDPoint> bottomCurve = radial_curve(to_scene(bottom, 2), apex, A);
    if (topCurve.empty() || bottomCurve.empty())
        return;
    polyline(cad, topCurve);
    polyline(cad, bottomCurve);
    const TDPoint T0 = topCurve.front(), T1 = topCurve.back();
    const TDPoint B0 = bottomCurve.front(), B1 = bottomCurve.back();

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

    draw_bend_lines(cad);

    set_pen(cad, DevelopColors::Outline, DevelopLayers::Outline);
    line(cad, T0, B0);
    line(cad, T1, B1);
    cad.SetExtents();
    cad.ZoomAll();
}

} // namespace

float get_flat_angle(float topDiameter, float bottomDiameter)
{
    if (topDiameter == 0.0f || Mycone.TopShift != 0.0f)
        return 0.0f;
    // A height below 0.1 is taken as 0.1 here only.
    const float height = Mycone.ConeHeight < 0.1f ? 0.1f : Mycone.ConeHeight;
    const double t = std::atan((double(bottomDiameter) - double(topDiameter)) * 0.5 / double(height));
    return static_cast<float>(std::fabs(6.28318530717959 * std::sin(t) * kDegPerRad));
}

void make_bend_line_circle(std::int32_t count, TPathArray &ring, float xOffset, float radius)
{
    make_circle(ring, count, xOffset, radius);
}

void project_if_needed(TPathArray &ring, bool top)
{
    if (!is_modified_cone())
        return;
    if (top) {
        if (Mycone.TopAngle != 0.0f || Mycone.TopEllipseWidth != 0.0f)
            make_plane_ellipse(ring, scene3D().TopPlane);
    } else {
        if (Mycone.BottomAngle != 0.0f || Mycone.BottomEllipseWidth != 0.0f)
            make_plane_ellipse(ring, scene3D().BottomPlane);
    }
}

float get_offset_total_flat_angle(const TPathArray &ring)
{
    TPoint3D apex;
    get_apex_point(apex);
    if (!has_apex(apex))
        return 0.0f;
    return static_cast<float>(walk_total(to_scene(ring, 1), apex));
}

float get_flat_angle_equivilent(const TPathArray &ring, float angle)
{
    return get_multiplier(angle, 0.0f, 360.0f, 0.0f, get_offset_total_flat_angle(ring));
}

void draw_flat_seam(TCadDraw &cad1, bool bend, float angle)
{
    draw_seam_walk_line(cad1, seam_walks(), bend, angle);
}

void draw_bend_lines(TCadDraw &cad1)
{
    if (Mycone.TopAngle > 0.0f || Mycone.BottomAngle > 0.0f)
        return;
    const std::int32_t b = get_number_of_bends();
    if (b < 4)
        return;
    const TSeamWalks walks = seam_walks();
    if (!walks.valid)
        return;
    const float step = (360.0f / static_cast<float>(bend_segments())) / static_cast<float>(b);
    for (std::int32_t k = 1; k < b; ++k)
        draw_seam_walk_line(cad1, walks, true, static_cast<float>(k) * step);
}

void make_flat_extents_box(TCadDraw &cad1)
{
    set_pen(cad1, DevelopColors::Box, DevelopLayers::Box);
    const TSettings &s = cad1.CadSettings();
    const double x0 = s.min_x, y0 = s.min_y, x1 = s.max_x, y1 = s.max_y;
    line(cad1, x0, y0, x1, y0);
    line(cad1, x1, y0, x1, y1);
    line(cad1, x1, y1, x0, y1);
    line(cad1, x0, y1, x0, y0);
    const float w = static_cast<float>(std::fabs(x1 - x0));
    const float h = static_cast<float>(std::fabs(y1 - y0));
    coneUi().setText(controlName(ConeControl::BoundingBoxLabel),
                     two_decimals(from_inch(w)) + QStringLiteral(" X ") + two_decimals(from_inch(h)));
}

void draw_flat_pattern_offset(TCadDraw &cad1)
{
    if (TopRing.size() < 4)
        return;
    TPoint3D apex;
    get_apex_point(apex);
    set_pen(cad1, DevelopColors::Outline, DevelopLayers::Outline);
    cad1.Elements().Clear();
    if (!has_apex(apex)) {
        coneUi().setStatus(QString::fromLatin1(NoApexPattern));
        cad1.Redraw();
        return;
    }

    const TWalk top = walk_ring(to_scene(TopRing, 1), apex);
    polyline(cad1, top.points);
    FlatAngle = static_cast<float>(top.total());
    const TWalk bottom = walk_ring(to_scene(BottomRing, 2), apex);
    polyline(cad1, bottom.points);
    if (!bottom.points.empty()) {
        line(cad1, top.points.front(), bottom.points.front());
        line(cad1, top.points.back(), bottom.points.back());
    }

    TConeUi &ui = coneUi();
    if (ui.isChecked(controlName(ConeControl::SeamLineCheckBox))) {
        ui.setVisible(controlName(ConeControl::SeamDisplay), true);
        draw_flat_seam(cad1, false, Mycone.SeamAngle);
    } else {
        ui.setVisible(controlName(ConeControl::SeamDisplay), false);
    }
    if (ui.isChecked(controlName(ConeControl::BendLinesCheckBox))) {
        ui.setVisible(controlName(ConeControl::BendDisplay), true);
        draw_bend_lines(cad1);
    } else {
        ui.setVisible(controlName(ConeControl::BendDisplay), false);
    }

    cad1.SetExtents();
    make_flat_extents_box(cad1);
    cad1.ZoomAll();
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

    // Working copies: an elliptical end becomes the flat circle of its
    // perimeter (local to its anchor), with as many points as its ring.
    TPathArray top = TopRing;
    TPathArray bottom = BottomRing;
    const float dt = top_equivalent_diameter();
    const float db = bottom_equivalent_diameter();
    if (is_elliptical_top())
        make_bend_line_circle(static_cast<std::int32_t>(TopRing.size()), top, 0.0f, dt / 2.0f);
    if (is_elliptical_bottom())
        make_bend_line_circle(static_cast<std::int32_t>(BottomRing.size()), bottom, 0.0f, db / 2.0f);

    if (Mycone.IsCylinder) {
        if (Mycone.TopShift != 0.0f) {
            ui.setStatus(QString::fromLatin1(NoShiftedCylinderPattern));
            cad1.Redraw();
        } else if (Mycone.TopDiameter == Mycone.BottomDiameter && Mycone.TopAngle == 0.0f &&
                   Mycone.BottomAngle == 0.0f) {
            plain_cylinder(cad1);
        } else if (Mycone.TopDiameter == Mycone.BottomDiameter) {
            inclined_cylinder(cad1, top, bottom);
        } else {
            // The record changed since the calculation: no outline.
            cad1.SetExtents();
            cad1.ZoomAll();
        }
    } else if (Mycone.TopShift != 0.0f) {
        draw_flat_pattern_offset(cad1);
    } else {
        radial_development(cad1, top, bottom, dt, db);
    }
}
