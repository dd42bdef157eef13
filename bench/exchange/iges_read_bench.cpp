// Reading an IGES file of 200 rational B-spline surfaces (entity 128) with 10 x 10 control
// nets, the most the store keeps, from the opening of the file to its close, with the second
// default import configuration. Budget: 500 ms on one core. The settings and the file in a
// temporary folder of their own.
#include <benchmark/benchmark.h>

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

constexpr int kSurfaces = 200;
constexpr int kNet = 10; // points along each direction
constexpr int kDegree = 3;

// The text in columns 1 to 72, the section letter and the sequence number, CR LF.
void PutLine(std::FILE* out, const std::string& text, char letter, int number) {
    std::fprintf(out, "%-72.72s%c%7d\r\n", text.c_str(), letter, number);
}

std::string Surface(int n) {
    const int k = kNet - 1;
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
    for (int p = 0; p < kNet * kNet; ++p) {
        text += "1.,";
    }
    for (int j = 0; j < kNet; ++j) {
        for (int i = 0; i < kNet; ++i) {
            std::snprintf(value, sizeof value, "%.6f,%.6f,%.6f,", i * 1.5 + n, j * 0.75,
                          0.01 * i * j);
            text += value;
        }
    }
    return text + "0.,1.,0.,1.;";
}

// The file, written once; empty when it could not be.
std::string SurfacesFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/corvalind-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return std::string();
        }
        setenv("XDG_CONFIG_HOME", pattern, 1);
        const std::string file = std::string(pattern) + "/surfaces.igs";
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr) {
            return std::string();
        }
        PutLine(out, "Surfaces", 'S', 1);
        PutLine(out, "1H,,1H;,5HBench,12Hsurfaces.igs,5HBench,3H1.0,32,38,6,308,15,", 'G', 1);
        PutLine(out, "5HBench,1.0,6,1HM,1,0.01,13H261228.120000,0.0001,100.0,;", 'G', 2);
        std::vector<std::vector<std::string>> records;
        int p = 0;
        for (int n = 0; n < kSurfaces; ++n) {
            const std::string text = Surface(n);
            std::vector<std::string> lines;
            for (std::size_t start = 0; start < text.size();) {
                std::size_t end = std::min(text.size(), start + 64);
                if (end < text.size()) {
                    end = text.rfind(',', end - 1) + 1;
                }
                lines.push_back(text.substr(start, end - start));
                start = end;
            }
            char d[80];
            std::snprintf(d, sizeof d, "%8d%8d%8d%8d%8d%8d%8d%8d%8s", 128, p + 1, 0, 0, 0, 0, 0,
                          0, "00000000");
            PutLine(out, d, 'D', 2 * n + 1);
            std::snprintf(d, sizeof d, "%8d%8d%8d%8d%8d", 128, 0, 0,
                          static_cast<int>(lines.size()), 0);
            PutLine(out, d, 'D', 2 * n + 2);
            p += static_cast<int>(lines.size());
            records.push_back(std::move(lines));
        }
        p = 0;
        for (int n = 0; n < kSurfaces; ++n) {
            for (const std::string& line : records[static_cast<std::size_t>(n)]) {
                char text[80];
                std::snprintf(text, sizeof text, "%-64s %7d", line.c_str(), 2 * n + 1);
                PutLine(out, text, 'P', ++p);
            }
        }
        char t[80];
        std::snprintf(t, sizeof t, "S%7dG%7dD%7dP%7d", 1, 2, 2 * kSurfaces, p);
        PutLine(out, t, 'T', 1);
        return std::fclose(out) == 0 ? file : std::string();
    }();
    return path;
}

void BM_ReadIgesSurfaces(benchmark::State& state) {
    const std::string path = SurfacesFile();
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
    if (CountImportedSurfaces() != kSurfaces) {
        state.SkipWithError("not every surface was read");
    }
    ResetImportedGeometry();
}
BENCHMARK(BM_ReadIgesSurfaces)->Unit(benchmark::kMillisecond);

} // namespace
