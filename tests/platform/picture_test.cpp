// Pictures: recording and playback against direct drawing, comments, the byte form read back
// from a hand-written picture, refusal of damaged bytes, PNG, SVG and the clipboard.
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>

#include "platform/clipboard.h"
#include "platform/font.h"
#include "platform/region.h"
#include "platform/window_probe.h"
#include "tests/support/pixels.h"

namespace {

using platform::MakeColour;
using platform::PixelImage;
using platform::Point;
using platform::Rect;
using testsupport::PixelsOf;

// Pictures are made in two ways, by recording drawing calls and by writing the bytes by hand, and
// are checked by playing them onto an image device and comparing its pixels with the same drawing
// done directly or with known colours. The reading tests then feed cut, patched and randomly
// damaged bytes to ReadBytes and look at the status and at what the picture holds afterwards. The
// last tests take pictures through PNG, SVG and the clipboard. DrawScene is shared by the recorder
// and the plain devices, so a change to it alters both sides of a comparison together.
constexpr int kWidth = 200;
constexpr int kHeight = 160;

// Lines, shapes, pattern fills, text, a transfer and a clip, at coordinates divided by s.
void DrawScene(platform::Dc& dc, int s) {
    // The coordinates divided below are even, so with s = 2 they halve exactly: the line from (10,
    // 10) to (190, 30) runs from (5, 5) to (95, 15). An odd one would be cut and no longer match a
    // half-size playback.
    const platform::Pattern checker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    platform::OwnedObject red(platform::CreatePen(platform::kPenSolid, 1, MakeColour(255, 0, 0)));
    platform::OwnedObject frame(
        platform::CreateGeometricPen(4 / s, true, nullptr, MakeColour(0, 0, 128)));
    platform::OwnedObject pattern(platform::CreatePatternBrush(checker));
    platform::OwnedObject hatch(
        platform::CreateHatchBrush(platform::kHatchCross, MakeColour(0, 160, 0)));
    platform::LogicalFont record;
    record.height = -24 / s;
    record.weight = 700;
    std::strcpy(record.faceName.data(), "Arial");
    platform::Font font(record);
    platform::ImageDevice source(20, 20);
    source.FillRect({0, 0, 10, 20}, platform::GetStockObject(platform::kStockBlackBrush));

    dc.SelectObject(red.Get());
    dc.MoveTo({10 / s, 10 / s});
    dc.LineTo({190 / s, 30 / s});
    dc.SelectObject(frame.Get());
    dc.SelectObject(pattern.Get());
    dc.SetTextColour(MakeColour(0, 0, 255));
    dc.SetBackColour(MakeColour(255, 255, 0));
    dc.Rectangle({20 / s, 40 / s, 100 / s, 100 / s});
    // The clip ends at x = 170, inside the ellipse that spans 110 to 190, so playback has to
    // reproduce the clip to match.
    platform::Region clip(Rect{0, 0, 170 / s, 160 / s});
    dc.SelectClipRegion(clip.Get());
    dc.SelectObject(hatch.Get());
    dc.SelectObject(red.Get());
    dc.Ellipse({110 / s, 40 / s, 190 / s, 100 / s});
    const Point triangle[] = {{10 / s, 150 / s}, {60 / s, 110 / s}, {90 / s, 150 / s}};
    dc.Polygon(triangle, 3);
    dc.SelectObject(font.Get());
    dc.SetTextColour(MakeColour(200, 0, 100));
    dc.SetBackgroundMode(platform::kBackTransparent);
    dc.TextOut({100 / s, 110 / s}, "Wave");
    // The clip is lifted first because the transfer's target runs to x = 190, past the clip's edge
    // at 170.
    dc.SelectClipRegion(0);
    dc.StretchBlt({150 / s, 110 / s, 190 / s, 150 / s}, source, {0, 0, 20, 20},
                  platform::kOpSrcCopy);
    // The pens, brushes and font above are destroyed when the function returns, so stock objects
    // are selected in their place before that.
    dc.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
    dc.SelectObject(platform::GetStockObject(platform::kStockWhiteBrush));
    dc.SelectObject(platform::GetStockObject(platform::kStockSystemFont));
}

const std::uint8_t kFirstComment[] = {1, 2, 3};
const std::uint8_t kSecondComment[] = {'e', 'n', 'd', '!', '?'};

platform::Picture RecordScene() {
    platform::ImageDevice reference(kWidth, kHeight);
    const Rect frame{0, 0, kWidth, kHeight};
    platform::PictureRecorder recorder(reference, &frame);
    recorder.AddComment(140, 3, kFirstComment);
    DrawScene(recorder, 1);
    recorder.AddComment(-2, 5, kSecondComment);
    return recorder.Finish();
}

TEST(Picture, PlaybackEqualsDrawingDirectly) {
    const platform::Picture picture = RecordScene();
    EXPECT_EQ(picture.Bounds(), (Rect{0, 0, kWidth, kHeight}));
    EXPECT_EQ(picture.PixelsPerInchX(), 96);
    // 200 pixels at 96 dots per inch are 52.92 mm.
    EXPECT_EQ(picture.FrameMm100().right, 200 * 2540 / 96);

    platform::ImageDevice direct(kWidth, kHeight);
    DrawScene(direct, 1);
    platform::ImageDevice played(kWidth, kHeight);
    ASSERT_TRUE(platform::PlayPicture(picture, played, {0, 0, kWidth, kHeight}));
    EXPECT_EQ(testsupport::DifferingPixels(PixelsOf(direct), PixelsOf(played)), 0);
    EXPECT_GT(testsupport::CountColour(PixelsOf(direct), 0xFFFFFF), 0);
    EXPECT_EQ(played.CurrentObject(platform::ObjectKind::kPen),
              platform::GetStockObject(platform::kStockBlackPen)); // state restored

    // Playing the full picture into half the size must look like drawing with halved coordinates,
    // give or take 1 pixel where scaled edges and text round differently.
    platform::ImageDevice halfDirect(kWidth / 2, kHeight / 2);
    DrawScene(halfDirect, 2);
    platform::ImageDevice half(kWidth / 2, kHeight / 2);
    platform::PlayPicture(picture, half, {0, 0, kWidth / 2, kHeight / 2});
    EXPECT_TRUE(testsupport::EqualWithinDistance(PixelsOf(halfDirect), PixelsOf(half), 1));
}

TEST(Picture, EnumerationHandsOnCommentsAndCanSkipTheRest) {
    const platform::Picture picture = RecordScene();
    struct Seen {
        std::int16_t kind, length;
        std::vector<std::uint8_t> data;
    };
    std::vector<Seen> comments;
    int others = 0;
    platform::ImageDevice device(kWidth, kHeight);
    ASSERT_TRUE(platform::EnumeratePicture(
        picture, device, {0, 0, kWidth, kHeight}, [&](const platform::PictureRecordView& r) {
            if (r.type == platform::kRecComment) {
                comments.push_back({r.commentKind, r.commentLength,
                                    std::vector<std::uint8_t>(r.data, r.data + r.size)});
            } else {
                ++others;
            }
            // The result decides whether the record is played. Comments are handed over
            // regardless, and with false for the drawing records the device keeps its 200 * 160 =
            // 32000 white pixels.
            return false; // skip every other record
        }));
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0].kind, 140);
    EXPECT_EQ(comments[0].length, 3);
    EXPECT_EQ(comments[0].data, std::vector<std::uint8_t>(kFirstComment, kFirstComment + 3));
    EXPECT_EQ(comments[1].kind, -2);
    EXPECT_EQ(comments[1].length, 5);
    EXPECT_EQ(comments[1].data, std::vector<std::uint8_t>(kSecondComment, kSecondComment + 5));
    EXPECT_GT(others, 10);
    EXPECT_EQ(testsupport::CountColour(PixelsOf(device), 0xFFFFFF), kWidth * kHeight);

    platform::ImageDevice all(kWidth, kHeight);
    platform::EnumeratePicture(picture, all, {0, 0, kWidth, kHeight},
                               [](const platform::PictureRecordView&) { return true; });
    platform::ImageDevice direct(kWidth, kHeight);
    DrawScene(direct, 1);
    EXPECT_EQ(testsupport::DifferingPixels(PixelsOf(direct), PixelsOf(all)), 0);
}

// A picture written from the format table in picture.h.
class Bytes {
public:
    // The low byte goes first, so 0x0102 is written as 02 01. Returning the object lets a payload
    // be written as one chain.
    Bytes& U16(std::uint16_t v) {
        b.push_back(v & 0xFF);
        b.push_back(v >> 8);
        return *this;
    }
    Bytes& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b.push_back((v >> (8 * i)) & 0xFF);
        }
        return *this;
    }
    Bytes& Raw(const char* s, std::size_t n) {
        b.insert(b.end(), s, s + n);
        return *this;
    }
    Bytes& Record(std::uint16_t type, const Bytes& payload) {
        // A record is an 8-byte header, made of the type, a zero word and the payload's length
        // without the header, then the payload.
        U16(type).U16(0).U32(static_cast<std::uint32_t>(payload.b.size()));
        b.insert(b.end(), payload.b.begin(), payload.b.end());
        // Only this method counts, so a payload's own Bytes adds nothing to the total in the
        // picture's header.
        ++records;
        return *this;
    }
    std::vector<std::uint8_t> b;
    std::uint32_t records = 0;
};

struct HandPicture {
    std::vector<std::uint8_t> bytes;
    std::size_t lastRecord = 0; // offset of the last record
};

// Red frame and green interior of (2, 2, 12, 12) on a 20 x 20 frame, and a comment.
HandPicture WriteHandPicture(const std::function<void(Bytes&)>& extra = nullptr) {
    Bytes records;
    // The first payload value is the index that later records of type 5 use to select the object,
    // so each object is created before it is selected. In the colour the low byte is red: 0x0000FF
    // plays as 0xFF0000 in the image.
    records.Record(2, Bytes().U32(0).U32(0).U32(1).U32(0x0000FF).U32(0).U32(0).U32(0));
    records.Record(5, Bytes().U32(0));
    records.Record(3, Bytes().U32(1).U32(0).U32(0x00FF00).U32(0).U32(0));
    records.Record(5, Bytes().U32(1));
    records.Record(18, Bytes().U32(2).U32(2).U32(12).U32(12));
    // Extra records go in before the closing comment, so the comment stays last and lastRecord
    // still points at it.
    if (extra) {
        extra(records);
    }
    // This offset is relative to the records; start is added once the header and description are
    // in front.
    const std::size_t last = records.b.size();
    records.Record(1, Bytes().U32(140).U32(3).Raw("abc", 3));
    // sizeof counts past the zeros inside the literal, where strlen would stop after the first 9
    // characters.
    const char description[] = "Quennmark\0MetaFile\0"; // with its final zero: 20 bytes
    Bytes all;
    // The header is 64 bytes: the record count is at offset 48 and the total length at 52, which
    // the damage test patches by number, so a change of layout has to be made there too.
    all.Raw("CVPL", 4).U16(1).U16(64);
    all.U32(0).U32(0).U32(529).U32(529); // 20 pixels at 96 dpi in 0.01 mm
    all.U32(0).U32(0).U32(20).U32(20);
    all.U32(96).U32(96).U32(records.records);
    // The total covers header, description and records: 64 + 20 + 131 = 215 bytes when there is no
    // extra record.
    all.U32(static_cast<std::uint32_t>(64 + sizeof(description) + records.b.size()));
    all.U32(sizeof(description)).U32(0);
    all.Raw(description, sizeof(description));
    const std::size_t start = all.b.size();
    all.b.insert(all.b.end(), records.b.begin(), records.b.end());
    return {all.b, start + last};
}

TEST(Picture, AHandWrittenPictureReadsAndPlays) {
    const HandPicture hand = WriteHandPicture();
    ASSERT_EQ(hand.bytes.size(),
              64u + 20 + (8 + 28) + (8 + 4) * 2 + (8 + 20) + (8 + 16) + (8 + 11));
    platform::Picture picture;
    ASSERT_EQ(picture.ReadBytes(hand.bytes), platform::kPictureOk);
    EXPECT_EQ(picture.RecordCount(), 6u);
    platform::ImageDevice device(20, 20);
    ASSERT_TRUE(platform::PlayPicture(picture, device, {0, 0, 20, 20}));
    const PixelImage image = PixelsOf(device);
    EXPECT_EQ(image.At(2, 2), 0xFF0000u);
    // The rectangle's right and bottom edges are exclusive: with 12 given, the frame's last pixel
    // is 11 and pixel 12 is still white.
    EXPECT_EQ(image.At(11, 11), 0xFF0000u);
    EXPECT_EQ(image.At(5, 5), 0x00FF00u);
    EXPECT_EQ(image.At(12, 12), 0xFFFFFFu);
    int comments = 0;
    platform::EnumeratePicture(picture, device, {0, 0, 20, 20},
                               [&](const platform::PictureRecordView& r) {
                                   if (r.type == platform::kRecComment) {
                                       ++comments;
                                       EXPECT_EQ(r.commentKind, 140);
                                       EXPECT_EQ(std::string(r.data, r.data + r.size), "abc");
                                   }
                                   return true;
                               });
    EXPECT_EQ(comments, 1);
}

// The vector is taken by value, so the caller's bytes stay whole for the next case. The value goes
// in low byte first and needs at + 3 to lie inside the vector.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = (v >> (8 * i)) & 0xFF;
    }
    return b;
}

TEST(Picture, DamagedBytesAreRefusedAndLeaveThePicture) {
    const HandPicture hand = WriteHandPicture();
    platform::Picture picture;
    ASSERT_EQ(picture.ReadBytes(hand.bytes), platform::kPictureOk);
    const std::vector<std::uint8_t> kept = picture.Bytes();
    // Tries each shorter length, from 0 to one byte less than the whole; a refused read must leave
    // the earlier contents in place.
    for (std::size_t n = 0; n < hand.bytes.size(); ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::uint8_t> cut(hand.bytes.begin(), hand.bytes.begin() + n);
        ASSERT_NE(picture.ReadBytes(cut), platform::kPictureOk);
        ASSERT_EQ(picture.Bytes(), kept);
    }
    std::vector<std::uint8_t> magic = hand.bytes;
    magic[3] = 'X';
    std::vector<std::uint8_t> version = hand.bytes;
    version[4] = 2;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int status;
    };
    // In the last record, offset 4 is the payload length, 11 here, and offset 12 the comment
    // length, raised from 3 to 4 while three bytes follow. The total is patched to one below the
    // true size, and the record count is set to 5 where there are 6.
    const Case cases[] = {
        {"bad magic", magic, platform::kPictureBadMagic},
        {"version 2", version, platform::kPictureBadVersion},
        {"a length past the end", Patched(hand.bytes, hand.lastRecord + 4, 11 + 100),
         platform::kPictureBadLength},
        {"total length too small", Patched(hand.bytes, 52, hand.bytes.size() - 1),
         platform::kPictureBadLength},
        {"one record more than counted", Patched(hand.bytes, 48, 5), platform::kPictureBadCount},
        {"comment longer than its data", Patched(hand.bytes, hand.lastRecord + 12, 4),
         platform::kPictureBadRecord},
        {"point count too large", WriteHandPicture([](Bytes& r) {
                                      // Claims 1000 points but carries the coordinates of two.
                                      r.Record(16, Bytes().U32(1000).U32(0).U32(0).U32(5).U32(5));
                                  }).bytes,
         platform::kPictureBadRecord},
        {"object index not created",
         WriteHandPicture([](Bytes& r) { r.Record(5, Bytes().U32(7)); }).bytes,
         platform::kPictureBadObject},
        {"unknown stock object", WriteHandPicture([](Bytes& r) {
                                     r.Record(5, Bytes().U32(static_cast<std::uint32_t>(-1000)));
                                 }).bytes,
         platform::kPictureBadObject},
        {"transfer with fewer pixels than its size",
         WriteHandPicture([](Bytes& r) {
             Bytes p;
             p.U32(0).U32(0).U32(4).U32(4).U32(0).U32(0).U32(2).U32(2).U32(0xCC0020).U32(2).U32(2);
             // Three pixels, where the 2 by 2 size just written needs four.
             p.U32(0).U32(0).U32(0);
             r.Record(35, p);
         }).bytes,
         platform::kPictureBadRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picture.ReadBytes(c.bytes), c.status);
        EXPECT_EQ(picture.Bytes(), kept);
    }

    // An unknown record type is skipped by its length.
    const HandPicture unknown =
        WriteHandPicture([](Bytes& r) { r.Record(999, Bytes().U32(0xDEADBEEF).U32(1)); });
    platform::Picture withUnknown;
    ASSERT_EQ(withUnknown.ReadBytes(unknown.bytes), platform::kPictureOk);
    platform::ImageDevice a(20, 20);
    platform::ImageDevice b(20, 20);
    // After the refusals above, picture still holds the undamaged hand picture, so it serves as
    // the reference.
    platform::PlayPicture(picture, a, {0, 0, 20, 20});
    platform::PlayPicture(withUnknown, b, {0, 0, 20, 20});
    EXPECT_EQ(testsupport::DifferingPixels(PixelsOf(a), PixelsOf(b)), 0);
}

// Damaged copies of a recorded scene: each is refused or reads and plays without harm (the
// sanitized build watches the memory). A fixed-seed generator keeps the run repeatable.
TEST(Picture, RandomDamageIsRefusedOrPlaysSafely) {
    const std::vector<std::uint8_t> good = RecordScene().Bytes();
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 31 bits are used because the low bits of such a generator repeat after short
        // periods.
        return static_cast<std::uint32_t>(state >> 33);
    };
    int accepted = 0;
    for (int round = 0; round < 1000; ++round) {
        std::vector<std::uint8_t> bytes = good;
        const int changes = 1 + static_cast<int>(next() % 3);
        for (int c = 0; c < changes; ++c) {
            // Picks a whole 32-bit word: for 103 bytes there are 103 / 4 = 25 words, so the
            // highest start is 96 and its 4 bytes end at 99.
            const std::size_t at = (next() % (bytes.size() / 4)) * 4;
            // About three in four values are below 64, small enough to pass as a count, index or
            // coordinate and so get further into reading; the rest can be up to 31 bits wide.
            const std::uint32_t value = next() % 4 == 0 ? next() : next() % 64;
            for (int i = 0; i < 4; ++i) {
                bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
            }
        }
        platform::Picture picture;
        if (picture.ReadBytes(bytes) != platform::kPictureOk) {
            EXPECT_TRUE(picture.Empty());
            continue;
        }
        ++accepted;
        // The scene was recorded at 200 by 160, so both the playback and the enumeration below
        // also run damaged values through scaling.
        platform::ImageDevice device(64, 48);
        platform::PlayPicture(picture, device, {0, 0, 64, 48});
        platform::EnumeratePicture(picture, device, {0, 0, 32, 24},
                                   [](const platform::PictureRecordView&) { return true; });
    }
    EXPECT_GT(accepted, 0); // damage to values, not to sizes, is read and played
}

// A small scene of five primitives for the forms.
platform::Picture SmallScene() {
    platform::ImageDevice reference(120, 80);
    platform::PictureRecorder recorder(reference, nullptr);
    recorder.MoveTo({0, 0});
    recorder.LineTo({119, 79});
    recorder.Rectangle({10, 10, 50, 40});
    recorder.Ellipse({60, 10, 110, 40});
    const Point tri[] = {{10, 70}, {40, 50}, {70, 70}};
    recorder.Polygon(tri, 3);
    recorder.SetBackgroundMode(platform::kBackTransparent);
    recorder.TextOut({80, 50}, "Hs");
    return recorder.Finish();
}

TEST(Picture, PngAndSvgForms) {
    const platform::Picture picture = SmallScene();
    EXPECT_EQ(picture.Bounds().left, 0); // from what was drawn
    // The line ends at x = 119, and the right bound is exclusive, so it is 120.
    EXPECT_EQ(picture.Bounds().right, 120);
    const std::vector<std::uint8_t> png = platform::PictureAsPng(picture);
    const std::string path = testing::TempDir() + "picture.png"; // this run's own folder
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before its size is read.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    int w = 0;
    int h = 0;
    ASSERT_TRUE(platform::ReadPngSize(path, &w, &h));
    EXPECT_EQ(w, picture.Bounds().right - picture.Bounds().left);
    EXPECT_EQ(h, picture.Bounds().bottom - picture.Bounds().top);
    // Decoded by an outside reader, every pixel is the one the picture plays.
    const std::string command =
        "ffmpeg -v error -i '" + path + "' -f rawvideo -pix_fmt rgb24 - 2>/dev/null";
    std::string decoded;
    // The output is 3 bytes per pixel with no header. If the decoder cannot run, decoded stays
    // empty and the size check below fails.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        std::size_t n = 0;
        while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
            decoded.append(chunk, n);
        }
        pclose(pipe);
    }
    // Removed before the assertion, which would leave the test early and the file behind.
    std::remove(path.c_str());
    ASSERT_EQ(decoded.size(), static_cast<std::size_t>(w) * h * 3);
    platform::ImageDevice played(w, h);
    ASSERT_TRUE(platform::PlayPicture(picture, played, {0, 0, w, h}));
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows follow each other without padding: at width 120, pixel (5, 2) starts at (2 *
            // 120 + 5) * 3 = 735. Unsigned bytes keep values above 127 from turning negative.
            const auto* rgb = reinterpret_cast<const unsigned char*>(decoded.data()) +
                              (static_cast<std::size_t>(y) * w + x) * 3;
            differing += platform::MakeColour(rgb[0], rgb[1], rgb[2]) ==
                                 played.GetPixel({x, y})
                             ? 0
                             : 1;
        }
    }
    EXPECT_EQ(differing, 0);

    const std::vector<std::uint8_t> svg = platform::PictureAsSvg(picture);
    std::vector<platform::XmlElement> elements;
    std::string error;
    ASSERT_TRUE(platform::ParseXml(std::string(svg.begin(), svg.end()), &elements, &error))
        << error;
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0].name, "svg");
    std::string width;
    // An absent width leaves the string empty, which the length check below catches before substr
    // and stod.
    for (const auto& [name, value] : elements[0].attributes) {
        if (name == "width") {
            width = value;
        }
    }
    ASSERT_GE(width.size(), 3u);
    // stod then reads the number and stops at the unit: 120 pixels at 96 to the inch give 31.75
    // mm.
    EXPECT_EQ(width.substr(width.size() - 2), "mm");
    // The bounds' width at 96 dots per inch, in millimetres.
    EXPECT_NEAR(std::stod(width), (picture.Bounds().right - picture.Bounds().left) * 25.4 / 96,
                0.01);
    int shapes = 0;
    for (const platform::XmlElement& e : elements) {
        // Several element names are accepted, so the writer may draw the line as a line, a
        // polyline or a path; the count must still be one per primitive.
        for (const char* shape : {"line", "polyline", "rect", "ellipse", "polygon", "path", "text",
                                  "image", "circle"}) {
            shapes += e.name == shape ? 1 : 0;
        }
    }
    EXPECT_EQ(shapes, 5);
}

// A pen's width with its fraction reaches the vector form: three lines on a reference of 72 to
// the inch, a quarter millimetre (0.7087 pixels), a one-pixel pen (the thinnest line,
// 0.15 mm) and 2.5 pixels, their SVG strokes those widths in the picture's pixels, after the
// picture's bytes are read back too.
TEST(Picture, ExactPenWidthsReachTheSvg) {
    constexpr double kQuarterMm = 0.25 * 72 / 25.4;
    platform::ImageDevice reference(100, 40, 72);
    platform::PictureRecorder recorder(reference, nullptr);
    platform::OwnedObject quarter(platform::CreateExactPen(kQuarterMm, MakeColour(0, 0, 0)));
    platform::OwnedObject one(platform::CreatePen(platform::kPenSolid, 1, MakeColour(0, 0, 0)));
    platform::OwnedObject wide(platform::CreateExactPen(2.5, MakeColour(0, 0, 0)));
    int y = 5;
    for (const platform::OwnedObject* pen : {&quarter, &one, &wide}) {
        recorder.SelectObject(pen->Get());
        recorder.MoveTo({5, y});
        recorder.LineTo({95, y});
        y += 10;
    }
    // Deselects the last pen before its owner destroys it.
    recorder.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
    const platform::Picture recorded = recorder.Finish();
    // The SVG is made from the picture read back, so a width that was held in memory but not
    // written to the bytes would show up as a mismatch.
    platform::Picture picture;
    ASSERT_EQ(picture.ReadBytes(recorded.Bytes()), platform::kPictureOk);
    const std::vector<std::uint8_t> svg = platform::PictureAsSvg(picture);
    std::vector<platform::XmlElement> elements;
    std::string error;
    ASSERT_TRUE(platform::ParseXml(std::string(svg.begin(), svg.end()), &elements, &error))
        << error;
    std::vector<double> widths;
    for (const platform::XmlElement& e : elements) {
        for (const auto& [name, value] : e.attributes) {
            if (name == "stroke-width") {
                widths.push_back(std::stod(value));
            }
        }
    }
    // The one-pixel pen is expected at 0.15 * 72 / 25.4 = 0.4252 pixels, not at 1.
    for (const double expected : {kQuarterMm, 0.15 * 72 / 25.4, 2.5}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(std::any_of(widths.begin(), widths.end(),
                                [&](double w) { return std::abs(w - expected) < 2e-3; }));
    }
    EXPECT_EQ(platform::CreateExactPen(0.0, 0), 0u);
    // A NaN compares false with everything, so a test for width <= 0 alone would let it through.
    EXPECT_EQ(platform::CreateExactPen(std::nan(""), 0), 0u);
}

TEST(Clipboard, RoundTripsOfPicturesImagesAndText) {
    const platform::Picture picture = RecordScene();
    ASSERT_EQ(platform::SetClipboardPicture(picture), platform::kClipboardOk);
    const std::vector<std::string> formats = platform::ClipboardFormats();
    for (const char* type :
         {platform::kPictureMimeType, platform::kPngMimeType, platform::kSvgMimeType}) {
        SCOPED_TRACE(type);
        EXPECT_NE(std::find(formats.begin(), formats.end(), type), formats.end());
    }
    platform::Picture back;
    ASSERT_TRUE(platform::GetClipboardPicture(&back));
    EXPECT_EQ(back.Bytes(), picture.Bytes());

    std::vector<std::uint8_t> damaged = picture.Bytes();
    damaged.resize(damaged.size() - 3);
    platform::PutClipboardBytes(platform::kPictureMimeType, damaged);
    EXPECT_FALSE(platform::GetClipboardPicture(&back));
    EXPECT_EQ(back.Bytes(), picture.Bytes()); // unchanged

    platform::ImageDevice image(30, 20);
    image.FillRect({5, 5, 15, 10}, platform::GetStockObject(platform::kStockBlackBrush));
    ASSERT_EQ(platform::SetClipboardImage(PixelsOf(image)), platform::kClipboardOk);
    EXPECT_FALSE(platform::GetClipboardPicture(&back)); // replaced: no picture now
    PixelImage pasted;
    ASSERT_TRUE(platform::GetClipboardImage(&pasted));
    EXPECT_EQ(testsupport::DifferingPixels(PixelsOf(image), pasted), 0);
    EXPECT_EQ(platform::SetClipboardImage(PixelImage{}), platform::kClipboardNoData);

    // The tabs and CR LF pairs must come back as they are, without translation of line ends.
    const std::string rows = "Station\tHeave\r\n1\t0.25\r\n";
    ASSERT_EQ(platform::SetClipboardText(rows), platform::kClipboardOk);
    std::string text;
    ASSERT_TRUE(platform::GetClipboardText(&text));
    EXPECT_EQ(text, rows);
    // Setting text replaced the image, just as setting the image replaced the picture.
    EXPECT_FALSE(platform::GetClipboardImage(&pasted));
}

} // namespace
