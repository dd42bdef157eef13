// Menus in the classic model: bars and popups as handles, items addressed by 0-based position
// or by command, item information, check marks, menus loaded from MENU resources, a window's
// menu bar shown through the toolkit, and popups tracked for an owner window with the menu
// messages. Only standard types cross this header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw_types.h"
#include "platform/logical_font.h"
#include "platform/window.h"

namespace platform {

// A menu; 0 is none. A handle stays unique after its menu is destroyed.
using MenuHandle = std::uintptr_t;

// The command number of an entry that opens a submenu.
inline constexpr std::uint32_t kMenuPopupId = 0xFFFFFFFFu;

// Item type bits.
inline constexpr std::uint32_t kMftString = 0x0000;
inline constexpr std::uint32_t kMftOwnerDraw = 0x0100;
inline constexpr std::uint32_t kMftRadioCheck = 0x0200;
inline constexpr std::uint32_t kMftSeparator = 0x0800;
// Item state bits; greyed is both the greyed (1) and the disabled (2) bit.
inline constexpr std::uint32_t kMfsGreyedBit = 0x0001;
inline constexpr std::uint32_t kMfsDisabledBit = 0x0002;
inline constexpr std::uint32_t kMfsGreyed = 0x0003;
inline constexpr std::uint32_t kMfsChecked = 0x0008;
inline constexpr std::uint32_t kMfsHighlighted = 0x0080;

// What an item query or update reads or writes.
inline constexpr std::uint32_t kMiimState = 0x0001;
inline constexpr std::uint32_t kMiimId = 0x0002;
inline constexpr std::uint32_t kMiimSubmenu = 0x0004;
inline constexpr std::uint32_t kMiimCheckMarks = 0x0008;
inline constexpr std::uint32_t kMiimType = 0x0010; // the type bits and the text
inline constexpr std::uint32_t kMiimData = 0x0020;

// Texts hold at most this many characters (bytes); longer ones are cut.
inline constexpr std::size_t kMenuTextLimit = 256;

struct MenuItemInfo {
    std::uint32_t mask = 0;
    std::uint32_t type = kMftString;
    std::uint32_t state = 0;
    std::uint32_t id = 0;
    MenuHandle submenu = 0;
    ObjectHandle checkedBitmap = 0; // 0: the standard mark
    ObjectHandle uncheckedBitmap = 0;
    std::uintptr_t data = 0; // the application's data word
    std::string text;        // "&" marks the mnemonic, "\t" starts the accelerator text
};

// Menu messages sent to a window that shows or tracks menus.
inline constexpr unsigned kWmInitMenuPopup = 0x0117;  // wParam popup, lParam index | system<<16
inline constexpr unsigned kWmMenuSelect = 0x011F;     // wParam item | flags<<16, lParam menu
inline constexpr unsigned kWmMenuChar = 0x0120;       // wParam char | flags<<16, lParam menu
inline constexpr unsigned kWmEnterMenuLoop = 0x0211;  // wParam 1 for a tracked popup
inline constexpr unsigned kWmExitMenuLoop = 0x0212;   // wParam likewise
inline constexpr unsigned kMenuSelectClosed = 0xFFFF; // the flags of the select when it closes
inline constexpr std::uint32_t kMfPopupFlag = 0x0010; // menu-select flag of a submenu entry
// Owner-drawn requests of menus (platform/list_control.h) carry this control type, the
// item's command as the item id, these state bits and actions. The platform itself never
// asks for them: owner-drawn items are measured and drawn only where a caller asks.
inline constexpr int kOwnerDrawMenu = 1;
inline constexpr unsigned kOdsGreyed = 0x0002;
inline constexpr unsigned kOdsDisabled = 0x0004;
inline constexpr unsigned kOdsChecked = 0x0008;
inline constexpr unsigned kOdaSelect = 0x0002;

MenuHandle CreateMenuBar();
MenuHandle CreatePopupMenu();
// Destroys the menu and its submenus; false for a handle of no menu.
bool DestroyMenu(MenuHandle menu);
bool IsMenu(MenuHandle menu);
int MenuItemCount(MenuHandle menu); // -1 for a handle of no menu
// 0 for a separator, kMenuPopupId for an entry that opens a submenu, and kMenuPopupId for a
// position outside the menu too.
std::uint32_t MenuItemId(MenuHandle menu, int position);
MenuHandle SubMenu(MenuHandle menu, int position); // 0 when the item opens none

// Inserts before the item at position; a position outside 0..count - 1 appends. A popup
// inserted belongs to the menu from then on (and may sit in one menu only).
bool InsertMenuText(MenuHandle menu, int position, const std::string& text, std::uint32_t id);
bool InsertMenuSeparator(MenuHandle menu, int position);
bool InsertMenuPopup(MenuHandle menu, int position, const std::string& text, MenuHandle popup);
// Takes the item out; its popup stays and belongs to nobody.
bool RemoveMenuItem(MenuHandle menu, int position);
// Takes the item out and destroys its popup.
bool DeleteMenuItem(MenuHandle menu, int position);

// An owner-drawn type (kMftOwnerDraw) set with kMiimType leaves the item without a text.
// Item queries and updates: by command searches the menu and its submenus (depth first, in
// order); by position works on the menu's own items. False when the item is not there.
bool GetMenuItemInfo(MenuHandle menu, std::uint32_t item, bool byPosition, MenuItemInfo* info);
bool SetMenuItemInfo(MenuHandle menu, std::uint32_t item, bool byPosition,
                     const MenuItemInfo& info);
// The previous checked or greyed bits; -1 when the item is not there.
int CheckMenuItem(MenuHandle menu, std::uint32_t item, bool byPosition, bool check);
int EnableMenuItem(MenuHandle menu, std::uint32_t item, bool byPosition, bool enable);
bool SetMenuItemBitmaps(MenuHandle menu, std::uint32_t item, bool byPosition,
                        ObjectHandle unchecked, ObjectHandle checked);

// A new menu bar built from a MENU resource (its popups as submenus); 0 when missing.
MenuHandle LoadMenuResource(int number);

// The menus' shared radio-mark bitmap, 13 x 13 monochrome pixels: a 3 x 3 dot at (5, 5) on white at
// first.
ObjectHandle RadioMarkBitmap();

// The standard check mark, a 13 x 13 monochrome bitmap: a black tick on white.
ObjectHandle CheckMarkBitmap();

// Metrics of menus in pixels: the bar's height, the check-mark column's width and the font.
int MenuBarHeight();
int MenuCheckWidth();
LogicalFont MenuFont(); // 9 points of the interface face at 96 dots per inch

// A window's menu bar; the window shows it and follows every change of the menu and its
// submenus. 0 removes it. Choosing an item sends kWmCommand with its id; opening a popup of
// the bar sends kWmInitMenuPopup first.
bool SetWindowMenu(Window* window, MenuHandle menu);
MenuHandle WindowMenu(const Window* window);

// Tracks a popup at a screen point for an owner window: kWmEnterMenuLoop, kWmInitMenuPopup,
// kWmMenuSelect as items are pointed at and closed, kWmExitMenuLoop; then kWmCommand for the
// chosen item unless returnCommand is set. Answers the command chosen, 0 when dismissed. A
// queued answer of kind "menu" (answers.h) chooses its button value without showing the menu.
std::uint32_t TrackPopupMenu(MenuHandle popup, int x, int y, Window* owner, bool returnCommand);
// Where the pointer is on the screen: the place for a popup that a click opens.
WindowPoint PointerScreenPosition();

// Tests: the items of the last popup tracked, as the toolkit showed them after the owner's
// popup handling.
struct ShownMenuItem {
    std::string text; // as drawn: mnemonic marks removed, the accelerator after a tab
    std::uint32_t id = 0;
    bool separator = false;
    bool submenu = false;
    bool enabled = true;
    bool checked = false;
};
std::vector<ShownMenuItem> LastTrackedPopup();
// Tests: opens the popup at 0-based position of the window's bar as a person does, records
// its items as LastTrackedPopup does, chooses the command when it is shown and enabled (0:
// none) and closes the popup; false when the bar has no enabled popup there.
bool OpenMenuBarPopup(Window* window, int position, std::uint32_t choose);
// Tests: the titles a window's menu bar shows, as drawn; " (greyed)" follows a greyed one.
std::vector<std::string> ShownMenuBar(const Window* window);

} // namespace platform
