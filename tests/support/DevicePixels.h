// Checks on pictures at a screen's device pixels: whether an image is a lower-density picture
// blown up, and the test program's own device pixel ratio.
#pragma once

#include <QImage>
#include <QRect>
#include <QtGlobal>

namespace halvoria::testing {

// The share (0 to 1) of device column pairs (2i, 2i + 1) inside `area` that are the same from
// top to bottom: 1 for a picture whose pixels were each doubled, near 0 for one drawn at the
// device's own density.
inline double DoubledColumnShare(const QImage& image, const QRect& area) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int pairs = 0;
    int identical = 0;
    for (int x = area.left(); x + 1 <= area.right(); x += 2) {
        ++pairs;
        bool same = true;
        for (int y = area.top(); y <= area.bottom() && same; ++y)
            same = rgb.pixel(x, y) == rgb.pixel(x + 1, y);
        identical += same ? 1 : 0;
    }
    return pairs == 0 ? 0.0 : static_cast<double>(identical) / pairs;
}

inline double DoubledColumnShare(const QImage& image) {
    return DoubledColumnShare(image, image.rect());
}

// The mean difference of two images of one size, over all channels, in levels of 255.
inline double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull()) return 255.0;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

}  // namespace halvoria::testing
