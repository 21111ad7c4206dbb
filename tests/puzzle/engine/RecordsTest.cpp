// The records a sliding-puzzle game leaves: which keys each event changes, and the events a game
// reports as it starts, is finished (by the player or with hints) and is given up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "puzzle/engine/PuzzleRecords.h"
#include "tests/puzzle/engine/TestSupport.h"

namespace zorvat::test {
namespace {

using Kind = halvoria::RecordChange::Kind;
using Event = PuzzleGameEvent::Kind;

// One slide from the whole picture: panel 15 at (4, 4) beside the blank at (3, 4).
constexpr const char* kOneSlideLeft = "1 2 3 4  5 6 7 8  9 10 11 12  13 14 16 15";

TEST(PuzzleRecordChangesTest, EachEventChangesItsOwnKeys) {
    struct Case {
        PuzzleGameEvent event;
        std::vector<halvoria::RecordChange> changes;
    };
    const std::vector<Case> cases = {
        {{.kind = Event::Started, .panelSize = 4}, {{"Started4", Kind::Count, 0}}},
        {{.kind = Event::GivenUp, .panelSize = 10}, {{"GivenUp10", Kind::Count, 0}}},
        {{.kind = Event::Finished, .panelSize = 5, .slides = 80, .seconds = 61, .score = 700},
         {{"Finished5", Kind::Count, 0},
          {"FewestSlides5", Kind::Lowest, 80},
          {"ShortestTime5", Kind::Lowest, 61}}},
        {{.kind = Event::Finished,
          .panelSize = 8,
          .slides = 300,
          .seconds = 400,
          .score = 500,
          .newBestScore = true},
         {{"Finished8", Kind::Count, 0},
          {"FewestSlides8", Kind::Lowest, 300},
          {"ShortestTime8", Kind::Lowest, 400},
          {"BestScore8", Kind::Highest, 500}}},
        // An assisted game sets no best, whatever it scored.
        {{.kind = Event::Finished, .panelSize = 4, .slides = 20, .seconds = 5, .assisted = true},
         {{"Finished4", Kind::Count, 0}, {"AssistedFinished4", Kind::Count, 0}}},
        // Sizes the menu does not offer keep no records, as they keep no best score.
        {{.kind = Event::Started, .panelSize = 3}, {}},
        {{.kind = Event::Finished, .panelSize = 2, .slides = 1}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordChanges(c.event), c.changes)
            << "event " << static_cast<int>(c.event.kind) << " at size " << c.event.panelSize;
    }
}

TEST(PuzzleRecordChangesTest, StoredRecordsReadBackPerSize) {
    const std::map<std::string, std::string> stored = {
        {"Started5", "7"},
        {"Finished5", "3"},
        {"GivenUp5", "2"},
        {"AssistedFinished5", "1"},
        {"FewestSlides5", "90 2026-12-01"},
        {"ShortestTime5", "75 2026-12-02"},
        {"BestScore5", "880 2026-12-03"},
        {"Started4", "99"},
        {"FewestSlides4", "garbage"},
    };
    const auto lookup = [&](const std::string& key) {
        const auto found = stored.find(key);
        return found == stored.end() ? std::string() : found->second;
    };
    const SizeRecords five = ReadSizeRecords(5, lookup);
    EXPECT_EQ(five.started, 7);
    EXPECT_EQ(five.finished, 3);
    EXPECT_EQ(five.givenUp, 2);
    EXPECT_EQ(five.assistedFinished, 1);
    EXPECT_EQ(five.fewestSlides, (halvoria::DatedBest{90, "2026-12-01"}));
    EXPECT_EQ(five.shortestTime, (halvoria::DatedBest{75, "2026-12-02"}));
    EXPECT_EQ(five.bestScore, (halvoria::DatedBest{880, "2026-12-03"}));
    const SizeRecords four = ReadSizeRecords(4, lookup);
    EXPECT_EQ(four.started, 99);
    EXPECT_TRUE(four.fewestSlides.Empty());
    EXPECT_EQ(BestScoreDateKeys(),
              (std::vector<std::string>{"BestScore4", "BestScore5", "BestScore8", "BestScore10"}));
}

using PuzzleRecordEventsTest = PuzzleTest;

TEST_F(PuzzleRecordEventsTest, AStartedGameIsReportedWithItsSize) {
    game.panelSize = 5;
    game.Game_Start_Click();
    ASSERT_EQ(ops.events.size(), 1U);
    EXPECT_EQ(ops.events[0].kind, Event::Started);
    EXPECT_EQ(ops.events[0].panelSize, 5);
}

TEST_F(PuzzleRecordEventsTest, AFinishedGameIsReportedBeforeItsBoxWithTheClocksSeconds) {
    StartOn(kOneSlideLeft);
    ops.keepScore = true;
    ops.now = 12'999;
    PressCell(game, ops, 4, 4);
    ASSERT_FALSE(game.playing);
    ASSERT_EQ(ops.events.size(), 1U);
    const PuzzleGameEvent& event = ops.events[0];
    EXPECT_EQ(event.kind, Event::Finished);
    EXPECT_EQ(event.panelSize, 4);
    EXPECT_EQ(event.slides, 1);
    EXPECT_EQ(event.seconds, 12);
    EXPECT_EQ(event.score, ops.recordedScores.at(0).second);
    EXPECT_FALSE(event.assisted);
    EXPECT_TRUE(event.newBestScore);
    // Kept before the box opens: a display lost while it is up cannot take it.
    EXPECT_EQ(ops.eventsAfterBoxes, std::vector<std::size_t>{0});
    EXPECT_EQ(ops.boxes.size(), 1U);
}

TEST_F(PuzzleRecordEventsTest, AGameFinishedByAHintIsAssistedWithNoBest) {
    StartOn(kOneSlideLeft);
    ops.keepScore = true;
    game.HintPress({4, 4});
    ASSERT_EQ(ops.events.size(), 1U);
    EXPECT_EQ(ops.events[0].kind, Event::Finished);
    EXPECT_TRUE(ops.events[0].assisted);
    EXPECT_FALSE(ops.events[0].newBestScore);
    EXPECT_TRUE(ops.recordedScores.empty());
}

TEST_F(PuzzleRecordEventsTest, AGameIsGivenUpOnlyWhenThePlayerSaysYes) {
    Start(4, 30);
    ops.answers = {7};
    game.Game_Reset_Click();
    EXPECT_TRUE(ops.events.empty());
    EXPECT_TRUE(game.playing);
    ops.answers = {6};
    game.Game_Reset_Click();
    ASSERT_EQ(ops.events.size(), 1U);
    EXPECT_EQ(ops.events[0].kind, Event::GivenUp);
    EXPECT_EQ(ops.events[0].panelSize, 4);
    // With no game running there is nothing to give up.
    game.Game_Reset_Click();
    game.DiscardGame();
    EXPECT_EQ(ops.events.size(), 1U);
}

TEST_F(PuzzleRecordEventsTest, AGameDiscardedByASizeChangeCountsAtItsOwnSize) {
    Start(8, 30);
    // The window sets the new size before it discards the game.
    game.panelSize = 4;
    game.DiscardGame();
    ASSERT_EQ(ops.events.size(), 1U);
    EXPECT_EQ(ops.events[0].kind, Event::GivenUp);
    EXPECT_EQ(ops.events[0].panelSize, 8);
}

}  // namespace
}  // namespace zorvat::test
