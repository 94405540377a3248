#pragma once
// What the gear-train walks share: the data-box labels, and the dialogs
// answered as a user answers them (typed values, angles, suggestions).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <functional>
#include <string>

#include "core/app/Dispatcher.h"
#include "core/trains/VariatorSearch.h"
#include "windows/RealWindows.h"
#include "windows/WindowWalk.h"
#include "windows/pair/AngleDialog.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"

namespace zarv::test::trens {

using ui::AngleDialog;
using ui::InputDialog;
using ui::Window;

inline QStringList rotulos(const char* caixa, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << test::textoVisto(janela(caixa)->label("lblCxDados", i));
    return l;
}

// The cells of a grid, row by row.
inline QList<QStringList> celulas(QTableWidget* g)
{
    QList<QStringList> t;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList linha;
        for (int c = 0; c < g->columnCount(); ++c)
            linha << (g->item(r, c) ? g->item(r, c)->text() : QString());
        t << linha;
    }
    return t;
}

// The module's button, the kind chosen in its menu (OK is offered only once
// a kind is chosen) and OK: the menu closed, the kind's data box in its first
// state.
inline void escolheTipoNoMenu(int tipo, const char* caixa = "frmJDR0")
{
    app::tbrToolbarButtonClick(kBotaoJDR);
    Window* m = janela("frmJDRFuncao");
    QVERIFY(m);
    QVERIFY(!m->button("cmdJDRFuncao")->isEnabled());  // no kind yet
    m->option("optJogoRodas", tipo)->click();
    QVERIFY(m->button("cmdJDRFuncao")->isEnabled());
    m->button("cmdJDRFuncao")->click();
    QVERIFY(!janela("frmJDRFuncao"));
    QCOMPARE(rotulos(caixa, 1).at(0), QString("Barra de Status"));
}

// No message shown in the walk so far: the test fails on the first one.
inline void semMensagemAlguma(const RealProjectWindows& env)
{
    for (const auto& msg : env.messages->shown)
        QFAIL(msg.text.c_str());
}

// Makes a window the active one, as a click on it does.
inline void ativa(const char* nome) { test::ativa(nome); }

// Types the value(s) of a dialog and presses OK.
inline void responde(const char* nome, const char* v0, const char* v1 = nullptr)
{
    ativa(nome);
    InputDialog* d = test::dialogo(nome);
    QVERIFY2(d, nome);
    test::digita(d, 0, v0);
    if (v1)
        test::digita(d, 1, v1);
    if (!QTest::currentTestFailed())
        test::clica(d->okButton());
}

// An angle typed into an angle dialog, then OK.
inline void respondeAngulo(const char* nome, const char* valor)
{
    auto* a = dynamic_cast<AngleDialog*>(janela(nome));
    QVERIFY2(a, nome);
    test::digitaEm(a->angleField(), QString::fromUtf8(valor));
    if (!QTest::currentTestFailed())
        test::clica(a->okButton());
}

// A variator from its speeds on (its configuration confirmed): the speeds,
// then module 2.5, 20°, 15° and 110 mm for every group.
inline void variadorDasRotacoesAteTabela(int tipo, const char* nE, const char* nS)
{
    responde("frmRotacoes", nE, nS);
    const int grupos = trains::fNumeroGrupos(tipo);
    for (int g = 0; g < grupos; ++g)
        responde("frmmodnorm", "2.5");
    for (int g = 0; g < grupos; ++g)
        respondeAngulo("frmAngPressao", "20");
    for (int g = 0; g < grupos; ++g)
        respondeAngulo("frmAngHelice", "15");
    for (int g = 0; g < grupos; ++g)
        responde("frmDistC", "110");
}

// A variator from frmJDRFuncao (the module's button already pressed): kind 5,
// the type, the stepping of option 1, the speeds, then module 2.5, 20°, 15°
// and 110 mm for every group.
inline void variadorDoTipoAteTabela(int tipo, const char* nE, const char* nS)
{
    Window* f = janela("frmJDRFuncao");
    QVERIFY(f);
    test::clica(f->option("optJogoRodas", 5));
    test::clica(f->button("cmdJDRFuncao"));
    Window* m = janela("frmMenuVarEsc");
    QVERIFY(m);
    test::clica(m->option("optVarEsc", tipo));
    test::clica(m->button("cmdVarEscOk"));
    Window* c = janela("frmVariadConfig");
    QVERIFY(c);
    test::clica(c->option("optEscalon", 1));
    test::clica(c->button("cmdEscalonOk"));
    if (QTest::currentTestFailed())
        return;
    variadorDasRotacoesAteTabela(tipo, nE, nS);
}

// The search of the variator's result window processed ("&Processar") and
// the solution in the middle of the list clicked, as a user clicks a row: its
// speeds listed, Print enabled.
inline void processaEEscolheSolucao()
{
    Window* r = janela("frmResJDR5");
    QVERIFY(r && r->isVisible());
    test::clica(r->button("cmdRes5Ok"));
    auto* g = r->ctl<QTableWidget>("fxgResJDR5");
    QVERIFY(g->rowCount() > 0);
    const int linha = g->rowCount() / 2;
    g->scrollToItem(g->item(linha, 3));
    test::clica(g->viewport(), g->visualItemRect(g->item(linha, 3)).center());
}

// The same from the toolbar.
inline void variadorAteTabela(int tipo, const char* nE, const char* nS)
{
    app::tbrToolbarButtonClick(27);  // "jdr"
    variadorDoTipoAteTabela(tipo, nE, nS);
}

// A dialog confirmed with its suggestions: field 0 focused, the suggestion
// pressed n times (it moves on from field to field), a button of the dialog
// after each press when the suggestion opens a choice, then OK.
inline void sugere(const char* nome, int n, const char* escolha = nullptr)
{
    ativa(nome);
    InputDialog* d = test::dialogo(nome);
    QVERIFY2(d, nome);
    if (n > 0) {
        test::focaCampo(d->field(0), nome);
        QVERIFY2(d->suggestionButton(), nome);
    }
    for (int k = 0; k < n && !QTest::currentTestFailed(); ++k) {
        test::clica(d->suggestionButton());
        if (escolha)
            test::clica(d->button(escolha));
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(d->okButton()->isEnabled(), nome);
    test::clica(d->okButton());
    test::esvazia();
}

// The tooth-form steps of a pair after its table, from frmFatorKa to
// frmQualidade (frmLargCont left out when the train has no such step), each
// confirmed with its suggestions: no message shown but one that holds
// `tolerada` (null: none at all), the dialog closed.
inline void confirmaPassosDoPar(const RealProjectWindows& env, bool comLargura = true,
                                const char* tolerada = nullptr)
{
    struct Passo { const char* janela; int sugestoes; const char* escolha; };
    for (const Passo& p : {Passo{"frmFatorKa", 2, nullptr}, Passo{"frmDiamUtilCab", 2, nullptr},
                           Passo{"frmRaiosCristas", 2, nullptr}, Passo{"frmDiamPes", 2, "cmdPerf"},
                           Passo{"frmEspessuras", 2, nullptr}, Passo{"frmLargCont", 1, nullptr},
                           Passo{"frmQualidade", 0, nullptr}}) {
        if (!comLargura && std::string(p.janela) == "frmLargCont")
            continue;
        sugere(p.janela, p.sugestoes, p.escolha);
        for (const auto& msg : env.messages->shown)
            QVERIFY2(tolerada && msg.text.find(tolerada) != std::string::npos, msg.text.c_str());
        env.messages->shown.clear();
        QVERIFY2(!janela(p.janela), p.janela);
    }
}

// The messages of a walk looked at after a step: none but the one tolerated
// (null: none at all). The test's own check, told where it looks.
using SemMensagens = std::function<void(const char* onde, const char* tolerada)>;

// An epicyclic train from its kind chosen in frmJDRFuncao (the module's button
// already pressed): planet circle, ratio and mn typed, 20 degrees, spur, the
// preferred row, every step of the pair with its suggestions, to the sheet of
// the system.
inline void epicicloidalAteFolha(const SemMensagens& semMensagens, const char* circulo, const char* relacao,
                                 const char* modulo)
{
    Window* m = janela("frmJDRFuncao");
    QVERIFY(m);
    test::clica(m->option("optJogoRodas", 4));
    test::clica(m->button("cmdJDRFuncao"));
    responde("frmEpicicloidal", circulo);
    responde("frmRelTransJDR", relacao);
    responde("frmmodnorm", modulo);
    respondeAngulo("frmAngPressao", "20");
    respondeAngulo("frmAngHelice", "0");
    semMensagens("epicyclic inputs", nullptr);
    Window* t = janela("frmResJDR4");
    QVERIFY(t);
    ativa("frmResJDR4");
    test::clica(t->button("cmdAssistente"));
    test::clica(t->button("cmdResultPZOk"));
    semMensagens("epicyclic table", nullptr);
    for (const char* p : {"frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes", "frmEspessuras",
                          "frmLargCont", "frmQualidade"}) {
        const std::string nome = p;
        const int n = nome == "frmQualidade" ? 0 : nome == "frmLargCont" ? 1 : 2;
        sugere(p, n, nome == "frmDiamPes" ? "cmdPerf" : nullptr);
        // The geometry may tell that it reduced the planet tip for the ring.
        semMensagens(p, "foi alterado para atender uma folga");
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(janela("frmResGeoPlan") && janela("frmResGeoPlan")->isVisible());
}

// The rack and pinion from its kind chosen (frmJDR6 shown): the centre
// distance, length and angles typed (chamfer 75 degrees), the table's legend
// and OK, and the shifts of pinion and rack by their suggestions.
inline void cremalheiraAteDeslocamentos(const SemMensagens& semMensagens, const char* distancia = "60",
                                        const char* helice = "15")
{
    responde("frmDistC", distancia);
    responde("frmLargCont", "100");
    respondeAngulo("frmAngPressao", "20");
    respondeAngulo("frmAngHelice", helice);
    respondeAngulo("frmAngChanfro", "75");
    semMensagens("rack inputs", nullptr);
    Window* t = janela("frmResJDR2");
    QVERIFY(t);
    test::clica(t->button("cmdLegenda"));
    test::clica(t->button("cmdResultJDROk"));
    semMensagens("rack table", nullptr);
    ativa("frmX");
    InputDialog* x = test::dialogo("frmX");
    QVERIFY(x);
    for (int campo : {0, 1}) {
        test::focaCampo(x->field(campo), "frmX");
        test::clica(x->suggestionButton());
    }
    test::clica(x->okButton());
    semMensagens("rack shifts", nullptr);
}

// The same from its kind chosen in frmJDRFuncao (the module's button already
// pressed), then every step of the pair with their suggestions and the rack
// diameter by its suggestion, to the geometry sheet.
inline void cremalheiraAteFolha(const RealProjectWindows& env, const SemMensagens& semMensagens,
                                const char* distancia = "60", const char* helice = "15")
{
    Window* m = janela("frmJDRFuncao");
    QVERIFY(m);
    test::clica(m->option("optJogoRodas", 6));
    test::clica(m->button("cmdJDRFuncao"));
    cremalheiraAteDeslocamentos(semMensagens, distancia, helice);
    if (QTest::currentTestFailed())
        return;
    confirmaPassosDoPar(env, false);
    if (QTest::currentTestFailed())
        return;
    sugere("frmAltCabCar", 1);
    semMensagens("rack diameter", nullptr);
    QVERIFY(janela("frmResultGeo") && janela("frmResultGeo")->isVisible());
}

} // namespace zarv::test::trens
