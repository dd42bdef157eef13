// The results graph: its process-wide chart, curve list and point source, the axis systems
// and curves made for result kinds 2..7, the axis texts and ranges of a shown kind, and the
// curves' point counts.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "graphs/graph_data_source.h"

struct TGraph;

// One curve of the results graph: the results column it shows and its vertical axis system.
struct ResultCurveEntry {
    std::int16_t kind = 0;
    std::int16_t column = 0;
    std::int16_t verticalAxis = 0;
    std::int32_t shown = 1; // ticked in Graph Options
    std::string name;
};

class ResultCurveArray final : public TDynArray<ResultCurveEntry> {
public:
    ResultCurveArray() { SetSize(0, 15); }
};

// Horizontal quantities of kinds 2, 5 and 6.
enum ResultGraphHorizontal : std::int32_t {
    kHorizontalEncounterFrequency = 0,
    kHorizontalWaveFrequency = 1,
    kHorizontalWaveLength = 2,
    kHorizontalInverseWaveLength = 3,
    kHorizontalLengthRatio = 4,        // wave length / ship length
    kHorizontalInverseLengthRatio = 5, // ship length / wave length
    kHorizontalWavePeriod = 6,
};

// Points of curve i: y the display value of its results cell at row n, x the horizontal
// quantity of wave (or section) n - 1.
class TResultsGraphSource final : public TGraphDataSource {
public:
    void GetCurvePoint(std::int32_t curve, std::int32_t point, double* x, double* y) override;
};

// The graph view's chart; null while no view holds it. Not owned.
TGraph* ResultsGraph();
void SetResultsGraph(TGraph* graph);
TResultsGraphSource& ResultsGraphSource();
ResultCurveArray& ResultCurves();
std::int32_t GraphHorizontalQuantity();
void SetGraphHorizontalQuantity(std::int32_t quantity); // 0..6; others are ignored

// The ship's length between perpendiculars of the design's frame of reference in metres, read
// at every use.
double ResultsGraphShipLength();

// Axis systems 1..19 of ResultsGraph, and its 51 curves with their entries in ResultCurves.
void CreateResultAxisSystems();
void CreateResultCurves();
// The default colours of the results curves, kind by kind: the curves a kind shows first take
// hues at least 36 degrees apart (up to eight of them), every curve of a kind its own colour.
void SpreadResultCurveColours(std::int32_t lightBackground);

// Point counts of every curve to the engine's number of waves (sections for the sectional
// curves in section display mode 1), the axis texts and horizontal range of the shown kind
// (2..7; another kind changes no axis), and with refreshBounds every curve's bounds.
void UpdateResultGraphAxes(std::int32_t shownKind, std::int32_t refreshBounds);

// Shows the ticked curves of the kind and the vertical axes they use, hides every other curve
// and axis, makes the read-out follow the first curve shown (hidden when there is none) and
// updates the axes with fresh bounds.
void ShowResultGraphKind(std::int32_t kind);

// Every curve gets `waves` points, the sectional ones `sections` in section display mode 1.
void SetResultCurvePointCounts(std::int32_t waves, std::int32_t sections);
