// Numeric fields that accept arithmetic expressions: texts to reals and whole numbers with the
// messages of string list 1700 (2 "The number entered does not make sense", 3 "The number must
// be a whole number", each in an OK box with the warning icon), their checks in the dialog
// data exchange, and TNumberText, a field value that keeps the expression typed for it.
#pragma once

#include <cstdint>
#include <string>

class TDataExchange;

bool IsNumberText(const std::string& text); // the text evaluates to a number
// The value of the text: true and *value set; false (1700.2 unless quiet) and *value kept.
bool TextToNumber(const std::string& text, double* value, bool quiet);
// The value when it is a whole number: true and *value set. With allowPartial, "", "-" and
// "+" answer false without a message; a text that is no number, a fraction ("1.5", "1/3") or
// a value outside the 32-bit range shows 1700.3 and answers false.
bool TextToWholeNumber(const std::string& text, std::int32_t* value, bool allowPartial);

class TNumberText {
public:
    double Evaluate() const; // EvaluateNumberText of the text; NaN when it is no number
    // Text not empty: TextToNumber of it; empty: the stored number, true.
    bool GetNumber(double* value, bool quiet) const;
    // The text, or when it is empty the number by RealToText in the default number format.
    std::string DisplayText() const;
    bool IsValid() const;
    // Keeps typedText as the text (and the number as it was) while |typedNumber - newNumber|
    // < tolerance; otherwise empties the text and stores newNumber.
    void Assign(double newNumber, double typedNumber, const std::string& typedText,
                double tolerance);

    double number = 0.0;
    std::string text; // the expression typed; empty: the number is shown and used
};

// The display text to and from the control; saving keeps the control's text as the expression
// and sets the number to 0.
void ExchangeNumberText(TDataExchange* dx, int id, TNumberText* value);
// Saving: a text that is no number shows 1700.2 and fails the exchange.
void ValidateNumberField(TDataExchange* dx, const std::string& text);
// Saving: a whole number (else the 1700.3 message) in min..max (else the class library's
// range message); either refusal fails the exchange.
void ValidateWholeNumberRange(TDataExchange* dx, const std::string& text, std::int32_t min,
                              std::int32_t max);
// Saving: a number (else the 1700.2 message) in min..max (else the range message); either
// refusal fails the exchange.
void ValidateNumberRange(TDataExchange* dx, const std::string& text, double min, double max);
