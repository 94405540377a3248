// Gear trains: the status of the kind, the data box of each kind and of each
// stepped-variator type, the variator's tolerance options, the pair of the
// chosen variator group, and the table of the rack and pinion.
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/SetupCommon.h"
#include "core/workflow/StatusTexts.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::workflow {

namespace {


// Groups of a variator type and the pair numbers of each group.
struct VariatorType {
    int groups;
    int lastPair[3];  // last pair number of groups 1, 2, 3
};

// Indexed by variator type. Pairs run on from group to group, so {2, {2, 5, 0}} means pairs 1 and
// 2 in group 1 and pairs 3 to 5 in group 2; the 0 belongs to an unused group and is not read.
constexpr VariatorType kTipos[10] = {
    {1, {2, 0, 0}}, {1, {3, 0, 0}}, {2, {2, 4, 0}}, {2, {2, 5, 0}}, {2, {3, 5, 0}},
    {3, {2, 4, 6}}, {2, {3, 6, 0}}, {3, {2, 4, 7}}, {3, {2, 5, 7}}, {3, {3, 5, 7}},
};

} // namespace

// The box follows the number of groups in kTipos: one for types 0 and 1, two for 2, 3, 4 and 6,
// three for 5 and 7 to 9. A type above 9 also gets frmJDR, so the result is never null. Keep this
// in step with kTipos.
const char* fCaixaVariador(uint8_t tipoVariador)
{
    switch (tipoVariador) {
    case 0:
    case 1: return "frmJDRVB1";
    case 2:
    case 3:
    case 4:
    case 6: return "frmJDRVB2";
    default: return "frmJDR";
    }
}

void sPreencheStatusJDR()
{
    static const char* const kTexto[] = {
        " Um estágio ( Função da relação de transmissão ) ",
        " Dois estágios  ( Função da relação de transmissão ) ",
        " Um estágio  ( Função da relação de transmissão e da Distância entre centros ) ",
        " Dois estágios  ( Variad. com engr. substituíveis ) ",
        " Epicicloidal  ( Aplicado em sistema planetário de redução ) ",
        " Variadores escalonados de velocidade ",
        " Pinhão e cremalheira ( Função do deslocamento da cremalheira ) ",
    };
    UiEdits e;
    const uint8_t tipo = gDadosJogo.gTipoTrem;
    e.panelMinWidth(1, kLarguraMinimaPainel);
    if (tipo <= 6)
        e.panelText(1, kTexto[tipo]);
    // Kind 3 keeps the visibility of panels 2 to 7 and hides from 8 on; the other kinds hide
    // everything after panel 1. A kind above 6 takes the second path too, with its text unchanged.
    if (tipo == 3) {
        for (int p = 4; p <= 7; ++p)
            e.panelMinWidth(p, kLarguraMinimaPainel);
        hidePanels(e, 8, 12);
    } else {
        hidePanels(e, 2, 12);
    }
    applyEdits(e);
}

// Null for a kind outside 0 to 6, which sMostraTelaJDR and sMostraSoCaixaJDR accept by doing
// nothing. For kind 5 the answer depends on gTipoVariador, so that must be set before asking.
const char* fCaixaDadosJDR(int tipo)
{
    switch (tipo) {
    case 0:
    case 1: return "frmJDR0";
    case 2: return "frmJDR2";
    case 3: return "frmJDR3";
    case 4: return "frmJDR4";
    case 5: return fCaixaVariador(gDadosJogo.gTipoVariador);
    case 6: return "frmJDR6";
    default: return nullptr;
    }
}

void sMostraTelaJDR(int tipo)
{
    if (const char* caixa = fCaixaDadosJDR(tipo))
        platform::windows().show(caixa);
}

namespace {

// Every gear-train box but the one named (null: all of them) is unloaded.
void fechaCaixasJDRMenos(const char* caixa)
{
    auto& w = platform::windows();
    // The names are compared by content through string_view, since equal literals need not share
    // an address. The null test comes first because a string_view must not be built from a null
    // pointer.
    for (const char* outra : {"frmJDR0", "frmJDR2", "frmJDR3", "frmJDR4", "frmJDRVB1", "frmJDRVB2", "frmJDR", "frmJDR6"})
        if (!caixa || std::string_view(outra) != caixa)
            w.unload(outra);
}

} // namespace

void sMostraSoCaixaJDR(const char* caixa)
{
    // Null must return here: passed on to fechaCaixasJDRMenos it would spare no box, and the whole
    // set would be unloaded.
    if (!caixa)
        return;
    fechaCaixasJDRMenos(caixa);
    platform::windows().show(caixa);
}

void sFechaCaixasJDR() { fechaCaixasJDRMenos(nullptr); }

void sHabilitaCaixaJDR()
{
    UiEdits e;
    const char* caixa = fCaixaVariador(gDadosJogo.gTipoVariador);
    e.caption(caixa, "lblCxDados", 1, gDadosJogo.gTituloVariador);
    e.enabled(caixa, "cmdJDRAltera", 1, true);
    applyEdits(e);
}

void sPreencheStatusJDRTol()
{
    UiEdits e;
    const auto& setup = gPastas.gSetupJDR;
    // Setup elements 0 to 3 feed panels 3 to 6 in order; panels 1 and 2 get a minimum width below
    // but keep their text and visibility.
    e.panelText(3, fTextoLinhaFlanco(setup[0]));
    e.panelText(4, fTextoGrupoFuncao(setup[1]));
    e.panelText(5, fTextoGrupoEnsaio(setup[2]));
    e.panelText(6, num::parseNumber(setup[3]) == 1 ? " Protub: Sim " : " Protub: Não ");
    for (int p = 1; p <= 6; ++p)
        e.panelMinWidth(p, kLarguraMinimaPainel);
    showPanels(e, 3, 6);
    hidePanels(e, 7, 12);
    applyEdits(e);
}

namespace {

// The set of one variator group made the current pair, as stored, with the
// transverse pressure angle of its angles (the search leaves the last
// group's, which the pair's tooth-height box would otherwise read).
void copiaGrupo(const char* rotulo, float modulo, float distCentros, float pressao, uint8_t unidadePressao,
                float helice, uint8_t unidadeHelice)
{
    gDadosJogo.gRotuloGrupoVB = rotulo;
    gGeo.gModuloNormal = modulo;
    gGeo.gDistCentros = distCentros;
    gGeo.gAnguloPressao = pressao;
    gUnidAng.gUnidAngPressao = unidadePressao;
    gGeo.gAnguloHelice = helice;
    gUnidAng.gUnidAngHelice = unidadeHelice;
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(pressao, helice));
}

} // namespace

// Overwrites the current pair with the values of group 1. The group's own fields stay as they are,
// so another pair can be chosen later; the next two routines do the same for groups 2 and 3.
void sCopiaParVariador1()
{
    const DadosJogoRodas& j = gDadosJogo;
    copiaGrupo("1º VB", j.gModuloGrupo1, j.gDistCentrosGrupo1, j.gAnguloPressaoGrupo1,
               gUnidAng.gUnidadeAngPressaoVB1, gGeo.gAnguloHelice1, gUnidAng.gUnidadeAngHeliceVB1);
}

void sCopiaParVariador2()
{
    const DadosJogoRodas& j = gDadosJogo;
    copiaGrupo("2º VB", j.gModuloGrupo2, j.gDistCentrosGrupo2, j.gAnguloPressaoGrupo2,
               gUnidAng.gUnidadeAngPressaoVB2, gGeo.gAnguloHelice2, gUnidAng.gUnidadeAngHeliceVB2);
}

void sCopiaParVariador3()
{
    const DadosJogoRodas& j = gDadosJogo;
    copiaGrupo("3º VB", j.gModuloGrupo3, j.gDistCentrosGrupo3, j.gAnguloPressaoGrupo3,
               gUnidAng.gUnidadeAngPressaoVB3, gGeo.gAnguloHelice3, gUnidAng.gUnidadeAngHeliceVB3);
}

void sSelecionaParVariador()
{
    const uint8_t tipo = gDadosJogo.gTipoVariador;
    if (tipo > 9)
        return;
    if (tipo <= 1) {
        sCopiaParVariador1();  // one group, whatever the pair
        return;
    }
    const int par = gDadosJogo.gNumeroPar;
    const VariatorType& t = kTipos[tipo];
    // first is advanced before g, because it needs the last pair of the group just tested. For
    // type 7 (last pairs 2, 4, 7) and pair 6, the ranges 1 to 2 and 3 to 4 fail and 5 to 7
    // matches, so group 3 is copied.
    for (int g = 0, first = 1; g < t.groups; first = t.lastPair[g] + 1, ++g) {
        if (par >= first && par <= t.lastPair[g]) {
            (g == 0 ? sCopiaParVariador1 : g == 1 ? sCopiaParVariador2 : sCopiaParVariador3)();
            return;
        }
    }
    // A pair number outside the type's pairs copies nothing.
}

void sFalhaGeometriaCremalheira()
{
    sFechaResultados();
    sDesabilitaSalvar();
    UiEdits e;
    const char* w = "frmJDR6";
    e.visible(w, "fraComplem6", -1, false);
    for (int l = 8; l <= 19; ++l)
        e.caption(w, "lblCxDados", l, "");
    for (int b = 7; b <= 13; ++b)
        e.enabled(w, "cmdJDRAltera", b, false);
    // Applied before the router runs, so that step 7 starts from the emptied box and its own edits
    // come last.
    applyEdits(e);
    callRouter("sNavegaJDR6", 7);
}

// Needs the helix angles in radians, as the cosine and tangent take them directly, and gRaioRef1
// and gAngChanfroCompl already computed. Besides filling the table it stores the two helix hands
// in gGeo.
void sPreencheCaixaJDR6()
{
    UiEdits e;
    const char* w = "frmJDR6";
    auto cell = [&](int i, const std::string& text) { e.caption(w, "lblOpcSelecionada", i, text); };
    const float mn = gGeo.gModuloNormal;
    const float beta1 = gGeo.gAnguloHelice;
    const float beta2 = gGeo.gAnguloHelice2;
    cell(21, num::formatMask(gGeo.gNumDentes1, "###"));
    cell(0, num::formatMask(mn * math::kPi / std::cos(beta1), "###.000"));
    cell(22, "---");
    cell(1, num::formatMask(mn * math::kPi / std::cos(beta2), "###.000"));
    // The lead of the pinion; a spur pinion has none (infinite lead).
    const double tanBeta1 = std::tan(beta1);
    // Circumference over tangent: radius 10 and tangent 0.5 give 125.664. The zero test is exact,
    // so a tiny angle still yields a very large number.
    cell(19, tanBeta1 != 0 ? num::formatMask(2 * gGeo.gRaioRef1 * math::kPi / tanBeta1, "#0.000") : "---");
    cell(23, num::formatMask(mn * math::kPi, "#0.000"));
    cell(24, fRadParaGMS(num::generalText(beta2)));
    cell(28, fRadParaGMS(num::generalText(beta1)));

    // The sign of d relates the two hands. A positive d makes them equal, both "Direita" for
    // gDirecaoHelice 0 and both "Esquerda" otherwise; a negative d makes them opposite. With d
    // exactly 0, gSentidoHelice1 is "Esquerda" in both branches.
    const float d = beta1 - gGeo.gAngChanfroCompl;
    if (gGeo.gDirecaoHelice == 0) {
        gGeo.gSentidoHelice2 = "Direita";
        gGeo.gSentidoHelice1 = d > 0 ? "Direita" : "Esquerda";
    } else {
        gGeo.gSentidoHelice2 = "Esquerda";
        gGeo.gSentidoHelice1 = d < 0 ? "Direita" : "Esquerda";
    }
    cell(25, num::roundDecimals(beta2, 5) == 0 ? "---" : gGeo.gSentidoHelice1);
    cell(27, num::roundDecimals(beta1, 5) == 0 ? "---" : gGeo.gSentidoHelice2);
    cell(26, num::formatMask(mn, "0.000"));
    applyEdits(e);
}

} // namespace zarv::workflow
