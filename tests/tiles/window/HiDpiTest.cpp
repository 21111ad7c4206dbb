// The window on a screen of HALVORIA_TEST_SCALE device pixels a logical pixel (2 and 1.5): the
// coins and the background are the finer drawings, the coins' markings drawn at the device's own
// pixels, and every press lands on the cell it does at 1.
#include <cmath>

#include "tests/support/DevicePixels.h"
#include "tests/tiles/window/Form1Fixture.h"

namespace quendle::testing {
namespace {

// Read once by the application the test program makes, after every static initialiser.
const bool kScaled = qputenv("QT_SCALE_FACTOR", HALVORIA_TEST_SCALE);

constexpr double kRatio = HALVORIA_TEST_RATIO;
const bool kWholeRatio = kRatio == std::floor(kRatio);

using halvoria::testing::DoubledColumnShare;
using halvoria::testing::MeanDifference;

class HiDpiTest : public Form1Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kScaled);
        Form1Test::SetUp();
    }
};

TEST_F(HiDpiTest, CoinsAreDrawnAtTheDevicesPixels) {
    Open();
    ASSERT_EQ(form_->devicePixelRatioF(), kRatio);
    QTest::keyClick(form_.get(), Qt::Key_F2);
    ASSERT_TRUE(Game().playing);
    const QImage shown = form_->GamePicBox().Image();
    ASSERT_EQ(shown.size(), QSize(static_cast<int>(std::lround(501 * kRatio)),
                                  static_cast<int>(std::lround(251 * kRatio))));
    const QImage strip = halvoria::pictures::BuiltinPicture(halvoria::pictures::kTiles, kRatio)
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(strip.size(), QSize(206, 50));
    int checked[4] = {};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const int kind = Game().board[x][y];
            const QRectF cell(25 * x * kRatio, 25 * y * kRatio, 25 * kRatio, 25 * kRatio);
            const QImage drawn = shown.copy(cell.toRect());
            const QImage coin = strip.copy(52 * kind, 0, 50, 50);
            if (kWholeRatio) {
                // Each cell is the finer coin, device pixel for device pixel.
                ASSERT_EQ(drawn.convertToFormat(QImage::Format_RGB32), coin)
                    << "cell " << x << "," << y;
                // Not a blown-up 25-pixel coin: the markings' edges are single device pixels.
                EXPECT_LT(DoubledColumnShare(drawn), 0.10) << "kind " << kind;
            } else {
                const QImage reduced =
                    coin.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                EXPECT_LT(MeanDifference(drawn, reduced), 8.0) << "cell " << x << "," << y;
            }
            ++checked[kind];
        }
    }
    for (int kind = 0; kind < 4; ++kind) EXPECT_GT(checked[kind], 0) << kind;
}

TEST_F(HiDpiTest, BackgroundIsTheFinerDrawing) {
    Open();
    const QImage fine = halvoria::pictures::BuiltinPicture(halvoria::pictures::kBackground, kRatio)
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(fine.size(), QSize(1040, 588));
    const QImage client =
        form_->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(client.devicePixelRatio(), kRatio);
    // The lettering of the score fields, left of the numbers' labels.
    for (const QRect words : {QRect(8, 270, 38, 18), QRect(158, 270, 40, 18)}) {
        const QRect device(
            static_cast<int>(words.x() * kRatio), static_cast<int>(words.y() * kRatio),
            static_cast<int>(words.width() * kRatio), static_cast<int>(words.height() * kRatio));
        const QImage shown = client.copy(device);
        if (kWholeRatio) {
            EXPECT_EQ(shown, fine.copy(device)) << words.x();
        } else {
            // The finer drawing reduced, not the bitmap enlarged.
            const QSize size(static_cast<int>(std::lround(520 * kRatio)),
                             static_cast<int>(std::lround(294 * kRatio)));
            const QImage reduced =
                fine.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage enlarged =
                halvoria::pictures::BuiltinPicture(halvoria::pictures::kBackground)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(MeanDifference(shown, reduced.copy(device)),
                      MeanDifference(shown, enlarged.copy(device)))
                << words.x();
        }
    }
}

TEST_F(HiDpiTest, PressesOnACellsEdgesLandOnThatCell) {
    // Two lone coins side by side in a checkerboard, each pressed at its cell's first and last
    // logical pixel: the pair (10, 0)-(11, 0) goes at the first press, wherever in the cell.
    for (const int at : {0, 24}) {
        SCOPED_TRACE(at);
        Layout deal = Checkerboard();
        deal[0][10] = '1';
        deal[0][11] = '1';
        Open(deal);
        QTest::keyClick(form_.get(), Qt::Key_F2);
        ASSERT_EQ(BoardLayout(), deal);
        // Lone coins next to the pair: nothing goes.
        Press(25 * 9 + at, at);
        Press(25 * 12 + at, at);
        EXPECT_EQ(BoardLayout(), deal);
        Press(25 * 11 + at, at);
        deal[0][10] = deal[0][11] = '.';
        EXPECT_EQ(BoardLayout(), deal);
        form_.reset();
    }
}

}  // namespace
}  // namespace quendle::testing
