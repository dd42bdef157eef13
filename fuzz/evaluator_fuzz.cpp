// The expression evaluator, statement programs and the number and unit readers on any text.
// Property: no reader answers success with a value that is not finite; the leading expression
// ends inside the text, and a whole typed text read as a value is finite, with the unknown unit
// it names taken from the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/expression_evaluator.h"
#include "foundation/number_text.h"
#include "foundation/text_buffer.h"
#include "foundation/value_parsing.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitEvaluator();
    DefineValue(&NamedValues(), "Length", 120.0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value = 0.0;
    if (EvaluateExpression(text, &value) == 1) {
        fuzz::Check(std::isfinite(value), "an evaluated expression is finite");
    }
    std::size_t end = 0;
    if (EvaluateLeadingExpression(text, &value, &end) == 1) {
        fuzz::Check(std::isfinite(value) && end <= text.size(), "a leading expression ends inside");
    }
    for (int q = 0; q <= static_cast<int>(TTypedQuantity::kMoment); ++q) {
        const TTypedValue typed = ReadTypedValue(text, static_cast<TTypedQuantity>(q), "%Loa");
        fuzz::Check(typed.reading != TTypedReading::kRead || std::isfinite(typed.value),
                    "a typed value read is finite");
        fuzz::Check(typed.reading != TTypedReading::kUnknownUnit ||
                        (!typed.unit.empty() && text.find(typed.unit) != std::string::npos),
                    "an unknown unit is a part of the text");
    }
    const double number = EvaluateNumberText(text);
    fuzz::Check(std::isnan(number) || std::isfinite(number), "a number text is finite or NaN");

    ByteArray program;
    if (program.SetCount(static_cast<int>(size)) != 0) {
        for (std::size_t i = 0; i < size; ++i) {
            program.At(static_cast<int>(i) + 1) = data[i];
        }
        RunStatements(program);
        FreeValueTable(&StatementVariables());
    }

    TextToReal(text);
    TextToLong(text);
    using Reader = double (*)(std::string, int*);
    const Reader readers[] = {StringToLength, StringToArea, StringToVolume, MassStr2Num,
                              MomentStr2Num,  SpeedStr2Num, AngleStr2Num,   FreqStr2Num};
    for (const Reader reader : readers) {
        int ok = 0;
        const double read = reader(text, &ok);
        fuzz::Check(ok == 0 || std::isfinite(read), "an accepted value is finite");
    }
    std::int32_t code = 0;
    if (LengthStr2Num(text, &value, &code) == 1) {
        fuzz::Check(std::isfinite(value), "an accepted length is finite");
    }
    std::string word;
    if (SplitValueAndWord(text, &value, &word) == 1) {
        fuzz::Check(std::isfinite(value), "a split value is finite");
    }
    return 0;
}
