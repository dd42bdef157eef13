/*
 * Four dialogs share one tick list of the surfaces and hand the ticked ones to the routines that
 * transpose, duplicate, mirror or move them. A constructor builds the list and loads starting
 * values, OnInitDialog shows them, and clicks go through ApplyChoices or SyncChoices, which end by
 * making previous equal to choices so that the next click can be told from the one before. Closing
 * with OK leads to Apply, which works on choices and the fields as last read. Duplicate, Flip and
 * Move store their values in a shared record there, and the next dialog of that kind starts from
 * them.
 */
#include "designdialogs/surface_edit_dialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "design/design_state.h"
#include "design/undo_manager.h"
#include "design/zero_point.h"
#include "designdialogs/length_field.h"
#include "designdialogs/surface_edits.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "framework/control_item.h"
#include "framework/data_exchange.h"
#include "geometry/cp_ref_list.h"
#include "geometry/net_evaluation.h"
#include "geometry/surface.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "geometry/surface_transforms.h"
#include "platform/dialog.h"
#include "views/picked_points.h"
#include "views/surface_choices.h"

namespace {

constexpr int kEditMessages = 131;
constexpr int kTrimWarningItem = 11;
constexpr int kUndoFlip = 2;
constexpr int kUndoMove = 13;
constexpr int kUndoTranspose = 15;
constexpr int kUndoDuplicate = 31;
constexpr int kMaxCopyPasses = 255;

// What the dialogs remember of their last OK until the program ends.
struct TRemembered {
    // duplicateSet, flipSet and moveSet tell remembered values from the defaults: until one is
    // set, its dialog must take its own starting values, since zeros here could also be a real
    // answer.
    bool duplicateSet = false;
    std::int16_t count = 1;
    double spacing[3] = {0.0, 0.0, 0.0};
    bool flipSet = false;
    int flipDuplicate = 0;
    double flipPosition[3] = {0.0, 0.0, 0.0};
    int flipAxis = 0;
    bool moveSet = false;
    double offset[3] = {0.0, 0.0, 0.0};
};

// The record is a function-local static, made on first use and handed out by reference, so the
// Apply methods write straight into it and ResetSurfaceEditDialogs can clear it by assignment.
TRemembered& Remembered() {
    static TRemembered remembered;
    return remembered;
}

// Copies item by item after sizing the target. On success both lists have the same count, which
// comparing choices with previous depends on.
void CopyChoiceList(const TextList& from, TextList& to) {
    if (to.SetCount(from.Count()) == 0) {
        return; // the copy keeps its items (error 8)
    }
    for (int i = 1; i <= from.Count(); ++i) {
        to.Item(i).text = from.Item(i).text;
        to.Item(i).value = from.Item(i).value;
        to.Item(i).flag = from.Item(i).flag;
    }
}

// The centre of the box round the current surface's four edges; the zero point's place when
// there is no current surface.
Point3D CurrentSurfaceCentre() {
    // Samples the four edges at 33 parameters each, t = 0, 1/32 ... 1, so the corners are
    // included. A bulge inside the surface that reaches beyond its edges does not widen the box.
    const TSurface* s = GetSurface(GetCurrentSurface());
    if (s == nullptr) {
        return GetZeroPoint();
    }
    constexpr int kSteps = 32;
    const TNetShape shape = SurfaceNetShape(*s);
    // The box starts inside out, so the first sample sets both corners; this holds for coordinates
    // well within 1e14 of the origin.
    Point3D lo{1e14, 1e14, 1e14}, hi{-1e14, -1e14, -1e14};
    for (int k = 0; k <= kSteps; ++k) {
        const double t = double(k) / kSteps;
        const double uv[4][2] = {{t, 1.0}, {0.0, t}, {1.0, t}, {t, 0.0}};
        for (const auto& p : uv) {
            const Point3D q = EvaluateNetPoint(s->net, shape, p[0], p[1]);
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
        }
    }
    return {lo.x + (hi.x - lo.x) / 2, lo.y + (hi.y - lo.y) / 2, lo.z + (hi.z - lo.z) / 2};
}

} // namespace

// ---- the choice list ----

TSurfaceChoiceDialog::TSurfaceChoiceDialog(int dialogTemplate, int surfaceListId,
                                           platform::Window* parentWindow)
    : TSetupDialog(dialogTemplate, parentWindow), listId(surfaceListId) {}

// The range tests come before the item is read, so any i may be passed. An index beyond the list
// or beyond the present surface count counts as not chosen.
bool TSurfaceChoiceDialog::Chosen(int i) const {
    return i >= 1 && i <= choices.Count() && i <= SurfaceCount() && choices.Item(i).value != 0;
}

int TSurfaceChoiceDialog::ChosenCount() const {
    int n = 0;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        n += Chosen(i) ? 1 : 0;
    }
    return n;
}

bool TSurfaceChoiceDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    checks.FillFromList();
    return true;
}

void TSurfaceChoiceDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, listId, &checks);
}

// Ticks are set in choices while previous still holds the list as filled, so the picked surfaces
// look like fresh clicks and ApplySurfaceListChoices can treat them by the same rules. Taking the
// second copy before that call would hide the difference.
void TSurfaceChoiceDialog::BuildChoices(bool markLocked, bool orCurrent) {
    FillSurfaceListChoices(choices, true, markLocked);
    CopyChoiceList(choices, previous);
    const TCPRefList& picked = PickedPointList();
    bool any = false;
    // Both the stated count and the real length of the entries bound the loop, so a count larger
    // than the array reads nothing past its end.
    for (int k = 1; k <= picked.count && k <= picked.entries.Count(); ++k) {
        const int s = picked.entries.At(k).surface;
        if (s >= 1 && s <= choices.Count()) {
            choices.Item(s).value = 1;
            any = true;
        }
    }
    const int current = GetCurrentSurface();
    // The current surface is a fallback: with a single usable pick, any is true and the current
    // surface is left as it was.
    if (orCurrent && !any && current >= 1 && current <= choices.Count()) {
        choices.Item(current).value = 1;
    }
    ApplySurfaceListChoices(choices, previous, true, markLocked);
    CopyChoiceList(choices, previous);
}

// The place of id in ids selects both the field's name and its slot in values. In the Duplicate
// dialog id 1026 is found at k = 1, so the name is item 30 + 1 = 31 and the result goes to
// spacing[1]. The ids must therefore be given in x, y, z order.
bool TSurfaceChoiceDialog::ReadLengthField(int id, const std::array<int, 3>& ids, int firstName,
                                           double (&values)[3]) {
    for (int k = 0; k < 3; ++k) {
        if (ids[k] == id) {
            return CheckField({id, firstName + k, TFieldKind::kLength, -kMaxFieldLength,
                               kMaxFieldLength},
                              &values[k]);
        }
    }
    return true;
}

// The tail of both ways of changing the ticks. If previous were not refreshed here, the next click
// would be compared with an older state and earlier changes would count again.
void TSurfaceChoiceDialog::KeepChoices() {
    checks.Invalidate(true);
    CopyChoiceList(choices, previous);
}

void TSurfaceChoiceDialog::ApplyChoices(const TApplication& application) {
    const bool respectBonding = application.respectBonding;
    const bool markLocked = application.markLocked;
    ApplySurfaceListChoices(choices, previous, respectBonding, markLocked);
    KeepChoices();
}

// Used when a switch changes the rules rather than a tick: no single item was clicked, so previous
// is not consulted, only renewed.
void TSurfaceChoiceDialog::SyncChoices(bool respectBonding, bool markLocked) {
    SyncBondedChoices(choices, respectBonding, markLocked);
    KeepChoices();
}

// ---- Transpose Rows and Columns ----

TTransposeSurfaceDialog::TTransposeSurfaceDialog(platform::Window* parentWindow)
    : TSurfaceChoiceDialog(167, 1067, parentWindow) {
    // Transposing alters the surfaces themselves, so locked ones are marked, as in Move; the two
    // switches are fixed in this dialog and need no reading before a click is handled.
    BuildChoices(true);
}

bool TTransposeSurfaceDialog::OnInitDialog() {
    TSurfaceChoiceDialog::OnInitDialog();
    WriteFields();
    return true;
}

void TTransposeSurfaceDialog::DoDataExchange(TDataExchange* dx) {
    TSurfaceChoiceDialog::DoDataExchange(dx);
    ExchangeCheck(dx, 1063, &reverseRows);
    ExchangeCheck(dx, 1064, &reverseColumns);
    ExchangeCheck(dx, 1065, &swapAxes);
}

void TTransposeSurfaceDialog::SelectionChanged(int id) {
    if (id == listId) {
        ApplyChoices({.respectBonding = true, .markLocked = true});
    }
}

bool TTransposeSurfaceDialog::CheckFields() {
    // The test for an empty choice comes first, so the trimming warning is not shown when there is
    // nothing to transpose. Ending with the cancel id keeps RunUndoableDialog from opening an undo
    // step.
    if (ChosenCount() == 0 ||
        ShowMessageBox(GetIndString(kEditMessages, kTrimWarningItem), kAlertOkCancel,
                       kAlertExclamation) != kAlertAnswerOk) {
        EndDialog(platform::kIdCancel);
        return false;
    }
    return true;
}

void TTransposeSurfaceDialog::Apply() {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        if (Chosen(i)) {
            TransposeSurface(i, reverseColumns != 0, reverseRows != 0, swapAxes != 0);
        }
    }
}

// ---- Duplicate Surface ----

TDuplicateSurfaceDialog::TDuplicateSurfaceDialog(platform::Window* parentWindow)
    : TSurfaceChoiceDialog(163, 1029, parentWindow) {
    // Copying leaves the source surfaces as they are, so locked ones may be chosen and are not
    // marked.
    BuildChoices(false);
    const TRemembered& r = Remembered();
    if (r.duplicateSet) {
        count = r.count;
        std::copy(std::begin(r.spacing), std::end(r.spacing), std::begin(spacing));
    } else {
        // The first time, copies are stacked upward by a tenth of the design size: a size of 20 m
        // gives 2 m. The other two spacings stay 0.
        spacing[2] = DesignSize() / 10.0;
    }
}

bool TDuplicateSurfaceDialog::OnInitDialog() {
    TSurfaceChoiceDialog::OnInitDialog();
    GetDialogItem(Ref(), 1019).SetText(std::to_string(count));
    ShowLengthField(Ref(), 1023, spacing[0]);
    ShowLengthField(Ref(), 1026, spacing[1]);
    ShowLengthField(Ref(), 1028, spacing[2]);
    WriteFields();
    SelectField(1019);
    return false;
}

void TDuplicateSurfaceDialog::DoDataExchange(TDataExchange* dx) {
    TSurfaceChoiceDialog::DoDataExchange(dx);
    ExchangeCheck(dx, 1030, &respectBonding);
}

bool TDuplicateSurfaceDialog::ReadField(int id) {
    switch (id) {
    case 1019:
        // The lower bound of 1 matches DuplicateSurfaces, which does nothing for a smaller count;
        // the upper bound of 255 fits the 16-bit count.
        return CheckField({1019, kNameCopyCount, TFieldKind::kInteger, 1, kMaxCopyPasses},
                          &count);
    default:
        return ReadLengthField(id, {1023, 1026, 1028}, kNameSpacingX, spacing);
    }
}

void TDuplicateSurfaceDialog::ButtonClicked(int id) {
    if (id == 1030) {
        // The fields are read first so that respectBonding reflects the switch just clicked when
        // the bonded groups are worked out again.
        ReadFields();
        SyncChoices(respectBonding != 0, false);
    }
}

void TDuplicateSurfaceDialog::SelectionChanged(int id) {
    if (id == listId) {
        ReadFields();
        ApplyChoices({.respectBonding = respectBonding != 0, .markLocked = false});
    }
}

// The values are stored before the copies are made, so they are remembered even when the surface
// list fills up on the way.
void TDuplicateSurfaceDialog::Apply() {
    TRemembered& r = Remembered();
    r.duplicateSet = true;
    r.count = count;
    std::copy(std::begin(spacing), std::end(spacing), std::begin(r.spacing));
    DuplicateSurfaces(choices, count, spacing[0], spacing[1], spacing[2]);
}

// ---- Flip Surface ----

TFlipSurfaceDialog::TFlipSurfaceDialog(platform::Window* parentWindow)
    : TSurfaceChoiceDialog(164, 1032, parentWindow) {
    const TRemembered& r = Remembered();
    // Locked surfaces may be chosen when copies are to be mirrored. The remembered record is asked
    // directly because the member duplicate is not loaded until further down and is still 0 here.
    BuildChoices(!(r.flipSet && r.flipDuplicate != 0));
    if (r.flipSet) {
        duplicate = r.flipDuplicate;
        axis = r.flipAxis;
        std::copy(std::begin(r.flipPosition), std::end(r.flipPosition), std::begin(position));
    } else {
        const Point3D centre = CurrentSurfaceCentre();
        const Point3D zero = GetZeroPoint();
        position[0] = centre.x - zero.x;
        position[1] = centre.y - zero.y;
        // The height is the zero point's z minus the centre's z, as z runs downward in the design:
        // with zero at z = 0 and the centre at z = -2, the field shows 2. Apply reverses this with
        // zero.z - position[2].
        position[2] = zero.z - centre.z;
    }
}

bool TFlipSurfaceDialog::OnInitDialog() {
    TSurfaceChoiceDialog::OnInitDialog();
    ShowLengthField(Ref(), 1035, position[0]);
    ShowLengthField(Ref(), 1036, position[1]);
    ShowLengthField(Ref(), 1038, position[2]);
    WriteFields();
    EnablePositions();
    SelectField(1035);
    return false;
}

void TFlipSurfaceDialog::DoDataExchange(TDataExchange* dx) {
    TSurfaceChoiceDialog::DoDataExchange(dx);
    ExchangeRadio(dx, 1033, &axis);
    ExchangeCheck(dx, 1039, &duplicate);
    ExchangeCheck(dx, 1040, &respectBonding);
}

// Leaves just the position field of the chosen axis open, since the mirror plane is perpendicular
// to that axis and the other two values have no effect. It must run after axis has been read.
void TFlipSurfaceDialog::EnablePositions() {
    const int edits[3] = {1035, 1036, 1038};
    for (int k = 0; k < 3; ++k) {
        EnableItem(edits[k], k == axis);
    }
}

bool TFlipSurfaceDialog::ReadField(int id) {
    return ReadLengthField(id, {1035, 1036, 1038}, kNameFlipX, position);
}

void TFlipSurfaceDialog::ButtonClicked(int id) {
    if (id == 1033 || id == 1034 || id == 1037) {
        ReadFields();
        EnablePositions();
    } else if (id == 1039 || id == 1040) {
        ReadFields();
        // Turning duplicate on or off changes whether locked surfaces may be chosen, so this
        // switch needs the same refresh as the bonding one.
        SyncChoices(respectBonding != 0, duplicate == 0);
    }
}

void TFlipSurfaceDialog::SelectionChanged(int id) {
    if (id == listId) {
        ReadFields();
        ApplyChoices({.respectBonding = respectBonding != 0, .markLocked = duplicate == 0});
    }
}

void TFlipSurfaceDialog::Apply() {
    TRemembered& r = Remembered();
    r.flipSet = true;
    r.flipDuplicate = duplicate;
    r.flipAxis = axis;
    std::copy(std::begin(position), std::end(position), std::begin(r.flipPosition));
    const Point3D zero = GetZeroPoint();
    // Turns the three fields into design coordinates, of which plane[axis] is used. Positions are
    // remembered relative to the zero point, so if that point moves later, the same numbers mean a
    // different plane.
    const double plane[3] = {position[0] + zero.x, position[1] + zero.y, zero.z - position[2]};
    if (duplicate != 0) {
        const int before = SurfaceCount();
        DuplicateSurfaces(choices, 1, 0.0, 0.0, 0.0);
        // The copies are made in place with no offset and stand after the old surfaces, so the
        // indices above before are the ones to mirror. With 4 surfaces and 2 ticked, surfaces 5
        // and 6 are flipped and the originals stay. If the list was full, fewer or none are.
        for (int i = before + 1; i <= SurfaceCount(); ++i) {
            FlipSurface(i, axis, plane[axis]);
        }
        return;
    }
    for (int i = 1; i <= SurfaceCount(); ++i) {
        if (Chosen(i)) {
            FlipSurface(i, axis, plane[axis]);
        }
    }
}

// ---- Move Surface ----

TMoveSurfaceDialog::TMoveSurfaceDialog(platform::Window* parentWindow)
    : TSurfaceChoiceDialog(165, 1040, parentWindow) {
    BuildChoices(true);
    const TRemembered& r = Remembered();
    if (r.moveSet) {
        std::copy(std::begin(r.offset), std::end(r.offset), std::begin(offset));
    }
}

bool TMoveSurfaceDialog::OnInitDialog() {
    TSurfaceChoiceDialog::OnInitDialog();
    ShowLengthField(Ref(), 1045, offset[0]);
    ShowLengthField(Ref(), 1046, offset[1]);
    ShowLengthField(Ref(), 1047, offset[2]);
    WriteFields();
    return true;
}

bool TMoveSurfaceDialog::ReadField(int id) {
    return ReadLengthField(id, {1045, 1046, 1047}, kNameOffsetX, offset);
}

void TMoveSurfaceDialog::SelectionChanged(int id) {
    if (id == listId) {
        ApplyChoices({.respectBonding = true, .markLocked = true});
    }
}

void TMoveSurfaceDialog::Apply() {
    TRemembered& r = Remembered();
    r.moveSet = true;
    std::copy(std::begin(offset), std::end(offset), std::begin(r.offset));
    for (int i = 1; i <= SurfaceCount(); ++i) {
        if (Chosen(i)) {
            // The third offset is entered upward while z runs downward, hence the sign: entering
            // 1.5 moves the surface by -1.5 in z.
            MoveSurface(i, offset[0], offset[1], -offset[2]);
        }
    }
    // Reported once after all moves, and also when nothing was chosen; FlipSurface reports the
    // change itself for each surface.
    DesignChanged(2);
}

// ---- running them ----

bool RunTransposeSurfaceDialog() {
    return RunUndoableDialog<TTransposeSurfaceDialog>(kUndoTranspose);
}
bool RunDuplicateSurfaceDialog() {
    return RunUndoableDialog<TDuplicateSurfaceDialog>(kUndoDuplicate);
}
bool RunFlipSurfaceDialog() {
    return RunUndoableDialog<TFlipSurfaceDialog>(kUndoFlip);
}
bool RunMoveSurfaceDialog() {
    return RunUndoableDialog<TMoveSurfaceDialog>(kUndoMove);
}

void ResetSurfaceEditDialogs() {
    // Assigning a fresh record clears the three set marks together with the values, so the dialogs
    // start from their computed defaults again.
    Remembered() = TRemembered{};
}
