// Mean added resistance of the ship in a regular wave, from the heave and pitch motions just
// solved and the sectional added mass and damping: the Salvesen method and the two methods of
// Gerritsma and Beukelman. Each writes TWaveResult::addedResistance (N, for the wave's own
// amplitude) and returns 32, or its own failure status (33 Salvesen, 30 Gerritsma and
// Beukelman I, 31 Gerritsma and Beukelman II) when the resistance is not a finite number.
// Sums run over the wet sections with trapezoidal weights; a section of zero half-breadth
// contributes nothing. The wave's phase along the hull and the longitudinal share -cos(mu) of
// the mean force follow the heading: positive in head seas, 0 in beam seas at rest, negative
// (a push) for a wave overtaking the ship, positive again for one the ship overtakes.
#pragma once

#include "engine/hull_record.h"
#include "engine/ship_parameters.h"
#include "engine/wave_result.h"
#include "engine/wave_table.h"

int AddedResistanceSTF(const TShipParameters& ship, const THullRecord& hull,
                       const TWaveEnvironment& environment, int waveIndex, TWaveResult& result);
int AddedResistanceGB1(const TShipParameters& ship, const THullRecord& hull,
                       const TWaveEnvironment& environment, int waveIndex, TWaveResult& result);
int AddedResistanceGB2(const TShipParameters& ship, const THullRecord& hull,
                       const TWaveEnvironment& environment, int waveIndex, TWaveResult& result);

// Derivative of the sectional heave added mass along the section index, which runs aft
// (kg/m^2), at section i for kind 1:
// forward difference at the first wet section, backward at the last, central between; 0 for
// any other kind and for a wet range of one section.
double AddedMassSlope(const THullRecord& hull, int i, int kind);

// 1 - k S, S the integral of e^(-k depth) (y / b) over the wet part of the section's offsets
// (z upward from the waterline): the reduction of the wave's vertical motion over the
// section's depth. 1 for a section of zero half-breadth.
double WaveReductionFactor(const THydroSection& section, double k);
