// A press on the board: which group goes, how the tiles fall and the columns close, what is
// drawn, and which presses do nothing at all.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "tests/tiles/engine/TileTestSupport.h"

namespace quendle::test {
namespace {

// One press on a text board: the layout before it, the cell pressed, the layout the press must
// leave, and how many tiles it takes.
struct MoveCase {
    const char* name;
    // Both layouts are ten strings of twenty, read as rows[y][x], with row 0 at the top and row 9
    // the foot the tiles fall toward; '.' is an empty cell.
    Rows before;
    int x, y;
    Rows after;
    int groupSize;  // 0: the press removes nothing
};

// Every cell holds (x + y) % 4, so no two side neighbours share a kind. The one exception is (0,
// 0), set to 0 so it pairs with the 0 at (1, 0) and forms the only group on the board.
const Rows kFull = {
    "00123012301230123012", "12301230123012301230", "23012301230123012301", "30123012301230123012",
    "01230123012301230123", "12301230123012301230", "23012301230123012301", "30123012301230123012",
    "01230123012301230123", "12301230123012301230",
};

// The cases walk the settling rules: tiles above a removed cell fall and keep their order, emptied
// columns close leftward, and a press on an empty cell or a lone tile changes nothing.
// WholeBoardOfOneKind takes all 200 tiles and is the only case that ends empty, so it alone earns
// the 5000 bonus.
const MoveCase kMoves[] = {
    {"EmptyCell",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "1...................",
      "10.................."},
     1,
     8,
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "1...................",
      "10.................."},
     0},
    {"LoneTile", kFull, 5, 5, kFull, 0},
    {"PairInTopRowOfFullBoard",
     kFull,
     1,
     0,
     {"..123012301230123012", "12301230123012301230", "23012301230123012301",
      "30123012301230123012", "01230123012301230123", "12301230123012301230",
      "23012301230123012301", "30123012301230123012", "01230123012301230123",
      "12301230123012301230"},
     2},
    // (2, 8) touches the pair only at a corner and stays; its column then closes up to column 0.
    {"DiagonalContactIsNoLink",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "..0.................",
      "001................."},
     0,
     9,
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "0...................",
      "1..................."},
     2},
    // Eight tiles around a 2 go at once; the 2 falls, columns 0 and 2 close.
    {"RingAroundOtherKind",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "111.................", "121.................",
      "1113................"},
     0,
     9,
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "....................",
      "23.................."},
     8},
    // The 1s in the middle of column 0 go; the 3 and 2 above fall two rows, keeping their order.
    {"GapInMiddleOfColumn",
     {"....................", "....................", "....................",
      "....................", "....................", "3...................",
      "22..................", "13..................", "12..................",
      "03.................."},
     0,
     7,
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      ".2..................", "33..................", "22..................",
      "03.................."},
     2},
    {"ColumnZeroEmptied",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "0..................3",
      "01231231231231231231"},
     0,
     8,
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "..................3.",
      "1231231231231231231."},
     2},
    {"TwoNeighbouringColumnsEmptied",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....2...............", "...22...............",
      "01322012301230123012"},
     3,
     8,
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "....................",
      "013012301230123012.."},
     5},
    // The group spans columns 3 and 5 but column 4 keeps a tile: only the two outer columns
    // close.
    {"TwoColumnsEmptiedApart",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "...222..............",
      "0132321............."},
     3,
     8,
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "....................",
      "01331..............."},
     5},
    {"RightmostColumnEmptied",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "...................3",
      "01230123012301230123"},
     19,
     9,
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "....................",
      "0123012301230123012."},
     2},
    {"RightmostNonEmptyColumnEmptied",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "..1.................",
      "201................."},
     2,
     9,
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "....................",
      "20.................."},
     2},
    {"WholeBoardOfOneKind", Rows(10, std::string(20, '2')), 7, 4, EmptyRows(), 200},
};

class MoveTest : public testing::TestWithParam<MoveCase> {};

// Each case starts from a known score, take-back score and take-back layout, so the test can tell
// whether the press replaced them or kept them.
TEST_P(MoveTest, RemovesGroupSettlesAndDrawsChangedCells) {
    const MoveCase& c = GetParam();
    RecordingOps ops;
    TileGame game(ops);
    SetAll(game, c.before);
    // A marker layout and score from an earlier move, to see whether they are kept.
    const Rows earlier = Rows(10, std::string(20, '3'));
    // No case's before layout is all 3s, so a kept take-back layout and a replaced one cannot be
    // mistaken for each other.
    Load(game.previousBoard, earlier);
    game.score = 30;
    game.previousScore = 11;
    // The highest score any case can reach is 30 + 200 * 200 + 5000 = 45030, far under this best.
    game.hiScore = 1000000;
    game.playing = true;
    // The recorded raster starts as the before layout, so RasterMismatch below passes only if the
    // drawn cells turn it into the after layout.
    ops.board.Show(c.before);

    Click(game, c.x, c.y);

    EXPECT_EQ(Text(game.board), c.after);
    EXPECT_EQ(Text(game.pendingBoard), c.after);
    EXPECT_EQ(ops.board.Shown(), c.after);
    EXPECT_EQ(ops.board.RasterMismatch(c.after), "");
    // A press that removes nothing must draw nothing and leave the take-back layout and both
    // scores alone; game.groupSize is not checked on this path.
    if (c.groupSize == 0) {
        EXPECT_TRUE(ops.board.calls.empty());
        EXPECT_EQ(Text(game.previousBoard), earlier);
        EXPECT_EQ(game.score, 30);
        EXPECT_EQ(game.previousScore, 11);
        return;
    }
    EXPECT_EQ(game.groupSize, c.groupSize);
    // A removal saves the layout and the score from before the press for the take-back.
    EXPECT_EQ(Text(game.previousBoard), c.before);
    EXPECT_EQ(game.previousScore, 30);
    const bool cleared = c.after == EmptyRows();
    // A group scores the square of its size, plus 5000 when the board ends empty:
    // RingAroundOtherKind gives 30 + 8 * 8 = 94, and WholeBoardOfOneKind gives 30 + 40000 + 5000 =
    // 45030.
    EXPECT_EQ(game.score, 30 + c.groupSize * c.groupSize + (cleared ? 5000 : 0));

    // Exactly the cells that changed are drawn, once each.
    std::set<std::pair<int, int>> changed, drawn;
    // Changed cells come from comparing the two text layouts, so a tile that settles onto a cell
    // of its own kind counts as unchanged and must not be drawn.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            if (c.before[y][x] != c.after[y][x]) changed.insert({x, y});
    for (const auto& call : ops.board.calls) {
        // Each call must name a single cell, and no cell may be drawn twice.
        ASSERT_NE(call.x, -1) << "a drawing call that is not one cell";
        EXPECT_TRUE(drawn.insert({call.x, call.y}).second) << "cell drawn twice";
    }
    // For PairInTopRowOfFullBoard this leaves exactly two calls, for (0, 0) and (1, 0).
    EXPECT_EQ(drawn, changed);
}

INSTANTIATE_TEST_SUITE_P(Board, MoveTest, testing::ValuesIn(kMoves),
                         [](const auto& test) { return std::string(test.param.name); });

// Before any deal the board is empty and no game runs, so a press must neither draw nor write to
// the ops log.
TEST(MoveTest, PressBeforeFirstDealDoesNothing) {
    RecordingOps ops;
    TileGame game(ops);
    Click(game, 3, 3);
    EXPECT_EQ(Text(game.board), EmptyRows());
    EXPECT_TRUE(ops.board.calls.empty());
    EXPECT_TRUE(ops.log.empty());
}

// A press anywhere outside the 20 x 10 cells on a board of one kind: if it were taken as a cell,
// the whole board would go.
struct OutsidePress {
    // tpp is the screen's twips per pixel, handed to RecordingOps; x and y are the press position
    // in twips.
    const char* name;
    double tpp;
    // Floats, as GamePic_MouseDown receives them, so the table can reach 3.0e38 and NaN.
    float x, y;
};

// NaN is unordered against every number, so it lies inside no cell's range.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// At 15 twips per pixel a cell is 25 pixels, so the cells end at 500 x 250 pixels and the first
// three cases press the first twip past them. At 12 the cells end at 6000 x 3000 twips, and at 20
// they end at 10000 twips across. FarOff lies beyond the range of int, and a tpp of 0 leaves no
// cell any size.
const OutsidePress kOutside[] = {
    {"SparePixelColumn", 15, 500 * 15, 100 * 15},
    {"SparePixelRow", 15, 100 * 15, 250 * 15},
    {"SpareCorner", 15, 500 * 15, 250 * 15},
    {"LeftOfBoard", 15, -1, 100},
    {"AboveBoard", 15, 100, -0.5f},
    {"FarOff", 15, 3.0e38f, 3.0e38f},
    {"NotANumber", 15, kNaN, 100},
    {"BeyondCellsAt120Dpi", 12, 505 * 12, 100 * 12},
    {"BelowCellsAt120Dpi", 12, 100 * 12, 260 * 12},
    // 7.5 twips per pixel draw cells of 25 x 8 twips: the board ends at 4000 twips.
    {"BeyondCellsAt192Dpi", 7.5, 4000, 10 * 7.5},
    {"SpareColumnAt72Dpi", 20, 500 * 20, 10 * 20},
    {"NoTwipsPerPixel", 0, 100, 100},
};

class OutsidePressTest : public testing::TestWithParam<OutsidePress> {};

// Every cell holds 1, so any press taken as a board cell would remove all 200 tiles and change the
// score from 17.
TEST_P(OutsidePressTest, LeavesBoardScoreAndSpareCellsAlone) {
    const OutsidePress& p = GetParam();
    RecordingOps ops(p.tpp);
    TileGame game(ops);
    const Rows full(10, std::string(20, '1'));
    SetAll(game, full);
    game.score = 17;

    game.GamePic_MouseDown(1, 0, p.x, p.y);

    EXPECT_EQ(Text(game.board), full);
    EXPECT_EQ(Text(game.pendingBoard), full);
    EXPECT_EQ(game.score, 17);
    EXPECT_TRUE(ops.board.calls.empty());
    // The arrays carry a spare column at x = 20 and a spare row at y = 10; all four arrays must
    // stay 0 there, whatever the press.
    for (int x = 0; x <= 20; ++x) {
        for (int y = 0; y <= 10; ++y) {
            if (x < 20 && y < 10) continue;
            EXPECT_EQ(game.board[x][y], 0);
            EXPECT_EQ(game.pendingBoard[x][y], 0);
            EXPECT_EQ(game.previousBoard[x][y], 0);
            EXPECT_EQ(game.Marked()[x][y], 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Press, OutsidePressTest, testing::ValuesIn(kOutside),
                         [](const auto& test) { return std::string(test.param.name); });

// Which cell a press lands in: the cell drawn there, with the screen's twips per pixel rounded
// as the drawing rounds them. A checkerboard has no groups, so the press only marks the cell it
// found.
struct CellPress {
    const char* name;
    // Rounded by WholeTwipsPerPixel before the cells are sized, so 7.5 becomes 8 and a cell is 25
    // * 8 = 200 twips wide.
    double tpp;
    double px, py;  // pointer position in pixels
    int x, y;
};

// At 15 twips per pixel, 24.9 pixels is 373.5 twips, inside the first 375-twip cell, and 25 pixels
// is 375, the start of the second. At 12, pixel 30 is 360 twips and pixel 51 is 612, which is cell
// (1, 2) of 300-twip cells. At 20, pixel 499 is 9980 twips, inside the last 500-twip cell.
const CellPress kCells[] = {
    {"TopLeftCorner", 15, 0, 0, 0, 0},
    {"LastPixelOfFirstCell", 15, 24.9, 24.9, 0, 0},
    {"FirstPixelOfSecondCell", 15, 25, 25, 1, 1},
    {"LastCell", 15, 499.5, 249.5, 19, 9},
    {"At120Dpi", 12, 30, 51, 1, 2},
    {"LastCellAt120Dpi", 12, 499, 249, 19, 9},
    // 7.5 twips per pixel draw cells of 25 x 8 = 200 twips (26.7 pixels): pixel 26 still lies in
    // the first drawn cell, pixel 27 in the second.
    {"FractionalTwipsPerPixel", 7.5, 26, 26, 0, 0},
    {"FractionalTwipsPerPixelNextCell", 7.5, 27, 27, 1, 1},
    {"At72Dpi", 20, 499, 249, 19, 9},
};

class CellPressTest : public testing::TestWithParam<CellPress> {};

// A checkerboard has no group, so the press only finds a cell: that cell alone is marked -1,
// groupSize becomes 1, and the board stays as it was.
TEST_P(CellPressTest, FindsCell) {
    const CellPress& p = GetParam();
    RecordingOps ops(p.tpp);
    TileGame game(ops);
    Rows checker(10, std::string(20, '0'));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) checker[y][x] = (x + y) % 2 ? '1' : '0';
    SetAll(game, checker);

    // The pixel position times tpp gives the twips the handler receives.
    game.GamePic_MouseDown(2, 1, static_cast<float>(p.px * p.tpp),
                           static_cast<float>(p.py * p.tpp));

    // All 200 cells are checked, so a press landing in a neighbouring cell shows up as a stray
    // mark.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 10; ++y)
            EXPECT_EQ(game.Marked()[x][y], x == p.x && y == p.y ? -1 : 0)
                << "cell (" << x << ", " << y << ")";
    EXPECT_EQ(game.groupSize, 1);
    EXPECT_EQ(Text(game.board), checker);
}

INSTANTIATE_TEST_SUITE_P(Press, CellPressTest, testing::ValuesIn(kCells),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quendle::test
