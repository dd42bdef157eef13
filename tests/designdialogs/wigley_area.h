// The wetted surface of the Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2), both sides, by
// 64 x 64 Gauss-Legendre quadrature of sqrt(1 + y_x^2 + y_z^2) over x in -L/2..L/2, z in 0..T.
#pragma once

#include <cmath>
#include <vector>

namespace wigley_area {

// Nodes and weights on [-1, 1] by Newton's method on P_n.
inline void GaussLegendre(int n, std::vector<double>* nodes, std::vector<double>* weights) {
    nodes->assign(n, 0.0);
    weights->assign(n, 0.0);
    for (int i = 0; i < n; ++i) {
        double x = std::cos(M_PI * (i + 0.75) / (n + 0.5));
        double derivative = 1.0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p0 = 1.0;
            double p1 = x;
            for (int k = 2; k <= n; ++k) {
                const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = n * (x * p1 - p0) / (x * x - 1.0);
            const double step = p1 / derivative;
            x -= step;
            if (std::fabs(step) < 1e-15) {
                break;
            }
        }
        (*nodes)[i] = x;
        (*weights)[i] = 2.0 / ((1.0 - x * x) * derivative * derivative);
    }
}

inline double HullArea(double l, double b, double t) {
    std::vector<double> nodes, weights;
    GaussLegendre(64, &nodes, &weights);
    double sum = 0.0;
    for (int i = 0; i < 64; ++i) {
        const double x = nodes[i] * l / 2.0;
        const double f = 1.0 - std::pow(2.0 * x / l, 2);
        for (int j = 0; j < 64; ++j) {
            const double z = (nodes[j] + 1.0) * t / 2.0;
            const double g = 1.0 - std::pow(z / t, 2);
            const double yx = b / 2.0 * (-8.0 * x / (l * l)) * g;
            const double yz = b / 2.0 * f * (-2.0 * z / (t * t));
            sum += weights[i] * weights[j] * std::sqrt(1.0 + yx * yx + yz * yz);
        }
    }
    return 2.0 * sum * (l / 2.0) * (t / 2.0);
}

} // namespace wigley_area
