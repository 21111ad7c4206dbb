// The window moved between screens of one and of two device pixels a logical pixel during a game:
// the board is drawn again from the pictures made for the new screen.
#include <QPainter>

#include "WindowFixture.h"
#include "resources/pictures/BuiltinPictures.h"
#include "tests/support/TwoScreens.h"

namespace zorvat::testing {
namespace {

// Read once by the application the test program makes, after every static initialiser.
const bool kTwoScreens = halvoria::testing::UseTwoScreens();

// The built-in picture at `ratio` with the blank (bottom right) cell of a solved 4 x 4 board
// white, in device pixels.
QImage SolvedBoard(qreal ratio) {
    QImage board = Rgb(halvoria::pictures::BuiltinPicture(halvoria::pictures::kPuzzle, ratio));
    board.setDevicePixelRatio(1);
    const int blank = halvoria::TwipsToPixelEdge(3 * (5985.0 / 4));
    QPainter(&board).fillRect(
        QRectF(blank * ratio, blank * ratio, (399 - blank) * ratio, (399 - blank) * ratio),
        Qt::white);
    return board;
}

class ScreenChangeTest : public WindowTest {};

TEST_F(ScreenChangeTest, TheBoardFollowsTheScreensPixelRatio) {
    ASSERT_TRUE(kTwoScreens);
    Store({{"RefreshTimes", "0"}, {"PanelSize", "4"}});
    ZorvatFrm& window = Open();
    ASSERT_EQ(window.devicePixelRatioF(), 1.0);
    Key(Qt::Key_F2);
    ASSERT_TRUE(window.Game().playing);
    EXPECT_EQ(FirstDifference(window.PicBox().Image(), SolvedBoard(1)), "");

    for (const int screen : {1, 0, 1}) {
        SCOPED_TRACE(screen);
        halvoria::testing::MoveToScreen(window, screen);
        const qreal ratio = screen == 1 ? 2.0 : 1.0;
        ASSERT_EQ(window.devicePixelRatioF(), ratio);
        EXPECT_EQ(window.PicBox().size(), QSize(399, 399));
        EXPECT_EQ(FirstDifference(window.PicBox().Image(), SolvedBoard(ratio)), "");
        EXPECT_TRUE(window.Game().playing);
    }
    // Between games the whole picture, at the new density.
    window.Menu().Game_Reset->trigger();
    ASSERT_FALSE(window.Game().playing);
    EXPECT_EQ(FirstDifference(window.PicBox().Image(),
                              halvoria::pictures::BuiltinPicture(halvoria::pictures::kPuzzle, 2)),
              "");
}

}  // namespace
}  // namespace zorvat::testing
