#include "core/project/RestoreCCC.h"
#include "core/project/RestoreCGC.h"
#include "core/project/FileValuesScope.h"

#include "core/loadcap/Durezas.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/pair/ModuloNormal.h"
#include "core/pair/Qualidade.h"
#include "core/pair/ToolTipRoot.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/math/HardnessStress.h"
#include "core/loadcap/CorridaCCC.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/Durezas.h"
#include "core/loadcap/Materiais.h"
#include "core/loadcap/NiveisCarga.h"
#include "core/loadcap/ResultCap.h"
#include "core/loadcap/SetupCCC.h"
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
    const int n = num::wholeInRange<int>(num::parseNumber(codigo), 0, 98).value_or(0) + 1;
    std::string s = (n < 10 ? "0" : "") + std::to_string(n) + "/";
    if (grau == "0") s += "ML";
    else if (grau == "1") s += "MQ";
    else if (grau == "2") s += "ME";
    return s;
}

bool fDiamUtilCabAceitos(const ProjectSlots& slots)
{
    // The usable tip diameter of each wheel whose tip the file holds. No box
    // of the module asks for it: the tooth-height step works it out from the
    // tip and the semi-topping chosen in the configuration, between the base
    // circle (the involute starts there) and the tip. A rack's driven member
    // is a height: not read here.
    const double mn = slotNumero(slots, 118), beta = slotNumero(slots, 12);
    const double cb = std::cos(beta), alfaT = std::atan(std::tan(slotNumero(slots, 17)) / cb);
    constexpr double kFolga = 0.001;  // the texts keep three decimals
    auto util = [&](int slotUtil, int slotCabeca, int slotDentes) {
        // A file whose steps did not work it out leaves it empty, as the
        // tip of a step not reached.
        if (slots[static_cast<std::size_t>(slotCabeca)].empty() || slots[static_cast<std::size_t>(slotUtil)].empty())
            return true;
        const double z = slotNumero(slots, slotDentes);
        const double da = slotNumero(slots, slotCabeca), dNa = slotNumero(slots, slotUtil);
        const double menor = std::fabs(z * mn * std::cos(alfaT) / cb);
        // A base circle above the tip: the teeth, module and angles leave the
        // usable tip no value.
        if (std::isfinite(menor) && std::isfinite(da) && menor > da + kFolga)
            return recusaLimitesCruzados(slotUtil, "ccc", {slotDentes, 118, 17, 12, slotCabeca},
                                         num::generalText(static_cast<float>(menor)),
                                         num::generalText(static_cast<float>(da)));
        return (std::isfinite(da) && std::isfinite(dNa) && std::isfinite(menor) && dNa <= da + kFolga &&
                dNa >= menor - kFolga) ||
               recusaValor(slotUtil,
                           std::isfinite(menor) && std::isfinite(da) ? limitesEntre(menor, da) : "não é um número");
    };
    const bool cremalheira = slotNumero(slots, 341) == 1;
    return util(53, 44, 131) && (cremalheira || util(54, 45, 132));
}

} // namespace

bool fValoresCCCAceitos(const ProjectSlots& slots)
{
    for (int slot : {220, 371, 182, 183})
        if (!numeroEstrito(slots[static_cast<std::size_t>(slot)]))
            return recusaValor(slot, "não é um número");
    // The material codes of the materials dialog.
    for (int slot : {182, 183})
        if (!slotInteiroEntre(slots, slot, 0, static_cast<double>(loadcap::kTextosMaterial.size() - 1)))
            return false;
    // The extension of the graphs' abscissae (EAG) as the required-life
    // dialog's scroll bar gives it: the sweep's top torque divides by a
    // factor of it.
    if (!slotInteiroEntre(slots, 352, 1, 7))
        return false;
    // The pair as the first steps of the module take it: teeth of both
    // wheels, module (up to the pre-design's largest), pressure and helix angles.
    if (!fDadosParAceitos(slots, true, dialogs::kModuloMaximoPreProjeto))
        return false;
    // The values of the Geo tab's steps the file holds (a step not reached
    // leaves its slots empty): the shifts, the tooth-height factors, tip
    // radii, thicknesses and width as the complete geometry takes them, each
    // wheel's root below its tip (a rack's driven member is a height).
    const bool cremalheira = slotNumero(slots, 341) == 1;
    for (int slot : {39, 40})
        if (!slots[static_cast<std::size_t>(slot)].empty() && !slotEntre(slots, slot, -3, 3))
            return false;
    if (!fPerfilParAceito(slots, cremalheira, true))
        return false;
    auto diametros = [&](int cabeca, int pe) {
        for (int slot : {cabeca, pe})
            if (!slots[static_cast<std::size_t>(slot)].empty() && !slotAcima(slots, slot, 0, 1e6))
                return false;
        return slots[static_cast<std::size_t>(pe)].empty() || slots[static_cast<std::size_t>(cabeca)].empty() ||
               slotNumero(slots, cabeca) > slotNumero(slots, pe) ||
               recusaValor(pe, "deve ser menor que o diâmetro de cabeça " + slots[static_cast<std::size_t>(cabeca)]);
    };
    if (!diametros(44, 50) || (!cremalheira && !diametros(45, 51)))
        return false;
    return fDiamUtilCabAceitos(slots);
}

workflow::UiEdits fPaineisCCC()
{
    // The same status texts as the configuration window leaves (the system
    // "Sist" included), from the setup lines in force.
    workflow::UiEdits e;
    preparePanels(e, 1, 13);
    const auto p = loadcap::fResumoStatusCCC(gPastas.gSetup);
    for (int i = 1; i <= 13; ++i)
        e.panelText(i, p[static_cast<std::size_t>(i)]);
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
    c.gGrupoFuncao = num::wholeInRange<uint8_t>(num::parseNumber(linha(13)), 0, 2).value_or(1);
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
    if (s.ok)
        s = loadcap::sAplicaFatorExtensao();
    if (s.ok) {
        auto& r = gResCap;
        r.gTorqueLimFlexao1 = r.gTorqueLimFlexao2 = 0;
        r.gTorqueLimPitting1 = r.gTorqueLimPitting2 = 0;
        r.gTorqueLimPressao1 = r.gTorqueLimPressao2 = 0;
        s = loadcap::sCalculaCurvaVidaComProgresso();
    }
    // On a failure the module stays current with its data box, without results.
    mostraFalhaCapacidade(s);
    showGeometryTabOrDisable(s.ok);
    return v;
}

} // namespace zarv::project
