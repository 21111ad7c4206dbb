// The 6-6-3 pattern tables of the 4 x 4 board: built by breadth-first search over the cells of one
// group's tiles, counting only slides of those tiles, so the three groups' counts add up.
#include "puzzle/engine/FifteenPatternTables.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace zorvat {

namespace {

constexpr std::uint32_t kAllCells = 0xFFFF;
constexpr std::uint32_t kNotLeftColumn = 0xEEEE;
constexpr std::uint32_t kNotRightColumn = 0x7777;
constexpr std::uint8_t kUnreached = 0xFF;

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
template <int K>
std::uint32_t Encode(const std::array<std::int8_t, 6>& cells, int blank) {
    auto code = static_cast<std::uint32_t>(blank);
    for (int i = 0; i < K; ++i) {
        code |= static_cast<std::uint32_t>(cells[static_cast<std::size_t>(i)]) << (4 * (K - i));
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

// The search's shared record: per placement, its least cost and the blank cells whose regions
// were already reached. Two threads may settle states at once, so each entry is updated as an
// atomic, and a region is taken by the one thread whose update set it.
struct SearchRecord {
    std::vector<std::uint8_t> cost;
    std::vector<std::uint16_t> reachedBlanks;

    // Marks the region of blank cell `from` reached at placement `rank`; false when it already was.
    bool Reach(const Successor& successor, std::uint8_t level) {
        std::atomic_ref<std::uint16_t> reached(reachedBlanks[successor.rank]);
        if (((reached.load(std::memory_order_relaxed) >> successor.from) & 1U) != 0) return false;
        const auto region =
            static_cast<std::uint16_t>(Region(1U << successor.from, successor.freeCells));
        const std::uint16_t before = reached.fetch_or(region, std::memory_order_relaxed);
        if (((before >> successor.from) & 1U) != 0) return false;
        std::atomic_ref<std::uint8_t> placementCost(cost[successor.rank]);
        if (placementCost.load(std::memory_order_relaxed) == kUnreached) {
            placementCost.store(level, std::memory_order_relaxed);
        }
        return true;
    }
};

// Expands the states of one level into the next. The record entries a state reaches lie far
// apart, so they are fetched while the state before is settled.
template <int K>
void ExpandLevel(SearchRecord& record, const std::uint32_t* begin, const std::uint32_t* end,
                 std::uint8_t level, std::vector<std::uint32_t>& next) {
    std::array<Successor, 24> waiting{};
    std::array<Successor, 24> fetched{};
    std::size_t waitingCount = 0;
    const auto settle = [&] {
        for (std::size_t s = 0; s < waitingCount; ++s) {
            if (record.Reach(waiting[s], level)) next.push_back(waiting[s].code);
        }
        waitingCount = 0;
    };
    // Place values of the rank's digits: digit i counts in units of (15 - i)!/(16 - K)!.
    std::array<std::uint32_t, 6> unit{};
    for (int i = K - 1; i >= 0; --i) {
        unit[static_cast<std::size_t>(i)] =
            i == K - 1 ? 1
                       : unit[static_cast<std::size_t>(i) + 1] * static_cast<std::uint32_t>(15 - i);
    }
    for (const std::uint32_t* state = begin; state != end; ++state) {
        const std::uint32_t code = *state;
        std::array<std::int8_t, 6> cells{};
        std::uint32_t taken = 0;
        for (int i = 0; i < K; ++i) {
            cells[static_cast<std::size_t>(i)] =
                static_cast<std::int8_t>((code >> (4 * (K - i))) & 15);
            taken |= 1U << cells[static_cast<std::size_t>(i)];
        }
        const std::uint32_t rank = FifteenPatternTables::RankCells<K>(cells);
        const std::uint32_t region = Region(1U << (code & 15), kAllCells & ~taken);
        std::size_t fetchedCount = 0;
        for (int i = 0; i < K; ++i) {
            const auto from = static_cast<int>((code >> (4 * (K - i))) & 15);
            const std::uint32_t here = 1U << from;
            std::uint32_t targets = (((here << 1) & kNotLeftColumn) |
                                     ((here >> 1) & kNotRightColumn) | (here << 4) | (here >> 4)) &
                                    region;
            // A slide changes the moved tile's digit, and by one the digit of each later tile
            // whose cell lies between the cells it leaves and enters (only a slide up or down
            // passes over cells).
            int belowFrom = 0;
            for (int l = 0; l < i; ++l)
                belowFrom += cells[static_cast<std::size_t>(l)] < from ? 1 : 0;
            for (; targets != 0; targets &= targets - 1) {
                const int to = std::countr_zero(targets);
                int belowTo = 0;
                for (int l = 0; l < i; ++l)
                    belowTo += cells[static_cast<std::size_t>(l)] < to ? 1 : 0;
                std::uint32_t reached =
                    rank + static_cast<std::uint32_t>((to - belowTo) - (from - belowFrom)) *
                               unit[static_cast<std::size_t>(i)];
                for (int j = i + 1; j < K; ++j) {
                    const auto cell = static_cast<int>((code >> (4 * (K - j))) & 15);
                    if (from < cell && cell < to) reached += unit[static_cast<std::size_t>(j)];
                    if (to < cell && cell < from) reached -= unit[static_cast<std::size_t>(j)];
                }
                __builtin_prefetch(&record.reachedBlanks[reached]);
                __builtin_prefetch(&record.cost[reached]);
                const std::uint32_t moved = (code & ~(15U << (4 * (K - i))) & ~15U) |
                                            (static_cast<std::uint32_t>(to) << (4 * (K - i))) |
                                            static_cast<std::uint32_t>(from);
                fetched[fetchedCount++] = {reached, moved, kAllCells & ~(taken ^ here ^ (1U << to)),
                                           from};
            }
        }
        settle();
        std::swap(waiting, fetched);
        waitingCount = fetchedCount;
    }
    settle();
}

// Breadth-first search from the solved board. A state is the group's cells and the region of
// free cells holding the blank; the blank roams its region for free, and a group tile next to the
// region slides into it at the cost of one. The table keeps each placement's least cost over the
// blank's regions, so it never overstates what a board needs. Large levels are split between two
// threads.
template <int K>
std::vector<std::uint8_t> BuildGroup(int group) {
    const auto& tiles = FifteenPatternTables::kGroupTiles[static_cast<std::size_t>(group)];
    SearchRecord record{std::vector<std::uint8_t>(TableSize(K), kUnreached),
                        std::vector<std::uint16_t>(TableSize(K), 0)};

    std::array<std::int8_t, 6> start{};
    std::uint32_t occupied = 0;
    for (int i = 0; i < K; ++i) {
        start[static_cast<std::size_t>(i)] =
            static_cast<std::int8_t>(tiles[static_cast<std::size_t>(i)]);
        occupied |= 1U << tiles[static_cast<std::size_t>(i)];
    }
    const std::uint32_t startRank = FifteenPatternTables::RankCells<K>(start);
    record.cost[startRank] = 0;
    record.reachedBlanks[startRank] =
        static_cast<std::uint16_t>(Region(1U << 15, kAllCells & ~occupied));

    constexpr std::size_t kSplitAbove = 20000;
    std::vector<std::uint32_t> frontier{Encode<K>(start, 15)};
    std::vector<std::uint32_t> next;
    std::vector<std::uint32_t> secondNext;
    for (std::uint8_t level = 1; !frontier.empty(); ++level) {
        next.clear();
        const std::uint32_t* begin = frontier.data();
        const std::uint32_t* end = begin + frontier.size();
        if (frontier.size() <= kSplitAbove) {
            ExpandLevel<K>(record, begin, end, level, next);
        } else {
            const std::uint32_t* middle = begin + frontier.size() / 2;
            secondNext.clear();
            std::thread second;
            try {
                second =
                    std::thread([&] { ExpandLevel<K>(record, middle, end, level, secondNext); });
            } catch (const std::system_error&) {
                // No thread to be had (a process limit): this one does both halves.
                ExpandLevel<K>(record, middle, end, level, secondNext);
            }
            ExpandLevel<K>(record, begin, middle, level, next);
            if (second.joinable()) second.join();
            next.insert(next.end(), secondNext.begin(), secondNext.end());
        }
        std::swap(frontier, next);
    }
    return std::move(record.cost);
}

}  // namespace

FifteenPatternTables FifteenPatternTables::Build() {
    FifteenPatternTables result;
    result.sixTable_ = BuildGroup<6>(0);
    result.threeTable_ = BuildGroup<3>(2);
    return result;
}

const FifteenPatternTables& FifteenPatternTables::Shared() {
    static const FifteenPatternTables tables = Build();
    return tables;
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
