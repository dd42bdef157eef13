// The criteria tables and their interpolation.
#include "results/msi_criteria.h"

#include "foundation/display_units.h"

namespace {

// Looks up motion sickness limits by frequency, interpolating linearly in two constant tables.
// Both public functions pick the table from the sheet column and convert rad/s to Hz before
// comparing, so table bounds stay in Hz. They share only the constant tables, so calls may come in
// any order.
constexpr int kHz = 1;

struct IsoPoint {
    double hz;
    double limits[3]; // 30 minutes, 2 hours, 8 hours
};
constexpr IsoPoint kIsoMsiLimitTable[3] = {
    {0.1, {1.0, 0.5, 0.25}},
    {0.315, {1.0, 0.5, 0.25}},
    {0.63, {3.15, 1.6, 0.8}},
};

struct PercentRow {
    double hz;
    double levels[4]; // 2, 5, 10 and 20 percent
};
constexpr int kMsiPercentRows = 10;
// Frequencies must rise strictly from row to row: the search stops at the first row not below f,
// and the interpolation divides by the gap between neighbours.
constexpr PercentRow kMsiPercentTable[kMsiPercentRows] = {
    {0.1, {0.392, 0.588, 0.882, 1.47}},  {0.13, {0.225, 0.338, 0.49, 0.784}},
    {0.2, {0.211, 0.314, 0.412, 0.725}}, {0.23, {0.225, 0.333, 0.441, 0.784}},
    {0.26, {0.245, 0.372, 0.49, 0.862}}, {0.3, {0.294, 0.441, 0.598, 0.98}},
    {0.33, {0.343, 0.51, 0.686, 1.097}}, {0.4, {0.49, 0.745, 0.98, 1.568}},
    {0.5, {0.98, 1.372, 1.862, 2.597}},  {0.6, {1.862, 2.45, 3.332, 4.9}},
};

bool IsIsoColumn(int column) {
    return column >= 2 && column <= 4;
}
bool IsPercentColumn(int column) {
    return column >= 5 && column <= 8;
}

} // namespace

std::int32_t MsiLimitAt(double encounterFrequency, std::int32_t column, double* value) {
    const double f = FreqToUnit(encounterFrequency, kHz);
    if (IsIsoColumn(column)) {
        const int k = column - 2;
        const IsoPoint& low = kIsoMsiLimitTable[0];
        const IsoPoint& knee = kIsoMsiLimitTable[1];
        const IsoPoint& high = kIsoMsiLimitTable[2];
        // A negative frequency also lands here, so a caller with a signed encounter frequency must
        // pass its magnitude.
        if (f < low.hz) {
            *value = low.limits[k];
            return 0;
        }
        if (f > high.hz) {
            *value = high.limits[k];
            return 0;
        }
        // Flat up to the knee, then a straight line to the last point: column 2 at 0.4725 Hz is
        // halfway, 1.0 + 2.15 * 0.5 = 2.075.
        if (f <= knee.hz) {
            *value = knee.limits[k];
        } else {
            *value = knee.limits[k] +
                     (high.limits[k] - knee.limits[k]) * (f - knee.hz) / (high.hz - knee.hz);
        }
        return 1;
    }
    if (!IsPercentColumn(column)) {
        return 0;
    }
    const int k = column - 5;
    if (f < kMsiPercentTable[0].hz) {
        *value = kMsiPercentTable[0].levels[k];
        return 0;
    }
    if (f > kMsiPercentTable[kMsiPercentRows - 1].hz) {
        *value = kMsiPercentTable[kMsiPercentRows - 1].levels[k];
        return 0;
    }
    int i = 0;
    while (i < kMsiPercentRows - 1 && kMsiPercentTable[i].hz < f) {
        ++i;
    }
    const PercentRow& row = kMsiPercentTable[i];
    // Reached only when f equals the first frequency exactly; there is no earlier row to
    // interpolate from.
    if (i == 0) {
        *value = row.levels[k];
        return 1;
    }
    // Works back from the upper row: column 5 at 0.35 Hz lies between 0.33 and 0.4, giving 0.49 -
    // 0.05 * 0.147 / 0.07 = 0.385.
    const PercentRow& before = kMsiPercentTable[i - 1];
    *value =
        row.levels[k] - (row.hz - f) * (row.levels[k] - before.levels[k]) / (row.hz - before.hz);
    return 1;
}

std::int32_t ClampToMsiRange(double* frequency, std::int32_t column) {
    double low = 0.0;
    double high = 0.0;
    if (IsIsoColumn(column)) {
        low = kIsoMsiLimitTable[0].hz;
        high = kIsoMsiLimitTable[2].hz;
    } else if (IsPercentColumn(column)) {
        low = kMsiPercentTable[0].hz;
        high = kMsiPercentTable[kMsiPercentRows - 1].hz;
    } else {
        return 1;
    }
    // The converted copy serves the comparisons only, so a frequency inside the range keeps its
    // exact value without a round trip through Hz.
    const double f = FreqToUnit(*frequency, kHz);
    if (f < low) {
        *frequency = FreqFromUnit(low, kHz);
        return 0;
    }
    if (f > high) {
        *frequency = FreqFromUnit(high, kHz);
        return 0;
    }
    return 1;
}
