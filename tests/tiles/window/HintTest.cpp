// Window tests of the tile game's additions: the note over a stuck board, the hint (H and its menu
// item, taking it, an assisted game's boxes, searches dropped or cancelled), and the preview's tip
// after removals and take-backs and where it is placed.
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <chrono>

#include "tests/tiles/window/Form1Fixture.h"
#include "tiles/engine/TileText.h"

namespace quendle::testing {

const std::string kAssistedLine = "\r\nヒントを使ったゲームの得点は記録されません。";

// Only the bottom row holds coins: a pair, then singles.
Layout LastPairThenSingles() {
    Layout rows(10, std::string(20, '.'));
    rows[9] = "0012................";
    return rows;
}

class Form1HintTest : public Form1Test {
  protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
    // A move to the cell's centre, from a corner of it first: a move to where the pointer
    // already is would not reach the window.
    void Hover(int x, int y) {
        QTest::mouseMove(&form_->GamePicBox(), QPoint(25 * x + 2, 25 * y + 2));
        QTest::mouseMove(&form_->GamePicBox(), QPoint(25 * x + 12, 25 * y + 12));
    }
    // A search bounded by rollouts alone gives the same hint on any machine.
    void RepeatableHints() { form_->SetHintLimits({std::chrono::hours(1), 300}); }
    // H, then the suggestion on the board.
    void AskHint() {
        QSignalSpy shown(form_.get(), &Form1::HintShown);
        Key(Qt::Key_H);
        ASSERT_TRUE(shown.wait(30000)) << "no hint came back";
    }
    std::string BoardDescription() {
        return QAccessible::queryAccessibleInterface(&form_->GamePicBox())
            ->text(QAccessible::Description)
            .toStdString();
    }
    // The tip, in the client area, covers no cell of the group it names and neither counter.
    void ExpectTipClear() {
        const QLabel& tip = form_->PreviewTip();
        ASSERT_TRUE(tip.isVisible());
        const QRect place = tip.geometry();
        const QPoint board = form_->GamePicBox().pos();
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 10; ++y)
                if (form_->Preview().member[x][y]) {
                    EXPECT_FALSE(
                        place.intersects(QRect(board + QPoint(25 * x, 25 * y), QSize(25, 25))))
                        << "the tip covers cell " << x << "," << y;
                }
        EXPECT_FALSE(place.intersects(form_->ScoreLbl().geometry()));
        EXPECT_FALSE(place.intersects(form_->HScoreLbl().geometry()));
        EXPECT_TRUE(QRect(board, QSize(501, 251)).contains(place));
    }
};

TEST_F(Form1HintTest, TheStuckNoteShowsUntilTheBoardChanges) {
    Open(Checkerboard());
    Key(Qt::Key_F2);
    EXPECT_TRUE(form_->StuckNote().isVisible()) << "a checkerboard has no group";
    SetBoard(LastPairThenSingles());
    Key(Qt::Key_Up);  // the window reads the new board
    EXPECT_FALSE(form_->StuckNote().isVisible());
    PressCell(0, 9);
    ASSERT_EQ(Game().score, 4);
    EXPECT_TRUE(Game().playing) << "the game still runs";
    EXPECT_TRUE(form_->StuckNote().isVisible());
    EXPECT_EQ(form_->StuckNote().text().toStdString(), kStuckNote);
    EXPECT_NE(BoardDescription().find(kStuckNote), std::string::npos);
    EXPECT_FALSE(form_->Menu().Hint->isEnabled());
    // The note takes no focus and no presses: the board keeps both.
    EXPECT_EQ(QApplication::focusWidget(), &form_->GamePicBox());
    EXPECT_TRUE(form_->StuckNote().testAttribute(Qt::WA_TransparentForMouseEvents));

    Key(Qt::Key_Z, Qt::ControlModifier);  // the take-back brings the pair back
    EXPECT_FALSE(form_->StuckNote().isVisible());
    EXPECT_EQ(BoardDescription().find(kStuckNote), std::string::npos);

    PressCell(0, 9);
    EXPECT_TRUE(form_->StuckNote().isVisible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(form_->StuckNote().isVisible());
    EXPECT_TRUE(Game().playing);

    // A give-up still ends it with the usual bonus, 18 squared for the two coins left.
    answers_.push_back(6);
    Key(Qt::Key_F3);
    EXPECT_EQ(Game().score, 4 + 18 * 18);
    EXPECT_FALSE(form_->StuckNote().isVisible());
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0].text, kGiveUpQuestion) << "no hint was shown: the plain question";
}

TEST_F(Form1HintTest, HAndTheMenuItemShowTheSuggestionAndASecondHTakesIt) {
    Open(Checkerboard());
    EXPECT_FALSE(form_->Menu().Hint->isEnabled()) << "no game yet";
    Key(Qt::Key_F2);
    RepeatableHints();
    Layout rows = Checkerboard();
    rows[9].replace(0, 12, "001111111111");
    SetBoard(rows);
    Key(Qt::Key_Up);  // the window reads the new board
    ASSERT_TRUE(form_->Menu().Hint->isEnabled());

    AskHint();
    ASSERT_TRUE(form_->Cursor().Shown());
    const int x = form_->Cursor().X();
    const int y = form_->Cursor().Y();
    const GroupPreview suggested = Game().PreviewGroup(x, y);
    ASSERT_GT(suggested.size, 1) << "the cursor rests on a group";
    EXPECT_EQ(form_->Preview().size, suggested.size);
    EXPECT_EQ(form_->PreviewText().toStdString(), PreviewCaption(suggested));
    EXPECT_TRUE(form_->PreviewTip().isVisible());
    EXPECT_TRUE(Game().Assisted()) << "the player saw the answer";
    EXPECT_EQ(Game().score, 0) << "showing takes nothing";

    Key(Qt::Key_H);
    EXPECT_EQ(Game().score, suggested.points);

    // The menu item asks the same search; Space takes its suggestion as a press does.
    QSignalSpy shown(form_.get(), &Form1::HintShown);
    form_->Menu().Hint->trigger();
    ASSERT_TRUE(shown.wait(30000));
    const GroupPreview next = Game().PreviewGroup(form_->Cursor().X(), form_->Cursor().Y());
    ASSERT_GT(next.size, 1);
    Key(Qt::Key_Space);
    EXPECT_EQ(Game().score, suggested.points + next.points);
}

TEST_F(Form1HintTest, AGameClearedWithHintsStoresNoBest) {
    // The left half of one kind, the right half of another: two removals clear the board.
    Open(Layout(10, std::string(10, '0') + std::string(10, '2')));
    Key(Qt::Key_F2);
    RepeatableHints();
    AskHint();
    Key(Qt::Key_H);
    EXPECT_EQ(Game().score, 10000);
    AskHint();
    Key(Qt::Key_Space);
    EXPECT_FALSE(Game().playing);
    EXPECT_EQ(Game().score, 25000);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, kCongratulations + kAssistedLine);
    EXPECT_EQ(HScore(), "0");
    Key(Qt::Key_F4);
    EXPECT_EQ(Stored("Hiscore"), "0");
}

TEST_F(Form1HintTest, ASearchForABoardThatChangedIsDropped) {
    Open(Checkerboard());
    Key(Qt::Key_F2);
    Layout rows = Checkerboard();
    rows[9].replace(0, 12, "001111111111");
    SetBoard(rows);
    Key(Qt::Key_Up);  // the window reads the new board
    form_->SetHintLimits({std::chrono::hours(1), 1000000000});
    QSignalSpy shown(form_.get(), &Form1::HintShown);
    Key(Qt::Key_H);
    EXPECT_TRUE(form_->HintSearching());
    PressCell(0, 9);  // the board changes before the answer
    EXPECT_FALSE(form_->HintSearching());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 0);
    EXPECT_FALSE(form_->Cursor().Shown());
    EXPECT_FALSE(Game().Assisted());
}

TEST_F(Form1HintTest, ClosingDuringASearchEndsIt) {
    Open(Checkerboard());
    Key(Qt::Key_F2);
    Layout rows = Checkerboard();
    rows[9].replace(0, 2, "00");
    SetBoard(rows);
    Key(Qt::Key_Up);  // the window reads the new board
    form_->SetHintLimits({std::chrono::hours(1), 1000000000});
    Key(Qt::Key_H);
    ASSERT_TRUE(form_->HintSearching());
    Key(Qt::Key_F4);  // returns only once the search has stopped: it must not wait out its bounds
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(form_->HintSearching());
    form_.reset();
}

TEST_F(Form1HintTest, TheTipStaysWithThePointersGroupAfterARemoval) {
    // Row 9: four 1s under four 0s at the left; a press on the 1s brings the 0s under the pointer.
    Layout rows = Checkerboard();
    rows[8].replace(0, 4, "0000");
    rows[9].replace(0, 4, "1111");
    Open(rows);
    Key(Qt::Key_F2);
    for (int attempt = 0; attempt < 4; ++attempt) {
        SCOPED_TRACE(attempt);
        SetBoard(rows);
        Game().score = Game().previousScore = 0;
        Hover(0, 9);
        ASSERT_EQ(form_->PreviewText(), QStringLiteral("4 枚 16 点"));
        PressCell(0, 9);
        ASSERT_EQ(Game().score, 16);
        EXPECT_EQ(form_->PreviewText(), QStringLiteral("4 枚 16 点")) << "the 0s fell under it";
        QCoreApplication::processEvents();
        EXPECT_TRUE(form_->PreviewTip().isVisible());
        EXPECT_EQ(form_->PreviewTip().text(), form_->PreviewText());
        ExpectTipClear();
    }
}

TEST_F(Form1HintTest, TheTipAndDescriptionAfterATakeBackThatFollowsAClear) {
    Open(Checkerboard());
    Key(Qt::Key_F2);
    Layout rows(10, std::string(20, '.'));
    rows[9] = "33..................";
    SetBoard(rows);
    Hover(0, 9);
    PressCell(0, 9);
    ASSERT_FALSE(Game().playing);
    ASSERT_EQ(boxes_.size(), 1u);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(BoardLayout(), rows);
    EXPECT_EQ(form_->PreviewText(), QStringLiteral("2 枚 4 点"));
    EXPECT_TRUE(form_->PreviewTip().isVisible());
    EXPECT_NE(BoardDescription().find("2 枚 4 点"), std::string::npos);
    EXPECT_EQ(BoardDescription().find("消せません"), std::string::npos);
}

// On every row, and with the pointer or the cursor, the tip leaves the group and the counters in
// view.
TEST_F(Form1HintTest, TheTipCoversNeitherTheGroupNorTheCounters) {
    Layout rows = Checkerboard();
    rows[9].replace(0, 12, "001111111111");
    for (int y = 0; y < 10; ++y) rows[y][19] = '0';  // a column of 0s at the right edge
    Open(rows);
    Key(Qt::Key_F2);
    const struct { int x, y; } cells[] = {{5, 9}, {0, 9}, {19, 0}, {19, 9}, {19, 5}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(::testing::Message() << cell.x << "," << cell.y);
        Hover(cell.x, cell.y);
        ExpectTipClear();
    }
    Key(Qt::Key_Up);  // the cursor at the bottom-left cell
    ExpectTipClear();
}

}  // namespace quendle::testing
