/*
 * Provides the application's message window, with a title, a scrolling body, up to three buttons
 * and one of three drawn pictures, and a plain ShowMessage box. MyMessage makes a TMy, sets its
 * caption and optional style and calls Mess, which fills the texts, grows the window for a long
 * body, shows the kind's buttons and picture and runs the dialog through the modal seam. Each
 * button carries its result code in a property and ends the dialog with it. TMessageBody draws its
 * text itself, so a body taller than its area scrolls.
 */
#include "MyMessage.h"

#include "DialogPlacement.h"
#include "ModalSeam.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int PictureSize = 50;
// The window's fixed layout: 393 by 142, the body from y 36 over 51 pixels, the buttons at y 97;
// fitToBody grows the window from these values.
constexpr int WindowWidth = 393;
constexpr int WindowHeight = 142;
constexpr int BodyTop = 36;
constexpr int BodyHeight = 51;
constexpr int ButtonTop = 97;
// Dynamic property on each button holding the code that done() returns when it is clicked.
constexpr char ResultProperty[] = "ModalResult";

QString applicationTitle()
{
    QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QStringLiteral("Quenlar") : title;
}

void drawMark(QPainter &p, const QRectF &box, const QString &mark, const QColor &color, int pixelSize)
{
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, mark);
}

// A yellow triangle with a black exclamation mark.
QPixmap warningPicture()
{
    QPixmap pix(PictureSize, PictureSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF triangle({QPointF(25, 3), QPointF(48, 46), QPointF(2, 46)});
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0xFF, 0xCC, 0x00));
    p.drawPolygon(triangle);
    drawMark(p, QRectF(0, 14, 50, 32), QStringLiteral("!"), Qt::black, 28);
    return pix;
}

// A red octagon with a white bar.
QPixmap stopPicture()
{
    QPixmap pix(PictureSize, PictureSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF octagon;
    // Eight corners at 22.5° plus 45° steps on a circle of radius 23 around (25, 25), so that the
    // octagon's edges lie flat at the top, bottom and sides.
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(22.5 + 45.0 * i);
        octagon << QPointF(25 + 23 * std::cos(a), 25 + 23 * std::sin(a));
    }
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0xD0, 0x10, 0x10));
    p.drawPolygon(octagon);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11, 21, 28, 8));
    return pix;
}

// A blue disc with a white question mark.
QPixmap questionPicture()
{
    QPixmap pix(PictureSize, PictureSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0x20, 0x60, 0xD0));
    p.drawEllipse(QRectF(2, 2, 46, 46));
    drawMark(p, QRectF(0, 0, 50, 50), QStringLiteral("?"), Qt::white, 32);
    return pix;
}

// Lays out one paragraph of the body at the width; returns its height.
qreal layoutParagraph(QTextLayout &layout, qreal width)
{
    QTextOption option(Qt::AlignLeft);
    // Words longer than the width are broken anywhere, so no line passes the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

QLabel *makePicture(const QString &name, const QPixmap &pixmap, QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(pixmap);
    picture->setGeometry(21, 19, PictureSize, PictureSize);
    return picture;
}

} // namespace

TMessageBody::TMessageBody(QWidget *parent) : QLabel(parent)
{
    FScrollBar = new QScrollBar(Qt::Vertical, this);
    FScrollBar->setObjectName(QStringLiteral("BodyScrollBar"));
    FScrollBar->hide();
    connect(FScrollBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

int TMessageBody::textHeight(int width) const
{
    qreal height = 0;
    // Each paragraph is laid out by itself, as paintEvent draws it, so the measured height matches
    // the drawing; a width below 1 is taken as 1.
    for (const QString &paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        height += layoutParagraph(layout, std::max(1, width));
    }
    return static_cast<int>(std::ceil(height));
}

int TMessageBody::textWidth() const
{
    const int bar = FScrollBar->isHidden() ? 0 : FScrollBar->sizeHint().width();
    return std::max(1, contentsRect().width() - bar);
}

void TMessageBody::updateScrollBar()
{
    const QRect area = contentsRect();
    const int bar = FScrollBar->sizeHint().width();
    // Whether to scroll is judged at the full width, but the range at the narrower width beside
    // the bar, where the text wraps into more lines: with an area 51 high, text 140 high beside
    // the bar gives a range of 0 to 89.
    const bool scrolls = textHeight(area.width()) > area.height();
    FScrollBar->setGeometry(area.right() + 1 - bar, area.top(), bar, area.height());
    FScrollBar->setVisible(scrolls);
    FScrollBar->setRange(0, scrolls ? textHeight(area.width() - bar) - area.height() : 0);
    FScrollBar->setPageStep(std::max(1, area.height()));
    FScrollBar->setSingleStep(std::max(1, fontMetrics().lineSpacing()));
    update();
}

void TMessageBody::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect area = contentsRect();
    p.setClipRect(area);
    p.setPen(palette().color(foregroundRole()));
    const qreal width = textWidth();
    // The scroll value moves the text up; paragraphs wholly outside the area are skipped, and the
    // clip cuts those partly inside.
    qreal y = area.top() - (FScrollBar->isHidden() ? 0 : FScrollBar->value());
    for (const QString &paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        const qreal height = layoutParagraph(layout, width);
        if (y + height >= area.top() && y <= area.bottom() + 1)
            layout.draw(&p, QPointF(area.left(), y));
        y += height;
    }
}

void TMessageBody::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateScrollBar();
}

void TMessageBody::wheelEvent(QWheelEvent *event)
{
    if (FScrollBar->isHidden()) {
        QLabel::wheelEvent(event);
        return;
    }
    // The wheel scrolls the body only while its bar is shown; otherwise the label handles it as
    // usual.
    QCoreApplication::sendEvent(FScrollBar, event);
}

TMy::TMy(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("My"));
    setFixedSize(WindowWidth, WindowHeight);
    setModal(true);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setTextFormat(Qt::PlainText);
    TitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TitleLabel->setWordWrap(true);
    QFont titleFont = TitleLabel->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(16);
    TitleLabel->setFont(titleFont);
    TitleLabel->move(87, 0);

    BodyLabel = new TMessageBody(this);
    BodyLabel->setObjectName(QStringLiteral("BodyLabel"));
    BodyLabel->setTextFormat(Qt::PlainText);
    BodyLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BodyLabel->setWordWrap(true);
    BodyLabel->move(84, BodyTop);

    auto button = [this](const QString &name, int x) {
        auto *b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(x, ButtonTop, 80, 22);
        // The click returns whatever code setButton last stored on this button, such as mrYes.
        connect(b, &QPushButton::clicked, this, [this, b] { done(b->property(ResultProperty).toInt()); });
        return b;
    };
    Button1 = button(QStringLiteral("Button1"), 28);
    Button2 = button(QStringLiteral("Button2"), 160);
    Button3 = button(QStringLiteral("Button3"), 293);

    ImageWarning = makePicture(QStringLiteral("ImageWarning"), warningPicture(), this);
    ImageStop = makePicture(QStringLiteral("ImageStop"), stopPicture(), this);
    ImageQuestion = makePicture(QStringLiteral("ImageQuestion"), questionPicture(), this);

    // Runs after every widget exists, because it moves the pictures and sets the label sizes.
    FormCreate();
}

void TMy::FormCreate()
{
    ImageStop->hide();
    ImageQuestion->hide();
    // All three pictures share the warning picture's place; Mess shows only the one for its kind.
    ImageStop->move(ImageWarning->pos());
    ImageQuestion->move(ImageWarning->pos());
    // These widths are the ones Mess and fitToBody wrap the texts to.
    TitleLabel->resize(298, 40);
    BodyLabel->resize(283, 40);
}

QColor TMy::TextColor() const { return TitleLabel->palette().color(QPalette::WindowText); }

void TMy::setTextColor(const QColor &color)
{
    for (QLabel *label : {TitleLabel, static_cast<QLabel *>(BodyLabel)}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, color);
        label->setPalette(pal);
    }
}

void TMy::setButton(QPushButton *button, const QString &caption, int value)
{
    button->setText(caption);
    button->setProperty(ResultProperty, value);
    button->show();
}

int TMy::Mess(const QString &Title, const QString &Body, int MessageType)
{
    // Only kinds 0 to 4 exist; anything else is shown as a plain warning.
    if (MessageType < 0 || MessageType > 4)
        MessageType = 0;
    FMessageType = MessageType;
    setWindowTitle(FTitleCaption);
    TitleLabel->setText(Title);
    BodyLabel->setText(Body);
    // A title too long for one line wraps, and the body then starts below it,
    // so that no part of either text is cut off.
    const int titleHeight = std::max(37, TitleLabel->heightForWidth(TitleLabel->width()));
    TitleLabel->resize(TitleLabel->width(), titleHeight);
    // The title sits at y 0: a title wrapping to 40 pixels puts the body at 40 instead of 36,
    // while a title of at most 37 pixels keeps it at 36.
    const int bodyTop = titleHeight > 37 ? TitleLabel->y() + titleHeight : BodyTop;
    BodyLabel->move(BodyLabel->x(), bodyTop);
    fitToBody(bodyTop);
    // Everything is hidden first and the kind's buttons and picture shown again; every kind uses
    // Button3, so reject always has a button to click.
    for (QWidget *w : {static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2),
                       static_cast<QWidget *>(Button3), static_cast<QWidget *>(ImageWarning),
                       static_cast<QWidget *>(ImageStop), static_cast<QWidget *>(ImageQuestion)})
        w->hide();

    switch (MessageType) {
    case 0:
        setButton(Button3, QStringLiteral("OK"), mrOk);
        ImageWarning->show();
        break;
    case 1:
        setButton(Button2, QStringLiteral("Yes"), mrYes);
        setButton(Button3, QStringLiteral("No"), mrNo);
        ImageQuestion->show();
        break;
    case 2:
        setButton(Button1, QStringLiteral("Yes"), mrYes);
        setButton(Button2, QStringLiteral("No"), mrNo);
        setButton(Button3, QStringLiteral("Cancel"), mrCancel);
        ImageQuestion->show();
        break;
    case 3:
        setButton(Button2, QStringLiteral("Yes"), mrYes);
        setButton(Button3, QStringLiteral("No"), mrNo);
        ImageStop->show();
        break;
    case 4:
        setButton(Button2, QStringLiteral("OK"), mrOk);
        setButton(Button3, QStringLiteral("Cancel"), mrCancel);
        ImageStop->show();
        break;
    }
    // Returns the code of the clicked button, or whatever the installed seam returns.
    return modalSeam().exec(*this);
}

int TMy::freeHeight() const
{
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return QWIDGETSIZE_MAX;
    // The window's frame above and below the client area: as it is when the
    // window was shown before, at least a title bar.
    const int frame = std::max(frameGeometry().height() - height(), style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return where->availableGeometry().height() - frame;
}

void TMy::fitToBody(int bodyTop)
{
    // The body is at least its 51 pixels and as tall as its text; the window
    // and its buttons move down by as much as the body's bottom passes its
    // place in the 393 by 142 layout, up to the screen's free height.
    const int needed = std::max(BodyHeight, BodyLabel->textHeight(BodyLabel->width()));
    // Example: body top 36 and text 120 high give grow 36 + 120 - 87 = 69, capped by the screen's
    // free height less 142; the body becomes 87 + 69 - 36 = 120 high, the buttons go to y 166 and
    // the window to 211.
    const int grow = std::clamp(bodyTop + needed - (BodyTop + BodyHeight), 0,
                                std::max(0, freeHeight() - WindowHeight));
    // When the screen caps the growth, the body stays shorter than its text and updateScrollBar
    // shows the bar.
    BodyLabel->resize(BodyLabel->width(), BodyTop + BodyHeight + grow - bodyTop);
    BodyLabel->updateScrollBar();
    for (QPushButton *b : {Button1, Button2, Button3})
        b->move(b->x(), ButtonTop + grow);
    setFixedSize(WindowWidth, WindowHeight + grow);
}

void TMy::reject()
{
    // The right-hand button is the only one, or No or Cancel.
    if (!Button3->isHidden())
        Button3->click();
}

// Closing from the title bar is ignored, so only a button click ends the dialog.
void TMy::closeEvent(QCloseEvent *event) { event->ignore(); }

void TMy::showEvent(QShowEvent *event)
{
    centreOnMainWindow(*this);
    // A tall message stays on the screen.
    if (const QScreen *where = screen()) {
        const QRect free = where->availableGeometry();
        const int frame = std::max(0, frameGeometry().height() - height());
        // After centring, the window moves up until its bottom is on the free area, then down
        // until its frame's top is; a window taller than the free area ends with its top visible.
        if (y() + height() > free.bottom() + 1)
            move(x(), free.bottom() + 1 - height());
        if (y() - frame < free.top())
            move(x(), free.top() + frame);
    }
    QDialog::showEvent(event);
}

int MyMessage(const QString &title, const QString &body, int kind, const QString &caption,
              const QString &styleBook)
{
    TMy window;
    // An empty caption falls back to the display name, or "Quenlar" when none is set.
    window.FTitleCaption = caption.isEmpty() ? applicationTitle() : caption;
    if (!styleBook.isEmpty())
        window.setMyStylebook(styleBook);
    return window.Mess(title, body, kind);
}

void ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ShowMessage"));
    // Plain text, so any markup in the text is shown as typed.
    box.setTextFormat(Qt::PlainText);
    modalSeam().exec(box);
}
