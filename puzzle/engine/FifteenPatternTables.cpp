// The 6-6-3 pattern tables of the 4 x 4 board: built by breadth-first search over the cells of one
// group's tiles, counting only slides of those tiles, so the three groups' counts add up.
#include "puzzle/engine/FifteenPatternTables.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace zorvat {

namespace {

constexpr std::uint32_t kAllCells = 0xFFFF;
constexpr std::uint32_t kNotLeftColumn = 0xEEEE;
constexpr std::uint32_t kNotRightColumn = 0x7777;
constexpr std::uint8_t kUnreached = 0xFF;

// Index of k distinct cells in 0..16!/(16-k)!-1: each cell counted among those not yet used.
std::uint32_t RankCells(const std::array<std::int8_t, 6>& cells, int k) {
    std::uint32_t rank = 0;
    for (int i = 0; i < k; ++i) {
        int below = 0;
        for (int j = 0; j < i; ++j) {
            below +=
                cells[static_cast<std::size_t>(j)] < cells[static_cast<std::size_t>(i)] ? 1 : 0;
        }
        rank = rank * static_cast<std::uint32_t>(16 - i) +
               static_cast<std::uint32_t>(cells[static_cast<std::size_t>(i)] - below);
    }
    return rank;
}

std::size_t TableSize(int k) {
    std::size_t size = 1;
    for (int i = 0; i < k; ++i) size *= static_cast<std::size_t>(16 - i);
    return size;
}

// The cells the blank reaches from `from` without crossing a group tile.
std::uint32_t Region(std::uint32_t from, std::uint32_t freeCells) {
    std::uint32_t region = from;
    for (;;) {
        const std::uint32_t grown =
            (region | ((region << 1) & kNotLeftColumn) | ((region >> 1) & kNotRightColumn) |
             (region << 4) | (region >> 4)) &
            freeCells;
        if (grown == region) return region;
        region = grown;
    }
}

// A search state: the group's cells, four bits each with the first tile's highest, above the
// blank's cell, so that states in numeric order are close in the table too.
std::uint32_t Encode(const std::array<std::int8_t, 6>& cells, int k, int blank) {
    auto code = static_cast<std::uint32_t>(blank);
    for (int i = 0; i < k; ++i) {
        code |= static_cast<std::uint32_t>(cells[static_cast<std::size_t>(i)]) << (4 * (k - i));
    }
    return code;
}

// A slide of one group tile into the blank's region: the placement it leaves and the state to
// search from there.
struct Successor {
    std::uint32_t rank;
    std::uint32_t code;
    std::uint32_t freeCells;
    int from;
};

// Breadth-first search from the solved board. A state is the group's cells and the region of
// free cells holding the blank; the blank roams its region for free, and a group tile next to the
// region slides into it at the cost of one. The table keeps each placement's least cost over the
// blank's regions, so it never overstates what a board needs. The table entries a state reaches
// lie far apart, so they are fetched while the state before is settled.
std::vector<std::uint8_t> BuildGroup(int group) {
    const int k = FifteenPatternTables::kGroupSize[static_cast<std::size_t>(group)];
    const auto& tiles = FifteenPatternTables::kGroupTiles[static_cast<std::size_t>(group)];
    std::vector<std::uint8_t> table(TableSize(k), kUnreached);
    // Per placement, the blank cells whose regions were already reached.
    std::vector<std::uint16_t> reachedBlanks(table.size(), 0);

    std::array<std::int8_t, 6> start{};
    std::uint32_t occupied = 0;
    for (int i = 0; i < k; ++i) {
        start[static_cast<std::size_t>(i)] =
            static_cast<std::int8_t>(tiles[static_cast<std::size_t>(i)]);
        occupied |= 1U << tiles[static_cast<std::size_t>(i)];
    }
    const std::uint32_t startRank = RankCells(start, k);
    table[startRank] = 0;
    reachedBlanks[startRank] = static_cast<std::uint16_t>(Region(1U << 15, kAllCells & ~occupied));

    std::vector<std::uint32_t> frontier{Encode(start, k, 15)};
    std::vector<std::uint32_t> next;
    std::array<Successor, 24> waiting{};
    std::array<Successor, 24> fetched{};
    std::size_t waitingCount = 0;
    std::uint8_t cost = 1;
    const auto settle = [&] {
        for (std::size_t s = 0; s < waitingCount; ++s) {
            const Successor& successor = waiting[s];
            if (((reachedBlanks[successor.rank] >> successor.from) & 1U) != 0) continue;
            reachedBlanks[successor.rank] |=
                static_cast<std::uint16_t>(Region(1U << successor.from, successor.freeCells));
            if (table[successor.rank] == kUnreached) table[successor.rank] = cost;
            next.push_back(successor.code);
        }
        waitingCount = 0;
    };
    for (; !frontier.empty(); ++cost) {
        next.clear();
        for (const std::uint32_t code : frontier) {
            std::array<std::int8_t, 6> cells{};
            std::uint32_t taken = 0;
            for (int i = 0; i < k; ++i) {
                cells[static_cast<std::size_t>(i)] =
                    static_cast<std::int8_t>((code >> (4 * (k - i))) & 15);
                taken |= 1U << cells[static_cast<std::size_t>(i)];
            }
            const std::uint32_t region = Region(1U << (code & 15), kAllCells & ~taken);
            std::size_t fetchedCount = 0;
            for (int i = 0; i < k; ++i) {
                const int from = cells[static_cast<std::size_t>(i)];
                const int x = from % 4;
                const std::array<int, 4> targets = {x > 0 ? from - 1 : -1, x < 3 ? from + 1 : -1,
                                                    from >= 4 ? from - 4 : -1,
                                                    from < 12 ? from + 4 : -1};
                for (const int to : targets) {
                    if (to < 0 || ((region >> to) & 1U) == 0) continue;
                    cells[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(to);
                    const std::uint32_t rank = RankCells(cells, k);
                    __builtin_prefetch(&reachedBlanks[rank]);
                    __builtin_prefetch(&table[rank]);
                    fetched[fetchedCount++] = {rank, Encode(cells, k, from),
                                               kAllCells & ~(taken ^ (1U << from) ^ (1U << to)),
                                               from};
                    cells[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(from);
                }
            }
            settle();
            std::swap(waiting, fetched);
            waitingCount = fetchedCount;
        }
        settle();
        std::swap(frontier, next);
    }
    return table;
}

}  // namespace

FifteenPatternTables FifteenPatternTables::Build() {
    FifteenPatternTables result;
    result.sixTable_ = BuildGroup(0);
    result.threeTable_ = BuildGroup(2);
    return result;
}

const FifteenPatternTables& FifteenPatternTables::Shared() {
    static const FifteenPatternTables tables = Build();
    return tables;
}

int FifteenPatternTables::Lookup(int group, const std::array<std::int8_t, 6>& positions) const {
    if (group == 2) return threeTable_[RankCells(positions, 3)];
    if (group == 0) return sixTable_[RankCells(positions, 6)];
    std::array<std::int8_t, 6> mirrored{};
    for (std::size_t i = 0; i < 6; ++i) mirrored[i] = static_cast<std::int8_t>(positions[i] ^ 3);
    return sixTable_[RankCells(mirrored, 6)];
}

std::array<std::int8_t, 6> FifteenPatternTables::GroupPositions(int group,
                                                                const std::int8_t* positionOfTile,
                                                                bool mirrored) {
    const auto g = static_cast<std::size_t>(group);
    std::array<std::int8_t, 6> cells{};
    for (int i = 0; i < kGroupSize[g]; ++i) {
        const int tile = kGroupTiles[g][static_cast<std::size_t>(i)];
        // The mirror image's tile t stands where the board's tile Mirror(t) stands, mirrored.
        cells[static_cast<std::size_t>(i)] =
            mirrored ? static_cast<std::int8_t>(Mirror(positionOfTile[Mirror(tile)]))
                     : positionOfTile[tile];
    }
    return cells;
}

int FifteenPatternTables::LowerBound(const std::int8_t* positionOfTile) const {
    int direct = 0;
    int mirror = 0;
    for (int g = 0; g < kGroups; ++g) {
        direct += Lookup(g, GroupPositions(g, positionOfTile, false));
        mirror += Lookup(g, GroupPositions(g, positionOfTile, true));
    }
    return std::max(direct, mirror);
}

std::size_t FifteenPatternTables::MemoryBytes() const {
    return sixTable_.size() + threeTable_.size();
}

}  // namespace zorvat
