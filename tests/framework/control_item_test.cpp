// Control items: the common interface, value buttons, press rules, the group box's radio
// choice, progress bars, spin and tree items.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/control_item.h"
#include "framework/window_hook.h"
#include "framework_fixture.h"
#include "platform/list_control.h"
#include "platform/window_probe.h"

namespace {

// Template 2403 with its controls bound as items; `act` runs on the open dialog.
class TItemsDialog : public TCommandLogDialog {
public:
    TItemsDialog() : TCommandLogDialog(2403, nullptr) {}
    void DoDataExchange(TDataExchange* dx) override {
        ExchangeControl(dx, 305, &progress);
        ExchangeControl(dx, 306, &group);
        ExchangeControl(dx, 307, &radio);
        ExchangeControl(dx, 311, &press);
        ExchangeControl(dx, 312, &clickStatic);
        ExchangeControl(dx, 313, &twoState);
        ExchangeControl(dx, 314, &threeState);
        ExchangeControl(dx, 315, &spin);
        ExchangeControl(dx, 316, &edit);
        ExchangeControl(dx, 2, &cancelButton);
    }
    TProgressItem progress;
    TButtonItem group;
    TCheckBoxItem radio;
    TPressButton press;
    TClickStatic clickStatic;
    TCheckBoxItem twoState;
    TCheckBoxItem threeState;
    TSpinItem spin;
    TEditItem edit;
    TValueButton cancelButton; // a plain push button
};

using ControlItemTest = MainWindowFixture;

void RunItems(const std::function<void(TItemsDialog&, platform::Window*)>& act) {
    TItemsDialog dialog;
    QueueDialogAnswer(
        2403, [&](platform::Window* w) { act(dialog, w); }, platform::kIdCancel);
    dialog.DoModal();
}

// Logs the positions the progress bar is sent.
class TPositionLog : public TWindowHook {
public:
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override {
        if (code == platform::kPbmSetPos) {
            positions.push_back(static_cast<int>(wParam));
        }
        return TWindowHook::WindowProc(code, wParam, lParam);
    }
    std::vector<int> positions;
};

// Logs the up-down notifications its window is sent; answers 1 (keep) while keep is set.
class TDeltaLog : public TWindowHook {
public:
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override {
        if (code == platform::kWmNotify && wParam == 315) {
            const auto* change = reinterpret_cast<const platform::UpDownDelta*>(lParam);
            deltas.push_back(change->delta);
            positions.push_back(change->position);
            if (keep) {
                return 1;
            }
        }
        return TWindowHook::WindowProc(code, wParam, lParam);
    }
    std::vector<int> deltas;
    std::vector<int> positions;
    bool keep = false;
};

TEST_F(ControlItemTest, ProgressSendsOnlyNewPixelPositions) {
    RunItems([](TItemsDialog& d, platform::Window*) {
        TPositionLog log;
        log.HookWindow(d.progress.GetSafeHwnd());
        d.progress.SetRange(5, 5); // ignored
        std::int32_t low = -1;
        std::int32_t high = -1;
        d.progress.GetRange(&low, &high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 100);
        EXPECT_FALSE(d.progress.SetPos(0)); // the same pixel: nothing sent

        // From 0 of 100 in steps of (100 - 0) / 20 = 5; native positions v * 2000 / 100.
        EXPECT_EQ(d.progress.FillToEnd(0), 0);
        std::vector<int> expected;
        for (int v = 5; v <= 100; v += 5) {
            expected.push_back(v * 20);
        }
        EXPECT_EQ(log.positions, expected);
        EXPECT_EQ(platform::ProgressPosition(d.progress.GetSafeHwnd()), 2000);

        log.positions.clear();
        d.progress.SetRange(0, 1000000); // a unit is far below a pixel
        d.progress.SetPos(500000);
        EXPECT_EQ(log.positions, std::vector<int>{1000});
        EXPECT_FALSE(d.progress.SetPos(500001));
        EXPECT_EQ(d.progress.Value(), 500001);
        EXPECT_TRUE(d.progress.SetPos(2000000)); // brought into the range
        EXPECT_EQ(d.progress.Value(), 1000000);
        EXPECT_EQ(d.progress.OffsetPos(-1000000), 1000000);
        EXPECT_EQ(d.progress.SetStep(0), 1);
        EXPECT_EQ(d.progress.SetStep(4), 1);
        EXPECT_EQ(d.progress.SetStep(2), 4);
        log.HookWindow(nullptr);
    });
}

TEST_F(ControlItemTest, EnableAnswersTheFormerStateAndBoundsRoundTrip) {
    RunItems([](TItemsDialog& d, platform::Window*) {
        struct Step {
            bool enable;
            bool answer;
        };
        const Step kSteps[] = {{false, true}, {false, false}, {true, false}, {true, true}};
        for (const Step& s : kSteps) {
            EXPECT_EQ(d.edit.Enable(s.enable), s.answer);
            EXPECT_EQ(d.edit.IsEnabled(), s.enable);
        }
        const platform::WindowRect before = d.twoState.GetBounds();
        d.twoState.SetBounds(before.left, before.top, before.right, before.bottom);
        EXPECT_EQ(d.twoState.GetBounds(), before);
        d.twoState.SetBounds(before.left + 5, before.top, before.right + 5, before.bottom);
        EXPECT_EQ(d.twoState.GetBounds().left, before.left + 5);

        d.edit.SetText("a");
        d.edit.AppendText("b");
        d.edit.AppendLine("c");
        EXPECT_EQ(d.edit.GetText(), "ab\r\nc");
    });
}

TEST_F(ControlItemTest, ToggleValueByButtonKind) {
    RunItems([](TItemsDialog& d, platform::Window*) {
        struct Case {
            const char* name;
            TValueButton* button;
            std::vector<int> values; // from 0, after each toggle
        };
        TCheckBoxItem& two = d.twoState;
        TCheckBoxItem& three = d.threeState;
        const Case kCases[] = {{"push button keeps its value", &d.cancelButton, {0, 0}},
                               {"two states", &two, {1, 0, 1}},
                               {"three states", &three, {1, 2, 0, 1}},
                               {"radio button", &d.radio, {1, 0}}};
        EXPECT_EQ(d.cancelButton.ButtonKind(), 0);
        EXPECT_EQ(d.radio.ButtonKind(), 1);
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.name);
            c.button->SetValueRaw(0);
            for (int expected : c.values) {
                c.button->ToggleValue();
                EXPECT_EQ(c.button->GetValue(), expected);
            }
        }
        EXPECT_TRUE(three.IsThreeState());
        EXPECT_FALSE(two.IsThreeState());
        two.SetThreeState(true);
        EXPECT_TRUE(two.IsThreeState());
        two.SetValueRaw(1);
        two.ToggleValue();
        EXPECT_EQ(two.GetValue(), 2);
    });
}

TEST_F(ControlItemTest, GroupRadioChoiceByTheGroupBoxGeometry) {
    RunItems([](TItemsDialog& d, platform::Window* w) {
        EXPECT_EQ(GroupRadioChoice(d.group, false, 0), 0); // none checked
        platform::SetCheckState(platform::DialogItem(w, 310), platform::kChecked);
        EXPECT_EQ(GroupRadioChoice(d.group, false, 0), 0); // 310 lies outside the box
        GroupRadioChoice(d.group, true, 2);
        EXPECT_EQ(platform::ProbeControl(w, 307).check, 0);
        EXPECT_EQ(platform::ProbeControl(w, 308).check, 1);
        EXPECT_EQ(platform::ProbeControl(w, 309).check, 0);
        EXPECT_EQ(platform::ProbeControl(w, 310).check, 1);
        EXPECT_EQ(GroupRadioChoice(d.group, false, 0), 2);
        TButtonItem unbound;
        EXPECT_EQ(GroupRadioChoice(unbound, false, 0), 0);
    });
}

TEST_F(ControlItemTest, PressButtonAndClickStaticSendTheirCommandOnThePress) {
    RunItems([](TItemsDialog& d, platform::Window* w) {
        d.commands.clear();
        platform::ClickControl(w, 311); // press and release: one command, from the press
        platform::ClickControl(w, 312);
        EXPECT_EQ(d.commands, (std::vector<std::string>{"311:0", "312:0"}));
    });
}

TEST_F(ControlItemTest, ItemsMakeTheirOwnControls) {
    RunItems([](TItemsDialog&, platform::Window* w) {
        TCheckBoxItem box;
        ASSERT_TRUE(box.CreateButton(kCreateCheckBox, 5, 150, 60, 162, true, w, "Made", 601));
        EXPECT_FALSE(box.CreateButton(kCreateCheckBox, 5, 150, 60, 162, false, w, "Again", 602));
        EXPECT_EQ(platform::DialogItem(w, 601), box.GetSafeHwnd());
        EXPECT_EQ(box.GetText(), "Made");
        EXPECT_TRUE(box.IsThreeState());
        EXPECT_EQ(box.ButtonKind(), 1);
        EXPECT_EQ(box.GetBounds(), (platform::WindowRect{5, 150, 60, 162}));

        TProgressItem bar;
        ASSERT_TRUE(bar.Create(platform::kWsVisible, {5, 170, 205, 180}, w, 603));
        std::int32_t low = 0;
        std::int32_t high = 0;
        bar.GetRange(&low, &high);
        EXPECT_EQ(high, 100);
        EXPECT_TRUE(bar.SetPos(50));
        EXPECT_EQ(platform::ProgressPosition(bar.GetSafeHwnd()), 1000); // of 0..2000
        box.Detach();
        bar.Detach();
    });
}

TEST_F(ControlItemTest, SpinAndTreeItems) {
    RunItems([](TItemsDialog& d, platform::Window* w) {
        EXPECT_EQ(d.spin.SetBuddy(316), nullptr);
        EXPECT_EQ(d.spin.SetBuddy(316), platform::DialogItem(w, 316));
        d.spin.SetRange(5, 5); // ignored
        d.spin.SetRange(0, 5000);
        d.spin.SetPos(70000); // the low 16 bits: 70000 - 65536
        EXPECT_EQ(d.spin.GetPos(), 4464);

        // An arrow press tells the parent first: an answer of 0 lets the position move within
        // the range, any other keeps it.
        TDeltaLog log;
        log.HookWindow(w);
        d.spin.SetRange(0, 2);
        d.spin.SetPos(1);
        for (const bool up : {true, true, false, false, false}) {
            platform::ClickSpinArrow(w, 315, up);
        }
        EXPECT_EQ(log.deltas, (std::vector<int>{1, 1, -1, -1, -1}));
        EXPECT_EQ(log.positions, (std::vector<int>{1, 2, 2, 1, 0}));
        EXPECT_EQ(d.spin.GetPos(), 0);
        log.keep = true;
        platform::ClickSpinArrow(w, 315, true);
        EXPECT_EQ(d.spin.GetPos(), 0);
        EXPECT_FALSE(platform::ClickSpinArrow(w, 316, true)); // an edit
        log.HookWindow(nullptr);
    });

    // The tree's label editor: a stand-in window that logs its keys.
    static std::vector<int> keys;
    keys.clear();
    platform::WindowClass cls;
    cls.name = "LabelEditorStandIn";
    cls.procedure = [](platform::Window* window, unsigned code, std::uintptr_t wParam,
                       std::intptr_t lParam) -> std::intptr_t {
        if (code == platform::kWmKeyDown) {
            keys.push_back(static_cast<int>(wParam));
        }
        return platform::DefaultWindowProcedure(window, code, wParam, lParam);
    };
    platform::RegisterWindowClass(cls);
    platform::WindowCreation creation;
    creation.className = cls.name;
    platform::Window* editor = platform::CreateWindowOfClass(creation);
    TTreeItem tree;
    EXPECT_FALSE(tree.PreTranslateKey(0x0D, false)); // no label being edited
    tree.SetLabelEditor(editor);
    struct Key {
        int code;
        bool control;
        bool toEditor;
    };
    const Key kKeys[] = {{0x0D, false, true}, {0x2E, false, true}, {0x1B, false, true},
                         {'A', false, false}, {'A', true, true},   {0x09, false, false}};
    std::vector<int> expected;
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.code);
        EXPECT_EQ(tree.PreTranslateKey(k.code, k.control), k.toEditor);
        if (k.toEditor) {
            expected.push_back(k.code);
        }
    }
    EXPECT_EQ(keys, expected);
    platform::DestroyWindow(editor);
}

} // namespace
