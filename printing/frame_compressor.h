// Movie frames: the byte buffers and the owning frame list that hold them, and the run-length
// compressor of frames kept in memory.
//
// Compressed format, runs to the end of the buffer, no header and no row structure:
//   control 0x00..0x7F, then control + 1 bytes as they are (a literal run of 1..128 bytes);
//   control 0x80..0xFF, then one pixel of pixelBytes bytes, repeated control - 127 times.
// Row padding travels inside literal runs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/dyn_array.h"
#include "foundation/service_seam.h"

using ByteBuffer = TDynArray<std::uint8_t>; // 1-based; new bytes are 0

// Where new frame buffers come from; a test installs one that refuses.
class TFrameBufferSource {
public:
    virtual ~TFrameBufferSource() = default;
    virtual std::unique_ptr<ByteBuffer> NewBuffer(); // null when memory ran out
};
TServiceSeam<TFrameBufferSource>& FrameBufferSource();

// One owned ByteBuffer per frame, numbered from 1.
class TFrameList {
public:
    int Count() const { return buffers.Count(); }
    int Error() const { return error; } // 0, or 8 once memory ran out
    ByteBuffer* At(int i);              // null outside 1..Count()
    // Deletes the buffers beyond n, or appends new empty ones up to n. When one cannot be
    // made, those this call added are removed again, the error becomes 8 and the answer false.
    bool SetCount(int n);
    // Deletes buffers first .. first + count - 1; nothing unless that range lies in the list.
    void RemoveRange(int first, int count);

private:
    TDynArray<std::unique_ptr<ByteBuffer>> buffers;
    int error = 0;
};

// One frame in one direction. rowBytes: bytes per row of the frame's bits (rows padded to 16
// bits); pixelBytes: 1..4.
class TFrameCompressor {
public:
    TFrameCompressor(std::int32_t rowBytes, std::int32_t pixelBytes, const ByteBuffer* source,
                     ByteBuffer* destination);

    // Encodes the source into the destination, whose size is the capacity; no byte goes
    // beyond it. True, and the destination cut to the bytes produced, when everything fitted;
    // false (destination's contents undefined, size kept) when it would have passed the end.
    bool Compress();
    // Decodes into the destination from its first byte; false when a run is cut off by the
    // end of the source or would pass the end of the destination.
    bool Decompress();

private:
    using Pixel = std::uint32_t; // the pixel's bytes in memory order; bytes beyond pixelBytes 0
    enum class Read { pixel, rowClosed, end };

    void Reset();
    Read ReadPixel(Pixel* pixel);
    void ClosePendingPixels();
    void FlushLiterals();
    int EncodeRun(); // 1 none pending, 2 one pending, 3 end of data
    void WriteRun(Pixel pixel, int count);
    void PushLiteralByte(std::uint8_t byte);
    void PushLiteralPixel(Pixel pixel);
    void EmitPixel(Pixel pixel);
    void PutByte(std::uint8_t byte);
    void PutPixel(ByteBuffer* buffer, std::int32_t end, Pixel pixel) const;
    void GetPixel(const ByteBuffer* buffer, std::int32_t end, Pixel* pixel) const;

    std::int32_t rowBytes;
    std::int32_t pixelBytes;
    std::int32_t row = 1;
    std::int32_t rowEnd = 0; // the current row's last byte, cut to the source
    const ByteBuffer* source;
    ByteBuffer* destination;
    std::int32_t outPos = 0;
    std::int32_t inPos = 0;
    std::array<std::uint8_t, 128> literals{};
    std::array<Pixel, 3> pending{};
    std::int32_t literalCount = 0;
    std::int32_t pendingCount = 0;
};
