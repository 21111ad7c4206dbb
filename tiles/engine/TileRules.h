// The tile game's rules that the game and the hint's search share: the end-of-game bonuses and the
// settling of a layout after a removal (tiles fall, empty columns close to the left).
#pragma once

#include <cstdint>

#include "tiles/engine/TileGame.h"

namespace quendle {

// Added once when a removal leaves the board empty.
inline constexpr std::int32_t kClearBonus = 5000;
// A give-up adds (kGiveUpBase - tiles left) squared, nothing when more tiles are left.
inline constexpr std::int32_t kGiveUpBase = 20;

constexpr std::int32_t GiveUpBonus(std::int32_t tilesLeft) {
    const std::int32_t rest = tilesLeft < kGiveUpBase ? kGiveUpBase - tilesLeft : 0;
    return rest * rest;
}

// Settles the 20 x 10 used cells of a [column][row] layout whose removed tiles are already empty:
// the tiles of each column fall to its foot keeping their order, and the columns left empty close
// to the left, the others keeping their order. Works in place on the game's layouts and on the
// search's compact board alike. The search names the columns that can have changed: those before
// `firstColumn` must be settled and hold tiles, those from `usedColumns` on must be empty.
template <typename Layout, typename Cell>
void SettleTiles(Layout& cells, Cell empty, int firstColumn = 0,
                 int usedColumns = TileGame::kColumns) {
    int kept = firstColumn;  // columns with tiles so far, packed from the left
    for (int x = firstColumn; x < usedColumns; ++x) {
        // Reading from the foot upwards never overtakes the writing, also in the same column.
        int free = TileGame::kRows;
        for (int y = TileGame::kRows - 1; y >= 0; --y) {
            const Cell tile = cells[x][y];
            if (tile != empty) cells[kept][--free] = tile;
        }
        if (free == TileGame::kRows) continue;
        for (int y = free - 1; y >= 0; --y) cells[kept][y] = empty;
        ++kept;
    }
    for (int x = kept; x < usedColumns; ++x)
        for (int y = 0; y < TileGame::kRows; ++y) cells[x][y] = empty;
}

}  // namespace quendle
