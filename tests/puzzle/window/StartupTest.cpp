// Start-up and shutdown of the puzzle window: layout, marks and pictures from the store and the
// program folder, and every key written back at close.
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

#include "WindowFixture.h"
#include "common/qt/ImageView.h"
#include "common/qt/Label.h"
#include "common/qt/LineArray.h"
#include "resources/pictures/BuiltinPictures.h"

namespace zorvat::testing {
namespace {

QImage BuiltinPicture() { return QImage(QString::fromLatin1(halvoria::pictures::kPuzzle)); }

QImage MarkedPicture(int width, int height, int tint) {
    return TellTalePicture(width, height, [tint](int, int) { return tint; });
}

// Opening with WriteOnly truncates any file already at the path, which is how a.bmp is damaged
// later. A failed open stops only this helper, because ASSERT_TRUE returns from a void function;
// the calling test carries on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using StartupTest = WindowTest;

// Opens with no stored keys, so every value seen here is the window's own default: size 4, 100
// shuffle slides, sound and music on, the built-in picture and all best scores zero.
TEST_F(StartupTest, FirstStartWithAnEmptyStore) {
    ZorvatFrm& window = Open();

    EXPECT_EQ(window.windowTitle(), "Mirelda");
    EXPECT_FALSE(window.windowIcon().isNull());
    const ZorvatFrm::MenuItems& menu = window.Menu();
    // Exactly one size item is marked, the 4 x 4 one, whose caption uses full-width digits.
    EXPECT_EQ(Checked({menu.MassSize.begin(), menu.MassSize.end()}), std::vector<QString>{"４×４"});
    EXPECT_TRUE(menu.SoundOn->isChecked());
    EXPECT_FALSE(menu.SoundOff->isChecked());
    EXPECT_TRUE(menu.MusicOn->isChecked());
    EXPECT_FALSE(menu.MusicOff->isChecked());
    // With an empty program folder the picture list holds only the default item.
    ASSERT_EQ(menu.PicName.size(), 1u);
    EXPECT_TRUE(menu.PicName[0]->isChecked());

    EXPECT_EQ(window.Game().panelSize, 4);
    EXPECT_EQ(window.Game().shuffleCount, 100);
    EXPECT_FALSE(window.Game().playing);
    // An empty picture name stands for the built-in picture, not for a file.
    EXPECT_TRUE(window.PictureName().isEmpty());
    // Best-score slots run from 1 through kBestScoreSlots inclusive, so slot 0 is never checked.
    for (int slot = 1; slot <= kBestScoreSlots; ++slot) {
        EXPECT_EQ(window.HiScores().hiScores[slot], 0);
    }

    // The built-in picture, whole, on the board and in the sample.
    const QImage builtin = BuiltinPicture();
    ASSERT_EQ(builtin.size(), QSize(399, 399));
    EXPECT_EQ(FirstDifference(window.PicBox().Image(), builtin), "");
    // The board measures 5985 in its own units against 399 device pixels, which is 15 units a
    // pixel (399 × 15 = 5985).
    EXPECT_EQ(window.PicBox().Width(), 5985.0);
    EXPECT_EQ(window.PicBox().Height(), 5985.0);
    EXPECT_EQ(FirstDifference(window.PicSuc().Picture(), builtin), "");
    EXPECT_TRUE(window.PicSuc().Stretch());

    for (halvoria::Label* label : {&window.TimesLbl(), &window.TimeLbl(), &window.ScoreLbl()}) {
        // The caption carries a trailing space after the zero, matched exactly.
        EXPECT_EQ(label->Caption(), "0 ");
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_EQ(label->font().pixelSize(), 24);
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(label->font().italic());
    }

    // Fifteen hidden grid lines of each array beside the template element 0.
    for (halvoria::LineArray* lines : {&window.XLine(), &window.YLINE()}) {
        EXPECT_EQ(lines->Count(), 16);
        lines->ForEach(
            [](int, const halvoria::LineControl& line) { EXPECT_FALSE(line.Visible()); });
    }
    EXPECT_EQ(window.XLine()(0).Y1(), 480);
    EXPECT_EQ(window.YLINE()(0).X1(), 600);

    // The timer is already running at start-up, before any game, ticking every 500 ms.
    EXPECT_TRUE(window.Timer1().isActive());
    EXPECT_EQ(window.Timer1().interval(), 500);
    // Start-up runs no commands and shows no message boxes.
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartupTest, ControlsSitAtTheirPlacesInAFixedClientArea) {
    ZorvatFrm& window = Open();
    QWidget* client = window.centralWidget();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(626, 433));
    EXPECT_EQ(client->mapTo(&window, QPoint(0, 0)).y(), window.menuBar()->height());
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    // Client-area pixels; children of Picture1 start inside its 2-pixel border.
    struct Place {
        const char* name;
        QWidget* widget;
        QRect rect;
    };
    // Every rectangle is in client-area coordinates, whatever the widget's parent, so nesting
    // inside Picture1 or Picture2 does not change the expected numbers.
    std::vector<Place> places = {
        {"Picture1", &window.Picture1Box(), {0, 0, 625, 433}},
        {"Picture2", &window.Picture2Box(), {10, 10, 410, 410}},
        {"Pic", &window.PicBox(), {15, 15, 399, 399}},
        {"PicSuc", &window.PicSuc(), {434, 42, 173, 173}},
        {"TimesLbl", &window.TimesLbl(), {458, 250, 129, 33}},
        {"TimeLbl", &window.TimeLbl(), {458, 306, 129, 33}},
        {"ScoreLbl", &window.ScoreLbl(), {458, 362, 129, 33}},
    };
    for (const Place& place : places) {
        // Mapping the widget's own origin into the client gives its place through any depth of
        // parents.
        const QRect actual(place.widget->mapTo(client, QPoint(0, 0)), place.widget->size());
        EXPECT_EQ(actual, place.rect) << place.name;
        EXPECT_TRUE(place.widget->isVisible()) << place.name;
    }
    EXPECT_FALSE(window.PicDefaultBox().isVisible());
    EXPECT_FALSE(window.PicSurfaceBox().isVisible());
    EXPECT_EQ(window.Picture1Box().BackColor(), 0x000000u);
    EXPECT_EQ(window.Picture1Box().GetBorder(), halvoria::PictureBox::Border::Sunken3D);
    EXPECT_EQ(window.PicBox().BackColor(), 0xFFFFFFu);

    // The four captions and three plates: every image of Picture1 but the sample.
    std::vector<QRect> images;
    // findChildren searches all descendants, not just direct children, so images nested deeper
    // inside Picture1 are collected too.
    for (const auto* view : window.Picture1Box().findChildren<halvoria::ImageView*>()) {
        if (view != &window.PicSuc()) {
            images.push_back(QRect(view->mapTo(client, QPoint(0, 0)), view->size()));
        }
    }
    // Sorting by top, then left, makes the comparison independent of the order in which the
    // children were created; the expected list below is in that order.
    std::sort(images.begin(), images.end(), [](const QRect& a, const QRect& b) {
        return std::make_pair(a.top(), a.left()) < std::make_pair(b.top(), b.left());
    });
    const std::vector<QRect> expected = {
        {442, 10, 150, 30},  {450, 226, 150, 30}, {450, 250, 140, 26}, {456, 282, 150, 30},
        {450, 306, 140, 26}, {454, 338, 150, 30}, {450, 362, 140, 26},
    };
    EXPECT_EQ(images, expected);
}

// Even a window closed straight after opening writes all nine keys, each with its default. Picture
// is written as an empty string for the built-in picture.
TEST_F(StartupTest, EveryKeyIsWrittenAtClose) {
    Open().close();
    const std::map<QString, QString> expected = {
        {"PanelSize", "4"}, {"Sound", "True"},       {"Music", "True"},
        {"Picture", ""},    {"RefreshTimes", "100"}, {"HiScore1", "0"},
        {"HiScore2", "0"},  {"HiScore3", "0"},       {"HiScore4", "0"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(Stored(key), value) << key.toStdString();
    EXPECT_TRUE(commands.empty());
}

TEST_F(StartupTest, StoredValuesBecomeStateAndMarks) {
    // Each case gives the stored keys, the state and menu marks expected after start-up, and the
    // values expected in the store after close. markedSize is an index into MassSize: 0 is 4 x 4,
    // 2 is 8 x 8 and 3 is 10 x 10.
    struct Case {
        std::map<QString, QString> stored;
        std::int32_t panelSize;
        int markedSize;  // -1: no size item marked
        bool soundOn;
        bool musicOn;
        std::int32_t shuffleCount;
        std::map<QString, QString> writtenBack;
    };
    const std::vector<Case> cases = {
        {{{"PanelSize", "8"}}, 8, 2, true, true, 100, {{"PanelSize", "8"}}},
        {{{"PanelSize", "10"}}, 10, 3, true, true, 100, {{"PanelSize", "10"}}},
        // Sizes the menu does not offer but the board holds stay, unmarked.
        {{{"PanelSize", "6"}}, 6, -1, true, true, 100, {{"PanelSize", "6"}}},
        {{{"PanelSize", "2"}}, 2, -1, true, true, 100, {{"PanelSize", "2"}}},
        // Sizes the board cannot hold start at 4.
        {{{"PanelSize", "1"}}, 4, 0, true, true, 100, {{"PanelSize", "4"}}},
        {{{"PanelSize", "11"}}, 4, 0, true, true, 100, {{"PanelSize", "4"}}},
        {{{"PanelSize", "-4"}}, 4, 0, true, true, 100, {{"PanelSize", "4"}}},
        {{{"PanelSize", "abc"}}, 4, 0, true, true, 100, {{"PanelSize", "4"}}},
        {{{"Sound", "False"}, {"Music", "False"}},
         4,
         0,
         false,
         false,
         100,
         {{"Sound", "False"}, {"Music", "False"}}},
        {{{"Sound", "maybe"}, {"Music", ""}},
         4,
         0,
         true,
         true,
         100,
         {{"Sound", "True"}, {"Music", "True"}}},
        {{{"RefreshTimes", "7"}, {"HiScore3", "512"}, {"HiScore4", "-2"}},
         4,
         0,
         true,
         true,
         7,
         {{"RefreshTimes", "7"}, {"HiScore3", "512"}, {"HiScore4", "-2"}, {"HiScore1", "0"}}},
        {{{"RefreshTimes", "x"}, {"HiScore1", "1e3"}},
         4,
         0,
         true,
         true,
         100,
         {{"RefreshTimes", "100"}, {"HiScore1", "0"}}},
    };
    // The store is removed before every case so that no key from an earlier case leaks into the
    // next. The label names only the first stored key, in std::map order. For the RefreshTimes
    // case that is "HiScore3=512", not RefreshTimes.
    for (const Case& c : cases) {
        RemoveStore();
        Store(c.stored);
        ZorvatFrm& window = Open();
        const std::string label =
            c.stored.begin()->first.toStdString() + "=" + c.stored.begin()->second.toStdString();
        EXPECT_EQ(window.Game().panelSize, c.panelSize) << label;
        // All four size items are checked; a markedSize of -1 matches none of them, so every item
        // must be unmarked.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(window.Menu().MassSize[i]->isChecked(), i == c.markedSize) << label << i;
        }
        EXPECT_EQ(window.SoundOn(), c.soundOn) << label;
        EXPECT_EQ(window.Menu().SoundOn->isChecked(), c.soundOn) << label;
        EXPECT_EQ(window.Menu().SoundOff->isChecked(), !c.soundOn) << label;
        EXPECT_EQ(window.Game().musicOn, c.musicOn) << label;
        EXPECT_EQ(window.Menu().MusicOn->isChecked(), c.musicOn) << label;
        EXPECT_EQ(window.Menu().MusicOff->isChecked(), !c.musicOn) << label;
        EXPECT_EQ(window.Game().shuffleCount, c.shuffleCount) << label;
        window.close();
        // Only the listed keys are checked after close. For example, HiScore1 comes back as "0"
        // even when it was never stored, and "1e3" is not taken as a number.
        for (const auto& [key, value] : c.writtenBack) {
            EXPECT_EQ(Stored(key), value) << label << " " << key.toStdString();
        }
    }
}

// The second close must not write the window's state again: the store is changed between the two
// closes, and the 5 written there survives.
TEST_F(StartupTest, ClosingTwiceWritesOnce) {
    ZorvatFrm& window = Open();
    window.close();
    Store({{"PanelSize", "5"}});
    window.close();
    EXPECT_EQ(Stored("PanelSize"), "5");
}

// Fills the program folder before each test with three readable pictures, a copy of picture A
// under a name holding an ampersand, a bitmap header with no image behind it, a text file and a
// directory whose name ends in .bmp.
class PictureFolderTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Each picture has its own size and tint, so a pixel comparison tells which one is shown.
        pictureA = MarkedPicture(120, 90, 10);
        pictureB = MarkedPicture(80, 100, 200);
        pictureC = MarkedPicture(64, 64, 90);
        // b.bmp is saved before a.bmp, so the menu order cannot come from the order of writing.
        ASSERT_TRUE(pictureB.save(ProgramFolder() + "b.bmp"));
        ASSERT_TRUE(pictureA.save(ProgramFolder() + "a.bmp"));
        // JPEG at quality 100, so the saved file decodes close to the original.
        ASSERT_TRUE(pictureC.save(ProgramFolder() + "c.jpg", "JPEG", 100));
        ASSERT_TRUE(pictureA.save(ProgramFolder() + "R&D.bmp"));
        // A bitmap header with nothing behind it.
        WriteBytes(ProgramFolder() + "x.bmp", QByteArray("BM\x36\x00\x00\x00garbage", 14));
        WriteBytes(ProgramFolder() + "notes.txt", "not a picture");
        ASSERT_TRUE(QDir().mkpath(ProgramFolder() + "folder.bmp"));
    }

    QImage pictureA, pictureB, pictureC;
};

TEST_F(PictureFolderTest, MenuListsBitmapsThenJpegsInNameOrder) {
    ZorvatFrm& window = Open();
    // The ampersand is doubled in the caption so Qt shows it as a letter rather than a mnemonic.
    // Bitmaps come before JPEGs, and names sort without regard to case ("R&D" falls between "b"
    // and "x"). The empty caption is the separator. The directory and notes.txt are not listed,
    // but the damaged x.bmp is.
    const std::vector<std::string> expected = {"デフォルト", "a.bmp", "b.bmp", "R&&D.bmp",
                                               "x.bmp",      "c.jpg", "",      "画像を追加..."};
    EXPECT_EQ(Captions(window.Menu().MassPic), expected);
    // PictureFiles holds the real file names, with a single ampersand, and an empty entry for the
    // default at index 0. It runs parallel to PicName.
    const std::vector<QString> files = {"", "a.bmp", "b.bmp", "R&D.bmp", "x.bmp", "c.jpg"};
    EXPECT_EQ(window.PictureFiles(), files);
    ASSERT_EQ(window.Menu().PicName.size(), files.size());
    EXPECT_EQ(Checked(window.Menu().PicName), std::vector<QString>{"デフォルト"});
}

// A stored name is used only if it matches a listed file exactly and that file reads. Otherwise
// the window falls back to item 0 and writes an empty name back at close.
TEST_F(PictureFolderTest, StoredPictureIsUsedOnlyWhenListedAndReadable) {
    struct Case {
        QString stored;
        QString pictureName;  // after start-up; empty: the built-in picture
        int marked;
    };
    const Case cases[] = {
        {"b.bmp", "b.bmp", 2}, {"R&D.bmp", "R&D.bmp", 3}, {"B.BMP", "", 0},  // letter case differs
        {"x.bmp", "", 0},                                                    // listed but damaged
        {"gone.bmp", "", 0},                                                 // not in the folder
        {"notes.txt", "", 0},
    };
    for (const Case& c : cases) {
        RemoveStore();
        Store({{"Picture", c.stored}});
        ZorvatFrm& window = Open();
        const std::string label = c.stored.toStdString();
        EXPECT_EQ(window.PictureName(), c.pictureName) << label;
        for (std::size_t i = 0; i < window.Menu().PicName.size(); ++i) {
            EXPECT_EQ(window.Menu().PicName[i]->isChecked(), static_cast<int>(i) == c.marked)
                << label << " item " << i;
        }
        // R&D.bmp is a copy of picture A, so every file name except b.bmp expects picture A.
        const QImage expected = c.pictureName.isEmpty()
                                    ? BuiltinPicture()
                                    : (c.pictureName == "b.bmp" ? pictureB : pictureA);
        // The hidden surface, the board and the sample must all show the same picture.
        EXPECT_EQ(FirstDifference(window.PicSurfaceBox().Picture(), expected), "") << label;
        EXPECT_EQ(FirstDifference(window.PicBox().Image(), expected), "") << label;
        EXPECT_EQ(FirstDifference(window.PicSuc().Picture(), expected), "") << label;
        window.close();
        EXPECT_EQ(Stored("Picture"), c.pictureName) << label;
    }
}

TEST_F(PictureFolderTest, ChoosingPicturesOutsideAGame) {
    ZorvatFrm& window = Open();
    struct Step {
        int index;
        QString pictureName;
        int marked;
        QSize boardPixels;
    };
    // Item 4 is x.bmp, which fails to load, so the mark moves to the default item. Choosing the
    // item already in force again must leave it marked. A checkable action that simply toggled
    // would clear the mark.
    const Step steps[] = {
        {1, "a.bmp", 1, {120, 90}}, {5, "c.jpg", 5, {64, 64}},
        {4, "", 0, {399, 399}},  // x.bmp cannot be read: the built-in picture instead
        {2, "b.bmp", 2, {80, 100}}, {2, "b.bmp", 2, {80, 100}},  // the item in force keeps its mark
        {0, "", 0, {399, 399}},
    };
    for (const Step& step : steps) {
        window.Menu().PicName[step.index]->trigger();
        const std::string label = "item " + std::to_string(step.index);
        EXPECT_EQ(window.PictureName(), step.pictureName) << label;
        // Exactly one item is checked after each step: the one in step.marked.
        EXPECT_EQ(Checked(window.Menu().PicName),
                  std::vector<QString>{window.Menu().PicName[step.marked]->text()})
            << label;
        // The board takes the chosen picture's own pixel size rather than scaling it to 399 × 399.
        EXPECT_EQ(window.PicBox().Image().size(), step.boardPixels) << label;
        EXPECT_EQ(FirstDifference(window.PicBox().Image(), window.PicSurfaceBox().Picture()), "")
            << label;
        EXPECT_EQ(FirstDifference(window.PicSuc().Picture(), window.PicSurfaceBox().Picture()), "")
            << label;
    }
    EXPECT_EQ(FirstDifference(window.PicBox().Image(), BuiltinPicture()), "");
    // Choosing pictures, even the unreadable one, shows no message box and does not start a game.
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(window.Game().playing);
}

// The list is built at start-up, so a.bmp still sits at index 1 after it is overwritten with three
// bytes. Choosing it then falls back to the built-in picture, and the store gets an empty name at
// close.
TEST_F(PictureFolderTest, AFileDamagedAfterStartUpFallsBackWhenChosen) {
    Store({{"Picture", "b.bmp"}});
    ZorvatFrm& window = Open();
    ASSERT_EQ(window.PictureName(), "b.bmp");
    WriteBytes(ProgramFolder() + "a.bmp", QByteArray(3, 'B'));
    window.Menu().PicName[1]->trigger();
    EXPECT_EQ(window.PictureName(), "");
    EXPECT_EQ(Checked(window.Menu().PicName), std::vector<QString>{"デフォルト"});
    EXPECT_EQ(FirstDifference(window.PicBox().Image(), BuiltinPicture()), "");
    window.close();
    EXPECT_EQ(Stored("Picture"), "");
}

}  // namespace
}  // namespace zorvat::testing
