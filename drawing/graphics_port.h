// The drawing port: TGraphicsPort with its pen, brush, colours, font and clip state over a
// device context, the current port, the RGBColour16 conversions, PenState, the window
// colours, the printing flag, the NT-family clamps, and the scope objects that save and
// restore port state.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "drawing/offscreen_dc.h"
#include "drawing/text_style.h"
#include "foundation/rgb_colour.h"
#include "platform/cursor.h"
#include "platform/dc.h"

namespace platform {
class WindowSurface;
}

// The platform colour value: each component's high byte, the mode byte on top.
platform::Colour ColourRefOf(const RGBColour16& colour);
RGBColour16 RGBColour16Of(platform::Colour value);

constexpr platform::Colour kPaletteIndexFlag = 0x01000000u;

struct PenState {
    std::int32_t h = 0;
    std::int32_t v = 0;
    std::int32_t sizeH = 1;
    std::int32_t sizeV = 1;
    std::int32_t mode = 13;
    std::int32_t pattern = 1;
    std::int32_t style = 0;
};

// The system's window-text and window colours, refreshed by every first-level BeginDrawing.
struct TWindowColours {
    RGBColour16 text;
    RGBColour16 window;
};
TWindowColours& WindowColours();

// Set while a print item draws itself; clear by default.
bool PrintingFlag();
void SetPrintingFlag(bool printing);

// Systems of kinds 1, 2 and 5 (Linux is 5); tests may answer for the system.
bool IsNTFamilySystem();
void SetNTFamilyOverride(std::optional<bool> answer);

bool FitsDeviceCoordinates(platform::Point point);
std::int32_t ClampToDeviceCoordinate(std::int32_t value);
void ClampPointToDevice(platform::Point* point);
void ClampRectToDevice(platform::Rect* rect);

// The port's pen: a pattern pen or a solid pen selected into the port's present context.
class TPortPen {
public:
    explicit TPortPen(platform::Dc* const* contextRef) : context(contextRef) {}
    // Outline kinds: 0 the pattern pen (pattern, width, style 0), 1 a one-pixel pen in the
    // text colour, 2 the null pen; any other kind selects nothing.
    TPortPen(platform::Dc* const* contextRef, int kind, std::int32_t pattern, std::int32_t width);
    ~TPortPen() { Release(); }
    TPortPen(const TPortPen&) = delete;
    TPortPen& operator=(const TPortPen&) = delete;

    bool CreatePatternPen(std::int32_t pattern, std::int32_t width, std::int32_t style);
    bool CreateSolidPen(bool null, std::int32_t width, platform::Colour colour);
    void Release();
    std::int32_t Width() const { return width; }
    std::int32_t Style() const { return style; }
    platform::ObjectHandle Handle() const { return pen; }

private:
    bool Select(platform::ObjectHandle made);

    platform::Dc* const* context;
    platform::ObjectHandle pen = 0;
    platform::ObjectHandle previous = 0;
    std::int32_t width = 1;
    std::int32_t style = 0;
};

class TPortBrush {
public:
    explicit TPortBrush(platform::Dc* const* contextRef) : context(contextRef) {}
    ~TPortBrush() { Release(); }
    TPortBrush(const TPortBrush&) = delete;
    TPortBrush& operator=(const TPortBrush&) = delete;

    bool CreateSolid(platform::Colour colour);
    bool CreatePatternBrush(std::int32_t pattern);
    void Release();
    platform::ObjectHandle Handle() const { return brush; }

private:
    bool Select(platform::ObjectHandle made);

    platform::Dc* const* context;
    platform::ObjectHandle brush = 0;
    platform::ObjectHandle previous = 0;
};

// Red, green and blue of a palette entry, each 0..255.
struct TPaletteRGB {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
};

// The palette a port selected into its present context, and the one it replaced.
class TPaletteSelection {
public:
    explicit TPaletteSelection(platform::Dc* const* contextRef) : context(contextRef) {}
    ~TPaletteSelection() { Release(); }
    TPaletteSelection(const TPaletteSelection&) = delete;
    TPaletteSelection& operator=(const TPaletteSelection&) = delete;

    bool Select(platform::ObjectHandle palette, bool background);
    void Release();
    int Realize();
    platform::ObjectHandle Palette() const { return palette; }

private:
    platform::Dc* const* context;
    platform::ObjectHandle palette = 0;
    platform::ObjectHandle previous = 0;
    bool selected = false;
};

class TGraphicsPort {
public:
    explicit TGraphicsPort(platform::WindowSurface* window = nullptr);
    ~TGraphicsPort();
    TGraphicsPort(const TGraphicsPort&) = delete;
    TGraphicsPort& operator=(const TGraphicsPort&) = delete;

    // True when this call opened the first level (context null: the window's device, or the
    // screen's without a window).
    bool BeginDrawing(platform::Dc* context, bool doubleBuffer);
    // True when this call closed the last level; false, and nothing done, at depth 0.
    bool EndDrawing();
    platform::Dc* Context() const { return context; }
    platform::Dc* const* ContextRef() const { return &context; }
    platform::WindowSurface* Window() const { return window; }
    std::int32_t DrawingDepth() const { return depth; }
    bool IsDoubleBuffered() const { return buffer != nullptr; }
    // Makes the context the port's current one outside the drawing protocol (guards).
    void SetContext(platform::Dc* dc) { context = dc; }

    void SetPen(std::int32_t pattern, std::int32_t width, std::int32_t style);
    void SetPenPattern(std::int32_t pattern);
    void SetPenStyle(std::int32_t style);
    void SetPenSize(std::int32_t h, std::int32_t v);
    void ResetPen();
    std::int32_t SetPenMode(std::int32_t mode);
    void GetPenState(PenState* out) const;
    void SetPenState(const PenState& state);
    std::int32_t Pattern() const { return pattern; }
    const TPortPen& Pen() const { return pen; }
    const TPortBrush& Brush() const { return brush; }
    TPortFont& Font() { return font; }
    const TPortFont& Font() const { return font; }

    void SetForeColour(const RGBColour16& colour);
    void SetBackColour(const RGBColour16& colour);
    void SetForeColourRef(platform::Colour value);
    void SetBackColourRef(platform::Colour value);
    void SetForePaletteIndex(std::uint16_t index);
    void SetBackPaletteIndex(std::uint16_t index);
    const RGBColour16& ForeColour() const { return foreColour; }
    const RGBColour16& BackColour() const { return backColour; }

    // True when a palette is selected into the context (not owned).
    bool SelectPalette(platform::ObjectHandle palette, bool background);
    void ReleasePalette();
    int RealizePalette(); // entries realised: 0 on these true-colour devices
    // The entry of the palette selected into the context; all zero without one.
    static void GetCurrentPaletteEntry(const platform::Dc* dc, int index, TPaletteRGB* out);

    // Clip rectangles; an empty one clips all drawing away and is stored.
    void ResetClip();
    void SetClipRect(const platform::Rect& rect);
    void ClipToRect(const platform::Rect& rect);
    const platform::Rect& ClipRect() const { return clipRect; }

    // The printable page while printing, else the window's client rectangle (the context's
    // rectangle for a port without a window).
    void GetPortRect(platform::Rect* out) const;
    void GetWindowClientRect(platform::Rect* out) const;
    int GetScreenDepth() const; // 4 without a context
    bool IsExportDrawing() const { return exportDrawing; }
    void SetExportDrawing(bool on) { exportDrawing = on; }

    // Window services; nothing (or zeros) without a window.
    void GetMouse(platform::Point* out) const;
    void LocalToScreen(platform::Point* point) const;
    void ScreenToLocal(platform::Point* point) const;
    void LocalToScreen(platform::Rect* rect) const;
    void ScreenToLocal(platform::Rect* rect) const;
    void InvalidateArea(const platform::Rect* rect, bool erase);
    void ValidateArea(const platform::Rect* rect);
    void SetWindowCursor(platform::CursorHandle cursor, bool force);

private:
    void RecreatePen();

    std::unique_ptr<TOffscreenDC> buffer;
    platform::WindowSurface* window;
    bool windowContextAttached = false;
    platform::Dc* context = nullptr;
    TPortBrush brush{&context};
    TPortPen pen{&context};
    TPortFont font{&context};
    TPaletteSelection paletteSelection{&context};
    std::int32_t depth = 0;
    RGBColour16 foreColour;
    RGBColour16 backColour;
    std::int32_t pattern = 1;
    platform::Rect clipRect;
    bool exportDrawing = false;
};

void SetWindowClassCursor(platform::WindowSurface* window, platform::CursorHandle cursor);

TGraphicsPort* CurrentPort();
TGraphicsPort* SetCurrentPort(TGraphicsPort* port);
// True while the printing flag is set or the port draws on a printer's context.
bool IsPortPrinting(const TGraphicsPort* port);

// The current port's colours; nothing without a current port.
void GetPortColours(RGBColour16* fore, RGBColour16* back);
void SetPortColours(const RGBColour16& fore, const RGBColour16& back);
void SetPortForeColour(const RGBColour16& colour);
void SetPortBackColour(const RGBColour16& colour);
void GetPortForeColour(RGBColour16* out);
void GetPortBackColour(RGBColour16* out);
// Applies a saved state to the current port.
void RestorePenState(const PenState& state);

// Makes a port current (and begins drawing on it) for a scope.
class TPortGuard {
public:
    TPortGuard(TGraphicsPort* port, platform::Dc* context, bool beginDrawing, bool doubleBuffer);
    virtual ~TPortGuard();
    TPortGuard(const TPortGuard&) = delete;
    TPortGuard& operator=(const TPortGuard&) = delete;

private:
    TGraphicsPort* port;
    TGraphicsPort* previous = nullptr;
    bool began = false;
};

// A temporary port on a context, current while open.
class TTempPort {
public:
    TTempPort() = default;
    ~TTempPort() { Close(); }
    TTempPort(const TTempPort&) = delete;
    TTempPort& operator=(const TTempPort&) = delete;

    bool Open(platform::Dc* context, platform::WindowSurface* window, bool copyState);
    bool OpenForCurrentWindow(platform::Dc* context, bool copyState);
    void Close();
    TGraphicsPort* Port() const { return port.get(); }

private:
    platform::Dc* context = nullptr;
    TGraphicsPort* previous = nullptr;
    std::unique_ptr<TGraphicsPort> port;
};

// Saves the current port's clip on the first SetClip or ClipTo, restores it on Restore.
class TClipSaver {
public:
    TClipSaver() = default;
    ~TClipSaver() { Restore(); }
    TClipSaver(const TClipSaver&) = delete;
    TClipSaver& operator=(const TClipSaver&) = delete;

    void SetClip(const platform::Rect& rect);
    void ClipTo(const platform::Rect& rect);
    void Restore();

private:
    bool saved = false;
    platform::Rect savedRect;
};

// The current port's pen state and colours for a scope.
class TDrawStateSaver {
public:
    TDrawStateSaver();
    ~TDrawStateSaver();
    TDrawStateSaver(const TDrawStateSaver&) = delete;
    TDrawStateSaver& operator=(const TDrawStateSaver&) = delete;
    void SaveColours();

private:
    PenState state;
    RGBColour16 fore;
    RGBColour16 back;
};

// Ends a clip scope: the saver's clip, when it holds one, back into the current port.
void EndPortStateGuard(TClipSaver* saver);

// Saves the raster mode of a port's present context (0 without one) and sets it back at the
// end of the scope; a saved mode of 0 changes nothing.
class TRasterModeSaver {
public:
    explicit TRasterModeSaver(platform::Dc* const* contextRef);
    ~TRasterModeSaver();
    TRasterModeSaver(const TRasterModeSaver&) = delete;
    TRasterModeSaver& operator=(const TRasterModeSaver&) = delete;
    std::int32_t SavedMode() const { return saved; }

private:
    platform::Dc* const* context;
    std::int32_t saved = 0;
};

// Copies the port's text style into out and returns out.
TTextStyle* GetPortFontRecord(const TGraphicsPort& port, TTextStyle* out);
