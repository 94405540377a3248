#include "windows/framework/Grid.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>
#include <vector>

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

namespace {

// The width Qt's own item view asks for a cell of that text in the grid
// (its delegate's measure, with the text margins the style draws and the
// grid line the view adds, as sizeHintForColumn gives it).
int cellWidth(const QTableWidget* grid, const QString& text)
{
    QStyleOptionViewItem o;
    o.initFrom(grid);
    o.widget = grid;
    o.font = grid->font();
    o.fontMetrics = QFontMetrics(o.font);
    o.text = text;
    o.features = QStyleOptionViewItem::HasDisplay;
    const int width = grid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), grid).width();
    return width + (grid->showGrid() ? 1 : 0);
}

} // namespace

void fitColumns(QTableWidget* grid, const QStringList& widest, const QStringList& shares)
{
    if (!grid)
        return;
    const QFontMetrics titulo(grid->horizontalHeader()->font());
    const int colunas = grid->columnCount();
    std::vector<int> larguras(static_cast<size_t>(colunas));
    std::vector<int> proporcao(static_cast<size_t>(colunas), 0);
    int soma = 0, somaProporcao = 0;
    for (int c = 0; c < colunas; ++c) {
        const QTableWidgetItem* h = grid->horizontalHeaderItem(c);
        const int cabeca = h && !h->text().isEmpty() ? grid->horizontalHeader()->sectionSizeHint(c) : 0;
        const int valor = c < widest.size() ? cellWidth(grid, widest[c]) : 0;
        larguras[static_cast<size_t>(c)] = std::max(cabeca, valor);
        if (c < shares.size())
            proporcao[static_cast<size_t>(c)] = titulo.horizontalAdvance(shares[c]);
        soma += larguras[static_cast<size_t>(c)];
        somaProporcao += proporcao[static_cast<size_t>(c)];
    }
    const int barra = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // The viewport's width without scroll bars (the frame and a row header
    // left out), less the vertical bar a long list shows.
    const int visivel = grid->maximumViewportSize().width() - barra;
    if (const int sobra = visivel - soma - 1; sobra > 0 && somaProporcao > 0)
        for (int c = 0; c < colunas; ++c)
            larguras[static_cast<size_t>(c)] += sobra * proporcao[static_cast<size_t>(c)] / somaProporcao;
    for (int c = 0; c < colunas; ++c)
        grid->setColumnWidth(c, larguras[static_cast<size_t>(c)]);
}

QStringList widestCellTexts(const QTableWidget* grid)
{
    QStringList largos;
    if (!grid)
        return largos;
    const QFontMetrics texto(grid->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
        QString largo;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (const QTableWidgetItem* i = grid->item(r, c);
                i && texto.horizontalAdvance(i->text()) > texto.horizontalAdvance(largo))
                largo = i->text();
        largos << largo;
    }
    return largos;
}

} // namespace zarv::ui
