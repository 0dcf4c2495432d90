// Baseline of the benchmark programs: parsing one typed dimension.
#include <benchmark/benchmark.h>

#include "MCPARSER.h"

static void BM_ParseExpression(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(parsew("SQRT(2)*4+21/2"));
    }
}
BENCHMARK(BM_ParseExpression);

BENCHMARK_MAIN();
