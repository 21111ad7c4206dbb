// The BMP and ICO writers: exact header fields, row order and padding, transparency, and the
// images they refuse; the PNG writer's exact conversion to straight alpha.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "tests/pictures/PictureHeaders.h"
#include "tests/support/PixelPicture.h"
#include "tools/pictures/BitmapFiles.h"

namespace halvoria::picturegen {
namespace {

using testing::I32At;
using testing::U16At;
using testing::U32At;

TEST(EncodeBmp24, WritesBottomUpBgrRowsPaddedToFourBytes) {
    // 3 pixels a row: 9 bytes of colour and 3 of padding; distinct colours show the order.
    const QImage image = halvoria::testing::PictureOfPixels(
        3, {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12), qRgb(13, 14, 15),
            qRgb(16, 17, 18)});

    const QByteArray bmp = EncodeBmp24(image);
    ASSERT_EQ(bmp.size(), 54 + 2 * 12);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    // 78 is the 54 bytes of the two headers plus two rows of 12 bytes each.
    EXPECT_EQ(U32At(bmp, 2), 78u);   // file size
    EXPECT_EQ(U32At(bmp, 10), 54u);  // pixel offset
    EXPECT_EQ(U32At(bmp, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(I32At(bmp, 18), 3);
    EXPECT_EQ(I32At(bmp, 22), 2);  // positive: bottom-up
    EXPECT_EQ(U16At(bmp, 26), 1u);
    EXPECT_EQ(U16At(bmp, 28), 24u);
    EXPECT_EQ(U32At(bmp, 30), 0u);  // BI_RGB
    // The image-size field counts only the padded pixel rows, here 2 × 12 = 24 bytes.
    EXPECT_EQ(U32At(bmp, 34), 24u);
    const QByteArray pixels = bmp.mid(54);
    // The bottom row (10,11,12 … 16,17,18) is stored first, each pixel as blue, green, red. Three
    // zero bytes follow, so 9 bytes of colour round up to a stride of 12.
    const QByteArray expected(
        "\x0c\x0b\x0a\x0f\x0e\x0d\x12\x11\x10\0\0\0"
        "\x03\x02\x01\x06\x05\x04\x09\x08\x07\0\0\0",
        24);
    EXPECT_EQ(pixels, expected);
}

TEST(EncodeBmp24, RoundTripsThroughQtsReaderForEveryPaddingAndRowOrder) {
    for (const BmpRows rows : {BmpRows::kBottomUp, BmpRows::kTopDown}) {
        // Widths 1 to 5 give row lengths of 3, 6, 9, 12 and 15 bytes. That needs padding of 1, 2,
        // 3, 0 and 1, so every padding amount is met in both row orders.
        for (int width = 1; width <= 5; ++width) {
            QImage image(width, 3, QImage::Format_RGB32);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 50, y * 80, 200 - x));
            QImage back;
            const QByteArray bmp = EncodeBmp24(image, rows);
            ASSERT_TRUE(back.loadFromData(bmp, "BMP")) << "width " << width;
            // Converting back to RGB32 makes the comparison independent of the format Qt's reader
            // chooses.
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image) << "width " << width;
            // The height's sign tells the order of the rows.
            EXPECT_EQ(I32At(bmp, 22), rows == BmpRows::kTopDown ? -3 : 3);
        }
    }
}

TEST(EncodeBmp24, RefusesANullImage) { EXPECT_TRUE(EncodeBmp24(QImage()).isEmpty()); }

// Sixteen distinct colours. Entry 5 is overwritten with black, and none of the others is black:
// green is 255 - 16i, which never reaches 0. Transparency in the icon tests depends on that single
// black entry.
IconPalette TestPalette() {
    IconPalette palette{};
    for (int i = 0; i < 16; ++i)
        palette[static_cast<std::size_t>(i)] = qRgb(i * 16, 255 - i * 16, i);
    palette[5] = qRgb(0, 0, 0);
    return palette;
}

TEST(EncodeIco4, WritesOneFourBitImageWithItsMaskAndReadsBackTheSame) {
    const IconPalette palette = TestPalette();
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, palette[static_cast<std::size_t>((x + 3 * y) % 16)]);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(31, 0, qRgba(0, 0, 0, 0));
    image.setPixel(9, 31, qRgba(0, 0, 0, 0));

    const QByteArray ico = EncodeIco4(image, palette);
    // Header 6, directory entry 16, info header 40, palette 16 × 4 = 64. Each colour row holds 32
    // pixels at 4 bits, which is 16 bytes. Each mask row holds 32 bits, which is 4 bytes. Neither
    // row type needs padding.
    ASSERT_EQ(ico.size(), 6 + 16 + 40 + 64 + 32 * 16 + 32 * 4);
    EXPECT_EQ(U16At(ico, 2), 1u);  // icon
    EXPECT_EQ(U16At(ico, 4), 1u);  // one image
    EXPECT_EQ(static_cast<std::uint8_t>(ico[6]), 32);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[7]), 32);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[8]), 16);
    // The directory entry starts at byte 6, so bytes 12, 14 and 18 are its bit count, its data
    // size and its data offset. The data is everything after the 22 leading bytes.
    EXPECT_EQ(U16At(ico, 12), 4u);
    EXPECT_EQ(U32At(ico, 14), static_cast<std::uint32_t>(ico.size() - 22));
    EXPECT_EQ(U32At(ico, 18), 22u);
    EXPECT_EQ(I32At(ico, 22 + 8), 64);  // colour bitmap and mask together
    EXPECT_EQ(U16At(ico, 22 + 14), 4u);
    // Transparent pixels are stored as black under a set mask bit; the top-left pixel is the
    // first bit of the last mask row.
    const qsizetype colours = 22 + 40 + 64;
    const qsizetype colourRow = 16, maskRow = 4;
    const qsizetype mask = colours + 32 * colourRow;
    // Rows are stored bottom-up, so row 31 of the colour data is image row 0. Its high nibble is
    // pixel (0,0), which must be palette index 5, the black entry.
    EXPECT_EQ(static_cast<std::uint8_t>(ico[colours + 31 * colourRow]) >> 4, 5);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[mask + 31 * maskRow]), 0x80);
    // Pixel (31,0) is the last bit of that mask row's fourth byte.
    EXPECT_EQ(static_cast<std::uint8_t>(ico[mask + 31 * maskRow + 3]), 0x01);
    // The first stored mask row is image row 31. Byte 1 covers x = 8 to 15, so x = 9 is its
    // second-highest bit.
    EXPECT_EQ(static_cast<std::uint8_t>(ico[mask + 1]), 0x40);  // (9, 31)

    QImage back;
    ASSERT_TRUE(back.loadFromData(ico, "ICO"));
    back = back.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb want = image.pixel(x, y);
            const QRgb got = back.pixel(x, y);
            ASSERT_EQ(qAlpha(got), qAlpha(want)) << x << "," << y;
            // A transparent pixel's colour is not compared, since only its alpha has to survive.
            if (qAlpha(want) != 0) {
                ASSERT_EQ(got, want) << x << "," << y;
            }
        }
    }
}

TEST(EncodeIco4, RefusesImagesItCannotStoreExactly) {
    const IconPalette palette = TestPalette();
    IconPalette noBlack = palette;
    // Replacing entry 5 leaves this palette with no black at all.
    noBlack[5] = qRgb(1, 1, 1);
    QImage opaque(8, 8, QImage::Format_ARGB32);
    opaque.fill(palette[3]);

    struct Case {
        const char* what;
        QImage image;
        IconPalette palette;
    };
    QImage halfClear = opaque;
    halfClear.setPixel(2, 2, qRgba(0, 0, 0, 128));
    QImage offPalette = opaque;
    offPalette.setPixel(2, 2, qRgb(1, 2, 3));
    QImage clear = opaque;
    clear.setPixel(2, 2, qRgba(0, 0, 0, 0));
    const Case cases[] = {
        {"half-transparent pixel", halfClear, palette},
        {"colour outside the palette", offPalette, palette},
        {"transparency without black", clear, noBlack},
        {"wider than 256", QImage(257, 8, QImage::Format_ARGB32), palette},
        {"null image", QImage(), palette},
    };
    for (const Case& c : cases) EXPECT_TRUE(EncodeIco4(c.image, c.palette).isEmpty()) << c.what;
    // The same cleared image succeeds with the black-holding palette, so the "transparency without
    // black" case fails because of the palette only.
    EXPECT_FALSE(EncodeIco4(clear, palette).isEmpty());
}

TEST(StraightAlpha, GivesTheNearestLevelWithHalvesUpForEveryPremultipliedPixel) {
    // Every alpha against every colour level it allows, in one image.
    QImage premultiplied(256, 255, QImage::Format_ARGB32_Premultiplied);
    // Row alpha - 1 holds that alpha. Alpha 0 is left to the test that clears fully transparent
    // pixels.
    for (int alpha = 1; alpha <= 255; ++alpha)
        for (int level = 0; level < 256; ++level) {
            // The values are given already premultiplied, so each channel is clamped to at most
            // its alpha. Columns above the alpha repeat the top value.
            const int c = std::min(level, alpha);
            premultiplied.setPixel(level, alpha - 1, qRgba(c, c / 2, 0, alpha));
        }
    const QImage straight = StraightAlpha(premultiplied);
    ASSERT_EQ(straight.format(), QImage::Format_ARGB32);
    const auto nearest = [](int c, int alpha) {
        // Twice the distance from each candidate, so halves stay whole numbers.
        int best = 0;
        // Comparing v·alpha with c·255 measures the distance to c·255/alpha without division.
        // Because of "<=", the later, larger v wins a tie, which rounds halves up. When c is 0,
        // best stays 0.
        for (int v = 1; v <= 255; ++v)
            if (std::abs(2 * v * alpha - 2 * c * 255) <= std::abs(2 * best * alpha - 2 * c * 255))
                best = v;
        return best;
    };
    for (int alpha = 1; alpha <= 255; ++alpha)
        for (int level = 0; level < 256; ++level) {
            const int c = std::min(level, alpha);
            const QRgb got = straight.pixel(level, alpha - 1);
            ASSERT_EQ(qAlpha(got), alpha);
            ASSERT_EQ(qRed(got), nearest(c, alpha)) << c << " at alpha " << alpha;
            ASSERT_EQ(qGreen(got), nearest(c / 2, alpha)) << c / 2 << " at alpha " << alpha;
            ASSERT_EQ(qBlue(got), 0);
        }
    // Exact halves, where an approximate reciprocal rounds differently on different processors.
    EXPECT_EQ(straight.pixel(14, 203), qRgba(18, 9, 0, 204));   // 14 * 255 / 204 = 17.5
    // Green 10 gives 10 × 255 / 238 ≈ 10.71, which rounds to 11.
    EXPECT_EQ(straight.pixel(21, 237), qRgba(23, 11, 0, 238));  // 21 * 255 / 238 = 22.5
}

TEST(StraightAlpha, LeavesStraightImagesAsTheyAreAndClearsFullyTransparentPixels) {
    QImage straight(2, 1, QImage::Format_ARGB32);
    straight.setPixel(0, 0, qRgba(200, 100, 50, 7));
    straight.setPixel(1, 0, qRgba(1, 2, 3, 255));
    // Both pixels are already straight, and the one with alpha 7 keeps colour levels far above its
    // alpha.
    EXPECT_EQ(StraightAlpha(straight), straight);
    QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    // A fully transparent pixel comes out as all-zero channels, since no straight colour can be
    // recovered.
    EXPECT_EQ(StraightAlpha(clear).pixel(0, 0), 0u);
}

TEST(EncodePng, StoresTheStraightPixelsOfAPremultipliedImage) {
    QImage premultiplied(3, 1, QImage::Format_ARGB32_Premultiplied);
    // The premultiplied grey 14 at alpha 204 must be stored as 18: 17.5 rounded up.
    premultiplied.setPixel(0, 0, qRgba(14, 14, 14, 204));
    premultiplied.setPixel(1, 0, qRgba(0, 0, 0, 0));
    premultiplied.setPixel(2, 0, qRgba(9, 8, 7, 255));
    QImage back;
    ASSERT_TRUE(back.loadFromData(EncodePng(premultiplied), "PNG"));
    // Comparing with StraightAlpha holds the PNG writer to exactly that conversion, including the
    // transparent and opaque pixels.
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), StraightAlpha(premultiplied));
    EXPECT_TRUE(EncodePng(QImage()).isEmpty());
}

}  // namespace
}  // namespace halvoria::picturegen
