// The single-degree-of-freedom roll model.
#include "engine/roll_model.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_constants.h"
#include "engine/engine_status.h"
#include "engine/heading_trig.h"

void TRollModel::SetRollModelDamping(double value, int recompute) {
    damping = value;
    if (recompute != 0) {
        UpdateNaturalFrequency();
    }
}

void TRollModel::SetRollModelInertia(double value, int recompute) {
    inertia = value;
    if (recompute != 0) {
        UpdateNaturalFrequency();
    }
}

void TRollModel::SetRollModelAddedInertia(double value, int recompute) {
    addedInertia = value;
    if (recompute != 0) {
        UpdateNaturalFrequency();
    }
}

void TRollModel::SetRollModelRestoring(double value, int recompute) {
    restoring = value;
    if (recompute != 0) {
        UpdateNaturalFrequency();
    }
}

void TRollModel::UpdateNaturalFrequency() {
    naturalFrequency = std::sqrt(restoring / (addedInertia + inertia));
    naturalFrequency2 = naturalFrequency;
}

double TRollModel::RollMagnification(double omega) const {
    const double r = omega / naturalFrequency;
    const double a = 2.0 * damping * r;
    const double b = 1.0 - r * r;
    return 1.0 / std::sqrt(a * a + b * b);
}

double TRollModel::RollPhase(double omega) const {
    const double r = omega / naturalFrequency;
    return kEnginePi - std::atan2(1.0 - r * r, -2.0 * damping * r);
}

int TRollModel::ApplyRollModel(const TUserOptions& options, const TShipParameters& ship,
                               const THullRecord& hull, const TWaveEnvironment& environment,
                               std::vector<TWaveResult>& results) {
    (void)options;
    const double rho = environment.density;
    const double volume = hull.volume;
    const double k = ship.rollGyradius;
    const int count = std::min(environment.numWaves, static_cast<int>(results.size()));
    // A ship without positive initial stability (or, after a failed driver, without volume)
    // has no roll natural frequency.
    if (!(hull.gmT > 0.0) || !(volume > 0.0)) {
        for (int j = 0; j < count; ++j) {
            results[j].motions[3] = Complex{};
            results[j].rollStatus = kNlinRollModelFailed;
        }
        return kNlinRollModelFailed;
    }
    const double i44 = k * rho * k * volume;
    SetRollModelInertia(i44, 0);
    SetRollModelAddedInertia(0.3 * i44, 0);
    SetRollModelRestoring(hull.gmT * rho * volume * kEngineGravity, 0);
    SetRollModelDamping(ship.rollDampingRatio, 0);
    UpdateNaturalFrequency();
    const double s = HeadingSin(environment.heading);
    for (int j = 0; j < count && j < static_cast<int>(environment.waves.size()); ++j) {
        TWaveResult& result = results[j];
        result.rollStatus = 0;
        if (result.unavailableStatus != 0) {
            continue;
        }
        const double omegaE = environment.waves[j].circularEncounterFrequency;
        result.motions[3] = Complex{RollMagnification(omegaE) * s, RollPhase(omegaE)};
    }
    return 1;
}
