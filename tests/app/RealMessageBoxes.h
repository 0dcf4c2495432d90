// Answers the program's real message windows as a user does: each window is
// shown modally by the interactive seam (its own event loop runs), and once
// it is the active window a real key press or mouse click closes it. Records
// each window's title and how many message windows were open at once.
#pragma once

#include "ModalSeam.h"
#include "MyMessage.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>

class RealMessageBoxes : public QObject {
public:
    // How a window is closed.
    enum class Answer { ClickButton3, Escape };

    explicit RealMessageBoxes(Answer answer = Answer::ClickButton3) : FAnswer(answer)
    {
        setModalSeam(nullptr); // the real modal loop
        qApp->installEventFilter(this);
    }
    ~RealMessageBoxes() override { qApp->removeEventFilter(this); }
    RealMessageBoxes(const RealMessageBoxes &) = delete;
    RealMessageBoxes &operator=(const RealMessageBoxes &) = delete;

    QStringList titles;  // title of every message window shown, in order
    int mostOpen = 0;    // most message windows open at the same time
    int results = 0;     // message windows closed

    static int openBoxes()
    {
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += qobject_cast<TMy *>(w) && w->isVisible();
        return open;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<TMy *>(watched);
        if (!box)
            return false;
        if (event->type() == QEvent::Show) {
            titles << box->TitleLabel->text();
            mostOpen = std::max(mostOpen, openBoxes());
        } else if (event->type() == QEvent::WindowActivate) {
            // Answered from the window's own event loop, once it has the
            // keyboard.
            QTimer::singleShot(0, box, [this, box = QPointer<TMy>(box)] {
                if (!box || !box->isVisible())
                    return;
                if (FAnswer == Answer::Escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    QTest::mouseClick(box->Button3, Qt::LeftButton);
                ++results;
            });
        }
        return false;
    }

private:
    Answer FAnswer;
};
