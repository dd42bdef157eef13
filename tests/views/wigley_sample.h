// The section engine set up as the program has it and the Wigley sample on a mesh fine enough
// for closed forms within 0.2 %; the design model emptied again at the end of the scope.
#pragma once

#include "foundation/tolerance.h"
#include "geometry/surface_list.h"
#include "samples/sample_designs.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "tests/design/design_fixtures.h"

class TWigleySampleScope {
public:
    TWigleySampleScope() {
        SetEqualityTolerance(1e-6); // as the section tests: the joining needs it
        InitSectionEngine();
        SetUpHullSectionSet();
    }
    ~TWigleySampleScope() {
        design_fixtures::ResetDesignModel();
        SetSurfacePrecision(precision);
        SetEqualityTolerance(0.0);
    }
    TWigleySampleScope(const TWigleySampleScope&) = delete;
    TWigleySampleScope& operator=(const TWigleySampleScope&) = delete;

    static void Build() {
        BuildWigleySample();
        SetSurfacePrecision(4);
    }

private:
    int precision = GetSurfacePrecision();
};
