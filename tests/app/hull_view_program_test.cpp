// The hull view of the program started on samples/wigley.tld: the four view kinds reached
// through the Display menu and grabbed in an 800 x 600 view, the hull's edges where the
// design views' mapping puts them, worked out by hand from the hull's closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "foundation/rgb_colour.h"
#include "framework/command_target.h"
#include "framework/main_frame.h"
#include "framework/tool_bar.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/toolbar.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "sections/hull_section_set.h"
#include "sections/stage_refresh.h"
#include "tests/app/midship_section.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pixels.h"
#include "views/hull_view.h"

namespace {

using testsupport::Rgb;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr std::uint32_t kEdgeInk = Rgb(0xFF, 0x00, 0xFF);
constexpr std::uint32_t kSectionInk = Rgb(0x00, 0xFF, 0x80);

// Wigley hull of the sample: length 100, half breadth 5, draught 6.25, z down from the DWL.
constexpr double kLength = 100.0;
constexpr double kHalfBreadth = 5.0;
constexpr double kDraught = 6.25;

double HalfBreadth(double x, double z) {
    const double u = 2.0 * x / kLength;
    const double w = z / kDraught;
    return kHalfBreadth * (1.0 - u * u) * (1.0 - w * w);
}

// The mapping of an 800 x 600 view by hand: the hull's length over 85 % of the view area's
// width (its depth, or its breadth in the plan, fits in the height), the view centre (the
// middle of the extents, x 0 and z T/2) at the port's middle.
constexpr double kPixelsPerMetre = kWidth * 0.85 / kLength;
// The body plan fills 85 % of the view with both sides' breadth (the depth fits in its height).
constexpr double kBodyPlanPixelsPerMetre = kWidth * 0.85 / (2.0 * kHalfBreadth);
int Across(double h, double perMetre = kPixelsPerMetre) {
    return static_cast<int>(std::lround(kWidth * 0.5 + h * perMetre));
}
int Down(double v, double perMetre = kPixelsPerMetre) {
    return static_cast<int>(std::lround(kHeight * 0.5 + v * perMetre));
}

// A menu command as the menu sends it.
void Command(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

struct TCheckProbe : TCmdUI {
    explicit TCheckProbe(int id) : TCmdUI(id) {}
    void SetCheck(int state) override { check = state; }
    int check = -1;
};

class HullViewProgram : public testing::Test {
protected:
    void SetUp() override {
        platform::DeleteSettingsKey("");
        sample = CopySample("wigley.tld", "hull_view_wigley.tld");
    }
    void TearDown() override { std::filesystem::remove(sample); }

    // The hull view sized so that its port is 800 x 600, the edges in their own colour.
    static OndrelView* SizedView() {
        OndrelView* view = FindHullView();
        if (view == nullptr) {
            return nullptr;
        }
        platform::Window* frame = view->GetFrameWindow();
        const platform::WindowRect outer = frame->ScreenRect();
        const platform::WindowRect inner = view->GetSafeHwnd()->ClientRect();
        const int dw = outer.Width() - inner.Width();
        const int dh = outer.Height() - inner.Height();
        frame->Move(platform::WindowRect{0, 0, kWidth + dw, kHeight + dh});
        platform::ProcessPendingEvents();
        SetElementTableColour(element_kind::edges, RGBColour16{0xFFFF, 0, 0xFFFF});
        SetElementTableColour(element_kind::sections, RGBColour16{0, 0xFFFF, 0x8080});
        return view;
    }
    // The sample measured into n sections, as Measure Hull does.
    static void MeasureSections(int n) {
        TOndrelDocument& document = TheOndrelApp()->Document();
        ASSERT_NE(document.SetRequestedSections(n), 0);
        ASSERT_TRUE(document.MeasureHull());
    }
    static platform::PixelImage Grab(OndrelView* view) {
        view->GetSafeHwnd()->Invalidate(true);
        view->GetSafeHwnd()->UpdateNow();
        return testsupport::PixelsOf(view->GetSafeHwnd()->Surface().Device());
    }

    std::string sample;
};

// Ink of the colour within one pixel of (x, y).
bool InkNear(const platform::PixelImage& image, int x, int y, std::uint32_t colour) {
    return testsupport::CountColour(image, platform::Rect{x - 1, y - 1, x + 2, y + 2}, colour) > 0;
}

TEST_F(HullViewProgram, TheFourKindsDrawTheHullWhereTheMappingPutsIt) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = SizedView();
        ASSERT_NE(view, nullptr);
        platform::Rect port;
        view->GetPortRect(&port);
        ASSERT_EQ(port.right - port.left, kWidth);
        ASSERT_EQ(port.bottom - port.top, kHeight);
        Command(kCommandToggleWaterlines); // the datum waterline off: it lies on the deck edge
        ASSERT_EQ(DisplaySwitches().ShowDatumWaterline, 0);
        // the perpendiculars and the baseline moved off the hull's ends and keel, so that the
        // datum lines drawn over the design leave its edges in sight
        SetFrameOfReference(-45.0, 0.0, 0.0, 45.0, kDraught + 1.0);
        SetStageDatumPoints();
        ASSERT_GT(ShowMidshipSection(), 0); // the midship station as the current section

        // profile: stem and stern from the deck (z 0) to the keel (z T), both lines between
        Command(kCommandMenuProfile);
        ASSERT_EQ(view->GetId(), 3);
        platform::PixelImage image = Grab(view);
        for (const double z : {0.5, kDraught / 2.0}) { // clear of the zero point's label
            SCOPED_TRACE(z);
            EXPECT_TRUE(InkNear(image, Across(kLength / 2.0), Down(z - kDraught / 2.0), kEdgeInk));
            EXPECT_TRUE(InkNear(image, Across(-kLength / 2.0), Down(z - kDraught / 2.0), kEdgeInk));
        }
        for (const double x : {-25.0, 25.0}) { // clear of the down-flooding point's label
            SCOPED_TRACE(x);
            EXPECT_TRUE(InkNear(image, Across(x), Down(-kDraught / 2.0), kEdgeInk));
            EXPECT_TRUE(InkNear(image, Across(x), Down(kDraught / 2.0), kEdgeInk));
            EXPECT_FALSE(InkNear(image, Across(x), Down(0.0), kEdgeInk));
        }

        // plan: the deck edge's half breadths on both sides
        Command(kCommandMenuPlan);
        ASSERT_EQ(view->GetId(), 4);
        image = Grab(view);
        for (const double x : {-25.0, 0.0, 25.0}) {
            SCOPED_TRACE(x);
            const double y = HalfBreadth(x, 0.0);
            EXPECT_TRUE(InkNear(image, Across(x), Down(y), kEdgeInk));
            EXPECT_TRUE(InkNear(image, Across(x), Down(-y), kEdgeInk));
            EXPECT_FALSE(InkNear(image, Across(x), Down(y + 1.0), kEdgeInk));
        }
        EXPECT_NEAR(HalfBreadth(25.0, 0.0), 3.75, 1e-12);

        // body plan: the deck line across the breadth at the DWL, the midship section at half
        // draught on both sides
        Command(kCommandMenuBodyPlan);
        ASSERT_EQ(view->GetId(), 2);
        image = Grab(view);
        for (const double y : {-4.5, -2.0, 2.0, 4.5}) {
            SCOPED_TRACE(y);
            EXPECT_TRUE(InkNear(image, Across(y, kBodyPlanPixelsPerMetre),
                                Down(-kDraught / 2.0, kBodyPlanPixelsPerMetre), kEdgeInk));
        }
        EXPECT_FALSE(InkNear(image, Across(kHalfBreadth + 1.0, kBodyPlanPixelsPerMetre),
                             Down(-kDraught / 2.0, kBodyPlanPixelsPerMetre), kEdgeInk));
        const double y = HalfBreadth(0.0, kDraught / 2.0);
        EXPECT_NEAR(y, 3.75, 1e-12);
        EXPECT_TRUE(InkNear(image, Across(y, kBodyPlanPixelsPerMetre),
                            Down(0.0, kBodyPlanPixelsPerMetre), kSectionInk));
        EXPECT_TRUE(InkNear(image, Across(-y, kBodyPlanPixelsPerMetre),
                            Down(0.0, kBodyPlanPixelsPerMetre), kSectionInk));
        EXPECT_FALSE(InkNear(image, Across(y + 1.0, kBodyPlanPixelsPerMetre),
                             Down(0.0, kBodyPlanPixelsPerMetre), kSectionInk));
    });
}

// Ink of any colour but the background's.
int InkOutside(const platform::PixelImage& image, const platform::Rect& area) {
    const std::uint32_t back = image.At(0, 0);
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool inside =
                x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            n += !inside && image.At(x, y) != back ? 1 : 0;
        }
    }
    return n;
}

TEST_F(HullViewProgram, ThePerspectiveInksOnlyItsDrawingAreaAndFollowsTheYawSlider) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = SizedView();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetId(), 1);
        const platform::PixelImage before = Grab(view);
        IntRect area;
        view->GetDrawingArea(&area);
        EXPECT_EQ(area.left, kViewStripWidth);
        EXPECT_EQ(area.right, kWidth - kViewStripWidth);
        EXPECT_EQ(area.bottom, kHeight - kViewStripWidth);
        EXPECT_GT(testsupport::CountColour(before, kEdgeInk), 100);
        EXPECT_EQ(InkOutside(before, {area.left, area.top, area.right, area.bottom}), 0);

        // the Yaw thumb dragged as a person drags it
        const TRotationSlider& yaw = view->YawSlider();
        yaw.GetSafeHwnd()->Invalidate(true);
        yaw.GetSafeHwnd()->UpdateNow();
        platform::Window* thumb = yaw.ThumbButton().GetSafeHwnd();
        ASSERT_NE(thumb, nullptr);
        const int was = yaw.GetPos();
        platform::PostMouseEvent(thumb, platform::ProbeMouse::kPress, platform::ProbeButton::kLeft,
                                 3, 3);
        platform::ProcessWindowEvents();
        for (const int x : {300, 340, 380}) {
            platform::PostMouseEvent(yaw.GetSafeHwnd(), platform::ProbeMouse::kMove,
                                     platform::ProbeButton::kLeft, x, 5);
            platform::ProcessWindowEvents();
        }
        platform::PostMouseEvent(yaw.GetSafeHwnd(), platform::ProbeMouse::kRelease,
                                 platform::ProbeButton::kLeft, 380, 5);
        platform::ProcessWindowEvents();
        ASSERT_NE(yaw.GetPos(), was);
        const platform::PixelImage after = Grab(view);
        EXPECT_GT(testsupport::DifferingPixels(before, after), 100);
        EXPECT_EQ(InkOutside(after, {area.left, area.top, area.right, area.bottom}), 0);
    });
}

// The viewing transform of the perspective stays a rotation whatever the slider angles, and
// turns about the view centre: it stays on one pixel.
TEST_F(HullViewProgram, ThePerspectiveTurnsTheHullRigidlyAboutTheViewCentre) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = SizedView();
        ASSERT_NE(view, nullptr);
        Grab(view);
        IntRect area;
        view->GetDrawingArea(&area);
        const TPortGuard guard(view->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        const TTransformGuard transform(&DesignViewTransform());
        const Point3D c = ViewCentre();
        std::vector<platform::Point> centres;
        const struct {
            int roll, pitch, yaw;
        } angles[] = {{0, 0, 0},      {30, -10, 40},  {-180, 30, 180}, {180, -30, -180},
                      {45, 15, -135}, {-90, -25, 90}, {7, 3, 11}};
        for (const auto& a : angles) {
            SCOPED_TRACE(testing::Message() << a.roll << " " << a.pitch << " " << a.yaw);
            DrawPerspectiveScene(area, 1, a.roll, a.pitch, a.yaw);
            const auto& m = DesignViewTransform().matrix;
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    double dot = 0.0;
                    for (int k = 0; k < 3; ++k) {
                        dot += m[i][k] * m[j][k];
                    }
                    EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12) << i << " " << j;
                }
            }
            const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
            EXPECT_NEAR(det, 1.0, 1e-12);
            // the viewing axes: across y, down z, along x
            centres.push_back(ProjectPoint3D(c.y, c.z, c.x, true));
        }
        for (const platform::Point& p : centres) {
            EXPECT_EQ(p, centres.front());
        }
    });
}

// The Contours bar's buttons pressed as a person presses them: each switch toggles, the bar
// shows its check, and the view redraws (the hull sections appear once measured).
TEST_F(HullViewProgram, TheContoursBarTogglesTheSwitchesWithTheirChecks) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = SizedView();
        ASSERT_NE(view, nullptr);
        MeasureSections(21);
        ASSERT_GT(HullSectionCount(), 0);
        Command(kCommandMenuBodyPlan);
        TToolBar& bar = TheOndrelApp()->ContoursToolBar();
        platform::Window* barWindow = bar.GetSafeHwnd();
        ASSERT_NE(barWindow, nullptr);
        const auto on = [&](int id) {
            switch (id) {
            case kCommandToggleSections:
                return ShowHullSections();
            case kCommandToggleWaterlines:
                return static_cast<int>(DisplaySwitches().ShowDatumWaterline);
            default:
                return view->MappedSectionsShown();
            }
        };
        for (const int id :
             {kCommandToggleSections, kCommandToggleWaterlines, kCommandToggleMappedSections}) {
            SCOPED_TRACE(id);
            const int index = bar.CommandToPosition(id) - 1;
            ASSERT_GE(index, 0);
            const platform::PixelImage before = Grab(view);
            const int was = on(id);
            bar.OnUpdateCmdUI(GetMainFrame(), true); // as the idle time updates the bars
            const platform::WindowRect r = bar.GetButtonRect(index);
            const int x = (r.left + r.right) / 2;
            const int y = (r.top + r.bottom) / 2;
            platform::SetPointerPosition(barWindow, x, y);
            platform::PostMouseEvent(barWindow, platform::ProbeMouse::kMove,
                                     platform::ProbeButton::kLeft, x, y);
            platform::PostMouseEvent(barWindow, platform::ProbeMouse::kPress,
                                     platform::ProbeButton::kLeft, x, y);
            platform::PostMouseEvent(barWindow, platform::ProbeMouse::kRelease,
                                     platform::ProbeButton::kLeft, x, y);
            platform::ProcessWindowEvents();
            EXPECT_EQ(on(id), was == 0 ? 1 : 0);
            bar.OnUpdateCmdUI(GetMainFrame(), true);
            platform::ToolButton button;
            ASSERT_TRUE(platform::GetToolBarButton(barWindow, index, &button));
            EXPECT_EQ((button.state & platform::kButtonChecked) != 0, on(id) != 0);
            const platform::PixelImage after =
                testsupport::PixelsOf(view->GetSafeHwnd()->Surface().Device());
            if (id == kCommandToggleSections) {
                EXPECT_GT(testsupport::DifferingPixels(before, after), 0) << "redrawn";
            }
        }
    });
}

// The Contours dialog over the hull view's switches: Mapped Sections offered only once they are
// calculated, Cancel keeping every switch, OK storing the boxes.
TEST_F(HullViewProgram, TheContoursDialogShowsAndStoresTheViewsSwitches) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = SizedView();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(TheOndrelApp()->Document().Flags().MappedSectionsValid, 0);
        const int datum = DisplaySwitches().ShowDatumWaterline;
        QueueDialogAnswer(
            191,
            [&](platform::Window* w) {
                EXPECT_FALSE(platform::ProbeControl(w, 1096).enabled);
                EXPECT_EQ(platform::ProbeControl(w, 1094).check, platform::kUnchecked);
                ASSERT_TRUE(platform::ClickControl(w, 1094));
                ASSERT_TRUE(platform::ClickControl(w, 1095));
            },
            platform::kIdCancel);
        Command(kCommandContours);
        EXPECT_EQ(ShowHullSections(), 0);
        EXPECT_EQ(DisplaySwitches().ShowDatumWaterline, datum);
        EXPECT_EQ(view->MappedSectionsShown(), 0);

        QueueDialogAnswer(
            191, [&](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 1094)); },
            platform::kIdOk);
        Command(kCommandContours);
        EXPECT_EQ(ShowHullSections(), 1);
        EXPECT_EQ(DisplaySwitches().ShowDatumWaterline, datum);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    });
}

// The Datum Waterline box of the Contours dialog takes the datum waterline away from every view
// kind and brings it back; on the hard-chine hull the datum lies clear of the deck and keel.
TEST_F(HullViewProgram, TheDatumWaterlineBoxHidesAndShowsItInEveryKind) {
    constexpr std::uint32_t kDatumInk = Rgb(0xFF, 0x80, 0x00);
    const std::string hull = CopySample("hard_chine.tld", "hull_view_hard_chine.tld");
    RunProgramSession({hull}, [&] {
        OndrelView* view = SizedView();
        ASSERT_NE(view, nullptr);
        MeasureSections(21);
        SetElementTableColour(element_kind::datumWaterline, RGBColour16{0xFFFF, 0x8080, 0});
        const auto setBox = [&](bool ticked) {
            QueueDialogAnswer(
                191,
                [&](platform::Window* w) {
                    if ((platform::ProbeControl(w, 1095).check == platform::kChecked) != ticked) {
                        ASSERT_TRUE(platform::ClickControl(w, 1095));
                    }
                },
                platform::kIdOk);
            Command(kCommandContours);
        };
        for (const int kind : {kCommandMenuPerspective, kCommandMenuBodyPlan,
                               kCommandMenuProfile, kCommandMenuPlan}) {
            SCOPED_TRACE(kind);
            Command(kind);
            view = FindHullView();
            ASSERT_NE(view, nullptr);
            for (const bool ticked : {true, false, true}) {
                setBox(ticked);
                EXPECT_EQ(testsupport::CountColour(Grab(view), kDatumInk) > 0, ticked)
                    << "ticked " << ticked;
            }
        }
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    });
    std::filesystem::remove(hull);
}

// The Display menu's check follows the kind the view shows.
TEST_F(HullViewProgram, TheDisplayMenuChecksTheKindShown) {
    RunProgramSession({sample}, [&] {
        ASSERT_NE(SizedView(), nullptr);
        const int kinds[] = {kCommandMenuPerspective, kCommandMenuBodyPlan, kCommandMenuProfile,
                             kCommandMenuPlan};
        for (const int id : kinds) {
            SCOPED_TRACE(id);
            Command(id);
            for (const int other : kinds) {
                TCheckProbe probe(other);
                GetMainFrame()->OnUpdateCommand(&probe);
                EXPECT_EQ(probe.check, other == id ? 1 : 0) << other;
            }
        }
    });
}

void DoubleClick(OndrelView* view, int x, int y) {
    ASSERT_TRUE(platform::PostMouseEvent(view->GetSafeHwnd(), platform::ProbeMouse::kDoubleClick,
                                         platform::ProbeButton::kLeft, x, y));
    platform::ProcessPendingEvents();
}

// A pick-tool double click within "CP Size" of the reference point's mark on both axes opens
// the Reference Point Location dialog; the point at x 20, z 2 lies 156.8 pixels forward of the
// middle and 8.8 above it.
TEST_F(HullViewProgram, ADoubleClickOnTheReferencePointOpensItsDialog) {
    constexpr int kReferenceDialog = 5204;
    constexpr int kLongitudinal = 1738;
    constexpr int kVertical = 1742;
    RunProgramSession({sample}, [&] {
        OndrelView* view = SizedView();
        ASSERT_NE(view, nullptr);
        Command(kCommandMenuProfile);
        ASSERT_EQ(view->GetId(), 3);
        ZeroPointState().rotationPoint = Point3D{20.0, 0.0, 2.0};
        const int px = Across(20.0);
        const int py = Down(2.0 - kDraught / 2.0);
        ASSERT_EQ(px, 536); // 400 + 20 m at 6.8 pixels a metre
        ASSERT_EQ(py, 292); // 300 - 1.125 m at 6.8 pixels a metre
        const int s = DesignPrefValues().cpSize;

        DoubleClick(view, px + s + 1, py - s); // one pixel further out: no dialog
        DoubleClick(view, px - s, py + s + 1);

        QueueDialogAnswer(
            kReferenceDialog,
            [](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, kVertical, "abc"));
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                EXPECT_EQ(platform::LastModalText(), "Vertical is not a number.");
                EXPECT_TRUE(platform::ProbeControl(w, kVertical).present); // still open
            },
            platform::kIdCancel);
        DoubleClick(view, px - s, py - s);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_DOUBLE_EQ(ZeroPointState().rotationPoint.z, 2.0);

        const Point3D zero = GetZeroPoint();
        QueueDialogAnswer(
            kReferenceDialog,
            [](platform::Window* w) {
                EXPECT_EQ(w->Text(), "Reference Point Location");
                ASSERT_TRUE(platform::TypeIntoControl(w, kLongitudinal, "10"));
            },
            platform::kIdOk);
        DoubleClick(view, px + s, py + s);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_DOUBLE_EQ(ZeroPointState().rotationPoint.x, zero.x + 10.0);
        EXPECT_DOUBLE_EQ(ZeroPointState().rotationPoint.z, 2.0);
    });
}

} // namespace

namespace {

// The hull sections go through the stability library's curve drawing: in the profile each is a
// vertical line at its position, in the hull sections' element colour.
TEST_F(HullViewProgram, TheHullSectionsAreDrawnInTheirElementColourAtTheirPositions) {
    constexpr std::uint32_t kHullSectionInk = Rgb(0x20, 0x40, 0xFF);
    RunProgramSession({sample}, [&] {
        OndrelView* view = SizedView();
        ASSERT_NE(view, nullptr);
        MeasureSections(21);
        ASSERT_GE(HullSectionCount(), 16);
        Command(kCommandMenuProfile);
        SetElementTableColour(element_kind::bracketSections, RGBColour16{0x2020, 0x4040, 0xFFFF});
        SetShowHullSections(1);
        const platform::PixelImage image = Grab(view);
        for (int t : {6, 16}) {
            SCOPED_TRACE(t);
            const double x = HullSectionPosition(t);
            EXPECT_TRUE(InkNear(image, Across(x), Down(0.0), kHullSectionInk));
            EXPECT_FALSE(InkNear(image, Across(x + 2.0), Down(0.0), kHullSectionInk));
        }
    });
}

} // namespace
