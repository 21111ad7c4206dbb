// Which records a tile game changes, and how they are read back.
#include "tiles/engine/TileRecords.h"

namespace quendle {

namespace {

constexpr const char* kStarted = "Started";
constexpr const char* kCleared = "Cleared";
constexpr const char* kGivenUp = "GivenUp";
constexpr const char* kAssisted = "Assisted";
constexpr const char* kBestClear = "BestClear";
constexpr const char* kBestGiveUp = "BestGiveUp";

}  // namespace

// A start only counts. An ended game counts as cleared or given up, then either counts as assisted
// or raises the matching best. For example, an unassisted clear scoring 5120 that became the best
// gives three changes: Cleared +1, BestClear 5120 and BestScore 5120.
std::vector<halvoria::RecordChange> RecordChanges(const TileGameEvent& event) {
    using Kind = halvoria::RecordChange::Kind;
    if (event.kind == TileGameEvent::Kind::Started) return {{kStarted, Kind::Count, 0}};
    const bool cleared = event.kind == TileGameEvent::Kind::Cleared;
    std::vector<halvoria::RecordChange> changes = {{cleared ? kCleared : kGivenUp, Kind::Count, 0}};
    if (event.assisted) {
        changes.push_back({kAssisted, Kind::Count, 0});
        return changes;
    }
    changes.push_back({cleared ? kBestClear : kBestGiveUp, Kind::Highest, event.score});
    // The best-score key changes only when the event says this score became the best.
    if (event.newBestScore) changes.push_back({kBestScoreDateKey, Kind::Highest, event.score});
    return changes;
}

TileRecords ReadTileRecords(const std::function<std::string(const std::string&)>& stored) {
    const auto count = [&](const char* key) { return halvoria::ReadCount(stored(key)); };
    const auto best = [&](const char* key) { return halvoria::ReadDatedBest(stored(key)); };
    // The braces fill TileRecords in its field order, so this list must follow that order.
    return {count(kStarted),  count(kCleared),   count(kGivenUp),        count(kAssisted),
            best(kBestClear), best(kBestGiveUp), best(kBestScoreDateKey)};
}

}  // namespace quendle
