// The step scripts of the geometric analysis ("agm"), the gear trains
// ("jdr") and the machining time ("Tempo"): for each option of the module's
// first window, the steps in the order of its data box, each value offered
// by the dialog's own limits and suggestion, and each OK through the core
// function the dialog calls (see StepScripts.h).
#include "support/StepScripts.h"
#include "support/MeasuredGearAGM.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/app/ModuleSwitch.h"
#include "core/app/ShellTables.h"
#include "core/analysis/AnalysisInputs.h"
#include "core/analysis/AnalysisSetup.h"
#include "core/analysis/AnalysisTable.h"
#include "core/fit/InfluenceDialogs.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/machining/TempoDialogs.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/pair/ResultGeoModulos.h"
#include "core/state/ProgramState.h"
#include "core/trains/GearTrains.h"
#include "core/trains/RatioSearch.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/Routers.h"

namespace zarv::test::roteiros {

using namespace comuns;

namespace {

// The decimals of a limit text ("0.010" three, "400" none).
// The module's button, as the toolbar presses it: the module's clean state
// and its resets, its data box and its first window.
void botaoModulo(const char* modulo)
{
    // The step routers the program starts with (each OK's next step runs its
    // module's router, which marks the calculation open).
    workflow::registerStepRouters();
    const app::LinhaModulo* m = app::fModuloDaChave(modulo);
    app::sTrocaModulo(*m, m->botao);
}

int casasDe(const std::string& t)
{
    const auto p = t.find('.');
    return p == std::string::npos ? 0 : static_cast<int>(t.size() - p - 1);
}

// ---- "Tempo" ----------------------------------------------------------------------

// frmAvancoD at its use (gEtapaAvanco): one or two feeds or speeds.
Passo avancoDuplo(uint8_t etapa)
{
    Passo p;
    p.janela = "frmAvancoD";
    p.nomes = {"valor 1", "valor 2"};
    p.quantos = [] { return machining::fTextosAvancoD().segundoCampo ? 2 : 1; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const machining::SugestoesAvancoD s = machining::fSugestoesAvancoD();
        const std::optional<dialogs::ShownLimits> l = machining::fLimitesAvancoD(i, s);
        if (!l)
            return std::nullopt;
        // The passes of shaping are whole; the other fields take the decimals of their limits, three at least.
        const int casas = gDadosTempo.gEtapaAvanco == 2 ? 0 : std::max({3, casasDe(l->lower), casasDe(l->upper)});
        Oferta o = mostrada(l->lower, l->upper, casas);
        if (const auto t = machining::fSugestaoAvancoD(i, s))
            o.sugestao = num::parseNumber(*t);
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { machining::sOkAvancoD(v[0], v.size() > 1 ? v[1] : 0.0); };
    p.seleciona = [etapa] { gDadosTempo.gEtapaAvanco = etapa; };
    return p;
}

// frmAvancoS at its use (gModoAvancoS 0 or -1).
Passo avancoSimples(int16_t modo)
{
    Passo p;
    p.janela = "frmAvancoS";
    p.nomes = {"valor"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const auto f = machining::fFaixaAvancoS();
        if (!f)
            return std::nullopt;
        Oferta o = mostrada(f->inferior, f->superior, f->mascara, 3);
        o.sugestao = comoMostrado(num::roundDecimals(f->sugestao, 3), "0.000");
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { machining::sOkAvancoS(v[0]); };
    p.seleciona = [modo] { gDadosTempo.gModoAvancoS = modo; };
    return p;
}

// frmKdentes in the machining time: pieces at once (gModoKdentes 0) or passes (-1).
Passo contagem(int16_t modo)
{
    Passo p;
    p.janela = "frmKdentes";
    p.nomes = {"n"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesKdentes l = dialogs::provisional([] { return dialogs::fLimitesKdentes(); });
        Oferta o = mostrada(l.inferior, l.superior, "##0", 0);
        o.sugestao = dialogs::provisional([] {
            dialogs::fLimitesKdentes();
            return dialogs::fSugestaoKdentes();
        });
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int16_t k = dialogs::fKdentesDigitado(v[0]);
        const dialogs::OkRow* row = dialogs::okKdentes();
        dialogs::sArmazenaKdentes(k);
        if (row)
            dialogs::sGravaSlotsOk(*row, std::to_string(k), {});
    };
    p.seleciona = [modo] { gEstado.gModoKdentes = modo; };
    return p;
}

// frmVida in the machining time: the passive and manual times, 0 to 1000 min.
Passo temposPassivos()
{
    Passo p;
    p.janela = "frmVida";
    p.nomes = {"Tp"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesNum l = dialogs::fLimitesTemposPassivos();
        Oferta o = mostrada(num::generalText(l.inferior), num::generalText(l.superior), 3);
        o.sugestao = 0;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkVidaTempo(v[0]); };
    return p;
}

// frmErroCruz in the machining time: the Brinell hardness, 100 to 450.
Passo durezaBrinell()
{
    return umValor(
        "frmErroCruz", "HB",
        []() -> std::optional<Oferta> {
            const ajuste::LimitesInfluencia l = ajuste::fLimitesDureza();
            Oferta o = mostrada(num::generalText(l.inferior), num::generalText(l.superior), 3);
            o.sugestao = l.sugestao;
            return o;
        },
        [](double v) {
            ajuste::sOkInfluencia(ajuste::Influencia::ErroCruz, static_cast<float>(v));
        });
}

// The dialog of each router step of "Tempo" (sNavegaTempo) with its selector.
Passo passoTempo(int passo)
{
    switch (passo) {
    case 1: return numeroDentes();
    case 2: return moduloNormal();
    case 3: return comSeletor(anguloHelice(), [] { gEstado.gEditaMembro2 = 0; });
    case 4: return entradasHob();
    case 5: return diametroCabeca();
    case 6: return extensaoContato();
    case 7: return comuns::largura();
    case 8: return avancoDuplo(0);
    case 9: return avancoSimples(0);
    case 10: return avancoDuplo(1);
    case 11: return avancoSimples(-1);
    case 12: return contagem(0);
    case 13: return temposPassivos();
    case 14: return comSeletor(anguloHelice(), [] { gEstado.gEditaMembro2 = -1; });
    case 15: return avancoDuplo(2);
    case 16: return anguloChanfro();
    case 17: return durezaBrinell();
    case 18: return contagem(-1);
    case 19: return avancoDuplo(3);
    default: return {};
    }
}


// ---- "agm" ------------------------------------------------------------------------

bool parAGM() { return gOpcoes.gOpcaoAGM != 0; }

// A step the data box skips under `aplica` false (the OK before it goes on
// past it): no value, no OK.
Passo seAplica(Passo p, std::function<bool()> aplica)
{
    auto quantos = p.quantos;
    p.quantos = [quantos, aplica] { return aplica() ? quantos() : 0; };
    auto ok = p.ok;
    p.ok = [ok](const Valores& v, const std::vector<bool>& s) {
        if (!v.empty())
            ok(v, s);
    };
    return p;
}

// A step that measures the gear in hand: value i is what the gear shows
// (the dialog's limits and suggestion kept as it shows them).
Passo medido(Passo p, std::function<double(int i)> medida)
{
    auto oferta = p.oferta;
    p.oferta = [oferta, medida](int i, const Valores& v) -> std::optional<Oferta> {
        std::optional<Oferta> o = oferta(i, v);
        if (o)
            o->medida = medida(i);
        return o;
    };
    return p;
}

// The refusal the measurement dialogs show for data that would divide by zero.
std::function<std::optional<std::string>(const Valores&)> recusaDivisao(bool comModulo, bool comDiametro = true)
{
    return [=](const Valores&) { return analysis::fRecusaDivisaoAGM(comModulo, comDiametro); };
}

Passo diametroHelice()
{
    Passo p = umValor(
        "frmDiamHel", "dh",
        []() -> std::optional<Oferta> {
            const analysis::Limites l = dialogs::provisional([] { return analysis::fLimitesDiamHel(); });
            return mostrada(l.inferior, l.superior, "###0.000", 3);
        },
        [](double v) {
            const float dh = static_cast<float>(v);
            analysis::sOkDiamHel(dh);
            dialogs::sGravaSlotsOk(*analysis::okDiamHel(), dialogs::slotText(dh), {});
        });
    p.recusa = recusaDivisao(false, false);
    return p;
}

// frmKdentes in the analysis: k within the module bounds of the search.
Passo dentesMedidos()
{
    return dentesAbrangidos(false);
}

Passo dimensaoWAGM()
{
    return umValor(
        "frmWk", "Wk",
        []() -> std::optional<Oferta> {
            const dialogs::FaixaWkAGM f = dialogs::provisional([] { return dialogs::fFaixaWkAGM(); });
            return mostrada(f.inferior, f.superior, "##0.000", 3);
        },
        [](double v) {
            const float W = static_cast<float>(v);
            const dialogs::OkRow* row = dialogs::okWk();
            dialogs::sArmazenaWk(W);
            if (row)
                dialogs::sGravaSlotsOk(*row, dialogs::slotText(W), {});
        });
}

Passo dimensaoWMenos1()
{
    return umValor(
        "frmWkMenos1", "Wk-1",
        []() -> std::optional<Oferta> {
            const analysis::Limites l = dialogs::provisional([] { return analysis::fLimitesWkMenos1(); });
            return mostrada(l.inferior, l.superior, "##0.000", 3);
        },
        [](double v) {
            const float w = static_cast<float>(v);
            analysis::sOkWkMenos1(w);
            dialogs::sGravaSlotsOk(*analysis::okWkMenos1(), dialogs::slotText(w), {});
        });
}

Passo jogoMedido()
{
    return umValor(
        "frmJogoMedido", "jt",
        []() -> std::optional<Oferta> {
            const analysis::LimitesJogo l = dialogs::provisional([] { return analysis::fLimitesJogoMedido(); });
            Oferta o = mostrada(l.inferior, l.superior, "#0.000", 3);
            o.sugestao = comoMostrado(l.sugestao, "#0.000");
            return o;
        },
        [](double v) {
            analysis::sOkJogoMedido(static_cast<float>(v));
            dialogs::sGravaSlotsOk(*analysis::okJogoMedido(), dialogs::slotText(gGeo.gJogoMedido), {});
        });
}

// frmQualidAGM: one button per grade, 3 to 12.
Passo qualidadeAGM()
{
    return umValor(
        "frmQualidAGM", "qualidade",
        []() -> std::optional<Oferta> {
            Oferta o = escolha(3, 12);
            o.sugestao = analysis::fSugestaoQualidAGM();
            return o;
        },
        [](double v) {
            const int g = static_cast<int>(v);
            analysis::sOkQualidAGM(g);
            if (const dialogs::OkRow* row = analysis::okQualidAGM())
                dialogs::sGravaSlotsOk(*row, std::to_string(g), {});
        });
}

Passo precisaoInstrumento()
{
    return umValor(
        "frmPrecInstr", "precisão",
        []() -> std::optional<Oferta> {
            Oferta o = mostrada(analysis::kPrecisaoMin, analysis::kPrecisaoMax, 3);
            o.sugestao = num::parseNumber(analysis::kPrecisaoSugestao);
            return o;
        },
        [](double v) {
            const float x = static_cast<float>(v);
            analysis::sOkPrecInstr(x);
            dialogs::sGravaSlotsOk(*analysis::okPrecInstr(), dialogs::slotText(x), {});
        });
}

// The two-value dialogs of the tips and roots: wheel 1, and wheel 2 of a pair.
Passo cristasAGM()
{
    Passo p;
    p.janela = "frmDimCristas";
    p.nomes = {"Ma1", "Ma2"};
    p.quantos = [] { return parAGM() ? 2 : 1; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        // Spans that give no module above 0: the box says so and shows no
        // limits (those it would work out lie below 0).
        if (analysis::fRecusaDivisaoAGM(true))
            return std::nullopt;
        const analysis::Limites l = dialogs::provisional([i] { return analysis::fLimitesCristas(i); });
        Oferta o = mostrada(l.inferior, l.superior, "###0.000", 3);
        o.inferior = std::max(o.inferior, 0.001);  // a dimension of 0 empties the field
        return o;
    };
    p.recusa = recusaDivisao(true);
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const float m1 = static_cast<float>(v[0]), m2 = v.size() > 1 ? static_cast<float>(v[1]) : 0.0f;
        analysis::sOkCristas(m1, m2);
        dialogs::sGravaSlotsOk(*analysis::okCristas(), dialogs::slotText(m1),
                               v.size() > 1 ? dialogs::slotText(m2) : std::string());
    };
    return p;
}

Passo espessuraCabecaAGM()
{
    Passo p;
    p.janela = "frmEspCab";
    p.nomes = {"Snca1", "Snca2"};
    p.quantos = [] { return parAGM() ? 2 : 1; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const double bruto = dialogs::provisional([i] { return analysis::fLimiteEspCab(i); });
        const auto superior = analysis::fSuperiorEspCab(bruto);
        if (!superior)
            return std::nullopt;  // the tip beyond the pointed tooth: the data do not fit
        return mostrada("0.000", dialogs::showLimits(0, *superior, "##0.000").upper, 3);
    };
    p.recusa = recusaDivisao(true);
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        analysis::sOkEspCab(static_cast<float>(v[0]), v.size() > 1 ? static_cast<float>(v[1]) : 0.0f);
    };
    return p;
}

Passo raizesAGM()
{
    Passo p;
    p.janela = "frmDimRaizes";
    p.nomes = {"Mf1", "Mf2"};
    p.quantos = [] { return parAGM() ? 2 : 1; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const auto l = dialogs::provisional([i] { return analysis::fLimitesRaizes(i); });
        if (!l)
            return std::nullopt;  // the data do not fit
        Oferta o = mostrada(l->inferior, l->superior, "###0.0", 1);
        o.inferior = std::max(o.inferior, 0.1);
        return o;
    };
    p.recusa = recusaDivisao(true);
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        analysis::sOkRaizes(static_cast<float>(v[0]), v.size() > 1 ? static_cast<float>(v[1]) : 0.0f);
    };
    return p;
}

// The rows of the table of options as "&Classifica Erro" shows them (the
// smallest error first).
std::vector<analysis::LinhaTabelaAGM> linhasPorErro()
{
    auto linhas = analysis::fLinhasTabelaAGM();
    analysis::sOrdenaLinhasAGM(linhas, 8);
    return linhas;
}

// The OK of the table with row `linha` (and the adjustment's angle for a
// helical gear), as the window's OK runs it.
bool confirmaLinhaAGM(const analysis::LinhaTabelaAGM& linha)
{
    analysis::fEscolheLinhaAGM(linha, false);
    std::optional<std::string> helice;
    if (gGeo.gAnguloHelice != 0) {
        const analysis::AjusteHeliceAGM a = analysis::fAjusteHeliceAGM(linha);
        helice = analysis::fAnguloAjusteAGM(a, a.posicao);
    }
    return analysis::sConfirmaOpcaoAGM(linha, helice);
}

// Whether the option's geometry completes, the calculation's data put back
// afterwards: a geometry that ends early (no usable tip of wheel 1 found,
// the roots of wheel 2 too small, the tips incompatible) shows its message
// and leaves Save off, and the user chooses another row.
bool geometriaDaLinhaCompletaAGM(const analysis::LinhaTabelaAGM& linha)
{
    const GeometriaPar geo = gGeo;
    const PerfilReferencia perfil = gPerfilRef;
    const EntradasCapacidade cap = gEntCap;
    const ResultadosGerais ger = gResGer;
    const DadosTolerancia tol = gDadosTol;
    const DadosAjuste ajuste = gDadosAjuste;
    const DadosJogoRodas jogo = gDadosJogo;
    const DadosDesenho des = gDadosDes;
    const EstadoPrograma estado = gEstado;
    const AuxiliaresCalculo aux = gAux;
    const RegistroProjeto projeto = gDadosProjeto;
    const bool completa = confirmaLinhaAGM(linha);
    gGeo = geo;
    gPerfilRef = perfil;
    gEntCap = cap;
    gResGer = ger;
    gDadosTol = tol;
    gDadosAjuste = ajuste;
    gDadosJogo = jogo;
    gDadosDes = des;
    gEstado = estado;
    gAux = aux;
    gDadosProjeto = projeto;
    return completa;
}

// frmResultAGM: a row of the table of options (sorted by error) (refused when the row lies
// outside the acceptance index or the shifts; a row whose geometry does not
// complete is taken, its failure shown and Save left off), confirmed with the
// row's own helix angle (the adjustment window's starting position).
Passo opcaoAGM()
{
    Passo p;
    p.janela = "frmResultAGM";
    p.nomes = {"opção"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const auto linhas = linhasPorErro();
        if (linhas.empty())
            return std::nullopt;
        return escolha(0, static_cast<int>(linhas.size()) - 1);
    };
    p.recusa = [](const Valores& v) -> std::optional<std::string> {
        const auto linhas = linhasPorErro();
        const auto& linha = linhas[static_cast<std::size_t>(v[0])];
        const analysis::EscolhaAGM e =
            dialogs::provisional([&] { return analysis::fEscolheLinhaAGM(linha, false); });
        if (e != analysis::EscolhaAGM::Valida)
            return std::string(analysis::fMensagemEscolhaAGM(e));
        return std::nullopt;
    };
    p.falhaAposOk = [](const Valores& v) -> std::optional<std::string> {
        const auto linhas = linhasPorErro();
        if (!geometriaDaLinhaCompletaAGM(linhas[static_cast<std::size_t>(v[0])]))
            return std::string("a geometria da opção não se completa (Salvar desligado)");
        return std::nullopt;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const auto linhas = linhasPorErro();
        confirmaLinhaAGM(linhas[static_cast<std::size_t>(v[0])]);
    };
    return p;
}

// ---- "jdr" ------------------------------------------------------------------------

// frmRelTransJDR: the total ratio (nine decimals).
Passo relacaoTotal()
{
    Passo p;
    p.janela = "frmRelTransJDR";
    p.nomes = {"u"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const trains::LimitesRelacaoJDR l = trains::fLimitesRelacaoJDR();
        return mostrada(l.inferior, l.superior, 9);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { trains::sOkRelacaoJDR(v[0]); };
    return p;
}

int estagiosJDR() { return gDadosJogo.gTipoTrem == 1 ? 2 : 1; }

// The search of the ratio window with its settings, as its "&Processar"
// runs it: the settings stored, the sets found into the table.
void pesquisaJDR(int rigor, int maximo, const std::string& z12, const std::string& z34)
{
    const int estagios = estagiosJDR();
    const trains::CondicoesSoma cond = trains::sCondicoesSomaJDR(estagios, z12, z34);
    trains::sGravaParametrosJDR(estagios, rigor, maximo, cond);
    trains::sLimpaTabelaJDR();
    const auto faixa = trains::fFaixaDentes(gGeo.gNumDentes1, gGeo.gNumDentes2);
    const double u = gDadosJogo.gRelacaoJDR;
    if (u != 0 && faixa) {
        const float erro = trains::fErroAdmissivel(rigor);
        const trains::Pesquisa p = estagios == 1
                                       ? trains::fPesquisaUmEstagio(u, *faixa, erro, maximo)
                                       : trains::fPesquisaDoisEstagios(u, *faixa, erro, maximo, cond.z12, cond.z34);
        if (!p.jogos.empty())
            trains::sGuardaTabelaJDR(p, estagios == 2);
    }
    trains::sResultadoJDRMostrado();
}

// The ratio window frmResultJDR: precision 1 to 9 (suggested 5), the largest
// number of results 100 to 2000 by hundreds (suggested 200), with two stages
// the tooth sums z1 + z2 and z3 + z4 (0 free). A tooth range that cannot give
// the ratio sends the module back to the range (the window's message).
Passo pesquisaRelacao()
{
    Passo p;
    p.janela = "frmResultJDR";
    p.nomes = {"rigor", "máximo / 100", "z1 + z2", "z3 + z4"};
    p.quantos = [] { return estagiosJDR() == 2 ? 4 : 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        Oferta o;
        switch (i) {
        case 0: o = escolha(trains::kRigorMin, trains::kRigorMax); o.sugestao = trains::kRigorPadrao; break;
        case 1:
            o = escolha(trains::kMaxResultadosMin / 100, trains::kMaxResultadosMax / 100);
            o.sugestao = trains::kMaxResultadosPadrao / 100;
            break;
        default:
            // A sum of two wheels, or none (0): the boxes take any whole
            // number up to the largest condition.
            o = escolha(0, trains::kCondicaoSomaMax);
            o.sugestao = 0;
            break;
        }
        return o;
    };
    p.recusa = [](const Valores&) -> std::optional<std::string> {
        const auto faixa = trains::fFaixaDentes(gGeo.gNumDentes1, gGeo.gNumDentes2);
        if (faixa && trains::fFaixaAtende(gDadosJogo.gRelacaoJDR, *faixa, estagiosJDR()))
            return std::nullopt;
        return std::string(trains::kMsgRodasInsuficientes);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        auto soma = [&](std::size_t i) { return v.size() > i && v[i] != 0 ? num::generalText(v[i]) : std::string(); };
        pesquisaJDR(static_cast<int>(v[0]), 100 * static_cast<int>(v[1]), soma(2), soma(3));
    };
    return p;
}

// After Open the ratio window searches by itself with the stored settings.
void pesquisaReaberta()
{
    if (!trains::sPesquisaPedida())
        return;
    const bool dois = estagiosJDR() == 2;
    pesquisaJDR(trains::fRigorGuardado(gDadosProjeto[327]), trains::fMaxResultadosGuardado(gDadosProjeto[328]),
                dois ? trains::fTextoCondicaoSoma(gDadosProjeto[330]) : std::string(),
                dois ? trains::fTextoCondicaoSoma(gDadosProjeto[331]) : std::string());
}

} // namespace

Passo passoLargura() { return largura(); }
void botaoDoModulo(const char* modulo) { botaoModulo(modulo); }

std::vector<Roteiro> roteirosTempo()
{
    // Operation, feed kind, tool kind, table direction, workpiece form: every
    // choice frmTempoFuncao offers for the operation (the others disabled).
    struct Configuracao {
        int operacao, avanco, ferramenta, direcao, formato;
        const char* variante;
    };
    static const Configuracao kConfiguracoes[] = {
        {0, 0, 0, 0, 0, "axial"},
        {0, 1, 0, 0, 0, "radial"},
        {0, 2, 0, 0, 0, "tangencial, caracol"},
        {0, 2, 1, 0, 0, "tangencial, bits"},
        {1, 0, 0, 0, 0, ""},
        {2, 0, 0, 0, 0, "diagonal, disco"},
        {2, 0, 0, 0, 1, "diagonal, eixo"},
        {2, 0, 0, 1, 0, "longitudinal, disco"},
        {2, 0, 0, 1, 1, "longitudinal, eixo"},
        {2, 0, 0, 2, 0, "transversal, disco"},
        {2, 0, 0, 2, 1, "transversal, eixo"},
    };
    std::vector<Roteiro> r;
    for (const Configuracao& c : kConfiguracoes) {
        Roteiro t;
        t.modulo = "Tempo";
        t.opcao = c.operacao;
        t.variante = c.variante;
        t.extensao = "tpo";
        t.inicia = [c] {
            botaoModulo("Tempo");
            machining::sAtivacaoTempoFuncao();
            machining::sEscolheOperacao(c.operacao);
            machining::sEscolheTipoAvanco(c.avanco);
            machining::sEscolheFerramenta(c.ferramenta);
            machining::sEscolheDirecao(c.direcao);
            machining::sEscolheFormato(c.formato);
            machining::sOkTempoFuncao();
        };
        // The steps of the data box's buttons in their order (one step per
        // button). Shaping's two buttons of step 8 open the feeds' dialog,
        // whose OK goes on to the angular feeds of its second row (step 19).
        int anterior = -1;
        for (int botao = 1;; ++botao) {
            const int16_t passo = workflow::fPassoBotaoTempo(c.operacao, c.avanco, c.direcao, botao);
            if (passo < 0)
                break;
            if (passo != anterior)
                t.passos.push_back(passoTempo(passo));
            else if (passo == 8)
                t.passos.push_back(passoTempo(19));
            anterior = passo;
        }
        r.push_back(std::move(t));
    }
    return r;
}

std::vector<Roteiro> roteirosAGM()
{
    // One wheel or the pair, module or diametral pitch; the groups of the
    // flank line, function, test, protuberance and full root radius turn
    // through their values so that each is met.
    std::vector<Roteiro> r;
    for (int caso = 0; caso < 4; ++caso) {
        analysis::ConfigAGM c;
        c.funcao = caso / 2 == 0 ? 0 : 1;
        c.sistema = caso % 2;
        c.modifHelice = caso % 4;
        c.grupoFuncao = (caso + 1) % 4;
        c.grupoEnsaio = caso % 3;
        c.protuberancia = caso % 2;
        c.raioTotal = caso / 2;
        Roteiro t;
        t.modulo = "agm";
        t.opcao = c.funcao;
        t.variante = std::string(c.sistema ? "diametral pitch" : "módulo") + ", flanco " +
                     std::to_string(c.modifHelice) + ", grupos " + std::to_string(c.grupoFuncao) + "/" +
                     std::to_string(c.grupoEnsaio) + ", protuberância " + std::to_string(c.protuberancia) +
                     ", raio total " + std::to_string(c.raioTotal);
        t.extensao = "agm";
        t.inicia = [c] {
            agm::esquece();
            botaoModulo("agm");
            analysis::sLimpaCaixaAGM();
            analysis::sOkAGMFuncao(c);
        };
        // The geometry sheet as its window shows it (its profile generation
        // may find no flank junction: no sheet, Save off).
        t.tela = [] {
            workflow::UiEdits e;
            std::string s = results::sPreencheResultGeoAGM(e) ? "" : "sem folha\n";
            for (const auto& c : e.controls)
                if (c.caption)
                    s += c.control + "(" + std::to_string(c.index) + ")=" + *c.caption + "\n";
            return s;
        };
        auto helical = [] { return gGeo.gAnguloHelice != 0; };
        // The teeth and the helix as measured are drawn from their dialogs;
        // the rest of the gear follows from them and from the analysis's
        // ranges (support/MeasuredGearAGM.h), and each later step types
        // what that gear shows.
        t.passos = {anguloHelice(),
                    numeroDentes(),
                    seAplica(medido(distanciaCentros(), [](int) { return agm::distanciaCentros(); }), parAGM),
                    seAplica(medido(diametroHelice(), [](int) { return agm::diametroHelice(); }), helical),
                    seAplica(comuns::largura(), [helical] { return parAGM() || helical(); }),
                    medido(dentesMedidos(), [](int) { return static_cast<double>(agm::dentesMedidos()); }),
                    medido(dimensaoWAGM(), [](int) { return agm::vao(gGeo.gKMedido); }),
                    medido(dimensaoWMenos1(), [](int) { return agm::vao(gGeo.gKMedido - 1); }),
                    seAplica(medido(jogoMedido(), [](int) { return agm::jogo(); }), parAGM),
                    qualidadeAGM(),
                    precisaoInstrumento(),
                    medido(cristasAGM(), [](int i) { return agm::cristas(i); }),
                    medido(espessuraCabecaAGM(), [](int i) { return agm::espessuraCabeca(i); }),
                    medido(raizesAGM(), [](int i) { return agm::raizes(i); }),
                    opcaoAGM()};
        r.push_back(std::move(t));
    }
    return r;
}

std::vector<Roteiro> roteirosJDR()
{
    std::vector<Roteiro> r;
    // The ratio tables of one and two stages: the ratio, the tooth range,
    // the search window.
    for (int tipo : {0, 1}) {
        Roteiro t;
        t.modulo = "jdr";
        t.opcao = tipo;
        t.extensao = "jdr";
        t.inicia = [tipo] {
            botaoModulo("jdr");
            trains::sOkJDRFuncao(tipo);
        };
        t.passos = {relacaoTotal(), numeroDentes(), pesquisaRelacao()};
        t.aoReabrir = pesquisaReaberta;
        r.push_back(std::move(t));
    }
    return r;
}

} // namespace zarv::test::roteiros
