// The strength limit section reader over any bytes, on a table of one record. Properties: a
// section that reads leaves no more records than its bytes can hold, names of at most 31
// bytes, finite values and flags of 0 or 1; a refused one leaves the record as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/file.h"
#include "fuzz/fuzz_support.h"
#include "stability/strength_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::ScratchFolder() + "/limits.bin";
    if (!fuzz::WriteScratchFile(path, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    ClearStrengthLimits();
    AddStrengthLimit();
    StrengthLimitAt(1).SetValue(strength_value::position, 5.0);
    TFile file(path);
    if (file.Open(0, 1, 0, 0, 0) != 0) {
        return 0;
    }
    const int code = ReadStrengthLimits(file);
    file.Close();
    if (code != 0) {
        fuzz::Check(StrengthLimitCount() == 1 && StrengthLimitName(1) == "Mod1" &&
                        StrengthLimitPosition(1) == 5.0,
                    "a refused section keeps the table");
        return 0;
    }
    fuzz::Check(static_cast<std::size_t>(StrengthLimitCount()) * kStrengthLimitRecordSize + 8 <=
                    size,
                "no more records than the bytes hold");
    for (int i = 1; i <= StrengthLimitCount(); ++i) {
        const StrengthLimitRecord& r = StrengthLimitAt(i);
        // 31 bytes of the file, each at most 3 bytes of UTF-8.
        fuzz::Check(r.name.size() <= 3 * kStrengthLimitNameLength, "a short name");
        for (double v : r.values) {
            fuzz::Check(std::isfinite(v), "finite values");
        }
        for (std::int32_t f : r.flags) {
            fuzz::Check(f == 0 || f == 1, "flags 0 or 1");
        }
    }
    SortStrengthLimits();
    (void)SectionModulusAt(0.0);
    return 0;
}
