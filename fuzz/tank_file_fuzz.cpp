// The tank file reader over any bytes, on a model of two items. Properties: a file that reads
// leaves at most 256 items with finite boxes and permeabilities and at most 28 rows each; a
// refused file leaves the two items, their rows and the saved flag as they were.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/file.h"
#include "fuzz/fuzz_support.h"
#include "platform/answers.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_file.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"

namespace {

bool Finite(const TTank& t) {
    for (double v : {t.foreX, t.aftX, t.aftPortY, t.aftStarboardY, t.aftTopZ, t.aftBottomZ,
                     t.forePortY, t.foreStarboardY, t.foreTopZ, t.foreBottomZ,
                     t.intactPermeability, t.damagedPermeability, t.specificGravity}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::SetUnexpectedModalHandler([](const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string path = fuzz::ScratchFolder() + "/tanks.bqt";
    if (!fuzz::WriteScratchFile(path, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    ResetTankModel();
    InsertNewTank(0);
    InsertNewTank(1);
    TankAt(1).name = "One";
    TankAt(2).foreX = 7.0;
    TankModel().saved = 0;
    TFile file(path);
    if (file.Open(0, 1, 0, 0, 0) != 0) {
        return 0;
    }
    int version = 0;
    if (ReadTankFile(file, 0.0, 0.0, 10.0, &version) != 1) {
        fuzz::Check(TankCount() == 2 && TankName(1) == "One" && TankAt(2).foreX == 7.0 &&
                        TankModel().saved == 0,
                    "a refused file keeps the model");
    } else {
        ReadCalibrationTables(file);
    }
    file.Close();
    fuzz::Check(TankCount() <= kMaxTanks, "at most 256 items");
    for (int i = 1; i <= TankCount(); ++i) {
        fuzz::Check(Finite(TankAt(i)), "finite values");
        fuzz::Check(TankCalibrationRowCount(i) <= kMaxCalibrationRows, "at most 28 rows");
    }
    return 0;
}
