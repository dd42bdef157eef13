// Point sources for the chart tests: curves given as lists of points, counting requests.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "graphs/graph_data_source.h"

class TListSource final : public TGraphDataSource {
public:
    using Points = std::vector<std::pair<double, double>>;
    explicit TListSource(std::vector<Points> curves = {}) : curves_(std::move(curves)) {}

    void GetCurvePoint(std::int32_t curve, std::int32_t point, double* x, double* y) override {
        ++requests;
        lastPoint = point;
        *x = *y = 0.0;
        if (curve >= 1 && curve <= static_cast<std::int32_t>(curves_.size())) {
            const Points& points = curves_[curve - 1];
            if (point >= 1 && point <= static_cast<std::int32_t>(points.size())) {
                *x = points[point - 1].first;
                *y = points[point - 1].second;
            }
        }
    }

    int requests = 0;
    std::int32_t lastPoint = -1;

private:
    std::vector<Points> curves_;
};
