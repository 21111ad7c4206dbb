// Nested Monte-Carlo search (level 1, restarted while the budget lasts) with tabu-colour rollouts:
// most random games avoid the kind with the most tiles while they can, so that kind gathers into
// large groups and the 5000 clearing bonus stays within reach.
#include "tiles/engine/TileHint.h"

#include <array>

namespace quendle {

namespace {

// A game removes at least two tiles a move, so no line is longer than this.
constexpr int kMaxMoves = TileGame::kColumns * TileGame::kRows / 2;
constexpr std::uint8_t kNoTabu = 0xff;

// splitmix64: small, fast and the same sequence on every platform and standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n) for 0 < n < 2^32.
    int Below(int n) {
        return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }

  private:
    std::uint64_t state_;
};

struct Line {
    std::int32_t score = -1;  // final score from the searched board; -1 before any line is known
    int length = 0;
    std::array<Cell, kMaxMoves> moves;

    void Push(Cell cell) { moves[static_cast<std::size_t>(length++)] = cell; }
};

std::uint8_t MostFrequentKind(const TileBoard& board) {
    std::array<int, 4> counts{};
    for (const auto& column : board.cell)
        for (const std::uint8_t kind : column)
            if (kind < counts.size()) ++counts[kind];
    std::size_t most = 0;
    for (std::size_t k = 1; k < counts.size(); ++k)
        if (counts[k] > counts[most]) most = k;
    return static_cast<std::uint8_t>(most);
}

class Search {
  public:
    Search(const HintLimits& limits, std::uint64_t seed, const std::atomic<bool>* cancel)
        : limits_(limits),
          random_(seed),
          cancel_(cancel),
          deadline_(std::chrono::steady_clock::now() + limits.time) {}

    // Level-1 passes from the root until the budget ends; the best line over all passes wins.
    void Run(const TileBoard& root) {
        while (!Exhausted()) {
            Line line;
            Pass(root, line);
            if (line.score > best_.score) best_ = line;
        }
    }

    const Line& Best() const { return best_; }
    std::int64_t Rollouts() const { return rollouts_; }

  private:
    bool Exhausted() {
        if (stopped_) return true;
        stopped_ = rollouts_ >= limits_.rollouts ||
                   (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) ||
                   std::chrono::steady_clock::now() >= deadline_;
        return stopped_;
    }

    // Plays random removals to the end, avoiding the board's most frequent kind while any other
    // group is left; appends them to `line` and returns the points they score.
    std::int32_t Rollout(TileBoard& board, Line& line) {
        // One rollout in four plays every group, so lines that need the tabu kind early (small
        // boards, often) are tried too.
        const std::uint8_t tabu = random_.Below(4) != 0 ? MostFrequentKind(board) : kNoTabu;
        std::int32_t points = 0;
        for (;;) {
            FindGroups(board, groups_);
            if (groups_.count == 0) break;
            int allowed = 0;
            for (int i = 0; i < groups_.count; ++i)
                if (groups_.groups[static_cast<std::size_t>(i)].kind != tabu) ++allowed;
            int pick = 0;
            if (allowed == 0) {
                pick = random_.Below(groups_.count);
            } else {
                int nth = random_.Below(allowed);
                while (groups_.groups[static_cast<std::size_t>(pick)].kind == tabu || nth-- > 0)
                    ++pick;
            }
            const Group& group = groups_.groups[static_cast<std::size_t>(pick)];
            line.Push(group.at);
            points += group.size * group.size;
            RemoveListedGroup(board, groups_, pick);
        }
        ++rollouts_;
        return points;
    }

    // One level-1 nested search: at every step each removal is tried with one rollout after it,
    // and the step follows the best line seen so far, which is kept as the pass's result.
    void Pass(const TileBoard& root, Line& best) {
        TileBoard board = root;
        Line played;
        std::int32_t points = 0;
        for (;;) {
            GroupList here;
            FindGroups(board, here);
            if (here.count == 0) {
                const std::int32_t score = FinalScore(board, points);
                if (score > best.score) {
                    best = played;
                    best.score = score;
                }
                return;
            }
            for (int i = 0; i < here.count; ++i) {
                if (Exhausted()) return;
                const Group& group = here.groups[static_cast<std::size_t>(i)];
                TileBoard after = board;
                RemoveListedGroup(after, here, i);
                Line line = played;
                line.Push(group.at);
                const std::int32_t tail = Rollout(after, line);
                const std::int32_t score =
                    FinalScore(after, points + group.size * group.size + tail);
                if (score > best.score) {
                    best = line;
                    best.score = score;
                }
            }
            const Cell next = best.moves[static_cast<std::size_t>(played.length)];
            const std::int32_t size = RemoveGroupAt(board, next.x, next.y);
            points += size * size;
            played.Push(next);
        }
    }

    HintLimits limits_;
    Random random_;
    const std::atomic<bool>* cancel_;
    std::chrono::steady_clock::time_point deadline_;
    std::int64_t rollouts_ = 0;
    bool stopped_ = false;
    GroupList groups_;
    Line best_;
};

}  // namespace

Hint SuggestMove(const TileBoard& board, const HintLimits& limits, std::uint64_t seed,
                 const std::atomic<bool>* cancel) {
    Hint hint;
    GroupList groups;
    FindGroups(board, groups);
    if (groups.count == 0) return hint;

    Search search(limits, seed, cancel);
    search.Run(board);
    hint.rollouts = search.Rollouts();
    const Line& best = search.Best();
    if (best.length > 0) {
        hint.cell = best.moves[0];
        hint.lineScore = best.score;
        TileBoard end = board;
        for (int i = 0; i < best.length; ++i) {
            const Cell move = best.moves[static_cast<std::size_t>(i)];
            RemoveGroupAt(end, move.x, move.y);
        }
        hint.lineClears = TilesLeft(end) == 0;
        return hint;
    }
    // Stopped before any line was played out: the largest group is a sound suggestion.
    int largest = 0;
    for (int i = 1; i < groups.count; ++i)
        if (groups.groups[static_cast<std::size_t>(i)].size >
            groups.groups[static_cast<std::size_t>(largest)].size)
            largest = i;
    hint.cell = groups.groups[static_cast<std::size_t>(largest)].at;
    return hint;
}

}  // namespace quendle
