// The step scripts of the gear-train kinds that end in a pair or a machine
// ("jdr" kinds 3, 4 and 5): the change gears of a hobbing machine chosen from
// the machine database, the epicyclic train with its options table and the
// pair's dialogs, and the stepped variator of every type with its search, its
// pair menu and the pair's dialogs. Each value is offered by its dialog's own
// limits and suggestion, each OK runs the core function the dialog calls
// (see StepScripts.h).
#include "support/StepScripts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/ModuleSwitch.h"
#include "core/app/ShellTables.h"
#include "core/machining/ChangeGearState.h"
#include "core/machining/ChangeGears.h"
#include "core/machining/MachineChoice.h"
#include "core/machining/MachineDatabase.h"
#include "core/machining/TempoDialogs.h"
#include "core/math/PairGeometry.h"
#include "core/math/ThicknessAllowance.h"
#include "core/numeric/NumberText.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/pair/Qualidade.h"
#include "core/state/ProgramState.h"
#include "core/state/SolucaoVariador.h"
#include "core/trains/Epicyclic.h"
#include "core/trains/GearTrains.h"
#include "core/trains/SetupJDR.h"
#include "core/trains/VariatorSearch.h"
#include "core/trains/Variators.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/Routers.h"

#include "support/FlatSnapshot.h"

namespace zarv::test::roteiros {

using namespace comuns;

namespace {

Oferta lista(int de, int ate, std::optional<double> sugestao)
{
    Oferta o = escolha(de, ate);
    o.sugestao = sugestao;
    return o;
}

// The module's button as the toolbar presses it (routers registered, the
// module's clean state), a main window as at a fresh start, then the kind
// menu's OK.
void iniciaTrem(int tipo)
{
    workflow::registerStepRouters();
    workflow::mainFrame().reset();
    const app::LinhaModulo* m = app::fModuloDaChave("jdr");
    app::sTrocaModulo(*m, m->botao);
    trains::sOkJDRFuncao(tipo);
}

// What the kinds show besides their sheet: the status bar's panels as shown
// (the machine, the number of teeth, the variator's type and the options of
// the pair are written there by the steps and by the restore).
std::string paineis()
{
    std::ostringstream s;
    const workflow::MainFrame& f = workflow::mainFrame();
    for (int p = 1; p <= workflow::kPaineis; ++p)
        if (f.panel(p).visible && !f.panel(p).text.empty())
            s << "painel " << p << ": " << f.panel(p).text << "\n";
    return s.str();
}

// ---- the pair's dialogs of kinds 4 and 5 ---------------------------------------------

// frmQualidade: one of the grades 3 to 12, the suggested one focused; OK
// computes the pair's geometry. The epicyclic train's planet and ring mesh
// below its contact ratio of 1.1 is the window's message, which takes the
// train back to its tooth heights (no grade mends it); a geometry that ends
// on one of its failure exits shows its message and leaves Save off (no
// grade mends it either): the walk ends there, with nothing to save.
SaidaGeometria geometriaDoPar() { return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida; }
Passo qualidadePar()
{
    Passo p = umValor(
        "frmQualidade", "Q", []() -> std::optional<Oferta> { return lista(3, 12, dialogs::fQualidadeSugerida()); },
        [](double v) { dialogs::sAplicaQualidade(static_cast<int>(v), false, geometriaDoPar); });
    p.recusa = [](const Valores& v) -> std::optional<std::string> {
        const dialogs::FimQualidade fim = dialogs::provisional([&] {
            return dialogs::sAplicaQualidade(static_cast<int>(v[0]), false, geometriaDoPar).fim;
        });
        if (fim == dialogs::FimQualidade::Epiciclico && gDadosJogo.gTipoTrem == 4)
            return std::string(dialogs::kMsgRecobrimentoImpossivel);
        if (fim == dialogs::FimQualidade::FalhaGeometria)
            return std::string("a geometria do par falha: Salvar desligado");
        return std::nullopt;
    };
    return p;
}

// The tooth-form steps of a pair after its table, in the data box's order.
std::vector<Passo> passosDoPar()
{
    return {passoFatorKa(),          diametrosUteisCabeca(), passoRaiosCrista(), passoDiametrosPe(),
            espessurasPar(),          extensaoContato(),      qualidadePar()};
}

// The four options of the pair's calculation (flank line, function group,
// test group, protuberance), the file's options suggested.
Oferta ofertaOpcao(int i, const trains::OpcoesJDR& arquivo)
{
    switch (i) {
    case 0: return lista(0, 3, arquivo.linhaFlanco);
    case 1: return lista(0, 3, arquivo.grupoFuncao);
    case 2: return lista(0, 2, arquivo.grupoEnsaio);
    default: return lista(0, 1, arquivo.protuberancia);
    }
}
trains::OpcoesJDR opcoesDe(const Valores& v, std::size_t de)
{
    trains::OpcoesJDR o;
    o.linhaFlanco = static_cast<int>(v[de]);
    o.grupoFuncao = static_cast<int>(v[de + 1]);
    o.grupoEnsaio = static_cast<int>(v[de + 2]);
    o.protuberancia = static_cast<int>(v[de + 3]);
    return o;
}

// ---- kind 4: the epicyclic train -------------------------------------------------------

// frmEpicicloidal: the planet circle, 9 to 1500 mm.
Passo circuloPlanetas()
{
    return umValor(
        "frmEpicicloidal", "dP",
        []() -> std::optional<Oferta> {
            return mostrada(trains::kDiamCentrosPlanMin, trains::kDiamCentrosPlanMax, "###0.000", 3);
        },
        [](double v) { trains::sOkEpicicloidal(v); });
}

// frmRelTransJDR: the total ratio (nine decimals).
Passo relacaoEpicicloidal()
{
    return umValor(
        "frmRelTransJDR", "u",
        []() -> std::optional<Oferta> {
            const trains::LimitesRelacaoJDR l = trains::fLimitesRelacaoJDR();
            return mostrada(l.inferior, l.superior, 9);
        },
        [](double v) { trains::sOkRelacaoJDR(v); });
}

// frmResJDR4: a row of the options table (the assistant's the preferred one)
// and the four options, preselected from the settings file; "&Cálculo
// completo do sistema". An empty table is the window's message.
Passo opcaoEpicicloidal()
{
    Passo p;
    p.janela = "frmResJDR4";
    p.nomes = {"linha", "linha de flanco", "grupo de função", "grupo de ensaio", "protuberância"};
    p.quantos = [] { return 5; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i > 0)
            return ofertaOpcao(i - 1, trains::fOpcoesArquivoJDR());
        const trains::TabelaEpicicloidal t = dialogs::provisional([] { return trains::fTabelaEpicicloidal(); });
        const int n = std::max<int>(1, static_cast<int>(t.linhas.size()));
        return lista(1, n, t.linhaPreferida > 0 ? std::optional<double>(t.linhaPreferida) : std::nullopt);
    };
    p.recusa = [](const Valores&) -> std::optional<std::string> {
        const trains::TabelaEpicicloidal t = dialogs::provisional([] { return trains::fTabelaEpicicloidal(); });
        if (t.linhas.empty())
            return std::string(trains::kMsgSemEpicicloidal);
        return std::nullopt;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const trains::TabelaEpicicloidal t = trains::fTabelaEpicicloidal();
        const int linha = static_cast<int>(v[0]);
        trains::sOkOpcaoEpicicloidal(t.linhas[static_cast<std::size_t>(linha - 1)], linha, opcoesDe(v, 1));
    };
    return p;
}

// ---- kind 5: the stepped variator ----------------------------------------------------------

// frmVariadConfig: the step ratio (five, "1.41" the default) and a network
// the type offers (the type's default selected).
Passo configuracaoVariador()
{
    Passo p;
    p.janela = "frmVariadConfig";
    p.nomes = {"escalonamento", "rede"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 0)
            return lista(0, 4, 2);
        const trains::TipoVariador& t = trains::kVariadores[trains::fTipoVariadorValido(gDadosJogo.gTipoVariador)];
        int redes = 0;
        while (redes < trains::kRedes && t.redes[static_cast<std::size_t>(redes)])
            ++redes;
        return lista(0, redes - 1, t.redePadrao);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        trains::sOkVariadConfig(static_cast<int>(v[0]), static_cast<int>(v[1]));
    };
    return p;
}

// frmRotacoes: the input speed (10 to 10000 rpm, suggested 1750) and the
// highest output speed within the limits the input gives (suggested the
// input), whole numbers.
Passo rotacoes()
{
    Passo p;
    p.janela = "frmRotacoes";
    p.nomes = {"nE", "nS"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0) {
            Oferta o = mostrada(trains::kRotacaoEntradaMin, trains::kRotacaoEntradaMax, "######0", 0);
            o.sugestao = 1750;
            return o;
        }
        const trains::LimitesRotacao l = trains::fLimitesSaida(gDadosJogo.gTipoVariador, static_cast<float>(v[0]));
        Oferta o = mostrada(l.inferior, l.superior, "######0", 0);
        o.sugestao = v[0];
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { trains::sOkRotacoes(v[0], v[1]); };
    return p;
}

// The last search run, with every program-wide value it started from and
// the records it left (the current pair's: geometry and auxiliaries).
struct BuscaGuardada {
    test::FotoPlana antes;
    trains::BuscaVariador busca;
    GeometriaPar geo;
    AuxiliaresCalculo aux;
};

std::optional<BuscaGuardada>& ultimaBusca()
{
    static std::optional<BuscaGuardada> b;
    return b;
}

// Whether a search changed nothing but the records kept with it.
bool soMudouOGuardado(const test::FotoPlana& antes, const test::FotoPlana& depois)
{
    const std::vector<std::string> d = antes.diferencas(depois);
    return std::all_of(d.begin(), d.end(),
                       [](const std::string& x) { return x.starts_with("gGeo.") || x.starts_with("gAux."); });
}

// The search of frmResJDR5 over the band of two scroll values, as
// "&Processar" runs it (the band as its labels show it). The search reads
// the program-wide values alone, and a case asks it three times with the
// same ones (the step's offer, its refusal, its OK), the longest work of a
// variator's case: while every program-wide value is still the one the last
// search started from, its solutions are given again and the records it
// changed are set as it left them, what running it again gives. A search
// that changed anything else is not kept.
trains::BuscaVariador buscaVariador(const Valores& v)
{
    trains::sFaixaRelacaoPar(static_cast<float>(num::parseNumber(trains::fTextoAmpliacao(static_cast<int>(v[0])))),
                             static_cast<float>(num::parseNumber(trains::fTextoReducao(static_cast<int>(v[1])))));
    std::optional<BuscaGuardada>& guardada = ultimaBusca();
    if (guardada && guardada->antes.emVigor()) {
        gGeo = guardada->geo;
        gAux = guardada->aux;
        return guardada->busca;
    }
    guardada.reset();
    test::FotoPlana antes = test::FotoPlana::tira();
    trains::BuscaVariador b =
        trains::fPesquisaVariador(trains::fEntradaVariador(), gDadosJogo.gRelacaoMinPar, gDadosJogo.gRelacaoMaxPar);
    if (soMudouOGuardado(antes, test::FotoPlana::tira()))
        guardada = BuscaGuardada{std::move(antes), b, gGeo, gAux};
    return b;
}

// frmResJDR5: the band ("Ampliação máxima" 1 to 4, "Redução máxima" 1 to 9,
// the window's defaults suggested), "&Processar", and the solution clicked.
// A band without solutions is the window's message; a solution with a pair
// without teeth lists no speeds and leaves "&Cálculo completo" disabled:
// `paraOPar`, the walk goes on to the pair menu and clicks none such; else
// (saved with no pair) any row, whose click the file keeps, Save being on
// since the search.
Passo solucaoVariador(bool paraOPar)
{
    Passo p;
    p.janela = "frmResJDR5";
    p.nomes = {"ampliação", "redução", "solução"};
    p.quantos = [] { return 3; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return lista(1, 4, trains::kAmpPadrao);
        if (i == 1)
            return lista(1, 9, trains::kRedPadrao);
        const auto n = dialogs::provisional([&] { return buscaVariador(v).solucoes.size(); });
        return lista(1, std::max<int>(1, static_cast<int>(n)), std::nullopt);
    };
    p.recusa = [paraOPar](const Valores& v) -> std::optional<std::string> {
        const trains::BuscaVariador b = dialogs::provisional([&] { return buscaVariador(v); });
        if (b.solucoes.empty())
            return std::string(trains::kMsgSemJogoVariador);
        if (!paraOPar)
            return std::nullopt;
        for (const ParVariador& par : b.solucoes[static_cast<std::size_t>(v[2]) - 1])
            if (!par.temDentes())
                return std::string("uma solução com um par sem dentes não tem o cálculo completo");
        return std::nullopt;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        // The window's activation empties both grids and the solution of
        // a showing before (a step gone back to shows it again).
        trains::sLimpaSolucao();
        const trains::BuscaVariador b = buscaVariador(v);
        trains::sFimPesquisaVariador();
        const int linha = static_cast<int>(v[2]);
        trains::sEscolheSolucao(linha, b.solucoes[static_cast<std::size_t>(linha - 1)]);
    };
    return p;
}

// After Open, a variator saved with its solution and no pair chosen: the
// result window's activation searches its band again (the scroll values of
// the band the file keeps) and clicks the row kept as chosen.
void variadorReaberto()
{
    auto& j = gDadosJogo;
    if (gEstado.gSemAvisos != -1 || j.gParVariador != 0)
        return;
    const int linha = trains::fLinhaEscolhidaGuardada();
    const Valores faixa{static_cast<double>(trains::fValorAmpliacao(j.gRelacaoMinPar)),
                        static_cast<double>(trains::fValorReducao(j.gRelacaoMaxPar))};
    trains::sLimpaSolucao();
    const bool guardado = !workflow::fEntradasAlteradas();
    const trains::BuscaVariador b = buscaVariador(faixa);
    if (b.solucoes.empty())
        return;
    trains::sFimPesquisaVariador();
    if (linha >= 1 && static_cast<std::size_t>(linha) <= b.solucoes.size())
        trains::sEscolheSolucao(linha, b.solucoes[static_cast<std::size_t>(linha - 1)]);
    if (guardado)
        workflow::sGuardaEntradas();
}

// frmPar7: a pair of the solution, 1 to P (the first with teeth checked), and the four
// options of its calculation, preselected from the variator's settings file.
Passo parVariador()
{
    Passo p;
    p.janela = "frmPar7";
    p.nomes = {"par", "linha de flanco", "grupo de função", "grupo de ensaio", "protuberância"};
    p.seleciona = [] { trains::sLinhaPreviaVariador(); };
    p.quantos = [] { return 5; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i > 0)
            return ofertaOpcao(i - 1, trains::fOpcoesArquivoJDR(trains::kArquivoSetupJDR5));
        const auto& sv = gSolVariador.gParesSolucao;
        const int pares = std::min<int>(trains::fNumeroPares(gDadosJogo.gTipoVariador), static_cast<int>(sv.size()));
        std::optional<double> primeiro;
        for (int k = pares; k >= 1; --k)
            if (sv[static_cast<std::size_t>(k - 1)].temDentes())
                primeiro = k;
        return lista(1, std::max(1, pares), primeiro);
    };
    // A pair without teeth is shown disabled.
    p.recusa = [](const Valores& v) -> std::optional<std::string> {
        const auto& sv = gSolVariador.gParesSolucao;
        const auto k = static_cast<std::size_t>(v[0]);
        if (k >= 1 && k <= sv.size() && sv[k - 1].temDentes())
            return std::nullopt;
        return std::string("um par sem dentes não pode ser escolhido");
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        trains::sLeSetupJDR(trains::kArquivoSetupJDR5);  // the window's activation
        trains::sOkParVariador(static_cast<int>(v[0]), opcoesDe(v, 1));
    };
    return p;
}

// ---- kind 3: the change gears --------------------------------------------------------------

// frmMaquina: a machine of the database (1 to its count, the first shown),
// the rule of each of its four sums (equal, smaller, larger) and the cutting
// system (0 climb, 1 conventional), each as the window preselects it.
Passo maquina()
{
    Passo p;
    p.janela = "frmMaquina";
    p.nomes = {"máquina", "regra Div z1+z2", "regra Div z3+z4", "regra Dif z1+z2", "regra Dif z3+z4", "sistema"};
    p.quantos = [] { return 6; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 0)
            return lista(1, std::max(1, machining::BaseMaquinas::programa().fContagem()), 1);
        if (i == 5)
            return lista(0, 1, machining::fClimbPrevio() ? 0 : 1);
        const int r = machining::fRegrasPrevias()[static_cast<std::size_t>(i - 1)];
        return lista(0, 2, r >= 0 ? std::optional<double>(r) : std::optional<double>(0));
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const machining::RegistroMaquina m = machining::BaseMaquinas::programa().fLe(static_cast<int>(v[0]));
        std::array<int, 4> regras{};
        for (std::size_t r = 0; r < 4; ++r)
            regras[r] = static_cast<int>(v[r + 1]);
        machining::sEscolheMaquina(m, regras, v[5] == 0);
    };
    return p;
}

// frmZ of the change gears: the wheel's teeth and the prime test against the
// chosen machine's division list (its OK writes the status panel of the
// number of teeth).
Passo dentesTroca()
{
    Passo p;
    p.janela = "frmZ";
    p.nomes = {"z1"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesCampo l = dialogs::fLimitesZ(0, 0.0);
        return mostrada(l.inferior, l.superior, l.mascara, 0);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        dialogs::EntradaPrimo primo;
        if (dialogs::fZTestaPrimo())
            primo.rodas = machining::fRodasDivisoras();
        const dialogs::ValoresZ z = dialogs::sOkZ(dialogs::fAtivacaoZ().transmissaoIgual, v[0], 0.0, primo);
        gravaSlots(dialogs::okTableZ(), dialogs::slotText(z.z1), dialogs::slotText(z.z2));
    };
    return p;
}

// How the change-gear window's last run ended (none: no run since the
// module started), which its message tells the user.
std::optional<machining::FimExecucao> ultimaExecucao;

// The change-gear window's search as its "&Processar" runs it: the settings
// (largest numbers of sets, precision, feed option), the machine's wheel
// lists, the run; an offer of a larger feed is taken while there is one.
void pesquisaTroca(int maxDiv, int maxDif, int rigor)
{
    auto& j = gDadosJogo;
    for (;;) {
        machining::ParametrosExecucao p;
        p.maxDivisao = maxDiv;
        p.maxDiferencial = maxDif;
        p.rigor = rigor;
        p.opcaoAvanco = j.gOpcaoAvancoAxial;  // the option checked, shown or not
        const machining::BaseMaquinas base = machining::BaseMaquinas::programa();
        const auto qDiv = base.fQuantidades(j.gCodMaquina, machining::Trem::Divisao, j.gZMinDiv, j.gZMaxDiv);
        const auto qDif = base.fQuantidades(j.gCodMaquina, machining::Trem::Diferencial, j.gZMinDif, j.gZMaxDif);
        machining::sLimpaTabelas();
        const machining::ExecucaoJogos r = machining::sExecutaJogoRodas(p, qDiv, qDif, {});
        machining::sGuardaTabelas(r);
        ultimaExecucao = r.fim;
        // The offer of the next larger feed answered "Sim": its option clicked.
        if (r.fim == machining::FimExecucao::OfereceAvancoMaior && j.gOpcaoAvancoAxial < 12) {
            machining::sCliqueOpcaoAvanco();
            j.gOpcaoAvancoAxial = static_cast<uint8_t>(j.gOpcaoAvancoAxial + 1);
            continue;
        }
        return;
    }
}

// The change-gear window's activation: the feed option checked (7 when none
// is kept), the ideal ratios, a scroll bar's value from its record.
void ativacaoTroca()
{
    workflow::sHabilitaSalvar();
    auto& j = gDadosJogo;
    if (j.gOpcaoAvancoAxial == 0 || j.gOpcaoAvancoAxial > 12)
        j.gOpcaoAvancoAxial = 7;
    machining::sAtivacaoJogoRodas();
}
int rolagem(int slot, int padrao, int de, int ate)
{
    const std::string& s = gDadosProjeto[static_cast<std::size_t>(slot)];
    if (s.empty())
        return padrao;
    return num::wholeInRange<int>(num::parseNumber(s), de, ate).value_or(padrao);
}

// frmResultJDR: the largest numbers of sets of the division and of the
// differential (10 to 2000), the precision (1 to 9), each scroll bar at its
// record's value (100, 100, 5 when none), and the axial-feed option (1 to
// 12, the one kept checked; a click on another asks the prime's status
// again), then "&Processar".
Passo resultadoTroca()
{
    Passo p;
    p.janela = "frmResultJDR";
    p.nomes = {"máximo divisão", "máximo diferencial", "rigor", "avanço axial"};
    p.seleciona = ativacaoTroca;
    // The feed options are shown for an unavailable prime only; the one
    // checked is what the search reads (and its record keeps) either way.
    p.quantos = [] { return 4; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        switch (i) {
        case 0: return lista(10, 2000, rolagem(328, 100, 10, 2000));
        case 1: return lista(10, 2000, rolagem(334, 100, 10, 2000));
        case 2: return lista(1, 9, rolagem(333, 5, 1, 9));
        default: {
            const int marcada = gDadosJogo.gOpcaoAvancoAxial;
            if (gDadosJogo.gPrimoDisponivel != 0)
                return lista(marcada, marcada, marcada);  // the options hidden
            return lista(1, 12, marcada);
        }
        }
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        auto& j = gDadosJogo;
        if (static_cast<int>(v[3]) != j.gOpcaoAvancoAxial) {
            machining::sCliqueOpcaoAvanco();
            j.gOpcaoAvancoAxial = static_cast<uint8_t>(v[3]);
        }
        pesquisaTroca(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
    };
    // The feed option the record keeps, as the window's activation checks
    // it: 0 or 13 (none checked) opens with option 7 checked. With the prime
    // available the options are hidden and the record keeps the one checked
    // in an earlier walk, which no step can change: the walk's checked one.
    p.digitadoDoRegistro = [](int i, double guardado) {
        if (i != 3)
            return guardado;
        if (gDadosJogo.gPrimoDisponivel != 0)
            return static_cast<double>(gDadosJogo.gOpcaoAvancoAxial);
        return guardado == 0 || guardado > 12 ? 7.0 : guardado;
    };
    return p;
}

// What the change gears show besides their sheet: the status bar's panels
// and the message of the window's last run, if it gave one.
std::string telaTroca()
{
    std::string s = paineis();
    if (ultimaExecucao && *ultimaExecucao != machining::FimExecucao::Concluida)
        s += "mensagem: " + machining::fMensagemExecucao(*ultimaExecucao, gDadosJogo.gOpcaoAvancoAxial) + "\n";
    return s;
}

// After Open the change-gear window is activated and searches by itself
// with the settings the file keeps.
void trocaReaberta()
{
    ativacaoTroca();
    pesquisaTroca(rolagem(328, 100, 10, 2000), rolagem(334, 100, 10, 2000), rolagem(333, 5, 1, 9));
}

// The helix angle of the epicyclic train and of a variator group: the box
// shows no hand (its format and angle only; the hand stays right).
Passo anguloHeliceSemMao()
{
    Passo p = anguloHelice();
    p.quantos = [] { return 2; };
    return p;
}

} // namespace

bool trocaParouNaSuficiencia()
{
    return ultimaExecucao == machining::FimExecucao::DivisaoInsuficiente ||
           ultimaExecucao == machining::FimExecucao::DiferencialInsuficiente;
}

std::vector<Roteiro> roteirosJDRSistemas()
{
    std::vector<Roteiro> r;
    {
        Roteiro t;
        t.modulo = "jdr";
        t.opcao = 3;
        t.extensao = "jdr";
        t.inicia = [] {
            iniciaTrem(3);
            ultimaExecucao.reset();
        };
        t.passos = {maquina(), entradasHob(), dentesTroca(), anguloHelice(), moduloNormal(), resultadoTroca()};
        t.tela = telaTroca;
        t.aoReabrir = trocaReaberta;
        r.push_back(std::move(t));
    }
    {
        Roteiro t;
        t.modulo = "jdr";
        t.opcao = 4;
        t.extensao = "jdr";
        t.inicia = [] { iniciaTrem(4); };
        t.passos = {circuloPlanetas(), relacaoEpicicloidal(), moduloNormal(), anguloPressao(), anguloHeliceSemMao(),
                    opcaoEpicicloidal()};
        for (Passo& p : passosDoPar())
            t.passos.push_back(std::move(p));
        t.tela = paineis;
        r.push_back(std::move(t));
    }
    for (int tipo = 0; tipo < trains::kTiposVariador; ++tipo) {
        Roteiro t;
        t.modulo = "jdr";
        t.opcao = 5;
        t.variante = std::string("variador ") + trains::kVariadores[tipo].titulo;
        t.extensao = "jdr";
        t.inicia = [tipo] {
            iniciaTrem(5);
            trains::sOkMenuVarEsc(tipo);
        };
        t.passos = {configuracaoVariador(), rotacoes()};
        // Each group's module and helix are kept in the group's own slot
        // (119 on, 13 on), which the opening reads; the OK writes the
        // current pair's as well (118, 12).
        const int grupos = trains::fNumeroGrupos(tipo);
        for (int g = 1; g <= grupos; ++g) {
            t.passos.push_back(comSeletor(moduloNormal(), [g] { gDadosJogo.gVariadorModulo = static_cast<uint8_t>(g); }));
            t.passos.back().guardadoEm = {118 + g};
        }
        for (int g = 1; g <= grupos; ++g)
            t.passos.push_back(
                comSeletor(anguloPressao(), [g] { gDadosJogo.gVariadorAngPressao = static_cast<uint8_t>(g); }));
        for (int g = 1; g <= grupos; ++g) {
            t.passos.push_back(
                comSeletor(anguloHeliceSemMao(), [g] { gDadosJogo.gVariadorAngHelice = static_cast<uint8_t>(g); }));
            t.passos.back().guardadoEm = {-1, 12 + g};
        }
        for (int g = 1; g <= grupos; ++g)
            t.passos.push_back(
                comSeletor(distanciaCentros(), [g] { gDadosJogo.gVariadorDistC = static_cast<uint8_t>(g); }));
        // Saved with the solution chosen and no pair (three types: one, two
        // and three groups).
        if (tipo == 0 || tipo == 3 || tipo == 7) {
            Roteiro s = t;
            s.passos.push_back(solucaoVariador(false));
            s.variante += ", sem par";
            s.aoReabrir = variadorReaberto;
            s.tela = paineis;
            r.push_back(std::move(s));
        }
        t.passos.push_back(solucaoVariador(true));
        t.passos.push_back(parVariador());
        for (Passo& p : passosDoPar())
            t.passos.push_back(std::move(p));
        t.tela = paineis;
        r.push_back(std::move(t));
    }
    return r;
}

} // namespace zarv::test::roteiros
