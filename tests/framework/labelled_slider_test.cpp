// Labelled sliders in a test view: the ruler's ticks, labels and caption read from the
// slider's pixels, the side the ticks grow from after placements, the inactive strip, the
// mouse, keys and scroll hooks, and the window rectangles.
#include "framework/labelled_slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "foundation/foundation_services.h"
#include "foundation/system_info.h"
#include "platform/slider.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"
#include "tests/support/scoped_services.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;

// Pixels read back are 0x00RRGGBB. Ticks, labels and captions are all looked for in this one
// colour.
constexpr std::uint32_t kBlack = 0x000000;
// The three bytes differ, so a swap of red and blue would show: red 0xC0, green 0xD0 and blue 0xE0
// read back as the pixel 0x00C0D0E0.
constexpr platform::Colour kButtonFace = 0x00E0D0C0; // 0x00BBGGRR

// One log shared by the slider's hooks and the view's window procedure, which is a free function
// and cannot reach a member of the test. It outlives each test, so SetUp clears it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Logs every hook it reaches, then does what the base does.
class TLoggingSlider : public TLabelledSlider {
public:
    // The two tracking hooks and OnValueChanged only log. The scroll hooks below also run the
    // base.
    void OnTrackBegin() override { Log().push_back("track begin"); }
    void OnTrackEnd() override { Log().push_back("track end"); }
    void OnValueChanged(std::int32_t a, std::int32_t b) override {
        Log().push_back("value " + std::to_string(a) + "," + std::to_string(b));
    }
// Makes an override that logs its own name before calling the base, so the name stands ahead of
// any "value" entry that the base call leads to. The expected logs below depend on this order.
#define LOGGED_HOOK(name)                                                                          \
    void name(std::int32_t a, std::int32_t b) override {                                           \
        Log().push_back(#name);                                                                    \
        TLabelledSlider::name(a, b);                                                               \
    }
    LOGGED_HOOK(OnLineUp)
    LOGGED_HOOK(OnLineDown)
    LOGGED_HOOK(OnPageUp)
    LOGGED_HOOK(OnPageDown)
    LOGGED_HOOK(OnThumbTrack)
    LOGGED_HOOK(OnThumbPosition)
    LOGGED_HOOK(OnScrollTop)
    LOGGED_HOOK(OnScrollBottom)
    LOGGED_HOOK(OnEndScroll)
#undef LOGGED_HOOK
};

// The view passes scroll notifications to the slider as the design view does: (code,
// position, 0) from a horizontal slider, (code, 0, position) from a vertical one.
std::intptr_t ViewProcedure(platform::Window* window, unsigned code, std::uintptr_t wParam,
                            std::intptr_t lParam) {
    // For a scroll message, lParam carries the window of the control that sent it. The cast gives
    // null for a window that is not a labelled slider, and the message is then dropped.
    if (code == platform::kWmHScroll || code == platform::kWmVScroll) {
        auto* control = reinterpret_cast<platform::Window*>(lParam);
        if (auto* slider = dynamic_cast<TLabelledSlider*>(TWindowObject::FromHandle(control))) {
            // The position travels as an unsigned 16-bit word, so the cast brings the sign back:
            // -110 arrives as 0xFF92, or 65426, and becomes -110 again. Without it the negative
            // half of a range would be read as large positive values.
            const int position = static_cast<std::int16_t>(platform::HighWord(wParam));
            const int scroll = platform::LowWord(wParam);
            if (code == platform::kWmHScroll) {
                slider->DispatchScroll(scroll, position, 0);
            } else {
                slider->DispatchScroll(scroll, 0, position);
            }
        }
        return 0;
    }
    // Logged in decimal and then passed on to the default procedure, unlike scroll messages, which
    // end here with 0.
    if (code == platform::kWmKeyDown) {
        Log().push_back("view key " + std::to_string(wParam));
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

// The desktop's button face pretended for a scope.
struct TButtonFace {
    // `saved` is declared last but is still initialised before this body runs, so it holds the
    // colour from before the change.
    TButtonFace() { platform::SetDesktopColour(platform::kColourButtonFace, kButtonFace); }
    ~TButtonFace() { platform::SetDesktopColour(platform::kColourButtonFace, saved); }
    // A copy would restore the colour a second time, at the end of its own life, so copying is
    // ruled out.
    TButtonFace(const TButtonFace&) = delete;
    TButtonFace& operator=(const TButtonFace&) = delete;
    platform::Colour saved = platform::SystemColour(platform::kColourButtonFace);
};

// Gives each test a 500 x 300 view window that owns the sliders, with a port on its surface for
// Create. The helpers paint a slider and measure its ruler from the pixels, so the tests check
// what is drawn and not only what the slider reports.
class LabelledSliderTest : public testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        platform::RegisterWindowClass({"SliderTestView", ViewProcedure, 0x00FFFFFF, nullptr});
        platform::WindowCreation creation;
        creation.className = "SliderTestView";
        creation.text = "View";
        creation.rect = {50, 50, 550, 350};
        creation.style = platform::kWsVisible;
        view = platform::CreateWindowOfClass(creation);
        platform::ProcessPendingEvents();
        port = std::make_unique<TGraphicsPort>(&view->Surface());
    }
    void TearDown() override {
        // The port was built on the window's surface, so it goes before the window does.
        port.reset();
        platform::DestroyWindow(view);
    }
    // Paints the slider now and reads what it drew on its own window.
    static platform::PixelImage Painted(TLabelledSlider& slider) {
        // The whole slider is invalidated with its background erased, so nothing from an earlier
        // paint can be counted. UpdateNow then paints before the pixels are read.
        slider.GetSafeHwnd()->Invalidate(true);
        slider.GetSafeHwnd()->UpdateNow();
        return testsupport::PixelsOf(slider.GetSafeHwnd()->Surface().Device());
    }
    // The columns where a horizontal ruler's ticks start (black in row 0), and each tick's
    // length down from there.
    static std::vector<int> TickColumns(const platform::PixelImage& image) {
        std::vector<int> columns;
        for (int x = 0; x < image.width; ++x) {
            // The first `width` pixels of the image are row 0, so x alone is the index.
            if (image.pixels[std::size_t(x)] == kBlack) {
                columns.push_back(x);
            }
        }
        return columns;
    }
    // Counts black pixels from the top of column x until the first of another colour. The result
    // is 0 if the top pixel is not black and the image height if the whole column is; the height
    // is tested first so that the index stays inside the image.
    static int RunDown(const platform::PixelImage& image, int x) {
        int y = 0;
        while (y < image.height && image.pixels[std::size_t(y) * image.width + x] == kBlack) {
            ++y;
        }
        return y;
    }

    platform::Window* view = nullptr;
    std::unique_ptr<TGraphicsPort> port;
};

TEST_F(LabelledSliderTest, RulerOfAFullTurnHasItsEightPixelTicksAt45And135) {
    TLoggingSlider slider;
    slider.Create(0, 0, {10, 100, 410, 130}, -180, 180, 30, port.get(), 2001, "Yaw");
    ASSERT_NE(slider.GetSafeHwnd(), nullptr);
    // A tick stands every 15 units: 360 / 15 = 24 intervals, hence 25 ticks with both ends
    // counted.
    EXPECT_EQ(slider.TickIntervals(), 24);
    const platform::PixelImage image = Painted(slider);
    const std::vector<int> columns = TickColumns(image);
    ASSERT_EQ(columns.size(), 25u);
    // the end ticks sit under the thumb's centre at the minimum and at the maximum
    const platform::WindowRect thumb = slider.GetThumbRect();
    const int halfThumb = (thumb.right - thumb.left) / 2;
    const platform::WindowRect channel = slider.GetChannelRect();
    EXPECT_EQ(columns.front(), channel.left + halfThumb);
    // The thumb's left edge can travel only as far as the channel's right end less the thumb's
    // width, and the last tick sits half a thumb beyond that. One pixel is allowed for integer
    // rounding.
    EXPECT_NEAR(columns.back(), channel.right - (thumb.right - thumb.left) + halfThumb, 1);
    for (int i = 0; i <= 24; ++i) {
        SCOPED_TRACE(-180 + 15 * i);
        const int value = -180 + 15 * i;
        if (value % 90 == 0) {
            // The remainder keeps the sign of the value, so both 45 and -45 are tested: tick 3 is
            // -135 and leaves -45, while tick 15 is 45 and leaves 45. Tick 1 is -165, leaves -75,
            // and is a short one.
            EXPECT_GT(RunDown(image, columns[i]), 8); // runs down to its label
        } else if (value % 90 == 45 || value % 90 == -45) {
            EXPECT_EQ(RunDown(image, columns[i]), 8);
        } else {
            EXPECT_EQ(RunDown(image, columns[i]), 4);
        }
    }
    // the caption starts 4 pixels right of the middle tick (value 0), in rows 5 and below
    const int middle = columns[12];
    const platform::Rect right{middle + 3, 5, middle + 14, 15};
    const platform::Rect left{middle - 13, 5, middle - 2, 15};
    EXPECT_GT(testsupport::CountColour(image, right, kBlack), 5);
    EXPECT_EQ(testsupport::CountColour(image, left, kBlack), 0);
}

TEST_F(LabelledSliderTest, TickLengthsFollowTheOffsetFromTheMinimum) {
    TLoggingSlider slider;
    // Chosen because the values -15 and 15 would look alike if lengths went by distance from zero.
    // Counted from -30 they are 15 and 45 along, and only 45 earns the longer tick.
    slider.Create(0, 0, {10, 100, 410, 130}, -30, 30, -10, port.get(), 2000, "");
    const platform::PixelImage image = Painted(slider);
    const std::vector<int> columns = TickColumns(image);
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(RunDown(image, columns[1]), 4); // -15: 15 past the minimum
    EXPECT_EQ(RunDown(image, columns[3]), 8); // 15: 45 past the minimum
}

TEST_F(LabelledSliderTest, LabelsCountFromTheMinimum) {
    const struct {
        int minimum, maximum;
        std::vector<std::string> labels;
    } cases[] = {
        {-180, 180, {"-180", "-90", "0", "90", "180"}},
        {-30, 30, {"-30", "0", "30"}},
        {-100, 100, {"-100", "-10", "80", "95"}}, // the last tick reads minimum + 15 x 13
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minimum);
        // Integer division, so a remainder is dropped: 200 / 15 gives 13 intervals, which cover
        // 195 of the 200 units.
        const int intervals = (c.maximum - c.minimum) / 15;
        std::vector<std::string> labels;
        for (int i = 0; i <= intervals; ++i) {
            // Both calls are static and depend only on their arguments, so no slider or window is
            // needed.
            if (TLabelledSlider::IsLabelledTick(i, intervals)) {
                labels.push_back(TLabelledSlider::TickLabel(c.minimum, i));
            }
        }
        EXPECT_EQ(labels, c.labels);
    }
}

TEST_F(LabelledSliderTest, ARangeNotAMultipleOf15SpreadsItsTicksOverTheChannel) {
    TLoggingSlider slider;
    // The starting position is the maximum, so the thumb marks the end of the range. The 13
    // intervals amount to 195 units, yet the last tick has to stand at the thumb's centre for 100:
    // the ticks share out the channel evenly and do not keep to 15 units each.
    slider.Create(0, 0, {10, 100, 410, 130}, -100, 100, 100, port.get(), 2000, "");
    const platform::PixelImage image = Painted(slider);
    const std::vector<int> columns = TickColumns(image);
    ASSERT_EQ(columns.size(), 14u);
    const platform::WindowRect thumb = slider.GetThumbRect(); // at the maximum
    EXPECT_NEAR(columns.back(), (thumb.left + thumb.right) / 2, 1);
}

TEST_F(LabelledSliderTest, ANarrowRangeDrawsNoRulerButPlacesTheThumbButton) {
    TLoggingSlider slider;
    // 10 / 15 is 0 intervals, so there is nothing to draw a ruler from, and the caption is left
    // out with it. Painting must still place the thumb button, which is what the last check looks
    // at.
    slider.Create(0, 0, {10, 100, 410, 130}, 0, 10, 5, port.get(), 2000, "Tiny");
    const platform::PixelImage image = Painted(slider);
    EXPECT_EQ(testsupport::CountColour(image, kBlack), 0);
    const platform::WindowRect thumb = slider.GetThumbRect();
    // The button takes its sides from the thumb but spans the slider's full height of 30, starting
    // at row 1.
    EXPECT_EQ(slider.ThumbButton().GetBounds(),
              (platform::WindowRect{thumb.left, 1, thumb.right, 31}));
}

TEST_F(LabelledSliderTest, AVerticalSliderAtTheLeftEdgeGrowsItsTicksFromItsRightEdge) {
    const struct {
        const char* name;
        int x;
        // True if the ticks should grow from the slider's right edge inward, false if from its
        // left.
        bool fromRight;
    } cases[] = {{"at the left edge", 0, true}, {"inside the view", 300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLoggingSlider slider;
        slider.Create(2, 4, {c.x, 0, c.x + 15, 200}, -30, 30, -10, port.get(), 2000, "Pitch");
        for (int placement = 0; placement < 3; ++placement) {
            SCOPED_TRACE(placement);
            // The top goes to 0, 10 and 20 while the height shrinks to 200, 190 and 180, so the
            // bottom stays at 200. The side of the ticks has to hold after every placement, not
            // only after Create.
            slider.MoveControl(c.x, 10 * placement);
            slider.SizeControl(15, 200 - 10 * placement);
            const platform::PixelImage image = Painted(slider);
            // ticks i = 1 and 3 (-15 and 15) lie thumb / 2 + i (channel - thumb) / 4 down
            const platform::WindowRect channel = slider.GetChannelRect();
            const platform::WindowRect thumb = slider.GetThumbRect();
            const int t = thumb.bottom - thumb.top;
            for (const int i : {1, 3}) {
                // The channel gives its length in left and right even for this vertical slider,
                // while the thumb's length is bottom less top. The result is a row, half a thumb
                // in from the channel's start plus i quarters of the thumb's travel.
                const int p = channel.left + t / 2 + i * (channel.right - channel.left - t) / 4;
                const std::size_t row = std::size_t(p) * image.width;
                int run = 0; // black pixels from the edge inward
                for (int k = 0; k < image.width; ++k) {
                    // k is the distance from the edge where the ticks begin, so one loop measures
                    // both sides: in an image 15 wide, k = 0 is column 14 from the right and
                    // column 0 from the left.
                    const int x = c.fromRight ? image.width - 1 - k : k;
                    if (image.pixels[row + x] != kBlack) {
                        break;
                    }
                    ++run;
                }
                // 4 pixels at -15, 8 at 15: (0, p) to (length, p), or (15, p) to
                // (13 - length, p), end pixels excluded
                const int length = i == 1 ? 4 : 8;
                // From the right, a line from 15 to 13 - 4 = 9 without its ends covers columns 14
                // to 10 inside the image, which is 5 pixels for length 4. From the left, columns 0
                // to 3 give exactly 4.
                EXPECT_EQ(run, c.fromRight ? length + 1 : length) << "tick " << i;
            }
        }
    }
}

TEST_F(LabelledSliderTest, MoveThenSizeLeavesTheSliderExactlyThere) {
    const struct {
        platform::WindowRect from;
        int x, y, w, h;
    } cases[] = {{{0, 0, 15, 200}, 485, 0, 15, 285},
                 {{10, 100, 410, 130}, 0, 285, 485, 15},
                 {{200, 50, 215, 60}, 7, 9, 40, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        TLoggingSlider slider;
        slider.Create(0, 0, c.from, -180, 180, 40, port.get(), 2001, "");
        slider.MoveControl(c.x, c.y);
        // Moving alone must not change the size. It is checked before SizeControl, which would
        // hide such a change.
        EXPECT_EQ(slider.GetBounds().Width(), c.from.Width());
        slider.SizeControl(c.w, c.h);
        EXPECT_EQ(slider.GetBounds(), (platform::WindowRect{c.x, c.y, c.x + c.w, c.y + c.h}));
        // There and back again by way of the swapped coordinates. A placement that added an offset
        // on each move would no longer end on the same rectangle.
        slider.MoveControl(c.y, c.x);
        slider.MoveControl(c.x, c.y);
        EXPECT_EQ(slider.GetBounds(), (platform::WindowRect{c.x, c.y, c.x + c.w, c.y + c.h}));
        // Turning the slider's screen rectangle back into its parent's coordinates has to give the
        // bounds that the slider itself reports.
        EXPECT_EQ(ScreenRectToParent(slider.GetSafeHwnd(), GetScreenRect(slider.GetSafeHwnd())),
                  slider.GetBounds());
    }
    const platform::WindowRect screen = GetScreenRect(view);
    EXPECT_EQ(ScreenRectToParent(view, screen), screen); // no parent: unchanged
    EXPECT_EQ(ScreenRectToParent(view, {1, 2, 3, 4}), (platform::WindowRect{1, 2, 3, 4}));
}

TEST_F(LabelledSliderTest, AnInactiveSliderShowsTheButtonFaceAndIgnoresPresses) {
    {
        TButtonFace pretended;
        // Must follow the colour change, so that the slider is made and painted with the pretended
        // colour. The inner braces then destroy the slider before the colour is restored, as
        // locals go in reverse order.
        RefreshSystemInfo();
        TLoggingSlider slider;
        slider.Create(0, 0, {10, 100, 410, 130}, -180, 180, 40, port.get(), 2001, "Yaw");
        slider.SetActive(false);
        EXPECT_FALSE(slider.ThumbButton().IsVisible());
        const platform::PixelImage image = Painted(slider);
        // Swaps the first and third bytes, because system colours keep red lowest while pixels
        // keep it highest: 0xE0D0C0 becomes 0xC0D0E0.
        const std::uint32_t face = ((kButtonFace & 0xFF) << 16) | (kButtonFace & 0xFF00) |
                                   ((kButtonFace >> 16) & 0xFF); // as 0x00RRGGBB
        // Every pixel has to be the button face, which also rules out any trace of ticks, labels
        // or caption.
        EXPECT_EQ(testsupport::CountColour(image, face), image.width * image.height);
        for (const ProbeMouse action :
             {ProbeMouse::kPress, ProbeMouse::kMove, ProbeMouse::kRelease}) {
            PostMouseEvent(slider.GetSafeHwnd(), action, ProbeButton::kLeft, 20, 20);
            platform::ProcessPendingEvents();
        }
        // The press and the move leave no entry, but the release still reports the end of
        // tracking. The position stays at the 40 given to Create.
        EXPECT_EQ(Log(), (std::vector<std::string>{"track end"}));
        EXPECT_EQ(slider.GetPos(), 40);
        slider.SetActive(true);
        EXPECT_TRUE(slider.ThumbButton().IsVisible());
    }
    // Runs after the braces have put the real colour back. Any earlier and the pretended one would
    // carry over into later tests.
    RefreshSystemInfo();
}

// Posts mouse input one event at a time, as a person gives it.
void Mouse(platform::Window* window, ProbeMouse action, int x, int y) {
    // PostMouseEvent needs no prefix, since its platform arguments let the compiler find it.
    // Processing each event before the next is posted means a move sees the state that the press
    // has left.
    PostMouseEvent(window, action, ProbeButton::kLeft, x, y);
    platform::ProcessPendingEvents();
}

TEST_F(LabelledSliderTest, APressInTheLabelStripActsOnTheBandAtTheSameX) {
    TLoggingSlider slider;
    slider.Create(0, 0, {10, 100, 410, 130}, -180, 180, 0, port.get(), 2001, "");
    const platform::WindowRect thumb = slider.GetThumbRect();
    // Makes sure that y = 1, used for all three events, really lies above the thumb and not on it.
    ASSERT_GT(thumb.top, 2); // a label strip above the band
    // The press is level with the thumb's centre, so carried down to the band it grabs the thumb.
    // Moving 40 pixels right from position 0 must then give a positive one.
    const int x = (thumb.left + thumb.right) / 2;
    Mouse(slider.GetSafeHwnd(), ProbeMouse::kPress, x, 1);
    Mouse(slider.GetSafeHwnd(), ProbeMouse::kMove, x + 40, 1);
    Mouse(slider.GetSafeHwnd(), ProbeMouse::kRelease, x + 40, 1);
    // Stops the test here if the log is too short, before the entries are read by index.
    ASSERT_GE(Log().size(), 3u);
    EXPECT_EQ(Log().front(), "track begin");
    EXPECT_EQ(Log()[1], "OnThumbTrack");
    EXPECT_EQ(Log().back(), "track end");
    EXPECT_GT(slider.GetPos(), 0);
}

TEST_F(LabelledSliderTest, TheThumbButtonDragsTheSliderAndShowsTheSizingCursor) {
    const struct {
        const char* name;
        int orientation;
        int side; // 4: ticks at the top or left, the thumb's band from the near edge
        platform::WindowRect rect;
        int cursor;
    } cases[] = {{"horizontal", 0, 0, {10, 100, 410, 130}, 105},
                 {"vertical", 2, 0, {0, 0, 30, 280}, 104},
                 {"horizontal, ticks at the top", 0, 4, {10, 100, 410, 130}, 105},
                 {"vertical, ticks at the left", 2, 4, {0, 0, 30, 280}, 104}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one log, so it is emptied for each; the comparison below is with the
        // whole log.
        Log().clear();
        TLoggingSlider slider;
        slider.Create(c.orientation, c.side, c.rect, -180, 180, 0, port.get(), 2001, "");
        Painted(slider); // places the button over the thumb
        platform::Window* button = slider.ThumbButton().GetSafeHwnd();
        ASSERT_TRUE(platform::MoveMouseOver(slider.GetSafeHwnd(), 1, 3, 3));
        EXPECT_EQ(button->Surface().Cursor(), platform::LoadCursor(c.cursor));
        // The press goes to the button in its own coordinates, 3 pixels in. The move and the
        // release go to the slider's window in the slider's coordinates, which is where the drag
        // carries on.
        Mouse(button, ProbeMouse::kPress, 3, 3);
        const bool vertical = c.orientation == 2;
        Mouse(slider.GetSafeHwnd(), ProbeMouse::kMove, vertical ? 20 : 250, vertical ? 60 : 20);
        Mouse(slider.GetSafeHwnd(), ProbeMouse::kRelease, vertical ? 20 : 250, vertical ? 60 : 20);
        // Grabbed 3 pixels into the thumb, whose start travels 8 .. length - 19 over the
        // range: horizontal 247 - 8 = 239 of 373 pixels, -180 + 360 x 239 / 373 = 50.7;
        // vertical 57 - 8 = 49 of 253, -180 + 360 x 49 / 253 = -110.3.
        const std::string value = vertical ? "value 0,-110" : "value 51,0";
        // The same value follows all three scroll hooks: during the drag, at the release and at
        // the end of scrolling. Tracking begins before the first of them and ends after the last.
        const std::vector<std::string> expected = {
            "track begin", "OnThumbTrack", value, "OnThumbPosition",
            value,         "OnEndScroll",  value, "track end"};
        EXPECT_EQ(Log(), expected);
    }
}

TEST_F(LabelledSliderTest, KeysGoToTheViewAndLeaveThePosition) {
    TLoggingSlider slider;
    slider.Create(0, 0, {10, 100, 410, 130}, -180, 180, 40, port.get(), 2001, "");
    // The focus is on the slider, so the keys arrive there first. The entries come from the view's
    // procedure and show that the slider hands them on.
    slider.GetSafeHwnd()->SetFocus();
    // Left, Right, Page Up and Home, keys that would normally move a slider. The position must
    // still be 40 after all four.
    for (const int key : {0x25, 0x27, 0x21, 0x24}) {
        ASSERT_TRUE(platform::PostKeyEvent(key, true));
        platform::ProcessPendingEvents();
    }
    EXPECT_EQ(Log(), (std::vector<std::string>{"view key 37", "view key 39", "view key 33",
                                               "view key 36"}));
    EXPECT_EQ(slider.GetPos(), 40);
}

TEST_F(LabelledSliderTest, EachScrollCodeReachesItsHook) {
    // The index is the scroll code, so the order matters: 4 is the thumb's final position and 5 is
    // tracking.
    const char* const hooks[] = {"OnLineUp",    "OnLineDown",      "OnPageUp",
                                 "OnPageDown",  "OnThumbPosition", "OnThumbTrack",
                                 "OnScrollTop", "OnScrollBottom",  "OnEndScroll"};
    // Never created, so dispatching is shown to work without a window.
    TLoggingSlider slider;
    for (int code = 0; code <= 9; ++code) {
        SCOPED_TRACE(code);
        Log().clear();
        // The two numbers differ in size and sign, so swapped or lost arguments would show in the
        // "value 7,-9" entry.
        slider.DispatchScroll(code, 7, -9);
        // Code 9 is one past the end of the array, so it is never used as an index; it must reach
        // no hook and report no value.
        if (code <= 8) {
            EXPECT_EQ(Log(), (std::vector<std::string>{hooks[code], "value 7,-9"}));
        } else {
            EXPECT_TRUE(Log().empty());
        }
    }
}

} // namespace
