#include "core/project/RestoreCGC.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/analysis/AnalysisInputs.h"
#include "core/analysis/AnalysisTable.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/LarguraContato.h"
#include "core/math/ProfileShift.h"
#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/PairGeometry.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/PairDialogs.h"
#include "core/pair/ToolTipRoot.h"
#include "core/pair/SetupCGC.h"
#include "core/project/FileValuesScope.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/RestoreAGM.h"
#include "core/project/RestoreSingle.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/DialogFrame.h"
#include "core/pair/ToothHeight.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::project {

namespace {

constexpr const char* kCaixa = "frmCGC";
constexpr const char* kRotulos = "lblCxDados";
constexpr const char* kBotoes = "cmdCGCAltera";

// Label 6 takes the width of another label of the box's design.
void widthOf(workflow::UiEdits& e, int index, int from)
{
    if (const workflow::DataBoxDesign* box = workflow::dataBoxDesign(kCaixa))
        e.width(kCaixa, kRotulos, index, box->labels[static_cast<std::size_t>(from)].width);
}

void label(workflow::UiEdits& e, int index, const std::string& text) { e.caption(kCaixa, kRotulos, index, text); }

void angle(workflow::UiEdits& e, int labelIndex, int buttonIndex, float value, int unit, const char* stem)
{
    angleRowEdits(e, kCaixa, kRotulos, kBotoes, labelIndex, buttonIndex, value, unit, stem);
}

// The pair geometry; a pinion and rack with the working pitch diameter of
// the pinion.
SaidaGeometria calculaPar(bool rack)
{
    if (rack) {
        // The rack stands for a wheel of 2000 teeth. The working distance of
        // the shifts as the shift step's OK worked it out (its working angle
        // a single), which the live calculation ran with; and one calculation
        // from the file's values, as the quality step ran it: a second would
        // start from what the first left (a tool tip radius of 0 the fillet
        // generation took as 0.001).
        sDistCentrosFuncionamento(gGeo.gAnguloHelice, gGeo.gAnguloPressao, gGeo.gModuloNormal);
        const double z = static_cast<double>(gGeo.gNumDentes1) + gGeo.gNumDentes2;
        gGeo.gDiamPrimitivo1 = static_cast<float>(std::fabs(2.0 * gGeo.gNumDentes1 / z * gGeo.gDistCentros));
    }
    return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida;
}

bool repeteEtapas(const ProjectSlots& slots, bool confere, std::string_view modulo = "cgc");

// What the steps from the function's step to the root diameters leave that
// the file does not keep (the limits and differences the tooth-height,
// tip-radius and root boxes keep, the root line, the usable tips worked out):
// their OKs run again on the file's values. The records the file keeps stay
// as the file has them, and the thicknesses the tooth-height step worked out
// give way to the file's, as the thickness step left them.
void repeteEtapasDoArquivo()
{
    const ProjectSlots arquivo = gDadosProjeto;
    // The steps' values as the opening set them.
    ProjectSlots valores = arquivo;
    const auto& g = gGeo;
    const auto& f = gPerfilRef;
    const std::pair<int, float> lidos[] = {
        {39, g.gDesloc1}, {40, g.gDesloc2}, {173, g.gSomaDesloc}, {64, g.gDistCentros}, {143, g.gPropriedade},
        {89, f.gKa1}, {90, f.gKa2}, {53, g.gDiamUtilCab1}, {54, g.gDiamUtilCab2}, {154, f.gRaioCrista1},
        {155, f.gRaioCrista2}, {50, g.gDiamPe1}, {51, g.gDiamPe2}, {44, g.gDiamCabeca1}, {45, g.gDiamCabeca2},
        {271, g.gDiamCabeca2Ant}};
    for (const auto& [slot, valor] : lidos)
        valores[static_cast<std::size_t>(slot)] = num::exactText(valor);
    const float raio1 = f.gRaioCrista1, raio2 = f.gRaioCrista2, sn1 = g.gEspessura1, sn2 = g.gEspessura2;
    // The "r. máx" ticks have no record: opening leaves them as they were.
    const int16_t maximo1 = gPerfilRef.gRaioCristaMax1, maximo2 = gPerfilRef.gRaioCristaMax2;
    repeteEtapas(valores, false);
    gPerfilRef.gRaioCristaMax1 = maximo1;
    gPerfilRef.gRaioCristaMax2 = maximo2;
    if (const FileType* tipo = fileTypeOfModule("cgc"))
        for (int16_t slot : tipo->records)
            gDadosProjeto[static_cast<std::size_t>(slot)] = arquivo[static_cast<std::size_t>(slot)];
    // The radii and thicknesses the calculation took last, as the file keeps them.
    gPerfilRef.gRaioCrista1 = raio1;
    gPerfilRef.gRaioCrista2 = raio2;
    gGeo.gEspessura1 = sn1;
    gGeo.gEspessura2 = sn2;
    // What the thickness step's OK works out last (the largest radii for the
    // thicknesses, with their allowance looked up). The "r. máx" ticks have
    // no record, but a radius that is exactly the largest the tick gives for
    // the file's thicknesses and roots, with more than the three decimals a
    // radius is typed with, was taken by it: the tick is put back, so that
    // a step gone back to after opening goes on as it did before the save
    // (without it, the radius of the thickness before stayed in force, and
    // the root and thickness steps wrote a radius no box took).
    gPerfilRef.gRaioCristaMax1 = gPerfilRef.gRaioCristaMax2 = -1;
    dialogs::raiosCristaEspessuras();
    const bool maximo1Marcado = dialogs::raioDoMaximo(gPerfilRef.gRaioCrista1, raio1);
    const bool maximo2Marcado = dialogs::raioDoMaximo(gPerfilRef.gRaioCrista2, raio2);
    gPerfilRef.gRaioCrista1 = raio1;
    gPerfilRef.gRaioCrista2 = raio2;
    gPerfilRef.gRaioCristaMax1 = maximo1Marcado ? int16_t(-1) : maximo1;
    gPerfilRef.gRaioCristaMax2 = maximo2Marcado ? int16_t(-1) : maximo2;
}

} // namespace

RestoreView sRestauraCGC()
{
    RestoreView v;
    v.moduleKey = "cgc";
    v.toolbarButton = 11;
    gModulo = "cgc";

    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(gDadosTol.gQualidade);
    gDadosTol.gSerieAaManual = 0;
    // The materials the quality step gives the backlash: wheel 2 of steel (the
    // file keeps no class of the wheels), the housing of cast iron unless the
    // file names another (a file written before the step stored it).
    gEntCap.gClasseMaterial[1] = 4;
    if (gDadosAjuste.gMaterialCaixa == 0)
        gDadosAjuste.gMaterialCaixa = 3;

    // Status panels 1 to 7, then the module's set-up: caption of step 5 and the panel texts.
    {
        workflow::UiEdits paineis;
        preparePanels(paineis, 1, 7);
        workflow::applyEdits(paineis);
    }
    workflow::sMontaCaixaDadosCGC();
    repeteEtapasDoArquivo();

    workflow::UiEdits e;

    const bool rack = gPastas.gSetupCGC[7] == "1";
    // A file written before it kept the rack's heights has neither record.
    const bool alturasGuardadas = !gDadosProjeto[354].empty(), linhaGuardada = !gDadosProjeto[353].empty();
    const int funcao = gOpcoes.gFuncaoPar;
    // r2 of the number of teeth as read, before a rack becomes 2000 teeth.
    gGeo.gRaioRef2 = math::raioReferencia(gGeo.gNumDentes2, gGeo.gModuloNormal, gGeo.gAnguloHelice);

    label(e, 0, "Barra de Status");
    label(e, 1, num::formatMask(gGeo.gNumDentes1, "##0"));
    if (rack) {
        label(e, 2, "Crem");
        gGeo.gNumDentes2 = 2000;
    } else {
        label(e, 2, num::formatMask(gGeo.gNumDentes2, "##0"));
    }
    angle(e, 3, 2, gGeo.gAnguloPressao, gUnidAng.gUnidAngPressao, "Angulo de perfil normal");
    label(e, 4, num::formatMask(gGeo.gModuloNormal, "#0.000"));
    angle(e, 5, 4, gGeo.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice");

    // Labels 6 and 7: two values side by side for x1 and x2, one wide value otherwise.
    if (funcao == 0) {
        widthOf(e, 6, 1);
        widthOf(e, 7, 2);
        e.visible(kCaixa, kRotulos, 7, true);
    } else {
        widthOf(e, 6, 0);
        e.visible(kCaixa, kRotulos, 7, false);
    }
    if (funcao >= 0 && funcao <= 3) {
        switch (funcao) {
        case 0:
            label(e, 6, num::formatMask(gGeo.gDesloc1, "0.000"));
            label(e, 7, num::formatMask(gGeo.gDesloc2, "0.000"));
            break;
        case 1: label(e, 6, num::formatMask(gGeo.gSomaDesloc, "0.000")); break;
        case 2: label(e, 6, num::formatMask(gGeo.gDistCentros, "####0.000")); break;
        case 3: label(e, 6, num::formatMask(gGeo.gPropriedade, "#0")); break;
        }
        label(e, 8, num::formatMask(gPerfilRef.gKa1, "0.000"));
        label(e, 9, num::formatMask(gPerfilRef.gKa2, "0.000"));
        label(e, 10, num::formatMask(gGeo.gDiamUtilCab1, "####0.000"));
        if (rack && alturasGuardadas)  // the rack's heights as their boxes took them
            label(e, 11, num::formatMask(gGeo.gDiamUtilCabAux, "####0.000"));
        else if (rack)  // the usable tip line measured from the rack's reference line
            label(e, 11, num::formatMask(gGeo.gDiamUtilCab2 / 2.0f - gGeo.gRaioRef2, "####0.000"));
        else
            // Three decimals in every function, as the usable-tip dialog wrote the row.
            label(e, 11, num::formatMask(gGeo.gDiamUtilCab2, "####0.000"));
        label(e, 12, num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"));
        label(e, 13, num::formatMask(gPerfilRef.gRaioCrista2, "#0.000"));
        label(e, 14, num::formatMask(gGeo.gDiamPe1, "####0.000"));
        if (rack && linhaGuardada)
            label(e, 15, num::formatMask(gGeo.gDiamPeAux, "####0.000"));
        else if (rack)  // the root line, negative below the reference line
            label(e, 15, num::formatMask(gGeo.gDiamPe2 / 2.0f - gGeo.gRaioRef2, "####0.000"));
        else
            label(e, 15, num::formatMask(gGeo.gDiamPe2, "####0.000"));
        label(e, 16, num::formatMask(gGeo.gEspessura1, "##0.000"));
        label(e, 17, num::formatMask(gGeo.gEspessura2, "##0.000"));
        label(e, 18, num::formatMask(gGeo.gLarguraDentado, "###0.000"));
        label(e, 19, num::formatMask(gDadosTol.gQualidade, "##0"));
    }
    for (int b = 0; b <= 12; ++b)
        e.enabled(kCaixa, kBotoes, b, true);

    workflow::applyEdits(e);

    {
        // The theoretical thicknesses as the thickness step's OK worked them
        // out (its box in the pair layout).
        deriveThicknessAllowances();
        gGeo.gEspessuraTeorica1 = dialogs::espessuraTeorica(0);
        gGeo.gEspessuraTeorica2 = dialogs::espessuraTeorica(1);
    }

    // Functions x1 and x2, x1 + x2: the working centre distance follows from the shifts.
    if (funcao == 0 || funcao == 1) {
        gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
        sDistCentrosFuncionamento(gGeo.gAnguloHelice, gGeo.gAnguloPressao, gGeo.gModuloNormal);
    }

    if (gDadosAjuste.gDistMancais == 0)
        gDadosAjuste.gDistMancais = static_cast<float>(num::roundDecimals(1.2 * gGeo.gLarguraDentado, 1));
    if (gEntCap.gTemperaturaRodas == 0)
        gEntCap.gTemperaturaRodas = 50;

    // The geometry showed its message once on a failure.
    showGeometryTabOrDisable(calculaPar(rack) == SaidaGeometria::Completa);
    return v;
}

namespace {

double valorSlot(const ProjectSlots& slots, int slot) { return num::parseNumber(slots[static_cast<std::size_t>(slot)]); }

bool entre(const ProjectSlots& slots, int slot, double menor, double maior)
{
    const double v = valorSlot(slots, slot);
    return (std::isfinite(v) && v >= menor && v <= maior) || recusaValor(slot, limitesEntre(menor, maior));
}

// Angles are kept in radians; their texts round to some 1e-7 rad.
bool anguloEntre(const ProjectSlots& slots, int slot, double menorGraus, double maiorGraus)
{
    return slotAnguloEntre(slots, slot, menorGraus, maiorGraus);
}

// The eight setup lines a ".cgc" keeps (slots 230 to 236 and 339), each one
// of the values the configuration window offers.
bool linhasSetupCGCAceitas(const ProjectSlots& slots)
{
    // Each line on its own, so that the refusal names the line's record.
    for (std::size_t i = 0; i < 8; ++i) {
        const int slot = i < 7 ? 230 + static_cast<int>(i) : 339;
        if (!dialogs::fLinhaSetupCGCAceita(i, slots[static_cast<std::size_t>(slot)]))
            return recusaValor(slot, "não é um valor que a janela de configuração ofereça");
    }
    return true;
}

// A value a box takes that the file keeps otherwise (a rack's heights and
// root line, kept as diameters in `slot`): within the limits the box shows,
// as typed with three decimals.
// A diameter of a large wheel kept in single precision comes back from the
// file within half a step of the single (`diametro`, its height `bruto`):
// the height typed may be any within a quarter step of it.
bool alturaNaCaixa(int slot, double valor, const dialogs::ShownLimits& t, std::initializer_list<int> origem,
                   double diametro = 0, double bruto = 0)
{
    const double de = num::parseNumber(t.lower), ate = num::parseNumber(t.upper);
    if (!std::isfinite(de) || !std::isfinite(ate) || de > ate)
        return recusaLimitesCruzados(slot, "cgc", origem, t.lower, t.upper);
    const std::string texto = num::formatMask(valor, "0.000");
    if (std::isfinite(valor) && dialogs::withinDisplayedLimits(t.lower, t.upper, texto))
        return true;
    const float d = static_cast<float>(diametro);
    const double folga = std::isfinite(d) && d > 0 ? (std::nextafter(d, INFINITY) - d) / 4.0 : 0.0;
    for (const double x : {bruto - folga, bruto + folga})
        if (folga > 0 && std::isfinite(x) && dialogs::withinDisplayedLimits(t.lower, t.upper, num::formatMask(x, "0.000")))
            return true;
    return recusaValor(slot, "dá a altura da cremalheira " + texto + ", que deve estar entre " + t.lower + " e " +
                                 t.upper);
}

// The radius the root step leaves of a radius above the radius box: leaving
// the field lowers it to the largest that cuts the field's default root
// ("cgc"; not wheel 1 with none: the handler ends there), then "&OK" to
// `maiorDoPe`, the largest that cuts the root typed, where the one it has
// does not.
float raioBaixadoPeloPe(int roda, float maiorDoPe)
{
    const dialogs::RaioAoSairDiamPe t = dialogs::provisional([&] {
        (roda == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2) = std::numeric_limits<float>::infinity();
        return dialogs::fRaioAoSairDiamPe(roda);
    });
    return t.reduz && dialogs::radiusFits(t.maior, maiorDoPe) ? t.maior : maiorDoPe;
}

// The steps after the pair data (the function's step, tooth heights, usable
// tips, tool tip radii, roots, thicknesses and contact width), replayed on
// the file's values in the order the data box runs them: each value within
// the limits its box shows after the steps before it, worked out by the
// box's own limit function, then the step's OK as the box runs it, so that
// the next box shows what it showed then. The state is the file's and goes
// back as it was.
// `confere` false: the OKs alone, on the program-wide state (the restore).
// `modulo` "jdr": the pair of a gear train of kind 2, whose table of pairs
// gave the teeth and shifts (no function's step) and whose thickness box
// shows the gear trains' pair layout.
bool repeteEtapas(const ProjectSlots& slots, bool confere, std::string_view modulo)
{
    const bool jdr = modulo == "jdr";
    const bool rack = !jdr && gPastas.gSetupCGC[7] == "1";
    auto v = [&](int slot) { return valorSlot(slots, slot); };
    auto caixa = [&](int slot, double de, double ate, std::string_view mascara, std::initializer_list<int> origem) {
        if (!confere)
            return true;
        const dialogs::ShownLimits t = dialogs::showLimits(de, ate, mascara);
        return dentroDaCaixa(slots, slot, t.lower, t.upper, modulo, origem);
    };
    auto campo = [&](int slot, const dialogs::LimitesCampo& c, std::initializer_list<int> origem) {
        return caixa(slot, c.inferior, c.superior, c.mascara, origem);
    };
    const std::initializer_list<int> par = {131, 132, 118, 12, 17};

    // What the pair's first steps leave: the ratio of the teeth, the module
    // box's suggestion (and the tool's module), the transverse pressure
    // angle of the helix.
    {
        const dialogs::ValoresZ z = dialogs::fValoresZ(gGeo.gNumDentes1, gGeo.gNumDentes2, gGeo.gNumDentes2);
        if (z.relacao)
            gGeo.gRelacaoPar = *z.relacao;
        dialogs::sOkModuloNormal(dialogs::fLimitesModulo(), gGeo.gModuloNormal);
        gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
    }

    // Step 5: the shifts, their sum, the centre distance or the meshing
    // property; a gear train's table of pairs gave the shifts.
    if (jdr)
        sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
    else
    switch (gOpcoes.gFuncaoPar) {
    case 0: {
        const bool dois = dialogs::fXDoisValores();
        if (!campo(39, dialogs::fLimitesX(0).calculo, par) || (dois && !campo(40, dialogs::fLimitesX(1).calculo, par)))
            return false;
        const double x1 = v(39), x2 = dois ? v(40) : 0.0;
        const dialogs::LimitesX foco =
            dialogs::fLimitesX(dois ? 1 : 0, dois ? std::optional<double>(x1) : std::nullopt);
        dialogs::sOkX(nullptr, &foco, x1, x2);
        break;
    }
    case 1:
        if (!campo(173, dialogs::fLimitesSomaX(), par))
            return false;
        dialogs::sOkSomaX(std::nullopt, v(173));
        break;
    case 2:
        if (!campo(64, dialogs::fLimitesDistC(), par))
            return false;
        dialogs::sOkDistC(nullptr, static_cast<float>(v(64)), false);
        break;
    default: {
        // The row of the table the proposal number names (checked 1 to 11).
        sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
        const TabelaDesloc t = sTabelaDesloc(gGeo.gNumDentesVirtual1, gGeo.gNumDentesVirtual2);
        const auto linha = static_cast<std::size_t>(v(143)) - 1;
        if (linha >= t.linhas.size())
            return recusaValor(143, limitesEntre(1, static_cast<double>(t.linhas.size())));
        const LinhaDesloc& l = t.linhas[linha];
        dialogs::sOkPropriedade({v(143), num::parseNumber(l.textoSoma), num::parseNumber(l.textoX1),
                                 num::parseNumber(l.textoX2), num::parseNumber(l.textoDistancia)});
        break;
    }
    }
    const std::initializer_list<int> geometria = {131, 132, 118, 12, 17, 39, 40, 173, 64, 143};

    // The tooth-height factors, each within its wheel's limits (from the pointed tip).
    {
        // A gear train has no later step that moves the shifts: its tips are
        // those the tooth-height step worked out from its factors.
        if (!fFatoresAlturaNasCaixas(slots, modulo, geometria, confere, jdr))
            return false;
        auto& g = gGeo;
        // The tips as the file keeps them: the step worked them out from the
        // shifts of then, which a later change of the function's step leaves.
        // A gear train's are those just worked out (the file keeps them to
        // three decimals; the boxes after it showed their limits from these).
        if (!(jdr && confere)) {
            g.gDiamCabeca1 = static_cast<float>(v(44));
            g.gDiamCabeca2 = static_cast<float>(v(45));
        }
        g.gDiamCabeca2Ant = static_cast<float>(v(271));
        gPerfilRef.gKaDif2 = g.gDiamCabeca2 / 2 - g.gRaioRef2;
        gPerfilRef.gKaDif1 = g.gDistCentrosRack - g.gRaioRef1 + gPerfilRef.gKaDif2;
    }
    const std::initializer_list<int> alturas = {131, 132, 118, 12, 17, 39, 40, 173, 64, 143, 89, 90};

    // The usable tips (of a rack: the height over its reference line, as
    // typed in record 96; a file written before it kept it has only the
    // diameter, the height worked out to three decimals).
    // The limits (the chamfer scans) are the check's; the OK alone needs the
    // driven wheel's reference radius the limits work out.
    {
        dialogs::LimitesDiamUtilCab l1, l2;
        if (confere) {
            l1 = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(0); });
            l2 = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(1); });
        } else {
            l2.r2 = dialogs::provisional([] { return dialogs::sRaioRefMovidaDiamUtilCab(); });
        }
        const bool guardada = rack && !slots[354].empty();
        const double util2 = !rack ? v(54) : guardada ? v(354) : num::roundDecimals(v(54) / 2 - l2.r2, 3);
        if (confere && !dentroDaCaixa(slots, 53, l1.limites.texto0, l1.limites.texto1, modulo, alturas))
            return false;
        if (confere && (guardada ? !dentroDaCaixa(slots, 354, l2.limites.texto0, l2.limites.texto1, modulo, alturas)
                        : rack   ? !alturaNaCaixa(54, util2, {l2.limites.texto0, l2.limites.texto1}, alturas, v(54),
                                                  v(54) / 2 - l2.r2)
                                 : !dentroDaCaixa(slots, 54, l2.limites.texto0, l2.limites.texto1, modulo, alturas)))
            return false;
        gEstado.gRodaAtual = 1;
        const float semAngulo = static_cast<float>(num::parseNumber(""));
        dialogs::guardaDiamUtilCab(static_cast<float>(v(53)), static_cast<float>(util2), semAngulo, semAngulo, l2.r2);
        // The diameter the file keeps is the one the OK worked out from the height.
        if (confere && guardada && !mesmoSingle(v(54), gGeo.gDiamUtilCab2))
            return recusaValor(354, "deve dar o diâmetro útil de cabeça do registro 19, " + slots[54] + " (dá " +
                                        dialogs::slotText(gGeo.gDiamUtilCab2) + ")");
        dialogs::concluiDiamUtilCab();
    }

    // The tool tip radii: from 0 to the largest radius the geometry allows
    // (no radius stored before, as the steps reach the box). A radius above
    // may be the one the thickness step took for "r. máx" (the tick has no
    // record): it is held to that largest radius once the thicknesses are
    // known; or the one the root step lowered a radius of a pass before to
    // (the box widened to it): exactly that one.
    const RaiosNaCaixa raiosNaCaixa = fRaiosCristaNaCaixa(slots, modulo, alturas, confere);
    if (!raiosNaCaixa.ok)
        return false;
    std::array<bool, 2> doMaximo = raiosNaCaixa.doMaximo;
    const std::array<dialogs::ShownLimits, 2>& limitesRaio = raiosNaCaixa.limites;
    const std::array<float, 2> limiteRaio{raiosNaCaixa.caixa[0].upper, raiosNaCaixa.caixa[1].upper};
    const std::array<float, 2> menorRaio{raiosNaCaixa.caixa[0].lower, raiosNaCaixa.caixa[1].lower};

    // The root diameters (of a rack: the offset of its root line).
    {
        dialogs::RootLimits r1 = dialogs::provisional([] { return dialogs::rootDiameterLimits(0); });
        dialogs::RootLimits r2 = dialogs::provisional([] { return dialogs::rootDiameterLimits(1); });
        // The root step lowers a radius that does not cut the root typed, and
        // the file keeps the lowered one: the box showed its limits for the
        // radius typed, up to the largest the radius box took.
        if (confere) {
            const auto comRaios = [&](int roda) {
                return dialogs::provisional([&] {
                    gPerfilRef.gRaioCrista1 = std::max(gPerfilRef.gRaioCrista1, limiteRaio[0]);
                    gPerfilRef.gRaioCrista2 = std::max(gPerfilRef.gRaioCrista2, limiteRaio[1]);
                    return dialogs::rootDiameterLimits(roda);
                });
            };
            // A radius of more than three decimals was typed by no one: a
            // "r. máx" took it (the radius box's or the thickness step's,
            // which follows the roots; the ticks have no record), and the
            // root box showed its limits for the radius of then, from the
            // radius box's lower limit up: its lower limit falls with the
            // radius.
            const auto comMenores = [&](int roda) {
                return dialogs::provisional([&] {
                    float* raio[2] = {&gPerfilRef.gRaioCrista1, &gPerfilRef.gRaioCrista2};
                    for (std::size_t w = 0; w < 2; ++w) {
                        const float rk = *raio[w];
                        if (static_cast<float>(num::roundDecimals(rk, 3)) != rk)
                            *raio[w] = std::min(rk, menorRaio[w]);
                    }
                    return dialogs::rootDiameterLimits(roda);
                });
            };
            // The box's upper limit is twice the centre distance less the
            // mating tip, which the tooth-height step worked out in single
            // precision and the file keeps to three decimals: worked out
            // again from the kept tip it may move by the last digit shown.
            // A gear train's tips are the ones its factors give, as then.
            const double folga = jdr ? 0.0 : 0.001;
            for (int roda = 0; roda < 2; ++roda) {
                dialogs::RootLimits& r = roda == 0 ? r1 : r2;
                const dialogs::RootLimits m = comRaios(roda);
                const dialogs::RootLimits n = comMenores(roda);
                r.ok = r.ok || m.ok || n.ok;
                r.lower = static_cast<float>(std::min({r.lower, m.lower, n.lower}) - folga);
                r.upper = static_cast<float>(std::max(r.upper, m.upper) + folga);
            }
        }
        const std::initializer_list<int> raios = {131, 132, 118, 12, 17, 39, 40, 173, 64, 143, 89, 90, 154, 155};
        // A wheel with no root above 0 (for any of those radii) takes none:
        // the box refuses any value.
        if (confere && !r1.ok)
            return recusaSemRaiz(50, modulo, raios);
        if (!caixa(50, r1.lower, r1.upper, "####0.000", raios))
            return false;
        // A rack's root-line offset as typed in record 97; a file written
        // before it kept it has only the root diameter, the offset worked
        // out to three decimals.
        const bool guardada = rack && !slots[353].empty();
        const double segundo = !rack    ? v(51)
                               : guardada ? v(353)
                                          : num::roundDecimals(dialogs::rackOffsetFromRoot(static_cast<float>(v(51))), 3);
        const dialogs::ShownLimits t2 = dialogs::showLimits(r2.lower, r2.upper, "####0.000");
        if (confere && !r2.ok)
            return recusaSemRaiz(guardada ? 353 : 51, modulo, raios);
        if (confere && (guardada ? !dentroDaCaixa(slots, 353, t2.lower, t2.upper, modulo, raios)
                        : rack   ? !alturaNaCaixa(51, segundo, t2, raios)
                                 : !caixa(51, r2.lower, r2.upper, "####0.000", raios)))
            return false;
        const dialogs::RackRoot rr = dialogs::rackRootFromOffset(static_cast<float>(segundo));
        if (confere && guardada && !mesmoSingle(v(51), rr.df2))
            return recusaValor(353, "deve dar o diâmetro de pé do registro 23, " + slots[51] + " (dá " +
                                        dialogs::slotText(rr.df2) + ")");
        std::array<float, 2> raio{gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2};
        for (int w = 0; w < 2; ++w) {
            const auto i = static_cast<std::size_t>(w);
            const float maior = dialogs::largestRadiusForRoot(w, w == 0 ? v(50) : (rack ? rr.df2 : segundo));
            // The radius box widens to a radius of a pass before (which no
            // record keeps) and the root step lowers one that does not cut
            // the roots: a radius above the box that is exactly the one the
            // step lowers any such radius to was the step's own.
            if (confere && doMaximo[i] && raio[i] == raioBaixadoPeloPe(w, maior))
                doMaximo[i] = false;
            if (!dialogs::radiusFits(raio[i], maior))
                raio[i] = maior;
        }
        dialogs::sOkDiamPes(v(50), segundo, rack, rr, raio);
    }

    // The maximum thicknesses, wheel 2's after wheel 1's, in the box's pair
    // layout (the one both routers show: wheel 2's band follows wheel 1).
    gEstado.gEspessurasLayout = -1;
    if (!confere)
        return true;
    // The thickness box starts from the lowest shift the shift box last
    // admitted: function 0 sets it; the others keep the value of any
    // calculation before, taken at the lowest that box shows, so that a
    // file written after any of them opens.
    if (gOpcoes.gFuncaoPar != 0 && !jdr)
        gGeo.gDeslocLimite = static_cast<float>(dialogs::kDeslocMinimo);
    if (!fEspessurasParNaCaixa(slots, modulo, jdr, {131, 132, 118, 12, 17, 39, 40, 173, 64, 143}) ||
        !fRaiosDoMaximoAceitos(slots, doMaximo, limitesRaio))
        return false;

    // The contact width.
    const dialogs::LimitesLargCont b = dialogs::fLimitesLargCont(dialogs::PreProjetoLargura{});
    return caixa(103, b.inferior, b.superior, "###0.000", {118});
}

// The pair's first steps after the configuration, in the data box's order:
// the teeth within the boxes frmZ shows (wheel 2's after wheel 1's), then,
// after the pressure angle, the module within the box frmmodnorm shows
// (its upper limit follows the teeth).
bool primeirosPassosNasCaixas(const ProjectSlots& slots)
{
    if (!dentesNaCaixa(slots, "cgc"))
        return false;
    FileValuesScope arquivo(slots);
    gModulo = "cgc";
    const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
    const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "#0.000");
    return dentroDaCaixa(slots, 118, t.lower, t.upper, "cgc", {131, 132});
}

bool etapasNasCaixas(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "cgc";
    return repeteEtapas(slots, true);
}

} // namespace

// A diameter the file keeps (its single's text) is the single `d` an OK
// worked out, within a unit in its last place.
bool mesmoSingle(double guardado, float d)
{
    const double ulp = static_cast<double>(std::nextafter(std::fabs(d), INFINITY)) - std::fabs(d);
    return std::isfinite(guardado) && std::isfinite(d) && std::fabs(guardado - d) <= ulp;
}

bool fFatoresAlturaNasCaixas(const ProjectSlots& slots, std::string_view modulo, std::initializer_list<int> origem,
                             bool confere, bool pontasDosFatores)
{
    auto v = [&](int slot) { return valorSlot(slots, slot); };
    const dialogs::ToothHeightPair p = dialogs::toothHeightPairFromState();
    dialogs::ToothHeightEntry e;
    e.wheel1 = dialogs::kaLimitsWheel1(p);
    e.wheel2 = dialogs::kaLimitsWheel2(p);
    auto caixa = [&](int slot, double de, double ate) {
        const dialogs::ShownLimits t = dialogs::showLimits(de, ate, "0.000");
        return !confere || dentroDaCaixa(slots, slot, t.lower, t.upper, modulo, origem);
    };
    if (!caixa(89, e.wheel1.lower, e.wheel1.upper) || !caixa(90, e.wheel2.lower, e.wheel2.upper))
        return false;
    e.ka1 = static_cast<float>(v(89));
    e.ka2 = static_cast<float>(v(90));
    dialogs::acceptToothHeights(e);
    // The file keeps the tips to three decimals.
    if (confere && pontasDosFatores)
        for (const auto& [slot, da] : {std::pair<int, float>{44, gGeo.gDiamCabeca1}, {45, gGeo.gDiamCabeca2}})
            if (!(std::fabs(v(slot) - da) <= 0.0015))
                return recusaValor(slot, "deve ser o diâmetro de cabeça que os fatores ka dão, " +
                                             num::formatMask(da, "0.000"));
    return true;
}

bool fEspessurasParNaCaixa(const ProjectSlots& slots, std::string_view modulo, bool trens,
                           std::initializer_list<int> origem)
{
    auto v = [&](int slot) { return valorSlot(slots, slot); };
    // A series chosen stores the thickness its allowance works out, which
    // the box showed (and wheel 2's band read) to three decimals.
    const auto mostrada = [&](int slot) { return num::formatMask(v(slot), "##0.000"); };
    for (int roda = 0; roda < 2; ++roda) {
        const float campo0 = roda == 0 ? 0.0F : static_cast<float>(num::parseNumber(mostrada(169)));
        const dialogs::LimitesEspessuras l =
            dialogs::provisional([&] { return dialogs::limitesEspessuras(roda, true, campo0); });
        // A series' thickness (kept beyond the three decimals a typed one
        // has) the box took may lie a digit beyond the band it shows
        // (wheel 2's band read from wheel 1's rounded value).
        // A gear train's box starts at a tooth of 0.001 mm whatever the
        // series: no thickness below it was taken (0.0001 shows as 0.000,
        // within a thousandth of that lower limit).
        const double s = num::parseNumber(mostrada(169 + roda));
        const bool acimaDoPiso = !trens || v(169 + roda) >= dialogs::kEspessuraParMinima - 1e-6;
        const bool daSerie = std::isfinite(s) && acimaDoPiso && std::abs(v(169 + roda) - s) > 1e-6 &&
                             s >= num::parseNumber(l.limites.texto0) - 0.001 - 1e-9 &&
                             s <= num::parseNumber(l.limites.texto1) + 0.001 + 1e-9;
        if (!daSerie && !dentroDaCaixa(slots, 169 + roda, l.limites.texto0, l.limites.texto1, modulo, origem))
            return false;
    }
    return true;
}

RaiosNaCaixa fRaiosCristaNaCaixa(const ProjectSlots& slots, std::string_view modulo, std::initializer_list<int> origem,
                                 bool confere)
{
    auto v = [&](int slot) { return valorSlot(slots, slot); };
    RaiosNaCaixa r;
    r.caixa = {dialogs::provisional([] { return dialogs::tipRadiusLimits(0, 0); }),
               dialogs::provisional([] { return dialogs::tipRadiusLimits(1, 0); })};
    for (std::size_t w = 0; w < 2; ++w) {
        const dialogs::TipRadiusLimits& l = r.caixa[w];
        const int slot = 154 + static_cast<int>(w);
        r.limites[w] = dialogs::showLimits(l.lower, l.upper, "0.000");
        const double rk = v(slot), ate = num::parseNumber(r.limites[w].upper);
        if (!confere)
            continue;
        if (std::isfinite(rk) && rk > ate && num::parseNumber(r.limites[w].lower) <= ate)
            r.doMaximo[w] = true;
        else if (!dentroDaCaixa(slots, slot, r.limites[w].lower, r.limites[w].upper, modulo, origem)) {
            r.ok = false;
            return r;
        }
    }
    dialogs::sOkRaiosCrista(v(154), v(155), r.doMaximo[0], r.doMaximo[1], r.caixa[0].upper, r.caixa[1].upper);
    return r;
}

bool fRaiosDoMaximoAceitos(const ProjectSlots& slots, const std::array<bool, 2>& doMaximo,
                           const std::array<dialogs::ShownLimits, 2>& limitesRaio)
{
    if (!doMaximo[0] && !doMaximo[1])
        return true;
    auto v = [&](int slot) { return valorSlot(slots, slot); };
    gGeo.gEspessura1 = static_cast<float>(v(169));
    gGeo.gEspessura2 = static_cast<float>(v(170));
    dialogs::raiosCristaEspessuras();
    for (int w = 0; w < 2; ++w) {
        const float maior = w == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2;
        const dialogs::ShownLimits& t = limitesRaio[static_cast<std::size_t>(w)];
        // The radius box showed the radius of its record to three decimals
        // and took a radius typed as it shows.
        const double rk = v(154 + w);
        if (doMaximo[static_cast<std::size_t>(w)] && !(rk <= maior + 1e-5 * std::max(1.0F, maior)) &&
            !dialogs::radiusFits(static_cast<float>(rk), maior))
            return recusaValor(154 + w, "deve estar entre " + t.lower + " e " + t.upper);
    }
    return true;
}

bool fEtapasParJDRNasCaixas(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "jdr";
    return repeteEtapas(slots, true, "jdr");
}

// Each tooth-height factor within its wheel's limits (from the pointed tip),
// a tool tip radius from 0 to a quarter pitch, a tooth thickness above 0 and
// below the pitch, and a contact width above 0 up to the width dialog's upper
// limit.
bool fPerfilParAceito(const ProjectSlots& slots, bool rack, bool vazios, bool larguraContato)
{
    auto pula = [&](int slot) { return vazios && slots[static_cast<std::size_t>(slot)].empty(); };
    const double mn = valorSlot(slots, 118), passo = 3.141592654 * mn;
    dialogs::ToothHeightPair p;
    p.z1 = static_cast<float>(valorSlot(slots, 131));
    p.z2 = static_cast<float>(valorSlot(slots, 132));
    p.mn = static_cast<float>(mn);
    p.alphaN = static_cast<float>(valorSlot(slots, 17));
    p.beta = p.beta2 = static_cast<float>(valorSlot(slots, 12));
    p.alphaT = static_cast<float>(std::atan(std::tan(p.alphaN) / std::cos(p.beta)));
    p.x1 = static_cast<float>(valorSlot(slots, 39));
    p.x2 = static_cast<float>(valorSlot(slots, 40));
    p.a = static_cast<float>(valorSlot(slots, 64));
    p.rackSystem = rack;
    for (int roda : {1, 2}) {
        const dialogs::KaLimits l = roda == 1 ? dialogs::kaLimitsWheel1(p) : dialogs::kaLimitsWheel2(p);
        const double ka = valorSlot(slots, roda == 1 ? 89 : 90);
        if (!pula(roda == 1 ? 89 : 90) &&
            (!std::isfinite(ka) || (l.ok && (ka < l.lower - 0.001 || ka > l.upper + 0.001))))
            return recusaValor(roda == 1 ? 89 : 90, l.ok ? limitesEntre(l.lower, l.upper) : "não é um número");
        if (!pula(roda == 1 ? 154 : 155) && !entre(slots, roda == 1 ? 154 : 155, 0, passo / 4))
            return false;
        const double s = valorSlot(slots, roda == 1 ? 169 : 170);
        if (!pula(roda == 1 ? 169 : 170) && (!std::isfinite(s) || s <= 0 || s >= passo))
            return recusaValor(roda == 1 ? 169 : 170, limitesEspessura(passo));
    }
    // The contact-width box offers up to 50 modules (to the tenth); files of
    // the face width's Int(30 mn) open as before.
    const double largura = dialogs::fLarguraMaxima(static_cast<float>(mn));
    const double contato = num::roundDecimals(50 * mn, 1);
    return pula(103) || slotAcima(slots, 103, 0, larguraContato ? std::max(largura, contato) : largura);
}

bool fDiametrosParAceitos(const ProjectSlots& slots, int cabeca2, std::string_view moduleKey)
{
    // The tip and root diameters of each wheel as their steps leave them (a
    // root below the tip, both above zero).
    // The tip's step comes first: a root at or above the tip is the root's
    // refusal.
    auto diametros = [&](int cabeca, int pe) {
        const double da = valorSlot(slots, cabeca), df = valorSlot(slots, pe);
        if (!(std::isfinite(da) && da > 0 && da < 1e6))
            return recusaValor(cabeca, "deve ser maior que 0 e menor que 1000000");
        return (std::isfinite(df) && df > 0 && df < da) ||
               recusaValor(pe, "deve ser maior que 0 e menor que o diâmetro de cabeça " +
                                   slots[static_cast<std::size_t>(cabeca)]);
    };
    if (!diametros(44, 50) || !diametros(45, 51))
        return false;
    // Wheel 2's tip kept apart (the geometry starts from it) stands above its root.
    if (cabeca2 != 45 && !(std::isfinite(valorSlot(slots, cabeca2)) && valorSlot(slots, cabeca2) > valorSlot(slots, 51)))
        return recusaValor(cabeca2, "deve ser maior que o diâmetro de pé " + slots[51] + " e menor que 1000000");
    // The usable tip diameter of each wheel as its chamfer step leaves it:
    // above the root and the base circle (the involute starts there), up to
    // the tip (the texts keep three decimals).
    const double beta = valorSlot(slots, 12);
    const double alfaT = std::atan(std::tan(valorSlot(slots, 17)) / std::cos(beta));
    auto utilCabeca = [&](int util, double da, int pe, int dentes) {
        const double dNa = valorSlot(slots, util);
        const double db = valorSlot(slots, dentes) * valorSlot(slots, 118) / std::cos(beta) * std::cos(alfaT);
        // A base circle at or above the tip: the teeth, module and angles
        // leave the usable tip no value.
        if (std::isfinite(db) && std::isfinite(da) && db >= da)
            return recusaLimitesCruzados(util, moduleKey, {dentes, 118, 17, 12, util == 53 ? 44 : 45},
                                         num::generalText(static_cast<float>(db)),
                                         num::generalText(static_cast<float>(da)));
        return (std::isfinite(dNa) && dNa > valorSlot(slots, pe) && dNa > db && dNa <= da + 0.001) ||
               recusaValor(util, "deve ser maior que os diâmetros de pé e de base e no máximo o diâmetro de "
                                 "cabeça " + num::generalText(static_cast<float>(da)));
    };
    return utilCabeca(53, valorSlot(slots, 44), 50, 131) &&
           utilCabeca(54, std::fmin(valorSlot(slots, 45), valorSlot(slots, cabeca2)), 51, 132);
}

bool fDadosParAceitos(const ProjectSlots& slots, bool roda2, double moduloMaximo)
{
    if (!entre(slots, 131, 3, 2000) || (roda2 && !entre(slots, 132, 3, 2000)))
        return false;
    if (!entre(slots, 118, 0, moduloMaximo) ||
        (valorSlot(slots, 118) <= 0 &&
         !recusaValor(118, "deve ser maior que 0 e no máximo " + num::generalText(moduloMaximo))))
        return false;
    return anguloEntre(slots, 17, 12, 45) && anguloEntre(slots, 12, 0, 45);
}

bool fValoresCGCAceitos(const ProjectSlots& slots)
{
    // A rack is wheel 2 of 2000 teeth: its teeth step leaves that number,
    // and its tip and root are diameters of that wheel.
    const bool rack = slots[339] == "1";
    if (!fDadosParAceitos(slots, true) ||
        (rack && valorSlot(slots, 132) != 2000 && !recusaValor(132, "deve ser 2000 (cremalheira)")) ||
        !entre(slots, 145, 3, 12))
        return false;
    // The configuration window disables the types of transmission with the
    // rack and selects type 0; with type 1 (driving wheel equal to the
    // driven) the teeth step shows one field and takes z2 = z1.
    const double tipo = valorSlot(slots, 178);
    if (rack && tipo != 0)
        return recusaValor(178, "deve ser 0 (cremalheira)");
    if (!rack && tipo == 1 && valorSlot(slots, 132) != valorSlot(slots, 131))
        return recusaValor(132, "deve ser igual ao número de dentes da roda 1 (roda motora igual à movida)");
    // The value of step 5 by the function, before the steps that follow from it.
    auto funcaoAceita = [&] {
        switch (static_cast<int>(valorSlot(slots, 95))) {
        case 0: return entre(slots, 39, -3, 3) && entre(slots, 40, -3, 3);
        case 1: return entre(slots, 173, -3, 6);
        case 2: return slotAcima(slots, 64, 0, 1e6);
        case 3: return entre(slots, 143, 1, 11) && slotAcima(slots, 64, 0, 1e6);
        default: return recusaValor(95, "deve ser 0, 1, 2 ou 3");
        }
    };
    // Then every value of the later steps within the box that took it (the
    // usable tips, roots and radii as their boxes offered them, whose limits
    // the boxes alone give).
    // The tips the tooth-height step wrote (wheel 2's also apart, the
    // geometry starts from it) are there.
    for (int slot : {44, 45, 271})
        if (!slotAcima(slots, slot, 0, 1e6))
            return false;
    return linhasSetupCGCAceitas(slots) && primeirosPassosNasCaixas(slots) && funcaoAceita() &&
           etapasNasCaixas(slots);
}

bool fValoresAGMAceitos(const ProjectSlots& slots)
{
    const bool par = valorSlot(slots, 114) != 0;
    if (!fDadosParAceitos(slots, par))
        return false;
    // The measured tips and roots of each wheel the analysis covers, above
    // 0; their dialogs' own limits, replayed below, bound them (the roots'
    // upper limit, shown to one decimal, may pass the tips).
    auto medidas = [&](int cristas, int raizes) {
        const double da = valorSlot(slots, cristas), df = valorSlot(slots, raizes);
        if (!(std::isfinite(da) && da > 0))
            return recusaValor(cristas, "deve ser maior que 0");
        return (std::isfinite(df) && df > 0) || recusaValor(raizes, "deve ser maior que 0");
    };
    if (!medidas(36, 156) || (par && !medidas(37, 157)))
        return false;
    // The shifts, thicknesses and tip radii of the chosen row as the table
    // gives them (empty before a row was chosen), the tip and usable tip of
    // wheel 1 above zero (the crests' dialog works its limits out from the
    // spans, with no bound of its own: the record's widest bound holds them).
    const double passo = 3.141592654 * valorSlot(slots, 118);
    auto vazioOu = [&](int slot, auto&& aceito) {
        return slots[static_cast<std::size_t>(slot)].empty() || aceito(slot);
    };
    auto desloc = [&](int slot) { return entre(slots, slot, analysis::kDeslocMinAGM, analysis::kDeslocMaxAGM); };
    // The row's thickness m (pi/2 + 2 x tan an) - j/2 comes out below 0 for
    // the most negative shifts the options take (x above -1.5, up to 45
    // degrees: a tooth whose tip lies below the reference circle); the
    // geometry and the sheets work with it as it is: within a pitch either
    // side of 0.
    auto espessura = [&](int slot) {
        const double s = valorSlot(slots, slot);
        return (std::isfinite(s) && s > -passo && s < passo) ||
               recusaValor(slot, limitesEntre(-passo, passo));
    };
    // The tool tip radius the search works out: 0.2 modules, or with the
    // full root radius (configuration line 7, record 28) the radius that
    // fills the root, which may pass a quarter of the pitch (no dialog takes
    // it) and comes out below 0 where the root leaves no room (the search's
    // estimate at 20 degrees; the geometry works its own out and stops on a
    // negative one of wheel 2): then within ten pitches either side of 0.
    const bool raioTotal = valorSlot(slots, 243) == 1;
    auto raio = [&](int slot) {
        return raioTotal ? entre(slots, slot, -10 * passo, 10 * passo) : entre(slots, slot, 0, passo / 4);
    };
    auto diametro = [&](int slot) {
        const double d = valorSlot(slots, slot);
        return (std::isfinite(d) && d > 0) || recusaValor(slot, "deve ser maior que 0");
    };
    for (int roda = 0; roda < (par ? 2 : 1); ++roda)
        if (!vazioOu(39 + roda, desloc) ||
            !vazioOu(169 + roda, espessura) || !vazioOu(154 + roda, raio))
            return false;
    if (!vazioOu(44, diametro) || !vazioOu(53, diametro))
        return false;
    // The centre distance and the dimensions over tips within the limits
    // their boxes show after the steps before them (the tips of wheel 2
    // follow from the centre distance through the sum of the shifts).
    {
        FileValuesScope arquivo(slots);
        gModulo = "agm";
        if (par) {
            const dialogs::LimitesCampo a = dialogs::fLimitesDistC();
            const dialogs::ShownLimits l = dialogs::showLimits(a.inferior, a.superior, a.mascara);
            if (!dentroDaCaixa(slots, 64, l.lower, l.upper, "agm", {131, 132, 12}))
                return false;
        }
    }
    // The measurements after it, each within its dialog's limits in step order.
    if (!analysis::fMedidasAGMAceitas(slots))
        return false;
    // The usable tip at most the tip diameter as its record keeps it: the tip
    // to the seven digits of a single's general text, the usable tip with
    // all the digits of its single (at 17228.922 mm the two texts of one
    // diameter read 17228.92 and 17228.922): compared at the tip's digits.
    return slots[53].empty() || slots[44].empty() ||
           num::generalValue(static_cast<float>(valorSlot(slots, 53))) <= valorSlot(slots, 44) + 0.001 ||
           recusaValor(53, "deve ser no máximo o diâmetro de cabeça " + slots[44]);
}

} // namespace zarv::project
