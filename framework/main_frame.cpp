// The main frame over the platform's MDI frame window.
#include "framework/main_frame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/string_list.h"
#include "foundation/system_info.h"
#include "framework/child_frame.h"
#include "framework/floating_point.h"
#include "framework/frame_app.h"
#include "framework/menu.h"
#include "framework/preview_view.h"
#include "platform/frame.h"
#include "platform/resources.h"
#include "platform/toolbar.h"

namespace {

// Builds the main window with its menu, status bar and toolbar, and passes on what reaches it.
// LoadFrame asks the platform for the window; the creation callback attaches this object, and
// WindowProc answers the creation message with OnCreate, which makes the bars. Commands and their
// updates go through a route that CommandTargets builds afresh for each call, with the frame's own
// handlers as one stage of it. A single static pointer names the current frame: LoadFrame sets it
// once creation has succeeded, the idle handler reads it, and OnDestroy or the destructor clears
// it.
constexpr int kProgramTitleId = 57344;
constexpr std::uint32_t kMenuFlagsSeparator = 0x0800;

// Returns a reference to the static pointer, so the same call serves to read it and to assign it.
TMainFrame*& TheMainFrame() {
    static TMainFrame* frame = nullptr;
    return frame;
}

} // namespace

TMainFrame* GetMainFrame() {
    return TheMainFrame();
}

// Members are built in declaration order, so menuManager, statusBar, mainToolBar and frameMenu do
// not exist yet when barList receives its host pointer.
TMainFrame::TMainFrame() : barList(this) {}

// The window goes first, while the bars and the menu are still alive to serve its last messages.
// Calls made from here reach TMainFrame's own versions of virtual methods, since a derived part is
// already gone.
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
    // Set before the window is made, because the creation callback and CreateMainToolBar both load
    // by this id.
    resourceId = id;
    platform::WindowCreation creation;
    creation.text = platform::FindTableString(kProgramTitleId).value_or(std::string());
    creation.style = style;
    SetMainFrameMenu(&frameMenu); // the toolbars give it their images while the frame is made
    // The callback attaches the handle first, since OnCreate and the bars it makes find their
    // window through GetSafeHwnd.
    platform::Window* window = platform::CreateMainFrame(creation, [this](platform::Window* w) {
        Attach(w);
        if (frameMenu.LoadFromResource(resourceId)) {
            platform::SetWindowMenu(w, frameMenu.GetSafeHmenu());
        }
        const platform::AcceleratorTable* accelerators = platform::FindAccelerators(resourceId);
        platform::SetFrameAccelerators(w, accelerators);
        frameMenu.LoadAccelerators(accelerators);
    });
    // Undoes what may have happened before the failure: the attached handle and the shared menu
    // pointer. TheMainFrame is still unset for this frame, so its OnDestroy posts no quit message
    // when OnCreate has refused.
    if (window == nullptr) {
        Detach();
        if (MainFrameMenu() == &frameMenu) {
            SetMainFrameMenu(nullptr);
        }
        return false;
    }
    TheMainFrame() = this;
    platform::SetMainWindow(window);
    // Looks the frame up at each pass instead of capturing it, so a pass after the frame has gone
    // finds nullptr and answers false.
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
    // The cast also gives nullptr when the active child window belongs to an object of another
    // class.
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
    targets.push_back(&own);
    if (TCmdTarget* application = FrameApp().CommandTarget()) {
        targets.push_back(application);
    }
    return targets;
}

bool TMainFrame::OnUpdateCommand(TCmdUI* ui) {
    return TCommandRoute(CommandTargets()).OnUpdateCommand(ui);
}

bool TMainFrame::HandlesCommand(int id) {
    return TCommandRoute(CommandTargets()).HandlesCommand(id);
}

bool TMainFrame::DoCommand(int id) {
    return TCommandRoute(CommandTargets()).DoCommand(id);
}

// Answers for the two bar toggles alone; the window and bar menu commands get false here although
// OnFrameCommand runs them. A bar that does not exist counts as unchecked.
bool TMainFrame::OnUpdateFrameCommand(TCmdUI* ui) {
    if (ui->Id() == kStatusBarId) {
        const platform::Window* bar = statusBar.GetSafeHwnd();
        ui->SetCheck(bar != nullptr && bar->IsShown() ? 1 : 0);
        return true;
    }
    if (ui->Id() == kMainToolBarId) {
        ui->SetCheck(barList.Count() >= 1 && barList.IsBarVisible(1) ? 1 : 0);
        return true;
    }
    return false;
}

// Must accept the same ids as OnFrameCommand. The child range is 0xFF00 to 0xFF08 with a limit of
// 9, and with three bars the bar menu range runs from kMainBarMenuBase to kMainBarMenuBase + 2.
bool TMainFrame::HandlesFrameCommand(int id) {
    return id == kStatusBarId || id == kMainToolBarId ||
           (id >= kCommandFirstChildWindow &&
            id < kCommandFirstChildWindow + kChildWindowListLimit) ||
           (id >= kCommandArrangeIcons && id <= kCommandTileVertical) ||
           (id >= kMainBarMenuBase && id < kMainBarMenuBase + barList.Count());
}

bool TMainFrame::OnFrameCommand(int id) {
    platform::Window* window = GetSafeHwnd();
    switch (id) {
    case kStatusBarId:
        if (platform::Window* bar = statusBar.GetSafeHwnd()) {
            bar->Show(bar->IsShown() ? platform::kSwHide : platform::kSwShowNoActivate);
            // Showing or hiding the bar changes the room left for the child windows, so the layout
            // is worked out again.
            platform::RecalcFrameLayout(window);
        }
        return true;
    case kMainToolBarId:
        // Bar 1 is the main toolbar, because CreateMainToolBar accepts no other index.
        if (barList.Count() >= 1) {
            barList.ShowBar(1, !barList.IsBarVisible(1), true);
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
        if (id >= kCommandFirstChildWindow &&
            id < kCommandFirstChildWindow + kChildWindowListLimit) {
            // Uses the order in which ListChildWindows numbered the entries: 0xFF02 gives i = 2,
            // the window listed as 3. If fewer windows are open by now, nothing is shown but the
            // command still counts as handled.
            const std::vector<platform::Window*> children = platform::ChildFrames(window);
            const std::size_t i = static_cast<std::size_t>(id - kCommandFirstChildWindow);
            if (i < children.size()) {
                platform::ShowChildFrame(children[i]);
            }
            return true;
        }
        return barList.OnBarMenuCommand(id);
    }
}

void TMainFrame::ListChildWindows(platform::MenuHandle popup) {
    int windowCommands = -1; // the position of the last window command
    // Runs backwards so that deleting an entry does not shift those still to be visited, and so
    // that the first window command met is the last one in the popup.
    for (int i = platform::MenuItemCount(popup) - 1; i >= 0; --i) {
        const std::uint32_t id = platform::MenuItemId(popup, i);
        if (id >= kCommandFirstChildWindow && id != platform::kMenuPopupId) {
            platform::DeleteMenuItem(popup, i);
        } else if (windowCommands < 0 && id >= kCommandArrangeIcons && id <= kCommandTileVertical) {
            windowCommands = i;
        }
    }
    // A popup without window commands is not the Window menu and gets no list.
    if (windowCommands < 0) {
        return;
    }
    // the separator that opened the last list
    const int after = windowCommands + 1;
    if (after < platform::MenuItemCount(popup) && platform::MenuItemId(popup, after) == 0) {
        platform::DeleteMenuItem(popup, after);
    }
    const std::vector<platform::Window*> children = platform::ChildFrames(GetSafeHwnd());
    const platform::Window* active = platform::ActiveChildFrame(GetSafeHwnd());
    // The cap keeps the numbers to one digit, so each can serve as a mnemonic, and keeps the ids
    // inside the range that OnFrameCommand accepts.
    const int count = std::min<int>(static_cast<int>(children.size()), kChildWindowListLimit);
    if (count == 0) {
        return;
    }
    platform::InsertMenuSeparator(popup, after);
    for (int k = 0; k < count; ++k) {
        const std::uint32_t id = static_cast<std::uint32_t>(kCommandFirstChildWindow + k);
        // With the last window command at index 3, the separator stands at 4, the first child at 5
        // with id 0xFF00, and the second at 6 with id 0xFF01.
        platform::InsertMenuText(popup, after + 1 + k,
                                 "&" + std::to_string(k + 1) + " " + children[k]->Text(), id);
        platform::CheckMenuItem(popup, id, false, children[k] == active);
    }
}

std::intptr_t TMainFrame::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (code) {
    case platform::kWmCreate:
        return OnCreate();
    case platform::kWmDevModeChange:
    case platform::kWmWinIniChange: {
        // The stored system information is renewed before the default handling runs. The result is
        // held back so that the floating-point reset comes after that handling.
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
        // The application sees the system command first, but its answer is not used, so the
        // default handling follows in any case.
        FrameApp().SysCommand(wParam, lParam);
        return Default();
    case kWmFindCommandMenu:
        return static_cast<std::intptr_t>(FindCommandMenu(static_cast<int>(lParam)));
    case platform::kWmDropFiles: {
        // lParam carries a pointer to the list of paths, which is only read here. The window is
        // shown before the documents open.
        const auto* paths = reinterpret_cast<const std::vector<std::string>*>(lParam);
        GetSafeHwnd()->Show(platform::kSwShow);
        for (const std::string& path : *paths) {
            FrameApp().OpenDocumentFile(path);
        }
        return 0;
    }
    case platform::kWmInitMenuPopup:
        // A high word other than zero marks the window's system menu, which is left alone. The
        // child list is rebuilt before the update so that the new entries are updated too.
        if (platform::HighWord(static_cast<std::uintptr_t>(lParam)) == 0) {
            ListChildWindows(static_cast<platform::MenuHandle>(wParam));
            UpdateMenuPopup(static_cast<platform::MenuHandle>(wParam), this, true);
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

// Answers -1 to make the creation fail, 0 to go on. The status bar comes first because ShowMessage
// writes to it, and created is set last, so IsCreated means that all the steps were done.
int TMainFrame::OnCreate() {
    platform::Window* window = GetSafeHwnd();
    if (!statusBar.CreateBar(window, platform::kWsChild | platform::kWsVisible, kStatusBarId)) {
        return -1;
    }
    statusBar.SetIndicators({kIndicatorCapsId, kIndicatorNumId, kIndicatorScrollId});
    platform::AddFrameBottomBar(window, statusBar.GetSafeHwnd());
    SetMainStatusBar(&statusBar);
    ShowMessage(kIdleMessageId);
    if (!CreateMainToolBar()) {
        return -1;
    }
    // The application adds its bars after the main toolbar, which leaves index 1 to the main one.
    FrameApp().AddFrameBars(&barList);
    FrameApp().OnMainToolBarCreated(&mainToolBar);
    palette.Attach(window, nullptr);
    menuManager.HookFrame(window);
    created = true;
    return 0;
}

// The main toolbar, bar 1 of the list, loaded from the frame's resource: docked at the top
// with tips and prompts, titled from string list 1003.
bool TMainFrame::CreateMainToolBar() {
    int index = 0;
    const std::uint32_t style = platform::kWsChild | platform::kWsVisible | platform::kBarAlignTop |
                                platform::kBarBorderBottom;
    // An index other than 1 is refused, since the toggle command and its check mark address the
    // main toolbar as bar 1.
    if (!barList.AddToolBar(&mainToolBar, &index, kMainToolBarId, style) || index != 1 ||
        !mainToolBar.LoadToolBar(resourceId)) {
        return false;
    }
    barList.ShowBarToolTips(index, true);
    barList.EnableBarDocking(index, platform::kBarAlignAny);
    barList.DockBar(index, platform::kDockTop);
    mainToolBar.GetSafeHwnd()->SetText(GetIndString(kFrameBarTitleList, 1));
    return true;
}

void TMainFrame::OnDestroy() {
    EndPrintPreview(); // it gives the frame its menu and bars back
    Default();
    created = false;
    // The shared pointers are cleared only while they name this frame's members, so one that has
    // been set to something else stays.
    if (MainStatusBar() == &statusBar) {
        SetMainStatusBar(nullptr);
    }
    if (MainFrameMenu() == &frameMenu) {
        SetMainFrameMenu(nullptr);
    }
    // False for a frame that was destroyed before LoadFrame registered it; such a frame neither
    // removes the idle handler nor ends the program.
    if (TheMainFrame() == this) {
        platform::SetIdleHandler(nullptr);
        TheMainFrame() = nullptr;
        if (platform::MainWindow() == GetSafeHwnd()) {
            platform::PostQuitMessage(0); // the program ends with its main window
        }
    }
}

void TMainFrame::OnClose() {
    // When the answer is false nothing more happens, so the window stays open.
    if (FrameApp().SaveAllModified()) {
        platform::DestroyWindow(GetSafeHwnd());
    }
}

bool TMainFrame::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    // Nothing is taken from this call's outcome, so the route runs as well. The command id is the
    // low word of wParam.
    FrameApp().SysCommand(wParam, lParam);
    TCommandRoute route(CommandTargets());
    return route.DoCommand(platform::LowWord(wParam));
}

void TMainFrame::OnSize(int width, int height) {
    TWindowObject::OnSize(width, height);
    // Sent through the route, so a target of the active child may take it before OnFrameCommand
    // arranges the icons.
    DoCommand(kCommandArrangeIcons);
    FrameApp().OnMainFrameSized();
}

void TMainFrame::OnMenuSelect(int item, unsigned flags, platform::MenuHandle menu) {
    // Tested first, since a closing menu reported with item 0 would otherwise blank the line in
    // the next branch instead of bringing the idle text back.
    if (flags == platform::kMenuSelectClosed && menu == 0) {
        ShowMessage(kIdleMessageId);
    } else if (item == 0 || (flags & (platform::kMfPopupFlag | kMenuFlagsSeparator)) != 0) {
        ShowMessage(0);
    } else {
        ShowMessage(item);
    }
}

bool TMainFrame::OnIdle(int count) {
    // Bars are counted from 1, and those without a window are skipped. Passing the frame as target
    // sends the button updates through the whole route.
    if (count == 0) {
        for (int i = 1; i <= barList.Count(); ++i) {
            if (TToolBar* bar = barList.GetBar(i);
                bar != nullptr && bar->GetSafeHwnd() != nullptr) {
                bar->OnUpdateCmdUI(this, true);
            }
        }
    }
    const bool more = FrameApp().OnIdle(count);
    ResetFloatingPoint();
    return more;
}

void TMainFrame::ShowMessage(int stringId) {
    std::string text;
    if (stringId != 0) {
        text = platform::FindTableString(stringId).value_or(std::string());
        // Without a line break find gives npos and the whole text stays; "Open a file\nOpen"
        // becomes "Open a file". A string that is not in the table shows as empty.
        text = text.substr(0, text.find('\n'));
    }
    statusBar.SetMessageText(text);
}
