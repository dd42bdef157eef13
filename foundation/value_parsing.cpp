// Typed values: one scan over character sets for every reader, then the unit words.
#include "foundation/value_parsing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <span>
#include <utility>

#include "foundation/alerts.h"
#include "foundation/char_set.h"
#include "foundation/display_units.h"
#include "foundation/expression_evaluator.h"
#include "foundation/number_text.h"
#include "foundation/string_utils.h"

namespace {

constexpr const char* kUnitLetters = "'A'..'Z',''','\"'";
constexpr const char* kSigns = "'-','+'";

struct TUnitWord {
    const char* word; // upper case
    std::int32_t code;
};

// In matching order: a typed word takes the code of the first word it begins.
constexpr TUnitWord kLengthWords[] = {
    {"METRES", kLengthMetres},
    {"METERS", kLengthMetres},
    {"MILLIMETRES", kLengthMillimetres},
    {"MILLIMETERS", kLengthMillimetres},
    {"MM", kLengthMillimetres},
    {"CENTIMETRES", kLengthCentimetres},
    {"CENTIMETERS", kLengthCentimetres},
    {"CM", kLengthCentimetres},
    {"FEET", kLengthFeet},
    {"FOOT", kLengthFeet},
    {"FT", kLengthFeet},
    {"'", kLengthFeet},
    {"INCHES", kLengthInches},
    {"\"", kLengthInches},
};

constexpr TUnitWord kMassWords[] = {
    {"KILOGRAMS", kMassKilograms}, {"KILOGRAMMES", kMassKilograms}, {"KGS", kMassKilograms},
    {"LBS", kMassPounds},          {"POUNDS", kMassPounds},         {"#", kMassPounds},
    {"LONGTONS", kMassLongTons},   {"LT", kMassLongTons},           {"TONNES", kMassTonnes},
    {"TONS", kMassLongTons},
};

// The code of the first word that begins with typed; -1 when typed is empty or none does.
std::int32_t MatchUnitWord(const std::string& typed, std::span<const TUnitWord> words) {
    if (typed.empty()) {
        return -1;
    }
    for (const TUnitWord& word : words) {
        if (std::string_view(word.word).starts_with(typed)) {
            return word.code;
        }
    }
    return -1;
}

std::int32_t LengthWordCode(const std::string& typed) {
    return MatchUnitWord(typed, kLengthWords);
}

// "T", "TO" and "TON" follow the current mass unit: a tonne while it is metric.
std::int32_t MassWordCode(const std::string& typed) {
    if (!typed.empty() && typed.size() < 4 && std::string_view("TONS").starts_with(typed)) {
        return IsMetricMassUnit() != 0 ? kMassTonnes : kMassLongTons;
    }
    return MatchUnitWord(typed, kMassWords);
}

bool HasDigit(const std::string& number) {
    return std::any_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Without blanks, in upper case.
std::string Prepared(std::string text) {
    std::erase(text, ' ');
    ChangeCase(&text, true);
    return text;
}

TCharSet SetOf(const char* literal) {
    TCharSet set;
    MakeCharSet(&set, literal);
    return set;
}

bool Member(const TCharSet& set, char c) {
    return InCharSet(set, static_cast<unsigned char>(c)) != 0;
}

// A length-style text: up to two numbers, each with its unit letters.
struct TLengthScan {
    std::array<std::string, 2> number;
    std::array<std::string, 2> unit;
    int parts = 1;
    bool ok = false;
};

TLengthScan ScanLengthText(std::string text, bool slashIsUnitLetter) {
    text = Prepared(std::move(text));
    const TCharSet separators = GetDecimalSeparators();
    const TCharSet signs = SetOf(kSigns);
    TCharSet numeric = CharSetUnion(SetOf("'0'..'9','-','+'"), separators);
    TCharSet unitLetters = SetOf(kUnitLetters);
    if (slashIsUnitLetter) {
        AddToCharSet(&unitLetters, "'/'");
    }
    TLengthScan scan;
    scan.ok = !text.empty();
    int k = 0;
    bool numberPhase = true;
    std::size_t pos = 0;
    while (pos < text.size() && scan.ok) {
        const char c = text[pos];
        if (numberPhase) {
            if (Member(numeric, c)) {
                if (Member(signs, c) && !scan.number[k].empty()) {
                    scan.ok = false; // a sign after digits
                    break;
                }
                if (Member(separators, c)) {
                    numeric = CharSetDifference(numeric, separators); // one separator
                }
                if (k == 0 && scan.number[0].empty()) {
                    numeric = CharSetDifference(numeric, signs); // a sign only first
                }
                scan.number[k] += c;
                ++pos;
            } else if (scan.number[k].empty() || !Member(unitLetters, c)) {
                scan.ok = false;
            } else {
                numberPhase = false;
            }
        } else if (Member(unitLetters, c)) {
            scan.unit[k] += c;
            ++pos;
        } else if (c == '^') {
            break; // "m^2": the rest is the power
        } else if (Member(numeric, c) && k == 0) {
            k = 1;
            numberPhase = true;
        } else {
            scan.ok = false;
        }
    }
    scan.parts = k + 1;
    return scan;
}

// Feet then inches: the feet a whole number with a feet word, the inches with an inch word
// or none. The inches take the sign of the feet as typed, so -0ft6in is -0.5 ft.
bool EvaluateFeetAndInches(const TLengthScan& scan, double* feet) {
    const std::string& whole = scan.number[0];
    if (!HasDigit(scan.number[1]) || LengthWordCode(scan.unit[0]) != kLengthFeet ||
        whole.find_first_of(".,") != std::string::npos ||
        (!scan.unit[1].empty() && LengthWordCode(scan.unit[1]) != kLengthInches)) {
        return false;
    }
    const double sign = whole.front() == '-' ? -1.0 : 1.0;
    *feet = TextToReal(whole) + sign * TextToReal(scan.number[1]) / 12.0;
    return true;
}

bool EvaluateLength(const TLengthScan& scan, double* value, std::int32_t* code) {
    if (!scan.ok || !HasDigit(scan.number[0])) {
        return false;
    }
    if (scan.parts == 2) {
        *code = kLengthFeet;
        return EvaluateFeetAndInches(scan, value) && std::isfinite(*value);
    }
    *code = scan.unit[0].empty() ? GetLengthUnit() : LengthWordCode(scan.unit[0]);
    *value = TextToReal(scan.number[0]);
    return *code >= 0 && std::isfinite(*value);
}

// Sets *ok and gives the result, or 0 when it is refused or not finite.
double Outcome(bool accepted, double result, int* ok) {
    accepted = accepted && std::isfinite(result);
    if (ok != nullptr) {
        *ok = accepted ? 1 : 0;
    }
    return accepted ? result : 0.0;
}

// The mass unit a word names; none: the current mass unit.
std::int32_t MassCodeOf(const std::string& word) {
    return word.empty() ? GetMassUnit() : MassWordCode(word);
}

// One number with its word (upper case, possibly empty), or feet and inches.
struct TSplitValue {
    bool ok = false;
    bool feetAndInches = false;
    double value = 0.0;
    std::string word;
};

TSplitValue Split(std::string text) {
    const TLengthScan scan = ScanLengthText(std::move(text), true);
    TSplitValue split;
    if (!scan.ok || !HasDigit(scan.number[0])) {
        return split;
    }
    if (scan.parts == 2) {
        split.feetAndInches = true;
        split.ok = EvaluateFeetAndInches(scan, &split.value);
    } else {
        split.ok = true;
        split.value = TextToReal(scan.number[0]);
        split.word = scan.unit[0];
    }
    split.ok = split.ok && std::isfinite(split.value);
    return split;
}

struct TWordList {
    std::span<const char* const> words;
    std::span<const std::int32_t> codes; // the unit code of each word
};

constexpr const char* kSpeedWords[] = {
    "Knots",      "Kts",      "m/second",  "mpsecond",        "metres/second", "f/second",
    "ft/second",  "fpsecond", "ftpsecond", "feet/second",     "k/hour",        "km/hour",
    "kphour",     "kmphour",  "kmhour",    "kilometres/hour", "m/hour",        "mi/hour",
    "miles/hour", "mphour",   "miles/hour"};
constexpr std::int32_t kSpeedCodes[] = {0, 0, 2, 2, 2, 3, 3, 3, 3, 3, 1,
                                        1, 1, 1, 1, 1, 4, 4, 4, 4, 4};
constexpr const char* kAngleWords[] = {"radians", "rads", "c", "degrees", "degs", "o"};
constexpr std::int32_t kAngleCodes[] = {0, 0, 0, 1, 1, 1};
constexpr const char* kFreqWords[] = {"radians per second",
                                      "rads per second",
                                      "rad per second",
                                      "c per second",
                                      "radians/second",
                                      "rads/second",
                                      "rad/second",
                                      "rads/second",
                                      "rad/second",
                                      "c/second",
                                      "hertz",
                                      "Hertz",
                                      "Hz",
                                      "hz"};
constexpr std::int32_t kFreqCodes[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};

// The code of the first word of the list that begins with typed (upper case, no blanks),
// compared without regard to case or the list words' blanks; -1 when none does.
std::int32_t WordCode(std::string typed, const TWordList& list) {
    StringArray words;
    words.SetSize(static_cast<int>(list.words.size()));
    for (std::size_t i = 0; i < list.words.size(); ++i) {
        std::string word = list.words[i];
        std::erase(word, ' ');
        words.At(static_cast<int>(i) + 1) = word;
    }
    const std::int16_t position = CompleteTextFromList(&typed, words, false);
    if (position < 1 || static_cast<std::size_t>(position) > list.codes.size()) {
        return -1;
    }
    return list.codes[static_cast<std::size_t>(position) - 1];
}

// Reads a value with a word of the list; no word gives currentCode.
double ReadWithWord(std::string text, int* ok, const TWordList& list, std::int32_t currentCode,
                    double (*fromUnit)(double, std::int32_t)) {
    TSplitValue split = Split(std::move(text));
    if (!split.ok || split.feetAndInches) {
        return Outcome(false, 0.0, ok);
    }
    std::int32_t code = currentCode;
    if (!split.word.empty()) {
        code = WordCode(split.word, list);
        if (code < 0) {
            return Outcome(false, 0.0, ok);
        }
    }
    return Outcome(true, fromUnit(split.value, code), ok);
}

constexpr const char* kTimeWords[] = {"seconds", "secs"};
constexpr std::int32_t kTimeCodes[] = {0, 0};

// The density unit names of every length and mass unit, long and short mass names: the code
// pair of the one the word (upper case, no blanks) names.
bool DensityWordCodes(const std::string& word, std::int32_t* lengthCode, std::int32_t* massCode) {
    for (std::int32_t length = kLengthMetres; length <= kLengthInches; ++length) {
        for (std::int32_t mass = kMassKilograms; mass <= kMassLongTons; ++mass) {
            std::string names[2] = {DensityUnitName(length, mass), DensityUnitName(length, mass)};
            const std::string longName = MassUnitName(mass, false);
            const std::size_t at = names[1].find(longName);
            if (at != std::string::npos) {
                names[1].replace(at, longName.size(), MassUnitName(mass, true));
            }
            for (const std::string& name : names) {
                if (Prepared(name) == word) {
                    *lengthCode = length;
                    *massCode = mass;
                    return true;
                }
            }
        }
    }
    return false;
}

// The value typed in the unit the word names, in SI; false when the word is no unit of the
// quantity. An empty word is the current display unit.
bool ValueInWordUnit(TTypedQuantity quantity, const std::string& word, const std::string& ownUnit,
                     double typed, double* value) {
    std::int32_t code = -1;
    switch (quantity) {
    case TTypedQuantity::kPlain:
        *value = typed;
        return word.empty() || (!ownUnit.empty() && word == Prepared(ownUnit));
    case TTypedQuantity::kLength:
        code = word.empty() ? GetLengthUnit() : LengthWordCode(word);
        *value = LengthFromUnit(typed, code);
        break;
    case TTypedQuantity::kSpeed:
        code = word.empty() ? GetSpeedUnit() : WordCode(word, {kSpeedWords, kSpeedCodes});
        *value = SpeedFromUnit(typed, code);
        break;
    case TTypedQuantity::kAngle:
        code = word.empty() ? GetAngleUnit() : WordCode(word, {kAngleWords, kAngleCodes});
        *value = AngleFromUnit(typed, code);
        break;
    case TTypedQuantity::kFrequency:
        code = word.empty() ? GetFreqUnit() : WordCode(word, {kFreqWords, kFreqCodes});
        *value = FreqFromUnit(typed, code);
        break;
    case TTypedQuantity::kTime:
        code = word.empty() ? GetTimeUnit() : WordCode(word, {kTimeWords, kTimeCodes});
        *value = TimeFromUnit(typed, code);
        break;
    case TTypedQuantity::kDensity: {
        std::int32_t massCode = GetMassUnit();
        code = GetLengthUnit();
        if (!word.empty() && !DensityWordCodes(word, &code, &massCode)) {
            return false;
        }
        *value = DensityFromUnit(typed, code, massCode);
        break;
    }
    case TTypedQuantity::kMass:
        code = MassCodeOf(word);
        *value = MassFromUnit(typed, code);
        break;
    case TTypedQuantity::kMoment: {
        const std::size_t point = word.find('.');
        if (point == 0) {
            return false; // ".m": no mass word
        }
        code = MassCodeOf(word.substr(0, point));
        std::int32_t lengthCode = GetLengthUnit(); // "t" and "t." in the current length unit
        if (point != std::string::npos && point + 1 < word.size()) {
            lengthCode = LengthWordCode(word.substr(point + 1));
        }
        if (lengthCode < 0) {
            return false;
        }
        *value = MomentFromUnit(typed, lengthCode, code);
        break;
    }
    }
    return code >= 0;
}

// Text that stands where a unit would: a letter or a unit mark first, and no digit before
// a caret ("parsecs", "kg/l", "m^2"; not "6in", ")" or ",5").
bool LooksLikeUnitWord(const std::string& rest) {
    const unsigned char first = static_cast<unsigned char>(rest.front());
    if (!(std::isalpha(first) != 0 || first == '\'' || first == '"' || first == '%' ||
          first == '#' || first >= 0x80)) {
        return false;
    }
    const std::size_t caret = rest.find('^');
    const std::string beforeCaret = rest.substr(0, caret);
    return std::none_of(beforeCaret.begin(), beforeCaret.end(),
                        [](char c) { return c >= '0' && c <= '9'; });
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

double NotImplemented(const char* name, int* ok) {
    ShowMessageBox(std::string(name) + " - Not Implemented", kAlertOk, kAlertStop);
    return Outcome(false, 0.0, ok);
}

} // namespace

int LengthStr2Num(std::string text, double* value, std::int32_t* code) {
    double found = 0.0;
    std::int32_t foundCode = 0;
    if (!EvaluateLength(ScanLengthText(std::move(text), false), &found, &foundCode)) {
        return 0;
    }
    *value = found;
    *code = foundCode;
    return 1;
}

namespace {

// A text of a number and a length word, converted from that unit by fromUnit.
double LengthWorded(std::string text, double (*fromUnit)(double, std::int32_t), int* ok) {
    double value = 0.0;
    std::int32_t code = 0;
    const bool accepted = LengthStr2Num(std::move(text), &value, &code) != 0;
    return Outcome(accepted, accepted ? fromUnit(value, code) : 0.0, ok);
}

} // namespace

double StringToLength(std::string text, int* ok) {
    return LengthWorded(std::move(text), LengthFromUnit, ok);
}

double StringToArea(std::string text, int* ok) {
    return LengthWorded(std::move(text), AreaFromUnit, ok);
}

double StringToVolume(std::string text, int* ok) {
    return LengthWorded(std::move(text), VolumeFromUnit, ok);
}

double MassStr2Num(std::string text, int* ok) {
    const TTypedValue typed = ReadTypedValue(text, TTypedQuantity::kMass);
    const bool accepted = typed.reading == TTypedReading::kRead && typed.value >= 0.0;
    return Outcome(accepted, accepted ? typed.value : 0.0, ok);
}

double MomentStr2Num(std::string text, int* ok) {
    const TTypedValue typed = ReadTypedValue(text, TTypedQuantity::kMoment);
    const bool accepted = typed.reading == TTypedReading::kRead;
    return Outcome(accepted, accepted ? typed.value : 0.0, ok);
}

int SplitValueAndWord(std::string text, double* value, std::string* word) {
    const TSplitValue split = Split(std::move(text));
    if (!split.ok) {
        return 0;
    }
    *value = split.value;
    if (!split.feetAndInches) {
        *word = split.word;
    }
    return 1;
}

double SpeedStr2Num(std::string text, int* ok) {
    return ReadWithWord(std::move(text), ok, {kSpeedWords, kSpeedCodes}, GetSpeedUnit(),
                        SpeedFromUnit);
}

double AngleStr2Num(std::string text, int* ok) {
    return ReadWithWord(std::move(text), ok, {kAngleWords, kAngleCodes}, GetAngleUnit(),
                        AngleFromUnit);
}

double FreqStr2Num(std::string text, int* ok) {
    return ReadWithWord(std::move(text), ok, {kFreqWords, kFreqCodes}, GetFreqUnit(), FreqFromUnit);
}

double ForceStr2Num(std::string, int* ok) {
    return NotImplemented("ForceStr2Num", ok);
}

double PowerStr2Num(std::string, int* ok) {
    return NotImplemented("PowerStr2Num", ok);
}

double CompositeStr2Num(std::string) {
    return -999999.9;
}

TTypedValue ReadTypedValue(const std::string& text, TTypedQuantity quantity,
                           const std::string& ownUnit) {
    TTypedValue result;
    const std::string typed = Trimmed(text);
    if (typed.empty()) {
        return result;
    }
    result.reading = TTypedReading::kNotANumber;
    double number = 0.0;
    std::size_t end = 0;
    if (EvaluateLeadingExpression(typed, &number, &end) == 0) {
        return result;
    }
    const std::string rest = Trimmed(typed.substr(end));
    double value = 0.0;
    if (ValueInWordUnit(quantity, Prepared(rest), ownUnit, number, &value)) {
        if (std::isfinite(value)) {
            result.reading = TTypedReading::kRead;
            result.value = value;
        }
        return result;
    }
    if (quantity == TTypedQuantity::kLength) { // feet and inches: 5'6", 5ft 6in, 5 ft 6
        const TLengthScan scan = ScanLengthText(typed, false);
        double feet = 0.0;
        if (scan.ok && scan.parts == 2 && EvaluateFeetAndInches(scan, &feet) &&
            std::isfinite(feet)) {
            result.reading = TTypedReading::kRead;
            result.value = LengthFromUnit(feet, kLengthFeet);
            return result;
        }
    }
    if (quantity != TTypedQuantity::kPlain && LooksLikeUnitWord(rest)) {
        result.reading = TTypedReading::kUnknownUnit;
        result.unit = rest;
    } else {
        result.reading = TTypedReading::kTrailingText;
    }
    return result;
}
