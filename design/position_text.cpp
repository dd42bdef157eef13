/*
 * Turns typed positions, lengths and masses into SI values and formats such values back into text.
 * ParsePositionText tries the frame references first, then grid lines by their first letter, and
 * leaves the rest to the typed-value reader. The Validate functions parse and then rewrite the
 * text through the matching Format function, with lengths spared while they look unfinished.
 * Subtracting the zero point happens here for references, whereas a typed number is taken as
 * already relative to it.
 */
#include "design/position_text.h"

#include <cctype>
#include <cmath>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/utilities.h"
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"

namespace {

bool InPositionLetterSet(char c) {
    return (c >= 'A' && c <= 'Z') || c == '\'' || c == '"';
}

// The grid-line reference after its letter; *ok 0 for a bad one.
double GridLinePosition(char letter, std::string rest, int* ok) {
    // The text still carries its own letter, so "S10" becomes "10" here. One character is kept at
    // least: a lone "S" then fails the digit test, and std::stoi never sees an empty string.
    while (rest.size() > 1 && InPositionLetterSet(rest.front())) {
        rest.erase(rest.begin());
    }
    *ok = 1;
    for (char c : rest) {
        if (c < '0' || c > '9') {
            *ok = 0;
        }
    }
    // Nine digits at most fit a 32-bit int, so std::stoi cannot overflow.
    if (*ok == 0 || rest.size() > 9) {
        *ok = 0;
        return 0.0;
    }
    const int n = std::stoi(rest);
    const Point3D zero = GetZeroPoint();
    if (letter == 'S' && n >= 1 && n <= StationCount()) {
        return StationPosition(n) - zero.x;
    }
    if (letter == 'W' && n >= 1 && n <= WaterlineCount()) {
        // Design z grows downward, so the subtraction is reversed to give a height upward.
        // Buttocks below need no shift, as the zero point is applied to x and z only.
        return zero.z - WaterlinePosition(n);
    }
    if (letter == 'B' && n >= 1 && n <= ButtockCount()) {
        return ButtockPosition(n);
    }
    *ok = 0;
    return 0.0;
}

// A character '-', ',', '.' or '0' with no digit 1..9 after it, a leading separator, or a
// leading minus followed by a separator.
bool Unfinished(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // In "10" the 0 has no digit 1..9 after it, so the text counts as unfinished; in "105" the
        // 5 follows and the text is finished.
        if (c == '-' || c == ',' || c == '.' || c == '0') {
            bool digitAfter = false;
            for (std::size_t k = i + 1; k < text.size(); ++k) {
                digitAfter = digitAfter || (text[k] >= '1' && text[k] <= '9');
            }
            if (!digitAfter) {
                return true;
            }
        }
    }
    if (!text.empty() && (text[0] == '.' || text[0] == ',')) {
        return true;
    }
    return text.size() > 1 && text[0] == '-' && (text[1] == '.' || text[1] == ',');
}

} // namespace

double ParsePositionText(std::string text, int* ok) {
    std::string t;
    for (char c : text) {
        if (c != ' ') {
            t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    *ok = 0;
    if (t.empty()) {
        return 0.0;
    }
    const Point3D zero = GetZeroPoint();
    const TFrameOfReference frame = FrameOfReference();
    if (t == "AP" || t == "AS" || t == "FP") {
        *ok = 1;
        const double x = t == "AP"   ? frame.aftPerpendicular
                         : t == "AS" ? frame.midships
                                     : frame.forwardPerpendicular;
        return x - zero.x;
    }
    // A first letter S, B or W settles the matter: a bad reference fails here and is not tried as
    // a number.
    if (t[0] == 'S' || t[0] == 'B' || t[0] == 'W') {
        const double value = GridLinePosition(t[0], t, ok);
        if (*ok == 0) {
            WarningBeep();
        }
        return value;
    }
    // The reader gets the text as typed, with its blanks and letter case, not the stripped
    // upper-case copy.
    const TTypedValue typed = ReadTypedValue(text, TTypedQuantity::kLength);
    *ok = typed.reading == TTypedReading::kRead ? 1 : 0;
    return *ok != 0 ? typed.value : 0.0;
}

int ParseLengthText(const std::string& text, double* value) {
    int ok = 0;
    *value = ParsePositionText(text, &ok);
    if (ok == 0) {
        *value = 0.0;
    }
    return ok;
}

int ValidateLengthText(std::string* text, double* value) {
    if (*text == " ") {
        *text = "0";
    }
    const int ok = ParseLengthText(*text, value);
    // Leaving before the rewrite keeps the failed text for the user to correct, though *value has
    // already been set to 0.
    if (ok == 0) {
        return 0;
    }
    if (!Unfinished(*text)) {
        *text = FormatLengthText(*value);
    }
    return ok;
}

std::string FormatLengthText(double value) {
    const std::int16_t decimals = ZeroPointState().snapSize < 0.001 ? 4 : 3;
    return LengthToString(value, GetLengthUnit(), decimals, true, true, false);
}

void SetLengthText(std::string* text, double value) {
    *text = FormatLengthText(value);
}

void SetWindowLengthText(TTextItem& item, double value) {
    item.SetText(FormatLengthText(value));
}

int ValidateWindowLengthText(const TTextItem& item, double* value) {
    std::string text = item.GetText();
    return ValidateLengthText(&text, value);
}

std::int32_t ChooseLengthUnitForValue(double value, std::int32_t lengthUnit) {
    // The size alone counts, so -0.2 m in metres gives millimetres as 0.2 does. A value exactly at
    // a limit keeps its unit, and 0 takes the finer one.
    const double x = std::fabs(value);
    if (lengthUnit == kLengthFeetInches && x < 0.3048) {
        return kLengthInches;
    }
    if (lengthUnit == kLengthMetres && x < 0.25) {
        return kLengthMillimetres;
    }
    return lengthUnit;
}

std::string LengthCellText(double value) {
    return NumToStr(LengthToCurrentUnit(value), DefaultLengthDecimals(), false);
}

std::string DesignPointCellText(int axis, double x, double y, double z) {
    const Point3D zero = GetZeroPoint();
    // Any axis other than 0 or 1 is treated as the height: zero z 5 and z 2 show 3.
    return LengthCellText(axis == 0 ? x - zero.x : axis == 1 ? y : zero.z - z);
}

std::string FormatMassText(double value) {
    return MassToString(value, GetMassUnit(), 2, true, true, false);
}

int ParseMassText(const std::string& text, double* value) {
    int ok = 0;
    *value = MassStr2Num(text, &ok);
    if (ok == 0) {
        *value = 0.0;
    }
    return ok;
}

void SetMassText(std::string* text, double value) {
    *text = FormatMassText(value);
}

void SetWindowMassText(TTextItem& item, double value) {
    item.SetText(FormatMassText(value));
}

int ValidateMassText(std::string* text, double* value) {
    if (*text == " ") {
        *text = "0";
    }
    const int ok = ParseMassText(*text, value);
    // Unlike lengths, a mass that fails to parse is replaced by the text of 0, so the return value
    // is the only sign of the failure.
    SetMassText(text, *value);
    return ok;
}
