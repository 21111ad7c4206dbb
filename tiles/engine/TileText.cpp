// Texts of the tile board for screen readers, built from the board and the group preview.
#include "tiles/engine/TileText.h"

#include <string>

namespace quendle {

namespace {

using halvoria::Fill;
using halvoria::Translate;

std::string Place(int x, int y) {
    return Fill(Translate("Halvoria", halvoria::kCellPlaceText),
                {std::to_string(x + 1), std::to_string(y + 1)});
}

}  // namespace

//: The coin board's name for screen readers.
std::string BoardName() { return Translate("Quendle", "コインの盤"); }

std::string KindName(std::int32_t kind) {
    // The coins' names, read out by a screen reader.
    switch (kind) {
        case 0:
            //: A gold coin with a hole.
            return Translate("Quendle", "金貨（穴あき）");
        case 1:
            //: A copper coin worth 10.
            return Translate("Quendle", "銅貨 10");
        case 2:
            //: A silver coin worth 50, with a hole.
            return Translate("Quendle", "銀貨 50（穴あき）");
        case 3:
            //: A silver coin worth 500.
            return Translate("Quendle", "銀貨 500");
        default:
            //: An empty cell of the coin board.
            return Translate("Quendle", "空き");
    }
}

std::string BoardDescription(const TileGame& game, int x, int y) {
    const std::int32_t tiles = game.TilesLeft();
    if (tiles == 0) {
        //: The board read out when it holds no coin; %1 is the score.
        return Fill(
            Translate("Quendle", "コインはありません。スコア %1。F2 で新しいゲームを開始します。"),
            {std::to_string(game.score)});
    }
    //: The board read out during a game: %1 coins left, %2 the score.
    std::string text = Fill(Translate("Quendle", "残り %1 枚。スコア %2。"),
                            {std::to_string(tiles), std::to_string(game.score)});
    if (game.Stuck()) text = halvoria::JoinSentences(text, Translate("Quendle", kStuckNote));
    if (x < 0 || x >= TileGame::kColumns || y < 0 || y >= TileGame::kRows) return text;
    const std::string place = Place(x, y);
    const std::string kind = KindName(game.board[x][y]);
    if (game.board[x][y] == TileGame::kEmpty) {
        //: The cell under the pointer or cursor: %1 its place, %2 what it holds.
        return halvoria::JoinSentences(text, Fill(Translate("Quendle", "%1：%2。"), {place, kind}));
    }
    const GroupPreview preview = game.PreviewGroup(x, y);
    if (preview.size == 0) {
        //: The cell under the pointer or cursor: %1 its place, %2 its coin, which no press removes.
        return halvoria::JoinSentences(
            text, Fill(Translate("Quendle", "%1：%2、消せません。"), {place, kind}));
    }
    //: The cell under the pointer or cursor: %1 its place, %2 its coin, %3 what a press removes
    //: (such as "9 枚 81 点").
    return halvoria::JoinSentences(
        text, Fill(Translate("Quendle", "%1：%2、%3。"), {place, kind, PreviewCaption(preview)}));
}

std::string CellDescription(const TileGame& game, int x, int y) {
    if (x < 0 || x >= TileGame::kColumns || y < 0 || y >= TileGame::kRows) return {};
    std::string place = Place(x, y);
    if (game.board[x][y] == TileGame::kEmpty) return place;
    const GroupPreview preview = game.PreviewGroup(x, y);
    //: A cell (%1) whose coin no press removes.
    if (preview.size == 0) return Fill(Translate("Quendle", "%1、消せません"), {place});
    //: A cell (%1) and what a press on it removes (%2, such as "9 枚 81 点").
    return Fill(Translate("Quendle", "%1、%2"), {place, PreviewCaption(preview)});
}

std::string PreviewCaption(const GroupPreview& preview) {
    //: The group preview's tooltip: %1 coins would be removed, for %2 points.
    return Fill(Translate("Quendle", "%1 枚 %2 点"),
                {std::to_string(preview.size), std::to_string(preview.points)});
}

}  // namespace quendle
