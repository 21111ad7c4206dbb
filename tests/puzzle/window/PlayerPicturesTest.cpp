// The player's own pictures: the folder beside the program folder's pictures, adding a picture from
// anywhere through the file dialog, and large photos fitted to the board.
#include <QBuffer>
#include <QFileInfo>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "WindowFixture.h"
#include "common/core/MsgBoxCodes.h"
#include "common/qt/ImageView.h"
#include "common/qt/LineArray.h"
#include "tests/support/CraftedPictures.h"

namespace zorvat::testing {
namespace {

// A photo stand-in.
QImage Photo(int width, int height) {
    return TellTalePicture(width, height, [](int, int) { return 60; });
}

// The box that says a chosen file was not added, and why.
Box NotAddedBox(const QString& name, const char* reason) {
    return Box{
        QString::fromUtf8(kPictureNotAddedText).arg(name, QString::fromUtf8(reason)).toStdString(),
        halvoria::kMsgBoxInformationOk, "Mirelda"};
}

// The game's own loader behind a gate: each read waits while the gate is shut, and every read is
// counted, with the last picture it gave.
class GatedReader {
  public:
    halvoria::PictureRequests::Reader Reader() {
        return [this](const QString& path, QSize fitInside, QByteArray* contents, qreal ratio) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                ++started_;
                opened_.wait(lock, [this] { return open_; });
            }
            halvoria::LoadedPicture loaded =
                halvoria::ReadPicture(path, fitInside, contents, ratio);
            const std::lock_guard<std::mutex> lock(mutex_);
            ++finished_;
            last_ = loaded.picture;
            return loaded;
        };
    }
    void Shut() {
        const std::lock_guard<std::mutex> lock(mutex_);
        open_ = false;
    }
    void Open() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    int Started() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return started_;
    }
    int Finished() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return finished_;
    }
    QImage Last() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return last_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = true;
    int started_ = 0;
    int finished_ = 0;
    QImage last_;
};

class PlayerPicturesTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(elsewhere_.isValid());
        ASSERT_TRUE(QDir().mkpath(PlayerPictures()));
        ASSERT_TRUE(Photo(40, 30).save(ProgramFolder() + "b.bmp"));
        ASSERT_TRUE(Photo(40, 30).save(ProgramFolder() + "k.png"));
        // The same name in the player's folder means the program folder's file.
        ASSERT_TRUE(Photo(90, 90).save(PlayerPictures() + "k.png"));
        ASSERT_TRUE(Photo(50, 20).save(PlayerPictures() + "own.jpg"));
    }

    // A file in a folder of the player's, outside both picture folders.
    QString Elsewhere(const QString& name) const {
        QString path = elsewhere_.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        return path;
    }

    static bool WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static QStringList PlayerFiles() {
        return QDir(PlayerPictures()).entryList(QDir::Files, QDir::Name);
    }

  private:
    QTemporaryDir elsewhere_;
};

TEST_F(PlayerPicturesTest, ProgramFolderFirstThenThePlayersEachNameOnce) {
    ZorvatFrm& window = Open();
    EXPECT_EQ(
        Captions(window.Menu().MassPic),
        (std::vector<std::string>{"デフォルト", "b.bmp", "k.png", "own.jpg", "", "画像を追加..."}));
    EXPECT_TRUE(window.Menu().PicAdd->isEnabled());
    EXPECT_FALSE(window.Menu().PicAdd->isCheckable());
    window.Menu().PicName[2]->trigger();
    EXPECT_EQ(window.PicBox().Image().size(), QSize(40, 30));  // the program folder's k.png
    window.Menu().PicName[3]->trigger();
    EXPECT_EQ(window.PictureName(), "own.jpg");
    EXPECT_EQ(window.PicBox().Image().size(), QSize(50, 20));
    window.close();
    EXPECT_EQ(Stored("Picture"), "own.jpg");
    EXPECT_EQ(Open().PictureName(), "own.jpg");
}

TEST_F(PlayerPicturesTest, AddedPhotoIsCopiedChosenStoredAndChosenAgainAfterARestart) {
    // A phone photo, larger than the board: it comes in at 399 x 299.
    const QString photo = Elsewhere("DCIM/IMG_0001.JPG");
    ASSERT_TRUE(Photo(1600, 1200).save(photo, "JPEG", 90));
    const QString sameName = Elsewhere("other/IMG_0001.JPG");
    ASSERT_TRUE(Photo(300, 100).save(sameName, "JPEG", 90));
    const QString clash = Elsewhere("b.bmp");
    ASSERT_TRUE(Photo(20, 60).save(clash));
    const QString text = Elsewhere("notes.jpg");
    ASSERT_TRUE(WriteFile(text, "not a picture"));
    ASSERT_TRUE(Photo(20, 20).save(Elsewhere("picture.gif"), "PNG"));

    ZorvatFrm& window = Open();
    const std::vector<std::string> before = Captions(window.Menu().MassPic);
    const QStringList filesBefore = PlayerFiles();

    // Cancelling and a file gone meanwhile change nothing; a file that is no picture, or whose
    // name the menu would not list, changes nothing either and the box says why.
    const struct {
        QString chosen;
        std::vector<Box> boxes;
    } refused[] = {
        {QString(), {}},
        {text, {NotAddedBox("notes.jpg", kPictureNotAPictureReason)}},
        {Elsewhere("picture.gif"), {NotAddedBox("picture.gif", kPictureNotAPictureReason)}},
        {Elsewhere("gone.jpg"), {}},
    };
    for (const auto& c : refused) {
        if (!c.chosen.isEmpty()) chosenFiles = {c.chosen};
        boxes.clear();
        window.Menu().PicAdd->trigger();
        EXPECT_TRUE(chosenFiles.empty());
        EXPECT_EQ(boxes, c.boxes) << c.chosen.toStdString();
        EXPECT_EQ(Captions(window.Menu().MassPic), before) << c.chosen.toStdString();
        EXPECT_EQ(PlayerFiles(), filesBefore) << c.chosen.toStdString();
        EXPECT_EQ(window.PictureName(), "") << c.chosen.toStdString();
        EXPECT_EQ(Checked(window.Menu().PicName), std::vector<QString>{"デフォルト"});
    }
    EXPECT_EQ(fileDialogs, 4);
    boxes.clear();

    struct Step {
        QString chosen;
        QString name;  // as copied and listed
        QSize board;
    };
    const Step steps[] = {
        {photo, "IMG_0001.JPG", {399, 299}},
        {sameName, "IMG_0001 (2).JPG", {300, 100}},
        {clash, "b (2).bmp", {20, 60}},
    };
    for (const Step& step : steps) {
        chosenFiles = {step.chosen};
        window.Menu().PicAdd->trigger();
        const std::string label = step.name.toStdString();
        EXPECT_EQ(window.PictureName(), step.name) << label;
        EXPECT_EQ(window.PictureFiles().back(), step.name) << label;
        EXPECT_EQ(Checked(window.Menu().PicName), std::vector<QString>{step.name}) << label;
        EXPECT_TRUE(window.Menu().PicName.back()->isChecked()) << label;
        EXPECT_TRUE(QFileInfo(PlayerPictures() + step.name).isFile()) << label;
        EXPECT_EQ(window.PicBox().Image().size(), step.board) << label;
        EXPECT_EQ(FirstDifference(window.PicBox().Image(), window.PicSurfaceBox().Picture()), "")
            << label;
        EXPECT_EQ(FirstDifference(window.PicSuc().Picture(), window.PicSurfaceBox().Picture()), "")
            << label;
    }
    // New items come above the separator; nothing else in the menu moves.
    std::vector<std::string> after = before;
    after.insert(after.end() - 2, {"IMG_0001.JPG", "IMG_0001 (2).JPG", "b (2).bmp"});
    EXPECT_EQ(Captions(window.Menu().MassPic), after);
    EXPECT_TRUE(boxes.empty());

    // The player's own file, chosen again through the dialog, is not copied a second time.
    chosenFiles = {PlayerPictures() + "IMG_0001.JPG"};
    window.Menu().PicAdd->trigger();
    EXPECT_EQ(window.PictureName(), "IMG_0001.JPG");
    EXPECT_EQ(Captions(window.Menu().MassPic), after);
    window.close();
    EXPECT_EQ(Stored("Picture"), "IMG_0001.JPG");
    EXPECT_EQ(PlayerFiles(),
              (QStringList{"IMG_0001 (2).JPG", "IMG_0001.JPG", "b (2).bmp", "k.png", "own.jpg"}));

    // After a restart the photo is listed in the player's group, marked and loaded again.
    ZorvatFrm& again = Open();
    EXPECT_EQ(
        Captions(again.Menu().MassPic),
        (std::vector<std::string>{"デフォルト", "b.bmp", "k.png", "b (2).bmp", "IMG_0001 (2).JPG",
                                  "IMG_0001.JPG", "own.jpg", "", "画像を追加..."}));
    EXPECT_EQ(again.PictureName(), "IMG_0001.JPG");
    EXPECT_EQ(Checked(again.Menu().PicName), std::vector<QString>{"IMG_0001.JPG"});
    EXPECT_EQ(again.PicBox().Image().size(), QSize(399, 299));
}

TEST_F(PlayerPicturesTest, AddingDuringAGameAsksBeforeDiscardingIt) {
    for (const int answer : {7, 6}) {
        const QString photo = Elsewhere(QString("photo%1.png").arg(answer));
        ASSERT_TRUE(Photo(64, 64).save(photo));
        ZorvatFrm& window = Open();
        Key(Qt::Key_F2);
        ASSERT_TRUE(window.Game().playing);
        const QImage board = window.PicBox().Image();
        boxes.clear();
        commands.clear();
        answers = {answer};
        chosenFiles = {photo};
        window.Menu().PicAdd->trigger();

        const std::string label = "answer " + std::to_string(answer);
        ASSERT_EQ(boxes.size(), 1u) << label;
        EXPECT_EQ(boxes[0], (Box{kChangePictureQuestion, 36, "Mirelda"})) << label;
        // The menu gains the picture either way; only Yes chooses it and ends the game.
        EXPECT_EQ(window.PictureFiles().back(), QFileInfo(photo).fileName()) << label;
        const bool yes = answer == 6;
        EXPECT_EQ(window.Game().playing, !yes) << label;
        EXPECT_EQ(window.PictureName(), yes ? QFileInfo(photo).fileName() : "") << label;
        EXPECT_EQ(window.Menu().PicName.back()->isChecked(), yes) << label;
        EXPECT_EQ(window.Menu().PicName[0]->isChecked(), !yes) << label;
        EXPECT_EQ(commands,
                  yes ? std::vector<std::string>{TuneCommand("close")} : std::vector<std::string>{})
            << label;
        if (yes) {
            EXPECT_EQ(FirstDifference(window.PicBox().Image(), Photo(64, 64)), "") << label;
            window.XLine().ForEach([&](int, const halvoria::LineControl& line) {
                EXPECT_FALSE(line.Visible()) << label;
            });
        } else {
            EXPECT_EQ(FirstDifference(window.PicBox().Image(), board), "") << label;
        }
    }
}

TEST_F(PlayerPicturesTest, AFolderThatCannotBeMadeChangesNothing) {
    // A file where the folder should be: the folder cannot be made, so nothing can be copied.
    RemovePlayerPictures();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(PlayerPictures().chopped(1)).path()));
    {
        QFile file(PlayerPictures().chopped(1));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString photo = Elsewhere("photo.png");
    ASSERT_TRUE(Photo(30, 30).save(photo));
    ZorvatFrm& window = Open();
    const std::vector<std::string> before = Captions(window.Menu().MassPic);
    chosenFiles = {photo};
    window.Menu().PicAdd->trigger();
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(boxes, std::vector<Box>{NotAddedBox("photo.png", kPictureNotSavedReason)});
    EXPECT_EQ(Captions(window.Menu().MassPic), before);
    EXPECT_EQ(window.PictureName(), "");
    EXPECT_TRUE(window.Menu().PicName[0]->isChecked());
    QFile::remove(PlayerPictures().chopped(1));
}

// Files that the game could never show: each is refused with a box that says why, before a byte
// is copied (the 2 GB sparse file included), and the menu gains nothing.
TEST_F(PlayerPicturesTest, FilesThatWouldNeverLoadAreRefusedWithABox) {
    ZorvatFrm& window = Open();
    const std::vector<std::string> before = Captions(window.Menu().MassPic);
    const QStringList filesBefore = PlayerFiles();
    const auto reasonOf = [](const char* why) {
        const std::string reason = why;
        if (reason == "too large") return kPictureTooLargeReason;
        if (reason == "damaged") return kPictureDamagedReason;
        return kPictureNotAPictureReason;
    };
    for (const halvoria::testing::CraftedPicture& crafted :
         halvoria::testing::CraftedPictures(false)) {
        SCOPED_TRACE(crafted.name);
        const QString path = Elsewhere(crafted.name);
        if (crafted.bytes.isEmpty()) {
            ASSERT_TRUE(
                halvoria::testing::MakeSparseFile(path, halvoria::testing::kSparsePictureBytes));
        } else {
            ASSERT_TRUE(WriteFile(path, crafted.bytes));
        }
        boxes.clear();
        chosenFiles = {path};
        window.Menu().PicAdd->trigger();
        EXPECT_EQ(boxes, std::vector<Box>{NotAddedBox(crafted.name, reasonOf(crafted.why))});
        EXPECT_EQ(Captions(window.Menu().MassPic), before);
        EXPECT_EQ(PlayerFiles(), filesBefore);
        EXPECT_EQ(window.PictureName(), "");
        QFile::remove(path);
    }
}

// A name so long that its numbered copy would pass the 255 bytes a file name may have is
// shortened to fit, and the picture is added.
TEST_F(PlayerPicturesTest, LongNameIsShortenedForItsNumber) {
    // 83 three-byte letters and ".png": 253 bytes, the numbered name would be 257.
    const QString longName = QString(83, QChar(u'画')) + ".png";
    ASSERT_EQ(QFile::encodeName(longName).size(), 253);
    ASSERT_TRUE(Photo(30, 30).save(PlayerPictures() + longName));
    const QString photo = Elsewhere(longName);
    ASSERT_TRUE(Photo(40, 40).save(photo));
    ZorvatFrm& window = Open();
    chosenFiles = {photo};
    window.Menu().PicAdd->trigger();
    const QString expected = QString(82, QChar(u'画')) + " (2).png";
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(window.PictureName(), expected);
    EXPECT_LE(QFile::encodeName(window.PictureName()).size(), 255);
    EXPECT_TRUE(QFileInfo(PlayerPictures() + expected).isFile());
    EXPECT_EQ(window.PicBox().Image().size(), QSize(40, 40));
}

// With no wait at all every picture is decoded off the window's thread: the stored one appears
// once ready, a game asked for meanwhile starts on it, the picture of a choice replaced before it
// came is dropped, and a file that fails falls back to the built-in picture.
TEST_F(PlayerPicturesTest, PicturesDecodeOffTheWindowsThread) {
    pictureWait = std::chrono::milliseconds(0);
    ASSERT_TRUE(Photo(2400, 1800).save(PlayerPictures() + "large.jpg", "JPEG", 90));
    {
        QFile file(PlayerPictures() + "cut.jpg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Photo(300, 300).save(&buffer, "JPEG");
        file.write(bytes.left(bytes.size() / 2) + QByteArray("\xFF\xD9", 2));
    }
    Store({{"Picture", "own.jpg"}});
    ZorvatFrm& window = Open();
    Key(Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Game().playing; }, 60000));
    EXPECT_EQ(window.PicSurfaceBox().Picture().size(), QSize(50, 20));
    EXPECT_EQ(window.PictureName(), "own.jpg");
    answers = {6};
    Key(Qt::Key_F3);
    ASSERT_FALSE(window.Game().playing);

    // Items: デフォルト, b.bmp, k.png, cut.jpg, large.jpg, own.jpg.
    ASSERT_EQ(window.PictureFiles()[4], "large.jpg");
    window.Menu().PicName[4]->trigger();
    window.Menu().PicName[2]->trigger();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.PicBox().Image().size() == QSize(40, 30); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.PictureName(), "k.png");
    EXPECT_EQ(Checked(window.Menu().PicName), std::vector<QString>{"k.png"});
    EXPECT_EQ(window.PicBox().Image().size(), QSize(40, 30));

    window.Menu().PicName[3]->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.PictureName().isEmpty(); }, 60000));
    EXPECT_EQ(Checked(window.Menu().PicName), std::vector<QString>{"デフォルト"});
    EXPECT_EQ(FirstDifference(window.PicBox().Image(), window.PicDefaultBox().Picture()), "");
}

// The add step's check decodes on a worker thread: while it runs the window answers with a wait
// cursor, a start waits for the picture, and the file is decoded once, its picture shown and its
// bytes copied. A second add or a picture choice meanwhile replaces the check, and a file refused
// late still gives its box.
TEST_F(PlayerPicturesTest, AddingChecksTheFileOffTheWindowsThreadDecodingItOnce) {
    GatedReader reader;
    readPicture = reader.Reader();
    pictureWait = std::chrono::milliseconds(0);
    const QString photo = Elsewhere("photo.png");
    ASSERT_TRUE(Photo(800, 600).save(photo));
    const QString second = Elsewhere("second.png");
    ASSERT_TRUE(Photo(60, 40).save(second));
    const QString replaced = Elsewhere("replaced.png");
    ASSERT_TRUE(Photo(50, 50).save(replaced));
    const QString text = Elsewhere("text.png");
    ASSERT_TRUE(WriteFile(text, "not a picture"));
    ZorvatFrm& window = Open();
    const std::vector<std::string> before = Captions(window.Menu().MassPic);
    ASSERT_EQ(reader.Started(), 0);

    // The window comes back from the add while the decode is held, and its event loop turns.
    reader.Shut();
    chosenFiles = {photo};
    window.Menu().PicAdd->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.Started() == 1; }, 60000));
    bool turned = false;
    QTimer::singleShot(0, &window, [&] { turned = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return turned; }, 60000));
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(Captions(window.Menu().MassPic), before);
    // Menus answer; F2 waits for the picture.
    window.Menu().MassSize[1]->trigger();
    EXPECT_TRUE(window.Menu().MassSize[1]->isChecked());
    Key(Qt::Key_F2);
    EXPECT_FALSE(window.Game().playing);

    reader.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Game().playing; }, 60000));
    EXPECT_EQ(reader.Finished(), 1);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(window.PictureName(), "photo.png");
    EXPECT_EQ(Checked(window.Menu().PicName), std::vector<QString>{"photo.png"});
    EXPECT_EQ(window.Game().panelSize, kOfferedPanelSizes[1]);
    EXPECT_EQ(FirstDifference(window.PicSurfaceBox().Picture(), reader.Last()), "");
    EXPECT_EQ(window.PicSurfaceBox().Picture().size(), QSize(399, 299));
    QFile copy(PlayerPictures() + "photo.png");
    QFile original(photo);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    answers = {6};
    Key(Qt::Key_F3);
    ASSERT_FALSE(window.Game().playing);
    boxes.clear();

    // A second add replaces the first check, and a picture choice replaces the second; only the
    // choice is left.
    for (const bool thenChoose : {false, true}) {
        SCOPED_TRACE(thenChoose ? "then a choice" : "then another add");
        reader.Shut();
        const int started = reader.Started();
        chosenFiles = {replaced};
        window.Menu().PicAdd->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return reader.Started() == started + 1; }, 60000));
        if (thenChoose) {
            window.Menu().PicName[1]->trigger();  // b.bmp, decoded through the reader as well
            EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
        } else {
            chosenFiles = {second};
            window.Menu().PicAdd->trigger();
        }
        reader.Open();
        QThreadPool::globalInstance()->waitForDone();
        const QString expected = thenChoose ? "b.bmp" : "second.png";
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.PictureName() == expected; }, 60000));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.PictureName(), expected);
        EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(std::count(window.PictureFiles().begin(), window.PictureFiles().end(),
                             QString("replaced.png")),
                  0);
        EXPECT_FALSE(PlayerFiles().contains("replaced.png"));
    }
    EXPECT_TRUE(boxes.empty());

    // A file the menu would not list, chosen while a check runs, is refused at once and drops the
    // check.
    const QString gif = Elsewhere("picture.gif");
    ASSERT_TRUE(Photo(20, 20).save(gif, "PNG"));
    reader.Shut();
    const int started = reader.Started();
    chosenFiles = {replaced};
    window.Menu().PicAdd->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.Started() == started + 1; }, 60000));
    chosenFiles = {gif};
    window.Menu().PicAdd->trigger();
    EXPECT_EQ(boxes, std::vector<Box>{NotAddedBox("picture.gif", kPictureNotAPictureReason)});
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    reader.Open();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(window.PictureName(), "b.bmp");
    EXPECT_FALSE(PlayerFiles().contains("replaced.png"));
    boxes.clear();

    // A file refused once its check ends gives its box, and the menu and folder gain nothing.
    const std::vector<std::string> menuNow = Captions(window.Menu().MassPic);
    const QStringList filesNow = PlayerFiles();
    reader.Shut();
    chosenFiles = {text};
    window.Menu().PicAdd->trigger();
    EXPECT_TRUE(boxes.empty());
    reader.Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.empty(); }, 60000));
    EXPECT_EQ(boxes, std::vector<Box>{NotAddedBox("text.png", kPictureNotAPictureReason)});
    EXPECT_EQ(Captions(window.Menu().MassPic), menuNow);
    EXPECT_EQ(PlayerFiles(), filesNow);
    EXPECT_EQ(window.PictureName(), "b.bmp");
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PlayerPicturesTest, TheMenuHoldsOneHundredPictures) {
    for (int i = 0; i < 96; ++i) {
        ASSERT_TRUE(
            Photo(8, 8).save(ProgramFolder() + QString("p%1.bmp").arg(i, 2, 10, QChar('0'))));
    }
    const QString photo = Elsewhere("last.png");
    ASSERT_TRUE(Photo(8, 8).save(photo));
    ZorvatFrm& window = Open();
    ASSERT_EQ(window.PictureFiles().size(), 100u);  // 99 files and the unused index 0
    EXPECT_TRUE(window.Menu().PicAdd->isEnabled());
    chosenFiles = {photo};
    window.Menu().PicAdd->trigger();
    EXPECT_EQ(window.PictureName(), "last.png");
    EXPECT_EQ(window.PictureFiles().size(), 101u);
    EXPECT_FALSE(window.Menu().PicAdd->isEnabled());
}

// Every panel of a large photo lies on the board at every grid size, so a press on each cell's
// middle reaches that cell.
TEST_F(PlayerPicturesTest, EveryPanelOfAPhotoCanBePressed) {
    const QString photo = Elsewhere("wide.jpg");
    ASSERT_TRUE(Photo(4000, 3000).save(photo, "JPEG", 80));
    ZorvatFrm& window = Open();
    chosenFiles = {photo};
    window.Menu().PicAdd->trigger();
    ASSERT_EQ(window.PictureName(), "wide.jpg");
    const QSize shown = window.PicBox().size();
    EXPECT_EQ(shown, QSize(399, 299));
    // The board picture box lies wholly inside its frame.
    EXPECT_TRUE(window.Picture2Box().rect().contains(
        QRect(window.PicBox().mapTo(&window.Picture2Box(), QPoint(0, 0)), shown)));
    for (const int size : {0, 1, 2, 3}) {
        window.Menu().MassSize[size]->trigger();
        Key(Qt::Key_F2);
        const int n = window.Game().panelSize;
        // The blank starts somewhere; a press next to it slides, wherever it is on the board.
        int blankX = 0, blankY = 0;
        for (int x = 1; x <= n; ++x) {
            for (int y = 1; y <= n; ++y) {
                if (window.Game().board[x][y] == n * n) blankX = x, blankY = y;
            }
        }
        ASSERT_GT(blankX, 0);
        const int fromX = blankX > 1 ? blankX - 1 : blankX + 1;
        const int moves = window.Game().moveCount;
        PressCell(fromX, blankY);
        EXPECT_EQ(window.Game().board[fromX][blankY], n * n) << "size " << n;
        EXPECT_EQ(window.Game().moveCount, moves + 1) << "size " << n;
        // The bottom-right cell's middle is on the board picture box.
        const double cellW = shown.width() / double(n);
        const double cellH = shown.height() / double(n);
        EXPECT_TRUE(
            window.PicBox().rect().contains(QPoint(int((n - 0.5) * cellW), int((n - 0.5) * cellH))))
            << "size " << n;
        answers = {6};
        Key(Qt::Key_F3);
    }
}

}  // namespace
}  // namespace zorvat::testing
