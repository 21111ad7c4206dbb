// The plain parts of the toolkit: the twip mapping, half-even rounding, the tick count and the
// random source.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "common/core/Clock.h"
#include "common/core/RandomSource.h"
#include "common/core/Rounding.h"
#include "common/core/Twips.h"

namespace halvoria {
namespace {

TEST(Twips, PixelEdgeRoundsHalfUp) {
    struct Case {
        double twips;
        int edge;
    };
    const Case cases[] = {
        {0, 0},
        {7.4, 0},
        {7.5, 1},
        {14.9, 1},
        {15, 1},
        {22.5, 2},
        {1496, 100},
        {1496.25, 100},
        {2992.5, 200},
        {4488.75, 299},
        {5985, 399},
        {-7.5, 0},
        {-7.6, -1},
        {-22.5, -1},
        {9390, 626},
        {1e300, std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
    };
    // Each failure reports the input in twips.
    for (const Case& c : cases) {
        EXPECT_EQ(TwipsToPixelEdge(c.twips), c.edge) << c.twips << " twips";
    }
}

TEST(Twips, CellsOfAnyGridTileTheWholePicture) {
    // Cells whose edges come from the same products cover each pixel exactly once, with widths
    // differing by at most one pixel.
    for (int pixels : {399, 301, 211, 173, 25}) {
        for (int n : {4, 5, 8, 10}) {
            // Each cell is pixels / n wide in twips. Every cell must start at the edge where the
            // one before it ended, so no pixel is skipped or counted twice.
            const double cell = PixelsToTwips(pixels) / n;
            int covered = 0;
            for (int i = 0; i < n; ++i) {
                const int first = TwipsToPixelEdge(static_cast<float>(i * cell));
                const int last = TwipsToPixelEdge(static_cast<float>(i * cell) + cell);
                EXPECT_EQ(first, covered) << pixels << " px, N " << n << ", cell " << i;
                // Each width stays within one pixel of the even share: 25 px in 4 cells is 6.25,
                // so cells may be 6 or 7 pixels.
                EXPECT_LE(std::abs((last - first) - pixels / static_cast<double>(n)), 1.0);
                covered = last;
            }
            // The last cell's far edge must reach the full width.
            EXPECT_EQ(covered, pixels) << pixels << " px, N " << n;
        }
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbourAndTheIntegerFormSaturates) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        double value;
        std::int32_t whole;
    };
    // 0.49999999999999994 would become 1 under floor(x + 0.5). The double just above 2.5 goes up
    // to 3, so only exact halves go to the even neighbour.
    const Case cases[] = {
        {0.0, 0},
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-3.5, -4},
        {0.49999999999999994, 0},
        {2.5000000000000004, 3},
        {-2.5000000000000004, -3},
        {7.3, 7},
        {7.7, 8},
        {-7.3, -7},
        {-7.7, -8},
        // Near the limits: inside they round as usual, at and beyond them they saturate.
        {2147483646.4, 2147483646},
        {2147483646.5, 2147483646},
        {2147483646.6, kMax},
        {2147483647.0, kMax},
        {1e300, kMax},
        {kInf, kMax},
        {-2147483647.4, -2147483647},
        {-2147483646.5, -2147483646},
        {-2147483647.5, kMin},
        {-2147483648.0, kMin},
        {-1e300, kMin},
        {-kInf, kMin},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.whole) << c.value;
        // The real form is checked only where the integer form does not saturate, since outside
        // that band the two differ by design.
        if (std::isfinite(c.value) && std::abs(c.value) < 2147483646.0) {
            EXPECT_EQ(RoundHalfEvenWhole(c.value), static_cast<double>(c.whole)) << c.value;
        }
    }
    // The real form keeps what has no whole neighbour, and whole values beyond 32 bits.
    EXPECT_EQ(RoundHalfEvenWhole(kInf), kInf);
    EXPECT_EQ(RoundHalfEvenWhole(-kInf), -kInf);
    EXPECT_TRUE(std::isnan(RoundHalfEvenWhole(std::nan(""))));
    // 4503599627370497 is already whole, so it stays as it is. -5000000000.5 lies halfway between
    // two wholes and goes to the even one, -5e9.
    EXPECT_EQ(RoundHalfEvenWhole(4503599627370497.0), 4503599627370497.0);
    EXPECT_EQ(RoundHalfEvenWhole(1e20), 1e20);
    EXPECT_EQ(RoundHalfEvenWhole(-5e9 - 0.5), -5e9);
}

// The difference is taken modulo 2^32: 5 - 0xFFFFFFF0 wraps to 5 + 16 = 21.
TEST(Clock, ElapsedSurvivesTheWrap) {
    EXPECT_EQ(ElapsedMs(100, 40), 60u);
    EXPECT_EQ(ElapsedMs(5, 0xFFFFFFF0u), 21u);
    EXPECT_EQ(ElapsedMs(0, 0xFFFFFFFFu), 1u);
    EXPECT_EQ(ElapsedMs(7, 7), 0u);
}

TEST(Clock, TickCountCountsMilliseconds) {
    const std::uint32_t start = TickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::uint32_t elapsed = ElapsedMs(TickCount(), start);
    // Only a loose upper bound is set on the elapsed time.
    EXPECT_GE(elapsed, 30u);
    EXPECT_LT(elapsed, 60000u);
}

// Two sources given the same seed must give the same draws, each in [0, 1). Over 20000 draws the
// mean must lie within 0.02 of 0.5.
TEST(RandomSource, SeededSequencesRepeatAndStayInRange) {
    RandomSource first;
    RandomSource second;
    first.Seed(12345);
    second.Seed(12345);
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const double value = first.Rnd();
        ASSERT_EQ(value, second.Rnd());
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        sum += value;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);

    // Ten panels chosen from the values hit every one of them.
    std::vector<int> hits(10, 0);
    // Because Rnd() stays below 1, Rnd() * 10 always indexes 0 to 9. Each bucket expects about 100
    // of the 1000 draws, and each must exceed 50.
    for (int i = 0; i < 1000; ++i) ++hits[static_cast<int>(first.Rnd() * 10)];
    for (int count : hits) EXPECT_GT(count, 50);
}

// An unseeded source starts from a fixed point, and Randomize must move it away: at least one of
// the first eight draws must differ.
TEST(RandomSource, RandomizeLeavesTheFixedStart) {
    RandomSource fixed;
    RandomSource randomized;
    randomized.Randomize();
    bool differs = false;
    for (int i = 0; i < 8; ++i) differs = differs || fixed.Rnd() != randomized.Rnd();
    EXPECT_TRUE(differs);

    RandomSource again;
    // The two-millisecond pause separates the two Randomize calls in time, and their first draws
    // must differ.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    again.Randomize();
    RandomSource once;
    once.Randomize();
    EXPECT_NE(again.Rnd(), once.Rnd());
}

}  // namespace
}  // namespace halvoria
