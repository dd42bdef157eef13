// System details: locale flags and their refresh, the Linux version, memory and free disk.
#include "foundation/system_info.h"

#include <gtest/gtest.h>
#include <sys/sysinfo.h>

#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <memory>
#include <optional>
#include <string>

#include "foundation/number_text.h"
#include "platform/application.h"
#include "platform/dc.h"
#include "platform/draw_objects.h"
#include "platform/font.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/window_probe.h"
#include "tests/foundation/pretended_locale.h"
#include "tests/support/generated_locale.h"

namespace {

TUserLocaleFacts& PretendedLocale() {
    static TUserLocaleFacts facts;
    return facts;
}

// A fresh record over a pretended user locale; the real one again afterwards.
class SystemInfo : public testing::Test {
protected:
    void SetUp() override {
        PretendedLocale() = TUserLocaleFacts{".", "United Kingdom", "0"};
        pretended.emplace(PretendedLocale());
        DestroySystemInfo();
    }
    void TearDown() override {
        pretended.reset();
        DestroySystemInfo();
        InitNumberFormat();
    }
    std::optional<TPretendedLocale> pretended;
};

} // namespace

TEST_F(SystemInfo, ReadsTheLocaleFlagsAtCreation) {
    struct Case {
        const char* name;
        TUserLocaleFacts facts;
        std::int32_t decimalComma, country, metric;
    };
    const Case cases[] = {
        {"decimal point, metric", {".", "United Kingdom", "0"}, 0, 1, 1},
        {"decimal comma", {",", "Germany", "0"}, 1, 1, 1},
        {"Japan in any case", {".", "JAPAN", "0"}, 0, 4, 1},
        {"U.S. measures", {".", "USA", "1"}, 0, 1, 0},
        {"nothing readable", {"", "", ""}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PretendedLocale() = c.facts;
        DestroySystemInfo();
        const TSystemInfo& info = GetTheSystemInfo();
        EXPECT_EQ(info.decimalComma, c.decimalComma);
        EXPECT_EQ(info.country, c.country);
        EXPECT_EQ(info.metric, c.metric);
        EXPECT_EQ(DecimalCommaAccepted(), c.decimalComma == 1);
    }
}

TEST_F(SystemInfo, RefreshRereadsTheLocaleFlagsButNotTheCountry) {
    PretendedLocale() = TUserLocaleFacts{".", "Japan", "0"};
    UpdateSystemInfo(); // creates
    EXPECT_EQ(GetTheSystemInfo().decimalComma, 0);
    PretendedLocale() = TUserLocaleFacts{",", "Germany", "1"};
    UpdateSystemInfo(); // refreshes
    EXPECT_EQ(GetTheSystemInfo().decimalComma, 1);
    EXPECT_EQ(GetTheSystemInfo().metric, 0);
    EXPECT_EQ(GetTheSystemInfo().country, 4);
    EXPECT_TRUE(DecimalCommaAccepted());
}

TEST_F(SystemInfo, DisplayFactsComeFromTheWindowingSystem) {
    platform::EnsureApplication();
    const platform::Colour face = platform::SystemColour(platform::kColourButtonFace);
    const platform::Colour pretended = face ^ 0x00102030;
    platform::SetDesktopColour(platform::kColourButtonFace, pretended);
    DestroySystemInfo();

    const platform::ScreenMetrics screen = platform::PrimaryScreenMetrics();
    const TSystemInfo& info = GetTheSystemInfo();
    EXPECT_EQ(info.screenSize.x, screen.screenWidth);
    EXPECT_EQ(info.screenSize.y, screen.screenHeight);
    EXPECT_EQ(info.maximisedSize.y, screen.maximisedHeight);
    EXPECT_EQ(info.minimisedSize.x, screen.minimisedChildWidth);
    EXPECT_EQ(info.colourButtonFace, pretended);
    EXPECT_EQ(SystemHasDefaultPrinter(), platform::HasDefaultPrinter());

    // a refresh reads the colours again
    platform::SetDesktopColour(platform::kColourButtonFace, face);
    RefreshSystemInfo();
    EXPECT_EQ(GetTheSystemInfo().colourButtonFace, face);
}

TEST_F(SystemInfo, LinuxIsOfTheNTFamily) {
    const TSystemInfo& info = GetTheSystemInfo();
    EXPECT_EQ(info.osKind, kOSKindNT50);
    EXPECT_EQ(info.guiFontId, 17);
    EXPECT_GT(info.osMajor, 0);
    const std::string prefix = std::to_string(info.osMajor) + "." + std::to_string(info.osMinor) +
                               " (Build No: " + std::to_string(info.osBuild) + " - ";
    EXPECT_EQ(info.versionText.substr(0, prefix.size()), prefix);
    EXPECT_EQ(info.versionText.back(), ')');
    EXPECT_TRUE(HasVideoForWindows());
    EXPECT_EQ(GetDllVersion("comctl32.dll"), 0);
}

TEST(GetOSName, NamesTheFiveKinds) {
    const char* names[] = {"", "NT 3.51", "NT 4.0", "Windows 95", "Windows 98", "NT 5.0", ""};
    for (int kind = 0; kind <= 6; ++kind) {
        EXPECT_EQ(GetOSName(kind), names[kind]) << kind;
    }
}

// The German locale is built for the test (localedef), so that it never depends on the
// locales the machine has installed.
TEST(ReadUserLocale, ReadsTheEnvironmentsNumericLocale) {
    {
        const GermanLocale german;
        ASSERT_TRUE(german.usable) << "localedef could not build de_DE.UTF-8";
        const TUserLocaleFacts facts = ReadUserLocale();
        EXPECT_EQ(facts.decimalSeparator, ",");
        EXPECT_EQ(facts.countryName, "Germany");
        EXPECT_EQ(facts.measurementSystem, "0");
        setenv("LC_ALL", "C", 1);
        EXPECT_EQ(ReadUserLocale().decimalSeparator, ".");
    }
}

TEST(GetMemoryStatus, AgreesWithTheKernelsCounts) {
    TMemoryInfo memory;
    ASSERT_EQ(GetMemoryStatus(&memory), 1);
    struct sysinfo kernel {};
    ASSERT_EQ(sysinfo(&kernel), 0);
    const std::uint64_t totalRam = std::uint64_t(kernel.totalram) * kernel.mem_unit;
    EXPECT_NEAR(static_cast<double>(memory.totalPhysical), static_cast<double>(totalRam), 4096.0);
    EXPECT_GT(memory.totalPhysical, std::uint64_t(1) << 32 >> 8); // above 16 MB
    EXPECT_LE(memory.availablePhysical, memory.totalPhysical);
    EXPECT_LE(memory.memoryLoad, 100u);
    // the swap the kernel has, none counted without it
    EXPECT_NEAR(static_cast<double>(memory.totalPageFile),
                static_cast<double>(std::uint64_t(kernel.totalswap) * kernel.mem_unit), 4096.0);
    EXPECT_LE(memory.availablePageFile, memory.totalPageFile);
    EXPECT_LE(memory.availableVirtual, memory.totalVirtual);
    EXPECT_GT(memory.availableVirtual, 0u);
}

TEST(GetFreeDiskSpace, MeasuresTheNearestExistingFolderIn64Bits) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::uint64_t expected = std::filesystem::space(folder).available;
    const std::string missingFile = (folder / "no-such-folder" / "new-file.qvd").string();

    std::uint64_t bytes = 1;
    ASSERT_EQ(GetFreeDiskSpace(missingFile, &bytes), 1);
    // The disk may change a little between the two queries.
    EXPECT_NEAR(static_cast<double>(bytes), static_cast<double>(expected), 64.0 * 1024 * 1024);
    EXPECT_GT(FreeDiskBytes("/"), 0u);
    EXPECT_GT(FreeDiskBytes(""), 0u);

    std::uint32_t low = 0, high = 0;
    ASSERT_EQ(GetFreeDiskSpaceParts(folder.string(), &low, &high), 1);
    const std::uint64_t joined = (std::uint64_t(high) << 32) | low;
    EXPECT_NEAR(static_cast<double>(joined), static_cast<double>(expected), 64.0 * 1024 * 1024);
}

TEST(GetStockGuiFont, FillsTheRecordOfTheInterfaceFont) {
    LogicalFont font;
    font.faceName[0] = 'x';
    ASSERT_TRUE(GetStockGuiFont(&font));
    // The stock font of the record's id: 17 on every kind but the oldest.
    const std::int32_t id = GetTheSystemInfo().guiFontId;
    platform::LogicalFont stock;
    ASSERT_TRUE(platform::GetFontRecord(platform::GetStockObject(id), &stock));
    EXPECT_EQ(font.height, stock.height);
    EXPECT_LT(font.height, 0);
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(std::string(font.faceName.data()), std::string(stock.faceName.data()));
    EXPECT_FALSE(GetStockGuiFont(nullptr));
}
