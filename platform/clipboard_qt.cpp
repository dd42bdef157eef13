// The clipboard's text over QClipboard.
#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "platform/application.h"
#include "platform/qt_module_state.h"
#include "platform/qt_dc.h"

namespace platform {
namespace {

// Carries text, images, pictures and raw bytes between the program and QClipboard. The functions
// that touch the clipboard call Open first, which runs EnsureApplication before
// QApplication::clipboard() is used. Open also consumes the one-shot flag kept here, which
// RefuseNextClipboardOpen sets to make an opening fail. The flag is a plain static shared by all
// of them, without a lock.
bool& FailNextOpen() {
    static bool fail = false;
    return fail;
}

bool Open() {
    if (FailNextOpen()) {
        // Cleared as it fires, so one request refuses one opening, whichever clipboard function
        // makes it.
        FailNextOpen() = false;
        return false;
    }
    EnsureApplication();
    return true;
}

} // namespace

int SetClipboardText(const std::string& text) {
    if (!Open()) {
        return kClipboardCannotOpen;
    }
    // The length is passed along, so a zero byte inside the text does not cut it short.
    QApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return kClipboardOk;
}

bool GetClipboardText(std::string* text) {
    return ReadClipboardText(text) == kClipboardOk;
}

int ReadClipboardText(std::string* text) {
    // Emptied before the opening, so both error returns leave no old text behind. The pointer
    // itself must not be null.
    text->clear();
    if (!Open()) {
        return kClipboardCannotOpen;
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return kClipboardNoText;
    }
    *text = data->text().toUtf8().toStdString();
    return kClipboardOk;
}

void RefuseNextClipboardOpen() {
    FailNextOpen() = true;
}

namespace {

// QByteArray copies the bytes here, so the mime data stays valid after the temporary vectors
// passed in are gone.
QByteArray Bytes(const std::vector<std::uint8_t>& data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
}

} // namespace

int SetClipboardPicture(const Picture& picture) {
    if (!Open()) {
        return kClipboardCannotOpen;
    }
    // The three forms go into one object because setMimeData replaces the whole contents; separate
    // calls would leave just the last form.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kPictureMimeType), Bytes(picture.Bytes()));
    data->setData(QString::fromLatin1(kPngMimeType), Bytes(PictureAsPng(picture)));
    data->setData(QString::fromLatin1(kSvgMimeType), Bytes(PictureAsSvg(picture)));
    QApplication::clipboard()->setMimeData(data); // the clipboard owns it
    return kClipboardOk;
}

bool GetClipboardPicture(Picture* picture) {
    if (picture == nullptr || !Open()) {
        return false;
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Only the program's own type is accepted: a clipboard with just the PNG or SVG form counts as
    // holding no picture.
    if (data == nullptr || !data->hasFormat(QString::fromLatin1(kPictureMimeType))) {
        return false;
    }
    const QByteArray bytes = data->data(QString::fromLatin1(kPictureMimeType));
    const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
    return picture->ReadBytes(raw) == kPictureOk;
}

int SetClipboardImage(const PixelImage& image) {
    if (!Open()) {
        return kClipboardCannotOpen;
    }
    const QImage out = QtImageOf(image);
    // Tested before the clipboard is touched, so an image that converts to nothing leaves the
    // earlier contents in place.
    if (out.isNull()) {
        return kClipboardNoData;
    }
    QApplication::clipboard()->setImage(out);
    return kClipboardOk;
}

bool GetClipboardImage(PixelImage* image) {
    if (image == nullptr || !Open()) {
        return false;
    }
    const QImage in = QApplication::clipboard()->image();
    if (in.isNull()) {
        return false;
    }
    *image = PixelImageOf(in);
    return true;
}

bool GetClipboardBytes(const std::string& mimeType, std::vector<std::uint8_t>* bytes) {
    // Cleared first, so a refused opening and a missing type both end with an empty vector.
    bytes->clear();
    if (!Open()) {
        return false;
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QString type = QString::fromStdString(mimeType);
    if (data == nullptr || !data->hasFormat(type)) {
        return false;
    }
    const QByteArray held = data->data(type);
    bytes->assign(held.begin(), held.end());
    return true;
}

std::vector<std::string> ClipboardFormats() {
    std::vector<std::string> formats;
    if (!Open()) {
        // A refused opening gives the same empty list as an empty clipboard; callers cannot tell
        // them apart here.
        return formats;
    }
    if (const QMimeData* data = QApplication::clipboard()->mimeData()) {
        for (const QString& format : data->formats()) {
            formats.push_back(format.toStdString());
        }
    }
    return formats;
}

} // namespace platform
