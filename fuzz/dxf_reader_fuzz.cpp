// The DXF reader over any bytes, with the second default import configuration and no dialog.
// Properties: the reading ends with the stop flag and the point buffer cleared, every stored
// point finite, at most 10 million points, every polyline of two points or more; every alert
// names the file, and a file refused ("is not a DXF file") leaves nothing imported; the lines
// read, written by the DXF line writer and read again, are the same lines.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <stdlib.h>

#include "exchange/dxf_line_writer.h"
#include "exchange/dxf_reader.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/file.h"
#include "fuzz/fuzz_support.h"
#include "platform/answers.h"

namespace {

std::string& Alerts() {
    static std::string text;
    return text;
}

bool Finite(double x, double y, double z) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

// Read -> write -> read: the lines read, written by the DXF line writer, read back as the
// same lines mapped once more by the configuration, to the writer's six decimals.
void WriteAndReadBack(int lines) {
    std::vector<std::array<double, 6>> read(static_cast<std::size_t>(lines));
    for (int n = 1; n <= lines; ++n) {
        std::array<double, 6>& a = read[static_cast<std::size_t>(n - 1)];
        GetImportedLine(n, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
    }
    TFile out(fuzz::ScratchFolder() + "/out.dxf");
    fuzz::Check(BeginDxfFile(out), "the line writer opens its file");
    for (const std::array<double, 6>& a : read) {
        SetDxfLastPoint(a[0], a[1], a[2]);
        WriteDxfLine(a[3], a[4], a[5]);
    }
    fuzz::Check(EndDxfFile() == 0, "the line writer writes its file");
    TFile again(out.GetFullPath());
    Alerts().clear();
    ReadDxfGeometry(again);
    int lines2 = 0, circles = 0, polylines = 0, points = 0, segments = 0;
    GetImportedCounts(&lines2, &circles, &polylines, &points, &segments);
    fuzz::Check(lines2 == lines && circles + polylines == 0 && Alerts().empty(),
                "the lines written read back whole, without an alert");
    TImportOptionsDialog& options = ImportOptions();
    for (int n = 1; n <= lines; ++n) {
        const std::array<double, 6>& a = read[static_cast<std::size_t>(n - 1)];
        double b[6];
        GetImportedLine(n, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]);
        for (int end = 0; end < 2; ++end) {
            const double* p = &a[static_cast<std::size_t>(3 * end)];
            const double mapped[3] = {options.MapImportX(p[0], p[1], p[2], false),
                                      options.MapImportY(p[0], p[1], p[2], false),
                                      options.MapImportZ(p[0], p[1], p[2], false)};
            for (int k = 0; k < 3; ++k) {
                const double expected = static_cast<float>(mapped[k]);
                fuzz::Check(std::fabs(b[3 * end + k] - expected) <=
                                1e-6 + 1e-6 * std::fabs(expected),
                            "a line read back is the line written");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_CONFIG_HOME", fuzz::ScratchFolder().c_str(), 1);
    platform::SetUnexpectedModalHandler(
        [](const std::string&, const std::string& text) { Alerts() += text + "\n"; });
    LoadImportConfigurations();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::ScratchFolder() + "/in.dxf";
    if (!fuzz::WriteScratchFile(path, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    ImportOptions().SetCurrentConfigurationNumber(2);
    TFile file(path);
    Alerts().clear();
    ReadDxfGeometry(file);
    const std::string alerts = Alerts();
    fuzz::Check(ImportStopFlag() == 0 && BufferedImportPointCount() == 0,
                "the reading ends cleared");
    int lines = 0, circles = 0, polylines = 0, points = 0, segments = 0;
    GetImportedCounts(&lines, &circles, &polylines, &points, &segments);
    const std::string named = "'" + file.GetFullPath() + "'";
    for (std::size_t at = 0; at < alerts.size(); at = alerts.find('\n', at) + 1) {
        const std::string alert = alerts.substr(at, alerts.find('\n', at) - at);
        fuzz::Check(alert.find(named) != std::string::npos, "every alert names the file");
    }
    if (alerts.find("is not a DXF file") != std::string::npos) {
        fuzz::Check(lines + circles + polylines == 0, "a refused file leaves nothing imported");
    }
    fuzz::Check(points >= 0 && points <= kMaxImportedPoints, "at most 10 million points");
    double a[6];
    for (int n = 1; n <= lines; ++n) {
        GetImportedLine(n, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
        fuzz::Check(Finite(a[0], a[1], a[2]) && Finite(a[3], a[4], a[5]), "finite lines");
    }
    for (int n = 1; n <= circles; ++n) {
        GetImportedCircle(n, &a[0], &a[1], &a[2]);
        fuzz::Check(Finite(a[0], a[1], a[2]), "finite circles");
    }
    for (int n = 1; n <= polylines; ++n) {
        int count = 0;
        int closed = 0;
        GetImportedPolylineInfo(n, &count, &closed);
        fuzz::Check(count >= 2, "polylines of two points or more");
        for (int k = 1; k <= count; ++k) {
            GetImportedPolylinePoint(n, k, &a[0], &a[1], &a[2]);
            fuzz::Check(Finite(a[0], a[1], a[2]), "finite polyline points");
        }
    }
    // the writer syncs its file to the disk: one input in 16 (by its size) keeps the pace
    if (lines > 0 && size % 16 == 0) {
        WriteAndReadBack(lines);
    }
    ResetImportedGeometry();
    return 0;
}
