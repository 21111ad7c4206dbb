// The hint: its suggestion on small boards whose best line is known, whole games that follow it
// in the game itself, and its bounds (rollout count, cancelling, boards with nothing to remove).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/tiles/engine/TileTestSupport.h"
#include "tiles/engine/TileHint.h"

namespace quendle::test {
namespace {

// A board whose lowest rows are `foot`, each padded with empty cells to 20.
TileBoard AtFoot(const Rows& foot) {
    Rows rows = EmptyRows();
    for (size_t i = 0; i < foot.size(); ++i) {
        std::string row = foot[i];
        row.resize(20, '.');
        rows[10 - foot.size() + i] = row;
    }
    Cells cells = {};
    Load(cells, rows);
    return BoardFromLayout(cells);
}

// Limits that never reach their time, so the suggestion depends on the rollouts alone.
HintLimits Rollouts(std::int64_t rollouts) {
    HintLimits limits;
    limits.rollouts = rollouts;
    limits.time = std::chrono::minutes(10);
    return limits;
}

struct BestLineCase {
    const char* name;
    Rows foot;
    Cell first;          // a cell of the only group that starts a best line
    std::int32_t score;  // the best final score, found by trying every line
};

const BestLineCase kBestLines[] = {
    // Taking the four 1s first strands a 1; the three 0s first join all five 1s.
    {"SmallGroupFirstJoinsTheLargeOnes", {"10001111"}, {1, 9}, 9 + 25 + 5000},
    // Only the pair of 1s at the foot of column 1 starts a line that clears.
    {"OnlyThePairAtTheFootClears", {"222221", "012111", "212021"}, {1, 9}, 5086},
    // Only the pair of 0s at the top right starts a line that clears.
    {"OnlyThePairAtTheTopClears", {"201100", "011121", "112122"}, {4, 7}, 5102},
    // No line clears: the best keeps the fewest tiles for the give-up bonus.
    {"NoLineClearsPlaysForTheGiveUpBonus", {"22313", "30023", "10133"}, {0, 7}, 377},
};

class BestLineTest : public testing::TestWithParam<BestLineCase> {};

TEST_P(BestLineTest, SuggestsTheBestLineAndFollowingItScoresIt) {
    const BestLineCase& c = GetParam();
    TileBoard board = AtFoot(c.foot);

    const Hint hint = SuggestMove(board, Rollouts(300), 1);
    TileBoard suggested = board, expected = board;
    ASSERT_GT(RemoveGroupAt(suggested, hint.cell.x, hint.cell.y), 0);
    ASSERT_GT(RemoveGroupAt(expected, c.first.x, c.first.y), 0);
    EXPECT_EQ(suggested, expected) << "suggested " << hint.cell.x << ", " << hint.cell.y;
    EXPECT_EQ(hint.lineScore, c.score);
    EXPECT_EQ(hint.lineClears, c.score >= 5000);

    std::int32_t points = 0;
    for (std::uint64_t move = 0; HasGroup(board); ++move) {
        const Hint next = SuggestMove(board, Rollouts(300), move);
        const std::int32_t size = RemoveGroupAt(board, next.cell.x, next.cell.y);
        ASSERT_GT(size, 0);
        points += size * size;
    }
    EXPECT_EQ(FinalScore(board, points), c.score);
}

INSTANTIATE_TEST_SUITE_P(Boards, BestLineTest, testing::ValuesIn(kBestLines),
                         [](const auto& test) { return std::string(test.param.name); });

// Whole dealt games played by the hint through the game's own presses: every suggested cell is a
// group the game removes, and the game's final score is the one the compact board counts.
TEST(HintGameTest, FollowingTheHintFromADealPressesOnlyGroups) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RecordingOps ops(15.0, false);
        ops.Seed(seed);
        TileGame game(ops);
        game.GameStart_Click();
        TileBoard board = BoardFromLayout(game.board);
        std::int32_t points = 0;
        for (std::uint64_t move = 0; HasGroup(board); ++move) {
            const Hint hint = SuggestMove(BoardFromLayout(game.board), Rollouts(60), move);
            ASSERT_GE(game.PreviewGroup(hint.cell.x, hint.cell.y).size, 2)
                << "move " << move << " at " << hint.cell.x << ", " << hint.cell.y;
            const std::int32_t size = RemoveGroupAt(board, hint.cell.x, hint.cell.y);
            Click(game, hint.cell.x, hint.cell.y);
            ASSERT_EQ(game.groupSize, size);
            ASSERT_EQ(BoardFromLayout(game.board), board);
            points += size * size;
        }
        if (game.playing) {
            ops.answers = {6};
            game.GameReset_Click();
        }
        EXPECT_EQ(game.score, FinalScore(board, points));
    }
}

TEST(HintBoundsTest, SameSeedSameSuggestionWithinTheRolloutCount) {
    RecordingOps ops(15.0, false);
    ops.Seed(42);
    TileGame game(ops);
    game.GameStart_Click();
    const TileBoard board = BoardFromLayout(game.board);
    const Hint first = SuggestMove(board, Rollouts(150), 7);
    const Hint again = SuggestMove(board, Rollouts(150), 7);
    EXPECT_EQ(first.rollouts, 150);
    EXPECT_EQ(again.cell, first.cell);
    EXPECT_EQ(again.lineScore, first.lineScore);
    EXPECT_GE(GroupSizeAt(board, first.cell.x, first.cell.y), 2);
}

TEST(HintBoundsTest, NothingToRemoveGivesNoCell) {
    for (const TileBoard& board : {AtFoot({"0101", "1010"}), AtFoot({})}) {
        const Hint hint = SuggestMove(board, Rollouts(100), 1);
        EXPECT_FALSE(hint.cell.Valid());
        EXPECT_EQ(hint.rollouts, 0);
    }
}

TEST(HintBoundsTest, CancelledSearchStillSuggestsAGroup) {
    const TileBoard board = AtFoot({"0011122223"});
    std::atomic<bool> cancel{true};
    const Hint before = SuggestMove(board, Rollouts(1000000), 1, &cancel);
    EXPECT_EQ(before.rollouts, 0);
    EXPECT_EQ(GroupSizeAt(board, before.cell.x, before.cell.y), 4) << "the largest group";

    // Cancelled from another thread while searching a full board for up to ten minutes.
    RecordingOps ops(15.0, false);
    TileGame game(ops);
    game.GameStart_Click();
    const TileBoard dealt = BoardFromLayout(game.board);
    cancel = false;
    Hint during;
    std::thread worker([&] { during = SuggestMove(dealt, Rollouts(1000000000), 1, &cancel); });
    cancel = true;
    worker.join();
    EXPECT_LT(during.rollouts, 1000000000);
    EXPECT_GE(GroupSizeAt(dealt, during.cell.x, during.cell.y), 2);
}

}  // namespace
}  // namespace quendle::test
