// Small pictures written out pixel by pixel, for tests that follow single pixels through a copy,
// a scaling or a file format; and pictures encoded in memory as a file of a format would hold them.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <initializer_list>

namespace halvoria::testing {

// An RGB32 picture width pixels wide, its pixels given row by row from the top left.
inline QImage PictureOfPixels(int width, std::initializer_list<QRgb> pixels) {
    const int height = static_cast<int>(pixels.size()) / width;
    QImage picture(width, height, QImage::Format_RGB32);
    int index = 0;
    for (const QRgb pixel : pixels) {
        picture.setPixel(index % width, index / width, pixel);
        ++index;
    }
    return picture;
}

// The bytes of a file holding image in format ("BMP", "JPEG", "PNG"), a JPEG progressive when
// asked, at the given quality where the format has one.
inline QByteArray EncodePicture(const QImage& image, const char* format, bool progressive = false,
                                int quality = 90) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

}  // namespace halvoria::testing
