// The class library's dialog data exchange: members to controls (loading) and back with
// validation (saving). A failed exchange shows its message (OK, exclamation icon) and gives its
// field the focus with its text selected; every later exchange of the same pass does nothing.
// Messages are items of string list 1790.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window.h"

class TBaseDialog;

class TDataExchange {
public:
    TDataExchange(TBaseDialog* dialog, bool saveAndValidate);

    bool IsSaving() const { return saveAndValidate; }
    bool Failed() const { return failed; }
    TBaseDialog* Dialog() const { return dialog; }
    platform::Window* LastControl() const { return lastControl; }

    // The control the next validations refer to; nullptr when the dialog has no such control.
    platform::Window* PrepareControl(int id);
    platform::Window* PrepareEditControl(int id);
    // Ends the pass as failed: the last prepared field gets the focus (edits: all text selected).
    void Fail();
    // Shows a message of list 1790 with %1 and %2 filled in, then fails.
    void FailWith(int item, const std::string& p1 = std::string(),
                  const std::string& p2 = std::string());

private:
    TBaseDialog* dialog;
    bool saveAndValidate;
    bool failed = false;
    platform::Window* lastControl = nullptr;
    bool lastIsEdit = false;
};

// Items of string list 1790.
enum DataExchangeMessage {
    kDxEnterInteger = 1,     // "Please enter an integer."
    kDxEnterNumber = 2,      // "Please enter a number."
    kDxIntegerBetween = 3,   // "Please enter an integer between %1 and %2."
    kDxNumberBetween = 4,    // "Please enter a number between %1 and %2."
    kDxNoMoreCharacters = 5, // "Enter no more than %1 characters."
};

// The exchange's readings of a whole text. An integer: spaces around, an optional sign and
// digits, within min..max. A real: strtod's form with spaces after it, finite.
bool ParseExchangeInteger(const std::string& text, long long min, long long max,
                          long long* value);
bool ParseExchangeReal(const std::string& text, double* value);

// Text as it stands.
void ExchangeText(TDataExchange* dx, int id, std::string* value);
// Whole numbers: optional sign and digits, spaces around; a value outside the type's range is
// no integer either.
void ExchangeText(TDataExchange* dx, int id, std::int16_t* value);
void ExchangeText(TDataExchange* dx, int id, std::int32_t* value);
// Reals written with "%.15g"; a text that is no finite number is refused.
void ExchangeText(TDataExchange* dx, int id, double* value);
// A combo box's text. Writing selects the first item that begins with the text, case ignored
// (an editable box with no such item shows the text); reading gives the box's text.
void ExchangeComboString(TDataExchange* dx, int id, std::string* value);
// Check box state 0, 1 or 2.
void ExchangeCheck(TDataExchange* dx, int id, int* value);
// The index of the checked radio button in the group that starts at control id (counted in
// the group's order, radio buttons only); -1 when none is checked.
void ExchangeRadio(TDataExchange* dx, int id, int* value);

// Validations act only when saving, on the field prepared last; loading, ValidateMaxChars
// limits that field's text.
void ValidateMaxChars(TDataExchange* dx, const std::string& value, int maxChars);
void ValidateIntRange(TDataExchange* dx, std::int32_t value, std::int32_t min, std::int32_t max);
void ValidateRealRange(TDataExchange* dx, double value, double min, double max);
