// The epicyclic train, the rack and pinion and the change gears of a hobbing
// machine through the real toolbar, kind menu, data boxes, dialogs and tables,
// each to its results; then Save, a fresh program and Open give back the data
// box and the same results.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QtTest>
#include <cmath>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/project/ProjectFile.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/trains/Epicyclic.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/trains/TrainWalk.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::trens;

namespace {


// The texts of every label of a window by name and index.
QStringList textos(const char* nome, const char* controle, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i) {
        QLabel* r = test::janela(nome)->label(controle, i);
        l << (r ? r->text() : QString("<none>"));
    }
    return l;
}

// The captions of the step buttons of a data box.
QStringList botoes(const char* caixa, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << test::janela(caixa)->button("cmdJDRAltera", i)->text();
    return l;
}

// The result option "Perfil de referência e geração" clicked: the title of
// the tool window it shows ("" when none shows).
QString tituloDaFerramenta()
{
    Window* s = test::janela("frmSelecaoRes");
    if (!s || !s->option("optResGer") || !s->option("optResGer")->isEnabled())
        return "optResGer is not offered";
    test::clica(s->option("optResGer"));
    QCoreApplication::processEvents();
    Window* f = test::janela("frmFerramenta");
    return f && f->isVisible() ? f->windowTitle() : QString();
}

bool semNumeroInvalido(const QStringList& l)
{
    for (const QString& t : l)
        if (t.contains("nan", Qt::CaseInsensitive) || t.contains("inf", Qt::CaseInsensitive))
            return false;
    return true;
}

} // namespace

class GearTrainWalksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    void semMensagens() { semMensagemAlguma(*env_); }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // The planet circle: its limits, F9 with a previous value, the figure.
    void planetCircleDialog()
    {
        escolheTipoNoMenu(4, "frmJDR4");
        ativa("frmEpicicloidal");
        InputDialog* d = test::dialogo("frmEpicicloidal");
        QVERIFY(d);
        QCOMPARE(d->limitText(0), QString("9"));
        QCOMPARE(d->limitText(1), QString("1500"));
        QVERIFY(!d->previousButton()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QVERIFY(!d->label("imgCoordenadas")->pixmap().isNull());
        const bool figura = d->label("imgCoordenadas")->isVisible();
        d->button("cmdDesenho")->click();
        d->button("cmdDesenho")->click();
        QCOMPARE(d->label("imgCoordenadas")->isVisible(), figura);
        QVERIFY(test::textosCortados("frmEpicicloidal").isEmpty());
        QVERIFY(test::botoesCortados("frmEpicicloidal").isEmpty());
        // Refused: outside the limits with the message, an empty field as every OK refuses it.
        struct Caso { const char* texto; bool mensagem; };
        for (const Caso& c : {Caso{"8.999", true}, Caso{"1500.001", true}, Caso{"", false}}) {
            env_->messages->shown.clear();
            test::digita(d, 0, c.texto);
            test::clica(d->okButton());
            if (c.mensagem)
                QCOMPARE(env_->lastMessage(), std::string("O valor está fora dos limites permitidos"));
            QVERIFY2(test::janela("frmEpicicloidal"), c.texto);
            QCOMPARE(gDadosProjeto[266], std::string());
        }
        env_->messages->shown.clear();
        // A previous value: F9 takes it and goes on.
        test::RealWindows::unloadWindows();
        gDadosProjeto[266] = "120";
        WindowRegistry::instance().show("frmEpicicloidal");
        ativa("frmEpicicloidal");
        d = test::dialogo("frmEpicicloidal");
        QCOMPARE(d->previousText(), QString("120.000"));
        QTest::keyClick(d, Qt::Key_F9);
        semMensagens();
        QCOMPARE(gDadosJogo.gDiamCentrosPlan, 120.0f);
        QCOMPARE(test::textoVisto(test::janela("frmJDR4")->label("lblCxDados", 1)), QString("120.000"));
        QVERIFY(test::janela("frmRelTransJDR"));
    }

    // The smallest planet circle at the smallest ratio leaves a planet of 3
    // teeth at module 1 (zS = 18 / 3 = 6, zR = 12, zP = 3), so the module box
    // shows 0.500 .. 0.000: its OK refuses whatever is typed and names the
    // circle and the ratio to change; nothing is stored.
    void epicyclicModuleOfASmallPlanetCircle()
    {
        escolheTipoNoMenu(4, "frmJDR4");
        responde("frmEpicicloidal", "9");
        responde("frmRelTransJDR", "3");
        semMensagens();
        ativa("frmmodnorm");
        InputDialog* d = test::dialogo("frmmodnorm");
        QVERIFY(d);
        QCOMPARE(d->limitText(0), QString("0.500"));
        QCOMPARE(d->limitText(1), QString("0.000"));
        for (const char* texto : {"0.5", "0"}) {
            env_->messages->shown.clear();
            test::digita(d, 0, texto);
            test::clica(d->okButton());
            QVERIFY2(test::janela("frmmodnorm"), texto);
            const std::string m = env_->lastMessage();
            QVERIFY2(m.rfind("O limite inferior é maior que o superior", 0) == 0, m.c_str());
            QVERIFY2(m.find("Altere o círculo dos centros das planetárias ou a relação de transmissão") !=
                         std::string::npos,
                     m.c_str());
            QCOMPARE(gDadosProjeto[118], std::string());
        }
        env_->messages->shown.clear();
    }

    // The epicyclic train from the kind menu to the sheet of the system, the
    // scheme on the way; then the file.
    void epicyclicTrain()
    {
        // The window sizes the program ships ("Aparencia"), as a user sees them.
        test::aparenciaPadrao();
        escolheTipoNoMenu(4, "frmJDR4");
        responde("frmEpicicloidal", "100");
        semMensagens();
        QCOMPARE(test::dialogo("frmRelTransJDR")->limitText(0), QString("3"));
        responde("frmRelTransJDR", "5");
        semMensagens();
        responde("frmmodnorm", "2");
        respondeAngulo("frmAngPressao", "20");
        respondeAngulo("frmAngHelice", "0");
        semMensagens();
        Window* t = test::janela("frmResJDR4");
        QVERIFY(t);
        auto* g = t->ctl<QTableWidget>("fxgResJDR4");
        QVERIFY(g->rowCount() > 1);
        QCOMPARE(g->columnCount(), 11);
        QVERIFY(!t->button("cmdResultPZOk")->isEnabled());
        QVERIFY(!t->button("cmdEsquema")->isEnabled());
        QVERIFY(!t->frame("fraModifLinhaFlanco")->isVisible());
        // The preferred row is current: the exact train 20, 30, -80.
        QCOMPARE((QStringList{g->item(g->currentRow(), 1)->text(), g->item(g->currentRow(), 2)->text(),
                              g->item(g->currentRow(), 3)->text(), g->item(g->currentRow(), 9)->text(),
                              g->item(g->currentRow(), 10)->text()}),
                 (QStringList{"020", "030", "-080", "5.000000", "0.000000"}));
        test::clica(t->button("cmdLegenda"));
        QVERIFY(t->frame("fraLegendaJDR")->isVisible());
        test::clica(t->button("cmdLegenda"));
        QVERIFY(!t->frame("fraLegendaJDR")->isVisible());
        ativa("frmResJDR4");
        test::clica(t->button("cmdAssistente"));
        QVERIFY(t->button("cmdResultPZOk")->isEnabled());
        QVERIFY(t->frame("fraModifLinhaFlanco")->isVisible());
        QCOMPARE(QApplication::focusWidget(), t->button("cmdResultPZOk"));
        QVERIFY2(test::botoesCortados("frmResJDR4").isEmpty(), qPrintable(test::botoesCortados("frmResJDR4").join('|')));
        QVERIFY2(test::textosCortados("frmResJDR4").isEmpty(), qPrintable(test::textosCortados("frmResJDR4").join('|')));
        // The scheme: the three planets in the ring, its OK closes it.
        QImage esquema;
        test::respondeModal(
            "frmEsquema", [t] { test::clica(t->button("cmdEsquema")); },
            [&esquema](Window* e) {
                esquema = e->ctl<PictureBox>("picEsquema")->image();
                test::clica(e->button("cmdEsquemaOk"));
            });
        QVERIFY(!test::janela("frmEsquema"));
        // The window manager, late under load, takes the activation away
        // through no window of the program and gives it back: no new
        // activation, so the row, the options and the enabled "&Cálculo
        // completo do sistema" stay for the click below.
        ativa("frmResJDR4");
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(t->window());
        QVERIFY(t->button("cmdResultPZOk")->isEnabled());
        QVERIFY(!esquema.isNull());
        QCOMPARE(gDadosDes.gJanelaXMax, 96.0f);
        // The centre of the picture lies on the sun's axis lines (green), not on white.
        QVERIFY(esquema.pixelColor(esquema.width() / 2, esquema.height() / 4) != QColor(Qt::white));
        // Crowning and group G chosen, the system taken.
        t->option("optmodifhelice", 1)->click();
        t->option("optgrf", 3)->click();
        test::clica(t->button("cmdResultPZOk"));
        semMensagens();
        QCOMPARE(gGeo.gNumDentesAnel, int16_t(-80));
        QCOMPARE(gPastas.gSetupJDR[0], std::string("1"));
        // The complete geometry may tell that it reduced a tip diameter for
        // the clearance of a ring; nothing else is said.
        confirmaPassosDoPar(*env_, true, "foi alterado para atender uma folga");
        Window* folha = test::janela("frmResGeoPlan");
        QVERIFY(folha && folha->isVisible());
        const QStringList valores = textos("frmResGeoPlan", "lblGeometria", 52);
        QVERIFY2(semNumeroInvalido(valores), qPrintable(valores.join('|')));
        QCOMPARE(valores.at(0), QString("40.000"));   // sun
        QCOMPARE(valores.at(35), QString("60.000"));  // planet
        QCOMPARE(valores.at(12), QString("-160.000"));  // ring, internal
        QCOMPARE(valores.at(30), QString("50.000"));
        QCOMPARE(valores.at(31), QString("-50.000"));
        QCOMPARE(folha->label("lblGeomTit", 31)->text(), QString("Abaulamento (Crowning)"));
        QVERIFY(test::janela("frmJDR4")->frame("fraComplemento")->isVisible());
        const QStringList opcao = textos("frmJDR4", "lblOpcSelecionada", 11);
        QCOMPARE(opcao.mid(0, 3), (QStringList{"20", "30", "-80"}));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));  // the epicyclic report prints
        QVERIFY2(test::textosCortados("frmResGeoPlan").isEmpty(),
                 qPrintable(test::textosCortados("frmResGeoPlan").join('|')));

        const QStringList caixa = rotulos("frmJDR4", 18), passos = botoes("frmJDR4", 13);
        QVERIFY(env_->salvaEAbre("epicicloidal.jdr", "jdr"));
        semMensagens();
        QCOMPARE(gModulo, std::string("jdr"));
        QCOMPARE(rotulos("frmJDR4", 18), caixa);
        QCOMPARE(botoes("frmJDR4", 13), passos);
        for (int i = 0; i <= 12; ++i)
            QVERIFY(test::janela("frmJDR4")->button("cmdJDRAltera", i)->isEnabled());
        QVERIFY(test::janela("frmResGeoPlan") && test::janela("frmResGeoPlan")->isVisible());
        QCOMPARE(textos("frmResGeoPlan", "lblGeometria", 52), valores);
        QCOMPARE(textos("frmJDR4", "lblOpcSelecionada", 11), opcao);
        QCOMPARE(test::janela("frmResGeoPlan")->label("lblGeomTit", 31)->text(), QString("Abaulamento (Crowning)"));

        // "Tabela" of the data box: the same rows again, the train chosen
        // before current, nothing offered until the user picks a row.
        const int linha = std::stoi(gDadosProjeto[343]);
        test::clica(test::janela("frmJDR4")->button("cmdTabela"));
        semMensagens();
        t = test::janela("frmResJDR4");
        QVERIFY(t && t->isVisible());
        g = t->ctl<QTableWidget>("fxgResJDR4");
        QCOMPARE(g->currentRow(), linha - 1);
        QCOMPARE(g->item(linha - 1, 3)->text(), QString("-080"));
        QVERIFY(!t->button("cmdResultPZOk")->isEnabled());
        QVERIFY(!t->button("cmdEsquema")->isEnabled());
    }

    // The rack and pinion from the table of pinions through every step to the
    // rack-diameter step, whose dialog is asked for by name.
    void rackAndPinionSteps()
    {
        escolheTipoNoMenu(6, "frmJDR6");
        // The pinion's shift and the rack's, each with its suggestion.
        cremalheiraAteDeslocamentos([this](const char*, const char*) { semMensagens(); });
        QVERIFY(!test::janela("frmX"));
        QCOMPARE(test::textoVisto(test::janela("frmJDR6")->label("lblCxDados", 6)).isEmpty(), false);
        confirmaPassosDoPar(*env_, false);
        const QStringList caixa = rotulos("frmJDR6", 19);
        for (int i = 0; i <= 18; ++i)
            QVERIFY2(!caixa.at(i).isEmpty() || i == 0, qPrintable(QString::number(i)));
        QVERIFY(semNumeroInvalido(caixa));
        QVERIFY(test::janela("frmJDR6")->button("cmdJDRAltera", 12)->isEnabled());
        ativa("frmAltCabCar");
        sugere("frmAltCabCar", 1);
        semMensagens();
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
        QVERIFY(test::janela("frmJDR6")->frame("fraComplem6")->isVisible());
        const QStringList todas = rotulos("frmJDR6", 20), passos = botoes("frmJDR6", 14);
        // The reference profile of the tool: no mn was asked, so the tool has
        // the pair's module and no "Long Lead" of its own, before Save as
        // after Open.
        const QString ferramenta = tituloDaFerramenta();
        QCOMPARE(ferramenta, QString::fromUtf8("Perfil de referência"));
        QVERIFY(env_->salvaEAbre("cremalheira.jdr", "jdr"));
        semMensagens();
        QCOMPARE(rotulos("frmJDR6", 20), todas);
        QCOMPARE(botoes("frmJDR6", 14), passos);
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
        QCOMPARE(tituloDaFerramenta(), ferramenta);
    }

    // The root line of the rack (its offset J from the reference line) of a
    // helical pinion: the limits the field shows hold the line that
    // "&Assistente" proposes and stay within a few modules of the reference
    // line; a line 100 mm above it is refused.
    void rackRootLineLimits()
    {
        escolheTipoNoMenu(6, "frmJDR6");
        cremalheiraAteDeslocamentos([this](const char*, const char*) { semMensagens(); });
        for (const char* p : {"frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas"})
            sugere(p, 2);
        semMensagens();
        ativa("frmDiamPes");
        InputDialog* d = test::dialogo("frmDiamPes");
        QVERIFY(d);
        // Both fields by the dedendum profile, the second one left with the focus.
        for (int campo : {0, 1}) {
            test::focaCampo(d->field(campo), "frmDiamPes");
            test::clica(d->suggestionButton());
            test::clica(d->button("cmdPerf"));
        }
        semMensagens();
        test::focaCampo(d->field(1), "frmDiamPes J");
        const double mn = gGeo.gModuloNormal;
        const double baixo = d->limitText(0).toDouble(), alto = d->limitText(1).toDouble();
        const double j = d->fieldText(1).toDouble();
        QVERIFY2(baixo <= j && j <= alto, qPrintable(d->limitText(0) + " " + d->fieldText(1) + " " + d->limitText(1)));
        QVERIFY2(baixo > -3 * mn && alto < mn, qPrintable(d->limitText(0) + " .. " + d->limitText(1)));
        const QString proposto = d->fieldText(1);
        test::digita(d, 1, "100");
        test::clica(d->okButton());
        QCOMPARE(env_->lastMessage(), std::string("O valor está fora dos limites permitidos"));
        QVERIFY(test::janela("frmDiamPes"));
        env_->messages->shown.clear();
        test::digita(d, 1, qPrintable(proposto));
        test::clica(d->okButton());
        semMensagens();
        QVERIFY(!test::janela("frmDiamPes"));
        QCOMPARE(test::textoVisto(test::janela("frmJDR6")->label("lblCxDados", 15)), QString::number(j, 'f', 3));
    }

    // Looking at the drawing of the meshing teeth changes no result: the sheet
    // printed and the geometry shown before the result option "Desenho" and
    // the drawing's commands are printed and shown after them (the rack's tip
    // diameters, the pinion's tip chamfer angle among them).
    void rackDrawingChangesNoResult()
    {
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        cremalheiraAteFolha(*env_, [this](const char*, const char*) { semMensagens(); });
        if (QTest::currentTestFailed())
            return;
        auto imprime = [] {
            test::RecordingPrinter pr;
            std::vector<std::string> l;
            if (!report::sImprimeRelatorio(pr, report::PedidoImpressao{}).ok)
                l.push_back("print failed");
            l.insert(l.end(), pr.log.begin(), pr.log.end());
            return l;
        };
        auto geometria = [] {
            QStringList l;
            for (int i = 0; i <= 40; ++i)
                if (QLabel* r = test::janela("frmResultGeo")->label("lblGeometria", i))
                    l << test::textoVisto(r);
            return l;
        };
        const std::vector<std::string> antes = imprime();
        const QStringList vistos = geometria();
        QVERIFY(!vistos.at(17).isEmpty());
        Window* s = test::janela("frmSelecaoRes");
        QVERIFY(s && s->isVisible());
        test::clica(s->option("optResDesenho"));
        Window* d = test::janela("frmDesenhoFA");
        QVERIFY(d && d->isVisible());
        // Its commands too: a pan that generates pinion and rack anew, one that
        // only redraws, a circle.
        for (const char* b : {"cmdAcima", "cmdPanEsq", "cmdDB"})
            test::clica(d->button(b));
        semMensagens();
        test::clica(s->option("optResGeo"));
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
        QCOMPARE(geometria(), vistos);
        const std::vector<std::string> depois = imprime();
        for (std::size_t i = 0; i < std::min(antes.size(), depois.size()); ++i)
            QVERIFY2(antes[i] == depois[i], qPrintable(QString::fromStdString("line " + std::to_string(i) + ": \"" +
                                                                              antes[i] + "\" became \"" + depois[i] +
                                                                              "\"")));
        QCOMPARE(depois.size(), antes.size());
    }

    // After the result, a click on the data box's step button "Aplicação"
    // reopens the configuration: the result is out of date, so Save and Print
    // (toolbar and menu) are disabled, as in every other module.
    void aStepClickAfterTheResultDisablesSaveAndPrint()
    {
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        cremalheiraAteFolha(*env_, [this](const char*, const char*) { semMensagens(); });
        if (QTest::currentTestFailed())
            return;
        auto& mf = workflow::mainFrame();
        QVERIFY(mf.buttonEnabled(4) && mf.buttonEnabled(6));
        Window* caixa = test::janela("frmJDR6");
        QVERIFY(caixa);
        test::ativa("frmJDR6");
        test::clica(caixa->button("cmdJDRAltera", 0));
        QVERIFY(test::janela("frmJDRFuncao"));  // the step reopened
        QVERIFY(!mf.buttonEnabled(4));
        QVERIFY(!mf.buttonEnabled(6));
        QVERIFY(!mf.menuEnabled("mdiArqSalvar"));
        QVERIFY(!mf.menuEnabled("mdiArqImprimir"));
    }

    // The imaginary plane of a helical pinion (15 degrees) on a rack with
    // straight teeth (axes crossed at 75 degrees), opened from the sheet by its
    // button: every "diameter" of the rack is a height over its reference line,
    // a few millimetres. The pair of the table: z1 16, mn 1.989, x1 0.48,
    // x2 -0.48, tooth-height factor 1, aLR 60 mm, thicknesses without
    // backlash (sn1 + sn2 = pi mn within 0.001 mm).
    void rackImaginaryPlane()
    {
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        cremalheiraAteFolha(*env_, [this](const char*, const char*) { semMensagens(); });
        if (QTest::currentTestFailed())
            return;
        const GeometriaPar& g = gGeo;
        QCOMPARE(g.gNumDentes1, 16.0f);
        QCOMPARE(g.gModuloNormal, 1.989f);
        QCOMPARE(g.gDesloc2, -0.48f);
        QCOMPARE(gPerfilRef.gKa2, 1.0f);
        QCOMPARE(g.gDistCentrosRack, 60.0f);
        QVERIFY(std::fabs(g.gAnguloHelice2) < 1e-6f);  // |15 - (90 - 75)| degrees
        QStringList celulas;
        QTimer espera;  // the window is modal: read while the click that opened it waits
        connect(&espera, &QTimer::timeout, [&] {
            Window* m = test::janela("frmImaginarios");
            if (!m || !m->isVisible())
                return;
            espera.stop();
            for (int i = 0; i <= 23; ++i)
                celulas << test::textoVisto(m->label("lblDiametros", i));
            test::clica(m->button("cmdDiamOk", 0));
        });
        espera.start(10);
        test::clica(test::janela("frmResultGeo")->button("cmdImaginario"));
        espera.stop();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(celulas.size(), 24);
        QVERIFY(!test::janela("frmImaginarios"));
        QVERIFY2(semNumeroInvalido(celulas), qPrintable(celulas.join('|')));
        // Worked out by hand: zn1 = 16 / cos^3 15 = 17.7537.
        QCOMPARE(celulas.at(17), QString("17.754"));
        // Rack "dWi": its pitch line over its reference line, dw2/2 - dn2/2 of
        // one virtual pair (inv awn = inv 20 + ((sn1 + sn2)/mn - pi)/(zn1 + zn2),
        // dw2/2 - dn2/2 = zn2 mn/2 (cos 20 / cos awn - 1) = -0.0009 mm); with
        // no backlash allowance the rack's pitch line is its reference line.
        QCOMPARE(celulas.at(9), QString("-0.001"));
        // "daim": the rack's tip over its reference line, mn (x2 + ka2) = 1.989 x 0.52.
        QCOMPARE(celulas.at(11), QString("1.034"));
        // "aim": (zn1 - z1 / cos 15) mn / 2 + aLR = (17.7537 - 16.5645) 0.9945 + 60.
        QCOMPARE(celulas.at(16), QString("61.183"));
        // "aLRi": the pinion centre to the rack's reference line, the virtual
        // pinion's reference radius plus the rack's pitch-line height,
        // 17.7537 x 0.9945 - 0.0009.
        QCOMPARE(celulas.at(19), QString("17.655"));
        // "daCi" - "dCi" is the rack's tip height "daim".
        QCOMPARE(celulas.at(21).toDouble() - celulas.at(20).toDouble(), 1.034);
    }

    // The change gears of the sample machine: the machine, the hob, the wheel,
    // its helix angle and module, the search; the file gives back the box and
    // runs the search again, creating no file.
    void changeGears()
    {
        escolheTipoNoMenu(3, "frmJDR3");
        ativa("frmMaquina");
        Window* m = test::janela("frmMaquina");
        QVERIFY(m);
        QCOMPARE(m->textBox("txtCod")->text(), QString("HM-250"));
        test::clica(m->button("cmdMaquinaOk"));
        semMensagens();
        responde("frmZ0", "1");
        semMensagens();
        responde("frmZ", "101");
        semMensagens();
        respondeAngulo("frmAngHelice", "0");
        semMensagens();
        responde("frmmodnorm", "3");
        semMensagens();
        Window* w = test::janela("frmResultJDR");
        QVERIFY(w);
        test::clica(w->button("cmdResultJDROk"));
        semMensagens();
        auto* div = w->findChild<QTableWidget*>("fxgResDivJDR");
        QVERIFY(div && div->rowCount() > 0);
        const QList<QStringList> divisao = celulas(div);
        const QStringList caixa = rotulos("frmJDR3", 6), passos = botoes("frmJDR3", 6);
        QCOMPARE(caixa.at(1), QString("HM-250"));
        QCOMPARE(caixa.at(3), QString("101"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));  // the change-gear tables print

        // Opening writes no file: the machine-codes folder is the same after it.
        auto pasta = [] {
            QStringList l;
            for (const auto& e : std::filesystem::directory_iterator(gPastas.gPastaCodMaq))
                l << QString::fromStdString(e.path().filename().string() + ":" +
                                            std::to_string(std::filesystem::file_size(e.path())));
            l.sort();
            return l;
        };
        const QStringList antes = pasta();
        QVERIFY(env_->salvaEAbre("troca.jdr", "jdr"));
        QTRY_VERIFY(test::janela("frmResultJDR") &&
                    test::janela("frmResultJDR")->button("cmdResultJDROk")->text() == QString("&Processar") &&
                    test::janela("frmResultJDR")->findChild<QTableWidget*>("fxgResDivJDR")->rowCount() > 0);
        semMensagens();
        QCOMPARE(rotulos("frmJDR3", 6), caixa);
        QCOMPARE(botoes("frmJDR3", 6), passos);
        for (int i = 0; i <= 5; ++i)
            QVERIFY(test::janela("frmJDR3")->button("cmdJDRAltera", i)->isEnabled());
        QCOMPARE(celulas(test::janela("frmResultJDR")->findChild<QTableWidget*>("fxgResDivJDR")), divisao);
        QCOMPARE(pasta(), antes);
    }
};

ZARV_WINDOW_TEST(GearTrainWalks, GearTrainWalksTest);
#include "tst_GearTrainWalks.moc"
