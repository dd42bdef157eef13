// Loading-condition files: the header, item and limits records, big-endian.
#include <cmath>

#include "foundation/display_units.h"   // GetLengthUnit, GetMassUnit
#include "foundation/platform_file.h"   // kInvalidData, kEndOfFile
#include "sections/hydrostatic_block.h" // ReadShift
#include "tanks/file_messages.h"
#include "tanks/file_transfers.h"
#include "tanks/load_conditions.h"

namespace {

// Width of each of the header's two text fields. With two shorts and two single bytes they make 2
// + 2 + 1 + 1 + 256 + 256 = 518 bytes, the value of kLoadingHeaderSize.
constexpr int kPathField = 256;
constexpr std::int16_t kOldOriginVersion = 4;
constexpr std::int16_t kLimitsFromVersion = 7;
constexpr int kMaxTypeRows = 4;

// A file object that was never opened holds at most its default name, without a folder.
bool WasOpened(const TFile& file) {
    return !file.GetFolder().empty();
}

// Writes the fields in the order in which ReadItemRecord reads them, so a change here needs the
// same change there. Positions go out relative to ref, the vertical one with its sign turned: with
// ref.z 10 and vcg 7 the file gets 3, and reading gives back 10 - 3 = 7.
int WriteItemRecord(TFile& file, const LoadItem& item, const Point3D& ref) {
    TTransfers t;
    t([&] { return file.WriteStr31(item.name); });
    for (double v : {item.quantity, item.weight, item.lcg - ref.x, ref.z - item.vcg,
                     item.tcg - ref.y, item.fsMoment}) {
        t([&] { return file.WriteFloat(v); });
    }
    t([&] { return file.WriteULong(static_cast<std::uint32_t>(item.tankId)); });
    t([&] { return file.WriteFloat(item.specificGravity); });
    t([&] { return file.WriteByte(item.fluidCode); });
    t([&] { return file.WriteByte(item.isTank != 0 ? 1 : 0); });
    t([&] { return file.WriteByte(item.weightGiven != 0 ? 1 : 0); });
    t([&] { return file.WriteByte(0); });
    // The limits record: five floats, of which ReadItemRecord stores the first two and steps over
    // the rest.
    for (double v : {item.forwardExtent, item.aftExtent, 0.0, 0.0, 0.0}) {
        t([&] { return file.WriteFloat(v); });
    }
    return t.Code();
}

// One item record and, from version 7 on, its limits record.
int ReadItemRecord(TFile& file, int version, const Point3D& ref, LoadItem* item) {
    // The numbers land in locals and reach the item only after the transfer code and the finite
    // check. The limits start at zero, so a file before version 7, which has no limits record,
    // gives both extents as 0.
    double v[6] = {}, gravity = 0.0, limits[5] = {};
    std::uint32_t id = 0;
    std::uint8_t fluid = 0, isTank = 0, weightGiven = 0, spare = 0;
    TTransfers t;
    t([&] { return file.ReadStr31(&item->name); });
    for (double& value : v) {
        t([&] { return file.ReadFloat(&value); });
    }
    t([&] { return file.ReadULong(&id); });
    t([&] { return file.ReadFloat(&gravity); });
    t([&] { return file.ReadByte(&fluid); });
    t([&] { return file.ReadByte(&isTank); });
    t([&] { return file.ReadByte(&weightGiven); });
    t([&] { return file.ReadByte(&spare); });
    if (version >= kLimitsFromVersion) {
        for (double& value : limits) {
            t([&] { return file.ReadFloat(&value); });
        }
    }
    if (t.Code() != 0) {
        return t.Code();
    }
    // One NaN or infinity would spread through every sum of ComputeTotals, so the whole item is
    // refused. The values tested are the floating-point ones stored below.
    for (double value : {v[0], v[1], v[2], v[3], v[4], v[5], gravity, limits[0], limits[1]}) {
        if (!std::isfinite(value)) {
            return kInvalidData;
        }
    }
    item->quantity = v[0];
    item->weight = v[1];
    // Version 4 positions are moved by ReadShift instead of ref, and their vertical value is
    // added, where the other versions subtract it from ref.z.
    if (version == kOldOriginVersion) {
        const Point3D& shift = ReadShift();
        item->lcg = v[2] + shift.x;
        item->vcg = v[3] + shift.z;
        item->tcg = v[4] + shift.y;
    } else {
        item->lcg = v[2] + ref.x;
        item->vcg = ref.z - v[3];
        item->tcg = v[4] + ref.y;
    }
    item->fsMoment = v[5];
    item->tankId = static_cast<std::int32_t>(id);
    item->specificGravity = gravity;
    item->fluidCode = fluid;
    item->isTank = isTank != 0 ? 1 : 0;
    item->weightGiven = weightGiven != 0 ? 1 : 0;
    item->forwardExtent = limits[0];
    item->aftExtent = limits[1];
    return 0;
}

// ReadLoadingRecords, saying where it stopped.
int ReadLoadingRecordsAt(TFile& file, const Point3D& reference, std::vector<LoadItem>* items,
                         TReadFailure* failure) {
    // Kept because a header failure is reported at the header's start, not at the position the
    // reads have reached.
    const std::uint32_t headerStart = file.GetPosition();
    std::int16_t version = 0, count = 0;
    char lengthUnit = 0, massUnit = 0;
    std::string path, note;
    TTransfers t;
    t([&] { return file.ReadShort(&version); });
    t([&] { return file.ReadShort(&count); });
    t([&] { return file.ReadChar(&lengthUnit); });
    t([&] { return file.ReadChar(&massUnit); });
    t([&] { return file.ReadText(&path, kPathField); });
    t([&] { return file.ReadText(&note, kPathField); });
    *failure = FileReadFailure(t.Code(), kFilePartHeader, headerStart);
    if (t.Code() != 0) {
        return t.Code();
    }
    // The upper limit leaves room for summary rows: 32764 items and three such rows end at row
    // 32767, the largest 16-bit row number.
    if (count < 0 || count > kMaxLoadItems) {
        *failure = FileReadFailure(kInvalidData, kFilePartHeader, headerStart);
        return kInvalidData;
    }
    // An item takes 68 + 20 = 88 bytes from version 7 on and 68 before, so 100 items of version 7
    // need 8800 bytes. The test comes before the vector is sized, so a count larger than the rest
    // of the file can hold ends here without allocating rows for it.
    const std::uint64_t each =
        kLoadItemRecordSize + (version >= kLimitsFromVersion ? kLoadLimitsRecordSize : 0);
    if (static_cast<std::uint64_t>(count) * each > file.BytesLeft()) {
        *failure = FileReadFailure(kEndOfFile, kFilePartLoadingItems, file.GetPosition());
        return kEndOfFile;
    }
    // Records collect in a local vector that is moved to the caller after the last one succeeds; a
    // failure halfway leaves the caller's items as they were.
    std::vector<LoadItem> read(static_cast<std::size_t>(count));
    for (LoadItem& item : read) {
        const std::uint32_t recordStart = file.GetPosition();
        const int code = ReadItemRecord(file, version, reference, &item);
        *failure = FileReadFailure(code, kFilePartLoadingItems, recordStart);
        if (code != 0) {
            return code;
        }
    }
    *items = std::move(read);
    return 0;
}

} // namespace

int ReadLoadingRecords(TFile& file, const Point3D& reference, std::vector<LoadItem>* items,
                       TReadFailure* failure) {
    // The inner function writes its failure unconditionally, so it gets a local one and the caller
    // may pass null.
    TReadFailure where;
    const int code = ReadLoadingRecordsAt(file, reference, items, &where);
    if (failure != nullptr) {
        *failure = where;
    }
    return code;
}

int LoadCondition::WriteLoadingCondition(TFile& out, const Point3D& reference) {
    // The header with the count precedes the records, so the kept items are counted first, with
    // the same test as in the writing loop. Five items with two excluded give a count of 3 and
    // three records. Both loops end at itemCount, which leaves the summary rows out.
    std::int16_t kept = 0;
    for (int r = 1; r <= itemCount; ++r) {
        kept = static_cast<std::int16_t>(kept + (items.At(r).excluded == 0 ? 1 : 0));
    }
    TTransfers t;
    t([&] { return out.WriteShort(kLoadingFileVersion); });
    t([&] { return out.WriteShort(kept); });
    t([&] { return out.WriteByte(GetLengthUnit()); });
    t([&] { return out.WriteByte(GetMassUnit()); });
    t([&] { return out.WriteText(file.GetBaseName(), kPathField); });
    t([&] { return out.WriteText(" ", kPathField); });
    for (int r = 1; r <= itemCount; ++r) {
        if (items.At(r).excluded == 0) {
            t([&] { return WriteItemRecord(out, items.At(r), reference); });
        }
    }
    return t.Code();
}

void LoadCondition::SetLoadedItems(const std::vector<LoadItem>& read) {
    // Must precede ResizeItems, which takes the number of rows from itemCount. The size has to fit
    // 16 bits; the count limit in ReadLoadingRecordsAt ensures that for items read from a file.
    itemCount = static_cast<std::int16_t>(read.size());
    ResizeItems();
    for (int r = 1; r <= itemCount; ++r) {
        const LoadItem& from = read[static_cast<std::size_t>(r - 1)];
        // Starting from a new item leaves changed at 0, so a tank item keeps the file's weight and
        // centre in ComputeTotals until something marks it changed.
        LoadItem item = NewItem();
        item.name = from.name;
        item.quantity = from.quantity;
        item.weight = from.weight;
        item.lcg = from.lcg;
        item.vcg = from.vcg;
        item.tcg = from.tcg;
        item.fsMoment = from.fsMoment;
        item.tankId = from.tankId;
        item.specificGravity = from.specificGravity;
        item.fluidCode = from.fluidCode;
        item.isTank = from.isTank;
        item.weightGiven = from.weightGiven;
        item.forwardExtent = from.forwardExtent;
        item.aftExtent = from.aftExtent;
        items.At(r) = item;
    }
    InvalidateTotals();
}

int LoadCondition::ReadLoadingCondition(TFile& in, const Point3D& reference) {
    std::vector<LoadItem> read;
    TReadFailure failure;
    const int code = ReadLoadingRecords(in, reference, &read, &failure);
    if (code != 0) {
        in.SetError(code);
        ShowReadFailure(in, failure);
        return code;
    }
    SetLoadedItems(read);
    return 0;
}

int LoadCondition::SaveLoadingCondition(int askName, const std::string& title,
                                        const Point3D& reference) {
    // Cancel returns before the file is opened, so saved and the items stay as they are.
    if (askName == 1 || !WasOpened(file)) {
        file.SetFileType(kLoadingFileType);
        if (file.ChooseSaveFile(title, kLoadingFileType) == 0) {
            return 0;
        }
    }
    if (file.Open(1, 0, 0, 0, 1) != 0) {
        return 0;
    }
    const int written = WriteLoadingCondition(file, reference);
    // The file is closed even after a failed write, and saved is set only when both codes are 0.
    const int closed = file.Close(1);
    if (written != 0 || closed != 0) {
        return 0;
    }
    saved = 1;
    return 1;
}

int LoadCondition::OpenLoadingCondition(int askName, const std::vector<int>& typeRows,
                                        const Point3D& reference) {
    if (askName == 1) {
        // Unused places stay 0 and rows beyond the fourth are dropped: typeRows {2, 5} passes 2,
        // 5, 0, 0.
        int rows[kMaxTypeRows] = {};
        for (std::size_t k = 0; k < typeRows.size() && k < kMaxTypeRows; ++k) {
            rows[k] = typeRows[k];
        }
        if (file.ChooseOpenFile(OpenLoadingTitle(), rows[0], rows[1], rows[2], rows[3]) == 0) {
            return 0;
        }
    } else if (!WasOpened(file)) {
        return 0;
    }
    if (file.Open(0, 1, 0, 0, 1) != 0) {
        return 0;
    }
    const int read = ReadLoadingCondition(file, reference);
    // Closed whatever the read returned; the result is 1 only when both succeeded.
    const int closed = file.Close();
    return read == 0 && closed == 0 ? 1 : 0;
}
