// The stability graph: one process-wide chart on the graph window's port, whose curves and axis
// systems are rebuilt for the chosen graph kind whenever the stability results have changed.
// The points come from the tanks' stability graph source, which reads the GZ graph's curve
// slots published here. Curves count from 1; ranges in the display units.
#pragma once

#include <cstdint>

#include "tanks/tank_services.h" // TGZCurveNumbers

class TGraphicsPort;
struct TGraph;

// Graph kinds; any other value gives a placeholder graph.
namespace stability_graph_kind {
inline constexpr int gz = 0;
inline constexpr int hydrostatics = 1;
inline constexpr int curvesOfForm = 2;
inline constexpr int limitingKG = 3;
inline constexpr int crossCurves = 4;
inline constexpr int sectionalArea = 5;
inline constexpr int tankCalibrations = 6;
inline constexpr int strength = 7;
} // namespace stability_graph_kind

// The graph kind the user chose (the stability settings' record).
std::int32_t& StabilityGraphKind();

// The GZ graph's optional curves: the companions the point source tells apart, and the stage
// points; kCurveNotDrawn for a curve the last rebuild did not add.
struct TGZGraphCurveSlots : TGZCurveNumbers {
    int stagePoints = kCurveNotDrawn;
};
const TGZGraphCurveSlots& GZGraphCurveSlots();

// The graph over the port's rectangle (kind 0, the stability graph source), both gridline
// options from MatchGraphGridlines, one curve "??" without points; any earlier graph disposed.
void CreateStabilityGraph(TGraphicsPort* port);
TGraph* StabilityGraph(); // nullptr before CreateStabilityGraph
void DisposeStabilityGraph();

// While CriteriaDirty is set and the graph exists: every curve and axis system replaced for
// StabilityGraphKind, coloured from the graph colour table (colour 1) or black on white (0).
// CriteriaDirty is clear afterwards in every case.
void RebuildStabilityGraph(int colour);

// Start-up: no graph, no slots.
void ResetStabilityGraph();
