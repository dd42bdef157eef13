// Offscreen buffers: a memory context with a bitmap compatible with a reference context, its
// copies to and from contexts, and the bit-block transfer BlitRect.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/dc.h"

namespace platform {
class WindowSurface;
}
class TGraphicsPort;
class TPackedDib;

struct TSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Copies source onto destination with the raster operation, stretched by nearest pixel when
// the sizes differ and the destination can stretch; false on a destination without
// bit-block transfers.
bool BlitRect(platform::Dc& destination, const platform::Dc& source,
              const platform::Rect& destinationRect, const platform::Rect& sourceRect,
              std::uint32_t rasterOp);

class TOffscreenDC : public platform::MemoryDevice {
public:
    TOffscreenDC();
    TOffscreenDC(TSize size, platform::Dc* reference, bool copyAttributes);
    TOffscreenDC(const platform::WindowSurface& window, platform::Dc* reference,
                 bool copyAttributes);
    ~TOffscreenDC() override;

    virtual bool CreateForWindow(const platform::WindowSurface& window, platform::Dc* reference,
                                 bool copyAttributes);
    virtual bool CreateSized(TSize size, platform::Dc* reference, bool copyAttributes);
    virtual bool IsValid() const;
    virtual bool Create(TSize size, platform::Dc* reference);
    virtual void Release();

    platform::Dc* GetReferenceContext() const { return reference; }
    std::int32_t Width() const { return width; }
    std::int32_t Height() const { return height; }

    // The buffer area of the destination's size, from bufferAt, onto the context (the
    // reference when null); 0 when invalid or without a context.
    int CopyToDC(const platform::Rect& destination, platform::Point bufferAt,
                 platform::Dc* dc = nullptr);
    // The context's rectangle into the buffer at bufferAt.
    int CopyFromDC(const platform::Rect& source, platform::Point bufferAt,
                   platform::Dc* dc = nullptr);
    // Window areas through a port's context (the current port when null); 0 when the buffer
    // is invalid or the port has no context. The buffer side is clipped to the bitmap, and a
    // copy stretches where the two rectangles then differ in size.
    int SaveFromPort(const platform::Rect& rect, const TGraphicsPort* port = nullptr);
    int SaveWholeFromPort(const TGraphicsPort* port = nullptr);
    int RestoreToPort(const platform::Rect& rect, const TGraphicsPort* port = nullptr);
    int RestoreWholeToPort(const TGraphicsPort* port = nullptr);
    int RestoreToPortClipped(const platform::Rect& bufferRect, const platform::Rect& portRect,
                             const TGraphicsPort* port = nullptr);

    platform::ObjectHandle CopyBitmap() const; // 0 when invalid
    bool GetBitmapInfo(platform::BitmapInfo* info) const;
    std::size_t GetBitmapByteSize() const;
    bool SetBits(std::size_t count, const void* bits);
    bool GetBits(std::size_t count, void* bits) const;
    platform::ObjectHandle Bitmap() const { return bitmap; }
    // The buffer's bitmap packed at bitCount bits per pixel through the reference context;
    // whether the packed bitmap then holds an image (drawing/bitmap_dib.cpp).
    bool MakePackedDib(TPackedDib* packedDib, int bitCount);

private:
    // The buffer-side rectangle at bufferAt, of rect's size, clipped to the buffer.
    int Copy(const platform::Rect& rect, platform::Point bufferAt, platform::Dc* dc,
             bool toContext);

    platform::Dc* reference = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    platform::ObjectHandle bitmap = 0;
    bool copyAttributes = false;
    platform::ObjectHandle previousBitmap = 0;
    platform::Colour savedBackColour = 0;
    platform::Colour savedTextColour = 0;
    platform::ObjectHandle savedPen = 0;
    platform::ObjectHandle savedFont = 0;
    platform::ObjectHandle savedBrush = 0;
    bool valid = false;
};
