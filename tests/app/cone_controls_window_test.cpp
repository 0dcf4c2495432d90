// The table of controls that the cone model names, walked against the real
// windows: every name exists, with the right class and field number, and every
// numeric edit of the main window is in the table.
#include "ProgramTest.h"

#include "CadCalc.h"
#include "CadDrawMain.h"
#include "CommitEdit.h"
#include "ConeControls.h"
#include "ConeOps.h"
#include "ConeUi.h"
#include "MainUnit.h"
#include "SettingsUnit.h"
#include "StartUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using ConeControlsWindow = ProgramTest;

// Succeeds when the window holds an object of the given name that findChild can cast to T, so a
// control of that name but of another class fails just as a missing one does. className is used
// only in the failure text.
template <typename T>
::testing::AssertionResult foundAs(QObject *window, const ConeControlRow &row, const char *className)
{
    const QString name = QString::fromLatin1(row.name);
    if (!window)
        return ::testing::AssertionFailure() << "no window for " << row.name;
    T *found = window->findChild<T *>(name);
    if (!found)
        return ::testing::AssertionFailure() << "no " << className << " named " << row.name;
    return ::testing::AssertionSuccess();
}

// Whether the windows hold the row's control, of its class and with its
// field number.
::testing::AssertionResult matchesWindow(const ConeControlRow &row)
{
    // Rows owned by the settings dialog are looked up in SettingsForm, and every other row in
    // MainForm. A row that names the wrong owner is therefore reported as missing.
    QObject *window = row.owner == ControlOwner::SettingsDialog ? static_cast<QObject *>(SettingsForm)
                                                                : static_cast<QObject *>(MainForm);
    switch (row.kind) {
    case ControlKind::Edit: {
        ::testing::AssertionResult found = foundAs<TCommitEdit>(window, row, "TCommitEdit");
        if (!found)
            return found;
        // This second lookup uses the same name and type that foundAs has just found, so it is not
        // null here.
        const int tag = window->findChild<TCommitEdit *>(QString::fromLatin1(row.name))->Tag();
        if (tag != row.tag)
            return ::testing::AssertionFailure() << row.name << " has the Tag " << tag << ", not " << row.tag;
        return found;
    }
    case ControlKind::SpinBox: return foundAs<QSpinBox>(window, row, "QSpinBox");
    case ControlKind::Label: return foundAs<QLabel>(window, row, "QLabel");
    case ControlKind::Panel: return foundAs<QFrame>(window, row, "QFrame");
    case ControlKind::Drawing: return foundAs<TCadDraw>(window, row, "TCadDraw");
    case ControlKind::ComboBox: return foundAs<QComboBox>(window, row, "QComboBox");
    case ControlKind::CheckBox: return foundAs<QCheckBox>(window, row, "QCheckBox");
    // The calculator is not looked up as a child. Its row passes only when the model's calculator
    // has exactly the row's name.
    case ControlKind::Calculator:
        if (coneCalc().Name != row.name)
            return ::testing::AssertionFailure() << "the model's calculator is not named " << row.name;
        return ::testing::AssertionSuccess();
    }
    // Reached only for a kind value outside the enumerators handled above.
    return ::testing::AssertionFailure() << "unknown kind";
}

// Each row of ConeControls is checked on its own, so every mismatch is reported rather than just
// the first.
TEST_F(ConeControlsWindow, EveryRowNamesAControlOfItsClassAndFieldNumber)
{
    for (const ConeControlRow &row : ConeControls)
        EXPECT_TRUE(matchesWindow(row));
}

TEST_F(ConeControlsWindow, EveryNumericEditOfTheWindowIsInTheTable)
{
    const QList<TCommitEdit *> edits = MainForm->findChildren<TCommitEdit *>();
    // Pins the count so that adding or removing an edit on the window is noticed.
    EXPECT_EQ(edits.size(), 15);
    for (const TCommitEdit *edit : edits) {
        // Lookup goes from the window to the table by object name. A null row means the edit has
        // no row, and the ASSERT stops the test there.
        const ConeControlRow *row = findControl(edit->objectName());
        ASSERT_NE(row, nullptr) << edit->objectName().toStdString();
        EXPECT_EQ(row->kind, ControlKind::Edit);
        EXPECT_EQ(edit->Tag(), row->tag);
        // Only the edits of the change handler's rows run it.
        EXPECT_EQ(edit->hasChangeHandler(), row->has(cfChangeHandler)) << row->name;
    }
}

// Each copy of a real row changes one field, so matchesWindow must fail for that one reason: a
// name with no control, a Tag the edit lacks, a class the control is not, or the settings checkbox
// looked for in the main window.
TEST_F(ConeControlsWindow, AMisspeltNameOrAWrongFieldNumberIsCaught)
{
    ConeControlRow misspelt = controlRow(ConeControl::TopDiameter);
    misspelt.name = "TopDiametre";
    EXPECT_FALSE(matchesWindow(misspelt));
    ConeControlRow wrongTag = controlRow(ConeControl::TopDiameter);
    wrongTag.tag = 4;
    EXPECT_FALSE(matchesWindow(wrongTag));
    ConeControlRow wrongKind = controlRow(ConeControl::TopDiameter);
    wrongKind.kind = ControlKind::SpinBox;
    EXPECT_FALSE(matchesWindow(wrongKind));
    ConeControlRow wrongWindow = controlRow(ConeControl::BendLinesCheckBox);
    wrongWindow.owner = ControlOwner::MainWindow;
    EXPECT_FALSE(matchesWindow(wrongWindow));
}

} // namespace
