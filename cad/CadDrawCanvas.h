// The drawing component's canvas: its bitmap, the one painter that routes
// every primitive, and the stroke, fill and font state that persists between
// primitives (as a canvas's state does). Pixel coordinates are doubles all
// the way down; lines are clipped here before they reach QPainter, so no
// coordinate of any size ever becomes an out-of-range integer.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TCadCanvas {
public:
    TCadCanvas();
    ~TCadCanvas();
    TCadCanvas(const TCadCanvas &) = delete;
    TCadCanvas &operator=(const TCadCanvas &) = delete;

    // The bitmap, with every line drawn so far on it.
    const QImage &Image() const
    {
        FlushLines();
        return FImage;
    }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    // Gives the bitmap W by H pixels (negative sizes count as 0). The new
    // pixels are undefined until the next clear.
    void SetSize(int W, int H);

    // Scenes nest: the first BeginScene opens the painter on the bitmap, the
    // matching last EndScene closes it; inner scenes reuse it. A 0 by 0
    // bitmap opens no painter: the primitives then draw nothing.
    void BeginScene();
    void EndScene();
    int SceneDepth() const { return FDepth; }

    // Clears the whole bitmap to an ARGB colour.
    void Clear(quint32 argb);
    // Whole-bitmap clears so far, for tests and benchmarks to count.
    std::uint64_t ClearCount() const { return FClearCount; }

    // Stroke and fill state (kept between primitives).
    void SetStrokeColor(quint32 argb) { FStrokeColor = argb; }
    void SetStrokeThickness(double w)
    {
        if (w == FStrokeThickness)
            return;
        FStrokeThickness = w;
        UpdateClipBounds();
    }
    void SetDash(Qt::PenStyle dash) { FDash = dash; }
    void SetFillColor(quint32 argb) { FFillColor = argb; }
    quint32 StrokeColor() const { return FStrokeColor; }
    double StrokeThickness() const { return FStrokeThickness; }
    Qt::PenStyle Dash() const { return FDash; }
    quint32 FillColor() const { return FFillColor; }
    const QFont &Font();
    QPen MakePen() const;

    // Primitives in bitmap pixels, drawn with the state above on the bitmap.
    // Each opens a scene of its own when it is called outside one.
    // Non-finite input draws nothing. Lines in a row with one pen are handed
    // to the painter together (before any other primitive, pen change or
    // look at the bitmap), which draws them as it would one by one.
    void Line(double x1, double y1, double x2, double y2);
    // Arc on the ellipse around centre with radii (rx, ry); angles in
    // degrees measured clockwise on the screen from the positive x axis.
    void Arc(double cx, double cy, double rx, double ry, double start, double sweep);
    void Ellipse(const QRectF &box, bool filled);
    void Rectangle(const QRectF &box, bool filled);
    void Polygon(const QPolygonF &points, bool filled);
    // Text measured and filled with the canvas font in the fill colour, its
    // top-left corner at (x, y). Needs a running QGuiApplication (fonts);
    // without one nothing is drawn.
    void Text(double x, double y, const QString &s);
    void DrawImage(const QImage &image, const QRectF &source, const QRectF &dest);

    // Called when the outermost scene ends and after a clear or resize.
    std::function<void()> OnChanged;

    // The bitmap enlarged by a margin that no visible stroke reaches past.
    QRectF ClipBounds() const { return FClipBounds; }

    // A line on any painter (the bitmap's or the printer's), clipped to clip
    // first; non-finite ends draw nothing.
    static void PaintLine(QPainter &p, const QPen &pen, double x1, double y1, double x2, double y2,
                          const QRectF &clip);

private:
    // The open painter (or none), after the lines waiting for it are drawn.
    QPainter *Target();
    // Draws the lines waiting for the painter.
    void FlushLines() const;
    void UpdateClipBounds();
    // Cuts r to ClipBounds(); false when nothing of it lies inside.
    bool ClipRect(QRectF &r) const;
    // A filled shape: fill colour, no outline; otherwise the pen, no fill.
    void SetShapeStyle(QPainter &p, bool filled);
    // The stroke state as the painter's pen, and no pen; each is handed to
    // the painter only when it differs from what the painter holds.
    void ApplyPen(QPainter &p);
    void ApplyNoPen(QPainter &p);
    // A solid brush of the fill colour, or none (filled false); likewise.
    void ApplyBrush(QPainter &p, bool filled);
    // Forgets what the painter holds (a new painter, or one changed directly).
    void ForgetPainterState();
    // A line with the applied pen, clipped to the bitmap first.
    void StrokeLine(QPainter &p, double x1, double y1, double x2, double y2, const QRectF &clip);

    QImage FImage;
    std::uint64_t FClearCount = 0;
    std::unique_ptr<QPainter> FPainter;
    int FDepth = 0;
    quint32 FStrokeColor = 0xFF000000u;
    double FStrokeThickness = 1.0;
    Qt::PenStyle FDash = Qt::SolidLine;
    quint32 FFillColor = 0xFFFFFFFFu;
    std::unique_ptr<QFont> FFont;
    QRectF FClipBounds;
    // Clipped lines waiting for the painter, all with the pen it holds.
    mutable std::vector<QLineF> FPendingLines;

    // What the open painter was last given.
    enum class TPainterPen { Unknown, None, Stroke };
    enum class TPainterBrush { Unknown, None, Solid };
    TPainterPen FPainterPen = TPainterPen::Unknown;
    quint32 FPenColor = 0;
    double FPenThickness = 0.0;
    Qt::PenStyle FPenDash = Qt::SolidLine;
    TPainterBrush FPainterBrush = TPainterBrush::Unknown;
    quint32 FBrushColor = 0;
};

// Opens a scene for its lifetime (reusing an open one).
class TCadScene {
public:
    explicit TCadScene(TCadCanvas &canvas) : FCanvas(canvas) { FCanvas.BeginScene(); }
    ~TCadScene() { FCanvas.EndScene(); }
    TCadScene(const TCadScene &) = delete;
    TCadScene &operator=(const TCadScene &) = delete;

private:
    TCadCanvas &FCanvas;
};

// Clips the segment to the rectangle (Liang-Barsky). Returns false when
// nothing of it lies inside; the clipped ends are written back, each on the
// edge that cut it.
bool ClipSegment(double &x1, double &y1, double &x2, double &y2, const QRectF &r);
