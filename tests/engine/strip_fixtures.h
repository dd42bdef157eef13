// Small hand-made hulls for the strip sums of the equations of motion: five sections 10 m
// apart, all wet, G over section 2, and the engine's records of one regular wave.
#pragma once

#include <cmath>

#include "engine/engine_constants.h"
#include "engine/equations_of_motion.h"
#include "engine/section_coefficients.h"

struct TStripRecords {
    TUserOptions options;
    TShipParameters ship;
    THullRecord hull;
    TWaveEnvironment environment;
    TWaveResult result;
    const TWaveRecord& Wave() const { return environment.waves[0]; }
};

// Per section: the half-breadth (m), the heave added mass (kg/m) and damping (kg/(m s)); the
// section area is 2 b meanDraft.
struct TFiveSections {
    double halfBreadth[5];
    double addedMass[5];
    double damping[5];
    double meanDraft;
    double displacedVolume;
};

// The hull, pitch gyradius 10 m, in one wave of amplitude zeta at omega from heading mu
// (pi: head seas) at speed u (m/s), met at omega_e = omega - k u cos mu.
inline TStripRecords MakeStripRecords(const TFiveSections& sections, double omega, double mu,
                                      double u, double zeta) {
    TStripRecords r;
    r.hull.sectionCount = 5;
    r.hull.spacing = 10.0;
    r.hull.firstWetSection = 0;
    r.hull.lastWetSection = 4;
    r.hull.sections.resize(5);
    r.hull.coefficients.resize(5);
    for (int i = 0; i < 5; ++i) {
        r.hull.sections[i].halfBreadth = sections.halfBreadth[i];
        r.hull.sections[i].area = 2.0 * sections.halfBreadth[i] * sections.meanDraft;
        r.hull.coefficients[i].reals[kCoefHeaveAddedMass] = sections.addedMass[i];
        r.hull.coefficients[i].reals[kCoefHeaveDamping] = sections.damping[i];
    }
    r.ship.displacedVolume = sections.displacedVolume;
    r.ship.pitchGyradius = 10.0;
    r.ship.lcbUsed = 20.0;
    r.environment.density = 1025.0;
    r.environment.speed = u;
    r.environment.heading = mu;
    r.environment.numWaves = 1;
    TWaveRecord wave;
    wave.amplitude = zeta;
    wave.circularFrequency = omega;
    wave.waveNumber = omega * omega / kEngineGravity;
    wave.circularEncounterFrequency = omega - wave.waveNumber * u * std::cos(mu);
    wave.waveLength = 2.0 * kEnginePi / wave.waveNumber;
    wave.slope = wave.waveNumber * zeta;
    r.environment.waves = {wave};
    return r;
}
