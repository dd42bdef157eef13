// The busy state of long work on the user-interface thread (begin, tick, abort, end), the one
// progress display opened by OpenProgress, and the wait-cursor scope objects.
#pragma once

#include <cstdint>
#include <string>

// Busy periods do not nest: a second BeginBusy restarts the running period (flags cleared,
// tick reset) and the first EndBusy ends it. User input is held while a period runs or a
// status-bar progress display is open.
void BeginBusy(int kind);
// At most about three times a second (more than 20 ticks after the last that did its work):
// re-shows the wait cursor, paints the progress display's staged text, removes one held key press (Escape sets the abort flag, any other
// key is lost) and, with click-abort on, lets a held left click set the abort flag. Acts only
// in a busy period or with a status-bar progress display open; dispatches nothing.
void ProgressTick();
void EndBusy(); // the period ended, the arrow cursor set on the current port
// The arrow cursor as the current drawing port's cursor.
void SetArrowCursor(bool forced);
bool ProgressAborted();
void SetProgressAborted(int flag); // only in a busy period
void EnableClickAbort();           // only in a busy period
// Neither a busy period nor a progress display; always true in progress-dialog mode.
bool NotBusy();

// The progress display: in the status bar (a busy period of kind 0 runs with it), or the
// Progress dialog in progress-dialog mode. Opening while one is open does nothing. Ctrl held
// at opening runs the thread at the lowest priority until CloseProgress.
void OpenProgress(const std::string& title, const std::string& message, int steps);
void CloseProgress(); // ends the busy period too
void SetProgressPosition(int position);
void AdvanceProgress(int n);
void SetProgressSteps(int n);
void SetProgressMessage(const std::string& text);
std::string GetProgressMessage(); // empty with no display open
int GetProgressSteps();           // 0 with no display open
bool ProgressIsOpen();
class TProgressIndicator;
TProgressIndicator* OpenProgressDisplay(); // the open display, or nullptr
void SetProgressDialogMode(int flag);
int GetProgressDialogMode();

// The state made inactive and any display closed (start-up and shut-down).
void ResetBusyState();

// Sixtieths of a second from foundation's millisecond clock: milliseconds × 60 / 1000,
// truncated.
std::int32_t CurrentTick();

// What the busy state holds.
struct TBusyStateView {
    std::int32_t kind = 0;
    bool aborted = false;
    bool clickAbort = false;
    bool active = false;
    std::int32_t lastTick = 0;
    bool holdsWaitCursor = false;
};
TBusyStateView CurrentBusyState();

// The application wait cursor for the object's life.
class TBusyCursor {
public:
    TBusyCursor();
    virtual ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
    virtual void Restore(); // shows it again
};

// The wait cursor and a status-bar message ("Please wait..." for an empty text); the earlier
// status text comes back at the end.
class TWaitMessage : public TBusyCursor {
public:
    explicit TWaitMessage(const std::string& text);
    ~TWaitMessage() override;
    void Restore() override;

private:
    std::string text;
    std::string savedStatus;
};
