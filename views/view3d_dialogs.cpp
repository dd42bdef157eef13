// The View, Grid Spacing and Depth dialogs of the 3-D view.
#include "views/view3d_dialogs.h"

#include <cmath>
#include <limits>

#include "document/setup_dialog.h" // NotANumberText, MoreThanZeroText
#include "drawing/graphics_port.h"
#include "foundation/alerts.h"
#include "foundation/check.h"
#include "foundation/expression_evaluator.h"
#include "foundation/string_list.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "views/view3d.h"
#include "views/view3d_extents.h"

namespace {

// Runs three modal dialogs over a 3-D view's window. Each loads its controls from the view in
// OnInitDialog. Grid Spacing and Depth pull the edit texts back in OnOK, convert them through
// ReadViewValues and write to the view themselves, only once all three numbers are accepted. The
// orientation dialog merely records a choice, which its runner applies after the dialog has
// closed. Values are shown in display units and held in internal units, so text is formatted on
// the way in and converted on the way out.
constexpr int kFirstOrientationButton = 1666;
constexpr int kLastOrientationButton = 1672;
// By button 1666..1672: the orientation chosen and its picture.
constexpr std::int32_t kButtonOrientation[] = {2, 7, 4, 1, 3, 5, 6};
// Both tables are indexed by button id minus 1666, which is also the position in the dialog's
// button array, so each needs seven entries in the same order. Button 1668 is index 2: orientation
// 4, picture 2004.
constexpr std::int32_t kButtonPicture[] = {2002, 2007, 2004, 2001, 2005, 2006, 2003};

// The order must match TGridItem, whose values index both this table and the dialog's items:
// kGridOn is 2, hence id 2005.
constexpr int kGridItemIds[] = {platform::kIdOk, platform::kIdCancel, 2005, 2006, 2008, 2009};
enum TGridItem { kGridOn = 2, kGridOff = 3, kGridVisible = 4, kGridInvisible = 5 };
constexpr int kGridFirstEdit = 2010;
// The x, y and z controls have consecutive ids, so z is always first + 2: edit 2012 and unit 2018.
constexpr int kGridFirstUnit = 2016;
constexpr int kGridZLabel = 2015;

constexpr int kDepthFirstEdit = 2009;
constexpr int kDepthFirstUnit = 2012;

// String list 1795: the fields' names, x, y and z of each dialog.
constexpr int kFieldNameList = 1795;
// Each value is the item for x; y and z follow it, so the depth names are items 4, 5 and 6.
enum TFieldNameItem { kFirstSpacingName = 1, kFirstDepthName = 4 };

// Gives null when there is no view, port or window, and the dialog is then constructed with a null
// owner.
platform::Window* ViewWindow(const TView3D* view) {
    const TGraphicsPort* port = view != nullptr ? view->transform.port : nullptr;
    return port != nullptr ? platform::WindowOfSurface(port->Window()) : nullptr;
}

// The dialogs dereference their view without testing it, so its presence is checked here, before
// one is constructed.
TView3D* CheckedCurrentView() {
    TView3D* view = GetCurrentView3D();
    CORVALIND_CHECK(view != nullptr, "no current 3-D view");
    return view;
}

// The text's number in internal units; false, with the message naming the field and the
// field's text kept and selected, for a text that is no number ("<name> is not a number.") or,
// positive, a number not above 0 ("<name> must be more than 0.").
bool ReadViewValue(TDialogRef& ref, int id, const std::string& text, int nameItem, bool positive,
                   const TView3D* view, double* value) {
    const std::string name = GetIndString(kFieldNameList, nameItem);
    // the whole text read: "0.2x" and "1.2.3" are refused, "0,5" read where the user writes it
    const TFieldCheck any{id, 0, TFieldKind::kExpression, std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::max()};
    double typed = 0.0;
    // An absent result means the text was accepted; it becomes an empty message, which is the test
    // for success below.
    std::string message = CheckFieldText(any, text, name, &typed).value_or(std::string());
    if (message.empty()) {
        const double internal = DisplayToInternal(typed, view);
        // The field check admits the whole range of double, so a huge number may stop being finite
        // in the conversion; that is tested before the value is stored. With positive set, 0 and
        // -2 are refused too; without it both pass.
        if (std::isfinite(internal) && (!positive || internal > 0.0)) {
            *value = internal;
            return true;
        }
        // A finite value gets here only by failing the positive rule, so finiteness alone picks
        // the right message.
        message = std::isfinite(internal) ? MoreThanZeroText(name) : NotANumberText(name);
    }
    ShowMessageBox(message, kAlertOk, kAlertExclamation);
    GetDialogItem(ref, id).SelectAll();
    return false;
}

// The three texts of consecutive edits from firstEdit, as ReadViewValue reads them, up to the
// first refusal.
bool ReadViewValues(TDialogRef& ref, int firstEdit, const std::array<std::string, 3>& texts,
                    int firstName, bool positive, const TView3D* view, double out[3]) {
    // A refusal at y leaves x already written to out. Callers therefore pass a local array and
    // touch the view only after true.
    for (int i = 0; i < 3; ++i) {
        if (!ReadViewValue(ref, firstEdit + i, texts[static_cast<std::size_t>(i)], firstName + i,
                           positive, view, &out[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

// View ----------------------------------------------------------------------------------------

TViewOrientationDialog::TViewOrientationDialog(platform::Window* ownerWindow,
                                               std::int32_t orientation)
    : TDialog(2000, ownerWindow), chosen(orientation) {
    RegisterPictureButtonClass(); // the template's buttons are of its class
}

void TViewOrientationDialog::DoDataExchange(TDataExchange* dx) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ExchangeControl(dx, kFirstOrientationButton + static_cast<int>(i), &buttons[i]);
    }
}

bool TViewOrientationDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].LoadPicture(TControlPicture::kBitmapPicture, kButtonPicture[i]);
        // Each orientation from 1 to 7 occurs once in the table, so at most one button is
        // selected.
        buttons[i].SetValueRaw(kButtonOrientation[i] == chosen ? 1 : 0);
    }
    return true;
}

// A picture button both chooses and confirms: the choice is stored first, then OnOK ends the
// dialog. Button 1667 is index 1 and so chooses orientation 7.
bool TViewOrientationDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    if (id >= kFirstOrientationButton && id <= kLastOrientationButton) {
        chosen = kButtonOrientation[id - kFirstOrientationButton];
        OnOK();
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

// Cancelling and choosing the orientation already shown both return 0 and leave the view alone.
// The view must not be null, as its orientation is read at once.
int RunViewOrientationDialog(TView3D* view) {
    TViewOrientationDialog dialog(ViewWindow(view), view->orientation);
    if (dialog.DoModal() != platform::kIdOk || dialog.Chosen() == view->orientation) {
        return 0;
    }
    SetView3DOrientation(dialog.Chosen(), view);
    return 1;
}

// Grid Spacing --------------------------------------------------------------------------------

TGridSpacingDialog::TGridSpacingDialog(TView3D* gridView)
    : TDialog(2001, ViewWindow(gridView)), view(gridView) {}

// The check items go through the id table because their ids have a gap (2007); the edits are
// consecutive and are counted from the first.
void TGridSpacingDialog::DoDataExchange(TDataExchange* dx) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        ExchangeControl(dx, kGridItemIds[i], &items[i]);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ExchangeText(dx, kGridFirstEdit + static_cast<int>(i), &texts[i]);
    }
}

bool TGridSpacingDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    items[kGridOn].SetValueRaw(view->snapping ? 1 : 0);
    items[kGridOff].SetValueRaw(view->snapping ? 0 : 1);
    items[kGridVisible].SetValueRaw(view->gridVisible ? 1 : 0);
    items[kGridInvisible].SetValueRaw(view->gridVisible ? 0 : 1);
    texts = {FormatView3DValue(view->gridSpacingX, view), FormatView3DValue(view->gridSpacingY, view),
             FormatView3DValue(view->gridSpacingZ, view)};
    // A two-dimensional view hides the z label, edit and unit (2015, 2012, 2018). The z text is
    // still filled in and still read at OK, so it has to pass the same check as the others.
    if (view->twoDimensional) {
        for (const int id : {kGridZLabel, kGridFirstEdit + 2, kGridFirstUnit + 2}) {
            GetDialogItem(Ref(), id).Show(false);
        }
    }
    for (int i = 0; i < 3; ++i) {
        GetDialogItem(Ref(), kGridFirstUnit + i).SetText(View3DUnitName(view));
    }
    // False carries the texts out to the edits; OnOK passes true to fetch them back.
    return UpdateDialogData(Ref(), false);
}

// Switching snapping on or off sets the grid's visibility to match. Visible and Invisible can
// still be changed afterwards, since OnOK reads the two pairs separately.
bool TGridSpacingDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    if (id == kGridItemIds[kGridOn] || id == kGridItemIds[kGridOff]) {
        const bool on = id == kGridItemIds[kGridOn];
        items[kGridVisible].SetValueRaw(on ? 1 : 0);
        items[kGridInvisible].SetValueRaw(on ? 0 : 1);
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void TGridSpacingDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    double spacing[3] = {};
    if (!ReadViewValues(Ref(), kGridFirstEdit, texts, kFirstSpacingName, true, view, spacing)) {
        return;
    }
    SetGridSpacing(view, spacing[0], spacing[1], spacing[2]);
    view->snapping = items[kGridOn].GetValue() != 0;
    view->gridVisible = items[kGridVisible].GetValue() != 0;
    // The cached dot positions of every orientation were computed from the old spacings; left
    // valid, they would be drawn again unchanged.
    view->gridCacheValid.fill(false);
    EndDialog(platform::kIdOk);
    InvalidateView3DWindow(view);
}

void RunGridSpacingDialog() {
    TGridSpacingDialog dialog(CheckedCurrentView());
    dialog.DoModal();
}

// Depth ---------------------------------------------------------------------------------------

TDrawingDepthDialog::TDrawingDepthDialog(TView3D* depthView, std::int32_t focusSelector)
    : TDialog(2002, ViewWindow(depthView)), view(depthView), focus(focusSelector) {}

void TDrawingDepthDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &buttons[0]);
    ExchangeControl(dx, platform::kIdCancel, &buttons[1]);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ExchangeText(dx, kDepthFirstEdit + static_cast<int>(i), &texts[i]);
    }
}

bool TDrawingDepthDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    if (focus == 0) {
        // NearestOrthoOrientation takes no view, so the dialog's own view is made current for the
        // call.
        TCurrentView3DGuard current(view);
        // Picks the axis that the nearest orientation does not show across or up. Orientations 1
        // and 5 show x and y, so z (3) is chosen; 2 and 6 show x and z, so y (2); the rest leave x
        // (1).
        switch (NearestOrthoOrientation()) {
        case 1:
        case 5:
            focus = 3;
            break;
        case 2:
        case 6:
            focus = 2;
            break;
        default:
            focus = 1;
            break;
        }
    }
    texts = {FormatView3DValue(view->depthCentre.x, view),
             FormatView3DValue(view->depthCentre.y, view),
             FormatView3DValue(view->depthCentre.z, view)};
    for (int i = 0; i < 3; ++i) {
        GetDialogItem(Ref(), kDepthFirstUnit + i).SetText(View3DUnitName(view));
    }
    UpdateDialogData(Ref(), false);
    if (focus >= 1 && focus <= 3) {
        GetDialogItem(Ref(), kDepthFirstEdit + focus - 1).SelectAll();
        // By the Windows dialog convention, false says the focus was placed here, so the default
        // focus does not replace the selected edit. Focus 3 selects edit 2009 + 3 - 1 = 2011.
        return false;
    }
    return true;
}

void TDrawingDepthDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    double centre[3] = {};
    // Positive is false here: a depth centre may be zero or negative.
    if (!ReadViewValues(Ref(), kDepthFirstEdit, texts, kFirstDepthName, false, view, centre)) {
        return;
    }
    view->depthCentre = {centre[0], centre[1], centre[2]};
    // The handles are pixel positions derived from the centre, so they are brought up to date
    // before the window is redrawn.
    UpdateAllDepthHandles(view);
    EndDialog(platform::kIdOk);
    InvalidateView3DWindow(view);
}

int RunDrawingDepthDialog(std::int32_t focus) {
    TDrawingDepthDialog dialog(CheckedCurrentView(), focus);
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
