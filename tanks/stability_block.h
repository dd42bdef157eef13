// The stability data block behind the design data of a hull file: hull sections, down-flooding
// points, the four section lines, the loading conditions in use and the tank part (the tank
// file, every item's sections, the calibration rows, a flag byte and the damage cases). The
// sections library's block reader calls the tank readers below, which stage what they read;
// FinishStagedBlockData applies it all or drops it.
#pragma once

#include <string>

#include "foundation/vectors.h" // Point3D

class TFile;

inline constexpr int kMaxStoredTankSectionPoints = 9999;

// Stages loading condition i (1..4) read from the block, its file named by path; 0, 13 for a
// condition number outside the set, or the records' error code.
int StageBlockLoadingCondition(TFile& file, int i, const std::string& path,
                               const Point3D& zeroPoint);
// Stages the tank part; 0, 13 for a count the model cannot take, a value that is not finite or
// damage cases that do not match the items, 38 for an early end.
int StageBlockTankModel(TFile& file, const Point3D& zeroPoint);
// apply: the staged conditions become the conditions in use (their files named, activated),
// the staged items replace the tank model's (sections installed, extents updated, rows set,
// saved 1) and the staged damage cases replace the cases (intact without them). Either way
// the staging is emptied.
void FinishStagedBlockData(bool apply);

// Writes fields 1..10 at the file's position: the tank part only when the model has items.
// 0 or the first write's error code.
int WriteStabilityBlock(TFile& file, const Point3D& zeroPoint);
