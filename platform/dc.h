// Device contexts: drawing on images, on a printer page image and (measuring only) on the
// screen, with selected objects, raster modes and the classic pixel coverage. Only standard
// types cross this header.
//
// Coverage, antialiasing off: a line leaves out its end pixel; rectangles and ellipses drawn
// with a pen cover left..right-1 and top..bottom-1; with the null pen their interior also loses
// its right and bottom pixel. Arcs and pies run counter-clockwise (on screen) from the radial
// through the start point to the radial through the end point. Pens and fills apply the raster
// mode bitwise to the pixel; fills of rectangles, pixels set, text and transfers do not.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/draw_objects.h"
#include "platform/draw_types.h"

namespace platform {

enum DeviceTechnology : std::int32_t {
    kTechRasterDisplay = 1,
    kTechRasterPrinter = 2,
    kTechPicture = 5,
};

// Raster capability flags; no palette flag (0x100): the devices are true colour.
enum RasterCapability : std::uint32_t {
    kRasterCapBitBlt = 0x0001,
    kRasterCapDiBitmap = 0x0080,
    kRasterCapStretchBlt = 0x0800,
};

enum BackgroundMode : std::int32_t { kBackTransparent = 1, kBackOpaque = 2 };
enum PolygonFillMode : std::int32_t { kFillAlternate = 1, kFillWinding = 2 };
enum ArcDirection : std::int32_t { kArcCounterClockwise = 1, kArcClockwise = 2 };

// Raster modes: the pixel becomes f(pen P, destination D), bitwise.
enum RasterMode : std::int32_t {
    kModeBlack = 1,        // 0
    kModeNotMergePen = 2,  // ~(P | D)
    kModeMaskNotPen = 3,   // ~P & D
    kModeNotCopyPen = 4,   // ~P
    kModeMaskPenNot = 5,   // P & ~D
    kModeNot = 6,          // ~D
    kModeXorPen = 7,       // P ^ D
    kModeNotMaskPen = 8,   // ~(P & D)
    kModeMaskPen = 9,      // P & D
    kModeNotXorPen = 10,   // ~(P ^ D)
    kModeNop = 11,         // D
    kModeMergeNotPen = 12, // ~P | D
    kModeCopyPen = 13,     // P
    kModeMergePenNot = 14, // P | ~D
    kModeMergePen = 15,    // P | D
    kModeWhite = 16,       // all ones
};
// The raster mode applied to one 24-bit colour word (either byte order); 11 for an unknown mode.
std::uint32_t ApplyRasterMode(std::int32_t mode, std::uint32_t pen, std::uint32_t destination);

// Raster operations of transfers: the pixel becomes f(source S, destination D).
enum TransferOp : std::uint32_t {
    kOpBlackness = 0x00000042,   // 0
    kOpNotSrcErase = 0x001100A6, // ~(S | D)
    kOpNotSrcCopy = 0x00330008,  // ~S
    kOpSrcErase = 0x00440328,    // S & ~D
    kOpDstInvert = 0x00550009,   // ~D
    kOpSrcInvert = 0x00660046,   // S ^ D
    kOpSrcAnd = 0x008800C6,      // S & D
    kOpMergePaint = 0x00BB0226,  // ~S | D
    kOpSrcCopy = 0x00CC0020,     // S
    kOpSrcPaint = 0x00EE0086,    // S | D
    kOpPatCopy = 0x00F00021,     // the selected brush
    kOpWhiteness = 0x00FF0062,   // all ones
};

// Stretch modes; every mode stretches by nearest pixel.
enum StretchMode : std::int32_t {
    kStretchBlackOnWhite = 1,
    kStretchWhiteOnBlack = 2,
    kStretchColourOnColour = 3,
    kStretchHalftone = 4,
};

// Interface colours by their classic indices.
enum SystemColourIndex : std::int32_t {
    kColourMenu = 4,
    kColourWindow = 5,
    kColourMenuText = 7,
    kColourWindowText = 8,
    kColourHighlight = 13,
    kColourHighlightText = 14,
    kColourButtonFace = 15,
    kColourButtonShadow = 16,
    kColourGreyText = 17,
    kColourButtonText = 18,
    kColourButtonHighlight = 20,
    kColour3dLight = 22,
};
// The colour from the application's palette; creates the application when there is none.
// Black for an index not listed.
Colour SystemColour(std::int32_t index);

// Text alignment flags: horizontal left 0, right 2, centre 6; vertical top 0, bottom 8,
// baseline 24; update of the current position 1 (draw there, then advance by the width).
enum TextAlignFlag : std::uint32_t {
    kAlignLeft = 0,
    kAlignUpdatePosition = 1,
    kAlignRight = 2,
    kAlignCentre = 6,
    kAlignTop = 0,
    kAlignBottom = 8,
    kAlignBaseline = 24,
};

struct TextMetrics;

class Dc {
public:
    virtual ~Dc();
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    // Device facts.
    std::int32_t Technology() const;
    int BitsPerPixel() const; // 32, or 8 on the indexed test device
    int Planes() const { return 1; }
    std::uint32_t RasterCaps() const;
    int Width() const; // pixels
    int Height() const;
    int WidthMm() const; // physical size: whole millimetres at the resolution unless set
    int HeightMm() const;
    int PixelsPerInchX() const;
    int PixelsPerInchY() const;
    Rect PrintableArea() const; // the page of a printer device; the device rectangle otherwise
    // A page of a print job (platform/printing.h): its pixels are the printable area, which
    // starts PhysicalOffset pixels into the paper, PhysicalPage (0, 0, paper width, height).
    // Other devices: not printing, their own rectangle and no offset.
    bool IsPrinting() const;
    Rect PhysicalPage() const;
    Point PhysicalOffset() const;
    // The mapping of a page of a print job: logical x lands on device pixel
    // x * viewport cx / window cx + origin x (likewise y) as the page goes to the paper.
    // Extents 1, 1 and origin 0, 0 at the start. Other devices draw unmapped: they refuse it
    // (false, nothing changed). Extents must be positive.
    bool SetMapExtents(Point window, Point viewport);
    bool SetViewportOrigin(Point origin);
    Point WindowExtent() const;
    Point ViewportExtent() const;
    Point ViewportOrigin() const;
    Colour NearestColour(Colour colour) const; // the plain colour: the devices are true colour
    bool DrawsPixels() const;                  // false for the screen device and recorders

    // Objects: selecting returns the object of that kind selected before, 0 when refused
    // (unknown or deleted handle, a region).
    virtual ObjectHandle SelectObject(ObjectHandle object);
    ObjectHandle CurrentObject(ObjectKind kind) const;

    // State; setters return the previous value.
    virtual Colour SetTextColour(Colour colour);
    Colour TextColour() const;
    virtual Colour SetBackColour(Colour colour);
    Colour BackColour() const;
    virtual std::int32_t SetBackgroundMode(std::int32_t mode); // 0 and unchanged if unknown
    std::int32_t BackgroundMode() const;
    virtual std::int32_t SetRasterMode(std::int32_t mode); // 1..16; 0 and unchanged otherwise
    std::int32_t RasterMode() const;
    virtual Point MoveTo(Point point); // in an open path, also starts a new figure
    Point CurrentPosition() const;
    virtual Point SetBrushOrigin(Point origin);
    Point BrushOrigin() const;
    virtual std::int32_t SetFillMode(std::int32_t mode); // 0 and unchanged if unknown
    std::int32_t FillMode() const;
    virtual std::int32_t SetArcDirection(std::int32_t direction); // 0 and unchanged if unknown
    std::int32_t ArcDirection() const;
    virtual std::int32_t SetStretchMode(std::int32_t mode); // 0 and unchanged if unknown
    std::int32_t StretchMode() const;
    bool IsMonochrome() const; // a memory device holding a monochrome bitmap

    // Primitives with the selected pen and brush; false for bad arguments.
    virtual bool LineTo(Point point); // and moves there
    virtual bool Polyline(const Point* points, int count);
    virtual bool Polygon(const Point* points, int count); // closed, under the fill mode
    virtual bool Rectangle(const Rect& rect);
    virtual bool Ellipse(const Rect& rect);
    virtual bool Arc(const Rect& rect, Point start, Point end);
    virtual bool Pie(const Rect& rect, Point start, Point end);
    virtual Colour SetPixel(Point point, Colour colour); // the colour set; kInvalidColour outside
    Colour GetPixel(Point point) const;                  // kInvalidColour outside or no pixels
    virtual bool FillRect(const Rect& rect, ObjectHandle brush); // left..right-1, top..bottom-1
    virtual bool InvertRect(const Rect& rect);

    // Text (UTF-8) in the selected font (platform/font.h): drawn in the text colour without
    // antialiasing, the cell filled with the back colour when the background is opaque, at the
    // font's escapement; the raster mode does not apply. In an open path the glyph outlines are
    // added to it instead. The width is the sum of the integer advances drawing uses.
    virtual std::uint32_t SetTextAlign(std::uint32_t flags); // the previous flags
    std::uint32_t TextAlign() const;
    virtual bool TextOut(Point point, const std::string& text);
    bool GetTextExtent(const std::string& text, int* width, int* height) const;
    bool GetTextMetrics(TextMetrics* metrics) const;

    // Regions (platform/region.h): fill and frame in copy mode with a brush, paint with the
    // selected brush under the raster mode, invert. A frame of width w and height h is the
    // region less the pixels whose (2w + 1) by (2h + 1) box lies wholly in it.
    virtual bool FillRegion(ObjectHandle region, ObjectHandle brush);
    virtual bool PaintRegion(ObjectHandle region);
    virtual bool FrameRegion(ObjectHandle region, ObjectHandle brush, int width, int height);
    virtual bool InvertRegion(ObjectHandle region);

    // Paths: between BeginPath and EndPath, lines, polylines, polygons, rectangles, ellipses,
    // arcs, pies and text are recorded as figures instead of drawn. PathToRegion turns the
    // ended path into a region under the fill mode, open figures closed, within the device
    // (or the guard given) and discards the path; 0 when no ended path waits.
    virtual bool BeginPath(); // discards a path open before
    virtual bool EndPath();   // false when no path is open
    virtual bool AbortPath();
    bool PathOpen() const;
    ObjectHandle PathToRegion();
    ObjectHandle PathToRegion(const Rect& guard);

    // Clipping, device pixels. Selecting copies the region; 0 removes the clip. Answers are
    // region kinds (platform/region.h), kRegionError for an unknown region.
    virtual std::int32_t SelectClipRegion(ObjectHandle region);
    virtual std::int32_t IntersectClipRect(const Rect& rect);
    int GetClipRegion(ObjectHandle region) const; // 1 copied, 0 no clip, -1 unknown region
    std::int32_t GetClipBox(Rect* box) const;     // the visible box: device cut to the clip
    bool PtVisible(Point point) const;
    bool RectVisible(const Rect& rect) const;

    // Transfers: pixels of a source rectangle onto a destination rectangle (stretched by
    // nearest pixels), combined with the destination by a raster operation code; the raster
    // mode does not apply. Parts of the source outside it read as white. A monochrome source
    // device gives its black pixels the destination's text colour and its white pixels the
    // destination's back colour; kOpPatCopy fills with the selected brush.
    virtual bool DrawPixels(const Rect& destination, const PixelImage& source,
                            const Rect& sourceRect, std::uint32_t rop);
    bool BitBlt(Point destination, int width, int height, const Dc& source, Point sourceAt,
                std::uint32_t rop);
    bool StretchBlt(const Rect& destination, const Dc& source, const Rect& sourceRect,
                    std::uint32_t rop);

    // The device's pixels as 0x00RRGGBB words; false for a device without pixels.
    bool ReadPixels(PixelImage* image) const;
    // The pixels of rect the same way, white where rect leaves the device; the image takes
    // rect's size and keeps its storage when that is large enough.
    bool ReadPixelRect(const Rect& rect, PixelImage* image) const;

    struct Impl;                        // the layer's own sources only
    friend Impl& StateOf(const Dc& dc); // platform/qt_dc.h

protected:
    explicit Dc(std::unique_ptr<Impl> state);
    Impl& State() const { return *impl; }

private:
    std::unique_ptr<Impl> impl;
};

// Gives a device a physical size other than its pixels at its resolution (a display whose
// millimetres do not match its dots per inch); 0 or less: back to the derived size.
void SetPhysicalSizeMm(Dc& device, int widthMm, int heightMm);

// Takes raster capabilities away from a device (tests of callers that check them).
void RemoveRasterCaps(Dc& device, std::uint32_t caps);

// A 32-bit image, filled white at the start.
class ImageDevice : public Dc {
public:
    ImageDevice(int width, int height, int pixelsPerInch = 96);
};

// Tests: an image that reports 8 bits per pixel, as a 256-colour display would; it stores and
// draws true colour like ImageDevice.
class IndexedImageDevice : public Dc {
public:
    IndexedImageDevice(int width, int height, int pixelsPerInch = 96);
};

// An image standing for a printer's page: printer technology, the page its printable area.
class PrinterImageDevice : public Dc {
public:
    PrinterImageDevice(int width, int height, int pixelsPerInch = 600);
};

// The screen: 96 dots per inch times the device pixel ratio, the screen's size; draws nowhere.
class ScreenDevice : public Dc {
public:
    ScreenDevice();
};

} // namespace platform
