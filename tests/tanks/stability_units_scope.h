// For the stability table tests: metres and tonnes, amidships at x 10 (perpendiculars 0 and
// 20), the DWL at z 4, the stability settings as the start-up leaves them; the units, the
// frame of reference and the settings put back at the end of the scope.
#pragma once

#include <cstdint>

#include "design/design_grid.h"
#include "foundation/display_units.h"
#include "tanks/stability_settings.h"

class TStabilityUnitsScope {
public:
    TStabilityUnitsScope() {
        SetLengthUnit(kLengthMetres);
        SetMassUnit(kMassTonnes);
        SetFrameOfReference(0.0, 10.0, 4.0, 20.0, 6.0);
        InitStabilitySettings();
    }
    ~TStabilityUnitsScope() {
        SetLengthUnit(length);
        SetMassUnit(mass);
        SetFrameOfReference(0.0, 0.0, 0.0, 0.0, 0.0);
        InitStabilitySettings();
    }
    TStabilityUnitsScope(const TStabilityUnitsScope&) = delete;
    TStabilityUnitsScope& operator=(const TStabilityUnitsScope&) = delete;

private:
    std::int32_t length = GetLengthUnit();
    std::int32_t mass = GetMassUnit();
};
