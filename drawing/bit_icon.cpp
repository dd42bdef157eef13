// One-bit glyphs, the icon list and the drawing of the application's images.
#include "drawing/bit_icon.h"

#include <cctype>
#include <vector>

#include "drawing/bitmap_dib.h"
#include "drawing/drawing_services.h"
#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/file.h"
#include "platform/bitmap.h"
#include "platform/dib.h"
#include "platform/font.h"

namespace {

// The built-in glyphs 1 to 10, all 16 pixels with the hot spot (0, 0).
const char* const kGlyphs[] = {
    // 1: arrow pointing left, outline
    "000000800180028004F80808100820081008080804F802800180008000000000",
    // 2: arrow pointing left, filled
    "000000800180038007F80FF81FF83FF81FF80FF807F803800180008000000000",
    // 3: arrow pointing right, outline
    "00000100018001401F20101010081004100810101F2001400180010000000000",
    // 4: arrow pointing right, filled
    "00000100018001C01FE01FF01FF81FFC1FF81FF01FE001C00180010000000000",
    // 5: arrow pointing up, outline
    "000000000080014002200410080810043C1E04100410041007F0000000000000",
    // 6: arrow pointing up, filled
    "00000000008001C003E007F00FF81FFC3FFE07F007F007F007F0000000000000",
    // 7: arrow pointing down, outline
    "00000000000007F00410041004103C1E10040808041002200140008000000000",
    // 8: arrow pointing down, filled
    "00000000000007F007F007F007F03FFE1FFC0FF807F003E001C0008000000000",
    // 9: small triangle pointing up, at the top edge
    "010001000380038007C007C00FE00FE000000000000000000000000000000000",
    // 10: small triangle pointing left
    "000000000000000003000F003F00FF003F000F00030000000000000000000000",
};

constexpr int kRowsGrowBy = 15;

// Rows are padded to whole 16-bit words, so sides 12 and 16 both take 2 bytes and 32 takes 4. It
// also serves strip widths: three cells of 12 are 36 pixels, or 6 bytes.
int RowBytes(int side) {
    return (side + 15) / 16 * 2;
}

// The digit count is two for each byte of RowBytes(side) * side: 12 x 2 bytes give 48 digits and
// 32 x 4 bytes give 256. Zero means no side fits.
int SideOfDigits(std::size_t digits) {
    switch (digits) {
    case 48:
        return 12;
    case 64:
        return 16;
    case 256:
        return 32;
    default:
        return 0;
    }
}

// Answers -1 for a character that is no hexadecimal digit. The cast is needed because std::tolower
// is undefined for negative char values.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The side of a monochrome strip of square cells of 12, 16 or 32 pixels holding cell (0 for a
// whole bitmap); 0 when the bitmap is not one.
int StripSide(platform::ObjectHandle bitmap, int cell, platform::BitmapInfo* info) {
    if (!platform::GetBitmapInfo(bitmap, info) || info->height <= 0) {
        return 0;
    }
    const int h = info->height;
    const int n = info->width / h;
    // The cell height sets the side, and the width must be a whole number of cells. A 48 x 16
    // bitmap has three cells and needs 6 bytes per row; asking it for cell 4 fails, while cell 0
    // passes for callers that want the whole bitmap.
    const bool accepted = info->width % h == 0 && info->planes == 1 && info->bitsPerPixel == 1 &&
                          info->bytesPerRow == RowBytes(n * h) && n > 0 && n >= cell &&
                          IsValidIconSide(h);
    return accepted ? h : 0;
}

bool SizedRows(TDynArray<std::uint8_t>* rows, int bytes) {
    return rows->SetSize(bytes, kRowsGrowBy) == 1;
}

} // namespace

bool IsValidIconSide(int side) {
    return side == 12 || side == 16 || side == 32;
}

// TBitIcon -----------------------------------------------------------------------------------

bool TBitIcon::SetFromHexString(const std::string& text) {
    const int newSide = SideOfDigits(text.size());
    if (newSide == 0) {
        return false;
    }
    // All digits are checked before anything is built, so the conversion loop below can use
    // HexValue without testing for -1.
    for (const char c : text) {
        if (HexValue(c) < 0) {
            return false;
        }
    }
    TDynArray<std::uint8_t> made;
    const int bytes = RowBytes(newSide) * newSide;
    if (!SizedRows(&made, bytes)) {
        return false;
    }
    for (int i = 0; i < bytes; ++i) {
        const int value = HexValue(text[static_cast<std::size_t>(2 * i)]) * 16 +
                          HexValue(text[static_cast<std::size_t>(2 * i + 1)]);
        // Text marks ink with 1 and the stored rows mark it with 0, hence the inversion: "80"
        // becomes 0x7F, ink in the leftmost pixel only. At counts from 1.
        made.At(i + 1) = static_cast<std::uint8_t>(~value);
    }
    // Rows and side change together, and only after every step that can fail, which keeps the old
    // image intact on failure.
    rows = std::move(made);
    side = newSide;
    return true;
}

bool TBitIcon::SetFromHex(const std::string& text, std::int32_t x, std::int32_t y) {
    if (!SetFromHexString(text)) {
        return false;
    }
    // This must follow the image, because the allowed range depends on the new side. A hot spot
    // outside it is ignored and the answer is still true: 14 on a 12-pixel image leaves the
    // earlier hot spot.
    SetHotSpot(x, y);
    return true;
}

bool TBitIcon::SetFromBitmap(platform::ObjectHandle bitmap) {
    platform::BitmapInfo info;
    const int h = StripSide(bitmap, 0, &info);
    if (h == 0) {
        return false;
    }
    if (info.width != h) { // a strip: its first cell, not bytes of several cells' rows
        return SetFromStripCell(bitmap, 1);
    }
    const int bytes = RowBytes(h) * h;
    std::vector<std::uint8_t> bits(platform::BitmapByteSize(bitmap));
    TDynArray<std::uint8_t> made;
    // The size test keeps the copy below within the new buffer. The bits are taken as they are,
    // without the inversion used for text, because a 1 bit in the bitmap already stands for
    // background.
    if (bits.size() != static_cast<std::size_t>(bytes) ||
        !platform::GetBitmapBits(bitmap, bits.size(), bits.data()) || !SizedRows(&made, bytes)) {
        return false;
    }
    std::copy(bits.begin(), bits.end(), made.Data());
    rows = std::move(made);
    side = h;
    return true;
}

bool TBitIcon::SetFromStripCell(platform::ObjectHandle bitmap, int cell) {
    platform::BitmapInfo info;
    const int h = StripSide(bitmap, cell, &info);
    // StripSide lets cell 0 through, so it has to be refused here.
    if (h == 0 || cell < 1) {
        return false;
    }
    std::vector<std::uint8_t> bits(platform::BitmapByteSize(bitmap));
    TDynArray<std::uint8_t> made;
    const int rowBytes = RowBytes(h);
    if (bits.size() != static_cast<std::size_t>(info.bytesPerRow) * static_cast<std::size_t>(h) ||
        !platform::GetBitmapBits(bitmap, bits.size(), bits.data()) ||
        !SizedRows(&made, rowBytes * h)) {
        return false;
    }
    // Cells of 12 pixels can start in the middle of a byte, so the strip is walked pixel by pixel.
    // For side 12 and cell 2, strip pixel 13 belongs to the cell and becomes its pixel 1, mask
    // 0x40 of the first byte. Padding bits at the end of a row count as a cell past the last and
    // are skipped.
    for (int r = 0; r < h; ++r) {
        for (int k = 0; k < info.bytesPerRow; ++k) {
            const std::uint8_t byte = bits[static_cast<std::size_t>(r * info.bytesPerRow + k)];
            for (int b = 0; b < 8; ++b) {
                const int px = 8 * k + b;
                if (px / h + 1 != cell) {
                    continue;
                }
                const int xin = px % h;
                if ((byte & (0x80 >> b)) != 0) {
                    // Only set bits are written, so this relies on the new buffer starting out as
                    // zeros.
                    made.At(r * rowBytes + xin / 8 + 1) |=
                        static_cast<std::uint8_t>(0x80 >> (xin % 8));
                }
            }
        }
    }
    rows = std::move(made);
    side = h;
    return true;
}

bool TBitIcon::SetFromBitmapResource(int resourceId, std::int32_t x, std::int32_t y) {
    // The loaded bitmap is needed only while its bits are copied; the owner releases it on return.
    const platform::OwnedObject bitmap(platform::LoadBitmapResource(resourceId));
    if (!SetFromBitmap(bitmap.Get())) {
        return false;
    }
    SetHotSpot(x, y);
    return true;
}

bool TBitIcon::SetFromBitmapCell(int resourceId, int cell, std::int32_t x, std::int32_t y) {
    const platform::OwnedObject bitmap(platform::LoadBitmapResource(resourceId));
    if (!SetFromStripCell(bitmap.Get(), cell)) {
        return false;
    }
    SetHotSpot(x, y);
    return true;
}

bool TBitIcon::SetSide(int newSide) {
    if (!IsValidIconSide(newSide)) {
        return false;
    }
    side = newSide;
    return true;
}

bool TBitIcon::SetHotSpot(std::int32_t x, std::int32_t y) {
    // An image still without a side accepts only (0, 0).
    if (x < 0 || x > side || y < 0 || y > side) {
        return false;
    }
    hotX = x;
    hotY = y;
    return true;
}

void TBitIcon::GetHotSpot(std::int32_t* x, std::int32_t* y) const {
    *x = hotX;
    *y = hotY;
}

bool TBitIcon::CreateMonoBitmap(platform::OwnedObject* bitmap) const {
    // The count test catches rows that do not match the side, as after SetSide, which changes the
    // side alone; without it the bitmap could be made from too few bytes.
    if (bitmap == nullptr || side == 0 || rows.Count() != RowBytes(side) * side) {
        return false;
    }
    bitmap->Reset(platform::CreateMonochromeBitmap(side, side, rows.Data()));
    return static_cast<bool>(*bitmap);
}

void TBitIcon::Draw(platform::Dc* context, std::int32_t x, std::int32_t y, bool useHotSpot) const {
    if (side == 0 || context == nullptr) {
        return;
    }
    // On a screen one image pixel is one device pixel. On a printer, 8 pixels per point are cut to
    // 6, and the lower limit of 1 keeps the image from vanishing at coarse resolutions.
    std::int32_t n = 1;
    if (context->Technology() == platform::kTechRasterPrinter) {
        n = PointsToPixelsX(context, 1, false);
        if (n > 5) {
            n = platform::MulDiv(n, 3, 4);
        }
        n = std::max(n, 1);
    }
    // The hot spot is counted in image pixels and must be scaled too: with n = 4 and hotX = 8, the
    // left edge moves 32 device pixels.
    if (useHotSpot) {
        x -= hotX * n;
        y -= hotY * n;
    }
    const platform::Rect destination{x, y, x + side * n, y + side * n};
    const platform::Rect source{0, 0, side, side};
    // Tested before the bitmap is made, so nothing is created for an image outside the clipping
    // area.
    if (!context->RectVisible(destination)) {
        return;
    }
    platform::OwnedObject bitmap;
    if (!CreateMonoBitmap(&bitmap)) {
        return;
    }
    // When a one-bit bitmap is drawn on a colour context, 0 bits take the text colour and 1 bits
    // the background colour. White combined by AND leaves the destination as it was, which makes
    // the background transparent.
    const platform::Colour previous = context->SetBackColour(platform::MakeColour(255, 255, 255));
    DrawBitmap(*context, bitmap.Get(), &destination, &source, platform::kOpSrcAnd);
    context->SetBackColour(previous);
}

void TBitIcon::DrawAt(std::int32_t x, std::int32_t y) const {
    // Without a current port the context is null and Draw returns at once.
    const TGraphicsPort* port = CurrentPort();
    Draw(port != nullptr ? port->Context() : nullptr, x, y, false);
}

void TBitIcon::DrawAtHotSpot(std::int32_t x, std::int32_t y) const {
    const TGraphicsPort* port = CurrentPort();
    Draw(port != nullptr ? port->Context() : nullptr, x, y, true);
}

bool TBitIcon::Write(TFile* file, int forSide) const {
    if (file == nullptr || !IsValidIconSide(forSide) || (side != 0 && side != forSide)) {
        return false;
    }
    const int bytes = RowBytes(forSide) * forSide;
    // An image without a side is written as zero bytes of full length, so a record's size depends
    // only on forSide: 28 bytes for 12, 36 for 16 and 132 for 32.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(bytes), 0);
    if (side != 0) {
        std::copy(rows.Data(), rows.Data() + bytes, out.begin());
    }
    std::uint32_t count = static_cast<std::uint32_t>(bytes);
    // The count is passed by address and compared afterwards, so a short write also counts as
    // failure. A failure can leave part of the record in the file.
    return file->WriteBytes(&count, out.data()) == 0 &&
           count == static_cast<std::uint32_t>(bytes) &&
           file->WriteShort(static_cast<std::int16_t>(hotY)) == 0 &&
           file->WriteShort(static_cast<std::int16_t>(hotX)) == 0;
}

bool TBitIcon::Read(TFile* file, int forSide) {
    if (file == nullptr || !IsValidIconSide(forSide)) {
        return false;
    }
    const int bytes = RowBytes(forSide) * forSide;
    // Everything is read into locals first, so a failed read leaves the image alone, though the
    // file position may have moved.
    TDynArray<std::uint8_t> made;
    if (!SizedRows(&made, bytes)) {
        return false;
    }
    std::uint32_t count = static_cast<std::uint32_t>(bytes);
    std::int16_t y = 0;
    std::int16_t x = 0;
    if (file->ReadBytes(&count, made.Data()) != 0 || count != static_cast<std::uint32_t>(bytes) ||
        file->ReadShort(&y) != 0 || file->ReadShort(&x) != 0) {
        return false;
    }
    rows = std::move(made);
    side = forSide;
    // The side has to be set first for the range test. A stored hot spot out of range is dropped
    // and the read still succeeds.
    SetHotSpot(x, y);
    return true;
}

// TIconList ------------------------------------------------------------------------------------

void TIconList::Build() {
    // Ids follow the order of the table, so a glyph inserted in the middle would renumber all
    // those after it.
    int id = 1;
    for (const char* hex : kGlyphs) {
        SetIconFromHex(id++, hex, 0, 0);
    }
}

// The list grows before the caller's image is checked, so a refused image can still leave it
// longer, with empty entries up to id. Callers use the pointer at once, since later growth may
// move the entries.
TBitIcon* TIconList::Reach(int id) {
    if (id < 1 || (id > icons.Count() && icons.SetSize(id) != 1)) {
        return nullptr;
    }
    return &icons.At(id);
}

bool TIconList::SetIconFromHex(int id, const std::string& text, std::int32_t x, std::int32_t y) {
    TBitIcon* icon = Reach(id);
    return icon != nullptr && icon->SetFromHex(text, x, y);
}

bool TIconList::SetIconFromBitmapResource(int id, int resourceId, std::int32_t x, std::int32_t y) {
    TBitIcon* icon = Reach(id);
    return icon != nullptr && icon->SetFromBitmapResource(resourceId, x, y);
}

bool TIconList::SetIconFromBitmapCell(int id, int resourceId, int cell, std::int32_t x,
                                      std::int32_t y) {
    TBitIcon* icon = Reach(id);
    return icon != nullptr && icon->SetFromBitmapCell(resourceId, cell, x, y);
}

TBitIcon* TIconList::GetIcon(int id) {
    // Unlike Reach, a lookup leaves the list's length alone and answers null for an id past the
    // end.
    return id >= 1 && id <= icons.Count() ? &icons.At(id) : nullptr;
}

const TBitIcon* TIconList::GetIcon(int id) const {
    return id >= 1 && id <= icons.Count() ? &icons.At(id) : nullptr;
}

// The application's images -----------------------------------------------------------------------

TIconList* GetIconList() {
    return DrawingServices().IconList();
}

namespace {
// Joins the two ways an image can be missing, no list or no such id, into one null for the drawing
// functions to test.
const TBitIcon* ApplicationIcon(int id) {
    const TIconList* list = GetIconList();
    return list != nullptr ? list->GetIcon(id) : nullptr;
}
} // namespace

void DrawIcon(int id, std::int32_t x, std::int32_t y) {
    if (const TBitIcon* icon = ApplicationIcon(id)) {
        icon->DrawAt(x, y);
    }
}

void DrawIconAtHotSpot(int id, std::int32_t x, std::int32_t y) {
    if (const TBitIcon* icon = ApplicationIcon(id)) {
        icon->DrawAtHotSpot(x, y);
    }
}

void DrawIconOffset(int baseId, int offset, std::int32_t x, std::int32_t y) {
    // Images that vary by state need consecutive ids: base 3 with offset 1 draws glyph 4, the
    // filled form of the right arrow. The sum is range-checked only in the lookup.
    DrawIcon(baseId + offset, x, y);
}

void DrawIconOffsetAtHotSpot(int baseId, int offset, std::int32_t x, std::int32_t y) {
    DrawIconAtHotSpot(baseId + offset, x, y);
}

platform::Rect GetIconRect(int id, std::int32_t x, std::int32_t y, bool useHotSpot) {
    const TBitIcon* icon = ApplicationIcon(id);
    // An unknown id gives an empty rectangle at (x, y), so PointInIcon answers false for it.
    const int side = icon != nullptr ? icon->Side() : 0;
    if (useHotSpot && icon != nullptr) {
        std::int32_t hx = 0;
        std::int32_t hy = 0;
        icon->GetHotSpot(&hx, &hy);
        x -= hx;
        y -= hy;
    }
    return {x, y, x + side, y + side};
}

bool PointInIcon(int id, std::int32_t x, std::int32_t y, platform::Point point, bool useHotSpot) {
    const platform::Rect r = GetIconRect(id, x, y, useHotSpot);
    // The right and bottom edges are outside: a 16-pixel image at x = 10 covers 10 to 25, so
    // images side by side do not both claim a point.
    return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
}
