// The longitudinal strength of the hull as it floats in the current stage: buoyancy, weight
// and net load per metre, shear force, bending moment and stress at the calculation points,
// with the reactions of one or two grounding contacts. Lengths are design x in metres, masses
// kg, loads kg/m, moments kg m.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"    // RealArray
#include "foundation/string_utils.h" // StringArray

struct TStrengthResults {
    std::int16_t pointCount = 2; // n
    RealArray positions;         // 1..n, ascending
    StringArray names;           // 1..n; "" for a generated point
    RealArray buoyancy;          // 1..n
    // 1..2n - 2: segment k (points k, k + 1) has its aft value at 2k - 1, its forward at 2k.
    RealArray weight;
    RealArray netLoad; // weight - buoyancy at the same segment ends
    RealArray shear;   // 1..n
    RealArray moment;  // 1..n
    RealArray stress;  // 1..n; written only when a strength limit gives a section modulus
    double aftEnd = 0.0, fwdEnd = 0.0; // the first and last hull sections
    double maxShear = 1.0;             // largest |shear| before the closing correction
    // Per tank during a computation: its cross-section positions and loads per metre.
    TDynArray<RealArray> tankStations;
    TDynArray<RealArray> tankLoads;
    std::string traceText;
};

TStrengthResults& StrengthResults();
// Two points at 0 and 1, unnamed, every per-point array two zeros, maxShear 1.
void ResetStrengthResults();
// The whole computation into StrengthResults, the strength limits sorted first. 1 when it
// computed; 0, the results reset, with fewer than two hull sections or no length between the
// ends.
int ComputeLongitudinalStrength();
// Appends x beyond the last point; otherwise inserts it before the first point beyond it,
// unless it lies within 0.01 of that point or of the one before. The name goes in with it.
void InsertStrengthPoint(double x, const std::string& name);

// Grounding contacts 1 and 2 and their reactions (kg, upward).
bool GroundingContactTouches(int k); // the hull point within L_pp / 50000 above the ground
int GroundingContactCount();         // touching contacts of the grounding mode
void GroundingContactExtent(int k, double* aft, double* fwd); // centre -+ length / 2
void ComputeGroundingReactions(int itemCount, int tankCount, int contactCount);
double GroundingReaction(int k); // 0 for k other than 1, 2

// Buoyancy per metre at x of the immersed hull sections, and of the flooded damaged tanks.
double HullBuoyancyAt(double x);
double FloodedBuoyancyAt(double x);

// Linear distributions over x0..x1.
struct TTrapezoid {
    double w0 = 0.0, w1 = 0.0;
};
// The end values of the distribution with total w and centre g; a centre outside the middle
// third gives a negative end.
TTrapezoid TrapezoidIntensities(double w, double g, double x0, double x1);
// The centre of |w0|..|w1| (the midpoint when both are below 1e-5 together).
double TrapezoidCentroid(double x0, double x1, double w0, double w1);
double TrapezoidArea(double w0, double w1, double dx);
// The exact first moment about x = 0 of w0..w1 over x0..x1, whatever the signs.
double TrapezoidFirstMoment(double x0, double x1, double w0, double w1);
// The distribution clipped to segment k (points k, k + 1), its ends interpolated; false when
// it does not reach into the segment.
bool ClipTrapezoidToSegment(double* aft, double* fwd, double* w0, double* w1, int k);
// Adds the piece's total to weight(slot) and its first moment to *moment.
void AddTrapezoidPiece(double aft, double fwd, double w0, double w1, int slot, double* moment);
