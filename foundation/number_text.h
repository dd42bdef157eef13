// Numbers as text: the default number format, the accepted decimal separators, real and
// integer texts for the user interface, and the "English" reading and writing of text files.
//
// No conversion here uses or changes the process-wide locale. The user interface follows the
// user's decimal separator as TSystemInfo reads it (decimalComma); texts for files always
// carry a point and no grouping.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/char_set.h"
#include "foundation/string_utils.h" // StringArray

// The process-wide default format of RealToText. Writers that change it for their output
// put the saved value back.
struct TNumberFormat {
    std::uint8_t style = 1;     // nonzero fixed ("%.*f"), 0 exponent ("%.*e")
    std::int16_t precision = 3; // digits after the decimal point
};
TNumberFormat& NumberFormat();

// The value with precision digits after the separator in fixed or exponent style; -1 takes
// the precision or the style from NumberFormat. The separator is a comma only while the user
// uses a decimal comma and the comma is accepted. Nothing is trimmed, padded or grouped.
std::string RealToText(double value, int precision = -1, int style = -1);
std::string RealToExpText(double value, int precision); // exponent style

std::string IntToText(std::int32_t value); // "-42"
void SetIntText(std::int32_t value, std::string* target);

// The leading number of a typed text, with a point or a comma as the separator (only the
// first of the other separator is changed: "1,234.5" is 1.234 with a decimal point).
// Leading blanks are skipped and the rest is ignored; 0.0 when the text does not begin with
// a number. A number beyond the range of a double gives +-infinity: callers that need a
// finite value test it.
double TextToReal(const std::string& text);

// Leading blanks, optional sign, digits up to the first other character; 0 when the text does
// not begin with a number. Saturates at the 32-bit limits.
std::int32_t TextToLong(const std::string& text);

// Whether the comma is accepted as a decimal separator of typed and shown numbers.
bool DecimalCommaAccepted();
void SetDecimalCommaAccepted(bool accepted);
// The acceptance set for one scope, the previous one back afterwards.
class TScopedDecimalComma {
public:
    explicit TScopedDecimalComma(bool accepted) : previous(DecimalCommaAccepted()) {
        SetDecimalCommaAccepted(accepted);
    }
    ~TScopedDecimalComma() { SetDecimalCommaAccepted(previous); }
    TScopedDecimalComma(const TScopedDecimalComma&) = delete;
    TScopedDecimalComma& operator=(const TScopedDecimalComma&) = delete;

private:
    bool previous;
};
// The current separators: '.' and ',' while the comma is accepted, else '.' alone.
TCharSet GetDecimalSeparators();

// Start-up: the separators from the user's locale, then fixed style with 3 decimals.
void InitNumberFormat();

// One number on an open text stream, always with a decimal point. Without a stream nothing
// happens; a read that finds no number leaves the target unchanged. Writes " %#g": a blank,
// six significant digits, the point and trailing zeros always there; then "\n" when asked.
void ReadRealEnglish(std::FILE* stream, double* target);
void ReadFloatEnglish(std::FILE* stream, float* target);
void WriteRealEnglish(std::FILE* stream, double value, bool newline);
void WriteFloatEnglish(std::FILE* stream, float value, bool newline);

// Completes a typed prefix to the first list item that begins with it (ignoring case unless
// caseSensitive) and replaces *text by that item. The 1-based item number, or -1 when the text
// is empty or no item begins with it; when ignoring case the text is then left in lower case.
std::int16_t CompleteTextFromList(std::string* text, const StringArray& list, bool caseSensitive);

// Sets all eight words of the set to word (0: the empty set).
void FillCharSet(TCharSet* set, std::uint32_t word);

// Half away from zero (2.5 gives 3, -2.5 gives -3); clamped to the 32-bit range, 0 for NaN.
std::int32_t RoundToNearest(double value);
