// The step scripts of the tooth-thickness ("Espes"), span ("DimW"),
// over-ball ("DimM") and involutometry ("Inv") modules: each option's steps in the order its data box
// runs them, with the dialogs of the measurements room.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/involutometry/InvResult.h"
#include "core/involutometry/InvSteps.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleOkTables.h"
#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/ProvisionalState.h"
#include "support/Recording.h"
#include "support/StepScripts.h"

namespace zarv::test::roteiros {

namespace {

using namespace comuns;
using dialogs::slotText;

// What the box's refusal names to change, where the limits it shows cross
// (before the step holds a typed value positive: a box whose limits do not
// cross refuses with its plain message).
void avisaCruzados(Oferta& o, const char* alterar)
{
    if (o.inferior > o.superior)
        o.alterar = alterar;
}

// The number of teeth spanned k (or q of the measured span), with the dialog's suggestion.
Passo kDentes()
{
    return dentesAbrangidos(true);
}

// The ball (pin) diameter.
Passo esferas()
{
    return umValor(
        "frmEsferas", "DM",
        []() -> std::optional<Oferta> {
            const auto l = dialogs::provisional([] { return dialogs::fLimitesEsferas(); });
            Oferta o = mostrada(l.inferior, l.superior, "###0.000", 3);
            avisaCruzados(o, dialogs::kAlterarEsferas);
            o.inferior = std::max(o.inferior, 0.001);
            o.sugestao = comoMostrado(dialogs::provisional([] { return dialogs::fSugestaoEsferas(); }), "##0.000");
            return o;
        },
        [](double v) {
            const float d = static_cast<float>(v);
            const dialogs::OkRow* row = dialogs::okEsferas();
            dialogs::sArmazenaEsferas(d);
            if (row)
                dialogs::sGravaSlotsOk(*row, slotText(d), {});
        });
}

// The measured dimension over (between) balls (no dimension is 0: a zero empties the field).
Passo dimensaoMedida()
{
    return umValor(
        "frmMd", "Md",
        []() -> std::optional<Oferta> {
            const auto l = dialogs::provisional([] { return dialogs::fLimitesMd(); });
            Oferta o = mostrada(l.inferior, l.superior, "##0.000", 3);
            avisaCruzados(o, dialogs::kAlterarDimEsferas);
            o.inferior = std::max(o.inferior, 0.001);
            return o;
        },
        [](double v) {
            gGeo.gMMedido = static_cast<float>(v);
            if (const dialogs::OkRow* row = dialogs::okMd())
                dialogs::sGravaSlotsOk(*row, slotText(gGeo.gMMedido), {});
        });
}

// The thickness tolerance Tsn: the series clicked in the list (10: none) and
// the tolerance; the assistant takes series 26 when none was clicked and, in
// "Espes", the range it selects first.
Passo toleranciaEspessura()
{
    Passo p;
    p.janela = "frmTolerEsps";
    p.nomes = {"série", "Tsn"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 10);
        const dialogs::LimitesTolerEsps l = dialogs::fLimitesTolerEsps();
        Oferta o = mostrada(l.inferior, l.superior, "0.000", 3);
        const int serie = v[0] < 10 ? static_cast<int>(v[0]) : 5;
        const float t = dialogs::provisional([&] { return dialogs::fTolerSugerida(serie, dialogs::fFaixaTolerInicial()); });
        o.sugestao = num::parseNumber(num::generalText(t));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>& s) {
        const float t = static_cast<float>(v[1]);
        const int serie = v[0] < 10 ? static_cast<int>(v[0]) : s[1] ? 5 : -1;
        dialogs::sArmazenaTolerEsps(t, serie);
        if (const dialogs::OkRow* row = dialogs::okTolerEsps())
            dialogs::sGravaSlotsOk(*row, slotText(t), {});
    };
    return p;
}

// The lower and upper thickness of a wheel (the upper bounded by the lower
// typed), within the limits the box shows: a thin tooth's lower limit below 0
// as it may be.
Passo espessurasMaxMin()
{
    Passo p;
    p.janela = "frmEspesMaxMin";
    p.nomes = {"Sn inferior", "Sn superior"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::Limites2 l = dialogs::provisional([&] {
            return i == 0 ? dialogs::fLimitesEspMaxMinInferior() : dialogs::fLimitesEspMaxMinSuperior(v[0]);
        });
        Oferta o = mostrada(l.inferior, l.superior, "##0.000", 3);
        avisaCruzados(o, dialogs::kAlterarEspMaxMin);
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
            dialogs::sGravaSlotsOk(*row, slotText(inferior), slotText(superior));
    };
    return p;
}

// The two limits of a span Wq or of a dimension Mq, within the limits the
// box shows (its lower limit below 0 as it may be for an internal gear: the
// lower field left empty is taken as 0).
Passo dimensoesMaxMin(dialogs::DimMaxMin qual)
{
    Passo p;
    p.janela = qual == dialogs::DimMaxMin::W ? "frmWMaxMin" : "frmMMaxMin";
    p.nomes = {"inferior", "superior"};
    p.quantos = [] { return 2; };
    p.oferta = [qual](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::ShownLimits l = dialogs::fLimitesCampoDimMaxMin(qual, i, i == 0 ? 0.0 : v[0]);
        Oferta o = mostrada(l.lower, l.upper, 3);
        if (qual == dialogs::DimMaxMin::M)
            avisaCruzados(o, dialogs::kAlterarDimEsferas);
        return o;
    };
    p.ok = [qual](const Valores& v, const std::vector<bool>&) {
        const float inferior = static_cast<float>(v[0]);
        const float superior = static_cast<float>(v[1]);
        dialogs::sArmazenaDimMaxMin(qual, inferior, superior);
        if (const dialogs::OkRow* row = dialogs::okDimMaxMin(qual))
            dialogs::sGravaSlotsOk(*row, slotText(inferior), slotText(superior));
    };
    return p;
}

// The rack's distance from the instrument's rest to the pitch line.
Passo diametroEixo()
{
    Passo p;
    p.janela = "frmDiamEixo";
    p.nomes = {"distância"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesDiamEixo l = dialogs::fLimitesDiamEixo();
        return mostrada(l.inferior, l.superior, "#####0.000", 3);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkDiamEixo(v[0], false); };
    return p;
}

Passo comRodaKdentes(int roda)
{
    return comSeletor(kDentes(), [roda] { gEstado.gRodaKdentes = static_cast<uint8_t>(roda); });
}
Passo comRodaEsferas(int roda)
{
    return comSeletor(esferas(), [roda] { gEstado.gRodaEsferas = static_cast<uint8_t>(roda); });
}

// Steps 1 to 5 of every box but option 0 of "Espes": z, mn, beta, alpha, x.
std::vector<Passo> passosRoda()
{
    return {numeroDentes(), moduloNormal(), anguloHelice(), anguloPressao(), deslocamento()};
}

// Options 0 to 3 of "DimW" and "DimM": the wheel's steps, the thickness given
// by its allowance and tolerance, by its limits, by the limits of the span
// (after its k) or by those over balls (after the balls' step `esferasAntes`),
// then the measurement's own step `ultimo`.
std::vector<Passo> passosMedida(int op, Passo esferasAntes, Passo ultimo)
{
    std::vector<Passo> p = passosRoda();
    switch (op) {
    case 0:
        p.push_back(afastamento());
        p.push_back(toleranciaEspessura());
        break;
    case 1: p.push_back(espessurasMaxMin()); break;
    case 2:
        p.push_back(comRodaKdentes(2));
        p.push_back(dimensoesMaxMin(dialogs::DimMaxMin::W));
        break;
    default:
        p.push_back(std::move(esferasAntes));
        p.push_back(dimensoesMaxMin(dialogs::DimMaxMin::M));
        break;
    }
    p.push_back(std::move(ultimo));
    return p;
}

} // namespace

std::vector<Roteiro> roteirosEspes()
{
    std::vector<Roteiro> r;
    for (int op = 0; op < static_cast<int>(modules::kEspesOpcoes.size()); ++op) {
        Roteiro t;
        t.modulo = "Espes";
        t.opcao = op;
        t.extensao = "esp";
        t.inicia = [op] {
            gModulo = "Espes";
            workflow::sMontaCaixaDadosEspes(op);  // the click on the option
            modules::sOkEspFuncao(op);
        };
        switch (op) {
        case 0:
            t.passos = {moduloNormal(), anguloPressao(), deslocamento(), afastamento(), toleranciaEspessura()};
            break;
        case 1:
            t.passos = passosRoda();
            t.passos.push_back(kDentes());
            t.passos.push_back(dimensaoW());
            break;
        case 2:
        case 5:
            t.passos = passosRoda();
            t.passos.push_back(esferas());
            t.passos.push_back(dimensaoMedida());
            break;
        case 3:
            t.passos = passosRoda();
            t.passos.push_back(espessura());
            t.passos.push_back(diametroFlanco());
            break;
        default:
            t.passos = passosRoda();
            t.passos.push_back(espessura());
            t.passos.push_back(diametroCabeca());
            break;
        }
        r.push_back(std::move(t));
    }
    return r;
}

std::vector<Roteiro> roteirosDimW()
{
    std::vector<Roteiro> r;
    for (int op = 0; op < static_cast<int>(modules::kWOpcoes.size()); ++op) {
        Roteiro t;
        t.modulo = "DimW";
        t.opcao = op;
        t.extensao = "diw";
        t.inicia = [op] {
            gModulo = "DimW";
            modules::sLayoutInicialDimW();
            modules::sOkWFuncao(op);
        };
        t.passos = passosMedida(op, esferas(), comRodaKdentes(1));
        r.push_back(std::move(t));
    }
    return r;
}

std::vector<Roteiro> roteirosDimM()
{
    std::vector<Roteiro> r;
    for (int op = 0; op < static_cast<int>(modules::kMOpcoes.size()); ++op)
        for (int interno = 0; interno <= (op < 4 ? 1 : 0); ++interno) {
            Roteiro t;
            t.modulo = "DimM";
            t.opcao = op;
            if (op < 4)
                t.variante = interno ? "dentado interno" : "dentado externo";
            t.extensao = "dim";
            t.inicia = [op, interno] {
                gModulo = "DimM";
                modules::sLayoutInicialDimM();
                modules::sTipoDimM(op, interno == 0);
                modules::sOkMFuncao(op, interno == 0);
            };
            if (op == 4) {
                t.passos = {moduloNormal(), anguloPressao(), espessura(), esferas(), diametroEixo()};
                r.push_back(std::move(t));
                continue;
            }
            t.passos = passosMedida(op, comRodaEsferas(2), comRodaEsferas(1));
            r.push_back(std::move(t));
        }
    return r;
}

} // namespace zarv::test::roteiros

// ---- "Inv" -----------------------------------------------------------------------

namespace zarv::test::roteiros {

namespace {

using involutometry::Membro;

// A dialog of the hob's reference profile: its activation sets its working
// values, then the limits, the suggestion and OK of the member.
Passo membroCaracol(Membro m)
{
    Passo p;
    p.janela = involutometry::fTextosMembro(m).janela;
    p.nomes = {involutometry::fTextosMembro(m).simbolo};
    p.quantos = [] { return 1; };
    p.seleciona = [m] { involutometry::sAtivaMembro(m); };
    p.oferta = [m](int, const Valores&) -> std::optional<Oferta> {
        const auto l = involutometry::fLimitesMembro(m);
        if (!l)
            return std::nullopt;
        Oferta o = mostrada(l->lower, l->upper, 3);
        o.alterar = involutometry::fAlterarMembro(m);
        if (const auto s = involutometry::fSugestaoMembro(m))
            o.sugestao = num::parseNumber(*s);
        return o;
    };
    p.ok = [m](const Valores& v, const std::vector<bool>&) {
        const involutometry::OkMembro r = involutometry::sOkMembro(m, v[0]);
        dialogs::sGravaSlotsOk(r.linha, r.slot, {});
        if (r.depois)
            r.depois();
    };
    return p;
}

Passo anguloProtuberancia()
{
    Passo p;
    p.janela = "frmAngProtub";
    p.nomes = {"formato protuberância", "ângulo da protuberância"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 2);
        const dialogs::ProtuberanceSetup s = dialogs::protuberanceAngleSetup(gPerfilRef.gAnguloPressaoFerr);
        return ofertaAngulo(s.limits, s.suggestion * 180.0 / 3.141592654, v);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int formato = static_cast<int>(v[0]);
        dialogs::sOkAngProtub(anguloDigitado(formato, v[1]), formato);
    };
    return p;
}

// The figure the result window draws when it loads and the notable diameters.
std::string resultadoInv()
{
    test::RecordingSurface tela;
    std::string r = involutometry::sCarregaResultadoInv(tela) ? "desenhou\n" : "não desenhou\n";
    for (const auto& l : tela.log)
        r += l + "\n";
    if (involutometry::sCalculaNotaveisInv())
        for (const std::string& l : involutometry::fTextosNotaveis().linhas)
            r += l + "\n";
    return r;
}

} // namespace

Passo passoDiametroCremalheira()
{
    Passo p = membroCaracol(Membro::AltCabCar);
    p.nomes = {"dC"};
    return p;
}

std::vector<Roteiro> roteirosInv()
{
    std::vector<Roteiro> r;
    for (int chanfrar = 1; chanfrar >= 0; --chanfrar)
        for (int protuberancia = 0; protuberancia <= 2; ++protuberancia)
            for (int sobremetal = 1; sobremetal >= 0; --sobremetal) {
                involutometry::EscolhaPerfil e;
                e.chanfrar = chanfrar != 0;
                e.protuberancia = protuberancia;
                e.sobremetal = sobremetal != 0;
                // The kind the choices give, as the window's clicks set it.
                resetProgramState();
                gModulo = "Inv";
                involutometry::sEscolhePerfil(e);
                const int tipo = gDadosInv.gTipoPerfilFerr;
                Roteiro t;
                t.modulo = "Inv";
                t.opcao = tipo;
                t.extensao = "inv";
                t.inicia = [e] {
                    gModulo = "Inv";
                    involutometry::sCarregaProtubFuncao();
                    involutometry::sEscolhePerfil(e);
                    involutometry::sOkProtubFuncao(e);
                };
                t.passos = {numeroDentes(),
                            moduloNormal(),
                            anguloPressao(),
                            anguloHelice(),
                            espessura(),
                            membroCaracol(Membro::EspDenteCar),
                            membroCaracol(Membro::AltCabCar),
                            membroCaracol(Membro::AltTotal),
                            anguloFlancoCaracol()};
                if (involutometry::fKindChanfra(tipo)) {
                    t.passos.push_back(membroCaracol(Membro::AltChanfro));
                    t.passos.push_back(anguloChanfro());
                }
                if (involutometry::fKindTangente(tipo) || involutometry::fKindParalela(tipo)) {
                    t.passos.push_back(membroCaracol(Membro::Protub));
                    t.passos.push_back(membroCaracol(Membro::AltProtub));
                    t.passos.push_back(anguloProtuberancia());
                }
                t.passos.push_back(raioCrista(false));
                if (involutometry::fKindSobremetal(tipo))
                    t.passos.push_back(membroCaracol(Membro::Sobremetal));
                t.tela = resultadoInv;
                r.push_back(std::move(t));
            }
    resetProgramState();
    return r;
}

} // namespace zarv::test::roteiros
