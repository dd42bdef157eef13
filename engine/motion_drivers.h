// The motion drivers: the strip-theory calculation over every wave of the wave table, linear
// (calm-water hull) or non-linear (coefficients averaged over positions of the wave along the
// hull), followed by the single-degree-of-freedom roll model. They report progress and poll
// for Escape once per wave through the installed TEngineProgress (engine/engine_progress.h);
// with the wave trace on (engine/engine_modules.h) the linear driver writes one line per wave
// to the standard output. Statuses of
// engine/engine_status.h: 90 on success, 159 when cancelled.
#pragma once

#include <array>
#include <vector>

#include "engine/complex.h"
#include "engine/hull_record.h"
#include "engine/ship_parameters.h"
#include "engine/user_options.h"
#include "engine/wave_result.h"
#include "engine/wave_table.h"

// One point of the wave profile along the hull: longitudinal coordinate and elevation (m).
struct TElevationPoint {
    double x = 0.0;
    double elevation = 0.0;
};

// Heave amplitude (m) and phase, pitch amplitude (rad) and phase of the previous pass of the
// non-linear dynamic driver.
struct TPreviousMotions {
    double heaveAmplitude = 0.0;
    double heavePhase = 0.0;
    double pitchAmplitude = 0.0;
    double pitchPhase = 0.0;
};

// Runs the driver of the options' non-linear type (1 linear, 2 and 3 non-linear), then the
// roll model. Returns the driver's status; 93 for another type (the roll model still runs);
// 174 for a non-linear type with fewer than 2 wave positions (nothing is computed); the roll
// 201 when the driver succeeded but GM_T is not positive (heave, pitch and added resistance
// stand; the roll motions are marked unreadable with 198).
int RunMotionAnalysis(TUserOptions& options, TShipParameters& ship, THullRecord& hull,
                      const TWaveEnvironment& environment, std::vector<TWaveResult>& results);

// Upright hydrostatics (84 on failure), still-water loads when asked (their status), mapping
// (its status), then per wave the sectional coefficients, the equations of motion and, when
// asked, the wave loads (each failure's own status), keeping every wave's sectional loads in
// its result. 90, or 159 when Escape was pressed before a wave.
int RunLinearDriver(TUserOptions& options, TShipParameters& ship, THullRecord& hull,
                    const TWaveEnvironment& environment, std::vector<TWaveResult>& results);

// Per wave, hydrostatics, mapping and coefficients at the options' number of wave positions
// per encounter period, averaged, then the equations of motion; type 3 repeats a wave (at
// most 10 passes) until its motions converge. 90; 174 fewer than 2 wave positions; 80
// mapping, 81 dynamic waterline, 82 equations of motion, 85 coefficients, 86 a section
// immersed, 88 local waterline, 89 saving or restoring the hull, 91 trim, 92 hull
// hydrostatics failed; 93 a type other than 2 and 3; 159 cancelled after a wave.
int RunNonLinearDriver(TUserOptions& options, TShipParameters& ship, THullRecord& hull,
                       const TWaveEnvironment& environment, std::vector<TWaveResult>& results);

// Sets the lever of every section i to x - i dx (m).
void SetSectionPositions(double x, THullRecord& hull);

// Elevation of each of the first n points: A sin(k x + omega t + k U t).
void CalcWaveElevations(double amplitude, double omega, double k, double speed, double t, int n,
                        std::vector<TElevationPoint>& points);

// 1 when the wave's heave and pitch (polar, from motions) differ from the previous ones by
// less than 1 % of the wave amplitude, 1 % of the wave slope and 0.0785 rad in each phase;
// else 0. The previous motions are then replaced by these.
int MotionsConverged(const std::array<Complex, 6>& motions, const TWaveRecord& wave,
                     TPreviousMotions& previous);
