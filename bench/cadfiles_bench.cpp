// Writing and reading CAD files of 10,000 and 100,000 elements in each
// format, in memory (the file system's speed is not measured). The ezdxf
// script beside this file (cadfiles_ezdxf_timing.py) times ezdxf writing the
// same entities, for comparison with the DXF writer.
#include "CadDrawOps.h"
#include "CadFileCommon.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// Lines, arcs, points and circles in turn, spread over a few layers.
struct BenchDrawing {
    TSettings settings;
    TElements elements;
    explicit BenchDrawing(int n)
    {
        for (int i = 0; i < n; ++i) {
            const double x = (i % 1000) * 1.25, y = (i / 1000) * 0.75;
            const int layer = 1 + i % 7;
            switch (i % 4) {
            case 0:
                make_element(settings, elements, etLine, 0xFFFFFFFFu, x, y, 0, x + 3.5, y - 2.25, 0, 0, 0, layer, 0, 1);
                break;
            case 1:
                make_element(settings, elements, etArc, 0xFFFF0000u, x, y, 0, 2.5, 15, 195, 0, 0, layer, 0, 1);
                break;
            case 2:
                make_element(settings, elements, etPoint, 0xFF00FF00u, x, y, 1.5, 0, 0, 0, 0, 0, layer, 0, 1);
                break;
            default:
                make_element(settings, elements, etCircle, 0xFF0000FFu, x, y, 0, 1.75, 0, 0, 0, 0, layer, 0, 1);
                break;
            }
        }
    }
};

const BenchDrawing &drawing(int n)
{
    static std::unique_ptr<BenchDrawing> small, large;
    auto &slot = n <= 10000 ? small : large;
    if (!slot)
        slot = std::make_unique<BenchDrawing>(n);
    return *slot;
}

std::string written(int type, const BenchDrawing &d)
{
    std::string out;
    switch (type) {
    case ctCdl:
        write_cdl(d.settings, d.elements, out);
        break;
    case ctDxf:
        write_dxf(d.settings, d.elements, out);
        break;
    default:
        write_iges(d.settings, d.elements, out, QStringLiteral("bench.igs"));
        break;
    }
    return out;
}

void BM_Write(benchmark::State &state, int type)
{
    const BenchDrawing &d = drawing(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = written(type, d);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Read(benchmark::State &state, int type)
{
    const std::string text = written(type, drawing(static_cast<int>(state.range(0))));
    int made = 0;
    for (auto _ : state) {
        TSettings s;
        TElements e;
        switch (type) {
        case ctCdl:
            read_cdl(s, e, text, 0);
            break;
        case ctDxf:
            read_dxf(s, e, text, 0);
            break;
        default:
            read_iges(s, e, text);
            break;
        }
        made = e.Count();
    }
    state.counters["elements"] = made;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK_CAPTURE(BM_Write, cdl, ctCdl)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, dxf, ctDxf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, iges, ctIges)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, cdl, ctCdl)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, dxf, ctDxf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, iges, ctIges)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Best of a few wall-clock runs, in seconds.
template <class F>
double best_seconds(F f, int runs = 5)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

double read_seconds(int type, int n)
{
    const std::string text = written(type, drawing(n));
    return best_seconds([&] {
        TSettings s;
        TElements e;
        if (type == ctCdl)
            read_cdl(s, e, text, 0);
        else if (type == ctDxf)
            read_dxf(s, e, text, 0);
        else
            read_iges(s, e, text);
    });
}

// The figures compared in this run: the DXF writer against ezdxf writing the
// same entities, and how reading grows from 10,000 to 100,000 elements.
void print_ratios()
{
    const double dxf = best_seconds([] { benchmark::DoNotOptimize(written(ctDxf, drawing(100000)).size()); });
    std::printf("\nDXF writer, 100,000 elements: %.4f s\n", dxf);
    QProcess p;
    // Found through the source folder, which __FILE__ need not name in full
    // (a compiler cache may shorten it to a relative path).
    const QString script = QStringLiteral(QUENLAR_BENCH_DIR "/cadfiles_ezdxf_timing.py");
    p.start(QStringLiteral("/usr/bin/python3"), {script, QStringLiteral("100000")});
    p.waitForFinished(600000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("written in ([0-9.]+) s")).match(out);
    if (m.hasMatch()) {
        const double ezdxf = m.captured(1).toDouble();
        std::printf("%s\nDXF writer is %.1f times as fast as ezdxf's writing\n", qPrintable(out), ezdxf / dxf);
    } else {
        std::printf("ezdxf timing failed: %s %s\n", qPrintable(out), qPrintable(p.readAllStandardError()));
    }
    for (const auto &[type, name] : {std::pair{ctCdl, "CDL"}, std::pair{ctDxf, "DXF"}, std::pair{ctIges, "IGES"}}) {
        const double small = read_seconds(type, 10000), large = read_seconds(type, 100000);
        std::printf("%s reader: 10,000 elements %.4f s, 100,000 elements %.4f s, ratio %.2f\n", name, small, large,
                    large / small);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The settings hold fonts and brushes: a GUI application must exist.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_ratios();
    return 0;
}
