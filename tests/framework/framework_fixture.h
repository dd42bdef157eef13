// Shared parts of the framework tests: the test templates, queued dialog answers and the
// dialog of template 2400 with one member per kind of exchange.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/window_probe.h"
#include "tests/support/dialog_answers.h"
#include "platform/state_probe.h"

inline void LoadTestTemplates() {
    std::string error;
    ASSERT_TRUE(
        platform::AddResourcesForTest(CORVALIND_FRAMEWORK_TEST_DATA "/test_dialogs.rc", &error))
        << error;
}

// Keeps the text of the last modal window seen while OK was handled (a refusal's message).
template <class Dialog> class TRecordingOk : public Dialog {
public:
    using Dialog::Dialog;
    void OnOK() override {
        Dialog::OnOK();
        messageOnOk = platform::LastModalText();
    }
    std::string messageOnOk;
};

// Template 2400: 101 short (-100..100), 102 long, 103 real (0..10), 104 text (at most 8),
// 110 check box, 111 three-state box, 120..122 radio group, 130 beyond the right edge.
class TExchangeFields : public TDialog {
public:
    TExchangeFields() : TDialog(2400, nullptr) {}
    void DoDataExchange(TDataExchange* dx) override {
        ExchangeText(dx, 101, &shortValue);
        ValidateIntRange(dx, shortValue, -100, 100);
        ExchangeText(dx, 102, &longValue);
        ExchangeText(dx, 103, &real);
        ValidateRealRange(dx, real, 0.0, 10.0);
        ExchangeText(dx, 104, &name);
        ValidateMaxChars(dx, name, 8);
        ExchangeCheck(dx, 110, &trim);
        ExchangeCheck(dx, 111, &mixed);
        ExchangeRadio(dx, 120, &mode);
    }
    std::int16_t shortValue = 7;
    std::int32_t longValue = -3;
    double real = 0.5;
    std::string name = "hull";
    int trim = 0;
    int mixed = 2;
    int mode = 1;
};
using TExchangeDialog = TRecordingOk<TExchangeFields>;

// A dialog that logs the commands it receives as "id:code", leaving out the codes in skip.
class TCommandLogDialog : public TDialog {
public:
    using TDialog::TDialog;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t) override {
        const int code = platform::HighWord(wParam);
        if (std::find(skip.begin(), skip.end(), code) == skip.end()) {
            commands.push_back(std::to_string(platform::LowWord(wParam)) + ":" +
                               std::to_string(code));
        }
        return false;
    }
    std::vector<std::string> commands;
    std::vector<int> skip;
};

// A test's own main window, the owner of dialogs that name none.
class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        LoadTestTemplates();
        platform::WindowCreation creation;
        creation.text = "Main";
        creation.rect = {0, 0, 400, 300};
        creation.style = platform::kWsVisible;
        main = platform::CreateWindowOfClass(creation);
        platform::SetMainWindow(main);
    }
    void TearDown() override {
        platform::DestroyWindow(main);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    platform::Window* main = nullptr;
};
