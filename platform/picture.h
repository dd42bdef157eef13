// Pictures: the layer's own display list of drawing calls and comment records, recorded on a
// device of the picture technology, played stretched into any device, enumerated, read back
// from bytes with every length checked, and given to other programs as PNG and SVG.
//
// Byte form, little-endian, the same in memory, on the clipboard and in files:
//
//   Header, 64 bytes
//     0   4  "CVPL"
//     4   2  version, 1
//     6   2  header size, 64
//     8  16  frame in 0.01 mm: left, top, right, bottom (int32 each)
//    24  16  bounds in reference pixels: left, top, right, bottom (int32 each)
//    40   4  reference pixels per inch, x (int32)
//    44   4  reference pixels per inch, y (int32)
//    48   4  record count (uint32)
//    52   4  total length in bytes: header, description and records (uint32)
//    56   4  description length in bytes (uint32)
//    60   4  zero
//    64   .  description: two zero-terminated texts and a final zero ("Quennmark", "MetaFile")
//   Records, one after the other
//     0   2  type (uint16)
//     2   2  zero
//     4   4  payload length in bytes (uint32)
//     8   .  payload
//
// Payloads: i = int32, u = uint32, colour = platform colour value, rect = 4 i (left, top,
// right, bottom), point = 2 i (x, y), ref = i: an object created by an earlier record (0, 1, ...
// in creation order) or, when negative, the stock object -(ref + 1).
//
//   type name                payload
//    1   comment             i kind, i length (sign-extended 16-bit values), length data bytes
//    2   create pen          u index, i style, i width, colour, u flags (1 geometric,
//                            2 inside-frame, 4 patterned), 8 pattern bytes          (28 bytes)
//    3   create brush        u index, i kind (0 solid, 1 hollow, 2 hatch, 3 pattern), colour,
//                            8 pattern bytes (hatch: 1 bits are lines)              (20 bytes)
//    4   create font         u index, i height, i width, i escapement, i orientation, i weight,
//                            8 bytes (italic, underline, strike-out, character set, output
//                            precision, clip precision, quality, pitch and family),
//                            32 face bytes (Windows-1252, zero-terminated)          (64 bytes)
//    5   select object       ref                                                     (4)
//    6   text colour         colour                                                  (4)
//    7   back colour         colour                                                  (4)
//    8   background mode     i                                                       (4)
//    9   raster mode         i                                                       (4)
//   10   move to             point                                                   (8)
//   11   brush origin        point                                                   (8)
//   12   fill mode           i                                                       (4)
//   13   arc direction       i                                                       (4)
//   14   text align          u                                                       (4)
//   15   line to             point                                                   (8)
//   16   polyline            u count, count points                      (4 + 8 count)
//   17   polygon             u count, count points                      (4 + 8 count)
//   18   rectangle           rect                                                   (16)
//   19   ellipse             rect                                                   (16)
//   20   arc                 rect, point start, point end                           (32)
//   21   pie                 rect, point start, point end                           (32)
//   22   set pixel           point, colour                                          (12)
//   23   fill rect           rect, ref brush                                        (20)
//   24   invert rect         rect                                                   (16)
//   25   text                point, u byte count, UTF-8 bytes                (12 + count)
//   26   begin path          -                                                       (0)
//   27   end path            -                                                       (0)
//   28   abort path          -                                                       (0)
//   29   select clip         u 0 (no clip) or 1, u count, count rects  (8 + 16 count)
//   30   intersect clip      rect                                                   (16)
//   31   fill region         ref brush, u count, count rects           (8 + 16 count)
//   32   paint region        u count, count rects                      (4 + 16 count)
//   33   frame region        ref brush, i width, i height, u count, count rects
//                                                                      (16 + 16 count)
//   34   invert region       u count, count rects                      (4 + 16 count)
//   35   transfer            rect destination, rect source, u operation, i width,
//                            i height, width x height pixels (u 0x00RRGGBB, rows from
//                            the top)                                 (44 + 4 w h)
//
// Regions travel as their rectangles (disjoint). A reader skips a record of an unknown type
// by its length and refuses a picture with anything else out of place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/draw_types.h"

namespace platform {

enum PictureRecordType : std::uint16_t {
    kRecComment = 1,
    kRecCreatePen = 2,
    kRecCreateBrush = 3,
    kRecCreateFont = 4,
    kRecSelectObject = 5,
    kRecTextColour = 6,
    kRecBackColour = 7,
    kRecBackgroundMode = 8,
    kRecRasterMode = 9,
    kRecMoveTo = 10,
    kRecBrushOrigin = 11,
    kRecFillMode = 12,
    kRecArcDirection = 13,
    kRecTextAlign = 14,
    kRecLineTo = 15,
    kRecPolyline = 16,
    kRecPolygon = 17,
    kRecRectangle = 18,
    kRecEllipse = 19,
    kRecArc = 20,
    kRecPie = 21,
    kRecSetPixel = 22,
    kRecFillRect = 23,
    kRecInvertRect = 24,
    kRecText = 25,
    kRecBeginPath = 26,
    kRecEndPath = 27,
    kRecAbortPath = 28,
    kRecSelectClip = 29,
    kRecIntersectClip = 30,
    kRecFillRegion = 31,
    kRecPaintRegion = 32,
    kRecFrameRegion = 33,
    kRecInvertRegion = 34,
    kRecTransfer = 35,
};

constexpr std::size_t kPictureHeaderSize = 64;
constexpr std::size_t kPictureMaxBytes = 256u << 20;   // 256 MiB
constexpr std::uint32_t kPictureMaxRecords = 16000000; // 16 million

// Why bytes were refused.
enum PictureReadStatus : int {
    kPictureOk = 0,
    kPictureBadMagic = 1,   // not "CVPL"
    kPictureBadVersion = 2, // a version other than 1 or a header size other than 64
    kPictureBadLength = 3,  // the total length, the description or a record overruns
    kPictureTooLarge = 4,   // beyond 256 MiB or 16 million records
    kPictureBadRecord = 5,  // a payload that does not fit its type
    kPictureBadObject = 6,  // an object index not created before, or an unknown stock one
    kPictureBadCount = 7,   // the record count differs from the records present
};

class Picture {
public:
    Picture() = default;
    bool Empty() const { return bytes.empty(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    Rect FrameMm100() const; // frame in hundredths of a millimetre
    Rect Bounds() const;     // frame in reference pixels
    int PixelsPerInchX() const;
    int PixelsPerInchY() const;
    std::uint32_t RecordCount() const;

    // Takes bytes from outside (a file, the clipboard) after checking them all; on refusal the
    // picture stays as it was. Answers a PictureReadStatus.
    int ReadBytes(const std::vector<std::uint8_t>& data);

private:
    friend class PictureRecorder;
    std::vector<std::uint8_t> bytes;
};

// A device of the picture technology: every call is appended as a record. It answers the
// reference device's resolution, size, text extents and metrics.
class PictureRecorder : public Dc {
public:
    // framePixels: the frame in reference pixels; null takes the bounds of what was drawn.
    // frameMm100: the same frame in 0.01 mm; null derives it from the reference resolution.
    PictureRecorder(const Dc& reference, const Rect* framePixels, const Rect* frameMm100 = nullptr);
    // An idle recorder: it records nothing until Restart.
    PictureRecorder();
    ~PictureRecorder() override;

    // Drops what was recorded and records afresh against another reference device and frame
    // (as the constructor does), the device state that of a new device.
    void Restart(const Dc& reference, const Rect* framePixels, const Rect* frameMm100 = nullptr);
    bool IsRecording() const; // started and not yet finished

    // A comment: kind and length as sign-extended 16-bit values, then length data bytes.
    // A negative length writes no data.
    void AddComment(std::int16_t kind, std::int16_t length, const std::uint8_t* data);
    // Ends recording; the recorder then records nothing more.
    Picture Finish();
    // What was drawn so far reaches within these bounds (a text all round its start by its
    // extent); empty before anything was drawn.
    Rect DrawnBounds() const;
    // While recording: the frame the picture will have, in reference pixels, its size in
    // 0.01 mm derived from the reference resolution.
    void SetFrame(const Rect& framePixels);

    ObjectHandle SelectObject(ObjectHandle object) override;
    Colour SetTextColour(Colour colour) override;
    Colour SetBackColour(Colour colour) override;
    std::int32_t SetBackgroundMode(std::int32_t mode) override;
    std::int32_t SetRasterMode(std::int32_t mode) override;
    Point MoveTo(Point point) override;
    Point SetBrushOrigin(Point origin) override;
    std::int32_t SetFillMode(std::int32_t mode) override;
    std::int32_t SetArcDirection(std::int32_t direction) override;
    std::uint32_t SetTextAlign(std::uint32_t flags) override;
    bool LineTo(Point point) override;
    bool Polyline(const Point* points, int count) override;
    bool Polygon(const Point* points, int count) override;
    bool Rectangle(const Rect& rect) override;
    bool Ellipse(const Rect& rect) override;
    bool Arc(const Rect& rect, Point start, Point end) override;
    bool Pie(const Rect& rect, Point start, Point end) override;
    Colour SetPixel(Point point, Colour colour) override;
    bool FillRect(const Rect& rect, ObjectHandle brush) override;
    bool InvertRect(const Rect& rect) override;
    bool TextOut(Point point, const std::string& text) override;
    bool BeginPath() override;
    bool EndPath() override;
    bool AbortPath() override;
    std::int32_t SelectClipRegion(ObjectHandle region) override;
    std::int32_t IntersectClipRect(const Rect& rect) override;
    bool FillRegion(ObjectHandle region, ObjectHandle brush) override;
    bool PaintRegion(ObjectHandle region) override;
    bool FrameRegion(ObjectHandle region, ObjectHandle brush, int width, int height) override;
    bool InvertRegion(ObjectHandle region) override;
    bool DrawPixels(const Rect& destination, const PixelImage& source, const Rect& sourceRect,
                    std::uint32_t rop) override;

    struct Log; // the layer's own sources only

private:
    void StartLog(const Dc& reference, const Rect* framePixels, const Rect* frameMm100);

    std::unique_ptr<Log> log;
};

// Plays the picture into a device, its bounds stretched onto rect: coordinates mapped and
// rounded half away from zero, geometric and wide pens and font heights scaled, one-pixel pens
// kept; raster modes on devices that draw pixels, copy elsewhere. The device's state is
// restored afterwards. False for an empty picture or an empty rectangle.
bool PlayPicture(const Picture& picture, Dc& device, const Rect& rect);

// One record as enumeration hands it on. For comments kind and length are the low 16 bits of
// the stored values and data points at the comment's data.
struct PictureRecordView {
    std::uint16_t type = 0;
    std::int16_t commentKind = 0;
    std::int16_t commentLength = 0;
    const std::uint8_t* data = nullptr; // the payload, or a comment's data
    std::size_t size = 0;               // its length in bytes
};
// Answers whether to play the record (the answer is ignored for comments).
using PictureRecordCallback = std::function<bool(const PictureRecordView& record)>;
bool EnumeratePicture(const Picture& picture, Dc& device, const Rect& rect,
                      const PictureRecordCallback& callback);

// Forms for other programs: PNG played at the reference resolution into a white image of the
// bounds' size, raster modes drawn as copy; SVG of the same size in millimetres with a view box
// in reference pixels, one element per primitive. Empty for an empty picture; the PNG also
// for bounds of more than 2^24 pixels.
std::vector<std::uint8_t> PictureAsPng(const Picture& picture);
std::vector<std::uint8_t> PictureAsSvg(const Picture& picture);

} // namespace platform
