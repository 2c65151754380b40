#include "TNTabEd.h"

#include <QHeaderView>
#include <algorithm>

namespace {

// Title cells and the corner lie flat on the button face, edged by the fixed grid lines; the
// style's own header look would shade them. Past the last title the table's base shows, as it
// does past the last cell.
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
)";

} // namespace

TNTabEd::TNTabEd(QWidget* parent)
    : QTableView(parent)
    , contents(new TNTabEdModel(this))
{
    setModel(contents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setStyleSheet(QString::fromLatin1(titleCellLook));

    QHeaderView* columnTitles = horizontalHeader();
    columnTitles->setSectionResizeMode(QHeaderView::Interactive);
    columnTitles->setDefaultSectionSize(DefaultColumnWidth);
    columnTitles->setDefaultAlignment(Qt::AlignCenter);
    // Selecting cells leaves the titles as they are.
    columnTitles->setHighlightSections(false);
    // The title row is as high as the other rows; only those can be resized.
    columnTitles->setFixedHeight(DefaultRowHeight);

    QHeaderView* rowTitles = verticalHeader();
    rowTitles->setSectionResizeMode(QHeaderView::Interactive);
    rowTitles->setDefaultSectionSize(DefaultRowHeight);
    rowTitles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rowTitles->setHighlightSections(false);
    SetHeaderColumnWidth(DefaultHeaderColumnWidth);

    SetNrOfColumns(1);
    SetNrOfRows(1);
}

void TNTabEd::Clear()
{
    contents->clear();
}

void TNTabEd::BeginUpdate()
{
    if (updateSuspensions++ == 0) {
        setUpdatesEnabled(false);
        contents->holdAnnouncements();
    }
}

void TNTabEd::EndUpdate()
{
    if (updateSuspensions == 0)
        return;
    if (--updateSuspensions > 0)
        return;
    contents->releaseAnnouncements();
    setUpdatesEnabled(true);
    // Painting at once, not merely scheduling it: a window whose first paint fell into the
    // suspension counts as wholly due already and would otherwise never ask for a paint again.
    repaint();
}

void TNTabEd::Refresh()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void TNTabEd::SetHeaderColumnWidth(int pixels)
{
    headerColumnWidth = std::max(pixels, 0);
    // The table lays out its row titles no wider than their header's maximum width.
    verticalHeader()->setFixedWidth(headerColumnWidth);
    updateGeometries();
}
