#include "CommitEdit.h"

#include <QKeyEvent>
#include <QMetaMethod>

TCommitEdit::TCommitEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &TCommitEdit::commit);
}

bool TCommitEdit::event(QEvent *event)
{
    // Every user action reaches the edit as an event. While the text is not
    // modified by the user it is the program's (or the last commit's), so it
    // is the reference for the next commit, whether or not the program wrote
    // it with signals blocked.
    if (!isModified())
        FCommitted = text();
    return QLineEdit::event(event);
}

void TCommitEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit entered();
}

void TCommitEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TCommitEdit::commit()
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

bool TCommitEdit::hasChangeHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TCommitEdit::committed));
}
