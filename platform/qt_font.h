// For the layer's own *_qt.cpp files only: fonts realised as QFont for a device.
#pragma once

#include <QFont>

#include "platform/logical_font.h"

namespace platform {

// The font of a record at a device's vertical resolution: pixel size set, no hinting, no
// antialiasing, no kerning. Registers the pinned faces at the first call.
QFont RealiseFont(const LogicalFont& font, int pixelsPerInchY);
// The character height in pixels that RealiseFont gives the record.
int CharacterPixels(const LogicalFont& font, int pixelsPerInchY);

} // namespace platform
