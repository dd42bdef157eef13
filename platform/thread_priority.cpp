// Thread priority through the thread's nice value.
#include "platform/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

constexpr int kLowestNice = 19;

// One record serves the whole process, not one per thread, and the thread id is read anew at each
// call, so lowering and restoring must come from the same thread.
struct TPriorityState {
    bool lowered = false;
    int savedNice = 0;
    int requests = 0;
};

TPriorityState& State() {
    static TPriorityState state;
    return state;
}

int ThreadId() {
    return static_cast<int>(syscall(SYS_gettid));
}

// Whether an unprivileged thread may set its nice value back to `nice`.
bool CanRaiseTo(int nice) {
    if (geteuid() == 0) {
        return true;
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) != 0) {
        return false;
    }
    const long ceiling = limit.rlim_cur == RLIM_INFINITY ? 40 : static_cast<long>(limit.rlim_cur);
    // The limit counts up as nice goes down: a limit of 20 lets the thread go back to 0 or above,
    // while a limit of 0 gives 20 and refuses every nice value.
    return nice >= 20 - ceiling;
}

} // namespace

bool LowerThreadPriority() {
    TPriorityState& state = State();
    ++state.requests;
    if (state.lowered) {
        return true;
    }
    // getpriority can answer -1 as a real nice value, so errno, cleared first, tells a failure
    // from it.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(ThreadId()));
    if ((nice == -1 && errno != 0) || nice >= kLowestNice || !CanRaiseTo(nice)) {
        return false;
    }
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(ThreadId()), kLowestNice) != 0) {
        return false;
    }
    state.lowered = true;
    state.savedNice = nice;
    return true;
}

void RestoreThreadPriority() {
    TPriorityState& state = State();
    // Lowering does not nest: one restore ends several lowerings.
    if (!state.lowered) {
        return;
    }
    setpriority(PRIO_PROCESS, static_cast<id_t>(ThreadId()), state.savedNice);
    state.lowered = false;
}

bool ThreadPriorityLowered() {
    return State().lowered;
}

int ThreadPriorityRequests() {
    return State().requests;
}

} // namespace platform
