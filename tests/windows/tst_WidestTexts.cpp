// Every grid column and every value label holds its whole text at the widest
// values its module gives, at the shipped window size, under the program's
// font: each window of the table below is driven as a user drives it with
// the largest inputs its dialogs take (a ratio search over the widest tooth
// range, the largest number of results), and where a window fills from a
// result structure of the core, that structure is given the widest texts its
// formats allow (digits share one width in the fonts used, so one widest text
// stands for every other). test::textosLargos then measures every label,
// button, cell and heading with the control's own font.
//
// The windows checked are compared with the window registry: every
// registered window is either checked here or stands on the written list of
// the windows left out, with its reason; a name on either list that the
// registry no longer has fails.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/trains/RatioSearch.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowCheck.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/ChangeGearSetups.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// The widest texts of the ratio searches' table as its formats write them:
// the number of the last set at the largest maximum of results, wheels at the
// tooth dialog's upper limit (2000), the ratio at the ratio dialog's upper
// limit (99, nine decimals) and its error (below 1, nine decimals).
std::vector<std::string> linhaMaisLarga(bool doisEstagios)
{
    const std::string n = std::to_string(trains::kMaxResultadosMax);
    std::vector<std::string> l{n, "2000", "2000"};
    if (doisEstagios)
        l.insert(l.end(), {"2000", "2000"});
    l.insert(l.end(), {"99.999999999", "0.999999999"});
    return l;
}

// A ratio search of one or two stages from the module's button: the widest
// ratio and the widest tooth range the dialogs take, the largest number of
// results and the coarsest precision (the most sets), "&Processar"; then the widest row the
// table's formats give joins the sets found and a click on the heading of the
// first column lists the table again (sorted, as the user sorts it).
QStringList buscaDeRelacao(int estagios)
{
    QStringList achados;
    app::tbrToolbarButtonClick(27);  // "jdr"
    Window* m = test::janela("frmJDRFuncao");
    if (!m)
        return {"frmJDRFuncao did not open"};
    test::clica(m->option("optJogoRodas", estagios - 1));
    test::clica(m->button("cmdJDRFuncao"));
    test::Passo passos[] = {{"frmRelTransJDR", "99"}, {"frmZ", "20", "2000"}};
    for (const test::Passo& p : passos)
        if (test::responde(p).isEmpty())
            return {QString("%1 was not open to answer").arg(p.janela)};
    const char* nome = estagios == 1 ? "frmResJDR0" : "frmResJDR1";
    Window* w = test::janela(nome);
    if (!w || !w->isVisible())
        return {QString("%1 did not open").arg(nome)};
    achados << test::verificaJanela(test::janela("frmJDR0"));  // the data box at the widest ratio and teeth
    test::ativa(nome);
    for (const auto& [barra, tecla] : {std::pair{"brhNMaxResDiv", Qt::Key_End}, std::pair{"brhRigorDiv", Qt::Key_Home}}) {
        auto* b = w->findChild<QScrollBar*>(barra);
        test::clica(b, QPoint(b->width() / 2, b->height() / 2));
        test::tecla(tecla);
    }
    if (w->label("lblNResult", 0)->text() != QString::number(trains::kMaxResultadosMax))
        achados << QString("%1: the largest number of results not reached").arg(nome);
    if (estagios == 2) {
        // A condition on the sums keeps the two-stage search short.
        test::digitaEm(w->textBox("txtZ1Z2"), "2020");
    }
    test::clica(w->button("cmdResultJDROk"));
    if (!test::espera([&] { return w->button("cmdResultJDROk")->text() == "&Processar"; }))
        return {QString("%1: the search never ended").arg(nome)};
    auto* g = w->findChild<QTableWidget*>("fxgResDivJDR");
    achados << test::verificaJanela(w);
    if (g->rowCount() < 2)
        return achados << QString("%1: the search found %2 sets, too few to sort").arg(nome).arg(g->rowCount());
    gTabelas.gTabelaJDR.push_back(linhaMaisLarga(estagios == 2));
    test::clica(g->horizontalHeader()->viewport(),
                QPoint(g->columnViewportPosition(0) + g->columnWidth(0) / 2, g->horizontalHeader()->height() / 2));
    if (g->rowCount() != static_cast<int>(gTabelas.gTabelaJDR.size()))
        achados << QString("%1: the widest row is not listed").arg(nome);
    achados << test::verificaJanela(w);
    return achados;
}

// The change gears of a wheel of 100 teeth, every set of three-digit wheels,
// at the largest number of results.
QStringList engrenagensDeTroca()
{
    test::cemDentes();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 3;
    Window* w = WindowRegistry::instance().show("frmResultJDR");
    if (!w)
        return {"frmResultJDR did not open"};
    test::ativa("frmResultJDR");
    auto* maximo = w->findChild<QScrollBar*>("brhNMaxResDiv");
    test::clica(maximo, QPoint(maximo->width() / 2, maximo->height() / 2));
    test::tecla(Qt::Key_End);
    test::clica(w->button("cmdResultJDROk"));
    if (!test::espera([&] { return w->button("cmdResultJDROk")->text() == "&Processar"; }))
        return {"frmResultJDR: the search never ended"};
    return test::verificaJanela(w);
}

struct Coberta {
    const char* janela;
    std::function<QStringList()> enche;
};

const std::vector<Coberta>& cobertas()
{
    static const std::vector<Coberta> c{
        {"frmResJDR0", [] { return buscaDeRelacao(1); }},
        {"frmResJDR1", [] { return buscaDeRelacao(2); }},
        {"frmResultJDR", engrenagensDeTroca},
    };
    return c;
}

// Windows checked along with another (a data box filled by the same walk).
const QStringList kJuntoCom{"frmJDR0"};

struct Deixadas {
    const char* razao;
    QStringList janelas;
};

// The registered windows left out, each with its reason.
const std::vector<Deixadas>& deixadas()
{
    static const std::vector<Deixadas> d{
        {"the splash: its own tests look at it", {"frmSplash"}},
        // Their value labels are the limit frames and the captions the
        // dialog writes for the wheel in hand; the texts of each as loaded
        // are measured by windows.EveryWindow. Not yet driven to the widest
        // limits of every dialog.
        {"input dialog: limits not yet driven to their widest",
            {"frmAcabFlancos", "frmAcabRaiz", "frmAfastamento", "frmAltCabCar", "frmAltChanfro",
             "frmAltProtub", "frmAltTotal", "frmAngChanfro", "frmAngFlancoCar", "frmAngHelice",
             "frmAngPressao", "frmAngProtub", "frmArranjoFisico", "frmAvancoD", "frmAvancoS", "frmCompChanf",
             "frmDeslocPerf", "frmDiamAro", "frmDiamCab", "frmDiamContr", "frmDiamEixo", "frmDiamHel",
             "frmDiamPe", "frmDiamPes", "frmDiamUtilCab", "frmDiametro", "frmDimCristas", "frmDimM",
             "frmDimRaizes", "frmDistC", "frmDistCent", "frmDistCentMaxMin", "frmDistManc", "frmElastic",
             "frmEpicicloidal", "frmErroCruz", "frmEsferas", "frmEspCab", "frmEspDenteCar", "frmEspesMaxMin",
             "frmEspessura", "frmEspessuras", "frmEvoluta", "frmExcentr", "frmFatorAplic", "frmFatorKa",
             "frmFolgaRaiz", "frmJogoMedido", "frmKafda", "frmKdentes", "frmLargCont", "frmLargura",
             "frmMMaxMin", "frmMd", "frmNumDentes", "frmPrecInstr", "frmPropriedade", "frmProtub",
             "frmQualidade", "frmRCrista", "frmRaiosCristas", "frmRelTransJDR", "frmRotacoes", "frmSnMd",
             "frmSnWk", "frmSobremetal", "frmSomaX", "frmTemperatura", "frmTolerEsps", "frmVida",
             "frmViscosidade", "frmWMaxMin", "frmWk", "frmWkMenos1", "frmX", "frmZ", "frmZ0", "frmccc2",
             "frmccc3", "frmccc4", "frmccc6", "frmccc7", "frmccc8", "frmkafdf", "frmkafdy", "frmmodnorm"}},
        // Options, buttons and fixed captions: no value is written into
        // them, so their texts as loaded (windows.EveryWindow) are their widest.
        {"menu, configuration or fixed texts: nothing wider than as loaded",
            {"frmAFuncao", "frmAGMFuncao", "frmAbout", "frmAngFuncao", "frmAparencia", "frmCGCFuncao",
             "frmDCfuncao", "frmDFuncao", "frmDeslocFuncao", "frmEspFuncao", "frmFuncaoAng", "frmJDRFuncao",
             "frmMFuncao", "frmMenuVarEsc", "frmPar7", "frmProtubFuncao", "frmSelecPrintCCC", "frmTOLFuncao",
             "frmTempoFuncao", "frmVariadConfig", "frmWFuncao"}},
        // The data boxes' value labels at the widest value of each step:
        // frmJDR0 is checked with the ratio searches; the others not yet.
        {"data box: steps not yet driven to their widest values",
            {"frmA", "frmAGM", "frmAjuste", "frmAng", "frmCCC", "frmCGC", "frmD", "frmDCE",
             "frmDes", "frmDesloc", "frmEspes", "frmJDR", "frmJDR2", "frmJDR3", "frmJDR4",
             "frmJDR6", "frmJDRVB1", "frmJDRVB2", "frmJogo", "frmM", "frmPermuta", "frmPermutaDiam",
             "frmRecobrim", "frmTOL", "frmTempo", "frmW"}},
        // Result windows, grids and value labels, whose widest values are
        // not yet driven here (windows.EveryWindow measures them as loaded
        // and after the load capacity's and the change gears' calculations).
        {"result window: not yet driven to its widest values",
            {"frmAHCorrige", "frmAlivios", "frmBarraProgressao", "frmCa", "frmCaractFerr", "frmDesenhoFA",
             "frmDiagrama", "frmDifTemperat", "frmEsqVraEsc", "frmEsquema", "frmFamilia", "frmFerramenta",
             "frmGraficoJn", "frmImaginarios", "frmJogoFlancos", "frmLimites", "frmMaquina", "frmNfT",
             "frmPadraoEv", "frmQualidAGM", "frmReparticao", "frmResGeoPlan", "frmResJDR2", "frmResJDR4",
             "frmResJDR5", "frmResTol", "frmResultAGM", "frmResultAjuste", "frmResultCS", "frmResultCap",
             "frmResultDes", "frmResultDin", "frmResultFI", "frmResultGeo", "frmResultGeoAGM",
             "frmResultGeral", "frmResultPermuta", "frmResultTol", "frmSelecaoRes", "frmSumario",
             "frmTelaAjuste", "frmVemor", "frmccc0"}},
    };
    return d;
}

} // namespace

class WidestTextsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // Every registered window is checked here or left out with its reason,
    // and every name of both lists is registered.
    void everyWindowAccountedFor()
    {
        const QStringList registradas = WindowRegistry::instance().registeredNames();
        std::multiset<QString> listadas;
        for (const Coberta& c : cobertas())
            listadas.insert(QString::fromUtf8(c.janela));
        for (const QString& j : kJuntoCom)
            listadas.insert(j);
        for (const Deixadas& d : deixadas())
            for (const QString& j : d.janelas)
                listadas.insert(j);
        QStringList faltam, sobram, repetidas;
        for (const QString& r : registradas)
            if (!listadas.count(r))
                faltam << r;
        for (auto it = listadas.begin(); it != listadas.end(); it = listadas.upper_bound(*it)) {
            if (!registradas.contains(*it))
                sobram << *it;
            if (listadas.count(*it) > 1)
                repetidas << *it;
        }
        for (const QString& f : faltam)
            qInfo("registered, on no list: %s", qPrintable(f));
        QVERIFY2(faltam.isEmpty(), qPrintable("registered, on no list: " + faltam.join(' ')));
        QVERIFY2(sobram.isEmpty(), qPrintable("listed, not registered: " + sobram.join(' ')));
        QVERIFY2(repetidas.isEmpty(), qPrintable("on two lists: " + repetidas.join(' ')));
    }

    void widestTexts_data()
    {
        QTest::addColumn<int>("indice");
        for (size_t i = 0; i < cobertas().size(); ++i)
            QTest::newRow(cobertas()[i].janela) << static_cast<int>(i);
    }
    void widestTexts()
    {
        QFETCH(int, indice);
        test::FonteDoPrograma fonte;
        const QStringList achados = cobertas()[static_cast<size_t>(indice)].enche();
        QVERIFY(!QTest::currentTestFailed());
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join('\n'), QString());
    }
};

ZARV_WINDOW_TEST(WidestTexts, WidestTextsTest);

#include "tst_WidestTexts.moc"
