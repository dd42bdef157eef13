// TRaoTable: appending, clearing and the linear look-ups.
#include "engine/rao_table.h"

#include <cmath>

void TRaoTable::Append(double omegaE, double amplitude, double phase, double omega0) {
    entries.push_back(
        {amplitude * std::cos(phase), amplitude * std::sin(phase), omegaE, omega0, true});
}

void TRaoTable::AppendUnanswered(double omegaE, double omega0) {
    entries.push_back({0.0, 0.0, omegaE, omega0, false});
}

void TRaoTable::Clear() {
    entries.clear();
    for (double& value : reserved) {
        value = 0.0;
    }
}

// Outside the keys the nearer end entry; inside, the first entry i whose key is reached or
// passed, interpolated with entry i - 1. Equal neighbouring keys give entry i.
Complex TRaoTable::Interpolate(double omegaE) const {
    if (entries.empty()) {
        return Complex{};
    }
    const int last = Count() - 1;
    if (omegaE < entries[0].omegaE || last == 0) {
        return ComplexMake(entries[0].re, entries[0].im);
    }
    if (entries[last].omegaE < omegaE) {
        return ComplexMake(entries[last].re, entries[last].im);
    }
    int i = 1;
    while (i < last && entries[i].omegaE < omegaE) {
        ++i;
    }
    const TRaoEntry& lo = entries[i - 1];
    const TRaoEntry& hi = entries[i];
    if (hi.omegaE == lo.omegaE) {
        return ComplexMake(hi.re, hi.im);
    }
    const double d = (hi.omegaE - omegaE) / (hi.omegaE - lo.omegaE);
    return ComplexMake(hi.re - d * (hi.re - lo.re), hi.im - d * (hi.im - lo.im));
}

bool TRaoTable::InterpolateAtWaveFrequency(double omega0, Complex* value) const {
    *value = Complex{};
    const int n = Count();
    if (n == 0 || !(omega0 >= entries[0].omega0) || !(omega0 <= entries[n - 1].omega0)) {
        return false;
    }
    int i = 0;
    while (i < n - 1 && entries[i + 1].omega0 <= omega0) {
        ++i;
    }
    const TRaoEntry& lo = entries[i];
    if (lo.omega0 == omega0 || i == n - 1) {
        *value = ComplexMake(lo.re, lo.im);
        return lo.answered;
    }
    const TRaoEntry& hi = entries[i + 1];
    if (!lo.answered || !hi.answered) {
        return false;
    }
    const double t = (omega0 - lo.omega0) / (hi.omega0 - lo.omega0);
    *value = ComplexMake(lo.re + t * (hi.re - lo.re), lo.im + t * (hi.im - lo.im));
    return true;
}
