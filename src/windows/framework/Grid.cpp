#include "windows/framework/Grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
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

// The room a cell's picture asks beside its text, as the cell's delegate
// measures it (the grid line the view adds included); 0 without a picture.
int pictureWidth(const QTableWidget* grid, int row, int column)
{
    const QModelIndex i = grid->model()->index(row, column);
    if (!i.data(Qt::DecorationRole).isValid())
        return 0;
    QStyleOptionViewItem o;
    o.initFrom(grid);
    o.widget = grid;
    o.font = grid->font();
    o.fontMetrics = QFontMetrics(o.font);
    const int icone = grid->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, grid);
    o.decorationSize = grid->iconSize().isValid() ? grid->iconSize() : QSize(icone, icone);
    return grid->itemDelegateForIndex(i)->sizeHint(o, i).width() + (grid->showGrid() ? 1 : 0);
}

// A cell's picture at its own size (the largest the picture has) in the
// middle of the cell, as the platform's grid shows a centred cell picture.
class CentredPictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QIcon figura = o.icon;
        const QSize tamanho = ownSize(o);
        o.icon = QIcon();
        o.features &= ~QStyleOptionViewItem::HasDecoration;
        QStyle* estilo = o.widget ? o.widget->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
        if (figura.isNull())
            return;
        const QIcon::Mode modo = !(o.state & QStyle::State_Enabled) ? QIcon::Disabled
                                 : (o.state & QStyle::State_Selected) ? QIcon::Selected
                                                                      : QIcon::Normal;
        figura.paint(painter, QStyle::alignedRect(o.direction, Qt::AlignCenter, tamanho, o.rect), Qt::AlignCenter,
                     modo);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.decorationSize = ownSize(o);
        QStyle* estilo = o.widget ? o.widget->style() : QApplication::style();
        return estilo->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), o.widget);
    }

private:
    static QSize ownSize(const QStyleOptionViewItem& o)
    {
        QSize maior;
        for (const QSize& s : o.icon.availableSizes())
            if (s.width() * s.height() > maior.width() * maior.height())
                maior = s;
        return maior.isValid() ? maior : o.decorationSize;
    }
};

} // namespace

void centreCellPictures(QTableWidget* grid, int column)
{
    if (grid)
        grid->setItemDelegateForColumn(column, new CentredPictureDelegate(grid));
}

void fitColumns(QTableWidget* grid, const QStringList& widest, const QStringList& shares)
{
    if (!grid)
        return;
    const QFontMetrics titulo(grid->horizontalHeader()->font());
    const int colunas = grid->columnCount();
    std::vector<int> larguras(static_cast<size_t>(colunas));
    std::vector<int> proporcao(static_cast<size_t>(colunas), 0);
    for (int c = 0; c < colunas; ++c) {
        const QTableWidgetItem* h = grid->horizontalHeaderItem(c);
        const int cabeca = h && !h->text().isEmpty() ? grid->horizontalHeader()->sectionSizeHint(c) : 0;
        int valor = c < widest.size() ? cellWidth(grid, widest[c]) : 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            valor = std::max(valor, pictureWidth(grid, r, c));
        larguras[static_cast<size_t>(c)] = std::max(cabeca, valor);
        if (c < shares.size())
            proporcao[static_cast<size_t>(c)] = titulo.horizontalAdvance(shares[c]);
    }
    const int barra = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // The viewport's width without scroll bars (the frame and a row header
    // left out), less the vertical bar a long list shows and one pixel.
    const int visivel = grid->maximumViewportSize().width() - barra - 1;
    // The columns with a share take the width the others leave in those
    // proportions, each never below its need: a column whose share falls
    // short stands at exactly its need and the rest is shared again among
    // the others (at most one pass per column). When the needs alone
    // exceed the width, every column stands at its need and the grid
    // scrolls sideways.
    std::vector<bool> presa(static_cast<size_t>(colunas), false);
    int resto = 0, somaLivre = 0;
    for (int passo = 0; passo <= colunas; ++passo) {
        resto = visivel;
        somaLivre = 0;
        for (int c = 0; c < colunas; ++c) {
            const auto i = static_cast<size_t>(c);
            if (presa[i] || proporcao[i] == 0)
                resto -= larguras[i];
            else
                somaLivre += proporcao[i];
        }
        bool prendeu = false;
        for (int c = 0; c < colunas && somaLivre > 0; ++c) {
            const auto i = static_cast<size_t>(c);
            if (!presa[i] && proporcao[i] > 0 && static_cast<long long>(resto) * proporcao[i] / somaLivre < larguras[i])
                presa[i] = prendeu = true;
        }
        if (!prendeu)
            break;
    }
    for (int c = 0; c < colunas; ++c) {
        const auto i = static_cast<size_t>(c);
        if (!presa[i] && proporcao[i] > 0 && somaLivre > 0)
            larguras[i] = static_cast<int>(static_cast<long long>(resto) * proporcao[i] / somaLivre);
        grid->setColumnWidth(c, larguras[i]);
    }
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
