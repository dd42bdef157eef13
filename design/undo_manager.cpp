/*
 * Keeps before-states of design changes and steps back and forth through them. BeginChange moves
 * the previous pending snapshot into the history and captures a new one before the design is
 * altered. The first Undo also stores the current state as the newest entry, so that Redo can come
 * back to it. The base class decides by position and flags, the snapshot class stores and
 * restores, and the plain functions at the end work on one shared manager.
 */
#include "design/undo_manager.h"

#include <algorithm>
#include <new>

#include "design/design_services.h"
#include "design/view_tables.h"
#include "foundation/string_list.h"

// Entries left in the history now lie above position 0, so they cannot be undone, and the next
// push drops them.
void TUndoManager::Reset() {
    position = 0;
    changePending = 0;
    pendingHeld = 0;
    afterUndo = 0;
    enabled = 1;
}

void TUndoManager::SetLevels(int n) {
    n = std::clamp(n, 0, kMaxUndoLevels);
    if (n < Count()) {
        ClearEntries();
    }
    position = 0;
    ApplyLevels(n);
}

void TUndoManager::BeginChange(int list, int item) {
    if (changePending != 0) {
        if (LevelsCurrent(levels) == 0) {
            SetLevels(levels);
        }
        if (levels >= 2) {
            // The newest entry after an undo is the current state stored by Undo, not a
            // before-state, so it goes first. The loop then drops the entries above position, the
            // redo steps that a new change makes void.
            if (afterUndo != 0) {
                DropNewest();
                afterUndo = 0;
            }
            while (Count() != 0 && position < Count()) {
                DropNewest();
            }
            PushPending();
            changePending = 0;
            pendingHeld = 0;
        }
    }
    if (CapturePending(list, item) == 0) {
        changePending = 1;
        pendingHeld = 1;
    }
}

void TUndoManager::CancelChange() {
    if (changePending != 0) {
        // The history is untouched, so after a cancel the earlier undo and redo steps are
        // available again.
        changePending = 0;
        pendingHeld = 0;
    }
}

bool TUndoManager::CanUndo() const {
    if (enabled == 0) {
        return false;
    }
    if (changePending != 0 && pendingHeld != 0) {
        return true;
    }
    return position > 0 && (afterUndo == 0 || position < Count());
}

bool TUndoManager::CanRedo() const {
    return enabled != 0 && changePending == 0 && afterUndo != 0 && position >= 0 &&
           position < Count() - 1;
}

void TUndoManager::Undo() {
    if (!CanUndo()) {
        return;
    }
    if (levels >= 2 && (afterUndo == 0 || changePending != 0)) {
        // The first call pushes a pending before-state, if there is one, and captures the current
        // state; the second pushes that. With entries A, B and pending C the history becomes A, B,
        // C, D at position 4; the decrement points at C, and restoring it leaves position 2.
        BeginChange(kUndoTextList, 3);
        BeginChange(kUndoTextList, 3);
        --position;
        changePending = 0;
        pendingHeld = 0;
        afterUndo = 1;
    }
    if (afterUndo != 0 && changePending == 0 && pendingHeld == 0) {
        if (RestoreEntry(position) == 0) {
            --position;
        }
    } else if (RestorePending() == 0) {
        changePending = 0;
        pendingHeld = 0;
    }
}

void TUndoManager::Redo() {
    // Position names the next entry to undo, position + 1 the state now shown, so redo restores
    // position + 2. After the undo of C above, position 2 leads to entry 4, D.
    if (CanRedo() && RedoEntry(position + 2) == 0) {
        ++position;
    }
}

std::string TUndoManager::UndoText() const {
    std::string text = GetIndString(kUndoTextList, 1);
    std::string name;
    if (CanUndo()) {
        name = changePending != 0 && pendingHeld != 0 ? PendingName() : EntryName(position);
    }
    AppendActionName(text, name);
    return text + "\tCtrl+Z";
}

std::string TUndoManager::RedoText() const {
    std::string text = GetIndString(kUndoTextList, 2);
    // An entry is named after the change that began from it, so the name comes from one entry
    // before the state that Redo restores.
    AppendActionName(text, CanRedo() ? EntryName(position + 1) : std::string());
    return text + "\tCtrl+Y";
}

void TUndoManager::Clear() {
    ClearEntries();
    ClearPending();
    Reset();
}

void TUndoManager::SetEnabled(int flag) {
    enabled = flag;
    if (enabled == 0) {
        Clear();
    }
}

void TUndoManager::AppendActionName(std::string& text, const std::string& name) {
    if (!name.empty()) {
        text += " (" + name + ")";
    }
}

void TSnapshotUndoManager::SetLevels(int n) {
    n = std::clamp(n, 0, kMaxUndoLevels);
    if (n <= 2) {
        if (position > 0 && pendingHeld == 0) {
            AssignSnapshot(pending, Entry(position));
            pendingHeld = 1;
            changePending = 1;
        }
        afterUndo = 0;
    }
    // Dropping from the front renumbers the entries, so position moves along to stay on the same
    // snapshot: going from 5 entries to 3 turns position 4 into 2.
    while (n < Count()) {
        history.pop_front();
        --count;
        --position;
    }
    position = std::max(position, 0);
    ApplyLevels(n);
}

void TSnapshotUndoManager::ClearEntries() {
    // The count has to stay equal to the deque's size, because PushPending compares the two to see
    // whether its push succeeded.
    while (count > 0) {
        history.pop_back();
        --count;
    }
}

void TSnapshotUndoManager::ClearPending() {
    ClearSnapshot(pending);
}

void TSnapshotUndoManager::DropNewest() {
    if (count > 0) {
        history.pop_back();
        --count;
    }
}

void TSnapshotUndoManager::PushPending() {
    if (static_cast<std::uint32_t>(count) >= static_cast<std::uint32_t>(maxEntries) && count > 0) {
        history.pop_front();
        --count;
    }
    try {
        history.push_back(pending);
    } catch (const std::bad_alloc&) {
    }
    // A failed push_back leaves the deque as it was, so the size shows the outcome. Position 0
    // then puts the remaining entries out of reach of undo.
    if (static_cast<int>(history.size()) == count + 1) {
        ++count;
        position = count;
    } else {
        position = 0;
        error = 8;
    }
}

int TSnapshotUndoManager::RestoreEntry(int n) {
    if (n < 1 || n > count) {
        return 0;
    }
    return RestoreSnapshot(Entry(n), Entry(n).markerChange);
}

int TSnapshotUndoManager::RedoEntry(int n) {
    if (n < 1 || n > count) {
        return 0;
    }
    // The marker flag of entry n - 1 describes the step from n - 1 to n, the one being redone; an
    // undo to entry n reads that entry's own flag.
    return RestoreSnapshot(Entry(n), n > 1 && Entry(n - 1).markerChange);
}

int TSnapshotUndoManager::RestorePending() {
    return RestoreSnapshot(pending, pending.markerChange);
}

int TSnapshotUndoManager::CapturePending(int list, int item) {
    // The state after a marker change (the capture that follows its push) keeps them for redo.
    const bool withMarkers = markerChange || (count > 0 && Entry(count).markerChange);
    const int status = CaptureSnapshot(pending, list, item, withMarkers);
    pending.markerChange = markerChange;
    // The flag serves one capture and is cleared even when that capture fails, so it cannot mark a
    // later, unrelated change.
    markerChange = false;
    return status;
}

std::string TSnapshotUndoManager::EntryName(int n) const {
    return n >= 1 && n <= count ? Entry(n).name : std::string();
}

void TSnapshotUndoManager::ApplyLevels(int n) {
    // With n = 10 the history may hold 11 entries. With n = 0 levels is 1, so BeginChange stops
    // pushing and only the pending snapshot remains.
    levels = n + 1;
    if (static_cast<std::uint32_t>(n + 1) < static_cast<std::uint32_t>(count) && count > 0) {
        ClearEntries();
    }
    maxEntries = n + 1;
}

TDesignUndoManager& DesignUndoManager() {
    static TDesignUndoManager manager;
    return manager;
}

void BeginUndoableChange(int list, int item) {
    DesignUndoManager().BeginChange(list, item);
}

void BeginUndoableMarkerChange(int list, int item) {
    // The flag must be set before BeginChange, whose capture reads and clears it; the older
    // pending snapshot pushed on the way keeps its own flag.
    DesignUndoManager().markerChange = true;
    DesignUndoManager().BeginChange(list, item);
}

void CancelUndoableChange() {
    DesignUndoManager().CancelChange();
}

void CancelUndoableChange2() {
    CancelUndoableChange();
}

void UndoLastChange() {
    DesignUndoManager().Undo();
    DesignServices().framework->InvalidateView(kCurrentView);
}

void UndoLastChange2() {
    UndoLastChange();
}

void RedoLastChange() {
    DesignUndoManager().Redo();
    DesignServices().framework->InvalidateView(kCurrentView);
}

void ClearUndoHistory() {
    DesignUndoManager().Clear();
}

bool CanUndo() {
    return DesignUndoManager().CanUndo();
}

bool CanUndo2() {
    return CanUndo();
}

bool CanRedo() {
    return DesignUndoManager().CanRedo();
}

std::string UndoMenuText() {
    return DesignUndoManager().UndoText();
}

std::string RedoMenuText() {
    return DesignUndoManager().RedoText();
}

void ResetUndoManager() {
    DesignUndoManager().Reset();
}
