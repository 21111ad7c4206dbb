// Two offscreen screens side by side, of one and of two device pixels a logical pixel, for tests
// of a window moved between them. Included in one file of a test program: it sets the platform up
// before the program makes its application.
#pragma once

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

namespace halvoria::testing {

inline bool UseTwoScreens() {
    const QString config = QDir::tempPath() + QStringLiteral("/halvoria-two-screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1600, "height": 1200,
         "logicalDpi": 96, "logicalBaseDpi": 96},
        {"name": "two", "x": 1600, "y": 0, "width": 1600, "height": 1200,
         "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", "one=1;two=2");
    return true;
}

// Moves a shown window to screen `index` (0: ratio 1, 1: ratio 2) as the window system would.
inline void MoveToScreen(QWidget& window, int index) {
    window.windowHandle()->setScreen(QGuiApplication::screens().at(index));
    QCoreApplication::processEvents();
}

}  // namespace halvoria::testing
