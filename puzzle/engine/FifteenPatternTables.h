// Additive pattern tables of the 4 x 4 board (panels split 6-6-3) that bound from below the slides
// a board needs, read both directly and through the board's mirror image across its diagonal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvat {

// Cells are numbered 0..15 row by row from the top left; tile t (panel t + 1) is at home in cell
// t, and the blank's home is cell 15.
class FifteenPatternTables {
  public:
    static constexpr int kCells = 16;
    static constexpr int kGroups = 3;

    // Builds the tables by breadth-first search from the solved board (a few seconds).
    static FifteenPatternTables Build();
    // One set shared by the whole program, built by the first caller; later callers wait for it.
    static const FifteenPatternTables& Shared();

    // Tiles of each group, in the order their cells are ranked; the groups split tiles 0..14. The
    // second group is the first mirrored left to right, tile for tile, and the blank's home lies
    // in the free cells of both, so one table serves both: the second reads the first's table at
    // its cells mirrored.
    static constexpr std::array<int, kGroups> kGroupSize = {6, 6, 3};
    static constexpr std::array<std::array<int, 6>, kGroups> kGroupTiles = {
        {{0, 1, 4, 5, 8, 9}, {3, 2, 7, 6, 11, 10}, {12, 13, 14, -1, -1, -1}}};

    // The group of tile t (0..14).
    static int GroupOf(int tile) { return kGroupOfTile[static_cast<std::size_t>(tile)]; }
    // The cell mirrored across the diagonal from the top left to the bottom right; the blank's
    // home maps onto itself, so tile t's mirror image is tile Mirror(t).
    static int Mirror(int cell) { return (cell % 4) * 4 + cell / 4; }

    // Where group g's entry for the given cells is (positions[i] is the cell of the group's i-th
    // tile; unused entries are ignored), and the entry itself: the slides of the group's own
    // tiles needed. Apart, so a search can fetch the entries of several boards at once.
    static std::uint32_t Rank(int group, const std::array<std::int8_t, 6>& positions) {
        if (group == 2) return RankCells<3>(positions);
        if (group == 0) return RankCells<6>(positions);
        std::array<std::int8_t, 6> mirrored{};
        for (std::size_t i = 0; i < 6; ++i) {
            mirrored[i] = static_cast<std::int8_t>(positions[i] ^ 3);
        }
        return RankCells<6>(mirrored);
    }
    const std::uint8_t& Entry(int group, std::uint32_t rank) const {
        return group == 2 ? threeTable_[rank] : sixTable_[rank];
    }
    int Lookup(int group, const std::array<std::int8_t, 6>& positions) const {
        return Entry(group, Rank(group, positions));
    }
    // The group's positions read off a board whose tile t sits in cell positionOfTile[t]; with
    // mirrored, of the mirror image of that board, whose tile t stands where the board's tile
    // Mirror(t) stands, mirrored.
    static std::array<std::int8_t, 6> GroupPositions(int group, const std::int8_t* positionOfTile,
                                                     bool mirrored) {
        const auto g = static_cast<std::size_t>(group);
        std::array<std::int8_t, 6> cells{};
        for (std::size_t i = 0; i < 6; ++i) {
            const int tile = kGroupTiles[g][i];
            if (tile < 0) break;
            cells[i] = mirrored ? static_cast<std::int8_t>(Mirror(positionOfTile[Mirror(tile)]))
                                : positionOfTile[tile];
        }
        return cells;
    }
    // Lower bound on the slides that solve the board: the larger of the direct and mirrored sums.
    int LowerBound(const std::int8_t* positionOfTile) const;

    // Index of K distinct cells in 0..16!/(16-K)! - 1: each cell counted among those not yet
    // used. It runs for every board searched, so K is fixed and the loops unroll.
    template <int K>
    static std::uint32_t RankCells(const std::array<std::int8_t, 6>& cells) {
        std::uint32_t rank = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(K); ++i) {
            int below = 0;
            for (std::size_t j = 0; j < i; ++j) below += cells[j] < cells[i] ? 1 : 0;
            rank = rank * static_cast<std::uint32_t>(16 - i) +
                   static_cast<std::uint32_t>(cells[i] - below);
        }
        return rank;
    }

    // Bytes the tables take.
    std::size_t MemoryBytes() const;

  private:
    static constexpr std::array<int, 15> kGroupOfTile = {0, 0, 1, 1, 0, 0, 1, 1,
                                                         0, 0, 1, 1, 2, 2, 2};
    // The table of the first group (also read by the second) and of the third.
    std::vector<std::uint8_t> sixTable_;
    std::vector<std::uint8_t> threeTable_;
};

}  // namespace zorvat
