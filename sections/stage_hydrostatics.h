// The hydrostatic particulars of a loading stage from its immersed sections, with flooded
// tanks and non-buoyant volumes taken off the buoyancy; the stage's sectional-area curve; the
// draft along a depth vector and the trim pivot estimate. SI units: metres, kilograms.
#pragma once

#include "foundation/vectors.h" // Point3D
#include "sections/stage_records.h"

// Indices of the stage values written here.
namespace stage_result {
inline constexpr int volume = 2;
inline constexpr int displacement = 3;
inline constexpr int immersion = 4;
inline constexpr int waterlineLength = 5;
inline constexpr int forwardEnd = 6;
inline constexpr int aftEnd = 7;
inline constexpr int draftAP = 8;
inline constexpr int draftMidships = 9;
inline constexpr int draftFP = 10;
inline constexpr int draftCF = 11;
inline constexpr int largestDepth = 12;
inline constexpr int largestBeam = 13;
inline constexpr int wettedSurface = 14;
inline constexpr int waterplaneArea = 15;
inline constexpr int prismatic = 16;
inline constexpr int block = 17;
inline constexpr int longitudinalLever = 18;
inline constexpr int lcb = 22, vcb = 23, tcb = 24;
inline constexpr int stageBuoyancy = 25; // x, z, y
inline constexpr int rightingLever = 28;
inline constexpr int heeledFlotation = 29; // x, y, z
inline constexpr int lcf = 32, tcf = 33, zf = 34;
inline constexpr int kg = 38, kb = 39, gmt = 40, gml = 41, bmt = 42, bml = 43, kmt = 44, kml = 45;
inline constexpr int immersionRepeated = 46;
inline constexpr int trimMoment = 47;
inline constexpr int midshipCoefficient = 48;
inline constexpr int waterplaneCoefficient = 49;
inline constexpr int largestArea = 50;
} // namespace stage_result

// Fills the stage values from the hull section set's immersed curves (the stage's immersed
// parts turned back into design position, so the buoyancy centre and KB count from the hull's
// own baseline at any sinkage and trim) and the tanks;
// aft and fwd are the waterline's ends.
void ComputeStageHydrostatics(THydroStage& stage, double aft, double fwd);
// The stage's section areas as the sectional-area curve: a 0 station at each end of the range
// and one per section from the first to the last with area; two 0 stations at -10 and 0 when
// no section has area.
void UpdateStageSectionalAreaCurve(THydroStage stage);
// T[25..27]: the trim-and-sinkage matrix applied to (LCB, TCB, VCB), stored x, z, y.
void TransformStageBuoyancyCentre(THydroStage& stage);
// T[29..31]: the untrim matrix applied to (LCF, TCF, zF).
void TransformStageFlotationCentre(THydroStage& stage);
// The distance from p along v to the DWL plane, positive when the plane is above p (its z not
// greater); with no z component in v the signed vertical distance p.z - DWL.
double DraftAlongDepth(const Point3D& p, const Point3D& v);
// (mean of the pivot x and the centre of flotation's design x, 0, DWL z), read by the
// equilibrium search.
Point3D& TrimPivotEstimate();
