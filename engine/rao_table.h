// TRaoTable: one response amplitude operator tabulated over the waves of an analysis.
#pragma once

#include <vector>

#include "engine/complex.h"
#include "foundation/check.h"

// One tabulated response: rectangular parts, the encounter frequency and the wave frequency of
// the wave it belongs to.
struct TRaoEntry {
    double re = 0.0;
    double im = 0.0;
    double omegaE = 0.0;  // circular encounter frequency, rad/s
    double omega0 = 0.0;  // circular wave frequency, rad/s
    bool answered = true; // false: the wave has no response (re and im are 0)
};

// Entries stay in the order appended, which is the engine's wave order (ascending wave
// frequency). In following seas the encounter frequency rises to a turning point and falls
// again along that order, below 0 for the waves the ship overtakes, so the keys rise and
// then fall; the wave frequency alone names a wave's response.
class TRaoTable {
public:
    // Appends (amplitude cos phase, amplitude sin phase) of the wave of frequency omega0 met
    // at omegaE; phase in radians.
    void Append(double omegaE, double amplitude, double phase, double omega0);
    // Appends the wave of frequency omega0 as one without a response.
    void AppendUnanswered(double omegaE, double omega0);
    void Clear(); // no entries, reserved values 0

    int Count() const { return static_cast<int>(entries.size()); }
    const TRaoEntry& Entry(int i) const { // 0 <= i < Count()
        CORVALIND_CHECK(i >= 0 && i < Count(), "RAO entry outside the table");
        return entries[i];
    }

    // Linear interpolation over ascending encounter-frequency keys, clamped to the end entries
    // (no extrapolation). (0, 0) for an empty table.
    Complex Interpolate(double omegaE) const;

    // The response at the wave frequency omega0, linear between the two neighbouring waves
    // (entries in ascending omega0), so that each wave frequency takes only the responses of
    // its own waves, on its own side of any turning point of the encounter frequency. False,
    // with *value (0, 0), when omega0 lies outside the waves' frequencies or next to a wave
    // without a response: no value is borrowed from another frequency.
    bool InterpolateAtWaveFrequency(double omega0, Complex* value) const;

    double reserved[4] = {0.0, 0.0, 0.0, 0.0}; // kept for the document; read by nothing
    std::vector<TRaoEntry> entries;
};
