// Stage arrays of a heel run built in the test: one record per (heel, GZ) pair, with the
// run state that covers them; hull sections of rectangular outline.
#pragma once

#include <initializer_list>

#include "geometry/curve.h"
#include "geometry/curve_point.h"
#include "sections/hull_section_set.h"
#include "sections/stage_hydrostatics.h" // stage_result
#include "sections/stage_records.h"
#include "stability/analysis_state.h"

namespace analysis_state_status {
inline constexpr int failed = 1;
inline constexpr int finished = 3;
} // namespace analysis_state_status

struct TStagePoint {
    double heel;
    double gz;
};

inline void SetStages(THydroStageArray& stages, std::initializer_list<TStagePoint> points) {
    stages.SetCount(0);
    stages.SetCount(static_cast<int>(points.size()));
    int i = 1;
    for (const TStagePoint& p : points) {
        THydroStage& s = stages.At(i++);
        s.T[stage_value::heel] = p.heel;
        s.T[stage_value::appliedHeel] = p.heel;
        s.T[stage_result::rightingLever] = p.gz;
    }
}

// All n stages reached and counted; status 1 (failed) keeps the curve unsmoothed.
inline StageRunState RunOf(int n, int status) {
    StageRunState run;
    run.reachedStage = n;
    run.stageCount = n;
    run.status = status;
    return run;
}

// Hull sections at the given x, each a rectangle from z top to z bottom (design z downward).
struct TSectionBox {
    double x, top, bottom;
    bool onePoint = false;
};
inline void SetSections(std::initializer_list<TSectionBox> boxes) {
    THullSectionSet& s = HullSectionSet();
    s.count = static_cast<int>(boxes.size());
    int i = 1;
    for (const TSectionBox& b : boxes) {
        s.position[i - 1] = static_cast<float>(b.x);
        TCurve& c = s.sectionCurves.At(i++);
        TCurvePoint p;
        AppendCurvePointValue(MakeCurvePoint(&p, b.x, 0, b.bottom), c);
        if (b.onePoint) {
            continue;
        }
        AppendCurvePointValue(MakeCurvePoint(&p, b.x, 2, b.bottom), c);
        AppendCurvePointValue(MakeCurvePoint(&p, b.x, 2, b.top), c);
        AppendCurvePointValue(MakeCurvePoint(&p, b.x, 0, b.top), c);
    }
}
