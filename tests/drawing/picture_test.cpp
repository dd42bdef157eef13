// Recorded pictures: the frame in hundredths of a millimetre, the play limits, comments and
// their delivery, the sampler played back at its own and at half size against direct
// drawing, the port rectangle while recording, the clipboard and the bytes.
#include "drawing/picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/fill_patterns.h"
#include "drawing/graphics_port.h"
#include "platform/clipboard.h"
#include "platform/picture_records.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/drawing/sampler.h"
#include "tests/support/pixels.h"

namespace {

using platform::Rect;
using testsupport::PixelsOf;

// A picture that notes the comments playback hands it.
class CommentLog : public TkvPicture {
public:
    void OnComment(std::int16_t kind, std::int16_t length, const std::uint8_t* data) override {
        kinds.push_back(kind);
        lengths.push_back(length);
        // The data is taken by its length, not up to a terminating zero. The texts run together in
        // one string, and the lengths tell where one ends.
        text.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    }
    std::vector<int> kinds;
    std::vector<int> lengths;
    std::string text;
};

// A window with its port current and drawing: recording needs a current port's window.
class PictureTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so the window exists before the port
    // that draws on its surface. The guard follows in the body, once the patterns are ready.
    PictureTest() : window(400, 300, "Picture"), port(&window.Surface()) {
        InitPatterns();
        guard = std::make_unique<TPortGuard>(&port, nullptr, PortGuardMode::kBeginDrawing);
    }
    ~PictureTest() override {
        // The guard goes first, while the port and window it refers to still exist.
        guard.reset();
        FreePatterns();
        // Tests change these two settings for the whole process. Resetting them here also covers a
        // test that stopped at a failed assertion.
        SetPrintingFlag(false);
        SetNTFamilyOverride(std::nullopt);
    }

    // The picture played into a fresh white image of the size.
    platform::PixelImage Played(TkvPicture& picture, const Rect& rect, int width, int height) {
        platform::ImageDevice image(width, height);
        TGraphicsPort imagePort;
        {
            // The block ends drawing on the image before its pixels are read.
            TPortGuard onImage(&imagePort, &image, PortGuardMode::kBeginDrawing);
            // The function returns the image, so the success of Play is kept in a member for the
            // test to check.
            played = picture.Play(rect);
        }
        return PixelsOf(image);
    }
    // The sampler drawn straight into an image.
    static platform::PixelImage Direct(int divisor) {
        // Divisor 1 gives 400x300 and divisor 2 gives 200x150, the sizes the playback tests
        // compare with.
        platform::ImageDevice image(400 / divisor, 300 / divisor);
        TGraphicsPort imagePort;
        {
            TPortGuard onImage(&imagePort, &image, PortGuardMode::kBeginDrawing);
            DrawSampler(divisor);
        }
        return PixelsOf(image);
    }

    platform::PlainSurfaceWindow window;
    TGraphicsPort port;
    // Held by pointer so that a test can end it early and run without a current port.
    std::unique_ptr<TPortGuard> guard;
    bool played = false;
};

// Records one red rectangle and the given comments (kind, text) before it.
void RecordRectangle(TkvPicture& picture,
                     const std::vector<std::pair<int, std::string>>& comments) {
    picture.BeginRecording({0, 0, 40, 30}, nullptr);
    for (const auto& [kind, text] : comments) {
        // The length goes along explicitly, so the string's terminating zero is not recorded.
        picture.AddComment(kind, static_cast<std::int32_t>(text.size()), text.data());
    }
    // BeginRecording has made the recording's own port current, so this colour and the rectangle
    // go into the picture and not to the window.
    CurrentPort()->SetForeColourRef(platform::MakeColour(255, 0, 0));
    // Covers 15 x 10 = 150 pixels, the number of red ones expected when the picture is played at
    // its own size.
    CurrentPort()->PaintRect({5, 5, 20, 15});
    picture.EndRecording();
}

TEST_F(PictureTest, FrameIsConvertedWithTheReferencesPhysicalSize) {
    // 1024 pixels over 320 mm (81.28 dpi): 31.25 hundredths of a millimetre per pixel;
    // 768 over 240 likewise. The right and bottom edges are the last pixels inside.
    platform::ImageDevice reference(1024, 768, 81);
    // The size in millimetres is set explicitly, and the expected values follow from it: 320 /
    // 1024 is 0.3125 mm per pixel.
    platform::SetPhysicalSizeMm(reference, 320, 240);
    struct Case {
        const char* name;
        Rect frame;
        Rect mm;
    };
    // In the second case -3 gives -93.75 and becomes -93, not -94, and 1 gives 31.25 and becomes
    // 31. The right edge is (11 - 1) x 31.25 = 312.5, cut to 312, and the bottom is (3 - 1) x
    // 31.25 = 62.5, cut to 62.
    const Case cases[] = {
        {"(101 - 1) x 31.25", {0, 0, 101, 101}, {0, 0, 3125, 3125}},
        {"truncated toward zero", {-3, 1, 11, 3}, {-93, 31, 312, 62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TkvPicture picture;
        ASSERT_TRUE(picture.BeginRecording(c.frame, &reference));
        EXPECT_EQ(picture.RecordingState(), TkvPicture::kRecording);
        picture.EndRecording();
        EXPECT_EQ(picture.RecordingState(), TkvPicture::kClosed);
        EXPECT_EQ(picture.Recorded().FrameMm100(), c.mm);
        // The bounds stay in pixels with the exclusive right and bottom edges; the conversion
        // affects the frame alone.
        EXPECT_EQ(picture.Recorded().Bounds(), c.frame);
    }
    // Without any reference context the frame goes in unconverted.
    guard.reset();
    TkvPicture picture;
    ASSERT_TRUE(picture.BeginRecording({0, 0, 101, 101}, nullptr));
    EXPECT_EQ(CurrentPort(), nullptr); // no window, so no port is current
    picture.EndRecording();
    // Neither the scale nor the step back by one pixel is applied: 101 stays 101, where the first
    // case above gave 3125.
    EXPECT_EQ(picture.Recorded().FrameMm100(), (Rect{0, 0, 101, 101}));
}

TEST_F(PictureTest, PlayRefusesCornersBeyondTheCoordinateLimit) {
    TkvPicture picture;
    RecordRectangle(picture, {});
    struct Case {
        const char* name;
        bool ntFamily;
        Rect rect;
        bool plays;
    };
    // Outside the NT family the cases put the accepted range at -0x7fff to 0x7ffe, both included.
    // Inside it, 0xfffdf still plays and 0xfffe0 is the first refused. The rows sit on either side
    // of these edges.
    const Case cases[] = {
        {"0x7fff outside the NT family", false, {0, 0, 0x7fff, 10}, false},
        {"0x7ffe outside the NT family", false, {0, 0, 0x7ffe, 10}, true},
        {"-0x7fff is included", false, {-0x7fff, 0, 10, 10}, true},
        {"-0x8000 is not", false, {-0x8000, 0, 10, 10}, false},
        {"0x7fff in the NT family", true, {0, 0, 0x7fff, 10}, true},
        {"0xfffdf in the NT family", true, {0, 0, 10, 0xfffdf}, true},
        {"0xfffe0 in the NT family", true, {0, 0, 10, 0xfffe0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forces the family whatever system the test runs on; the fixture's destructor takes the
        // override away again.
        SetNTFamilyOverride(c.ntFamily);
        // The image can be tiny because the result of Play is what counts here, not the pixels.
        Played(picture, c.rect, 10, 10);
        EXPECT_EQ(played, c.plays);
    }
    // A picture that was never recorded has nothing to play and reports failure.
    TkvPicture empty;
    Played(empty, {0, 0, 10, 10}, 10, 10);
    EXPECT_FALSE(played);
}

TEST_F(PictureTest, CommentsGoToOnCommentAndTheRestPlaysUnlessSwitchedOff) {
    const std::uint32_t red = testsupport::Rgb(255, 0, 0);
    {
        SCOPED_TRACE("one comment of kind 140");
        CommentLog picture;
        // A comment with no data is still recorded as long as recording is under way, and it
        // arrives with its kind.
        RecordRectangle(picture, {{140, ""}});
        EXPECT_TRUE(picture.HasComments());
        const platform::PixelImage image = Played(picture, {0, 0, 40, 30}, 40, 30);
        EXPECT_EQ(picture.kinds, std::vector<int>{140});
        EXPECT_EQ(testsupport::CountColour(image, red), 15 * 10);
    }
    {
        SCOPED_TRACE("play-records off: comments only");
        CommentLog picture;
        RecordRectangle(picture, {{130, "ab"}, {141, "cde"}});
        picture.SetPlayRecords(false);
        const Rect rect{0, 0, 40, 30};
        // Played calls Play, so the image is set up by hand here to go through PlayAndReset
        // instead.
        platform::ImageDevice image(40, 30);
        TGraphicsPort imagePort;
        {
            TPortGuard onImage(&imagePort, &image, PortGuardMode::kBeginDrawing);
            // The rectangle is passed by address here, while Play takes it by reference.
            EXPECT_TRUE(picture.PlayAndReset(&rect));
        }
        EXPECT_EQ(testsupport::CountColour(PixelsOf(image), red), 0);
        EXPECT_EQ(picture.kinds, (std::vector<int>{130, 141}));
        EXPECT_EQ(picture.lengths, (std::vector<int>{2, 3}));
        // "ab" and "cde" arrive in recorded order, with the lengths 2 and 3 marking the split.
        EXPECT_EQ(picture.text, "abcde");
        EXPECT_TRUE(picture.PlayRecords()); // set again by PlayAndReset
    }
}

// The comment records of a picture's bytes: their payload sizes.
std::vector<std::size_t> CommentSizes(const TkvPicture& picture) {
    std::vector<std::uint8_t> bytes;
    // An EXPECT is used because the ASSERT macros return without a value, which a function
    // returning a vector does not allow.
    EXPECT_TRUE(picture.GetBits(&bytes));
    std::vector<std::size_t> sizes;
    // Walks the records in order and keeps the payload size of the comments, skipping the drawing
    // records.
    platform::picture_io::ForEachRecord(
        bytes, [&sizes](std::uint16_t type, const std::uint8_t*, std::size_t size) {
            if (type == platform::kRecComment) {
                sizes.push_back(size);
            }
        });
    return sizes;
}

TEST_F(PictureTest, AddCommentWritesOnlyWhileRecordingAndWithinItsLengths) {
    const std::uint8_t data[3] = {1, 2, 3};
    TkvPicture picture;
    picture.AddComment(140, 0, nullptr); // empty: nothing
    picture.BeginRecording({0, 0, 10, 10}, nullptr);
    picture.AddComment(140, 3, data);     // 8 bytes of kind and length, 3 of data
    picture.AddComment(140, -1, data);    // would be negative as 16 bits: nothing
    // 32768 is one more than the largest signed 16-bit value, 32767.
    picture.AddComment(140, 32768, data); // likewise
    picture.AddComment(140, 2, nullptr);  // no data: nothing
    picture.EndRecording();
    picture.AddComment(140, 0, nullptr); // closed: nothing
    // A single record remains, of 8 + 3 = 11 bytes. The five other calls, before, during and after
    // recording, have left nothing.
    EXPECT_EQ(CommentSizes(picture), std::vector<std::size_t>{11});
}

TEST_F(PictureTest, RecordingAgainStartsAfresh) {
    TkvPicture reused;
    reused.BeginRecording({0, 0, 50, 50}, nullptr);
    // This first recording leaves a clip, a null pen and a moved position behind. If any of them
    // leaked into the next one, its bytes would differ from those of a fresh picture.
    CurrentPort()->SetClipRect({0, 0, 8, 8});
    platform::Dc* dc = CurrentPort()->Context();
    dc->SelectObject(platform::GetStockObject(platform::kStockNullPen));
    dc->MoveTo({33, 44});
    reused.EndRecording();
    RecordRectangle(reused, {{130, "x"}});
    TkvPicture fresh;
    RecordRectangle(fresh, {{130, "x"}});
    // Comparing bytes is stricter than comparing pixels, since it also catches state records that
    // do not show in the image.
    EXPECT_EQ(reused.Recorded().Bytes(), fresh.Recorded().Bytes());
}

TEST_F(PictureTest, StatesOfDiscardAndTheClipboardGuards) {
    TkvPicture picture;
    picture.Discard();
    EXPECT_EQ(picture.RecordingState(), TkvPicture::kEmpty);
    // The 9 is a marker: a refused GetBits must leave the caller's vector untouched, not empty it.
    std::vector<std::uint8_t> bytes{9};
    EXPECT_FALSE(picture.GetBits(&bytes));
    EXPECT_EQ(bytes, std::vector<std::uint8_t>{9});

    // Text placed beforehand shows whether a refused copy emptied the clipboard on its way.
    ASSERT_EQ(platform::SetClipboardText("kept"), platform::kClipboardOk);
    EXPECT_FALSE(picture.CopyToClipboard()); // empty
    picture.BeginRecording({0, 0, 10, 10}, nullptr);
    EXPECT_FALSE(picture.CopyToClipboard()); // recording
    std::string text;
    EXPECT_TRUE(platform::GetClipboardText(&text));
    EXPECT_EQ(text, "kept");
    // Discard also works in the middle of a recording: it drops the picture and closes the port
    // that BeginRecording made current.
    picture.Discard();
    EXPECT_EQ(picture.RecordingState(), TkvPicture::kEmpty);
    EXPECT_EQ(CurrentPort(), &port); // the temporary port is gone
}

TEST_F(PictureTest, SamplerPlaysBackAsDrawnDirectly) {
    CommentLog picture;
    ASSERT_TRUE(picture.BeginRecording({0, 0, 400, 300}, nullptr));
    // Recording swaps in a port of its own and marks that one as recording; the window's port is
    // neither current nor marked.
    EXPECT_NE(CurrentPort(), &port);
    EXPECT_TRUE(CurrentPort()->IsRecordingPicture());
    EXPECT_FALSE(port.IsRecordingPicture());
    picture.AddComment(130, 0, nullptr);
    picture.AddComment(140, 0, nullptr);
    // The sampler draws into whichever port is current, so the same routine serves the recording
    // and the direct images.
    DrawSampler();
    picture.AddComment(141, 0, nullptr);
    picture.AddComment(131, 0, nullptr);
    picture.EndRecording();
    EXPECT_EQ(CurrentPort(), &port);

    const platform::PixelImage own = Played(picture, {0, 0, 400, 300}, 400, 300);
    EXPECT_EQ(picture.kinds, (std::vector<int>{130, 140, 141, 131}));
    // At the recorded size there is no scaling, so not a single pixel may differ.
    EXPECT_EQ(testsupport::DifferingPixels(own, Direct(1)), 0);

    const platform::PixelImage half = Played(picture, {0, 0, 200, 150}, 200, 150);
    const platform::PixelImage directHalf = Direct(2);
    // Both halves are written out as images so that a difference can be looked at.
    testsupport::WritePng(half, "drawing_picture_half.png");
    testsupport::WritePng(directHalf, "drawing_sampler_half.png");
    // Scaled playback rounds coordinates differently from drawing at half size, so edges may be
    // off by a distance of 1.
    EXPECT_TRUE(testsupport::EqualWithinDistance(half, directHalf, 1));

    // The playback at half size has added the four kinds a second time, so the list is emptied
    // before the next check.
    picture.kinds.clear();
    picture.SetPlayRecords(false);
    const platform::PixelImage commentsOnly = Played(picture, {0, 0, 400, 300}, 400, 300);
    EXPECT_EQ(picture.kinds, (std::vector<int>{130, 140, 141, 131}));
    // With the drawing records off, the fresh white image stays white in all 120000 pixels,
    // although the four comments still arrive.
    EXPECT_EQ(testsupport::CountColour(commentsOnly, testsupport::Rgb(255, 255, 255)), 400 * 300);
}

TEST_F(PictureTest, PortRectIsTheFrameWhileRecordingForPrint) {
    TkvPicture picture;
    const Rect frame{10, 20, 110, 70};
    picture.BeginRecording(frame, nullptr);
    Rect r;
    CurrentPort()->GetPortRect(&r);
    EXPECT_EQ(r, (Rect{0, 0, 400, 300})); // not printing: the window's client rectangle
    // The same open port changes its answer as soon as the flag is set, so the flag is read on
    // each call and not stored when recording begins.
    SetPrintingFlag(true);
    CurrentPort()->GetPortRect(&r);
    EXPECT_EQ(r, frame);
    picture.EndRecording();
    // The flag is still set here. The window's port must not answer with the frame, because it is
    // not the one that recorded.
    port.GetPortRect(&r);
    EXPECT_NE(r, frame);
}

TEST_F(PictureTest, RecordingAtTakesBoundsThatHoldTheFrame) {
    TkvPicture picture;
    // Unlike BeginRecording, the frame comes as a pointer, and a null one is refused.
    EXPECT_FALSE(picture.BeginRecordingAt(nullptr, nullptr));
    const Rect frame{30, 40, 230, 140};
    ASSERT_TRUE(picture.BeginRecordingAt(&frame, nullptr));
    // Painted far from the edges, so bounds that reach the frame cannot come from this rectangle.
    CurrentPort()->PaintRect({50, 60, 70, 80}); // well inside
    picture.EndRecording();
    const Rect b = picture.Recorded().Bounds();
    // The bounds may be larger than the frame but must not cut into it, hence the inequalities.
    EXPECT_LE(b.left, frame.left);
    EXPECT_LE(b.top, frame.top);
    EXPECT_GE(b.right, frame.right);
    EXPECT_GE(b.bottom, frame.bottom);
    // The outline is invisible.
    const platform::PixelImage image = Played(picture, b, 400, 300);
    // White and colour 0 together must account for all 120000 pixels, so an outline in any other
    // colour would break the sum.
    EXPECT_EQ(testsupport::CountColour(image, testsupport::Rgb(255, 255, 255)),
              400 * 300 - testsupport::CountColour(image, {0, 0, 400, 300}, 0));
}

TEST_F(PictureTest, ClipboardAndBytesRoundTrip) {
    TkvPicture picture;
    picture.BeginRecording({0, 0, 400, 300}, nullptr);
    DrawSampler();
    picture.EndRecording();
    ASSERT_TRUE(picture.CopyToClipboard());
    // One copy offers the picture in three forms: its own records, a PNG and an SVG.
    const std::vector<std::string> formats = platform::ClipboardFormats();
    for (const char* type :
         {platform::kPictureMimeType, platform::kPngMimeType, platform::kSvgMimeType}) {
        SCOPED_TRACE(type);
        EXPECT_NE(std::find(formats.begin(), formats.end(), type), formats.end());
    }
    TkvPicture pasted;
    ASSERT_TRUE(pasted.PasteFromClipboard());
    EXPECT_EQ(pasted.RecordingState(), TkvPicture::kClosed);
    // The pasted picture is compared by playing both at the same size, which tests the records and
    // not just their presence.
    EXPECT_EQ(testsupport::DifferingPixels(Played(pasted, {0, 0, 400, 300}, 400, 300),
                                           Played(picture, {0, 0, 400, 300}, 400, 300)),
              0);

    std::vector<std::uint8_t> bits;
    ASSERT_TRUE(picture.GetBits(&bits));
    EXPECT_EQ(bits, picture.Recorded().Bytes());
    platform::Picture read;
    // The bytes are a complete form of the picture: read into a new object and written again, they
    // come out identical.
    ASSERT_EQ(read.ReadBytes(bits), platform::kPictureOk);
    EXPECT_EQ(read.Bytes(), bits);

    // Damaged bytes on the clipboard: refused, the picture as it was.
    std::vector<std::uint8_t> damaged = bits;
    // Cutting three bytes off the end leaves the start intact, so the damage can be found only by
    // checking the whole.
    damaged.resize(damaged.size() - 3);
    platform::PutClipboardBytes(platform::kPictureMimeType, damaged);
    EXPECT_FALSE(pasted.PasteFromClipboard());
    std::vector<std::uint8_t> still;
    ASSERT_TRUE(pasted.GetBits(&still));
    EXPECT_EQ(still, bits);
    // Replaces the clipboard with text, so now there is no picture to paste at all; the picture
    // held before stays closed and usable.
    ASSERT_EQ(platform::SetClipboardText("no picture"), platform::kClipboardOk);
    EXPECT_FALSE(pasted.PasteFromClipboard());
    EXPECT_EQ(pasted.RecordingState(), TkvPicture::kClosed);
}

} // namespace
