// Shared by the document tests: values read back from the document's engine.
#pragma once

#include <gtest/gtest.h>

#include "engine/analysis_engine.h"
#include "foundation/vectors.h"

// The input radii of gyration in pitch and roll, to a millimetre.
inline void ExpectRadii(TAnalysisEngine& engine, double pitch, double roll) {
    double p = 0.0;
    double r = 0.0;
    EXPECT_TRUE(engine.GetInputGyradius(5, 5, &p));
    EXPECT_TRUE(engine.GetInputGyradius(4, 4, &r));
    EXPECT_NEAR(p, pitch, 1e-3);
    EXPECT_NEAR(r, roll, 1e-3);
}

// The centre of gravity as the calculations take it: x aft of the first section, y, and the
// depth below the zero point.
inline Point3D EngineCentreOfGravity(TAnalysisEngine& engine) {
    engine.CopyInputToWorking();
    Point3D g;
    engine.GetCentreOfGravity(&g.x, &g.y, &g.z);
    return g;
}
