// The window record: events and settings of a document window, its frame's placement.
#include "framework/window_record.h"

#include "drawing/graphics_port.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/child_frame.h"
#include "framework/control_bar_list.h"
#include "framework/debug_trace.h"
#include "framework/framework_services.h"
#include "framework/menu.h"
#include "framework/window_list.h"
#include "framework/window_object.h"
#include "platform/frame.h"

namespace {

constexpr int kValueNames = 4300;
// 390 wide and 290 high. LoadPlacement also uses just this size for a window that is not restored.
constexpr IntRect kDefaultNormalRect{10, 10, 400, 300};

// A value name of list 4300 (the name itself when the list is missing).
std::string ValueName(int item, const char* fallback) {
    return GetIndStringOr(kValueNames, item, fallback);
}

// Saving and loading both get their value names from these helpers, so the two sides cannot drift
// apart.
std::string WindowSizeName() {
    return ValueName(4, "Window Size");
}
std::string WindowStateName() {
    return ValueName(5, "Window State");
}
std::string ToolTipsName() {
    return ValueName(8, "ToolTips");
}

} // namespace

// Folds the platform's show commands into three states: 0 minimised, 1 maximised, 2 normal.
// Commands not listed count as normal.
TWindowPlacement TWindowPlacement::FromShowCommand(int showCommand, const IntRect& normal) {
    TWindowPlacement placement;
    placement.normal = normal;
    switch (showCommand) {
    case 2:
    case 6:
    case 7:
        placement.state = 0;
        break;
    case 3:
        placement.state = 1;
        break;
    default:
        placement.state = 2;
        break;
    }
    return placement;
}

// Not an exact inverse of FromShowCommand: command 7 becomes state 0 and comes back as 6. Unknown
// states are shown as normal.
int TWindowPlacement::ShowCommand() const {
    switch (state) {
    case 0:
        return 6;
    case 1:
        return 3;
    default:
        return 9;
    }
}

platform::Window* FrameWindowOf(const platform::Window* window) {
    // The search begins at the parent, so a child frame passed in is not its own answer. No
    // window, or none of the ancestors being a child frame, gives nullptr.
    for (platform::Window* w = window != nullptr ? window->Parent() : nullptr; w != nullptr;
         w = w->Parent()) {
        if (platform::IsChildFrame(w)) {
            return w;
        }
    }
    return nullptr;
}

// A record has a port from the start, before BindPort gives it a surface, so the methods that use
// port need no null check. Constructing a record also makes its port the current one.
TWindowRecord::TWindowRecord() : port(std::make_unique<TGraphicsPort>()) {
    printLayout.record = this;
    SetCurrentPort(port.get());
}

TWindowRecord::~TWindowRecord() {
    // Without this the window list would keep a pointer to the destroyed record.
    WindowList().Forget(this);
}

void TWindowRecord::BindPort(platform::WindowSurface* surface) {
    // Asked before the old port is destroyed by the assignment below. If it was current, the new
    // port must take over, or the current port would point to freed memory.
    const bool wasCurrent = CurrentPort() == port.get();
    // Built before the old port is given up, so an exception here leaves the record as it was.
    auto bound = std::make_unique<TGraphicsPort>(surface);
    port = std::move(bound);
    if (wasCurrent) {
        SetCurrentPort(port.get());
    }
}

void TWindowRecord::Select() {
    // Goes by id, so when two entries share one, the earlier entry's window is selected.
    WindowList().SetCurrent(GetId());
}

void TWindowRecord::Invalidate() {
    port->InvalidateArea(nullptr, true);
}

void TWindowRecord::Validate() {
    port->ValidateArea(nullptr);
}

void TWindowRecord::GetPortRect(platform::Rect* out) const {
    port->GetPortRect(out);
}

bool TWindowRecord::EnableToolTips() {
    toolTips = 0;
    return false;
}

bool TWindowRecord::DisableToolTips() {
    toolTips = 0;
    return true;
}

void TWindowRecord::LayoutTitles(TPrintLayout* layout, TPrintContext* context) {
    FrameworkServices().LayoutPrintTitles(layout, context);
}

void TWindowRecord::GetTitle(std::string* out) const {
    const platform::Window* frame = GetFrameWindow();
    *out = frame != nullptr ? frame->Text() : std::string();
}

void TWindowRecord::Open() {
    // Listed and tied to its frame before Setup, which can therefore already find the record by
    // id. The opened flag follows Setup, so AllOpened answers false while Setup runs.
    WindowList().Add(GetId(), this);
    if (TChildFrame* frame = GetFrame()) {
        frame->SetWindowRecord(this);
    }
    Setup();
    opened = 1;
    // A record without a key has no stored settings and leaves the registry alone.
    if (!key.empty()) {
        const TRegistry section(key);
        // A missing value counts as on.
        toolTips = section.GetShort(ToolTipsName(), 1) != 0 ? 1 : 0;
        if (toolTips != 0) {
            EnableToolTips();
        }
        LoadSettings(section);
    }
}

// Answers true only when a stored placement was applied. With restore false the frame is merely
// resized and the answer is false.
bool TWindowRecord::LoadPlacement(bool restore) {
    bool result = false;
    if (restore && !key.empty()) {
        const TRegistry section(key);
        TWindowPlacement placement{2, kDefaultNormalRect};
        // The -1 marks a missing value. Stored states differ from those of TWindowPlacement: 2, 3
        // and 5 stand for 0, 1 and 2, the reverse of what SavePlacement writes.
        const auto state = static_cast<std::int16_t>(section.GetInt(WindowStateName(), -1));
        IntRect rect;
        // State and rectangle are both needed. Any other stored state, such as 4, leaves the
        // result false and the window where it is.
        if (state != -1 && section.GetRectRaw(WindowSizeName(), &rect) == 1) {
            placement = TWindowPlacement{2, rect};
            if (state == 2) {
                placement.state = 0;
                result = true;
            } else if (state == 3) {
                placement.state = 1;
                result = true;
            } else if (state == 5) {
                result = true;
            }
        }
        if (result) {
            ApplyPlacement(placement);
        }
    }
    platform::Window* frame = GetFrameWindow();
    // The frame keeps its top left corner and gets the default size. Its screen position is
    // converted because the move is given in the parent's client coordinates: a corner at (30, 40)
    // there gives {30, 40, 420, 330}.
    if (!restore && frame != nullptr && frame->Parent() != nullptr) {
        const platform::WindowRect screen = frame->ScreenRect();
        const platform::WindowPoint at = frame->Parent()->ScreenToClient({screen.left, screen.top});
        frame->Move({at.x, at.y, at.x + kDefaultNormalRect.right - kDefaultNormalRect.left,
                     at.y + kDefaultNormalRect.bottom - kDefaultNormalRect.top},
                    false);
    }
    return result;
}

bool TWindowRecord::SavePlacement() {
    // Having nowhere to save is not a failure.
    if (key.empty()) {
        return true;
    }
    const TRegistry section(key);
    SaveSettings(section);
    const TWindowPlacement placement = GetPlacement();
    // Must stay the reverse of the mapping in LoadPlacement: 0 is stored as 2, 1 as 3 and the rest
    // as 5.
    const std::int16_t state = placement.state == 0 ? 2 : placement.state == 1 ? 3 : 5;
    section.PutInt(WindowStateName(), state);
    section.PutRect(WindowSizeName(), placement.normal);
    section.PutInt(ToolTipsName(), static_cast<std::int16_t>(toolTips));
    return true;
}

TWindowPlacement TWindowRecord::GetPlacement() const {
    const platform::Window* frame = GetFrameWindow();
    // Without a frame the caller gets a default-built placement and no sign of the difference;
    // KeepInside therefore checks for a frame first.
    if (frame == nullptr) {
        return TWindowPlacement{};
    }
    const platform::WindowPlacement placement = platform::GetWindowPlacement(frame);
    const platform::WindowRect& r = placement.normal;
    return TWindowPlacement::FromShowCommand(placement.showCommand,
                                             IntRect{r.left, r.top, r.right, r.bottom});
}

void TWindowRecord::ApplyPlacement(const TWindowPlacement& placement) {
    // Silently does nothing while the record has no frame window.
    if (platform::Window* frame = GetFrameWindow()) {
        const IntRect& r = placement.normal;
        platform::SetWindowPlacement(
            frame,
            {placement.ShowCommand(), platform::WindowRect{r.left, r.top, r.right, r.bottom}});
    }
}

// State 2 goes out as show command 9, so this sets the shown state as well as the rectangle.
void TWindowRecord::ApplyNormalRect(const IntRect& rect) {
    ApplyPlacement(TWindowPlacement{2, rect});
}

// A record without a frame is neither minimised nor maximised.
bool TWindowRecord::IsMinimized() const {
    const platform::Window* frame = GetFrameWindow();
    return frame != nullptr && platform::IsMinimized(frame);
}

bool TWindowRecord::IsMaximized() const {
    const platform::Window* frame = GetFrameWindow();
    return frame != nullptr && platform::IsMaximized(frame);
}

void TWindowRecord::Minimize() {
    if (platform::Window* frame = GetFrameWindow()) {
        frame->Show(platform::kSwMinimize);
    }
}

void TWindowRecord::Maximize() {
    if (platform::Window* frame = GetFrameWindow()) {
        frame->Show(platform::kSwShowMaximized);
    }
}

void TWindowRecord::Restore() {
    if (platform::Window* frame = GetFrameWindow()) {
        frame->Show(platform::kSwRestore);
    }
}

// Drawing is refused during a paint, in debug mode and while the program is busy; all three must
// be clear.
bool TWindowRecord::CanDraw() const {
    return painting == 0 && !DebugModeOn() && NotBusy();
}

// Looked up from the view's parents at every call and not stored, so there is no pointer to go
// stale. It is nullptr before the view exists or when no ancestor is a child frame, and callers
// must test for that.
platform::Window* TWindowRecord::GetFrameWindow() const {
    const TWindowObject* view = GetView();
    return view != nullptr ? FrameWindowOf(view->GetSafeHwnd()) : nullptr;
}

TChildFrame* TWindowRecord::GetFrame() const {
    // Gives nullptr also when the frame window has no attached object or one of another class.
    return dynamic_cast<TChildFrame*>(TWindowObject::FromHandle(GetFrameWindow()));
}

void TWindowRecord::BringToFront() {
    if (platform::Window* frame = GetFrameWindow()) {
        platform::ActivateChildFrame(frame);
    }
}

void TWindowRecord::ShowInFront() {
    platform::ShowChildFrame(GetFrameWindow());
}

bool TWindowRecord::IsActiveWindow() const {
    const platform::Window* frame = GetFrameWindow();
    // Climbs to the nearest main frame and compares its active child with this frame. Without a
    // frame, or with no main frame above it, the answer is false.
    for (const platform::Window* w = frame; w != nullptr; w = w->Parent()) {
        if (platform::IsMainFrame(w)) {
            return platform::ActiveChildFrame(w) == frame;
        }
    }
    return false;
}

void TWindowRecord::SetTitle(const std::string& title) {
    if (platform::Window* frame = GetFrameWindow()) {
        frame->SetText(title);
    }
}

// The list of a frame that hosts bars.
TControlBarList* TWindowRecord::GetFrameBars() const {
    // A cast across the class hierarchy: only frames that also are a TBarHost have bars, and a
    // null frame stays null through the cast.
    const auto* host = dynamic_cast<const TBarHost*>(GetFrame());
    return host != nullptr ? host->BarList() : nullptr;
}

// Hands out the place where the frame keeps its file pointer, so the result must not be used after
// the frame is gone.
TFile** TWindowRecord::GetFrameDocument() const {
    const TChildFrame* frame = GetFrame();
    return frame != nullptr ? frame->GetDocumentFileRef() : nullptr;
}

void TWindowRecord::ShowPopupMenu(int menuId, int x, int y, std::uint32_t trackFlags) {
    constexpr std::uint32_t kReturnCommand = 0x0100;
    const TWindowObject* view = GetView();
    platform::Window* frame = GetFrameWindow();
    TMenu bar;
    TMenu popup;
    // The order matters: the resource is loaded only once frame and view are known, and the popup
    // is taken from the loaded bar.
    if (frame == nullptr || view == nullptr || !bar.LoadFromResource(menuId) ||
        !bar.GetPopup(1, &popup)) {
        return;
    }
    // The point arrives in the view's client coordinates, while the menu is placed on the screen.
    const platform::WindowPoint screen = view->GetSafeHwnd()->ClientToScreen({x, y});
    // Only the 0x0100 bit of the flags has an effect; the others are ignored. Both menu objects
    // are locals that last until the call returns.
    platform::TrackPopupMenu(popup.GetSafeHmenu(), screen.x, screen.y, frame,
                             (trackFlags & kReturnCommand) != 0);
}

// A missing frame counts as not created.
bool TWindowRecord::FrameCreated() const {
    const TChildFrame* frame = GetFrame();
    return frame != nullptr && frame->IsCreated();
}
