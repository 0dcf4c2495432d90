#include "PrintFlatPattern.h"

#include "CadDrawMain.h"
#include "ConeControls.h"
#include "ConeDevelop.h"
#include "ConeOps.h"
#include "ConeRings.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "MyAppData.h"
#include "MyFileOps.h"
#include "MyMessage.h"
#include "PdfPattern.h"

namespace {

const QString TooBigText = QStringLiteral("Printed Pattern is too big to print");
const QString NoPatternText = QStringLiteral("No flat pattern to print");

TCadDraw &flat() { return coneUi().cadDraw(controlName(ConeControl::CadDraw1)); }

} // namespace

TPrintOutcome write_flat_pattern_pdf(const QString &path, QString *error, TPrintLayout *layoutOut)
{
    TCadDraw &cad = flat();
    const std::int32_t savedResolution = RingResolution;
    RingResolution = get_number_of_bends() > 3 ? 360 : 100;
    make_cone(true);
    plot_shape(cad);

    const TSettings &s = cad.CadSettings();
    TPrintLayout layout = layout_print_tiles(s.min_x, s.min_y, s.max_x, s.max_y);
    TPrintOutcome outcome;
    if (layout.tooBig()) {
        coneUi().setStatus(TooBigText);
        outcome = TPrintOutcome::TooManyTiles;
    } else {
        const std::string text = pdf_file_text(layout, printable_lines(cad.Elements()));
        if (layout.usedPages() == 0)
            outcome = TPrintOutcome::NoPattern;
        else if (writeFileBytes(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())), error))
            outcome = TPrintOutcome::Written;
        else
            outcome = TPrintOutcome::WriteFailed;
    }

    RingResolution = savedResolution;
    make_cone(true);
    draw_print_boxes(cad, layout);
    if (layoutOut)
        *layoutOut = layout;
    return outcome;
}

void PrintFlatPattern()
{
    if (!has_enough_cone_data() || printable_lines(flat().Elements()).empty()) {
        MyMessage(NoPatternText, QStringLiteral("Calculate the part first."), 0);
        return;
    }
    if (ScaleFactor != 1.0f) {
        MyMessage(TooBigText, QStringLiteral("Parts of 100 inches or more are drawn scaled down and cannot be printed "
                                             "at full size."),
                  0);
        return;
    }
    const QString path = SaveFileDialog(QStringLiteral("PDF"), QStringLiteral("pdf"), make_filename(QStringLiteral("pdf")));
    if (path.isEmpty())
        return;
    QString error;
    switch (write_flat_pattern_pdf(path, &error)) {
    case TPrintOutcome::Written:
        RunFile(path);
        break;
    case TPrintOutcome::NoPattern:
        MyMessage(NoPatternText, QStringLiteral("No line of the pattern falls on a page."), 0);
        break;
    case TPrintOutcome::TooManyTiles:
        break; // the status line says so
    case TPrintOutcome::WriteFailed:
        MyMessage(QStringLiteral("Can't Save PDF File"), path + QLatin1Char('\n') + error, 0);
        break;
    }
}
