// The debug-trace entry points. Tracing is switched off: every one does nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window.h"

void DebugTrace(const char* format, ...);
void DebugTraceText(const char* format, ...);
void DebugTraceString(std::string text);
void DebugTraceLine(const std::string& text);
void DebugTraceInt(std::int32_t value);
void DebugTraceReal(double value);
void DebugTraceRect(platform::WindowRect rect);
void DebugTraceEnd();
void DebugTraceMark();
void DebugTraceInit();
bool DebugModeOn(); // false
class TDebugView;
void SetDebugView(TDebugView* view); // the debug output view, or nullptr
