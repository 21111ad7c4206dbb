// The tile-clearing game's window: layout, menus, start-up and closing, and the window operations
// the engine draws, talks and plays music through.
#include "tiles/window/Form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "common/core/Twips.h"
#include "common/qt/DoEvents.h"
#include "common/qt/Label.h"
#include "common/qt/MediaDevice.h"
#include "common/qt/MenuItem.h"
#include "common/qt/MsgBox.h"
#include "common/qt/PictureBox.h"
#include "common/qt/PlayerRecords.h"
#include "common/qt/ProgramFolder.h"
#include "common/qt/SettingsSection.h"
#include "resources/pictures/BuiltinPictures.h"
#include "tiles/engine/TileBoard.h"
#include "tiles/engine/TileDrawing.h"
#include "tiles/engine/TileRecords.h"
#include "tiles/engine/TileText.h"
#include "tiles/window/QuendleRecords.h"

namespace quendle {

namespace {

const QString kSection = QString::fromLatin1(kWindowTitle);
constexpr char kTune[] = "music2.mid";

// Client area 520 x 293 pixels under the menu bar.
constexpr int kClientWidth = 520;
constexpr int kClientHeight = 293;

// The score labels' text colour, red 39, green 151, blue 209.
constexpr halvoria::Colour kScoreColour = 0x2797D1;

// The group preview's wash (the background's blue, light) and the cursor's frame.
const QColor kPreviewWash(65, 126, 202, 80);
const QColor kPreviewEdge(65, 126, 202);
const QColor kCursorFrame(200, 30, 30);

// The board's place in the client area and its drawn size (20 x 10 cells and a spare edge).
const QRect kBoardArea(0, 0, 501, 251);

// A label that looks and behaves like a tooltip but belongs to the window: it takes no focus and
// no presses, so the board under it plays on, and no press or release hides it.
QLabel* MakeNote(QWidget* parent) {
    auto* note = new QLabel(parent);
    note->setPalette(QToolTip::palette());
    note->setFont(QToolTip::font());
    note->setAutoFillBackground(true);
    note->setFrameStyle(QFrame::Box | QFrame::Plain);
    note->setMargin(2);
    note->setFocusPolicy(Qt::NoFocus);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->hide();
    return note;
}

//: The About box. Colvane is the window's name and Phase 1.0 its version: keep both.
constexpr const char* kAboutText =
    QT_TRANSLATE_NOOP("Quendle", "Colvane    Phase 1.0\r\n\r\nCopyright (C) 2026 Halvoria");

}  // namespace

Form1::Form1(QuendleEnvironment environment, QWidget* parent)
    : QMainWindow(parent), host_(*this, std::move(environment), kTune), settings_(kSection) {
    BuildControls();
    BuildMenus();
    game_ = std::make_unique<TileGame>(*this);
    settings_.BindWholeNumber(QStringLiteral("Hiscore"), game_->hiScore, 0);
    settings_.BindBoolean(QStringLiteral("Music"), game_->musicOn, true);

    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    timer1_.start();

    Form_Load();
}

Form1::~Form1() {
    CancelHint();
    // The board reads out through this window, which is going.
    halvoria::SetBoardReader(gamePic_, nullptr);
    gamePic_->SetOverlay({});
    gamePic_->disconnect(this);
}

void Form1::BuildControls() {
    halvoria::pictures::InitBuiltinPictures();
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    // The window takes its size from the client area and the menu bar and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(halvoria::pictures::WindowIcon());

    // The background box is a little larger than the client area; the excess is cut off.
    picture1_ = new halvoria::PictureBox(client);
    picture1_->SetGeometryTwips(0, 0, 7815, 4455);

    gamePic_ = new halvoria::PictureBox(picture1_);
    gamePic_->SetGeometryTwips(150, 150, 7515, 3765);
    gamePic_->SetBackColor(halvoria::kWhite);
    connect(gamePic_, &halvoria::PictureBox::MousePressed, this,
            [this](int button, int shift, float x, float y) {
                GamePic_MouseDown(button, shift, x, y);
            });
    gamePic_->setMouseTracking(true);
    connect(gamePic_, &halvoria::PictureBox::MouseMoved, this,
            [this](float x, float y) { PointerMoved(x, y); });
    connect(gamePic_, &halvoria::PictureBox::MouseLeft, this, [this] { PointerLeft(); });
    gamePic_->SetOverlay([this](QPainter& painter) { PaintOverlay(painter); });
    halvoria::SetBoardReader(gamePic_, this);
    gamePic_->setFocus();

    moneyPic_ = new halvoria::PictureBox(picture1_);
    moneyPic_->SetBorder(halvoria::PictureBox::Border::Sunken3D);
    moneyPic_->SetAutoSize(true);
    moneyPic_->hide();
    // Until shown, the window's ratio is that of the screen it will open on.
    pictureRatio_ = devicePixelRatioF();
    LoadWindowPictures();

    auto makeScoreLabel = [this](int left) {
        auto* label = new halvoria::Label(picture1_);
        label->SetGeometryTwips(left, 4050, 1335, 375);
        label->SetFace(QStringLiteral("Arial"), 12, true, false);
        label->SetTextColour(kScoreColour);
        label->SetCaption("0");
        return label;
    };
    scoreLbl_ = makeScoreLabel(720);
    hScoreLbl_ = makeScoreLabel(3000);
    // The counters' names, read out by screen readers with their values.
    //: The counter of the score.
    scoreLbl_->SetCounterName(QCoreApplication::translate("Quendle", "スコア"));
    //: The counter of the best score.
    hScoreLbl_->SetCounterName(QCoreApplication::translate("Quendle", "ハイスコア"));

    // Over the board and the labels, made last so they stack on top.
    previewTip_ = MakeNote(picture1_);
    stuckNote_ = MakeNote(picture1_);
    stuckNote_->setText(QCoreApplication::translate("Quendle", kStuckNote));
    stuckNote_->setAlignment(Qt::AlignCenter);
    stuckNote_->adjustSize();
    const QRect board = kBoardArea.translated(gamePic_->pos());
    QRect note = stuckNote_->rect();
    note.moveCenter(board.center());
    stuckNote_->setGeometry(note);
}

void Form1::LoadWindowPictures() {
    namespace pictures = halvoria::pictures;
    picture1_->SetPicture(pictures::BuiltinPicture(pictures::kBackground, pictureRatio_));
    moneyPic_->SetPicture(pictures::BuiltinPicture(pictures::kTiles, pictureRatio_));
}

bool Form1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (halvoria::MayChangePixelRatio(event)) FollowPixelRatio();
    return handled;
}

void Form1::FollowPixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == pictureRatio_ || !game_) return;
    pictureRatio_ = ratio;
    LoadWindowPictures();
    const TileCells cells(TwipsPerPixelX(), TwipsPerPixelY());
    for (int y = 0; y < TileGame::kRows; ++y) {
        for (int x = 0; x < TileGame::kColumns; ++x) {
            const std::int32_t kind = game_->board[x][y];
            if (kind == TileGame::kEmpty) {
                cells.EmptyCell(*gamePic_, x, y);
            } else {
                cells.DrawTile(*gamePic_, *moneyPic_, kind, x, y);
            }
        }
    }
}

void Form1::BuildMenus() {
    using halvoria::AddMenuItem;
    QMenuBar* bar = menuBar();

    //: The game menu's title in the menu bar; & marks the Alt letter.
    menu_.GameMenu = bar->addMenu(QCoreApplication::translate("Quendle", "ゲーム(&G)"));
    //: The game menu's item that deals a new game (F2).
    menu_.GameStart = AddMenuItem(menu_.GameMenu, QCoreApplication::translate("Quendle", "開始"),
                                  QKeySequence(Qt::Key_F2), [this] { GameStart_Click(); });
    //: The game menu's item that gives up the game in progress (F3).
    menu_.GameReset =
        AddMenuItem(menu_.GameMenu, QCoreApplication::translate("Quendle", "ギブアップ"),
                    QKeySequence(Qt::Key_F3), [this] { GameReset_Click(); });
    //: The game menu's item that takes back the last removal (Ctrl+Z).
    menu_.ReturnGame =
        AddMenuItem(menu_.GameMenu, QCoreApplication::translate("Quendle", "元に戻す"),
                    QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { ReturnGame_Click(); });
    menu_.Hint =
        AddMenuItem(menu_.GameMenu, QCoreApplication::translate("Quendle", kHintItemCaption),
                    QKeySequence(Qt::Key_H), [this] { Hint_Click(); });
    menu_.Hint->setEnabled(false);
    menu_.Records = AddMenuItem(menu_.GameMenu, halvoria::RecordsItemCaption(), QKeySequence(),
                                [this] { Records_Click(); });
    menu_.GameMenu->addSeparator();
    //: The game menu's item that closes the window (F4).
    menu_.GameExit = AddMenuItem(menu_.GameMenu, QCoreApplication::translate("Quendle", "終了"),
                                 QKeySequence(Qt::Key_F4), [this] { GameExit_Click(); });

    //: The settings menu's title in the menu bar; & marks the Alt letter.
    menu_.SettingMenu = bar->addMenu(QCoreApplication::translate("Quendle", "設定(&S)"));
    std::tie(menu_.MusicMenu, menu_.MusicOn, menu_.MusicOff) = halvoria::AddMusicMenu(
        menu_.SettingMenu, [this] { MusicOn_Click(); }, [this] { MusicOff_Click(); });
    menu_.HScoreClear =
        halvoria::AddClearBestScoresItem(menu_.SettingMenu, [this] { HScoreClear_Click(); });

    //: The menu bar's last title, holding About; & marks the Alt letter.
    menu_.VersionMenu = bar->addMenu(QCoreApplication::translate("Quendle", "バージョン情報(&V)"));
    menu_.About = halvoria::AddAboutItem(menu_.VersionMenu, [this] { About_Click(); });
}

void Form1::Form_Load() {
    setWindowTitle(kSection);

    settings_.Load();
    hScoreLbl_->SetCaption(std::to_string(game_->hiScore));
    if (game_->musicOn) {
        menu_.MusicOn->setChecked(true);
    } else {
        menu_.MusicOff->setChecked(true);
    }

    game_->ClearBoards();
}

void Form1::Form_QueryUnload() {
    settings_.Save();
    if (game_->musicOn && game_->playing) CloseMusic();
}

void Form1::closeEvent(QCloseEvent* event) {
    CancelHint();
    // The closing steps run once, whether Exit or the title bar's close button started them.
    if (host_.BeginClosing()) {
        Form_QueryUnload();
    }
    event->accept();
}

void Form1::GameStart_Click() {
    BoardWillChange();
    game_->GameStart_Click();
    UpdatePreview();
}

void Form1::GameReset_Click() {
    BoardWillChange();
    game_->GameReset_Click();
    UpdatePreview();
}

void Form1::ReturnGame_Click() {
    BoardWillChange();
    game_->ReturnGame_Click();
    UpdatePreview();
}

void Form1::Hint_Click() {
    // A second H on the suggestion shown takes it, as Space does.
    if (hintCell_.Valid() && !pointerMovedLast_ && cursor_.Shown() && cursor_.X() == hintCell_.x &&
        cursor_.Y() == hintCell_.y) {
        BoardWillChange();
        game_->GamePic_KeyPress(cursor_.X(), cursor_.Y());
        UpdatePreview();
        return;
    }
    if (hintSearching_ || !game_->CanHint()) return;
    CancelHint();
    // Seeded from the window's random source, so a fixed source gives a repeatable hint.
    const auto seed = static_cast<std::uint64_t>(host_.Rnd() * 4294967296.0);
    const TileBoard board = BoardFromLayout(game_->board);
    const HintLimits limits = hintLimits_;
    const std::uint64_t generation = boardGeneration_;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    hintCancel_ = cancel;
    hintSearching_ = true;
    hintWorker_ = std::thread([this, board, limits, seed, cancel, generation] {
        const Hint hint = SuggestMove(board, limits, seed, cancel.get());
        if (cancel->load()) return;
        // The window outlives this thread (it joins it before it goes), so the call is safe to
        // queue; it runs on the window's thread.
        QMetaObject::invokeMethod(
            this, [this, hint, generation] { HintFound(hint, generation); }, Qt::QueuedConnection);
    });
}

void Form1::HintFound(const Hint& hint, std::uint64_t generation) {
    if (generation != boardGeneration_) return;
    hintSearching_ = false;
    if (!hint.cell.Valid() || !game_->CanHint()) return;
    hintCell_ = hint.cell;
    cursor_.ShowAt(hint.cell.x, hint.cell.y);
    pointerMovedLast_ = false;
    game_->HintShown();
    UpdatePreview();
    emit HintShown();
}

void Form1::BoardWillChange() {
    ++boardGeneration_;
    hintCell_ = Cell{};
    stuckNoteDismissed_ = false;
    CancelHint();
}

void Form1::CancelHint() {
    hintSearching_ = false;
    if (hintCancel_) hintCancel_->store(true);
    if (hintWorker_.joinable()) hintWorker_.join();
    hintCancel_.reset();
}

void Form1::GamePic_MouseDown(int button, int shift, float x, float y) {
    BoardWillChange();
    // The pointer takes over from the cursor.
    cursor_.Hide();
    PointerMoved(x, y);
    game_->GamePic_MouseDown(button, shift, x, y);
    UpdatePreview();
}

void Form1::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            cursor_.Arrow(-1, 0);
            break;
        case Qt::Key_Right:
            cursor_.Arrow(1, 0);
            break;
        case Qt::Key_Up:
            cursor_.Arrow(0, -1);
            break;
        case Qt::Key_Down:
            cursor_.Arrow(0, 1);
            break;
        case Qt::Key_Escape:
            if (!stuckNote_->isVisible()) {
                QMainWindow::keyPressEvent(event);
                return;
            }
            stuckNoteDismissed_ = true;
            UpdateStuckNote();
            event->accept();
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!cursor_.Shown()) break;
            pointerMovedLast_ = false;
            BoardWillChange();
            game_->GamePic_KeyPress(cursor_.X(), cursor_.Y());
            UpdatePreview();
            event->accept();
            return;
        default:
            QMainWindow::keyPressEvent(event);
            return;
    }
    event->accept();
    pointerMovedLast_ = false;
    UpdatePreview();
}

void Form1::PointerMoved(float x, float y) {
    // The cell a press here would land in.
    const std::optional<CellIndex> cell =
        TileCells(TwipsPerPixelX(), TwipsPerPixelY()).CellAt(x, y);
    const int newX = cell ? cell->x : -1;
    const int newY = cell ? cell->y : -1;
    const bool changed = newX != pointerX_ || newY != pointerY_ || !pointerMovedLast_;
    pointerX_ = newX;
    pointerY_ = newY;
    pointerMovedLast_ = true;
    if (changed) UpdatePreview();
}

void Form1::PointerLeft() {
    if (pointerX_ < 0 && pointerMovedLast_) return;
    pointerX_ = pointerY_ = -1;
    if (pointerMovedLast_) UpdatePreview();
}

bool Form1::RestingCell(int& x, int& y) const {
    if (pointerMovedLast_) {
        x = pointerX_;
        y = pointerY_;
        return x >= 0;
    }
    x = cursor_.X();
    y = cursor_.Y();
    return cursor_.Shown();
}

void Form1::UpdatePreview() {
    int x = -1;
    int y = -1;
    preview_ = RestingCell(x, y) ? game_->PreviewGroup(x, y) : GroupPreview{};
    previewText_ =
        preview_.size == 0 ? QString() : QString::fromStdString(PreviewCaption(preview_));
    if (previewText_.isEmpty()) {
        previewTip_->hide();
    } else {
        // Placed again at every change, so the tip moves with the pointer or the cursor and stays
        // after a removal: it is the window's own label, which no press or release hides.
        const QPoint anchor = CellRect(x, y).center();
        previewTip_->setText(previewText_);
        previewTip_->adjustSize();
        const QRect place = PlacePreviewTip(previewTip_->size(), anchor);
        previewTip_->move(place.topLeft() + gamePic_->pos());
        previewTip_->show();
        previewTip_->raise();
    }
    menu_.Hint->setEnabled(game_->CanHint());
    UpdateStuckNote();
    gamePic_->update();
    halvoria::BoardChanged(gamePic_);
}

void Form1::UpdateStuckNote() {
    stuckNote_->setVisible(game_->Stuck() && !stuckNoteDismissed_);
    if (stuckNote_->isVisible()) stuckNote_->raise();
}

QRect Form1::PlacePreviewTip(QSize tip, QPoint anchor) const {
    const auto coversGroup = [this](const QRect& place) {
        for (int x = 0; x < TileGame::kColumns; ++x)
            for (int y = 0; y < TileGame::kRows; ++y)
                if (preview_.member[x][y] && CellRect(x, y).intersects(place)) return true;
        return false;
    };
    const int maxLeft = std::max(0, kBoardArea.width() - tip.width());
    const int maxTop = std::max(0, kBoardArea.height() - tip.height());
    // Places in steps of half a cell over the board, nearest the anchor first, above it before
    // below it at the same distance.
    QRect best(QPoint(std::clamp(anchor.x() - tip.width() / 2, 0, maxLeft), 0), tip);
    int bestCost = std::numeric_limits<int>::max();
    constexpr int kStep = kCellPixels / 2;
    for (int top = 0; top <= maxTop + kStep - 1; top += kStep) {
        for (int left = 0; left <= maxLeft + kStep - 1; left += kStep) {
            const QRect place(QPoint(std::min(left, maxLeft), std::min(top, maxTop)), tip);
            if (coversGroup(place)) continue;
            const QPoint centre = place.center();
            const int cost = std::abs(centre.x() - anchor.x()) + std::abs(centre.y() - anchor.y()) +
                             (centre.y() > anchor.y() ? kCellPixels : 0);
            if (cost < bestCost) {
                bestCost = cost;
                best = place;
            }
        }
    }
    return best;
}

void Form1::PaintOverlay(QPainter& painter) const {
    if (preview_.size > 0) {
        for (int x = 0; x < TileGame::kColumns; ++x) {
            for (int y = 0; y < TileGame::kRows; ++y) {
                if (!preview_.member[x][y]) continue;
                const QRect cell = CellRect(x, y);
                painter.fillRect(cell, kPreviewWash);
                // An edge where the group meets a cell outside it.
                const auto outside = [&](int nx, int ny) {
                    return nx < 0 || nx >= TileGame::kColumns || ny < 0 || ny >= TileGame::kRows ||
                           !preview_.member[nx][ny];
                };
                if (outside(x - 1, y)) {
                    painter.fillRect(cell.x(), cell.y(), 1, kCellPixels, kPreviewEdge);
                }
                if (outside(x + 1, y)) {
                    painter.fillRect(cell.right(), cell.y(), 1, kCellPixels, kPreviewEdge);
                }
                if (outside(x, y - 1)) {
                    painter.fillRect(cell.x(), cell.y(), kCellPixels, 1, kPreviewEdge);
                }
                if (outside(x, y + 1)) {
                    painter.fillRect(cell.x(), cell.bottom(), kCellPixels, 1, kPreviewEdge);
                }
            }
        }
    }
    if (cursor_.Shown()) {
        const QRect cell = CellRect(cursor_.X(), cursor_.Y());
        painter.setPen(QPen(kCursorFrame, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
    }
}
void Form1::GameExit_Click() { close(); }
void Form1::HScoreClear_Click() { game_->HScoreClear_Click(); }
void Form1::Records_Click() { halvoria::ShowRecords(RecordsTableOf(game_->hiScore), this); }
void Form1::Timer1_Timer() { game_->Timer1_Timer(); }

void Form1::MusicOn_Click() {
    halvoria::MusicOn_Click(game_->playing, game_->musicOn, host_.Music(),
                            [this](bool on, bool off) { SetMusicMarks(on, off); });
}

void Form1::MusicOff_Click() {
    halvoria::MusicOff_Click(game_->playing, game_->musicOn, host_.Music(),
                             [this](bool on, bool off) { SetMusicMarks(on, off); });
}

void Form1::SetMusicMarks(bool onChecked, bool offChecked) {
    halvoria::SetMarks(menu_.MusicOn, menu_.MusicOff, onChecked, offChecked);
}

void Form1::About_Click() {
    MsgBox(QCoreApplication::translate("Quendle", kAboutText).toStdString(),
           halvoria::kMsgBoxInformationOk, "About");
}

halvoria::PictureSurface& Form1::GamePic() { return *gamePic_; }
const halvoria::PictureSurface& Form1::MoneyPic() { return *moneyPic_; }
double Form1::TwipsPerPixelX() { return halvoria::kTwipsPerPixel; }
double Form1::TwipsPerPixelY() { return halvoria::kTwipsPerPixel; }
void Form1::SetScoreCaption(const std::string& text) {
    scoreLbl_->SetCaption(text);
    // The score changes with the board; the preview follows it before any message box opens.
    UpdatePreview();
}
void Form1::SetHScoreCaption(const std::string& text) { hScoreLbl_->SetCaption(text); }
void Form1::StoreBestScore() { settings_.Save(); }

void Form1::BestScoreCleared() {
    halvoria::AfterBestScoresCleared(
        QString::fromUtf8(kRecordsSection), {kBestScoreDateKey},
        [this](const std::string& text, int code, const std::string& title) {
            return MsgBox(text, code, title);
        },
        kWindowTitle);
}

void Form1::RecordGameEvent(const TileGameEvent& event) {
    halvoria::StoreRecordChanges(QString::fromUtf8(kRecordsSection), RecordChanges(event),
                                 host_.Today());
}

int Form1::MsgBox(const std::string& text, int code, const std::string& title) {
    return host_.MsgBox(text, code, title);
}

void Form1::DoEvents() { halvoria::DoEvents(); }

void Form1::PlayMusic() { host_.Music().PlayMusic(); }

void Form1::CloseMusic() { host_.Music().CloseMusic(); }

void Form1::PollMusic() { host_.Music().PollMusic(); }

void Form1::Randomize() { host_.Randomize(); }

double Form1::Rnd() { return host_.Rnd(); }

// --- The board in words --------------------------------------------------------------------

QString Form1::BoardName() const { return QString::fromStdString(quendle::BoardName()); }

QString Form1::BoardDescription() const {
    int x = -1;
    int y = -1;
    if (!RestingCell(x, y)) x = y = -1;
    return QString::fromStdString(quendle::BoardDescription(*game_, x, y));
}

int Form1::CellColumns() const { return TileGame::kColumns; }

int Form1::CellRows() const { return TileGame::kRows; }

QString Form1::CellName(int column, int row) const {
    if (column < 0 || column >= TileGame::kColumns || row < 0 || row >= TileGame::kRows) return {};
    return QString::fromStdString(KindName(game_->board[column][row]));
}

QString Form1::CellDescription(int column, int row) const {
    return QString::fromStdString(quendle::CellDescription(*game_, column, row));
}

QRect Form1::CellRect(int column, int row) const {
    return QRect(column * kCellPixels, row * kCellPixels, kCellPixels, kCellPixels);
}

// The cursor's cell while the keyboard works on it.
bool Form1::FocusCell(int& column, int& row) const {
    if (pointerMovedLast_ || !cursor_.Shown()) return false;
    column = cursor_.X();
    row = cursor_.Y();
    return true;
}

}  // namespace quendle
