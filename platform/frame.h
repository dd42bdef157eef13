// Frame windows: the multiple-document main frame with its client area and window commands,
// its child frames with their captions and placement, accelerator tables, dropped files,
// system commands and setting changes, and the idle passes after the event queue empties.
// Only standard types cross this header. Child-frame rectangles are in MDI-client
// coordinates.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/resources.h" // AcceleratorTable
#include "platform/window.h"

namespace platform {

// Messages of frames; the numbers are the classic ones.
enum FrameMessage : unsigned {
    kWmSysColorChange = 0x0015,
    kWmWinIniChange = 0x001A,
    kWmDevModeChange = 0x001B,
    kWmNcActivate = 0x0086,    // wParam 1: the frame becomes active, 0: inactive; told first
    kWmNcRButtonDown = 0x00A4, // wParam the hit code (kHitCaption), lParam the screen point
    kWmSysCommand = 0x0112,    // wParam a SystemCommand
    kWmDropFiles = 0x0233,     // lParam: const std::vector<std::string>* of full paths
};

// System commands (WM_SYSCOMMAND's wParam). The frames' default handling carries them out:
// close sends kWmClose, the others change the show state.
enum SystemCommand : unsigned {
    kScMinimize = 0xF020,
    kScMaximize = 0xF030,
    kScClose = 0xF060,
    kScRestore = 0xF120,
};

inline constexpr int kHitCaption = 2;
// The id of a frame's client pane: a child of a child frame with this id fills its client.
inline constexpr int kPaneFirstId = 59648;

// The default procedure of frame windows: carries out system commands, then
// DefaultWindowProcedure (close destroys the frame).
std::intptr_t FrameWindowProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                   std::intptr_t lParam);

// ---- the main frame ----

// Called once a frame window exists, before its kWmCreate (to attach its object).
using FrameCreated = std::function<void(Window* frame)>;

// Makes a top-level frame whose client area (below the menu bar) holds the children made
// with the frame as parent and an MDI client, then sends kWmCreate (the MDI client exists by
// then); an answer of -1 destroys the frame again and gives nullptr. The procedure is
// FrameWindowProcedure; the rectangle is in screen coordinates (empty: 800 x 600); visible
// when the style holds kWsVisible. The close box sends kWmSysCommand with kScClose (whose
// default sends kWmClose); a minimise, maximise or restore that the window manager makes is
// told as kWmSysCommand once Qt sees it; dropped files arrive as kWmDropFiles, palette and
// theme changes as kWmSysColorChange and kWmWinIniChange.
Window* CreateMainFrame(const WindowCreation& creation, const FrameCreated& created = {});
bool IsMainFrame(const Window* window);
// The MDI client window of a main frame; nullptr for any other window.
Window* MdiClient(const Window* frame);
// Lays a child bar of the frame out along the bottom of its client area, below everything
// else, at the bar's present height.
void AddFrameBottomBar(Window* frame, Window* bar);
// Lays a frame's client area out again: the main frame's bottom bars, then its dock areas
// (platform/toolbar.h) and the MDI client in what is left; a child frame's dock areas and
// its pane in what they leave. Runs by itself when the client changes size; kWmRecalcLayout
// reaches it through the frames' default procedure, which answers 1.
void RecalcFrameLayout(Window* frame);

// The main frame's child frames in creation order, the active one (nullptr: none) and
// activation.
std::vector<Window*> ChildFrames(const Window* frame);
Window* ActiveChildFrame(const Window* frame);
void ActivateChildFrame(Window* child);
// A minimised child restored, then activated: how a child is shown on request.
void ShowChildFrame(Window* child);
// The window commands: the minimised children lined up along the bottom of the client
// from its left, rows upward when one is full; the children that are not minimised
// cascaded, or tiled side by side (vertical) or one above the other (horizontal).
void ArrangeIconicChildFrames(Window* frame);
void CascadeChildFrames(Window* frame);
void TileChildFrames(Window* frame, bool horizontal);

// The main frame's accelerators: their commands reach the frame as kWmCommand (id in the
// low word, 1 in the high word) while any window of it has the focus. Set answers the table
// it replaced; nullptr removes them. The table must outlive its use (resource tables do).
const AcceleratorTable* SetFrameAccelerators(Window* frame, const AcceleratorTable* table);
const AcceleratorTable* FrameAccelerators(const Window* frame);

// ---- child frames ----

// Makes a child frame in the main frame's MDI client with creation.text as its exact
// caption, then sends kWmCreate (-1: destroyed again, nullptr). Its children lie inside it below
// the caption, within its own dock areas; the child with id kPaneFirstId fills what is left. Its
// caption has minimise and maximise boxes and no close box (a child frame is never closed); a
// close request (Ctrl+F4 in the main frame for the active child) sends kWmClose and closes
// nothing by itself; a right click on the caption sends kWmNcRButtonDown with kHitCaption;
// activation changes send kWmNcActivate first.
Window* CreateChildFrame(Window* mainFrame, const WindowCreation& creation,
                         const FrameCreated& created = {});
bool IsChildFrame(const Window* window);

// The show state and the normal rectangle (child frames: MDI-client coordinates; top-level
// windows: screen coordinates). The normal rectangle stays what it was while the window is
// minimised or maximised. Set: show codes 2, 6 and 7 minimise, 3 maximises, 0 hides, any
// other shows normal.
struct WindowPlacement {
    int showCommand = kSwShowNormal; // answered: kSwShowMinimized, kSwShowMaximized or normal
    WindowRect normal;
};
WindowPlacement GetWindowPlacement(const Window* window);
void SetWindowPlacement(Window* window, const WindowPlacement& placement);
bool IsMinimized(const Window* window);
bool IsMaximized(const Window* window);

// Ends the running event loops with the exit code (the application's Run answers it);
// nothing when none runs.
void PostQuitMessage(int exitCode);

// ---- idle ----

// Called with 0, 1, 2, ... after the event queue has emptied, until it answers false; the
// count starts again after the next input or window event. nullptr: no idle passes.
using IdleHandler = std::function<bool(int count)>;
void SetIdleHandler(IdleHandler handler);
// Runs the idle passes now, from count 0 (at most limit passes); answers how many ran.
int RunIdlePasses(int limit = 100);

} // namespace platform
