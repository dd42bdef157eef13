// TScaleList: the program's named drawing scales ("1:100" has the ratio 0.01, drawing length
// per real length) and the current scale, kept in the registry section "Scales".
//
// Indices are 0-based; -1 is the custom ratio that belongs to no entry (its name is "None").
// The working list is what queries, dialogs and drawing use; the saved list is what Save
// writes. They differ only while the Customize Scales dialog edits the working list (Commit on
// OK, Revert on Cancel). After Load the working list always holds at least one entry.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/registry.h"
#include "printing/named_value_list.h"

class TListControlItem;

class TScaleList {
public:
    explicit TScaleList(const std::string& section = "Scales") : registry(section) {}

    // Both lists from the registry. A stored entry is dropped when its name is empty or its
    // ratio is not a finite 4-byte float above 0; with nothing stored, or nothing left, the
    // ten defaults "1:1" .. "1:100" are taken and "1:100" is current.
    void Load();
    // Writes the saved list; entries stored by the last run beyond it are blanked (an empty
    // name and 0.0), never deleted.
    void Save() const;

    int GetCount() const { return working.GetCount(); }
    int GetCurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int index) { currentIndex = static_cast<std::int16_t>(index); }
    float GetCurrentRatio() const { return currentRatio; }
    void SetCustomRatio(float ratio);

    int FindScale(const std::string& name) const; // -1 when no entry has the name
    std::string GetScaleName(int index) const;    // "None" for -1
    float GetScaleRatio(int index) const;         // the custom ratio for -1
    float GetRatioByName(const std::string& name) const; // 1.0 for an unknown name

    // Adds the entry at the end or changes the ratio of the entry of that name; either way
    // it becomes current. False when memory ran out (error 8 in the list).
    bool SetScale(const std::string& name, float ratio);
    bool SetRatioByName(const std::string& name, float ratio); // current index kept
    // False when no entry has the name. An emptied list gets {"1:1", 1.0}.
    bool DeleteScale(const std::string& name);
    void FillListBox(TListControlItem* listBox) const; // appends the names in list order

    bool Commit(); // saved := working
    bool Revert(); // working := saved; an index beyond the list becomes 0

    int Error() const; // 0, or 8 once a list ran out of memory

    static std::string NameValueName(int index);  // "Name" + index
    static std::string RatioValueName(int index); // "Value" + index

private:
    void ApplyDefaults();

    TNamedValueList saved;
    TNamedValueList working;
    std::int16_t storedCount = 0;   // "NoOfEntries" as read by Load
    std::int16_t currentIndex = 0;  // -1: the custom ratio
    float currentRatio = 0.0f;
    TRegistry registry;
};

// The program's one scale list (printing's module object).
TScaleList& GetScaleList();
