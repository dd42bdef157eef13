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

constexpr double kLength = 100.0; // m
constexpr double kBeam = 10.0;
constexpr double kDraft = 6.25;

// The strip u0..u1 of the hull: control points are the blossoms of the quadratic x(u),
// f(u) = 4u(1 - u), g(v) = 1 - v^2 and z(v) at (a, a), (a, b), (b, b) of each interval.
bool AddStrip(double u0, double u1) {
    if (AddSurface() == 0) {
        return false;
    }
    TSurface& s = *GetSurface(SurfaceCount());
    if (SetControlNetSize(s, 2, 2) == 0) {
        return false;
    }
    const double us[3][2] = {{u0, u0}, {u0, u1}, {u1, u1}};
    const double vs[3][2] = {{0, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 3; ++i) {
        const double a = us[i][0], b = us[i][1];
        for (int j = 0; j < 3; ++j) {
            const double c = vs[j][0], d = vs[j][1];
            TControlPoint& p = SurfaceNetPoint(s, i, j);
            p.x = -kLength / 2 + kLength * (a + b) / 2;
            p.y = kBeam / 2 * (2 * (a + b) - 4 * a * b) * (1 - c * d);
            p.z = kDraft * (c + d) / 2;
            p.w = 1.0;
        }
    }
    s.uOrder = 3;
    s.vOrder = 3;
    return true;
}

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
        if (!AddStrip(static_cast<double>(k) / n, static_cast<double>(k + 1) / n)) {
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
