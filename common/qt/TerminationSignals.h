// Closing a game window when the system asks the program to end (logout, kill, Ctrl+C) or its
// window is taken away.
#pragma once

class QWidget;

namespace halvoria {

// From now on SIGTERM, SIGINT and SIGHUP close `window` through its normal close path, so the
// settings are written as on Exit; so does another client destroying its X window. An open message
// box is dismissed first with its way-out answer. A program still running five seconds after the
// signal, or signalled again, ends at once with status 128 + the signal. Call once, after the
// window exists; the window must outlive the event loop.
void CloseOnTerminationSignals(QWidget& window);

}  // namespace halvoria
