// TMainFrame: the program's multiple-document main window. It carries the status bar, the
// menu and accelerators of its resource id, routes commands through the active child frame
// to the application, runs the update handlers of popups and keeps the minimised child
// windows arranged; it resets the floating-point state after system setting changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/palettes.h"
#include "framework/command_target.h"
#include "framework/control_bar_list.h"
#include "framework/frame_menu.h"
#include "framework/menu_msg_manager.h"
#include "framework/status_bar.h"
#include "framework/tool_bar.h"
#include "framework/window_object.h"
#include "platform/menu.h"

class TChildFrame;

inline constexpr int kMainToolBarId = 59392;
inline constexpr int kFrameBarTitleList = 1003; // item 1: the main toolbar's title
inline constexpr int kIndicatorCapsId = 59137;
inline constexpr int kIndicatorNumId = 59138;
inline constexpr int kIndicatorScrollId = 59139;
inline constexpr int kIdleMessageId = 57345; // "Ready"
inline constexpr int kCommandArrangeIcons = 57649;
inline constexpr int kCommandCascade = 57650;
inline constexpr int kCommandTileHorizontal = 57651;
inline constexpr int kCommandTileVertical = 57652;
// The open child windows listed in the Window menu: the first child's command, and how many
// the list may hold.
inline constexpr int kCommandFirstChildWindow = 0xFF00;
inline constexpr int kChildWindowListLimit = 9;
// The private message that answers the menu holding a command (lParam the command).
inline constexpr unsigned kWmFindCommandMenu = 0x0465;

// As a command target the frame is the whole route: every command and update passes the
// targets of CommandTargets in order.
class TMainFrame : public TWindowObject, public TCmdTarget, public TBarHost {
public:
    TMainFrame();
    ~TMainFrame() override; // destroys the frame window if it still exists

    // Makes the frame with the menu and accelerators of the resource id and the program's
    // title, then runs OnCreate; the frame becomes the program's main window. False, with no
    // window left, when the creation fails.
    bool LoadFrame(int resourceId, std::uint32_t style = platform::kWsVisible);
    int GetResourceId() const { return resourceId; }
    bool IsCreated() const { return created; }

    TStatusBar& GetStatusBar() { return statusBar; }
    TControlBarList& GetControlBarList() { return barList; }
    TToolBar& GetMainToolBar() { return mainToolBar; }
    TFrameMenu& GetFrameMenu() { return frameMenu; }
    TMenuMsgManager& GetMenuManager() { return menuManager; }
    bool IsMainFrame() const override { return true; }
    platform::Window* GetFrameWindow() const override { return GetSafeHwnd(); }
    platform::MenuHandle GetMenu() const;
    // The active child frame's object, or nullptr.
    TChildFrame* GetActiveChild() const;
    // The menu or sub-menu of the frame's menu holding the command (searched from each menu's
    // last item, sub-menus included); 0 when none holds it.
    platform::MenuHandle FindCommandMenu(int command) const;

    // The targets a command passes, in order: the active child frame's (its view, document
    // and the child frame), this frame's own handlers, the application's.
    std::vector<TCmdTarget*> CommandTargets();
    bool OnUpdateCommand(TCmdUI* ui) override;
    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;

    // The frame's own commands: the bar toggles, the bar menu, the window commands and the
    // listed child windows (restored when minimised and activated).
    virtual bool OnUpdateFrameCommand(TCmdUI* ui);
    virtual bool HandlesFrameCommand(int id);
    virtual bool OnFrameCommand(int id);

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    virtual int OnCreate();
    void OnDestroy() override;
    // Closes the frame when the application's SaveAllModified answers true; the event loop
    // ends when the program's main window is destroyed.
    void OnClose() override;
    // Gives the command to the application's current window first, then routes it.
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnSize(int width, int height) override;
    // A menu item pointed at shows its prompt; the closed menu brings "Ready" back.
    virtual void OnMenuSelect(int item, unsigned flags, platform::MenuHandle menu);
    // "Ready" on the status line, as the frame starts with it.
    void ShowIdleMessage() { ShowMessage(kIdleMessageId); }
    // Every idle pass: the update handlers of every toolbar's buttons (first pass), the
    // application's idle work, then the floating-point reset; true while the application
    // wants more passes.
    virtual bool OnIdle(int count);

private:
    // The frame's own handlers as one stage of the route.
    class TOwnTarget : public TCmdTarget {
    public:
        explicit TOwnTarget(TMainFrame* owner) : frame(owner) {}
        bool OnUpdateCommand(TCmdUI* ui) override { return frame->OnUpdateFrameCommand(ui); }
        bool HandlesCommand(int id) override { return frame->HandlesFrameCommand(id); }
        bool DoCommand(int id) override { return frame->OnFrameCommand(id); }

    private:
        TMainFrame* frame;
    };
    bool CreateMainToolBar();
    // In a popup that holds the window commands: the open child windows listed again after
    // them, numbered, the active one checked.
    void ListChildWindows(platform::MenuHandle popup);
    void ShowMessage(int stringId); // its prompt (the text before "\n"); 0: empty

    int resourceId = 0;
    bool created = false;
    TOwnTarget own{this};
    TControlBarList barList;
    TMenuMsgManager menuManager;
    TStatusBar statusBar;
    TToolBar mainToolBar;
    TPalMsgHandler palette;
    TFrameMenu frameMenu;
};

// The program's main frame while it exists, else nullptr.
TMainFrame* GetMainFrame();
