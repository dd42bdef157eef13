// The DXF reader over any bytes, with the second default import configuration and no dialog.
// Properties: the reading ends with the stop flag and the point buffer cleared, every stored
// point finite, at most 10 million points, every polyline of two points or more; every alert
// names the file, and a file refused ("is not a DXF file") leaves nothing imported.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <stdlib.h>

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
        fuzz::Check(alert.find(named) != std::string::npos ||
                        alert == "There is not enough memory to read the DXF file",
                    "every alert names the file");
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
    ResetImportedGeometry();
    return 0;
}
