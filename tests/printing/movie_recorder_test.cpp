// The movie recorder on an image port: where frames go for the memory and disk the machine
// answers, the address-space limit, frames on disk saved out of order, compressed frames,
// the progress titles, and movie files read back by ffprobe and ffmpeg, cancelled and cut
// off by a full disk.
#include "printing/movie_recorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "platform/answers.h"
#include "platform/dc.h"
#include "platform/movie_file.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "printing/movie_storage.h"
#include "tests/foundation/file_probe.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/movie_files.h"
#include "tests/support/pixels.h"
#include "tests/support/press_view.h"
#include "views/frame_trackers.h"

namespace {

namespace fs = std::filesystem;
using platform::ProbeMouse;

const char kNoRoom[] = "Not enough memory or disk space for animation";
const char kMovieError[] =
    "An error has occurred while creating the AVI file.  This may be due to disk space "
    "limitations, or it may be caused by the selection of a compressor not suitable for the "
    "type of AVI file being created.";

// Memory and free disk space as the test says.
class TStorageAnswers final : public TMovieStorageSource {
public:
    // Called by the recorder through the installed source, so a test sets a limit by assigning to
    // memory or disk just before NewMovie.
    std::uint64_t TotalPhysicalMemory() override { return memory; }
    // The path is ignored and the query always succeeds; the count lets a test prove that the disk
    // was never asked about.
    bool DiskFreeBytes(const std::string& /*path*/, std::uint64_t* bytes) override {
        ++diskQueries;
        *bytes = disk;
        return true;
    }
    // The defaults of 1 TiB each are far above what these tests record, so a test that sets
    // neither is not refused for want of room.
    std::uint64_t memory = 1ull << 40;
    std::uint64_t disk = 1ull << 40;
    int diskQueries = 0;
};

// Counts the frame buffers made.
class TCountedBuffers final : public TFrameBufferSource {
public:
    // Counts first, then hands over to the base class, so the frames get real buffers and only the
    // number is observed.
    std::unique_ptr<ByteBuffer> NewBuffer() override {
        ++made;
        return TFrameBufferSource::NewBuffer();
    }
    int made = 0;
};

// A recorder's port: an image device of the size, current while the fixture lives.
class MovieRecorder : public testing::Test {
protected:
    void SetUp() override { MovieStorageSource().Install(&storage); }
    // The installed sources and the write limit outlive a single test, and gtest runs this also
    // after a failed ASSERT, so they are reset here rather than at the end of each test body.
    void TearDown() override {
        MovieStorageSource().Install(nullptr);
        FrameBufferSource().Install(nullptr);
        SetFileWriteLimitForTest(-1);
    }

    void OpenPort(int width, int height) {
        device = std::make_unique<platform::ImageDevice>(width, height);
        // The guard keeps the port set up on the device for the rest of the test, so the device
        // has to be made first.
        guard = std::make_unique<TPortGuard>(&port, device.get(), PortGuardMode::kBeginDrawing);
    }

    // Frame n: every pixel of the rectangle a colour of its position and n (noise when
    // noisy), so that no two frames agree.
    void DrawFrame(const IntRect& r, int n, bool noisy = false) {
        // Seeding with n makes the noise of a frame the same on every run.
        std::mt19937 random(static_cast<unsigned>(n));
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                // Without noise red makes stripes four pixels wide that shift with n: at x 10 in
                // frame 3 it is 10 / 4 * 20 + 33 = 73.
                const int red =
                    noisy ? static_cast<int>(random() % 256) : (x / 4 * 20 + n * 11) % 256;
                const int green = noisy ? static_cast<int>(random() % 256) : (y * 7) % 256;
                // Blue keeps its pattern of 8-pixel squares even in a noisy frame. In frame 3 it
                // is 120 or 220. For frames 1 to 4 and 7 it is never 0, so no pixel of theirs is
                // black, which the tests that count black pixels rely on.
                const int blue = (n * 40 + (x / 8 + y / 8) % 2 * 100) % 256;
                device->SetPixel({x, y}, platform::MakeColour(red, green, blue));
            }
        }
    }

    platform::PixelImage Crop(const IntRect& r) const {
        return testsupport::Cropped(testsupport::PixelsOf(*device),
                                    {r.left, r.top, r.right, r.bottom});
    }

    // Wipes the drawn frame off the device, so that pixels found after ShowFrame can only come
    // from the recorder. The square of 16384 pixels is larger than any port opened here.
    void Clear() {
        platform::Brush black(platform::MakeColour(0, 0, 0));
        device->FillRect({0, 0, 1 << 14, 1 << 14}, black.Get());
    }

    static void QueueCodec(const std::string& name) {
        platform::ModalAnswer answer;
        answer.kind = "codec";
        // An empty name presses button 2, Cancel; any other name is chosen with button 1.
        answer.button = name.empty() ? 2 : 1;
        answer.text = name;
        platform::QueueAnswer(std::move(answer));
    }

    // Sets a movie file of the rectangle up, answering the save dialog with path and the
    // encoder list with codec ("" Cancel).
    static bool StartMovie(TMovieRecorder* recorder, const IntRect& r, const std::string& path,
                           const std::string& codec, std::int16_t* count) {
        // The answers are queued in the order the dialogs open, the file first and the encoder
        // second.
        QueueFileAnswer("save", path);
        QueueCodec(codec);
        return recorder->NewMovie(kMovieFile, r.left, r.top, r.right, r.bottom, count, true);
    }

    static std::string MovieFolder(const std::string& name) {
        const fs::path folder = fs::path(testing::TempDir()) / name;
        // Removes what an earlier run left behind, so that a later check for an empty folder
        // speaks of this test alone.
        fs::remove_all(folder);
        fs::create_directories(folder);
        return folder.string();
    }

    TStorageAnswers storage;
    // Members are destroyed in reverse order: the guard goes first, then the port, then the device
    // both refer to. Keep this order.
    std::unique_ptr<platform::ImageDevice> device;
    TGraphicsPort port;
    std::unique_ptr<TPortGuard> guard;
};

// 640 x 480 at 32 bits: rows of 2560 bytes, 1228800 bytes a frame.
constexpr std::uint64_t kVgaFrameBytes = 640ull * 4 * 480;

TEST_F(MovieRecorder, FramesGoToMemoryThenDiskThenNowhere) {
    OpenPort(640, 480);
    // 200 frames of 1228800 bytes, 245760000 in all.
    const std::uint64_t need = kVgaFrameBytes * 200;
    struct Case {
        const char* name;
        std::uint64_t memory;
        std::uint64_t disk;
        bool ok;
        std::int32_t storage;
    };
    // Both bounds are strict. Memory equal to the need is refused and one byte more is taken; on
    // disk 245760000 + 20971520 = 266731520 bytes free is still too little and one more is enough.
    // The first case has no disk at all, which shows that frames in memory need none.
    const Case cases[] = {
        {"memory above the frames", need + 1, 0, true, kMovieInMemory},
        {"memory refused, disk with 20 MiB to spare", need, need + 20971520 + 1, true,
         kMovieOnDisk},
        {"memory refused, disk without 20 MiB to spare", need, need + 20971520, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage.memory = c.memory;
        storage.disk = c.disk;
        // Only the refused case raises an alert, so only it queues an answer; the pending count of
        // 0 below then shows that the alert did open.
        if (!c.ok) {
            platform::QueueMessageAnswer(1);
        }
        TMovieRecorder recorder;
        std::int16_t count = 200;
        ASSERT_EQ(recorder.NewMovie(kMovieInMemoryOrOnDisk, 0, 0, 640, 480, &count, false), c.ok);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        if (!c.ok) {
            EXPECT_EQ(platform::LastModalText(), kNoRoom);
            // A refusal writes 0 back through the count pointer, so a caller must not go on using
            // the number it asked for.
            EXPECT_EQ(count, 0);
            EXPECT_EQ(recorder.GetFrameCount(), 0);
            EXPECT_TRUE(recorder.FrameFilePath().empty());
            continue;
        }
        EXPECT_EQ(count, 200);
        EXPECT_EQ(recorder.GetFrameCount(), 200);
        EXPECT_EQ(recorder.Storage(), c.storage);
        // Copied before CloseMovie, so that the check after closing still knows which file to look
        // for.
        const std::string file = recorder.FrameFilePath();
        EXPECT_EQ(file.empty(), c.storage == kMovieInMemory);
        if (!file.empty()) {
            // The file has its full size before any frame is saved, so a frame can be written at
            // its place in any order.
            EXPECT_EQ(fs::file_size(file), need);
        }
        recorder.CloseMovie();
        EXPECT_TRUE(file.empty() || !fs::exists(file));
    }
}

TEST_F(MovieRecorder, FramesBeyondTheAddressSpaceFailBeforeAnyAllocation) {
    OpenPort(640, 480);
    // Declared before the recorder so that it is destroyed after it.
    TCountedBuffers buffers;
    FrameBufferSource().Install(&buffers);
    // 1748 x 1228800 = 2147942400, just above 2^31 - 1 (1747 frames would fit).
    platform::QueueMessageAnswer(1);
    TMovieRecorder recorder;
    // The fixture's memory answer of 1 TiB would allow these frames, so the refusal can only come
    // from the address-space limit.
    std::int16_t count = 1748;
    EXPECT_FALSE(recorder.NewMovie(kMovieInMemoryOrOnDisk, 0, 0, 640, 480, &count, false));
    EXPECT_EQ(platform::LastModalText(), kNoRoom);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(buffers.made, 0);
    // The limit ends the attempt outright: the recorder does not turn to the disk as it does when
    // memory is short.
    EXPECT_EQ(storage.diskQueries, 0);
}

TEST_F(MovieRecorder, DiskFramesSavedOutOfOrderLandInTheirPlacesAndShowBack) {
    OpenPort(60, 40);
    storage.memory = 0; // memory refused
    const IntRect r{10, 5, 41, 25}; // an odd width: 31 x 20
    // 124 bytes a row and 2480 a frame, with no extra bytes between rows or frames.
    const std::uint64_t frameBytes = 31ull * 4 * 20;
    TMovieRecorder recorder;
    std::int16_t count = 4;
    ASSERT_TRUE(recorder.NewMovie(kMovieInMemoryOrOnDisk, r.left, r.top, r.right, r.bottom,
                                  &count, false));
    ASSERT_EQ(recorder.Storage(), kMovieOnDisk);
    // Five entries for four frames, so that the frame number is the index; entry 0 stays empty.
    std::vector<platform::PixelImage> drawn(5);
    // A recorder that merely appended would put frame 3 first in the file and fail the comparison
    // below.
    for (const int n : {3, 1, 4, 2}) {
        DrawFrame(r, n);
        drawn[static_cast<std::size_t>(n)] = Crop(r);
        ASSERT_TRUE(recorder.SaveFrame(static_cast<std::int16_t>(n)));
    }
    // Frame n's bytes (blue, green, red, 0 per pixel, rows top-down) at B x (n - 1).
    std::ifstream file(recorder.FrameFilePath(), std::ios::binary);
    std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
    ASSERT_EQ(bytes.size(), frameBytes * 4);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const platform::PixelImage& image = drawn[static_cast<std::size_t>(n)];
        // Frame 3, for example, starts at 2480 * 2 = 4960.
        const std::size_t at = frameBytes * static_cast<std::size_t>(n - 1);
        for (std::size_t p = 0; p < image.pixels.size(); ++p) {
            const std::uint32_t rgb = image.pixels[p];
            ASSERT_EQ(bytes[at + 4 * p], rgb & 0xFF);
            ASSERT_EQ(bytes[at + 4 * p + 1], (rgb >> 8) & 0xFF);
            ASSERT_EQ(bytes[at + 4 * p + 2], (rgb >> 16) & 0xFF);
        }
    }
    // Shown in an order different from both the saving order and the file order, so each frame
    // must be found by its number.
    for (const int n : {2, 4, 1, 3}) {
        SCOPED_TRACE(n);
        Clear();
        ASSERT_TRUE(recorder.ShowFrame(static_cast<std::int16_t>(n)));
        EXPECT_EQ(testsupport::DifferingPixels(Crop(r), drawn[static_cast<std::size_t>(n)]), 0);
        // 2400 - 620 = 1780 pixels must still be black: ShowFrame may draw only inside the
        // recorded rectangle.
        EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(*device), 0), 60 * 40 - 31 * 20);
    }
    const std::string path = recorder.FrameFilePath();
    recorder.CloseMovie();
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(MovieRecorder, CompressedFramesShowBackExactlyAlsoWhenTheyDoNotShrink) {
    OpenPort(40, 30);
    const IntRect r{0, 0, 33, 30};
    TMovieRecorder recorder;
    // Set before NewMovie, which prepares the storage of the frames.
    recorder.SetCompressFrames(true);
    std::int16_t count = 3;
    ASSERT_TRUE(recorder.NewMovie(kMovieInMemoryOrOnDisk, r.left, r.top, r.right, r.bottom,
                                  &count, false));
    ASSERT_EQ(recorder.Storage(), kMovieInMemory);
    std::vector<platform::PixelImage> drawn(4);
    for (int n = 1; n <= 3; ++n) {
        // Only frame 2 is noise; frames 1 and 3 have a regular pattern that compresses.
        DrawFrame(r, n, n == 2);
        drawn[static_cast<std::size_t>(n)] = Crop(r);
        ASSERT_TRUE(recorder.SaveFrame(static_cast<std::int16_t>(n)));
    }
    EXPECT_FALSE(recorder.FrameKeptRaw(1));
    EXPECT_TRUE(recorder.FrameKeptRaw(2)); // noise grows when encoded
    // Saved again over a frame that compressed: noise cannot fit its smaller buffer.
    DrawFrame(r, 7, true);
    // The expected picture is replaced too, since the last loop must find the second version of
    // frame 1.
    drawn[1] = Crop(r);
    ASSERT_TRUE(recorder.SaveFrame(1));
    EXPECT_TRUE(recorder.FrameKeptRaw(1));
    // Frames 2 and 3 are checked again as well, to show that saving frame 1 anew did not disturb
    // its neighbours.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        Clear();
        ASSERT_TRUE(recorder.ShowFrame(static_cast<std::int16_t>(n)));
        EXPECT_EQ(testsupport::DifferingPixels(Crop(r), drawn[static_cast<std::size_t>(n)]), 0);
    }
}

TEST_F(MovieRecorder, ProgressTitlesNameTheStorage) {
    OpenPort(20, 20);
    TMovieRecorder recorder;
    std::int16_t count = 2;
    ASSERT_TRUE(recorder.NewMovie(kMovieInMemoryOrOnDisk, 0, 0, 20, 20, &count, false));
    EXPECT_EQ(recorder.ProgressTitle(), "Preparing to save animation to Memory");
    // Frame 1 is skipped on purpose: the title gives the number of the frame saved, not how many
    // were saved.
    ASSERT_TRUE(recorder.SaveFrame(2));
    EXPECT_EQ(recorder.ProgressTitle(), "Saving animation frame 2 to Memory");
    ASSERT_TRUE(recorder.ShowFrame(2));
    EXPECT_EQ(recorder.ProgressTitle(), ""); // playback ends the progress
    // Frames are numbered from 1 to the count, so 3 of 2 and 0 are both refused by the return
    // value.
    EXPECT_FALSE(recorder.ShowFrame(3));
    EXPECT_FALSE(recorder.SaveFrame(0));
}

TEST_F(MovieRecorder, MovieFileReadsBackThroughFfprobeAndFfmpeg) {
    OpenPort(100, 70);
    const IntRect r{10, 5, 74, 53}; // 64 x 48
    const std::string path = MovieFolder("lossless") + "/turn.avi";
    TMovieRecorder recorder;
    std::int16_t count = 20;
    ASSERT_TRUE(StartMovie(&recorder, r, path, "Lossless (FFV1)", &count));
    EXPECT_EQ(recorder.Storage(), kMovieFile);
    platform::PixelImage seventh;
    for (int n = 1; n <= 20; ++n) {
        DrawFrame(r, n);
        if (n == 7) {
            seventh = Crop(r);
        }
        ASSERT_TRUE(recorder.SaveFrame(static_cast<std::int16_t>(n))) << n;
    }
    Clear();
    // Shown while the movie is still open, so the recorder can play a frame back before the file
    // is finished.
    ASSERT_TRUE(recorder.ShowFrame(7));
    EXPECT_EQ(testsupport::DifferingPixels(Crop(r), seventh), 0);
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(*device), 0), 100 * 70 - 64 * 48);
    // The file is probed only after it has been closed.
    recorder.CloseMovie();

    testsupport::MovieInfo info;
    ASSERT_TRUE(testsupport::ReadMovieInfo(path, &info)) << "ffprobe cannot read " << path;
    EXPECT_EQ(info.container, "avi");
    EXPECT_EQ(info.codec, "ffv1");
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 48);
    EXPECT_EQ(info.frameRate, "10/1");
    EXPECT_EQ(info.frames, 20);
    platform::PixelImage decoded;
    // The decoder helper counts from 0, so index 6 is frame 7. The codec is lossless, hence no
    // differing pixel is allowed.
    ASSERT_TRUE(testsupport::DecodeMovieFrame(path, 6, &decoded));
    EXPECT_EQ(testsupport::DifferingPixels(decoded, seventh), 0);
}

TEST_F(MovieRecorder, EveryEncoderOfTheListWritesAReadableFile) {
    OpenPort(64, 48);
    const std::vector<std::string> names = platform::MovieEncoderNames();
    // Guards the loop below, which uses the index of a name to look up the expected codec; the two
    // lists must stay in the same order.
    ASSERT_EQ(names.size(), 4u);
    const char* const codecs[] = {"rawvideo", "ffv1", "mjpeg", "mpeg4"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string path = MovieFolder("encoder" + std::to_string(i)) + "/m.avi";
        TMovieRecorder recorder;
        std::int16_t count = 3;
        ASSERT_TRUE(StartMovie(&recorder, {0, 0, 64, 48}, path, names[i], &count));
        for (int n = 1; n <= 3; ++n) {
            DrawFrame({0, 0, 64, 48}, n);
            ASSERT_TRUE(recorder.SaveFrame(static_cast<std::int16_t>(n)));
        }
        recorder.CloseMovie();
        testsupport::MovieInfo info;
        ASSERT_TRUE(testsupport::ReadMovieInfo(path, &info));
        // Only the codec and the frame count are compared, not the pixels, because mjpeg and mpeg4
        // are lossy.
        EXPECT_EQ(info.codec, codecs[i]);
        EXPECT_EQ(info.frames, 3);
    }
}

TEST_F(MovieRecorder, CancelInTheEncoderListMakesNoFile) {
    OpenPort(64, 48);
    const std::string folder = MovieFolder("cancelled");
    TMovieRecorder recorder;
    std::int16_t count = 5;
    EXPECT_FALSE(StartMovie(&recorder, {0, 0, 64, 48}, folder + "/none.avi", "", &count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    // The save dialog was answered with a path before the cancel, yet nothing may be left there.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(MovieRecorder, AMovieFileWithoutRoomOrFolderIsRefusedWithItsAlert) {
    OpenPort(64, 48);
    const std::string folder = MovieFolder("refused");
    struct Case {
        const char* name;
        std::string path;
        std::uint64_t disk;
        const char* alert;
    };
    // 64 x 48 at 32 bits: 12288 bytes a frame, 10 frames and 20 MiB to spare.
    const Case cases[] = {
        {"no room for the frames", folder + "/full.avi", 122880 + 20971520,
         "Not enough memory for animation"},
        {"a folder that does not exist", folder + "/missing/m.avi", 1ull << 40,
         "Unable to open AVI file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case offers exactly 122880 + 20971520 = 21094400 bytes, the largest amount
        // that is still refused.
        storage.disk = c.disk;
        QueueFileAnswer("save", c.path);
        // Only the file's answer and the alert's are queued, none for the encoder list; all must
        // be used up by the end of the case.
        platform::QueueMessageAnswer(1);
        TMovieRecorder recorder;
        std::int16_t count = 10;
        EXPECT_FALSE(recorder.NewMovie(kMovieFile, 0, 0, 64, 48, &count, true));
        EXPECT_EQ(platform::LastModalText(), c.alert);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(MovieRecorder, AFullDiskPartWayShowsTheMovieErrorAndLeavesNoFile) {
    OpenPort(64, 48);
    const std::string folder = MovieFolder("full");
    TMovieRecorder recorder;
    std::int16_t count = 20;
    ASSERT_TRUE(StartMovie(&recorder, {0, 0, 64, 48}, folder + "/cut.avi", "Lossless (FFV1)",
                           &count));
    // Set after the movie has started, so the failure comes while frames are being saved and not
    // on opening the file.
    SetFileWriteLimitForTest(40000); // a few frames of noise, 12 KiB each unencoded
    platform::QueueMessageAnswer(1);
    int saved = 0;
    for (int n = 1; n <= 20; ++n) {
        // Red and green are random, about 6144 bytes a frame that no lossless encoder can remove.
        // Twenty frames need some 122880 bytes, three times the limit, so the loop cannot reach
        // its end.
        DrawFrame({0, 0, 64, 48}, n, true);
        if (!recorder.SaveFrame(static_cast<std::int16_t>(n))) {
            break;
        }
        ++saved;
    }
    // A range and not an exact number, since how many frames fit depends on the encoder's output.
    EXPECT_GT(saved, 0);
    EXPECT_LT(saved, 20);
    EXPECT_EQ(platform::LastModalText(), kMovieError);
    // The failed SaveFrame has closed the movie itself, without a call to CloseMovie.
    EXPECT_EQ(recorder.GetFrameCount(), 0); // closed
    EXPECT_FALSE(recorder.ShowFrame(1));
    EXPECT_TRUE(fs::is_empty(folder));
}

// Played back under the mouse in a window, the recorder shows the frame at the mouse.
TEST_F(MovieRecorder, ScrubbingInAWindowShowsTheRecordedFrameUnderTheMouse) {
    platform::Window* view = nullptr;
    platform::Window* frame =
        testsupport::CreatePressViewFrame("Frames", {0, 0, 200, 120}, {0, 0, 160, 90}, &view);
    std::vector<platform::PixelImage> drawn;
    platform::PixelImage shown;
    {
        TGraphicsPort windowPort(&view->Surface());
        // The inner block ends the guard and the port before the window whose surface they use is
        // destroyed.
        TPortGuard windowGuard(&windowPort, nullptr, PortGuardMode::kBeginDrawing);
        platform::Dc& screen = view->Surface().Device();
        const IntRect r{0, 0, 160, 90};
        TMovieRecorder recorder;
        std::int16_t count = 8;
        ASSERT_TRUE(MovieRecorderStart(kMovieInMemoryOrOnDisk, r.left, r.top, r.right,
                                       r.bottom, &count, &recorder));
        // Each frame has its own background and a blue mark 15 pixels further right, so any two
        // differ.
        for (int n = 1; n <= 8; ++n) {
            platform::Brush brush(platform::MakeColour(n * 30, 255 - n * 20, 60));
            screen.FillRect({0, 0, 160, 90}, brush.Get());
            platform::Brush mark(platform::MakeColour(0, 0, 255));
            screen.FillRect({n * 15, 10, n * 15 + 10, 30}, mark.Get());
            drawn.push_back(
                testsupport::Cropped(testsupport::PixelsOf(screen), {0, 0, 160, 90}));
            ASSERT_TRUE(MovieRecorderFrameOp(static_cast<std::int16_t>(n), &recorder));
        }
        // 8 x 100 / 160 = 5 at x 100; the press is held and its release ends the playback.
        std::uint32_t time = 3000000000u;
        for (const ProbeMouse action :
             {ProbeMouse::kMove, ProbeMouse::kPress, ProbeMouse::kRelease}) {
            ASSERT_TRUE(platform::PostMouseEvent(view, action, platform::ProbeButton::kLeft, 100,
                                                 40, time += 100));
        }
        // The mouse events are already waiting in the queue, so the tracking runs through them
        // without a user.
        MovieRecorderTrack(2, &recorder);
        shown = testsupport::Cropped(testsupport::PixelsOf(screen), {0, 0, 160, 90});
        MovieRecorderClose(&recorder);
    }
    platform::ProcessPendingEvents();
    platform::DestroyWindow(frame);
    // The vector counts from 0, so entry 4 is frame 5.
    EXPECT_EQ(testsupport::DifferingPixels(shown, drawn[4]), 0);
    // Frame 8 was the last one drawn on the screen; differing from it proves that the playback
    // repainted the window.
    EXPECT_GT(testsupport::DifferingPixels(shown, drawn[7]), 0);
}

} // namespace

namespace {

// Whether this process has mapped a file whose name holds part.
bool Maps(const std::string& part) {
    // Linux lists the mapped files of the process here, one mapping a line. If the list cannot be
    // opened the loop does not run and the answer is false.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

// A process that records no movie maps none of the video libraries; the first movie the
// program makes loads them. Checked in a process of its own, so no earlier test has loaded them.
TEST(MovieLibraries, AreLoadedWhenAMovieIsFirstMadeAndNotBefore) {
    // This style starts the test program anew for the child. A plain fork would inherit libraries
    // that earlier tests had already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The order inside matters: the maps are read before the first call into the movie code, and
    // libavcodec must appear after it. Exit code 0 stands for all the conditions together.
    EXPECT_EXIT(
        {
            const bool before = Maps("libavcodec") || Maps("libavformat") || Maps("libswscale");
            const bool missing = !platform::MissingMovieLibrary().empty();
            const bool offered = !platform::MovieEncoderNames().empty();
            std::exit(!before && !missing && offered && Maps("libavcodec") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
