/*
 * Shows one control point's position and weight in a dialog and writes edited values back to the
 * point and the points tied to it. Opening fills the texts and values; reading a field checks it,
 * stores the number and flags it as changed; accepting the dialog applies just the flagged values
 * within one undoable change. The texts last accepted are kept to tell an edited field from an
 * untouched one. Longitudinal position and height are shown relative to the zero point and
 * converted back before they are applied.
 */
#include "views/control_point_info_dialog.h"

#include <cmath>
#include <limits>

#include "design/design_state.h"
#include "design/position_text.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "document/setup_dialog.h" // MoreThanZeroText
#include "drawing/graphics_port.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "foundation/value_text.h"
#include "framework/busy_state.h"
#include "framework/data_exchange.h"
#include "framework/view_services.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "platform/dialog.h"
#include "views/bonding_dialog.h"
#include "views/picked_points.h"

namespace {

constexpr int kFirstText = 5034; // text i belongs to control 5034 + i
// Texts from here on are tied to controls: the surface name, then column and row at 4 and 5, then
// the editable values.
constexpr std::size_t kSurfaceText = 3;
constexpr std::size_t kFirstPosition = 6; // long. pos., offset, height
constexpr std::size_t kWeight = 9;
// String list 1791: the weighting's name and the message refusing one of 0 or below.
constexpr int kFieldTexts = 1791;
constexpr int kNameWeighting = 100;

std::string PositiveWeightText() {
    return MoreThanZeroText(GetIndString(kFieldTexts, kNameWeighting));
}
constexpr int kUndoNameList = 5085;
constexpr int kUndoNameItem = 10;
constexpr int kWeightDecimals = 6;

// Surfaces count from 1, rows and columns from 0 up to and including their maximum. The surface is
// checked first because it is dereferenced next.
bool PointExists(int surface, int row, int column) {
    if (surface < 1 || surface > SurfaceCount()) {
        return false;
    }
    const TSurface& s = *GetSurface(surface);
    return row >= 0 && row <= s.maxRow && column >= 0 && column <= s.maxCol;
}

// Any code other than the first two gives z, so callers must have checked the code.
double& Coordinate(TControlPoint& p, int code) {
    return code == point_value::longitudinal ? p.x : code == point_value::offset ? p.y : p.z;
}

} // namespace

// A position code uses value and ignores weight; the weight code does the reverse. False means
// that the point does not exist, the code is unknown or a surface involved is locked, and in each
// case no coordinate or weight has been written.
bool SetControlPointValue(int surface, int row, int column, int code, double value,
                          double weight) {
    const bool moves = code >= point_value::longitudinal && code <= point_value::height;
    if (!PointExists(surface, row, column) || (!moves && code != point_value::weight)) {
        return false;
    }
    const TPortGuard guard(CurrentPort(), nullptr, PortGuardMode::kMakeCurrent);
    // The picked point list doubles as the working set, so the former selection gives way to this
    // point and those that change with it.
    ClearPickedPoints();
    TCPRefList& list = PickedPointList();
    AddControlPointRef(surface, row, column, list, 1, 0);
    // Linked points share movements but not weights; a weight goes to the point and its bonded
    // partners alone.
    if (moves) {
        AddLinkGroup(list, SurfaceNetPoint(*GetSurface(surface), row, column).linkGroup);
    }
    // Comes after the link group so that partners of the linked points can be found too.
    AddBondedPartners(list);
    // All locks are tested before the first write, so one locked surface stops the whole change
    // instead of leaving it half done.
    for (int i = 1; i <= list.count; ++i) {
        if (GetSurface(list.entries.At(i).surface)->lockState != 0) {
            return false;
        }
    }
    // Taken once, before the loop alters the point itself. The others move by the same distance
    // rather than to the same value: going from 10 to 12 gives d = 2, and a linked point at 15
    // ends at 17.
    const double d = moves ? value - Coordinate(SurfaceNetPoint(*GetSurface(surface), row, column),
                                                code)
                           : 0.0;
    for (int i = 1; i <= list.count; ++i) {
        const TCPRef& ref = list.entries.At(i);
        TControlPoint& p = SurfaceNetPoint(*GetSurface(ref.surface), ref.row, ref.column);
        if (moves) {
            Coordinate(p, code) += d;
        } else {
            p.w = weight;
        }
        InvalidateMeshAroundPoint(ref.surface, ref.row, ref.column);
        DesignChanged(2);
    }
    InvalidateView(kCurrentView);
    return true;
}

TControlPointInfoDialog::TControlPointInfoDialog(const TCPRef& point,
                                                 platform::Window* parentWindow)
    : TPointFieldsDialog(5034, parentWindow), reference(point) {}

void TControlPointInfoDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    for (std::size_t i = kSurfaceText; i < texts.size(); ++i) {
        ExchangeText(dx, kFirstText + static_cast<int>(i), &texts[i]);
    }
}

bool TControlPointInfoDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    surface = reference.surface;
    row = reference.row;
    column = reference.column;
    if (PointExists(surface, row, column)) {
        TSurface& s = *GetSurface(surface);
        const TControlPoint& p = SurfaceNetPoint(s, row, column);
        const Point3D zero = GetZeroPoint();
        texts[kSurfaceText] = s.name;
        texts[4] = IntToString(column); // beside "Row"
        texts[5] = IntToString(row);    // beside "Column"
        values[6] = p.x - zero.x;
        values[7] = p.y;
        // Height is measured from the zero point against z: zero 5 and z 2 show 3. CheckFields
        // undoes this with 5 - 3 = 2.
        values[8] = zero.z - p.z;
        values[kWeight] = p.w;
        for (std::size_t i = kFirstPosition; i < kWeight; ++i) {
            texts[i] = FormatLengthText(values[i]);
        }
        texts[kWeight] = NumToStr(p.w, kWeightDecimals, true);
    }
    // Must follow the filling of the texts, as ReadField compares against this copy to detect an
    // edit.
    accepted = texts;
    changed.fill(false);
    WriteFields();
    return true;
}

// The three positions and the weight, texts 6 to 9; surface name, row and column are not read
// back.
std::vector<int> TControlPointInfoDialog::CheckedFields() const {
    return {5040, 5041, 5042, 5043};
}

bool TControlPointInfoDialog::ReadField(int id) {
    const int offset = id - kFirstText;
    if (offset < static_cast<int>(kFirstPosition) || offset > static_cast<int>(kWeight)) {
        return true;
    }
    const auto i = static_cast<std::size_t>(offset);
    const std::string text = ItemText(id);
    // An untouched text is not parsed, so a coordinate or weight rounded for display does not
    // replace the more exact stored one.
    if (text == accepted[i]) {
        return true;
    }
    double value = 0.0;
    if (i == kWeight) {
        // a weight of 0 or below would divide by zero in the rational surfaces
        if (!ReadFieldText(TFieldKind::kNumber, text, &value)) {
            const TFieldCheck any{id, kNameWeighting, TFieldKind::kNumber,
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::max()};
            ShowRefusal(Ref(), id, UnreadFieldText(any, text)); // what is wrong, in words
            return false;
        }
        // Written as a negated comparison so that a value that is not a number is refused as well.
        if (!(value > 0.0)) {
            ShowRefusal(Ref(), id, PositiveWeightText());
            return false;
        }
        texts[i] = NumToStr(value, kWeightDecimals, true);
    } else {
        // The field names follow the order of the texts, so the distance from the first position
        // selects the name used in a refusal.
        const TFieldCheck check = {id, kNameMarkerLong + static_cast<int>(i - kFirstPosition),
                                   TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength};
        if (ParseLengthText(text, &value) == 0 || !std::isfinite(value)) {
            ShowRefusal(Ref(), check.id, UnreadFieldText(check, ItemText(check.id)));
            return false; // its message shown, the text kept to be mended
        }
        if (std::fabs(value) > kMaxFieldLength) {
            ShowRefusal(Ref(), check.id, FieldRangeText(check));
            return false;
        }
        texts[i] = CanonicalLengthText(value);
    }
    // Reached only by a value that passed its checks. Storing the rewritten text as accepted keeps
    // the next reading from taking the new formatting for another edit.
    changed[i] = true;
    values[i] = value;
    accepted[i] = texts[i];
    WriteFields();
    return true;
}

bool TControlPointInfoDialog::CheckFields() {
    // Nothing is applied while the base class's check fails.
    if (!TSetupDialog::CheckFields()) {
        return false;
    }
    BeginUndoableChange(kUndoNameList, kUndoNameItem);
    BeginBusy(0);
    const Point3D zero = GetZeroPoint();
    bool refused = false;
    // Stops at the first refusal, so later coordinates are not tried.
    for (std::size_t i = kFirstPosition; i < kWeight && !refused; ++i) {
        if (!changed[i]) {
            continue;
        }
        ProgressTick();
        // Relies on the codes running in the order of the fields: text 6 is longitudinal, 7
        // offset, 8 height.
        const int code = point_value::longitudinal + static_cast<int>(i - kFirstPosition);
        const double coordinate = code == point_value::longitudinal ? values[i] + zero.x
                                  : code == point_value::offset     ? values[i]
                                                                    : zero.z - values[i];
        refused = !SetControlPointValue(surface, row, column, code, coordinate, 0.0);
    }
    // The weight goes last, and only if no coordinate was refused.
    if (!refused && changed[kWeight]) {
        refused = !SetControlPointValue(surface, row, column, point_value::weight, 0.0,
                                        values[kWeight]);
    }
    EndBusy();
    if (refused) {
        CancelUndoableChange();
        ShowLockedSurfaceAlert();
    }
    InvalidateView(kCurrentView);
    return true;
}

void RunControlPointInfoDialog(TCPRef point) {
    TControlPointInfoDialog dialog(point);
    dialog.DoModal();
}
