// Wave loads of one regular wave: the shear force and bending moment parts along the hull.
#include "engine/wave_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/engine_constants.h"
#include "engine/engine_status.h"
#include "engine/section_coefficients.h"
#include "engine/strip_integration.h"
#include "foundation/check.h"

namespace {

constexpr int kHeaveSwitch = 2; // index of the heave switch among the six
constexpr int kPitchSwitch = 4;
constexpr int kStripFroudeKrylov = 1;
constexpr int kStripDiffraction = 4;

std::size_t At(int j) {
    return static_cast<std::size_t>(j);
}

// w_j = H - x_j P, the vertical displacement of section j.
Complex Displacement(const TLoadsState& st, int j) {
    return ComplexSub(st.heave, ComplexScale(st.lever[At(j)], st.pitch));
}

// -omega_e^2 a33 + i omega_e b33 of section j.
Complex RadiationImpedance(const TLoadsState& st, int j) {
    return ComplexMake(-st.omegaE * st.omegaE * st.addedMass[At(j)], st.omegaE * st.damping[At(j)]);
}

// U (b33 + i omega_e a33) of section j.
Complex SpeedImpedance(const TLoadsState& st, int j) {
    return ComplexMake(st.speed * st.damping[At(j)], st.speed * st.omegaE * st.addedMass[At(j)]);
}

// U^2 a33 P - i U^2 b33 P / omega_e of section j.
Complex SpeedPitchTerm(const TLoadsState& st, int j) {
    const double u2 = st.speed * st.speed;
    return ComplexMul(ComplexMake(u2 * st.addedMass[At(j)], -u2 * st.damping[At(j)] / st.omegaE),
                      st.pitch);
}

Complex WaveForce(const TLoadsState& st, int j) {
    return ComplexAdd(st.froudeKrylov[At(j)], st.diffraction[At(j)]);
}

// work[j] = value(j) for the wet sections, 0 elsewhere.
template <class Value>
void FillIntegrand(const TLoadsState& st, std::vector<Complex>& work, Value value) {
    work.assign(At(st.n), Complex{});
    for (int j = st.i0; j <= st.i1; ++j) {
        work[At(j)] = value(j);
    }
}

// The integral of work from i0 to s; phaseStep is that of work's values carrying the wave's
// phase (PhasedTrapezoidComplex), 0 for the others.
Complex IntegrateTo(const TLoadsState& st, const std::vector<Complex>& work, int s,
                    double phaseStep) {
    return phaseStep == 0.0 ? TrapezoidComplex(work, st.dx, st.i0, s)
                            : PhasedTrapezoidComplex(work, st.dx, st.i0, s, phaseStep);
}

// part[s] = the integral of work from i0 to s plus end(s), for the wet sections.
template <class End>
void IntegrateShear(const TLoadsState& st, const std::vector<Complex>& work,
                    std::vector<Complex>& part, End end, double phaseStep = 0.0) {
    for (int s = st.i0; s <= st.i1; ++s) {
        part[At(s)] = ComplexAdd(IntegrateTo(st, work, s, phaseStep), end(s));
    }
}

Complex NoEndTerm(int) {
    return Complex{};
}

// part[b] = the integral from i0 to b of the integrand about b, for the wet sections.
void IntegrateMoment(TLoadsState& st, const std::vector<Complex>& work, std::vector<Complex>& part,
                     void (*integrand)(TLoadsState&, int), double phaseStep = 0.0) {
    for (int b = st.i0; b <= st.i1; ++b) {
        integrand(st, b);
        part[At(b)] = IntegrateTo(st, work, b, phaseStep);
    }
}

bool LoadsFinite(const std::vector<TSectionLoads>& loads) {
    for (const TSectionLoads& section : loads) {
        for (const auto& group : section.groups) {
            for (const Complex& value : group) {
                if (!std::isfinite(value.re) || !std::isfinite(value.im)) {
                    return false;
                }
            }
        }
    }
    return true;
}

void ClearLoads(std::vector<TSectionLoads>& loads) {
    for (TSectionLoads& section : loads) {
        ClearSectionLoads(section);
    }
}

int SectionCount(const THullRecord& hull) {
    return std::max(0, std::min(hull.sectionCount, static_cast<int>(hull.sections.size())));
}

void FillState(TLoadsState& st, const TWaveEnvironment& environment, const THullRecord& hull,
               const TWaveResult& result, double omegaE) {
    const int n = SectionCount(hull);
    st = TLoadsState{};
    st.heave = ComplexFromPolar(result.motions[2].re, result.motions[2].im);
    st.pitch = ComplexFromPolar(result.motions[4].re, result.motions[4].im);
    st.dx = hull.spacing;
    st.omegaE = omegaE;
    st.speed = environment.speed;
    st.density = environment.density;
    st.n = n;
    st.i0 = std::max(hull.firstWetSection, 0);
    st.i1 = std::min(hull.lastWetSection, n - 1);
    for (int j = 0; j < n; ++j) {
        const THydroSection& section = hull.sections[At(j)];
        const bool coefficients = At(j) < hull.coefficients.size();
        st.froudeKrylov.push_back(hull.strips[At(j)].values[kStripFroudeKrylov]);
        st.diffraction.push_back(hull.strips[At(j)].values[kStripDiffraction]);
        st.addedMass.push_back(coefficients ? hull.coefficients[At(j)].reals[kCoefHeaveAddedMass]
                                            : 0.0);
        st.damping.push_back(coefficients ? hull.coefficients[At(j)].reals[kCoefHeaveDamping]
                                          : 0.0);
        st.mass.push_back(section.massPerLength);
        st.breadth.push_back(2.0 * section.halfBreadth);
        st.lever.push_back(section.lever);
    }
}

} // namespace

TLoadsState& LoadsState() {
    static TLoadsState state;
    return state;
}

void InertiaShearIntegrand(TLoadsState& st) {
    FillIntegrand(st, st.inertiaShear, [&](int j) {
        return ComplexScale(-st.omegaE * st.omegaE * st.mass[At(j)], Displacement(st, j));
    });
}

void RestoringShearIntegrand(TLoadsState& st) {
    FillIntegrand(st, st.restoringShear, [&](int j) {
        return ComplexScale(-st.density * kEngineGravity * st.breadth[At(j)], Displacement(st, j));
    });
}

void ExcitingShearIntegrand(TLoadsState& st) {
    FillIntegrand(st, st.excitingShear, [&](int j) { return WaveForce(st, j); });
}

void RadiationShearIntegrand(TLoadsState& st) {
    FillIntegrand(st, st.radiationShear, [&](int j) {
        return ComplexScale(-1.0,
                            ComplexAdd(ComplexMul(RadiationImpedance(st, j), Displacement(st, j)),
                                       ComplexMul(SpeedImpedance(st, j), st.pitch)));
    });
}

void InertiaMomentIntegrand(TLoadsState& st, int b) {
    const double xb = st.lever[At(b)];
    FillIntegrand(st, st.inertiaMoment, [&](int j) {
        return ComplexScale((st.lever[At(j)] - xb) * st.mass[At(j)] * st.omegaE * st.omegaE,
                            Displacement(st, j));
    });
}

void RestoringMomentIntegrand(TLoadsState& st, int b) {
    const double xb = st.lever[At(b)];
    FillIntegrand(st, st.restoringMoment, [&](int j) {
        return ComplexScale((st.lever[At(j)] - xb) * st.density * kEngineGravity *
                                st.breadth[At(j)],
                            Displacement(st, j));
    });
}

void ExcitingMomentIntegrand(TLoadsState& st, int b) {
    const double xb = st.lever[At(b)];
    const Complex speedFactor = ComplexMake(0.0, st.speed / st.omegaE); // i U / omega_e
    FillIntegrand(st, st.excitingMoment, [&](int j) {
        return ComplexAdd(ComplexScale(xb - st.lever[At(j)], WaveForce(st, j)),
                          ComplexMul(speedFactor, st.diffraction[At(j)]));
    });
}

void RadiationMomentIntegrand(TLoadsState& st, int b) {
    const double xb = st.lever[At(b)];
    const Complex wb = Displacement(st, b);
    FillIntegrand(st, st.radiationMoment, [&](int j) {
        const Complex arm = ComplexScale(
            st.lever[At(j)] - xb, ComplexMul(RadiationImpedance(st, j), Displacement(st, j)));
        return ComplexAdd(ComplexAdd(arm, ComplexMul(SpeedImpedance(st, j), wb)),
                          SpeedPitchTerm(st, j));
    });
}

void InertiaShear(TLoadsState& st, std::vector<Complex>& part) {
    InertiaShearIntegrand(st);
    IntegrateShear(st, st.inertiaShear, part, NoEndTerm);
}

void RestoringShear(TLoadsState& st, std::vector<Complex>& part) {
    RestoringShearIntegrand(st);
    IntegrateShear(st, st.restoringShear, part, NoEndTerm);
}

void ExcitingShear(TLoadsState& st, std::vector<Complex>& part) {
    ExcitingShearIntegrand(st);
    // U / (i omega_e), formed by complex division.
    const Complex quotient = ComplexDiv(ComplexMake(st.speed, 0.0), ComplexMake(0.0, st.omegaE));
    IntegrateShear(
        st, st.excitingShear, part,
        [&](int s) { return ComplexMul(quotient, st.diffraction[At(s)]); }, st.phaseStep);
}

void RadiationShear(TLoadsState& st, std::vector<Complex>& part) {
    RadiationShearIntegrand(st);
    IntegrateShear(st, st.radiationShear, part, [&](int s) {
        return ComplexScale(-1.0, ComplexAdd(ComplexMul(SpeedImpedance(st, s), Displacement(st, s)),
                                             SpeedPitchTerm(st, s)));
    });
}

void InertiaMoment(TLoadsState& st, std::vector<Complex>& part) {
    IntegrateMoment(st, st.inertiaMoment, part, InertiaMomentIntegrand);
}

void RestoringMoment(TLoadsState& st, std::vector<Complex>& part) {
    IntegrateMoment(st, st.restoringMoment, part, RestoringMomentIntegrand);
}

void ExcitingMoment(TLoadsState& st, std::vector<Complex>& part) {
    IntegrateMoment(st, st.excitingMoment, part, ExcitingMomentIntegrand, st.phaseStep);
}

void RadiationMoment(TLoadsState& st, std::vector<Complex>& part) {
    IntegrateMoment(st, st.radiationMoment, part, RadiationMomentIntegrand);
}

void CombineLoadParts(const std::vector<Complex>& inertia, const std::vector<Complex>& restoring,
                      const std::vector<Complex>& exciting, const std::vector<Complex>& radiation,
                      std::vector<Complex>& total, int n) {
    for (int j = 0; j < n; ++j) {
        total[At(j)] =
            ComplexSub(ComplexSub(ComplexSub(inertia[At(j)], restoring[At(j)]), exciting[At(j)]),
                       radiation[At(j)]);
    }
}

void StoreSectionLoads(const std::vector<Complex>& inertia, const std::vector<Complex>& restoring,
                       const std::vector<Complex>& exciting, const std::vector<Complex>& radiation,
                       const std::vector<Complex>& total, std::vector<TSectionLoads>& loads,
                       int mode, int n) {
    for (int j = 0; j < n; ++j) {
        auto& groups = loads[At(j)].groups;
        groups[kLoadsInertia][At(mode)] = ComplexToPolar(inertia[At(j)]);
        groups[kLoadsRestoring][At(mode)] = ComplexToPolar(restoring[At(j)]);
        groups[kLoadsExciting][At(mode)] = ComplexToPolar(exciting[At(j)]);
        groups[kLoadsRadiation][At(mode)] = ComplexToPolar(radiation[At(j)]);
        groups[kLoadsTotal][At(mode)] = ComplexToPolar(total[At(j)]);
    }
}

int CalcWaveLoads(const TWaveEnvironment& environment, THullRecord& hull,
                  const TShipParameters& /*ship*/, const TWaveResult& result, const int dofFlags[6],
                  int k) {
    CORVALIND_CHECK(k >= 0 && At(k) < environment.waves.size(),
                    "wave loads for a wave outside the wave table");
    const int n = SectionCount(hull);
    hull.loads.resize(At(n));
    hull.strips.resize(At(n));
    ClearLoads(hull.loads);
    if (result.unavailableStatus != 0) {
        return result.unavailableStatus;
    }
    const double omegaE = environment.waves[At(k)].circularEncounterFrequency;
    if (omegaE == 0.0 || !std::isfinite(omegaE)) {
        return kEomNoEncounterFrequency; // the speed terms divide by omega_e
    }

    for (int j = 0; j < n; ++j) {
        const bool has = At(j) < hull.coefficients.size();
        TStripSection& strip = hull.strips[At(j)];
        strip.values[kStripFroudeKrylov] =
            has ? hull.coefficients[At(j)].complexes[kCoefFroudeKrylov] : Complex{};
        strip.values[kStripDiffraction] =
            has ? hull.coefficients[At(j)].complexes[kCoefDiffraction] : Complex{};
    }
    std::vector<Complex> inertia(At(n)), restoring(At(n)), exciting(At(n)), radiation(At(n)),
        total(At(n));
    TLoadsState& st = LoadsState();
    FillState(st, environment, hull, result, omegaE);
    st.phaseStep =
        AlongHullPhaseStep(environment.waves[At(k)].waveNumber, environment.heading, hull.spacing);

    // The shear force (heave switch) and then the bending moment (pitch switch); the moment
    // parts overwrite the wet entries of the same arrays.
    using TPart = void (*)(TLoadsState&, std::vector<Complex>&);
    struct TLoadKind {
        int switchIndex;
        int mode;
        TPart inertia, restoring, exciting, radiation;
    };
    const TLoadKind kinds[] = {
        {kHeaveSwitch, kLoadsShear, InertiaShear, RestoringShear, ExcitingShear, RadiationShear},
        {kPitchSwitch, kLoadsMoment, InertiaMoment, RestoringMoment, ExcitingMoment,
         RadiationMoment}};
    for (const TLoadKind& kind : kinds) {
        if (dofFlags[kind.switchIndex] == 0) {
            continue;
        }
        kind.inertia(st, inertia);
        kind.restoring(st, restoring);
        kind.exciting(st, exciting);
        kind.radiation(st, radiation);
        CombineLoadParts(inertia, restoring, exciting, radiation, total, n);
        StoreSectionLoads(inertia, restoring, exciting, radiation, total, hull.loads, kind.mode, n);
    }
    st = TLoadsState{};
    if (!LoadsFinite(hull.loads)) {
        ClearLoads(hull.loads);
        return kLoadsNotFinite;
    }
    return kLoadsOk;
}

int IntegrateShearToMoment(const TWaveEnvironment& /*environment*/, THullRecord& hull,
                           const TShipParameters& /*ship*/, const TWaveResult& /*result*/,
                           const int /*dofFlags*/[6], int /*k*/) {
    const int n = std::min(SectionCount(hull), static_cast<int>(hull.loads.size()));
    if (n == 0) {
        return kLoadsOk;
    }
    // The levers fall by dx from one section to the next: M_j = M_(j-1) - dx (V_j + V_(j-1)) / 2
    // for the shear without its exciting part; that part carries the wave's phase along the
    // hull, so its moment is the exciting moment integrated with that phase (minus, as in the
    // total), and beyond the last wet section the trapezoid's step down to no shear.
    auto value = [&](int j, int group, int mode) {
        const Complex v = hull.loads[At(j)].groups[At(group)][At(mode)];
        return ComplexFromPolar(v.re, v.im);
    };
    auto shear = [&](int j) {
        return ComplexAdd(value(j, kLoadsTotal, kLoadsShear), value(j, kLoadsExciting, kLoadsShear));
    };
    const int lastWet = std::min(hull.lastWetSection, n - 1);
    Complex moment{};
    Complex exciting{};
    Complex before = shear(0);
    for (int j = 1; j < n; ++j) {
        const Complex v = shear(j);
        moment = ComplexSub(moment, ComplexScale(0.5 * hull.spacing, ComplexAdd(v, before)));
        if (j <= lastWet) {
            exciting = value(j, kLoadsExciting, kLoadsMoment);
        } else if (j == lastWet + 1 && lastWet >= 0) {
            exciting = ComplexSub(exciting, ComplexScale(0.5 * hull.spacing,
                                                         value(lastWet, kLoadsExciting, kLoadsShear)));
        }
        hull.loads[At(j)].groups[kLoadsTotal][kLoadsMoment] =
            ComplexToPolar(ComplexSub(moment, exciting));
        before = v;
    }
    if (!LoadsFinite(hull.loads)) {
        ClearLoads(hull.loads);
        return kLoadsNotFinite;
    }
    return kLoadsOk;
}
