// Random runs of the tile game's window: menu items, handlers, presses on and off the board, clock
// ticks, shortcuts and closing with a fresh window from the stored settings. After every event the
// board's shape is checked, and the score against a model of what each event must add.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/qt/Label.h"
#include "common/qt/PictureBox.h"
#include "common/qt/SettingsStore.h"
#include "tests/monkey/MonkeyCommon.h"
#include "tiles/window/Form1.h"

namespace {

using quendle::TileGame;

const QString kSection = QStringLiteral("Colvane");
// Settings section that Reopen reads the stored Hiscore and Music values from, and that the
// edited-file case writes into.
const std::string kGiveUpQuestion = "ギブアップします。よろしいですか？";
// Text matched for the question asked before the best score is cleared. Only a yes to it lets the
// best score drop, and after such a yes the best score must be 0.
const std::string kClearQuestion = "ハイスコアをクリアします。よろしいですか？";
// Added by the model on top of the group's square when a press leaves no tile on the board.
constexpr std::int32_t kClearBonus = 5000;
// A give-up adds the square of this number minus the tiles still on the board, never below 0. With
// 14 tiles left it adds 6*6 = 36; with 20 or more it adds 0.
constexpr std::int32_t kGiveUpBase = 20;

// One parameter set. The seed feeds the Chooser, so the same seed replays the same events; events
// is how many are drawn.
struct MonkeyRun {
    std::uint32_t seed;
    int events;
};

// Lets gtest print a run's parameters when it fails.
std::ostream& operator<<(std::ostream& out, const MonkeyRun& run) {
    return out << "seed " << run.seed << ", " << run.events << " events";
}

// QueuedGiveUp is a give-up with a board press waiting in the event queue: the press runs
// during the give-up when it goes ahead, or right after it otherwise.
enum class Kind { Start, Press, GiveUp, QueuedGiveUp, TakeBack, ClearBest, Exit, Other };

// Counts the cells not holding kEmpty over the visible kColumns by kRows area. The spare row and
// column that CheckBoard reads are left out.
int Tiles(const TileGame& game) {
    int tiles = 0;
    for (int x = 0; x < TileGame::kColumns; ++x)
        for (int y = 0; y < TileGame::kRows; ++y) tiles += game.board[x][y] != TileGame::kEmpty;
    return tiles;
}

class QuendleMonkey : public ::testing::TestWithParam<MonkeyRun> {
  protected:
    // The settings file lives where SettingsStore puts it, not in the temporary folder. It is
    // removed here and in TearDown so one run's stored values never start the next.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        appFolder_ = folder_.path() + "/my games/";
        ASSERT_TRUE(QDir().mkpath(appFolder_));
        QFile::remove(halvoria::SettingsStore().FileName());
    }

    void TearDown() override {
        form_.reset();
        QFile::remove(halvoria::SettingsStore().FileName());
    }

    // Builds a window whose message replies and deal randomness come from chooser_, so chooser_
    // must be set first. It serves both the first window and every reopening, and it zeroes the
    // model score because a fresh window starts without a game.
    void Open() {
        quendle::QuendleEnvironment environment;
        environment.appFolder = appFolder_;
        environment.sendString = monkey::RandomMediaReplies(*chooser_);
        // Deals use 1, 2 or 4 kinds, so boards get cleared now and then as well.
        environment.rnd = [this] {
            // The result lies in [0, kinds_/4). With kinds_ 2, Int gives 0 or 1, so the sum
            // divided by 4 falls between 0 and 0.5. With kinds_ 4 it spans all of [0, 1).
            return (chooser_->Int(0, kinds_ - 1) + chooser_->Real(0.0, 1.0)) / 4.0;
        };
        form_ = std::make_unique<quendle::Form1>(environment);
        // Ticks come from the run itself, so none arrives at a moment the seed does not fix.
        form_->Timer1().stop();
        form_->show();
        // Waits until the window is active so the key clicks sent by Key reach it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        modelScore_ = 0;
        modelPrevious_ = 0;
    }

    // Picks how many kinds the next deal uses, weighted toward 4: four of the six entries are 4,
    // so 1 and 2 each come one time in six. Every Start event calls it before the deal, since rnd
    // reads kinds_ while dealing.
    void ChooseDeal() {
        static constexpr int kKinds[] = {1, 2, 4, 4, 4, 4};
        kinds_ = kKinds[chooser_->Int(0, 5)];
    }

    // Calls the board's press handler directly instead of going through Qt. Out of 100 picks, 70
    // aim at a cell, 27 at a wide area on and off the board, and 3 at non-finite or extreme
    // values.
    void Press() {
        TileGame& game = form_->Game();
        const double tppx = form_->TwipsPerPixelX();
        const double tppy = form_->TwipsPerPixelY();
        const int pick = chooser_->Int(0, 99);
        float x = 0;
        float y = 0;
        if (pick < 70) {
            // The middle of a cell, mostly one with a tile.
            int cx = chooser_->Int(0, TileGame::kColumns - 1);
            int cy = chooser_->Int(0, TileGame::kRows - 1);
            // Redraws up to 20 times looking for a cell with a tile. On an empty or sparse board
            // it stops there and presses whatever cell came last.
            for (int tries = 0; tries < 20 && game.board[cx][cy] == TileGame::kEmpty; ++tries) {
                cx = chooser_->Int(0, TileGame::kColumns - 1);
                cy = chooser_->Int(0, TileGame::kRows - 1);
            }
            // Cells lie 25 units apart before scaling, and an offset below 25 keeps the press
            // inside its cell. For cx 3 this gives 75 to 99.99, then multiplied by the
            // twips-per-pixel factor.
            x = static_cast<float>((cx * 25 + chooser_->Real(0.0, 24.99)) * tppx);
            y = static_cast<float>((cy * 25 + chooser_->Real(0.0, 24.99)) * tppy);
        } else if (pick < 97) {
            // Anywhere, on and off the board, fractional.
            x = static_cast<float>(chooser_->Real(-2000.0, 10000.0));
            y = static_cast<float>(chooser_->Real(-2000.0, 6000.0));
        } else {
            // Each axis draws its own value, so a finite coordinate can pair with NaN or an
            // infinity.
            static constexpr float kOdd[] = {std::numeric_limits<float>::quiet_NaN(),
                                             std::numeric_limits<float>::infinity(),
                                             -std::numeric_limits<float>::infinity(),
                                             1e30f,
                                             -1e30f,
                                             -0.0f};
            x = kOdd[chooser_->Int(0, 5)];
            y = kOdd[chooser_->Int(0, 5)];
        }
        std::ostringstream text;
        text << "GamePic_MouseDown(" << x << ", " << y << ")";
        log_.Add(text.str());
        // The button is 1, 2 or 4 and the shift state 0 to 7, so every button and modifier mix
        // gets tried.
        game.GamePic_MouseDown(1 << chooser_->Int(0, 2), chooser_->Int(0, 7), x, y);
    }

    // Fires one menu action and returns the Kind the model treats it as; the reset item counts as
    // a give-up. Exit is tested first with a 1% chance, so closing stays rare.
    Kind Trigger() {
        const auto& menu = form_->Menu();
        struct Item {
            QAction* action;
            Kind kind;
        };
        const Item items[] = {
            {menu.GameStart, Kind::Start},     {menu.GameReset, Kind::GiveUp},
            {menu.ReturnGame, Kind::TakeBack}, {menu.MusicOn, Kind::Other},
            {menu.MusicOff, Kind::Other},      {menu.HScoreClear, Kind::ClearBest},
            {menu.About, Kind::Other}};
        if (chooser_->Chance(0.01)) {
            log_.Add("trigger GameExit");
            menu.GameExit->trigger();
            return Kind::Exit;
        }
        const Item& item = items[chooser_->Int(0, 6)];
        // The deal happens inside trigger, so the kind count must be chosen before it.
        if (item.kind == Kind::Start) ChooseDeal();
        log_.Add("trigger " + item.action->text().toStdString());
        item.action->trigger();
        return item.kind;
    }

    // Calls the slots directly rather than through the menu or keys. Value 9 reaches the default
    // branch, where one case in ten closes the window, so a handler call closes it about once in a
    // hundred.
    Kind Handler() {
        quendle::Form1& f = *form_;
        switch (chooser_->Int(0, 9)) {
            case 0:
                ChooseDeal();
                log_.Add("GameStart_Click");
                f.GameStart_Click();
                return Kind::Start;
            case 1:
                log_.Add("GameReset_Click");
                f.GameReset_Click();
                return Kind::GiveUp;
            case 2:
                log_.Add("ReturnGame_Click");
                f.ReturnGame_Click();
                return Kind::TakeBack;
            case 3:
                log_.Add("MusicOn_Click");
                f.MusicOn_Click();
                return Kind::Other;
            case 4:
                log_.Add("MusicOff_Click");
                f.MusicOff_Click();
                return Kind::Other;
            case 5:
                log_.Add("HScoreClear_Click");
                f.HScoreClear_Click();
                return Kind::ClearBest;
            case 6:
                log_.Add("About_Click");
                f.About_Click();
                return Kind::Other;
            case 7:
                log_.Add("Timer1_Timer");
                f.Timer1_Timer();
                return Kind::Other;
            case 8: {
                halvoria::PictureBox& pic = f.GamePicBox();
                // A whole pixel inside the picture box, in widget coordinates, so the queued press
                // lands inside the box.
                const QPointF point(chooser_->Int(0, pic.width() - 1),
                                    chooser_->Int(0, pic.height() - 1));
                log_.Add("queued press at " + std::to_string(point.x()) + "," +
                         std::to_string(point.y()) + ", GameReset_Click");
                // Press and release are posted, not sent. They wait in the queue until
                // GameReset_Click lets events run, or until sendPostedEvents below delivers them.
                // Either way both arrive before this event's checks.
                QCoreApplication::postEvent(
                    &pic, new QMouseEvent(QEvent::MouseButtonPress, point, pic.mapToGlobal(point),
                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
                QCoreApplication::postEvent(
                    &pic, new QMouseEvent(QEvent::MouseButtonRelease, point, pic.mapToGlobal(point),
                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
                f.GameReset_Click();
                QCoreApplication::sendPostedEvents();
                return Kind::QueuedGiveUp;
            }
            default:
                if (chooser_->Chance(0.1)) {
                    log_.Add("GameExit_Click");
                    f.GameExit_Click();
                    return Kind::Exit;
                }
                log_.Add("About_Click");
                f.About_Click();
                return Kind::Other;
        }
    }

    // Sends real key presses through Qt. Out of 100, 2 are F4 (counted as closing), 10 are F2
    // (start), 38 are F3 (give-up) and 50 are Ctrl+Z (take-back).
    Kind Key() {
        const int pick = chooser_->Int(0, 99);
        if (pick < 2) {
            log_.Add("key F4");
            QTest::keyClick(form_.get(), Qt::Key_F4);
            return Kind::Exit;
        }
        if (pick < 12) {
            ChooseDeal();
            log_.Add("key F2");
            QTest::keyClick(form_.get(), Qt::Key_F2);
            return Kind::Start;
        }
        if (pick < 50) {
            log_.Add("key F3");
            QTest::keyClick(form_.get(), Qt::Key_F3);
            return Kind::GiveUp;
        }
        log_.Add("key Ctrl+Z");
        QTest::keyClick(form_.get(), Qt::Key_Z, Qt::ControlModifier);
        return Kind::TakeBack;
    }

    // The stored settings hold the closed window's values, and a new window takes them up.
    std::string Reopen() {
        // Exit must have hidden the window. Its best score and music setting are read before it is
        // destroyed.
        if (form_->isVisible()) return "the window is still open after Exit";
        const std::int32_t best = form_->Game().hiScore;
        const bool music = form_->Game().musicOn;
        {
            const halvoria::SettingsStore store;
            // The defaults cannot match a real value: -1 because the best score is checked never
            // to be negative, and the flipped flag for music. A missing key therefore shows as a
            // difference.
            if (store.GetWholeNumber(kSection, "Hiscore", -1) != best)
                return "stored Hiscore differs from " + std::to_string(best);
            if (store.GetBoolean(kSection, "Music", !music) != music) return "stored Music differs";
        }
        // The old window is destroyed before a new one is built, so only one exists at a time.
        form_.reset();
        // In a quarter of reopenings one key gets a bad value and the comparison with the old
        // window is skipped. editedSettings_ then lets the best score fall in this event's checks.
        if (chooser_->Chance(0.25)) {
            // A hand-edited file: the new window must still start in a consistent state, which
            // the checks after this event look at.
            static const std::pair<const char*, const char*> kEdits[] = {
                {"Hiscore", "abc"}, {"Hiscore", ""},    {"Hiscore", "99999999999"},
                {"Hiscore", "12x"}, {"Music", "maybe"}, {"Music", ""}};
            const auto& [key, value] = kEdits[chooser_->Int(0, 5)];
            log_.Add(std::string("stored ") + key + "=\"" + value + "\"");
            halvoria::SettingsStore store;
            // Flushed before Open so the new window reads the edited value.
            store.SaveSetting(kSection, key, value);
            store.Flush();
            Open();
            editedSettings_ = true;
            return "";
        }
        Open();
        // Without edits the new window must show the old best score and music setting, with no
        // game and an empty board.
        if (form_->Game().hiScore != best || form_->Game().musicOn != music ||
            form_->Game().playing || Tiles(form_->Game()) != 0)
            return "the new window does not start from the stored settings";
        return "";
    }

    // Returns the first fault found, or an empty string. The arrays reach one column and row past
    // the visible board, and every spare cell must be 0 in all three boards. Each visible cell
    // must hold a kind from 0 to 3 or kEmpty, and must match pendingBoard.
    std::string CheckBoard() {
        const TileGame& game = form_->Game();
        for (int x = 0; x <= TileGame::kColumns; ++x) {
            for (int y = 0; y <= TileGame::kRows; ++y) {
                const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
                if (x == TileGame::kColumns || y == TileGame::kRows) {
                    if (game.board[x][y] != 0 || game.pendingBoard[x][y] != 0 ||
                        game.previousBoard[x][y] != 0)
                        return "spare cell not 0" + at;
                    continue;
                }
                const int kind = game.board[x][y];
                if (!((kind >= 0 && kind <= 3) || kind == TileGame::kEmpty))
                    return "cell holds " + std::to_string(kind) + at;
                if (game.pendingBoard[x][y] != kind) return "pendingBoard differs" + at;
            }
        }
        // Scanning each column from y 0 upward, once a tile appears every later cell must hold
        // one, so a column's tiles form one run at its high end. Once a column is empty, every
        // column to its right must be empty too: 0 and 1 filled with 2 empty passes, 1 empty with
        // 2 filled fails.
        bool emptyColumnSeen = false;
        for (int x = 0; x < TileGame::kColumns; ++x) {
            bool tileAbove = false;
            for (int y = 0; y < TileGame::kRows; ++y) {
                const bool tile = game.board[x][y] != TileGame::kEmpty;
                if (tileAbove && !tile) return "gap under a tile in column " + std::to_string(x);
                tileAbove = tileAbove || tile;
            }
            if (!tileAbove) emptyColumnSeen = true;
            if (tileAbove && emptyColumnSeen)
                return "empty column left of column " + std::to_string(x);
        }
        return "";
    }

    QTemporaryDir folder_;
    QString appFolder_;
    std::unique_ptr<quendle::Form1> form_;
    monkey::Chooser* chooser_ = nullptr;
    monkey::EventLog log_;
    // Kinds the next deal draws from; 4 until ChooseDeal first runs.
    int kinds_ = 4;
    // Set when the event closed the window and the stored best was edited before reopening.
    bool editedSettings_ = false;
    // The score the events so far must have given, and the one a take-back returns to.
    std::int32_t modelScore_ = 0;
    // Only one step is kept. A take-back copies this into modelScore_ without changing it, so two
    // take-backs in a row give the same score.
    std::int32_t modelPrevious_ = 0;
};

// For each event the test notes the game's state, draws an event, and reopens if the window
// closed. It then checks the board, updates the score model by the event's kind, and compares
// score, labels, best score and music marks. The run stops at the first reported fault.
TEST_P(QuendleMonkey, RandomEventsKeepBoardAndScoreConsistent) {
    const MonkeyRun run = GetParam();
    monkey::Chooser chooser(run.seed);
    chooser_ = &chooser;
    // Answers message boxes from the same seed and records what was asked. It is cleared before
    // each event, so Asked and AnsweredYes see only that event's boxes.
    monkey::RandomBoxes boxes(chooser);
    Open();
    int games = 0, removals = 0, clears = 0, giveUps = 0, takeBacks = 0, reopened = 0,
        queuedRemovals = 0;
    const auto press = [&] {
        Press();
        return Kind::Press;
    };
    const auto realClick = [&] {
        monkey::RealClick(chooser, log_, form_->GamePicBox());
        return Kind::Press;
    };
    const auto tick = [&] {
        log_.Add("tick");
        form_->Timer1_Timer();
        return Kind::Other;
    };
    for (int i = 0; i < run.events; ++i) {
        const TileGame& before = form_->Game();
        // The state is copied into plain values before the event, since the event changes it and
        // an exit destroys the form that before refers into.
        const bool wasPlaying = before.playing;
        const int tilesBefore = Tiles(before);
        const std::int32_t bestBefore = before.hiScore;
        boxes.Clear();
        editedSettings_ = false;

        // Weights add to 100: 45 direct presses, 7 real clicks, 10 ticks, 15 menu actions, 13
        // handler calls and 10 keys.
        Kind kind = monkey::PickEvent<Kind>(chooser, {{45, press},
                                                      {7, realClick},
                                                      {10, tick},
                                                      {15, [&] { return Trigger(); }},
                                                      {13, [&] { return Handler(); }},
                                                      {10, [&] { return Key(); }}});

        std::string fault;
        if (kind == Kind::Exit) {
            fault = Reopen();
            ++reopened;
        }
        // Read after Reopen, so after an exit this is the new window's game.
        const TileGame& game = form_->Game();
        const int tilesAfter = Tiles(game);
        // A fault from Reopen is kept, and the board check is then skipped.
        if (fault.empty()) fault = CheckBoard();
        // A queued press that removed tiles but left some means the give-up did not empty the
        // board first.
        if (kind == Kind::QueuedGiveUp && tilesAfter < tilesBefore && tilesAfter > 0)
            ++queuedRemovals;
        if (kind == Kind::QueuedGiveUp) {
            // A give-up empties the board before the queue runs, so the press then finds nothing.
            kind = wasPlaying && boxes.AnsweredYes(kGiveUpQuestion) ? Kind::GiveUp : Kind::Press;
        }
        if (fault.empty()) {
            switch (kind) {
                case Kind::Start:
                    ++games;
                    modelScore_ = 0;
                    modelPrevious_ = 0;
                    // A deal must fill every visible cell.
                    if (tilesAfter != TileGame::kColumns * TileGame::kRows)
                        fault = "a new game dealt " + std::to_string(tilesAfter) + " tiles";
                    break;
                case Kind::Press: {
                    const int removed = tilesBefore - tilesAfter;
                    // Losing a single tile, or gaining tiles, is a fault. Otherwise the model adds
                    // the square of the group: removing 5 tiles adds 25, and emptying the board
                    // adds kClearBonus on top. modelPrevious_ keeps the score from just before,
                    // for a take-back to return to.
                    if (removed < 0 || removed == 1) {
                        fault = "a press changed the tile count by " + std::to_string(-removed);
                    } else if (removed > 0) {
                        ++removals;
                        modelPrevious_ = modelScore_;
                        modelScore_ += removed * removed;
                        if (tilesAfter == 0) {
                            ++clears;
                            modelScore_ += kClearBonus;
                        }
                    }
                    break;
                }
                case Kind::GiveUp:
                    // Only a running game plus a yes to the question gives up. With 14 tiles
                    // before, the model adds 36 and the board must end empty. With no game
                    // running, the question must not appear at all.
                    if (wasPlaying && boxes.AnsweredYes(kGiveUpQuestion)) {
                        ++giveUps;
                        const std::int32_t rest = std::max(0, kGiveUpBase - tilesBefore);
                        modelScore_ += rest * rest;
                        if (tilesAfter != 0) fault = "tiles left after giving up";
                    } else if (!wasPlaying && boxes.Asked(kGiveUpQuestion)) {
                        fault = "give-up asked with no game running";
                    }
                    break;
                case Kind::TakeBack:
                    // The model always returns to the previous score, even when nothing came back.
                    // takeBacks counts only the take-backs that restored tiles.
                    modelScore_ = modelPrevious_;
                    if (tilesAfter > tilesBefore) ++takeBacks;
                    break;
                default:
                    break;
            }
        }
        if (fault.empty()) {
            // In order: the score matches the model, and both labels show the plain number. The
            // best score is never negative and only falls after edited settings or a confirmed
            // clear, which must leave 0. Exactly one music mark is set, agreeing with the game.
            if (game.score != modelScore_)
                fault = "score " + std::to_string(game.score) + ", expected " +
                        std::to_string(modelScore_);
            else if (form_->ScoreLbl().Caption() != std::to_string(game.score))
                fault = "ScoreLbl \"" + form_->ScoreLbl().Caption() + "\"";
            else if (form_->HScoreLbl().Caption() != std::to_string(game.hiScore))
                fault = "HScoreLbl \"" + form_->HScoreLbl().Caption() + "\"";
            else if (game.hiScore < 0)
                fault = "negative best score";
            else if (game.hiScore < bestBefore && !editedSettings_ &&
                     !(kind == Kind::ClearBest && boxes.AnsweredYes(kClearQuestion)))
                fault = "best score went down from " + std::to_string(bestBefore);
            else if (kind == Kind::ClearBest && boxes.AnsweredYes(kClearQuestion) &&
                     game.hiScore != 0)
                fault = "best score not cleared";
            else if (form_->Menu().MusicOn->isChecked() == form_->Menu().MusicOff->isChecked())
                fault = "music marks";
            else if (form_->Menu().MusicOn->isChecked() != game.musicOn)
                fault = "music mark differs from the setting";
        }
        // Stops at the first event whose check reports a fault.
        if (monkey::ReportedFault(fault, run.seed, i, log_)) break;
    }
    // What the run reached, so a change that starves a path shows in the log.
    std::cout << "seed " << run.seed << ": " << games << " games, " << removals << " removals, "
              << clears << " clears, " << giveUps << " give-ups, " << takeBacks << " take-backs, "
              << queuedRemovals << " queued removals after a give-up that did not go ahead, "
              << reopened << " reopenings\n";
    // A run that never got this far checked nothing of it: a change that stops removals, ends
    // of games or take-backs fails here.
    EXPECT_GT(games, 0) << "no game started";
    EXPECT_GT(removals, 0) << "no group removed";
    EXPECT_GT(clears, 0) << "no board cleared";
    EXPECT_GT(giveUps, 0) << "no game given up";
    EXPECT_GT(takeBacks, 0) << "no removal taken back";
    EXPECT_GT(reopened, 0) << "the window was never reopened";
    // The window's rnd reads chooser_, which points at a local of this body, so the window is
    // destroyed before that local goes out of scope.
    form_.reset();
    chooser_ = nullptr;
}

// Three seeds, 15000 events each.
INSTANTIATE_TEST_SUITE_P(Seeds, QuendleMonkey,
                         ::testing::Values(MonkeyRun{7, 15000}, MonkeyRun{31337, 15000},
                                           MonkeyRun{20261210, 15000}));

}  // namespace
