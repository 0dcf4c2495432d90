/*
 * Implements TCadDraw: the property setters, the element makers (which pass the settings and the
 * element list to the free makers), the mapping between world points and bitmap pixels, the zoom
 * engine with its operations, panning, view selection and bitmap sizing. Every view keeps its own
 * view_height, screen centre, scale and plot origin in the arrays of FSettings, indexed by
 * current_plot_window. set_scale and graphics_get_scale keep these consistent: first they clamp
 * the height, then derive the scale from it, then derive the origins from the scale and the
 * centre. Most public operations then call Redraw and fire the zoom or change-view event.
 */
#include "CadDrawMain.h"

#include "CadDrawOps.h"
#include "DegreesPerRadian.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Lower bound put on every view_height after a zoom; for example, halving 0.05 gives 0.025, which
// is raised to 0.04.
constexpr double kMinViewHeight = 0.04;

// A float pixel position truncated toward zero into the int range.
int trunc_pixel(float v)
{
    // NaN and infinities map to 0, because converting them to int would be undefined.
    if (!std::isfinite(v))
        return 0;
    const double t = std::trunc(static_cast<double>(v));
    // Clamped before the cast so that out-of-range values saturate instead of overflowing: 3e9
    // gives INT_MAX, and -2.7 truncates to -2.
    return static_cast<int>(std::clamp(t, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace

// Fixed isometric projection using 54.7356, 60 and 30 degrees. For (1, 0, 0) it gives X ≈
// 0.8165·0.8660 ≈ 0.707 and Y ≈ -0.5·0.8165 ≈ -0.408, with Z copied.
void get_3d_point(double &X, double &Y, double &Z, double x, double y, double z)
{
    const double a54 = 54.7356 / kDegPerRad;
    const double a60 = 60.0 / kDegPerRad;
    const double a30 = 30.0 / kDegPerRad;
    X = (x + y) * std::sin(a54) * std::sin(a60);
    Y = ((y - x) * std::sin(a30) + z) * std::sin(a54);
    Z = z;
}

// ---- construction -------------------------------------------------------------

TCadDraw::TCadDraw(QObject *AOwner)
    : QObject(AOwner), FElements(this, this), FElementChain(this, this)
{
    // The callback captures this, which is why the destructor drops it before anything else.
    FCanvas.OnChanged = [this] { emit BitmapChanged(); };
    FCanvas.Clear(FBackgroundColor);
    FPrintPen = QPen(QColor::fromRgba(0xFF000000u), 1.0);
}

TCadDraw::~TCadDraw()
{
    FCanvas.OnChanged = nullptr;
    FElementChain.Clear();
    FElements.Clear();
}

// ---- properties -----------------------------------------------------------------

void TCadDraw::SetBackgroundColor(TAlphaColor Value)
{
    FBackgroundColor = Value;
    Redraw();
}

// Any value outside 1 to 3 (for example 0 or 4) is stored as 1.
void TCadDraw::SetCadType(int Value) { FSettings.cad_type = (Value < 1 || Value > 3) ? 1 : Value; }

void TCadDraw::SetMousePan(bool Value)
{
    FSettings.mouse_pan = Value;
    Redraw();
}

void TCadDraw::SetShowAxis(bool Value)
{
    FSettings.draw_axis_flag = Value;
    Redraw();
}

// ---- making elements ----------------------------------------------------------

int TCadDraw::MakePoint(double x, double Y, double Z) { return ::MakePoint(FSettings, FElements, x, Y, Z); }

int TCadDraw::MakePointX(const TDPoint &point1) { return ::MakePointX(FSettings, FElements, point1); }

int TCadDraw::MakeLine(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return ::MakeLine(FSettings, FElements, x1, y1, z1, x2, y2, z2);
}

int TCadDraw::MakeLineX(const TDLine &line1) { return ::MakeLineX(FSettings, FElements, line1); }

int TCadDraw::MakeArc(int view, double x, double Y, double Z, double radius, double StartAngle, double EndAngle)
{
    return ::MakeArc(FSettings, FElements, view, x, Y, Z, radius, StartAngle, EndAngle);
}

int TCadDraw::MakeArcX(const TDArc &Arc1) { return ::MakeArcX(FSettings, FElements, Arc1); }

int TCadDraw::MakeRectangle(double center_x, double center_y, double rect_width, double rect_height,
                            TAlphaColor Fillcolor, TAlphaColor LineColor)
{
    return ::MakeRectangle(FSettings, FElements, center_x, center_y, rect_width, rect_height, Fillcolor,
                           LineColor);
}

int TCadDraw::MakeText(double x1, double y1, const QString &s) { return ::MakeText(FSettings, FElements, x1, y1, s); }

// ---- events -----------------------------------------------------------------------

void TCadDraw::fire_zoom()
{
    // Reports the current view's half height and centre, not the doubled size that GetViewSize
    // returns.
    const int w = view_index();
    if (FOnZoom)
        FOnZoom(this, FSettings.view_height[w], FSettings.screen_center_x[w], FSettings.screen_center_y[w]);
}

void TCadDraw::fire_change_view()
{
    if (OnChangeView)
        OnChangeView(this, GetView());
}

// ---- transforms -------------------------------------------------------------------

void TCadDraw::set_coefficiants()
{
    // Builds a rotation matrix from the three view angles in degrees. The row ax, bx, cx gives the
    // screen u and the row ay, by, cy gives the screen v. With all angles at 0 (the top view) the
    // matrix is the identity: ax = by = cz = 1 and every other coefficient is 0.
    TSettings &S = FSettings;
    const double a = S.view_x / kDegPerRad;
    const double b = S.view_y / kDegPerRad;
    const double c = S.view_z / kDegPerRad;
    S.coff_ax = std::cos(b) * std::cos(c);
    S.coff_bx = -std::cos(b) * std::sin(c);
    S.coff_cx = std::sin(b);
    S.coff_ay = std::sin(a) * std::sin(b) * std::cos(c) + std::cos(a) * std::sin(c);
    S.coff_by = -std::sin(a) * std::sin(b) * std::sin(c) + std::cos(a) * std::cos(c);
    S.coff_cy = -std::sin(a) * std::cos(b);
    S.coff_az = -std::cos(a) * std::sin(b) * std::cos(c) + std::sin(a) * std::sin(c);
    S.coff_bz = std::cos(a) * std::sin(b) * std::sin(c) + std::sin(a) * std::cos(c);
    S.coff_cz = std::cos(a) * std::cos(b);
}

bool TCadDraw::world_to_unrounded_pixel(double x, double y, double z, bool project, double &px,
                                        double &py) const
{
    const TSettings &S = FSettings;
    const int w = view_index();
    if (!valid_view(w))
        return false;
    double u = x;
    double v = y;
    // The top view uses x and y directly even when project is set; the other views project through
    // the coefficients last computed by set_coefficiants.
    if (project && w != vTOP) {
        u = S.coff_ax * x + S.coff_bx * y + S.coff_cx * z;
        v = S.coff_ay * x + S.coff_by * y + S.coff_cy * z;
    }
    // yscale is negative, so a larger world y lands on a smaller pixel row, which is higher on the
    // bitmap.
    px = u * S.xscale[w] + static_cast<double>(S.x_plot_origin[w]);
    py = v * S.yscale[w] + static_cast<double>(S.y_plot_origin[w]);
    return std::isfinite(px) && std::isfinite(py);
}

bool TCadDraw::world_to_pixel(double x, double y, double z, bool project, double &px, double &py) const
{
    if (!world_to_unrounded_pixel(x, y, z, project, px, py))
        return false;
    // Rounds halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    px = cad_nint(px);
    py = cad_nint(py);
    return true;
}

// Undoes only the scale and the origin. Top gives (u, v, 0), front gives (u, 0, v) and side gives
// (0, u, v); iso passes (u, v, 0) through the fixed isometric projection and returns (-q, p, 0).
// An invalid view leaves X, Y and Z unwritten.
void TCadDraw::trans_pixel_coords(int w, int px, int py, double &X, double &Y, double &Z) const
{
    if (!valid_view(w))
        return;
    const TSettings &S = FSettings;
    const double u = (px - static_cast<double>(S.x_plot_origin[w])) / S.xscale[w];
    const double v = (py - static_cast<double>(S.y_plot_origin[w])) / S.yscale[w];
    switch (w) {
    case vTOP:
        X = u, Y = v, Z = 0.0;
        break;
    case vFRONT:
        X = u, Y = 0.0, Z = v;
        break;
    case vSIDE:
        X = 0.0, Y = u, Z = v;
        break;
    default: {
        double p = 0.0, q = 0.0, r = 0.0;
        get_3d_point(p, q, r, u, v, 0.0);
        X = -q, Y = p, Z = 0.0;
        break;
    }
    }
}

TDPoint TCadDraw::PixelToCoord(float x, float Y)
{
    TDPoint p;
    trans_pixel_coords(view_index(), trunc_pixel(x), trunc_pixel(Y), p.x, p.y, p.z);
    return p;
}

void TCadDraw::get_caddraw_size_in_pixels(int &W, int &H) const
{
    W = FCanvas.Width();
    H = FCanvas.Height();
}

// ---- the zoom engine ----------------------------------------------------------------

void TCadDraw::set_scale_factor(int w, double PixelHeight)
{
    TSettings &S = FSettings;
    // Half the pixel height spans view_height world units. For example, H = 600 and view_height =
    // 10 give xscale = 30 and yscale = -30.
    S.xscale[w] = (PixelHeight / 2.0) / S.view_height[w];
    S.yscale[w] = -S.xscale[w];
}

void TCadDraw::set_scale(double Mode, float Factor)
{
    TSettings &S = FSettings;
    const int w = view_index();
    if (!valid_view(w))
        return;
    // A bitmap smaller than 4 pixels is treated as 4, so the scale and the middle of the bitmap
    // stay positive.
    int W = 0, H = 0;
    get_caddraw_size_in_pixels(W, H);
    W = std::max(W, 4);
    H = std::max(H, 4);

    // Saves the state that ZoomLast (mode 2) swaps back in; of the modes, only a finite mode 0
    // saves this way.
    auto keep_last = [&] {
        S.last_view_height[w] = S.view_height[w];
        S.last_screen_center_x[w] = S.screen_center_x[w];
        S.last_screen_center_y[w] = S.screen_center_y[w];
    };

    // Mode 0 fits the extents. It measures them in pixels at the current scale and rescales so the
    // larger span fills the smaller bitmap side less 10%. With extents that are not finite, only
    // the clamp and the origins below are applied.
    if (Mode == 0.0) {
        const bool finite = std::isfinite(S.min_x) && std::isfinite(S.max_x) && std::isfinite(S.min_y) &&
                            std::isfinite(S.max_y);
        if (finite) {
            keep_last();
            const double x1 = cad_nint(S.min_x * S.xscale[w] + static_cast<double>(S.x_plot_origin[w]));
            const double x2 = cad_nint(S.max_x * S.xscale[w] + static_cast<double>(S.x_plot_origin[w]));
            const double y1 = cad_nint(S.min_y * S.yscale[w] + static_cast<double>(S.y_plot_origin[w]));
            const double y2 = cad_nint(S.max_y * S.yscale[w] + static_cast<double>(S.y_plot_origin[w]));
            const double dx = std::fabs(x1 - x2);
            const double dy = std::fabs(y1 - y2);
            if (dx == 0.0 && dy == 0.0) {
                // A single point: the smallest view around it.
                S.view_height[w] = kMinViewHeight;
            } else if (std::isfinite(dx) && std::isfinite(dy)) {
                // A line along one axis fits on the other direction alone.
                const double m = std::min(W, H);
                // For an 800×600 bitmap, m = 600 and M = 540. A span of dx = 1080 pixels and dy =
                // 300 multiplies view_height by 1080/540 = 2.
                const double M = m - cad_nint(0.1 * m);
                S.view_height[w] = S.view_height[w] * std::max(dx, dy) / M;
            }
            // Written as a negated >= so that a NaN height is also replaced.
            if (!(S.view_height[w] >= kMinViewHeight))
                S.view_height[w] = kMinViewHeight;
            S.screen_center_x[w] = (S.max_x - S.min_x) / 2.0 + S.min_x;
            S.screen_center_y[w] = (S.max_y - S.min_y) / 2.0 + S.min_y;
            // set_coefficiants is called first so the centre is projected with the current view
            // angles.
            if (w == vISO) {
                // The iso view draws through the projection of its own
                // angles, so its centre is projected the same way (the fixed
                // isometric projection put the drawing off centre).
                set_coefficiants();
                const double cx = S.screen_center_x[w];
                const double cy = S.screen_center_y[w];
                S.screen_center_x[w] = S.coff_ax * cx + S.coff_bx * cy;
                S.screen_center_y[w] = S.coff_ay * cx + S.coff_by * cy;
            }
        }
    } else if (Mode == 2.0) {
        // Swapping, rather than copying, means a second ZoomLast returns to the view the first one
        // left.
        std::swap(S.view_height[w], S.last_view_height[w]);
        std::swap(S.screen_center_x[w], S.last_screen_center_x[w]);
        std::swap(S.screen_center_y[w], S.last_screen_center_y[w]);
    } else if (Mode == 3.0) {
        // Doubling the half height shows twice as much world; this is ZoomHalf. The previous state
        // is not saved.
        S.view_height[w] = S.view_height[w] * 2.0;
    } else if (Mode == 4.0) {
        // last_view_height also takes the new height, so a following ZoomLast keeps this height
        // and swaps only the centres.
        S.view_height[w] = S.view_height[w] / 2.0;
        S.last_view_height[w] = S.view_height[w];
    } else if (Mode == 5.0) {
        // A factor that is zero, negative, NaN or infinite returns before the scale and origins
        // are recomputed.
        if (!(Factor > 0.0f) || !std::isfinite(Factor))
            return; // nothing changes
        // A factor of 2 halves the height, which doubles the magnification.
        S.view_height[w] = S.view_height[w] / static_cast<double>(Factor);
        S.last_view_height[w] = S.view_height[w];
    }

    // Every mode ends here, including -1, which Pan, ViewCenter and SetViewSize pass and which
    // changes nothing above. Any unknown mode simply rescales from the current height and centre.
    if (!(S.view_height[w] >= kMinViewHeight))
        S.view_height[w] = kMinViewHeight;
    // The scale must be set before the origins, because the origins are computed from the new
    // xscale and yscale.
    set_scale_factor(w, H);
    // Places screen_center at the middle of the bitmap (W/2 uses integer division). With W = 800,
    // a centre of 5 and xscale 30, the origin is 400 - 150 = 250, and world x 5 maps back to pixel
    // 400.
    S.x_plot_origin[w] = static_cast<float>((W / 2) - cad_nint(S.screen_center_x[w] * S.xscale[w]));
    S.y_plot_origin[w] = static_cast<float>((H / 2) - cad_nint(S.screen_center_y[w] * S.yscale[w]));
}

bool TCadDraw::graphics_get_scale(int w, int W, int H, int x1, int y1, int x2, int y2)
{
    TSettings &S = FSettings;
    if (!valid_view(w) || W <= 0 || H <= 0)
        return false;
    // A box of zero width or height is refused, which also avoids dividing by a zero span later.
    if (x1 == x2 || y1 == y2)
        return false;
    const double ax = std::fabs(static_cast<double>(x1) - x2);
    const double ay = std::fabs(static_cast<double>(y1) - y2);
    S.last_view_height[w] = S.view_height[w];
    S.last_screen_center_x[w] = S.screen_center_x[w];
    S.last_screen_center_y[w] = S.screen_center_y[w];
    // The longer side of the box is compared with the matching bitmap side. A 200×100 box on an
    // 800-wide bitmap multiplies the height by 200/800 = 0.25.
    if (ay < ax)
        S.view_height[w] = S.view_height[w] * ax / W;
    else
        S.view_height[w] = S.view_height[w] * ay / H;
    if (!(S.view_height[w] >= kMinViewHeight))
        S.view_height[w] = kMinViewHeight;
    const double cx = cad_nint((static_cast<double>(x2) - x1) / 2.0 + x1);
    const double cy = cad_nint((static_cast<double>(y2) - y1) / 2.0 + y1);
    // The centre moves by the box's pixel offset divided by the old scale, so this must run before
    // set_scale_factor. For example, a box centre 100 pixels right of the middle at xscale 30
    // moves the centre 3.33 units.
    S.screen_center_x[w] += (cx - W / 2) / S.xscale[w];
    S.screen_center_y[w] += (cy - H / 2) / S.yscale[w];
    set_scale_factor(w, H);
    S.x_plot_origin[w] = static_cast<float>((W / 2) - cad_nint(S.screen_center_x[w] * S.xscale[w]));
    S.y_plot_origin[w] = static_cast<float>((H / 2) - cad_nint(S.screen_center_y[w] * S.yscale[w]));
    return true;
}

// ---- zoom operations ------------------------------------------------------------------

void TCadDraw::fit_scale()
{
    // The first pass measures at whatever scale was last set, possibly for another bitmap height.
    // The second pass measures again at the scale the first pass produced.
    set_scale(0.0, 0.0f);
    set_scale(0.0, 0.0f);
}

void TCadDraw::ZoomAll()
{
    fit_scale();
    Redraw();
    fire_zoom();
}

void TCadDraw::ZoomHalf()
{
    // Mode 3 doubles the visible height, so the drawing appears at half size.
    set_scale(3.0, 0.0f);
    Redraw();
    fire_zoom();
}

void TCadDraw::ZoomDouble()
{
    // Mode 4 halves the visible height, so the drawing appears at double size.
    set_scale(4.0, 0.0f);
    Redraw();
    fire_zoom();
}

void TCadDraw::ZoomLast()
{
    set_scale(2.0, 0.0f);
    Redraw();
    fire_zoom();
}

void TCadDraw::ZoomByFactor(float factor)
{
    set_scale(5.0, factor);
    Redraw();
    fire_zoom();
}

void TCadDraw::ZoomWindow(int x1, int y1, int x2, int y2)
{
    int W = 0, H = 0;
    get_caddraw_size_in_pixels(W, H);
    // The result is ignored: a refused box still redraws and fires the zoom event with the view
    // unchanged.
    graphics_get_scale(view_index(), W, H, x1, y1, x2, y2);
    Redraw();
    fire_zoom();
}

void TCadDraw::SetScale(double x)
{
    set_scale(x, 0.0f);
    // Mode 5 has no factor here, so it changes nothing; it still redraws.
    if (x == 5.0)
        Redraw();
}

// Fills the min and max extents that set_scale's mode 0 fits.
void TCadDraw::SetExtents() { get_max_min(FSettings, FElements); }

// ---- centring and panning ---------------------------------------------------------------

void TCadDraw::Pan(double x, double Y)
{
    // Invalid or non-finite offsets skip the move but still redraw.
    const int w = view_index();
    if (valid_view(w) && std::isfinite(x) && std::isfinite(Y)) {
        FSettings.screen_center_x[w] += x;
        FSettings.screen_center_y[w] += Y;
        // Mode -1 recomputes the origins from the moved centre.
        set_scale(-1.0, 0.0f);
    }
    Redraw();
}

void TCadDraw::ViewCenter(double x, double Y)
{
    SetCenterX(x);
    SetCenterY(Y);
    // SetCenterX and SetCenterY each update one origin at the current scale. Mode -1 then
    // recomputes the scale and both origins from view_height and the bitmap size.
    set_scale(-1.0, 0.0f);
    Redraw();
}

double TCadDraw::GetCenterX() const { return FSettings.screen_center_x[view_index()]; }

double TCadDraw::GetCenterY() const { return FSettings.screen_center_y[view_index()]; }

void TCadDraw::SetCenterX(double Value)
{
    const int w = view_index();
    if (!valid_view(w))
        return;
    int W = 0, H = 0;
    get_caddraw_size_in_pixels(W, H);
    W = std::max(W, 4);
    FSettings.screen_center_x[w] = Value;
    FSettings.x_plot_origin[w] = static_cast<float>((W / 2) - cad_nint(Value * FSettings.xscale[w]));
}

void TCadDraw::SetCenterY(double Value)
{
    const int w = view_index();
    if (!valid_view(w))
        return;
    int W = 0, H = 0;
    get_caddraw_size_in_pixels(W, H);
    H = std::max(H, 4);
    FSettings.screen_center_y[w] = Value;
    FSettings.y_plot_origin[w] = static_cast<float>((H / 2) - cad_nint(Value * FSettings.yscale[w]));
}

double TCadDraw::GetViewSize() const { return 2.0 * FSettings.view_height[view_index()]; }

void TCadDraw::SetViewSize(double Value)
{
    const int w = view_index();
    // With an invalid view no height is stored, but the rescale, the event and the redraw still
    // run.
    if (valid_view(w))
        FSettings.view_height[w] = Value / 2.0;
    set_scale(-1.0, 0.0f);
    fire_change_view();
    Redraw();
}

// ---- views ----------------------------------------------------------------------------------

TDView TCadDraw::GetView() const
{
    const int w = view_index();
    // An out-of-range window index reads as the top view.
    return valid_view(w) ? static_cast<TDView>(w) : vTOP;
}

// Sets the preset angles for the current window, so current_plot_window must already be set. For
// example, iso is (-70, 0, -20) and any other index gets (0, 0, 0).
void TCadDraw::view_window_proc()
{
    TSettings &S = FSettings;
    switch (view_index()) {
    case vFRONT:
        S.view_x = -90.0, S.view_y = 0.0, S.view_z = 0.0;
        break;
    case vSIDE:
        S.view_x = -90.0, S.view_y = 0.0, S.view_z = -90.0;
        break;
    case vISO:
        S.view_x = -70.0, S.view_y = 0.0, S.view_z = -20.0;
        break;
    default:
        S.view_x = 0.0, S.view_y = 0.0, S.view_z = 0.0;
        break;
    }
}

void TCadDraw::SetView(TDView Value)
{
    TSettings &S = FSettings;
    // Selecting iso while already in iso resets the angles to the preset and stores them.
    // Selecting iso from another view restores the stored angles; RotateView stores none.
    if (Value == vISO) {
        if (view_index() == vISO) {
            view_window_proc();
            S.old_view_x = S.view_x;
            S.old_view_y = S.view_y;
            S.old_view_z = S.view_z;
        } else {
            S.view_x = S.old_view_x;
            S.view_y = S.old_view_y;
            S.view_z = S.old_view_z;
        }
    }
    // Any value other than front, side or iso selects the top view.
    switch (Value) {
    case vFRONT:
        S.current_plot_window = vFRONT;
        break;
    case vSIDE:
        S.current_plot_window = vSIDE;
        break;
    case vISO:
        S.current_plot_window = vISO;
        break;
    default:
        S.current_plot_window = vTOP;
        break;
    }
    // This runs after the window is switched, because view_window_proc reads the new window.
    if (Value != vISO)
        view_window_proc();
    fire_change_view();
    Redraw();
}

void TCadDraw::RotateView(double x, double Y, double Z)
{
    // Switches to iso with these angles, leaving old_view_x, old_view_y and old_view_z unchanged.
    FSettings.view_x = x;
    FSettings.view_y = Y;
    FSettings.view_z = Z;
    FSettings.current_plot_window = vISO;
    fire_change_view();
    Redraw();
}

// ---- bitmap size ------------------------------------------------------------------------------

void TCadDraw::SetBitmapSize(int x, int Y)
{
    // The new pixels are undefined until painted: painted now, even while
    // the redraws are held.
    FCanvas.SetSize(x, Y);
    paint();
}

void TCadDraw::Resize(int W, int H)
{
    // Sized and fitted, then painted once (held or not, as a new size is).
    FCanvas.SetSize(W, H);
    // Fitting after resizing means the second pass of fit_scale measures at the new height.
    fit_scale();
    paint();
    fire_zoom();
}
