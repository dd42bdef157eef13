// Image resources compiled into the program, and images other than BMP files (PNG) through
// Qt's readers.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstring>

#include "platform/bmp_reader.h"
#include "platform/dib.h"
#include "platform/object_table.h"
#include "platform/qt_dc.h"

namespace platform {

bool DecodeOtherImage(const std::uint8_t* data, std::size_t size, DecodedImage* out);

namespace {

// Where resources/CMakeLists.txt puts the images.
const char kImageFolder[] = ":/corvalind/resources/images";

// The bytes of the image resource whose file is named <key>.bmp or <key>.png, in any case.
bool ReadImageResource(const QString& key, QByteArray* bytes) {
    const QDir folder(kImageFolder);
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        const int dot = name.lastIndexOf('.');
        if (dot <= 0) {
            continue;
        }
        const QString suffix = name.mid(dot + 1).toLower();
        if ((suffix != "bmp" && suffix != "png") ||
            name.left(dot).compare(key, Qt::CaseInsensitive) != 0) {
            continue;
        }
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        *bytes = file.readAll();
        return true;
    }
    return false;
}

ObjectHandle LoadResource(const QString& key) {
    QByteArray bytes;
    if (key.isEmpty() || !ReadImageResource(key, &bytes)) {
        return 0;
    }
    return LoadDibBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size()));
}

} // namespace

bool DecodeOtherImage(const std::uint8_t* data, std::size_t size, DecodedImage* out) {
    if (size > kMaxImageBytes) {
        return false;
    }
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize side = reader.size();
    if (!side.isValid() || side.width() > kMaxImageSide || side.height() > kMaxImageSide) {
        return false;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return false;
    }
    DecodedImage decoded;
    decoded.width = image.width();
    decoded.height = image.height();
    const QImage::Format format = image.format();
    if (format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
        format == QImage::Format_Indexed8) {
        decoded.bitCount = image.depth();
        for (const QRgb c : image.colorTable()) {
            decoded.table.push_back(c & 0xFFFFFFu);
        }
    } else {
        decoded.bitCount = image.hasAlphaChannel() ? 32 : 24;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    decoded.pixels.resize(static_cast<std::size_t>(decoded.width) *
                          static_cast<std::size_t>(decoded.height));
    for (int y = 0; y < decoded.height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < decoded.width; ++x) {
            decoded.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.width) +
                           static_cast<std::size_t>(x)] = line[x] & 0xFFFFFFu;
        }
    }
    *out = std::move(decoded);
    return true;
}

ObjectHandle LoadDibResource(int id) {
    return id > 0 ? LoadResource(QString::number(id)) : 0;
}

ObjectHandle LoadDibResource(const std::string& name) {
    return LoadResource(QString::fromStdString(name));
}

ObjectHandle LoadBitmapResource(int id) {
    const ObjectHandle dib = LoadDibResource(id);
    ObjectRecord* r = FindObject(dib, ObjectKind::kBitmap);
    if (r == nullptr) {
        return 0;
    }
    BitmapRecord& b = r->bitmap;
    if (b.dibBitCount == 1) {
        b.monochrome = true;
        for (std::uint32_t& p : b.pixels) {
            p = MonochromeBit(p) ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    b.dibBitCount = 0;
    b.colourTable.clear();
    return dib;
}

} // namespace platform
