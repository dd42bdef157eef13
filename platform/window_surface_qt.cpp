// Window surfaces over QImage and the widget that shows them.
#include "platform/window_surface.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QResizeEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#include "platform/application.h"
#include "platform/object_table.h"
#include "platform/qt_application.h"
#include "platform/qt_cursor.h"
#include "platform/qt_dc.h"
#include "platform/qt_window_surface.h"

namespace platform {
namespace {

double RatioOf(const QWidget* widget) {
    if (widget != nullptr) {
        return widget->devicePixelRatioF();
    }
    return qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
}

// Sizes the client area to width x height device pixels: the image keeps what overlaps and
// gets the background in the new strips, which wait for painting.
void SizeImage(WindowSurface::Impl& s, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (s.width == width && s.height == height) {
        return;
    }
    const int oldWidth = s.width;
    const int oldHeight = s.height;
    s.width = width;
    s.height = height;
    s.keptWidth = std::min(s.keptWidth, width);
    s.keptHeight = std::min(s.keptHeight, height);
    // A hidden window's image follows at its next paint or device request: the sizes a layout
    // passes through before the window is shown are not each allocated, copied and filled.
    if (s.deviceUsed && s.widget && s.widget->isVisible()) {
        SizeImageNow(s);
    }
    // The update region stays within the client area.
    const SpanBands fresh =
        SpanBands::Combine(SpanBands::FromRect({0, 0, width, height}),
                           SpanBands::FromRect({0, 0, oldWidth, oldHeight}), SetOp::kDiff);
    s.update = SpanBands::Combine(s.update, fresh, SetOp::kOr).ClippedTo({0, 0, width, height});
    s.covered = {};
    if (!fresh.Empty()) {
        s.erase = true;
    }
}

void ScheduleShow(const WindowSurface::Impl& s) {
    if (s.widget) {
        s.widget->update();
    }
}

// Adds an area (in the surface) to the update and schedules the paint; an empty area changes
// nothing.
void AddToUpdate(WindowSurface::Impl& s, const SpanBands& area, bool erase) {
    if (area.Empty()) {
        return;
    }
    s.update = SpanBands::Combine(s.update, area, SetOp::kOr);
    s.erase = s.erase || erase;
    ScheduleShow(s);
}

class SurfaceWidget : public QWidget {
public:
    explicit SurfaceWidget(WindowSurface* shown) : surface(shown) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { PaintSurface(*surface, this); }
    void resizeEvent(QResizeEvent*) override { ResizeSurface(*surface); }

private:
    WindowSurface* surface;
};

} // namespace

namespace {

// Rows for a surface of width x height pixels. They are an odd number of cache lines apart, so
// that the pixels of a steep line do not crowd a few cache sets; a large block asks for huge
// pages, so that such a line does not need a page translation at every pixel.
PixelBlock NewPixelBlock(int width, int height) {
    constexpr std::size_t kLine = 64;
    constexpr std::size_t kHugePage = std::size_t{1} << 21;
    std::size_t rowBytes = (static_cast<std::size_t>(width) * 4 + kLine - 1) / kLine * kLine;
    if ((rowBytes / kLine) % 2 == 0) {
        rowBytes += kLine;
    }
    std::size_t bytes = rowBytes * static_cast<std::size_t>(height);
    const bool large = bytes >= 2 * kHugePage;
    const std::size_t alignment = large ? kHugePage : kLine;
    bytes = (bytes + alignment - 1) / alignment * alignment;
    void* memory = std::aligned_alloc(alignment, bytes);
    if (memory == nullptr) {
        return {};
    }
    if (large) {
        madvise(memory, bytes, MADV_HUGEPAGE); // a hint: without it the pages stay small
    }
    return {std::shared_ptr<void>(memory, [](void* pixels) { std::free(pixels); }), width, height,
            static_cast<qsizetype>(rowBytes)};
}

// An image of the block's top left width x height pixels, keeping the block alive; an image
// of its own pixels when there is no block.
QImage ImageOn(const PixelBlock& block, int width, int height) {
    if (!block.memory) {
        return QImage(width, height, QImage::Format_RGB32);
    }
    return QImage(
        static_cast<uchar*>(block.memory.get()), width, height, block.rowBytes,
        QImage::Format_RGB32,
        [](void* holder) { delete static_cast<std::shared_ptr<void>*>(holder); },
        new std::shared_ptr<void>(block.memory));
}

} // namespace

void SizeImageNow(WindowSurface::Impl& s) {
    if (!s.image.isNull() && s.image.width() == s.width && s.image.height() == s.height) {
        return;
    }
    // A size within the block that fills at least half of it takes the block's rows as they
    // are, the kept pixels in place (a window shrunk a lot does not hold on to a large block);
    // otherwise a new block, the kept pixels copied. The image may have left the block only if
    // a copy of it was written on.
    const std::int64_t area = static_cast<std::int64_t>(s.width) * s.height;
    const bool inPlace = s.block.memory && !s.image.isNull() &&
                         s.image.constBits() == s.block.memory.get() && s.width <= s.block.width &&
                         s.height <= s.block.height &&
                         2 * area >= static_cast<std::int64_t>(s.block.width) * s.block.height;
    PixelBlock made;
    if (!inPlace) {
        made = NewPixelBlock(s.width, s.height);
    }
    QImage next = ImageOn(inPlace ? s.block : made, s.width, s.height);
    // The kept pixels, the background elsewhere: each pixel of the image is written at most
    // once, by plain copies and fills (no painter, no paint engine made for each new image).
    // The last row, when it is all background, is filled first and copied into the others'
    // strips as a block.
    const std::uint32_t background = QtColour(s.background).rgb();
    const int kept = s.image.isNull() ? 0 : s.keptHeight; // within the new size: SizeImage
    const int keptWidth = s.image.isNull() ? 0 : s.keptWidth;
    uchar* bits = next.bits();
    const qsizetype rowBytes = next.bytesPerLine();
    const auto rowAt = [bits, rowBytes](int y) {
        return reinterpret_cast<std::uint32_t*>(bits + y * rowBytes);
    };
    const std::uint32_t* plain = nullptr;
    if (kept < s.height) {
        std::fill(rowAt(s.height - 1), rowAt(s.height - 1) + s.width, background);
        plain = rowAt(s.height - 1);
    }
    for (int y = 0; y < s.height - (plain != nullptr ? 1 : 0); ++y) {
        std::uint32_t* row = rowAt(y);
        int x = 0;
        if (y < kept) {
            if (!inPlace) {
                const auto* old = s.image.constScanLine(y);
                std::memcpy(row, old, static_cast<std::size_t>(keptWidth) * sizeof(std::uint32_t));
            }
            x = keptWidth;
        }
        if (plain != nullptr) {
            std::memcpy(row + x, plain + x,
                        static_cast<std::size_t>(s.width - x) * sizeof(std::uint32_t));
        } else {
            std::fill(row + x, row + s.width, background);
        }
    }
    s.image = std::move(next);
    if (!inPlace) {
        s.block = std::move(made);
    }
    s.keptWidth = s.width;
    s.keptHeight = s.height;
    if (s.device) {
        RetargetDevice(*s.device, &s.image);
    } else {
        s.device = MakeDeviceOnImage(&s.image, static_cast<int>(std::lround(96.0 * s.ratio)),
                                     kTechRasterDisplay);
    }
}

void AttachSurface(WindowSurface& surface, QWidget* widget) {
    WindowSurface::Impl& s = surface.State();
    s.widget = widget;
    ResizeSurface(surface);
}

void ResizeSurface(WindowSurface& surface) {
    WindowSurface::Impl& s = surface.State();
    if (!s.widget) {
        return;
    }
    s.ratio = RatioOf(s.widget);
    SizeImage(s, static_cast<int>(std::lround(s.widget->width() * s.ratio)),
              static_cast<int>(std::lround(s.widget->height() * s.ratio)));
}

void PaintSurface(WindowSurface& surface, QWidget* widget) {
    WindowSurface::Impl& s = surface.State();
    if (std::fabs(RatioOf(widget) - s.ratio) > 1e-9) {
        ResizeSurface(surface);
    }
    SizeImageNow(s);
    QPainter painter(widget);
    QImage shown = s.image; // shares the pixels
    shown.setDevicePixelRatio(s.ratio);
    painter.drawImage(QPointF(0.0, 0.0), shown);
}

WindowSurface::WindowSurface() : impl(std::make_unique<Impl>()) {
    EnsureApplication();
    impl->ratio = RatioOf(nullptr);
    SizeImage(*impl, 1, 1);
    SizeImageNow(*impl);
    impl->update = SpanBands();
    impl->erase = false;
}

WindowSurface::~WindowSurface() = default;

int WindowSurface::Width() const {
    return impl->width;
}
int WindowSurface::Height() const {
    return impl->height;
}
double WindowSurface::DevicePixelRatio() const {
    return impl->ratio;
}

Dc& WindowSurface::Device() {
    // From here on the image follows every size at once: a holder of the device may draw at
    // any time.
    SizeImageNow(*impl);
    impl->deviceUsed = true;
    return *impl->device;
}

void WindowSurface::ReleaseDevice() {
    ScheduleShow(*impl);
}

void WindowSurface::Flush() {
    if (impl->widget && impl->widget->isVisible()) {
        impl->widget->repaint();
    }
}

void WindowSurface::SetBackgroundColour(Colour colour) {
    if (colour != impl->background) {
        SizeImageNow(*impl); // the strips of the earlier sizes take the earlier colour
    }
    impl->background = colour;
}
Colour WindowSurface::BackgroundColour() const {
    return impl->background;
}

void WindowSurface::Invalidate(const Rect* rect, bool erase) {
    const Rect client{0, 0, Width(), Height()};
    Rect cut = client;
    if (rect != nullptr) {
        cut = {std::max(rect->left, client.left), std::max(rect->top, client.top),
               std::min(rect->right, client.right), std::min(rect->bottom, client.bottom)};
    }
    if (cut.right <= cut.left || cut.bottom <= cut.top) {
        return;
    }
    const Rect& known = impl->covered;
    if (cut.left >= known.left && cut.top >= known.top && cut.right <= known.right &&
        cut.bottom <= known.bottom) {
        // Already waiting for the paint (a graph's curves invalidate their plot one by one).
        impl->erase = impl->erase || erase;
        ScheduleShow(*impl);
        return;
    }
    AddToUpdate(*impl, SpanBands::FromRect(cut), erase);
    const auto area = [](const Rect& r) {
        return static_cast<std::int64_t>(std::max(0, r.right - r.left)) *
               std::max(0, r.bottom - r.top);
    };
    if (area(cut) > area(known)) {
        impl->covered = cut;
    }
}

void WindowSurface::InvalidateRegion(ObjectHandle region, bool erase) {
    const ObjectRecord* r = FindObject(region, ObjectKind::kRegion);
    if (r == nullptr) {
        return;
    }
    AddToUpdate(*impl, SpanBands::FromSet(r->region.ClippedTo({0, 0, Width(), Height()})), erase);
}

void WindowSurface::Validate(const Rect* rect) {
    impl->covered = {};
    if (rect == nullptr) {
        impl->update = SpanBands();
    } else {
        impl->update = SpanBands::Combine(impl->update, SpanBands::FromRect(*rect), SetOp::kDiff);
    }
    if (impl->update.Empty()) {
        impl->erase = false;
    }
}

bool WindowSurface::HasUpdate() const {
    return !impl->update.Empty();
}
Rect WindowSurface::UpdateBox() const {
    return impl->update.Bounds();
}
std::vector<Rect> WindowSurface::UpdateRectangles() const {
    return impl->update.Rectangles();
}
bool WindowSurface::GetUpdateRegion(ObjectHandle region) const {
    ObjectRecord* r = FindObject(region, ObjectKind::kRegion);
    if (r == nullptr) {
        return false;
    }
    r->region = impl->update.ToSet();
    return true;
}
bool WindowSurface::ErasePending() const {
    return impl->erase;
}

namespace {

Point ToDevice(const QPoint& p, double ratio) {
    return {static_cast<std::int32_t>(std::lround(p.x() * ratio)),
            static_cast<std::int32_t>(std::lround(p.y() * ratio))};
}

QPoint FromDevice(Point p, double ratio) {
    return {static_cast<int>(std::lround(p.x / ratio)), static_cast<int>(std::lround(p.y / ratio))};
}

} // namespace

Point WindowSurface::ClientToScreen(Point client) const {
    if (!impl->widget) {
        return client;
    }
    return ToDevice(impl->widget->mapToGlobal(FromDevice(client, impl->ratio)), impl->ratio);
}

Point WindowSurface::ScreenToClient(Point screen) const {
    if (!impl->widget) {
        return screen;
    }
    return ToDevice(impl->widget->mapFromGlobal(FromDevice(screen, impl->ratio)), impl->ratio);
}

Point WindowSurface::CursorPosition() const {
    const QPoint global = QCursor::pos();
    if (!impl->widget) {
        return ToDevice(global, impl->ratio);
    }
    return ToDevice(impl->widget->mapFromGlobal(global), impl->ratio);
}

void WindowSurface::SetCursor(CursorHandle cursor) {
    impl->cursor = cursor;
    if (impl->widget) {
        impl->widget->setCursor(QtCursor(cursor));
    }
}

CursorHandle WindowSurface::Cursor() const {
    return impl->cursor;
}

void WindowSurface::SetFocus() {
    if (impl->widget) {
        impl->widget->setFocusPolicy(Qt::StrongFocus);
        impl->widget->activateWindow();
        impl->widget->setFocus(Qt::OtherFocusReason);
    }
}

bool WindowSurface::HasFocus() const {
    return impl->widget && impl->widget->hasFocus();
}

struct PlainSurfaceWindow::Impl {
    WindowSurface surface;
    std::unique_ptr<SurfaceWidget> widget;
};

PlainSurfaceWindow::PlainSurfaceWindow(int clientWidth, int clientHeight, const std::string& title)
    : impl(std::make_unique<Impl>()) {
    impl->widget = std::make_unique<SurfaceWidget>(&impl->surface);
    impl->widget->setWindowTitle(QString::fromStdString(title));
    impl->widget->resize(clientWidth, clientHeight);
    AttachSurface(impl->surface, impl->widget.get());
}

PlainSurfaceWindow::~PlainSurfaceWindow() = default;

WindowSurface& PlainSurfaceWindow::Surface() {
    return impl->surface;
}

void PlainSurfaceWindow::Show() {
    impl->widget->show();
    ResizeSurface(impl->surface); // the ratio of the screen it went to
}

void PlainSurfaceWindow::ResizeClient(int clientWidth, int clientHeight) {
    impl->widget->resize(clientWidth, clientHeight);
    ResizeSurface(impl->surface); // also when hidden (no resize event then)
}

void PlainSurfaceWindow::ProcessEvents() {
    EnsureApplication();
    QApplication::processEvents();
}

} // namespace platform
