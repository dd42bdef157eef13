// The program tests' own copies of the samples in the test's temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/settings.h"
#include "platform/state_probe.h"

// samples/<name> copied to the temporary folder as copyName, over an earlier copy; its path.
inline std::string CopySample(const std::string& name, const std::string& copyName) {
    const std::string path = testing::TempDir() + copyName;
    std::filesystem::copy_file(std::string(CORVALIND_SOURCE_DIR) + "/samples/" + name, path,
                               std::filesystem::copy_options::overwrite_existing);
    return path;
}

// A program test on its own copy of samples/wigley.tld, from fresh settings; the copy and the
// settings go at the end.
class TSampleCopyTest : public testing::Test {
protected:
    explicit TSampleCopyTest(const std::string& copyName) : copy(copyName) {}
    void SetUp() override {
        platform::DeleteSettingsKey("");
        sample = CopySample("wigley.tld", copy);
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
