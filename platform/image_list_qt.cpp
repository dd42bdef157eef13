// Button colours mapped into bitmaps, and image lists and icons held by the layer.
#include "platform/image_list.h"

#include <functional>
#include <map>
#include <vector>

#include "platform/dc.h"
#include "platform/object_table.h"

namespace platform {
namespace {

// Pixels here are 0xFFRRGGBB words, as bitmaps keep them.
std::uint32_t PixelOf(Colour colour) {
    // A Colour has red in its low byte and a pixel has blue there, so the two swap places while
    // green stays: 0x332211 becomes 0xFF112233.
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

Colour ColourOf(std::uint32_t pixel) {
    return MakeColour(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                      static_cast<int>(pixel & 0xFF));
}

// Weighted brightness from 0 to 255, rounded down. Pure red gives 255 * 30 / 100 = 76, and
// 0xFFC0C0C0 gives exactly 192, which the "below 192" tests leave out.
int GreyLevel(std::uint32_t pixel) {
    const int r = static_cast<int>((pixel >> 16) & 0xFF);
    const int g = static_cast<int>((pixel >> 8) & 0xFF);
    const int b = static_cast<int>(pixel & 0xFF);
    return (r * 30 + g * 59 + b * 11) / 100;
}

// Both vectors run row by row with one entry per pixel, so pixel (i, j) is at j * width + i. The
// size is kept in the record that owns the image.
struct Image {
    std::vector<std::uint32_t> pixels;
    std::vector<bool> opaque;
};

struct ImageListRecord {
    int width = 0;
    int height = 0;
    bool masked = false;
    std::vector<Image> images;
};

// Holds its own copy of the image and size, so the icon outlives changes to its list and the
// list's destruction.
struct IconRecord {
    int width = 0;
    int height = 0;
    Image image;
};

// Allocated once and not deleted, so the map can still be used while other static objects are
// destroyed at exit.
std::map<ImageListHandle, ImageListRecord>& Lists() {
    static auto* lists = new std::map<ImageListHandle, ImageListRecord>;
    return *lists;
}

std::map<IconHandle, IconRecord>& Icons() {
    static auto* icons = new std::map<IconHandle, IconRecord>;
    return *icons;
}

// Counts up before answering, so 0 stays free for "none". Lists and icons share the counter: no
// handle names one of each, and a destroyed handle does not come back.
std::uintptr_t NextHandle() {
    static std::uintptr_t next = 0x1A000;
    return ++next;
}

// The pointer leads into the map; it stays valid while other entries come and go, but not once its
// own entry is erased.
template <typename Map> auto FindIn(Map& map, std::uintptr_t handle) {
    auto found = map.find(handle);
    return found == map.end() ? nullptr : &found->second;
}

// The disabled look over a width x height area whose pixel (i, j) is dark or not.
void Emboss(Dc& dc, int x, int y, int width, int height,
            const std::function<bool(int, int)>& dark) {
    const Colour highlight = SystemColour(kColourButtonHighlight);
    const Colour shadow = SystemColour(kColourButtonShadow);
    // The highlight must go first, since the shadow has to win where they overlap. With dark
    // pixels (0, 0) and (1, 1), the highlight lands on (1, 1) and (2, 2), then the shadow covers
    // (0, 0) and (1, 1), leaving a highlight at (2, 2). The drawing can thus reach one pixel
    // beyond the area on the right and bottom.
    for (const auto& [dx, colour] : {std::pair{1, highlight}, std::pair{0, shadow}}) {
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i) {
                if (dark(i, j)) {
                    dc.SetPixel({x + i + dx, y + j + dx}, colour);
                }
            }
        }
    }
}

void DrawPixels(Dc& dc, int x, int y, int width, int height, const Image& image) {
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const std::size_t k = static_cast<std::size_t>(j * width + i);
            if (image.opaque[k]) {
                dc.SetPixel({x + i, y + j}, ColourOf(image.pixels[k]));
            }
        }
    }
}

} // namespace

bool MapButtonColours(ObjectHandle bitmap) {
    ObjectRecord* r = FindObject(bitmap, ObjectKind::kBitmap);
    if (r == nullptr) {
        return false;
    }
    const std::map<std::uint32_t, std::uint32_t> mapping = {
        {0xFF000000u, PixelOf(SystemColour(kColourButtonText))},
        {0xFF808080u, PixelOf(SystemColour(kColourButtonShadow))},
        {0xFFC0C0C0u, PixelOf(SystemColour(kColourButtonFace))},
        {0xFFFFFFFFu, PixelOf(SystemColour(kColourButtonHighlight))},
    };
    // Each pixel is looked up once in its old colour, so results are not mapped again: if the
    // button text is white, black turns white and is not then taken for the highlight.
    for (std::uint32_t& pixel : r->bitmap.pixels) {
        // The keys have the top byte set, so it is set here too; otherwise a pixel stored without
        // it would match nothing.
        pixel |= 0xFF000000u;
        const auto mapped = mapping.find(pixel);
        if (mapped != mapping.end()) {
            pixel = mapped->second;
        }
    }
    r->bitmap.monochrome = false;
    return true;
}

ImageListHandle CreateImageList(int width, int height, bool masked, int /*initial*/, int /*grow*/) {
    if (width < 1 || height < 1) {
        return 0;
    }
    const ImageListHandle handle = NextHandle();
    Lists()[handle] = ImageListRecord{width, height, masked, {}};
    return handle;
}

bool DestroyImageList(ImageListHandle list) {
    return Lists().erase(list) != 0;
}

int ImageCount(ImageListHandle list) {
    const ImageListRecord* r = FindIn(Lists(), list);
    return r == nullptr ? -1 : static_cast<int>(r->images.size());
}

int AddMaskedImages(ImageListHandle list, ObjectHandle bitmap, Colour mask) {
    ImageListRecord* r = FindIn(Lists(), list);
    const ObjectRecord* source = FindObject(bitmap, ObjectKind::kBitmap);
    // The bitmap must hold at least one whole image, so success always adds one or more. Of a
    // taller bitmap only the top rows are used.
    if (r == nullptr || source == nullptr || source->bitmap.height < r->height ||
        source->bitmap.width < r->width) {
        return -1;
    }
    const BitmapRecord& b = source->bitmap;
    const std::uint32_t maskPixel = PixelOf(mask);
    const int first = static_cast<int>(r->images.size());
    // With images 16 wide and a bitmap 40 wide, left takes 0 and 16; at 32 the image would end at
    // 48, so the last 8 columns are dropped.
    for (int left = 0; left + r->width <= b.width; left += r->width) {
        Image image;
        for (int y = 0; y < r->height; ++y) {
            for (int x = 0; x < r->width; ++x) {
                const std::uint32_t pixel =
                    b.pixels[static_cast<std::size_t>(y * b.width + left + x)] | 0xFF000000u;
                image.pixels.push_back(pixel);
                // Both sides have the top byte set, so only the colour decides. In a list without
                // a mask every pixel is opaque.
                image.opaque.push_back(!r->masked || pixel != maskPixel);
            }
        }
        r->images.push_back(std::move(image));
    }
    // The count before adding: a list of 3 that gains 2 answers 3, and the new images are 3 and 4.
    return first;
}

bool DrawImage(ImageListHandle list, int index, Dc& dc, int x, int y) {
    const ImageListRecord* r = FindIn(Lists(), list);
    if (r == nullptr || index < 0 || index >= static_cast<int>(r->images.size())) {
        return false;
    }
    DrawPixels(dc, x, y, r->width, r->height, r->images[static_cast<std::size_t>(index)]);
    return true;
}

IconHandle ExtractIcon(ImageListHandle list, int index) {
    const ImageListRecord* r = FindIn(Lists(), list);
    if (r == nullptr || index < 0 || index >= static_cast<int>(r->images.size())) {
        return 0;
    }
    const IconHandle handle = NextHandle();
    Icons()[handle] = IconRecord{r->width, r->height, r->images[static_cast<std::size_t>(index)]};
    return handle;
}

bool DestroyIcon(IconHandle icon) {
    return Icons().erase(icon) != 0;
}

bool DrawIcon(Dc& dc, int x, int y, IconHandle icon, bool disabled) {
    const IconRecord* r = FindIn(Icons(), icon);
    if (r == nullptr) {
        return false;
    }
    if (!disabled) {
        DrawPixels(dc, x, y, r->width, r->height, r->image);
        return true;
    }
    // Masked pixels count as not dark, so neither pass draws them and the background shows
    // through.
    Emboss(dc, x, y, r->width, r->height, [r](int i, int j) {
        const std::size_t k = static_cast<std::size_t>(j * r->width + i);
        return r->image.opaque[k] && GreyLevel(r->image.pixels[k]) < 192;
    });
    return true;
}

bool DrawBitmapDisabled(Dc& dc, int x, int y, ObjectHandle bitmap, const Rect& source) {
    const ObjectRecord* r = FindObject(bitmap, ObjectKind::kBitmap);
    if (r == nullptr) {
        return false;
    }
    const BitmapRecord& b = r->bitmap;
    // Right and bottom are exclusive: a source from 16 to 32 covers 16 columns, and column i reads
    // bitmap column 16 + i.
    Emboss(dc, x, y, source.right - source.left, source.bottom - source.top, [&](int i, int j) {
        const int sx = source.left + i;
        const int sy = source.top + j;
        // A source rectangle may reach outside the bitmap; those pixels are left undrawn instead
        // of being read past the end of a row or of the vector.
        if (sx < 0 || sy < 0 || sx >= b.width || sy >= b.height) {
            return false;
        }
        const std::uint32_t pixel = b.pixels[static_cast<std::size_t>(sy * b.width + sx)];
        return (pixel | 0xFF000000u) != 0xFFFFFFFFu && GreyLevel(pixel) < 192;
    });
    return true;
}

} // namespace platform
