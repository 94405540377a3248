#include "windows/framework/Grid.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableWidget>

namespace zarv::ui {

QTableWidget* newGrid(QWidget* parent, int rows, int columns)
{
    auto* g = new QTableWidget(rows, columns, parent);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->setTabKeyNavigation(false);
    return g;
}

std::optional<std::pair<int, int>> keyClickedCell(QTableWidget* grid, int key, Qt::KeyboardModifiers mods)
{
    if (!grid || (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space))
        return std::nullopt;
    if (mods & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return std::nullopt;
    if (!grid->hasFocus() || !grid->isEnabled())
        return std::nullopt;
    const int row = grid->currentRow();
    const int column = grid->currentColumn();
    if (row < 0 || column < 0)
        return std::nullopt;
    grid->setCurrentCell(row, column);  // selected as a click selects it
    return std::pair{row, column};
}

} // namespace zarv::ui
