// A window's backing image: the persistent picture of its client area in device pixels, a
// device drawing on it at any time, the update region, and the window facts drawing needs.
// Each platform window owns one; PlainSurfaceWindow shows one on its own. Only standard types.
//
// Device pixels: one device unit is one backing pixel, so the image is the client size times
// the screen's device pixel ratio. Drawing reaches the screen when the device is released or
// the event loop turns, and at once through Flush.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "platform/dc.h"
#include "platform/draw_types.h"

namespace platform {

class WindowSurface {
public:
    WindowSurface();
    ~WindowSurface();
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    int Width() const; // device pixels
    int Height() const;
    double DevicePixelRatio() const;

    // The window device on the image; the same object for the surface's life, also across
    // resizes. Its drawing shows after ReleaseDevice, at the next turn of the event loop.
    Dc& Device();
    void ReleaseDevice(); // drawing done: show it when the event loop turns
    void Flush();         // show what is drawn now, without the event loop

    // The colour that fills new parts of the client area on resizing.
    void SetBackgroundColour(Colour colour);
    Colour BackgroundColour() const;

    // Update region, device pixels. rect null: the whole client area.
    void Invalidate(const Rect* rect, bool erase);
    void InvalidateRegion(ObjectHandle region, bool erase); // an unknown region is ignored
    void Validate(const Rect* rect);
    bool HasUpdate() const;
    Rect UpdateBox() const;                          // (0, 0, 0, 0) when nothing waits
    std::vector<Rect> UpdateRectangles() const;      // the update region as bands of rectangles
    bool GetUpdateRegion(ObjectHandle region) const; // copies into a region; false if unknown
    bool ErasePending() const;

    // Coordinates (device pixels): client to screen and back, the cursor on the screen.
    Point ClientToScreen(Point client) const;
    Point ScreenToClient(Point screen) const;
    Point CursorPosition() const; // in client coordinates

    void SetCursor(CursorHandle cursor);
    CursorHandle Cursor() const; // null until set
    void SetFocus();
    bool HasFocus() const;

    struct Impl; // the layer's own sources only
    Impl& State() const { return *impl; }

private:
    std::unique_ptr<Impl> impl;
};

// A plain top-level window whose client area shows a surface: tests and samplers.
class PlainSurfaceWindow {
public:
    // Client size in the windowing system's units (device pixels divided by the ratio).
    PlainSurfaceWindow(int clientWidth, int clientHeight, const std::string& title = "");
    ~PlainSurfaceWindow();
    PlainSurfaceWindow(const PlainSurfaceWindow&) = delete;
    PlainSurfaceWindow& operator=(const PlainSurfaceWindow&) = delete;

    WindowSurface& Surface();
    void Show();
    void ResizeClient(int clientWidth, int clientHeight);
    // Runs the event loop once over what is pending (paints scheduled by ReleaseDevice).
    static void ProcessEvents();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace platform
