// Results of the backlash module ("Jogo": five pairs of the backlash chain)
// and of the machining-time module ("Tempo": hobbing, shaping and shaving).
#include <cmath>
#include <string>

#include "core/math/Involute.h"
#include "core/pair/AngleBoxes.h"
#include "core/single/ResultBranches.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/Backlash.h"

namespace zarv::modules {

using results::FolhaGeral;
namespace geral = results::geral;

namespace {
}

// ---- backlash ---------------------------------------------------------------

void sRamoJogo(FolhaGeral& f)
{
    f.caption = " Resultados - Jogo entre flancos ";
    f.ajuda = 21200;
    // Must run before the values are read: mn and mx refer to the global arrays this call is
    // expected to fill.
    sCalculaJogo();
    const auto& mn = gDadosAjuste.gJogoMin;
    const auto& mx = gDadosAjuste.gJogoMax;
    // Only the five pairs shown in the table are checked, so a non-finite value in another pair
    // does not refuse the sheet.
    for (int i : {0, 4, 6, 7, 8})
        if (!geral::finitos({mn[i], mx[i]}))
            return geral::falhaCalculo(f);
    f.titulosRelac = true;
    f.tituloPrinc = "Jogo entre flancos de serviço";
    f.tituloRelac = "Jogo entre flancos...";
    struct Linha { const char* nome; const char* notacao; int indice; bool superior; };
    static constexpr Linha kLinhas[] = {
        {"Estabilizado inferior", "Jns i", 6, false},
        {"Estabilizado superior", "Jns s", 6, true},
        {"Mínimo atingido", "Jne i", 8, false},
        {"Máximo alcançado", "Jne s", 8, true},
        {"de inspeção na própria máquina - inferior", "Jni i", 4, false},
        {"de inspeção na própria máquina - superior", "Jni s", 4, true},
        {"de inspeção em dispositivo - inferior", "Jnr i", 7, false},
        {"de inspeção em dispositivo - superior", "Jnr s", 7, true},
        {"teórico inferior", "Jnt i", 0, false},
        {"teórico superior", "Jnt s", 0, true},
    };
    // The array position is also the sheet row, and the bound must match the ten entries. Each
    // index appears twice, once for the lower and once for the upper value.
    for (int i = 0; i < 10; ++i) {
        const Linha& l = kLinhas[i];
        geral::linha(f, i, l.nome, l.notacao, (l.superior ? mx : mn)[l.indice], "#0.000", "mm");
    }
}

// ---- machining time ---------------------------------------------------------

namespace {

// The factor of the single-tooth cutter in tangential hobbing, from the
// fractional part of z / i.
double fFatorBits(double z, double i)
{
    // Exact comparison works because whole and half quotients are exact in binary. z = 30 gives 3
    // for i = 3 and 2 for i = 4 (7.5), while z = 31 with i = 2 gives 1. For i from 1 to 5 this is
    // the greatest common divisor of z and i.
    const double r = z / i - std::floor(z / i);
    if (r == 0)
        return i;
    if (r == 0.5)
        return i == 2 ? 1 : 2;
    return 1;
}

// Hobbing time (min) by the feed kind; false for a kind without formula.
bool sTempoFresamento(FolhaGeral& f, double& t)
{
    const GeometriaPar& g = gGeo;
    const DadosTempo& tp = gDadosTempo;
    const double z = g.gNumDentes1, mn = g.gModuloNormal, h = 2.25 * mn;
    const double i = gPerfilRef.gEntradasFerramenta, da0 = gDadosDes.gDiamCabDesenho;
    // Turns a speed in m/min and a diameter in mm into turns per minute: 80 m/min on 80 mm gives
    // about 318. The axial kind does not use n, since its two cuts have their own speeds.
    const double n = tp.gAvancoTempoS2 * 1000.0 / da0 / math::kPi;
    switch (tp.gTipoAvanco) {
    case 0: {
        f.tituloPrinc = "Tempo para fresamento axial";
        const double r0 = da0 / 2;
        // The root is the approach length of a circle of radius r0 sunk to depth h, followed by 6
        // mm extra and the face width. With r0 = 40, h = 9 and a width of 30, L is 25.28 + 6 + 30
        // = 61.28. A depth above da0 gives NaN, which sRamoTempo refuses.
        const double L = std::sqrt(r0 * r0 - (r0 - h) * (r0 - h)) + 6 + g.gLarguraDentado;
        const double t1 = L * z * da0 * math::kPi / tp.gAvancoTempo1 / i / tp.gAvancoTempo3 / 1000;
        double t2 = 0;
        // The second cut counts only when both its feed and its speed are given, which also avoids
        // dividing by zero.
        if (tp.gAvancoTempo2 != 0 && tp.gAvancoTempo4 != 0)
            t2 = L * z * da0 * math::kPi / tp.gAvancoTempo2 / i / tp.gAvancoTempo4 / 1000;
        t = (t1 + t2) / g.gKMedido2;
        return true;
    }
    case 1:
        f.tituloPrinc = "Tempo para fresamento radial";
        // The radial path is the tooth depth plus 2 mm: mn = 4 gives 11 mm, and with z = 30, feed
        // 0.5, n = 100 and i = 1 the time is 6.6 min.
        t = (h + 2) * z / tp.gAvancoTempoS / n / i;
        return true;
    case 2: {
        f.tituloPrinc = "Tempo para fresamento tangencial";
        const double ra = (z + 2) * mn / 2;
        // Half the chord cut from the tip circle at depth h: z = 30 and mn = 4 give ra = 64, h = 9
        // and c = 32.73. Tool kind 1 travels the full chord plus 10 mm (75.45), the others half of
        // it plus 10 mm (42.73).
        const double c = std::sqrt(ra * ra - (ra - h) * (ra - h));
        const double P = tp.gQuantidadeTempo;
        if (tp.gTipoFerramenta == 1)
            t = (2 * c + 10) * z * fFatorBits(z, i) * P / tp.gAvancoTempoS / n / i;
        else
            t = (c + 10) * z * P / tp.gAvancoTempoS / n / i;
        return true;
    }
    default: return false;
    }
}

// Shaping time (min) for two to four passes; the depth 2.25·mn is shared
// among the passes, 70 % in the first with 2 mm of approach.
bool sTempoAplainamento(FolhaGeral& f, double& t)
{
    const GeometriaPar& g = gGeo;
    const DadosTempo& tp = gDadosTempo;
    f.titulosRelac = true;
    f.tituloPrinc = "Tempo para aplainamento";
    const double aad = tp.gAvancoAngDesbaste, aaa = tp.gAvancoAngAcabamento;
    // Rounding is for display only; the time below uses the unrounded feeds.
    geral::linha(f, 4, "Avanço angular de desbaste real", "Aad", num::roundDecimals(aad, 3), "#0.000", "mm/golpe");
    geral::linha(f, 5, "Avanço angular de acabamento real", "Aaa", num::roundDecimals(aaa, 3), "#0.000",
                 "mm/golpe");
    f.ajuda = 27200;
    const double mn = g.gModuloNormal, z = g.gNumDentes1;
    // Length of the reference circle, travelled once per pass. The helix angle must be in radians;
    // at zero, mn = 4 and z = 30 give about 377 mm.
    const double U = math::kPi * mn * z / std::cos(static_cast<double>(g.gAnguloHelice));
    const double f1 = tp.gAvancoTempo1, f2 = tp.gAvancoTempo2, v1 = tp.gAvancoTempo3, v2 = tp.gAvancoTempo4;
    const double a2 = tp.gAvanco2;
    // 1.575 is 70 % of 2.25. The remaining 0.675 mn is split differently in each case below, and
    // the shares must keep that sum: 0.37125 + 0.19125 + 0.1125 for four passes.
    const double inicio = (1.575 * mn + 2) / (v1 * f1);
    // Every case has one U term per pass; the last pass runs at v2 and the earlier ones at v1. The
    // feed a2 enters only from three passes on.
    switch (tp.gPassesAdicionais + 1) {
    case 2: t = inicio + 0.675 * mn / (v2 * f2) + U / (aad * v1) + U / (aaa * v2); break;
    case 3:
        t = inicio + 0.50625 * mn / (v2 * f1) + 0.16875 * mn / (v2 * f2) + U / (aad * v1) + U / (aaa * v1) +
            U / (a2 * v2);
        break;
    case 4:
        t = inicio + 0.37125 * mn / (v2 * f1) + 0.19125 * mn / (v2 * f1) + 0.1125 * mn / (v2 * f2) +
            U / (aad * v1) + U / (aaa * v1) + U / (a2 * v1) + U / (a2 * v2);
        break;
    default:
        // One pass has no formula: refused, so that no earlier time is shown.
        geral::falha(f, "O tempo de aplainamento é calculado para 2 a 4 passes.",
                     "Informe o número total de passes entre 2 e 4.");
        return false;
    }
    t /= g.gKMedido2;
    return true;
}

// Shaving time (min) by the table direction, with the table stroke L.
bool sTempoRasqueteamento(FolhaGeral& f, double& t, double& L)
{
    const GeometriaPar& g = gGeo;
    const DadosTempo& tp = gDadosTempo;
    f.ajuda = 27600;
    const double sigma = std::fabs(static_cast<double>(g.gAnguloHelice2) - g.gAnguloHelice1);
    // The useful width of the cutter, min(b1, b2 - 2), from the widths in
    // hand: the table-angle step, which keeps it too, is a diagonal table's
    // only, and the note reports it for every table along the wheel.
    const double eps = gPerfilRef.gAngChanfro;
    const float bu =
        dialogs::tableAngleSuggestion(g.gLargura1, g.gLargura2, g.gAnguloHelice1, g.gAnguloHelice2).usefulWidth;
    switch (tp.gDirecaoMesa) {
    case 0:
        f.tituloPrinc = eps > 0 && eps < math::kPi / 4 ? "Tempo para rasqueteamento diagonal"
                                                 : "Tempo para rasqueteamento diagonal-transversal";
        // With b1 = 30, bu = 23, sigma = 15° and eps = 30°, the stroke is (30 - 21 · 0.966) /
        // 0.866, about 11.2 mm.
        L = (g.gLargura1 - (bu - 2) * std::cos(sigma)) / std::cos(eps);
        f.textos[1] = eps > 0 && eps <= math::kPi / 4 ? "Rasqueteado diagonal-longitudinal"
                                                : "Rasqueteado diagonal-transversal (Traverpass)";
        break;
    case 1:
        f.tituloPrinc = "Tempo para rasqueteamento longitudinal";
        L = g.gLargura1;
        f.textos[1] = "Rasqueteado longitudinal";
        break;
    case 2:
        f.tituloPrinc = "Tempo para rasqueteamento transversal";
        // The added 1 is the total overrun that the note below reports.
        L = g.gLarguraDentado * std::sin(sigma) + 1;
        f.textos[1] = "Rasqueteado transversal (Underpass)";
        break;
    default: return false;
    }
    f.textos[0] = tp.gDirecaoMesa == 2 ? std::string("Foi adotado sobre-curso total de 1 mm.")
                                       : "O cálculo foi processado com a largura da ferramenta igual a " +
                                             num::generalText(bu) + " (Largura útil).";
    t = L / tp.gAvancoTempoS * tp.gQuantidadeTempo;
    return true;
}

} // namespace

// Lets the chosen operation fill its own titles and work out t, then adds the common part and
// writes the shared rows. The defaults set first matter, because the operations override the help
// number and the title switch.
void sRamoTempo(FolhaGeral& f)
{
    f.caption = " Resultados - Tempo de usinagem ";
    f.ajuda = 26200;
    f.titulosRelac = false;
    double t = 0, L = 0;
    bool ok = false;
    switch (gDadosTempo.gOperacaoTempo) {
    case 0:
        f.ajuda = 26300;
        ok = sTempoFresamento(f, t);
        break;
    case 1: ok = sTempoAplainamento(f, t); break;
    case 2: ok = sTempoRasqueteamento(f, t, L); break;
    default: break;
    }
    // A sheet already marked as failed keeps its specific message, such as the one for the number
    // of passes, instead of the general one below.
    if (f.falhou)
        return;
    const float total = static_cast<float>(t + gDadosTempo.gVidaFerramenta);
    // Zero feeds, speeds or divisors show up here as infinite or NaN times. The global results are
    // written only after this test, so a refused calculation leaves the earlier ones unchanged.
    if (!ok || !geral::finitos({t, L, total}))
        return geral::falhaCalculo(f);
    gResGer.gTempoRes = total;
    // Hours are passed as if they were degrees, in radians, so the degree-minute-second text reads
    // as hours, minutes and seconds: 90.5 min is 1.5083 h, shown as 1, 30 and 30.
    gResGer.gTextoAngulo3 = geral::textoGMS(total / 60.0 * math::kPi / 180);
    geral::linha(f, 0, "Nominal » decimal", "t", total, "###0.000", "minutos");
    geral::linhaTexto(f, 1, "Nominal » horas, minutos e segundos", "t", gResGer.gTextoAngulo3, "h m s");
    if (gDadosTempo.gOperacaoTempo == 2) {
        f.titulosRelac = true;
        geral::linha(f, 4, "Curso da mesa", "L", L, "###0.000", "mm");
        f.info = true;
    }
}

} // namespace zarv::modules
