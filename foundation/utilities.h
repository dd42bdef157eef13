// General utilities: minimum, maximum, sign and rounding of reals, exchanges, the tick
// stopwatch and delay, short number texts, the error alerts, the warning beep, and the start-up
// of the utilities with the standard cursors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/foundation_services.h" // PortCursor
#include "foundation/rectangles.h"          // IntPoint

double MaxDouble(double a, double b); // a when a > b, else b
double MinDouble(double a, double b); // b when a > b, else a
float MaxFloat(float a, float b);
float MinFloat(float a, float b);
std::int16_t SignOf(double x); // -1, 0 or 1; 0 also for NaN and infinities
bool IsNaNReal(double x);
std::int32_t RoundToInt(double x); // half away from zero, clamped to 32 bits, 0 for NaN
void SwapShorts(std::int16_t* a, std::int16_t* b);
void SwapInts(std::int32_t* a, std::int32_t* b);
void SwapIntPairs(IntPoint* a, IntPoint* b);
void SwapDoubles(double* a, double* b);

// Stopwatch in ticks of 16 ms, correct across the wrap of the tick counter.
void StartStopwatch();
std::int32_t StopwatchTicks();
// Waits busily (no messages) until n ticks have passed; the ticks that passed.
std::int32_t DelayTicks(std::int32_t n);

// In fixed style (style byte 1) with decimals above 0, a text holding a decimal separator
// loses its trailing zeros and then a trailing separator ("12.500" 12.5, "12.000" 12);
// any other text is returned unchanged.
std::string TrimTrailingZeros(const std::string& text);
std::string RealToTrimmedText(double x); // RealToText in the global format, trimmed
// RealToText in the global format, with magnitudes below 1e-15 (fixed style) or below the
// smallest normal float (exponent style) written as 0.
std::string RealToTextNoTiny(double x);

// Shows text with one OK button and the exclamation icon; a nonzero error number is
// appended as " Error ID: " and the number. Returns when the user has closed the box.
void ErrorAlert(std::int32_t errorNumber, const std::string& text);
void ErrorAlertFromList(std::int32_t errorNumber, std::int16_t list, std::int16_t item);
void ErrorAlertFromListParams(std::int32_t errorNumber, std::int16_t list, std::int16_t item,
                              const std::string& p0, const std::string& p1, const std::string& p2,
                              const std::string& p3);
void WarningBeep();

// The ids of the twenty standard cursors, in loading order; StandardCursors()[i] was loaded
// with kStandardCursorIds[i] (the wait cursor, id 4, is at index 1).
constexpr std::array<std::int32_t, 20> kStandardCursorIds = {
    1, 4, 2, 3, 256, 257, 6, 5, 1006, 1014, 1015, 1013, 1007, 101, 103, 102, 104, 105, 106, 107};
const std::array<PortCursor, 20>& StandardCursors();

// Once at start-up: the number format, the drawing layer's pattern table, the standard
// cursors, then the wait cursor (not forced), through the foundation services.
void InitUtilities();
