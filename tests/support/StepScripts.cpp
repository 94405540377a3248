#include "support/StepScripts.h"

#include <cmath>
#include <map>

#include "core/analysis/AnalysisInputs.h"
#include "core/math/ChamferBall.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/AngleOkTables.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/HelixStandards.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::test::roteiros {

namespace {

using dialogs::slotText;

// The limits as the dialog's range check reads them: the texts shown.
Oferta mostrada(const std::string& inferior, const std::string& superior, int casas)
{
    Oferta o;
    o.inferior = num::parseNumber(inferior);
    o.superior = num::parseNumber(superior);
    o.casas = casas;
    return o;
}
Oferta mostrada(double inferior, double superior, const char* mascara, int casas)
{
    const dialogs::ShownLimits s = dialogs::showLimits(inferior, superior, mascara);
    return mostrada(s.lower, s.upper, casas);
}

Oferta escolha(int de, int ate)
{
    Oferta o;
    o.inferior = de;
    o.superior = ate;
    o.casas = 0;
    o.escolha = true;
    return o;
}

// An angle step: value 0 its format (0 decimal degrees, 1 degrees-minutes-
// seconds, 2 radians), value 1 the angle in degrees within the limits shown in
// decimal degrees; the angle is typed in the chosen format.
Oferta ofertaAngulo(const dialogs::AngleLimits& l, std::optional<double> sugestao)
{
    const dialogs::AngleLimitTexts t = dialogs::limitTexts(l, 0);
    Oferta o = mostrada(t.lower, t.upper, 5);
    o.sugestao = sugestao;
    return o;
}

// The angle as the field holds it after it was typed in format f: the radians
// OK stores.
std::optional<float> anguloDigitado(int formato, double graus)
{
    const std::string texto = dialogs::angleTextFromDegrees(graus, formato);
    return dialogs::storedAngle(formato, texto, texto);
}

// ---- the dialogs ------------------------------------------------------------------

Passo numeroDentes()
{
    Passo p;
    p.janela = "frmZ";
    p.nomes = {"z1", "z2"};
    p.quantos = [] { return dialogs::fZDoisValores() ? 2 : 1; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::LimitesCampo l = dialogs::fLimitesZ(i, i == 0 ? 0.0 : v[0]);
        return mostrada(l.inferior, l.superior, l.mascara, 0);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const double z2 = v.size() > 1 ? v[1] : 0.0;
        const dialogs::ValoresZ z = dialogs::sOkZ(dialogs::fAtivacaoZ().transmissaoIgual, v[0], z2, {});
        if (const dialogs::OkRow* row = dialogs::findOkRow(dialogs::okTableZ(), gModulo))
            dialogs::sGravaSlotsOk(*row, slotText(z.z1), slotText(z.z2));
    };
    return p;
}

Passo moduloNormal()
{
    Passo p;
    p.janela = "frmmodnorm";
    p.nomes = {"mn"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
        Oferta o = mostrada(l.inferior, l.superior, "#0.000", 3);
        o.sugestao = num::parseNumber(num::formatMask(l.sugestao, "#0.000"));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
        const float mn = static_cast<float>(v[0]);
        dialogs::sOkModuloNormal(l, mn);
        if (const dialogs::OkRow* row = dialogs::findOkRow(dialogs::okTableModulo(), gModulo))
            dialogs::sGravaSlotsOk(*row, slotText(mn), {});
    };
    return p;
}

Passo distanciaCentros()
{
    Passo p;
    p.janela = "frmDistC";
    p.nomes = {"a"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesCampo l = dialogs::fLimitesDistC();
        Oferta o = mostrada(l.inferior, l.superior, l.mascara, 3);
        if (!dialogs::fDistCSemSugestao())
            o.sugestao = num::parseNumber(num::formatMask(dialogs::fSugestaoDistC().valor, "#####0.000"));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>& s) {
        std::optional<dialogs::SugestaoDistC> sug;
        if (s[0])
            sug = dialogs::fSugestaoDistC();
        const float a = static_cast<float>(v[0]);
        dialogs::sOkDistC(sug ? &*sug : nullptr, a, false);
        if (const dialogs::OkRow* row = dialogs::findOkRow(dialogs::okTableDistC(), gModulo))
            dialogs::sGravaSlotsOk(*row, slotText(a), {});
    };
    return p;
}

dialogs::HelixCase casoHelice() { return {gModulo, gDadosJogo.gTipoTrem, gOpcoes.gOpcaoAngulos, false}; }

// The helix angle: format, angle, hand (0 right, 1 left). The suggestion is
// the nearest standard angle of the shaper window where the module offers the
// standard list.
Passo anguloHelice()
{
    Passo p;
    p.janela = "frmAngHelice";
    p.nomes = {"formato beta", "beta", "mão"};
    p.quantos = [] { return gPastas.gSetup[9] == "1" ? 2 : 3; };  // herringbone: no hand
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 2);
        if (i == 2)
            return escolha(0, 1);
        const dialogs::HelixCase c = casoHelice();
        const float sugerido = dialogs::helixSuggestedAngle(gEntCap.gMaxEspectro, gGeo.gModuloSugerido);
        float normal = gGeo.gModuloNormal;
        const dialogs::ShaperWindow w = dialogs::sJanelaShaper(gGeo.gModuloSugerido, sugerido, normal, gModulo);
        return ofertaAngulo(dialogs::helixAngleLimits(c),
                            dialogs::helixAssistantDegrees(c, w.nearestAngle, gGeo.gAnguloHelice1));
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int formato = static_cast<int>(v[0]);
        const float angulo = anguloDigitado(formato, v[1]).value_or(gGeo.gAnguloHelice);
        const bool crema = gGeo.gDentesCremalheiraRetos == 0 && angulo != 0;
        const bool direita = v.size() < 3 || v[2] == 0;
        dialogs::sOkAnguloHelice({angulo, formato, crema, direita});
    };
    return p;
}

Passo anguloPressao()
{
    Passo p;
    p.janela = "frmAngPressao";
    p.nomes = {"formato alfa", "alfa"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 2);
        return ofertaAngulo(dialogs::pressureAngleLimits(gModulo, gDadosJogo.gTipoTrem),
                            dialogs::kPressureAngleSuggestionDegrees);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int formato = static_cast<int>(v[0]);
        dialogs::sOkAngPressao(anguloDigitado(formato, v[1]), formato);
    };
    return p;
}

// The profile shifts: the range check of each field is fLimitesX(i); OK keeps
// the limits of the last field in focus (with x1 for x2 of a pair) and the
// last suggestion asked.
Passo deslocamento()
{
    Passo p;
    p.janela = "frmX";
    p.nomes = {"x1", "x2"};
    p.quantos = [] { return dialogs::fXDoisValores() ? 2 : 1; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::LimitesX l = dialogs::fLimitesX(i);
        Oferta o = mostrada(l.calculo.inferior, l.calculo.superior, l.calculo.mascara, 3);
        o.sugestao = num::parseNumber(dialogs::fSugestaoX(i, i == 0 ? std::string() : num::formatMask(v[0], "0.000")).texto);
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>& s) {
        const int n = static_cast<int>(v.size());
        std::optional<dialogs::SugestaoX> sug;
        for (int i = 0; i < n; ++i)
            if (s[static_cast<std::size_t>(i)])
                sug = dialogs::fSugestaoX(i, num::formatMask(v[0], "0.000"));
        const std::optional<double> x1 = n == 2 ? std::optional<double>(v[0]) : std::nullopt;
        const dialogs::LimitesX foco = dialogs::fLimitesX(n - 1, x1);
        dialogs::sOkX(sug ? &*sug : nullptr, &foco, v[0], n > 1 ? v[1] : 0.0);
        if (const dialogs::OkRow* row = dialogs::findOkRow(dialogs::okTableX(), gModulo))
            dialogs::sGravaSlotsOk(*row, {}, {});
    };
    return p;
}

Passo espessura()
{
    Passo p;
    p.janela = "frmEspessura";
    p.nomes = {"sn"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::CaixaEspessura c = dialogs::provisional([] { return dialogs::caixaEspessura(); });
        Oferta o = mostrada(c.limites.texto0, c.limites.texto1, 3);
        o.inferior = std::max(o.inferior, 0.001);  // a thickness must be positive
        o.sugestao = num::parseNumber(num::formatMask(dialogs::sugestaoEspessura(gGeo.gDesloc1, c.limites), "##0.000"));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        gEstado.gCaixaAtual = 1;
        const dialogs::CaixaEspessura c = dialogs::provisional([] { return dialogs::caixaEspessura(); });
        if (c.rodaAtual >= 0)
            gEstado.gRodaAtual = c.rodaAtual;
        const dialogs::OkRow* row = dialogs::okEspessura();
        if (!row)
            return;
        const float sn = static_cast<float>(v[0]);
        dialogs::sOkEspessura(sn);
        dialogs::sGravaSlotsOk(*row, slotText(sn), {});
    };
    return p;
}

// The tip thickness of wheel 1 outside the analysis: 0 up to the pointed tip.
Passo espessuraCabeca()
{
    Passo p;
    p.janela = "frmEspCab";
    p.nomes = {"Snca"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const auto superior = analysis::fSuperiorEspCab(analysis::fLimiteEspCab(0));
        if (!superior)
            return std::nullopt;
        return mostrada("0.000", dialogs::showLimits(0, *superior, "##0.000").upper, 3);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const float s = static_cast<float>(v[0]);
        analysis::sOkEspCab(s, 0);
        dialogs::sGravaSlotsOk(*analysis::okEspCab(), slotText(s), {});
    };
    return p;
}

Passo diametroCabeca()
{
    Passo p;
    p.janela = "frmDiamCab";
    p.nomes = {"da"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::CaixaDiamCab c = dialogs::provisional([] { return dialogs::caixaDiamCab(); });
        Oferta o = mostrada(c.limites.texto0, c.limites.texto1, 3);
        if (c.temSugestao)
            o.sugestao = num::parseNumber(num::formatMask(c.sugestao, "####0.000"));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int caso = dialogs::casoDiamCab();
        const float d = static_cast<float>(v[0]);
        const dialogs::OkRow* row = dialogs::okDiamCab();
        dialogs::caixaDiamCab();
        dialogs::guardaDiamCab(caso, d);
        const std::string slot1 = slotText(caso == 1 ? gGeo.gDiamCabeca1 : d);
        const std::string slot2 = caso == 5 ? slotText(gGeo.gAngCabeca1) : std::string();
        if (row)
            dialogs::sGravaSlotsOk(*row, slot1, slot2);
    };
    return p;
}

Passo anguloChanfro()
{
    Passo p;
    p.janela = "frmAngChanfro";
    p.nomes = {"formato chanfro", "ângulo do chanfro"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 2);
        double raiz = 0;
        if (gModulo == "Diametros")
            raiz = dialogs::chamferAngleRoot([](double x) { return fAngChanfro(x); });
        const dialogs::TableAngle mesa =
            dialogs::tableAngleSuggestion(gGeo.gLargura1, gGeo.gLargura2, gGeo.gAnguloHelice1, gGeo.gAnguloHelice2);
        const dialogs::ChamferSetup s = dialogs::chamferSetup(gModulo, gGeo.gAnguloPressao, gGeo.gRaioBase1,
                                                              gDadosDes.gDiamCabDesenho, raiz, mesa);
        return ofertaAngulo(s.limits, s.suggestionDegrees);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int formato = static_cast<int>(v[0]);
        const dialogs::TableAngle mesa =
            dialogs::tableAngleSuggestion(gGeo.gLargura1, gGeo.gLargura2, gGeo.gAnguloHelice1, gGeo.gAnguloHelice2);
        dialogs::sOkAngChanfro(anguloDigitado(formato, v[1]), formato, mesa.usefulWidth);
    };
    return p;
}

// The usable root diameter (the Diametros variant offers no suggestion).
Passo diametroPe()
{
    Passo p;
    p.janela = "frmDiamPe";
    p.nomes = {"dNf"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::CaixaDiamPe c = dialogs::provisional([] { return dialogs::caixaDiamPe(); });
        return mostrada(c.limites.texto0, c.limites.texto1, 3);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const float d = static_cast<float>(v[0]);
        dialogs::sOkDiamPe(d);
        dialogs::sGravaSlotsOk(*dialogs::okDiamPe(), slotText(d), {});
    };
    return p;
}

Passo folgaRaiz()
{
    Passo p;
    p.janela = "frmFolgaRaiz";
    p.nomes = {"folga"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::Limites l = dialogs::limitesFolgaRaiz();
        return mostrada(l.texto0, l.texto1, 2);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkFolgaRaiz(static_cast<float>(v[0])); };
    return p;
}

Passo comprimentoChanfro()
{
    Passo p;
    p.janela = "frmCompChanf";
    p.nomes = {"comprimento do chanfro"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::CompChanfro c = dialogs::compChanfro();
        if (!c.ok)
            return std::nullopt;
        Oferta o = mostrada(c.limites.texto0, c.limites.texto1, 3);
        o.sugestao = num::parseNumber(num::formatMask(c.sugestao, "#0.0"));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const float c = static_cast<float>(v[0]);
        dialogs::sOkCompChanfro(c);
        dialogs::sGravaSlotsOk(*dialogs::okCompChanfro(), slotText(c), {});
    };
    return p;
}

Passo dimensaoCristas()
{
    Passo p;
    p.janela = "frmDimCristas";
    p.nomes = {"Ma"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const analysis::Limites l = dialogs::provisional([] { return analysis::fLimitesCristas(0); });
        return mostrada(l.inferior, l.superior, "###0.000", 3);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const float m = static_cast<float>(v[0]);
        analysis::sOkCristas(m, 0);
        dialogs::sGravaSlotsOk(*analysis::okCristas(), slotText(m), slotText(0));
    };
    return p;
}

Passo dimensaoRaizes()
{
    Passo p;
    p.janela = "frmDimRaizes";
    p.nomes = {"Mf"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const auto l = dialogs::provisional([] { return analysis::fLimitesRaizes(0); });
        if (!l)
            return std::nullopt;
        return mostrada(l->inferior, l->superior, "###0.0", 1);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const float m = static_cast<float>(v[0]);
        analysis::sOkRaizes(m, 0);
        dialogs::sGravaSlotsOk(*analysis::okRaizes(), slotText(m), {});
    };
    return p;
}

// The dialog of each router step of "Diametros" (sNavegaD).
Passo passoDiametros(int passo)
{
    switch (passo) {
    case 1: return numeroDentes();
    case 2: return moduloNormal();
    case 3: return distanciaCentros();
    case 4: return anguloHelice();
    case 5: return anguloPressao();
    case 6: return deslocamento();
    case 7: return espessura();
    case 8:
    case 15: return espessuraCabeca();
    case 9: return diametroCabeca();
    case 10: return anguloChanfro();
    case 11: return diametroPe();
    case 12: return folgaRaiz();
    case 13: return comprimentoChanfro();
    case 14: return dimensaoCristas();
    case 16: return dimensaoRaizes();
    default: return {};
    }
}

} // namespace

std::vector<Roteiro> roteirosDiametros()
{
    // The router steps of each option's data box, in its order (the step
    // table of the data box, DataBoxes.cpp).
    static const std::vector<std::vector<int>> kPassos = {
        {1, 2, 4},                      // 0
        {1, 2, 4, 5},                   // 1
        {1, 2, 4, 5, 6},                // 2
        {1, 2, 4, 5, 7, 8},             // 3
        {1, 2, 4, 5, 6},                // 4
        {1, 2, 4, 5},                   // 5
        {1, 2, 4, 5, 6},                // 6
        {1, 3},                         // 7
        {1, 2, 4, 5, 6, 9, 10, 13},     // 8
        {1, 2, 4, 5, 6, 9},             // 9
        {1, 2, 4, 5, 6, 11, 9},         // 10
        {3, 9, 12},                     // 11
        {1, 14, 15},                    // 12
        {1, 16},                        // 13
    };
    std::vector<Roteiro> r;
    for (int op = 0; op < static_cast<int>(kPassos.size()); ++op) {
        Roteiro t;
        t.modulo = "Diametros";
        t.opcao = op;
        t.extensao = "dia";
        t.inicia = [op] {
            gModulo = "Diametros";
            modules::sSelecionaDiametro(op);
            modules::sOkDFuncao(op);
        };
        for (int passo : kPassos[static_cast<std::size_t>(op)])
            t.passos.push_back(passoDiametros(passo));
        r.push_back(std::move(t));
    }
    return r;
}

} // namespace zarv::test::roteiros
