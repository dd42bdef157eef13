/*
 * Edits surface colours and transparencies, and the animation choices, on copies held by two modal
 * dialogs, so that Cancel changes nothing. The appearance dialog loads its copies in OnInitDialog.
 * Its handlers then alter them for every chosen list item, and RunAppearancesDialog writes them
 * back to the surfaces after OK. Item i of the list, slot i of the copies and surface i are the
 * same surface, counted from 1. The animation dialog works likewise between AnimationSettings and
 * SetAnimationSettings.
 */
#include "designdialogs/appearance_dialogs.h"

#include <algorithm>
#include <cmath>

#include "design/design_prefs.h"
#include "design/undo_manager.h"
#include "document/setup_dialog.h" // the field check and its messages
#include "drawing/graphics_port.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "platform/list_control.h"
#include "render/element_pens.h"

namespace {

constexpr int kTransparencyEdit = 5017;
constexpr int kSurfaceList = 5015;
constexpr int kSwatch = 5016;
constexpr int kUndoNames = 5085;
constexpr int kUndoAppearances = 9;
constexpr std::uint16_t kMidGrey = 0x7FFF;
constexpr int kMaxTransparency = 100;
// String list 1791: the transparency's name.
constexpr int kSetupTexts = 1791;
constexpr int kNameTransparency = 96;

RGBColour16 ToColour(const TSurfaceColour& c) {
    return {c.red, c.green, c.blue, 0, 0};
}

// A surface must both exist and fit the dialog's arrays, whose slot 0 stays unused. With 450
// surfaces, 400 passes and 401 does not.
bool InSurfaceRange(int i) {
    return i >= 1 && i <= SurfaceCount() && i <= kAppearanceSurfaces;
}

} // namespace

TAppearancesDialog::TAppearancesDialog(platform::Window* parentWindow)
    : TDialog(5012, parentWindow) {
    RegisterUserControlClass();
}

void TAppearancesDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, kSurfaceList, &list);
    ExchangeControl(dx, kSwatch, &swatch);
    ExchangeText(dx, kTransparencyEdit, &transparencyText);
}

// Copies the values and fills the item list before FillFromList shows it, since the later handlers
// work on these copies and not on the surfaces.
bool TAppearancesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const int count = std::min(SurfaceCount(), kAppearanceSurfaces);
    surfaces.SetCount(count); // short of memory: the error word is 8, the items made are kept
    for (int i = 1; i <= count; ++i) {
        const TSurface* s = GetSurface(i);
        colours[i] = ToColour(s->colour);
        transparencies[i] = s->transparency;
        TTextItem& item = surfaces.Item(i);
        item.text = s->name;
        item.value = i == GetCurrentSurface() ? 1 : 0;
        item.flag = 0;
    }
    list.FillFromList();
    const int current = GetCurrentSurface();
    // Without a usable current surface the text and swatch keep their initial values, as there is
    // no slot to read.
    if (InSurfaceRange(current)) {
        transparencyText = IntToString(static_cast<std::int32_t>(transparencies[current]));
        swatch.colour = colours[current];
    }
    WriteFields();
    DialogChangedHook(Ref(), true, true);
    GetDialogItem(Ref(), kTransparencyEdit).SelectAll();
    // False tells the dialog manager not to move the focus to its default control.
    return false;
}

// Items were filled in surface order, so the position found also indexes colours and
// transparencies.
int TAppearancesDialog::FirstChosenSurface() const {
    for (int i = 1; i <= surfaces.Count(); ++i) {
        if (surfaces.Item(i).value != 0) {
            return i;
        }
    }
    return -1;
}

RGBColour16 TAppearancesDialog::SurfaceColourOf(int i) const {
    return InSurfaceRange(i) ? colours[i] : RGBColour16{};
}

double TAppearancesDialog::SurfaceTransparencyOf(int i) const {
    return InSurfaceRange(i) ? transparencies[i] : 0.0;
}

void TAppearancesDialog::ShowSwatch(const RGBColour16& colour) {
    swatch.colour = colour;
    swatch.Invalidate(false);
}

// With several surfaces chosen, the fields show the values of the first. With none chosen they
// show 0 and grey and are disabled, so there is nothing to apply an edit to.
void TAppearancesDialog::ListChanged() {
    const int f = FirstChosenSurface();
    const bool any = f != -1;
    GetDialogItem(Ref(), kTransparencyEdit).Enable(any);
    swatch.Enable(any);
    transparencyText = IntToString(any ? static_cast<std::int32_t>(transparencies[f]) : 0);
    ShowSwatch(any ? colours[f] : RGBColour16{kMidGrey, kMidGrey, kMidGrey, 0, 0});
    WriteFields();
}

void TAppearancesDialog::WriteFields() {
    // Setting the edit's text sends a change notification at once, which comes back through
    // OnCommand to TransparencyChanged. The flag must be up for that time: with surfaces of 30 and
    // 70 per cent chosen, showing 30 would otherwise store 30 in both.
    writing = true;
    UpdateDialogData(Ref(), false);
    writing = false;
}

// Runs at each change of the text and stores the value in every chosen surface. Typing 1, 15, 150
// stores 1, then 15, and leaves 15 in place when 150 is out of range; OnOK then refuses the text.
void TAppearancesDialog::TransparencyChanged() {
    if (writing) {
        return; // the text shown for the first chosen surface, not typed
    }
    // Brings the control's text into transparencyText, which is parsed below.
    UpdateDialogData(Ref(), true);
    // read as OK reads it (an expression, the user's decimal separator), so that what OK
    // accepts is what is stored
    double v = 0.0;
    if (!ReadFieldText(TFieldKind::kInteger, transparencyText, &v) || v < 0.0 ||
        v > kMaxTransparency) {
        return; // not a whole percentage (yet): nothing changes
    }
    for (int i = 1; i <= surfaces.Count(); ++i) {
        if (surfaces.Item(i).value != 0) {
            transparencies[i] = v;
        }
    }
}

// The picker opens on the first chosen surface's colour, and the colour picked goes to all chosen
// surfaces. Cancelling it leaves their copies as they were.
void TAppearancesDialog::SwatchClicked() {
    const int f = FirstChosenSurface();
    if (f == -1) {
        return;
    }
    RGBColour16 picked{};
    if (PickColourWithTitle("", colours[f], &picked, true) == 0) {
        return;
    }
    for (int i = 1; i <= surfaces.Count(); ++i) {
        if (surfaces.Item(i).value != 0) {
            colours[i] = picked;
        }
    }
    ShowSwatch(colours[f]);
}

// The low word of wParam is the control's id and the high word its notification code; a click
// carries code 0. Whatever is not handled here must reach the base class, which deals with the
// other commands.
bool TAppearancesDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    const int code = platform::HighWord(wParam);
    if (id == kSurfaceList && code == platform::kLbnSelChange) {
        ListChanged();
        return true;
    }
    if (id == kTransparencyEdit && code == platform::kEnChange) {
        TransparencyChanged();
        return true;
    }
    if (id == kSwatch && code == 0) {
        SwatchClicked();
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

// TransparencyChanged passes over bad text silently, so without this check OK would keep the last
// good value while the field shows another. The check is skipped while the field is disabled, as
// ListChanged leaves it when no surface is chosen.
void TAppearancesDialog::OnOK() {
    TDialogItemHandle& field = GetDialogItem(Ref(), kTransparencyEdit);
    platform::Window* control = platform::DialogItem(GetSafeHwnd(), kTransparencyEdit);
    if (control != nullptr && control->IsEnabled()) {
        const TFieldCheck check = {kTransparencyEdit, 0, TFieldKind::kInteger, 0.0,
                                   double(kMaxTransparency)};
        double percent = 0.0;
        if (const TRefusal refusal = CheckFieldText(
                check, field.GetText(), GetIndString(kSetupTexts, kNameTransparency), &percent)) {
            ShowRefusal(Ref(), kTransparencyEdit, *refusal);
            return;
        }
    }
    TDialog::OnOK();
}

int RunAppearancesDialog() {
    TAppearancesDialog dialog;
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    // Opened only after OK and before the first surface is altered, so the whole set of writes
    // belongs to one undo step.
    BeginUndoableChange(kUndoNames, kUndoAppearances);
    // Bounded as in OnInitDialog: surfaces beyond the 400th have no copy and are left untouched.
    for (int i = 1; i <= std::min(SurfaceCount(), kAppearanceSurfaces); ++i) {
        TSurface* s = GetSurface(i);
        const RGBColour16 c = dialog.SurfaceColourOf(i);
        s->colour.red = c.red;
        s->colour.green = c.green;
        s->colour.blue = c.blue;
        s->transparency = static_cast<std::int32_t>(std::trunc(dialog.SurfaceTransparencyOf(i)));
    }
    return 1;
}

// The colour passed in is copied to the output first, so the picker starts from it. The output is
// therefore written even on Cancel, and callers must test the result before using it.
int PickColourWithTitle(const std::string&, const RGBColour16& in, RGBColour16* out,
                        bool fullOpen) {
    *out = in;
    return PickColour(out, fullOpen);
}

// ---- Animate ----

namespace {

constexpr int kFrameRadios[3] = {5036, 5037, 5038};
constexpr std::int32_t kFrameCounts[3] = {20, 40, 60};
// The order pitch, roll, yaw, save must match the flag arrays in OnInitDialog and OnOK, which are
// walked with the same index.
constexpr int kFlagBoxes[4] = {5039, 5040, 5041, 5044};

} // namespace

TAnimateDialog::TAnimateDialog(std::int32_t frames, std::int32_t pitch, std::int32_t roll,
                               std::int32_t yaw, std::int32_t save, platform::Window* parentWindow)
    : TDialog(5033, parentWindow), values{frames, pitch, roll, yaw, save} {}

void TAnimateDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    for (int k = 0; k < 3; ++k) {
        ExchangeControl(dx, kFrameRadios[k], &frameRadios[k]);
    }
    for (int k = 0; k < 4; ++k) {
        ExchangeControl(dx, kFlagBoxes[k], &flagBoxes[k]);
    }
}

bool TAnimateDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    int ticked = 1;
    for (int k = 0; k < 3; ++k) {
        if (values.frames == kFrameCounts[k]) {
            ticked = k;
        }
    }
    // Stored back so that values holds one of the three offered counts even before OnOK reads the
    // buttons; 30, for instance, becomes 40 here.
    values.frames = kFrameCounts[ticked];
    frameRadios[ticked].SetValue(true);
    const std::int32_t flags[4] = {values.pitch, values.roll, values.yaw, values.save};
    for (int k = 0; k < 4; ++k) {
        flagBoxes[k].SetValue(flags[k] != 0);
    }
    UpdateDialogData(Ref(), false);
    DialogChangedHook(Ref(), true, true);
    return true;
}

// Gathers the controls' state into values before the base class closes the dialog, so the getters
// can be used after DoModal returns. Flags come out as exactly 0 or 1, whatever non-zero value
// came in.
void TAnimateDialog::OnOK() {
    for (int k = 0; k < 3; ++k) {
        if (frameRadios[k].GetValue() != 0) {
            values.frames = kFrameCounts[k];
        }
    }
    std::int32_t* flags[4] = {&values.pitch, &values.roll, &values.yaw, &values.save};
    for (int k = 0; k < 4; ++k) {
        *flags[k] = flagBoxes[k].GetValue() != 0 ? 1 : 0;
    }
    TDialog::OnOK();
}

TAnimationChoice AnimationSettings() {
    const TDesignDrawingSettings& s = DesignDrawingSettings();
    return {DesignPrefValues().animationFrames, s.AnimatePitch, s.AnimateRoll, s.AnimateYaw,
            s.SaveAnimationToDisk};
}

void SetAnimationSettings(const TAnimationChoice& choice) {
    TDesignDrawingSettings& s = DesignDrawingSettings();
    DesignPrefValues().animationFrames = choice.frames;
    s.AnimatePitch = choice.pitch;
    s.AnimateRoll = choice.roll;
    s.AnimateYaw = choice.yaw;
    s.SaveAnimationToDisk = choice.save;
}

int RunAnimateDialog() {
    const TAnimationChoice now = AnimationSettings();
    TAnimateDialog dialog(now.frames, now.pitch, now.roll, now.yaw, now.save);
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    // An unlisted frame count is replaced in the settings on OK even when the user touched
    // nothing, because the dialog had already turned it into 40.
    SetAnimationSettings(
        {dialog.Frames(), dialog.Pitch(), dialog.Roll(), dialog.Yaw(), dialog.Save()});
    return 1;
}
