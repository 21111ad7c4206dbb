// A compact copy of the tile board for searching ahead: its groups, removals with the game's
// settling, stuck-board detection and the final score of a line of play.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tiles/engine/TileGame.h"
#include "tiles/engine/TileRules.h"

namespace quendle {

// The 20 x 10 used cells, [column][row] with row 0 at the top as in the game's layouts: kinds 0..3
// or TileGame::kEmpty. A value type of 200 bytes, cheap to copy for every line the search tries.
// Its layout is a settled one, as every layout the game shows is: the tiles stand at the foot of
// their columns and the columns with tiles are packed to the left. Group finding relies on it.
struct TileBoard {
    static constexpr std::uint8_t kEmpty = TileGame::kEmpty;
    std::uint8_t cell[TileGame::kColumns][TileGame::kRows];

    bool operator==(const TileBoard&) const = default;
};

// A board from one of the game's layouts (board, pendingBoard, previousBoard). A value other than
// a kind 0..3 is taken as empty.
template <std::size_t Columns, std::size_t Rows>
TileBoard BoardFromLayout(const std::int32_t (&layout)[Columns][Rows]) {
    static_assert(Columns >= TileGame::kColumns && Rows >= TileGame::kRows);
    TileBoard board{};
    for (int x = 0; x < TileGame::kColumns; ++x) {
        for (int y = 0; y < TileGame::kRows; ++y) {
            const std::int32_t kind = layout[x][y];
            board.cell[x][y] =
                kind >= 0 && kind <= 3 ? static_cast<std::uint8_t>(kind) : TileBoard::kEmpty;
        }
    }
    return board;
}

// A cell of the board; (-1, -1) stands for none.
struct Cell {
    int x = -1;
    int y = -1;
    bool Valid() const { return x >= 0 && y >= 0; }
    bool operator==(const Cell&) const = default;
};

// A group of two or more touching tiles of one kind, named by one of its cells.
struct Group {
    Cell at;
    std::int32_t size = 0;
    std::uint8_t kind = 0;
};

// Every group of a board, each with a label in `label` so it can be removed without searching
// it again. At most 100 groups of two or more fit on 200 cells.
struct GroupList {
    static constexpr std::uint8_t kNoGroup = 0xff;
    std::array<Group, 100> groups;
    int count = 0;
    std::uint8_t label[TileGame::kColumns][TileGame::kRows];
};

std::int32_t TilesLeft(const TileBoard& board);
// Whether some group of two or more tiles is left to remove.
bool HasGroup(const TileBoard& board);
// A board with tiles on it but nothing left to remove; an empty board is cleared, not stuck.
bool IsStuck(const TileBoard& board);
// Finds every group of two or more tiles; single tiles keep kNoGroup.
void FindGroups(const TileBoard& board, GroupList& list);
// The size of the group at (x, y), 0 when a press there would remove nothing.
std::int32_t GroupSizeAt(const TileBoard& board, int x, int y);
// Removes the group at (x, y) as a press does: returns its size, or 0 and leaves the board as it
// is when the cell is empty, off the board or without a partner.
std::int32_t RemoveGroupAt(TileBoard& board, int x, int y);
// Removes group `index` of a list found on this board.
void RemoveListedGroup(TileBoard& board, const GroupList& list, int index);
// The score a game ends with after `removalPoints` from its removals, when it stops on this board:
// the clear bonus for an empty board, otherwise the give-up bonus.
std::int32_t FinalScore(const TileBoard& board, std::int32_t removalPoints);

}  // namespace quendle
