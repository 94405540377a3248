// The restore of ".jdr" files: the kinds whose restore is built, the check
// of a file's values and the data box, geometry and search of the kind.
#include "core/project/RestoreJDR.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/loadcap/LarguraContato.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/RelacaoTransmissao.h"
#include "core/machining/ChangeGears.h"
#include "core/machining/MachineChoice.h"
#include "core/math/PairDiameters.h"
#include "core/math/PairGeometry.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/PairDialogs.h"
#include "core/pair/Qualidade.h"
#include "core/pair/ToothHeight.h"
#include "core/pair/ToolTipRoot.h"
#include "core/project/FileValuesScope.h"
#include "core/project/RestoreCGC.h"
#include "core/project/RestoreFrame.h"
#include "core/project/RestoreJDR6.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/state/SolucaoVariador.h"
#include "core/trains/Epicyclic.h"
#include "core/trains/GearTrains.h"
#include "core/trains/PairOptions.h"
#include "core/trains/RatioSearch.h"
#include "core/trains/SetupJDR.h"
#include "core/trains/Variators.h"
#include "core/trains/VariatorSearch.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/UiEdits.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::trains {

namespace {

constexpr int kSlotTipo = 329;
constexpr int kSlotRelacao = 158;
constexpr const char* kBotoes = "cmdJDRAltera";
constexpr const char* kRotulos = "lblCxDados";

// Kinds whose restore is built.
bool restauravel(int tipo) { return tipo >= 0 && tipo <= 6; }

std::optional<double> numero(const std::string& t)
{
    const auto v = num::parseWholeText(t);
    if (t.empty() || !v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

// The theoretical normal tooth thicknesses of both wheels.
void espessurasTeoricas()
{
    const double tanAlfa = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    gGeo.gEspessuraTeorica1 =
        static_cast<float>((2.0 * gGeo.gDesloc1 * tanAlfa + 3.141592654 / 2.0) * gGeo.gModuloNormal);
    gGeo.gEspessuraTeorica2 =
        static_cast<float>((2.0 * gGeo.gDesloc2 * tanAlfa + 3.141592654 / 2.0) * gGeo.gModuloNormal);
}

// A file keeps no bearing distance or wheel temperature of the fit and the
// backlash: 1.2 times the face width (one decimal) and 50 degrees C.
void padroesAjuste()
{
    if (gDadosAjuste.gDistMancais == 0)
        gDadosAjuste.gDistMancais = static_cast<float>(num::roundDecimals(1.2 * gGeo.gLarguraDentado, 1));
    if (gEntCap.gTemperaturaRodas == 0)
        gEntCap.gTemperaturaRodas = 50;
}

// The geometry finish of every kind but the ratio searches: the theoretical
// thicknesses (a pair by ratio and centre distance has its allowances
// derived before), the defaults above, the result-window code, the complete
// geometry without warning boxes and its sheet through the geometry option
// of the result selector. A failed calculation leaves no sheet and, where
// the sheet is the kind's result, Save disabled.
bool geometria(char janela, bool salvarPelaFolha = true)
{
    espessurasTeoricas();
    padroesAjuste();
    gEstado.gJanelaResultado.assign(1, janela);
    const int16_t avisos = gEstado.gSemAvisos;
    gEstado.gSemAvisos = -1;
    const bool calculado =
        sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida == SaidaGeometria::Completa;
    gEstado.gSemAvisos = avisos;
    if (!calculado) {
        if (salvarPelaFolha)
            workflow::sDesabilitaSalvar();
        return false;
    }
    workflow::UiEdits tab;
    tab.on("frmSelecaoRes", "optResGeo").select = true;
    workflow::applyEdits(tab);
    return true;
}

// A tool tip radius the thickness step's "r. máx" took is a single of more
// digits than a record holds (12 characters: 0.000275731465 is kept as
// 0.0002757315): the largest radius worked out again for the file's
// thicknesses and roots, where it writes as the file's text, is the one the
// calculation took, and its tick is put back, so that a step gone back to
// after opening goes on as it did before the save (a thickness changed moves
// the radius again). Any other radius and tick stay as they were: the
// 0.001 the fillet of the opening's calculation made of a radius of 0 is
// that radius, when the largest is 0 too.
void raiosDoMaximoComoCalculados()
{
    const std::array<float, 2> maiores = dialogs::provisional([] {
        // The reference radii, as the steps before left them (the driven
        // wheel's as its usable-tip box does: no file keeps it).
        sCalculaDiametros();
        dialogs::sRaioRefMovidaDiamUtilCab();
        dialogs::gravaFatoresRaioCrista();
        gPerfilRef.gRaioCristaMax1 = gPerfilRef.gRaioCristaMax2 = -1;
        dialogs::raiosCristaEspessuras();
        return std::array<float, 2>{gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2};
    });
    float* raios[2] = {&gPerfilRef.gRaioCrista1, &gPerfilRef.gRaioCrista2};
    int16_t* marcas[2] = {&gPerfilRef.gRaioCristaMax1, &gPerfilRef.gRaioCristaMax2};
    for (std::size_t w = 0; w < 2; ++w) {
        if (fRaioCristaDoPasso(static_cast<int>(w)) != maiores[w] &&
            gDadosProjeto[154 + w] == dialogs::slotText(maiores[w]))
            *raios[w] = maiores[w];
        if (dialogs::raioDoMaximo(maiores[w], *raios[w]))
            *marcas[w] = -1;
    }
}

// Rows 4 to 17 of a stage's box (frmJDR2 and frmJDR4 alike): angles, tip
// factors, diameters, thicknesses, face width and quality grade.
void rotulosDoPar(project::CaixaRestauro& c)
{
    const GeometriaPar& g = gGeo;
    const UnidadesAngulos& u = gUnidAng;
    c.angulo(4, 4, g.gAnguloPressao, u.gUnidAngPressao, "Angulo de perfil normal");
    c.angulo(5, 5, g.gAnguloHelice, u.gUnidAngHelice, "Angulo de hélice");
    c.rotulo(6, gPerfilRef.gKa1, "0.000");
    c.rotulo(7, gPerfilRef.gKa2, "0.000");
    c.rotulo(8, g.gDiamUtilCab1, "###0.000");
    c.rotulo(9, g.gDiamUtilCab2, "###0.000");
    c.rotulo(10, gPerfilRef.gRaioCrista1, "#0.000");
    c.rotulo(11, gPerfilRef.gRaioCrista2, "#0.000");
    c.rotulo(12, g.gDiamPe1, "###0.000");
    c.rotulo(13, g.gDiamPe2, "###0.000");
    c.rotulo(14, g.gEspessura1, "###0.000");
    c.rotulo(15, g.gEspessura2, "###0.000");
    c.rotulo(16, g.gLarguraDentado, "###0.000");
    c.rotulo(17, gDadosTol.gQualidade, "#0");
}

// One stage by ratio and centre distance: every row of the box, then the
// complete geometry and its sheet.
void restauraPar()
{
    const GeometriaPar& g = gGeo;
    project::CaixaRestauro c("frmJDR2", kBotoes);
    c.rotulo(0, "Barra de Status");
    c.rotulo(1, g.gRelacao, "#0.000000");
    c.rotulo(2, g.gModuloNormal, "#0.000");
    c.rotulo(3, g.gDistCentros, "####0.000");
    rotulosDoPar(c);
    for (int i = 6; i <= 12; ++i)
        c.edits().visible("frmJDR2", kBotoes, i, true);
    for (int i = 6; i <= 17; ++i)
        c.edits().visible("frmJDR2", kRotulos, i, true);
    c.habilita(12);
    c.aplica();
    // The file holds the ratio as typed, not the flags of the arrangement
    // chosen with it: the ratio says which wheel drives (the final sheet's
    // note, the ratio window's markers).
    loadcap::sDefineArranjo(loadcap::fArranjoDaRelacao(g.gRelacao));
    raiosDoMaximoComoCalculados();
    project::deriveThicknessAllowances();
    geometria('4');
}

// The epicyclic train: every row of frmJDR4 in the masks its dialogs write
// (so that an opened file shows the digits the steps showed; a mask without
// its units digit would turn 0.400 into .400), the frame of the chosen train,
// then its geometry and the epicyclic sheet.
void restauraEpicicloidal()
{
    const GeometriaPar& g = gGeo;
    project::CaixaRestauro c("frmJDR4", kBotoes);
    c.rotulo(0, "Barra de Status");
    c.rotulo(1, gDadosJogo.gDiamCentrosPlan, "###0.000");
    c.rotulo(2, fTextoRelacaoJDR(gDadosJogo.gRelacaoJDR));
    c.rotulo(3, g.gModuloNormal, "#0.000");
    rotulosDoPar(c);
    for (int i = 0; i <= 12; ++i)
        c.edits().visible("frmJDR4", kBotoes, i, true);
    for (int i = 0; i <= 17; ++i) {
        c.edits().visible("frmJDR4", kRotulos, i, true);
        c.edits().enabled("frmJDR4", kRotulos, i, true);
    }
    c.edits().visible("frmJDR4", "fraComplemento", -1, true);
    c.habilita(12);
    c.aplica();
    // The working pitch diameters as the tooth-height step's wheels wrote
    // them: the epicyclic sheet does not work them out again, and the
    // geometry does only where a wheel's fillet is followed.
    const dialogs::ToothHeightPair par = dialogs::toothHeightPairFromState();
    gGeo.gDiamPrimitivo1 = dialogs::workingPitchDiameter(par, 1);
    gGeo.gDiamPrimitivo2 = dialogs::workingPitchDiameter(par, 2);
    geometria('9');
}

// The rack and pinion: every row of frmJDR6, then the geometry of the pair.
void restauraCremalheira()
{
    const GeometriaPar& g = gGeo;
    const UnidadesAngulos& u = gUnidAng;
    project::CaixaRestauro c("frmJDR6", kBotoes);
    c.rotulo(0, "Barra de Status");
    c.rotulo(1, g.gDistCentrosRack, "##0.000");
    c.rotulo(2, gEntCap.gLarguraContato, "###0.000");
    c.angulo(3, 3, g.gAnguloPressao, u.gUnidAngPressao, "Angulo de perfil normal");
    c.angulo(4, 4, g.gAnguloHelice, u.gUnidAngHelice, "Ang de hélice do pinhão");
    c.angulo(5, 5, gPerfilRef.gAngChanfro, u.gUnidadeAngChanfro, "Ângulo de intersecção");
    c.rotulo(6, g.gDesloc1, "0.000");
    c.rotulo(7, g.gDesloc2, "0.000");
    c.rotulo(8, gPerfilRef.gKa1, "0.000");
    c.rotulo(9, gPerfilRef.gKa2, "0.000");
    c.rotulo(10, g.gDiamUtilCab1, "###0.000");
    c.rotulo(11, g.gDiamUtilCabAux, "###0.000");
    c.rotulo(12, gPerfilRef.gRaioCrista1, "#0.000");
    c.rotulo(13, gPerfilRef.gRaioCrista2, "#0.000");
    c.rotulo(14, g.gDiamPe1, "###0.000");
    c.rotulo(15, g.gDiamPeAux, "###0.000");
    c.rotulo(16, g.gEspessura1, "#0.000");
    c.rotulo(17, g.gEspessura2, "#0.000");
    c.rotulo(18, gDadosTol.gQualidade, "##0");
    c.rotulo(19, g.gDiamCremalheira, "##0.000");
    for (int i = 0; i <= 13; ++i)
        c.edits().visible("frmJDR6", kBotoes, i, true);
    for (int i = 0; i <= 19; ++i)
        c.edits().visible("frmJDR6", kRotulos, i, true);
    c.habilita(13);
    c.aplica();
    // The file keeps factor C in record 344 only; its OK, replayed, takes it
    // as the width too and the bearing distance's default from it, as live.
    dialogs::sOkLargCont(gEntCap.gLarguraContato, dialogs::UsoLargCont::FatorC, dialogs::PreProjetoLargura{});
    raiosDoMaximoComoCalculados();
    // A pair whose geometry fails is taken back to its tooth-height step, as
    // after the last step of the kind.
    if (!geometria('4'))
        workflow::sFalhaGeometriaCremalheira();
}

// The change gears: the machine, the hob, the wheel and its module, then the
// change-gear window, which runs its search again. No file is created or
// written: missing wheel lists are read as their defaults.
void restauraTrocaRodas()
{
    const GeometriaPar& g = gGeo;
    machining::sRestauraListasJDR3();
    // The file keeps the status the tooth-number dialog decided (slots 400
    // and 409); its text, which the status bar and the sheet show, follows
    // from it.
    gDadosJogo.gTextoPrimo = dialogs::fTextoPrimo(gDadosJogo.gPrimo, gDadosJogo.gPrimoDisponivel);
    // The status bar as the steps left it: the machine's cutting system and
    // the rule of each of its sums (a sum of 0 is free), and the number of
    // teeth.
    const DadosJogoRodas& j = gDadosJogo;
    machining::sPreencheStatusMaquina(
        j.gSistemaCorte == 1, {j.gAceitaDiv12, j.gAceitaDiv34, j.gAceitaDif12, j.gAceitaDif34},
        {j.gZ12Div == 0, j.gZ34Div == 0, j.gZ12Dif == 0, j.gZ34Dif == 0});
    workflow::UiEdits painel;
    painel.panelText(3, std::string(" Nº dentes = ") + j.gTextoPrimo);
    painel.panelVisible(3, true);
    workflow::applyEdits(painel);
    project::CaixaRestauro c("frmJDR3", kBotoes);
    c.rotulo(0, "Barra de Status");
    c.rotulo(1, gDadosJogo.gCodMaquina);
    c.rotulo(2, machining::fTextoEntradasHob());
    c.rotulo(3, g.gNumDentes1, "##0");
    const std::string mao = g.gAnguloHelice == 0 ? "" : g.gDirecaoHelice == 0 ? " à dir." : " à esq.";
    c.angulo(4, 4, g.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice", mao);
    c.rotulo(5, g.gModuloNormal, "#0.000");
    c.habilita(5);
    c.aplica();
    workflow::sDescarregaJanelas();
    gEstado.gSemAvisos = -1;  // the change-gear window runs its search by itself
    platform::windows().show("frmResultJDR");
    // The geometry finish for the fit and backlash. The change gears ask no
    // pressure angle and no mating wheel: without them there is no pair to
    // compute (its solver would only say so), and the change gears, this
    // kind's result, stand alone.
    if (gGeo.gAnguloPressao > 0 && gGeo.gNumDentes2 != 0) {
        geometria('4', false);
    } else {
        espessurasTeoricas();
        padroesAjuste();
    }
}

// The search over the band of an opening: the opening's check runs it on
// the file's values, and the restore after it runs the same search to list
// the chosen pair's solution. The check keeps its result with what it
// searched; the restore takes it (no later restore finds it) and uses it
// when it would search the same, and searches otherwise.
struct BuscaDaAbertura {
    EntradaVariador entrada;
    float minimo = 0, maximo = 0;
    BuscaVariador busca;
};
std::optional<BuscaDaAbertura> gBuscaDaAbertura;

bool mesmaBusca(const BuscaDaAbertura& b, const EntradaVariador& e, float minimo, float maximo)
{
    return b.entrada == e && b.minimo == minimo && b.maximo == maximo;
}

// The search over the current band, kept for the restore after the check.
const BuscaVariador& pesquisaDaAbertura()
{
    const EntradaVariador e = fEntradaVariador();
    const float minimo = gDadosJogo.gRelacaoMinPar, maximo = gDadosJogo.gRelacaoMaxPar;
    gBuscaDaAbertura.reset();
    BuscaVariador busca = dialogs::provisional([&] { return fPesquisaVariador(e, minimo, maximo); });
    gBuscaDaAbertura = BuscaDaAbertura{e, minimo, maximo, std::move(busca)};
    return gBuscaDaAbertura->busca;
}

// Stepped variator: the type's box with every step done, the status bar of
// the type and its options, then the chosen pair's geometry and its sheet.
// A variator saved with its search and no pair chosen (slot 276 empty or 0).
bool semParVariador(const project::ProjectSlots& slots)
{
    const auto par = numero(slots[276]);
    return !par || *par == 0;
}

// The solution the chosen pair was taken from: the search over the band the
// file keeps and the row it keeps as clicked (slot 343), so that the
// variator's sheet lists the speeds and pairs it listed before Save. The
// search works on the current pair's values; the file's pair stays as read.
// `guardada`: the opening check's search, if any.
void solucaoDoParEscolhido(std::optional<BuscaDaAbertura> guardada)
{
    const int linha = fLinhaEscolhidaGuardada();
    if (linha < 1)
        return;
    const EntradaVariador e = fEntradaVariador();
    const float minimo = gDadosJogo.gRelacaoMinPar, maximo = gDadosJogo.gRelacaoMaxPar;
    const BuscaVariador busca = guardada && mesmaBusca(*guardada, e, minimo, maximo)
                                    ? std::move(guardada->busca)
                                    : dialogs::provisional([&] { return fPesquisaVariador(e, minimo, maximo); });
    if (static_cast<std::size_t>(linha) > busca.solucoes.size())
        return;
    SolucaoVariador& sv = gSolVariador;
    sv.gParesSolucao = busca.solucoes[static_cast<std::size_t>(linha - 1)];
    sv.gLinhaSolucao = static_cast<int16_t>(linha);
    const DadosJogoRodas& j = gDadosJogo;
    if (const auto r = fRotacoesVariador(j.gTipoVariador, j.gEsquemaVariador, j.gRotacaoEntrada, sv.gParesSolucao)) {
        sv.gRotacoesVariador = *r;
        sv.gLinhaRotacoes = static_cast<int16_t>(linha);
    }
}

void restauraVariador()
{
    DadosJogoRodas& j = gDadosJogo;
    const GeometriaPar& g = gGeo;
    const UnidadesAngulos& u = gUnidAng;
    std::optional<BuscaDaAbertura> guardada = std::exchange(gBuscaDaAbertura, std::nullopt);
    const bool semPar = semParVariador(gDadosProjeto);
    j.gParVariador = semPar ? 0 : 1;
    // The type's caption (gears, shafts, pairs) is too long for a record and
    // is not in the file: it comes from the type again, as the type menu set it.
    j.gTituloVariadorAux = kVariadores[fTipoVariadorValido(j.gTipoVariador)].descricao;
    gDadosProjeto[268] = j.gTituloVariadorAux;
    workflow::sHabilitaCaixaJDR();
    const int grupos = fNumeroGrupos(j.gTipoVariador);
    const char* caixa = workflow::fCaixaVariador(j.gTipoVariador);
    const int ultimoRotulo = 4 + 4 * grupos + 12, ultimoBotao = 4 + 4 * grupos + 6;
    project::CaixaRestauro c(caixa, kBotoes);
    c.rotulo(0, "Barra de Status");
    c.rotulo(1, j.gTituloVariador);
    c.rotulo(2, num::formatMask(j.gRazaoEscalonamento, "0.00") + " / " + j.gEsquemaVariador);
    c.rotulo(3, j.gRotacaoEntrada, "######0");
    c.rotulo(4, j.gRotacaoSaidaMax, "######0");
    // Per group: modules, pressure angles, helix angles, centre distances.
    const float modulo[] = {j.gModuloGrupo1, j.gModuloGrupo2, j.gModuloGrupo3};
    const float pressao[] = {j.gAnguloPressaoGrupo1, j.gAnguloPressaoGrupo2, j.gAnguloPressaoGrupo3};
    const int uPressao[] = {u.gUnidadeAngPressaoVB1, u.gUnidadeAngPressaoVB2, u.gUnidadeAngPressaoVB3};
    const float helice[] = {g.gAnguloHelice1, g.gAnguloHelice2, g.gAnguloHelice3};
    const int uHelice[] = {u.gUnidadeAngHeliceVB1, u.gUnidadeAngHeliceVB2, u.gUnidadeAngHeliceVB3};
    const float dist[] = {j.gDistCentrosGrupo1, j.gDistCentrosGrupo2, j.gDistCentrosGrupo3};
    int l = 5;
    for (int k = 0; k < grupos; ++k)
        c.rotulo(l++, modulo[k], "#0.000");
    for (int k = 0; k < grupos; ++k)
        c.angulo(l++, -1, pressao[k], uPressao[k], "");
    for (int k = 0; k < grupos; ++k)
        c.angulo(l++, -1, helice[k], uHelice[k], "");
    for (int k = 0; k < grupos; ++k)
        c.rotulo(l++, dist[k], "####0.000");
    if (semPar) {
        // The data of the groups and the search of the pair ratios again.
        const int ultimo = 4 + 4 * grupos - 1;
        for (int i = 0; i <= ultimo; ++i)
            c.edits().visible(caixa, kBotoes, i, true);
        c.habilita(ultimo);
        // The status bar as the type menu leaves it: the kind and the type.
        // The tolerance options of the pairs come with the pair chosen.
        workflow::UiEdits& s = c.edits();
        s.panelText(2, " " + std::string(kVariadores[fTipoVariadorValido(j.gTipoVariador)].descricao) + " ");
        s.panelVisible(2, true);
        for (int p = 3; p <= 12; ++p)
            s.panelVisible(p, false);
        c.aplica();
        platform::windows().show("frmResJDR5");
        return;
    }
    c.rotulo(l++, gPerfilRef.gKa1, "0.000");
    c.rotulo(l++, gPerfilRef.gKa2, "0.000");
    c.rotulo(l++, g.gDiamUtilCab1, "####0.000");
    // The driven wheel's rows as its dialogs show them (a leading 0 below 1 mm).
    c.rotulo(l++, g.gDiamUtilCab2, "####0.000");
    c.rotulo(l++, gPerfilRef.gRaioCrista1, "####0.000");
    c.rotulo(l++, gPerfilRef.gRaioCrista2, "####0.000");
    c.rotulo(l++, g.gDiamPe1, "####0.000");
    c.rotulo(l++, g.gDiamPe2, "####0.000");
    c.rotulo(l++, g.gEspessura1, "####0.000");
    c.rotulo(l++, g.gEspessura2, "####0.000");
    c.rotulo(l++, g.gLarguraDentado, "###0.000");
    c.rotulo(l++, gDadosTol.gQualidade, "##0");
    for (int i = 0; i <= ultimoBotao; ++i)
        c.edits().visible(caixa, kBotoes, i, true);
    for (int i = 0; i <= ultimoRotulo; ++i)
        c.edits().visible(caixa, kRotulos, i, true);
    c.edits().visible(caixa, "fraComplem5", -1, true);
    c.habilita(ultimoBotao);
    workflow::UiEdits& s = c.edits();
    s.panelText(2, " " + std::string(kVariadores[fTipoVariadorValido(j.gTipoVariador)].descricao) + " ");
    s.panelVisible(2, true);
    c.aplica();
    workflow::sPreencheStatusJDRTol();
    solucaoDoParEscolhido(std::move(guardada));

    // The chosen pair and its geometry.
    workflow::sSelecionaParVariador();
    espessurasTeoricas();
    padroesAjuste();
    const bool calculado =
        sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida == SaidaGeometria::Completa;
    // The largest radii of the chosen pair read its usable roots, which its
    // geometry works out: the ticks come back after it.
    raiosDoMaximoComoCalculados();
    workflow::showGeometryTabOrDisable(calculado);
}

} // namespace

bool fRestauracaoJDRDisponivel(const project::ProjectSlots& slots)
{
    const auto tipo = fTipoTremDoTexto(slots[kSlotTipo]);
    return tipo && restauravel(*tipo);
}

bool fValoresJDRAceitos(const project::ProjectSlots& slots)
{
    using project::recusaValor;
    const auto tipo = fTipoTremDoTexto(slots[kSlotTipo]);
    if (!tipo || !restauravel(*tipo))
        return recusaValor(kSlotTipo, "deve ser um tipo de jogo de rodas de 0 a 6");
    // A value a dialog asks: present and within its limits.
    auto entre = [&](int slot, double de, double ate) {
        return (numero(slots[static_cast<std::size_t>(slot)]) && project::slotEntre(slots, slot, de, ate)) ||
               recusaValor(slot, project::limitesEntre(de, ate));
    };
    auto inteiro = [&](int slot, double de, double ate) {
        return (numero(slots[static_cast<std::size_t>(slot)]) && project::slotInteiroEntre(slots, slot, de, ate)) ||
               recusaValor(slot, "deve ser um número inteiro entre " + num::generalText(de) + " e " +
                                     num::generalText(ate));
    };
    auto acima = [&](int slot, double ate) {
        return (numero(slots[static_cast<std::size_t>(slot)]) && project::slotAcima(slots, slot, 0, ate)) ||
               recusaValor(slot, "deve ser maior que 0 e no máximo " + num::generalText(ate));
    };
    auto presente = [&](int slot) {
        return numero(slots[static_cast<std::size_t>(slot)]).has_value() || recusaValor(slot, "deve ser um número");
    };
    // The teeth of the table's range (6 to 360), the module, the quality grade.
    auto dentes = [&](int slot) { return inteiro(slot, 6, 360); };
    auto modulo = [&] { return acima(118, 70); };
    auto qualidade = [&] { return entre(145, 3, 12); };
    const auto z1 = numero(slots[131]);
    // The module within the limits its box shows after the steps before it.
    auto moduloDaCaixa = [&](std::initializer_list<int> origem) {
        if (!modulo())
            return false;
        project::FileValuesScope arquivo(slots);
        gModulo = "jdr";
        const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
        const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "#0.000");
        return project::dentroDaCaixa(slots, 118, t.lower, t.upper, "jdr", origem);
    };
    if (*tipo == 3) {
        // Every value its steps limit: the machine (its constants, its wheel
        // ranges of 6 to 400 teeth, its sums of at most three digits), the
        // hob's starts and hand, the wheel's teeth, helix angle and module.
        auto vazioOuInteiro = [&](int slot, double de, double ate) {
            return slots[static_cast<std::size_t>(slot)].empty() || inteiro(slot, de, ate);
        };
        return (!slots[34].empty() || recusaValor(34, "deve ter o código da máquina")) && presente(254) &&
               presente(259) && inteiro(255, 6, 400) && inteiro(256, 6, 400) && inteiro(260, 6, 400) &&
               inteiro(261, 6, 400) && vazioOuInteiro(257, 0, 999) && vazioOuInteiro(258, 0, 999) &&
               vazioOuInteiro(262, 0, 999) && vazioOuInteiro(263, 0, 999) && inteiro(130, 1, 5) &&
               vazioOuInteiro(399, 0, 1) && vazioOuInteiro(61, 0, 1) && inteiro(131, 3, 2000) && moduloDaCaixa({}) &&
               presente(12) && project::slotAnguloEntre(slots, 12, 0, 45) &&
               // The precision of the last search, as its window's bar took it.
               vazioOuInteiro(327, kRigorMin, kRigorMax);
    }
    if (*tipo == 4) {
        // The planet circle and the ratio within their dialogs' limits; sun,
        // planet and (negative) ring of the table's range; module and grade.
        // The module within the limits its box shows after the ratio and the
        // planet circle (up to a tenth of the planet's teeth at module 1).
        if (!(entre(266, 9, 1500) && entre(kSlotRelacao, 3, 12) && dentes(131) && dentes(132) &&
              inteiro(269, -1e9, -1) && moduloDaCaixa({266, kSlotRelacao}) && qualidade()))
            return false;
        // The pressure and helix angles within the limits their boxes show
        // in the epicyclic train.
        const dialogs::AngleLimits alfa = dialogs::pressureAngleLimits("jdr", 4);
        const dialogs::AngleLimits beta = dialogs::helixAngleLimits({"jdr", 4, 0, false});
        if (!project::slotAnguloEntre(slots, 17, alfa.lowerDegrees, alfa.upperDegrees) ||
            !project::slotAnguloEntre(slots, 12, beta.lowerDegrees, beta.upperDegrees))
            return false;
        // The file's train a row of the options table the planet circle,
        // ratio, module and angles give, with the teeth and shifts that row
        // shows (its OK wrote them).
        {
            project::FileValuesScope arquivo(slots);
            gModulo = "jdr";
            // The search writes the centre distance of both meshes, half the circle.
            const float a = gDadosJogo.gDiamCentrosPlan / 2;
            if (static_cast<float>(num::parseNumber(slots[64])) != a)
                return recusaValor(64, "deve ser a metade do círculo dos centros dos planetas, " + dialogs::slotText(a));
            const TabelaEpicicloidal t = dialogs::provisional([] { return fTabelaEpicicloidal(); });
            const auto linha = numero(slots[343]);
            const std::size_t n = t.linhas.size();
            bool naTabela = linha && *linha == std::floor(*linha) && *linha >= 1 && *linha <= static_cast<double>(n);
            if (naTabela) {
                const auto textos = fTextosEpicicloidal(t.linhas[static_cast<std::size_t>(*linha) - 1]);
                for (const auto& [slot, coluna] : {std::pair<int, std::size_t>{131, 1}, {132, 2}, {269, 3}, {39, 6},
                                                   {40, 7}, {270, 8}})
                    naTabela = naTabela && static_cast<float>(num::parseNumber(slots[static_cast<std::size_t>(slot)])) ==
                                               static_cast<float>(num::parseNumber(textos[coluna]));
            }
            if (!naTabela)
                return recusaValor(343, n == 0 ? std::string("não tem jogo de rodas: a tabela do círculo, da relação, "
                                                             "do módulo e dos ângulos do arquivo não mostra nenhum")
                                               : "deve ser uma linha de 1 a " + std::to_string(n) +
                                                     " da tabela de opções, com os dentes e deslocamentos do arquivo");
        }
        // The pair's steps after the table, each within the limits its box
        // shows after the steps before it.
        return project::fEtapasParJDRNasCaixas(slots);
    }
    if (*tipo == 6) {
        // The pinion of the table's range on its rack, module and grade.
        if (!(dentes(131) && (slots[132] == "2000" || recusaValor(132, "deve ser 2000 (cremalheira)")) && modulo() &&
              acima(346, 1e6) && qualidade()))
            return false;
        // Then every step in the order of the data box, each value within
        // the limits its box shows after the steps before it.
        return project::fEtapasCremalheiraJDRNasCaixas(slots);
    }
    if (*tipo == 5) {
        // The type and a network it offers, speeds the dialogs take, a pair of
        // the type with whole numbers of teeth, and the data of every group.
        if (!inteiro(267, 0, 9))
            return false;
        const int tv = static_cast<int>(*numero(slots[267]));
        if (!fOrdemTroca(tv, slots[265]))
            return recusaValor(265, "não é uma ordem de troca que o tipo de variador ofereça");
        // The network's index (a file that kept none reads the order's
        // letter alone) one the type offers, the order's letter its own.
        if (!slots[273].empty()) {
            if (!inteiro(273, 0, kRedes - 1))
                return false;
            const int rede = static_cast<int>(*numero(slots[273]));
            if (fRedeOferecida(tv, rede) != rede || slots[265] != std::string(1, static_cast<char>('A' + rede)))
                return recusaValor(273, "deve ser uma rede que o tipo de variador ofereça, a da ordem de troca " +
                                            slots[265]);
        }
        // The speeds within the limits the speeds dialog shows, the highest
        // output's after the input.
        if (!entre(163, kRotacaoEntradaMin, kRotacaoEntradaMax) || !presente(166))
            return false;
        {
            const LimitesRotacao l = fLimitesSaida(tv, static_cast<float>(*numero(slots[163])));
            const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "######0");
            if (!project::dentroDaCaixa(slots, 166, t.lower, t.upper, "jdr", {163}))
                return false;
        }
        // Per group, in the data box's order: the modules, the pressure
        // angles, the helix angles and the centre distances, each within the
        // limits its box shows for the group after the steps before it.
        {
            const int grupos = fNumeroGrupos(tv);
            for (int k = 0; k < grupos; ++k)
                if (!acima(119 + k, 1e6) || !acima(65 + k, 1e6))
                    return false;
            project::FileValuesScope arquivo(slots);
            gModulo = "jdr";
            DadosJogoRodas& j = gDadosJogo;
            for (int k = 0; k < grupos; ++k) {
                j.gVariadorModulo = static_cast<uint8_t>(k + 1);
                const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
                const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "#0.000");
                if (!project::dentroDaCaixa(slots, 119 + k, t.lower, t.upper, "jdr", {}))
                    return false;
            }
            const dialogs::AngleLimits alfa = dialogs::pressureAngleLimits("jdr", 5);
            const dialogs::AngleLimits beta = dialogs::helixAngleLimits({"jdr", 5, 0, false});
            for (int k = 0; k < grupos; ++k)
                if (!project::slotAnguloEntre(slots, 18 + k, alfa.lowerDegrees, alfa.upperDegrees))
                    return false;
            for (int k = 0; k < grupos; ++k)
                if (!project::slotAnguloEntre(slots, 13 + k, beta.lowerDegrees, beta.upperDegrees))
                    return false;
            // A distance box follows its group's module; files written when
            // the boxes followed the current module (the module typed last,
            // or the group's own that an earlier distance box's assistant
            // made current) hold a distance within the box of another
            // group's. A distance is held to the box of one of the groups'
            // modules; a refusal names the box of the last group's.
            const float modulos[] = {j.gModuloGrupo1, j.gModuloGrupo2, j.gModuloGrupo3};
            const auto caixaDoModulo = [&](int g) {
                gGeo.gModuloNormal = modulos[std::clamp(g, 1, 3) - 1];
                j.gVariadorDistC = static_cast<uint8_t>(std::clamp(g, 1, 3));
                const dialogs::LimitesCampo a = dialogs::fLimitesDistC();
                return dialogs::showLimits(a.inferior, a.superior, a.mascara);
            };
            for (int k = 0; k < grupos; ++k) {
                j.gVariadorDistC = static_cast<uint8_t>(k + 1);
                bool numaCaixa = false;
                for (int g = 1; g <= grupos && !numaCaixa; ++g) {
                    const dialogs::ShownLimits t = caixaDoModulo(g);
                    numaCaixa = num::parseNumber(t.lower) <= num::parseNumber(t.upper) &&
                                project::valorNaCaixa(slots[static_cast<std::size_t>(65 + k)], t.lower, t.upper);
                }
                const dialogs::ShownLimits t = caixaDoModulo(grupos);
                if (!numaCaixa &&
                    !project::dentroDaCaixa(slots, 65 + k, t.lower, t.upper, "jdr", {118 + grupos}))
                    return false;
            }
        }
        // The band's smallest pair ratio as its scroll bar gives it (a file
        // that kept none searches the window's default band), the largest
        // reduction a value of its bar.
        if (!slots[159].empty() && !entre(159, 0.25, 1))
            return false;
        if (!slots[160].empty() && !inteiro(160, 1, 9))
            return false;
        // The solution kept as clicked a row of the band's search (a row
        // with a pair without teeth too: the click keeps its row, and Save
        // is on since the search). Without a pair chosen the result window searches
        // again over its bars set to the band the file keeps (a band no bar
        // shows, its default). A file saved before a row was clicked keeps
        // none (the search empties the record); one with a pair chosen that
        // kept no band does not say the band its row was of.
        if (!slots[343].empty() && (semParVariador(slots) || !slots[159].empty())) {
            const auto linha = numero(slots[343]);
            project::FileValuesScope arquivo(slots);
            gModulo = "jdr";
            if (semParVariador(slots)) {
                const DadosJogoRodas& j = gDadosJogo;
                sFaixaRelacaoPar(static_cast<float>(num::parseNumber(fTextoAmpliacao(fValorAmpliacao(j.gRelacaoMinPar)))),
                                 static_cast<float>(num::parseNumber(fTextoReducao(fValorReducao(j.gRelacaoMaxPar)))));
            }
            const BuscaVariador& busca = pesquisaDaAbertura();
            const std::size_t n = busca.solucoes.size();
            if (!(linha && *linha == std::floor(*linha) && *linha >= 1 && *linha <= static_cast<double>(n)))
                return recusaValor(343, n == 0 ? std::string("não tem solução: a pesquisa da faixa do arquivo não "
                                                             "acha nenhuma")
                                               : "deve ser uma linha de 1 a " + std::to_string(n) +
                                                     " das soluções da pesquisa");
        }
        // Saved after the search, before a pair was chosen: no pair to check.
        if (!semParVariador(slots) && !(entre(276, 1, fNumeroPares(tv)) && entre(131, 6, 360) && entre(132, 6, 360)))
            return false;
        return true;
    }
    if (*tipo == 2) {
        // The pair: whole numbers of teeth of the table's range, the module,
        // the centre distance, the quality grade, the angles, and the tips
        // the tooth-height step wrote.
        if (!(entre(131, 6, 360) && entre(132, 6, 360) && modulo() && acima(64, 1e6) && qualidade() &&
              project::fDadosParAceitos(slots, true) && acima(44, 1e6) && acima(45, 1e6)))
            return false;
        // The module and the centre distance within the limits their boxes
        // show after the ratio; the file's pair a row of the table of pairs
        // the ratio, distance and angles give, as that row's OK wrote it.
        if (!moduloDaCaixa({210}))
            return false;
        {
            project::FileValuesScope arquivo(slots);
            gModulo = "jdr";
            const dialogs::LimitesCampo a = dialogs::fLimitesDistC();
            const dialogs::ShownLimits t = dialogs::showLimits(a.inferior, a.superior, a.mascara);
            if (!project::dentroDaCaixa(slots, 64, t.lower, t.upper, "jdr", {210, 118}))
                return false;
            // The ratio box's OK gives the pair's ratio the table searches
            // (the arrangement taken from the ratio, as the opening takes it).
            loadcap::sDefineArranjo(loadcap::fArranjoDaRelacao(gGeo.gRelacao));
            loadcap::sGravaRelacao(gGeo.gRelacao);
            const TabelaPares pares = dialogs::provisional([] { return fTabelaPares(); });
            const auto linha = numero(slots[343]);
            const std::size_t n = pares.linhas.size();
            bool naTabela = linha && *linha == std::floor(*linha) && *linha >= 1 && *linha <= static_cast<double>(n);
            if (naTabela) {
                const auto textos = fTextosOpcaoPar(pares.linhas[static_cast<std::size_t>(*linha) - 1]);
                for (const auto& [slot, texto] : {std::pair<int, const std::string&>{131, textos[1]},
                                                  {132, textos[2]}, {39, textos[4]}, {40, textos[5]}})
                    naTabela = naTabela && static_cast<float>(num::parseNumber(slots[static_cast<std::size_t>(slot)])) ==
                                               static_cast<float>(num::parseNumber(texto));
            }
            if (!naTabela)
                return recusaValor(343, n == 0 ? std::string("não tem par: a tabela de pares da relação e da "
                                                             "distância do arquivo não mostra nenhum")
                                               : "deve ser uma linha de 1 a " + std::to_string(n) +
                                                     " da tabela de pares, com os dentes e deslocamentos do arquivo");
        }
        // The steps after the table, each within the limits its box shows
        // after the steps before it.
        return project::fEtapasParJDRNasCaixas(slots);
    }
    // The ratio within the limits of its dialog, the tooth range as the
    // tooth-range dialog takes it.
    if (!entre(kSlotRelacao, 0.009, 99) || !presente(131) || !presente(132))
        return false;
    // The precision of the search as its window's bar takes it (a file saved
    // before a search keeps none).
    if (!slots[327].empty() && !inteiro(327, kRigorMin, kRigorMax))
        return false;
    const auto z2 = numero(slots[132]);
    // The range's upper end is typed after its lower end: a range the
    // window refuses is the upper end's refusal, unless the lower end alone
    // is below the window's 3.
    if (*z1 < 3)
        return recusaValor(131, "deve ser no mínimo 3");
    const auto faixa = fFaixaDentes(*z1, *z2);
    if (!faixa || *z2 <= *z1)
        return recusaValor(132, "deve formar com o registro 77 uma faixa de dentes que a janela da faixa aceite");
    // The range's ends within the limits frmZ shows (the upper end's after
    // the lower end: above it, up to 250 times it).
    {
        project::FileValuesScope arquivo(slots);
        gModulo = "jdr";
        for (int campo = 0; campo < 2; ++campo) {
            const dialogs::LimitesCampo c = dialogs::fLimitesZ(campo, campo == 0 ? 0.0 : *z1);
            const dialogs::ShownLimits t = dialogs::showLimits(c.inferior, c.superior, c.mascara);
            if (!project::dentroDaCaixa(slots, 131 + campo, t.lower, t.upper, "jdr", {131}))
                return false;
        }
    }
    // The search window refuses a range that cannot give the ratio and sends
    // the module back to the range: the range's upper end names it.
    if (!fFaixaAtende(*numero(slots[kSlotRelacao]), *faixa, *tipo == 1 ? 2 : 1))
        return recusaValor(132, "deve formar com o registro 77 uma faixa de dentes que dê a relação do registro 8");
    return true;
}

project::RestoreView sRestauraJDR()
{
    gModulo = "jdr";
    project::restorePatternAndFamilies();
    // The test group of the deviation families, as the pair's quality step sets it.
    dialogs::sDefineGrupoEnsaio();
    const int tipo = gDadosJogo.gTipoTrem;
    workflow::sPreencheStatusJDR();
    // The status bar as the kind's last step left it. The ratio searches
    // show the kind alone; the pair tables of kinds 2 and 6 and the
    // epicyclic table wrote the four options of the pair's calculation, kept
    // in the file, into panels 2 to 5. The change gears show the machine and
    // the number of teeth (restauraTrocaRodas), the variators their type and
    // the options of their pair (restauraVariador).
    if (tipo == 2 || tipo == 4 || tipo == 6)
        trains::sMostraOpcoesJDR(trains::fOpcoesDasLinhas(gPastas.gSetupJDR));
    workflow::sMostraTelaJDR(tipo);
    // Every kind but the ratio searches ends with the pair's geometry; its
    // result-window code is then 4, the epicyclic train's 9 (its own sheet,
    // as its quality step leaves it).
    auto fimComum = [] {
        gEstado.gJanelaResultado.assign(1, '4');
        return project::RestoreView{"jdr", 27};
    };
    // A file keeps only the radii in force, which its tip radius box takes
    // (gone back to the roots the data box puts them back): a radius of 0
    // its record keeps, not the 0.001 the opening's fillet left in force.
    auto raiosDaCaixa = [] {
        gPerfilRef.gRaioCristaCaixa1 = fRaioCristaDoPasso(0);
        gPerfilRef.gRaioCristaCaixa2 = fRaioCristaDoPasso(1);
    };
    switch (tipo) {
    case 2: restauraPar(); raiosDaCaixa(); return fimComum();
    case 3: restauraTrocaRodas(); return fimComum();
    case 4:
        restauraEpicicloidal();
        raiosDaCaixa();
        return project::RestoreView{"jdr", 27};  // the epicyclic sheet's index (9) stays
    case 5:
        gEstado.gSemAvisos = -1;
        restauraVariador();
        raiosDaCaixa();
        return fimComum();
    case 6: restauraCremalheira(); raiosDaCaixa(); return fimComum();
    default: break;
    }
    project::CaixaRestauro c("frmJDR0", kBotoes);
    c.rotulo(0, "Barra de Status");
    c.rotulo(1, fTextoRelacaoJDR(gDadosJogo.gRelacaoJDR));
    c.rotulo(2, gGeo.gNumDentes1, "##0");
    c.rotulo(3, gGeo.gNumDentes2, "##0");
    c.habilita(2);
    c.aplica();
    gEstado.gSemAvisos = -1;
    platform::windows().show(tipo == 0 ? "frmResJDR0" : "frmResJDR1");
    return project::RestoreView{"jdr", 27};
}

} // namespace zarv::trains
