// The import configurations loaded from any settings file. Properties: every accessor and
// mapping for the configuration numbers 0 .. count + 1 stays inside the list and answers a
// finite coordinate for a finite point; a save and a reload give the same list.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "fuzz/fuzz_support.h"
#include "platform/settings.h"

namespace {

// The list as text, ArcRes as it is stored (single precision).
std::vector<std::string> Listed() {
    std::vector<std::string> lines;
    const TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    // The list counts from 1, so the last configuration is At(Count()).
    for (int n = 1; n <= list.Count(); ++n) {
        const ImportConfiguration& c = list.At(n);
        std::string line = c.Name;
        for (std::int32_t v : {c.Units, c.XDir, c.XPos, c.YDir, c.YPos, c.ZDir, c.ZPos, c.RevU,
                               c.RevW, c.SwapUW}) {
            line += "|" + std::to_string(v);
        }
        // to_string keeps six decimals, so a difference smaller than that does not show in the
        // comparison.
        line += "|" + std::to_string(static_cast<float>(c.ArcRes));
        lines.push_back(line);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // This has to precede any use of the settings path, since each input deletes the folder that
    // holds the settings file. The final 1 replaces a value already set.
    setenv("XDG_CONFIG_HOME", fuzz::ScratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = platform::SettingsFilePath();
    std::error_code error;
    // Clears what the previous input saved. With the error code neither call throws; a folder that
    // could not be made shows up as a failed write below, and the input is skipped.
    std::filesystem::remove_all(file.parent_path(), error);
    std::filesystem::create_directories(file.parent_path(), error);
    if (!fuzz::WriteScratchFile(file, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    // The file was replaced behind the settings code, so it is read again before the list is built
    // from it.
    platform::ReloadSettings();
    LoadImportConfigurations();
    TImportOptionsDialog& options = ImportOptions();
    options.SetImportKind("DXF", kImportKindDxf);
    options.EnsureImportKind();
    const int count = options.GetConfigurationCount();
    fuzz::Check(count >= 1 && count <= kMaxImportConfigurations, "1 .. 1000 configurations");
    fuzz::Check(options.CurrentConfigurationNumber() >= 1 &&
                    options.CurrentConfigurationNumber() <= count,
                "the remembered configuration lies in the list");
    // Taken once the import kind is set, this list is the reference for both later comparisons.
    const std::vector<std::string> before = Listed();
    // With 3 configurations n runs from 0 to 4, one beyond each end.
    for (int n = 0; n <= count + 1; ++n) {
        options.SetCurrentConfigurationNumber(n);
        const ImportConfiguration copy = options.GetImportConfiguration(n);
        // Checks two routes: the copy fetched by number, and GetArcRes, which takes no number and
        // relies on the current configuration set above.
        fuzz::Check(std::isfinite(copy.ArcRes) && std::isfinite(options.GetArcRes()),
                    "a finite arc segment length");
        std::int32_t dir = 0;
        std::int32_t pos = 0;
        options.GetXAxis(&dir, &pos);
        options.GetYAxis(&dir, &pos);
        options.GetZAxis(&dir, &pos);
        (void)(options.GetUnits() + options.GetRevU() + options.GetRevW() + options.GetSwapUW());
        // The three coordinates differ unless p is 0: 1.5 gives the point 1.5, 3, 4.5.
        for (const double p : {0.0, 1.5, -1e6}) {
            for (const bool raw : {false, true}) {
                fuzz::Check(std::isfinite(options.MapImportX(p, 2 * p, 3 * p, raw)) &&
                                std::isfinite(options.MapImportY(p, 2 * p, 3 * p, raw)) &&
                                std::isfinite(options.MapImportZ(p, 2 * p, 3 * p, raw)),
                            "finite mapped coordinates");
            }
        }
    }
    fuzz::Check(Listed() == before, "reading changes no configuration");
    // The loop ended by asking for count + 1; number 1 exists because count is at least 1.
    options.SetCurrentConfigurationNumber(1);
    SaveImportConfigurations();
    // Reading the file again makes the last comparison test what was saved, not what was still in
    // memory.
    platform::ReloadSettings();
    LoadImportConfigurations();
    fuzz::Check(Listed() == before, "a save and a reload give the same list");
    return 0;
}
