/*
 * Hosts a TCadDraw component in a Qt widget. The widget keeps the component's bitmap at its own
 * size times the device pixel ratio and paints that bitmap scaled back into its area, with the
 * component's zoom box drawn over it. Qt mouse and wheel events become the component's MouseDown,
 * MouseMove, MouseUp and MouseWheel calls, with buttons and modifiers translated to TShiftState
 * flags. The component asks for repaints through BitmapChanged and OverlayChanged.
 */
#include "CadDrawWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <cmath>

// Any button other than right or middle, including no button, is reported as the left button.
TMouseButton mouse_button(Qt::MouseButton Button)
{
    switch (Button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

TShiftState shift_state(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers, bool Double)
{
    // Builds the flags from both the held modifiers and the held buttons; Meta becomes ssCommand,
    // and ssDouble is added only when Double is set.
    TShiftState s = 0;
    if (Modifiers.testFlag(Qt::ShiftModifier))
        s |= ssShift;
    if (Modifiers.testFlag(Qt::AltModifier))
        s |= ssAlt;
    if (Modifiers.testFlag(Qt::ControlModifier))
        s |= ssCtrl;
    if (Modifiers.testFlag(Qt::MetaModifier))
        s |= ssCommand;
    if (Buttons.testFlag(Qt::LeftButton))
        s |= ssLeft;
    if (Buttons.testFlag(Qt::RightButton))
        s |= ssRight;
    if (Buttons.testFlag(Qt::MiddleButton))
        s |= ssMiddle;
    if (Double)
        s |= ssDouble;
    return s;
}

TCadDrawWidget::TCadDrawWidget(QWidget *parent) : QWidget(parent), FCad(new TCadDraw(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Moves with no button held keep the component's mouse position, so the
    // wheel zooms about where the cursor is now.
    setMouseTracking(true);
    connect(FCad, &TCadDraw::BitmapChanged, this, qOverload<>(&QWidget::update));
    connect(FCad, &TCadDraw::OverlayChanged, this, &TCadDrawWidget::OverlayChanged);
}

TCadDrawWidget::~TCadDrawWidget() = default;

void TCadDrawWidget::SetName(const QString &name)
{
    setObjectName(name);
    FCad->setObjectName(name);
}

void TCadDrawWidget::FitBitmap()
{
    // Bitmap pixels: the size in layout units times the screen's scale,
    // truncated.
    const double s = devicePixelRatioF();
    FCad->SetScreenScale(static_cast<float>(s));
    // For example, a width of 101 at a ratio of 1.5 gives 151.5, which is truncated to 151 pixels.
    const int W = static_cast<int>(std::trunc(width() * s));
    const int H = static_cast<int>(std::trunc(height() * s));
    FCad->Resize(W, H);
}

void TCadDrawWidget::SyncSize()
{
    const double s = devicePixelRatioF();
    const int W = static_cast<int>(std::trunc(width() * s));
    const int H = static_cast<int>(std::trunc(height() * s));
    // Refits only when the pixel size or the scale no longer match, so repeated calls leave a
    // bitmap that is already up to date alone.
    if (W != FCad->Bitmap().width() || H != FCad->Bitmap().height() || FCad->ScreenScale() != static_cast<float>(s))
        FitBitmap();
}

void TCadDrawWidget::OverlayChanged()
{
    // For the arrow cursor the widget's own cursor is unset, so the widget shows whatever cursor
    // its parent uses.
    if (FCad->Cursor() == Qt::ArrowCursor)
        unsetCursor();
    else
        setCursor(FCad->Cursor());
    update();
}

void TCadDrawWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitBitmap();
}

void TCadDrawWidget::paintEvent(QPaintEvent *)
{
    const QImage &img = FCad->Bitmap();
    if (img.isNull())
        return;
    QPainter p(this);
    // The bitmap holds device pixels and is drawn into the widget's layout-unit area, so at a
    // ratio of 2 each layout unit covers two bitmap pixels per side.
    p.drawImage(QRectF(0, 0, width(), height()), img, QRectF(img.rect()));
    const TZoomBox &box = FCad->ZoomBox();
    if (box.Visible) {
        // The box is kept in bitmap pixels.
        const double s = FCad->ScreenScale() > 0.0f ? FCad->ScreenScale() : 1.0;
        p.setPen(QPen(QColor::fromRgba(0xFFFF0000u), 1.0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // normalized() lets a box dragged up or left, which has a negative width or height, still
        // draw.
        p.drawRect(QRectF(box.Left / s, box.Top / s, box.Width / s, box.Height / s).normalized());
    }
}

void TCadDrawWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    // Positions reach the component in layout units, unlike the wheel position, which is scaled to
    // bitmap pixels.
    FCad->MouseDown(mouse_button(event->button()), shift_state(event->buttons(), event->modifiers()),
                    static_cast<float>(pos.x()), static_cast<float>(pos.y()));
    event->accept();
}

void TCadDrawWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    // Qt delivers a double click as a press followed by this event, so the component gets a second
    // MouseDown, this time carrying ssDouble.
    FCad->MouseDown(mouse_button(event->button()), shift_state(event->buttons(), event->modifiers(), true),
                    static_cast<float>(pos.x()), static_cast<float>(pos.y()));
    event->accept();
}

void TCadDrawWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    FCad->MouseMove(shift_state(event->buttons(), event->modifiers()), static_cast<float>(pos.x()),
                    static_cast<float>(pos.y()));
    event->accept();
}

void TCadDrawWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    FCad->MouseUp(mouse_button(event->button()), shift_state(event->buttons(), event->modifiers()),
                  static_cast<float>(pos.x()), static_cast<float>(pos.y()));
    event->accept();
}

void TCadDrawWidget::wheelEvent(QWheelEvent *event)
{
    // The wheel zooms about the position it reports, in bitmap pixels.
    const QPointF pos = event->position();
    const double s = FCad->ScreenScale() > 0.0f ? FCad->ScreenScale() : 1.0;
    FCad->CadSettings().Mouse_x = static_cast<float>(pos.x() * s);
    FCad->CadSettings().Mouse_y = static_cast<float>(pos.y() * s);
    const QPoint turn = event->angleDelta();
    bool handled = false;
    // The vertical step is used, or the horizontal one when there is no vertical step; Qt reports
    // steps in eighths of a degree, 120 for a usual notch.
    FCad->MouseWheel(shift_state(event->buttons(), event->modifiers()), turn.y() != 0 ? turn.y() : turn.x(),
                     handled);
    (void)handled;
    // Whether or not the component handled the turn, the event is accepted and so is not passed on
    // to the parent.
    event->accept();
}
