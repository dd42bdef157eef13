// The Choose Surfaces dialog on its template.
#include "document/choose_surfaces_window.h"

#include <cstddef>

#include "design/design_opening.h"
#include "platform/dialog.h"
#include "platform/list_control.h"
#include "platform/window.h"

TChooseSurfacesWindow::TChooseSurfacesWindow(ChooseSurfacesDialog* model, platform::Window* parent)
    : TDialog(kChooseSurfacesDialog, parent), model(model) {}

bool TChooseSurfacesWindow::OnInitDialog() {
    TDialog::OnInitDialog();
    platform::Window* dialog = GetSafeHwnd();
    if (platform::Window* text = platform::DialogItem(dialog, kChooseSurfacesText)) {
        text->SetText(model->StaticText());
    }
    if (platform::Window* list = platform::DialogItem(dialog, kChooseSurfacesList)) {
        // Emptied first, so that filling the list again never leaves the rows of an earlier fill;
        // row i of the list is then name i of the model, which the index loops below rely on.
        platform::ResetItems(list);
        for (const std::string& name : model->Names()) {
            platform::AddItem(list, name);
        }
    }
    ShowSelection();
    return true;
}

bool TChooseSurfacesWindow::TakeSelection() {
    platform::Window* list = platform::DialogItem(GetSafeHwnd(), kChooseSurfacesList);
    // Without a list there is nothing to refuse, so OK can still close the dialog.
    if (list == nullptr) {
        return true;
    }
    const int count = static_cast<int>(model->Names().size());
    // deselections first, so that the count only grows while the rule looks at it
    for (int i = 0; i < count; ++i) {
        if (!platform::IsItemSelected(list, i) && model->IsSelected(i)) {
            model->SetSelected(i, false);
        }
    }
    // With 0 and 1 selected in the model and 1 and 2 in the list, the loop above has dropped 0 and
    // this one adds 2: the count goes 2, 1, 2 and never reaches 3.
    for (int i = 0; i < count; ++i) {
        if (platform::IsItemSelected(list, i) && !model->IsSelected(i)) {
            model->SetSelected(i, true);
        }
    }
    // Compared before ShowSelection, which writes the model's selection over the list and would
    // hide a refusal.
    bool taken = true;
    for (int i = 0; i < count; ++i) {
        taken = taken && platform::IsItemSelected(list, i) == model->IsSelected(i);
    }
    ShowSelection();
    return taken;
}

void TChooseSurfacesWindow::ShowSelection() {
    platform::Window* list = platform::DialogItem(GetSafeHwnd(), kChooseSurfacesList);
    if (list == nullptr) {
        return;
    }
    const int count = static_cast<int>(model->Names().size());
    for (int i = 0; i < count; ++i) {
        platform::SetItemSelected(list, i, model->IsSelected(i));
    }
}

bool TChooseSurfacesWindow::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    if (platform::LowWord(wParam) == kChooseSurfacesList &&
        platform::HighWord(wParam) == platform::kLbnSelChange) {
        // The answer is not needed here, as the list already shows what the model kept.
        TakeSelection();
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void TChooseSurfacesWindow::OnOK() {
    // After a refusal the dialog stays open on the model's selection.
    if (TakeSelection()) {
        EndDialog(platform::kIdOk);
    }
}

int RunChooseSurfacesWindow(ChooseSurfacesDialog& model) {
    TChooseSurfacesWindow window(&model);
    return window.DoModal();
}
