// Slides made by the hint: each is an ordinary legal slide, and a game that had one ends as usual
// but records no best score. Also the score label's caption put into words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/engine/SlidingSolver.h"
#include "tests/puzzle/engine/TestSupport.h"

namespace zorvat::test {
namespace {

using HintTest = PuzzleTest;

// Plays the running game to its end by hints alone, checking that each one is one legal slide.
void PlayByHints(PuzzleGame& game, RecordingOps& ops) {
    const Solution solution = SolveSlidingPuzzle(BoardOf(game));
    ASSERT_EQ(solution.status, SolveStatus::Solved);
    ASSERT_FALSE(solution.presses.empty());
    for (const Cell press : solution.presses) {
        SlidingBoard expected = BoardOf(game);
        ASSERT_TRUE(PressPanel(expected, press)) << "the hint pressed a panel away from the blank";
        const std::int32_t before = game.moveCount;
        const int sounds = ops.Count("PlayMoveSound");
        ops.now += 500;
        game.HintPress(press);
        EXPECT_EQ(game.moveCount, before + 1);
        EXPECT_EQ(ops.Count("PlayMoveSound"), sounds + 1);
        ASSERT_EQ(BoardOf(game), expected);
    }
    EXPECT_TRUE(IsSolved(game));
}

TEST_F(HintTest, AnAssistedGameEndsAsUsualButRecordsNoBestScore) {
    Start(3, 60);
    ops.keepScore = true;
    PlayByHints(game, ops);
    EXPECT_FALSE(game.playing);
    EXPECT_TRUE(game.assisted);
    EXPECT_EQ(ops.Count("RecordBestScore"), 0);
    EXPECT_EQ(ops.Count("ShowWholePicture"), 1);
    ASSERT_EQ(ops.boxes.size(), 1U);
    const std::string& text = ops.boxes[0].text;
    const std::string plain = CompletionMessage(game.EvaluateBoard().runningScore, false);
    EXPECT_EQ(text, plain + "\r\n" + kAssistedGameNote);
    EXPECT_EQ(ops.boxes[0].code, 64);

    // The next game is the player's own again, and its best score counts.
    Start(3, 60);
    EXPECT_FALSE(game.assisted);
    const Solution solution = SolveSlidingPuzzle(BoardOf(game));
    for (const Cell press : solution.presses) PressCell(game, ops, press.x, press.y);
    EXPECT_FALSE(game.playing);
    EXPECT_EQ(ops.Count("RecordBestScore"), 1);
    ASSERT_EQ(ops.boxes.size(), 1U);
    EXPECT_EQ(ops.boxes[0].text.find(kAssistedGameNote), std::string::npos);
}

TEST_F(HintTest, EverySizeUpToTenIsFinishedByHints) {
    for (const std::int32_t n : {2, 5, 10}) {
        SCOPED_TRACE(testing::Message() << "N=" << n);
        Start(n, 200);
        if (IsSolved(game)) continue;
        PlayByHints(game, ops);
        EXPECT_FALSE(game.playing);
        EXPECT_EQ(ops.Count("RecordBestScore"), 0);
    }
}

// A hint only ever slides: a cell away from the blank, the blank itself, a cell off the board or
// a game that is not running changes nothing and leaves the game the player's own.
TEST_F(HintTest, APressThatSlidesNothingIsNoHint) {
    StartOn("1 2 3 4 5 6 7 8 9 10 11 12 13 14 16 15");  // blank at (3, 4)
    const SlidingBoard before = BoardOf(game);
    const std::vector<Cell> cells = {{1, 1}, {3, 4}, {0, 4}, {5, 4}, {3, 0}, {1, 4}, {4, 3}};
    for (const Cell cell : cells) {
        SCOPED_TRACE(testing::Message() << "(" << cell.x << ", " << cell.y << ")");
        game.HintPress(cell);
        EXPECT_EQ(BoardOf(game), before);
        EXPECT_EQ(game.moveCount, 0);
        EXPECT_FALSE(game.assisted);
    }
    game.EndGame();
    game.HintPress({4, 4});
    EXPECT_FALSE(game.assisted);
    EXPECT_EQ(game.moveCount, 0);
}

TEST(SpokenScoreTest, PutsTheScoreCaptionIntoWords) {
    const struct {
        std::string caption, spoken;
    } cases[] = {
        {" 260-25% ", "260、完成度 25%"},
        {ScoreCaption(948, 100), "948、完成度 100%"},
        {"0-0% ", "0、完成度 0%"},    // a new game's caption has no sign space
        {"-3-6% ", "-3、完成度 6%"},  // a negative score keeps its sign
        {"0 ", "0"},                  // the caption before any game
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SpokenScore(c.caption), c.spoken) << c.caption;
}

}  // namespace
}  // namespace zorvat::test
