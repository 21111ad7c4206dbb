// The search's compact board: which boards are stuck, and random games played on it and in the
// game side by side, press for press, ending with the same layouts and scores.
#include <gtest/gtest.h>

#include <random>

#include "tests/tiles/engine/TileTestSupport.h"
#include "tiles/engine/TileBoard.h"

namespace quendle::test {
namespace {

// Starts from all-zero cells, loads the rows into them, and only then builds the compact board
// from that layout.
TileBoard BoardOf(const Rows& rows) {
    Cells cells = {};
    Load(cells, rows);
    return BoardFromLayout(cells);
}

// One board and what IsStuck, HasGroup and FindGroups must report for it; name also names the
// instantiated case.
struct StuckCase {
    const char* name;
    Rows rows;
    bool stuck;
    bool hasGroup;
};

// Rows alternate 0/1 and 2/3, so every tile differs from each of its side and up-down neighbours:
// a full 20 by 10 board with no group at all.
const Rows kChecker = {
    "01010101010101010101", "23232323232323232323", "01010101010101010101", "23232323232323232323",
    "01010101010101010101", "23232323232323232323", "01010101010101010101", "23232323232323232323",
    "01010101010101010101", "23232323232323232323",
};

// Indexes the row (y) first, then the column (x); rows is taken by value, so kChecker itself never
// changes.
Rows WithCell(Rows rows, int x, int y, char kind) {
    rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = kind;
    return rows;
}

// Each WithCell change turns one checker tile into the kind of its two neighbours, e.g. (7, 4)
// goes from 1 to 3 and joins the 3s above and below into a vertical group of three.
const StuckCase kStuckCases[] = {
    {"FullBoardWithoutPairs", kChecker, true, false},
    {"OneGroupAcrossThreeRows", WithCell(kChecker, 7, 4, '3'), false, true},
    {"OneGroupInTheTopRow", WithCell(kChecker, 18, 0, '1'), false, true},
    {"OneGroupAtTheRightEdge", WithCell(kChecker, 19, 8, '3'), false, true},
    {"CornersTouchOnly",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "10..................",
      "0101................"},
     true,
     false},
    {"OneTileLeft",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "....................",
      "2..................."},
     true,
     false},
    {"OnePairLeft",
     {"....................", "....................", "....................",
      "....................", "....................", "....................",
      "....................", "....................", "3...................",
      "31.................."},
     false,
     true},
    // A cleared board has nothing to remove, but it is over, not stuck.
    {"Cleared", EmptyRows(), false, false},
};

class StuckTest : public testing::TestWithParam<StuckCase> {};

TEST_P(StuckTest, NoGroupOfTwoLeftIsStuck) {
    const StuckCase& c = GetParam();
    const TileBoard board = BoardOf(c.rows);
    EXPECT_EQ(IsStuck(board), c.stuck);
    EXPECT_EQ(HasGroup(board), c.hasGroup);
    GroupList groups;
    FindGroups(board, groups);
    EXPECT_EQ(groups.count > 0, c.hasGroup);
}

// Names each case after its name field, so a failure shows which board, such as Cleared.
INSTANTIATE_TEST_SUITE_P(Boards, StuckTest, testing::ValuesIn(kStuckCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GroupListTest, LabelsEveryTileOfEachGroupAndNoSingleTile) {
    // Kind 1 rings a 0; that 0 and the tiles of column 0 are single tiles.
    const TileBoard board =
        BoardOf({"....................", "....................", "....................",
                 "....................", "....................", "....................",
                 "....................", "2111................", "3101................",
                 "0111................"});
    GroupList groups;
    FindGroups(board, groups);
    ASSERT_EQ(groups.count, 1);
    EXPECT_EQ(groups.groups[0].size, 8);
    EXPECT_EQ(groups.groups[0].kind, 1);
    // The label grid is indexed [x][y]; only the eight kind-1 tiles of the ring may carry a label,
    // and it must be 0, the one group's index.
    int labelled = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 10; ++y)
            if (groups.label[x][y] != GroupList::kNoGroup) {
                ++labelled;
                EXPECT_EQ(groups.label[x][y], 0);
                EXPECT_EQ(board.cell[x][y], 1) << x << ", " << y;
            }
    EXPECT_EQ(labelled, 8);

    // Removing by list index and pressing (3, 9), a ring tile, must give one board: the 0 in the
    // ring falls to row 9, columns 1 and 3 empty, and the 0's column closes up left, giving "00"
    // in row 9.
    TileBoard removed = board;
    RemoveListedGroup(removed, groups, 0);
    TileBoard pressed = board;
    EXPECT_EQ(RemoveGroupAt(pressed, 3, 9), 8);
    EXPECT_EQ(removed, pressed);
    EXPECT_EQ(removed,
              BoardOf({"....................", "....................", "....................",
                       "....................", "....................", "....................",
                       "....................", "2...................", "3...................",
                       "00.................."}));
}

// Presses anywhere (mostly on groups) both in the game and on the compact board: the layouts,
// group sizes and scores agree after every press and at the end, cleared or given up.
TEST(BoardAgreesWithGameTest, RandomGamesPressForPress) {
    // Each seed feeds both ops.Seed and the player's generator, so a failing seed replays the same
    // game and presses.
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RecordingOps ops(15.0, false);
        ops.Seed(seed);
        std::mt19937 player(static_cast<std::mt19937::result_type>(seed) * 104729u);
        TileGame game(ops);
        game.GameStart_Click();
        TileBoard board = BoardFromLayout(game.board);
        std::int32_t points = 0;
        while (HasGroup(board)) {
            int x = 0, y = 0;
            // Draws cells until one holds a group, but the 1-in-4 draw, made on every try before
            // the group check, also ends the loop, so some presses fall on single tiles or empty
            // cells.
            do {
                x = static_cast<int>(player() % 20);
                y = static_cast<int>(player() % 10);
            } while (player() % 4 != 0 && GroupSizeAt(board, x, y) == 0);
            const std::int32_t size = RemoveGroupAt(board, x, y);
            Click(game, x, y);
            // Layouts must match after every press, including one that removes nothing.
            ASSERT_EQ(BoardFromLayout(game.board), board) << "press at " << x << ", " << y;
            // groupSize is only checked for a press that removed tiles.
            if (size > 0) {
                EXPECT_EQ(game.groupSize, size);
            }
            // Each group scores its size squared: the eight-tile ring would give 64; a press of
            // size 0 adds nothing.
            points += size * size;
        }
        // Tiles left with no group must mean stuck; the game is then given up through
        // GameReset_Click with 6 as the queued answer.
        if (TilesLeft(board) > 0) {
            EXPECT_TRUE(IsStuck(board));
            ops.answers = {6};
            game.GameReset_Click();
        }
        // Cleared or given up, the game must have stopped, and its score must equal FinalScore
        // over the compact board's leftovers and the summed points.
        EXPECT_FALSE(game.playing);
        EXPECT_EQ(game.score, FinalScore(board, points));
    }
}

}  // namespace
}  // namespace quendle::test
