/*
 * Tests the window's name-based access layer (coneUi()), which reads and writes the main and
 * settings forms' controls by object name. It covers edit texts and colours, spin-box values, the
 * unit index, check boxes, panel visibility, the status line, messages, drawing components and
 * focus. The first test shows when a TCommitEdit raises committed: only when the user's Return
 * changes its text from what was last shown.
 */
#include "ProgramTest.h"

#include "CadDrawWidget.h"
#include "CommitEdit.h"
#include "ConeUi.h"
#include "FakeModalSeam.h"
#include "MainUnit.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using MainConeUiTest = ProgramTest;

// Types text into an edit as a user does and commits it with Return.
void typeAndCommit(QLineEdit *edit, const QString &text)
{
    // Selecting first makes the typed characters replace the old text instead of adding to it.
    edit->selectAll();
    for (QChar c : text) {
        // Key code 0 with a text: the event carries only the character, which the line edit
        // inserts.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &ret);
}

void commitUnchanged(QLineEdit *edit)
{
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &ret);
}

// Only a user's Return with changed text counts as a commit. Text written by the program becomes
// the new baseline, so a following Return raises nothing.
TEST_F(MainConeUiTest, UserCommitsRaiseTheChangeSignalProgramWritesNever)
{
    TCommitEdit *edit = MainForm->TopDiameter;
    int commits = 0;
    QObject::connect(edit, &TCommitEdit::committed, [&] { ++commits; });

    typeAndCommit(edit, "2*30");
    // The change handler stores the value and shows it in the display format.
    EXPECT_EQ(edit->text(), "60");
    EXPECT_EQ(commits, 1);
    // The text still equals the "60" shown after the last commit.
    commitUnchanged(edit); // Return again: nothing new
    EXPECT_EQ(commits, 1);

    // A program write goes through coneUi() and raises no signal.
    coneUi().setText("TopDiameter", "60"); // the program rewrites the edit
    EXPECT_EQ(edit->text(), "60");
    EXPECT_EQ(commits, 1);
    commitUnchanged(edit);
    EXPECT_EQ(commits, 1);

    // Typing the very text already shown leaves nothing to commit.
    typeAndCommit(edit, "60"); // typed, but the same text
    EXPECT_EQ(commits, 1);
    typeAndCommit(edit, "2*30"); // differs from the program's text
    EXPECT_EQ(commits, 2);

    // The direct write sets the baseline to "7", so the Return that follows finds nothing changed.
    edit->setText("7"); // a plain write by other code is no commit either
    commitUnchanged(edit);
    EXPECT_EQ(commits, 2);
}

TEST_F(MainConeUiTest, TextsOfEditsAndLabels)
{
    TConeUi &ui = coneUi();
    ui.setText("LargeRadius", "11.1803");
    EXPECT_EQ(MainForm->LargeRadius->text(), "11.1803");
    EXPECT_EQ(ui.text("LargeRadius"), "11.1803");
    MainForm->Overlap->setText("0.5");
    EXPECT_EQ(ui.text("Overlap"), "0.5");
    // An unknown name reads as an empty string.
    EXPECT_EQ(ui.text("NoSuchControl"), "");
    ui.setText("NoSuchControl", "x"); // ignored

    // The colour is ARGB: 0xFF0000FF is alpha FF, red 0, green 0, blue FF, which gives QColor(0,
    // 0, 255).
    ui.setTextColor("TopDiameter", 0xFF0000FFu);
    EXPECT_EQ(MainForm->TopDiameter->palette().color(QPalette::Text), QColor(0, 0, 255));
    ui.setTextColor("TopDiameter", 0xFF000000u);
    EXPECT_EQ(MainForm->TopDiameter->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(MainConeUiTest, SpinBoxWritesRaiseNoChange)
{
    TConeUi &ui = coneUi();
    int changes = 0;
    // Counts valueChanged, so the test can show that a program write through setValue emits none.
    QObject::connect(MainForm->SeamSpinBox, &QSpinBox::valueChanged, [&] { ++changes; });
    ui.setValue("SeamSpinBox", 90);
    EXPECT_EQ(MainForm->SeamSpinBox->value(), 90);
    EXPECT_DOUBLE_EQ(ui.value("SeamSpinBox"), 90.0);
    EXPECT_EQ(changes, 0);
    // 40 is above the box's maximum, and the box keeps 12.
    ui.setValue("NumSegments", 40); // held within the box's range
    EXPECT_EQ(MainForm->NumSegments->value(), 12);
    MainForm->BendSpinBox->setValue(4);
    EXPECT_DOUBLE_EQ(ui.value("BendSpinBox"), 4.0);
}

TEST_F(MainConeUiTest, UnitsPanelsBoxesAndStatus)
{
    TConeUi &ui = coneUi();
    // The unit combo box starts with no current item.
    EXPECT_EQ(ui.unitIndex(), -1);
    SettingsForm->UnitsComboBox->setCurrentIndex(2);
    EXPECT_EQ(ui.unitIndex(), 2);

    // Check boxes are found on the settings form, not only the main form.
    EXPECT_FALSE(ui.isChecked("BendLinesCheckBox"));
    SettingsForm->BendLinesCheckBox->setChecked(true);
    EXPECT_TRUE(ui.isChecked("BendLinesCheckBox"));

    ui.setVisible("SeamDisplay", false);
    EXPECT_TRUE(MainForm->SeamDisplay->isHidden());
    ui.setVisible("SeamDisplay", true);
    EXPECT_FALSE(MainForm->SeamDisplay->isHidden());

    ui.setStatus("Top larger than bottom");
    EXPECT_EQ(MainForm->StatusLabel->text(), "Top larger than bottom");
}

TEST_F(MainConeUiTest, MessagesRunThroughTheSeam)
{
    FakeModalSeam seam;
    // The fake seam answers the next dialog by clicking Button3, and myMessage returns 1 for that
    // answer.
    seam.clickName = "Button3";
    EXPECT_EQ(coneUi().myMessage("Bad Number in ", "TopDiameter", 0, ""), 1);
    EXPECT_EQ(seam.dialogName, "My");
    coneUi().showMessage("Bad number in SideAngle");
    EXPECT_EQ(seam.text, "Bad number in SideAngle");
    // Both kinds of message went through the seam, one call each.
    EXPECT_EQ(seam.calls, 2);
}

TEST_F(MainConeUiTest, DrawingComponentsAndFocus)
{
    TConeUi &ui = coneUi();
    // CadDraw1 and CadDraw2 resolve to the components of the form's two drawing widgets.
    EXPECT_EQ(&ui.cadDraw("CadDraw1"), &MainForm->CadDraw1->Cad());
    EXPECT_EQ(&ui.cadDraw("CadDraw2"), &MainForm->CadDraw2->Cad());
    // Any other name: a component of its own, the same one each time.
    TCadDraw &other = ui.cadDraw("CadDraw3");
    EXPECT_EQ(&ui.cadDraw("CadDraw3"), &other);
    EXPECT_NE(&other, &MainForm->CadDraw1->Cad());

    // Focus is put elsewhere first, so setFocus has to move it.
    MainForm->TopDiameter->setFocus();
    ui.setFocus("SideAngle");
    EXPECT_EQ(MainForm->focusWidget(), MainForm->SideAngle);
}

} // namespace
