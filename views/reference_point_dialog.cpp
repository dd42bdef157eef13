/*
 * Tests whether a pixel hits the mark of the rotation point and lets a dialog edit that point. The
 * point is kept in ZeroPointState in design coordinates, while the dialog works with distances
 * from the zero point: OnInitDialog turns the point into values, ReadField replaces them from the
 * typed text, and CheckFields turns them back into the point.
 */
#include "views/reference_point_dialog.h"

#include <cmath>

#include "design/design_grid.h" // NearPixel
#include "design/position_text.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/string_list.h"
#include "framework/data_exchange.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "platform/dialog.h"
#include "views/views_services.h"

namespace {

constexpr int kFirstField = 1738; // longitudinal, transverse, vertical: 1738, 1740, 1742
// String list 1795 items 8..10: the fields' names as their labels read.
constexpr int kFieldNameList = 1795;
constexpr int kFirstFieldName = 8;

int FieldId(std::size_t field) {
    return kFirstField + 2 * static_cast<int>(field);
}

} // namespace

bool IsOnReferencePoint(int x, int y) {
    const int kind = CurrentViewNumber();
    IntPoint mark{};
    if (kind == view_kind::perspective) {
        mark = ViewsServices().render->RotationPointPixel();
    } else if (kind >= view_kind::bodyPlan && kind <= view_kind::plan) {
        const Point3D p = ZeroPointState().rotationPoint;
        mark = ProjectToView(p.x, p.y, p.z, kind, ViewScale(ViewTables().viewRect[kind], kind),
                             true);
    } else {
        return false;
    }
    return NearPixel(x, y, mark.x, mark.y);
}

TReferencePointDialog::TReferencePointDialog(platform::Window* parentWindow)
    : TSetupDialog(5204, parentWindow) {}

void TReferencePointDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ExchangeText(dx, FieldId(i), &texts[i]);
    }
}

bool TReferencePointDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const Point3D zero = GetZeroPoint();
    const Point3D p = ZeroPointState().rotationPoint;
    // The stored z runs opposite to the height shown, so the vertical difference is reversed. With
    // the zero point at z = 2 and the point at z = -3 the height is 5, and CheckFields gets back 2
    // - 5 = -3.
    values = {p.x - zero.x, p.y - zero.y, zero.z - p.z};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = FormatLengthText(values[i]);
    }
    WriteFields();
    return false;
}

std::vector<int> TReferencePointDialog::CheckedFields() const {
    return {FieldId(0), FieldId(1), FieldId(2)};
}

bool TReferencePointDialog::ReadField(int id) {
    // Ids 1738, 1740 and 1742 give the offsets 0, 2 and 4, hence the indices 0, 1 and 2. Any other
    // id counts as accepted and changes nothing.
    const int offset = id - kFirstField;
    if (offset < 0 || offset > 4 || offset % 2 != 0) {
        return true;
    }
    const auto i = static_cast<std::size_t>(offset / 2);
    // a length or grid-line reference, from the zero point, read as the table cells read one
    const std::string name = GetIndString(kFieldNameList, kFirstFieldName + static_cast<int>(i));
    if (const TRefusal refusal = CheckTableLength(ItemText(id), name, &values[i])) {
        ShowRefusal(Ref(), id, *refusal);
        return false;
    }
    return true;
}

bool TReferencePointDialog::CheckFields() {
    // The values must be current before the point is computed from them; a refusal returns here
    // and leaves the point as it was.
    if (!TSetupDialog::CheckFields()) {
        return false;
    }
    const Point3D zero = GetZeroPoint();
    ZeroPointState().rotationPoint =
        Point3D{values[0] + zero.x, values[1] + zero.y, zero.z - values[2]};
    InvalidateView(kCurrentView);
    return true;
}

int DoReferencePointDialog() {
    TReferencePointDialog dialog;
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
