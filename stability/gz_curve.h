// The GZ curve of the current result, points 0..N of (heel in degrees, GZ in m), held as the
// sampled table of one process-wide spline fit, and the measures taken from it: areas under
// it (metre-degrees), the GZ at or beyond a heel, the angles of maximum GZ, of equilibrium and
// of vanishing stability, the range of positive stability, crossings with a heeling arm; and
// the stage measures the criteria need: the smallest down-flooding angle, the upright GMt, the
// margin-line test and the windage areas of the hull sections. A segment i (1..N) runs from
// point i - 1 to point i. User-interface thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sections/stage_records.h"          // THydroStageArray
#include "stability/analysis_state.h"        // StageRunState
#include "stability/criteria_catalogue.h"    // HeelingArmCurve
#include "tanks/tank_services.h"          // TGraphPoint

struct TCurve;

// The number of points, N + 1; 0 before any curve is prepared.
std::int32_t GZPointCount();
// Point i, 0..GZPointCount() - 1 (checked).
double GZPointHeel(int i);
double GZPointValue(int i);
// Points 0..N for the stability graph.
std::vector<TGraphPoint> GZCurvePoints();
// 1 when the table is the sampled spline fit, 0 when it holds the stage points.
std::int32_t& GZCurveSmoothed();
// The fit prepared for resolution r: r + 1 points, all zero.
void InitGZCurveFit(std::int32_t resolution);
// Start-up state: the fit's lists released (no points), not smoothed.
void ResetGZCurve();

// The curve from stages 1..run.reachedStage (n of them): smoothed into 5n + 1 points when
// n > 2, the run finished (status 3) and no two neighbouring stages more than 10 degrees
// apart; else the n stage points.
void BuildGZCurve(const THydroStageArray& stages, const StageRunState& run);

// Area under the curve from one heel to another by the trapezoidal rule; 0 when to <= from,
// when the run's last stage lies below `to` or its first above `from`.
double GZArea(const THydroStageArray& stages, const StageRunState& run, double from, double to);
// The same over a heeling arm's 24 segments, without the stage test.
double HeelingArmArea(const HeelingArmCurve& arm, double from, double to);
// The largest GZ at theta or beyond; 0 to start with.
double MaxGZFrom(double theta);
// GZ interpolated at theta (the last segment holding it wins); 0 off the curve.
double GZAt(double theta);
// The heel of the largest lever of either sign; a tie goes to the positive side; table
// points only.
double AngleOfMaxGZ();
// The heel where GZ first turns from <= 0 to > 0; 0 when the first GZ is within 0.001 of 0 or
// GZ never turns.
double EquilibriumAngle();
// The heel where GZ first turns from > 0 to <= 0; else the last heel (180 without a segment).
double VanishingAngle();
// 1 with *range written when GZ returns to 0 beyond the equilibrium angle, or when it stays
// positive over more than `required` degrees past it; else 0 with *range untouched.
int RangeOfPositiveStability(double* range, double required);
// 1 with the heel of the first crossing of the curve with the arm; 0 (*angle 0) without one.
int FirstArmCrossing(double* angle, const HeelingArmCurve& arm);
// The first `wanted` crossings of the curve with the arm, walking the curve's segments and
// within each the arm's; the number found (0..wanted).
struct TArmCrossing {
    double heel = 0.0;
    double lever = 0.0;
};
int ArmCrossings(const HeelingArmCurve& arm, int wanted, TArmCrossing* crossings);

// 1 when a down-flooding point immerses at a heel >= 0: *angle the smallest such heel and
// *name its point's; else 0 with *angle kNoDownFloodingAngle.
int MinDownFloodingAngle(double* angle, std::string* name);
// GMt of stage UprightStageIndex().
double UprightGM(const THydroStageArray& stages);
// 1 when a point of the curve lies below the DWL (design z grows downward).
int MarginLineImmersed(const TCurve& curve);

// Lateral areas (m^2) of the hull sections above and below the waterline at `draft` above
// the baseline, with the depths of their centroids below the waterline (negative above it; 0
// for a side without area); *vcg the design z of the condition's centre of gravity. A section
// of fewer than two points adds no strip.
struct TWindage {
    double zAbove = 0.0;
    double zBelow = 0.0;
    double vcg = 0.0;
    double areaAbove = 0.0;
    double areaBelow = 0.0;
};
TWindage WindageAreas(double draft);
// The draft measured above the height datum.
double DraftAboveDatum(double draft);
