/*
 * Turns the chosen surfaces about a typed centre. The free functions show, identify and convert
 * the six fields for a TRotationFields passed in, and TRotateDialog supplies the surface list and
 * the rotation itself. ReadField puts the checked numbers in fields, and Apply converts the centre
 * to design coordinates and rotates from there. Apply therefore relies on the fields having been
 * read first.
 */
#include "designdialogs/rotate_surfaces_dialog.h"

#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "designdialogs/length_field.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "framework/view_services.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_transforms.h"
#include "platform/dialog.h"

namespace {

constexpr int kSurfaceMessages = 141;
constexpr int kPickSurfaceItem = 5;
constexpr int kUndoRotateSurfaces = 11;

} // namespace

// ---- the angle and centre fields ----

void ShowRotationPoint(TDialogRef& ref, const int (&ids)[3]) {
    // FromShownPosition reverses this. The z difference is taken the other way round: with the
    // zero point at z = 2, a centre at z = 0.5 is shown as 1.5, and 2 - 1.5 gives 0.5 back.
    const Point3D c = ZeroPointState().rotationPoint;
    const Point3D zero = GetZeroPoint();
    ShowLengthField(ref, ids[0], c.x - zero.x);
    ShowLengthField(ref, ids[1], c.y - zero.y);
    ShowLengthField(ref, ids[2], zero.z - c.z);
}

Point3D FromShownPosition(const double (&shown)[3]) {
    const Point3D zero = GetZeroPoint();
    return {zero.x + shown[0], zero.y + shown[1], zero.z - shown[2]};
}

// The name item is counted on from kNameCentreX, so k = 2 gives 44, kNameCentreZ. The enumerators
// must stay consecutive.
TFieldCheck CentreFieldCheck(int id, int k) {
    return {id, kNameCentreX + k, TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength};
}

void ShowRotationFields(TDialogRef& ref, const TRotationFields& fields) {
    for (int id : fields.angleIds) {
        GetDialogItem(ref, id).SetText(NumToStr(0.0, 2, false));
    }
    ShowRotationPoint(ref, fields.centreIds);
}

std::vector<int> RotationFieldIds(const TRotationFields& fields) {
    std::vector<int> ids(std::begin(fields.angleIds), std::end(fields.angleIds));
    ids.insert(ids.end(), std::begin(fields.centreIds), std::end(fields.centreIds));
    return ids;
}

// Looks for the id among angles and centres together, index by index. In the Rotate dialog 5036 is
// found at k = 2 and yields the yaw name and angles[2]. The pointer returned leads into the
// caller's fields, so they must outlive its use.
bool FindRotationField(TRotationFields& fields, int id, TFieldCheck* check, double** value) {
    for (int k = 0; k < 3; ++k) {
        if (fields.angleIds[k] == id) {
            *check = {id, kNameRoll + k, TFieldKind::kNumber, -kMaxRotationDegrees,
                      kMaxRotationDegrees};
            *value = &fields.angles[k];
            return true;
        }
        if (fields.centreIds[k] == id) {
            *check = CentreFieldCheck(id, k);
            *value = &fields.centre[k];
            return true;
        }
    }
    return false;
}

// ---- Rotate ----

TRotateDialog::TRotateDialog(platform::Window* parentWindow)
    : TSurfaceChoiceDialog(5031, 5040, parentWindow) {
    BuildChoices(true);
}

bool TRotateDialog::OnInitDialog() {
    TSurfaceChoiceDialog::OnInitDialog();
    ShowRotationFields(Ref(), fields);
    WriteFields();
    SelectField(fields.angleIds[0]);
    return false;
}

std::vector<int> TRotateDialog::CheckedFields() const {
    return RotationFieldIds(fields);
}

bool TRotateDialog::ReadField(int id) {
    TFieldCheck check{};
    double* value = nullptr;
    // An id that is none of the six counts as read, which lets the dialog go on.
    return !FindRotationField(fields, id, &check, &value) || CheckField(check, value);
}

void TRotateDialog::SelectionChanged(int id) {
    if (id == listId) {
        ReadFields();
        ApplyChoices({.respectBonding = true, .markLocked = true});
        WriteFields();
    }
}

bool TRotateDialog::CheckFields() {
    if (!TSurfaceChoiceDialog::CheckFields()) {
        return false;
    }
    if (ChosenCount() == 0) {
        ShowMessageBox(GetIndString(kSurfaceMessages, kPickSurfaceItem), kAlertOk,
                       kAlertExclamation);
        return false;
    }
    return true;
}

void TRotateDialog::Apply() {
    // Converted once, before the loop, so all chosen surfaces turn about the same point.
    const Point3D c = FromShownPosition(fields.centre);
    ZeroPointState().rotationPoint = c;
    const double* a = fields.angles;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        if (Chosen(i)) {
            RotateSurface(i, a[0], a[1], a[2], c.x, c.y, c.z);
            UpdateControlPointVisibility(i);
            // The angles of this turn replace the stored ones and are not added to them: two turns
            // of 10 degrees leave 10, not 20.
            GetSurface(i)->rotationAngles = Point3D{a[0], a[1], a[2]};
        }
    }
    InvalidateView(kCurrentView);
}

bool RunRotateDialog() {
    return RunUndoableDialog<TRotateDialog>(kUndoRotateSurfaces);
}
