// Texts of the puzzle board for screen readers, built from the board arrays alone.
#include "puzzle/engine/BoardText.h"

#include <string>

#include "common/core/GameTexts.h"

namespace zorvat {

namespace {

using halvoria::Fill;
using halvoria::Translate;

std::string Place(std::int32_t x, std::int32_t y) {
    return Fill(Translate("Halvoria", halvoria::kCellPlaceText),
                {std::to_string(x), std::to_string(y)});
}

std::string PanelNumber(std::int32_t panel) {
    //: A panel of the puzzle by its number (%1), read out by a screen reader.
    return Fill(Translate("Zorvat", "パネル %1"), {std::to_string(panel)});
}

// The panel on one side of the blank, or "なし" beyond the edge.
std::string Beside(const PuzzleGame& game, Cell blank, std::int32_t dx, std::int32_t dy) {
    const std::int32_t x = blank.x + dx;
    const std::int32_t y = blank.y + dy;
    //: What lies beside the empty cell at the board's edge: nothing.
    if (x < 1 || x > game.panelSize || y < 1 || y > game.panelSize)
        return Translate("Zorvat", "なし");
    return PanelNumber(game.board[x][y]);
}

}  // namespace

//: The puzzle board's name for screen readers.
std::string BoardName() { return Translate("Zorvat", "パズルの盤"); }

std::string BoardDescription(const PuzzleGame& game) {
    const std::int32_t n = game.panelSize;
    const std::string size = std::to_string(n);
    const Cell blank = game.BlankCell();
    if (blank.x == 0) {
        //: The board read out while no game runs; %1 is the number of rows (and columns).
        return Fill(Translate("Zorvat", "%1×%1。ゲームは進行していません。F2 で開始します。"),
                    {size});
    }
    std::int32_t placed = 0;
    for (std::int32_t x = 1; x <= n; ++x) {
        for (std::int32_t y = 1; y <= n; ++y) {
            if (game.board[x][y] == (y - 1) * n + x) ++placed;
        }
    }
    //: The board read out during a game: %1 the number of rows (and columns), %2 the panels in
    //: their places out of %3, %4 the empty cell's place, then the panels to its left (%5),
    //: right (%6), above (%7) and below (%8).
    return Fill(Translate("Zorvat",
                          "%1×%1。正しい位置のパネル %2／%3。空きマスは %4。"
                          "空きマスの左 %5、右 %6、上 %7、下 %8。"),
                {size, std::to_string(placed), std::to_string(n * n), Place(blank.x, blank.y),
                 Beside(game, blank, -1, 0), Beside(game, blank, 1, 0), Beside(game, blank, 0, -1),
                 Beside(game, blank, 0, 1)});
}

std::int32_t ReadableCells(const PuzzleGame& game) {
    return game.BlankCell().x == 0 ? 0 : game.panelSize * game.panelSize;
}

std::string PanelName(const PuzzleGame& game, std::int32_t x, std::int32_t y) {
    const std::int32_t n = game.panelSize;
    if (x < 1 || x > n || y < 1 || y > n) return {};
    const std::int32_t panel = game.board[x][y];
    //: The empty cell of the puzzle, read out by a screen reader.
    return panel == n * n ? Translate("Zorvat", "空きマス") : PanelNumber(panel);
}

std::string PanelDescription(const PuzzleGame& game, std::int32_t x, std::int32_t y) {
    const std::int32_t n = game.panelSize;
    if (x < 1 || x > n || y < 1 || y > n) return {};
    const std::int32_t panel = game.board[x][y];
    const std::int32_t homeX = (panel - 1) % n + 1;
    const std::int32_t homeY = (panel - 1) / n + 1;
    //: A panel's place (%1) when it is where it belongs.
    if (homeX == x && homeY == y) return Fill(Translate("Zorvat", "%1、正しい位置"), {Place(x, y)});
    //: A panel's place (%1) and the place where it belongs (%2).
    return Fill(Translate("Zorvat", "%1、正しい位置は %2"), {Place(x, y), Place(homeX, homeY)});
}

}  // namespace zorvat
