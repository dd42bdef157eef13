// The materials library reader over any bytes. Properties: a refused file leaves the library
// as New made it and its alert names the file; a file that reads gives curves within the point limit and a save of the
// result reads back to the same groups, shapes and materials.
#include <cstddef>
#include <cstdint>
#include <string>

#include "designdialogs/materials_library.h"
#include "fuzz/fuzz_support.h"
#include "platform/answers.h"

namespace {

bool AsNew(const MaterialsLibrary& library) {
    return library.GetGroupCount() == 1 && library.GetShapeCount(1) == 0 &&
           library.Materials().GetCount() == 0 && library.IsModified() == 0;
}

bool CurvesFit(const MaterialsLibrary& library) {
    TCurve curve;
    for (int g = 1; g <= library.GetGroupCount(); ++g) {
        for (int s = 1; s <= library.GetShapeCount(g); ++s) {
            library.GetShapeOutline(curve, g, s);
            if (curve.count > kMaxShapePoints) {
                return false;
            }
            for (int c = 1; c <= library.GetCutoutCountAt(g, s); ++c) {
                library.GetCutoutCurveAt(curve, g, s, c);
                if (curve.count > kMaxShapePoints) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::string alert;
    static const bool quiet = [] {
        platform::SetUnexpectedModalHandler(
            [](const std::string&, const std::string& text) { alert = text; });
        return true;
    }();
    (void)quiet;
    const std::string path = fuzz::ScratchFolder() + "/library.qnl";
    if (!fuzz::WriteScratchFile(path, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    alert.clear();
    MaterialsLibrary library;
    library.New();
    library.File().SetFullPath(path);
    library.Open();
    if (!alert.empty()) {
        fuzz::Check(AsNew(library), "a refused file leaves the library as new");
        fuzz::Check(alert.find("'" + path + "'") != std::string::npos, "a refusal names the file");
        return 0;
    }
    fuzz::Check(CurvesFit(library), "curves keep the point limit");
    const std::string again = fuzz::ScratchFolder() + "/again.qnl";
    library.File().SetFullPath(again);
    library.Save();
    MaterialsLibrary back;
    back.New();
    back.File().SetFullPath(again);
    back.Open();
    fuzz::Check(alert.empty() && back.GetGroupCount() == library.GetGroupCount() &&
                    back.Materials().GetCount() == library.Materials().GetCount(),
                "a saved library reads back");
    for (int g = 1; g <= library.GetGroupCount(); ++g) {
        fuzz::Check(back.GetShapeCount(g) == library.GetShapeCount(g), "shapes read back");
    }
    return 0;
}
