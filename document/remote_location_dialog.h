// TRemoteLocationDialog (template 189): the remote location (x positive forward, y positive
// to starboard, height positive up; metres from the zero point) with the centre of gravity
// shown read-only beside it. Lengths in the display unit, each within the engine's 1e6 m; a
// text that is no length is refused on leaving the field and at OK.
#pragma once

#include <string>
#include <vector>

#include "document/setup_dialog.h"

class TRemoteLocationDialog : public TSetupDialog {
public:
    explicit TRemoteLocationDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(189, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    double remote[3] = {0.0, 0.0, 0.0}; // x, y, height
    std::string remoteText[3];          // 1029, 1034, 1037
    double centre[3] = {0.0, 0.0, 0.0}; // centre of gravity x, y, height
    std::string centreText[3];          // 1030, 1035, 1092

protected:
    std::vector<int> CheckedFields() const override { return {1029, 1034, 1037}; }
    bool ReadField(int id) override;
};
