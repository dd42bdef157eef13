// The main frame over the platform's MDI frame window.
#include "framework/main_frame.h"

#include "foundation/system_info.h"
#include "framework/child_frame.h"
#include "framework/floating_point.h"
#include "framework/frame_app.h"
#include "framework/menu.h"
#include "platform/frame.h"
#include "platform/resources.h"

namespace {

constexpr int kProgramTitleId = 57344;
constexpr std::uint32_t kMenuFlagsSeparator = 0x0800;

TMainFrame*& TheMainFrame() {
    static TMainFrame* frame = nullptr;
    return frame;
}

} // namespace

TMainFrame* GetMainFrame() {
    return TheMainFrame();
}

TMainFrame::~TMainFrame() {
    if (platform::Window* window = GetSafeHwnd()) {
        platform::DestroyWindow(window);
    }
    Detach();
    if (TheMainFrame() == this) {
        TheMainFrame() = nullptr;
    }
}

bool TMainFrame::LoadFrame(int id, std::uint32_t style) {
    if (GetSafeHwnd() != nullptr) {
        return false;
    }
    resourceId = id;
    platform::WindowCreation creation;
    creation.text = platform::FindTableString(kProgramTitleId).value_or(std::string());
    creation.style = style;
    platform::Window* window = platform::CreateMainFrame(creation, [this](platform::Window* w) {
        Attach(w);
        if (platform::MenuHandle menu = platform::LoadMenuResource(resourceId)) {
            platform::SetWindowMenu(w, menu);
        }
        platform::SetFrameAccelerators(w, platform::FindAccelerators(resourceId));
    });
    if (window == nullptr) {
        Detach();
        return false;
    }
    TheMainFrame() = this;
    platform::SetMainWindow(window);
    platform::SetIdleHandler([](int count) {
        TMainFrame* frame = GetMainFrame();
        return frame != nullptr && frame->OnIdle(count);
    });
    return true;
}

platform::MenuHandle TMainFrame::GetMenu() const {
    return platform::WindowMenu(GetSafeHwnd());
}

TChildFrame* TMainFrame::GetActiveChild() const {
    platform::Window* child = platform::ActiveChildFrame(GetSafeHwnd());
    return child != nullptr ? dynamic_cast<TChildFrame*>(TWindowObject::FromHandle(child))
                            : nullptr;
}

platform::MenuHandle TMainFrame::FindCommandMenu(int command) const {
    platform::MenuHandle holder = 0;
    int position = 0;
    if (GetMenu() == 0 || !FindCommandIn(GetMenu(), command, &holder, &position, true)) {
        return 0;
    }
    return holder;
}

std::vector<TCmdTarget*> TMainFrame::CommandTargets() {
    std::vector<TCmdTarget*> targets;
    if (TChildFrame* child = GetActiveChild()) {
        child->AppendCommandTargets(&targets);
    }
    targets.push_back(this);
    if (TCmdTarget* application = FrameApp().CommandTarget()) {
        targets.push_back(application);
    }
    return targets;
}

bool TMainFrame::OnUpdateCommand(TCmdUI* ui) {
    if (ui->Id() == kStatusBarId) {
        const platform::Window* bar = statusBar.GetSafeHwnd();
        ui->SetCheck(bar != nullptr && bar->IsShown() ? 1 : 0);
        return true;
    }
    return false;
}

bool TMainFrame::HandlesCommand(int id) {
    return id == kStatusBarId || (id >= kCommandArrangeIcons && id <= kCommandTileVertical);
}

bool TMainFrame::DoCommand(int id) {
    platform::Window* window = GetSafeHwnd();
    switch (id) {
    case kStatusBarId:
        if (platform::Window* bar = statusBar.GetSafeHwnd()) {
            bar->Show(bar->IsShown() ? platform::kSwHide : platform::kSwShowNoActivate);
            platform::RecalcFrameLayout(window);
        }
        return true;
    case kCommandArrangeIcons:
        platform::ArrangeIconicChildFrames(window);
        return true;
    case kCommandCascade:
        platform::CascadeChildFrames(window);
        return true;
    case kCommandTileHorizontal:
        platform::TileChildFrames(window, true);
        return true;
    case kCommandTileVertical:
        platform::TileChildFrames(window, false);
        return true;
    default:
        return false;
    }
}

std::intptr_t TMainFrame::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (code) {
    case platform::kWmCreate:
        return OnCreate();
    case platform::kWmDevModeChange:
    case platform::kWmWinIniChange: {
        RefreshSystemInfo();
        const std::intptr_t result = Default();
        ResetFloatingPoint();
        return result;
    }
    case platform::kWmSysColorChange:
        RefreshSystemInfo();
        return Default();
    case platform::kWmSysCommand:
        ResetFloatingPoint();
        FrameApp().SysCommand(wParam, lParam);
        return Default();
    case kWmFindCommandMenu:
        return static_cast<std::intptr_t>(FindCommandMenu(static_cast<int>(lParam)));
    case platform::kWmDropFiles: {
        const auto* paths = reinterpret_cast<const std::vector<std::string>*>(lParam);
        GetSafeHwnd()->Show(platform::kSwShow);
        for (const std::string& path : *paths) {
            FrameApp().OpenDocumentFile(path);
        }
        return 0;
    }
    case platform::kWmInitMenuPopup:
        if (platform::HighWord(static_cast<std::uintptr_t>(lParam)) == 0) {
            TCommandRoute route(CommandTargets());
            UpdateMenuPopup(static_cast<platform::MenuHandle>(wParam), &route, true);
        }
        return 0;
    case platform::kWmMenuSelect:
        OnMenuSelect(platform::LowWord(wParam), static_cast<unsigned>(platform::HighWord(wParam)),
                     static_cast<platform::MenuHandle>(lParam));
        return 0;
    default:
        return TWindowObject::WindowProc(code, wParam, lParam);
    }
}

int TMainFrame::OnCreate() {
    platform::Window* window = GetSafeHwnd();
    if (!statusBar.CreateBar(window, platform::kWsChild | platform::kWsVisible, kStatusBarId)) {
        return -1;
    }
    statusBar.SetIndicators({kIndicatorCapsId, kIndicatorNumId, kIndicatorScrollId});
    platform::AddFrameBottomBar(window, statusBar.GetSafeHwnd());
    SetMainStatusBar(&statusBar);
    ShowMessage(kIdleMessageId);
    FrameApp().AddFrameBars(nullptr);
    FrameApp().OnMainToolBarCreated(nullptr);
    palette.Attach(window, nullptr);
    created = true;
    return 0;
}

void TMainFrame::OnDestroy() {
    Default();
    created = false;
    if (MainStatusBar() == &statusBar) {
        SetMainStatusBar(nullptr);
    }
    if (TheMainFrame() == this) {
        platform::SetIdleHandler(nullptr);
        TheMainFrame() = nullptr;
        if (platform::MainWindow() == GetSafeHwnd()) {
            platform::PostQuitMessage(0); // the program ends with its main window
        }
    }
}

void TMainFrame::OnClose() {
    if (FrameApp().SaveAllModified()) {
        platform::DestroyWindow(GetSafeHwnd());
    }
}

bool TMainFrame::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    FrameApp().SysCommand(wParam, lParam);
    TCommandRoute route(CommandTargets());
    return route.DoCommand(platform::LowWord(wParam));
}

void TMainFrame::OnSize(int width, int height) {
    TWindowObject::OnSize(width, height);
    DoCommand(kCommandArrangeIcons);
}

void TMainFrame::OnMenuSelect(int item, unsigned flags, platform::MenuHandle menu) {
    if (flags == platform::kMenuSelectClosed && menu == 0) {
        ShowMessage(kIdleMessageId);
    } else if (item == 0 || (flags & (platform::kMfPopupFlag | kMenuFlagsSeparator)) != 0) {
        ShowMessage(0);
    } else {
        ShowMessage(item);
    }
}

bool TMainFrame::OnIdle(int count) {
    const bool more = FrameApp().OnIdle(count);
    ResetFloatingPoint();
    return more;
}

void TMainFrame::ShowMessage(int stringId) {
    std::string text;
    if (stringId != 0) {
        text = platform::FindTableString(stringId).value_or(std::string());
        text = text.substr(0, text.find('\n'));
    }
    statusBar.SetMessageText(text);
}
