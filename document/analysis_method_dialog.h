// TAnalysisMethodDialog (template 182): the analysis options as texts of string list 351;
// transom terms, added resistance and wave force are live, the other three choices and the
// degree-of-freedom boxes lie disabled below the visible area and come back as given.
#pragma once

#include <string>

#include "document/setup_dialog.h"

class TAnalysisEngine;

class TAnalysisMethodDialog : public TSetupDialog {
public:
    explicit TAnalysisMethodDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(182, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    // Check states: surge, sway, heave, roll, pitch, yaw (not used by the caller).
    int freedoms[6] = {0, 0, 1, 0, 1, 0};
    std::string transomText;         // 1062
    std::string waveLoadsText;       // 1065
    std::string addedResistanceText; // 1066
    std::string nonLinearText;       // 1064
    std::string kelvinWaveText;      // 1067
    std::string waveForceText;       // 1068
};

// The texts of the engine's current options (a text stays empty for an unknown code).
void FillAnalysisMethodDialog(TAnalysisEngine& engine, TAnalysisMethodDialog* dialog);
// Sets the options from the texts: added resistance, transom, Kelvin wave pattern, loads,
// non-linear type, wave force.
void StoreAnalysisMethod(const TAnalysisMethodDialog& dialog, TAnalysisEngine* engine);
