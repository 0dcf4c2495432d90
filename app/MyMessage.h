// The application's message box: a bold title, a body text, one to three
// buttons and a picture chosen by the kind of message. It closes through its
// buttons, Esc pressing the right-hand one (OK, No or Cancel); it has no
// close box and the window manager's close does nothing. It returns the value
// of the button pressed.
//
//   kind  Button1      Button2    Button3      picture
//   0                             "OK" (1)     warning
//   1                 "Yes" (6)   "No" (7)     question
//   2     "Yes" (6)   "No" (7)    "Cancel" (2) question
//   3                 "Yes" (6)   "No" (7)     stop
//   4                 "OK" (1)    "Cancel" (2) stop
//
// A kind outside 0 to 4 shows as kind 0. The window runs through the modal
// seam (ModalSeam.h). It is 393 by 142 and grows in height as far as its
// texts need, up to the screen's free height; a body taller than that
// scrolls.
#pragma once

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QString>

class QPushButton;
class QScrollBar;

// Values returned for the buttons.
enum TMyResult : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// The body of a message: plain text that wraps at word boundaries and, where
// one word (a long path) is wider than the line, anywhere inside it. A text
// taller than the label scrolls with the vertical scroll bar BodyScrollBar at
// its right edge, shown only then.
class TMessageBody : public QLabel {
    Q_OBJECT
public:
    explicit TMessageBody(QWidget *parent = nullptr);

    // Height of the whole text laid out at the given width.
    int textHeight(int width) const;
    // Shows or hides the scroll bar for the current text and size.
    void updateScrollBar();
    QScrollBar *ScrollBar() const { return FScrollBar; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int textWidth() const;
    QScrollBar *FScrollBar = nullptr;
};

class TMy : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString TitleCaption READ TitleCaption WRITE setTitleCaption)
    Q_PROPERTY(QColor TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(QString MyStylebook READ MyStylebook WRITE setMyStylebook)

public:
    explicit TMy(QWidget *owner = nullptr);

    // Shows the window modally with the texts and kind given; returns the
    // value of the button pressed.
    int Mess(const QString &Title, const QString &Body, int MessageType);

    QString TitleCaption() const { return FTitleCaption; }
    void setTitleCaption(const QString &caption) { FTitleCaption = caption; }
    QColor TextColor() const;
    void setTextColor(const QColor &color);
    // The window's look, as a Qt style sheet; empty keeps the default look.
    QString MyStylebook() const { return styleSheet(); }
    void setMyStylebook(const QString &styleBook) { setStyleSheet(styleBook); }

    QLabel *TitleLabel = nullptr;
    TMessageBody *BodyLabel = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QLabel *ImageWarning = nullptr;
    QLabel *ImageStop = nullptr;
    QLabel *ImageQuestion = nullptr;

    QString FTitleCaption;
    int FMessageType = 0;

public slots:
    // Esc: presses Button3, the only button or the No or Cancel one.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    // Sizes the body for its text below bodyTop and the window around it.
    void fitToBody(int bodyTop);
    // The tallest client area the screen has room for.
    int freeHeight() const;
    void setButton(QPushButton *button, const QString &caption, int value);
};

// Makes a message window, shows it and returns the value of the button
// pressed. An empty caption uses the application's title; an empty style book
// keeps the default look.
int MyMessage(const QString &title, const QString &body, int kind = 0, const QString &caption = {},
              const QString &styleBook = {});

// The plain message dialog: the text and one OK button.
void ShowMessage(const QString &text);
