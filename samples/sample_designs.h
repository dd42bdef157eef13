// The sample designs of the distribution, built with the design model's own operations: the
// Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2), L 100, B 10, T 6.25, as the exact two-span
// 4 x 4 net of orders 3.
#pragma once

#include <string>

// Replaces the design model by the Wigley hull named "Wigley hull", symmetric; AP -50, DWL 0,
// FP 50, baseline 6.25; stations every 10 m, waterlines every T/4 and buttocks every B/8
// inside the hull; the zero point at the aft perpendicular and the baseline.
void BuildWigleySample();
// BuildWigleySample, then the design written to path. 1, or 0 when the write failed.
int WriteWigleySample(const std::string& path);
