// Printing over Qt's printer, page-setup dialog and PDF writer: pages are recorded as pictures
// on page devices and played onto the output as vectors.
#include "platform/printing.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/answers.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "platform/qt_application.h"
#include "platform/qt_dc.h"
#include "platform/qt_module_state.h"
#include "platform/qt_picture.h"
#include "platform/qt_window.h"

namespace platform {
namespace {

constexpr int kHundredthsPerMm = 100;
constexpr int kThousandthsPerInch = 1000;

// The toolkit's page size of a paper code; none for a code it does not know.
std::optional<QPageSize> PageSizeOf(int paper) {
    // Codes above 68 are refused here even where Qt could name a size for them, which keeps to the
    // range the page description promises.
    if (paper < 1 || paper > 68) {
        return std::nullopt;
    }
    const QPageSize::PageSizeId id = QPageSize::id(paper);
    if (id == QPageSize::Custom) {
        return std::nullopt;
    }
    return QPageSize(id);
}

PageDescription InitialDescription() {
    PageDescription page;
    QPageSize size = QLocale().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize(QPageSize::Letter)
                         : QPageSize(QPageSize::A4);
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // A default printer with a valid page size overrides the locale's choice.
    if (!printer.isNull() && printer.defaultPageSize().isValid()) {
        size = printer.defaultPageSize();
    }
    // If the size has no code in the accepted range, paper keeps the 9 (A4) it has from its
    // declaration.
    if (PageSizeOf(size.windowsId())) {
        page.paper = size.windowsId();
    }
    return page;
}

// The one page description that print jobs, the preview and the dialogs share. It is made on the
// first call, after the Qt application exists, and handed out by reference so that
// SetPageDescription can change it in place.
PageDescription& Description() {
    static PageDescription page = [] {
        QtApplication();
        return InitialDescription();
    }();
    return page;
}

QPageLayout LayoutOf(const PageDescription& page) {
    // The margins are zero, so the layout's full rectangle is the paper itself. GeometryOf works
    // out the printable area of a printer separately.
    const QPageSize size = PageSizeOf(page.paper).value_or(QPageSize(QPageSize::A4));
    return QPageLayout(size, page.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void CutToRange(PrintRequest* request) {
    // The start is cut first and then serves as the lower bound of the end, so the range is never
    // reversed. For pages 1..10 a request of 8..3 becomes 8..8. It needs minPage <= maxPage, which
    // std::clamp requires.
    request->fromPage = std::clamp(request->fromPage, request->minPage, request->maxPage);
    request->toPage = std::clamp(request->toPage, request->fromPage, request->maxPage);
}

// Measures like the printable area of the page without holding pixels.
class AreaDevice : public Dc {
public:
    AreaDevice(int width, int height, int dpi)
        : Dc(NewDeviceState(width, height, dpi, dpi, kTechRasterPrinter)) {}
};

// A page of a print job: a recorder of the printable area that answers the paper and the
// printable area's offsets on it, and keeps the page's mapping.
class PageDevice : public PictureRecorder {
public:
    PageDevice(const AreaDevice& area, const Rect& frame, QSize paper, QPoint offset,
               bool printing = true)
        : PictureRecorder(area, &frame) {
        Impl& state = StateOf(*this);
        // The recorder is made to answer as a printer page: the paper's size and the printable
        // area's offset on it are put into its state. The preview passes printing as false and
        // gets the same technology without being a print job.
        state.technology = kTechRasterPrinter;
        state.printing = printing;
        state.physicalWidth = paper.width();
        state.physicalHeight = paper.height();
        state.physicalOffset = {offset.x(), offset.y()};
        state.paintLayers = &layers;
    }
    // The state points at this object's own layers, so a copy would record into the layers of
    // another page.
    PageDevice(const PageDevice&) = delete;
    PageDevice& operator=(const PageDevice&) = delete;
    // The layers are destroyed before the base class, whose state would otherwise still point at
    // them.
    ~PageDevice() override { StateOf(*this).paintLayers = nullptr; }
    const std::vector<std::unique_ptr<QPicture>>& Layers() const { return layers; }
    // Where the recorded frame lands on the device under the page's mapping.
    Rect Target(const Rect& frame) const {
        // Scales the frame by viewport over window extent and then adds the viewport origin. With
        // extents of 300 over 100 and an origin of 10, an edge at 50 lands at 10 + 50 * 300 / 100
        // = 160. The mapping is read as the painter left it at the end of the page.
        const Point window = WindowExtent();
        const Point viewport = ViewportExtent();
        const Point origin = ViewportOrigin();
        return {origin.x + MulDiv(frame.left, viewport.x, window.x),
                origin.y + MulDiv(frame.top, viewport.y, window.y),
                origin.x + MulDiv(frame.right, viewport.x, window.x),
                origin.y + MulDiv(frame.bottom, viewport.y, window.y)};
    }

private:
    std::vector<std::unique_ptr<QPicture>> layers;
};

// The painter mapped as the page's frame goes onto target.
void MapFrame(QPainter* p, const Rect& frame, const Rect& target) {
    p->translate(target.left, target.top);
    // An empty frame would mean a division by zero, so then only the move is applied.
    if (frame.right > frame.left && frame.bottom > frame.top) {
        p->scale(static_cast<double>(target.right - target.left) / (frame.right - frame.left),
                 static_cast<double>(target.bottom - target.top) / (frame.bottom - frame.top));
    }
}

// The layers in the page's pixels: the painter scales a picture by the device's resolution
// over the picture's, which the layers do not want.
void PaintLayers(QPainter* p, const PageDevice& page) {
    const QPaintDevice* device = p->device();
    for (const std::unique_ptr<QPicture>& layer : page.Layers()) {
        p->save();
        // For a picture of 96 dots per inch on a device of 600, Qt enlarges by 6.25 and this
        // factor of 96 / 600 = 0.16 cancels it.
        p->scale(static_cast<double>(layer->logicalDpiX()) / device->logicalDpiX(),
                 static_cast<double>(layer->logicalDpiY()) / device->logicalDpiY());
        p->drawPicture(0, 0, *layer);
        // Each layer starts again from the page's mapping; without the restore the factors would
        // multiply from layer to layer.
        p->restore();
    }
}

// Qt's message that a page set-up dialog is opened on a printer that is not the system's
// (the PDF printer, when the system has none) dropped for a scope; the others go on as before.
class TDroppedPageSetupWarning {
public:
    // Qt takes a plain function as its handler, so the one it replaces is kept in a static member.
    // Two of these objects must therefore not be alive at once: the second would store Filter
    // itself as the handler to pass messages on to.
    TDroppedPageSetupWarning() { previous = qInstallMessageHandler(&Filter); }
    ~TDroppedPageSetupWarning() { qInstallMessageHandler(previous); }
    TDroppedPageSetupWarning(const TDroppedPageSetupWarning&) = delete;
    TDroppedPageSetupWarning& operator=(const TDroppedPageSetupWarning&) = delete;

private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QStringLiteral("QPageSetupDialog: Cannot be used on non-native"))) {
            return;
        }
        if (previous != nullptr) {
            previous(type, context, text);
        }
    }
    static inline QtMessageHandler previous = nullptr;
};

// Where pages go: a painter over the printer or PDF writer, or the fake printer's images.
struct PageOutput {
    // The device is declared before the painter so that it is destroyed after it: a QPainter has
    // to end before the device it draws on goes. With the fake printer both stay unused.
    std::unique_ptr<QPagedPaintDevice> device;
    QPainter painter;
    bool fake = false;
    QSize paper;     // device pixels
    QRect printable; // on the paper
};

// The paper and its printable area in device pixels for a job to the PDF file, the fake
// printer or the default printer (the paper itself when there is none).
struct PageGeometry {
    QSize paper;
    QRect printable;
};

PageGeometry GeometryOf(const PrintRequest& request, const PageDescription& page, int dpi) {
    const QPageLayout layout = LayoutOf(page);
    PageGeometry g;
    g.paper = layout.fullRectPixels(dpi).size();
    // The whole paper is the starting value. It stands for a PDF file and also when there is no
    // printer, so NewPageDevice always has something to measure on.
    g.printable = QRect(QPoint(0, 0), g.paper);
    if (!request.pdfPath.empty()) {
        return g;
    }
    if (FakePrinterInstalled()) {
        const QPoint offset(FakePrinterOffset().x, FakePrinterOffset().y);
        // The offset is taken off on both sides. Paper of 1240 x 1754 with an offset of 50, 40
        // leaves a printable area of 1140 x 1674.
        g.printable = QRect(offset, g.paper - QSize(2 * offset.x(), 2 * offset.y()));
    } else if (!QPrinterInfo::defaultPrinter().isNull()) {
        // A printer object made only to be asked: set up with the job's resolution and layout, it
        // tells the area it can print on.
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer.setResolution(dpi);
        printer.setPageLayout(layout);
        printer.setFullPage(false);
        g.printable = printer.pageLayout().paintRectPixels(dpi);
    }
    return g;
}

bool OpenOutput(const PrintRequest& request, const PageDescription& page, int dpi,
                PageOutput* out) {
    const QPageLayout layout = LayoutOf(page);
    const PageGeometry geometry = GeometryOf(request, page, dpi);
    out->paper = geometry.paper;
    out->printable = geometry.printable;
    if (!request.pdfPath.empty()) {
        auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(request.pdfPath));
        // Resolution and layout are set before the painter begins, because the first page is
        // started with them. Copies and colour are applied only to a real printer.
        writer->setResolution(dpi);
        writer->setPageLayout(layout);
        out->device = std::move(writer);
    } else if (FakePrinterInstalled()) {
        out->fake = true;
        // The fake printer needs no painter: PutPage makes an image of each page instead.
        return true;
    } else {
        if (QPrinterInfo::defaultPrinter().isNull()) {
            return false;
        }
        auto printer =
            std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer->setResolution(dpi);
        printer->setPageLayout(layout);
        // The printer makes the copies itself, so PrintPages draws every page of the range just
        // once.
        printer->setCopyCount(std::max(1, page.copies));
        printer->setColorMode(page.colour == 1 ? QPrinter::GrayScale : QPrinter::Color);
        printer->setFullPage(false); // the painter starts at the printable area
        out->device = std::move(printer);
    }
    // A device that cannot be started, for example a PDF path that cannot be written, makes begin
    // return false, and PrintPages then reports no pages.
    return out->painter.begin(out->device.get());
}

// The recorded page and its layers played onto an image of width x height pixels, the frame
// onto target.
PixelImage PlayedPage(const PageDevice& page, const Picture& picture, int width, int height,
                      const Rect& target) {
    ImageDevice image(width, height, page.PixelsPerInchX());
    PlayPicture(picture, image, target);
    {
        // The inner block ends the painter before the pixels are read from the image it draws on.
        // The layers go over the picture already played there, through the same mapping.
        QPainter over(StateOf(image).image);
        MapFrame(&over, picture.Bounds(), target);
        PaintLayers(&over, page);
    }
    PixelImage pixels;
    image.ReadPixels(&pixels);
    return pixels;
}

void PutPage(PageOutput* out, const PageDevice& page, const Picture& picture) {
    const Rect frame = picture.Bounds();
    const Rect target = page.Target(frame);
    // The fake printer keeps pages as pixels the size of the printable area, while a real device
    // gets vector output through the painter.
    if (out->fake) {
        AddFakePrinterPage(PlayedPage(page, picture, out->printable.width(),
                                      out->printable.height(), target));
        return;
    }
    QPainter& p = out->painter;
    // The painter is shared by all pages of the job, so this page's mapping must be undone before
    // the next one.
    p.save();
    MapFrame(&p, frame, target);
    PlayPictureVectors(picture, p);
    PaintLayers(&p, page);
    p.restore();
}

struct FakePrinter {
    bool installed = false;
    Point offset;
    std::vector<PixelImage> pages;
};

FakePrinter& TheFakePrinter() {
    static FakePrinter printer;
    return printer;
}

} // namespace

void InstallFakePrinter(int offsetX, int offsetY) {
    // Installing replaces the whole record, so pages kept from an earlier installation are
    // dropped. Negative offsets count as 0, since they would make the printable area larger than
    // the paper.
    TheFakePrinter() = FakePrinter{true, {std::max(0, offsetX), std::max(0, offsetY)}, {}};
}

void RemoveFakePrinter() {
    TheFakePrinter() = FakePrinter{};
}

bool FakePrinterInstalled() {
    return TheFakePrinter().installed;
}

Point FakePrinterOffset() {
    return TheFakePrinter().offset;
}

void AddFakePrinterPage(PixelImage page) {
    TheFakePrinter().pages.push_back(std::move(page));
}

std::vector<PixelImage> TakeFakePrinterPages() {
    // Taking the pages leaves an empty list behind and the fake printer installed, so the next
    // call returns only pages printed since.
    return std::exchange(TheFakePrinter().pages, {});
}

bool HasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

PageDescription CurrentPageDescription() {
    return Description();
}

void SetPageDescription(const PageDescription& page) {
    PageDescription& current = Description();
    // Each field is judged by itself, so one bad value does not keep the good ones from being
    // taken.
    if (PageSizeOf(page.paper)) {
        current.paper = page.paper;
    }
    if (page.orientation == 1 || page.orientation == 2) {
        current.orientation = page.orientation;
    }
    if (page.copies >= 1) {
        current.copies = page.copies;
    }
    if (page.colour == 1 || page.colour == 2) {
        current.colour = page.colour;
    }
    if (page.quality >= -4 && page.quality <= -1) {
        current.quality = page.quality;
    }
}

int QualityResolution(int quality) {
    switch (quality) {
    case -3:
        return 300;
    case -2:
        return 150;
    case -1:
        return 75;
    default:
        return 600;
    }
}

bool PaperSizeInUnits(int paper, int orientation, bool metric, int* width, int* height) {
    const std::optional<QPageSize> size = PageSizeOf(paper);
    if (!size) {
        return false;
    }
    // Letter in inches is 8.5 x 11, which gives 8500 x 11000; A4 in millimetres gives 21000 x
    // 29700. For an unknown code the function has returned by now and the caller's width and
    // height are untouched.
    const QSizeF s = metric ? size->size(QPageSize::Millimeter) * kHundredthsPerMm
                            : size->size(QPageSize::Inch) * kThousandthsPerInch;
    int w = static_cast<int>(std::lround(s.width()));
    int h = static_cast<int>(std::lround(s.height()));
    // Landscape swaps the sides, as the page layout does for the same orientation.
    if (orientation == 2) {
        std::swap(w, h);
    }
    *width = w;
    *height = h;
    return true;
}

void DefaultPageSize(int* width, int* height) {
    // Letter upright at 150 dots per inch gives 1275 x 1650 pixels; landscape exchanges the two.
    const QSize size = LayoutOf(Description()).fullRectPixels(kPageImageDpi).size();
    *width = size.width();
    *height = size.height();
}

void GetPrinterDevice(PageSetupRecord* record) {
    const PageDescription& page = Description();
    record->hasDevice = true;
    record->deviceFields =
        kDeviceOrientation | kDevicePaper | kDeviceCopies | kDeviceQuality | kDeviceColour;
    record->paper = page.paper;
    record->orientation = page.orientation;
    record->copies = page.copies;
    record->quality = page.quality;
    record->colour = page.colour;
}

bool RunPageSetupDialog(PageSetupRecord* record) {
    const bool metric = (record->flags & kPageSetupHundredthsOfMm) != 0;
    ModalAnswer answer;
    if (TakeAnswer("pagesetup", "", &answer)) {
        if (answer.fill) {
            answer.fill(record);
        }
        int w = 0;
        int h = 0;
        // The answer's fill may have changed the flags as well as the paper, so the unit is read
        // again here and not taken from metric.
        if (PaperSizeInUnits(record->paper, record->orientation,
                             (record->flags & kPageSetupHundredthsOfMm) != 0, &w, &h)) {
            record->paperSize = {w, h};
        }
        return answer.button == 1;
    }
    QtApplication();
    const double perUnit = metric ? kHundredthsPerMm : kThousandthsPerInch;
    const QPageLayout::Unit unit = metric ? QPageLayout::Millimeter : QPageLayout::Inch;
    QPrinter printer;
    // A copy of the current description is the base and valid values of the record replace its
    // paper and orientation. Nothing is written back, so a caller that wants the choice used for
    // printing has to pass it to SetPageDescription.
    PageDescription page = Description();
    if (PageSizeOf(record->paper)) {
        page.paper = record->paper;
    }
    if (record->orientation == 1 || record->orientation == 2) {
        page.orientation = record->orientation;
    }
    QPageLayout layout = LayoutOf(page);
    // The unit comes first because setMargins reads its numbers in the layout's unit. A metric
    // margin of 2540 becomes 25.4 millimetres, and 500 thousandths become 0.5 inch.
    layout.setUnits(unit);
    layout.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    layout.setMargins(QMarginsF(record->margins.left / perUnit, record->margins.top / perUnit,
                                record->margins.right / perUnit, record->margins.bottom / perUnit));
    printer.setPageLayout(layout);
    std::unique_ptr<QPageSetupDialog> made;
    {
        // Without a printer of the system the page set-up edits the PDF printer's page, as it
        // should; Qt's warning that it was meant for a system printer is dropped.
        const TDroppedPageSetupWarning quiet;
        made = std::make_unique<QPageSetupDialog>(&printer, ModalOwnerWidget());
    }
    QPageSetupDialog& dialog = *made;
    // On Cancel the record is still as the caller passed it, since everything so far went into the
    // local page and the printer object.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const QPageLayout chosen = printer.pageLayout();
    const QMarginsF m = chosen.margins(unit);
    // Rounding to the nearest unit keeps a margin from losing one on its way through floating
    // point: 25.4 * 100 must come back as 2540 and not 2539.
    record->margins = {static_cast<std::int32_t>(std::lround(m.left() * perUnit)),
                       static_cast<std::int32_t>(std::lround(m.top() * perUnit)),
                       static_cast<std::int32_t>(std::lround(m.right() * perUnit)),
                       static_cast<std::int32_t>(std::lround(m.bottom() * perUnit))};
    const QSizeF paper = chosen.fullRect(unit).size();
    record->paperSize = {static_cast<std::int32_t>(std::lround(paper.width() * perUnit)),
                         static_cast<std::int32_t>(std::lround(paper.height() * perUnit))};
    // Without printer values in the record only margins and paper size are reported. With them, a
    // size that has no known code leaves the old paper code in place; copies, quality and colour
    // are not touched by this dialog.
    if (record->hasDevice) {
        if (const int code = chosen.pageSize().windowsId(); PageSizeOf(code)) {
            record->paper = code;
        }
        record->orientation = chosen.orientation() == QPageLayout::Landscape ? 2 : 1;
    }
    return true;
}

bool RunPrintDialog(PrintRequest* request) {
    CutToRange(request);
    ModalAnswer answer;
    if (TakeAnswer("print", "", &answer)) {
        if (answer.fill) {
            answer.fill(request);
        }
        // The answer's text always sets the path, replacing one its fill may have written. The
        // range is cut again afterwards because the fill may set any numbers.
        request->pdfPath = answer.text;
        CutToRange(request);
        return answer.button == 1;
    }
    QtApplication();
    // the file printed to last is offered again, for the program's run
    static QString lastOutputFile;
    QPrinter printer;
    printer.setFromTo(request->fromPage, request->toPage);
    if (!lastOutputFile.isEmpty()) {
        printer.setOutputFileName(lastOutputFile);
    }
    QPrintDialog dialog(&printer, ModalOwnerWidget());
    dialog.setMinMax(request->minPage, request->maxPage);
    // Choosing a range is offered only when there is more than one page to choose from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request->maxPage > request->minPage);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Any choice other than a page range prints the whole document, whatever range the caller
    // passed in.
    if (printer.printRange() == QPrinter::PageRange) {
        request->fromPage = printer.fromPage();
        request->toPage = printer.toPage();
    } else {
        request->fromPage = request->minPage;
        request->toPage = request->maxPage;
    }
    // An empty path is what sends the job to the printer in OpenOutput, so a file name is passed
    // on only when the dialog chose PDF output.
    request->pdfPath =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : "";
    if (!request->pdfPath.empty()) {
        lastOutputFile = printer.outputFileName();
    }
    CutToRange(request);
    return true;
}

void QueuePrintAnswer(int fromPage, int toPage, const std::string& pdfPath) {
    ModalAnswer answer;
    answer.kind = "print";
    answer.button = 1;
    answer.text = pdfPath;
    // The numbers are captured by value because the function runs later, when RunPrintDialog takes
    // the answer and passes its PrintRequest as the untyped pointer. Numbers outside the document
    // are cut there.
    answer.fill = [fromPage, toPage](void* request) {
        static_cast<PrintRequest*>(request)->fromPage = fromPage;
        static_cast<PrintRequest*>(request)->toPage = toPage;
    };
    QueueAnswer(std::move(answer));
}

std::unique_ptr<Dc> NewPageDevice(bool preview) {
    QtApplication();
    if (preview) {
        int width = 0;
        int height = 0;
        DefaultPageSize(&width, &height);
        return std::make_unique<PrinterImageDevice>(width, height, kPageImageDpi);
    }
    const PageDescription description = Description();
    const int dpi = QualityResolution(description.quality);
    // An empty request has no PDF path, so the geometry is the printer's: the fake one if
    // installed, else the default one, else the whole paper.
    const PageGeometry geometry = GeometryOf(PrintRequest{}, description, dpi);
    const AreaDevice area(geometry.printable.width(), geometry.printable.height(), dpi);
    const Rect frame{0, 0, geometry.printable.width(), geometry.printable.height()};
    return std::make_unique<PageDevice>(area, frame, geometry.paper, geometry.printable.topLeft());
}

struct PreviewPage::Recording {
    // The members are initialised in the order they are declared, and device is built from area
    // and frame, so it has to stay after them. The frame is the whole paper with no offset, and
    // the last argument marks the device as not printing.
    Recording(int width, int height)
        : area(width, height, kPageImageDpi),
          frame{0, 0, width, height},
          device(area, frame, QSize(width, height), QPoint(0, 0), false) {}
    AreaDevice area;
    Rect frame;
    PageDevice device;
    Picture picture;
};

PreviewPage::PreviewPage(int page, const PagePainter& painter) {
    QtApplication();
    int width = 0;
    int height = 0;
    DefaultPageSize(&width, &height);
    recording = std::make_unique<Recording>(width, height);
    // An empty painter leaves a blank page. The painter's result is not used, as it only tells a
    // job whether to go on, and here there is a single page.
    if (painter) {
        painter(page, recording->device);
    }
    // The recording is finished once here; Shown then replays it at any size without calling the
    // painter.
    recording->picture = recording->device.Finish();
}

PreviewPage::~PreviewPage() = default;

PixelImage PreviewPage::Shown(int width, int height) const {
    width = std::max(1, width);
    height = std::max(1, height);
    // With nothing recorded there is nothing to play, so the pixels of a fresh image of that size
    // are returned.
    if (recording->picture.Empty()) {
        ImageDevice blank(width, height, kPageImageDpi);
        PixelImage pixels;
        blank.ReadPixels(&pixels);
        return pixels;
    }
    return PlayedPage(recording->device, recording->picture, width, height, {0, 0, width, height});
}

namespace {

// The destination codes of a ToUnicode map's section (a bfrange's third code or array, a
// bfchar's second code) that name the tab become the space; the sources stay.
void BlanksInSection(std::string* text, std::size_t from, std::size_t to, bool ranges) {
    // The codes are counted line by line, since each line is one entry of the map. Replacing six
    // characters by six keeps the section's end and the loop's positions valid.
    std::size_t line = from;
    while (line < to) {
        std::size_t end = text->find('\n', line);
        if (end == std::string::npos || end > to) {
            end = to;
        }
        const std::size_t array = text->find('[', line);
        std::size_t codes = 0;
        for (std::size_t at = line; at < end; ++at) {
            if ((*text)[at] != '<') {
                continue;
            }
            ++codes;
            // In a range line such as <0003> <0005> <0009> only the third code is a destination
            // and becomes <0020>. In <0009> <0009> <0041> the first two are sources and stay. When
            // a bracket opens on the line, the codes after it are destinations too.
            const bool destination = (array < end && at > array) || (ranges && codes == 3) ||
                                     (!ranges && codes == 2);
            if (destination && text->compare(at, 6, "<0009>") == 0) {
                text->replace(at, 6, "<0020>");
            }
        }
        line = end + 1;
    }
}

// Qt writes a font's ToUnicode map from the font's own map, which names the blank's glyph by
// the tab that shares it: the blanks of the file's texts become spaces again, as they were
// drawn.
void MapBlanksToSpaces(const std::string& path) {
    // Opening for both reading and writing does not create a missing file; it fails, and the
    // function returns. Binary mode keeps every byte as it is.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) {
        return;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string before = text;
    for (const auto& [begin, end, ranges] :
         {std::tuple{"beginbfrange", "endbfrange", true},
          std::tuple{"beginbfchar", "endbfchar", false}}) {
        for (std::size_t at = text.find(begin); at != std::string::npos;
             at = text.find(begin, at + 1)) {
            // A section that has no end is left alone and ends the search for its kind.
            const std::size_t stop = text.find(end, at);
            if (stop == std::string::npos) {
                break;
            }
            BlanksInSection(&text, at, stop, ranges);
        }
    }
    if (text != before) { // the same length: every offset of the file holds
        file.clear();
        // A file stream needs a seek between reading and writing, and this one also takes the text
        // back to the start of the file.
        file.seekp(0);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}

} // namespace

int PrintPages(const PrintRequest& request, const PagePainter& painter) {
    QtApplication();
    // A reversed range prints nothing, and no output is opened for it.
    if (request.fromPage > request.toPage) {
        return 0;
    }
    const PageDescription description = Description();
    const int dpi = QualityResolution(description.quality);
    PageOutput out;
    if (!OpenOutput(request, description, dpi, &out)) {
        return 0;
    }
    // One measuring device serves the whole job, while each page gets its own recorder, so no
    // mapping or drawing state passes from page to page.
    const AreaDevice area(out.printable.width(), out.printable.height(), dpi);
    const Rect frame{0, 0, out.printable.width(), out.printable.height()};
    int printed = 0;
    for (int number = request.fromPage; number <= request.toPage; ++number) {
        // Beginning the painter already opened the first page, so a new one is asked for only
        // before the later ones. The fake printer has no device and skips this. If the device
        // refuses, the job ends with the count so far.
        if (printed > 0 && out.device != nullptr && !out.device->newPage()) {
            break;
        }
        PageDevice page(area, frame, out.paper, out.printable.topLeft());
        const bool goOn = painter(number, page);
        // The page is put out and counted before goOn is looked at. For pages 2..4 with a painter
        // that returns false on 3, pages 2 and 3 are printed and the result is 2.
        PutPage(&out, page, page.Finish());
        ++printed;
        if (!goOn) {
            break;
        }
    }
    // The painter has to end before the device is released below; for the fake printer it was
    // never started.
    if (out.painter.isActive()) {
        out.painter.end();
    }
    if (!request.pdfPath.empty()) {
        // Destroying the writer closes the file, so that the text map is corrected in finished
        // output that nothing writes to any more.
        out.device.reset(); // the file complete
        MapBlanksToSpaces(request.pdfPath);
    }
    return printed;
}

} // namespace platform
