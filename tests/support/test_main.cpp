// Test main of every suite: headless windows, the suite's own fonts, a private settings and
// temporary folder for this run, and a failure for every modal window that a test did not
// answer through platform/answers.h.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/state_probe.h"

namespace {

// Each test starts with no queued answers, no pretended keys and an empty settings store, as
// a person's first run has.
class ResetPlatformState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        platform::ClearAnswers();
        platform::ClearKeysForTest();
        platform::DeleteSettingsKey("");
    }
};

// $XDG_CONFIG_HOME for this run, with testing::TempDir() inside it, so that runs side by side
// never share a file; removed when the run ends.
class ConfigFolder {
public:
    ConfigFolder() {
        char pattern[] = "/tmp/corvalind-test-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            std::perror("mkdtemp");
            std::exit(EXIT_FAILURE);
        }
        path = pattern;
        setenv("XDG_CONFIG_HOME", path.c_str(), 1);
        const std::string temporary = path + "/tmp";
        std::error_code failed;
        if (!std::filesystem::create_directory(temporary, failed)) {
            std::fprintf(stderr, "cannot make %s\n", temporary.c_str());
            std::exit(EXIT_FAILURE);
        }
        setenv("TEST_TMPDIR", temporary.c_str(), 1);
    }
    ~ConfigFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

private:
    std::string path;
};

// Fontconfig reads the configuration the build wrote, which knows only the pinned faces,
// whatever the machine, its user or the environment has set up; $CORVALIND_TEST_FONTS names
// another file for the runs that test the font set-up itself. Before anything reaches
// fontconfig.
void UseTestFonts() {
    const char* chosen = std::getenv("CORVALIND_TEST_FONTS");
    setenv("FONTCONFIG_FILE", chosen != nullptr ? chosen : CORVALIND_TEST_FONT_CONFIG, 1);
    unsetenv("FONTCONFIG_PATH");
    unsetenv("FONTCONFIG_SYSROOT");
}

} // namespace

// Leaks LeakSanitizer finds in system libraries: the font cache the tests reach through Qt,
// kept for the life of the process, and the C library's split of LOCPATH when a test loads a
// locale it built (GeneratedLocale); leaks of our own code still fail a test.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:argz_add_sep\n";
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // ctest sets it; also when run by hand
    UseTestFonts();
    const ConfigFolder configFolder;
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetPlatformState);
    platform::SetUnexpectedModalHandler([](const std::string& kind, const std::string& text) {
        ADD_FAILURE() << "unexpected modal " << kind << ": " << text;
    });
    return RUN_ALL_TESTS();
}
