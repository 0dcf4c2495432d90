// Picking and wheel zooming on a drawing of 100,000 elements (lines, arcs and
// points scattered over 1000 x 1000 units, fitted into an 800 x 600 bitmap).
// A pick walks every element: its time is set against a bare walk that only
// reads each element's kind and coordinates. A wheel step on a drawing this
// large shows a preview; its time is set against a full redraw.
#include <benchmark/benchmark.h>

#include "CadDrawMain.h"
#include "KeepingReporter.h"
#include "TestApp.h"

#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr int kElements = 100000;

// The drawing, made once. Nothing lies within 50 units of (500, 500), so a
// pick there walks every element and finds none.
TCadDraw &drawing()
{
    static TCadDraw *cad = [] {
        ensureApp();
        auto *d = new TCadDraw;
        d->SetBitmapSize(800, 600);
        std::mt19937 rng(13);
        std::uniform_real_distribution<double> pos(0.0, 1000.0), len(-5.0, 5.0), angle(0.0, 360.0);
        int made = 0;
        while (made < kElements) {
            const double x = pos(rng), y = pos(rng);
            if ((x - 500) * (x - 500) + (y - 500) * (y - 500) < 60 * 60)
                continue;
            switch (made % 5) {
            case 0:
                d->MakePoint(x, y, 0);
                break;
            case 1:
                d->MakeArc(1, x, y, 0, 2, angle(rng), angle(rng));
                break;
            default:
                d->MakeLine(x, y, 0, x + len(rng), y + len(rng), 0);
                break;
            }
            ++made;
        }
        d->SetExtents();
        d->ZoomAll();
        return d;
    }();
    return *cad;
}

// The pixel of the world point (x, y).
void pixel_of(const TCadDraw &cad, double x, double y, int &px, int &py)
{
    double fx = 0, fy = 0;
    cad.world_to_pixel(x, y, 0, false, fx, fy);
    px = static_cast<int>(fx);
    py = static_cast<int>(fy);
}

void BM_WalkElements(benchmark::State &state)
{
    const TCadDraw &cad = drawing();
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < cad.Elements().Count(); ++i) {
            const TElement *e = cad.Elements().GetElement(i);
            if (e->Deleted())
                continue;
            sum += e->Etype() + e->GetCoord(1) + e->GetCoord(2) + e->GetCoord(4) + e->GetCoord(5);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_PickNothing(benchmark::State &state)
{
    TCadDraw &cad = drawing();
    int px = 0, py = 0;
    pixel_of(cad, 500, 500, px, py);
    for (auto _ : state) {
        int n = 0;
        TDPoint a, b, m, c;
        if (cad.pick2(0, px, py, n, a, b, m, c)) {
            state.SkipWithError("something was picked in the empty middle");
            return;
        }
    }
}

void BM_PickElement(benchmark::State &state)
{
    TCadDraw &cad = drawing();
    const TElement *e = cad.Elements().GetElement(kElements - 3); // a line near the end of the list
    int px = 0, py = 0;
    pixel_of(cad, e->GetCoord(1), e->GetCoord(2), px, py);
    for (auto _ : state) {
        int n = 0;
        TDPoint a, b, m, c;
        if (!cad.pick2(0, px, py, n, a, b, m, c)) {
            state.SkipWithError("nothing picked");
            return;
        }
    }
}

void BM_FullRedraw(benchmark::State &state)
{
    TCadDraw &cad = drawing();
    for (auto _ : state)
        cad.Redraw();
}

void BM_WheelStep(benchmark::State &state)
{
    TCadDraw &cad = drawing();
    cad.MouseMove(0, 400, 300);
    int delta = 120;
    for (auto _ : state) {
        bool handled = false;
        cad.MouseWheel(0, delta, handled);
        delta = -delta; // out and back in: the scale stays about the same
    }
    cad.MouseUp(mbLeft, 0, 400, 300);
}

void configure(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_WalkElements)->Apply(configure);
BENCHMARK(BM_PickNothing)->Apply(configure);
BENCHMARK(BM_PickElement)->Apply(configure);
BENCHMARK(BM_FullRedraw)->Apply(configure);
BENCHMARK(BM_WheelStep)->Apply(configure);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto median = [&reporter](const char *name) { return reporter.time(name, "median"); };
    const double walk = median("BM_WalkElements"), none = median("BM_PickNothing"), hit = median("BM_PickElement");
    const double redraw = median("BM_FullRedraw"), wheel = median("BM_WheelStep");
    if (walk > 0 && none > 0 && hit > 0)
        std::printf("Pick in %d elements: %.3f ms finding nothing, %.3f ms finding one (%.2f x and %.2f x a bare "
                    "walk of %.3f ms; %.1f %% and %.1f %% of 10 ms)\n",
                    kElements, none, hit, none / walk, hit / walk, walk, none * 10, hit * 10);
    if (redraw > 0 && wheel > 0)
        std::printf("Wheel step in %d elements: %.3f ms, %.4f x a full redraw (%.2f ms)\n", kElements, wheel,
                    wheel / redraw, redraw);
    benchmark::Shutdown();
    return 0;
}
