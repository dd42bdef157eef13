// The heel-equilibrium iteration of the stability analyses: one call measures the current
// stage as it floats and steps its sinkage, trim and heel towards the balance of weight and
// buoyancy, or, balanced, scans the down-flooding points and moves the run to its next stage.
// A grounded stage (kinds 3 and 7 with a grounding set) rests on its contacts first. Lengths in
// metres, angles in degrees, masses in kilograms; design z grows downward.
#pragma once

#include "sections/stage_records.h" // THydroStage, TTrimBracket
#include "stability/analysis_state.h" // StageRunState

// Calls past this many in one stage end the run with status 1 (unless that call converges).
inline constexpr int kMaxStageIterations = 105;
// Past this many iterations the tolerances take the worst-case divisors.
inline constexpr int kIdealPrecisionIterations = 100;

// One iteration of the run's current stage. previous is a copy of the record of the stage
// before it (for stage 1 of the stage itself). The outcome is in run.status (1 failed, 3
// finished), run.stage, run.newStage and the stage record: a failed run keeps the stage's last
// sinkage, trim and heel and stores no value that is not finite.
void DoEquilibriumIteration(StageRunState& run, THydroStage& stage, const THydroStage& previous,
                            int kind);

// The smallest height of a down-flooding point above the water surface in the current
// placement (negative when one is immersed); 999 with no points. In kinds 2 and 6 each point's
// (heel, height) joins its immersion searches.
double ScanDownFlooding(double heel);

// Places the hull in the stage's attitude about the pivot (design coordinates): the stage
// matrices, the immersed sections and the staged edges. The heel turns the hull by -heel, by
// +heel in kinds 2, 5 and 6 heeling to port. The shown heel and trim, the pivot and the
// current stage trim are stored.
void PlaceHullForStage(THydroStage& stage, double pivotX, double pivotY, double pivotZ);

// The grounded step, at the start of every iteration of kinds 3 and 7 while a grounding is set
// and the stage has not been found afloat: 1 when it has handled the iteration, 0 when the
// free-floating iteration goes on.
int SolveGroundedStage(double displacementTolerance, StageRunState& run, THydroStage& stage,
                       int kind);

// Where the straight lines of the weight moment and of the buoyancy moment over trim through
// the two brackets cross, as the fraction f of the way from the low bracket's trim to the high
// one's; while weightMoment lies strictly between the brackets' buoyancy moments f is kept off
// the ends (above 0.98 to 0.95, below 0.02 to 0.05, above 0.85 to 0.75, below 0.15 to 0.25).
// The trim at f, or false when the lines are parallel.
bool BracketCrossingTrim(const TTrimBracket& low, const TTrimBracket& high, double weightMoment,
                         double* trim);
