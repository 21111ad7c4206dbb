// The small window both games open from "記録...": a table of the player's records with a header
// row, read by screen readers, closed by its button or Escape; and how its cells word a record.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/core/GameRecords.h"

class QTableWidget;

namespace halvoria {

// What a game shows: the column headers, and each row's header with its cells.
struct RecordsTable {
    QStringList columns;
    struct Row {
        QString header;
        QStringList cells;
    };
    std::vector<Row> rows;
};

class RecordsDialog : public QDialog {
    Q_OBJECT

  public:
    RecordsDialog(const RecordsTable& table, QWidget* parent);

    QTableWidget& Table() { return *table_; }

  private:
    QTableWidget* table_ = nullptr;
};

// Opens the window over parent and returns when it is closed.
void ShowRecords(const RecordsTable& table, QWidget* parent);

// A cell with no record: "—", which a screen reader hears as "記録なし".
QString NoRecordText();
// A counter's cell.
QString CountText(std::int32_t count);
// A best's cell: valueText (the value in words, such as "57 手") and the date it was set, in the
// short date form of the chosen language; "—" for an empty best.
QString DatedBestText(const DatedBest& best, const QString& valueText);
// The window's title.
QString RecordsTitle();
// The caption of the item that opens it, in each game's ゲーム menu.
QString RecordsItemCaption();

}  // namespace halvoria
