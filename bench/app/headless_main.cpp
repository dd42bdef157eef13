// The main of the benchmark programs that run the program: the shared programs end after the
// benchmarks, before the process's exit handlers take the windowing toolkit down.
#include <benchmark/benchmark.h>

#include "bench/app/headless_program.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::EndSharedObjects();
    return 0;
}
