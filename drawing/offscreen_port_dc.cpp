// Buffer ports, and the saving and restoring of window areas through ports.
#include "drawing/offscreen_port_dc.h"

#include <algorithm>

namespace {
// A given port without a context yields null; the current port is asked only when no port is
// given.
platform::Dc* ContextOf(const TGraphicsPort* port) {
    const TGraphicsPort* p = port != nullptr ? port : CurrentPort();
    return p != nullptr ? p->Context() : nullptr;
}
} // namespace

int TOffscreenDC::SaveFromPort(const platform::Rect& rect, const TGraphicsPort* port) {
    platform::Dc* dc = ContextOf(port);
    // The null test cannot be left to CopyFromDC, which takes a null context to mean the reference
    // and would copy from there.
    return dc != nullptr ? CopyFromDC(rect, {0, 0}, dc) : 0;
}

int TOffscreenDC::SaveWholeFromPort(const TGraphicsPort* port) {
    return SaveFromPort({0, 0, width, height}, port);
}

int TOffscreenDC::RestoreToPort(const platform::Rect& rect, const TGraphicsPort* port) {
    platform::Dc* dc = ContextOf(port);
    return dc != nullptr ? CopyToDC(rect, {0, 0}, dc) : 0;
}

int TOffscreenDC::RestoreWholeToPort(const TGraphicsPort* port) {
    return RestoreToPort({0, 0, width, height}, port);
}

int TOffscreenDC::RestoreToPortClipped(const platform::Rect& bufferRect,
                                       const platform::Rect& portRect, const TGraphicsPort* port) {
    platform::Dc* dc = ContextOf(port);
    if (!valid || dc == nullptr) {
        return 0;
    }
    // Reversed edges are put in order and clipped to the bitmap, but portRect is not shortened to
    // match. With a buffer 100 wide, bufferRect 50..150 becomes 50..100, and those 50 columns are
    // spread over the whole of portRect if the context can stretch.
    const platform::Rect b{std::max(std::min(bufferRect.left, bufferRect.right), 0),
                           std::max(std::min(bufferRect.top, bufferRect.bottom), 0),
                           std::min(std::max(bufferRect.left, bufferRect.right), width),
                           std::min(std::max(bufferRect.top, bufferRect.bottom), height)};
    if (b.right <= b.left || b.bottom <= b.top) {
        return 0;
    }
    return BlitRect(*dc, *this, portRect, b, platform::kOpSrcCopy) ? 1 : 0;
}

// The port has to be closed here: the base destructor calls the base Release, which knows nothing
// of it.
TOffscreenPortDC::~TOffscreenPortDC() {
    Release();
}

bool TOffscreenPortDC::Create(TSize size, platform::Dc* reference) {
    // CreateSized and CreateForWindow call Create virtually, so on a finished object they too
    // accept a null reference and fall back to the current port.
    return TOffscreenDC::Create(size, reference != nullptr ? reference : ContextOf(nullptr));
}

void TOffscreenPortDC::Release() {
    // The port draws on this context, so it goes before the bitmap does. A failed base Create also
    // comes through here; the port is closed then as well.
    ClosePort();
    TOffscreenDC::Release();
}

bool TOffscreenPortDC::CreateSizedPlain(TSize size, platform::Dc* reference) {
    return CreateSized(size, reference, false);
}

bool TOffscreenPortDC::CreateForWindowPlain(const platform::WindowSurface& window,
                                            platform::Dc* reference) {
    return CreateForWindow(window, reference, false);
}

bool TOffscreenPortDC::OpenPort() {
    return IsValid() && port.OpenForCurrentWindow(this, true);
}

void TOffscreenPortDC::ClosePort() {
    port.Close();
}
