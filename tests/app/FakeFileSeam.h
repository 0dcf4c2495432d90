// A modal seam for tests of file commands: answers file dialogs with a typed
// name (or cancels them), answers message windows by a button caption,
// records what was shown and which files were opened, and never blocks.
#pragma once

#include "ModalSeam.h"
#include "MyMessage.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <vector>

struct ShownFileDialog {
    QString objectName; // "OpenFileDialog" or "SaveFileDialog"
    QString title;
    QString folder;   // the folder the dialog starts in
    QString fileName; // the file name it proposes
    QStringList nameFilters;
};

struct ShownMessage {
    QString title, body;
};

class FakeFileSeam : public TModalSeam {
public:
    FakeFileSeam() { setModalSeam(this); }
    ~FakeFileSeam() override { setModalSeam(nullptr); }
    FakeFileSeam(const FakeFileSeam &) = delete;
    FakeFileSeam &operator=(const FakeFileSeam &) = delete;

    int exec(QDialog &dialog) override
    {
        if (auto *fd = qobject_cast<QFileDialog *>(&dialog)) {
            ShownFileDialog shown;
            shown.objectName = fd->objectName();
            shown.title = fd->windowTitle();
            shown.folder = fd->directory().absolutePath();
            if (auto *edit = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                shown.fileName = edit->text();
            shown.nameFilters = fd->nameFilters();
            fileDialogs.push_back(shown);
            if (typed.isEmpty())
                return QDialog::Rejected;
            fd->selectFile(typed);
            return QDialog::Accepted;
        }
        if (auto *box = qobject_cast<TMy *>(&dialog)) {
            messages.push_back({box->TitleLabel->text(), box->BodyLabel->text()});
            QPushButton *fallback = nullptr;
            for (QPushButton *b : {box->Button1, box->Button2, box->Button3}) {
                if (b->isHidden())
                    continue;
                fallback = b;
                if (b->text() == messageAnswer) {
                    b->click();
                    return box->result();
                }
            }
            if (fallback)
                fallback->click();
            return box->result();
        }
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            messages.push_back({box->windowTitle(), box->text()});
            return QMessageBox::Ok;
        }
        others << dialog.objectName();
        return otherAnswer;
    }

    bool openFile(const QString &path) override
    {
        opened << path;
        return true;
    }

    QString typed;                         // typed into file dialogs; empty cancels
    QString messageAnswer = QStringLiteral("Yes"); // caption pressed in message windows
    int otherAnswer = QDialog::Rejected;   // result of any other dialog
    std::vector<ShownFileDialog> fileDialogs;
    std::vector<ShownMessage> messages; // message windows and plain messages
    QStringList opened;
    QStringList others; // object names of other dialogs shown
};
