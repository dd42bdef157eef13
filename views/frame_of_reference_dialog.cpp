/*
 * Runs the dialog on a working copy of the design's frame of reference. A typed text goes through
 * ReadField into the copy, while the two buttons compute their values from the hull and write them
 * there directly. Either way the preview's Redraw then sets the copy on the design and has the
 * profile repainted. Because the design changes while the dialog is still open, the frame found at
 * opening is kept for OnCancel to put back.
 */
#include "views/frame_of_reference_dialog.h"

#include <cmath>
#include <string>

#include "design/design_state.h"
#include "design/position_text.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/units_module.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"
#include "framework/data_exchange.h"
#include "framework/slider_item.h"
#include "framework/view_services.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "views/views_services.h"

namespace {

constexpr int kPreviewId = 5106;
constexpr int kFirstField = 5107; // DWL, Baseline, Aft Perp., Fwd Perp.
constexpr int kSetToDwlId = 5111;
constexpr int kFindBaseId = 5112;
constexpr int kBackgroundElement = 2; // the element colour of a design view's background
constexpr double kPreviewZoom = 0.98;
// String list 1791: the fields' names in field order, and the perpendiculars' order message.
constexpr int kFieldTextList = 1791;
constexpr int kFirstFieldName = 59;   // DWL, Baseline, Aft Perp., Fwd Perp.
constexpr int kOrderMessage = 63;     // "^0 must be forward of ^1 (more than ^2)."
constexpr int kNoHullAtDwl = 94;      // why Set to DWL did nothing; ^0 the DWL's height
constexpr int kNoSurfaces = 95;       // why Find Base did nothing
constexpr int kFindBasePrecision = 3; // edge curves of 64 steps

// Relies on the four control ids and the four name strings following the order of TField: field 2
// (kAftPerp) is control 5109 and name 61.
int FieldId(int field) {
    return kFirstField + field;
}

// Every field takes positions and heights within the engine's limit on unranged lengths.
TFieldCheck FieldCheck(int field) {
    return {FieldId(field), kFirstFieldName + field, TFieldKind::kLength, -kMaxFieldLength,
            kMaxFieldLength};
}

// The setter takes five plain numbers in this order, so two swapped ones would still compile; all
// writes of the frame in this code pass through here.
void ApplyFrame(const TFrameOfReference& f) {
    SetFrameOfReference(f.aftPerpendicular, f.midships, f.dwl, f.forwardPerpendicular,
                        f.baseline);
}

// The shown value of a field from a frame, and the frame from a shown value.
double ShownValue(const TFrameOfReference& f, int field) {
    const Point3D zero = GetZeroPoint();
    switch (field) {
    case TFrameOfReferenceDialog::kDwl:
        return zero.z - f.dwl;
    case TFrameOfReferenceDialog::kBaseline:
        return zero.z - f.baseline;
    case TFrameOfReferenceDialog::kAftPerp:
        return f.aftPerpendicular - zero.x;
    default:
        return f.forwardPerpendicular - zero.x;
    }
}

// The exact inverse of ShownValue, so the two must change together: a typed height of 2 with
// zero.z 5 gives z 3 again.
void TakeShownValue(TFrameOfReference* f, int field, double value) {
    const Point3D zero = GetZeroPoint();
    switch (field) {
    case TFrameOfReferenceDialog::kDwl:
        f->dwl = zero.z - value;
        break;
    case TFrameOfReferenceDialog::kBaseline:
        f->baseline = zero.z - value;
        break;
    case TFrameOfReferenceDialog::kAftPerp:
        f->aftPerpendicular = value + zero.x;
        break;
    default:
        f->forwardPerpendicular = value + zero.x;
        break;
    }
    // Runs for the height fields too, so after an accepted entry midships is the mean of the
    // perpendiculars: 2 and 12 give 7.
    f->midships = (f->aftPerpendicular + f->forwardPerpendicular) / 2.0;
}

// The preview's display switches: the hull's sections and edges, no net, grid or contour
// family but the DWL switch as it stands, no markers, the profile at aspect 1.
void SetPreviewDisplaySwitches() {
    TDisplaySwitches& show = DisplaySwitches();
    show.ShowSections = 1;
    show.ShowEdges = 1;
    for (std::int32_t TDisplaySwitches::*off :
         {&TDisplaySwitches::ShowNet, &TDisplaySwitches::ShowAllControlPoints,
          &TDisplaySwitches::ShowGrid, &TDisplaySwitches::ShowGridLabels,
          &TDisplaySwitches::ShowWaterlines, &TDisplaySwitches::ShowButtocks,
          &TDisplaySwitches::ShowDiagonals, &TDisplaySwitches::ShowIntersections,
          &TDisplaySwitches::ShowParametrics, &TDisplaySwitches::ShowSurfaceCurves,
          &TDisplaySwitches::MarkersMode, &TDisplaySwitches::Exaggerated}) {
        show.*off = 0;
    }
    ViewTables().aspect[view_kind::profile] = 1.0;
}

} // namespace

// TFrameOfReferencePreview -------------------------------------------------------------------

void TFrameOfReferencePreview::Draw() {
    platform::Window* w = GetSafeHwnd();
    if (dialog == nullptr || w == nullptr) {
        return;
    }
    // Only the width and height are used, so the control's place in the dialog drops out: bounds
    // from (40, 60) to (240, 160) give the rectangle 0, 0, 200, 100.
    const platform::WindowRect bounds = ScreenRectToParent(w, GetScreenRect(w));
    const IntRect rect{0, 0, bounds.Width(), bounds.Height()};
    DrawFrameOfReferencePreview(rect, dialog->WorkingFrame());
}

// The frame is set on the design first, even when the control has no window or port to repaint. An
// accepted value therefore reaches the design whether or not the preview can be shown.
void TFrameOfReferencePreview::Redraw() {
    if (dialog != nullptr) {
        ApplyFrame(dialog->WorkingFrame());
    }
    platform::Window* w = GetSafeHwnd();
    if (w == nullptr || GetPort() == nullptr) {
        return;
    }
    // The invalidation works on the current port, so the control's own port is made current for
    // the rest of the function.
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kMakeCurrent);
    const platform::WindowRect client = w->ClientRect();
    InvalidatePortRect(client.left, client.top, client.right, client.bottom, true);
}

void DrawFrameOfReferencePreview(const IntRect& rect, const TFrameOfReference& frame) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    // Reached only with a port; without one the design's frame is left alone as well.
    ApplyFrame(frame);
    // The switches must be saved before the preview's set overwrites them, and each path from here
    // reaches the restore below.
    SaveDisplayFlags();
    SetPreviewDisplaySwitches();
    port->ResetPen();
    TViewTables& views = ViewTables();
    // Zoom and origin are those of the shared profile entry, which the profile design view uses
    // too, so both are kept in locals and put back by hand.
    const double zoom = views.zoom[view_kind::profile];
    const IntPoint origin = views.viewOrigin[view_kind::profile];
    views.zoom[view_kind::profile] = kPreviewZoom;
    {
        TClipSaver clip;
        const platform::Rect r{rect.left, rect.top, rect.right, rect.bottom};
        clip.ClipTo(r);
        // The centre in whole pixels: a rectangle from 10 to 211 across has its origin at 10 + 201
        // / 2 = 110.
        views.viewOrigin[view_kind::profile] = {rect.left + (rect.right - rect.left) / 2,
                                                rect.top + (rect.bottom - rect.top) / 2};
        TViewsRenderServices& services = ViewsServices().render.Get();
        services.SetElementPen(0, kBackgroundElement, false, 0);
        port->EraseRect(r);
        services.SetElementPen(0, kBackgroundElement, true, 0);
        services.DrawFrameOfReferenceMarks(rect, view_kind::profile);
        services.DrawDesignView(rect, view_kind::profile);
        views.zoom[view_kind::profile] = zoom;
        services.SetElementPen(0, kBackgroundElement, true, 0);
        RestoreDisplayFlags();
        port->ResetPen();
    }
    views.viewOrigin[view_kind::profile] = origin; // the hull view's own profile stays where it was
}

// TFrameOfReferenceDialog --------------------------------------------------------------------

TFrameOfReferenceDialog::TFrameOfReferenceDialog(platform::Window* parentWindow)
    : TSetupDialog(5103, parentWindow) {
    // The preview is a user control, so its window class has to be registered before the dialog
    // creates its controls.
    RegisterUserControlClass();
}

void TFrameOfReferenceDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, kSetToDwlId, &setToDwlButton);
    ExchangeControl(dx, kFindBaseId, &findBaseButton);
    ExchangeControl(dx, kPreviewId, &preview);
    for (int field = kDwl; field <= kFwdPerp; ++field) {
        ExchangeText(dx, FieldId(field), &texts[static_cast<std::size_t>(field)]);
    }
}

bool TFrameOfReferenceDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // Both copies are taken before any field is shown: ShowField reads working, and initial must
    // hold the frame before the first edit.
    working = FrameOfReference();
    initial = working;
    for (int field = kDwl; field <= kFwdPerp; ++field) {
        ShowField(static_cast<TField>(field));
    }
    // Until this is set, the preview's Draw returns at once and its Redraw leaves the design's
    // frame alone.
    preview.dialog = this;
    WriteFields();
    SelectField(FieldId(kAftPerp));
    return false; // the focus is set
}

void TFrameOfReferenceDialog::ShowField(TField field) {
    const auto i = static_cast<std::size_t>(field);
    shown[i] = ShownValue(working, field);
    texts[i] = FormatLengthText(shown[i]);
    // Recording the text as accepted makes ReadField skip it while it stays unchanged. The working
    // frame then keeps its full value even where the text shows fewer digits.
    saved[i] = texts[i];
}

std::vector<int> TFrameOfReferenceDialog::CheckedFields() const {
    return {FieldId(kDwl), FieldId(kBaseline), FieldId(kAftPerp), FieldId(kFwdPerp)};
}

bool TFrameOfReferenceDialog::ReadField(int id) {
    const int field = id - kFirstField;
    // Ids outside the four fields have nothing to check and count as accepted.
    if (field < kDwl || field > kFwdPerp) {
        return true;
    }
    const auto i = static_cast<std::size_t>(field);
    ReadFields();
    if (texts[i] == saved[i]) {
        return true;
    }
    double value = 0.0;
    const TFieldCheck check = FieldCheck(field);
    // The finite test is needed because a NaN would pass the range check below, where both
    // comparisons are false for it.
    if (ParseLengthText(texts[i], &value) == 0 || !std::isfinite(value)) {
        // the text stays for the user to mend
        ShowRefusal(Ref(), check.id, UnreadFieldText(check, ItemText(check.id)));
        return false;
    }
    // Both limits are themselves allowed, and they apply to the value as typed, relative to the
    // zero point, not to the stored coordinate.
    if (value < check.lo || value > check.hi) {
        ShowRefusal(Ref(), check.id, FieldRangeText(check));
        return false;
    }
    // Nothing is stored until both checks have passed, so a refused entry leaves the working
    // frame, the preview and the design as they were.
    shown[i] = value;
    TakeShownValue(&working, field, value);
    // The rewritten text also becomes the accepted one, so the same entry is not parsed again at
    // OK.
    texts[i] = FormatLengthText(value);
    saved[i] = texts[i];
    preview.Redraw();
    WriteFields();
    return true;
}

bool TFrameOfReferenceDialog::CheckFields() {
    if (!TSetupDialog::CheckFields()) {
        return false;
    }
    // a length between perpendiculars of zero or less would reach the analysis
    if (!(working.forwardPerpendicular > working.aftPerpendicular)) {
        std::string message = GetIndString(kFieldTextList, kOrderMessage);
        // The AP's shown value fills ^2 as the bound; the message is tied to the FP field even if
        // the AP was the one edited.
        ParamSubstitute(&message, GetIndString(kFieldTextList, kFirstFieldName + kFwdPerp),
                        GetIndString(kFieldTextList, kFirstFieldName + kAftPerp),
                        FormatLengthText(shown[kAftPerp]), "");
        ShowRefusal(Ref(), FieldId(kFwdPerp), message);
        return false;
    }
    ApplyFrame(working);
    // Accepted edits repaint only the preview; the current view is invalidated here, once the
    // whole frame has passed.
    InvalidateView(kCurrentView);
    return true;
}

void TFrameOfReferenceDialog::OnCancel() {
    // Redraw has already written accepted edits to the design, so closing alone would leave them
    // there.
    ApplyFrame(initial);
    TDialog::OnCancel();
}

void TFrameOfReferenceDialog::ButtonClicked(int id) {
    if (id == kSetToDwlId) {
        SetToDwl();
    } else if (id == kFindBaseId) {
        FindBase();
    }
}

// Closes the BeginBusy of either button and sends the texts ShowField prepared to the controls.
void TFrameOfReferenceDialog::EndButtonWork() {
    EndBusy();
    SetPortCursor(GetCursorForKind(), false);
    WriteFields();
}

void TFrameOfReferenceDialog::SetToDwl() {
    // A DWL typed but not yet accepted is read first; if it is refused, the button stops before
    // the busy period starts.
    if (!ReadFields() || !ReadField(FieldId(kDwl))) { // the height as the field shows it
        return;
    }
    BeginBusy(0);
    // Back from the shown height to the engine's z: zero.z 5 and a shown 2 search the waterline at
    // z 3.
    const double z = GetZeroPoint().z - shown[kDwl];
    double aft = 0.0;
    double forward = 0.0;
    const bool found = FindWaterlineEnds(z, &aft, &forward, false) != 0;
    // The two ends are used only when the search succeeded; otherwise the zeros they start with
    // would become the perpendiculars.
    if (found) {
        working.aftPerpendicular = aft;
        working.forwardPerpendicular = forward;
        working.midships = (aft + forward) / 2.0;
        ShowField(kAftPerp);
        ShowField(kFwdPerp);
        preview.Redraw();
    }
    EndButtonWork();
    // The message waits until the busy period is over, so the box does not appear under the busy
    // cursor.
    if (!found) { // no hull at that height: the perpendiculars stay
        std::string message = GetIndString(kFieldTextList, kNoHullAtDwl);
        ParamSubstitute(&message, FormatLengthText(shown[kDwl]), "", "", "");
        ShowMessageBox(message, kAlertOk, kAlertExclamation);
    }
}

void TFrameOfReferenceDialog::FindBase() {
    if (!ReadFields()) {
        return;
    }
    // Without surfaces there are no edges to measure, so the baseline is left untouched.
    if (SurfaceCount() == 0) {
        ShowMessageBox(GetIndString(kFieldTextList, kNoSurfaces), kAlertOk, kAlertExclamation);
        return;
    }
    BeginBusy(0);
    // The precision is a shared setting, so the old value is kept and put back once the extents
    // are known.
    const int precision = GetSurfacePrecision();
    SetSurfacePrecision(kFindBasePrecision);
    TCurvePoint max{};
    TCurvePoint min{};
    EdgeExtents(&max, &min);
    // With edges from z 1 to z 6 the baseline becomes 6, and a zero point at z 6 shows it as 0.
    working.baseline = max.z; // z grows downward: the hull's lowest point
    ShowField(kBaseline);
    SetSurfacePrecision(precision);
    EndButtonWork();
    preview.Redraw();
}

int DoFrameOfReferenceDialog() {
    TFrameOfReferenceDialog dialog;
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    // Surfaces are numbered from 1, so the count itself is the last valid index.
    for (int i = 1; i <= SurfaceCount(); ++i) {
        GetSurface(i)->waterlinesDirty = 1;
    }
    return 1;
}
