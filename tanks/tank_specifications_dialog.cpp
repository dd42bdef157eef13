/*
 * Lets the user tick the structure surfaces that bound a tank item. The constructor copies the
 * item and lists the surfaces, ticking those already in its slots. UpdateDialogData moves the
 * ticks between list and control, with true to read the control and false to write it. Only OnOK
 * stores the copy in the model, so leaving by Cancel changes nothing.
 */
#include "tanks/tank_specifications_dialog.h"

#include <algorithm>

#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "framework/control_item.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"

namespace {

constexpr int kSetupNotices = 5128;
constexpr int kSixteenSurfaces = 5;
constexpr int kStructureUse = 1;

} // namespace

TTankSpecificationsDialog::TTankSpecificationsDialog(int tankItem, platform::Window* parentWindow)
    : TSetupDialog(5130, parentWindow), item(tankItem) {
    GetTankCopy(&copy, tankItem);
    for (int s = 1; s <= SurfaceCount(); ++s) {
        const TSurface* surface = GetSurface(s);
        if (surface->use != kStructureUse) {
            continue;
        }
        const int n = surfaceList.Count() + 1;
        if (surfaceList.SetCount(n) == 0) {
            continue; // no tankItem for it: the surface is not offered
        }
        TTextItem& entry = surfaceList.Item(n);
        GetSurfaceName(s, &entry.text);
        const std::int32_t id = surface->id;
        entry.value = std::find(copy.boundarySurfaces.begin(), copy.boundarySurfaces.end(), id) !=
                              copy.boundarySurfaces.end()
                          ? 1
                          : 0;
        entry.flag = 0;
        // Added only once the list has taken the row, so listed[n - 1] is the surface number of
        // row n. If surfaces 2 and 5 are offered, row 2 leads to 5.
        listed.push_back(s);
    }
    count = surfaceList.Count();
}

bool TTankSpecificationsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // The rows must exist before the ticks are written to them.
    checks.FillFromList();
    UpdateDialogData(Ref(), false);
    return true;
}

void TTankSpecificationsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, 5133, &checks);
}

void TTankSpecificationsDialog::ButtonClicked(int id) {
    if (id == 5136) {
        SelectAllSurfaces();
    } else if (id == 5135) {
        UnselectAllSurfaces();
    }
}

void TTankSpecificationsDialog::SelectAllSurfaces() {
    TickAll(1);
}

void TTankSpecificationsDialog::UnselectAllSurfaces() {
    TickAll(0);
}

void TTankSpecificationsDialog::TickAll(int value) {
    UpdateDialogData(Ref(), true);
    for (int i = 1; i <= surfaceList.Count(); ++i) {
        surfaceList.Item(i).value = value;
    }
    checks.Invalidate(true);
    UpdateDialogData(Ref(), false);
}

int TTankSpecificationsDialog::IsSurfaceItemSelected(int n) const {
    return n >= 1 && n <= count ? surfaceList.Item(n).value : 0;
}

void TTankSpecificationsDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    // Emptying the slots first lets the ticked surfaces close up from the start, with 0 left in
    // the unused ones.
    copy.boundarySurfaces.fill(0);
    int taken = 0;
    bool dropped = false;
    for (int n = 1; n <= count; ++n) {
        if (IsSurfaceItemSelected(n) == 0) {
            continue;
        }
        if (taken < kTankBoundarySurfaces) {
            copy.boundarySurfaces[taken++] = GetSurface(listed[n - 1])->id;
        } else {
            // Surfaces are taken in list order until the slots are full; further ticks lead to one
            // message, however many there are.
            dropped = true;
        }
    }
    if (dropped) {
        ShowMessageBox(GetIndString(kSetupNotices, kSixteenSurfaces), kAlertOk, kAlertNoIcon);
    }
    SetTankSpecification(item, copy);
    EndDialog(platform::kIdOk);
}

int RunTankSpecifications(int i) {
    TTankSpecificationsDialog dialog(i);
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
