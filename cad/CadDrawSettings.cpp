/*
 * Implements the settings object: the constructor fills per-view defaults and both brushes, the
 * font and pen setters clamp their input before storing it, and Assign copies another instance's
 * view, layer and pick state while clearing transient flags.
 */
#include "CadDrawSettings.h"

#include <cmath>

namespace {

// Reinterprets a 32-bit ARGB value as Qt's QRgb, whose byte layout is the same, so the alpha byte
// is kept.
QColor argb(TAlphaColor c)
{
    return QColor::fromRgba(static_cast<QRgb>(c));
}

// Font sizes outside 1 to 100 (or not a number) fall back to 10.
float checkedFontSize(float v)
{
    // The negated range test makes NaN, for which both comparisons are false, fall back as well;
    // for example 0.5 and 150 give 10, while 12 stays 12.
    if (!(v >= 1.0f && v <= 100.0f))
        return 10.0f;
    return v;
}

} // namespace

TSettings::TSettings()
    : FFontFamily(QStringLiteral("Tahoma"))
{
    FFont.setFamily(FFontFamily);
    FFont.setPointSizeF(FFontSize);
    // All 255 layers start visible; TViewArray::fill sets only slots 1 to 4, so scratch slot 0
    // keeps its default.
    visible_layer.fill(true);
    x_plot_origin.fill(10.0f);
    y_plot_origin.fill(10.0f);
    view_height.fill(10.0);
    xscale.fill(1.0);
    yscale.fill(-1.0);
    arc_view[1] = TArcView{{1, 0, 0, 0, 1, 0, 0, 0, 1}, true};
    arc_view[2] = TArcView{{1, 0, 0, 0, 0, 1, 0, -1, 0}, true};
    arc_view[3] = TArcView{{0, 1, 0, 0, 0, 1, 1, 0, 0}, true};
    arc_view[4] = TArcView{{0, 0, 0, 0, 0, 0, 0, 0, 0}, true};
    Draw_Pen = QBrush(argb(0xFF00FF00u), Qt::SolidPattern);
    solid_brush = QBrush(argb(0xFF00FFFFu), Qt::SolidPattern);
}

void TSettings::SetFontFamily(const QString &Value)
{
    FFontFamily = Value;
    FFontSize = checkedFontSize(FFontSize);
    // The font is rebuilt from a default QFont, so any other attribute set on the old one is
    // dropped; the stored size is rechecked before it is applied.
    FFont = QFont();
    FFont.setFamily(FFontFamily);
    FFont.setPointSizeF(FFontSize);
}

void TSettings::SetFontSize(float Value)
{
    FFontSize = checkedFontSize(Value);
    FFont.setPointSizeF(FFontSize);
}

void TSettings::SetPenWidth(float Value)
{
    // NaN fails the first test and becomes 1; for example 0.5 gives 1, 3 stays 3 and 7 gives 5.
    if (!(Value >= 1.0f))
        Value = 1.0f;
    else if (Value > 5.0f)
        Value = 5.0f;
    FPenWidth = Value;
}

void TSettings::Assign(const TSettings &Source)
{
    if (&Source == this)
        return;
    // The brushes are values: the colours and styles are copied, never shared.
    Draw_Pen = QBrush(Source.Draw_Pen.color(), Source.Draw_Pen.style());
    solid_brush = QBrush(Source.solid_brush.color(), Source.solid_brush.style());
    current_view = Source.current_view;
    pick_filter = Source.pick_filter;
    pick_tolerance = Source.pick_tolerance;
    current_layer = Source.current_layer;
    CurrentColor = Source.CurrentColor;
    cdl_filename = Source.cdl_filename;
    // Only the defined flags are taken over; each view's matrix keeps the values this instance
    // already had.
    for (int i = 1; i <= 4; ++i)
        arc_view[i].defined = Source.arc_view[i].defined;
    print_monochrome = Source.print_monochrome;
    current_plot_window = Source.current_plot_window;
    visible_layer = Source.visible_layer;
    for (int i = 1; i <= 4; ++i) {
        xscale[i] = Source.xscale[i];
        yscale[i] = Source.yscale[i];
        x_plot_origin[i] = Source.x_plot_origin[i];
        y_plot_origin[i] = Source.y_plot_origin[i];
        view_height[i] = Source.view_height[i];
        screen_center_x[i] = Source.screen_center_x[i];
        screen_center_y[i] = Source.screen_center_y[i];
        last_screen_center_x[i] = Source.last_screen_center_x[i];
        last_screen_center_y[i] = Source.last_screen_center_y[i];
    }
    view_x = Source.view_x;
    view_y = Source.view_y;
    view_z = Source.view_z;
    old_view_x = Source.old_view_x;
    old_view_y = Source.old_view_y;
    old_view_z = Source.old_view_z;
    mouse_pan = Source.mouse_pan;
    metric_machine = Source.metric_machine;
    draw_axis_flag = Source.draw_axis_flag;
    linearcs = Source.linearcs;
    // Pick, intersection, abort and pan flags are reset here rather than copied, whatever their
    // value in Source.
    pick1 = false;
    intersection_element1 = false;
    intersection_element2 = false;
    abort2 = false;
    pan_flag = false;
    pick_flag = false;
    type_of_pick = 0;
}
