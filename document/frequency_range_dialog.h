// TFrequencyRangeDialog (template 201): the number of frequency steps (5..100) and the upper
// integration limit of the spectrum, held as a factor of its modal frequency (2..20, one per
// spectrum type) and shown both as that factor and as the cut-off frequency. A value outside
// its range is refused with a message naming it, on leaving the field and at OK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/setup_dialog.h"
#include "engine/wave_spectrum.h"

class TFrequencyRangeDialog : public TSetupDialog {
public:
    explicit TFrequencyRangeDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(201, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    std::string factorText;         // 1104, 1 / f
    std::string cutOffText;         // 1106, 2 pi / (f T0)
    std::string startFactorText;    // 1101, hidden, unused
    std::string startValueText;     // 1102, hidden, unused
    std::int16_t steps = 21;        // 1084
    std::string modalFrequencyText; // 1109
    TWaveSpectrum spectrum;         // only the current type's limit changes
    int factorEdited = 0;
    int cutOffEdited = 0;

protected:
    void FieldChanged(int id) override;
    void FieldLeft(int id) override;
    std::vector<int> CheckedFields() const override { return {1084, 1104, 1106}; }
    bool ReadField(int id) override;
    bool CheckFields() override;

private:
    void WriteLimitTexts();
};
