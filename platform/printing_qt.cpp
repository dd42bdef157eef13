// Printing over Qt's printer and PDF writer; pages are drawn on page images first.
#include "platform/printing.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/answers.h"
#include "platform/qt_application.h"
#include "platform/qt_dc.h"

namespace platform {
namespace {

QPageSize DefaultQtPageSize() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid()) {
        return printer.defaultPageSize();
    }
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

void CutToRange(PrintRequest* request) {
    request->fromPage = std::clamp(request->fromPage, request->minPage, request->maxPage);
    request->toPage = std::clamp(request->toPage, request->fromPage, request->maxPage);
}

// The page image onto the painter's whole page.
void PutPage(QPainter& painter, const Dc& image, const QRect& target) {
    PixelImage pixels;
    if (image.ReadPixels(&pixels)) {
        painter.drawImage(target, QtImageOf(pixels));
    }
}

} // namespace

bool HasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

void DefaultPageSize(int* width, int* height) {
    const QSize size = DefaultQtPageSize().sizePixels(kPageImageDpi);
    *width = size.width();
    *height = size.height();
}

bool RunPrintDialog(PrintRequest* request) {
    CutToRange(request);
    ModalAnswer answer;
    if (TakeAnswer("print", "", &answer)) {
        if (answer.fill) {
            answer.fill(request);
        }
        request->pdfPath = answer.text;
        CutToRange(request);
        return answer.button == 1;
    }
    QtApplication();
    QPrinter printer;
    printer.setFromTo(request->fromPage, request->toPage);
    QPrintDialog dialog(&printer);
    dialog.setMinMax(request->minPage, request->maxPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request->maxPage > request->minPage);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    if (printer.printRange() == QPrinter::PageRange) {
        request->fromPage = printer.fromPage();
        request->toPage = printer.toPage();
    } else {
        request->fromPage = request->minPage;
        request->toPage = request->maxPage;
    }
    request->pdfPath =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : "";
    CutToRange(request);
    return true;
}

void QueuePrintAnswer(int fromPage, int toPage, const std::string& pdfPath) {
    ModalAnswer answer;
    answer.kind = "print";
    answer.button = 1;
    answer.text = pdfPath;
    answer.fill = [fromPage, toPage](void* request) {
        static_cast<PrintRequest*>(request)->fromPage = fromPage;
        static_cast<PrintRequest*>(request)->toPage = toPage;
    };
    QueueAnswer(std::move(answer));
}

int PrintPages(const PrintRequest& request, const PagePainter& painter) {
    QtApplication();
    const QPageSize pageSize = DefaultQtPageSize();
    std::unique_ptr<QPagedPaintDevice> device;
    if (!request.pdfPath.empty()) {
        auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(request.pdfPath));
        writer->setResolution(kPageImageDpi);
        writer->setPageSize(pageSize);
        writer->setPageMargins(QMarginsF(0, 0, 0, 0));
        device = std::move(writer);
    } else {
        if (QPrinterInfo::defaultPrinter().isNull()) {
            return 0;
        }
        auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter());
        printer->setPageSize(pageSize);
        printer->setFullPage(true);
        device = std::move(printer);
    }
    QPainter output;
    if (request.fromPage > request.toPage || !output.begin(device.get())) {
        return 0;
    }
    int printed = 0;
    int width = 0;
    int height = 0;
    DefaultPageSize(&width, &height);
    for (int page = request.fromPage; page <= request.toPage; ++page) {
        if (printed > 0 && !device->newPage()) {
            break;
        }
        PrinterImageDevice image(width, height, kPageImageDpi);
        const bool goOn = painter(page, image);
        PutPage(output, image, output.viewport());
        ++printed;
        if (!goOn) {
            break;
        }
    }
    output.end();
    return printed;
}

} // namespace platform
