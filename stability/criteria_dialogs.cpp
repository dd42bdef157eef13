/*
 * Runs the modal dialogs that edit stability criterion records, and one that edits six precision
 * settings. A static layout table ties each criterion control to a record, a member and a text
 * conversion, and TCriteriaDialog interprets that table for the six criteria dialogs. OnInitDialog
 * turns records into working values and texts, ReadField turns a changed text back into a working
 * value, and Store writes the records. The boxes, texts, values and edited flags are arrays
 * indexed by position in the layout, so table order and array order must agree. The AfterStore
 * hook runs once the records are written and before the active criteria are recounted.
 */
#include "stability/criteria_dialogs.h"

#include <cmath>

#include "design/position_text.h" // FormatLengthText, ParseLengthText
#include "foundation/check.h"
#include "foundation/display_units.h"
#include "foundation/number_text.h" // TextToReal
#include "foundation/string_list.h"
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "stability/analysis_state.h"
#include "tanks/result_tables.h" // RecountActiveCriteria
#include "tanks/stage_setters.h"

namespace {

constexpr double kPi = 3.141592653589793;
const double kDegToRad = kPi / 180.0;
const double kRadToDeg = 180.0 / kPi;
constexpr int kAngleWords = 5137; // 1 "Degrees", 2 "Radians"
constexpr int kFieldNames = 1794; // the fields' names in their refusals
// Coefficients and GZ areas open with three decimals and plain fields with their row's
// openDecimals. After an edit the text is rewritten with kEditedDecimals instead.
constexpr std::int16_t kOpenDecimals = 3;
constexpr std::int16_t kEditedDecimals = 2;
constexpr std::int16_t kAreaDecimals = 2;

// Items of string list 1794 naming the criteria fields, in the list's order.
enum : int {
    // The numbers run on from 1 in list order, so a name inserted in the middle shifts those after
    // it. The last one, kGmAt0, is 31, and the precision names start right behind it at 32.
    kEquilibriumHeel = 1,
    kAreaToGzMax,
    kFirstAreaFrom,
    kFirstAreaTo,
    kFirstArea,
    kSecondAreaFrom,
    kSecondAreaTo,
    kSecondArea,
    kPositiveRange,
    kHeelArm1,
    kHeelArm2,
    kHeelArm3,
    kAreaUnderArm1,
    kAreaUnderArm2,
    kAreaUnderArm3,
    kPassengers,
    kDistanceFromCl,
    kPassengerWeight,
    kWindPressure,
    kWindageArea,
    kWindageCentre,
    kDesignSpeed,
    kEquilibriumAngle,
    kWindSpeed,
    kResidualLever,
    kArea0To30,
    kArea0To40,
    kArea30To40,
    kGzAt30,
    kAngleOfGzMax,
    kGmAt0,
};

using Kind = TCriteriaFieldKind;
// Pointers to members let a table row say which double of its record it edits; OnInitDialog and
// Store apply them with .* to the record.
constexpr auto kParam1 = &CriterionSetting::param1;
constexpr auto kParam2 = &CriterionSetting::param2;
constexpr auto kParam3 = &CriterionSetting::param3;
constexpr auto kRequired = &CriterionSetting::required;

// The kinds whose working value is read back from the rounded text after an edit. Length and area
// keep the parsed value, because their texts go through unit-aware formatters.
bool ReadsAsNumber(Kind kind) {
    return kind == Kind::plain || kind == Kind::coefficient || kind == Kind::gzArea;
}

// Turns NaN and infinity into 0, so that reading a text back cannot put a non-finite number into a
// working value.
double FiniteOrZero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// A rule row is box, record and the controls it enables; a field row is control, record, member,
// kind, name item and optional opening decimals. Box 5124, for example, switches record 20 and
// enables its two angle limits and its required area. The table is a function static because the
// dialog keeps a reference to it. Control ids have meaning within one dialog: 5122 is a box here
// and a field in the IMO table.
const TCriteriaLayout& CustomLayout() {
    static const TCriteriaLayout layout{
        5119,
        {{5122, 28, {5127}},
         {5123, 19, {5128}},
         {5124, 20, {5137, 5138, 5129}},
         {5125, 21, {5139, 5140, 5130}},
         {5126, 29, {5131}}},
        {{5127, 28, kRequired, Kind::plain, kEquilibriumHeel},
         {5128, 19, kRequired, Kind::gzArea, kAreaToGzMax},
         {5137, 20, kParam1, Kind::plain, kFirstAreaFrom},
         {5138, 20, kParam2, Kind::plain, kFirstAreaTo},
         {5129, 20, kRequired, Kind::gzArea, kFirstArea},
         {5139, 21, kParam1, Kind::plain, kSecondAreaFrom},
         {5140, 21, kParam2, Kind::plain, kSecondAreaTo},
         {5130, 21, kRequired, Kind::gzArea, kSecondArea},
         {5131, 29, kRequired, Kind::plain, kPositiveRange}},
        {5133, 5134, 5135},
        {},
        5141};
    return layout;
}

// Records 22 to 24 hold the lever of an arm, and 25 to 27 hold the angle up to which the area
// under that same arm is taken, so 22 pairs with 25, 23 with 26 and 24 with 27. Those angles open
// with three decimals rather than the default two.
const TCriteriaLayout& HeelingArmLayout() {
    static const TCriteriaLayout layout{
        5115,
        {{5118, 22, {5124}},
         {5119, 23, {5125}},
         {5120, 24, {5126}},
         {5121, 25, {5127}},
         {5122, 26, {5128}},
         {5123, 27, {5129}}},
        {{5124, 22, kParam1, Kind::coefficient, kHeelArm1},
         {5125, 23, kParam1, Kind::coefficient, kHeelArm2},
         {5126, 24, kParam1, Kind::coefficient, kHeelArm3},
         {5127, 25, kParam1, Kind::plain, kAreaUnderArm1, 3},
         {5128, 26, kParam1, Kind::plain, kAreaUnderArm2, 3},
         {5129, 27, kParam1, Kind::plain, kAreaUnderArm3, 3}},
        {},
        {},
        0};
    return layout;
}

// Record 18 has a switch but no fields, since its arm is combined from the arms of records 15, 16
// and 17.
const TCriteriaLayout& USLLayout() {
    static const TCriteriaLayout layout{
        5123,
        {{5126, 15, {5130, 5131, 5132}},
         {5127, 16, {5133, 5134, 5135}},
         {5128, 17, {5136}},
         {5129, 18, {}}},
        {{5130, 15, kParam1, Kind::plain, kPassengers},
         {5131, 15, kParam2, Kind::length, kDistanceFromCl},
         {5132, 15, kParam3, Kind::plain, kPassengerWeight},
         {5133, 16, kParam1, Kind::plain, kWindPressure},
         {5134, 16, kParam2, Kind::area, kWindageArea},
         {5135, 16, kParam3, Kind::length, kWindageCentre},
         {5136, 17, kParam1, Kind::plain, kDesignSpeed}},
        {},
        {},
        0};
    return layout;
}

// Record 9 has no row here, because AfterStore derives it from record 8. The box ids are out of
// sequence, which does no harm as rules are found by id and indexed by table position.
const TCriteriaLayout& USNavyLayout() {
    static const TCriteriaLayout layout{
        5117,
        {{5120, 7, {5123}}, {5122, 8, {5124, 5125, 5126}}, {5121, 10, {}}},
        {{5123, 7, kRequired, Kind::plain, kEquilibriumAngle},
         {5124, 8, kParam1, Kind::plain, kWindSpeed},
         {5125, 8, kParam2, Kind::area, kWindageArea},
         {5126, 8, kParam3, Kind::length, kWindageCentre}},
        {},
        {},
        0};
    return layout;
}

// Record 11 takes no value from the user; it is judged from a stage's down-flooding margin, so its
// box enables nothing.
const TCriteriaLayout& MARPOLLayout() {
    static const TCriteriaLayout layout{
        5122,
        {{5125, 11, {}}, {5126, 12, {5129}}, {5127, 13, {5130}}, {5128, 14, {5131}}},
        {{5129, 12, kRequired, Kind::plain, kEquilibriumAngle},
         {5130, 13, kRequired, Kind::plain, kPositiveRange},
         {5131, 14, kRequired, Kind::length, kResidualLever}},
        {},
        {},
        0};
    return layout;
}

// Records 1 to 3 are areas and follow the angle unit, whereas 4 and 6 are levers that follow the
// length unit alone. Label ids 5128 and 5130 are not consecutive, so labels are listed one by one.
const TCriteriaLayout& IMOLayout() {
    static const TCriteriaLayout layout{
        5110,
        {{5113, 1, {5119}},
         {5114, 2, {5120}},
         {5115, 3, {5121}},
         {5116, 4, {5122}},
         {5117, 5, {5123}},
         {5118, 6, {5124}}},
        {{5119, 1, kRequired, Kind::gzArea, kArea0To30},
         {5120, 2, kRequired, Kind::gzArea, kArea0To40},
         {5121, 3, kRequired, Kind::gzArea, kArea30To40},
         {5122, 4, kRequired, Kind::coefficient, kGzAt30},
         {5123, 5, kRequired, Kind::plain, kAngleOfGzMax},
         {5124, 6, kRequired, Kind::coefficient, kGmAt0}},
        {5125, 5126, 5127},
        {5128, 5130},
        5131};
    return layout;
}

// A new dialog object per run means the working values start again from the records, and whatever
// was typed before a cancel is gone with the old object.
template <class Dialog>
int RunModal() {
    Dialog dialog;
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}

} // namespace

// Criteria dialogs ------------------------------------------------------------------------------

TCriteriaDialog::TCriteriaDialog(const TCriteriaLayout& layout, platform::Window* parentWindow)
    : TStabilityDialog(layout.templateId, parentWindow), layout_(layout) {
    // The member arrays have fixed sizes and are indexed by table position, so a longer layout
    // would run past them. The custom table already uses 9 fields and the IMO table 6 rules; a
    // larger one needs the limits in the class raised first.
    CORVALIND_CHECK(layout.rules.size() <= kMaxRules && layout.fields.size() <= kMaxFields,
                    "a criteria layout holds at most 6 rules and 9 fields");
}

// Maps a control id to its index in the parallel arrays, or -1 when the id is not a field of this
// layout.
int TCriteriaDialog::Slot(int id) const {
    for (std::size_t k = 0; k < layout_.fields.size(); ++k) {
        if (layout_.fields[k].id == id) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// Formats the working value, so values_[k] must be set before the call. The decimals argument
// matters for the number kinds; lengths and areas ignore it.
std::string TCriteriaDialog::FieldText(int k, std::int16_t decimals) const {
    const double v = values_[k];
    switch (layout_.fields[k].kind) {
    case Kind::length:
        return FormatLengthText(v);
    case Kind::area:
        return AreaToString(v, GetLengthUnit(), kAreaDecimals, true, true, false);
    default:
        return NumToStr(v, decimals, true);
    }
}

bool TCriteriaDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // The flag must be known before the loop, where the GZ areas are scaled by it. Layouts without
    // the radio keep it at 0.
    if (layout_.degreesRadio != 0) {
        radians = UseRadians() != 0 ? 1 : 0;
    }
    const std::int32_t unit = GetLengthUnit();
    for (std::size_t k = 0; k < layout_.fields.size(); ++k) {
        const TCriteriaField& f = layout_.fields[k];
        const double stored = StabilityCriteria(f.record).*f.member;
        std::int16_t decimals = kOpenDecimals;
        switch (f.kind) {
        case Kind::coefficient:
            values_[k] = LengthToUnit(stored, unit);
            break;
        case Kind::gzArea:
            // The record holds metre-degrees. With metres and radians chosen, a stored 3.1513
            // becomes 0.055.
            values_[k] = LengthToUnit(stored, unit) * (radians != 0 ? kDegToRad : 1.0);
            break;
        default:
            values_[k] = stored;
            decimals = f.openDecimals;
        }
        texts_[k] = FieldText(static_cast<int>(k), decimals);
        // A field that stays unedited is skipped by Store, so opening the dialog and pressing OK
        // does not round its record value.
        edited_[k] = false;
    }
    ShowFields(layout_.fields.empty() ? 0 : layout_.fields.front().id);
    if (layout_.degreesRadio != 0) {
        degreesButton_.SetValue(radians == 0);
        radiansButton_.SetValue(radians != 0);
    }
    for (std::size_t r = 0; r < layout_.rules.size(); ++r) {
        // The box gets its value first, because ApplyRule reads the box rather than the record.
        boxes_[r].SetValue(StabilityCriteria(layout_.rules[r].record).enabled != 0);
        ApplyRule(static_cast<int>(r));
    }
    ShowUnitLabels();
    return false;
}

// The controls are tied to the array slots in table order, the same indexing that the rest of the
// class relies on.
void TCriteriaDialog::DoDataExchange(TDataExchange* dx) {
    for (std::size_t r = 0; r < layout_.rules.size(); ++r) {
        ExchangeControl(dx, layout_.rules[r].box, &boxes_[r]);
    }
    if (layout_.degreesRadio != 0) {
        ExchangeControl(dx, layout_.degreesRadio, &degreesButton_);
        ExchangeControl(dx, layout_.degreesRadio + 1, &radiansButton_);
    }
    for (std::size_t k = 0; k < layout_.fields.size(); ++k) {
        ExchangeText(dx, layout_.fields[k].id, &texts_[k]);
    }
}

// Switching a rule off disables its fields but leaves their values alone, and Store writes an
// edited field whether or not its rule is on.
void TCriteriaDialog::ApplyRule(int r) {
    const bool on = boxes_[r].GetValue() != 0;
    for (int id : layout_.rules[r].fields) {
        EnableItem(id, on);
    }
}

void TCriteriaDialog::ButtonClicked(int id) {
    for (std::size_t r = 0; r < layout_.rules.size(); ++r) {
        if (layout_.rules[r].box == id) {
            ApplyRule(static_cast<int>(r));
            return;
        }
    }
    // The test for 0 keeps a dialog without the radio from treating control id 1 as its Radians
    // button.
    if (layout_.degreesRadio != 0 && (id == layout_.degreesRadio || id == layout_.degreesRadio + 1)) {
        SwitchAngleUnit(id == layout_.degreesRadio ? 0 : 1);
    }
}

void TCriteriaDialog::SwitchAngleUnit(int toRadians) {
    // Clicking the button that is already chosen must not scale the values a second time.
    if (toRadians == radians) {
        return;
    }
    const double factor = toRadians != 0 ? kDegToRad : kRadToDeg;
    for (std::size_t k = 0; k < layout_.fields.size(); ++k) {
        if (layout_.fields[k].kind == Kind::gzArea) {
            // Scaling the working value, not the shown text, keeps the digits that the text rounds
            // away. The edited flags stay as they are, so a switch of unit alone does not rewrite
            // the required areas.
            values_[k] *= factor;
            texts_[k] = FieldText(static_cast<int>(k), kOpenDecimals);
        }
    }
    // The flag changes before the labels are rebuilt, since ShowUnitLabels reads it.
    radians = toRadians;
    ShowUnitLabels();
    WriteFields();
}

void TCriteriaDialog::ShowUnitLabels() {
    const std::string lengthName = LengthUnitName(GetLengthUnit());
    // With a length unit named m this gives m.Degrees or m.Radians.
    const std::string areaName = lengthName + "." + GetIndString(kAngleWords, radians != 0 ? 2 : 1);
    for (int id : layout_.areaLabels) {
        ShowItemText(id, areaName);
    }
    for (int id : layout_.lengthLabels) {
        ShowItemText(id, lengthName);
    }
}

std::vector<int> TCriteriaDialog::CheckedFields() const {
    std::vector<int> ids;
    for (const TCriteriaField& f : layout_.fields) {
        ids.push_back(f.id);
    }
    return ids;
}

// Returns true when the text is unchanged, accepted or not one of this layout's fields. On a
// refusal the working value, kept text and edited flag all stay as they were, so a later attempt
// starts from the last good state.
bool TCriteriaDialog::ReadField(int id) {
    const int k = Slot(id);
    if (k < 0) {
        return true;
    }
    const std::string text = ItemText(id);
    if (text == texts_[k]) {
        return true; // as shown: the working value keeps the digits the text rounds away
    }
    const TCriteriaField& field = layout_.fields[k];
    const std::string name = GetIndString(kFieldNames, field.nameItem);
    double v = 0.0;
    if (field.kind == Kind::length) {
        // The same bounds are handed to the message builders as are tested below, so the refusal
        // names the range in force. Negative lengths are accepted down to -kMaxFieldLength.
        const TFieldCheck check{id, 0, TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength};
        if (ParseLengthText(text, &v) == 0 || !std::isfinite(v)) {
            return Refuse(id, UnreadFieldText(check, text, name));
        }
        if (std::fabs(v) > kMaxFieldLength) {
            return Refuse(id, FieldRangeText(check, name));
        }
    } else if (field.kind == Kind::area) {
        // Areas have no range test; a text that does not convert or gives a non-finite number is
        // refused.
        int ok = 0;
        v = StringToArea(text, &ok);
        if (ok == 0 || !std::isfinite(v)) {
            return Refuse(id, NotANumberText(name));
        }
    } else if (const std::string refusal =
                   TypedNumberRefusal(TFieldKind::kExpression, text, name, &v);
               !refusal.empty()) {
        // An empty refusal means the expression was read and v holds its value; a non-empty one is
        // the message to show.
        return Refuse(id, refusal);
    }
    // The order matters: FieldText formats values_[k], and the number kinds then take their value
    // back from that text. A typed 12.3456 is therefore kept as its two-decimal form.
    values_[k] = v;
    texts_[k] = FieldText(k, kEditedDecimals);
    if (ReadsAsNumber(field.kind)) {
        values_[k] = FiniteOrZero(TextToReal(texts_[k])); // what is shown is what is stored
    }
    edited_[k] = true;
    ShowItemText(id, texts_[k]);
    return true;
}

// Returning false lets ReadField show the message and fail in a single return statement.
bool TCriteriaDialog::Refuse(int id, const std::string& message) {
    ShowRefusal(Ref(), id, message);
    return false;
}

bool TCriteriaDialog::CheckFields() {
    // Both steps must succeed before the first record is touched, so a refusal leaves the records
    // as they were.
    if (!CheckFieldsAndGate() || !ReadFields()) {
        return false;
    }
    Store();
    // The hook comes after Store because the overrides work from the records just written.
    AfterStore();
    RecountActiveCriteria(); // the criteria table's rows follow the switches
    return true;
}

// Switches are written unconditionally, fields when edited. The conversions mirror those of
// OnInitDialog, while plain, length and area values go back without scaling.
void TCriteriaDialog::Store() {
    for (std::size_t r = 0; r < layout_.rules.size(); ++r) {
        StabilityCriteria(layout_.rules[r].record).enabled = boxes_[r].GetValue() != 0 ? 1 : 0;
    }
    const std::int32_t unit = GetLengthUnit();
    for (std::size_t k = 0; k < layout_.fields.size(); ++k) {
        if (!edited_[k]) {
            continue; // untouched: the stored value exactly
        }
        const TCriteriaField& f = layout_.fields[k];
        double v = values_[k];
        if (f.kind == Kind::coefficient) {
            v = LengthFromUnit(v, unit);
        } else if (f.kind == Kind::gzArea) {
            // With radians and metres an entered 0.055 is stored as about 3.151 metre-degrees, so
            // the record does not depend on the unit shown.
            v = LengthFromUnit(v, unit) * (radians != 0 ? kRadToDeg : 1.0);
        }
        StabilityCriteria(f.record).*f.member = v;
    }
    // Dialogs without the radio leave the shared angle unit alone; their own flag is 0 whatever
    // the user chose elsewhere.
    if (layout_.degreesRadio != 0) {
        SetUseRadians(radians);
    }
}

TCustomCriteriaDialog::TCustomCriteriaDialog(platform::Window* parentWindow)
    : TCriteriaDialog(CustomLayout(), parentWindow) {}

THeelingArmDialog::THeelingArmDialog(platform::Window* parentWindow)
    : TCriteriaDialog(HeelingArmLayout(), parentWindow) {}

TUSLCriteriaDialog::TUSLCriteriaDialog(platform::Window* parentWindow)
    : TCriteriaDialog(USLLayout(), parentWindow) {}

void TUSLCriteriaDialog::AfterStore() {
    SetStabstages();
}

TUSNavyCriteriaDialog::TUSNavyCriteriaDialog(platform::Window* parentWindow)
    : TCriteriaDialog(USNavyLayout(), parentWindow) {}

void TUSNavyCriteriaDialog::AfterStore() {
    // Record 9 is judged together with record 8 and has no controls of its own, so its switch and
    // param1 are copied here. The copy comes first so that SetStabstages runs with both records in
    // step.
    StabilityCriteria(9).enabled = StabilityCriteria(8).enabled;
    StabilityCriteria(9).param1 = StabilityCriteria(8).param1;
    SetStabstages();
}

TMARPOLCriteriaDialog::TMARPOLCriteriaDialog(platform::Window* parentWindow)
    : TCriteriaDialog(MARPOLLayout(), parentWindow) {}

TIMOCriteriaDialog::TIMOCriteriaDialog(platform::Window* parentWindow)
    : TCriteriaDialog(IMOLayout(), parentWindow) {}

// Error values -----------------------------------------------------------------------------------

namespace {

// The six controls have consecutive ids, so a slot is the id minus this one.
constexpr int kFirstPrecisionField = 5143;
// Five decimals are the least that can show the lower ideal bound of 0.00001; eight leave room for
// digits beyond it.
constexpr int kPrecisionDecimals = 8;
// Bounds of the percentage, not of the setting: 0.00001 to 0.1 percent corresponds to settings
// from 10,000,000 down to 1000.
constexpr double kIdealRange[2] = {0.00001, 0.1};
// In settings this is 100,000 down to 100.
constexpr double kWorstRange[2] = {0.001, 1.0};
// Items of string list 1794: the six fields' names in field order, the units.
constexpr int kNameIdealDisplacement = 32;
constexpr int kUnitPercent = 38;
constexpr int kUnitPercentLpp = 39;

// The settings in the order of fields 5143..5148.
double* PrecisionSetting(int k) {
    // The array is local, but its pointers lead into the shared settings, so the returned one
    // stays usable. The index is not checked and must be 0 to 5.
    TPrecisionSettings& s = PrecisionSettings();
    double* const settings[6] = {&s.displacement,      &s.trim,      &s.heel,
                                 &s.worstDisplacement, &s.worstTrim, &s.worstHeel};
    return settings[k];
}

} // namespace

bool TErrorValuesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (int k = 0; k < 6; ++k) {
        // The relation is its own inverse: a setting of 1000 shows as 0.1 and 0.1 stores 1000. The
        // working value is read back from the text so that both agree.
        texts_[k] = NumToStr(100.0 / *PrecisionSetting(k), kPrecisionDecimals, true);
        values_[k] = TextToReal(texts_[k]);
    }
    ShowFields(kFirstPrecisionField);
    return false;
}

void TErrorValuesDialog::DoDataExchange(TDataExchange* dx) {
    for (int k = 0; k < 6; ++k) {
        ExchangeText(dx, kFirstPrecisionField + k, &texts_[k]);
    }
}

std::vector<int> TErrorValuesDialog::CheckedFields() const {
    std::vector<int> ids;
    for (int k = 0; k < 6; ++k) {
        ids.push_back(kFirstPrecisionField + k);
    }
    return ids;
}

bool TErrorValuesDialog::ReadField(int id) {
    const int k = id - kFirstPrecisionField;
    if (k < 0 || k >= 6) {
        return true;
    }
    const std::string text = ItemText(id);
    // An unchanged text is accepted before the range test, so a setting already outside the bounds
    // does not block the user here.
    if (text == texts_[k]) {
        return true;
    }
    // Slots 0 to 2 are the ideal fields and 3 to 5 the worst-case ones; both bounds are inclusive.
    const double* range = k < 3 ? kIdealRange : kWorstRange;
    const std::string name = GetIndString(kFieldNames, kNameIdealDisplacement + k);
    double w = 0.0;
    if (const std::string refusal = TypedNumberRefusal(TFieldKind::kExpression, text, name, &w);
        !refusal.empty()) {
        ShowRefusal(Ref(), id, refusal);
        return false;
    }
    if (w < range[0] || w > range[1]) {
        // Slots 0 and 3 are the displacements; trim and heel name the other unit.
        const int unit = k % 3 == 0 ? kUnitPercent : kUnitPercentLpp;
        ShowRefusal(Ref(), id,
                    RangeText(name, NumToStr(range[0], kPrecisionDecimals, true),
                              NumToStr(range[1], kPrecisionDecimals, true),
                              GetIndString(kFieldNames, unit)));
        return false;
    }
    values_[k] = w;
    texts_[k] = NumToStr(w, kPrecisionDecimals, true);
    ShowItemText(id, texts_[k]);
    return true;
}

bool TErrorValuesDialog::CheckFields() {
    if (!CheckFieldsAndGate() || !ReadFields()) {
        return false;
    }
    for (int k = 0; k < 6; ++k) {
        const std::string shown = NumToStr(100.0 / *PrecisionSetting(k), kPrecisionDecimals, true);
        // A setting is written when its text differs from what the current setting would show.
        // Rewriting an unchanged one would drift: 3 shows as 33.33333333, which gives back about
        // 3.0000000003. A changed text has passed the range test, so the divisor is above zero.
        if (texts_[k] != shown) {
            *PrecisionSetting(k) = 100.0 / values_[k];
        }
    }
    return true;
}

int RunCustomCriteriaDialog() {
    return RunModal<TCustomCriteriaDialog>();
}
int RunHeelingArmDialog() {
    return RunModal<THeelingArmDialog>();
}
int RunUSLCriteriaDialog() {
    return RunModal<TUSLCriteriaDialog>();
}
int RunUSNavyCriteriaDialog() {
    return RunModal<TUSNavyCriteriaDialog>();
}
int RunMARPOLCriteriaDialog() {
    return RunModal<TMARPOLCriteriaDialog>();
}
int RunIMOCriteriaDialog() {
    return RunModal<TIMOCriteriaDialog>();
}
// The dialog's result is dropped, so a caller cannot tell OK from Cancel.
void RunErrorValuesDialog() {
    RunModal<TErrorValuesDialog>();
}
