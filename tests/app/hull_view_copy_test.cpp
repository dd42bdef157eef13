// Edit > Copy in the hull view of the program started on samples/wigley.tld: the command sent
// as the menu sends it and Ctrl+C, the Customize Scales dialog answered with "1:50", the
// profile and the body plan on the clipboard at that scale; without a design the command
// opens nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/ondrel_app.h"
#include "framework/main_frame.h"
#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/frame_probe.h"
#include "platform/picture.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/app/printed_view.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/printing/a4_pages.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pdf_pages.h"
#include "views/hull_view.h"

namespace {

constexpr int kCommandCopy = 57634;
constexpr int kOneToFifty = 8; // list position among the default scales

void Command(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

int Points(double metres, double ratio) {
    return static_cast<int>(std::lround(metres * ratio * 72.0 / 0.0254));
}

// The fields of a PNG's header and resolution chunks, read from its bytes.
struct TPngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t perMetreX = 0;
    std::uint32_t perMetreY = 0;
    int unit = -1; // 1: per metre
};

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return at + 4 > bytes.size() ? 0
                                  : (std::uint32_t{bytes[at]} << 24) | (bytes[at + 1] << 16) |
                                        (bytes[at + 2] << 8) | bytes[at + 3];
}

TPngHeader PngHeaderOf(const std::vector<std::uint8_t>& png) {
    TPngHeader header;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (type == "IHDR") {
            header.width = BigEndian(png, at + 8);
            header.height = BigEndian(png, at + 12);
        } else if (type == "pHYs" && at + 17 <= png.size()) {
            header.perMetreX = BigEndian(png, at + 8);
            header.perMetreY = BigEndian(png, at + 12);
            header.unit = png[at + 16];
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    return header;
}

TEST(HullViewCopy, CopyPutsTheProfileOnTheClipboardAtTheChosenScale) {
    platform::DeleteSettingsKey("");
    const std::string sample = CopySample("wigley.tld", "hull_view_copy_wigley.tld");
    RunProgramSession({sample}, [] {
        ASSERT_NE(FindHullView(), nullptr);
        Command(kCommandMenuProfile);
        ASSERT_EQ(platform::SetClipboardText("before"), 0);
        QueueScaleAnswerAt(kOneToFifty);
        Command(kCommandCopy);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::Picture picture;
        ASSERT_TRUE(platform::GetClipboardPicture(&picture));
        // the hull from the aft perpendicular to the fore one, 6.25 m deep, and round it the
        // view's datums and labels
        EXPECT_LE(picture.Bounds().left, -2);
        EXPECT_GE(picture.Bounds().right, Points(100.0, 1.0 / 50.0) + 2);
        EXPECT_LE(picture.Bounds().top, -Points(6.25, 1.0 / 50.0) - 2);
        EXPECT_GE(picture.Bounds().bottom, 2);
        // Its PNG form holds a pixel per point of the paper at 1:50 and says so, 72 pixels per
        // inch (2835 per metre), so that it pastes at 1:50; deflated, a few hundred kB.
        std::vector<std::uint8_t> png;
        ASSERT_TRUE(platform::GetClipboardBytes(platform::kPngMimeType, &png));
        const TPngHeader header = PngHeaderOf(png);
        EXPECT_EQ(header.width,
                  static_cast<std::uint32_t>(picture.Bounds().right - picture.Bounds().left));
        EXPECT_EQ(header.perMetreX, 2835u);
        EXPECT_EQ(header.perMetreY, 2835u);
        EXPECT_EQ(header.unit, 1);
        EXPECT_LT(png.size(), std::size_t{header.width} * header.height * 3 / 10);

        // Ctrl+C in the body plan, at the scale chosen before
        Command(kCommandMenuBodyPlan);
        QueueDialogAnswer(
            scales_dialog::kTemplate, [](platform::Window*) {}, platform::kIdOk);
        ASSERT_TRUE(platform::PressFrameKey(GetMainFrame()->GetSafeHwnd(), 'C', true, false,
                                            false));
        platform::ProcessPendingEvents();
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        ASSERT_TRUE(platform::GetClipboardPicture(&picture));
        EXPECT_LE(picture.Bounds().left, -Points(5.0, 1.0 / 50.0) - 2);
        EXPECT_GE(picture.Bounds().right, Points(5.0, 1.0 / 50.0) + 2);
    });
    std::filesystem::remove(sample);
}

// What a copied picture draws: its texts and the boxes they can reach (their extent all round
// their start, measured in the test with the picture's own fonts), and every point of a line.
struct TCopiedInk {
    std::vector<std::string> texts;
    std::vector<platform::Point> textStarts; // their baselines' left ends
    std::vector<platform::Rect> textBoxes;
    std::vector<platform::Point> points;
};

TCopiedInk InkOf(const platform::Picture& picture) {
    TCopiedInk ink;
    const platform::Rect b = picture.Bounds();
    platform::ImageDevice device(b.right - b.left, b.bottom - b.top, 72);
    const auto read = [](const std::uint8_t* at) {
        std::int32_t v = 0;
        std::memcpy(&v, at, 4);
        return v;
    };
    platform::Point pen;
    platform::EnumeratePicture(picture, device, {0, 0, b.right - b.left, b.bottom - b.top},
                               [&](const platform::PictureRecordView& r) {
        if (r.type == platform::kRecMoveTo && r.size >= 8) {
            pen = {read(r.data), read(r.data + 4)}; // no ink until a line starts there
        } else if (r.type == platform::kRecLineTo && r.size >= 8) {
            ink.points.push_back(pen);
            pen = {read(r.data), read(r.data + 4)};
            ink.points.push_back(pen);
        } else if ((r.type == platform::kRecPolyline || r.type == platform::kRecPolygon) &&
                   r.size >= 4) {
            const auto n = static_cast<std::size_t>(read(r.data));
            for (std::size_t i = 0; i < n && 4 + 8 * i + 8 <= r.size; ++i) {
                ink.points.push_back({read(r.data + 4 + 8 * i), read(r.data + 8 + 8 * i)});
            }
        } else if (r.type == platform::kRecText && r.size >= 12) {
            const platform::Point at{read(r.data), read(r.data + 4)};
            const auto n = static_cast<std::size_t>(read(r.data + 8));
            const std::string text(reinterpret_cast<const char*>(r.data) + 12, n);
            int w = 0;
            int h = 0;
            device.GetTextExtent(text, &w, &h);
            const int reach = std::max(w, h);
            ink.texts.push_back(text);
            ink.textStarts.push_back(at);
            ink.textBoxes.push_back({at.x - reach, at.y - reach, at.x + reach, at.y + reach});
        }
        return true; // played, so that the fonts are the texts' own
    });
    return ink;
}

constexpr double kMmPerPoint = 25.4 / 72.0;

// A word of a printed page below its header and above its footer.
bool InTheDrawing(const testsupport::PdfWord& w) {
    const double top = w.yMin * kMmPerPoint;
    return top > 40.0 && top < 270.0;
}

// The view copied as Edit > Copy sends it, the Customize Scales dialog answered with 1:1000.
void CopyAtOneToThousand(platform::Picture* picture) {
    QueueScaleAnswer("1000");
    Command(kCommandCopy);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    ASSERT_TRUE(platform::GetClipboardPicture(picture));
}

// The sample opened in the program from fresh settings, A4 with half-inch margins chosen, and
// check run in each view kind in turn (view: the command that shows it); the page set-up as it
// was and the copy gone after.
void InEachViewOfTheSample(const std::string& name, const std::string& copyName,
                           const std::function<void(int view)>& check) {
    platform::DeleteSettingsKey("");
    const platform::PageDescription saved = platform::CurrentPageDescription();
    const std::string sample = CopySample(name, copyName);
    RunProgramSession({sample}, [&] {
        ASSERT_NE(FindHullView(), nullptr);
        UseA4HalfInchMargins();
        for (const int view : {kCommandMenuProfile, kCommandMenuBodyPlan, kCommandMenuPlan,
                               kCommandMenuPerspective}) {
            SCOPED_TRACE(view);
            check(view);
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    });
    platform::SetPageDescription(saved);
    std::filesystem::remove(sample);
}

bool Inside(const platform::Rect& box, const platform::Rect& r, int margin) {
    return r.left >= box.left + margin && r.top >= box.top + margin &&
           r.right <= box.right - margin && r.bottom <= box.bottom - margin;
}

// Each view kind of the sample and of a hard-chine hull of flat panels with a transom, printed
// to paper and copied at 1:1000: every word of the printed drawing (the page titles left out)
// is a text of the copy, and everything the copy draws lies inside its picture with a margin.
TEST(HullViewCopy, TheCopyHoldsThePrintedViewsLabelsAndMarksWithAMargin) {
    constexpr int kMargin = 2; // points between the ink and the picture's edge
    for (const char* name : {"wigley.tld", "hard_chine.tld"}) {
        SCOPED_TRACE(name);
        InEachViewOfTheSample(
            name, std::string("copy_labels_") + name, [](int view) {
                const std::string path = testing::TempDir() + "copy_labels.pdf";
                std::filesystem::remove(path);
                ASSERT_NO_FATAL_FAILURE(PrintViewToFile(view, "1000", path));
                std::vector<std::string> printed;
                for (const testsupport::PdfWord& w : testsupport::PdfWords(path)) {
                    if (InTheDrawing(w)) {
                        printed.push_back(w.text);
                    }
                }
                std::filesystem::remove(path);

                platform::Picture picture;
                ASSERT_NO_FATAL_FAILURE(CopyAtOneToThousand(&picture));
                const TCopiedInk ink = InkOf(picture);
                for (const std::string& word : printed) {
                    EXPECT_TRUE(std::any_of(ink.texts.begin(), ink.texts.end(),
                                            [&](const std::string& t) {
                                                return t.find(word) != std::string::npos;
                                            }))
                        << word << " of " << testing::PrintToString(ink.texts);
                }
                const platform::Rect box = picture.Bounds();
                ASSERT_FALSE(ink.points.empty());
                for (const platform::Point& p : ink.points) {
                    EXPECT_TRUE(Inside(box, {p.x, p.y, p.x, p.y}, kMargin)) << p.x << ", " << p.y;
                }
                for (std::size_t i = 0; i < ink.texts.size(); ++i) {
                    EXPECT_TRUE(Inside(box, ink.textBoxes[i], kMargin)) << ink.texts[i];
                }
            });
    }
}

// Where a copied picture's texts start (their baselines' left ends) and where its lines reach.
struct TCopiedPlaces {
    std::vector<std::pair<std::string, platform::Point>> texts;
    platform::Rect lines{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

TCopiedPlaces PlacesOf(const platform::Picture& picture) {
    TCopiedPlaces places;
    const TCopiedInk ink = InkOf(picture);
    for (const platform::Point& p : ink.points) {
        places.lines = {std::min(places.lines.left, p.x), std::min(places.lines.top, p.y),
                        std::max(places.lines.right, p.x), std::max(places.lines.bottom, p.y)};
    }
    for (std::size_t i = 0; i < ink.texts.size(); ++i) {
        places.texts.emplace_back(ink.texts[i], ink.textStarts[i]);
    }
    return places;
}

// Each view of the sample printed and copied at 1:1000: every label that appears once on the
// page lies in the copy where the print puts it, measured from the top left corner of the
// drawing's lines (the page's ink outside the words), within half a millimetre across and a
// millimetre up (the baseline taken from the word's box); the perspective's too, whose labels
// move off their points in the view's plane, foreshortened as its lines are.
TEST(HullViewCopy, TheCopysLabelsLieWhereThePrintPutsThem) {
    constexpr int kDpi = 150;
    constexpr double kMmPerPixel = 25.4 / kDpi;
    InEachViewOfTheSample(
        "wigley.tld", "copy_places_wigley.tld", [](int view) {
            constexpr double across = 0.5;
            constexpr double up = 1.0;
            const std::string path = testing::TempDir() + "copy_places.pdf";
            std::filesystem::remove(path);
            ASSERT_NO_FATAL_FAILURE(PrintViewToFile(view, "1000", path));
            std::vector<testsupport::PdfWord> words;
            for (const testsupport::PdfWord& w : testsupport::PdfWords(path)) {
                if (w.page == 1 && InTheDrawing(w)) {
                    words.push_back(w);
                }
            }
            platform::PixelImage page;
            ASSERT_TRUE(testsupport::RenderPdfPage(path, 1, kDpi, &page));
            std::filesystem::remove(path);
            // the drawing's lines: ink between the titles and outside every word's box
            double left = 1e9;
            double top = 1e9;
            for (int y = static_cast<int>(40.0 / kMmPerPixel); y < 270.0 / kMmPerPixel; ++y) {
                for (int x = 0; x < page.width && y < page.height; ++x) {
                    if ((page.At(x, y) & 0xffffff) == 0xffffff) {
                        continue;
                    }
                    const double xp = (x + 0.5) * kMmPerPixel / kMmPerPoint;
                    const double yp = (y + 0.5) * kMmPerPixel / kMmPerPoint;
                    const bool inWord = std::any_of(words.begin(), words.end(), [&](const auto& w) {
                        return xp > w.xMin - 2.0 && xp < w.xMax + 2.0 && yp > w.yMin - 2.0 &&
                               yp < w.yMax + 2.0;
                    });
                    if (!inWord) {
                        left = std::min(left, x * kMmPerPixel);
                        top = std::min(top, y * kMmPerPixel);
                    }
                }
            }
            ASSERT_LT(left, 1e8);

            platform::Picture picture;
            ASSERT_NO_FATAL_FAILURE(CopyAtOneToThousand(&picture));
            const TCopiedPlaces copied = PlacesOf(picture);
            ASSERT_LT(copied.lines.left, copied.lines.right);
            int compared = 0;
            for (const testsupport::PdfWord& w : words) {
                const auto once = [&](const auto& list, auto text) {
                    return std::count_if(list.begin(), list.end(), [&](const auto& e) {
                               return text(e) == w.text;
                           }) == 1;
                };
                if (!once(words, [](const auto& e) { return e.text; })) {
                    continue;
                }
                const auto firstWord = [](const auto& e) {
                    return e.first.substr(0, e.first.find(' '));
                };
                if (!once(copied.texts, firstWord)) {
                    continue;
                }
                const auto at = std::find_if(copied.texts.begin(), copied.texts.end(),
                                             [&](const auto& e) { return firstWord(e) == w.text; });
                SCOPED_TRACE(w.text);
                ++compared;
                const double printedX = w.xMin * kMmPerPoint - left;
                const double copiedX = (at->second.x - copied.lines.left) * kMmPerPoint;
                EXPECT_NEAR(copiedX, printedX, across);
                // the baseline above the word box's bottom by the descent, about 0.2 em
                const double printedBase =
                    (w.yMax - 0.2 * (w.yMax - w.yMin)) * kMmPerPoint - top;
                const double copiedBase = (at->second.y - copied.lines.top) * kMmPerPoint;
                EXPECT_NEAR(copiedBase, printedBase, up);
            }
            EXPECT_GE(compared, 2);
        });
}

TEST(HullViewCopy, WithoutADesignCopyOpensNoDialog) {
    platform::DeleteSettingsKey("");
    RunProgramSession({}, [] {
        ASSERT_EQ(platform::SetClipboardText("before"), 0);
        Command(kCommandCopy); // a dialog opened here would fail the test
        std::string text;
        EXPECT_TRUE(platform::GetClipboardText(&text));
        EXPECT_EQ(text, "before");
    });
}

} // namespace
