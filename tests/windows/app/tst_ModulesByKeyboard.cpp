// Every module walked with the keyboard alone, as a keyboard user takes it:
// the module started from "&Módulos" by Alt+M, the arrows and Enter; each
// step of the module's own walk answered by keys only (test::passos::
// andaPeloTeclado: Tab, typed values, arrows, access keys, Enter), through
// the application's key filter; the result window printed by Ctrl+P and
// Alt+I ("&Imprimir") into a PDF that holds the module's title and the
// values the walk typed, each on its line as the report prints it.
#include <QApplication>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest/QtTest>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loadcap/SetupCCC.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantityWalk.h"
#include "windows/StepWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/InvolutometryWalk.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/drawing/DrawingWalk.h"
#include "windows/machining/TempoWalk.h"
#include "windows/framework/Window.h"
#include "windows/report/ReportPdf.h"

using namespace zarv;

namespace {

// The complete geometry of a spur pair 20/40, mn 3, x 0.2/0.1, every step of
// the tooth form by its suggestion, quality 7 (the walk of the module tests).
std::vector<test::passos::Passo> cgc()
{
    return {{"frmCGCFuncao", {}, {{"optCGCFuncao", 0}}, "cmdCGCFuncao"},
            {"frmZ", {"20", "40"}},
            {"frmAngPressao", {"20"}},
            {"frmmodnorm", {"3"}},
            {"frmAngHelice", {"0"}},
            {"frmX", {"0.2", "0.1"}},
            {"frmFatorKa", {"*", "*"}},
            {"frmDiamUtilCab", {"*", "*"}},
            {"frmRaiosCristas", {"*", "*"}},
            {"frmDiamPes", {"*", "*"}, {}, nullptr, -1, "cmdPerf"},
            {"frmEspessuras", {"*", "*"}},
            {"frmLargCont", {"*"}},
            {"frmQualidade", {}, {}, "cmdQualidade", 4}};
}

// The machining time of a hobbed wheel with radial feed: the configuration
// and the steps of the module's walk.
std::vector<test::passos::Passo> tempo()
{
    const test::tempo::Caminho& c = test::tempo::caminhos()[2];
    std::vector<test::passos::Passo> l{{"frmTempoFuncao", {}, {{"optTFuncao", c.operacao}, {c.grupo, c.opcao}}, "cmdTFuncao"}};
    for (const test::tempo::Passo& p : c.passos)
        l.push_back({p.janela, p.valores});
    return l;
}

// The involutometry of a helical wheel of 23 teeth, a tool with chamfer and
// stock, no protuberance; each angle in degrees, minutes and seconds.
std::vector<test::passos::Passo> involutometria()
{
    const test::inv::Tipo& t = test::inv::kTipos[0];
    std::vector<test::passos::Passo> l{{"frmProtubFuncao", {}, {{"optProtub", t.protuberancia}}, "cmdProtubFuncao"}};
    l[0].marcas = {{"chkPermuta", 0, t.chanfrar}, {"chkPermuta", 1, t.sobremetal}};
    for (const auto& [janela, valor] : test::inv::passos(t, true))
        l.push_back({janela, {valor}, {}, nullptr, -1, nullptr, {nullptr, -1}, 1});
    return l;
}

// One stage of ratio 2 searched over 20 to 40 teeth, the search processed.
std::vector<test::passos::Passo> umEstagio()
{
    return {{"frmJDRFuncao", {}, {{"optJogoRodas", 0}}, "cmdJDRFuncao"},
            {"frmRelTransJDR", {"2"}},
            {"frmZ", {"20", "40"}},
            {"frmResJDR0", {}, {}, "cmdResultJDROk"}};
}

// The load capacity of the walk's pair (the program's first configuration,
// ratio 2 with the driving wheel smaller, 1450 rpm, 10 kW, 100 %, case-hardened
// steel MQ), every later step by its assistant, 20000 h: the steps of the
// module's walk.
std::vector<test::passos::Passo> capacidade()
{
    test::passos::Passo relacao{"frmccc2", {"2"}};
    relacao.antes = {"cmdccc2rodamenor"};
    test::passos::Passo aplicacao{"frmFatorAplic"};
    aplicacao.antes = {"cmdFatorAplicPadrao"};
    return {{"frmccc0", {}, {}, "cmdsetupok"},
            relacao,
            {"frmccc4", {"1450", "10", "100"}},
            {"frmccc3", {}, {{"optmat1", 8}, {"optmat2", 8}, {"optQM1", 1}, {"optQM2", 1}}},
            {"frmccc6", {"*", "*"}},
            {"frmccc7", {"*", "*"}},
            {"frmccc8", {"*", "*"}},
            {"frmAngPressao", {"*"}},
            {"frmmodnorm", {"3"}},
            {"frmAngHelice", {"*"}},
            {"frmDistCent", {"*"}},
            {"frmNumDentes"},
            {"frmDeslocPerf", {"*"}},
            {"frmFatorKa", {"*", "*"}},
            {"frmRaiosCristas", {"*", "*"}},
            {"frmDiamPes", {"*", "*"}, {}, nullptr, -1, "cmdPerf"},
            {"frmEspessuras", {"*", "*"}},
            {"frmLargCont", {"*"}},
            {"frmLargura", {"*", "*"}},
            aplicacao,
            {"frmArranjoFisico", {"*"}},
            {"frmDiamEixo", {"*"}},
            {"frmDiamAro", {"*", "*"}},
            {"frmTemperatura", {"*"}},
            {"frmViscosidade", {"*"}},
            {"frmAcabFlancos", {"*"}},
            {"frmAcabRaiz", {"*", "*"}},
            {"frmVida", {"20000"}}};
}

struct Modulo {
    const char* nome;
    const char* menu;                      // the entry of "&Módulos"
    std::function<std::vector<test::passos::Passo>()> passos;
    const char* resultado;                 // the window shown at the end
    const char* titulo;                    // the report's title after "Engrenagens cilíndricas - "
    // The report's lines of the values the walk typed (the runs of blanks
    // between the columns read as one).
    std::vector<const char*> impressos;
    const char* falha = nullptr;           // a known keyboard fault, when there is one
};

// Lines the walks' pairs print: teeth, module, angles, shifts.
constexpr const char* kZ2040 = "Número de dentes z qtd 20 - 40";
constexpr const char* kMn2 = "Módulo normal mn mm - 2.000 -";
constexpr const char* kMn3 = "Módulo normal mn mm - 3.000 -";
constexpr const char* kAlfa20 = "Ângulo de perfil normal α gms - 20°00'00\" -";
constexpr const char* kBeta15 = "Ângulo de hélice sobre d β gms - 15°00'00\" D -";
constexpr const char* kBeta0 = "Ângulo de hélice sobre d β gms - 00°00'00\" -";
constexpr const char* kX = "Fator de deslocamento do perfil x - 0.200 - -0.100";
constexpr const char* kZ25 = "Número de dentes z qtd 25 - -";
constexpr const char* kX1 = "Fator de deslocamento do perfil x - 0.200 - -";
constexpr const char* kQualidade7 = "Qualidade do dentado Qd - - 7 -";

const std::vector<Modulo>& modulos()
{
    namespace s = test::simples;
    static const std::vector<Modulo> m{
        {"DistCen", "Distância entre centros", s::distCen, "frmResultGeral", "Distância entre centros",
         {kZ2040, kMn2, kAlfa20, kBeta15, kX}},
        {"Diametros", "Diâmetros", s::diametros, "frmResultGeral", "Diâmetros",
         {"Número de dentes z qtd 20 - -", kMn2, kBeta15}},
        {"Angulos", "Ângulos", s::angulos, "frmResultGeral", "Ângulos", {kZ2040, kMn2, kAlfa20, kBeta15, kX}},
        {"DeslPerfil", "Deslocamento do perfil", s::deslPerfil, "frmResultGeral", "Deslocamento do perfil",
         {kZ2040, kMn2, kAlfa20, kBeta15}},
        {"Recobrim", "Graus de recobrimento", s::recobrim, "frmResultGeral", "Graus de recobrimento",
         {kZ2040, kMn2, kAlfa20, "Ângulo de hélice sobre d β gms - 12°00'00\" D -", kX,
          "Extensão de contato bc mm - 25.000 -"}},
        {"dce", "Diâmetros conjugados", s::dce, "frmResultGeral", "Diâmetros conjugados",
         {"Número de dentes z qtd 40 - 73", kMn2, kAlfa20, "Ângulo de hélice sobre d β gms 00°00'00\" - 15°00'00\"D",
          "Espessura circular normal do dente Sn mm 3.200 - -", "Espessura circular normal do dente Sn0 mm - - 3.100",
          "Diâmetro de referência dy mm 78.500 - -"}},
        {"Ajuste", "Ajuste das engrenagens", s::ajuste, "frmResultAjuste", "Ajuste das engrenagens",
         {kZ2040, kMn2, kAlfa20, kBeta0, kX, "Distância entre centros a mm - 60.100 -",
          "Extensão de contato bc mm - 20.000 -", "Distância entre mancais L mm - 60.000 -", kQualidade7,
          "Temperatura máxima das rodas Ts ºC - 50 -"}},
        {"Espes", "Espessura do dente", s::espes, "frmResultGeral", "Espessura do dente",
         {kZ25, kMn2, kAlfa20, kBeta15, kX1, "Número k de dentes k qtd 4 - -"}},
        {"DimW", "Dimensão W (sobre dentes)", s::dimW, "frmResultGeral", "Dimensão W (sobre dentes)",
         {kZ25, kMn2, kAlfa20, kBeta0, kX1, "Número k de dentes k qtd 4 - -"}},
        {"DimM", "Dimensão M (sobre esferas)", s::dimM, "frmResultGeral", "Dimensão M (sobre esferas)",
         {kZ25, kMn2, kAlfa20, kBeta15, kX1, "Afastamento na espes do dente Asne mm 0.050 - -",
          "Diâmetro das esferas DM mm 3.500 - -"}},
        {"Jogo", "Jogo entre flancos", s::jogo, "frmResultGeral", "Jogo entre flancos (JEF)",
         {kZ2040, kMn2, kAlfa20, kBeta0, kX, "Extensão de contato bc mm - 20.000 -",
          "Distância entre mancais L mm - 60.000 -", kQualidade7, "Temperatura máxima das rodas Ts ºC - 50 -"}},
        {"cgc", "Cálculo geométrico completo de um par", cgc, "frmResultGeo", "Cálculo geométrico completo do par",
         {kZ2040, kMn3, kAlfa20, kBeta0, "Fator de deslocamento do perfil x - 0.200 - 0.100",
          "Desvio de passo individual fp N7B"}},
        {"tol", "Tolerâncias do dentado", s::tolerancias, "frmResTol", "Tolerâncias do dentado",
         {"Número de dentes z qtd 20 - -", kMn2, kAlfa20, kBeta0, "Extensão da engrenagem b mm 20.000 - -",
          "Desvio de passo individual fp N7B"}},
        {"Des", "Desenho dos dentes", test::des::passos, "frmDesenhoFA", "Desenho dos dentes",
         {"Número de dentes z qtd 24 - -", kMn3, kAlfa20, kBeta15}},
        {"Tempo", "Tempo de usinagem", tempo, "frmResultGeral", "Tempo de usinagem",
         {"Número de dentes z qtd 40 - -", "Módulo normal mn mm 3.000 - -", "Número de entradas z0 qtd - - 1",
          "Diâmetro externo da fresa da0 mm - - 80.000", "Tempos passivo + manual Tp min - 2.0 -"}},
        {"Inv", "Involutometria", involutometria, "frmResultPermuta", "Involutometria do dente",
         {"Número de dentes z qtd 23 - -", "Módulo normal mn mm 2.000 - -",
          "Ângulo de perfil normal α gms 20°00'00\" - -", "Ângulo de hélice sobre d β gms 15°00'00\" - -",
          "Espes circ normal do dente acabado Sn mm 3.100 - -", "Altura total do dente h mm - - 4.600",
          "Ângulo do flanco normal α0 gms - - 22°00'00\""}},
        {"ccc", "Projeto / Comprovação da capacidade de carga", capacidade, "frmResultGeo",
         "Projeto / Comprovação da capacidade de carga",
         {"Relação de transmissão u - - 2.000000 -", kMn3, "Rotação rpm 1450 0 0 0 0 0",
          "Potência kW 10.000 0.000", "Utilização % 100 0 0 0 0 0", "Controle de qualidade metalúrgico CQM - MQ - MQ",
          "Mínima requerida VR h - 20000 -"}},
        {"jdr", "Jogo de rodas", umEstagio, "frmResJDR0", "Jogo de rodas",
         {"Relação de transmissão (u): 2.000000000",
          "Intervalo de rodas (número de dentes) disponíveis: de 20 a 40 inclusive"}},
    };
    return m;
}

// The window that holds the keyboard: the one of the focused control, or of
// the area's frame that holds it for a window without such a control.
QString comTeclado()
{
    QWidget* f = QApplication::focusWidget();
    for (QWidget* o = f; o; o = o->parentWidget())
        if (auto* w = qobject_cast<ui::Window*>(o))
            return w->windowName();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f))
        if (auto* w = qobject_cast<ui::Window*>(sub->widget()))
            return w->windowName();
    return f ? QString("%1 of no window").arg(f->metaObject()->className()) : QString("nothing");
}

} // namespace

class ModulesByKeyboardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    std::unique_ptr<ui::MainWindow> principal_;

    // The messages a step showed (none is expected on these walks).
    QString mensagens()
    {
        QString l;
        for (const auto& m : env_->messages->shown)
            l += QString::fromStdString(m.text) + "; ";
        env_->messages->shown.clear();
        return l.isEmpty() ? l : "message " + l;
    }

private slots:
    void init()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; scripts/setup.sh installs it");
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        test::aparenciaPadrao();
        principal_ = std::make_unique<ui::MainWindow>();
        principal_->show();
        test::esperaAtiva(principal_.get());
    }
    void cleanup()
    {
        test::RealWindows::unloadWindows();
        principal_.reset();
        env_.reset();
    }

    void toThePrintedReport_data()
    {
        QTest::addColumn<int>("linha");
        for (int i = 0; i < static_cast<int>(modulos().size()); ++i)
            QTest::newRow(modulos()[static_cast<std::size_t>(i)].nome) << i;
    }
    void toThePrintedReport()
    {
        QFETCH(int, linha);
        const Modulo& m = modulos()[static_cast<std::size_t>(linha)];
        if (std::string(m.nome) == "ccc")  // the program's first configuration of the load capacity
            QVERIFY(loadcap::sGravaSetupCCC(loadcap::kPadraoCCC));
        test::moduloPeloTeclado(m.menu);
        if (QTest::currentTestFailed())
            return;
        QString erro = test::passos::andaPeloTeclado(m.passos(), [this](const char*) { return mensagens(); });
        erro += mensagens();
        ui::Window* r = test::janela(m.resultado);
        if (erro.isEmpty() && !(r && r->isVisible()))
            erro = QString("%1 is not shown; shown: %2").arg(m.resultado, test::passos::janelasVistas());
        if (erro.isEmpty() && comTeclado() != m.resultado)
            erro = QString("%1 does not hold the keyboard; %2 does").arg(m.resultado, comTeclado());
        if (m.falha)
            QEXPECT_FAIL("", m.falha, Abort);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));

        test::ImpressoraPdf pdf;
        test::tecla(Qt::Key_P, Qt::ControlModifier);  // "&Imprimir..."
        QVERIFY2(test::janela(report::kFrmSelecPrintCCC), "Ctrl+P opens \"Impressão do relatório\"");
        test::tecla(Qt::Key_I, Qt::AltModifier);  // "&Imprimir"
        QVERIFY2(pdf.impresso(), "Alt+I prints the report");
        const QString texto = pdf.texto();
        const QString titulo = QString::fromUtf8("Engrenagens cilíndricas - ") + QString::fromUtf8(m.titulo);
        QVERIFY2(texto.contains(titulo), qPrintable(titulo + " not in:\n" + texto.left(400)));
        const QString linhas = QString(texto).replace(QRegularExpression("[ \t]+"), " ");
        QStringList faltam;
        for (const char* l : m.impressos)
            if (!linhas.contains(QString::fromUtf8(l)))
                faltam << QString::fromUtf8(l);
        QVERIFY2(faltam.isEmpty(), qPrintable("typed values not in the report:\n" + faltam.join('\n') + "\nin:\n" + linhas));
        QVERIFY2(env_->messages->shown.empty(), qPrintable(mensagens()));
    }
};

ZARV_WINDOW_TEST(ModulesByKeyboard, ModulesByKeyboardTest);

#include "tst_ModulesByKeyboard.moc"
