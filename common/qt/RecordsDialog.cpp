// The records window: a read-only table in a modal dialog with a Close button.
#include "common/qt/RecordsDialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace halvoria {

namespace {

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The dash alone would be read as a symbol, or not at all.
    if (text == NoRecordText()) {
        item->setData(Qt::AccessibleTextRole, QCoreApplication::translate("Records", "記録なし"));
    }
    return item;
}

}  // namespace

RecordsDialog::RecordsDialog(const RecordsTable& table, QWidget* parent) : QDialog(parent) {
    setWindowTitle(RecordsTitle());
    setModal(true);

    table_ = new QTableWidget(static_cast<int>(table.rows.size()),
                              static_cast<int>(table.columns.size()), this);
    table_->setObjectName(QStringLiteral("records"));
    table_->setAccessibleName(RecordsTitle());
    table_->setHorizontalHeaderLabels(table.columns);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    QStringList rowHeaders;
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        const RecordsTable::Row& line = table.rows[static_cast<std::size_t>(row)];
        rowHeaders << line.header;
        for (int column = 0; column < line.cells.size(); ++column) {
            table_->setItem(row, column, ReadOnlyItem(line.cells[column]));
        }
    }
    table_->setVerticalHeaderLabels(rowHeaders);
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    table_->setCurrentCell(0, 0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    //: The button that closes the records window.
    buttons->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("Records", "閉じる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);

    // Sized to the whole table, so it shows without scrolling.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    table_->setFocus();
}

void ShowRecords(const RecordsTable& table, QWidget* parent) {
    RecordsDialog dialog(table, parent);
    dialog.exec();
}

QString NoRecordText() { return QStringLiteral("—"); }

QString CountText(std::int32_t count) { return QLocale().toString(count); }

QString DatedBestText(const DatedBest& best, const QString& valueText) {
    if (best.Empty()) return NoRecordText();
    const QDate date = QDate::fromString(QString::fromStdString(best.date), Qt::ISODate);
    //: A record and, in brackets, the date it was set: "57 手（2026/12/13）".
    return QCoreApplication::translate("Records", "%1（%2）")
        .arg(valueText, QLocale().toString(date, QLocale::ShortFormat));
}

QString RecordsTitle() {
    //: The title of the records window and of its table.
    return QCoreApplication::translate("Records", "記録");
}

QString RecordsItemCaption() {
    //: The ゲーム menu's item that opens the records window.
    return QCoreApplication::translate("Records", "記録...");
}

}  // namespace halvoria
