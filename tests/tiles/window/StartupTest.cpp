// Window tests of the tile game: start-up and closing with the settings file, the layout of the
// controls and the menu captions.
#include "tests/tiles/window/Form1Fixture.h"

namespace quendle::testing {

// First start with no stored settings: the window shows zero scores, music on and an empty board,
// and closing writes those defaults back without sending a tune command or opening a message box.
TEST_F(Form1Test, FirstStartShowsDefaultsAndCloseStoresThem) {
    Open();
    EXPECT_EQ(form_->windowTitle(), "Colvane");
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(HScore(), "0");
    EXPECT_TRUE(form_->Menu().MusicOn->isChecked());
    EXPECT_FALSE(form_->Menu().MusicOff->isChecked());
    EXPECT_TRUE(BoardIsWhite());
    EXPECT_FALSE(Game().playing);
    // The engine's board is indexed [x][y] over 20 columns and 10 rows, and before any deal every
    // cell must hold the empty kind.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 10; ++y) EXPECT_EQ(Game().board[x][y], quendle::TileGame::kEmpty);
    EXPECT_EQ(form_->AppFolder(), appFolder_);

    // Closing stores the best score and the music choice as the strings "0" and "True".
    Close();
    EXPECT_EQ(Stored("Hiscore"), "0");
    EXPECT_EQ(Stored("Music"), "True");
    EXPECT_TRUE(commands_.empty());
    EXPECT_TRUE(boxes_.empty());
}

// Stored values replace the defaults, so "1234" shows as the best and "False" checks MusicOff
// instead of MusicOn.
TEST_F(Form1Test, StoredSettingsAreShownAndMusicOffStartsNoTune) {
    Store("Hiscore", "1234");
    Store("Music", "False");
    Open();
    EXPECT_EQ(HScore(), "1234");
    EXPECT_FALSE(form_->Menu().MusicOn->isChecked());
    EXPECT_TRUE(form_->Menu().MusicOff->isChecked());

    QTest::keyClick(form_.get(), Qt::Key_F2);
    EXPECT_TRUE(Game().playing);
    // The timer tick is run directly during a game so that any music step it takes happens before
    // the close, and the empty command list then shows that nothing was sent with music off.
    form_->Timer1_Timer();
    Close();
    EXPECT_TRUE(commands_.empty());
    EXPECT_EQ(Stored("Hiscore"), "1234");
    EXPECT_EQ(Stored("Music"), "False");
}

// Another program keeps its own group in the same settings file, and closing must rewrite the
// Colvane group without dropping that group.
TEST_F(Form1Test, TheOtherProgramsSectionSurvivesAClose) {
    {
        // The QSettings object lives in its own block so it is destroyed, and its value written,
        // before the window opens the file.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Halvoria");
        settings.setValue("Mirelda/PanelSize", "8");
    }
    Open();
    Close();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Halvoria");
    EXPECT_EQ(settings.value("Mirelda/PanelSize").toString(), "8");
    EXPECT_EQ(settings.value("Colvane/Music").toString(), "True");
}

TEST_F(Form1Test, LayoutOfTheControls) {
    Open();
    // The central widget is held at 520 by 293, and equal minimum and maximum sizes keep the
    // window from being resized.
    EXPECT_EQ(form_->centralWidget()->size(), QSize(520, 293));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_FALSE(form_->windowIcon().isNull());

    struct Placed {
        const char* name;
        QWidget* widget;
        QRect geometry;
    };
    // GamePic's 501 by 251 is the 20 by 10 cells of 25 pixels (500 by 250) plus one spare pixel
    // column and row.
    const Placed controls[] = {
        {"Picture1", &form_->Picture1(), QRect(0, 0, 521, 297)},
        {"GamePic", &form_->GamePicBox(), QRect(10, 10, 501, 251)},
        {"ScoreLbl", &form_->ScoreLbl(), QRect(48, 270, 89, 25)},
        {"HScoreLbl", &form_->HScoreLbl(), QRect(200, 270, 89, 25)},
    };
    for (const Placed& control : controls)
        EXPECT_EQ(control.widget->geometry(), control.geometry) << control.name;
    EXPECT_FALSE(form_->MoneyPicBox().isVisible());
    EXPECT_EQ(form_->MoneyPicBox().Picture().size(), QSize(103, 25));
    EXPECT_EQ(form_->MoneyPicBox().size(), QSize(107, 29));  // the strip inside a 2-pixel border

    for (halvoria::Label* label : {&form_->ScoreLbl(), &form_->HScoreLbl()}) {
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(39, 151, 209));
    }

    // The background picture shows around the board: its grey corner, and its white field.
    const QImage shown = form_->grab().toImage();
    // The grab includes the menu bar, so each point is moved down by the central widget's offset,
    // and the mask drops alpha so only the colour is compared.
    const int top = form_->centralWidget()->y();
    const QImage background(QString::fromLatin1(halvoria::pictures::kBackground));
    for (QPoint at :
         {QPoint(0, 0), QPoint(5, 5), QPoint(515, 290), QPoint(20, 280), QPoint(300, 265)})
        EXPECT_EQ(shown.pixel(at.x(), at.y() + top) & 0xFFFFFF, background.pixel(at) & 0xFFFFFF)
            << at.x() << "," << at.y();
}

// Items without a key expect an empty QKeySequence, so a shortcut added to them fails the check.
TEST_F(Form1Test, MenuCaptionsAndShortcuts) {
    Open();
    const auto& m = form_->Menu();
    struct Item {
        QAction* action;
        const char* caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {m.GameMenu->menuAction(), "ゲーム(&G)", {}},
        {m.GameStart, "開始", QKeySequence(Qt::Key_F2)},
        {m.GameReset, "ギブアップ", QKeySequence(Qt::Key_F3)},
        {m.ReturnGame, "元に戻す", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {m.Hint, "ヒント", QKeySequence(Qt::Key_H)},
        {m.Records, "記録...", {}},
        {m.GameExit, "終了", QKeySequence(Qt::Key_F4)},
        {m.SettingMenu->menuAction(), "設定(&S)", {}},
        {m.MusicMenu->menuAction(), "ミュージック", {}},
        {m.MusicOn, "鳴らす", {}},
        {m.MusicOff, "鳴らさない", {}},
        {m.HScoreClear, "ハイスコアクリア", {}},
        {m.VersionMenu->menuAction(), "バージョン情報(&V)", {}},
        {m.About, "About", {}},
    };
    for (const Item& item : items) {
        // The captions are UTF-8 literals, so they are converted with fromUtf8 to compare the
        // Japanese text as characters.
        EXPECT_EQ(item.action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(item.action->shortcut(), item.shortcut) << item.caption;
    }
    const QList<QAction*> bar = form_->menuBar()->actions();
    // The menu bar holds exactly three menus, in the order Game, Settings, Version.
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0], m.GameMenu->menuAction());
    EXPECT_EQ(bar[1], m.SettingMenu->menuAction());
    EXPECT_EQ(bar[2], m.VersionMenu->menuAction());
    // The hint and records items follow the other game items, before the separator above 終了.
    const QList<QAction*> game = m.GameMenu->actions();
    // The count of seven includes the separator as an action.
    ASSERT_EQ(game.size(), 7);
    EXPECT_EQ(game[0], m.GameStart);
    EXPECT_EQ(game[1], m.GameReset);
    EXPECT_EQ(game[2], m.ReturnGame);
    EXPECT_EQ(game[3], m.Hint);
    EXPECT_EQ(game[4], m.Records);
    EXPECT_TRUE(game[5]->isSeparator());
    EXPECT_EQ(game[6], m.GameExit);
}

// F4 goes through the same closing steps as a close of the window and stores the settings without
// asking anything.
TEST_F(Form1Test, F4ClosesThroughTheClosingSteps) {
    Open(Checkerboard());
    QTest::keyClick(form_.get(), Qt::Key_F2);
    // Music is turned off after the deal and the commands are then cleared, so only what the close
    // itself sends is checked.
    form_->Menu().MusicOff->trigger();
    commands_.clear();
    Store("Music", "True");  // the window's own state, not what the file held, is written back

    QTest::keyClick(form_.get(), Qt::Key_F4);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(boxes_.empty());
    // The file held "True" just before F4, so "False" here shows that the close wrote the window's
    // own state.
    EXPECT_EQ(Stored("Music"), "False");
    EXPECT_EQ(Stored("Hiscore"), "0");
    EXPECT_TRUE(commands_.empty());  // music was off, so no tune to close
}

// Each moment of the music table, with the command strings the window sends.

}  // namespace quendle::testing
