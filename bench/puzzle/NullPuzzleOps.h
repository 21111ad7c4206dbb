// Window operations that draw, sound and store nothing, for the puzzle engine's benchmarks; the
// random source is seeded, so every run deals the same boards.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "common/core/PictureSurface.h"
#include "puzzle/engine/PuzzleWindowOps.h"

namespace bench {

// Takes every drawing call and keeps no pixels; only its size and back colour give any answer.
class NullSurface : public halvoria::PictureSurface {
  public:
    void PaintPicture(const halvoria::PictureSurface&, float, float, double, double, double, double,
                      double, double) override {}
    void FillBox(float, float, float, float, halvoria::Colour) override {}
    void ClearPicture() override {}
    // The slide-press bench divides 5985 by the panel count to aim its presses at cell centres, so
    // a change here moves those presses.
    double Width() const override { return 5985; }
    double Height() const override { return 5985; }
    halvoria::Colour BackColor() const override { return halvoria::kWhite; }
};

class NullOps : public zorvat::PuzzleWindowOps {
  public:
    // The mem-initializer seeds random_ with seed and overrides the default 7 below, so each seed
    // replays one fixed stream on every run.
    explicit NullOps(std::uint64_t seed = 7) : random_(seed) {}
    halvoria::PictureSurface& Pic() override { return pic_; }
    const halvoria::PictureSurface& PicSurface() override { return surface_; }
    void ShowWholePicture() override {}
    void ShowGridLine(zorvat::GridLineArray, int, int, int, int, int) override {}
    void HideGridLine(zorvat::GridLineArray, int) override {}
    void SetTimesCaption(const std::string& text) override { benchmark::DoNotOptimize(text); }
    void SetTimeCaption(const std::string& text) override { benchmark::DoNotOptimize(text); }
    void SetScoreCaption(const std::string& text) override { benchmark::DoNotOptimize(text); }
    int MsgBox(const std::string&, int, const std::string&) override { return 6; }
    void PlayMusic() override {}
    void CloseMusic() override {}
    void PollMusic() override {}
    void PlayMoveSound() override {}
    bool RecordBestScore(int, int) override { return false; }
    // Advances by one on each call, so the engine sees time pass without reading a clock.
    std::uint32_t TickCount() override { return ++tick_; }
    void Randomize() override {}
    // Keeps the top 53 bits of the 64-bit draw and scales them by 2^-53, giving a value in [0, 1);
    // e.g. a draw of 2^63 gives 2^52 × 2^-53 = 0.5.
    double Rnd() override { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

  private:
    NullSurface pic_;
    NullSurface surface_;
    std::uint32_t tick_ = 0;
    std::mt19937_64 random_{7};
};

}  // namespace bench
