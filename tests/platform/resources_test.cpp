// Resource scripts: parsing, escapes, ids from the shared header, errors, the index of the
// scripts and their statements, statements parsed alone, and the loaded set, each resource's
// statement parsed when it is first needed.
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/state_probe.h"
#include "resources/resource_ids.h"

namespace {

using platform::ResourceSet;

// Includes served from a table, so each case shows the header it reads.
platform::IncludeReader Headers(std::map<std::string, std::string> files) {
    // The table is captured by value, so the returned reader keeps its own copy and still works
    // once the argument is gone.
    return [files](const std::string& name, std::string* text) {
        auto found = files.find(name);
        if (found == files.end()) {
            // A name the table lacks is reported as unreadable and leaves the caller's text
            // untouched, which is how a case can show a missing header.
            return false;
        }
        *text = found->second;
        return true;
    };
}

// Parses a script that is expected to succeed. An ASSERT cannot be used in a function that returns
// a value, so a failed parse is recorded and the set is still handed back. Callers therefore
// assert the size of a list before they index into it. The fixed name t.rc is what turns up in
// messages and in a bitmap's script field.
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
    // IDR_STR_1600 has no #define here, so the menu is known by its name and its number stays 0.
    EXPECT_EQ(m.number, 0);
    ASSERT_EQ(m.items.size(), 8u);
    // The doubled backslashes are C++ spelling: the stored text holds one backslash before each
    // quote, just as the script does.
    EXPECT_EQ(m.items[0].text, "The file \\'^0\\' could not be found");
    EXPECT_EQ(m.items[1].text, "Say \\\"hi\\\" to C:\\\\temp");
    EXPECT_EQ(m.items[2].text, "Settings\\Perspective Window");
    // Here the C++ literal holds a real tab character, so the script's two characters \t have
    // become one.
    EXPECT_EQ(m.items[3].text, "&Undo\tCtrl+Z");
    EXPECT_EQ(m.items[4].text, "line one\nline two");
    EXPECT_EQ(m.items[5].text, "a \"quoted\" word");
    EXPECT_EQ(m.items[6].text, "");
    // The degree sign is the two UTF-8 bytes C2 B0. The literal is split before the F because a
    // hex escape takes in every hex digit that follows, and \xB0F would be read as one number too
    // large for a char.
    EXPECT_EQ(m.items[7].text, "5 \xC2\xB0"
                               "F");
    EXPECT_EQ(m.items[7].id, 8);
}

TEST(ParseResourceScript, ByteOrderMarkIsSkipped) {
    // EF BB BF is the UTF-8 byte-order mark. Left in place it would stand directly in front of the
    // first keyword.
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
    // IDM_MAIN is defined as 128 before the menu is read, so the menu is stored by number with an
    // empty name, the reverse of a menu whose name has no #define.
    EXPECT_EQ(set.menus[0].number, 128);
    EXPECT_TRUE(set.menus[0].name.empty());
    EXPECT_EQ(set.menus[0].items[0].id, 0xE100);
    // ID_NEXT is (ID_BASE + 1), so 0xE100 + 1 gives 0xE101: a #define may build on an earlier one.
    EXPECT_EQ(set.menus[0].items[1].id, 0xE101);
    EXPECT_EQ(set.menus[0].items[1].flags, unsigned(platform::kMenuGrayed));
    ASSERT_EQ(set.strings.size(), 2u);
    EXPECT_EQ(set.strings[0], std::make_pair(57344, std::string("Corvalind")));
    // The second id is written IDS_TITLE + 1, which is 57344 + 1 = 57345. It also has no comma
    // before its text, whereas the first entry has one, so a string table accepts both forms.
    EXPECT_EQ(set.strings[1], std::make_pair(57345, std::string("Next")));
}

TEST(ParseResourceScript, NestedPopupsSeparatorsAndFlags) {
    // Braces and BEGIN/END are mixed on purpose, since either pair may enclose a block. The item
    // "Two" has its HELP flag straight after the id with no comma, and that must be read as a flag
    // too.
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
    // A popup has no id in the script, so it keeps 0 and is told apart by its flag. A separator is
    // treated likewise, with a flag of its own.
    EXPECT_EQ(top[0].flags, unsigned(platform::kMenuPopup));
    EXPECT_EQ(top[0].id, 0);
    ASSERT_EQ(top[0].children.size(), 3u);
    EXPECT_EQ(top[0].children[0].text, "&Open...\tCtrl+O");
    EXPECT_EQ(top[0].children[1].flags, unsigned(platform::kMenuSeparator));
    EXPECT_EQ(top[0].children[1].id, 0);
    const auto& recent = top[0].children[2];
    // Flags written after a popup's text are added to the popup flag and do not replace it.
    EXPECT_EQ(recent.flags, unsigned(platform::kMenuPopup | platform::kMenuGrayed));
    ASSERT_EQ(recent.children.size(), 2u);
    EXPECT_EQ(recent.children[0].flags, unsigned(platform::kMenuChecked | platform::kMenuInactive));
    EXPECT_EQ(recent.children[1].flags, unsigned(platform::kMenuHelp));
    EXPECT_EQ(top[1].id, 200);
    EXPECT_EQ(top[1].flags, unsigned(platform::kMenuHelp));
}

TEST(ParseResourceScript, DialogWithControls) {
    // Names with a #define and names without one are both used in the style expressions, because
    // the parser treats them differently: defined names and plain numbers are merged into a
    // number, and undefined names are kept as text for later use.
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
    // DS_MINE is 0x40 by its #define and the literal adds 0x80, so the numeric part is 0x40 | 0x80
    // = 0xC0. The two names without a #define add nothing to it.
    EXPECT_EQ(d.style, 0xC0ul);
    EXPECT_EQ(d.styleNames, (std::vector<std::string>{"DS_MODALFRAME", "WS_POPUP"}));
    ASSERT_EQ(d.controls.size(), 7u);
    EXPECT_EQ(d.controls[0].kind, "LTEXT");
    EXPECT_EQ(d.controls[0].text, "Choose:");
    // IDC_STATIC is defined as -1, so ids have to be signed.
    EXPECT_EQ(d.controls[0].id, -1);
    EXPECT_EQ(d.controls[0].height, 8);
    EXPECT_EQ(d.controls[1].id, 1001);
    // NOT stays in front of its name in the list, so whoever resolves the names later can tell a
    // style to remove from one to add.
    EXPECT_EQ(d.controls[1].styleNames,
              (std::vector<std::string>{"LBS_EXTENDEDSEL", "NOT WS_TABSTOP"}));
    EXPECT_EQ(d.controls[2].kind, "DEFPUSHBUTTON");
    EXPECT_EQ(d.controls[2].x, 129);
    const platform::DialogControl& slider = d.controls[3];
    EXPECT_EQ(slider.className, "msctls_trackbar32");
    EXPECT_EQ(slider.style, 0x1ul);
    // The extended style written after the height is also an undefined name. It joins the same
    // list as the ordinary style names, behind them, in the order of the script.
    EXPECT_EQ(slider.styleNames, (std::vector<std::string>{"TBS_BOTH", "WS_EX_CLIENTEDGE"}));
    EXPECT_EQ(slider.width, 100);
    // A number in that last place goes to a field of its own and is not mixed into the ordinary
    // style.
    EXPECT_EQ(d.controls[4].exStyle, 0x200ul);
    // An ICON's first argument says which icon to show, so it is kept as text even when it is a
    // number: 101 becomes "101".
    EXPECT_EQ(d.controls[5].text, "101");
    // This icon has only a position. Its width and height may be left out, whereas the next icon
    // gives both as 20.
    EXPECT_EQ(d.controls[5].y, 40);
    // IDI_APP has no #define, but in this place that is no error: the name itself is stored.
    EXPECT_EQ(d.controls[6].text, "IDI_APP");
    EXPECT_EQ(d.controls[6].width, 20);
}

TEST(ParseResourceScript, Accelerators) {
    // Four ways to write a key: a caret for a control character, a plain character with ASCII, a
    // character as a virtual key, and a virtual key by its defined number. NOINVERT has to be
    // accepted, though no field is checked for it.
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
    // A caret gives the control character of the letter: 'Z' is 90, and 90 - 64 = 26.
    EXPECT_EQ(e[0].key, 26);
    EXPECT_EQ(e[0].command, 57643);
    EXPECT_EQ(e[1].key, 'a');
    EXPECT_FALSE(e[1].virtKey);
    EXPECT_EQ(e[2].key, 'O');
    // Naming one modifier must leave the others unset, so the absent ones are checked as well.
    EXPECT_TRUE(e[2].virtKey && e[2].control && !e[2].shift);
    EXPECT_EQ(e[3].key, 0x74);
    EXPECT_TRUE(e[3].shift && e[3].alt && !e[3].control);
}

TEST(ParseResourceScript, ToolbarsAndBitmaps) {
    // The toolbar and the first bitmap share the id 128 without a duplicate error, so ids need to
    // be unique only within one kind of resource.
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
    // A separator takes a place in the command list as 0, which keeps the buttons in their order
    // with the gaps between them.
    EXPECT_EQ(set.toolbars[0].commands, (std::vector<int>{57600, 0, 57601}));
    ASSERT_EQ(set.bitmaps.size(), 2u);
    EXPECT_EQ(set.bitmaps[1].name, "Splash");
    EXPECT_EQ(set.bitmaps[1].fileName, "splash.bmp");
    EXPECT_EQ(set.bitmaps[0].id, 128);
    EXPECT_EQ(set.bitmaps[0].fileName, "toolbar_128.png");
    // Each bitmap remembers which script it came from, under the name that was given to the parse.
    EXPECT_EQ(set.bitmaps[0].script, "t.rc");
}

TEST(ParseResourceScript, ErrorsNameFileAndLine) {
    // One damaged script with the start of its message. Matching only the start pins the file, the
    // line and the kind of fault and leaves the rest of the wording free.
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
        // Searching backwards from position 0 can match only at the very start, so 0 means that
        // the message begins with the expected text.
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
    // These popups are opened and never closed. The expected message is just the file name, so the
    // test does not fix the depth at which the parser gives up.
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
    // The same doubling shape as above but within range, which shows that the parser refuses the
    // overflow and not the repeated use of a name.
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
    // C30 is 2^30 = 1073741824, below the largest 32-bit int of 2147483647.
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
    // X is defined in a.rc and used there without trouble. The same name in b.rc is unknown, so a
    // script can rely only on its own #defines and on what it includes.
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
    // A resource that does not exist is an ordinary answer, an empty optional or a null pointer,
    // and not an error.
    EXPECT_FALSE(platform::FindTableString(1).has_value());
    EXPECT_EQ(platform::FindMenu("IDR_STR_0"), nullptr);
    EXPECT_EQ(platform::FindDialog(0), nullptr);
}

// Parses a script whole with its layout, for the index and statement tests.
platform::IndexedScript Indexed(const std::string& fileName, const std::string& text,
                                const platform::IncludeReader& includes = {}) {
    platform::IndexedScript script;
    script.fileName = fileName;
    // The size and the hash are taken from the very text whose offsets fill the layout, so the
    // spans belong to exactly these bytes.
    script.size = text.size();
    script.hash = platform::ResourceScriptHash(text);
    // The parsed resources are dropped at the end; the parse is done here for the layout it fills.
    ResourceSet set;
    std::string error;
    EXPECT_TRUE(platform::ParseResourceScript(text, fileName, &set, &script.layout, &error,
                                              includes))
        << error;
    return script;
}

// The span of a statement from `first` through the next `last` after it, on line `line`.
platform::ScriptSpan Statement(const std::string& text, const std::string& first,
                               const std::string& last, int line) {
    // Both texts must occur in the script. The second search starts at the statement itself, so an
    // END further up is not taken, and the span ends one past the last character. In the first
    // script of the index test, the #define and its newline take 12 bytes and the table 33, which
    // gives 12 to 45.
    const std::size_t begin = text.find(first);
    return {begin, text.find(last, begin) + last.size(), line};
}

// The index names each script's resources under its file name with the spans of their
// statements and of the directives, and reads back as written; a line not in its form
// refuses the whole index.
TEST(ResourceIndex, ListsEachScriptsStatementsAndReadsBack) {
    // The numbers and names are chosen so that each kind of key appears, with both numbered and
    // named resources. The menu and one bitmap are written in lower case because keys hold names
    // in capitals.
    const std::string a = "#define X 7\nSTRINGTABLE BEGIN X \"x\" 8 \"y\" END\n"
                          "idr_str_350 MENU BEGIN END\n5 DIALOG 0, 0, 10, 10 BEGIN END\n";
    const std::string b = "128 MENU BEGIN END\n9 ACCELERATORS BEGIN \"a\", 1 END\n"
                          "130 TOOLBAR 16, 15 BEGIN BUTTON 1 END\nlogo BITMAP \"l.png\"\n"
                          "131 BITMAP \"m.bmp\"";
    platform::IndexedScript c; // known by its keys alone
    c.fileName = "c.rc";
    // With this flag off the script is written without size, hash or spans, which makes a second
    // form of entry that the reader has to tell from the full one.
    c.layout.complete = false;
    c.layout.keys = {{"string#3", {}}, {"menu:MY LIST", {}}};
    const std::vector<platform::IndexedScript> written = {Indexed("a.rc", a), Indexed("b.rc", b),
                                                          c};
    const std::string text = platform::ResourceIndexText(written);
    std::vector<platform::IndexedScript> scripts;
    ASSERT_TRUE(platform::ParseResourceIndex(text, &scripts)) << text;
    ASSERT_EQ(scripts.size(), 3u);
    EXPECT_EQ(scripts[0].fileName, "a.rc");
    EXPECT_EQ(scripts[0].size, a.size());
    EXPECT_EQ(scripts[0].hash, platform::ResourceScriptHash(a));
    EXPECT_NE(scripts[0].hash, scripts[1].hash);
    EXPECT_TRUE(scripts[0].layout.complete);
    // The text "#define X 7" is 11 bytes long, so its span runs from 0 to 11 and leaves out the
    // newline.
    EXPECT_EQ(scripts[0].layout.directives, (std::vector<platform::ScriptSpan>{{0, 11, 1}}));
    // Both strings come from one STRINGTABLE statement, so their keys carry the same span: looking
    // up either one means parsing the whole table.
    const platform::ScriptSpan table = Statement(a, "STRINGTABLE", "END", 2);
    const std::vector<std::pair<std::string, platform::ScriptSpan>> keysOfA = {
        {"string#7", table},
        {"string#8", table},
        {"menu:IDR_STR_350", Statement(a, "idr_str_350", "END", 3)},
        {"dialog#5", Statement(a, "5 DIALOG", "END", 4)}};
    EXPECT_EQ(scripts[0].layout.keys, keysOfA);
    const std::vector<std::pair<std::string, platform::ScriptSpan>> keysOfB = {
        {"menu#128", Statement(b, "128 MENU", "END", 1)},
        {"accel#9", Statement(b, "9 ACC", "END", 2)},
        {"toolbar#130", Statement(b, "130 TOOLBAR", "END", 3)},
        {"bitmap:LOGO", Statement(b, "logo", "\"l.png\"", 4)},
        {"bitmap#131", Statement(b, "131", "\"m.bmp\"", 5)}};
    EXPECT_TRUE(scripts[1].layout.directives.empty());
    // A key is the kind followed by # and a number or by : and a name. The keys stand in the order
    // of the script and not sorted by kind.
    EXPECT_EQ(scripts[1].layout.keys, keysOfB);
    EXPECT_EQ(scripts[2].fileName, "c.rc");
    EXPECT_FALSE(scripts[2].layout.complete);
    EXPECT_EQ(scripts[2].layout.keys, c.layout.keys);

    // The form these cases break: a script line is a name, alone or with a size and 16 lower-case
    // hex digits. Lines indented by two spaces follow it, directives marked # first and then keys,
    // each with begin, end and line when the script has a size. In the cases with size 40, an end
    // of 41 lies just outside the script.
    const struct {
        const char* name;
        const char* text;
    } bad[] = {{"a key before any script", "  string#7\na.rc\n"},
               {"an empty line", "a.rc\n\n  string#7\n"},
               {"a key indented by three", "a.rc\n   string#7\n"},
               {"a script indented by one", " a.rc\n"},
               {"a placed script's key without its span", "a.rc 40 0123456789abcdef\n  string#7\n"},
               {"a span of two numbers", "a.rc 40 0123456789abcdef\n  string#7 1 9\n"},
               {"a span ending before it begins", "a.rc 40 0123456789abcdef\n  string#7 9 1 1\n"},
               {"a span beyond the script", "a.rc 40 0123456789abcdef\n  string#7 1 41 1\n"},
               {"line 0", "a.rc 40 0123456789abcdef\n  string#7 1 9 0\n"},
               {"a negative offset", "a.rc 40 0123456789abcdef\n  string#7 -1 9 1\n"},
               {"a directive after the keys",
                "a.rc 40 0123456789abcdef\n  string#7 1 9 1\n  # 0 1 1\n"},
               {"a short hash", "a.rc 40 0123456789abcde\n"},
               {"a hash in capitals", "a.rc 40 0123456789ABCDEF\n"},
               {"a size that is no number", "a.rc 4x0 0123456789abcdef\n"},
               {"a size without a hash", "a.rc 40\n"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        // Emptied before each case so that no entries of an earlier case are handed to the reader.
        scripts.clear();
        EXPECT_FALSE(platform::ParseResourceIndex(c.text, &scripts));
    }
}

// Compares two sets kind by kind. The lists must agree in order as well as in content, and a
// difference in one kind does not hide a difference in another.
void ExpectSameSet(const ResourceSet& a, const ResourceSet& b) {
    EXPECT_EQ(a.menus, b.menus);
    EXPECT_EQ(a.strings, b.strings);
    EXPECT_EQ(a.dialogs, b.dialogs);
    EXPECT_EQ(a.accelerators, b.accelerators);
    EXPECT_EQ(a.toolbars, b.toolbars);
    EXPECT_EQ(a.bitmaps, b.bitmaps);
}

// Each statement parsed on its own after the directives before it gives the resources the
// whole script gives: names #defined only further down, #defines inside a statement, headers,
// comments, a byte-order mark, LANGUAGE statements and string tables of several strings.
TEST(ResourceStatementParser, EachStatementGivesWhatTheWholeScriptGives) {
    const auto headers = Headers({{"ids.h", "#define ID_A 100\n#define WS_THING 0x10\n"}});
    // LATER is used both before and after its #define. The first menu must keep it as a name,
    // while the second gets the number 7. INSIDE is defined in the middle of that second menu and
    // is still needed by later statements, so a parser that starts at such a statement has to read
    // directives that lie inside earlier ones.
    const std::string text = "\xEF\xBB\xBF// a script\n"
                             "#include \"ids.h\"\n"
                             "LATER MENU BEGIN MENUITEM \"a\", ID_A END\n"
                             "#define LATER 7 /* defined\n"
                             "   over two lines */\n"
                             "LANGUAGE 9, 1\n"
                             "LATER MENU\nBEGIN\n"
                             "#define INSIDE 5\n"
                             "    POPUP \"p\" { MENUITEM \"b\", INSIDE, GRAYED }\n"
                             "END\n"
                             "STRINGTABLE BEGIN 1 \"one\" INSIDE \"five\" END STRINGTABLE\n"
                             "BEGIN 2, \"two\" END\n"
                             "#pragma code_page(65001)\n"
                             "40 DIALOGEX 0, 0, 10, 10\nSTYLE WS_THING | WS_POPUP\nBEGIN\n"
                             "    CONTROL \"\", INSIDE, \"Edit\", LATER | NOT WS_TABSTOP, 1, 2, 3, 4\n"
                             "END\n"
                             "3 ACCELERATORS { \"^Z\", ID_A }\n"
                             "4 TOOLBAR 16, 15 BEGIN BUTTON LATER SEPARATOR END\n"
                             "Named BITMAP \"n.png\"\n";
    ResourceSet whole;
    platform::ScriptLayout layout;
    std::string error;
    ASSERT_TRUE(platform::ParseResourceScript(text, "t.rc", &whole, &layout, &error, headers))
        << error;
    ASSERT_TRUE(layout.complete);
    EXPECT_EQ(layout.directives.size(), 4u); // the one inside a statement too
    // Two menus, three strings, a dialog, an accelerator table, a toolbar and a bitmap make nine.
    // LANGUAGE and the directives give no key.
    EXPECT_EQ(layout.keys.size(), 9u);
    std::vector<platform::ScriptSpan> statements; // distinct, in order
    for (const auto& entry : layout.keys) {
        // Comparing with the last span is enough because keys follow the script's order, so the
        // strings of one table are neighbours. Strings 1 and 5 share a table, which leaves eight
        // statements for the nine keys.
        if (statements.empty() || !(entry.second == statements.back())) {
            statements.push_back(entry.second); // the strings of a table share one
        }
    }
    std::vector<std::string> layoutKeys;
    for (const auto& entry : layout.keys) {
        layoutKeys.push_back(entry.first);
    }
    // Sorted because the reversed run collects its keys in another order. The comparison further
    // down then looks at content only.
    std::sort(layoutKeys.begin(), layoutKeys.end());
    EXPECT_EQ(platform::ResourceKeys(whole).size(), layoutKeys.size());
    ASSERT_EQ(whole.menus.size(), 2u);
    EXPECT_EQ(whole.menus[0].name, "LATER");
    EXPECT_EQ(whole.menus[1].number, 7);
    EXPECT_EQ(whole.menus[1].items[0].children[0].id, 5);
    ASSERT_EQ(whole.dialogs.size(), 1u);
    // LATER is 7 by now and makes up the numeric style, while NOT WS_TABSTOP goes to the names.
    EXPECT_EQ(whole.dialogs[0].controls[0].style, 7ul);
    // Each statement by a parser of its own, then by one parser for all in order (the
    // directives read once) and in reverse order (read again for the earlier statements).
    const struct {
        const char* name;
        bool shared;
        bool reverse;
    } orders[] = {{"alone", false, false}, {"in order", true, false}, {"reversed", true, true}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        // A new parser for each order, so what one run has already read cannot help the next. The
        // "alone" run does not use it and builds a parser for each statement.
        platform::ResourceStatementParser shared(headers);
        ResourceSet joined;
        std::vector<std::string> keys;
        for (std::size_t n = 0; n < statements.size(); ++n) {
            // With eight statements, reversed order begins at 8 - 1 - 0 = 7, the last one, and
            // ends at 0.
            const platform::ScriptSpan& span =
                statements[order.reverse ? statements.size() - 1 - n : n];
            ResourceSet one;
            ASSERT_TRUE(order.shared ? shared.Parse(text, "t.rc", layout.directives, span, &one,
                                                    &error)
                                     : platform::ResourceStatementParser(headers).Parse(
                                           text, "t.rc", layout.directives, span, &one, &error))
                << error;
            for (const std::string& key : platform::ResourceKeys(one)) {
                keys.push_back(key);
            }
            // Joined in the script's order, as the whole parse lists them.
            auto join = [&order](auto* all, const auto& part) {
                // In reverse order each part goes in front of what is there. The entries within a
                // part keep their own order: string 2 comes first, then 1 and 5 are put before it,
                // which gives 1, 5, 2 as in the whole parse.
                all->insert(order.reverse ? all->begin() : all->end(), part.begin(), part.end());
            };
            join(&joined.menus, one.menus);
            join(&joined.strings, one.strings);
            join(&joined.dialogs, one.dialogs);
            join(&joined.accelerators, one.accelerators);
            join(&joined.toolbars, one.toolbars);
            join(&joined.bitmaps, one.bitmaps);
        }
        std::sort(keys.begin(), keys.end());
        // The sorted lists must be equal, so each key is produced exactly once: a statement that
        // also gave its neighbour's resource would show up as an extra key.
        EXPECT_EQ(keys, layoutKeys);
        ExpectSameSet(joined, whole);
    }
}

// A fault in a statement names its file and line as the whole parse does, and a span that is
// not a statement's (an index out of step with its script) is an error, not a wrong resource.
TEST(ResourceStatementParser, FaultsNameFileAndLine) {
    const std::string good = "#define A 1\n1 MENU\nBEGIN\n MENUITEM \"a\", A\nEND\n"
                             "2 MENU\nBEGIN\n MENUITEM \"b\", A\n MENUITEM \"c\", A\nEND\n";
    const platform::IndexedScript script = Indexed("t.rc", good);
    ASSERT_EQ(script.layout.keys.size(), 2u);
    const platform::ScriptSpan second = script.layout.keys[1].second;
    std::string damaged = good;
    // The last A becomes Q. Both are one character long, so the spans taken from the good script
    // still fit the damaged one.
    damaged.replace(damaged.rfind("A\nEND"), 1, "Q");
    const struct {
        const char* name;
        std::string text;
        platform::ScriptSpan span;
        std::vector<platform::ScriptSpan> directives;
        const char* error;
    } cases[] = {
        {"an undefined name", damaged, second, script.layout.directives,
         "t.rc:9: undefined name 'Q'"},
        {"a span cut short", good, {second.begin, second.end - 4, second.line},
         script.layout.directives, "t.rc:9: unexpected end of the file (END missing)"},
        {"a span of two statements", good, {script.layout.keys[0].second.begin, second.end, 2},
         script.layout.directives, "t.rc:6: expected the end of the resource, found '2'"},
        {"the directives left out", good, second, {}, "t.rc:8: undefined name 'A'"},
        {"a directive's span on a statement", good, second, {script.layout.keys[0].second},
         "t.rc:2: expected only a directive here"},
        {"an empty span", good, {second.end, second.end, 10}, script.layout.directives,
         "t.rc:10: expected a resource here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceSet set;
        std::string error;
        // The parser gets an empty include reader, which is enough because none of these scripts
        // includes a header.
        EXPECT_FALSE(platform::ResourceStatementParser({}).Parse(c.text, "t.rc", c.directives,
                                                                 c.span, &set, &error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// A set of every kind, with the edges of each field: negative and large numbers, empty and
// non-ASCII texts, nested popups, every accelerator flag, a placed bitmap.
ResourceSet EveryKind() {
    // Nine resources in all: two menus, two strings, a dialog, an accelerator table, a toolbar and
    // two bitmaps. The first menu's number is an expression that gives -3, and 2147483647 is the
    // largest 32-bit int, so the encoding meets both ends of the signed range.
    ResourceSet set = ParseOk(R"(
(0 - 3) MENU BEGIN POPUP "&P" BEGIN MENUITEM "a", -1, GRAYED POPUP "q" BEGIN MENUITEM "", 65535 END END
 MENUITEM SEPARATOR END
IDR_STR_9 MENU BEGIN MENUITEM "5 °F\tx", 2147483647 END
STRINGTABLE BEGIN 1 "one" -2 "" END
7 DIALOGEX 1, -2, 300, 40, 9 STYLE 0xFFFFFFFF | WS_X EXSTYLE 0x200 CAPTION "c" FONT 8, "F" BEGIN
 CONTROL "t", -1, "Edit", NOT WS_TABSTOP | 0x80000000, 1, 2, 3, 4, 0x20
 ICON I, 5, 6, 7
END
8 ACCELERATORS BEGIN "^Z", 1 "a", 2, VIRTKEY, SHIFT, CONTROL, ALT END
9 TOOLBAR 16, 15 BEGIN BUTTON 3 SEPARATOR BUTTON -4 END
10 BITMAP "b.png"
Logo BITMAP "l.bmp"
)");
    // The path is filled in by hand, so that one bitmap carries a path through the encoding while
    // the other stays as the parse left it.
    set.bitmaps[0].path = ":/place/b.png";
    return set;
}

TEST(ResourceSetEncoding, DecodesWhatWasEncoded) {
    const ResourceSet set = EveryKind();
    ASSERT_EQ(platform::ResourceKeys(set).size(), 9u);
    // Only the top bit is set. The value has to stay a positive 0x80000000 and not be widened from
    // a negative int.
    EXPECT_EQ(set.dialogs[0].controls[0].style, 0x80000000ul);
    // The empty set is tried too: having no resources of any kind is a valid encoding, not a
    // damaged one.
    for (const ResourceSet& original : {set, ResourceSet{}}) {
        ResourceSet decoded;
        ASSERT_TRUE(platform::DecodeResourceSet(platform::EncodeResourceSet(original), &decoded));
        ExpectSameSet(decoded, original);
    }
}

// Damaged bytes are refused with an empty set, never read past their end or too deep.
TEST(ResourceSetEncoding, RefusesBytesNotInItsForm) {
    const std::string bytes = platform::EncodeResourceSet(EveryKind());
    ResourceSet decoded;
    // Each shorter piece of the bytes is tried, from nothing at all up to one byte missing. All
    // must be refused, so the decoder has to check the length before each read. The set is checked
    // after each refusal because no half-read resources may remain in it.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(platform::DecodeResourceSet(std::string_view(bytes).substr(0, size), &decoded));
        EXPECT_TRUE(platform::ResourceKeys(decoded).empty());
    }
    // One byte too many is refused as well: the decoder must use up its input exactly.
    EXPECT_FALSE(platform::DecodeResourceSet(bytes + '\0', &decoded));
    // One menu (count, number, name) whose popups nest `levels` deep, each one item (count,
    // id, text, flags); the innermost has no children and no resources of other kinds follow.
    auto nested = [](int levels) {
        // The length is given because the text contains zero bytes, and a string built from the
        // bare literal would end at the first of them.
        std::string menu("\x01\x00\x00", 3);
        for (int i = 0; i < levels; ++i) {
            menu += std::string("\x01\x00\x00\x10", 4);
        }
        // One zero is the innermost popup's count of children; the other five are the counts of
        // strings, dialogs, accelerators, toolbars and bitmaps.
        return menu + std::string(1 + 5, '\0');
    };
    // The two depths only bracket the limit: 150 must still be read and 300 must not, so the exact
    // limit can move between them without touching this test.
    EXPECT_TRUE(platform::DecodeResourceSet(nested(150), &decoded));
    EXPECT_FALSE(platform::DecodeResourceSet(nested(300), &decoded));
    // A byte below 0x80 ends a number, so 0x7F claims 127 menus or 127 bytes of text with only
    // five bytes left. Numbers hold seven bits a byte, lowest first: four bytes of 0x80 and then
    // 0x10 give 16 * 2^28 = 2^32, which no 32-bit int holds. Ten bytes of 0x80 all ask for more,
    // so that number runs to an eleventh.
    const struct {
        const char* name;
        std::string bytes;
    } bad[] = {
        {"more menus than bytes", std::string("\x7F", 1) + std::string(5, '\0')},
        {"a number of eleven bytes", std::string(10, '\x80') + std::string("\x01", 1)},
        {"an id beyond an int", std::string("\x01\x80\x80\x80\x80\x10\x00\x00", 8) +
                                    std::string(5, '\0')},
        {"a text longer than the bytes", std::string("\x01\x00\x7F", 3) + std::string(5, '\0')},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(platform::DecodeResourceSet(c.bytes, &decoded));
    }
}

TEST(CompiledScripts, ReadBackAsWrittenAndRefuseDamage) {
    // A script's statements are kept as string views, which own no text. These two strings must
    // therefore stay alive while the list that refers to them is in use.
    const std::string a = platform::EncodeResourceSet(EveryKind());
    const std::string b = platform::EncodeResourceSet(ResourceSet{});
    std::vector<platform::CompiledScript> written(2);
    // This hash has its top bit set, so it comes back unchanged only if all 64 bits are written
    // and read as unsigned.
    written[0] = {"a.rc", 0xFEDCBA9876543210ULL, {a, b}};
    // A script with no statements is still listed, and must not be dropped or take over the
    // statements of its neighbour.
    written[1] = {"b.rc", 7, {}};
    const std::string bytes = platform::CompiledScriptsBytes(written);
    std::vector<platform::CompiledScript> read;
    ASSERT_TRUE(platform::ReadCompiledScripts(bytes, &read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].fileName, "a.rc");
    EXPECT_EQ(read[0].hash, 0xFEDCBA9876543210ULL);
    EXPECT_EQ(read[0].statements, (std::vector<std::string_view>{a, b}));
    EXPECT_EQ(read[1].fileName, "b.rc");
    EXPECT_EQ(read[1].hash, 7u);
    EXPECT_TRUE(read[1].statements.empty());
    // The list still holds two scripts when the first short piece is read, so the check for an
    // empty list shows that a refusal clears earlier results.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(platform::ReadCompiledScripts(std::string_view(bytes).substr(0, size), &read));
        EXPECT_TRUE(read.empty());
    }
}

// Run in a fresh process: every resource of every script of the source folder, parsed here
// whole, is found by a look-up that parses its own statement and no other (a string table's
// strings come together), equal to what the whole parse gives; a resource that no script
// holds parses none; the whole set afterwards gives the same resources. Prints the first
// fault and exits 1.
void CheckEachLookUpParsesItsOwnStatement() {
    // This runs in the child process of a death test, where the exit code carries the result. Each
    // fault is therefore printed and ends the process at once with code 1.
    auto fail = [](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::exit(1);
    };
    // This has to come before the first look-up, which could itself cause parsing.
    if (!platform::ParsedResourceScriptsForTest().empty()) {
        fail("a script was parsed before any resource was asked for");
    }
    // The order of the terms matters: the three look-ups run first, and the list of parsed scripts
    // is asked for last, so it shows whether any of them caused a parse.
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
    // A directory is listed in no particular order. Sorting fixes the order of the look-ups, and
    // so the order in which scripts are expected to be parsed.
    std::sort(names.begin(), names.end());
    auto includes = [](const std::string& name, std::string* text) {
        // Without a slash the search gives npos, and npos + 1 wraps round to 0, so the whole name
        // is used. With one, "resources/resource_ids.h" becomes "resource_ids.h".
        const std::size_t slash = name.find_last_of('/');
        std::ifstream in(std::string(CORVALIND_RESOURCE_FOLDER) + "/" + name.substr(slash + 1));
        std::ostringstream bytes;
        bytes << in.rdbuf();
        *text = bytes.str();
        // A file that could not be opened leaves the stream in a failed state, which becomes the
        // false that tells the parser the include is missing.
        return static_cast<bool>(in);
    };
    std::vector<std::pair<std::string, ResourceSet>> sets;
    std::vector<std::string> parsed;
    for (const std::string& name : names) {
        std::string text;
        includes(name, &text);
        // Adding to the vector may move its elements, so this reference holds only until the next
        // round adds a set. It is not kept beyond the loop body.
        ResourceSet& set = sets.emplace_back(name, ResourceSet{}).second;
        std::string error;
        if (!platform::ParseResourceScript(text, "resources/" + name, &set, &error, includes)) {
            fail(error);
        }
        std::vector<std::string> keys = platform::ResourceKeys(set);
        // A script without resources is never reached by a look-up, so it must not be added to the
        // list of scripts expected to be parsed.
        if (keys.empty()) {
            continue;
        }
        // Sorted for the binary searches in the checks that follow.
        std::sort(keys.begin(), keys.end());
        parsed.push_back(name);
        // After the look-up of key: the keys parsed since the one before are key's statement.
        std::vector<std::string> before = platform::ParsedResourceKeysForTest();
        // Compares the parsed keys before and after one look-up. It must run directly after that
        // look-up, and once for each, or keys from another look-up would be counted against this
        // one.
        auto parsedOnly = [&](const std::string& key) {
            const std::vector<std::string> after = platform::ParsedResourceKeysForTest();
            std::vector<std::string> added;
            // A set difference needs both lists sorted, so this relies on the parsed keys being
            // reported in sorted order.
            std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                                std::back_inserter(added));
            // True when an earlier look-up already parsed this key's statement. That happens with
            // string tables: after the first string is asked for, the others of its table are
            // there as well.
            const bool known = std::binary_search(before.begin(), before.end(), key);
            const bool string = key.rfind("string#", 0) == 0;
            for (const std::string& k : added) {
                // A newly parsed key must belong to this script and be the key that was asked for.
                // The one exception is a string that comes along with another string.
                if (!std::binary_search(keys.begin(), keys.end(), k) ||
                    (k != key && (!string || k.rfind("string#", 0) != 0))) {
                    fail(name + ": the look-up of " + key + " parsed " + k + " too");
                }
            }
            // A known key must add nothing and an unknown one must add something; the first
            // comparison catches both breaches. It also guarantees that the list is not empty when
            // front() is read. For strings the front need not be the key, because the keys sort as
            // text: "string#10" comes before "string#9".
            if (known != added.empty() || (!known && added.front() != key && !string)) {
                fail(name + ": the look-up of " + key + " parsed " + std::to_string(added.size()) +
                     " resources");
            }
            before = after;
        };
        // The arguments are worked out before the call, so the look-up has already taken place
        // when the parsed keys are compared.
        auto same = [&](const std::string& key, bool equal) {
            if (!equal) {
                fail(name + ": " + key + " differs from the whole script's");
            }
            parsedOnly(key);
        };
        for (const platform::Menu& m : set.menus) {
            // An empty name marks a resource known by number, and the key is built by the same
            // rule.
            const platform::Menu* found =
                m.name.empty() ? platform::FindMenu(m.number) : platform::FindMenu(m.name);
            same(m.name.empty() ? "menu#" + std::to_string(m.number) : "menu:" + m.name,
                 found != nullptr && *found == m);
        }
        for (const auto& [id, string] : set.strings) {
            // The look-up gives an optional, and an empty one never equals a string, so a missing
            // string fails here without a check of its own.
            same("string#" + std::to_string(id), platform::FindTableString(id) == string);
        }
        for (const platform::DialogTemplate& d : set.dialogs) {
            const platform::DialogTemplate* found = platform::FindDialog(d.id);
            same("dialog#" + std::to_string(d.id), found != nullptr && *found == d);
        }
        for (const platform::AcceleratorTable& a : set.accelerators) {
            const platform::AcceleratorTable* found = platform::FindAccelerators(a.id);
            same("accel#" + std::to_string(a.id), found != nullptr && *found == a);
        }
        for (const platform::ToolbarResource& t : set.toolbars) {
            const platform::ToolbarResource* found = platform::FindToolbar(t.id);
            same("toolbar#" + std::to_string(t.id), found != nullptr && *found == t);
        }
        for (platform::BitmapResource& b : set.bitmaps) {
            const platform::BitmapResource* found =
                b.name.empty() ? platform::FindBitmap(b.id) : platform::FindBitmap(b.name);
            // The loaded bitmap carries the path at which its file can be opened, while this parse
            // knows only the file name. The path is filled in so that the two can be compared
            // whole.
            b.path = ":/corvalind/resources/" + b.fileName;
            same(b.name.empty() ? "bitmap#" + std::to_string(b.id) : "bitmap:" + b.name,
                 found != nullptr && *found == b);
        }
        // The list must match exactly: the scripts handled so far, in order, and none of those
        // still to come.
        if (platform::ParsedResourceScriptsForTest() != parsed) {
            fail(name + ": its look-ups parsed another script too");
        }
    }
    // Asked for only now, because taking the whole set first would leave the look-ups above
    // nothing of their own to parse.
    const ResourceSet& all = platform::LoadedResources();
    // A lower bound, so that an almost empty set is reported plainly before the exact counts are
    // compared.
    if (all.dialogs.size() < 50) {
        fail("the whole set lacks the dialogs");
    }
    std::size_t count = 0;
    for (const auto& [name, set] : sets) {
        count += platform::ResourceKeys(set).size();
        for (const platform::DialogTemplate& d : set.dialogs) {
            // Each dialog is looked up a second time, now that the whole set exists, and must
            // still equal the one parsed here.
            const platform::DialogTemplate* found = platform::FindDialog(d.id);
            if (found == nullptr || !(*found == d)) {
                fail(name + ": dialog " + std::to_string(d.id) + " differs after the whole set");
            }
        }
    }
    // Equal totals show that the whole set neither lost a script's resources nor took any in
    // twice.
    if (platform::ResourceKeys(all).size() != count) {
        fail("the whole set holds " + std::to_string(platform::ResourceKeys(all).size()) +
             " resources, the scripts " + std::to_string(count));
    }
    // The death test expects the process to exit, so a plain return would count as a failure even
    // with all checks passed.
    std::exit(0);
}

TEST(LoadedResources, EachLookUpParsesItsOwnStatementAndGivesTheWholeScriptsResource) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the child runs in a fresh process
    EXPECT_EXIT(CheckEachLookUpParsesItsOwnStatement(), ::testing::ExitedWithCode(0), "");
}

} // namespace
