/*
 * Keeps one process-wide table of limit records and serves it in three ways: interpolated along
 * the hull, as text cells of a grid, and as a section of a file. Rows count from 1, and ValidRow
 * guards the functions that take a row number. Records hold metres and kilograms, and the cell
 * functions convert on the way in and out, so a change of display units leaves the records alone.
 * For the modulus and the allowable limits, a flag beside the value, not a zero, tells whether it
 * was given.
 */
#include "stability/strength_limits.h"

#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "design/position_text.h"
#include "foundation/check.h"
#include "foundation/display_units.h"
#include "foundation/dyn_array.h"
#include "foundation/file.h"
#include "foundation/string_list.h"
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"
#include "foundation/windows_1252.h"
#include "results/browser_functions.h"
#include "sections/stage_records.h"
#include "tanks/load_conditions.h"
#include "tanks/result_tables.h"          // ReadTableLength
#include "tanks/stability_setup_dialogs.h" // the refusal texts

namespace {

constexpr int kColumnTitles = 5144;
constexpr int kStabilityTexts = 5167;
constexpr int kCubeItem = 15;   // "^3"
constexpr int kSquareItem = 36; // "^2"
constexpr int kNotGivenItem = 38;
constexpr int kReservedWords = 8;

// The grid is borrowed: this code stores the pointer and passes it on but does not destroy it. It
// is null while no table window is open.
struct TStrengthLimitTable {
    TDynArray<StrengthLimitRecord> records;
    TBrowserWnd* grid = nullptr;
};

TStrengthLimitTable& StrengthLimitTable() {
    static TStrengthLimitTable table;
    return table;
}

bool ValidRow(int i) {
    return i >= 1 && i <= StrengthLimitCount();
}

// Tells a limit that no record gives from one that is really 0, since Interpolate returns 0.0 for
// both. An empty table gives false.
bool AnyGiven(int flag) {
    for (int i = 1; i <= StrengthLimitCount(); ++i) {
        if (StrengthLimitAt(i).Given(flag)) {
            return true;
        }
    }
    return false;
}

// Scans down for the last flagged row at or before x and up for the first one beyond it. These are
// the nearest neighbours when positions ascend, as SortStrengthLimits leaves them. With 10 at
// position 0 and 30 at position 20, x = 5 gives 10 + 20 * 5 / 20 = 15.
double Interpolate(double x, int value, int flag) {
    const int n = StrengthLimitCount();
    const StrengthLimitRecord* lower = nullptr;
    for (int i = n; i >= 1 && lower == nullptr; --i) {
        const StrengthLimitRecord& r = StrengthLimitAt(i);
        if (r.Given(flag) && r.Value(strength_value::position) <= x) {
            lower = &r;
        }
    }
    const StrengthLimitRecord* upper = nullptr;
    for (int i = 1; i <= n && upper == nullptr; ++i) {
        const StrengthLimitRecord& r = StrengthLimitAt(i);
        if (r.Given(flag) && r.Value(strength_value::position) > x) {
            upper = &r;
        }
    }
    // One scan takes <= x and the other > x, so x1 is greater than x0 and the divisor cannot be
    // zero, even with duplicate positions. At a row's own position the fraction is 0 and its value
    // comes out exactly.
    if (lower != nullptr && upper != nullptr) {
        const double x0 = lower->Value(strength_value::position);
        const double x1 = upper->Value(strength_value::position);
        const double v0 = lower->Value(value);
        return v0 + (upper->Value(value) - v0) * (x - x0) / (x1 - x0);
    }
    // Beyond the outermost flagged rows the end value is held constant, not extrapolated.
    if (upper != nullptr) {
        return upper->Value(value);
    }
    return lower != nullptr ? lower->Value(value) : 0.0;
}

double ZeroX() {
    return StageModule().referenceZeroPoint.x;
}

// The length decimals serve for the numbers of all columns, masses and moments included, so they
// are updated before being read.
std::string Number(double v) {
    UpdateDefaultDecimals();
    return NumToStr(v, DefaultLengthDecimals(), false);
}

std::string GivenText(const StrengthLimitRecord& r, int flag, double shown) {
    return r.Given(flag) ? Number(shown) : GetIndString(kStabilityTexts, kNotGivenItem);
}

void RefreshRows() {
    if (StrengthLimitTable().grid != nullptr) {
        BrowserUpdateRows(StrengthLimitCount(), StrengthLimitTable().grid);
    }
}

} // namespace

int StrengthLimitCount() {
    return StrengthLimitTable().records.Count();
}

StrengthLimitRecord& StrengthLimitAt(int i) {
    CORVALIND_CHECK(ValidRow(i), "strength limit rows are 1..StrengthLimitCount()");
    return StrengthLimitTable().records.At(i);
}

// SetCount gives 0 when it fails, and no row is then initialised. On success the new count is also
// the new row's number.
void AddStrengthLimit() {
    TDynArray<StrengthLimitRecord>& records = StrengthLimitTable().records;
    if (records.SetCount(records.Count() + 1) != 0) {
        InitStrengthLimit(records.Count());
    }
}

void InsertStrengthLimit(int i) {
    TDynArray<StrengthLimitRecord>& records = StrengthLimitTable().records;
    // One past the end is not a valid row, so it has to be caught here as an append. In an empty
    // table, 1 is the one row accepted.
    if (i == records.Count() + 1) {
        AddStrengthLimit();
    } else if (ValidRow(i) && records.InsertAt(i, StrengthLimitRecord{}) != 0) {
        InitStrengthLimit(i);
    }
}

void DeleteStrengthLimit(int i) {
    if (ValidRow(i)) {
        StrengthLimitTable().records.RemoveAt(i);
    }
}

void DeleteStrengthLimits(int first, int last) {
    if (first > 0 && last <= StrengthLimitCount()) {
        // Going backwards keeps the numbers of the rows still to be deleted: 2..4 removes 4, 3, 2.
        // Forwards, row 3 would already be the old row 4 after the first removal.
        for (int i = last; i >= first; --i) {
            DeleteStrengthLimit(i);
        }
        RefreshRows();
    }
}

// The name comes from the row number at this moment and is not renumbered later. Inserting at 2
// into Mod1, Mod2 gives Mod1, Mod2, Mod2, so names are no unique key.
void InitStrengthLimit(int i) {
    if (ValidRow(i)) {
        StrengthLimitRecord& r = StrengthLimitAt(i);
        r = StrengthLimitRecord{};
        r.name = "Mod" + std::to_string(i);
    }
}

void ClearStrengthLimits() {
    StrengthLimitTable().records.SetCount(0);
    StrengthLimitTable().grid = nullptr;
}

// The long-distance swap is what loses the order of equal positions: 2a, 2b, 1 becomes 1, 2b, 2a.
void SortStrengthLimits() {
    const int n = StrengthLimitCount();
    for (int i = 1; i < n; ++i) {
        int smallest = i;
        for (int j = i + 1; j <= n; ++j) {
            if (StrengthLimitPosition(j) < StrengthLimitPosition(smallest)) {
                smallest = j;
            }
        }
        if (smallest != i) {
            std::swap(StrengthLimitAt(i), StrengthLimitAt(smallest));
        }
    }
}

double StrengthLimitPosition(int i) {
    return ValidRow(i) ? StrengthLimitAt(i).Value(strength_value::position) : 0.0;
}

std::string StrengthLimitName(int i) {
    return ValidRow(i) ? StrengthLimitAt(i).name : std::string();
}

bool HasSectionModulus() {
    return AnyGiven(strength_flag::modulus);
}
bool HasAllowableShear() {
    return AnyGiven(strength_flag::shear);
}
bool HasAllowableMoment() {
    return AnyGiven(strength_flag::moment);
}

double SectionModulusAt(double x) {
    return Interpolate(x, strength_value::modulus, strength_flag::modulus);
}
double AllowableShearAt(double x) {
    return Interpolate(x, strength_value::shear, strength_flag::shear);
}
double AllowableMomentAt(double x) {
    return Interpolate(x, strength_value::moment, strength_flag::moment);
}

// f is the length of one unit in metres. For a unit of 0.01 m, 1 m^3 becomes 1 / 0.000001 =
// 1000000 cubic units.
double ModulusToUnit(double v, std::int32_t lengthUnit) {
    const double f = LengthFromUnit(1.0, lengthUnit);
    return v / (f * f * f);
}
double ModulusFromUnit(double v, std::int32_t lengthUnit) {
    const double f = LengthFromUnit(1.0, lengthUnit);
    return v * (f * f * f);
}
// The mass unit is the current display setting, while the length unit is the caller's. Here
// perLength is units per metre: for 0.01 m it is 100, so the mass figure is divided by 10000.
double StressToUnit(double v, std::int32_t lengthUnit) {
    const double perLength = LengthToUnit(1.0, lengthUnit);
    return MassToUnit(v, GetMassUnit()) / perLength / perLength;
}
// Here perLength is metres per unit, the inverse of the one in StressToUnit, so the same two
// divisions undo that conversion.
double StressFromUnit(double v, std::int32_t lengthUnit) {
    const double perLength = LengthFromUnit(1.0, lengthUnit);
    return MassFromUnit(v, GetMassUnit()) / perLength / perLength;
}

int StrengthLimitRowCount() {
    return StrengthLimitCount();
}

int AppendStrengthLimitRow() {
    AddStrengthLimit();
    return StrengthLimitCount();
}

std::string StrengthLimitCellText(int row, int column) {
    if (!ValidRow(row)) {
        return {};
    }
    const StrengthLimitRecord& r = StrengthLimitAt(row);
    const std::int32_t length = GetLengthUnit();
    const std::int32_t mass = GetMassUnit();
    switch (column) {
    case 1:
        return r.name;
    case 2:
        // The stage zero point is subtracted for display and added back by
        // SetStrengthLimitCellText. With the zero at 50, a stored 52 shows as 2 m.
        return Number(LengthToUnit(r.Value(strength_value::position) - ZeroX(), length));
    case 3:
        return GivenText(r, strength_flag::modulus,
                         ModulusToUnit(r.Value(strength_value::modulus), length));
    case 4:
        return GivenText(r, strength_flag::shear, MassToUnit(r.Value(strength_value::shear), mass));
    case 5:
        return GivenText(r, strength_flag::moment,
                         MomentToUnit(r.Value(strength_value::moment), length, mass));
    case 6:
        return GivenText(r, strength_flag::stress,
                         StressToUnit(r.Value(strength_value::stress), length));
    default:
        return {};
    }
}

void SetStrengthLimitCellText(int row, int column, const std::string& text) {
    // The row is tested first, so the user is not asked about the results for a row that does not
    // exist.
    if (!ValidRow(row) || ConfirmInvalidateResults() == 0) {
        return;
    }
    LoadingDataUpToDate() = 0;
    StrengthLimitRecord& r = StrengthLimitAt(row);
    if (column == 1) {
        r.name = text;
        return;
    }
    int ok = 0;
    const std::string name = GetIndString(kColumnTitles, column);
    if (column == 2) {
        double x = 0.0;
        if (ReadTableLength(text, name, &x)) { // else refused in words
            r.SetValue(strength_value::position, ZeroX() + x);
        }
        return;
    }
    // Indexed by column - 3, so the pairs must stay in column order: column 5 picks entry 2, the
    // moment.
    static constexpr std::pair<int, int> kValueOfColumn[] = {
        {strength_value::modulus, strength_flag::modulus},
        {strength_value::shear, strength_flag::shear},
        {strength_value::moment, strength_flag::moment},
        {strength_value::stress, strength_flag::stress}};
    // Has to precede the lookup, as column 7 would index entry 4 of an array of four.
    if (column < 3 || column > 6) {
        return;
    }
    const auto [value, flag] = kValueOfColumn[column - 3];
    // Clearing the flag takes the record out of the interpolation for this value. A typed 0 that
    // parses sets the flag instead and counts as a limit of zero.
    if (text == "-") {
        r.SetValue(value, 0.0);
        r.flags[flag] = 0;
        return;
    }
    double v = 0.0;
    const std::int32_t length = GetLengthUnit();
    // the modulus and the stresses: the whole text, a number or expression in the unit shown
    std::string refusal;
    // Columns 3 and 6 report failure through the refusal text, columns 4 and 5 through ok. Setting
    // ok to 1 in the former lets one test below cover both. Converting v before that test does no
    // harm, since v is stored only after it.
    switch (column) {
    case 3:
        refusal = TypedNumberRefusal(TFieldKind::kExpression, text, name, &v);
        ok = 1;
        v = ModulusFromUnit(v, length);
        break;
    case 4:
        v = MassStr2Num(text, &ok);
        break;
    case 5:
        v = MomentStr2Num(text, &ok);
        break;
    default:
        refusal = TypedNumberRefusal(TFieldKind::kExpression, text, name, &v);
        ok = 1;
        v = StressFromUnit(v, length);
        break;
    }
    if (!refusal.empty() || ok == 0) {
        ShowRefusal(!refusal.empty() ? refusal : NotANumberText(name)); // the value kept
        return;
    }
    r.SetValue(value, v);
    r.flags[flag] = 1;
}

void AddStrengthLimitRow() {
    AddStrengthLimit();
    RefreshRows();
}

void InsertStrengthLimitRow(int row) {
    InsertStrengthLimit(row);
    RefreshRows();
}

void SetStrengthLimitColumnTitles(TBrowserWnd* grid) {
    const std::int32_t length = GetLengthUnit();
    const std::int32_t mass = GetMassUnit();
    // Entries follow the column order, with column c at [c - 1]; the name column has no unit.
    const std::string units[kStrengthLimitColumns] = {
        "", LengthUnitName(length), LengthUnitName(length) + GetIndString(kStabilityTexts, kCubeItem),
        MassUnitName(mass, true), MomentUnitName(length, mass)};
    for (int c = 1; c <= kStrengthLimitColumns; ++c) {
        BrowserSetColumnTitles(GetIndString(kColumnTitles, c), units[c - 1], c, grid);
    }
    BrowserUpdateRows(StrengthLimitCount(), grid);
}

void RefreshStrengthLimitTitles() {
    if (StrengthLimitTable().grid != nullptr) {
        SetStrengthLimitColumnTitles(StrengthLimitTable().grid);
    }
}

void SetStrengthLimitGrid(TBrowserWnd* grid) {
    StrengthLimitTable().grid = grid;
}

TBrowserWnd* StrengthLimitGrid() {
    return StrengthLimitTable().grid;
}

std::string StrengthStressUnitText() {
    return MassUnitName(GetMassUnit(), true) + "/" + LengthUnitName(GetLengthUnit()) +
           GetIndString(kStabilityTexts, kSquareItem);
}

// The order and widths make up kStrengthLimitRecordSize: name 32, twelve values of 4 bytes 48,
// reserved 32, eleven flags 11, reserved 32, together 155. Values are stored in single precision,
// so a double may come back slightly rounded. ReadStrengthLimitRecord must mirror any change.
int WriteStrengthLimitRecord(TFile& file, const StrengthLimitRecord& record) {
    file.WriteStr31(record.name);
    for (double v : record.values) {
        file.WriteFloat(v);
    }
    file.WriteZeroLongs(kReservedWords);
    for (std::int32_t flag : record.flags) {
        file.WriteByte(flag != 0 ? 1 : 0);
    }
    return file.WriteZeroLongs(kReservedWords);
}

int ReadStrengthLimitRecord(TFile& file, StrengthLimitRecord* record) {
    std::uint8_t name[kStrengthLimitNameLength + 1] = {};
    std::uint32_t count = sizeof name;
    if (const int code = file.ReadBytes(&count, name); code != kFileNoError) {
        return code;
    }
    // A short read can come back without an error code, so the byte count is checked as well.
    if (count != sizeof name) {
        return kEndOfFile;
    }
    // Must come before the memchr below, which would search past the 32-byte buffer if given a
    // larger length.
    if (name[0] > kStrengthLimitNameLength) {
        return kInvalidData;
    }
    // The name ends at its length byte or at the first zero within it, whichever comes first:
    // length 5 with a zero as third byte keeps 2 characters.
    const void* end = std::memchr(name + 1, 0, name[0]);
    const std::size_t used =
        end != nullptr ? static_cast<const std::uint8_t*>(end) - (name + 1) : name[0];
    record->name = Windows1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(name + 1), used));
    for (double& v : record->values) {
        file.ReadFloat(&v);
        // Finiteness is judged only for a value actually read; a read failure is left to the
        // GetLastError at the end.
        if (file.GetLastError() == kFileNoError && !std::isfinite(v)) {
            return kInvalidData;
        }
    }
    std::int32_t reserved = 0;
    // Reserved longs are read and dropped to bring the file position to the flags.
    for (int k = 0; k < kReservedWords; ++k) {
        file.ReadLong(&reserved);
    }
    for (std::int32_t& flag : record->flags) {
        file.ReadBoolean(&flag);
    }
    for (int k = 0; k < kReservedWords; ++k) {
        file.ReadLong(&reserved);
    }
    return file.GetLastError();
}

int WriteStrengthLimits(TFile& file) {
    file.WriteULong(1);
    int code = file.WriteULong(static_cast<std::uint32_t>(StrengthLimitCount()));
    for (int i = 1; i <= StrengthLimitCount() && code == kFileNoError; ++i) {
        code = WriteStrengthLimitRecord(file, StrengthLimitAt(i));
    }
    return code;
}

int ReadStrengthLimits(TFile& file) {
    std::uint32_t header = 0, count = 0;
    file.ReadULong(&header);
    if (const int code = file.ReadULong(&count); code != kFileNoError) {
        return code;
    }
    // Checked before anything is allocated, so a damaged count cannot ask for a huge vector. With
    // 310 bytes left, at most 310 / 155 = 2 records pass. Dividing also avoids the overflow that
    // count * 155 could cause.
    if (count > file.BytesLeft() / kStrengthLimitRecordSize) {
        return kInvalidData;
    }
    // Everything is read into locals first and swapped in as the last step, so each early return
    // leaves the current table as it was. The grid pointer is kept, and its rows are not refreshed
    // here.
    std::vector<StrengthLimitRecord> read(count);
    for (StrengthLimitRecord& record : read) {
        if (const int code = ReadStrengthLimitRecord(file, &record); code != kFileNoError) {
            return code;
        }
    }
    TDynArray<StrengthLimitRecord> records;
    if (records.SetCount(static_cast<int>(count)) == 0) {
        return kNotEnoughMemory;
    }
    for (int i = 1; i <= records.Count(); ++i) {
        records.At(i) = std::move(read[i - 1]);
    }
    std::swap(StrengthLimitTable().records, records);
    return kFileNoError;
}
