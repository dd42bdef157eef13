// Text styles, the standard styles, the unit conversions, port fonts and font families.
#include "drawing/text_style.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "foundation/system_info.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "platform/logical_font.h"

namespace {

// The search stops one short of the end, so a face with no zero in its first 31 bytes is cut at
// byte 31. Everything from the terminator on is zeroed too, leaving no stale bytes behind a short
// name.
void TerminateFace(std::array<char, 32>* face) {
    const auto end = std::find(face->begin(), face->end() - 1, '\0');
    std::fill(end, face->end(), '\0');
}

// Shared body of the four unit conversions: 72 points make an inch, so at 96 pixels per inch 12
// pixels become 9 points, and 9 points become 12 pixels.
std::int32_t Convert(const platform::Dc* dc, std::int32_t value, bool printerOnly, bool toPoints,
                     bool vertical) {
    if (dc == nullptr || (printerOnly && dc->Technology() != platform::kTechRasterPrinter)) {
        return value;
    }
    const int ppi = vertical ? dc->PixelsPerInchY() : dc->PixelsPerInchX();
    return toPoints ? platform::MulDiv(value, 72, ppi) : platform::MulDiv(value, ppi, 72);
}

// One row of a standard style table; the row number is the font index that callers pass.
struct StandardEntry {
    const char* face;
    std::uint8_t charSet;
    std::uint8_t pitchAndFamily;
    std::int32_t points;
};

constexpr char kGothicFace[] = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";

constexpr std::array<StandardEntry, kStandardTextStyles> kWestern = {{
    {"System", 0, 0x00, 8},
    {"Arial", 0, 0x00, 8},
    {"Arial", 0, 0x22, 9},
    {"Symbol", 0, 0x00, 8},
    {"Small Fonts", 0, 0x00, 7},
    {"Courier New", 0, 0x00, 8},
}};

constexpr std::array<StandardEntry, kStandardTextStyles> kJapanese = {{
    {kGothicFace, 128, 0x00, 9},
    {"", 128, 0xFF, 9},
    {"Arial", 128, 0x22, 10},
    {"Symbol", 128, 0x00, 8},
    {"", 128, 0xFF, 8},
    {"", 128, 0xFF, 8},
}};

struct StandardStyles {
    bool built = false;
    std::vector<TTextStyle> styles;
};

StandardStyles& Standard() {
    static StandardStyles standard;
    return standard;
}

// The pointer refers into the shared vector, so it is good only until FreeStandardTextStyles. The
// index is tested before building, which lets a lookup of -1 return without starting a build.
const TTextStyle* StandardStyle(int index) {
    if (!IsStandardFontIndex(index)) {
        return nullptr;
    }
    BuildStandardTextStyles();
    return &Standard().styles[static_cast<std::size_t>(index)];
}

} // namespace

platform::Dc& ScreenContext() {
    static platform::ScreenDevice screen;
    return screen;
}

std::int32_t PixelsToPointsX(const platform::Dc* dc, std::int32_t value, bool printerOnly) {
    return Convert(dc, value, printerOnly, true, false);
}
std::int32_t PixelsToPointsY(const platform::Dc* dc, std::int32_t value, bool printerOnly) {
    return Convert(dc, value, printerOnly, true, true);
}
std::int32_t PointsToPixelsX(const platform::Dc* dc, std::int32_t value, bool printerOnly) {
    return Convert(dc, value, printerOnly, false, false);
}
std::int32_t PointsToPixelsY(const platform::Dc* dc, std::int32_t value, bool printerOnly) {
    return Convert(dc, value, printerOnly, false, true);
}

// TTextStyle ---------------------------------------------------------------------------------

TTextStyle::TTextStyle(int fontIndex, std::int32_t points, int styleBits) : pointSize(points) {
    SetFontIndex(fontIndex);
    SetStyleBits(styleBits);
}

TTextStyle::TTextStyle(const LogicalFont& font) : logFont(font) {}

TTextStyle TTextStyle::FromRecord(const FontRecord& record) {
    TTextStyle style(record.logFont);
    // The stored face may fill all 32 bytes without a zero, so it is terminated before anything
    // reads it as a string.
    TerminateFace(&style.logFont.faceName);
    style.styleWord = record.styleWord;
    style.pointSize = record.pointSize;
    style.styleByte = record.styleByte;
    style.styleWord2 = record.styleWord2;
    return style;
}

FontRecord TTextStyle::ToRecord() const {
    FontRecord record;
    record.logFont = logFont;
    // logFont is public and can be written directly, so the face is terminated again on the way
    // out.
    TerminateFace(&record.logFont.faceName);
    record.styleWord = styleWord;
    record.pointSize = pointSize;
    record.styleByte = styleByte;
    record.styleWord2 = styleWord2;
    return record;
}

// Takes over only face, character set and pitch. Weight, italic, underline, height and point size
// stay as they were, so the standard style's own point size is not adopted.
bool TTextStyle::SetFontIndex(int index) {
    const TTextStyle* standard = StandardStyle(index);
    if (standard == nullptr) {
        return false;
    }
    logFont.faceName = standard->logFont.faceName;
    logFont.charSet = standard->logFont.charSet;
    logFont.pitchAndFamily = standard->logFont.pitchAndFamily;
    return true;
}

// Sets all three attributes, so a clear bit turns its attribute off: 5 gives weight 700, no
// italic, underlined.
void TTextStyle::SetStyleBits(int bits) {
    logFont.weight = (bits & 1) != 0 ? 700 : 400;
    logFont.italic = (bits & 2) != 0 ? 1 : 0;
    logFont.underline = (bits & 4) != 0 ? 1 : 0;
}

void TTextStyle::SetBold(bool bold) {
    logFont.weight = bold ? 700 : 400;
}

void TTextStyle::SetFaceName(std::string_view text) {
    logFont.faceName.fill('\0');
    // One byte is kept back for the terminator: a 40-byte name is cut to 31.
    const std::size_t n = std::min(text.size(), logFont.faceName.size() - 1);
    std::copy_n(text.begin(), n, logFont.faceName.begin());
    TerminateFace(&logFont.faceName);
}

void TTextStyle::HeightFromPointSize(const platform::Dc* dc) {
    // A negative height asks the font mapper for a character height, a positive one for a cell
    // height. 9 points at 96 pixels per inch give -12.
    logFont.height = -PointsToPixelsY(dc, pointSize, false);
}

void TTextStyle::HeightFromPointSize() {
    HeightFromPointSize(&ScreenContext());
}

// Without a context a negative height is taken over unconverted (-12 gives 12), while a positive
// one is measured on the screen.
void TTextStyle::PointSizeFromHeight(const platform::Dc* dc) {
    const std::int32_t h = logFont.height;
    if (h < 0) {
        pointSize = PixelsToPointsY(dc, -h, false);
    } else if (h > 0) {
        // A cell height: the character height is the cell less the font's internal leading.
        const platform::Dc& measure = dc != nullptr ? *dc : ScreenContext();
        platform::TextMetrics metrics;
        platform::Font cell(logFont);
        // Selecting a font needs a non-const context; the earlier font is put back below, so the
        // caller's selection is unchanged afterwards.
        auto& device = const_cast<platform::Dc&>(measure);
        const platform::ObjectHandle old = device.SelectObject(cell.Get());
        const bool measured = old != 0 && device.GetTextMetrics(&metrics);
        // The old font must go back before cell leaves scope, since a font cannot be deleted while
        // a context holds it.
        if (old != 0) {
            device.SelectObject(old);
        }
        // A cell of 16 with internal leading 3 leaves 13, which at 96 pixels per inch rounds to 10
        // points. If measuring failed, the whole cell height is used.
        const std::int32_t character = measured ? h - metrics.internalLeading : h;
        pointSize = PixelsToPointsY(&measure, character, false);
    }
}

void TTextStyle::PointSizeFromHeight() {
    PointSizeFromHeight(&ScreenContext());
}

// The height is looked at first, and when both values are set neither changes, even if they
// disagree.
void TTextStyle::Complete(const platform::Dc* dc) {
    const platform::Dc* context = dc != nullptr ? dc : &ScreenContext();
    if (logFont.height == 0) {
        HeightFromPointSize(context);
    } else if (pointSize == 0) {
        PointSizeFromHeight(context);
    }
}

// Standard styles ------------------------------------------------------------------------------

void BuildStandardTextStyles() {
    StandardStyles& s = Standard();
    if (s.built) {
        return;
    }
    const TSystemInfo& info = GetTheSystemInfo();
    const auto& table = info.country == 4 ? kJapanese : kWestern;
    // The index -1 matters: a valid one would make the constructor look up a standard style and
    // enter this function again before built is set.
    s.styles.assign(kStandardTextStyles, TTextStyle(-1, 8, 0));
    for (std::size_t i = 0; i < table.size(); ++i) {
        TTextStyle& style = s.styles[i];
        // The stock font is fetched first so that the table's face, character set and pitch
        // override it; the fields not set below keep its values.
        if (info.dbcsEnabled != 0) {
            GetStockGuiFont(&style.logFont);
        }
        // An entry without face text keeps the face the style already has.
        if (table[i].face[0] != '\0') {
            style.SetFaceName(table[i].face);
        }
        style.logFont.charSet = table[i].charSet;
        style.logFont.pitchAndFamily = table[i].pitchAndFamily;
        style.pointSize = table[i].points;
    }
    // Set last, so a build that is cut short by an exception starts over at the next call.
    s.built = true;
}

// Clearing the flag along with the vector makes the next lookup rebuild instead of indexing an
// empty vector.
void FreeStandardTextStyles() {
    Standard().styles.clear();
    Standard().built = false;
}

void GetStandardTextStyle(TTextStyle* out, int index) {
    if (const TTextStyle* standard = StandardStyle(index)) {
        *out = *standard;
    }
}

bool IsStandardFontIndex(int index) {
    return index >= 0 && index < kStandardTextStyles;
}

void GetDCTextMetrics(platform::TextMetrics* out, const platform::Dc* dc) {
    *out = platform::TextMetrics{};
    out->weight = 0;
    if (dc != nullptr) {
        dc->GetTextMetrics(out);
    }
}

// TPortFont ------------------------------------------------------------------------------------

TPortFont::TPortFont(platform::Dc* const* contextRef) : context(contextRef) {
    GetStandardTextStyle(&style, 4);
}

TPortFont::TPortFont(platform::Dc* const* contextRef, const LogicalFont& logFont, bool createNow)
    : context(contextRef), style(logFont) {
    if (createNow && Context() != nullptr) {
        // False keeps the height given in the logical font; the point size is still 0 here and
        // would otherwise turn it into 0.
        CreateAndSelect(false);
    }
}

TPortFont::~TPortFont() {
    if (font != 0) {
        // Deselects the font first, because a selected font cannot be deleted. ReleaseFont may
        // already delete it and zero the handle; the call below covers a font that was not the
        // context's current one.
        ReleaseFont();
        platform::DeleteObject(font); // refused while another context still holds it
        font = 0;
    }
}

// Replaces the port's font: the old one is released and deleted, then the new one is created from
// the style and selected. Without a context nothing happens, and the style waits for a later call.
void TPortFont::CreateAndSelect(bool recomputeHeight) {
    platform::Dc* dc = Context();
    if (dc == nullptr) {
        return;
    }
    if (font != 0) {
        ReleaseFont();
        // The handle no longer names an object, so it is dropped without a delete.
        if (font != 0 && platform::KindOfObject(font) == platform::ObjectKind::kNone) {
            font = 0;
        }
        if (font != 0 && platform::DeleteObject(font)) {
            font = 0; // a handle no context holds any more
        }
    }
    // Must come before creation, which reads the height from the logical font.
    if (recomputeHeight) {
        style.HeightFromPointSize(dc);
    }
    const platform::ObjectHandle made = platform::CreateFontObject(style.logFont);
    if (made == 0) {
        return;
    }
    font = made;
    SelectIntoDC();
}

bool TPortFont::SelectIntoDC() {
    platform::Dc* dc = Context();
    if (dc == nullptr || font == 0) {
        return false;
    }
    const platform::ObjectHandle replaced = dc->SelectObject(font);
    if (replaced == 0) {
        return false;
    }
    // Selecting our font a second time returns our own handle. Recording that would lose the font
    // ReleaseFont has to put back.
    if (replaced != font) {
        previous = replaced;
    }
    return true;
}

// Undoes SelectIntoDC. If another font has been selected since, that selection stays and our
// handle is kept; only the remembered font is forgotten.
void TPortFont::ReleaseFont() {
    platform::Dc* dc = Context();
    if (dc == nullptr || previous == 0 || font == 0) {
        return;
    }
    if (dc->CurrentObject(platform::ObjectKind::kFont) == font) {
        // The remembered font may have been deleted meanwhile; a stock font then takes its place,
        // so that ours still gets deselected and can be deleted.
        const bool usable = platform::KindOfObject(previous) == platform::ObjectKind::kFont;
        dc->SelectObject(usable ? previous
                                : platform::GetStockObject(platform::kStockFixedAnsiFont));
        if (platform::DeleteObject(font)) {
            font = 0;
        }
    }
    previous = 0;
}

void TPortFont::Recreate() {
    if (Context() != nullptr) {
        CreateAndSelect(true);
    }
}

void TPortFont::SetTextStyle(const TTextStyle& newStyle) {
    style = newStyle;
    // Recreate derives the height from the point size, so a style with only a height needs its
    // point size first: at 96 pixels per inch -12 gives 9 points, then -12 again. When both are
    // set, the point size wins.
    style.Complete(Context());
    Recreate();
}

void TPortFont::SetFontIndex(int index) {
    // An index outside the range leaves the style alone, but the font is still made anew.
    style.SetFontIndex(index);
    Recreate();
}

void TPortFont::SetStyleBits(int bits) {
    style.SetStyleBits(bits);
    Recreate();
}

void TPortFont::SetPointSize(std::int32_t points) {
    style.pointSize = points;
    // Recreate does nothing without a context, so the height is set here as well; it is then
    // simply minus the points.
    style.HeightFromPointSize(Context());
    Recreate();
}

void TPortFont::ComputeStyleHeight(TTextStyle* other) const {
    other->HeightFromPointSize(Context());
}

// Measures whatever font the context has selected, which need not be this object's.
void TPortFont::GetMetrics(platform::TextMetrics* out) const {
    GetDCTextMetrics(out, Context());
}

// TFontFamilyList ------------------------------------------------------------------------------

void TFontFamilyList::Enumerate(const platform::Dc* dc, std::uint8_t charSet) {
    entries.clear();
    const platform::Dc& device = dc != nullptr ? *dc : ScreenContext();
    // Any context passed in counts as a printer's; its technology is not checked.
    const bool printer = dc != nullptr;
    for (const platform::FontFamilyEntry& e : platform::EnumerateFontFamilies(device, charSet)) {
        const bool trueType = (e.kindBits & kFontKindTrueType) != 0;
        std::uint32_t kind = trueType ? kFontKindTrueType : 0;
        if (printer) {
            // A printer family is 0x300 when TrueType and 0x500 otherwise; a screen family is
            // 0x200 or 0.
            kind = kFontKindPrinter | (trueType ? kFontKindTrueType : kFontKindDevice);
        }
        LogicalFont font;
        font.charSet = e.charSet;
        font.pitchAndFamily = e.pitchAndFamily;
        TTextStyle named(font);
        named.SetFaceName(e.family);
        AddFont(named.logFont, kind, e.script);
    }
}

void TFontFamilyList::AddFont(const LogicalFont& font, std::uint32_t kindBits,
                              const std::string& script) {
    if (font.charSet == 77 || (GetTheSystemInfo().dbcsEnabled != 0 && font.faceName[0] == '@')) {
        return;
    }
    // Works on a terminated copy, because the string built below reads up to the first zero.
    // Repeated families are appended again, not merged.
    std::array<char, 32> face = font.faceName;
    TerminateFace(&face);
    entries.push_back({face.data(), script, font.charSet, font.pitchAndFamily, kindBits});
}
