#include "CadDrawWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

TCadDrawWidget::TCadDrawWidget(QWidget *parent) : QWidget(parent), FCad(new TCadDraw(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    connect(FCad, &TCadDraw::BitmapChanged, this, qOverload<>(&QWidget::update));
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
    const int W = static_cast<int>(std::trunc(width() * s));
    const int H = static_cast<int>(std::trunc(height() * s));
    FCad->Resize(W, H);
}

void TCadDrawWidget::SyncSize()
{
    const double s = devicePixelRatioF();
    const int W = static_cast<int>(std::trunc(width() * s));
    const int H = static_cast<int>(std::trunc(height() * s));
    if (W != FCad->Bitmap().width() || H != FCad->Bitmap().height() || FCad->ScreenScale() != static_cast<float>(s))
        FitBitmap();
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
    p.drawImage(QRectF(0, 0, width(), height()), img, QRectF(img.rect()));
}
