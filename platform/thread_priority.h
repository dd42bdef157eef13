// The user-interface thread's priority: lowered to the lowest level and given back.
#pragma once

namespace platform {

// Lowers the calling thread to the lowest priority, but only where the system lets an
// unprivileged program raise it back afterwards; otherwise nothing changes. True when lowered.
bool LowerThreadPriority();
// Gives back the priority saved by LowerThreadPriority; nothing when none is saved.
void RestoreThreadPriority();
// Tests: whether the thread is lowered now, and the lowering requests made since start
// (counted also when the system did not allow it).
bool ThreadPriorityLowered();
int ThreadPriorityRequests();

} // namespace platform
