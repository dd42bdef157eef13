/*
 * Resizes surfaces by length, beam and depth, working on a table of extents and factors until OK.
 * Typing or spinning changes the size shown and multiplies the factors of the chosen surfaces, and
 * linked dimensions follow by the same ratio. The control points stay untouched meanwhile; Apply
 * scales them, and the markers if asked, about the zero point. The table is shared static data
 * that OnInitDialog rebuilds, so Scales and Apply depend on the dialog having been opened.
 */
#include "designdialogs/size_surfaces_dialog.h"

#include <algorithm>
#include <cmath>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/undo_manager.h"
#include "design/zero_point.h"
#include "designdialogs/control_point_dialogs.h"
#include "designdialogs/length_field.h"
#include "drawing/window_utilities.h"
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"
#include "framework/busy_state.h"
#include "framework/data_exchange.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/list_control.h"

namespace {

constexpr int kUndoSizeSurfaces = 8;
constexpr int kMessages = 141;
constexpr int kMarkerFactorsItem = 2;
// String list 1793: the names of length, beam and depth, and the message refusing a size.
constexpr int kFieldNames = 1793;
constexpr int kNameLength = 5; // then Beam, Depth
constexpr int kSizeRangeMessage = 8;
constexpr double kFactorTolerance = 1e-7;
// A starting value for minimum and maximum searches, meant to lie beyond any real coordinate.
constexpr double kFar = 1e14;

constexpr int kEditIds[3] = {5053, 5055, 5057};
constexpr int kSpinIds[3] = {5054, 5056, 5058};
constexpr int kProportionalIds[3] = {5059, 5060, 5061};

// Turns a control id into 0, 1 or 2 for length, beam or depth, so 5055 among the edits gives 1.
// Any other id gives -1.
int DimensionOf(const int (&ids)[3], int id) {
    const auto* at = std::find(std::begin(ids), std::end(ids), id);
    return at == std::end(ids) ? -1 : int(at - std::begin(ids));
}

// Moves v away from or towards a fixed point: v = 3 about 1 with f = 2 gives 5.
double Scaled(double v, double about, double f) {
    return about + (v - about) * f;
}

// The edit's whole text as a length (a number or expression in the current unit, or with a
// length word); false when it does not read as one.
bool ReadLength(const std::string& text, double* value) {
    return ReadFieldText(TFieldKind::kLength, text, value);
}

// A size the surfaces can be scaled to: above 0, within the engine's limit on lengths.
bool SizeInRange(double value) {
    return value > 0.0 && value <= kMaxFieldLength;
}

std::string SizeRangeText(const std::string& name) {
    std::string message = GetIndString(kFieldNames, kSizeRangeMessage);
    ParamSubstitute(&message, name,
                    FieldBoundText(LengthToUnit(kMaxFieldLength, GetLengthUnit()), false),
                    " " + LengthUnitName(GetLengthUnit()), "");
    return message;
}

} // namespace

// Row i - 1 belongs to surface i, as surfaces are numbered from 1.
std::vector<TSurfaceSize>& SurfaceSizeTable() {
    static std::vector<TSurfaceSize> table;
    return table;
}

// An answer of 0 means that no scaling is possible. From 10 to 12 the ratio is 1.2; when the
// current size is 0, the size at focus stands in, so a value of 6 with a focus value of 10 gives
// 0.6.
double SizeRatio(double current, double value, double focusValue) {
    if ((current == 0.0 && value == 0.0) || focusValue == 0.0) {
        return 0.0;
    }
    return current == 0.0 ? value / focusValue : value / current;
}

// The difference is measured against a, so the order of arguments matters slightly. For a = 2 and
// b = 2.0000001 it is 5e-8, equal within 1e-7. A zero a is handled apart to avoid dividing by it.
bool RelativelyEqual(double a, double b, double tolerance) {
    return a == 0.0 ? b == 0.0 : std::fabs(a - b) / std::fabs(a) < tolerance;
}

double SpinStepSize() {
    return LengthFromUnit(SizeSpinStep(), GetLengthUnit());
}

void ScaleSurfaceAboutZero(int i, double fx, double fy, double fz) {
    TSurface* s = GetSurface(i);
    if (s == nullptr) {
        return;
    }
    const Point3D zero = GetZeroPoint();
    // maxRow and maxCol are the last indices, not counts, so both loops include them.
    for (int r = 0; r <= s->maxRow; ++r) {
        for (int c = 0; c <= s->maxCol; ++c) {
            TControlPoint& p = SurfaceNetPoint(*s, r, c);
            p.x = Scaled(p.x, zero.x, fx);
            p.y = Scaled(p.y, zero.y, fy);
            p.z = Scaled(p.z, zero.z, fz);
        }
    }
}

void ScaleMarkersAboutZero(double fx, double fy, double fz) {
    const Point3D zero = GetZeroPoint();
    for (int i = 1; i <= MarkerCount(); ++i) {
        const TMarker m = GetMarker(i);
        // SetMarker takes the whole marker, so everything but the position is handed back as it
        // was read.
        SetMarker(i, float(Scaled(m.x, zero.x, fx)), float(Scaled(m.y, zero.y, fy)),
                  float(Scaled(m.z, zero.z, fz)), m.hidden, m.station, m.screenX, m.screenY,
                  m.tag);
    }
}

// Mode 1 adds the typed length to x and mode 2 multiplies them, with the result held at 0 or
// above: x = 3 and a typed -5 give 0. Other modes just check the text, and an unreadable text is
// left alone.
bool ParseAndCombineLength(std::string& text, double x, int mode) {
    double value = 0.0;
    if (!ReadLength(text, &value)) {
        return false;
    }
    if (mode == 1 || mode == 2) {
        text = ShownLength(std::max(0.0, mode == 1 ? x + value : x * value));
    }
    return true;
}

TSizeSurfacesDialog::TSizeSurfacesDialog(platform::Window* parentWindow)
    : TSurfaceChoiceDialog(5050, 5070, parentWindow) {
    BuildChoices(true, true);
}

bool TSizeSurfacesDialog::OnInitDialog() {
    TSurfaceChoiceDialog::OnInitDialog();
    BeginBusy(0);
    std::vector<TSurfaceSize>& table = SurfaceSizeTable();
    table.assign(SurfaceCount(), TSurfaceSize{});
    for (int r = 1; r <= SurfaceCount(); ++r) {
        TCurvePoint max{};
        TCurvePoint min{};
        // The extremes start reversed, so the first point met replaces both.
        max.x = max.y = max.z = float(-kFar);
        min.x = min.y = min.z = float(kFar);
        ExtendExtentsBySurface(max, min, r);
        if (GetSurface(r)->symmetrical != 0) {
            // A symmetrical surface counts with its mirror image: a largest y of 5 makes the
            // extent -5 to 5, a beam of 10.
            min.y = -max.y;
        }
        TSurfaceSize& size = table[r - 1];
        size = {Chosen(r) ? 1 : 0, {max.x, max.y, max.z}, {min.x, min.y, min.z}, {1, 1, 1}};
        ProgressTick();
    }
    ShowSizes();
    for (TSpinItem& spin : spins) {
        spin.SetRange(-1, 1);
        spin.SetPos(0);
    }
    step = SpinStepSize();
    WriteFields();
    SelectField(kEditIds[0]);
    EndBusy();
    return false;
}

void TSizeSurfacesDialog::DoDataExchange(TDataExchange* dx) {
    TSurfaceChoiceDialog::DoDataExchange(dx);
    for (int k = 0; k < 3; ++k) {
        ExchangeControl(dx, kSpinIds[k], &spins[k]);
        ExchangeCheck(dx, kProportionalIds[k], &proportional[k]);
    }
    ExchangeCheck(dx, 5069, &rescaleMarkers);
}

// The size shown is that of the box around all chosen surfaces together. Extents of 0 to 4 and 3
// to 10 give 10.
void TSizeSurfacesDialog::ShowSizes() {
    double lo[3] = {kFar, kFar, kFar};
    double hi[3] = {-kFar, -kFar, -kFar};
    const std::vector<TSurfaceSize>& table = SurfaceSizeTable();
    const bool any = ChosenCount() > 0;
    for (int i = 1; i <= int(table.size()); ++i) {
        for (int k = 0; k < 3 && Chosen(i); ++k) {
            lo[k] = std::min(lo[k], table[i - 1].minimum[k]);
            hi[k] = std::max(hi[k], table[i - 1].maximum[k]);
        }
    }
    for (int k = 0; k < 3; ++k) {
        // With nothing chosen, hi and lo still hold their starting values, so the size is set to 0
        // instead of their difference.
        current[k] = any ? hi[k] - lo[k] : 0.0;
        Show(k);
    }
}

void TSizeSurfacesDialog::Show(int d) {
    const std::string text = ShownLength(current[d]);
    if (ItemText(kEditIds[d]) != text) {
        // Setting the text raises a change notification, and the flag makes FieldChanged ignore
        // it. Without it the rounded text would be taken as a newly typed size.
        writing = true;
        GetDialogItem(Ref(), kEditIds[d]).SetText(text);
        writing = false;
    }
}

// Scales both ends of the extent along with the factor, so a later ShowSizes agrees with it: -2 to
// 6 with a ratio of 0.5 becomes -1 to 3.
void TSizeSurfacesDialog::ScaleChosenDimension(int d, double ratio) {
    std::vector<TSurfaceSize>& table = SurfaceSizeTable();
    for (TSurfaceSize& size : table) {
        if (size.chosen != 0) {
            size.factors[d] *= ratio;
            size.maximum[d] *= ratio;
            size.minimum[d] *= ratio;
        }
    }
}

void TSizeSurfacesDialog::ApplyLinkedRatio(double ratio, int d) {
    if (proportional[d] == 0) {
        return;
    }
    current[d] *= ratio;
    ScaleChosenDimension(d, ratio);
    Show(d);
}

// Passes a change on if its own dimension is marked proportional, to the others that are marked
// too. With length and depth marked, a length ratio of 1.2 also scales depth and leaves beam
// alone.
void TSizeSurfacesDialog::FollowRatio(int d, double ratio) {
    if (proportional[d] == 0) {
        return;
    }
    for (int e = 0; e < 3; ++e) {
        if (e != d) {
            ApplyLinkedRatio(ratio, e);
        }
    }
}

bool TSizeSurfacesDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int d = DimensionOf(kEditIds, platform::LowWord(wParam));
    if (d >= 0 && platform::HighWord(wParam) == platform::kEnSetFocus) {
        // Remembered for SizeRatio, which needs a size to divide by when the current one is 0.
        focusValue[d] = current[d];
        return true;
    }
    return TSurfaceChoiceDialog::OnCommand(wParam, lParam);
}

void TSizeSurfacesDialog::FieldChanged(int id) {
    const int d = DimensionOf(kEditIds, id);
    if (d < 0 || writing) {
        return;
    }
    // Brings the proportional check boxes up to date before FollowRatio consults them.
    ReadFields();
    double value = 0.0;
    if (!ReadLength(ItemText(id), &value) || !SizeInRange(value)) {
        return; // left as typed, refused when the field is left
    }
    // Runs on each edit, and the steps multiply out. Replacing 10 by 12 may pass through "1", a
    // ratio of 0.1, and then "12", a ratio of 12, for a total factor of 1.2.
    const double ratio = SizeRatio(current[d], value, focusValue[d]);
    current[d] = value;
    if (ratio == 0.0) {
        return;
    }
    ScaleChosenDimension(d, ratio);
    FollowRatio(d, ratio);
}

std::vector<int> TSizeSurfacesDialog::CheckedFields() const {
    return {std::begin(kEditIds), std::end(kEditIds)};
}

// Checks without storing, because FieldChanged has already taken any acceptable size.
bool TSizeSurfacesDialog::ReadField(int id) {
    const int d = DimensionOf(kEditIds, id);
    if (d < 0) {
        return true;
    }
    // the size as shown stands, 0 while no surface is chosen; a typed one was taken as typed
    const std::string name = GetIndString(kFieldNames, kNameLength + d);
    const std::string text = ItemText(id);
    double value = 0.0;
    if (!ReadLength(text, &value)) {
        // what is wrong with it, in words: "0.2x", "5 parsecs"
        const TFieldCheck length{id, 0, TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength};
        ShowRefusal(Ref(), id, UnreadFieldText(length, text, name));
        return false;
    }
    if (value != current[d] && !SizeInRange(value)) {
        ShowRefusal(Ref(), id, SizeRangeText(name));
        return false;
    }
    return true;
}

std::intptr_t TSizeSurfacesDialog::WindowProc(unsigned code, std::uintptr_t wParam,
                                              std::intptr_t lParam) {
    if (code == platform::kWmNotify) {
        const int d = DimensionOf(kSpinIds, static_cast<int>(wParam));
        if (d >= 0) {
            Spin(d, reinterpret_cast<const platform::UpDownDelta*>(lParam)->delta);
            // For an up-down control's delta notification, a nonzero answer means that the control
            // should not move its own position.
            return 1;
        }
    }
    return TSurfaceChoiceDialog::WindowProc(code, wParam, lParam);
}

// A step that starts from 0 or would end at 0 (shown) or below is refused with a beep.
void TSizeSurfacesDialog::Spin(int d, int delta) {
    ReadFields();
    spins[d].SetPos(0);
    const double signedStep = delta > 0 ? step : -step;
    // The half step absorbs rounding. With a step of 0.1, going down from 0.16 is allowed, but
    // from 0.1 or 0.14 it is refused.
    if (current[d] <= 0.0 || current[d] + signedStep < step / 2) {
        platform::Beep();
        return;
    }
    // The ratio must be taken before current changes: 10 with a step of 0.1 gives 1.01.
    const double ratio = (current[d] + signedStep) / current[d];
    current[d] += signedStep;
    Show(d);
    ScaleChosenDimension(d, ratio);
    FollowRatio(d, ratio);
}

void TSizeSurfacesDialog::SelectionChanged(int id) {
    if (id != listId) {
        return;
    }
    ApplyChoices({.respectBonding = true, .markLocked = true});
    std::vector<TSurfaceSize>& table = SurfaceSizeTable();
    for (int i = 1; i <= int(table.size()); ++i) {
        // ScaleChosenDimension goes by this flag and not by the list, so the two must be kept in
        // step. A surface no longer chosen keeps the factors it has gathered.
        table[i - 1].chosen = Chosen(i) ? 1 : 0;
    }
    ShowSizes();
}

// Gives 0 for an unreadable text or a dimension outside 0 to 2, so 0 cannot be told from a typed
// zero.
double TSizeSurfacesDialog::ParseLengthField(int d) {
    double value = 0.0;
    return d >= 0 && d < 3 && ReadLength(ItemText(kEditIds[d]), &value) ? value : 0.0;
}

bool TSizeSurfacesDialog::Scales() const {
    for (const TSurfaceSize& size : SurfaceSizeTable()) {
        for (double f : size.factors) {
            if (f != 1.0) {
                return true;
            }
        }
    }
    return false;
}

void TSizeSurfacesDialog::Apply() {
    BeginBusy(0);
    DesignChanged(2);
    const std::vector<TSurfaceSize>& table = SurfaceSizeTable();
    // Goes through all rows, not just the chosen ones, so a surface scaled earlier and then
    // deselected is still resized.
    for (int i = 1; i <= int(table.size()) && i <= SurfaceCount(); ++i) {
        const double* f = table[i - 1].factors;
        ScaleSurfaceAboutZero(i, f[0], f[1], f[2]);
        UpdateControlPointVisibility(i);
    }
    // Markers belong to no single surface here, so they are scaled only if the chosen surfaces
    // share their factors in all three dimensions. Factors of 1.2 and 1.1 bring the message
    // instead; the surfaces have been scaled by then and stay so.
    if (rescaleMarkers != 0) {
        const TSurfaceSize* reference = nullptr;
        bool agree = true;
        for (const TSurfaceSize& size : table) {
            if (size.chosen == 0) {
                continue;
            }
            if (reference == nullptr) {
                reference = &size;
            }
            for (int k = 0; k < 3; ++k) {
                agree = agree && RelativelyEqual(reference->factors[k], size.factors[k],
                                                 kFactorTolerance);
            }
        }
        if (reference != nullptr && agree) {
            const double* f = reference->factors;
            ScaleMarkersAboutZero(f[0], f[1], f[2]);
        } else if (reference != nullptr) {
            ShowMessageBox(GetIndString(kMessages, kMarkerFactorsItem), kAlertOk,
                           kAlertExclamation);
        }
    }
    InvalidateAllWindows();
    EndBusy();
}

bool RunSizeSurfacesDialog() {
    TSizeSurfacesDialog dialog;
    if (dialog.DoModal() != platform::kIdOk) {
        return false;
    }
    // OK without any resizing still returns true but records no undo step. Otherwise the undoable
    // change is begun before Apply alters the first point.
    if (dialog.Scales()) {
        BeginUndoableChange(5085, kUndoSizeSurfaces);
        dialog.Apply();
    }
    return true;
}
