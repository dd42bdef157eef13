/*
 * Lets the user tick surfaces in a list and carries the ticks back to the model. The two Choose
 * functions build a state vector from the surfaces, pass it through RunSurfaceCheckDialog and
 * store the result, all of it only after OK. Vector entry i - 1 belongs to surface i, while the
 * dialog's items are 1-based like the surfaces.
 */
#include "designdialogs/surface_check_dialog.h"

#include "design/design_services.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "drawing/window_utilities.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "framework/data_exchange.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"

namespace {

constexpr int kPrompt = 5051;
constexpr int kTickAll = 5052;
constexpr int kClearAll = 5053;
constexpr int kList = 5054;
constexpr int kLockedList = 137;

int CurrentView() {
    return DesignServices().framework->CurrentViewNumber();
}

} // namespace

TSurfaceCheckDialog::TSurfaceCheckDialog(int textListId, const std::vector<std::int32_t>& states,
                                         platform::Window* parentWindow)
    : TSetupDialog(5048, parentWindow), textList(textListId) {
    if (items.SetCount(SurfaceCount()) == 0) {
        return; // error 8 raised by the list; its items stay as they are
    }
    for (int i = 1; i <= items.Count(); ++i) {
        TTextItem& item = items.Item(i);
        GetSurfaceName(i, &item.text);
        // Surfaces beyond the end of the given states start unticked.
        item.value = i <= int(states.size()) ? states[i - 1] : 0;
        item.flag = 0;
    }
}

bool TSurfaceCheckDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    checks.FillFromList();
    // Text list item 1 serves as both prompt and title; items 2 and 3 label the two buttons.
    const std::string prompt = GetIndString(textList, 1);
    GetDialogItem(Ref(), kPrompt).SetText(prompt);
    SetDialogTitle(Ref(), prompt);
    GetDialogItem(Ref(), kTickAll).SetText(GetIndString(textList, 2));
    GetDialogItem(Ref(), kClearAll).SetText(GetIndString(textList, 3));
    WriteFields();
    return true;
}

void TSurfaceCheckDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, kList, &checks);
}

std::int32_t TSurfaceCheckDialog::ItemState(int i) const {
    // An index outside the surfaces or the items reads as unticked, so a list that could not be
    // sized gives 0 here.
    return i >= 1 && i <= SurfaceCount() && i <= items.Count() ? items.Item(i).value : 0;
}

void TSurfaceCheckDialog::ButtonClicked(int id) {
    if (id != kTickAll && id != kClearAll) {
        return;
    }
    for (int i = 1; i <= items.Count(); ++i) {
        items.Item(i).value = id == kTickAll ? 1 : 0;
    }
    // The loop changes only the item values; the control has to be redrawn to show them.
    checks.Invalidate(true);
}

bool RunSurfaceCheckDialog(int textList, std::vector<std::int32_t>& states) {
    TSurfaceCheckDialog dialog(textList, states);
    if (dialog.DoModal() != platform::kIdOk) {
        return false;
    }
    // The caller's vector is untouched on Cancel and has one entry per surface after OK.
    states.assign(SurfaceCount(), 0);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        states[i - 1] = dialog.ItemState(i);
    }
    InvalidateAllWindows();
    return true;
}

bool ChooseVisibleSurfaces(int textList) {
    std::vector<std::int32_t> states(SurfaceCount(), 0);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        states[i - 1] = GetSurface(i)->visible != 0 ? 1 : 0;
    }
    if (!RunSurfaceCheckDialog(textList, states)) {
        return false;
    }
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface* s = GetSurface(i);
        const bool shown = states[i - 1] != 0;
        // Compares with the old flag, so it must come before the new one is stored.
        if (s->visible == 0 && shown) {
            InvalidateSurface(i);
        }
        s->visible = shown ? 1 : 0;
        SetControlPointVisibility(CurrentView(), i, true);
    }
    ZeroPointState().SectionalAreaStale = 1;
    return true;
}

int ChooseLockedSurfaces() {
    std::vector<std::int32_t> states(SurfaceCount(), 0);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        // Only state 1 opens ticked; a surface in state 2 looks unlocked here and is passed over
        // when the states are stored.
        states[i - 1] = GetSurface(i)->lockState == 1 ? 1 : 0;
    }
    if (!RunSurfaceCheckDialog(kLockedList, states)) {
        return 0;
    }
    DesignChanged(1);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface* s = GetSurface(i);
        if (s->lockState != 2) {
            // Unticked gives 0 and ticked gives 1, or 2 if Control and Shift are both down at this
            // moment, after the dialog has closed.
            s->lockState = states[i - 1] == 0 ? 0 : (ControlKeyDown() && ShiftKeyDown() ? 2 : 1);
        }
    }
    for (int i = 1; i <= SurfaceCount(); ++i) {
        SetControlPointVisibility(CurrentView(), i, true);
    }
    // The number of all surfaces, not of the locked ones; 0 also stands for Cancel.
    return SurfaceCount();
}
