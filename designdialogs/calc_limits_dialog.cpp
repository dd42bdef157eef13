/*
 * Lets the user choose an aft and a forward limit while a profile preview draws both. The limits
 * are held as design x and the field texts show them relative to the zero point, so a typed length
 * gets the zero point's x added before it is stored. TakeLimit carries an edited text into its
 * limit, and the preview draws from the limits, not from the texts. The display switches are
 * shared state: they are saved on opening, overwritten by each preview draw, and put back by OK,
 * Cancel or the destructor, whichever comes first.
 */
#include "designdialogs/calc_limits_dialog.h"

#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "designdialogs/length_field.h"
#include "designdialogs/surface_check_dialog.h"
#include "drawing/graphics_port.h"
#include "foundation/alerts.h" // ParamSubstitute
#include "foundation/string_list.h"
#include "foundation/units_module.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"

namespace {

constexpr int kTemplate = 5080;
constexpr int kPreview = 5083;
constexpr int kUseDwl = 5084;
constexpr int kExtremities = 5085;
constexpr int kSetRange = 5086;
constexpr int kAftField = 5087;
constexpr int kForwardField = 5088;
constexpr int kSurfaces = 5089;
constexpr int kVisibleSurfacePrompts = 135;
// String list 1791: the limits' names and the message refusing them in the wrong order.
constexpr int kSetupTexts = 1791;
constexpr int kOrderMessage = 63; // "^0 must be forward of ^1 (more than ^2)."
constexpr double kPreviewZoom = 0.98;
constexpr int kLimitPattern = 3;   // dotted
constexpr int kStationPattern = 1; // solid

// Kept in the order of texts and written, aft first, so that the answer of LimitOf indexes all
// three. The range applies to the length as typed, before the zero point is added.
const TFieldCheck kLimitChecks[2] = {
    {kAftField, kNameAftLimit, TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength},
    {kForwardField, kNameForwardLimit, TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength},
};

// A plain profile: sections, edges, contours and the datum waterline; no other contour
// family, feature or inclined lines, surface curves, control net, grid, labels or markers.
void SetPreviewDisplaySwitches() {
    // These are the design's own switches and nothing is saved here, so a caller has to save them
    // beforehand, as OnInitDialog does.
    TDisplaySwitches& show = DisplaySwitches();
    for (std::int32_t TDisplaySwitches::*on :
         {&TDisplaySwitches::ShowSections, &TDisplaySwitches::ShowEdges,
          &TDisplaySwitches::ShowDatumWaterline, &TDisplaySwitches::ShowContours}) {
        show.*on = 1;
    }
    for (std::int32_t TDisplaySwitches::*off :
         {&TDisplaySwitches::ShowWaterlines, &TDisplaySwitches::ShowButtocks,
          &TDisplaySwitches::ShowDiagonals, &TDisplaySwitches::ShowIntersections,
          &TDisplaySwitches::ShowParametrics, &TDisplaySwitches::ShowSurfaceCurves,
          &TDisplaySwitches::ShowGrid, &TDisplaySwitches::MarkersMode,
          &TDisplaySwitches::ShowFeatureLines, &TDisplaySwitches::ShowInclinedSections,
          &TDisplaySwitches::ShowNet, &TDisplaySwitches::ShowAllControlPoints,
          &TDisplaySwitches::ShowGridLabels}) {
        show.*off = 0;
    }
}

// A vertical line across rect at design x.
void DrawStationLine(TGraphicsPort& port, const IntRect& rect, const TViewScale& scale,
                     double x) {
    const int h = DesignToViewPixels(x, 0.0, scale, view_kind::profile).x;
    port.MoveTo(h, rect.top);
    port.LineTo(h, rect.bottom);
}

} // namespace

void DrawLimitsPreview(const IntRect& rect, double aft, double forward) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    TDrawStateSaver saver;
    saver.SaveColours();
    SetPreviewDisplaySwitches();
    TViewTables& views = ViewTables();
    // The preview borrows the profile view's own zoom and origin. They are copied first and put
    // back at the end of the block; a return in between would leave the profile view at the
    // preview's scale.
    const double zoom = views.zoom[view_kind::profile];
    const IntPoint origin = views.viewOrigin[view_kind::profile];
    const platform::Rect r{rect.left, rect.top, rect.right, rect.bottom};
    {
        TClipSaver clip;
        clip.ClipTo(r);
        port->ResetPen();
        views.zoom[view_kind::profile] = kPreviewZoom;
        // The halves are whole pixels: a rectangle from 10 to 111 has its centre at 10 + 50 = 60.
        views.viewOrigin[view_kind::profile] = {rect.left + (rect.right - rect.left) / 2,
                                                rect.top + (rect.bottom - rect.top) / 2};
        SetElementPen(pen_mode::copy, element_kind::background, 0, 0);
        port->EraseRect(r);
        SetElementPen(pen_mode::copy, element_kind::background, 1, 0);
        port->ResetPen();
        port->FrameRect(r);
        DrawDesignView(rect, view_kind::profile);
        port->ResetPen();
        // the lines at the drawing's own scale and origin, so that they meet the profile
        const TViewScale scale = ViewScale(rect, view_kind::profile);
        SetElementPen(pen_mode::copy, element_kind::labels, 1, 0);
        // The pattern stays on the port until it is set again, so both limits are drawn before the
        // change to the station pattern.
        port->SetPenPattern(kLimitPattern);
        DrawStationLine(*port, rect, scale, aft);
        DrawStationLine(*port, rect, scale, forward);
        port->SetPenPattern(kStationPattern);
        for (double f : kLimitStationFractions) {
            // Fractions count from the forward end: with aft 0 and forward 10, 0.1 gives 9 and
            // 0.95 gives 0.5.
            DrawStationLine(*port, rect, scale, forward - (forward - aft) * f);
        }
        views.zoom[view_kind::profile] = zoom;
        views.viewOrigin[view_kind::profile] = origin;
    }
}

// TLimitsPreview ------------------------------------------------------------------------------

void TLimitsPreview::Init() {
    if (GetPort() == nullptr) {
        return;
    }
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kMakeCurrent);
    SetElementPen(pen_mode::copy, element_kind::background, 1, 0);
}

void TLimitsPreview::Draw() {
    platform::Window* w = GetSafeHwnd();
    // The dialog pointer is null until OnInitDialog sets it, after the display flags are saved. A
    // paint before that draws nothing and so cannot overwrite switches that are not yet saved.
    if (dialog == nullptr || w == nullptr) {
        return;
    }
    const platform::WindowRect client = w->ClientRect();
    // The limits are fetched at each paint, so after a change of limit a Redraw is enough.
    DrawLimitsPreview(IntRect{0, 0, client.Width(), client.Height()}, dialog->AftLimit(),
                      dialog->ForwardLimit());
}

void TLimitsPreview::Redraw() {
    if (GetSafeHwnd() != nullptr) {
        Invalidate(true);
    }
}

// TCalcLimitsDialog ---------------------------------------------------------------------------

TCalcLimitsDialog::TCalcLimitsDialog(platform::Window* parentWindow)
    : TSetupDialog(kTemplate, parentWindow) {
    RegisterUserControlClass();
}

TCalcLimitsDialog::~TCalcLimitsDialog() {
    // Covers a dialog destroyed without passing OK or Cancel; after either of them the flag is
    // clear and this does nothing.
    RestoreSwitches();
}

void TCalcLimitsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, kPreview, &preview);
    ExchangeControl(dx, kUseDwl, &useDwlButton);
    ExchangeControl(dx, kExtremities, &extremitiesButton);
    ExchangeControl(dx, kSetRange, &setRangeButton);
    ExchangeControl(dx, kSurfaces, &surfacesButton);
    ExchangeText(dx, kAftField, &texts[0]);
    ExchangeText(dx, kForwardField, &texts[1]);
}

bool TCalcLimitsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    SaveDisplayFlags();
    // Set only once the flags are saved, so RestoreSwitches cannot put back flags that were never
    // stored.
    switchesSaved = true;
    preview.dialog = this;
    useDwlButton.SetValueRaw(1);
    setRangeButton.SetValueRaw(0);
    // The DWL ends are kept apart from the limits, so the button can bring them back after the
    // limits were edited.
    DWLLengthExtents(&dwlAft, &dwlForward);
    aft = dwlAft;
    forward = dwlForward;
    ShowLimits();
    SetPortCursor(GetCursorForKind(), false);
    WriteFields();
    return true;
}

void TCalcLimitsDialog::ShowLimits() {
    const double zeroX = GetZeroPoint().x;
    texts[0] = written[0] = ShownLength(aft - zeroX);
    texts[1] = written[1] = ShownLength(forward - zeroX);
}

void TCalcLimitsDialog::RestoreSwitches() {
    // The flag lets OK or Cancel and then the destructor call this in turn, with only the first
    // call restoring.
    if (switchesSaved) {
        RestoreDisplayFlags();
        switchesSaved = false;
    }
}

int TCalcLimitsDialog::LimitOf(int id) {
    return id == kAftField ? 0 : (id == kForwardField ? 1 : -1);
}

bool TCalcLimitsDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    // Focus alone changes the buttons; the limits keep their values until a text is taken.
    if (LimitOf(id) >= 0 && platform::HighWord(wParam) == platform::kEnSetFocus) {
        useDwlButton.SetValueRaw(0); // the buttons' state is their windows'; the texts stay
        setRangeButton.SetValueRaw(1);
        return true;
    }
    return TSetupDialog::OnCommand(wParam, lParam);
}

std::vector<int> TCalcLimitsDialog::CheckedFields() const {
    return {kAftField, kForwardField};
}

// Nothing is stored until the text has been read and found in range, so a failure leaves the
// limit, its written text and the preview alone. The caller must report a 0, while -1 means that
// the message was already shown. With the zero point at x 2.5, a typed length of 10 gives a limit
// of 12.5.
int TCalcLimitsDialog::TakeLimit(int limit) {
    // Fetches both texts, so that WriteFields below puts the other field back as it was typed.
    ReadFields();
    const std::size_t k = static_cast<std::size_t>(limit);
    double value = 0.0;
    if (!ReadLengthText(texts[k], &value)) {
        return 0;
    }
    if (value < kLimitChecks[k].lo || value > kLimitChecks[k].hi) {
        ShowRefusal(Ref(), kLimitChecks[k].id, FieldRangeText(kLimitChecks[k]));
        return -1;
    }
    // A refused text never gets this far and still differs from written, so ReadField will examine
    // it again at OK.
    texts[k] = written[k] = FormattedLength(value);
    (limit == 0 ? aft : forward) = GetZeroPoint().x + value;
    preview.Redraw();
    WriteFields();
    return 1;
}

void TCalcLimitsDialog::FieldLeft(int id) {
    const int limit = LimitOf(id);
    if (limit >= 0 && TakeLimit(limit) == 0) {
        ShowRefusal(Ref(), kLimitChecks[limit].id,
                    UnreadFieldText(kLimitChecks[limit], ItemText(kLimitChecks[limit].id)));
    }
}

bool TCalcLimitsDialog::ReadField(int id) {
    const int limit = LimitOf(id);
    // An untouched text is not read back, so its limit keeps digits that the text may not show.
    // Other controls pass as well.
    if (limit < 0 || ItemText(id) == written[static_cast<std::size_t>(limit)]) {
        return true;
    }
    const int taken = TakeLimit(limit);
    if (taken == 0) {
        ShowRefusal(Ref(), kLimitChecks[limit].id,
                    UnreadFieldText(kLimitChecks[limit], ItemText(kLimitChecks[limit].id)));
    }
    return taken == 1;
}

void TCalcLimitsDialog::ButtonClicked(int id) {
    if (id == kUseDwl) {
        ReadFields();
        // Takes the ends found on opening without measuring again. ShowLimits then makes the texts
        // match, so OK sees the fields as unedited.
        aft = dwlAft;
        forward = dwlForward;
        ShowLimits();
        preview.Redraw();
        WriteFields();
    } else if (id == kSurfaces) {
        // Only the picture follows the new choice of surfaces; the limits and the stored DWL ends
        // stay.
        ChooseVisibleSurfaces(kVisibleSurfacePrompts);
        preview.Redraw();
    }
}

bool TCalcLimitsDialog::CheckFields() {
    // The fields go first, so that the comparison below works on what was typed and not on older
    // limits.
    if (!TSetupDialog::CheckFields()) {
        return false;
    }
    // Equal limits are refused too, since the range must have some length.
    if (!(aft < forward)) { // also the ends of a design with no DWL cut
        std::string message = GetIndString(kSetupTexts, kOrderMessage);
        // The third value is the aft limit as its field shows it, relative to the zero point, so
        // the message agrees with what the user sees.
        ParamSubstitute(&message, GetIndString(kSetupTexts, kNameForwardLimit),
                        GetIndString(kSetupTexts, kNameAftLimit), written[0], "");
        ShowRefusal(Ref(), kForwardField, message);
        return false;
    }
    // Reached only when everything passed; after a refusal the dialog stays open and the preview
    // still needs its own switches.
    RestoreSwitches();
    return true;
}

void TCalcLimitsDialog::OnCancel() {
    RestoreSwitches();
    TSetupDialog::OnCancel();
}

int RunCalcLimitsDialog(double* aft, double* forward) {
    TCalcLimitsDialog dialog;
    // The limits are members of the dialog object, so they can still be read after its window has
    // closed.
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    *aft = dialog.AftLimit();
    *forward = dialog.ForwardLimit();
    return 1;
}
