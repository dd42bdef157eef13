// Offscreen buffers and BlitRect.
#include "drawing/offscreen_dc.h"

#include <algorithm>
#include <utility>

#include "platform/window_surface.h"

namespace {

// Swaps reversed edges, so (10, 0, 4, 5) becomes (4, 0, 10, 5). The callers subtract edges
// afterwards and rely on sizes that are not negative.
platform::Rect Normalised(const platform::Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

// Each edge is limited on its own, so a rectangle wholly outside comes back reversed rather than
// as zeros: left 120, right 150 in a width of 100 gives left 120, right 100. IsEmpty has to be
// asked before the result is used.
platform::Rect ClippedTo(const platform::Rect& r, std::int32_t width, std::int32_t height) {
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
            std::min(r.bottom, height)};
}

bool IsEmpty(const platform::Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

} // namespace

bool BlitRect(platform::Dc& destination, const platform::Dc& source,
              const platform::Rect& destinationRect, const platform::Rect& sourceRect,
              std::uint32_t rasterOp) {
    const std::uint32_t caps = destination.RasterCaps();
    if ((caps & platform::kRasterCapBitBlt) == 0) {
        return false;
    }
    const platform::Rect d = Normalised(destinationRect);
    const platform::Rect s = Normalised(sourceRect);
    // The subtraction is widened to 64 bits because the difference of two 32-bit coordinates can
    // overflow.
    const bool sizesDiffer =
        static_cast<std::int64_t>(destinationRect.right) - destinationRect.left !=
            static_cast<std::int64_t>(sourceRect.right) - sourceRect.left ||
        static_cast<std::int64_t>(destinationRect.bottom) - destinationRect.top !=
            static_cast<std::int64_t>(sourceRect.bottom) - sourceRect.top;
    if (sizesDiffer && (caps & platform::kRasterCapStretchBlt) != 0) {
        // The stretch mode belongs to the destination context, so the result is kept in done and
        // the previous mode put back whether or not the stretch succeeds.
        const std::int32_t previous = destination.SetStretchMode(platform::kStretchColourOnColour);
        const bool done = destination.StretchBlt(d, source, s, rasterOp);
        destination.SetStretchMode(previous);
        return done;
    }
    // Differing sizes also end here when the destination cannot stretch. The destination's size
    // then decides how much is copied, unscaled, from the source's top left corner.
    return destination.BitBlt({d.left, d.top}, d.right - d.left, d.bottom - d.top, source,
                              {s.left, s.top}, rasterOp);
}

TOffscreenDC::TOffscreenDC() = default;

// A constructor has no result, so failure shows in IsValid. While it runs, the virtual Create is
// this class's own, even when a derived object is being built, so a null reference fails here.
TOffscreenDC::TOffscreenDC(TSize size, platform::Dc* referenceDc, bool copy) {
    CreateSized(size, referenceDc, copy);
}

TOffscreenDC::TOffscreenDC(const platform::WindowSurface& window, platform::Dc* referenceDc,
                           bool copy) {
    CreateForWindow(window, referenceDc, copy);
}

// By now the virtual call reaches this class's Release, not a derived one. A derived class has to
// undo its own part in its own destructor.
TOffscreenDC::~TOffscreenDC() {
    Release();
}

bool TOffscreenDC::CreateForWindow(const platform::WindowSurface& window, platform::Dc* referenceDc,
                                   bool copy) {
    copyAttributes = copy;
    return Create({window.Width(), window.Height()}, referenceDc);
}

bool TOffscreenDC::CreateSized(TSize size, platform::Dc* referenceDc, bool copy) {
    // Set before Create, which reads it to decide whether the pen, brush and font are taken from
    // the reference. Release reads it again to decide whether to put the old ones back.
    copyAttributes = copy;
    return Create(size, referenceDc);
}

bool TOffscreenDC::IsValid() const {
    return valid;
}

// A valid buffer is refused, not replaced, so Release comes before a second creation. When the
// bitmap cannot be made or selected, everything done so far is undone and the object can be tried
// again.
bool TOffscreenDC::Create(TSize size, platform::Dc* referenceDc) {
    if (valid || referenceDc == nullptr) {
        return false;
    }
    width = size.width;
    height = size.height;
    reference = referenceDc;
    MatchDevice(*referenceDc);
    // Set before the steps that can fail, because Release returns at once on an invalid object and
    // would leave the failed attempt half undone.
    valid = true;
    savedBackColour = SetBackColour(referenceDc->BackColour());
    savedTextColour = SetTextColour(referenceDc->TextColour());
    if (copyAttributes) {
        // SelectObject answers the object it displaced; that one is kept for Release, while the
        // reference's object stays in use here.
        savedPen = SelectObject(referenceDc->CurrentObject(platform::ObjectKind::kPen));
        savedBrush = SelectObject(referenceDc->CurrentObject(platform::ObjectKind::kBrush));
        savedFont = SelectObject(referenceDc->CurrentObject(platform::ObjectKind::kFont));
    }
    bitmap = platform::CreateCompatibleBitmap(*referenceDc, width, height);
    // A zero covers both a bitmap that was not made and one that could not be selected, so one
    // test handles both failures.
    previousBitmap = bitmap != 0 ? SelectObject(bitmap) : 0;
    if (previousBitmap == 0) {
        Release();
        return false;
    }
    // The back colour was taken from the reference above, so the buffer starts out in the
    // reference's background instead of with undefined pixels.
    platform::Brush back(BackColour());
    FillRect({0, 0, width, height}, back.Get());
    return true;
}

// Objects that belong to others are selected out before the bitmap is deleted, since a bitmap
// still selected into a context cannot be deleted reliably. Calling it twice is harmless: the
// second call finds valid false.
void TOffscreenDC::Release() {
    if (!valid) {
        return;
    }
    SetBackColour(savedBackColour);
    SetTextColour(savedTextColour);
    if (copyAttributes) {
        for (platform::ObjectHandle* saved : {&savedPen, &savedBrush, &savedFont}) {
            if (*saved != 0) {
                // The exchange zeroes the saved handle, so a later Create and Release cannot put
                // back a stale object.
                SelectObject(std::exchange(*saved, 0));
            }
        }
    }
    if (previousBitmap != 0) {
        SelectObject(std::exchange(previousBitmap, 0));
    }
    if (bitmap != 0) {
        platform::DeleteObject(std::exchange(bitmap, 0));
    }
    reference = nullptr;
    width = 0;
    height = 0;
    valid = false;
}

int TOffscreenDC::CopyToDC(const platform::Rect& destination, platform::Point bufferAt,
                           platform::Dc* dc) {
    return Copy(destination, bufferAt, dc, true);
}

int TOffscreenDC::CopyFromDC(const platform::Rect& source, platform::Point bufferAt,
                             platform::Dc* dc) {
    return Copy(source, bufferAt, dc, false);
}

int TOffscreenDC::Copy(const platform::Rect& rect, platform::Point bufferAt, platform::Dc* dc,
                       bool toContext) {
    // Release clears the reference, so after it a null dc leaves no context to copy with.
    platform::Dc* context = dc != nullptr ? dc : reference;
    if (!valid || context == nullptr) {
        return 0;
    }
    const platform::Rect r = Normalised(rect);
    // The clipping applies to the buffer side alone. With a buffer 100 wide, a rectangle 150 wide
    // and bufferAt.x 0, the buffer side is 0..100 while r stays 150 wide, so BlitRect sees
    // different sizes and stretches.
    const platform::Rect buffer = ClippedTo(
        {bufferAt.x, bufferAt.y, bufferAt.x + (r.right - r.left), bufferAt.y + (r.bottom - r.top)},
        width, height);
    if (IsEmpty(buffer)) {
        return 0;
    }
    const bool done = toContext ? BlitRect(*context, *this, r, buffer, platform::kOpSrcCopy)
                                : BlitRect(*this, *context, buffer, r, platform::kOpSrcCopy);
    return done ? 1 : 0;
}

platform::ObjectHandle TOffscreenDC::CopyBitmap() const {
    return valid ? platform::CopyBitmap(bitmap) : 0;
}

bool TOffscreenDC::GetBitmapInfo(platform::BitmapInfo* info) const {
    // The valid test comes first, so info is left untouched on an invalid buffer.
    return valid && platform::GetBitmapInfo(bitmap, info);
}

std::size_t TOffscreenDC::GetBitmapByteSize() const {
    return valid ? platform::BitmapByteSize(bitmap) : 0;
}

bool TOffscreenDC::SetBits(std::size_t count, const void* bits) {
    return valid && platform::SetBitmapBits(bitmap, count, bits);
}

bool TOffscreenDC::GetBits(std::size_t count, void* bits) const {
    return valid && platform::GetBitmapBits(bitmap, count, bits);
}
