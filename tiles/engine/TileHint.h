// The hint: which group to remove next for the best final score of the game, found by a
// time-bounded, cancellable nested Monte-Carlo search on the compact board.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "tiles/engine/TileBoard.h"

namespace quendle {

// How long a hint may search. The search stops at whichever bound it reaches first; with a time
// cap that is never reached, the suggestion depends only on the board, the seed and `rollouts`,
// whatever the machine's speed.
struct HintLimits {
    std::chrono::milliseconds time{200};
    std::int64_t rollouts = 4000;  // random games played to their end
};

struct Hint {
    // A cell of the group to remove; invalid when the board has nothing left to remove.
    Cell cell;
    // The best line found from this board, starting with that group: what it scores from here on
    // (removals and the clear or give-up bonus) and whether it clears the board.
    std::int32_t lineScore = 0;
    bool lineClears = false;
    std::int64_t rollouts = 0;
};

// Searches the board as it stands for the line with the best final score and suggests its first
// removal. Safe to run on a worker thread on a board of its own; `cancel`, when given and set,
// ends the search early with the best line found so far (or the largest group when none was
// searched yet).
Hint SuggestMove(const TileBoard& board, const HintLimits& limits, std::uint64_t seed,
                 const std::atomic<bool>* cancel = nullptr);

}  // namespace quendle
