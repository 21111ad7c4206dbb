// A game's life: the new-game sequence and its labels, completion with the best-score check and
// the message, and giving up with either answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "puzzle/engine/PanelDrawing.h"
#include "tests/puzzle/engine/TestSupport.h"

namespace zorvat::test {
namespace {

// Takes the log by value and erase-removes every entry equal to op, keeping the order of the rest;
// for example, {"Rnd", "Randomize", "Rnd"} without "Rnd" gives {"Randomize"}.
std::vector<std::string> Without(std::vector<std::string> log, const std::string& op) {
    log.erase(std::remove(log.begin(), log.end(), op), log.end());
    return log;
}

// Builds a run of one entry, so an expected log can state a count such as 30 grid-line hides
// instead of spelling each out.
std::vector<std::string> Repeat(const std::string& op, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), op);
}

// Concatenates the parts in the order given, so the expected log reads as the sequence of steps.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(PuzzleTest, NewGameRunsItsStepsInOrder) {
    ops.now = 777;
    game.shuffleCount = 20;
    game.Game_Start_Click();
    EXPECT_TRUE(game.playing);
    EXPECT_EQ(game.startTick, 777u);
    // The number of Rnd calls is only bounded below, so the next check strips them before
    // comparing the order of everything else.
    EXPECT_GE(ops.Count("Rnd"), 20);
    // The order checked here: Randomize first, then the grid-line hides and shows, the clear, the
    // panel paints, and only then the clock read, the three captions and the tune.
    EXPECT_EQ(Without(ops.log, "Rnd"), Joined({{"Randomize"},
                                               Repeat("HideGridLine", 30),
                                               Repeat("ShowGridLine", 8),
                                               {"ClearPicture"},
                                               Repeat("PaintPicture", 15),
                                               {"TickCount", "SetTimeCaption", "SetTimesCaption",
                                                "SetScoreCaption", "PlayMusic"}}));
    // Each label gets exactly one caption; the score caption of a new game has no leading space.
    EXPECT_EQ(ops.timeCaptions, std::vector<std::string>{"0 "});
    EXPECT_EQ(ops.timesCaptions, std::vector<std::string>{"0 "});
    EXPECT_EQ(ops.scoreCaptions, std::vector<std::string>{"0-0% "});
}

TEST_F(PuzzleTest, NewGameWithMusicOffSendsNoMusicCommand) {
    game.musicOn = false;
    game.Game_Start_Click();
    EXPECT_TRUE(game.playing);
    EXPECT_EQ(ops.Count("PlayMusic"), 0);
}

// Start's second argument is the shuffle count; with 100 shuffles a slide is made here, so the
// restart has a non-zero count to reset.
TEST_F(PuzzleTest, NewGameDuringAGameRestartsCountAndClock) {
    Start(4, 100);
    // Presses the cell left of the blank, or right of it when the blank is in column 1, so the
    // press always slides exactly one panel.
    PressCell(game, ops, FindBlank(game).first == 1 ? 2 : FindBlank(game).first - 1,
              FindBlank(game).second);
    ASSERT_EQ(game.moveCount, 1);
    ops.now = 90000;
    game.Game_Start_Click();
    EXPECT_EQ(game.moveCount, 0);
    EXPECT_EQ(game.startTick, 90000u);
    EXPECT_EQ(ops.timesCaptions.back(), "0 ");
    EXPECT_EQ(ops.scoreCaptions.back(), "0-0% ");
    // A restart shows no message and records no score, unlike a completion.
    EXPECT_EQ(ops.Count("MsgBox"), 0);
    EXPECT_TRUE(ops.recordedScores.empty());
}

// A size the arrays cannot hold is refused by every step on its own, not only by a new game: no
// cell is written, nothing is drawn but the clear, and the evaluation is empty.
TEST_F(PuzzleTest, NewGameRefusesSizesTheBoardCannotHold) {
    // The arrays hold 121 = 11 x 11 entries, indices 0 to 10, so the cases cover negative sizes,
    // zero, one, the first size past index 10 (11), and one far beyond it.
    for (const int n : {-4, 0, 1, 11, 40}) {
        SCOPED_TRACE(n);
        game.panelSize = n;
        game.Game_Start_Click();
        EXPECT_FALSE(game.playing);
        // Not even Randomize is logged: the refusal comes before any step of the sequence.
        EXPECT_TRUE(ops.log.empty());

        // FillSolved and Shuffle are called directly so that each is shown to refuse the size by
        // itself.
        game.FillSolved();
        game.Shuffle();
        const PuzzleGame::Evaluation evaluation = game.EvaluateBoard();
        EXPECT_EQ(evaluation.placedCount, 0);
        EXPECT_FALSE(evaluation.complete);
        EXPECT_EQ(evaluation.placedPercent, 0);
        EXPECT_EQ(evaluation.runningScore, 0);
        // The full draw guards the arrays' bounds only (a 1 x 1 board fits them).
        if (n != 1) {
            DrawAllPanels(ops, n, game.board);
            EXPECT_EQ(ops.log, std::vector<std::string>{"ClearPicture"});
            EXPECT_TRUE(ops.pic.paints.empty());
        }
        EXPECT_TRUE(std::all_of(&game.board[0][0], &game.board[0][0] + 121,
                                [](std::int32_t v) { return v == 0; }));
        EXPECT_TRUE(std::all_of(&game.pendingBoard[0][0], &game.pendingBoard[0][0] + 121,
                                [](std::int32_t v) { return v == 0; }));
        // Forgetting the log here lets each size be checked against an empty log.
        ops.Forget();
    }
}

// kept is what the score store answers about a new best (fed to ops.keepScore); text is the
// message expected for that answer.
struct CompletionCase {
    bool kept;
    bool music;
    const char* text;
};

// Gives each parameter a readable name in test output, such as "new best, music off".
std::ostream& operator<<(std::ostream& os, const CompletionCase& c) {
    return os << (c.kept ? "new best" : "no new best") << (c.music ? ", music on" : ", music off");
}

class CompletionTest : public PuzzleTest, public testing::WithParamInterface<CompletionCase> {};

// Solved from the start (no shuffle), the first press completes the game: after 2 s with no
// slides the score is 1010.
TEST_P(CompletionTest, EndsTheGameRecordsTheScoreAndCongratulates) {
    const CompletionCase c = GetParam();
    game.musicOn = c.music;
    Start(4, 0);
    ops.keepScore = c.kept;
    // The message-box hook records playing at the moment the message appears, proving the game is
    // already over before the player sees it.
    bool playingDuringMessage = true;
    ops.onMsgBox = [&] { playingDuringMessage = game.playing; };
    // The start tick is 0, so the press comes after 2000 ms.
    ops.now = 2000;
    PressCell(game, ops, 4, 4);

    EXPECT_FALSE(game.playing);
    EXPECT_FALSE(playingDuringMessage);
    // A finished game's caption carries a leading space before the score, unlike the "0-0% " of a
    // new game.
    EXPECT_EQ(ops.scoreCaptions, std::vector<std::string>{" 1010-100% "});
    EXPECT_EQ(ops.recordedScores, (std::vector<std::pair<int, int>>{{4, 1010}}));
    ASSERT_EQ(ops.boxes.size(), 1u);
    EXPECT_EQ(ops.boxes[0].text, c.text);
    EXPECT_EQ(ops.boxes[0].code, 64);
    EXPECT_EQ(ops.boxes[0].title, "Mirelda");
    // The score is recorded before the message is shown, and the tune is closed after it, only
    // when music is on.
    std::vector<std::string> tail = {"RecordBestScore", "MsgBox"};
    if (c.music) tail.push_back("CloseMusic");
    EXPECT_EQ(ops.log, Joined({{"TickCount", "SetScoreCaption"},
                               Repeat("HideGridLine", 30),
                               {"ShowWholePicture"},
                               tail}));
    // Both families of lines, 15 each, are hidden, matching the 30 hides in the log.
    for (int i = 1; i <= 15; ++i) {
        EXPECT_FALSE(ops.LineAt(GridLineArray::XLine, i).visible);
        EXPECT_FALSE(ops.LineAt(GridLineArray::YLINE, i).visible);
    }
    // The board, count and clock stay as they were; later ticks leave the labels alone.
    EXPECT_TRUE(IsSolved(game));
    EXPECT_EQ(game.moveCount, 0);
    EXPECT_EQ(game.startTick, 0u);
    // Once the log is cleared, a tick after completion logs nothing, since the game is no longer
    // playing.
    ops.Forget();
    game.Timer1_Timer();
    EXPECT_TRUE(ops.log.empty());
}

// Every combination of best score and music; the message depends only on kept, and music only
// changes the log's tail.
INSTANTIATE_TEST_SUITE_P(
    Endings, CompletionTest,
    testing::Values(
        CompletionCase{true, true,
                       "Congratulations! ゲームクリア\r\n\r\nスコア：1010（ハイスコア）"},
        CompletionCase{false, true, "Congratulations! ゲームクリア\r\n\r\nスコア：1010"},
        CompletionCase{true, false,
                       "Congratulations! ゲームクリア\r\n\r\nスコア：1010（ハイスコア）"},
        CompletionCase{false, false, "Congratulations! ゲームクリア\r\n\r\nスコア：1010"}));

// Only panels 15 and 16 are swapped; pressing (4, 4) slides 15 into the blank and solves the
// board.
TEST_F(PuzzleTest, CompletionByTheLastSlideCountsIt) {
    StartOn(R"(
         1  2  3  4
         5  6  7  8
         9 10 11 12
        13 14 16 15)");
    ops.now = 5000;
    PressCell(game, ops, 4, 4);
    EXPECT_FALSE(game.playing);
    EXPECT_EQ(game.moveCount, 1);
    // One slide at 5 s scores 1008, against 1010 for no slides at 2 s.
    EXPECT_EQ(ops.recordedScores, (std::vector<std::pair<int, int>>{{4, 1008}}));
    EXPECT_EQ(ops.boxes.at(0).text, "Congratulations! ゲームクリア\r\n\r\nスコア：1008");
}

TEST_F(PuzzleTest, CompletionMessageOfAZeroScore) {
    // Zero still prints as a number, and the best-score suffix is appended only when the second
    // argument is true.
    EXPECT_EQ(CompletionMessage(0, false), "Congratulations! ゲームクリア\r\n\r\nスコア：0");
    EXPECT_EQ(CompletionMessage(948, true),
              "Congratulations! ゲームクリア\r\n\r\nスコア：948（ハイスコア）");
}

// answer is the reply the fake message box returns when asked.
struct GiveUpCase {
    int answer;
    bool music;
};

std::ostream& operator<<(std::ostream& os, const GiveUpCase& c) {
    return os << "answer " << c.answer << (c.music ? ", music on" : ", music off");
}

// What the window asks before another grid size or picture: nothing without a game, the question
// during one; discarding ends the game and stops its tune.
TEST_F(PuzzleTest, ConfirmAndDiscardAGameInProgress) {
    // With no game running, discarding needs no question: the call returns true and shows no box.
    EXPECT_TRUE(game.ConfirmDiscard("question"));
    EXPECT_TRUE(ops.boxes.empty());

    const struct {
        int answer;
        bool music, confirmed;
    } cases[] = {{6, true, true}, {7, true, false}, {2, false, false}, {6, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << " music " << c.music);
        game.musicOn = c.music;
        Start(4, 100);
        ops.answers = {c.answer};
        EXPECT_EQ(game.ConfirmDiscard("question"), c.confirmed);
        ASSERT_EQ(ops.boxes.size(), 1u);
        EXPECT_EQ(ops.boxes[0].text, "question");
        EXPECT_EQ(ops.boxes[0].code, 36);
        EXPECT_EQ(ops.boxes[0].title, "Mirelda");
        EXPECT_TRUE(game.playing) << "asking alone ends nothing";

        ops.Forget();
        // Discarding shows the whole picture, closes the tune only when music is on, and leaves no
        // game, so the next confirmation asks nothing.
        game.DiscardGame();
        EXPECT_FALSE(game.playing);
        EXPECT_EQ(ops.Count("ShowWholePicture"), 1);
        EXPECT_EQ(ops.Count("CloseMusic"), c.music ? 1 : 0);
        EXPECT_TRUE(game.ConfirmDiscard("question"));
        EXPECT_TRUE(ops.boxes.empty());
    }
}

class GiveUpTest : public PuzzleTest, public testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpTest, AsksFirstAndEndsOnlyOnYes) {
    const GiveUpCase c = GetParam();
    game.musicOn = c.music;
    ops.now = 500;
    Start(5, 100);
    PressCell(game, ops, FindBlank(game).first == 1 ? 2 : FindBlank(game).first - 1,
              FindBlank(game).second);
    // Clearing the log here keeps only what giving up itself logs.
    ops.Forget();
    ops.answers = {c.answer};
    ops.now = 9000;
    game.Game_Reset_Click();

    ASSERT_EQ(ops.boxes.size(), 1u);
    EXPECT_EQ(ops.boxes[0].text,
              "マス数を変更すると現在プレー中のゲームが破棄されます。よろしいですか？");
    EXPECT_EQ(ops.boxes[0].code, 36);
    EXPECT_EQ(ops.boxes[0].title, "Mirelda");
    // Asking records no score and touches neither the move count nor the start tick.
    EXPECT_TRUE(ops.recordedScores.empty());
    EXPECT_EQ(game.moveCount, 1);
    EXPECT_EQ(game.startTick, 500u);

    // On 6 the game ends like a completion, minus the score and message, but with the grid hidden
    // and the whole picture shown.
    if (c.answer == 6) {
        EXPECT_FALSE(game.playing);
        std::vector<std::string> expected =
            Joined({{"MsgBox"}, Repeat("HideGridLine", 30), {"ShowWholePicture"}});
        if (c.music) expected.push_back("CloseMusic");
        EXPECT_EQ(ops.log, expected);
        return;
    }
    // No: the game, its clock and the tune go on as if nothing had been asked.
    EXPECT_TRUE(game.playing);
    EXPECT_EQ(ops.log, std::vector<std::string>{"MsgBox"});
    game.Timer1_Timer();
    // The tick at 9000 ms with the start at 500 gives 8500 ms, which shows as " 8 ": the seconds
    // are truncated.
    EXPECT_EQ(ops.timeCaptions, std::vector<std::string>{" 8 "});
    // A running tick polls the tune only when music is on.
    EXPECT_EQ(ops.Count("PollMusic"), c.music ? 1 : 0);
    const auto [bx, by] = FindBlank(game);
    PressCell(game, ops, bx == 1 ? 2 : bx - 1, by);
    EXPECT_EQ(game.moveCount, 2);
}

// Answer 0 is neither 6 nor 7 and is checked to behave like 7.
INSTANTIATE_TEST_SUITE_P(Answers, GiveUpTest,
                         testing::Values(GiveUpCase{6, true}, GiveUpCase{6, false},
                                         GiveUpCase{7, true}, GiveUpCase{7, false},
                                         GiveUpCase{0, true}));

}  // namespace
}  // namespace zorvat::test
