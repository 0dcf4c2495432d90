// Rings and flat pattern of one part: make_cone plus plot_shape at the
// screen's 40 ring points (with the 3D mesh, as a calculation builds it) and
// at the PDF's 360 (rings only, as the export rebuilds them), for a right
// cone, a shifted cone and a triangulated transition (an elliptical top on a
// circular bottom, shifted). After the runs the program prints each time as
// a ratio to the right cone at 40 points, measured in the same run.
#include <benchmark/benchmark.h>

#include "TestApp.h"

#include "CadDrawMain.h"
#include "ConeDevelop.h"
#include "ConeRings.h"
#include "ConeTypes.h"
#include "Preview3D.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct BenchPart {
    const char *name;
    float T, B, H, shift, topWidth;
};

const BenchPart Parts[] = {
    {"right cone", 4, 10, 6, 0, 0},
    {"shifted cone", 4, 10, 6, 2, 0},
    {"triangulated transition", 6, 10, 6, 2, 4},
};

void set_part(const BenchPart &p, int resolution)
{
    Mycone = TConeData{};
    Mycone.TopDiameter = p.T;
    Mycone.BottomDiameter = p.B;
    Mycone.ConeHeight = p.H;
    Mycone.TopShift = p.shift;
    Mycone.TopEllipseWidth = p.topWidth;
    ScaleFactor = 1.0f;
    TPreview3D &pose = preview3D();
    pose = TPreview3D{};
    pose.TopAnchorX = p.shift;
    pose.TopAnchorY = -p.H;
    RingResolution = resolution;
}

void BM_Develop(benchmark::State &state)
{
    ensureApp();
    const BenchPart &part = Parts[state.range(0)];
    const int resolution = static_cast<int>(state.range(1));
    set_part(part, resolution);
    TCadDraw cad;
    const bool print = resolution != 40;
    for (auto _ : state) {
        make_cone(print);
        plot_shape(cad);
        benchmark::DoNotOptimize(cad.Elements().Count());
    }
    state.SetLabel(std::string(part.name) + " @" + std::to_string(resolution));
}
BENCHMARK(BM_Develop)
    ->ArgsProduct({{0, 1, 2}, {40, 360}})
    ->Unit(benchmark::kMicrosecond);

// Keeps the real time per iteration of every run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times.push_back({run.report_label, run.GetAdjustedRealTime()});
    }
    std::vector<std::pair<std::string, double>> times; // in the runs' unit
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!reporter.times.empty()) {
        const double base = reporter.times.front().second;
        std::printf("\nmake_cone + plot_shape, ratio to %s:\n", reporter.times.front().first.c_str());
        for (const auto &[label, time] : reporter.times)
            std::printf("  %-32s %10.1f us  x %.2f\n", label.c_str(), time, base > 0 ? time / base : 0.0);
    }
    benchmark::Shutdown();
    return 0;
}
