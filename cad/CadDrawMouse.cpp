// The drawing component's mouse handlers: pan, iso turn, wheel zoom, the
// zoom window's rubber band and the release that runs a requested pick.
#include "CadDrawMain.h"

#include "DegreesPerRadian.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kMinViewHeight = 0.04;
// Wheel turn of one notch (eighths of a degree).
constexpr int kWheelStep = 120;
// Drawings with more elements than this preview a wheel zoom and draw in
// full at the next mouse release.
constexpr int kWheelPreviewAbove = 1000;
// Layout units of mouse movement per degree of iso turn.
constexpr double kUnitsPerDegree = 8.0;

// The angle brought into [0, 360) with a remainder (no loop, whatever its size).
double normal_angle(double a)
{
    a = std::fmod(a, 360.0);
    if (a < 0.0)
        a += 360.0;
    if (a >= 360.0)
        a -= 360.0;
    return a;
}

} // namespace

float TCadDraw::to_bitmap(float v) const
{
    const float s = std::isfinite(FScreenScale) && FScreenScale > 0.0f ? FScreenScale : 1.0f;
    return v * s;
}

void TCadDraw::plot_preview()
{
    clear_background();
    plot_elements(view_index(), 4);
}

void TCadDraw::set_cursor(Qt::CursorShape Value)
{
    FCursor = Value;
    emit OverlayChanged();
}

// ---- requests -------------------------------------------------------------------------

TDFilter TCadDraw::GetPickFilter() const
{
    switch (FSettings.pick_filter) {
    case 1:
        return fPoints;
    case 2:
        return fLines;
    case 3:
        return fArcs;
    case 8:
        return fLineArc;
    case 10:
        return fPointLine;
    case 11:
        return fPointArc;
    default:
        return fAll;
    }
}

void TCadDraw::SetPickFilter(TDFilter Value)
{
    switch (Value) {
    case fPoints:
        FSettings.pick_filter = 1;
        break;
    case fLines:
        FSettings.pick_filter = 2;
        break;
    case fArcs:
        FSettings.pick_filter = 3;
        break;
    case fLineArc:
        FSettings.pick_filter = 8;
        break;
    case fPointLine:
        FSettings.pick_filter = 10;
        break;
    case fPointArc:
        FSettings.pick_filter = 11;
        break;
    default:
        FSettings.pick_filter = 0;
        break;
    }
}

void TCadDraw::Pick() { Pick(true); }

void TCadDraw::Pick(bool active)
{
    FSettings.type_of_pick = 10;
    FSettings.pick_flag = active;
}

void TCadDraw::PickZoomWindow()
{
    FZoomWindow = true;
    set_cursor(Qt::CrossCursor);
}

// ---- handlers -------------------------------------------------------------------------

void TCadDraw::MouseDown(TMouseButton, TShiftState, float X, float Y)
{
    X = to_bitmap(X);
    Y = to_bitmap(Y);
    TSettings &S = FSettings;
    S.pan_flag = false;
    if (FZoomWindow) {
        FZoomBox = TZoomBox{X, Y, 1.0, 1.0, true};
        emit OverlayChanged();
    }
    S.Mouse_x = X;
    S.Mouse_y = Y;
    S.begin_point = QPointF(X, Y);
}

void TCadDraw::MouseMove(TShiftState Shift, float X, float Y)
{
    X = to_bitmap(X);
    Y = to_bitmap(Y);
    TSettings &S = FSettings;
    const int w = view_index();

    if (FZoomWindow && Shift == ssLeft) {
        S.Mouse_x = X;
        S.Mouse_y = Y;
        FZoomBox.Width = X - FZoomBox.Left;
        FZoomBox.Height = Y - FZoomBox.Top;
        emit OverlayChanged();
        return;
    }

    if ((Shift == ssMiddle || Shift == (ssCtrl | ssLeft)) && S.mouse_pan) {
        // The drawing follows the mouse: the movement in bitmap pixels,
        // untruncated, moves the view centre the other way.
        if (valid_view(w)) {
            S.screen_center_x[w] += (static_cast<double>(S.Mouse_x) - X) / S.xscale[w];
            S.screen_center_y[w] += (static_cast<double>(S.Mouse_y) - Y) / S.yscale[w];
            set_scale(-1.0, 0.0f);
        }
        S.pan_flag = true;
        plot_preview();
    } else if (Shift == (ssAlt | ssLeft)) {
        S.dynamic_rotate_flag = true;
        const double units = kUnitsPerDegree * to_bitmap(1.0f);
        const double dx = static_cast<double>(S.Mouse_x) - X;
        const double dy = static_cast<double>(S.Mouse_y) - Y;
        S.view_x = normal_angle(S.view_x - dy / units);
        S.view_y = normal_angle(S.view_y - dx / units);
        if (w == vISO) {
            S.old_view_x = S.view_x;
            S.old_view_y = S.view_y;
            S.old_view_z = S.view_z;
        }
        if (w != vTOP) {
            set_coefficiants();
            plot_preview();
        }
        if (OnChangeView)
            OnChangeView(this, GetView());
    } else {
        S.pan_flag = false;
    }
    S.Mouse_x = X;
    S.Mouse_y = Y;
}

void TCadDraw::MouseUp(TMouseButton, TShiftState, float X, float Y)
{
    X = to_bitmap(X);
    Y = to_bitmap(Y);
    TSettings &S = FSettings;
    S.end_point = QPointF(X, Y);

    if (FZoomWindow) {
        FZoomWindow = false;
        FZoomBox.Visible = false;
        set_cursor(Qt::ArrowCursor);
        const TZoomBox &b = FZoomBox;
        ZoomWindow(static_cast<int>(std::trunc(b.Left)), static_cast<int>(std::trunc(b.Top)),
                   static_cast<int>(std::trunc(b.Left + b.Width)), static_cast<int>(std::trunc(b.Top + b.Height)));
        return;
    }

    bool redraw = false;
    if (S.pick_flag) {
        S.pick_flag = false;
        int number = 0;
        TDPoint nearEnd, farEnd, mid, closest;
        pick2(static_cast<std::uint8_t>(S.pick_filter & 0xFF), static_cast<int>(std::trunc(X)),
              static_cast<int>(std::trunc(Y)), number, nearEnd, farEnd, mid, closest);
    } else if (S.dynamic_rotate_flag || S.pan_flag) {
        S.dynamic_rotate_flag = false;
        S.pan_flag = false;
        redraw = true;
    }
    if (FWheelZoomFlag) {
        FWheelZoomFlag = false;
        redraw = true;
    }
    // One full picture replaces whatever preview was left.
    if (redraw)
        Redraw();
}

void TCadDraw::MouseWheel(TShiftState, int WheelDelta, bool &Handled)
{
    // Fine-grained wheels send small deltas: they add up, and a zoom step is
    // taken per whole notch. Turning back drops what was left over.
    if ((WheelDelta > 0 && FWheelRemainder < 0) || (WheelDelta < 0 && FWheelRemainder > 0))
        FWheelRemainder = 0;
    const long long total = static_cast<long long>(FWheelRemainder) + WheelDelta;
    const long long steps = total / kWheelStep;
    FWheelRemainder = static_cast<int>(total - steps * kWheelStep);
    const int w = view_index();
    if (steps == 0 || !valid_view(w))
        return;
    Handled = true;

    TSettings &S = FSettings;
    const double oldHeight = S.view_height[w];
    const double f = steps > 0 ? 1.1 : 0.9;
    double height = oldHeight;
    for (long long i = 0; i < std::llabs(steps) && std::isfinite(height); ++i)
        height *= f;
    if (!(height >= kMinViewHeight))
        height = kMinViewHeight;
    if (!std::isfinite(height) || !(oldHeight > 0.0))
        return;

    // The point of the view's plane under the mouse stays under the mouse:
    // the centre moves toward it (or away) by the change of height.
    const double k = height / oldHeight;
    const double u = (static_cast<double>(S.Mouse_x) - S.x_plot_origin[w]) / S.xscale[w];
    const double v = (static_cast<double>(S.Mouse_y) - S.y_plot_origin[w]) / S.yscale[w];
    S.screen_center_x[w] = u + (S.screen_center_x[w] - u) * k;
    S.screen_center_y[w] = v + (S.screen_center_y[w] - v) * k;
    S.view_height[w] = height;
    set_scale(-1.0, 0.0f);

    if (FElements.Count() > kWheelPreviewAbove) {
        FWheelZoomFlag = true;
        plot_preview();
    } else {
        Redraw();
    }
}
