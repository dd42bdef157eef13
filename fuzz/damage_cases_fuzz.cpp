// The damage-case reader over any bytes, on three items and two cases. Properties: a block
// that reads leaves at least one case, each with one flag per item, flags 0 or 1 and the
// current case among them; a refused block leaves the cases as they were; cases that read are
// written, read back and written again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/file.h"
#include "fuzz/fuzz_support.h"
#include "platform/answers.h"
#include "tanks/damage_case_file.h"
#include "tanks/damage_cases.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"

namespace {

// The cases written as a block; the file's bytes.
std::string Written(const std::string& path) {
    TFile file(path);
    if (file.Open(1, 0, 0, 0, 0) != 0) {
        return std::string();
    }
    WriteDamageCases(file);
    file.Close(1);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::SetUnexpectedModalHandler([](const std::string&, const std::string&) {});
        ResetTankModel();
        for (int i = 0; i < 3; ++i) {
            InsertNewTank(TankCount());
        }
        return true;
    }();
    (void)quiet;
    const std::string path = fuzz::ScratchFolder() + "/cases.dcs";
    if (!fuzz::WriteScratchFile(path, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    TDamageCaseList& list = DamageCases();
    list.ResetToIntact();
    list.AddCase();
    list.CaseAt(2).Flag(3) = 1;
    const std::string name = list.CaseAt(2).Name();
    TFile file(path);
    if (file.Open(0, 1, 0, 0, 0) != 0) {
        return 0;
    }
    const int code = ReadDamageCases(file);
    file.Close();
    if (code != 0) {
        fuzz::Check(list.CaseCount() == 2 && list.CaseAt(2).Name() == name &&
                        list.CaseAt(2).Flag(3) == 1 && list.CurrentCaseIndex() == 1,
                    "a refused block keeps the cases");
        return 0;
    }
    fuzz::Check(list.CaseCount() >= 1, "at least one case");
    fuzz::Check(list.CurrentCaseIndex() >= 1 && list.CurrentCaseIndex() <= list.CaseCount(),
                "the current case exists");
    for (int c = 1; c <= list.CaseCount(); ++c) {
        fuzz::Check(list.CaseAt(c).FlagCount() == TankCount(), "one flag per item");
        for (int j = 1; j <= TankCount(); ++j) {
            const std::int32_t flag = list.CaseAt(c).Flag(j);
            fuzz::Check(flag == 0 || flag == 1, "flags 0 or 1");
        }
    }
    const std::string first = Written(fuzz::ScratchFolder() + "/first.dcs");
    TFile again(fuzz::ScratchFolder() + "/first.dcs");
    fuzz::Check(again.Open(0, 1, 0, 0, 0) == 0 && ReadDamageCases(again) == 0,
                "written cases read back");
    again.Close();
    fuzz::Check(Written(fuzz::ScratchFolder() + "/second.dcs") == first,
                "written again to the same bytes");
    return 0;
}
