// The hydrostatic block of the hull file.
#include "sections/hydrostatic_block.h"

#include <cmath>
#include <vector>

#include "design/design_opening.h"  // DesignFileObject
#include "design/design_services.h" // SetProgressPosition
#include "design/design_writer.h"   // ReadCurvePoints
#include "foundation/checked_reader.h"
#include "foundation/file.h"
#include "foundation/foundation_services.h" // ProgressTick
#include "geometry/curve_ops.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/section_placement.h"
#include "sections/section_services.h"

namespace {

constexpr int kRefused = 13;
constexpr int kEarlyEnd = 38;
constexpr int kProgressStart = 37;
constexpr std::uint32_t kPointRecord = 18; // x, y, z, w and the flag set
// The section lines in the order the block stores them.
constexpr int kLineOrder[4] = {section_line::marginLineMirror, section_line::marginLine,
                               section_line::deckEdgeMirror, section_line::deckEdge};

// Cleared at the start of each ReadHydrostaticBlock call and set when the file does not open or
// the block is refused.
int gLastError = 0;

struct TStagedSection {
    float x = 0.0f;
    TCurve curve;
};

// Collects what was read until the whole block has passed, so a refusal half-way leaves the live
// set alone. Sections and lines in it are already shifted, while the points still hold file
// coordinates. The lines are indexed by section_line, not by their order in the file. Loading
// conditions and the tank model are staged by the tank services instead.
struct TStagedBlock {
    std::vector<TStagedSection> sections;
    std::vector<TDownFloodFileRecord> points;
    TCurve lines[4];
};

// The block's typed reads: points and curves shifted by the read shift.
class TBlockReader : public TCheckedReader {
public:
    explicit TBlockReader(TFile& file) : TCheckedReader(file) {}
    bool F32(float* value) {
        double d = 0.0;
        if (!Need(4) || file.ReadFloat(&d) != 0) {
            return Fail(kEarlyEnd);
        }
        *value = static_cast<float>(d);
        return std::isfinite(d) || Fail(kRefused);
    }
    // m points of a curve, shifted by the read shift.
    bool Curve(std::uint32_t m, TCurve& curve, std::uint32_t limit = kMaxBlockCurvePoints) {
        // The limit is tested before the bytes are asked for, so a damaged count is refused with
        // 13 and never sizes a curve. The largest default count, 9999 points, needs 9999 * 18 =
        // 179982 bytes.
        if (m > limit) {
            return Fail(kRefused);
        }
        if (!Need(std::uint64_t(m) * kPointRecord)) {
            return false;
        }
        if (ReadCurvePoints(file, curve, static_cast<int>(m), false) != 1) {
            return Fail(kRefused); // a point that is not finite
        }
        ShiftCurveByReadShift(curve);
        return true;
    }
    bool CurveRecord(TCurve& curve, std::uint32_t limit) {
        std::uint32_t m = 0;
        return U32(&m) && Curve(m, curve, limit);
    }
    bool DownFloodRecord(bool longNames, TDownFloodFileRecord* record) {
        // The name field plus three 4-byte coordinates: 32 + 12 = 44 or 16 + 12 = 28.
        if (!Need(longNames ? 44 : 28)) {
            return false;
        }
        const int code =
            longNames ? ReadDownFloodRecord31(record, file) : ReadDownFloodRecord15(record, file);
        return code == 0 || Fail(code);
    }
    bool Text(int field, std::string* text) {
        return Need(std::uint64_t(field)) && (file.ReadText(text, field) == 0 || Fail(kEarlyEnd));
    }
};

// field is the width of the name in bytes. The coordinates change only after all three were read
// and found finite; the name is replaced as soon as it is read.
int ReadRecord(TDownFloodFileRecord* record, TFile& file, int field) {
    if (file.ReadText(&record->name, field) != 0) {
        return file.GetLastError();
    }
    double xyz[3] = {0.0, 0.0, 0.0};
    for (double& v : xyz) {
        if (file.ReadFloat(&v) != 0) {
            return file.GetLastError();
        }
        if (!std::isfinite(v)) {
            return kRefused;
        }
    }
    record->x = static_cast<float>(xyz[0]);
    record->y = static_cast<float>(xyz[1]);
    record->z = static_cast<float>(xyz[2]);
    return 0;
}

int WriteRecord(const TDownFloodFileRecord& record, TFile& file, int field) {
    file.WriteText(record.name, field);
    file.WriteFloat(record.x);
    file.WriteFloat(record.y);
    return file.WriteFloat(record.z);
}

// The file part of a stored condition name: folders are never taken from the block.
std::string FileNamePart(const std::string& name) {
    // Both separators count, so a/b\c.dat gives c.dat; a name without one is returned whole.
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Reads the block in file order and returns nothing: a failure is recorded in the reader and ends
// the reading, and the caller decides by r.Error(). The order is fixed, since each part begins
// where the one before it ended.
void StageBlock(TBlockReader& r, TFile& file, const Point3D& zeroPoint, int tankModel,
                TStagedBlock* block) {
    TSectionSeams& services = SectionServices();
    std::uint32_t n = 0;
    if (!r.U32(&n)) {
        return;
    }
    if (n > kMaxHullSections) {
        r.Fail(kRefused);
        return;
    }
    // The sections move the progress from 37 to 92, or only to 72 when a tank model follows. With
    // 10 sections and no tank model a step is 5.5, and the last one shows 10 * 5.5 + 37 = 92. The
    // test for n == 0 avoids a division by zero.
    const double step = n == 0 ? 0.0 : (tankModel != 0 ? 35.0 : 55.0) / n;
    block->sections.resize(n);
    for (std::uint32_t i = 1; i <= n; ++i) {
        FoundationServices().ProgressTick();
        TStagedSection& s = block->sections[i - 1];
        std::uint32_t m = 0;
        if (!r.U32(&m) || !r.F32(&s.x) || !r.Curve(m, s.curve)) {
            return;
        }
        s.x = static_cast<float>(s.x + ReadShift().x);
        DesignServices().framework->SetProgressPosition(
            static_cast<int>(i * step + kProgressStart));
    }
    std::uint32_t d = 0, form = 0, reserved = 0;
    if (!r.U32(&d) || !r.U32(&form) || !r.U32(&reserved)) {
        return;
    }
    // The points are appended to those already present, so only the free room counts. This is what
    // lets ApplyBlock insert them without a check of its own.
    if (d > static_cast<std::uint32_t>(kMaxDownFloodingPoints - DownFloodingPointCount())) {
        r.Fail(kRefused);
        return;
    }
    block->points.resize(d);
    for (TDownFloodFileRecord& p : block->points) {
        if (!r.DownFloodRecord(form != 0, &p)) {
            return;
        }
    }
    for (int line : kLineOrder) {
        if (!r.CurveRecord(block->lines[line], kMaxMarginLinePoints)) {
            return;
        }
    }
    std::uint32_t c = 0;
    if (!r.U32(&c)) {
        return;
    }
    // Conditions and the tank model need their readers installed; a block with neither passes
    // without them.
    if ((c > 0 || tankModel != 0) && !services.tanks->HydrostaticReadersInstalled()) {
        r.Fail(kRefused);
        return;
    }
    const std::string folder = DesignFileObject().GetFolder();
    for (std::uint32_t i = 1; i <= c; ++i) {
        std::string name;
        if (!r.Text(32, &name)) {
            return;
        }
        const int code = services.tanks->StageBlockLoadingCondition(
            file, static_cast<int>(i), folder + FileNamePart(name), zeroPoint);
        if (code != 0) {
            r.Fail(code);
            return;
        }
    }
    if (tankModel != 0) {
        const int code = services.tanks->StageBlockTankModel(file, zeroPoint);
        if (code != 0) {
            r.Fail(code);
        }
    }
}

// Runs only on a block that was read without error, and relies on StageBlock for the limits: at
// most 200 sections, and no more points than there is room for.
void ApplyBlock(const TStagedBlock& block) {
    THullSectionSet& set = HullSectionSet();
    ClearHullSectionCurves();
    ClearSectionLines();
    const int n = static_cast<int>(block.sections.size());
    for (int i = 1; i <= n; ++i) {
        set.position[i - 1] = block.sections[i - 1].x;
        CopyCurve(set.sectionCurves.At(i), block.sections[i - 1].curve);
    }
    SetHullSectionCountBucket(n);
    for (int k = 0; k < 4; ++k) {
        CopyCurve(set.lines[k], block.lines[k]);
    }
    // Only the points are shifted here. Sections and lines got the shift while they were read, and
    // adding it again would move them twice.
    const Point3D& shift = ReadShift();
    for (const TDownFloodFileRecord& p : block.points) {
        // Insertion counts from 1 and record access from 0: with 3 points present the new one is
        // number 4, at index 3.
        const int i = DownFloodingPointCount() + 1;
        InsertDownFloodingPoint(i);
        DownFloodRecord& record = DownFloodRecordAt(i - 1);
        record.name = p.name;
        record.position = Point3D{p.x + shift.x, p.y + shift.y, p.z + shift.z};
    }
}

} // namespace

Point3D& ReadShift() {
    // One shared value for the module. It must be set before the block is read and stay the same
    // until the points are applied, or sections and points would move by different amounts.
    static Point3D shift{0.0, 0.0, 0.0};
    return shift;
}

void ShiftCurveByReadShift(TCurve& curve) {
    const Point3D& s = ReadShift();
    for (int i = 1; i <= curve.count; ++i) {
        TCurvePoint& p = CurvePointAt(curve, i);
        p.x = static_cast<float>(p.x + s.x);
        p.y = static_cast<float>(p.y + s.y);
        p.z = static_cast<float>(p.z + s.z);
    }
}

int ReadDownFloodRecord15(TDownFloodFileRecord* record, TFile& file) {
    return ReadRecord(record, file, 16);
}

int ReadDownFloodRecord31(TDownFloodFileRecord* record, TFile& file) {
    return ReadRecord(record, file, 32);
}

int WriteDownFloodRecord15(const TDownFloodFileRecord& record, TFile& file) {
    return WriteRecord(record, file, 16);
}

int WriteDownFloodRecord31(const TDownFloodFileRecord& record, TFile& file) {
    return WriteRecord(record, file, 32);
}

int ReadHydrostaticBlock(std::uint32_t offset, const Point3D& zeroPoint, int readFromFile,
                         int tankModel) {
    DesignServices().framework->SetProgressPosition(kProgressStart);
    gLastError = 0;
    if (readFromFile == 0) {
        return CalculateHullSections();
    }
    TFile& file = DesignFileObject();
    if (file.Open(0, 1, 0, 0, 1) != 0) {
        gLastError = file.GetLastError();
        return 0;
    }
    TBlockReader reader(file);
    TStagedBlock block;
    if (offset > file.GetLength()) {
        reader.Fail(kEarlyEnd);
    } else if (file.SetPosition(1, static_cast<std::int32_t>(offset)) != 0) {
        reader.Fail(kEarlyEnd);
    }
    if (reader.Error() == 0) {
        StageBlock(reader, file, zeroPoint, tankModel, &block);
    }
    file.Close();
    const int error = reader.Error();
    // Reached after success and failure alike once the file was open, so the tank services are
    // told the outcome whichever way the reading ended.
    SectionServices().tanks->FinishStagedBlockData(error == 0);
    if (error != 0) {
        file.SetError(error);
        file.ShowFileError(error);
        gLastError = error;
        return 0;
    }
    ApplyBlock(block);
    return 1;
}

int HydrostaticBlockError() {
    return gLastError;
}
