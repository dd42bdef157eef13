// Device-independent bitmaps and bitmap transfers: the "DIB" setting, TBitmapDib with its own
// palette, TPackedDib in one block of memory, the header and description functions, and the
// transfers BlitBitmap, DrawBitmap, CaptureRect and CaptureDC. Every creation answers false
// and leaves its object empty when it fails; nothing is reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "drawing/offscreen_dc.h" // BlitRect, TSize
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/dib.h"
#include "platform/draw_objects.h"

// The setting "DIB" of the settings section (16-bit, default 0). Holding F9 while it is read
// (or the start-up's switch in its place: invert true) inverts it and stores it back.
void ReadDibSetting(const std::string& settingsSection);
void ReadDibSetting(const std::string& settingsSection, bool invert);
// True when the platform offers the dithering draw service and the setting is 0.
bool UseDrawDib();

// A bitmap loaded with its colour table and a palette made from it.
class TBitmapDib {
public:
    TBitmapDib() = default;
    virtual ~TBitmapDib();
    TBitmapDib(const TBitmapDib&) = delete;
    TBitmapDib& operator=(const TBitmapDib&) = delete;

    // Each loads once: false while the object holds a bitmap (Release empties it).
    bool LoadFromResource(const std::string& name);
    bool LoadFromResourceId(int id);
    bool LoadFromFile(const std::string& path);
    // Takes ownership of the bitmap (deleted on refusal too); false when it has no description.
    bool AttachDib(platform::ObjectHandle bitmap);

    // Puts the source rectangle (null: the whole bitmap) on the destination (null: the
    // source rectangle) with the palette given (0: its own) selected; false when empty.
    bool Draw(platform::Dc& context, const platform::Rect* destination,
              const platform::Rect* source, platform::ObjectHandle palette, bool foreground);
    bool DrawWithDrawDib(platform::Dc& context, const platform::Rect* destination,
                         const platform::Rect* source, bool foreground);
    bool OpenDrawDib();  // true when a handle is open
    bool CloseDrawDib(); // true when none was open
    void Release();

    platform::ObjectHandle Bitmap() const { return bitmap.Get(); }
    const platform::BitmapInfo& Description() const { return description; }
    platform::ObjectHandle Palette() const { return palette.Get(); }
    bool HasDrawDib() const { return drawDib != 0; }

private:
    platform::OwnedObject bitmap;
    platform::BitmapInfo description{0, 0, 0, 0, 0};
    platform::OwnedObject palette;
    platform::DibDrawHandle drawDib = 0;
};

// Up to 256 colour-table entries of the bitmap made into a palette, or the halftone palette
// for a bitmap without a table; false when no palette could be made (palette then empty).
bool CreateDibPalette(platform::ObjectHandle bitmap, platform::OwnedObject* palette);
// Up to maxEntries colour-table entries, read with the bitmap selected into a memory context
// compatible with the context (the screen's for the Screen form); the count, 0 without a table.
int GetDibColourTable(platform::ObjectHandle bitmap, const platform::Dc& context,
                      platform::RgbQuad* entries, int maxEntries);
int GetDibColourTableScreen(platform::ObjectHandle bitmap, platform::RgbQuad* entries,
                            int maxEntries);
// The first min(count, palette size) entries of the device's system palette; false without a
// context or when the device has no palette.
bool GetSystemPaletteColours(const platform::Dc* context, platform::RgbQuad* entries, int count);

// A packed device-independent bitmap: the 40-byte header, the colour table of the header's
// used-colours count, the rows. Owns its block from Alloc or CreateFromBitmap to Free; one
// that refers to another's packed bitmap frees nothing.
class TPackedDib {
public:
    explicit TPackedDib(const void* packedDib = nullptr);
    ~TPackedDib();
    TPackedDib(const TPackedDib&) = delete;
    TPackedDib& operator=(const TPackedDib&) = delete;

    // Frees, then a zero-filled block of that many bytes; false (and empty) beyond 2^31 bytes
    // or when memory runs out.
    bool Alloc(std::uint64_t bytes);
    void Free();
    void SetFrom(const void* packedDib);
    std::uint8_t* Data() const { return data; }
    bool OwnsBlock() const { return block != nullptr; }
    std::size_t BlockSize() const { return blockSize; } // 0 when it owns no block
    const platform::BitmapInfoHeader& Header() const { return header; }
    platform::RgbQuad* ColourTable() const; // null when empty
    std::uint32_t BitsOffset() const;       // 0 when empty
    std::uint8_t* Bits() const;             // null when empty

    // The bitmap's rows at bitCount bits per pixel (0: the bitmap's own); true when it then
    // holds a packed bitmap.
    bool CreateFromBitmap(platform::ObjectHandle bitmap, const platform::Dc* context, int bitCount);
    // The whole image at its own size with its top-left at (x, y), through the dithering
    // draw service; false, and nothing drawn, when empty or the service is not in use.
    bool Draw(platform::Dc* context, std::int32_t x, std::int32_t y, bool foreground);

private:
    std::unique_ptr<std::uint8_t[]> block;
    std::size_t blockSize = 0;
    std::uint8_t* data = nullptr;
    platform::BitmapInfoHeader header;
};

void InitBitmapInfoHeader(platform::BitmapInfoHeader* header); // zeros, size 40
void CopyBitmapInfoHeader(platform::BitmapInfoHeader* out, const void* packedDib);
// From a description: false unless width, height and bytes per row are positive and bits per
// pixel and planes are not 0; bitCount 0 means planes x bits per pixel; the image size is
// computed in 64 bits and refused from 2^31 bytes.
bool HeaderFromBitmap(platform::BitmapInfoHeader* header, const platform::BitmapInfo& description,
                      int bitCount);
std::uint32_t ColourCountOf(const platform::BitmapInfoHeader& header);
bool GetBitmapInfo(platform::BitmapInfo* out, platform::ObjectHandle bitmap);
bool SameBitmapInfo(const platform::BitmapInfo& a, const platform::BitmapInfo& b);
TSize GetBitmapSize(platform::ObjectHandle bitmap);           // (0, 0) for none
std::uint64_t BitmapByteCount(platform::ObjectHandle bitmap); // 0 for none
// Bytes a device-dependent bitmap of that size needs on the current port's context; 0 when the
// current port has no context.
std::uint64_t DeviceBitmapBytes(std::int32_t width, std::int32_t height);
std::uint64_t DeviceBitmapBytes(const platform::Rect& rect);

// Transfers; rectangles are left, top, right, bottom.
bool BlitBitmap(platform::Dc& context, platform::ObjectHandle bitmap,
                const platform::Rect& destination, const platform::Rect& source,
                std::uint32_t rasterOp);
// No source: the whole bitmap; no destination: the source rectangle.
bool DrawBitmap(platform::Dc& context, platform::ObjectHandle bitmap,
                const platform::Rect* destination, const platform::Rect* source,
                std::uint32_t rasterOp);
// A new bitmap compatible with the context, of the size, takes the context's source rectangle;
// it replaces what the bitmap object held.
bool CaptureRect(platform::OwnedObject* bitmap, platform::Dc& context, TSize size,
                 const platform::Rect& source, std::uint32_t rasterOp);
// No source: the whole device from (0, 0); no size: the source's size.
bool CaptureDC(platform::OwnedObject* bitmap, platform::Dc& context, const TSize* size,
               const platform::Rect* source, std::uint32_t rasterOp);
