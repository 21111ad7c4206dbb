// The board picture's two cell primitives, a tile copied from the tile strip into a cell and a
// cell painted white, and the one conversion between cells and twips that drawing and presses
// share. Cells are 25 x 25 pixels, given in twips.
#pragma once

#include <optional>

#include "common/core/PictureSurface.h"

namespace quendle {

// The side of a cell on the screen, and of a tile in the strip.
inline constexpr int kCellPixels = 25;

// Twips per pixel as whole numbers (nearest integer, an exact half to the even neighbour), so
// every cell edge lands on a whole pixel; NaN, infinite and negative values give 0.
double WholeTwipsPerPixel(double twipsPerPixel);

// A cell of the board: column x 0..19, row y 0..9.
struct CellIndex {
    int x = 0;
    int y = 0;
    bool operator==(const CellIndex&) const = default;
};

class TileCells {
  public:
    TileCells(double twipsPerPixelX, double twipsPerPixelY);

    // Copies the 25 x 25 picture of kind 0..3 from the strip (kind k starts at pixel 26k) into
    // cell (x, y).
    void DrawTile(halvoria::PictureSurface& board, const halvoria::PictureSurface& strip, int kind,
                  int x, int y) const;

    // Paints cell (x, y) white. The box ends on the next cell's first edge, which the picture box
    // leaves out, so exactly the cell's pixels change and the neighbours stay intact.
    void EmptyCell(halvoria::PictureSurface& board, int x, int y) const;

    // The cell drawn under the point (x, y) in twips; none beyond the board's cells, for NaN, or
    // when the twips per pixel round to 0, as nothing is drawn then.
    std::optional<CellIndex> CellAt(double x, double y) const;

    // The centre of cell (x, y) in twips, a point CellAt finds in that cell.
    double CentreX(int x) const { return (x + 0.5) * cellWidth_; }
    double CentreY(int y) const { return (y + 0.5) * cellHeight_; }

  private:
    double tpx_;
    double cellWidth_;
    double cellHeight_;
};

}  // namespace quendle
