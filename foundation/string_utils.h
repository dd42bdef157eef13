// String utilities on UTF-8 std::string with 1-based byte positions: concatenation,
// substrings, search, insertion, first-occurrence replacement, case, printf-style appending,
// TempText, BitMask.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/dyn_array.h"

// Concatenation; each returns a new string and leaves its arguments unchanged.
std::string ConcatStrings(const std::string& s1, const std::string& s2);
std::string ConcatStringsCopy(const std::string& s1, const std::string& s2);
std::string ConcatStringsCopy2(const std::string& s1, const std::string& s2);
std::string ConcatTextString(const char* text, const std::string& s); // null text = ""
std::string ConcatStringText(const std::string& s, const char* text); // null text = ""
std::string ConcatCharString(char c, const std::string& s);
std::string ConcatStringChar(const std::string& s, char c);
std::string Concat2(std::string a, std::string b);
std::string Concat3(std::string a, std::string b, std::string c);
std::string Concat4(std::string a, std::string b, std::string c, std::string d);
std::string Concat5(std::string a, std::string b, std::string c, std::string d, std::string e);
std::string Concat6(std::string a, std::string b, std::string c, std::string d, std::string e,
                    std::string f);
std::string Concat7(std::string a, std::string b, std::string c, std::string d, std::string e,
                    std::string f, std::string g);
std::string Concat8(std::string a, std::string b, std::string c, std::string d, std::string e,
                    std::string f, std::string g, std::string h);

// Up to count bytes from position index on: the start is max(index, 1), a negative count is
// 0, nothing beyond the end; an index past the end gives "".
std::string MidChars(const std::string& s, int index, int count);
// The byte at pos (1..length); '\0' at length + 1 and at every other position.
char CharAt(const std::string& s, int pos);
// Replaces the byte at pos; nothing when pos < 1 or pos > length.
void SetCharAt(std::string* s, int pos, char c);
// The longest start of s of at most maxBytes bytes that ends at a whole UTF-8 character: a
// character the cut would split is left out whole.
std::string Utf8Prefix(const std::string& s, std::size_t maxBytes);
// 1-based position of the first occurrence, 0 when absent (an empty text is found at 1).
int StrPos(const std::string& s, std::string_view text);
int CharPos(const std::string& s, char c);
// s becomes its first pos - 1 bytes, text, and the rest; pos < 1 puts text in front,
// pos > length + 1 appends it.
void InsertText(std::string* s, std::string_view text, int pos);
// Replaces the first occurrence of find by replacement: 1 when found, else 0 and s unchanged.
// replacement may be s itself.
int ReplaceFirst(std::string* s, std::string_view find, const std::string& replacement);

// Upper case when upper is true, else lower case. ASCII and the letters of the Western
// 8-bit repertoire (Latin-1 letters, Š Œ Ž Ÿ and their small forms) change; other
// characters and invalid UTF-8 bytes stay.
void ChangeCase(std::string* s, bool upper);
void SetStringCase(std::string* s, bool upper);
// Negative, 0 or positive by code point; case-blind (lower-case forms) when caseSensitive
// is false.
int CompareText(const std::string& a, const std::string& b, bool caseSensitive);
// 1 when the upper-case forms are equal, else 0.
int EqualIgnoringCase(std::string a, std::string b);
// 1 when s is not empty and every byte is an ASCII digit, else 0.
int IsAllDigits(const std::string& s);

// Appends the printf-style conversion of the arguments, whatever its length.
__attribute__((format(printf, 2, 3))) void AppendFormat(std::string* text, const char* format, ...);

// A zero-terminated copy of s in one of three slots used in turn: the pointer stays valid
// for the next two calls and is overwritten by the third.
const char* TempText(const std::string& s);

// 1 shifted left by (n - 1) mod 32, n 1-based (BitMask(33) is 1, BitMask(0) the top bit).
std::uint32_t BitMask(int n);

// The growable 1-based array of strings.
using StringArray = TDynArray<std::string>;

// Destroys count strings from 1-based position index on and closes the gap.
// 1; 0 with nothing changed when the range is not inside the array.
int RemoveStrings(StringArray* array, int index, int count);
