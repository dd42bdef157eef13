// The window probe: reads and drives what a person sees of the program's real windows (the
// modal box on screen, keys pressed, images written, cursors given to the windowing system).
// It serves automated checks; the program itself never calls it. Only standard types here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cursor.h"
#include "platform/draw_types.h"
#include "platform/window.h"

namespace platform {

// The active modal window as it stands on screen.
struct ModalWindowView {
    std::string kind;         // "message" for a message box, "other" for another modal window,
                              // "" when no modal window is open
    std::string caption;      // the title bar's text
    std::string text;         // a message box's text
    int icon = 0;             // a message box's icon as message_box.h numbers it (kIconStop, ...)
    std::vector<int> buttons; // answer codes of the buttons shown, in the box's order; 0 for a
                              // button that gives no answer code
    int defaultButton = 0;    // answer code of the default button, 0 when there is none
    std::string ownerCaption; // the title of the window it is kept in front of, "" none
    WindowRect rect;          // where it stands on the screen, its frame excluded
};
ModalWindowView ActiveModalWindow();

// Changes one interface colour (platform/dc.h's SystemColourIndex) as the desktop's colour
// settings would; an index not listed changes nothing.
void SetDesktopColour(std::int32_t index, Colour colour);

// Whether the help window is open, and the manual's anchor it was opened at ("" its
// beginning); and closing it as its close box does.
bool HelpWindowOpen(std::string* topic);
// The line of the manual the help window shows at its top ("" when it is not open).
std::string HelpTopLine();
// Activates the help window, its manual taking the keys, as a click on it does.
void ActivateHelpWindow();
void CloseHelp();

// Clicks the button of the active message box that gives this answer code (kAnswerOk, ...).
// False when no message box is open or it has no such button.
bool PressModalButton(int answer);

// Runs work once from the event loop, at its next turn; creates the application if there is
// none. Called just before a modal window is run, work runs inside that window's own loop
// once the window is open.
void RunOnEventLoop(std::function<void()> work);

// Sends a key press (press true) or release of a key code of keys.h to the application, as the
// keyboard does; autoRepeat marks the release of a held key's repetition. Key codes: Tab,
// Escape, Return, Space, Backspace, 'A'..'Z', '0'..'9', F1..F24. False for any other code.
bool SendKeyEvent(int keyCode, bool press, bool autoRepeat = false);

// Width and height in pixels of the image in a PNG file; false when it cannot be read.
bool ReadPngSize(const std::string& pngPath, int* width, int* height);

// The cursor the windowing system is given for a cursor handle.
struct CursorView {
    // "arrow", "i-beam", "cross", "wait", "up-down", "left-right", "four-way", "nw-se",
    // "ne-sw", "no-entry", "pointing-hand", "busy", or "picture" for an image; "other" for any
    // other shape
    std::string shape;
    int width = 0; // a picture's size and hot spot in pixels from its top left; 0 otherwise
    int height = 0;
    int hotX = 0;
    int hotY = 0;
};
CursorView WindowCursorOf(CursorHandle cursor);

// A control of a dialog (or any child window) by id, as a person sees it.
struct ControlView {
    bool present = false; // false: no child with that id (every other field is empty)
    std::string text;     // the window text (edits: CR LF line ends)
    bool enabled = false;
    bool visible = false;
    int check = 0;   // check boxes and radio buttons: 0, 1 or 2 (indeterminate)
    WindowRect rect; // in the parent's client coordinates
    bool focused = false;
    int selectionStart = 0; // edits: the selected characters start..end - 1
    int selectionEnd = 0;
    bool readOnly = false; // edits
};
ControlView ProbeControl(const Window* parent, int id);

// How a static control draws its text, read after it painted itself once more.
struct StaticLook {
    bool present = false;  // false: no static control
    Colour textColour = 0; // 0x00BBGGRR
    bool underline = false;
};
StaticLook ProbeStaticLook(const Window* control);

// Gives the control the focus, selects all its text and types the text key by key, as a
// person typing over a field (an edit or an editable combo box's field); false when there is
// no such field or it takes no input.
bool TypeIntoControl(Window* parent, int id, const std::string& text);
// Presses and releases the left button at the control's centre (width / 2, height / 2, whole
// pixels); false when there is no such control. A disabled control takes no click.
bool ClickControl(Window* parent, int id);
// Presses and releases the left button on the upper (up) or lower arrow of an up-down
// control, at a quarter of its height from that end; false when there is no up-down control
// with that id.
bool ClickSpinArrow(Window* parent, int id, bool up);
// Moves the mouse, no button held, to (x, y) in the control's client coordinates; false
// when there is no such control.
bool MoveMouseOver(Window* parent, int id, int x, int y);
// Moves the keyboard focus to the control (as a click or Tab would); false when there is none.
bool FocusControl(Window* parent, int id);
// Presses and releases a key (a code of keys.h, Return 0x0D) in the window that has the focus
// inside the top-level window of `window`, or in that window itself.
bool PressKeyIn(Window* window, int keyCode);

// A list box or combo box by id: its items, the current one and the selected ones.
struct ListControlView {
    bool present = false; // false: no list or combo box with that id
    std::vector<std::string> items;
    int current = -1;          // 0-based; -1 none
    std::vector<int> selected; // list boxes: the selected items, ascending
    bool dropped = false;      // combo boxes: the list is shown
};
ListControlView ProbeListControl(const Window* parent, int id);
// Clicks item index of a list box, or chooses it from a combo box's list, as a person does;
// false when there is no such control or item.
bool ClickListItem(Window* parent, int id, int index);
bool DoubleClickListItem(Window* parent, int id, int index);
// Presses the left button on the first item of path, moves over each further item with the
// button held, and releases it on the last; false for no such list or an item outside.
bool DragAcrossListItems(Window* parent, int id, const std::vector<int>& path);
// Drops or closes a combo box's list; false when there is no combo box with that id.
bool DropComboList(Window* parent, int id, bool drop);

// ---- grid windows (platform/grid.h) ----

class GridWindow;

// An image read back from a window: 0xAARRGGBB pixels, row by row from the top left.
struct ProbeImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t Pixel(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// A rectangle in a grid window's own pixels (the grab's): right and bottom excluded.
struct ProbeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Cell (row, column) of the grid as drawn, headers included; empty when not in view.
ProbeRect GridCellRect(const GridWindow& grid, int row, int column);
std::string GridShownText(const GridWindow& grid, int row, int column);
int GridRowHeight(const GridWindow& grid, int row); // row 0: the header row
// Moves the scroll bars by whole columns and rows (negative: back), as the arrows do.
void ScrollGrid(GridWindow& grid, int columns, int rows);

// The open cell editor.
struct GridEditorView {
    std::string kind; // "" none, "edit", "choice", "multi-line"
    int row = 0;
    int column = 0;
    std::string text;
    std::vector<std::string> choices; // a choice editor's list, in order
    bool dropped = false;             // a choice editor's list is shown
};
GridEditorView GridOpenEditor(const GridWindow& grid);

// The tooltip the grid shows for a hover at (x, y); empty for none.
std::string GridTooltipAt(GridWindow& grid, int x, int y);

// Mouse input at (x, y) of the grid window, as a person gives it; modifiers from grid.h
// (kGridShift, kGridCtrl). A double-click is the full press, release, double, release.
enum class ProbeMouse { kPress, kRelease, kMove, kClick, kDoubleClick };
enum class ProbeButton { kLeft, kRight };
void SendGridMouse(GridWindow& grid, ProbeMouse action, ProbeButton button, int x, int y,
                   int modifiers = 0);
// A key press and release at the widget with the keyboard focus inside the grid (the open
// editor, else the table). Key codes as SendKeyEvent, plus the arrows 0x25..0x28 and Delete
// 0x2E; letters type lower case unless Shift is among the modifiers.
void SendGridKey(GridWindow& grid, int keyCode, int modifiers = 0);
void SendGridText(GridWindow& grid, const std::string& text); // types each character
// Runs pending paint and other events of the windows.
void ProcessWindowEvents();
// The grid window as it is drawn now.
ProbeImage GrabGrid(GridWindow& grid);

class WindowSurface;
// What the window of a surface shows on the screen, in device pixels: the windowing system's
// copy, where only drawing that reached the screen appears. False when it is not shown.
bool GrabShownPixels(const WindowSurface& surface, PixelImage* image);

// One element of an XML text: its name and attributes in document order.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
};
// The elements of a well-formed XML text; false, with the reader's message, otherwise.
bool ParseXml(const std::string& text, std::vector<XmlElement>* elements, std::string* error);

// Puts bytes on the clipboard under one MIME type, replacing everything, as another program
// would.
void PutClipboardBytes(const std::string& mimeType, const std::vector<std::uint8_t>& bytes);
// The clipboard's bytes of one MIME type; empty when it holds none.
std::vector<std::uint8_t> ClipboardBytes(const std::string& mimeType);

// Writes pixels read from a device (0x00RRGGBB words) as a PNG file; false when it fails.
bool WritePixelImagePng(const PixelImage& image, const std::string& pngPath);

// ---- tab windows (platform/tab_window.h) ----

class TabWindow;

void ClickTab(TabWindow& window, int index); // a left click on the tab at a 0-based position
bool TabPageHasFocus(const TabWindow& window, int index); // the keyboard focus is in its page
ProbeImage GrabTabWindow(TabWindow& window);
// A shared scroll bar of the tab window, and moving it by single steps (negative: back) as
// its arrows do.
struct ProbeScrollBar {
    int minimum = 0;
    int maximum = 0;
    int pageStep = 0;
    int value = 0;
    bool enabled = false;
    bool shown = false;
};
ProbeScrollBar TabScrollBar(const TabWindow& window, bool vertical);
void ScrollTabWindow(TabWindow& window, bool vertical, int steps);
// A grid's own scroll bar, which a grid in a tab window's page may have given up.
ProbeScrollBar GridScrollBar(const GridWindow& grid, bool vertical);

// Posts input as the windowing system does; it arrives in the order posted when the event
// loop turns. A key goes to the focus window (without one, to the active window, else the
// program's main window), a mouse action to the top-level window under a
// client point of window; time in milliseconds. Key codes as the message codes, 107 and 109
// the keypad's + and -; the key or mouse action with the modifiers given held. False when
// there is no such window or key code.
enum ProbeModifier : unsigned { kProbeShift = 1, kProbeControl = 2, kProbeAlt = 4 };
bool PostKeyEvent(int keyCode, bool press, unsigned modifiers = 0);
// A printable ASCII character typed on the main keys or the keypad: its press, carrying the
// character's text, and its release, to the window PostKeyEvent's keys go to.
bool PostTypedCharacter(char character, bool keypad = false);
bool PostMouseEvent(Window* window, ProbeMouse action, ProbeButton button, int x, int y,
                    std::uint32_t time = 0, unsigned modifiers = 0);
// A turn of the mouse wheel over a client point of the window, posted as PostMouseEvent's
// actions: deltaY notches away from the user (negative: towards), deltaX to the right, in
// eighths of a degree as the wheel reports them (120 a notch). False without the window.
bool PostWheelEvent(Window* window, int x, int y, int deltaY, int deltaX = 0,
                    unsigned modifiers = 0);
// Puts the mouse pointer at a client point of the window, no input sent, as the pointer's
// position reads afterwards. False when there is no such window.
bool SetPointerPosition(Window* window, int x, int y);

} // namespace platform
