// Fill patterns: the process-wide table of 8x8 one-bit patterns by index, the ring of
// temporary patterns, the shared pattern bitmap, and pattern bytes in binary files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/draw_objects.h"

class TFile;

// Eight rows, top first; the low byte holds the pixels (most significant bit leftmost,
// 0 fore colour, 1 back colour), the high byte is padding.
using PatternRecord = std::array<std::uint16_t, 8>;
using PatternCells = std::array<std::uint8_t, 64>;
using PatternBytes = std::array<std::uint8_t, 8>;

constexpr std::int32_t kMaxPatterns = 2000;
constexpr std::int32_t kFirstTemporaryPattern = 2001;
constexpr std::int32_t kTemporaryPatterns = 20;

void InitPatterns(); // the built-in table and the shared bitmap
void FreePatterns(); // at exit: the table emptied, the bitmap deleted
std::int32_t PatternCount();

// The record of a table index (1..count) or ring index (2001..2020); pattern 1 for any other.
PatternRecord PatternAt(std::int32_t index);
// The shared 8x8 monochrome bitmap loaded with PatternAt (index); each lookup overwrites it.
platform::ObjectHandle GetPatternBitmap(std::int32_t index);

// Shrinks or grows the table (new records zero); false, unchanged, beyond 2000 or below 0.
bool SetTableSize(std::int32_t count);
// Append at count + 1 and answer the index; 0 at the limit or for a bad text.
std::int32_t AddPatternFromHex(std::string_view text);
std::int32_t AddPatternFromCells(const PatternCells& cells);
// Replace pattern index (1..count); anything else, or a bad text, changes nothing.
void SetPatternFromHex(std::int32_t index, std::string_view text);
void SetPatternFromCells(std::int32_t index, const PatternCells& cells);
// Stores the bytes (first byte top row, least significant bit leftmost, 1 fore colour) in the
// next ring slot and answers its index 2001..2020.
std::int32_t MakeTemporaryPattern(const PatternBytes& bytes);

// Eight bytes one at a time through the file; the file's last error (0 success).
int ReadPatternBytes(PatternBytes* bytes, TFile& file);
int WritePatternBytes(const PatternBytes& bytes, TFile& file);
// Bit (bit - 1) of byte (row - 1), both 1-based; out-of-range arguments do nothing.
void SetPatternBit(PatternBytes* bytes, int row, int bit);
void ClearPatternBit(PatternBytes* bytes, int row, int bit);
