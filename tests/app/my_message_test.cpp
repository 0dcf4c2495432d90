#include "TestApp.h"

#include "FakeModalSeam.h"
#include "MyMessage.h"
#include "RealMessageBoxes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// What a message window showed when the seam ran it.
struct Shown {
    QString title, body, caption;
    QStringList buttons; // captions of Button1..3, empty when hidden
    QStringList pictures; // names of the pictures shown
};

Shown record(QDialog &dialog)
{
    auto &w = static_cast<TMy &>(dialog);
    Shown s;
    s.title = w.TitleLabel->text();
    s.body = w.BodyLabel->text();
    s.caption = w.windowTitle();
    for (QPushButton *b : {w.Button1, w.Button2, w.Button3})
        s.buttons << (b->isHidden() ? QString() : b->text());
    for (QLabel *p : {w.ImageWarning, w.ImageStop, w.ImageQuestion})
        if (!p->isHidden())
            s.pictures << p->objectName();
    return s;
}

struct KindCase {
    int kind;
    QStringList buttons;
    const char *picture;
    int values[3]; // returned for Button1..3 (0: hidden)
};

TEST(MyMessage, KindsButtonsPicturesAndValues)
{
    ensureApp();
    const KindCase cases[] = {
        {0, {"", "", "OK"}, "ImageWarning", {0, 0, 1}},
        {1, {"", "Yes", "No"}, "ImageQuestion", {0, 6, 7}},
        {2, {"Yes", "No", "Cancel"}, "ImageQuestion", {6, 7, 2}},
        {3, {"", "Yes", "No"}, "ImageStop", {0, 6, 7}},
        {4, {"", "OK", "Cancel"}, "ImageStop", {0, 1, 2}},
        // Kinds that do not exist show as kind 0.
        {5, {"", "", "OK"}, "ImageWarning", {0, 0, 1}},
        {-1, {"", "", "OK"}, "ImageWarning", {0, 0, 1}},
    };
    FakeModalSeam seam;
    for (const KindCase &c : cases) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " button " << i + 1);
            Shown shown;
            seam.inspect = [&](QDialog &d) { shown = record(d); };
            seam.clickName = QStringLiteral("Button%1").arg(i + 1);
            const int result = MyMessage("Title", "Body", c.kind, "");
            EXPECT_EQ(shown.buttons, c.buttons);
            EXPECT_EQ(shown.pictures, QStringList{c.picture});
            if (c.values[i] == 0)
                EXPECT_EQ(result, -1); // hidden: the fake seam cannot press it
            else
                EXPECT_EQ(result, c.values[i]);
        }
    }
}

TEST(MyMessage, HelpFileMessage)
{
    ensureApp();
    FakeModalSeam seam;
    Shown shown;
    seam.inspect = [&](QDialog &d) { shown = record(d); };
    seam.clickName = "Button3";
    EXPECT_EQ(MyMessage("Can't Find Help File ", "/opt/quenlar/QuenlarHelp.pdf", 0, ""), 1);
    EXPECT_EQ(seam.calls, 1);
    EXPECT_EQ(shown.title, "Can't Find Help File ");
    EXPECT_EQ(shown.body, "/opt/quenlar/QuenlarHelp.pdf");
    EXPECT_EQ(shown.caption, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(shown.buttons, QStringList({"", "", "OK"}));
    EXPECT_EQ(shown.pictures, QStringList{"ImageWarning"});
}

TEST(MyMessage, CaptionEmptyBodyAndPlainText)
{
    ensureApp();
    FakeModalSeam seam;
    Shown shown;
    seam.inspect = [&](QDialog &d) { shown = record(d); };
    seam.clickName = "Button3";
    MyMessage("<b>Side Length must be longer than Height</b>", "", 0, "Quenlar check");
    EXPECT_EQ(shown.caption, "Quenlar check");
    EXPECT_EQ(shown.title, "<b>Side Length must be longer than Height</b>");
    EXPECT_TRUE(shown.body.isEmpty());
}

TEST(MyMessage, WindowLayoutAndPictures)
{
    ensureApp();
    TMy w;
    EXPECT_EQ(w.size(), QSize(393, 142));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_EQ(w.Button1->geometry(), QRect(28, 97, 80, 22));
    EXPECT_EQ(w.Button2->geometry(), QRect(160, 97, 80, 22));
    EXPECT_EQ(w.Button3->geometry(), QRect(293, 97, 80, 22));
    EXPECT_TRUE(w.TitleLabel->font().bold());
    for (QLabel *p : {w.ImageWarning, w.ImageStop, w.ImageQuestion}) {
        EXPECT_EQ(p->geometry(), QRect(21, 19, 50, 50)) << p->objectName().toStdString();
        const QPixmap pix = p->pixmap();
        ASSERT_FALSE(pix.isNull());
        EXPECT_EQ(pix.size(), QSize(50, 50));
    }
    // The three pictures differ: yellow warning, red stop, blue question.
    const QImage warning = w.ImageWarning->pixmap().toImage();
    const QImage stop = w.ImageStop->pixmap().toImage();
    const QImage question = w.ImageQuestion->pixmap().toImage();
    EXPECT_GT(warning.pixelColor(25, 40).red(), 200);
    EXPECT_GT(warning.pixelColor(25, 40).green(), 150);
    EXPECT_GT(stop.pixelColor(25, 12).red(), 150);
    EXPECT_LT(stop.pixelColor(25, 12).blue(), 80);
    EXPECT_GT(question.pixelColor(10, 25).blue(), 150);

    w.setTextColor(Qt::darkGreen);
    EXPECT_EQ(w.TextColor(), QColor(Qt::darkGreen));
    EXPECT_EQ(w.BodyLabel->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
}

// The derivation's longer titles do not fit on one line: they wrap and show
// whole, and the body moves below them. A short title keeps the plain layout.
TEST(MyMessage, LongTitlesWrapAndShowWhole)
{
    ensureApp();
    FakeModalSeam seam;
    seam.clickName = "Button3";
    struct Case {
        QString title;
        bool wraps;
    };
    const Case cases[] = {{"Bad Number in Overlap", false},
                          {"Length does not reach bottom dia and top dia", true},
                          {"Error: Small radius is larger than big radius", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QRect title, body, needed;
        int lineHeight = 0;
        seam.inspect = [&](QDialog &d) {
            auto &w = static_cast<TMy &>(d);
            title = w.TitleLabel->geometry();
            body = w.BodyLabel->geometry();
            lineHeight = w.TitleLabel->fontMetrics().height();
            needed = w.TitleLabel->fontMetrics().boundingRect(QRect(0, 0, title.width(), 1000),
                                                               Qt::TextWordWrap, c.title);
        };
        EXPECT_EQ(MyMessage(c.title, "body", 0, ""), 1);
        EXPECT_EQ(title.width(), 298);
        EXPECT_LE(needed.width(), title.width());
        EXPECT_LE(needed.height(), title.height());
        EXPECT_EQ(needed.height() > lineHeight, c.wraps);
        EXPECT_EQ(body.top(), c.wraps ? title.bottom() + 1 : 36);
        EXPECT_EQ(body.height(), 51);
    }
}

// The bands of rows with ink in a column range of an image: one per text
// line drawn there.
std::vector<std::pair<int, int>> inkBands(const QImage &image, const QRect &area)
{
    std::vector<std::pair<int, int>> bands;
    int start = -1;
    for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        bool ink = false;
        for (int x = area.left(); y <= area.bottom() && x <= area.right() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 100;
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            bands.push_back({start, y - 1});
            start = -1;
        }
    }
    return bands;
}

// A load error on a file deep in a folder tree: the path (300 characters,
// with a folder name longer than a line) and the system's reason. The body
// wraps, anywhere inside the long name, and the window grows until every
// line shows above the buttons; the width stays.
TEST(MyMessage, LongPathAndReasonShowWhole)
{
    ensureApp();
    QString path = QStringLiteral("/home/someone/Documents/Quenlar/customers/2026");
    path += QStringLiteral("/") + QString(60, QLatin1Char('x'));
    while (path.size() < 293)
        path += QStringLiteral("/folder");
    path = path.left(293) + QStringLiteral("/a.cone");
    ASSERT_EQ(path.size(), 300);
    const QString reason = QStringLiteral("No such file or directory");
    const QString body = path + QLatin1Char('\n') + reason;

    FakeModalSeam seam;
    seam.clickName = "Button3";
    QImage shot;
    QRect window, bodyRect, button;
    bool scrollBar = true;
    int lines = 0;
    qreal textHeight = 0;
    seam.inspect = [&](QDialog &d) {
        auto &w = static_cast<TMy &>(d);
        w.show();
        QApplication::processEvents();
        shot = w.grab().toImage();
        window = w.rect();
        bodyRect = w.BodyLabel->geometry();
        button = w.Button3->geometry();
        scrollBar = w.BodyLabel->ScrollBar()->isVisible();
        // The lines the text needs at the body's width, wrapped at word
        // boundaries or, inside a word wider than the line, anywhere.
        for (const QString &paragraph : body.split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraph, w.BodyLabel->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(bodyRect.width());
                textHeight += line.height();
            }
            layout.endLayout();
            lines += layout.lineCount();
        }
    };
    EXPECT_EQ(MyMessage("Can't Load Part File", body, 0, ""), 1);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(lines, 7);
    EXPECT_EQ(window.width(), 393);
    EXPECT_GT(window.height(), 142);
    EXPECT_FALSE(scrollBar);
    EXPECT_TRUE(window.contains(bodyRect));
    EXPECT_LT(bodyRect.bottom(), button.top());
    EXPECT_TRUE(window.contains(button));
    // Every line is drawn, inside the body, none cut at its edge.
    const auto bands = inkBands(shot, bodyRect);
    EXPECT_EQ(static_cast<int>(bands.size()), lines);
    for (const auto &[top, bottom] : bands) {
        EXPECT_GT(top, bodyRect.top() - 1);
        EXPECT_LE(bottom, bodyRect.bottom());
    }
    EXPECT_GE(bodyRect.height(), textHeight);
}

// Short texts keep the 393 by 142 layout; a body taller than the screen
// stops the window at the screen's free height and scrolls to its last line.
TEST(MyMessage, SizeBetweenTheLayoutAndTheScreen)
{
    ensureApp();
    FakeModalSeam seam;
    seam.clickName = "Button3";
    QSize size;
    QRect bodyRect, button;
    bool scrollBar = false;
    int scrollMax = 0;
    seam.inspect = [&](QDialog &d) {
        auto &w = static_cast<TMy &>(d);
        size = w.size();
        bodyRect = w.BodyLabel->geometry();
        button = w.Button3->geometry();
        scrollBar = !w.BodyLabel->ScrollBar()->isHidden();
        scrollMax = w.BodyLabel->ScrollBar()->maximum();
    };
    MyMessage("Bad Number in Overlap", "abc", 0, "");
    EXPECT_EQ(size, QSize(393, 142));
    EXPECT_EQ(bodyRect, QRect(84, 36, 283, 51));
    EXPECT_EQ(button, QRect(293, 97, 80, 22));
    EXPECT_FALSE(scrollBar);

    QStringList many;
    for (int i = 0; i < 400; ++i)
        many << QStringLiteral("line %1").arg(i);
    MyMessage("Many lines", many.join(QLatin1Char('\n')), 0, "");
    const int free = QGuiApplication::primaryScreen()->availableGeometry().height();
    EXPECT_EQ(size.width(), 393);
    EXPECT_GT(size.height(), 142);
    EXPECT_LE(size.height(), free);
    EXPECT_TRUE(scrollBar);
    EXPECT_GT(scrollMax, 0);
    EXPECT_EQ(button.top(), 97 + size.height() - 142);
    EXPECT_LT(bodyRect.bottom(), button.top());
}

// The window manager's close request does not dismiss the window (it has no
// close box): only its buttons and Esc do.
TEST(MyMessage, CloseRequestDoesNotDismiss)
{
    ensureApp();
    FakeModalSeam seam;
    bool stillOpen = false;
    seam.inspect = [&](QDialog &d) {
        d.show();
        const bool closed = d.close();
        QCloseEvent request;
        QApplication::sendEvent(&d, &request);
        stillOpen = d.isVisible() && !closed && !request.isAccepted();
    };
    seam.clickName = "Button3";
    EXPECT_EQ(MyMessage("Title", "Body", 4, ""), 2);
    EXPECT_TRUE(stillOpen);
}

// Esc in the real modal window closes it as its only button, No or Cancel
// does.
TEST(MyMessage, EscapeAnswersAsTheRightHandButton)
{
    ensureApp();
    const std::pair<int, int> kinds[] = {{0, mrOk}, {1, mrNo}, {2, mrCancel}, {3, mrNo}, {4, mrCancel}};
    for (const auto &[kind, value] : kinds) {
        SCOPED_TRACE(kind);
        RealMessageBoxes boxes(RealMessageBoxes::Answer::Escape);
        EXPECT_EQ(MyMessage("Title", "Body", kind, ""), value);
        EXPECT_EQ(boxes.results, 1);
        EXPECT_EQ(RealMessageBoxes::openBoxes(), 0);
    }
}

TEST(ShowMessage, RunsThroughTheSeam)
{
    ensureApp();
    FakeModalSeam seam;
    ShowMessage("Bad number in Top Diameter");
    EXPECT_EQ(seam.calls, 1);
    EXPECT_EQ(seam.text, "Bad number in Top Diameter");
    EXPECT_EQ(seam.caption, QGuiApplication::applicationDisplayName());
}

} // namespace
