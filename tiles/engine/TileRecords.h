// The tile game's records beside its best score: games started, cleared and given up, assisted
// games, the best clearing score and the best give-up score, and the date of the best score; the
// keys they are stored under.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/core/GameRecords.h"

namespace quendle {

// The store's section of the records, apart from the window's own section.
inline constexpr const char* kRecordsSection = "QuendleRecords";

// A game dealt, cleared or given up (after the player said Yes).
struct TileGameEvent {
    enum class Kind { Started, Cleared, GivenUp };
    Kind kind = Kind::Started;
    // An ended game's final score, whether a hint was shown in it, and whether its score became
    // the best score.
    std::int32_t score = 0;
    bool assisted = false;
    bool newBestScore = false;

    bool operator==(const TileGameEvent&) const = default;
};

// The keys the event changes and how. An ended assisted game counts as assisted and sets no best.
std::vector<halvoria::RecordChange> RecordChanges(const TileGameEvent& event);

// The records as stored.
struct TileRecords {
    std::int32_t started = 0;
    std::int32_t cleared = 0;
    std::int32_t givenUp = 0;
    std::int32_t assisted = 0;
    halvoria::DatedBest bestClear;
    halvoria::DatedBest bestGiveUp;
    halvoria::DatedBest bestScore;  // the best score with its date, as it was set
};

// Reads the records through stored(key), which gives the key's text or an empty one.
TileRecords ReadTileRecords(const std::function<std::string(const std::string&)>& stored);

// The key holding the date of the best score, cleared whenever the best score is.
inline constexpr const char* kBestScoreDateKey = "BestScore";

}  // namespace quendle
