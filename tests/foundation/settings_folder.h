// The fixture of the settings store's tests: each test starts from no settings file in the
// run's private config folder, and leaves none (nor a store loaded from it) to the next.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/settings.h"

class TFreshSettingsFolder : public testing::Test {
protected:
    void SetUp() override {
        file = platform::SettingsFilePath();
        ASSERT_EQ(file.string().rfind("/tmp/corvalind-test-", 0), 0u) << file;
        std::filesystem::remove_all(file.parent_path());
        platform::ReloadSettings();
    }
    void TearDown() override {
        std::filesystem::remove_all(file.parent_path());
        platform::ReloadSettings();
    }
    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path file;
};
