// What ends a program whose close hangs after SIGTERM: the alarm five seconds on, or at once a
// second signal; each run in a process of its own (hanging_close).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <csignal>

namespace {

// Reads the program's output until it has printed line, or gives up after a minute.
bool WaitForLine(QProcess& program, QByteArray& output, const QByteArray& line) {
    while (!output.split('\n').contains(line)) {
        if (!program.waitForReadyRead(60000)) return false;
        output += program.readAllStandardOutput();
    }
    return true;
}

TEST(TerminationSignalsTest, AHangingCloseIsEndedByTheAlarmOrASecondSignal) {
    const struct {
        const char* name;
        QStringList arguments;
        int secondSignal;  // 0 for none
        int status;
    } cases[] = {
        // The alarm ends it with the first signal's status.
        {"alarm", {}, 0, 128 + SIGTERM},
        // With the alarm blocked only the second signal can end it, with that signal's status.
        {"second signal", {"--no-alarm"}, SIGINT, 128 + SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess program;
        program.start(HANGING_CLOSE, c.arguments);
        ASSERT_TRUE(program.waitForStarted(60000));
        QByteArray output;
        ASSERT_TRUE(WaitForLine(program, output, "ready")) << output.toStdString();
        ASSERT_EQ(kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
        // The first signal takes the window's own close path, which hangs.
        ASSERT_TRUE(WaitForLine(program, output, "closing")) << output.toStdString();
        if (c.secondSignal != 0) {
            ASSERT_EQ(kill(static_cast<pid_t>(program.processId()), c.secondSignal), 0);
        }
        const bool ended = program.waitForFinished(60000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        ASSERT_TRUE(ended);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.status);
    }
}

}  // namespace
