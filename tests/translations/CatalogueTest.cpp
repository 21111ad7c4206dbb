// The shipped catalogues held to the code: every text of the code in each language, each one
// finished, with its placeholders and its Alt letter, and none left in Japanese.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/qt/Language.h"

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString translationType;  // "", "unfinished", "obsolete" or "vanished"
};

// The text of the element the reader is on, with lupdate's <byte value="xd"/> for a CR.
QString ElementText(QXmlStreamReader& xml) {
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"byte") {
                const QString value = xml.attributes().value(QStringLiteral("value")).toString();
                text += QChar(static_cast<char16_t>(value.mid(1).toUInt(nullptr, 16)));
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// Every message of a .ts file; an unreadable file gives none and a failure.
std::vector<Message> ReadCatalogue(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == u"source" && !messages.empty()) {
            messages.back().source = ElementText(xml);
        } else if (xml.name() == u"translation" && !messages.empty()) {
            messages.back().translationType =
                xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = ElementText(xml);
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Kana, kanji and the full-width forms: what no translation into a European language holds.
bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

QSet<QString> Placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// How many Alt letters a caption marks: an "&" not doubled.
int Mnemonics(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (i + 1 < text.size() && text[i + 1] == u'&') {
            ++i;
            continue;
        }
        ++count;
    }
    return count;
}

QString CataloguePath(const std::string& catalogue, const std::string& language) {
    return QStringLiteral(TRANSLATIONS_DIR "/%1_%2.ts")
        .arg(QString::fromStdString(catalogue), QString::fromStdString(language));
}

using Catalogue = std::pair<std::string, std::string>;  // (catalogue, language)

class ShippedCatalogue : public ::testing::TestWithParam<Catalogue> {};

TEST_P(ShippedCatalogue, HoldsEveryTextOfTheCodeFinishedInItsLanguage) {
    const auto& [catalogue, language] = GetParam();
    const std::vector<Message> shipped = ReadCatalogue(CataloguePath(catalogue, language));
    const std::vector<Message> code = ReadCatalogue(
        QStringLiteral(TEXTS_FROM_CODE_DIR "/%1.ts").arg(QString::fromStdString(catalogue)));
    ASSERT_FALSE(code.empty());

    std::map<std::pair<QString, QString>, const Message*> byText;
    for (const Message& message : shipped) byText[{message.context, message.source}] = &message;
    for (const Message& text : code) {
        EXPECT_TRUE(byText.count({text.context, text.source}))
            << "missing: " << text.context.toStdString() << " \"" << text.source.toStdString()
            << "\"; run the update_translations target";
    }
    EXPECT_EQ(shipped.size(), code.size()) << "texts the code no longer holds";

    for (const Message& message : shipped) {
        const std::string where = message.context.toStdString() + " \"" +
                                  message.source.toStdString() + "\" -> \"" +
                                  message.translation.toStdString() + "\"";
        EXPECT_TRUE(message.translationType.isEmpty())
            << message.translationType.toStdString() << ": " << where;
        if (!message.translationType.isEmpty()) continue;
        EXPECT_FALSE(message.translation.trimmed().isEmpty()) << where;
        EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source)) << where;
        EXPECT_EQ(Mnemonics(message.translation), Mnemonics(message.source)) << where;
        // A name or a text already in the language ("About", "OK") may stay as it is; nothing
        // Japanese may.
        EXPECT_FALSE(HasJapanese(message.translation)) << where;
    }
}

std::vector<Catalogue> AllCatalogues() {
    std::vector<Catalogue> all;
    for (const char* catalogue : {"halvoria", "zorvat", "quendle"}) {
        for (const char* language : halvoria::kCatalogueLanguages)
            all.emplace_back(catalogue, language);
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedCatalogue, ::testing::ValuesIn(AllCatalogues()),
                         [](const ::testing::TestParamInfo<Catalogue>& param) {
                             return param.param.first + "_" + param.param.second;
                         });

}  // namespace
