// Typed fluid and specific-gravity texts turned into a (specific gravity, fluid slot) pair for
// SetTankFluid: a plain number is the item's own specific gravity, other text is matched
// against the codes and names of fluid slots 1..20.
#pragma once

#include <cstdint>
#include <string>

// Whether the text is a plain number (digits, commas and full stops only; an empty text is).
// Only a value 0 < v < 10 is stored, with fluid 0; other values leave both outputs.
bool ParseSpecificGravity(const std::string& text, double* sgOut, std::int32_t* fluidOut);
// The first slot whose code equals the text's first two characters, upper-cased; 0 for none.
// The specific gravity is not touched.
void FindFluidByCode(const std::string& text, double* sgOut, std::int32_t* fluidOut);
// Codes for texts shorter than 3 characters, then the longest start of the text (7 characters
// down to 1) that begins a slot's name, ignoring case. No match: fluid 0, specific gravity 1.0.
void FindFluidByName(const std::string& text, double* sgOut, std::int32_t* fluidOut);
