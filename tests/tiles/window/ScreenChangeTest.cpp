// The window moved between screens of one and of two device pixels a logical pixel during a game:
// every cell is drawn again from the coins made for the new screen.
#include "tests/support/TwoScreens.h"
#include "tests/tiles/window/Form1Fixture.h"

namespace quendle::testing {
namespace {

// Read once by the application the test program makes, after every static initialiser.
const bool kTwoScreens = halvoria::testing::UseTwoScreens();

class ScreenChangeTest : public Form1Test {
  protected:
    // Every cell shows the engine's board in the coins made for `ratio`, device pixel for pixel.
    void ExpectCellsAt(int ratio) {
        const QImage shown = form_->GamePicBox().Image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(501 * ratio, 251 * ratio));
        const QImage strip = halvoria::pictures::BuiltinPicture(halvoria::pictures::kTiles, ratio)
                                 .convertToFormat(QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 20; ++x) {
                const int kind = Game().board[x][y];
                const int side = 25 * ratio;
                QImage want(side, side, QImage::Format_RGB32);
                want.fill(Qt::white);
                if (kind != quendle::TileGame::kEmpty)
                    want = strip.copy((side + ratio) * kind, 0, side, side);
                want.setDevicePixelRatio(1);
                QImage got = shown.copy(side * x, side * y, side, side);
                got.setDevicePixelRatio(1);
                wrong += got != want;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
};

TEST_F(ScreenChangeTest, EveryCellFollowsTheScreensPixelRatio) {
    ASSERT_TRUE(kTwoScreens);
    Layout deal = Checkerboard();
    deal[9][0] = deal[9][1] = '0';
    Open(deal);
    ASSERT_EQ(form_->devicePixelRatioF(), 1.0);
    QTest::keyClick(form_.get(), Qt::Key_F2);
    Press(12, 25 * 9 + 12);  // the pair at the bottom left goes: two white cells
    ASSERT_EQ(Game().board[0][0], quendle::TileGame::kEmpty);
    ExpectCellsAt(1);
    for (const int screen : {1, 0, 1}) {
        SCOPED_TRACE(screen);
        halvoria::testing::MoveToScreen(*form_, screen);
        ASSERT_EQ(form_->devicePixelRatioF(), screen + 1.0);
        ExpectCellsAt(screen + 1);
    }
}

}  // namespace
}  // namespace quendle::testing
