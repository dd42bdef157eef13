// TRegistry: one section of the program's settings (a key path below the program's key, such
// as "Settings\\Printer") with typed values. Every getter takes a default that it returns when
// the value is missing, of another kind or of another size; putters return 1 or 0.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/font_record.h"
#include "foundation/rectangles.h" // IntRect
#include "foundation/rgb_colour.h"

// The 4-byte flag-and-count record: flag 0 or 1, count 0..20.
struct FlagCountRecord {
    std::uint8_t flag = 0;
    std::uint8_t spare = 0;
    std::uint16_t count = 0;
};

class TRegistry {
public:
    explicit TRegistry(const std::string& sectionName) : section(sectionName) {}
    const std::string& GetSection() const { return section; }

    std::string GetString(const std::string& name, const std::string& defaultValue) const;
    int PutString(const std::string& name, const std::string& value) const;
    // Any stored value of exactly 4 bytes (number or binary), as 32 bits; the default and
    // the value put are 16-bit, sign-extended.
    std::int32_t GetInt(const std::string& name, std::int16_t defaultValue) const;
    int PutInt(const std::string& name, std::int16_t value) const;
    // As GetInt, cut to 16 bits.
    std::int16_t GetShort(const std::string& name, std::int16_t defaultValue) const;
    int PutShort(const std::string& name, std::int16_t value) const;
    // Numbers only (the registry's DWORD).
    std::int32_t GetLong(const std::string& name, std::int32_t defaultValue) const;
    int PutLong(const std::string& name, std::int32_t value) const;
    int ValueExists(const std::string& name) const; // 1 whatever the value's kind

    // Binary values of an exact size, little-endian.
    float GetFloat(const std::string& name, float defaultValue) const; // 4 bytes
    int PutFloat(const std::string& name, float value) const;
    IntRect GetRect(const std::string& name, const IntRect& defaultValue) const; // 16 bytes
    int GetRectRaw(const std::string& name, IntRect* rect) const; // 1, or 0 and unchanged
    int PutRect(const std::string& name, const IntRect& rect) const;
    int GetLogFont(const std::string& name, LogicalFont* font) const; // 60 bytes; 1 or 0
    int PutLogFont(const std::string& name, const LogicalFont& font) const;
    // 76 bytes with a point size of 1..72; 1, or 0 with the record unchanged.
    int GetFontRecord(const std::string& name, FontRecord* record) const;
    int PutFontRecord(const std::string& name, const FontRecord& record) const;
    FontRecord GetFont(const std::string& name, const FontRecord& defaultValue) const;
    FlagCountRecord GetFlagCount(const std::string& name,
                                 const FlagCountRecord& defaultValue) const; // 4 bytes
    int PutFlagCount(const std::string& name, const FlagCountRecord& record) const;
    // A number: red, green and blue high bytes, then the mode byte, low byte first.
    RGBColour16 GetColour(const std::string& name, const RGBColour16& defaultValue) const;
    int PutColour(const std::string& name, const RGBColour16& colour) const;
    // 1 and the buffer filled only when the stored binary has exactly size bytes.
    int GetBinary(const std::string& name, void* buffer, int size) const;
    int PutBinary(const std::string& name, const void* buffer, int size) const;

    static std::string VersionValueName(const std::string& name); // name + "_Version"
    // Deletes the section subKey of the program's key with everything below it; "" deletes
    // every section. 0 on success, 2 when there is no such section, else an error code.
    static int DeleteTree(const std::string& subKey);

private:
    std::string section;
};
