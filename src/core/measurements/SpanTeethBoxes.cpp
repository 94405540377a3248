#include "core/measurements/SpanTeethBoxes.h"

#include <algorithm>
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/Measurements.h"
#include "core/math/MeasuringRanges.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

bool modulo(const char* m) { return gModulo == m; }
bool slotVazio(int slot) { return gDadosProjeto[slot].find_first_not_of(' ') == std::string::npos; }

// ---- number of teeth spanned ------------------------------------------------

bool wQ() { return modulo("DimW") && fKdentesQ(); }
bool wOpcao0() { return gOpcoes.gOpcaoDimW == 0; }
bool wOpcao1() { return gOpcoes.gOpcaoDimW == 1; }

constexpr OkRow kOkKdentes[] = {
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 6, -1, 6, 102, -1, router("sNavegaEspes", 11)},
    {"DimW", wQ, "frmW", "cmdWAltera", 6, -1, 6, 144, -1, router("sNavegaW", 10)},
    {"DimW", wOpcao0, "frmW", "cmdWAltera", 8, -1, 8, 102, -1, unloadAndShow("frmResultGeral")},
    {"DimW", wOpcao1, "frmW", "cmdWAltera", 8, -1, 7, 102, -1, unloadAndShow("frmResultGeral")},
    {"DimW", nullptr, "frmW", "cmdWAltera", 9, -1, 8, 102, -1, unloadAndShow("frmResultGeral")},
    {"DimM", nullptr, "frmM", "cmdMAltera", 6, -1, 6, 144, -1, router("sNavegaM", 10)},
};

} // namespace

bool fKdentesQ()
{
    if (modulo("DimM"))
        return true;
    return modulo("DimW") && gEstado.gRodaKdentes == 2 && gOpcoes.gOpcaoDimW == 2;
}

std::string fTituloKdentes() { return fKdentesQ() ? kTituloQdentes : kTituloKdentes; }

int fSlotKdentes()
{
    if (modulo("DimM"))
        return slotVazio(144) ? 102 : 144;
    return fKdentesQ() ? 144 : 102;
}

LimitesKdentes fLimitesKdentes()
{
    const LimitesK l = sCalculaKDentes();
    return {l.inferior, l.superior};
}

int16_t fSugestaoKdentes() { return gAux.gAuxInteiro[0]; }

int16_t fKdentesDigitado(double valor) { return static_cast<int16_t>(num::roundHalfEven(valor)); }

void sArmazenaKdentes(int16_t k)
{
    if (fKdentesQ()) {
        gGeo.gKDimW = k;
        gGeo.gKMedido = 0;
    } else {
        gGeo.gKMedido = k;
    }
}

int fSlotArmazenaKdentes() { return fKdentesQ() ? 144 : 102; }

const OkRow* okKdentes() { return findOkRow(kOkKdentes, gModulo); }

// ---- span over k teeth ------------------------------------------------------------

namespace {

bool dceRodaWk() { return gEstado.gEtapaShaving == 1; }

constexpr OkRow kOkWk[] = {
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 7, -1, 7, 200, -1, unloadAndShow("frmResultGeral")},
    {"dce", dceRodaWk, "frmDCE", "cmdDCEAltera", 7, 8, 6, 201, 297, router("sNavegaDC", 7)},
    {"dce", nullptr, "frmDCE", "cmdDCEAltera", 9, 10, 7, 202, 298, router("sNavegaDC", 8)},
};

// The span over k teeth of a tooth of thickness sn (the measuring angle in
// gAnguloPressaoT, which the caller set).
double span(double sn, double z, int16_t k) { return fDimW(sn, z, k); }

} // namespace

bool fWkRoda() { return gEstado.gEtapaShaving == 1; }

std::string fTituloWk()
{
    if (modulo("dce"))
        return fWkRoda() ? "Dimensão sobre k dentes consecutivos da roda:"
                         : "Dimensão sobre k dentes consecutivos do shaving:";
    return "Dimensão sobre k dentes consecutivos:";
}

int fSlotWk()
{
    if (modulo("dce"))
        return fWkRoda() ? 201 : 202;
    return 200;
}

FaixaWk fFaixaWk()
{
    FaixaWk f;
    auto& g = gGeo;
    const bool dce = modulo("dce");
    const bool roda = !dce || fWkRoda();
    f.z = std::fabs(roda ? g.gNumDentes1 : g.gNumDentes2);
    const double beta = dce ? (roda ? g.gAnguloHelice1 : g.gAnguloHelice2) : g.gAnguloHelice;
    sDadosMedicao(f.zv, f.z, beta, f.d, f.betaB, f.alfaT, f.xMin, f.xMax, f.snMin, f.snMax);
    g.gAnguloPressaoT = static_cast<float>(f.alfaT);  // the span formula reads it
    if (dce) {
        double a = 0, b = 0;
        sFaixaK(f.z, f.xMin, f.alfaT, f.d, f.betaB, a, b);
        f.kMin = static_cast<int16_t>(a);
        sFaixaK(f.z, f.xMax, f.alfaT, f.d, f.betaB, a, b);
        f.kMax = static_cast<int16_t>(b);
    } else {
        f.kMin = f.kMax = g.gKMedido;
    }
    f.inferior = num::roundDecimals(span(f.snMin, f.z, f.kMin), 2);
    f.superior = num::roundDecimals(span(f.snMax, f.z, f.kMax), 2);
    return f;
}

std::string fTextoXMinWk()
{
    return modulo("Espes") ? num::formatMask(gGeo.gDeslocLimite, "#.000") : std::string();
}

std::string fTextoXMaxWk()
{
    if (!modulo("Espes"))
        return {};
    const double x = std::max(3.0, static_cast<double>(gGeo.gDesloc1));
    return num::formatMask(x, x < 0 ? "#.000" : "+#.000");
}

std::optional<KDce> fProcuraKDce(const FaixaWk& f, double W)
{
    // The range is a handful of teeth; the bound keeps a damaged one finite.
    const int inicio = std::max<int>(f.kMin, 2);
    for (int k = inicio; k <= f.kMax && k < inicio + 1000; ++k) {
        gGeo.gKDC = static_cast<int16_t>(k);
        const double sn = fSnDeWk(W, f.z, f.alfaT, k);
        if (std::isfinite(sn) && f.snMin <= sn && sn <= f.snMax)
            return KDce{static_cast<int16_t>(k), static_cast<float>(sn)};
    }
    return std::nullopt;
}

bool sArmazenaWk(float W)
{
    auto& g = gGeo;
    if (!modulo("dce")) {
        g.gWk = W;
        return true;
    }
    const FaixaWk f = fFaixaWk();
    const auto k = fProcuraKDce(f, W);
    if (!k)
        return false;
    const bool roda = fWkRoda();
    g.gAnguloPressaoT = static_cast<float>(f.alfaT);
    g.gAnguloHeliceBase = static_cast<float>(f.betaB);
    (roda ? g.gDiamRef1 : g.gDiamRef2) = static_cast<float>(f.d);
    (roda ? g.gNumDentesVirtualM1 : g.gNumDentesVirtualM2) = static_cast<float>(f.zv);
    (roda ? g.gWk1 : g.gWk2) = W;
    (roda ? g.gK1DC : g.gK2DC) = k->k;
    (roda ? g.gEspessura1 : g.gEspessura2) = k->sn;
    gDadosProjeto[roda ? 169 : 170] = slotText(k->sn);
    return true;
}

const OkRow* okWk() { return findOkRow(kOkWk, gModulo); }

} // namespace zarv::dialogs
