// The menus of the puzzle window: captions and shortcuts, the size and picture choices with their
// questions, giving up, the best-score table and its clearing, the sound switch and About.
#include <QMenuBar>

#include "WindowFixture.h"
#include "common/qt/ImageView.h"
#include "common/qt/Label.h"
#include "common/qt/LineArray.h"
#include "common/qt/PlayerRecords.h"

namespace zorvat::testing {
namespace {

using MenuTest = WindowTest;

// The menu bar captions keep their & accelerators, and an empty string in a menu's list stands for
// a separator.
TEST_F(MenuTest, CaptionsAndShortcutsOfTheMenuTree) {
    ZorvatFrm& window = Open();
    const ZorvatFrm::MenuItems& menu = window.Menu();
    std::vector<std::string> bar;
    for (const QAction* action : window.menuBar()->actions()) {
        bar.push_back(action->text().toStdString());
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"ゲーム(&G)", "設定(&S)", "バージョン(&V)"}));
    EXPECT_EQ(Captions(menu.Game),
              (std::vector<std::string>{"開始", "リセット", "", "ハイスコア", "ヒント(&H)",
                                        "記録...", "", "終了(&E)"}));
    EXPECT_EQ(Captions(menu.Setting),
              (std::vector<std::string>{"マス数", "マス画像", "サウンド", "ミュージック", "",
                                        "ハイスコアクリア"}));
    EXPECT_EQ(Captions(menu.Mass),
              (std::vector<std::string>{"４×４", "５×５", "８×８", "１０×１０"}));
    EXPECT_EQ(Captions(menu.SoundMenu), (std::vector<std::string>{"鳴らす", "鳴らさない"}));
    EXPECT_EQ(Captions(menu.MusicMenu), (std::vector<std::string>{"鳴らす", "鳴らさない"}));
    EXPECT_EQ(Captions(menu.Version), std::vector<std::string>{"About"});
    EXPECT_EQ(menu.Game_Start->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(menu.Game_Reset->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(menu.Game_Exit->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(menu.Hint->shortcut(), QKeySequence(Qt::Key_H));
}

TEST_F(MenuTest, SizeChoiceOutsideAGameAsksNothing) {
    ZorvatFrm& window = Open();
    const QImage board = window.PicBox().Image();
    // sizes maps each size item's index to its panel size. The sequence picks 8x8 twice in a row
    // to check that choosing the size already in force leaves exactly one item checked.
    const std::int32_t sizes[] = {4, 5, 8, 10};
    for (const int index : {2, 2, 3, 1, 0}) {
        window.Menu().MassSize[index]->trigger();
        EXPECT_EQ(window.Game().panelSize, sizes[index]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(window.Menu().MassSize[i]->isChecked(), i == index) << index << " " << i;
        }
    }
    EXPECT_TRUE(boxes.empty());
    // With no game running, a size change leaves the board's image as it was.
    EXPECT_EQ(FirstDifference(window.PicBox().Image(), board), "");
    window.Menu().MassSize[3]->trigger();
    window.close();
    // The size chosen last, 10x10, reaches the stored settings when the window closes.
    EXPECT_EQ(Stored("PanelSize"), "10");
}

TEST_F(MenuTest, ChoicesDuringAGameAskBeforeDiscardingIt) {
    // A 30 x 20 bitmap is saved beside the program so the second picture item has a file to load;
    // the test expects it to be named p.bmp.
    ASSERT_TRUE(QImage(30, 20, QImage::Format_RGB32).save(ProgramFolder() + "p.bmp"));
    const std::string sizeQuestion =
        "マス数を変更すると現在プレー中のゲームが破棄されます。よろしいですか？";
    const std::string pictureQuestion =
        "マス画像を変更すると現在プレー中のゲームが破棄されます。よろしいですか？";
    // Each case has a label, the menu action that asks, the question expected, and the answer
    // given to that question: 6 is Yes, 7 is No.
    struct Case {
        const char* name;
        std::function<void(ZorvatFrm&)> choose;
        std::string question;
        int answer;
    };
    const std::vector<Case> cases = {
        {"size", [](ZorvatFrm& w) { w.Menu().MassSize[2]->trigger(); }, sizeQuestion, 6},
        {"size", [](ZorvatFrm& w) { w.Menu().MassSize[2]->trigger(); }, sizeQuestion, 7},
        {"size in force", [](ZorvatFrm& w) { w.Menu().MassSize[0]->trigger(); }, sizeQuestion, 6},
        {"picture", [](ZorvatFrm& w) { w.Menu().PicName[1]->trigger(); }, pictureQuestion, 6},
        {"picture", [](ZorvatFrm& w) { w.Menu().PicName[1]->trigger(); }, pictureQuestion, 7},
        {"F3", [this](ZorvatFrm&) { Key(Qt::Key_F3); }, sizeQuestion, 6},
        {"F3", [this](ZorvatFrm&) { Key(Qt::Key_F3); }, sizeQuestion, 7},
    };
    for (const Case& c : cases) {
        // Each case starts from an opened window and a fresh game, and the boxes and commands from
        // starting are cleared, so only the effects of the choice are counted.
        ZorvatFrm& window = Open();
        const PuzzleGame& game = window.Game();
        Key(Qt::Key_F2);
        ASSERT_TRUE(game.playing);
        const QImage board = window.PicBox().Image();
        const std::uint32_t startTick = game.startTick;
        const std::string label = std::string(c.name) + " answer " + std::to_string(c.answer);
        boxes.clear();
        commands.clear();
        answers = {c.answer};

        c.choose(window);

        ASSERT_EQ(boxes.size(), 1u) << label;
        // Code 36 is a Yes/No box with a question icon, titled with the program's name.
        EXPECT_EQ(boxes[0], (Box{c.question, 36, "Mirelda"})) << label;
        const bool yes = c.answer == 6;
        EXPECT_EQ(game.playing, !yes) << label;
        // Neither answer restarts the game, so the start tick stays the same; Yes only ends the
        // game.
        EXPECT_EQ(game.startTick, startTick) << label;
        // Yes closes the tune with exactly one command; No sends nothing.
        EXPECT_EQ(commands,
                  yes ? std::vector<std::string>{TuneCommand("close")} : std::vector<std::string>{})
            << label;
        const bool sizeChosen = std::string(c.name) == "size";
        // Only the size cases answered Yes move to 8x8. The size in force, the picture cases and
        // F3 all leave 4x4, with its mark where it was.
        EXPECT_EQ(game.panelSize, sizeChosen && yes ? 8 : 4) << label;
        EXPECT_EQ(window.Menu().MassSize[0]->isChecked(), !(sizeChosen && yes)) << label;
        EXPECT_EQ(window.Menu().MassSize[2]->isChecked(), sizeChosen && yes) << label;
        const bool pictureChosen = std::string(c.name) == "picture";
        EXPECT_EQ(window.PictureName(), pictureChosen && yes ? "p.bmp" : "") << label;
        EXPECT_EQ(window.Menu().PicName[1]->isChecked(), pictureChosen && yes) << label;
        EXPECT_EQ(window.Menu().PicName[0]->isChecked(), !(pictureChosen && yes)) << label;
        if (yes) {
            // The game is over: the whole picture, no lines, and presses do nothing.
            EXPECT_EQ(FirstDifference(window.PicBox().Image(), window.PicSurfaceBox().Picture()),
                      "")
                << label;
            // After Yes, none of the cut lines on the board is shown.
            window.YLINE().ForEach([&](int, const halvoria::LineControl& line) {
                EXPECT_FALSE(line.Visible()) << label;
            });
            EXPECT_EQ(FirstDifference(window.PicSuc().Picture(), window.PicSurfaceBox().Picture()),
                      "")
                << label;
        } else {
            EXPECT_EQ(FirstDifference(window.PicBox().Image(), board), "") << label;
        }
    }
}

TEST_F(MenuTest, GivingUpOutsideAGameDoesNothing) {
    ZorvatFrm& window = Open();
    // F3 and the Reset item with no game running ask nothing, send no command and start nothing.
    Key(Qt::Key_F3);
    window.Menu().Game_Reset->trigger();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(window.Game().playing);
}

TEST_F(MenuTest, BestScoreTableAndItsClearing) {
    // Only the first and last sizes have stored bests. The others show 0, and the rows come in
    // size order 4, 5, 8, 10.
    Store({{"HiScore1", "873"}, {"HiScore4", "12"}});
    ZorvatFrm& window = Open();
    const std::string table =
        "ハイスコア：                  \r\n\r\n"
        "  ４×４：873Points\r\n"
        "  ５×５：0Points\r\n"
        "  ８×８：0Points\r\n"
        "  10×10：12Points";
    window.Menu().ShowHiscore->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{table, 64, "Mirelda"}));

    const Box question{"ハイスコアをクリアします。よろしいですか？", 36, "Mirelda"};
    // No to the clearing question leaves the table as it was: the question is box 1, and box 2 is
    // the unchanged table.
    answers = {7};
    window.Menu().HiscoreClear->trigger();
    window.Menu().ShowHiscore->trigger();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1], question);
    EXPECT_EQ(boxes[2].text, table);

    // Yes, then No to the records' own question that follows.
    answers = {6, 7};
    // Yes to the first question brings up the records' own question, so the clear and the table
    // make three more boxes, six in all.
    window.Menu().HiscoreClear->trigger();
    window.Menu().ShowHiscore->trigger();
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[3], question);
    EXPECT_EQ(boxes[4].text, halvoria::ClearRecordsQuestion());
    EXPECT_EQ(boxes[5].text,
              "ハイスコア：                  \r\n\r\n"
              "  ４×４：0Points\r\n"
              "  ５×５：0Points\r\n"
              "  ８×８：0Points\r\n"
              "  10×10：0Points");
    // The cleared table is in the file at once, not only after the window closes.
    for (const char* key : {"HiScore1", "HiScore2", "HiScore3", "HiScore4"}) {
        // InFile reads the file itself, before the window closes, where Stored reads the settings
        // after closing.
        EXPECT_EQ(InFile(key), "0") << key;
    }
    window.close();
    for (const char* key : {"HiScore1", "HiScore2", "HiScore3", "HiScore4"}) {
        EXPECT_EQ(Stored(key), "0") << key;
    }
}

TEST_F(MenuTest, SoundSwitchMovesOnlyItsMarks) {
    ZorvatFrm& window = Open();
    const ZorvatFrm::MenuItems& menu = window.Menu();
    struct Step {
        QAction* item;
        bool soundOn;
    };
    // Each item is chosen twice in a row, to check that choosing the current setting keeps its
    // mark and the other item stays unchecked.
    const Step steps[] = {{menu.SoundOff, false},
                          {menu.SoundOff, false},
                          {menu.SoundOn, true},
                          {menu.SoundOn, true},
                          {menu.SoundOff, false}};
    for (const Step& step : steps) {
        step.item->trigger();
        EXPECT_EQ(window.SoundOn(), step.soundOn);
        EXPECT_EQ(menu.SoundOn->isChecked(), step.soundOn);
        EXPECT_EQ(menu.SoundOff->isChecked(), !step.soundOn);
    }
    // Switching sound plays nothing and sends no tune command.
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(commands.empty());
    window.close();
    // The last switch turned sound off, and the window stores it as "False" when it closes.
    EXPECT_EQ(Stored("Sound"), "False");
}

TEST_F(MenuTest, AboutDuringAGameLeavesTheGameAlone) {
    ZorvatFrm& window = Open();
    Key(Qt::Key_F2);
    const std::uint32_t startTick = window.Game().startTick;
    const QImage board = window.PicBox().Image();
    commands.clear();
    window.Menu().About->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    // Code 64 is an information box; About is titled "About" and not with the program's name.
    EXPECT_EQ(boxes[0].code, 64);
    EXPECT_EQ(boxes[0].title, "About");
    const std::string head = "Mirelda    Phase 1.1\r\n\r\n";
    ASSERT_GT(boxes[0].text.size(), head.size());
    EXPECT_EQ(boxes[0].text.substr(0, head.size()), head);
    const std::string notice = boxes[0].text.substr(head.size());
    EXPECT_NE(notice.find("Copyright"), std::string::npos);
    // The notice after the heading holds no carriage return, so only the heading uses \r\n breaks.
    EXPECT_EQ(notice.find('\r'), std::string::npos);
    EXPECT_TRUE(window.Game().playing);
    EXPECT_EQ(window.Game().startTick, startTick);
    EXPECT_EQ(FirstDifference(window.PicBox().Image(), board), "");
    // About leaves the running game, its start tick, the board's image and the tune untouched.
    EXPECT_TRUE(commands.empty());
}

}  // namespace
}  // namespace zorvat::testing
