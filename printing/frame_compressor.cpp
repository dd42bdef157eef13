// The frame list and the run-length frame compressor.
#include "printing/frame_compressor.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Packs frames into run and literal packets, unpacks them, and keeps a list of frame buffers
// numbered from 1. A control byte above 0x7F precedes one pixel to repeat; a lower one precedes
// raw bytes to copy. Compress gathers up to three pixels: three equal ones start EncodeRun, others
// move to the literal buffer, which is flushed before a run starts so that packets keep the input
// order. Both directions share the positions that Reset clears, so one object does one pass at a
// time.
constexpr std::int32_t kLiteralCapacity = 128;
// Lengths are stored less one in seven bits, which makes 128 the longest a control byte can hold.
constexpr std::int32_t kLongestRun = 128;

} // namespace

std::unique_ptr<ByteBuffer> TFrameBufferSource::NewBuffer() {
    // Gives null when memory runs out instead of throwing; SetCount tests for it.
    return std::unique_ptr<ByteBuffer>(new (std::nothrow) ByteBuffer);
}

TServiceSeam<TFrameBufferSource>& FrameBufferSource() {
    static TServiceSeam<TFrameBufferSource> seam;
    return seam;
}

ByteBuffer* TFrameList::At(int i) {
    // A number outside 1 to Count gives null. The list keeps ownership of the buffer.
    return i >= 1 && i <= buffers.Count() ? buffers.At(i).get() : nullptr;
}

bool TFrameList::SetCount(int n) {
    const int before = buffers.Count();
    if (n < 0) {
        return false;
    }
    if (n <= before) {
        // With n equal to the present count this asks for 0 buffers, which RemoveRange ignores.
        RemoveRange(n + 1, before - n);
        return true;
    }
    for (int i = before + 1; i <= n; ++i) {
        std::unique_ptr<ByteBuffer> buffer = FrameBufferSource()->NewBuffer();
        if (!buffer || !buffers.SetSize(i)) {
            // Growth is all or nothing: going from 3 to 6, a failure at 5 also removes the new
            // buffer 4.
            RemoveRange(before + 1, buffers.Count() - before);
            error = 8;
            return false;
        }
        buffers.At(i) = std::move(buffer);
    }
    return true;
}

void TFrameList::RemoveRange(int first, int count) {
    // The sum is formed in long long so that it cannot overflow. A range that reaches outside the
    // list is ignored whole, not trimmed.
    if (first < 1 || count <= 0 || static_cast<long long>(first) - 1 + count > buffers.Count()) {
        return;
    }
    buffers.RemoveAt(first, count);
}

TFrameCompressor::TFrameCompressor(std::int32_t bytesPerRow, std::int32_t bytesPerPixel,
                                   const ByteBuffer* input, ByteBuffer* output)
    : rowBytes(bytesPerRow), pixelBytes(bytesPerPixel), source(input), destination(output) {}

void TFrameCompressor::Reset() {
    inPos = 0;
    outPos = 0;
    literalCount = 0;
    pendingCount = 0;
    row = 1;
    rowEnd = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{rowBytes}, std::int64_t{source->Count()}));
}

void TFrameCompressor::PutPixel(ByteBuffer* buffer, std::int32_t end, Pixel pixel) const {
    // The end argument is the offset just past the pixel, since callers advance their position
    // first.
    std::memcpy(buffer->Data() + (end - pixelBytes), &pixel, static_cast<std::size_t>(pixelBytes));
}

void TFrameCompressor::GetPixel(const ByteBuffer* buffer, std::int32_t end, Pixel* pixel) const {
    // The pixel is zeroed before the copy because a 3-byte pixel leaves a byte unset, and equal
    // pixels must compare equal.
    const std::uint8_t* bytes = buffer->Data() + (end - pixelBytes);
    *pixel = 0;
    if (pixelBytes == 4) {
        std::memcpy(pixel, bytes, 4);
    } else {
        std::memcpy(pixel, bytes, static_cast<std::size_t>(pixelBytes));
    }
}

// The next pixel of the current row. At a row's end the pending pixels and the row's padding
// bytes go to the literal buffer, unless the row ends exactly on a pixel and more rows follow.
TFrameCompressor::Read TFrameCompressor::ReadPixel(Pixel* pixel) {
    const std::int32_t size = source->Count();
    for (;;) {
        const std::int32_t start = inPos;
        // With 8-byte rows and 3-byte pixels, pixels start at 0 and 3; at 6 none fits, so bytes 6
        // and 7 are padding.
        if (start + pixelBytes <= rowEnd) {
            inPos = start + pixelBytes;
            GetPixel(source, inPos, pixel);
            return Read::pixel;
        }
        const std::int32_t closedEnd = rowEnd;
        ++row;
        rowEnd = static_cast<std::int32_t>(
            std::min<std::int64_t>(std::int64_t{rowBytes} * row, std::int64_t{size}));
        const bool atEnd = closedEnd >= size;
        if (start == closedEnd && !atEnd) {
            continue; // the pixel opens the next row
        }
        // The pending pixels come before the padding in the input, so they must enter the literal
        // buffer first.
        ClosePendingPixels();
        for (std::int32_t i = start; i < closedEnd; ++i) {
            PushLiteralByte(source->Data()[i]);
        }
        inPos = closedEnd;
        return atEnd ? Read::end : Read::rowClosed;
    }
}

void TFrameCompressor::ClosePendingPixels() {
    for (std::int32_t i = 0; i < pendingCount; ++i) {
        PushLiteralPixel(pending[static_cast<std::size_t>(i)]);
    }
    pendingCount = 0;
}

bool TFrameCompressor::Compress() {
    Reset();
    Pixel pixel;
    for (;;) {
        const Read got = ReadPixel(&pixel);
        if (got == Read::end) {
            break;
        }
        if (got == Read::rowClosed) {
            continue;
        }
        pending[static_cast<std::size_t>(pendingCount++)] = pixel;
        if (pendingCount < 3) {
            continue;
        }
        // Two equal pixels are not enough for a run; they stay pending or become literals.
        if (pending[0] == pending[1] && pending[1] == pending[2]) {
            if (EncodeRun() == 3) {
                break;
            }
        } else {
            // The first pixel can no longer start a run. A B B sends A to the literals and keeps B
            // B, which a third B would complete; A B C sends A and B and keeps C.
            PushLiteralPixel(pending[0]);
            if (pending[2] == pending[1]) {
                pending[0] = pending[1];
                pending[1] = pending[2];
                pendingCount = 2;
            } else {
                PushLiteralPixel(pending[1]);
                pending[0] = pending[2];
                pendingCount = 1;
            }
        }
    }
    FlushLiterals();
    // The destination's size on entry is its capacity. outPos goes on counting past it without
    // storing, so this comparison finds an output that did not fit.
    if (outPos > destination->Count()) {
        return false;
    }
    destination->SetSize(outPos);
    return true;
}

// Takes over with three equal pixels already read. Returns 1 when the run ended with nothing
// pending, 2 when a different pixel is now pending, and 3 at the end of the input.
int TFrameCompressor::EncodeRun() {
    FlushLiterals();
    const Pixel repeated = pending[0];
    pendingCount = 0; // the run's pixels are not pending while it grows
    int count = 3;
    Pixel pixel;
    for (;;) {
        // Within the row, equal pixels only lengthen the run.
        while (count < kLongestRun && inPos + pixelBytes <= rowEnd) {
            // Looks ahead without moving inPos, so a different pixel is read again by ReadPixel
            // below.
            GetPixel(source, inPos + pixelBytes, &pixel);
            if (pixel != repeated) {
                break;
            }
            inPos += pixelBytes;
            ++count;
        }
        if (count == kLongestRun) {
            WriteRun(repeated, count);
            return 1;
        }
        // At the end of a row without padding this returns the next row's first pixel, so a run
        // can cross rows.
        const Read got = ReadPixel(&pixel);
        if (got != Read::pixel) {
            // The row's padding went to the literal buffer and follows the run.
            WriteRun(repeated, count);
            return got == Read::end ? 3 : 1;
        }
        if (pixel != repeated) {
            WriteRun(repeated, count);
            pending[0] = pixel;
            pendingCount = 1;
            return 2;
        }
        if (++count == kLongestRun) {
            WriteRun(repeated, count);
            return 1;
        }
    }
}

void TFrameCompressor::WriteRun(Pixel pixel, int count) {
    // A run of 3 is written as 0x82 and a run of 128 as 0xFF.
    PutByte(static_cast<std::uint8_t>(0x80 | (count - 1)));
    EmitPixel(pixel);
}

void TFrameCompressor::EmitPixel(Pixel pixel) {
    outPos += pixelBytes;
    if (outPos <= destination->Count()) {
        PutPixel(destination, outPos, pixel);
    }
}

void TFrameCompressor::PutByte(std::uint8_t byte) {
    ++outPos;
    if (outPos <= destination->Count()) {
        destination->Data()[outPos - 1] = byte;
    }
}

void TFrameCompressor::PushLiteralByte(std::uint8_t byte) {
    literals[static_cast<std::size_t>(literalCount++)] = byte;
    if (literalCount == kLiteralCapacity) {
        FlushLiterals();
    }
}

void TFrameCompressor::PushLiteralPixel(Pixel pixel) {
    if (literalCount + pixelBytes > kLiteralCapacity) {
        FlushLiterals(); // after padding bytes the pixel may not fit whole
    }
    std::memcpy(literals.data() + literalCount, &pixel, static_cast<std::size_t>(pixelBytes));
    literalCount += pixelBytes;
    // Flushes once another whole pixel would not fit: at 126 bytes for 3-byte pixels, at 128 for
    // 4-byte ones.
    if (literalCount + pixelBytes - 1 >= kLiteralCapacity) {
        FlushLiterals();
    }
}

void TFrameCompressor::FlushLiterals() {
    // Without this test an empty buffer would write 0 - 1 as 0xFF, which reads back as a run of
    // 128.
    if (literalCount == 0) {
        return;
    }
    PutByte(static_cast<std::uint8_t>(literalCount - 1));
    for (std::int32_t i = 0; i < literalCount; ++i) {
        PutByte(literals[static_cast<std::size_t>(i)]);
    }
    literalCount = 0;
}

bool TFrameCompressor::Decompress() {
    Reset();
    const std::int32_t size = source->Count();
    // The caller sizes the destination beforehand; it is a limit here and is not changed.
    const std::int32_t capacity = destination->Count();
    const std::uint8_t* in = source->Data();
    std::uint8_t* out = destination->Data();
    while (inPos < size) {
        const std::uint8_t control = in[inPos++];
        if (control > 0x7F) {
            // The input stops inside a run packet.
            if (size - inPos < pixelBytes) {
                return false;
            }
            Pixel pixel;
            inPos += pixelBytes;
            GetPixel(source, inPos, &pixel);
            // Undoes WriteRun: 0x82 is 130, and 130 - 127 gives 3 pixels.
            for (int k = control - 127; k > 0; --k) {
                if (capacity - outPos < pixelBytes) {
                    return false;
                }
                outPos += pixelBytes;
                PutPixel(destination, outPos, pixel);
            }
        } else {
            for (int k = control + 1; k > 0; --k) {
                // Tested for each byte, so whatever was copied before a failure stays in the
                // destination.
                if (inPos >= size || outPos >= capacity) {
                    return false;
                }
                out[outPos++] = in[inPos++];
            }
        }
    }
    // Success means the input was used up; outPos may still be below the capacity.
    return true;
}
