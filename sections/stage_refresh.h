// The hull in its loading stage: the immersed sections of the hull section set, the datum
// points of the hull views, the down-flooding points, the zero point and the condition's
// centre of gravity in stage position, and the condition the current analysis kind works on.
#pragma once

#include "foundation/vectors.h" // Point3D
#include "sections/stage_records.h"

// Refreshes the datum points; rebuilds the immersed sections with identity stage matrices only
// while the sections are not current (cleared when a design is opened).
void UpdateHydrostaticSections();
// The immersed sections and every stage-position value for the loaded stage matrices; upright
// 1 from UpdateHydrostaticSections, 0 when the stability code applies a stage. The stage's zero
// point and centres of gravity are written into stage.
void BuildImmersedSections(THydroStage& stage, int upright);
// The AP, midships and FP points on the baseline and the depth vector to the top of the design.
void SetStageDatumPoints();
// 0 condition set; 1 its displacement is not positive; 2 a tank's geometry is invalid (checked
// only with checkTanks, until the user aborts).
int SetAnalysisCondition(int checkTanks);
// (draft - baseline z + DWL z) cos(trim) cos(heel), angles in degrees.
double StageSinkage(double draft, double trim, double heel);

void TransformSectionOutlines();
void TransformContourCopies();
// The saved surface meshes turned into the live surfaces (mirrored halves of symmetric entries
// into the surfaces after the copies), their contours marked for recomputation.
void TransformSurfaceMeshCopies();
void TransformCentreOfGravity(THydroStage& stage);
// The datum points re-derived and turned, then the reference zero point turned into the stage's
// zero point; the design zero point is set to it only when it differs.
void TransformZeroPoint(THydroStage& stage);
void TransformDatumPoints();
void TransformDownFloodingPoints();
void TransformGroundingPoints();
// With analysis kind 7 or fluids simulated: empties the items of the intact tanks in the
// current loading condition and sets the condition again.
void ClearIntactTankLoads(THydroStage& stage);
