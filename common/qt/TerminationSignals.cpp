// A signal handler may do almost nothing, so it only writes a byte into a pipe; the event loop
// notices the byte and closes the window like a click on Exit would. Should that close not end
// the program in time (the loop stuck in a save), an alarm or a second signal ends it at once.
#include "common/qt/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <csignal>

namespace halvoria {

namespace {

int wakeFds[2] = {-1, -1};

// Seconds the normal close path gets after the first signal.
constexpr unsigned kCloseGraceSeconds = 5;

volatile sig_atomic_t signalled = 0;

extern "C" void OnCloseOverdue(int) { _exit(128 + signalled); }

extern "C" void OnTerminationSignal(int signal) {
    if (signalled != 0) _exit(128 + signal);
    signalled = signal;
    alarm(kCloseGraceSeconds);
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = write(wakeFds[1], &byte, 1);
    errno = saved;
}

// Dismisses any open box first: the game's code waiting on it runs on with the way-out answer,
// and the window is closed once nothing modal is left.
void CloseWhenNoBoxIsOpen(const QPointer<QWidget>& window) {
    if (!window) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        QTimer::singleShot(10, window, [window] { CloseWhenNoBoxIsOpen(window); });
        return;
    }
    window->close();
}

// X tells the program with DestroyNotify when another client destroys its window (xdotool
// windowclose, a failing window manager); Qt would run on with no window to close.
class DestroyedWindowFilter final : public QAbstractNativeEventFilter {
  public:
    explicit DestroyedWindowFilter(QWidget& window) : window_(&window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !window_) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (!window_->testAttribute(Qt::WA_WState_Created) ||
            destroyed->window != static_cast<xcb_window_t>(window_->winId())) {
            return false;
        }
        // Closed from the event loop, not from inside the platform's event dispatch.
        QTimer::singleShot(0, window_, [target = window_] { CloseWhenNoBoxIsOpen(target); });
        return false;
    }

  private:
    QPointer<QWidget> window_;
};

}  // namespace

void CloseOnTerminationSignals(QWidget& window) {
    // Lives as long as the application, which may outlast the window.
    static auto* const destroyedWindow = new DestroyedWindowFilter(window);
    QCoreApplication::instance()->installNativeEventFilter(destroyedWindow);

    if (wakeFds[0] < 0 && pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        wakeFds[0] = wakeFds[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, &window);
    QPointer<QWidget> target(&window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [target] {
        char drained[64];
        while (read(wakeFds[0], drained, sizeof drained) > 0) {
        }
        CloseWhenNoBoxIsOpen(target);
    });

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    action.sa_handler = OnCloseOverdue;
    sigaction(SIGALRM, &action, nullptr);
}

}  // namespace halvoria
