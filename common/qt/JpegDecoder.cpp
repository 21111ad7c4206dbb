// The JPEG decoder. Qt's own plugin keeps every coefficient of a progressive file and decodes as
// many scans as the file holds, and shows missing data as grey; here the header is read first, the
// scan count and coefficient memory are bounded, and any warning about missing or corrupt data
// makes the picture damaged. libjpeg reports errors by longjmp, so no object with a destructor is
// created between setjmp and the end of decoding.
#include "common/qt/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace halvoria {

namespace {

struct ErrorManager {
    jpeg_error_mgr library;  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf escape;
    bool damaged;
    bool tooLarge;
    qint64 blocks;  // of all components, set once the header is read
};

ErrorManager& Errors(j_common_ptr info) { return *reinterpret_cast<ErrorManager*>(info->err); }

extern "C" void OnJpegError(j_common_ptr info) { std::longjmp(Errors(info).escape, 1); }

// Warnings (level -1) mostly tell of data that is missing or corrupt, where libjpeg fills the gap
// with grey and carries on. Bytes between segments, which some cameras leave, an unknown JFIF
// version, colour transform or colour profile spoil no pixel.
extern "C" void OnJpegMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    switch (info->err->msg_code) {
        case JWRN_EXTRANEOUS_DATA:
        case JWRN_JFIF_MAJOR:
        case JWRN_ADOBE_XFORM:
        case JWRN_BOGUS_ICC:
            return;
        default:
            Errors(info).damaged = true;
    }
}

// Called between pieces of work; a file that keeps announcing new scans is stopped here. Each
// scan is counted as a pass over every block, which overstates scans of one component.
extern "C" void OnJpegProgress(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    const qint64 scans = decompress->input_scan_number;
    if (scans > kMaxJpegScans || scans * Errors(info).blocks > kMaxJpegBlockPasses) {
        Errors(info).tooLarge = true;
        std::longjmp(Errors(info).escape, 1);
    }
}

// The 8 × 8 blocks of every component, rounded up to whole MCUs, as libjpeg lays them out.
qint64 Blocks(const jpeg_decompress_struct& info) {
    qint64 blocks = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& component = info.comp_info[i];
        const auto roundUp = [](qint64 value, qint64 step) {
            return (value + step - 1) / step * step;
        };
        blocks += roundUp(component.width_in_blocks, component.h_samp_factor) *
                  roundUp(component.height_in_blocks, component.v_samp_factor);
    }
    return blocks;
}

// The smallest of libjpeg's scalings (n/8) that leaves the picture at least as large as it is
// when fitted inside `bound` with its aspect ratio kept.
void ChooseScale(jpeg_decompress_struct& info, QSize bound) {
    info.scale_denom = 8;
    const QSize stored(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    if (bound.isValid() && (stored.width() > bound.width() || stored.height() > bound.height())) {
        const QSize atLeast = stored.scaled(bound, Qt::KeepAspectRatio);
        for (unsigned eighths = 1; eighths < 8; ++eighths) {
            info.scale_num = eighths;
            jpeg_calc_output_dimensions(&info);
            if (static_cast<int>(info.output_width) >= atLeast.width() &&
                static_cast<int>(info.output_height) >= atLeast.height()) {
                return;
            }
        }
    }
    info.scale_num = 8;
    jpeg_calc_output_dimensions(&info);
}

// One decode; the image is the caller's so that nothing here needs unwinding.
void Decode(jpeg_decompress_struct& info, ErrorManager& errors, const QByteArray& data, QSize bound,
            bool (*acceptable)(const QSize&), QImage& picture, JpegOutcome& outcome) {
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnJpegProgress;

    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = OnJpegError;
    errors.library.emit_message = OnJpegMessage;
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&info);
        outcome = errors.tooLarge ? JpegOutcome::kTooLarge : JpegOutcome::kDamaged;
        return;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    // A bound for the whole decode besides the coefficients: row buffers and tables are small.
    info.mem->max_memory_to_use =
        static_cast<long>(kMaxJpegCoefficientBytes + qint64{16} * 1024 * 1024);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);

    const QSize stored(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    errors.blocks = Blocks(info);
    // A progressive or multi-scan file keeps a coefficient block for every block of the picture.
    if (!acceptable(stored) ||
        (jpeg_has_multiple_scans(&info) &&
         errors.blocks * qint64{sizeof(JBLOCK)} > kMaxJpegCoefficientBytes)) {
        jpeg_destroy_decompress(&info);
        outcome = JpegOutcome::kTooLarge;
        return;
    }

    QImage::Format format = QImage::Format_RGB32;
    switch (info.jpeg_color_space) {
        case JCS_GRAYSCALE:
            info.out_color_space = JCS_GRAYSCALE;
            format = QImage::Format_Grayscale8;
            break;
        case JCS_CMYK:
        case JCS_YCCK:
            info.out_color_space = JCS_CMYK;
            format = QImage::Format_ARGB32;  // holds the four inks until converted below
            break;
        default:
            // Blue, green, red and a filler of 0xFF: Format_RGB32's bytes on a little-endian host.
            info.out_color_space = JCS_EXT_BGRX;
            break;
    }
    ChooseScale(info, bound);
    picture =
        QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), format);
    if (picture.isNull()) {
        jpeg_destroy_decompress(&info);
        outcome = JpegOutcome::kTooLarge;
        return;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    outcome = errors.damaged ? JpegOutcome::kDamaged : JpegOutcome::kDecoded;
}

// Adobe's CMYK JPEGs, as written by every common program, store the inks inverted.
QImage FromInvertedCmyk(const QImage& inks) {
    QImage rgb(inks.size(), QImage::Format_RGB32);
    for (int y = 0; y < inks.height(); ++y) {
        const uchar* in = inks.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(rgb.scanLine(y));
        for (int x = 0; x < inks.width(); ++x, in += 4) {
            const int black = in[3];
            out[x] = qRgb(black * in[0] / 255, black * in[1] / 255, black * in[2] / 255);
        }
    }
    return rgb;
}

}  // namespace

DecodedJpeg DecodeJpeg(const QByteArray& data, QSize bound, bool (*acceptable)(const QSize&)) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    DecodedJpeg result;
    Decode(info, errors, data, bound, acceptable, result.picture, result.outcome);
    if (result.outcome != JpegOutcome::kDecoded) {
        result.picture = QImage();
    } else if (result.picture.format() == QImage::Format_ARGB32) {
        result.picture = FromInvertedCmyk(result.picture);
    } else if (result.picture.format() != QImage::Format_RGB32) {
        result.picture = result.picture.convertToFormat(QImage::Format_RGB32);
    }
    return result;
}

}  // namespace halvoria
