// TNamedValueList: a list of {name, 32-bit value} entries in a TDynArray (grow-by 15), with
// 0-based indices. Float values are kept as their IEEE 754 bits in the 32-bit value.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"

struct TStringValue {
    std::string text;
    std::int32_t value = 0;
};

using TStringValueArray = TDynArray<TStringValue>;

class TNamedValueList {
public:
    TNamedValueList();

    int GetCount() const { return entries.Count(); }
    int Error() const { return copyError != 0 ? copyError : entries.Error(); } // 0, or 8

    // The first entry whose name equals name byte for byte; -1 when none.
    int Find(const std::string& name) const;
    // Entry index (0-based); an empty name and 0 outside the list.
    const std::string& GetName(int index) const;
    float GetFloat(int index) const;
    void SetFloat(int index, float value); // nothing outside the list

    // Appends at the end. False (error 8 recorded) when memory ran out; the list is unchanged.
    bool Append(const std::string& name, float value);
    bool Remove(int index); // later entries move down; false outside the list
    // This list becomes a copy of source; false (error 8, contents kept) when memory ran out.
    bool CopyFrom(const TNamedValueList& source);

private:
    TStringValueArray entries;
    int copyError = 0; // 8 once a copy ran out of memory
};
