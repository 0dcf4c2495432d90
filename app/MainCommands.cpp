// Commands and input events of the main window.
#include "MainUnit.h"

#include "ConeCalculate.h"
#include "ModalSeam.h"
#include "MyAppData.h"
#include "MyFileOps.h"
#include "PartFileOps.h"
#include "PrintFlatPattern.h"
#include "SettingsUnit.h"

#include <QCheckBox>

void TMainForm::ConeHeightChange(QObject *) {}
void TMainForm::ConeHeightEnter(QObject *) {}
void TMainForm::NumSegmentsChange(QObject *) {}
void TMainForm::SeamSpinBoxChange(QObject *) {}
void TMainForm::BendSpinBoxChange(QObject *) {}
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
void TMainForm::MenuPrintCoverClick(QObject *) {}
void TMainForm::MenuSave3DCADClick(QObject *) {}
void TMainForm::MenuSaveFlatCADClick(QObject *) {}
void TMainForm::SaveCADResultClick(QObject *) {}
void TMainForm::SaveCADSheetClick(QObject *) {}
void TMainForm::ZoomAllResultClick(QObject *) {}
void TMainForm::ZoomAllSheetClick(QObject *) {}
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
void TMainForm::FormMouseUp(QObject *) {}
void TMainForm::FormClose(QObject *)
{
    // A failed write is reported and does not stop the closing.
    if (SettingsForm)
        SettingsForm->save_settings();
}
void TMainForm::FormResize(QObject *) {}
