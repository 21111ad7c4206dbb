// The sliding puzzle's records beside its best scores: per grid size the games started, finished
// and given up, the assisted games finished, the fewest slides and the shortest time of a game
// finished without hints, and the date of the best score; the keys they are stored under.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/core/GameRecords.h"

namespace zorvat {

// The store's section of the records, apart from the window's own section.
inline constexpr const char* kRecordsSection = "ZorvatRecords";

// A game started, finished or given up (discarded after the player said Yes).
struct PuzzleGameEvent {
    enum class Kind { Started, Finished, GivenUp };
    Kind kind = Kind::Started;
    std::int32_t panelSize = 0;
    // A finished game's slides, the seconds its clock showed, its score, whether a hint slid a
    // panel in it, and whether its score became the best of its size.
    std::int32_t slides = 0;
    std::int32_t seconds = 0;
    std::int32_t score = 0;
    bool assisted = false;
    bool newBestScore = false;
};

// The key of one record of a grid size: RecordKey("Started", 4) is "Started4".
std::string RecordKey(const char* name, std::int32_t panelSize);

// The keys the event changes and how; none for a grid size the menu does not offer. An assisted
// game counts as finished and assisted, and sets no best.
std::vector<halvoria::RecordChange> RecordChanges(const PuzzleGameEvent& event);

// One grid size's records as stored.
struct SizeRecords {
    std::int32_t started = 0;
    std::int32_t finished = 0;
    std::int32_t givenUp = 0;
    std::int32_t assistedFinished = 0;
    halvoria::DatedBest fewestSlides;
    halvoria::DatedBest shortestTime;
    halvoria::DatedBest bestScore;  // the best score with its date, as it was set
};

// Reads one size's records through stored(key), which gives the key's text or an empty one.
SizeRecords ReadSizeRecords(std::int32_t panelSize,
                            const std::function<std::string(const std::string&)>& stored);

// The keys holding the dates of the best scores, cleared whenever the best scores are.
std::vector<std::string> BestScoreDateKeys();

}  // namespace zorvat
