/*
 * Shows regime values beside admissible ones for both wheels and reruns the capacity calculation
 * when the extension of the diagram abscissae changes. fPreencheResultCap walks one table that
 * ties control names to values, so the rules for units, icons, marks and the rack are applied in a
 * single loop. The tab click only displays what gResCap already holds. The Ok click stores the new
 * extension, then applies its factor, runs the full calculation and runs the sweep, stopping at
 * the first failure.
 */
#include "core/loadcap/ResultCap.h"

#include <algorithm>
#include <cmath>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CapacidadeEtapas.h"
#include "core/loadcap/CorridaCCC.h"
#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/pair/IconesEstado.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::loadcap {

using results::Icone;

namespace {

const std::string kJanela = kFrmResultCap;


// One pair of cells: regime and admissible, with the status icon and mark.
struct Celula {
    const char* regime;
    const char* icone;
    const char* admissivel;
    const char* marca;  // null: no mark
};

} // namespace

int fExtensaoInicial()
{
    const std::string& s = gDadosProjeto[352];
    if (s.empty())
        return 6;
    // Halves go to the even neighbour and the result is then kept in range: "6.5" gives 6, "9"
    // gives 7 and "0" gives 1.
    const double v = num::roundHalfEven(num::parseNumber(s));
    return static_cast<int>(std::clamp(v, 1.0, 7.0));
}

workflow::UiEdits fLayoutResultCap()
{
    workflow::UiEdits e;
    const std::string u = gEntCap.gPotenciaEmCv == 0 ? "(kW)" : "(cv)";
    e.caption(kJanela, "lblCapacTit", 9, "Potência " + u);
    e.caption(kJanela, "lblCapacTit", 6, "Potência sem pitting " + u);
    e.caption(kJanela, "lblCapacTit", 19, "Potência com pitting " + u);
    e.caption(kJanela, "lblExtensao", -1, std::to_string(fExtensaoInicial()));
    return e;
}

workflow::UiEdits fPreencheResultCap()
{
    const ResultadosCapacidade& r = gResCap;
    const EntradasCapacidade& c = gEntCap;
    workflow::UiEdits e;
    // The two flags are not opposites. A setup value other than "0" and "1" leaves both false: the
    // cells are then filled as for a common pair, but the torque rows get no icon for wheel 2.
    const bool cremalheira = gPastas.gSetup[19] == "1";
    const bool parComum = gPastas.gSetup[19] == "0";
    // The torque of wheel 1 alone picks the mask for every number in the window, powers and
    // stresses included. At 99999 they carry two decimals, from 100000 on none.
    const char* mascara = static_cast<double>(r.gTorque1) < 100000 ? "#######0.00" : "#######0";
    auto texto = [&](float v, bool potencia) {
        // Only power rows are converted, and only for display; the values in gResCap and gEntCap
        // keep their unit.
        double d = v;
        if (potencia && c.gPotenciaEmCv != 0)
            d /= kCvParaKw;
        return num::formatMask(d, mascara);
    };
    // A table row: the cells of wheel 1 and wheel 2, then regime and admissible value of each. n1
    // and n2 are the flags that show the mark when they equal -1.
    struct Linha {
        Celula c1, c2;
        float r1, a1, r2, a2;
        bool potencia;
        bool torque;  // a torque row: wheel 2 is the rack's
        int16_t n1, n2;
    };
    // The loop relies on some properties of this table. Every power or torque row needs a mark
    // name for wheel 2, because that name is used there without a null test. Stress rows have null
    // marks and zero flags. The names "ImaPotFSMaior" and "lblSaiAdmTorPc" are compared as text in
    // the loop, so renaming them here alone would change what is shown for a rack.
    const Linha linhas[] = {
        {{"lblEntRegPotF", "imaPotFE", "lblEntAdmPotF", "ImaPotFEMaior"},
         {"lblSaiRegPotF", "imaPotFS", "lblSaiAdmPotF", "ImaPotFSMaior"},
         c.gPotenciaDeterminante, r.gPotenciaAdm[0], r.gPotenciaSaida, r.gPotenciaAdm[1], true, false,
         r.gTorqueNaoAtingido1, r.gTorqueNaoAtingido2},
        {{"lblEntregTorF", "imaTorFE", "lblEntAdmTorF", "ImaTorFEMaior"},
         {"lblSaiRegTorF", "imaTorFS", "lblSaiAdmTorF", "ImaTorFSMaior"},
         r.gTorque1, r.gTorqueAdm[0], r.gTorque2, r.gTorqueAdm[1], false, true,
         r.gTorqueNaoAtingido1, r.gTorqueNaoAtingido2},
        {{"lblEntRegTenF", "imaTenFE", "lblEntAdmTenF", nullptr},
         {"lblSaiRegTenF", "imaTenFS", "lblSaiAdmTenF", nullptr},
         r.gTensaoFlexao[0], r.gTensaoFlexaoAdm[0], r.gTensaoFlexao[1], r.gTensaoFlexaoAdm[1], false, false, 0, 0},
        {{"lblEntRegPotP", "imaPotPE", "lblEntAdmPotP", "ImaPotHsEMaior"},
         {"lblSaiRegPotP", "imaPotPS", "lblSaiAdmPotP", "ImaPotHsSMaior"},
         c.gPotenciaDeterminante, r.gPotenciaSemPit[0], r.gPotenciaSaida, r.gPotenciaSemPit[1], true, false,
         r.gTorqueNaoAtingidoH1, r.gTorqueNaoAtingidoH2},
        {{"lblEntRegPotPc", "ImaPotPEc", "lblEntAdmPotPc", "ImaPotHcEMaior"},
         {"lblSaiRegPotPc", "ImaPotPSc", "lblSaiAdmPotPc", "ImaPotHcSMaior"},
         c.gPotenciaDeterminante, r.gPotenciaComPit[0], r.gPotenciaSaida, r.gPotenciaComPit[1], true, false,
         r.gTorqueNaoAtingidoPit1, r.gTorqueNaoAtingidoPit2},
        {{"lblEntRegTorP", "imaTorPE", "lblEntAdmTorP", "ImaTorHsEMaior"},
         {"lblSaiRegTorP", "imaTorPS", "lblSaiAdmTorP", "ImaTorHsSMaior"},
         r.gTorque1, r.gTorqueSemPit[0], r.gTorque2, r.gTorqueSemPit[1], false, true,
         r.gTorqueNaoAtingidoH1, r.gTorqueNaoAtingidoH2},
        {{"lblEntRegTorPc", "imaTorPEc", "lblEntAdmTorPc", "ImaTorHcEMaior"},
         {"lblSaiRegTorPc", "imaTorPSc", "lblSaiAdmTorPc", "ImaTorHcSMaior"},
         r.gTorque1, r.gTorqueComPit[0], r.gTorque2, r.gTorqueComPit[1], false, true,
         r.gTorqueNaoAtingidoPit1, r.gTorqueNaoAtingidoPit2},
        {{"lblEntRegPreP", "imaTenPE", "lblEntAdmPreP", nullptr},
         {"lblSaiRegPreP", "imaTenPS", "lblSaiAdmPreP", nullptr},
         r.gTensaoHertz[0], r.gPressaoAdm[0], r.gTensaoHertz[1], r.gPressaoAdm[1], false, false, 0, 0},
    };
    // Compares the unconverted values, so the choice of kW or cv cannot alter a status. A regime
    // value equal to the admissible one is still Ok.
    auto status = [](float reg, float adm) { return results::fCaminhoIcone(reg > adm ? Icone::Bad : Icone::Ok); };
    for (const Linha& l : linhas) {
        // Status icons first, then the cells, then the marks.
        e.picture(kJanela, l.c1.icone, -1, status(l.r1, l.a1));
        if (!l.torque || parComum)
            e.picture(kJanela, l.c2.icone, -1, status(l.r2, l.a2));
        e.caption(kJanela, l.c1.regime, -1, texto(l.r1, l.potencia));
        e.caption(kJanela, l.c1.admissivel, -1, texto(l.a1, l.potencia));
        if (l.c1.marca)
            e.visible(kJanela, l.c1.marca, -1, l.n1 == -1);
        // The rack has no torque of its own; the pressure frame's admissible
        // powers of the rack are not shown either.
        const bool pressaoPotencia = l.potencia && l.c2.marca != std::string("ImaPotFSMaior");
        // A rack's torque row ends here: its regime cell gets a dash and its mark is hidden,
        // whatever n2 says.
        if (cremalheira && l.torque) {
            const bool comPit = std::string(l.c2.admissivel) == "lblSaiAdmTorPc";
            e.caption(kJanela, l.c2.regime, -1, "-");
            if (!comPit)
                e.caption(kJanela, l.c2.admissivel, -1, "-");
            e.visible(kJanela, l.c2.marca, -1, false);
            continue;
        }
        e.caption(kJanela, l.c2.regime, -1, texto(l.r2, l.potencia));
        // The bending power row is excluded by its mark name, so for a rack it still goes on to
        // show the admissible power; the two pressure power rows stop after the regime value.
        if (cremalheira && pressaoPotencia) {
            e.visible(kJanela, l.c2.marca, -1, false);
            continue;
        }
        e.caption(kJanela, l.c2.admissivel, -1, texto(l.a2, l.potencia));
        if (l.c2.marca)
            e.visible(kJanela, l.c2.marca, -1, l.n2 == -1);
    }
    return e;
}

void sClicaResultCap()
{
    workflow::sFechaResultados();
    gEstado.gJanelaResultado.assign(1, '2');
    platform::windows().show(kFrmResultCap);
    workflow::navigationHost().processPendingEvents();  // the empty window paints first
    workflow::applyEdits(fPreencheResultCap());
}

CapacityStatus sAplicaFatorExtensao()
{
    const auto fator = dialogs::fFatorExtensao(gEntCap.gExtensaoVida);
    if (!fator)
        return falhaEtapa("extensão das abscissas dos gráficos");
    // Reached only with a valid factor, so a failure above leaves the former one in force.
    gEntCap.gFatorExtensao = *fator;
    return {};
}

CapacityStatus sRecalculaExtensao(int eag, const ProgressoVarredura& progresso)
{
    ResultadosCapacidade& r = gResCap;
    // Clamping comes before the narrowing to eight bits, so an argument such as 300 becomes 7
    // instead of wrapping.
    gEntCap.gExtensaoVida = static_cast<uint8_t>(std::clamp(eag, 1, 7));
    // Cleared before any step that can fail: if no factor is found, the limits stay at zero and
    // those of the former extension are gone.
    r.gTorqueLimFlexao1 = r.gTorqueLimFlexao2 = 0;
    r.gTorqueLimPitting1 = r.gTorqueLimPitting2 = 0;
    r.gTorqueLimPressao1 = r.gTorqueLimPressao2 = 0;
    gDadosProjeto[198] = std::to_string(gEntCap.gVidaRequerida);
    // fExtensaoInicial reads this slot, so the next layout of the window starts from the extension
    // chosen here. It is stored even if the calculation then fails.
    gDadosProjeto[352] = std::to_string(gEntCap.gExtensaoVida);
    platform::windows().unload(kFrmResultCap);
    platform::windows().unload("frmSelecaoRes");
    // The factor has to be in gEntCap before the calculation and the sweep run. Each later step is
    // skipped once s reports a failure, so the caller receives the first one.
    CapacityStatus s = sAplicaFatorExtensao();
    if (s.ok)
        s = calculaCapacidadeCompleta(gEntCap.gPotenciaDeterminante);
    // With no callback given, the variant that provides its own progress is run.
    if (s.ok)
        s = progresso ? sCalculaCurvaVida(progresso) : sCalculaCurvaVidaComProgresso();
    return s;
}

void sClicaOkExtensao(int eag, const ProgressoVarredura& progresso)
{
    const CapacityStatus s = sRecalculaExtensao(eag, progresso);
    // The result windows were already unloaded by the rerun, and this return leaves them so.
    if (!s.ok) {
        mostraFalhaCapacidade(s);
        workflow::sDesabilitaSalvar();
        return;
    }
    platform::windows().selectOption("frmSelecaoRes", "optResCap", -1);
}

} // namespace zarv::loadcap
