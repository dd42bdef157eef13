// Control items.
#include "framework/control_item.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/base_dialog.h"
#include "framework/data_exchange.h"
#include "framework/slider_item.h"
#include "platform/dialog.h"
#include "platform/list_control.h"

// Gives control objects their behaviour over an attached window. The TWindowItem methods fetch the
// window at each call and, when there is none, do nothing or answer an empty or false value. A
// window comes either from CreateAndAttach, which makes a new child, or from ExchangeControl,
// which takes a dialog's existing control; neither replaces a window already attached.
// TValueButton keeps its value in a field, whereas TCheckBoxItem reads and writes the check state
// of the window itself. TProgressItem maps its own range onto a fixed native one and skips changes
// too small to see.
void TWindowItem::Update() {
    if (platform::Window* w = GetSafeHwnd()) {
        w->UpdateNow();
    }
}

void TWindowItem::Invalidate(bool erase) {
    if (platform::Window* w = GetSafeHwnd()) {
        w->Invalidate(erase);
    }
}

platform::WindowRect TWindowItem::GetBounds() const {
    const platform::Window* w = GetSafeHwnd();
    if (w == nullptr) {
        return {};
    }
    // The screen rectangle is converted, so the result is in the parent's coordinates.
    return ScreenRectToParent(w, GetScreenRect(w));
}

void TWindowItem::SetBounds(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
    if (platform::Window* w = GetSafeHwnd()) {
        w->Move({left, top, right, bottom}, false);
    }
}

bool TWindowItem::Enable(bool enable) {
    platform::Window* w = GetSafeHwnd();
    if (w == nullptr) {
        return false;
    }
    // Read before the change, because the caller gets the former state, for instance to put it
    // back later. False can also mean that there is no window.
    const bool was = w->IsEnabled();
    w->Enable(enable);
    return was;
}

bool TWindowItem::IsEnabled() const {
    const platform::Window* w = GetSafeHwnd();
    return w != nullptr && w->IsEnabled();
}

void TWindowItem::Show(bool show) {
    if (platform::Window* w = GetSafeHwnd()) {
        w->Show(show ? platform::kSwShow : platform::kSwHide);
    }
}

bool TWindowItem::IsVisible() const {
    const platform::Window* w = GetSafeHwnd();
    return w != nullptr && w->IsVisible();
}

std::string TWindowItem::GetText() const {
    const platform::Window* w = GetSafeHwnd();
    return w != nullptr ? w->Text() : std::string();
}

void TWindowItem::SetText(const std::string& text) {
    if (platform::Window* w = GetSafeHwnd()) {
        w->SetText(text);
    }
}

void TWindowItem::NotifyParentCommand() {
    platform::Window* w = GetSafeHwnd();
    if (w != nullptr && w->Parent() != nullptr) {
        // Notification code 0 is what a button sends for a click, so the parent handles this as
        // one. The message is sent, not posted: the parent's handler has run by the time this
        // returns.
        platform::SendMessageTo(w->Parent(), platform::kWmCommand, platform::MakeWParam(w->Id(), 0),
                                reinterpret_cast<std::intptr_t>(w));
    }
}

bool TWindowItem::CreateAndAttach(const std::string& className, const std::string& text,
                                  std::uint32_t style, const platform::WindowRect& rect,
                                  platform::Window* parent, int id) {
    if (GetSafeHwnd() != nullptr) {
        return false;
    }
    platform::WindowCreation creation;
    creation.className = className;
    creation.text = text;
    creation.style = style | platform::kWsChild;
    creation.rect = rect;
    creation.parent = parent;
    creation.id = id;
    platform::Window* window = platform::CreateControl(creation);
    return window != nullptr && Attach(window);
}

void ExchangeControl(TDataExchange* dx, int id, TWindowObject* item) {
    // Only the first exchange attaches; later ones for the same item leave it as it is. When the
    // dialog has no control with the id, the item stays without a window.
    if (item->GetSafeHwnd() != nullptr) {
        return;
    }
    if (platform::Window* control = dx->Dialog()->GetDlgItem(id)) {
        item->Attach(control);
    }
}

bool TValueButton::CreateButton(int kind, std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom, bool threeState, platform::Window* parent,
                                const std::string& text, int id) {
    if (!CreateAndAttach("Button", text, platform::kWsVisible | ButtonTypeOfKind(kind),
                         {left, top, right, bottom}, parent, id)) {
        return false;
    }
    if (threeState) {
        SetThreeState(true);
    }
    return true;
}

std::uint32_t TValueButton::ButtonTypeOfKind(int kind) {
    return kind == kCreateRadio      ? platform::kBsAutoRadioButton
           : kind == kCreateCheckBox ? platform::kBsAutoCheckBox
                                     : platform::kBsPushButton;
}

bool TValueButton::TrackMouse(int, int, unsigned) {
    return false;
}

std::int32_t TValueButton::GetValue() const {
    return value;
}

void TValueButton::SetValue(bool set) {
    SetValueRaw(set ? 1 : 0);
}

void TValueButton::SetValueRaw(std::int32_t v) {
    value = v;
}

void TValueButton::SetThreeState(bool threeState) {
    threeStateFlag = threeState ? 1 : 0;
}

bool TValueButton::IsThreeState() const {
    return threeStateFlag != 0;
}

int TValueButton::ButtonKind() const {
    const platform::Window* w = GetSafeHwnd();
    const std::uint32_t low = w != nullptr ? (w->Style() & 0xFF) : 0;
    // These are bit tests in a fixed order: any of 1, 4 or 8 gives kind 1 even when 2 is set as
    // well. A low byte of 3 therefore answers 1, and a low byte of 2 answers 2. No window answers
    // 0, which stops ToggleValue.
    if (low & (1 | 4 | 8)) {
        return 1;
    }
    return (low & 2) ? 2 : 0;
}

// A three-state button runs 0, 1, 2, 0 and a two-state one 0, 1, 0. A value of 2 goes to 0 whether
// or not the button still has three states.
void TValueButton::ToggleValue() {
    if (ButtonKind() == 0) {
        return;
    }
    const std::int32_t v = GetValue();
    if (v == 0) {
        SetValueRaw(1);
    } else if (v == 2) {
        SetValueRaw(0);
    } else {
        SetValueRaw(IsThreeState() ? 2 : 0);
    }
}

std::int32_t TCheckBoxItem::GetValue() const {
    return platform::CheckStateOf(GetSafeHwnd());
}

void TCheckBoxItem::SetValueRaw(std::int32_t v) {
    platform::SetCheckState(GetSafeHwnd(), v);
}

void TCheckBoxItem::SetThreeState(bool threeState) {
    platform::Window* w = GetSafeHwnd();
    const int type = platform::ButtonType(w);
    // The automatic and the manual types are switched apart, so a box keeps its way of reacting to
    // clicks. Buttons of other types are left alone.
    if (type == platform::kBsCheckBox || type == platform::kBs3State) {
        platform::SetButtonType(w, threeState ? platform::kBs3State : platform::kBsCheckBox);
    } else if (type == platform::kBsAutoCheckBox || type == platform::kBsAuto3State) {
        platform::SetButtonType(w,
                                threeState ? platform::kBsAuto3State : platform::kBsAutoCheckBox);
    }
}

bool TCheckBoxItem::IsThreeState() const {
    const int type = platform::ButtonType(GetSafeHwnd());
    return type == platform::kBs3State || type == platform::kBsAuto3State;
}

void TPressButton::OnLButtonDown(unsigned, platform::WindowPoint) {
    NotifyParentCommand();
}

// Windows reports the second of two quick presses as a double click instead of a button-down, so
// without this handler that press would be lost.
void TPressButton::OnLButtonDoubleClick(unsigned, platform::WindowPoint) {
    NotifyParentCommand();
}

void TClickStatic::OnLButtonDown(unsigned, platform::WindowPoint) {
    NotifyParentCommand();
}

void TEditItem::AppendText(const std::string& text) {
    SetText(GetText() + text);
}

void TEditItem::AppendLine(const std::string& text) {
    // The line break goes before the new text, also when the field is still empty.
    SetText(GetText() + "\r\n" + text);
}

// Radio buttons are numbered from 1 in the order of the parent's children, not by their place on
// screen. When setting, button n is checked and the others in the box are cleared; an n that
// matches none, such as 0, clears them all and is still returned. When reading, 0 means that none
// is checked.
int GroupRadioChoice(TButtonItem& groupBox, bool set, int n) {
    platform::Window* box = groupBox.GetSafeHwnd();
    if (box == nullptr || box->Parent() == nullptr) {
        return 0;
    }
    const platform::WindowRect frame = box->ScreenRect();
    int number = 0;
    // The buttons are siblings of the group box, not its children, so belonging is decided by
    // position: a button must lie wholly within the frame, and touching its edge still counts.
    for (platform::Window* w : box->Parent()->Children()) {
        const int type = platform::ButtonType(w);
        if (type != platform::kBsRadioButton && type != platform::kBsAutoRadioButton) {
            continue;
        }
        const platform::WindowRect r = w->ScreenRect();
        if (r.left < frame.left || r.top < frame.top || r.right > frame.right ||
            r.bottom > frame.bottom) {
            continue;
        }
        ++number;
        if (set) {
            platform::SetCheckState(w, number == n ? platform::kChecked : platform::kUnchecked);
        } else if (platform::CheckStateOf(w) == platform::kChecked) {
            return number;
        }
    }
    return set ? n : 0;
}

namespace {

// The control itself always runs from 0 to this, whatever the item's range: 50 in 0..100 is sent
// as 1000.
const std::int32_t kNativeRange = 2000;

} // namespace

bool TProgressItem::Create(std::uint32_t style, const platform::WindowRect& rect,
                           platform::Window* parent, int id) {
    if (!CreateAndAttach("msctls_progress32", "", style, rect, parent, id)) {
        return false;
    }
    SetRange(0, 100);
    return true;
}

void TProgressItem::BindNativeRange() {
    platform::SetProgressRange(GetSafeHwnd(), 0, kNativeRange);
    // Without a window the flag stays false, and SetPos binds the range later, once a window is
    // there.
    nativeRangeSet = GetSafeHwnd() != nullptr;
}

void TProgressItem::SetRange(std::int32_t low, std::int32_t high) {
    // An empty or reversed range is ignored, so the range in force stays as it was.
    if (!(low < high)) {
        return;
    }
    minimum = low;
    maximum = high;
    value = std::clamp(value, minimum, maximum);
    BindNativeRange();
}

void TProgressItem::GetRange(std::int32_t* low, std::int32_t* high) const {
    *low = minimum;
    *high = maximum;
}

std::int32_t TProgressItem::Scale(std::int32_t v, std::int32_t n) const {
    // Guards the division below and gives 0 for values outside the range. The product is formed in
    // double, as n times a long range could overflow 32 bits, and the fraction is dropped: 33 in
    // 0..100 over 150 pixels is 49.5, so 49.
    if (minimum >= maximum || v < minimum || v > maximum) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<double>(n) * (v - minimum) / (maximum - minimum));
}

bool TProgressItem::SetPos(std::int32_t v) {
    // The width is measured once and then kept. While it is 0 both scaled positions are 0, so the
    // value is stored but nothing is sent.
    if (pixelWidth == 0) {
        pixelWidth = GetBounds().Width();
    }
    const std::int32_t old = value;
    value = std::clamp(v, minimum, maximum);
    // Nothing is sent while the filled width stays on the same pixel. With 150 pixels and a range
    // of 0..1000, going from 500 to 506 stays at 75, while 507 reaches 76. The value is kept
    // either way, so small steps add up.
    if (Scale(value, pixelWidth) == Scale(old, pixelWidth)) {
        return false;
    }
    if (!nativeRangeSet) {
        BindNativeRange();
    }
    platform::SetProgressPosition(GetSafeHwnd(), Scale(value, kNativeRange));
    return true;
}

std::int32_t TProgressItem::OffsetPos(std::int32_t d) {
    const std::int32_t previous = value;
    SetPos(value + d);
    return previous;
}

std::int32_t TProgressItem::SetStep(std::int32_t s) {
    const std::int32_t previous = step;
    // A step of 0 or less changes nothing, which lets a caller read the current step.
    if (s > 0) {
        step = s;
    }
    return previous;
}

std::int32_t TProgressItem::FillToEnd(std::int32_t duration) {
    const std::int32_t start = value;
    // A twentieth of the way left, in whole units: from 0 in 0..100 each step is 5. With fewer
    // than 20 units left this is 0 and the bar does not move.
    const std::int32_t d = (maximum - value) / 20;
    if (d <= 0) {
        return start;
    }
    for (int i = 0; i < 20; ++i) {
        // The pause blocks the calling thread. A duration below 20 divides to 0, and the steps
        // then run without a pause.
        if (duration / 20 > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(duration / 20));
        }
        OffsetPos(d);
        // Repainted at once, since this loop handles no messages between its steps.
        Update();
    }
    return start;
}

platform::Window* TSpinItem::SetBuddy(int siblingId) {
    platform::Window* w = GetSafeHwnd();
    if (w == nullptr || w->Parent() == nullptr) {
        return nullptr;
    }
    return platform::SetUpDownBuddy(w, w->Parent()->ChildById(siblingId));
}

int TSpinItem::GetPos() const {
    return platform::UpDownPosition(GetSafeHwnd());
}

void TSpinItem::SetPos(int position) {
    // The low 16 bits are taken as a signed number, so 65535 is set as -1.
    platform::SetUpDownPosition(GetSafeHwnd(), static_cast<std::int16_t>(position & 0xFFFF));
}

void TSpinItem::SetRange(int low, int high) {
    if (low < high) {
        platform::SetUpDownRange(GetSafeHwnd(), low, high);
    }
}

bool TTreeItem::PreTranslateKey(int virtualKey, bool controlHeld) {
    if (!platform::IsWindow(labelEditor)) {
        return false;
    }
    // While a label is edited, Enter, Delete, Escape and keys pressed with Control go straight to
    // the editor, and true tells the caller that the key is used up. Other keys answer false and
    // take their normal way.
    const bool forEditor =
        virtualKey == 0x0D || virtualKey == 0x2E || virtualKey == 0x1B || controlHeld;
    if (!forEditor) {
        return false;
    }
    platform::SendMessageTo(labelEditor, platform::kWmKeyDown,
                            static_cast<std::uintptr_t>(virtualKey), 1);
    return true;
}
