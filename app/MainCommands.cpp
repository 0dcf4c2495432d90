// Commands and input events of the main window.
#include "MainUnit.h"

#include "MyFileOps.h"

void TMainForm::ConeHeightChange(QObject *) {}
void TMainForm::ConeHeightEnter(QObject *) {}
void TMainForm::NumSegmentsChange(QObject *) {}
void TMainForm::SeamSpinBoxChange(QObject *) {}
void TMainForm::BendSpinBoxChange(QObject *) {}
void TMainForm::SaveButtonClick(QObject *) {}
void TMainForm::LoadButtonClick(QObject *) {}
void TMainForm::PrintButtonClick(QObject *) {}
void TMainForm::MenuPrintCoverClick(QObject *) {}
void TMainForm::MenuSave3DCADClick(QObject *) {}
void TMainForm::MenuSaveFlatCADClick(QObject *) {}
void TMainForm::SaveCADResultClick(QObject *) {}
void TMainForm::SaveCADSheetClick(QObject *) {}
void TMainForm::ZoomAllResultClick(QObject *) {}
void TMainForm::ZoomAllSheetClick(QObject *) {}
void TMainForm::SettingsItemClick(QObject *) {}
void TMainForm::MenuHelpClick(QObject *) { Show_Help_File(); }
void TMainForm::FormMouseUp(QObject *) {}
void TMainForm::FormClose(QObject *) {}
void TMainForm::FormResize(QObject *) {}
