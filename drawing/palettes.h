// Palettes: the palette colour list, the operations that build, edit and read platform
// palettes from it, and TPalMsgHandler, which realises a window's palette on the focus,
// query-new-palette and palette-changed messages.
//
// A palette object is an owned platform palette (none when it holds no handle). Palette
// entries convert to RGBColour16 components by << 8 and back by >> 8. Lists are 1-based.
#pragma once

#include <cstdint>

#include "foundation/dyn_array.h"
#include "foundation/rgb_colour.h"
#include "platform/dc.h"
#include "platform/draw_objects.h"

namespace platform {
class Window;
}

// Palette messages (the platform's displays are true colour and send none).
constexpr unsigned kWmQueryNewPalette = 0x030F;
constexpr unsigned kWmPaletteChanged = 0x0311; // wParam: the window that changed the palette

// A list of palette colours; growth failure records error 8 and answers false.
class PaletteColourList : public TDynArray<RGBColour16> {
public:
    bool SetCount(int colourCount) { return SetSize(colourCount) == 1; }
    // Stores the colour as palette-relative (mode 2); nothing outside 1..Count().
    void SetEntry(int index, const RGBColour16& colour);
};

using TPaletteObject = platform::OwnedObject;

// True when the device is palette-based; then *size holds its palette size.
bool DeviceUsesPalette(const platform::Dc* context, int* size);
int PaletteEntryCount(const TPaletteObject& palette);
// An empty list attaches the halftone palette, else a palette of the list's colours (flags 0).
// False when the platform made none or the object already holds a palette (delete it first).
bool CreatePaletteFromList(TPaletteObject* palette, const PaletteColourList& list);
void DeletePaletteObject(TPaletteObject* palette);
bool ResizePaletteObject(TPaletteObject* palette, int count);
// Entry i - 1 from list entry i; false when the palette cannot take the list's count.
bool SetPaletteFromList(TPaletteObject* palette, const PaletteColourList& list);
// The list takes the palette's count and entries (mode 0); false when it cannot grow.
bool ReadPaletteIntoList(const TPaletteObject& palette, PaletteColourList* list);
// Entries by 0-based index, flags 0; outside the palette nothing is set and black is read.
void SetPaletteEntryColour(TPaletteObject* palette, int index, const RGBColour16& colour);
RGBColour16 GetPaletteEntryColour(const TPaletteObject& palette, int index);

// Realises a palette for one window. The framework's window hook (reached through the
// drawing services) feeds it the window's messages.
class TPalMsgHandler {
public:
    TPalMsgHandler() = default;
    virtual ~TPalMsgHandler(); // takes the handler out of the window's messages
    TPalMsgHandler(const TPalMsgHandler&) = delete;
    TPalMsgHandler& operator=(const TPalMsgHandler&) = delete;

    // The palette is not owned; its owner may replace its handle at any time.
    void Attach(platform::Window* window, const TPaletteObject* palette);
    void SetPalette(const TPaletteObject* paletteObject) { this->palette = paletteObject; }
    platform::Window* Window() const { return window; }

    // The focus, query-new-palette and palette-changed messages go to the handlers below,
    // every other message on to the window's previous procedure.
    virtual std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam);
    virtual void OnPaletteChanged(platform::Window* changedBy, std::uintptr_t wParam,
                                  std::intptr_t lParam);
    virtual std::intptr_t OnQueryNewPalette(); // 1
    virtual void OnSetFocus(std::uintptr_t wParam, std::intptr_t lParam);
    // The number of entries that changed (0 without a palette); the window is invalidated,
    // without erasing, only when some did.
    virtual int Realize(bool foreground);

private:
    platform::Window* window = nullptr;
    const TPaletteObject* palette = nullptr;
};
