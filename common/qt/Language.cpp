// The language choice and the installation of its catalogues.
#include "common/qt/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <vector>

#include "common/core/Translation.h"

namespace halvoria {

namespace {

std::string TranslateWithCatalogues(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// The catalogues in force, owned here so another language can replace them.
std::vector<QTranslator*>& Installed() {
    static std::vector<QTranslator*> installed;
    return installed;
}

bool Install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator)) {
        Installed().push_back(translator);
        return true;
    }
    delete translator;
    return false;
}

}  // namespace

QString ChooseLanguage(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        const QString name = QString(entry).replace(u'-', u'_');
        // The C and POSIX locales name no language. Qt also lists "C" after a language it does
        // not know ("xx", "C", "it"), so it ends nothing: a list of C alone matches nothing.
        if (name == u"C" || name == u"POSIX") continue;
        QString language = name.section(u'_', 0, 0);
        const QString territory = name.contains(u'_') ? name.section(u'_', -1) : QString();
        if (language == QLatin1String(kSourceLanguage)) return language;
        for (const char* catalogue : kCatalogueLanguages) {
            QString candidate = QString::fromLatin1(catalogue);
            // "pt_BR" asks for the territory too ("pt-BR", "pt-Latn-BR"); the others any.
            const bool matches = candidate.contains(u'_') ? candidate == language + u'_' + territory
                                                          : candidate == language;
            if (matches) return candidate;
        }
    }
    return QString::fromLatin1(kSourceLanguage);
}

QString DesktopLanguage() { return ChooseLanguage(QLocale::system().uiLanguages()); }

bool InstallLanguage(const QString& language, const QString& program) {
    RemoveLanguage();
    // Qt's own catalogue, for the file dialog's and Qt's other buttons; Debian ships it apart.
    Install(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (language == QLatin1String(kSourceLanguage)) return true;
    const bool shared = Install(QStringLiteral("halvoria_") + language, QStringLiteral(":/i18n"));
    const bool own = Install(program + u'_' + language, QStringLiteral(":/i18n"));
    SetTranslator(&TranslateWithCatalogues);
    return shared && own;
}

void RemoveLanguage() {
    SetTranslator(nullptr);
    for (QTranslator* translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
}

}  // namespace halvoria
