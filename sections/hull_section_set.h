// The hull section set: at most 200 transverse sections of the attached hull (slots 1..count),
// each with its position, its section curve and the two immersed curves and extremes the
// stage hydrostatics derive; the station-count class, the cut options, and the deck-edge and
// margin lines with their stage copies. Design coordinates: x forward, z growing downward.
#pragma once

#include <cstdint>

#include "foundation/vectors.h" // Point3D
#include "geometry/curve.h"
#include "geometry/curve_array.h"
#include "sections/hull_section_cut.h" // TSectionCutSettings

inline constexpr int kMaxHullSections = 200;
inline constexpr int kMaxMarginLinePoints = 200;

// The section lines, in this order (design coordinates; the stage copies alike).
namespace section_line {
inline constexpr int deckEdge = 0;
inline constexpr int deckEdgeMirror = 1;
inline constexpr int marginLine = 2;
inline constexpr int marginLineMirror = 3;
} // namespace section_line

struct THullSectionSet {
    std::int32_t count = 0;          // slots in use, 0..200
    std::int32_t capacityClass = 50; // 25, 50, 100 or 200: the smallest not below the count
    std::int32_t includePlating = 0;
    std::int32_t deleteRedundant = 0;
    float position[kMaxHullSections] = {};      // slot i at [i - 1]
    float stagePosition[kMaxHullSections] = {}; // written by the stage refresh
    double topZ[kMaxHullSections] = {};         // smallest z in the stage frame
    double bottomZ[kMaxHullSections] = {};      // largest z in the stage frame
    CurveArray sectionCurves;                   // 1..200: the cuts
    CurveArray stageImmersedCurves; // 1..200: in the stage frame, below the water surface
    CurveArray immersedCurves;      // 1..200: the stage immersed curves in design coordinates
    TCurve lines[4];                // section_line order
    TCurve stageLines[4];
    std::int32_t marginLineSaved = 1; // 1 while the margin line holds nothing unwritten
};

// The one set (user-interface thread only).
THullSectionSet& HullSectionSet();

// Start-up: count and class 50, no down-flooding point, options off, 200 empty slots with top
// and bottom z 0, the eight lines empty.
void SetUpHullSectionSet();
int HullSectionCount();
int HullSectionCapacity();
// Count n and class 25, 50, 100 or 200 (the smallest not below n); above 200 both 200. Slots
// are not touched.
void SetHullSectionCountBucket(int n);

// The setting every hull section is cut in: the plating-thickness kind of the option.
TSectionCutSettings HullSectionCutSettings();
// Why a section that meets the hull could not be stored.
namespace section_failure {
inline constexpr int none = 0;
inline constexpr int piecesLost = 1; // the cut lost pieces of the hull
inline constexpr int noArea = 2;     // the pieces cut enclose no area and are no centre line
} // namespace section_failure

// Cuts the hull at x and stores the section when the set has room, the cut was complete and
// its signed area is positive; sortAfter then sorts the set. A complete cut without area where
// the hull meets the plane in a line on the centre plane (a stem, a stern post) is stored as
// that line, top - bottom - top, a section of zero area. 1 when stored, else 0.
// *cutStatus (optional) receives the cut's status, *failure (optional) a section_failure
// code: none also for a plane that misses the hull.
int AddHullSection(double x, int sortAfter, std::int32_t* cutStatus = nullptr,
                   int* failure = nullptr);

struct THullSectionsMade {
    int stored = 0;          // sections stored
    bool allComplete = true; // every cut complete
    int failure = section_failure::none; // the first failure from the AP
    double failedAt = 0.0;               // its x
};
// Replaces the set by n sections evenly from AP to FP (n = 1: one at AP; n <= 0: none) under
// the progress display (n + 2 steps); each stored position becomes a design-grid station.
THullSectionsMade GenerateHullSections(int n);
// Sorts slots 1..count by position, ascending (positions, stage positions and the three
// curves move; top and bottom z stay).
void SortHullSections();
// Removes slot i (1..count; other values change nothing).
void DeleteHullSection(int i);
void ClearHullSectionCurves();
void ClearSectionLines();
// Whether the section is a line on the centre plane (at least 2 points, every y 0): a stored
// section of zero breadth.
bool IsCentrePlaneSection(const TCurve& section);
// The lowest hull point at x, interpolated between the lowest points of the bracketing
// sections position(i - 1) <= x <= position(i). false with the origin when no pair brackets x
// or a bracketing section is empty.
bool KeelPointAt(double x, Point3D* point);

// The margin-line table: the margin line, its mirror and their two stage copies.
void InsertMarginLinePoint(int i); // nothing when the margin line holds 200 points
void DeleteMarginLinePoint(int i); // nothing when it is empty
int PointTableCount();

// Slot i (1..count), read by index; outside 1..200 zero or an empty curve.
float HullSectionPosition(int i);
float HullSectionStagePosition(int i);
double HullSectionTopZ(int i);
double HullSectionBottomZ(int i);
const TCurve& HullSectionCurve(int i);
const TCurve& HullStageImmersedCurve(int i);
const TCurve& HullImmersedCurve(int i);
