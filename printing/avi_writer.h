// TAviWriter: the movie file of a recording, an AVI file of one video stream in the encoder
// the user picks, written frame by frame from an offscreen buffer and decoded back for
// playback. The file reaches its path only when finished.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/dc.h"
#include "platform/dib.h" // BitmapInfoHeader
#include "platform/movie_file.h"

class TOffscreenDC;
class TMovieFileSink;

class TAviWriter {
public:
    TAviWriter();
    ~TAviWriter(); // releases; an unfinished file is dropped
    TAviWriter(const TAviWriter&) = delete;
    TAviWriter& operator=(const TAviWriter&) = delete;

    // Asks for the file (Cancel: false), checks the disk has 20 MiB more than frameCount
    // frames need (else alert 3), opens the file (else alert 7) and the stream of the
    // buffer's size at rate frames per second, then asks for the encoder (Cancel: false).
    // depth 24 keeps 24-bit frames, any other 32-bit.
    bool Create(TOffscreenDC* frames, std::int32_t frameCount, std::int32_t rate,
                std::int32_t depth);
    // The buffer's bits as frame n (1-based, in increasing order), a key frame.
    bool WriteFrame(TOffscreenDC* frames, std::int32_t n);
    // Frame n decoded and drawn at its own size with its top left at (x, y).
    bool DrawFrame(platform::Dc* context, std::int32_t x, std::int32_t y, std::int32_t n);
    bool Finish();  // completes the file at its path and releases
    bool Discard(); // releases; the unfinished file is removed
    bool Release(); // releases without completing the file
    bool OpenFile(const std::string& path);
    // The frame format of the stream: set by the first frame, later frames must match it.
    bool SetFrameFormat(const platform::BitmapInfoHeader& header);

    bool IsOpen() const;
    const std::string& FileName() const { return fileName; }
    std::int32_t Depth() const { return depth; }

private:
    bool libraryInitialised = false;
    std::int32_t depth = 0;
    std::string fileName;
    std::unique_ptr<TMovieFileSink> file;
    platform::MovieFile stream; // the stream and its encoder
    platform::BitmapInfoHeader frameFormat;
    bool hasFrameFormat = false;
};
