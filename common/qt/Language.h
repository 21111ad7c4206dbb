// The language the games speak: the first of the desktop's interface languages that has a
// catalogue, else the Japanese the texts are written in; and that language's catalogues installed.
#pragma once

#include <QString>
#include <QStringList>

#include "common/qt/CatalogueLanguages.h"

namespace halvoria {

// The language of the texts in the code, which needs no catalogue of ours.
inline constexpr const char* kSourceLanguage = "ja";

// The language for a list of interface languages in the desktop's order ("de-AT", "en-US", "C"):
// one of kCatalogueLanguages, or kSourceLanguage for Japanese, for "C" alone and where none
// matches. A language with a territory matches its catalogue ("de-AT" gives "de"); only "pt-BR"
// gives Brazilian Portuguese.
QString ChooseLanguage(const QStringList& uiLanguages);

// ChooseLanguage of QLocale::system(), which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
QString DesktopLanguage();

// Installs into the running application the catalogues of language: the texts both games share,
// the program's own ("zorvat" for zorvat_de.qm), and Qt's own qtbase catalogue, so Qt's dialogs
// speak it too; and routes the engines' texts through them. For kSourceLanguage only Qt's
// catalogue is installed. Replaces the catalogues of an earlier call. Answers whether every
// catalogue of ours was found.
bool InstallLanguage(const QString& language, const QString& program);

// Removes what InstallLanguage installed: every text is shown as written again.
void RemoveLanguage();

}  // namespace halvoria
