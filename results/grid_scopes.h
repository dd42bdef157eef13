// Scope objects that put a grid back on every exit path: the update lock, the undo switch, the
// redraw guard of selection-changing operations and the bulk-change guard of Fill and paste.
#pragma once

#include <cstdint>

namespace platform {
class GridWindow;
}
class TBrowserWnd;

// Locks the grid's updates (nothing without a grid); the end restores the earlier state and,
// with redraw 1, redraws the whole grid.
class GridLockUpdate {
public:
    GridLockUpdate(platform::GridWindow* grid, int redraw);
    ~GridLockUpdate() { EndGridLockUpdate(); }
    GridLockUpdate(const GridLockUpdate&) = delete;
    GridLockUpdate& operator=(const GridLockUpdate&) = delete;
    void EndGridLockUpdate(); // once; later calls do nothing

private:
    platform::GridWindow* grid;
    std::int32_t redraw;
    std::int32_t savedLockState = 0;
};

// With switchOff 1 turns the grid's undo recording off and puts the earlier switch back at
// its end; with 0 it changes nothing. Ending twice is harmless.
class GridUndoSwitch {
public:
    GridUndoSwitch(TBrowserWnd* window, int switchOff);
    ~GridUndoSwitch() { End(); }
    GridUndoSwitch(const GridUndoSwitch&) = delete;
    GridUndoSwitch& operator=(const GridUndoSwitch&) = delete;
    void End();
    bool Armed() const { return armed != 0; }

private:
    TBrowserWnd* window;
    std::int32_t savedUndoState = 0;
    std::int32_t armed = 0;
};

// Holds the grid in its long-operation state and runs the window's redraw tracker; the end of
// tracking redraws the whole window when a redraw was asked for or the selection changed.
class GridRedrawGuard {
public:
    explicit GridRedrawGuard(TBrowserWnd* window);
    virtual ~GridRedrawGuard();
    GridRedrawGuard(const GridRedrawGuard&) = delete;
    GridRedrawGuard& operator=(const GridRedrawGuard&) = delete;
    virtual void EndTracking();

protected:
    TBrowserWnd* window;

private:
    bool savedLongOperation = false;
    std::int32_t armed = 0;
};

// Fill and paste: the redraw guard, the update lock with redraw, the undo switch (off when
// the change cannot be undone) and the window's bulk-change flag. While undo is recorded the
// stores form one transaction, committed or rolled back by Finish.
class GridBulkChangeGuard : public GridRedrawGuard {
public:
    GridBulkChangeGuard(TBrowserWnd* window, int undoOff);
    ~GridBulkChangeGuard() override;
    // Ends the change; success 0 rolls the transaction back where the grid allows it.
    virtual void Finish(int success);

private:
    GridLockUpdate lock;
    GridUndoSwitch undoSwitch;
    bool inTransaction = false;
    bool finished = false;
};
