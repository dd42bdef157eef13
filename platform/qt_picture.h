// For the layer's own *_qt.cpp files only: pictures played onto a painter as vectors.
#pragma once

#include <QPainter>

#include "platform/picture.h"

namespace platform {

// The display list onto the painter in the picture's reference pixels: lines stay lines and
// text stays text; raster modes are drawn as copy.
void PlayPictureVectors(const Picture& picture, QPainter& painter);

} // namespace platform
