// TScaleList against a scratch registry section: the first-run defaults and what exit writes,
// stored lists with dropped and blanked entries, and the list edits of the dialogs.
#include "printing/scale_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundation/registry.h"

namespace {

// Drives TScaleList through its registry section and its public calls, with the expectations held
// in tables. Each stored case writes the section, loads a new list from it and checks the result,
// some also calling Save and reading the values back; each edit case starts from the list that an
// empty section gives and changes it in memory. Loaded entries are renumbered without gaps, so a
// position in the list can differ from the number in the stored value's name.
const char* const kSection = "Scratch\\Scales";

// The little-endian bytes of the float nearest 1/n, from its bit pattern.
std::vector<std::uint8_t> FloatBytes(float value) {
    // memcpy takes the bits unchanged, where a cast to an integer would truncate the value: 0.5f
    // gives 0x3F000000 and so the bytes 00 00 00 3F.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// An empty vector stands for a value GetBinary did not report as read, so a comparison with the
// four bytes of FloatBytes fails instead of matching the zeros the buffer started with.
std::vector<std::uint8_t> StoredBytes(const TRegistry& registry, const std::string& name) {
    std::vector<std::uint8_t> bytes(4);
    if (registry.GetBinary(name, bytes.data(), 4) != 1) {
        return {};
    }
    return bytes;
}

void Store(const TRegistry& registry, const std::vector<std::pair<std::string, float>>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        registry.PutString(TScaleList::NameValueName(static_cast<int>(i)), entries[i].first);
        registry.PutFloat(TScaleList::RatioValueName(static_cast<int>(i)), entries[i].second);
    }
    registry.PutInt("NoOfEntries", static_cast<std::int16_t>(entries.size()));
}

std::vector<std::string> Names(const TScaleList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) {
        names.push_back(list.GetScaleName(i));
    }
    return names;
}

const std::vector<std::string> kDefaultNames = {"1:1",  "1:2",  "1:3",  "1:4",  "1:5",
                                                "1:10", "1:15", "1:25", "1:50", "1:100"};
const int kDefaultN[] = {1, 2, 3, 4, 5, 10, 15, 25, 50, 100};

struct ScaleCase {
    const char* name;
    std::function<void(const TRegistry&)> stored; // what an earlier run left
    std::function<void(TScaleList&, const TRegistry&)> check; // after Load
};

// The ratios are compared exactly, not within a tolerance: 1.0f / 100.0f rounds to the very float
// that 0.01f denotes, so both checks of the last entry agree.
void ExpectDefaults(const TScaleList& list) {
    EXPECT_EQ(Names(list), kDefaultNames);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(list.GetScaleRatio(i), 1.0f / static_cast<float>(kDefaultN[i])) << i;
    }
    EXPECT_EQ(list.GetCurrentIndex(), 9);
    EXPECT_EQ(list.GetCurrentRatio(), 0.01f);
}

std::vector<std::pair<std::string, float>> TenStored() {
    std::vector<std::pair<std::string, float>> entries;
    for (int n = 1; n <= 10; ++n) {
        entries.push_back({"1:" + std::to_string(n * 20), 1.0f / static_cast<float>(n * 20)});
    }
    return entries;
}

const ScaleCase kCases[] = {
    {"first run: ten defaults, 1:100 current, exit writes them",
     [](const TRegistry&) {},
     [](TScaleList& list, const TRegistry& registry) {
         ExpectDefaults(list);
         list.Revert(); // the saved list holds them too
         EXPECT_EQ(Names(list), kDefaultNames);
         list.Save();
         EXPECT_EQ(registry.GetInt("NoOfEntries", -1), 10);
         for (int i = 0; i < 10; ++i) {
             EXPECT_EQ(registry.GetString(TScaleList::NameValueName(i), "?"), kDefaultNames[i]);
             EXPECT_EQ(StoredBytes(registry, TScaleList::RatioValueName(i)),
                       FloatBytes(1.0f / static_cast<float>(kDefaultN[i])))
                 << i;
         }
         EXPECT_EQ(registry.ValueExists("Name10"), 0);
     }},
    {"three stored with an empty Name1: two load, the third is blanked at exit",
     [](const TRegistry& registry) {
         Store(registry, {{"1:20", 0.05f}, {"", 0.5f}, {"1:200", 0.005f}});
     },
     [](TScaleList& list, const TRegistry& registry) {
         // The entry with the empty name is skipped although its ratio is valid, and 1:200 moves
         // from stored number 2 to index 1.
         EXPECT_EQ(Names(list), (std::vector<std::string>{"1:20", "1:200"}));
         EXPECT_EQ(list.GetScaleRatio(1), 0.005f);
         EXPECT_EQ(list.GetCurrentIndex(), 0);
         EXPECT_EQ(list.GetCurrentRatio(), 0.05f);
         list.Save();
         EXPECT_EQ(registry.GetString("Name0", "?"), "1:20");
         EXPECT_EQ(registry.GetString("Name1", "?"), "1:200");
         // Three were stored and two remain, so Save has to overwrite number 2 with an empty name
         // and 0.0; otherwise the old 1:200 would stay in the section beside the new one.
         EXPECT_EQ(registry.GetString("Name2", "?"), "");
         EXPECT_EQ(StoredBytes(registry, "Value2"), FloatBytes(0.0f));
         EXPECT_EQ(registry.GetInt("NoOfEntries", -1), 2);
     }},
    {"two of ten deleted and committed: eight saved, Name8 and Name9 blanked",
     [](const TRegistry& registry) { Store(registry, TenStored()); },
     [](TScaleList& list, const TRegistry& registry) {
         ASSERT_EQ(list.GetCount(), 10);
         EXPECT_TRUE(list.DeleteScale("1:40"));
         EXPECT_TRUE(list.DeleteScale("1:160"));
         list.Commit();
         list.Save();
         EXPECT_EQ(registry.GetInt("NoOfEntries", -1), 8);
         // With 1:40 and 1:160 gone, 1:60 moves from index 2 to 1, and 1:200 from 9 to 7, having
         // two deletions before it.
         EXPECT_EQ(registry.GetString("Name1", "?"), "1:60");
         EXPECT_EQ(registry.GetString("Name7", "?"), "1:200");
         for (const char* name : {"Name8", "Name9"}) {
             EXPECT_EQ(registry.GetString(name, "?"), "") << name;
         }
         for (const char* name : {"Value8", "Value9"}) {
             EXPECT_EQ(StoredBytes(registry, name), FloatBytes(0.0f)) << name;
         }
     }},
    {"a missing Value0 drops entry 0",
     [](const TRegistry& registry) {
         registry.PutInt("NoOfEntries", 2);
         registry.PutString("Name0", "1:20");
         registry.PutString("Name1", "1:30");
         registry.PutFloat("Value1", 1.0f / 30.0f);
     },
     [](TScaleList& list, const TRegistry&) {
         EXPECT_EQ(Names(list), (std::vector<std::string>{"1:30"}));
         EXPECT_EQ(list.GetCurrentRatio(), 1.0f / 30.0f);
     }},
    {"ratios of 0.0, below 0, infinite, NaN or not 4 bytes drop their entries",
     [](const TRegistry& registry) {
         Store(registry, {{"zero", 0.0f},
                          {"negative", -0.5f},
                          {"infinite", std::numeric_limits<float>::infinity()},
                          {"nan", std::numeric_limits<float>::quiet_NaN()},
                          {"short", 0.5f},
                          {"1:8", 0.125f}});
         // What counts here is the size, not the 0.5: eight bytes replace the four that Store
         // wrote for number 4, the entry named short, so its length alone makes it unusable.
         const double eight = 0.5;
         registry.PutBinary("Value4", &eight, sizeof eight);
     },
     [](TScaleList& list, const TRegistry&) {
         EXPECT_EQ(Names(list), (std::vector<std::string>{"1:8"}));
         EXPECT_EQ(list.GetScaleRatio(list.GetCurrentIndex()), 0.125f);
     }},
    {"stored entries whose names are all empty give the defaults",
     [](const TRegistry& registry) { Store(registry, {{"", 0.5f}, {"", 0.25f}}); },
     [](TScaleList& list, const TRegistry&) { ExpectDefaults(list); }},
};

// The tree is removed on both sides of a test, so leftovers of an aborted run cannot reach the
// next one. The registry member lives across these deletions, so its writes have to work after the
// tree has gone.
class TScaleListTest : public testing::Test {
protected:
    void SetUp() override { TRegistry::DeleteTree("Scratch"); }
    void TearDown() override { TRegistry::DeleteTree("Scratch"); }
    TRegistry registry{kSection};
};

TEST_F(TScaleListTest, LoadsAndSavesTheStoredList) {
    for (const ScaleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Values of the case before would otherwise survive, and a name or ratio left by it could
        // change what this one reads.
        TRegistry::DeleteTree("Scratch");
        c.stored(registry);
        TScaleList list(kSection);
        list.Load();
        c.check(list, registry);
    }
}

// The section is empty at the start and no case calls Save, so the expected indexes count from ten
// defaults with index 9 current.
TEST_F(TScaleListTest, EditsOfTheWorkingList) {
    struct EditCase {
        const char* name;
        std::function<void(TScaleList&)> run;
    };
    const EditCase cases[] = {
        {"SetScale of an existing name changes only its ratio and makes it current",
         [](TScaleList& list) {
             // Moves the current index off its starting place and away from the target, so the 5
             // expected below has to come from SetScale.
             list.SetCurrentIndex(2);
             EXPECT_TRUE(list.SetScale("1:10", 0.125f));
             EXPECT_EQ(Names(list), kDefaultNames);
             EXPECT_EQ(list.GetScaleRatio(5), 0.125f);
             EXPECT_EQ(list.GetScaleRatio(4), 0.2f);
             EXPECT_EQ(list.GetCurrentIndex(), 5);
         }},
        {"SetScale of a new name appends it and makes it current",
         [](TScaleList& list) {
             EXPECT_TRUE(list.SetScale("1:200", 0.005f));
             EXPECT_EQ(list.GetCount(), 11);
             EXPECT_EQ(list.GetCurrentIndex(), 10);
             EXPECT_EQ(list.GetScaleName(10), "1:200");
         }},
        {"a trailing blank makes another entry",
         [](TScaleList& list) {
             list.SetScale("1:100 ", 0.02f);
             EXPECT_EQ(list.GetCount(), 11);
             EXPECT_EQ(list.FindScale("1:100"), 9);
             EXPECT_EQ(list.FindScale("1:100 "), 10);
             EXPECT_EQ(list.GetRatioByName("1:100"), 0.01f);
         }},
        {"deleting the only entry leaves 1:1 at 1.0",
         [](TScaleList& list) {
             // Ten deletions in list order: the first nine shrink the list to 1:100, and the
             // tenth, instead of emptying it, leaves 1:1 in its place.
             for (const std::string& name : kDefaultNames) {
                 EXPECT_TRUE(list.DeleteScale(name));
             }
             EXPECT_EQ(Names(list), (std::vector<std::string>{"1:1"}));
             EXPECT_EQ(list.GetScaleRatio(0), 1.0f);
             EXPECT_EQ(list.GetCurrentIndex(), 0);
         }},
        {"deleting before the current entry keeps the number",
         [](TScaleList& list) {
             list.SetCurrentIndex(5);
             EXPECT_TRUE(list.DeleteScale("1:2"));
             // Index 5 was 1:10. Removing index 1 moves what follows down one place, so the
             // unchanged number now means 1:15, a different scale.
             EXPECT_EQ(list.GetCurrentIndex(), 5);
             EXPECT_EQ(list.GetScaleName(5), "1:15");
         }},
        {"deleting the current last entry makes index 0 current",
         [](TScaleList& list) {
             EXPECT_TRUE(list.DeleteScale("1:100"));
             // Nine entries remain, 0 to 8, and the old index 9 is past their end, so it becomes 0
             // rather than 8.
             EXPECT_EQ(list.GetCurrentIndex(), 0);
             EXPECT_FALSE(list.DeleteScale("1:100"));
         }},
        {"the custom ratio is index -1, named None",
         [](TScaleList& list) {
             list.SetCustomRatio(0.004f);
             EXPECT_EQ(list.GetCurrentIndex(), -1);
             EXPECT_EQ(list.GetScaleName(-1), "None");
             EXPECT_EQ(list.GetScaleRatio(-1), 0.004f);
             // A name that is not in the list gives 1.0, not the custom ratio in force.
             EXPECT_EQ(list.GetRatioByName("1:7"), 1.0f);
         }},
        {"Revert after additions restores the saved list and bounds the index",
         [](TScaleList& list) {
             list.SetScale("1:200", 0.005f);
             list.SetScale("1:500", 0.002f);
             EXPECT_EQ(list.GetCurrentIndex(), 11);
             list.Revert();
             EXPECT_EQ(Names(list), kDefaultNames);
             // Index 11 does not fit the ten restored entries, so it goes to 0; the index 9
             // current before the additions is not brought back.
             EXPECT_EQ(list.GetCurrentIndex(), 0);
         }},
        {"SetRatioByName keeps the current index; false for an unknown name",
         [](TScaleList& list) {
             EXPECT_TRUE(list.SetRatioByName("1:2", 0.4f));
             EXPECT_EQ(list.GetScaleRatio(1), 0.4f);
             EXPECT_EQ(list.GetCurrentIndex(), 9);
             EXPECT_FALSE(list.SetRatioByName("1:7", 0.4f));
         }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        TScaleList list(kSection);
        list.Load();
        c.run(list);
        EXPECT_EQ(list.Error(), 0);
    }
}

} // namespace
