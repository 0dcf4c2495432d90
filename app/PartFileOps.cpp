/*
 * Saves the main window's part inputs to a part file and loads them back. Saving gathers the unit,
 * the edit texts and the seam angle into a TPartInputs. It reads any present file whole so
 * write_part_file can merge into it, writes the result, and only then moves the caption and
 * CurrentConeFile to the file. Loading reads and parses the file, sets the unit before the texts,
 * fills the controls while EditGuard is true, and then recalculates. Every fault is shown with the
 * path and a reason, and the call returns false.
 */
#include "PartFileOps.h"

#include "ConeCalculate.h"
#include "ConeControls.h"
#include "ConeOps.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "ConeView3D.h"
#include "FileSave.h"
#include "MainUnit.h"
#include "MyAppData.h"
#include "MyFileOps.h"
#include "MyMessage.h"
#include "PartFile.h"
#include "SettingsUnit.h"

#include <QComboBox>
#include <QFileInfo>

namespace {

void reportLoadFault(const QString &path, const QString &reason)
{
    MyMessage(QStringLiteral("Can't Load Part File"), path + QLatin1Char('\n') + reason, 0);
}

void reportSaveFault(const QString &path, const QString &reason)
{
    MyMessage(QStringLiteral("Can't Save Part File"), path + QLatin1Char('\n') + reason, 0);
}

// The part after the last '/'. With no '/', lastIndexOf gives -1 and the whole text comes back, so
// "a/b/c.cone" gives "c.cone" and "c.cone" stays as it is.
QString fileNameOnly(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

} // namespace

void set_caption(const QString &name)
{
    if (MainForm)
        MainForm->setWindowTitle(QStringLiteral("Quenlar [") + name + QLatin1Char(']'));
    PartBaseName = partBaseNameOf(name);
}

bool save_cone_file(const QString &fileName)
{
    const QString path = fileName.contains(QLatin1Char('/')) ? fileName : DataFolder + fileName;
    TConeUi &ui = coneUi();

    TPartInputs inputs;
    inputs.Units = get_current_units();
    inputs.SeamAngle = ui.value(controlName(ConeControl::SeamSpinBox));
    // CurrentConeFile is replaced only at the end, so the file records the path of the part from
    // before this save.
    inputs.PartName = CurrentConeFile;
    for (ConeControl c : part_file_edits())
        inputs.text(c) = ui.text(controlName(c));

    QByteArray present;
    // A present file that cannot be read stops the save before anything is written.
    if (QFileInfo::exists(path)) {
        QString error;
        const auto bytes = readFileBytes(path, PartFileMaxBytes, &error);
        if (!bytes) {
            reportSaveFault(path, error);
            return false;
        }
        present = *bytes;
    }
    IniWriteFault fault = IniWriteFault::None;
    const auto bytes =
        write_part_file(std::string_view(present.constData(), static_cast<std::size_t>(present.size())), inputs, &fault);
    if (!bytes) {
        reportSaveFault(path, tooBigText(fault, PartFileMaxBytes));
        return false;
    }
    QString error;
    if (!save_file_bytes(path, *bytes, &error)) {
        reportSaveFault(path, error);
        return false;
    }
    // Reached only after the bytes are on disk, so a failed save leaves the caption and
    // CurrentConeFile untouched.
    set_caption(fileNameOnly(path));
    CurrentConeFile = path;
    return true;
}

bool load_cone_file(const QString &fileName)
{
    // Each return below clears EditGuard again, so it is false whichever way this returns.
    EditGuard = true;
    if (!QFileInfo::exists(fileName)) {
        EditGuard = false;
        return false;
    }
    QString error;
    const auto bytes = readFileBytes(fileName, PartFileMaxBytes, &error);
    if (!bytes) {
        EditGuard = false;
        reportLoadFault(fileName, error);
        return false;
    }
    const TPartFileRead read =
        read_part_file(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (read.fault != PartFileFault::None) {
        EditGuard = false;
        reportLoadFault(fileName, part_file_fault_text(read));
        return false;
    }

    // The unit first, so the texts that follow are read in it.
    if (SettingsForm)
        SettingsForm->UnitsComboBox->setCurrentIndex(read.inputs.Units);
    set_unit_labels();
    TConeUi &ui = coneUi();
    for (ConeControl c : part_file_edits())
        ui.setText(controlName(c), read.inputs.text(c));
    ui.setValue(controlName(ConeControl::SeamSpinBox), read.inputs.SeamAngle);

    fit_3d_cone(3);
    set_caption(fileNameOnly(fileName));
    CurrentConeFile = fileName;
    // Cleared before the model data are cleared and the part is calculated again.
    EditGuard = false;
    Clear_Mycone_Data();
    const TDisplayHold hold;
    if (calculate())
        refresh_after_calculate();
    return true;
}
