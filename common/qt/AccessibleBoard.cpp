// The board's accessible objects on Qt's accessibility interfaces; the AT-SPI bridge carries them
// to screen readers. Cells are created on first read and kept until the grid changes.
#include "common/qt/AccessibleBoard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <utility>

namespace halvoria {

BoardReader::~BoardReader() = default;

// A reader that does not override this has no focus cell, so no cell is ever marked focused and
// BoardChanged never tells a focus event.
bool BoardReader::FocusCell(int& /*column*/, int& /*row*/) const { return false; }

namespace {

// The reader is kept on the board widget as a dynamic property holding a raw void pointer, so the
// factory can find it from the QObject alone; the board does not own it, and the caller keeps it
// alive while it is set.
constexpr const char* kReaderProperty = "halvoriaBoardReader";
// Holds the board description last told, which BoardChanged compares with the current one to
// decide whether anything is told.
constexpr const char* kToldProperty = "halvoriaBoardTold";

// A function-local static so the sink exists before any test sets it; while it is empty, events go
// to Qt's accessibility update.
std::function<void(QAccessibleEvent*)>& EventSink() {
    static std::function<void(QAccessibleEvent*)> sink;
    return sink;
}

void Tell(QAccessibleEvent* event) {
    if (EventSink()) {
        EventSink()(event);
    } else {
        QAccessible::updateAccessibility(event);
    }
}

// A widget without the property gives an invalid QVariant, whose void pointer value is null, so an
// unattached board reads as having no reader.
BoardReader* ReaderOf(const QWidget* board) {
    if (board == nullptr) return nullptr;
    return static_cast<BoardReader*>(board->property(kReaderProperty).value<void*>());
}

class BoardAccessible;

// A cell holds only its board and its row-major index (row × columns + column) and asks the reader
// for everything else each time, so it stays usable while texts change; with 4 columns, index 9 is
// column 1, row 2.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CellAccessible(QWidget* board, int index) : board_(board), index_(index) {}

    // Becomes invalid once the board widget is destroyed (the QPointer turns null) or its reader
    // is detached.
    bool isValid() const override { return !board_.isNull() && Reader() != nullptr; }
    // A cell has no QObject; it is known to Qt only by the id under which the board registers it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return board_ && board_->window() ? board_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return board_ ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    // InGrid guards against division by zero columns and against an index left over after the grid
    // shrank; either case gives an empty text.
    QString text(QAccessible::Text t) const override {
        const BoardReader* reader = Reader();
        if (reader == nullptr || !InGrid(*reader)) return {};
        const int columns = reader->CellColumns();
        if (t == QAccessible::Name) return reader->CellName(index_ % columns, index_ / columns);
        if (t == QAccessible::Description) {
            return reader->CellDescription(index_ % columns, index_ / columns);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // CellRect is in board-local logical pixels, so only the corner is mapped to global screen
    // coordinates; the size is kept.
    QRect rect() const override {
        const BoardReader* reader = Reader();
        if (reader == nullptr || !InGrid(*reader)) return {};
        const int columns = reader->CellColumns();
        const QRect cell = reader->CellRect(index_ % columns, index_ / columns);
        return QRect(board_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // With 4 columns and a focus cell at column 1, row 2, the focused index is 2 × 4 + 1 = 9, so
    // only the cell made with index 9 reports focused.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) state.invalid = true;
        int column = -1;
        int row = -1;
        const BoardReader* reader = Reader();
        if (reader != nullptr && reader->CellColumns() > 0 && reader->FocusCell(column, row)) {
            state.focusable = true;
            state.focused = row * reader->CellColumns() + column == index_;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface: one cell, no headers, nothing selectable.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // -1 without a reader or columns, which also keeps the modulo from dividing by zero.
    int columnIndex() const override {
        const BoardReader* reader = Reader();
        return reader != nullptr && reader->CellColumns() > 0 ? index_ % reader->CellColumns() : -1;
    }
    int rowIndex() const override {
        const BoardReader* reader = Reader();
        return reader != nullptr && reader->CellColumns() > 0 ? index_ / reader->CellColumns() : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table a cell belongs to is the board's own interface, the same object parent() answers.
    QAccessibleInterface* table() const override { return parent(); }

  private:
    BoardReader* Reader() const { return ReaderOf(board_.data()); }
    bool InGrid(const BoardReader& reader) const {
        return reader.CellColumns() > 0 && index_ < reader.CellColumns() * reader.CellRows();
    }

    QPointer<QWidget> board_;
    int index_;
};

// The board keeps the grouping role screen readers already know it by, and reads as a table too.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    // The board stays a Grouping, as screen readers already know it, and the table interface is
    // offered through interface_cast.
    explicit BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Grouping) {}
    // The cells are registered with Qt separately, so they are deleted here rather than outliving
    // the board's interface.
    ~BoardAccessible() override { ForgetCells(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface: the cells by row and column; nothing is selectable.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Out-of-range rows or columns give null instead of an index that would land on another row.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const BoardReader* reader = ReaderOf(widget());
        if (reader == nullptr || row < 0 || row >= reader->CellRows() || column < 0 ||
            column >= reader->CellColumns()) {
            return nullptr;
        }
        return child(row * reader->CellColumns() + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override {
        const BoardReader* reader = ReaderOf(widget());
        return reader == nullptr ? 0 : reader->CellColumns();
    }
    int rowCount() const override {
        const BoardReader* reader = ReaderOf(widget());
        return reader == nullptr ? 0 : reader->CellRows();
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The focus cell, so a screen reader asking for the active descendant finds it.
    QAccessibleInterface* focusChild() const override {
        const BoardReader* reader = ReaderOf(widget());
        int column = -1;
        int row = -1;
        if (reader == nullptr || !reader->FocusCell(column, row)) return nullptr;
        return cellAt(row, column);
    }

    QString text(QAccessible::Text t) const override {
        const BoardReader* reader = ReaderOf(widget());
        if (reader != nullptr && t == QAccessible::Name) return reader->BoardName();
        if (reader != nullptr && t == QAccessible::Description) return reader->BoardDescription();
        return QAccessibleWidget::text(t);
    }

    // Counts every cell of the grid, read or not; child() makes the unread ones on demand.
    int childCount() const override {
        const BoardReader* reader = ReaderOf(widget());
        return reader == nullptr ? 0 : reader->CellColumns() * reader->CellRows();
    }

    // An index not in cells_ gives 0 from value(), taken as "not made yet". A new cell is
    // registered with Qt and its texts are recorded as already told, so TellChangedTexts reports
    // only later changes.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (const QAccessible::Id id = cells_.value(index)) {
            return QAccessible::accessibleInterface(id);
        }
        auto* cell = new CellAccessible(widget(), index);
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        toldNames_.insert(index, cell->text(QAccessible::Name));
        toldDescriptions_.insert(index, cell->text(QAccessible::Description));
        return cell;
    }

    // Only cells already read are searched; any other interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        }
        return -1;
    }

    // The point is converted from global to board-local coordinates and the first cell, in row
    // order, whose rectangle contains it is returned.
    QAccessibleInterface* childAt(int x, int y) const override {
        const BoardReader* reader = ReaderOf(widget());
        if (reader == nullptr) return nullptr;
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < reader->CellRows(); ++row) {
            for (int column = 0; column < reader->CellColumns(); ++column) {
                if (reader->CellRect(column, row).contains(local)) {
                    return child(row * reader->CellColumns() + column);
                }
            }
        }
        return nullptr;
    }

    // Tells a name or description change for each cell read so far whose text is not the one
    // last told, so a screen reader that keeps what it read learns of it (a cell's description
    // says what a press removes, which changes with the cells around it).
    void TellChangedTexts() {
        // operator[] hands TellIfChanged a reference into the map, so the text it tells is stored
        // for the next comparison.
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(it.value());
            if (cell == nullptr) continue;
            TellIfChanged(cell, QAccessible::Name, toldNames_[it.key()], QAccessible::NameChanged);
            TellIfChanged(cell, QAccessible::Description, toldDescriptions_[it.key()],
                          QAccessible::DescriptionChanged);
        }
    }

    // Deleting the ids removes the cells from Qt's registry; clearing the maps makes child() build
    // fresh cells for the new grid.
    void ForgetCells() {
        for (const QAccessible::Id id : std::as_const(cells_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        cells_.clear();
        toldNames_.clear();
        toldDescriptions_.clear();
    }

    // -1 matches no cell count, so the first description change for a board always takes
    // BoardChanged's new-grid path.
    int toldCells = -1;
    int toldFocus = -1;  // the focus cell last told, -1 for none

  private:
    // The stored text is updated before the event is told, so a repeated call with unchanged text
    // tells nothing.
    static void TellIfChanged(QAccessibleInterface* cell, QAccessible::Text which, QString& told,
                              QAccessible::Event change) {
        const QString text = cell->text(which);
        if (text == told) return;
        told = text;
        QAccessibleEvent changed(cell, change);
        Tell(&changed);
    }

    // Mutable because child() is const in Qt's interface yet fills these caches as cells are first
    // read.
    mutable QHash<int, QAccessible::Id> cells_;
    mutable QHash<int, QString> toldNames_;         // each read cell's name as last told
    mutable QHash<int, QString> toldDescriptions_;  // and its description
};

// Returns null for widgets without a reader, so every other widget keeps the accessible object Qt
// would otherwise give it.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || ReaderOf(widget) == nullptr) return nullptr;
    return new BoardAccessible(widget);
}

}  // namespace

// The static's initialiser installs the factory on the first call only, however many boards are
// attached.
void SetBoardReader(QWidget* board, BoardReader* reader) {
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
    board->setProperty(kReaderProperty, QVariant::fromValue(static_cast<void*>(reader)));
    // Only attaching sets the focus policy; detaching leaves it as it was.
    if (reader != nullptr) board->setFocusPolicy(Qt::StrongFocus);
}

void BoardChanged(QWidget* board) {
    const BoardReader* reader = ReaderOf(board);
    // Returns before any work when no sink is set and no screen reader is active.
    if (reader == nullptr || !(EventSink() || QAccessible::isActive())) return;
    // The board's interface may be of another type or absent, so a failed cast gives null, and
    // only the board's own events are told.
    auto* accessible = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
    const QString description = reader->BoardDescription();
    // A board whose property was never set reads as an empty text, so an empty first description
    // is not told as a change.
    if (board->property(kToldProperty).toString() != description) {
        board->setProperty(kToldProperty, description);
        if (accessible != nullptr) {
            // A new grid is recognised by its cell count alone: 4 × 3 becoming 3 × 4 keeps 12
            // cells and goes the changed-texts way.
            const int cells = reader->CellColumns() * reader->CellRows();
            if (cells != accessible->toldCells) {
                // A new grid: the cells read so far are gone, and the list is read again.
                accessible->ForgetCells();
                accessible->toldCells = cells;
                accessible->toldFocus = -1;
                QAccessibleEvent reordered(board, QAccessible::ObjectReorder);
                Tell(&reordered);
            } else {
                accessible->TellChangedTexts();
            }
        }
        // Told whether or not the board's interface exists, once per change of description.
        QAccessibleEvent changed(board, QAccessible::DescriptionChanged);
        Tell(&changed);
    }

    // The keyboard's cell, spoken as the focused object while the board has the focus.
    if (accessible == nullptr) return;
    int column = -1;
    int row = -1;
    // Column 1, row 2 on a 4-column board gives 9; no focus cell gives -1.
    const int focus = reader->FocusCell(column, row) ? row * reader->CellColumns() + column : -1;
    if (focus == accessible->toldFocus) return;
    // Recorded even when not told below, so a move made while the board lacks the keyboard focus
    // is not told later unless the cell moves again.
    accessible->toldFocus = focus;
    if (focus < 0 || !board->hasFocus()) return;
    // cellAt gives null for a focus cell outside the grid, and then nothing is told.
    if (QAccessibleInterface* cell = accessible->cellAt(row, column)) {
        QAccessibleEvent focused(cell, QAccessible::Focus);
        Tell(&focused);
    }
}

void SetBoardEventSink(std::function<void(QAccessibleEvent*)> sink) {
    EventSink() = std::move(sink);
}

}  // namespace halvoria
