#include "core/project/RestoreCCC.h"

#include "core/loadcap/Durezas.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/pair/Qualidade.h"
#include "core/pair/ToolTipRoot.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/math/HardnessStress.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/Durezas.h"
#include "core/loadcap/Materiais.h"
#include "core/loadcap/NiveisCarga.h"
#include "core/loadcap/ResultCap.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::project {

namespace {

constexpr const char* kCaixa = "frmCCC";
constexpr const char* kBotoes = "cmdCCCAltera";

const std::string& linha(int n) { return gPastas.gSetup[static_cast<std::size_t>(n - 1)]; }

// A text that reads whole as a number (blanks around it allowed).
bool numeroEstrito(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    if (a == std::string::npos)
        return false;
    double v = 0;
    const char* fim = s.data() + b + 1;
    auto [p, ec] = std::from_chars(s.data() + a, fim, v);
    return ec == std::errc() && p == fim && std::isfinite(v);
}

std::string texto(double v) { return num::generalText(v); }

// The material row of the data box: number with two digits, "/", grade.
std::string material(const std::string& codigo, const std::string& grau)
{
    const int n = static_cast<int>(num::parseNumber(codigo)) + 1;
    std::string s = (n < 10 ? "0" : "") + std::to_string(n) + "/";
    if (grau == "0") s += "ML";
    else if (grau == "1") s += "MQ";
    else if (grau == "2") s += "ME";
    return s;
}

} // namespace

bool fValoresCCCAceitos(const ProjectSlots& slots)
{
    for (int slot : {220, 371, 182, 183})
        if (!numeroEstrito(slots[static_cast<std::size_t>(slot)]))
            return false;
    return true;
}

workflow::UiEdits fPaineisCCC()
{
    workflow::UiEdits e;
    preparePanels(e, 1, 13);
    e.panelText(1, linha(1) + " F " + linha(15));
    e.panelText(2, linha(2) + " H " + linha(16));
    e.panelText(3, " Fator A: " + linha(3) + " ");
    e.panelText(4, linha(20) != "1" ? " Nº Mov: " + linha(4) + " " : std::string(" Cremal") + " ");
    e.panelText(5, linha(9) != "0" ? " Lim DIN: Sim " : " Lim DIN: Não ");
    e.panelText(6, num::parseNumber(linha(10)) == 1 ? " Dent V: Sim " : " Dent V: Não ");
    e.panelText(7, "");
    e.panelText(8, "");
    const std::string& lf = linha(14);
    e.panelText(9, lf == "0" ? " LF: No " : lf == "1" ? " LF: Ab " : lf == "2" ? " LF: Al " : lf == "3" ? " LF: Aj " : "");
    const std::string& fg = linha(12);
    const std::string& tg = linha(13);
    std::string gr = "Gr FE: ";
    gr += fg == "0" ? "L" : fg == "1" ? "T" : fg == "2" ? "N" : fg == "3" ? "G" : "";
    gr += tg == "0" ? "A" : tg == "1" ? "B" : tg == "2" ? "C" : "";
    e.panelText(10, gr);
    const std::string& ch = linha(22);
    const char* chanfros[] = {" Chanfro: Mot.:Não/Mov.:Não ", " Chanfro: Mot.:Sim/Mov.:Não ",
                              " Chanfro: Mot.:Não/Mov.:Sim ", " Chanfro: Mot.:Sim/Mov.:Sim "};
    std::string textoChanfro;
    for (int i = 0; i < 4; ++i)
        if (ch == std::to_string(i)) textoChanfro = chanfros[i];
    e.panelText(11, textoChanfro);
    e.panelText(12, " QM: " + linha(19) + " ");
    e.panelText(13, num::parseNumber(linha(23)) != 0 ? " Pot: cv " : " Pot: kW ");
    return e;
}

RestoreView sRestauraCCC()
{
    RestoreView v;
    v.moduleKey = "ccc";
    v.toolbarButton = 9;
    gModulo = "ccc";
    auto& g = gGeo;
    auto& c = gEntCap;

    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(gDadosTol.gQualidade);
    gDadosTol.gSerieAaManual = 0;
    c.gGrupoFuncao = static_cast<uint8_t>(num::parseNumber(linha(13)));
    dialogs::sDefineGrupoEnsaio();  // the same line, as the tolerance tables read it
    for (int i = 0; i < 2; ++i)
        c.gModuloElasticidade[static_cast<size_t>(i)] = fModuloElasticidade(c.gMaterial[static_cast<size_t>(i)]);
    // A file whose materials step did not keep the classes and the housing
    // (their slots empty): they follow from the materials as that step sets them.
    if (gDadosProjeto[335].empty() || gDadosProjeto[336].empty() || gDadosProjeto[107].empty())
        loadcap::sClassesMateriais();

    workflow::applyEdits(fPaineisCCC());

    const bool rack = linha(20) == "1";
    CaixaRestauro cx(kCaixa, kBotoes);
    cx.rotulo(0, "Barra de Status");
    if (rack) cx.rotulo(1, "Cremalheira");
    else cx.rotulo(1, g.gRelacao, "#0.000000");
    cx.aplica();
    sEspectroCarga();  // the time share of label 2
    cx.rotulo(2, c.gParcelaPercentual / 100.0, "##0%");
    cx.rotulo(3, material(gDadosProjeto[182], gDadosProjeto[146]));
    cx.rotulo(4, material(gDadosProjeto[183], gDadosProjeto[147]));
    cx.rotulo(5, c.gDurezaSup1, "###0");
    cx.rotulo(6, c.gDurezaSup2, "###0");
    // The hardness step's caption names the units the values are in.
    cx.edits().caption(kCaixa, kBotoes, 4, loadcap::fLegendaPassoDureza(c.gUnidadeDureza1, c.gUnidadeDureza2));
    cx.rotulo(7, c.gSigmaFlim1, "###0");
    cx.rotulo(8, c.gSigmaFlim2, "###0");
    cx.rotulo(9, c.gSigmaHlim1, "###0");
    cx.rotulo(10, c.gSigmaHlim2, "###0");
    cx.angulo(11, 7, g.gAnguloPressao, gUnidAng.gUnidAngPressao, "Angulo de perfil normal");
    cx.rotulo(12, g.gModuloNormal, "#0.000");
    cx.angulo(13, 9, g.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice");
    const std::string qualidade = " / Q" + texto(gDadosTol.gQualidade);
    cx.rotulo(14, (rack ? std::string("Cremalheira") : num::formatMask(g.gDistCentros, "#####0.000")) + qualidade);
    cx.rotulo(15, g.gNumDentes1, "##0");
    if (rack) cx.rotulo(16, "Crem");
    else cx.rotulo(16, g.gNumDentes2, "##0");
    cx.rotulo(17, g.gDesloc1, "0.000");
    cx.rotulo(18, g.gDesloc2, "0.000");
    cx.rotulo(19, gPerfilRef.gKa1, "0.000");
    cx.rotulo(20, gPerfilRef.gKa2, "0.000");
    cx.rotulo(21, gPerfilRef.gRaioCrista1, "#0.000");
    cx.rotulo(22, gPerfilRef.gRaioCrista2, "#0.000");
    cx.rotulo(23, g.gDiamPe1, "####0.000");
    if (rack) {
        // The rack's row holds its root-line offset J, as its dialog shows it
        // (the file keeps the root diameter only).
        g.gDiamPeAux = dialogs::rackOffsetFromRoot(g.gDiamPe2);
        cx.rotulo(24, g.gDiamPeAux, "####0.000");
    } else {
        cx.rotulo(24, g.gDiamPe2, "####0.000");
    }
    cx.rotulo(25, g.gEspessura1, "##0.000");
    cx.rotulo(26, g.gEspessura2, "##0.000");
    cx.rotulo(27, g.gLarguraDentado, "###0.000");
    cx.rotulo(28, g.gLargura1, "###0.0");
    cx.rotulo(29, g.gLargura2, "###0.0");
    cx.rotulo(30, c.gFatorAplicacao, "0.000");
    cx.rotulo(31, texto(c.gArranjoFisico) + " / 0" + texto(gDadosAjuste.gDistMancais) + " / 0" + texto(c.gDistS));
    c.gTextoAjusteEixo = c.gAjusteEixo != 0 ? " / AD" : " / AP";
    cx.rotulo(32, num::formatMask(c.gDiamEixo, "##0.0") + c.gTextoAjusteEixo);
    cx.rotulo(33, c.gDiamAro1, "##0.000");
    if (rack) cx.rotulo(34, "Crem");  // the rack has no rim, as its dialog shows
    else cx.rotulo(34, c.gDiamAro2, "##0.000");
    cx.rotulo(35, c.gTemperaturaRodas, "##0");
    const char* lubrificacao[] = {"Engraxam", "Imersão", "Circulação"};
    cx.rotulo(36, texto(c.gViscosidade) + " / " + (c.gTipoLubrificacao <= 2 ? lubrificacao[c.gTipoLubrificacao] : ""));
    cx.rotulo(37, c.gRugosidadeFlanco, "##0");
    cx.rotulo(38, c.gRugosidadePe1, "##0");
    cx.rotulo(39, c.gRugosidadePe2, "##0");
    cx.rotulo(40, c.gVidaRequerida, "######0");
    cx.habilita(27);
    cx.aplica();

    deriveThicknessAllowances();

    workflow::sDescarregaJanelas();
    workflow::navigationHost().processPendingEvents();

    // The full calculation with the geometry first, then the sweep from
    // cleared limit torques (a limit still 0 lies beyond the sweep).
    gEstado.gRecalculaGeometria = -1;
    CapacityStatus s = calculaCapacidadeCompleta(c.gPotenciaDeterminante);
    if (s.ok) {
        c.gFatorExtensao = loadcap::fFatorExtensao(c.gExtensaoVida);
        auto& r = gResCap;
        r.gTorqueLimFlexao1 = r.gTorqueLimFlexao2 = 0;
        r.gTorqueLimPitting1 = r.gTorqueLimPitting2 = 0;
        r.gTorqueLimPressao1 = r.gTorqueLimPressao2 = 0;
        s = sCalculaCurvaVida();
    }
    // On a failure the module stays current with its data box, without results.
    mostraFalhaCapacidade(s);
    showGeometryTabOrDisable(s.ok);
    return v;
}

} // namespace zarv::project
