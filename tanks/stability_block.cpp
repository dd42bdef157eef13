// The stability data block: the tank readers staged for the block reader, and the writer.
#include "tanks/stability_block.h"

#include <array>
#include <optional>
#include <vector>

#include "design/design_writer.h" // ReadCurvePoints, WriteCurvePoints
#include "foundation/file.h"
#include "geometry/curve_ops.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/hydrostatic_block.h" // ReadShift, down-flooding records
#include "tanks/damage_case_file.h"
#include "tanks/damage_cases.h"
#include "tanks/file_transfers.h"
#include "tanks/load_conditions.h"
#include "tanks/tank_file.h"
#include "tanks/tank_list.h"
#include "tanks/tank_sections.h"

namespace {

// Used to ask for a curve's bytes before its points are read: 10 points need 180.
constexpr std::uint32_t kPointRecord = 18; // x, y, z, w and the flag set
constexpr std::uint32_t kDownFloodFormat = 1;
constexpr int kConditionName = 32;
// The section lines in the order the block stores them.
constexpr int kLineOrder[4] = {section_line::marginLineMirror, section_line::marginLine,
                               section_line::deckEdgeMirror, section_line::deckEdge};

struct TStagedSection {
    double x = 0.0;
    TCurve curve;
};

struct TStagedCondition {
    std::string path;
    std::vector<LoadItem> items;
};

// Everything read for the tanks, held apart from the live model until FinishStagedBlockData. The
// entries of sections run parallel to the tanks, so entry 0 belongs to tank 1.
struct TStagedTankPart {
    Point3D zero;
    TStagedTankFile tanks;
    std::vector<std::vector<TStagedSection>> sections; // per item
    std::vector<CalibrationRow> rows;
    std::optional<TStagedDamageCases> damage;
};

struct TStaging {
    std::array<std::optional<TStagedCondition>, kLoadConditionCount> conditions;
    std::optional<TStagedTankPart> tankPart;
};

// One staging area serves the whole program. The Stage functions fill it and FinishStagedBlockData
// empties it, so each read has to end with that call, also when it failed; otherwise its leftovers
// would be applied with the next one.
TStaging& Staging() {
    static TStaging staging;
    return staging;
}

// One stored tank section: its point count, x and points, shifted by the read shift.
bool ReadStoredSection(TCheckedReader& r, TFile& file, TStagedSection* s) {
    std::uint32_t m = 0;
    if (!r.U32(&m) || !r.Finite(&s->x)) {
        return false;
    }
    // The count comes from the file, so it is limited before it sets how much is asked for and
    // read.
    if (m > kMaxStoredTankSectionPoints) {
        return r.Fail(kInvalidData);
    }
    if (!r.Need(std::uint64_t(m) * kPointRecord)) {
        return false;
    }
    if (ReadCurvePoints(file, s->curve, static_cast<int>(m), false) != 1) {
        return r.Fail(kInvalidData);
    }
    // Points and station take the same shift, or the section would no longer lie at its own x.
    ShiftCurveByReadShift(s->curve);
    s->x += ReadShift().x;
    return true;
}

// Discards the live tanks and rebuilds them from the staged part. The zero point is passed on for
// the tank items alone, as the sections were shifted when they were read.
void ReplaceTankItems(const TStagedTankPart& part) {
    TTankList& model = TankModel();
    model.count = 0;
    model.tanks = TankArray();
    model.tanks.SetSize(0, 15);
    AppendStagedTanks(part.tanks, part.zero.x, part.zero.y, part.zero.z);
    for (int i = 1; i <= TankCount(); ++i) {
        const std::vector<TStagedSection>& sections = part.sections[static_cast<std::size_t>(i - 1)];
        if (!sections.empty()) {
            TTank builder;
            for (std::size_t k = 0; k < sections.size(); ++k) {
                // The curves count from 1 but the stations from 0, so k = 0 fills curve 1 and
                // sectionX[0]. StageBlockTankModel has limited the count to kTankSections.
                CopyCurve(builder.builtSections.At(static_cast<int>(k) + 1), sections[k].curve);
                builder.sectionX[k] = sections[k].x;
            }
            InstallTankSections(i, builder);
        }
        UpdateTankSectionExtents(i);
    }
    model.saved = 1;
    SetStagedCalibrationRows(part.rows);
}

} // namespace

int StageBlockLoadingCondition(TFile& file, int i, const std::string& path,
                               const Point3D& zeroPoint) {
    if (!IsValidLoadConditionNumber(i)) {
        return kInvalidData;
    }
    TStagedCondition staged;
    staged.path = path;
    const int code = ReadLoadingRecords(file, zeroPoint, &staged.items);
    if (code == 0) {
        // Stored only after a complete read, so a failure leaves what was staged before; a second
        // read of the same number replaces the first.
        Staging().conditions[static_cast<std::size_t>(i - 1)] = std::move(staged);
    }
    return code;
}

int StageBlockTankModel(TFile& file, const Point3D& zeroPoint) {
    TStagedTankPart part;
    TCheckedReader r(file);
    if (!r.Run(ReadTankFileStaged(file, kMaxTanks, &part.tanks))) {
        return r.Error();
    }
    const std::size_t n = part.tanks.tanks.size();
    part.sections.resize(n);
    for (std::vector<TStagedSection>& sections : part.sections) {
        std::uint32_t count = 0;
        if (!r.U32(&count)) {
            return r.Error();
        }
        if (count > kTankSections) {
            return kInvalidData;
        }
        sections.resize(count);
        for (TStagedSection& s : sections) {
            if (!ReadStoredSection(r, file, &s)) {
                return r.Error();
            }
        }
    }
    // The calibration rows of all tanks are read in one run, and the counts in the tank records
    // tell which rows belong to which tank.
    std::vector<int> rowCounts;
    for (const TStagedTank& t : part.tanks.tanks) {
        rowCounts.push_back(static_cast<int>(t.record.calibrationRowCount));
    }
    std::uint8_t damageFollows = 0;
    if (!r.Run(ReadCalibrationRowsStaged(file, rowCounts, &part.rows)) || !r.Need(1) ||
        !r.Run(file.ReadByte(&damageFollows))) {
        return r.Error();
    }
    if (damageFollows != 0) {
        TStagedDamageCases damage;
        const int code = ReadDamageCaseBlock(file, static_cast<int>(n), &damage);
        if (code != 0) {
            // cases that do not match the block's own items: a damaged block
            return code == kDamageCountMismatch ? kInvalidData : code;
        }
        part.damage = std::move(damage);
    }
    part.zero = zeroPoint;
    // The last step, reached only when every piece has been read; the earlier returns drop part
    // and leave the staging area alone.
    Staging().tankPart = std::move(part);
    return 0;
}

void FinishStagedBlockData(bool apply) {
    TStaging staged = std::move(Staging());
    // The reset is needed although the data was moved out: a moved-from optional still counts as
    // filled, and the next call would apply empty conditions. It comes before the apply test so
    // that a refused read is dropped too.
    Staging() = TStaging{};
    if (!apply) {
        return;
    }
    if (staged.tankPart) {
        // The tanks come first, since damage cases and loading conditions are applied to the model
        // that results.
        ReplaceTankItems(*staged.tankPart);
        if (staged.tankPart->damage) {
            ApplyDamageCases(*staged.tankPart->damage);
        } else {
            // Cases left from the former tanks would not fit the new ones.
            DamageCases().ResetToIntact();
        }
    }
    for (int i = 1; i <= kLoadConditionCount; ++i) {
        // Conditions that were not staged stay as they are.
        std::optional<TStagedCondition>& c = staged.conditions[static_cast<std::size_t>(i - 1)];
        if (c && IsValidLoadConditionNumber(i)) {
            LoadCondition& condition = LoadConditionAt(i);
            condition.File().SetFullPath(c->path);
            condition.SetLoadedItems(c->items);
            condition.Activate();
            condition.InvalidateTotals();
        }
    }
}

// The order of the writes is the file format; for the tank part it must match StageBlockTankModel
// and ReadStoredSection, with count, x and points for each section. The steps are not checked one
// by one: t gathers their codes, and t.Code() gives the result at the end.
int WriteStabilityBlock(TFile& file, const Point3D& zeroPoint) {
    TTransfers t;
    const int n = HullSectionCount();
    t([&] { return file.WriteULong(static_cast<std::uint32_t>(n)); });
    for (int i = 1; i <= n; ++i) {
        const TCurve& curve = HullSectionSet().sectionCurves.At(i);
        t([&] { return file.WriteULong(static_cast<std::uint32_t>(curve.count)); });
        t([&] { return file.WriteFloat(HullSectionSet().position[i - 1]); });
        t([&] { return WriteCurvePoints(file, curve, false) == 1 ? 0 : file.GetLastError(); });
    }
    const int m = DownFloodingPointCount();
    t([&] { return file.WriteULong(static_cast<std::uint32_t>(m)); });
    t([&] { return file.WriteULong(kDownFloodFormat); });
    t([&] { return file.WriteULong(0); });
    for (int k = 0; k < m; ++k) {
        const DownFloodRecord& p = DownFloodRecordAt(k);
        TDownFloodFileRecord record;
        record.name = p.name;
        record.x = static_cast<float>(p.position.x);
        record.y = static_cast<float>(p.position.y);
        record.z = static_cast<float>(p.position.z);
        t([&] { return WriteDownFloodRecord31(record, file); });
    }
    for (int line : kLineOrder) {
        const TCurve& curve = HullSectionSet().lines[line];
        t([&] { return file.WriteULong(static_cast<std::uint32_t>(curve.count)); });
        t([&] { return WriteCurvePoints(file, curve, false) == 1 ? 0 : file.GetLastError(); });
    }
    // Collected first because the count precedes the conditions: with 2 and 5 in use, the block
    // gets the count 2, then condition 2, then condition 5.
    std::vector<int> inUse;
    for (int c = 1; c <= kLoadConditionCount; ++c) {
        if (IsValidLoadConditionNumber(c) && LoadConditionAt(c).IsInUse()) {
            inUse.push_back(c);
        }
    }
    t([&] { return file.WriteULong(static_cast<std::uint32_t>(inUse.size())); });
    for (int c : inUse) {
        LoadCondition& condition = LoadConditionAt(c);
        t([&] { return file.WriteText(condition.File().GetBaseName(), kConditionName); });
        t([&] { return condition.WriteLoadingCondition(file, zeroPoint); });
    }
    // Without tanks the block ends after the loading conditions, with neither calibration rows nor
    // the damage byte.
    if (TankCount() == 0) {
        return t.Code();
    }
    // A failure without a file error becomes kInvalidData, as a code of 0 would pass for success.
    t([&] {
        return WriteTankFile(file, zeroPoint.x, zeroPoint.y, zeroPoint.z) == 1
                   ? 0
                   : (file.GetLastError() != 0 ? file.GetLastError() : kInvalidData);
    });
    for (int i = 1; i <= TankCount(); ++i) {
        // Sections are not built once a write has failed. A tank whose sections cannot be built
        // gets a count of 0, which the reader accepts and ReplaceTankItems takes as nothing to
        // install.
        const bool built = t.Code() == 0 && EnsureTankSections(i) != 0;
        const int count = built ? TankSectionCount(i) : 0;
        t([&] { return file.WriteULong(static_cast<std::uint32_t>(count)); });
        for (int k = 1; k <= count; ++k) {
            const TCurve& curve = TankAt(i).builtSections.At(k);
            t([&] { return file.WriteULong(static_cast<std::uint32_t>(curve.count)); });
            t([&] { return file.WriteFloat(TankSectionX(i, k)); });
            t([&] { return WriteCurvePoints(file, curve, false) == 1 ? 0 : file.GetLastError(); });
        }
    }
    t([&] { return WriteCalibrationTables(file) == 1 ? 0 : file.GetLastError(); });
    // The byte StageBlockTankModel reads as damageFollows; here it is 1 whenever there are tanks,
    // and the damage cases come straight after it.
    t([&] { return file.WriteByte(1); });
    t([&] { return WriteDamageCases(file); });
    return t.Code();
}
