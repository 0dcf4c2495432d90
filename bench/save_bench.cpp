// The one save routine over a file that is there: a part file (1 KiB) and a
// large drawing (4 MiB), saved as the program saves them (the file and then
// its folder synced), against the same save without the folder's sync, the
// routine as it was before, measured in the same run. The files lie in the
// system's temporary folder.
#include <benchmark/benchmark.h>

#include "FileSave.h"
#include "KeepingReporter.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

// The routine without the folder's sync.
class NoFolderSync : public TFileSaveSeam {
public:
    int syncFolder(const QByteArray &) override { return 0; }
};

void BM_Save(benchmark::State &state, bool folderSync)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quenlar-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("part.cone"));
    const QByteArray bytes(static_cast<qsizetype>(state.range(0)), 'x');
    NoFolderSync plain;
    if (!folderSync)
        setFileSaveSeam(&plain);
    QString reason;
    for (auto _ : state) {
        if (!save_file_bytes(path, bytes, &reason)) {
            state.SkipWithError(reason.toStdString().c_str());
            break;
        }
    }
    setFileSaveSeam(nullptr);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_Save, synced, true)
    ->Arg(1024)
    ->Arg(4 << 20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, without_folder_sync, false)
    ->Arg(1024)
    ->Arg(4 << 20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nSave with the folder synced, ratio to the save without (medians):\n");
    for (const char *size : {"1024", "4194304"}) {
        const double synced = reporter.time(std::string("BM_Save/synced/") + size, "median");
        const double plain = reporter.time(std::string("BM_Save/without_folder_sync/") + size, "median");
        std::printf("  %8s bytes: %8.3f ms against %8.3f ms, x %.2f\n", size, synced, plain,
                    plain > 0 ? synced / plain : 0.0);
    }
    benchmark::Shutdown();
    return 0;
}
