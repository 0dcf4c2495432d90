// The drawing engine's list operations and redraw, and one whole calculation.
//
// - ClearDeleted with half of the elements marked deleted, and deleting every
//   element one by one (delete_element), at 1k, 10k and 100k elements: both
//   linear, so 100k costs about ten times 10k. ClearDeleted is timed twice:
//   on one drawing just filled (its elements still in the caches, which hold
//   10k elements but not 100k), and with every size working through 100k
//   elements in all (100 drawings of 1k, 10 of 10k, one of 100k), so that
//   every size meets the same caches and the ratio shows the growth of the
//   work alone.
// - Redraw of 100,000 short and 100,000 long lines against a plain QPainter
//   drawing the same lines with the same pen on the same bitmap, in the same
//   run, each repeated five times in a random order; the ratios of the
//   fastest repetitions (the least disturbed by the rest of the machine) are
//   printed after the table.
// - Calculate of the right cone 6 / 10 / 4 from its typed dimensions, end to
//   end (derivation, 3D rings and mesh, flat pattern, sheet, refresh) as the
//   window's commands run it, without a window.
#include <benchmark/benchmark.h>

#include "CadDrawMain.h"
#include "CadDrawOps.h"
#include "ConeCalculate.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "KeepingReporter.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int BitmapWidth = 1000;
constexpr int BitmapHeight = 800;
constexpr int RedrawLines = 100000;
constexpr TAlphaColor LineColour = 0xFFFFFFFFu;

// A drawing of n lines in a 1000 by 100 box; short lines are 0.5 long, long
// ones cross most of the box.
void fill_lines(TCadDraw &cad, int n, bool longLines)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> x(0.0, 1000.0);
    std::uniform_real_distribution<double> y(0.0, 100.0);
    cad.SetCurrentColor(LineColour);
    for (int i = 0; i < n; ++i) {
        const double x1 = x(random), y1 = y(random);
        if (longLines)
            cad.MakeLine(x1, y1, 0, 1000.0 - x1, 100.0 - y1, 0);
        else
            cad.MakeLine(x1, y1, 0, x1 + 0.5, y1 + 0.25, 0);
    }
}

// Fills the drawing with n short lines anew and marks every other one deleted.
void fill_half_deleted(TCadDraw &cad, int n)
{
    cad.Elements().Clear();
    fill_lines(cad, n, false);
    for (int i = 0; i < n; i += 2)
        cad.Elements().GetElement(i)->SetDeleted(true);
}

void BM_ClearDeletedWarm(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    TCadDraw cad;
    for (auto _ : state) {
        state.PauseTiming();
        fill_half_deleted(cad, n);
        state.ResumeTiming();
        cad.Elements().ClearDeleted();
        benchmark::DoNotOptimize(cad.Elements().Count());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ClearDeletedWarm)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

constexpr int ClearDeletedElements = 100000;

// The time given is per drawing: the time of all of them over their number.
void BM_ClearDeleted(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<TCadDraw>> drawings;
    for (int k = 0; k < ClearDeletedElements / n; ++k)
        drawings.push_back(std::make_unique<TCadDraw>());
    for (auto _ : state) {
        for (auto &cad : drawings)
            fill_half_deleted(*cad, n);
        const auto start = std::chrono::steady_clock::now();
        for (auto &cad : drawings)
            cad->Elements().ClearDeleted();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / static_cast<double>(drawings.size()));
        benchmark::DoNotOptimize(drawings.front()->Elements().Count());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ClearDeleted)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_DeleteOneByOne(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    TCadDraw cad;
    cad.SetBitmapSize(BitmapWidth, BitmapHeight);
    for (auto _ : state) {
        state.PauseTiming();
        cad.Elements().Clear();
        fill_lines(cad, n, false);
        cad.SetExtents();
        cad.ZoomAll();
        state.ResumeTiming();
        // Each delete erases its element from the bitmap first.
        for (int i = 0; i < n; ++i)
            delete_element(*cad.Elements().GetElement(i));
        benchmark::DoNotOptimize(cad.Elements().Count());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DeleteOneByOne)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// A drawing of the lines, fitted to its bitmap.
TCadDraw &redraw_drawing(bool longLines)
{
    static std::map<bool, TCadDraw *> drawings;
    TCadDraw *&cad = drawings[longLines];
    if (!cad) {
        cad = new TCadDraw;
        cad->SetBitmapSize(BitmapWidth, BitmapHeight);
        fill_lines(*cad, RedrawLines, longLines);
        cad->SetExtents();
        cad->ZoomAll();
    }
    return *cad;
}

double fastest(const std::vector<double> &times) { return *std::min_element(times.begin(), times.end()); }

void BM_Redraw(benchmark::State &state)
{
    TCadDraw &cad = redraw_drawing(state.range(0) != 0);
    for (auto _ : state)
        cad.Redraw();
}
BENCHMARK(BM_Redraw)->ArgName("long")->Arg(0)->Arg(1)->Repetitions(5)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// The same lines at the same pixels, drawn with the same pen by a plain
// QPainter on a bitmap of the same size and format, after the same clear.
void BM_RedrawPlainPainter(benchmark::State &state)
{
    TCadDraw &cad = redraw_drawing(state.range(0) != 0);
    std::vector<QLineF> lines;
    lines.reserve(RedrawLines);
    for (int i = 0; i < cad.Elements().Count(); ++i) {
        const TElement &e = *cad.Elements().GetElement(i);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cad.world_to_pixel(e.GetCoord(1), e.GetCoord(2), e.GetCoord(3), true, x1, y1);
        cad.world_to_pixel(e.GetCoord(4), e.GetCoord(5), e.GetCoord(6), true, x2, y2);
        lines.emplace_back(x1, y1, x2, y2);
    }
    QImage image(BitmapWidth, BitmapHeight, QImage::Format_ARGB32_Premultiplied);
    const QPen pen(QColor::fromRgba(LineColour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    for (auto _ : state) {
        image.fill(QColor::fromRgba(cad.GetBackgroundColor()));
        QPainter p(&image);
        p.setPen(pen);
        for (const QLineF &line : lines)
            p.drawLine(line);
    }
}
BENCHMARK(BM_RedrawPlainPainter)->ArgName("long")->Arg(0)->Arg(1)->Repetitions(5)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// The main window as the model sees it: the typed texts of a right cone
// 6 / 10 / 4 inches on a 48 by 96 sheet; everything else is ignored.
class TypedCone : public TConeUi {
public:
    QString text(const QString &control) const override { return texts.value(control); }
    void setText(const QString &control, const QString &t) override { texts[control] = t; }
    void setTextColor(const QString &, std::uint32_t) override {}
    double value(const QString &control) const override { return control == "NumSegments" ? 1.0 : 0.0; }
    void setValue(const QString &, double) override {}
    int unitIndex() const override { return 0; }
    int myMessage(const QString &, const QString &, int, const QString &) override { return 1; }
    void showMessage(const QString &) override {}
    void setStatus(const QString &) override {}

    QHash<QString, QString> texts{{"TopDiameter", "6"},  {"BottomDiameter", "10"}, {"ConeHeight", "4"},
                                  {"SheetWidth", "48"},  {"SheetHeight", "96"},    {"XClearenceEdit", "0.5"},
                                  {"YClearenceEdit", "0.5"}};
};

void BM_Calculate6104(benchmark::State &state)
{
    TypedCone ui;
    setConeUi(&ui);
    ui.cadDraw(QStringLiteral("CadDraw1")).SetBitmapSize(BitmapWidth, BitmapHeight);
    ui.cadDraw(QStringLiteral("CadDraw2")).SetBitmapSize(BitmapWidth, BitmapHeight);
    for (auto _ : state) {
        EditGuard = false;
        // As the window's commands run it: each drawing painted once.
        const TDisplayHold hold;
        if (!calculate()) {
            state.SkipWithError("the right cone 6 / 10 / 4 did not calculate");
            break;
        }
        refresh_after_calculate();
    }
    setConeUi(nullptr);
}
BENCHMARK(BM_Calculate6104)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Repetitions of the redraw and of its baseline take turns, so that a
    // slow spell of the machine does not fall on one side only.
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto ratio = [&](const std::string &a, const std::string &b) {
        // The fastest of the repetitions where a benchmark is repeated.
        const double x = reporter.time(a, "min");
        const double y = reporter.time(b, "min");
        if (x <= 0.0 || y <= 0.0)
            return;
        std::printf("%-40s %6.2f x %s\n", a.c_str(), x / y, b.c_str());
    };
    std::printf("\nRatios in this run:\n");
    ratio("BM_Redraw/long:0", "BM_RedrawPlainPainter/long:0");
    ratio("BM_Redraw/long:1", "BM_RedrawPlainPainter/long:1");
    for (const char *name : {"BM_ClearDeleted", "BM_ClearDeletedWarm", "BM_DeleteOneByOne"}) {
        ratio(std::string(name) + "/100000", std::string(name) + "/10000");
        ratio(std::string(name) + "/10000", std::string(name) + "/1000");
    }
    benchmark::Shutdown();
    return 0;
}
