// The window list and the current view number.
#include "framework/window_list.h"

#include <algorithm>
#include <new>

#include "drawing/graphics_port.h"
#include "foundation/system_info.h"
#include "framework/window_record.h"

namespace {

constexpr std::int32_t kOutOfMemory = 8;
// Entries of room added each time the list is full.
constexpr std::size_t kGrowBy = 15;

// The 16-bit copy of the list's current id, kept outside the list object. SetCurrent and Clear
// write it together with currentId, so the two must be changed in step.
std::int16_t& CurrentView() {
    static std::int16_t view = 0;
    return view;
}

// Equal or reversed edges on either axis count as empty.
bool IsEmpty(const IntRect& r) {
    return !(r.top < r.bottom && r.left < r.right);
}

} // namespace

TWindowList& WindowList() {
    static TWindowList list;
    return list;
}

std::int16_t CurrentViewNumber() {
    return CurrentView();
}

// Position 1 is entries[0]. The answer can also be nullptr for a valid position, when the entry
// was added without a record, so callers check it.
TWindowRecord* TWindowList::At(int position) const {
    if (position < 1 || position > Count()) {
        return nullptr;
    }
    return entries[static_cast<std::size_t>(position - 1)].record;
}

TWindowRecord* TWindowList::FindById(std::int32_t id) const {
    for (const Entry& entry : entries) {
        if (entry.id == id) {
            return entry.record;
        }
    }
    return nullptr;
}

void TWindowList::Add(std::int32_t id, TWindowRecord* record) {
    try {
        // Reserving first means push_back has room and cannot fail; if the reserve throws, the
        // entries are untouched. The error code then stays set until Clear.
        if (entries.size() == entries.capacity()) {
            entries.reserve(entries.size() + kGrowBy);
        }
        entries.push_back(Entry{record, id});
    } catch (const std::bad_alloc&) {
        errorCode = kOutOfMemory;
    }
}

// Both numbers are written before Current() looks the window up by them. An id without a window
// still becomes current, but the port and the window order stay as they were. The view number
// keeps only the low 16 bits: 70000 becomes 4464.
void TWindowList::SetCurrent(std::int32_t id) {
    currentId = id;
    CurrentView() = static_cast<std::int16_t>(id);
    if (TWindowRecord* record = Current()) {
        SetCurrentPort(record->GetPort());
        record->BringToFront();
    }
}

TWindowRecord* TWindowList::Current() const {
    return currentId <= 0 ? nullptr : FindById(currentId);
}

// Renames just the first entry with the old id. The entry is changed before SetCurrent runs, so
// that the lookup finds the window under its new id; as a side effect a renamed current window
// comes to the front.
void TWindowList::ChangeId(std::int32_t oldId, std::int32_t newId) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [oldId](const Entry& entry) { return entry.id == oldId; });
    if (found != entries.end()) {
        found->id = newId;
    }
    if (oldId == currentId) {
        SetCurrent(newId);
    }
}

// Entries without a record do not count against the answer, and an empty list answers true.
bool TWindowList::AllOpened() const {
    return std::all_of(entries.begin(), entries.end(), [](const Entry& entry) {
        return entry.record == nullptr || entry.record->Opened();
    });
}

bool TWindowList::AnyMinimized() const {
    return std::any_of(entries.begin(), entries.end(), [](const Entry& entry) {
        return entry.record != nullptr && entry.record->IsMinimized();
    });
}

bool TWindowList::ActivateAll(bool skipMinimized) {
    bool any = false;
    // Going backwards leaves the first entry's window current and in front: ids 5, 7, 9 are
    // selected as 9, 7, 5.
    for (int i = Count(); i >= 1; --i) {
        const TWindowRecord* record = At(i);
        if (skipMinimized && record != nullptr && record->IsMinimized()) {
            continue;
        }
        // An entry without a record is not skipped; its id is still made current.
        SetCurrent(entries[static_cast<std::size_t>(i - 1)].id);
        any = true;
    }
    return any;
}

bool TWindowList::RestoreAll(bool restore) {
    bool all = true;
    for (int i = Count(); i >= 1; --i) {
        // A failure is only noted; the remaining windows still load their placements.
        if (TWindowRecord* record = At(i); record != nullptr && !record->LoadPlacement(restore)) {
            all = false;
        }
    }
    return all;
}

void TWindowList::KeepInside(const IntRect& area) {
    if (area.right <= area.left || area.bottom <= area.top) {
        return;
    }
    for (int i = Count(); i >= 1; --i) {
        TWindowRecord* record = At(i);
        if (record == nullptr || record->GetFrameWindow() == nullptr) {
            continue;
        }
        TWindowPlacement placement = record->GetPlacement();
        IntRect& r = placement.normal;
        // Cut to the area's size first, which keeps the upper limits of the clamps below from
        // falling under the lower ones. In the area {0, 0, 800, 600} the rectangle {700, 500,
        // 1100, 800} keeps its size of 400 by 300 and moves to {400, 300, 800, 600}.
        const std::int32_t width = std::min(r.right - r.left, area.right - area.left);
        const std::int32_t height = std::min(r.bottom - r.top, area.bottom - area.top);
        const IntRect inside{std::clamp(r.left, area.left, area.right - width),
                             std::clamp(r.top, area.top, area.bottom - height), 0, 0};
        // Empty rectangles and those already inside are left alone, so their windows get no
        // needless new placement.
        if (width <= 0 || height <= 0 || (inside.left == r.left && inside.top == r.top &&
                                          width == r.right - r.left &&
                                          height == r.bottom - r.top)) {
            continue;
        }
        r = {inside.left, inside.top, inside.left + width, inside.top + height};
        record->ApplyPlacement(placement);
    }
}

bool TWindowList::ArrangeDefault(bool minimiseAll, const IntRect& mainClientArea) {
    // One placement record for every call: a window that answers true without filling it
    // takes the previous window's placement.
    TWindowPlacement placement{2, IntRect{10, 10, 400, 300}};
    IntRect main = mainClientArea;
    bool someMinimized = false;
    // A first pass only asks whether some window would go minimised; nothing is applied yet. The
    // second pass asks again, because the answers may depend on the area, which can have shrunk in
    // between.
    for (int i = Count(); i >= 1 && !someMinimized; --i) {
        TWindowRecord* record = At(i);
        if (record != nullptr && record->GetDefaultPlacement(minimiseAll, main, &placement) &&
            placement.state == 0) {
            someMinimized = true;
        }
    }
    if (someMinimized) {
        main.bottom -= GetTheSystemInfo().minimisedSize.y;
    }
    // With no room left the placements are skipped, but the windows are still activated.
    if (!IsEmpty(main)) {
        for (int i = Count(); i >= 1; --i) {
            TWindowRecord* record = At(i);
            if (record != nullptr && record->GetDefaultPlacement(minimiseAll, main, &placement)) {
                record->ApplyPlacement(placement);
            }
        }
    }
    return ActivateAll(true);
}

void TWindowList::Clear() {
    entries.clear();
    errorCode = 0;
    currentId = 0;
    CurrentView() = 0;
}

void TWindowList::Forget(const TWindowRecord* record) {
    // Removes every entry of the record, under whatever id. The current id is kept; Current()
    // answers nullptr if no other entry has it.
    std::erase_if(entries, [record](const Entry& entry) { return entry.record == record; });
}
