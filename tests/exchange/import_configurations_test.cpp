// The import configurations: what the registry section gives and gets back, the coordinate
// mapping, the swap rule, and the kinds' remembered choices through a delete.
#include "exchange/import_configurations.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "exchange/import_options_dialog.h"
#include "foundation/registry.h"

namespace {

const char* const kSection = "Import Configurations";

// The configurations live in the shared object that ImportOptions() returns, so they outlast a
// test. SetUp only clears the stored section; a test must itself call InitImport or
// LoadImportConfigurations, after storing its registry values, or it sees whatever list is still
// in memory.
class ImportConfigurations : public testing::Test {
protected:
    void SetUp() override { TRegistry::DeleteTree(kSection); }
    void TearDown() override {
        // Deleting comes before loading, so that the load finds an empty section and puts the two
        // defaults back in memory. In the other order this test's stored values would stay in the
        // shared list.
        TRegistry::DeleteTree(kSection);
        LoadImportConfigurations();
    }
    TRegistry registry{kSection};
};

// The tables fill this by position, so the field order matters. RevU, RevW and SwapUW have no
// field because ExpectConfiguration wants them zero in every case.
struct Expected {
    std::string name;
    std::int32_t units, xDir, xPos, yDir, yPos, zDir, zPos;
    double arcRes;
};

// n counts from 1. A number outside the list yields a copy of configuration 1 instead of failing,
// so a test that cares about the length checks the count as well.
void ExpectConfiguration(int n, const Expected& e) {
    SCOPED_TRACE("configuration " + std::to_string(n));
    const ImportConfiguration c = ImportOptions().GetImportConfiguration(n);
    EXPECT_EQ(c.Name, e.name);
    EXPECT_EQ(c.Units, e.units);
    EXPECT_EQ(c.XDir, e.xDir);
    EXPECT_EQ(c.XPos, e.xPos);
    EXPECT_EQ(c.YDir, e.yDir);
    EXPECT_EQ(c.YPos, e.yPos);
    EXPECT_EQ(c.ZDir, e.zDir);
    EXPECT_EQ(c.ZPos, e.zPos);
    EXPECT_EQ(c.RevU + c.RevW + c.SwapUW, 0);
    // Compared exactly, so a value that has been through the registry must be expected as 0.002f
    // widened to double, which differs from the double 0.002.
    EXPECT_EQ(c.ArcRes, e.arcRes);
}

// Directions are 0, 1, 2 for the file's x, y, z, and a position of 1 means the positive sense.
// Here Y is read from file z, and Z from file y with the sense reversed.
const Expected kTrellin = {"Default - Trellin", 2, 0, 1, 2, 1, 1, 0, 0.002};
const Expected kTessival = {"Default - Tessival", 2, 0, 1, 1, 1, 2, 1, 0.002};
// A configuration of which nothing but the count is stored; ArcRes back from single precision.
const Expected kAbsent = {"??", 2, 0, 1, 1, 1, 2, 1, static_cast<double>(0.002f)};

// Loading makes the defaults in memory only; ExitImport is what stores them. The check for
// NumOfConfigs between the two calls pins that order.
TEST_F(ImportConfigurations, AnEmptySectionGivesTheTwoDefaultsAndExitWritesThemAll) {
    InitImport();
    ASSERT_EQ(ImportOptions().GetConfigurationCount(), 2);
    EXPECT_EQ(ImportOptions().CurrentConfigurationNumber(), 1);
    ExpectConfiguration(1, kTrellin);
    ExpectConfiguration(2, kTessival);
    EXPECT_FALSE(registry.ValueExists("NumOfConfigs")); // nothing written before exit
    ExitImport();
    EXPECT_EQ(registry.GetLong("NumOfConfigs", 0), 2);
    // Counts the value names present: 2 configurations times 12 names gives 24, so a single name
    // left out by the save shows up.
    int values = 0;
    for (const char* n : {"1-", "2-"}) {
        for (const char* v : {"Name", "Units", "XDir", "XPos", "YDir", "YPos", "ZDir", "ZPos",
                              "RevU", "RevW", "SwapUW", "ArcRes"}) {
            values += registry.ValueExists(std::string(n) + v);
        }
    }
    EXPECT_EQ(values, 24);
    EXPECT_EQ(registry.GetString("1-Name", ""), "Default - Trellin");
    // The fallback of -1 is no valid direction or sense, so a missing value cannot pass for a
    // stored one. That matters most for 1-ZPos, whose expected value is 0.
    EXPECT_EQ(registry.GetShort("1-YDir", -1), 2);
    EXPECT_EQ(registry.GetShort("1-ZPos", -1), 0);
    EXPECT_EQ(registry.GetFloat("2-ArcRes", 0.0f), 0.002f);
}

TEST_F(ImportConfigurations, StoredSectionsReadWithTheirDefaultsAndBounds) {
    struct Case {
        const char* name;
        std::int32_t count;
        const char* value; // one more value stored, "" none
        std::int32_t stored;
        int expectedCount;
        Expected first;
        Expected last;
    };
    // 65537 is 0x10001, and its low 16 bits are 1, so XDir reads as 1. YDir is 1 by default too:
    // loading keeps two equal directions as they are, and the swap rule acts only on assignment.
    Expected xDirOne = kAbsent;
    xDirOne.xDir = 1;
    const Case cases[] = {
        {"three configurations and nothing else", 3, "", 0, 3, kAbsent, kAbsent},
        {"65537 under 1-XDir keeps its 16 bits", 1, "1-XDir", 65537, 1, xDirOne, xDirOne},
        {"a count above 1000 reads as none", 1001, "", 0, 2, kTrellin, kTessival},
        {"a negative count reads as none", -4, "", 0, 2, kTrellin, kTessival},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case stored; otherwise 1-XDir would still be there when the
        // later cases load.
        TRegistry::DeleteTree(kSection);
        registry.PutLong("NumOfConfigs", c.count);
        if (*c.value != '\0') {
            registry.PutLong(c.value, c.stored);
        }
        LoadImportConfigurations();
        ASSERT_EQ(ImportOptions().GetConfigurationCount(), c.expectedCount);
        ExpectConfiguration(1, c.first);
        ExpectConfiguration(c.expectedCount, c.last);
    }
}

// Infinity is a valid float to store, so the check has to happen on reading. The result is the
// fallback for a missing value, 0.002f widened, and the rest of the configuration is still read
// from the section.
TEST_F(ImportConfigurations, AnArcSegmentLengthThatIsNotFiniteReadsAsTheDefault) {
    registry.PutLong("NumOfConfigs", 1);
    registry.PutFloat("1-ArcRes", std::numeric_limits<float>::infinity());
    LoadImportConfigurations();
    EXPECT_EQ(ImportOptions().GetArcRes(), static_cast<double>(0.002f));
}

TEST_F(ImportConfigurations, MappingFollowsTheAxesSensesAndUnit) {
    struct Case {
        const char* name;
        int configuration;
        std::int32_t units; // -1 keeps the configuration's
        double expected[3];
    };
    const Case cases[] = {
        {"Trellin: starboard is file z, up is -y", 1, -1, {1, 3, 2}},
        {"Tessival: up is +z", 2, -1, {1, 2, -3}},
        {"Tessival in millimetres", 2, 0, {0.001, 0.002, -0.003}},
        {"Tessival in centimetres", 2, 1, {0.01, 0.02, -0.03}},
        {"Tessival in feet", 2, 3, {0.30480000000029017, 2 * 0.30480000000029017,
                                     -3 * 0.30480000000029017}},
    };
    // Each case loads again because SetUnits changes the configuration in the shared list; without
    // this the millimetres of one case would carry into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadImportConfigurations();
        TImportOptionsDialog& options = ImportOptions();
        options.SetCurrentConfigurationNumber(c.configuration);
        if (c.units >= 0) {
            options.SetUnits(c.units);
        }
        EXPECT_DOUBLE_EQ(options.MapImportX(1, 2, 3, false), c.expected[0]);
        EXPECT_DOUBLE_EQ(options.MapImportY(1, 2, 3, false), c.expected[1]);
        // The mapped Z is positive downwards, so a positive "up" sense gives a negative result.
        // For Tessival in millimetres, file z = 3 is 0.003 m up and comes out as -0.003; for
        // Trellin, up is -y, so y = 2 comes out as +2.
        EXPECT_DOUBLE_EQ(options.MapImportZ(1, 2, 3, false), c.expected[2]);
        EXPECT_EQ(options.MapImportY(1, 2, 3, true), 2.0); // raw: the point's own, unscaled
    }
    // millimetres, ZDir 2, ZPos 1: z = 100 is 0.1 m up
    ImportOptions().SetUnits(0);
    // Relies on the last case of the loop having left configuration 2 current.
    EXPECT_DOUBLE_EQ(ImportOptions().MapImportZ(0, 0, 100, false), -0.1);
}

TEST_F(ImportConfigurations, ANumberOutsideTheListCopiesTheFirst) {
    LoadImportConfigurations();
    TImportOptionsDialog& options = ImportOptions();
    // 0 and count + 1 are the nearest numbers outside the list on either side.
    ExpectConfiguration(0, kTrellin);
    ExpectConfiguration(options.GetConfigurationCount() + 1, kTrellin);
    // the current number outside the list: reads give configuration 1, writes change nothing
    options.SetCurrentConfigurationNumber(5);
    options.SetUnits(4);
    // The 4 just set was dropped: units still read as 2 from configuration 1. The mapping below
    // also uses configuration 1, whose Y is file z, hence 3.
    EXPECT_EQ(options.GetUnits(), 2);
    EXPECT_DOUBLE_EQ(options.MapImportY(1, 2, 3, false), 3.0);
    ExpectConfiguration(2, kTessival);
}

// Assigning a direction that another axis holds gives that axis the assigner's old one. From X 0,
// Y 1, Z 2, setting Z to 0 hands 2 to X; then setting Y to 2 hands Y's 1 to X.
TEST_F(ImportConfigurations, TheSwapRuleKeepsThreeDistinctDirections) {
    LoadImportConfigurations();
    TImportOptionsDialog& options = ImportOptions();
    options.SetCurrentConfigurationNumber(2); // X 0, Y 1, Z 2
    options.AssignZDir(kImportAxisX);
    EXPECT_EQ(options.GetXDir(), 2);
    EXPECT_EQ(options.GetYDir(), 1);
    EXPECT_EQ(options.GetZDir(), 0);
    options.AssignYDir(kImportAxisZ);
    EXPECT_EQ(options.GetXDir(), 1);
    EXPECT_EQ(options.GetYDir(), 2);
    EXPECT_EQ(options.GetZDir(), 0);
}

TEST_F(ImportConfigurations, KindsRememberTheirChoiceThroughADelete) {
    registry.PutLong("NumOfConfigs", 3);
    // A kind's remembered choice is stored under the kind's own name, as a configuration number
    // counted from 1.
    registry.PutLong("IGES", 2);
    registry.PutLong("DXF", 3);
    LoadImportConfigurations();
    TImportOptionsDialog& options = ImportOptions();
    options.SetImportKind("IGES", kImportKindIges);
    options.EnsureImportKind();
    EXPECT_EQ(options.CurrentConfigurationNumber(), 2);
    options.SetImportKind("DXF", kImportKindDxf); // another kind is looked up afresh
    options.EnsureImportKind();
    EXPECT_EQ(options.CurrentConfigurationNumber(), 3);
    options.DeleteImportConfiguration(2);
    EXPECT_EQ(options.GetConfigurationCount(), 2);
    // Configuration 3 was current and has moved down one place, so the current number follows it
    // to 2.
    EXPECT_EQ(options.CurrentConfigurationNumber(), 2);
    SaveImportConfigurations();
    EXPECT_EQ(registry.GetLong("NumOfConfigs", 0), 2);
    // IGES remembered the deleted configuration 2, so its choice falls back to 1.
    EXPECT_EQ(registry.GetLong("IGES", 0), 1);
    EXPECT_EQ(registry.GetLong("DXF", 0), 3);
}

// The count of 1001 reads as none and leaves the two defaults, so the remembered 7 points past the
// end. The number is corrected in the kind list as well, not just in the dialog's current number.
TEST_F(ImportConfigurations, ARememberedNumberBeyondTheListReadsAsOne) {
    registry.PutLong("NumOfConfigs", 1001);
    registry.PutLong("DXF", 7);
    LoadImportConfigurations();
    TImportOptionsDialog& options = ImportOptions();
    ASSERT_EQ(options.GetConfigurationCount(), 2);
    options.SetImportKind("DXF", kImportKindDxf);
    options.EnsureImportKind();
    EXPECT_EQ(options.CurrentConfigurationNumber(), 1);
    ASSERT_EQ(ImportKindList().Count(), 1);
    EXPECT_EQ(ImportKindList().At(1).ConfigNumber, 1);
}

// Append returns the new configuration's number and fills it with zeros and an empty name, unlike
// the dialog's Add, which copies the current one.
TEST_F(ImportConfigurations, AppendAddsAnEmptyConfigurationAndDeleteOutsideOnlyMovesTheNumber) {
    LoadImportConfigurations();
    TImportOptionsDialog& options = ImportOptions();
    EXPECT_EQ(options.AppendImportConfiguration(), 3);
    ExpectConfiguration(3, {"", 0, 0, 0, 0, 0, 0, 0, 0.0});
    options.DeleteImportConfiguration(9);
    EXPECT_EQ(options.GetConfigurationCount(), 3);
    // The number is taken over even though nothing was deleted; reads through a current number
    // outside the list then give configuration 1.
    EXPECT_EQ(options.CurrentConfigurationNumber(), 9);
}

} // namespace
