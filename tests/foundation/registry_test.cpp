// TRegistry: every value kind through the settings store, the exact sizes and kinds a getter
// accepts, the checks of font and flag-and-count records, and deleting sections.
#include "foundation/settings_file.h"
#include "foundation/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace {

class TRegistryTest : public testing::Test {
protected:
    void SetUp() override { TRegistry::DeleteTree(""); }

    // Stores a value of the given kind directly in the store.
    static void StoreBinary(const std::string& name, std::vector<std::uint8_t> bytes) {
        platform::SettingValue value;
        value.kind = platform::SettingKind::kBinary;
        value.bytes = std::move(bytes);
        ASSERT_TRUE(platform::WriteSetting("Settings", name, value));
    }
    static void StoreString(const std::string& name, const std::string& text) {
        platform::SettingValue value;
        value.kind = platform::SettingKind::kString;
        value.text = text;
        ASSERT_TRUE(platform::WriteSetting("Settings", name, value));
    }
    static platform::SettingValue Stored(const std::string& name) {
        return platform::ReadSetting("Settings", name).value_or(platform::SettingValue{});
    }

    const TRegistry settings{"Settings"};
};

LogicalFont SampleFont() {
    LogicalFont font;
    font.height = -13;
    font.weight = 700;
    font.italic = 1;
    font.charSet = 0xEE;
    font.pitchAndFamily = 0x22;
    std::strcpy(font.faceName.data(), "Arial");
    return font;
}

TEST_F(TRegistryTest, EveryKindRoundTripsThroughAFreshLoad) {
    const IntRect rect{-5, 10, 300, 400};
    FontRecord record;
    record.logFont = SampleFont();
    record.styleWord = -3;
    record.pointSize = 12;
    record.styleByte = 9;
    record.styleWord2 = 0x1234;
    const FlagCountRecord flagCount{1, 0, 20};
    const std::uint8_t block[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(settings.PutString("Name", "Gr\u00FCn"), 1);
    EXPECT_EQ(settings.PutInt("Int", -1), 1);
    EXPECT_EQ(settings.PutShort("Short", -300), 1);
    EXPECT_EQ(settings.PutLong("Long", -123456789), 1);
    EXPECT_EQ(settings.PutFloat("Float", 0.1f), 1);
    EXPECT_EQ(settings.PutRect("Rect", rect), 1);
    EXPECT_EQ(settings.PutFontRecord("Font", record), 1);
    EXPECT_EQ(settings.PutFlagCount("Flags", flagCount), 1);
    EXPECT_EQ(settings.PutColour("Colour", {0xFF00, 0x8000, 0x0100, 1, 0}), 1);
    EXPECT_EQ(settings.PutBinary("Block", block, 5), 1);
    ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
    platform::ReloadSettings();

    EXPECT_EQ(settings.GetString("Name", ""), "Gr\u00FCn");
    EXPECT_EQ(settings.GetInt("Int", 0), -1);
    EXPECT_EQ(Stored("Int").dword, 0xFFFFFFFFu);
    EXPECT_EQ(settings.GetShort("Short", 0), -300);
    EXPECT_EQ(settings.GetLong("Long", 0), -123456789);
    EXPECT_EQ(settings.GetFloat("Float", 0), 0.1f);
    // Little-endian single: 0.1f is 0x3DCCCCCD.
    EXPECT_EQ(Stored("Float").bytes, (std::vector<std::uint8_t>{0xCD, 0xCC, 0xCC, 0x3D}));
    const IntRect readRect = settings.GetRect("Rect", {});
    EXPECT_EQ(readRect.left, -5);
    EXPECT_EQ(readRect.bottom, 400);
    FontRecord readRecord;
    EXPECT_EQ(settings.GetFontRecord("Font", &readRecord), 1);
    EXPECT_EQ(readRecord.pointSize, 12);
    EXPECT_EQ(readRecord.styleWord, -3);
    EXPECT_EQ(readRecord.styleByte, 9);
    EXPECT_EQ(readRecord.styleWord2, 0x1234);
    EXPECT_EQ(readRecord.logFont.height, -13);
    EXPECT_STREQ(readRecord.logFont.faceName.data(), "Arial");
    EXPECT_EQ(Stored("Font").bytes.size(), 76u);
    EXPECT_EQ(Stored("Font").bytes[68], 12);
    const FlagCountRecord readFlags = settings.GetFlagCount("Flags", {});
    EXPECT_EQ(readFlags.flag, 1);
    EXPECT_EQ(readFlags.count, 20);
    // Red, green and blue high bytes, then the mode, low byte first.
    EXPECT_EQ(Stored("Colour").dword, 0x010180FFu);
    const RGBColour16 colour = settings.GetColour("Colour", {});
    EXPECT_EQ(colour.red, 0xFF00);
    EXPECT_EQ(colour.green, 0x8000);
    EXPECT_EQ(colour.blue, 0x0100);
    EXPECT_EQ(colour.mode, 1);
    std::uint8_t readBlock[5] = {};
    EXPECT_EQ(settings.GetBinary("Block", readBlock, 5), 1);
    EXPECT_EQ(std::memcmp(readBlock, block, 5), 0);
    EXPECT_EQ(settings.ValueExists("Block"), 1);
    EXPECT_EQ(settings.ValueExists("Missing"), 0);
}

TEST_F(TRegistryTest, ALogicalFontImageRoundTripsByteForByte) {
    std::vector<std::uint8_t> image(60);
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    StoreBinary("Image", image);
    LogicalFont font;
    ASSERT_EQ(settings.GetLogFont("Image", &font), 1);
    // 0xA3A2A1A0 read little-endian.
    EXPECT_EQ(static_cast<std::uint32_t>(font.height), 0xA3A2A1A0u);
    ASSERT_EQ(settings.PutLogFont("Copy", font), 1);
    EXPECT_EQ(Stored("Copy").bytes, image);
}

TEST_F(TRegistryTest, BinariesOfAnotherSizeAreRefused) {
    struct Case {
        const char* name;
        std::size_t storedSize;
    };
    const Case cases[] = {{"one byte short", 3}, {"one byte long", 5}, {"empty", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBinary("Sized", std::vector<std::uint8_t>(c.storedSize, 0x11));
        EXPECT_EQ(settings.GetFloat("Sized", 2.5f), 2.5f);
        const FlagCountRecord flags = settings.GetFlagCount("Sized", {1, 0, 7});
        EXPECT_EQ(flags.count, 7);
        std::uint8_t buffer[4] = {9, 9, 9, 9};
        EXPECT_EQ(settings.GetBinary("Sized", buffer, 4), 0);
        EXPECT_EQ(buffer[0], 9);
    }
    StoreBinary("Rect", std::vector<std::uint8_t>(20, 1));
    IntRect rect{1, 2, 3, 4};
    EXPECT_EQ(settings.GetRectRaw("Rect", &rect), 0);
    EXPECT_EQ(rect.right, 3);
    EXPECT_EQ(settings.GetRect("Rect", {7, 7, 7, 7}).left, 7);
    StoreBinary("Font", std::vector<std::uint8_t>(59, 1));
    LogicalFont font = SampleFont();
    EXPECT_EQ(settings.GetLogFont("Font", &font), 0);
    EXPECT_EQ(font.height, -13);
}

TEST_F(TRegistryTest, NumbersAcceptOnlyTheirKinds) {
    StoreString("Text", "1234");
    EXPECT_EQ(settings.GetLong("Text", 5), 5);
    EXPECT_EQ(settings.GetInt("Text", 6), 6);
    EXPECT_EQ(settings.GetFloat("Text", 1.5f), 1.5f);
    StoreBinary("Four", {0x01, 0x02, 0x03, 0x04});
    EXPECT_EQ(settings.GetInt("Four", 0), 0x04030201); // any 4 bytes, low byte first
    EXPECT_EQ(settings.GetLong("Four", 8), 8);         // numbers only
    EXPECT_EQ(settings.GetString("Four", "none"), "none");
    EXPECT_EQ(settings.GetInt("Missing", -1), -1);
    ASSERT_EQ(settings.PutLong("Wide", 0x00012345), 1);
    EXPECT_EQ(settings.GetShort("Wide", 0), 0x2345); // cut to 16 bits
    EXPECT_EQ(settings.GetInt("Wide", 0), 0x00012345);
}

TEST_F(TRegistryTest, FontRecordsNeedAPointSizeOf1To72) {
    for (const int pointSize : {0, 73, 100, -1}) {
        SCOPED_TRACE(pointSize);
        std::vector<std::uint8_t> image(76, 0);
        image[68] = static_cast<std::uint8_t>(pointSize);
        if (pointSize < 0) {
            image[69] = image[70] = image[71] = 0xFF;
        }
        StoreBinary("Font", image);
        FontRecord record;
        record.pointSize = 10;
        record.styleByte = 4;
        EXPECT_EQ(settings.GetFontRecord("Font", &record), 0);
        EXPECT_EQ(record.pointSize, 10);
        EXPECT_EQ(record.styleByte, 4);
        EXPECT_EQ(settings.GetFont("Font", record).pointSize, 10);
    }
    std::vector<std::uint8_t> image(76, 0);
    image[68] = 72;
    StoreBinary("Font", image);
    FontRecord record;
    EXPECT_EQ(settings.GetFontRecord("Font", &record), 1);
    EXPECT_EQ(record.pointSize, 72);
}

TEST_F(TRegistryTest, FlagCountNeedsAFlagOf0Or1AndACountUpTo20) {
    const FlagCountRecord fallback{0, 0, 3};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int expectedCount;
    };
    const Case cases[] = {{"flag 2", {2, 0, 5, 0}, 3},
                          {"count 21", {1, 0, 21, 0}, 3},
                          {"count 256", {1, 0, 0, 1}, 3},
                          {"flag 1, count 20", {1, 0, 20, 0}, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBinary("Flags", c.bytes);
        EXPECT_EQ(settings.GetFlagCount("Flags", fallback).count, c.expectedCount);
    }
}

TEST_F(TRegistryTest, DeleteTreeRemovesASectionOrEverySection) {
    const TRegistry scales("Scales");
    const TRegistry printer("Settings\\Printer");
    scales.PutLong("Count", 4);
    printer.PutLong("Copies", 2);
    settings.PutLong("DIB", 1);
    EXPECT_EQ(TRegistry::DeleteTree("Settings"), 0);
    EXPECT_EQ(printer.GetLong("Copies", -1), -1);
    EXPECT_EQ(settings.GetLong("DIB", -1), -1);
    EXPECT_EQ(scales.GetLong("Count", -1), 4);
    EXPECT_EQ(TRegistry::DeleteTree("Absent"), 2);
    EXPECT_EQ(TRegistry::DeleteTree(""), 0);
    EXPECT_EQ(scales.GetLong("Count", -1), -1);
    EXPECT_EQ(TRegistry::VersionValueName("Palette"), "Palette_Version");
}

} // namespace
