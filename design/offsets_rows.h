// The rows of the offsets table (the contours crossing a station, in a fixed order), their
// titles, the per-station storage, the table's station and the discarding of the values.
// Rows count from 1: buttocks, the DWL and the waterlines, diagonals, free edges, feature
// lines of the visible surfaces.
#pragma once

#include <string>

#include "foundation/dyn_array.h" // TDynArray

// Row kinds (the contour kinds).
namespace offsets_row {
inline constexpr int buttock = 1;
inline constexpr int waterline = 2; // index 0 the DWL
inline constexpr int diagonal = 3;
inline constexpr int intersection = 5;
inline constexpr int edge = 6;
inline constexpr int featureLine = 7;
} // namespace offsets_row

inline constexpr int kOffsetsView = 13;
inline constexpr int kOffsetsTitleList = 145; // 14 "Offsets - ^0", 15..18 row titles

// The offsets of one station: one entry per contour, Y the offset and Z the height (design z).
struct TOffsetsRecord {
    TDynArray<float> y;
    TDynArray<float> z;
};

TDynArray<TOffsetsRecord>& OffsetsStorage();

int OffsetsRowCount();
// Free edges of the visible surfaces: unbonded, or bonded to an invisible partner, or, with
// bonded edges shown, bonded to a lower-numbered partner.
int EdgeRowCount();
int FeatureLineRowCount();
// The n-th free edge (1-based): visible surfaces in order, each one's edges "Top", "Bottom",
// "Left", "Right". false beyond the last.
bool FindFreeEdge(int n, int* surface, int* edge);
// The contour of a row: surface (feature lines; 0 otherwise), index and kind. false beyond
// the last row.
bool OffsetsRowContour(int row, int* surface, int* index, int* kind);
// Sizes the storage to the stations and the titles to the rows and fills the titles.
void BuildOffsetsTitles();
std::string OffsetsTitle(int row); // "" outside the titles
void SetOffsetsTitle(int row, const std::string& text);
// With stored offsets: all views redrawn, the storage and titles emptied, OffsetsValid 0.
// Without: nothing.
void DiscardOffsets();
int OffsetsStation();
// Stores n; with the offsets window open it is redrawn and retitled "Offsets - <station>".
void SetOffsetsStation(int n);
