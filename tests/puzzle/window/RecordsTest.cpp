// The puzzle's records: kept in the store as games start, finish and are given up, shown by
// "記録..." a row a grid size (again after a restart), an assisted game counted with no best,
// the records' own clearing question, and two windows on one store keeping each other's counts.
#include <QLocale>
#include <QSignalSpy>

#include "WindowFixture.h"
#include "common/qt/PlayerRecords.h"
#include "tests/support/RecordsWindow.h"

namespace zorvat::testing {
namespace {

using halvoria::testing::OpenRecords;
using halvoria::testing::ShownRecords;

constexpr int kSearchWaitMs = 300000;

class RecordsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Dates in the Japanese short form, whatever the machine's language.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        today = [] { return QDate(2026, 12, 13); };
        // One shuffle slide: pressing the corner cell slides the panel back and finishes.
        Store({{"RefreshTimes", "1"}, {"PanelSize", "4"}});
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        WindowTest::TearDown();
    }

    // Starts a game on the window's grid size and finishes it with one slide after `seconds`.
    void FinishGame(ZorvatFrm& window, std::uint32_t seconds) {
        window.Game_Start_Click();
        ASSERT_TRUE(window.Game().playing);
        now += seconds * 1000;
        const int n = window.Game().panelSize;
        window.Pic_MouseDown(1, 0, static_cast<float>((n - 0.5) * window.PicBox().Width() / n),
                             static_cast<float>((n - 0.5) * window.PicBox().Height() / n));
        ASSERT_FALSE(window.Game().playing);
        ASSERT_EQ(window.Game().moveCount, 1);
    }

    static QString InRecords(const QString& key) {
        return halvoria::testing::IniValue(
            halvoria::testing::StoreFileText(halvoria::SettingsStore().FileName()),
            QString::fromUtf8(kRecordsSection), key);
    }

    static QStringList EmptyRow(const char* size) {
        return {QString::fromUtf8(size), "—", "—", "—", "0", "0", "0", "0"};
    }
};

TEST_F(RecordsTest, TheWindowShowsARowASizeAfterGamesAndAfterARestart) {
    ZorvatFrm& window = Open();
    FinishGame(window, 12);
    window.Game_Start_Click();
    answers = {6};  // give up: Yes
    window.Game_Reset_Click();
    ASSERT_FALSE(window.Game().playing);
    window.MassSize_Click(1);  // 5 x 5
    FinishGame(window, 30);
    // Each change is in the file as it happens, not only at close.
    EXPECT_EQ(InRecords("Started4"), "2");
    EXPECT_EQ(InRecords("GivenUp4"), "1");
    EXPECT_EQ(InRecords("FewestSlides5"), "1 2026-12-13");

    // One slide: 1010 points less a tenth a second.
    ASSERT_EQ(window.HiScores().hiScores[1], 1008);
    ASSERT_EQ(window.HiScores().hiScores[2], 1006);
    const std::vector<QStringList> rows = {
        {"４×４", "1,008（2026/12/13）", "1 手（2026/12/13）", "12 秒（2026/12/13）", "2", "1", "1",
         "0"},
        {"５×５", "1,006（2026/12/13）", "1 手（2026/12/13）", "30 秒（2026/12/13）", "1", "1", "0",
         "0"},
        EmptyRow("８×８"),
        EmptyRow("１０×１０"),
    };
    for (const bool restarted : {false, true}) {
        if (restarted) {
            window.close();
            Open();
        }
        const ShownRecords shown = OpenRecords(*Window().Menu().Records);
        ASSERT_TRUE(shown.opened);
        EXPECT_TRUE(shown.closedByEscape);
        EXPECT_EQ(shown.title, "記録");
        EXPECT_EQ(shown.tableName, "記録");
        EXPECT_EQ(shown.columns, (QStringList{"ハイスコア", "最少手数", "最短時間", "開始",
                                              "クリア", "中断", "ヒント使用クリア"}));
        EXPECT_EQ(shown.rows, rows) << "restarted: " << restarted;
        EXPECT_EQ(shown.tableRole, "table");
        EXPECT_EQ(shown.spokenHeaders, shown.columns);
        EXPECT_EQ(shown.spokenCells.value(1), "1 手（2026/12/13）");
        EXPECT_EQ(shown.spokenCells.count("記録なし"), 2 * 3) << "the empty bests are named";
    }
}

TEST_F(RecordsTest, TheItemFollowsTheHintAndHasNoShortcut) {
    ZorvatFrm& window = Open();
    const QList<QAction*> items = window.Menu().Game->actions();
    const qsizetype hint = items.indexOf(window.Menu().Hint);
    ASSERT_GE(hint, 0);
    EXPECT_EQ(items.value(hint + 1), window.Menu().Records);
    EXPECT_TRUE(items.value(hint + 2)->isSeparator());
    EXPECT_EQ(window.Menu().Records->text(), "記録...");
    EXPECT_TRUE(window.Menu().Records->shortcut().isEmpty());
    EXPECT_TRUE(window.Menu().Records->isEnabled());
}

TEST_F(RecordsTest, AGameFinishedByAHintIsAssistedAndSetsNoBest) {
    Store({{"PanelSize", "5"}});
    ZorvatFrm& window = Open();
    window.Game_Start_Click();
    QSignalSpy ended(&window, &ZorvatFrm::HintSearchEnded);
    Key(Qt::Key_H);
    ASSERT_TRUE(ended.wait(kSearchWaitMs));
    ASSERT_FALSE(window.Game().playing);
    EXPECT_EQ(window.HiScores().hiScores[2], 0);
    EXPECT_EQ(InFile("HiScore2"), "<absent>");
    EXPECT_EQ(InRecords("Finished5"), "1");
    EXPECT_EQ(InRecords("AssistedFinished5"), "1");
    EXPECT_EQ(InRecords("FewestSlides5"), "<absent>");
    EXPECT_EQ(InRecords("ShortestTime5"), "<absent>");
    const ShownRecords shown = OpenRecords(*window.Menu().Records);
    ASSERT_EQ(shown.rows.size(), 4U);
    EXPECT_EQ(shown.rows[1], (QStringList{"５×５", "—", "—", "—", "1", "1", "0", "1"}));
}

TEST_F(RecordsTest, TheRecordsAreClearedOnlyWhenTheirOwnQuestionIsAnsweredYes) {
    ZorvatFrm& window = Open();
    FinishGame(window, 5);
    ASSERT_EQ(InRecords("BestScore4").section(' ', 1), "2026-12-13");
    const std::string first = kClearBestScoresQuestion;
    const std::string second = halvoria::ClearRecordsQuestion();

    // No to the best scores: nothing cleared, no second question.
    boxes.clear();
    answers = {7};
    window.HiscoreClear_Click();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_NE(InFile("HiScore1"), "0");

    // Yes, then No: the best scores and their dates go, the other records stay.
    boxes.clear();
    answers = {6, 7};
    window.HiscoreClear_Click();
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0], (Box{first, 36, "Mirelda"}));
    EXPECT_EQ(boxes[1], (Box{second, 36, "Mirelda"}));
    EXPECT_EQ(InFile("HiScore1"), "0");
    EXPECT_EQ(InRecords("BestScore4"), "<absent>");
    EXPECT_EQ(InRecords("Started4"), "1");
    EXPECT_EQ(InRecords("FewestSlides4"), "1 2026-12-13");

    // Yes, then Yes: the records go too, and the window shows none.
    answers = {6, 6};
    window.HiscoreClear_Click();
    EXPECT_EQ(InRecords("Started4"), "<absent>");
    EXPECT_EQ(InRecords("FewestSlides4"), "<absent>");
    const ShownRecords shown = OpenRecords(*window.Menu().Records);
    ASSERT_EQ(shown.rows.size(), 4U);
    EXPECT_EQ(shown.rows[0], EmptyRow("４×４"));
}

// Two copies of the game at once: each adds to the counts the file holds, and neither's close
// takes the other's records back.
TEST_F(RecordsTest, TwoWindowsOnOneStoreKeepEachOthersRecords) {
    ZorvatFrm& first = Open();
    auto second = std::make_unique<ZorvatFrm>(Environment());
    first.Game_Start_Click();
    second->Game_Start_Click();
    answers = {6};
    first.Game_Reset_Click();
    now += 40000;
    second->Pic_MouseDown(1, 0, static_cast<float>(3.5 * second->PicBox().Width() / 4),
                          static_cast<float>(3.5 * second->PicBox().Height() / 4));
    ASSERT_FALSE(second->Game().playing);
    FinishGame(first, 9);
    second->close();
    second.reset();
    first.close();
    EXPECT_EQ(InRecords("Started4"), "3");
    EXPECT_EQ(InRecords("GivenUp4"), "1");
    EXPECT_EQ(InRecords("Finished4"), "2");
    EXPECT_EQ(InRecords("ShortestTime4"), "9 2026-12-13");
}

}  // namespace
}  // namespace zorvat::testing
