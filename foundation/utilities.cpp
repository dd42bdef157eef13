// General utilities over the toolbox clock, the number texts and the alerts.
#include "foundation/utilities.h"

#include <cmath>
#include <limits>
#include <utility>

#include "foundation/alerts.h"
#include "foundation/char_set.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "foundation/toolbox.h"

namespace {

std::int32_t& StopwatchStart() {
    static std::int32_t start = 0;
    return start;
}

std::array<PortCursor, 20>& CursorTable() {
    static std::array<PortCursor, 20> cursors{};
    return cursors;
}

} // namespace

double MaxDouble(double a, double b) {
    return a > b ? a : b;
}

double MinDouble(double a, double b) {
    return a > b ? b : a;
}

float MaxFloat(float a, float b) {
    return a > b ? a : b;
}

float MinFloat(float a, float b) {
    return a < b ? a : b;
}

std::int16_t SignOf(double x) {
    if (x == 0.0 || !std::isfinite(x)) {
        return 0;
    }
    return x < 0.0 ? -1 : 1;
}

bool IsNaNReal(double x) {
    return IsNaN(x);
}

std::int32_t RoundToInt(double x) {
    return RoundToNearest(x);
}

void SwapShorts(std::int16_t* a, std::int16_t* b) {
    std::swap(*a, *b);
}

void SwapInts(std::int32_t* a, std::int32_t* b) {
    std::swap(*a, *b);
}

void SwapIntPairs(IntPoint* a, IntPoint* b) {
    std::swap(*a, *b);
}

void SwapDoubles(double* a, double* b) {
    std::swap(*a, *b);
}

void StartStopwatch() {
    StopwatchStart() = TickCount();
}

std::int32_t StopwatchTicks() {
    return ElapsedTicks(StopwatchStart(), TickCount());
}

std::int32_t DelayTicks(std::int32_t n) {
    const std::int32_t start = TickCount();
    std::int32_t finalTicks = start;
    Delay(n, &finalTicks);
    return ElapsedTicks(start, finalTicks);
}

std::string TrimTrailingZeros(const std::string& text) {
    const TNumberFormat& format = NumberFormat();
    if (format.style != 1 || format.precision <= 0) {
        return text;
    }
    // Only zeros among the digits after the last separator are decimals: "100" and
    // "1.5e+00" keep theirs.
    const TCharSet separators = GetDecimalSeparators();
    std::size_t separator = text.size();
    for (std::size_t i = text.size(); i-- > 0;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (InCharSet(separators, c)) {
            separator = i;
            break;
        }
        if (c < '0' || c > '9') {
            return text;
        }
    }
    if (separator == text.size()) {
        return text;
    }
    std::size_t end = text.size();
    while (end > separator + 1 && text[end - 1] == '0') {
        --end;
    }
    if (end == separator + 1) {
        end = separator;
    }
    return text.substr(0, end);
}

std::string RealToTrimmedText(double x) {
    return TrimTrailingZeros(RealToText(x));
}

std::string RealToTextNoTiny(double x) {
    const double tiny = NumberFormat().style != 0 ? 1e-15 : 1.1754943508222875e-36;
    if (std::fabs(x) < tiny) {
        x = 0.0;
    }
    return RealToText(x);
}

void ErrorAlert(std::int32_t errorNumber, const std::string& text) {
    std::string shown = text;
    if (errorNumber != 0) {
        shown += " Error ID: " + IntToText(errorNumber);
    }
    ShowMessageBox(shown, kAlertOk, kAlertExclamation);
}

void ErrorAlertFromList(std::int32_t errorNumber, std::int16_t list, std::int16_t item) {
    ErrorAlert(errorNumber, GetIndString(list, item));
}

void ErrorAlertFromListParams(std::int32_t errorNumber, std::int16_t list, std::int16_t item,
                              const std::string& p0, const std::string& p1, const std::string& p2,
                              const std::string& p3) {
    std::string text = GetIndString(list, item);
    ParamSubstitute(&text, p0, p1, p2, p3);
    ErrorAlert(errorNumber, text);
}

void WarningBeep() {
    SysBeep(5);
}

const std::array<PortCursor, 20>& StandardCursors() {
    return CursorTable();
}

void InitUtilities() {
    InitNumberFormat();
    TFoundationServices& services = FoundationServices();
    services.InitPatterns();
    for (std::size_t i = 0; i < kStandardCursorIds.size(); ++i) {
        CursorTable()[i] = platform::LoadCursor(kStandardCursorIds[i]);
    }
    services.SetPortCursor(CursorTable()[1], false); // the wait cursor, id 4
}
