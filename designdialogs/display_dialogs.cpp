/*
 * Runs two modal dialogs that edit how the design is drawn. The contour dialog loads its boxes
 * from the shared display switches, and on OK writes them back and marks the affected curves of
 * the surfaces as out of date. The rendering dialog works on its own copy of the settings: clicks
 * change that copy and enable or grey the dependent controls. The chosen radio button is held
 * apart from the copied mode, so RunRenderingDialog joins the two before it stores anything, and a
 * cancelled dialog leaves the settings alone.
 */
#include "designdialogs/display_dialogs.h"

#include "design/design_state.h"
#include "design/design_writer.h"
#include "document/setup_dialog.h" // the field check and its messages
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/toolbox.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "render/element_pens.h"

namespace {

// A box of the Contours dialog: its switch and the recompute flag of its family (none: null).
struct TContourBox {
    int id;
    std::int32_t TDisplaySwitches::*show;
    std::int32_t TSurface::*dirty;
};

// Row k belongs to boxes[k] and opened[k]. Bonded edges and edges share one flag, so a change of
// either marks the same curves; a row with a null flag changes only its switch.
constexpr TContourBox kContourBoxes[designdialogs::kContourSwitchCount] = {
    {5032, &TDisplaySwitches::ShowSections, &TSurface::sectionsDirty},
    {5033, &TDisplaySwitches::ShowWaterlines, &TSurface::waterlinesDirty},
    {5034, &TDisplaySwitches::ShowButtocks, &TSurface::buttocksDirty},
    {5035, &TDisplaySwitches::ShowDiagonals, &TSurface::diagonalsDirty},
    {5036, &TDisplaySwitches::ShowIntersections, &TSurface::intersectionsDirty},
    {5037, &TDisplaySwitches::ShowBondedEdges, &TSurface::edgesDirty},
    {5038, &TDisplaySwitches::ShowFeatureLines, nullptr},
    {5039, &TDisplaySwitches::ShowParametrics, nullptr},
    {5040, &TDisplaySwitches::ShowEdges, &TSurface::edgesDirty},
    {5041, &TDisplaySwitches::ShowSurfaceCurves, &TSurface::stringersDirty},
    {5042, &TDisplaySwitches::ShowInclinedSections, &TSurface::inclinedDirty},
    {5043, &TDisplaySwitches::ShowDeductedSections, nullptr},
};

} // namespace

namespace designdialogs {

TContoursDialog::TContoursDialog(platform::Window* parentWindow) : TDialog(5029, parentWindow) {}

void TContoursDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    for (int k = 0; k < kContourSwitchCount; ++k) {
        ExchangeControl(dx, kContourBoxes[k].id, &boxes[k]);
    }
}

bool TContoursDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const TDisplaySwitches& show = DisplaySwitches();
    for (int k = 0; k < kContourSwitchCount; ++k) {
        opened[k] = show.*kContourBoxes[k].show;
        boxes[k].SetValue(opened[k] != 0);
    }
    UpdateDialogData(Ref(), false);
    DialogChangedHook(Ref(), true, true);
    return true;
}

void TContoursDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    TDisplaySwitches& show = DisplaySwitches();
    for (int k = 0; k < kContourSwitchCount; ++k) {
        // Stored as 0 or 1 whatever nonzero value the box reports.
        const std::int32_t now = boxes[k].GetValue() != 0 ? 1 : 0;
        show.*kContourBoxes[k].show = now;
        // The comparison is with the value at opening, so clicking a box twice marks nothing,
        // while turning a family off marks it just as turning it on does.
        if (now == opened[k] || kContourBoxes[k].dirty == nullptr) {
            continue;
        }
        for (int i = 1; i <= SurfaceCount(); ++i) {
            GetSurface(i)->*kContourBoxes[k].dirty = 1;
        }
    }
    // The datum waterline has no box of its own and follows the waterlines, whether or not they
    // changed.
    show.ShowDatumWaterline = show.ShowWaterlines;
    EndDialog(platform::kIdOk);
}

} // namespace designdialogs

int RunContoursDialog() {
    designdialogs::TContoursDialog dialog;
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}

// ---- Rendering Selection ----

namespace {

// The switch sits directly before the radios, so 5033..5040 map to one button array by subtracting
// 5033. A mode's radio is 5034 plus the mode: Gaussian, mode 3, is 5037.
constexpr int kRenderingSwitch = 5033;
constexpr int kFirstModeRadio = 5034; // modes 0..6 on 5034..5040
constexpr int kLastModeRadio = 5040;
constexpr int kSmoothRadio = 5035;
constexpr int kBrightnessEdit = 5041;
constexpr int kNegativeBox = 5042;
constexpr int kPositiveBox = 5043;
constexpr int kContoursBox = 5044;
constexpr int kBrightnessLabel = 5045;
constexpr double kMinBrightness = 1.0;
constexpr double kMaxBrightness = 10.0;
// String list 1793: the brightness level's name.
constexpr int kFieldNames = 1793;
constexpr int kNameBrightness = 13;

} // namespace

double DefaultBrightness(std::int32_t mode) {
    switch (mode) {
    case kRenderGaussian:
    case kRenderConvexity:
        return 4.0;
    case kRenderLongitudinal:
        return 5.0;
    case kRenderTransverse:
        return 3.0;
    default:
        return 0.0;
    }
}

TRenderingDialog::TRenderingDialog(const TRenderingChoice& settings, platform::Window* parentWindow)
    : TDialog(5030, parentWindow), choice(settings) {}

void TRenderingDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        ExchangeControl(dx, kRenderingSwitch + k, &buttons[k]);
    }
    ExchangeControl(dx, kNegativeBox, &negativeBox);
    ExchangeControl(dx, kPositiveBox, &positiveBox);
    ExchangeControl(dx, kContoursBox, &contoursBox);
    ExchangeText(dx, kBrightnessEdit, &brightnessText);
}

// Derived from the radio, since clicks never update choice.mode: radio 5039 gives 5039 - 5034 = 5,
// transverse.
std::int32_t TRenderingDialog::ChosenMode() const {
    return chosenRadio - kFirstModeRadio;
}

void TRenderingDialog::Enable(int id, bool enable) {
    GetDialogItem(Ref(), id).Enable(enable);
}

// An id other than the three named boxes is taken as an index into buttons, so it must lie in
// 5033..5040; the switch gives index 0 and the last radio 7.
void TRenderingDialog::Check(int id, bool check) {
    TCheckBoxItem* box = id == kNegativeBox   ? &negativeBox
                         : id == kPositiveBox ? &positiveBox
                         : id == kContoursBox ? &contoursBox
                                              : &buttons[id - kRenderingSwitch];
    box->SetValue(check);
}

// Sets the exchanged string and the control together, so that a later data exchange in either
// direction does not bring back an older text.
void TRenderingDialog::ShowBrightness(std::int16_t decimals) {
    brightnessText = NumToStr(choice.brightness, decimals, true);
    GetDialogItem(Ref(), kBrightnessEdit).SetText(brightnessText);
}

// Brings the controls back after rendering is switched on. The smooth radio stays greyed even
// here, though it is still shown checked when the stored mode is smooth. For a curvature mode the
// call to CurvatureOptions also replaces the brightness with that mode's default.
void TRenderingDialog::EnableAll() {
    Enable(kFirstModeRadio, true);
    Enable(kFirstModeRadio + kRenderNone, true);
    Enable(kContoursBox, chosenRadio != kSmoothRadio);
    Enable(kSmoothRadio, false);
    for (int id = kFirstModeRadio + kRenderGaussian; id <= kLastModeRadio; ++id) {
        Enable(id, true);
    }
    CurvatureOptions();
    for (int id = kFirstModeRadio; id <= kLastModeRadio; ++id) {
        Check(id, id == chosenRadio);
    }
    Check(kContoursBox, choice.showContours != 0);
}

// Does nothing while rendering is on, which lets OnInitDialog call it unconditionally. It clears
// the controls only: chosenRadio and the flags in choice keep their values, and EnableAll shows
// them again when rendering returns.
void TRenderingDialog::DisableAll() {
    if (choice.renderingOn != 0) {
        return;
    }
    for (int id = kFirstModeRadio; id <= kLastModeRadio; ++id) {
        Check(id, false);
        Enable(id, false);
    }
    Check(kContoursBox, false);
    Enable(kContoursBox, false);
    ShadingOptions();
}

// Opens the brightness and sign controls for a curvature mode. Each call discards the brightness
// in the field: choosing transverse after typing 7 shows 3.
void TRenderingDialog::CurvatureOptions() {
    if (choice.renderingOn == 0 || !CurvatureChosen()) {
        return;
    }
    for (int id : {kBrightnessEdit, kBrightnessLabel, kNegativeBox, kPositiveBox}) {
        Enable(id, true);
    }
    Check(kNegativeBox, choice.showNegative != 0);
    Check(kPositiveBox, choice.showPositive != 0);
    choice.brightness = DefaultBrightness(ChosenMode());
    ShowBrightness(2);
}

// Greys the curvature controls unless rendering is on with a curvature mode. The sign boxes are
// cleared on screen only, so the flags are still there when CurvatureOptions shows them again. The
// contours box depends on the rendering switch and the smooth mode alone, so it is set in either
// case.
void TRenderingDialog::ShadingOptions() {
    if (choice.renderingOn == 0 || !CurvatureChosen()) {
        for (int id : {kNegativeBox, kPositiveBox}) {
            Check(id, false);
            Enable(id, false);
        }
        Enable(kBrightnessEdit, false);
        Enable(kBrightnessLabel, false);
    }
    Enable(kContoursBox, choice.renderingOn != 0 && chosenRadio != kSmoothRadio);
}

bool TRenderingDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const std::int32_t mode = choice.mode;
    const double stored = choice.brightness;
    // A mode outside 0..6 falls back to the radio of kRenderNone: a stored 9 selects 5036, and OK
    // then stores mode 2.
    chosenRadio = mode >= kRenderSimple && mode <= kRenderConvexity && mode != kRenderNone
                      ? kFirstModeRadio + mode
                      : kFirstModeRadio + kRenderNone;
    Check(chosenRadio, true);
    Check(kRenderingSwitch, choice.renderingOn != 0);
    EnableAll();
    choice.brightness = stored; // over the default a curvature mode set
    ShowBrightness(3);
    // With rendering on this returns at once, and ShadingOptions then greys whatever the mode does
    // not use; with rendering off it undoes what EnableAll has just opened.
    DisableAll();
    ShadingOptions();
    UpdateDialogData(Ref(), false);
    DialogChangedHook(Ref(), true, true);
    return true;
}

bool TRenderingDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    if (platform::HighWord(wParam) != platform::kBnClicked) {
        return TDialog::OnCommand(wParam, lParam);
    }
    if (id == kRenderingSwitch) {
        // The flag in choice is what counts, and the box is set from it, so the two agree after
        // each click.
        choice.renderingOn = choice.renderingOn != 0 ? 0 : 1;
        Check(kRenderingSwitch, choice.renderingOn != 0);
        if (choice.renderingOn != 0) {
            EnableAll();
        } else {
            DisableAll();
        }
        return true;
    }
    if (id >= kFirstModeRadio && id <= kLastModeRadio) {
        // Set before the calls below, because CurvatureChosen and ChosenMode both read it.
        chosenRadio = id;
        for (int r = kFirstModeRadio; r <= kLastModeRadio; ++r) {
            Check(r, r == id);
        }
        if (CurvatureChosen()) {
            CurvatureOptions();
        } else {
            ShadingOptions();
        }
        return true;
    }
    if (id == kNegativeBox || id == kPositiveBox) {
        const bool negative = id == kNegativeBox;
        std::int32_t& flag = negative ? choice.showNegative : choice.showPositive;
        std::int32_t& other = negative ? choice.showPositive : choice.showNegative;
        flag = flag != 0 ? 0 : 1;
        Check(id, flag != 0);
        // At least one sign stays shown: with only negative values on, clicking that box turns it
        // off and positive values on. Clearing one of two checked boxes leaves the other as it is.
        if (flag == 0) {
            other = 1;
            Check(negative ? kPositiveBox : kNegativeBox, true);
        }
        return true;
    }
    if (id == kContoursBox) {
        choice.showContours = choice.showContours != 0 ? 0 : 1;
        Check(kContoursBox, choice.showContours != 0);
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

// A bad brightness blocks OK only where it would be used, so text left behind in a greyed field
// cannot keep the dialog open.
void TRenderingDialog::OnOK() {
    if (choice.renderingOn != 0 && CurvatureChosen() && !CheckBrightness()) {
        return;
    }
    TDialog::OnOK();
}

bool TRenderingDialog::CheckBrightness() {
    const TFieldCheck check = {kBrightnessEdit, 0, TFieldKind::kNumber, kMinBrightness,
                               kMaxBrightness};
    // Reads the control itself rather than brightnessText, which may still hold the text last
    // shown. The parsed number is dropped here; StoreRenderingChoice reads the text again.
    TDialogItemHandle& field = GetDialogItem(Ref(), kBrightnessEdit);
    double brightness = 0.0;
    const TRefusal refusal = CheckFieldText(
        check, field.GetText(), GetIndString(kFieldNames, kNameBrightness), &brightness);
    if (!refusal) {
        return true;
    }
    ShowRefusal(Ref(), kBrightnessEdit, *refusal);
    return false;
}

TRenderingChoice CurrentRenderingChoice() {
    const TDesignDrawingSettings& s = DesignDrawingSettings();
    // The values are matched to the fields of TRenderingChoice by position, so reordering that
    // struct means reordering this list.
    return {DisplaySwitches().HiddenSurfaceElimination, SurfaceSettings().shadingMode,
            s.BrightnessLevel, s.ShowNegativeValues, s.ShowPositiveValues, s.ShowSurfaceContours};
}

void StoreRenderingChoice(const TRenderingChoice& choice, const std::string& brightnessText) {
    DisplaySwitches().HiddenSurfaceElimination = choice.renderingOn;
    if (choice.renderingOn == 0) {
        return;
    }
    TDesignDrawingSettings& s = DesignDrawingSettings();
    SurfaceSettings().shadingMode = choice.mode;
    // The other modes leave the stored brightness and sign flags alone, so they survive a spell in
    // a simple or unshaded mode. The contours flag below is stored for each mode.
    if (choice.mode >= kRenderGaussian && choice.mode <= kRenderConvexity) {
        double brightness = 0.0;
        if (!ReadFieldText(TFieldKind::kNumber, brightnessText, &brightness) || // as OK reads it
            brightness < kMinBrightness ||
            brightness > kMaxBrightness) {
            SysBeep(1);
            brightness = DefaultBrightness(choice.mode);
        }
        s.BrightnessLevel = brightness;
        s.ShowNegativeValues = choice.showNegative;
        s.ShowPositiveValues = choice.showPositive;
    }
    s.ShowSurfaceContours = choice.showContours;
}

int RunRenderingDialog() {
    TRenderingDialog dialog(CurrentRenderingChoice());
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    TRenderingChoice chosen = dialog.Choice();
    // Choice() still carries the mode the dialog was opened with, so the radio's mode has to
    // replace it before storing.
    chosen.mode = dialog.ChosenMode();
    StoreRenderingChoice(chosen, dialog.BrightnessText());
    BackupDesign(0);
    return 1;
}
