// Edit > Copy of a design view in the started program with the sample attached: the Customize
// Scales dialog answered, the picture on the clipboard measured against the drawing scale
// (one picture unit a point, 72 to the inch), its SVG checked by xmllint, and everything the
// copy changes for its drawing put back, whether it copied, was cancelled or was refused.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/design_lifecycle.h"
#include "design/design_opening.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "exchange/design_export.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "foundation/file.h"
#include "foundation/registry.h"
#include "framework/busy_state.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/picture.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "printing/scale_list.h"
#include "render/element_pens.h"
#include "tests/app/wigley_program.h"
#include "tests/exchange/data_export_answers.h"
#include "tests/exchange/picture_records.h"
#include "tests/printing/scale_answers.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pixels.h"
#include "views/views_services.h"

namespace {

constexpr int kOneToOne = 0; // list positions of the default scales
constexpr int kOneToFifty = 8;
constexpr double kPointsPerMetre = 72.0 / 0.0254;
constexpr double kLength = 100.0; // the sample: L 100, B 10, T 6.25
constexpr double kHalfBeam = 5.0;
constexpr double kDraft = 6.25;

int Points(double metres, double ratio) {
    return static_cast<int>(std::lround(metres * ratio * kPointsPerMetre));
}

// What the copy must leave as it found it.
struct TViewState {
    int kind = 0;
    double zoom = 0.0;
    double aspect = 0.0;
    IntRect rect;
    TDisplaySwitches switches;
    TDesignDrawingSettings drawing;
    TExportFormat format = TExportFormat::none;
    std::int32_t threeD = 0;
    double scale = 0.0;

    static TViewState Now(int kind) {
        TViewState s;
        s.kind = CurrentViewNumber();
        s.zoom = ViewTables().zoom[kind];
        s.aspect = ViewTables().aspect[kind];
        s.rect = ViewTables().viewRect[kind];
        s.switches = DisplaySwitches();
        s.drawing = DesignDrawingSettings();
        GetExportState(&s.format, &s.threeD, &s.scale);
        return s;
    }
    void ExpectSame(const TViewState& o) const {
        EXPECT_EQ(kind, o.kind);
        EXPECT_EQ(zoom, o.zoom);
        EXPECT_EQ(aspect, o.aspect);
        EXPECT_EQ(rect.left, o.rect.left);
        EXPECT_EQ(rect.top, o.rect.top);
        EXPECT_EQ(rect.right, o.rect.right);
        EXPECT_EQ(rect.bottom, o.rect.bottom);
        EXPECT_EQ(std::memcmp(&switches, &o.switches, sizeof switches), 0);
        EXPECT_EQ(drawing.ShowSurfaces, o.drawing.ShowSurfaces);
        EXPECT_EQ(drawing.ShowLabels, o.drawing.ShowLabels);
        EXPECT_EQ(format, o.format);
        EXPECT_EQ(threeD, o.threeD);
        EXPECT_EQ(scale, o.scale);
        EXPECT_FALSE(CurrentBusyState().active);
        EXPECT_EQ(ExportActive(), 0);
    }
};

class DesignCopy : public WigleyProgramTest {
protected:
    void SetUp() override {
        WigleyProgramTest::SetUp();
        DisplaySwitches().ShowDatumWaterline = 1; // as the analysis document attaches a design
        TRegistry::DeleteTree("Scales");
        GetScaleList().Load();
        ResetExportState();
        ASSERT_EQ(platform::SetClipboardText("before the copy"), 0);
    }
    // The view kind current with its rectangle, then Edit > Copy answered with the scale at
    // the list position (or Cancel for -1), a message after it answered OK when one is due.
    int Copy(int kind, int listPosition, bool message = false) {
        WindowList().SetCurrent(kind);
        ViewTables().viewRect[kind] = IntRect{0, 0, 600, 400};
        ViewTables().zoom[kind] = 2.5;
        ViewTables().aspect[kind] = kind == 3 ? 4.0 : 1.0;
        before = TViewState::Now(kind);
        QueueScaleAnswerAt(listPosition);
        if (message) {
            platform::QueueMessageAnswer(1);
        }
        const int result = ViewsServices().exchange->ExportDesignView(true);
        TViewState::Now(kind).ExpectSame(before);
        return result;
    }
    static std::string ClipboardText() {
        std::string text;
        platform::GetClipboardText(&text);
        return text;
    }

    TViewState before;
};

// The lines' ends of a picture, and whether its comments frame and group them properly.
struct TStrokes {
    std::vector<platform::Point> ends;
    bool framed = true; // 130 first, 131 last, no stroke outside them
    bool grouped = true; // 140 and 141 alternate, none left open
};

TStrokes StrokesOf(const platform::Picture& picture) {
    TStrokes s;
    const std::vector<TPictureRecord> records = PictureRecords(picture);
    int state = 0; // 0 before 130, 1 inside, 2 after 131
    bool open = false;
    for (const TPictureRecord& r : records) {
        if (r.type == platform::kRecComment) {
            if (r.comment == 130) {
                s.framed = s.framed && state == 0;
                state = 1;
            } else if (r.comment == 131) {
                s.framed = s.framed && state == 1;
                state = 2;
            } else if (r.comment == 140 || r.comment == 141) {
                s.grouped = s.grouped && open == (r.comment == 141);
                open = r.comment == 140;
            }
        } else if (r.type == platform::kRecLineTo) {
            s.framed = s.framed && state == 1;
            s.ends.push_back(r.point);
        }
    }
    s.framed = s.framed && state == 2;
    s.grouped = s.grouped && !open;
    return s;
}

// A length attribute of the SVG's root in millimetres; NaN without one.
double SvgMillimetres(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    const std::size_t at = svg.find(" " + name + "=\"", root);
    if (root == std::string::npos || at == std::string::npos) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const std::string value = svg.substr(at + name.size() + 3);
    if (value.find("mm\"") == std::string::npos) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::stod(value);
}

bool XmllintAccepts(const std::vector<std::uint8_t>& bytes) {
    const std::string path = testing::TempDir() + "design_copy.svg";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const int status = std::system(("xmllint --noout '" + path + "' 2>/dev/null").c_str());
    std::remove(path.c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(DesignCopy, ProfileAtOneToFiftyIsTheHullAtTheDrawingScale) {
    const double ratio = 1.0 / 50.0;
    ASSERT_EQ(Copy(3, kOneToFifty), 0);
    EXPECT_EQ(ExportState().projectionCode, 1);

    const std::vector<std::string> formats = platform::ClipboardFormats();
    for (const char* type :
         {platform::kPictureMimeType, platform::kPngMimeType, platform::kSvgMimeType}) {
        EXPECT_NE(std::find(formats.begin(), formats.end(), type), formats.end()) << type;
    }
    platform::Picture picture;
    ASSERT_TRUE(platform::GetClipboardPicture(&picture));
    // 0..100 m along and 0..6.25 m up from the zero point at the aft perpendicular and the
    // baseline, 2 points more on every side
    const platform::Rect frame{-2, -Points(kDraft, ratio) - 2, Points(kLength, ratio) + 2, 2};
    EXPECT_EQ(picture.Bounds(), frame);
    EXPECT_EQ(frame, (platform::Rect{-2, -356, 5671, 2}));

    const TStrokes strokes = StrokesOf(picture);
    EXPECT_TRUE(strokes.framed);
    EXPECT_TRUE(strokes.grouped);
    ASSERT_FALSE(strokes.ends.empty());
    int aft = frame.right;
    int fore = frame.left;
    for (const platform::Point& p : strokes.ends) {
        EXPECT_TRUE(p.x >= frame.left && p.x <= frame.right && p.y >= frame.top &&
                    p.y <= frame.bottom)
            << p.x << ", " << p.y;
        aft = std::min(aft, p.x);
        fore = std::max(fore, p.x);
    }
    EXPECT_NEAR(aft, 0, 1);
    EXPECT_NEAR(fore, Points(kLength, ratio), 1);

    const std::vector<std::uint8_t> svg = platform::ClipboardBytes(platform::kSvgMimeType);
    ASSERT_FALSE(svg.empty());
    EXPECT_TRUE(XmllintAccepts(svg));
    const std::string text(svg.begin(), svg.end());
    const double mmPerPoint = 25.4 / 72.0;
    EXPECT_NEAR(SvgMillimetres(text, "width"), (frame.right - frame.left) * mmPerPoint, 0.1);
    EXPECT_NEAR(SvgMillimetres(text, "height"), (frame.bottom - frame.top) * mmPerPoint, 0.1);
    EXPECT_NEAR(SvgMillimetres(text, "width"), 2001.3, 0.1);
    EXPECT_NEAR(SvgMillimetres(text, "height"), 126.3, 0.1);
    // the hull's outline at a quarter millimetre, as on paper, the other lines at the thinnest
    // 0.15 mm (the SVG's unit a point)
    std::set<long> widths; // hundredths of a millimetre
    const std::regex stroke(R"(stroke-width="([0-9.]+)\")");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), stroke);
         m != std::sregex_iterator(); ++m) {
        widths.insert(std::lround(std::stod((*m)[1]) * mmPerPoint * 100.0));
    }
    EXPECT_EQ(widths.count(25), 1u);
    EXPECT_EQ(widths.count(15), 1u);
}

TEST_F(DesignCopy, BodyPlanAtOneToFiftySpansTheBeam) {
    const double ratio = 1.0 / 50.0;
    ASSERT_EQ(Copy(2, kOneToFifty), 0);
    EXPECT_EQ(ExportState().projectionCode, 3);
    platform::Picture picture;
    ASSERT_TRUE(platform::GetClipboardPicture(&picture));
    EXPECT_EQ(picture.Bounds().left, -Points(kHalfBeam, ratio) - 2);
    EXPECT_EQ(picture.Bounds().right, Points(kHalfBeam, ratio) + 2);
    EXPECT_EQ(picture.Bounds().left, -285);
    const TStrokes strokes = StrokesOf(picture);
    EXPECT_TRUE(strokes.framed);
    ASSERT_FALSE(strokes.ends.empty());
    int port = 0;
    int starboard = 0;
    for (const platform::Point& p : strokes.ends) {
        port = std::min(port, p.x);
        starboard = std::max(starboard, p.x);
    }
    // both sides of the centre plane, each the half beam out
    EXPECT_NEAR(port, -Points(kHalfBeam, ratio), 1);
    EXPECT_NEAR(starboard, Points(kHalfBeam, ratio), 1);
}

TEST_F(DesignCopy, PerspectiveIsCopiedThroughTheViewPlane) {
    InitViewTransform(0, &DesignViewTransform());
    SetCurrentTransform(&DesignViewTransform());
    ASSERT_EQ(Copy(1, kOneToFifty), 0);
    SetCurrentTransform(nullptr);
    EXPECT_EQ(ExportState().projectionCode, 7);
    platform::Picture picture;
    ASSERT_TRUE(platform::GetClipboardPicture(&picture));
    // the frame: at least x from the design's own extents, -50 .. 50 m
    EXPECT_LE(picture.Bounds().left, -Points(kLength / 2.0, 1.0 / 50.0) - 2);
    EXPECT_GE(picture.Bounds().right, Points(kLength / 2.0, 1.0 / 50.0) + 2);
    const TStrokes strokes = StrokesOf(picture);
    EXPECT_TRUE(strokes.framed);
    EXPECT_TRUE(strokes.grouped);
    EXPECT_FALSE(strokes.ends.empty());
    // and every stroke inside it, wherever the view's rotation puts them
    const platform::Rect frame = picture.Bounds();
    for (const platform::Point& p : strokes.ends) {
        EXPECT_TRUE(p.x >= frame.left && p.x <= frame.right && p.y >= frame.top &&
                    p.y <= frame.bottom)
            << p.x << ", " << p.y;
    }
}

// An export to a file through the Data Export dialog: the view kind current, the format and
// geometry radios clicked.
struct TFileExportCase {
    const char* name;
    int kind;
    int format;
    int geometry;
};

constexpr int kIges2D = 3908;
constexpr int kIges3D = 3909;
constexpr int kDxf2D = 3910;
constexpr int kDxf3D = 3911;
constexpr int kRib = 3912;
constexpr int kVrml = 3914;
constexpr int kPolylines = 3925;
constexpr int kMeshes = 3928;
constexpr int kSurfaces = 3929;

TEST_F(DesignCopy, TheCopiedPerspectiveIsTheSameAfterAnyFileExport) {
    const TFileExportCase cases[] = {
        {"2-D IGES", 0, kIges2D, kPolylines},  {"3-D IGES", 0, kIges3D, kPolylines},
        {"IGES surfaces", 0, kIges3D, kSurfaces}, {"2-D DXF", 0, kDxf2D, kPolylines},
        {"3-D DXF", 0, kDxf3D, kPolylines},    {"VRML", 0, kVrml, kMeshes},
        {"RIB", 0, kRib, kSurfaces},
    };
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("corvalind-copy-after-export-" + std::to_string(::getpid()));
    InitViewTransform(0, &DesignViewTransform());
    SetCurrentTransform(&DesignViewTransform());
    // the perspective copied before any export, its strokes inside its frame
    ASSERT_EQ(Copy(1, kOneToFifty), 0);
    platform::Picture first;
    ASSERT_TRUE(platform::GetClipboardPicture(&first));
    const std::vector<platform::Point> shown = StrokesOf(first).ends;
    ASSERT_FALSE(shown.empty());
    const platform::Rect frame = first.Bounds();
    for (const platform::Point& p : shown) {
        ASSERT_TRUE(p.x >= frame.left && p.x <= frame.right && p.y >= frame.top &&
                    p.y <= frame.bottom)
            << p.x << ", " << p.y;
    }
    for (const TFileExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int kind = 1; kind <= 4; ++kind) { // from each view kind, then the copy again
            WindowList().SetCurrent(kind);
            ViewTables().viewRect[kind] = IntRect{0, 0, 600, 400};
            QueueDataExportAnswer(c.format, c.geometry, path.string());
            EXPECT_EQ(ExportDesignView(false), 0) << kind;
            std::filesystem::remove(path);
        }
        const int view3D = ViewExport3D();
        ASSERT_EQ(Copy(1, kOneToFifty), 0);
        platform::Picture again;
        ASSERT_TRUE(platform::GetClipboardPicture(&again));
        EXPECT_EQ(again.Bounds().left, frame.left);
        EXPECT_EQ(again.Bounds().top, frame.top);
        EXPECT_EQ(again.Bounds().right, frame.right);
        EXPECT_EQ(again.Bounds().bottom, frame.bottom);
        const std::vector<platform::Point> copied = StrokesOf(again).ends;
        ASSERT_EQ(copied.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ASSERT_EQ(copied[i].x, shown[i].x) << i;
            ASSERT_EQ(copied[i].y, shown[i].y) << i;
        }
        EXPECT_EQ(ViewExport3D(), view3D); // the dialog's 3-D choice stays for the next file
    }
    SetCurrentTransform(nullptr);
}

TEST_F(DesignCopy, NothingReachesTheClipboardWhenTheCopyDoesNotRun) {
    // the 100 m hull at 1:1 is 283 464 points long, beyond the picture's 32 767; the view
    // is not drawn over either
    const platform::PixelImage shown = testsupport::PixelsOf(window.Surface().Device());
    EXPECT_EQ(Copy(3, kOneToOne, true), 1);
    EXPECT_EQ(platform::LastModalText(), "The drawing is too large to be copied at that scale");
    EXPECT_EQ(ClipboardText(), "before the copy");
    EXPECT_EQ(testsupport::DifferingPixels(shown, testsupport::PixelsOf(window.Surface().Device())),
              0);

    EXPECT_EQ(Copy(3, -1), 1); // Cancel
    EXPECT_EQ(ClipboardText(), "before the copy");

    // a ratio that is no finite number above 0 (1/n overflowed)
    GetScaleList().SetCustomRatio(std::numeric_limits<float>::infinity());
    QueueDialogAnswer(
        scales_dialog::kTemplate, [](platform::Window*) {}, platform::kIdOk);
    platform::QueueMessageAnswer(1);
    WindowList().SetCurrent(view_kind::profile);
    EXPECT_EQ(ViewsServices().exchange->ExportDesignView(true), 1);
    EXPECT_EQ(platform::LastModalText(), "The scale entered does not make sense");
    EXPECT_EQ(ClipboardText(), "before the copy");
    TExportFormat format = TExportFormat::none;
    std::int32_t threeD = 0;
    double scale = 0.0;
    GetExportState(&format, &threeD, &scale);
    EXPECT_EQ(format, TExportFormat::dxf2D);
    EXPECT_EQ(threeD, 0);
    EXPECT_EQ(scale, 1.0);
}

TEST_F(DesignCopy, WithoutADesignNothingIsAsked) {
    ClearDesign();
    ASSERT_EQ(DesignLoaded(), 0);
    WindowList().SetCurrent(view_kind::profile);
    EXPECT_EQ(ViewsServices().exchange->ExportDesignView(true), 1); // no dialog was answered
    EXPECT_EQ(ClipboardText(), "before the copy");
}

} // namespace
