// Holding user input while the program is busy: input reaching the program's windows is kept
// in arrival order instead of delivered, and put back in the event queue when released.
#pragma once

namespace platform {

// Starts or ends holding. Ending re-posts what is left, in order, to the windows it was aimed
// at, so none of it is dispatched inside the call. Key-state tracking goes on while held.
void HoldInput(bool hold);
bool InputHeld();
// Lets the windowing system's pending events in, then removes the oldest held key press (never
// a system key: one with Alt held) and answers its key code of keys.h; 0 when there is none.
int TakeHeldKeyDown();
// Whether a left-button press is held; it stays held.
bool HasHeldLeftPress();
int HeldInputCount(); // tests: the events now held
// Input for this window and its children is never held (a running modeless dialog);
// nullptr: none.
class Window;
void SetInputExemptWindow(Window* window);
// The modeless dialog pumps. Dispatches everything pending without waiting; false when a quit
// request was seen (it stays pending for the event loop).
bool DispatchPendingEvents();
// Drops one pending key press (never a system key); true when there was one.
bool DropPendingKeyDown();
// Posts the program's quit request to the event loop.
void PostQuitRequest();

} // namespace platform
