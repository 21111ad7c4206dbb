// The records a tile game leaves: which keys each event changes, and the events a game reports
// as it is dealt, cleared (once, even after a take-back) and given up, with and without hints.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/tiles/engine/TileTestSupport.h"
#include "tiles/engine/TileRecords.h"

namespace quendle::test {
namespace {

using Kind = halvoria::RecordChange::Kind;
using Event = TileGameEvent::Kind;

// Each case lists every key change RecordChanges must return, in order: counts carry 0, and
// Highest changes carry the game's score. A clear with newBestScore also raises BestScore, and an
// assisted game replaces all of its Highest changes with an Assisted count.
TEST(TileRecordChangesTest, EachEventChangesItsOwnKeys) {
    struct Case {
        TileGameEvent event;
        std::vector<halvoria::RecordChange> changes;
    };
    const std::vector<Case> cases = {
        {{.kind = Event::Started}, {{"Started", Kind::Count, 0}}},
        {{.kind = Event::Cleared, .score = 5104},
         {{"Cleared", Kind::Count, 0}, {"BestClear", Kind::Highest, 5104}}},
        {{.kind = Event::Cleared, .score = 6000, .newBestScore = true},
         {{"Cleared", Kind::Count, 0},
          {"BestClear", Kind::Highest, 6000},
          {"BestScore", Kind::Highest, 6000}}},
        {{.kind = Event::GivenUp, .score = 800},
         {{"GivenUp", Kind::Count, 0}, {"BestGiveUp", Kind::Highest, 800}}},
        {{.kind = Event::GivenUp, .score = 900, .assisted = true},
         {{"GivenUp", Kind::Count, 0}, {"Assisted", Kind::Count, 0}}},
        {{.kind = Event::Cleared, .score = 9000, .assisted = true},
         {{"Cleared", Kind::Count, 0}, {"Assisted", Kind::Count, 0}}},
    };
    for (const Case& c : cases) {
        // The message names the event's kind as a number and its score, so a failing case can be
        // told apart from the others.
        EXPECT_EQ(RecordChanges(c.event), c.changes)
            << "event " << static_cast<int>(c.event.kind) << " scoring " << c.event.score;
    }
}

// Each record is read through a lookup by key. A best is stored as a score followed by a date, and
// a value that does not parse must read back as an empty best.
TEST(TileRecordChangesTest, StoredRecordsReadBack) {
    const std::map<std::string, std::string> stored = {
        {"Started", "9"},
        {"Cleared", "2"},
        {"GivenUp", "5"},
        {"Assisted", "1"},
        {"BestClear", "5200 2026-11-30"},
        {"BestGiveUp", "damaged"},
        {"BestScore", "5200 2026-11-30"},
    };
    const TileRecords records = ReadTileRecords([&](const std::string& key) {
        const auto found = stored.find(key);
        // A key missing from the map reads as an empty string.
        return found == stored.end() ? std::string() : found->second;
    });
    EXPECT_EQ(records.started, 9);
    EXPECT_EQ(records.cleared, 2);
    EXPECT_EQ(records.givenUp, 5);
    EXPECT_EQ(records.assisted, 1);
    EXPECT_EQ(records.bestClear, (halvoria::DatedBest{5200, "2026-11-30"}));
    EXPECT_TRUE(records.bestGiveUp.Empty());
    EXPECT_EQ(records.bestScore, (halvoria::DatedBest{5200, "2026-11-30"}));
}

// Only a pair of 3s in the bottom-left corner remains, so removing it clears the board.
const Rows kLastPair = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "33..................",
};

class TileRecordEventsTest : public testing::Test {
  protected:
    TileRecordEventsTest() : game(ops) {}
    // Puts one layout in all three boards and on the picture without recording drawing calls, then
    // runs the game at the given score.
    void Start(const Rows& rows, std::int32_t score) {
        SetAll(game, rows);
        ops.board.Show(rows);
        game.score = score;
        game.playing = true;
    }
    // Declared before game because game's constructor takes ops, and members are built in
    // declaration order.
    RecordingOps ops;
    TileGame game;
};

TEST_F(TileRecordEventsTest, ADealIsAStartedGame) {
    // A deal reports Started even while a game is already running.
    game.GameStart_Click();
    game.GameStart_Click();
    EXPECT_EQ(ops.events,
              (std::vector<TileGameEvent>{{.kind = Event::Started}, {.kind = Event::Started}}));
}

TEST_F(TileRecordEventsTest, AClearIsReportedBeforeItsBoxAndOnlyOnce) {
    Start(kLastPair, 100);
    game.hiScore = 5000;
    // The pair adds 4 to 100, and the clear bonus brings the score to 5104. That is above 5000, so
    // newBestScore is set.
    Click(game, 0, 9);
    const TileGameEvent cleared{.kind = Event::Cleared, .score = 5104, .newBestScore = true};
    EXPECT_EQ(ops.events, std::vector<TileGameEvent>{cleared});
    // Zero means the event was recorded before the clear's box opened.
    EXPECT_EQ(ops.eventsAfterBoxes, std::vector<std::size_t>{0});
    // Taken back and cleared again: still the one game.
    game.ReturnGame_Click();
    Click(game, 0, 9);
    EXPECT_EQ(ops.events.size(), 1U);
}

// Answer 7 declines the give-up question and answer 6 accepts it.
TEST_F(TileRecordEventsTest, AGiveUpIsReportedWithItsScoreOnlyAfterYes) {
    Rows tenTiles = EmptyRows();
    tenTiles[9] = "0123012301..........";
    Start(tenTiles, 1000);
    game.hiScore = 1050;
    ops.answers = {7};
    game.GameReset_Click();
    EXPECT_TRUE(ops.events.empty());
    ops.answers = {6};
    game.GameReset_Click();
    // Ten tiles left add (20 - 10) squared.
    const TileGameEvent givenUp{.kind = Event::GivenUp, .score = 1100, .newBestScore = true};
    EXPECT_EQ(ops.events, std::vector<TileGameEvent>{givenUp});
    // Kept before the new best's box opens (after the question's).
    EXPECT_EQ(ops.eventsAfterBoxes, std::vector<std::size_t>{2});
}

TEST_F(TileRecordEventsTest, AnAssistedGameIsReportedAsAssistedWithNoBest) {
    Start(kLastPair, 100);
    // The hint marks the running game as assisted, so the clear reports assisted without a new
    // best.
    game.HintShown();
    Click(game, 0, 9);
    const TileGameEvent cleared{.kind = Event::Cleared, .score = 5104, .assisted = true};
    EXPECT_EQ(ops.events, std::vector<TileGameEvent>{cleared});
    EXPECT_EQ(game.hiScore, 0);
}

TEST_F(TileRecordEventsTest, OnlyAClearedBestScoreIsReported) {
    game.hiScore = 4321;
    // A declined question clears nothing and reports nothing. Only the accepted one counts as a
    // clear.
    ops.answers = {7};
    game.HScoreClear_Click();
    EXPECT_EQ(ops.bestScoreClears, 0);
    ops.answers = {6};
    game.HScoreClear_Click();
    EXPECT_EQ(ops.bestScoreClears, 1);
}

}  // namespace
}  // namespace quendle::test
