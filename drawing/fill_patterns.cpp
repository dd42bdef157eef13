// The pattern table, the temporary ring and the shared pattern bitmap.
#include "drawing/fill_patterns.h"

#include <array>
#include <new>
#include <vector>

#include "foundation/file.h"
#include "platform/bitmap.h"

namespace {

// Converts patterns from hex text, cells or bytes into one record form as they are stored, and
// loads a record into the shared bitmap when a pen or brush asks for it. All functions work on a
// single PatternTable. InitPatterns fills the numbered records and creates the bitmap; until then,
// and after FreePatterns, the bitmap handle is 0 and GetPatternBitmap answers 0. Temporary
// patterns live in a ring beside the table, so resizing or emptying the table leaves them alone.
struct PatternTable {
    std::vector<PatternRecord> records; // index i + 1
    std::array<PatternRecord, kTemporaryPatterns> ring{};
    int lastSlot = 0;
    platform::ObjectHandle bitmap = 0;
};

PatternTable& Table() {
    static PatternTable table;
    return table;
}

// The low byte 0 makes all eight pixels fore colour. PatternAt falls back on this record while the
// table is empty.
constexpr PatternRecord kSolid = {0xFF00, 0xFF00, 0xFF00, 0xFF00, 0xFF00, 0xFF00, 0xFF00, 0xFF00};

constexpr std::array<const char*, 15> kLeftHalf = {
    "FFFFFFFFFFFFFFFF", "0000000000000000", "AA55AA55AA55AA55", "8822882288228822",
    "DD77DD77DD77DD77", "00FF000000FF0000", "2222222222222222", "1122448811224488",
    "8844221188442211", "0102040810204080", "8040201008040201", "1F3E7CF8F1E3C78F",
    "F87C3E1F8FC7E3F1", "404040404040FF40", "9966669999666699"};

constexpr std::array<const char*, 8> kRightEight = {
    "AAAAAAAAAAAAAAAA", "1111222244448888", "1122448811224488", "030C30C0030C30C0",
    "FF00FF00FF00FF00", "C0300C03C0300C03", "8844221188442211", "8888444422221111"};

constexpr std::array<const char*, 4> kRightLast = {"3C78F0E1C3870F1E", "0F1E3C78F0E1C387",
                                                   "C3870F1E3C78F0E1", "F0E1C3870F1E3C78"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The record is written only once all 16 digits have proved valid, so a bad text leaves the
// caller's record as it was.
bool RecordFromHex(std::string_view text, PatternRecord* record) {
    if (text.size() != 16) {
        return false;
    }
    PatternRecord r{};
    for (std::size_t i = 0; i < 8; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        // The text has 1 for fore colour and the record 0, hence the inversion: "AA" is 170 and
        // becomes 0xFF55, "FF" becomes 0xFF00.
        r[i] = static_cast<std::uint16_t>(~(high * 16 + low));
    }
    *record = r;
    return true;
}

// Any nonzero cell sets its bit. With only cells 8 and 10 set, the second row is 0x05 and the
// others are 0.
PatternRecord RecordFromCells(const PatternCells& cells) {
    PatternRecord r{};
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t j = 0; j < 8; ++j) {
            if (cells[8 * i + j] != 0) {
                r[i] = static_cast<std::uint16_t>(r[i] | (1u << j));
            }
        }
    }
    return r;
}

bool InTable(std::int32_t index) {
    return index > 0 && index <= PatternCount();
}

} // namespace

void InitPatterns() {
    // The table must be sized first, because SetPatternFromHex ignores an index beyond the count.
    // The 15 texts fill 1..15; growing to 148 afterwards keeps the first 16 records.
    SetTableSize(16);
    for (std::size_t i = 0; i < kLeftHalf.size(); ++i) {
        SetPatternFromHex(static_cast<std::int32_t>(i) + 1, kLeftHalf[i]);
    }
    SetTableSize(148);
    // The eight texts are used twice over 17..32, so 17 and 25 get the same pattern. The last four
    // go to 33..36, and records added above 36 stay zero.
    for (std::int32_t i = 0; i < 16; ++i) {
        SetPatternFromHex(17 + i, kRightEight[static_cast<std::size_t>(i % 8)]);
    }
    for (std::size_t i = 0; i < kRightLast.size(); ++i) {
        SetPatternFromHex(33 + static_cast<std::int32_t>(i), kRightLast[i]);
    }
    PatternTable& t = Table();
    // A repeated call keeps the existing bitmap. Each scan line takes two bytes, the pixels and
    // then the padding.
    if (t.bitmap == 0) {
        const std::array<std::uint8_t, 16> rows = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0,
                                                   0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
        t.bitmap = platform::CreateMonochromeBitmap(8, 8, rows.data());
    }
}

void FreePatterns() {
    PatternTable& t = Table();
    // An empty table is also what makes the port's pens and brushes call InitPatterns again. The
    // ring and its last slot are kept.
    t.records.clear();
    t.records.shrink_to_fit();
    if (t.bitmap != 0) {
        platform::DeleteObject(t.bitmap);
        t.bitmap = 0;
    }
}

std::int32_t PatternCount() {
    return static_cast<std::int32_t>(Table().records.size());
}

PatternRecord PatternAt(std::int32_t index) {
    const PatternTable& t = Table();
    if (InTable(index)) {
        return t.records[static_cast<std::size_t>(index - 1)];
    }
    if (index >= kFirstTemporaryPattern && index < kFirstTemporaryPattern + kTemporaryPatterns) {
        return t.ring[static_cast<std::size_t>(index - kFirstTemporaryPattern)];
    }
    return InTable(1) ? t.records[0] : kSolid;
}

platform::ObjectHandle GetPatternBitmap(std::int32_t index) {
    PatternTable& t = Table();
    if (t.bitmap == 0) {
        return 0;
    }
    const PatternRecord r = PatternAt(index);
    std::array<std::uint8_t, 16> bits{};
    for (std::size_t i = 0; i < 8; ++i) {
        // The low byte goes first because it holds the pixels: a row of 0xFF55 is stored as 0x55,
        // 0xFF.
        bits[2 * i] = static_cast<std::uint8_t>(r[i] & 0xFF);
        bits[2 * i + 1] = static_cast<std::uint8_t>(r[i] >> 8);
    }
    platform::SetBitmapBits(t.bitmap, bits.size(), bits.data());
    return t.bitmap;
}

bool SetTableSize(std::int32_t count) {
    if (count < 0 || count > kMaxPatterns) {
        return false;
    }
    try {
        Table().records.resize(static_cast<std::size_t>(count), PatternRecord{});
    } catch (const std::bad_alloc&) {
        return false; // resize gives the strong guarantee: the table is unchanged
    }
    return true;
}

std::int32_t AddPatternFromHex(std::string_view text) {
    PatternRecord r{};
    // The text is checked before the table grows, so a bad one adds no empty record. After the
    // growth, back() is the new record.
    if (!RecordFromHex(text, &r) || PatternCount() >= kMaxPatterns ||
        !SetTableSize(PatternCount() + 1)) {
        return 0;
    }
    Table().records.back() = r;
    return PatternCount();
}

std::int32_t AddPatternFromCells(const PatternCells& cells) {
    if (PatternCount() >= kMaxPatterns || !SetTableSize(PatternCount() + 1)) {
        return 0;
    }
    Table().records.back() = RecordFromCells(cells);
    return PatternCount();
}

void SetPatternFromHex(std::int32_t index, std::string_view text) {
    PatternRecord r{};
    if (InTable(index) && RecordFromHex(text, &r)) {
        Table().records[static_cast<std::size_t>(index - 1)] = r;
    }
}

void SetPatternFromCells(std::int32_t index, const PatternCells& cells) {
    if (InTable(index)) {
        Table().records[static_cast<std::size_t>(index - 1)] = RecordFromCells(cells);
    }
}

std::int32_t MakeTemporaryPattern(const PatternBytes& bytes) {
    PatternTable& t = Table();
    // Slots count from 1 and wrap: 0 gives 1, 19 gives 20, and 20 gives 1 again. The twenty-first
    // pattern therefore replaces the first, and an index stays good for the next 19 calls only.
    const int slot = t.lastSlot % kTemporaryPatterns + 1;
    t.lastSlot = slot;
    PatternRecord r{};
    for (std::size_t i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            // Both the bit order and the meaning are reversed: byte 0x01, only the leftmost pixel
            // in fore colour, becomes 0x7F.
            if ((bytes[i] & (1u << j)) == 0) {
                r[i] = static_cast<std::uint16_t>(r[i] | (1u << (7 - j)));
            }
        }
    }
    t.ring[static_cast<std::size_t>(slot - 1)] = r;
    return kFirstTemporaryPattern - 1 + slot;
}

// Reading stops at the first error; the bytes before it are already stored and the later ones keep
// their old values.
int ReadPatternBytes(PatternBytes* bytes, TFile& file) {
    for (std::uint8_t& b : *bytes) {
        const int error = file.ReadByte(&b);
        if (error != 0) {
            return error;
        }
    }
    return 0;
}

int WritePatternBytes(const PatternBytes& bytes, TFile& file) {
    for (const std::uint8_t b : bytes) {
        const int error = file.WriteByte(b);
        if (error != 0) {
            return error;
        }
    }
    return 0;
}

// Row 3, bit 8 sets 0x80 in the third byte and leaves its other bits alone.
void SetPatternBit(PatternBytes* bytes, int row, int bit) {
    if (row >= 1 && row <= 8 && bit >= 1 && bit <= 8) {
        (*bytes)[static_cast<std::size_t>(row - 1)] |= static_cast<std::uint8_t>(1u << (bit - 1));
    }
}

void ClearPatternBit(PatternBytes* bytes, int row, int bit) {
    if (row >= 1 && row <= 8 && bit >= 1 && bit <= 8) {
        (*bytes)[static_cast<std::size_t>(row - 1)] &=
            static_cast<std::uint8_t>(~(1u << (bit - 1)));
    }
}
