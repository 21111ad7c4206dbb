// What the sliding puzzle's records window shows: a row a grid size with its best score, fewest
// slides, shortest time and game counts.
#pragma once

#include "common/qt/RecordsDialog.h"
#include "puzzle/engine/BestScoreTable.h"

namespace zorvat {

// The rows of the offered grid sizes, from the store's records and the best scores in hiScores.
halvoria::RecordsTable RecordsTableOf(const BestScoreTable& hiScores);

}  // namespace zorvat
