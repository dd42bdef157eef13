// Template dialogs, the modal run through the answer queue, the dialog base and its shared
// item handle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "foundation/string_list.h"
#include "framework_fixture.h"
#include "platform/message_box.h"
#include "platform/window_surface.h"

namespace {

// MulDiv for the non-negative values of the templates: halves round up.
int Scale(int dlu, int base, int per) {
    return (dlu * base + per / 2) / per;
}

using DialogTest = MainWindowFixture;

TEST_F(DialogTest, ControlsLieAtTheirScaledRectangles) {
    struct Placed {
        int id, x, y, width, height;
    };
    const Placed kPlaced[] = {{101, 50, 7, 60, 12},
                              {110, 120, 7, 50, 10},
                              {122, 120, 66, 40, 10},
                              {1, 40, 100, 50, 14},
                              {130, 260, 7, 40, 12}};
    const std::string png = testing::TempDir() + "dialog_2400.png";
    double ratio = 1.0; // device pixels per unit: the grab is in device pixels
    TExchangeDialog dialog;
    QueueDialogAnswer(
        2400,
        [&](platform::Window* w) {
            const platform::DialogBaseUnits units = platform::BaseUnitsOfDialog(w);
            const platform::DialogBaseUnits measured = platform::MeasureDialogBaseUnits("", 8);
            EXPECT_EQ(units.x, measured.x);
            EXPECT_EQ(units.y, measured.y);
            EXPECT_GE(units.x, 4); // an 8-point face at 96 dpi: 11-pixel characters
            EXPECT_LE(units.x, 9);
            EXPECT_GE(units.y, 11);
            EXPECT_LE(units.y, 18);
            for (const Placed& p : kPlaced) {
                SCOPED_TRACE(p.id);
                const platform::ControlView view = platform::ProbeControl(w, p.id);
                ASSERT_TRUE(view.present);
                const int left = Scale(p.x, units.x, 4);
                const int top = Scale(p.y, units.y, 8);
                EXPECT_EQ(view.rect,
                          (platform::WindowRect{left, top, left + Scale(p.width, units.x, 4),
                                                top + Scale(p.height, units.y, 8)}));
            }
            EXPECT_EQ(w->ClientRect(),
                      (platform::WindowRect{0, 0, Scale(200, units.x, 4), Scale(120, units.y, 8)}));
            // 130 lies beyond the right edge: it exists and keeps its text.
            platform::Window* outside = platform::DialogItem(w, 130);
            EXPECT_GE(platform::ProbeControl(w, 130).rect.left, w->ClientRect().right);
            outside->SetText("kept");
            EXPECT_EQ(outside->Text(), "kept");
            EXPECT_EQ(w->Text(), "Exchange Test");
            EXPECT_EQ(platform::ProbeControl(w, 101).text, "7");
            ratio = w->Surface().DevicePixelRatio();
            ASSERT_TRUE(w->Grab(png));
        },
        platform::kIdCancel);
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(platform::ReadPngSize(png, &width, &height));
    const platform::DialogBaseUnits units = platform::MeasureDialogBaseUnits("", 8);
    EXPECT_EQ(width, std::lround(Scale(200, units.x, 4) * ratio));
    EXPECT_EQ(height, std::lround(Scale(120, units.y, 8) * ratio));
    std::filesystem::remove(png);
}

TEST_F(DialogTest, OkMovesTheFieldsIntoTheMembers) {
    TExchangeDialog dialog;
    QueueDialogAnswer(
        2400,
        [](platform::Window* w) {
            EXPECT_EQ(platform::ProbeControl(w, 103).text, "0.5");
            EXPECT_EQ(platform::ProbeControl(w, 111).check, platform::kIndeterminate);
            EXPECT_EQ(platform::ProbeControl(w, 121).check, platform::kChecked);
            EXPECT_TRUE(platform::TypeIntoControl(w, 101, "-12"));
            EXPECT_TRUE(platform::TypeIntoControl(w, 102, " 123456 "));
            EXPECT_TRUE(platform::TypeIntoControl(w, 103, "2.25"));
            EXPECT_TRUE(platform::TypeIntoControl(w, 104, "deck"));
            EXPECT_TRUE(platform::ClickControl(w, 110));
            EXPECT_TRUE(platform::ClickControl(w, 111)); // indeterminate, then unchecked
            EXPECT_TRUE(platform::ClickControl(w, 122));
            EXPECT_EQ(platform::ProbeControl(w, 121).check, platform::kUnchecked);
        },
        platform::kIdOk);
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.shortValue, -12);
    EXPECT_EQ(dialog.longValue, 123456);
    EXPECT_EQ(dialog.real, 2.25);
    EXPECT_EQ(dialog.name, "deck");
    EXPECT_EQ(dialog.trim, 1);
    EXPECT_EQ(dialog.mixed, 0);
    EXPECT_EQ(dialog.mode, 2);
}

TEST_F(DialogTest, CancelEnterEscapeAndTheCloseBox) {
    struct Ending {
        const char* name;
        std::function<void(platform::Window*)> act;
        int button; // pressed when act does not end the dialog: the other ending
        int result;
        std::int16_t shortValue;
    };
    const Ending kEndings[] = {
        {"Cancel button", [](platform::Window* w) { platform::TypeIntoControl(w, 101, "5"); },
         platform::kIdCancel, platform::kIdCancel, 7},
        {"Enter in a field",
         [](platform::Window* w) {
             platform::TypeIntoControl(w, 101, "5");
             platform::PressKeyIn(w, 0x0D);
         },
         platform::kIdCancel, platform::kIdOk, 5},
        {"Enter on Cancel",
         [](platform::Window* w) {
             platform::TypeIntoControl(w, 101, "5");
             platform::FocusControl(w, platform::kIdCancel);
             platform::PressKeyIn(w, 0x0D);
         },
         platform::kIdOk, platform::kIdCancel, 7},
        {"Escape",
         [](platform::Window* w) {
             platform::TypeIntoControl(w, 101, "5");
             platform::PressKeyIn(w, 0x1B);
         },
         platform::kIdOk, platform::kIdCancel, 7},
        {"close box",
         [](platform::Window* w) {
             platform::TypeIntoControl(w, 101, "5");
             platform::SendMessageTo(w, platform::kWmClose);
         },
         platform::kIdOk, platform::kIdCancel, 7},
    };
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.name);
        TExchangeDialog dialog;
        QueueDialogAnswer(2400, e.act, e.button);
        EXPECT_EQ(dialog.DoModal(), e.result);
        EXPECT_EQ(dialog.shortValue, e.shortValue);
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    }
}

TEST_F(DialogTest, TheOwnerIsDisabledOnlyDuringTheRun) {
    EXPECT_TRUE(main->IsEnabled());
    TExchangeDialog dialog;
    bool disabledDuring = false;
    platform::Window* owner = nullptr;
    QueueDialogAnswer(
        2400,
        [&](platform::Window* w) {
            disabledDuring = !main->IsEnabled();
            owner = w->Owner();
        },
        platform::kIdCancel);
    dialog.DoModal();
    EXPECT_TRUE(disabledDuring);
    EXPECT_EQ(owner, main);
    EXPECT_TRUE(main->IsEnabled());
}

TEST_F(DialogTest, AnUnansweredDialogIsReportedByItsTemplateAndCancelled) {
    std::vector<std::string> reported;
    platform::SetUnexpectedModalHandler([&](const std::string& kind, const std::string& text) {
        reported.push_back(kind + " " + text);
    });
    TExchangeDialog dialog;
    const int result = dialog.DoModal();
    TDialog unknown(9999, nullptr);
    const int unknownResult = unknown.DoModal();
    platform::SetUnexpectedModalHandler([](const std::string& kind, const std::string& text) {
        ADD_FAILURE() << "unexpected modal " << kind << ": " << text;
    });
    EXPECT_EQ(result, platform::kIdCancel);
    EXPECT_EQ(reported, std::vector<std::string>{"dialog 2400"});
    EXPECT_EQ(unknownResult, -1); // nothing shown, nothing reported
    EXPECT_FALSE(unknown.Ref().RunModal());
}

TEST_F(DialogTest, RunModalIsTrueOnlyForOk) {
    struct Run {
        const char* name;
        int button;
        bool ok;
    };
    const Run kRuns[] = {{"OK", platform::kIdOk, true},
                         {"Cancel", platform::kIdCancel, false},
                         {"end result 5", 5, false}};
    for (const Run& r : kRuns) {
        SCOPED_TRACE(r.name);
        TExchangeDialog dialog;
        QueueDialogAnswer(
            2400,
            [&](platform::Window*) {
                if (r.button == 5) {
                    dialog.EndDialog(5);
                }
            },
            r.button);
        EXPECT_EQ(dialog.Ref().RunModal(), r.ok);
    }
}

// Counts the notifications the dialog receives from its controls.
class TNotifiedDialog : public TExchangeDialog {
public:
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override {
        const int id = platform::LowWord(wParam);
        const int code = platform::HighWord(wParam);
        seen.push_back(std::to_string(id) + ":" + std::to_string(code));
        if (code == platform::kEnKillFocus) {
            const platform::Window* focus = platform::FocusWindow();
            focusAtLoss = focus != nullptr ? focus->Id() : 0;
        }
        (void)lParam;
        return false;
    }
    std::vector<std::string> seen;
    int focusAtLoss = 0;
};

TEST_F(DialogTest, ControlsNotifyChangesClicksAndFocus) {
    TNotifiedDialog dialog;
    QueueDialogAnswer(
        2400,
        [&](platform::Window* w) {
            dialog.seen.clear();
            platform::DialogItem(w, 101)->SetText("9"); // set by the program
            EXPECT_EQ(dialog.seen, std::vector<std::string>{"101:768"});
            platform::FocusControl(w, 101);
            dialog.seen.clear();
            platform::FocusControl(w, 102);
            EXPECT_EQ(dialog.seen, (std::vector<std::string>{"101:512", "102:256"}));
            EXPECT_EQ(dialog.focusAtLoss, 102); // the focus had moved
            dialog.seen.clear();
            platform::ClickControl(w, 110);
            EXPECT_EQ(dialog.seen, std::vector<std::string>{"110:0"});
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(DialogTest, ItemHandleOperationsOnAbsentAndBoundControls) {
    TExchangeDialog dialog;
    QueueDialogAnswer(
        2400,
        [&](platform::Window* w) {
            TDialogRef& ref = dialog.Ref();
            TDialogItemHandle& absent = GetDialogItem(ref, 999);
            absent.Show(false);
            absent.SetText("x");
            absent.Enable(false);
            EXPECT_EQ(absent.GetText(), "");
            EXPECT_EQ(absent.GetRect(), platform::WindowRect{});
            EXPECT_FALSE(absent.IsVisible());

            // Two look-ups: the first answer now acts on the second control.
            TDialogItemHandle& first = GetDialogItem(ref, 101);
            GetDialogItem(ref, 102);
            first.SetText("42");
            EXPECT_EQ(platform::ProbeControl(w, 102).text, "42");
            EXPECT_EQ(platform::ProbeControl(w, 101).text, "7");

            const platform::ControlView before = platform::ProbeControl(w, 110);
            TDialogItemHandle& box = GetDialogItem(ref, 110);
            const platform::WindowRect screen = box.GetRect();
            box.SetRect(screen.left, screen.top, screen.right, screen.bottom);
            EXPECT_EQ(platform::ProbeControl(w, 110).rect, before.rect);
            OffsetDialogItem(ref, 110, 3, 4);
            EXPECT_EQ(platform::ProbeControl(w, 110).rect.left, before.rect.left + 3);
            EXPECT_EQ(platform::ProbeControl(w, 110).rect.top, before.rect.top + 4);

            platform::Window* edit = platform::DialogItem(w, 101);
            edit->Validate();
            GetDialogItem(ref, 101).Invalidate();
            EXPECT_FALSE(edit->UpdateRect().IsEmpty());
            EXPECT_FALSE(edit->ErasePending());

            GetDialogItem(ref, 104).SelectAll();
            const platform::ControlView name = platform::ProbeControl(w, 104);
            EXPECT_TRUE(name.focused);
            EXPECT_EQ(name.selectionStart, 0);
            EXPECT_EQ(name.selectionEnd, 4);

            GetDialogItem(ref, 122).Enable(false);
            EXPECT_FALSE(platform::ProbeControl(w, 122).enabled);
            platform::ClickControl(w, 122); // a disabled control takes no click
            EXPECT_EQ(platform::ProbeControl(w, 122).check, platform::kUnchecked);
            GetDialogItem(ref, 121).Show(false);
            EXPECT_FALSE(platform::ProbeControl(w, 121).visible);
            SetDialogTitle(ref, "Renamed");
            EXPECT_EQ(GetDialogTitle(ref), "Renamed");
        },
        platform::kIdCancel);
    dialog.DoModal();
    EXPECT_EQ(DialogItemHandle().Bound(), nullptr); // the controls are gone
}

void PanelCreated(platform::Window* window) {
    window->SetText("made");
}

TEST_F(DialogTest, ControlKindsOfTheTemplate) {
    platform::WindowClass panel;
    panel.name = "FrameworkTestPanel";
    panel.created = PanelCreated;
    ASSERT_TRUE(platform::RegisterWindowClass(panel));
    TDialog dialog(2401, nullptr);
    QueueDialogAnswer(
        2401,
        [](platform::Window* w) {
            platform::Window* multi = platform::DialogItem(w, 201);
            multi->SetText("one\r\ntwo");
            EXPECT_EQ(multi->Text(), "one\r\ntwo");
            EXPECT_TRUE(platform::TypeIntoControl(w, 201, "a\nb"));
            EXPECT_EQ(multi->Text(), "a\r\nb");
            EXPECT_TRUE(platform::TypeIntoControl(w, 202, "12ab3"));
            EXPECT_EQ(platform::ProbeControl(w, 202).text, "123");
            platform::DialogItem(w, 203)->SetText("fixed");
            platform::TypeIntoControl(w, 203, "typed");
            EXPECT_EQ(platform::ProbeControl(w, 203).text, "fixed");

            const platform::Window* registered = platform::DialogItem(w, 210);
            ASSERT_NE(registered, nullptr);
            EXPECT_EQ(registered->ClassName(), "FrameworkTestPanel");
            EXPECT_EQ(registered->Text(), "made");
            const platform::ControlView unknown = platform::ProbeControl(w, 211);
            EXPECT_TRUE(unknown.present);
            EXPECT_FALSE(unknown.rect.IsEmpty());

            platform::ClickControl(w, 212); // not automatic: the program sets its state
            EXPECT_EQ(platform::ProbeControl(w, 212).check, platform::kUnchecked);

            // Without ES_WANTRETURN, Enter in a multi-line edit presses the default button.
            platform::FocusControl(w, 204);
            platform::PressKeyIn(w, 0x0D);
            EXPECT_EQ(platform::ProbeControl(w, 204).text, "");
        },
        platform::kIdCancel); // not pressed: Enter ended the dialog
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
}

TEST_F(DialogTest, ModelessDialogsAreMadeAndDestroyed) {
    TExchangeDialog dialog;
    ASSERT_TRUE(dialog.Create(main));
    platform::Window* w = dialog.GetSafeHwnd();
    ASSERT_TRUE(platform::IsWindow(w));
    EXPECT_EQ(w->Owner(), main);
    EXPECT_TRUE(main->IsEnabled());                      // only a modal run disables its owner
    EXPECT_EQ(platform::ProbeControl(w, 101).text, "7"); // initialised
    w->Show(platform::kSwShow);
    platform::TypeIntoControl(w, 101, "8");
    platform::SendMessageTo(w, platform::kWmCommand, platform::MakeWParam(platform::kIdOk, 0));
    EXPECT_EQ(dialog.shortValue, 8);
    EXPECT_FALSE(w->IsShown()); // ended: hidden, not destroyed
    dialog.DestroyWindow();
    EXPECT_FALSE(platform::IsWindow(w));
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);

    TDialog unknown(9999, nullptr);
    EXPECT_FALSE(unknown.Create());
}

TEST(Resources, ADialogAndStringsOfOneNumberCoexist) {
    LoadTestTemplates();
    const platform::DialogTemplate* t = platform::FindDialog(2402);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "Same Number");
    EXPECT_EQ(GetIndString(2402, 1), "string 2402");
    EXPECT_EQ(platform::FindTableString(2402).value_or(""), "table 2402");
}

} // namespace
