// TNamedValueList over its TDynArray: the 1-based array behind 0-based indices.
#include "printing/named_value_list.h"

#include <bit>
#include <new>
#include <utility>

namespace {
constexpr int kGrowBy = 15;
}

TNamedValueList::TNamedValueList() { entries.SetSize(0, kGrowBy); }

// Compares names exactly and from the front, so of several entries with the same name the first is
// found. Append does not look for duplicates.
int TNamedValueList::Find(const std::string& name) const {
    for (int i = 1; i <= entries.Count(); ++i) {
        if (entries.At(i).text == name) {
            return i - 1;
        }
    }
    return -1;
}

const std::string& TNamedValueList::GetName(int index) const { return entries.At(index + 1).text; }

float TNamedValueList::GetFloat(int index) const {
    // The entry's 32-bit integer holds the float's bit pattern, not its rounded value: 1.0 is
    // stored as 1065353216. Reading it as a plain integer would give that number.
    return std::bit_cast<float>(entries.At(index + 1).value);
}

void TNamedValueList::SetFloat(int index, float value) {
    // An index outside the list, such as the -1 of a failed Find, changes nothing.
    if (index >= 0 && index < entries.Count()) {
        entries.At(index + 1).value = std::bit_cast<std::int32_t>(value);
    }
}

bool TNamedValueList::Append(const std::string& name, float value) {
    const TStringValue entry{name, std::bit_cast<std::int32_t>(value)};
    return entries.InsertAt(entries.Count() + 1, entry) == 1;
}

bool TNamedValueList::Remove(int index) { return entries.RemoveAt(index + 1) == 1; }

bool TNamedValueList::CopyFrom(const TNamedValueList& source) {
    if (&source == this) {
        return true;
    }
    try {
        // The copy is built aside and moved in only when complete, so running out of memory leaves
        // this list's old entries in place and sets the error to 8.
        TStringValueArray fresh;
        fresh.ResizeStorage(source.entries.Count(), kGrowBy);
        for (int i = 1; i <= source.entries.Count(); ++i) {
            fresh.At(i) = source.entries.At(i);
        }
        entries = std::move(fresh);
        return true;
    } catch (const std::bad_alloc&) {
        copyError = 8;
        return false;
    }
}
