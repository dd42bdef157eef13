// Resource scripts: parsing, escapes, ids from the shared header, errors, the index of the
// scripts, and the loaded set, each script parsed when it is first needed.
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/state_probe.h"
#include "resources/resource_ids.h"

namespace {

using platform::ResourceSet;

// Includes served from a table, so each case shows the header it reads.
platform::IncludeReader Headers(std::map<std::string, std::string> files) {
    return [files](const std::string& name, std::string* text) {
        auto found = files.find(name);
        if (found == files.end()) {
            return false;
        }
        *text = found->second;
        return true;
    };
}

ResourceSet ParseOk(const std::string& text, const platform::IncludeReader& includes = {}) {
    ResourceSet set;
    std::string error;
    EXPECT_TRUE(platform::ParseResourceScript(text, "t.rc", &set, &error, includes)) << error;
    return set;
}

TEST(ParseResourceScript, StringListMenuKeepsStoredEscapes) {
    const ResourceSet set = ParseOk(R"(
IDR_STR_1600 MENU
BEGIN
    MENUITEM "The file \'^0\' could not be found", 1
    MENUITEM "Say \"hi\" to C:\\temp", 2
    MENUITEM "Settings\Perspective Window", 3
    MENUITEM "&Undo\tCtrl+Z", 4
    MENUITEM "line one\nline two", 5
    MENUITEM "a ""quoted"" word", 6
    MENUITEM "", 7
    MENUITEM "5 °F", 8
END
)");
    ASSERT_EQ(set.menus.size(), 1u);
    const platform::Menu& m = set.menus[0];
    EXPECT_EQ(m.name, "IDR_STR_1600");
    EXPECT_EQ(m.number, 0);
    ASSERT_EQ(m.items.size(), 8u);
    EXPECT_EQ(m.items[0].text, "The file \\'^0\\' could not be found");
    EXPECT_EQ(m.items[1].text, "Say \\\"hi\\\" to C:\\\\temp");
    EXPECT_EQ(m.items[2].text, "Settings\\Perspective Window");
    EXPECT_EQ(m.items[3].text, "&Undo\tCtrl+Z");
    EXPECT_EQ(m.items[4].text, "line one\nline two");
    EXPECT_EQ(m.items[5].text, "a \"quoted\" word");
    EXPECT_EQ(m.items[6].text, "");
    EXPECT_EQ(m.items[7].text, "5 \xC2\xB0"
                               "F");
    EXPECT_EQ(m.items[7].id, 8);
}

TEST(ParseResourceScript, ByteOrderMarkIsSkipped) {
    const ResourceSet set = ParseOk("\xEF\xBB\xBFSTRINGTABLE BEGIN 1 \"a\" END");
    ASSERT_EQ(set.strings.size(), 1u);
}

TEST(ParseResourceScript, IdsComeFromTheIncludedHeader) {
    const auto headers =
        Headers({{"resource_ids.h", "// ids\n#pragma once\n#define IDM_MAIN 128  // frame\n"
                                    "#define ID_BASE 0xE100\n#define ID_NEXT (ID_BASE + 1)\n"
                                    "#define IDS_TITLE 57344 /* title */\n"}});
    const ResourceSet set = ParseOk(R"(#include "resources/resource_ids.h"
#include "resource_ids.h"
IDM_MAIN MENU DISCARDABLE
BEGIN
    MENUITEM "First", ID_BASE
    MENUITEM "Second", ID_NEXT, GRAYED
END
STRINGTABLE BEGIN IDS_TITLE, "Corvalind" IDS_TITLE + 1 "Next" END
)",
                                    headers);
    ASSERT_EQ(set.menus.size(), 1u);
    EXPECT_EQ(set.menus[0].number, 128);
    EXPECT_TRUE(set.menus[0].name.empty());
    EXPECT_EQ(set.menus[0].items[0].id, 0xE100);
    EXPECT_EQ(set.menus[0].items[1].id, 0xE101);
    EXPECT_EQ(set.menus[0].items[1].flags, unsigned(platform::kMenuGrayed));
    ASSERT_EQ(set.strings.size(), 2u);
    EXPECT_EQ(set.strings[0], std::make_pair(57344, std::string("Corvalind")));
    EXPECT_EQ(set.strings[1], std::make_pair(57345, std::string("Next")));
}

TEST(ParseResourceScript, NestedPopupsSeparatorsAndFlags) {
    const ResourceSet set = ParseOk(R"(
129 MENU
{
    POPUP "&File"
    {
        MENUITEM "&Open...\tCtrl+O", 100
        MENUITEM SEPARATOR
        POPUP "&Recent", GRAYED
        BEGIN
            MENUITEM "One", 101, CHECKED, INACTIVE
            MENUITEM "Two", 102 HELP
        END
    }
    MENUITEM "&Help", 200, HELP
}
)");
    ASSERT_EQ(set.menus.size(), 1u);
    const auto& top = set.menus[0].items;
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].flags, unsigned(platform::kMenuPopup));
    EXPECT_EQ(top[0].id, 0);
    ASSERT_EQ(top[0].children.size(), 3u);
    EXPECT_EQ(top[0].children[0].text, "&Open...\tCtrl+O");
    EXPECT_EQ(top[0].children[1].flags, unsigned(platform::kMenuSeparator));
    EXPECT_EQ(top[0].children[1].id, 0);
    const auto& recent = top[0].children[2];
    EXPECT_EQ(recent.flags, unsigned(platform::kMenuPopup | platform::kMenuGrayed));
    ASSERT_EQ(recent.children.size(), 2u);
    EXPECT_EQ(recent.children[0].flags, unsigned(platform::kMenuChecked | platform::kMenuInactive));
    EXPECT_EQ(recent.children[1].flags, unsigned(platform::kMenuHelp));
    EXPECT_EQ(top[1].id, 200);
    EXPECT_EQ(top[1].flags, unsigned(platform::kMenuHelp));
}

TEST(ParseResourceScript, DialogWithControls) {
    const ResourceSet set = ParseOk(R"(
#define IDC_LIST 1001
#define IDC_STATIC -1
#define DS_MINE 0x40
2100 DIALOGEX 0, 0, 186, 95, 0
STYLE DS_MINE | DS_MODALFRAME | WS_POPUP | 0x80
CAPTION "Pick one"
FONT 8, "MS Sans Serif", 400, 0, 1
BEGIN
    LTEXT           "Choose:",IDC_STATIC,7,7,60,8
    LISTBOX         IDC_LIST,7,18,120,70,LBS_EXTENDEDSEL | NOT WS_TABSTOP
    DEFPUSHBUTTON   "OK",1,129,7,50,14
    CONTROL         "",1002,"msctls_trackbar32",TBS_BOTH | 0x1,7,80,100,12,WS_EX_CLIENTEDGE
    EDITTEXT        1003,7,60,40,12,ES_AUTOHSCROLL,0x200
    ICON            101,IDC_STATIC,150,40
    ICON            IDI_APP,IDC_STATIC,170,40,20,20
END
)");
    ASSERT_EQ(set.dialogs.size(), 1u);
    const platform::DialogTemplate& d = set.dialogs[0];
    EXPECT_EQ(d.id, 2100);
    EXPECT_TRUE(d.extended);
    EXPECT_EQ(d.caption, "Pick one");
    EXPECT_EQ(d.fontName, "MS Sans Serif");
    EXPECT_EQ(d.fontSize, 8);
    EXPECT_EQ(d.width, 186);
    EXPECT_EQ(d.height, 95);
    EXPECT_EQ(d.style, 0xC0ul);
    EXPECT_EQ(d.styleNames, (std::vector<std::string>{"DS_MODALFRAME", "WS_POPUP"}));
    ASSERT_EQ(d.controls.size(), 7u);
    EXPECT_EQ(d.controls[0].kind, "LTEXT");
    EXPECT_EQ(d.controls[0].text, "Choose:");
    EXPECT_EQ(d.controls[0].id, -1);
    EXPECT_EQ(d.controls[0].height, 8);
    EXPECT_EQ(d.controls[1].id, 1001);
    EXPECT_EQ(d.controls[1].styleNames,
              (std::vector<std::string>{"LBS_EXTENDEDSEL", "NOT WS_TABSTOP"}));
    EXPECT_EQ(d.controls[2].kind, "DEFPUSHBUTTON");
    EXPECT_EQ(d.controls[2].x, 129);
    const platform::DialogControl& slider = d.controls[3];
    EXPECT_EQ(slider.className, "msctls_trackbar32");
    EXPECT_EQ(slider.style, 0x1ul);
    EXPECT_EQ(slider.styleNames, (std::vector<std::string>{"TBS_BOTH", "WS_EX_CLIENTEDGE"}));
    EXPECT_EQ(slider.width, 100);
    EXPECT_EQ(d.controls[4].exStyle, 0x200ul);
    EXPECT_EQ(d.controls[5].text, "101");
    EXPECT_EQ(d.controls[5].y, 40);
    EXPECT_EQ(d.controls[6].text, "IDI_APP");
    EXPECT_EQ(d.controls[6].width, 20);
}

TEST(ParseResourceScript, Accelerators) {
    const ResourceSet set = ParseOk(R"(
#define VK_F5 0x74
128 ACCELERATORS
BEGIN
    "^Z",   57643
    "a",    100, ASCII
    "O",    101, VIRTKEY, CONTROL, NOINVERT
    VK_F5,  102, VIRTKEY, SHIFT, ALT
END
)");
    ASSERT_EQ(set.accelerators.size(), 1u);
    const auto& e = set.accelerators[0].entries;
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].key, 26);
    EXPECT_EQ(e[0].command, 57643);
    EXPECT_EQ(e[1].key, 'a');
    EXPECT_FALSE(e[1].virtKey);
    EXPECT_EQ(e[2].key, 'O');
    EXPECT_TRUE(e[2].virtKey && e[2].control && !e[2].shift);
    EXPECT_EQ(e[3].key, 0x74);
    EXPECT_TRUE(e[3].shift && e[3].alt && !e[3].control);
}

TEST(ParseResourceScript, ToolbarsAndBitmaps) {
    const ResourceSet set = ParseOk(R"(
#define ID_OPEN 57601
128 TOOLBAR 16, 15
BEGIN
    BUTTON 57600
    SEPARATOR
    BUTTON ID_OPEN
END
128 BITMAP "toolbar_128.png"
Splash BITMAP "splash.bmp"
)");
    ASSERT_EQ(set.toolbars.size(), 1u);
    EXPECT_EQ(set.toolbars[0].id, 128);
    EXPECT_EQ(set.toolbars[0].width, 16);
    EXPECT_EQ(set.toolbars[0].height, 15);
    EXPECT_EQ(set.toolbars[0].commands, (std::vector<int>{57600, 0, 57601}));
    ASSERT_EQ(set.bitmaps.size(), 2u);
    EXPECT_EQ(set.bitmaps[1].name, "Splash");
    EXPECT_EQ(set.bitmaps[1].fileName, "splash.bmp");
    EXPECT_EQ(set.bitmaps[0].id, 128);
    EXPECT_EQ(set.bitmaps[0].fileName, "toolbar_128.png");
    EXPECT_EQ(set.bitmaps[0].script, "t.rc");
}

TEST(ParseResourceScript, ErrorsNameFileAndLine) {
    struct ErrorCase {
        const char* name;
        const char* script;
        const char* error; // expected start of the message
    };
    const ErrorCase cases[] = {
        {"unterminated string", "STRINGTABLE\nBEGIN\n 1 \"abc\nEND\n",
         "t.rc:3: unterminated string"},
        {"missing END", "IDR_STR_1 MENU\nBEGIN\n MENUITEM \"a\", 1\n", "t.rc:4: unexpected end"},
        {"undefined id", "1 MENU BEGIN\n\n MENUITEM \"a\", ID_NOPE\nEND",
         "t.rc:3: undefined name 'ID_NOPE'"},
        {"unknown flag", "1 MENU BEGIN\n MENUITEM \"a\", 1, BOLD\nEND",
         "t.rc:2: unknown menu flag"},
        {"missing comma", "1 MENU BEGIN\n MENUITEM \"a\" 1\nEND", "t.rc:2: expected ','"},
        {"duplicate string", "STRINGTABLE BEGIN\n 5 \"a\"\n 5 \"b\"\nEND",
         "t.rc:3: duplicate string 5 (first at t.rc:2)"},
        {"duplicate menu", "IDR_STR_2 MENU BEGIN END\n\nidr_str_2 MENU BEGIN END",
         "t.rc:3: duplicate menu"},
        {"missing include", "\n#include \"nothere.h\"\n", "t.rc:2: cannot read included file"},
        {"bad directive", "#if 1\n", "t.rc:1: unsupported directive #if"},
        {"unsupported type", "1 ICON \"a.ico\"", "t.rc:1: unsupported resource type 'ICON'"},
        {"toolbar entry", "1 TOOLBAR 16, 15\nBEGIN\n BUTTONS 1\nEND", "t.rc:3: expected BUTTON"},
        {"named bitmap twice", "LOGO BITMAP \"a.png\"\nlogo BITMAP \"b.bmp\"",
         "t.rc:2: duplicate bitmap"},
        {"text define", "#define NAME \"x\"\n1 MENU BEGIN\n MENUITEM \"a\", NAME\nEND",
         "t.rc:3: 'NAME' (defined at t.rc:1) is not a number"},
        {"bad control", "1 DIALOG 0, 0, 10, 10\nBEGIN\n BUTTONX 1, 2\nEND",
         "t.rc:3: expected a control"},
        {"stray character", "1 MENU BEGIN\n MENUITEM \"a\"; 1\nEND",
         "t.rc:2: unexpected character"},
        {"unterminated comment", "\n/* open\n", "t.rc:2: unterminated comment"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceSet set;
        std::string error;
        EXPECT_FALSE(platform::ParseResourceScript(c.script, "t.rc", &set, &error, {}));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// Damaged scripts end in an error, not in a stack overflow, an endless expansion or a
// signed overflow.
TEST(ParseResourceScript, DeepOrGrowingInputGivesAnError) {
    struct DeepCase {
        const char* name;
        std::string script;
        const char* error;
    };
    std::string doubling = "#define A0 0x7FFFFFFF\n";
    for (int i = 1; i <= 60; ++i) {
        doubling += "#define A" + std::to_string(i) + " (A" + std::to_string(i - 1) + "+A" +
                    std::to_string(i - 1) + ")\n";
    }
    std::string chain = "#define B0 1\n";
    for (int i = 1; i <= 5000; ++i) {
        chain += "#define B" + std::to_string(i) + " B" + std::to_string(i - 1) + "\n";
    }
    std::string popups;
    for (int i = 0; i < 5000; ++i) {
        popups += "POPUP \"p\" BEGIN\n";
    }
    const DeepCase cases[] = {
        {"parentheses", "STRINGTABLE BEGIN\n" + std::string(100000, '(') + "1",
         "t.rc:2: nested too deeply"},
        {"signs", "STRINGTABLE BEGIN\n" + std::string(100000, '-') + "1",
         "t.rc:2: nested too deeply"},
        {"popups", "1 MENU BEGIN\n" + popups, "t.rc:"},
        {"define chain", chain + "STRINGTABLE BEGIN B5000 \"x\" END", "t.rc:5002: 'B5000'"},
        {"doubling defines", doubling + "STRINGTABLE BEGIN A60 \"x\" END", "t.rc:62: 'A60'"},
    };
    for (const DeepCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceSet set;
        std::string error;
        EXPECT_FALSE(platform::ParseResourceScript(c.script, "t.rc", &set, &error, {}));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    // Each name is worked out once: 2^30 by doubling is read at once and exactly.
    std::string powers = "#define C0 1\n";
    for (int i = 1; i <= 30; ++i) {
        powers += "#define C" + std::to_string(i) + " (C" + std::to_string(i - 1) + "+C" +
                  std::to_string(i - 1) + ")\n";
    }
    ResourceSet set;
    std::string error;
    ASSERT_TRUE(platform::ParseResourceScript(powers + "STRINGTABLE BEGIN C30 \"x\" END", "t.rc",
                                              &set, &error, {}))
        << error;
    ASSERT_EQ(set.strings.size(), 1u);
    EXPECT_EQ(set.strings[0].first, 1 << 30);
}

TEST(ParseResourceScript, ErrorInAnIncludedHeaderNamesTheHeader) {
    ResourceSet set;
    std::string error;
    const auto headers = Headers({{"ids.h", "#define A 1\n\n#define 2B 3\n"}});
    EXPECT_FALSE(
        platform::ParseResourceScript("#include \"ids.h\"\n", "t.rc", &set, &error, headers));
    EXPECT_EQ(error, "ids.h:3: #define needs a name");
}

TEST(ParseResourceScripts, DuplicateAcrossScriptsNamesBoth) {
    ResourceSet set;
    std::string error;
    EXPECT_FALSE(platform::ParseResourceScripts(
        {{"a.rc", "STRINGTABLE BEGIN 7 \"x\" END"}, {"b.rc", "\nSTRINGTABLE BEGIN 7 \"y\" END"}},
        &set, &error, {}));
    EXPECT_EQ(error, "b.rc:2: duplicate string 7 (first at a.rc:1)");
}

TEST(ParseResourceScripts, DefinesBelongToTheirScript) {
    ResourceSet set;
    std::string error;
    EXPECT_FALSE(
        platform::ParseResourceScripts({{"a.rc", "#define X 3\nSTRINGTABLE BEGIN X \"x\" END"},
                                        {"b.rc", "STRINGTABLE BEGIN X \"y\" END"}},
                                       &set, &error, {}));
    EXPECT_EQ(error, "b.rc:1: undefined name 'X'");
}

// The scripts compiled into the program: the title, and the header's id as the C++ code sees it.
TEST(LoadedResources, HoldTheProgramTitle) {
    EXPECT_EQ(IDS_APP_TITLE, 57344);
    EXPECT_EQ(platform::FindTableString(IDS_APP_TITLE).value_or("<missing>"), "Corvalind");
    EXPECT_FALSE(platform::FindTableString(1).has_value());
    EXPECT_EQ(platform::FindMenu("IDR_STR_0"), nullptr);
    EXPECT_EQ(platform::FindDialog(0), nullptr);
}

// The index names each script's resources under its file name and reads back as written;
// a line not in its form refuses the whole index.
TEST(ResourceIndex, ListsEachScriptsResourcesAndReadsBack) {
    const ResourceSet a = ParseOk("STRINGTABLE BEGIN 7 \"x\" END\nidr_str_350 MENU BEGIN END\n"
                                  "5 DIALOG 0, 0, 10, 10 BEGIN END\n");
    const ResourceSet b = ParseOk("128 MENU BEGIN END\n9 ACCELERATORS BEGIN \"a\", 1 END\n"
                                  "130 TOOLBAR 16, 15 BEGIN BUTTON 1 END\nlogo BITMAP \"l.png\"\n"
                                  "131 BITMAP \"m.bmp\"\n");
    const std::string text = platform::ResourceIndexText({{"a.rc", a}, {"b.rc", b}});
    std::vector<std::string> scripts;
    std::vector<std::pair<std::string, int>> keys;
    ASSERT_TRUE(platform::ParseResourceIndex(text, &scripts, &keys)) << text;
    EXPECT_EQ(scripts, (std::vector<std::string>{"a.rc", "b.rc"}));
    const std::vector<std::pair<std::string, int>> expected = {
        {"menu:IDR_STR_350", 0}, {"string#7", 0},     {"dialog#5", 0},
        {"menu#128", 1},         {"accel#9", 1},      {"toolbar#130", 1},
        {"bitmap:LOGO", 1},      {"bitmap#131", 1}};
    EXPECT_EQ(keys, expected);
    const struct {
        const char* name;
        const char* text;
    } bad[] = {{"a key before any script", "  string#7\na.rc\n"},
               {"an empty line", "a.rc\n\n  string#7\n"},
               {"a key indented by three", "a.rc\n   string#7\n"},
               {"a script indented by one", " a.rc\n"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        scripts.clear();
        keys.clear();
        EXPECT_FALSE(platform::ParseResourceIndex(c.text, &scripts, &keys));
    }
}

// Whether the compiled-in resources hold the resource of a key (as ResourceKeys spells it).
bool FindsKey(const std::string& key) {
    const std::size_t mark = key.find_first_of("#:");
    const std::string kind = key.substr(0, mark);
    const std::string rest = key.substr(mark + 1);
    const bool byName = key[mark] == ':';
    if (kind == "menu") {
        return byName ? platform::FindMenu(rest) != nullptr
                      : platform::FindMenu(std::stoi(rest)) != nullptr;
    }
    if (kind == "bitmap") {
        return byName ? platform::FindBitmap(rest) != nullptr
                      : platform::FindBitmap(std::stoi(rest)) != nullptr;
    }
    const int id = std::stoi(rest);
    return (kind == "string" && platform::FindTableString(id).has_value()) ||
           (kind == "dialog" && platform::FindDialog(id) != nullptr) ||
           (kind == "accel" && platform::FindAccelerators(id) != nullptr) ||
           (kind == "toolbar" && platform::FindToolbar(id) != nullptr);
}

// Run in a fresh process: every script of the source folder, parsed here on its own, has its
// resources found by a look-up that parses that script and no other; a resource that no
// script holds parses none. Prints the first fault and exits 1.
void CheckScriptsParseWhenFirstAskedFor() {
    auto fail = [](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::exit(1);
    };
    if (!platform::ParsedResourceScriptsForTest().empty()) {
        fail("a script was parsed before any resource was asked for");
    }
    if (platform::FindTableString(1).has_value() || platform::FindDialog(0) != nullptr ||
        platform::FindMenu("IDR_STR_0") != nullptr || !platform::ParsedResourceScriptsForTest().empty()) {
        fail("a missing resource parsed a script");
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(CORVALIND_RESOURCE_FOLDER)) {
        if (entry.path().extension() == ".rc") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    auto includes = [](const std::string& name, std::string* text) {
        const std::size_t slash = name.find_last_of('/');
        std::ifstream in(std::string(CORVALIND_RESOURCE_FOLDER) + "/" + name.substr(slash + 1));
        std::ostringstream bytes;
        bytes << in.rdbuf();
        *text = bytes.str();
        return static_cast<bool>(in);
    };
    std::vector<std::string> parsed;
    for (const std::string& name : names) {
        std::string text;
        includes(name, &text);
        ResourceSet set;
        std::string error;
        if (!platform::ParseResourceScript(text, name, &set, &error, includes)) {
            fail(error);
        }
        const std::vector<std::string> keys = platform::ResourceKeys(set);
        if (keys.empty()) {
            continue;
        }
        parsed.push_back(name);
        for (const std::string& key : keys) {
            if (!FindsKey(key)) {
                fail(name + ": " + key + " is not found");
            }
        }
        if (platform::ParsedResourceScriptsForTest() != parsed) {
            fail(name + ": its look-ups parsed another script too");
        }
    }
    if (platform::LoadedResources().dialogs.size() < 50) {
        fail("the whole set lacks the dialogs");
    }
    std::exit(0);
}

TEST(LoadedResources, EachScriptIsParsedWhenOneOfItsResourcesIsFirstAskedFor) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the child runs in a fresh process
    EXPECT_EXIT(CheckScriptsParseWhenFirstAskedFor(), ::testing::ExitedWithCode(0), "");
}

} // namespace
