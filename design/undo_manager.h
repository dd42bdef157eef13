// The undo manager: the before-state of each change as a whole-design snapshot, held aside as
// the pending snapshot until the next change begins or the user undoes, and a bounded history
// to step back and forth in. One process-wide instance, reached through the plain functions
// at the end. Entries are numbered 1 (oldest) .. Count().
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "design/design_snapshot.h"

inline constexpr int kUndoTextList = 1150; // 1 "&Undo", 2 "&Redo", 3 the current-state entry
inline constexpr int kMaxUndoLevels = 50;

// The logic of pending change, undo, redo and enabling, over virtual operations whose
// defaults do nothing.
class TUndoManager {
public:
    virtual ~TUndoManager() = default;

    virtual void Reset(); // position 0, flags clear, enabled; the history stays
    // n is kept within 0..50. Lowering below the entries drops the oldest ones.
    virtual void SetLevels(int n);
    virtual void ClearEntries() {}
    virtual void ClearPending() {}
    virtual void DropNewest() {}
    virtual void PushPending() {}
    virtual int Count() const { return 0; }
    // Restores entry n (1..Count()) or the pending snapshot: 0, or the restore's failure.
    virtual int RestoreEntry(int /*n*/) { return 0; }
    virtual int RestorePending() { return 0; }
    virtual int RedoEntry(int n) { return RestoreEntry(n); }
    virtual int CapturePending(int /*list*/, int /*item*/) { return 0; }
    virtual std::string PendingName() const { return std::string(); }
    virtual std::string EntryName(int /*n*/) const { return std::string(); }
    virtual int LevelsCurrent(std::int32_t& /*levels*/) { return 1; }
    virtual void ApplyLevels(int /*n*/) {}

    void BeginChange(int list, int item);
    void CancelChange();
    // A restore that fails leaves the position and the flags so that the step can be retried.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    std::string UndoText() const;
    std::string RedoText() const;
    void Clear(); // entries, pending snapshot, Reset
    void SetEnabled(int flag);
    static void AppendActionName(std::string& text, const std::string& name);

    std::int32_t position = 0; // after an undo: the entry the next undo restores; else newest
    std::int32_t levels = 10;  // "Undo Levels" + 1
    std::int32_t changePending = 0;
    std::int32_t pendingHeld = 0;
    std::int32_t afterUndo = 0;
    std::int32_t enabled = 1;
};

// The history of snapshots and the pending snapshot.
class TSnapshotUndoManager : public TUndoManager {
public:
    void SetLevels(int n) override;
    void ClearEntries() override;
    void ClearPending() override;
    void DropNewest() override;
    void PushPending() override;
    int Count() const override { return count; }
    int RestoreEntry(int n) override;
    int RestorePending() override;
    int RedoEntry(int n) override;
    int CapturePending(int list, int item) override;
    std::string PendingName() const override { return pending.name; }
    std::string EntryName(int n) const override;
    void ApplyLevels(int n) override;

    const TDesignSnapshot& Entry(int n) const {
        return history.at(static_cast<std::size_t>(n - 1));
    }
    const TDesignSnapshot& Pending() const { return pending; }

    std::deque<TDesignSnapshot> history; // oldest first
    std::int32_t count = 0;
    std::int32_t maxEntries = 10;
    std::int32_t error = 0; // 8 after a push that could not store its entry
    TDesignSnapshot pending;
    // The next capture is the before-state of a change of the markers.
    bool markerChange = false;
};

class TDesignUndoManager final : public TSnapshotUndoManager {};

TDesignUndoManager& DesignUndoManager();

void BeginUndoableChange(int list, int item);
// The same for a change of the marker list: undoing it restores the markers as well.
void BeginUndoableMarkerChange(int list, int item);
void CancelUndoableChange();
void CancelUndoableChange2(); // the same, for the design views' dialog
void UndoLastChange();        // then all views are redrawn
void UndoLastChange2();
void RedoLastChange();
void ClearUndoHistory();
bool CanUndo();
bool CanUndo2();
bool CanRedo();
std::string UndoMenuText();
std::string RedoMenuText();
void ResetUndoManager();
