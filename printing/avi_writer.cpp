// The movie file writer over the platform's movie files, writing through a platform file.
#include "printing/avi_writer.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "drawing/bitmap_dib.h"
#include "drawing/offscreen_dc.h"
#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/file_types.h"
#include "foundation/platform_file.h"
#include "foundation/string_list.h"
#include "foundation/system_info.h"
#include "platform/bitmap.h"
#include "printing/movie_storage.h"

namespace {

// Records a movie from an offscreen buffer and draws its frames back, pairing an encoder stream
// with a sink over a platform file. Create settles path and encoder, then hands the open sink to
// the stream, which writes through it. WriteFrame and DrawFrame work only while both are open, and
// DrawFrame also needs the format fixed by the first written frame. Finish commits the sink and
// releases both; Discard and Release drop it uncommitted.
enum AnimationTextItem : int { kSavePrompt = 1, kDefaultFileName = 4 };

// Rows are rounded up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
// gives 4 words, so 16 bytes a row.
std::uint64_t FrameImageBytes(std::int32_t width, std::int32_t height, std::int32_t depth) {
    return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(depth) + 31) / 32 *
           4 * static_cast<std::uint64_t>(height);
}

} // namespace

// The movie's bytes into a platform file, which replaces its target only when closed after
// every write succeeded.
class TMovieFileSink final : public platform::MovieSink {
public:
    int Open(const std::string& path) { return file.OpenForWriting(path, true, false); }
    bool Write(const std::uint8_t* bytes, std::size_t count) override {
        std::uint32_t written = 0;
        // The range test comes first because the cast would drop the high bits of a larger count.
        // A short write counts as a failure.
        return count <= std::numeric_limits<std::uint32_t>::max() &&
               file.Write(bytes, static_cast<std::uint32_t>(count), &written) == kFileNoError &&
               written == count;
    }
    bool Seek(std::uint64_t position) override {
        // Refused rather than wrapped: 4294967296 would become position 0.
        return position <= std::numeric_limits<std::uint32_t>::max() &&
               file.Seek(static_cast<std::uint32_t>(position)) == kFileNoError;
    }
    bool Commit() { return file.Close() == kFileNoError; }

private:
    TPlatformFile file; // dropped unless committed
};

TAviWriter::TAviWriter() = default;

TAviWriter::~TAviWriter() {
    Release();
}

bool TAviWriter::IsOpen() const {
    // After OpenFile alone the sink exists without a stream, so this stays false until the last
    // step of Create succeeds.
    return file != nullptr && stream.IsOpen();
}

bool TAviWriter::Create(TOffscreenDC* frames, std::int32_t frameCount, std::int32_t rate,
                        std::int32_t frameDepth) {
    if (frames == nullptr || !frames->IsValid()) {
        return false;
    }
    if (const std::string missing = platform::MissingMovieLibrary(); !missing.empty()) {
        AlertFromListWithParams(kAnimationAlertList, kAlertNoVideoLibrary, missing, "", "", "",
                                kAlertOk, kAlertExclamation);
        return false;
    }
    // Any depth but 24 becomes 32, so the space estimate and the packed frames use the same value.
    const std::int32_t bits = frameDepth == 24 ? 24 : 32;
    const std::uint64_t imageBytes = FrameImageBytes(frames->Width(), frames->Height(), bits);

    TFile chosen(GetIndString(kAnimationTextList, kDefaultFileName));
    if (chosen.ChooseSaveFile(GetIndString(kAnimationTextList, kSavePrompt), kFileTypeAvi) == 0) {
        return false;
    }
    // The estimate takes frames as uncompressed: 100 frames of 640 x 480 at 32 bits count as
    // 122,880,000 bytes.
    if (!HasDiskSpace(chosen.GetFullPath(),
                      static_cast<double>(frameCount) * static_cast<double>(imageBytes))) {
        AnimationAlert(kAlertNoMemory);
        return false;
    }
    if (!OpenFile(chosen.GetFullPath())) {
        AnimationAlert(kAlertCannotOpenMovie);
        return false;
    }
    depth = bits;
    const std::vector<std::string> encoders = platform::MovieEncoderNames();
    std::string encoder;
    // An empty list ends like a cancelled choice, without an alert from here.
    if (encoders.empty() || !platform::ChooseMovieEncoder(encoders, &encoder)) {
        return false;
    }
    return stream.Create(file.get(), frames->Width(), frames->Height(), rate, encoder);
}

bool TAviWriter::OpenFile(const std::string& path) {
    if (!HasVideoForWindows()) {
        return false;
    }
    libraryInitialised = true;
    auto opened = std::make_unique<TMovieFileSink>();
    // The sink stays local until it has opened, so a failure leaves file and fileName as they
    // were.
    if (opened->Open(path) != kFileNoError) {
        return false;
    }
    file = std::move(opened);
    fileName = path;
    return true;
}

bool TAviWriter::SetFrameFormat(const platform::BitmapInfoHeader& header) {
    if (!hasFrameFormat) {
        frameFormat = header;
        hasFrameFormat = true;
        return true;
    }
    // Heights are compared with their sign, so 240 and -240 do not match.
    return header.width == frameFormat.width && header.height == frameFormat.height &&
           header.bitCount == frameFormat.bitCount;
}

bool TAviWriter::WriteFrame(TOffscreenDC* frames, std::int32_t n) {
    TPackedDib dib;
    // SetFrameFormat comes last, so a buffer that could not be packed never fixes the format.
    if (!IsOpen() || frames == nullptr || n < 1 || !frames->MakePackedDib(&dib, depth) ||
        !SetFrameFormat(dib.Header())) {
        return false;
    }
    const platform::BitmapInfoHeader& header = dib.Header();
    platform::MovieFrame frame;
    frame.width = header.width;
    // The sign of the height only tells the row order; it goes into bottomUp, and the size is
    // passed as positive.
    frame.height = header.height < 0 ? -header.height : header.height;
    frame.bitsPerPixel = header.bitCount;
    frame.rowBytes = static_cast<std::int32_t>(platform::PackedRowBytes(header.width, header.bitCount));
    frame.bottomUp = header.height > 0;
    frame.bits = dib.Bits();
    // Frames count from 1 here and from 0 in the stream.
    return stream.WriteFrame(n - 1, frame);
}

bool TAviWriter::DrawFrame(platform::Dc* context, std::int32_t x, std::int32_t y,
                           std::int32_t n) {
    std::vector<std::uint8_t> rows;
    if (!IsOpen() || context == nullptr || n < 1 || !hasFrameFormat ||
        !stream.DecodeFrame(n - 1, &rows)) {
        return false;
    }
    const std::int32_t width = frameFormat.width;
    const std::int32_t height = frameFormat.height < 0 ? -frameFormat.height : frameFormat.height;
    const platform::Rect at{x, y, x + width, y + height};
    platform::OwnedObject bitmap(platform::CreateCompatibleBitmap(*context, width, height));
    return bitmap && platform::SetBitmapBits(bitmap.Get(), rows.size(), rows.data()) &&
           DrawBitmap(*context, bitmap.Get(), &at, nullptr, platform::kOpSrcCopy);
}

bool TAviWriter::Finish() {
    // The stream is finished while its sink is still open, and the sink is committed before
    // Release destroys it.
    bool done = stream.Finish();
    if (file) {
        done = file->Commit() && done;
    }
    Release();
    return done;
}

bool TAviWriter::Discard() {
    Release();
    // Finish and Release keep the path, so FileName still answers after them.
    fileName.clear();
    return true;
}

bool TAviWriter::Release() {
    // The stream was given a raw pointer to the sink, so it is closed before the sink goes.
    stream.Close();
    file.reset();
    libraryInitialised = false;
    hasFrameFormat = false;
    return true;
}
