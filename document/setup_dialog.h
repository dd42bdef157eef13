// The shared parts of the analysis set-up dialogs: the field check (TFieldCheck: how a field's
// text reads, its range, its name for the message), the checks that answer a refusal (the
// message, or none) and ShowRefusal, the one way one is shown, and TSetupDialog, which hands
// edit, button and list notifications to per-field handlers and checks every field at OK.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/value_parsing.h" // TTypedQuantity
#include "framework/data_exchange.h"
#include "framework/dialog.h"

// Items of string list 1791: the refusal message, the units of plain numbers, the field names.
enum TSetupFieldText : int {
    kFieldRangeMessage = 1, // "^0 must be between ^1 and ^2^3."
    kUnitPercentLoa = 2,
    kUnitPercentBoa = 3,
    kUnitSeconds = 4,
    kNameMappedSections = 5,
    kNameMappingTerms,
    kNamePitchGyradius,
    kNameRollGyradius,
    kNameVcg,
    kNameRollDamping,
    kNameRemoteX,
    kNameRemoteY,
    kNameRemoteZ,
    kNameWaveHeight,
    kNameModalPeriod,
    kNameAveragePeriod,
    kNameZeroPeriod,
    kNamePeakFactor,
    kNameWindSpeed,
    kNameVesselSpeed,
    kNameHeading,
    kNameDensity,
    kNameDepth,
    kNameFrequencySteps,
    kNameFrequencyFactor,
    kNameCutOff,
    kNameSection,
    kNameFrequency,
};

// How a field's text reads: every kind reads its whole text with ReadTypedValue, an
// expression ("1/20"; a number is one) optionally followed by a unit the kind knows.
// Quantities are typed in their display unit (or with a unit word) and held in SI; plain
// numbers, expressions and whole numbers have no unit but the field's own label (unitItem).
enum class TFieldKind {
    kNumber,     // the same as kExpression
    kExpression, // "1/20"
    kInteger,    // an expression of whole value: "1.5" is refused
    kLength,
    kSpeed,
    kAngle,
    kFrequency,
    kDensity, // in the display length and mass units, or a density unit ("1.025 t/m^3")
    kTime,    // seconds: "10", "10 s"
};

// The quantity whose units a kind reads.
TTypedQuantity QuantityOf(TFieldKind kind);

// One checked field: control, name (list 1791 item), kind, range in SI (inclusive) and, for
// the kinds without a display unit, the unit's list 1791 item (0: none).
struct TFieldCheck {
    int id;
    int nameItem;
    TFieldKind kind;
    double lo;
    double hi;
    int unitItem = 0;
};

// Lengths without a range of their own: the engine's limit on unranged inputs, m.
inline constexpr double kMaxFieldLength = 1e6;

// A check's answer: the message refusing a text, or none when the text was taken.
using TRefusal = std::optional<std::string>;

// The text as the kind's value in SI: false when it is no finite number of that kind.
bool ReadFieldText(TFieldKind kind, const std::string& text, double* value);
// A field's name: item nameItem of list 1791.
std::string FieldName(int nameItem);
// "<name> must be between <lo> and <hi> <unit>." with the bounds in the display unit, to the
// nearest of four decimals ("6.2832 rad"); the checks take a bound typed as shown.
std::string FieldRangeText(const TFieldCheck& check);
// The same message naming the field by the text given (a dialog's own label for it).
std::string FieldRangeText(const TFieldCheck& check, const std::string& name);
// A bound as the range messages show it: in the unit shown, rounded inward (lower: up) to
// four decimals, so that typing it as shown is accepted.
std::string FieldBoundText(double shown, bool lower);
// The same message with bounds already in the unit named (unit "" for none), for a field shown
// in a unit of its own.
std::string RangeText(const std::string& name, double lo, double hi, const std::string& unit);
// The same with the bounds as written.
std::string RangeText(const std::string& name, const std::string& lo, const std::string& hi,
                      const std::string& unit);

// The message refusing a text that did not read as the check's kind, the field named name
// (by default its list 1791 name): CheckFieldText's, or "<name> is not a number." for a text
// it reads (one the caller's own reading refused).
std::string UnreadFieldText(const TFieldCheck& check, const std::string& text,
                            const std::string& name);
std::string UnreadFieldText(const TFieldCheck& check, const std::string& text);
// "<name> is not a number.", "<name> must be a whole number.", "<name> must be more than 0."
std::string NotANumberText(const std::string& name);
std::string NotWholeText(const std::string& name);
std::string MoreThanZeroText(const std::string& name);
// The text read as the check's field, named name: none with *value set when it reads within
// the range, else the message refusing it (*value unchanged): "<name> is empty.", "<name> is
// not a number." (no number), "<name> is not a number: '<text>'." (a number followed by text
// that is no unit), "<name>: '<unit>' is not a unit of <quantity>.", "<name> must be a whole
// number." or the range message. A value between the shown bounds is taken within the range.
TRefusal CheckFieldText(const TFieldCheck& check, const std::string& text, const std::string& name,
                        double* value);
// A length typed into a table cell, from the zero point (ParsePositionText: the current unit,
// unit words and grid-line and perpendicular references), within +-kMaxFieldLength: none with
// *value set, else the message refusing it naming the cell's column (*value unchanged).
TRefusal CheckTableLength(const std::string& text, const std::string& name, double* value);

// Shows a refusal: the message in an OK box with the warning icon (a grid cell keeps its
// stored value). With a dialog's field, the field then has the focus with its whole text
// selected, the text kept to be mended; an empty message plays the warning beep instead of a
// box. While it runs FieldCheckUnderWay answers true, so the focus it moves ends no field and
// two refused fields cannot pass the focus back and forth.
void ShowRefusal(const std::string& message);
void ShowRefusal(TDialogRef& ref, int id, const std::string& message);
// Whether the focus a field of the dialog lost went to its OK or Cancel button by a click: a
// field left so is checked by OK itself, or not at all (Cancel). Tab onto them leaves it as
// onto any other control.
bool FocusClickedOntoOkOrCancel(const platform::Window* dialog);
// True while a set-up dialog checks a field (on leaving it, at OK) or a refusal is shown: the
// focus moves of that are no field exits, and a key that reaches OK meanwhile does nothing.
bool FieldCheckUnderWay();

class TSetupDialog : public TDialog {
public:
    TSetupDialog(int dialogTemplate, platform::Window* parentWindow)
        : TDialog(dialogTemplate, parentWindow) {}

    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    // Closes with OK only when CheckFields passes (it reads the fields into the members one
    // by one); a caller reads the members only after OK, so nothing is stored before.
    void OnOK() override;

protected:
    virtual void FieldChanged(int /*id*/) {} // an edit's text changed
    // An edit lost the focus (not while a field is rejected or refused, nor to OK or Cancel):
    // a checked field is read with ReadField.
    virtual void FieldLeft(int id);
    virtual void ButtonClicked(int /*id*/) {}
    virtual void SelectionChanged(int /*id*/) {} // a list or combo box's selection changed

    // The fields read on leaving them and at OK, in tab order.
    virtual std::vector<int> CheckedFields() const { return {}; }
    // Reads field id into the dialog's values; false when it was refused (its message shown,
    // the field selected). Unchecked ids answer true.
    virtual bool ReadField(int /*id*/) { return true; }
    // At OK: ReadField for every checked field that is enabled and editable, in order, up to
    // the first refusal. False keeps the dialog open.
    virtual bool CheckFields();

    // The field's text checked (CheckFieldText, its list 1791 name): true with *value set,
    // else false with the refusal shown (ShowRefusal). *value is unchanged on a refusal.
    bool CheckField(const TFieldCheck& check, double* value);
    bool CheckField(const TFieldCheck& check, std::int16_t* value);

    // A checked field's member into its control when loading; saving leaves the member to
    // ReadField, which read the whole text (the class library's exchange reads less).
    template <class T> static void ExchangeChecked(TDataExchange* dx, int id, T* value) {
        if (!dx->IsSaving()) {
            ExchangeText(dx, id, value);
        }
    }

    // UpdateDialogData: the controls into the members (false when the exchange refused a
    // field, whose message has then been shown), and the members into the controls.
    bool ReadFields() { return UpdateDialogData(Ref(), true); }
    void WriteFields() { UpdateDialogData(Ref(), false); }

    std::string ItemText(int id); // the control's text as it stands
    bool ItemEditable(int id);    // enabled and not read-only
    void EnableItem(int id, bool enable);
    void SetItemReadOnly(int id, bool readOnly);
    void SelectField(int id); // the focus, all text selected
};
