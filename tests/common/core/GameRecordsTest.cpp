// The player's records: which value beats a best, how two records of one kind merge, the stored
// text of a best and a counter, and one key's change after a game.
#include <gtest/gtest.h>

#include <string>

#include "common/core/GameRecords.h"

namespace halvoria {
namespace {

TEST(GameRecordsTest, ValueBeatsABestOnlyWhenStrictlyBetter) {
    const DatedBest fifty{50, "2026-01-02"};
    struct Case {
        std::int32_t value;
        DatedBest held;
        BestIs better;
        bool beats;
    };
    const Case cases[] = {
        {49, fifty, BestIs::Lowest, true},   {50, fifty, BestIs::Lowest, false},
        {51, fifty, BestIs::Lowest, false},  {51, fifty, BestIs::Highest, true},
        {50, fifty, BestIs::Highest, false}, {49, fifty, BestIs::Highest, false},
        {0, {}, BestIs::Highest, true},      {999999, {}, BestIs::Lowest, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Beats(c.value, c.held, c.better), c.beats)
            << c.value << " against " << WriteDatedBest(c.held);
    }
}

TEST(GameRecordsTest, MergeKeepsTheBetterAndOnATieTheEarlierDate) {
    const DatedBest early{40, "2026-03-01"};
    const DatedBest lateSame{40, "2026-03-09"};
    const DatedBest lateHigher{45, "2026-03-09"};
    EXPECT_EQ(BetterOf(early, lateSame, BestIs::Lowest), early);
    EXPECT_EQ(BetterOf(lateSame, early, BestIs::Lowest), early);
    EXPECT_EQ(BetterOf(early, lateHigher, BestIs::Lowest), early);
    EXPECT_EQ(BetterOf(early, lateHigher, BestIs::Highest), lateHigher);
    EXPECT_EQ(BetterOf(lateHigher, early, BestIs::Highest), lateHigher);
    EXPECT_EQ(BetterOf({}, early, BestIs::Highest), early);
    EXPECT_EQ(BetterOf(early, {}, BestIs::Lowest), early);
}

TEST(GameRecordsTest, StoredBestsReadBackAndDamagedOnesReadEmpty) {
    const DatedBest best{57, "2026-12-13"};
    EXPECT_EQ(WriteDatedBest(best), "57 2026-12-13");
    EXPECT_EQ(ReadDatedBest("57 2026-12-13"), best);
    EXPECT_EQ(ReadDatedBest("0 2024-02-29"), (DatedBest{0, "2024-02-29"}));
    EXPECT_EQ(WriteDatedBest({}), "");
    for (const char* damaged :
         {"", "57", "57 ", "-3 2026-12-13", "x 2026-12-13", "57 2026-13-01", "57 2025-02-29",
          "57 2026-12-13 ", "57 26-12-13", "57 2026/12/13", "99999999999 2026-12-13"}) {
        EXPECT_TRUE(ReadDatedBest(damaged).Empty()) << '"' << damaged << '"';
    }
}

TEST(GameRecordsTest, DatesAreIsoTextOfRealDays) {
    EXPECT_EQ(IsoDate(2026, 12, 13), "2026-12-13");
    EXPECT_EQ(IsoDate(987, 1, 2), "0987-01-02");
    EXPECT_EQ(IsoDate(2024, 2, 29), "2024-02-29");
    EXPECT_EQ(IsoDate(2100, 2, 29), "");
    EXPECT_EQ(IsoDate(2026, 4, 31), "");
    EXPECT_EQ(IsoDate(2026, 0, 1), "");
}

TEST(GameRecordsTest, ChangesApplyToWhatIsStoredNow) {
    using Kind = RecordChange::Kind;
    const std::string today = "2026-12-13";
    struct Case {
        const char* stored;
        RecordChange change;
        const char* after;
    };
    const Case cases[] = {
        {"", {"Started4", Kind::Count, 0}, "1"},
        {"41", {"Started4", Kind::Count, 0}, "42"},
        {"junk", {"Started4", Kind::Count, 0}, "1"},
        {"-5", {"Started4", Kind::Count, 0}, "1"},
        {"2147483647", {"Started4", Kind::Count, 0}, "2147483647"},
        {"", {"FewestSlides4", Kind::Lowest, 80}, "80 2026-12-13"},
        {"90 2026-01-01", {"FewestSlides4", Kind::Lowest, 80}, "80 2026-12-13"},
        {"80 2026-01-01", {"FewestSlides4", Kind::Lowest, 80}, "80 2026-01-01"},
        {"70 2026-01-01", {"FewestSlides4", Kind::Lowest, 80}, "70 2026-01-01"},
        {"damaged", {"FewestSlides4", Kind::Lowest, 80}, "80 2026-12-13"},
        {"300 2026-01-01", {"BestClear", Kind::Highest, 300}, "300 2026-01-01"},
        {"300 2026-01-01", {"BestClear", Kind::Highest, 301}, "301 2026-12-13"},
        {"300 2026-01-01", {"BestClear", Kind::Highest, 299}, "300 2026-01-01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApplyChange(c.stored, c.change, today), c.after)
            << c.change.key << " on \"" << c.stored << '"';
    }
    // Without a date a best is kept as stored, never set undated.
    EXPECT_EQ(ApplyChange("", {"BestClear", Kind::Highest, 5}, ""), "");
}

}  // namespace
}  // namespace halvoria
