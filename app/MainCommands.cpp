// Commands and input events of the main window.
#include "MainUnit.h"

#include "CommitEdit.h"
#include "ConeCalculate.h"
#include "ConeControls.h"
#include "ConeEditCommit.h"
#include "ConeOps.h"
#include "ConeTypes.h"
#include "ModalSeam.h"
#include "MyAppData.h"
#include "MyFileOps.h"
#include "PartFileOps.h"
#include "PrintCover.h"
#include "PrintFlatPattern.h"
#include "SettingsUnit.h"
#include "SheetNesting.h"

#include <QCheckBox>
#include <QLabel>

// A user's commit of a numeric edit (Return or leaving it with a changed
// text; program writes never arrive here): the value is stored and shown in
// the display format, the 3D preview follows, and the part is recalculated
// once.
void TMainForm::ConeHeightChange(QObject *Sender)
{
    if (EditGuard)
        return;
    auto *edit = qobject_cast<TCommitEdit *>(Sender);
    if (!edit)
        return;
    status(QString());
    EditGuard = true;
    store_committed_edit(edit->Tag());
    EditGuard = false;
    // Taken by Calculate, which calculates once for all.
    if (FTakingInput)
        return;
    const TDisplayHold hold;
    if (calculate())
        refresh_after_calculate();
}

void TMainForm::ConeHeightEnter(QObject *) { set_calculated_edit_color(true, controlName(ConeControl::ConeHeight)); }

// A spin box's new value that Calculate takes (FTakingInput) is calculated
// there, once.
void TMainForm::NumSegmentsChange(QObject *Sender)
{
    if (!FTakingInput)
        CalculateMenuClick(Sender);
}

void TMainForm::SeamSpinBoxChange(QObject *)
{
    if (!EditGuard && !FTakingInput)
        calculate();
}

void TMainForm::BendSpinBoxChange(QObject *)
{
    // The calculation shows the angle between the bend lines, or clears it
    // when it ends without a drawing.
    if (!FTakingInput)
        calculate();
}

void TMainForm::MenuPrintCoverClick(QObject *) { Print_cover(); }

void TMainForm::ZoomAllResultClick(QObject *) { zoom_all(1, CadDraw1->Cad(), CadDraw2->Cad()); }

void TMainForm::ZoomAllSheetClick(QObject *) { zoom_all(2, CadDraw1->Cad(), CadDraw2->Cad()); }

void TMainForm::FormMouseUp(QObject *) { EditGuard = false; }

void TMainForm::SaveButtonClick(QObject *)
{
    // Read every edit once more: decimal commas are normalised and bad
    // numbers reported before anything is written.
    set_all_values_from_edits();
    const QString fileName = SaveFileDialog(QStringLiteral("Cone"), QStringLiteral("cone"), make_filename(QStringLiteral("cone")));
    if (!fileName.isEmpty())
        save_cone_file(fileName);
}
void TMainForm::LoadButtonClick(QObject *)
{
    const QString fileName = OpenFileDialog(QStringLiteral("Cone"), QStringLiteral("cone"), DataFolder);
    if (!fileName.isEmpty())
        load_cone_file(fileName);
}
void TMainForm::PrintButtonClick(QObject *)
{
    status(QString());
    PrintFlatPattern();
}
void TMainForm::SettingsItemClick(QObject *)
{
    if (!SettingsForm)
        return;
    const bool seam = SettingsForm->SeamLineCheckBox->isChecked();
    const bool bends = SettingsForm->BendLinesCheckBox->isChecked();
    modalSeam().exec(*SettingsForm);
    if (seam != SettingsForm->SeamLineCheckBox->isChecked() || bends != SettingsForm->BendLinesCheckBox->isChecked())
        calculate();
}
void TMainForm::MenuHelpClick(QObject *) { Show_Help_File(); }
void TMainForm::FormClose(QObject *)
{
    // A failed write is reported and does not stop the closing.
    if (SettingsForm)
        SettingsForm->save_settings();
}
