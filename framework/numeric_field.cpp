// Numeric fields that accept arithmetic expressions.
#include "framework/numeric_field.h"

#include <cmath>
#include <limits>

#include "foundation/alerts.h"
#include "foundation/expression_evaluator.h"
#include "foundation/number_text.h"
#include "framework/data_exchange.h"

namespace {

const int kMessageList = 1700;
const int kNoSense = 2;
const int kNotWhole = 3;

} // namespace

bool IsNumberText(const std::string& text) {
    return !std::isnan(EvaluateNumberText(text));
}

bool TextToNumber(const std::string& text, double* value, bool quiet) {
    const double v = EvaluateNumberText(text);
    if (!std::isfinite(v)) {
        if (!quiet) {
            WarnFromList(kMessageList, kNoSense);
        }
        return false;
    }
    *value = v;
    return true;
}

bool TextToWholeNumber(const std::string& text, std::int32_t* value, bool allowPartial) {
    if (allowPartial && (text.empty() || text == "-" || text == "+")) {
        return false;
    }
    const double v = EvaluateNumberText(text);
    if (!std::isfinite(v) || v != std::trunc(v) || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max()) {
        WarnFromList(kMessageList, kNotWhole);
        return false;
    }
    *value = static_cast<std::int32_t>(v);
    return true;
}

double TNumberText::Evaluate() const {
    return EvaluateNumberText(text);
}

bool TNumberText::GetNumber(double* value, bool quiet) const {
    if (!text.empty()) {
        return TextToNumber(text, value, quiet);
    }
    *value = number;
    return true;
}

std::string TNumberText::DisplayText() const {
    return !text.empty() ? text : RealToText(number);
}

bool TNumberText::IsValid() const {
    return !text.empty() ? IsNumberText(text) : !std::isnan(number);
}

void TNumberText::Assign(double newNumber, double typedNumber, const std::string& typedText,
                         double tolerance) {
    if (std::fabs(typedNumber - newNumber) < tolerance) {
        text = typedText;
        return;
    }
    text.clear();
    number = newNumber;
}

void ExchangeNumberText(TDataExchange* dx, int id, TNumberText* value) {
    std::string shown = value->DisplayText();
    ExchangeText(dx, id, &shown);
    if (dx->IsSaving() && !dx->Failed()) {
        value->number = 0.0;
        value->text = shown;
    }
}

void ValidateNumberField(TDataExchange* dx, const std::string& text) {
    if (!dx->IsSaving() || dx->Failed()) {
        return;
    }
    if (!IsNumberText(text)) {
        WarnFromList(kMessageList, kNoSense);
        dx->Fail();
    }
}

void ValidateWholeNumberRange(TDataExchange* dx, const std::string& text, std::int32_t min,
                              std::int32_t max) {
    if (!dx->IsSaving() || dx->Failed()) {
        return;
    }
    std::int32_t value = 0;
    if (!TextToWholeNumber(text, &value, false)) {
        dx->Fail();
        return;
    }
    ValidateIntRange(dx, value, min, max);
}

void ValidateNumberRange(TDataExchange* dx, const std::string& text, double min, double max) {
    if (!dx->IsSaving() || dx->Failed()) {
        return;
    }
    double value = 0.0;
    if (!TextToNumber(text, &value, false)) {
        dx->Fail();
        return;
    }
    ValidateRealRange(dx, value, min, max);
}
