// The settings file's writer: two copies of the program that keep each other's changes, the
// lock between copies that end together, and faults told with their reasons.
#include "foundation/settings_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/platform_file.h"
#include "platform/settings.h"
#include "tests/foundation/file_probe.h"
#include "tests/foundation/settings_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingKind;
using platform::SettingValue;

SettingValue Text(const std::string& t) {
    SettingValue value;
    value.kind = SettingKind::kString;
    value.text = t;
    return value;
}

std::string TextOf(const std::string& key, const std::string& name) {
    const auto value = platform::ReadSetting(key, name);
    return value.has_value() ? value->text : "(none)";
}

// Another copy of the program: a child process with a store of its own loaded from the file
// as it is when the copy starts; it makes its changes, then writes them when told (at once
// when it is not to wait).
class TOtherCopy {
public:
    TOtherCopy(const std::function<void()>& changes, bool waits) {
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(go), 0);
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(go[1]);
            platform::ReloadSettings();
            changes();
            char byte = 'r';
            const bool told = write(ready[1], &byte, 1) == 1 && (!waits || read(go[0], &byte, 1) == 1);
            _exit(told && FlushSettingsFile() == 0 ? 0 : 1);
        }
        close(ready[1]);
        close(go[0]);
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the other copy started";
    }
    ~TOtherCopy() {
        close(ready[0]);
        close(go[1]);
        if (pid > 0 && !ended) {
            Ended();
        }
    }
    void Go() { EXPECT_EQ(write(go[1], "g", 1), 1); }
    bool Ended() {
        int status = 0;
        ended = true;
        return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid = -1;
    bool ended = false;
    int ready[2] = {-1, -1};
    int go[2] = {-1, -1};
};

class SettingsFile : public TFreshSettingsFolder {
protected:
    void TearDown() override {
        SetFileWriteCallForTest(nullptr);
        SetFileWriteLimitForTest(-1);
        ClearFileFaultsForTest();
        TFreshSettingsFolder::TearDown();
    }
    // The file as earlier runs left it.
    void Earlier(const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        platform::ReloadSettings();
    }
};

const char kEarlier[] = "[Settings]\n\"Last File\"=\"/d/a.qvd\"\n\"Units\"=\"m\"\n"
                        "[Settings\\Printer]\n\"Paper\"=\"A4\"\n"
                        "[Recent File List]\n\"File1\"=\"/d/old1.tld\"\n\"File2\"=\"/d/old2.tld\"\n";

// Both copies start from the same file; the other copy writes before this one, or after it.
TEST_F(SettingsFile, TwoCopiesKeepEachOthersChangesWhicheverWritesLast) {
    platform::DeclareSettingsList("Recent File List", "File", 4);
    struct Case {
        const char* name;
        std::function<void()> mine;
        std::function<void()> theirs;
        std::function<void(bool theyWroteLast)> check;
    };
    const auto putList = [](std::vector<std::string> paths) {
        for (int i = 1; i <= 4; ++i) {
            const std::string path = i <= static_cast<int>(paths.size()) ? paths[i - 1] : "";
            ASSERT_TRUE(platform::WriteSetting("Recent File List", "File" + std::to_string(i),
                                               Text(path)));
        }
    };
    const std::vector<Case> cases = {
        {"different values of one key",
         [] { ASSERT_TRUE(platform::WriteSetting("Settings", "Last File", Text("/d/mine.qvd"))); },
         [] { ASSERT_TRUE(platform::WriteSetting("Settings", "Units", Text("ft"))); },
         [](bool) {
             EXPECT_EQ(TextOf("Settings", "Last File"), "/d/mine.qvd");
             EXPECT_EQ(TextOf("Settings", "Units"), "ft");
         }},
        {"one value changed by both: the later writer's",
         [] { ASSERT_TRUE(platform::WriteSetting("Settings", "Units", Text("mm"))); },
         [] { ASSERT_TRUE(platform::WriteSetting("Settings", "Units", Text("ft"))); },
         [](bool theyWroteLast) { EXPECT_EQ(TextOf("Settings", "Units"), theyWroteLast ? "ft" : "mm"); }},
        {"every value written again unchanged, as the end of a run writes them",
         [] {
             ASSERT_TRUE(platform::WriteSetting("Settings", "Last File", Text("/d/a.qvd")));
             ASSERT_TRUE(platform::WriteSetting("Settings", "Units", Text("m")));
             ASSERT_TRUE(platform::WriteSetting("Settings\\Printer", "Paper", Text("A4")));
         },
         [] {
             ASSERT_TRUE(platform::WriteSetting("Settings\\Printer", "Paper", Text("Letter")));
             ASSERT_TRUE(platform::WriteSetting("Palette", "Hull", Text("blue")));
         },
         [](bool) {
             EXPECT_EQ(TextOf("Settings\\Printer", "Paper"), "Letter");
             EXPECT_EQ(TextOf("Palette", "Hull"), "blue");
         }},
        {"a value deleted here, another changed there",
         [] { ASSERT_TRUE(platform::DeleteSetting("Settings", "Last File")); },
         [] { ASSERT_TRUE(platform::WriteSetting("Settings", "Units", Text("ft"))); },
         [](bool) {
             EXPECT_FALSE(platform::ReadSetting("Settings", "Last File").has_value());
             EXPECT_EQ(TextOf("Settings", "Units"), "ft");
         }},
        {"a key deleted there that this copy left alone stays deleted",
         [] { ASSERT_TRUE(platform::WriteSetting("Settings", "Units", Text("mm"))); },
         [] { ASSERT_TRUE(platform::DeleteSettingsKey("Settings\\Printer")); },
         [](bool) {
             EXPECT_FALSE(platform::SettingsKeyExists("Settings\\Printer"));
             EXPECT_EQ(TextOf("Settings", "Units"), "mm");
         }},
        {"each copy opened a design: both on the recent list before the older entries",
         [&] { putList({"/d/mine.tld", "/d/old1.tld", "/d/old2.tld"}); },
         [&] { putList({"/d/theirs.tld", "/d/old2.tld", "/d/old1.tld"}); },
         [](bool theyWroteLast) {
             const std::vector<std::string> recent = {
                 TextOf("Recent File List", "File1"), TextOf("Recent File List", "File2"),
                 TextOf("Recent File List", "File3"), TextOf("Recent File List", "File4")};
             // the other copy also opened old2 again, so it is newer than old1
             const std::vector<std::string> expected =
                 theyWroteLast
                     ? std::vector<std::string>{"/d/theirs.tld", "/d/old2.tld", "/d/mine.tld", "/d/old1.tld"}
                     : std::vector<std::string>{"/d/mine.tld", "/d/theirs.tld", "/d/old2.tld", "/d/old1.tld"};
             EXPECT_EQ(recent, expected);
         }},
    };
    for (const Case& c : cases) {
        for (const bool theyWriteLast : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (theyWriteLast ? ", the other copy last" : ", this copy last"));
            Earlier(kEarlier);
            ASSERT_TRUE(platform::SettingsKeyExists("Settings")); // this copy loaded the file
            TOtherCopy other(c.theirs, theyWriteLast);
            if (!theyWriteLast) {
                ASSERT_TRUE(other.Ended());
            }
            c.mine();
            ASSERT_EQ(FlushSettingsFile(), 0);
            if (theyWriteLast) {
                other.Go();
                ASSERT_TRUE(other.Ended());
            }
            platform::ReloadSettings();
            c.check(theyWriteLast);
        }
    }
}

// Copies that end together write one after another under the lock file, which goes with
// them; a lock file left by a copy that ended without removing it is taken over.
TEST_F(SettingsFile, CopiesEndingTogetherEachKeepTheirChange) {
    Earlier(kEarlier);
    ASSERT_TRUE(platform::SettingsKeyExists("Settings"));
    {
        std::vector<std::unique_ptr<TOtherCopy>> copies;
        for (int i = 0; i < 6; ++i) {
            copies.push_back(std::make_unique<TOtherCopy>(
                [i] {
                    ASSERT_TRUE(platform::WriteSetting("Copies", "Copy" + std::to_string(i),
                                                       Text(std::to_string(i))));
                },
                true));
        }
        for (auto& copy : copies) {
            copy->Go();
        }
        for (auto& copy : copies) {
            EXPECT_TRUE(copy->Ended());
        }
    }
    platform::ReloadSettings();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(TextOf("Copies", "Copy" + std::to_string(i)), std::to_string(i));
    }
    EXPECT_EQ(TextOf("Settings", "Units"), "m");
    EXPECT_FALSE(fs::exists(file.string() + ".lock"));

    pid_t ended = fork(); // a process id that no longer runs
    if (ended == 0) {
        _exit(0);
    }
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    std::ofstream(file.string() + ".lock") << ended << "\n" << host << "\n";
    ASSERT_TRUE(platform::WriteSetting("Settings", "Units", Text("ft")));
    ASSERT_EQ(FlushSettingsFile(), 0);
    EXPECT_FALSE(fs::exists(file.string() + ".lock"));
    platform::ReloadSettings();
    EXPECT_EQ(TextOf("Settings", "Units"), "ft");
}

// A write interrupted by a signal goes on where it stopped.
TEST_F(SettingsFile, InterruptedWritesAreResumed) {
    Earlier(kEarlier);
    SetFileWriteCallForTest([](int fd, const void* bytes, std::size_t count) -> long {
        static int calls = 0;
        if (++calls % 2 == 1) {
            errno = EINTR;
            return -1;
        }
        return ::write(fd, bytes, count < 7 ? count : 7); // short writes too
    });
    ASSERT_TRUE(platform::WriteSetting("Settings", "Last File", Text("/d/interrupted.qvd")));
    ASSERT_EQ(FlushSettingsFile(), 0);
    SetFileWriteCallForTest(nullptr);
    platform::ReloadSettings();
    EXPECT_EQ(TextOf("Settings", "Last File"), "/d/interrupted.qvd");
    EXPECT_EQ(TextOf("Settings\\Printer", "Paper"), "A4");
}

// A write that fails keeps the old file byte for byte and says why in words.
TEST_F(SettingsFile, AFailedWriteKeepsTheFileAndSaysWhy) {
    const std::string saved = " The settings this run changed could not be saved in it.";
    const struct {
        const char* name;
        std::function<void()> fault;
        int code;
        std::string message; // ^0 the file
    } cases[] = {
        {"a full disk", [] { SetFileWriteLimitForTest(20); }, kDiskFull,
         "Not enough disk space for the file '^0'." + saved},
        {"a read-only file system", [] { SetFileFaultForTest(TFileStep::createMirror, EROFS); },
         kWriteProtected,
         "The disk or folder of the file '^0' is locked: nothing can be written there." + saved},
        {"no permission in the folder", [] { SetFileFaultForTest(TFileStep::createMirror, EACCES); },
         kAccessDenied, "Access denied to file '^0'." + saved},
        {"a failing disk", [] { SetFileFaultForTest(TFileStep::sync, EIO); }, kWriteFault,
         "An input/output error occurred with the file '^0': the disk or the connection to it "
         "may be failing." + saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Earlier(kEarlier);
        ASSERT_TRUE(platform::WriteSetting("Settings", "Last File", Text("/d/lost.qvd")));
        c.fault();
        const int code = FlushSettingsFile();
        SetFileWriteLimitForTest(-1);
        ClearFileFaultsForTest();
        EXPECT_EQ(code, c.code);
        std::string message = c.message;
        message.replace(message.find("^0"), 2, file.string());
        EXPECT_EQ(SettingsWriteErrorText(code), message);
        EXPECT_EQ(ReadAll(file), kEarlier);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{"settings.conf"}) << "no leftovers";
        // the changes stay for a later try
        EXPECT_EQ(FlushSettingsFile(), 0);
        platform::ReloadSettings();
        EXPECT_EQ(TextOf("Settings", "Last File"), "/d/lost.qvd");
    }
}

} // namespace
