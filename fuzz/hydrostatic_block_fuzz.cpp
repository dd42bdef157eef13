// The hydrostatic block reader over any bytes, with or without the tank model. Properties: a
// block that reads leaves at most 200 sections, curves of at most 9999 points, section lines
// of at most 200 and at most 40 down-flooding points; a refused block leaves the section set
// and the points as they were.
#include <cstddef>
#include <cstdint>
#include <string>

#include "design/design_opening.h"
#include "foundation/file.h"
#include "fuzz/fuzz_support.h"
#include "platform/answers.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/hydrostatic_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::SetUnexpectedModalHandler([](const std::string&, const std::string&) {});
        SetUpHullSectionSet();
        return true;
    }();
    (void)quiet;
    fuzz::TInput input(data, size);
    const int tankModel = input.Int(0, 1);
    const std::string path = fuzz::ScratchFolder() + "/block.blk";
    if (!fuzz::WriteScratchFile(path, input.Rest())) {
        return 0;
    }
    SetHullSectionCountBucket(1);
    HullSectionSet().position[0] = 3.0f;
    ClearDownFloodingPoints();
    InsertDownFloodingPoint(1);
    DesignFileObject().Reset();
    DesignFileObject().SetFullPath(path);
    if (ReadHydrostaticBlock(0, Point3D{0, 0, 0}, 1, tankModel) != 1) {
        fuzz::Check(HullSectionCount() == 1 && HullSectionPosition(1) == 3.0f,
                    "a refused block keeps the sections");
        fuzz::Check(DownFloodingPointCount() == 1, "a refused block keeps the points");
        return 0;
    }
    fuzz::Check(HullSectionCount() <= kMaxHullSections, "at most 200 sections");
    for (int i = 1; i <= HullSectionCount(); ++i) {
        fuzz::Check(HullSectionCurve(i).count <= kMaxBlockCurvePoints, "curves of 9999 points");
    }
    for (const TCurve& line : HullSectionSet().lines) {
        fuzz::Check(line.count <= kMaxMarginLinePoints, "section lines of 200 points");
    }
    fuzz::Check(DownFloodingPointCount() <= kMaxDownFloodingPoints, "at most 40 points");
    return 0;
}
