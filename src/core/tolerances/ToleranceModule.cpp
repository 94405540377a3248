/*
 * Stores the tolerance module's setup, prepares the edits of its data box and works out the limits
 * of the inspection diameters. sGeometriaRodaTOL must have filled the transverse pressure angle
 * and base radius before fLimitesInspecao reads them from gGeo. The start diameter is limited
 * first; once accepted, it gives the limits of the end diameter. fDentroLimitesInspecao tests an
 * entry, and sGravaDiamControle stores the pair.
 */
#include "core/tolerances/ToleranceModule.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/workflow/DialogFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"

namespace zarv {

namespace {

constexpr const char* kCaixa = "frmTOL";
constexpr const char* kBotoes = "cmdTOLAltera";
constexpr const char* kRotulos = "lblCxDados";

} // namespace

bool sGravaSetupTOL(int grupoFuncao, int grupoEnsaio, const std::string& master)
{
    auto& s = gPastas.gSetupTOL;
    s[0] = std::to_string(grupoFuncao);
    s[1] = std::to_string(grupoEnsaio);
    s[2] = master;
    const bool gravado = platform::writeLinesAtomically(platform::joinPath(gPastas.gPastaSetup, "ArqSetupTOL.txt"),
                                                        {s[0], s[1], s[2]});
    workflow::sPreencheStatusTOL();
    return gravado;
}

workflow::UiEdits fEdicoesCaixaTOL()
{
    workflow::UiEdits e;
    for (int b = 0; b <= 7; ++b) e.enabled(kCaixa, kBotoes, b, false);
    for (int l = 0; l <= 8; ++l) e.caption(kCaixa, kRotulos, l, "");
    // Both loops above include index 0, so its text and its enabled button have to be set after
    // them.
    e.caption(kCaixa, kRotulos, 0, "Barra de Status");
    e.enabled(kCaixa, kBotoes, 0, true);
    return e;
}

workflow::UiEdits fEdicoesReabreTOL(int passo)
{
    workflow::UiEdits e;
    for (int b = passo; b <= 7; ++b) e.enabled(kCaixa, kBotoes, b, false);
    // Step 5 clears labels 5 and 6 together with the later ones, while step 6 starts at label 7
    // and leaves label 6 filled.
    const int primeiro = passo <= 5 ? passo : (passo == 6 ? 7 : 8);
    for (int l = primeiro; l <= 8; ++l) e.caption(kCaixa, kRotulos, l, "");
    return e;
}

std::optional<LimitesInspecao> fLimitesInspecao(int caixa, std::optional<double> inicioAceito)
{
    const auto& g = gGeo;
    const double z = g.gNumDentes1, mn = g.gModuloNormal;
    const double cb = std::cos(static_cast<double>(g.gAnguloHelice));
    LimitesInspecao l;
    if (caixa == 0) {
        const double base = 2.0 * g.gRaioBase1;
        double sup = mn * (z / cb + 4);
        if (base + mn > sup) sup = base + mn;
        l.inferior = num::roundDecimals(base, 3);
        l.superior = num::roundDecimals(sup, 3);
        l.simbolo = "dMf";
        l.textoInferior = num::formatMask(l.inferior, "###0.0");
        l.textoSuperior = num::formatMask(l.superior, "###0.0");
        return l;
    }
    if (!inicioAceito)
        return std::nullopt;  // the end's limits follow only from an accepted start
    // The start as the program keeps it (a single, its slot's text): the
    // limits the box shows are those a reopened file gives again.
    const double dMf = static_cast<float>(*inicioAceito);
    // Solves the root diameter mn (z / cos b - 2.5 + 2x) for x. With mn 2, z 20, no helix and dMf
    // 36, x is (18 - 20 + 2.5) / 2 = 0.25.
    const double x = (dMf / mn - z / cb + 2.5) / 2;
    gGeo.gDesloc1 = static_cast<float>(x);
    // The tooth is pointed where the involute of the angle equals that at the reference circle
    // plus half the tooth's thickness angle, (pi/2 + 2x tan a) / z. The inverse involute gives
    // that angle, and the base circle then gives the diameter.
    const double invAa = fInv(static_cast<double>(g.gAnguloPressaoT)) +
                         (1.570796327 + 2 * x * std::tan(static_cast<double>(g.gAnguloPressao))) / z;
    const double alfaA = fInvInversa(invAa);
    const double sup = mn * z * std::cos(static_cast<double>(g.gAnguloPressaoT)) / (cb * std::cos(alfaA));
    l.inferior = num::roundDecimals(dMf + 2 * mn, 3);
    l.superior = num::roundDecimals(sup, 3);
    if (!std::isfinite(l.superior))
        return std::nullopt;
    l.simbolo = "dMa";
    l.textoInferior = num::formatMask(l.inferior, "###0.000");
    l.textoSuperior = num::formatMask(l.superior, "###0.000");
    return l;
}

void sGeometriaRodaTOL()
{
    auto& g = gGeo;
    const double cb = std::cos(g.gAnguloHelice);
    g.gNumDentesVirtual1 = static_cast<float>(g.gNumDentes1 / (cb * cb * cb));
    g.gDiamRef1 = static_cast<float>(g.gModuloNormal * g.gNumDentes1 / cb);
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
    // Reads gAnguloPressaoT, so it has to come after the line that sets it.
    g.gRaioBase1 = static_cast<float>(g.gModuloNormal * g.gNumDentes1 / cb * std::cos(g.gAnguloPressaoT) / 2);
}

bool fDentroLimitesInspecao(const LimitesInspecao& l, double valor)
{
    // With a lower limit of 37.588 displayed as 37.6, an entry of 37.59 is refused.
    return valor >= num::parseNumber(l.textoInferior) && valor <= num::parseNumber(l.textoSuperior);
}

void sGravaDiamControle(double inicio, double fim)
{
    gGeo.gDiamUtilPe1 = static_cast<float>(inicio);
    gGeo.gDiamUtilCab1 = static_cast<float>(fim);
    gDadosProjeto[57] = dialogs::slotText(static_cast<float>(inicio));
    gDadosProjeto[53] = dialogs::slotText(static_cast<float>(fim));
}

} // namespace zarv
