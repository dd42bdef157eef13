// The loading-condition reader over any bytes, on a condition of two items, with any reference
// point. Properties: a file that reads leaves at most 32764 items with finite values; a refused
// file leaves the two items as they were; a condition that read, written about the zero
// reference and read back, is written again to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/file.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/offscreen_platform.h"
#include "platform/answers.h"
#include "tanks/load_conditions.h"

namespace {

// The condition written about the zero reference; the file's bytes.
std::string Written(LoadCondition& condition, const std::string& path) {
    TFile file(path);
    if (file.Open(1, 0, 0, 0, 0) != 0) {
        return std::string();
    }
    condition.WriteLoadingCondition(file, Point3D{});
    file.Close(1);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::SetUnexpectedModalHandler([](const std::string&, const std::string&) {});
        SetupLoadConditions();
        return true;
    }();
    (void)quiet;
    fuzz::TInput input(data, size);
    const Point3D reference{input.Double(-100.0, 100.0), input.Double(-10.0, 10.0),
                            input.Double(-10.0, 10.0)};
    const std::string path = fuzz::ScratchFolder() + "/condition.bql";
    if (!fuzz::WriteScratchFile(path, input.Rest())) {
        return 0;
    }
    LoadCondition& c = LoadConditionAt(1);
    c = LoadCondition();
    c.SetConditionNumber(1);
    c.Activate();
    c.SetItem(c.InsertItem(0), LoadItem{});
    c.InsertItem(1);
    LoadItem second;
    second.name = "Second";
    second.weight = 5.0;
    c.SetItem(2, second);
    TFile file(path);
    if (file.Open(0, 1, 0, 0, 0) != 0) {
        return 0;
    }
    const int code = c.ReadLoadingCondition(file, reference);
    file.Close();
    if (code != 0) {
        fuzz::Check(c.ItemCount() == 2 && c.Row(2).name == "Second" && c.Row(2).weight == 5.0,
                    "a refused file keeps the condition");
        return 0;
    }
    fuzz::Check(c.ItemCount() >= 0 && c.ItemCount() <= kMaxLoadItems, "at most 32764 items");
    for (int r = 1; r <= c.ItemCount(); ++r) {
        const LoadItem& item = c.Row(r);
        for (double v : {item.quantity, item.weight, item.lcg, item.vcg, item.tcg, item.fsMoment,
                         item.specificGravity, item.forwardExtent, item.aftExtent}) {
            fuzz::Check(std::isfinite(v), "finite values");
        }
    }
    // the first writing may turn the sign of a zero (0 - 0 is +0); from the second on the
    // bytes stay
    LoadCondition& back = LoadConditionAt(2);
    std::string previous = Written(c, fuzz::ScratchFolder() + "/0.bql");
    for (int round = 1; round <= 2; ++round) {
        back = LoadCondition();
        back.SetConditionNumber(1); // the header holds the file name the number gives
        TFile again(fuzz::ScratchFolder() + "/" + std::to_string(round - 1) + ".bql");
        fuzz::Check(again.Open(0, 1, 0, 0, 0) == 0 &&
                        back.ReadLoadingCondition(again, Point3D{}) == 0,
                    "a written condition reads back");
        again.Close();
        const std::string bytes =
            Written(back, fuzz::ScratchFolder() + "/" + std::to_string(round) + ".bql");
        fuzz::Check(round == 1 || bytes == previous, "written again to the same bytes");
        previous = bytes;
    }
    return 0;
}
