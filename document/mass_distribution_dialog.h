// TMassDistributionDialog (template 200): the pitch and roll radii of gyration as
// percentages of the length and beam overall (0..100) and the height of the centre of
// gravity (VCG) as a length in the display unit (within the engine's 1e6 m). A field that
// does not pass is refused with its range, on leaving it and at OK.
#pragma once

#include <string>
#include <vector>

#include "document/setup_dialog.h"

class TMassDistributionDialog : public TSetupDialog {
public:
    explicit TMassDistributionDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(200, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    double pitchPercent = 0.0; // 1008, % of the length overall
    double rollPercent = 0.0;  // 1009, % of the beam overall
    double vcg = 0.0;          // m, positive up, from the zero point
    std::string vcgText;       // 1083
    double cgTransverse = 0.0; // m; handed back unchanged
    double cgLongitudinal = 0.0;

protected:
    std::vector<int> CheckedFields() const override { return {1008, 1009, 1083}; }
    bool ReadField(int id) override;
};

// A percentage as the dialog shows it: two decimals, rounded half away from zero.
double RoundPercent(double percent);
