/*
 * Builds the About dialog, in which a column of texts and a Close button sits over a turning
 * picture of a cone's flat pattern that the program draws itself. The image control paints the
 * picture once, on its first paint, and keeps it. On every paint it rotates and scales the picture
 * about its own centre. Three property animations turn the picture, pulse its blur and slide the
 * text column up. showEvent centres the dialog and starts the blur and the animations, and
 * hideEvent stops them. The labels stay empty until FormCreate fills them.
 */
#include "AboutUnit.h"

#include "DialogPlacement.h"
#include "MyAppData.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QFont>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

// Cleared by the destructor, but only when it points at the box being destroyed.
TAboutBox *AboutBox = nullptr;

namespace {

constexpr int PictureSize = 600;
// At this scale the 600-pixel picture shows as 480 by 480. Both the constructor's geometry and
// paintEvent use this value.
constexpr double PictureScale = 0.8;
// 280 is more than the dialog's fixed height of 273, so a column placed here cannot be seen.
constexpr int TextsTop = 280;   // below the visible area
constexpr int TextsFinal = 50;  // where the slide ends

} // namespace

// Paints on a transparent square, so only what is drawn covers the black dialog behind it.
QPixmap aboutPicture()
{
    QPixmap pix(PictureSize, PictureSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(PictureSize / 2.0, PictureSize / 2.0);

    // A sheet with a faint grid.
    QRadialGradient glow(c, PictureSize / 2.0);
    glow.setColorAt(0.0, QColor(40, 60, 90));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    // The ellipse has a radius of 300, so it fills the inscribed circle. Its gradient fades to
    // full transparency at the rim.
    p.drawEllipse(c, PictureSize / 2.0, PictureSize / 2.0);
    p.setPen(QPen(QColor(70, 90, 120, 120), 1));
    // For k = 60, 120, …, 540 this gives nine vertical and nine horizontal lines. Each line stops
    // 40 pixels short of the picture's edges.
    for (int k = 60; k < PictureSize; k += 60) {
        p.drawLine(QPointF(k, 40), QPointF(k, PictureSize - 40));
        p.drawLine(QPointF(40, k), QPointF(PictureSize - 40, k));
    }

    // The developed side of a cone: an annular sector with its bend lines.
    const double outer = 250, inner = 110, sweep = 240, start = 150;
    QPainterPath sector;
    // Qt counts arc angles counterclockwise. The outline runs from 150° on the outer circle
    // through 240° to 390° (that is, 30°), then back along the inner circle. This leaves a 120°
    // gap.
    sector.arcMoveTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start);
    sector.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start, sweep);
    sector.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), start + sweep, -sweep);
    sector.closeSubpath();
    QLinearGradient metal(QPointF(0, 0), QPointF(PictureSize, PictureSize));
    metal.setColorAt(0.0, QColor(200, 205, 215));
    metal.setColorAt(0.5, QColor(120, 130, 145));
    metal.setColorAt(1.0, QColor(210, 215, 225));
    p.setBrush(metal);
    p.setPen(QPen(QColor(255, 255, 255), 3));
    p.drawPath(sector);
    p.setPen(QPen(QColor(0, 128, 0), 2, Qt::DashLine));
    // Seven lines split the sweep into eight 30° steps, at 180°, 210°, …, 360°.
    for (int i = 1; i < 8; ++i) {
        const double a = qDegreesToRadians(start + sweep * i / 8.0);
        // The sine is negated because screen y grows downward while the angles run
        // counterclockwise, as in arcTo.
        p.drawLine(c + QPointF(inner * std::cos(a), -inner * std::sin(a)),
                   c + QPointF(outer * std::cos(a), -outer * std::sin(a)));
    }
    return pix;
}

TImageControl::TImageControl(QWidget *parent) : QWidget(parent)
{
    // Clicks on the picture reach the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

const QPixmap &TImageControl::Bitmap() const
{
    // FBitmap is mutable, so this const getter can paint and cache the picture on first use.
    if (FBitmap.isNull())
        FBitmap = aboutPicture();
    return FBitmap;
}

void TImageControl::setRotationAngle(double degrees)
{
    FRotationAngle = degrees;
    // Each animation step lands here, and the repaint shows the new angle.
    update();
}

void TImageControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter moves to the widget centre, rotates, then scales, so the centred pixmap turns
    // about that centre. 600 × 0.8 = 480 fills the 480-pixel widget exactly.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(FRotationAngle);
    p.scale(PictureScale, PictureScale);
    const QPixmap &bitmap = Bitmap();
    p.drawPixmap(QPointF(-bitmap.width() / 2.0, -bitmap.height() / 2.0), bitmap);
}

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(305, 273);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    // The picture: 600 by 600 at 0.8 scale (480 by 480), its top left corner
    // at (-85, -100).
    const int shown = static_cast<int>(PictureSize * PictureScale);
    ImageControl1 = new TImageControl(this);
    ImageControl1->setObjectName(QStringLiteral("ImageControl1"));
    // The picture's centre falls at (155, 140), close to the middle of the 305 by 273 dialog. The
    // parts beyond the dialog's edges are clipped.
    ImageControl1->setGeometry(-85, -100, shown, shown);
    GaussianBlurEffect1 = new QGraphicsBlurEffect(ImageControl1);
    GaussianBlurEffect1->setObjectName(QStringLiteral("GaussianBlurEffect1"));
    GaussianBlurEffect1->setBlurRadius(1.0);
    // The blur stays off until FormShow, and FormClose turns it off again.
    GaussianBlurEffect1->setEnabled(false);
    ImageControl1->setGraphicsEffect(GaussianBlurEffect1);

    // The property name must match TImageControl's Q_PROPERTY, or the animation has nothing to
    // drive.
    FloatAnimation1 = new QPropertyAnimation(ImageControl1, "RotationAngle", this);
    FloatAnimation1->setObjectName(QStringLiteral("FloatAnimation1"));
    FloatAnimation1->setStartValue(0.0);
    FloatAnimation1->setEndValue(360.0);
    FloatAnimation1->setDuration(12000);
    // A loop count of -1 repeats the animation until stop() is called.
    FloatAnimation1->setLoopCount(-1);

    FloatAnimation2 = new QPropertyAnimation(GaussianBlurEffect1, "blurRadius", this);
    FloatAnimation2->setObjectName(QStringLiteral("FloatAnimation2"));
    FloatAnimation2->setDuration(8000); // 4 seconds up and 4 back
    FloatAnimation2->setKeyValueAt(0.0, 0.0);
    FloatAnimation2->setKeyValueAt(0.5, 3.0);
    FloatAnimation2->setKeyValueAt(1.0, 0.0);
    FloatAnimation2->setEasingCurve(QEasingCurve::InOutSine);
    FloatAnimation2->setLoopCount(-1);

    Layout2 = new QWidget(this);
    Layout2->setObjectName(QStringLiteral("Layout2"));
    // The y of 24 does not last. FormCreate moves the column to TextsTop, and FloatAnimation3
    // positions it on every show.
    Layout2->setGeometry(50, 24, 205, 225);
    auto *col = new QVBoxLayout(Layout2);
    col->setContentsMargins(0, 0, 0, 0);

    // Adds a centred, word-wrapped label to the column. A big label is bold at 20 pixels.
    auto label = [this, col](const QString &name, const QColor &color, bool big) {
        auto *l = new QLabel(Layout2);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignHCenter);
        l->setWordWrap(true);
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, color);
        l->setPalette(lp);
        if (big) {
            QFont font = l->font();
            font.setBold(true);
            // 20 device-independent pixels, the size the layout was made for.
            font.setPixelSize(20);
            l->setFont(font);
        }
        col->addWidget(l);
        return l;
    };
    Label1 = label(QStringLiteral("Label1"), Qt::red, true);
    Label2 = label(QStringLiteral("Label2"), Qt::red, true);
    Label3 = label(QStringLiteral("Label3"), Qt::red, true);
    Label4 = label(QStringLiteral("Label4"), Qt::cyan, false);
    col->addSpacing(8);

    CloseButton = new QPushButton(QStringLiteral("Close"), Layout2);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setFixedSize(80, 22);
    CloseButton->setStyleSheet(QStringLiteral("QPushButton { border-radius: 3px; background: #e0e0e0; }"));
    col->addWidget(CloseButton, 0, Qt::AlignHCenter);
    // The stretch keeps the texts and the button packed at the top of the column.
    col->addStretch(1);
    // accept() hides the dialog, and hideEvent then stops the animations.
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(CloseButton); });

    // x stays at 50 while y goes from 280 to 50 in 2 seconds, once per start.
    FloatAnimation3 = new QPropertyAnimation(Layout2, "pos", this);
    FloatAnimation3->setObjectName(QStringLiteral("FloatAnimation3"));
    FloatAnimation3->setStartValue(QPoint(50, TextsTop));
    FloatAnimation3->setEndValue(QPoint(50, TextsFinal));
    FloatAnimation3->setDuration(2000);
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::FormCreate(QObject *)
{
    // Parks the column out of view before the first slide.
    Layout2->move(Layout2->x(), TextsTop);
    Label1->setText(QStringLiteral("Quenlar"));
    Label2->setText(QStringLiteral("By Ombrix Software"));
    Label3->setText(QStringLiteral("\u00A9 2026 Ombrix Software"));
    // The version comes from get_version, then from VersionText, and only if both are empty from
    // the application version.
    QString version = get_version();
    if (version.isEmpty())
        version = VersionText.isEmpty() ? GetApplicationVersion() : VersionText;
    Label4->setText(QStringLiteral("Ver. ") + QStringLiteral(" ") + version);
}

void TAboutBox::FormShow(QObject *)
{
    GaussianBlurEffect1->setEnabled(true);
    FloatAnimation1->start();
    FloatAnimation2->start();
    // Each show restarts the slide from TextsTop, so the texts come in again every time.
    FloatAnimation3->start();
}

void TAboutBox::FormClose(QObject *)
{
    GaussianBlurEffect1->setEnabled(false);
    FloatAnimation1->stop();
    FloatAnimation2->stop();
    FloatAnimation3->stop();
}

void TAboutBox::CloseButtonClick(QObject *) { accept(); }

void TAboutBox::showEvent(QShowEvent *event)
{
    // Moving the dialog before the base showEvent places it before it appears.
    centreOnMainWindow(*this);
    QDialog::showEvent(event);
    FormShow(this);
}

void TAboutBox::hideEvent(QHideEvent *event)
{
    // Stopped before the base handler runs, so the looping animations do not keep driving a hidden
    // dialog.
    FormClose(this);
    QDialog::hideEvent(event);
}
