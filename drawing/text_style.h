// Text styles and port fonts: TTextStyle (a logical font and a point size), the six standard
// styles, the point and pixel conversions, TPortFont (a port's font per device context) and
// the font-family list of a device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/font_record.h"
#include "platform/draw_objects.h"

namespace platform {
class Dc;
struct TextMetrics;
} // namespace platform

// The screen's context (measures, draws nowhere), made on first use.
platform::Dc& ScreenContext();

// Points and device units by the context's logical pixels per inch (rounded). The value
// comes back unchanged without a context, or with printerOnly set on a context that is not
// a printer's.
std::int32_t PixelsToPointsX(const platform::Dc* dc, std::int32_t value, bool printerOnly);
std::int32_t PixelsToPointsY(const platform::Dc* dc, std::int32_t value, bool printerOnly);
std::int32_t PointsToPixelsX(const platform::Dc* dc, std::int32_t value, bool printerOnly);
std::int32_t PointsToPixelsY(const platform::Dc* dc, std::int32_t value, bool printerOnly);

constexpr int kStandardTextStyles = 6;

class TTextStyle {
public:
    // Logical font zero, then the face, character set and pitch of standard style fontIndex
    // (none outside 0..5) and the style bits (1 bold, 2 italic, 4 underline).
    explicit TTextStyle(int fontIndex = -1, std::int32_t points = 8, int styleBits = 0);
    explicit TTextStyle(const LogicalFont& font); // point size 0
    // The stored fields; the face read up to its first zero or 31 characters.
    static TTextStyle FromRecord(const FontRecord& record);
    FontRecord ToRecord() const;
    virtual ~TTextStyle() = default;
    TTextStyle(const TTextStyle&) = default;
    TTextStyle& operator=(const TTextStyle&) = default;

    bool SetFontIndex(int index); // false and unchanged outside 0..5
    void SetStyleBits(int bits);
    void SetBold(bool bold);
    void SetFaceName(std::string_view text); // at most 31 bytes kept

    // Height := -points in device pixels of the context (no context: -points); the plain
    // forms use the screen.
    void HeightFromPointSize(const platform::Dc* dc);
    void HeightFromPointSize();
    // Points from a character height (negative) or a cell height (positive, less the font's
    // internal leading on the context); a height of 0 changes nothing.
    void PointSizeFromHeight(const platform::Dc* dc);
    void PointSizeFromHeight();
    // Derives the height when it is 0, else the point size when that is 0 (no context: the
    // screen).
    void Complete(const platform::Dc* dc);

    LogicalFont logFont;
    std::int16_t styleWord = 0;
    std::int32_t pointSize = 0;
    std::uint8_t styleByte = 0;
    std::int16_t styleWord2 = 0;
};

// Builds the six standard styles once (the Japanese set when the country is Japan).
void BuildStandardTextStyles();
void FreeStandardTextStyles(); // at exit; a later build makes them again
// Copies standard style index (0..5; built on first use); out unchanged for another index.
void GetStandardTextStyle(TTextStyle* out, int index);
bool IsStandardFontIndex(int index);

// Text metrics of a context's selected font; all zero without a context.
void GetDCTextMetrics(platform::TextMetrics* out, const platform::Dc* dc);

// The font of one drawing port: follows the context the port draws on (*contextRef; null:
// no device, and creating or selecting does nothing).
class TPortFont {
public:
    explicit TPortFont(platform::Dc* const* contextRef); // standard style 4
    TPortFont(platform::Dc* const* contextRef, const LogicalFont& font, bool createNow);
    virtual ~TPortFont();
    TPortFont(const TPortFont&) = delete;
    TPortFont& operator=(const TPortFont&) = delete;

    void CreateAndSelect(bool recomputeHeight);
    bool SelectIntoDC(); // true when a font was replaced
    void ReleaseFont();
    void Recreate();
    void SetTextStyle(const TTextStyle& style);
    void SetFontIndex(int index);
    void SetStyleBits(int bits);
    void SetPointSize(std::int32_t points);
    void ComputeStyleHeight(TTextStyle* style) const;
    void GetMetrics(platform::TextMetrics* out) const;

    const TTextStyle& Style() const { return style; }
    platform::ObjectHandle FontHandle() const { return font; }
    platform::ObjectHandle PreviousFont() const { return previous; }

private:
    platform::Dc* Context() const { return *context; }

    platform::ObjectHandle font = 0;
    platform::ObjectHandle previous = 0;
    platform::Dc* const* context;
    TTextStyle style;
};

constexpr std::uint32_t kFontKindPrinter = 0x100;
constexpr std::uint32_t kFontKindTrueType = 0x200;
constexpr std::uint32_t kFontKindDevice = 0x400;

struct FontFamilyEntry {
    std::string family;
    std::string script;
    std::uint8_t charSet = 0;
    std::uint8_t pitchAndFamily = 0;
    std::uint32_t kindBits = 0;
};

class TFontFamilyList {
public:
    // Refills the list with the families of a printer's context, or of the screen when null.
    void Enumerate(const platform::Dc* context, std::uint8_t charSet);
    // Appends one family; Macintosh sets (77), and vertical faces ("@") with double-byte
    // support, are skipped.
    void AddFont(const LogicalFont& font, std::uint32_t kindBits, const std::string& script);
    const std::vector<FontFamilyEntry>& Entries() const { return entries; }

private:
    std::vector<FontFamilyEntry> entries;
};
