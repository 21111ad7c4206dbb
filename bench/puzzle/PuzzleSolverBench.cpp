// The hint's solver: building the 4 x 4 pattern tables (time and memory), Korf's 100 boards solved
// by a shortest way, a hint on boards dealt by the game, and a hint on boards of 100,000 slides.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/puzzle/NullPuzzleOps.h"
#include "puzzle/engine/FifteenPatternTables.h"
#include "puzzle/engine/PuzzleGame.h"
#include "puzzle/engine/SlidingSolver.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock milliseconds from start to now, taken on the steady clock, which does not jump when
// the system time is set.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of the calling thread: on a shared, busy machine the wall clock also counts the
// time other programs ran, this does not.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Joins seconds and nanoseconds into one millisecond count; e.g. 2 s and 500,000 ns give
    // 2000.5.
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind at position 0 is a prefix test, and the colon keeps a field name from matching a
        // longer name that starts with it.
        if (line.rfind(field + ":", 0) == 0) {
            // The rest of the line is a kibibyte count followed by a unit, which >> stops before.
            std::istringstream in(line.substr(field.size() + 1));
            double kib = 0;
            in >> kib;
            return kib / 1024.0;
        }
    }
    // A missing field or an unreadable file reads as 0, so a counter built from it becomes a
    // difference from zero.
    return 0;
}

// Resets the process's peak resident memory to its present size, so VmHWM shows the peak of
// what follows.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    // Truncates fraction × (n − 1) to pick an index; with 300 times, 0.99 gives 296.01, so index
    // 296, and 1.0 gives the maximum. values is sorted as a copy, so the caller's order is kept.
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

// Replays the presses on its own copy of the board and stops at the first press PressPanel
// refuses; it passes only a Solved status that ends on the solved board of the same size.
bool ReachesThePicture(zorvat::SlidingBoard board, const zorvat::Solution& solution) {
    if (solution.status != zorvat::SolveStatus::Solved) return false;
    for (const zorvat::Cell press : solution.presses) {
        if (!zorvat::PressPanel(board, press)) return false;
    }
    return board == zorvat::SolvedBoard(board.size);
}

// The resident size is read before the peak is reset, so peak_MiB is the rise above where the
// build started.
void BM_PatternTablesBuild(benchmark::State& state) {
    for (auto _ : state) {
        const double before = StatusMiB("VmRSS");
        ResetPeakMemory();
        const std::clock_t cpuStart = std::clock();
        const auto tables = zorvat::FifteenPatternTables::Build();
        // Both threads' processor time.
        state.counters["cpu_s"] =
            static_cast<double>(std::clock() - cpuStart) / static_cast<double>(CLOCKS_PER_SEC);
        state.counters["tables_MiB"] = static_cast<double>(tables.MemoryBytes()) / (1 << 20);
        state.counters["peak_MiB"] = StatusMiB("VmHWM") - before;
    }
}
// Runs exactly once, so each counter holds that single build's figures.
BENCHMARK(BM_PatternTablesBuild)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// One line of the board list: its number, its published shortest length and its cells.
struct KorfBoard {
    int number;
    std::size_t shortest;
    zorvat::SlidingBoard board;
};

std::vector<KorfBoard> ReadKorfBoards() {
    // HALVORIA_KORF_BOARDS names the list file; if it cannot be opened the loop reads nothing and
    // an empty list comes back.
    std::ifstream in(HALVORIA_KORF_BOARDS);
    std::vector<KorfBoard> boards;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        KorfBoard korf;
        korf.board.size = 4;
        fields >> korf.number >> korf.shortest;
        // After the number and the length, every remaining integer on the line is a cell, in
        // reading order.
        for (std::int32_t panel = 0; fields >> panel;) korf.board.cells.push_back(panel);
        boards.push_back(korf);
    }
    return boards;
}

// Korf's 100 boards, each solved by a shortest way after the tables are built.
void BM_Korf100(benchmark::State& state) {
    const std::vector<KorfBoard> boards = ReadKorfBoards();
    if (boards.size() != 100) {
        state.SkipWithError("the list of Korf's 100 boards was not found");
        return;
    }
    // Builds the shared tables before any timing, so no board's time includes the build.
    zorvat::FifteenPatternTables::Shared();
    zorvat::SolveLimits limits;
    // With no deadline the solver runs until it has a way; the check below also demands that the
    // way is proven shortest.
    limits.deadline = Clock::time_point::max();
    for (auto _ : state) {
        std::vector<double> times;
        std::vector<double> cpuTimes;
        int wrong = 0;
        std::size_t slides = 0;
        for (const KorfBoard& korf : boards) {
            const Clock::time_point start = Clock::now();
            const double cpuStart = ThreadCpuMilliseconds();
            const zorvat::Solution solution = zorvat::SolveSlidingPuzzle(korf.board, limits);
            cpuTimes.push_back(ThreadCpuMilliseconds() - cpuStart);
            times.push_back(MillisecondsSince(start));
            slides += solution.presses.size();
            // A board counts as wrong if its length differs from the published one, if it was not
            // proven shortest, or if its presses do not reach the solved board.
            if (solution.presses.size() != korf.shortest || !solution.provenShortest ||
                !ReachesThePicture(korf.board, solution)) {
                ++wrong;
            }
        }
        double total = 0;
        for (const double t : times) total += t;
        double cpuTotal = 0;
        for (const double t : cpuTimes) cpuTotal += t;
        state.counters["mean_ms"] = total / static_cast<double>(times.size());
        state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
        state.counters["cpu_mean_ms"] = cpuTotal / static_cast<double>(cpuTimes.size());
        // The slowest board is picked by processor time, so a pause caused by another program does
        // not name the wrong board.
        const auto slowest = std::max_element(cpuTimes.begin(), cpuTimes.end());
        state.counters["cpu_max_ms"] = *slowest;
        state.counters["slowest_board"] =
            boards[static_cast<std::size_t>(slowest - cpuTimes.begin())].number;
        // Divides by 100 because the size check above guarantees exactly 100 boards.
        state.counters["mean_length"] = static_cast<double>(slides) / 100.0;
        state.counters["lengths_not_published"] = wrong;
        if (wrong != 0) state.SkipWithError("a length differs from the published one");
    }
}
BENCHMARK(BM_Korf100)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// A hint on boards dealt by the game (100 slides), as the window would ask for it: the whole way
// is found before the first slide is shown. The 4 x 4 tables are built beforehand.
void BM_HintOnDealtBoard(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    // Other sizes are timed without building the tables first.
    if (n == 4) zorvat::FifteenPatternTables::Shared();
    constexpr int kBoards = 300;
    for (auto _ : state) {
        std::vector<double> times;
        std::vector<double> cpuTimes;
        int proven = 0;
        int failed = 0;
        for (int seed = 0; seed < kBoards; ++seed) {
            // Seed + 1 gives each of the 300 boards its own deal, the same on every run.
            bench::NullOps ops(static_cast<std::uint64_t>(seed) + 1);
            zorvat::PuzzleGame game{ops};
            game.panelSize = n;
            game.shuffleCount = 100;
            game.musicOn = false;
            game.Game_Start_Click();
            const zorvat::SlidingBoard board = zorvat::BoardOf(game);
            const Clock::time_point start = Clock::now();
            const double cpuStart = ThreadCpuMilliseconds();
            // Default limits, unlike the Korf bench, so proven_pct reports how often a shortest
            // way was proven within them.
            const zorvat::Solution solution = zorvat::SolveSlidingPuzzle(board, {});
            cpuTimes.push_back(ThreadCpuMilliseconds() - cpuStart);
            times.push_back(MillisecondsSince(start));
            if (solution.provenShortest) ++proven;
            if (!ReachesThePicture(board, solution)) ++failed;
        }
        state.counters["p50_ms"] = Percentile(times, 0.5);
        state.counters["p99_ms"] = Percentile(times, 0.99);
        state.counters["max_ms"] = Percentile(times, 1.0);
        state.counters["cpu_p99_ms"] = Percentile(cpuTimes, 0.99);
        // 100.0 makes the division floating; e.g. 297 proven of 300 gives 99.
        state.counters["proven_pct"] = 100.0 * proven / kBoards;
        if (failed != 0) state.SkipWithError("a way did not reach the picture");
    }
}
BENCHMARK(BM_HintOnDealtBoard)
    ->Arg(4)
    ->Arg(5)
    ->Arg(8)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

// A hint on boards of 100,000 random slides: the time to the first slide (the whole way is found
// first) and the length of the way, followed to the picture.
void BM_HintOnLongScramble(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    constexpr int kBoards = 20;
    for (auto _ : state) {
        std::vector<double> times;
        std::vector<double> cpuTimes;
        std::size_t slides = 0;
        int failed = 0;
        for (int seed = 0; seed < kBoards; ++seed) {
            // Seeds from 1000 keep these 20 deals apart from the seeds 1 to 300 used by the
            // dealt-board bench.
            bench::NullOps ops(static_cast<std::uint64_t>(seed) + 1000);
            zorvat::PuzzleGame game{ops};
            game.panelSize = n;
            game.shuffleCount = 100000;
            game.musicOn = false;
            game.Game_Start_Click();
            const zorvat::SlidingBoard board = zorvat::BoardOf(game);
            const Clock::time_point start = Clock::now();
            const double cpuStart = ThreadCpuMilliseconds();
            const zorvat::Solution solution = zorvat::SolveSlidingPuzzle(board, {});
            cpuTimes.push_back(ThreadCpuMilliseconds() - cpuStart);
            times.push_back(MillisecondsSince(start));
            slides += solution.presses.size();
            if (!ReachesThePicture(board, solution)) ++failed;
        }
        state.counters["first_slide_p50_ms"] = Percentile(times, 0.5);
        state.counters["first_slide_max_ms"] = Percentile(times, 1.0);
        state.counters["first_slide_cpu_max_ms"] = Percentile(cpuTimes, 1.0);
        // The mean number of presses in the ways found over the 20 boards.
        state.counters["mean_length"] = static_cast<double>(slides) / kBoards;
        if (failed != 0) state.SkipWithError("a way did not reach the picture");
    }
}
BENCHMARK(BM_HintOnLongScramble)
    ->Arg(5)
    ->Arg(8)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

}  // namespace
