// Grid lines, full draw and the two per-cell drawing primitives of the sliding puzzle.
#include "puzzle/engine/PanelDrawing.h"

#include <cstdint>
#include <iterator>

#include "common/core/Rounding.h"

namespace zorvat {

namespace {

// Places lines at step, 2*step, ... up to limit through show(k, position); a step that rounds to
// zero or less would never reach the edge, and more than 15 lines have no element to show them.
template <typename Show>
void PlaceLines(double extent, std::int32_t panelSize, Show show) {
    // Both values are rounded half to even, and the step is rounded once and then added up. For
    // example, extent 250 and 4 panels give step 62 (from 62.5) and limit 250, so lines fall at
    // 62, 124, 186 and 248.
    const std::int64_t step = halvoria::RoundHalfEven(extent / panelSize);
    const std::int64_t limit = halvoria::RoundHalfEven(extent);
    if (step <= 0) return;
    int k = 0;
    // When the extent divides evenly, the last line lands on the edge itself: extent 400 with 8
    // panels gives lines at 50 through 400.
    for (std::int64_t at = step; at <= limit && k < kGridLineCount; at += step) {
        ++k;
        show(k, static_cast<int>(at));
    }
}

}  // namespace

void HideAllGridLines(PuzzleWindowOps& ops) {
    // This covers the same indices 1..kGridLineCount that PlaceLines numbers from, in both arrays.
    for (int i = 1; i <= kGridLineCount; ++i) {
        ops.HideGridLine(GridLineArray::XLine, i);
        ops.HideGridLine(GridLineArray::YLINE, i);
    }
}

void LayOutGridLines(PuzzleWindowOps& ops, std::int32_t panelSize) {
    if (panelSize <= 0) return;
    const halvoria::PictureSurface& pic = ops.Pic();
    const double width = pic.Width();
    const double height = pic.Height();
    const int right = halvoria::RoundHalfEven(width);
    const int bottom = halvoria::RoundHalfEven(height);
    // XLine entries are horizontal lines at height y spanning 0..right, and YLINE entries are
    // vertical lines at x spanning 0..bottom.
    PlaceLines(height, panelSize,
               [&](int k, int y) { ops.ShowGridLine(GridLineArray::XLine, k, 0, y, right, y); });
    PlaceLines(width, panelSize,
               [&](int k, int x) { ops.ShowGridLine(GridLineArray::YLINE, k, x, 0, x, bottom); });
}

void DrawPanel(PuzzleWindowOps& ops, std::int32_t panelSize, std::int32_t panel, std::int32_t x,
               std::int32_t y) {
    halvoria::PictureSurface& pic = ops.Pic();
    // Cell sizes stay fractional, and each cell's corner is derived from its own index, so
    // rounding errors do not build up across the row.
    const double w = pic.Width() / panelSize;
    const double h = pic.Height() / panelSize;
    // The source is the panel's home cell in the picture. With 4 panels and panel 7, that is
    // column 2 and row 1, so left is 2w and top is h.
    const double srcLeft = ((panel - 1) % panelSize) * w;
    const std::int32_t row = (panel - 1) / panelSize;
    const double srcTop = row * h;
    pic.PaintPicture(ops.PicSurface(), static_cast<float>((x - 1) * w),
                     static_cast<float>((y - 1) * h), w, h, srcLeft, srcTop, w, h);
}

void PaintCellBlank(PuzzleWindowOps& ops, std::int32_t panelSize, std::int32_t x, std::int32_t y) {
    halvoria::PictureSurface& pic = ops.Pic();
    const double w = pic.Width() / panelSize;
    const double h = pic.Height() / panelSize;
    const double left = (x - 1) * w;
    const double top = (y - 1) * h;
    // FillBox takes the opposite corners, not a width and a height.
    pic.FillBox(static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + w),
                static_cast<float>(top + h), pic.BackColor());
}

void DrawAllPanels(PuzzleWindowOps& ops, std::int32_t panelSize,
                   const std::int32_t (&board)[kMaxPanelSize + 1][kMaxPanelSize + 1]) {
    // The picture is cleared before the size check, so an out-of-range size still leaves an empty
    // picture.
    ops.Pic().ClearPicture();
    // The board has index 0 unused, so sizes from 1 up to std::size(board) - 1 are accepted.
    if (panelSize < 1 || panelSize >= static_cast<std::int32_t>(std::size(board))) return;
    const std::int32_t blank = panelSize * panelSize;
    for (std::int32_t x = 1; x <= panelSize; ++x) {
        for (std::int32_t y = 1; y <= panelSize; ++y) {
            // The blank holds the value n*n, and its cell keeps the cleared background.
            if (board[x][y] != blank) DrawPanel(ops, panelSize, board[x][y], x, y);
        }
    }
}

}  // namespace zorvat
