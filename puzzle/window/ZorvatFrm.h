// The window of the sliding picture puzzle: the board in its frame, the sample picture, the three
// counters, the menus and the half-second timer. It holds no game rules: every event goes to
// zorvat::PuzzleGame, which draws and talks back through the window operations below.
#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/core/MusicLoop.h"
#include "common/qt/AccessibleBoard.h"
#include "common/qt/GameHost.h"
#include "common/qt/PictureLoader.h"
#include "common/qt/PictureRequests.h"
#include "common/qt/SettingsSection.h"
#include "puzzle/engine/BestScoreTable.h"
#include "puzzle/engine/PuzzleGame.h"
#include "puzzle/engine/PuzzleWindowOps.h"
#include "puzzle/engine/SlidingSolver.h"

class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;

namespace halvoria {
class ImageView;
class Label;
class LineArray;
class PictureBox;
}  // namespace halvoria

namespace zorvat {

// The outside world the window talks to: the host's, plus the move sound and the clock. Tests
// replace it; empty members take the real thing.
struct ZorvatEnvironment : halvoria::HostEnvironment {
    halvoria::PlaySoundFn playSound;           // empty: the process-wide move-sound player
    std::function<std::uint32_t()> tickCount;  // empty: the monotonic millisecond counter
    // The picture file chosen to add to the menu; an empty text when the choice was cancelled.
    // Empty: the desktop's file dialog.
    std::function<QString()> chooseFile;
    // How long the window waits for a chosen or stored picture to decode, or for a file being
    // added to be checked, before it goes on meanwhile: one frame. Tests wait until it is done.
    std::chrono::milliseconds pictureWait{16};
    // Reads picture files, on worker threads. Empty: halvoria::ReadPicture.
    halvoria::PictureRequests::Reader readPicture;
};

// Texts of the window's own boxes, in the catalogues' "Zorvat" context.
//: Asked before a game in progress is thrown away for another picture. Its plain meaning is
//: "Give up this game?".
inline constexpr const char* kChangePictureQuestion = QT_TRANSLATE_NOOP(
    "Zorvat", "マス画像を変更すると現在プレー中のゲームが破棄されます。よろしいですか？");
//: The picture submenu's item that opens the file dialog.
inline constexpr const char* kAddPictureCaption = QT_TRANSLATE_NOOP("Zorvat", "画像を追加...");
// The box when a chosen file is not added: %1 is the file's name, %2 one of the reasons below.
//: A chosen picture file was not added: %1 is the file's name, %2 one of the reasons that follow.
inline constexpr const char* kPictureNotAddedText =
    QT_TRANSLATE_NOOP("Zorvat", "%1 は追加できませんでした。\r\n%2");
//: Why a picture was not added.
inline constexpr const char* kPictureTooLargeReason =
    QT_TRANSLATE_NOOP("Zorvat", "画像が大きすぎます。");
//: Why a picture was not added.
inline constexpr const char* kPictureNotAPictureReason =
    QT_TRANSLATE_NOOP("Zorvat", "BMP、JPEG、PNG の画像ではありません。");
//: Why a picture was not added.
inline constexpr const char* kPictureDamagedReason =
    QT_TRANSLATE_NOOP("Zorvat", "画像が壊れています。");
//: Why a picture was not added.
inline constexpr const char* kPictureNotSavedReason =
    QT_TRANSLATE_NOOP("Zorvat", "画像フォルダーに保存できませんでした。");
//: The About box. Mirelda is the window's name and Phase 1.1 its version: keep both.
inline constexpr const char* kAboutText =
    QT_TRANSLATE_NOOP("Zorvat", "Mirelda    Phase 1.1\r\n\r\nCopyright (C) 2026 Halvoria");
// The hint: its menu item, and what the board's tooltip and description say after each one.
//: The game menu's item that makes the next slide of a shortest way (H); & marks the Alt letter.
inline constexpr const char* kHintCaption = QT_TRANSLATE_NOOP("Zorvat", "ヒント(&H)");
//: The hint's tooltip: %1 slides are left on a way proven shortest.
inline constexpr const char* kSlidesLeftText = QT_TRANSLATE_NOOP("Zorvat", "あと %1 手");
//: The hint's tooltip: about %1 slides are left, on a way not proven shortest.
inline constexpr const char* kAboutSlidesLeftText = QT_TRANSLATE_NOOP("Zorvat", "あと約 %1 手");
//: The hint's tooltip while the next slide is searched for.
inline constexpr const char* kHintSearchingText = QT_TRANSLATE_NOOP("Zorvat", "探索中…");

struct HintJob;

class ZorvatFrm : public QMainWindow, public PuzzleWindowOps, private halvoria::BoardReader {
    Q_OBJECT

  public:
    explicit ZorvatFrm(ZorvatEnvironment environment = {}, QWidget* parent = nullptr);
    ~ZorvatFrm() override;

    struct MenuItems {
        QMenu* Game = nullptr;
        QAction* Game_Start = nullptr;
        QAction* Game_Reset = nullptr;
        QAction* ShowHiscore = nullptr;
        QAction* Hint = nullptr;
        QAction* Records = nullptr;
        QAction* Game_Exit = nullptr;
        QMenu* Setting = nullptr;
        QMenu* Mass = nullptr;
        std::array<QAction*, 4> MassSize{};
        QMenu* MassPic = nullptr;
        std::vector<QAction*> PicName;  // 0 is the built-in picture, 1.. one per picture file
        QAction* PicAddSeparator = nullptr;
        QAction* PicAdd = nullptr;  // adds a picture from anywhere; always the last item
        QMenu* SoundMenu = nullptr;
        QAction* SoundOn = nullptr;
        QAction* SoundOff = nullptr;
        QMenu* MusicMenu = nullptr;
        QAction* MusicOn = nullptr;
        QAction* MusicOff = nullptr;
        QAction* HiscoreClear = nullptr;
        QMenu* Version = nullptr;
        QAction* About = nullptr;
    };

    // Controls and state, for the program's tests and tools.
    PuzzleGame& Game() { return game_; }
    const MenuItems& Menu() const { return menu_; }
    halvoria::PictureBox& Picture1Box() { return *picture1_; }
    halvoria::PictureBox& Picture2Box() { return *picture2_; }
    halvoria::PictureBox& PicBox() { return *pic_; }
    halvoria::PictureBox& PicDefaultBox() { return *picDefault_; }
    halvoria::PictureBox& PicSurfaceBox() { return *picSurface_; }
    halvoria::ImageView& PicSuc() { return *picSuc_; }
    halvoria::Label& TimesLbl() { return *timesLbl_; }
    halvoria::Label& TimeLbl() { return *timeLbl_; }
    halvoria::Label& ScoreLbl() { return *scoreLbl_; }
    halvoria::LineArray& XLine() { return *xLine_; }
    halvoria::LineArray& YLINE() { return *yLine_; }
    QTimer& Timer1() { return timer1_; }
    const QString& AppFolder() const { return host_.AppFolder(); }
    // The player's own picture folder, with a trailing separator; empty when there is no home.
    const QString& PlayerPictureFolder() const { return playerPictureFolder_; }
    const QString& PictureName() const { return pictureName_; }
    // pictureFiles[index] is the file of PicName(index); index 0 is unused.
    const std::vector<QString>& PictureFiles() const { return pictureFiles_; }
    bool SoundOn() const { return soundOn_; }
    const BestScoreTable& HiScores() const { return hiScores_; }
    // Whether a hint's search is running; the board takes no press meanwhile.
    bool HintSearching() const { return hintJob_ != nullptr; }
    // What the board's tooltip says: the slides left after the last hint, "探索中…" during a
    // search, empty when nothing is shown.
    const QString& HintText() const { return hintText_; }

    // Menu commands, the board press and the timer tick.
    void Game_Start_Click();
    void Game_Reset_Click();
    void ShowHiscore_Click();
    void Game_Exit_Click();
    void MassSize_Click(int index);
    // Chooses picture item index; decoded, when given, is its file's picture decoded already.
    void PicName_Click(int index, const halvoria::LoadedPicture* decoded = nullptr);
    void PicAdd_Click();
    void SoundOn_Click();
    void SoundOff_Click();
    void MusicOn_Click();
    void MusicOff_Click();
    void HiscoreClear_Click();
    void About_Click();
    // One slide along the way back to the whole picture, searched for first when the board left
    // the way last found.
    void Hint_Click();
    // Opens the records window.
    void Records_Click();
    void Pic_MouseDown(int button, int shift, float x, float y);
    void Timer1_Timer();

    // PuzzleWindowOps
    halvoria::PictureSurface& Pic() override;
    const halvoria::PictureSurface& PicSurface() override;
    void ShowWholePicture() override;
    void ShowGridLine(GridLineArray array, int index, int x1, int y1, int x2, int y2) override;
    void HideGridLine(GridLineArray array, int index) override;
    void SetTimesCaption(const std::string& text) override;
    void SetTimeCaption(const std::string& text) override;
    void SetScoreCaption(const std::string& text) override;
    int MsgBox(const std::string& text, int code, const std::string& title) override;
    void PlayMusic() override;
    void CloseMusic() override;
    void PollMusic() override;
    void PlayMoveSound() override;
    bool RecordBestScore(int panelSize, int score) override;
    void RecordGameEvent(const PuzzleGameEvent& event) override;
    std::uint32_t TickCount() override;
    void Randomize() override;
    double Rnd() override;

  signals:
    // A hint's search ended and its slide, if any, was made.
    void HintSearchEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The arrow keys slide panels during a game.
    void keyPressEvent(QKeyEvent* event) override;
    // A move to a screen of another pixel ratio brings the pictures made for it.
    bool event(QEvent* event) override;

  private:
    // BoardReader: the board in words for screen readers.
    QString BoardName() const override;
    QString BoardDescription() const override;
    int CellColumns() const override;
    int CellRows() const override;
    QString CellName(int column, int row) const override;
    QString CellDescription(int column, int row) const override;
    QRect CellRect(int column, int row) const override;

    void BuildControls();
    // The built-in pictures of the window's controls, made for pictureRatio_.
    void LoadWindowPictures();
    // When the window's device pixel ratio is no longer pictureRatio_: every picture, the
    // player's photo too, is made again for the new ratio and the board drawn again with it.
    void FollowPixelRatio();
    // Draws the board again from the game's layout, or the whole picture between games.
    void RedrawBoard();
    void BuildMenus();
    void Form_Load();
    void Form_QueryUnload();
    // Puts the picture of pictureName_ into PicSurface, decoded on a worker thread; until it is
    // ready (at most pictureWait) the built-in picture stands in. A file that cannot be read gives
    // the built-in picture and empties pictureName_. Answers whether the named file is used, or
    // still decoding. Given the file's picture decoded already, it is used as it is.
    bool LoadPuzzlePicture(const halvoria::LoadedPicture* decoded = nullptr);
    // The decoded picture of the latest request: shown, or the built-in one marked instead; a
    // game asked for meanwhile starts now.
    void PuzzlePictureDecoded(const halvoria::LoadedPicture& loaded);
    void MarkPicture(int index);
    // Adds a menu item for a listed picture file found in folder; answers its index.
    int AddPictureItem(const QString& name, const QString& folder);
    // The end of the add step's check of the file named fileName: a picture that loaded is
    // copied (exactly the bytes decoded), listed and chosen; any other is refused with a box.
    void PictureChecked(const QString& fileName, const halvoria::LoadedPicture& loaded,
                        const QByteArray& contents);
    // Drops the add step's check still running, if any.
    void DropPictureCheck();
    // Writes contents into the player's picture folder under fileName, or a name no listed
    // picture has; answers the name written, or an empty text and the refusal's reason.
    QString SaveIntoPlayerFolder(const QString& fileName, const QByteArray& contents,
                                 const char*& refusal);
    // A game asked for while a picture decoded or a file was checked starts once neither runs.
    void StartHeldGame();
    // After a command that may have started or ended a game: a search of a game gone is dropped,
    // the hint item follows the game, and a screen reader hears of the board.
    void AfterGameCommand();
    void StartHintSearch(const SlidingBoard& board);
    void CheckHintWorkers();
    void MakeHintSlide(Cell panel);
    // Forgets the hint's search, plan and text, as a game ends or another starts.
    void DropHint();
    void ShowHintText(const QString& text);
    // Gives up every search still running; waits only for those already searching, which stop
    // at once, never for a table build.
    void StopHintWorkers();
    // The one place the board tells a screen reader that it changed.
    void TellBoardChanged();
    void SetSoundMarks(bool onChecked, bool offChecked);
    void SetMusicMarks(bool onChecked, bool offChecked);

    ZorvatEnvironment environment_;
    halvoria::GameHost host_;
    halvoria::SettingsSection settings_;
    bool soundOn_ = true;
    QString pictureName_;
    std::vector<QString> pictureFiles_;
    std::vector<QString> pictureFolders_;  // the folder of pictureFiles_[index]
    QString playerPictureFolder_;
    BestScoreTable hiScores_;

    qreal pictureRatio_ = 1.0;  // the device pixel ratio the pictures are made for
    halvoria::PictureBox* picture1_ = nullptr;
    halvoria::PictureBox* picture2_ = nullptr;
    halvoria::PictureBox* pic_ = nullptr;
    halvoria::PictureBox* picDefault_ = nullptr;
    halvoria::PictureBox* picSurface_ = nullptr;
    halvoria::ImageView* picSuc_ = nullptr;
    std::array<halvoria::ImageView*, 4> captions_{};  // Image1..Image4
    std::array<halvoria::ImageView*, 3> plates_{};    // Image5(0..2)
    halvoria::Label* timesLbl_ = nullptr;
    halvoria::Label* timeLbl_ = nullptr;
    halvoria::Label* scoreLbl_ = nullptr;
    std::unique_ptr<halvoria::LineArray> xLine_;
    std::unique_ptr<halvoria::LineArray> yLine_;
    QTimer timer1_;
    MenuItems menu_;

    // The hint: the search running for this game, if any; searches given up that have not ended
    // yet, each on its own thread; the way being followed and the tooltip's text.
    struct HintWorker {
        std::shared_ptr<HintJob> job;
        std::thread thread;
    };
    std::shared_ptr<HintJob> hintJob_;
    std::vector<HintWorker> hintWorkers_;
    QTimer hintPoll_;
    HintPlan hintPlan_;
    QString hintText_;
    bool boxOpen_ = false;

    std::unique_ptr<halvoria::MoveSound> moveSound_;
    PuzzleGame game_;
    bool startWhenPictureReady_ = false;
    // Last, so that they go first and no decoded picture arrives at a window being destroyed: the
    // picture shown, and the check of a file being added. Apart, so that a check does not drop
    // the picture chosen before it.
    halvoria::PictureRequests pictureRequests_;
    halvoria::PictureRequests pictureCheck_;
};

}  // namespace zorvat
