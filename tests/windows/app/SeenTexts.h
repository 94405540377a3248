#pragma once
// What the user reads at a result in the window tests: every text of a shown
// window, the state of its controls, and the tabs of the result selector
// clicked one after another with what each of them shows.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/report/ReportPdf.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::test {

// Every text of a window the user sees ("" while the window is not shown):
// its title; each visible label with the Latin letters of a notation; the
// caption of each button, check box and option with its state; each text
// box, frame title and list choice; each grid's headings and cells.
inline QStringList textosVistos(const char* nome)
{
    QStringList l;
    ui::Window* w = janela(nome);
    if (!w || !w->isVisible())
        return l;
    l << w->windowTitle();
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w))
            continue;
        QString t = c->objectName() + "=";
        if (const auto* r = qobject_cast<const QLabel*>(c)) {
            t += r->text();
            // A notation in the Symbol font: the Latin letters it stands for.
            if (r->property("symbolFont").toBool())
                t += "|" + r->property("latinText").toString();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(c)) {
            t += b->text();
            if (b->isCheckable())
                t += b->isChecked() ? " [x]" : " [ ]";
            if (!b->isEnabled())
                t += " (off)";
        } else if (const auto* e = qobject_cast<const QLineEdit*>(c)) {
            t += e->text();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(c)) {
            t += g->title();
        } else if (const auto* lista = qobject_cast<const QListWidget*>(c)) {
            t += lista->currentItem() ? lista->currentItem()->text() : QString();
        } else if (const auto* grade = qobject_cast<const QTableWidget*>(c)) {
            // A grid: its headings and cells, row by row.
            QStringList linhas;
            for (int r = -1; r < grade->rowCount(); ++r) {
                QStringList celulas;
                for (int k = 0; k < grade->columnCount(); ++k) {
                    const QTableWidgetItem* i = r < 0 ? grade->horizontalHeaderItem(k) : grade->item(r, k);
                    celulas << (i ? i->text() : QString());
                }
                linhas << celulas.join('|');
            }
            t += linhas.join(" / ");
        } else {
            continue;
        }
        l << t;
    }
    return l;
}

// The texts of every shown window but the input dialogs (and those named in
// `fora`), in name order: each window's name, then its texts.
inline QStringList textosDasJanelasMostradas(const QStringList& fora = {})
{
    QStringList nomes = ui::WindowRegistry::instance().loadedNames();
    nomes.sort();
    QStringList l;
    for (const QString& n : nomes) {
        if (dynamic_cast<ui::InputDialog*>(ui::WindowRegistry::instance().find(n)) || fora.contains(n))
            continue;
        const QByteArray b = n.toLatin1();
        const QStringList t = textosVistos(b.constData());
        if (!t.isEmpty())
            l << "[" + n + "]" << t;
    }
    return l;
}

// What a shown window holds beyond its texts ("" while it is not shown):
// each control the user cannot use ("off"), the position of each scroll bar
// and slider, the choice of each combo box and list, and the row and cell
// chosen in each grid with the rows selected. The controls are the window's
// own, by their names (not the parts of a grid or list, which come and go
// with its layout).
inline QStringList estadosVistos(const char* nome)
{
    QStringList l;
    ui::Window* w = janela(nome);
    if (!w || !w->isVisible())
        return l;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->objectName().isEmpty())
            continue;
        QStringList e;
        if (!c->isEnabled())
            e << "off";
        if (const auto* b = qobject_cast<const QAbstractSlider*>(c)) {
            e << QString("at %1 of %2..%3").arg(b->value()).arg(b->minimum()).arg(b->maximum());
        } else if (const auto* x = qobject_cast<const QComboBox*>(c)) {
            e << "chosen " + x->currentText();
        } else if (const auto* lista = qobject_cast<const QListWidget*>(c)) {
            e << QString("row %1").arg(lista->currentRow());
        } else if (const auto* grade = qobject_cast<const QTableWidget*>(c)) {
            QStringList linhas;
            for (const QModelIndex& i : grade->selectionModel()->selectedRows())
                linhas << QString::number(i.row());
            linhas.sort();
            e << QString("row %1 column %2, selected [%3]")
                     .arg(grade->currentRow())
                     .arg(grade->currentColumn())
                     .arg(linhas.join(','));
        }
        if (!e.isEmpty())
            l << QString(c->metaObject()->className()) + " " + c->objectName() + ": " + e.join(", ");
    }
    return l;
}

// The states of every shown window but the input dialogs, in name order:
// each window's name, then the states of its controls.
inline QStringList estadosDasJanelasMostradas()
{
    QStringList nomes = ui::WindowRegistry::instance().loadedNames();
    nomes.sort();
    QStringList l;
    for (const QString& n : nomes) {
        if (dynamic_cast<ui::InputDialog*>(ui::WindowRegistry::instance().find(n)))
            continue;
        const QByteArray b = n.toLatin1();
        const QStringList t = estadosVistos(b.constData());
        if (!t.isEmpty())
            l << "[" + n + "]" << t;
    }
    return l;
}

// Each line that differs between two lists (of QString or std::string), for
// the reader of a failure; empty when they are alike. Lists of one length
// are compared line by line ("3: \"a\" became \"b\""); when lines were left
// out or added, the lines of the longest common run are matched and each
// other line is said with its place ("- 3: a" only before, "+ 4: b" only
// after).
template <class Lista>
QStringList diferencas(const Lista& antes, const Lista& depois)
{
    QStringList d;
    auto texto = [](const auto& t) {
        if constexpr (std::is_same_v<std::decay_t<decltype(t)>, std::string>)
            return QString::fromStdString(t);
        else
            return QString(t);
    };
    const qsizetype na = qsizetype(antes.size()), nd = qsizetype(depois.size());
    if (na == nd) {
        for (qsizetype i = 0; i < na; ++i)
            if (antes[i] != depois[i])
                d << QString("%1: \"%2\" became \"%3\"").arg(i).arg(texto(antes[i]), texto(depois[i]));
        return d;
    }
    // Longest common subsequence, from the ends (comum[i][j]: of antes[i..]
    // and depois[j..]).
    std::vector<std::vector<int>> comum(na + 1, std::vector<int>(nd + 1, 0));
    for (qsizetype i = na - 1; i >= 0; --i)
        for (qsizetype j = nd - 1; j >= 0; --j)
            comum[i][j] = antes[i] == depois[j] ? comum[i + 1][j + 1] + 1 : std::max(comum[i + 1][j], comum[i][j + 1]);
    qsizetype i = 0, j = 0;
    while (i < na || j < nd) {
        if (i < na && j < nd && antes[i] == depois[j]) {
            ++i;
            ++j;
        } else if (j < nd && (i == na || comum[i][j + 1] >= comum[i + 1][j])) {
            d << QString("+ %1: %2").arg(j).arg(texto(depois[j]));
            ++j;
        } else {
            d << QString("- %1: %2").arg(i).arg(texto(antes[i]));
            ++i;
        }
    }
    d << QString("%1 lines became %2").arg(na).arg(nd);
    return d;
}

// The tab chosen in the result selector ("" while no selector is shown).
inline QString abaEscolhida()
{
    ui::Window* s = janela("frmSelecaoRes");
    if (!s || !s->isVisible())
        return {};
    for (const QRadioButton* o : s->findChildren<QRadioButton*>())
        if (o->isChecked())
            return o->objectName();
    return {};
}

// Where the result selector is shown: each tab a user can click, clicked in
// turn, its name and what `ver` reads then; the tab chosen before (whichever
// it is) is chosen again at the end, and the test fails when it is not.
// Empty while no selector is shown.
template <class Ver>
QStringList porAba(Ver ver)
{
    QStringList l;
    ui::Window* s = janela("frmSelecaoRes");
    if (!s || !s->isVisible())
        return l;
    const QList<QRadioButton*> opcoes = s->findChildren<QRadioButton*>();
    QRadioButton* escolhida = nullptr;
    for (QRadioButton* o : opcoes)
        if (o->isChecked())
            escolhida = o;
    for (QRadioButton* o : opcoes) {
        if (!o->isVisibleTo(s) || !o->isEnabled())
            continue;
        test::clica(o);
        esvazia();
        l << "{" + o->objectName() + "}" << ver();
    }
    if (escolhida) {
        test::clica(escolhida);
        esvazia();
        if (!escolhida->isChecked())
            QTest::qFail(qPrintable("the tab chosen before the look, " + escolhida->objectName()
                                    + ", is not chosen again"),
                         __FILE__, __LINE__);
    }
    return l;
}

// Every tab of the result selector a user can click, clicked in turn (in the
// selector's order, or the other way round), with the texts of the windows
// each one shows, by the tab's name. Empty while no selector is shown.
inline QMap<QString, QStringList> textosDasAbas(bool aoContrario)
{
    QMap<QString, QStringList> abas;
    ui::Window* s = janela("frmSelecaoRes");
    if (!s || !s->isVisible())
        return abas;
    QList<QRadioButton*> opcoes;
    for (QRadioButton* o : s->findChildren<QRadioButton*>())
        if (o->isVisibleTo(s) && o->isEnabled())
            opcoes << o;
    if (aoContrario)
        std::reverse(opcoes.begin(), opcoes.end());
    for (QRadioButton* o : opcoes) {
        clica(o);
        esvazia();
        abas[o->objectName()] = textosDasJanelasMostradas();
    }
    return abas;
}

} // namespace zarv::test
