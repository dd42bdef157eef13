// The sectional-area curve: stations 1..n along the design waterline with their positions
// (x less the zero point's x, in the current length unit) and immersed areas (in its square,
// or normalised by the quantity), computed from the hull and shown as a graph with marks at the
// perpendiculars and midships. Process-wide; user-interface thread only.
//
// The station count and the quantity are the design preferences' sacStationCount and
// sacQuantity; the out-of-date flag is the zero-point state's SectionalAreaStale.
#pragma once

#include <cstdint>
#include <string>

#include "graphs/graph_data_source.h"
#include "sections/section_services.h" // TSectionViewServices

class TGraphicsPort;
struct TGraph;

inline constexpr int kMaxSACStations = 200;

// Quantities shown (string list 140 items 1..3).
namespace sac_quantity {
inline constexpr int area = 0;
inline constexpr int areaPerMaxArea = 1;
inline constexpr int areaPerVolume = 2;
} // namespace sac_quantity

int GetSACStationCount();
// n above 200 is taken as 200, below 0 as 0. A new count resizes the stations (entries kept,
// new ones 0), sets the graph up again and marks the curve out of date; the same count does
// nothing.
void SetSACStationCount(int n);
int GetSACQuantity();
// Any value is stored; the graph's axis names and curve type follow; the curve out of date.
void SetSACQuantity(int q);

// Station i, 1-based: setters ignore i outside 1..n, getters check it.
void SetSACStationPosition(int i, double value);
void SetSACStationArea(int i, double value);
double SACStationPosition(int i);
double SACStationArea(int i);
// The largest station area (the first of equal ones); 0 without stations.
double MaxSACArea();

bool SACOutOfDate();
void SetSACOutOfDate();

// Positions evenly from 0 to 10 (one station at 0), areas 0.
void ResetSACStations();
// While the curve is out of date: the stations at whole spacings (xmax - xmin) / (n - 3) of
// the DWL extents from the forward end, with a half-spacing station inside each end, and the
// hull's immersed area at each, normalised by the quantity. Without a design, or with fewer
// than 4 stations, the stations are only reset.
void ComputeSectionalArea();

// The graph: curve 1 the stations, curves 2..4 the AP, midships and FP marks.
void CreateSACGraph(TGraphicsPort* port); // replaces any graph made before
void DeleteSACGraph();
// The graph deleted, the stations' arrays emptied and the range 0 to 0.
void ResetSACModule();
void DrawSectionalArea(); // sets the graph up again; nothing without a graph
TGraph* SACGraph();       // nullptr without a graph
// The horizontal range the stage hydrostatics last handed over, in design x.
void SetSACRange(double aftEnd, double forwardEnd);
void GetSACRange(double* aftEnd, double* forwardEnd);

// Stations by ascending position, each area kept with its position; the graph redrawn.
void SortSACStations();
// Axis units from the current length unit, the curve out of date, the stations reset.
void SACUnitsChanged();

std::string SACHorizontalAxisName(int kind); // 2 "Station Number", else "Station Position"
std::string SACVerticalAxisName(int q);      // the quantity's name, "" outside 0..2
std::string SACVerticalUnitText(int q);      // the area unit's name for 0, else ""

// The graph's points: curve 1 station k; curves 2, 3, 4 the AP, midships and FP marks, a
// vertical line from 0 (points 1 and 3) up to the largest area (point 2).
class TSACGraphSource final : public TGraphDataSource {
public:
    void GetCurvePoint(std::int32_t curve, std::int32_t point, double* x, double* y) override;
};

// The curve's part of the section services: the stage hydrostatics fill the stations.
class TSACSectionServices final : public TSectionViewServices {
public:
    void SetSACStationCount(int n) override { ::SetSACStationCount(n); }
    void SetSACRange(double aftEnd, double forwardEnd) override {
        ::SetSACRange(aftEnd, forwardEnd);
    }
    void SetSACStation(int i, double position, double value) override;
    int GetSACQuantity() override { return ::GetSACQuantity(); }
};
