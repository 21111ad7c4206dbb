// The hint against the largest-group player on fixed seeded deals: mean final score, share of
// boards cleared and the time of each hint, with the goals for each figure.
//
// Usage: tiles_hint_bench [--deals=N] [--rollouts=N] [--ms=N]; other arguments (the benchmark
// runner's) are ignored.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tiles/engine/TileBoard.h"
#include "tiles/engine/TileHint.h"

namespace {

using quendle::TileBoard;

// Advances state by a fixed step and mixes the new value through two xor-shift-and-multiply
// rounds, so consecutive states give unrelated 64-bit outputs.
std::uint64_t Mix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Deal number `deal`: each kind floor(u * 4) for u uniform in [0, 1), as the game deals.
TileBoard Deal(int deal) {
    // Each deal number starts its own stream, so a deal is the same board on every run and for
    // both players.
    std::uint64_t state = 0x51a7e000ULL + static_cast<std::uint64_t>(deal);
    TileBoard board{};
    for (int y = 0; y < quendle::TileGame::kRows; ++y) {
        for (int x = 0; x < quendle::TileGame::kColumns; ++x) {
            // The top 53 bits scaled by 2^-53 give u in [0, 1), so u × 4 truncates to a kind from
            // 0 to 3; e.g. u = 0.74 gives kind 2.
            const double u = static_cast<double>(Mix(state) >> 11) * 0x1.0p-53;
            board.cell[x][y] = static_cast<std::uint8_t>(u * 4.0);
        }
    }
    return board;
}

struct Result {
    std::int32_t score = 0;
    bool cleared = false;
};

// Each turn removes the biggest group and scores its size squared; e.g. a group of 5 adds 25. On a
// tie the first group listed wins, because only a strictly larger size replaces it.
Result PlayLargest(TileBoard board) {
    std::int32_t points = 0;
    quendle::GroupList groups;
    for (;;) {
        quendle::FindGroups(board, groups);
        if (groups.count == 0) break;
        int largest = 0;
        for (int i = 1; i < groups.count; ++i)
            if (groups.groups[static_cast<std::size_t>(i)].size >
                groups.groups[static_cast<std::size_t>(largest)].size)
                largest = i;
        const std::int32_t size = groups.groups[static_cast<std::size_t>(largest)].size;
        points += size * size;
        quendle::RemoveListedGroup(board, groups, largest);
    }
    // The board was taken by value, so main can hand the same deal to both players.
    return {quendle::FinalScore(board, points), quendle::TilesLeft(board) == 0};
}

Result PlayHints(TileBoard board, int deal, const quendle::HintLimits& limits,
                 std::vector<double>& hintMs, bool& illegal) {
    std::int32_t points = 0;
    // deal × 1000 + move gives each hint a seed that repeats across runs and differs between hints
    // while a deal needs fewer than 1000 moves.
    for (std::uint64_t move = 0; quendle::HasGroup(board); ++move) {
        const auto start = std::chrono::steady_clock::now();
        const quendle::Hint hint =
            quendle::SuggestMove(board, limits, static_cast<std::uint64_t>(deal) * 1000 + move);
        const auto end = std::chrono::steady_clock::now();
        // Times only the hint, not the removal that follows.
        hintMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        const std::int32_t size = quendle::RemoveGroupAt(board, hint.cell.x, hint.cell.y);
        // A size of 0 means the suggested cell is not a removable group; the flag is shared by all
        // deals, and this deal is scored as it stands.
        if (size == 0) {
            illegal = true;
            break;
        }
        points += size * size;
    }
    return {quendle::FinalScore(board, points), quendle::TilesLeft(board) == 0};
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // p is in percent and the rank is rounded to the nearest; with 5,000 times, p = 99 gives
    // round(4949.01) = 4949, and p = 100 gives the maximum.
    const long rank = std::lround(p / 100.0 * static_cast<double>(values.size() - 1));
    return values[static_cast<std::size_t>(rank)];
}

long Option(int argc, char** argv, std::string_view name, long fallback) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Matches only name=value with something after the equals sign, so "--deals" alone or
        // "--dealsx=3" is skipped; strtol gives 0 for text that is not a number.
        if (arg.size() > name.size() + 1 && arg.substr(0, name.size()) == name &&
            arg[name.size()] == '=')
            return std::strtol(std::string(arg.substr(name.size() + 1)).c_str(), nullptr, 10);
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int deals = static_cast<int>(Option(argc, argv, "--deals", 100));
    quendle::HintLimits limits;
    limits.rollouts = Option(argc, argv, "--rollouts", limits.rollouts);
    // Each limit keeps its HintLimits default when its option is absent.
    limits.time = std::chrono::milliseconds(Option(argc, argv, "--ms", limits.time.count()));

    double largestSum = 0, hintSum = 0;
    int largestClears = 0, hintClears = 0;
    bool illegal = false;
    std::vector<double> hintMs;
    const auto start = std::chrono::steady_clock::now();
    for (int deal = 0; deal < deals; ++deal) {
        const TileBoard board = Deal(deal);
        const Result largest = PlayLargest(board);
        // Both players start from the same board, so their scores compare deal by deal.
        const Result hinted = PlayHints(board, deal, limits, hintMs, illegal);
        largestSum += largest.score;
        hintSum += hinted.score;
        largestClears += largest.cleared ? 1 : 0;
        hintClears += hinted.cleared ? 1 : 0;
        std::fprintf(stderr, "deal %3d: largest %5d%s, hint %5d%s\n", deal, largest.score,
                     largest.cleared ? " cleared" : "", hinted.score,
                     hinted.cleared ? " cleared" : "");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double largestMean = largestSum / deals, hintMean = hintSum / deals;
    // A zero baseline mean makes the ratio 0, and the goal is then missed.
    const double ratio = largestMean > 0 ? hintMean / largestMean : 0;
    const double clearRate = 100.0 * hintClears / deals;
    const double p50 = Percentile(hintMs, 50), p99 = Percentile(hintMs, 99);
    const auto verdict = [](bool met) { return met ? "met" : "missed"; };

    std::printf(
        "Hint (at most %ld rollouts, %ld ms) against the largest group, %d seeded deals, "
        "%zu hints, %.0f s\n\n",
        static_cast<long>(limits.rollouts), static_cast<long>(limits.time.count()), deals,
        hintMs.size(), seconds);
    std::printf("| figure | hint | largest group | goal | |\n|---|---|---|---|---|\n");
    std::printf("| mean final score | %.0f | %.0f | ≥ 4 × largest group (%.2f ×) | %s |\n",
                hintMean, largestMean, ratio, verdict(ratio >= 4.0));
    // The printed percentages truncate in integer division, while the verdict uses the unrounded
    // clearRate; e.g. 119 of 200 prints 59 % and misses.
    std::printf("| boards cleared | %d %% | %d %% | ≥ 60 %% | %s |\n", hintClears * 100 / deals,
                largestClears * 100 / deals, verdict(clearRate >= 60.0));
    std::printf("| hint time p50 / p99 / max (ms) | %.1f / %.1f / %.1f | | p99 ≤ 250 ms | %s |\n",
                p50, p99, Percentile(hintMs, 100), verdict(p99 <= 250.0));
    std::printf("| illegal presses | %s | | none | %s |\n", illegal ? "some" : "none",
                verdict(!illegal));
    // Exits with 1 only for an illegal press; a missed goal still exits with 0.
    return illegal ? 1 : 0;
}
