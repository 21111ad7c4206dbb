// Keyboard and screen-reader play in the puzzle window: a game from F2 to a stored best score by
// keys alone, the board and counters as a screen reader reads them, and menu marks drawn only
// on checked items.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <utility>

#include "WindowFixture.h"
#include "common/qt/Label.h"
#include "puzzle/engine/BoardText.h"
#include "tests/support/FocusedKeys.h"
#include "tests/support/MenuMarks.h"

namespace zorvat::testing {
namespace {

// The fixture's Press sends each key to whatever widget holds focus, so a test using it also
// checks that the board keeps keyboard focus. Blank turns the engine's cell into a pair, so
// EXPECT_EQ can compare it with std::make_pair and print it on failure.
class KeyboardTest : public WindowTest {
  protected:
    void Press(Qt::Key key) { halvoria::testing::PressFocused(key); }

    static std::pair<int, int> Blank(const PuzzleGame& game) {
        const Cell blank = game.BlankCell();
        return {blank.x, blank.y};
    }
};

TEST_F(KeyboardTest, AGameFromF2ToAStoredBestByKeysAlone) {
    Store({{"RefreshTimes", "1"}});
    ZorvatFrm& window = Open();
    EXPECT_EQ(QApplication::focusWidget(), &window.PicBox()) << "the board takes the keyboard";
    Press(Qt::Key_F2);
    const PuzzleGame& game = window.Game();
    ASSERT_TRUE(game.playing);

    // One shuffle slide left the blank above or beside the bottom-right corner. Away from it
    // and back, then home.
    const std::pair<int, int> start = Blank(game);
    // One shuffle slide from the solved board moves the blank from (4, 4) to (4, 3) or (3, 4). If
    // it is at (4, 3), Right slides the left panel over and the blank goes to (3, 3). Left brings
    // it back to (4, 3), and Up takes it home to (4, 4). From (3, 4), Down, Up and Left do the
    // same moves turned on their side.
    const bool above = start == std::make_pair(4, 3);
    ASSERT_TRUE(above || start == std::make_pair(3, 4));
    const Qt::Key keys[3] = {above ? Qt::Key_Right : Qt::Key_Down,
                             above ? Qt::Key_Left : Qt::Key_Up, above ? Qt::Key_Up : Qt::Key_Left};
    Press(keys[0]);
    EXPECT_EQ(Blank(game), std::make_pair(3, 3));
    EXPECT_EQ(window.TimesLbl().Caption(), " 1 ");
    Press(keys[1]);
    EXPECT_EQ(Blank(game), start);
    // The clock moves 20000 before the last slide, so the finish sees this elapsed time. That is
    // where the 20 in the score below comes from.
    now += 20000;
    Press(keys[2]);

    EXPECT_FALSE(game.playing);
    EXPECT_EQ(game.moveCount, 3);
    EXPECT_EQ(sounds.size(), 3u);
    EXPECT_EQ(window.TimesLbl().Caption(), " 3 ");
    // (10100 - 30 - 20) / 10
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, CompletionMessage(1005, true));
    EXPECT_EQ(window.ScoreLbl().Caption(), " 1005-100% ");
    // F4 is the Exit shortcut; the best score is read from the stored settings once the window has
    // gone through its closing.
    Press(Qt::Key_F4);
    EXPECT_EQ(Stored("HiScore1"), "1005");
}

TEST_F(KeyboardTest, ArrowsWithAModifierOrOutsideAGameSlideNothing) {
    Store({{"RefreshTimes", "0"}});
    ZorvatFrm& window = Open();
    // Outside a game an arrow key slides nothing, and the move counter keeps its idle caption "0
    // ".
    Press(Qt::Key_Right);
    EXPECT_EQ(window.TimesLbl().Caption(), "0 ");
    Press(Qt::Key_F2);
    // Arrows held with Shift or Control are not slides, so the game keeps running with no moves.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window.Game().moveCount, 0);
    EXPECT_TRUE(window.Game().playing);
}

TEST_F(KeyboardTest, TheBoardAndTheCountersAsAScreenReaderReadsThem) {
    Store({{"RefreshTimes", "0"}});
    ZorvatFrm& window = Open();
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&window.PicBox());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Grouping);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("パズルの盤"));
    EXPECT_EQ(board->text(QAccessible::Description),
              QStringLiteral("4×4。ゲームは進行していません。F2 で開始します。"));
    // Outside a game the board offers no cells, only its description.
    EXPECT_EQ(board->childCount(), 0);

    Key(Qt::Key_F2);
    ASSERT_EQ(board->childCount(), 16);
    EXPECT_EQ(board->text(QAccessible::Description),
              QString::fromStdString(BoardDescription(window.Game())));
    // Cells are counted row by row, so child 15 is the bottom-right cell, where the unshuffled
    // board keeps the blank.
    QAccessibleInterface* corner = board->child(15);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->role(), QAccessible::Cell);
    EXPECT_EQ(corner->text(QAccessible::Name), QStringLiteral("空きマス"));
    EXPECT_EQ(corner->parent(), board);
    EXPECT_EQ(board->indexOfChild(corner), 15);
    EXPECT_EQ(board->child(15), corner) << "a cell read twice is the same object";
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), QStringLiteral("パネル 1"));
    // The cell's place on the screen: the board's bottom-right quarter of 399 pixels.
    const QRect cornerRect = corner->rect();
    const QPoint boardOrigin = window.PicBox().mapToGlobal(QPoint(0, 0));
    // Three quarters of 399 pixels is 299.25, so the corner cell starts 299 pixels in from each
    // edge of the board.
    EXPECT_EQ(cornerRect.topLeft() - boardOrigin, QPoint(299, 299));
    EXPECT_EQ(board->childAt(cornerRect.center().x(), cornerRect.center().y()), corner);

    // Right slides panel 15 from (3, 4) into the corner, so the corner cell names that panel and
    // gives its home, and the blank is now at (3, 4).
    Key(Qt::Key_Right);
    EXPECT_EQ(corner->text(QAccessible::Name), QStringLiteral("パネル 15"));
    EXPECT_EQ(corner->text(QAccessible::Description),
              QStringLiteral("4 列 4 行、正しい位置は 3 列 4 行"));
    EXPECT_TRUE(
        board->text(QAccessible::Description).contains(QStringLiteral("空きマスは 3 列 4 行")));

    const auto name = [](QWidget& widget) {
        return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(window.TimesLbl()), QStringLiteral("手数 1"));
    EXPECT_EQ(name(window.TimeLbl()), QStringLiteral("経過秒数 0"));
    EXPECT_TRUE(name(window.ScoreLbl()).startsWith(QStringLiteral("スコア ")));
    // With panel 15 and the blank each off their home cells, 14 of 16 cells are right; 87.5 shows
    // as 87.
    EXPECT_TRUE(name(window.ScoreLbl()).endsWith(QStringLiteral("、完成度 87%")));

    // Solved again: the game ends and the board reads as the whole picture.
    Key(Qt::Key_Left);
    EXPECT_FALSE(window.Game().playing);
    EXPECT_EQ(board->childCount(), 0);
}

// The size, picture, sound and music items stay checkable; only a checked one shows a mark.
TEST_F(KeyboardTest, OnlyCheckedMenuItemsShowAMark) {
    ZorvatFrm& window = Open();
    QMenu* sound = window.Menu().SoundMenu;
    ASSERT_TRUE(window.Menu().SoundOn->isChecked());
    ASSERT_FALSE(window.Menu().SoundOff->isChecked());
    EXPECT_TRUE(window.Menu().SoundOff->isCheckable());
    // The menu is told it is about to show, then laid out, so the marks are updated and drawn in
    // place before the mark column is measured.
    emit sound->aboutToShow();
    sound->adjustSize();
    EXPECT_GT(halvoria::testing::InkInMarkColumn(sound, window.Menu().SoundOn), 10);
    EXPECT_EQ(halvoria::testing::InkInMarkColumn(sound, window.Menu().SoundOff), 0);
}

}  // namespace
}  // namespace zorvat::testing
