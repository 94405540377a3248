/*
 * Works out how much normal backlash the pair can have at least and at most by adding one
 * influence after another to the thickness allowances. sCalculaJogo reads geometry, tolerances and
 * fit data from the global state and writes gJogoMin and gJogoMax; for three modules it first
 * refreshes the deviations through desviosProprios. sClasseDistMancais supplies the axis-crossing
 * error that sCalculaJogo reads, so it has to run first when that field or the bearing span
 * changes.
 */
#include "core/tolerances/Backlash.h"

#include <cmath>

#include "core/workflow/RackSetUp.h"
#include "core/math/RootFillet.h"
#include "core/math/ToleranceSeries.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/GearDeviations.h"

namespace zarv {

namespace {

float f32(double v) { return static_cast<float>(v); }

// Gives 0 for 0, so a zero sum under the signed root further down contributes nothing.
double sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// The scaling routine changes its argument in place; this wrapper works on a copy and returns it,
// so a formula can be scaled inside an expression.
double escaladoA(double v)
{
    sEscalonaQualidadeA(v, gDadosTol.gQualidade);
    return v;
}

double escaladoD(double v)
{
    sEscalonaQualidadeD(v, gDadosTol.gQualidade);
    return v;
}

// The deviations of the fit, backlash and complete-geometry modules, from the
// pair's common face width and the pitch diameters.
void desviosProprios()
{
    auto& t = gDadosTol;
    double m = 0;
    sClasseModulo(m);
    const double sm = std::sqrt(m);
    const double c = std::cos(static_cast<double>(gGeo.gAnguloHelice));
    const double mn = gGeo.gModuloNormal;
    t.gClasseLargura1 = f32(fClasseLargura(gGeo.gLarguraDentado));
    t.gDesvioFormaPerfil1 = f32(escaladoA(1.5 + (m + 9 * sm) / 4));
    t.gDesvioAngularPerfil1 = f32(escaladoA(2.5 + (m + 3 * sm) / 4));
    const double ff = t.gDesvioFormaPerfil1, fHa = t.gDesvioAngularPerfil1;
    // The total profile deviation is the root of the sum of squares, taken to um for the rounding
    // series and back to mm: 0.006 and 0.008 give 10 um before rounding.
    t.gFf1 = f32(fArredSerieTol(1000 * std::sqrt(ff * ff + fHa * fHa)) / 1000);
    t.gFf2 = t.gFf1;
    // mn z / cos(helix) is the reference diameter, so each wheel gets its own pitch deviation,
    // while the profile and flank values are shared by both.
    t.gFp1 = f32(escaladoA(4 + 0.315 * (m + std::sqrt(mn * gGeo.gNumDentes1 / c) / 4)));
    t.gFp2 = f32(escaladoA(4 + 0.315 * (m + std::sqrt(mn * gGeo.gNumDentes2 / c) / 4)));
    t.gDesvioTotalFlanco1 = f32(escaladoA(4 + 0.8 * std::sqrt(static_cast<double>(t.gClasseLargura1))));
    t.gDesvioTotalFlanco2 = t.gDesvioTotalFlanco1;
    // Uses the class value m from sClasseModulo, not the entered module, so that call must stay
    // ahead of it.
    auto rs = [&](double D) { return escaladoD(std::pow(D, 0.25) * (0.7 * std::log(m) + 1.33) + 1.28 * sm + 1); };
    double d = t.gClasseDiametro1;
    sClasseDiametro(gGeo.gDiamRef1, d);
    t.gClasseDiametro1 = f32(d);
    t.gDesvioQualidade1 = f32(rs(t.gClasseDiametro1));
    // A rack has no reference diameter to classify, so it takes the value of the pinion.
    if (workflow::rackSetUp()) {
        t.gDesvioQualidade2 = t.gDesvioQualidade1;
    } else {
        d = t.gClasseDiametro2;
        sClasseDiametro(gGeo.gDiamRef2, d);
        t.gClasseDiametro2 = f32(d);
        t.gDesvioQualidade2 = f32(rs(t.gClasseDiametro2));
    }
    // sCalculaJogo divides by the cosine of this angle; in the modules that skip this function it
    // uses the angle already stored.
    gGeo.gAnguloPressaoT = f32(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
}

} // namespace

void sCalculaJogo()
{
    if (gModulo == "Ajuste" || gModulo == "cgc" || gModulo == "Jogo")
        desviosProprios();

    const auto& t = gDadosTol;
    const auto& aj = gDadosAjuste;
    const double tn = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    const double c = std::cos(static_cast<double>(gGeo.gAnguloHelice));
    const double z1 = gGeo.gNumDentes1, z2 = gGeo.gNumDentes2;
    const double a = gGeo.gDistCentros;
    const bool rack = workflow::rackSetUp();

    // Thermal expansion of wheels and housing.
    const double alfa1 = fCoefDilatacao(fClasseMaterialRoda(0));
    const double alfa2 = fCoefDilatacao(fClasseMaterialRoda(1));
    const double alfaC = fCoefDilatacao(aj.gMaterialCaixa);
    // Expansion counts from 20 degrees, so parts at 20 add nothing and colder ones shrink.
    const double tr = aj.gTempRodaMedia - 20.0, tc = aj.gTempCaixaMedia - 20.0;
    const double zSoma = (z1 + z2) != 0 ? z1 + z2 : 1;  // no teeth yet: no expansion, never a division by 0
    // The wheel's share of the centre distance is its expanding radius: z 20 and 60 at a = 120 mm
    // give 30 mm for wheel 1.
    const float d1 = f32(alfa1 * z1 * a / zSoma * tr);
    float d2 = 0;
    double aLinha = a;
    if (rack) {
        aLinha = a - gGeo.gRaioRef2;
        // z1 cancels out, leaving half of the remaining distance as the expanding length; the test
        // for 0 prevents a division of zero by zero.
        d2 = z1 != 0 ? f32(alfa2 * z1 * (a - gGeo.gRaioRef2) / (2 * z1) * tr) : 0.0f;
    } else {
        d2 = f32(alfa2 * z2 * a / zSoma * tr);
    }
    // A change of centre distance becomes backlash through 2 tan(pressure angle) / cos(helix). A
    // housing that grows more than the wheels gives a positive jT, wheels that grow more a
    // negative one.
    const float jT = f32(2 * (alfaC * tc * aLinha - (static_cast<double>(d1) + d2)) * tn / c);

    const float Aa = aj.gAfastDistCentros;
    // The allowance is symmetrical: 0.027 mm at 20 degrees on spur teeth gives -0.0197 here and
    // +0.0197 for the upper value.
    const float jAm = f32(-2 * Aa * tn / c);
    const float jAp = f32(2 * Aa * tn / c);
    // A bearing span not yet entered (0) gives no axis-crossing term rather than no number.
    const float jS = aj.gDistMancais != 0
                         ? f32(-static_cast<double>(gGeo.gLarguraDentado) * aj.gErroCruzamento / aj.gDistMancais)
                         : 0.0f;
    const double cosAt = std::cos(static_cast<double>(gGeo.gAnguloPressaoT));
    // Flank and profile deviations lie along the normal to the flank, so they are divided by the
    // cosine of the transverse pressure angle before joining the pitch deviation in the root of
    // squares.
    auto individual = [&](double Fb, double Ff, double fp) {
        const double a1 = Fb / cosAt, a2 = Ff / cosAt;
        return f32(std::sqrt(static_cast<double>(f32(a1 * a1 + a2 * a2 + fp * fp))));
    };
    const float S1 = individual(t.gDesvioTotalFlanco1, t.gFf1, t.gFp1);
    const float S2 = individual(t.gDesvioTotalFlanco2, t.gFf2, t.gFp2);
    const float jf = f32(-2 * aj.gExcentricidade * tn / c);
    const double E = aj.gElasticidade;
    float jEm = 0, jEp = 0;
    // A negative elasticity lowers the minimum alone. Otherwise it raises the maximum, and with
    // gOscilatorio at -1 it lowers the minimum by the same amount too.
    if (E < 0) {
        jEm = f32(2 * E * tn / c);
    } else {
        jEp = f32(2 * E * tn / c);
        if (aj.gOscilatorio == -1) jEm = f32(-2 * E * tn / c);
    }

    // The allowances are in um. With 70 and 100 the lower start is 0.170 mm; thickness tolerances
    // of 40 and 50 bring the upper start to 0.260 mm.
    const float Jm = f32((static_cast<double>(gGeo.gAfastamento1) + gGeo.gAfastamento2) / 1000);
    const float Jp = f32((static_cast<double>(t.gTolEspessura[0]) + gGeo.gAfastamento1 + gGeo.gAfastamento2 +
                          t.gTolEspessura[1]) / 1000);

    // Running sums of squares for the lower value, one influence per step: centre distance and
    // axis crossing, then the wheels' deviations, then eccentricity.
    const float s3 = jAm * jAm + jS * jS;
    const float s4a = s3 + S1 * S1;
    const float s4 = s4a + S2 * S2;
    const float s5 = s4 + jf * jf;
    const float s7 = S1 * S1 + S2 * S2;
    // The upper sums carry a sign: centre distance and eccentricity count as negative because they
    // widen the backlash, and half of each wheel's deviation counts as positive because it takes
    // some back. Axis crossing is left out, as it can only reduce backlash.
    const float u3 = -(jAp * jAp);
    const float u4a = u3 + (S1 / 2) * (S1 / 2);
    const float u4 = u4a + (S2 / 2) * (S2 / 2);
    const float u5 = u4 - jf * jf;
    // The root keeps the sign of the sum, so a negative sum is valid and, once subtracted, raises
    // the maximum. With jAp 0.020 and S1 = S2 = 0.020 the sum is -0.0002, which adds 0.0141.
    auto raizSinal = [](float u) { return sgn(u) * std::sqrt(std::fabs(static_cast<double>(u))); };

    auto& mn = gDadosAjuste.gJogoMin;
    auto& mx = gDadosAjuste.gJogoMax;
    mn[0] = Jm;
    mx[0] = Jp;
    // The influences lie in the transverse plane, so the normal allowance is divided by the helix
    // cosine, corrected, and multiplied back.
    mn[1] = f32((Jm / c + jAm) * c);
    mx[1] = f32((Jp / c + jAp) * c);
    mn[2] = f32((Jm / c - std::sqrt(static_cast<double>(s3))) * c);
    mx[2] = f32((Jp / c - raizSinal(u3)) * c);
    mn[3] = f32((Jm / c - std::sqrt(static_cast<double>(s4))) * c);
    mx[3] = f32((Jp / c - raizSinal(u4)) * c);
    mn[4] = f32((Jm / c - std::sqrt(static_cast<double>(s5))) * c);
    mx[4] = f32((Jp / c - raizSinal(u5)) * c);
    // Elasticity and, in the next step, temperature are systematic shifts, so they are added
    // outside the root with their own signs.
    mn[5] = f32((Jm / c - std::sqrt(static_cast<double>(s5)) + jEm) * c);
    mx[5] = f32((Jp / c - raizSinal(u5) + jEp) * c);
    mn[6] = f32((Jm / c - std::sqrt(static_cast<double>(s5)) + jEm + jT) * c);
    mx[6] = f32((Jp / c - raizSinal(u5) + jEp + jT) * c);
    // The inspection backlash takes off the wheels' own deviations alone, from both limits,
    // without influences of housing or operation.
    mn[7] = f32((Jm / c - std::sqrt(static_cast<double>(s7))) * c);
    mx[7] = f32((Jp / c - std::sqrt(static_cast<double>(s7))) * c);

    // Extremes: the smallest lower value, then the largest upper value.
    float corrente = 1000;
    int pos = 0;
    for (int i = 0; i <= 6; ++i)
        if (mn[static_cast<std::size_t>(i)] < corrente) {
            corrente = mn[static_cast<std::size_t>(i)];
            pos = i;
        }
    mn[8] = mn[static_cast<std::size_t>(pos)];
    corrente = 0;
    for (int i = 0; i <= 6; ++i)
        if (mx[static_cast<std::size_t>(i)] > corrente) {
            corrente = mx[static_cast<std::size_t>(i)];
            pos = i;
        }
    mx[8] = mx[static_cast<std::size_t>(pos)];
}

void sClasseDistMancais(std::string_view campoCruzamento)
{
    const double L = gDadosAjuste.gDistMancais;
    int classe = 8;
    // The first bound is exclusive and the others inclusive: a span of 50 is class 2 and one above
    // 2500 stays in class 8.
    if (L < 50) classe = 1;
    else if (L <= 125) classe = 2;
    else if (L <= 280) classe = 3;
    else if (L <= 560) classe = 4;
    else if (L <= 1000) classe = 5;
    else if (L <= 1600) classe = 6;
    else if (L <= 2500) classe = 7;
    // Each step multiplies the value by about 1.26, computed in um and rounded to 0.001 mm: n = 1
    // gives 0.005.
    auto g = [](int n) { return f32(num::roundDecimals(3.9026 * std::exp(0.2324 * n) / 1000, 3)); };
    auto& aj = gDadosAjuste;
    const double campo = num::parseNumber(campoCruzamento);
    aj.gErroCruzamento = std::isfinite(campo) ? f32(campo) : 0.0f;
    // An unreadable entry has become 0 and also gets the default: a span of 100 (class 2) at
    // quality 7 uses n = 8, which is 0.025 mm, with limits 0.006 and 0.080.
    if (aj.gErroCruzamento == 0)
        aj.gErroCruzamento = g(classe + gDadosTol.gQualidade - 1);
    aj.gLimiteCruzInf = g(classe);
    // The limits widen to take in an entered value outside them, so the error in use lies within
    // its own range.
    if (aj.gErroCruzamento < aj.gLimiteCruzInf) aj.gLimiteCruzInf = aj.gErroCruzamento;
    aj.gLimiteCruzSup = g(classe + 11);
    if (aj.gErroCruzamento > aj.gLimiteCruzSup) aj.gLimiteCruzSup = aj.gErroCruzamento;
}

} // namespace zarv
