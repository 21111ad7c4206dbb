// The hint's solver on boards written as text: shortest lengths of known boards, legal presses
// that reach the whole picture, the way by rows and columns on scrambled boards, refused boards,
// cancelling, and the plan a hint follows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/engine/SlidingSolver.h"
#include "tests/puzzle/engine/TestSupport.h"

namespace zorvat::test {
namespace {

// Rows top to bottom, panels left to right; the size is the square root of the count.
SlidingBoard Board(const std::string& rows) {
    std::istringstream in(rows);
    SlidingBoard board;
    for (std::int32_t v = 0; in >> v;) board.cells.push_back(v);
    while (board.size * board.size < static_cast<std::int32_t>(board.cells.size())) ++board.size;
    return board;
}

// The board left by moving the blank from its home along the given steps (L, R, U, D).
SlidingBoard BlankWalk(std::int32_t n, const std::string& steps) {
    SlidingBoard board = SolvedBoard(n);
    Cell blank{n, n};
    for (const char step : steps) {
        Cell panel = blank;
        panel.x += step == 'L' ? -1 : step == 'R' ? 1 : 0;
        panel.y += step == 'U' ? -1 : step == 'D' ? 1 : 0;
        EXPECT_TRUE(PressPanel(board, panel)) << "step " << step << " leaves the board";
        blank = panel;
    }
    return board;
}

SlidingBoard WithSwap(SlidingBoard board, std::size_t a, std::size_t b) {
    std::swap(board.cells[a], board.cells[b]);
    return board;
}

SlidingBoard Scrambled(std::int32_t n, std::int32_t slides, std::uint32_t seed) {
    std::mt19937 random(seed);
    SlidingBoard board = SolvedBoard(n);
    Cell blank{n, n};
    for (std::int32_t done = 0; done < slides;) {
        static constexpr Cell kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        const Cell step = kSteps[random() % 4];
        const Cell panel{blank.x + step.x, blank.y + step.y};
        if (PressPanel(board, panel)) {
            blank = panel;
            ++done;
        }
    }
    return board;
}

// Presses every panel of the solution in turn; each must slide, and the last must leave the
// whole picture.
void ExpectReachesThePicture(const SlidingBoard& start, const Solution& solution) {
    ASSERT_EQ(solution.status, SolveStatus::Solved);
    SlidingBoard board = start;
    for (std::size_t i = 0; i < solution.presses.size(); ++i) {
        const Cell press = solution.presses[i];
        ASSERT_TRUE(PressPanel(board, press))
            << "press " << i << " at (" << press.x << ", " << press.y << ") slides nothing";
    }
    EXPECT_EQ(board, SolvedBoard(start.size));
}

SolveLimits NoDeadline() {
    SolveLimits limits;
    limits.deadline = std::chrono::steady_clock::time_point::max();
    return limits;
}

struct KnownBoard {
    const char* name;
    SlidingBoard board;
    std::size_t shortest;
};

// Every 4 x 4 case shares one test, so the pattern tables are built once for the program.
TEST(SolverTest, FindsTheKnownShortestWaysOfFourByFourBoards) {
    // Korf's instances (1985) by number, turned half a turn so the blank's home is bottom right.
    const KnownBoard boards[] = {
        {"Korf 2", Board("10 5 1 16 15 9 13 14 2 8 4 7 6 12 11 3"), 55},
        {"Korf 4", Board("10 7 12 13 3 15 14 8 16 2 5 1 9 6 4 11"), 56},
        {"Korf 6", Board("3 12 16 6 11 14 5 8 1 10 13 4 7 15 9 2"), 52},
        {"Korf 8", Board("9 6 15 2 11 7 3 10 14 12 16 8 13 1 5 4"), 50},
        {"Korf 9", Board("16 1 15 6 9 10 4 3 14 8 12 11 5 7 2 13"), 46},
        {"Korf 12", Board("1 3 5 6 16 13 14 9 11 4 8 12 10 7 15 2"), 45},
        {"whole picture", SolvedBoard(4), 0},
        {"one slide", BlankWalk(4, "L"), 1},
        {"round the corner", BlankWalk(4, "LLUUR"), 5},
        {"up the left edge", BlankWalk(4, "LLLUUUR"), 7},
    };
    for (const KnownBoard& known : boards) {
        SCOPED_TRACE(known.name);
        const Solution solution = SolveSlidingPuzzle(known.board, NoDeadline());
        EXPECT_TRUE(solution.provenShortest);
        EXPECT_EQ(solution.presses.size(), known.shortest);
        ExpectReachesThePicture(known.board, solution);
    }

    // A search given up from another thread ends without a way.
    std::atomic<bool> cancel{true};
    SolveLimits limits = NoDeadline();
    limits.cancel = &cancel;
    const Solution cancelled = SolveSlidingPuzzle(boards[1].board, limits);
    EXPECT_EQ(cancelled.status, SolveStatus::Cancelled);
    EXPECT_TRUE(cancelled.presses.empty());
}

// A blank walk that never crosses itself moves each panel it passes once, so its length is the
// Manhattan distance and no way is shorter.
TEST(SolverTest, FindsTheKnownShortestWaysOfOtherSizes) {
    const KnownBoard boards[] = {
        {"2 x 2 three slides", BlankWalk(2, "LUR"), 3},
        {"3 x 3 farthest", Board("8 6 7 2 5 4 3 9 1"), 31},
        {"3 x 3 other farthest", Board("6 4 7 8 5 9 3 2 1"), 31},
        {"5 x 5 whole picture", SolvedBoard(5), 0},
        {"5 x 5 snake", BlankWalk(5, "LLLLUURRRRUL"), 12},
        {"8 x 8 hook", BlankWalk(8, "LLLUUURRULLLLLU"), 15},
        {"10 x 10 long walk", BlankWalk(10, "UUUUUUUUULLLLLLLLLDDDDDDDDRRRRRRRUUUUUU"), 39},
    };
    for (const KnownBoard& known : boards) {
        SCOPED_TRACE(known.name);
        const Solution solution = SolveSlidingPuzzle(known.board, NoDeadline());
        EXPECT_TRUE(solution.provenShortest);
        EXPECT_EQ(solution.presses.size(), known.shortest);
        ExpectReachesThePicture(known.board, solution);
    }
}

// With no time for a shortest way, the solver still returns a complete way, found by rows and
// columns, from boards scrambled far beyond any search.
TEST(SolverTest, FallbackWayReachesThePictureFromScrambledBoards) {
    for (const std::int32_t n : {5, 8, 10}) {
        for (const std::uint32_t seed : {1U, 2U, 3U}) {
            SCOPED_TRACE(testing::Message() << n << " x " << n << ", seed " << seed);
            const SlidingBoard board = Scrambled(n, 100000 + static_cast<std::int32_t>(seed), seed);
            ASSERT_EQ(CheckBoard(board), BoardState::Solvable);
            SolveLimits limits;
            limits.deadline = std::chrono::steady_clock::now();
            const Solution solution = SolveSlidingPuzzle(board, limits);
            EXPECT_FALSE(solution.provenShortest);
            ExpectReachesThePicture(board, solution);
        }
    }
}

TEST(SolverTest, RefusesInvalidAndUnsolvableBoards) {
    const struct {
        const char* name;
        SlidingBoard board;
        BoardState state;
    } cases[] = {
        {"no cells", SlidingBoard{}, BoardState::Invalid},
        {"size 1", Board("1"), BoardState::Invalid},
        {"size 11", SolvedBoard(11), BoardState::Invalid},
        {"too few cells", SlidingBoard{4, {1, 2, 3}}, BoardState::Invalid},
        {"a panel twice", Board("1 2 3 4 5 6 7 7 9"), BoardState::Invalid},
        {"panel 0", Board("0 2 3 4 5 6 7 8 9"), BoardState::Invalid},
        {"panel beyond the blank", Board("1 2 3 4 5 6 7 8 10"), BoardState::Invalid},
        {"two panels swapped, 3 x 3", Board("2 1 3 4 5 6 7 8 9"), BoardState::Unsolvable},
        {"two panels swapped, 4 x 4", Board("1 2 3 4 5 6 7 8 9 10 11 12 13 15 14 16"),
         BoardState::Unsolvable},
        {"blank swapped two cells away", Board("1 2 3 4 5 6 9 8 7"), BoardState::Unsolvable},
        {"two panels swapped, 10 x 10", WithSwap(SolvedBoard(10), 0, 1), BoardState::Unsolvable},
        {"two swaps, 10 x 10", WithSwap(WithSwap(SolvedBoard(10), 0, 1), 2, 3),
         BoardState::Solvable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckBoard(c.board), c.state);
        if (c.state == BoardState::Solvable) continue;
        const Solution solution = SolveSlidingPuzzle(c.board, NoDeadline());
        EXPECT_EQ(solution.status,
                  c.state == BoardState::Invalid ? SolveStatus::Invalid : SolveStatus::Unsolvable);
        EXPECT_TRUE(solution.presses.empty());
    }
}

TEST(SolverTest, PressPanelSlidesOnlyPanelsNextToTheBlank) {
    SlidingBoard board = SolvedBoard(3);
    EXPECT_FALSE(PressPanel(board, {1, 1}));  // far from the blank
    EXPECT_FALSE(PressPanel(board, {3, 3}));  // the blank itself
    EXPECT_FALSE(PressPanel(board, {4, 3}));  // off the board
    EXPECT_EQ(board, SolvedBoard(3));
    EXPECT_TRUE(PressPanel(board, {3, 2}));
    EXPECT_EQ(board, Board("1 2 3 4 5 9 7 8 6"));
}

// The hint reads the game's own board, and its presses, made on the game as a player would,
// finish the game.
using SolverOnGameTest = PuzzleTest;

TEST_F(SolverOnGameTest, HintPressesOnTheGameFinishIt) {
    Start(5, 100);
    const SlidingBoard board = BoardOf(game);
    ASSERT_EQ(board.size, 5);
    for (std::int32_t y = 1; y <= 5; ++y) {
        for (std::int32_t x = 1; x <= 5; ++x) {
            EXPECT_EQ(board.cells[static_cast<std::size_t>((y - 1) * 5 + x - 1)], game.board[x][y]);
        }
    }
    const Solution solution = SolveSlidingPuzzle(board, NoDeadline());
    ASSERT_EQ(solution.status, SolveStatus::Solved);
    ASSERT_FALSE(solution.presses.empty());
    for (const Cell press : solution.presses) {
        const std::int32_t before = game.moveCount;
        PressCell(game, ops, press.x, press.y);
        ASSERT_EQ(game.moveCount, before + 1) << "a hinted press slid nothing";
    }
    EXPECT_TRUE(IsSolved(game));
    EXPECT_FALSE(game.playing);
}

TEST(HintPlanTest, FollowsItsWayUntilTheBoardGoesAnotherWay) {
    const SlidingBoard start = BlankWalk(5, "LLUR");
    const Solution solution = SolveSlidingPuzzle(start, NoDeadline());
    ASSERT_EQ(solution.presses.size(), 4U);
    HintPlan plan(start, solution);
    EXPECT_TRUE(plan.ProvenShortest());

    SlidingBoard board = start;
    for (std::int32_t left = 4; left > 0; --left) {
        EXPECT_EQ(plan.SlidesLeft(), left);
        const std::optional<Cell> press = plan.NextPress(board);
        ASSERT_TRUE(press.has_value());
        const SlidingBoard before = board;
        ASSERT_TRUE(PressPanel(board, *press));
        plan.Advance();
        // A player who takes the slide back leaves a board the plan no longer expects...
        EXPECT_FALSE(plan.NextPress(before).has_value());
    }
    EXPECT_EQ(board, SolvedBoard(5));
    EXPECT_EQ(plan.SlidesLeft(), 0);
    EXPECT_FALSE(plan.NextPress(board).has_value());

    // ...and a plan of a refused board has nothing to follow.
    const SlidingBoard unsolvable = Board("2 1 3 4 5 6 7 8 9");
    const HintPlan refused(unsolvable, SolveSlidingPuzzle(unsolvable));
    EXPECT_EQ(refused.SlidesLeft(), 0);
    EXPECT_FALSE(refused.NextPress(unsolvable).has_value());
}

}  // namespace
}  // namespace zorvat::test
