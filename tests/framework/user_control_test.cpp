// User controls from a template: Init once, Draw on paint, the press rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/user_control.h"
#include "framework_fixture.h"
#include "platform/draw_objects.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class TSwatch : public TUserControl {
public:
    void Init() override { Events().push_back("init"); }
    void Draw() override {
        const platform::Brush red(platform::MakeColour(255, 0, 0));
        const platform::WindowRect client = GetSafeHwnd()->ClientRect();
        Device().FillRect({0, 0, client.right, client.bottom}, red.Get());
        Events().push_back("draw");
    }
    bool CursorAt(int x, int y) override {
        Events().push_back("cursor " + std::to_string(x) + "," + std::to_string(y));
        return true;
    }
    bool Click(int x, int y, bool shift) override {
        Events().push_back("click " + std::to_string(x) + "," + std::to_string(y) +
                           (shift ? " shift" : ""));
        return true;
    }
};

class TSwatchDialog : public TDialog {
public:
    TSwatchDialog() : TDialog(2405, nullptr) {}
    void DoDataExchange(TDataExchange* dx) override { ExchangeControl(dx, 501, &swatch); }
    bool OnCommand(std::uintptr_t wParam, std::intptr_t) override {
        Events().push_back("command " + std::to_string(platform::LowWord(wParam)));
        return false;
    }
    TSwatch swatch;
};

using UserControlTest = MainWindowFixture;

TEST_F(UserControlTest, InitOnceDrawOnPaintAndTheCommandBeforeClick) {
    Events().clear();
    TSwatchDialog dialog;
    QueueDialogAnswer(
        2405,
        [&](platform::Window* w) {
            platform::Window* control = platform::DialogItem(w, 501);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->ClassName(), "UserControl");
            EXPECT_EQ(dialog.swatch.Marker(), 0x77777777);
            EXPECT_TRUE(dialog.swatch.Initialised());
            platform::ProcessPendingEvents();
            platform::PixelImage shown;
            ASSERT_TRUE(platform::GrabShownPixels(control->Surface(), &shown));
            EXPECT_EQ(testsupport::CountColour(shown, testsupport::Rgb(255, 0, 0)),
                      shown.width * shown.height);
            Events().clear();
            platform::ClickControl(w, 501);
            const platform::WindowRect r = control->ClientRect();
            EXPECT_EQ(Events(), (std::vector<std::string>{"command 501",
                                                          "click " + std::to_string(r.right / 2) +
                                                              "," + std::to_string(r.bottom / 2)}));
            EXPECT_TRUE(control->HasFocus());
            Events().clear();
            platform::MoveMouseOver(w, 501, 7, 9);
            EXPECT_EQ(Events(), std::vector<std::string>{"cursor 7,9"});
        },
        platform::kIdOk);
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    int inits = 0;
    for (const std::string& e : Events()) {
        inits += e == "init" ? 1 : 0;
    }
    EXPECT_EQ(inits, 0); // OK exchanged the data again: no second Init
}

} // namespace
