// What the tile game's records window shows: a row an item, from the best score to the assisted
// games.
#pragma once

#include <cstdint>

#include "common/qt/RecordsDialog.h"

namespace quendle {

// The rows of the records in the store, with hiScore as the best score.
halvoria::RecordsTable RecordsTableOf(std::int32_t hiScore);

}  // namespace quendle
