// The two results functions: the title and units line of a results sheet column, and the
// text and values of one cell, read from the installed results reader in the current display
// units at every call.
#pragma once

#include <cstdint>
#include <string>

// Results sheet kinds; kind 9 is complete but no sheet shows it.
enum ResultSheetKind : std::int32_t {
    kSummarySheet = 1,
    kRaoSheet = 2,
    kCgSpectraSheet = 3,
    kRemoteSpectraSheet = 4,
    kGlobalCoefficientsSheet = 5,
    kSectionalCoefficientsSheet = 6,
    kMsiSheet = 7,
    kWaveLoadsSheet = 9,
};

struct TResultsState;

// Whether the results a sheet of the kind shows are calculated in the state.
bool ResultKindCalculated(std::int32_t kind, const TResultsState& state);

// The columns a sheet of the kind shows; 0 for another kind.
int ResultColumnCount(std::int32_t kind);

// The Summary's rows: none before the seakeeping data are calculated; the settings and the
// statistics at G (27), with those at the remote location and its position from G (36), then
// the notes (the share of the sea without a response, each spectrum still rising at the upper
// frequency limit), each over as many rows as its lines of text.
std::int32_t SummaryRowCount();

// Sets the title and units line (empty for dimensionless and label columns) of a column and
// answers 0 for abscissa and label columns, 1 for result columns. A kind or column outside the
// tables answers 1 with both outputs untouched.
std::int32_t BuildResultHeaders(std::int32_t kind, std::int16_t column, std::string* title,
                                std::string* units);

// The cell's text, the number it shows (in its column's units) and the analysis value in SI
// units. "-" with both values 0 when the kind's results are not valid, the kind, column or row
// lies outside the tables, the analysis refuses the value or it is not finite. zeros strips
// trailing zeros or keeps them; units adds unit names (the Summary only). Always 1.
enum class CellZeros { kKeep, kStrip };
enum class CellUnits { kOmit, kNamed };
std::int32_t FormatResultCell(std::int32_t kind, std::int16_t column, std::int32_t row,
                              std::string* text, double* displayValue, double* siValue,
                              CellZeros zeros, CellUnits units);
