#include "TestApp.h"

#include "FakeModalSeam.h"
#include "MyMessage.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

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

TEST(MyMessage, EscapeAndCloseDoNotDismiss)
{
    ensureApp();
    FakeModalSeam seam;
    bool stillOpen = false;
    seam.inspect = [&](QDialog &d) {
        d.show();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &esc);
        const bool closed = d.close();
        QCloseEvent request;
        QApplication::sendEvent(&d, &request);
        stillOpen = d.isVisible() && !closed && !request.isAccepted();
    };
    seam.clickName = "Button3";
    EXPECT_EQ(MyMessage("Title", "Body", 4, ""), 2);
    EXPECT_TRUE(stillOpen);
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
