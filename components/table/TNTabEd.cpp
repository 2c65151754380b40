// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/table/TNTabEd.h"

#include "components/table/TNTabEdModel.h"

#include <QAccessible>
#include <QHeaderView>
#include <algorithm>

namespace {

// Title cells and the corner lie flat on the button face, edged by the fixed grid lines; the
// style's own header look would shade them. Past the last title the table's base shows, as it
// does past the last cell. Row titles are left-aligned in a column set just wide enough for
// them: no padding on their right cuts a wider font's last letters short.
const char* const titleCellLook = R"(
QHeaderView {
    background-color: palette(base);
}
QHeaderView::section, QTableCornerButton::section {
    background-color: palette(button);
    color: palette(button-text);
    border-style: solid;
    border-width: 0px 1px 1px 0px;
    border-color: palette(dark);
    padding: 0px 3px;
}
QHeaderView::section:vertical {
    padding-right: 0px;
}
)";

} // namespace

TNTabEd::TNTabEd(QWidget* parent)
    : QTableView(parent)
    , contents(new TNTabEdModel(this))
{
    // The table reads in the font of the window it sits in, its titles too, rather than in the
    // system's own font for item views (Windows has one, in a face the windows are not designed
    // for, and without the family the toolkit falls back to a serif face).
    if (parent)
        setFont(parent->font());
    setModel(contents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    // Tab leaves the table for the next control; the arrow keys move between the cells.
    setTabKeyNavigation(false);
    setStyleSheet(QString::fromLatin1(titleCellLook));

    QHeaderView* columnTitles = horizontalHeader();
    columnTitles->setSectionResizeMode(QHeaderView::Interactive);
    columnTitles->setDefaultSectionSize(defaultColumnWidth);
    columnTitles->setDefaultAlignment(Qt::AlignCenter);
    // Selecting cells leaves the titles as they are.
    columnTitles->setHighlightSections(false);
    // The title row is as high as the other rows; only those can be resized.
    columnTitles->setFixedHeight(defaultRowHeight);

    QHeaderView* rowTitles = verticalHeader();
    rowTitles->setSectionResizeMode(QHeaderView::Interactive);
    rowTitles->setDefaultSectionSize(defaultRowHeight);
    rowTitles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rowTitles->setHighlightSections(false);
    setHeaderColumnWidth(defaultHeaderColumnWidth);

    setNrOfColumns(1);
    setNrOfRows(1);
    connect(contents, &QAbstractItemModel::headerDataChanged, this, &TNTabEd::titlesChanged);
    for (QWidget* area : {viewport(), columnTitles->viewport(), rowTitles->viewport()})
        area->installEventFilter(this);
}

void TNTabEd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(font());
        verticalHeader()->setFont(font());
    }
    QTableView::changeEvent(event);
}

// Qt's item views repaint all they show whenever their window becomes active or inactive, for
// the sake of selected cells and of palettes that differ between the two. Without either, the
// repaint draws the same pixels again: behind every box a step opens, and once more when it
// closes, which in the browser took as long as drawing the box.
bool TNTabEd::eventFilter(QObject* watched, QEvent* event)
{
    const bool activation =
        event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    if (activation && drawnAlikeWhenInactive())
        return true;
    return QTableView::eventFilter(watched, event);
}

bool TNTabEd::drawnAlikeWhenInactive() const
{
    return palette().isEqual(QPalette::Active, QPalette::Inactive) &&
           !selectionModel()->hasSelection();
}

void TNTabEd::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    announceRenamed(Renamed::Cells, topLeft.row(), bottomRight.row(), topLeft.column(),
                    bottomRight.column());
}

void TNTabEd::titlesChanged(Qt::Orientation orientation, int first, int last)
{
    if (orientation == Qt::Horizontal)
        announceRenamed(Renamed::ColumnTitles, 0, 0, first, last);
    else
        announceRenamed(Renamed::RowTitles, first, last, 0, 0);
}

// Qt's accessible table keeps the same cell for a place while its text changes, and says
// nothing of the change; so the table says it for every cell and title that reads anew.
void TNTabEd::announceRenamed(Renamed what, int firstRow, int lastRow, int firstColumn,
                              int lastColumn) const
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(const_cast<TNTabEd*>(this));
    QAccessibleTableInterface* grid = table ? table->tableInterface() : nullptr;
    if (!grid)
        return;
    const auto announce = [](QAccessibleInterface* renamed) {
        QAccessibleEvent event(renamed, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    };
    if (what == Renamed::Cells) {
        lastRow = std::min(lastRow, grid->rowCount() - 1);
        lastColumn = std::min(lastColumn, grid->columnCount() - 1);
        for (int row = std::max(firstRow, 0); row <= lastRow; ++row)
            for (int column = std::max(firstColumn, 0); column <= lastColumn; ++column)
                if (QAccessibleInterface* cell = grid->cellAt(row, column))
                    announce(cell);
        return;
    }
    // A screen reader reaches the titles as children of the table; which child heads which
    // place is the accessible table's own affair, so every title of the changed kind is told.
    const QAccessible::Role titles =
        what == Renamed::ColumnTitles ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    for (int index = 0; index < table->childCount(); ++index)
        if (QAccessibleInterface* child = table->child(index); child && child->role() == titles)
            announce(child);
}

void TNTabEd::Clear()
{
    contents->Clear();
}

void TNTabEd::beginUpdate()
{
    if (updateSuspensions++ == 0) {
        setUpdatesEnabled(false);
        contents->beginUpdate();
    }
}

void TNTabEd::endUpdate()
{
    if (updateSuspensions == 0)
        return;
    if (--updateSuspensions > 0)
        return;
    contents->endUpdate();
    setUpdatesEnabled(true);
    // A table that is a window of its own paints at once: if its first paint fell into the
    // suspension, it counts as wholly due already and would otherwise never ask for a paint
    // again. Inside a window, the table lays out its cells now and its paint joins the
    // window's next one, so a step that also shows or lays out other controls paints once,
    // after the layout has settled, and leaves no relayout for the next event to do.
    if (isWindow()) {
        repaint();
    } else {
        executeDelayedItemsLayout();
        update();
    }
}

void TNTabEd::refresh()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void TNTabEd::setHeaderColumnWidth(int pixels)
{
    rowTitleWidth = std::max(pixels, 0);
    // The table lays out its row titles no wider than their header's maximum width.
    verticalHeader()->setFixedWidth(rowTitleWidth);
    updateGeometries();
}

int TNTabEd::NrOfRows() const
{
    return contents->NrOfRows();
}

void TNTabEd::setNrOfRows(int rows)
{
    contents->setNrOfRows(rows);
}

int TNTabEd::NrOfColumns() const
{
    return contents->NrOfColumns();
}

void TNTabEd::setNrOfColumns(int columns)
{
    contents->setNrOfColumns(columns);
}

bool TNTabEd::AttribRowVisible() const
{
    return contents->AttribRowVisible();
}

void TNTabEd::setAttribRowVisible(bool visible)
{
    contents->setAttribRowVisible(visible);
}

bool TNTabEd::AttribColVisible() const
{
    return contents->AttribColVisible();
}

void TNTabEd::setAttribColVisible(bool visible)
{
    contents->setAttribColVisible(visible);
}

QString TNTabEd::colName(int column) const
{
    return contents->colName(column);
}

void TNTabEd::setColName(int column, const QString& name)
{
    contents->setColName(column, name);
}

QString TNTabEd::rowName(int row) const
{
    return contents->rowName(row);
}

void TNTabEd::setRowName(int row, const QString& name)
{
    contents->setRowName(row, name);
}

double TNTabEd::elem(int column, int row) const
{
    return contents->elem(column, row);
}

void TNTabEd::setElem(int column, int row, double value)
{
    contents->setElem(column, row, value);
}

int TNTabEd::columnDecimals(int column) const
{
    return contents->columnDecimals(column);
}

void TNTabEd::setColumnDecimals(int column, int decimals)
{
    contents->setColumnDecimals(column, decimals);
}

int TNTabEd::NumWidth() const
{
    return contents->NumWidth();
}

void TNTabEd::setNumWidth(int characters)
{
    contents->setNumWidth(characters);
}

QString TNTabEd::cellText(int column, int row) const
{
    return contents->cellText(column, row);
}

#include "moc_TNTabEd.cpp"
