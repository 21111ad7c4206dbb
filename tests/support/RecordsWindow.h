// Opens a game's records window through its menu item, reads the table it shows, and closes it
// with Escape from the table, as a keyboard user would.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <vector>

#include "common/qt/RecordsDialog.h"

namespace halvoria::testing {

struct ShownRecords {
    bool opened = false;
    bool closedByEscape = false;
    QString title;
    QString tableName;
    QStringList columns;
    std::vector<QStringList> rows;  // each row's header, then its cells
    QString tableRole;              // "table" when a screen reader sees a table
    QStringList spokenCells;        // the cells as a screen reader hears them, row by row
    QStringList spokenHeaders;      // the column headers of the first row's cells, as heard
};

inline ShownRecords OpenRecords(QAction& item) {
    ShownRecords shown;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<RecordsDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shown.opened = true;
        shown.title = dialog->windowTitle();
        QTableWidget& table = dialog->Table();
        shown.tableName = table.accessibleName();
        for (int column = 0; column < table.columnCount(); ++column) {
            shown.columns << table.horizontalHeaderItem(column)->text();
        }
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList line{table.verticalHeaderItem(row)->text()};
            for (int column = 0; column < table.columnCount(); ++column) {
                line << table.item(row, column)->text();
            }
            shown.rows.push_back(line);
        }
        // What an assistive technology reads, through Qt's accessibility interfaces.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&table);
        QAccessibleTableInterface* cells = access ? access->tableInterface() : nullptr;
        if (cells != nullptr) {
            shown.tableRole = access->role() == QAccessible::Table ? "table" : "other";
            for (int row = 0; row < cells->rowCount(); ++row) {
                for (int column = 0; column < cells->columnCount(); ++column) {
                    QAccessibleInterface* cell = cells->cellAt(row, column);
                    shown.spokenCells << (cell ? cell->text(QAccessible::Name) : QString());
                    if (row != 0 || cell == nullptr) continue;
                    for (QAccessibleInterface* header :
                         cell->tableCellInterface()->columnHeaderCells()) {
                        shown.spokenHeaders << header->text(QAccessible::Name);
                    }
                }
            }
        }
        QTest::keyClick(&table, Qt::Key_Escape);
        shown.closedByEscape = !dialog->isVisible();
        if (dialog->isVisible()) dialog->reject();  // a failure, not a test that hangs
    });
    item.trigger();
    return shown;
}

}  // namespace halvoria::testing
