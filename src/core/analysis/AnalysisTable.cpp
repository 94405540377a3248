/*
 * Builds the rows of the option table and takes the chosen one through to the calculated geometry.
 * The fifteen rounded rows come from the arrays in gGeo, while the exact row is worked out anew
 * from the measurements; both are filled by the same helper, which keeps each value as a number
 * and as the text shown. A choice is first checked, may then have its helix angle adjusted within
 * a tolerance, and is at last confirmed, which applies the option before it calculates. Parts of
 * the check and of the confirmation read the texts, so the format of a cell affects the results.
 */
#include "core/analysis/AnalysisTable.h"

#include <algorithm>
#include <cmath>

#include "core/math/AnalysisOptions.h"
#include "core/math/AngleTexts.h"
#include "core/math/Eccentricity.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometry.h"
#include "core/numeric/NumberText.h"
#include "core/workflow/InputUtilities.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"

namespace zarv::analysis {


namespace {

bool par() { return gOpcoes.gOpcaoAGM != 0; }
bool passoDiametral() { return gGeo.gSistemaAGM != 0; }
std::string f3(double v) { return num::formatMask(v, "#0.000"); }

// The first n characters of a UTF-8 text (the degree sign is one character).
std::string primeiros(const std::string& texto, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t contados = 0; i < texto.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
        // between characters. With n = 6, "20°00'00" keeps "20°00'", which is 7 bytes.
        const bool continuacao = (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80;
        if (!continuacao && contados++ == n)
            break;
    }
    return texto.substr(0, i);
}

std::string textoAngulo(float graus) { return primeiros(fGrausParaGMS(num::generalText(graus)), 6); }

// The helix angle as column 7 shows it, and its value read back (whole seconds).
void helice(LinhaTabelaAGM& l, float beta)
{
    l.celulas[7] = fRadParaGMS(num::generalText(beta));
    l.anguloHelice = static_cast<float>(num::parseNumber(fGMSParaRad(l.celulas[7])));
}

// Takes the pressure angle in degrees but the helix angle in radians, and stores both in radians.
// For one wheel, x2 and sn2 are stored as 0 whatever was passed. The icon is left to the caller.
void preenche(LinhaTabelaAGM& l, float graus, float modulo, float x1, float x2, float sn1, float sn2, float beta,
              double erro)
{
    l.anguloPressao = static_cast<float>(graus * math::kPi / 180);
    l.modulo = modulo;
    l.x1 = x1;
    l.x2 = par() ? x2 : 0.0f;
    l.sn1 = sn1;
    l.sn2 = par() ? sn2 : 0.0f;
    l.erro = erro;
    l.celulas[1] = textoAngulo(graus);
    // Only the cell changes with the system; l.modulo stays a module. A module of 2.54 shows as
    // 10.000 in diametral pitch.
    l.celulas[2] = f3(passoDiametral() ? num::roundDecimals(25.4 / modulo, 3) : modulo);
    l.celulas[3] = f3(x1);
    l.celulas[4] = par() ? f3(x2) : "-----";
    l.celulas[5] = f3(sn1);
    l.celulas[6] = par() ? f3(sn2) : "-----";
    helice(l, beta);
    l.celulas[8] = f3(erro);
}

} // namespace

std::string fTituloTabelaAGM()
{
    return passoDiametral() ? "Diametral Pitch normalizados e arredondados:" : "Módulos normalizados e arredondados:";
}

std::array<std::string, 9> fCabecasTabelaAGM()
{
    if (passoDiametral())
        return {"", " A Perfil", " DP normal ", "   x1    ", "   x2    ", "   Sn1       ", "   Sn2       ",
                "   A Hélice      ", "    Erro µ      "};
    if (par())
        return {"", " A Perfil", " m normal  ", "   x1    ", "   x2    ", "   Sn1       ", "   Sn2       ",
                "   A Hélice      ", "    Erro µ      "};
    return {"", " A Perfil", " m normal  ", "   xE1    ", "   -    ", "   Sn1       ", "   -       ",
            "   A Hélice      ", "    Erro µ      "};
}

int fMaximoRigor()
{
    // The precision is a single; 0.2 is divided by it in double, so a
    // precision such as 0.1 (0.100000001 as a single) gives just under 2.
    const float p = gGeo.gPrecisaoInstr;
    const double q = 0.2 / static_cast<double>(p);
    // A precision of 0 makes the quotient infinite and gives 1. A precision of 0.2 is slightly
    // more than 0.2 as a single, so the floor is 0 and the clamp below raises it to 1.
    if (!(p > 0) || !std::isfinite(q))
        return 1;
    return static_cast<int>(std::clamp(std::floor(q), 1.0, 255.0));
}

std::optional<int> fRigorGuardado(int maximo)
{
    const auto n = num::parseWholeText(gDadosProjeto[327]);
    if (gDadosProjeto[327].find_first_not_of(' ') == std::string::npos || !n)
        return std::nullopt;
    // A stored index above the maximum is dropped, not lowered to it: with a maximum of 20, "25"
    // gives nothing, and so does "2.5".
    if (*n != std::floor(*n) || *n < 1 || *n > maximo)
        return std::nullopt;
    return static_cast<int>(*n);
}

void sMudaRigor(int n)
{
    gDadosJogo.gRigorPrecisao = static_cast<uint8_t>(std::clamp(n, 1, 255));
    gGeo.gToleranciaAGM = static_cast<double>(n) * n;
    sTabelaOpcoesAGM();
}

std::vector<LinhaTabelaAGM> fLinhasTabelaAGM()
{
    const auto& g = gGeo;
    std::vector<LinhaTabelaAGM> linhas(15);
    for (int i = 0; i < 15; ++i) {
        LinhaTabelaAGM& l = linhas[static_cast<std::size_t>(i)];
        l.opcao = i;
        // The distance between the rounded module and the calculated one, in thousandths: 2.5
        // against 2.4987 gives 1.3.
        const double erro = std::fabs(static_cast<double>(g.gModuloNormOpcoes[i]) - g.gModuloOpcoes[i]) * 1000;
        preenche(l, g.gAngulosPressaoOpcoes[i], g.gModuloNormOpcoes[i], g.gDesloc1AGM[i], g.gDesloc2AGM[i],
                 g.gEspessura1AGM[i], g.gEspessura2AGM[i], g.gAnguloHeliceOpcoes[i], num::roundDecimals(erro, 3));
        switch (g.gStatusOpcaoAGM[i]) {
        case 2: l.icone = kIconeOk; break;
        case 1: l.icone = kIconeExclama; break;
        case 0: l.icone = kIconeRuim; break;
        default: break;
        }
    }
    return linhas;
}

// Recalculates option e with its unrounded module, so its error is zero by definition. It also
// writes gDiamRefAux1 and, for a pair, gDiamRefAux2. An index outside 0 to 14 is moved to the
// nearest end.
LinhaTabelaAGM fLinhaExataAGM(int e)
{
    auto& g = gGeo;
    e = std::clamp(e, 0, 14);
    LinhaTabelaAGM l;
    l.opcao = e;
    const float graus = g.gAngulosPressaoOpcoes[e];
    const float alfa = static_cast<float>(graus * math::kPi / 180);
    const float m = g.gModuloOpcoes[e];
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2, k = g.gKMedido, jn = g.gJogoMedido;
    // The lead of a helix is the same at every diameter, so the sine of the reference angle is
    // tan(measured angle) z1 m / measured diameter. With 15 degrees at diameter 44, z1 = 20 and m
    // = 2 the result is about 14.1 degrees. A spur gear skips the division, so it needs no
    // measured diameter.
    const float beta = g.gAnguloHelice != 0
                           ? static_cast<float>(fArcSen(std::tan(static_cast<double>(g.gAnguloHelice)) * z1 * m /
                                                        g.gDiamHeliceAGM))
                           : 0.0f;
    const float tanAlfaT = static_cast<float>(std::tan(alfa) / std::cos(beta));
    const float invAlfaT = static_cast<float>(tanAlfaT - std::atan(tanAlfaT));
    g.gDiamRefAux1 = static_cast<float>(z1 * m / std::cos(beta));
    // The span formula solved for the tooth thickness: span / cos(alfa) less the involute part and
    // k - 1 pitches. For a spur gear with m = 2, z1 = 20, k = 3, 20 degrees and a span of 15.321,
    // sn1 is about 3.142, half a pitch.
    const float sn1 = static_cast<float>(m * (g.gWk / (m * std::cos(alfa)) - (invAlfaT * z1 + (k - 1) * math::kPi)));
    // Half the backlash is added back, since the shift belongs to the tooth without backlash. In
    // the example above, no backlash gives x1 near 0 and a backlash of 0.1 gives about 0.034.
    const float x1 = static_cast<float>(((jn / 2 + sn1) / m - math::kPi / 2) / 2 / std::tan(alfa));
    float x2 = 0, sn2 = 0;
    if (par()) {
        g.gDiamRefAux2 = static_cast<float>(g.gDiamRefAux1 * z2 / z1);
        // The centre distance fixes the working pressure angle, and that angle fixes the sum of
        // the shifts; wheel 2 takes what wheel 1 leaves. If the centre distance is half the sum of
        // the reference diameters, the sum is 0 and x2 is -x1.
        const double alfaWt = fArcCos(std::cos(std::atan(tanAlfaT)) * (g.gDiamRefAux1 + g.gDiamRefAux2) /
                                      (2.0 * g.gDistCentros));
        const double somaX = (fInv(alfaWt) - invAlfaT) * (z1 + z2) / (2 * std::tan(alfa));
        x2 = static_cast<float>(somaX - x1);
        // The shift formula of wheel 1 run backwards: the thickness without backlash, less wheel
        // 2's half of the backlash.
        sn2 = static_cast<float>((2 * x2 * std::tan(alfa) + math::kPi / 2) * m - jn / 2);
    }
    preenche(l, graus, m, x1, x2, sn1, sn2, beta, 0.0);
    l.celulas[8] = "0.000";
    // The shifts are tested before the module, so a standard module does not save a row with a
    // shift outside -1 to 2. For one wheel x2 is 0 and passes.
    if (x1 > 2 || x1 < -1 || x2 > 2 || x2 < -1) {
        l.icone = kIconeRuim;
    } else {
        bool padrao = false;
        if (passoDiametral()) {
            // The quotient is narrowed to a single because it is compared for exact equality with
            // singles; a double such as 25.4 / m would seldom match.
            const float dp = static_cast<float>(25.4 / m);
            for (float s : g.gPassosDiametrais)
                padrao = padrao || dp == s;
        } else {
            for (float s : g.gModulosNormalizados)
                padrao = padrao || m == s;
        }
        l.icone = padrao ? kIconeOk : kIconeExclama;
    }
    return l;
}

void sOrdenaLinhasAGM(std::vector<LinhaTabelaAGM>& linhas, int coluna)
{
    // Column 8 sorts by error and any other column by pressure angle. The sort is stable, so equal
    // rows keep the order they had before.
    if (coluna == 8)
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const LinhaTabelaAGM& a, const LinhaTabelaAGM& b) { return a.erro < b.erro; });
    else
        std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaTabelaAGM& a, const LinhaTabelaAGM& b) {
            return a.anguloPressao < b.anguloPressao;
        });
}

EscolhaAGM fEscolheLinhaAGM(const LinhaTabelaAGM& linha, bool exata)
{
    // These two values are written before the checks, so a refused choice also clears the helix
    // angle of an earlier one.
    gGeo.gAvisoPendenteAGM = exata ? -1 : 0;
    gGeo.gAnguloHeliceAGM = 0;
    // The cast matters at the limit: 0.005 held as a single is slightly less than 0.005, and 1000
    // times it falls just under 5. Rounded to a single it is 5 again, so an error shown as 5.000
    // is accepted.
    const float limite = static_cast<float>(1000.0 * gGeo.gPassoBaseAGM);
    if (!exata && limite < num::parseNumber(linha.celulas[8]))
        return EscolhaAGM::ForaDoIndice;
    // The shifts are judged by the three decimals shown, not by the stored numbers, so the answer
    // agrees with what the user sees in the row.
    const double x1 = num::parseNumber(linha.celulas[3]);
    const double x2 = par() ? num::parseNumber(linha.celulas[4]) : 0.0;
    if (x1 < kDeslocMinAGM || x1 > kDeslocMaxAGM || x2 < kDeslocMinAGM || x2 > kDeslocMaxAGM)
        return EscolhaAGM::ForaDosDeslocamentos;
    return EscolhaAGM::Valida;
}

const char* fMensagemEscolhaAGM(EscolhaAGM e)
{
    switch (e) {
    case EscolhaAGM::ForaDoIndice: return "Opção inválida. Escolha outra opção ou aumente o índice de aceitação.";
    case EscolhaAGM::ForaDosDeslocamentos: return "Opção inválida. Escolha outra opção.";
    case EscolhaAGM::Valida: break;
    }
    return "";
}

// The factor is 1 at grade 5 and grows by 1.32 per grade up to 6, by 1.4 up to 8 and by 1.55 from
// there on; the constant of grade 9 is 2.5872 x 1.55. A grade outside 3 to 12 gives 0, and so no
// tolerance.
double fFatorQualidadeHelice(int q)
{
    if (q >= 3 && q <= 6) return std::pow(1.32, q - 5);
    if (q == 7 || q == 8) return std::pow(1.4, q - 6) * 1.32;
    if (q == 9) return 4.01016;
    if (q >= 10 && q <= 12) return std::pow(1.55, q - 8) * 2.5872;
    return 0;
}

AjusteHeliceAGM fAjusteHeliceAGM(const LinhaTabelaAGM& linha)
{
    AjusteHeliceAGM a;
    a.texto = linha.celulas[7];
    const double beta = num::parseNumber(fGMSParaRad(a.texto));
    const double b = gGeo.gLargura1;
    const double l = fFatorQualidadeHelice(gDadosTol.gQualidade);
    // The tolerance in thousandths over the face width, turned into an angle. A width of 20 at
    // grade 5 gives about 6.33 over 20, or some 65 seconds to each side. A width of 0 gives no
    // tolerance instead of a division by zero.
    double delta = b > 0 ? std::atan((4.16 * std::pow(b, 0.14) * l / 1000) / b) : 0.0;
    if (!std::isfinite(delta))
        delta = 0;
    const auto graus = [](double rad) {
        const float r = static_cast<float>(num::parseNumber(num::generalText(static_cast<float>(rad))));
        return static_cast<float>(r * 180 / math::kPi);
    };
    a.maximo = graus(beta + delta);
    a.minimo = graus(beta - delta);
    const double extensao = num::roundHalfEven((static_cast<double>(a.maximo) - a.minimo) * 3600);
    // One position per second of arc between the limits, about 130 in the example above. The lower
    // bound of 1 also keeps the bounds of the next clamp in order.
    a.posicoes = static_cast<int>(std::clamp(extensao, 1.0, 1e6));
    const double p = num::roundHalfEven((beta * 180 / math::kPi - a.minimo) * 3600);
    // The option's own angle, counted in seconds from the minimum. A NaN would pass through the
    // clamp unchanged and must not be cast to int, so it becomes 1 first.
    a.posicao = static_cast<int>(std::clamp(std::isfinite(p) ? p : 1.0, 1.0, static_cast<double>(a.posicoes)));
    return a;
}

std::string fAnguloAjusteAGM(const AjusteHeliceAGM& a, int p)
{
    const double extensao = static_cast<double>(a.maximo) - a.minimo;
    const double n = std::floor(extensao * 3600);
    // Less than two whole seconds of tolerance: the option's own angle only.
    if (n < 2)
        return a.texto;
    // Dividing by n - 1 puts position 1 on the minimum and position n on the maximum: 130 seconds
    // make 129 steps. The test above also keeps this divisor from being 0.
    const double passo = extensao / (n - 1);
    const double angulo = a.minimo + (p - 1) * passo;
    return fGrausParaGMS(num::generalText(angulo));
}

namespace {

// Goes back to the step whose dimension did not fit, after emptying what depends on it: for the
// tips buttons 12 to 14 and labels 13 to 18, for the roots button 14 and labels 17 and 18. Other
// outcomes change nothing.
void trataSaida(SaidaGeometria s)
{
    workflow::UiEdits e;
    if (s == SaidaGeometria::CristasIncompativeis) {
        for (int b = 12; b <= 14; ++b)
            e.enabled("frmAGM", "cmdAGMAltera", b, false);
        for (int l = 13; l <= 18; ++l)
            e.caption("frmAGM", "lblCxDados", l, "");
        workflow::applyEdits(e);
        workflow::sNavegaAGM(12);
    } else if (s == SaidaGeometria::RaizesPequenas) {
        e.enabled("frmAGM", "cmdAGMAltera", 14, false);
        e.caption("frmAGM", "lblCxDados", 17, "");
        e.caption("frmAGM", "lblCxDados", 18, "");
        workflow::applyEdits(e);
        workflow::sNavegaAGM(14);
    }
}

} // namespace

// Applies the row, with the adjusted helix text in place of its own angle if one is given, and
// calculates the geometry. True means that the geometry is complete and its tab was requested;
// after false, the state of the applied option remains.
bool sConfirmaOpcaoAGM(const LinhaTabelaAGM& linha, const std::optional<std::string>& heliceAjustada)
{
    auto& g = gGeo;
    gEstado.gJanelaResultado.assign(1, '4');
    if (heliceAjustada) {
        g.gAnguloHeliceAGM = static_cast<float>(num::parseNumber(fGMSParaRad(*heliceAjustada)));
    } else {
        g.gAnguloHeliceAGM = g.gAnguloHelice != 0 ? linha.anguloHelice : 0.0f;
    }
    // The file holds the angle of this geometry, also a spur gear's 0.
    gDadosProjeto[324] = num::exactText(g.gAnguloHeliceAGM);
    gDadosProjeto[327] = std::to_string(gDadosJogo.gRigorPrecisao);
    std::array<std::string, 7> colunas;
    colunas[1] = num::generalText(static_cast<float>(linha.anguloPressao * 180 / math::kPi));
    colunas[2] = num::generalText(passoDiametral() ? static_cast<float>(25.4 / linha.modulo) : linha.modulo);
    // The shifts and thicknesses as the grid shows them (three decimals):
    // the geometry, its sheet and the file all work with the Sn the user chose.
    for (std::size_t i = 3; i <= 6; ++i)
        colunas[i] = linha.celulas[i];
    sAplicaOpcaoAGM(colunas);
    g.gTextoAnguloAGM = linha.celulas[1];
    // Cleared before the calculation because sFimGeometriaAGM tests it afterwards; an error left
    // by an earlier pass would make a good result fail.
    gEstado.gErroGeometria = 0;
    // The bearing eccentricity follows the grade of this calculation, unless
    // one was given for it: none of a pass before stays.
    sExcentricidadeDada();
    const ResultadoGeometria r = sCalculaGeometria(g.gAnguloHeliceAGM, g.gValorOpcaoAGM);
    if (!sFimGeometriaAGM(r))
        return false;
    workflow::showGeometryTabOrDisable(true);
    return true;
}

bool sFimGeometriaAGM(const ResultadoGeometria& r)
{
    // The chosen option is shown even when the geometry failed, so the user still sees which
    // values led there.
    if (r.opcaoAGM) {
        workflow::UiEdits e;
        e.caption("frmAGM", "lblOpSelec", 0, r.opcaoAGM->legendaModulo);
        for (int i = 0; i < 7; ++i)
            e.caption("frmAGM", "lblOpcSelecionada", i, r.opcaoAGM->valores[static_cast<std::size_t>(i)]);
        e.visible("frmAGM", "fraComplemento", -1, true);
        workflow::applyEdits(e);
    }
    // Both conditions are needed: a complete outcome with an error code still counts as failed. It
    // then disables saving but moves to no other step.
    if (r.saida == SaidaGeometria::Completa && gEstado.gErroGeometria == 0)
        return true;
    workflow::sDesabilitaSalvar();
    trataSaida(r.saida);
    return false;
}

// A true result from sConfirmaOpcaoAGM does not enable saving by itself; that happens here,
// together with the mark in slot 22.
void sResultadoMostradoAGM()
{
    workflow::sHabilitaSalvar();
    gDadosProjeto[22].assign(1, '1');
}

} // namespace zarv::analysis
