// Reading a picture file: BMP, JPEG, PNG or any format Qt knows, decided by the content.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace halvoria {

// Largest picture file read, and largest decoded picture accepted, in bytes (32 bits a pixel),
// counted at the file's own size. JPEG files have tighter bounds besides (JpegDecoder.h).
inline constexpr qint64 kMaxPictureBytes = qint64{256} * 1024 * 1024;

// Why a file gives no picture.
enum class PictureFault {
    kNone,
    kNotAPicture,  // missing, empty, not an ordinary file, or in no format Qt knows
    kTooLarge,     // over the bounds of size, pixels, scans or memory
    kDamaged,      // cut short or corrupt
};

struct LoadedPicture {
    QImage picture;  // null unless fault is kNone
    PictureFault fault = PictureFault::kNotAPicture;
};

// The picture in a 32-bit RGB format, turned upright as its orientation tag says, or the reason
// there is none. A picture larger than fitInside in either direction is decoded at the largest
// size that fits inside it with its aspect ratio kept (JPEG decodes near that size, so memory
// stays small); an empty fitInside keeps every picture at its own size. Never hangs or crashes on
// bad input; safe to call on any thread. When contents is given it receives the bytes read, so a
// caller can keep exactly what was checked.
//
// A ratio above 1 reads the picture for a screen of that many device pixels a logical pixel:
// fitInside stays in logical pixels, the picture covers exactly the logical size it gets at 1
// (LogicalSize in PictureBox.h) and carries `ratio` times its pixels, decoded from the file's own
// pixels where it has them, with its device pixel ratio set to `ratio`.
LoadedPicture ReadPicture(const QString& path, QSize fitInside = QSize(),
                          QByteArray* contents = nullptr, qreal ratio = 1.0);

// The picture alone, null for any fault.
QImage LoadPicture(const QString& path, QSize fitInside = QSize());

}  // namespace halvoria
