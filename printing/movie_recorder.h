// TMovieRecorder: the frames of one rectangle of the current drawing port, kept in memory, in
// a frame file in the system's temporary folder or in a movie file the user names, and shown
// back in the same rectangle. Frames are 1-based.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/offscreen_dc.h"
#include "foundation/rectangles.h" // IntRect
#include "printing/avi_writer.h"
#include "printing/frame_compressor.h"
#include "views/frame_trackers.h" // TFrameRecorder

class TStatusBarProgress;

// Storage of a set-up recorder (before the decision, the requested mode).
enum MovieStorage : std::int32_t {
    kMovieOnDisk = 0,
    kMovieInMemory = 1,
    kMovieInMemoryOrOnDisk = 2, // a request only
    kMovieFile = 5
};

// "Disk" for 0, "Memory" for 1 and 2, the movie file's name for 5, else empty.
std::string StorageModeName(std::int32_t storage);
// True when the current port's bits per pixel are a multiple of 8 or divide 8.
bool IsFrameDepthSupported();

class TMovieRecorder final : public TFrameRecorder {
public:
    TMovieRecorder();
    ~TMovieRecorder() override; // closes the movie
    TMovieRecorder(const TMovieRecorder&) = delete;
    TMovieRecorder& operator=(const TMovieRecorder&) = delete;

    // Sets up *frameCount frames of the rectangle: a movie file when toMovieFile, else memory
    // when the frames fit the physical memory, else a frame file when the disk has 20 MiB
    // more than they need. On failure an alert (none of its own for the movie file), the
    // recorder closed, *frameCount 0 and false.
    bool NewMovie(std::int32_t requestedMode, std::int32_t left, std::int32_t top,
                  std::int32_t right, std::int32_t bottom, std::int16_t* frameCount,
                  bool toMovieFile);
    // Releases the frames, the buffer, the progress and the frame file, and completes an open
    // movie file.
    void CloseMovie();
    std::int16_t GetFrameCount() const;
    int BeginFrame(std::int16_t /*n*/) { return 1; }
    // The rectangle's current pixels as frame n; a movie file's failure shows the movie
    // alert, removes the file and closes the recorder.
    bool SaveFrame(std::int16_t n);
    // Frame n drawn into the rectangle of the current port.
    bool ShowFrame(std::int16_t n) override;
    bool HasFrames() const;
    void SetProgressTitle(const std::string& text);

    std::int32_t Storage() const { return storage; }
    const std::string& FrameFilePath() const { return tempFilePath; }
    std::string ProgressTitle() const; // empty without a progress display
    bool FrameKeptRaw(std::int16_t n) const; // a compressed frame that did not fit its buffer

    // TFrameRecorder
    bool Start(std::int32_t storageMode, const IntRect& rect, std::int16_t* frameCount,
               bool toFile) override;
    bool CaptureFrame(std::int16_t n, TGraphicsPort* port) override;
    std::int16_t FrameCount() const override { return GetFrameCount(); }
    IntRect Rect() const override { return frameRect; }
    void Close() override { CloseMovie(); }

    // Frames are stored compressed in memory; this program records with it off.
    void SetCompressFrames(bool on) { compressFrames = on; }

private:
    bool FitsAddressSpace(double frameBytes, std::int32_t count) const;
    bool NewMapMovie(std::uint64_t frameBytes, std::int32_t count);
    bool NewDiskMovie(std::uint64_t frameBytes, std::int32_t count);
    bool NewAviMovie(std::int32_t count);
    bool PrepareFrameDC();
    void ReleaseFrameDC();
    ByteBuffer* GetFrameBuffer(std::int16_t n);
    std::uint64_t FrameOffset(std::int16_t n) const;
    bool WriteFrameFile(std::int16_t n, const ByteBuffer& buffer);
    bool ReadFrameFile(std::int16_t n, ByteBuffer* buffer);
    bool CompressFrame(std::int16_t n);
    bool DecompressFrame(std::int16_t n);
    bool AddAviFrame(std::int16_t n);
    bool ShowAviFrame(std::int16_t n);
    void AbortAviMovie();
    void FinishAviMovie();
    void DeleteFrameFile();
    void StartProgress(std::int32_t count);
    void ShowProgress(std::int16_t n);
    void EndProgress();

    bool compressFrames = false;
    std::string tempFilePath; // the frame file of disk storage; empty when none
    IntRect frameRect{0, 0, 0, 0};
    TFrameList frames;
    std::int32_t storage = 0;
    bool toMovieFile = false;
    TAviWriter aviWriter;
    std::unique_ptr<TStatusBarProgress> progress;
    TOffscreenDC frameDC;
    ByteBuffer workBuffer;
    std::uint64_t frameBytes = 0;
    std::vector<bool> keptRaw; // by frame, from 0
};
