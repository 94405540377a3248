#include "core/project/RestoreFit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/ModuloNormal.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/math/RootFillet.h"
#include "core/fit/BacklashInfluences.h"
#include "core/fit/CentreDistanceLimits.h"
#include "core/fit/FitScreen.h"
#include "core/fit/InfluenceDialogs.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/LarguraContato.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/pair/PairDialogs.h"
#include "core/pair/RCrista.h"
#include "core/project/FileValuesScope.h"
#include "core/project/RestoreCGC.h"
#include "core/pair/DiameterBoxes.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::project {

namespace {

// A data box of the restore: its labels and step buttons.
// Labels 0 to 6, the same in both boxes: teeth, module, angles, shifts.
void linhasPar(CaixaRestauro& c)
{
    const auto& g = gGeo;
    c.rotulo(0, g.gNumDentes1, "##0");
    c.rotulo(1, g.gNumDentes2, "##0");
    c.rotulo(2, g.gModuloNormal, "#0.000");
    c.angulo(3, 2, g.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice");
    c.angulo(4, 3, g.gAnguloPressao, gUnidAng.gUnidAngPressao, "Angulo de perfil normal");
    c.rotulo(5, g.gDesloc1, "0.000");
    c.rotulo(6, g.gDesloc2, "0.000");
}

// Wheel materials: the files keep the codes of the thermal step (slots 182
// and 183), which the backlash reads from gClasseMaterial.
void materiaisDoArquivo()
{
    auto& c = gEntCap.gClasseMaterial;
    for (int i = 0; i < 2; ++i)
        if (c[i] == 0 && ajuste::fIndiceMaterial(gEntCap.gMaterial[i]) >= 0) c[i] = gEntCap.gMaterial[i];
}

void paineisTermicos()
{
    workflow::UiEdits p;
    preparePanels(p, 1, 6);
    for (int i = 7; i <= 12; ++i) p.panelVisible(i, false);
    workflow::applyEdits(p);
}

int posicao(const std::string& texto, int ultima)
{
    const double v = num::roundHalfEven(num::parseNumber(texto));
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(ultima)));
}

int adendoAa(int q)
{
    if (q >= 4 && q <= 6) return 1;
    if (q >= 7 && q <= 9) return 2;
    if (q >= 10 && q <= 12) return 3;
    return 0;
}

} // namespace

RestoreView sRestauraAjuste()
{
    RestoreView v;
    v.moduleKey = "Ajuste";
    v.toolbarButton = 19;
    gModulo = "Ajuste";
    // The quality box's OK also leaves the grade of the tolerance tables.
    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(gDadosTol.gQualidade);
    materiaisDoArquivo();
    paineisTermicos();
    workflow::sPreencheStatusAjuste();

    const auto& g = gGeo;
    const auto& aj = gDadosAjuste;
    CaixaRestauro c("frmAjuste", "cmdAjusteAltera");
    linhasPar(c);
    c.rotulo(7, g.gDistCentros, "####0.000");
    c.rotulo(8, g.gLarguraDentado, "###0.000");
    c.rotulo(9, aj.gDistMancais, "0.000");
    c.rotulo(10, gDadosTol.gQualidade, "##0");
    c.rotulo(11, aj.gErroCruzamento, "0.000");
    c.rotulo(12, aj.gExcentricidade, "0.000");
    c.rotulo(13, aj.gElasticidade, "0.000");
    c.rotulo(14, gEntCap.gTemperaturaRodas, "##0");
    c.rotulo(15, "Barra de Status");

    // The stored list positions, each taken within its list.
    auto& tol = gDadosTol;
    const int s1 = posicao(tol.gSerieAfast1, 10), s2 = posicao(tol.gSerieAfast2, 10);
    // The letters as the fit screen shows them, in a field of two.
    auto letras = [](int s) {
        std::string t = kSeriesAfastamento[s];
        t.resize(2, ' ');
        return t;
    };
    tol.gIndiceAfast1 = letras(s1);
    gDadosAjuste.gIndiceAfast2 = letras(s2);
    const int c1 = std::min<int>(aj.gIndiceClasse1, 9), c2 = std::min<int>(aj.gIndiceClasse2, 9);
    // The sheet prints the series letters and the tolerance classes as the
    // fit screen's OK leaves them; the file holds only their list positions.
    tol.gSerieAfast1 = letras(s1);
    tol.gSerieAfast2 = letras(s2);
    tol.gClasseTolerancia1 = static_cast<uint8_t>(21 + c1);
    tol.gClasseTolerancia2 = static_cast<uint8_t>(21 + c2);
    gDadosAjuste.gTextoClasse1 = std::to_string(c1 + 21);
    gDadosAjuste.gTextoClasse2 = std::to_string(c2 + 21);
    gDadosAjuste.gTextoAa = std::to_string(std::min<int>(aj.gIndiceAa, 3) + 5 + adendoAa(tol.gQualidade));
    c.rotulo(16, tol.gIndiceAfast1 + "/" + gDadosAjuste.gIndiceAfast2 + "/" + gDadosAjuste.gTextoClasse1 + "/" +
                    gDadosAjuste.gTextoClasse2 + "/" + gDadosAjuste.gTextoAa);
    c.habilita(14);
    c.aplica();

    // The deviations, tolerances and allowance of the stored choices, which
    // the fit results are computed from.
    gDadosProjeto[5] = std::to_string(s1);
    gDadosProjeto[6] = std::to_string(s2);
    gDadosProjeto[32] = std::to_string(c1);
    gDadosProjeto[33] = std::to_string(c2);
    gDadosProjeto[186] = std::to_string(std::min<int>(aj.gIndiceAa, 3));
    ajuste::TelaAjuste tela;
    tela.ativa();

    platform::windows().show("frmResultAjuste");
    return v;
}

RestoreView sRestauraJogo()
{
    RestoreView v;
    v.moduleKey = "Jogo";
    v.toolbarButton = 20;
    gModulo = "Jogo";
    // The quality box's OK also leaves the grade of the tolerance tables.
    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(gDadosTol.gQualidade);

    auto& g = gGeo;
    auto& aj = gDadosAjuste;
    CaixaRestauro c("frmJogo", "cmdJogoAltera");
    linhasPar(c);
    c.rotulo(7, aj.gDistCentrosMin, "###0.000");
    c.rotulo(8, aj.gDistCentrosMax, "###0.000");
    c.rotulo(9, g.gLarguraDentado, "###0.000");
    c.rotulo(10, aj.gDistMancais, "0.000");
    c.rotulo(11, gDadosTol.gQualidade, "##0");
    c.rotulo(12, aj.gErroCruzamento, "0.000");
    c.rotulo(13, aj.gExcentricidade, "0.000");
    c.rotulo(14, aj.gElasticidade, "0.000");
    c.rotulo(15, gEntCap.gTemperaturaRodas, "##0");
    c.rotulo(16, "Barra de Status");
    c.rotulo(17, g.gEspessuraMin1, "###0.000");
    c.rotulo(18, g.gEspessura1, "###0.000");
    c.rotulo(19, g.gEspessuraMin2, "###0.000");
    c.rotulo(20, g.gEspessura2, "###0.000");
    c.habilita(15);
    c.aplica();

    materiaisDoArquivo();
    auto texto = [](int codigo, std::string& destino) {
        if (ajuste::fIndiceMaterial(codigo) >= 0) destino = ajuste::fTextoMaterial(codigo);
    };
    texto(aj.gMaterialCaixa, aj.gMaterialCaixaTexto);
    texto(gEntCap.gClasseMaterial[0], aj.gMaterialRoda1Texto);
    texto(gEntCap.gClasseMaterial[1], aj.gMaterialRoda2Texto);
    workflow::UiEdits p;
    preparePanels(p, 1, 6);
    for (int i = 7; i <= 12; ++i) p.panelVisible(i, false);
    p.panelText(1, " Tr no IMD: " + num::generalText(aj.gTempRodaMedia) + "°C ");
    p.panelText(2, " Tc no IMD: " + num::generalText(aj.gTempCaixaMedia) + "°C ");
    p.panelText(3, " Tc máx: " + num::generalText(aj.gTempCaixaMax) + "°C ");
    p.panelText(4, " Mat motora: " + aj.gMaterialRoda1Texto + " ");
    p.panelText(5, " Mat movida: " + aj.gMaterialRoda2Texto + " ");
    p.panelText(6, " Mat caixa: " + aj.gMaterialCaixaTexto + " ");
    workflow::applyEdits(p);

    // The reference diameter of wheel 1 the eccentricity step left: the
    // thickness steps take the tolerance class of wheel 1 from it.
    ajuste::sDiamRefRoda1();
    g.gDistCentros = (aj.gDistCentrosMin + aj.gDistCentrosMax) / 2;
    aj.gAfastDistCentros = (aj.gDistCentrosMax - aj.gDistCentrosMin) / 2;
    // The allowances and tolerances in whole micrometres, as the thickness
    // step of each wheel leaves them, so the results and the sheet print
    // the digits printed before Save.
    const int16_t rodaMaxMin = gEstado.gRodaMaxMin;
    for (const int16_t roda : {int16_t(1), int16_t(2)}) {
        gEstado.gRodaMaxMin = roda;
        sCalculaEspessuraMaxMin();
    }
    gEstado.gRodaMaxMin = rodaMaxMin;

    platform::windows().show("frmResultGeral");
    return v;
}

namespace {

// A record within the limits its box shows (the limits as numbers, shown
// with the box's mask) for the file's values before it.
bool naMascara(const ProjectSlots& slots, int slot, double inferior, double superior, std::string_view mascara,
             std::string_view moduleKey, std::initializer_list<int> origem)
{
    const dialogs::ShownLimits s = dialogs::showLimits(inferior, superior, mascara);
    return dentroDaCaixa(slots, slot, s.lower, s.upper, moduleKey, origem);
}

// The steps both fit modules share, each value within the limits its box
// shows after the steps before it (the file's values set as the opening
// sets them): the shifts (each field's range check), then, after the
// centre distance of the module, the face width (the contact-width box:
// 0.2 to 50 modules), the bearing distance (empty, or its dialog's range
// from the face width), the influences as their dialogs take them (the
// axis-crossing error above 0 within f(c)..f(c + 11) of the bearing span and
// the quality, the eccentricity within the limits of the quality at d1, the
// housing's elasticity), the wheel temperature (whole degrees, -25 to 150)
// and the three temperatures of the thermal bars.
// The module within the box its dialog shows after the teeth (0.2 up to
// 24500 / z, 70 at most).
bool moduloAceito(const ProjectSlots& slots, std::string_view moduleKey)
{
    const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
    return naMascara(slots, 118, l.inferior, l.superior, "#0.000", moduleKey, {131, 132});
}

bool deslocamentosAceitos(const ProjectSlots& slots, std::string_view moduleKey)
{
    const std::initializer_list<int> par = {131, 132, 118, 12, 17};
    for (int campo = 0; campo < 2; ++campo) {
        const dialogs::LimitesCampo c = dialogs::fLimitesX(campo).calculo;
        if (!naMascara(slots, campo == 0 ? 39 : 40, c.inferior, c.superior, c.mascara, moduleKey, par))
            return false;
    }
    return true;
}

bool passosSeguintesAceitos(const ProjectSlots& slots, std::string_view moduleKey)
{
    const dialogs::LimitesLargCont b = dialogs::fLimitesLargCont(dialogs::PreProjetoLargura{});
    if (!naMascara(slots, 103, b.inferior, b.superior, "###0.000", moduleKey, {118}))
        return false;
    // The bearing distance within the box its dialog shows (its lower limit
    // rises with the face width): a 0 is one only a face width below 1 / 1.07
    // offers.
    const ajuste::LimitesInfluencia l = ajuste::fLimitesDistManc();
    if (!(slots[70].empty() || slotEntre(slots, 70, l.inferior, l.superior)))
        return false;
    if (!slotInteiroEntre(slots, 145, 3, 12))
        return false;
    const ajuste::LimitesInfluencia cruz = ajuste::fLimitesCruzamento();
    if (!naMascara(slots, 81, cruz.inferior, cruz.superior, "0.000", moduleKey, {103, 70, 145}))
        return false;
    if (!(slotNumero(slots, 81) > 0))
        return recusaValor(81, "deve ser maior que 0");
    // The eccentricity box widens its limits to the eccentricity in force,
    // which is the record's own.
    const ajuste::LimitesInfluencia exc = ajuste::fAtivaExcentricidade();
    if (!naMascara(slots, 80, exc.inferior, exc.superior, "0.000", moduleKey, {131, 118, 12, 145}))
        return false;
    const ajuste::LimitesInfluencia el = ajuste::fLimitesElasticidade();
    if (!slotEntre(slots, 79, el.inferior, el.superior) || !slotInteiroEntre(slots, 175, -25, 150))
        return false;
    // (A fit file without the thermal step's temperatures opens as before.)
    for (int slot : {174, 176, 110})
        if (!(moduleKey == "Ajuste" && slots[static_cast<std::size_t>(slot)].empty()) &&
            !slotInteiroEntre(slots, slot, ajuste::TemperaturasJogo::kMin, ajuste::TemperaturasJogo::kMax))
            return false;
    return true;
}

} // namespace

bool fValoresAjusteAceitos(const ProjectSlots& slots)
{
    // The pair, then the steps in their order, each value within its box as
    // it shows its limits for the file's values before it.
    if (!fDadosParAceitos(slots, true))
        return false;
    FileValuesScope arquivo(slots);
    gModulo = "Ajuste";
    if (!moduloAceito(slots, "Ajuste") || !deslocamentosAceitos(slots, "Ajuste"))
        return false;
    const dialogs::LimitesCampo caixa = dialogs::fLimitesDistC();
    if (!naMascara(slots, 64, caixa.inferior, caixa.superior, caixa.mascara, "Ajuste", {131, 132, 118, 17, 12, 39, 40}))
        return false;
    return passosSeguintesAceitos(slots, "Ajuste");
}

bool fValoresJogoAceitos(const ProjectSlots& slots)
{
    if (!fDadosParAceitos(slots, true) || !slotUnidadeAngulo(slots, 7) || !slotUnidadeAngulo(slots, 22))
        return false;
    const double z1 = slotNumero(slots, 131);
    if (!slotEntre(slots, 132, std::max(std::round(z1 / 250), 3.0), std::min(std::round(250 * z1), 2000.0)))
        return false;
    FileValuesScope arquivo(slots);
    gModulo = "Jogo";
    if (!moduloAceito(slots, "Jogo") || !deslocamentosAceitos(slots, "Jogo"))
        return false;
    // The lower and upper centre distance: both fields show the limits
    // around the working centre distance; OK refuses an upper below the lower.
    const std::initializer_list<int> par = {131, 132, 118, 17, 12, 39, 40};
    const ajuste::LimitesDistCentMaxMin a = ajuste::fAtivaDistCentMaxMin();
    if (!naMascara(slots, 69, a.inferior, a.superior, "####0.000", "Jogo", par) ||
        !naMascara(slots, 68, a.inferior, a.superior, "####0.000", "Jogo", par))
        return false;
    if (!ajuste::fDistCentMaxMinAceita(slotNumero(slots, 69), slotNumero(slots, 68)))
        return recusaValor(68, "não pode ser menor que o limite inferior " + slots[69]);
    if (!passosSeguintesAceitos(slots, "Jogo"))
        return false;
    // Each wheel's thickness limits within their boxes as they show them for
    // the file's pair: the lower limit, then the upper from the lower.
    struct Espessuras {
        int16_t roda;
        int inferior, superior;
    };
    for (const Espessuras e : {Espessuras{1, 171, 169}, Espessuras{2, 172, 170}}) {
        gEstado.gRodaMaxMin = e.roda;
        const dialogs::Limites2 i = dialogs::fLimitesEspMaxMinInferior();
        if (!naMascara(slots, e.inferior, i.inferior, i.superior, "##0.000", "Jogo", {131, 132, 118, 17, 12, 39, 40, 145}))
            return false;
        const dialogs::Limites2 s = dialogs::fLimitesEspMaxMinSuperior(slotNumero(slots, e.inferior));
        if (!naMascara(slots, e.superior, s.inferior, s.superior, "##0.000", "Jogo",
                     {131, 132, 118, 17, 12, 39, 40, 145, e.inferior}))
            return false;
    }
    return true;
}

bool fValoresDesAceitos(const ProjectSlots& slots)
{
    auto valor = [&](int slot) { return num::parseNumber(slots[static_cast<std::size_t>(slot)]); };
    auto entre = [&](int slot, double menor, double maior) {
        const double v = valor(slot);
        return (std::isfinite(v) && v >= menor && v <= maior) || recusaValor(slot, limitesEntre(menor, maior));
    };
    auto angulo = [&](int slot, double menor, double maior) { return slotAnguloEntre(slots, slot, menor, maior); };
    if (!entre(131, 3, 2000) || !entre(118, 1e-6, 70))
        return false;
    // The module within its box after the teeth (0.2 up to 24500 / z, 70 at
    // most), then the angles, in the order of the steps.
    FileValuesScope arquivo(slots);
    gModulo = "Des";
    if (!moduloAceito(slots, "Des") || !angulo(17, 12, 45))
        return false;
    if (!slots[320].empty() && !angulo(320, 12, 45))
        return false;
    if (!angulo(12, 0, 45))
        return false;
    // The thickness, the tip and chamfer-start diameters, the root diameter
    // and the tool tip radius within the limits their boxes show after the
    // steps before them, each box worked out as its step does (the tip: the
    // pointed tip of the profile shift the thickness gives; the chamfer
    // start: from the usable tip the tip's chamfer leaves up to the tip).
    const dialogs::CaixaEspessura espessura = dialogs::caixaEspessura();
    if (!dentroDaCaixa(slots, 169, espessura.limites.texto0, espessura.limites.texto1, "Des", {131, 118, 17, 12}))
        return false;
    dialogs::sOkEspessura(gGeo.gEspessura1);
    gEstado.gModoDiamCab = 0;
    const dialogs::CaixaDiamCab ponta = dialogs::caixaDiamCab();
    if (!dentroDaCaixa(slots, 44, ponta.limites.texto0, ponta.limites.texto1, "Des", {131, 118, 17, 12, 169}))
        return false;
    gEstado.gModoDiamCab = 1;
    const float chanfroArquivo = gGeo.gDiamUtilCab1;
    const dialogs::CaixaDiamCab chanfro = dialogs::caixaDiamCab();
    if (!dentroDaCaixa(slots, 53, chanfro.limites.texto0, chanfro.limites.texto1, "Des", {131, 118, 17, 12, 169, 44}))
        return false;
    dialogs::guardaDiamCab(5, chanfroArquivo);
    const dialogs::CaixaDiamPe pe = dialogs::caixaDiamPe();
    if (!dentroDaCaixa(slots, 50, pe.limites.texto0, pe.limites.texto1, "Des", {131, 118, 17, 12, 169, 53}))
        return false;
    dialogs::sOkDiamPe(gGeo.gDiamPe1);
    dialogs::sAtivaRCrista();
    // OK keeps a radius of 0 as 1E-05.
    const double rk = valor(154);
    if (std::isfinite(rk) && rk >= 0 && rk <= 1e-5)
        return true;
    return dentroDaCaixa(slots, 154, "0.000", num::formatMask(dialogs::fLimiteRCrista(), "#0.000"), "Des",
                         {131, 118, 17, 12, 169, 50});
}

RestoreView sRestauraDes()
{
    RestoreView v;
    v.moduleKey = "Des";
    v.toolbarButton = 31;
    gModulo = "Des";
    // No configuration step, no status panel: all hidden, as the module's
    // start hides them.
    hideStatusPanels(1, 12);
    auto& g = gGeo;
    // What the module's dialogs work out on the way and the file does not
    // hold: the profile shift the thickness box's OK derives from the
    // thickness, the transverse pressure angle, the reference and base
    // circles as the tip box works them out (the generation and the view's
    // centre read them).
    g.gDesloc1 = dialogs::deslocDeEspessura(g.gEspessura1);
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
    dialogs::diamPontaRoda(0);
    g.gRaioRef1 = g.gDiamRef1 / 2;
    CaixaRestauro c("frmDes", "cmdDesAltera");
    c.rotulo(0, num::generalText(g.gNumDentes1));
    c.rotulo(1, g.gModuloNormal, "#0.000");
    c.angulo(2, 2, g.gAnguloPressao, gUnidAng.gUnidAngPressao, "Angulo de perfil normal");
    // The hob's flank angle as its dialog's OK leaves it; a file written
    // before it was kept generates with the pressure angle, as before.
    auto& f = gPerfilRef;
    if (!gDadosProjeto[320].empty()) {
        c.angulo(3, 3, f.gAnguloPressaoFerr, gUnidAng.gUnidadeAngFlanco, "Ângulo do Flanco normal");
        f.gUsaPerfilFerr = dialogs::usesToolProfile(g.gAnguloPressao, f.gAnguloPressaoFerr);
        f.gAnguloFerr1 = f.gAnguloPressaoFerr;
        f.gAnguloProtuberancia = f.gAnguloPressaoFerr;
    } else {
        c.rotulo(3, "");
        f.gAnguloPressaoFerr = g.gAnguloPressao;
        f.gUsaPerfilFerr = 0;
    }
    c.angulo(4, 4, g.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice");
    c.rotulo(5, g.gEspessura1, "#0.000");
    c.rotulo(6, g.gDiamCabeca1, "#0.000");
    c.rotulo(7, g.gDiamUtilCab1, "#0.000");
    c.rotulo(8, g.gDiamPe1, "#0.000");
    c.rotulo(9, gPerfilRef.gRaioCrista1, "#0.000");
    c.habilita(9);
    c.aplica();
    sGeraPerfis(g.gAnguloHelice, g.gAnguloPressao, 0);
    return v;
}

} // namespace zarv::project
