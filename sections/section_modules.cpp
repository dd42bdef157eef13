/*
 * Resets the library by calling four set-up functions in turn, then assigning the read shift and
 * both tank section switches through their accessor functions.
 */
#include "sections/section_modules.h"

#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/hydrostatic_block.h"
#include "sections/stage_matrices.h"
#include "sections/stage_records.h"

void ResetSectionModules() {
    InitSectionEngine();
    SetUpHullSectionSet();
    SetUpStageHydrostatics();
    SetStageMatricesToIdentity();
    ReadShift() = Point3D{0.0, 0.0, 0.0};
    IncludePlatingThickness() = 0;
    DeleteRedundantSections() = 0;
}
