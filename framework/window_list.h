// The application's window list (TWindowList): the document windows of the run by their
// window records and ids, 1-based, with one current window; the process-wide list and the
// current view number.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/rectangles.h" // IntRect

class TWindowRecord;

class TWindowList {
public:
    int Count() const { return static_cast<int>(entries.size()); }
    TWindowRecord* At(int position) const;          // none outside 1..Count
    TWindowRecord* FindById(std::int32_t id) const; // the first entry with the id
    // Appends (record, id); when the list cannot grow it stays unchanged with error code 8.
    void Add(std::int32_t id, TWindowRecord* record);
    std::int32_t ErrorCode() const { return errorCode; }
    std::int32_t CurrentId() const { return currentId; }
    // The id and the current view number set; the window's port made current and its frame
    // brought to the front.
    void SetCurrent(std::int32_t id);
    TWindowRecord* Current() const; // none while the current id is 0 or less
    void ChangeId(std::int32_t oldId, std::int32_t newId);
    bool AllOpened() const;
    bool AnyMinimized() const;
    // From the last entry to the first, each window (unless minimised and skipped) made
    // current; true when any was.
    bool ActivateAll(bool skipMinimized);
    // Every window's LoadPlacement, last to first; true only when all answered true.
    bool RestoreAll(bool restore);
    // Each window's normal rectangle moved (and, when larger, cut) to lie inside the area:
    // placements restored from a larger main frame stay reachable. Nothing changes for an
    // empty area.
    void KeepInside(const IntRect& mainClientArea);
    // The windows' default placements within the main frame's client area (a row of
    // minimised-window height kept free at the bottom when some window goes minimised),
    // then ActivateAll(true).
    bool ArrangeDefault(bool minimiseAll, const IntRect& mainClientArea);
    // Forgets every entry and the current id (the application's end; tests).
    void Clear();
    // Drops the record's entries; a record does so when it is destroyed, so that the list
    // never answers a record that no longer exists.
    void Forget(const TWindowRecord* record);

private:
    struct Entry {
        TWindowRecord* record = nullptr; // not owned
        std::int32_t id = 0;
    };
    std::vector<Entry> entries;
    std::int32_t errorCode = 0;
    std::int32_t currentId = 0;
};

// The application's window list.
TWindowList& WindowList();
// The copy of the current id that SetCurrent writes, as 16 bits.
std::int16_t CurrentViewNumber();
