#include "core/project/RestoreFit.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/ProfileGeneration.h"
#include "core/modules/BacklashInfluences.h"
#include "core/modules/FitScreen.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/ThicknessAllowance.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::project {

namespace {

// A data box of the restore: its labels and step buttons.
struct Caixa {
    const char* janela;
    const char* botoes;
    workflow::UiEdits e;

    void label(int i, const std::string& t) { e.caption(janela, "lblCxDados", i, t); }
    void angle(int i, int botao, float valor, int unidade, const char* raiz)
    {
        if (auto row = angleRow(valor, unidade, raiz)) {
            label(i, row->text);
            e.caption(janela, botoes, botao, row->caption);
        }
    }
    // Labels 0 to 6, the same in both boxes: teeth, module, angles, shifts.
    void par()
    {
        const auto& g = gGeo;
        label(0, num::formatMask(g.gNumDentes1, "##0"));
        label(1, num::formatMask(g.gNumDentes2, "##0"));
        label(2, num::formatMask(g.gModuloNormal, "#0.000"));
        angle(3, 2, g.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice");
        angle(4, 3, g.gAnguloPressao, gUnidAng.gUnidAngPressao, "Angulo de perfil normal");
        label(5, num::formatMask(g.gDesloc1, "0.000"));
        label(6, num::formatMask(g.gDesloc2, "0.000"));
    }
    void habilita(int ultimo)
    {
        for (int b = 0; b <= ultimo; ++b) e.enabled(janela, botoes, b, true);
    }
};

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
    materiaisDoArquivo();
    paineisTermicos();
    workflow::sPreencheStatusAjuste();

    const auto& g = gGeo;
    const auto& aj = gDadosAjuste;
    Caixa c{"frmAjuste", "cmdAjusteAltera", {}};
    c.par();
    c.label(7, num::formatMask(g.gDistCentros, "####0.000"));
    c.label(8, num::formatMask(g.gLarguraDentado, "###0.000"));
    c.label(9, num::formatMask(aj.gDistMancais, "0.000"));
    c.label(10, num::formatMask(gDadosTol.gQualidade, "##0"));
    c.label(11, num::formatMask(aj.gErroCruzamento, "0.000"));
    c.label(12, num::formatMask(aj.gExcentricidade, "0.000"));
    c.label(13, num::formatMask(aj.gElasticidade, "0.000"));
    c.label(14, num::formatMask(gEntCap.gTemperaturaRodas, "##0"));
    c.label(15, "Barra de Status");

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
    gDadosAjuste.gTextoClasse1 = std::to_string(c1 + 21);
    gDadosAjuste.gTextoClasse2 = std::to_string(c2 + 21);
    gDadosAjuste.gTextoAa = std::to_string(std::min<int>(aj.gIndiceAa, 3) + 5 + adendoAa(tol.gQualidade));
    c.label(16, tol.gIndiceAfast1 + "/" + gDadosAjuste.gIndiceAfast2 + "/" + gDadosAjuste.gTextoClasse1 + "/" +
                    gDadosAjuste.gTextoClasse2 + "/" + gDadosAjuste.gTextoAa);
    c.habilita(14);
    workflow::applyEdits(c.e);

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

    auto& g = gGeo;
    auto& aj = gDadosAjuste;
    Caixa c{"frmJogo", "cmdJogoAltera", {}};
    c.par();
    c.label(7, num::formatMask(aj.gDistCentrosMin, "###0.000"));
    c.label(8, num::formatMask(aj.gDistCentrosMax, "###0.000"));
    c.label(9, num::formatMask(g.gLarguraDentado, "###0.000"));
    c.label(10, num::formatMask(aj.gDistMancais, "0.000"));
    c.label(11, num::formatMask(gDadosTol.gQualidade, "##0"));
    c.label(12, num::formatMask(aj.gErroCruzamento, "0.000"));
    c.label(13, num::formatMask(aj.gExcentricidade, "0.000"));
    c.label(14, num::formatMask(aj.gElasticidade, "0.000"));
    c.label(15, num::formatMask(gEntCap.gTemperaturaRodas, "##0"));
    c.label(16, "Barra de Status");
    c.label(17, num::formatMask(g.gEspessuraMin1, "###0.000"));
    c.label(18, num::formatMask(g.gEspessura1, "###0.000"));
    c.label(19, num::formatMask(g.gEspessuraMin2, "###0.000"));
    c.label(20, num::formatMask(g.gEspessura2, "###0.000"));
    c.habilita(15);
    workflow::applyEdits(c.e);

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

    g.gDistCentros = (aj.gDistCentrosMin + aj.gDistCentrosMax) / 2;
    aj.gAfastDistCentros = (aj.gDistCentrosMax - aj.gDistCentrosMin) / 2;
    deriveThicknessAllowances();
    gDadosTol.gTolEspessura[0] = num::toInt16((g.gEspessura1 - g.gEspessuraMin1) * 1000.0f);
    gDadosTol.gTolEspessura[1] = num::toInt16((g.gEspessura2 - g.gEspessuraMin2) * 1000.0f);

    platform::windows().show("frmResultGeral");
    return v;
}

RestoreView sRestauraDes()
{
    RestoreView v;
    v.moduleKey = "Des";
    v.toolbarButton = 31;
    gModulo = "Des";
    const auto& g = gGeo;
    Caixa c{"frmDes", "cmdDesAltera", {}};
    c.label(0, num::generalText(g.gNumDentes1));
    c.label(1, num::formatMask(g.gModuloNormal, "#0.000"));
    c.angle(2, 2, g.gAnguloPressao, gUnidAng.gUnidAngPressao, "Angulo de perfil normal");
    c.angle(4, 4, g.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice");
    c.label(5, num::formatMask(g.gEspessura1, "#0.000"));
    c.label(6, num::formatMask(g.gDiamCabeca1, "#0.000"));
    c.label(7, num::formatMask(g.gDiamUtilCab1, "#0.000"));
    c.label(8, num::formatMask(g.gDiamPe1, "#0.000"));
    c.label(9, num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"));
    c.habilita(9);
    workflow::applyEdits(c.e);
    sGeraPerfis(g.gAnguloHelice, g.gAnguloPressao, 0);
    return v;
}

} // namespace zarv::project
