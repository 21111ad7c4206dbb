// The player's records in the settings store: each game's changes written at once against what
// the file holds, read back for the records window, and cleared when the player asks.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "common/core/GameRecords.h"
#include "common/qt/MsgBox.h"

namespace halvoria {

// Writes each change into section as a turn of the store's update, so several programs adding
// to the same records lose none of each other's. Bests are dated date.
void StoreRecordChanges(const QString& section, const std::vector<RecordChange>& changes,
                        const QDate& date);

// The stored text of each key of section, as the engines' readers ask for it.
std::function<std::string(const std::string&)> StoredRecords(const QString& section);

// After the best scores were cleared: their dates go with them, then a question of its own asks
// whether the rest of the records go too (Yes clears section, No keeps it).
void AfterBestScoresCleared(const QString& section, const std::vector<std::string>& dateKeys,
                            const MsgBoxHandler& ask, const std::string& title);

// The question, in the chosen language.
std::string ClearRecordsQuestion();

}  // namespace halvoria
