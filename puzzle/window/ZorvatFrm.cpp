// The sliding puzzle's window: controls at their fixed places, the menu tree, start-up and
// shutdown, the picture and grid-size choices, and the window operations the engine draws through.
#include "puzzle/window/ZorvatFrm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QSaveFile>
#include <QStandardPaths>
#include <QToolTip>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "common/core/Clock.h"
#include "common/core/Translation.h"
#include "common/core/Twips.h"
#include "common/qt/Dir.h"
#include "common/qt/ImageView.h"
#include "common/qt/Label.h"
#include "common/qt/LineArray.h"
#include "common/qt/MediaDevice.h"
#include "common/qt/MenuItem.h"
#include "common/qt/MsgBox.h"
#include "common/qt/PictureBox.h"
#include "common/qt/PictureLoader.h"
#include "common/qt/PlayerRecords.h"
#include "common/qt/ProgramFolder.h"
#include "common/qt/SettingsSection.h"
#include "puzzle/engine/BoardText.h"
#include "puzzle/engine/FifteenPatternTables.h"
#include "puzzle/engine/PanelDrawing.h"
#include "puzzle/engine/PuzzleRecords.h"
#include "puzzle/window/ZorvatRecords.h"
#include "resources/pictures/BuiltinPictures.h"

namespace zorvat {

// One search for the hint, shared by the window and the thread that runs it; the thread owns
// nothing else, so it may outlive the window.
struct HintJob {
    SlidingBoard board;
    std::atomic<bool> cancel{false};
    // Set once solution is written.
    std::atomic<bool> done{false};
    std::mutex mutex;
    // Whether the search proper began; guarded by mutex, as is the start of the search.
    bool searching = false;
    Solution solution;
};

namespace {

// How often the window looks for a search's end.
constexpr int kHintPollMs = 10;

// The first 4 x 4 search builds the pattern tables, which cannot be interrupted. A job given up
// meanwhile (a new game, or the program closing without waiting) leaves before it reads them.
void RunHintJob(HintJob& job) {
    if (job.board.size == 4) (void)FifteenPatternTables::Shared();
    {
        const std::lock_guard lock(job.mutex);
        if (job.cancel.load()) {
            job.done.store(true, std::memory_order_release);
            return;
        }
        job.searching = true;
    }
    // The time allowed starts after the tables are built.
    SolveLimits limits;
    limits.cancel = &job.cancel;
    job.solution = SolveSlidingPuzzle(job.board, limits);
    job.done.store(true, std::memory_order_release);
}

const QString kSection = QString::fromLatin1(kWindowTitle);
constexpr const char* kTuneFile = "music.mid";

// Client area under the menu bar, in pixels; Picture1 leaves the last column to the window.
constexpr int kClientWidth = 626;
constexpr int kClientHeight = 433;

// The player's own pictures, under the desktop's data folder ($XDG_DATA_HOME).
QString PlayersOwnPictureFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return QString();
    return data + QStringLiteral("/halvoria/pictures/");
}

// The desktop's file dialog, in the player's Pictures folder, showing the files the menu lists.
QString ChoosePictureFile(QWidget* parent) {
    QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (start.isEmpty() || !QFileInfo(start).isDir()) start = QDir::homePath();
    // Both letter cases, as the dialog's filter is case-sensitive here and cameras write .JPG.
    //: The add-picture dialog's file filter; %1 is the list of file patterns.
    const QString filter =
        QCoreApplication::translate("Zorvat", "画像 (%1)")
            .arg(QStringLiteral(
                "*.bmp *.jpg *.jpeg *.png *.BMP *.JPG *.JPEG *.PNG *.Jpg *.Jpeg *.Png *.Bmp"));
    //: The add-picture dialog's title.
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("Zorvat", "画像を追加"),
                                        start, filter);
}

}  // namespace

ZorvatFrm::ZorvatFrm(ZorvatEnvironment environment, QWidget* parent)
    : QMainWindow(parent),
      environment_(std::move(environment)),
      host_(*this, static_cast<const halvoria::HostEnvironment&>(environment_), kTuneFile),
      settings_(kSection),
      game_(*this),
      pictureRequests_(environment_.readPicture),
      pictureCheck_(environment_.readPicture) {
    if (!environment_.playSound) environment_.playSound = halvoria::PlaySoundFile;
    if (!environment_.tickCount) environment_.tickCount = halvoria::TickCount;

    settings_.BindWholeNumber(QStringLiteral("PanelSize"), game_.panelSize, kDefaultPanelSize);
    settings_.BindBoolean(QStringLiteral("Sound"), soundOn_, true);
    settings_.BindBoolean(QStringLiteral("Music"), game_.musicOn, true);
    settings_.BindText(QStringLiteral("Picture"), pictureName_, QString());
    settings_.BindWholeNumber(QStringLiteral("RefreshTimes"), game_.shuffleCount,
                              kDefaultShuffleCount);
    for (int slot = 1; slot <= kBestScoreSlots; ++slot) {
        settings_.BindWholeNumber(QString::fromStdString(BestScoreKey(slot)),
                                  hiScores_.hiScores[slot], 0);
    }

    BuildControls();
    BuildMenus();

    // The timer runs for the window's whole life; a tick does nothing outside a game.
    timer1_.setInterval(500);
    connect(&timer1_, &QTimer::timeout, this, &ZorvatFrm::Timer1_Timer);
    timer1_.start();

    hintPoll_.setInterval(kHintPollMs);
    connect(&hintPoll_, &QTimer::timeout, this, &ZorvatFrm::CheckHintWorkers);

    Form_Load();
}

ZorvatFrm::~ZorvatFrm() {
    StopHintWorkers();
    // The board reads out through this window, which is going.
    halvoria::SetBoardReader(pic_, nullptr);
}

void ZorvatFrm::BuildControls() {
    halvoria::pictures::InitBuiltinPictures();
    setWindowIcon(halvoria::pictures::WindowIcon());

    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    // No resizing: the window is as large as the menu bar and the client area need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    picture1_ = new halvoria::PictureBox(client);
    picture1_->SetGeometryTwips(0, 0, 9375, 6495);
    picture1_->SetBackColor(0x000000);
    picture1_->SetBorder(halvoria::PictureBox::Border::Sunken3D);

    picture2_ = new halvoria::PictureBox(picture1_);
    picture2_->SetGeometryTwips(120, 120, 6150, 6150);
    picture2_->SetAutoSize(true);

    pic_ = new halvoria::PictureBox(picture2_);
    pic_->SetGeometryTwips(75, 75, 6045, 6045);
    pic_->SetBackColor(halvoria::kWhite);
    pic_->SetAutoSize(true);
    connect(
        pic_, &halvoria::PictureBox::MousePressed, this,
        [this](int button, int shift, float x, float y) { Pic_MouseDown(button, shift, x, y); });
    halvoria::SetBoardReader(pic_, this);
    pic_->setFocus();

    xLine_ = std::make_unique<halvoria::LineArray>(*pic_, 0, 480, 6000, 480);
    yLine_ = std::make_unique<halvoria::LineArray>(*pic_, 600, 0, 600, 6000);

    const int captionPlaces[][2] = {{6600, 120}, {6720, 3360}, {6810, 4200}, {6780, 5040}};
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i] = new halvoria::ImageView(picture1_);
        captions_[i]->SetGeometryTwips(captionPlaces[i][0], captionPlaces[i][1], 2250, 450);
    }

    picSuc_ = new halvoria::ImageView(picture1_);
    picSuc_->SetGeometryTwips(6480, 600, 2595, 2595);
    picSuc_->SetStretch(true);

    // Plates first, so the labels lie on top of them.
    const int counterTops[] = {3720, 4560, 5400};
    for (std::size_t i = 0; i < plates_.size(); ++i) {
        plates_[i] = new halvoria::ImageView(picture1_);
        plates_[i]->SetGeometryTwips(6720, counterTops[i], 2100, 390);
    }
    const halvoria::Colour controlText = palette().color(QPalette::ButtonText).rgb() & 0xFFFFFFu;
    halvoria::Label** labels[] = {&timesLbl_, &timeLbl_, &scoreLbl_};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* label = new halvoria::Label(picture1_);
        label->SetGeometryTwips(6840, counterTops[i], 1935, 495);
        label->SetFace(QStringLiteral("Arial"), 18, true, true);
        label->SetTextColour(controlText);
        label->SetCaption("0 ");
        *labels[i] = label;
    }
    // The counters' names, read out by screen readers with their values.
    //: The counter of slides made.
    timesLbl_->SetCounterName(QCoreApplication::translate("Zorvat", "手数"));
    //: The counter of seconds since the game started.
    timeLbl_->SetCounterName(QCoreApplication::translate("Zorvat", "経過秒数"));
    //: The counter of the score.
    scoreLbl_->SetCounterName(QCoreApplication::translate("Zorvat", "スコア"),
                              [](const QString& caption) {
                                  return QString::fromStdString(SpokenScore(caption.toStdString()));
                              });

    // The two picture holders are never shown.
    picDefault_ = new halvoria::PictureBox(this);
    picDefault_->hide();
    picSurface_ = new halvoria::PictureBox(this);
    picSurface_->hide();

    // Until shown, the window's ratio is that of the screen it will open on.
    pictureRatio_ = devicePixelRatioF();
    LoadWindowPictures();
}

void ZorvatFrm::LoadWindowPictures() {
    namespace pictures = halvoria::pictures;
    const qreal ratio = pictureRatio_;
    picture2_->SetPicture(pictures::BuiltinPicture(pictures::kFrame, ratio));
    const char* const captionPictures[] = {pictures::kCaptionSample, pictures::kCaptionTimes,
                                           pictures::kCaptionTime, pictures::kCaptionScore};
    for (std::size_t i = 0; i < captions_.size(); ++i)
        captions_[i]->SetPicture(pictures::BuiltinPicture(captionPictures[i], ratio));
    const QImage plate = pictures::BuiltinPicture(pictures::kPlate, ratio);
    for (halvoria::ImageView* view : plates_) view->SetPicture(plate);
    picDefault_->SetPicture(pictures::BuiltinPicture(pictures::kPuzzle, ratio));
}

bool ZorvatFrm::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (halvoria::MayChangePixelRatio(event)) FollowPixelRatio();
    return handled;
}

void ZorvatFrm::FollowPixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == pictureRatio_ || picDefault_ == nullptr) return;
    pictureRatio_ = ratio;
    LoadWindowPictures();
    // The photo is decoded again at the new density; the board follows when it comes.
    if (!LoadPuzzlePicture()) MarkPicture(0);
    picSuc_->SetPicture(picSurface_->Picture());
    RedrawBoard();
}

void ZorvatFrm::RedrawBoard() {
    if (game_.playing) {
        DrawAllPanels(*this, game_.panelSize, game_.board);
    } else {
        pic_->AssignPictureFrom(*picSurface_);
    }
}

void ZorvatFrm::BuildMenus() {
    QMenuBar* bar = menuBar();
    using halvoria::AddMenuItem;

    // Captions defined with the window's other texts, translated where they are shown.
    const auto translated = [](const char* source) {
        return QCoreApplication::translate("Zorvat", source);
    };

    //: The game menu's title in the menu bar; & marks the Alt letter.
    menu_.Game = bar->addMenu(QCoreApplication::translate("Zorvat", "ゲーム(&G)"));
    //: The game menu's item that starts a new game (F2).
    menu_.Game_Start = AddMenuItem(menu_.Game, QCoreApplication::translate("Zorvat", "開始"),
                                   QKeySequence(Qt::Key_F2), [this] { Game_Start_Click(); });
    //: The game menu's item that gives up the game in progress (F3).
    menu_.Game_Reset = AddMenuItem(menu_.Game, QCoreApplication::translate("Zorvat", "リセット"),
                                   QKeySequence(Qt::Key_F3), [this] { Game_Reset_Click(); });
    menu_.Game->addSeparator();  // Srash3
    //: The game menu's item that shows the best scores.
    menu_.ShowHiscore = AddMenuItem(menu_.Game, QCoreApplication::translate("Zorvat", "ハイスコア"),
                                    QKeySequence(), [this] { ShowHiscore_Click(); });
    // After the game's own items, so none of them moves; usable only while a game runs.
    menu_.Hint = AddMenuItem(menu_.Game, translated(kHintCaption), QKeySequence(Qt::Key_H),
                             [this] { Hint_Click(); });
    menu_.Hint->setEnabled(false);
    menu_.Records = AddMenuItem(menu_.Game, halvoria::RecordsItemCaption(), QKeySequence(),
                                [this] { Records_Click(); });
    menu_.Game->addSeparator();  // Srash01
    //: The game menu's item that closes the window (F4); & marks the Alt letter.
    menu_.Game_Exit = AddMenuItem(menu_.Game, QCoreApplication::translate("Zorvat", "終了(&E)"),
                                  QKeySequence(Qt::Key_F4), [this] { Game_Exit_Click(); });

    //: The settings menu's title in the menu bar; & marks the Alt letter.
    menu_.Setting = bar->addMenu(QCoreApplication::translate("Zorvat", "設定(&S)"));
    //: The settings submenu of grid sizes (4×4 to 10×10).
    menu_.Mass = menu_.Setting->addMenu(QCoreApplication::translate("Zorvat", "マス数"));
    for (int i = 0; i < static_cast<int>(menu_.MassSize.size()); ++i) {
        menu_.MassSize[i] = AddMenuItem(
            menu_.Mass, translated(kGridSizeCaptions[i].menu), QKeySequence(),
            [this, i] { MassSize_Click(i); }, true);
    }
    //: The settings submenu of pictures the puzzle is made of.
    menu_.MassPic = menu_.Setting->addMenu(QCoreApplication::translate("Zorvat", "マス画像"));
    //: The picture submenu's item for the built-in picture.
    menu_.PicName.push_back(AddMenuItem(
        menu_.MassPic, QCoreApplication::translate("Zorvat", "デフォルト"), QKeySequence(),
        [this] { PicName_Click(0); }, true));
    // Picture items go above this separator as they are found or added.
    menu_.PicAddSeparator = menu_.MassPic->addSeparator();
    menu_.PicAdd = AddMenuItem(menu_.MassPic, translated(kAddPictureCaption), QKeySequence(),
                               [this] { PicAdd_Click(); });
    //: The settings submenu that turns the sliding sound on or off.
    std::tie(menu_.SoundMenu, menu_.SoundOn, menu_.SoundOff) = halvoria::AddOnOffMenu(
        menu_.Setting, QCoreApplication::translate("Zorvat", "サウンド"),
        [this] { SoundOn_Click(); }, [this] { SoundOff_Click(); });
    std::tie(menu_.MusicMenu, menu_.MusicOn, menu_.MusicOff) = halvoria::AddMusicMenu(
        menu_.Setting, [this] { MusicOn_Click(); }, [this] { MusicOff_Click(); });
    menu_.Setting->addSeparator();  // Srash2
    menu_.HiscoreClear =
        halvoria::AddClearBestScoresItem(menu_.Setting, [this] { HiscoreClear_Click(); });

    //: The menu bar's last title, holding About; & marks the Alt letter.
    menu_.Version = bar->addMenu(QCoreApplication::translate("Zorvat", "バージョン(&V)"));
    menu_.About = halvoria::AddAboutItem(menu_.Version, [this] { About_Click(); });
}

void ZorvatFrm::Form_Load() {
    // The move sound lives in the program folder, beside the tune.
    moveSound_ = std::make_unique<halvoria::MoveSound>(environment_.playSound,
                                                       host_.AppFolder().toStdString());

    // Grid lines 1..15 of each array, hidden until a game lays them out.
    for (int i = 1; i <= kGridLineCount; ++i) {
        xLine_->Load(i);
        yLine_->Load(i);
    }

    // The stored options and best scores; a game starts from them.
    settings_.Load();
    // The board arrays hold 2..10 panels a side; a stored size beyond that would not fit.
    if (game_.panelSize < kMinPanelSize || game_.panelSize > kMaxPanelSize) {
        game_.panelSize = kDefaultPanelSize;
    }
    setWindowTitle(kSection);

    for (QAction* item : menu_.MassSize) item->setChecked(false);

    // The grid-size mark; a stored 6 or 7 marks nothing and stays as it is.
    for (std::size_t i = 0; i < kOfferedPanelSizes.size(); ++i) {
        if (kOfferedPanelSizes[i] == game_.panelSize) menu_.MassSize[i]->setChecked(true);
    }

    // The sound and music marks show the stored switches.
    SetSoundMarks(soundOn_, !soundOn_);
    SetMusicMarks(game_.musicOn, !game_.musicOn);

    // The picture menu: the program folder's pictures, then the player's own; in each,
    // bitmaps, then JPEG files, then PNG files, one item each.
    playerPictureFolder_ = PlayersOwnPictureFolder();
    pictureFiles_.assign(1, QString());
    pictureFolders_.assign(1, QString());
    bool found = false;
    const QList<halvoria::FoundPicture> files =
        halvoria::PictureFiles(QStringList{host_.AppFolder(), playerPictureFolder_});
    for (const halvoria::FoundPicture& file : files) {
        if (static_cast<int>(pictureFiles_.size()) > halvoria::kMaxPictureFiles) break;
        const int index = AddPictureItem(file.name, file.folder);
        if (file.name == pictureName_) {
            found = true;
            menu_.PicName[index]->setChecked(true);
        }
    }

    // A stored name that is not listed falls back to the built-in picture.
    if (!found) pictureName_.clear();

    // The chosen picture; one that cannot be read falls back as well.
    if (!LoadPuzzlePicture()) MarkPicture(0);

    // Until a game starts, the board and the sample show the picture whole.
    pic_->AssignPictureFrom(*picSurface_);
    picSuc_->SetPicture(picSurface_->Picture());
}

int ZorvatFrm::AddPictureItem(const QString& name, const QString& folder) {
    const int index = static_cast<int>(pictureFiles_.size());
    QAction* item = halvoria::AddMenuItem(
        menu_.MassPic, halvoria::EscapeMnemonic(name), QKeySequence(),
        [this, index] { PicName_Click(index); }, true);
    menu_.MassPic->insertAction(menu_.PicAddSeparator, item);
    menu_.PicName.push_back(item);
    pictureFiles_.push_back(name);
    pictureFolders_.push_back(folder);
    // The menu holds no more pictures than start-up lists.
    menu_.PicAdd->setEnabled(index < halvoria::kMaxPictureFiles);
    return index;
}

bool ZorvatFrm::LoadPuzzlePicture(const halvoria::LoadedPicture* decoded) {
    pictureRequests_.Cancel();
    // The built-in picture stands in until the named one is decoded, or for good.
    picSurface_->AssignPictureFrom(*picDefault_);
    if (pictureName_.isEmpty()) return false;
    QString path;
    for (std::size_t i = 1; i < pictureFiles_.size(); ++i) {
        if (pictureFiles_[i] == pictureName_) path = pictureFolders_[i] + pictureName_;
    }
    if (path.isEmpty()) {
        pictureName_.clear();
        return false;
    }
    if (decoded != nullptr) {
        PuzzlePictureDecoded(*decoded);
        return !pictureName_.isEmpty();
    }
    // A photo larger than the built-in picture is decoded to fit the board, so every panel can be
    // seen and pressed; smaller pictures keep their own size. A result that comes within the wait
    // is shown before this returns.
    pictureRequests_.Request(
        path, halvoria::LogicalSize(picDefault_->Picture()), environment_.pictureWait,
        [this](const halvoria::LoadedPicture& loaded) { PuzzlePictureDecoded(loaded); },
        pictureRatio_);
    return !pictureName_.isEmpty();
}

void ZorvatFrm::PuzzlePictureDecoded(const halvoria::LoadedPicture& loaded) {
    if (loaded.picture.isNull()) {
        pictureName_.clear();
        MarkPicture(0);
    } else {
        picSurface_->SetPicture(loaded.picture);
    }
    picSuc_->SetPicture(picSurface_->Picture());
    // During a game, after a change of pixel ratio, the panels are cut from the finer picture.
    if (game_.playing) {
        RedrawBoard();
    } else {
        ShowWholePicture();
    }
    StartHeldGame();
}

void ZorvatFrm::StartHeldGame() {
    if (!startWhenPictureReady_ || pictureRequests_.Pending() || pictureCheck_.Pending()) return;
    startWhenPictureReady_ = false;
    Game_Start_Click();
}

void ZorvatFrm::MarkPicture(int index) {
    for (QAction* item : menu_.PicName) item->setChecked(false);
    menu_.PicName[index]->setChecked(true);
}

void ZorvatFrm::Form_QueryUnload() {
    if (game_.musicOn && game_.playing) CloseMusic();
    settings_.Save();
}

void ZorvatFrm::closeEvent(QCloseEvent* event) {
    // Closing runs once, whether from Exit or the title bar; the window is gone afterwards.
    if (host_.BeginClosing()) {
        DropPictureCheck();
        Form_QueryUnload();
        timer1_.stop();
        StopHintWorkers();
    }
    event->accept();
}

// --- Menu commands -------------------------------------------------------------------------

void ZorvatFrm::Game_Start_Click() {
    // A game is dealt on the chosen picture: while it decodes, or a file being added is checked,
    // the start waits for it.
    if (pictureRequests_.Pending() || pictureCheck_.Pending()) {
        startWhenPictureReady_ = true;
        return;
    }
    DropHint();
    game_.Game_Start_Click();
    AfterGameCommand();
}

void ZorvatFrm::Game_Reset_Click() {
    game_.Game_Reset_Click();
    AfterGameCommand();
}

void ZorvatFrm::ShowHiscore_Click() {
    hiScores_.ShowHiscore_Click(
        [this](const std::string& text, int code, const std::string& title) {
            return MsgBox(text, code, title);
        });
}

void ZorvatFrm::HiscoreClear_Click() {
    const bool cleared = hiScores_.HiscoreClear_Click(
        [this](const std::string& text, int code, const std::string& title) {
            return MsgBox(text, code, title);
        });
    // Written at once, like a new best, so the cleared table is what the next start shows.
    if (!cleared) return;
    settings_.Save();
    halvoria::AfterBestScoresCleared(
        QString::fromUtf8(kRecordsSection), BestScoreDateKeys(),
        [this](const std::string& text, int code, const std::string& title) {
            return MsgBox(text, code, title);
        },
        kWindowTitle);
}

void ZorvatFrm::Records_Click() { halvoria::ShowRecords(RecordsTableOf(hiScores_), this); }

void ZorvatFrm::Game_Exit_Click() { close(); }

void ZorvatFrm::MassSize_Click(int index) {
    if (index < 0 || index >= static_cast<int>(kOfferedPanelSizes.size())) return;
    if (!game_.ConfirmDiscard(kDiscardGameQuestion)) return;
    for (QAction* item : menu_.MassSize) item->setChecked(false);
    menu_.MassSize[index]->setChecked(true);
    game_.panelSize = kOfferedPanelSizes[index];
    if (game_.playing) game_.DiscardGame();
    AfterGameCommand();
}

void ZorvatFrm::PicName_Click(int index, const halvoria::LoadedPicture* decoded) {
    if (index < 0 || index >= static_cast<int>(menu_.PicName.size())) return;
    // A choice replaces a file still being checked for adding; a game held for that check no
    // longer waits for it.
    DropPictureCheck();
    if (!game_.ConfirmDiscard(kChangePictureQuestion)) {
        StartHeldGame();
        return;
    }
    // A game asked for while the previous choice decoded is dealt on this one, after the old
    // game is discarded below.
    const bool startHeld = std::exchange(startWhenPictureReady_, false);
    pictureName_ = index == 0 ? QString() : pictureFiles_[index];
    // A file damaged or removed since start-up gives the built-in picture, marked as such.
    const bool loaded = LoadPuzzlePicture(decoded);
    picSuc_->SetPicture(picSurface_->Picture());
    MarkPicture(index != 0 && !loaded ? 0 : index);
    if (game_.playing) {
        game_.DiscardGame();
    } else {
        ShowWholePicture();
    }
    AfterGameCommand();
    if (startHeld) Game_Start_Click();
}

void ZorvatFrm::PicAdd_Click() {
    const QString chosen =
        environment_.chooseFile ? environment_.chooseFile() : ChoosePictureFile(this);
    if (chosen.isEmpty()) return;
    const QFileInfo source(chosen);
    if (!source.exists()) return;

    // A picture the menu already lists from its own file is chosen as it is.
    const QString canonical = source.canonicalFilePath();
    for (std::size_t i = 1; i < pictureFiles_.size(); ++i) {
        if (QFileInfo(pictureFolders_[i] + pictureFiles_[i]).canonicalFilePath() == canonical) {
            PicName_Click(static_cast<int>(i));
            return;
        }
    }
    if (!menu_.PicAdd->isEnabled()) return;

    // Another file chosen replaces a check still running. Only a file that the menu would list
    // again at the next start is checked.
    DropPictureCheck();
    const QString fileName = source.fileName();
    if (fileName.startsWith(u'.') || !halvoria::IsPictureFileName(fileName)) {
        PictureChecked(fileName, halvoria::LoadedPicture(), QByteArray());
        return;
    }
    // The file is read and decoded once, on a worker thread, by the game's own loader with its
    // limits (its size checked before a byte is read): the picture it gives is the one shown and
    // the bytes it read are the ones copied. The window answers meanwhile; a start waits.
    setCursor(Qt::WaitCursor);
    pictureCheck_.RequestWithContents(
        chosen, halvoria::LogicalSize(picDefault_->Picture()), environment_.pictureWait,
        [this, fileName](const halvoria::LoadedPicture& loaded, const QByteArray& contents) {
            PictureChecked(fileName, loaded, contents);
        },
        pictureRatio_);
}

void ZorvatFrm::DropPictureCheck() {
    if (!pictureCheck_.Pending()) return;
    pictureCheck_.Cancel();
    unsetCursor();
}

void ZorvatFrm::PictureChecked(const QString& fileName, const halvoria::LoadedPicture& loaded,
                               const QByteArray& contents) {
    unsetCursor();
    const char* refusal = kPictureNotAPictureReason;
    QString name;
    switch (loaded.fault) {
        case halvoria::PictureFault::kNone:
            name = SaveIntoPlayerFolder(fileName, contents, refusal);
            break;
        case halvoria::PictureFault::kTooLarge:
            refusal = kPictureTooLargeReason;
            break;
        case halvoria::PictureFault::kDamaged:
            refusal = kPictureDamagedReason;
            break;
        case halvoria::PictureFault::kNotAPicture:
            break;
    }
    if (name.isEmpty()) {
        const QString text = QCoreApplication::translate("Zorvat", kPictureNotAddedText)
                                 .arg(fileName, QCoreApplication::translate("Zorvat", refusal));
        MsgBox(text.toStdString(), halvoria::kMsgBoxInformationOk, kWindowTitle);
    } else {
        PicName_Click(AddPictureItem(name, playerPictureFolder_), &loaded);
    }
    StartHeldGame();
}

namespace {

// Longest file name the folder takes, in bytes.
constexpr qsizetype kMaxFileNameBytes = 255;

// "photo (2).jpg", with the name shortened where the number would take it over the limit.
QString NumberedName(const QFileInfo& source, int number) {
    QString base = source.completeBaseName();
    const QString tail = QStringLiteral(" (%1).").arg(number) + source.suffix();
    while (!base.isEmpty() && QFile::encodeName(base + tail).size() > kMaxFileNameBytes) {
        base.chop(base.size() >= 2 && base.back().isLowSurrogate() ? 2 : 1);
    }
    return base + tail;
}

}  // namespace

QString ZorvatFrm::SaveIntoPlayerFolder(const QString& fileName, const QByteArray& contents,
                                        const char*& refusal) {
    const QFileInfo source(fileName);
    refusal = kPictureNotSavedReason;
    if (playerPictureFolder_.isEmpty() || !QDir().mkpath(playerPictureFolder_)) return QString();

    // A name taken in either folder gets a number: "photo (2).jpg".
    const auto taken = [this](const QString& name) {
        return QFileInfo::exists(host_.AppFolder() + name) ||
               QFileInfo::exists(playerPictureFolder_ + name) ||
               std::find(pictureFiles_.begin(), pictureFiles_.end(), name) != pictureFiles_.end();
    };
    QString name = fileName;
    for (int number = 2; taken(name); ++number) name = NumberedName(source, number);

    // Written whole under a temporary name and renamed, so no half copy is ever listed.
    QSaveFile copy(playerPictureFolder_ + name);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(contents) != contents.size() ||
        !copy.commit()) {
        return QString();
    }
    refusal = nullptr;
    return name;
}

void ZorvatFrm::SoundOn_Click() {
    halvoria::SoundOn_Click(soundOn_, [this](bool on, bool off) { SetSoundMarks(on, off); });
}

void ZorvatFrm::SoundOff_Click() {
    halvoria::SoundOff_Click(soundOn_, [this](bool on, bool off) { SetSoundMarks(on, off); });
}

void ZorvatFrm::MusicOn_Click() {
    halvoria::MusicOn_Click(game_.playing, game_.musicOn, host_.Music(),
                            [this](bool on, bool off) { SetMusicMarks(on, off); });
}

void ZorvatFrm::MusicOff_Click() {
    halvoria::MusicOff_Click(game_.playing, game_.musicOn, host_.Music(),
                             [this](bool on, bool off) { SetMusicMarks(on, off); });
}

void ZorvatFrm::About_Click() {
    MsgBox(QCoreApplication::translate("Zorvat", kAboutText).toStdString(),
           halvoria::kMsgBoxInformationOk, "About");
}

void ZorvatFrm::Pic_MouseDown(int button, int shift, float x, float y) {
    // While a hint is searched for, its slide is the next one.
    if (HintSearching()) return;
    if (game_.playing) ShowHintText(QString());
    game_.Pic_MouseDown(button, shift, x, y);
    AfterGameCommand();
}

void ZorvatFrm::Hint_Click() {
    // A press during a search is ignored rather than queued, so holding H never runs ahead.
    if (!game_.playing || HintSearching()) return;
    const SlidingBoard board = BoardOf(game_);
    if (const std::optional<Cell> press = hintPlan_.NextPress(board)) {
        MakeHintSlide(*press);
    } else {
        StartHintSearch(board);
    }
}

void ZorvatFrm::StartHintSearch(const SlidingBoard& board) {
    auto job = std::make_shared<HintJob>();
    job->board = board;
    hintJob_ = job;
    try {
        hintWorkers_.push_back({job, std::thread([job] { RunHintJob(*job); })});
    } catch (const std::system_error&) {
        // No thread to be had: search here, as the window would wait for the thread anyway.
        RunHintJob(*job);
    }
    pic_->setCursor(Qt::WaitCursor);
    ShowHintText(QCoreApplication::translate("Zorvat", kHintSearchingText));
    TellBoardChanged();
    hintPoll_.start();
}

void ZorvatFrm::CheckHintWorkers() {
    for (auto worker = hintWorkers_.begin(); worker != hintWorkers_.end();) {
        if (worker->job->done.load(std::memory_order_acquire)) {
            worker->thread.join();
            worker = hintWorkers_.erase(worker);
        } else {
            ++worker;
        }
    }
    // A slide under an open message box would change the game behind the player's question.
    if (hintJob_ != nullptr && hintJob_->done.load(std::memory_order_acquire) && !boxOpen_) {
        const std::shared_ptr<HintJob> job = std::move(hintJob_);
        hintJob_.reset();
        pic_->unsetCursor();
        hintPlan_ = HintPlan(job->board, job->solution);
        const std::optional<Cell> press = hintPlan_.NextPress(BoardOf(game_));
        if (game_.playing && press) {
            MakeHintSlide(*press);
        } else {
            ShowHintText(QString());
            TellBoardChanged();
        }
        emit HintSearchEnded();
    }
    if (hintWorkers_.empty() && hintJob_ == nullptr) hintPoll_.stop();
}

void ZorvatFrm::MakeHintSlide(Cell panel) {
    hintPlan_.Advance();
    // Said before the slide, so the board's description changes once; a slide that completes the
    // picture ends the game, which takes the text away again.
    const char* text = hintPlan_.ProvenShortest() ? kSlidesLeftText : kAboutSlidesLeftText;
    ShowHintText(QCoreApplication::translate("Zorvat", text).arg(hintPlan_.SlidesLeft()));
    game_.HintPress(panel);
    AfterGameCommand();
}

void ZorvatFrm::DropHint() {
    if (hintJob_ != nullptr) {
        hintJob_->cancel.store(true);
        hintJob_.reset();
        pic_->unsetCursor();
    }
    hintPlan_ = HintPlan();
    ShowHintText(QString());
}

void ZorvatFrm::ShowHintText(const QString& text) {
    if (text.isEmpty() && hintText_.isEmpty()) return;
    hintText_ = text;
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // Over the board's top edge, where it hides no panel the player is looking for.
    const QPoint at(pic_->width() / 2, 0);
    QToolTip::showText(pic_->mapToGlobal(at), text, pic_, pic_->rect());
}

void ZorvatFrm::StopHintWorkers() {
    hintPoll_.stop();
    hintJob_.reset();
    for (HintWorker& worker : hintWorkers_) {
        bool searching = false;
        {
            const std::lock_guard lock(worker.job->mutex);
            worker.job->cancel.store(true);
            searching = worker.job->searching;
        }
        // A search checks its cancel flag often; a table build never does, and its thread leaves
        // without touching anything of the window's.
        if (searching) {
            worker.thread.join();
        } else {
            worker.thread.detach();
        }
    }
    hintWorkers_.clear();
}

void ZorvatFrm::AfterGameCommand() {
    if (!game_.playing) DropHint();
    menu_.Hint->setEnabled(game_.playing);
    TellBoardChanged();
}

void ZorvatFrm::TellBoardChanged() { halvoria::BoardChanged(pic_); }

void ZorvatFrm::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    ArrowKey key{};
    switch (event->key()) {
        case Qt::Key_Left:
            key = ArrowKey::Left;
            break;
        case Qt::Key_Right:
            key = ArrowKey::Right;
            break;
        case Qt::Key_Up:
            key = ArrowKey::Up;
            break;
        case Qt::Key_Down:
            key = ArrowKey::Down;
            break;
        default:
            QMainWindow::keyPressEvent(event);
            return;
    }
    if (modifiers != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    if (HintSearching()) return;
    if (game_.playing) ShowHintText(QString());
    game_.Pic_KeyDown(key);
    AfterGameCommand();
}

void ZorvatFrm::Timer1_Timer() { game_.Timer1_Timer(); }

void ZorvatFrm::SetSoundMarks(bool onChecked, bool offChecked) {
    halvoria::SetMarks(menu_.SoundOn, menu_.SoundOff, onChecked, offChecked);
}

void ZorvatFrm::SetMusicMarks(bool onChecked, bool offChecked) {
    halvoria::SetMarks(menu_.MusicOn, menu_.MusicOff, onChecked, offChecked);
}

// --- Window operations ---------------------------------------------------------------------

halvoria::PictureSurface& ZorvatFrm::Pic() { return *pic_; }

const halvoria::PictureSurface& ZorvatFrm::PicSurface() { return *picSurface_; }

void ZorvatFrm::ShowWholePicture() {
    pic_->AssignPictureFrom(*picSurface_);
    DropHint();
    // The game has ended: tell a screen reader before any message box opens.
    TellBoardChanged();
}

void ZorvatFrm::ShowGridLine(GridLineArray array, int index, int x1, int y1, int x2, int y2) {
    halvoria::LineControl& line = (array == GridLineArray::XLine ? *xLine_ : *yLine_)(index);
    line.SetEnds(x1, y1, x2, y2);
    line.SetVisible(true);
}

void ZorvatFrm::HideGridLine(GridLineArray array, int index) {
    (array == GridLineArray::XLine ? *xLine_ : *yLine_)(index).SetVisible(false);
}

void ZorvatFrm::SetTimesCaption(const std::string& text) { timesLbl_->SetCaption(text); }

void ZorvatFrm::SetTimeCaption(const std::string& text) { timeLbl_->SetCaption(text); }

void ZorvatFrm::SetScoreCaption(const std::string& text) {
    scoreLbl_->SetCaption(text);
    // Every press ends here, before a completion box.
    TellBoardChanged();
}

int ZorvatFrm::MsgBox(const std::string& text, int code, const std::string& title) {
    const bool wasOpen = boxOpen_;
    boxOpen_ = true;
    const int answer = host_.MsgBox(text, code, title);
    boxOpen_ = wasOpen;
    return answer;
}

void ZorvatFrm::PlayMusic() { host_.Music().PlayMusic(); }

void ZorvatFrm::CloseMusic() { host_.Music().CloseMusic(); }

void ZorvatFrm::PollMusic() { host_.Music().PollMusic(); }

void ZorvatFrm::PlayMoveSound() { moveSound_->PlayMoveSound(soundOn_); }

bool ZorvatFrm::RecordBestScore(int panelSize, int score) {
    if (!hiScores_.RecordBestScore(panelSize, score)) return false;
    // Written before the completion box opens: a display lost meanwhile cannot take it.
    settings_.Save();
    return true;
}

void ZorvatFrm::RecordGameEvent(const PuzzleGameEvent& event) {
    halvoria::StoreRecordChanges(QString::fromUtf8(kRecordsSection), RecordChanges(event),
                                 host_.Today());
}

std::uint32_t ZorvatFrm::TickCount() { return environment_.tickCount(); }

void ZorvatFrm::Randomize() { host_.Randomize(); }

double ZorvatFrm::Rnd() { return host_.Rnd(); }

// --- The board in words --------------------------------------------------------------------

QString ZorvatFrm::BoardName() const { return QString::fromStdString(zorvat::BoardName()); }

QString ZorvatFrm::BoardDescription() const {
    // The board says what the hint's tooltip says, for those who cannot see it.
    return QString::fromStdString(
        halvoria::JoinSentences(zorvat::BoardDescription(game_), hintText_.toStdString()));
}

int ZorvatFrm::CellColumns() const { return ReadableCells(game_) == 0 ? 0 : game_.panelSize; }

int ZorvatFrm::CellRows() const { return CellColumns(); }

QString ZorvatFrm::CellName(int column, int row) const {
    return QString::fromStdString(PanelName(game_, column + 1, row + 1));
}

QString ZorvatFrm::CellDescription(int column, int row) const {
    return QString::fromStdString(PanelDescription(game_, column + 1, row + 1));
}

QRect ZorvatFrm::CellRect(int column, int row) const {
    const double w = pic_->Width() / game_.panelSize;
    const double h = pic_->Height() / game_.panelSize;
    const int left = halvoria::TwipsToPixelEdge(column * w);
    const int top = halvoria::TwipsToPixelEdge(row * h);
    const int right = halvoria::TwipsToPixelEdge((column + 1) * w);
    const int bottom = halvoria::TwipsToPixelEdge((row + 1) * h);
    const int inset = pic_->ContentInset();
    return QRect(left + inset, top + inset, right - left, bottom - top);
}

}  // namespace zorvat
