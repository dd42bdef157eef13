// Numbered string lists (menu resources named "IDR_STR_<n>", read by 1-based position) and
// the numbered string table. Every failure gives an empty text.
#pragma once

#include <string>

// Item `item` (1..399) of list `list` (1..32767) with escapes reduced; "" when the list or
// the item is missing or a number is out of range.
std::string GetIndString(int list, int item);
// GetIndString, or the fallback when that is "" (the list missing from the resources).
std::string GetIndStringOr(int list, int item, const char* fallback);
// 1 and *count = the number of items when the list exists; else 0 and *count unchanged.
int CountIndStrings(int list, int* count);
// Item index + 1 (index counted from 0); item 1 when that text is empty or missing.
std::string GetIndStringOrFirst(int list, int index);
// The string-table text numbered n + 10000 (n in 1..32767); "" when missing.
std::string GetTableString(int n);
// The string-table text numbered id (1..32767); "" when missing.
std::string LoadTableString(int id);
// Drops the backslash of the stored escapes \' \" and \\ ; any other backslash stays.
std::string ReduceEscapes(const std::string& text);
// "IDR_STR_<list>".
std::string StringListResourceName(int list);
