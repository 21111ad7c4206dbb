// Cost of the puzzle engine's own work with window operations that do nothing: one slide press
// (refresh, evaluation, score text) and one new game (shuffle of 100 slides and the full draw).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/puzzle/NullPuzzleOps.h"
#include "puzzle/engine/PuzzleGame.h"

namespace {

using bench::NullOps;

// Slides one panel to and fro next to the blank of a shuffled board; every press slides.
void BM_SlidePress(benchmark::State& state) {
    NullOps ops;
    zorvat::PuzzleGame game{ops};
    game.panelSize = static_cast<std::int32_t>(state.range(0));
    const std::int32_t n = game.panelSize;
    game.Game_Start_Click();
    int bx = 0, by = 0;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            if (game.board[x][y] == n * n) bx = x, by = y;
        }
    }
    const int px = bx == 1 ? 2 : bx - 1;
    const double w = 5985.0 / n;
    const float cells[2][2] = {
        {static_cast<float>((px - 0.5) * w), static_cast<float>((by - 0.5) * w)},
        {static_cast<float>((bx - 0.5) * w), static_cast<float>((by - 0.5) * w)}};
    int turn = 0;
    for (auto _ : state) {
        game.Pic_MouseDown(1, 0, cells[turn][0], cells[turn][1]);
        turn ^= 1;
        if (!game.playing) {
            state.SkipWithError("the to-and-fro slide solved the board");
            break;
        }
    }
    benchmark::DoNotOptimize(game.moveCount);
}
BENCHMARK(BM_SlidePress)->Arg(4)->Arg(10);

void BM_NewGame(benchmark::State& state) {
    NullOps ops;
    zorvat::PuzzleGame game{ops};
    game.panelSize = static_cast<std::int32_t>(state.range(0));
    game.shuffleCount = 100;
    game.musicOn = false;
    for (auto _ : state) {
        game.Game_Start_Click();
        benchmark::DoNotOptimize(game.board);
    }
}
BENCHMARK(BM_NewGame)->Arg(4)->Arg(10);

}  // namespace
