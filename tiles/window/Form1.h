// The window of the tile-clearing game: the background, the board, the score labels, the menus
// and the timer. It holds no game rules: every event goes to quendle::TileGame.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "common/qt/AccessibleBoard.h"
#include "common/qt/GameHost.h"
#include "common/qt/SettingsSection.h"
#include "tiles/engine/CellCursor.h"
#include "tiles/engine/TileGame.h"
#include "tiles/engine/TileHint.h"
#include "tiles/engine/TileWindowOps.h"

class QAction;
class QLabel;
class QMenu;
class QCloseEvent;
class QKeyEvent;
class QPainter;

namespace halvoria {
class Label;
class PictureBox;
}  // namespace halvoria

namespace quendle {

// The outside world the window talks to; tests replace it.
using QuendleEnvironment = halvoria::HostEnvironment;

class Form1 : public QMainWindow, public TileWindowOps, private halvoria::BoardReader {
    Q_OBJECT

  public:
    explicit Form1(QuendleEnvironment environment = {}, QWidget* parent = nullptr);
    ~Form1() override;

    struct MenuItems {
        QMenu* GameMenu = nullptr;
        QAction* GameStart = nullptr;
        QAction* GameReset = nullptr;
        QAction* ReturnGame = nullptr;
        QAction* Hint = nullptr;
        QAction* Records = nullptr;
        QAction* GameExit = nullptr;
        QMenu* SettingMenu = nullptr;
        QMenu* MusicMenu = nullptr;
        QAction* MusicOn = nullptr;
        QAction* MusicOff = nullptr;
        QAction* HScoreClear = nullptr;
        QMenu* VersionMenu = nullptr;
        QAction* About = nullptr;
    };

    // Controls and state, for the program's tests and tools.
    TileGame& Game() { return *game_; }
    const MenuItems& Menu() const { return menu_; }
    halvoria::PictureBox& Picture1() { return *picture1_; }
    halvoria::PictureBox& GamePicBox() { return *gamePic_; }
    halvoria::PictureBox& MoneyPicBox() { return *moneyPic_; }
    halvoria::Label& ScoreLbl() { return *scoreLbl_; }
    halvoria::Label& HScoreLbl() { return *hScoreLbl_; }
    QTimer& Timer1() { return timer1_; }
    const QString& AppFolder() const { return host_.AppFolder(); }
    const CellCursor& Cursor() const { return cursor_; }
    // The group marked on the board now, and the tip that shows its size and points ("" when
    // none).
    const GroupPreview& Preview() const { return preview_; }
    const QString& PreviewText() const { return previewText_; }
    // The tip that shows the preview's text, and the note over a board with no group left; both
    // are children of the window, shown over the board.
    const QLabel& PreviewTip() const { return *previewTip_; }
    const QLabel& StuckNote() const { return *stuckNote_; }
    // Whether a hint's search is running; HintShown is emitted when its suggestion is on the board.
    bool HintSearching() const { return hintSearching_; }
    // How long the hint searches; tests bound it by rollouts alone, so its answer is repeatable.
    void SetHintLimits(const HintLimits& limits) { hintLimits_ = limits; }

    // Menu commands, the board press and the timer tick.
    void GameStart_Click();
    void GameReset_Click();
    void ReturnGame_Click();
    // H or the hint item: searches for the group that plays for the best final score and shows it
    // under the cursor; while that suggestion is shown, takes it.
    void Hint_Click();
    // Opens the records window.
    void Records_Click();
    void GameExit_Click();
    void MusicOn_Click();
    void MusicOff_Click();
    void HScoreClear_Click();
    void About_Click();
    void GamePic_MouseDown(int button, int shift, float x, float y);
    void Timer1_Timer();

    // TileWindowOps
    halvoria::PictureSurface& GamePic() override;
    const halvoria::PictureSurface& MoneyPic() override;
    double TwipsPerPixelX() override;
    double TwipsPerPixelY() override;
    void SetScoreCaption(const std::string& text) override;
    void SetHScoreCaption(const std::string& text) override;
    void StoreBestScore() override;
    void BestScoreCleared() override;
    void RecordGameEvent(const TileGameEvent& event) override;
    int MsgBox(const std::string& text, int code, const std::string& title) override;
    void DoEvents() override;
    void PlayMusic() override;
    void CloseMusic() override;
    void PollMusic() override;
    void Randomize() override;
    double Rnd() override;

  signals:
    void HintShown();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Arrow keys move the cell cursor; Space and Return press the cell under it.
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
    bool FocusCell(int& column, int& row) const override;

    // The cell the pointer or the cursor rests on, whichever moved last; false for none.
    bool RestingCell(int& x, int& y) const;
    // Marks the group under the resting cell and shows its tip, after anything that may have
    // changed the board or the resting cell; tells a screen reader what changed.
    void UpdatePreview();
    void PointerMoved(float x, float y);
    void PointerLeft();
    void PaintOverlay(QPainter& painter) const;
    // Places the preview's tip near anchor (board pixels) where it covers no cell of the group
    // and stays inside the board, so the counters below stay in view.
    QRect PlacePreviewTip(QSize tip, QPoint anchor) const;
    void UpdateStuckNote();
    // Before anything that may change the board: a search still running is for the old board.
    void BoardWillChange();
    void CancelHint();
    void HintFound(const Hint& hint, std::uint64_t generation);

    void BuildControls();
    // The background and the coins, made for pictureRatio_.
    void LoadWindowPictures();
    // When the window's device pixel ratio is no longer pictureRatio_: the pictures are made
    // again for the new ratio and every cell drawn again with them.
    void FollowPixelRatio();
    void BuildMenus();
    void Form_Load();
    void Form_QueryUnload();
    void SetMusicMarks(bool onChecked, bool offChecked);

    halvoria::GameHost host_;
    halvoria::SettingsSection settings_;
    qreal pictureRatio_ = 1.0;  // the device pixel ratio the pictures are made for
    halvoria::PictureBox* picture1_ = nullptr;
    halvoria::PictureBox* gamePic_ = nullptr;
    halvoria::PictureBox* moneyPic_ = nullptr;
    halvoria::Label* scoreLbl_ = nullptr;
    halvoria::Label* hScoreLbl_ = nullptr;
    QTimer timer1_;
    MenuItems menu_;
    std::unique_ptr<TileGame> game_;

    CellCursor cursor_;
    int pointerX_ = -1;  // cell under the pointer, -1 when it is off the board
    int pointerY_ = -1;
    bool pointerMovedLast_ = true;
    GroupPreview preview_;
    QString previewText_;
    QLabel* previewTip_ = nullptr;
    QLabel* stuckNote_ = nullptr;
    bool stuckNoteDismissed_ = false;  // Escape hid it until the board changes

    // The hint's search runs on hintWorker_ with a cancel flag of its own; its answer comes back
    // through a queued call and counts only for the board generation it was asked for.
    HintLimits hintLimits_;
    std::thread hintWorker_;
    std::shared_ptr<std::atomic<bool>> hintCancel_;
    bool hintSearching_ = false;
    std::uint64_t boardGeneration_ = 0;
    Cell hintCell_;  // the suggestion on the board now; invalid when none
};

}  // namespace quendle
