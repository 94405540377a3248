// The toolbar's Open of every project-file type on the real windows
// (offscreen), as a user meets it in a program just started (no window
// loaded, the state reset, the windows' layout of a first start: the window
// tests' own test::modulos::programaNovo), the file chosen in the Open
// dialog; the time runs
// from the click to the module's windows shown (restore and calculation
// included). Each file is written first by the program's own Save from a
// pair set up as the module's dialogs leave it, or, for the change gears of
// a hobbing machine, the one-stage pair by ratio and centre distance, the
// rack and pinion and the involutometry, from a walk through the module's
// real windows as the window tests take it. The
// load-capacity project with its results, the heaviest, is
// BM_OpenPrjWithResults. BM_ImaginaryPlaneWindow opens the rack and pinion's
// imaginary-plane window on the sheet the walk reaches.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/fit/CentreDistanceLimits.h"
#include "core/fit/InfluenceDialogs.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/math/PairGeometryFixture.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Progress.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/ToleranceModule.h"
#include "support/ProjectSlots.h"
#include "support/SpurPair.h"
#include "support/StepScripts.h"
#include "windows/RealWindows.h"
#include "windows/WindowWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/FrmBarraProgressao.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/trains/TrainWalk.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {

// One file type: the name of the case, the extension, what the module's
// dialogs set beyond the helical pair z 20 / 41 (a set-up of the state, or
// the slots as the dialogs leave them over an empty state, for the modules
// whose pair is typed in their own data box); or a walk through the module's
// windows from a program just started, true when it reached the results.
// The walked modules check after each Open that their results are shown.
using Valores = std::vector<std::pair<int, std::string>>;
struct Tipo {
    const char* nome;
    const char* extensao;
    void (*prepara)();
    Valores valores;
    bool (*caminha)() = nullptr;
    bool (*resultados)() = nullptr;
};

void nada() {}

// The analysis of one wheel as its dialogs leave it: the step script of
// option 0 walked through the same OK functions its dialogs call, with the
// measurements of the gear the script measures (each held within its
// dialog's limits), the suggestions elsewhere and drawn choices; the first
// seed whose walk reaches the chosen option.
void analiseMedida()
{
    namespace rt = test::roteiros;
    const std::vector<rt::Roteiro> roteiros = rt::roteirosAGM();
    const rt::Roteiro& t = roteiros.front();
    for (unsigned semente = 1; semente <= 40; ++semente) {
        std::mt19937_64 rng(semente);
        resetProgramState();
        t.inicia();
        bool andou = true;
        for (const rt::Passo& p : t.passos) {
            if (p.seleciona)
                p.seleciona();
            rt::Valores v;
            std::vector<bool> sugeridos;
            for (int i = 0; andou && i < p.quantos(); ++i) {
                const std::optional<rt::Oferta> o = p.oferta(i, v);
                andou = o && o->inferior <= o->superior;
                if (!andou)
                    break;
                const bool sugerido = !o->medida && !o->escolha && o->sugestao;
                double x;
                if (o->medida)
                    x = rt::digitado(*o->medida, *o);
                else if (o->escolha)
                    x = std::uniform_int_distribution<int>(static_cast<int>(o->inferior), static_cast<int>(o->superior))(rng);
                else
                    x = sugerido ? *o->sugestao : rt::digitado((o->inferior + o->superior) / 2, *o);
                v.push_back(x);
                sugeridos.push_back(sugerido);
            }
            andou = andou && !(p.recusa && p.recusa(v));
            if (!andou)
                break;
            p.ok(v, sugeridos);
        }
        if (andou && gEstado.gErroCalculo != -1)
            return;
    }
}

bool visivel(const char* nome)
{
    ui::Window* w = test::janela(nome);
    return w && w->isVisible();
}

// The train kind chosen in the kind menu of the toolbar's gear-train button.
void tipoDeTrem(int tipo)
{
    app::tbrToolbarButtonClick(27);
    if (ui::Window* m = test::janela("frmJDRFuncao")) {
        m->option("optJogoRodas", tipo)->click();
        m->button("cmdJDRFuncao")->click();
    }
}

// The change gears of the program's first machine (HM-250): a single-start
// hob, a spur wheel of 101 teeth, module 3, and the search.
bool caminhaTrocaRodas()
{
    using namespace test::trens;
    tipoDeTrem(3);
    ativa("frmMaquina");
    ui::Window* m = test::janela("frmMaquina");
    if (!m)
        return false;
    QTest::mouseClick(m->button("cmdMaquinaOk"), Qt::LeftButton);
    responde("frmZ0", "1");
    responde("frmZ", "101");
    respondeAngulo("frmAngHelice", "0");
    responde("frmmodnorm", "3");
    ui::Window* w = test::janela("frmResultJDR");
    if (!w)
        return false;
    QTest::mouseClick(w->button("cmdResultJDROk"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

bool tabelaDivisao()
{
    ui::Window* w = test::janela("frmResultJDR");
    auto* g = w ? w->findChild<QTableWidget*>("fxgResDivJDR") : nullptr;
    return w && w->isVisible() && g && g->rowCount() > 0;
}

// The rack and pinion from the table of pinions (centre distance 60, face
// width 100, 20 and 15 degrees, chamfer 75 degrees), the shifts and every
// tooth-form step with their suggestions, to the rack's addendum.
bool caminhaCremalheira()
{
    using namespace test::trens;
    tipoDeTrem(6);
    responde("frmDistC", "60");
    responde("frmLargCont", "100");
    respondeAngulo("frmAngPressao", "20");
    respondeAngulo("frmAngHelice", "15");
    respondeAngulo("frmAngChanfro", "75");
    ui::Window* t = test::janela("frmResJDR2");
    if (!t)
        return false;
    t->button("cmdLegenda")->click();
    t->button("cmdResultJDROk")->click();
    ativa("frmX");
    ui::InputDialog* x = test::dialogo("frmX");
    if (!x)
        return false;
    for (int campo : {0, 1}) {
        x->field(campo)->setFocus();
        QTest::mouseClick(x->suggestionButton(), Qt::LeftButton);
    }
    QTest::mouseClick(x->okButton(), Qt::LeftButton);
    for (const char* passo : {"frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes", "frmEspessuras"})
        sugere(passo, 2, std::string(passo) == "frmDiamPes" ? "cmdPerf" : nullptr);
    sugere("frmQualidade", 0);
    sugere("frmAltCabCar", 1);
    return true;
}

// One stage by ratio and centre distance: the smaller wheel driving, ratio
// 2.05, module 3, centre distance 94, 20 and 15 degrees, the pair the table
// of pairs' assistant chooses and every tooth-form step with its
// suggestions, to the quality.
bool caminhaPar()
{
    using namespace test::trens;
    tipoDeTrem(2);
    ativa("frmccc2");
    ui::InputDialog* u = test::dialogo("frmccc2");
    if (!u)
        return false;
    QTest::mouseClick(u->button("cmdccc2rodamenor"), Qt::LeftButton);
    test::digita(u, 0, "2.05");
    QTest::mouseClick(u->okButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    responde("frmmodnorm", "3");
    responde("frmDistC", "94");
    respondeAngulo("frmAngPressao", "20");
    respondeAngulo("frmAngHelice", "15");
    ui::Window* t = test::janela("frmResJDR2");
    if (!t)
        return false;
    QTest::mouseClick(t->button("cmdLegenda"), Qt::LeftButton);
    if (!t->button("cmdResultJDROk")->isEnabled())
        return false;
    QTest::mouseClick(t->button("cmdResultJDROk"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* passo : {"frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes", "frmEspessuras"})
        sugere(passo, 2, std::string(passo) == "frmDiamPes" ? "cmdPerf" : nullptr);
    sugere("frmLargCont", 1);
    sugere("frmQualidade", 0);
    return true;
}

bool resultadoPar() { return visivel("frmResultGeo") && visivel("frmJDR2"); }

// The involutometry of the profile kind the program starts with (chamfering
// hob, tangent protuberance, finishing stock): a helical wheel of 23 teeth,
// module 2, typed where a user types and the assistant elsewhere.
bool caminhaInvolutometria()
{
    app::tbrToolbarButtonClick(33);
    test::ativa("frmProtubFuncao");
    ui::Window* f = test::janela("frmProtubFuncao");
    if (!f)
        return false;
    QTest::mouseClick(f->button("cmdProtubFuncao"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::pair<const char*, const char*> passos[] = {
        {"frmZ", "23"},           {"frmmodnorm", "2"},       {"frmAngPressao", "20"},   {"frmAngHelice", "15"},
        {"frmEspessura", "3.1"},  {"frmEspDenteCar", "*"},   {"frmAltCabCar", "*"},     {"frmAltTotal", "4.6"},
        {"frmAngFlancoCar", "22"}, {"frmAltChanfro", "*"},   {"frmAngChanfro", "*"},    {"frmProtub", "*"},
        {"frmAltProtub", "*"},    {"frmAngProtub", "*"},     {"frmRCrista", "*"},       {"frmSobremetal", "*"}};
    for (auto [nome, valor] : passos) {
        test::ativa(nome);
        ui::InputDialog* d = test::dialogo(nome);
        if (!d)
            return false;
        if (std::string(valor) == "*") {
            d->field(0)->setFocus();
            QTest::mouseClick(d->suggestionButton(), Qt::LeftButton);
        } else {
            test::digita(d, 0, valor);
        }
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool resultadoInvolutometria() { return visivel("frmResultPermuta") && visivel("frmPermuta"); }
bool resultadoCremalheira() { return visivel("frmResultGeo") && visivel("frmJDR6"); }

std::string angulo(double graus) { return num::formatMask(graus * 3.141592654 / 180, "0.0000000"); }

void abre(benchmark::State& state, const Tipo& t)
{
    const auto amb = test::modulos::ambienteNovo();
    const auto progressoAntes = platform::installProgress(ui::makeQtProgress());
    const project::FileType* tipo = project::fileTypeOf(std::string("a.") + t.extensao);
    if (t.caminha) {
        if (!t.caminha() || !amb->messages->shown.empty() || !t.resultados()) {
            const std::string erro = amb->messages->shown.empty() ? std::string("the walk does not reach the results")
                                                                  : amb->messages->shown.front().text;
            state.SkipWithError(erro.c_str());
            platform::installProgress(progressoAntes);
            return;
        }
    } else {
        if (t.valores.empty()) test::carregaParHelicoidal();
        gModulo = tipo->moduleKey;
        t.prepara();
        for (const auto& [slot, texto] : t.valores)
            gDadosProjeto[static_cast<std::size_t>(slot)] = texto;
        test::writeSlotsAsDialogs(tipo->moduleKey);
    }
    const std::string arquivo = (std::filesystem::path(amb->root) / (std::string("projeto.") + t.extensao)).string();
    if (project::saveProjectFile(arquivo, tipo->moduleKey).status != project::SaveStatus::Ok) {
        state.SkipWithError("not saved");
        platform::installProgress(progressoAntes);
        return;
    }
    std::string erro;
    for (auto _ : state) {
        state.PauseTiming();
        test::modulos::programaNovo();
        test::esvazia();
        amb->files->answers = {arquivo};
        amb->messages->shown.clear();
        state.ResumeTiming();
        app::tbrToolbarButtonClick(3);
        test::esvazia();
        state.PauseTiming();
        if (!amb->messages->shown.empty() || gModulo != tipo->moduleKey || (t.resultados && !t.resultados())) {
            erro = !amb->messages->shown.empty() ? amb->messages->shown.front().text
                   : gModulo != tipo->moduleKey ? "another module"
                                                : "the results are not shown";
            state.SkipWithError(erro.c_str());
            break;
        }
        state.ResumeTiming();
    }
    platform::installProgress(progressoAntes);
}

// The influences of the fit and backlash modules as their dialogs' OK leaves
// them with each suggestion: the axis-crossing error, the eccentricity and
// the elasticity.
void influencias()
{
    ajuste::sOkInfluencia(ajuste::Influencia::ErroCruz, ajuste::fLimitesCruzamento().sugestao);
    ajuste::sOkInfluencia(ajuste::Influencia::Excentr, ajuste::fAtivaExcentricidade().sugestao);
    ajuste::sOkInfluencia(ajuste::Influencia::Elastic, ajuste::fLimitesElasticidade().sugestao);
}

// The inspection diameters of the tolerance module typed within their boxes:
// the start a quarter up its range, the end halfway up the range the start
// leaves (each to the tenth).
void diametrosDeControle()
{
    sGeometriaRodaTOL();
    const auto inicio = fLimitesInspecao(0, std::nullopt);
    if (!inicio)
        return;
    const double dMf = std::ceil((inicio->inferior + (inicio->superior - inicio->inferior) / 4) * 10) / 10;
    const auto fim = fLimitesInspecao(1, dMf);
    if (!fim)
        return;
    sGravaDiamControle(dMf, std::floor((fim->inferior + fim->superior) / 2 * 10) / 10);
}

// The thickness tolerance as its dialog's suggestion and OK leave it (the
// middle series, the range the dialog starts from), after the allowance of
// option 0 of the thickness, span and over-ball modules.
void toleranciaSugerida()
{
    const int serie = 5;
    dialogs::sArmazenaTolerEsps(dialogs::fTolerSugerida(serie, dialogs::fFaixaTolerInicial()), serie);
}

// The number of teeth spanned of the span module's option 0 as its dialog's
// suggestion and OK leave it.
void dentesSugeridos()
{
    gEstado.gRodaKdentes = 1;
    dialogs::fLimitesKdentes();
    dialogs::sArmazenaKdentes(dialogs::fSugestaoKdentes());
}

const std::vector<Tipo>& tipos()
{
    static const std::vector<Tipo> t = {
        {"cgc", "cgc", nada, {}},
        // The influences with their suggestions and the temperatures of the
        // housing (30 and 45 degrees) and of the wheels (40).
        {"aje", "aje", [] {
             influencias();
             gDadosAjuste.gTempCaixaMedia = 30;
             gDadosAjuste.gTempCaixaMax = 45;
             gDadosAjuste.gTempRodaMedia = 40;
         }, {}},
        // One measured wheel, as the analysis' dialogs take it.
        {"agm", "agm", analiseMedida, {}},
        {"jdr-simples", "jdr", nada, {{329, "0"}, {158, "2"}, {131, "20"}, {132, "40"}, {327, "5"}, {328, "200"}}},
        {"jdr-composto", "jdr", nada,
         {{329, "1"}, {158, "1"}, {131, "20"}, {132, "22"}, {327, "9"}, {328, "200"}, {330, "41"}}},
        {"jdr-par", "jdr", nada, {}, caminhaPar, resultadoPar},
        // An epicyclic train as its steps leave it: the planet circle 78 and
        // the centre distance half of it, row 2 of the options table (the
        // teeth and shifts below), the thicknesses within their box.
        {"jdr-epicicloidal", "jdr", nada,
         {{329, "4"}, {266, "78"}, {64, "39"}, {343, "2"}, {158, "3.9"}, {131, "20"}, {132, "19"}, {269, "-58"}, {118, "2"},
          {145, "7"}, {17, angulo(20)}, {103, "20"}, {12, "0"}, {39, "0"}, {40, "0"}, {44, "44"},
          {45, "42"}, {53, "44"}, {54, "42"}, {50, "35"}, {51, "33"}, {271, "42"}, {169, "3.14"},
          {170, "3.14"}, {154, "0.76"}, {155, "0.76"}, {89, "1"}, {90, "1"}}},
        // The stepped variator with the band of pair ratios its search
        // window offers at first (0.50 to 4.00).
        {"jdr-variador", "jdr", nada,
         {{329, "5"}, {267, "0"}, {265, "A"}, {163, "1000"}, {166, "500"}, {276, "1"}, {131, "20"},
          {132, "40"}, {119, "2"}, {65, "60"}, {145, "7"}, {18, angulo(20)}, {17, angulo(20)}, {118, "2"},
          {12, "0"}, {39, "0"}, {40, "0"}, {44, "44"}, {45, "84"}, {53, "44"}, {54, "84"}, {50, "35"},
          {51, "75"}, {271, "84"}, {169, "3.142"}, {170, "3.142"}, {154, "0.76"}, {155, "0.76"}, {89, "1"},
          {90, "1"}, {159, "0.5"}, {160, "4"}}},
        {"jdr-troca-rodas", "jdr", nada, {}, caminhaTrocaRodas, tabelaDivisao},
        {"jdr-cremalheira", "jdr", nada, {}, caminhaCremalheira, resultadoCremalheira},
        // The tolerance configuration as its window's OK leaves it: function
        // group 2, test group 1, master quality 4; the inspection diameters
        // within their boxes and a face width of 30.
        {"tol", "tol", [] {
             sGravaSetupTOL(2, 1, "4");
             diametrosDeControle();
             dialogs::sOkLargura(30, 0, false);
         }, {}},
        {"dcg", "dcg", [] {
             gGeo.gAnguloHelice1 = gGeo.gAnguloHelice2 = gGeo.gAnguloHelice;
             gGeo.gDiametroY = gGeo.gDiamCabeca1 - gGeo.gModuloNormal;
         }, {}},
        {"dec", "dec", nada, {}},
        {"dia", "dia", nada, {}},
        {"ang", "ang", nada, {}},
        {"dpf", "dpf", nada, {}},
        {"grb", "grb", nada, {}},
        // The allowance typed, no series chosen: no diameter range (11), as
        // the allowance box's OK keeps it.
        {"esp", "esp", [] {
             toleranciaSugerida();
             gDadosTol.gSerieAfastamento = 11;
         }, {}},
        {"diw", "diw", [] {
             toleranciaSugerida();
             dentesSugeridos();
         }, {}},
        {"dim", "dim", [] {
             toleranciaSugerida();
             gGeo.gDiamEsfera = 5.5f;
         }, {}},
        // The centre distance's lower and upper limits as their dialog's
        // suggestion and OK leave them; each wheel's thickness 0.05 mm below
        // its upper value at the least; the temperatures of the housing (30
        // and 45 degrees) and of the wheels (40 and 50).
        {"jef", "jef", [] {
             const ajuste::SugestaoDistCent a = ajuste::fSugestaoDistCentMaxMin();
             ajuste::sOkDistCentMaxMin(a.inferior, a.superior);
             gGeo.gEspessuraMin1 = gGeo.gEspessura1 - 0.05f;
             gGeo.gEspessuraMin2 = gGeo.gEspessura2 - 0.05f;
             gDadosAjuste.gTempCaixaMedia = 30;
             gDadosAjuste.gTempCaixaMax = 45;
             gDadosAjuste.gTempRodaMedia = 40;
             gEntCap.gTemperaturaRodas = 50;
             influencias();
         }, {}},
        {"des", "des", [] {
             test::drawingPair();
             gGeo.gDiamCabeca1 = 88;
             gGeo.gDiamCabeca2 = 168;
             gDadosProjeto[320] = angulo(20);  // the tool's pressure angle
         }, {}},
        {"tpo-fresamento", "tpo", nada,
         {{138, "0"}, {179, "0"}, {180, "0"}, {60, "0"}, {94, "0"}, {131, "40"}, {118, "3"}, {130, "2"},
          {43, "80"}, {103, "30"}, {29, "3"}, {30, "1"}, {195, "70"}, {196, "90"}, {162, "2"}, {177, "2"}}},
        {"inv", "inv", nada, {}, caminhaInvolutometria, resultadoInvolutometria},
    };
    return t;
}

const bool registrados = [] {
    for (const Tipo& t : tipos())
        benchmark::RegisterBenchmark((std::string("BM_Open/") + t.nome).c_str(),
                                     [t](benchmark::State& s) { abre(s, t); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

namespace {

// The rack and pinion's "Grandezas no plano imaginário": the rack and pinion
// walked to its geometry sheet (as the Open benchmark walks it), then the
// window loaded as the sheet's button loads it, its quantities worked out
// (the fillet junction of the pinion and of the rack in the imaginary
// plane), and closed.
void BM_ImaginaryPlaneWindow(benchmark::State& state)
{
    const auto amb = test::modulos::ambienteNovo();
    const auto progressoAntes = platform::installProgress(ui::makeQtProgress());
    if (!caminhaCremalheira() || !amb->messages->shown.empty() || !resultadoCremalheira()) {
        state.SkipWithError("the walk does not reach the rack and pinion's sheet");
        platform::installProgress(progressoAntes);
        return;
    }
    test::esvazia();
    for (auto _ : state) {
        ui::Window* w = ui::WindowRegistry::instance().get("frmImaginarios");
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        if (!w || w->label("lblDiametros", 15)->text().isEmpty()) {
            state.SkipWithError("the window shows no start of the involute");
            break;
        }
        ui::WindowRegistry::instance().unload("frmImaginarios");
        test::esvazia();
        state.ResumeTiming();
    }
    platform::installProgress(progressoAntes);
}
BENCHMARK(BM_ImaginaryPlaneWindow)->Unit(benchmark::kMillisecond);

} // namespace
