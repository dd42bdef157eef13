/*
 * Fills a dialog from the design preferences, checks what is typed and stores the settings once OK
 * passes the checks. Radio groups are runs of consecutive control ids paired with lists of values,
 * so one pair of helpers converts between a setting and its checked button. Typed fields go
 * through ReadField, which leaves the parsed numbers in workingTolerance, curvature and
 * undoLevels, and Apply works from those members rather than from the texts. CheckFields keeps
 * that order: a refused field returns before Apply runs.
 */
#include "designdialogs/preferences_dialog.h"

#include <cmath>
#include <string>

#include "design/design_prefs.h"
#include "design/design_state.h" // CPColumnType
#include "design/position_text.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "framework/view_services.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "platform/dialog.h"
#include "tanks/stability_setup_dialogs.h" // TypedNumberRefusal
#include "views/sectional_area.h"

namespace {

constexpr int kTemplate = 5060;
// The radios array covers the ids from here to 5076 without a gap, five groups in a row, which is
// why the first group starts at the same id.
constexpr int kFirstRadio = 5063;
constexpr int kCPSizeRadios = 5063;
constexpr int kQuantityRadios = 5066;
constexpr int kCurveTypeRadios = 5069;
constexpr int kStationRadios = 5072;
constexpr int kColumnTypeRadios = 5075;
constexpr int kToleranceField = 5077;
constexpr int kRefreshRadios = 5085;
constexpr int kSurfaceColour = 5088;
constexpr int kCurvatureField = 5090;
constexpr int kUndoField = 5091;
constexpr int kMessages = 131;
constexpr int kCurvatureMessage = 8;
constexpr int kUndoMessage = 19;
// String list 1791: the undo levels' name.
constexpr int kSetupNames = 1791;
constexpr int kNameUndoLevels = 67;
// String list 1793: the names of the tolerance and the curvature scaling factor.
constexpr int kFieldNames = 1793;
constexpr int kNameTolerance = 1;
constexpr int kNameCurvature = 14;

// A list gives the values behind a group's buttons in id order, so its length must match the
// number of buttons. In kCurveTypes, for example, button 5069 stands for 1, 5070 for 0 and 5071
// for 6.
const std::vector<int> kCPSizes = {2, 3, 4};
const std::vector<int> kQuantities = {0, 1, 2};
const std::vector<int> kCurveTypes = {1, 0, 6};
const std::vector<int> kStationCounts = {13, 25, 39};
const std::vector<int> kColumnTypes = {0, 1};
const std::vector<int> kRefreshTypes = {0, 1, 2};

// In millimetres or inches below a quarter metre or a foot, three decimals, the unit named.
std::string ToleranceText(double tolerance) {
    return LengthToString(tolerance, ChooseLengthUnitForValue(tolerance, GetLengthUnit()), 3,
                          true, true, false);
}

// Why the surfaces refuse a tolerance: not above 0 with Control held, else outside their
// range, given in the unit the tolerance is shown in.
std::string ToleranceRangeText() {
    const std::string name = GetIndString(kFieldNames, kNameTolerance);
    if (ControlKeyDown()) {
        return MoreThanZeroText(name);
    }
    // The unit is chosen for the upper bound and used for both, so the two numbers in the message
    // can be compared.
    const std::int32_t unit = ChooseLengthUnitForValue(kMaxSurfaceTolerance, GetLengthUnit());
    return RangeText(name, LengthToUnit(kMinSurfaceTolerance, unit),
                     LengthToUnit(kMaxSurfaceTolerance, unit), LengthUnitName(unit));
}

} // namespace

// The three values serve OnInitDialog alone, to pick the buttons first shown. Apply neither reads
// nor updates them; it falls back on the stored settings.
TPreferencesDialog::TPreferencesDialog(int size, int curveType, int columnType,
                                       platform::Window* parentWindow)
    : TSetupDialog(kTemplate, parentWindow), cpSize(size), graphCurveType(curveType),
      cpColumnType(columnType) {}

void TPreferencesDialog::DoDataExchange(TDataExchange* dx) {
    for (std::size_t i = 0; i < radios.size(); ++i) {
        ExchangeControl(dx, kFirstRadio + static_cast<int>(i), &radios[i]);
    }
    for (std::size_t i = 0; i < refreshRadios.size(); ++i) {
        ExchangeControl(dx, kRefreshRadios + static_cast<int>(i), &refreshRadios[i]);
    }
    ExchangeControl(dx, kSurfaceColour, &surfaceColour);
    ExchangeText(dx, kToleranceField, &toleranceText);
    ExchangeText(dx, kCurvatureField, &curvatureText);
    ExchangeText(dx, kUndoField, &undoText);
}

// Maps a control id to its array element: 5072 gives radios[9] and 5086 gives refreshRadios[1].
// Ids 5077 to 5084 belong to neither array and must not be passed.
TCheckBoxItem& TPreferencesDialog::Radio(int id) {
    return id >= kRefreshRadios ? refreshRadios[static_cast<std::size_t>(id - kRefreshRadios)]
                                : radios[static_cast<std::size_t>(id - kFirstRadio)];
}

// Walks the group in id order and returns the value of the first checked button. With 5071
// checked, the curve type group gives kCurveTypes[2], which is 6.
int TPreferencesDialog::GroupValue(int firstRadio, const std::vector<int>& values, int keep) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (Radio(firstRadio + static_cast<int>(k)).GetValue() != 0) {
            return values[k];
        }
    }
    return keep;
}

// Writes each button of the group, clearing those that don't match. A value missing from the list
// leaves the whole group unchecked, and GroupValue then returns its keep argument.
void TPreferencesDialog::SelectGroupValue(int firstRadio, const std::vector<int>& values,
                                          int value) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        Radio(firstRadio + static_cast<int>(k)).SetValueRaw(values[k] == value ? 1 : 0);
    }
}

bool TPreferencesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    TDesignPrefValues& prefs = DesignPrefValues();
    workingTolerance = GetSurfaceTolerance();
    // Brings the preference level with the tolerance in force, since ReadTolerance and Apply both
    // compare against the preference to detect a change.
    prefs.surfaceTolerance = workingTolerance;
    toleranceText = writtenTolerance = ToleranceText(workingTolerance);

    SelectGroupValue(kCPSizeRadios, kCPSizes, cpSize);
    SelectGroupValue(kQuantityRadios, kQuantities, GetSACQuantity());
    SelectGroupValue(kCurveTypeRadios, kCurveTypes, graphCurveType);
    SelectGroupValue(kColumnTypeRadios, kColumnTypes, cpColumnType);
    const int stations = GetSACStationCount();
    // A count other than 13 or 25 shows as the 39 button. The group is then never blank, and OK
    // stores 39 unless another button is picked.
    SelectGroupValue(kStationRadios, kStationCounts, stations == 13 || stations == 25 ? stations
                                                                                    : 39);
    SelectGroupValue(kRefreshRadios, kRefreshTypes, prefs.refreshType);
    surfaceColour.SetValueRaw(prefs.useSurfaceColour != 0 ? 1 : 0);

    // The factor is shown times 1000, so a scale of 0.02 reads 20.00; Apply divides by 1000 again.
    curvatureText = NumToStr(SurfaceSettings().curvatureScale * 1000.0, 2, false);
    undoText = IntToString(prefs.undoLevels);
    WriteFields();
    DialogChangedHook(Ref(), true, true);
    SelectField(kToleranceField);
    // False keeps the focus that SelectField has just set.
    return false;
}

std::vector<int> TPreferencesDialog::CheckedFields() const {
    return {kToleranceField, kCurvatureField, kUndoField};
}

bool TPreferencesDialog::ReadField(int id) {
    switch (id) {
    case kToleranceField:
        return ReadTolerance();
    case kCurvatureField:
        return ReadCurvature();
    case kUndoField:
        return ReadUndoLevels();
    default:
        return true;
    }
}

// Takes the tolerance text into workingTolerance, in metres, and rewrites the field in its
// standard form. The preference itself is left for Apply.
bool TPreferencesDialog::ReadTolerance() {
    if (!ReadFields()) {
        return false;
    }
    // An untouched text is not parsed, because it is rounded to three decimals. A tolerance of
    // 0.00123456 m shown as 1.235 mm would otherwise come back as 0.001235 m and count as a
    // change.
    if (toleranceText == writtenTolerance) {
        return true;
    }
    const double current = DesignPrefValues().surfaceTolerance;
    double value = 0.0;
    if (ParseLengthText(toleranceText, &value) == 0 || !std::isfinite(value)) {
        const TFieldCheck length{kToleranceField, 0, TFieldKind::kLength, -kMaxFieldLength,
                                 kMaxFieldLength};
        ShowRefusal(Ref(), kToleranceField, UnreadFieldText(length, toleranceText, GetIndString(kFieldNames, kNameTolerance)));
        return false;
    }
    // The surfaces judge the range themselves: any answer but 1 is a refusal. Apply makes the call
    // again with 1 as its second argument when the value is to be stored.
    if (value != current && SetSurfaceTolerance(value, 0) != 1) {
        ShowRefusal(Ref(), kToleranceField, ToleranceRangeText());
        return false;
    }
    workingTolerance = value;
    toleranceText = writtenTolerance = ToleranceText(workingTolerance);
    WriteFields();
    return true;
}

bool TPreferencesDialog::ReadCurvature() {
    const std::string typed = ItemText(kCurvatureField);
    const std::string name = GetIndString(kFieldNames, kNameCurvature);
    double x = 0.0;
    if (const std::string refusal = TypedNumberRefusal(TFieldKind::kExpression, typed, name, &x);
        !refusal.empty()) {
        ShowRefusal(Ref(), kCurvatureField, refusal);
        return false;
    }
    // Zero is refused and the upper limit accepted, so 1000 passes and becomes a scale of 1.0. A
    // NaN fails both comparisons and ends in the refusal below.
    if (x > 0.0 && x <= kMaxCurvatureField) {
        curvature = x;
        return true;
    }
    std::string text = GetIndString(kMessages, kCurvatureMessage);
    ParamSubstitute(&text, "0", NumToStr(kMaxCurvatureField, 0, true), "", "");
    ShowRefusal(Ref(), kCurvatureField, text);
    return false;
}

bool TPreferencesDialog::ReadUndoLevels() {
    // the whole text as a whole number ("1.5" and "8x" refused in words), then its range
    const std::string name = GetIndString(kSetupNames, kNameUndoLevels);
    double v = 0.0;
    if (const std::string refusal =
            TypedNumberRefusal(TFieldKind::kInteger, ItemText(kUndoField), name, &v);
        !refusal.empty()) {
        ShowRefusal(Ref(), kUndoField, refusal);
        return false;
    }
    if (v >= kMinUndoLevelsField && v <= kMaxUndoLevels) {
        // The cast loses nothing, as kInteger has already refused fractions and the range test
        // bounds the value.
        undoLevels = static_cast<int>(v);
        return true;
    }
    std::string text = GetIndString(kMessages, kUndoMessage);
    ParamSubstitute(&text, IntToString(kMinUndoLevelsField), IntToString(kMaxUndoLevels), "",
                    "");
    ShowRefusal(Ref(), kUndoField, text);
    return false;
}

// Apply must not run before the reads succeed: curvature and undoLevels start at 0 and get their
// values from ReadCurvature and ReadUndoLevels alone.
bool TPreferencesDialog::CheckFields() {
    if (!ReadFields() || !TSetupDialog::CheckFields()) {
        return false;
    }
    Apply();
    return true;
}

void TPreferencesDialog::Apply() {
    TDesignPrefValues& prefs = DesignPrefValues();
    TSurfaceSettings& settings = SurfaceSettings();
    // Compared first, so that pressing OK with an unchanged factor does not discard the surface
    // meshes.
    if (curvature / 1000.0 != settings.curvatureScale) {
        settings.curvatureScale = curvature / 1000.0;
        InvalidateEverySurfaceMesh();
    }
    if (workingTolerance != prefs.surfaceTolerance) {
        prefs.surfaceTolerance = workingTolerance;
        SetSurfaceTolerance(workingTolerance, 1);
    }
    // The stored setting is passed as the fallback, so a group with no button checked leaves its
    // setting unchanged.
    prefs.cpSize = GroupValue(kCPSizeRadios, kCPSizes, prefs.cpSize);
    prefs.graphCurveType = GroupValue(kCurveTypeRadios, kCurveTypes, prefs.graphCurveType);
    SetSACQuantity(GroupValue(kQuantityRadios, kQuantities, GetSACQuantity()));
    const int stations = GroupValue(kStationRadios, kStationCounts, GetSACStationCount());
    SetCPColumnType(GroupValue(kColumnTypeRadios, kColumnTypes, CPColumnType()));
    prefs.refreshType = GroupValue(kRefreshRadios, kRefreshTypes, prefs.refreshType);
    if (stations != GetSACStationCount()) {
        SetSACStationCount(stations);
    }
    prefs.useSurfaceColour = surfaceColour.GetValue() != 0 ? 1 : 0;
    // The undo manager is told before the preference changes, and only for a different number of
    // levels.
    if (undoLevels != prefs.undoLevels) {
        DesignUndoManager().SetLevels(undoLevels);
        prefs.undoLevels = undoLevels;
    }
    InvalidateView(kCurrentView);
}

// Point size and curve type come from the preferences, but the column type has its own accessor,
// matching the way Apply stores them.
int RunPreferencesDialog() {
    const TDesignPrefValues& prefs = DesignPrefValues();
    TPreferencesDialog dialog(prefs.cpSize, prefs.graphCurveType, CPColumnType());
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
