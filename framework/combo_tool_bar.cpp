// Toolbars with combo boxes.
#include "framework/combo_tool_bar.h"

#include <algorithm>
#include <cstdlib>

#include "platform/dc.h"
#include "platform/list_control.h"
#include "platform/window_surface.h"

namespace {

// Keeps combo boxes on a toolbar filled, placed and reporting. Each combo lies over a toolbar
// button turned into a separator of matching width, and combos holds the boxes by 1-based position
// while the toolbar counts its buttons from 0. Command updates refill the boxes that are not
// dropped down, through RefreshCombos and Refill. Notifications come to the bar's OnCommand, which
// hands them to the box they came from; that box records the selection and tells the bar's owner
// about focus and the end of a choice.
constexpr int kComboListHeight = 200;
constexpr int kDropMargin = 10;

} // namespace

TToolBarCombo::TToolBarCombo() {
    texts.SetSize(0, 15);
}

bool TToolBarCombo::CreateInBar(platform::Window* bar, int command, int boxWidth, bool fixed) {
    commandId = command;
    width = std::abs(boxWidth);
    fixedWidth = fixed;
    // The height given to a drop-down combo box includes its list, hence 200 pixels for a box
    // whose closed field is far lower.
    return CreateAndAttach("COMBOBOX", "",
                           platform::kWsVisible | platform::kWsVScroll | platform::kWsTabStop |
                               platform::kCbsDropDownList | platform::kCbsAutoHScroll,
                           {0, 0, width, kComboListHeight}, bar, command);
}

// Works on a copy of the texts, so the box is refilled just when they differ, and a false from
// FillList leaves it alone.
void TToolBarCombo::Refill() {
    int before = SelectedItem();
    ReadIntoList(&texts);
    int selection = before;
    if (!FillList(&texts, &selection)) {
        return;
    }
    if (!CompareWithList(texts)) {
        FillFromList(texts);
        // Refilling loses the selection, so the earlier one counts as none. If item 3 was selected
        // and FillList still answers 3, the test below sees 3 against 0 and selects it again.
        before = 0;
    }
    if (selection >= 0 && selection != before && ItemCount() >= selection) {
        // Recorded before selecting, so that NoteSelection does not take this index for a new
        // choice and call SelectionChanged.
        currentIndex = selection;
        SelectItem(selection);
    }
}

// The preset width is the minimum: with 80 set and texts 60 and 120 wide the answer is 120. A
// fixed-width box, or one without a window, gives the preset width.
int TToolBarCombo::GetDropWidth() const {
    if (fixedWidth || GetSafeHwnd() == nullptr) {
        return width;
    }
    int widest = width;
    const platform::Dc& dc = GetSafeHwnd()->Surface().Device();
    for (int i = 1; i <= ItemCount(); ++i) {
        int w = 0;
        int h = 0;
        dc.GetTextExtent(ItemText(i), &w, &h);
        widest = std::max(widest, w);
    }
    return widest;
}

// Index 0, no selection, is recorded without calling SelectionChanged. A repeated index does
// nothing, so the selection change and the closing of the list that follows it report one choice
// once.
void TToolBarCombo::NoteSelection(int index) {
    if (index != currentIndex && index >= 0 && ItemCount() >= index) {
        currentIndex = index;
        if (index > 0) {
            SelectionChanged(index);
        }
    }
}

void TToolBarCombo::NotifyOwner(int code) {
    platform::Window* box = GetSafeHwnd();
    platform::Window* bar = box != nullptr ? box->Parent() : nullptr;
    if (bar == nullptr) {
        return;
    }
    // The bar's owner window is preferred and its parent is the fallback. The message is sent, not
    // posted, so the receiver has handled it before this returns.
    platform::Window* owner = bar->Owner() != nullptr ? bar->Owner() : bar->Parent();
    platform::SendMessageTo(owner, platform::kWmCommand, platform::MakeWParam(box->Id(), code),
                            reinterpret_cast<std::intptr_t>(box));
}

bool TToolBarCombo::HasFocus() const {
    // Climbs from the focus window through its parents, so focus in a child of the box counts as
    // well.
    for (const platform::Window* w = platform::FocusWindow(); w != nullptr; w = w->Parent()) {
        if (w == GetSafeHwnd()) {
            return true;
        }
    }
    return false;
}

bool TToolBarCombo::IsDroppedDown() const {
    return HasFocus() && platform::IsComboListShown(GetSafeHwnd());
}

void TToolBarCombo::OnNotification(int code) {
    switch (code) {
    case platform::kCbnSelChange:
        NoteSelection(SelectedItem());
        break;
    case platform::kCbnSetFocus:
        NotifyOwner(kSetFocusCode);
        break;
    case platform::kCbnKillFocus:
        NotifyOwner(kKillFocusCode);
        break;
    case platform::kCbnCloseUp:
        // The selection is recorded first, so an owner reacting to kReturnCode finds the new one
        // in place.
        NoteSelection(SelectedItem());
        NotifyOwner(kReturnCode);
        break;
    default:
        break;
    }
}

std::intptr_t TToolBarCombo::WindowProc(unsigned code, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    constexpr std::uintptr_t kReturnKey = 0x0D;
    constexpr std::uintptr_t kEscapeKey = 0x1B;
    if (code == platform::kWmKeyDown && (wParam == kReturnKey || wParam == kEscapeKey)) {
        // The owner is told first; the key then still gets its normal combo box handling below.
        NotifyOwner(kReturnCode);
    }
    return TSizedComboBox::WindowProc(code, wParam, lParam);
}

void TComboToolBar::SizeComboList() {
    // Also shortens: with fewer buttons than entries, the combos at the end drop out of the list
    // but are not deleted.
    combos.resize(static_cast<std::size_t>(ButtonCount()), nullptr);
}

bool TComboToolBar::AddCombo(TToolBarCombo* combo, int index, int commandId, int width,
                             bool fixed) {
    if (combo == nullptr || index < 1 ||
        !combo->CreateInBar(GetSafeHwnd(), commandId, width, fixed)) {
        return false;
    }
    // Positions skipped over are filled with null, which the loops over combos must allow for:
    // adding at 4 to an empty list leaves 1 to 3 null.
    if (static_cast<int>(combos.size()) < index) {
        combos.resize(static_cast<std::size_t>(index), nullptr);
    }
    combos[static_cast<std::size_t>(index) - 1] = combo;
    return true;
}

TToolBarCombo* TComboToolBar::GetCombo(int index) const {
    return index >= 1 && index <= static_cast<int>(combos.size())
               ? combos[static_cast<std::size_t>(index) - 1]
               : nullptr;
}

TToolBarCombo* TComboToolBar::GetComboForCommand(int commandId) const {
    const int position = CommandToPosition(commandId);
    // Position 0 means the command has no button on the bar.
    return position != 0 ? GetCombo(position) : nullptr;
}

void TComboToolBar::RefreshCombo(int index) {
    TToolBarCombo* combo = GetCombo(index);
    if (combo == nullptr) {
        return;
    }
    combo->Refill();
    // The texts may have changed the width wanted, so a box of variable width is placed again; a
    // fixed one keeps its place.
    if (!combo->FixedWidth()) {
        PositionCombo(index);
    }
}

void TComboToolBar::RefreshButton(int index) {
    RefreshCombo(index + 1);
}

void TComboToolBar::RefreshCombos(bool skipDropped) {
    for (int i = 1; i <= static_cast<int>(combos.size()); ++i) {
        const TToolBarCombo* combo = GetCombo(i);
        // A dropped-down list is left alone, as a refill would change it while the user is
        // choosing.
        if (skipDropped &&
            (combo == nullptr || combo->GetSafeHwnd() == nullptr || combo->IsDroppedDown())) {
            continue;
        }
        RefreshButton(i - 1);
    }
}

void TComboToolBar::PositionCombo(int index) {
    TToolBarCombo* combo = GetCombo(index);
    platform::ToolButton button;
    if (combo == nullptr || combo->GetSafeHwnd() == nullptr || !GetButton(index - 1, &button)) {
        return;
    }
    button.style = platform::kButtonSeparator;
    button.command = combo->CommandId();
    // For a separator the image field holds its width in pixels: a drop width of 120 reserves 130.
    button.image = combo->GetDropWidth() + kDropMargin;
    SetButton(index - 1, button);
    // Read after SetButton, because the new separator width decides the item's rectangle.
    const platform::WindowRect place = platform::ToolBarItemRect(GetSafeHwnd(), index - 1);
    platform::Window* box = combo->GetSafeHwnd();
    const int height = platform::ComboFieldHeight(box);
    const platform::WindowRect now = box->ClientRect();
    // Centres the closed field in the button: for a button at top 2, 24 high, and a field 20 high,
    // the box goes to 4.
    const int top = place.top + (place.Height() - height) / 2;
    box->Move({place.left, top, place.left + now.Width(), top + now.Height()});
}

void TComboToolBar::PositionCombos() {
    for (int i = 1; i <= static_cast<int>(combos.size()); ++i) {
        PositionCombo(i);
    }
}

void TComboToolBar::OnUpdateCmdUI(TCmdTarget* target, bool disableIfNoHandler) {
    RefreshCombos(true);
    TToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
}

bool TComboToolBar::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    for (TToolBarCombo* combo : combos) {
        if (combo != nullptr && combo->GetSafeHwnd() != nullptr &&
            reinterpret_cast<std::intptr_t>(combo->GetSafeHwnd()) == lParam) {
            combo->OnNotification(platform::HighWord(wParam));
            return true;
        }
    }
    return TToolBar::OnCommand(wParam, lParam);
}
