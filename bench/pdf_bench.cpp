// The flat-pattern PDF of the 10/4/6 cone (bottom 10, top 4, height 6 inches)
// with a 10 degree top angle, drawn
// at 360 points per ring (four bends), written without dialog and opening;
// against the calculation of the same part as the baseline of this run.
#include <benchmark/benchmark.h>

#include "CommitEdit.h"
#include "KeepingReporter.h"
#include "ConeCalculate.h"
#include "MainUnit.h"
#include "PrintFlatPattern.h"
#include "SettingsUnit.h"
#include "StartUp.h"
#include "TestApp.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The static flag means the forms and the part are made only once, so both benchmarks, in whatever
// order they run, time the same calculated part.
void setUpPart()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    ensureApp();
    createForms();
    SettingsForm->UnitsComboBox->setCurrentIndex(0);
    const std::map<QString, QString> values = {
        {"TopDiameter", "4"}, {"BottomDiameter", "10"}, {"ConeHeight", "6"}, {"TopAngle", "10"}};
    for (const auto &[name, text] : values)
        MainForm->findChild<TCommitEdit *>(name)->setText(text);
    // With signals blocked, no valueChanged handler runs for this change, so the single
    // CalculateMenuClick below is the only calculation done during setup.
    MainForm->BendSpinBox->blockSignals(true);
    MainForm->BendSpinBox->setValue(4);
    MainForm->BendSpinBox->blockSignals(false);
    MainForm->CalculateMenuClick(MainForm);
}

void BM_CalculatePart(benchmark::State &state)
{
    setUpPart();
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate());
}

void BM_FlatPatternPdf(benchmark::State &state)
{
    setUpPart();
    // The part is checked once, untimed, so that a part that fails to calculate is reported as an
    // error rather than timed.
    if (!calculate()) {
        state.SkipWithError("the part does not calculate");
        return;
    }
    // The temporary folder and the file in it are removed when dir goes out of scope, and every
    // iteration overwrites the same path.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/pattern.pdf");
    for (auto _ : state) {
        // Any outcome other than Written stops the run, so a partial or refused write is never
        // timed.
        if (write_flat_pattern_pdf(path) != TPrintOutcome::Written) {
            state.SkipWithError("no file written");
            return;
        }
    }
}

// Both runs repeat nine times and report only aggregates, whose median main reads back from the
// reporter.
BENCHMARK(BM_CalculatePart)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FlatPatternPdf)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double base = reporter.time("BM_CalculatePart", "median");
    const double pdf = reporter.time("BM_FlatPatternPdf", "median");
    // A missing or zero median skips the line; for example, 30 ms for the PDF against a 6 ms base
    // prints "5.00 x".
    if (base > 0 && pdf > 0)
        std::printf("Flat-pattern PDF: median %.2f ms, %.2f x the calculation of the part (%.2f ms)\n", pdf, pdf / base,
                    base);
    benchmark::Shutdown();
    return 0;
}
