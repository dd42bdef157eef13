// The linear and non-linear motion drivers and the engine entry that runs them.
#include "engine/motion_drivers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/conformal_mapping.h"
#include "engine/engine_modules.h"
#include "engine/engine_progress.h"
#include "engine/engine_status.h"
#include "engine/engine_texts.h"
#include "engine/equations_of_motion.h"
#include "engine/hydro_coefficients.h"
#include "engine/hydrostatics.h"
#include "engine/roll_model.h"
#include "engine/section_coefficients.h"
#include "engine/still_water_loads.h"
#include "engine/wave_loads.h"

namespace {

// Items of the progress list.
constexpr int kNonLinearTitle = 1;   // "Calculating motions (and loads), non-linear version..."
constexpr int kHydrostaticsText = 2; // "Calculating hydrostatics..."
constexpr int kLinearTitle = 3;      // "Calculating motions (and loads)..."
constexpr int kStillWaterText = 4;   // "Calculating still water bending moment..."
constexpr int kMappingText = 5;      // "Calculating conformal mappings..."
constexpr int kWaveText = 6;         // "Calculating motions for wave %d of %d"

constexpr double kInverseG = 0.10197162129779283; // 1 / g
constexpr int kMaxPasses = 10;                    // passes of one wave, dynamic type
// What CopyHullRecord returns on success; the non-linear driver ends with kNlinMemory on any other
// value.
constexpr int kTypeOkStatus = 151;

// Closes the progress display on every return of a driver.
class TProgressPeriod {
public:
    TProgressPeriod(const std::string& title, const std::string& message, int steps)
        : progress(GetEngineProgress()) {
        progress.Start(title, message, steps);
    }
    ~TProgressPeriod() { progress.End(); }
    // Not copyable, because the destructor of a copy would end the same progress display a second
    // time.
    TProgressPeriod(const TProgressPeriod&) = delete;
    TProgressPeriod& operator=(const TProgressPeriod&) = delete;
    TEngineProgress& operator*() { return progress; }
    TEngineProgress* operator->() { return &progress; }

private:
    TEngineProgress& progress;
};

std::string ProgressText(int item) {
    return EngineListText(kEngineProgressList, item);
}

// The wave message with its two "%d" replaced by the numbers (the list text is not used as
// a format string).
std::string WaveText(int wave, int count) {
    std::string text = ProgressText(kWaveText);
    // Each search starts at the front, and the number just written contains no marker, so the
    // second turn finds the second one: wave 3 of 12 puts in 3, then 12. A text with fewer markers
    // is returned as far as it was filled.
    for (int value : {wave, count}) {
        const std::size_t at = text.find("%d");
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, std::to_string(value));
    }
    return text;
}

// The smallest count bounds the wave loops, so both waves[i] and results[i] exist: numWaves 10
// with 8 waves and 9 results gives 8. With numWaves zero or negative the loops do not run.
int WaveCount(const TWaveEnvironment& environment, const std::vector<TWaveResult>& results) {
    return std::min({environment.numWaves, static_cast<int>(environment.waves.size()),
                     static_cast<int>(results.size())});
}

// cache keeps the wave-independent values of the sections over the waves of one run.
int SectionalCoefficientsOfWave(const TUserOptions& options, THullRecord& hull,
                                const TWaveEnvironment& environment, const TWaveRecord& wave,
                                THcoefContourCache& cache) {
    // The squared encounter frequency over g is the deep-water wave number that belongs to it: 1.2
    // rad/s gives 1.44 * 0.10197 = 0.147 per metre. The square loses the sign, so omegaE is passed
    // as well.
    const double omegaE = wave.circularEncounterFrequency;
    return CalcSectionalCoefficients(hull, environment.heading, omegaE * omegaE * kInverseG,
                                     wave.circularFrequency, omegaE, wave.amplitude,
                                     options.waveForceVersion, environment.density, &cache);
}

// The sectional loads of the hull, computed for this wave, kept in the wave's result.
void KeepSectionWaveLoads(const THullRecord& hull, TWaveResult& result) {
    // Bounded by both lists, as the result may hold fewer sections than the hull has loads, or
    // more.
    const std::size_t count = std::min(hull.loads.size(), result.sectionWaveLoads.size());
    for (std::size_t s = 0; s < count; ++s) {
        result.sectionWaveLoads[s].values = hull.loads[s].groups[kLoadsTotal];
    }
}

// Heave and pitch switched on, the other four degrees of freedom off.
constexpr int kHeavePitchSwitches[6] = {0, 0, 1, 0, 1, 0};

} // namespace

// Sets each section's distance from x, positive for sections before that point in index order.
// With x = 50 and a spacing of 10, section 0 gets 50, section 5 gets 0 and section 7 gets -20.
void SetSectionPositions(double x, THullRecord& hull) {
    for (std::size_t i = 0; i < hull.sections.size(); ++i) {
        hull.sections[i].lever = x - static_cast<double>(i) * hull.spacing;
    }
}

void CalcWaveElevations(double amplitude, double omega, double k, double speed, double t, int n,
                        std::vector<TElevationPoint>& points) {
    const int count = std::min(n, static_cast<int>(points.size()));
    for (int i = 0; i < count; ++i) {
        points[i].elevation = amplitude * std::sin(k * points[i].x + omega * t + k * speed * t);
    }
}

// Compares this pass's heave and pitch with the last one's. The parts re and im are taken as
// amplitude and phase in radians, which is how the non-linear driver feeds them back into its
// sines.
int MotionsConverged(const std::array<Complex, 6>& motions, const TWaveRecord& wave,
                     TPreviousMotions& previous) {
    const double a = motions[2].re, b = motions[2].im;
    const double c = motions[4].re, d = motions[4].im;
    const double amplitude = wave.amplitude;
    // Heave may differ by 1% of the wave amplitude, pitch by 1% of the wave slope and the phases
    // by about 4.5 degrees. For amplitude 2 and wave number 0.05 that is 0.02 in heave and 0.001
    // rad in pitch.
    const int converged =
        std::fabs(a - previous.heaveAmplitude) < 0.01 * amplitude &&
        std::fabs(c - previous.pitchAmplitude) < 0.01 * wave.waveNumber * amplitude &&
        std::fabs(b - previous.heavePhase) < 0.0785 && std::fabs(d - previous.pitchPhase) < 0.0785;
    // Stored whether or not the test passed, since the next pass moves the hull with these values.
    previous = TPreviousMotions{a, b, c, d};
    return converged;
}

// The hull keeps its still-water position, so hydrostatics and mapping are done once and only the
// coefficients, motions and loads are worked out per wave. The first failing step ends the run
// with its status; results of earlier waves stay filled.
int RunLinearDriver(TUserOptions& options, TShipParameters& ship, THullRecord& hull,
                    const TWaveEnvironment& environment, std::vector<TWaveResult>& results) {
    const int waves = WaveCount(environment, results);
    TProgressPeriod progress(ProgressText(kLinearTitle), ProgressText(kHydrostaticsText),
                             waves + 2);
    if (CalcUprightHydrostatics(options, ship, hull) != kHydroOk) {
        return kNlinHydrostaticsFailed;
    }
    // Has to follow the hydrostatics, which settle the LCB that the levers are measured from.
    SetSectionPositions(ship.lcbUsed, hull);
    progress->Advance(1);
    progress->SetText(ProgressText(kStillWaterText));
    if (options.loadsFlag == 1) {
        const int status = CalcStillWaterLoads(ship, hull, environment);
        if (status != kStillWaterOk) {
            return status;
        }
    }
    progress->Advance(1);
    progress->SetText(ProgressText(kMappingText));
    int status = MapAllSections(options, hull);
    if (status != kConfOk) {
        return status;
    }
    progress->Advance(1);
    THcoefContourCache contourCache;
    for (int i = 0; i < waves; ++i) {
        // Looked at once per wave, so a cancel takes effect before the next wave starts.
        if (progress->Aborted()) {
            return kEngineCancelled;
        }
        progress->SetText(WaveText(i + 1, waves));
        if (EngineWaveTrace()) {
            std::printf("** Wave %3d of %3d: Hydrodynamic coefficients **\n", i + 1, waves);
        }
        const TWaveRecord& wave = environment.waves[i];
        status = SectionalCoefficientsOfWave(options, hull, environment, wave, contourCache);
        if (status != kHcoefOk) {
            return status;
        }
        TWaveResult& result = results[i];
        status = CalcEquationsOfMotion(options, ship, hull, environment, i, result);
        if (status != kEomOk) {
            return status;
        }
        // A wave without motions has no loads either; its sectional loads stay zero.
        if (options.loadsFlag == 1 && result.unavailableStatus == 0) {
            // The second step runs only if the first succeeded, and the single check after them
            // returns the failure of either.
            status = CalcWaveLoads(environment, hull, ship, result, kHeavePitchSwitches, i);
            if (status == kLoadsOk) {
                status =
                    IntegrateShearToMoment(environment, hull, ship, result, kHeavePitchSwitches, i);
            }
            if (status != kLoadsOk) {
                return status;
            }
            KeepSectionWaveLoads(hull, result);
        }
        progress->Advance(1);
    }
    return kNlinOk;
}

// Takes the hull through the positions of one wave period, averages the section coefficients over
// them and solves the motions with the averages. Type 2 rebalances the hull at every position and
// needs one pass; type 3 moves it with the heave and pitch of the pass before and repeats until
// they settle. On return the hull and options.waterlineOffsets hold the last position's values,
// not those passed in.
int RunNonLinearDriver(TUserOptions& options, TShipParameters& ship, THullRecord& hull,
                       const TWaveEnvironment& environment, std::vector<TWaveResult>& results) {
    const int type = options.nonLinearType;
    if (type != 2 && type != 3) {
        return kNlinUnknownVersion;
    }
    // With fewer than two positions the time step is not positive and the loop would not end.
    const int positions = options.wavePositions;
    if (positions < 2) {
        return kReadWavePositions;
    }
    // The number of passes reckoned for the progress display; the iteration itself is limited by
    // kMaxPasses.
    const int passes = type == 3 ? 7 : 1; // F
    const int n = std::max(hull.sectionCount, 0);
    const std::size_t size = static_cast<std::size_t>(n);
    THullRecord saved;
    std::vector<TSectionCoefficients> accumulators(size);
    std::vector<double> baseOffsets(size, 0.0);
    std::vector<TElevationPoint> points(size);
    // Sized before the loops because they index offsets and coefficients by section number without
    // a range check.
    options.waterlineOffsets.resize(size, 0.0);
    hull.coefficients.resize(size);

    const int waves = WaveCount(environment, results);
    TProgressPeriod progress(ProgressText(kNonLinearTitle), ProgressText(kHydrostaticsText),
                             (waves + 1) * positions * passes);
    const bool kelvin = options.balancedKelvin != 0 || options.unbalancedKelvin != 0;
    // The offsets passed in are kept here, negated, because options.waterlineOffsets is
    // overwritten at every position. Without a Kelvin option they are ignored.
    for (int k = 0; k < n; ++k) {
        baseOffsets[k] = kelvin ? -options.waterlineOffsets[k] : 0.0;
    }
    if (CopyHullRecord(saved, hull) != kTypeOkStatus) {
        return kNlinMemory;
    }
    if (SinkHull(hull, -hull.waterlineDatum) != kHydroOk) {
        return kNlinSectionImmersed;
    }
    if (CalcHullHydrostatics(hull) != kHydroOk) {
        return kNlinUprightFailed;
    }
    // -1 marks a volume or LCB that was not given; the upright hull then supplies it. Type 2
    // floats the hull to these two values at every position.
    if (ship.displacedVolume == -1.0) {
        ship.displacedVolume = hull.volume;
    }
    if (ship.lcbRequired == -1.0) {
        ship.lcbRequired = hull.lcb;
        ship.lcbUsed = hull.lcb;
    } else {
        ship.lcbUsed = ship.lcbRequired;
    }
    // Trimming changes volume and LCB, so the hull is integrated again and the trimmed values
    // replace the targets, including any that were given.
    if (ship.trimAngle != 0.0) {
        if (TrimHull(hull, ship.trimAngle) != kHydroOk) {
            return kNlinTrimFailed;
        }
        if (CalcHullHydrostatics(hull) != kHydroOk) {
            return kNlinUprightFailed;
        }
        ship.displacedVolume = hull.volume;
        ship.lcbRequired = hull.lcb;
    }
    // The roll model reads GM_T, which only the upright hydrostatics would otherwise set.
    hull.gmT = hull.bmT - (hull.waterlineDatum - hull.zB) + ship.depthG;
    // This is the state each position starts from, so it is taken after sinkage, trim and GM are
    // settled.
    if (CopyHullRecord(saved, hull) != kTypeOkStatus) {
        return kNlinMemory;
    }
    SetSectionPositions(ship.lcbUsed, hull);
    // The wave is sampled at the levers, so its phase is reckoned from the LCB, where x is 0.
    for (int k = 0; k < n; ++k) {
        points[k].x = hull.sections[k].lever;
    }

    THcoefContourCache contourCache;
    TPreviousMotions previous;
    // Type 3 needs motions before it has computed any. The first wave starts from heave equal to
    // the wave amplitude and pitch equal to the wave slope a quarter period behind; a later wave
    // starts from the last motions of the wave before it.
    if (type == 3 && waves > 0) {
        const TWaveRecord& first = environment.waves[0];
        previous = TPreviousMotions{first.amplitude, 0.0, first.slope, -1.5707963268};
    }
    for (int w = 0; w < waves; ++w) {
        const TWaveRecord& wave = environment.waves[w];
        TWaveResult& result = results[w];
        progress->SetText(WaveText(w + 1, waves));
        int pass = 0; // j
        for (;;) {
            // Emptied for each pass, or the average would mix in coefficients of a hull moved by
            // older motions.
            for (TSectionCoefficients& accumulator : accumulators) {
                ClearSectionCoefficients(accumulator);
            }
            // An overtaken wave passes the sections at |f_e| as well.
            const double period = 1.0 / std::fabs(wave.encounterFrequency);
            // With 5 positions the step is a quarter of the period.
            const double dt = period / (positions - 1);
            // At zero encounter frequency period and dt are both infinite, so the loop below runs
            // once, at t = 0, and ends.
            if (period > 0.0) {
                double t = 0.0;
                do {
                    // Type 3 may go on after the passes reckoned for the display; the later ones
                    // do not advance it.
                    if (type == 2 || pass <= passes) {
                        progress->Advance(1);
                    }
                    // Sinking, trimming and shifting change the sections in place, so without this
                    // restore the movements of successive positions would add up.
                    if (CopyHullRecord(hull, saved) != kTypeOkStatus) {
                        return kNlinMemory;
                    }
                    CalcWaveElevations(wave.amplitude, wave.circularFrequency, wave.waveNumber,
                                       environment.speed, t, n, points);
                    for (int k = 0; k < n; ++k) {
                        // Equals the offset passed in minus the elevation: an offset of 0.2 is
                        // held as -0.2, and with an elevation of 0.5 the result is -(0.5 - 0.2) =
                        // -0.3.
                        options.waterlineOffsets[k] = -(points[k].elevation + baseOffsets[k]);
                    }
                    if (type == 3) {
                        const double heave =
                            previous.heaveAmplitude *
                            std::sin(wave.circularEncounterFrequency * t + previous.heavePhase);
                        const double pitch =
                            previous.pitchAmplitude *
                            std::sin(wave.circularEncounterFrequency * t + previous.pitchPhase);
                        // Sinkage and trim only move the sections. The local waterline step comes
                        // last because it integrates the hull after its own shift, and so sees all
                        // three movements.
                        if (SinkHull(hull, heave) != kHydroOk) {
                            return kNlinSectionImmersed;
                        }
                        if (TrimHull(hull, pitch) != kHydroOk) {
                            return kNlinTrimFailed;
                        }
                        if (CalcLocalWaterlineHydrostatics(options, hull) != kHydroOk) {
                            return kNlinLocalFailed;
                        }
                    } else if (CalcDynamicWaterlineHydrostatics(options, ship, hull) != kHydroOk) {
                        return kNlinDynamicFailed;
                    }
                    // Mapped anew at every position because the immersed shape of the sections has
                    // changed; the coefficients after it depend on this mapping.
                    if (MapAllSections(options, hull) != kConfOk) {
                        return kNlinMappingFailed;
                    }
                    if (SectionalCoefficientsOfWave(options, hull, environment, wave,
                                                    contourCache) != kHcoefOk) {
                        return kNlinHydrodynamicsFailed;
                    }
                    for (int k = 0; k < n; ++k) {
                        accumulators[k] =
                            AddSectionCoefficients(accumulators[k], hull.coefficients[k]);
                    }
                    t += dt;
                } while (t < period);
            }
            // Divided by the number of positions, not by the passes made.
            for (int k = 0; k < n; ++k) {
                hull.coefficients[k] = AverageSectionCoefficients(accumulators[k], positions);
            }
            // Solved with the averages just written into the hull, which replace the coefficients
            // of the last position.
            if (CalcEquationsOfMotion(options, ship, hull, environment, w, result) != kEomOk) {
                return kNlinEomFailed;
            }
            const int converged = MotionsConverged(result.motions, wave, previous);
            // Asked once per pass, after the motions are stored, so a cancel waits for the current
            // period to finish.
            if (progress->Aborted()) {
                return kEngineCancelled;
            }
            // Type 2 uses no earlier motions, so another pass would repeat the same work.
            if (type == 2 || converged) {
                break;
            }
            // After ten passes the last motions stand as the wave's result and the run goes on to
            // the next wave.
            if (++pass >= kMaxPasses) {
                break;
            }
        }
        // A wave that settles early adds the steps of the passes it did not need: ending with pass
        // = 2 and 5 positions adds (7 - 2) * 5 = 25.
        if (type == 3 && pass < passes) {
            progress->Advance((passes - pass) * positions);
        }
    }
    return kNlinOk;
}

// Picks the driver by nonLinearType and then applies the roll model to the same results. The roll
// model comes second because it works on the hull, with its GM, as the driver leaves it.
int RunMotionAnalysis(TUserOptions& options, TShipParameters& ship, THullRecord& hull,
                      const TWaveEnvironment& environment, std::vector<TWaveResult>& results) {
    int status = kNlinUnknownVersion;
    switch (options.nonLinearType) {
    case 1:
        status = RunLinearDriver(options, ship, hull, environment, results);
        break;
    case 2:
    case 3:
        // Returns before the roll model, unlike a failure inside a driver.
        if (options.wavePositions < 2) {
            return kReadWavePositions;
        }
        status = RunNonLinearDriver(options, ship, hull, environment, results);
        break;
    default:
        break;
    }
    // Run whatever status the driver gave. Its own failure is reported only after a successful
    // driver, so an earlier error is not hidden by kNlinRollNotComputed.
    TRollModel roll;
    const int rollStatus = roll.ApplyRollModel(options, ship, hull, environment, results);
    // Heave, pitch and added resistance stand without roll.
    if (status == kNlinOk && rollStatus != 1) {
        return kNlinRollNotComputed;
    }
    return status;
}
