// The motion sickness criteria of the MSI sheet: three ISO 2631 limit curves and four curves
// of equal MSI after two hours, as vertical accelerations (m/s^2) against frequency.
#pragma once

#include <cstdint>

// The criterion of MSI sheet column 2..8 at an encounter frequency (rad/s). 1 inside the
// curve's range; 0 outside it with the value of the curve's near end; 0 with the value
// untouched for another column.
std::int32_t MsiLimitAt(double encounterFrequency, std::int32_t column, double* value);

// Keeps a frequency (rad/s) inside the range of column 2..8's curve: 1 when it lies inside
// (or for another column), 0 when it was moved to the range's end.
std::int32_t ClampToMsiRange(double* frequency, std::int32_t column);
