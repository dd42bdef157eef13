/*
 * Writes the tank list and the calibration tables to a file and reads them back. Reading is in two
 * steps: the records are first read and checked in a staged copy, and the model is changed only
 * when all of them are good. The calibration rows form a separate stream without counts of their
 * own; the counts come from the tank records, so the tank list has to be loaded first. Record
 * functions return 0 or an error code, while the functions for whole files and tables return 1 for
 * success and 0 for failure.
 */
#include "tanks/tank_file.h"

#include <cmath>
#include <set>
#include <vector>

#include "foundation/display_units.h" // GetLengthUnit
#include "sections/hydrostatic_block.h" // ReadShift
#include "tanks/file_messages.h"
#include "tanks/file_transfers.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_stage.h" // UpdateCalibratedFlag

namespace {

constexpr int kHeaderReservedWords = 20;
constexpr int kBoundaryReservedWords = 10;
// The From-version constants name the first file version in which a field counts. Older files hold
// the fluid and damaged permeability bytes too, but ItemFrom ignores them.
constexpr std::int16_t kFluidFromVersion = 3;
constexpr std::int16_t kZeroPointFromVersion = 4;
constexpr std::int16_t kBoundaryFromVersion = 5;
constexpr std::int16_t kDamagedFromVersion = 7;
// Stands for an open side of the box, positive or negative according to the side.
constexpr double kOpenLimit = 1000.0;
constexpr double kOldDamagedPermeability = 0.95;
constexpr std::uint32_t kMaxTankId = 32767;
constexpr std::uint32_t kNoTankId = 99; // a linked item's "no parent"

// Rejects NaN and infinities, which would otherwise pass into the box and spread through later
// calculations.
bool Finite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}


// The item of a staged record: kind, fluid, permeabilities and the box in design coordinates.
TTank ItemFrom(const TStagedTank& s, int version, double zeroX, double zeroY, double zeroZ) {
    const TTankFileRecord& r = s.record;
    TTank t;
    GetTankCopy(&t, 0);
    t.intactPermeability = r.intactPermeability;
    t.specificGravity = r.specificGravity;
    t.kind = r.kind;
    t.damagedPermeability =
        version >= kDamagedFromVersion ? r.damagedPermeability : kOldDamagedPermeability;
    t.fluid = version >= kFluidFromVersion ? r.fluid : 0;
    if (version >= kZeroPointFromVersion) {
        // From version 4 on, positions are relative to the zero point, and heights are measured
        // upwards while the model's z grows downwards. With zeroZ = 10 a stored top of 4 becomes z
        // = 6, and WriteTankFile turns it back into 10 - 6 = 4.
        t.foreX = r.foreX + zeroX;
        t.aftX = r.aftX + zeroX;
        t.aftPortY = r.aftPortY + zeroY;
        t.aftStarboardY = r.aftStarboardY + zeroY;
        t.forePortY = r.forePortY + zeroY;
        t.foreStarboardY = r.foreStarboardY + zeroY;
        t.aftTopZ = zeroZ - r.aftTop;
        t.aftBottomZ = zeroZ - r.aftBottom;
        t.foreTopZ = zeroZ - r.foreTop;
        t.foreBottomZ = zeroZ - r.foreBottom;
    } else {
        // Before version 4 heights are already in the model's direction, so y and z are taken
        // unchanged.
        const double shift = ReadShift().x; // the old origin differs in x only
        t.foreX = r.foreX + shift;
        t.aftX = r.aftX + shift;
        t.aftPortY = r.aftPortY;
        t.aftStarboardY = r.aftStarboardY;
        t.forePortY = r.forePortY;
        t.foreStarboardY = r.foreStarboardY;
        t.aftTopZ = r.aftTop;
        t.aftBottomZ = r.aftBottom;
        t.foreTopZ = r.foreTop;
        t.foreBottomZ = r.foreBottom;
    }
    if (version >= kBoundaryFromVersion) {
        const TTankBoundaryRecord& b = s.boundary;
        for (int n = 0; n < kTankBoundarySurfaces; ++n) {
            t.boundarySurfaces[n] = static_cast<std::int32_t>(b.ids[n]);
        }
        // Flags are numbered from 1 and a zero flag means open. They are applied last, since they
        // replace limits computed above.
        const auto open = [&b](int flag) { return b.limitFlags[flag - 1] == 0; };
        if (open(1)) {
            t.foreX = kOpenLimit;
        }
        if (open(2)) {
            t.aftX = -kOpenLimit;
        }
        // The y and z limits need the flags of both ends to be open. If only one end is open, both
        // keep their stored values, so no side runs from a real limit to 1000.
        if (open(3) && open(7)) {
            t.aftPortY = t.forePortY = -kOpenLimit;
        }
        if (open(4) && open(8)) {
            t.aftStarboardY = t.foreStarboardY = kOpenLimit;
        }
        if (open(5) && open(9)) {
            t.aftTopZ = t.foreTopZ = -kOpenLimit;
        }
        if (open(6) && open(10)) {
            t.aftBottomZ = t.foreBottomZ = kOpenLimit;
        }
    }
    return t;
}

// Reads the items after the header into staged; 0, or 13 for a value the model cannot take
// (an id outside 1..32767, the reserved 99 or one the file already gave among them), or the
// file's code of an early end. *failure says where.
int ReadStagedTanks(TFile& file, const TTankFileHeader& header, int room,
                    std::vector<TStagedTank>* staged, TReadFailure* failure) {
    const int version = header.version;
    const std::uint32_t listStart = file.GetPosition();
    // A file with more items than fit is refused as a whole, not cut short: with 250 tanks in the
    // model, room is 6 and a count of 7 fails.
    if (version < 1 || version > kTankFileVersion || header.count < 0 || header.count > room) {
        *failure = FileReadFailure(kInvalidData, kFilePartHeader, 0);
        return kInvalidData;
    }
    const std::uint32_t each =
        kTankFileRecordSize + (version >= kBoundaryFromVersion ? kTankBoundaryRecordSize : 0);
    // Checked before the first record is read, so a wrong count is caught early. The product is
    // taken in 64 bits so that it cannot wrap round.
    if (static_cast<std::uint64_t>(header.count) * each > file.BytesLeft()) {
        *failure = FileReadFailure(kEndOfFile, kFilePartTankList, listStart);
        return kEndOfFile;
    }
    std::set<std::uint32_t> ids;
    for (int n = 0; n < header.count; ++n) {
        TStagedTank s;
        const std::uint32_t recordStart = file.GetPosition();
        int code = ReadTankFileRecord(file, &s.record);
        if (code == 0 && version >= kBoundaryFromVersion) {
            code = ReadTankBoundaryRecord(file, &s.boundary);
        }
        *failure = FileReadFailure(code, kFilePartTankList, recordStart);
        if (code != 0) {
            return code;
        }
        const TTankFileRecord& r = s.record;
        // The fluid is checked only from version 3, because ItemFrom replaces it by 0 in older
        // files.
        const bool known = r.kind >= tank_kind::tank && r.kind <= tank_kind::linkedNonBuoyant &&
                           (version < kFluidFromVersion || (r.fluid >= 0 && r.fluid < kFluidSlots));
        // The row count is limited here because AppendStagedTanks later passes it on to size the
        // tank's calibration table.
        if (!known || r.calibrationRowCount > kMaxCalibrationRows ||
            !Finite({r.intactPermeability, r.specificGravity, r.foreX, r.aftX, r.aftPortY,
                     r.aftStarboardY, r.aftTop, r.aftBottom, r.forePortY, r.foreStarboardY,
                     r.foreTop, r.foreBottom, r.damagedPermeability})) {
            *failure = FileReadFailure(kInvalidData, kFilePartTankList, recordStart);
            return kInvalidData;
        }
        const bool inRange = r.id >= 1 && r.id <= kMaxTankId && r.id != kNoTankId;
        // The set covers only the ids within this file; a clash with tanks already in the model is
        // no error and is settled in AppendStagedTanks.
        if (!inRange || !ids.insert(r.id).second) {
            // Only problem, code and id are changed; the place of the error stays as set from
            // recordStart earlier in this pass.
            failure->problem = inRange ? kReadProblemDuplicateId : kReadProblemBadId;
            failure->code = kInvalidData;
            failure->id = r.id;
            return kInvalidData;
        }
        staged->push_back(s);
    }
    return 0;
}

} // namespace

// The order of the calls is the file layout. ReadTankFileHeader must repeat it field by field, the
// reserved words included.
int WriteTankFileHeader(TFile& file, const TTankFileHeader& h) {
    TTransfers t;
    t([&] { return file.WriteShort(h.version); });
    t([&] { return file.WriteShort(h.count); });
    t([&] { return file.WriteByte(h.lengthUnit); });
    t([&] { return file.WriteByte(h.reserved); });
    t([&] { return file.WriteByte(h.allCalibrated); });
    t([&] { return file.WriteByte(h.reservedFlag); });
    t([&] { return file.WriteZeroLongs(kHeaderReservedWords); });
    return t.Code();
}

int ReadTankFileHeader(TFile& file, TTankFileHeader* h) {
    // The fields pass through plain char and byte variables because the file functions take those
    // types; they are converted once the reading is done.
    TTankFileHeader read;
    char unit = 0, reserved = 0;
    std::uint8_t calibrated = 0, flag = 0;
    std::uint32_t word = 0;
    TTransfers t;
    t([&] { return file.ReadShort(&read.version); });
    t([&] { return file.ReadShort(&read.count); });
    t([&] { return file.ReadChar(&unit); });
    t([&] { return file.ReadChar(&reserved); });
    t([&] { return file.ReadBooleanByte(&calibrated); });
    t([&] { return file.ReadBooleanByte(&flag); });
    // The reserved words are read and dropped, so that the position ends at the first tank record.
    for (int n = 0; n < kHeaderReservedWords; ++n) {
        t([&] { return file.ReadULong(&word); });
    }
    read.lengthUnit = static_cast<std::int8_t>(unit);
    read.reserved = static_cast<std::int8_t>(reserved);
    read.allCalibrated = calibrated;
    read.reservedFlag = flag;
    *h = read;
    return t.Code();
}

int WriteTankFileRecord(TFile& file, const TTankFileRecord& r) {
    TTransfers t;
    t([&] { return file.WriteStr31(r.name); });
    // The order of this list is the order on file, and ReadTankFileRecord has the same list of
    // addresses. A field added or moved in one must be changed in the other, and in
    // kTankFileRecordSize if the size changes.
    for (double v : {r.intactPermeability, r.specificGravity, r.foreX, r.aftX, r.aftPortY,
                     r.aftStarboardY, r.aftTop, r.aftBottom, r.forePortY, r.foreStarboardY,
                     r.foreTop, r.foreBottom, r.damagedPermeability}) {
        t([&] { return file.WriteFloat(v); });
    }
    t([&] { return file.WriteULong(r.calibrationRowCount); });
    t([&] { return file.WriteByte(r.kind); });
    t([&] { return file.WriteByte(r.fluid); });
    t([&] { return file.WriteByte(r.flag); });
    t([&] { return file.WriteByte(r.fluid); }); // the spare byte repeats the fluid
    t([&] { return file.WriteShort(r.reserved); });
    t([&] { return file.WriteULong(r.id); });
    return t.Code();
}

// The layout is the same for all accepted versions; which values count is decided later by
// ItemFrom. The spare byte is read to keep the position and then ignored.
int ReadTankFileRecord(TFile& file, TTankFileRecord* r) {
    TTankFileRecord read;
    char kind = 0, fluid = 0, spare = 0;
    std::uint8_t flag = 0;
    TTransfers t;
    t([&] { return file.ReadStr31(&read.name); });
    for (double* v : {&read.intactPermeability, &read.specificGravity, &read.foreX, &read.aftX,
                      &read.aftPortY, &read.aftStarboardY, &read.aftTop, &read.aftBottom,
                      &read.forePortY, &read.foreStarboardY, &read.foreTop, &read.foreBottom,
                      &read.damagedPermeability}) {
        t([&] { return file.ReadFloat(v); });
    }
    t([&] { return file.ReadULong(&read.calibrationRowCount); });
    t([&] { return file.ReadChar(&kind); });
    t([&] { return file.ReadChar(&fluid); });
    t([&] { return file.ReadByte(&flag); });
    t([&] { return file.ReadChar(&spare); });
    t([&] { return file.ReadShort(&read.reserved); });
    t([&] { return file.ReadULong(&read.id); });
    read.kind = static_cast<std::int8_t>(kind);
    read.fluid = static_cast<std::int8_t>(fluid);
    read.flag = flag;
    *r = read;
    return t.Code();
}

// Follows its tank's record directly. The ids, the limit flags and the reserved words must keep
// this order for ReadTankBoundaryRecord.
int WriteTankBoundaryRecord(TFile& file, const TTankBoundaryRecord& b) {
    TTransfers t;
    for (std::uint32_t id : b.ids) {
        t([&] { return file.WriteULong(id); });
    }
    for (std::uint8_t flag : b.limitFlags) {
        t([&] { return file.WriteByte(flag); });
    }
    t([&] { return file.WriteZeroLongs(kBoundaryReservedWords); });
    return t.Code();
}

int ReadTankBoundaryRecord(TFile& file, TTankBoundaryRecord* b) {
    TTankBoundaryRecord read;
    std::uint32_t word = 0;
    TTransfers t;
    for (std::uint32_t& id : read.ids) {
        t([&] { return file.ReadULong(&id); });
    }
    for (std::uint8_t& flag : read.limitFlags) {
        t([&] { return file.ReadByte(&flag); });
    }
    for (int n = 0; n < kBoundaryReservedWords; ++n) {
        t([&] { return file.ReadULong(&word); });
    }
    *b = read;
    return t.Code();
}

// All eight values are stored as floats, so a row read back can differ slightly from the one
// written.
int WriteCalibrationRowRecord(TFile& file, const CalibrationRow& r) {
    TTransfers t;
    for (double v : {r.fillFraction, r.volume, r.sounding, r.ullage, r.centreX, r.centreY,
                     r.centreZ, r.freeSurfaceInertia}) {
        t([&] { return file.WriteFloat(v); });
    }
    return t.Code();
}

int ReadCalibrationRowRecord(TFile& file, CalibrationRow* r) {
    CalibrationRow read;
    TTransfers t;
    for (double* v : {&read.fillFraction, &read.volume, &read.sounding, &read.ullage,
                      &read.centreX, &read.centreY, &read.centreZ, &read.freeSurfaceInertia}) {
        t([&] { return file.ReadFloat(v); });
    }
    *r = read;
    return t.Code();
}

// Positions are written relative to the zero point, the reverse of ItemFrom. Reading with the same
// zero point restores them to within float precision; another one moves all the tanks.
int WriteTankFile(TFile& file, double zeroX, double zeroY, double zeroZ) {
    TTankFileHeader header;
    header.count = static_cast<std::int16_t>(TankCount());
    header.lengthUnit = static_cast<std::int8_t>(GetLengthUnit());
    header.allCalibrated = AllTanksCalibrated() ? 1 : 0;
    int code = WriteTankFileHeader(file, header);
    // Stops at the first error, leaving a partly written file; saved is then 0, so the model still
    // counts as changed.
    for (int i = 1; i <= TankCount() && code == 0; ++i) {
        const TTank& tank = TankAt(i);
        TTankFileRecord r;
        r.name = tank.name;
        r.intactPermeability = tank.intactPermeability;
        r.specificGravity = tank.specificGravity;
        r.foreX = tank.foreX - zeroX;
        r.aftX = tank.aftX - zeroX;
        r.aftPortY = tank.aftPortY - zeroY;
        r.aftStarboardY = tank.aftStarboardY - zeroY;
        r.aftTop = zeroZ - tank.aftTopZ;
        r.aftBottom = zeroZ - tank.aftBottomZ;
        r.forePortY = tank.forePortY - zeroY;
        r.foreStarboardY = tank.foreStarboardY - zeroY;
        r.foreTop = zeroZ - tank.foreTopZ;
        r.foreBottom = zeroZ - tank.foreBottomZ;
        r.damagedPermeability = tank.damagedPermeability;
        r.calibrationRowCount = static_cast<std::uint32_t>(tank.calibrationRowCount);
        r.kind = static_cast<std::int8_t>(tank.kind);
        r.fluid = static_cast<std::int8_t>(tank.fluid);
        r.id = static_cast<std::uint32_t>(tank.id);
        TTankBoundaryRecord b;
        for (int n = 0; n < kTankBoundarySurfaces; ++n) {
            b.ids[n] = static_cast<std::uint32_t>(tank.boundarySurfaces[n]);
        }
        code = WriteTankFileRecord(file, r);
        if (code == 0) {
            code = WriteTankBoundaryRecord(file, b);
        }
    }
    TankModel().saved = code == 0 ? 1 : 0;
    return code == 0 ? 1 : 0;
}

// Touches only staged and failure, not the model. failure may be null.
int ReadTankFileStaged(TFile& file, int room, TStagedTankFile* staged, TReadFailure* failure) {
    TReadFailure where;
    TStagedTankFile read;
    int code = ReadTankFileHeader(file, &read.header);
    where = FileReadFailure(code, kFilePartHeader, 0);
    if (code == 0) {
        code = ReadStagedTanks(file, read.header, room, &read.tanks, &where);
    }
    if (failure != nullptr) {
        *failure = where;
    }
    // The header is handed out even after an error, so that ReadTankFile can report the version.
    // The tanks are handed out only when all were read.
    staged->header = read.header;
    if (code == 0) {
        staged->tanks = std::move(read.tanks);
    }
    return code;
}

// Expects checked records and enough room. InsertNewTank does nothing when the model is full, and
// the code below would then overwrite the last existing tank; ReadTankFile keeps to this by
// passing the free places as room.
void AppendStagedTanks(const TStagedTankFile& staged, double zeroX, double zeroY, double zeroZ) {
    for (const TStagedTank& s : staged.tanks) {
        InsertNewTank(TankCount());
        const int i = TankCount();
        SetTankSpecification(i, ItemFrom(s, staged.header.version, zeroX, zeroY, zeroZ));
        SetTankName(i, s.record.name);
        // the file's id unless an item of the model holds it: then the new item's own
        const std::int32_t id = static_cast<std::int32_t>(s.record.id);
        bool held = false;
        // If the model already has a tank with id 5 and the file brings another, the new one keeps
        // the id it got on insertion. Links do not suffer, because they are found by name and not
        // by stored ids.
        for (int j = 1; j < i && !held; ++j) {
            held = TankAt(j).id == id;
        }
        if (!held) {
            TankAt(i).id = id;
        }
        SetTankCalibrationRowCount(i, static_cast<int>(s.record.calibrationRowCount));
    }
    // Done once after the loop, because a linked item may stand in the file before its owner.
    ResolveTankLinks();
    // Must come last: inserting and specifying the tanks each set saved to 0.
    TankModel().saved = 1;
}

int ReadTankFile(TFile& file, double zeroX, double zeroY, double zeroZ, int* version) {
    TStagedTankFile staged;
    TReadFailure failure;
    // The room is what the present model leaves free, since the file's tanks are added to those
    // already there. On failure none of them is added.
    const int code = ReadTankFileStaged(file, kMaxTanks - TankCount(), &staged, &failure);
    *version = staged.header.version;
    if (code != 0) {
        ShowReadFailure(file, failure);
        return 0;
    }
    AppendStagedTanks(staged, zeroX, zeroY, zeroZ);
    return 1;
}

// Rows follow each other tank by tank with no counts or marks between them, so a reader needs the
// same tanks in the same order with the same row counts.
int WriteCalibrationTables(TFile& file) {
    int code = 0;
    for (int i = 1; i <= TankCount() && code == 0; ++i) {
        for (int k = 1; k <= TankCalibrationRowCount(i) && code == 0; ++k) {
            code = WriteCalibrationRowRecord(file, GetCalibrationRow(i, k));
        }
    }
    return code == 0 ? 1 : 0;
}

int ReadCalibrationRowsStaged(TFile& file, const std::vector<int>& rowCounts,
                              std::vector<CalibrationRow>* rows) {
    std::vector<CalibrationRow> read;
    for (int n : rowCounts) {
        // Tested for each tank before its rows are read, so a table that cannot fit in the rest of
        // the file is refused at once. A tank without rows passes and adds nothing.
        if (static_cast<std::uint64_t>(n) * kCalibrationRowRecordSize > file.BytesLeft()) {
            return kEndOfFile;
        }
        for (int k = 1; k <= n; ++k) {
            CalibrationRow r;
            const int code = ReadCalibrationRowRecord(file, &r);
            if (code != 0) {
                return code;
            }
            if (!Finite({r.fillFraction, r.volume, r.sounding, r.ullage, r.centreX, r.centreY,
                         r.centreZ, r.freeSurfaceInertia})) {
                return kInvalidData;
            }
            read.push_back(r);
        }
    }
    *rows = std::move(read);
    return 0;
}

// Deals the flat list out in tank order. With row counts 2, 0 and 3, rows[0] and rows[1] go to
// tank 1 and rows[2] to rows[4] to tank 3. If the list is too short, the remaining rows keep their
// values.
void SetStagedCalibrationRows(const std::vector<CalibrationRow>& rows) {
    std::size_t next = 0;
    for (int i = 1; i <= TankCount(); ++i) {
        for (int k = 1; k <= TankCalibrationRowCount(i) && next < rows.size(); ++k) {
            SetCalibrationRow(i, k, rows[next++]);
        }
        // Done for tanks without rows as well, so that each flag matches the table now held.
        UpdateCalibratedFlag(i);
    }
}

// The counts are taken from all tanks of the model, so the stream must hold rows for each of them
// in list order. On an error the message is shown and the model's rows stay as they were.
int ReadCalibrationTables(TFile& file) {
    std::vector<int> counts;
    for (int i = 1; i <= TankCount(); ++i) {
        counts.push_back(TankCalibrationRowCount(i));
    }
    std::vector<CalibrationRow> rows;
    const int code = ReadCalibrationRowsStaged(file, counts, &rows);
    if (code != 0) {
        file.ShowFileError(code);
        return 0;
    }
    SetStagedCalibrationRows(rows);
    return 1;
}
