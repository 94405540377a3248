/*
 * Keeps the list choices of the fit screen and the shared backlash data in step. A new choice
 * recomputes its deviation, tolerance or centre-distance allowance in the program-wide values,
 * renews its label and has sCalculaJogo rebuild the backlash. Activation and the standard choice
 * go through the same selection methods, then refresh diameters, thicknesses and tolerances,
 * because a selection that does not change skips its handling. The texts, verdicts and chart read
 * gJogoMin and gJogoMax, so they have to follow that calculation. Confirming writes the indexes to
 * the slots from which the next activation restores them.
 */
#include "core/fit/FitScreen.h"

#include <algorithm>
#include <cmath>

#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/Backlash.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "core/math/ThicknessAllowance.h"

namespace zarv::ajuste {

namespace {

// Entry counts of the lists, so the highest valid index is one less. kEntradasAa also has to match
// the size of grausAa, which preencheAa fills by this count.
constexpr int kEntradasAfast = 11;
constexpr int kEntradasClasse = 10;
constexpr int kEntradasAa = 4;

// Reference diameter of a wheel, mn z / cos beta.
double diametroRef(int roda)
{
    const double z = roda == 0 ? gGeo.gNumDentes1 : gGeo.gNumDentes2;
    return static_cast<double>(gGeo.gModuloNormal) * z / std::cos(static_cast<double>(gGeo.gAnguloHelice));
}

// A stored list index: the slot's number, clamped into the list.
int indiceGuardado(int slot, int entradas)
{
    // With four entries a stored 7 becomes 3 and a stored -1 becomes 0, so an outdated slot cannot
    // index past the list.
    const double v = num::roundHalfEven(num::parseNumber(gDadosProjeto[slot]));
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(entradas - 1)));
}

// Returned by reference so that sTolEspessura can write its result straight into the wheel's
// entry.
int16_t& tolRoda(int roda) { return gDadosTol.gTolEspessura[roda]; }

} // namespace

int fPrimeiroGrauAa(int q)
{
    // Quality 8, for example, starts at 7 and so offers js7 to js10.
    if (q <= 3) return 5;
    if (q <= 6) return 6;
    if (q <= 9) return 7;
    return 8;
}

int fIndiceTolPadrao(int q)
{
    if (q <= 5) return 3;
    if (q <= 7) return 4;
    if (q <= 10) return 5;
    return 6;
}

std::string fTextoAfast(float asne) { return "- " + num::generalText(asne) + " µm"; }

std::string fTextoTolerT(int16_t tsn) { return "  - " + num::generalText(static_cast<int>(tsn)) + " µm"; }

std::string fTextoTolerA(int grau, float aa)
{
    // Whole micrometres; none for an allowance no integer holds (an opened
    // centre-distance range near the single's).
    const auto um = num::wholeInRange<int>(aa * 1000.0f);
    return "js" + std::to_string(grau) + " ± " + (um ? num::generalText(*um) : std::string()) + " µm";
}

void TelaAjuste::selecionaAfast(int roda, int indice)
{
    // A fresh screen holds kSemSelecao, which differs from every list index, so the first
    // selection does run.
    if (afast[roda] == indice) return;
    afast[roda] = indice;
    // The result arrives in gAfastamentoSup, which both wheels share, so it has to be copied to
    // the wheel before the other one is computed.
    sAfastamentoSuperior(static_cast<int16_t>(indice), diametroRef(roda));
    (roda == 0 ? gGeo.gAfastamento1 : gGeo.gAfastamento2) = gDadosTol.gAfastamentoSup;
    lblAfast[roda] = fTextoAfast(gDadosTol.gAfastamentoSup);
    sCalculaJogo();
}

void TelaAjuste::selecionaClasse(int roda, int indice)
{
    if (classe[roda] == indice) return;
    classe[roda] = indice;
    // Takes the reference diameter as stored, unlike the deviation, which works it out anew;
    // rodaAtiva is what brings the stored one up to date.
    sTolEspessura(tolRoda(roda), roda == 0 ? gGeo.gDiamRef1 : gGeo.gDiamRef2, static_cast<int16_t>(indice));
    lblTolerT[roda] = fTextoTolerT(tolRoda(roda));
    sCalculaJogo();
}

void TelaAjuste::selecionaAa(int indice)
{
    if (aa == indice) return;
    aa = indice;
    // Needs grausAa filled and an index from 0 to 3; preencheAa sees to the first.
    const int grau = grausAa[indice];
    sAfastamentoDistCent(gGeo.gDistCentros, gDadosAjuste.gAfastDistCentros, grau);
    gDadosTol.gClasseIso = static_cast<uint8_t>(grau);
    lblTolerA = fTextoTolerA(grau, gDadosAjuste.gAfastDistCentros);
    sCalculaJogo();
}

// Activation step of one wheel: diameter, allowance, thicknesses.
void TelaAjuste::rodaAtiva(int roda)
{
    const double d = diametroRef(roda);
    const double x = roda == 0 ? gGeo.gDesloc1 : gGeo.gDesloc2;
    (roda == 0 ? gGeo.gDiamRef1 : gGeo.gDiamRef2) = static_cast<float>(d);
    // Runs even when the list index is unchanged, because module, tooth number or helix angle may
    // differ since the last activation.
    sAfastamentoSuperior(static_cast<int16_t>(afast[roda]), d);
    const float teorica = static_cast<float>(
        (2 * x * std::tan(static_cast<double>(gGeo.gAnguloPressao)) + math::kPi / 2) * gGeo.gModuloNormal);
    (roda == 0 ? gGeo.gEspessuraTeorica1 : gGeo.gEspessuraTeorica2) = teorica;
    (roda == 0 ? gGeo.gEspessura1 : gGeo.gEspessura2) = teorica - gDadosTol.gAfastamentoSup / 1000;
    lblAfast[roda] = fTextoAfast(gDadosTol.gAfastamentoSup);
}

void TelaAjuste::classeAtiva(int roda)
{
    // Repeats the tolerance after rodaAtiva has renewed the diameter; a class restored from its
    // slot was first computed with the diameter found at that moment.
    sTolEspessura(tolRoda(roda), roda == 0 ? gGeo.gDiamRef1 : gGeo.gDiamRef2, static_cast<int16_t>(classe[roda]));
    lblTolerT[roda] = fTextoTolerT(tolRoda(roda));
}

// lstAa emptied and filled with the four grades of the quality, then an
// entry selected (which runs its handling).
void TelaAjuste::preencheAa(int indice)
{
    const int primeiro = fPrimeiroGrauAa(gDadosTol.gQualidade);
    for (int i = 0; i < kEntradasAa; ++i) grausAa[i] = primeiro + i;
    // Clearing the selection forces the handling to run: the same index can now mean another
    // grade, and the early return would otherwise keep the old allowance.
    aa = kSemSelecao;
    selecionaAa(indice);
}

void TelaAjuste::ativa()
{
    // Slot 5 alone decides whether the four thickness choices are restored; slot 186 is tested on
    // its own further down.
    if (!gDadosProjeto[5].empty()) {
        selecionaAfast(0, indiceGuardado(5, kEntradasAfast));
        selecionaAfast(1, indiceGuardado(6, kEntradasAfast));
        selecionaClasse(0, indiceGuardado(32, kEntradasClasse));
        selecionaClasse(1, indiceGuardado(33, kEntradasClasse));
    }
    for (int roda = 0; roda < 2; ++roda) {
        // Defaults fill just the lists without a selection, so choices made earlier on this object
        // survive a new activation.
        if (afast[roda] == kSemSelecao) selecionaAfast(roda, fSeriePadraoModulo());
        rodaAtiva(roda);
    }
    const int tolPadrao = fIndiceTolPadrao(gDadosTol.gQualidade);
    sDefineClasseIso(gDadosTol.gQualidade);
    for (int roda = 0; roda < 2; ++roda) {
        if (classe[roda] == kSemSelecao) selecionaClasse(roda, tolPadrao);
        classeAtiva(roda);
    }
    preencheAa(gDadosProjeto[186].empty() ? 1 : indiceGuardado(186, kEntradasAa));
    // gClasseIso holds the grade that selecionaAa has just set, so this has to come after
    // preencheAa.
    sAfastamentoDistCent(gGeo.gDistCentros, gDadosAjuste.gAfastDistCentros, gDadosTol.gClasseIso);
    lblTolerA = fTextoTolerA(gDadosTol.gClasseIso, gDadosAjuste.gAfastDistCentros);
    sCalculaJogo();
}

void TelaAjuste::padrao()
{
    for (int roda = 0; roda < 2; ++roda) {
        selecionaAfast(roda, fSeriePadraoModulo());
        // Needed in addition to the selection, which does nothing if the standard entry was
        // already chosen.
        rodaAtiva(roda);
    }
    const int tolPadrao = fIndiceTolPadrao(gDadosTol.gQualidade);
    sDefineClasseIso(gDadosTol.gQualidade);
    for (int roda = 0; roda < 2; ++roda) {
        selecionaClasse(roda, tolPadrao);
        classeAtiva(roda);
    }
    // Must stay last: its selection is forced and ends with sCalculaJogo, which brings the
    // backlash in line with the refreshed thicknesses and tolerances.
    preencheAa(1);
}

// Requires a selection in each list, as after ativa or padrao, because the indexes are used
// directly as array positions.
workflow::UiEdits TelaAjuste::ok()
{
    auto& tol = gDadosTol;
    auto& aj = gDadosAjuste;
    std::array<std::string, 2> series, classes;
    for (int roda = 0; roda < 2; ++roda) {
        sAfastamentoSuperior(static_cast<int16_t>(afast[roda]), diametroRef(roda));
        (roda == 0 ? gGeo.gAfastamento1 : gGeo.gAfastamento2) = tol.gAfastamentoSup;
        series[roda] = kSeriesAfastamento[afast[roda]];
        // Brings the name to exactly two characters, so a single letter gains a trailing blank.
        series[roda].resize(2, ' ');
        // The class number is the index plus 21: entry 0 is class 21 and entry 9 is class 30.
        classes[roda] = std::to_string(21 + classe[roda]);
    }
    tol.gSerieAfast1 = series[0];
    tol.gSerieAfast2 = series[1];
    aj.gTextoClasse1 = classes[0];
    aj.gTextoClasse2 = classes[1];
    classeAtiva(0);
    classeAtiva(1);
    aj.gTextoAa = std::to_string(grausAa[aa]);
    tol.gClasseTolerancia1 = static_cast<uint8_t>(21 + classe[0]);
    tol.gClasseTolerancia2 = static_cast<uint8_t>(21 + classe[1]);

    workflow::UiEdits e;
    e.caption("frmAjuste", "lblCxDados", 16,
              series[0] + "/" + series[1] + "/" + classes[0] + "/" + classes[1] + "/" + aj.gTextoAa);
    e.enabled("frmAjuste", "cmdAjusteAltera", 14, true);

    tol.gIndiceAfast1 = std::to_string(afast[0]);
    aj.gIndiceAfast2 = std::to_string(afast[1]);
    aj.gIndiceClasse1 = static_cast<uint8_t>(classe[0]);
    aj.gIndiceClasse2 = static_cast<uint8_t>(classe[1]);
    aj.gIndiceAa = static_cast<uint8_t>(aa);
    // The slots receive list indexes, not class numbers or grades; class 25 is stored as 4, the
    // form indiceGuardado reads back.
    gDadosProjeto[5] = tol.gIndiceAfast1;
    gDadosProjeto[6] = aj.gIndiceAfast2;
    gDadosProjeto[32] = std::to_string(classe[0]);
    gDadosProjeto[33] = std::to_string(classe[1]);
    gDadosProjeto[186] = std::to_string(aa);
    return e;
}

std::array<std::string, 14> fTextosJogos()
{
    std::array<std::string, 14> t;
    for (int i = 0; i < 7; ++i) {
        t[i] = num::formatMask(gDadosAjuste.gJogoMin[i], "#0.000");
        t[7 + i] = num::formatMask(gDadosAjuste.gJogoMax[i], "#0.000");
    }
    return t;
}

float fJogoRefMin(float mn) { return 0.01f * mn; }

float fJogoRefMax(float mn, float a)
{
    // For a = 100 and mn = 2 the base is 20000 and the limit comes to about 0.322 mm.
    const float base = a * mn * a;
    return std::pow(base, 0.1726f) * 0.0165f * 1.8f + 0.158f;
}

std::array<Veredicto, 4> fAnalisaAjuste()
{
    const auto& aj = gDadosAjuste;
    const float mn = gGeo.gModuloNormal;
    std::array<Veredicto, 4> v;
    for (int k = 0; k < 2; ++k) {
        const std::string roda = k == 0 ? "1" : "2";
        const double asne = k == 0 ? gGeo.gAfastamento1 : gGeo.gAfastamento2;
        const double tsn = gDadosTol.gTolEspessura[k];
        const float fq = k == 0 ? gDadosTol.gDesvioQualidade1 : gDadosTol.gDesvioQualidade2;
        // Deviation and tolerance together may take up to 5 % of the module. With module 2 that is
        // 0.1 mm, so 80 and 40 µm are too much; with module 4 they fit.
        const bool espessura = 0.05 * mn - asne / 1000 >= tsn / 1000;
        // Twice the quality deviation, in mm, has to fit into the tolerance: 40 µm admits up to
        // 0.020. A weakened tooth is reported ahead of this.
        const bool qualidade = 2 * fq <= static_cast<float>(tsn / 1000);
        if (!espessura) v[k] = {"Dente (roda " + roda + "): Debilitado", "exclama.ico"};
        else if (!qualidade) v[k] = {"Tolerância (roda " + roda + "): Pequena", "bad.ico"};
        else v[k] = {"Tolerância (roda " + roda + "): Ok", "Ok.ico"};
    }
    const float jrMin = fJogoRefMin(mn);
    const float jrMax = fJogoRefMax(mn, gGeo.gDistCentros);
    for (int k = 0; k < 2; ++k) {
        const auto& jn = k == 0 ? aj.gJogoMin : aj.gJogoMax;
        const std::string nome = k == 0 ? "Jogo inferior: " : "Jogo superior: ";
        // Checks the seven steps of the chain and not just the last; the negated test also counts
        // zero and NaN as interference.
        const bool interferencia = std::any_of(jn.begin(), jn.begin() + 7, [](float j) { return !(j > 0); });
        if (interferencia) v[2 + k] = {nome + "Interferência", "bad.ico"};
        else if (jn[6] < jrMin) v[2 + k] = {nome + "Pequeno", "exclama.ico"};
        else if (jn[6] > jrMax) v[2 + k] = {nome + "Grande", "exclama.ico"};
        else v[2 + k] = {nome + "Ok", "Ok.ico"};
    }
    return v;
}

void sDesenhaJogos(DrawingSurface& s)
{
    const auto& aj = gDadosAjuste;
    s.clear();
    float maior = -1000, menor = 1000;
    for (int i = 0; i < 7; ++i) {
        maior = std::max(maior, aj.gJogoMax[i]);
        menor = std::min(menor, aj.gJogoMin[i]);
    }
    // Millimetres become micrometres with a 20 % margin. A largest backlash of 0.3 gives 360, and
    // the left edge is then at most -72, which keeps the zero line in view.
    const float xmax = 1200 * maior;
    const float xmin = std::min(1200 * menor, -0.2f * xmax);
    // The surface is already cleared here, so an unusable range leaves an empty chart and the
    // former view values.
    if (!std::isfinite(xmin) || !std::isfinite(xmax) || !(xmax > xmin)) return;
    auto& d = gDadosDes;
    d.gJanelaXMin = xmin;
    d.gJanelaXMax = xmax;
    d.gJanelaYMin = 0;
    d.gJanelaYMax = 1895;
    s.setScale(xmin, 0, xmax, 1895);
    constexpr uint32_t cinza = 0x969696;
    s.setColor(cinza);
    s.setLineStyle(LineStyle::Solid);
    s.line(0, 0, 0, 1895);
    s.setLineStyle(LineStyle::Dot);
    const float mn = gGeo.gModuloNormal;
    const double rMin = 1000.0 * fJogoRefMin(mn), rMax = 1000.0 * fJogoRefMax(mn, gGeo.gDistCentros);
    s.line(rMin, 0, rMin, 1895);
    s.line(rMax, 0, rMax, 1895);
    s.setLineStyle(LineStyle::Solid);
    // The seven rows lie at 150 to 1740, inside the height of 1895.
    auto y = [](int i) { return 150.0 + 265.0 * i; };
    s.setColor(0x505050);
    for (int i = 0; i < 7; ++i) s.line(-500, y(i), xmax, y(i));
    auto linha = [&](const std::array<float, 9>& jn, uint32_t cor) {
        s.setColor(cor);
        // Six segments join the seven rows, each running from one step of the chain to the next.
        for (int i = 0; i < 6; ++i) s.line(1000.0 * jn[i], y(i), 1000.0 * jn[i + 1], y(i + 1));
    };
    linha(aj.gJogoMin, 0xE6E600);
    linha(aj.gJogoMax, 0xFA0000);
}

} // namespace zarv::ajuste
