// Opening a design file of many surfaces: the Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2)
// cut into n strips along its length, each an exact 3 x 3 patch, written by the program and
// read back (the untrimmed surfaces' blocks passed over by their length). Budget: 400 surfaces (the most a design holds) open
// within 0.5 s, and the time grows about linearly with the count.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/wigley_strip.h"
#include "design/byte_stream.h"
#include "design/design_file.h"
#include "design/design_grid.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

using wigley::AddStrip;

// The trimming library's part of reading: each block passed over by its length.
class TBlockSkipper : public TDesignServices {
public:
    bool ReadTrimBlock(TByteReader& r, TRegionStore*) override {
        std::uint32_t kind = 0, length = 0;
        return r.U32(&kind) && r.U32(&length) && r.Skip(length);
    }
};

void ResetModel() {
    InitSurfaceModule();
    InitDesignGrid();
    SetDesignLoaded(0);
}

// The design file of n strips, at a private temporary path; empty when it could not be made.
std::string WriteStrips(int n) {
    ResetModel();
    for (int k = 0; k < n; ++k) {
        if (AddStrip(static_cast<double>(k) / n, static_cast<double>(k + 1) / n) == nullptr) {
            return std::string();
        }
    }
    const std::vector<std::uint8_t> bytes = DesignFileBytes(n, std::time_t{0});
    const std::string path =
        "/tmp/corvalind-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tld";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

void BM_OpenDesignOfManySurfaces(benchmark::State& state) {
    TBlockSkipper services;
    SetDesignServices(&services);
    const int n = static_cast<int>(state.range(0));
    const std::string path = WriteStrips(n);
    for (auto _ : state) {
        state.PauseTiming();
        ResetModel();
        state.ResumeTiming();
        if (path.empty() || ReadDesign(path, {}) != 1 || SurfaceCount() != n) {
            state.SkipWithError("the design did not open");
            break;
        }
    }
    std::remove(path.c_str());
    SetDesignServices(nullptr);
    state.SetComplexityN(n);
}
BENCHMARK(BM_OpenDesignOfManySurfaces)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
