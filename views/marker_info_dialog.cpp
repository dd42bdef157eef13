/*
 * Lets the user edit one marker's station and its position relative to the design's zero point in
 * a dialog. Opening it reads the values from the marker and remembers their texts; ReadField then
 * checks one field at a time and keeps the result in the dialog. CheckFields alone writes to the
 * design, once the base class has accepted the fields, and it writes only those that were edited.
 * MarkerValue and SetMarkerValue hold the conversion to and from the zero point and must stay each
 * other's inverse.
 */
#include "views/marker_info_dialog.h"

#include <cmath>

#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/position_text.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/window_utilities.h"
#include "foundation/display_units.h"
#include "foundation/utilities.h"
#include "foundation/value_text.h"
#include "framework/busy_state.h"
#include "framework/data_exchange.h"
#include "framework/view_services.h"
#include "platform/dialog.h"
#include "views/views_services.h"

namespace {

// The four field ids are consecutive and in the order of the point_value codes from station on, so
// one index serves the control, the text and the value.
constexpr int kFirstField = 5038; // station, long. pos., offset, height
constexpr int kNumberText = 5047;
constexpr std::size_t kStation = 0;

void AnimateFromMarker(int index) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    std::int32_t x = 0;
    std::int32_t y = 0;
    MarkerScreenPoint(index, &x, &y);
    const std::int32_t s = DesignPrefValues().cpSize;
    // A square around the marker with cpSize to each side: a marker at (100, 80) with size 3 gives
    // (97, 77) to (103, 83). The animation runs between it and the port's client area.
    const platform::Rect square{x - s, y - s, x + s, y + s};
    platform::Rect client{};
    port->GetWindowClientRect(&client);
    ViewsServices().render->SetElementPen(0, 0, true, 0);
    ZoomRectAnimation(square, client, true);
}

} // namespace

std::string CanonicalLengthText(double value) {
    return LengthToString(value, ChooseLengthUnitForValue(value, GetLengthUnit()), 3, true, true,
                          false);
}

double MarkerValue(int index, int code) {
    if (index < 1 || index > MarkerCount()) {
        return 0.0;
    }
    const TMarker m = GetMarker(index);
    const Point3D zero = GetZeroPoint();
    switch (code) {
    case point_value::station:
        return m.station;
    case point_value::longitudinal:
        return m.x - zero.x;
    case point_value::offset:
        return m.y;
    case point_value::height:
        // Height is counted against z: with the zero point at z = 10, a marker at z = 4 has height
        // 6. SetMarkerValue turns 6 back into 10 - 6 = 4.
        return zero.z - m.z;
    default:
        return 0.0;
    }
}

// Reads the whole marker, replaces one member and writes everything back, so the others keep their
// values. An unknown index or code returns before SetMarker and changes nothing.
void SetMarkerValue(int index, int code, double value) {
    if (index < 1 || index > MarkerCount()) {
        return;
    }
    TMarker m = GetMarker(index);
    const Point3D zero = GetZeroPoint();
    switch (code) {
    case point_value::station: {
        const double station = std::round(value);
        // The range is tested before the cast to 16 bits. A station outside it on either side, or
        // one that is not a number, becomes the lowest station and not the nearest limit.
        m.station = static_cast<std::int16_t>(
            station >= kMinMarkerStation && station <= kMaxMarkerStation ? station
                                                                          : kMinMarkerStation);
        break;
    }
    case point_value::longitudinal:
        m.x = static_cast<float>(value + zero.x);
        break;
    case point_value::offset:
        m.y = static_cast<float>(value);
        break;
    case point_value::height:
        m.z = static_cast<float>(zero.z - value);
        break;
    default:
        return;
    }
    SetMarker(index, m.x, m.y, m.z, m.hidden, m.station, m.screenX, m.screenY, m.tag);
}

TMarkerInfoDialog::TMarkerInfoDialog(int marker, platform::Window* parentWindow)
    : TPointFieldsDialog(5035, parentWindow), index(marker) {}

void TMarkerInfoDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ExchangeText(dx, kFirstField + static_cast<int>(i), &texts[i]);
    }
    ExchangeText(dx, kNumberText, &numberText);
}

bool TMarkerInfoDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    numberText = IntToString(index);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        values[i] = MarkerValue(index, point_value::station + static_cast<int>(i));
        texts[i] = i == kStation ? IntToString(static_cast<std::int32_t>(std::round(values[i])))
                                 : FormatLengthText(values[i]);
    }
    // opened stays as it is and shows later whether a text was edited; accepted follows each entry
    // that passes its check.
    opened = texts;
    accepted = texts;
    changed.fill(false);
    AnimateFromMarker(index);
    WriteFields();
    return true;
}

std::vector<int> TMarkerInfoDialog::CheckedFields() const {
    return {kFirstField, kFirstField + 1, kFirstField + 2, kFirstField + 3};
}

bool TMarkerInfoDialog::ReadField(int id) {
    const int offset = id - kFirstField;
    if (offset < 0 || offset >= static_cast<int>(texts.size())) {
        return true;
    }
    const auto i = static_cast<std::size_t>(offset);
    texts[i] = ItemText(id);
    // A text equal to the opened one is not parsed: the value is taken from the marker again, so
    // rounding in the displayed text cannot move it.
    if (texts[i] == opened[i]) {
        values[i] = MarkerValue(index, point_value::station + offset);
        return true;
    }
    double value = 0.0;
    if (i == kStation) {
        const TFieldCheck check = {id, kNameMarkerStation, TFieldKind::kInteger,
                                   kMinMarkerStation, kMaxMarkerStation};
        if (!CheckField(check, &value)) {
            return false; // its message shown, the text kept to be mended
        }
        texts[i] = IntToString(static_cast<std::int32_t>(value));
    } else {
        // Set before parsing and not cleared when the opened text is typed back; the value written
        // then is the marker's own. The station does without this flag.
        changed[i] = true;
        // Offsets 1 to 3 pick the names from kNameMarkerLong on, so those three must stay
        // consecutive.
        const TFieldCheck check = {id, kNameMarkerLong + offset - 1, TFieldKind::kLength,
                                   -kMaxFieldLength, kMaxFieldLength};
        // A text that cannot be read and a value out of range are refused separately, each with
        // its own message. In both cases values and accepted keep their last good entry.
        if (ParseLengthText(texts[i], &value) == 0 || !std::isfinite(value)) {
            ShowRefusal(Ref(), check.id, UnreadFieldText(check, ItemText(check.id)));
            return false; // its message shown, the text kept to be mended
        }
        if (std::fabs(value) > kMaxFieldLength) {
            ShowRefusal(Ref(), check.id, FieldRangeText(check));
            return false;
        }
        texts[i] = CanonicalLengthText(value);
    }
    values[i] = value;
    accepted[i] = texts[i];
    WriteFields();
    return true;
}

bool TMarkerInfoDialog::CheckFields() {
    // Nothing is written until the base class has accepted the fields, so a refused entry leaves
    // the marker untouched.
    if (!TSetupDialog::CheckFields()) {
        return false;
    }
    BeginBusy(0);
    CancelUndoableChange();
    // The station is judged by its text, because ReadField sets no changed flag for it.
    if (texts[kStation] != opened[kStation]) {
        SetMarkerValue(index, point_value::station, values[kStation]);
    }
    ProgressTick();
    for (std::size_t i = 1; i < texts.size(); ++i) {
        if (changed[i]) {
            SetMarkerValue(index, point_value::station + static_cast<int>(i), values[i]);
        }
    }
    EndBusy();
    DesignChanged(1);
    InvalidateView(kCurrentView);
    return true;
}

bool RunMarkerInfoDialog(int index) {
    TMarkerInfoDialog dialog(index);
    // True only for OK; by then CheckFields has done the writing, so the caller has no values to
    // fetch.
    return dialog.DoModal() == platform::kIdOk;
}
