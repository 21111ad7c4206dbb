// The sliding puzzle's records put into words for the records window.
#include "puzzle/window/ZorvatRecords.h"

#include <QCoreApplication>
#include <QLocale>

#include "common/qt/PlayerRecords.h"
#include "puzzle/engine/PuzzleRecords.h"

namespace zorvat {

// Builds the records table with one row for each slot from 1 to kBestScoreSlots. The seven column
// headings set the order of each row's cells: best score, fewest slides, shortest time, then the
// started, finished, given-up and hint-assisted counts.
halvoria::RecordsTable RecordsTableOf(const BestScoreTable& hiScores) {
    halvoria::RecordsTable table;
    table.columns = {
        QCoreApplication::translate("Records", "ハイスコア"),
        QCoreApplication::translate("Records", "最少手数"),
        QCoreApplication::translate("Records", "最短時間"),
        QCoreApplication::translate("Records", "開始"),
        QCoreApplication::translate("Records", "クリア"),
        QCoreApplication::translate("Records", "中断"),
        QCoreApplication::translate("Records", "ヒント使用クリア"),
    };
    // The stored records are read once, under kRecordsSection, and then shared by every grid size
    // in the loop.
    const auto stored = halvoria::StoredRecords(QString::fromUtf8(kRecordsSection));
    const QLocale locale;
    // Slots count from 1, so hiScores.hiScores is indexed by slot, while kOfferedPanelSizes and
    // kGridSizeCaptions are indexed by slot - 1. Slot 1, for example, reads kOfferedPanelSizes[0].
    for (int slot = 1; slot <= kBestScoreSlots; ++slot) {
        const std::int32_t size = kOfferedPanelSizes[static_cast<std::size_t>(slot - 1)];
        const SizeRecords records = ReadSizeRecords(size, stored);
        const std::int32_t hiScore = hiScores.hiScores[slot];
        // The date belongs to the best score only while that score is still the best.
        QString bestScore = halvoria::NoRecordText();
        // A best score of zero or below leaves the cell as NoRecordText.
        if (hiScore > 0) {
            // If the stored best is 1200 and hiScores holds 1500, the cell shows 1500 with no
            // date.
            bestScore = records.bestScore.value == hiScore
                            ? halvoria::DatedBestText(records.bestScore, locale.toString(hiScore))
                            : locale.toString(hiScore);
        }
        // Unlike the best score, fewest slides and shortest time always go through DatedBestText.
        // The row's label is the grid size's menu caption, translated in the "Zorvat" context.
        table.rows.push_back(
            {QCoreApplication::translate("Zorvat", kGridSizeCaptions[slot - 1].menu),
             {bestScore,
              halvoria::DatedBestText(records.fewestSlides,
                                      //: A number of slides.
                                      QCoreApplication::translate("Records", "%1 手")
                                          .arg(locale.toString(records.fewestSlides.value))),
              halvoria::DatedBestText(records.shortestTime,
                                      //: A number of seconds.
                                      QCoreApplication::translate("Records", "%1 秒")
                                          .arg(locale.toString(records.shortestTime.value))),
              halvoria::CountText(records.started), halvoria::CountText(records.finished),
              halvoria::CountText(records.givenUp),
              halvoria::CountText(records.assistedFinished)}});
    }
    return table;
}

}  // namespace zorvat
