#include "PrintCover.h"

#include "CadDrawWidget.h"
#include "CadPrint.h"
#include "ConeOps.h"
#include "ConeOps2.h"
#include "ConeTypes.h"
#include "CommitEdit.h"
#include "MainUnit.h"
#include "ModalSeam.h"
#include "MyAppData.h"
#include "MyMessage.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Texts of the sheet in black at their grid cell, in a box far larger than
// any line, unwrapped.
void draw_text(QPainter &p, const TDataSheetMetrics &m, const TDataSheetText &t)
{
    QFont font = p.font();
    // At least one pixel; a size that is not a finite number gives one.
    const double size = std::isfinite(m.fontSize) ? std::clamp(m.fontSize, 1.0, 1e6) : 1.0;
    font.setPixelSize(static_cast<int>(std::lround(size)));
    p.setFont(font);
    p.setPen(QPen(Qt::black));
    p.drawText(QRectF(t.at, QSizeF(5000, 5000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t.text);
}

// The height of a drawing's picture printed at the scale on a page of the
// given width, as PrintCad prints it: its bitmap enlarged to the page.
double printed_height(const TCadDraw &cad, int pageWidth, float scale)
{
    const double width = cad.Width();
    if (!(width > 0.0) || pageWidth <= 0)
        return 0.0;
    return cad.Bitmap().height() * (pageWidth / width) * scale;
}

void set_print_options(TCadDraw &cad, const TDataSheetMetrics &m)
{
    cad.CadSettings().print_monochrome = true;
    cad.CadSettings().print_stroke_width = static_cast<float>(m.strokeWidth);
}

// A drawing fitted into an area of the given size (layout units) while this
// lives, so that it prints as it would from a window in which it has that
// area; then back at its own size, fitted to its contents again.
class TPrintArea {
public:
    TPrintArea(TCadDrawWidget &surface, QSize area) : FCad(surface.Cad()), FOwn(FCad.Bitmap().size())
    {
        const double s = surface.devicePixelRatioF();
        FCad.Resize(static_cast<int>(std::trunc(area.width() * s)), static_cast<int>(std::trunc(area.height() * s)));
    }
    ~TPrintArea() { FCad.Resize(FOwn.width(), FOwn.height()); }
    TPrintArea(const TPrintArea &) = delete;
    TPrintArea &operator=(const TPrintArea &) = delete;

private:
    TCadDraw &FCad;
    QSize FOwn;
};

} // namespace

TDataSheetFields data_sheet_fields(const TMainForm &form)
{
    TDataSheetFields f;
    f.date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    f.fileName = CurrentConeFile;
    f.bottomDiameter = form.BottomDiameter->text();
    f.topDiameter = form.TopDiameter->text();
    f.coneHeight = form.ConeHeight->text();
    f.sideAngle = form.SideAngle->text();
    f.sideLength = form.SideLength->text();
    f.topShift = form.TopShift->text();
    f.topEllipseWidth = form.TopEllipseWidth->text();
    f.topAngle = form.TopAngle->text();
    f.bottomAngle = form.BottomAngle->text();
    f.bottomEllipseWidth = form.BottomEllipseWidth->text();
    f.sheetWidth = form.SheetWidth->text();
    f.sheetHeight = form.SheetHeight->text();
    f.modified = is_modified_cone();
    f.cylinder = Mycone.IsCylinder;
    f.unitsName = get_current_units_name();
    f.segments = get_num_segments();
    // The general number format: shortest form, up to 15 significant digits.
    f.seamAngle = QLocale().toString(static_cast<double>(Mycone.SeamAngle), 'g', 15);
    f.angleA = form.AngleA->text();
    f.largeRadius = form.LargeRadius->text();
    f.smallRadius = form.SmallRadius->text();
    f.widthX = form.WidthX->text();
    f.heightY = form.HeightY->text();
    f.innerCord = form.InnerCord->text();
    f.sheetWidthValue = Mycone.SheetWidth;
    f.sheetHeightValue = Mycone.SheetHeight;
    f.sheetPieces = Mycone.SheetPieces;
    f.sheetPiecesTurned = Mycone.SheetPiecesTurned;
    return f;
}

void Print_cover()
{
    TMainForm *form = MainForm;
    QPrintDialog *dialog = form ? form->printDialog() : nullptr;
    if (!dialog)
        return;
    if (modalSeam().exec(*dialog) != QDialog::Accepted)
        return;
    QPrinter &printer = *dialog->printer();

    // Both drawings fitted at their real size, whichever tab is shown.
    form->layoutHiddenTabs();
    form->ZoomAllResultClick(form->ZoomAllResult);
    form->ZoomAllSheetClick(form->ZoomAllSheet);

    const TDataSheetFields fields = data_sheet_fields(*form);
    const TDataSheetLayout layout = data_sheet_layout(printer.resolution(), fields);
    const TDataSheetMetrics &m = layout.metrics;

    TPrintSession session(printer);
    session.SetTitle(QStringLiteral("Cone-") + CurrentConeFile);
    if (!session.BeginDoc()) {
        MyMessage(QStringLiteral("The data sheet could not be printed"), session.Error());
        return;
    }
    QPainter &p = *session.Canvas();
    p.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    for (const TDataSheetText &t : layout.texts)
        draw_text(p, m, t);
    p.setPen(QPen(Qt::black, m.strokeWidth));
    for (const TDataSheetRule &r : layout.rules)
        p.drawLine(r.from, r.to);

    // The drawings print half as wide as the sheet's 8 inches, whatever the
    // screen's scale, shrunk where the page has no room for them; each
    // fitted as in the window of the stored size, whatever the shape of the
    // window on screen.
    const float drawingScale = 1.0f / (2.0f * get_screen_scale_factor());
    const TPrintArea flatArea(*form->CadDraw1, form->storedDrawingSize(*form->CadDraw1));
    const TPrintArea sheetArea(*form->CadDraw2, form->storedDrawingSize(*form->CadDraw2));
    TCadDraw &flat = form->CadDraw1->Cad();
    TCadDraw &sheet = form->CadDraw2->Cad();
    const int pageWidth = session.PageWidth();
    const TDataSheetDrawings drawings =
        data_sheet_drawings(layout, fields, session.PageHeight(), printed_height(flat, pageWidth, drawingScale),
                            layout.sheet ? printed_height(sheet, pageWidth, drawingScale) : 0.0);

    set_print_options(flat, m);
    if (drawings.patternFactor > 0.0)
        flat.PrintCad(layout.patternStart, static_cast<float>(drawingScale * drawings.patternFactor));

    if (layout.sheet) {
        draw_text(p, m, drawings.sheet.line);
        set_print_options(sheet, m);
        if (drawings.sheetFactor > 0.0)
            sheet.PrintCad(drawings.sheet.drawingStart, static_cast<float>(drawingScale * drawings.sheetFactor));
    }
    // A printer that writes a file saves it now, whole or not at all.
    if (!session.EndDoc())
        MyMessage(QStringLiteral("Can't Save Data Sheet"), session.OutputFile() + QLatin1Char('\n') + session.Error(), 0);
}
