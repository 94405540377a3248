// The nine angles of the angle module: transverse profile angle, working
// pressure angles, normal profile angle on a circle, base helix angle, helix
// angles on the shifted reference, a given and the reference diameter (with
// the lead), roll angle of the involute and the cutting helix angle of a hob.
#include <cmath>

#include "core/math/Involute.h"
#include "core/single/ResultBranches.h"
#include "core/numeric/NumberText.h"
#include "core/pair/HelixOkTable.h"
#include "core/state/ProgramState.h"

namespace zarv::modules {

using results::FolhaGeral;
namespace geral = results::geral;

namespace {


struct OpcaoAngulo {
    const char* titulo;
    const char* notacao;
    const char* fonte;
    int32_t ajuda;
};

constexpr OpcaoAngulo kOpcoes[9] = {
    {"Ângulo de perfil transversal", "aT", "Symbol", 18100},
    // The working angles as the menu writes them: a Greek alpha with a Latin
    // w (the Symbol font would turn the w into an omega).
    {"Ângulo de pressão transversal", "αwT", "MS Sans Serif", 18300},
    {"Âng de perfil normal no diâmetro de ref", "aT", "Symbol", 18400},
    {"Ângulo de hélice no diâmetro de base", "ßb", "MS Sans Serif", 18600},
    {"Âng de hélice no diâm de ref. deslocado", "ßv", "MS Sans Serif", 18900},
    {"Ângulo de hélice no diâmetro dado", "ßy", "MS Sans Serif", 19000},
    {"Ângulo de desenvolvimento da evolvente", "Ldn", "MS Sans Serif", 19200},
    {"Ângulo de hélice no diâmetro de ref.", "ß0", "MS Sans Serif", 19100},
    {"Ângulo de hélice de corte", "ßk", "MS Sans Serif", 28900},
};

} // namespace

float fHeliceReferenciaOp7(float betaY, float z1, float mn, float dy)
{
    // In double up to the single the result keeps: worked in singles, the
    // rounding of each factor could map neighbouring measured angles onto
    // the same R, and the opening could not take the typed one back.
    return static_cast<float>(
        fArcSen(std::tan(static_cast<double>(betaY)) * static_cast<double>(z1) * static_cast<double>(mn) /
                static_cast<double>(dy)));
}

float fHeliceMedidaOp7(float R, float z1, float mn, float dy)
{
    const float aproximado =
        static_cast<float>(std::atan(std::sin(static_cast<double>(R)) * dy / (static_cast<double>(z1) * mn)));
    if (!std::isfinite(aproximado))
        return aproximado;
    // The singles next to it, nearest first: the first the branch maps onto R.
    float abaixo = aproximado, acima = aproximado;
    for (int passo = 0; passo < 64; ++passo) {
        if (fHeliceReferenciaOp7(acima, z1, mn, dy) == R)
            return acima;
        if (fHeliceReferenciaOp7(abaixo, z1, mn, dy) == R)
            return abaixo;
        acima = std::nextafter(acima, 1.0f);
        abaixo = std::nextafter(abaixo, 0.0f);
    }
    return aproximado;
}

void sRamoAngulos(FolhaGeral& f)
{
    GeometriaPar& g = gGeo;
    f.caption = " Resultados - Ângulos ";
    f.titulosRelac = false;
    f.ajuda = 18000;
    f.info = false;
    const int op = gOpcoes.gOpcaoAngulos;
    const int sub = gOpcoes.gOpcaoCalculoAng;
    if (op < 0 || op > 8)
        return;
    const float z1 = g.gNumDentes1, z2 = g.gNumDentes2, mn = g.gModuloNormal;
    const float an = g.gAnguloPressao, b = g.gAnguloHelice, dy = g.gDiametroY;
    double R = 0;
    if (!(op == 4 || (op == 0 && sub == 1)))
        R = std::atan(std::tan(an) / std::cos(b));
    const double d = mn * z1 / std::cos(b);
    const double db = d * std::cos(std::atan(std::tan(an) / std::cos(b)));
    const OpcaoAngulo& o = kOpcoes[op];
    f.tituloPrinc = o.titulo;
    f.ajuda = o.ajuda;
    switch (op) {
    case 0:
        if (sub == 1)
            R = fInvInversa(static_cast<double>(g.gEvoluta));
        break;
    case 1: {
        if (sub == 0 || sub == 1) {
            const double t = sub == 0 ? 2.0 * (g.gDesloc1 + g.gDesloc2) : 2.0 * g.gSomaDesloc;
            const double awt = fInvInversa(t * std::tan(an) / (z1 + z2) + fInv(R));
            g.gDistCentros = static_cast<float>((z1 + z2) * mn / 2 / std::cos(b) * std::cos(R) / std::cos(awt));
        }
        const double soma = num::roundHalfEven(static_cast<double>(z1) + z2);
        R = fArcCos(std::cos(R) * mn * 0.5 / g.gDistCentros * soma / std::cos(b));
        break;
    }
    case 2: {
        const double by = std::atan(std::tan(b) * dy / d);
        R = std::atan(std::tan(fArcCos(db / dy)) * std::cos(by));
        break;
    }
    case 3:
        R = sub == 0 ? fArcSen(std::sin(b) * std::cos(an)) : std::atan(std::sin(b) * dy / mn / z1);
        break;
    case 4: R = std::atan(std::tan(b) * (2 * g.gDesloc1 * mn + d) / d); break;
    case 5: R = std::atan(std::tan(b) * dy / d); break;
    case 6:
        f.titulosRelac = true;
        R = std::sqrt((dy / 2.0) * (dy / 2.0) - (db / 2) * (db / 2)) / (db / 2);
        gResGer.gAngDesenvolvimento = static_cast<float>(db / 2 * R);
        break;
    case 7: R = fHeliceReferenciaOp7(b, z1, mn, dy); break;
    case 8: R = fArcSen(std::sin(b) * std::cos(an) / std::cos(gPerfilRef.gAnguloPressaoFerr)); break;
    default: break;
    }
    if (!std::isfinite(R)) {
        geral::falhaCalculo(f);
        return;
    }
    gResGer.gAnguloResultado = static_cast<float>(R);
    // Slot 12 keeps R (in every digit of the single its record holds), and
    // slot 418 the measured angle the result worked from, as typed: the
    // restore takes it from there (a file written before it kept it takes it
    // back from R).
    if (op == 7) {
        gDadosProjeto[12] = num::exactText(gResGer.gAnguloResultado);
        gDadosProjeto[dialogs::kSlotHeliceMedidaOp7] = num::exactText(b);
    }
    geral::linha(f, 0, "Formato decimal", o.notacao, R * 180 / math::kPi, "#0.00000", "dec", o.fonte);
    geral::linhaGMS(f, 1, "Formato sexagesimal", o.notacao, R, o.fonte);
    geral::linha(f, 2, "Formato radianos", o.notacao, R, "#0.000000", "rad", o.fonte);
    if (op == 1) {
        f.titulosRelac = true;
        geral::linhaGMS(f, 4, "Ângulo de pressão normal", "αw", std::atan(std::tan(R) * std::cos(b)));
    } else if (op == 6) {
        geral::linha(f, 4, "Valor de desenvolvimento linear", "Ldn", gResGer.gAngDesenvolvimento, "###0.000", "mm");
    } else if (op == 7) {
        f.titulosRelac = true;
        if (b != 0)
            geral::linha(f, 4, "Passo de hélice", "Ph", math::kPi * mn * z1 / std::sin(R), "#####0.000", "mm");
        else
            geral::linhaTexto(f, 4, "Passo de hélice", "Ph", "Infinito", "mm");
    }
}

} // namespace zarv::modules
