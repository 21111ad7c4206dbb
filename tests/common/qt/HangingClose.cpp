// A window whose close never returns, run in a process of its own by the termination signal
// tests, to show what ends a program stuck while closing.
//   hanging_close [--no-alarm]
// Prints "ready" once the window is up and "closing" as its close begins. --no-alarm blocks
// SIGALRM in every thread, so that only a second signal can end the program.
#include <pthread.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "common/qt/TerminationSignals.h"

namespace {

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

class HangingWindow final : public QWidget {
  protected:
    void closeEvent(QCloseEvent* /*event*/) override {
        Say("closing");
        // As a save waiting for ever on a lock would: signals are handled, nothing returns.
        for (;;) pause();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--no-alarm") == 0) {
        // Before QApplication, so every thread Qt starts inherits the mask.
        sigset_t alarmOnly;
        sigemptyset(&alarmOnly);
        sigaddset(&alarmOnly, SIGALRM);
        pthread_sigmask(SIG_BLOCK, &alarmOnly, nullptr);
    }
    QApplication app(argc, argv);
    HangingWindow window;
    halvoria::CloseOnTerminationSignals(window);
    window.show();
    QTimer::singleShot(0, &window, [] { Say("ready"); });
    return QApplication::exec();
}
