// List boxes, combo boxes, progress bars and up-down controls of dialogs: their styles,
// notifications and item operations. Positions count from 0 here; -1 is none (and the answer
// of a failed operation). Only standard types cross this header.
#pragma once

#include <cstdint>
#include <string>

#include "platform/draw_types.h"
#include "platform/window.h"

namespace platform {

// List box styles.
inline constexpr std::uint32_t kLbsNotify = 0x0001;
inline constexpr std::uint32_t kLbsSort = 0x0002;
inline constexpr std::uint32_t kLbsMultipleSel = 0x0008;
inline constexpr std::uint32_t kLbsOwnerDrawFixed = 0x0010;
inline constexpr std::uint32_t kLbsOwnerDrawVariable = 0x0020;
inline constexpr std::uint32_t kLbsHasStrings = 0x0040;
inline constexpr std::uint32_t kLbsNoIntegralHeight = 0x0100;
inline constexpr std::uint32_t kLbsExtendedSel = 0x0800;
// Combo box styles: the low two bits give the kind.
inline constexpr std::uint32_t kCbsSimple = 0x0001;
inline constexpr std::uint32_t kCbsDropDown = 0x0002;
inline constexpr std::uint32_t kCbsDropDownList = 0x0003;
inline constexpr std::uint32_t kCbsOwnerDrawFixed = 0x0010;
inline constexpr std::uint32_t kCbsAutoHScroll = 0x0040;
inline constexpr std::uint32_t kCbsSort = 0x0100;
inline constexpr std::uint32_t kCbsHasStrings = 0x0200;

// Notifications (the high word of kWmCommand's wParam). List boxes send selection changes and
// double clicks only with kLbsNotify, and only for what the user does.
enum ListNotification {
    kLbnSelChange = 1,
    kLbnDoubleClick = 2,
    kLbnSetFocus = 4,
    kLbnKillFocus = 5,
    kCbnSelChange = 1,
    kCbnSetFocus = 3,
    kCbnKillFocus = 4,
    kCbnEditChange = 5,
    kCbnDropDown = 7,
    kCbnCloseUp = 8,
};

// Owner-drawn list boxes (kLbsOwnerDrawFixed or kLbsOwnerDrawVariable) ask their parent to
// measure, draw and (when sorted) compare items, with kWmMeasureItem, kWmDrawItem and
// kWmCompareItem (wParam the control id, lParam the request). A fixed-height list measures
// once, for item -1, when it first lays out its items; a variable one measures each item as
// it is added. A
// parent that leaves the height at 0 gets the font's line height.
inline constexpr int kOwnerDrawListBox = 2;
inline constexpr unsigned kOdaDrawEntire = 1;
inline constexpr unsigned kOdsSelected = 0x0001;
inline constexpr unsigned kOdsFocus = 0x0010;

struct MeasureItemRequest {
    int controlType = kOwnerDrawListBox;
    int controlId = 0;
    int itemId = -1; // 0-based; -1 for a fixed-height list's one measure
    int itemWidth = 0;
    int itemHeight = 0; // set by the parent
    std::uintptr_t itemData = 0;
};

class Dc;
struct DrawItemRequest {
    int controlType = kOwnerDrawListBox;
    int controlId = 0;
    int itemId = -1;
    unsigned itemAction = kOdaDrawEntire;
    unsigned itemState = 0; // kOdsSelected, kOdsFocus
    Window* control = nullptr;
    Dc* dc = nullptr; // the control's surface device, with the default interface font and
                      // the window text and window colours; draw inside itemRect
    Rect itemRect;    // the control's client coordinates
    std::uintptr_t itemData = 0;
    std::uintptr_t menu = 0; // menus (platform/menu.h): the menu holding the item
};

struct CompareItemRequest {
    int controlType = kOwnerDrawListBox;
    int controlId = 0;
    Window* control = nullptr;
    int itemId1 = -1;
    std::uintptr_t itemData1 = 0;
    int itemId2 = -1;
    std::uintptr_t itemData2 = 0;
};

bool IsListBox(const Window* control);
bool IsComboBox(const Window* control);
bool IsProgressBar(const Window* control);
bool IsUpDown(const Window* control);

// List boxes and combo boxes alike.
int ItemCount(const Window* control);
// At the end or the sorted place (an owner-drawn sorted list asks its parent to compare).
int AddItem(Window* control, const std::string& text);
// The same with the item's data word set before a sorted owner-drawn list compares it.
int AddItemWithData(Window* control, const std::string& text, std::uintptr_t data);
int InsertItem(Window* control, int index, const std::string& text); // -1: at the end
int DeleteItem(Window* control, int index);                          // the count left
void ResetItems(Window* control);
std::string ItemTextAt(const Window* control, int index); // "" outside 0..count - 1
std::uintptr_t ItemData(const Window* control, int index);
bool SetItemData(Window* control, int index, std::uintptr_t data);
int CurrentItem(const Window* control);         // the selection (multiple: the caret item)
int SetCurrentItem(Window* control, int index); // -1 clears; -1 for an index outside
// The first item from startAfter + 1 on (wrapping; -1 searches from the top) whose text begins
// with prefix, case ignored; -1 for none.
int FindItemPrefix(const Window* control, int startAfter, const std::string& prefix);

// List boxes.
bool IsItemSelected(const Window* list, int index);
int SetItemSelected(Window* list, int index, bool select); // multiple selection; -1: every item
WindowRect ItemRect(const Window* list, int index);        // list client coordinates
int ItemHeight(const Window* list);

// Combo boxes. The window rectangle of a drop-down kind includes its dropped list; the field
// shows at the top.
int ComboFieldHeight(const Window* combo);
int ComboItemHeight(const Window* combo);
int ComboKind(const Window* combo); // kCbsSimple, kCbsDropDown or kCbsDropDownList; 0: none
void ShowComboList(Window* combo, bool show);
bool IsComboListShown(const Window* combo);

// Progress bars (range 0..100 until set). The calls send the bar its messages, which its
// procedure handles: kPbmSetPos (wParam the position; answers the previous one),
// kPbmSetRange32 (wParam low, lParam high), kPbmGetPos.
enum ProgressMessage : unsigned {
    kPbmSetPos = kWmUser + 2,
    kPbmSetRange32 = kWmUser + 6,
    kPbmGetPos = kWmUser + 8,
};
void SetProgressRange(Window* bar, int low, int high);
int SetProgressPosition(Window* bar, int position); // answers the previous position
int ProgressPosition(const Window* bar);

// Up-down controls: a buddy window, a position and a range. A press on the upper arrow (the
// upper half) or the lower one sends the parent kWmNotify with wParam the control's id and
// lParam an UpDownDelta* (delta +1 or -1) before the position moves; an answer other than 0
// keeps the position.
inline constexpr unsigned kWmNotify = 0x004E;
struct UpDownDelta {
    int id = 0;
    int position = 0; // before the move
    int delta = 0;
};
Window* SetUpDownBuddy(Window* upDown, Window* buddy); // answers the previous buddy
Window* UpDownBuddy(const Window* upDown);
int UpDownPosition(const Window* upDown);
void SetUpDownPosition(Window* upDown, int position);
void SetUpDownRange(Window* upDown, int low, int high);
void UpDownRange(const Window* upDown, int* low, int* high);

} // namespace platform
