// The window record: events and settings of a document window, its frame's placement.
#include "framework/window_record.h"

#include "drawing/graphics_port.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/debug_trace.h"
#include "framework/window_list.h"
#include "framework/window_object.h"

namespace {

constexpr int kValueNames = 4300;
constexpr IntRect kDefaultNormalRect{10, 10, 400, 300};

// A value name of list 4300 (the name itself when the list is missing).
std::string ValueName(int item, const char* fallback) {
    std::string name = GetIndString(kValueNames, item);
    return name.empty() ? std::string(fallback) : name;
}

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

TRecordFrame* FrameOfWindow(platform::Window* window) {
    for (platform::Window* w = window != nullptr ? window->Parent() : nullptr; w != nullptr;
         w = w->Parent()) {
        if (auto* frame = dynamic_cast<TRecordFrame*>(TWindowObject::FromHandle(w))) {
            return frame;
        }
    }
    return nullptr;
}

TWindowRecord::TWindowRecord() : port(std::make_unique<TGraphicsPort>()) {
    printLayout.record = this;
    SetCurrentPort(port.get());
}

TWindowRecord::~TWindowRecord() {
    WindowList().Forget(this);
}

void TWindowRecord::BindPort(platform::WindowSurface* surface) {
    const bool wasCurrent = CurrentPort() == port.get();
    auto bound = std::make_unique<TGraphicsPort>(surface);
    port = std::move(bound);
    if (wasCurrent) {
        SetCurrentPort(port.get());
    }
}

void TWindowRecord::Select() {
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

// Without the printing services the page carries no titles.
void TWindowRecord::LayoutTitles(TPrintLayout* /*layout*/, TPrintContext* /*context*/) {}

void TWindowRecord::GetTitle(std::string* out) const {
    const TRecordFrame* frame = GetFrame();
    *out = frame != nullptr && frame->FrameWindow() != nullptr ? frame->FrameWindow()->Text()
                                                               : std::string();
}

void TWindowRecord::Open() {
    WindowList().Add(GetId(), this);
    if (TRecordFrame* frame = GetFrame()) {
        frame->SetFrameRecord(this);
    }
    Setup();
    opened = 1;
    if (!key.empty()) {
        const TRegistry section(key);
        toolTips = section.GetShort(ToolTipsName(), 1) != 0 ? 1 : 0;
        if (toolTips != 0) {
            EnableToolTips();
        }
        LoadSettings(section);
    }
}

bool TWindowRecord::LoadPlacement(bool restore) {
    bool result = false;
    if (restore && !key.empty()) {
        const TRegistry section(key);
        TWindowPlacement placement{2, kDefaultNormalRect};
        const auto state = static_cast<std::int16_t>(section.GetInt(WindowStateName(), -1));
        IntRect rect;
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
    if (!restore) {
        if (TRecordFrame* frame = GetFrame()) {
            frame->SizeFrame(kDefaultNormalRect.right - kDefaultNormalRect.left,
                             kDefaultNormalRect.bottom - kDefaultNormalRect.top);
        }
    }
    return result;
}

bool TWindowRecord::SavePlacement() {
    if (key.empty()) {
        return true;
    }
    const TRegistry section(key);
    SaveSettings(section);
    const TWindowPlacement placement = GetPlacement();
    const std::int16_t state = placement.state == 0 ? 2 : placement.state == 1 ? 3 : 5;
    section.PutInt(WindowStateName(), state);
    section.PutRect(WindowSizeName(), placement.normal);
    section.PutInt(ToolTipsName(), static_cast<std::int16_t>(toolTips));
    return true;
}

TWindowPlacement TWindowRecord::GetPlacement() const {
    const TRecordFrame* frame = GetFrame();
    if (frame == nullptr) {
        return TWindowPlacement{};
    }
    int showCommand = 0;
    IntRect normal;
    frame->GetFramePlacement(&showCommand, &normal);
    return TWindowPlacement::FromShowCommand(showCommand, normal);
}

void TWindowRecord::ApplyPlacement(const TWindowPlacement& placement) {
    if (TRecordFrame* frame = GetFrame()) {
        frame->SetFramePlacement(placement.ShowCommand(), placement.normal);
    }
}

void TWindowRecord::ApplyNormalRect(const IntRect& rect) {
    ApplyPlacement(TWindowPlacement{2, rect});
}

bool TWindowRecord::IsMinimized() const {
    return GetFrame() != nullptr && GetPlacement().state == 0;
}

bool TWindowRecord::IsMaximized() const {
    return GetFrame() != nullptr && GetPlacement().state == 1;
}

void TWindowRecord::Minimize() {
    if (TRecordFrame* frame = GetFrame()) {
        frame->ShowFrame(6);
    }
}

void TWindowRecord::Maximize() {
    if (TRecordFrame* frame = GetFrame()) {
        frame->ShowFrame(3);
    }
}

void TWindowRecord::Restore() {
    if (TRecordFrame* frame = GetFrame()) {
        frame->ShowFrame(9);
    }
}

bool TWindowRecord::CanDraw() const {
    return painting == 0 && !DebugModeOn() && NotBusy();
}

TRecordFrame* TWindowRecord::GetFrame() const {
    const TWindowObject* view = GetView();
    return view != nullptr ? FrameOfWindow(view->GetSafeHwnd()) : nullptr;
}

void TWindowRecord::BringToFront() {
    if (TRecordFrame* frame = GetFrame()) {
        frame->ActivateFrame();
    }
}

bool TWindowRecord::IsActiveWindow() const {
    const TRecordFrame* frame = GetFrame();
    return frame != nullptr && frame->IsActiveFrame();
}

void TWindowRecord::SetTitle(const std::string& title) {
    const TRecordFrame* frame = GetFrame();
    if (frame != nullptr && frame->FrameWindow() != nullptr) {
        frame->FrameWindow()->SetText(title);
    }
}

TControlBarList* TWindowRecord::GetFrameBars() const {
    TRecordFrame* frame = GetFrame();
    return frame != nullptr ? frame->FrameBars() : nullptr;
}

TFile* const* TWindowRecord::GetFrameDocument() const {
    const TRecordFrame* frame = GetFrame();
    return frame != nullptr ? frame->FrameDocument() : nullptr;
}

bool TWindowRecord::FrameCreated() const {
    const TRecordFrame* frame = GetFrame();
    return frame != nullptr && frame->FrameCreated();
}
