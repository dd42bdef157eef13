// A program test on its own copy of samples/wigley.tld in the test's temporary folder, from
// fresh settings; the copy and the settings go at the end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/settings.h"
#include "platform/state_probe.h"

class TSampleCopyTest : public testing::Test {
protected:
    explicit TSampleCopyTest(const std::string& copyName) : copy(copyName) {}
    void SetUp() override {
        platform::DeleteSettingsKey("");
        sample = testing::TempDir() + copy;
        std::filesystem::copy_file(std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld",
                                   sample, std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override {
        platform::ClearKeysForTest();
        std::filesystem::remove(sample);
        platform::DeleteSettingsKey("");
    }
    std::string sample;

private:
    std::string copy;
};
