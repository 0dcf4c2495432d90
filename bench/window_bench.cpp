// Calculate of the right cone 6 / 10 / 4 inches on a 48 by 96 sheet, end to
// end through the main window on the offscreen platform: the window shown at
// 900 by 700 with the "Flat Shape" tab in front, the Calculate command as the
// menu runs it (clearing, derivation, 3D rings and mesh, flat pattern, sheet,
// refresh of camera, zoom and edits, result labels), and the window's events
// processed after each run, so that the drawings reach the screen as they do
// for a user.
#include <benchmark/benchmark.h>

#include "CadDrawWidget.h"
#include "CommitEdit.h"
#include "KeepingReporter.h"
#include "MainUnit.h"
#include "SettingsUnit.h"
#include "StartUp.h"
#include "TestApp.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>

#include <cstdio>
#include <map>

namespace {

bool setUpWindow()
{
    static bool ready = false;
    static bool made = false;
    if (made)
        return ready;
    made = true;
    ensureApp();
    createForms();
    SettingsForm->UnitsComboBox->setCurrentIndex(0);
    const std::map<QString, QString> values = {{"TopDiameter", "6"},     {"BottomDiameter", "10"},
                                               {"ConeHeight", "4"},      {"SheetWidth", "48"},
                                               {"SheetHeight", "96"},    {"XClearenceEdit", "0.5"},
                                               {"YClearenceEdit", "0.5"}};
    for (const auto &[name, text] : values)
        MainForm->findChild<TCommitEdit *>(name)->setText(text);
    MainForm->resize(900, 700);
    MainForm->show();
    MainForm->TabControl1->setCurrentWidget(MainForm->FlatTab);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    MainForm->CalculateMenuClick(MainForm->CalculateMenu);
    QApplication::processEvents();
    ready = !MainForm->CadDraw1->Cad().Bitmap().isNull() && !MainForm->CadDraw2->Cad().Bitmap().isNull() &&
            MainForm->CadDraw1->Cad().Elements().Count() > 0 && MainForm->CadDraw2->Cad().Elements().Count() > 0;
    return ready;
}

void BM_CalculateThroughWindow6104(benchmark::State &state)
{
    if (!setUpWindow()) {
        state.SkipWithError("the window did not show the right cone 6 / 10 / 4 in both drawings");
        return;
    }
    for (auto _ : state) {
        MainForm->CalculateMenuClick(MainForm->CalculateMenu);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CalculateThroughWindow6104)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double t = reporter.time("BM_CalculateThroughWindow6104", "median");
    if (t > 0)
        std::printf("Calculate 6/10/4 end to end through the main window (offscreen): median %.3f ms\n", t);
    benchmark::Shutdown();
    return 0;
}
