/*
 * Draws onto a QImage through a QPainter that is open only while scenes are nested, with FDepth
 * counting them so that the outermost BeginScene opens the painter and the matching EndScene
 * closes it and calls OnChanged. Each drawing call opens a TCadScene on the canvas and clips its
 * coordinates to FClipBounds, a rectangle a few pixels larger than the image. Lines are queued in
 * FPendingLines and drawn in batches, so anything that changes the pen or paints directly through
 * Target flushes the queue first to keep the order of drawing. The painter's pen and brush are
 * cached, and setPen or setBrush is skipped when nothing changed.
 */
#include "CadDrawCanvas.h"

#include "DegreesPerRadian.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

bool is_fin(double v) { return std::isfinite(v); }

// Larger than any screen; QImage refuses more anyway.
constexpr int kMaxSide = 32767;

// Lines handed to the painter at once, at most.
constexpr std::size_t kLineBatch = 1024;

// Beyond this radius in pixels an arc is stroked as a chain of clipped
// segments instead of a canvas curve.
constexpr double kMaxCurveRadius = 50000.0;

} // namespace

// Parametric clipping of a segment against r, changing the ends in place and returning false when
// no part is left. Example with r from 0 to 10 on both axes and the segment (-5,5)-(5,5): p[0] is
// -10 and q[0] is -5, so t0 becomes 0.5 with edge0 the left edge; the right edge gives t 1.5,
// which does not lower t1; the top and bottom edges are parallel with q[i] positive. The result is
// (0,5)-(5,5).
bool ClipSegment(double &x1, double &y1, double &x2, double &y2, const QRectF &r)
{
    // Wholly inside (which also means finite): nothing to cut.
    if (x1 >= r.left() && x1 <= r.right() && x2 >= r.left() && x2 <= r.right() && y1 >= r.top() &&
        y1 <= r.bottom() && y2 >= r.top() && y2 <= r.bottom())
        return true;
    if (!is_fin(x1) || !is_fin(y1) || !is_fin(x2) || !is_fin(y2))
        return false;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Finite ends can still give an infinite difference, such as -1e308 to 1e308.
    if (!is_fin(dx) || !is_fin(dy))
        return false;
    double t0 = 0.0;
    double t1 = 1.0;
    // The edge (left, right, top, bottom) that cut each end, -1 for none.
    int edge0 = -1;
    int edge1 = -1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left(), r.right() - x1, y1 - r.top(), r.bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is either wholly outside it (q negative) or never cut by
        // it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Edges the segment enters (p negative) can only raise t0 and edges it leaves can only
        // lower t1; once t0 passes t1, no part lies inside.
        if (p[i] < 0.0) {
            if (t > t1)
                return false;
            if (t > t0) {
                t0 = t;
                edge0 = i;
            }
        } else {
            if (t < t0)
                return false;
            if (t < t1) {
                t1 = t;
                edge1 = i;
            }
        }
    }
    // A cut end lies on its edge exactly; its other coordinate is reached
    // from the nearer original end, so that ends far away cost no precision.
    const double ox = x1, oy = y1, ex = x2, ey = y2;
    auto cut = [&](double t, int edge, double &x, double &y) {
        x = t <= 0.5 ? ox + t * dx : ex - (1.0 - t) * dx;
        y = t <= 0.5 ? oy + t * dy : ey - (1.0 - t) * dy;
        switch (edge) {
        case 0:
            x = r.left();
            break;
        case 1:
            x = r.right();
            break;
        case 2:
            y = r.top();
            break;
        case 3:
            y = r.bottom();
            break;
        default:
            break;
        }
    };
    if (edge1 >= 0)
        cut(t1, edge1, x2, y2);
    if (edge0 >= 0)
        cut(t0, edge0, x1, y1);
    return true;
}

TCadCanvas::TCadCanvas() { UpdateClipBounds(); }

TCadCanvas::~TCadCanvas()
{
    if (FPainter)
        FPainter->end();
}

void TCadCanvas::UpdateClipBounds()
{
    // The margin keeps cut ends and caps of thick strokes off the image; with a thickness of 3 it
    // is 10, so an 800 x 600 image gives the bounds (-10, -10, 820, 620).
    const double m = 4.0 + 2.0 * std::max(1.0, FStrokeThickness);
    FClipBounds = QRectF(-m, -m, FImage.width() + 2.0 * m, FImage.height() + 2.0 * m);
}

void TCadCanvas::FlushLines() const
{
    if (FPendingLines.empty())
        return;
    // Without a painter the queued lines are dropped.
    if (FPainter)
        FPainter->drawLines(FPendingLines.data(), static_cast<int>(FPendingLines.size()));
    FPendingLines.clear();
}

void TCadCanvas::SetSize(int W, int H)
{
    // An unchanged size returns early, so an open painter and its queued lines are left alone.
    W = std::clamp(W, 0, kMaxSide);
    H = std::clamp(H, 0, kMaxSide);
    if (W == FImage.width() && H == FImage.height())
        return;
    // The queued lines are drawn on the old image, and the painter is ended before that image is
    // replaced, then reopened on the new one when the image is not null.
    const bool open = FPainter != nullptr;
    if (open) {
        FlushLines();
        FPainter->end();
        FPainter.reset();
    }
    if (W > 0 && H > 0)
        FImage = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
    else
        FImage = QImage();
    UpdateClipBounds();
    if (open && !FImage.isNull())
        FPainter = std::make_unique<QPainter>(&FImage);
    // A fresh painter holds the default pen and brush, so the cache must no longer match.
    ForgetPainterState();
    if (OnChanged)
        OnChanged();
}

void TCadCanvas::BeginScene()
{
    // Only the outermost call opens the painter; a null image opens none but still counts the
    // depth, so EndScene stays balanced.
    if (FDepth++ == 0 && !FImage.isNull()) {
        FPainter = std::make_unique<QPainter>(&FImage);
        ForgetPainterState();
    }
}

void TCadCanvas::EndScene()
{
    // An unmatched EndScene is ignored.
    if (FDepth == 0)
        return;
    if (--FDepth == 0) {
        if (FPainter) {
            FlushLines();
            FPainter->end();
            FPainter.reset();
        }
        // OnChanged fires once per outermost scene, whether anything was drawn or not.
        if (OnChanged)
            OnChanged();
    }
}

QPainter *TCadCanvas::Target()
{
    // Flushing first means whatever the caller paints lands above the lines queued before it.
    FlushLines();
    return FPainter.get();
}

const QFont &TCadCanvas::Font()
{
    if (!FFont)
        FFont = std::make_unique<QFont>();
    return *FFont;
}

void TCadCanvas::Clear(quint32 argb)
{
    if (FImage.isNull())
        return;
    // FClearCount counts every clear of a non-null image, whether or not a scene is open.
    ++FClearCount;
    if (FPainter) {
        FPendingLines.clear(); // painted over anyway
        const QPainter::CompositionMode mode = FPainter->compositionMode();
        // The Source mode writes the colour, alpha included, in place of the old pixels instead of
        // blending over them.
        FPainter->setCompositionMode(QPainter::CompositionMode_Source);
        FPainter->fillRect(FImage.rect(), QColor::fromRgba(argb));
        FPainter->setCompositionMode(mode);
    } else {
        // Outside a scene no EndScene will call OnChanged, so it is called here.
        FImage.fill(QColor::fromRgba(argb));
        if (OnChanged)
            OnChanged();
    }
}

QPen TCadCanvas::MakePen() const
{
    // Solid lines cover both end pixels; dashes keep their exact pattern.
    QPen pen(QColor::fromRgba(FStrokeColor), FStrokeThickness, FDash,
             FDash == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

void TCadCanvas::ForgetPainterState()
{
    // Unknown never matches, so the next ApplyPen or ApplyBrush sets the painter again.
    FPainterPen = TPainterPen::Unknown;
    FPainterBrush = TPainterBrush::Unknown;
}

void TCadCanvas::ApplyPen(QPainter &p)
{
    if (FPainterPen == TPainterPen::Stroke && FPenColor == FStrokeColor && FPenThickness == FStrokeThickness &&
        FPenDash == FDash)
        return;
    // Queued lines are drawn with whatever pen the painter holds when they flush, so they must go
    // out before the pen changes.
    FlushLines(); // they wait with the pen the painter holds
    p.setPen(MakePen());
    FPainterPen = TPainterPen::Stroke;
    FPenColor = FStrokeColor;
    FPenThickness = FStrokeThickness;
    FPenDash = FDash;
}

void TCadCanvas::ApplyNoPen(QPainter &p)
{
    if (FPainterPen == TPainterPen::None)
        return;
    p.setPen(Qt::NoPen);
    FPainterPen = TPainterPen::None;
}

void TCadCanvas::ApplyBrush(QPainter &p, bool filled)
{
    if (!filled) {
        if (FPainterBrush != TPainterBrush::None) {
            p.setBrush(Qt::NoBrush);
            FPainterBrush = TPainterBrush::None;
        }
        return;
    }
    if (FPainterBrush == TPainterBrush::Solid && FBrushColor == FFillColor)
        return;
    p.setBrush(QColor::fromRgba(FFillColor));
    FPainterBrush = TPainterBrush::Solid;
    FBrushColor = FFillColor;
}

void TCadCanvas::SetShapeStyle(QPainter &p, bool filled)
{
    // Filled shapes get no outline and unfilled ones no brush.
    if (filled)
        ApplyNoPen(p);
    else
        ApplyPen(p);
    ApplyBrush(p, filled);
}

void TCadCanvas::StrokeLine(QPainter &p, double x1, double y1, double x2, double y2, const QRectF &clip)
{
    // StrokeLine draws at once, outside the queue, and is used after Target has already flushed
    // it.
    if (!ClipSegment(x1, y1, x2, y2, clip))
        return;
    ApplyPen(p);
    p.drawLine(QLineF(x1, y1, x2, y2));
}

bool TCadCanvas::ClipRect(QRectF &r) const
{
    // By hand rather than QRectF::intersected, which turns a rectangle of
    // zero width or height into an empty one at the origin: such a
    // rectangle still strokes as a line.
    const QRectF n = r.normalized();
    const QRectF b = ClipBounds();
    // Example: a zero-width rectangle from (5,-20) to (5,100), against bounds from -6 to 806 and
    // -6 to 606, becomes (5,-6)-(5,606) and still strokes as a line.
    const double left = std::max(n.left(), b.left());
    const double top = std::max(n.top(), b.top());
    const double right = std::min(n.right(), b.right());
    const double bottom = std::min(n.bottom(), b.bottom());
    // The negated test also rejects NaN edges.
    if (!(left <= right && top <= bottom))
        return false;
    r = QRectF(QPointF(left, top), QPointF(right, bottom));
    return true;
}

void TCadCanvas::PaintLine(QPainter &p, const QPen &pen, double x1, double y1, double x2, double y2,
                           const QRectF &clip)
{
    // The segment is clipped, then drawn at once with the pen passed in rather than the stroke
    // pen.
    if (!ClipSegment(x1, y1, x2, y2, clip))
        return;
    p.setPen(pen);
    p.drawLine(QLineF(x1, y1, x2, y2));
}

void TCadCanvas::Line(double x1, double y1, double x2, double y2)
{
    TCadScene scene(*this);
    // Without a painter, as when the image is null, or when the segment lies outside the bounds,
    // nothing is queued.
    if (!FPainter || !ClipSegment(x1, y1, x2, y2, FClipBounds))
        return;
    ApplyPen(*FPainter);
    // The buffer is reserved once, and clear keeps its capacity afterwards.
    if (FPendingLines.capacity() == 0)
        FPendingLines.reserve(kLineBatch);
    FPendingLines.emplace_back(x1, y1, x2, y2);
    // The 1024th queued line sends the whole batch to the painter in one drawLines call.
    if (FPendingLines.size() >= kLineBatch)
        FlushLines();
}

void TCadCanvas::Arc(double cx, double cy, double rx, double ry, double start, double sweep)
{
    if (!is_fin(cx) || !is_fin(cy) || !is_fin(rx) || !is_fin(ry) || !is_fin(start) || !is_fin(sweep))
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    const QRectF bounds = ClipBounds();
    const QRectF box(cx - rx, cy - ry, 2.0 * rx, 2.0 * ry);
    // An arc whose box misses the bounds entirely is skipped before any scene opens.
    if (!box.intersects(bounds) && !bounds.contains(box.center()))
        return;
    TCadScene scene(*this);
    QPainter *p = Target();
    if (!p)
        return;
    if (std::max(rx, ry) <= kMaxCurveRadius) {
        // The screen's clockwise angles are counter-clockwise ones negated.
        QPainterPath path;
        // Both angles are negated because the screen's y axis points down.
        path.arcMoveTo(box, -start);
        path.arcTo(box, -start, -sweep);
        SetShapeStyle(*p, false);
        p->drawPath(path);
        return;
    }
    // A huge radius: a chain of chords short enough to stay within half a
    // pixel of the curve, each clipped to the bitmap.
    const double r = std::max(rx, ry);
    const double span = std::fabs(sweep) / kDegPerRad;
    // A chord of angle θ strays about rθ²/8 from the curve; holding that to half a pixel allows θ
    // up to 2/√r, so n is span·√(r/4). For r 90000 and a 10° sweep, n is ceil(0.1745 × 150), which
    // is 27 chords. n is kept between 1 and 20000.
    const double n = std::clamp(std::ceil(span * std::sqrt(r / 4.0)), 1.0, 20000.0);
    double px = cx + rx * std::cos(start / kDegPerRad);
    double py = cy + ry * std::sin(start / kDegPerRad);
    for (int k = 1; k <= static_cast<int>(n); ++k) {
        const double a = (start + sweep * k / n) / kDegPerRad;
        const double qx = cx + rx * std::cos(a);
        const double qy = cy + ry * std::sin(a);
        // Each chord is clipped on its own, so chords off the image draw nothing.
        StrokeLine(*p, px, py, qx, qy, bounds);
        px = qx;
        py = qy;
    }
}

void TCadCanvas::Ellipse(const QRectF &box, bool filled)
{
    if (!is_fin(box.left()) || !is_fin(box.top()) || !is_fin(box.width()) || !is_fin(box.height()))
        return;
    TCadScene scene(*this);
    QPainter *p = Target();
    if (!p)
        return;
    SetShapeStyle(*p, filled);
    p->drawEllipse(box.normalized());
}

void TCadCanvas::Rectangle(const QRectF &box, bool filled)
{
    if (!is_fin(box.left()) || !is_fin(box.top()) || !is_fin(box.width()) || !is_fin(box.height()))
        return;
    TCadScene scene(*this);
    QPainter *p = Target();
    if (!p)
        return;
    // Clipping to the enlarged bitmap keeps every visible edge where it is:
    // the cut edges lie outside the bitmap.
    QRectF r = box;
    // A rectangle wholly outside the enlarged bounds is not drawn.
    if (!ClipRect(r))
        return;
    SetShapeStyle(*p, filled);
    p->drawRect(r);
}

void TCadCanvas::Polygon(const QPolygonF &points, bool filled)
{
    for (const QPointF &pt : points)
        if (!is_fin(pt.x()) || !is_fin(pt.y()))
            return;
    TCadScene scene(*this);
    QPainter *p = Target();
    if (!p)
        return;
    SetShapeStyle(*p, filled);
    p->drawPolygon(points);
}

void TCadCanvas::Text(double x, double y, const QString &s)
{
    // Fonts need a QGuiApplication; under a bare core application text is skipped.
    if (!is_fin(x) || !is_fin(y) || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    TCadScene scene(*this);
    QPainter *p = Target();
    if (!p)
        return;
    const QFont &font = Font();
    p->setFont(font);
    const QFontMetricsF fm(font);
    const QRectF rect(x, y, fm.horizontalAdvance(s), fm.height());
    p->setPen(QColor::fromRgba(FFillColor));
    // setPen was called directly here, so the cached pen state is marked unknown.
    FPainterPen = TPainterPen::Unknown;
    p->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, s);
}

void TCadCanvas::DrawImage(const QImage &image, const QRectF &source, const QRectF &dest)
{
    TCadScene scene(*this);
    // The source part of image is scaled into dest; with no painter nothing is drawn.
    if (QPainter *p = Target())
        p->drawImage(dest, image, source);
}
