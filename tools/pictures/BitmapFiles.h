// Encoders for the file formats the pictures ship in: uncompressed 24-bit Windows bitmaps and
// single-image 16-colour icons, written by hand so every header field is exact, and PNG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <array>

namespace halvoria::picturegen {

// 16 colours of a 4-bit icon, in palette order.
using IconPalette = std::array<QRgb, 16>;

enum class BmpRows { kBottomUp, kTopDown };

// The image as a BI_RGB, 24 bits per pixel bitmap with rows padded to 4 bytes, bottom-up as
// bitmaps usually are, or top-down (a negative height), which a reader takes with no turning.
// Alpha is ignored. Returns an empty array for a null image.
QByteArray EncodeBmp24(const QImage& image, BmpRows rows = BmpRows::kBottomUp);

// The image as an icon file holding one 4-bit image with its AND mask. Every pixel must be either
// fully transparent or opaque in one of the palette's colours; transparent pixels need black in
// the palette (they are stored as black under a set mask bit, so they leave the screen as it is).
// Sides of 1 to 256 pixels. Returns an empty array when the image breaks any of these rules.
QByteArray EncodeIco4(const QImage& image, const IconPalette& palette);

// The image with straight (not premultiplied) alpha, as Format_ARGB32. Computed here in integers
// because Qt's own conversion divides through an approximate reciprocal (rcpps) whose last bit
// differs between processors, so a colour that falls exactly between two levels would round one
// way on one machine and the other way on another.
QImage StraightAlpha(const QImage& image);

// The image as a PNG file with straight alpha, the same bytes on every machine. Returns an empty
// array for a null image.
QByteArray EncodePng(const QImage& image);

// The image as an 8-bit RGB PNG file without alpha, deflated at the highest level: for the
// opaque pictures at twice the pixels, which would be four times their bitmaps' size as BMPs.
// Returns an empty array for a null image.
QByteArray EncodeOpaquePng(const QImage& image);

}  // namespace halvoria::picturegen
