// Reading a DXF file of 100 000 LINE entities into the imported geometry store, from the
// opening of the file to its close, with the second default import configuration. Budget:
// 500 ms on one core. The settings and the file in a temporary folder of their own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "exchange/dxf_reader.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/file.h"

namespace {

constexpr int kLines = 100000;

// The file, written once; empty when it could not be.
std::string LinesFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/corvalind-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return std::string();
        }
        setenv("XDG_CONFIG_HOME", pattern, 1);
        const std::string file = std::string(pattern) + "/lines.dxf";
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr) {
            return std::string();
        }
        std::fputs("  0\nSECTION\n  2\nENTITIES\n", out);
        for (int i = 0; i < kLines; ++i) {
            std::fprintf(out,
                         "  0\nLINE\n  8\n0\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n 11\n%.6f\n 21\n"
                         "%.6f\n 31\n1.5\n",
                         i * 0.001, i * 0.002, i * 0.001 + 1.0, i * 0.002 - 1.0);
        }
        std::fputs("  0\nENDSEC\n  0\nEOF\n", out);
        return std::fclose(out) == 0 ? file : std::string();
    }();
    return path;
}

void BM_ReadDxfLines(benchmark::State& state) {
    const std::string path = LinesFile();
    if (path.empty()) {
        state.SkipWithError("the DXF file could not be written");
        return;
    }
    LoadImportConfigurations();
    ImportOptions().SetCurrentConfigurationNumber(2);
    for (auto _ : state) {
        TFile file(path);
        ReadDxfGeometry(file);
    }
    int lines = 0, circles = 0, polylines = 0, points = 0, segments = 0;
    GetImportedCounts(&lines, &circles, &polylines, &points, &segments);
    if (lines != kLines) {
        state.SkipWithError("not every line was read");
    }
    ResetImportedGeometry();
}
BENCHMARK(BM_ReadDxfLines)->Unit(benchmark::kMillisecond);

} // namespace
