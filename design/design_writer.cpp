/*
 * Builds the design file as one block of bytes in memory, has the reader check it, and only then
 * opens the target and writes. User saves and the timed backup share this path through
 * WriteDesign; they differ in what follows, since a save clears the modified level while a backup
 * turns level 2 into level 3. The backup keeps its file, its active flag and the time of its last
 * attempt in one static state, and BackupDesign does nothing until StartDesignBackup has set the
 * flag. The last functions read and write curve points and coordinate triples directly through a
 * TFile.
 */
#include "design/design_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "design/byte_stream.h"
#include "design/design_file.h"
#include "design/design_grid.h"
#include "design/design_opening.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/file_types.h"
#include "foundation/foundation_services.h"
#include "foundation/string_list.h"
#include "foundation/windows_1252.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

namespace {

constexpr int kUnsavedValueItem = 40;  // list 130: a value the reader would refuse
constexpr int kUnsavedDamageItem = 41; // what the reader would refuse otherwise

// The text is converted before the field width applies, so the width counts Windows-1252 bytes: an
// accented letter that takes two bytes in UTF-8 takes one here.
void Text(TByteWriter& w, int field, const std::string& text) {
    w.Text(field, Utf8ToWindows1252(text));
}

// The flags word is written 0: readers ignore it, and the display flags it holds are
// recomputed for every view.
void Point(TByteWriter& w, const TControlPoint& p) {
    // Each point takes 20 bytes: four 32-bit floats and two 16-bit words. Coordinates held as
    // doubles lose precision in the file.
    w.F32(static_cast<float>(p.x));
    w.F32(static_cast<float>(p.y));
    w.F32(static_cast<float>(p.z));
    w.F32(static_cast<float>(p.w));
    w.I16(0);
    w.I16(p.linkGroup);
}

void Floats(TByteWriter& w, const Point3D& p) {
    w.F32(static_cast<float>(p.x));
    w.F32(static_cast<float>(p.y));
    w.F32(static_cast<float>(p.z));
}

// Byte 20: 0 none fixed, 1 all, 0x80 and the mask (1 x, 2 y, 4 z) for some.
std::uint8_t FixedByte() {
    const TZeroPointState& z = ZeroPointState();
    const int mask =
        (z.fixed[0] != 0 ? 1 : 0) | (z.fixed[1] != 0 ? 2 : 0) | (z.fixed[2] != 0 ? 4 : 0);
    // With x and z fixed the mask is 1 + 4 = 5 and the byte 0x85; with all three it is 7, which is
    // written as 1.
    return mask == 0 ? 0 : mask == 7 ? 1 : static_cast<std::uint8_t>(0x80 | mask);
}

// Writes one surface as a fixed sequence of fields followed by its stringers and its net. The
// order and widths are the file format, so any change here needs the same change in the reader.
// The trimming record is not part of it; DesignFileBytes writes those blocks at the end of the
// file.
void Surface(TByteWriter& w, const TSurface& s) {
    const TZeroPointState& z = ZeroPointState();
    w.U8(static_cast<std::uint8_t>(s.lockState));
    w.U8(static_cast<std::uint8_t>(s.splitDisplay));
    w.U8(static_cast<std::uint8_t>(s.symmetrical));
    w.U8(static_cast<std::uint8_t>(s.type));
    for (const TEdgeBond& b : s.bonds) {
        w.I16(b.partner);
        w.U8(static_cast<std::uint8_t>(b.partnerEdge));
        w.U8(static_cast<std::uint8_t>(b.bondValue));
    }
    Text(w, 26, s.name);
    // Last indices rather than counts, and the column comes before the row, just as vOrder comes
    // before uOrder below.
    w.I16(static_cast<std::int16_t>(s.maxCol));
    w.I16(static_cast<std::int16_t>(s.maxRow));
    // The rotation point belongs to the whole design, so every surface block repeats the same
    // value; the surface's own pivot follows further down.
    Floats(w, z.rotationPoint);
    Floats(w, s.rotationAngles);
    w.I16(static_cast<std::int16_t>(s.vOrder));
    w.I16(static_cast<std::int16_t>(s.uOrder));
    // Settings block: the surface's own pivot after its marker, then the Part's fields.
    w.U32(kPivotMarker);
    Floats(w, s.rotationPivot);
    w.Zeros(16);
    // Also design-wide and repeated in each surface. The order in the file is aft perpendicular,
    // midships, waterline, forward perpendicular, baseline.
    const TFrameOfReference f = FrameOfReference();
    for (double v : {f.aftPerpendicular, f.midships, f.dwl, f.forwardPerpendicular, f.baseline}) {
        w.F32(static_cast<float>(v));
    }
    w.U8(static_cast<std::uint8_t>(s.normalPositive));
    w.U8(0);
    w.U8(static_cast<std::uint8_t>(s.direction));
    w.U8(static_cast<std::uint8_t>(s.use));
    w.I32(s.id);
    w.F32(static_cast<float>(s.thickness));
    w.I32(s.material);
    w.F32(static_cast<float>(s.transparency));
    w.U16(s.colour.red);
    w.U16(s.colour.green);
    w.U16(s.colour.blue);
    w.I16(0);
    w.I32(s.fileValue);
    w.I32(0);
    w.I32(s.stringerCount);
    for (int k = 1; k <= s.stringerCount; ++k) {
        const TRowPairRecord& d = s.stringerDefs.At(k);
        w.I16(static_cast<std::int16_t>(d.lastIndex));
        w.I16(d.order);
        w.U8(static_cast<std::uint8_t>(d.attributes.settings[1]));
        w.U8(static_cast<std::uint8_t>(d.attributes.settings[2]));
        w.U8(static_cast<std::uint8_t>(d.attributes.settings[0]));
        w.U8(static_cast<std::uint8_t>(d.attributes.settings[0]));
        w.I32(d.attributes.settings[3]);
        w.F32(static_cast<float>(d.attributes.real));
        w.I32(d.attributes.settings[4]);
        w.Zeros(48);
        // paramRow is 1-based and lastIndex is a last index, so lastIndex = 3 writes points 1 to
        // 4.
        for (int p = 1; p <= d.lastIndex + 1; ++p) {
            Point(w, d.paramRow.At(p));
        }
    }
    // Row by row with the column running fastest: maxRow = 3 and maxCol = 5 give 24 points, or 480
    // bytes.
    for (int i = 0; i <= s.maxRow; ++i) {
        for (int j = 0; j <= s.maxCol; ++j) {
            Point(w, SurfaceNetPoint(s, i, j));
        }
    }
}

} // namespace

std::vector<std::uint8_t> DesignFileBytes(int surfaceCount, std::time_t now) {
    // Asking for 10 surfaces of a design with 6 writes 6, and a negative number writes none. The
    // count in the header and both surface loops use this clamped value, so they agree.
    surfaceCount = std::clamp(surfaceCount, 0, SurfaceCount());
    TByteWriter w;
    const TZeroPointState& z = ZeroPointState();
    const TDisplaySwitches& d = DisplaySwitches();
    TDesignSeams& services = DesignServices();
    // Only the low 16 bits of the time are kept.
    w.I16(static_cast<std::int16_t>(now & 0xFFFF));
    // derived from the extents and found again at every open: kept within what a reader takes
    w.F32(static_cast<float>(std::min(DesignSize(), kMaxStoredDesignSize)));
    w.I16(GetBodyPlanSplitStation());
    w.I16(static_cast<std::int16_t>(PlaneCount()));
    w.I16(0);
    // The byte is 0 only when the trimming mode is 1 and no trimming is in use.
    w.U8(services.trimming->SurfaceTrimmingMode() != 1 || DesignTrimmingInUse() != 0 ? 1 : 0);
    w.U8(0);
    w.I16(kWrittenDesignVersion);
    for (std::int32_t flag :
         {d.ShowGrid, d.ShowSurfaceCurves, d.SplitDisplaySwitch, d.ReservedDisplaySwitch}) {
        w.U8(static_cast<std::uint8_t>(flag));
    }
    // 20 bytes precede this one: 16 up to and including the version, then the four flags.
    w.U8(FixedByte());
    w.U8(static_cast<std::uint8_t>(d.ShowBondedEdges));
    w.U8(0);
    w.U8(0);
    Floats(w, z.zero);
    w.U8(static_cast<std::uint8_t>(z.xMode));
    w.U8(static_cast<std::uint8_t>(z.thirdMode));
    w.U8(static_cast<std::uint8_t>(z.zMode));
    w.U8(static_cast<std::uint8_t>(z.zMode));
    // These counts, with the plane count written earlier, tell how many records follow, so each
    // loop below has to run over the same list function as its count.
    for (int count : {surfaceCount, StationCount(), ButtockCount(), WaterlineCount(),
                      DiagonalCount(), MarkerCount()}) {
        w.I16(static_cast<std::int16_t>(count));
    }
    Floats(w, z.furtherPoint);
    w.F32(static_cast<float>(GetSurfaceTolerance()));
    // Fills the header up: 68 bytes come before it, so the first surface starts at offset 160.
    w.Zeros(92);
    for (int s = 1; s <= surfaceCount; ++s) {
        Surface(w, *GetSurface(s));
    }
    for (int i = 1; i <= StationCount(); ++i) {
        w.F32(static_cast<float>(StationPosition(i)));
    }
    for (int i = 1; i <= ButtockCount(); ++i) {
        w.F32(static_cast<float>(ButtockPosition(i)));
    }
    for (int i = 1; i <= WaterlineCount(); ++i) {
        w.F32(static_cast<float>(WaterlinePosition(i)));
    }
    for (int i = 1; i <= DiagonalCount(); ++i) {
        w.F32(static_cast<float>(DiagonalPosition(i)));
        w.F32(static_cast<float>(DiagonalAngle(i)));
    }
    for (int i = 1; i <= MarkerCount(); ++i) {
        const TMarker m = GetMarker(i);
        w.F32(m.x);
        w.F32(m.y);
        w.F32(m.z);
    }
    // Markers are stored in two runs, first the coordinates of all, then hidden flag and station
    // of all. Screen position and tag are not written.
    for (int i = 1; i <= MarkerCount(); ++i) {
        const TMarker m = GetMarker(i);
        w.I16(m.hidden);
        w.I16(m.station);
    }
    for (int i = 1; i <= StationCount(); ++i) {
        Text(w, 16, GetStationName(i));
    }
    for (int i = 1; i <= ButtockCount(); ++i) {
        Text(w, 16, GetButtockName(i));
    }
    for (int i = 1; i <= WaterlineCount(); ++i) {
        Text(w, 16, GetWaterlineName(i));
    }
    for (int i = 1; i <= DiagonalCount(); ++i) {
        Text(w, 16, GetDiagonalName(i));
    }
    // One plane takes 54 bytes: a 16-byte name, a 16-bit kind and nine floats.
    for (int i = 1; i <= PlaneCount(); ++i) {
        Text(w, 16, GetPlaneName(i));
        w.I16(PlaneKind(i));
        for (int c = 1; c <= 9; ++c) {
            w.F32(static_cast<float>(PlaneCoordinate(i, c)));
        }
    }
    for (int s = 1; s <= surfaceCount; ++s) {
        TSurface& surface = *GetSurface(s);
        // Remembered to notice a trimming service that reports success but writes nothing. Such a
        // surface gets the same 20-byte empty block as one without a trimming record, so every
        // surface has a block and the blocks stay in surface order.
        const std::size_t before = w.Position();
        if (surface.trim == nullptr || !services.trimming->WriteTrimBlock(*surface.trim, w) ||
            w.Position() == before) {
            w.U32(4); // an untrimmed surface's block: no regions, pieces or signatures
            w.U32(12);
            w.Zeros(12);
        }
    }
    return w.Bytes();
}

namespace {

// Whether the bytes read back as a design; else the refusal naming what the reader would
// refuse (a value not finite or out of range), so that a design written always opens again.
bool ReadsBack(const std::vector<std::uint8_t>& bytes, const TFile& file) {
    TDesignFileError error;
    const int status = CheckWrittenDesign(bytes, &error);
    if (status == kDesignFileOk) {
        return true;
    }
    // Only a range fault can name the offending value; any other refusal gets the general message
    // with an empty second parameter.
    const bool value = status == kDesignFileBeyondRange;
    std::string text =
        GetIndString(kDesignFileList, value ? kUnsavedValueItem : kUnsavedDamageItem);
    ParamSubstitute(&text, file.GetFileName(), value ? DesignValueFaultText(error) : "", "", "");
    ShowMessageBox(text, kAlertOk, kAlertStop);
    return false;
}

} // namespace

// Returns 0 with the file still open, and the caller must then close it. After any error the file
// needs no closing by the caller. *endPosition receives the size of the byte image even when the
// write is refused or fails.
int BeginDesignWrite(std::size_t* endPosition, int surfaceCount, TFile& file) {
    const std::vector<std::uint8_t> bytes = DesignFileBytes(surfaceCount, std::time(nullptr));
    *endPosition = bytes.size();
    // Tested before the file is opened, so a refused design leaves an earlier file of that name as
    // it was.
    if (!ReadsBack(bytes, file)) {
        return kInvalidData;
    }
    int code = file.Open(1, 0, kDesignCreator, kDesignType, 1);
    if (code != 0) {
        return code;
    }
    // Passed in as the number of bytes wanted and read back as the number written; a short write
    // without an error code is turned into kWriteFault.
    std::uint32_t count = static_cast<std::uint32_t>(bytes.size());
    code = file.WriteBytes(&count, bytes.data());
    if (code == 0 && count != bytes.size()) {
        code = kWriteFault;
    }
    if (code != 0) {
        file.SetError(code);
        file.Close(1);
    }
    return code;
}

// Turns the error code round: 1 is success and 0 failure. A failed close counts as a failed write
// too.
int WriteDesign(std::size_t* endPosition, int surfaceCount, TFile& file) {
    if (BeginDesignWrite(endPosition, surfaceCount, file) != 0) {
        return 0;
    }
    return file.Close(1) == 0 ? 1 : 0;
}

// Asks when told to, or when the design has no path yet; otherwise the known name stands and the
// result is 1. SaveDesignAs takes 0 as the sign to stop without writing.
int ChooseDesignSaveName(bool askForName) {
    TFile& file = DesignFileObject();
    if (askForName || file.GetFullPath().empty()) {
        return file.ChooseSaveFile(GetIndString(5065, 4), kFileTypeTrellinDesign);
    }
    return 1;
}

int SaveDesignAs(std::size_t* endPosition, int surfaceCount, bool askForName) {
    if (ChooseDesignSaveName(askForName) == 0) {
        return 0;
    }
    const int result = WriteDesign(endPosition, surfaceCount, DesignFileObject());
    // A failed save keeps the modified level, so the design still counts as changed.
    if (result != 0) {
        ClearDesignModified();
    }
    return result;
}

namespace {

struct TBackupState {
    TFile file;
    bool active = false;
    std::time_t last = std::time(nullptr);
};

TBackupState& Backup() {
    static TBackupState state;
    return state;
}

bool FileExists(const std::string& path) {
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

// The folder of the running executable, with a closing '/'; "" when it cannot be told.
std::string ProgramFolder() {
    std::error_code error;
    // On Linux this link points to the running executable. If it cannot be read, the empty folder
    // makes the backup path relative to the current directory.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string() + "/";
}

} // namespace

// Clock, probe and program folder are reached through this one object. It is returned by
// reference, so a caller can replace any of them, and later backup calls use the replacement.
TBackupEnvironment& BackupEnvironment() {
    static TBackupEnvironment environment{[] { return std::time(nullptr); },
                                          [](const std::string& path) {
                                              TFile probe(path);
                                              const int error =
                                                  probe.Open(1, 0, kDesignCreator, kDesignType, 0);
                                              if (error == 0) {
                                                  probe.Close();
                                                  probe.Delete();
                                              }
                                              return error;
                                          },
                                          ProgramFolder()};
    return environment;
}

// Forgets the backup without deleting its file, and starts the interval anew from the present
// time. EndDesignBackup is the one that deletes.
void ResetDesignBackup() {
    TBackupState& b = Backup();
    b.file.Reset();
    b.active = false;
    b.last = BackupEnvironment().now();
}

std::string BackupTimeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    // Hour 0 and hour 12 both become 12: 00:05 gives "12_05 AM" and 15:30 gives "3_30 PM". The
    // underscore stands where a colon would, as the text becomes part of a file name.
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%d_%02d %s", hour, local.tm_min,
                  local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

void StartDesignBackup() {
    TBackupState& b = Backup();
    if (b.active) {
        return;
    }
    TBackupEnvironment& env = BackupEnvironment();
    // Named after the time in b.last, which is the last reset or backup attempt and not
    // necessarily the present moment.
    const std::string base = GetIndString(999, 3) + BackupTimeText(b.last);
    std::string folder;
    // Holds folder by reference, so the paths it makes after the change below lie in the program
    // folder.
    const auto pathOf = [&](const std::string& name) { return folder + name + ".tld"; };
    const int error = env.probe(pathOf(base));
    // These two probe results move the backup to the program folder; with any other the folder
    // stays empty and the path is relative to the current directory.
    if (error == 19 || error == 112) {
        folder = env.programFolder;
    }
    std::string name = base;
    // Looks for a free name: if the base name and the one ending in "_2" are taken, "_3" is used.
    for (int k = 2; FileExists(pathOf(name)); ++k) {
        name = base + "_" + std::to_string(k);
    }
    b.file.Reset();
    b.file.SetFullPath(pathOf(name));
    // Set before the first write and whatever its result, so BackupDesign can try again later.
    b.active = true;
    std::size_t end = 0;
    WriteDesign(&end, SurfaceCount(), b.file);
}

void BackupDesign(std::int64_t interval) {
    TBackupState& b = Backup();
    const std::time_t now = BackupEnvironment().now();
    // A non-zero interval writes only after a shape change that no backup holds yet. Interval 0
    // drops that condition, but the time test below still applies.
    if (!b.active || (ModifiedLevel() != 2 && interval != 0)) {
        return;
    }
    // The interval must be exceeded, not just reached: with last = 1000 and interval = 600, time
    // 1600 does nothing and 1601 writes.
    if (b.last + interval < now) {
        std::size_t end = 0;
        if (WriteDesign(&end, SurfaceCount(), b.file) != 0 && ModifiedLevel() == 2) {
            // Level 3 marks the shape change as backed up, so timed backups pause until the next
            // level-2 change, while the design still counts as modified.
            DesignChanged(3);
        }
        // Moves on after a failed write as well, so the next attempt waits a full interval.
        b.last = now;
    }
}

void EndDesignBackup() {
    TBackupState& b = Backup();
    if (b.active && b.file.Exists() != 0) {
        b.file.Delete();
    }
    b.active = false;
}

bool DesignBackupActive() {
    return Backup().active;
}

std::string DesignBackupPath() {
    return Backup().file.GetFullPath();
}

int ReadCurvePoints(TFile& file, TCurve& curve, int n, bool withParameters) {
    // Four floats and a 16-bit flags word make 18 bytes; the u, v pair adds 8.
    const std::uint32_t record = withParameters ? 26 : 18;
    // The product is formed in 64 bits and compared with what the file still holds before anything
    // is allocated, so a damaged count cannot ask for more memory than the file could fill.
    if (n < 0 || n > MaxCurvePoints || static_cast<std::uint64_t>(n) * record > file.BytesLeft()) {
        return 0;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n) * record);
    std::uint32_t count = static_cast<std::uint32_t>(bytes.size());
    if (n > 0 && (file.ReadBytes(&count, bytes.data()) != 0 || count != bytes.size())) {
        return 0;
    }
    TByteReader r(bytes.data(), bytes.size());
    std::vector<TCurvePoint> points(static_cast<std::size_t>(n));
    std::vector<TParamPair> params(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        TCurvePoint& p = points[static_cast<std::size_t>(i)];
        std::uint16_t flags = 0;
        if (!r.F32(&p.x) || !r.F32(&p.y) || !r.F32(&p.z) || !r.F32(&p.w) || !r.U16(&flags)) {
            return 0;
        }
        SetCurvePointFlags(p, flags);
        if (withParameters) {
            TParamPair& uv = params[static_cast<std::size_t>(i)];
            if (!r.F32(&uv.u) || !r.F32(&uv.v)) {
                return 0;
            }
        }
    }
    // The curve is built aside and moved into place at the very end, so every failure return
    // leaves the caller's curve unchanged.
    TCurve scratch;
    SetupCurve(scratch, n, 0, 0, withParameters ? 1 : 0);
    // SetupCurve's success is judged by the count it leaves; the copy loop below needs room for
    // all n points.
    if (scratch.count != n) {
        return 0;
    }
    for (int i = 1; i <= n; ++i) {
        CurvePointAt(scratch, i) = points[static_cast<std::size_t>(i - 1)];
        if (withParameters) {
            CurveParamAt(scratch, i) = params[static_cast<std::size_t>(i - 1)];
        }
    }
    if (n >= 2) {
        TickProgress();
        const TCurvePoint& second = CurvePointAt(scratch, 2);
        // The second point stands for the whole curve. If it lacks either flag, the stored flags
        // of all points are replaced by the default ones, with the segment flag on every point
        // except the first, which has no predecessor to be joined to.
        if (!HasCurvePointFlag(second, curve_flag::segment) ||
            !HasCurvePointFlag(second, curve_flag::inRegion)) {
            for (int i = 1; i <= n; ++i) {
                SetCurvePointFlags(CurvePointAt(scratch, i), kDefaultCurvePointFlags);
                SetCurvePointFlag(CurvePointAt(scratch, i), curve_flag::segment, i != 1);
            }
        }
    }
    curve = std::move(scratch);
    return 1;
}

// Writes the record layout that ReadCurvePoints expects, 18 or 26 bytes a point. The number of
// points is not written, so the caller has to store it, along with whether parameters are present.
// A failure part way leaves the earlier points in the file.
int WriteCurvePoints(TFile& file, const TCurve& curve, bool withParameters) {
    for (int i = 1; i <= curve.count; ++i) {
        TByteWriter w;
        const TCurvePoint& p = CurvePointAt(curve, i);
        w.F32(p.x);
        w.F32(p.y);
        w.F32(p.z);
        w.F32(p.w);
        w.U16(GetCurvePointFlags(p));
        if (withParameters) {
            const TParamPair& uv = CurveParamAt(curve, i);
            w.F32(uv.u);
            w.F32(uv.v);
        }
        std::uint32_t count = static_cast<std::uint32_t>(w.Bytes().size());
        if (file.WriteBytes(&count, w.Bytes().data()) != 0 || count != w.Bytes().size()) {
            return 0;
        }
    }
    return 1;
}

// Stops at the first failing read and returns its status; the coordinates read before it are
// already stored in xyz.
int ReadFloatPoint(TFile& file, float xyz[3]) {
    for (int k = 0; k < 3; ++k) {
        double value = 0.0;
        if (const int status = file.ReadFloat(&value); status != 0) {
            return status;
        }
        xyz[k] = static_cast<float>(value);
    }
    return 0;
}

// Counterpart of ReadFloatPoint with the same order x, y, z. On failure the coordinates before the
// failing one have already been written.
int WriteFloatPoint(TFile& file, const float xyz[3]) {
    for (int k = 0; k < 3; ++k) {
        if (const int status = file.WriteFloat(xyz[k]); status != 0) {
            return status;
        }
    }
    return 0;
}
