// The window probe: reads and drives what a person sees of the program's real windows (the
// modal box on screen, keys pressed, images written, cursors given to the windowing system).
// It serves automated checks; the program itself never calls it. Only standard types here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "platform/draw_types.h"

namespace platform {

// The active modal window as it stands on screen.
struct ModalWindowView {
    std::string kind;         // "message" for a message box, "other" for another modal window,
                              // "" when no modal window is open
    std::string caption;      // the title bar's text
    std::string text;         // a message box's text
    int icon = 0;             // a message box's icon as message_box.h numbers it (kIconStop, ...)
    std::vector<int> buttons; // answer codes of the buttons shown, in the box's order; 0 for a
                              // button that gives no answer code
    int defaultButton = 0;    // answer code of the default button, 0 when there is none
};
ModalWindowView ActiveModalWindow();

// Clicks the button of the active message box that gives this answer code (kAnswerOk, ...).
// False when no message box is open or it has no such button.
bool PressModalButton(int answer);

// Runs work once from the event loop, at its next turn; creates the application if there is
// none. Called just before a modal window is run, work runs inside that window's own loop
// once the window is open.
void RunOnEventLoop(std::function<void()> work);

// Sends a key press (press true) or release of a key code of keys.h to the application, as the
// keyboard does; autoRepeat marks the release of a held key's repetition. Key codes: Tab,
// Escape, Return, Space, Backspace, 'A'..'Z', '0'..'9', F1..F24. False for any other code.
bool SendKeyEvent(int keyCode, bool press, bool autoRepeat = false);

// Width and height in pixels of the image in a PNG file; false when it cannot be read.
bool ReadPngSize(const std::string& pngPath, int* width, int* height);

// The cursor the windowing system is given for a cursor handle.
struct CursorView {
    // "arrow", "i-beam", "cross", "wait", "up-down", "left-right", "four-way", "nw-se",
    // "ne-sw", "no-entry", or "picture" for an image; "other" for any other shape
    std::string shape;
    int width = 0; // a picture's size and hot spot in pixels from its top left; 0 otherwise
    int height = 0;
    int hotX = 0;
    int hotY = 0;
};
CursorView WindowCursorOf(CursorHandle cursor);

class WindowSurface;
// What the window of a surface shows on the screen, in device pixels: the windowing system's
// copy, where only drawing that reached the screen appears. False when it is not shown.
bool GrabShownPixels(const WindowSurface& surface, PixelImage* image);

// Writes pixels read from a device (0x00RRGGBB words) as a PNG file; false when it fails.
bool WritePixelImagePng(const PixelImage& image, const std::string& pngPath);

} // namespace platform
