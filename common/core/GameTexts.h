// Texts both engines show, defined once so the catalogues translate them once (context "Halvoria").
#pragma once

#include "common/core/Translation.h"

namespace halvoria {

//: Added under the completion or give-up message of a game in which a hint was used.
// The line the clear and give-up boxes add for a game in which a hint was shown.
inline constexpr const char* kAssistedGameNote =
    QT_TRANSLATE_NOOP("Halvoria", "ヒントを使ったゲームの得点は記録されません。");

// The question asked before the best scores are cleared.
//: Asked before the best scores are cleared.
inline constexpr const char* kClearBestScoresQuestion =
    QT_TRANSLATE_NOOP("Halvoria", "ハイスコアをクリアします。よろしいですか？");

//: A board cell read out by a screen reader: %1 is its column, %2 its row, both counted from 1.
inline constexpr const char* kCellPlaceText = QT_TRANSLATE_NOOP("Halvoria", "%1 列 %2 行");

}  // namespace halvoria
