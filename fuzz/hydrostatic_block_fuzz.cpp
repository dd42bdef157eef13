// The hydrostatic block reader over any bytes, with or without the tank part, the tank model's
// readers installed. Properties: a block that reads leaves at most 200 sections, curves of at
// most 9999 points, section lines of at most 200, at most 40 down-flooding points, at most 256
// items and damage cases with one flag per item; a refused block leaves the section set, the
// points, the tank model, the damage cases and loading condition 1 as they were.
#include <cstddef>
#include <cstdint>
#include <string>

#include "design/design_opening.h"
#include "foundation/file.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/offscreen_platform.h"
#include "platform/answers.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/hydrostatic_block.h"
#include "sections/section_services.h"
#include "tanks/damage_cases.h"
#include "tanks/load_conditions.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_section_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::SetUnexpectedModalHandler([](const std::string&, const std::string&) {});
        SetUpHullSectionSet();
        SectionServices().tanks.Install(&TankModelSectionServices());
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
    ResetTankModel();
    InsertNewTank(0);
    InsertNewTank(1);
    TankAt(2).foreX = 7.0;
    DamageCases().ResetToIntact();
    SetupLoadConditions();
    LoadConditionAt(1).InsertItem(0);
    DesignFileObject().Reset();
    DesignFileObject().SetFullPath(path);
    if (ReadHydrostaticBlock(0, Point3D{0, 0, 0}, 1, tankModel) != 1) {
        fuzz::Check(HullSectionCount() == 1 && HullSectionPosition(1) == 3.0f,
                    "a refused block keeps the sections");
        fuzz::Check(DownFloodingPointCount() == 1, "a refused block keeps the points");
        fuzz::Check(TankCount() == 2 && TankAt(2).foreX == 7.0, "a refused block keeps the tanks");
        fuzz::Check(DamageCases().CaseCount() == 1 && DamageCases().CaseAt(1).FlagCount() == 2,
                    "a refused block keeps the damage cases");
        fuzz::Check(LoadConditionAt(1).ItemCount() == 1 && !LoadConditionAt(2).IsInUse(),
                    "a refused block keeps the loading conditions");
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
    fuzz::Check(TankCount() <= kMaxTanks, "at most 256 items");
    TDamageCaseList& cases = DamageCases();
    fuzz::Check(cases.CurrentCaseIndex() >= 1 && cases.CurrentCaseIndex() <= cases.CaseCount(),
                "the current case exists");
    for (int c = 1; c <= cases.CaseCount(); ++c) {
        fuzz::Check(cases.CaseAt(c).FlagCount() == TankCount(), "one flag per item");
    }
    return 0;
}
