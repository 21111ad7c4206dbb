// The tile game's records: kept in the store as games are dealt, cleared and given up, shown by
// "記録..." (again after a restart, and beside the puzzle's records in the same file), an
// assisted game counted with no best, and the records' own clearing question.
#include <QLocale>
#include <QSignalSpy>
#include <chrono>

#include "common/qt/PlayerRecords.h"
#include "common/qt/SettingsStore.h"
#include "tests/support/RecordsWindow.h"
#include "tests/tiles/window/Form1Fixture.h"
#include "tiles/engine/TileRecords.h"

namespace quendle::testing {

using halvoria::testing::OpenRecords;
using halvoria::testing::ShownRecords;

// The left half of one kind, the right half of another: two presses clear the board.
Layout TwoHalves() { return Layout(10, std::string(10, '0') + std::string(10, '2')); }

class Form1RecordsTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        today_ = [] { return QDate(2026, 12, 13); };
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        Form1Test::TearDown();
    }

    static QString InRecords(const QString& key) {
        return halvoria::testing::IniValue(halvoria::testing::StoreFileText(IniPath()),
                                           QString::fromUtf8(kRecordsSection), key);
    }

    // Deals and clears the two halves, the second closing up to the left: 10000 + 10000 + the
    // clear's 5000.
    void ClearAGame() {
        form_->Menu().GameStart->trigger();
        PressCell(0, 9);
        PressCell(0, 9);
        ASSERT_FALSE(Game().playing);
        ASSERT_EQ(Game().score, 25000);
    }

    static std::vector<QStringList> Rows(const QString& best, const QString& clear,
                                         const QString& giveUp, const QStringList& counts) {
        return {{"ハイスコア", best},
                {"クリアの最高得点", clear},
                {"ギブアップの最高得点", giveUp},
                {"開始したゲーム", counts[0]},
                {"クリアしたゲーム", counts[1]},
                {"ギブアップしたゲーム", counts[2]},
                {"ヒントを使ったゲーム", counts[3]}};
    }
};

TEST_F(Form1RecordsTest, TheWindowShowsTheRecordsAfterGamesAndAfterARestart) {
    // The puzzle's records in the same file, as if it ran alongside.
    {
        halvoria::SettingsStore store;
        store.SaveSetting("ZorvatRecords", "Started4", "7");
        store.Flush();
    }
    Open(TwoHalves());
    ClearAGame();
    // A take-back of the clear and the same clear again is still one game.
    form_->Menu().ReturnGame->trigger();
    PressCell(0, 9);
    form_->Menu().GameStart->trigger();
    PressCell(0, 9);
    answers_ = {6};
    form_->Menu().GameReset->trigger();
    ASSERT_FALSE(Game().playing);
    // Each change is in the file as it happens, not only at close.
    EXPECT_EQ(InRecords("Started"), "2");
    EXPECT_EQ(InRecords("Cleared"), "1");
    EXPECT_EQ(InRecords("BestGiveUp"), "10000 2026-12-13");

    const std::vector<QStringList> rows = Rows("25,000（2026/12/13）", "25,000（2026/12/13）",
                                               "10,000（2026/12/13）", {"2", "1", "1", "0"});
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Close();
            Open();
        }
        const ShownRecords shown = OpenRecords(*form_->Menu().Records);
        ASSERT_TRUE(shown.opened);
        EXPECT_TRUE(shown.closedByEscape);
        EXPECT_EQ(shown.title, "記録");
        EXPECT_EQ(shown.tableName, "記録");
        EXPECT_EQ(shown.columns, QStringList{"記録"});
        EXPECT_EQ(shown.rows, rows) << "restarted: " << restarted;
    }
    EXPECT_EQ(halvoria::testing::IniValue(halvoria::testing::StoreFileText(IniPath()),
                                          "ZorvatRecords", "Started4"),
              "7");
}

TEST_F(Form1RecordsTest, AGameClearedWithAHintIsAssistedAndSetsNoBest) {
    Open(TwoHalves());
    form_->Menu().GameStart->trigger();
    form_->SetHintLimits({std::chrono::hours(1), 300});
    QSignalSpy hinted(form_.get(), &Form1::HintShown);
    form_->Menu().Hint->trigger();
    ASSERT_TRUE(hinted.wait(30000)) << "no hint came back";
    PressCell(0, 9);
    PressCell(0, 9);
    ASSERT_FALSE(Game().playing);
    EXPECT_EQ(Game().hiScore, 0);
    EXPECT_EQ(InRecords("Cleared"), "1");
    EXPECT_EQ(InRecords("Assisted"), "1");
    EXPECT_EQ(InRecords("BestClear"), "<absent>");
    EXPECT_EQ(InRecords("BestScore"), "<absent>");
    const ShownRecords shown = OpenRecords(*form_->Menu().Records);
    EXPECT_EQ(shown.rows, Rows("—", "—", "—", {"1", "1", "0", "1"}));
    EXPECT_EQ(shown.spokenCells.count("記録なし"), 3);
}

TEST_F(Form1RecordsTest, TheRecordsAreClearedOnlyWhenTheirOwnQuestionIsAnsweredYes) {
    Open(TwoHalves());
    ClearAGame();
    const Box second{halvoria::ClearRecordsQuestion(), 36, "Colvane"};

    // Yes, then No: the best score and its date go, the other records stay.
    boxes_.clear();
    answers_ = {6, 7};
    form_->Menu().HScoreClear->trigger();
    EXPECT_EQ(boxes_, (std::vector<Box>{{kClearQuestion, 36, "Colvane"}, second}));
    EXPECT_EQ(HiscoreInFile(), "0");
    EXPECT_EQ(InRecords("BestScore"), "<absent>");
    EXPECT_EQ(InRecords("BestClear"), "25000 2026-12-13");
    EXPECT_EQ(InRecords("Started"), "1");

    // Yes, then Yes: the records go too.
    answers_ = {6, 6};
    form_->Menu().HScoreClear->trigger();
    EXPECT_EQ(InRecords("BestClear"), "<absent>");
    EXPECT_EQ(InRecords("Started"), "<absent>");
    const ShownRecords shown = OpenRecords(*form_->Menu().Records);
    EXPECT_EQ(shown.rows, Rows("—", "—", "—", {"0", "0", "0", "0"}));
}

}  // namespace quendle::testing
