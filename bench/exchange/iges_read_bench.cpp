// Reading IGES files of rational B-spline surfaces (entity 128), from the opening of the file
// to its close, with the second default import configuration: 200 surfaces with 10 x 10
// control nets, the most the store keeps, within 500 ms on one core; and eight surfaces of
// 1001 x 1001 control points, the largest nets read, within a peak of 500 MB for the whole
// process (the "peak MB" counter). The settings and the files in a temporary folder of their
// own.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/iges_import.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/file.h"

namespace {

constexpr int kDegree = 3;

// The text in columns 1 to 72, the section letter and the sequence number, CR LF.
void PutLine(std::FILE* out, const std::string& text, char letter, int number) {
    std::fprintf(out, "%-72.72s%c%7d\r\n", text.c_str(), letter, number);
}

// The parameter data of surface n with a net x net of control points.
std::string Surface(int n, int net) {
    const int k = net - 1;
    std::string text = "128," + std::to_string(k) + "," + std::to_string(k) + ",3,3,0,0,1,0,0,";
    char value[40];
    for (int direction = 0; direction < 2; ++direction) {
        for (int i = 0; i <= k + kDegree + 1; ++i) {
            const int inner = i - kDegree;
            const double u = inner < 0 ? 0.0 : inner > k - kDegree + 1 ? 1.0
                                                 : double(inner) / (k - kDegree + 1);
            std::snprintf(value, sizeof value, "%.6f,", u);
            text += value;
        }
    }
    for (int p = 0; p < net * net; ++p) {
        text += "1.,";
    }
    for (int j = 0; j < net; ++j) {
        for (int i = 0; i < net; ++i) {
            std::snprintf(value, sizeof value, "%.6f,%.6f,%.6f,", i * 1.5 + n, j * 0.75,
                          0.01 * i * j);
            text += value;
        }
    }
    return text + "0.,1.,0.,1.;";
}

// The text cut into P-line data fields of at most 64 columns after a comma; each given to put.
template <class Put> void ForEachDataField(const std::string& text, Put put) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.size(), start + 64);
        if (end < text.size()) {
            end = text.rfind(',', end - 1) + 1;
        }
        put(text.substr(start, end - start));
        start = end;
    }
}

// A file of the surfaces in the benchmarks' folder, written once per name; empty when it
// could not be. Each surface's text is made twice (for its directory entry, then for its
// parameter lines), so that the writing holds one at a time.
std::string SurfacesFile(const std::string& name, int surfaces, int net) {
    static const std::string folder = [] {
        char pattern[] = "/tmp/corvalind-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return std::string();
        }
        setenv("XDG_CONFIG_HOME", pattern, 1);
        return std::string(pattern);
    }();
    if (folder.empty()) {
        return std::string();
    }
    const std::string file = folder + "/" + name;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        return std::string();
    }
    PutLine(out, "Surfaces", 'S', 1);
    PutLine(out, "1H,,1H;,5HBench,12Hsurfaces.igs,5HBench,3H1.0,32,38,6,308,15,", 'G', 1);
    PutLine(out, "5HBench,1.0,6,1HM,1,0.01,13H261228.120000,0.0001,100.0,;", 'G', 2);
    int p = 0;
    for (int n = 0; n < surfaces; ++n) {
        int lines = 0;
        ForEachDataField(Surface(n, net), [&](const std::string&) { ++lines; });
        char d[80];
        std::snprintf(d, sizeof d, "%8d%8d%8d%8d%8d%8d%8d%8d%8s", 128, p + 1, 0, 0, 0, 0, 0, 0,
                      "00000000");
        PutLine(out, d, 'D', 2 * n + 1);
        std::snprintf(d, sizeof d, "%8d%8d%8d%8d%8d", 128, 0, 0, lines, 0);
        PutLine(out, d, 'D', 2 * n + 2);
        p += lines;
    }
    p = 0;
    for (int n = 0; n < surfaces; ++n) {
        ForEachDataField(Surface(n, net), [&](const std::string& field) {
            char text[80];
            std::snprintf(text, sizeof text, "%-64s %7d", field.c_str(), 2 * n + 1);
            PutLine(out, text, 'P', ++p);
        });
    }
    char t[80];
    std::snprintf(t, sizeof t, "S%7dG%7dD%7dP%7d", 1, 2, 2 * surfaces, p);
    PutLine(out, t, 'T', 1);
    return std::fclose(out) == 0 ? file : std::string();
}

// The process's peak resident memory in MB.
double PeakMegabytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ReadSurfaces(benchmark::State& state, const std::string& path, int surfaces) {
    if (path.empty()) {
        state.SkipWithError("the IGES file could not be written");
        return;
    }
    LoadImportConfigurations();
    ImportOptions().SetCurrentConfigurationNumber(2);
    for (auto _ : state) {
        TFile file(path);
        ReadIgesGeometry(file);
    }
    if (CountImportedSurfaces() != surfaces) {
        state.SkipWithError("not every surface was read");
    }
    state.counters["peak MB"] = PeakMegabytes();
    ResetImportedGeometry();
}

void BM_ReadIgesSurfaces(benchmark::State& state) {
    static const std::string path = SurfacesFile("surfaces.igs", 200, 10);
    ReadSurfaces(state, path, 200);
}
BENCHMARK(BM_ReadIgesSurfaces)->Unit(benchmark::kMillisecond);

void BM_ReadLargeIgesNets(benchmark::State& state) {
    static const std::string path = SurfacesFile("nets.igs", 8, 1001);
    ReadSurfaces(state, path, 8);
}
BENCHMARK(BM_ReadLargeIgesNets)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
