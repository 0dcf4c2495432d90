// A one-line edit for the numbers of the main window.
//
// - `Tag` (a Qt property, also readable as property("Tag")) holds the edit's
//   field number; the shared change handler dispatches on it.
// - committed() is emitted only for a user's commit (Return or leaving the
//   edit) that changed the text since the last commit or program write.
//   Program writes (setText) never emit it, so no handler runs inside another.
// - entered() is emitted when the edit receives the keyboard focus.
// - A key pressed with Alt (not AltGr, which some systems report as Ctrl+Alt)
//   types nothing: the key goes on to the window, as a menu's Alt key.
#pragma once

#include <QLineEdit>

class TCommitEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)

public:
    explicit TCommitEdit(QWidget *parent = nullptr);

    int Tag() const { return FTag; }
    void setTag(int tag) { FTag = tag; }
    // Whether a change handler listens to committed().
    bool hasChangeHandler() const;
    // Commits what the user typed, as Return or leaving the edit does (a
    // command that takes the focused edit's text calls it).
    void commit();

signals:
    void committed();
    void entered();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    // A key with Alt is a command (a menu's Alt key), never typed text.
    void keyPressEvent(QKeyEvent *event) override;

private:
    int FTag = 0;
    QString FCommitted; // text after the last commit or program write
};
