// The single-degree-of-freedom roll model: roll as an uncoupled damped oscillator whose
// response per unit wave slope is the dynamic magnification at the encounter frequency times
// the sine of the wave heading. SI units; frequencies in rad/s.
#pragma once

#include <vector>

#include "engine/hull_record.h"
#include "engine/ship_parameters.h"
#include "engine/user_options.h"
#include "engine/wave_result.h"
#include "engine/wave_table.h"

struct TRollModel {
    double damping = 0.1;           // zeta, fraction of critical damping
    double inertia = 0.5;           // I44, kg m^2
    double addedInertia = 0.5;      // A44, kg m^2
    double restoring = 1.0;         // C44, N m/rad
    double naturalFrequency = 1.0;  // omega_n, rad/s
    double naturalFrequency2 = 1.0; // a second copy of omega_n

    // Each stores its value; a non-zero recompute then calls UpdateNaturalFrequency.
    void SetRollModelDamping(double value, int recompute);
    void SetRollModelInertia(double value, int recompute);
    void SetRollModelAddedInertia(double value, int recompute);
    void SetRollModelRestoring(double value, int recompute);
    // omega_n = sqrt(C44 / (A44 + I44)) into both copies.
    void UpdateNaturalFrequency();
    // 1 / sqrt((2 zeta r)^2 + (1 - r^2)^2) with r = omega / omega_n.
    double RollMagnification(double omega) const;
    // pi - atan2(1 - r^2, -2 zeta r): pi/2 far below resonance, 0 at resonance.
    double RollPhase(double omega) const;

    // Forms I44 = k^2 rho V, A44 = 0.3 I44 and C44 = GM_T rho V g from the working hull's volume
    // and GM_T and the ship's roll gyradius and damping ratio, then writes the roll motion
    // (degree of freedom 4: magnification times sin(heading), phase) of every available wave.
    // Returns 1; 198 when GM_T or the volume is zero, negative or not a number, which leaves every
    // roll motion (0, 0) and marks it unreadable (TWaveResult::rollStatus 198).
    int ApplyRollModel(const TUserOptions& options, const TShipParameters& ship,
                       const THullRecord& hull, const TWaveEnvironment& environment,
                       std::vector<TWaveResult>& results);
};
