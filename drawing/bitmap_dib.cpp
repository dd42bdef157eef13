// Device-independent bitmaps, packed bitmaps and the bitmap transfers.
#include "drawing/bitmap_dib.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "drawing/graphics_port.h"
#include "drawing/palettes.h"
#include "foundation/alerts.h"
#include "foundation/registry.h"
#include "foundation/system_info.h"
#include "platform/clipboard.h"
#include "platform/keys.h"
#include "platform/palette.h"

namespace {

constexpr std::uint64_t kMaxBlockBytes = std::uint64_t{1} << 31;
constexpr int kMaxTableEntries = 256;

std::int16_t& DibFlag() {
    static std::int16_t flag = 0;
    return flag;
}

std::int64_t Width(const platform::Rect& r) {
    return static_cast<std::int64_t>(r.right) - r.left;
}

std::int64_t Height(const platform::Rect& r) {
    return static_cast<std::int64_t>(r.bottom) - r.top;
}

} // namespace

void ReadDibSetting(const std::string& settingsSection) {
    ReadDibSetting(settingsSection, KeyIsDown(platform::kKeyF9));
}

void ReadDibSetting(const std::string& settingsSection, bool invert) {
    const TRegistry registry(settingsSection);
    DibFlag() = registry.GetShort("DIB", 0);
    if (invert) {
        DibFlag() = DibFlag() == 0 ? 1 : 0;
        registry.PutShort("DIB", DibFlag());
    }
}

bool UseDrawDib() {
    return HasVideoForWindows() && DibFlag() == 0;
}

// TBitmapDib -----------------------------------------------------------------------------------

TBitmapDib::~TBitmapDib() {
    Release();
}

bool TBitmapDib::LoadFromResource(const std::string& name) {
    return !bitmap && AttachDib(platform::LoadDibResource(name));
}

bool TBitmapDib::LoadFromResourceId(int id) {
    return !bitmap && AttachDib(platform::LoadDibResource(id));
}

bool TBitmapDib::LoadFromFile(const std::string& path) {
    return !bitmap && AttachDib(platform::LoadDibFile(path));
}

bool TBitmapDib::AttachDib(platform::ObjectHandle handle) {
    platform::OwnedObject taken(handle);
    platform::BitmapInfo info;
    if (!taken || !platform::GetBitmapInfo(taken.Get(), &info)) {
        return false;
    }
    Release();
    bitmap = std::move(taken);
    description = info;
    CreateDibPalette(bitmap.Get(), &palette);
    return true;
}

bool TBitmapDib::Draw(platform::Dc& context, const platform::Rect* destination,
                      const platform::Rect* source, platform::ObjectHandle withPalette,
                      bool foreground) {
    if (!bitmap) {
        return false;
    }
    const std::uint32_t caps = context.RasterCaps();
    const int depth = context.BitsPerPixel() * context.Planes();
    const platform::ObjectHandle chosen = withPalette != 0 ? withPalette : palette.Get();
    platform::ObjectHandle previous = platform::kInvalidPaletteSelection;
    if (chosen != 0) {
        previous = platform::SelectPalette(context, chosen, !foreground);
        if (previous != platform::kInvalidPaletteSelection && previous != chosen) {
            platform::RealizePalette(context);
        }
    }
    bool drawn = false;
    if (depth <= 8 && (caps & platform::kRasterCapDiBitmap) != 0 && UseDrawDib() && OpenDrawDib()) {
        drawn = DrawWithDrawDib(context, destination, source, foreground);
    } else {
        drawn = DrawBitmap(context, bitmap.Get(), destination, source, platform::kOpSrcCopy);
    }
    if (previous != platform::kInvalidPaletteSelection) {
        platform::SelectPalette(context, previous, true);
    }
    return drawn;
}

bool TBitmapDib::DrawWithDrawDib(platform::Dc& context, const platform::Rect* destination,
                                 const platform::Rect* source, bool foreground) {
    if (!bitmap || drawDib == 0) {
        return false;
    }
    const platform::Rect whole{0, 0, -1, -1};
    const platform::Rect from = source != nullptr ? *source : whole;
    platform::Rect to = destination != nullptr ? *destination : from;
    if (Width(to) < 0 || Height(to) < 0) { // the whole image's size
        to = {to.left, to.top, to.left + description.width, to.top + description.height};
    }
    std::vector<platform::RgbQuad> table(kMaxTableEntries);
    const int colours = GetDibColourTableScreen(bitmap.Get(), table.data(), kMaxTableEntries);
    if (colours == 0) {
        return false;
    }
    platform::BitmapInfoHeader header;
    header.width = description.width;
    header.height = description.height;
    header.bitCount = static_cast<std::uint16_t>(description.bitsPerPixel);
    if (platform::GetDibBits(bitmap.Get(), 0, 0, nullptr, 0, &header, table.data()) == 0) {
        return false;
    }
    std::vector<std::uint8_t> bits(header.sizeImage);
    if (platform::GetDibBits(bitmap.Get(), 0, description.height, bits.data(), bits.size(), &header,
                             nullptr) == 0) {
        return false;
    }
    header.clrUsed = static_cast<std::uint32_t>(colours);
    return platform::DibDraw(drawDib, context, to, header, table.data(), bits.data(), bits.size(),
                             from, !foreground);
}

bool TBitmapDib::OpenDrawDib() {
    if (drawDib == 0) {
        drawDib = platform::OpenDibDraw();
    }
    return drawDib != 0;
}

bool TBitmapDib::CloseDrawDib() {
    if (drawDib == 0) {
        return true;
    }
    platform::CloseDibDraw(drawDib);
    drawDib = 0;
    return false;
}

void TBitmapDib::Release() {
    palette.Reset();
    CloseDrawDib();
    description = {0, 0, 0, 0, 0};
    bitmap.Reset();
}

// Palettes and colour tables ---------------------------------------------------------------------

bool CreateDibPalette(platform::ObjectHandle bitmap, platform::OwnedObject* palette) {
    if (palette == nullptr) {
        return false;
    }
    std::vector<platform::RgbQuad> table(kMaxTableEntries);
    const int count = GetDibColourTableScreen(bitmap, table.data(), kMaxTableEntries);
    if (count == 0) {
        palette->Reset(platform::CreateHalftonePalette());
        return static_cast<bool>(*palette);
    }
    std::vector<platform::PaletteEntry> entries;
    for (int i = 0; i < count; ++i) {
        const platform::RgbQuad& q = table[static_cast<std::size_t>(i)];
        entries.push_back({q.red, q.green, q.blue, 0});
    }
    palette->Reset(platform::CreatePalette(entries));
    return static_cast<bool>(*palette);
}

namespace {
int ReadColourTable(platform::MemoryDevice& memory, platform::ObjectHandle bitmap,
                    platform::RgbQuad* entries, int maxEntries) {
    if (entries == nullptr || maxEntries <= 0) {
        return 0;
    }
    const platform::ObjectHandle previous = memory.SelectObject(bitmap);
    if (previous == 0) {
        return 0;
    }
    const int count = platform::GetDibColourTable(bitmap, 0, maxEntries, entries);
    memory.SelectObject(previous);
    return count;
}
} // namespace

int GetDibColourTable(platform::ObjectHandle bitmap, const platform::Dc& context,
                      platform::RgbQuad* entries, int maxEntries) {
    platform::MemoryDevice memory(context);
    return ReadColourTable(memory, bitmap, entries, maxEntries);
}

int GetDibColourTableScreen(platform::ObjectHandle bitmap, platform::RgbQuad* entries,
                            int maxEntries) {
    platform::MemoryDevice memory; // compatible with the screen
    return ReadColourTable(memory, bitmap, entries, maxEntries);
}

bool GetSystemPaletteColours(const platform::Dc* context, platform::RgbQuad* entries, int count) {
    int size = 0;
    if (entries == nullptr || !DeviceUsesPalette(context, &size)) {
        return false;
    }
    // A palette device's system palette: the halftone entries.
    const std::vector<platform::PaletteEntry> system = platform::HalftoneEntries(8);
    const int n = std::min({count, size, static_cast<int>(system.size())});
    for (int i = 0; i < n; ++i) {
        const platform::PaletteEntry& e = system[static_cast<std::size_t>(i)];
        entries[i] = {e.blue, e.green, e.red, 0};
    }
    return true;
}

// TPackedDib -----------------------------------------------------------------------------------

TPackedDib::TPackedDib(const void* packedDib) {
    SetFrom(packedDib);
}

TPackedDib::~TPackedDib() {
    Free();
}

bool TPackedDib::Alloc(std::uint64_t bytes) {
    Free();
    if (bytes == 0 || bytes >= kMaxBlockBytes) {
        return false;
    }
    block.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(bytes)]());
    if (!block) {
        return false;
    }
    blockSize = static_cast<std::size_t>(bytes);
    data = block.get();
    InitBitmapInfoHeader(&header);
    return true;
}

void TPackedDib::Free() {
    if (!block) {
        return;
    }
    block.reset();
    blockSize = 0;
    data = nullptr;
    InitBitmapInfoHeader(&header);
}

void TPackedDib::SetFrom(const void* packedDib) {
    Free();
    data = static_cast<std::uint8_t*>(const_cast<void*>(packedDib));
    CopyBitmapInfoHeader(&header, packedDib);
}

platform::RgbQuad* TPackedDib::ColourTable() const {
    return data != nullptr ? reinterpret_cast<platform::RgbQuad*>(data + header.size) : nullptr;
}

std::uint32_t TPackedDib::BitsOffset() const {
    return data != nullptr ? header.size + 4 * header.clrUsed : 0;
}

std::uint8_t* TPackedDib::Bits() const {
    return data != nullptr ? data + BitsOffset() : nullptr;
}

bool TPackedDib::CreateFromBitmap(platform::ObjectHandle bitmap, const platform::Dc* context,
                                  int bitCount) {
    platform::BitmapInfo description;
    platform::BitmapInfoHeader made;
    if (!platform::GetBitmapInfo(bitmap, &description) ||
        !HeaderFromBitmap(&made, description, bitCount)) {
        return data != nullptr;
    }
    const std::uint64_t size =
        std::uint64_t{made.size} + 4 * std::uint64_t{made.clrUsed} + made.sizeImage;
    if (context == nullptr || bitmap == 0 || !Alloc(size)) {
        return data != nullptr;
    }
    const std::uint32_t used = made.clrUsed;
    auto* table = reinterpret_cast<platform::RgbQuad*>(data + made.size);
    std::uint8_t* rows = data + made.size + 4 * used;
    if (platform::GetDibBits(bitmap, 0, made.height, rows, made.sizeImage, &made, table) !=
        made.height) {
        Free();
        return false;
    }
    made.clrUsed = used;
    if (used != 0) {
        GetSystemPaletteColours(context, table, static_cast<int>(used));
    }
    std::memcpy(data, &made, sizeof made);
    header = made;
    return true;
}

bool TPackedDib::Draw(platform::Dc* context, std::int32_t x, std::int32_t y, bool foreground) {
    if (data == nullptr || context == nullptr || !UseDrawDib()) {
        return false;
    }
    const std::int64_t height = header.height < 0 ? -static_cast<std::int64_t>(header.height)
                                                  : static_cast<std::int64_t>(header.height);
    const std::uint64_t imageBytes = platform::PackedRowBytes(header.width, header.bitCount) *
                                     static_cast<std::uint64_t>(height);
    std::uint64_t bitsSize = imageBytes;
    if (OwnsBlock()) {
        bitsSize = BitsOffset() <= blockSize ? blockSize - BitsOffset() : 0;
    }
    const platform::DibDrawHandle handle = platform::OpenDibDraw();
    platform::BeginDibDraw(handle, header, header.width, static_cast<int>(height));
    const platform::Rect at{x, y, static_cast<std::int32_t>(x + std::int64_t{header.width}),
                            static_cast<std::int32_t>(y + height)};
    platform::DibDraw(handle, *context, at, header, ColourTable(), Bits(),
                      static_cast<std::size_t>(bitsSize), {0, 0, -1, -1}, !foreground);
    platform::CloseDibDraw(handle);
    return true;
}

// Headers and descriptions -----------------------------------------------------------------------

void InitBitmapInfoHeader(platform::BitmapInfoHeader* header) {
    *header = platform::BitmapInfoHeader{};
}

void CopyBitmapInfoHeader(platform::BitmapInfoHeader* out, const void* packedDib) {
    InitBitmapInfoHeader(out);
    if (packedDib != nullptr) {
        std::memcpy(out, packedDib, sizeof *out);
    }
}

bool HeaderFromBitmap(platform::BitmapInfoHeader* header, const platform::BitmapInfo& description,
                      int bitCount) {
    if (header == nullptr || description.width <= 0 || description.height <= 0 ||
        description.bytesPerRow <= 0 || description.bitsPerPixel == 0 || description.planes == 0 ||
        bitCount < 0 || bitCount > 32) {
        return false;
    }
    platform::BitmapInfoHeader made;
    const int bits = bitCount != 0 ? bitCount : description.planes * description.bitsPerPixel;
    if (bits <= 0 || bits > 32) {
        return false;
    }
    const std::uint64_t image = platform::PackedRowBytes(description.width, bits) *
                                static_cast<std::uint64_t>(description.height);
    if (image >= kMaxBlockBytes) {
        return false;
    }
    made.width = description.width;
    made.height = description.height;
    made.planes = 1;
    made.bitCount = static_cast<std::uint16_t>(bits);
    made.compression = 0;
    made.sizeImage = static_cast<std::uint32_t>(image);
    made.clrUsed = bits <= 8 ? 1u << bits : 0;
    *header = made;
    return true;
}

std::uint32_t ColourCountOf(const platform::BitmapInfoHeader& header) {
    if (header.clrUsed != 0) {
        return header.clrUsed;
    }
    switch (header.bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

bool GetBitmapInfo(platform::BitmapInfo* out, platform::ObjectHandle bitmap) {
    return platform::GetBitmapInfo(bitmap, out);
}

bool SameBitmapInfo(const platform::BitmapInfo& a, const platform::BitmapInfo& b) {
    return a.width == b.width && a.height == b.height && a.bytesPerRow == b.bytesPerRow &&
           a.planes == b.planes && a.bitsPerPixel == b.bitsPerPixel;
}

TSize GetBitmapSize(platform::ObjectHandle bitmap) {
    platform::BitmapInfo info;
    if (!platform::GetBitmapInfo(bitmap, &info)) {
        return {0, 0};
    }
    return {info.width, info.height};
}

std::uint64_t BitmapByteCount(platform::ObjectHandle bitmap) {
    platform::BitmapInfo info;
    if (!platform::GetBitmapInfo(bitmap, &info)) {
        return 0;
    }
    return static_cast<std::uint64_t>(info.bytesPerRow) * static_cast<std::uint64_t>(info.height) *
           static_cast<std::uint64_t>(info.planes);
}

std::uint64_t DeviceBitmapBytes(std::int32_t width, std::int32_t height) {
    const TGraphicsPort* port = CurrentPort();
    const platform::Dc* dc = port != nullptr ? port->Context() : nullptr;
    if (dc == nullptr || width <= 0 || height <= 0) {
        return 0;
    }
    const std::uint64_t bits = static_cast<std::uint64_t>(dc->BitsPerPixel());
    return (static_cast<std::uint64_t>(width) * bits + 15) / 16 * 2 *
           static_cast<std::uint64_t>(height) * static_cast<std::uint64_t>(dc->Planes());
}

std::uint64_t DeviceBitmapBytes(const platform::Rect& rect) {
    const std::int64_t w = Width(rect);
    const std::int64_t h = Height(rect);
    if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX) {
        return 0;
    }
    return DeviceBitmapBytes(static_cast<std::int32_t>(w), static_cast<std::int32_t>(h));
}

// Transfers
// ----------------------------------------------------------------------------------------

bool BlitBitmap(platform::Dc& context, platform::ObjectHandle bitmap,
                const platform::Rect& destination, const platform::Rect& source,
                std::uint32_t rasterOp) {
    if (bitmap == 0 || (context.RasterCaps() & platform::kRasterCapBitBlt) == 0) {
        return false;
    }
    platform::MemoryDevice memory(context);
    const platform::ObjectHandle previous = memory.SelectObject(bitmap);
    if (previous == 0) {
        return false;
    }
    const bool done = BlitRect(context, memory, destination, source, rasterOp);
    memory.SelectObject(previous);
    return done;
}

bool DrawBitmap(platform::Dc& context, platform::ObjectHandle bitmap,
                const platform::Rect* destination, const platform::Rect* source,
                std::uint32_t rasterOp) {
    const TSize size = GetBitmapSize(bitmap);
    const platform::Rect from =
        source != nullptr ? *source : platform::Rect{0, 0, size.width, size.height};
    const platform::Rect to = destination != nullptr ? *destination : from;
    return BlitBitmap(context, bitmap, to, from, rasterOp);
}

bool CaptureRect(platform::OwnedObject* bitmap, platform::Dc& context, TSize size,
                 const platform::Rect& source, std::uint32_t rasterOp) {
    if (bitmap == nullptr) {
        return false;
    }
    platform::OwnedObject made(platform::CreateCompatibleBitmap(context, size.width, size.height));
    if (!made) {
        return false;
    }
    platform::MemoryDevice memory(context);
    const platform::ObjectHandle previous = memory.SelectObject(made.Get());
    if (previous == 0) {
        return false;
    }
    const bool done = BlitRect(memory, context, {0, 0, size.width, size.height}, source, rasterOp);
    memory.SelectObject(previous);
    if (done) {
        *bitmap = std::move(made);
    }
    return done;
}

bool CaptureDC(platform::OwnedObject* bitmap, platform::Dc& context, const TSize* size,
               const platform::Rect* source, std::uint32_t rasterOp) {
    // The devices have no mapping modes: the window extent is the device's size.
    const platform::Rect from =
        source != nullptr ? *source : platform::Rect{0, 0, context.Width(), context.Height()};
    const TSize sized = size != nullptr ? *size
                                        : TSize{static_cast<std::int32_t>(Width(from)),
                                                static_cast<std::int32_t>(Height(from))};
    return CaptureRect(bitmap, context, sized, from, rasterOp);
}

bool TOffscreenDC::MakePackedDib(TPackedDib* packedDib, int bitCount) {
    return IsValid() && packedDib != nullptr &&
           packedDib->CreateFromBitmap(Bitmap(), GetReferenceContext(), bitCount);
}

bool TGraphicsPort::CopyRectToClipboard(const platform::Rect& rect) {
    if (context == nullptr) {
        return false;
    }
    const std::int64_t w = Width(rect);
    const std::int64_t h = Height(rect);
    if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX) {
        return false;
    }
    platform::OwnedObject captured;
    if (!CaptureRect(&captured, *context,
                     {static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)}, rect,
                     platform::kOpSrcCopy)) {
        return false;
    }
    platform::MemoryDevice memory(*context);
    const platform::ObjectHandle previous = memory.SelectObject(captured.Get());
    platform::PixelImage image;
    const bool read = previous != 0 && memory.ReadPixels(&image);
    if (previous != 0) {
        memory.SelectObject(previous);
    }
    return read && platform::SetClipboardImage(image) == platform::kClipboardOk;
}
