#pragma once
// The grids of the windows (tables of options and of results), built in one
// place: read-only cells, no row heads, and one Tab stop as in the platform's
// grid: the arrows move from cell to cell, Tab and Shift+Tab leave the grid
// for the window's next or previous control.
#include <QStringList>
#include <Qt>
#include <optional>
#include <utility>

class QTableWidget;
class QWidget;

namespace zarv::ui {

QTableWidget* newGrid(QWidget* parent, int rows = 0, int columns = 0);

// Enter or Space on the grid that has the keyboard does what a click on its
// current cell does, so a row reached with the arrows is chosen by keys. A
// window asks from its key handler, before its default button takes Enter:
// the current cell is selected as a click selects it and its row and column
// come back. Nothing for another key, with Alt or Ctrl held, for a grid
// without the keyboard or without a current cell.
std::optional<std::pair<int, int>> keyClickedCell(QTableWidget* grid, int key, Qt::KeyboardModifiers mods);

// The cells of `column` show their picture at its own size in the middle of
// the cell (background, selection and focus as any cell), and ask the room
// the style gives that picture with its margins.
void centreCellPictures(QTableWidget* grid, int column);

// Each column as wide as its heading and the widest text it can ever hold
// (`widest`, one text per column, given by the window from its module's
// limits and formats) need, both measured as Qt's item view measures them
// on the platform in hand (a cell's size from the style, its text margins
// and the grid line included; the heading's section size hint). So
// a column holds every value its module gives, however many rows the grid
// has. A column whose cells hold pictures is as wide as their delegate asks
// besides. With `shares` (one text per column, measured with the heading's font),
// the columns that have one take the grid's visible width the others leave
// in those proportions (the blanks around a title give its room), none below
// its need: those whose share falls short stand at their need and the rest
// is shared among the others. Without shares, the room left stays at the
// right. When the needs alone exceed the width, the grid scrolls sideways.
void fitColumns(QTableWidget* grid, const QStringList& widest, const QStringList& shares = {});

// The widest text of each column among the cells the grid holds, measured
// with the grid's font: the `widest` of fitColumns for a table that lists
// every row its module can give for the inputs in hand (it never grows).
QStringList widestCellTexts(const QTableWidget* grid);

} // namespace zarv::ui
