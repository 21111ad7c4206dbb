// Byte-exact writers of 24-bit BMP and 4-bit ICO files (little-endian headers, bottom-up rows),
// and the PNG writer with its exact conversion to straight alpha.
#include "tools/pictures/BitmapFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace halvoria::picturegen {
namespace {

// The BMP file header is 14 bytes ("BM", file size, two reserved words, pixel offset) and the info
// header 40, so EncodeBmp24's pixel data starts at byte 54.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dots per inch

// Appends only the low byte; PutU16 and PutU32 build on it so every multi-byte field goes out
// least significant byte first, as both formats are little-endian.
void PutU8(QByteArray& out, std::uint32_t v) { out.append(static_cast<char>(v & 0xFFu)); }

void PutU16(QByteArray& out, std::uint32_t v) {
    PutU8(out, v);
    PutU8(out, v >> 8);
}

// Low half first, then high half: 0x12345678 is written as 78 56 34 12.
void PutU32(QByteArray& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFFu);
    PutU16(out, v >> 16);
}

// Writes the two's-complement bits, so a top-down height of -10 becomes F6 FF FF FF.
void PutI32(QByteArray& out, std::int32_t v) { PutU32(out, static_cast<std::uint32_t>(v)); }

// Row length in bytes for `bits` bits, rounded up to whole 32-bit words as both formats require.
std::uint32_t RowStride(int width, int bitsPerPixel) {
    // Example: width 5 at 24 bits is 120 bits, and (120 + 31) / 32 = 4 words, so 16 bytes: 15 of
    // pixels and 1 of padding. At 1 bit per pixel, width 5 gives (5 + 31) / 32 = 1 word, 4 bytes.
    return ((static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31u) /
            32u) *
           4u;
}

// One premultiplied pixel with straight alpha: each colour times 255 / alpha, rounded to the
// nearest level with halves up, in integers only.
QRgb Unpremultiplied(QRgb pixel) {
    // A fully transparent pixel has no colour left to recover, so it becomes 0, transparent black.
    const auto alpha = static_cast<unsigned>(qAlpha(pixel));
    if (alpha == 0) return 0;
    // Example: red 100 at alpha 200 gives (25500 + 100) / 200 = 128, since the exact 127.5 rounds
    // up. The min keeps a colour larger than its alpha at 255.
    const auto level = [alpha](int premultiplied) {
        return static_cast<int>(
            std::min(255u, (static_cast<unsigned>(premultiplied) * 255u + alpha / 2u) / alpha));
    };
    return qRgba(level(qRed(pixel)), level(qGreen(pixel)), level(qBlue(pixel)),
                 static_cast<int>(alpha));
}

// Writes the 40-byte header that both formats share; callers pass the height already adjusted
// (negated for top-down BMP, doubled for an icon) and the palette size.
void PutInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel,
                   std::uint32_t imageBytes, std::uint32_t coloursUsed) {
    PutU32(out, kInfoHeaderSize);
    PutI32(out, width);
    PutI32(out, height);  // positive: rows run bottom-up; negative: top-down
    PutU16(out, 1);       // planes
    PutU16(out, static_cast<std::uint32_t>(bitsPerPixel));
    PutU32(out, 0);  // BI_RGB, no compression
    PutU32(out, imageBytes);
    PutI32(out, kPixelsPerMetre);
    PutI32(out, kPixelsPerMetre);
    PutU32(out, coloursUsed);
    PutU32(out, 0);  // all colours important
}

}  // namespace

QByteArray EncodeBmp24(const QImage& image, BmpRows rows) {
    if (image.isNull()) return {};
    // RGB32 holds one QRgb per pixel in each scan line, so the loop below can index channels by x
    // whatever format came in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const std::uint32_t stride = RowStride(width, 24);
    const std::uint32_t imageBytes = stride * static_cast<std::uint32_t>(height);
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(offset) + imageBytes);
    out.append("BM");
    // The size field counts the whole file, 54 bytes plus pixels; the two zero words are reserved.
    PutU32(out, offset + imageBytes);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, offset);
    const bool topDown = rows == BmpRows::kTopDown;
    PutInfoHeader(out, width, topDown ? -height : height, 24, imageBytes, 0);

    // Bytes that pad each row to the stride, e.g. 1 for width 5.
    const std::uint32_t padding = stride - static_cast<std::uint32_t>(width) * 3u;
    for (int row = 0; row < height; ++row) {
        // Bottom-up order writes the image's last row first.
        const int y = topDown ? row : height - 1 - row;
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Each pixel is stored as blue, green, red.
            PutU8(out, static_cast<std::uint32_t>(qBlue(line[x])));
            PutU8(out, static_cast<std::uint32_t>(qGreen(line[x])));
            PutU8(out, static_cast<std::uint32_t>(qRed(line[x])));
        }
        for (std::uint32_t i = 0; i < padding; ++i) PutU8(out, 0);
    }
    return out;
}

QByteArray EncodeIco4(const QImage& image, const IconPalette& palette) {
    // The directory keeps each side in one byte, so 256 is the largest side allowed.
    if (image.isNull() || image.width() > 256 || image.height() > 256) return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();

    // Transparent pixels take the index of the first palette entry whose red, green and blue are
    // zero; with no such entry the image is refused at its first transparent pixel.
    int blackIndex = -1;
    for (int i = 0; i < 16; ++i) {
        if (qRgb(qRed(palette[i]), qGreen(palette[i]), qBlue(palette[i])) == qRgb(0, 0, 0)) {
            blackIndex = i;
            break;
        }
    }

    // Palette index of every pixel, and which pixels are transparent.
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height));
    std::vector<bool> transparent(indices.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x);
            if (qAlpha(pixel) == 0) {
                if (blackIndex < 0) return {};
                indices[at] = static_cast<std::uint8_t>(blackIndex);
                transparent[at] = true;
                continue;
            }
            // A 1-bit mask cannot hold partial alpha, so any pixel with alpha between 1 and 254
            // makes the result empty.
            if (qAlpha(pixel) != 255) return {};
            int found = -1;
            for (int i = 0; i < 16 && found < 0; ++i) {
                // Masking with 0xFFFFFF compares red, green and blue only; if the palette holds a
                // colour twice, the first index wins.
                if ((palette[i] & 0xFFFFFFu) == (pixel & 0xFFFFFFu)) found = i;
            }
            if (found < 0) return {};
            indices[at] = static_cast<std::uint8_t>(found);
        }
    }

    const std::uint32_t colourStride = RowStride(width, 4);
    const std::uint32_t maskStride = RowStride(width, 1);
    const std::uint32_t colourBytes = colourStride * static_cast<std::uint32_t>(height);
    const std::uint32_t maskBytes = maskStride * static_cast<std::uint32_t>(height);
    // Everything after the directory: info header, 16 four-byte palette entries, colour bits, mask
    // bits. For 32 x 32: 40 + 64 + 16 x 32 + 4 x 32 = 744 bytes.
    const std::uint32_t imageBytes = kInfoHeaderSize + 16u * 4u + colourBytes + maskBytes;
    // The 6-byte icon header plus one 16-byte directory entry; the image follows at once, which is
    // why this is also the offset written last.
    constexpr std::uint32_t kDirectorySize = 6 + 16;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(kDirectorySize) + imageBytes);
    PutU16(out, 0);                                        // reserved
    PutU16(out, 1);                                        // type: icon
    PutU16(out, 1);                                        // one image
    // 256 & 0xFF is 0, which stands for 256.
    PutU8(out, static_cast<std::uint32_t>(width & 0xFF));  // 256 is stored as 0
    PutU8(out, static_cast<std::uint32_t>(height & 0xFF));
    PutU8(out, 16);  // colours in the palette
    // Reserved byte.
    PutU8(out, 0);
    PutU16(out, 1);  // planes
    PutU16(out, 4);  // bits per pixel
    PutU32(out, imageBytes);
    PutU32(out, kDirectorySize);

    // The height counts the colour bitmap and the mask together.
    PutInfoHeader(out, width, height * 2, 4, colourBytes + maskBytes, 16);
    // Palette entries as blue, green, red and a zero byte.
    for (const QRgb colour : palette) {
        PutU8(out, static_cast<std::uint32_t>(qBlue(colour)));
        PutU8(out, static_cast<std::uint32_t>(qGreen(colour)));
        PutU8(out, static_cast<std::uint32_t>(qRed(colour)));
        PutU8(out, 0);
    }
    // Rows go bottom-up; two pixels share a byte, even x in the high nibble: indices 3 and 10 at x
    // 0 and 1 give 0x3A.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(static_cast<qsizetype>(colourStride), '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index =
                indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)];
            // The row starts zero-filled, so OR-ing in each nibble is enough.
            auto& byte = reinterpret_cast<std::uint8_t&>(row[x / 2]);
            byte = static_cast<std::uint8_t>(byte | ((x % 2 == 0) ? (index << 4) : index));
        }
        out.append(row);
    }
    // The AND mask has one bit per pixel, leftmost pixel in the top bit, with a set bit for
    // transparent. Example: x 9 sets 0x40 in byte 1.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(static_cast<qsizetype>(maskStride), '\0');
        for (int x = 0; x < width; ++x) {
            if (!transparent[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(x)])
                continue;
            auto& byte = reinterpret_cast<std::uint8_t&>(row[x / 8]);
            byte = static_cast<std::uint8_t>(byte | (0x80u >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

// Input that is not premultiplied goes through Qt's conversion, which needs no division.
QImage StraightAlpha(const QImage& image) {
    // Only premultiplied formats need a division; it is done below, on 8-bit premultiplied ARGB.
    if (image.pixelFormat().premultiplied() != QPixelFormat::Premultiplied)
        return image.convertToFormat(QImage::Format_ARGB32);
    // Converting any premultiplied format to this one first lets the loop read a single QRgb per
    // pixel.
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage straight(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) out[x] = Unpremultiplied(in[x]);
    }
    return straight;
}

QByteArray EncodePng(const QImage& image) {
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Converting before saving lets the integer division, not the writer's own conversion, decide
    // the PNG's colours.
    if (!StraightAlpha(image).save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray EncodeOpaquePng(const QImage& image) {
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A QImageWriter, unlike QImage::save, lets the quality be set before writing.
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(0);  // Qt's PNG writer maps the lowest quality to the highest compression
    // RGB888 drops alpha, so the file is plain 8-bit RGB.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) return {};
    return bytes;
}

}  // namespace halvoria::picturegen
