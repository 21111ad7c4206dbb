// The painters of every built-in picture. Each returns a finished image of its exact size; the
// same program on the same machine always paints the same pixels. `scale` 2 paints the same
// picture at twice the pixels in each direction, for screens of two device pixels a pixel.
#pragma once

#include <QImage>
#include <QString>

#include "tools/pictures/BitmapFiles.h"

namespace halvoria::picturegen {

// Puzzle window.
QImage PaintPuzzlePicture(int scale = 1);  // 399 x 399 landscape
QImage PaintFrame(int scale = 1);          // 410 x 410 shadowed frame behind the board
QImage PaintPlate(int scale = 1);          // 140 x 26 counter plate
QImage PaintCaption(const QString& words, int scale = 1);  // 150 x 30 green heading on black

// Tile game window.
QImage PaintTileBackground(int scale = 1);  // 520 x 294 window background with the score fields
QImage PaintTileStrip(int scale = 1);       // 103 x 25 strip of the four coins

// Window icon of both games.
const IconPalette& EmblemPalette();
QImage PaintEmblemPixels();    // 32 x 32, only palette colours and full transparency
QImage PaintEmblem(int size);  // the same emblem drawn at `size` pixels, full colour

// Launcher icons of the desktop entries, drawn at `size` pixels: Zorvat's sliding panels and
// Quendle's coins.
QImage PaintPuzzleLauncher(int size);
QImage PaintCoinLauncher(int size);
// The same two icons as scalable SVG files, drawn by the same code.
QByteArray PuzzleLauncherSvg();
QByteArray CoinLauncherSvg();

// The font faces the pictures are lettered in; false (with the missing family in `missing`)
// when fontconfig would silently substitute another face.
bool FontsAvailable(QString* missing);

}  // namespace halvoria::picturegen
