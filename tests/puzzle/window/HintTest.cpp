// The hint in the puzzle window: H and its menu item slide along a shortest way, the tooltip and
// the board's description say what is left, a game finished by hints records no best score, and
// a search blocks the board but not F2 and F3, and is dropped with its game.
#include <QAccessible>
#include <QSignalSpy>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "common/qt/Label.h"
#include "puzzle/engine/BoardText.h"
#include "puzzle/engine/SlidingSolver.h"

namespace zorvat::testing {
namespace {

// Long enough for the first 4 x 4 search, which builds the pattern tables, on a busy machine.
constexpr int kSearchWaitMs = 300000;

class HintTest : public WindowTest {
  protected:
    // Opens the window on a grid of size n and starts a game shuffled by `shuffles` slides.
    // The shuffle draws from a fixed sequence, so each test deals the same board every run.
    ZorvatFrm& StartGame(int n, int shuffles) {
        rnd = [draws = std::mt19937(20261212)]() mutable {
            return static_cast<double>(draws()) / 4294967296.0;
        };
        Store({{"PanelSize", QString::number(n)}, {"RefreshTimes", QString::number(shuffles)}});
        ZorvatFrm& window = Open();
        Key(Qt::Key_F2);
        EXPECT_TRUE(window.Game().playing);
        return window;
    }

    // The length of a shortest way from the game's board, found without a time limit.
    static std::int32_t ShortestLength(const PuzzleGame& game) {
        SolveLimits limits;
        limits.deadline = std::chrono::steady_clock::time_point::max();
        const Solution solution = SolveSlidingPuzzle(BoardOf(game), limits);
        EXPECT_TRUE(solution.provenShortest);
        return static_cast<std::int32_t>(solution.presses.size());
    }

    // Presses H and waits until the search it started has made its slide.
    void HintAndWait(ZorvatFrm& window) {
        QSignalSpy ended(&window, &ZorvatFrm::HintSearchEnded);
        Key(Qt::Key_H);
        ASSERT_TRUE(window.HintSearching()) << "the first hint of a board searches";
        ASSERT_TRUE(ended.wait(kSearchWaitMs));
        EXPECT_FALSE(window.HintSearching());
    }

    static QString SlidesLeft(std::int32_t n) { return QString::fromUtf8(kSlidesLeftText).arg(n); }

    static QString Description(ZorvatFrm& window) {
        return QAccessible::queryAccessibleInterface(&window.PicBox())
            ->text(QAccessible::Description);
    }
};

TEST_F(HintTest, TheItemIsUsableOnlyWhileAGameRuns) {
    Store({{"RefreshTimes", "9"}});
    ZorvatFrm& window = Open();
    EXPECT_FALSE(window.Menu().Hint->isEnabled());
    Key(Qt::Key_H);
    EXPECT_FALSE(window.HintSearching());
    Key(Qt::Key_F2);
    EXPECT_TRUE(window.Menu().Hint->isEnabled());
    answers = {6};  // give up: Yes
    Key(Qt::Key_F3);
    EXPECT_FALSE(window.Game().playing);
    EXPECT_FALSE(window.Menu().Hint->isEnabled());
}

// Holding H: the first press searches, the others follow the plan found without searching again,
// and the way is a shortest one; the game ends as usual but records no best score.
TEST_F(HintTest, HoldingHFinishesTheGameByAShortestWayAndRecordsNoBest) {
    ZorvatFrm& window = StartGame(5, 9);  // an odd count never leaves the picture whole
    const PuzzleGame& game = window.Game();
    const std::int32_t shortest = ShortestLength(game);
    ASSERT_GT(shortest, 1);

    HintAndWait(window);
    EXPECT_EQ(game.moveCount, 1);
    EXPECT_EQ(sounds.size(), 1U);
    EXPECT_EQ(window.TimesLbl().Caption(), " 1 ");
    EXPECT_EQ(window.HintText(), SlidesLeft(shortest - 1));
    EXPECT_TRUE(Description(window).endsWith(SlidesLeft(shortest - 1)));

    for (std::int32_t made = 2; game.playing; ++made) {
        now += 1000;
        // Now and then through the menu item, which is the same command.
        if (made % 3 == 0) {
            window.Menu().Hint->trigger();
        } else {
            Key(Qt::Key_H);
        }
        ASSERT_FALSE(window.HintSearching()) << "the plan found is followed without a search";
        EXPECT_EQ(game.moveCount, made);
        if (game.playing) {
            EXPECT_EQ(window.HintText(), SlidesLeft(shortest - made));
        }
    }
    EXPECT_EQ(game.moveCount, shortest);
    EXPECT_EQ(window.HintText(), QString());
    EXPECT_FALSE(window.Menu().Hint->isEnabled());
    ASSERT_EQ(boxes.size(), 1U);
    const std::string score = window.ScoreLbl().Caption();
    EXPECT_EQ(boxes[0].text,
              CompletionMessage(std::stoi(score), false) + "\r\n" + kAssistedGameNote);
    const auto& best = window.HiScores().hiScores;
    EXPECT_TRUE(
        std::all_of(std::begin(best), std::end(best), [](std::int32_t s) { return s == 0; }));
    EXPECT_EQ(Stored("HiScore2"), "<absent>");
}

// A slide of the player's own hides the text and leaves the plan; the next hint searches again.
TEST_F(HintTest, APlayersOwnSlideHidesTheTextAndTheNextHintSearchesAgain) {
    ZorvatFrm& window = StartGame(5, 9);
    const PuzzleGame& game = window.Game();
    HintAndWait(window);
    ASSERT_FALSE(window.HintText().isEmpty());
    const Cell blank = game.BlankCell();
    Key(blank.x > 1 ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(game.moveCount, 2);
    EXPECT_EQ(window.HintText(), QString());
    EXPECT_EQ(Description(window), QString::fromStdString(BoardDescription(game)));

    const std::int32_t shortest = ShortestLength(game);
    HintAndWait(window);
    EXPECT_EQ(game.moveCount, 3);
    EXPECT_EQ(window.HintText(), SlidesLeft(shortest - 1));
}

// While a search runs the board takes no press and says so; a new game or giving up drops the
// search, whose result then makes no slide.
TEST_F(HintTest, ASearchBlocksTheBoardButNotTheGameCommands) {
    ZorvatFrm& window = StartGame(4, 31);
    const PuzzleGame& game = window.Game();
    Key(Qt::Key_H);
    ASSERT_TRUE(window.HintSearching());
    EXPECT_EQ(window.HintText(), QString::fromUtf8(kHintSearchingText));
    EXPECT_EQ(window.PicBox().cursor().shape(), Qt::WaitCursor);
    const Cell blank = game.BlankCell();
    Key(blank.x > 1 ? Qt::Key_Right : Qt::Key_Left);
    PressCell(blank.x, blank.y > 1 ? blank.y - 1 : blank.y + 1);
    EXPECT_EQ(game.moveCount, 0) << "a press during the search slid a panel";

    answers = {6};  // give up: Yes
    Key(Qt::Key_F3);
    EXPECT_FALSE(game.playing);
    EXPECT_FALSE(window.HintSearching());
    EXPECT_EQ(window.HintText(), QString());
    EXPECT_NE(window.PicBox().cursor().shape(), Qt::WaitCursor);

    // A new game's first hint: the search given up above makes no slide of its own.
    Key(Qt::Key_F2);
    const std::int32_t shortest = ShortestLength(game);
    HintAndWait(window);
    EXPECT_EQ(game.moveCount, 1);
    EXPECT_EQ(window.HintText(), SlidesLeft(shortest - 1));
    Key(Qt::Key_F2);
    EXPECT_EQ(game.moveCount, 0);
    EXPECT_EQ(window.HintText(), QString()) << "a new game hides the text";
}

}  // namespace
}  // namespace zorvat::testing
