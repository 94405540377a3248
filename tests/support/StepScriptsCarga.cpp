// The step scripts of the fit ("Ajuste"), backlash ("Jogo"), complete
// geometry ("cgc") and load-capacity ("ccc") modules, as data for the
// round-trip generator (see StepScripts.h): each step reads the limits its
// dialog shows and its suggestion through the core functions the dialog
// calls, and runs the dialog's OK effect.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/fit/BacklashInfluences.h"
#include "core/fit/CentreDistanceLimits.h"
#include "core/fit/FitResults.h"
#include "core/fit/FitScreen.h"
#include "core/fit/InfluenceDialogs.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/math/PairGeometry.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/PairBoxTables.h"
#include "core/pair/PairDialogs.h"
#include "core/pair/ResultGeo.h"
#include "core/pair/SetupCGC.h"
#include "core/pair/ToolTipRoot.h"
#include "core/pair/ToothHeight.h"
#include "core/pair/Qualidade.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/UiEdits.h"
#include "support/StepScripts.h"

namespace zarv::test::roteiros {

namespace {

using comuns::comoMostrado;
using comuns::gravaSlots;
using comuns::mostrada;
using comuns::umValor;

Oferta lista(int de, int ate, std::optional<double> sugestao = std::nullopt)
{
    Oferta o = comuns::escolha(de, ate);
    o.sugestao = sugestao;
    return o;
}

// ---- the backlash influences (frmDistManc, frmErroCruz, frmExcentr, frmElastic) ----

Passo influencia(ajuste::Influencia qual)
{
    Passo p;
    switch (qual) {
    case ajuste::Influencia::DistManc: p.janela = "frmDistManc"; p.nomes = {"L"}; break;
    case ajuste::Influencia::ErroCruz: p.janela = "frmErroCruz"; p.nomes = {"fSb"}; break;
    case ajuste::Influencia::Excentr: p.janela = "frmExcentr"; p.nomes = {"fB"}; break;
    case ajuste::Influencia::Elastic: p.janela = "frmElastic"; p.nomes = {"fE"}; break;
    }
    p.quantos = [] { return 1; };
    p.oferta = [qual](int, const Valores&) -> std::optional<Oferta> {
        Oferta o;
        ajuste::LimitesInfluencia l;
        switch (qual) {
        case ajuste::Influencia::DistManc:
            // The dialog shows the lower limit plain and "10000" as the upper.
            l = ajuste::fLimitesDistManc();
            o.inferior = num::parseNumber(num::generalText(l.inferior));
            o.superior = 10000;
            o.casas = 3;
            break;
        case ajuste::Influencia::ErroCruz:
            l = ajuste::fLimitesCruzamento();
            o = mostrada(l.inferior, l.superior, "0.000", 3);
            o.inferior = std::max(o.inferior, 0.001);  // the dialog refuses 0
            break;
        case ajuste::Influencia::Excentr:
            l = ajuste::fAtivaExcentricidade();
            o = mostrada(l.inferior, l.superior, "0.000", 3);
            break;
        case ajuste::Influencia::Elastic:
            l = ajuste::fLimitesElasticidade();
            o = mostrada(l.inferior, l.superior, "0.000", 3);
            break;
        }
        o.sugestao = num::parseNumber(qual == ajuste::Influencia::Elastic ? num::formatMask(l.sugestao, "0.000")
                                                                           : num::generalText(l.sugestao));
        return o;
    };
    p.ok = [qual](const Valores& v, const std::vector<bool>&) {
        ajuste::sOkInfluencia(qual, static_cast<float>(v[0]));
    };
    if (qual == ajuste::Influencia::Excentr)
        p.emVigor = [](int, double registro) { gDadosAjuste.gExcentricidade = static_cast<float>(registro); };
    return p;
}

SaidaGeometria calculaGeometria() { return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida; }

// The quality: one of the grades 3 to 12, the suggested one focused.
Passo qualidade()
{
    return umValor(
        "frmQualidade", "Q",
        []() -> std::optional<Oferta> {
            return lista(3, 12, dialogs::fQualidadeSugerida());
        },
        [](double v) {
            dialogs::sAplicaQualidade(static_cast<int>(v), false, calculaGeometria);
        });
}

// The highest wheel temperature, -25 to 150 degrees in whole degrees.
Passo temperatura()
{
    Passo p;
    p.janela = "frmTemperatura";
    p.nomes = {"T"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        Oferta o;
        o.inferior = -25;
        o.superior = 150;
        o.casas = 0;
        o.sugestao = 50;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkTemperatura(v[0]); };
    return p;
}

// The temperatures as the thermal dialog's activation leaves them.
ajuste::TemperaturasJogo temperaturasAtivadas()
{
    ajuste::TemperaturasJogo t(gEntCap.gTemperaturaRodas);
    auto guardado = [](int slot, float v) -> std::optional<double> {
        return gDadosProjeto[static_cast<std::size_t>(slot)].empty() ? std::nullopt : std::optional<double>(v);
    };
    const auto& aj = gDadosAjuste;
    t.ativa(guardado(176, aj.gTempRodaMedia), guardado(110, aj.gTempCaixaMedia), guardado(174, aj.gTempCaixaMax));
    return t;
}

// The thermal dialog: the three bars (the highest housing temperature, the
// housing and the wheel temperature at the same instant), then the materials
// of the driving wheel, the driven wheel and the housing (0 cast iron,
// 1 steel, 2 light metal). Each bar pulls the highest housing temperature as
// it moves, so what a bar ends at depends on where the others stand (the
// window shows the values in force when it opens): the user sets the wheel
// and the housing temperature of the instant first, then the highest
// housing temperature within the band their difference leaves it. Moved
// first, that bar would end elsewhere from the positions of a pass before
// than from the defaults of a first showing.
Passo diferencaTemperatura()
{
    Passo p;
    p.janela = "frmDifTemperat";
    p.nomes = {"TCmax", "TCmd", "TRmd", "material roda 1", "material roda 2", "material caixa"};
    p.quantos = [] { return 6; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i >= 3) {
            const int slot = i == 3 ? 182 : i == 4 ? 183 : 107;
            const int indice = ajuste::fIndiceMaterialSlot(slot);
            return lista(0, 2, indice >= 0 ? std::optional<double>(indice) : std::nullopt);
        }
        ajuste::TemperaturasJogo t(gEntCap.gTemperaturaRodas);
        t.padrao();
        return lista(ajuste::TemperaturasJogo::kMin, ajuste::TemperaturasJogo::kMax,
                     i == 0 ? t.tcMax : i == 1 ? t.tcMd : t.trMd);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        ajuste::TemperaturasJogo t = temperaturasAtivadas();
        t.defineTRmd(static_cast<int>(v[2]));
        t.defineTCmd(static_cast<int>(v[1]));
        t.defineTCmax(static_cast<int>(v[0]));
        ajuste::sOkDifTemperat(t, static_cast<int>(v[3]), static_cast<int>(v[4]), static_cast<int>(v[5]));
        workflow::sPreencheStatusAjuste();
    };
    return p;
}

// The fit screen: the series of the upper thickness deviation of each wheel
// (0 to 10, "a" to "h"), the tolerance series of each (0 to 9, 21 to 30) and
// the entry of the centre-distance grade (0 to 3); the activation's choice
// is the suggestion.
Passo telaAjuste()
{
    Passo p;
    p.janela = "frmTelaAjuste";
    p.nomes = {"afastamento 1", "afastamento 2", "classe 1", "classe 2", "Aa"};
    p.quantos = [] { return 5; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const ajuste::TelaAjuste t = dialogs::provisional([] {
            ajuste::TelaAjuste a;
            a.ativa();
            return a;
        });
        switch (i) {
        case 0: return lista(0, 10, t.afast[0]);
        case 1: return lista(0, 10, t.afast[1]);
        case 2: return lista(0, 9, t.classe[0]);
        case 3: return lista(0, 9, t.classe[1]);
        default: return lista(0, 3, t.aa);
        }
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        ajuste::TelaAjuste t;
        t.ativa();
        t.selecionaAfast(0, static_cast<int>(v[0]));
        t.selecionaAfast(1, static_cast<int>(v[1]));
        t.selecionaClasse(0, static_cast<int>(v[2]));
        t.selecionaClasse(1, static_cast<int>(v[3]));
        t.selecionaAa(static_cast<int>(v[4]));
        t.ok();
    };
    return p;
}

// The limits of the working centre distance of "Jogo": the lower, then the
// upper. Both fields show the same limits; OK refuses an upper below the
// lower with its message, so the walk draws the upper from the lower up.
Passo distanciaMaxMin()
{
    Passo p;
    p.janela = "frmDistCentMaxMin";
    p.nomes = {"a inferior", "a superior"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const float aa = gDadosAjuste.gAfastDistCentros;
        const ajuste::LimitesDistCentMaxMin l = dialogs::provisional([] { return ajuste::fAtivaDistCentMaxMin(); });
        const ajuste::SugestaoDistCent s = dialogs::provisional([] { return ajuste::fSugestaoDistCentMaxMin(); });
        gDadosAjuste.gAfastDistCentros = aa;
        Oferta o = mostrada(l.inferior, l.superior, "####0.000", 3);
        o.sugestao = comoMostrado(i == 0 ? s.inferior : s.superior, "#####0.000");
        if (i == 1)
            o.inferior = std::max(o.inferior, v[0]);
        return o;
    };
    p.recusa = [](const Valores& v) -> std::optional<std::string> {
        if (ajuste::fDistCentMaxMinAceita(static_cast<float>(v[0]), static_cast<float>(v[1])))
            return std::nullopt;
        return std::string(ajuste::kMsgLimitesCruzados);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        ajuste::sOkDistCentMaxMin(static_cast<float>(v[0]), static_cast<float>(v[1]));
    };
    return p;
}

// The thickness limits of a wheel of "Jogo" (the lower, then the upper from it).
Passo espessuraMaxMin(int roda)
{
    Passo p;
    p.janela = "frmEspesMaxMin";
    p.nomes = {"Sn mín " + std::to_string(roda), "Sn máx " + std::to_string(roda)};
    p.seleciona = [roda] { gEstado.gRodaMaxMin = static_cast<int16_t>(roda); };
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::Limites2 l = dialogs::provisional([&] {
            return i == 0 ? dialogs::fLimitesEspMaxMinInferior() : dialogs::fLimitesEspMaxMinSuperior(v[0]);
        });
        Oferta o = mostrada(l.inferior, l.superior, "##0.000", 3);
        o.alterar = dialogs::kAlterarEspMaxMin;  // a tooth of no positive thickness
        const dialogs::Limites2 s = dialogs::provisional([] { return dialogs::fSugestaoEspMaxMin(); });
        o.sugestao = comoMostrado(i == 0 ? s.inferior : s.superior, "##0.000");
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        gEstado.gCaixaAtual = 0;
        gEstado.gRodaAtual = 1;  // the last field in focus
        dialogs::sArmazenaEspMaxMin(static_cast<float>(v[0]), static_cast<float>(v[1]));
        const bool roda2 = dialogs::fRoda2MaxMin();
        const float inferior = roda2 ? gGeo.gEspessuraMin2 : gGeo.gEspessuraMin1;
        const float superior = roda2 ? gGeo.gEspessura2 : gGeo.gEspessura1;
        if (const dialogs::OkRow* row = dialogs::okEspMaxMin())
            dialogs::sGravaSlotsOk(*row, dialogs::slotText(inferior), dialogs::slotText(superior));
    };
    return p;
}


// ---- "cgc" ------------------------------------------------------------------------

// frmCGCFuncao: the function (line 1 of the setup, the option of the case),
// then the other seven lines in the order of the setup file: the
// transmission type, the flank-line modification, the function group, the
// test group, the protuberance, the master gear's quality and the system
// (gear pair or pinion and rack). The rack is offered with function 0 only
// (the window then disables the others), the type with a gear pair only: the
// gear pair's rule enables the types whatever the function, so function 0,
// which selects type 0 and disables them, takes any type once the gear pair
// is selected after it (on showing a stored function 0, or by a click).
Passo configuracaoCGC(int funcao, std::optional<int> sistema = std::nullopt)
{
    Passo p;
    p.janela = "frmCGCFuncao";
    p.nomes = {"cremalheira", "tipo", "modificação da hélice", "grupo de função", "grupo de ensaio", "protuberância",
               "qualidade master"};
    p.quantos = [] { return 7; };
    p.oferta = [funcao, sistema](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::ConfigCGC padrao = dialogs::kPadraoCGC;
        switch (i) {
        case 0:
            if (sistema)
                return lista(*sistema, *sistema, *sistema);
            return lista(0, funcao == 0 ? 1 : 0, padrao.cremalheira);
        case 1: return lista(0, v[0] == 1 ? 0 : 2, padrao.tipo);
        case 2: return lista(0, 3, padrao.modifHelice);
        case 3: return lista(0, 3, padrao.grupoFuncao);
        case 4: return lista(0, 2, padrao.grupoEnsaio);
        case 5: return lista(0, 1, padrao.protuberancia);
        default: return lista(1, 4, padrao.master);
        }
    };
    p.ok = [funcao](const Valores& v, const std::vector<bool>&) {
        dialogs::ConfigCGC c;
        c.funcao = funcao;
        c.cremalheira = static_cast<int>(v[0]);
        c.tipo = static_cast<int>(v[1]);
        c.modifHelice = static_cast<int>(v[2]);
        c.grupoFuncao = static_cast<int>(v[3]);
        c.grupoEnsaio = static_cast<int>(v[4]);
        c.protuberancia = static_cast<int>(v[5]);
        c.master = static_cast<int>(v[6]);
        dialogs::sGravaSetupCGC(c);
        workflow::sMontaCaixaDadosCGC();
    };
    return p;
}

// The tooth-height factors of both wheels (the protuberance fields take
// their empty value: no finishing allowance, the angle of the pressure angle).
Passo fatorKa()
{
    Passo p;
    p.janela = "frmFatorKa";
    p.nomes = {"ka1", "ka2"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const dialogs::KaLimits k = dialogs::provisional([i] {
            const dialogs::ToothHeightPair par = dialogs::toothHeightPairFromState();
            return i == 0 ? dialogs::kaLimitsWheel1(par) : dialogs::kaLimitsWheel2(par);
        });
        Oferta o = mostrada(k.lower, k.upper, "0.000", 3);
        o.sugestao = comoMostrado(k.suggestion, "0.000");
        if (!k.ok)
            o.aviso = dialogs::kMsgGeometriaImpossivel;  // the window's message on the field's focus
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const dialogs::ToothHeightPair par = dialogs::toothHeightPairFromState();
        dialogs::ToothHeightEntry e;
        e.wheel1 = dialogs::kaLimitsWheel1(par);
        e.wheel2 = dialogs::kaLimitsWheel2(par);
        e.ka1 = static_cast<float>(v[0]);
        e.ka2 = static_cast<float>(v[1]);
        dialogs::acceptToothHeights(e);
        gravaSlots(dialogs::toothHeightOkTable());
    };
    return p;
}

// The tool's tip radii of both wheels, then the "largest" boxes of each
// (ticked: the field takes the upper limit).
Passo raiosCrista()
{
    Passo p;
    p.janela = "frmRaiosCristas";
    p.nomes = {"rk1", "rk2", "máximo rk1", "máximo rk2"};
    p.quantos = [] { return 4; };
    auto limites = [](int i) {
        const float anterior = static_cast<float>(num::parseNumber(gDadosProjeto[i == 0 ? 154 : 155]));
        return dialogs::provisional([&] { return dialogs::tipRadiusLimits(i, anterior); });
    };
    p.oferta = [limites](int i, const Valores&) -> std::optional<Oferta> {
        if (i >= 2)
            return lista(0, 1, 0);
        const dialogs::TipRadiusLimits l = limites(i);
        Oferta o = mostrada(l.lower, l.upper, "0.000", 3);
        o.sugestao = comoMostrado(dialogs::tipRadiusSuggestion(gGeo.gModuloNormal, l.largest), "#0.000");
        return o;
    };
    p.ok = [limites](const Valores& v, const std::vector<bool>&) {
        const dialogs::TipRadiusLimits l1 = limites(0), l2 = limites(1);
        const bool max1 = v[2] == 1, max2 = v[3] == 1;
        const double rk1 = max1 ? comoMostrado(l1.upper, "#0.###") : v[0];
        const double rk2 = max2 ? comoMostrado(l2.upper, "#0.###") : v[1];
        dialogs::sOkRaiosCrista(rk1, rk2, max1, max2, l1.upper, l2.upper);
        const auto& f = gPerfilRef;
        gravaSlots(dialogs::tipRadiusOkTable(), dialogs::slotText(f.gRaioCrista1), dialogs::slotText(f.gRaioCrista2));
    };
    return p;
}

// The root diameters (of the rack: the offset of its root line). In "cgc"
// leaving each field (wheel 1, then wheel 2, before "&OK") has already
// reduced a radius that does not cut the field's default root, as the box's
// message says. A radius that does not cut the root typed is changed to the
// largest that does, as the box's question offers ("Sim").
Passo diametrosPe()
{
    Passo p;
    p.janela = "frmDiamPes";
    p.nomes = {"df1", "df2"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const dialogs::RootLimits r = dialogs::provisional([i] { return dialogs::rootDiameterLimits(i); });
        Oferta o = mostrada(r.lower, r.upper, "####0.000", 3);
        o.sugestao = comoMostrado(dialogs::provisional([i] { return dialogs::rootDiameterSuggestion(i, false); }), "####0.000");
        if (!r.ok)
            o.aviso = dialogs::kMsgGeometriaImpossivel;  // the window's message on the field's focus
        return o;
    };
    // A wheel with no root above 0 takes no value (the same message).
    p.recusa = [](const Valores&) -> std::optional<std::string> {
        for (int i = 0; i < 2; ++i)
            if (!dialogs::provisional([i] { return dialogs::rootDiameterLimits(i); }).ok)
                return std::string(dialogs::kMsgGeometriaImpossivel);
        return std::nullopt;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const double df1 = v[0], second = v[1];
        const bool rack = dialogs::rackSetUp();
        const dialogs::RackRoot rr = dialogs::rackRootFromOffset(static_cast<float>(second));
        const double df2 = rack ? rr.df2 : second;
        std::array<float, 2> radius{gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2};
        for (int w = 0; w < 2; ++w)
            if (const dialogs::RaioAoSairDiamPe t = dialogs::fRaioAoSairDiamPe(w); t.reduz)
                radius[static_cast<std::size_t>(w)] = t.maior;
        for (int w = 0; w < 2; ++w) {
            const float maior = dialogs::largestRadiusForRoot(w, w == 0 ? df1 : df2);
            if (!dialogs::radiusFits(radius[static_cast<std::size_t>(w)], maior))
                radius[static_cast<std::size_t>(w)] = maior;
        }
        dialogs::sOkDiamPes(df1, second, rack, rr, radius);
        gravaSlots(dialogs::rootDiameterOkTable(), num::exactText(gGeo.gDiamPe1), num::exactText(gGeo.gDiamPe2));
    };
    return p;
}

// The geometry's result window as its edits fill it.
std::string telaCGC()
{
    workflow::UiEdits e;
    results::sPreencheResultGeo(e);
    std::ostringstream s;
    for (const workflow::ControlEdit& c : e.controls)
        if (c.caption)
            s << c.control << "(" << c.index << ")=" << *c.caption << "\n";
    return s.str();
}

std::string linhas(const auto& textos)
{
    std::string s;
    for (const auto& t : textos)
        s += t + "\n";
    return s;
}

// The fit's result window and the fit screen's backlash and verdicts.
std::string telaAjusteResultados()
{
    std::string s = linhas(ajuste::sCalculaResultAjuste());
    s += linhas(ajuste::fTextosJogos());
    for (const ajuste::Veredicto& v : ajuste::fAnalisaAjuste())
        s += v.texto + "|" + v.icone + "\n";
    return s;
}

// The one option of "Ajuste" or "Jogo": the module set, no steps yet.
Roteiro roteiroDeAjuste(const std::string& modulo, const char* extensao)
{
    Roteiro t;
    t.modulo = modulo;
    t.opcao = 0;
    t.extensao = extensao;
    t.inicia = [modulo] { gModulo = modulo; };
    return t;
}

// The influences on the backlash, the quality and the temperatures, in the
// order both fit modules' data boxes run them.
void juntaInfluencias(std::vector<Passo>& passos)
{
    passos.push_back(influencia(ajuste::Influencia::DistManc));
    passos.push_back(qualidade());
    passos.push_back(influencia(ajuste::Influencia::ErroCruz));
    passos.push_back(influencia(ajuste::Influencia::Excentr));
    passos.push_back(influencia(ajuste::Influencia::Elastic));
    passos.push_back(temperatura());
    passos.push_back(diferencaTemperatura());
}

} // namespace

Passo passoFatorKa() { return fatorKa(); }
Passo passoRaiosCrista() { return raiosCrista(); }
Passo passoDiametrosPe() { return diametrosPe(); }
Passo passoTemperatura() { return temperatura(); }
Passo passoQualidade() { return qualidade(); }

std::vector<Roteiro> roteirosAjuste()
{
    Roteiro t = roteiroDeAjuste("Ajuste", "aje");
    for (Passo (*j)() : {comuns::numeroDentes, comuns::moduloNormal, comuns::anguloHelice, comuns::anguloPressao, comuns::deslocamento, comuns::distanciaCentros, comuns::extensaoContato})
        t.passos.push_back(j());
    juntaInfluencias(t.passos);
    t.passos.push_back(telaAjuste());
    t.tela = telaAjusteResultados;
    return {t};
}

std::vector<Roteiro> roteirosJogo()
{
    Roteiro t = roteiroDeAjuste("Jogo", "jef");
    for (Passo (*j)() : {comuns::numeroDentes, comuns::moduloNormal, comuns::anguloHelice, comuns::anguloPressao, comuns::deslocamento})
        t.passos.push_back(j());
    t.passos.push_back(distanciaMaxMin());
    t.passos.push_back(comuns::extensaoContato());
    juntaInfluencias(t.passos);
    t.passos.push_back(espessuraMaxMin(1));
    t.passos.push_back(espessuraMaxMin(2));
    return {t};
}

namespace {

// The script of a function of "cgc"; the system chosen in the first window
// (0 the gear pair, 1 pinion and rack), or either.
Roteiro roteiroCGC(int funcao, std::optional<int> sistema)
{
    // The function of step 5 by the function of frmCGCFuncao.
    static Passo (*const kPasso5[])() = {comuns::deslocamento, comuns::somaDeslocamentos, comuns::distanciaCentros,
                                          comuns::propriedade};
    Roteiro t;
    t.modulo = "cgc";
    t.opcao = funcao;
    if (sistema)
        t.variante = *sistema == 0 ? "par" : "cremalheira";
    t.extensao = "cgc";
    t.inicia = [] { gModulo = "cgc"; };
    t.passos.push_back(configuracaoCGC(funcao, sistema));
        for (Passo (*j)() : {comuns::numeroDentes, comuns::anguloPressao, comuns::moduloNormal, comuns::anguloHelice})
            t.passos.push_back(j());
    t.passos.push_back(kPasso5[funcao]());
    t.passos.push_back(fatorKa());
    t.passos.push_back(comuns::diametrosUteisCabeca());
    t.passos.push_back(raiosCrista());
    t.passos.push_back(diametrosPe());
    // The thickness box in the pair layout its router shows.
    t.passos.push_back(comuns::espessurasPar());
    t.passos.push_back(comuns::extensaoContato());
    t.passos.push_back(qualidade());
    t.tela = telaCGC;
    return t;
}

} // namespace

std::vector<Roteiro> roteirosCGC()
{
    std::vector<Roteiro> r;
    for (int funcao = 0; funcao < 4; ++funcao)
        r.push_back(roteiroCGC(funcao, std::nullopt));
    return r;
}

std::vector<Roteiro> roteirosCGCPorSistema()
{
    std::vector<Roteiro> r;
    for (int funcao = 0; funcao < 4; ++funcao)
        r.push_back(roteiroCGC(funcao, 0));
    r.push_back(roteiroCGC(0, 1));
    // The thickness box of functions 1 to 3 starts from the lowest shift the
    // shift box of an earlier calculation left (function 0 sets it; a fresh
    // program has 0): the walk starts after one that left the lowest the
    // box shows, so that every file a session writes is one of its walks.
    for (Roteiro& t : r)
        if (t.opcao != 0)
            t.inicia = [] {
                gModulo = "cgc";
                gGeo.gDeslocLimite = static_cast<float>(dialogs::kDeslocMinimo);
            };
    return r;
}

} // namespace zarv::test::roteiros
