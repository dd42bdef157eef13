// The movie recorder: storage decision, frame capture and display, the frame file and the
// movie file.
#include "printing/movie_recorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "drawing/bitmap_dib.h" // DeviceBitmapBytes
#include "drawing/graphics_port.h"
#include "foundation/alerts.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "framework/progress_indicators.h"
#include "printing/movie_storage.h"

namespace {

enum AnimationTextItem : int { kPreparingText = 2, kSavingText = 3 };
enum StorageNameItem : int { kMemoryName = 1, kDiskName = 2, kMovieFileName = 3 };

// The largest signed 32-bit number. Buffer sizes are passed on as int, so a recording of one or
// more frames that passes this limit also has a frame size that fits an int.
constexpr double kLargestMovieBytes = 2147483647.0;
constexpr std::int32_t kMovieFramesPerSecond = 10;

platform::Dc* CurrentContext() {
    TGraphicsPort* port = CurrentPort();
    return port != nullptr ? port->Context() : nullptr;
}

platform::Rect PlatformRect(const IntRect& r) {
    return platform::Rect{r.left, r.top, r.right, r.bottom};
}

// A new empty file of a name no other file has, in the system's temporary folder; empty
// when none could be made.
std::string NewFrameFile() {
    // The error_code overloads are used throughout, so a missing temporary folder ends in an empty
    // name and not in an exception.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        return std::string();
    }
    std::random_device seed;
    // One draw of the seed gives 32 bits, so two are joined to fill the generator's 64-bit state.
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[48];
        // The name takes 17 + 16 + 4 characters and a terminating zero, 38 of the 48 bytes.
        std::snprintf(name, sizeof name, "corvalind-frames-%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        const std::string path = (folder / name).string();
        // A name already taken makes the open fail, and the loop then draws another, up to 16
        // times. Closing the file at once leaves it empty on disk, which holds the name until
        // NewDiskMovie gives it its length.
        if (std::FILE* file = std::fopen(path.c_str(), "wbx")) { // exclusive: never an old file
            std::fclose(file);
            return path;
        }
    }
    return std::string();
}

} // namespace

std::string StorageModeName(std::int32_t storage) {
    switch (storage) {
    case kMovieOnDisk:
        return GetIndString(kStorageNameList, kDiskName);
    case kMovieInMemory:
    case kMovieInMemoryOrOnDisk:
        return GetIndString(kStorageNameList, kMemoryName);
    case kMovieFile:
        return GetIndString(kStorageNameList, kMovieFileName);
    default:
        return std::string();
    }
}

bool IsFrameDepthSupported() {
    const platform::Dc* context = CurrentContext();
    if (context == nullptr) {
        return false;
    }
    const int bits = context->BitsPerPixel();
    // Lets 1, 2, 4, 8, 16, 24 and 32 bits through and turns away 15, since 15 % 8 is 7 and 8 % 15
    // is 8. The test for bits > 0 must come first: 0 % 8 is 0 and would pass.
    return bits > 0 && (bits % 8 == 0 || 8 % bits == 0);
}

TMovieRecorder::TMovieRecorder() = default;

TMovieRecorder::~TMovieRecorder() {
    CloseMovie();
}

bool TMovieRecorder::Start(std::int32_t storageMode, const IntRect& rect,
                           std::int16_t* frameCount, bool toFile) {
    return NewMovie(storageMode, rect.left, rect.top, rect.right, rect.bottom, frameCount,
                    toFile);
}

bool TMovieRecorder::CaptureFrame(std::int16_t n, TGraphicsPort* /*port: the current one*/) {
    return SaveFrame(n);
}

// Sets up in a fixed order: rectangle and frame size, limit check, frame list, offscreen bitmap,
// then storage. The requested mode does not steer the choice between memory and disk; until that
// choice is made it names the storage in the progress title and lets PrepareFrameDC size the work
// buffer early.
bool TMovieRecorder::NewMovie(std::int32_t requestedMode, std::int32_t left, std::int32_t top,
                              std::int32_t right, std::int32_t bottom, std::int16_t* frameCount,
                              bool toFile) {
    frameRect = IntRect{left, top, right, bottom};
    toMovieFile = toFile;
    storage = requestedMode;
    frameBytes = DeviceBitmapBytes(PlatformRect(frameRect));
    const std::int32_t count = *frameCount;

    int alert = kAlertNoMemoryOrDisk;
    // The frame list must have its count before PrepareFrameDC runs, because that takes the length
    // of the progress display from it. The limit is tested before any of them allocates.
    bool ok = FitsAddressSpace(static_cast<double>(frameBytes), count) &&
              frames.SetCount(count) && PrepareFrameDC();
    if (ok) {
        if (toMovieFile) {
            storage = kMovieFile;
            ok = NewAviMovie(count);
            alert = 0; // the movie file shows its own alerts
        } else if (NewMapMovie(frameBytes, count)) {
            storage = kMovieInMemory;
        } else if (NewDiskMovie(frameBytes, count)) {
            storage = kMovieOnDisk;
        } else {
            ok = false;
        }
    }
    // Repeats the sizing done in PrepareFrameDC because storage is settled only now. A request for
    // memory that fell back to disk has no work buffer yet, and SaveFrame would refuse each frame
    // on the size test.
    if (ok && !toMovieFile && (compressFrames || storage == kMovieOnDisk)) {
        ok = workBuffer.SetSize(static_cast<int>(frameBytes)) != 0;
    }
    if (ok) {
        keptRaw.assign(static_cast<std::size_t>(count), false);
        return true;
    }
    if (alert != 0) {
        AnimationAlert(alert);
    }
    // Undoes whatever part of the set-up succeeded, so the steps above need no clean-up of their
    // own here.
    CloseMovie();
    *frameCount = 0;
    return false;
}

bool TMovieRecorder::FitsAddressSpace(double bytes, std::int32_t count) const {
    // The product is formed in double, where it cannot wrap round. With frames of 1,228,800 bytes
    // (640 x 480 at 4 bytes), 1747 frames make 2,146,713,600 and pass; 1748 make 2,147,942,400 and
    // fail.
    return count >= 0 && bytes * count <= kLargestMovieBytes;
}

bool TMovieRecorder::NewMapMovie(std::uint64_t bytes, std::int32_t count) {
    const double need = static_cast<double>(bytes) * count;
    // Measures against the installed memory, not the free part; a shortage at run time shows up in
    // the SetSize calls below.
    if (need >= static_cast<double>(MovieStorageSource()->TotalPhysicalMemory())) {
        return false;
    }
    for (int i = 1; i <= count; ++i) {
        if (frames.At(i)->SetSize(static_cast<int>(bytes)) == 0) {
            // Empties the buffers already filled, so that the fallback to disk does not keep their
            // memory. The buffers themselves stay in the list, whose count is the movie's frame
            // count for disk storage too.
            for (int j = 1; j <= count; ++j) {
                frames.At(j)->SetSize(0);
            }
            return false;
        }
    }
    return true;
}

bool TMovieRecorder::NewDiskMovie(std::uint64_t bytes, std::int32_t count) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    const std::uint64_t need = bytes * static_cast<std::uint64_t>(count);
    if (error || !HasDiskSpace(folder.string(), static_cast<double>(need))) {
        return false;
    }
    tempFilePath = NewFrameFile();
    if (tempFilePath.empty()) {
        return false;
    }
    // Gives the file its full length at once, so the offset of each frame lies inside it and
    // frames can be saved in any order. The added part reads as zeros.
    std::filesystem::resize_file(tempFilePath, need, error);
    if (error) {
        DeleteFrameFile();
        return false;
    }
    return true;
}

bool TMovieRecorder::NewAviMovie(std::int32_t count) {
    const TGraphicsPort* port = CurrentPort();
    // CreateSized must have run on frameDC before this, as the writer takes its frames from it;
    // NewMovie sees to that through PrepareFrameDC.
    return toMovieFile && port != nullptr &&
           aviWriter.Create(&frameDC, count, kMovieFramesPerSecond, port->GetScreenDepth()) &&
           aviWriter.IsOpen();
}

bool TMovieRecorder::PrepareFrameDC() {
    // SaveFrame comes through here for each frame, so an existing bitmap is kept and the progress
    // display is not started again.
    if (frameDC.IsValid()) {
        return true;
    }
    platform::Dc* context = CurrentContext();
    bool ok = context != nullptr &&
              frameDC.CreateSized({frameRect.right - frameRect.left, frameRect.bottom - frameRect.top},
                                  context, false);
    if (ok && !toMovieFile && (compressFrames || storage == kMovieOnDisk)) {
        ok = workBuffer.SetSize(static_cast<int>(frameDC.GetBitmapByteSize())) != 0;
    }
    StartProgress(frames.Count());
    return ok;
}

void TMovieRecorder::ReleaseFrameDC() {
    frameDC.Release();
    workBuffer.SetSize(0);
    EndProgress();
}

// Also runs from the destructor, after a failed set-up and after a failed movie file, so each step
// has to cope with parts that were never made. Storage returns to its value for a recorder without
// a movie.
void TMovieRecorder::CloseMovie() {
    ReleaseFrameDC();
    frames.SetCount(0);
    keptRaw.clear();
    DeleteFrameFile();
    FinishAviMovie();
    storage = kMovieOnDisk;
    toMovieFile = false;
}

void TMovieRecorder::DeleteFrameFile() {
    if (!tempFilePath.empty()) {
        std::error_code error;
        std::filesystem::remove(tempFilePath, error);
        // With the path cleared, a second close finds nothing to delete.
        tempFilePath.clear();
    }
}

std::int16_t TMovieRecorder::GetFrameCount() const {
    return static_cast<std::int16_t>(frames.Count());
}

bool TMovieRecorder::HasFrames() const {
    return frames.Count() > 0 && frameDC.IsValid();
}

ByteBuffer* TMovieRecorder::GetFrameBuffer(std::int16_t n) {
    // The range test is needed even when the shared work buffer is the answer: with disk storage,
    // n = 0 would otherwise reach FrameOffset, where n - 1 turns into a huge unsigned number.
    if (n < 1 || n > frames.Count()) {
        return nullptr;
    }
    // The condition covers both tests before the question mark. Compressed and disk frames pass
    // through the one work buffer, so its contents last only until the next frame is saved or
    // shown; plain memory frames are used in place.
    return compressFrames || storage == kMovieOnDisk ? &workBuffer : frames.At(n);
}

std::uint64_t TMovieRecorder::FrameOffset(std::int16_t n) const {
    // Frames lie back to back without a header: at 1000 bytes each, frame 3 starts at 2000.
    return frameBytes * static_cast<std::uint64_t>(n - 1);
}

// Copies the rectangle from the port into the offscreen bitmap, then hands it to the movie writer
// or takes its bits into the buffer from GetFrameBuffer, from where they go to the file, to the
// compressor or nowhere further.
bool TMovieRecorder::SaveFrame(std::int16_t n) {
    if (!PrepareFrameDC()) {
        return false;
    }
    ShowProgress(n);
    platform::Dc* context = CurrentContext();
    if (context == nullptr || frameDC.CopyFromDC(PlatformRect(frameRect), {0, 0}, context) == 0) {
        return false;
    }
    if (storage == kMovieFile) {
        return AddAviFrame(n);
    }
    ByteBuffer* target = GetFrameBuffer(n);
    const std::size_t size = frameDC.GetBitmapByteSize();
    // GetBits fills exactly size bytes, so the buffer has to match before it is called.
    if (target == nullptr || static_cast<std::size_t>(target->Count()) != size ||
        !frameDC.GetBits(size, target->Data())) {
        return false;
    }
    // Disk is tested before compression, so frames in the file are stored uncompressed even with
    // compression on. The fixed offsets depend on that.
    if (storage == kMovieOnDisk) {
        return WriteFrameFile(n, *target);
    }
    return !compressFrames || CompressFrame(n);
}

bool TMovieRecorder::WriteFrameFile(std::int16_t n, const ByteBuffer& buffer) {
    // Opening for input as well as output keeps the existing contents; output alone would truncate
    // the file and lose the other frames.
    std::fstream file(tempFilePath, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(FrameOffset(n)));
    file.write(reinterpret_cast<const char*>(buffer.Data()), buffer.Count());
    file.close();
    // One test after close is enough: a failed open, seek or write leaves the fail bit set, and
    // close sets it when the last buffered bytes cannot be written.
    return !file.fail();
}

bool TMovieRecorder::ReadFrameFile(std::int16_t n, ByteBuffer* buffer) {
    std::ifstream file(tempFilePath, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(FrameOffset(n)));
    file.read(reinterpret_cast<char*>(buffer->Data()), buffer->Count());
    // A file that ends before the buffer is full sets the fail bit too, so a short read counts as
    // a failure.
    return !file.fail();
}

bool TMovieRecorder::CompressFrame(std::int16_t n) {
    ByteBuffer* frame = frames.At(n);
    platform::BitmapInfo info;
    if (frame == nullptr || !frameDC.GetBitmapInfo(&info)) {
        return false;
    }
    // Rounds bits up to whole bytes: 1 bit gives 1, 15 give 2, 24 give 3. The frame's present size
    // is the compressor's capacity, and a success shrinks the frame to the bytes produced.
    TFrameCompressor compressor(info.bytesPerRow, (info.bitsPerPixel + 7) / 8, &workBuffer,
                                frame);
    const auto at = static_cast<std::size_t>(n - 1);
    // Data without repeats grows, as each literal run of up to 128 bytes costs a control byte: 256
    // such bytes need at least 258. The flag tells DecompressFrame which of the two forms the
    // frame holds.
    keptRaw[at] = !compressor.Compress();
    if (keptRaw[at]) {
        // Too big for its buffer: kept as captured.
        if (frame->SetSize(workBuffer.Count()) == 0) {
            return false;
        }
        std::copy(workBuffer.Data(), workBuffer.Data() + workBuffer.Count(), frame->Data());
    }
    return true;
}

bool TMovieRecorder::DecompressFrame(std::int16_t n) {
    ByteBuffer* frame = frames.At(n);
    platform::BitmapInfo info;
    if (frame == nullptr || !frameDC.GetBitmapInfo(&info)) {
        return false;
    }
    if (keptRaw[static_cast<std::size_t>(n - 1)]) {
        if (frame->Count() != workBuffer.Count()) {
            return false;
        }
        std::copy(frame->Data(), frame->Data() + frame->Count(), workBuffer.Data());
        return true;
    }
    TFrameCompressor compressor(info.bytesPerRow, (info.bitsPerPixel + 7) / 8, frame,
                                &workBuffer);
    return compressor.Decompress();
}

bool TMovieRecorder::FrameKeptRaw(std::int16_t n) const {
    return n >= 1 && static_cast<std::size_t>(n) <= keptRaw.size() &&
           keptRaw[static_cast<std::size_t>(n - 1)];
}

bool TMovieRecorder::ShowFrame(std::int16_t n) {
    // Showing a frame ends the recording phase, so the progress display goes first.
    EndProgress();
    if (storage == kMovieFile) {
        return ShowAviFrame(n);
    }
    if (!frameDC.IsValid()) {
        return false;
    }
    ByteBuffer* target = GetFrameBuffer(n);
    const std::size_t size = frameDC.GetBitmapByteSize();
    if (target == nullptr || static_cast<std::size_t>(target->Count()) != size) {
        return false;
    }
    bool ok = true;
    if (storage == kMovieOnDisk) {
        ok = ReadFrameFile(n, target);
    } else if (compressFrames) {
        // Plain memory frames need no step here, since target already is the frame's own buffer.
        ok = DecompressFrame(n);
    }
    platform::Dc* context = CurrentContext();
    return ok && context != nullptr && frameDC.SetBits(size, target->Data()) &&
           frameDC.CopyToDC(PlatformRect(frameRect), {0, 0}, context) != 0;
}

bool TMovieRecorder::AddAviFrame(std::int16_t n) {
    if (aviWriter.WriteFrame(&frameDC, n)) {
        return true;
    }
    // This closes the whole recorder, so after a false answer the frame count is 0 and the
    // rectangle's frames are gone.
    AbortAviMovie();
    return false;
}

bool TMovieRecorder::ShowAviFrame(std::int16_t n) {
    platform::Dc* context = CurrentContext();
    if (context != nullptr && aviWriter.DrawFrame(context, frameRect.left, frameRect.top, n)) {
        return true;
    }
    AbortAviMovie();
    return false;
}

void TMovieRecorder::AbortAviMovie() {
    AlertFromList(kMovieErrorList, 2, kAlertOk, kAlertStop);
    // Discard has to come before CloseMovie, which would otherwise complete a writer that is still
    // open and keep the broken file.
    aviWriter.Discard();
    CloseMovie();
}

void TMovieRecorder::FinishAviMovie() {
    if (aviWriter.IsOpen()) {
        aviWriter.Finish();
    } else {
        aviWriter.Release(); // a set-up that failed leaves no file
    }
}

void TMovieRecorder::StartProgress(std::int32_t count) {
    std::string title = GetIndString(kAnimationTextList, kPreparingText);
    // The storage name fills the first marker here, while in the saving text of ShowProgress the
    // first marker is the frame number and the name comes second.
    SubstituteParamMarkers(&title, StorageModeName(storage), "", "", "");
    if (!progress) {
        progress = std::make_unique<TStatusBarProgress>(title, count);
    }
}

void TMovieRecorder::ShowProgress(std::int16_t n) {
    if (!progress) {
        return;
    }
    std::string title = GetIndString(kAnimationTextList, kSavingText);
    SubstituteParamMarkers(&title, IntToText(n), StorageModeName(storage), "", "");
    progress->SetBusyTitle(title);
    progress->SetPosition(n);
}

void TMovieRecorder::EndProgress() {
    progress.reset();
}

void TMovieRecorder::SetProgressTitle(const std::string& text) {
    if (progress) {
        progress->SetBusyTitle(text);
    }
}

std::string TMovieRecorder::ProgressTitle() const {
    return progress ? progress->GetBusyTitle() : std::string();
}
