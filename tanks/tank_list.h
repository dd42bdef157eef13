// The operations on the items of the tank model: index checks, reads with a fixed fall-back
// for an invalid index (kind 1, id 99, permeabilities and specific gravity 1.0, empty name,
// counts 0), setters that do nothing for one, groups of linked items, calibration rows,
// section clearing and extents, moving an item, and the shared small numeric routines. Items
// (i), calibration rows (r) and sections (k, 1..12) count from 1; a section outside 1..12 is a
// programmer error (checked where it would reach past a table).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/vectors.h" // Point3D
#include "tanks/tank_model.h"

// Index and copying.
bool TankIndexValid(int i);
TTank& TankAt(int i); // i must be valid (checked)
int TankCount();
void GetTankCopy(TTank* out, int i); // the defaults of a new item for an invalid i
bool CalibrationRowValid(int i, int r);
// Item from moves to position to, the items between shifting by one; both must be valid.
void MoveTank(int from, int to);

// Reads.
std::int32_t TankKind(int i);
std::int32_t TankId(int i);
std::int32_t TankParentId(int i);
std::string TankName(int i);
double TankIntactPermeability(int i);
// The damaged permeability for kinds 0 and 2, the intact one for the other kinds.
double TankDamagedPermeability(int i);
// Kinds 0 and 2 damaged in the current damage case: the smaller of the two permeabilities;
// otherwise the intact one.
double TankEffectivePermeability(int i);
double TankSpecificGravity(int i); // the fluid slot's density / 1000 when a slot fills it
std::string TankFluidName(int i);  // empty when the item's own specific gravity serves
bool GetTankFluid(int i, std::int32_t* fluidOut);
int TankCalibrationRowCount(int i);
int TankSectionCount(int i);
double TankSectionX(int i, int k);
double TankStageSectionX(int i, int k);
void GetTankSectionContour(TCurve* out, int i, int k); // a copy of filled section k
void GetTankStageSection(TCurve* out, int i, int k);   // a copy of stage section k
bool IsNonBuoyant(int i);
// *valueOut 0, then the remembered level when one is known (true).
bool GetTankLevelGuess(int i, double* valueOut);

// Setters; each clears the model's saved flag where its line says so.
void SetTankKind(int i, std::int32_t kind); // relinks every item; saved 0 whatever i is
void SetTankId(int i, std::int32_t id);
// The first 31 characters; the item's linked items of the matching kind take the name too.
void SetTankName(int i, const std::string& text);
void SetTankIntactPermeability(int i, double v);
void SetTankDamagedPermeability(int i, double v);
// fluid 0: the item's own specific gravity sg; else the slot, the gravity kTableFluidGravity.
void SetTankFluid(int i, double sg, std::int32_t fluid);
// n in 0..28 only; the calibration is invalidated. A failed resize keeps the old count.
void SetTankCalibrationRowCount(int i, int n);
void SetTankLevelGuess(int i, double v);
void ResetTankLevelGuess(int i);
void ResetAllTankLevelGuesses();

// Groups and look-up.
bool FindTankById(std::int32_t id, int* indexOut); // the last item with the id
// The first other item whose kind is i's unlinked partner and whose id is i's parentId.
bool FindLinkedParent(int i, int* indexOut);
int TankGroupSize(int i);       // a tank and its linked tanks; 0 for other kinds
int TankGroupMember(int i, int n); // member 1 is i; 0 when there is none
bool TankCalibrated(int i);     // a linked tank answers its owner's flag
bool AllTanksCalibrated();
bool TankGroupSectionsBuilt(int i); // i must be valid
bool AllTankSectionsBuilt();

// Calibration and sections.
void ClearTankCalibration(int i);
void InvalidateTankCalibration(int i); // the item's and its owner's
// Every section and lengthwise curve emptied (flags kept), sectionsBuilt 0, the calibration
// invalidated; sectionCount stays.
void ClearTankSections(int i);
// sectionLimits from the built sections: the foremost and aftmost sections' extents (the first
// of equal ones), each pair smaller value first; ten zeros without sections.
void UpdateTankSectionExtents(int i);
// Built section k of item i: x of its first point and the least and largest y and z. false
// with nothing changed for an invalid item or one without built sections; false with the four
// extents 0 for an empty section.
bool GetTankSectionExtents(int i, int k, double* x, double* yMin, double* yMax, double* zMin,
                           double* zMax);
// Row k of item i when it exists and the item is calibrated; zeros otherwise.
CalibrationRow GetCalibrationRow(int i, int k);
// Stores row k when it exists, calibrated or not.
void SetCalibrationRow(int i, int k, const CalibrationRow& values);
// The sort key (the sounding of row n) and the row swap over item TankModel().sortTank.
double CalibrationSortKey(int n);
void CalibrationSortSwap(int n, int m);
// The centre: calibrated, the fluid centre of row 1; otherwise the mean of sectionLimits' x
// pair and of the two ends' mid-breadths and mid-heights. i must be valid (checked).
double TankCentreX(int i);
double TankCentreY(int i);
double TankCentreZ(int i);

// Shared numeric routines.
// The direction into which the 4x4 stage matrix turns the design's vertical (it becomes the
// current transform).
Point3D StageVerticalDirection(const double matrix[16]);
// x where the line through centre along direction reaches z0; 0 for a horizontal direction.
double XAtLevel(double z0, const Point3D& centre, const Point3D& direction);
bool NearlyEqual(double a, double b, double tolerance);
