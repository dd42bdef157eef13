// TChooseSurfacesWindow: dialog 5401 over the design model's Choose Surfaces behaviour: the
// surface names in an extended-selection list, the limit rule applied to each change of the
// selection, and the choice kept when OK closes it.
#pragma once

#include "framework/dialog.h"

class ChooseSurfacesDialog;

class TChooseSurfacesWindow final : public TDialog {
public:
    explicit TChooseSurfacesWindow(ChooseSurfacesDialog* model, platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    // The list's selection into the model (the limit rule may put the saved one back), then the
    // model's selection shown; false when the rule refused the change.
    bool TakeSelection();
    void ShowSelection();

    ChooseSurfacesDialog* model;
};

// The program's runner of the dialog: the result of the modal run (1 OK, 2 Cancel).
int RunChooseSurfacesWindow(ChooseSurfacesDialog& model);
