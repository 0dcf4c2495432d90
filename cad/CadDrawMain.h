// The CAD drawing component: it holds its settings and elements, maps the
// world to the pixels of its own bitmap in four views, zooms and pans, and
// paints every element into the bitmap. It is a plain QObject, not a widget:
// it works without ever being shown (TCadDrawWidget shows it on screen).
#pragma once

#include "CadDrawCanvas.h"
#include "CadDrawElements.h"
#include "CadDrawSettings.h"
#include "CadDrawTypes.h"

#include <QImage>
#include <QObject>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

// A list of 2-D points in bitmap pixels.
using TPolygon = QPolygonF;

using TOnPickEvent = std::function<void(QObject *Sender, int ElementNumber, TDPoint NearEnd, TDPoint FarEnd,
                                        TDPoint Mid, TDPoint Closest)>;
// Size is the half height of the view shown (view_height).
using TOnZoomEvent = std::function<void(QObject *Sender, double Size, double CenterX, double CenterY)>;
using TOnChangeViewEvent = std::function<void(QObject *Sender, TDView NewView)>;

// The button of a mouse press or release.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The buttons and modifier keys held during a mouse event, as a set of the ss
// flags. The mouse handlers compare the whole set: ssLeft alone means the left
// button and nothing else.
using TShiftState = std::uint32_t;
enum : TShiftState {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
    ssTouch = 1u << 7,
    ssPen = 1u << 8,
    ssCommand = 1u << 9,
    ssHorizontal = 1u << 10,
};

// The rubber band of a zoom window being dragged, in bitmap pixels; the width
// and height are negative when it is dragged up or to the left.
struct TZoomBox {
    double Left = 0.0;
    double Top = 0.0;
    double Width = 0.0;
    double Height = 0.0;
    bool Visible = false;
};

// Nearest integer, halves to the even neighbour, kept as a double so that no
// value of any size is converted to int.
inline double cad_nint(double v) { return std::nearbyint(v); }

// A coordinate handed to the drawing primitives as a 32-bit float; values
// beyond the float range become infinite (and are then not drawn).
inline float cad_single(double v)
{
    if (v > static_cast<double>(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    if (v < -static_cast<double>(std::numeric_limits<float>::max()))
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// Fixed isometric projection of (x, y, z), independent of the view angles.
void get_3d_point(double &X, double &Y, double &Z, double x, double y, double z);

class TCadDraw : public QObject, public TElementHost {
    Q_OBJECT
signals:
    // The bitmap changed (a scene ended, it was cleared or resized).
    void BitmapChanged();
    // The zoom box or the cursor changed.
    void OverlayChanged();

public:
    explicit TCadDraw(QObject *AOwner = nullptr);
    ~TCadDraw() override;

    // ---- state -------------------------------------------------------------
    // The component's own settings, reached by reference (never swapped).
    TSettings &CadSettings() { return FSettings; }
    const TSettings &CadSettings() const { return FSettings; }
    TElements &Elements() { return FElements; }
    const TElements &Elements() const { return FElements; }
    // Copies Value into the component's own list.
    void SetElements(const TElements &Value) { FElements.Assign(Value); }
    TElementChain &ElementChain() { return FElementChain; }

    // Images that image elements refer to by index (their FillColor).
    std::vector<QImage> &Images() { return FImages; }

    // The bitmap the component paints into.
    const QImage &Bitmap() const { return FCanvas.Image(); }
    TCadCanvas &Canvas() { return FCanvas; }

    // ---- properties ----------------------------------------------------------
    TAlphaColor GetBackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TAlphaColor Value);
    int GetCadType() const { return FSettings.cad_type; }
    void SetCadType(int Value);
    bool GetMousePan() const { return FSettings.mouse_pan; }
    void SetMousePan(bool Value);
    TAlphaColor GetCurrentColor() const { return FSettings.CurrentColor; }
    void SetCurrentColor(TAlphaColor Value) { FSettings.CurrentColor = Value; }
    bool GetShowAxis() const { return FSettings.draw_axis_flag; }
    void SetShowAxis(bool Value);
    QString GetVersion() const { return QStringLiteral("3.0.0.0"); }
    float ScreenScale() const { return FScreenScale; }
    void SetScreenScale(float Value) { FScreenScale = Value; }
    std::intptr_t Tag = 0;

    TOnChangeViewEvent OnChangeView;
    TOnPickEvent OnPick;
    void set_onzoom(TOnZoomEvent Value) { FOnZoom = std::move(Value); }
    void set_onchangeview(TOnChangeViewEvent Value) { OnChangeView = std::move(Value); }

    // ---- making elements (position of the new element, -1 when refused) ------
    int MakePoint(double x, double Y, double Z);
    int MakePointX(const TDPoint &point1);
    int MakeLine(double x1, double y1, double z1, double x2, double y2, double z2);
    int MakeLineX(const TDLine &line1);
    int MakeArc(int view, double x, double Y, double Z, double radius, double StartAngle, double EndAngle);
    int MakeArcX(const TDArc &Arc1);
    int MakeRectangle(double center_x, double center_y, double rect_width, double rect_height,
                      TAlphaColor Fillcolor, TAlphaColor LineColor);
    int MakeText(double x1, double y1, const QString &s);

    // ---- CAD files ----------------------------------------------------------------
    // Writes every writable element as CDL, DXF or IGES after cad_type (any
    // value but 2 and 3 writes CDL), atomically: a failed save leaves the
    // previous file as it was. False with the reason when nothing was written.
    bool SaveToFile(const QString &filename, QString *Reason = nullptr);
    // Reads a CAD file of the kind cad_type names (any value but 2 and 3
    // reads CDL and sets cad_type 1) in place of the drawing. 1 when there is
    // no such file; 0 when it was read; 2 with the reason when it could not be
    // read, and then the drawing, views, file name and unit stay as they were.
    int LoadFromFile(const QString &filename, QString *Reason = nullptr);
    // Makes (x, Y, Z) the drawing's origin: every undeleted element moves by
    // (-x, -Y, -Z) in place; then redraws. An offset that is not finite, or
    // that would move a coordinate beyond +-1e9, moves nothing.
    void NewOrigin(double x, double Y, double Z);

    // ---- chains ---------------------------------------------------------------
    // Fills ElementChain with the elements connected end to end from
    // StartElement (make_chain in CadDrawChain.h, with the settings'
    // ChainTolerance) and stores the chain's two ends in it. A missing start
    // element leaves an empty chain.
    void MakeElementChain(TElement *StartElement, TElement *EndElement, TDPoint StartPoint, int StartSearch,
                          int EndSearch);

    // ---- mouse and picking -----------------------------------------------------
    // Positions arrive in the host's layout units and are multiplied by
    // ScreenScale once, so that the pan, the wheel, the zoom window and the
    // pick all act on bitmap pixels; Mouse_x and Mouse_y keep bitmap pixels.
    // Middle drag (or Ctrl and left drag) pans while MousePan is on, Alt and
    // left drag turns the iso view, the wheel zooms about the point under the
    // mouse (one step per 120 units of wheel turn), a requested zoom window is
    // dragged out as a rubber band, and a requested pick reports the element
    // nearest the release through OnPick.
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y);
    void MouseMove(TShiftState Shift, float X, float Y);
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y);
    void MouseWheel(TShiftState Shift, int WheelDelta, bool &Handled);

    // Which element kinds a pick may return (the settings' pick_filter).
    TDFilter GetPickFilter() const;
    void SetPickFilter(TDFilter Value);
    // Requests a pick at the next mouse release; Pick(false) cancels it.
    void Pick();
    void Pick(bool active);
    // Requests a zoom window: the next drag draws it, the release zooms.
    void PickZoomWindow();
    const TZoomBox &ZoomBox() const { return FZoomBox; }
    Qt::CursorShape Cursor() const { return FCursor; }

    // Picks at bitmap pixel (px, py) with a pick filter code; on success
    // fires OnPick (set_onpick) and returns true. Nothing is picked in the iso
    // view; every output is written before it is read.
    bool pick2(std::uint8_t Filter, int px, int py, int &ElementNumber, TDPoint &NearEnd, TDPoint &FarEnd,
               TDPoint &Mid, TDPoint &Closest);
    bool main_pick(int px, int py, std::uint8_t Filter, TElement *&Element, int &ElementNumber, TDPoint &NearEnd,
                   TDPoint &FarEnd);
    // The nearest element the filter allows whose pick test passes; the
    // distance is measured in the view's plane, a candidate closer than 0.05
    // units ends the walk.
    bool pick_element(int px, int py, std::uint8_t Filter, TElement *&Element, int &ElementNumber,
                      TDPoint &NearEnd, TDPoint &FarEnd);
    // The pick tests of one element at (x, y, z) in a view, with scale in
    // pixels per unit and tolerance in pixels; on a hit NearEnd and FarEnd
    // receive the element's ends, the nearer first.
    bool on_element(int view, const TElement &Element, double x, double y, double z, double scale,
                    double tolerance, TDPoint &NearEnd, TDPoint &FarEnd) const;
    bool on_line(int view, const TElement &Element, double x, double y, double z, double scale, double tolerance,
                 TDPoint &NearEnd, TDPoint &FarEnd) const;
    bool on_arc(int view, const TElement &Element, double x, double y, double z, double scale, double tolerance,
                TDPoint &NearEnd, TDPoint &FarEnd) const;
    void set_onpick(int ElementNumber, TDPoint NearEnd, TDPoint FarEnd, TDPoint Mid, TDPoint Closest);

    // ---- views, transform and zoom -------------------------------------------
    TDView GetView() const;
    void SetView(TDView Value);
    void RotateView(double x, double Y, double Z);
    void ZoomAll();
    void ZoomHalf();
    void ZoomDouble();
    void ZoomLast();
    void ZoomByFactor(float factor);
    void ZoomWindow(int x1, int y1, int x2, int y2);
    // Runs the zoom engine with Mode x; no redraw, no event.
    void SetScale(double x);
    // Recomputes the extents from the undeleted elements on visible layers.
    void SetExtents();
    void Pan(double x, double Y);
    void ViewCenter(double x, double Y);
    double GetCenterX() const;
    void SetCenterX(double Value);
    double GetCenterY() const;
    void SetCenterY(double Value);
    // The world height shown: twice view_height of the current view.
    double GetViewSize() const;
    void SetViewSize(double Value);
    TDPoint PixelToCoord(float x, float Y);
    // Gives the bitmap x by Y pixels, then redraws.
    void SetBitmapSize(int x, int Y);
    // The host's size changed to W by H bitmap pixels: size the bitmap, fit
    // the drawing and paint it once.
    void Resize(int W, int H);

    // Projection coefficients from the view angles.
    void set_coefficiants();
    // The zoom engine.
    void set_scale(double Mode, float Factor);
    void set_scale_factor(int w, double PixelHeight);
    bool graphics_get_scale(int w, int W, int H, int x1, int y1, int x2, int y2);
    void trans_pixel_coords(int w, int px, int py, double &X, double &Y, double &Z) const;
    void view_window_proc();
    // The bitmap's pixel size.
    void get_caddraw_size_in_pixels(int &W, int &H) const;

    // World point to bitmap pixel in the current view (projected in views 2
    // to 4 when project is set); false when the view index is out of range
    // or the result is not finite.
    bool world_to_pixel(double x, double y, double z, bool project, double &px, double &py) const;
    // The same before rounding to whole pixels.
    bool world_to_unrounded_pixel(double x, double y, double z, bool project, double &px, double &py) const;

    // ---- rendering ------------------------------------------------------------
    // Clears the bitmap and paints every element on a visible layer. While a
    // hold is on (HoldRedraw) it only marks the bitmap as due.
    void Redraw() override;
    // Holds nest. While held, redraws wait; the release of the last hold
    // paints the bitmap once when a redraw became due in between, so that a
    // drawing emptied, filled and fitted reaches the bitmap as one picture.
    // A new bitmap size (SetBitmapSize) paints at once, held or not.
    void HoldRedraw() { ++FRedrawHolds; }
    void ReleaseRedraw();
    bool RedrawHeld() const { return FRedrawHolds > 0; }
    bool RedrawDue() const { return FRedrawDue; }
    // Full redraws painted so far (the bitmap cleared and every visible
    // element plotted), for tests and benchmarks to count.
    std::uint64_t RedrawCount() const { return FRedrawCount; }
    void DrawElement(int Index) override;
    void DrawItem(TElement &Element) override;
    void BeginDrawing() override { FCanvas.BeginScene(); }
    void EndDrawing() override { FCanvas.EndScene(); }
    void DrawLayer(int LayerNumber);
    void DrawAxis();

    void DrawLine2(float start_x, float start_y, float start_z, float end_x, float end_y, float end_z,
                   TAlphaColor Color, int linetype);
    void DrawPoint2(float x, float Y, float Z, TAlphaColor Color);
    void DrawArc2(float CenterX, float CenterY, float CenterZ, float radius, float StartAngle, float EndAngle,
                  TAlphaColor Color, int linetype, int view);
    void drawcircle2(float center_x, float center_y, float center_z, float radius, TAlphaColor Color,
                     int linetype, int cdl_view);
    void drawtext(float x, float Y, float TextWidth, float TextHeight, TAlphaColor Color, int linetype,
                  int cdl_view, const QString &s);
    void DrawRectangle(float center_x, float center_y, float RectWidth, float RectHeight, TAlphaColor LineColor,
                       TAlphaColor FillColor, int linetype, int cdl_view);
    void drawellipse(float center_x, float center_y, float EllipseWidth, float EllipseHeight, TAlphaColor Color,
                     int linetype, int cdl_view);
    // image: index into Images(); any other value draws nothing.
    void drawimage(float x, float Y, float ImageWidth, float ImageHeight, std::intptr_t image);
    void DrawCandle(float x, float CandleWidth, float Top, float Bottom, float TopWick, float BottomWick,
                    TAlphaColor Color);
    void DrawPolygon(const TPolygon &PolyPoints, TAlphaColor Fill);
    void DrawFilledPolygon(const TPolygon &PolyPoints, TAlphaColor Fill);
    void DrawPie(float x, float Y, float radius, float StartAngle, float EndAngle);

    void DrawLine(float x1, float y1, float z1, float x2, float y2, float z2);
    void DrawPoint(float x, float Y, float Z);
    void DrawArc(float CenterX, float CenterY, float CenterZ, float radius, float StartAngle, float EndAngle,
                 int view);
    void DrawCircle(float x, float Y, float Z, float radius, bool Filled);
    void DrawPointX(const TDPoint &point1);
    void DrawLineX(const TDLine &line1);
    void DrawArcX(const TDArc &Arc1);

    void clear_background();
    void plot_elements(int Window, int Mode);
    void draw_element(int Window, const TElement &Element);
    void set_color(TAlphaColor Color, int linetype);
    void set_draw_dc(TAlphaColor Color, int linetype);
    // Returns the number of segments drawn (0 when nothing is drawn).
    int draw_3d_arc(TAlphaColor Color, int linetype, double CenterX, double CenterY, double CenterZ,
                    double radius, double StartAngle, double EndAngle, int view);
    void draw_line_pixels(double x1, double y1, double x2, double y2);
    void draw_arc_pixels(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
                         double SweepAngle);
    void draw_axis();

    // While a print runs (print_on), the line, point and circle primitives
    // draw on this painter; nullptr while no print runs.
    void SetPrintPainter(QPainter *Painter) { FPrintPainter = Painter; }

    // Number of segments draw_3d_arc uses for a radius and a sweep at the
    // current view's scale.
    int arc_segments(double radius, double sweep) const;

    // ---- printing on the current print session (CadPrint.h) -------------------
    // The component's size in layout units: bitmap pixels divided by the
    // screen scale (a scale of 0 or less counts as 1).
    double Width() const;
    double Height() const;
    // The drawing as the current view shows it, enlarged by f = page width /
    // Width (times scale when scale is above 0) and shifted by StartPoint
    // (device units). Points, lines and arcs are printed; white prints black,
    // everything black when print_monochrome is set. A start point whose x + y
    // is above 0 prints into the document the caller began; any other begins
    // and ends a document of its own, titled with cdl_filename. Returns the
    // bottom of the picture (bitmap height times f plus StartPoint.y,
    // truncated). Nothing is printed, and StartPoint.y is returned, without a
    // session, for a component or page of zero width, without an open
    // document to print into, or when the own document cannot begin (the
    // session's Error() tells why). An own document whose file cannot be
    // saved leaves the session's Error() saying why as well (empty when the
    // own document ended well). The view is restored on every path.
    int PrintCad(QPointF StartPoint, float scale);
    // The same in a document of its own from the page's top left corner.
    // True once the drawing is on the page and the document has ended (its
    // file saved, for a printer that writes one); false when nothing could be
    // printed or the document could not begin or be saved (the session's
    // Error() then says why).
    bool PrintCad();
    // The bitmap as a picture s wide and s * Height / Width high (s the
    // smaller side of the page; both times scale when scale is above 0) at
    // StartPoint; the document as for PrintCad. Returns the picture's height
    // plus StartPoint.y, truncated.
    int PrintBMP(QPointF StartPoint, float scale);
    // The same in a document of its own; the result as for PrintCad().
    bool PrintBMP();

private:
    // Reads the file after cad_type, replacing the elements (extending them
    // while merge_cad is set). Result as LoadFromFile's 0 or 2.
    int make_cad(const QString &filename, QString *Reason);
    // One element on the printer (points, lines and arcs; other kinds are
    // not printed).
    void print_element(const TElement &Element);
    // The drawing print and the bitmap print behind PrintCad and PrintBMP;
    // Printed tells whether the picture is on the page and, for a document
    // of the call's own, that document ended (its file saved).
    int print_cad_proc(QPointF StartPoint, float scale, bool &Printed);
    int print_bmp(QPointF StartPoint, float scale, bool &Printed);
    void fire_zoom();
    void fire_change_view();
    // The scale of Zoom All (the zoom engine's mode 0, run twice), without
    // the redraw.
    void fit_scale();
    // The colour an element is drawn in by its highlight code.
    TAlphaColor highlight_color(const TElement &Element) const;
    void set_print_color(TAlphaColor Color);
    // Routes a line between two pixels: stroke only while clipboard_on, the
    // printer while print_on, the bitmap otherwise.
    void route_line(double x1, double y1, double x2, double y2, TAlphaColor Color, int linetype);
    int view_index() const { return FSettings.current_plot_window; }

    // A mouse position in layout units as bitmap pixels.
    float to_bitmap(float v) const;
    // The preview of a drag or wheel zoom: the bitmap cleared and the first
    // elements plotted.
    void plot_preview();
    void set_cursor(Qt::CursorShape Value);

    bool FZoomWindow = false;
    TZoomBox FZoomBox;
    bool FWheelZoomFlag = false;
    // Wheel turn not yet taken as a zoom step.
    int FWheelRemainder = 0;
    Qt::CursorShape FCursor = Qt::ArrowCursor;
    TSettings FSettings;
    TElements FElements;
    TElementChain FElementChain;
    TCadCanvas FCanvas;
    std::vector<QImage> FImages;
    TOnZoomEvent FOnZoom;
    TAlphaColor FBackgroundColor = 0;
    float FScreenScale = 1.0f;
    QPainter *FPrintPainter = nullptr;
    QPen FPrintPen;
    // The redraw itself, held or not.
    void paint();
    int FRedrawHolds = 0;
    bool FRedrawDue = false;
    std::uint64_t FRedrawCount = 0;
};

// Holds the redraws of some drawings for its lifetime: each drawing is
// painted at most once, when the hold ends (see TCadDraw::HoldRedraw).
class TCadRedrawHold {
public:
    TCadRedrawHold(std::initializer_list<TCadDraw *> drawings) : FDrawings(drawings)
    {
        for (TCadDraw *cad : FDrawings)
            if (cad)
                cad->HoldRedraw();
    }
    ~TCadRedrawHold()
    {
        for (TCadDraw *cad : FDrawings)
            if (cad)
                cad->ReleaseRedraw();
    }
    TCadRedrawHold(const TCadRedrawHold &) = delete;
    TCadRedrawHold &operator=(const TCadRedrawHold &) = delete;

private:
    std::vector<TCadDraw *> FDrawings;
};
