// The floating-point state the numeric code relies on, restored after start-up, idle passes,
// system commands and system-setting changes.
#pragma once

// Restores the default floating-point environment: every exception masked, no exception
// flag raised, rounding to nearest. Doubles are SSE arithmetic here, so there is no
// precision control to set.
void ResetFloatingPoint();
