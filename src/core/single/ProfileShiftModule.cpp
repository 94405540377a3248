// The profile-shift module: production shift from a thickness, one wheel's
// shift from the centre distance, both shifts from the centre distance and
// the thicknesses, the split of a sum, the sum from the centre distance or a
// meshing property, and the shift from a thickness and its allowance.
#include <cmath>

#include "core/math/ChamferBall.h"
#include "core/math/ProfileShift.h"
#include "core/math/RootFillet.h"
#include "core/single/ResultBranches.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::modules {

using results::FolhaGeral;
namespace geral = results::geral;

namespace {


struct OpcaoDesloc {
    const char* titulo;
    int32_t ajuda;
};
// The array index is the value of gOpcaoDesloc, so the order of the entries has to match the case
// numbers in both switches of sRamoDeslPerfil.
constexpr OpcaoDesloc kOpcoes[7] = {
    {"Fator de desloc do perfil para produção", 19400},
    {"Fator de deslocamento do perfil", 19700},
    {"Fator de deslocamento do perfil", 19900},
    {"Fator de deslocamento do perfil", 20000},
    {"Somatória dos deslocamentos dos perfís", 20100},
    {"Somatória dos deslocamentos dos perfís", 20200},
    {"Fator de deslocamento do perfil", 19500},
};

} // namespace

// Works in two passes over the same option: the first switch computes and stores the program-wide
// values, the second turns them into rows. Between them a finiteness check can end the branch, in
// which case the program-wide values have already been set but no row or project slot is written.
// The slots come last, so they hold what the rows were made from.
void sRamoDeslPerfil(FolhaGeral& f)
{
    GeometriaPar& g = gGeo;
    f.ajuda = 19300;
    f.caption = " Resultados - Deslocamento do perfil ";
    f.titulosRelac = false;
    f.info = false;
    // An option outside 0 to 6 would index past kOpcoes. The sheet then keeps the general caption
    // and help topic, has no rows and is not marked as failed.
    const int op = gOpcoes.gOpcaoDesloc;
    if (op < 0 || op > 6)
        return;
    f.tituloPrinc = kOpcoes[op].titulo;
    f.ajuda = kOpcoes[op].ajuda;
    if (op != 0)
        f.titulosRelac = true;
    if (op == 4 || op == 5)
        f.info = true;
    const float mn = g.gModuloNormal, an = g.gAnguloPressao, b = g.gAnguloHelice;
    const float sn1 = g.gEspessura1, sn2 = g.gEspessura2;
    const double t = std::tan(an);
    double xE = 0, xE1 = 0, xE2 = 0, somaXE = 0;
    switch (op) {
    case 0:
        // Solves the normal circular thickness sn = mn * (pi/2 + 2 * x * tan(an)) for x. With mn =
        // 2, an = 20 degrees and sn1 = 3.5: 1.75 - 1.5708 = 0.1792, divided by 2 and by 0.36397
        // gives 0.246. Options 2 and 6 use the same inversion.
        xE = (sn1 / mn - math::kPi / 2) / 2 / t;
        gDadosDes.gDeslocAtual = static_cast<float>(xE);
        break;
    case 1:
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, b));
        g.gSomaDesloc = static_cast<float>(fSomaDesloc(g.gDistCentros, an, b));
        // Rounded here and not just in the mask, so the row, the product x.m and slot 40 all start
        // from the same three-decimal value: a sum of 0.5126 with x1 = 0.2 gives 0.313.
        g.gDesloc2 = static_cast<float>(num::roundDecimals(g.gSomaDesloc - g.gDesloc1, 3));
        break;
    case 2: {
        somaXE = ((sn1 + sn2) / mn - math::kPi) / 2 / t;
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, b));
        // S is the sum of both thicknesses that fills the pitch at this centre distance without
        // backlash; the next line turns it back into a sum of shifts.
        const double S = (fSomaDesloc(g.gDistCentros, an, b) * t * 2 + math::kPi) * mn;
        g.gSomaDesloc = static_cast<float>((S / mn - math::kPi) / 2 / t);
        xE1 = (sn1 / mn - math::kPi / 2) / 2 / t;
        xE2 = (sn2 / mn - math::kPi / 2) / 2 / t;
        gResGer.gDeslocRes1 = static_cast<float>(xE1);
        gResGer.gDeslocRes2 = static_cast<float>(xE2);
        // The gap between the theoretical sum and the production sum is shared equally by the
        // wheels. With xE1 = 0.1, xE2 = 0.2 and a theoretical sum of 0.4, each wheel gets 0.05
        // more: x1 = 0.15 and x2 = 0.25.
        g.gDesloc1 = static_cast<float>((g.gSomaDesloc - somaXE) / 2 + xE1);
        g.gDesloc2 = static_cast<float>((g.gSomaDesloc - somaXE) / 2 + xE2);
        // Theoretical minus actual sum of thicknesses, which reduces to 2 * t * mn * (gSomaDesloc
        // - somaXE). For mn = 2, t = 0.364 and a gap of 0.1 this is 0.146 mm; it turns negative
        // when the thicknesses exceed the theoretical sum.
        gResGer.gJogoTeoricoMin = static_cast<float>((2 * t * g.gSomaDesloc + math::kPi) * mn - (2 * t * somaXE + math::kPi) * mn);
        break;
    }
    case 3: sDivideSomaDesloc(); break;
    case 4:
        // The transverse angle and the sum are stored before the split, because sDivideSomaDesloc
        // takes no arguments. Option 3 calls it on the sum already stored.
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, b));
        g.gSomaDesloc = static_cast<float>(fSomaDesloc(g.gDistCentros, an, b));
        sDivideSomaDesloc();
        break;
    // Nothing is computed for option 5; its rows show the shifts, their sum and the centre
    // distance as they stand in the program-wide values.
    case 5: break;
    // The allowance is added to the thickness before the inversion, so a negative one lowers the
    // shift: sn1 = 3.5 with -0.1, mn = 2 and 20 degrees gives 0.177 instead of 0.246.
    case 6: g.gDesloc1 = static_cast<float>(((gDadosTol.gAfastamentoAsne + sn1) / mn - math::kPi / 2) / 2 / t); break;  // Asne in mm
    default: break;
    }
    // A zero module or pressure angle divides by zero and shows up here as an infinity or NaN.
    // Without this check linha would just drop the affected rows and the sheet would look
    // complete. Locals that the option does not use are still 0 and pass.
    if (!geral::finitos({xE, xE1, xE2, somaXE, g.gDesloc1, g.gDesloc2, g.gSomaDesloc, gResGer.gJogoTeoricoMin})) {
        geral::falhaCalculo(f);
        return;
    }
    using geral::linha;
    switch (op) {
    case 0: linha(f, 0, "Teórico", "xE", xE, "##0.000", "---"); break;
    case 1:
        linha(f, 0, "Teórico", "x", g.gDesloc2, "##0.000", "---");
        linha(f, 4, "Deslocamento do perfil", "x.m", g.gDesloc2 * mn, "##0.000", "mm");
        break;
    case 2:
        linha(f, 0, "Teórico da roda 1", "x1", g.gDesloc1, "0.000", "---");
        linha(f, 1, "Teórico da roda 2", "x2", g.gDesloc2, "0.000", "---");
        linha(f, 2, "Para produção da roda 1", "xE1", xE1, "0.000", "---");
        linha(f, 3, "Para produção da roda 2", "xE2", xE2, "0.000", "---");
        linha(f, 4, "Deslocamento do perfil da roda 1", "x1.m", g.gDesloc1 * mn, "##0.000", "mm");
        linha(f, 5, "Deslocamento do perfil da roda 2", "x2.m", g.gDesloc2 * mn, "##0.000", "mm");
        linha(f, 6, "Somatória dos deslocam dos perfís teóricos", "x1+x2", g.gSomaDesloc, "0.000", "---");
        linha(f, 7, "Somatória dos deslocam dos perfís para produção", "xE1+xE2", xE1 + xE2, "0.000", "---");
        linha(f, 8, "Somatória das espessuras máximas efetivas", "Sn1+Sn2", (2 * t * somaXE + math::kPi) * mn, "##0.000", "mm");
        linha(f, 9, "Jogo entre flancos normal teórico mínimo", "jn mín", gResGer.gJogoTeoricoMin, "#0.000", "mm");
        // Done after row 6 has shown the computed sum and before slot 173 is written, so the
        // stored sum is that of the two single-precision shifts.
        g.gSomaDesloc = g.gDesloc1 + g.gDesloc2;
        break;
    case 3:
        f.tituloRelac = "Deslocamento do perfil";
        linha(f, 0, "Teórico da roda 1", "x1", g.gDesloc1, "#0.000", "---");
        linha(f, 1, "Teórico da roda 2", "x2", g.gDesloc2, "#0.000", "---");
        linha(f, 4, "Roda 1", "x1.m", g.gDesloc1 * mn, "#0.000", "mm");
        linha(f, 5, "Roda 2", "x2.m", g.gDesloc2 * mn, "##0.000", "mm");
        break;
    case 4:
        f.tituloRelac = "Deslocamento do perfil";
        linha(f, 0, "Teórico", "x1+x2", g.gSomaDesloc, "#0.000", "---");
        linha(f, 4, "Roda 1", "x1", g.gDesloc1, "#0.000", "---");
        linha(f, 5, "Roda 2", "x2", g.gDesloc2, "##0.000", "---");
        break;
    case 5: {
        linha(f, 0, "Teórico", "x1+x2", g.gSomaDesloc, "#0.000", "---");
        linha(f, 4, "Deslocamento do perfil da roda 1", "x1", g.gDesloc1, "#0.000", "---");
        linha(f, 5, "Deslocamento do perfil da roda 2", "x2", g.gDesloc2, "##0.000", "---");
        // The zero test has to come first, since two zero shifts also satisfy the second
        // comparison. Shifts of 0.2 and -0.2 give "aV0", 0.2 and 0.1 give "aV"; the comparison is
        // exact, without tolerance.
        const char* nota = (g.gDesloc1 == 0 && g.gDesloc2 == 0) ? "a" : (g.gDesloc1 == -g.gDesloc2 ? "aV0" : "aV");
        linha(f, 6, "Distância entre centros", nota, g.gDistCentros, "####0.000", "mm");
        break;
    }
    case 6:
        linha(f, 0, "Teórico", "x", g.gDesloc1, "##0.000", "---");
        linha(f, 4, "Deslocamento do perfil", "x.m", g.gDesloc1 * mn, "##0.000", "mm");
        break;
    default: break;
    }
    if (op == 4 || op == 5)
        f.textos[0] = "Os valores de x1 e x2 (repartidos) foram calculados pelo Zarvell, apenas como sugestão.";
    // Option 0 writes no slot here. Option 3 starts from a given sum and leaves slot 173 alone;
    // option 6 concerns one wheel and writes slot 39 only.
    if (op >= 1 && op <= 5) {
        gDadosProjeto[39] = geral::textoSlot3(g.gDesloc1);
        gDadosProjeto[40] = geral::textoSlot3(g.gDesloc2);
        if (op != 3)
            gDadosProjeto[173] = geral::textoSlot3(g.gSomaDesloc);
    } else if (op == 6) {
        gDadosProjeto[39] = geral::textoSlot3(g.gDesloc1);
    }
}

} // namespace zarv::modules
