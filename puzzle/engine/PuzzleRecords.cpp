// Which records a sliding-puzzle game changes, and how a grid size's records are read back.
#include "puzzle/engine/PuzzleRecords.h"

#include "puzzle/engine/BestScoreTable.h"
#include "puzzle/engine/PuzzleGame.h"

namespace zorvat {

namespace {

// Turns a game event into the record changes it makes, and reads one grid size's records back, all
// under keys built by RecordKey. Started and GivenUp each give one Count change. Finished gives a
// Finished count, then either an AssistedFinished count or the Lowest slides and seconds plus, on
// a new best, a Highest score.
constexpr const char* kStarted = "Started";
constexpr const char* kFinished = "Finished";
constexpr const char* kGivenUp = "GivenUp";
constexpr const char* kAssistedFinished = "AssistedFinished";
constexpr const char* kFewestSlides = "FewestSlides";
constexpr const char* kShortestTime = "ShortestTime";
constexpr const char* kBestScore = "BestScore";

}  // namespace

// The name and the size's decimal digits, with no separator: ("FewestSlides", 10) gives
// "FewestSlides10".
std::string RecordKey(const char* name, std::int32_t panelSize) {
    return name + std::to_string(panelSize);
}

std::vector<halvoria::RecordChange> RecordChanges(const PuzzleGameEvent& event) {
    using Kind = halvoria::RecordChange::Kind;
    const std::int32_t size = event.panelSize;
    // A size ScoreSlot rejects changes nothing, so records are kept only for the sizes it accepts.
    if (!ScoreSlot(size)) return {};
    switch (event.kind) {
        case PuzzleGameEvent::Kind::Started:
            return {{RecordKey(kStarted, size), Kind::Count, 0}};
        case PuzzleGameEvent::Kind::GivenUp:
            return {{RecordKey(kGivenUp, size), Kind::Count, 0}};
        case PuzzleGameEvent::Kind::Finished:
            // Only Finished reaches the code below; the other kinds have already returned.
            break;
    }
    std::vector<halvoria::RecordChange> changes = {{RecordKey(kFinished, size), Kind::Count, 0}};
    // An assisted game stops after its two counts, so its slides, time and score never become
    // bests.
    if (event.assisted) {
        changes.push_back({RecordKey(kAssistedFinished, size), Kind::Count, 0});
        return changes;
    }
    changes.push_back({RecordKey(kFewestSlides, size), Kind::Lowest, event.slides});
    changes.push_back({RecordKey(kShortestTime, size), Kind::Lowest, event.seconds});
    if (event.newBestScore) {
        changes.push_back({RecordKey(kBestScore, size), Kind::Highest, event.score});
    }
    return changes;
}

SizeRecords ReadSizeRecords(std::int32_t panelSize,
                            const std::function<std::string(const std::string&)>& stored) {
    // Each lambda reads the size's key through stored; the brace order below must match
    // SizeRecords' field order.
    const auto count = [&](const char* name) {
        return halvoria::ReadCount(stored(RecordKey(name, panelSize)));
    };
    const auto best = [&](const char* name) {
        return halvoria::ReadDatedBest(stored(RecordKey(name, panelSize)));
    };
    return {count(kStarted),     count(kFinished),    count(kGivenUp), count(kAssistedFinished),
            best(kFewestSlides), best(kShortestTime), best(kBestScore)};
}

std::vector<std::string> BestScoreDateKeys() {
    std::vector<std::string> keys;
    keys.reserve(kOfferedPanelSizes.size());
    // Follows kOfferedPanelSizes' order: BestScore4, BestScore5, BestScore8, BestScore10.
    for (const std::int32_t size : kOfferedPanelSizes) keys.push_back(RecordKey(kBestScore, size));
    return keys;
}

}  // namespace zorvat
