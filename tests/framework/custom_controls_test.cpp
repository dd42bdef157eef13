// Custom controls: picture bounds, the picture button's press tracking, values and radio
// group, the link static opening through the desktop's answer, the colour static's styles,
// and the ellipsis text's fitting.
#include "framework/custom_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/bit_icon.h"
#include "drawing/drawing_services.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/font.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/scoped_services.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;

std::vector<std::string>& Commands() {
    static std::vector<std::string> commands;
    return commands;
}

std::intptr_t ParentProcedure(platform::Window* window, unsigned code, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    if (code == platform::kWmCommand) {
        Commands().push_back(std::to_string(platform::LowWord(wParam)));
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

// An icon list whose item 40 is a 32-pixel icon.
struct TIconServices : ScopedServices<TDrawingServices, SetDrawingServices> {
    TIconServices() { list.SetIconFromHex(40, std::string(256, 'F'), 0, 0); }
    TIconList* IconList() override { return &list; }
    TIconList list;
};

class CustomControlsTest : public testing::Test {
protected:
    void SetUp() override {
        Commands().clear();
        platform::RegisterWindowClass({"ControlsTestParent", ParentProcedure, 0x00FFFFFF, nullptr});
        platform::WindowCreation creation;
        creation.className = "ControlsTestParent";
        creation.text = "Controls";
        creation.rect = {50, 50, 450, 350};
        creation.style = platform::kWsVisible;
        parent = platform::CreateWindowOfClass(creation);
        platform::ProcessPendingEvents();
    }
    void TearDown() override { platform::DestroyWindow(parent); }

    // A static control of the parent bound to an item.
    platform::Window* MakeStatic(TWindowObject& item, const std::string& text, std::uint32_t style,
                                 int id) {
        platform::WindowCreation creation;
        creation.className = "Static";
        creation.text = text;
        creation.style = platform::kWsChild | platform::kWsVisible | style;
        creation.rect = {10, 200 + 20 * (id % 5), 200, 216 + 20 * (id % 5)};
        creation.parent = parent;
        creation.id = id;
        platform::Window* w = platform::CreateControl(creation);
        item.Attach(w);
        return w;
    }
    static void Click(platform::Window* w, int x, int y) {
        platform::PostMouseEvent(w, ProbeMouse::kClick, ProbeButton::kLeft, x, y);
        platform::ProcessPendingEvents();
    }

    TIconServices icons;
    platform::Window* parent = nullptr;
};

TEST_F(CustomControlsTest, PictureBoundsCentreThePictureAndAddTheMargin) {
    TControlPicture picture;
    const platform::Rect button{0, 0, 50, 40};
    EXPECT_EQ(picture.GetPictureBounds(button, 5), (platform::Rect{20, 15, 30, 25}));
    EXPECT_FALSE(picture.LoadPicture(TControlPicture::kIconPicture, 0));
    EXPECT_FALSE(picture.LoadPicture(TControlPicture::kIconPicture, 99)); // not in the list
    EXPECT_FALSE(picture.LoadPicture(2, 40));                             // no such kind
    EXPECT_EQ(picture.PictureKind(), TControlPicture::kNoPicture);
    ASSERT_TRUE(picture.LoadPicture(TControlPicture::kIconPicture, 40));
    EXPECT_TRUE(picture.PictureLoaded(TControlPicture::kIconPicture));
    EXPECT_FALSE(picture.PictureLoaded(TControlPicture::kBitmapPicture));
    EXPECT_EQ(picture.GetPictureBounds(button, 0), (platform::Rect{9, 4, 41, 36}));
    EXPECT_EQ(picture.GetPictureBounds(button, 5), (platform::Rect{4, -1, 46, 41}));
    EXPECT_FALSE(picture.LoadPicture(TControlPicture::kIconPicture, 99));
    EXPECT_EQ(picture.PictureKind(), TControlPicture::kIconPicture); // kept on a failure
    EXPECT_TRUE(picture.UnloadPicture());
    EXPECT_EQ(picture.PictureKind(), TControlPicture::kNoPicture);
}

TEST_F(CustomControlsTest, APictureCheckBoxTogglesOnlyWhenReleasedOverIt) {
    TPictureButton button;
    ASSERT_TRUE(button.CreateButton(kCreateCheckBox, 10, 10, 60, 50, false, parent, "", 301));
    ASSERT_TRUE(button.LoadPicture(TControlPicture::kIconPicture, 40));
    platform::Window* w = button.GetSafeHwnd();
    platform::PostMouseEvent(w, ProbeMouse::kPress, ProbeButton::kLeft, 25, 20);
    platform::RunOnEventLoop([w] { // inside the press's tracking
        platform::PostMouseEvent(w, ProbeMouse::kMove, ProbeButton::kLeft, 150, 150);
        platform::PostMouseEvent(w, ProbeMouse::kRelease, ProbeButton::kLeft, 150, 150);
    });
    platform::ProcessPendingEvents();
    EXPECT_EQ(button.GetValue(), 0);
    EXPECT_TRUE(Commands().empty());
    Click(w, 25, 20);
    EXPECT_EQ(button.GetValue(), 1);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"301"}));
    EXPECT_EQ(platform::SendMessageTo(w, kBmGetCheck), 1);
}

TEST_F(CustomControlsTest, ClicksStepThroughTwoOrThreeStates) {
    const struct {
        bool threeState;
        std::vector<int> values;
    } cases[] = {{true, {1, 2, 0}}, {false, {1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threeState);
        TPictureButton button;
        ASSERT_TRUE(
            button.CreateButton(kCreateCheckBox, 10, 10, 60, 50, c.threeState, parent, "", 302));
        std::vector<int> values;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Click(button.GetSafeHwnd(), 25, 20);
            values.push_back(button.GetValue());
        }
        EXPECT_EQ(values, c.values);
        platform::DestroyWindow(button.GetSafeHwnd());
    }
}

TEST_F(CustomControlsTest, ARadioPictureButtonUnchecksTheOthersOfItsGroup) {
    TPictureButton radios[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(radios[i].CreateButton(kCreateRadio, 10 + 60 * i, 10, 60 + 60 * i, 50, false,
                                           parent, "", 310 + i));
    }
    platform::Window* first = radios[0].GetSafeHwnd();
    first->SetStyle(first->Style() | platform::kWsGroup);
    TPictureButton other; // the next group
    ASSERT_TRUE(other.CreateButton(kCreateRadio, 10, 60, 60, 100, false, parent, "", 320));
    other.GetSafeHwnd()->SetStyle(other.GetSafeHwnd()->Style() | platform::kWsGroup);
    other.SetValueRaw(1);
    const struct {
        int clicked;
        std::vector<int> values;
    } steps[] = {{2, {0, 0, 1}}, {0, {1, 0, 0}}, {0, {1, 0, 0}}, {1, {0, 1, 0}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.clicked);
        Click(radios[step.clicked].GetSafeHwnd(), 25, 20);
        EXPECT_EQ(
            (std::vector<int>{radios[0].GetValue(), radios[1].GetValue(), radios[2].GetValue()}),
            step.values);
        EXPECT_EQ(other.GetValue(), 1);
    }
}

TEST_F(CustomControlsTest, ALinkTurnsPurpleOnceTheDesktopOpensIt) {
    TStaticLink link;
    platform::Window* w = MakeStatic(link, "Quennmark on the web", 0, 401);
    link.SetLink("https://quennmark.example/corvalind");
    platform::StaticLook look = platform::ProbeStaticLook(w);
    EXPECT_EQ(look.textColour, TStaticLink::kLinkBlue);
    EXPECT_TRUE(look.underline);
    ASSERT_TRUE(platform::MoveMouseOver(parent, 401, 3, 3));
    EXPECT_EQ(w->Surface().Cursor(), platform::LoadCursor(101));
    platform::ModalAnswer failed;
    failed.kind = "open-link";
    failed.button = 0;
    platform::QueueAnswer(failed);
    const int beeps = platform::BeepCount();
    Click(w, 3, 3);
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_EQ(platform::ProbeStaticLook(w).textColour, TStaticLink::kLinkBlue);
    platform::ModalAnswer opened = failed;
    opened.button = 1;
    platform::QueueAnswer(opened);
    Click(w, 3, 3);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(platform::LastModalText(), "https://quennmark.example/corvalind");
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_EQ(platform::ProbeStaticLook(w).textColour, TStaticLink::kVisitedPurple);
}

TEST_F(CustomControlsTest, OnlyWebAddressesReachTheDesktop) {
    const struct {
        const char* text;
        const char* link;
        int beeps;
    } cases[] = {
        {"file", "file:///etc/passwd", 1},
        {"bare file name", "hull.ved", 1},
        {"script", "javascript:alert(1)", 1},
        {"", "", 0}, // no link and no text: nothing at all
        {"hull.ved", "", 1},
    };
    int id = 410;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        TStaticLink link;
        platform::Window* w = MakeStatic(link, c.text, 0, id++);
        link.SetLink(c.link);
        const int beeps = platform::BeepCount();
        Click(w, 2, 2);
        EXPECT_EQ(platform::BeepCount(), beeps + c.beeps);
        EXPECT_EQ(platform::ProbeStaticLook(w).textColour, TStaticLink::kLinkBlue);
        platform::DestroyWindow(w);
    }
}

// Underlines its font, so that its colouring shows.
class TUnderlinedStatic : public TColourStatic {
public:
    void AdjustFont(platform::LogicalFont* font) override { font->underline = 1; }
};

TEST_F(CustomControlsTest, AColourStaticOfTheFrameStylesKeepsTheDefaultColouring) {
    const struct {
        const char* name;
        std::uint32_t style;
        bool coloured;
    } cases[] = {{"left text", 0, true},
                 {"right text", platform::kSsRight, true},
                 {"icon", 3, false},
                 {"black frame", 7, false}};
    int id = 420;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TUnderlinedStatic text;
        platform::Window* w = MakeStatic(text, "Text", c.style, id++);
        EXPECT_EQ(platform::ProbeStaticLook(w).underline, c.coloured);
        platform::DestroyWindow(w);
    }
}

TEST_F(CustomControlsTest, EllipsisTextFitsTheWidth) {
    platform::ImageDevice dc(400, 40);
    const platform::OwnedObject font(platform::CreateFontObject(platform::LogicalFont{-12}));
    dc.SelectObject(font.Get());
    const auto width = [&dc](const std::string& text) {
        int w = 0;
        int h = 0;
        dc.GetTextExtent(text, &w, &h);
        return w;
    };
    const std::string path = "/home/naval/hulls/frigates/type 23 frigate.ved";
    const int room = width("/home/.../type 23 frigate.ved");
    const std::string cutPath = TEllipsisText::FitText(dc, path, room, true);
    EXPECT_LE(width(cutPath), room);
    EXPECT_EQ(cutPath.substr(0, 6), "/home/");
    EXPECT_NE(cutPath.find(".../type 23 frigate.ved"), std::string::npos); // the file kept
    const std::string cutEnd = TEllipsisText::FitText(dc, path, room, false);
    EXPECT_LE(width(cutEnd), room);
    EXPECT_EQ(cutEnd.substr(cutEnd.size() - 3), "...");
    EXPECT_EQ(cutEnd.substr(0, 6), "/home/");
    EXPECT_EQ(TEllipsisText::FitText(dc, "short", 400, true), "short");
}

} // namespace
