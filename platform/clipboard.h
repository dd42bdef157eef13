// The clipboard: UTF-8 plain text, images and pictures in and out. Setting replaces every
// format at once. Only standard types cross this header.
#pragma once

#include <string>
#include <vector>

#include "platform/draw_types.h"
#include "platform/picture.h"

namespace platform {

enum ClipboardError : int {
    kClipboardOk = 0,
    kClipboardCannotOpen = 1, // the clipboard is held elsewhere (or a test made it fail)
    kClipboardNoData = 2,     // nothing to put on it (an empty image)
    kClipboardNoText = 3,     // the clipboard holds no text
};

// Replaces the clipboard's contents with text; 0 or a ClipboardError.
int SetClipboardText(const std::string& text);
// The clipboard's text; false (text emptied) when it holds none or cannot be opened.
bool GetClipboardText(std::string* text);

// MIME types of the clipboard's pictures and images.
inline constexpr const char* kPictureMimeType = "application/x-corvalind-picture";
inline constexpr const char* kPngMimeType = "image/png";
inline constexpr const char* kSvgMimeType = "image/svg+xml";

// A picture as its bytes, with PNG and SVG forms beside it for other programs; 0 or a
// ClipboardError.
int SetClipboardPicture(const Picture& picture);
// The clipboard's picture through the checked reader; false, picture unchanged, when the
// clipboard holds none or its bytes are refused.
bool GetClipboardPicture(Picture* picture);
// An image (0x00RRGGBB words) as PNG; 0 or a ClipboardError.
int SetClipboardImage(const PixelImage& image);
// The clipboard's image, from any image form; false, image unchanged, when there is none.
bool GetClipboardImage(PixelImage* image);
// The MIME types the clipboard holds now.
std::vector<std::string> ClipboardFormats();
// The bytes the clipboard holds in one MIME type; false (bytes emptied) when it holds none.
bool GetClipboardBytes(const std::string& mimeType, std::vector<std::uint8_t>* bytes);

// The same as 0 or a ClipboardError, telling an empty clipboard from one that cannot be opened.
int ReadClipboardText(std::string* text);
// Tests: the next SetClipboardText or GetClipboardText finds the clipboard held elsewhere.

} // namespace platform
