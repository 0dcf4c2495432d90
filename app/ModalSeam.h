// Every modal interaction of the application (the message box, the plain
// message dialog, file dialogs, the print dialog) runs its dialog through
// modalSeam().exec(), and every file opened with its default application goes
// through modalSeam().openFile(). Tests install their own seam that answers
// the dialog at once (reading its texts, choosing a button or a file), so no
// test ever blocks.
#pragma once

#include <QString>

class QDialog;

class TModalSeam {
public:
    virtual ~TModalSeam() = default;
    // Shows the dialog modally and returns its result code.
    virtual int exec(QDialog &dialog);
    // Opens a local file with the desktop's default application.
    virtual bool openFile(const QString &path);
};

TModalSeam &modalSeam();
// Installs a seam (nullptr restores the interactive one). The caller keeps
// ownership.
void setModalSeam(TModalSeam *seam);
