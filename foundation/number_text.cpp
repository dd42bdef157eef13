// Numbers as text without the process locale: std::to_chars for output, a scanner of our own
// and strtod_l under the "C" locale for input.
#include "foundation/number_text.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/system_info.h"

namespace {

// Turns numbers into text and back for two uses: text the user sees and types, which follows the
// user's decimal separator, and text streams, which use a point. Real numbers are written by
// to_chars with a point, and RealToText swaps in a comma afterwards. Real input runs through
// TNumberScanner, which takes characters while they can continue a number and remembers where the
// last complete one ended. The separator state and the default format are function-local statics,
// so a change reaches later callers.
struct TSeparatorState {
    TCharSet dotSet;
    TCharSet dotAndCommaSet;
    TCharSet current;
    bool commaRefused = false;

    TSeparatorState() {
        MakeCharSet(&dotSet, "'.'");
        MakeCharSet(&dotAndCommaSet, "'.',','");
        current = dotAndCommaSet;
    }
};

TSeparatorState& Separators() {
    static TSeparatorState state;
    return state;
}

bool UserUsesDecimalComma() {
    return GetTheSystemInfo().decimalComma != 0;
}

bool IsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

// Reads a decimal number character by character, as strtod would (no hexadecimal, no
// infinity or NaN names): [sign] digits [separator digits] [e [sign] digits].
class TNumberScanner {
public:
    explicit TNumberScanner(char separator) : separator(separator) {}

    // Takes c when it continues the number; false (c not taken) when it cannot.
    bool Take(int c) {
        // Each state lists what may follow the characters kept so far. With '.' as separator,
        // "-1.5e3x" goes through sign, integer, fraction, fraction, exponent mark and exponent,
        // and the x is refused.
        switch (state) {
        case kStart:
            if (c == '+' || c == '-') {
                return Keep(c, kSign);
            }
            [[fallthrough]];
        case kSign:
            if (IsDigit(c)) {
                return KeepMantissaDigit(c, kInteger);
            }
            // A number may begin with the separator, as in ".5", but validLength stays 0 until a
            // digit comes, so a lone "." or "-." is no number.
            return c == separator && Keep('.', kFraction);
        case kInteger:
            if (IsDigit(c)) {
                return KeepMantissaDigit(c, kInteger);
            }
            if (c == separator) {
                return Keep('.', kFraction);
            }
            return (c == 'e' || c == 'E') && Keep('e', kExponentMark);
        case kFraction:
            if (IsDigit(c)) {
                return KeepMantissaDigit(c, kFraction);
            }
            // The length test refuses the exponent of ".e5", which has no mantissa digit; "1.e5"
            // passes because the 1 already counted.
            return (c == 'e' || c == 'E') && validLength > 0 && Keep('e', kExponentMark);
        case kExponentMark:
            if (c == '+' || c == '-') {
                return Keep(c, kExponentSign);
            }
            [[fallthrough]];
        case kExponentSign:
        case kExponent:
            if (IsDigit(c)) {
                Keep(c, kExponent);
                // The exponent counts once it has a digit: "1e5" moves validLength from 1 to 3,
                // while "1e+" leaves it at 1 and reads as 1.
                validLength = normalised.size();
                return true;
            }
            return false;
        }
        return false;
    }

    // Characters of the longest complete number taken (0 when none).
    std::size_t ValidLength() const { return validLength; }

    double Value() const {
        if (validLength == 0) {
            return 0.0;
        }
        // Made once and kept for the life of the process. strtod_l then expects a point whatever
        // the process locale, matching the '.' that Take stores for either separator.
        static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
        const std::string number = normalised.substr(0, validLength);
        return strtod_l(number.c_str(), nullptr, cLocale);
    }

private:
    enum State { kStart, kSign, kInteger, kFraction, kExponentMark, kExponentSign, kExponent };

    bool Keep(int c, State next) {
        normalised += static_cast<char>(c);
        state = next;
        return true;
    }
    bool KeepMantissaDigit(int c, State next) {
        Keep(c, next);
        validLength = normalised.size();
        return true;
    }

    char separator;
    State state = kStart;
    std::string normalised; // the characters taken, the separator written as '.'
    std::size_t validLength = 0;
};

// The number at the front of text (after blanks) with the given separator; 0.0 when none.
double LeadingNumber(const std::string& text, char separator) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    TNumberScanner scanner(separator);
    while (i < text.size() && scanner.Take(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    return scanner.Value();
}

void ReplaceFirstChar(std::string* text, char find, char replacement) {
    const std::size_t at = text->find(find);
    if (at != std::string::npos) {
        (*text)[at] = replacement;
    }
}

// value with to_chars in the given format and precision (negative: 6, as printf takes it).
std::string FormatWithPrecision(double value, std::chars_format format, int precision) {
    if (precision < 0) {
        precision = 6;
    }
    // The cap bounds the buffer. The 400 extra characters hold the sign, the point and up to 309
    // integer digits of the largest double in fixed format, so to_chars does not run out of room.
    precision = std::min(precision, 32767);
    std::string buffer(static_cast<std::size_t>(precision) + 400, '\0');
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
    return buffer;
}

// printf's "%#g" with six significant digits: fixed or exponent by the value's exponent,
// trailing zeros and the point always kept.
std::string HashGText(double value) {
    constexpr int kDigits = 6;
    // Infinity and NaN have no exponent to look for, and would otherwise get a point added at the
    // end.
    if (!std::isfinite(value)) {
        return FormatWithPrecision(value, std::chars_format::fixed, 0);
    }
    // The exponent is taken from the rounded text, not from the value: 999999.7 rounds to
    // 1.00000e+06, so it counts as exponent 6 and keeps the exponent form.
    const std::string exponential =
        FormatWithPrecision(value, std::chars_format::scientific, kDigits - 1);
    const int exponent = std::atoi(exponential.c_str() + exponential.find('e') + 1);
    if (exponent < -4 || exponent >= kDigits) {
        return exponential;
    }
    // The decimals are what the integer digits leave of six: 3.14159265 has exponent 0 and gives
    // 3.14159 with 5 decimals; 0.0001 has exponent -4 and gives 0.000100000 with 9.
    std::string fixed =
        FormatWithPrecision(value, std::chars_format::fixed, kDigits - 1 - exponent);
    // Exponent 5 leaves no decimals, and to_chars then writes no point: 123456 becomes "123456.".
    if (fixed.find('.') == std::string::npos) {
        fixed += '.';
    }
    return fixed;
}

void WriteEnglish(std::FILE* stream, double value, bool newline) {
    if (stream == nullptr) {
        return;
    }
    const std::string text = " " + HashGText(value) + (newline ? "\n" : "");
    std::fputs(text.c_str(), stream);
}

// A number in "C" form from the stream; false when none was read. The character that ends
// the number is put back; an exponent mark without digits ("1e") is read and dropped.
bool ReadEnglish(std::FILE* stream, double* value) {
    if (stream == nullptr) {
        return false;
    }
    int c = std::getc(stream);
    while (c != EOF && IsBlank(c)) {
        c = std::getc(stream);
    }
    TNumberScanner scanner('.');
    while (c != EOF && scanner.Take(c)) {
        c = std::getc(stream);
    }
    // One character is all that is put back, so after "1e+x" the next read starts at x. A
    // character that cannot begin a number stays in the stream, and a repeated read stops at it
    // again.
    if (c != EOF) {
        std::ungetc(c, stream);
    }
    if (scanner.ValidLength() == 0) {
        return false;
    }
    *value = scanner.Value();
    return true;
}

} // namespace

TNumberFormat& NumberFormat() {
    static TNumberFormat format;
    return format;
}

std::string RealToText(double value, int precision, int style) {
    // A copy, so that a precision or style given for one call leaves the shared default alone.
    TNumberFormat format = NumberFormat();
    if (precision != -1) {
        format.precision = static_cast<std::int16_t>(precision);
    }
    if (style != -1) {
        format.style = static_cast<std::uint8_t>(style);
    }
    std::string text = FormatWithPrecision(
        value, format.style != 0 ? std::chars_format::fixed : std::chars_format::scientific,
        format.precision);
    // Fixed and exponent texts hold at most one point, so replacing the first is enough: with the
    // default format 2.5 gives "2.500", or "2,500" with a comma.
    if (UserUsesDecimalComma() && DecimalCommaAccepted()) {
        ReplaceFirstChar(&text, '.', ',');
    }
    return text;
}

std::string RealToExpText(double value, int precision) {
    return RealToText(value, precision, 0);
}

std::string IntToText(std::int32_t value) {
    return std::to_string(value);
}

void SetIntText(std::int32_t value, std::string* target) {
    *target = IntToText(value);
}

double TextToReal(const std::string& text) {
    std::string copy = text;
    // The user's setting alone picks the separator, and the first of the other kind is turned into
    // it, so "1.5" and "1,5" both read as 1.5 under either setting.
    const bool comma = UserUsesDecimalComma();
    if (comma) {
        ReplaceFirstChar(&copy, '.', ',');
    } else {
        ReplaceFirstChar(&copy, ',', '.');
    }
    return LeadingNumber(copy, comma ? ',' : '.');
}

std::int32_t TextToLong(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(static_cast<unsigned char>(text[i])); ++i) {
        // Clamping at 2^31 after each digit keeps the 64-bit product small however long the run of
        // digits is.
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[i] - '0'), 0x80000000LL);
    }
    // 2^31 fits as a negative but not as a positive: "-2147483648" is kept, "2147483648" gives
    // 2147483647.
    const std::int64_t value =
        negative ? -magnitude : std::min<std::int64_t>(magnitude, 0x7FFFFFFF);
    return static_cast<std::int32_t>(value);
}

bool DecimalCommaAccepted() {
    GetTheSystemInfo(); // its creation sets the separators from the user's locale
    return !Separators().commaRefused;
}

// The flag and the set change together, so that DecimalCommaAccepted and GetDecimalSeparators
// agree.
void SetDecimalCommaAccepted(bool accepted) {
    TSeparatorState& state = Separators();
    state.commaRefused = !accepted;
    state.current = accepted ? state.dotAndCommaSet : state.dotSet;
}

TCharSet GetDecimalSeparators() {
    GetTheSystemInfo();
    return Separators().current;
}

void InitNumberFormat() {
    SetDecimalCommaAccepted(UserUsesDecimalComma());
    NumberFormat().style = 1;
    NumberFormat().precision = 3;
}

void ReadRealEnglish(std::FILE* stream, double* target) {
    double value = 0.0;
    if (ReadEnglish(stream, &value)) {
        *target = value;
    }
}

void ReadFloatEnglish(std::FILE* stream, float* target) {
    double value = 0.0;
    if (ReadEnglish(stream, &value)) {
        *target = static_cast<float>(value);
    }
}

void WriteRealEnglish(std::FILE* stream, double value, bool newline) {
    WriteEnglish(stream, value, newline);
}

void WriteFloatEnglish(std::FILE* stream, float value, bool newline) {
    WriteEnglish(stream, static_cast<double>(value), newline);
}

std::int16_t CompleteTextFromList(std::string* text, const StringArray& list, bool caseSensitive) {
    if (text->empty()) {
        return -1;
    }
    if (!caseSensitive) {
        ChangeCase(text, false);
    }
    // Items past 32767 are not searched, because the item number is returned in 16 bits.
    for (int i = 1; i <= list.Count() && i <= 0x7FFF; ++i) {
        std::string item = list.At(i);
        if (item.size() < text->size()) {
            continue;
        }
        if (!caseSensitive) {
            ChangeCase(&item, false);
        }
        // When case is ignored, the lowered copy is compared but the list's own spelling is handed
        // back: "pa" becomes "Paris".
        if (item.compare(0, text->size(), *text) == 0) {
            *text = list.At(i);
            return static_cast<std::int16_t>(i);
        }
    }
    return -1;
}

void FillCharSet(TCharSet* set, std::uint32_t word) {
    for (std::uint32_t& w : set->words) {
        w = word;
    }
}

std::int32_t RoundToNearest(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::round(value); // exact: 0.49999999999999994 stays 0
    // The limits are tested before the cast, since converting an out-of-range double to an integer
    // is undefined.
    if (rounded >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (rounded <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(rounded);
}
