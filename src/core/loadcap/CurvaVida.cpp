#include "core/loadcap/CurvaVida.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/platform/RetencaoMensagens.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

constexpr int kPassos = 10000;
// A single-precision step may give one step more than 10000; never more than this.
constexpr int kMaxPassos = kPassos + 8;

} // namespace

void sDimensionaDiagramas()
{
    // Every sweep starts from curves without points: the single-precision
    // step ends one sweep a step sooner than another, and a point of the
    // sweep before must not stand past its end (its torque 0 tells where the
    // sweep ended).
    auto& r = gResCap;
    for (auto* v : {&r.gSerieDiagrama1, &r.gSerieDiagrama2, &r.gSerieDiagrama3, &r.gSerieDiagrama4,
                    &r.gSerieDiagrama5, &r.gSerieDiagrama6, &r.gSerieDiagrama7, &r.gSerieDiagrama8})
        v->assign(std::max<std::size_t>(v->size(), 70011), 0.0f);
    for (auto* v : {&r.gCurvaDiagrama1, &r.gCurvaDiagrama2, &r.gCurvaDiagrama3, &r.gCurvaDiagrama4,
                    &r.gCurvaDiagrama5, &r.gCurvaDiagrama6})
        v->assign(std::max<std::size_t>(v->size(), 50011), 0.0);
}

int sPassosVarridos()
{
    // The single-precision step ends a sweep at step 9999, 10000 or 10001.
    const auto& t = gResCap.gSerieDiagrama7;
    const int n = std::min(static_cast<int>(t.size()) - 1, kMaxPassos);
    int k = 0;
    while (k < n && t[static_cast<std::size_t>(k + 1)] != 0) ++k;
    return k;
}

CapacityStatus sCalculaCurvaVida(const ProgressoVarredura& progresso)
{
    sDimensionaDiagramas();
    auto& r = gResCap;
    const auto& e = gEntCap;

    // The limits of an earlier calculation or of an opened project never stand
    // for the new pair: the six limit torques, their flags and the two static
    // limits start from 0.
    r.gTorqueLimFlexao1 = r.gTorqueLimFlexao2 = 0;
    r.gTorqueLimPressao1 = r.gTorqueLimPressao2 = 0;
    r.gTorqueLimPitting1 = r.gTorqueLimPitting2 = 0;
    r.gLimFlexaoEncontrado1 = r.gLimFlexaoEncontrado2 = 0;
    r.gLimPressaoEncontrado1 = r.gLimPressaoEncontrado2 = 0;
    r.gLimPittingEncontrado1 = r.gLimPittingEncontrado2 = 0;
    r.gTorqueLimite = r.gTorqueLimite2 = 0;

    r.gPassoDiagrama = fMaximo(r.gTorque1, r.gTorque2) / 7;
    bool vidaFixa1 = false, vidaFixa2 = false, limite1 = false, limite2 = false;
    const double n1 = e.gRotacaoMotora, u = gGeo.gRelacao;
    const float fim = static_cast<float>(r.gPassoDiagrama * n1 / (std::abs(u) * e.gFatorExtensao));
    const float inicio = 0.01f;
    const float passo = (fim - inicio) / kPassos;
    if (!std::isfinite(fim) || !(fim > inicio) || !(passo > 0))
        return loadcap::falhaEtapa("varredura de torque");
    const double shMin = loadcap::valorSetup(2);

    loadcap::RetencaoMensagens retencao;
    auto falha = [&](CapacityStatus st) {
        if (!retencao.primeira().empty()) st.mensagem = retencao.primeira();
        return st;
    };
    // The complete geometry does not depend on the power. The first step's
    // tooth form changes some of its values and the second step's geometry
    // puts them back; from then on the steps change only values the geometry
    // does not read, so every further run of it would write what stands.
    // Those steps keep it, and the flag is back before anything else runs.
    struct GeometriaMantida {
        int16_t recalcula = 0;
        bool mantida = false;
        void mantem()
        {
            recalcula = gEstado.gRecalculaGeometria;
            mantida = true;
            gEstado.gRecalculaGeometria = 0;
        }
        void devolve()
        {
            if (mantida) gEstado.gRecalculaGeometria = recalcula;
            mantida = false;
        }
        ~GeometriaMantida() { devolve(); }
    } geometria;

    // What does not depend on the power is worked out again until the
    // geometry is kept, and taken as the third step left it from then on.
    loadcap::ValoresSemCarga fixos;

    if (progresso) progresso(inicio, fim, inicio);
    int i = 0;
    for (float p = inicio; p <= fim; p += passo) {
        if (++i > kMaxPassos) return loadcap::falhaEtapa("varredura de torque");
        if (progresso) progresso(inicio, fim, p);
        if (i == 1) gEstado.gArquivoCarregado = -1;
        if (i == 3) geometria.mantem();
        SweepStepResult s;
        const CapacityStatus st = loadcap::calculaPassoVarredura(p, fixos, s);
        if (!st.ok) return falha(st);
        if (i == 3) fixos.prontos = true;
        const auto k = static_cast<std::size_t>(i);
        r.gSerieDiagrama7[k] = s.torque1;
        r.gSerieDiagrama8[k] = s.torque2;
        r.gSerieDiagrama1[k] = s.segFlexao1;
        r.gSerieDiagrama2[k] = s.segFlexao2;
        r.gSerieDiagrama3[k] = s.segPressao1;
        r.gSerieDiagrama4[k] = s.segPressao2;
        r.gSerieDiagrama5[k] = s.segPressaoPit1;
        r.gSerieDiagrama6[k] = s.segPressaoPit2;
        r.gCurvaDiagrama1[k] = s.vidaFlexao1;
        r.gCurvaDiagrama2[k] = s.vidaFlexao2;
        r.gCurvaDiagrama3[k] = s.vidaPressao1;
        r.gCurvaDiagrama5[k] = s.vidaPressao2;
        r.gCurvaDiagrama4[k] = s.vidaPressaoPit1;
        r.gCurvaDiagrama6[k] = s.vidaPressaoPit2;

        // Start of the static range of the pitting life (the life stops changing).
        if (!limite1 && r.gCurvaDiagrama3[k] == r.gCurvaDiagrama3[k - 1] && r.gCurvaDiagrama3[k] != 1e6) {
            r.gTorqueLimite = r.gSerieDiagrama7[k - 1];
            limite1 = true;
        }
        if (!limite2 && r.gCurvaDiagrama5[k] == r.gCurvaDiagrama5[k - 1] && r.gCurvaDiagrama5[k] != 1e6) {
            r.gTorqueLimite2 = r.gSerieDiagrama8[k - 1];
            limite2 = true;
        }
        // Pitting lives at the regime torque, between the two steps around it.
        auto vidaRegime = [&](const std::vector<double>& c, float seg) {
            double v = fMinimo((c[k - 1] + c[k]) / 2, 999999.0);
            if (num::roundDecimals(seg, 2) >= shMin) v = fMaximo(v, static_cast<double>(e.gVidaRequerida));
            return v;
        };
        if (!vidaFixa1 && r.gSerieDiagrama7[k] > r.gTorque1) {
            r.gVidaPressao[0] = vidaRegime(r.gCurvaDiagrama3, r.gSegPressao1);
            r.gVidaPressao[2] = vidaRegime(r.gCurvaDiagrama4, r.gSegPressaoPit1);
            vidaFixa1 = true;
        }
        if (!vidaFixa2 && r.gSerieDiagrama8[k] > r.gTorque2) {
            r.gVidaPressao[1] = vidaRegime(r.gCurvaDiagrama5, r.gSegPressao2);
            r.gVidaPressao[3] = vidaRegime(r.gCurvaDiagrama6, r.gSegPressaoPit2);
            vidaFixa2 = true;
        }
    }
    geometria.devolve();
    if (i == 0) return loadcap::falhaEtapa("varredura de torque");

    // Limits beyond the sweep: the torque of the last step, flagged.
    const float t1 = r.gSerieDiagrama7[static_cast<std::size_t>(i)];
    const float t2 = r.gSerieDiagrama8[static_cast<std::size_t>(i)];
    if (r.gTorqueLimite == 0) r.gTorqueLimite = t1;
    if (r.gTorqueLimite2 == 0) r.gTorqueLimite2 = t2;
    auto completa = [](float& lim, int16_t& alem, float t) {
        alem = 0;
        if (lim == 0) { lim = t; alem = -1; }
    };
    completa(r.gTorqueLimFlexao1, r.gTorqueNaoAtingido1, t1);
    completa(r.gTorqueLimFlexao2, r.gTorqueNaoAtingido2, t2);
    completa(r.gTorqueLimPressao1, r.gTorqueNaoAtingidoH1, t1);
    completa(r.gTorqueLimPressao2, r.gTorqueNaoAtingidoH2, t2);
    completa(r.gTorqueLimPitting1, r.gTorqueNaoAtingidoPit1, t1);
    completa(r.gTorqueLimPitting2, r.gTorqueNaoAtingidoPit2, t2);

    const CapacityStatus st = calculaCapacidadeCompleta(e.gPotenciaDeterminante);
    if (!st.ok) return falha(st);

    // Admissible torques and powers.
    auto potencias = [&](const std::array<float, 2>& t, std::array<float, 2>& p) {
        p[0] = static_cast<float>(t[0] * n1 / 9549);
        p[1] = static_cast<float>(t[1] * n1 / 9549 / u);
    };
    r.gTorqueAdm = {r.gTorqueLimFlexao1, r.gTorqueLimFlexao2};
    r.gTorqueSemPit = {r.gTorqueLimPressao1, r.gTorqueLimPressao2};
    r.gTorqueComPit = {r.gTorqueLimPitting1, r.gTorqueLimPitting2};
    potencias(r.gTorqueAdm, r.gPotenciaAdm);
    potencias(r.gTorqueSemPit, r.gPotenciaSemPit);
    potencias(r.gTorqueComPit, r.gPotenciaComPit);
    r.gZoomDiagramaX = 1;
    r.gZoomDiagramaY = 1;
    return {};
}

} // namespace zarv
