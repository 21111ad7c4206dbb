// The best-score table of the sliding puzzle.
#include "puzzle/engine/BestScoreTable.h"

#include "common/core/GameTexts.h"
#include "common/core/MsgBoxCodes.h"

namespace zorvat {

// Scans kOfferedPanelSizes in order and gives the size at index i the slot i + 1, so a slot
// indexes hiScores directly with index 0 left unused; a size not in the list gets nullopt.
std::optional<int> ScoreSlot(std::int32_t panelSize) {
    for (int i = 0; i < kBestScoreSlots; ++i) {
        if (kOfferedPanelSizes[static_cast<std::size_t>(i)] == panelSize) return i + 1;
    }
    return std::nullopt;
}

std::string BestScoreKey(int slot) { return "HiScore" + std::to_string(slot); }

bool BestScoreTable::RecordBestScore(std::int32_t panelSize, std::int32_t score) {
    const std::optional<int> slot = ScoreSlot(panelSize);
    // A size with no slot and a score equal to the stored one both return false, so a tie never
    // replaces the best and the caller can tell from the result whether anything changed.
    if (!slot || score <= hiScores[*slot]) return false;
    hiScores[*slot] = score;
    return true;
}

std::string BestScoreTable::TableText() const {
    //: The heading of the best-score table.
    std::string text =
        halvoria::Translate("Zorvat", "ハイスコア：") + std::string(18, ' ') + "\r\n";
    for (int i = 0; i < kBestScoreSlots; ++i) {
        // The heading already ends in CR LF, so this gives one empty line under it, and the text
        // ends without a trailing line break.
        text += "\r\n";
        // Caption i belongs to slot i + 1, the same offset ScoreSlot uses.
        text += halvoria::Translate("Zorvat", kGridSizeCaptions[i].table);
        //: One grid size's best score in the best-score table, after the size's label.
        text += halvoria::Fill(halvoria::Translate("Zorvat", "%1Points"),
                               {std::to_string(hiScores[i + 1])});
    }
    return text;
}

void BestScoreTable::ShowHiscore_Click(const AskFn& msgBox) const {
    msgBox(TableText(), halvoria::kMsgBoxInformationOk, kWindowTitle);
}

bool BestScoreTable::HiscoreClear_Click(const AskFn& msgBox) {
    // Any answer but Yes, such as No or closing the box, leaves the scores untouched.
    if (msgBox(halvoria::Translate("Halvoria", kClearBestScoresQuestion),
               halvoria::kMsgBoxQuestionYesNo, kWindowTitle) != halvoria::kMsgBoxYes)
        return false;
    for (int slot = 1; slot <= kBestScoreSlots; ++slot) hiScores[slot] = 0;
    return true;
}

}  // namespace zorvat
