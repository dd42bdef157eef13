// The drawing port: TGraphicsPort with its pen, brush, colours, font and clip state over a
// device context, the current port, the RGBColour16 conversions, PenState, the window
// colours, the printing flag, the NT-family clamps, and the scope objects that save and
// restore port state.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "drawing/offscreen_dc.h"
#include "drawing/text_style.h"
#include "foundation/rgb_colour.h"
#include "platform/cursor.h"
#include "platform/dc.h"

namespace platform {
class WindowSurface;
}

class TPolygon;
class TRegion;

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
    double exactWidth = 0.0; // the width's fraction kept (TGraphicsPort::SetPenWidthExact)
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

    // exactWidth above 0: a solid one-pattern pen of that width with its fraction (pixels),
    // width its whole pixels.
    bool CreatePatternPen(std::int32_t pattern, std::int32_t width, std::int32_t style,
                          double exactWidth = 0.0);
    bool CreateSolidPen(bool null, std::int32_t width, platform::Colour colour);
    void Release();
    std::int32_t Width() const { return width; }
    double ExactWidth() const { return exact; } // 0 for a pen of whole pixels
    std::int32_t Style() const { return style; }
    platform::ObjectHandle Handle() const { return pen; }

private:
    bool Select(platform::ObjectHandle made);

    platform::Dc* const* context;
    platform::ObjectHandle pen = 0;
    platform::ObjectHandle previous = 0;
    std::int32_t width = 1;
    double exact = 0.0;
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

// A text box: justification -1 right, 0 left, 1 centre (low 16 bits; others left).
struct TextBoxRecord {
    platform::Rect rect;
    std::string text;
    std::int32_t justification = 0;
    std::int32_t unused = 0;
    bool clip = false;
    bool vertical = false;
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
    // A solid pen of the width in device pixels with its fraction, which a picture's vectors
    // keep (SVG, PDF); the whole pixels elsewhere. A width that is not above 0 gives 1 pixel.
    void SetPenWidthExact(double pixels);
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

    // Lines and pixels on the present context (nothing without one).
    platform::Point MoveTo(std::int32_t h, std::int32_t v);
    void Move(std::int32_t dh, std::int32_t dv);
    // Pens of width 3 and more draw (w - 1) / 2 pixels right of and below the path.
    void LineTo(std::int32_t h, std::int32_t v);
    void Line(std::int32_t dh, std::int32_t dv);
    void GetPenPosition(platform::Point* out) const;
    void SetPixel(std::int32_t h, std::int32_t v, const RGBColour16& colour);
    // Clips the segment in place to GetPortRect; true when a part lies inside.
    bool ClipLineToPortRect(platform::Point* p1, platform::Point* p2) const;

    // Shapes. Outline kinds: 0 a width-1 pen of the pattern, 1 a one-pixel fore-colour pen,
    // 2 none; any other keeps the port pen. Erasing draws in copy mode.
    void FrameRect(const platform::Rect& r);
    void PaintRect(const platform::Rect& r); // (l, t, r+1, b+1), null pen: pixels l..r-1
    void EraseRect(const platform::Rect& r); // pixels l..r, t..b in the back colour
    void FillRect(const platform::Rect& r, std::int32_t pattern, int outlineKind);
    void FillRectColour(const platform::Rect& r, const RGBColour16& colour);
    void InvertRect(const platform::Rect& r);
    void FrameOval(const platform::Rect& r);
    void PaintOval(const platform::Rect& r);
    void EraseOval(const platform::Rect& r);
    void FillOval(const platform::Rect& r, std::int32_t pattern, int outlineKind);
    // Arcs and wedges: angles in degrees, 0 at the top, clockwise, measured as on a square.
    void FrameArc(const platform::Rect& r, std::int32_t start, std::int32_t arc);
    void EraseArc(const platform::Rect& r, std::int32_t start, std::int32_t arc);
    void PaintArc(const platform::Rect& r, std::int32_t start, std::int32_t arc);
    void FillArc(const platform::Rect& r, std::int32_t start, std::int32_t arc,
                 std::int32_t pattern, int outlineKind);
    using Quad = std::array<platform::Point, 4>;
    void FrameQuad(const Quad& q); // the current position is kept
    void PaintQuad(const Quad& q);
    void FillQuad(const Quad& q, std::int32_t pattern, int outlineKind);
    void PaintQuadOutlined(const Quad& q, const RGBColour16& colour);
    void EraseQuad(const Quad& q);
    void EmptyQuadOp(const Quad& q);

    // Polygons over a vertex list, alternate fill rule, the previous fill mode restored.
    void PaintPointList(const platform::Point* points, int count); // port pen and brush
    void FillPointList(const platform::Point* points, int count, std::int32_t pattern,
                       int outlineKind);
    void PaintPointListOutlined(const platform::Point* points, int count,
                                const RGBColour16& colour);
    void ErasePointList(const platform::Point* points, int count); // copy mode, back colour
    void FillPolygon(const TPolygon& polygon, std::int32_t pattern, int outlineKind);
    void PaintPolygonOutlined(const TPolygon& polygon, const RGBColour16& colour);
    void ErasePolygon(const TPolygon& polygon);
    void InvertPolygon(const TPolygon& polygon); // inverts the polygon's region

    // An arrow from start to end, head length and width in points; the heads are filled in
    // mask-pen mode, the tip on end (a second head one head length back when doubleHead).
    void DrawArrowLine(platform::Point start, platform::Point end, bool doubleHead,
                       std::int32_t headLength, std::int32_t headWidth);
    // Pen size the low 16 bits of flags, double head above 0xffff, nothing above 0x1ffff;
    // head length headSize >> 16, width its low 16 bits.
    void DrawArrowLineStyled(platform::Point start, platform::Point end, std::uint32_t headSize,
                             std::uint32_t flags);
    // A 210-degree arc of 1.5 times the radius (points) about the segment's midpoint with a
    // 40-degree wedge as its head at the end given by direction (> 0 the far end).
    void DrawRotationArrow(platform::Point start, platform::Point end, std::int32_t radius,
                           std::int32_t headWidth, std::int32_t direction);
    // Pen size the low 16 bits of flags; draws only below 0x10000; radius sizeWord >> 16.
    void DrawRotationArrowStyled(platform::Point start, platform::Point end, std::uint32_t sizeWord,
                                 std::uint32_t flags, std::int32_t direction);

    // Text in the port font (UTF-8).
    std::int32_t StringWidth(const std::string& text) const;
    void DrawString(const std::string& text); // at the pen, which advances by its width
    void DrawChars(const char* characters, int count);
    void DrawStringAt(std::int32_t h, std::int32_t v, const std::string& text);
    void DrawVerticalStringAtPen(const std::string& text);
    void DrawTextItem(const TextBoxRecord& record);
    void GetFontMetrics(platform::TextMetrics* out) const;

    // True while drawing for export; else the clamped shape against the context's clip.
    bool RectVisible(const platform::Rect& rect) const;
    bool PtVisible(platform::Point point) const;

    // True when a palette is selected into the context (not owned).
    bool SelectPalette(platform::ObjectHandle palette, bool background);
    void ReleasePalette();
    int RealizePalette(); // entries realised: 0 on these true-colour devices
    // The entry of the palette selected into the context; all zero without one.
    static void GetCurrentPaletteEntry(const platform::Dc* dc, int index, TPaletteRGB* out);

    // Clip rectangles; an empty one clips all drawing away and is stored. Under a clip region
    // ClipToRect keeps the region's part inside the rectangle.
    void ResetClip();
    void SetClipRect(const platform::Rect& rect);
    void ClipToRect(const platform::Rect& rect);
    const platform::Rect& ClipRect() const { return clipRect; }
    // The port's own copy of its clip region; 0 while the clip is a rectangle.
    platform::ObjectHandle ClipRegion() const { return clipRegion.Get(); }
    // Puts back a clip as ClipRect and ClipRegion gave it (region 0: the rectangle).
    void RestoreClip(const platform::Rect& rect, platform::ObjectHandle region);

    // The printable page while printing (the frame of a picture recording with the printing
    // flag set), else the window's client rectangle (the context's rectangle for a port
    // without a window).
    void GetPortRect(platform::Rect* out) const;
    void GetWindowClientRect(platform::Rect* out) const;
    int GetScreenDepth() const; // 4 without a context
    bool IsExportDrawing() const { return exportDrawing; }
    // True when the present context is a TkvPicture that is recording.
    bool IsRecordingPicture() const;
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
    void InvalidateRegion(const TRegion& region); // never erases
    void ValidateRegion(const TRegion& region);
    void GetUpdateRegion(TRegion& region) const; // without erasing
    // The clip rectangle becomes the region's bounds; the port keeps a copy of the region.
    void SetClipRegion(const TRegion& region);

    // A copy of the rectangle of the present context on the clipboard as an image; false (and
    // the clipboard as it was) without a context or when the copy or the clipboard fails.
    bool CopyRectToClipboard(const platform::Rect& rect);

    // Regions: painted with the port brush and no pen, filled with a pattern brush, framed
    // with the port brush as wide as the pen, inverted.
    void PaintRegion(const TRegion& region);
    void FillRegion(const TRegion& region, std::int32_t fillPattern, int outlineKind);
    void FrameRegion(const TRegion& region);
    void InvertRegion(const TRegion& region);

private:
    void RecreatePen();
    // SetPen with the width's fraction (0: whole pixels), the pen made again only on a change.
    void SetPenKeeping(std::int32_t pattern, std::int32_t width, std::int32_t style,
                       double exactWidth);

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
    platform::OwnedObject clipRegion;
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

// What a port guard does besides making its port current: nothing (a given context is set and
// the clip reset), or a drawing level begun on the context, single or double buffered.
enum class PortGuardMode { kMakeCurrent, kBeginDrawing, kBeginBuffered };

// Makes a port current (and begins drawing on it) for a scope.
class TPortGuard {
public:
    TPortGuard(TGraphicsPort* port, platform::Dc* context, PortGuardMode mode);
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
    void Save(const TGraphicsPort& port);

    bool saved = false;
    platform::Rect savedRect;
    platform::OwnedObject savedRegion; // a copy of a clip region, when the clip was one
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

// The point of an arc angle on a rectangle (0 top, clockwise, as on a square).
platform::Point ArcAnglePoint(const platform::Rect& rect, std::int32_t angle);

// The pen calls on the current port; nothing without one.
void PortMoveTo(std::int32_t h, std::int32_t v);
void PortMove(std::int32_t dh, std::int32_t dv);
void PortLineTo(std::int32_t h, std::int32_t v);
void PortLine(std::int32_t dh, std::int32_t dv);
void GetPenPosition(platform::Point* out);
platform::CursorHandle LoadPortCursor(std::int32_t cursorId);
void SetPortCursor(platform::CursorHandle cursor, bool force);

// Text reading upward with its baseline start at (h, v) in the context's font's size.
void DrawVerticalText(platform::Dc& dc, std::int32_t h, std::int32_t v, const std::string& text);
// A text box on any context; the context's clip is put back exactly.
void DrawTextBox(platform::Dc& dc, const TextBoxRecord& record);
// Where a text box's text starts (baseline start; upward for vertical text).
platform::Point TextBoxPosition(const platform::Dc& dc, const TextBoxRecord& record);

// Device pixels per point while the current port prints, else 1 (at least 1).
std::int32_t PrinterPixelsPerPointH();
std::int32_t PrinterPixelsPerPointV();
std::int32_t ScaleForPrinter(std::int32_t n);
std::int32_t UnscaleForPrinter(std::int32_t n); // the inverse of ScaleForPrinter
// Linear map between rectangles, halves away from zero; a side of zero length maps to the
// target's left or top.
void MapPointBetweenRects(platform::Point* point, const platform::Rect& from,
                          const platform::Rect& to);
// 0 at the top, 90 right, 180 bottom, 270 left, seen from the centre with the aspect corrected.
std::int16_t PointAngleInRect(const platform::Rect& rect, platform::Point point);
void SetNormalisedRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       platform::Rect* out);
std::string ColourComponentToHex(std::uint16_t value);
std::uint16_t HexToColourComponent(const std::string& text);
std::string ColourToHexText(const RGBColour16& colour);
RGBColour16 HexTextToColour(const std::string& text);

// The drawing layer's module start: nothing to do.
void InitDrawingLayer();
platform::CursorHandle GetArrowCursor();
// Hide or show the cursor, the display count kept within -1..0.
void HideCursorOnce();
void ShowCursorOnce();
// The colour dialog on the colour: 1 and the chosen colour (mode from the top byte) on OK,
// 0 and the colour unchanged on Cancel.
int PickColour(RGBColour16* colour, bool fullOpen);
int PickColourFrom(const RGBColour16& initial, RGBColour16* out, bool fullOpen);
void GetPortFontMetrics(platform::TextMetrics* out); // all zero without a current port
