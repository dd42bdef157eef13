// TTest2DHcoefDialog (template 206): one section's test set-up for the two-dimensional
// hydrodynamic coefficients in fixed SI units, over the class library's own real-number
// exchange and range checks. No command opens it.
#pragma once

#include "framework/base_dialog.h"

class TTest2DHcoefDialog : public TBaseDialog {
public:
    static constexpr int kTemplate = 206;
    explicit TTest2DHcoefDialog(platform::Window* parentWindow = nullptr)
        : TBaseDialog(kTemplate, parentWindow) {}

    // Density, heading, speed, position and amplitude in that order; a value out of its range
    // shows "Please enter a number between %1 and %2." and gets the focus back.
    void DoDataExchange(TDataExchange* dx) override;

    double waterDensity = 0.0;         // 1090, kg/m^3, 1..1025
    double waveHeading = 0.0;          // 1087, rad
    double forwardSpeed = 0.0;         // 1088, m/s, 0..100
    double longitudinalPosition = 0.0; // 1089, m
    double amplitude = 0.0;            // 1013, m, 0..1000
};
