// The sliding puzzle's best scores, one per offered grid size (4, 5, 8, 10), with the table text
// shown from the menu and the question asked before clearing it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "puzzle/engine/PuzzleGame.h"

namespace zorvat {

// Slots 1..4 belong to the offered grid sizes 4, 5, 8 and 10; any other size has none.
inline constexpr int kBestScoreSlots = static_cast<int>(kOfferedPanelSizes.size());

std::optional<int> ScoreSlot(std::int32_t panelSize);

// How each offered grid size is named, in the order of kOfferedPanelSizes: the grid-size menu's
// caption and the label of its line in the best-score table. The 10 x 10 label is written with
// ASCII digits, unlike the full-width menu caption.
struct GridSizeCaption {
    const char* menu;
    const char* table;
};
//: The grid-size menu's items and the labels of the best-score table's lines.
inline constexpr GridSizeCaption kGridSizeCaptions[kBestScoreSlots] = {
    {QT_TRANSLATE_NOOP("Zorvat", "４×４"), QT_TRANSLATE_NOOP("Zorvat", "  ４×４：")},
    {QT_TRANSLATE_NOOP("Zorvat", "５×５"), QT_TRANSLATE_NOOP("Zorvat", "  ５×５：")},
    {QT_TRANSLATE_NOOP("Zorvat", "８×８"), QT_TRANSLATE_NOOP("Zorvat", "  ８×８：")},
    {QT_TRANSLATE_NOOP("Zorvat", "１０×１０"), QT_TRANSLATE_NOOP("Zorvat", "  10×10：")},
};

// Settings key of a slot: "HiScore1" .. "HiScore4".
std::string BestScoreKey(int slot);

inline constexpr const char* kClearBestScoresQuestion = halvoria::kClearBestScoresQuestion;

// Same shape as the window's message box: (text, code, title) -> button pressed.
using AskFn = std::function<int(const std::string& text, int code, const std::string& title)>;

class BestScoreTable {
  public:
    // hiScores[slot] for slots 1..4; index 0 is unused so slots read as numbered. 0 = no score yet.
    std::int32_t hiScores[kBestScoreSlots + 1] = {};

    // Keeps score as the best of its grid size when strictly greater than the stored one.
    bool RecordBestScore(std::int32_t panelSize, std::int32_t score);

    // The lines of the best-score box, joined by CR LF.
    std::string TableText() const;

    // Shows the table in an information box.
    void ShowHiscore_Click(const AskFn& msgBox) const;
    // Asks, and on Yes sets every slot to 0; answers whether it did.
    bool HiscoreClear_Click(const AskFn& msgBox);
};

}  // namespace zorvat
