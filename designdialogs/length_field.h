// A dialog's length field written as the position texts show lengths: the current unit, its
// decimals, zeros stripped and the unit name.
#pragma once

class TDialogRef;

void ShowLengthField(TDialogRef& ref, int id, double value);
