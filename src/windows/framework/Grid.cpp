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

} // namespace zarv::ui
