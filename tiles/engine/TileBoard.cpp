// Groups and removals on the compact tile board, by flood fill over the packed columns.
#include "tiles/engine/TileBoard.h"

namespace quendle {

namespace {

constexpr int kColumns = TileGame::kColumns;
constexpr int kRows = TileGame::kRows;
constexpr std::uint8_t kEmpty = TileBoard::kEmpty;

// Labels the group of (x, y) with `label` in `marks` (cells not yet labelled hold `unmarked`) and
// returns its size.
template <typename Marks>
std::int32_t FloodGroup(const TileBoard& board, Marks& marks, std::uint8_t unmarked,
                        std::uint8_t label, int x, int y) {
    const std::uint8_t kind = board.cell[x][y];
    std::uint8_t stack[kColumns * kRows][2];
    int top = 0;
    std::int32_t size = 0;
    marks[x][y] = label;
    stack[top][0] = static_cast<std::uint8_t>(x);
    stack[top++][1] = static_cast<std::uint8_t>(y);
    while (top > 0) {
        --top;
        const int cx = stack[top][0];
        const int cy = stack[top][1];
        ++size;
        const auto visit = [&](int nx, int ny) {
            if (board.cell[nx][ny] != kind || marks[nx][ny] != unmarked) return;
            marks[nx][ny] = label;
            stack[top][0] = static_cast<std::uint8_t>(nx);
            stack[top++][1] = static_cast<std::uint8_t>(ny);
        };
        if (cx > 0) visit(cx - 1, cy);
        if (cy > 0) visit(cx, cy - 1);
        if (cx + 1 < kColumns) visit(cx + 1, cy);
        if (cy + 1 < kRows) visit(cx, cy + 1);
    }
    return size;
}

// A settled board keeps its tiles at the foot of columns packed to the left, so scans stop at the
// first empty column and, within a column, at the first empty cell from the foot.
bool ColumnUsed(const TileBoard& board, int x) { return board.cell[x][kRows - 1] != kEmpty; }

bool HasPartner(const TileBoard& board, int x, int y) {
    const std::uint8_t kind = board.cell[x][y];
    return (x > 0 && board.cell[x - 1][y] == kind) || (y > 0 && board.cell[x][y - 1] == kind) ||
           (x + 1 < kColumns && board.cell[x + 1][y] == kind) ||
           (y + 1 < kRows && board.cell[x][y + 1] == kind);
}

}  // namespace

std::int32_t TilesLeft(const TileBoard& board) {
    std::int32_t tiles = 0;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (board.cell[x][y] != kEmpty) ++tiles;
    return tiles;
}

bool HasGroup(const TileBoard& board) {
    // Every group has a pair of neighbours, so looking right and down from each tile finds one.
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            const std::uint8_t kind = board.cell[x][y];
            if (kind == kEmpty) continue;
            if (x + 1 < kColumns && board.cell[x + 1][y] == kind) return true;
            if (y + 1 < kRows && board.cell[x][y + 1] == kind) return true;
        }
    }
    return false;
}

bool IsStuck(const TileBoard& board) { return TilesLeft(board) > 0 && !HasGroup(board); }

void FindGroups(const TileBoard& board, GroupList& list) {
    list.count = 0;
    for (auto& column : list.label)
        for (auto& mark : column) mark = GroupList::kNoGroup;
    for (int x = 0; x < kColumns && ColumnUsed(board, x); ++x) {
        for (int y = kRows - 1; y >= 0 && board.cell[x][y] != kEmpty; --y) {
            if (list.label[x][y] != GroupList::kNoGroup || !HasPartner(board, x, y)) continue;
            const auto index = static_cast<std::uint8_t>(list.count);
            const std::int32_t size =
                FloodGroup(board, list.label, GroupList::kNoGroup, index, x, y);
            list.groups[static_cast<std::size_t>(list.count++)] = {{x, y}, size, board.cell[x][y]};
        }
    }
}

std::int32_t GroupSizeAt(const TileBoard& board, int x, int y) {
    if (x < 0 || x >= kColumns || y < 0 || y >= kRows || board.cell[x][y] == kEmpty) return 0;
    bool marks[kColumns][kRows] = {};
    const std::int32_t size = FloodGroup(board, marks, false, true, x, y);
    return size >= 2 ? size : 0;
}

std::int32_t RemoveGroupAt(TileBoard& board, int x, int y) {
    if (x < 0 || x >= kColumns || y < 0 || y >= kRows || board.cell[x][y] == kEmpty) return 0;
    std::uint8_t marks[kColumns][kRows] = {};
    const std::int32_t size = FloodGroup(board, marks, 0, 1, x, y);
    if (size < 2) return 0;
    for (int cx = 0; cx < kColumns; ++cx)
        for (int cy = 0; cy < kRows; ++cy)
            if (marks[cx][cy] != 0) board.cell[cx][cy] = kEmpty;
    SettleTiles(board.cell, kEmpty);
    return size;
}

void RemoveListedGroup(TileBoard& board, const GroupList& list, int index) {
    const auto label = static_cast<std::uint8_t>(index);
    // Groups are found column by column from the left, so a group starts in its named column.
    const int first = list.groups[static_cast<std::size_t>(index)].at.x;
    int used = first;
    while (used < kColumns && ColumnUsed(board, used)) ++used;
    for (int x = first; x < used; ++x)
        for (int y = 0; y < kRows; ++y)
            if (list.label[x][y] == label) board.cell[x][y] = kEmpty;
    SettleTiles(board.cell, kEmpty, first, used);
}

std::int32_t FinalScore(const TileBoard& board, std::int32_t removalPoints) {
    const std::int32_t tiles = TilesLeft(board);
    return removalPoints + (tiles == 0 ? kClearBonus : GiveUpBonus(tiles));
}

}  // namespace quendle
