// The fourteen diameters of the diameter module, with the lower limits from
// the ISO and thickness tolerances and the roll values (linear and angular
// involute development) at the computed diameters.
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/single/ResultBranches.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "core/math/ThicknessAllowance.h"

namespace zarv::modules {

using results::ControlesDiametros;
using results::FolhaGeral;
namespace geral = results::geral;

namespace {

const char* const kNota = "1.  Os valores de desenvolvimento linear e angular são equivalentes.";
constexpr int32_t kAjuda[14] = {15700, 15800, 15900, 16000, 16500, 17100, 17200,
                                17300, 17400, 17700, 17900, 16800, 16200, 16600};

// Roll length at a diameter D of wheel 1 (base radius rb).
double rolamento(double D, double rb) { return std::sqrt((D / 2) * (D / 2) - rb * rb); }

// The series index of the thickness tolerance by the quality chosen.
int16_t serieQualidade(int q)
{
    if (q >= 3 && q <= 5)
        return 3;
    if (q == 6 || q == 7)
        return 4;
    if (q >= 8 && q <= 10)
        return 5;
    if (q == 11 || q == 12)
        return 6;
    return 0;
}

// Tsn (um) of the reference diameter by the quality chosen in the list.
double tolEspessura(const ControlesDiametros& c, double d)
{
    gDadosTol.gQualidade = static_cast<int16_t>(c.qualidade);
    sTolEspessura(gDadosTol.gTolEspessura[0], d, serieQualidade(c.qualidade));
    return gDadosTol.gTolEspessura[0];
}

void relacionadas(FolhaGeral& f)
{
    f.titulosRelac = true;
    f.info = true;
}

void semRelacionadas(FolhaGeral& f)
{
    f.titulosRelac = false;
    f.info = false;
}

// Rows of an upper (or single) and a lower diameter with their roll values;
// false when a diameter lies inside the base circle, unless `desdeABase`:
// then a diameter at or inside it rolls 0, the involute's start.
bool linhasRolamento(FolhaGeral& f, double rb, double dSup, const char* notSup, const char* nomeSup, double dInf,
                     const char* notInf, const char* nomeInf, int linhaInf, bool desdeABase = false)
{
    const auto rola = [&](double D) { return desdeABase ? fRaizDifQuad(D / 2, rb) : rolamento(D, rb); };
    const double lSup = rola(dSup);
    const double lInf = nomeInf ? rola(dInf) : 0;
    if (!geral::finitos({lSup, lInf}))
        return false;
    f.tituloRelac = "Valor de desenvolvimento";
    gResGer.gAngDesenvolvimento = static_cast<float>(lSup);
    gResGer.gTextoAngulo2 = geral::textoGMS(lSup / rb);
    if (!nomeInf) {
        geral::linha(f, 4, "Linear", notSup, lSup, "###0.000", "mm");
        geral::linhaTexto(f, 5, "Angular", notSup, gResGer.gTextoAngulo2, geral::kUnidadeGMS);
        return true;
    }
    gResGer.gRolamentoInf = static_cast<float>(lInf);
    gResGer.gTextoAngulo1 = geral::textoGMS(lInf / rb);
    geral::linha(f, 4, std::string("Linear ") + nomeSup, notSup, lSup, "###0.000", "mm");
    geral::linha(f, linhaInf, std::string("Linear ") + nomeInf, notInf, lInf, "###0.000", "mm");
    geral::linhaTexto(f, 6, std::string("Angular ") + nomeSup, notSup, gResGer.gTextoAngulo2, geral::kUnidadeGMS);
    geral::linhaTexto(f, 7, std::string("Angular ") + nomeInf, notInf, gResGer.gTextoAngulo1, geral::kUnidadeGMS);
    return true;
}

// Tip-diameter rows of options 2 and 3.
bool linhasCabeca(FolhaGeral& f, const ControlesDiametros& c, double da, double rb, bool comKa)
{
    GeometriaPar& g = gGeo;
    g.gDiamCabeca1 = static_cast<float>(da);
    gDadosProjeto[44] = geral::textoSlot(g.gDiamCabeca1);
    gDadosTol.gClasseIso = results::fClasseIsoDoTexto(c.textoClasseIso);
    gDadosProjeto[299] = num::generalText(static_cast<int>(gDadosTol.gClasseIso));
    sAfastamentoDistCent(g.gDiamCabeca1, gDadosAjuste.gAfastDistCentros, gDadosTol.gClasseIso);
    const double daInf = g.gDiamCabeca1 - 2.0 * gDadosAjuste.gAfastDistCentros;
    gResGer.gDiamCabMin = static_cast<float>(daInf);
    f.tituloPrinc = "Diâmetro de cabeça";
    if (!geral::linha(f, 0, "Superior", "da sup", g.gDiamCabeca1, "####0.000", "mm"))
        return false;
    geral::linha(f, 1, "Inferior", "da Inf", daInf, "####0.000", "mm");
    if (comKa && !geral::linha(f, 2, "Percentual da altura máxima do dente", "ka%", gResGer.gPercentualKa, "##0.000", "%"))
        return false;
    if (!linhasRolamento(f, rb, g.gDiamCabeca1, "Lda Sup", "superior", daInf, "Lda Inf", "inferior", 5))
        return false;
    f.textos[0] = kNota;
    return true;
}

} // namespace

void sRamoDiametros(FolhaGeral& f, const ControlesDiametros& c)
{
    GeometriaPar& g = gGeo;
    f.caption = " Resultados - Diâmetros ";
    const int op = gOpcoes.gOpcaoDiametros;
    if (op >= 0 && op <= 13)
        f.ajuda = kAjuda[op];
    const float z1 = g.gNumDentes1, z2 = g.gNumDentes2, mn = g.gModuloNormal;
    const float an = g.gAnguloPressao, b = g.gAnguloHelice, x1 = g.gDesloc1;
    double d = 0, db = 0;
    if (op != 7) {
        d = mn * z1 / std::cos(b);
        g.gDiamRef1 = static_cast<float>(d);
        db = d * std::cos(std::atan(std::tan(an) / std::cos(b)));
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, b));
    }
    const double rb = db / 2;
    relacionadas(f);
    // What a calculation that stops short leaves for the sheet is nothing,
    // not the figures of a pass before (a diameter inside the base circle
    // has no roll; a usable tip that cannot be solved none).
    gResGer.gAngDesenvolvimento = 0;
    gResGer.gTextoAngulo2.clear();
    gResGer.gRolamentoInf = 0;
    gResGer.gTextoAngulo1.clear();
    bool ok = true;
    switch (op) {
    case 0:
        semRelacionadas(f);
        f.tituloPrinc = "Diâmetro de referência";
        ok = geral::linha(f, 0, "Teórico", "d", d, "####0.000", "mm");
        break;
    case 1:
        semRelacionadas(f);
        g.gRaioBase1 = static_cast<float>(db / 2);
        f.tituloPrinc = "Diâmetro de base";
        ok = geral::linha(f, 0, "Teórico", "db", db, "####0.000", "mm");
        break;
    case 5: {
        semRelacionadas(f);
        const double c3 = std::pow(std::cos(b), 3);
        gResGer.gDiamRefEquivalente = static_cast<float>(mn * z1 / c3);
        f.tituloPrinc = "Diâmetro de ref. equivalente";
        ok = geral::linha(f, 0, "Teórico", "dn", gResGer.gDiamRefEquivalente, "####0.000", "mm");
        break;
    }
    case 6: {
        gResGer.gDiamRefDeslocado = static_cast<float>(2 * x1 * mn + d);
        f.tituloPrinc = "Diâmetro de ref. deslocado";
        ok = geral::linha(f, 0, "Teórico", "dv", gResGer.gDiamRefDeslocado, "####0.000", "mm") &&
             linhasRolamento(f, rb, gResGer.gDiamRefDeslocado, "Ldv", nullptr, 0, nullptr, nullptr, 5);
        f.textos[0] = kNota;
        break;
    }
    case 7: {
        semRelacionadas(f);
        const float u = z2 / z1;
        g.gDiamPrimitivo1 = 2 * g.gDistCentros / (u + 1);
        g.gDiamPrimitivo2 = u * g.gDiamPrimitivo1;
        f.tituloPrinc = "Diâmetro primitivo";
        ok = geral::linha(f, 0, "Teórico da roda 1", "dw1", g.gDiamPrimitivo1, "####0.000", "mm") &&
             geral::linha(f, 1, "Teórico da roda 2", "dw2", g.gDiamPrimitivo2, "####0.000", "mm");
        break;
    }
    case 2: {
        const double J = (4 * x1 * std::tan(an) + math::kPi) / z1 / 2 + fInv(g.gAnguloPressaoT);
        const double ap = fInvInversa(J);
        const double dp = db / std::cos(ap);
        const float kaMax = static_cast<float>((dp - d) / mn / 2 - x1);
        if (!geral::finitos({dp, kaMax})) {
            ok = false;
            break;
        }
        g.gFatorAlturaMax = static_cast<float>(num::intFloor(100.0 * kaMax) / 100);
        if (g.gFatorAlturaMax < 0.4f) {
            // No admissible ka: the tip is pointed below ka = 0.4.
            geral::falha(f, "Não existe fator de altura ka admissível para estes dados.",
                         "O dente fica pontiagudo com ka abaixo de 0.4.");
            f.itensFatorAlt = std::vector<std::string>{};
            return;
        }
        std::vector<std::string> itens;
        // v grows by 0.01 in single precision, as the list has always been built;
        // the entries have no 0 before the point (".4", ".41", ..., "1", "1.01").
        for (float v = 0.4f; v <= g.gFatorAlturaMax && itens.size() < 100000; v += 0.01f) {
            std::string t = num::signedText(static_cast<float>(num::roundDecimals(v, 2)));
            if (!t.empty() && t[0] == ' ')
                t.erase(0, 1);
            itens.push_back(t);
        }
        f.itensFatorAlt = std::move(itens);
        const float ka = static_cast<float>(num::parseNumber(c.textoFatorAlt));
        gPerfilRef.gKa1 = ka;
        const double da = num::roundDecimals((ka + x1) * mn * 2 + d, 3);
        gResGer.gPercentualKa = 100 * ka / g.gFatorAlturaMax;
        ok = linhasCabeca(f, c, da, rb, true);
        break;
    }
    case 3: {
        float aa = 0;
        const math::SolveOutcome s = sResolveAngulo(aa, 10 * g.gEspCab / mn, 0);
        g.gRaioBase1 = mn * z1 * std::cos(g.gAnguloPressaoT) / std::cos(b) / 2;
        const double da = 2.0 * g.gRaioBase1 / std::cos(aa);
        if (!s.converged() || !geral::finitos({da})) {
            ok = false;
            break;
        }
        ok = linhasCabeca(f, c, da, g.gRaioBase1, false);
        break;
    }
    case 4: {
        semRelacionadas(f);
        const double fd = c.perfilII ? 2.5 : 2.333333;
        g.gDiamPe1 = static_cast<float>((z1 / std::cos(b) - fd + 2 * x1) * mn);
        gDadosProjeto[50] = geral::textoSlot(g.gDiamPe1);
        const double tsn = tolEspessura(c, d);
        gDadosTol.gAjusteResult1 = static_cast<float>(num::roundDecimals(tsn * 1.2 / std::sin(an) / 1000, 2));
        gResGer.gDiametrosRes = g.gDiamPe1 - gDadosTol.gAjusteResult1;
        f.tituloPrinc = "Diâmetro de pé";
        ok = geral::linha(f, 0, "Superior", "df Sup", g.gDiamPe1, "####0.000", "mm") &&
             geral::linha(f, 1, "Inferior", "df Inf", gResGer.gDiametrosRes, "####0.000", "mm");
        break;
    }
    case 8: {
        g.gDiamUtilCab1 = 0;
        gDadosProjeto[53].clear();
        gDadosTol.gTolEspessura[0] = 0;
        gDadosTol.gAjusteResult3 = 0;
        // The chamfer start is solved in double: the residual is an area
        // (mm^2) whose slope is dNk / 2, so on a large wheel (a tip of 696 mm)
        // one step of a single moves it by more than the solver's 0.01, and a
        // single estimate never gets within it. The angle box stores the
        // chamfer angle in radians; the solver takes decimal degrees.
        double dnk = 0;
        const double anguloGraus = gPerfilRef.gAngChanfro * 180.0 / math::kPi;
        const math::SolveOutcome s =
            sCalculaDiamUtil(dnk, g.gCompChanfro, x1, z1, d, anguloGraus, gDadosDes.gDiamCabDesenho);
        if (!s.converged() || !std::isfinite(dnk)) {
            ok = false;
            break;
        }
        // The chamfer length box keeps the chamfer start on or above the
        // base circle; what its two decimals, or the quality's tolerance
        // below it (dNk inf), put inside the circle rolls 0 there: the
        // involute starts on the base circle, and the sheet keeps its rows.
        g.gDiamUtilCab1 = static_cast<float>(num::roundDecimals(dnk, 2));
        gDadosProjeto[53] = geral::textoSlot(g.gDiamUtilCab1);
        const double tsn = tolEspessura(c, d);
        gDadosTol.gAjusteResult3 = static_cast<float>(num::roundDecimals(tsn / 1.25 / std::sin(an) / 1000, 2));
        const double inf = g.gDiamUtilCab1 - gDadosTol.gAjusteResult3;
        f.tituloPrinc = "Diâmetro de início do chanfro";
        ok = geral::linha(f, 0, "Superior", "dNk Sup", g.gDiamUtilCab1, "####0.000", "mm") &&
             geral::linha(f, 1, "Inferior", "dNk Inf", inf, "####0.000", "mm") &&
             linhasRolamento(f, rb, g.gDiamUtilCab1, "LdNa Sup", "superior", inf, "LdNa Inf", "inferior", 5, true);
        f.textos[0] = "1.  Os Valores de desenvolvimento linear e angular são equivalentes.";
        break;
    }
    case 9: {
        g.gRaioRef1 = static_cast<float>(d / 2);
        g.gRaioBase1 = static_cast<float>(db / 2);
        g.gRaioRef2 = mn * z2 / std::cos(b) / 2;
        sDistCentrosFuncionamento(b, an, mn);
        g.gDiamUtilCab2 = g.gDiamInicioChanfro;
        sCalculaDiametros();
        gDadosProjeto[57] = geral::textoSlot(g.gDiamUtilPe1);
        f.tituloPrinc = "Diâmetro útil de pé";
        ok = geral::linha(f, 0, "Superior", "dNf", g.gDiamUtilPe1, "####0.000", "mm") &&
             linhasRolamento(f, rb, g.gDiamUtilPe1, "LdNf", nullptr, 0, nullptr, nullptr, 5);
        f.textos[0] = kNota;
        break;
    }
    case 10: {
        const double L1 = fRaizDifQuad(g.gDiamPeUtil / 2.0, rb);
        const double L2 = fRaizDifQuad(gPerfilRef.gDiamExtHob / 2.0, rb);
        const double dea = 2 * std::sqrt(std::pow(L1 + 0.7 * (L2 - L1), 2) + db * db / 4);
        const double def = 2 * std::sqrt(std::pow(L1 + 0.3 * (L2 - L1), 2) + db * db / 4);
        g.gDiamPerfilSup1 = static_cast<float>(dea);
        g.gDiamPerfilInf1 = static_cast<float>(def);
        f.tituloPrinc = "Diâmetros limites para alívios";
        ok = geral::linha(f, 0, "Diâm limite para o fim do alívio no pé do dente", "def", def, "####0.000", "mm") &&
             geral::linha(f, 1, "Diâm limite para início do alívio na cabeça do dente", "dea", dea, "####0.000", "mm");
        if (ok) {
            const double ldef = rolamento(def, rb), ldea = rolamento(dea, rb);
            ok = geral::finitos({ldef, ldea});
            if (ok) {
                f.tituloRelac = "Valor de desenvolvimento";
                gResGer.gRolamentoInf = static_cast<float>(ldef);
                gResGer.gAngDesenvolvimento = static_cast<float>(ldea);
                gResGer.gTextoAngulo1 = geral::textoGMS(ldef / rb);
                gResGer.gTextoAngulo2 = geral::textoGMS(ldea / rb);
                geral::linha(f, 4, "Linear ref ao alívio no pé", "Ldef", ldef, "###0.000", "mm");
                geral::linha(f, 5, "Linear ref ao alívio na cabeça", "Ldea", ldea, "###0.000", "mm");
                geral::linhaTexto(f, 6, "Angular ref ao alívio no pé", "Ldef", gResGer.gTextoAngulo1, geral::kUnidadeGMS);
                geral::linhaTexto(f, 7, "Angular ref ao alívio na cabeça", "Ldea", gResGer.gTextoAngulo2, geral::kUnidadeGMS);
                f.textos[0] = kNota;
                f.textos[1] = "2.  Foi adotado que a evolvente inicia-se no pé do dente.";
            }
        }
        break;
    }
    case 11:
        semRelacionadas(f);
        g.gDiamPe1 = 2 * g.gDistCentros - 2 * g.gFolgaRaiz - g.gDiamCabInformado;
        gDadosProjeto[50] = geral::textoSlot(g.gDiamPe1);
        f.tituloPrinc = "Diâmetro de pé";
        ok = geral::linha(f, 0, "Superior", "df Sup", g.gDiamPe1, "####0.000", "mm");
        break;
    case 12:
        semRelacionadas(f);
        gDadosProjeto[44] = geral::textoSlot(g.gDiamCabeca1);
        f.tituloPrinc = "Diâmetro de cabeça";
        ok = geral::linha(f, 0, "Nominal", "da", g.gDiamCabeca1, "####0.000", "mm");
        break;
    case 13:
        semRelacionadas(f);
        gDadosProjeto[50] = geral::textoSlot(g.gDiamPe1);
        f.tituloPrinc = "Diâmetro de pé";
        ok = geral::linha(f, 0, "Nominal", "df", g.gDiamPe1, "####0.000", "mm");
        break;
    default: break;
    }
    if (!ok)
        geral::falhaCalculo(f);
}

} // namespace zarv::modules
