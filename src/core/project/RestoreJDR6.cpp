// The opening check of a rack and pinion: its boxes replayed in step order
// on the file's values, each asked through its own limit function.
#include "core/project/RestoreJDR6.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/involutometry/InvSteps.h"
#include "core/loadcap/LarguraContato.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/math/PairGeometry.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleOkTables.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/PairDialogs.h"
#include "core/pair/ToolTipRoot.h"
#include "core/pair/ToothHeight.h"
#include "core/project/FileValuesScope.h"
#include "core/project/RestoreCGC.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "core/trains/PairOptions.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/RackSetUp.h"

namespace zarv::project {

namespace {

constexpr const char* kModulo = "jdr";

double valor(const ProjectSlots& slots, int slot) { return slotNumero(slots, slot); }
bool vazio(const ProjectSlots& slots, int slot) { return slots[static_cast<std::size_t>(slot)].empty(); }

// The steps before the table of pinions: the rack travel per pinion turn
// (frmDistC) and its backlash box, the factor C (frmLargCont), then the
// pressure, helix and crossing angles, each in the format the file keeps.
bool etapasAntesDaTabela(const ProjectSlots& slots)
{
    auto v = [&](int slot) { return valor(slots, slot); };
    {
        const dialogs::LimitesCampo l = dialogs::fLimitesDistC();
        const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, l.mascara);
        if (!dentroDaCaixa(slots, 346, t.lower, t.upper, kModulo, {}))
            return false;
        dialogs::sOkDistC(nullptr, static_cast<float>(v(346)), gGeo.gJogoZeroRack != 0);
    }
    {
        gEstado.gEtapaLargCont = 0;
        const dialogs::LimitesLargCont l = dialogs::fLimitesLargCont(dialogs::PreProjetoLargura{});
        const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "###0.000");
        if (!dentroDaCaixa(slots, 344, t.lower, t.upper, kModulo, {346}))
            return false;
        dialogs::sOkLargCont(static_cast<float>(v(344)), dialogs::fUsoLargCont(), dialogs::PreProjetoLargura{});
    }
    const UnidadesAngulos u = gUnidAng;
    if (!anguloNaCaixa(slots, 17, u.gUnidAngPressao, dialogs::pressureAngleLimits(gModulo, gDadosJogo.gTipoTrem),
                       kModulo, {}))
        return false;
    dialogs::sOkAngPressao(static_cast<float>(v(17)), u.gUnidAngPressao);
    {
        const dialogs::HelixCase c{gModulo, gDadosJogo.gTipoTrem, gOpcoes.gOpcaoAngulos, gEstado.gEditaMembro2 != 0};
        if (!anguloNaCaixa(slots, 12, u.gUnidAngHelice, dialogs::helixAngleLimits(c), kModulo, {}))
            return false;
        const float beta = static_cast<float>(v(12));
        const bool inclinada = gGeo.gDentesCremalheiraRetos == 0 && beta != 0;
        dialogs::sOkAnguloHelice({beta, u.gUnidAngHelice, inclinada, gGeo.gDirecaoHelice == 0});
    }
    // A file written before the crossing angle was kept has none.
    if (!vazio(slots, 11)) {
        const dialogs::TableAngle mesa =
            dialogs::tableAngleSuggestion(gGeo.gLargura1, gGeo.gLargura2, gGeo.gAnguloHelice1, gGeo.gAnguloHelice2);
        const dialogs::ChamferSetup s = dialogs::chamferSetup(gModulo, gGeo.gAnguloPressao, gGeo.gRaioBase1,
                                                              gDadosDes.gDiamCabDesenho, 0, mesa);
        if (!anguloNaCaixa(slots, 11, u.gUnidadeAngChanfro, s.limits, kModulo, {17}))
            return false;
        dialogs::sOkAngChanfro(static_cast<float>(v(11)), u.gUnidadeAngChanfro, mesa.usefulWidth);
    }
    return true;
}

// The row of the table of pinions the factor C and the helix give (counted
// from 1, as the file keeps it): one the complete calculation takes, whose
// pinion and module are the file's. Taken as its OK takes it.
bool linhaDaTabela(const ProjectSlots& slots)
{
    const trains::TabelaCremalheira t = dialogs::provisional([] { return trains::fTabelaCremalheira(); });
    const double linha = valor(slots, 343);
    const std::size_t n = t.linhas.size();
    bool naTabela = std::isfinite(linha) && linha == std::floor(linha) && linha >= 1 && linha <= static_cast<double>(n);
    if (naTabela) {
        const trains::LinhaCremalheira& l = t.linhas[static_cast<std::size_t>(linha) - 1];
        naTabela = trains::fLinhaCremalheiraAceita(l) && static_cast<float>(valor(slots, 131)) == static_cast<float>(l.z) &&
                   static_cast<float>(valor(slots, 118)) == l.modulo;
    }
    if (!naTabela)
        return recusaValor(343, n == 0 ? std::string("não tem pinhão: a tabela do fator C e dos ângulos do arquivo "
                                                     "não mostra nenhum")
                                       : "deve ser uma linha de 1 a " + std::to_string(n) +
                                             " da tabela de pinhões que o cálculo completo aceite, com os dentes e "
                                             "o módulo do arquivo");
    trains::sEscolheCremalheira(t.linhas[static_cast<std::size_t>(linha) - 1]);
    gOpcoes.gFuncaoPar = 0;
    return true;
}

// The steps after the table, each within the limits its box shows after the
// steps before it.
bool etapasDoPar(const ProjectSlots& slots)
{
    auto v = [&](int slot) { return valor(slots, slot); };
    auto caixa = [&](int slot, double de, double ate, const char* mascara, std::initializer_list<int> origem) {
        const dialogs::ShownLimits t = dialogs::showLimits(de, ate, mascara);
        return dentroDaCaixa(slots, slot, t.lower, t.upper, kModulo, origem);
    };
    const std::initializer_list<int> tabela = {346, 344, 17, 12, 11, 343};

    // The shifts of pinion and rack.
    {
        const bool dois = dialogs::fXDoisValores();
        const dialogs::LimitesX l1 = dialogs::fLimitesX(0);
        if (!caixa(39, l1.calculo.inferior, l1.calculo.superior, l1.calculo.mascara, tabela))
            return false;
        if (dois) {
            const dialogs::LimitesX l2 = dialogs::fLimitesX(1);
            if (!caixa(40, l2.calculo.inferior, l2.calculo.superior, l2.calculo.mascara, tabela))
                return false;
        }
        const double x1 = v(39), x2 = dois ? v(40) : 0.0;
        const dialogs::LimitesX foco = dialogs::fLimitesX(dois ? 1 : 0, dois ? std::optional<double>(x1) : std::nullopt);
        dialogs::sOkX(nullptr, &foco, x1, x2);
    }
    const std::initializer_list<int> desloc = {346, 344, 17, 12, 11, 343, 39, 40};

    // The tooth-height factors; the tips are those they give (the file
    // keeps them to three decimals).
    {
        if (!fFatoresAlturaNasCaixas(slots, kModulo, desloc, true, true))
            return false;
        // So are the addendum differences the sheet and the rack diameter's
        // box read (a file written before they were kept has none).
        for (const auto& [slot, kd] : {std::pair<int, float>{348, gPerfilRef.gKaDif2}, {349, gPerfilRef.gKaDif1}})
            if (!vazio(slots, slot) && !(std::fabs(v(slot) - kd) <= 0.001))
                return recusaValor(slot, "deve ser a diferença de adendo que os fatores ka dão, " +
                                             num::formatMask(kd, "0.000"));
    }
    const std::initializer_list<int> alturas = {346, 344, 17, 12, 11, 343, 39, 40, 89, 90};

    // The usable tips: the pinion's diameter, the rack's height over its
    // reference line (record 354, as typed).
    {
        const auto l1 = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(0); });
        const auto l2 = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(1); });
        if (!dentroDaCaixa(slots, 53, l1.limites.texto0, l1.limites.texto1, kModulo, alturas) ||
            !dentroDaCaixa(slots, 354, l2.limites.texto0, l2.limites.texto1, kModulo, alturas))
            return false;
        gEstado.gRodaAtual = 1;
        const float semAngulo = static_cast<float>(num::parseNumber(""));
        dialogs::guardaDiamUtilCab(static_cast<float>(v(53)), static_cast<float>(v(354)), semAngulo, semAngulo, l2.r2);
        dialogs::concluiDiamUtilCab();
        // The rack's usable tip diameter the OK works out from the height.
        if (!vazio(slots, 54) && !(std::fabs(v(54) - gGeo.gDiamUtilCab2) <= 0.001))
            return recusaValor(54, "deve ser o diâmetro útil de cabeça que a altura do registro 142 dá, " +
                                       num::formatMask(gGeo.gDiamUtilCab2, "0.000"));
    }

    // The tool tip radii, from 0 to the largest the geometry allows. A
    // radius above may be the one the thickness step's "r. máx" took (the
    // tick has no record): held to that largest once the thicknesses are known.
    const RaiosNaCaixa raiosNaCaixa = fRaiosCristaNaCaixa(slots, kModulo, alturas, true);
    if (!raiosNaCaixa.ok)
        return false;
    const std::array<bool, 2>& doMaximo = raiosNaCaixa.doMaximo;
    const std::array<dialogs::ShownLimits, 2>& limitesRaio = raiosNaCaixa.limites;
    const std::initializer_list<int> raios = {346, 344, 17, 12, 11, 343, 39, 40, 89, 90, 154, 155};

    // The roots: the pinion's diameter, the offset of the rack's root line
    // (record 353, as typed). The box showed its limits for the radii of
    // then, which the file keeps unless a later OK moved them: the root
    // step lowers a radius that does not cut the root typed to the largest
    // that does (the radius typed lay between it and the radius box's
    // upper limit), and with the radius box's "máximo" ticked (no record)
    // the radius was that upper limit, which the thickness step's "r. máx"
    // replaces by the largest for the thicknesses. Where the file's radius
    // is such a one, the box's limits for the radius box's upper limit are
    // taken as well.
    {
        const bool rack = dialogs::rackSetUp();
        const double segundo = v(353);
        const dialogs::RackRoot rr = dialogs::rackRootFromOffset(static_cast<float>(segundo));
        const std::array<double, 2> pe{v(50), rack ? rr.df2 : segundo};
        const std::array<float, 2> doArquivo{gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2};
        // The radii the root step and the thickness step's "r. máx" give
        // for the file's roots and thicknesses.
        const std::array<float, 2> baixado{dialogs::largestRadiusForRoot(0, pe[0]), dialogs::largestRadiusForRoot(1, pe[1])};
        const std::array<float, 2> maximo = dialogs::provisional([&] {
            dialogs::sOkDiamPes(pe[0], segundo, rack, rr, doArquivo);
            gGeo.gEspessura1 = static_cast<float>(v(169));
            gGeo.gEspessura2 = static_cast<float>(v(170));
            gPerfilRef.gRaioCristaMax1 = gPerfilRef.gRaioCristaMax2 = -1;
            dialogs::raiosCristaEspessuras();
            return std::array<float, 2>{gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2};
        });
        const auto igual = [](float a, float b) { return std::fabs(a - b) <= 1e-5F * std::max(1.0F, std::fabs(b)); };
        std::array<dialogs::RootLimits, 2> r;
        for (int roda = 0; roda < 2; ++roda) {
            const auto w = static_cast<std::size_t>(roda);
            r[w] = dialogs::provisional([&] { return dialogs::rootDiameterLimits(roda); });
            if (!doMaximo[w] && !igual(doArquivo[w], baixado[w]) && !igual(doArquivo[w], maximo[w]))
                continue;
            const dialogs::RootLimits m = dialogs::provisional([&] {
                // The tick writes the upper limit as the box shows it.
                (roda == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2) =
                    static_cast<float>(num::parseNumber(limitesRaio[w].upper));
                return dialogs::rootDiameterLimits(roda);
            });
            // A radius above the radius box is the one the thickness step's
            // "r. máx" took (the box showed its limits for the box's upper
            // radius), or, in a file written after one was opened, the
            // radius of the file, which the radius box widens to and takes
            // (the root box gone back to showed its limits for it).
            const dialogs::RootLimits f = !doMaximo[w] ? r[w] : dialogs::provisional([&] {
                (roda == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2) = doArquivo[w];
                return dialogs::rootDiameterLimits(roda);
            });
            r[w].ok = f.ok || m.ok;
            r[w].lower = std::min(f.lower, m.lower);
            r[w].upper = std::max(f.upper, m.upper);
        }
        // A pinion with no root above 0 (for either radius) takes none: the
        // box refuses any value (the rack's line has no such bound).
        if (!r[0].ok)
            return recusaSemRaiz(50, kModulo, raios);
        if (!caixa(50, r[0].lower, r[0].upper, "####0.000", raios) ||
            !caixa(353, r[1].lower, r[1].upper, "####0.000", raios))
            return false;
        std::array<float, 2> raio = doArquivo;
        for (std::size_t w = 0; w < 2; ++w)
            if (!dialogs::radiusFits(raio[w], baixado[w]))
                raio[w] = baixado[w];
        dialogs::sOkDiamPes(pe[0], segundo, rack, rr, raio);
        // The rack's root diameter the OK works out from its root line.
        // (A single's text keeps seven digits: 42300.33 for 42300.328.)
        if (!vazio(slots, 51) && !(std::fabs(v(51) - gGeo.gDiamPe2) <= 0.001) && !mesmoSingle(v(51), gGeo.gDiamPe2))
            return recusaValor(51, "deve ser o diâmetro de pé que a linha de pé do registro 140 dá, " +
                                       num::formatMask(gGeo.gDiamPe2, "0.000"));
    }
    const std::initializer_list<int> pes = {346, 344, 17, 12, 11, 343, 39, 40, 89, 90, 154, 155, 50, 353};

    // The maximum thicknesses in the gear trains' pair layout, the rack's
    // band after the pinion's as the box showed it (three decimals); a
    // radius above its box is the largest the thickness step's "r. máx" takes.
    gEstado.gEspessurasLayout = -1;
    if (!fEspessurasParNaCaixa(slots, kModulo, true, pes) || !fRaiosDoMaximoAceitos(slots, doMaximo, limitesRaio))
        return false;
    // The thickness box's OK (its theoretical thicknesses, which the
    // geometry reads); the radii and series as the file keeps them.
    {
        const auto series = std::make_pair(gDadosTol.gSerieAfast1, gDadosTol.gSerieAfast2);
        dialogs::OkEspessuras ok;
        ok.sn1 = static_cast<float>(v(169));
        ok.sn2 = static_cast<float>(v(170));
        dialogs::sOkEspessuras(ok);
        gPerfilRef.gRaioCrista1 = static_cast<float>(v(154));
        gPerfilRef.gRaioCrista2 = static_cast<float>(v(155));
        std::tie(gDadosTol.gSerieAfast1, gDadosTol.gSerieAfast2) = series;
    }
    return true;
}

// The rack diameter within the limits its box shows after the tooth
// heights. Its OK works the pair's geometry out; a geometry that fails does
// not refuse the value: the box took it, and the restore shows the failure's
// message and takes the pair back to its tooth-height step, as the live OK.
bool diametroCremalheira(const ProjectSlots& slots)
{
    if (vazio(slots, 347))
        return true;
    involutometry::sAtivaMembro(involutometry::Membro::AltCabCar);
    const auto l = involutometry::fLimitesMembro(involutometry::Membro::AltCabCar);
    if (!l)
        return recusaLimitesCruzados(347, kModulo, {118, 89, 90}, "", "");
    return dentroDaCaixa(slots, 347, l->lower, l->upper, kModulo, {118, 89, 90});
}

} // namespace

bool fEtapasCremalheiraJDRNasCaixas(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = kModulo;
    return etapasAntesDaTabela(slots) && linhaDaTabela(slots) && etapasDoPar(slots) && diametroCremalheira(slots);
}

} // namespace zarv::project
