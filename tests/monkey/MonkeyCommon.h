// Shared pieces of the random runs: a seeded source of choices, message boxes answered at random,
// a short log of the last events so a failure names what led to it, and the parts of the event
// loop both games' runs have alike: the weighted choice of the next event, a real click and the
// report of a fault.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QPoint>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "common/qt/MsgBox.h"

namespace monkey {

class Chooser {
  public:
    explicit Chooser(std::uint32_t seed) : engine_(seed) {}
    // Uniform in [low, high].
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }
    bool Chance(double p) { return Real(0.0, 1.0) < p; }
    std::mt19937& Engine() { return engine_; }

  private:
    std::mt19937 engine_;
};

// Answers every box at random: Yes or No to a question, OK to a notice, OK or Cancel otherwise.
// Remembers the last question and its answer for the caller's model.
class RandomBoxes {
  public:
    explicit RandomBoxes(Chooser& chooser) : chooser_(chooser) {
        halvoria::SetMsgBoxHandler([this](const std::string& text, int code, const std::string&) {
            int answer = halvoria::kMsgBoxOk;
            switch (code & 15) {
                case halvoria::kMsgBoxYesNo:
                    answer = chooser_.Chance(0.5) ? halvoria::kMsgBoxYes : halvoria::kMsgBoxNo;
                    break;
                case halvoria::kMsgBoxOkOnly:
                    break;
                default:
                    answer = chooser_.Chance(0.5) ? halvoria::kMsgBoxOk : halvoria::kMsgBoxCancel;
                    break;
            }
            asked.push_back({text, answer});
            return answer;
        });
    }
    ~RandomBoxes() { halvoria::SetMsgBoxHandler({}); }
    RandomBoxes(const RandomBoxes&) = delete;
    RandomBoxes& operator=(const RandomBoxes&) = delete;

    // Whether text was asked since the last Clear() and answered Yes.
    bool AnsweredYes(const std::string& text) const {
        for (const auto& [asked_text, answer] : asked)
            if (asked_text == text && answer == halvoria::kMsgBoxYes) return true;
        return false;
    }
    bool Asked(const std::string& text) const {
        for (const auto& entry : asked)
            if (entry.first == text) return true;
        return false;
    }
    void Clear() { asked.clear(); }

    std::deque<std::pair<std::string, int>> asked;

  private:
    Chooser& chooser_;
};

// The last few events, printed with a failure.
class EventLog {
  public:
    void Add(std::string event) {
        if (events_.size() == kKept) events_.pop_front();
        events_.push_back(std::move(event));
    }
    std::string Text() const {
        std::ostringstream out;
        for (const std::string& event : events_) out << "\n  " << event;
        return out.str();
    }

  private:
    static constexpr std::size_t kKept = 12;
    std::deque<std::string> events_;
};

// The media device's side of a run: a tune's status is "playing" or "stopped" at random, and
// every other command answers nothing.
inline std::function<int(const std::string&, char*, int)> RandomMediaReplies(Chooser& chooser) {
    return [&chooser](const std::string& command, char* reply, int length) {
        if (reply != nullptr && length > 0) {
            std::string answer;
            if (command.rfind("status ", 0) == 0)
                answer = chooser.Chance(0.5) ? "playing" : "stopped";
            answer = answer.substr(0, static_cast<std::size_t>(length - 1));
            answer.copy(reply, answer.size());
            reply[answer.size()] = '\0';
        }
        return 0;
    };
}

// Runs one of the events, chosen by weight (the weights add up to 100), and answers what it
// answers.
template <typename Result>
Result PickEvent(Chooser& chooser,
                 std::initializer_list<std::pair<int, std::function<Result()>>> events) {
    int pick = chooser.Int(0, 99);
    for (const auto& [weight, event] : events) {
        if (pick < weight) return event();
        pick -= weight;
    }
    ADD_FAILURE() << "the event weights add up to less than 100";
    return Result{};
}

// A real mouse click, mostly with the left button, anywhere on the widget or a few pixels around
// it.
inline void RealClick(Chooser& chooser, EventLog& log, QWidget& widget) {
    const QPoint point(chooser.Int(-5, widget.width() + 5), chooser.Int(-5, widget.height() + 5));
    const Qt::MouseButton button = chooser.Chance(0.8) ? Qt::LeftButton : Qt::RightButton;
    log.Add("mouseClick(" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")");
    QTest::mouseClick(&widget, button, {}, point);
}

// Reports a fault found after an event, with the events that led to it; answers whether there was
// one, so the run can stop.
inline bool ReportedFault(const std::string& fault, std::uint32_t seed, int event,
                          const EventLog& log) {
    if (fault.empty()) return false;
    ADD_FAILURE() << "seed " << seed << ", event " << event << ": " << fault
                  << "\nlast events:" << log.Text();
    return true;
}

inline bool Matches(const std::string& text, const char* pattern) {
    return QRegularExpression(QString::fromLatin1(pattern))
        .match(QString::fromStdString(text))
        .hasMatch();
}

}  // namespace monkey
