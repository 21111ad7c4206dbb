// The hint's solver. Inside, a board is a vector of tiles by cell index (row by row from 0), tile t
// being panel t + 1 and the blank tile size² - 1; a way is the list of cells the blank moves into,
// which are the cells of the panels pressed.
#include "puzzle/engine/SlidingSolver.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "puzzle/engine/FifteenPatternTables.h"

namespace zorvat {

namespace {

using Tiles = std::vector<int>;
using Way = std::vector<int>;

// An index from the int arithmetic of cells and tiles, which is never negative.
constexpr std::size_t Idx(int i) { return static_cast<std::size_t>(i); }

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// Cells next to cell c on an n x n board, at most four, ended by -1.
std::array<int, 5> Neighbours(int n, int c) {
    std::array<int, 5> result{-1, -1, -1, -1, -1};
    std::size_t count = 0;
    const int x = c % n;
    const int y = c / n;
    if (y > 0) result[count++] = c - n;
    if (x > 0) result[count++] = c - 1;
    if (x < n - 1) result[count++] = c + 1;
    if (y < n - 1) result[count++] = c + n;
    return result;
}

std::vector<std::array<int, 5>> NeighbourTable(int n) {
    std::vector<std::array<int, 5>> table(Idx(n * n));
    for (int c = 0; c < n * n; ++c) table[Idx(c)] = Neighbours(n, c);
    return table;
}

int FindTile(const Tiles& tiles, int tile) {
    return static_cast<int>(std::find(tiles.begin(), tiles.end(), tile) - tiles.begin());
}

// Outcome of one search for a shortest way.
struct SearchResult {
    bool found = false;
    bool cancelled = false;
    Way way;
    // Every way is at least this long: the last bound searched in full, plus one when it failed.
    int lowerBound = 0;
};

// What a search below answers instead of the least length over its bound.
constexpr int kFound = -1;
constexpr int kGivenUp = -2;

// The deepening loop of IDA*, shared by the searches below: each pass searches every way within
// the bound, and the next pass's bound is the least length found over it. A search supplies
// Search(depth, bound, previousBlank), the way it followed in way_, and its cancel flag in cancel_.
template <typename IdaSearch>
SearchResult Deepen(IdaSearch& search, int bound) {
    SearchResult result;
    for (;;) {
        result.lowerBound = bound;
        const int next = search.Search(0, bound, -1);
        if (next == kFound) {
            result.found = true;
            result.way = search.way_;
            return result;
        }
        if (next == kGivenUp) {
            // A deadline gives up too, without the flag.
            result.cancelled = Cancelled(search.cancel_);
            return result;
        }
        bound = next;
    }
}

// Iterative-deepening A* on the 4 x 4 board with the pattern tables. The bound on a board is kept
// per group, directly and mirrored, and a slide updates only the moved tile's two groups.
class FifteenSearch {
  public:
    FifteenSearch(const FifteenPatternTables& tables, const Tiles& tiles,
                  const std::atomic<bool>* cancel)
        : tables_(tables), cancel_(cancel), neighbours_(NeighbourTable(4)) {
        for (int c = 0; c < 16; ++c) {
            cell_[Idx(c)] = static_cast<std::uint8_t>(tiles[Idx(c)]);
            if (tiles[Idx(c)] == 15) {
                blank_ = c;
            } else {
                position_[Idx(tiles[Idx(c)])] = static_cast<std::int8_t>(c);
            }
        }
        for (int g = 0; g < FifteenPatternTables::kGroups; ++g) {
            direct_[Idx(g)] = GroupBound(g, false);
            mirrored_[Idx(g)] = GroupBound(g, true);
            directSum_ += direct_[Idx(g)];
            mirroredSum_ += mirrored_[Idx(g)];
        }
    }

    SearchResult Run() { return Deepen(*this, std::max(directSum_, mirroredSum_)); }

  private:
    template <typename IdaSearch>
    friend SearchResult Deepen(IdaSearch& search, int bound);

    int GroupBound(int group, bool mirrored) const {
        return tables_.Lookup(
            group, FifteenPatternTables::GroupPositions(group, position_.data(), mirrored));
    }

    // A board one slide on: the tile moved, from which cell, its groups, and where its direct
    // entry is.
    struct Child {
        int from;
        int tile;
        int directGroup;
        int mirroredGroup;
        std::uint32_t directRank;
    };

    // The children's direct table entries are fetched together before any is read, as each read
    // is likely a miss of the processor's caches. Each child's bound is checked before the child
    // is entered, its mirrored entry read only when the direct ones do not already cut it off:
    // most children are cut off.
    int Search(int depth, int bound, int previousBlank) {
        const int estimate = std::max(directSum_, mirroredSum_);
        if (depth + estimate > bound) return depth + estimate;
        if (estimate == 0) return kFound;
        if ((++nodes_ & 0x3FFF) == 0 && Cancelled(cancel_)) return kGivenUp;
        const int blank = blank_;
        std::array<Child, 4> children{};
        std::size_t count = 0;
        for (const int from : neighbours_[Idx(blank)]) {
            if (from < 0) break;
            if (from == previousBlank) continue;
            Child& child = children[count++];
            child.from = from;
            child.tile = cell_[Idx(from)];
            child.directGroup = FifteenPatternTables::GroupOf(child.tile);
            child.mirroredGroup =
                FifteenPatternTables::GroupOf(FifteenPatternTables::Mirror(child.tile));
            position_[Idx(child.tile)] = static_cast<std::int8_t>(blank);
            child.directRank = FifteenPatternTables::Rank(
                child.directGroup,
                FifteenPatternTables::GroupPositions(child.directGroup, position_.data(), false));
            position_[Idx(child.tile)] = static_cast<std::int8_t>(from);
            __builtin_prefetch(&tables_.Entry(child.directGroup, child.directRank));
        }
        int least = INT_MAX;
        for (std::size_t c = 0; c < count; ++c) {
            const Child& child = children[c];
            const auto directGroup = Idx(child.directGroup);
            const int direct = tables_.Entry(child.directGroup, child.directRank);
            const int directSum = directSum_ - direct_[directGroup] + direct;
            if (depth + 1 + directSum > bound) {
                least = std::min(least, depth + 1 + directSum);
                continue;
            }
            const auto mirroredGroup = Idx(child.mirroredGroup);
            position_[Idx(child.tile)] = static_cast<std::int8_t>(blank);
            const int mirrored = tables_.Lookup(
                child.mirroredGroup,
                FifteenPatternTables::GroupPositions(child.mirroredGroup, position_.data(), true));
            position_[Idx(child.tile)] = static_cast<std::int8_t>(child.from);
            const int mirroredSum = mirroredSum_ - mirrored_[mirroredGroup] + mirrored;
            if (depth + 1 + mirroredSum > bound) {
                least = std::min(least, depth + 1 + mirroredSum);
                continue;
            }
            Slide(child.tile, child.from, blank);
            const int oldDirect = direct_[directGroup];
            const int oldMirrored = mirrored_[mirroredGroup];
            direct_[directGroup] = direct;
            mirrored_[mirroredGroup] = mirrored;
            directSum_ = directSum;
            mirroredSum_ = mirroredSum;
            way_.push_back(child.from);

            const int result = Search(depth + 1, bound, blank);
            if (result == kFound || result == kGivenUp) return result;

            way_.pop_back();
            directSum_ += oldDirect - direct;
            mirroredSum_ += oldMirrored - mirrored;
            direct_[directGroup] = oldDirect;
            mirrored_[mirroredGroup] = oldMirrored;
            Slide(child.tile, blank, child.from);
            least = std::min(least, result);
        }
        return least;
    }

    void Slide(int tile, int from, int to) {
        cell_[Idx(to)] = static_cast<std::uint8_t>(tile);
        cell_[Idx(from)] = 15;
        position_[Idx(tile)] = static_cast<std::int8_t>(to);
        blank_ = from;
    }

    const FifteenPatternTables& tables_;
    const std::atomic<bool>* cancel_;
    std::vector<std::array<int, 5>> neighbours_;
    std::array<std::uint8_t, 16> cell_{};
    std::array<std::int8_t, 15> position_{};
    int blank_ = 15;
    std::array<int, FifteenPatternTables::kGroups> direct_{};
    std::array<int, FifteenPatternTables::kGroups> mirrored_{};
    int directSum_ = 0;
    int mirroredSum_ = 0;
    std::uint64_t nodes_ = 0;
    Way way_;
};

// Iterative-deepening A* on any size with Manhattan distance plus linear conflicts, within a
// deadline. A line's conflicts count two slides for each tile that must leave its home line so the
// others can pass: the tiles in their home line not on its longest in-order run.
class ManhattanSearch {
  public:
    ManhattanSearch(int n, const Tiles& tiles, const SolveLimits& limits, bool useDeadline)
        : n_(n),
          tiles_(tiles),
          limits_(limits),
          cancel_(limits.cancel),
          useDeadline_(useDeadline),
          neighbours_(NeighbourTable(n)),
          rowConflicts_(Idx(n)),
          columnConflicts_(Idx(n)) {
        for (int c = 0; c < n * n; ++c) {
            const int tile = tiles_[Idx(c)];
            if (tile == n * n - 1) {
                blank_ = c;
            } else {
                distance_ += Distance(tile, c);
            }
        }
        for (int line = 0; line < n; ++line) {
            rowConflicts_[Idx(line)] = LineConflicts(line, true);
            columnConflicts_[Idx(line)] = LineConflicts(line, false);
            distance_ += rowConflicts_[Idx(line)] + columnConflicts_[Idx(line)];
        }
    }

    SearchResult Run() { return Deepen(*this, distance_); }

  private:
    template <typename IdaSearch>
    friend SearchResult Deepen(IdaSearch& search, int bound);

    int Distance(int tile, int cell) const {
        return std::abs(tile % n_ - cell % n_) + std::abs(tile / n_ - cell / n_);
    }

    int LineConflicts(int line, bool row) const {
        // Home places along the line of the tiles at home in this line, in their order on it.
        std::array<int, 10> homes{};
        int count = 0;
        for (int i = 0; i < n_; ++i) {
            const int cell = row ? line * n_ + i : i * n_ + line;
            const int tile = tiles_[Idx(cell)];
            if (tile == n_ * n_ - 1) continue;
            if (row ? tile / n_ == line : tile % n_ == line) {
                homes[Idx(count++)] = row ? tile % n_ : tile / n_;
            }
        }
        std::array<int, 10> longest{};
        int best = 0;
        for (int i = 0; i < count; ++i) {
            int run = 1;
            for (int j = 0; j < i; ++j) {
                if (homes[Idx(j)] < homes[Idx(i)]) {
                    run = std::max(run, longest[Idx(j)] + 1);
                }
            }
            longest[Idx(i)] = run;
            best = std::max(best, run);
        }
        return 2 * (count - best);
    }

    // Moves the tile and updates the bound: its distance, and the conflicts of the two lines
    // across the slide that it leaves and enters.
    void Slide(int from, int to) {
        const int tile = tiles_[Idx(from)];
        distance_ += Distance(tile, to) - Distance(tile, from);
        tiles_[Idx(to)] = tile;
        tiles_[Idx(from)] = n_ * n_ - 1;
        blank_ = from;
        const bool sideways = from / n_ == to / n_;
        auto& conflicts = sideways ? columnConflicts_ : rowConflicts_;
        for (const int line : {sideways ? from % n_ : from / n_, sideways ? to % n_ : to / n_}) {
            const int now = LineConflicts(line, !sideways);
            distance_ += now - conflicts[Idx(line)];
            conflicts[Idx(line)] = now;
        }
    }

    int Search(int depth, int bound, int previousBlank) {
        if (depth + distance_ > bound) return depth + distance_;
        if (distance_ == 0) return kFound;
        if ((++nodes_ & 0x3FF) == 0 &&
            (Cancelled(cancel_) ||
             (useDeadline_ && std::chrono::steady_clock::now() >= limits_.deadline))) {
            return kGivenUp;
        }
        int least = INT_MAX;
        const int blank = blank_;
        for (const int from : neighbours_[Idx(blank)]) {
            if (from < 0) break;
            if (from == previousBlank) continue;
            Slide(from, blank);
            way_.push_back(from);
            const int result = Search(depth + 1, bound, blank);
            if (result == kFound || result == kGivenUp) return result;
            way_.pop_back();
            Slide(blank, from);
            least = std::min(least, result);
        }
        return least;
    }

    int n_;
    Tiles tiles_;
    const SolveLimits& limits_;
    const std::atomic<bool>* cancel_;
    bool useDeadline_;
    std::vector<std::array<int, 5>> neighbours_;
    std::vector<int> rowConflicts_;
    std::vector<int> columnConflicts_;
    int blank_ = 0;
    int distance_ = 0;
    std::uint64_t nodes_ = 0;
    Way way_;
};

// A way that always finishes on boards of 4 x 4 and up: the top row and then the left column of
// the unsolved part are placed tile by tile, each tile moved by the shortest way that leaves the
// placed tiles alone, until a 3 x 3 corner is left, which is solved by a shortest way. The last
// two tiles of a line go in by the usual turn: the far tile first into the near tile's home, the
// near tile beside it inwards, then both slide in together.
class LineByLineSolver {
  public:
    LineByLineSolver(int n, Tiles tiles)
        : n_(n),
          tiles_(std::move(tiles)),
          locked_(Idx(n * n), false),
          neighbours_(NeighbourTable(n)),
          from_(Idx(n * n * n * n)) {}

    // The whole way, or none when cancelled or (never, for a solvable board) stuck.
    std::optional<Way> Run(const std::atomic<bool>* cancel) {
        int first = 0;
        while (n_ - first > 3) {
            if (Cancelled(cancel)) return std::nullopt;
            Way row;
            for (int x = first; x < n_; ++x) row.push_back(first * n_ + x);
            if (!PlaceLine(row, n_)) return std::nullopt;
            Way column;
            for (int y = first + 1; y < n_; ++y) column.push_back(y * n_ + first);
            if (!PlaceLine(column, 1)) return std::nullopt;
            ++first;
        }
        if (!SolveCorner(first, cancel)) return std::nullopt;
        return way_;
    }

  private:
    void Press(int cell) {
        const int blank = FindTile(tiles_, n_ * n_ - 1);
        std::swap(tiles_[Idx(blank)], tiles_[Idx(cell)]);
        way_.push_back(cell);
    }

    // Places the line's tiles at home; inward is the step from a line cell into the unsolved part.
    bool PlaceLine(const Way& line, int inward) {
        const std::size_t k = line.size();
        for (std::size_t i = 0; i + 2 < k; ++i) {
            if (!MoveTile(line[i], line[i])) return false;
            locked_[Idx(line[i])] = true;
        }
        const int nearCell = line[k - 2];
        const int farCell = line[k - 1];
        const auto isHome = [this](int cell) { return tiles_[Idx(cell)] == cell; };
        if (!isHome(nearCell) || !isHome(farCell)) {
            if (!MoveTile(farCell, nearCell)) return false;
            locked_[Idx(nearCell)] = true;
            if (MoveTile(nearCell, nearCell + inward)) {
                locked_[Idx(nearCell + inward)] = true;
                if (!MoveBlank(farCell)) return false;
                Press(nearCell);
                Press(nearCell + inward);
                locked_[Idx(nearCell + inward)] = false;
            } else {
                // With the far cell a dead end, the near tile can be caught in it, or behind the
                // blank caught in it: then both tiles are placed together.
                locked_[Idx(nearCell)] = false;
                if (!MovePair(nearCell, farCell)) return false;
            }
        }
        locked_[Idx(nearCell)] = true;
        locked_[Idx(farCell)] = true;
        return true;
    }

    // Moves tile to cell by a shortest way over the unlocked cells, searching the pairs of the
    // tile's cell and the blank's cell breadth first.
    bool MoveTile(int tile, int cell) {
        const int cells = n_ * n_;
        const int start = FindTile(tiles_, tile) * cells + FindTile(tiles_, cells - 1);
        std::fill(from_.begin(), from_.end(), -1);
        from_[Idx(start)] = start;
        queue_.assign(1, start);
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const int state = queue_[head];
            const int at = state / cells;
            const int blank = state % cells;
            if (at == cell) {
                FollowBack(start, state, cells);
                return true;
            }
            for (const int next : neighbours_[Idx(blank)]) {
                if (next < 0) break;
                if (locked_[Idx(next)]) continue;
                const int reached = (next == at ? blank : at) * cells + next;
                if (from_[Idx(reached)] >= 0) continue;
                from_[Idx(reached)] = state;
                queue_.push_back(reached);
            }
        }
        return false;
    }

    // Moves the tiles at home in cells a and b home together by a shortest way over the unlocked
    // cells, searching the triples of their cells and the blank's breadth first.
    bool MovePair(int a, int b) {
        const int cells = n_ * n_;
        const int start = (FindTile(tiles_, a) * cells + FindTile(tiles_, b)) * cells +
                          FindTile(tiles_, cells - 1);
        pairFrom_.assign(Idx(cells * cells * cells), -1);
        pairFrom_[Idx(start)] = start;
        queue_.assign(1, start);
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const int state = queue_[head];
            const int atA = state / (cells * cells);
            const int atB = state / cells % cells;
            const int blank = state % cells;
            if (atA == a && atB == b) {
                Way blanks;
                for (int s = state; s != start; s = pairFrom_[Idx(s)]) {
                    blanks.push_back(s % cells);
                }
                for (auto it = blanks.rbegin(); it != blanks.rend(); ++it) Press(*it);
                return true;
            }
            for (const int next : neighbours_[Idx(blank)]) {
                if (next < 0) break;
                if (locked_[Idx(next)]) continue;
                const int nextA = next == atA ? blank : atA;
                const int nextB = next == atB ? blank : atB;
                const int reached = (nextA * cells + nextB) * cells + next;
                if (pairFrom_[Idx(reached)] >= 0) continue;
                pairFrom_[Idx(reached)] = state;
                queue_.push_back(reached);
            }
        }
        return false;
    }

    // Moves the blank to cell by a shortest way over the unlocked cells.
    bool MoveBlank(int cell) {
        const int cells = n_ * n_;
        const int start = FindTile(tiles_, cells - 1);
        std::fill(from_.begin(), from_.begin() + cells, -1);
        from_[Idx(start)] = start;
        queue_.assign(1, start);
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const int blank = queue_[head];
            if (blank == cell) {
                FollowBack(start, blank, cells);
                return true;
            }
            for (const int next : neighbours_[Idx(blank)]) {
                if (next < 0) break;
                if (locked_[Idx(next)]) continue;
                if (from_[Idx(next)] >= 0) continue;
                from_[Idx(next)] = blank;
                queue_.push_back(next);
            }
        }
        return false;
    }

    // Presses the blank's cells along the found states, first to last; a state's blank is its
    // number modulo the cell count.
    void FollowBack(int start, int end, int cells) {
        Way blanks;
        for (int state = end; state != start; state = from_[Idx(state)]) {
            blanks.push_back(state % cells);
        }
        for (auto it = blanks.rbegin(); it != blanks.rend(); ++it) Press(*it);
    }

    // The 3 x 3 corner from (first, first) holds exactly the tiles whose homes are there.
    bool SolveCorner(int first, const std::atomic<bool>* cancel) {
        Tiles corner(9);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const int tile = tiles_[Idx((first + y) * n_ + first + x)];
                corner[Idx(y * 3 + x)] =
                    tile == n_ * n_ - 1 ? 8 : (tile / n_ - first) * 3 + tile % n_ - first;
            }
        }
        SolveLimits limits;
        limits.cancel = cancel;
        const SearchResult result = ManhattanSearch(3, corner, limits, false).Run();
        if (!result.found) return false;
        for (const int local : result.way) Press((first + local / 3) * n_ + first + local % 3);
        return true;
    }

    int n_;
    Tiles tiles_;
    std::vector<bool> locked_;
    std::vector<std::array<int, 5>> neighbours_;
    std::vector<int> from_;
    std::vector<int> pairFrom_;
    std::vector<int> queue_;
    Way way_;
};

// Drops each press that only takes back the one before it.
Way WithoutTakeBacks(int startBlank, const Way& way) {
    Way kept;
    Way blanks{startBlank};
    for (const int cell : way) {
        if (blanks.size() >= 2 && blanks[blanks.size() - 2] == cell) {
            blanks.pop_back();
            kept.pop_back();
        } else {
            blanks.push_back(cell);
            kept.push_back(cell);
        }
    }
    return kept;
}

std::vector<Cell> PressesOf(int n, const Way& way) {
    std::vector<Cell> presses;
    presses.reserve(way.size());
    for (const int cell : way) presses.push_back({cell % n + 1, cell / n + 1});
    return presses;
}

}  // namespace

SlidingBoard BoardOf(const PuzzleGame& game) {
    SlidingBoard result;
    const std::int32_t n = game.panelSize;
    if (n < kMinPanelSize || n > kMaxPanelSize) return result;
    result.size = n;
    for (std::int32_t y = 1; y <= n; ++y) {
        for (std::int32_t x = 1; x <= n; ++x) result.cells.push_back(game.board[x][y]);
    }
    return result;
}

SlidingBoard SolvedBoard(std::int32_t size) {
    SlidingBoard result;
    result.size = size;
    for (std::int32_t p = 1; p <= size * size; ++p) result.cells.push_back(p);
    return result;
}

// A board is solvable exactly when the parity of its permutation (the blank counted as a panel)
// equals the parity of the blank's distance from its home: every slide flips both.
BoardState CheckBoard(const SlidingBoard& board) {
    const std::int32_t n = board.size;
    if (n < kMinPanelSize || n > kMaxPanelSize) return BoardState::Invalid;
    const auto count = Idx(n * n);
    if (board.cells.size() != count) return BoardState::Invalid;
    std::vector<bool> seen(count, false);
    for (const std::int32_t panel : board.cells) {
        if (panel < 1 || panel > n * n || seen[Idx(panel - 1)]) {
            return BoardState::Invalid;
        }
        seen[Idx(panel - 1)] = true;
    }
    std::vector<bool> visited(count, false);
    std::size_t transpositions = 0;
    for (std::size_t start = 0; start < count; ++start) {
        std::size_t length = 0;
        for (std::size_t c = start; !visited[c]; c = Idx(board.cells[c] - 1)) {
            visited[c] = true;
            ++length;
        }
        if (length > 0) transpositions += length - 1;
    }
    const auto blank = static_cast<std::int32_t>(
        std::find(board.cells.begin(), board.cells.end(), n * n) - board.cells.begin());
    const std::int32_t blankDistance = (n - 1 - blank % n) + (n - 1 - blank / n);
    return (transpositions % 2) == Idx(blankDistance % 2) ? BoardState::Solvable
                                                          : BoardState::Unsolvable;
}

bool PressPanel(SlidingBoard& board, Cell panel) {
    const std::int32_t n = board.size;
    if (panel.x < 1 || panel.x > n || panel.y < 1 || panel.y > n) return false;
    if (board.cells.size() != Idx(n * n)) return false;
    const std::int32_t cell = (panel.y - 1) * n + panel.x - 1;
    for (const int next : Neighbours(n, cell)) {
        if (next < 0) break;
        if (board.cells[Idx(next)] == n * n) {
            std::swap(board.cells[Idx(next)], board.cells[Idx(cell)]);
            return true;
        }
    }
    return false;
}

Solution SolveSlidingPuzzle(const SlidingBoard& board, const SolveLimits& limits) {
    Solution solution;
    switch (CheckBoard(board)) {
        case BoardState::Invalid:
            solution.status = SolveStatus::Invalid;
            return solution;
        case BoardState::Unsolvable:
            solution.status = SolveStatus::Unsolvable;
            return solution;
        case BoardState::Solvable:
            break;
    }
    const int n = board.size;
    Tiles tiles(board.cells.begin(), board.cells.end());
    for (int& tile : tiles) --tile;

    SearchResult shortest;
    if (n == 4) {
        shortest = FifteenSearch(FifteenPatternTables::Shared(), tiles, limits.cancel).Run();
    } else {
        shortest = ManhattanSearch(n, tiles, limits, n > 4).Run();
    }
    if (shortest.found) {
        solution.status = SolveStatus::Solved;
        solution.presses = PressesOf(n, shortest.way);
        solution.provenShortest = true;
        return solution;
    }
    if (shortest.cancelled || Cancelled(limits.cancel)) {
        solution.status = SolveStatus::Cancelled;
        return solution;
    }
    std::optional<Way> way = LineByLineSolver(n, tiles).Run(limits.cancel);
    if (!way) {
        solution.status = Cancelled(limits.cancel) ? SolveStatus::Cancelled : SolveStatus::Invalid;
        return solution;
    }
    const Way shortened = WithoutTakeBacks(FindTile(tiles, n * n - 1), *way);
    solution.status = SolveStatus::Solved;
    solution.presses = PressesOf(n, shortened);
    solution.provenShortest = static_cast<int>(shortened.size()) <= shortest.lowerBound;
    return solution;
}

HintPlan::HintPlan(SlidingBoard start, Solution solution)
    : expected_(std::move(start)),
      presses_(solution.status == SolveStatus::Solved ? std::move(solution.presses)
                                                      : std::vector<Cell>{}),
      provenShortest_(solution.status == SolveStatus::Solved && solution.provenShortest) {}

std::optional<Cell> HintPlan::NextPress(const SlidingBoard& now) const {
    if (next_ >= presses_.size() || !(now == expected_)) return std::nullopt;
    return presses_[next_];
}

void HintPlan::Advance() {
    if (next_ >= presses_.size()) return;
    PressPanel(expected_, presses_[next_]);
    ++next_;
}

std::int32_t HintPlan::SlidesLeft() const {
    return static_cast<std::int32_t>(presses_.size() - next_);
}

}  // namespace zorvat
