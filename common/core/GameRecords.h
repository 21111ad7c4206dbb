// The records a player keeps besides the best scores: counters and bests with the date each was
// set, in the text form the settings store holds, and how one game's change merges into them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halvoria {

// A best of one kind and the local calendar date ("2026-12-13") it was set; empty until set.
struct DatedBest {
    std::int32_t value = 0;
    std::string date;

    bool Empty() const { return date.empty(); }
    bool operator==(const DatedBest&) const = default;
};

// Whether a best is the lowest value (fewest slides, shortest time) or the highest (a score).
enum class BestIs { Lowest, Highest };

// Whether value beats held: anything beats an empty record, a tie does not.
bool Beats(std::int32_t value, const DatedBest& held, BestIs better);

// The better of two records of one kind; on equal values the one set first stays.
DatedBest BetterOf(const DatedBest& first, const DatedBest& second, BestIs better);

// "57 2026-12-13". ReadDatedBest gives an empty record for anything else: a value that is no
// whole number of at least 0, or a date that is not a real calendar date in that form.
std::string WriteDatedBest(const DatedBest& best);
DatedBest ReadDatedBest(std::string_view text);

// A counter's stored text; a damaged or negative one reads as 0.
std::int32_t ReadCount(std::string_view text);

// "2026-12-13", or an empty text when the date does not exist.
std::string IsoDate(int year, int month, int day);

// One key's change after a game: a counter that goes up by one, or a candidate for a best.
struct RecordChange {
    enum class Kind { Count, Lowest, Highest };
    std::string key;
    Kind kind = Kind::Count;
    std::int32_t value = 0;  // the candidate of a best

    bool operator==(const RecordChange&) const = default;
};

// The key's new text from what the store holds now: a counter one more than stored (held at the
// largest whole number), a best the better of the stored one and the candidate set on date.
std::string ApplyChange(std::string_view stored, const RecordChange& change,
                        const std::string& date);

}  // namespace halvoria
