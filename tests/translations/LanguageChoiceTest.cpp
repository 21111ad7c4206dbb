// The language chosen for each locale setting, read from a process started in that environment
// alone, with Qt's own catalogue of the same language.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "common/qt/Language.h"

namespace {

// One run of the probe: the exact environment it starts with, and the line it must print, the
// language then Qt's Cancel joined by one space.
struct LocaleCase {
    QStringList environment;  // NAME=value, nothing else set
    QString language;
    QString qtCancel;  // Qt's own "Cancel" in that language
};

// C, POSIX, an empty environment and locales without a catalogue fall back to Japanese. LANGUAGE,
// LC_ALL and LC_MESSAGES each outrank LANG, and an entry of LANGUAGE without a catalogue is passed
// over, as xx is.
TEST(LanguageChoice, FollowsTheDesktopsLanguagesWithJapaneseWhereNoneMatches) {
    const LocaleCase cases[] = {
        {{"LANG=C"}, "ja", "キャンセル"},
        {{"LANG=C.UTF-8"}, "ja", "キャンセル"},
        {{"LANG=POSIX"}, "ja", "キャンセル"},
        {{}, "ja", "キャンセル"},
        {{"LANG=ja_JP.UTF-8"}, "ja", "キャンセル"},
        {{"LANG=en_US.UTF-8"}, "en", "Cancel"},
        {{"LANG=de_AT.UTF-8"}, "de", "Abbrechen"},
        {{"LANG=xx_YY.UTF-8"}, "ja", "キャンセル"},
        {{"LANGUAGE=ja", "LANG=de_DE.UTF-8"}, "ja", "キャンセル"},
        {{"LANGUAGE=xx:it", "LANG=de_DE.UTF-8"}, "it", "Annulla"},
        {{"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "fr", "Annuler"},
        {{"LC_MESSAGES=es_ES.UTF-8", "LANG=de_DE.UTF-8"}, "es", "Cancelar"},
        {{"LANG=pt_BR.UTF-8"}, "pt_BR", "Cancelar"},
        // Only Brazilian Portuguese has a catalogue.
        {{"LANG=pt_PT.UTF-8"}, "ja", "キャンセル"},
    };
    for (const LocaleCase& c : cases) {
        // A default QProcessEnvironment holds no variables, so the child sees only the case's
        // assignments and none inherited from the test process.
        QProcessEnvironment environment;
        for (const QString& assignment : c.environment) {
            // Splits at the first '=': "LANGUAGE=xx:it" gives the name LANGUAGE and the value
            // "xx:it".
            environment.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
        }
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(LANGUAGE_PROBE), {});
        // A probe still running after 30 seconds ends this test, with the environment it was given
        // in the message.
        ASSERT_TRUE(probe.waitForFinished(30000)) << c.environment.join(u' ').toStdString();
        // trimmed drops the newline the probe prints after its answer.
        const std::string answer = probe.readAllStandardOutput().trimmed().toStdString();
        EXPECT_EQ(answer, (c.language + u' ' + c.qtCancel).toStdString())
            << c.environment.join(u' ').toStdString();
    }
}

// The first entry whose language has a catalogue wins: fr-CA gives fr and pt-Latn-BR gives pt_BR,
// while plain pt and C are passed over.
TEST(LanguageChoice, TakesTheFirstInterfaceLanguageWithACatalogue) {
    const struct {
        QStringList uiLanguages;
        QString language;
    } cases[] = {
        {{"fr-CA", "fr", "de-DE"}, "fr"},
        {{"nl-NL", "nl", "de-DE", "de"}, "de"},
        {{"pt-Latn-BR", "pt"}, "pt_BR"},
        {{"pt", "es"}, "es"},
        {{"ja-JP", "en-US"}, "ja"},
        {{"xx-YY", "C", "en"}, "en"},
        {{"C"}, "ja"},
        {{}, "ja"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(halvoria::ChooseLanguage(c.uiLanguages).toStdString(), c.language.toStdString())
            << c.uiLanguages.join(u',').toStdString();
    }
}

}  // namespace
