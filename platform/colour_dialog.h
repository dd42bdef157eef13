// The standard colour dialog: modal, without owner, opened on an initial colour. Tests answer
// it through the answer queue with kind "colour": button 1 and the text "RRGGBB" (hexadecimal)
// for OK, button 2 for Cancel.
#pragma once

#include "platform/draw_types.h"

namespace platform {

// True and the chosen plain colour on OK; false, chosen untouched, on Cancel. fullOpen asks
// for the dialog with its custom-colour part shown.
bool ChooseColour(Colour initial, bool fullOpen, Colour* chosen);

} // namespace platform
