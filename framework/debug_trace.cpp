// The debug-trace entry points, switched off.
#include "framework/debug_trace.h"

// Accepts trace calls and drops them: arguments are still evaluated, DebugModeOn answers false,
// and SetDebugView keeps no pointer to the view.
void DebugTrace(const char*, ...) {}
void DebugTraceText(const char*, ...) {}
void DebugTraceString(std::string) {}
void DebugTraceLine(const std::string&) {}
void DebugTraceInt(std::int32_t) {}
void DebugTraceReal(double) {}
void DebugTraceRect(platform::WindowRect) {}
void DebugTraceEnd() {}
void DebugTraceMark() {}
void DebugTraceInit() {}
bool DebugModeOn() {
    return false;
}
void SetDebugView(TDebugView*) {}
