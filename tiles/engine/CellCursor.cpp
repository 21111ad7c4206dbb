// The cell cursor's moves.
#include "tiles/engine/CellCursor.h"

#include <algorithm>

#include "tiles/engine/TileGame.h"

namespace quendle {

// A hidden cursor is only shown, not moved: from the start, Arrow(1, 0) shows it at (0, 9) and a
// second one moves it to (1, 9).
void CellCursor::Arrow(int dx, int dy) {
    if (!shown_) {
        shown_ = true;
        return;
    }
    x_ = std::clamp(x_ + dx, 0, TileGame::kColumns - 1);
    y_ = std::clamp(y_ + dy, 0, TileGame::kRows - 1);
}

void CellCursor::ShowAt(int x, int y) {
    if (x < 0 || x >= TileGame::kColumns || y < 0 || y >= TileGame::kRows) return;
    x_ = x;
    y_ = y;
    shown_ = true;
}

}  // namespace quendle
