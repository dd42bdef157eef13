// The texts of fixed-width fields and the last write result.
#include "foundation/field_writers.h"

#include "foundation/foundation_services.h" // TickProgress
#include "foundation/number_text.h"
#include "foundation/scoped_value.h"
#include "foundation/utilities.h"

namespace {

std::int32_t& LastResult() {
    static std::int32_t result = 0;
    return result;
}

// Blanks in front up to width, then cut to width (nothing for width <= 0).
std::string RightAligned(std::string text, std::int16_t width) {
    const std::size_t size = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (text.size() < size) {
        text.insert(0, size - text.size(), ' ');
    }
    text.resize(size);
    return text;
}

} // namespace

std::int32_t LastWriteResult() {
    return LastResult();
}

namespace field_writers_detail {

std::string RealFieldText(std::int16_t width, std::int16_t decimals, double value) {
    TickProgress();
    const TScopedValue<std::int16_t> precision(NumberFormat().precision, decimals);
    const TScopedDecimalComma point(false);
    return RightAligned(RealToTextNoTiny(value), width);
}

std::string IntFieldText(std::int16_t width, std::int16_t value) {
    TickProgress();
    return RightAligned(IntToText(value), width);
}

std::string TextFieldText(std::int16_t width, const std::string& text) {
    TickProgress();
    std::string field = text;
    if (width > 0 && field.size() < static_cast<std::size_t>(width)) {
        field.append(static_cast<std::size_t>(width) - field.size(), ' ');
    }
    return field;
}

void StoreWriteResult(std::int32_t result) {
    LastResult() = result;
}

} // namespace field_writers_detail
