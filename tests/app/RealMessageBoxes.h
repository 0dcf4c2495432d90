// Answers the program's real message windows as a user does: each window is
// shown modally by the interactive seam (its own event loop runs), and once
// it is the active window a real key press or mouse click closes it. Records
// each window's title and how many message windows were open at once. A
// window that does not become active within ActivationDeadlineMs fails the
// test at once and is closed, so that the test goes on.
#pragma once

#include "ModalSeam.h"
#include "MyMessage.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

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
    // Run once, from inside the first window that becomes active, before it
    // is answered: what a user does while the window is open.
    std::function<void()> whileOpen;

    static constexpr int ActivationDeadlineMs = 10000;

    static int openBoxes()
    {
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += isMessageWindow(w) && w->isVisible();
        return open;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QDialog *>(watched);
        if (!box || !isMessageWindow(box))
            return false;
        if (event->type() == QEvent::Show) {
            titles << titleOf(box);
            mostOpen = std::max(mostOpen, openBoxes());
            box->setProperty(ActivatedProperty, false);
            QTimer::singleShot(ActivationDeadlineMs, box, [box = QPointer<QDialog>(box)] {
                if (!box || !box->isVisible() || box->property(ActivatedProperty).toBool())
                    return;
                ADD_FAILURE() << "the message window \"" << titleOf(box).toStdString()
                              << "\" never became the active window";
                box->reject();
            });
        } else if (event->type() == QEvent::WindowActivate) {
            box->setProperty(ActivatedProperty, true);
            // Answered from the window's own event loop, once it has the
            // keyboard.
            QTimer::singleShot(0, box, [this, box = QPointer<QDialog>(box)] {
                if (!box || !box->isVisible())
                    return;
                if (whileOpen)
                    std::exchange(whileOpen, nullptr)();
                if (!box || !box->isVisible())
                    return;
                if (FAnswer == Answer::Escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    QTest::mouseClick(buttonOf(box), Qt::LeftButton);
                ++results;
            });
        }
        return false;
    }

private:
    // The program's message box, and the plain message dialog.
    static bool isMessageWindow(const QObject *w) { return qobject_cast<const TMy *>(w) || qobject_cast<const QMessageBox *>(w); }
    static QString titleOf(QDialog *box)
    {
        if (auto *my = qobject_cast<TMy *>(box))
            return my->TitleLabel->text();
        return static_cast<QMessageBox *>(box)->text();
    }
    // The button a user clicks: the right-hand one.
    static QAbstractButton *buttonOf(QDialog *box)
    {
        if (auto *my = qobject_cast<TMy *>(box))
            return my->Button3;
        return static_cast<QMessageBox *>(box)->buttons().constLast();
    }

    static constexpr const char *ActivatedProperty = "activatedInTest";
    Answer FAnswer;
};
