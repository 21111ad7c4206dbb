// The tile game's records put into words for the records window.
#include "tiles/window/QuendleRecords.h"

#include <QCoreApplication>
#include <QLocale>

#include "common/qt/PlayerRecords.h"
#include "tiles/engine/TileRecords.h"

namespace quendle {

halvoria::RecordsTable RecordsTableOf(std::int32_t hiScore) {
    const TileRecords records =
        ReadTileRecords(halvoria::StoredRecords(QString::fromUtf8(kRecordsSection)));
    const QLocale locale;
    const auto score = [&](const halvoria::DatedBest& best) {
        return halvoria::DatedBestText(best, locale.toString(best.value));
    };
    // The date belongs to the best score only while that score is still the best.
    QString bestScore = halvoria::NoRecordText();
    if (hiScore > 0) {
        bestScore = records.bestScore.value == hiScore ? score(records.bestScore)
                                                       : locale.toString(hiScore);
    }
    halvoria::RecordsTable table;
    //: The heading of the records window's column of values (one record each row); the window's
    //: title, the same word, is translated apart.
    table.columns = {QCoreApplication::translate("Records", "記録", "column")};
    table.rows = {
        {QCoreApplication::translate("Records", "ハイスコア"), {bestScore}},
        {QCoreApplication::translate("Records", "クリアの最高得点"), {score(records.bestClear)}},
        {QCoreApplication::translate("Records", "ギブアップの最高得点"),
         {score(records.bestGiveUp)}},
        {QCoreApplication::translate("Records", "開始したゲーム"),
         {halvoria::CountText(records.started)}},
        {QCoreApplication::translate("Records", "クリアしたゲーム"),
         {halvoria::CountText(records.cleared)}},
        {QCoreApplication::translate("Records", "ギブアップしたゲーム"),
         {halvoria::CountText(records.givenUp)}},
        {QCoreApplication::translate("Records", "ヒントを使ったゲーム"),
         {halvoria::CountText(records.assisted)}},
    };
    return table;
}

}  // namespace quendle
