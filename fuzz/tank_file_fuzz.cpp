// The tank file reader over any bytes, on a model of two items. Properties: a file that reads
// leaves at most 256 items with finite boxes and permeabilities and at most 28 rows each; a
// refused file leaves the two items, their rows and the saved flag as they were; ids are unique
// and within 1..32767 (not 99), names at most 31 bytes ending at a whole character; a model
// that read, written and read into an empty model, is written again to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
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

// The last UTF-8 sequence of the text is complete (the reader makes names from
// Windows-1252, so they are valid UTF-8 up to the cut).
bool EndsAtWholeCharacter(const std::string& text) {
    std::size_t continuation = 0;
    std::size_t k = text.size();
    while (k > 0 && (static_cast<unsigned char>(text[k - 1]) & 0xC0) == 0x80) {
        --k;
        ++continuation;
    }
    if (k == 0) {
        return continuation == 0;
    }
    const unsigned char lead = static_cast<unsigned char>(text[k - 1]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return continuation == length - 1;
}

// The model written as a tank file with its calibration block; the file's bytes.
std::string Written(const std::string& path) {
    TFile file(path);
    if (file.Open(1, 0, 0, 0, 0) != 0) {
        return std::string();
    }
    WriteTankFile(file, 0.0, 0.0, 10.0);
    WriteCalibrationTables(file);
    file.Close(1);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
    std::set<std::int32_t> ids;
    for (int i = 1; i <= TankCount(); ++i) {
        fuzz::Check(Finite(TankAt(i)), "finite values");
        fuzz::Check(TankCalibrationRowCount(i) <= kMaxCalibrationRows, "at most 28 rows");
        const std::int32_t id = TankAt(i).id;
        fuzz::Check(id >= 1 && id <= 32767 && id != 99 && ids.insert(id).second,
                    "ids unique, 1..32767 and not 99");
        const std::string& name = TankName(i);
        fuzz::Check(name.size() <= 31 && EndsAtWholeCharacter(name),
                    "names of at most 31 bytes, no character split");
    }
    // the first writing may round a box limit moved by the zero point; from the second on
    // the bytes stay
    std::string previous = Written(fuzz::ScratchFolder() + "/0.bqt");
    for (int round = 1; round <= 2; ++round) {
        ResetTankModel();
        TFile again(fuzz::ScratchFolder() + "/" + std::to_string(round - 1) + ".bqt");
        fuzz::Check(again.Open(0, 1, 0, 0, 0) == 0 &&
                        ReadTankFile(again, 0.0, 0.0, 10.0, &version) == 1 &&
                        ReadCalibrationTables(again) == 1,
                    "a written model reads back");
        again.Close();
        const std::string bytes =
            Written(fuzz::ScratchFolder() + "/" + std::to_string(round) + ".bqt");
        fuzz::Check(round == 1 || bytes == previous, "written again to the same bytes");
        previous = bytes;
    }
    return 0;
}
