// The main window's CAD export: the flat pattern, the sheet, the general
// development and the 3D wire frame, written as CDL, DXF or IGES after the
// extension the user types. Each export writes a drawing made for the file;
// the drawings on the screen stay exactly as they were.
#include "MainUnit.h"

#include "CadDrawMain.h"
#include "CadDrawWidget.h"
#include "CadFileCommon.h"
#include "ConeCadExport.h"
#include "ConeDevelop.h"
#include "ConeOps.h"
#include "ConeRings.h"
#include "ConeTypes.h"
#include "MyAppData.h"
#include "MyFileOps.h"
#include "MyMessage.h"

#include <QFrame>
#include <QLabel>

namespace {

const QString kExtensions = QStringLiteral("dxf,cdl,igs");

QString exportTitle() { return QStringLiteral("Save CAD"); }

void nothing_to_export()
{
    MyMessage(exportTitle(), QStringLiteral("There is nothing to export. Calculate the part first."), 0);
}

// Writes the drawing in the format of the file's extension, declaring the
// user's unit in IGES files; reports a failure with the path and the reason.
bool write_cad(TCadDraw &file, const QString &path)
{
    file.CadSettings().cad_type = cad_type_for_filename(path);
    file.CadSettings().iges_unit = iges_unit_for(get_current_units());
    QString why;
    if (file.SaveToFile(path, &why))
        return true;
    MyMessage(exportTitle(), QStringLiteral("Could not write ") + path + QStringLiteral("\n") + why, 0);
    return false;
}

// What rebuilding the development touches in the window, kept to be put back.
struct TFlatViewState {
    std::vector<std::pair<QWidget *, bool>> hidden;
    std::vector<std::pair<QLabel *, QString>> texts;

    explicit TFlatViewState(TMainForm &f)
    {
        for (QWidget *w : {static_cast<QWidget *>(f.SheetDataDisplay), static_cast<QWidget *>(f.RegularDataDisplay),
                           static_cast<QWidget *>(f.SeamDisplay), static_cast<QWidget *>(f.BendDisplay)})
            if (w)
                hidden.emplace_back(w, w->isHidden());
        for (QLabel *l : {f.BoundingBoxLabel, f.StatusLabel})
            if (l)
                texts.emplace_back(l, l->text());
    }
    void restore() const
    {
        for (const auto &[w, h] : hidden)
            w->setHidden(h);
        for (const auto &[l, t] : texts)
            l->setText(t);
    }
};

} // namespace

void TMainForm::save_2d_cad(int page)
{
    TCadDrawWidget *surface = page == 1 ? CadDraw1 : page == 2 ? CadDraw2 : nullptr;
    if (!surface)
        return;
    TCadDraw &screen = surface->Cad();
    if (!has_pattern(screen)) {
        nothing_to_export();
        return;
    }
    const QString path = SaveFileDialog(QStringLiteral("2D CAD"), kExtensions, make_filename(QString()));
    if (path.isEmpty())
        return;
    TCadDraw file;
    copy_for_export(screen, file);
    un_inch(file);
    hide_cad_layers(file);
    if (write_cad(file, path))
        screen.CadSettings().cdl_filename = path;
}

void TMainForm::save_3d_flat_cad()
{
    if (!CadDraw1)
        return;
    TCadDraw &screen = CadDraw1->Cad();
    if (!has_pattern(screen)) {
        nothing_to_export();
        return;
    }
    const QString path = SaveFileDialog(QStringLiteral("2D Cad"), kExtensions, make_filename(QString()));
    if (path.isEmpty())
        return;

    // The development again with 150 points per ring, into the file's
    // drawing; the rings, the flat angle and the panels go back afterwards.
    const std::int32_t resolution = RingResolution;
    const float flatAngle = FlatAngle;
    const TFlatViewState view(*this);
    TCadDraw file;
    copy_for_export(screen, file);
    RingResolution = 150;
    make_cone(true);
    plot_shape(file);
    const float fineFlatAngle = FlatAngle;
    RingResolution = resolution;
    make_cone(true);
    FlatAngle = flatAngle;
    view.restore();

    if (!has_pattern(file)) {
        nothing_to_export();
        return;
    }
    un_inch(file);
    turn_to_origin(file, fineFlatAngle);
    hide_cad_layers(file);
    if (write_cad(file, path))
        screen.CadSettings().cdl_filename = path;
    screen.CadSettings().pan_flag = false;
    screen.CadSettings().dynamic_rotate_flag = false;
    CadDraw1->setFocus();
}

void TMainForm::MenuSave3DCADClick(QObject *)
{
    if (TopRing.empty() || TopRing.size() != BottomRing.size()) {
        nothing_to_export();
        return;
    }
    const QString path = SaveFileDialog(QStringLiteral("3D CAD"), kExtensions, make_filename(QString()));
    if (path.isEmpty())
        return;
    TCadDraw file;
    make_wire_frame(file);
    write_cad(file, path);
}

void TMainForm::MenuSaveFlatCADClick(QObject *)
{
    if (is_modified_cone())
        save_3d_flat_cad();
    else
        save_2d_cad(1);
}

void TMainForm::SaveCADResultClick(QObject *) { save_2d_cad(1); }

void TMainForm::SaveCADSheetClick(QObject *) { save_2d_cad(2); }
