// The settings store: round trips of every value kind through the file, registry-style
// names and keys, deletion, and a damaged file.
#include "platform/settings.h"

#include "foundation/settings_file.h"
#include "tests/foundation/settings_folder.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::SettingKind;
using platform::SettingValue;

SettingValue Dword(std::uint32_t v) {
    SettingValue value;
    value.kind = SettingKind::kDword;
    value.dword = v;
    return value;
}
SettingValue Text(std::string t) {
    SettingValue value;
    value.kind = SettingKind::kString;
    value.text = std::move(t);
    return value;
}
SettingValue Binary(std::size_t size) {
    SettingValue value;
    value.kind = SettingKind::kBinary;
    for (std::size_t i = 0; i < size; ++i) {
        value.bytes.push_back(static_cast<std::uint8_t>(i * 37 + 255)); // 0xff, 0x24, ...
    }
    return value;
}

bool SameValue(const SettingValue& a, const SettingValue& b) {
    return a.kind == b.kind && a.dword == b.dword && a.text == b.text && a.bytes == b.bytes;
}

class SettingsStore : public TFreshSettingsFolder {};

TEST_F(SettingsStore, EveryValueKindSurvivesTheFile) {
    struct Case {
        const char* name;
        std::string key, value;
        SettingValue stored;
    };
    const Case cases[] = {
        {"dword zero", "Settings", "Window State", Dword(0)},
        {"dword all ones", "Settings", "ZFactor-0", Dword(0xFFFFFFFFu)},
        {"string with escapes", "Settings\\Printer", "Device",
         Text("C:\\a \"b\"\n\tc\r\x01 \x7f end\\")},
        {"string with a zero byte", "Settings", "Nul", Text(std::string("a\0b", 3))},
        {"UTF-8 string", "Units", "Temperature",
         Text("\xC2\xB0"
              "F and \xC2\xB5"
              "E-6")},
        {"empty string", "Settings", "Last File", Text("")},
        {"empty binary", "Palette", "None", Binary(0)},
        {"float-sized binary", "Settings", "Horizon-1", Binary(4)},
        {"rectangle", "Settings\\Perspective Window", "Window Size", Binary(16)},
        {"logical font", "Settings\\Graph Window", "Font", Binary(60)},
        {"font record", "Settings\\Graph Window", "Text Style", Binary(76)},
        {"name with comma", "Scales", "2,1", Dword(7)},
        {"name with quote and equals", "Scales", "a\"=b", Text("x")},
        {"empty name", "Settings", "", Text("default value")},
        {"program key itself", "", "Version", Dword(3)},
        {"deep key", "StoredSurfaces\\Hull\\Part 1", "Data", Binary(200)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::WriteSetting(c.key, c.value, c.stored)) << c.name;
    }
    ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
    platform::ReloadSettings(); // read everything back from the file
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = platform::ReadSetting(c.key, c.value);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(SameValue(*read, c.stored));
        EXPECT_EQ(read->bytes.size(), c.stored.bytes.size());
    }
}

TEST_F(SettingsStore, FileIsReadableTextAndWrittenWithoutLeftovers) {
    ASSERT_TRUE(platform::WriteSetting("Settings\\Perspective Window", "Window State", Dword(5)));
    ASSERT_TRUE(platform::WriteSetting("Settings", "Rect", Binary(3)));
    ASSERT_EQ(FlushSettingsFile(), 0);
    const std::string text = ReadAll(file);
    EXPECT_NE(text.find("[Settings\\Perspective Window]\n\"Window State\"=dword:00000005\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"Rect\"=hex:ff,24,49\n"), std::string::npos) << text;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"settings.conf"});
}

// Changes stay in the store until the flush at the run's end writes them all at once; a flush
// without changes leaves the file alone.
TEST_F(SettingsStore, ChangesAreWrittenOnceByTheFlush) {
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(platform::WriteSetting("Scales", "Name" + std::to_string(i), Text("1:5")));
    }
    ASSERT_TRUE(platform::DeleteSetting("Scales", "Name0"));
    ASSERT_TRUE(platform::CreateSettingsKey("Recent File List"));
    EXPECT_FALSE(fs::exists(file)) << "written before the flush";
    ASSERT_EQ(FlushSettingsFile(), 0);
    ASSERT_TRUE(fs::exists(file));
    struct stat first {};
    ASSERT_EQ(stat(file.c_str(), &first), 0);
    ASSERT_EQ(FlushSettingsFile(), 0);
    struct stat again {};
    ASSERT_EQ(stat(file.c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, first.st_ino) << "rewritten without a change";
    ASSERT_TRUE(platform::WriteSetting("Scales", "Name1", Text("1:7")));
    ASSERT_EQ(FlushSettingsFile(), 0);
    struct stat changed {};
    ASSERT_EQ(stat(file.c_str(), &changed), 0);
    EXPECT_NE(changed.st_ino, first.st_ino) << "a change is written through a new file";
    platform::ReloadSettings();
    EXPECT_FALSE(platform::ReadSetting("Scales", "Name0").has_value());
    EXPECT_EQ(platform::ReadSetting("Scales", "Name1")->text, "1:7");
    EXPECT_EQ(platform::ReadSetting("Scales", "Name49")->text, "1:5");
    EXPECT_TRUE(platform::SettingsKeyExists("Recent File List"));
}

// A run that writes back the values the file holds (window places, lists, options at the
// end of every run) changes nothing: the flush at its end does not touch the folder at all
// (no lock, no read), so a busy disk cannot hold the ending process.
TEST_F(SettingsStore, WritingBackTheHeldValuesIsNoChange) {
    ASSERT_TRUE(platform::WriteSetting("Settings\\Window", "Place", Binary(16)));
    ASSERT_TRUE(platform::WriteSetting("Settings", "Units", Text("m")));
    ASSERT_TRUE(platform::WriteSetting("Settings", "Count", Dword(7)));
    ASSERT_EQ(FlushSettingsFile(), 0);
    platform::ReloadSettings(); // the next run, which loads the file as it starts
    ASSERT_TRUE(platform::ReadSetting("Settings", "Units").has_value());
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, file.parent_path().c_str(), IN_ALL_EVENTS), 0);
    ASSERT_TRUE(platform::DeleteSettingsKey("Settings\\Window")); // as the dock state is kept
    EXPECT_TRUE(platform::WriteSetting("Settings\\Window", "Place", Binary(16)));
    EXPECT_TRUE(platform::WriteSetting("SETTINGS\\window", "PLACE", Binary(16)));
    EXPECT_TRUE(platform::WriteSetting("Settings", "Units", Text("m")));
    EXPECT_TRUE(platform::WriteSetting("Settings", "Count", Dword(7)));
    EXPECT_TRUE(platform::CreateSettingsKey("Settings\\Window"));
    EXPECT_FALSE(platform::SettingsChanged());
    ASSERT_EQ(FlushSettingsFile(), 0);
    char events[4096];
    EXPECT_LT(read(watch, events, sizeof events), 0) << "the folder was touched";
    close(watch);
    SettingValue other = Text("m");
    other.dword = 3; // another kind's field is not kept, so this is the same value
    EXPECT_TRUE(platform::WriteSetting("Settings", "Units", other));
    EXPECT_FALSE(platform::SettingsChanged());
    const struct {
        const char* name;
        SettingValue value;
    } changes[] = {{"another text", Text("ft")}, {"another kind", Dword(0)}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        platform::ReloadSettings();
        ASSERT_TRUE(platform::WriteSetting("Settings", "Units", c.value));
        EXPECT_TRUE(platform::SettingsChanged());
    }
}

TEST_F(SettingsStore, NamesIgnoreCaseAndKeepTheFirstSpelling) {
    ASSERT_TRUE(platform::WriteSetting("Settings\\Printer", "Orientation", Dword(1)));
    ASSERT_TRUE(platform::WriteSetting("SETTINGS\\printer", "ORIENTATION", Dword(2)));
    EXPECT_EQ(platform::ReadSetting("settings\\Printer", "orientation")->dword, 2u);
    EXPECT_EQ(platform::SettingNames("Settings\\Printer"), std::vector<std::string>{"Orientation"});
    EXPECT_EQ(platform::SettingsSubKeys("settings"), std::vector<std::string>{"Printer"});
}

TEST_F(SettingsStore, KeysOnTheWayExistAndListInOrder) {
    ASSERT_TRUE(platform::WriteSetting("Settings\\Graph Window", "b", Dword(1)));
    ASSERT_TRUE(platform::WriteSetting("Settings\\Graph Window", "a", Dword(2)));
    ASSERT_TRUE(platform::WriteSetting("Settings\\Debug Window", "x", Dword(3)));
    ASSERT_TRUE(platform::CreateSettingsKey("Import Configurations\\IGES"));
    ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
    platform::ReloadSettings();
    EXPECT_TRUE(platform::SettingsKeyExists("Settings"));
    EXPECT_TRUE(platform::SettingsKeyExists("Import Configurations\\IGES"));
    EXPECT_TRUE(platform::SettingsKeyExists(""));
    EXPECT_FALSE(platform::SettingsKeyExists("Scales"));
    EXPECT_EQ(platform::SettingsSubKeys(""),
              (std::vector<std::string>{"Import Configurations", "Settings"}));
    EXPECT_EQ(platform::SettingsSubKeys("Settings"),
              (std::vector<std::string>{"Debug Window", "Graph Window"}));
    EXPECT_EQ(platform::SettingNames("Settings\\Graph Window"),
              (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(platform::ReadSetting("Scales", "a").has_value());
    EXPECT_FALSE(platform::SettingsKeyExists("Scales")); // reading creates nothing
}

TEST_F(SettingsStore, ValueOfAnotherKindReplacesTheOld) {
    ASSERT_TRUE(platform::WriteSetting("Settings", "DIB", Text("yes")));
    SettingValue mixed = Dword(1);
    mixed.text = "ignored";
    ASSERT_TRUE(platform::WriteSetting("Settings", "DIB", mixed));
    ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
    platform::ReloadSettings();
    EXPECT_TRUE(SameValue(*platform::ReadSetting("Settings", "DIB"), Dword(1)));
}

TEST_F(SettingsStore, DeletingValuesAndTrees) {
    ASSERT_TRUE(platform::WriteSetting("Settings", "Keep", Dword(1)));
    ASSERT_TRUE(platform::WriteSetting("Settings\\Printer", "Gone", Dword(2)));
    ASSERT_TRUE(platform::WriteSetting("Settings\\Printer\\Paper", "Gone too", Dword(3)));
    ASSERT_TRUE(platform::WriteSetting("Settings Old", "Sibling", Dword(4)));
    EXPECT_FALSE(platform::DeleteSetting("Settings", "Missing"));
    EXPECT_TRUE(platform::DeleteSetting("Settings", "keep"));
    EXPECT_TRUE(platform::DeleteSettingsKey("Settings\\Printer"));
    EXPECT_FALSE(platform::DeleteSettingsKey("Settings\\Printer"));
    ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
    platform::ReloadSettings();
    EXPECT_TRUE(platform::SettingsKeyExists("Settings"));
    EXPECT_FALSE(platform::SettingsKeyExists("Settings\\Printer\\Paper"));
    EXPECT_TRUE(platform::SettingNames("Settings").empty());
    EXPECT_TRUE(platform::ReadSetting("Settings Old", "Sibling").has_value());
    EXPECT_TRUE(platform::DeleteSettingsKey(""));
    ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
    platform::ReloadSettings();
    EXPECT_TRUE(platform::SettingsSubKeys("").empty());
    EXPECT_FALSE(platform::ReadSetting("Settings Old", "Sibling").has_value());
}

TEST_F(SettingsStore, KeyNameWithAControlCharacterIsRefused) {
    EXPECT_FALSE(platform::WriteSetting("Settings\nX", "a", Dword(1)));
    EXPECT_FALSE(platform::SettingsKeyExists("Settings"));
    // Paths are at most 255 characters long (after empty components are dropped).
    EXPECT_FALSE(platform::WriteSetting("Settings\\" + std::string(247, 'k'), "a", Dword(1)));
    EXPECT_FALSE(platform::SettingsKeyExists("Settings"));
    EXPECT_TRUE(platform::WriteSetting("Settings\\\\" + std::string(246, 'k'), "a", Dword(1)));
}

TEST_F(SettingsStore, HandEditedFileWithCommentsAndCrLfIsRead) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        << "# edited\r\n\r\n[Settings]\r\n  ; note\r\n\"Window State\"=dword:0000000A\r\n"
           "\"Font\"=hex:\r\n";
    platform::ReloadSettings();
    EXPECT_EQ(platform::ReadSetting("Settings", "Window State")->dword, 10u);
    EXPECT_TRUE(platform::ReadSetting("Settings", "Font")->bytes.empty());
}

// What other editors leave: a byte-order mark, blanks after a key's ] or a value.
TEST_F(SettingsStore, AByteOrderMarkAndTrailingBlanksKeepEveryValue) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        << "\xEF\xBB\xBF[Settings] \t\n\"Window State\"=dword:0000000A  \r\n"
           "\"Last File\"=\"/a b/c.qvd\"\t\n\"Font\"=hex:01,ff \n[Settings\\Printer]\r \r\n"
           "\"Copies\"=dword:00000002\n";
    platform::ReloadSettings();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(platform::ReadSetting("Settings", "Window State").has_value());
    EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(platform::ReadSetting("Settings", "Window State")->dword, 10u);
    EXPECT_EQ(platform::ReadSetting("Settings", "Last File")->text, "/a b/c.qvd");
    EXPECT_EQ(platform::ReadSetting("Settings", "Font")->bytes,
              (std::vector<std::uint8_t>{0x01, 0xff}));
    EXPECT_EQ(platform::ReadSetting("Settings\\Printer", "Copies")->dword, 2u);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

TEST_F(SettingsStore, DamagedFileGivesDefaultsOneWarningAndIsKept) {
    std::string manyKeys = "[";
    for (int i = 0; i < 200; ++i) {
        manyKeys += "k\\";
    }
    const std::string damaged[] = {
        "[Settings]\n\"Window State\"=dword:5\n",    // too few digits
        "[Settings]\n\"Rect\"=hex:0,12\n",           // one-digit byte
        "[Settings]\n\"Rect\"=hex:01,02,\n",         // trailing comma
        "\"Orphan\"=dword:00000001\n",               // value before any key
        "[Settings]\n\"Name\"=\"no end\n",           // unterminated text
        "[Settings]\n\"Name\"=\"bad \\q escape\"\n", // unknown escape
        "[Settings\n",                               // no closing bracket
        "[Settings]\ngarbage\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF[Settings]\n",     // a second mark is no mark
        "[Settings]\n\"Rect\"=hex:01, 02\n",         // a blank inside a value
        manyKeys + "]\n", // a key path beyond 255 characters
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(damaged[i]);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << damaged[i];
        platform::ReloadSettings();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(platform::ReadSetting("Settings", "Window State").has_value());
        EXPECT_FALSE(platform::SettingsKeyExists("Settings"));
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_NE(warning.find("is damaged"), std::string::npos) << warning;
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
        EXPECT_EQ(ReadAll(file.string() + ".damaged"), damaged[i]);
        // The store works on: a write makes a new, sound file.
        ASSERT_TRUE(platform::WriteSetting("Settings", "Window State", Dword(3)));
        ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
        platform::ReloadSettings();
        EXPECT_EQ(platform::ReadSetting("Settings", "Window State")->dword, 3u);
    }
}

TEST_F(SettingsStore, SecondDamagedFileDoesNotOverwriteTheFirst) {
    fs::create_directories(file.parent_path());
    std::ofstream(file.string() + ".damaged") << "first";
    std::ofstream(file) << "second";
    platform::ReloadSettings();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(platform::SettingNames("").empty());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadAll(file.string() + ".damaged"), "first");
    EXPECT_EQ(ReadAll(file.string() + ".damaged.1"), "second");
}

// A damaged file kept as a link to a file elsewhere (dotfiles in a repository): its bytes are
// set aside beside the link, the link stays, and the run's end writes sound settings into the
// same target with the target's mode.
TEST_F(SettingsStore, ADamagedFileBehindALinkKeepsTheLinkAndItsTarget) {
    fs::create_directories(file.parent_path());
    const fs::path target = file.parent_path().parent_path() / "dotfiles" / "corvalind.conf";
    fs::create_directories(target.parent_path());
    const std::string damaged = "[Settings]\n\"Window State\"=dword:5\n";
    std::ofstream(target, std::ios::binary) << damaged;
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, file);
    platform::ReloadSettings();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::ReadSetting("Settings", "Window State").has_value());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadAll(file.string() + ".damaged"), damaged);
    ASSERT_TRUE(platform::WriteSetting("Settings", "Window State", Dword(3)));
    ASSERT_EQ(FlushSettingsFile(), 0);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    platform::ReloadSettings();
    EXPECT_EQ(platform::ReadSetting("Settings", "Window State")->dword, 3u);
}

} // namespace

// A file whose every read fails with an I/O error (EIO): the link reads /proc/self/mem from
// address 0, which is never mapped.
TEST_F(SettingsStore, UnreadableFileGivesDefaultsOneWarningAndIsNeverReplaced) {
    fs::create_directories(file.parent_path());
    fs::create_symlink("/proc/self/mem", file);
    platform::ReloadSettings();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::ReadSetting("Settings", "Window State").has_value());
    EXPECT_FALSE(platform::WriteSetting("Settings", "Window State", Dword(3)));
    EXPECT_NE(FlushSettingsFile(), 0);
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("cannot read"), std::string::npos) << warning;
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), "/proc/self/mem");
}

TEST_F(SettingsStore, ManyValuesOfOneKeyKeepTheirOrderAndFirstSpelling) {
    constexpr int kValues = 30000;
    fs::create_directories(file.parent_path());
    {
        std::ofstream out(file, std::ios::binary);
        out << "[Recent]\n";
        for (int i = 0; i < kValues; ++i) {
            out << "\"Item" << i << "\"=dword:" << std::hex << std::setw(8) << std::setfill('0')
                << i << std::dec << "\n";
        }
        out << "\"ITEM7\"=dword:ffffffff\n"; // a repeated name in another case: the last holds
    }
    platform::ReloadSettings();
    const std::vector<std::string> names = platform::SettingNames("Recent");
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kValues));
    EXPECT_EQ(names[7], "Item7");
    EXPECT_EQ(names[kValues - 1], "Item" + std::to_string(kValues - 1));
    EXPECT_EQ(platform::ReadSetting("recent", "item7")->dword, 0xffffffffu);
    EXPECT_EQ(platform::ReadSetting("Recent", "Item29999")->dword, 29999u);

    ASSERT_TRUE(platform::DeleteSetting("Recent", "item0"));
    EXPECT_FALSE(platform::ReadSetting("Recent", "Item0").has_value());
    EXPECT_EQ(platform::ReadSetting("Recent", "Item1")->dword, 1u); // positions after it moved
    ASSERT_TRUE(platform::WriteSetting("Recent", "item1", Dword(5)));
    EXPECT_EQ(platform::SettingNames("Recent").front(), "Item1");
    EXPECT_EQ(platform::ReadSetting("Recent", "ITEM1")->dword, 5u);
}
