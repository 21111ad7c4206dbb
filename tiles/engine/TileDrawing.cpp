// Tile and empty-cell drawing on the board picture, in twips.
#include "tiles/engine/TileDrawing.h"

#include <cmath>

#include "common/core/Rounding.h"
#include "tiles/engine/TileGame.h"

namespace quendle {

namespace {
constexpr double kStripPitch = kCellPixels + 1;  // a tile and one black separator
}  // namespace

// The negated test turns away NaN as well as zero and negatives. Finite values then round, 14.5 to
// 14 and 15.5 to 16.
double WholeTwipsPerPixel(double twipsPerPixel) {
    if (!(twipsPerPixel > 0.0) || !std::isfinite(twipsPerPixel)) return 0.0;
    return halvoria::RoundHalfEvenWhole(twipsPerPixel);
}

// Only the horizontal factor is kept, for the strip offsets. At 15 twips per pixel a cell is 25 x
// 15 = 375 twips wide.
TileCells::TileCells(double twipsPerPixelX, double twipsPerPixelY)
    : tpx_(WholeTwipsPerPixel(twipsPerPixelX)),
      cellWidth_(kCellPixels * tpx_),
      cellHeight_(kCellPixels * WholeTwipsPerPixel(twipsPerPixelY)) {}

void TileCells::DrawTile(halvoria::PictureSurface& board, const halvoria::PictureSurface& strip,
                         int kind, int x, int y) const {
    // The strip is read from its top edge. Kind 2 at 15 twips per pixel starts 26 x 2 x 15 = 780
    // twips in.
    board.PaintPicture(strip, static_cast<float>(x * cellWidth_),
                       static_cast<float>(y * cellHeight_), cellWidth_, cellHeight_,
                       kStripPitch * kind * tpx_, 0.0, cellWidth_, cellHeight_);
}

std::optional<CellIndex> TileCells::CellAt(double x, double y) const {
    if (!(cellWidth_ > 0.0) || !(cellHeight_ > 0.0)) return std::nullopt;
    // Floor rather than truncation keeps points just left of or above the board negative, so they
    // are rejected: -1 / 375 floors to -1, not 0.
    const double column = std::floor(x / cellWidth_);
    const double row = std::floor(y / cellHeight_);
    // The negated tests also turn NaN away.
    if (!(column >= 0.0 && column < TileGame::kColumns) || !(row >= 0.0 && row < TileGame::kRows))
        return std::nullopt;
    return CellIndex{static_cast<int>(column), static_cast<int>(row)};
}

void TileCells::EmptyCell(halvoria::PictureSurface& board, int x, int y) const {
    board.FillBox(static_cast<float>(x * cellWidth_), static_cast<float>(y * cellHeight_),
                  static_cast<float>((x + 1) * cellWidth_),
                  static_cast<float>((y + 1) * cellHeight_), halvoria::kWhite);
}

}  // namespace quendle
