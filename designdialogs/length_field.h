// Length fields of the design dialogs: written as the position texts show lengths, or with the
// current unit's default decimals, and read as lengths or position references.
#pragma once

#include <string>

class TDialogRef;

// The current unit, its decimals, zeros stripped and the unit name (FormatLengthText).
void ShowLengthField(TDialogRef& ref, int id, double value);
std::string FormattedLength(double value);
// The current unit with the default number of length decimals, zeros stripped, the unit name.
std::string ShownLength(double value);
// The text as a finite length (ParseLengthText: a position reads relative to the zero point,
// "S5" as station 5's); false, with *value unchanged, when it is none.
bool ReadLengthText(const std::string& text, double* value);
