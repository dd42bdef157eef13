// Shared by the tests of the import readers: the default configurations and an empty store
// around each test, and the Import Options dialog answered with OK on a configuration.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "exchange/exchange_modules.h"
#include "exchange/import_configurations.h"
#include "exchange/imported_geometry.h"
#include "foundation/registry.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window_probe.h"
#include "tests/support/dialog_answers.h"

class ImportReaderTest : public testing::Test {
public:
    // The next Import Options dialog answered with OK on the configuration (1-based) in the
    // unit (the radio buttons' order, 0 millimetres).
    static void QueueImportOptions(int configuration, std::int32_t units) {
        QueueDialogAnswer(
            kOptionsTemplate,
            [=](platform::Window* w) {
                ASSERT_TRUE(platform::ClickListItem(w, kConfigList, configuration - 1));
                ASSERT_TRUE(platform::ClickControl(w, kFirstUnitRadio + units));
            },
            platform::kIdOk);
    }
    static constexpr int kOptionsTemplate = 3501;
    static constexpr int kConfigList = 3531;
    static constexpr int kFirstUnitRadio = 3503;

protected:
    void SetUp() override {
        ResetExchangeModules();
        TRegistry::DeleteTree("Import Configurations");
        LoadImportConfigurations();
    }
    void TearDown() override {
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        ResetExchangeModules();
        LoadImportConfigurations();
    }
};
