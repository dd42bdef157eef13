// Position, length and mass texts of edit fields and table cells. A position is a number in
// the current length unit or a reference: "AP", "AS", "FP" to the frame of reference, "S", "W",
// "B" and a number to a station, waterline or buttock. Positions are read and shown relative to
// the zero point, heights upward. Values are SI (m, kg); flags 1 success, 0 failure.
#pragma once

#include <cstdint>
#include <string>

// The text of a dialog item, as the dialogs' edit fields provide it.
class TTextItem {
public:
    virtual ~TTextItem() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// The position in metres relative to the zero point; *ok 1 or 0. A bad grid-line reference
// gives 0 with one warning beep; an empty text or a number that does not parse gives 0 silently.
double ParsePositionText(std::string text, int* ok);
int ParseLengthText(const std::string& text, double* value);
// Parses; a finished text is rewritten in canonical form, an unfinished one ("10", "2.",
// "S10", ".5") stays as typed. One blank becomes "0"; a failed text stays.
int ValidateLengthText(std::string* text, double* value);
// The value in the current length unit with 3 decimals (4 when the snap size is below 0.001),
// zeros stripped, a blank and the unit name.
std::string FormatLengthText(double value);
void SetLengthText(std::string* text, double value);
void SetWindowLengthText(TTextItem& item, double value);
// Validates a copy of the item's text; the item keeps its text.
int ValidateWindowLengthText(const TTextItem& item, double* value);
// A finer unit for small values: feet and inches below 0.3048 m give inches, metres below
// 0.25 m millimetres; other units unchanged.
std::int32_t ChooseLengthUnitForValue(double value, std::int32_t lengthUnit);

// A table cell's length: the value in the current unit with the length decimals, unstripped.
std::string LengthCellText(double value);
// A table cell of a design point: axis 0 x from the zero point, 1 y, 2 the height (zero z - z).
std::string DesignPointCellText(int axis, double x, double y, double z);

// The value in the current mass unit with 2 decimals, zeros stripped, a blank, the short name.
std::string FormatMassText(double value);
int ParseMassText(const std::string& text, double* value);
void SetMassText(std::string* text, double value);
void SetWindowMassText(TTextItem& item, double value);
// One blank becomes "0"; the text is always rewritten from the parsed value (0 on failure).
int ValidateMassText(std::string* text, double* value);
