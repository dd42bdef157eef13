// Reading a DXF file of 100 000 LINE entities into the imported geometry store, from the
// opening of the file to its close, with the second default import configuration. Budget:
// 500 ms on one core. And a DXF file of 200 MB (LINE entities and a POLYLINE of 200 000
// vertices): within 20 s on one core and a peak of 1 GB for the whole process (the "peak MB"
// counter). The settings and the files in a temporary folder of their own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <string>

#include "exchange/dxf_reader.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/file.h"

namespace {

constexpr int kLines = 100000;
constexpr long kLargeBytes = 200L << 20;
constexpr int kPolylineVertices = 200000;

// The folder of the benchmark's files and settings, made once; empty when it could not be.
const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/corvalind-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return std::string();
        }
        setenv("XDG_CONFIG_HOME", pattern, 1);
        return std::string(pattern);
    }();
    return folder;
}

void PutLine(std::FILE* out, int i) {
    std::fprintf(out,
                 "  0\nLINE\n  8\n0\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n 11\n%.6f\n 21\n"
                 "%.6f\n 31\n1.5\n",
                 i * 0.001, i * 0.002, i * 0.001 + 1.0, i * 0.002 - 1.0);
}

// The 200 MB file, written once; empty when it could not be. *lines the LINE entities in it.
std::string LargeFile(long* lines) {
    static long count = 0;
    static const std::string path = [] {
        if (Folder().empty()) {
            return std::string();
        }
        const std::string file = Folder() + "/large.dxf";
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr) {
            return std::string();
        }
        std::fputs("  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n 66\n1\n", out);
        for (int i = 0; i < kPolylineVertices; ++i) {
            std::fprintf(out, "  0\nVERTEX\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n", i * 0.01,
                         i * 0.02);
        }
        std::fputs("  0\nSEQEND\n", out);
        while (std::ftell(out) < kLargeBytes) {
            PutLine(out, static_cast<int>(count++));
        }
        std::fputs("  0\nENDSEC\n  0\nEOF\n", out);
        return std::fclose(out) == 0 ? file : std::string();
    }();
    *lines = count;
    return path;
}

// The process's peak resident memory in MB.
double PeakMegabytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The file, written once; empty when it could not be.
std::string LinesFile() {
    static const std::string path = [] {
        if (Folder().empty()) {
            return std::string();
        }
        const std::string file = Folder() + "/lines.dxf";
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr) {
            return std::string();
        }
        std::fputs("  0\nSECTION\n  2\nENTITIES\n", out);
        for (int i = 0; i < kLines; ++i) {
            PutLine(out, i);
        }
        std::fputs("  0\nENDSEC\n  0\nEOF\n", out);
        return std::fclose(out) == 0 ? file : std::string();
    }();
    return path;
}

// The file read once per iteration with the import configuration the benchmarks use.
void ReadTimed(benchmark::State& state, const std::string& path) {
    LoadImportConfigurations();
    ImportOptions().SetCurrentConfigurationNumber(2);
    for (auto _ : state) {
        TFile file(path);
        ReadDxfGeometry(file);
    }
}

void BM_ReadDxfLines(benchmark::State& state) {
    const std::string path = LinesFile();
    if (path.empty()) {
        state.SkipWithError("the DXF file could not be written");
        return;
    }
    ReadTimed(state, path);
    int lines = 0, circles = 0, polylines = 0, points = 0, segments = 0;
    GetImportedCounts(&lines, &circles, &polylines, &points, &segments);
    if (lines != kLines) {
        state.SkipWithError("not every line was read");
    }
    ResetImportedGeometry();
}
BENCHMARK(BM_ReadDxfLines)->Unit(benchmark::kMillisecond);

void BM_ReadLargeDxf(benchmark::State& state) {
    long expected = 0;
    const std::string path = LargeFile(&expected);
    if (path.empty()) {
        state.SkipWithError("the DXF file could not be written");
        return;
    }
    ReadTimed(state, path);
    int lines = 0, circles = 0, polylines = 0, points = 0, segments = 0;
    GetImportedCounts(&lines, &circles, &polylines, &points, &segments);
    if (lines != expected || polylines != 1) {
        state.SkipWithError("not every entity was read");
    }
    state.counters["peak MB"] = PeakMegabytes();
    ResetImportedGeometry();
}
BENCHMARK(BM_ReadLargeDxf)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
