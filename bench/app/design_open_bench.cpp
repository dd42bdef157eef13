// Opening a design of many surfaces in the running program, headless: the Wigley hull cut
// into n strips along its length, each an exact 3 x 3 patch, written by the program's design
// writer and opened as File > Open Design opens it (the attachment, views and windows
// included). Budget: 400 surfaces (the most a design holds) open within 250 ms, and 400
// within 2.2 times 200; in instructions (valgrind --tool=callgrind, RelWithDebInfo) the open of
// 400 within 2.5 G, 1.3 times what the extents over the meshes alone cost. Memory: a surface
// holds curve storage only for the curves it has, so the process that opens 400 surfaces peaks
// within 80 MB resident (/usr/bin/time -f %M with --benchmark_filter='/400$'; about 47 MB
// for '/1$').
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/app/headless_program.h"
#include "bench/quiet_stdout.h"
#include "bench/wigley_strip.h"
#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "geometry/surface_list.h"

namespace {

// The program, started once; the strip designs written once each into its folder.
class TProgram {
public:
    static TProgram& Get() { return bench::Shared<TProgram>(); }
    bench::THeadlessProgram& Program() { return program; }

    // The design of n strips; empty when it could not be written.
    const std::string& Strips(int n) {
        auto known = files.find(n);
        if (known != files.end()) {
            return known->second;
        }
        std::string path = program.Folder() + "/strips" + std::to_string(n) + ".tld";
        InitSurfaceModule();
        InitDesignGrid();
        SetDesignLoaded(0);
        bool made = true;
        for (int k = 0; made && k < n; ++k) {
            made = wigley::AddStrip(static_cast<double>(k) / n,
                                    static_cast<double>(k + 1) / n) != nullptr;
        }
        if (made) {
            const std::vector<std::uint8_t> bytes = DesignFileBytes(n, std::time_t{0});
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        } else {
            path.clear();
        }
        InitSurfaceModule();
        return files.emplace(n, path).first->second;
    }

private:
    bench::THeadlessProgram program;
    std::map<int, std::string> files;
};

void BM_OpenDesignInProgram(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TProgram& p = TProgram::Get();
    bench::TQuietStdout quiet;
    const std::string path = p.Strips(n);
    bool ok = !path.empty();
    for (auto _ : state) {
        ok = ok && p.Program().OpenDesign(path) && SurfaceCount() == n;
    }
    if (!ok || p.Program().Failed()) {
        state.SkipWithError("the design did not open");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_OpenDesignInProgram)
    ->Arg(1)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
