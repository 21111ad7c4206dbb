// Prints the language the games choose in this process's environment, and what Qt's own catalogue
// then calls a Cancel button: "ja キャンセル".
#include <QCoreApplication>
#include <cstdio>

#include "common/qt/Language.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QString language = halvoria::DesktopLanguage();
    halvoria::InstallLanguage(language, QStringLiteral("zorvat"));
    std::printf("%s %s\n", qPrintable(language),
                qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    return 0;
}
