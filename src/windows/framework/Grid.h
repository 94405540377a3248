#pragma once
// The grids of the windows (tables of options and of results), built in one
// place: read-only cells, no row heads, and one Tab stop as in the platform's
// grid: the arrows move from cell to cell, Tab and Shift+Tab leave the grid
// for the window's next or previous control.
class QTableWidget;
class QWidget;

namespace zarv::ui {

QTableWidget* newGrid(QWidget* parent, int rows = 0, int columns = 0);

} // namespace zarv::ui
