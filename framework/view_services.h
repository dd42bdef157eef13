// The view services: windows addressed by their view number (window id) through the
// application's window list. Every service does nothing for a view that does not exist.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dc.h" // Rect

class TRegion;
class TWindowRecord;

TWindowRecord* GetViewWindow(std::int16_t view); // the first window with the id
std::int16_t CurrentViewId();
TWindowRecord* CurrentViewWindow();
std::int16_t WindowId(const TWindowRecord& record);
void InvalidateWindow(TWindowRecord& record); // whole client area, background erased
void SetViewTitle(std::int16_t view, const std::string& title);
// View n (-1: the current view number) redrawn whole; while the design preference "Refresh
// Type" is 1 or 2 every window of the list is redrawn instead, whatever n is.
void InvalidateView(std::int16_t view);
// Every window of the list redrawn whole: after a change of data that windows behind the
// current one show too.
void InvalidateAllViews();
// The view's content area (its port rectangle less 15 pixels at the bottom, and 15 at each
// side unless the window answers FullWidthContent) invalidated.
void InvalidateViewContent(std::int16_t view, bool erase);
// Parts of the current port's window.
void InvalidatePortRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, bool erase);
void InvalidatePortRegion(const TRegion& region);
