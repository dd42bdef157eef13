// The named-colour list, the swatch and the Colour Picker dialog.
#include "framework/colour_picker.h"

#include <new>

#include "drawing/graphics_port.h"
#include "framework/data_exchange.h"
#include "framework/slider_item.h"
#include "platform/dialog.h"
#include "platform/list_control.h"

namespace {

// Lets a user recolour a list of named colours, with changes reaching the caller's list on OK
// alone. The constructor copies the caller's entries into a working list, which the list box and
// the swatch then show. Clicking the swatch changes the selected working entry, and OnOK copies
// the working list back. CopyEntries builds the copy in a third list and swaps it in, so a copy
// that fails part way leaves its target as it was.
constexpr int kColourList = 2404;
constexpr int kSwatch = 2405;

// Copies every entry of from into to, made aside first; false, to untouched, on a failure.
bool CopyEntries(const TNamedColourList& from, TNamedColourList* to) {
    TNamedColourList made;
    if (!made.SetCount(from.Count())) {
        return false;
    }
    for (int i = 1; i <= from.Count(); ++i) {
        *made.Entry(i) = *from.Entry(i);
    }
    // The old entries move into made and are deleted on return, so pointers got earlier from the
    // target's Entry are no longer valid.
    to->Swap(made);
    return true;
}

} // namespace

TNamedColourList::~TNamedColourList() {
    ClearFixedList(this);
}

// The count changes after the slots do, keeping slots 1..count filled and those above empty.
// Growing from 3 to 6 with a failure at entry 5 deletes entry 4 again and leaves the count at 3.
bool TNamedColourList::SetCount(int n) {
    if (n < 0 || n == count) {
        return true;
    }
    if (n > kCapacity) {
        return false;
    }
    if (n < count) {
        for (int k = n + 1; k <= count; ++k) {
            slots[static_cast<std::size_t>(k - 1)].reset();
        }
        count = n;
        return true;
    }
    for (int k = count + 1; k <= n; ++k) {
        auto* entry = new (std::nothrow) TNamedColour;
        if (entry == nullptr) {
            for (int j = count + 1; j < k; ++j) {
                slots[static_cast<std::size_t>(j - 1)].reset();
            }
            return false;
        }
        slots[static_cast<std::size_t>(k - 1)].reset(entry);
    }
    count = n;
    return true;
}

TNamedColour* TNamedColourList::Entry(int i) {
    return i >= 1 && i <= count ? slots[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

const TNamedColour* TNamedColourList::Entry(int i) const {
    return i >= 1 && i <= count ? slots[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

void TNamedColourList::Swap(TNamedColourList& other) {
    std::swap(leadingWord, other.leadingWord);
    std::swap(count, other.count);
    std::swap(slots, other.slots);
}

void ClearFixedList(TNamedColourList* list) {
    list->SetCount(0);
}

void TColourSwatch::Draw() {
    TGraphicsPort* port = GetPort();
    platform::Window* w = GetSafeHwnd();
    if (port == nullptr || w == nullptr) {
        return;
    }
    // Declared before the saver, the guard is destroyed after it, so the saver finishes while the
    // guard is still in force.
    const TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    const platform::WindowRect bounds = ScreenRectToParent(w, GetScreenRect(w));
    // The parent-based rectangle serves for its size alone; drawing starts at the swatch's own
    // 0,0. At 40 by 20 the outline takes the outer pixel and the colour fills 1,1 to 39,19.
    platform::Rect r{0, 0, bounds.Width(), bounds.Height()};
    TDrawStateSaver saver;
    saver.SaveColours();
    port->ResetPen();
    port->SetPenMode(platform::kModeCopyPen);
    port->SetForeColour(RGBColour16{0, 0, 0});
    port->FrameRect(r);
    port->SetForeColour(colour);
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    port->PaintRect(r);
}

TColourPickerDialog::TColourPickerDialog(TNamedColourList* list, platform::Window* parent)
    : TDialog(2400, parent), callerList(list) {
    // Done before the dialog window can be created, as Windows needs a control's class registered
    // by then.
    RegisterUserControlClass();
    if (list != &working && !CopyEntries(*list, &working)) {
        working.SetCount(0); // the dialog opens empty
    }
}

void TColourPickerDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, kColourList, &colourList);
    ExchangeControl(dx, kSwatch, &swatch);
}

bool TColourPickerDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (int i = 1; i <= working.Count(); ++i) {
        colourList.AppendItem(working.Entry(i)->name);
    }
    if (working.Count() > 0) {
        colourList.SelectItem(1);
    }
    // Called directly because selecting a list box item from code sends no selection-change
    // notification. With an empty list it finds no entry and the swatch stays black.
    OnColourSelChange();
    return true;
}

bool TColourPickerDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    const int code = platform::HighWord(wParam);
    if (id == kColourList && code == platform::kLbnSelChange) {
        OnColourSelChange();
        return true;
    }
    if (id == kSwatch && code == 0) {
        OnSwatchClicked();
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void TColourPickerDialog::OnColourSelChange() {
    const TNamedColour* entry = working.Entry(colourList.CurrentItem());
    if (entry == nullptr) {
        return;
    }
    swatch.colour = entry->colour;
    GetDialogItem(Ref(), kSwatch).Invalidate();
}

// PickColour works on a copy, and a result of 0 leaves the entry as it was. A choice is written to
// the working entry, then shown through the same path as a selection change.
void TColourPickerDialog::OnSwatchClicked() {
    TNamedColour* entry = working.Entry(colourList.CurrentItem());
    RGBColour16 chosen = swatch.colour;
    if (entry == nullptr || PickColour(&chosen, false) == 0) {
        return;
    }
    entry->colour = chosen;
    OnColourSelChange();
}

void TColourPickerDialog::OnOK() {
    // The working list is copied rather than swapped, so it stays whole while the dialog is
    // closing.
    if (callerList != &working && !CopyEntries(working, callerList)) {
        EndDialog(platform::kIdCancel); // the caller keeps every colour it had
        return;
    }
    TDialog::OnOK();
}

// The dialog keeps the pointer and writes through it on OK, so the list must outlive this call.
bool RunColourPicker(TNamedColourList* list) {
    TColourPickerDialog dialog(list);
    return dialog.DoModal() == platform::kIdOk;
}
