// The frame compressor's runs against hand-made frames and their encodings, decoding of
// written-out runs and their failures, random round trips, the destination bound, and the
// frame list's growth, shrinking and failed growth.
#include "printing/frame_compressor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills through At, which counts from 1, hence the + 1; Data counts from 0.
ByteBuffer BufferOf(const Bytes& bytes) {
    ByteBuffer buffer;
    buffer.SetSize(static_cast<int>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        buffer.At(static_cast<int>(i) + 1) = bytes[i];
    }
    return buffer;
}

Bytes BytesOf(const ByteBuffer& buffer) {
    return Bytes(buffer.Data(), buffer.Data() + buffer.Count());
}

// Rows padded to 16 bits, as the frames' bits are.
std::int32_t RowBytes(int width, int bitsPerPixel) {
    // Rounds the row's bits up to whole 16-bit words. Width 3 at 24 bits: 72 + 15 = 87, 87 / 16 =
    // 5 words, 10 bytes, one of them padding.
    return (width * bitsPerPixel + 15) / 16 * 2;
}

// Compresses into a destination of the source's size; the encoding, or {} when refused.
Bytes Compressed(const Bytes& frame, int width, int bitsPerPixel) {
    const ByteBuffer source = BufferOf(frame);
    ByteBuffer destination;
    // Twice the frame and 16 bytes more leaves room for a control byte before each single byte, so
    // a lack of space does not decide these tests.
    destination.SetSize(static_cast<int>(frame.size()) * 2 + 16);
    TFrameCompressor compressor(RowBytes(width, bitsPerPixel), (bitsPerPixel + 7) / 8, &source,
                                &destination);
    // After a success the destination's count is the length of the encoding, so the unused room is
    // not part of the result.
    return compressor.Compress() ? BytesOf(destination) : Bytes{};
}

Bytes Repeat(const Bytes& unit, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i) {
        out.insert(out.end(), unit.begin(), unit.end());
    }
    return out;
}

// A braced number such as {0xFF} becomes a vector holding that one byte, not a vector of that
// size, so control bytes can stand among the pixels.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// In the encoding, a control byte below 0x80 is followed by control + 1 literal bytes. One from
// 0x80 up is followed by a single pixel, repeated control - 0x7F times. So 0x07 announces 8 bytes,
// 0x82 three pixels and 0xFF 128 pixels: literals count bytes, runs count pixels.
struct EncodeCase {
    const char* name;
    int width;
    int height;
    int bitsPerPixel;
    Bytes frame;
    Bytes encoded;
};

// The bytes within a pixel differ, so a run that repeated bytes instead of whole pixels would not
// match.
const Bytes kPixel32 = {0x10, 0x20, 0x30, 0x00};
const Bytes kPixel24 = {0x0A, 0x0B, 0x0C};

// Runs start at three equal pixels. Padding bytes are encoded like the others: between distinct
// pixels they join the literal, which may cross a row's end (0x13 covers both rows of 10 bytes),
// while after a run they form a literal of one byte.
std::vector<EncodeCase> EncodeCases() {
    return {
        // 300 = 128 + 128 + 44: two full runs, then a shorter run of the 44 left.
        {"one colour, 300 pixels of 4 bytes", 300, 1, 32, Repeat(kPixel32, 300),
         Join({{0xFF}, kPixel32, {0xFF}, kPixel32, {0x80 + 43}, kPixel32})},
        // 258 = 2 x 128 + 2: the two left over cannot make a run.
        {"one colour, 258 pixels of 4 bytes", 258, 1, 32, Repeat(kPixel32, 258),
         Join({{0xFF}, kPixel32, {0xFF}, kPixel32, {0x07}, kPixel32, kPixel32})},
        {"two equal pixels then another stay literal", 4, 1, 8, {5, 5, 6, 7},
         {0x03, 5, 5, 6, 7}},
        {"three equal pixels start a run", 4, 1, 8, {5, 5, 5, 6}, {0x82, 5, 0x00, 6}},
        {"a run after two literals", 6, 1, 8, {1, 2, 9, 9, 9, 9}, {0x01, 1, 2, 0x83, 9}},
        // Width 3 at 24 bits: 9 pixel bytes and one padding byte per row; all literal.
        {"24 bits, odd width, distinct pixels", 3, 2, 24,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xDD},
         {0x13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xDD}},
        // Width 5 at 24 bits: each row a run of 5 and its padding byte as a literal.
        {"24 bits, odd width, one colour", 5, 2, 24,
         Join({Repeat(kPixel24, 5), {0xEE}, Repeat(kPixel24, 5), {0xDD}}),
         Join({{0x84}, kPixel24, {0x00, 0xEE}, {0x84}, kPixel24, {0x00, 0xDD}})},
    };
}

TEST(TFrameCompressor, EncodesRunsAndLiterals) {
    for (const EncodeCase& c : EncodeCases()) {
        SCOPED_TRACE(c.name);
        // Checks the hand-written frame itself: each row must include its padding, or the
        // comparison below would test a malformed frame.
        ASSERT_EQ(c.frame.size(),
                  static_cast<std::size_t>(RowBytes(c.width, c.bitsPerPixel) * c.height));
        EXPECT_EQ(Compressed(c.frame, c.width, c.bitsPerPixel), c.encoded);
    }
}

TEST(TFrameCompressor, LiteralRunsHoldAtMost128Bytes) {
    // Distinct 3-byte pixels: 42 pixels (126 bytes) fill a run, as a 43rd would pass 128.
    const int width = 100;
    Bytes frame(static_cast<std::size_t>(RowBytes(width, 24)));
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // From one pixel to the next each byte grows by 21 + 1 = 22 modulo 256, so no neighbours
        // are equal and no run can start.
        frame[i] = static_cast<std::uint8_t>(i * 7 + i / 3);
    }
    const Bytes encoded = Compressed(frame, width, 24);
    ASSERT_FALSE(encoded.empty());
    std::size_t at = 0;
    std::size_t literalBytes = 0;
    while (at < encoded.size()) {
        const int control = encoded[at];
        ASSERT_LT(control, 0x80);
        EXPECT_LE(control + 1, 128);
        literalBytes += static_cast<std::size_t>(control) + 1;
        // Steps over the control byte and its control + 1 literals. A control of 125 covers 126
        // bytes, so the next one stands 127 further on. This holds for literals only, which is why
        // a run's control ends the test above.
        at += static_cast<std::size_t>(control) + 2;
    }
    // Ending beyond the encoding would mean that the last literal announces more bytes than were
    // stored.
    EXPECT_EQ(at, encoded.size());
    EXPECT_EQ(literalBytes, frame.size());
    EXPECT_EQ(encoded[0], 125); // 42 x 3 bytes
}

// The capacity is the destination's size before decoding. When ok is false only the refusal is
// checked and decoded is ignored.
struct DecodeCase {
    const char* name;
    int pixelBytes;
    Bytes encoded;
    std::size_t capacity;
    bool ok;
    Bytes decoded; // the first bytes of the destination when ok
};

TEST(TFrameCompressor, DecodesRunsAndRefusesOverruns) {
    // Each refusal breaks one limit: 0x82 with 2-byte pixels needs two bytes of source and writes
    // 3 x 2 = 6 bytes, so it fails with one source byte left or with room for 4. An empty source
    // succeeds and leaves the four bytes at zero.
    const DecodeCase cases[] = {
        {"a literal byte", 1, {0x00, 0x41}, 1, true, {0x41}},
        {"a run of three 2-byte pixels", 2, {0x82, 0x12, 0x34}, 6, true,
         {0x12, 0x34, 0x12, 0x34, 0x12, 0x34}},
        {"a run whose pixel is cut off", 2, {0x82, 0x12}, 6, false, {}},
        {"a literal run cut off", 1, {0x03, 1, 2}, 4, false, {}},
        {"a run passing the destination", 2, {0x82, 0x12, 0x34}, 4, false, {}},
        {"a literal passing the destination", 1, {0x02, 1, 2, 3}, 2, false, {}},
        {"nothing to decode", 4, {}, 4, true, {0, 0, 0, 0}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ByteBuffer source = BufferOf(c.encoded);
        ByteBuffer destination;
        destination.SetSize(static_cast<int>(c.capacity));
        // The row length is 0 because decoding follows the control bytes and the pixel size; rows
        // play no part in it.
        TFrameCompressor compressor(0, c.pixelBytes, &source, &destination);
        ASSERT_EQ(compressor.Decompress(), c.ok);
        if (c.ok) {
            EXPECT_EQ(BytesOf(destination), c.decoded);
        }
    }
}

TEST(TFrameCompressor, RandomFramesRoundTripByteForByte) {
    // A fixed seed gives the same frames on each run, so the frame number in the trace is enough
    // to find a failing one again.
    std::mt19937 random(117);
    const int depths[] = {8, 16, 24, 32};
    for (int k = 0; k < 500; ++k) {
        const int bits = depths[k % 4];
        const int width = 1 + static_cast<int>(random() % 61); // odd widths among them
        const int height = 1 + static_cast<int>(random() % 9);
        const int pixelBytes = bits / 8;
        Bytes frame(static_cast<std::size_t>(RowBytes(width, bits) * height));
        // Stretches of one value of random lengths, so runs, short runs and literals mix.
        std::size_t i = 0;
        while (i < frame.size()) {
            // Every third frame uses stretches of 1 to 3 pixels, around the shortest run; the
            // others go up to 400, past the 128 a single run can hold.
            const std::size_t stretch = 1 + random() % (k % 3 == 0 ? 3 : 400);
            // The parity of k also picks the depth: frames of 8 and 24 bits draw from three
            // values, so neighbouring stretches often merge, while 16 and 32 bits draw from all
            // 256.
            const auto value = static_cast<std::uint8_t>(random() % (k % 2 == 0 ? 3 : 256));
            // Stretches ignore rows, so they run through the padding and into the next row. The
            // second condition cuts the last one at the frame's end.
            for (std::size_t j = 0; j < stretch * static_cast<std::size_t>(pixelBytes) &&
                                    i < frame.size();
                 ++j) {
                frame[i++] = value;
            }
        }
        SCOPED_TRACE(::testing::Message() << "frame " << k << ": " << width << " x " << height
                                          << " at " << bits << " bits");
        const ByteBuffer source = BufferOf(frame);
        ByteBuffer encoded;
        encoded.SetSize(static_cast<int>(frame.size()) * 2 + 16);
        ASSERT_TRUE(
            TFrameCompressor(RowBytes(width, bits), pixelBytes, &source, &encoded).Compress());
        ByteBuffer decoded;
        // Exactly the frame's size, so decoding even one byte too many is refused instead of
        // passing unnoticed.
        decoded.SetSize(static_cast<int>(frame.size()));
        ASSERT_TRUE(
            TFrameCompressor(RowBytes(width, bits), pixelBytes, &encoded, &decoded).Decompress());
        ASSERT_EQ(BytesOf(decoded), frame);
    }
}

TEST(TFrameCompressor, TooSmallDestinationGivesFalseAndNoByteBeyondIt) {
    Bytes frame(640);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // The frame is one row of 160 pixels of 4 bytes. Each byte differs from the one a pixel
        // earlier by 4 x 37 = 148, so the encoding needs more than 640 bytes and cannot fit in
        // 600.
        frame[i] = static_cast<std::uint8_t>(i * 37 + 11); // no runs: grows when encoded
    }
    const ByteBuffer source = BufferOf(frame);
    ByteBuffer destination;
    destination.SetSize(1000);
    // The marker is written while the size is still 1000, so that the 400 bytes past the later
    // size hold a known value.
    std::fill(destination.Data(), destination.Data() + 1000, std::uint8_t{0xEE});
    destination.SetSize(600); // storage kept: the bytes beyond the size stay readable
    TFrameCompressor compressor(RowBytes(160, 32), 4, &source, &destination);
    EXPECT_FALSE(compressor.Compress());
    // A refused compression leaves the destination's count as it was.
    EXPECT_EQ(destination.Count(), 600);
    for (int i = 600; i < 1000; ++i) {
        ASSERT_EQ(destination.Data()[i], 0xEE) << "byte " << i + 1;
    }
}

// Refuses every buffer after the first `allowed`.
class TLimitedBuffers final : public TFrameBufferSource {
public:
    explicit TLimitedBuffers(int count) : allowed(count) {}
    std::unique_ptr<ByteBuffer> NewBuffer() override {
        // The count is tested before it is lowered: with 3, three calls give a buffer and the
        // fourth gives null, as do later ones.
        return allowed-- > 0 ? TFrameBufferSource::NewBuffer() : nullptr;
    }

private:
    int allowed;
};

TEST(TFrameList, GrowsShrinksAndUndoesAFailedGrowth) {
    TFrameList frames;
    ASSERT_TRUE(frames.SetCount(20));
    EXPECT_EQ(frames.Count(), 20);
    frames.At(3)->SetSize(5);
    ByteBuffer* third = frames.At(3);
    ASSERT_TRUE(frames.SetCount(4));
    EXPECT_EQ(frames.Count(), 4);
    // Shrinking keeps the remaining buffers themselves, not copies, so a pointer taken earlier
    // still matches.
    EXPECT_EQ(frames.At(3), third);
    EXPECT_EQ(frames.At(3)->Count(), 5);
    EXPECT_EQ(frames.At(5), nullptr);

    TLimitedBuffers limited(3);
    FrameBufferSource().Install(&limited);
    // Growing from 4 to 10 needs six buffers and gets three. The list must give those up again and
    // return to 4. A failed expectation here does not end the test, so the source is still
    // restored on the next line.
    EXPECT_FALSE(frames.SetCount(10));
    // The source is shared beyond this test and limited is a local, so it must be uninstalled
    // before the test ends.
    FrameBufferSource().Install(nullptr);
    EXPECT_EQ(frames.Count(), 4);
    EXPECT_EQ(frames.Error(), 8);
    EXPECT_EQ(frames.At(3), third);
}

TEST(TFrameList, RemoveRangeOutsideTheListDoesNothing) {
    TFrameList frames;
    ASSERT_TRUE(frames.SetCount(5));
    const ByteBuffer* fifth = frames.At(5);
    frames.RemoveRange(0, 2);
    // Positions count from 1 and the second number is a count: this would take 4 to 6 of 5, and
    // the whole call is ignored rather than cut to fit. The other two start before the first and
    // after the last.
    frames.RemoveRange(4, 3);
    frames.RemoveRange(6, 1);
    EXPECT_EQ(frames.Count(), 5);
    // Takes out the second to the fourth, so the fifth buffer moves up to position 2.
    frames.RemoveRange(2, 3);
    EXPECT_EQ(frames.Count(), 2);
    EXPECT_EQ(frames.At(2), fifth);
}

} // namespace
