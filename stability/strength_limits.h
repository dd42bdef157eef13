// The strength limit table: named positions along the hull with a section modulus and the
// allowable shear, bending moment and stress, their interpolation along the hull, the table's
// grid row source and its section of the loading data file. Positions are design x in metres,
// masses kg; rows count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TBrowserWnd;
class TFile;

inline constexpr int kStrengthLimitValues = 12;
inline constexpr int kStrengthLimitFlags = 11;
inline constexpr int kStrengthLimitRecordSize = 155; // bytes in the file section
inline constexpr int kStrengthLimitNameLength = 31;
inline constexpr int kStrengthLimitColumns = 5; // shown; column 6 (stress) is the source's only

// Values 1..12 and flags 0..10 that carry a meaning; the others are only stored.
namespace strength_value {
inline constexpr int position = 1;
inline constexpr int modulus = 3;      // m^3
inline constexpr int shear = 8;        // kg
inline constexpr int moment = 9;       // kg m
inline constexpr int stress = 11;      // kg/m^2
} // namespace strength_value
namespace strength_flag {
inline constexpr int modulus = 1;
inline constexpr int shear = 6;
inline constexpr int moment = 7;
inline constexpr int stress = 9;
} // namespace strength_flag

struct StrengthLimitRecord {
    std::string name;
    std::array<double, kStrengthLimitValues> values{};      // value k at [k - 1]
    std::array<std::int32_t, kStrengthLimitFlags> flags{}; // flag k at [k]; 1 given

    double Value(int k) const { return values[k - 1]; }
    void SetValue(int k, double v) { values[k - 1] = v; }
    bool Given(int flag) const { return flags[flag] != 0; }
};

// The records.
int StrengthLimitCount();
StrengthLimitRecord& StrengthLimitAt(int i); // 1..count (checked)
void AddStrengthLimit();                     // appended, then initialised
void InsertStrengthLimit(int i);             // rows i.. move down; nothing outside 1..count + 1
void DeleteStrengthLimit(int i);             // nothing outside 1..count
// Rows last down to first, when first > 0 and last is not beyond the count; then the grid's
// rows are refreshed.
void DeleteStrengthLimits(int first, int last);
void InitStrengthLimit(int i); // "Mod<i>", values and flags 0; nothing outside 1..count
void ClearStrengthLimits();    // no records, no grid
// By position, ascending: a selection sort swapping whole records, so equal positions need
// not keep their order.
void SortStrengthLimits();
double StrengthLimitPosition(int i); // 0 outside 1..count
std::string StrengthLimitName(int i); // "" outside

bool HasSectionModulus();
bool HasAllowableShear();
bool HasAllowableMoment();
// The value interpolated at x among the records whose flag is set: linear between the nearest
// records at or before x and beyond x, the one found when only one side has one, else 0.
double SectionModulusAt(double x);
double AllowableShearAt(double x);
double AllowableMomentAt(double x);

// Unit conversions of the modulus (m^3) and the stress (kg/m^2) for a length unit code.
double ModulusToUnit(double v, std::int32_t lengthUnit);
double ModulusFromUnit(double v, std::int32_t lengthUnit);
double StressToUnit(double v, std::int32_t lengthUnit);
double StressFromUnit(double v, std::int32_t lengthUnit);

// The grid's row source: columns 1 name, 2 position, 3 modulus, 4 allowable shear, 5
// allowable moment, 6 allowable stress, in the current display units from the stage zero
// point; "-" for a value not given; "" outside the table.
int StrengthLimitRowCount();
int AppendStrengthLimitRow(); // the new count
std::string StrengthLimitCellText(int row, int column);
// An edit, after the results-invalidation gate (declined: nothing). "-" clears columns 3..6;
// a text that does not parse changes nothing. Past the gate the loading data is marked not up
// to date whatever the text.
void SetStrengthLimitCellText(int row, int column, const std::string& text);
// The grid commands; each refreshes the grid's rows.
void AddStrengthLimitRow();
void InsertStrengthLimitRow(int row);
// Titles and units lines of the five columns, then the rows.
void SetStrengthLimitColumnTitles(TBrowserWnd* grid);
void RefreshStrengthLimitTitles(); // for the table's window when one is open
// The stress units text (short mass name, "/", length name, "^2"), which no column shows.
std::string StrengthStressUnitText();
void SetStrengthLimitGrid(TBrowserWnd* grid); // nullptr: closed
TBrowserWnd* StrengthLimitGrid();

// The file section: header 1, the count, then 155-byte records, all big-endian. Each returns
// 0 or the file's error code. Reading refuses (13, the table unchanged) a count beyond the
// bytes left, a name longer than 31 bytes or a value that is not finite.
int WriteStrengthLimits(TFile& file);
int ReadStrengthLimits(TFile& file);
int WriteStrengthLimitRecord(TFile& file, const StrengthLimitRecord& record);
int ReadStrengthLimitRecord(TFile& file, StrengthLimitRecord* record);
