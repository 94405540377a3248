#pragma once
// What the user reads at a result in the window tests: every text of a shown
// window, and the tabs of the result selector clicked one after another with
// what each of them shows.
#include <QAbstractButton>
#include <QGroupBox>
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
        QTest::mouseClick(o, Qt::LeftButton);
        esvaziaEventos();
        l << "{" + o->objectName() + "}" << ver();
    }
    if (escolhida) {
        QTest::mouseClick(escolhida, Qt::LeftButton);
        esvaziaEventos();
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
        QTest::mouseClick(o, Qt::LeftButton);
        esvaziaEventos();
        abas[o->objectName()] = textosDasJanelasMostradas();
    }
    return abas;
}

} // namespace zarv::test
