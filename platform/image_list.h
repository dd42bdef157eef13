// Button colours mapped into bitmaps, image lists of equal-sized masked images, icons taken out of
// them, and the disabled (embossed) look of images and bitmaps. Only standard types here.
#pragma once

#include <cstdint>

#include "platform/draw_objects.h"
#include "platform/draw_types.h"

namespace platform {

class Dc;

// Maps black, dark grey (128), grey (192) and white in a bitmap to the current button-text,
// shadow, face and highlight colours; a monochrome bitmap becomes a colour one. False for a
// handle of no bitmap.
bool MapButtonColours(ObjectHandle bitmap);

// An image list; 0 is none.
using ImageListHandle = std::uintptr_t;

// Images of width x height pixels; 0 for a size below 1. initial and grow only reserve room.
ImageListHandle CreateImageList(int width, int height, bool masked, int initial, int grow);
bool DestroyImageList(ImageListHandle list); // false for a handle of no list
int ImageCount(ImageListHandle list);        // -1 for a handle of no list
// Cuts the bitmap into images from the left (a narrower rest is dropped) and adds them; the
// pixels of the mask colour become transparent in a masked list. Answers the index of the
// first image added, -1 when nothing could be added.
int AddMaskedImages(ImageListHandle list, ObjectHandle bitmap, Colour mask);
// Draws image index with its top left at (x, y), transparent where masked; false for an
// index outside 0..count - 1.
bool DrawImage(ImageListHandle list, int index, Dc& dc, int x, int y);

// An icon taken out of an image list: the image and its mask. 0 is none.
using IconHandle = std::uintptr_t;
IconHandle ExtractIcon(ImageListHandle list, int index); // 0 for an index outside the list
bool DestroyIcon(IconHandle icon);
// Draws the icon normally, or disabled: every opaque pixel darker than light grey (grey level
// below 192) is drawn in the button-highlight colour one pixel right and down, then in the
// button-shadow colour in place; the rest is left transparent.
bool DrawIcon(Dc& dc, int x, int y, IconHandle icon, bool disabled);
// The source rectangle of a bitmap drawn disabled at (x, y): its white pixels are transparent,
// the others embossed as above.
bool DrawBitmapDisabled(Dc& dc, int x, int y, ObjectHandle bitmap, const Rect& source);

} // namespace platform
