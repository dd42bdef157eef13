// The coupled heave and pitch equations of motion of strip theory for one wave: the added-mass,
// damping and restoring matrices integrated from the sectional coefficients (optionally with
// transom terms), the wave exciting force and moment, the motions and the added resistance.
// Writes the heave (3) and pitch (5) entries of the wave's TWaveResult; motions and forces are
// stored in polar form, the motions for the wave's own amplitude. Longitudinal levers are
// xi_i = LCB used - i dx (positive forward of G). Every operation returns a status of
// engine/engine_status.h: 32 on success.
#pragma once

#include "engine/hull_record.h"
#include "engine/ship_parameters.h"
#include "engine/user_options.h"
#include "engine/wave_result.h"
#include "engine/wave_table.h"

// The whole module for wave waveIndex. 32; 36 transom option other than 6 and 7; 34 matrices
// or forces not finite; 37 motions not finite; the added resistance's failure (33 Salvesen,
// 30 Gerritsma and Beukelman I, 31 Gerritsma and Beukelman II; 35 an unknown version).
// Every failure marks the result unavailable with its status. A wave the ship overtakes
// (negative encounter frequency) is solved with the signed omegaE, its sectional coefficients
// being those of |omegaE|. A wave whose encounter frequency is zero cannot be solved: its
// result is cleared, its motions and added resistance set to 0, it is marked unavailable with
// 197, and the answer is 32.
int CalcEquationsOfMotion(const TUserOptions& options, const TShipParameters& ship,
                          const THullRecord& hull, const TWaveEnvironment& environment,
                          int waveIndex, TWaveResult& result);

// Matrices (3,3), (3,5), (5,3), (5,5) and the exciting force and moment: the strip
// approximation, replaced for wave-force versions 2 and 3 by the sum of the sectional
// Froude-Krylov and diffraction forces. transom non-zero adds the transom terms of the last
// wet section. 32, or 34 when a value is not finite.
int IntegrateHullCoefficients(const TShipParameters& ship, const THullRecord& hull, int transom,
                              const TWaveEnvironment& environment, int waveIndex,
                              int waveForceVersion, TWaveResult& result);

// Solves the two complex equations for heave (m) and pitch (rad) with mass rho V and pitch
// inertia rho V k_yy^2. 32, or 37 when a motion is not finite.
int SolveHeavePitch(const TShipParameters& ship, const TWaveEnvironment& environment, int waveIndex,
                    TWaveResult& result);

// Sizes the result's sectional coefficients to the section count (new elements zero) and
// copies those of the wet sections from the hull. Returns 32.
int StoreSectionalCoefficients(const THullRecord& hull, TWaveResult& result);
