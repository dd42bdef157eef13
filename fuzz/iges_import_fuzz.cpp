// The IGES file model and reader over any bytes, with the second default import configuration
// and no dialog. Properties: the file is closed afterwards, at most 200 surfaces are stored,
// each with a net of (K1 + 1) x (K2 + 1) finite control points within the index limits; every
// alert names the file, and a file refused ("is not an IGES file") leaves nothing imported.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <stdlib.h>

#include "exchange/iges_import.h"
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_CONFIG_HOME", fuzz::ScratchFolder().c_str(), 1);
    platform::SetUnexpectedModalHandler(
        [](const std::string&, const std::string& text) { Alerts() += text + "\n"; });
    LoadImportConfigurations();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::ScratchFolder() + "/in.igs";
    if (!fuzz::WriteScratchFile(path, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    ImportOptions().SetCurrentConfigurationNumber(2);
    TFile file(path);
    Alerts().clear();
    ReadIgesGeometry(file);
    fuzz::Check(!file.IsOpen(), "the file is closed");
    const int count = CountImportedSurfaces();
    const std::string alerts = Alerts();
    const std::string named = "'" + file.GetFullPath() + "'";
    for (std::size_t at = 0; at < alerts.size(); at = alerts.find('\n', at) + 1) {
        const std::string alert = alerts.substr(at, alerts.find('\n', at) - at);
        fuzz::Check(alert.find(named) != std::string::npos, "every alert names the file");
    }
    if (alerts.find("is not an IGES file") != std::string::npos) {
        fuzz::Check(count == 0, "a refused file leaves nothing imported");
    }
    fuzz::Check(count >= 0 && count <= kMaxImportedSurfaces, "at most 200 surfaces");
    for (int n = 1; n <= count; ++n) {
        const IgesRationalSurfaceEntity& s = GetStoredSurface(n);
        fuzz::Check(s.K1 >= 1 && s.K1 <= kMaxIgesSurfaceIndex && s.K2 >= 1 &&
                        s.K2 <= kMaxIgesSurfaceIndex && s.M1 >= 1 && s.M1 <= s.K1 &&
                        s.M2 >= 1 && s.M2 <= s.K2,
                    "indices and degrees in range");
        fuzz::Check(s.controlPoints.Count() == (s.K1 + 1) * (s.K2 + 1) &&
                        s.weights.Count() == s.controlPoints.Count(),
                    "a whole net");
        for (int p = 1; p <= s.controlPoints.Count(); ++p) {
            const Point3D& q = s.controlPoints.At(p);
            fuzz::Check(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z),
                        "finite control points");
        }
    }
    ResetImportedGeometry();
    return 0;
}
