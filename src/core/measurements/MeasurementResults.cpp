// Results of the tooth-thickness ("Espes"), span ("DimW") and over-ball
// ("DimM") modules: the normal tooth thickness of wheel 1 in six ways, the
// span W over k teeth and the dimension M over or between balls (or over one
// pin in a rack), each with its lower and upper limits.
//
// Every value is checked before it is stored: a calculation whose arithmetic
// gives no real number (or whose inverse involute leaves its domain) shows
// its message and changes nothing of the data. The measured inputs (the spans
// over q teeth, the dimensions over the balls DM2) are never overwritten by
// the results computed from them.
#include <cmath>
#include <string>

#include "core/math/ChamferBall.h"
#include "core/math/Involute.h"
#include "core/math/Measurements.h"
#include "core/math/RootFillet.h"
#include "core/math/ToothThickness.h"
#include "core/single/ResultBranches.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::modules {

using results::FolhaGeral;
namespace geral = results::geral;

namespace {


// The quantities of wheel 1 that the three modules compute first, stored in
// their program-wide values.
struct Comuns {
    float at = 0;  // alpha t
    float d = 0;   // reference diameter
    float rb = 0;  // base radius
    float bb = 0;  // beta b
    float zn = 0;  // virtual number of teeth
};

Comuns sGrandezasComuns()
{
    GeometriaPar& g = gGeo;
    const float mn = g.gModuloNormal, an = g.gAnguloPressao, b = g.gAnguloHelice, z = g.gNumDentes1;
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, b));
    g.gDiamRef1 = static_cast<float>(mn * z / std::cos(b));
    g.gRaioBase1 = static_cast<float>(g.gDiamRef1 * std::cos(g.gAnguloPressaoT) / 2);
    g.gAnguloHeliceBase = static_cast<float>(fArcSen(std::sin(b) * std::cos(an)));
    const double cbb = std::cos(g.gAnguloHeliceBase);
    g.gNumDentesVirtualM1 = static_cast<float>(z / (cbb * cbb * std::cos(b)));
    return {g.gAnguloPressaoT, g.gDiamRef1, g.gRaioBase1, g.gAnguloHeliceBase, g.gNumDentesVirtualM1};
}

// (π/2 ± 2·x·tan alpha n)·mn: the theoretical thickness of an external (+)
// or internal (-) toothing.
double fEspessuraTeorica(bool externo)
{
    const double t = 2 * gGeo.gDesloc1 * std::tan(static_cast<double>(gGeo.gAnguloPressao));
    return (math::kPi / 2 + (externo ? t : -t)) * gGeo.gModuloNormal;
}

// The inverse involute inside fDimM, fSnDeM and fDiamConjugado flags a
// failed solve; a run starts with the flag clear and fails when it is set.
struct SolveWatch {
    SolveWatch() { gEstado.gErroCalculo = 0; }
    bool ok() const { return gEstado.gErroCalculo != -1; }
};

// The lower and upper thickness of a measurement.
struct Limites {
    float sni = 0;
    float sns = 0;
};

// From the allowance and the tolerance: an external tooth lies below its
// theoretical thickness, an internal one above it.
Limites fLimitesAfastamento(float snT, bool externo)
{
    const float asne = gDadosTol.gAfastamentoAsne, tsn = gDadosTol.gTolerEspes;
    if (externo)
        return {snT - asne - tsn, snT - asne};
    return {snT + asne, snT + asne + tsn};
}

// From the lower (gWMax, slot 206) and upper (gWMin, slot 205) span
// measured over gKDimW teeth.
Limites fLimitesDeW(double z, double at)
{
    const GeometriaPar& g = gGeo;
    return {static_cast<float>(fSnDeWk(g.gWMax, z, at, g.gKDimW)), static_cast<float>(fSnDeWk(g.gWMin, z, at, g.gKDimW))};
}

// From the lower (gMMax, slot 113) and upper (gMMin, slot 112) dimension
// measured over balls of diameter DM.
Limites fLimitesDeM(double DM, const Comuns& c, const std::string& ext)
{
    const GeometriaPar& g = gGeo;
    const double b = g.gAnguloHelice, z = g.gNumDentes1;
    return {static_cast<float>(fSnDeM(g.gMMax, DM, b, c.at, z, c.d, ext)),
            static_cast<float>(fSnDeM(g.gMMin, DM, b, c.at, z, c.d, ext))};
}

std::string sK(int16_t k) { return num::generalText(static_cast<int>(k)); }

} // namespace

// ---- tooth thickness ------------------------------------------------------

void sRamoEspes(FolhaGeral& f)
{
    GeometriaPar& g = gGeo;
    f.ajuda = 21300;
    f.caption = " Resultados - Espessura do dente ";
    f.titulosRelac = false;
    f.info = false;
    const Comuns c = sGrandezasComuns();
    const uint8_t op = gOpcoes.gOpcaoEspes;
    f.tituloPrinc = op == 4 ? "Espessura cordal normal do dente" : "Espessura circular normal do dente";
    const float mn = g.gModuloNormal, z = g.gNumDentes1;
    const SolveWatch solve;
    switch (op) {
    case 0: {
        const double snT = fEspessuraTeorica(true);
        const double sns = num::roundDecimals(snT - gDadosTol.gAfastamentoAsne, 3);
        const double sni = num::roundDecimals(sns - gDadosTol.gTolerEspes, 3);
        if (!geral::finitos({snT, sns, sni}))
            return geral::falhaCalculo(f);
        g.gEspessura1 = static_cast<float>(sns);
        g.gEspessuraMin1 = static_cast<float>(sni);
        geral::linha(f, 0, "Teórica", "Sn", snT, "##0.000", "mm");
        geral::linha(f, 1, "Inferior", "Sni", sni, "##0.000", "mm");
        geral::linha(f, 2, "Superior", "Sns", sns, "##0.000", "mm");
        gDadosProjeto[169] = geral::textoSlot(g.gEspessura1);
        gDadosProjeto[171] = geral::textoSlot(g.gEspessuraMin1);
        return;
    }
    case 1:
    case 2:
    case 5: {
        double sn = 0;
        if (op == 1)
            sn = fSnDeWk(g.gWk, z, c.at, g.gKMedido);
        else
            sn = fSnDeM(g.gMMedido, g.gDiamEsfera, g.gAnguloHelice, c.at, z, c.d, op == 2 ? "Ext" : "Int");
        sn = num::roundDecimals(sn, 3);
        if (!solve.ok() || !geral::finitos({sn}))
            return geral::falhaCalculo(f);
        g.gEspessura1 = static_cast<float>(sn);
        geral::linha(f, 0, "Nominal", "Sn", sn, "##0.000", "mm");
        gDadosProjeto[169] = geral::textoSlot(g.gEspessura1);
        return;
    }
    case 3: {
        const float dy = g.gDiametroY;
        const double sny = num::roundDecimals(fEspessuraNoDiam(2.0 * c.rb, dy, g.gEspessura1, z, c.at), 3);
        if (!geral::finitos({sny}))
            return geral::falhaCalculo(f);
        gResGer.gEspNominalDiam = static_cast<float>(sny);
        geral::linha(f, 0, "Nominal sobre o diâmetro " + num::formatMask(dy, "#####0.000"), "Sny", sny, "##0.000",
                     "mm");
        return;
    }
    case 4: {
        const double zm = static_cast<double>(c.zn) * mn;
        const double sc = num::roundDecimals(zm * std::sin(g.gEspessura1 / zm), 3);
        const float r = static_cast<float>(zm / 2);
        const double r2 = static_cast<double>(r) * r - (sc / 2) * (sc / 2);
        const double hc =
            num::roundDecimals(((zm + gDadosDes.gDiamCabDesenho - c.d) / 2 - r) + (r - std::sqrt(r2)), 3);
        if (r2 < 0 || !geral::finitos({sc, hc}))
            return geral::falhaCalculo(f);
        f.titulosRelac = true;
        gResGer.gEspCordal = static_cast<float>(sc);
        gResGer.gAlturaCordal = static_cast<float>(hc);
        geral::linha(f, 0, "Nominal", "Sc", sc, "##0.000", "mm");
        geral::linha(f, 4, "Altura cordal da cabeça do dente", "hc", hc, "##0.000", "mm");
        return;
    }
    default: return;
    }
}

// ---- span over k teeth ----------------------------------------------------

namespace {

double fDiamTangenciaW(double W)
{
    // The anvils touch the flanks at the two ends of the span W, laid along
    // the common normal in the plane tangent to the base cylinder; centred,
    // each end lies W cos(beta b) / 2 from the line of tangency, and
    // cos(beta b) = sin(alpha n) / sin(alpha t).
    const GeometriaPar& g = gGeo;
    const double db = 2.0 * g.gRaioBase1;
    const double w = std::sin(static_cast<double>(g.gAnguloPressao)) / std::sin(static_cast<double>(g.gAnguloPressaoT)) * W;
    return std::sqrt(db * db + w * w);
}

} // namespace

void sRamoDimW(FolhaGeral& f)
{
    GeometriaPar& g = gGeo;
    ResultadosGerais& r = gResGer;
    f.caption = " Resultados - Dimensão W sobre dentes ";
    f.ajuda = 21400;
    f.titulosRelac = true;
    f.info = false;
    const Comuns c = sGrandezasComuns();
    const int16_t k = g.gKMedido;
    const std::string w = "W" + sK(k);
    f.tituloPrinc = "Dimensão W sobre " + sK(k) + " dentes consecutivos";
    const float z = g.gNumDentes1;
    const uint8_t op = gOpcoes.gOpcaoDimW;
    if (op > 3)
        return;
    const SolveWatch solve;
    Limites l{g.gEspessuraMin1, g.gEspessura1};
    double snT = 0;
    switch (op) {
    case 0:
        snT = fEspessuraTeorica(true);
        l = fLimitesAfastamento(static_cast<float>(snT), true);
        break;
    case 2: l = fLimitesDeW(z, c.at); break;
    case 3: l = fLimitesDeM(g.gDiamEsfera, c, "Ext"); break;
    default: break;
    }
    const float sni = l.sni, sns = l.sns;
    const double wT = op == 0 ? fDimW(snT, z, k) : 0;
    const double wi = fDimW(sni, z, k);
    const double ws = fDimW(sns, z, k);
    const double dmi = fDiamTangenciaW(wi), dms = fDiamTangenciaW(ws);
    const double b = num::intFloor(10 * wi * std::sin(static_cast<double>(c.bb))) / 10;
    if (!solve.ok() || !geral::finitos({sni, sns, wT, wi, ws, dmi, dms, b}))
        return geral::falhaCalculo(f);
    if (op != 1) {
        g.gEspessura1 = sns;
        g.gEspessuraMin1 = sni;
    }
    if (op == 0)
        r.gDimWRes3 = static_cast<float>(wT);
    r.gDimW = static_cast<float>(wi);
    r.gDimWRes4 = static_cast<float>(ws);
    r.gDimWRes1 = static_cast<float>(dmi);
    if (op != 0)
        r.gDimWRes2 = static_cast<float>(dms);
    r.gLarguraMinW = static_cast<float>(b);
    const char* m = "##0.000";
    if (op == 0) {
        geral::linha(f, 0, "Teórica", w, wT, m, "mm");
        geral::linha(f, 1, "Inferior", w + "i", wi, m, "mm");
        geral::linha(f, 2, "Superior", w + "s", ws, m, "mm");
        geral::linha(f, 4, "Diâmetro do ponto de tangência no flanco do dente", "dMt", dmi, m, "mm");
        geral::linha(f, 5, "Largura mínima do dentado para permitir medição", "b", b, m, "mm");
    } else {
        geral::linha(f, 0, "Inferior", w + "i", wi, m, "mm");
        geral::linha(f, 1, "Superior", w + "s", ws, m, "mm");
        geral::linha(f, 4, "Diâmetro inferior do ponto de tangência no flanco", "dMti", dmi, m, "mm");
        geral::linha(f, 5, "Diâmetro superior do ponto de tangência no flanco", "dMts", dms, m, "mm");
        geral::linha(f, 6, "Largura mínima do dentado para permitir medição", "b", b, m, "mm");
    }
    // The result slots; the measured spans over q teeth (slots 205, 206) stay
    // as they were entered.
    if (op == 0)
        gDadosProjeto[169] = geral::textoSlot(g.gEspessura1);
    gDadosProjeto[200] = geral::textoSlot(r.gDimWRes4);
    gDadosProjeto[201] = geral::textoSlot(r.gDimWRes4);
}

// ---- dimension over balls -------------------------------------------------

void sRamoDimM(FolhaGeral& f)
{
    GeometriaPar& g = gGeo;
    ResultadosGerais& r = gResGer;
    const std::string& ext = gOpcoes.gExt;
    const bool externo = ext == "Ext";
    f.ajuda = 21600;
    f.caption = externo ? " Resultados - Dimensão M sobre esferas " : " Resultados - Dimensão M entre esferas ";
    f.tituloPrinc = externo ? "Dimensão M sobre esferas" : "Dimensão M entre esferas";
    f.titulosRelac = true;
    f.info = false;
    const Comuns c = sGrandezasComuns();
    const uint8_t op = gOpcoes.gOpcaoDimM;
    const float mn = g.gModuloNormal, an = g.gAnguloPressao, z = g.gNumDentes1, beta = g.gAnguloHelice;
    const float dm = g.gDiamEsfera;
    const char* m = "###0.000";
    if (op == 4) {
        // One pin in a tooth space of the rack, normal section.
        const double sn = g.gEspessura1;
        const double md = (dm / 2.0) / std::sin(an) - ((mn * math::kPi - sn) / 2) / std::tan(an) + dm / 2.0 +
                          gEntCap.gDiamEixo;
        const double dM = md - (dm / 2.0) * (std::sin(an) + 1);
        if (!geral::finitos({md, dM}))
            return geral::falhaCalculo(f);
        r.gDimMRes2 = static_cast<float>(md);
        r.gDiamTangMInf = static_cast<float>(dM);
        geral::linha(f, 0, "Nominal", "Md", md, m, "mm");
        geral::linhaTexto(f, 1, "", "", "", "");
        geral::linha(f, 4, "Dist do apoio do instr ao ponto de tangência do pino", "dM", dM, m, "mm");
        geral::linhaTexto(f, 5, "", "", "", "");
        f.info = true;
        f.textos[0] = "A dimensão dM é tomada na direção perpendicular à linha de centro da cremalheira.";
        gDadosProjeto[111] = geral::textoSlot(r.gDimMRes2);
        return;
    }
    if (op > 3)
        return;
    const SolveWatch solve;
    const double az = std::fabs(static_cast<double>(z)), ad = std::fabs(static_cast<double>(c.d));
    Limites l{g.gEspessuraMin1, g.gEspessura1};
    float snT = 0;
    switch (op) {
    case 0:
        snT = static_cast<float>(fEspessuraTeorica(externo));
        l = fLimitesAfastamento(snT, externo);
        break;
    case 2: l = fLimitesDeW(az, c.at); break;
    case 3: l = fLimitesDeM(g.gDiamEsfera2, c, ext); break;
    default: break;
    }
    const float sni = l.sni, sns = l.sns;
    // A ball too small for the tooth (or too large for the space) would have
    // its centre inside the base circle: no real dimension.
    auto centroReal = [&](double sn) { return fInvCentroEsferas(beta, sn, z, c.d, dm, ext) > 0; };
    if (!centroReal(sni) || !centroReal(sns) || (op == 0 && !centroReal(snT)))
        return geral::falhaCalculo(f);
    const double md = op == 0 ? fDimM(beta, snT, z, c.d, dm, ext) : 0;
    const double mdi = fDimM(beta, sni, z, c.d, dm, ext);
    const double mds = fDimM(beta, sns, z, c.d, dm, ext);
    const double dM = op == 0 ? fDiamConjugado(snT, dm, ad, az) : 0;
    const double dMi = fDiamConjugado(sni, dm, ad, az);
    const double dMs = fDiamConjugado(sns, dm, ad, az);
    if (!solve.ok() || !geral::finitos({sni, sns, md, mdi, mds, dM, dMi, dMs}))
        return geral::falhaCalculo(f);
    if (op == 0) {
        g.gEspessuraTeorica1 = snT;
        r.gDimMTeorica = static_cast<float>(md);
        r.gDiamTangM = static_cast<float>(dM);
    }
    if (op != 1) {
        g.gEspessura1 = sns;
        g.gEspessuraMin1 = sni;
    }
    r.gDimMRes1 = static_cast<float>(mdi);
    r.gDimMRes2 = static_cast<float>(mds);
    r.gDiamTangMInf = static_cast<float>(dMi);
    r.gDiamTangMSup = static_cast<float>(dMs);
    const int o = op == 0 ? 1 : 0;  // option 0 shows the theoretical values first
    if (op == 0) {
        geral::linha(f, 0, "Teórica", "Md", md, m, "mm");
        geral::linha(f, 4, "Diâmetro do ponto de tangência no flanco - teórico", "dM", dM, m, "mm");
    }
    geral::linha(f, o, "Inferior", "Mdi", mdi, m, "mm");
    geral::linha(f, o + 1, "Superior", "Mds", mds, m, "mm");
    geral::linha(f, 4 + o, "Diâmetro do ponto de tangência no flanco - inferior", "dMi", dMi, m, "mm");
    geral::linha(f, 5 + o, "Diâmetro do ponto de tangência no flanco - superior", "dMs", dMs, m, "mm");
    // The result slot; the measured dimensions over the balls DM2 (slots
    // 112, 113) stay as they were entered.
    if (op == 0)
        gDadosProjeto[169] = geral::textoSlot(g.gEspessura1);
    gDadosProjeto[111] = geral::textoSlot(r.gDimMRes2);
}

} // namespace zarv::modules
