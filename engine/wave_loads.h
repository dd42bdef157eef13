// Wave loads of one regular wave by strip theory: the vertical shear force and bending moment
// of every section, each as its inertia, restoring, exciting and radiation parts and their
// total, written into the hull record's TSectionLoads. SI units; sections are indexed from 0;
// the integrals run over the wet sections from the first one by the trapezoid rule.
//
// Signs: the shear force at section s is the integral of (mass x acceleration - external
// force) from the first wet section to s; the bending moment at section b is the moment about
// b of the loads of the sections before it, with the sign of the still-water moment, so that
// along the levers x it changes with the shear force: dM/dx = V.
//
// The module keeps one process-wide working state (LoadsState) and is not reentrant.
#pragma once

#include <vector>

#include "engine/complex.h"
#include "engine/hull_record.h"
#include "engine/ship_parameters.h"
#include "engine/wave_result.h"
#include "engine/wave_table.h"

// Groups of TSectionLoads and their entries.
inline constexpr int kLoadsInertia = 0;
inline constexpr int kLoadsRestoring = 1;
inline constexpr int kLoadsRadiation = 2;
inline constexpr int kLoadsExciting = 3;
inline constexpr int kLoadsTotal = 4;
inline constexpr int kLoadsShear = 3;  // entry of the shear force (the heave mode)
inline constexpr int kLoadsMoment = 5; // entry of the bending moment (the pitch mode)

// The working state of one wave, per section indexed from 0. Complex values rectangular.
struct TLoadsState {
    Complex heave;                     // H, m
    Complex pitch;                     // P, rad
    std::vector<Complex> froudeKrylov; // F_K, N/m
    std::vector<Complex> diffraction;  // F_D, N/m
    std::vector<double> addedMass;     // a33, kg/m
    std::vector<double> damping;       // b33, N s/m^2
    std::vector<double> mass;          // kg/m
    std::vector<double> breadth;       // B at the waterline, m
    std::vector<double> lever;         // x, m (positive towards section 0)
    double dx = 0.0;                   // m
    double omegaE = 0.0;               // rad/s
    double speed = 0.0;                // U, m/s
    double density = 0.0;              // rho, kg/m^3
    double phaseStep = 0.0;            // the wave's phase rise from one section to the next, rad
    int n = 0;
    int i0 = 0;  // first wet section
    int i1 = -1; // last wet section
    // Integrands of the parts, one value per section.
    std::vector<Complex> radiationShear, excitingShear, inertiaShear, restoringShear;
    std::vector<Complex> radiationMoment, excitingMoment, inertiaMoment, restoringMoment;
};

// The module's one working state.
TLoadsState& LoadsState();

// Shear force and bending moment of every section for wave k into hull.loads, from the wave's
// heave and pitch in `result` and the hull's sectional coefficients. dofFlags: six switches
// for the degrees of freedom 1..6; heave (third) asks for the shear force, pitch (fifth) for
// the bending moment (entries not asked for are 0). Copies the Froude-Krylov and diffraction
// forces into the hull's strip sections (values 1 and 4). 78; the result's own status when its
// wave has no motions; 197 when the wave's encounter frequency is zero; 199 when a
// load is not finite. On a failure every section's loads are 0.
int CalcWaveLoads(const TWaveEnvironment& environment, THullRecord& hull,
                  const TShipParameters& ship, const TWaveResult& result, const int dofFlags[6],
                  int k);

// Replaces the total bending moment of sections 1..n-1 by the trapezoid integral of the total
// shear force along the levers from section 0 (section 0 keeps its own). 78; 199 when a
// moment is not finite (every section's loads are then 0).
int IntegrateShearToMoment(const TWaveEnvironment& environment, THullRecord& hull,
                           const TShipParameters& ship, const TWaveResult& result,
                           const int dofFlags[6], int k);

// Integrands of the wet sections (0 elsewhere) into the state's work arrays; those of the
// moment for the moment about section b.
void InertiaShearIntegrand(TLoadsState& state);
void RestoringShearIntegrand(TLoadsState& state);
void ExcitingShearIntegrand(TLoadsState& state);
void RadiationShearIntegrand(TLoadsState& state);
void InertiaMomentIntegrand(TLoadsState& state, int b);
void RestoringMomentIntegrand(TLoadsState& state, int b);
void ExcitingMomentIntegrand(TLoadsState& state, int b);
void RadiationMomentIntegrand(TLoadsState& state, int b);

// The parts at every wet section s (b), written into part[s] (part[b]); part has n values and
// its other entries are left alone.
void InertiaShear(TLoadsState& state, std::vector<Complex>& part);
void RestoringShear(TLoadsState& state, std::vector<Complex>& part);
void ExcitingShear(TLoadsState& state, std::vector<Complex>& part);
void RadiationShear(TLoadsState& state, std::vector<Complex>& part);
void InertiaMoment(TLoadsState& state, std::vector<Complex>& part);
void RestoringMoment(TLoadsState& state, std::vector<Complex>& part);
void ExcitingMoment(TLoadsState& state, std::vector<Complex>& part);
void RadiationMoment(TLoadsState& state, std::vector<Complex>& part);

// total = inertia - restoring - exciting - radiation for sections 0..n-1.
void CombineLoadParts(const std::vector<Complex>& inertia, const std::vector<Complex>& restoring,
                      const std::vector<Complex>& exciting, const std::vector<Complex>& radiation,
                      std::vector<Complex>& total, int n);

// The five values of each section 0..n-1 in polar form into entry `mode` (3 or 5) of the
// groups inertia, restoring, exciting, radiation and total.
void StoreSectionLoads(const std::vector<Complex>& inertia, const std::vector<Complex>& restoring,
                       const std::vector<Complex>& exciting, const std::vector<Complex>& radiation,
                       const std::vector<Complex>& total, std::vector<TSectionLoads>& loads,
                       int mode, int n);
