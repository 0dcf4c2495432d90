/*
 * Develops the flat pattern into a drawing of its own for printing and writes it as a tiled PDF.
 * develop_for_print installs a TPrintConeUi for the length of make_cone and plot_shape. The
 * development then reads the window's controls, draws into the given drawing and writes nothing to
 * the window, and afterwards the cone is rebuilt at the saved ring resolution.
 * write_flat_pattern_pdf tiles that drawing's extents and turns the result into a TPrintOutcome.
 * PrintFlatPattern checks the window's pattern, asks for a path and reports that outcome.
 */
#include "PrintFlatPattern.h"

#include "CadDrawMain.h"
#include "ConeControls.h"
#include "ConeDevelop.h"
#include "ConeOps.h"
#include "ConeRings.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "FileSave.h"
#include "MyAppData.h"
#include "MyFileOps.h"
#include "MyMessage.h"
#include "PdfPattern.h"

namespace {

const QString TooBigText = QStringLiteral("Printed Pattern is too big to print");
const QString NoPatternText = QStringLiteral("No flat pattern to print");

TCadDraw &flat() { return coneUi().cadDraw(controlName(ConeControl::CadDraw1)); }

// The window as the print development sees it: the controls are read as
// they stand, and whatever the development would write into the window (the
// extents label, the panels, the status line) is dropped; the flat-pattern
// drawing is the development's own.
class TPrintConeUi final : public TConeUi {
public:
    // Installed as the UI on construction and replaced by the window on destruction, so its
    // lifetime bounds the redirect.
    TPrintConeUi(TConeUi &window, TCadDraw &pattern) : FWindow(window), FPattern(pattern) { setConeUi(this); }
    ~TPrintConeUi() override { setConeUi(&FWindow); }

    QString text(const QString &c) const override { return FWindow.text(c); }
    void setText(const QString &, const QString &) override {}
    void setTextColor(const QString &, std::uint32_t) override {}
    double value(const QString &c) const override { return FWindow.value(c); }
    void setValue(const QString &, double) override {}
    int unitIndex() const override { return FWindow.unitIndex(); }
    int myMessage(const QString &title, const QString &body, int kind, const QString &caption) override
    {
        return FWindow.myMessage(title, body, kind, caption);
    }
    void showMessage(const QString &t) override { FWindow.showMessage(t); }
    void setStatus(const QString &) override {}
    bool isChecked(const QString &c) const override { return FWindow.isChecked(c); }
    TCadDraw &cadDraw(const QString &name) override
    {
        // Only the flat-pattern drawing is redirected; any other drawing is the window's own.
        return name == controlName(ConeControl::CadDraw1) ? FPattern : FWindow.cadDraw(name);
    }

private:
    TConeUi &FWindow;
    TCadDraw &FPattern;
};

} // namespace

void develop_for_print(TCadDraw &pattern)
{
    pattern.Elements().Clear();
    // The window's layers and views, so that the extents are measured alike.
    pattern.CadSettings().Assign(flat().CadSettings());
    const std::int32_t savedResolution = RingResolution;
    const float savedFlatAngle = FlatAngle;
    // More than 3 bends gives 360 points per ring; 3 or fewer give 100.
    RingResolution = get_number_of_bends() > 3 ? 360 : 100;
    {
        // Ends with the inner block, so the window's UI is back before the cone is made again
        // below.
        const TPrintConeUi quiet(coneUi(), pattern);
        make_cone(true);
        plot_shape(pattern);
    }
    RingResolution = savedResolution;
    // Remade at the saved resolution, so the window's model is the one it had before. FlatAngle is
    // set after this call, so the value from before the print development is the one left.
    make_cone(true);
    FlatAngle = savedFlatAngle;
}

TPrintOutcome write_flat_pattern_pdf(const QString &path, QString *error, TPrintLayout *layoutOut)
{
    TCadDraw cad;
    develop_for_print(cad);

    const TSettings &s = cad.CadSettings();
    TPrintLayout layout = layout_print_tiles(s.min_x, s.min_y, s.max_x, s.max_y);
    TPrintOutcome outcome;
    // Nothing is written. The status text goes to the window's UI, which is back in place by now.
    if (layout.tooBig()) {
        coneUi().setStatus(TooBigText);
        outcome = TPrintOutcome::TooManyTiles;
    } else {
        const std::string text = pdf_file_text(layout, printable_lines(cad.Elements()));
        // A layout with no used page writes no file, even though the PDF text was built.
        if (layout.usedPages() == 0)
            outcome = TPrintOutcome::NoPattern;
        else if (save_file_bytes(path, text.data(), static_cast<qint64>(text.size()), error))
            outcome = TPrintOutcome::Written;
        else
            outcome = TPrintOutcome::WriteFailed;
    }

    // The layout is handed out with every outcome, TooManyTiles included.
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
    // Any scale other than exactly 1 means the calculation drew the part scaled, so a print would
    // not be full size.
    if (ScaleFactor != 1.0f) {
        MyMessage(TooBigText, QStringLiteral("Parts of 100 inches or more are drawn scaled down and cannot be printed "
                                             "at full size."),
                  0);
        return;
    }
    const QString path = SaveFileDialog(QStringLiteral("PDF"), QStringLiteral("pdf"), make_filename(QStringLiteral("pdf")));
    // An empty path means the dialog was cancelled: nothing is written or reported.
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
