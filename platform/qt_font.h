// For the layer's own *_qt.cpp files only: fonts realised as QFont for a device.
#pragma once

#include <QFont>

#include <string>

#include "platform/logical_font.h"

namespace platform {

// The font of a record at a device's vertical resolution: pixel size set, no hinting, no
// antialiasing, no kerning. Registers the pinned faces at the first call.
QFont RealiseFont(const LogicalFont& font, int pixelsPerInchY);
// The character height in pixels that RealiseFont gives the record.
int CharacterPixels(const LogicalFont& font, int pixelsPerInchY);

// The font of a dialog template's font name and point size (dialog_qt.cpp).
QFont DialogFont(const std::string& fontName, int pointSize);
// A grid's font until one is set (grid_qt.cpp).
QFont DefaultGridFont();

} // namespace platform
