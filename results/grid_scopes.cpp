// The grid scope objects.
#include "results/grid_scopes.h"

#include "platform/grid.h"
#include "results/browser_wnd.h"

GridLockUpdate::GridLockUpdate(platform::GridWindow* grid, int redraw)
    : grid(grid), redraw(redraw) {
    if (grid != nullptr) {
        // The earlier state is kept rather than assumed unlocked, so an inner lock ending inside
        // an outer one leaves the grid locked.
        savedLockState = grid->LockUpdate(true) ? 1 : 0;
    }
}

void GridLockUpdate::EndGridLockUpdate() {
    if (grid == nullptr) {
        return;
    }
    grid->LockUpdate(savedLockState != 0);
    if (redraw == 1) {
        grid->Redraw();
    }
    // The null pointer marks the lock as ended, which makes the destructor's call after an
    // explicit end do nothing.
    grid = nullptr;
}

GridUndoSwitch::GridUndoSwitch(TBrowserWnd* window, int switchOff) : window(window) {
    // Without arming, End never touches the window, so a null window is accepted here.
    if (window != nullptr && switchOff == 1) {
        savedUndoState = window->Grid().UndoRecording() ? 1 : 0;
        window->Grid().SetUndoRecording(false);
        armed = 1;
    }
}

void GridUndoSwitch::End() {
    if (armed != 0) {
        window->Grid().SetUndoRecording(savedUndoState != 0);
        armed = 0;
    }
}

GridRedrawGuard::GridRedrawGuard(TBrowserWnd* window) : window(window) {
    if (window != nullptr) {
        savedLongOperation = window->Grid().InLongOperation();
        window->Grid().SetLongOperation(true);
        window->StartRedrawTracker();
        armed = 1;
    }
}

GridRedrawGuard::~GridRedrawGuard() {
    GridRedrawGuard::EndTracking();
    if (window != nullptr) {
        // The long-operation state comes back here and not in EndTracking, so it lasts until the
        // guard is destroyed, even after Finish.
        window->Grid().SetLongOperation(savedLongOperation);
    }
}

void GridRedrawGuard::EndTracking() {
    if (armed == 0) {
        return;
    }
    // Cleared first, so a further call, such as the destructor's after Finish, does not stop the
    // tracker twice.
    armed = 0;
    if (window->StopRedrawTracker()) {
        window->RedrawWindow();
    }
}

GridBulkChangeGuard::GridBulkChangeGuard(TBrowserWnd* window, int undoOff)
    : GridRedrawGuard(window), lock(window != nullptr ? &window->Grid() : nullptr, 1),
      undoSwitch(window, undoOff) {
    if (window == nullptr) {
        return;
    }
    window->SetBulkChange(true);
    // The undo switch was built before this body runs: with undoOff 1 recording is already off and
    // no transaction starts.
    if (window->Grid().UndoRecording()) {
        // A cell edit still open is stored before the transaction begins, so a rollback does not
        // take it back.
        window->TransferPendingEdit();
        window->Grid().BeginTransaction();
        inTransaction = true;
    }
}

GridBulkChangeGuard::~GridBulkChangeGuard() {
    if (!finished) {
        // Leaving the scope without calling Finish keeps the changes.
        GridBulkChangeGuard::Finish(1);
    }
}

void GridBulkChangeGuard::Finish(int success) {
    if (finished) {
        return;
    }
    finished = true;
    EndTracking();
    if (window == nullptr) {
        return;
    }
    if (inTransaction && !undoSwitch.Armed()) {
        // A failed change that the grid cannot roll back is committed, so the transaction is
        // closed either way.
        if (success == 1 || !window->Grid().CanRollback()) {
            window->Grid().Commit();
        } else {
            window->Grid().Rollback();
        }
    }
    lock.EndGridLockUpdate();
    undoSwitch.End();
    window->SetBulkChange(false);
}
