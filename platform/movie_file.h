// Movie files: an AVI file of one video stream written through an encoder the user picks,
// its frames decoded back for playback, and the list that picks the encoder. Only standard
// types cross this header.
//
// Tests answer the encoder list through the answer queue with kind "codec": button 1 and the
// encoder's name for OK, button 2 for Cancel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The video libraries are loaded at the first call below that needs them. The file name of the
// first that could not be loaded ("libavcodec.so.59"); empty when all are there.
std::string MissingMovieLibrary();

// The encoders this system offers, in the list's order, of those present (none while a video
// library is missing): "Uncompressed
// frames", "Lossless (FFV1)", "Motion JPEG", "MPEG-4 Part 2".
std::vector<std::string> MovieEncoderNames();
// The modal list of the names (no owner); true and *chosen set on OK, false on Cancel.
bool ChooseMovieEncoder(const std::vector<std::string>& names, std::string* chosen);

// Where a movie file's bytes go: writes at the position, and moves of the position (from the
// start of the file). False when the bytes or the move could not be made.
class MovieSink {
public:
    virtual ~MovieSink() = default;
    virtual bool Write(const std::uint8_t* bytes, std::size_t count) = 0;
    virtual bool Seek(std::uint64_t position) = 0;
};

// The frames a movie stream takes: 24 or 32 bits per pixel, bytes blue, green, red (and an
// unused one), rows of rowBytes bytes, bottom-up or top-down.
struct MovieFrame {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitsPerPixel = 32;
    std::int32_t rowBytes = 0;
    bool bottomUp = true;
    const std::uint8_t* bits = nullptr;
};

// One AVI file being written. Frames are numbered from 0 and written in increasing order,
// each a key frame; the first fixes the stream's frame format. The encoded frames are kept,
// so any written frame can be decoded before the file is finished.
class MovieFile {
public:
    MovieFile();
    ~MovieFile(); // an unfinished file is left as written so far
    MovieFile(const MovieFile&) = delete;
    MovieFile& operator=(const MovieFile&) = delete;

    // Opens the container over sink (not owned; it outlives the file) with one video stream
    // of width x height at framesPerSecond, encoded by the named encoder of
    // MovieEncoderNames(); false, and nothing held, when refused.
    bool Create(MovieSink* sink, std::int32_t width, std::int32_t height,
                std::int32_t framesPerSecond, const std::string& encoderName);
    bool IsOpen() const;
    // Encodes and writes frame `index`; false when the frame does not match the stream, the
    // index does not increase, the encoder refuses it or the sink fails.
    bool WriteFrame(std::int32_t index, const MovieFrame& frame);
    // Frame `index` as written, decoded into top-down rows of width x 4 bytes blue, green, red,
    // 0; false when it was not written or does not decode.
    bool DecodeFrame(std::int32_t index, std::vector<std::uint8_t>* rows) const;
    // Writes the index and the closing sizes and releases everything; false when a write
    // failed. Close releases without finishing.
    bool Finish();
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace platform
