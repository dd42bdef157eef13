// TDampingFactorsDialog (template 204): the total non-dimensional roll damping factor,
// 0.001..1, typed as a number or an expression ("1/20"); a text outside the range or that
// does not evaluate is refused on leaving the field and at OK.
#pragma once

#include <string>
#include <vector>

#include "document/setup_dialog.h"

class TDampingFactorsDialog : public TSetupDialog {
public:
    explicit TDampingFactorsDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(204, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    std::string factorText; // 1108; a text inside the range stays as typed
    double factor = 0.0;

protected:
    std::vector<int> CheckedFields() const override { return {1108}; }
    bool ReadField(int id) override;
};
