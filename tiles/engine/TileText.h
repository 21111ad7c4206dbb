// The tile board in words, for screen readers and the group preview's tip.
#pragma once

#include <string>

#include "common/core/GameTexts.h"
#include "tiles/engine/TileGame.h"

namespace quendle {

// The texts the hint and the stuck board add, each said once here.
// The line the clear and give-up boxes add for a game in which a hint was shown.
inline constexpr const char* kAssistedGameNote = halvoria::kAssistedGameNote;
// The note over a board with coins left but no group, also its description.
//: Shown over the board when coins are left but none can be removed.
inline constexpr const char* kStuckNote =
    QT_TRANSLATE_NOOP("Quendle", "消せるコインはもうありません。F3 でギブアップできます。");
// The game menu's hint item.
//: The game menu's item that shows the best group to remove (H).
inline constexpr const char* kHintItemCaption = QT_TRANSLATE_NOOP("Quendle", "ヒント");

// The board's name: "コインの盤".
std::string BoardName();
// Tiles left, the score, the stuck note when no group is left, and the cell (x, y) the pointer or
// cursor rests on with its group; a cell of -1 leaves the last part out.
std::string BoardDescription(const TileGame& game, int x, int y);
// A tile kind in words ("銅貨 10"), or "空き" for an empty cell.
std::string KindName(std::int32_t kind);
// Where cell (x, y) is and what a press on it would remove.
std::string CellDescription(const TileGame& game, int x, int y);
// The preview's tip: "9 枚 81 点".
std::string PreviewCaption(const GroupPreview& preview);

}  // namespace quendle
