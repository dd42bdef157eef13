// The point source of the stability window's graph: for the graph kind of the stability
// settings, the GZ curve with its companion lines (0), hydrostatic curves (1), coefficients of
// form (2), limiting KG (3), KN cross curves (4), the sectional area (5), a tank's calibration
// curves (6) and the longitudinal strength (7). Values in the current display units, angles in
// degrees, fill levels in per cent; a point outside the data is (0, 0).
#pragma once

#include <cstdint>

#include "graphs/graph_data_source.h"

class TSACGraphSource;

class StabilityGraphSource final : public TGraphDataSource {
public:
    void GetCurvePoint(std::int32_t curve, std::int32_t point, double* x, double* y) override;
};

// The program's one source, and the sectional-area source beside it for graph kind 5.
StabilityGraphSource& StabilityGraphPointSource();
TSACGraphSource& StabilitySACGraphSource();
