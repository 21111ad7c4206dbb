// Both windows in each language: the menus' captions with their unchanged order, count and keys,
// the menu bar's titles all shown at the fixed width, a real question box with its buttons, and
// an engine text through the same catalogues.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/qt/Language.h"
#include "puzzle/engine/BoardText.h"
#include "puzzle/window/ZorvatFrm.h"
#include "tiles/engine/TileText.h"
#include "tiles/window/Form1.h"

namespace {

bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

// Every item of a menu, submenus' items after their own, as "caption\tkey" with one indent per
// level: the order, count and keys are what no language may change.
void ListMenu(const QMenu* menu, const QString& indent, QStringList& lines) {
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        lines << indent + action->text() + u'\t' + action->shortcut().toString();
        if (action->menu() != nullptr) ListMenu(action->menu(), indent + u' ', lines);
    }
}

QStringList MenuLines(const QMenuBar* bar) {
    QStringList lines;
    for (const QAction* title : bar->actions()) {
        lines << title->text();
        ListMenu(title->menu(), QStringLiteral(" "), lines);
    }
    return lines;
}

// The captions without their keys, and the keys alone.
QStringList Captions(const QStringList& lines) {
    QStringList captions;
    for (const QString& line : lines) captions << line.section(u'\t', 0, 0).trimmed();
    return captions;
}
QStringList Keys(const QStringList& lines) {
    QStringList keys;
    for (const QString& line : lines) keys << line.section(u'\t', 1);
    return keys;
}

// The Alt letter a caption marks, lower case, or an empty text.
QString AltLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption.mid(i + 1, 1).toLower();
    }
    return {};
}

// The first real message box opened while act runs: its text and its buttons, then answered No.
struct BoxSeen {
    QString text;
    QStringList buttons;
    bool fits = false;
};
template <typename Act>
BoxSeen SeeQuestionBox(Act act) {
    BoxSeen seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.text = box->text();
        for (const QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        // No button is cut short: each is at least as wide as its caption wants.
        seen.fits = true;
        for (QAbstractButton* button : box->buttons()) {
            seen.fits = seen.fits && button->width() >= button->sizeHint().width();
        }
        box->reject();
    });
    act();
    return seen;
}

struct Expected {
    const char* language;
    QStringList zorvatMenus;   // exact captions, or empty: only their shape is checked
    QStringList quendleMenus;  // the same for Quendle
    QString question;          // the clear-best-scores question, or empty
    QStringList yesNo;         // its buttons, or empty
    QString zorvatBoardName;
    QString quendlePreview;  // the preview's tip for 9 coins and 81 points
};

const QStringList kZorvatJapanese = {
    "ゲーム(&G)",     " 開始\tF2",           " リセット\tF3",     " ハイスコア\t",
    " ヒント(&H)\tH", " 終了(&E)\tF4",       "設定(&S)",          " マス数\t",
    "  ４×４\t",      "  ５×５\t",           "  ８×８\t",         "  １０×１０\t",
    " マス画像\t",    "  デフォルト\t",      "  画像を追加...\t", " サウンド\t",
    "  鳴らす\t",     "  鳴らさない\t",      " ミュージック\t",   "  鳴らす\t",
    "  鳴らさない\t", " ハイスコアクリア\t", "バージョン(&V)",    " About\t"};
const QStringList kQuendleJapanese = {
    "ゲーム(&G)",        " 開始\tF2",           " ギブアップ\tF3",
    " 元に戻す\tCtrl+Z", " ヒント\tH",          " 終了\tF4",
    "設定(&S)",          " ミュージック\t",     "  鳴らす\t",
    "  鳴らさない\t",    " ハイスコアクリア\t", "バージョン情報(&V)",
    " About\t"};

const Expected kLanguages[] = {
    {"ja",
     kZorvatJapanese,
     kQuendleJapanese,
     "ハイスコアをクリアします。よろしいですか？",
     {"はい(&Y)", "いいえ(&N)"},
     "パズルの盤",
     "9 枚 81 点"},
    {"en",
     {"&Game",
      " New Game\tF2",
      " Give Up\tF3",
      " High Scores\t",
      " &Hint\tH",
      " &Quit\tF4",
      "&Settings",
      " Grid Size\t",
      "  4×4\t",
      "  5×5\t",
      "  8×8\t",
      "  10×10\t",
      " Picture\t",
      "  Default\t",
      "  Add Picture...\t",
      " Sound\t",
      "  On\t",
      "  Off\t",
      " Music\t",
      "  On\t",
      "  Off\t",
      " Clear High Scores\t",
      "&Help",
      " About\t"},
     {"&Game", " New Game\tF2", " Give Up\tF3", " Undo\tCtrl+Z", " Hint\tH", " Quit\tF4",
      "&Settings", " Music\t", "  On\t", "  Off\t", " Clear High Scores\t", "&Help", " About\t"},
     "Clear the high scores?",
     {"&Yes", "&No"},
     "Puzzle board",
     "9 coins, 81 points"},
    {"de", {}, {}, {}, {}, {}, {}},
    {"fr", {}, {}, {}, {}, {}, {}},
    {"es", {}, {}, {}, {}, {}, {}},
    {"it", {}, {}, {}, {}, {}, {}},
    {"pt_BR", {}, {}, {}, {}, {}, {}},
};

// Test names and failures name the language alone.
void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.language; }

class LanguageWindowTest : public ::testing::TestWithParam<Expected> {
  protected:
    void TearDown() override { halvoria::RemoveLanguage(); }

    template <typename Window, typename Environment>
    std::unique_ptr<Window> Open(const char* catalogue) {
        EXPECT_TRUE(halvoria::InstallLanguage(QString::fromLatin1(GetParam().language),
                                              QString::fromLatin1(catalogue)));
        Environment environment;
        environment.appFolder = folder_.path() + u'/';
        environment.sendString = [](const std::string&, char* reply, int length) {
            if (reply != nullptr && length > 0) reply[0] = '\0';
            return 0;
        };
        auto window = std::make_unique<Window>(environment);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // The menus against the Japanese ones: the same order, count and keys; exact captions where
    // given, else none left in Japanese; in the menu bar, distinct Alt letters and every title
    // shown whole at the window's fixed width.
    static void CheckMenus(const QMenuBar* bar, const QStringList& japanese,
                           const QStringList& expected) {
        const QStringList lines = MenuLines(bar);
        EXPECT_EQ(Keys(lines), Keys(japanese));
        EXPECT_EQ(lines.size(), japanese.size());
        if (!expected.isEmpty()) {
            EXPECT_EQ(lines, expected);
        } else {
            for (const QString& caption : Captions(lines)) {
                EXPECT_FALSE(HasJapanese(caption)) << caption.toStdString();
            }
        }
        QSet<QString> letters;
        for (const QAction* title : bar->actions()) {
            const QString letter = AltLetter(title->text());
            EXPECT_FALSE(letter.isEmpty()) << title->text().toStdString();
            EXPECT_FALSE(letters.contains(letter)) << title->text().toStdString();
            letters.insert(letter);
            const QRect place = bar->actionGeometry(const_cast<QAction*>(title));
            EXPECT_TRUE(place.isValid() && bar->rect().contains(place))
                << title->text().toStdString() << " does not fit the menu bar";
        }
        const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(more == nullptr || !more->isVisible()) << "menu bar titles overflow";
    }

    static void CheckQuestion(const BoxSeen& seen, const Expected& expected) {
        ASSERT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.fits);
        if (!expected.question.isEmpty()) {
            EXPECT_EQ(seen.text, expected.question);
            EXPECT_EQ(seen.buttons, expected.yesNo);
            return;
        }
        EXPECT_FALSE(HasJapanese(seen.text)) << seen.text.toStdString();
        for (const QString& button : seen.buttons) {
            EXPECT_FALSE(HasJapanese(button)) << button.toStdString();
            EXPECT_FALSE(AltLetter(button).isEmpty()) << button.toStdString();
        }
    }

    QTemporaryDir folder_;
};

TEST_P(LanguageWindowTest, ZorvatSpeaksIt) {
    const auto window = Open<zorvat::ZorvatFrm, zorvat::ZorvatEnvironment>("zorvat");
    EXPECT_EQ(window->windowTitle(), "Mirelda");
    CheckMenus(window->menuBar(), kZorvatJapanese, GetParam().zorvatMenus);
    CheckQuestion(SeeQuestionBox([&] { window->Menu().HiscoreClear->trigger(); }), GetParam());

    const QString board = QString::fromStdString(zorvat::BoardName());
    if (!GetParam().zorvatBoardName.isEmpty()) {
        EXPECT_EQ(board, GetParam().zorvatBoardName);
    }
    EXPECT_EQ(HasJapanese(board), GetParam().language == std::string("ja"));
}

TEST_P(LanguageWindowTest, QuendleSpeaksIt) {
    const auto window = Open<quendle::Form1, quendle::QuendleEnvironment>("quendle");
    EXPECT_EQ(window->windowTitle(), "Colvane");
    CheckMenus(window->menuBar(), kQuendleJapanese, GetParam().quendleMenus);
    CheckQuestion(SeeQuestionBox([&] { window->Menu().HScoreClear->trigger(); }), GetParam());

    const QString preview =
        QString::fromStdString(quendle::PreviewCaption(quendle::GroupPreview{9, 81}));
    if (!GetParam().quendlePreview.isEmpty()) {
        EXPECT_EQ(preview, GetParam().quendlePreview);
    }
    EXPECT_EQ(HasJapanese(preview), GetParam().language == std::string("ja"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindowTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Expected>& param) {
                             return std::string(param.param.language);
                         });

}  // namespace
