#pragma once
// Looks at the texts of a window as the user sees them: the program's font
// in force, and the single-line labels, the buttons and the grid cells whose
// text the control cuts. Qt's own measures decide what is cut: a label's and
// an option's size hint against its size, the contents rectangle the style
// gives a push button's caption, and for a grid the size hints of its
// delegate and heading against the column and the elision the delegate
// draws; never a margin of the test's own.
#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QRadioButton>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::test {

// Whether a single-line label cuts its text: the width its size hint asks
// (text, frame, margin and the indent a framed label draws) beyond its own.
inline bool rotuloCorta(const QLabel* l) { return l->sizeHint().width() > l->width(); }

// Whether a button cuts its caption: wider than the rectangle its style
// draws the caption in (a push button's contents, the room right of an
// option's or a check box's indicator).
inline bool botaoCorta(QAbstractButton* b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QStyle::SubElement parte = qobject_cast<QPushButton*>(b)   ? QStyle::SE_PushButtonContents
                                     : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                                      : QStyle::SE_CheckBoxContents;
    const QRect dentro = b->style()->subElementRect(parte, &o, b);
    qreal texto = 0;
    for (const QString& linha : QString(b->text()).remove('&').split('\n'))
        texto = std::max(texto, QFontMetricsF(b->font()).horizontalAdvance(linha));
    return texto > dentro.width();
}

// The columns of a grid that cut a text, each named once by its heading or
// its first cut cell: the heading's section size hint, or a cell's size hint
// as its delegate gives it (with the grid line the view adds, as in
// sizeHintForColumn, but over every row, not the visible ones only), wider
// than the column, or a cell whose text the delegate elides in the text
// rectangle the style gives it.
inline QStringList celulasCortadas(QTableWidget* g)
{
    QStringList achados;
    const int linhaGrade = g->showGrid() ? 1 : 0;
    const int margemTexto = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    const QHeaderView* h = g->horizontalHeader();
    for (int col = 0; col < g->columnCount(); ++col) {
        if (g->isColumnHidden(col))
            continue;
        const int larg = g->columnWidth(col);
        const QString titulo = g->horizontalHeaderItem(col) ? g->horizontalHeaderItem(col)->text() : QString();
        if (!h->isHidden() && !titulo.isEmpty() && h->sectionSizeHint(col) > larg) {
            achados << QString("%1 heading \"%2\" wider than its column (%3 px, needs %4)")
                           .arg(g->objectName(), titulo).arg(larg).arg(h->sectionSizeHint(col));
            continue;
        }
        for (int lin = 0; lin < g->rowCount(); ++lin) {
            const QModelIndex i = g->model()->index(lin, col);
            if (!g->item(lin, col) || i.data().toString().isEmpty())
                continue;
            QStyleOptionViewItem o;
            o.initFrom(g);
            o.font = g->font();
            o.widget = g;
            o.decorationSize = g->iconSize().isValid()
                                   ? g->iconSize()
                                   : QSize(g->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, g),
                                           g->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, g));
            o.rect = QRect(0, 0, larg - linhaGrade, g->rowHeight(lin) - linhaGrade);
            QAbstractItemDelegate* d = g->itemDelegateForIndex(i);
            const int pede = d->sizeHint(o, i).width() + linhaGrade;
            // The delegate draws the text elided where it does not fit the
            // style's text rectangle less the text margins.
            QStyleOptionViewItem t = o;
            t.text = i.data().toString();
            t.features |= QStyleOptionViewItem::HasDisplay;
            if (const QVariant f = i.data(Qt::FontRole); f.isValid())
                t.font = f.value<QFont>();
            if (i.data(Qt::DecorationRole).isValid())
                t.features |= QStyleOptionViewItem::HasDecoration;
            const QRect r = g->style()->subElementRect(QStyle::SE_ItemViewItemText, &t, g);
            const bool elide = QFontMetrics(t.font).elidedText(t.text, Qt::ElideRight, r.width() - 2 * margemTexto) != t.text;
            if (pede > larg || elide) {
                achados << QString("%1 cell (%2,%3) \"%4\" cut in its column \"%5\" (%6 px, needs %7)")
                               .arg(g->objectName()).arg(lin).arg(col).arg(t.text, titulo).arg(larg).arg(pede);
                break;  // one cell names the column
            }
        }
    }
    return achados;
}

// The single-line labels of a window that cut their text.
inline QStringList textosCortados(const char* nome)
{
    QStringList cortados;
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    for (QLabel* l : w ? w->findChildren<QLabel*>() : QList<QLabel*>{}) {
        if (!l->isVisibleTo(w) || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull())
            continue;
        if (rotuloCorta(l))
            cortados << QString("%1 %2").arg(l->objectName(), l->text());
    }
    return cortados;
}

// The word-wrapped labels of a window whose lines need more height than the
// label has (the last lines cut off).
inline QStringList textosQuebradosCortados(const char* nome)
{
    QStringList cortados;
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    for (QLabel* l : w ? w->findChildren<QLabel*>() : QList<QLabel*>{}) {
        if (!l->isVisibleTo(w) || l->text().isEmpty() || !l->wordWrap())
            continue;
        if (l->heightForWidth(l->width()) > l->height())
            cortados << QString("%1 %2").arg(l->objectName(), l->text());
    }
    return cortados;
}

// The push buttons of a window that cut their caption.
inline QStringList botoesCortados(const char* nome)
{
    QStringList cortados;
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    for (QPushButton* b : w ? w->findChildren<QPushButton*>() : QList<QPushButton*>{})
        if (!b->text().isEmpty() && botaoCorta(b))
            cortados << QString("%1 %2").arg(QString::fromUtf8(nome), b->text());
    return cortados;
}

// Controls of a window that overlap a sibling: labels with text, buttons,
// options, check boxes, text boxes, lists, frames and rules, visible, side
// by side in the same parent. A label's extent is its text's, not its box's
// (a wide label box over a neighbour is no fault while its text stays clear).
inline QStringList controlesSobrepostos(const char* nome)
{
    QStringList achados;
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    if (!w)
        return achados;
    auto extensao = [](QWidget* c) -> QRect {
        if (auto* l = qobject_cast<QLabel*>(c)) {
            if (!l->pixmap().isNull())
                return l->geometry();
            if (l->text().isEmpty() && l->frameShape() == QFrame::NoFrame)
                return {};
            if (l->wordWrap() || l->frameShape() != QFrame::NoFrame)
                return l->geometry();
            const int larg = l->fontMetrics().horizontalAdvance(l->text()) + 2;
            QRect r = l->geometry();
            if (l->alignment() & Qt::AlignRight)
                r.setLeft(r.right() - larg);
            else if (l->alignment() & Qt::AlignHCenter)
                r = QRect(r.center().x() - larg / 2, r.top(), larg, r.height());
            else
                r.setWidth(larg);
            const int alt = l->fontMetrics().height();
            if (alt < r.height()) {
                const int topo = (l->alignment() & Qt::AlignTop) ? r.top()
                                 : (l->alignment() & Qt::AlignBottom) ? r.bottom() - alt
                                                                       : r.center().y() - alt / 2;
                r = QRect(r.left(), topo, r.width(), alt);
            }
            return r;
        }
        if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) {
            QRect r = c->geometry();  // the indicator and the caption
            r.setWidth(std::min(r.width(), c->sizeHint().width()));
            return r;
        }
        return c->geometry();
    };
    QList<QWidget*> pais = w->findChildren<QWidget*>();
    pais << w;
    for (QWidget* pai : pais) {
        if (!pai->isVisibleTo(w) && pai != w)
            continue;
        QList<QWidget*> filhos;
        for (QObject* o : pai->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow() || !c->isVisibleTo(w) || c->objectName().isEmpty())
                continue;
            filhos << c;
        }
        // Inside a frame, a control keeps clear of the frame's line.
        if (qobject_cast<QGroupBox*>(pai))
            for (QWidget* c : filhos) {
                const QRect e = extensao(c);
                if (!e.isEmpty() && !pai->rect().adjusted(3, 3, -3, -3).contains(e))
                    achados << QString("%1 touches its frame %2").arg(c->objectName(), pai->objectName());
            }
        for (int i = 0; i < filhos.size(); ++i)
            for (int j = i + 1; j < filhos.size(); ++j) {
                const QRect a = extensao(filhos[i]), b = extensao(filhos[j]);
                if (a.isEmpty() || b.isEmpty())
                    continue;
                // A frame around a control is its container only when it is its parent.
                // A rule (one pixel wide or high) counts as soon as a text touches it.
                // A leader line (a drawn diagonal) is a rule too, whatever its box.
                const bool reguaA = a.width() <= 1 || a.height() <= 1 || filhos[i]->property("leaderLine").toBool();
                const bool reguaB = b.width() <= 1 || b.height() <= 1 || filhos[j]->property("leaderLine").toBool();
                if (reguaA && reguaB)
                    continue;  // the lines of a table cross each other
                const bool regua = reguaA || reguaB;
                const QRect x = a.intersected(b);
                if (regua ? !x.isEmpty() : (x.width() > 1 && x.height() > 1))
                    achados << QString("%1 / %2").arg(filhos[i]->objectName(), filhos[j]->objectName());
            }
    }
    return achados;
}

// The program's font for a look at the texts (restored at the end).
struct FonteDoPrograma {
    QFont antiga = QApplication::font();
    FonteDoPrograma() { QApplication::setFont(ui::programFont()); }
    ~FonteDoPrograma() { QApplication::setFont(antiga); }
};

} // namespace zarv::test
