// The frame probe: drives what a person does to frame windows (the close box, a right click
// on a caption, files dropped, the desktop's setting changes) and reads what they show. It
// serves automated checks; the program itself never calls it. Only standard types here.
#pragma once

#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/window_probe.h" // ProbeImage

namespace platform {

// Clicks a main frame's close box (as the title bar's button does); a child frame, which has
// none, gets the close request that Ctrl+F4 makes.
bool PressCloseBox(Window* frame);
// The boxes a child frame's caption shows now, left to right of "minimise", "restore",
// "maximise", "close"; empty for another window.
std::vector<std::string> CaptionBoxes(const Window* child);
// Whether a top-level window asks the window manager for a frame with a title bar.
bool AsksForWindowFrame(const Window* window);
// A left click in the middle of a frame's client area as the desktop passes it on: the
// frame's top-level window is activated (also when the program has disabled it), then the
// press and release are sent. False for a window that is not a frame.
bool ClickInFrame(Window* frame);
// Right-clicks the middle of a child frame's caption; false for another window.
bool RightClickCaption(Window* child);
// Drops files (full paths) on a main frame, as a file manager does.
bool DropFiles(Window* frame, const std::vector<std::string>& paths);
// Presses and releases a key (a code of keys.h) with the modifiers in the frame's window as
// the keyboard does, accelerators first; true when an accelerator took it.
bool PressFrameKey(Window* frame, int keyCode, bool control, bool shift, bool alt);
// The desktop's change of the printer defaults (kWmDevModeChange), of its settings
// (kWmWinIniChange, the theme) or of its colours (kWmSysColorChange, the palette), told to
// every main frame as the platform tells it.
void ChangeDesktopSetting(unsigned message);
// The caption a frame shows, and its rectangle as shown: MDI-client coordinates for a child
// frame, screen coordinates for a main frame.
std::string ShownCaption(const Window* frame);
WindowRect ShownFrameRect(const Window* frame);
// What a frame shows, menu bar and bars included, from its client's top left (the point
// ScreenRect starts at).
ProbeImage GrabFrame(const Window* frame);
// The part of a main frame's MDI client in view, in child-frame coordinates (those of
// ShownFrameRect); empty for another window.
WindowRect ShownClientArea(const Window* mainFrame);
// Drags the MDI client's scroll bars by dx and dy pixels (within their ranges), as a person
// reaches child frames that lie outside it; false when neither bar is shown.
bool ScrollFrameClient(Window* mainFrame, int dx, int dy);
// A child frame's client as shown, in the child frame's coordinates.
WindowRect ShownClientRect(const Window* child);

// A key sequence bound in a frame's window ("Ctrl+W" in the portable form) and what binds
// it: "accelerator" for the frame's accelerator table, else the text of the action.
struct KeyBinding {
    std::string keys;
    std::string boundBy;
};
// Every enabled binding of the frame's top-level window and of the windows inside it (child
// frames and their window menus included); a key bound twice is ambiguous there.
std::vector<KeyBinding> FrameKeyBindings(const Window* frame);
// Presses and releases a key (a code of keys.h: letters, digits, Return, Escape, Tab, F1..)
// with Alt held or not where the keyboard sends it now: the open popup menu, else the modal
// window, else the active window; shortcuts and mnemonics first, as the keyboard does. False
// when no window takes keys.
bool PressKeyInFront(int keyCode, bool alt);
// The text of a frame's bar menu that is open ("&Display"), "" when none is.
std::string OpenBarMenu(const Window* frame);
// Of the style's standard icons, in either direction, at the sizes either style offers and
// some between, in each icon mode, the number of pixmaps that the application's style draws
// unlike the style it is built over; -1 when it is built over none.
int StandardIconsUnlikeTheBaseStyle();

} // namespace platform
