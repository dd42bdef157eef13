// The drawing port, its pens and brushes, the current port and the scope objects.
#include "drawing/graphics_port.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/drawing_services.h"
#include "drawing/fill_patterns.h"
#include "drawing/picture.h"
#include "drawing/regions.h"
#include "foundation/system_info.h"
#include "platform/bitmap.h"
#include "platform/palette.h"
#include "platform/region.h"
#include "platform/window_surface.h"

namespace {

// Turns a port's settings into pens, brushes, fonts, colours and a clip selected in a device
// context, and remakes them as the settings change. BeginDrawing chooses the context, perhaps with
// an offscreen buffer in front, and selects the objects; EndDrawing copies the buffer out and
// deselects them before it lets the context go. Pens, brushes and palette selections reach the
// context through a pointer to the pointer, so they follow each change of it. The module record
// holds the current port, which the scope objects at the end replace and put back, and the
// printing flag.
struct PortModule {
    TGraphicsPort* current = nullptr;
    TWindowColours windowColours;
    bool printing = false;
    std::optional<bool> ntFamily;
};

PortModule& Module() {
    static PortModule module;
    return module;
}

constexpr std::int32_t kShortLimit = 0x7fff;

// Inverted rectangles count as empty too. Intersection relies on this: {0, 0, 10, 10} and {20, 0,
// 30, 10} give left 20 and right 10.
bool IsEmpty(const platform::Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

platform::Rect Intersection(const platform::Rect& a, const platform::Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The object selected earlier may have been deleted since. A stock object then takes its place, so
// that the caller's own object leaves the context in either case and can be deleted.
platform::ObjectHandle SelectOrFallback(platform::Dc& dc, platform::ObjectHandle previous,
                                        platform::ObjectKind kind, std::int32_t stock) {
    const bool usable = platform::KindOfObject(previous) == kind;
    return dc.SelectObject(usable ? previous : platform::GetStockObject(stock));
}

// Palette indices and palette-relative colours keep their mode: they resolve at draw time.
platform::Colour Nearest(const platform::Dc& dc, platform::Colour value) {
    return (value >> 24) != 0 ? value : dc.NearestColour(value);
}

} // namespace

// Only the high byte of each channel survives. Red 0xFFFF, green 0x8000, blue 0 and mode 0 give
// 0x000080FF, red lowest.
platform::Colour ColourRefOf(const RGBColour16& c) {
    return static_cast<platform::Colour>(c.red >> 8) |
           static_cast<platform::Colour>(c.green >> 8) << 8 |
           static_cast<platform::Colour>(c.blue >> 8) << 16 |
           static_cast<platform::Colour>(c.mode) << 24;
}

// The low byte of each channel becomes 0, so 0xFFFF sent through both conversions returns as
// 0xFF00. A platform colour survives the round trip unchanged.
RGBColour16 RGBColour16Of(platform::Colour value) {
    RGBColour16 c;
    c.red = static_cast<std::uint16_t>((value & 0xFFu) << 8);
    c.green = static_cast<std::uint16_t>(((value >> 8) & 0xFFu) << 8);
    c.blue = static_cast<std::uint16_t>(((value >> 16) & 0xFFu) << 8);
    c.mode = static_cast<std::uint8_t>(value >> 24);
    return c;
}

TWindowColours& WindowColours() {
    return Module().windowColours;
}

bool PrintingFlag() {
    return Module().printing;
}

void SetPrintingFlag(bool printing) {
    Module().printing = printing;
}

// An override, when set, decides alone; otherwise the system's kind is looked up at each call.
bool IsNTFamilySystem() {
    if (Module().ntFamily) {
        return *Module().ntFamily;
    }
    const std::int32_t kind = GetTheSystemInfo().osKind;
    return kind == kOSKindNT351 || kind == kOSKindNT40 || kind == kOSKindNT50;
}

void SetNTFamilyOverride(std::optional<bool> answer) {
    Module().ntFamily = answer;
}

// Off the NT family the limits themselves do not pass: 32766 fits, 32767 does not.
bool FitsDeviceCoordinates(platform::Point p) {
    return IsNTFamilySystem() ||
           (p.x > -kShortLimit && p.x < kShortLimit && p.y > -kShortLimit && p.y < kShortLimit);
}

std::int32_t ClampToDeviceCoordinate(std::int32_t value) {
    return IsNTFamilySystem() ? value : std::clamp(value, -kShortLimit, kShortLimit);
}

void ClampPointToDevice(platform::Point* p) {
    p->x = ClampToDeviceCoordinate(p->x);
    p->y = ClampToDeviceCoordinate(p->y);
}

void ClampRectToDevice(platform::Rect* r) {
    r->left = ClampToDeviceCoordinate(r->left);
    r->top = ClampToDeviceCoordinate(r->top);
    r->right = ClampToDeviceCoordinate(r->right);
    r->bottom = ClampToDeviceCoordinate(r->bottom);
}

// TPortPen -------------------------------------------------------------------------------------

TPortPen::TPortPen(platform::Dc* const* contextRef, int kind, std::int32_t pattern,
                   std::int32_t penWidth)
    : context(contextRef) {
    // Without a context nothing is created. The pointer is read afresh in each later call, so the
    // pen can still be created once a context is there.
    if (*context == nullptr) {
        return;
    }
    switch (kind) {
    case 0:
        CreatePatternPen(pattern, penWidth, 0);
        break;
    case 1:
        CreateSolidPen(false, 1, (*context)->TextColour());
        break;
    case 2:
        CreateSolidPen(true, 0, 0);
        break;
    default:
        break;
    }
}

bool TPortPen::CreatePatternPen(std::int32_t pattern, std::int32_t penWidth,
                                std::int32_t penStyle, double exactWidth) {
    platform::Dc* dc = *context;
    if (dc == nullptr) {
        return false;
    }
    // The old pen goes before the new one is made. If creation fails, the context is left with the
    // object selected before this class's pen, and the width reads 1.
    Release();
    const platform::Colour colour = dc->TextColour();
    bool geometric = false;
    std::int32_t cosmeticStyle = penStyle;
    // A solid style leaves the choice to the pattern: 1 is a plain line at any width, 3 a dotted
    // and 12 a dashed one at width 1 only. Pattern 3 at width 2 is thus geometric. Any other style
    // except the null pen is cosmetic only at width 1.
    if (penStyle == platform::kPenSolid) {
        if (pattern == 1) {
            cosmeticStyle = platform::kPenSolid;
        } else if (pattern == 3 && penWidth == 1) {
            cosmeticStyle = platform::kPenDot;
        } else if (pattern == 12 && penWidth == 1) {
            cosmeticStyle = platform::kPenDash;
        } else {
            geometric = true;
        }
    } else if (penStyle != platform::kPenNull) {
        geometric = penWidth != 1;
    }
    platform::ObjectHandle made = 0;
    if (penStyle == platform::kPenNull) {
        made = platform::CreatePen(platform::kPenNull, 0, colour);
    } else if (!geometric) {
        // The exact width counts only for a plain solid pen; otherwise the whole width is used.
        made = cosmeticStyle == platform::kPenSolid && exactWidth > 0.0
                   ? platform::CreateExactPen(exactWidth, colour)
                   : platform::CreatePen(cosmeticStyle, penWidth, colour);
    } else {
        // A pattern pen needs the NT family and the shared bitmap, which exists only after
        // InitPatterns. Elsewhere, or when that creation fails, a geometric pen in the text colour
        // stands in.
        if (IsNTFamilySystem()) {
            if (PatternCount() == 0) {
                InitPatterns();
            }
            made = platform::CreateBitmapPatternPen(penWidth, true, GetPatternBitmap(pattern));
        }
        if (made == 0) {
            made = platform::CreateGeometricPen(penWidth, true, nullptr, colour);
        }
    }
    if (!Select(made)) {
        return false;
    }
    width = penWidth;
    // An exact width that was not used is recorded as 0: 2.5 is kept with pattern 1 in solid
    // style, but dropped with pattern 4.
    exact = !geometric && cosmeticStyle == platform::kPenSolid && exactWidth > 0.0 ? exactWidth
                                                                                  : 0.0;
    style = penStyle;
    return true;
}

bool TPortPen::CreateSolidPen(bool null, std::int32_t penWidth, platform::Colour colour) {
    if (*context == nullptr) {
        return false;
    }
    Release();
    const platform::ObjectHandle made =
        null ? platform::CreatePen(platform::kPenNull, 0, colour)
             : platform::CreatePen(platform::kPenSolid, penWidth, colour);
    if (!Select(made)) {
        return false;
    }
    width = null ? 0 : penWidth;
    exact = 0.0;
    style = null ? platform::kPenNull : platform::kPenSolid;
    return true;
}

// Takes ownership of the new pen: it is either held for Release or deleted here when the context
// refuses it. Release must have run before, or previous would be a pen of this class instead of
// the object found in the context.
bool TPortPen::Select(platform::ObjectHandle made) {
    if (made == 0) {
        return false;
    }
    const platform::ObjectHandle replaced = (*context)->SelectObject(made);
    if (replaced == 0) {
        platform::DeleteObject(made);
        return false;
    }
    pen = made;
    previous = replaced;
    return true;
}

void TPortPen::Release() {
    platform::Dc* dc = *context;
    if (previous != 0 && dc != nullptr && pen != 0) {
        // The earlier object is put back only if this pen is still the selected one, so a pen
        // selected by someone else stays. Deselecting comes first because the platform does not
        // delete a selected pen.
        if (dc->CurrentObject(platform::ObjectKind::kPen) == pen) {
            SelectOrFallback(*dc, previous, platform::ObjectKind::kPen, platform::kStockBlackPen);
        }
        if (platform::DeleteObject(pen)) {
            pen = 0;
        }
    }
    // With previous at 0, a second Release deselects and deletes nothing.
    previous = 0;
    width = 1;
}

// TPortBrush -----------------------------------------------------------------------------------

bool TPortBrush::CreateSolid(platform::Colour colour) {
    if (*context == nullptr) {
        return false;
    }
    Release();
    return Select(platform::CreateSolidBrush(colour));
}

bool TPortBrush::CreatePatternBrush(std::int32_t pattern) {
    if (*context == nullptr) {
        return false;
    }
    Release();
    // GetPatternBitmap has no bitmap to give before InitPatterns, so the first brush sets up the
    // table.
    if (PatternCount() == 0) {
        InitPatterns();
    }
    return Select(platform::CreateBitmapPatternBrush(GetPatternBitmap(pattern)));
}

// The origin is set before the selection because the platform applies it to the next brush
// selected; patterns then line up from the context's corner. As with the pen, a brush the context
// refuses is deleted here.
bool TPortBrush::Select(platform::ObjectHandle made) {
    if (made == 0) {
        return false;
    }
    (*context)->SetBrushOrigin({0, 0});
    const platform::ObjectHandle replaced = (*context)->SelectObject(made);
    if (replaced == 0) {
        platform::DeleteObject(made);
        return false;
    }
    brush = made;
    previous = replaced;
    return true;
}

void TPortBrush::Release() {
    platform::Dc* dc = *context;
    if (previous != 0 && dc != nullptr && brush != 0) {
        // A brush that is no longer the selected one is deleted without touching the present
        // selection.
        if (dc->CurrentObject(platform::ObjectKind::kBrush) == brush) {
            SelectOrFallback(*dc, previous, platform::ObjectKind::kBrush,
                             platform::kStockBlackBrush);
        }
        if (platform::DeleteObject(brush)) {
            brush = 0;
        }
    }
    previous = 0;
}

// TGraphicsPort --------------------------------------------------------------------------------

TGraphicsPort::TGraphicsPort(platform::WindowSurface* surface) : window(surface) {
    foreColour = RGBColour16Of(platform::SystemColour(platform::kColourWindowText));
    backColour = RGBColour16Of(platform::SystemColour(platform::kColourWindow));
}

// The current port is cleared first so that no one reaches a destroyed port through CurrentPort.
// For a port destroyed while drawing, the objects must leave the context before the window's
// device is released.
TGraphicsPort::~TGraphicsPort() {
    if (CurrentPort() == this) {
        SetCurrentPort(nullptr);
    }
    paletteSelection.Release();
    font.ReleaseFont();
    pen.Release();
    brush.Release();
    if (windowContextAttached && window != nullptr) {
        window->ReleaseDevice();
    }
}

// Only the outermost call opens anything and answers true. A nested one just raises the depth and
// ignores its dc and doubleBuffer, yet still needs its own EndDrawing.
bool TGraphicsPort::BeginDrawing(platform::Dc* dc, bool doubleBuffer) {
    if (++depth != 1) {
        return false;
    }
    // A context passed in wins over the window's device, and the screen is the last resort. Only
    // the window's device is marked as attached, so EndDrawing never releases a context the caller
    // supplied.
    if (dc != nullptr) {
        context = dc;
    } else if (window != nullptr) {
        context = &window->Device();
        windowContextAttached = true;
    } else {
        context = &ScreenContext();
    }
    // The buffer takes the window's size if there is a window, else the context's. Printing is
    // never buffered, and if the buffer cannot be created, drawing goes straight to the context.
    if (doubleBuffer && context != nullptr && !IsPortPrinting(this)) {
        auto made = std::make_unique<TOffscreenDC>();
        TSize size{context->Width(), context->Height()};
        if (window != nullptr) {
            size = {window->Width(), window->Height()};
        }
        if (made->CreateSized(size, context, false)) {
            buffer = std::move(made);
            context = buffer.get();
        }
    }
    WindowColours().text = RGBColour16Of(platform::SystemColour(platform::kColourWindowText));
    WindowColours().window = RGBColour16Of(platform::SystemColour(platform::kColourWindow));
    pen.CreatePatternPen(1, 1, 0);
    brush.CreatePatternBrush(1);
    font.CreateAndSelect(true);
    context->SetRasterMode(platform::kModeCopyPen);
    context->SetTextAlign(platform::kAlignBaseline | platform::kAlignUpdatePosition);
    context->SetBackgroundMode(platform::kBackTransparent);
    context->SetArcDirection(platform::kArcCounterClockwise);
    // The clip and the stored colours come after the context is chosen, since both are applied to
    // it. The pen above was made in the context's earlier text colour; SetForeColour remakes it
    // where the colour changes.
    ResetClip();
    SetForeColour(foreColour);
    SetBackColour(backColour);
    return true;
}

bool TGraphicsPort::EndDrawing() {
    if (depth <= 0) {
        return false;
    }
    // Only the call that matches the outermost BeginDrawing closes the context and answers true;
    // without an open level the depth stays at 0.
    if (--depth != 0) {
        return false;
    }
    if (context != nullptr) {
        // The order matters: the picture is copied out, the objects leave the buffer while it is
        // still the context, and its reference context is fetched before the buffer is destroyed.
        if (buffer != nullptr) {
            buffer->CopyToDC({0, 0, buffer->Width(), buffer->Height()}, {0, 0});
        }
        pen.Release();
        brush.Release();
        font.ReleaseFont();
        if (buffer != nullptr) {
            context = buffer->GetReferenceContext();
            buffer.reset();
        }
        if (windowContextAttached) {
            windowContextAttached = false;
            if (window != nullptr) {
                window->ReleaseDevice();
            }
        }
        context = nullptr;
    }
    return true;
}

// The arguments are read before CreatePatternPen releases the old pen, which resets the width to
// 1.
void TGraphicsPort::RecreatePen() {
    pen.CreatePatternPen(pattern, pen.Width(), pen.Style(), pen.ExactWidth());
}

void TGraphicsPort::SetPen(std::int32_t newPattern, std::int32_t width, std::int32_t style) {
    SetPenKeeping(newPattern, width, style, 0.0);
}

// Identical settings rebuild nothing, and a new width or style alone remakes only the pen. The
// brush follows a change of pattern, and only if the pen could be made: going from pattern 1 to 3
// remakes both, going on to width 2 only the pen.
void TGraphicsPort::SetPenKeeping(std::int32_t newPattern, std::int32_t width, std::int32_t style,
                                  double exactWidth) {
    if (newPattern == pattern) {
        if (width != pen.Width() || style != pen.Style() || exactWidth != pen.ExactWidth()) {
            pen.CreatePatternPen(newPattern, width, style, exactWidth);
        }
        return;
    }
    pattern = newPattern;
    if (pen.CreatePatternPen(newPattern, width, style, exactWidth)) {
        brush.CreatePatternBrush(newPattern);
    }
}

void TGraphicsPort::SetPenPattern(std::int32_t newPattern) {
    SetPenKeeping(newPattern, pen.Width(), pen.Style(), pen.ExactWidth());
}

void TGraphicsPort::SetPenStyle(std::int32_t style) {
    SetPenKeeping(pattern, pen.Width(), style, pen.ExactWidth());
}

// Only h counts, cut to 16 bits: 65537 becomes 1. Going through SetPen also drops an exact width.
void TGraphicsPort::SetPenSize(std::int32_t h, std::int32_t /*v*/) {
    SetPen(pattern, static_cast<std::int16_t>(h), pen.Style());
}

// NaN, infinity, zero and negative widths give a pen of width 1, and anything above 1000 is held
// at 1000. The whole width is rounded but at least 1: 2.5 gives 3, and 0.3 gives 1 with 0.3 kept
// as the exact width.
void TGraphicsPort::SetPenWidthExact(double pixels) {
    if (!std::isfinite(pixels) || !(pixels > 0.0)) {
        SetPenSize(1, 1);
        return;
    }
    const double held = std::min(pixels, 1000.0);
    const auto whole = static_cast<std::int32_t>(std::max(1L, std::lround(held)));
    SetPenKeeping(pattern, whole, pen.Style(), held);
}

void TGraphicsPort::ResetPen() {
    SetPen(1, 1, 0);
    SetPenMode(platform::kModeCopyPen);
}

// A mode outside 1..15, or a call without a context, changes nothing and hands the argument back;
// otherwise the answer is the context's.
std::int32_t TGraphicsPort::SetPenMode(std::int32_t mode) {
    const auto m = static_cast<std::int16_t>(mode);
    if (m < 1 || m > 15 || context == nullptr) {
        return mode;
    }
    return context->SetRasterMode(m);
}

// Without a context, h, v and mode keep what the caller had in them. Both sizes report the pen's
// single width.
void TGraphicsPort::GetPenState(PenState* out) const {
    if (context != nullptr) {
        out->h = context->CurrentPosition().x;
        out->v = context->CurrentPosition().y;
        out->mode = context->RasterMode();
    }
    out->sizeH = pen.Width();
    out->sizeV = pen.Width();
    out->exactWidth = pen.ExactWidth();
    out->pattern = pattern;
    out->style = pen.Style();
}

void TGraphicsPort::SetPenState(const PenState& state) {
    if (context != nullptr) {
        context->MoveTo({state.h, state.v});
    }
    // The width comes from sizeH; sizeV is not read.
    SetPenKeeping(state.pattern, state.sizeH, state.style, state.exactWidth);
    if (context != nullptr) {
        context->SetRasterMode(state.mode);
    }
}

void TGraphicsPort::SetForeColour(const RGBColour16& colour) {
    SetForeColourRef(ColourRefOf(colour));
}

void TGraphicsPort::SetBackColour(const RGBColour16& colour) {
    SetBackColourRef(ColourRefOf(colour));
}

// Without a context the colour is only stored, and BeginDrawing applies it. With one, the context
// receives the value as asked, while the port remembers the nearest colour the device has.
void TGraphicsPort::SetForeColourRef(platform::Colour value) {
    if (context == nullptr) {
        foreColour = RGBColour16Of(value);
        return;
    }
    const platform::Colour nearest = Nearest(*context, value);
    foreColour = RGBColour16Of(nearest);
    const platform::Colour previous = context->SetTextColour(value);
    if (previous == nearest) {
        return;
    }
    // These pens have the text colour built in when they are made, so a new colour means a new
    // pen. A bitmap pattern pen is created without a colour and needs no remaking.
    const bool cosmetic = pattern == 1 || ((pattern == 3 || pattern == 12) && pen.Width() == 1);
    if (cosmetic) {
        RecreatePen();
    }
    if (pattern == 1) {
        brush.CreatePatternBrush(pattern);
    }
}

void TGraphicsPort::SetBackColourRef(platform::Colour value) {
    if (context == nullptr) {
        backColour = RGBColour16Of(value);
        return;
    }
    backColour = RGBColour16Of(Nearest(*context, value));
    context->SetBackColour(value);
}

// The flag in the top byte makes Nearest pass the index through, and the port's stored colour
// keeps it in the mode byte. Index 300, 0x012C, is held as red 0x2C00 and green 0x0100 and
// converts back intact.
void TGraphicsPort::SetForePaletteIndex(std::uint16_t index) {
    SetForeColourRef(kPaletteIndexFlag | index);
}

void TGraphicsPort::SetBackPaletteIndex(std::uint16_t index) {
    SetBackColourRef(kPaletteIndexFlag | index);
}

bool TPaletteSelection::Select(platform::ObjectHandle newPalette, bool background) {
    platform::Dc* dc = *context;
    if (dc == nullptr || newPalette == 0) {
        return false;
    }
    const platform::ObjectHandle replaced = platform::SelectPalette(*dc, newPalette, background);
    if (replaced == platform::kInvalidPaletteSelection) {
        return false;
    }
    // Only the first selection records what was there before. After selecting A and then B,
    // Release puts back the original palette, not A.
    if (!selected) {
        previous = replaced;
    }
    palette = newPalette;
    selected = true;
    return true;
}

// The palette is deselected but not deleted; it stays the caller's. The record is cleared even if
// the context has gone.
void TPaletteSelection::Release() {
    platform::Dc* dc = *context;
    if (selected && dc != nullptr) {
        platform::SelectPalette(*dc, previous, false);
    }
    selected = false;
    palette = 0;
    previous = 0;
}

int TPaletteSelection::Realize() {
    platform::Dc* dc = *context;
    return dc != nullptr && selected ? platform::RealizePalette(*dc) : 0;
}

bool TGraphicsPort::SelectPalette(platform::ObjectHandle palette, bool background) {
    return paletteSelection.Select(palette, background);
}

void TGraphicsPort::ReleasePalette() {
    paletteSelection.Release();
}

int TGraphicsPort::RealizePalette() {
    return paletteSelection.Realize();
}

// The result is reset first, so it stays at its defaults without a context or when the index has
// no entry.
void TGraphicsPort::GetCurrentPaletteEntry(const platform::Dc* dc, int index, TPaletteRGB* out) {
    *out = TPaletteRGB{};
    if (dc == nullptr) {
        return;
    }
    platform::PaletteEntry entry;
    if (platform::GetPaletteEntries(platform::SelectedPalette(*dc), index, 1, &entry) == 1) {
        *out = {entry.red, entry.green, entry.blue};
    }
}

// Region 0 removes the clipping altogether; the remembered rectangle then becomes the whole port.
void TGraphicsPort::ResetClip() {
    if (context != nullptr) {
        context->SelectClipRegion(0);
    }
    clipRegion.Reset();
    GetPortRect(&clipRect);
}

void TGraphicsPort::SetClipRect(const platform::Rect& rect) {
    if (context != nullptr) {
        // The old clip must go first, because intersecting can only narrow it and the new
        // rectangle may reach beyond the old one.
        context->SelectClipRegion(0);
        // An empty rectangle leaves an empty clip: nothing is drawn.
        context->IntersectClipRect(IsEmpty(rect) ? platform::Rect{} : rect);
    }
    clipRegion.Reset();
    clipRect = rect;
}

// Only ever narrows the clip. {0, 0, 100, 100} clipped to {50, 50, 200, 200} leaves {50, 50, 100,
// 100}. A region is combined in place and has to be selected again, since the context clips with
// its own copy.
void TGraphicsPort::ClipToRect(const platform::Rect& rect) {
    if (!clipRegion) {
        SetClipRect(Intersection(clipRect, rect));
        return;
    }
    platform::Region inside(IsEmpty(rect) ? platform::Rect{} : rect);
    platform::CombineRegion(clipRegion.Get(), clipRegion.Get(), inside.Get(), platform::kRegionAnd);
    if (context != nullptr) {
        context->SelectClipRegion(clipRegion.Get());
    }
    clipRect = Intersection(clipRect, rect);
}

// Region 0 means the saved clip was a plain rectangle. Otherwise the port takes a copy, so the
// caller still owns the region it passed.
void TGraphicsPort::RestoreClip(const platform::Rect& rect, platform::ObjectHandle region) {
    if (region == 0) {
        SetClipRect(rect);
        return;
    }
    clipRegion.Reset(CopyOfRegion(region));
    if (context != nullptr) {
        context->SelectClipRegion(clipRegion.Get());
    }
    clipRect = rect;
}

bool TGraphicsPort::IsRecordingPicture() const {
    const auto* picture = dynamic_cast<const TkvPicture*>(context);
    return picture != nullptr && picture->RecordingState() == TkvPicture::kRecording;
}

// When printing, the answer is the frame of a picture being recorded, if the printing flag is set,
// or else the device's size. Otherwise a window's client area wins over the context's size, which
// serves only ports without a window.
void TGraphicsPort::GetPortRect(platform::Rect* out) const {
    if (context != nullptr && IsPortPrinting(this)) {
        if (PrintingFlag() && IsRecordingPicture()) {
            *out = static_cast<const TkvPicture*>(context)->Frame();
            return;
        }
        *out = {0, 0, context->Width(), context->Height()};
        return;
    }
    if (window == nullptr && context != nullptr) {
        *out = {0, 0, context->Width(), context->Height()};
        return;
    }
    GetWindowClientRect(out);
}

void TGraphicsPort::GetWindowClientRect(platform::Rect* out) const {
    *out = window != nullptr ? platform::Rect{0, 0, window->Width(), window->Height()}
                             : platform::Rect{};
}

// Planes count as well: one bit on each of four planes is a depth of 4. Without a context the
// answer is 4.
int TGraphicsPort::GetScreenDepth() const {
    return context != nullptr ? context->BitsPerPixel() * context->Planes() : 4;
}

void TGraphicsPort::GetMouse(platform::Point* out) const {
    *out = window != nullptr ? window->CursorPosition() : platform::Point{};
}

void TGraphicsPort::LocalToScreen(platform::Point* point) const {
    if (window != nullptr) {
        *point = window->ClientToScreen(*point);
    }
}

void TGraphicsPort::ScreenToLocal(platform::Point* point) const {
    if (window != nullptr) {
        *point = window->ScreenToClient(*point);
    }
}

void TGraphicsPort::LocalToScreen(platform::Rect* rect) const {
    platform::Point a{rect->left, rect->top};
    platform::Point b{rect->right, rect->bottom};
    LocalToScreen(&a);
    LocalToScreen(&b);
    *rect = {a.x, a.y, b.x, b.y};
}

void TGraphicsPort::ScreenToLocal(platform::Rect* rect) const {
    platform::Point a{rect->left, rect->top};
    platform::Point b{rect->right, rect->bottom};
    ScreenToLocal(&a);
    ScreenToLocal(&b);
    *rect = {a.x, a.y, b.x, b.y};
}

void TGraphicsPort::InvalidateArea(const platform::Rect* rect, bool erase) {
    if (window != nullptr) {
        window->Invalidate(rect, erase);
    }
}

void TGraphicsPort::ValidateArea(const platform::Rect* rect) {
    if (window != nullptr) {
        window->Validate(rect);
    }
}

void TGraphicsPort::SetWindowCursor(platform::CursorHandle cursor, bool force) {
    const bool shownAtOnce =
        force || (CurrentPort() == this && DrawingServices().IsFocusedUserControlWindow(window));
    if (shownAtOnce && window != nullptr && window->Cursor() == cursor) {
        return; // already on screen
    }
    // The surface's cursor is the one the window shows, so both branches set it.
    SetWindowClassCursor(window, cursor);
}

void SetWindowClassCursor(platform::WindowSurface* window, platform::CursorHandle cursor) {
    if (window != nullptr && cursor != nullptr) {
        window->SetCursor(cursor);
    }
}

// Current port and its colours -----------------------------------------------------------------

TGraphicsPort* CurrentPort() {
    return Module().current;
}

TGraphicsPort* SetCurrentPort(TGraphicsPort* port) {
    Module().current = port;
    return port;
}

// The flag makes every port count as printing, even a null one. Without it, the port needs an open
// context on a raster printer.
bool IsPortPrinting(const TGraphicsPort* port) {
    return PrintingFlag() || (port != nullptr && port->Context() != nullptr &&
                              port->Context()->Technology() == platform::kTechRasterPrinter);
}

// Without a current port neither colour is written, so callers must give both a value beforehand,
// as SaveColours does.
void GetPortColours(RGBColour16* fore, RGBColour16* back) {
    if (const TGraphicsPort* port = CurrentPort()) {
        *fore = port->ForeColour();
        *back = port->BackColour();
    }
}

void SetPortColours(const RGBColour16& fore, const RGBColour16& back) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->SetForeColour(fore);
        port->SetBackColour(back);
    }
}

void SetPortForeColour(const RGBColour16& colour) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->SetForeColour(colour);
    }
}

void SetPortBackColour(const RGBColour16& colour) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->SetBackColour(colour);
    }
}

void GetPortForeColour(RGBColour16* out) {
    RGBColour16 back;
    GetPortColours(out, &back);
}

void GetPortBackColour(RGBColour16* out) {
    RGBColour16 fore;
    GetPortColours(&fore, out);
}

void RestorePenState(const PenState& state) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->SetPenState(state);
    }
}

// Scope objects ---------------------------------------------------------------------------------

TPortGuard::TPortGuard(TGraphicsPort* guarded, platform::Dc* dc, PortGuardMode mode)
    : port(guarded) {
    // A null port makes the whole guard idle; the destructor then leaves the current port alone
    // too.
    if (port == nullptr) {
        return;
    }
    previous = CurrentPort();
    SetCurrentPort(port);
    if (mode != PortGuardMode::kMakeCurrent) {
        // a nested level too: the destructor pairs it
        port->BeginDrawing(dc, mode == PortGuardMode::kBeginBuffered);
        began = true;
    } else if (dc != nullptr) {
        port->SetContext(dc);
        // Follows SetContext because it clears the clip of the new context and measures the port
        // by it.
        port->ResetClip();
    }
}

TPortGuard::~TPortGuard() {
    if (port == nullptr) {
        return;
    }
    // Drawing ends before the earlier port becomes current again. Guards must be destroyed in
    // reverse order of creation for each to find the right port to put back.
    if (began) {
        port->EndDrawing();
    }
    SetCurrentPort(previous);
    port = nullptr;
    previous = nullptr;
}

bool TTempPort::Open(platform::Dc* dc, platform::WindowSurface* window, bool copyState) {
    if (dc == nullptr || window == nullptr) {
        return false;
    }
    // Closing comes before previous is read, so a reopened object remembers the port from before
    // its first opening and not its own. A refused call returns earlier and leaves an open port as
    // it is.
    Close();
    previous = CurrentPort();
    context = dc;
    port = std::make_unique<TGraphicsPort>(window);
    port->BeginDrawing(dc, false);
    if (copyState && previous != nullptr) {
        PenState state;
        previous->GetPenState(&state);
        port->SetPenState(state);
        port->Font().SetTextStyle(previous->Font().Style());
        port->SetForeColour(previous->ForeColour());
        port->SetBackColour(previous->BackColour());
    }
    SetCurrentPort(port.get());
    return true;
}

bool TTempPort::OpenForCurrentWindow(platform::Dc* dc, bool copyState) {
    const TGraphicsPort* current = CurrentPort();
    return Open(dc, current != nullptr ? current->Window() : nullptr, copyState);
}

void TTempPort::Close() {
    if (port == nullptr) {
        return;
    }
    port->EndDrawing();
    // The current port is cleared only if it is this one. A remembered port is then made current
    // whatever was current meanwhile; if there was none, another port made current since stays so.
    if (CurrentPort() == port.get()) {
        SetCurrentPort(nullptr);
    }
    port.reset();
    context = nullptr;
    if (previous != nullptr) {
        SetCurrentPort(previous);
    }
    previous = nullptr;
}

// Only the first SetClip or ClipTo takes effect until Restore, so the saved clip is always the one
// from before this object touched it.
void TClipSaver::SetClip(const platform::Rect& rect) {
    TGraphicsPort* port = CurrentPort();
    if (saved || port == nullptr) {
        return;
    }
    Save(*port);
    port->SetClipRect(rect);
}

void TClipSaver::ClipTo(const platform::Rect& rect) {
    TGraphicsPort* port = CurrentPort();
    if (saved || port == nullptr) {
        return;
    }
    Save(*port);
    port->ClipToRect(rect);
}

// The region is copied because the port replaces or changes its own as clips are set. A saved 0
// tells RestoreClip to go by the rectangle alone.
void TClipSaver::Save(const TGraphicsPort& port) {
    savedRect = port.ClipRect();
    savedRegion.Reset(port.ClipRegion() != 0 ? CopyOfRegion(port.ClipRegion()) : 0);
    saved = true;
}

void TClipSaver::Restore() {
    if (!saved) {
        return;
    }
    // The clip goes to the port current now, so the port it was saved from must be current again
    // by this time. Without one the saved clip is simply dropped.
    if (TGraphicsPort* port = CurrentPort()) {
        port->RestoreClip(savedRect, savedRegion.Get());
    }
    savedRegion.Reset();
    saved = false;
}

TDrawStateSaver::TDrawStateSaver() {
    if (const TGraphicsPort* port = CurrentPort()) {
        port->GetPenState(&state);
    }
    SaveColours();
}

// The colours go first, so that a pen remade by RestorePenState already takes the restored fore
// colour.
TDrawStateSaver::~TDrawStateSaver() {
    SetPortColours(fore, back);
    RestorePenState(state);
}

void TDrawStateSaver::SaveColours() {
    fore = RGBColour16{};
    back = RGBColour16{};
    GetPortColours(&fore, &back);
}

void EndPortStateGuard(TClipSaver* saver) {
    saver->Restore();
}

// The pointer's location must outlive this object, as the destructor reads it again and sets
// nothing if the context has closed meanwhile. A saved 0 means there is no mode to put back.
TRasterModeSaver::TRasterModeSaver(platform::Dc* const* contextRef) : context(contextRef) {
    if (*context != nullptr) {
        saved = (*context)->RasterMode();
    }
}

TRasterModeSaver::~TRasterModeSaver() {
    if (*context != nullptr && saved != 0) {
        (*context)->SetRasterMode(saved);
    }
}

TTextStyle* GetPortFontRecord(const TGraphicsPort& port, TTextStyle* out) {
    *out = port.Font().Style();
    return out;
}
