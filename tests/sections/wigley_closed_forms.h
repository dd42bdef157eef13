// The Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) at its full draught: volume, waterplane
// and the trapezoid rule's relative error over n evenly spaced sections, ends included.
#pragma once

inline double WigleyVolume(double length, double beam, double draft) {
    return 4.0 / 9.0 * length * beam * draft;
}

inline double WigleyWaterplane(double length, double beam) {
    return 2.0 / 3.0 * length * beam;
}

// Both area curves are parabolas along x: the rule falls short by 1/(n - 1)^2.
inline double TrapezoidShortfall(int n) {
    return 1.0 / ((n - 1.0) * (n - 1.0));
}

// Section counts with the volume's accepted relative error: the rule's, with room for the cut.
struct TWigleyVolumeCase {
    int n;
    double volumeError;
};
inline constexpr TWigleyVolumeCase kWigleyVolumeCases[] = {{11, 0.011}, {21, 0.003}, {41, 0.0008}};
