// Dialogs built from the dialog templates of the resources: their controls (static texts,
// edits, buttons, check boxes, radio buttons, group boxes, windows of registered classes),
// control notifications, the modal run with its answers from the answer queue, modeless
// dialogs. Only standard types cross this header.
//
// A modal run takes a queued answer of kind "dialog" whose text is the template id ("2400"):
// the dialog is built, initialised and shown, the answer's fill is called with the dialog's
// Window*, then the answer's button is pressed (1 OK and 2 Cancel through the dialog's own
// command handling, any other number as the button of that id). A dialog still open takes
// the next "dialog" answer; with none queued the unexpected-modal handler is told and the
// dialog ends as Cancel.
#pragma once

#include <functional>
#include <string>

#include "platform/draw_types.h"
#include "platform/logical_font.h"
#include "platform/window.h"

namespace platform {

// Command ids of the standard buttons.
enum DialogCommand { kIdOk = 1, kIdCancel = 2 };

// Notification codes (the high word of kWmCommand's wParam; the low word is the control id and
// lParam the control's Window*).
enum ControlNotification {
    kBnClicked = 0,
    kBnSetFocus = 6,  // buttons with kBsNotify
    kBnKillFocus = 7, // buttons with kBsNotify
    kEnSetFocus = 0x0100,
    kEnKillFocus = 0x0200,
    kEnChange = 0x0300,
};

// Control style bits (the low word of the style): buttons, edits, statics, dialogs.
inline constexpr std::uint32_t kBsPushButton = 0;
inline constexpr std::uint32_t kBsDefPushButton = 1;
inline constexpr std::uint32_t kBsCheckBox = 2;
inline constexpr std::uint32_t kBsAutoCheckBox = 3;
inline constexpr std::uint32_t kBsRadioButton = 4;
inline constexpr std::uint32_t kBs3State = 5;
inline constexpr std::uint32_t kBsAuto3State = 6;
inline constexpr std::uint32_t kBsGroupBox = 7;
inline constexpr std::uint32_t kBsAutoRadioButton = 9;
inline constexpr std::uint32_t kBsTypeMask = 0x0F;
inline constexpr std::uint32_t kBsNotify = 0x4000;
inline constexpr std::uint32_t kEsCenter = 0x0001;
inline constexpr std::uint32_t kEsRight = 0x0002;
inline constexpr std::uint32_t kEsMultiline = 0x0004;
inline constexpr std::uint32_t kEsAutoHScroll = 0x0080;
inline constexpr std::uint32_t kEsReadOnly = 0x0800;
inline constexpr std::uint32_t kEsWantReturn = 0x1000;
inline constexpr std::uint32_t kEsNumber = 0x2000;
inline constexpr std::uint32_t kSsCenter = 0x0001;
inline constexpr std::uint32_t kSsRight = 0x0002;
inline constexpr std::uint32_t kDsModalFrame = 0x0080;

// Check states of check boxes and radio buttons.
enum CheckState { kUnchecked = 0, kChecked = 1, kIndeterminate = 2 };

// Pixels per horizontal base unit (4 dialog units) and per vertical base unit (8 dialog units),
// measured on a dialog's font: x = MulDiv(dlu, x, 4), y = MulDiv(dlu, y, 8).
struct DialogBaseUnits {
    int x = 0;
    int y = 0;
};
DialogBaseUnits BaseUnitsOfDialog(const Window* dialog); // {0, 0} for a window that is none
// The base units of a template's font ("" and 0: the 8-point sans-serif font).
DialogBaseUnits MeasureDialogBaseUnits(const std::string& fontName, int pointSize);

// Called once the dialog and its controls exist, before kWmInitDialog.
using DialogCreated = std::function<void(Window* dialog)>;

// Builds the dialog of a template, owned by owner (nullptr: none), and sends it kWmInitDialog
// (wParam: the first tab-stop control); a non-zero answer gives that control the focus. The
// dialog is shown when its template has WS_VISIBLE. nullptr for an unknown template.
Window* CreateDialogFromTemplate(int templateId, Window* owner, const DialogCreated& created);

// Runs the dialog modally: the owner (nullptr: the main window) is disabled during the run,
// Enter presses the focused push button or else the default button (kIdOk when there is
// none), Escape and the close box give kIdCancel. The dialog is destroyed before the call
// answers the result given to EndDialog, or -1 for an unknown template (nothing shown).
int RunModalDialog(int templateId, Window* owner, const DialogCreated& created);

// Ends a modal run with result (the dialog is destroyed when the run returns); a modeless
// dialog is hidden.
void EndDialog(Window* dialog, int result);

bool IsDialog(const Window* window);
int DialogTemplateId(const Window* dialog); // 0 for a window that is no dialog
// The dialog's default procedure: kIdOk and kIdCancel clicks end the dialog with their id,
// kWmClose sends the kIdCancel command, kWmInitDialog answers 1.
std::intptr_t DefaultDialogProcedure(Window* dialog, unsigned code, std::uintptr_t wParam,
                                     std::intptr_t lParam);

// Makes one control in a parent (a dialog or any window): the standard classes "Static",
// "Edit", "Button", "ListBox", "ComboBox", "msctls_progress32", "msctls_updown32", or a
// registered class; style holds the control's style bits. nullptr without a parent.
Window* CreateControl(const WindowCreation& creation);

// Static controls send kWmControlColour to themselves before they paint their text, lParam a
// StaticColouring* that holds the font they use; a non-zero answer makes them draw with the
// record's font and text colour, over the parent's background when transparent.
inline constexpr unsigned kWmControlColour = 0x0138;
struct StaticColouring {
    LogicalFont font;        // in: the control's font; out: the font to draw with
    Colour textColour = 0;   // out: 0x00BBGGRR
    bool transparent = true; // out
};

// Changes a button's type (the style's low bits): check boxes become three-state and back.
void SetButtonType(Window* button, std::uint32_t type);

// A direct child of the dialog with the id, or nullptr.
Window* DialogItem(const Window* dialog, int id);

// Buttons.
int ButtonType(const Window* control); // style & kBsTypeMask; -1 for a control that is no button
bool IsButton(const Window* control);
int CheckStateOf(const Window* control); // CheckState; kUnchecked for no check box
void SetCheckState(Window* control, int state);

// Edits.
bool IsEdit(const Window* control);
// Selects characters start..end - 1 (end -1: to the end) and scrolls the caret into view.
void SelectEditText(Window* control, int start, int end);
void EditSelection(const Window* control, int* start, int* end); // 0, 0 for no edit
void LimitEditText(Window* control, int maxChars);               // 0: no limit
// The read-only state of an edit (kEsReadOnly in its style follows); nothing for no edit.
void SetEditReadOnly(Window* control, bool readOnly);
bool IsEditReadOnly(const Window* control); // false for no edit

} // namespace platform
