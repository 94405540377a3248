/*
 * Supplies the titles, limits, suggestions and storage of the boxes for thickness tolerance, ball
 * diameter, dimension over balls, limit thicknesses and span limits, and turns measured dimensions
 * into a tooth thickness. gModulo and the selectors in gEstado and gOpcoes decide which wheel,
 * field and formula apply, so they must be set before a call. Several limit and suggestion
 * functions also write intermediate geometry or tolerances into gGeo, gDadosTol and gAux, so
 * asking for limits can change the pair. The okXxx functions give the table row that belongs to
 * the step in the current module.
 */
#include "core/measurements/MeasurementBoxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/pair/ChamferBoxes.h"
#include "core/math/Involute.h"
#include "core/math/Measurements.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "core/math/ThicknessAllowance.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::dialogs {

namespace {

// The same nine-decimal value stands in sCalculaEspessuraMaxMin, so a theoretical thickness worked
// out here matches the one found there after storing.
constexpr double kPiLiteral = 3.141592654;

bool modulo(const char* m) { return gModulo == m; }
int opcaoM() { return gOpcoes.gOpcaoDimM; }
bool impar(double z) { return fParteFrac2(z / 2) != 0; }

// Wheel 1's reference diameter from the pair, mm.
double diamRef1() { return gGeo.gNumDentes1 * gGeo.gModuloNormal / std::cos(static_cast<double>(gGeo.gAnguloHelice)); }

// Limits that leave no positive size: the lower one raised to the smallest
// size shown, so that they cross (see kMenorMedida).
Limites2 semTamanhoPositivo(Limites2 l)
{
    // The negated comparison also catches a limit that is not a number. Limits of -0.5 and -0.2
    // become kMenorMedida and -0.2, a range that no value can satisfy.
    if (!(l.superior >= kMenorMedida))
        l.inferior = std::max(l.inferior, kMenorMedida);
    return l;
}

} // namespace

// ---- thickness tolerance ----------------------------------------------------

int fClasseTolerEsps(double d)
{
    // Class numbers run one above those of fClasseDiametroAfast: below 10 mm gives 1, 50 mm gives
    // 2, and whatever exceeds 6300 mm gives 11.
    if (!(d >= 10))
        return 1;
    static constexpr double kSuperior[] = {50, 125, 280, 560, 1000, 1600, 2500, 4000, 6300};
    for (int i = 0; i < 9; ++i)
        if (d <= kSuperior[i])
            return i + 2;
    return 11;
}

int16_t fTolClasse(int classe, int serie)
{
    // The series counts from 1 here and from 0 in fTolEspessuraClasse. A class 1 lookup with no
    // value becomes 0.
    return fTolEspessuraClasse(classe, static_cast<int16_t>(serie - 1)).value_or(0);
}

LimitesTolerEsps fLimitesTolerEsps()
{
    LimitesTolerEsps l;
    const double mn = gGeo.gModuloNormal;
    // No single wheel is fixed in this module, so the diameters span 6 teeth without helix to 350
    // teeth at 45 degrees. With mn = 2 that is 12 mm (class 2) to about 990 mm (class 6), and the
    // limits become 0.005 and 0.8 mm.
    if (modulo("Espes")) {
        l.dMin = 6 * mn;
        l.dMax = 350 * mn / std::cos(kPiLiteral / 4);
    } else {
        // A negative tooth count makes the diameter negative, which would fall into class 1
        // whatever its size; the absolute value avoids that.
        l.dMin = l.dMax = std::fabs(diamRef1());
    }
    // The class-1 tolerances are the fixed row of sTolEspessura, so the
    // assistant's proposal for a small wheel lies within the limits.
    l.inferior = fTolClasse(fClasseTolerEsps(l.dMin), 1) / 1000.0f;
    // The lower limit pairs the smallest diameter with the finest series, the upper one the
    // largest diameter with the coarsest, so the range covers what lies between.
    l.superior = fTolClasse(fClasseTolerEsps(l.dMax), 10) / 1000.0f;
    return l;
}

int fFaixaTolerInicial()
{
    // A stored index of 0 to 10 is taken as it stands; otherwise the first enabled range is
    // proposed, or 0 when none is enabled.
    const int f = gDadosTol.gSerieAfastamento;
    if (f >= 0 && f <= 10)
        return f;
    const auto h = faixasHabilitadas();
    for (int i = 0; i < 11; ++i)
        if (h[static_cast<std::size_t>(i)])
            return i;
    return 0;
}

float fTolerSugerida(int serie, int faixa)
{
    // Preset to 0 because sTolEspessura leaves its output alone for a class 1 series outside 0 to
    // 9.
    int16_t t = 0;
    // The wheel's own reference diameter (what the allowance step leaves in gDiamRef1).
    const double alcance = modulo("Espes") ? faixa : num::roundHalfEven(fLimitesTolerEsps().dMax);
    // The second argument is a range index in module "Espes" and a diameter elsewhere, so alcance
    // must follow the same module test as sTolEspessura.
    sTolEspessura(t, alcance, static_cast<int16_t>(serie));
    return t / 1000.0f;
}

void sArmazenaTolerEsps(float valor, int serie)
{
    gDadosTol.gTolerEspes = valor;
    // Series 0 to 9 are stored as 21 to 30; 0 marks a tolerance that belongs to no series.
    gDadosTol.gClasseTolerancia1 = static_cast<uint8_t>(serie >= 0 && serie <= 9 ? 21 + serie : 0);
    gDadosProjeto[286] = std::to_string(gDadosTol.gClasseTolerancia1);  // printed after Tsn
}

namespace {
constexpr OkRow kOkTolerEsps[] = {
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 5, -1, 5, 187, -1, unloadAndShow("frmResultGeral")},
    {"DimW", nullptr, "frmW", "cmdWAltera", 7, -1, 7, 187, -1, router("sNavegaW", 6)},
    {"DimM", nullptr, "frmM", "cmdMAltera", 7, -1, 7, 187, -1, router("sNavegaM", 6)},
};
} // namespace

const OkRow* okTolerEsps() { return findOkRow(kOkTolerEsps, gModulo); }

// ---- ball diameter ----------------------------------------------------------

namespace {
bool segundaEsfera() { return modulo("DimM") && gEstado.gRodaEsferas == 2; }
} // namespace

std::string fTituloEsferas()
{
    if (modulo("DimM") && opcaoM() == 4)
        return "Diâmetro do pino para medição:";
    // Rollers are left out of the title when the tooth count is odd and the gear has a helix, for
    // example 17 teeth at 10 degrees.
    const bool soEsferas = impar(gGeo.gNumDentes1) && gGeo.gAnguloHelice != 0;
    const std::string base = soEsferas ? "Diâmetro das esferas" : "Diâmetro das esferas ou rolos";
    return base + (segundaEsfera() ? " DM2:" : ":");
}

Limites2 fLimitesEsferas()
{
    // The results go through local doubles because the pair's fields are narrowed to float when
    // stored. Asking for the limits therefore refreshes the virtual tooth number, reference
    // diameter, base helix and transverse angle of wheel 1.
    double zv = 0, d = 0, betaB = 0, alfaT = 0, xa = 0, xb = 0, va = 0, vb = 0;
    sDadosMedicao(zv, gGeo.gNumDentes1, gGeo.gAnguloHelice, d, betaB, alfaT, xa, xb, va, vb);
    gGeo.gNumDentesVirtualM1 = static_cast<float>(zv);
    gGeo.gDiamRef1 = static_cast<float>(d);
    gGeo.gAnguloHeliceBase = static_cast<float>(betaB);
    gGeo.gAnguloPressaoT = static_cast<float>(alfaT);
    double dMin = 0, dMax = 0;
    sFaixaDiamEsfera(gGeo.gNumDentesVirtualM1, gGeo.gDesloc1, dMin, dMax);
    // The lower limit is fixed, while the upper one is three times the largest diameter that
    // sFaixaDiamEsfera finds for the virtual tooth number and shift.
    return {0.17, 3 * dMax};
}

int fSlotEsferas()
{
    // Option 4 keeps slot 83 even if the selector still says ball 2, because that option asks for
    // one pin.
    return modulo("DimM") && opcaoM() != 4 && gEstado.gRodaEsferas == 2 ? 84 : 83;
}

float fSugestaoEsferas()
{
    const double beta = gGeo.gAnguloHelice;
    const double alfaN = gGeo.gAnguloPressao;
    // The base helix angle must be stored first, since the virtual tooth number divides by the
    // square of its cosine. Without a helix both cosines are 1 and the virtual number equals the
    // real one.
    gGeo.gAnguloHeliceBase = static_cast<float>(fArcSen(std::sin(beta) * std::cos(alfaN)));
    const double cb = std::cos(static_cast<double>(gGeo.gAnguloHeliceBase));
    gGeo.gNumDentesVirtualM1 = static_cast<float>(gGeo.gNumDentes1 / (cb * cb * std::cos(beta)));
    double bola = 0;
    sDiamEsfera(gGeo.gDesloc1, gGeo.gNumDentes1, bola, beta, alfaN);
    gGeo.gDiamEsferaCalc = static_cast<float>(bola);
    // The suggestion is rounded to three decimals, while gDiamEsferaCalc keeps the value before
    // that rounding.
    return static_cast<float>(num::roundDecimals(gGeo.gDiamEsferaCalc, 3));
}

void sArmazenaEsferas(float valor)
{
    // Storing the second ball clears the first diameter, so code reading gDiamEsfera finds 0 until
    // a first ball is entered again.
    if (modulo("DimM") && opcaoM() == 3 && gEstado.gRodaEsferas == 2) {
        gGeo.gDiamEsfera2 = valor;
        gGeo.gDiamEsfera = 0;
    } else {
        gGeo.gDiamEsfera = valor;
    }
}

namespace {
// Two rows overlap for option 3: the condition of the general row also holds for ball 2. The
// narrower row stands ahead of it, and that order must be kept if the rows are searched from the
// top.
constexpr OkRow kOkEsferas[] = {
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 6, -1, 6, 83, -1, router("sNavegaEspes", 13)},
    {"DimW", nullptr, "frmW", "cmdWAltera", 6, -1, 6, 83, -1, router("sNavegaW", 13)},
    {"DimM", +[] { return opcaoM() == 0; }, "frmM", "cmdMAltera", 8, -1, 8, 83, -1, showWindow("frmResultGeral")},
    {"DimM", +[] { return opcaoM() == 1; }, "frmM", "cmdMAltera", 8, -1, 7, 83, -1, showWindow("frmResultGeral")},
    {"DimM", +[] { return opcaoM() == 2; }, "frmM", "cmdMAltera", 9, -1, 8, 83, -1, showWindow("frmResultGeral")},
    {"DimM", +[] { return opcaoM() == 3 && gEstado.gRodaEsferas == 2; }, "frmM", "cmdMAltera", 6, -1, 6, 84, -1,
     router("sNavegaM", 13)},
    {"DimM", +[] { return opcaoM() == 3; }, "frmM", "cmdMAltera", 9, -1, 8, 83, -1, showWindow("frmResultGeral")},
    {"DimM", +[] { return opcaoM() == 4; }, "frmM", "cmdMAltera", 6, -1, 6, 83, -1, router("sNavegaM", 5)},
};
} // namespace

const OkRow* okEsferas() { return findOkRow(kOkEsferas, gModulo); }

// ---- measured dimension over balls ---------------------------------------

std::string fTituloMd() { return gGeo.gNumDentes1 > 0 ? "Dimensão sobre esferas" : "Dimensão entre esferas"; }

Limites2 fLimitesMd()
{
    double zv = 0, d = 0, betaB = 0, alfaT = 0, xa = 0, xb = 0, va = 0, vb = 0;
    const double beta = gGeo.gAnguloHelice;
    // The absolute tooth count goes in here, whereas the dimension itself is worked out below with
    // the signed count and gExt.
    sDadosMedicao(zv, std::fabs(gGeo.gNumDentes1), beta, d, betaB, alfaT, xa, xb, va, vb);
    gGeo.gNumDentesVirtualM1 = static_cast<float>(zv);
    gGeo.gDiamRef1 = static_cast<float>(d);
    gGeo.gAnguloHeliceBase = static_cast<float>(betaB);
    gGeo.gAnguloPressaoT = static_cast<float>(alfaT);
    const double mn = gGeo.gModuloNormal;
    const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    // The lambda reads gDiamRef1 when it is called, so that field has to be stored before the
    // first call.
    auto M = [&](double s) {
        return fDimM(beta, s, gGeo.gNumDentes1, gGeo.gDiamRef1, gGeo.gDiamEsfera, gOpcoes.gExt);
    };
    Limites2 l;
    if (gOpcoes.gExt == "Ext") {
        // For an external gear the limits come from the thicknesses at the two shifts xa and xb,
        // widened by a tenth of the module: 0.2 mm on either side for mn = 2.
        l.inferior = M(mn * (kPiLiteral / 2 + 2 * xa * tn)) - mn / 10;
        l.superior = M(mn * (kPiLiteral / 2 + 2 * xb * tn)) + mn / 10;
    } else {
        // For an internal gear the pair's own shift is used, with its sign reversed, and the
        // margins are uneven: with mn = 2 the range runs from 0.4 mm below m0 to 1 mm above it.
        const double m0 = M(mn * (kPiLiteral / 2 - 2 * gGeo.gDesloc1 * tn));
        l.inferior = m0 - mn / 5;
        l.superior = m0 + mn / 2;
    }
    l.inferior = num::roundDecimals(l.inferior, 2);
    l.superior = num::roundDecimals(l.superior, 2);
    // The crossing test follows the rounding, so it judges the limits as they will be returned.
    return semTamanhoPositivo(l);
}

namespace {
constexpr OkRow kOkMd[] = {
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 7, -1, 7, 111, -1, unloadAndShow("frmResultGeral")},
};
} // namespace

// The table has a single row, so it is returned without a look at gModulo.
const OkRow* okMd() { return &kOkMd[0]; }

// ---- limit thicknesses ------------------------------------------------------

bool fRoda2MaxMin() { return modulo("Jogo") && gEstado.gRodaMaxMin != 1; }

std::string fTituloEspMaxMin()
{
    if (modulo("Jogo"))
        return fRoda2MaxMin() ? "Espessura circular normal do dente da roda 2:"
                              : "Espessura circular normal do dente da roda 1:";
    // The wording follows the branch in fLimitesEspMaxMinInferior: module "DimM" with an internal
    // gear deals with the tooth space instead of the tooth.
    if (modulo("DimM") && gOpcoes.gExt == "Int")
        return "Dimensão circular normal do vão:";
    return "Espessura circular normal do dente:";
}

namespace {

// z and x are copies, but the pointers lead into gGeo and gDadosTol, so a write through them
// changes the pair itself.
struct Roda {
    float z, x;
    float* teorica;
    float* minimo;
    float* maximo;
    int16_t* tol;
};

// The wheel is chosen at the moment of the call. Changing gRodaMaxMin afterwards does not move
// pointers already handed out.
Roda roda()
{
    auto& g = gGeo;
    if (fRoda2MaxMin())
        return {g.gNumDentes2, g.gDesloc2, &g.gEspessuraTeorica2, &g.gEspessuraMin2, &g.gEspessura2,
                &gDadosTol.gTolEspessura[1]};
    return {g.gNumDentes1, g.gDesloc1, &g.gEspessuraTeorica1, &g.gEspessuraMin1, &g.gEspessura1,
            &gDadosTol.gTolEspessura[0]};
}

double diamRoda(const Roda& r)
{
    return r.z * gGeo.gModuloNormal / std::cos(static_cast<double>(gGeo.gAnguloHelice));
}

// The limits of a tooth of no positive thickness cross (the refusal names
// kAlterarEspMaxMin). The backlash module's box moreover offers no thickness
// below the least it shows, 0.001: a thin tooth's largest deviation and
// tolerance (series "a", tolerance series 26) reach below 0 on a small
// module, a large wheel or a shift low for the pressure angle.
Limites2 medicao(Limites2 l)
{
    // Limits of -0.05 and 0.8 become kMenorMedida and 0.8 here, while the other modules keep the
    // negative lower limit as long as the upper one is positive.
    if (modulo("Jogo"))
        l.inferior = std::max(l.inferior, kMenorMedida);
    return semTamanhoPositivo(l);
}

} // namespace

Limites2 fLimitesEspMaxMinInferior()
{
    const Roda r = roda();
    const double mn = gGeo.gModuloNormal;
    const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    const double d = diamRoda(r);
    // Series 0 has the largest allowance in every class, so it gives the widest range the box may
    // offer.
    sAfastamentoSuperior(0, d);
    const float a = gDadosTol.gAfastamentoSup;
    // The tolerance goes straight into the pair's gTolEspessura entry, not into a local copy.
    sTolEspessura(*r.tol, d, 6);
    const float tsn = *r.tol / 1000.0f;
    // With mn = 2, 20 teeth, no shift and no helix, the allowance is 135 um and the tolerance 80
    // um. The theoretical 3.142 mm gives gLimiteCalc1 3.007 and a minimum of 2.927, so the box
    // accepts 2.927 to 3.142.
    if (gOpcoes.gExt == "Ext" || !modulo("DimM")) {
        *r.teorica = static_cast<float>((2 * r.x * tn + kPiLiteral / 2) * mn);
        gAux.gLimiteCalc1 = *r.teorica - a / 1000;
        *r.minimo = gAux.gLimiteCalc1 - tsn;
        return medicao({*r.minimo, *r.teorica});
    }
    *r.teorica = static_cast<float>((kPiLiteral / 2 - 2 * r.x * tn) * mn);
    // A space grows where a tooth shrinks: allowance and tolerance are added, the theoretical size
    // becomes the lower limit and the maximum field is written in place of the minimum.
    gAux.gLimiteCalc1 = *r.teorica + a / 1000;
    *r.maximo = gAux.gLimiteCalc1 + tsn;
    return medicao({*r.teorica, *r.maximo});
}

Limites2 fLimitesEspMaxMinSuperior(double inferior)
{
    // Runs the whole calculation of the lower field again, including its writes, and keeps only
    // the upper limit. The entered minimum becomes the lower limit, so the maximum cannot fall
    // below it.
    const Limites2 l = fLimitesEspMaxMinInferior();
    return {inferior, l.superior};
}

Limites2 fSugestaoEspMaxMin()
{
    const Roda r = roda();
    const double mn = gGeo.gModuloNormal;
    const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    // Unlike the limits, which use series 0, the suggestion takes the default series for the
    // module.
    sAfastamentoSuperior(fSeriePadraoModulo(), diamRoda(r));
    *r.teorica = static_cast<float>((2 * r.x * tn + kPiLiteral / 2) * mn);
    *r.maximo = *r.teorica - gDadosTol.gAfastamentoSup / 1000;
    const int q = gDadosTol.gQualidade;
    // A coarser quality number selects a wider tolerance series: 5 gives 3, 7 gives 4, 10 gives 5
    // and 11 gives 6.
    const int16_t serie = q <= 5 ? 3 : (q <= 7 ? 4 : (q <= 10 ? 5 : 6));
    // Wheel 1 relies on gDiamRef1 being current already; for wheel 2 the diameter is worked out
    // and stored just below.
    double d = gGeo.gDiamRef1;
    if (fRoda2MaxMin()) {
        gGeo.gDiamRef2 = static_cast<float>(diamRoda(r));
        d = gGeo.gDiamRef2;
    }
    // Continuing with mn = 2 and 20 teeth, the allowance of 30 um gives a maximum of 3.112 mm;
    // quality 6 selects series 4, whose tolerance of 30 um leads to a minimum of 3.082 mm.
    sTolEspessura(*r.tol, d, serie);
    *r.minimo = *r.maximo - *r.tol / 1000.0f;
    // The backlash module's assistant suggests no thickness below its box's
    // least (see medicao).
    if (modulo("Jogo"))
        return {std::max<double>(*r.minimo, kMenorMedida), std::max<double>(*r.maximo, kMenorMedida)};
    return {*r.minimo, *r.maximo};
}

void sArmazenaEspMaxMin(float inferior, float superior)
{
    const Roda r = roda();
    *r.minimo = inferior;
    *r.maximo = superior;
    // Has to come after both thicknesses are stored, because it reads them from gGeo to derive the
    // allowance and the tolerance.
    sCalculaEspessuraMaxMin();
}

int fSlotInferiorEspMaxMin() { return fRoda2MaxMin() ? 172 : 171; }
int fSlotSuperiorEspMaxMin() { return fRoda2MaxMin() ? 170 : 169; }

namespace {
// The second "Jogo" row has no condition and so serves wheel 2 only as a fallback; it must stay
// behind the row for wheel 1. Its slots agree with fSlotInferiorEspMaxMin and
// fSlotSuperiorEspMaxMin.
constexpr OkRow kOkEspMaxMin[] = {
    {"DimW", nullptr, "frmW", "cmdWAltera", 6, 7, 6, 171, 169, router("sNavegaW", 6)},
    {"DimM", nullptr, "frmM", "cmdMAltera", 6, 7, 6, 171, 169, router("sNavegaM", 6)},
    {"Jogo", +[] { return !fRoda2MaxMin(); }, "frmJogo", "cmdJogoAltera", 17, 18, 14, 171, 169,
     router("sNavegaJogo", 15)},
    {"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 19, 20, 15, 172, 170, unloadAndShow("frmResultGeral")},
};
} // namespace

const OkRow* okEspMaxMin() { return findOkRow(kOkEspMaxMin, gModulo); }

// ---- limits of a span or a dimension over balls -----------------------------

std::string fTituloMMaxMin()
{
    const bool so = impar(gGeo.gNumDentes1) && gGeo.gAnguloHelice != 0;
    const char* rel = gOpcoes.gExt == "Ext" ? "sobre" : "entre";
    return std::string("Dimensão M ") + rel + (so ? " esferas:" : " pinos (ou esferas):");
}

Limites2 fLimitesDimMaxMin(DimMaxMin qual)
{
    double snMin = 0, snMax = 0;
    sLimitesAngMedicao(snMin, snMax);
    const double beta = gGeo.gAnguloHelice;
    // Refreshed ahead of the dimension calls, which do not receive the transverse angle as an
    // argument.
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, beta));
    Limites2 l;
    if (qual == DimMaxMin::W) {
        l.inferior = fDimW(snMin, gGeo.gNumDentes1, gGeo.gKDimW);
        l.superior = fDimW(snMax, gGeo.gNumDentes1, gGeo.gKDimW);
        // The pair keeps these values before the rounding to three decimals that the returned
        // limits get below.
        gDadosTol.gDimWAjuste1 = static_cast<float>(l.inferior);
        gGeo.gDimWk1 = static_cast<float>(l.superior);
    } else {
        gGeo.gDiamRef1 = static_cast<float>(diamRef1());
        // Option 3 of the over-ball module measures M over the balls DM2,
        // whichever ball box was shown last (going back to the dimension
        // leaves the DM1 box's selector in force); the span module's option
        // measures over its one ball.
        const float bola = modulo("DimM") && opcaoM() == 3 ? gGeo.gDiamEsfera2 : gGeo.gDiamEsfera;
        l.inferior = fDimM(beta, snMin, gGeo.gNumDentes1, gGeo.gDiamRef1, bola, gOpcoes.gExt);
        l.superior = fDimM(beta, snMax, gGeo.gNumDentes1, gGeo.gDiamRef1, bola, gOpcoes.gExt);
        gDadosTol.gDimMAjuste1 = static_cast<float>(l.inferior);
        gGeo.gDimMd1 = static_cast<float>(l.superior);
    }
    l.inferior = num::roundDecimals(l.inferior, 3);
    l.superior = num::roundDecimals(l.superior, 3);
    return l;
}

ShownLimits fLimitesCampoDimMaxMin(DimMaxMin qual, int campo, double inferior)
{
    // fLimitesDimMaxMin writes geometry and tolerance fields as it works, so it is run through
    // provisional instead of being called directly.
    const Limites2 l = provisional([qual] { return fLimitesDimMaxMin(qual); });
    if (campo == 0) {
        const Limites2 c = semTamanhoPositivo(l);
        return showLimits(c.inferior, c.superior, "##0.000");
    }
    // If the entered lower value already exceeds the calculated upper limit, the range shrinks to
    // that one value: 10.5 against 10.4 leaves 10.5 to 10.5.
    return showLimits(inferior, l.superior < inferior ? inferior : l.superior, "##0.000");
}

void sArmazenaDimMaxMin(DimMaxMin qual, float inferior, float superior)
{
    // Slot 206 (gWMax) and 113 (gMMax) hold the lower value, 205 and 112 the upper.
    if (qual == DimMaxMin::W) {
        // The lower value goes into the field named Max; the rows below list slots 206 and 205 in
        // the same lower, upper order, so both must change together.
        gGeo.gWMax = inferior;
        gGeo.gWMin = superior;
    } else {
        gGeo.gMMax = inferior;
        gGeo.gMMin = superior;
    }
}

namespace {
constexpr OkRow kOkWMaxMin[] = {
    {"DimW", nullptr, "frmW", "cmdWAltera", 7, 8, 7, 206, 205, router("sNavegaW", 6)},
    {"DimM", nullptr, "frmM", "cmdMAltera", 7, 8, 7, 206, 205, router("sNavegaM", 6)},
};
constexpr OkRow kOkMMaxMin[] = {
    {"DimW", nullptr, "frmW", "cmdWAltera", 7, 8, 7, 113, 112, router("sNavegaW", 6)},
    {"DimM", nullptr, "frmM", "cmdMAltera", 7, 8, 7, 113, 112, router("sNavegaM", 6)},
};
} // namespace

const OkRow* okDimMaxMin(DimMaxMin qual)
{
    return qual == DimMaxMin::W ? findOkRow(kOkWMaxMin, gModulo) : findOkRow(kOkMMaxMin, gModulo);
}

Limites2 fFatoresXMaxMin()
{
    // The upper limit is 3 unless the current shift is larger: a shift of 3.4 raises it to 3.4 and
    // so stays acceptable.
    return {gGeo.gDeslocLimite, gGeo.gDesloc1 > 3 ? static_cast<double>(gGeo.gDesloc1) : 3.0};
}

// ---- thickness calculators --------------------------------------------------

DestinoCalculadora fDestinoCalculadora()
{
    DestinoCalculadora d;
    const bool segundo = gEstado.gRodaAtual != 0;
    switch (gEstado.gCaixaAtual) {
    case 0:
        // The wheel whose limit step is open; the side of the field focused last.
        d.roda2 = fRoda2MaxMin();
        // In this box gRodaAtual tells the fields apart, not the wheels: 0 is the minimum,
        // anything else the maximum. The wheel comes from fRoda2MaxMin.
        d.minimo = !segundo;
        d.janela = "frmEspesMaxMin";
        d.campo = "txtEspMaxMin";
        d.indice = segundo ? 1 : 0;
        break;
    case 1:
        // Only module "dce" can send the result of this box to wheel 2; elsewhere it goes to wheel
        // 1.
        d.roda2 = modulo("dce") && segundo;
        d.janela = "frmEspessura";
        d.campo = "txtEspes";
        break;
    default:
        d.roda2 = segundo;
        d.janela = "frmEspessuras";
        d.campo = "txtEspessuras";
        d.indice = segundo ? 1 : 0;
        break;
    }
    return d;
}

// Returns a reference into gGeo, so assigning to it stores the thickness directly in the pair.
float& fResultadoCalculadora(const DestinoCalculadora& d)
{
    auto& g = gGeo;
    if (d.minimo)
        return d.roda2 ? g.gEspessuraMin2 : g.gEspessuraMin1;
    return d.roda2 ? g.gEspessura2 : g.gEspessura1;
}

DestinoCalculadora fPrimeiroCampoCalculadora()
{
    DestinoCalculadora d = fDestinoCalculadora();
    // Resets the field index alone, and only where the window has indexed fields; the wheel and
    // the minimum flag still describe the field focused last.
    if (d.indice >= 0)
        d.indice = 0;
    return d;
}

namespace {

// In this module each wheel has its own helix angle. The current wheel's is copied into
// gAnguloHelice, which the calculators read, so this must run before the transverse angle is
// worked out.
void heliceDCE()
{
    if (modulo("dce"))
        gGeo.gAnguloHelice = gEstado.gRodaAtual != 0 ? gGeo.gAnguloHelice2 : gGeo.gAnguloHelice1;
}

Calculo recusa(const char* mensagem, int campo) { return {std::nullopt, mensagem, campo}; }

bool vazio(const std::string& t) { return t.empty(); }

Calculo resultado(double sn, const DestinoCalculadora& d)
{
    // Also stops results that are infinite or not a number. The destination field is written only
    // after this test, so a refusal leaves the thickness as it was.
    if (!std::isfinite(sn) || sn <= 0)
        return recusa("As medidas introduzidas não resultam numa espessura de dente real.", 1);
    const float v = static_cast<float>(num::roundDecimals(sn, 3));
    fResultadoCalculadora(d) = v;
    return {v, {}, -1};
}

} // namespace

Calculo sCalculaSnWk(const std::string& k, const std::string& wk)
{
    if (vazio(k))
        return recusa("Introduza um valor para o Número k de dentes", 0);
    if (vazio(wk))
        return recusa("Introduza um valor para a Dimensão Wk", 1);
    // Rounding comes before the range test, with halves going to the even number: 2.6 becomes 3
    // and 2.5 becomes 2. The test then ensures that the value fits int16_t before the cast.
    const double kv = num::roundHalfEven(num::parseNumber(k));
    if (!std::isfinite(kv) || kv < 1 || kv > std::numeric_limits<int16_t>::max())
        return recusa("O número k de dentes deve ser um número inteiro de 1 a 32767.", 0);
    const double wv = num::parseNumber(wk);
    if (!std::isfinite(wv))
        return recusa("Introduza um valor para a Dimensão Wk", 1);
    // Both entries have passed their checks by now, so a refusal above leaves the pair untouched.
    gGeo.gKMedido = static_cast<int16_t>(kv);
    gGeo.gWk = static_cast<float>(wv);
    heliceDCE();
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
    const DestinoCalculadora d = fDestinoCalculadora();
    const double z = d.roda2 ? gGeo.gNumDentes2 : gGeo.gNumDentes1;
    return resultado(fSnDeWk(gGeo.gWk, z, gGeo.gAnguloPressaoT, gGeo.gKMedido), d);
}

Calculo sCalculaSnMd(const std::string& dM, const std::string& md)
{
    // Helix and reference diameters are updated before the entries are checked, so they stay
    // changed even when the input is refused.
    heliceDCE();
    const double beta = gGeo.gAnguloHelice;
    const double mn = gGeo.gModuloNormal;
    gGeo.gDiamRef1 = static_cast<float>(mn * gGeo.gNumDentes1 / std::cos(beta));
    gGeo.gDiamRef2 = static_cast<float>(mn * gGeo.gNumDentes2 / std::cos(beta));
    if (vazio(dM))
        return recusa("Introduza um valor para o diâmetro das esferas ou rolos", 0);
    if (vazio(md))
        return recusa("Introduza um valor para a Dimensão sobre esferas ou rolos ", 1);
    const double dv = num::parseNumber(dM);
    const double mv = num::parseNumber(md);
    if (!std::isfinite(dv) || !std::isfinite(mv) || mv <= dv)
        return recusa("A dimensão Md deve ser maior que o diâmetro dM das esferas ou rolos.", 1);
    gGeo.gDiamEsfera = static_cast<float>(dv);
    gGeo.gMMedido = static_cast<float>(mv);
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, beta));
    const DestinoCalculadora d = fDestinoCalculadora();
    // The absolute values let a wheel with a negative tooth count be calculated in the external
    // form, which the last call asks for with "Ext".
    double z = std::fabs(d.roda2 ? gGeo.gNumDentes2 : gGeo.gNumDentes1);
    double dr = std::fabs(d.roda2 ? gGeo.gDiamRef2 : gGeo.gDiamRef1);
    // The ball centres must lie outside the base circle: d cos αt <= dK.
    const char* pequena = "A dimensão Md é pequena demais para esta engrenagem e estas esferas ou rolos.";
    // Catches 0 before z becomes a divisor on the next line.
    if (!(z > 0))
        return recusa(pequena, 1);
    // Diameter of the circle through the ball centres. An even count leaves no fraction and the
    // divisor is 1, so M = 44.2 with balls of 3.5 gives 40.7; an odd count divides by cos(90°/z).
    const double dK = (gGeo.gMMedido - gGeo.gDiamEsfera) / std::cos(math::kPi * fParteFrac2(z / 2) / z);
    // With a reference diameter of 40 and 20 degrees the base circle is 37.59, so 40.7 passes. A
    // centre circle inside the base circle has no real pressure angle.
    if (dr * std::cos(static_cast<double>(gGeo.gAnguloPressaoT)) > dK)
        return recusa(pequena, 1);
    return resultado(fSnDeM(gGeo.gMMedido, gGeo.gDiamEsfera, beta, gGeo.gAnguloPressaoT, z, dr, "Ext"), d);
}

} // namespace zarv::dialogs
