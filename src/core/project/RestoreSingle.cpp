#include "core/project/RestoreSingle.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/loadcap/EntradasCCC.h"
#include "core/analysis/AnalysisInputs.h"
#include "core/loadcap/LarguraContato.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/math/ChamferBall.h"
#include "core/math/PairDiameters.h"
#include "core/math/ProfileShift.h"
#include "core/math/ThicknessAllowance.h"
#include "core/math/RootFillet.h"
#include "core/math/TipMeasurements.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleOkTables.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleFormats.h"
#include "core/project/FileValuesScope.h"
#include "core/project/RecordLimits.h"
#include "core/project/RestoreCGC.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/PairDialogs.h"
#include "core/platform/WindowService.h"
#include "core/single/ModuleConfig.h"
#include "core/single/ResultBranches.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::project {

namespace {

constexpr const char* kHelice = "Angulo de hélice";

// The labels and step buttons of one data box.
void paineis(int primeiro, int ultimo)
{
    workflow::UiEdits p;
    preparePanels(p, primeiro, ultimo);
    workflow::applyEdits(p);
}

RestoreView fim(const char* chave, uint8_t botao)
{
    platform::windows().show("frmResultGeral");
    return RestoreView{chave, botao};
}

// The helix hand letter after a non-zero helix angle (" \ D").
std::string mao(float angulo, const std::string& sentido)
{
    if (angulo == 0 || sentido.empty())
        return {};
    return " \\ " + sentido.substr(0, 1);
}

// The shift box's OK with the file's shifts, as the box leaves them: the
// limits of its last field in focus (the transverse angle, d1, the lowest
// shift) and the virtual teeth.
void okDeslocamentos()
{
    const bool dois = dialogs::fXDoisValores();
    // x1 as typed (the record's text), which the lower limit of x2 reads.
    const std::optional<double> x1 =
        dois ? std::optional<double>(num::parseNumber(gDadosProjeto[39])) : std::nullopt;
    const dialogs::LimitesX foco = dialogs::fLimitesX(dois ? 1 : 0, x1);
    dialogs::sOkX(nullptr, &foco, gGeo.gDesloc1, gGeo.gDesloc2);
}

void virtuais()
{
    const double c3 = std::pow(std::cos(static_cast<double>(gGeo.gAnguloHelice)), 3);
    gGeo.gNumDentesVirtual1 = static_cast<float>(gGeo.gNumDentes1 / c3);
    gGeo.gNumDentesVirtual2 = static_cast<float>(gGeo.gNumDentes2 / c3);
}

// The maximum thicknesses step of the layout with the deviation lists, its
// OK again with the file's thicknesses and series: for each wheel the series
// chosen in its list (slots 5 and 6 keep its letters) gives the allowance
// its results add back to the thickness entered, over the wheel's reference
// diameter, as that list gives it. A wheel whose thickness was typed
// without a series keeps none.
void okEspessurasDesvio()
{
    const std::string letras[2] = {gDadosTol.gSerieAfast1, gDadosTol.gSerieAfast2};
    dialogs::OkEspessuras ok;
    ok.sn1 = gGeo.gEspessura1;
    ok.sn2 = gGeo.gEspessura2;
    ok.par = false;
    for (int roda = 0; roda < 2; ++roda) {
        std::string letra = letras[roda];
        letra.erase(std::remove(letra.begin(), letra.end(), ' '), letra.end());
        const auto* fim = std::end(kSeriesAfastamento);
        const auto* serie = std::find_if(std::begin(kSeriesAfastamento), fim,
                                         [&](const char* s) { return !letra.empty() && letra == s; });
        if (serie == fim)
            continue;
        const auto indice = static_cast<int16_t>(serie - std::begin(kSeriesAfastamento));
        const float a = dialogs::provisional([&] {
            return dialogs::espessuraSerie(roda, indice, dialogs::diametroRefRoda(roda)).afastamento;
        });
        (roda == 0 ? ok.serie1 : ok.serie2) = indice;
        (roda == 0 ? ok.afastamento1 : ok.afastamento2) = a;
    }
    dialogs::sOkEspessuras(ok);
}

// The meshing property's OK again: the row of the file's property in the
// table the step showed (the virtual teeth and the kind of transmission
// split its shifts), with the sum, the shifts and the centre distance as
// that row shows them.
void okPropriedade()
{
    const int i = gGeo.gPropriedade - 1;
    if (i < 0 || i > 10)
        return;
    // The table's work (the operating angle, the split's slope and mean
    // virtual teeth) stays as the step leaves it: those of its last row.
    const TabelaDesloc t = sTabelaDesloc(gGeo.gNumDentesVirtual1, gGeo.gNumDentesVirtual2);
    const LinhaDesloc& l = t.linhas[static_cast<std::size_t>(i)];
    dialogs::sOkPropriedade({static_cast<double>(i + 1), num::parseNumber(l.textoSoma), num::parseNumber(l.textoX1),
                             num::parseNumber(l.textoX2), num::parseNumber(l.textoDistancia)});
}

// The sum of the shifts of a ".dec" of the function x1 + x2, taken as its
// step's OK takes it (shifts split from it, centre distance from it). Slot
// 39 holds the sum the step entered, slot 40 the x2 the results split from
// it. Files written while the results still put x1 into slot 39 hold x1 and
// x2 there: one is taken for such a file only when slot 39 read as a sum
// does not split into slot 40's x2 while x1 + x2 splits back into slot 39's
// x1. Its sum is then x1 + x2 (the entered sum to the three decimals of the
// shifts), which slot 39 gets as the step's previous value.
void somaDistCen()
{
    const GeometriaPar& g = gGeo;
    const float s39 = g.gDesloc1, s40 = g.gDesloc2;
    dialogs::sOkSomaX(std::nullopt, s39);
    if (std::fabs(g.gDesloc2 - s40) <= 0.0006F)
        return;
    dialogs::sOkSomaX(std::nullopt, static_cast<double>(s39) + s40);
    if (std::isfinite(g.gSomaDesloc) && std::fabs(g.gDesloc1 - s39) <= 0.0015F) {
        gDadosProjeto[39] = dialogs::slotText(g.gSomaDesloc);
        return;
    }
    dialogs::sOkSomaX(std::nullopt, s39);
}

// A member of "dce" given by its span over k teeth or its dimension over
// balls has no thickness in the file: the box's work is done again from the
// kept W, or M and DM (the thickness, the k found, the member's reference
// diameter and base helix).
void membrosDCEPorM()
{
    for (const uint8_t etapa : {uint8_t(1), uint8_t(2)}) {
        const uint8_t funcao = etapa == 1 ? gOpcoes.gFuncaoRoda : gOpcoes.gFuncaoShaving;
        gEstado.gEtapaShaving = etapa;
        if (funcao == 1)
            dialogs::sArmazenaWk(etapa == 1 ? gGeo.gWk1 : gGeo.gWk2);
        if (funcao == 2)
            dialogs::sGuardaMembroDimM(dialogs::caixaDimM(), etapa == 1 ? gGeo.gDiamEsferaPar1 : gGeo.gDiamEsferaPar2,
                                       etapa == 1 ? gGeo.gDimM1 : gGeo.gDimM2);
    }
}

// The helix of each member as its step's OK takes it, the wheel's then the
// shaving cutter's, as the data box runs them: the common helix angle, its
// format, the hand and the transverse angle are the cutter's, as live.
void heliceMembrosDCE()
{
    for (const bool segundo : {false, true}) {
        gEstado.gEditaMembro2 = segundo ? int16_t(-1) : int16_t(0);
        dialogs::HelixOk ok;
        ok.angle = segundo ? gGeo.gAnguloHelice2 : gGeo.gAnguloHelice1;
        ok.format = segundo ? gUnidAng.gUnidadeAngHeliceVB2 : gUnidAng.gUnidadeAngHeliceVB1;
        ok.inclinedRack = gGeo.gDentesCremalheiraRetos == 0;
        ok.right = dialogs::memberHand(segundo) != "Esquerda";
        dialogs::sOkAnguloHelice(ok);
    }
}

} // namespace

RestoreView sRestauraDCE()
{
    gModulo = "dce";
    heliceMembrosDCE();
    membrosDCEPorM();
    // The diameter step's OK (the transverse angle of the member it is on).
    dialogs::sOkDiametro(gGeo.gDiametroY, dialogs::caixaDiametro());
    const GeometriaPar& g = gGeo;
    const UnidadesAngulos& u = gUnidAng;
    // Panels 1 to 3 shown without a text (the configuration's names are not
    // written again); the others hidden, as the module's start hides them.
    paineis(1, 3);
    hideStatusPanels(4, 12);
    CaixaRestauro c("frmDCE", "cmdDCEAltera");
    c.rotulo(0, "Barra de Status");
    c.rotulo(1, g.gNumDentes1, "##0");
    c.rotulo(2, g.gNumDentes2, "##0");
    c.angulo(3, 2, g.gAnguloPressao, u.gUnidAngPressao, dialogs::fNomePassoPressao());
    c.rotulo(4, g.gModuloNormal, "#0.000");
    // The helix rows named as the helix angle's OK names them for each member.
    auto nomeHelice = [](bool segundo) {
        const dialogs::HelixOkRow* row = dialogs::findHelixOkRowOfMember("dce", segundo);
        return std::string(row ? row->name : kHelice);
    };
    c.angulo(5, 4, g.gAnguloHelice1, u.gUnidadeAngHeliceVB1, nomeHelice(false),
             mao(g.gAnguloHelice1, g.gSentidoHelice2));
    c.angulo(6, 5, g.gAnguloHelice2, u.gUnidadeAngHeliceVB2, nomeHelice(true),
             mao(g.gAnguloHelice2, g.gSentidoHelice1));
    c.aplica();
    // The member's two labels by how its thickness is given.
    auto membro = [&](int l, int funcao, float esp, float wk, int16_t k, float dm, float m) {
        if (funcao == 0)
            c.rotulo(l, esp, "###0.000");
        else if (funcao == 1) {
            c.rotulo(l, wk, "##0.000");
            c.rotulo(l + 1, k, "##0");
        } else if (funcao == 2) {
            c.rotulo(l, dm, "####0.000");
            c.rotulo(l + 1, m, "#0.000");
        }
    };
    workflow::sMontaCaixaDCERoda(gOpcoes.gFuncaoRoda);
    membro(7, gOpcoes.gFuncaoRoda, g.gEspessura1, g.gWk1, g.gZ1AGM, g.gDiamEsferaPar1, g.gDimM1);
    c.aplica();
    workflow::sMontaCaixaDCEShaving(gOpcoes.gFuncaoShaving);
    membro(9, gOpcoes.gFuncaoShaving, g.gEspessura2, g.gWk2, g.gZ2AGM, g.gDiamEsferaPar2, g.gDimM2);
    c.rotulo(11, g.gDiametroY, "###0.000");
    c.habilita(8);
    c.aplica();
    return fim("dce", 12);
}

RestoreView sRestauraDistCen()
{
    gModulo = "DistCen";
    GeometriaPar& g = gGeo;
    // The kind of transmission frmAFuncao's OK set (record 26; a file
    // written before it opens as a reduction), then the last step's OK.
    modules::sTipoTransmissaoA(gOpcoes.gFuncaoPar, gOpcoes.gTipoTransmissao);
    // The centre distance is the last step's (the shifts', the sum's, the
    // property's) or, of the thicknesses, the results'.
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
    switch (gOpcoes.gFuncaoPar) {
    case 0: okDeslocamentos(); break;
    case 1: somaDistCen(); break;
    case 2: okEspessurasDesvio(); break;
    case 3:
        virtuais();
        okPropriedade();
        break;
    default: break;
    }
    paineis(1, 3);
    workflow::sMontaCaixaDadosDistCen();
    CaixaRestauro c("frmA", "cmdAAltera");
    c.rotulo(0, "Barra de Status");
    c.rotulo(1, g.gNumDentes1, "##0");
    c.rotulo(2, g.gNumDentes2, "##0");
    c.angulo(3, 2, g.gAnguloPressao, gUnidAng.gUnidAngPressao, dialogs::fNomePassoPressao());
    c.rotulo(4, g.gModuloNormal, "#0.000");
    c.angulo(5, 4, g.gAnguloHelice, gUnidAng.gUnidAngHelice, kHelice);
    switch (gOpcoes.gFuncaoPar) {
    case 0:
        c.rotulo(6, g.gDesloc1, "0.000");
        c.rotulo(7, g.gDesloc2, "0.000");
        break;
    case 1: c.rotulo(6, g.gSomaDesloc, "0.000"); break;
    case 2:
        c.rotulo(6, g.gEspessura1, "###0.000");
        c.rotulo(7, g.gEspessura2, "###0.000");
        break;
    case 3: c.rotulo(6, g.gPropriedade, "#0"); break;
    default: break;
    }
    c.habilita(5);
    c.aplica();
    virtuais();
    return fim("DistCen", 13);
}

RestoreView sRestauraDiametros()
{
    gModulo = "Diametros";
    GeometriaPar& g = gGeo;
    const int op = gOpcoes.gOpcaoDiametros;
    // The tip box's OK works its limits out again (the reference diameters
    // and wheel 1's base radius): the chamfer box of option 8 starts its
    // limits from that base radius.
    if (op >= 8 && op <= 11)
        dialogs::caixaDiamCab();
    paineis(1, 1);
    workflow::sMontaCaixaDadosDiametros();
    workflow::sPreencheStatusDiametros();
    CaixaRestauro c("frmD", "cmdDAltera");
    c.habilita(8);
    c.rotulo(0, "Barra de Status");
    const bool semAngulos = op == 7 || op == 11 || op == 12 || op == 13;
    if (!semAngulos)
        c.angulo(op == 9 ? 4 : 3, 3, g.gAnguloHelice, gUnidAng.gUnidAngHelice, kHelice);
    if (!semAngulos && op != 0)
        c.angulo(op == 9 ? 5 : 4, 4, g.gAnguloPressao, gUnidAng.gUnidAngPressao, dialogs::fNomePassoPressao());
    if (op == 7 || op == 9)
        c.rotulo(2, g.gNumDentes2, "##0");
    if (op == 3 || op == 12)
        g.gEspCab = g.gEspCab1;
    const bool base = op <= 6 || op == 8 || op == 10;
    if (base) {
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(2, g.gModuloNormal, "#0.000");
    }
    if (op == 2 || op == 4 || op == 6 || op == 8 || op == 10)
        c.rotulo(5, g.gDesloc1, "0.000");
    switch (op) {
    case 3:
        c.rotulo(5, g.gEspessura1, "###0.000");
        c.rotulo(6, g.gEspCab, "###0.000");
        break;
    case 7:
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(3, g.gDistCentros, "####0.000");
        break;
    case 8:
        c.rotulo(6, gDadosDes.gDiamCabDesenho, "####0.000");
        c.angulo(7, 7, gPerfilRef.gAngChanfro, gUnidAng.gUnidadeAngChanfro, "Ângulo do chanfro normal");
        c.rotulo(8, g.gCompChanfro, "#0.000");
        break;
    case 9:
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(3, g.gModuloNormal, "#0.000");
        c.rotulo(6, g.gDesloc1, "0.000");
        c.rotulo(7, g.gDesloc2, "0.000");
        c.rotulo(8, g.gDiamInicioChanfro, "####0.000");
        break;
    case 10:
        c.rotulo(6, g.gDiamPeUtil, "####0.000");
        c.rotulo(7, gPerfilRef.gDiamExtHob, "####0.000");
        break;
    case 11:
        c.rotulo(1, g.gDistCentros, "####0.000");
        c.rotulo(2, g.gDiamCabInformado, "####0.000");
        c.rotulo(3, g.gFolgaRaiz, "#0.000");
        break;
    case 12:
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(2, g.gDimCristas, "####0.00");
        c.rotulo(3, g.gEspCab, "###0.000");
        // The file holds the measurements; the diameter is worked out as the
        // tip-thickness step's OK works it out.
        g.gDiamCabeca1 = static_cast<float>(fDiamCabecaPorCristas(g.gEspCab, g.gDimCristas, g.gNumDentes1));
        break;
    case 13:
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(2, g.gDimRaizes1, "####0.00");
        g.gDiamPe1 = static_cast<float>(fDiamPePorRaizes(g.gDimRaizes1, g.gNumDentes1));
        break;
    default: break;
    }
    c.aplica();
    return fim("Diametros", 14);
}

namespace {

// The helix angle "Angulos" option 7 measured on dy, from the file opened
// (its texts in the project record, its values set): as its box took it, in
// slot 418; a file written before it kept that has the angle taken back from
// the reference angle its result wrote in slot 12 (gAnguloHelice as opened).
float heliceMedidaOp7()
{
    const std::string& medida = gDadosProjeto[dialogs::kSlotHeliceMedidaOp7];
    if (!medida.empty())
        return static_cast<float>(num::parseNumber(medida));
    const GeometriaPar& g = gGeo;
    return modules::fHeliceMedidaOp7(g.gAnguloHelice, g.gNumDentes1, g.gModuloNormal, g.gDiametroY);
}

} // namespace

RestoreView sRestauraAngulos()
{
    gModulo = "Angulos";
    const GeometriaPar& g = gGeo;
    const int op = gOpcoes.gOpcaoAngulos, sub = gOpcoes.gOpcaoCalculoAng;
    // Option 7: the angle measured on dy, which the step entered (slot 12
    // keeps the reference helix angle its result wrote).
    if (op == 7)
        gGeo.gAnguloHelice = heliceMedidaOp7();
    // The last steps' OKs again with the file's values: the shifts, their
    // sum or the centre distance of option 1, the shift of options 2, 4, 5.
    if ((op == 1 && sub == 0) || op == 2 || op == 4 || op == 5)
        okDeslocamentos();
    else if (op == 1 && sub == 1)
        dialogs::sOkSomaX(std::nullopt, g.gSomaDesloc);
    else if (op == 1 && sub == 2)
        dialogs::sOkDistC(nullptr, g.gDistCentros, false);
    else if (op == 8)  // whether the hob's flank angle is the profile's
        dialogs::sOkAngFlanco(gPerfilRef.gAnguloPressaoFerr, gUnidAng.gUnidadeAngFlanco);
    paineis(1, 1);
    workflow::sMontaCaixaDadosAngDesl();
    workflow::sPreencheStatusAngulos();
    CaixaRestauro c("frmAng", "cmdAngAltera");
    c.habilita(6);
    c.limpa(7);
    c.rotulo(0, "Barra de Status");
    const uint8_t uh = gUnidAng.gUnidAngHelice, up = gUnidAng.gUnidAngPressao;
    switch (op) {
    case 0:
        if (sub != 0) {
            c.rotulo(1, "ev (Ang perfil)");
            c.rotulo(2, g.gEvoluta, "0.0000000");
        } else {
            c.rotulo(1, "Ang Pres transv.");
            c.angulo(2, 2, g.gAnguloHelice, uh, kHelice);
            c.angulo(3, 3, g.gAnguloPressao, up, dialogs::fNomePassoPressao());
        }
        break;
    case 1:
        if (sub <= 2)
            c.rotulo(1, sub == 0 ? "x1 e x2" : sub == 1 ? "x1 + x2" : "Dist entre centros");
        c.rotulo(2, g.gNumDentes1, "##0");
        c.rotulo(3, g.gNumDentes2, "##0");
        c.rotulo(4, g.gModuloNormal, "#0.000");
        c.angulo(5, 4, g.gAnguloHelice, uh, kHelice);
        c.angulo(6, 5, g.gAnguloPressao, up, dialogs::fNomePassoPressao());
        if (sub == 0) {
            c.rotulo(7, g.gDesloc1, "0.000");
            c.rotulo(8, g.gDesloc2, "0.000");
        } else if (sub == 1) {
            c.rotulo(7, g.gSomaDesloc, "0.000");
        } else if (sub == 2) {
            c.rotulo(7, g.gDistCentros, "####0.000");
        }
        break;
    case 2:
    case 5:
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(2, g.gModuloNormal, "#0.000");
        c.angulo(3, 3, g.gAnguloHelice, uh, kHelice);
        c.angulo(4, 4, g.gAnguloPressao, up, dialogs::fNomePassoPressao());
        c.rotulo(5, g.gDesloc1, "0.000");
        c.rotulo(6, g.gDiametroY, "###0.000");
        break;
    case 3:
        if (sub != 0) {
            c.rotulo(1, "D base aproxim");
            c.rotulo(2, g.gNumDentes1, "##0");
            c.rotulo(3, g.gModuloNormal, "#0.000");
            c.angulo(4, 4, g.gAnguloHelice, uh, kHelice);
            c.rotulo(5, g.gDiametroY, "###0.000");
        } else {
            c.rotulo(1, "D base correto");
            c.angulo(2, 2, g.gAnguloHelice, uh, kHelice);
            c.angulo(3, 3, g.gAnguloPressao, up, dialogs::fNomePassoPressao());
        }
        break;
    case 4:
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(2, g.gModuloNormal, "#0.000");
        c.angulo(3, 3, g.gAnguloHelice, uh, kHelice);
        c.rotulo(4, g.gDesloc1, "0.000");
        break;
    case 6:
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(2, g.gModuloNormal, "#0.000");
        c.angulo(3, 3, g.gAnguloHelice, uh, kHelice);
        c.angulo(4, 4, g.gAnguloPressao, up, dialogs::fNomePassoPressao());
        c.rotulo(5, g.gDiametroY, "###0.000");
        break;
    case 7:
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(2, g.gModuloNormal, "#0.000");
        c.angulo(3, 3, g.gAnguloHelice, uh, kHelice);
        c.rotulo(4, g.gDiametroY, "###0.000");
        break;
    case 8:
        c.angulo(1, 1, g.gAnguloHelice, uh, kHelice);
        c.angulo(2, 2, g.gAnguloPressao, up, dialogs::fNomePassoPressao());
        c.angulo(3, 3, gPerfilRef.gAnguloPressaoFerr, gUnidAng.gUnidadeAngFlanco, "Ângulo do Flanco normal");
        break;
    default: break;
    }
    c.aplica();
    return fim("Angulos", 15);
}

RestoreView sRestauraDeslPerfil()
{
    gModulo = "DeslPerfil";
    const GeometriaPar& g = gGeo;
    const int op = gOpcoes.gOpcaoDesloc;
    // The steps' OKs again with the file's values: the kind of transmission
    // (options 3 to 5), the shift, the thicknesses, the sum, the meshing
    // property and the centre distance.
    if (op >= 3 && op <= 5)
        modules::sOkFuncaoAng(gOpcoes.gTipoTransmissao);
    if (op == 1)
        okDeslocamentos();
    if (op == 2) {
        virtuais();
        okEspessurasDesvio();
    }
    if (op == 3)
        dialogs::sOkSomaX(std::nullopt, g.gSomaDesloc);
    if (op == 5) {
        virtuais();
        okPropriedade();
    }
    if (op == 1 || op == 2 || op == 4)
        dialogs::sOkDistC(nullptr, g.gDistCentros, false);
    // Option 6: the allowance's OK, which also keeps Asne in µm, the range
    // chosen (a file written before it kept one: none, 11) and the diameter
    // of the box as d1; the box's own lookup of its limit is provisional,
    // as when it shows.
    if (op == 6) {
        const int faixa = gDadosProjeto[301].empty() ? -1 : gDadosTol.gSerieAfastamento;
        const dialogs::CaixaAfastamento caixa = dialogs::provisional([] { return dialogs::caixaAfastamento(); });
        dialogs::sOkAfastamento(gDadosTol.gAfastamentoAsne, gDadosTol.gIndiceAfast1, faixa, caixa);
    }
    paineis(1, 1);
    workflow::sMontaCaixaDadosAngDesl();
    CaixaRestauro c("frmDesloc", "cmdDeslocAltera");
    c.habilita(6);
    c.limpa(8);
    c.aplica();
    workflow::sPreencheStatusDeslPerfil();
    c.rotulo(0, "Barra de Status");
    const uint8_t uh = gUnidAng.gUnidAngHelice, up = gUnidAng.gUnidAngPressao;
    if (op == 0 || op == 6) {
        c.rotulo(1, g.gModuloNormal, "#0.000");
        c.angulo(2, 2, g.gAnguloPressao, up, dialogs::fNomePassoPressao());
        c.rotulo(3, g.gEspessura1, "###0.000");
        if (op == 6)
            c.rotulo(4, gDadosTol.gAfastamentoAsne, "#0.000");  // Asne in mm, slot 4
    } else if (op == 1 || op == 2) {
        c.rotulo(1, g.gNumDentes1, "##0");
        c.rotulo(2, g.gNumDentes2, "##0");
        c.rotulo(3, g.gModuloNormal, "#0.000");
        c.angulo(4, 3, g.gAnguloHelice, uh, kHelice);
        c.angulo(5, 4, g.gAnguloPressao, up, dialogs::fNomePassoPressao());
        if (op == 1) {
            c.rotulo(6, g.gDesloc1, "0.000");
            c.rotulo(7, g.gDistCentros, "####0.000");
        } else {
            c.rotulo(6, g.gEspessura1, "###0.000");
            c.rotulo(7, g.gEspessura2, "###0.000");
            c.rotulo(8, g.gDistCentros, "####0.000");
        }
    } else if (op >= 3 && op <= 5) {
        c.rotulo(1, gOpcoes.gTipoTransmissao == 0 ? "Para mais lento" : "Para mais veloz");
        c.rotulo(2, g.gNumDentes1, "##0");
        c.rotulo(3, g.gNumDentes2, "##0");
        c.rotulo(4, g.gModuloNormal, "#0.000");
        c.angulo(5, 4, g.gAnguloHelice, uh, kHelice);
        c.angulo(6, 5, g.gAnguloPressao, up, dialogs::fNomePassoPressao());
        if (op == 3)
            c.rotulo(7, g.gSomaDesloc, "0.000");
        else if (op == 4)
            c.rotulo(7, g.gDistCentros, "####0.000");
        else
            c.rotulo(7, g.gPropriedade, "#0");
        virtuais();
    }
    c.aplica();
    return fim("DeslPerfil", 16);
}

RestoreView sRestauraRecobrim()
{
    gModulo = "Recobrim";
    // No configuration step, no status panel: all hidden, as the module's
    // start hides them.
    hideStatusPanels(1, 12);
    const GeometriaPar& g = gGeo;
    // The teeth's, the shifts', the chamfer starts' and the contact width's
    // OKs again with the file's values.
    dialogs::sOkZ(dialogs::fAtivacaoZ().transmissaoIgual, g.gNumDentes1, g.gNumDentes2, {});
    okDeslocamentos();
    gEstado.gRodaAtual = 1;  // the chamfer-start box's last field in focus
    const float r2 = dialogs::provisional([] { return dialogs::sRaioRefMovidaDiamUtilCab(); });
    dialogs::guardaDiamUtilCab(g.gDiamUtilCab1, g.gDiamUtilCab2, g.gAnguloChanfro1 * 180 / 3.141592654F,
                               g.gAnguloChanfro2 * 180 / 3.141592654F, r2);
    dialogs::concluiDiamUtilCab();
    dialogs::sOkLargCont(g.gLarguraDentado, dialogs::fUsoLargCont(), dialogs::PreProjetoLargura{});
    CaixaRestauro c("frmRecobrim", "cmdRecobrimAltera");
    c.habilita(6);
    c.limpa(9);
    c.rotulo(0, g.gNumDentes1, "##0");
    c.rotulo(1, g.gNumDentes2, "##0");
    c.rotulo(2, g.gModuloNormal, "#0.000");
    c.angulo(3, 2, g.gAnguloHelice, gUnidAng.gUnidAngHelice, kHelice);
    c.angulo(4, 3, g.gAnguloPressao, gUnidAng.gUnidAngPressao, dialogs::fNomePassoPressao());
    c.rotulo(5, g.gDesloc1, "0.000");
    c.rotulo(6, g.gDesloc2, "0.000");
    // The chamfer-start diameters with the three decimals their step shows.
    c.rotulo(7, g.gDiamUtilCab1, "###0.000");
    c.rotulo(8, g.gDiamUtilCab2, "###0.000");
    c.rotulo(9, g.gLarguraDentado, "###0.000");
    c.aplica();
    return fim("Recobrim", 17);
}

// ---- tooth thickness, span and over-ball ---------------------------------------

namespace {

// A stored option held within the module's range (a damaged file).
uint8_t limitada(uint8_t opcao, uint8_t maximo) { return opcao > maximo ? maximo : opcao; }

// The thickness allowance as the allowance dialog's OK leaves it.
void afastamentoDerivado()
{
    gDadosTol.gAfastamentoSup = gDadosTol.gAfastamentoAsne * 1000;
    gGeo.gAfastamento1 = gDadosTol.gAfastamentoAsne * 1000;
}

// Labels 1 to 5 of the thickness (functions 1 to 5), span and over-ball boxes.
void linhasComuns(CaixaRestauro& c)
{
    const GeometriaPar& g = gGeo;
    c.rotulo(1, g.gNumDentes1, "##0");
    c.rotulo(2, g.gModuloNormal, "#0.000");
    c.angulo(3, 3, g.gAnguloHelice, gUnidAng.gUnidAngHelice, kHelice);
    c.angulo(4, 4, g.gAnguloPressao, gUnidAng.gUnidAngPressao, dialogs::fNomePassoPressao());
    c.rotulo(5, g.gDesloc1, "0.000");
}

// Labels 6 to 9 of the span and over-ball boxes, options 0 to 3: the last
// step is k (span) or the ball diameter DM (over-ball); option 3 measures
// over the balls of row 6.
void linhasMedida(CaixaRestauro& c, int op, float ultimo, const char* mascaraUltimo, float esferaLinha6)
{
    const GeometriaPar& g = gGeo;
    switch (op) {
    case 0:
        c.rotulo(6, gDadosTol.gAfastamentoAsne, "#0.000");
        c.rotulo(7, gDadosTol.gTolerEspes, "#0.000");
        c.rotulo(8, ultimo, mascaraUltimo);
        break;
    case 1:
        c.rotulo(6, g.gEspessuraMin1, "###0.000");
        c.rotulo(7, g.gEspessura1, "###0.000");
        c.rotulo(8, ultimo, mascaraUltimo);
        break;
    case 2:
        c.rotulo(6, g.gKDimW, "##0");
        c.rotulo(7, g.gWMax, "###0.000");
        c.rotulo(8, g.gWMin, "###0.000");
        c.rotulo(9, ultimo, mascaraUltimo);
        break;
    default:
        c.rotulo(6, esferaLinha6, "##0.000");
        c.rotulo(7, g.gMMax, "####0.000");
        c.rotulo(8, g.gMMin, "####0.000");
        c.rotulo(9, ultimo, mascaraUltimo);
        break;
    }
}

} // namespace

RestoreView sRestauraEspes()
{
    gModulo = "Espes";
    const GeometriaPar& g = gGeo;
    gOpcoes.gOpcaoEspes = limitada(gOpcoes.gOpcaoEspes, 5);
    const int op = gOpcoes.gOpcaoEspes;
    // The shift box's OK: the lowest shift it admitted is where the limits of
    // the measurement boxes after it start (their step opened again shows them).
    okDeslocamentos();
    paineis(1, 1);
    workflow::sMontaCaixaDadosEspes(op);
    workflow::sPreencheStatusEspes();
    afastamentoDerivado();
    CaixaRestauro c("frmEspes", "cmdEspesAltera");
    c.habilita(7);
    c.limpa(7);
    c.rotulo(0, "Barra de Status");
    if (op == 0) {
        c.rotulo(1, g.gModuloNormal, "#0.000");
        c.angulo(2, 2, g.gAnguloPressao, gUnidAng.gUnidAngPressao, dialogs::fNomePassoPressao());
        c.rotulo(3, g.gDesloc1, "0.000");
        c.rotulo(4, gDadosTol.gAfastamentoAsne, "#0.000");
        c.rotulo(5, gDadosTol.gTolerEspes, "#0.000");
    } else {
        linhasComuns(c);
        switch (op) {
        case 1:
            c.rotulo(6, g.gKMedido, "##0");
            c.rotulo(7, g.gWk, "##0.000");
            break;
        case 2:
        case 5:
            c.rotulo(6, g.gDiamEsfera, "##0.000");
            c.rotulo(7, g.gMMedido, "##0.000");
            break;
        case 3:
            c.rotulo(6, g.gEspessura1, "###0.000");
            c.rotulo(7, g.gDiametroY, "###0.000");
            break;
        default:
            c.rotulo(6, g.gEspessura1, "###0.000");
            c.rotulo(7, gDadosDes.gDiamCabDesenho, "####0.000");
            break;
        }
    }
    c.aplica();
    return fim("Espes", 21);
}

RestoreView sRestauraDimW()
{
    gModulo = "DimW";
    const GeometriaPar& g = gGeo;
    gOpcoes.gOpcaoDimW = limitada(gOpcoes.gOpcaoDimW, 3);
    const int op = gOpcoes.gOpcaoDimW;
    if (op == 1)
        gEstado.gRodaMaxMin = 1;
    gOpcoes.gExt = "Ext";
    okDeslocamentos();  // the lowest shift the span boxes' limits start from
    paineis(1, 1);
    workflow::sMontaCaixaDadosDimW(op);
    workflow::sPreencheStatusDimW();
    afastamentoDerivado();
    // The limit thicknesses' OK: the wheel's theoretical thickness, allowance
    // and tolerance from the two thicknesses of the file.
    if (op == 1)
        sCalculaEspessuraMaxMin();
    CaixaRestauro c("frmW", "cmdWAltera");
    c.habilita(8);
    c.limpa(9);
    c.rotulo(0, "Barra de Status");
    linhasComuns(c);
    linhasMedida(c, op, g.gKMedido, "##0", g.gDiamEsfera);
    c.aplica();
    return fim("DimW", 22);
}

RestoreView sRestauraDimM()
{
    gModulo = "DimM";
    GeometriaPar& g = gGeo;
    gOpcoes.gOpcaoDimM = limitada(gOpcoes.gOpcaoDimM, 4);
    const int op = gOpcoes.gOpcaoDimM;
    if (op == 1)
        gEstado.gRodaMaxMin = 1;
    if (op != 4)
        okDeslocamentos();  // the lowest shift the over-ball boxes' limits start from (the rack has none)
    paineis(1, 1);
    workflow::sMontaCaixaDadosDimM(op);
    workflow::sPreencheStatusDimM();
    afastamentoDerivado();
    // The limit thicknesses' OK: the wheel's theoretical thickness, allowance
    // and tolerance from the two thicknesses of the file.
    if (op == 1)
        sCalculaEspessuraMaxMin();
    CaixaRestauro c("frmM", "cmdMAltera");
    c.habilita(8);
    c.limpa(9);
    c.rotulo(0, "Barra de Status");
    if (op == 4) {
        g.gNumDentes1 = 2000;
        c.rotulo(2, g.gModuloNormal, "#0.000");
        c.angulo(4, 4, g.gAnguloPressao, gUnidAng.gUnidAngPressao, dialogs::fNomePassoPressao());
        c.rotulo(5, g.gEspessura1, "0.000");
        c.rotulo(6, g.gDiamEsfera, "#0.000");
        c.rotulo(9, gEntCap.gDiamEixo, "##0.000");
    } else {
        linhasComuns(c);
        linhasMedida(c, op, g.gDiamEsfera, "##0.000", g.gDiamEsfera2);
    }
    c.aplica();
    return fim("DimM", 23);
}

} // namespace zarv::project

// ---- opening checks -----------------------------------------------------------

namespace zarv::project {

namespace {

// Room for the rounding of a stored text (three decimals shown).
constexpr double kFolgaTexto = 0.001;

// The values every check reads, by slot.
class Leitura {
public:
    // `modulo`: the module whose boxes the module and the profile shifts are
    // held to (none: their widest limits).
    explicit Leitura(const ProjectSlots& s, std::string_view modulo = {}) : s_(s), modulo_(modulo) {}

    double v(int slot) const { return slotNumero(s_, slot); }
    bool entre(int slot, double de, double ate) const { return slotEntre(s_, slot, de, ate); }
    bool inteiro(int slot, double de, double ate) const { return slotInteiroEntre(s_, slot, de, ate); }
    // Above 0 up to an upper limit.
    bool positivo(int slot, double ate = 1e6) const
    {
        return slotAcima(s_, slot, 0, ate);
    }
    bool unidades(std::initializer_list<int> slots) const
    {
        for (int slot : slots)
            if (!slotUnidadeAngulo(s_, slot))
                return false;
        return true;
    }
    // The teeth box: 3 to 2000 (an internal gear -350 to -3).
    bool dentes(int slot, bool interna = false) const
    {
        return interna ? entre(slot, -350, -3) : entre(slot, 3, 2000);
    }
    // The second field of the teeth box after z1, as the box works it out
    // (from z1 / 250, at least 3, to 250 z1, at most 2000; halves to even).
    bool dentesConjugada(int slot, double z1) const
    {
        FileValuesScope arquivo(s_);
        gModulo = std::string(modulo_);
        const dialogs::LimitesCampo l = dialogs::fLimitesZ(1, z1);
        return entre(slot, l.inferior, l.superior);
    }
    // The module within the limits its box shows after the steps before it
    // (the teeth and the option cap its upper limit).
    bool modulo() const
    {
        if (!positivo(118, 70))
            return false;
        if (modulo_.empty())
            return true;
        FileValuesScope arquivo(s_);
        gModulo = std::string(modulo_);
        const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
        const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "#0.000");
        return dentroDaCaixa(s_, 118, t.lower, t.upper, modulo_, {131, 132});
    }
    double mn() const { return v(118); }
    bool pressao(int slot = 17) const { return slotAnguloEntre(s_, slot, 12, 45); }
    bool helice(int slot, double de = 0) const { return slotAnguloEntre(s_, slot, de, 45); }
    // The profile-shift box: above -3 (the limit rises with the wheel) up to 3.
    // Then, for a module given, within the limits the shift box's range
    // check shows for the field (x1 in slot 39, x2 in 40) after the steps
    // before it: its lower limit rises with the wheel.
    bool desloc(int slot) const
    {
        if (!entre(slot, -3, 3))
            return false;
        if (modulo_.empty())
            return true;
        FileValuesScope arquivo(s_);
        gModulo = std::string(modulo_);
        const dialogs::LimitesCampo c = dialogs::fLimitesX(slot == 40 ? 1 : 0).calculo;
        const dialogs::ShownLimits t = dialogs::showLimits(c.inferior, c.superior, c.mascara);
        return dentroDaCaixa(s_, slot, t.lower, t.upper, modulo_, {131, 118, 12, 17});
    }
    // A normal thickness above 0 and below the pitch (an internal gear's space likewise).
    bool espessura(int slot) const
    {
        const double x = v(slot);
        return (std::isfinite(x) && x > 0 && x < math::kPi * mn()) || recusaValor(slot, limitesEspessura(math::kPi * mn()));
    }
    // A diameter of the wheel of z teeth: above 0, no larger than the tip of
    // a tooth shifted by 3 with room for its point.
    bool diametro(int slot, double z, double beta = 0) const
    {
        return positivo(slot, (std::fabs(z) / std::cos(beta) + 12) * mn() + kFolgaTexto);
    }
    // The thickness allowance and its tolerance (mm), within a module.
    bool afastamentos() const { return entre(4, -mn(), mn()) && entre(187, 0, mn()); }

    // A value of another option than the file's (a step of that option left
    // it, or the 0 the module writes for a way not taken): empty, or within
    // the widest limits its box can give.
    bool outraOpcao(int slot, double de, double ate) const
    {
        return s_[static_cast<std::size_t>(slot)].empty() || entre(slot, de, ate);
    }

private:
    const ProjectSlots& s_;
    std::string_view modulo_;
};

// The widest limits the boxes give: the module box's upper limit, 2000
// teeth (the teeth box), a helix of 45 degrees.
constexpr double kModuloMax = dialogs::LimitesModulo{}.superior, kDentesMax = 2000;
const double kDiametroMax = (kDentesMax / std::cos(math::kPi / 4) + 12) * kModuloMax;
constexpr double kBolaMax = 5 * kModuloMax, kCotaWMax = math::kPi * kModuloMax * kDentesMax;

bool opcao(const Leitura& l, int slot, int ultima) { return l.inteiro(slot, 0, ultima); }

// The checks below hold a value to the limits its dialog showed, worked out
// by the dialog's own function on the values the file holds before it.

// "dce": the diameter on the flank within the tip of the member the option
// names (the wheel or the shaving cutter), as its box worked it out from
// the members' thicknesses.
bool diametroDCEAceito(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "dce";
    heliceMembrosDCE();
    // Each member within the box of how its thickness is given, the wheel's
    // then the shaving cutter's, each box worked out after the OKs before it:
    // the thickness, the span W (which a whole number of teeth must span), or
    // the dimension M over balls of diameter DM.
    for (const uint8_t etapa : {uint8_t(1), uint8_t(2)}) {
        const bool roda = etapa == 1;
        const std::initializer_list<int> origem = {131, 132, 118, 17, 13, 14};
        gEstado.gEtapaShaving = etapa;
        switch (roda ? gOpcoes.gFuncaoRoda : gOpcoes.gFuncaoShaving) {
        case 0: {
            const dialogs::CaixaEspessura c = dialogs::caixaEspessura();
            if (!dentroDaCaixa(slots, roda ? 169 : 170, c.limites.texto0, c.limites.texto1, "dce", origem))
                return false;
            break;
        }
        case 1: {
            const int slot = roda ? 201 : 202;
            const dialogs::FaixaWk f = dialogs::provisional([] { return dialogs::fFaixaWk(); });
            const dialogs::ShownLimits t = dialogs::showLimits(f.inferior, f.superior, "##0.000");
            if (!dentroDaCaixa(slots, slot, t.lower, t.upper, "dce", origem))
                return false;
            if (!dialogs::sArmazenaWk(roda ? gGeo.gWk1 : gGeo.gWk2))
                return recusaValor(slot, "não permite um número inteiro de dentes para verificá-lo");
            // The teeth spanned the OK kept beside the span: those its search finds.
            const int16_t k = roda ? gGeo.gZ1AGM : gGeo.gZ2AGM;
            if (slotNumero(slots, roda ? 297 : 298) != k)
                return recusaValor(roda ? 297 : 298, "deve ser o número de dentes que a medida W abrange (" +
                                                         std::to_string(k) + ")");
            break;
        }
        case 2: {
            const dialogs::CaixaDimM c = dialogs::caixaDimM();
            const dialogs::ShownLimits m = dialogs::showLimits(c.mInferior, c.mSuperior, "###0.000");
            const dialogs::ShownLimits dm = dialogs::showLimits(c.dmInferior, c.dmSuperior, "###0.000");
            if (!dentroDaCaixa(slots, roda ? 58 : 59, m.lower, m.upper, "dce", origem) ||
                !dentroDaCaixa(slots, roda ? 72 : 73, dm.lower, dm.upper, "dce", origem))
                return false;
            if (dialogs::recusaDimM(c, roda ? gGeo.gDiamEsferaPar1 : gGeo.gDiamEsferaPar2,
                                    roda ? gGeo.gDimM1 : gGeo.gDimM2))
                return recusaValor(roda ? 58 : 59, "não dá, com o diâmetro das esferas do arquivo, um dente de "
                                                   "que se possa calcular o diâmetro da ponta");
            dialogs::sGuardaMembroDimM(c, roda ? gGeo.gDiamEsferaPar1 : gGeo.gDiamEsferaPar2,
                                       roda ? gGeo.gDimM1 : gGeo.gDimM2);
            break;
        }
        default: break;
        }
    }
    const dialogs::CaixaDiametro c = dialogs::caixaDiametro();
    return dentroDaCaixa(slots, 47, c.limites.texto0, c.limites.texto1, "dce", {131, 132, 118, 13, 14, 169, 170, 137});
}

// "Diametros" options 3 and 12: the tip thickness from 0 up to the box's
// limit (the thickness at the base circle, or by the dimension over tips).
bool espessuraCabecaAceita(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "Diametros";
    const auto superior = analysis::fSuperiorEspCab(analysis::fLimiteEspCab(0));
    if (!superior)
        return recusaValor(85, "não pode ser aceito: os valores antes dele não deixam espessura de cabeça");
    return dentroDaCaixa(slots, 85, "0.000", dialogs::showLimits(0, *superior, "##0.000").upper, "Diametros",
                         {131, 118, 12, 17, 169, 36});
}

// "Diametros" options 12 and 13: the dimension over the tips (slot 36) or
// over the roots (156) within the box its dialog shows (frmDimCristas,
// frmDimRaizes) after the teeth.
bool dimensaoDiametrosAceita(const ProjectSlots& slots, int op)
{
    FileValuesScope arquivo(slots);
    gModulo = "Diametros";
    if (op == 12) {
        const analysis::Limites l = dialogs::provisional([] { return analysis::fLimitesCristas(0); });
        const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "###0.000");
        return dentroDaCaixa(slots, 36, t.lower, t.upper, "Diametros", {131});
    }
    const std::optional<analysis::Limites> l = dialogs::provisional([] { return analysis::fLimitesRaizes(0); });
    if (!l)
        return recusaValor(156, "não pode ser aceito: os valores antes dele não deixam dimensão sobre raízes");
    const dialogs::ShownLimits t = dialogs::showLimits(l->inferior, l->superior, "###0.0");
    return dentroDaCaixa(slots, 156, t.lower, t.upper, "Diametros", {131});
}

// A field of one of the pair's boxes (limits and mask) within the limits it
// shows.
bool dentroDoCampo(const ProjectSlots& slots, int slot, const dialogs::LimitesCampo& c, std::string_view modulo,
                   std::initializer_list<int> origem)
{
    const dialogs::ShownLimits t = dialogs::showLimits(c.inferior, c.superior, c.mascara);
    return dentroDaCaixa(slots, slot, t.lower, t.upper, modulo, origem);
}

// The centre distance of "Diametros" option 7 and "Angulos" option 1 (by
// the distance) within the box its dialog shows after the pair's steps.
bool distanciaNaCaixa(const ProjectSlots& slots, const char* modulo, std::initializer_list<int> origem)
{
    FileValuesScope arquivo(slots);
    gModulo = modulo;
    const dialogs::LimitesCampo c = dialogs::fLimitesDistC();
    const dialogs::ShownLimits t = dialogs::showLimits(c.inferior, c.superior, c.mascara);
    return dentroDaCaixa(slots, 64, t.lower, t.upper, modulo, origem);
}

// The sum of the shifts of "Angulos" option 1 ("x1 + x2") within the box
// frmSomaX shows after the pair's steps: its lower limit rises with the teeth
// and angles (the sum at which the operating angle's involute reaches 0).
bool somaAngulosAceita(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "Angulos";
    return dentroDoCampo(slots, 173, dialogs::fLimitesSomaX(), "Angulos", {131, 132, 118, 12, 17});
}

// The diameter dy of "Angulos" within the box its dialog shows after the
// wheel's steps (up to the pointed tip of the shift).
bool diametroAngulosAceito(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "Angulos";
    const dialogs::CaixaDiametro c = dialogs::provisional([] { return dialogs::caixaDiametro(); });
    if (!c.ok)
        return recusaValor(47, "não pode ser aceito: os valores antes dele não deixam diâmetro");
    return dentroDaCaixa(slots, 47, c.limites.texto0, c.limites.texto1, "Angulos", {131, 118, 12, 17, 39});
}

// "Diametros" option 3: the thickness within its box.
bool espessuraDiametrosAceita(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "Diametros";
    const dialogs::CaixaEspessura c = dialogs::caixaEspessura();
    return dentroDaCaixa(slots, 169, c.limites.texto0, c.limites.texto1, "Diametros", {131, 118, 12, 17});
}

// "Diametros" option 8: the tip diameter, the chamfer angle and the chamfer
// length, each within the box its step worked out after the OKs before it.
bool chanfroCabecaAceito(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "Diametros";
    const dialogs::CaixaDiamCab cab = dialogs::caixaDiamCab();
    if (!dentroDaCaixa(slots, 43, cab.limites.texto0, cab.limites.texto1, "Diametros", {131, 118, 12, 17, 39}))
        return false;
    const double raiz = dialogs::chamferAngleRoot([](double x) { return fAngChanfro(x); });
    const dialogs::TableAngle mesa =
        dialogs::tableAngleSuggestion(gGeo.gLargura1, gGeo.gLargura2, gGeo.gAnguloHelice1, gGeo.gAnguloHelice2);
    const dialogs::ChamferSetup angulo = dialogs::chamferSetup(gModulo, gGeo.gAnguloPressao, gGeo.gRaioBase1,
                                                               gDadosDes.gDiamCabDesenho, raiz, mesa);
    if (!anguloNaCaixa(slots, 11, gUnidAng.gUnidadeAngChanfro, angulo.limits, "Diametros",
                       {131, 118, 12, 17, 39, 43}))
        return false;
    const dialogs::CompChanfro comprimento = dialogs::compChanfro();
    if (!comprimento.ok)
        return recusaValor(35, "não pode ser aceito: os valores antes dele não deixam chanfro na cabeça");
    return dentroDaCaixa(slots, 35, comprimento.limites.texto0, comprimento.limites.texto1, "Diametros",
                         {131, 118, 12, 17, 39, 43, 11});
}

// "Diametros" options 9 and 11: the tip (or chamfer start) diameter of the
// mating wheel within its box; in option 11 then the root clearance within
// its box (two decimals).
bool diametroConjugadaAceito(const ProjectSlots& slots, int op)
{
    FileValuesScope arquivo(slots);
    gModulo = "Diametros";
    const dialogs::CaixaDiamCab cab = dialogs::caixaDiamCab();
    if (op == 9)
        return dentroDaCaixa(slots, 55, cab.limites.texto0, cab.limites.texto1, "Diametros",
                             {131, 132, 118, 12, 17, 39, 40});
    if (!dentroDaCaixa(slots, 46, cab.limites.texto0, cab.limites.texto1, "Diametros", {64}))
        return false;
    const dialogs::Limites folga = dialogs::limitesFolgaRaiz();
    return dentroDaCaixa(slots, 93, folga.texto0, folga.texto1, "Diametros", {64, 46});
}

// "Diametros" option 10: the usable root diameter, then the chamfer start,
// within their boxes.
bool diametrosAlivioAceitos(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "Diametros";
    const dialogs::CaixaDiamPe pe = dialogs::caixaDiamPe();
    if (!dentroDaCaixa(slots, 56, pe.limites.texto0, pe.limites.texto1, "Diametros", {131, 118, 12, 17, 39}))
        return false;
    const dialogs::CaixaDiamCab cab = dialogs::caixaDiamCab();
    return dentroDaCaixa(slots, 52, cab.limites.texto0, cab.limites.texto1, "Diametros", {131, 118, 12, 17, 39});
}

// "Angulos" option 7: the angle measured on dy within its box (1 to 45
// degrees) and dy within the diameter box that angle gave. The angle as its
// box took it (slot 418) is compared as the box compares it, in the format
// the file keeps, and with the teeth, the module and dy it gives the
// reference angle of slot 12 as the result works it out (else the refusal
// names it, the last record, and those it is worked out with). A file
// written before it kept that angle has it taken back from slots 12 and 47
// together: a refusal of it names both.
bool helicePorDiametroAceita(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "Angulos";
    GeometriaPar& g = gGeo;
    const int medida = dialogs::kSlotHeliceMedidaOp7;
    const dialogs::AngleLimits caixa = dialogs::helixAngleLimits({"Angulos", 0, 7, false});
    if (!slots[medida].empty()) {
        if (!anguloNaCaixa(slots, medida, gUnidAng.gUnidAngHelice, caixa, "Angulos", {}))
            return false;
        g.gAnguloHelice = heliceMedidaOp7();
        const float R = modules::fHeliceReferenciaOp7(g.gAnguloHelice, g.gNumDentes1, g.gModuloNormal, g.gDiametroY);
        if (slots[12] != num::exactText(R) && static_cast<float>(slotNumero(slots, 12)) != R)
            return recusaPelosRegistros(medida, "Angulos", {131, 118, 12, 47},
                                        "este ângulo de hélice medido: com eles dá " + num::exactText(R) +
                                            " radianos no diâmetro de referência, não " + slots[12]);
    } else {
        g.gAnguloHelice = heliceMedidaOp7();
        const double graus = g.gAnguloHelice * 180 / math::kPi;
        if (!(graus >= caixa.lowerDegrees - 1e-4 && graus <= caixa.upperDegrees + 1e-4))
            return recusaPelosRegistros(12, "Angulos", {12, 47},
                                        "um ângulo de hélice medido entre " + num::generalText(caixa.lowerDegrees) +
                                            " e " + num::generalText(caixa.upperDegrees) + " graus (dão " +
                                            num::generalText(static_cast<float>(graus)) + " graus)");
    }
    const dialogs::CaixaDiametro c = dialogs::caixaDiametro();
    return dentroDaCaixa(slots, 47, c.limites.texto0, c.limites.texto1, "Angulos", {131, 118, 12});
}

// A record within the limits its box shows; a value typed at a limit is
// kept as a single-precision number, whose text may lie a digit past the
// limit's: the limits as such a number.
bool naCaixa(const ProjectSlots& slots, int slot, const std::string& inferior, const std::string& superior,
             std::string_view modulo, std::initializer_list<int> origem)
{
    auto gravado = [](const std::string& texto, bool baixo) {
        const double v = num::parseNumber(texto);
        const double f = num::parseNumber(dialogs::slotText(static_cast<float>(v)));
        if (!std::isfinite(v) || !std::isfinite(f))
            return texto;
        return (baixo ? f < v : f > v) ? dialogs::slotText(static_cast<float>(v)) : texto;
    };
    return dentroDaCaixa(slots, slot, gravado(inferior, true), gravado(superior, false), modulo, origem);
}
// The diameter range of the thickness allowance ("Espes", "DeslPerfil"),
// slot 301, as its OK can store it: with the series kept (slot 417) one of
// the ranges the assistant leaves enabled for the file's module, else none
// (11). A profile shift's file written before the range was kept has none
// to hold; a thickness file written before the series was kept (its range
// kept, 417 empty) holds any range its assistant offered, or none.
bool faixaAfastamentoAceita(const ProjectSlots& slots, bool serieGuardadaDepois)
{
    if (slots[301].empty())
        return true;
    std::string serie = slots[417];
    serie.erase(std::remove(serie.begin(), serie.end(), ' '), serie.end());
    const dialogs::FaixasDoOk f = dialogs::faixasDoOk(!serie.empty() || serieGuardadaDepois);
    if (serie.empty() && serieGuardadaDepois && slotNumero(slots, 301) == 11)
        return true;
    return slotInteiroEntre(slots, 301, f.primeira, f.ultima);
}

bool naCaixa(const ProjectSlots& slots, int slot, double inferior, double superior, const char* mascara,
             std::string_view modulo, std::initializer_list<int> origem)
{
    const dialogs::ShownLimits t = dialogs::showLimits(inferior, superior, mascara);
    return naCaixa(slots, slot, t.lower, t.upper, modulo, origem);
}

// The thickness, span and over-ball modules: each value the option asks
// within the limits its box shows after the steps before it, worked out by
// the box's own function on the values of the file (the shift's OK as its
// box leaves it; the member's selector as the router sets it), in a
// provisional scope as the windows work them out (the k box's limits make
// the teeth positive, which a later box must not see). The boxes are the one
// source of these limits: a file the steps wrote holds what they took.
bool medidasNaCaixa(const ProjectSlots& slots, const std::string& modulo, int op)
{
    FileValuesScope arquivo(slots);
    gModulo = modulo;
    GeometriaPar& g = gGeo;
    const bool espes = modulo == "Espes", dimW = modulo == "DimW";
    const std::string_view m = modulo;
    if (espes) {
        gOpcoes.gOpcaoEspes = static_cast<uint8_t>(op);
        gOpcoes.gExt = op == 5 ? "Int" : "Ext";  // as the option's data box leaves it
    } else if (dimW) {
        gOpcoes.gOpcaoDimW = static_cast<uint8_t>(op);
        gOpcoes.gExt = "Ext";  // as the module's start leaves it
    } else {
        gOpcoes.gOpcaoDimM = static_cast<uint8_t>(op);
        gOpcoes.gExt = slots[123].empty() ? "Ext" : slots[123];
        if (op == 4)
            g.gNumDentes1 = 2000;  // the rack, as its menu makes it
    }
    if (op == 1 && !espes)
        gEstado.gRodaMaxMin = 1;
    const std::initializer_list<int> roda = {131, 118, 12, 17, 39};
    auto bola = [&](int slot, int qual) {
        gEstado.gRodaEsferas = static_cast<uint8_t>(qual);
        const dialogs::Limites2 b = dialogs::provisional([] { return dialogs::fLimitesEsferas(); });
        return naCaixa(slots, slot, b.inferior, b.superior, "###0.000", m, roda);
    };
    auto kDentes = [&](int slot, int qual) {
        gEstado.gRodaKdentes = static_cast<uint8_t>(qual);
        const dialogs::LimitesKdentes k = dialogs::provisional([] { return dialogs::fLimitesKdentes(); });
        return naCaixa(slots, slot, k.inferior, k.superior, "##0", m, roda);
    };
    auto afastamentos = [&] {
        if (espes && !faixaAfastamentoAceita(slots, true))
            return false;
        const dialogs::CaixaAfastamento a = dialogs::provisional([] { return dialogs::caixaAfastamento(); });
        if (!naCaixa(slots, 4, a.limites.texto0, a.limites.texto1, m, roda))
            return false;
        const dialogs::LimitesTolerEsps t = dialogs::fLimitesTolerEsps();
        return naCaixa(slots, 187, t.inferior, t.superior, "0.000", m, roda);
    };
    auto espessura = [&] {
        const dialogs::CaixaEspessura c = dialogs::provisional([] { return dialogs::caixaEspessura(); });
        if (!naCaixa(slots, 169, c.limites.texto0, c.limites.texto1, m, roda))
            return false;
        dialogs::sOkEspessura(g.gEspessura1);
        return true;
    };
    auto maxMin = [&] {
        const dialogs::Limites2 i = dialogs::provisional([] { return dialogs::fLimitesEspMaxMinInferior(); });
        if (!naCaixa(slots, 171, i.inferior, i.superior, "##0.000", m, roda))
            return false;
        const double inferior = num::parseNumber(slots[171]);
        const dialogs::Limites2 s =
            dialogs::provisional([inferior] { return dialogs::fLimitesEspMaxMinSuperior(inferior); });
        return naCaixa(slots, 169, s.inferior, s.superior, "##0.000", m, {171});
    };
    auto dimMaxMin = [&](dialogs::DimMaxMin qual, int inferior, int superior) {
        const dialogs::ShownLimits i = dialogs::fLimitesCampoDimMaxMin(qual, 0, 0);
        if (!naCaixa(slots, inferior, i.lower, i.upper, m, roda))
            return false;
        const dialogs::ShownLimits s = dialogs::fLimitesCampoDimMaxMin(qual, 1, num::parseNumber(slots[inferior]));
        return naCaixa(slots, superior, s.lower, s.upper, m, {inferior});
    };
    const bool cremalheira = !espes && !dimW && op == 4;
    if (!cremalheira) {
        // The shift within the limits the shift box's range check shows
        // after the steps before it (its lower limit rises with the wheel).
        const dialogs::LimitesCampo x = dialogs::fLimitesX(0).calculo;
        if (!naCaixa(slots, 39, x.inferior, x.superior, x.mascara, m, {131, 118, 12, 17}))
            return false;
        okDeslocamentos();
    }
    if (espes) {
        switch (op) {
        case 0: return afastamentos();
        case 1: {
            if (!kDentes(102, 1))
                return false;
            const dialogs::FaixaWk f = dialogs::provisional([] { return dialogs::fFaixaWk(); });
            return naCaixa(slots, 200, f.inferior, f.superior, "##0.000", m, {131, 118, 12, 17, 39, 102});
        }
        case 2:
        case 5: {
            if (!bola(83, 1))
                return false;
            const dialogs::Limites2 md = dialogs::provisional([] { return dialogs::fLimitesMd(); });
            return naCaixa(slots, 111, md.inferior, md.superior, "##0.000", m, {131, 118, 12, 17, 39, 83});
        }
        case 3: {
            if (!espessura())
                return false;
            const dialogs::CaixaDiametro c = dialogs::provisional([] { return dialogs::caixaDiametro(); });
            return naCaixa(slots, 47, c.limites.texto0, c.limites.texto1, m, {131, 118, 12, 17, 39, 169});
        }
        default: {
            if (!espessura())
                return false;
            const dialogs::CaixaDiamCab c = dialogs::provisional([] { return dialogs::caixaDiamCab(); });
            return naCaixa(slots, 43, c.limites.texto0, c.limites.texto1, m, {131, 118, 12, 17, 39, 169});
        }
        }
    }
    if (cremalheira) {
        if (!espessura() || !bola(83, 1))
            return false;
        const dialogs::LimitesDiamEixo e = dialogs::fLimitesDiamEixo();
        return naCaixa(slots, 48, e.inferior, e.superior, "#####0.000", m, {118});
    }
    bool passos = true;
    switch (op) {
    case 0: passos = afastamentos(); break;
    case 1: passos = maxMin(); break;
    case 2: passos = kDentes(144, 2) && dimMaxMin(dialogs::DimMaxMin::W, 206, 205); break;
    default:
        passos = dimW ? bola(83, 1) && dimMaxMin(dialogs::DimMaxMin::M, 113, 112)
                     : bola(84, 2) && dimMaxMin(dialogs::DimMaxMin::M, 113, 112);
        break;
    }
    if (!passos)
        return false;
    return dimW ? kDentes(102, 1) : bola(83, 1);
}

} // namespace

bool fValoresDCEAceitos(const ProjectSlots& slots)
{
    const Leitura l(slots, "dce");
    if (!opcao(l, 137, 1) || !opcao(l, 96, 2) || !opcao(l, 97, 2) || !l.unidades({22, 207, 208}))
        return false;
    // The spans, over-ball dimensions and balls of the ways a member's
    // thickness is not given.
    for (int slot : {201, 202})
        if (!l.outraOpcao(slot, 0, kCotaWMax))
            return false;
    // The balls' box works its upper limit out from the member's data, with
    // no bound of its own: the diameters' widest bound holds them here.
    for (int slot : {58, 59, 72, 73})
        if (!l.outraOpcao(slot, 0, kDiametroMax))
            return false;
    if (!l.dentes(131) || !l.dentesConjugada(132, l.v(131)) || !l.pressao() || !l.modulo() || !l.helice(13) ||
        !l.helice(14))
        return false;
    // Each member by how its thickness is given, then the diameter on the
    // flank, within their boxes (the k the span's OK finds is found again).
    return diametroDCEAceito(slots);
}

bool fValoresDiametrosAceitos(const ProjectSlots& slots)
{
    const Leitura l(slots, "Diametros");
    if (!opcao(l, 136, 13) || !l.unidades({7, 22, 3}))
        return false;
    const int op = static_cast<int>(l.v(136));
    const double z1 = l.v(131);
    // The angles, the wheel and its profile shift by option, as the data box asks them.
    const bool semAngulos = op == 7 || op == 11 || op == 12 || op == 13;
    if (!semAngulos && !l.helice(12))
        return false;
    if (!semAngulos && op != 0 && !l.pressao())
        return false;
    const bool base = op <= 6 || op == 8 || op == 10;
    if ((base || op == 7 || op == 9 || op == 12 || op == 13) && !l.dentes(131))
        return false;
    if ((base || op == 9) && !l.modulo())
        return false;
    if ((op == 7 || op == 9) && !l.dentesConjugada(132, z1))
        return false;
    if ((op == 2 || op == 4 || op == 6 || op == 8 || op == 9 || op == 10) && !l.desloc(39))
        return false;
    switch (op) {
    case 3: return espessuraDiametrosAceita(slots) && espessuraCabecaAceita(slots);
    case 7: return l.positivo(64) && distanciaNaCaixa(slots, "Diametros", {131, 132});
    case 8: return chanfroCabecaAceito(slots);
    case 9: return l.desloc(40) && diametroConjugadaAceito(slots, 9);
    case 10: return diametrosAlivioAceitos(slots);
    case 11: return l.positivo(64) && diametroConjugadaAceito(slots, 11);
    case 12: return dimensaoDiametrosAceita(slots, 12) && espessuraCabecaAceita(slots);
    case 13: return dimensaoDiametrosAceita(slots, 13);
    default: return true;
    }
}

bool fValoresAngulosAceitos(const ProjectSlots& slots)
{
    const Leitura l(slots, "Angulos");
    if (!opcao(l, 16, 8) || !opcao(l, 21, 2) || !l.unidades({7, 22, 321}))
        return false;
    const int op = static_cast<int>(l.v(16)), sub = static_cast<int>(l.v(21));
    const double z1 = l.v(131), beta = l.v(12);
    auto roda = [&] { return l.dentes(131) && l.modulo(); };
    auto dY = [&] { return l.diametro(47, z1, beta) && diametroAngulosAceito(slots); };
    switch (op) {
    case 0:
        // The involute of the profile angle within its box's limits, or the normal angles.
        return sub != 0 ? l.entre(88, dialogs::kEvolutaInferior, dialogs::kEvolutaSuperior)
                        : l.helice(12) && l.pressao();
    case 1:
        if (!roda() || !l.dentesConjugada(132, z1) || !l.helice(12) || !l.pressao())
            return false;
        if (sub == 0)
            return l.desloc(39) && l.desloc(40);
        return sub == 1 ? somaAngulosAceita(slots)
                        : l.positivo(64) && distanciaNaCaixa(slots, "Angulos", {131, 132, 118, 12, 17});
    case 2:
    case 5: return roda() && l.helice(12) && l.pressao() && l.desloc(39) && dY();
    case 3: return sub != 0 ? roda() && l.helice(12) && dY() : l.helice(12) && l.pressao();
    case 4: return roda() && l.helice(12) && l.desloc(39);
    case 6: return roda() && l.helice(12) && l.pressao() && dY();
    case 7: return roda() && helicePorDiametroAceita(slots);
    default: return l.helice(12) && l.pressao() && l.pressao(320);
    }
}

bool fValoresRecobrimAceitos(const ProjectSlots& slots)
{
    const Leitura l(slots, "Recobrim");
    if (!l.unidades({7, 22}) || !l.dentes(131) || !l.dentesConjugada(132, l.v(131)) || !l.modulo() ||
        !l.helice(12) || !l.pressao() || !l.desloc(39) || !l.desloc(40))
        return false;
    // The chamfer starts and the contact width within the limits their boxes
    // show after the steps before them (the shifts' OK as the box leaves it).
    FileValuesScope arquivo(slots);
    gModulo = "Recobrim";
    okDeslocamentos();
    const std::initializer_list<int> roda = {131, 132, 118, 12, 17, 39, 40};
    // A value typed at a limit is kept as a single-precision number, whose
    // text may lie a digit past the limit's: the limits as such a number.
    auto gravado = [](const std::string& texto, bool inferior) {
        const double v = num::parseNumber(texto), f = static_cast<float>(v);
        const double limite = inferior ? std::min(v, num::parseNumber(dialogs::slotText(static_cast<float>(f))))
                                       : std::max(v, num::parseNumber(dialogs::slotText(static_cast<float>(f))));
        return limite == v ? texto : dialogs::slotText(static_cast<float>(f));
    };
    for (int i = 0; i < 2; ++i) {
        const auto c = dialogs::limitesDiamUtilCab(i);
        if (!dentroDaCaixa(slots, i == 0 ? 53 : 54, gravado(c.limites.texto0, true), gravado(c.limites.texto1, false),
                           "Recobrim", roda))
            return false;
    }
    const dialogs::LimitesLargCont b = dialogs::fLimitesLargCont(dialogs::PreProjetoLargura{});
    const dialogs::ShownLimits t = dialogs::showLimits(b.inferior, b.superior, "###0.000");
    return dentroDaCaixa(slots, 103, t.lower, t.upper, "Recobrim", {131, 132, 118, 12, 17});
}

bool fValoresEspesAceitos(const ProjectSlots& slots)
{
    // The module within its box after the teeth (the box's upper limit
    // follows them), as the steps ask them.
    const Leitura l(slots, "Espes");
    if (!opcao(l, 87, 5) || !l.unidades({7, 22}))
        return false;
    const int op = static_cast<int>(l.v(87));
    // Option 5 measures the space of an internal gear: its teeth are negative.
    if (op != 0 && !l.dentes(131, op == 5))
        return false;
    if (!l.modulo() || !l.pressao() || !l.desloc(39))
        return false;
    // The values of the other options (the allowance and its tolerance, the
    // ball, the span, the over-ball dimension, the tip).
    if (!l.outraOpcao(4, -kModuloMax, kModuloMax) || !l.outraOpcao(187, 0, kModuloMax) ||
        !l.outraOpcao(83, 0, kBolaMedidaMax) || !l.outraOpcao(200, 0, kCotaWMax) ||
        !l.outraOpcao(111, 0, kDiametroMax) || !l.outraOpcao(43, 0, kDiametroMax))
        return false;
    if (op != 0 && !l.helice(12))
        return false;
    return medidasNaCaixa(slots, "Espes", op);
}

namespace {

// The maximum thicknesses of both wheels in the layout with the deviation
// lists, each within the limits its field shows (wheel 2's after wheel 1's).
bool espessurasDesvioAceitas(const ProjectSlots& slots, std::string_view modulo, std::initializer_list<int> origem)
{
    for (int roda = 0; roda < 2; ++roda) {
        const float campo0 = roda == 0 ? 0.0F : static_cast<float>(slotNumero(slots, 169));
        const dialogs::LimitesEspessuras l =
            dialogs::provisional([&] { return dialogs::limitesEspessuras(roda, false, campo0); });
        if (!dentroDaCaixa(slots, 169 + roda, l.limites.texto0, l.limites.texto1, modulo, origem))
            return false;
    }
    return true;
}

} // namespace

bool fValoresDeslPerfilAceitos(const ProjectSlots& slots)
{
    // The module within its box after the teeth (the box's upper limit
    // follows them), as the steps ask them.
    const Leitura l(slots, "DeslPerfil");
    if (!opcao(l, 38, 6) || !l.unidades({7, 22}))
        return false;
    const int op = static_cast<int>(l.v(38));
    // Options 3 to 5 start with the transmission type of frmFuncaoAng: 0
    // (slower) or 1 (faster).
    if (op >= 3 && op <= 5 && !l.inteiro(178, 0, 1))
        return false;
    if (op != 0 && op != 6 && (!l.dentes(131) || !l.dentesConjugada(132, l.v(131))))
        return false;
    if (!l.modulo() || !l.pressao() || (op != 0 && op != 6 && !l.helice(12)))
        return false;
    // Each value the option enters within the limits its box shows after the
    // steps before it (the file's teeth, module and angles). The thickness
    // boxes start from the lowest shift the shift box last admitted, a value
    // the program keeps from any calculation before: taken at the lowest
    // that box shows, so that a file written after any of them opens.
    FileValuesScope arquivo(slots);
    gModulo = "DeslPerfil";
    gGeo.gDeslocLimite = static_cast<float>(dialogs::kDeslocMinimo);
    const std::initializer_list<int> par = {131, 132, 118, 12, 17};
    switch (op) {
    case 0:
    case 6: {
        // The shift of a basic rack from a tooth thickness (and its
        // allowance): one tooth, asked no teeth and no helix.
        const dialogs::CaixaEspessura e = dialogs::provisional([] { return dialogs::caixaEspessura(); });
        if (!dentroDaCaixa(slots, 169, e.limites.texto0, e.limites.texto1, "DeslPerfil", {118, 17}))
            return false;
        if (op == 0)
            return true;
        if (!faixaAfastamentoAceita(slots, false))
            return false;
        const dialogs::CaixaAfastamento a = dialogs::provisional([] { return dialogs::caixaAfastamento(); });
        return dentroDaCaixa(slots, 4, a.limites.texto0, a.limites.texto1, "DeslPerfil", {118});
    }
    case 1:
        return dentroDoCampo(slots, 39, dialogs::fLimitesX(0).calculo, "DeslPerfil", par) &&
               dentroDoCampo(slots, 64, dialogs::fLimitesDistC(), "DeslPerfil", par);
    case 2:
        return espessurasDesvioAceitas(slots, "DeslPerfil", par) &&
               dentroDoCampo(slots, 64, dialogs::fLimitesDistC(), "DeslPerfil", par);
    case 3: return dentroDoCampo(slots, 173, dialogs::fLimitesSomaX(), "DeslPerfil", par);
    case 4: return dentroDoCampo(slots, 64, dialogs::fLimitesDistC(), "DeslPerfil", par);
    default: return l.entre(143, 1, 11);
    }
}

bool fValoresDistCenAceitos(const ProjectSlots& slots)
{
    const Leitura l(slots, "DistCen");
    if (!fDadosParAceitos(slots, true) || !l.unidades({7, 22}))
        return false;
    const int funcao = static_cast<int>(l.v(95));
    if (funcao < 0 || funcao > 3 || funcao != l.v(95))
        return recusaValor(95, "deve ser 0, 1, 2 ou 3");
    // The transmission type of frmAFuncao where the function asks it: 0
    // (slower) or 1 (faster); then the teeth within the boxes frmZ shows
    // for it, and the module within its box after them.
    if (modules::fTipoTransmissaoAplica(funcao) && !l.inteiro(178, 0, 1))
        return false;
    if (!dentesNaCaixa(slots, "DistCen") || !l.modulo())
        return false;
    if (funcao == 3)
        return l.entre(143, 1, 11);
    // The value of the function's last step within the limits its box shows
    // after the pair's steps: the shifts (each field's range check), their
    // sum (kept in slot 39) or the thicknesses.
    FileValuesScope arquivo(slots);
    gModulo = "DistCen";
    const std::initializer_list<int> par = {131, 132, 118, 12, 17};
    switch (funcao) {
    case 0:
        return dentroDoCampo(slots, 39, dialogs::fLimitesX(0).calculo, "DistCen", par) &&
               dentroDoCampo(slots, 40, dialogs::fLimitesX(1).calculo, "DistCen", par);
    case 1: return dentroDoCampo(slots, 39, dialogs::fLimitesSomaX(), "DistCen", par);
    default: return espessurasDesvioAceitas(slots, "DistCen", par);
    }
}

bool fValoresDimWAceitos(const ProjectSlots& slots)
{
    // The wheel as the pair's first steps take it (the module within its
    // box), its option and its shift; then each value of the option within
    // its box.
    const Leitura l(slots, "DimW");
    if (!fDadosParAceitos(slots, false) || !opcao(l, 204, 3) || !l.modulo() || !Leitura(slots).desloc(39))
        return false;
    return medidasNaCaixa(slots, "DimW", static_cast<int>(l.v(204)));
}

bool fValoresDimMAceitos(const ProjectSlots& slots)
{
    // The module within its box after the teeth (the box's upper limit
    // follows them), as the steps ask them.
    const Leitura l(slots, "DimM");
    const std::string& ext = slots[123];
    if (!opcao(l, 122, 4) || !l.unidades({7, 22}) || !(ext.empty() || slotUmDe(slots, 123, {"Ext", "Int"})))
        return false;
    const int op = static_cast<int>(l.v(122));
    if (op != 4 && !l.dentes(131, ext == "Int"))
        return false;
    if (!l.modulo() || !l.pressao())
        return false;
    if (op != 4 && (!l.helice(12) || !l.desloc(39)))
        return false;
    return medidasNaCaixa(slots, "DimM", op);
}

// The teeth of the pair within the boxes frmZ shows (wheel 2's after wheel
// 1's: its limits follow z1).
bool dentesNaCaixa(const ProjectSlots& slots, const char* modulo)
{
    FileValuesScope arquivo(slots);
    gModulo = modulo;
    const int campos = dialogs::fZDoisValores() ? 2 : 1;
    for (int campo = 0; campo < campos; ++campo) {
        const dialogs::LimitesCampo c = dialogs::fLimitesZ(campo, campo == 0 ? 0.0 : slotNumero(slots, 131));
        const dialogs::ShownLimits t = dialogs::showLimits(c.inferior, c.superior, c.mascara);
        if (!dentroDaCaixa(slots, 131 + campo, t.lower, t.upper, modulo, {131}))
            return false;
    }
    return true;
}

} // namespace zarv::project
