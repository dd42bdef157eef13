// Shared by the document tests: the design model emptied between tests, the sample design
// written to a file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "geometry/surface_list.h"
#include "samples/sample_designs.h"
#include "sections/down_flooding.h"

// No surfaces, no design (ClearDesign keeps the surface list), no remote marker left by an
// earlier test's design.
inline void EmptyDesignModel() {
    for (int i = SurfaceCount(); i >= 1; --i) {
        DeleteSurface(i);
    }
    SetDesignLoaded(0);
    ClearDesign();
    ClearDownFloodingPoints();
}

// The Wigley sample written to a temporary design file, the model emptied again.
inline std::string WrittenWigley() {
    const std::string path = testing::TempDir() + "/wigley-document.tld";
    EXPECT_EQ(WriteWigleySample(path), 1);
    EmptyDesignModel();
    return path;
}
