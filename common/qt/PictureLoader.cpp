// The picture loader. Qt's decoders hand back a picture padded with grey for a file cut short, so
// BMP files are first checked to hold all their pixel data and JPEG files go through libjpeg
// directly (JpegDecoder.h); every size that a file tells up front is checked against the
// allocation limit before anything is decoded.
#include "common/qt/PictureLoader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <utility>

#include "common/qt/JpegDecoder.h"
#include "common/qt/LittleEndian.h"

namespace halvoria {

namespace {

constexpr int kAllocationLimitMb = static_cast<int>(kMaxPictureBytes / (qint64{1024} * 1024));
// QImage's own bound on a side.
constexpr int kMaxSide = 32767;

// An uncompressed or bit-field BMP must hold every row its header announces.
bool BmpHoldsItsPixels(const QByteArray& data) {
    if (data.size() < 26) return false;
    const qint64 pixelOffset = ReadLittleEndian(data, 10, 4);
    const std::uint32_t headerSize = ReadLittleEndian(data, 14, 4);
    qint64 width = 0;
    qint64 height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        width = ReadLittleEndian(data, 18, 2);
        height = ReadLittleEndian(data, 20, 2);
        bitsPerPixel = ReadLittleEndian(data, 24, 2);
    } else {
        if (data.size() < 34) return false;
        width = static_cast<std::int32_t>(ReadLittleEndian(data, 18, 4));
        height = static_cast<std::int32_t>(ReadLittleEndian(data, 22, 4));
        bitsPerPixel = ReadLittleEndian(data, 28, 2);
        compression = ReadLittleEndian(data, 30, 4);
    }
    if (height < 0) height = -height;
    // Run-length and embedded formats carry their own ends; the decoder checks those.
    if (compression != 0 && compression != 3 && compression != 6) return true;
    if (width <= 0 || height <= 0 || bitsPerPixel == 0 || bitsPerPixel > 32) return false;
    if (pixelOffset < 0 || pixelOffset > data.size()) return false;
    // Width below 2^31 and at most 32 bits a pixel keep the stride within 64 bits; the row count is
    // compared by division so a hostile header cannot overflow the product.
    const qint64 stride = ((width * bitsPerPixel + 31) / 32) * 4;
    return stride <= (data.size() - pixelOffset) / height;
}

// The size fitting inside bound with the aspect ratio of size kept, at least one pixel a side.
QSize FittedSize(const QSize& size, const QSize& bound) {
    QSize fitted = size.scaled(bound, Qt::KeepAspectRatio);
    fitted.setWidth(qMax(1, fitted.width()));
    fitted.setHeight(qMax(1, fitted.height()));
    return fitted;
}

bool Exceeds(const QSize& size, const QSize& bound) {
    return bound.isValid() && (size.width() > bound.width() || size.height() > bound.height());
}

bool SizeIsAcceptable(const QSize& size, int bytesPerPixel) {
    if (!size.isValid() || size.isEmpty()) return false;
    if (size.width() > kMaxSide || size.height() > kMaxSide) return false;
    return qint64{size.width()} * size.height() * bytesPerPixel <= kMaxPictureBytes;
}

bool SizeIsAcceptable(const QSize& size) { return SizeIsAcceptable(size, 4); }

// Bytes a pixel of the picture as Qt decodes it: at least the 4 of the 32-bit result, 8 for a PNG
// of 16 bits a channel, which Qt decodes whole at that depth before it is shrunk.
int DecodedBytesPerPixel(QImage::Format format) {
    if (format == QImage::Format_Invalid) return 4;
    return std::max(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
}

// The picture turned as the orientation tag says; Rotate270 is Rotate90 with both flips.
QImage Upright(QImage picture, QImageIOHandler::Transformations transformation) {
    if (transformation &
        (QImageIOHandler::TransformationMirror | QImageIOHandler::TransformationFlip)) {
        picture = picture.mirrored(transformation & QImageIOHandler::TransformationMirror,
                                   transformation & QImageIOHandler::TransformationFlip);
    }
    if (transformation & QImageIOHandler::TransformationRotate90) {
        picture = picture.transformed(QTransform().rotate(90));
    }
    return picture;
}

LoadedPicture Fault(PictureFault fault) { return LoadedPicture{QImage(), fault}; }

// The picture fitted inside fitInside, as ReadPicture says; `stored` receives the picture's own
// size, turned upright, once it is known.
LoadedPicture ReadFitted(const QString& path, QSize fitInside, QByteArray* contents,
                         QSize* stored) {
    // isFile follows links and is false for folders, pipes and devices, which could block a read.
    // The size is checked before a byte is read.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0) return Fault(PictureFault::kNotAPicture);
    if (info.size() > kMaxPictureBytes) return Fault(PictureFault::kTooLarge);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fault(PictureFault::kNotAPicture);
    QByteArray data = file.read(kMaxPictureBytes + 1);
    file.close();
    if (data.isEmpty()) return Fault(PictureFault::kNotAPicture);
    if (data.size() > kMaxPictureBytes) return Fault(PictureFault::kTooLarge);

    // Qt's own default (128 MiB) would refuse photos well inside our limit. Set once, as loads
    // run on several threads.
    static std::once_flag allocationLimitSet;
    std::call_once(allocationLimitSet,
                   [] { QImageReader::setAllocationLimit(kAllocationLimitMb); });

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return Fault(PictureFault::kNotAPicture);

    const QByteArray format = reader.format().toLower();
    if (format == "bmp" && !BmpHoldsItsPixels(data)) return Fault(PictureFault::kDamaged);
    QImage picture;
    if (format == "jpeg" || format == "jpg") {
        // The scaled size is that of the stored pixels, before the orientation is applied.
        const QImageIOHandler::Transformations transformation = reader.transformation();
        *stored = reader.size();
        if (transformation & QImageIOHandler::TransformationRotate90) stored->transpose();
        QSize bound = fitInside;
        if (transformation & QImageIOHandler::TransformationRotate90) bound.transpose();
        DecodedJpeg decoded = DecodeJpeg(data, bound, SizeIsAcceptable);
        if (decoded.outcome == JpegOutcome::kTooLarge) return Fault(PictureFault::kTooLarge);
        if (decoded.outcome != JpegOutcome::kDecoded) return Fault(PictureFault::kDamaged);
        picture = std::move(decoded.picture);
        if (Exceeds(picture.size(), bound)) {
            picture = picture.scaled(FittedSize(picture.size(), bound), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
        }
        picture = Upright(std::move(picture), transformation);
    } else {
        // Some formats cannot tell their size up front, and a top-down BMP reports a negative
        // height; those are left to the allocation limit and checked once decoded.
        const QSize own = reader.supportsOption(QImageIOHandler::Size) ? reader.size() : QSize();
        const bool sizeKnown = own.width() > 0 && own.height() > 0;
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        if (sizeKnown) {
            if (!SizeIsAcceptable(own, DecodedBytesPerPixel(reader.imageFormat()))) {
                return Fault(PictureFault::kTooLarge);
            }
            QSize bound = fitInside;
            if (turned) bound.transpose();
            if (Exceeds(own, bound)) reader.setScaledSize(FittedSize(own, bound));
            *stored = turned ? own.transposed() : own;
        }
        picture = reader.read();
        if (picture.isNull()) return Fault(PictureFault::kDamaged);
        if (!sizeKnown && !SizeIsAcceptable(picture.size())) return Fault(PictureFault::kTooLarge);
        if (!sizeKnown) *stored = picture.size();
    }
    if (Exceeds(picture.size(), fitInside)) {
        picture = picture.scaled(FittedSize(picture.size(), fitInside), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    }
    if (picture.hasAlphaChannel()) {
        // Transparent parts show white, as on an empty picture box.
        QImage opaque(picture.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(QPoint(0, 0), picture);
        painter.end();
        if (contents != nullptr) *contents = data;  // shared, not copied
        return LoadedPicture{opaque, PictureFault::kNone};
    }
    if (contents != nullptr) *contents = data;  // shared, not copied
    return LoadedPicture{picture.convertToFormat(QImage::Format_RGB32), PictureFault::kNone};
}

}  // namespace

LoadedPicture ReadPicture(const QString& path, QSize fitInside, QByteArray* contents, qreal ratio) {
    QSize stored;
    if (ratio <= 1.0 || !fitInside.isValid()) return ReadFitted(path, fitInside, contents, &stored);
    // Decoded to fit the finer bound, then brought to exactly `ratio` times the logical size the
    // picture has at 1, so its panels and cut lines fall where they do there.
    const QSize deviceBound(static_cast<int>(std::ceil(fitInside.width() * ratio)),
                            static_cast<int>(std::ceil(fitInside.height() * ratio)));
    LoadedPicture loaded = ReadFitted(path, deviceBound, contents, &stored);
    if (loaded.fault != PictureFault::kNone) return loaded;
    if (!stored.isValid() || stored.isEmpty()) stored = loaded.picture.size();
    const QSize logical = Exceeds(stored, fitInside) ? FittedSize(stored, fitInside) : stored;
    const QSize device(static_cast<int>(std::lround(logical.width() * ratio)),
                       static_cast<int>(std::lround(logical.height() * ratio)));
    if (loaded.picture.size() != device) {
        loaded.picture =
            loaded.picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    loaded.picture.setDevicePixelRatio(ratio);
    return loaded;
}

QImage LoadPicture(const QString& path, QSize fitInside) {
    return ReadPicture(path, fitInside).picture;
}

}  // namespace halvoria
