// Typed values: a number, optionally followed by a unit word, in any case and with any blanks,
// read and converted to SI. A text without a unit is taken in the current display unit of its
// quantity. Lengths also take feet and inches: 5'6", 5ft 6in, 5 FT 6 IN, 5ft6.
//
// Unit words are matched as whole words or their beginnings: lengths m, metres, meters, cm,
// centimetres, mm, millimetres, ft, feet, foot, ', in, inches, "; masses kg, kilograms, lb,
// lbs, pounds, #, t, tonne(s), ton(s), LT, long ton(s); a t, to or ton alone is a tonne while
// the current mass unit is metric and a long ton otherwise. A word that is none of these is
// refused, never taken as another unit. A mass below 0 is refused; a number needs a digit.
//
// Every reader with an ok flag sets it to 1 when the text was accepted and to 0 otherwise,
// and then returns 0. A result that is not finite is refused. The flags may be null.
#pragma once

#include <cstdint>
#include <string>

// 1 and the value in the unit found with that unit's length code (feet and inches give
// decimal feet, code 3; no unit gives the current length unit, which may be 5), else 0.
// Everything from a caret on is ignored, so "12 m^2" reads as 12 m.
int LengthStr2Num(std::string text, double* value, std::int32_t* code);
double StringToLength(std::string text, int* ok); // m
double StringToArea(std::string text, int* ok);   // m^2: "12 m^2", "12 m", "12"
double StringToVolume(std::string text, int* ok); // m^3
// The whole text read as ReadTypedValue reads a mass ("1.5 t", "2*3"), not below 0; kg.
double MassStr2Num(std::string text, int* ok);
// The same for a moment, mass times length, the mass word, a point, the length word:
// "12.5 t.m", "3 lt.ft"; kg m.
double MomentStr2Num(std::string text, int* ok);

// 1 with the number and the unit word (upper case, without blanks, possibly empty) of a text
// such as "10 km/h", else 0. A feet and inches text gives its decimal feet and leaves *word
// as it was.
int SplitValueAndWord(std::string text, double* value, std::string* word);
// The word is matched without regard to case, blanks or completeness against the unit
// words of the quantity ("k" knots, "m" m/s, "mph", "rad per second", "h" hertz); no word
// gives the current unit. A word that matches none, or a feet and inches text, is refused.
double SpeedStr2Num(std::string text, int* ok); // m/s
double AngleStr2Num(std::string text, int* ok); // rad
double FreqStr2Num(std::string text, int* ok);  // rad/s

// The quantity of a typed field: the unit words it knows, and the display unit of a bare
// number. A plain number has none (a field may show a label of its own after it, "%Loa").
enum class TTypedQuantity {
    kPlain,
    kLength,
    kSpeed,
    kAngle,
    kFrequency,
    kTime,
    kDensity,
    kMass,   // the mass words above
    kMoment, // a mass word, a point and a length word ("t.m"); either alone, the other current
};

enum class TTypedReading {
    kEmpty,        // nothing but blanks
    kNotANumber,   // no expression at the front, or its value is not finite
    kTrailingText, // an expression followed by text that is no unit ("0.2x", "0,5" with a point)
    kUnknownUnit,  // an expression followed by a word that is no unit of the quantity
    kRead,
};

struct TTypedValue {
    TTypedReading reading = TTypedReading::kEmpty;
    double value = 0.0; // SI, when read
    std::string unit;   // kUnknownUnit: the word as typed ("parsecs")
};

// The whole text as a value of the quantity: an expression of the evaluator (a plain number
// is one; decimal separators as GetDecimalSeparators gives them) in the current display unit,
// or an expression followed by a unit word of the quantity: the words of the readers above
// ("10 kn", "150 deg", "2 rad/s", "3 ft"), for times "s", "sec", "seconds", for densities the
// density unit names ("1.025 t/m^3", "35 cu.ft/LT"), for a moment a mass and a length word
// joined by a point ("12.5 t.m"), for a plain number only ownUnit. Lengths
// also take feet and inches (5'6", 5ft 6in). Nothing else is read: no text is ignored.
TTypedValue ReadTypedValue(const std::string& text, TTypedQuantity quantity,
                           const std::string& ownUnit = std::string());

// Not implemented: each shows "<name> - Not Implemented" with the stop icon, sets *ok to 0
// and returns 0.0.
double ForceStr2Num(std::string text, int* ok);
double PowerStr2Num(std::string text, int* ok);
// Not implemented: always -999999.9.
double CompositeStr2Num(std::string text);
