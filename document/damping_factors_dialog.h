// TDampingFactorsDialog (template 204): the total non-dimensional roll damping factor,
// 0.001..1, typed as a number or an expression ("1/20").
#pragma once

#include <string>

#include "document/setup_dialog.h"

class TDampingFactorsDialog : public TSetupDialog {
public:
    explicit TDampingFactorsDialog(platform::Window* parent = nullptr)
        : TSetupDialog(204, parent) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    std::string factorText; // 1108; a text inside the range stays as typed
    double factor = 0.0;
    int edited = 0; // the text changed since it was last read

protected:
    void FieldChanged(int id) override;
    void FieldLeft(int id) override;
};
