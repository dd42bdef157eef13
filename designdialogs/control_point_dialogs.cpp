/*
 * Turns or scales the picked control points in place about a centre that becomes the design's
 * rotation point. While a dialog is open it only gathers numbers; the points move in Apply, which
 * reaches them through ForEachPickedPoint. The size dialog measures the points in its constructor
 * and Apply scales by the ratio of the edited extent to that first one, so the picked points must
 * stay the same in between. Typing and spinning both change the extents and pass the same factor
 * on to the other ticked axes.
 */
#include "designdialogs/control_point_dialogs.h"

#include <cmath>

#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "designdialogs/length_field.h"
#include "drawing/view_transform.h"
#include "foundation/display_units.h"
#include "framework/data_exchange.h"
#include "framework/view_services.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "platform/list_control.h"
#include "views/picked_points.h"

namespace {

constexpr int kUndoRotatePoints = 14;
constexpr int kUndoSizePoints = 30;
constexpr double kCentrePlaneSnap = 0.001;

// Each table is indexed by axis, 0 for x, 1 for y and 2 for z, and AxisOf turns a control id back
// into that index.
constexpr int kSizeIds[3] = {1718, 1722, 1726};
constexpr int kSpinIds[3] = {1719, 1723, 1727};
constexpr int kProportionalIds[3] = {1717, 1721, 1725};
constexpr int kSizeCentreIds[3] = {1731, 1733, 1735};

// Returns a reference, so that Apply can write the new coordinate through it.
double& Coordinate(TControlPoint& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// Calls visit(surface, point) for every picked point that still exists, in list order.
template <class Visit> void ForEachPickedPoint(Visit visit) {
    const TCPRefList& list = PickedPointList();
    // Entries count from 1, and both limits are tested so that a count larger than the stored
    // entries cannot read past them.
    for (int n = 1; n <= list.count && n <= list.entries.Count(); ++n) {
        const TCPRef& ref = list.entries.At(n);
        // Tested before GetSurface is dereferenced, because an entry may outlast its surface or
        // point.
        if (PickedEntryExists(ref)) {
            visit(ref.surface, SurfaceNetPoint(*GetSurface(ref.surface), ref.row, ref.column));
        }
    }
}

int AxisOf(const int (&ids)[3], int id) {
    for (int k = 0; k < 3; ++k) {
        if (ids[k] == id) {
            return k;
        }
    }
    return -1;
}

} // namespace

double SizeSpinStep() {
    return std::pow(0.1, DefaultLengthDecimals());
}

// ---- Rotate Control Points ----

TRotateControlPointsDialog::TRotateControlPointsDialog(platform::Window* parentWindow)
    : TSetupDialog(166, parentWindow) {}

bool TRotateControlPointsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    ShowRotationFields(Ref(), fields);
    WriteFields();
    SelectField(fields.angleIds[0]);
    // False tells the dialog manager to leave the focus on the field selected above.
    return false;
}

bool TRotateControlPointsDialog::ReadField(int id) {
    TFieldCheck check{};
    double* value = nullptr;
    // An id that is no rotation field passes; a found one is checked and its value stored through
    // the pointer into fields.
    return !FindRotationField(fields, id, &check, &value) || CheckField(check, value);
}

// The turn is composed in a transform of its own, y growing up, so that the views' transform
// stays as it is and the sense is that of the Rotate dialog: x toward y about z, y toward z
// about x, z toward x about y.
void TRotateControlPointsDialog::Apply() {
    const Point3D c = FromShownPosition(fields.centre);
    ZeroPointState().rotationPoint = c;
    TViewTransform turn;
    turn.yDirection = 1;
    // The calls below, TransformPoint3D in the loop included, work on this transform, so the guard
    // must live until the last point is turned.
    const TTransformGuard guard(&turn);
    ResetTransform();
    // Moves the centre to the origin, turns, then moves back. With the centre at (10, 0, 0) and 90
    // degrees about z, (12, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0). The order x,
    // y, z matters, as turns about different axes do not commute.
    TranslateTransform(-c.x, -c.y, -c.z);
    const double* a = fields.angles;
    if (a[0] != 0.0) {
        RotateTransformX(a[0]);
    }
    if (a[1] != 0.0) {
        RotateTransformY(a[1]);
    }
    if (a[2] != 0.0) {
        RotateTransformZ(a[2]);
    }
    TranslateTransform(c.x, c.y, c.z);
    ForEachPickedPoint([](int surface, TControlPoint& p) {
        const Point3D q = TransformPoint3D(p.x, p.y, p.z);
        p.x = q.x;
        // Rounding in the turn can leave a point just off the centre plane: 0.0005 becomes 0,
        // while 0.002 stays.
        p.y = std::fabs(q.y) < kCentrePlaneSnap ? 0.0 : q.y;
        p.z = q.z;
        InvalidateSurfaceMesh(surface);
    });
    InvalidateView(kCurrentView);
}

// ---- Size Control Points ----

TSizeControlPointsDialog::TSizeControlPointsDialog(platform::Window* parentWindow)
    : TSetupDialog(5203, parentWindow) {
    double low[3] = {0.0, 0.0, 0.0};
    double high[3] = {0.0, 0.0, 0.0};
    bool first = true;
    ForEachPickedPoint([&](int, TControlPoint& p) {
        for (int k = 0; k < 3; ++k) {
            const double v = Coordinate(p, k);
            // The first point starts both ends, since starting from 0 would stretch the extent to
            // the origin: x values 5 and 8 must give 3, not 8. One point, or none, gives 0 on each
            // axis.
            low[k] = first ? v : std::min(low[k], v);
            high[k] = first ? v : std::max(high[k], v);
        }
        first = false;
    });
    for (int k = 0; k < 3; ++k) {
        startExtent[k] = high[k] - low[k];
        extent[k] = startExtent[k];
    }
    // The step is converted to metres like the extents: in centimetres 0.01 becomes 0.0001.
    step = LengthFromUnit(SizeSpinStep(), GetLengthUnit());
}

bool TSizeControlPointsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    savedCentre = ZeroPointState().rotationPoint;
    for (int k = 0; k < 3; ++k) {
        ShowExtent(k);
    }
    ShowRotationPoint(Ref(), kSizeCentreIds);
    WriteFields();
    for (TSpinItem& spin : spins) {
        // Resting at 0 between -1 and 1 leaves room for a click either way; Spin returns it there
        // each time.
        spin.SetRange(-1, 1);
        spin.SetPos(0);
    }
    return true;
}

void TSizeControlPointsDialog::DoDataExchange(TDataExchange* dx) {
    for (int k = 0; k < 3; ++k) {
        ExchangeControl(dx, kSpinIds[k], &spins[k]);
        // The ticks reach proportional only through this exchange, so ReadFields must run before
        // they are tested. The size texts are not exchanged; they go through ShowExtent and
        // ItemText.
        ExchangeCheck(dx, kProportionalIds[k], &proportional[k]);
    }
}

std::vector<int> TSizeControlPointsDialog::CheckedFields() const {
    std::vector<int> ids(std::begin(kSizeIds), std::end(kSizeIds));
    ids.insert(ids.end(), std::begin(kSizeCentreIds), std::end(kSizeCentreIds));
    return ids;
}

bool TSizeControlPointsDialog::CheckFields() {
    // Tells ReadField to store the sizes and not just check them; cleared again whether or not the
    // check passes.
    readingAll = true;
    const bool passed = TSetupDialog::CheckFields();
    readingAll = false;
    return passed;
}

bool TSizeControlPointsDialog::ReadField(int id) {
    const int k = AxisOf(kSizeIds, id);
    if (k >= 0) {
        // The text is as the dialog wrote it, so the extent keeps digits that the text may not
        // show.
        if (ItemText(id) == shown[k]) {
            return true;
        }
        double v = extent[k];
        if (!CheckField({id, kNameSizeLength + k, TFieldKind::kLength, 0.0, kMaxFieldLength}, &v)) {
            return false;
        }
        if (readingAll) {
            extent[k] = v;
        }
        return true;
    }
    const int c = AxisOf(kSizeCentreIds, id);
    return c < 0 || CheckField(CentreFieldCheck(id, c), &centre[c]);
}

void TSizeControlPointsDialog::FieldChanged(int id) {
    const int k = AxisOf(kSizeIds, id);
    double v = 0.0;
    // The writing flag keeps ShowExtent's own change of the text from being taken as typing and
    // scaling the axes again. Unfinished texts are passed over without a message.
    if (writing || k < 0 || !ReadFieldText(TFieldKind::kLength, ItemText(id), &v) || v <= 0.0) {
        return;
    }
    ReadFields();
    // No ratio can be formed from 0, so the typed size is taken and the other axes stay.
    if (extent[k] == 0.0) {
        extent[k] = v;
        return;
    }
    // Each keystroke scales from the last extent and the factors multiply out. Typing 12 over 10
    // first reads 1, a factor of 0.1, then 12, a factor of 12, so a ticked width of 4 goes to 0.4
    // and then 4.8.
    const double f = v / extent[k];
    extent[k] = v;
    ScaleProportional(k, f);
    WriteFields();
}

std::intptr_t TSizeControlPointsDialog::WindowProc(unsigned code, std::uintptr_t wParam,
                                                   std::intptr_t lParam) {
    if (code == platform::kWmNotify) {
        const int k = AxisOf(kSpinIds, static_cast<int>(wParam));
        if (k >= 0) {
            Spin(k, reinterpret_cast<const platform::UpDownDelta*>(lParam)->delta);
            // Spin has done the whole change, so the message ends here.
            return 1;
        }
    }
    return TSetupDialog::WindowProc(code, wParam, lParam);
}

void TSizeControlPointsDialog::Spin(int axis, int delta) {
    ReadFields();
    const double d = delta > 0 ? step : -step;
    double& e = extent[axis];
    // An extent of 0 gives 1 and stays 0; a step down that would reach 0 or less gives 0. From
    // 2.0, a step of 0.01 up gives 1.005.
    const double f = e == 0.0 ? 1.0 : e + d <= 0.0 ? 0.0 : (e + d) / e;
    e *= f;
    ShowExtent(axis);
    ScaleProportional(axis, f);
    spins[axis].SetPos(0);
    WriteFields();
}

void TSizeControlPointsDialog::ScaleProportional(int axis, double f) {
    if (proportional[axis] == 0) {
        return;
    }
    for (int k = 0; k < 3; ++k) {
        if (k != axis && proportional[k] != 0) {
            extent[k] *= f;
            ShowExtent(k);
        }
    }
}

void TSizeControlPointsDialog::ShowExtent(int axis) {
    writing = true;
    ShowLengthField(Ref(), kSizeIds[axis], extent[axis]);
    writing = false;
    // Read back from the control, so that ReadField compares exactly what the field holds.
    shown[axis] = ItemText(kSizeIds[axis]);
}

void TSizeControlPointsDialog::OnCancel() {
    ZeroPointState().rotationPoint = savedCentre;
    TSetupDialog::OnCancel();
}

void TSizeControlPointsDialog::Apply() {
    const Point3D c = FromShownPosition(centre);
    ZeroPointState().rotationPoint = c;
    const double about[3] = {c.x, c.y, c.z};
    ForEachPickedPoint([&](int surface, TControlPoint& p) {
        for (int k = 0; k < 3; ++k) {
            // The points share this coordinate; dividing by 0 is avoided and they stay there even
            // if a size was typed.
            if (startExtent[k] == 0.0) {
                continue; // nothing to scale along this axis
            }
            double& v = Coordinate(p, k);
            // With the centre at 10 and the extent going from 4 to 6, a point at 12 moves to 10 +
            // 1.5 * 2 = 13.
            v = about[k] + extent[k] / startExtent[k] * (v - about[k]);
        }
        UpdateControlPointVisibility(surface);
    });
    InvalidateView(kCurrentView);
}

bool RunRotateControlPointsDialog() {
    return RunUndoableDialog<TRotateControlPointsDialog>(kUndoRotatePoints);
}

bool RunSizeControlPointsDialog() {
    return RunUndoableDialog<TSizeControlPointsDialog>(kUndoSizePoints);
}
