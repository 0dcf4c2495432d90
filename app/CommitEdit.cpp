#include "CommitEdit.h"

TCommitEdit::TCommitEdit(QWidget *parent) : QLineEdit(parent)
{
    // A program write resets the modified flag before textChanged is emitted:
    // it becomes the new reference text.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!isModified())
            FCommitted = text;
    });
    connect(this, &QLineEdit::editingFinished, this, &TCommitEdit::finishEditing);
}

void TCommitEdit::focusInEvent(QFocusEvent *event)
{
    if (!isModified())
        FCommitted = text();
    QLineEdit::focusInEvent(event);
    emit entered();
}

void TCommitEdit::finishEditing()
{
    // Only the user's typing sets the modified flag; a program write (even one
    // with blocked signals) clears it.
    if (!isModified())
        return;
    setModified(false);
    if (text() == FCommitted)
        return;
    FCommitted = text();
    emit committed();
}
