/*
 * Runs the waveform and grounding dialogs, each with a live profile preview of the hull and the
 * water. A field that is read, or a button that is clicked, writes straight into the water surface
 * record or the stage module's grounding state, and the preview is redrawn from there. Because the
 * settings change while the dialog is open, each dialog keeps the opening values and PutBack
 * restores them on Cancel or when the user declines to invalidate results. CheckFields completes
 * an accepted edit with the values derived from it. The previews borrow the profile view's global
 * zoom and origin for the time of a drawing.
 */
#include "stability/condition_dialogs.h"

#include <algorithm>
#include <cmath>

#include "design/design_grid.h"  // FrameOfReference, DWLHeight
#include "design/design_state.h" // DisplaySwitches
#include "design/position_text.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "document/setup_dialog.h"
#include "drawing/graphics_port.h"
#include "drawing/regions.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "framework/slider_item.h"   // GetScreenRect, ScreenRectToParent
#include "framework/view_services.h" // InvalidatePortRect
#include "platform/dialog.h"
#include "render/datum_drawing.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/view_point.h"
#include "sections/hull_section_set.h" // KeelPointAt
#include "stability/hull_view_curves.h" // DrawHydroEdges
#include "tanks/load_conditions.h"      // ConfirmInvalidateResults

namespace {

constexpr double kPreviewZoom = 0.98;
// The reach puts the polygon's sides and bottom outside the clip rectangle, so only its upper
// edge, the water line, shows in the preview.
constexpr int kOverhang = 10; // pixels the water polygon reaches past the rectangle
constexpr int kStepsPerWave = 12;
constexpr double kFewestSteps = 20.0;
constexpr double kMostSteps = 100.0;
constexpr int kFillPattern = 3;

// Waveform controls.
constexpr int kWaveformTemplate = 5112;
// The field ids 5116 to 5118 and their label ids 5119 to 5121 must stay consecutive and in the
// same order: ShowKind enables them as one range and ReadField finds a label by its distance from
// the height field.
constexpr int kWavePreview = 5115;
constexpr int kHeightField = 5116;
constexpr int kLengthField = 5117;
constexpr int kPhaseField = 5118;
constexpr int kFirstWaveLabel = 5119; // 5119..5121 label the three fields
constexpr int kFlatRadio = 5122;
constexpr int kSineRadio = 5123;
constexpr int kTrochoidRadio = 5124;
constexpr std::int16_t kPhaseDecimals = 2;

// Grounding controls.
constexpr int kGroundingTemplate = 5116;
constexpr int kGroundPreview = 5119;
constexpr int kSingleBox = 5120;
constexpr int kDualBox = 5121;
constexpr int kFirstContactField = 5122; // centre, length, depth of contact 1, then contact 2
constexpr int kFirstContactLabel = 5128;
constexpr int kSecondContactLabel = 5132;

const TFieldCheck kHeightCheck{kHeightField, 0, TFieldKind::kLength, 0.0, kMaxFieldLength};
// The lower limit keeps a typed wavelength above zero, since WaveStepCount divides by it. A height
// of 0 is allowed.
const TFieldCheck kLengthCheck{kLengthField, 0, TFieldKind::kLength, 0.001, kMaxFieldLength};
const TFieldCheck kPhaseCheck{kPhaseField, 0, TFieldKind::kNumber, 0.0, 1.0};

// A typed length (or position): ValidateLengthText, a finite value within the check's range.
// None with *value set, else the message refusing it, the field named name.
TRefusal LengthRefusal(const std::string& typed, const TFieldCheck& check, const std::string& name,
                       double* value) {
    // Validation works on a copy because it may rewrite its text, while the refusal is given the
    // text as typed. *value is written only when nothing is refused.
    std::string text = typed;
    double v = 0.0;
    if (ValidateLengthText(&text, &v) == 0 || !std::isfinite(v)) {
        return UnreadFieldText(check, typed, name);
    }
    if (v < check.lo || v > check.hi) {
        return FieldRangeText(check, name);
    }
    *value = v;
    return std::nullopt;
}

std::string PhaseText(double phase) {
    return NumToStr(phase, kPhaseDecimals, false);
}

// The profile's zoom, origin and design-waterline switch, set for a preview of rect for a
// scope.
class TPreviewProfile {
public:
    // The initialisers save the current values before the body replaces them, so the saving must
    // stay there. The origin becomes the middle of the rectangle in whole pixels: for a width of
    // 201 from 0 it is 100.
    explicit TPreviewProfile(const IntRect& rect)
        : zoom(ViewTables().zoom[view_kind::profile]),
          origin(ViewTables().viewOrigin[view_kind::profile]),
          waterline(DisplaySwitches().ShowDatumWaterline) {
        ViewTables().zoom[view_kind::profile] = kPreviewZoom;
        DisplaySwitches().ShowDatumWaterline = 0;
        ViewTables().viewOrigin[view_kind::profile] = {rect.left + (rect.right - rect.left) / 2,
                                                       rect.top + (rect.bottom - rect.top) / 2};
    }
    // Runs at the end of the scope on an early exit too; without it the main profile view would
    // keep the preview's zoom and origin.
    ~TPreviewProfile() {
        ViewTables().zoom[view_kind::profile] = zoom;
        SetElementPen(pen_mode::copy, element_kind::black, 1, 0);
        ViewTables().viewOrigin[view_kind::profile] = origin;
        DisplaySwitches().ShowDatumWaterline = waterline;
        DrawingPort().ResetPen();
    }
    // A copy would restore the saved values a second time, possibly over newer ones.
    TPreviewProfile(const TPreviewProfile&) = delete;
    TPreviewProfile& operator=(const TPreviewProfile&) = delete;

private:
    double zoom;
    IntPoint origin;
    std::int32_t waterline;
};

void FramePolygon(const TPolygon& polygon) {
    TGraphicsPort& port = DrawingPort();
    // Pen and pattern are set on each call because the filling and the hull drawing before it may
    // leave others behind.
    SetElementPen(pen_mode::copy, element_kind::black, 1, 0);
    port.SetPenPattern(1);
    polygon.Frame(port.Context());
}

template <class Dialog>
int RunModal() {
    Dialog dialog;
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}

} // namespace

int WaveStepCount() {
    const TFrameOfReference frame = FrameOfReference();
    // Twelve steps for each wavelength along the distance between perpendiculars: 100 with a
    // wavelength of 20 gives 60 steps. The clamp raises 12 steps to 20 and reduces 240 to 100.
    const double steps =
        (frame.forwardPerpendicular - frame.aftPerpendicular) / WaterSurface().wavelength *
        kStepsPerWave;
    // Zero divided by zero gives a NaN, which clamp would pass on and lround cannot convert. An
    // infinite quotient needs no such test, as the clamp brings it into range.
    if (std::isnan(steps)) {
        return static_cast<int>(kFewestSteps);
    }
    return static_cast<int>(std::lround(std::clamp(steps, kFewestSteps, kMostSteps)));
}

// Previews ----------------------------------------------------------------------------------

void TProfilePreview::InvalidatePreview() {
    platform::Window* w = GetSafeHwnd();
    // Before MakeReady, or without a window or port, there is nothing to redraw. The dialogs rely
    // on this while they set up their controls.
    if (!ready || w == nullptr || GetPort() == nullptr) {
        return;
    }
    // The preview's port has to be current for InvalidatePortRect, which names no port; the guard
    // covers only this call.
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kMakeCurrent);
    const platform::WindowRect client = w->ClientRect();
    InvalidatePortRect(client.left, client.top, client.right, client.bottom, true);
}

IntRect TProfilePreview::PreviewRect() const {
    const platform::Window* w = GetSafeHwnd();
    if (w == nullptr) {
        return {};
    }
    const platform::WindowRect bounds = ScreenRectToParent(w, GetScreenRect(w));
    // Only the size of the control is taken from its position in the parent, because drawing uses
    // coordinates that start at 0, 0 in the preview itself.
    return IntRect{0, 0, bounds.Width(), bounds.Height()};
}

void TWaveformPreview::Draw() {
    if (!Ready() || CurrentPort() == nullptr) {
        return;
    }
    const IntRect r = PreviewRect();
    CurrentPort()->FrameRect({r.left, r.top, r.right, r.bottom});
    DrawProfilePreview(r);
}

void TGroundingPreview::Draw() {
    if (!Ready() || CurrentPort() == nullptr) {
        return;
    }
    const IntRect r = PreviewRect();
    CurrentPort()->FrameRect({r.left, r.top, r.right, r.bottom});
    DrawProfilePreview(r);
    // Drawn second, since DrawProfilePreview erases the rectangle first.
    DrawGroundingPreview(r);
}

void DrawProfilePreview(const IntRect& rect) {
    TGraphicsPort& port = DrawingPort();
    const platform::Rect r{rect.left, rect.top, rect.right, rect.bottom};
    // The clip and the profile settings are both undone by destructors. The profile is declared
    // later and so is restored first, while the clip still holds.
    TClipSaver clip;
    clip.ClipTo(r);
    TPolygon water;
    port.ResetPen();
    const TPreviewProfile profile(rect);
    // The scale of the preview's own zoom, so that the water and the hull share it.
    const TViewScale scale = ViewScale(rect, view_kind::profile);

    SetElementPen(pen_mode::copy, element_kind::background, 0, 0);
    port.EraseRect(r);
    SetPortForeColour(RGBColour16{0, 0, 0});
    port.FrameRect(r);

    const int n = WaveStepCount();
    double x0 = 0.0, x1 = 0.0, v = 0.0;
    // The x range of the water is the rectangle widened by 10 pixels on each side and converted to
    // design coordinates; v is not used.
    ViewPixelsToDesign(rect.left - kOverhang, 0, scale, view_kind::profile, false, &x0, &v);
    ViewPixelsToDesign(rect.right + kOverhang, 0, scale, view_kind::profile, false, &x1, &v);
    OpenPolygon(water);
    SetElementPen(pen_mode::copy, element_kind::markers, 1, 0);
    // The outline starts below the lower left corner, so the first point of the water line also
    // draws the left side. The line then runs over n + 1 points and closes down the right side and
    // along the bottom.
    PortMoveTo(rect.left - kOverhang, rect.bottom + kOverhang);
    for (int i = 0; i <= n; ++i) {
        const double x = x0 + (x1 - x0) * i / n;
        DrawToViewPoint(x, 0.0, WaterSurfaceHeightAt(x), view_kind::profile, scale, 1, 1);
    }
    PortLineTo(rect.right + kOverhang, rect.bottom + kOverhang);
    PortLineTo(rect.left - kOverhang, rect.bottom + kOverhang);
    ClosePolygon(water);

    // The water is filled before the hull is drawn, so the hull lies over it. FramePolygon then
    // sets pattern 1 again, which the frame below relies on too.
    port.SetPenPattern(kFillPattern);
    PaintPolygon(water, port.Context());
    FramePolygon(water);

    port.FrameRect(r);
    DrawDesignView(rect, view_kind::profile);
    DrawHydroEdges(rect, view_kind::profile);
    FramePolygon(water); // the water line over the hull
    water.Clear();
}

void DrawGroundingPreview(const IntRect& rect) {
    TClipSaver clip;
    clip.ClipTo({rect.left, rect.top, rect.right, rect.bottom});
    DrawingPort().ResetPen();
    // Sets the same zoom and origin as DrawProfilePreview did for this rectangle, whose own
    // settings ended with its scope, so the contacts fall on the hull already drawn.
    const TPreviewProfile profile(rect);
    DrawGroundingContacts(rect);
}

// Both dialogs ------------------------------------------------------------------------------

TConditionDialog::TConditionDialog(int dialogTemplate, platform::Window* parentWindow)
    : TStabilityDialog(dialogTemplate, parentWindow) {
    // Done in the constructor so that the class is registered before DoModal creates the dialog's
    // controls.
    RegisterUserControlClass();
}

void TConditionDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
}

void TConditionDialog::OnCancel() {
    // The edits are already in the shared records, so closing the dialog alone would keep them.
    PutBack();
    TStabilityDialog::OnCancel();
}

bool TConditionDialog::FieldsAndGate() {
    // The fields come first, so the user is asked to give up results only for values that can be
    // accepted. Declining undoes the edits and ends the dialog as cancelled; the false then keeps
    // the derived CheckFields from storing anything more.
    if (!TSetupDialog::CheckFields()) {
        return false;
    }
    if (ConfirmInvalidateResults() == 0) {
        PutBack();
        EndDialog(platform::kIdCancel);
        return false;
    }
    return true;
}

// Gives true when there is nothing to refuse, so a caller can use it directly as its condition for
// going on.
bool TConditionDialog::Refuse(int id, const TRefusal& refusal) {
    if (!refusal) {
        return true;
    }
    ShowRefusal(Ref(), id, *refusal);
    return false;
}

// Waveform -----------------------------------------------------------------------------------

TWaveformDialog::TWaveformDialog(platform::Window* parentWindow)
    : TConditionDialog(kWaveformTemplate, parentWindow) {}

void TWaveformDialog::DoDataExchange(TDataExchange* dx) {
    TConditionDialog::DoDataExchange(dx);
    ExchangeControl(dx, kFlatRadio, &flatButton);
    ExchangeControl(dx, kSineRadio, &sineButton);
    ExchangeControl(dx, kTrochoidRadio, &trochoidButton);
    ExchangeControl(dx, kWavePreview, &preview);
    ExchangeText(dx, kHeightField, &heightText);
    ExchangeText(dx, kLengthField, &lengthText);
    ExchangeText(dx, kPhaseField, &phaseText);
}

bool TWaveformDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // ShowKind writes back the kind the record already has, so the opening copy taken below still
    // equals the state on entry. An unknown kind checks no radio and stays as it is.
    switch (WaterSurface().kind) {
    case water_kind::flat:
        flatButton.SetValue(1);
        ShowKind(water_kind::flat);
        break;
    case water_kind::trochoid:
        trochoidButton.SetValue(1);
        ShowKind(water_kind::trochoid);
        break;
    case water_kind::sine:
        sineButton.SetValue(1);
        ShowKind(water_kind::sine);
        break;
    default:
        break;
    }
    opening = WaterSurface();
    // The record holds half the wave height, so an amplitude of 0.5 is shown as a height of 1.
    heightText = FormatLengthText(2.0 * opening.amplitude);
    lengthText = FormatLengthText(opening.wavelength);
    phaseText = PhaseText(opening.wavePhase);
    // Made ready only after the texts are set; the redraws asked for by ShowKind above have no
    // effect.
    preview.MakeReady();
    ShowFields(kHeightField);
    // By the Windows dialog convention false leaves the focus where the code has put it.
    return false;
}

void TWaveformDialog::ShowKind(int kind) {
    const bool wave = kind != water_kind::flat;
    // The range covers the three fields and their three labels, 5116 to 5121; a flat surface needs
    // none of them.
    for (int id = kHeightField; id <= kFirstWaveLabel + 2; ++id) {
        EnableItem(id, wave);
    }
    if (wave) {
        SelectField(kHeightField);
    }
    // Written to the shared record at once, because the preview draws from that record.
    WaterSurface().kind = kind;
    preview.InvalidatePreview();
}

void TWaveformDialog::ButtonClicked(int id) {
    if (id == kFlatRadio) {
        ShowKind(water_kind::flat);
    } else if (id == kSineRadio) {
        ShowKind(water_kind::sine);
    } else if (id == kTrochoidRadio) {
        ShowKind(water_kind::trochoid);
    }
}

std::vector<int> TWaveformDialog::CheckedFields() const {
    return {kHeightField, kLengthField, kPhaseField};
}

std::string& TWaveformDialog::TextOf(int id) {
    // An id other than height and length gives the phase text, so ReadField filters the ids before
    // it calls this.
    return id == kHeightField ? heightText : (id == kLengthField ? lengthText : phaseText);
}

bool TWaveformDialog::ReadField(int id) {
    if (id != kHeightField && id != kLengthField && id != kPhaseField) {
        return true;
    }
    // A reference to the dialog's own text: refreshing lengthText, phaseText or heightText below
    // also changes what shown gives to ShowItemText.
    std::string& shown = TextOf(id);
    const std::string typed = ItemText(id);
    // A phase of 0.123 is shown as 0.12; reading that text back unchanged would replace the
    // setting by 0.12.
    if (typed == shown) {
        return true; // as shown: the setting keeps the digits its text rounds away
    }
    WaterSurfaceRecord& water = WaterSurface();
    double v = 0.0;
    const TFieldCheck& check =
        id == kHeightField ? kHeightCheck : (id == kLengthField ? kLengthCheck : kPhaseCheck);
    const std::string name = ItemText(kFirstWaveLabel + (id - kHeightField));
    // The phase is a plain number and goes through CheckFieldText, while height and length go
    // through the length reading with its units check.
    if (!Refuse(id, id == kPhaseField ? CheckFieldText(check, typed, name, &v)
                                      : LengthRefusal(typed, check, name, &v))) {
        return false; // its message shown, the text kept to be mended
    }
    if (id == kHeightField) {
        // The field holds the full height from trough to crest: a typed 3 gives an amplitude of
        // 1.5.
        water.amplitude = v / 2.0;
    } else if (id == kLengthField) {
        water.wavelength = v;
        lengthText = FormatLengthText(water.wavelength);
    } else {
        water.wavePhase = v;
        phaseText = PhaseText(water.wavePhase);
    }
    heightText = FormatLengthText(2.0 * water.amplitude);
    ShowItemText(id, shown);
    ShowItemText(kHeightField, heightText); // only what was read is rewritten
    preview.InvalidatePreview();
    return true;
}

bool TWaveformDialog::CheckFields() {
    if (!FieldsAndGate()) {
        return false;
    }
    // The analyses return wavePhase to wavePhaseOffset, so without this the phase just accepted
    // would be lost at the next run. It waits for the gate, since a declined edit must leave no
    // trace.
    WaterSurface().wavePhaseOffset = WaterSurface().wavePhase;
    return true;
}

void TWaveformDialog::PutBack() {
    // crestOrigin is absent because this dialog does not change it. A member that becomes editable
    // here must be added.
    WaterSurfaceRecord& water = WaterSurface();
    water.kind = opening.kind;
    water.amplitude = opening.amplitude;
    water.wavelength = opening.wavelength;
    water.wavePhaseOffset = opening.wavePhaseOffset;
    water.wavePhase = opening.wavePhase;
}


// Grounding ----------------------------------------------------------------------------------

namespace {

// Field k (0..5: centre, length, depth of contact 1, then of contact 2) in the grounding
// record's values (see GroundingContacts: contact 1 at 3..5, contact 2 at 0..2, each as depth,
// length, centre).
double& ContactValue(int k) {
    const int contact = k / 3;
    // The dialog's order is turned round within each contact and the contacts are swapped: field 0
    // is slot 5, field 2 slot 3, field 3 slot 2 and field 5 slot 0.
    const int slot = (contact == 0 ? 3 : 0) + (2 - k % 3);
    return StageModule().grounding.values[slot];
}

// What field k is shown relative to: the zero point's x for a centre, the DWL for a depth.
double ContactOffset(int k) {
    // A length is a difference and needs no reference, so its offset is 0.
    switch (k % 3) {
    case 0:
        return GetZeroPoint().x;
    case 2:
        return DWLHeight();
    default:
        return 0.0;
    }
}

TFieldCheck ContactCheck(int k) {
    // Only a length must not be negative. The limits apply to the value as typed, before
    // ContactOffset is added.
    const double lo = k % 3 == 1 ? 0.0 : -kMaxFieldLength;
    return TFieldCheck{kFirstContactField + k, 0, TFieldKind::kLength, lo, kMaxFieldLength};
}

Point3D KeelPoint(double x) {
    Point3D p;
    KeelPointAt(x, &p); // the origin outside the hull sections
    return p;
}

} // namespace

TGroundingDialog::TGroundingDialog(platform::Window* parentWindow)
    : TConditionDialog(kGroundingTemplate, parentWindow) {}

void TGroundingDialog::DoDataExchange(TDataExchange* dx) {
    TConditionDialog::DoDataExchange(dx);
    ExchangeControl(dx, kSingleBox, &singleBox);
    ExchangeControl(dx, kDualBox, &dualBox);
    ExchangeControl(dx, kGroundPreview, &preview);
    for (int k = 0; k < 6; ++k) {
        ExchangeText(dx, kFirstContactField + k, &texts[static_cast<std::size_t>(k)]);
    }
}

bool TGroundingDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    TGroundingState& g = StageModule().grounding;
    // Saved before the two steps below, because ModeFromBoxes writes the mode each time they run.
    openingMode = g.mode;
    singleBox.SetValue(g.mode == 1 || g.mode == 2 ? 1 : 0);
    dualBox.SetValue(g.mode == 2 ? 1 : 0);
    SinglePointStep();
    DualPointStep();
    for (int k = 0; k < 6; ++k) {
        openingValues[static_cast<std::size_t>(k)] = ContactValue(k);
        // Shown relative to the reference: a stored centre of 53 with the zero point at x = 50
        // appears as 3.
        texts[static_cast<std::size_t>(k)] = FormatLengthText(ContactValue(k) - ContactOffset(k));
    }
    preview.MakeReady();
    ShowFields(kFirstContactField);
    return false;
}

void TGroundingDialog::SinglePointStep() {
    const bool on = singleBox.GetValue() != 0;
    for (int k = 0; k < 3; ++k) {
        EnableItem(kFirstContactField + k, on);
    }
    if (on) {
        // During OnInitDialog the preview is not ready yet, and the test keeps the selection from
        // moving then.
        if (preview.Ready()) {
            SelectField(kFirstContactField);
        }
    } else if (dualBox.GetValue() != 0) {
        // A second contact cannot stand without the first. The box is cleared before the call, so
        // DualPointStep finds it off and does not call back.
        dualBox.SetValue(0);
        DualPointStep();
    }
    ModeFromBoxes();
    preview.InvalidatePreview();
}

void TGroundingDialog::DualPointStep() {
    const bool on = dualBox.GetValue() != 0;
    for (int k = 3; k < 6; ++k) {
        EnableItem(kFirstContactField + k, on);
    }
    if (on) {
        if (preview.Ready()) {
            SelectField(kFirstContactField + 3);
        }
        // The reverse rule: switching on the second contact switches on the first. SinglePointStep
        // then sees its box set, so the mutual calls end after one level.
        if (singleBox.GetValue() == 0) {
            singleBox.SetValue(1);
            SinglePointStep();
        }
    }
    ModeFromBoxes();
    preview.InvalidatePreview();
}

void TGroundingDialog::ModeFromBoxes() {
    const bool single = singleBox.GetValue() != 0;
    const bool dual = dualBox.GetValue() != 0;
    // The second box alone counts as 0; that combination occurs only in passing, while one step is
    // still correcting the other box.
    StageModule().grounding.mode = single && dual ? 2 : (single ? 1 : 0);
}

void TGroundingDialog::ButtonClicked(int id) {
    if (id == kSingleBox) {
        SinglePointStep();
    } else if (id == kDualBox) {
        DualPointStep();
    }
}

std::vector<int> TGroundingDialog::CheckedFields() const {
    std::vector<int> ids;
    // All six fields are listed even when a contact is switched off.
    for (int k = 0; k < 6; ++k) {
        ids.push_back(kFirstContactField + k);
    }
    return ids;
}

bool TGroundingDialog::ReadField(int id) {
    const int k = id - kFirstContactField;
    if (k < 0 || k >= 6) {
        return true;
    }
    std::string& shown = texts[static_cast<std::size_t>(k)];
    const std::string typed = ItemText(id);
    if (typed == shown) {
        return true;
    }
    const TFieldCheck check = ContactCheck(k);
    // The labels of the two contacts form separate id ranges: field 1 has label 5129 and field 4
    // has 5133.
    const std::string name = ItemText((k < 3 ? kFirstContactLabel : kSecondContactLabel) + k % 3);
    double v = 0.0;
    if (!Refuse(id, LengthRefusal(typed, check, name, &v))) {
        return false;
    }
    const double offset = ContactOffset(k);
    // The inverse of the display: with the zero point at x = 50 a typed centre of 3 is stored as
    // 53 and shown again as 3.
    ContactValue(k) = v + offset;
    shown = FormatLengthText(ContactValue(k) - offset);
    ShowItemText(id, shown);
    preview.InvalidatePreview();
    return true;
}

bool TGroundingDialog::CheckFields() {
    if (!FieldsAndGate()) {
        return false;
    }
    TGroundingState& g = StageModule().grounding;
    for (int contact = 0; contact < 2; ++contact) {
        const double centre = ContactValue(3 * contact);
        const double half = ContactValue(3 * contact + 1) / 2.0;
        // The centres go to points 0 and 1, the ends of contact 1 to 2 and 3, those of contact 2
        // to 4 and 5. A first contact centred at 10 with length 4 takes keel points at x = 10, 8
        // and 12.
        g.points[contact] = KeelPoint(centre);
        g.points[2 + 2 * contact] = KeelPoint(centre - half);
        g.points[3 + 2 * contact] = KeelPoint(centre + half);
    }
    // The stage points start out equal to the design points, so both sets must be filled before
    // this copy.
    std::copy(std::begin(g.points), std::end(g.points), std::begin(g.stagePoints));
    return true;
}

void TGroundingDialog::PutBack() {
    // The points need no restoring, because CheckFields writes them only after the gate has been
    // passed.
    StageModule().grounding.mode = openingMode;
    for (int k = 0; k < 6; ++k) {
        ContactValue(k) = openingValues[static_cast<std::size_t>(k)];
    }
}


int RunWaveformDialog() {
    return RunModal<TWaveformDialog>();
}

int RunGroundingDialog() {
    return RunModal<TGroundingDialog>();
}
