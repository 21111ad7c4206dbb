// Decoding JPEG files with libjpeg directly, within the picture loader's bounds of work and memory.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace halvoria {

// Most scans a JPEG may hold; encoders write about ten, and each scan costs a pass over the whole
// picture.
inline constexpr int kMaxJpegScans = 100;

// Most work the scans of one JPEG may ask for, in passes over an 8 × 8 block: a scan costs a pass
// over every block of the picture however little data it holds. Ten scans of a 24-megapixel
// photo are about 5.6 million; at about 0.13 µs a pass this bounds a decode near one second.
inline constexpr qint64 kMaxJpegBlockPasses = 6'000'000;

// Most memory libjpeg may keep for the coefficients of a progressive or multi-scan JPEG, which it
// holds for the whole picture whatever size is asked for (about 3 bytes a pixel for a photo).
inline constexpr qint64 kMaxJpegCoefficientBytes = qint64{64} * 1024 * 1024;

enum class JpegOutcome {
    kDecoded,
    kTooLarge,  // too many pixels, scans, block passes or coefficients
    kDamaged,   // a decoding error, or data missing or corrupt anywhere in the picture
};

struct DecodedJpeg {
    JpegOutcome outcome = JpegOutcome::kDamaged;
    // The stored pixels (before any orientation tag is applied) in Format_RGB32, no smaller than
    // the picture fitted inside the decode's bound: libjpeg's scaled decoding does most of the
    // shrinking and keeps memory small. A null image unless decoded.
    QImage picture;
};

// An invalid bound decodes at full size; `acceptable` says whether a picture of the stored size
// may be decoded at all.
DecodedJpeg DecodeJpeg(const QByteArray& data, QSize bound, bool (*acceptable)(const QSize&));

}  // namespace halvoria
