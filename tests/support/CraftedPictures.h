// Picture files crafted to cost a decoder too much or to never load, made at test time so the
// tree holds no large or hostile file: the loader's table, the window's add-picture test and the
// hostile table (through make_crafted_pictures) all use these.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "tests/support/PixelPicture.h"

namespace halvoria::testing {

// A picture with detail everywhere, so every scan of a progressive file carries data.
inline QImage Busy(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] = qRgb(x * 7 % 256, y * 3 % 256, (x ^ y) % 256);
    }
    return image;
}

// Where the first segment with this marker (0xFFxx) starts, or -1; walks segments by length.
inline qsizetype JpegSegment(const QByteArray& jpeg, std::uint8_t marker) {
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && static_cast<std::uint8_t>(jpeg[at]) == 0xFF) {
        if (static_cast<std::uint8_t>(jpeg[at + 1]) == marker) return at;
        at += 2 + ((static_cast<std::uint8_t>(jpeg[at + 2]) << 8) |
                   static_cast<std::uint8_t>(jpeg[at + 3]));
    }
    return -1;
}

// The JPEG with the sizes in its frame header (SOF0 or SOF2) replaced.
inline QByteArray WithClaimedSize(QByteArray jpeg, int width, int height) {
    qsizetype frame = JpegSegment(jpeg, 0xC0);
    if (frame < 0) frame = JpegSegment(jpeg, 0xC2);
    if (frame < 0) return jpeg;
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// A progressive JPEG whose last scan is repeated `copies` more times before the end marker: each
// copy costs the decoder a pass over the whole picture.
inline QByteArray WithRepeatedLastScan(const QByteArray& jpeg, int copies) {
    const qsizetype end = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    const qsizetype lastScan = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    if (end < 0 || lastScan < 0) return jpeg;
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    return jpeg.left(end) + scan.repeated(copies) + jpeg.mid(end);
}

// The first half of a JPEG with its end marker put back: decoders show the rest grey.
inline QByteArray HalfWithEnd(const QByteArray& jpeg) {
    return jpeg.left(jpeg.size() / 2) + QByteArray("\xFF\xD9", 2);
}

inline std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A whole, valid PNG of a small picture whose header claims width × height: its few rows of data
// end long before. A picture of 16 bits a channel gives a 16-bit PNG.
inline QByteArray PngClaiming(int width, int height, const QImage& picture = Busy(4, 4)) {
    QByteArray png = EncodePicture(picture, "PNG");
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, ..., CRC over type and data.
    const auto put32 = [&png](qsizetype at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    put32(16, static_cast<std::uint32_t>(width));
    put32(20, static_cast<std::uint32_t>(height));
    put32(29, Crc32(png.mid(12, 17)));
    return png;
}

// A sparse file of `bytes` that takes no disk space; false when the file cannot be made.
inline bool MakeSparseFile(const QString& path, qint64 bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(bytes);
}

struct CraftedPicture {
    const char* name;
    QByteArray bytes;  // empty for the sparse file, which MakeSparseFile makes
    const char* why;   // what the loader must say: "too large", "damaged" or "not a picture"
};

// The 2 GB sparse file of the set.
inline constexpr const char* kSparsePictureName = "sparse-2gb.jpg";
inline constexpr qint64 kSparsePictureBytes = qint64{2} * 1024 * 1024 * 1024 + 4096;

// Every crafted file: each is refused, for the reason given. The 48-megapixel progressive photo
// is large to make (about 10 MB, a second or two); `withLargePhoto` leaves it out.
inline std::vector<CraftedPicture> CraftedPictures(bool withLargePhoto = true) {
    const QByteArray progressive = EncodePicture(Busy(600, 600), "JPEG", true);
    const QByteArray baseline = EncodePicture(Busy(600, 600), "JPEG");
    const QByteArray png = EncodePicture(Busy(600, 600), "PNG");
    std::vector<CraftedPicture> pictures = {
        {"scan-flood.jpg", WithRepeatedLastScan(progressive, 3000), "too large"},
        {"scan-flood-claims-8000.jpg",
         WithClaimedSize(WithRepeatedLastScan(progressive, 3000), 8000, 8000), "too large"},
        {"progressive-claims-8000.jpg", WithClaimedSize(progressive, 8000, 8000), "too large"},
        {"png-claims-30000.png", PngClaiming(30000, 30000), "too large"},
        // 36 megapixels: 144 MB at 8 bits a channel, but Qt decodes it at 16, 288 MB.
        {"png-16bit-claims-6000.png",
         PngClaiming(6000, 6000, Busy(4, 4).convertToFormat(QImage::Format_RGBX64)), "too large"},
        {"half-with-end.jpg", HalfWithEnd(baseline), "damaged"},
        {"end-cut-off.jpg", baseline.left(baseline.size() * 3 / 4), "damaged"},
        {"half.png", png.left(png.size() / 2), "damaged"},
        {"words.jpg", "these are words, not a picture", "not a picture"},
        {kSparsePictureName, QByteArray(), "too large"},
    };
    if (withLargePhoto) {
        pictures.push_back({"photo-48mp-progressive.jpg",
                            EncodePicture(Busy(8000, 6000), "JPEG", true), "too large"});
    }
    return pictures;
}

}  // namespace halvoria::testing
