// The stage drivers of the upright hydrostatics (kind 1), KN (kind 5) and limiting-KG (kind 6)
// analyses, one unit of work per call, and the hull shown in the attitude of a computed stage.
// Progress is kept in the kinds' run states and the stage module, so a run resumes where it
// stopped; callers loop until the run (for KN the displacements' run) is at status 3 or 1.
#pragma once

#include <cstdint>

// At most this many iterations solve a new displacement's upright condition.
inline constexpr int kMaxUprightIterations = 15;
// A displacement whose limiting-KG search has not closed after this many trial KGs ends
// without a limit.
inline constexpr int kMaxLimitKGTrials = 200;
// The bisection closes when the passing and the failing KG are this close.
inline constexpr double kLimitKGClosure = 0.004;

// Places the hull at stage n (1-based) of the current kind, unless n is already shown or not
// yet reached; kind 8 shows the upright record; kind 5 shows nothing.
void ShowAnalysisStage(int n);

void StepHydrostaticsAnalysis();
void StepKNAnalysis();
void StepLimitingKGAnalysis();

// The limiting-KG results: one row per displacement of the analysis; row k's displacement (kg)
// and limiting KG (m), false while its search has not closed on a limit; the criterion that
// limited it (0 none).
int LimitKGRowCount();
bool LimitKGPoint(int k, double* displacement, double* kg);
int LimitKGCriterion(int k);
