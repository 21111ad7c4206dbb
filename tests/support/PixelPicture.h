// Small pictures written out pixel by pixel, for tests that follow single pixels through a copy,
// a scaling or a file format.
#pragma once

#include <QImage>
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

}  // namespace halvoria::testing
