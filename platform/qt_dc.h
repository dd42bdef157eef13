// For the layer's own *_qt.cpp files only: the state behind a device context, its pixel
// painting and devices over images that others own (window surfaces).
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPicture>

#include <memory>
#include <optional>
#include <vector>

#include "platform/dc.h"
#include "platform/spans.h"

namespace platform {

struct Dc::Impl {
    QImage* image = nullptr; // where pixels go; null: draws nowhere
    std::unique_ptr<QImage> ownedImage;
    int width = 0;
    int height = 0;
    int ppiX = 96;
    int ppiY = 96;
    int widthMm = -1; // physical size; -1: from the resolution
    int heightMm = -1;
    std::int32_t technology = kTechRasterDisplay;
    int bitsPerPixel = 32;

    Colour textColour = 0;
    Colour backColour = MakeColour(255, 255, 255);
    std::int32_t backgroundMode = kBackOpaque;
    std::int32_t rasterMode = kModeCopyPen;
    Point position;
    Point brushOrigin;
    std::int32_t fillMode = kFillAlternate;
    std::int32_t arcDirection = kArcCounterClockwise;
    std::uint32_t textAlign = kAlignLeft | kAlignTop;
    std::int32_t stretchMode = kStretchBlackOnWhite;
    std::uint32_t rasterCaps = kRasterCapBitBlt | kRasterCapDiBitmap | kRasterCapStretchBlt;
    ObjectHandle bitmap = 0;  // memory devices: the selected bitmap
    ObjectHandle palette = 0; // not counted as a selection: palettes may be deleted
    bool monochrome = false;

    // Pages of a print job: the paper and the printable area's place on it, the mapping.
    bool printing = false;
    Point physicalOffset;
    int physicalWidth = 0;
    int physicalHeight = 0;
    Point windowExtent{1, 1};
    Point viewportExtent{1, 1};
    Point viewportOrigin;
    // The page's layers of the layer's own painting (PaintTargetOf), over the recorded calls.
    std::vector<std::unique_ptr<QPicture>>* paintLayers = nullptr;

    ObjectHandle pen = 0;
    ObjectHandle brush = 0;
    ObjectHandle font = 0;

    std::optional<SpanSet> clip; // none: the whole device

    // The path being recorded: figures in continuous device coordinates.
    struct Figure {
        std::vector<PointF> points;
        bool closed = false;
    };
    bool pathOpen = false;
    bool pathEnded = false;
    std::vector<Figure> path;
    bool figureOpen = false; // the last figure takes further lines

    Rect DeviceRect() const { return {0, 0, width, height}; }
};

// The state behind any device context, for the layer's sources.
inline Dc::Impl& StateOf(const Dc& dc) {
    return dc.State();
}

// What covered pixels are painted with: one colour, or a pattern whose 0 bits take fore and
// 1 bits back (a masked pattern leaves its 0 bits alone). Colours are pixel words 0x00RRGGBB.
struct PaintSource {
    enum Kind { kNone, kSolid, kPattern, kMasked } kind = kNone;
    std::uint32_t fore = 0;
    std::uint32_t back = 0;
    Pattern pattern{};
    Point origin;
};

std::uint32_t PixelWord(Colour colour); // 0x00BBGGRR to 0x00RRGGBB
// The plain colour a colour value draws in on the device (palette indices resolved).
Colour ResolvedColour(const Dc::Impl& dc, Colour colour);
// The bit of a pixel word on a monochrome bitmap: 1 (white) when its grey level is at least half.
inline bool MonochromeBit(std::uint32_t pixel) {
    const std::uint32_t r = (pixel >> 16) & 0xFFu;
    const std::uint32_t g = (pixel >> 8) & 0xFFu;
    const std::uint32_t b = pixel & 0xFFu;
    return r * 299 + g * 587 + b * 114 >= 128 * 1000;
}
QColor QtColour(Colour colour);
// Pixels of the layer (0x00RRGGBB words) as a 32-bit image and back; a null image for
// pixels whose count does not match their size.
QImage QtImageOf(const PixelImage& pixels);
PixelImage PixelImageOf(const QImage& image);
Colour ColourOfPixel(std::uint32_t pixel);

// The brush's source at this moment (text and back colours as they are now).
PaintSource BrushSource(const Dc::Impl& dc, ObjectHandle brush);
// Paints the pixels of coverage within the device and its clip, under the raster mode.
void PaintCoverage(const Dc::Impl& dc, const SpanSet& coverage, const PaintSource& source,
                   std::int32_t mode);
// Where scan conversion needs to look: the device, cut to the clip's box.
Rect DrawGuard(const Dc::Impl& dc);

// Where the layer's own code paints on the device with a QPainter, in device pixels: its
// image, or on a page of a print job a new layer that goes to the paper over what the
// device's calls drew before it; null for a device that draws nowhere.
QPaintDevice* PaintTargetOf(Dc& device);

// The state of a device of that size and resolution, drawing nowhere (recorders).
std::unique_ptr<Dc::Impl> NewDeviceState(int width, int height, int ppiX, int ppiY,
                                         std::int32_t technology);

// A device drawing on an image owned elsewhere, which must outlive it.
std::unique_ptr<Dc> MakeDeviceOnImage(QImage* image, int pixelsPerInch, std::int32_t technology);
// Points a device of MakeDeviceOnImage at another image (a resized one); its state is kept.
void RetargetDevice(Dc& device, QImage* image);

// The palette group and role of an interface colour; false for an index not listed.
bool RoleOfSystemColour(std::int32_t index, QPalette::ColorGroup* group, QPalette::ColorRole* role);

} // namespace platform
