// Toolbars and dock areas. A toolbar is a dockable bar holding one strip of buttons (records
// with image, command, state and style; flat or raised painting; a click sends the command, a
// hover shows the tip and asks for the prompt). Dock areas on a frame's four sides hold bars in
// rows; a bar can also float in a small window of its own. The docking state can be read,
// applied and kept in the settings store. Only standard types cross this header.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

class Dc;

inline constexpr char kToolBarClass[] = "CorvalindToolBar";
inline constexpr char kDockAreaClass[] = "CorvalindDockArea";

// Button state bits.
enum ToolButtonState : std::uint8_t {
    kButtonChecked = 0x01,
    kButtonPressed = 0x02,
    kButtonEnabled = 0x04,
    kButtonHidden = 0x08,
    kButtonIndeterminate = 0x10,
    kButtonWrap = 0x20,
};
// Button style bits.
enum ToolButtonStyle : std::uint8_t {
    kButtonSeparator = 0x01,
    kButtonCheck = 0x02,
    kButtonGroup = 0x04,
    kButtonDropDown = 0x08,
};

// One button record. A separator's image is its width in pixels (0: the default width).
struct ToolButton {
    int image = 0;
    int command = 0;
    std::uint8_t state = kButtonEnabled;
    std::uint8_t style = 0;
    std::intptr_t data = 0;
    int text = -1;
    bool operator==(const ToolButton&) const = default;
};

inline constexpr int kDefaultSeparatorWidth = 8;
inline constexpr int kDropArrowWidth = 12; // added to a drop-down button when arrows are drawn

// Control-bar styles, kept with the bar (not in its window style).
enum BarStyle : std::uint32_t {
    kBarFloating = 0x0001,
    kBarSizeDynamic = 0x0004,
    kBarToolTips = 0x0010,
    kBarFlyBy = 0x0020,
    kBarBorderLeft = 0x0100,
    kBarBorderTop = 0x0200,
    kBarBorderRight = 0x0400,
    kBarBorderBottom = 0x0800,
    kBarBorderAny = 0x0F00,
    kBarAlignLeft = 0x1000,
    kBarAlignTop = 0x2000,
    kBarAlignRight = 0x4000,
    kBarAlignBottom = 0x8000,
    kBarAlignAny = 0xF000,
};

// Dock-area ids on a frame's four sides.
enum DockAreaId : int {
    kDockTop = 59419,
    kDockLeft = 59420,
    kDockRight = 59421,
    kDockBottom = 59422,
};
bool IsDockAreaId(int id);
bool IsHorizontalDock(int id); // top or bottom

// Messages of bars and frames.
enum BarMessage : unsigned {
    // To a bar, when the pointer moves onto a button (wParam its command) or off all of them
    // (0), while the bar has kBarFlyBy.
    kWmSetMessageString = 0x0362,
    // To a frame whose bars changed: lay out the bars and the client again; answer 1 when the
    // frame did (else the dock areas are laid out over its whole client rectangle).
    kWmRecalcLayout = 0x0368,
    // To a bar: its size for a docking mode (wParam BarSizeMode, lParam the length or -1);
    // answers MakeLParam(width, height). A toolbar's own answer is its buttons in one row.
    kWmQueryBarSize = 0x0371,
};
enum BarSizeMode : unsigned {
    kBarSizeHorizontalDock = 1,
    kBarSizeVerticalDock = 2,
    kBarSizeFloating = 4,
};

// The common-controls version the toolbars report: major x 100 + minor, 471 (flat style and
// drop-down arrows); tests may set another.
int CommonControlsVersion();

// ---- toolbars ----
// Makes a toolbar window (the class is kToolBarClass); its window text is its title. The
// operations do nothing (0, false, empty) for a window that is no toolbar. Indexes count
// from 0.

Window* CreateToolBar(const WindowCreation& creation);
int ToolBarButtonCount(const Window* bar);
bool GetToolBarButton(const Window* bar, int index, ToolButton* button);
// Inserts before index (count or more: at the end); false for a negative index.
bool InsertToolBarButton(Window* bar, int index, const ToolButton& button);
bool DeleteToolBarButton(Window* bar, int index);
// Replaces the state or the whole record in place; false for an index outside. A change of
// room (separator, its width, hidden, wrap, drop-down) repaints the whole bar, any other
// change only the button.
bool SetToolBarButtonState(Window* bar, int index, std::uint8_t state);
bool SetToolBarButton(Window* bar, int index, const ToolButton& button);
// A button's rectangle in the bar's client coordinates as laid out now; empty for a hidden
// button. A separator with the wrap bit lies across the gap below its row: its rectangle is
// the separator's width square, starting at the row's bottom.
WindowRect ToolBarItemRect(const Window* bar, int index);

// Button and image sizes (defaults 23 x 22 and 16 x 15).
void SetToolBarSizes(Window* bar, int buttonWidth, int buttonHeight, int imageWidth,
                     int imageHeight);
void GetToolBarButtonSize(const Window* bar, int* width, int* height);
// Draws image i at a point (disabled: embossed); the bar paints no images without one.
using ToolImageDrawer = std::function<void(Dc& dc, int image, WindowPoint at, bool disabled)>;
void SetToolBarImageDrawer(Window* bar, ToolImageDrawer drawer);
// Room left free around the buttons (a bar's borders and grip), in pixels per side.
void SetToolBarMargins(Window* bar, const WindowRect& margins);
WindowRect ToolBarMargins(const Window* bar);
// Flat buttons (frames only under the pointer, when pressed or checked) or raised ones.
void SetToolBarFlat(Window* bar, bool flat);
bool IsToolBarFlat(const Window* bar);
// Drop-down buttons show an arrow (and are wider by kDropArrowWidth).
void SetToolBarDropArrows(Window* bar, bool on);
bool ToolBarDropArrows(const Window* bar);
// The control-bar style (BarStyle bits).
void SetBarStyle(Window* bar, std::uint32_t style);
std::uint32_t GetBarStyle(const Window* bar);
// The delay of the tip after the pointer stops over a button (500 ms).
void SetToolBarTipDelay(Window* bar, int milliseconds);
// The button under the pointer (-1 none), and one under a client point.
int ToolBarHotButton(const Window* bar);
int ToolBarHitTest(const Window* bar, WindowPoint point);

// ---- dock areas ----
// Makes a dock area (class kDockAreaClass) as a child of the frame with one of the DockAreaId
// ids; nullptr for another id. A right click on it sends the frame WM_CONTEXTMENU (0x007B, wParam
// the area, lParam the screen point) unless the area's procedure takes the click itself.
inline constexpr unsigned kWmContextMenu = 0x007B;
Window* CreateDockArea(Window* frame, int id, std::uint32_t style);

// The frame's dock area with that id, or nullptr.
Window* FindDockArea(const Window* frame, int id);

// Where DockBar puts a bar: at the end on a row of its own, or before or after a reference bar
// of the same area in its row, or on a new row just above or below the reference's row. On a
// side area rows are columns (above: the column to the left).
enum class DockPlace { kNewRow, kBefore, kAfter, kRowAbove, kRowBelow };
// Takes the bar out of where it was (an area or a floating window), puts it into the area and
// lays the frame out at once. False when the area is no dock area, or the reference is given
// for a place that needs one but is not in that area.
bool DockBar(Window* dockArea, Window* bar, DockPlace place = DockPlace::kNewRow,
             Window* reference = nullptr);
// Floats the bar in a window of its own (caption: the bar's text) at the screen point.
bool FloatBar(Window* frame, Window* bar, WindowPoint screenPoint);
bool IsBarFloating(const Window* bar);
// The area holding the bar, or nullptr (floating or not docked).
Window* DockAreaOfBar(const Window* bar);
// The bars of an area row by row (rows in order, bars in row order).
std::vector<std::vector<Window*>> DockAreaRows(const Window* dockArea);

// Shows or hides a bar; the frame's layout runs at once, or at the event loop's next turn
// when delay is set (several changes then give one layout).
void ShowBar(Window* bar, bool show, bool delay);
// Sends the frame kWmRecalcLayout; unless it answers 1, LayoutDockAreas over its client.
void RecalcDockLayout(Window* frame);
// Lays the frame's dock areas out inside rect (top and bottom across it, the sides between)
// and their bars edge to edge, each at the size it answers; answers the rectangle left over.
WindowRect LayoutDockAreas(Window* frame, const WindowRect& rect);

// ---- docking state ----
struct BarDockState {
    int id = 0;            // the bar's window id
    bool visible = true;   // shown
    int side = 0;          // DockAreaId of its area; 0 when floating
    int row = 0;           // 0-based row in the area
    int place = 0;         // 0-based place in the row
    bool floating = false; // in a floating window at floatPoint (screen)
    WindowPoint floatPoint;
    bool operator==(const BarDockState&) const = default;
};
using DockState = std::vector<BarDockState>;

// The state of every bar docked in the frame's areas (area by area, row by row) and of its
// floating bars.
DockState GetDockState(const Window* frame);
// Places and shows every bar as the state says. False, with nothing changed, when an entry
// names a bar the frame does not have or a side that is no dock area of the frame.
bool ApplyDockState(Window* frame, const DockState& state);
// The settings store: key "<name>-Summary" with "Bars", and "<name>-Bar<i>" (i from 0) with
// "BarID", "Visible", "Side", "Row", "Place", "Floating", "FloatX", "FloatY". Write answers
// false when the store could not be written; read answers false (state empty) when the summary
// or any entry or value is missing or of the wrong kind.
bool WriteDockState(const std::string& name, const DockState& state);
bool ReadDockState(const std::string& name, DockState* state);

} // namespace platform
