// The solver behind the hint: a board as a plain value, the search for a way back to the whole
// picture (a shortest one where it can be proven), and a plan the hint follows press by press.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/engine/PuzzleGame.h"

namespace zorvat {

// A board of size x size cells, row by row from the top left; panel numbers 1..size², the blank
// size². Panel p is at home in column (p - 1) % size + 1, row (p - 1) / size + 1.
struct SlidingBoard {
    std::int32_t size = 0;
    std::vector<std::int32_t> cells;
    bool operator==(const SlidingBoard&) const = default;
};

// The board a game shows (its board[column][row]).
SlidingBoard BoardOf(const PuzzleGame& game);
// The whole picture: every panel at home.
SlidingBoard SolvedBoard(std::int32_t size);

enum class BoardState {
    Solvable,
    Invalid,     // size outside 2..10, wrong number of cells, or not each panel exactly once
    Unsolvable,  // a valid board that no slides bring back to the whole picture
};
BoardState CheckBoard(const SlidingBoard& board);

// Slides the panel in cell (x, y) into the blank, as a press there does; false (and no change)
// unless that panel is next to the blank.
bool PressPanel(SlidingBoard& board, Cell panel);

// How long the search for a proven shortest way may run on boards of 5 x 5 and larger before the
// solver follows a way found by rows and columns instead; a dealt board is usually proven sooner.
inline constexpr std::chrono::milliseconds kShortestSearchBudget{20};

struct SolveLimits {
    // End of the search for a proven shortest way at 5 x 5 and larger. Boards up to 4 x 4 are
    // always solved by a shortest way and ignore it.
    std::chrono::steady_clock::time_point deadline =
        std::chrono::steady_clock::now() + kShortestSearchBudget;
    // Set by another thread to give the search up; checked often, never waited on.
    const std::atomic<bool>* cancel = nullptr;
};

enum class SolveStatus { Solved, Invalid, Unsolvable, Cancelled };

struct Solution {
    SolveStatus status = SolveStatus::Invalid;
    // The panels to press, in order; each is next to the blank when its turn comes. Empty for a
    // board already whole, and when status is not Solved.
    std::vector<Cell> presses;
    // Whether no shorter way exists.
    bool provenShortest = false;
};

// Finds a way from board to the whole picture. 4 x 4 boards use the shared pattern tables, which
// the first such call builds (seconds on a busy machine); run it on a worker thread.
Solution SolveSlidingPuzzle(const SlidingBoard& board, const SolveLimits& limits = {});

// A solution being followed one hint at a time. Each hint asks for the press that continues the
// plan from the board as it is now; a board that went another way gets none, and then a new
// search is needed.
class HintPlan {
  public:
    HintPlan() = default;
    // A plan for solution, found from start; empty unless the solution was Solved.
    HintPlan(SlidingBoard start, Solution solution);

    // The panel to press next, when now is the board the plan expects and slides are left.
    std::optional<Cell> NextPress(const SlidingBoard& now) const;
    // Records that the next press was made; the plan then expects the board it leaves.
    void Advance();
    // Slides left on the plan's way.
    std::int32_t SlidesLeft() const;
    // Whether the way was proven shortest (and so every part of it that is left).
    bool ProvenShortest() const { return provenShortest_; }

  private:
    SlidingBoard expected_;
    std::vector<Cell> presses_;
    std::size_t next_ = 0;
    bool provenShortest_ = false;
};

}  // namespace zorvat
