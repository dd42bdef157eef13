// Palettes and the palette message handler.
#include "drawing/palettes.h"

#include <vector>

#include "drawing/drawing_services.h"
#include "platform/palette.h"
#include "platform/window.h"
#include "platform/window_surface.h"

namespace {

constexpr std::uint32_t kRasterCapPalette = 0x100;

// Keeps the high byte of each component and drops the low one: 0x12FF becomes 0x12.
platform::PaletteEntry EntryOf(const RGBColour16& colour) {
    return {static_cast<std::uint8_t>(colour.red >> 8),
            static_cast<std::uint8_t>(colour.green >> 8),
            static_cast<std::uint8_t>(colour.blue >> 8), 0};
}

// The low byte stays zero, so full intensity 0xFF reads back as 0xFF00, not 0xFFFF, and a colour
// sent through a palette loses its low bytes: 0x1234 returns as 0x1200.
RGBColour16 ColourOf(const platform::PaletteEntry& entry) {
    RGBColour16 colour;
    colour.red = static_cast<std::uint16_t>(entry.red << 8);
    colour.green = static_cast<std::uint16_t>(entry.green << 8);
    colour.blue = static_cast<std::uint16_t>(entry.blue << 8);
    return colour;
}

} // namespace

void PaletteColourList::SetEntry(int index, const RGBColour16& colour) {
    if (index < 1 || index > Count()) {
        return;
    }
    RGBColour16& entry = At(index);
    entry = colour;
    // Set after the copy, which would otherwise carry over the mode of the caller's colour.
    entry.mode = 2;
}

// The size is written only on true, so a caller must not read it after false.
bool DeviceUsesPalette(const platform::Dc* context, int* size) {
    if (context == nullptr || (context->RasterCaps() & kRasterCapPalette) == 0) {
        return false;
    }
    *size = 256; // no device of the platform has a hardware palette
    return true;
}

int PaletteEntryCount(const TPaletteObject& palette) {
    return platform::PaletteSize(palette.Get());
}

bool CreatePaletteFromList(TPaletteObject* palette, const PaletteColourList& list) {
    if (*palette) {
        return false;
    }
    if (list.Count() == 0) {
        palette->Reset(platform::CreateHalftonePalette());
        return static_cast<bool>(*palette);
    }
    std::vector<platform::PaletteEntry> entries;
    entries.reserve(static_cast<std::size_t>(list.Count()));
    // The list counts from 1 and the vector from 0, so list entry 1 becomes palette index 0.
    for (int i = 1; i <= list.Count(); ++i) {
        entries.push_back(EntryOf(list.At(i)));
    }
    palette->Reset(platform::CreatePalette(entries));
    return static_cast<bool>(*palette);
}

void DeletePaletteObject(TPaletteObject* palette) {
    palette->Reset();
}

bool ResizePaletteObject(TPaletteObject* palette, int count) {
    return platform::ResizePalette(palette->Get(), count);
}

bool SetPaletteFromList(TPaletteObject* palette, const PaletteColourList& list) {
    // Resizing comes first so that each index written below exists, and so that no old entries
    // remain beyond the list's count.
    if (!ResizePaletteObject(palette, list.Count())) {
        return false;
    }
    for (int i = 1; i <= list.Count(); ++i) {
        SetPaletteEntryColour(palette, i - 1, list.At(i));
    }
    return true;
}

bool ReadPaletteIntoList(const TPaletteObject& palette, PaletteColourList* list) {
    const int count = PaletteEntryCount(palette);
    // The list gets its full length before At(i) is assigned, because assigning does not lengthen
    // it.
    if (!list->SetCount(count)) {
        return false;
    }
    for (int i = 1; i <= count; ++i) {
        list->At(i) = GetPaletteEntryColour(palette, i - 1);
    }
    return true;
}

void SetPaletteEntryColour(TPaletteObject* palette, int index, const RGBColour16& colour) {
    const platform::PaletteEntry entry = EntryOf(colour);
    platform::SetPaletteEntries(palette->Get(), index, 1, &entry);
}

RGBColour16 GetPaletteEntryColour(const TPaletteObject& palette, int index) {
    platform::PaletteEntry entry;
    if (platform::GetPaletteEntries(palette.Get(), index, 1, &entry) != 1) {
        return {};
    }
    return ColourOf(entry);
}

// The message handler ---------------------------------------------------------------------------

TPalMsgHandler::~TPalMsgHandler() {
    // A window here means the handler is hooked; it must be unhooked before the object goes, or
    // messages would reach a destroyed handler.
    if (window != nullptr) {
        DrawingServices().HookPaletteHandler(this, nullptr);
    }
}

// The handler leaves its old window before it joins the new one, so it serves one window at a
// time. A null target passes null to the hook, which is the unhooking call, and so detaches.
void TPalMsgHandler::Attach(platform::Window* target, const TPaletteObject* realised) {
    palette = realised;
    if (window != nullptr) {
        DrawingServices().HookPaletteHandler(this, nullptr);
    }
    window = target;
    DrawingServices().HookPaletteHandler(this, window);
}

std::intptr_t TPalMsgHandler::WindowProc(unsigned code, std::uintptr_t wParam,
                                         std::intptr_t lParam) {
    switch (code) {
    case kWmPaletteChanged:
        OnPaletteChanged(DrawingServices().PaletteChangingWindow(wParam), wParam, lParam);
        return 0;
    case kWmQueryNewPalette:
        return OnQueryNewPalette();
    case platform::kWmSetFocus:
        OnSetFocus(wParam, lParam);
        return 0;
    default:
        return DrawingServices().PassPaletteMessageOn(this, code, wParam, lParam);
    }
}

void TPalMsgHandler::OnPaletteChanged(platform::Window* changedBy, std::uintptr_t wParam,
                                      std::intptr_t lParam) {
    // The window's own change comes back to it as a message. Realising again in answer could set
    // off a further change and go on without end.
    if (changedBy == window) {
        return;
    }
    // Realised in the background, so as not to compete with the active window's colours. Zero also
    // means there was no palette to realise; then a window without a parent window object hands
    // the message down to its descendants.
    if (Realize(false) == 0 && !DrawingServices().HasParentWindowObject(window)) {
        DrawingServices().SendToDescendants(window, kWmPaletteChanged, wParam, lParam);
    }
}

std::intptr_t TPalMsgHandler::OnQueryNewPalette() {
    // A frame whose own palette changed nothing lets its active view try instead. The answer is 1
    // whichever of them realised.
    if (Realize(true) == 0 && !DrawingServices().HasParentWindowObject(window) &&
        DrawingServices().IsFrameWindow(window)) {
        if (platform::Window* view = DrawingServices().ActiveViewOfFrame(window)) {
            platform::SendMessageTo(view, kWmQueryNewPalette);
        }
    }
    return 1;
}

void TPalMsgHandler::OnSetFocus(std::uintptr_t wParam, std::intptr_t lParam) {
    // The window comes forward before its palette is realised as the foreground one. Unlike the
    // two palette messages, focus is then passed on, since the previous procedure still has its
    // own work to do on it.
    DrawingServices().BringToForeground(window);
    Realize(true);
    DrawingServices().PassPaletteMessageOn(this, platform::kWmSetFocus, wParam, lParam);
}

int TPalMsgHandler::Realize(bool foreground) {
    // The owner may have emptied the palette object, or the window may have been destroyed, since
    // Attach, so both are tested at each call.
    if (palette == nullptr || !*palette || !platform::IsWindow(window)) {
        return 0;
    }
    platform::Dc& dc = window->Surface().Device();
    // The third argument asks for a background palette, hence the negation.
    const platform::ObjectHandle before = platform::SelectPalette(dc, palette->Get(), !foreground);
    const int changed = platform::RealizePalette(dc);
    // The previous palette goes back so that the window's context does not keep hold of one its
    // owner may delete. After a failed selection there is nothing to put back.
    if (before != platform::kInvalidPaletteSelection) {
        platform::SelectPalette(dc, before, !foreground);
    }
    if (changed > 0) {
        window->Invalidate(false);
    }
    return changed;
}
