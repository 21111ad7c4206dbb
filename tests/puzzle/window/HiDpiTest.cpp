// The window on a screen of HALVORIA_TEST_SCALE device pixels a logical pixel (2 and 1.5): the
// built-in pictures are the finer ones, a photo keeps the detail the screen can show, and panels,
// cut lines and presses fall where they do at 1.
#include <QPainter>
#include <cmath>

#include "WindowFixture.h"
#include "common/qt/ImageView.h"
#include "resources/pictures/BuiltinPictures.h"
#include "tests/support/CraftedPictures.h"
#include "tests/support/DevicePixels.h"

namespace zorvat::testing {
namespace {

// Read once by the application the test program makes, after every static initialiser.
const bool kScaled = qputenv("QT_SCALE_FACTOR", HALVORIA_TEST_SCALE);

constexpr double kRatio = HALVORIA_TEST_RATIO;
const bool kWholeRatio = kRatio == std::floor(kRatio);

int Device(int logical) { return static_cast<int>(std::lround(logical * kRatio)); }

using halvoria::testing::DoubledColumnShare;
using halvoria::testing::MeanDifference;

class HiDpiTest : public WindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kScaled);
        WindowTest::SetUp();
    }

    // A 4000 x 3000 photo with detail down to single pixels, chosen as the puzzle picture.
    void UsePhoto() {
        const QByteArray jpeg =
            halvoria::testing::EncodePicture(halvoria::testing::Busy(4000, 3000), "JPEG");
        QFile file(ProgramFolder() + "photo.jpg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(jpeg), jpeg.size());
        file.close();
        Store({{"Picture", "photo.jpg"}, {"RefreshTimes", "0"}, {"PanelSize", "4"}});
    }
};

TEST_F(HiDpiTest, BuiltInPicturesAreTheFinerDrawings) {
    ZorvatFrm& window = Open();
    ASSERT_EQ(window.devicePixelRatioF(), kRatio);
    halvoria::PictureBox& board = window.PicBox();
    // The layout is that of ratio 1.
    EXPECT_EQ(board.size(), QSize(399, 399));
    EXPECT_EQ(board.Width(), 5985.0);

    const QImage fine = halvoria::pictures::BuiltinPicture(halvoria::pictures::kPuzzle, kRatio);
    ASSERT_EQ(fine.size(), QSize(798, 798));
    const QImage shown = board.Image();
    ASSERT_EQ(shown.size(), QSize(Device(399), Device(399)));
    if (kWholeRatio) {
        EXPECT_EQ(FirstDifference(shown, fine), "");
        EXPECT_LT(DoubledColumnShare(shown), 0.10);
    } else {
        // The finer drawing scaled down, not the plain one scaled up.
        const QImage plain = halvoria::pictures::BuiltinPicture(halvoria::pictures::kPuzzle);
        const QSize size = shown.size();
        const double fromFine = MeanDifference(
            shown, fine.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const double fromPlain = MeanDifference(
            shown, plain.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        EXPECT_LT(fromFine, 3.0);
        EXPECT_LT(fromFine, fromPlain);
    }
    // The sample and the headings are drawn from the finer pictures too.
    const QImage sample = window.PicSuc().Rendered();
    EXPECT_EQ(sample.size(), QSize(Device(173), Device(173)));
    if (kWholeRatio) {
        EXPECT_LT(DoubledColumnShare(sample), 0.10);
    }
}

TEST_F(HiDpiTest, APhotoIsDecodedAtTheScreensDensityAndCutWhereItIsAtOne) {
    UsePhoto();
    ZorvatFrm& window = Open();
    ASSERT_EQ(window.PictureName(), "photo.jpg");
    halvoria::PictureBox& board = window.PicBox();
    // 399 x 299 logical pixels, as at ratio 1, with the screen's pixels in them.
    EXPECT_EQ(board.size(), QSize(399, 299));
    const QImage picture = board.Picture();
    EXPECT_EQ(picture.size(), QSize(Device(399), Device(299)));
    EXPECT_EQ(picture.devicePixelRatio(), kRatio);
    EXPECT_EQ(halvoria::LogicalSize(picture), QSize(399, 299));
    if (kWholeRatio) {
        EXPECT_LT(DoubledColumnShare(board.Image()), 0.10);
    }

    // Solved at once: every panel at home, copied from the picture's own device pixels; only the
    // blank cell, at the edges the twips give at ratio 1, is white.
    Key(Qt::Key_F2);
    ASSERT_TRUE(window.Game().playing);
    const int blankLeft = halvoria::TwipsToPixelEdge(3 * (5985.0 / 4));
    const int blankTop = halvoria::TwipsToPixelEdge(3 * (4485.0 / 4));
    QImage expected = Rgb(picture);
    expected.setDevicePixelRatio(1);
    QPainter(&expected).fillRect(QRectF(blankLeft * kRatio, blankTop * kRatio,
                                        (399 - blankLeft) * kRatio, (299 - blankTop) * kRatio),
                                 Qt::white);
    const QImage shown = board.Image();
    if (kWholeRatio) {
        EXPECT_EQ(FirstDifference(shown, expected), "");
    } else {
        // Cut lines between device pixels are smoothed; the panels stay where they belong.
        EXPECT_LT(MeanDifference(shown, expected), 3.0);
    }
}

TEST_F(HiDpiTest, PressesJustInsideEachCellsEdgesLandOnItsPanel) {
    Store({{"PanelSize", "4"}});
    ZorvatFrm& window = Open();
    Key(Qt::Key_F2);
    const PuzzleGame& game = window.Game();
    ASSERT_TRUE(game.playing);
    halvoria::PictureBox& pic = window.PicBox();
    // Just inside each cell's first and last logical pixel, both ways, as the twips give them at 1.
    const auto edge = [&](int k) { return halvoria::TwipsToPixelEdge(k * pic.Width() / 4); };
    for (int press = 0; press < 8; ++press) {
        int bx = 0;
        int by = 0;
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 4; ++y)
                if (game.board[x][y] == 16) bx = x, by = y;
        const int px = bx > 1 ? bx - 1 : bx + 1;
        const int panel = game.board[px][by];
        const bool farCorner = press % 2 == 1;
        const QPoint point(farCorner ? edge(px) - 1 : edge(px - 1) + 1,
                           farCorner ? edge(by) - 1 : edge(by - 1) + 1);
        QTest::mouseClick(&pic, Qt::LeftButton, {}, point);
        EXPECT_EQ(game.board[bx][by], panel) << "press " << press << " at " << point.x() << ","
                                             << point.y() << " blank " << bx << "," << by;
        EXPECT_EQ(game.board[px][by], 16) << "press " << press;
    }
    EXPECT_EQ(game.moveCount, 8);
}

}  // namespace
}  // namespace zorvat::testing
