// Test doubles for driving the real main window: a modal seam that answers
// every kind of dialog at once (message boxes with their first OK-like
// button, the print dialog through a script, everything else cancelled) and
// records what was shown, and a view of the window for the cone model that
// counts the calculations.
#pragma once

#include "ConeUi.h"
#include "MainConeUi.h"
#include "ModalSeam.h"
#include "MyMessage.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>

#include <functional>

class ScriptedSeam : public TModalSeam {
public:
    ScriptedSeam() { setModalSeam(this); }
    ~ScriptedSeam() override { setModalSeam(nullptr); }
    ScriptedSeam(const ScriptedSeam &) = delete;
    ScriptedSeam &operator=(const ScriptedSeam &) = delete;

    int exec(QDialog &dialog) override
    {
        shown << dialog.objectName();
        if (auto *box = qobject_cast<TMy *>(&dialog)) {
            messages << box->TitleLabel->text() + QStringLiteral("|") + box->BodyLabel->text();
            box->Button3->click();
            return box->result();
        }
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            messages << box->text();
            box->button(QMessageBox::Ok)->click();
            return box->result();
        }
        if (auto *print = qobject_cast<QPrintDialog *>(&dialog))
            return onPrint ? onPrint(*print) : int(QDialog::Rejected);
        if (onOther)
            return onOther(dialog);
        return QDialog::Rejected;
    }
    bool openFile(const QString &path) override
    {
        opened << path;
        return true;
    }

    // Answers the print dialog (set up its printer, return Accepted or
    // Rejected); cancelled when not set.
    std::function<int(QPrintDialog &)> onPrint;
    // Answers any other dialog; cancelled when not set.
    std::function<int(QDialog &)> onOther;
    QStringList shown;    // object names of the dialogs shown
    QStringList messages; // "title|body" of message windows, texts of message boxes
    QStringList opened;   // files opened with their default application
};

// The application's view of the window for the cone model, counting the
// calculations: every calculation clears the status line through it first.
class CountingConeUi final : public TConeUi {
public:
    explicit CountingConeUi(TConeUi &inner) : FInner(inner) { setConeUi(this); }
    ~CountingConeUi() override { setConeUi(&FInner); }

    int calculations = 0;

    QString text(const QString &c) const override { return FInner.text(c); }
    void setText(const QString &c, const QString &t) override { FInner.setText(c, t); }
    void setTextColor(const QString &c, std::uint32_t argb) override { FInner.setTextColor(c, argb); }
    double value(const QString &c) const override { return FInner.value(c); }
    void setValue(const QString &c, double v) override { FInner.setValue(c, v); }
    int unitIndex() const override { return FInner.unitIndex(); }
    int myMessage(const QString &title, const QString &body, int kind, const QString &caption) override
    {
        return FInner.myMessage(title, body, kind, caption);
    }
    void showMessage(const QString &t) override { FInner.showMessage(t); }
    void setStatus(const QString &t) override
    {
        if (t.isEmpty())
            ++calculations;
        FInner.setStatus(t);
    }
    void setVisible(const QString &c, bool v) override { FInner.setVisible(c, v); }
    bool isChecked(const QString &c) const override { return FInner.isChecked(c); }
    TCadDraw &cadDraw(const QString &name) override { return FInner.cadDraw(name); }
    void setFocus(const QString &c) override { FInner.setFocus(c); }
    void calculationEnded() override { FInner.calculationEnded(); }

private:
    TConeUi &FInner;
};
