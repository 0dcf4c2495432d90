// A modal seam for tests: records what each dialog shows and answers at once
// by clicking the button of the given object name (or returning a fixed
// value when no button is named).
#pragma once

#include "ModalSeam.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>

#include <functional>

class FakeModalSeam : public TModalSeam {
public:
    FakeModalSeam() { setModalSeam(this); }
    ~FakeModalSeam() override { setModalSeam(nullptr); }
    FakeModalSeam(const FakeModalSeam &) = delete;
    FakeModalSeam &operator=(const FakeModalSeam &) = delete;

    int exec(QDialog &dialog) override
    {
        ++calls;
        caption = dialog.windowTitle();
        dialogName = dialog.objectName();
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
            return box->result();
        }
        if (inspect)
            inspect(dialog);
        if (clickName.isEmpty())
            return answer;
        auto *button = dialog.findChild<QAbstractButton *>(clickName);
        if (!button || button->isHidden())
            return -1;
        button->click();
        return dialog.result();
    }

    QString clickName;                     // button to press
    int answer = 0;                        // result when no button is named
    std::function<void(QDialog &)> inspect; // runs before the click
    int calls = 0;
    QString caption;
    QString dialogName;
    QString text; // text of a plain message dialog
};
