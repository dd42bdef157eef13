// TGraphDataSource: the point source of a chart, and the interpolation along its curves.
#pragma once

#include <cstdint>

struct TGraph;

// Supplies point k (1..pointCount) of curve i on demand. Derived sources replace only
// GetCurvePoint; the base class answers (0, 0) for every point.
class TGraphDataSource {
public:
    virtual void GetCurvePoint(std::int32_t curve, std::int32_t point, double* x, double* y);
    // Mode 0: the horizontal value of the curve at the vertical value `value`; any other
    // mode: the vertical value at the horizontal value. A curve with no point gives 0.
    virtual void Interpolate(std::int32_t mode, double value, double* result, std::int32_t curve,
                             TGraph* graph);

protected:
    ~TGraphDataSource() = default; // owned by the module that made it
};

// The base source, usable on its own.
class TPlainGraphDataSource final : public TGraphDataSource {};

// True when a lies in the closed interval between b and c, given in either order.
bool ValueBetween(double a, double b, double c);

// Interpolation by bisection of curve i of graph; points that are not finite are passed over.
void InterpolateYAtX(TGraphDataSource& source, double v, double* result, std::int32_t curve,
                     const TGraph& graph);
void InterpolateXAtY(TGraphDataSource& source, double v, double* result, std::int32_t curve,
                     const TGraph& graph);
