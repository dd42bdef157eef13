// The judgement of the switched-on stability criteria. The equilibrium evaluation (kind 3)
// looks at stage 1 only; every other kind judges the GZ curve, which the caller builds first
// (BuildGZCurve), and builds the heeling arms on the way. A criterion whose value would need
// a division by zero (an upright displacement or waterline length of 0, criterion 35's upper
// angle 0) gets actual 0, status not analysed and zero arms. Marks the criteria dirty.
#pragma once

#include "sections/stage_records.h"   // THydroStageArray
#include "stability/analysis_state.h" // StageRunState

void EvaluateCriteria(const THydroStageArray& stages, const StageRunState& run, int kind);
