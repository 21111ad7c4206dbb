// A recorder of the puzzle's window operations for engine tests: picture surfaces that log what is
// drawn, grid lines with their state, captions, scripted message boxes, clock and random source.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/core/PictureSurface.h"
#include "puzzle/engine/PuzzleWindowOps.h"

namespace zorvat::test {

// Stands in for a picture surface: each draw call appends its name to a log it shares with other
// recorders and keeps its arguments, so a test can check both what was drawn and in what order
// among all operations.
class RecordingSurface : public halvoria::PictureSurface {
  public:
    // Keeps the source by address, so a test can tell which surface was painted from; the pointer
    // is only good while that surface lives.
    struct Paint {
        const halvoria::PictureSurface* source;
        float destLeft, destTop;
        double destWidth, destHeight, srcLeft, srcTop, srcWidth, srcHeight;
    };
    struct Fill {
        float x1, y1, x2, y2;
        halvoria::Colour colour;
    };

    RecordingSurface(std::vector<std::string>& log, double w, double h)
        : width(w), height(h), log_(log) {}

    void PaintPicture(const halvoria::PictureSurface& source, float destLeft, float destTop,
                      double destWidth, double destHeight, double srcLeft, double srcTop,
                      double srcWidth, double srcHeight) override {
        log_.push_back("PaintPicture");
        paints.push_back({&source, destLeft, destTop, destWidth, destHeight, srcLeft, srcTop,
                          srcWidth, srcHeight});
    }
    void FillBox(float x1, float y1, float x2, float y2, halvoria::Colour colour) override {
        log_.push_back("FillBox");
        fills.push_back({x1, y1, x2, y2, colour});
    }
    void ClearPicture() override {
        log_.push_back("ClearPicture");
        ++clears;
    }
    double Width() const override { return width; }
    double Height() const override { return height; }
    halvoria::Colour BackColor() const override { return backColor; }

    // Clears the drawing records only: width, height and backColor stay, and the shared log is
    // left for RecordingOps::Forget to clear.
    void Forget() {
        paints.clear();
        fills.clear();
        clears = 0;
    }

    std::vector<Paint> paints;
    std::vector<Fill> fills;
    int clears = 0;
    double width;
    double height;
    halvoria::Colour backColor = halvoria::kWhite;

  private:
    // A reference, so the owner of the vector must outlive this surface; both surfaces and
    // RecordingOps write to one log, interleaving their calls in the order they happen.
    std::vector<std::string>& log_;
};

class RecordingOps : public PuzzleWindowOps {
  public:
    struct Line {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool visible = false;
    };
    struct Box {
        std::string text;
        int code;
        std::string title;
    };

    halvoria::PictureSurface& Pic() override { return pic; }
    const halvoria::PictureSurface& PicSurface() override { return picSurface; }
    // Copies the source surface's size onto the shown picture, so a test can see the shown size
    // follow picSurface.
    void ShowWholePicture() override {
        log.push_back("ShowWholePicture");
        pic.width = picSurface.width;
        pic.height = picSurface.height;
    }

    // Keyed by array and index; showing a line again overwrites its ends and marks it visible.
    void ShowGridLine(GridLineArray array, int index, int x1, int y1, int x2, int y2) override {
        log.push_back("ShowGridLine");
        lines[{array, index}] = {x1, y1, x2, y2, true};
    }
    // operator[] inserts a zeroed, hidden Line for a line never shown, so hiding an unknown line
    // still leaves an entry in lines.
    void HideGridLine(GridLineArray array, int index) override {
        log.push_back("HideGridLine");
        lines[{array, index}].visible = false;
    }

    void SetTimesCaption(const std::string& text) override {
        log.push_back("SetTimesCaption");
        timesCaptions.push_back(text);
    }
    void SetTimeCaption(const std::string& text) override {
        log.push_back("SetTimeCaption");
        timeCaptions.push_back(text);
    }
    void SetScoreCaption(const std::string& text) override {
        log.push_back("SetScoreCaption");
        scoreCaptions.push_back(text);
    }

    // The box is stored before onMsgBox runs, so the hook already finds it in boxes; scripted
    // answers are used front first, and 6 comes back once the script runs out.
    int MsgBox(const std::string& text, int code, const std::string& title) override {
        log.push_back("MsgBox");
        boxes.push_back({text, code, title});
        if (onMsgBox) onMsgBox();
        if (answers.empty()) return 6;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void PlayMusic() override { log.push_back("PlayMusic"); }
    void CloseMusic() override { log.push_back("CloseMusic"); }
    void PollMusic() override { log.push_back("PollMusic"); }
    void PlayMoveSound() override { log.push_back("PlayMoveSound"); }

    // Records every request as (panelSize, score) and answers with keepScore, which is false
    // unless a test sets it.
    bool RecordBestScore(int panelSize, int score) override {
        log.push_back("RecordBestScore");
        recordedScores.emplace_back(panelSize, score);
        return keepScore;
    }

    // Not written to log, so Count never sees events; eventsAfterBoxes gets boxes.size() at this
    // moment, e.g. 0 for an event kept before any box opened.
    void RecordGameEvent(const PuzzleGameEvent& event) override {
        events.push_back(event);
        eventsAfterBoxes.push_back(boxes.size());
    }

    // The clock never moves by itself; it changes only when a test sets now.
    std::uint32_t TickCount() override {
        log.push_back("TickCount");
        return now;
    }
    // Each call restarts the sequence from seed, replacing any seed a test put on random directly.
    void Randomize() override {
        log.push_back("Randomize");
        random.seed(seed);
    }
    // Scripted values first, then the seeded generator: 53 random bits, always inside [0, 1).
    double Rnd() override {
        log.push_back("Rnd");
        // onRnd runs before the value is taken, so a hook sees the game as it was before this draw
        // is used.
        if (onRnd) onRnd();
        // Scripted values are returned as given, even 1.0, negative numbers or NaN, which lets
        // tests feed draws the generator itself cannot make.
        if (!scriptedRnd.empty()) {
            const double r = scriptedRnd.front();
            scriptedRnd.pop_front();
            return r;
        }
        // Keeps the top 53 of 64 bits; the largest, 2^53 - 1, times 2^-53 is 1 - 2^-53, so 1.0
        // never comes out.
        return static_cast<double>(random() >> 11) * 0x1.0p-53;
    }

    // Forgets everything recorded so far; scripts and state (clock, lines, sizes) stay.
    void Forget() {
        log.clear();
        pic.Forget();
        picSurface.Forget();
        timesCaptions.clear();
        timeCaptions.clear();
        scoreCaptions.clear();
        boxes.clear();
        recordedScores.clear();
        events.clear();
        eventsAfterBoxes.clear();
    }

    // Counts exact name matches in log, e.g. 4 for four Rnd calls in the shuffle tests.
    int Count(const std::string& op) const {
        int n = 0;
        for (const auto& entry : log) n += entry == op ? 1 : 0;
        return n;
    }

    // Uses operator[], so asking about a line never shown adds a zeroed, hidden entry to lines;
    // this is why the method is not const.
    const Line& LineAt(GridLineArray array, int index) { return lines[{array, index}]; }

    // Declared before pic and picSurface: members are built in declaration order, so the surfaces
    // bind to a log that already exists.
    std::vector<std::string> log;
    RecordingSurface pic{log, 5985, 5985};
    RecordingSurface picSurface{log, 5985, 5985};
    std::map<std::pair<GridLineArray, int>, Line> lines;
    std::vector<std::string> timesCaptions, timeCaptions, scoreCaptions;
    std::vector<Box> boxes;
    std::deque<int> answers;
    std::function<void()> onMsgBox;
    // The records' events, kept out of log, each with how many boxes had opened before it.
    std::vector<PuzzleGameEvent> events;
    std::vector<std::size_t> eventsAfterBoxes;
    std::vector<std::pair<int, int>> recordedScores;
    bool keepScore = false;
    std::uint32_t now = 0;
    std::uint64_t seed = 1;
    // Seeded with 1, the default of seed, so draws without a Randomize call match those after one.
    std::mt19937_64 random{1};
    std::deque<double> scriptedRnd;
    std::function<void()> onRnd;
};

}  // namespace zorvat::test
