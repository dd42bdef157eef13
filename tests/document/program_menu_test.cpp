// The program's menu bar (menu 129) and its keys, checked against the tables below, written
// from the commands' own descriptions: every popup's items in order with their texts, key
// texts and command ids, and every key of the accelerator table with its command.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace {

// Two hand-kept tables state what the resources should hold, and three tests compare the loaded
// menu and accelerator table with them. The menu is walked recursively, once against the expected
// tree and once on its own for clashing mnemonics, while the keys are matched row by row. One
// resource id finds both the menu and the accelerator table. The key texts in the menu tree and
// the key rows are not compared with each other, so changing a shortcut means editing both.
constexpr int kProgramMenu = 129;

// One entry of a popup: a command (text, id), a separator (empty text, id 0) or a submenu.
struct TEntry {
    std::string text;
    int id = 0;
    // An entry counts as a submenu only when this is non-empty. A vector of the still incomplete
    // TEntry is allowed as a member since C++17.
    std::vector<TEntry> children;
};

TEntry Item(const char* text, int id) {
    return {text, id, {}};
}
TEntry Separator() {
    return {"", 0, {}};
}
// The id stays 0 and is never compared, because ExpectEntries checks a popup by its flag and
// children.
TEntry Submenu(const char* text, std::vector<TEntry> children) {
    return {text, 0, std::move(children)};
}

// The part of a text after the tab is the key text and is compared along with the rest, so
// "&New\tCtrl+N" must match to the character. Position matters too, separators included.
std::vector<TEntry> ExpectedMenu() {
    return {
        Submenu("&File",
                {Item("&New\tCtrl+N", 57600), Item("&Open Design...\tCtrl+O", 57601),
                 Item("&Close Design", 57602), Separator(), Item("Open Corvalind &Data...", 33877),
                 Item("&Save Corvalind Data\tCtrl+S", 57603),
                 Item("Save Corvalind Data &As...", 57604), Separator(),
                 Item("Page Set&up...", 57605), Item("&Print...\tCtrl+P", 57609), Separator(),
                 Item("Recent &File", 57616), Separator(), Item("E&xit", 57665)}),
        Submenu("&Edit", {Item("&Undo\tCtrl+Z", 57643), Item("&Redo\tCtrl+Y", 57644), Separator(),
                          Item("Cu&t\tCtrl+X", 57635), Item("&Copy\tCtrl+C", 57634),
                          Item("&Paste\tCtrl+V", 57637)}),
        Submenu("&View", {Item("&Zoom\tCtrl+E", 32776), Item("&Shrink\tCtrl+R", 32778),
                          Item("Pa&n\tCtrl+W", 32777), Item("&Home View\tCtrl+H", 33029),
                          Item("Set Home &View", 32958), Separator(), Item("&Colour...", 32871),
                          Item("&Font...", 32872)}),
        Submenu("&Analysis",
                {Item("Measure &Hull...", 33856), Separator(), Item("&Environment...", 33858),
                 Item("&Frequency Range...", 33864), Item("&Analysis Method...", 33857),
                 Separator(), Item("Calculate &Mapped Sections", 33860),
                 Item("Calculate &RAOs", 33862), Item("Calculate &Seakeeping Data", 33861)}),
        Submenu("&Data", {Item("Mass &Distribution...", 33865), Item("Dam&ping Factors...", 33867),
                          Item("Remote Lo&cation...", 33863), Separator(),
                          Item("&Frame Of Reference...", 33003), Item("&Units...", 33001)}),
        Submenu("&Display",
                {Item("&Plan", 33075), Item("Pro&file", 33076), Item("&Body Plan", 33077),
                 Item("P&erspective", 33078), Separator(), Item("Conto&urs...", 32997),
                 Item("&Section Data...", 33866), Item("&Graph Options...", 33876)}),
        Submenu("&Window", {Submenu("&Toolbar", {Item("&View", 33729), Item("&Contours", 33727),
                                                 Item("&Window", 33728)}),
                            Submenu("&Graph", {Item("&RAOs", 33868), Item("&CG Spectra", 33869),
                                               Item("R&emote Spectra", 33870),
                                               Item("&Global Hydrodynamics", 33871),
                                               Item("&Section Hydrodynamics", 33875),
                                               Item("&MSI", 33878), Item("&Wave Loads", 33873)}),
                            Separator(), Item("&Cascade", 57650), Item("Tile &Horizontally", 57651),
                            Item("Tile &Vertically", 57652), Item("&Arrange Icons", 57649)}),
        Submenu("&Help",
                {Item("&Contents\tF1", 57667), Separator(), Item("&About Corvalind...", 57664)}),
    };
}

// Compares one level and calls itself for each submenu. A fatal size mismatch leaves only the
// current call, so a wrong count inside one popup still lets the caller go on to the next.
void ExpectEntries(const std::vector<platform::MenuItem>& items,
                   const std::vector<TEntry>& expected) {
    // Must come first and be fatal: the loop indexes both lists with the same i.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const platform::MenuItem& item = items[i];
        const TEntry& entry = expected[i];
        // Positions are counted from 1 with separators included, and nested popups stack their
        // traces, so a failure shows the path down to the item.
        SCOPED_TRACE("item " + std::to_string(i + 1) + " " + entry.text);
        // An empty expected text stands for a separator, for which the flag alone is checked; its
        // text and id are left out of the comparison.
        if (entry.text.empty()) {
            EXPECT_NE(item.flags & platform::kMenuSeparator, 0u);
            continue;
        }
        EXPECT_EQ(item.text, entry.text);
        if (!entry.children.empty()) {
            EXPECT_NE(item.flags & platform::kMenuPopup, 0u);
            ExpectEntries(item.children, entry.children);
        } else {
            EXPECT_EQ(item.id, entry.id);
            // Catches a plain command that has turned into a submenu.
            EXPECT_TRUE(item.children.empty());
        }
    }
}

TEST(ProgramMenu, EveryPopupHoldsItsItemsInOrderWithTheirTextsKeysAndCommands) {
    const platform::Menu* menu = platform::FindMenu(kProgramMenu);
    ASSERT_NE(menu, nullptr);
    ExpectEntries(menu->items, ExpectedMenu());
}

// The letter after a text's "&" (an "&&" shows an ampersand), upper case; 0 for none.
char MnemonicOf(const std::string& text) {
    // Stopping one short keeps text[i + 1] in range, so a trailing "&" yields no mnemonic. Writing
    // i + 1 < size() also avoids the unsigned wrap that size() - 1 would give for an empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') {
                // The cast is needed because std::toupper is undefined for negative char values.
                // "Page Set&up..." gives 'U'.
                return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
            }
            // Steps over the second "&" of a pair. In "A&&B &C" the scan goes on at 'B' and
            // returns 'C'; without the step the second "&" would be read as marking 'B'.
            ++i;
        }
    }
    return 0;
}

// Within each popup every item has a mnemonic no other item of that popup has (the bar's
// titles all have one; "&Data" and "&Display" share theirs, the letter stepping between them).
void ExpectUniqueMnemonics(const std::vector<platform::MenuItem>& items) {
    // Local to the call, so each nested popup starts with no letters taken and may reuse those of
    // its parent.
    std::map<char, std::string> taken;
    for (const platform::MenuItem& item : items) {
        if ((item.flags & platform::kMenuSeparator) != 0) {
            continue;
        }
        SCOPED_TRACE(item.text);
        const char letter = MnemonicOf(item.text);
        EXPECT_NE(letter, 0) << "no mnemonic";
        // Without this check, two items lacking a mnemonic would also be reported as sharing one.
        if (letter != 0) {
            // The message is evaluated only on failure, when the letter is already in the map, so
            // taken[letter] adds no empty entry.
            EXPECT_EQ(taken.count(letter), 0u) << "shares its mnemonic with " << taken[letter];
            // emplace keeps the first holder, so a third item with the same letter is also
            // reported against the first.
            taken.emplace(letter, item.text);
        }
        ExpectUniqueMnemonics(item.children);
    }
}

TEST(ProgramMenu, EveryItemHasAMnemonicOfItsOwnWithinItsPopup) {
    const platform::Menu* menu = platform::FindMenu(kProgramMenu);
    ASSERT_NE(menu, nullptr);
    for (const platform::MenuItem& title : menu->items) {
        SCOPED_TRACE(title.text);
        // Titles are checked only for having a mnemonic; passing the whole bar to
        // ExpectUniqueMnemonics would fail on the shared 'D'.
        EXPECT_NE(MnemonicOf(title.text), 0);
        ExpectUniqueMnemonics(title.children);
    }
}

// A key: the virtual-key code or letter, its modifiers and the command it sends.
struct TKey {
    const char* name;
    int key;
    bool shift, control, alt;
    int command;
};

// Several rows may send the same command, as the four copy keys do with 57634, but each
// combination of key and modifiers must appear in one row only. Letters serve as their own
// virtual-key codes, so they are written in upper case.
constexpr TKey kKeys[] = {
    {"Ctrl+N", 'N', false, true, false, 57600},
    {"Ctrl+O", 'O', false, true, false, 57601},
    {"Ctrl+S", 'S', false, true, false, 57603},
    {"Ctrl+P", 'P', false, true, false, 57609},
    {"Ctrl+Z", 'Z', false, true, false, 57643},
    {"Alt+Backspace", 0x08, false, false, true, 57643},
    {"Ctrl+Y", 'Y', false, true, false, 57644},
    {"Ctrl+X", 'X', false, true, false, 57635},
    {"Shift+Delete", 0x2E, true, false, false, 57635},
    {"Ctrl+C", 'C', false, true, false, 57634},
    {"Ctrl+Insert", 0x2D, false, true, false, 57634},
    {"Ctrl+Shift+C", 'C', true, true, false, 57634},
    {"Ctrl+Shift+Insert", 0x2D, true, true, false, 57634},
    {"Ctrl+V", 'V', false, true, false, 57637},
    {"Shift+Insert", 0x2D, true, false, false, 57637},
    {"Ctrl+E", 'E', false, true, false, 32776},
    {"Ctrl+R", 'R', false, true, false, 32778},
    {"Ctrl+W", 'W', false, true, false, 32777},
    {"Ctrl+H", 'H', false, true, false, 33029},
    {"F1", 0x70, false, false, false, 57667},
};

TEST(ProgramMenu, TheKeyTableHoldsEveryKeyOnceWithItsCommand) {
    const platform::AcceleratorTable* table = platform::FindAccelerators(kProgramMenu);
    ASSERT_NE(table, nullptr);
    // Together with the loop this rules out extra keys: if each of the 20 distinct rows matches
    // exactly one entry and the table has 20 entries, none is left over.
    EXPECT_EQ(table->entries.size(), std::size(kKeys));
    for (const TKey& k : kKeys) {
        SCOPED_TRACE(k.name);
        int found = 0;
        for (const platform::Accelerator& a : table->entries) {
            // All three modifiers must agree, so Ctrl+C does not also match Ctrl+Shift+C. The
            // command is left out of the match, so a key bound to the wrong command is reported as
            // such and not as missing.
            if (a.key == k.key && a.virtKey && a.shift == k.shift && a.control == k.control &&
                a.alt == k.alt) {
                ++found;
                EXPECT_EQ(a.command, k.command);
            }
        }
        // 0 means the key is absent, 2 or more that it is entered repeatedly.
        EXPECT_EQ(found, 1);
    }
}

} // namespace
