// The torque sweep gives, bit for bit, what it gave before it kept the
// values that do not depend on the power from one step to the next: every
// point of every diagram curve and every program-wide value after it, over a
// table of pairs (spur and helical, with and without the complete geometry,
// the material groups, the setup options and the load ranges the
// calculation branches on). Two references: the routine as it was, step by
// step through the full stage sequence (support/VarreduraReferencia.h), and
// digests of its results (taken again when a stage's own arithmetic changes on
// purpose, as when the total contact ratio became single precision).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/ParExemplo.h"
#include "core/report/EstadoSnapshot.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/VarreduraReferencia.h"

using namespace zarv;

namespace {

struct CasoVarreduraIgual {
    const char* nome;
    std::function<void()> prepara;  // after montaParHelicoidalAco or montaParComGeometria
    bool geometria;                 // the complete geometry reruns (as the module runs it)
    uint64_t resumo;                // digest of the results with the routine as it was
};

// The diagram curves moved out of the state (compared point by point) and
// the rest of the state by name.
struct ResultadoVarreduraIgual {
    std::vector<std::vector<float>> series;
    std::vector<std::vector<double>> curvas;
    test::FotoEstado estado;
    CapacityStatus status;
};

ResultadoVarreduraIgual colhe(const CapacityStatus& st)
{
    auto& r = gResCap;
    ResultadoVarreduraIgual res;
    res.status = st;
    for (auto* v : {&r.gSerieDiagrama1, &r.gSerieDiagrama2, &r.gSerieDiagrama3, &r.gSerieDiagrama4,
                    &r.gSerieDiagrama5, &r.gSerieDiagrama6, &r.gSerieDiagrama7, &r.gSerieDiagrama8})
        res.series.push_back(std::move(*v)), v->clear();
    for (auto* v : {&r.gCurvaDiagrama1, &r.gCurvaDiagrama2, &r.gCurvaDiagrama3, &r.gCurvaDiagrama4,
                    &r.gCurvaDiagrama5, &r.gCurvaDiagrama6})
        res.curvas.push_back(std::move(*v)), v->clear();
    res.estado = test::fotografaEstado();
    return res;
}

// FNV-1a over the status, the curves' bits and the results' texts.
uint64_t resumo(const ResultadoVarreduraIgual& r)
{
    uint64_t h = 1469598103934665603ull;
    auto mistura = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    const char ok = r.status.ok ? 1 : 0;
    mistura(&ok, 1);
    mistura(r.status.mensagem.data(), r.status.mensagem.size());
    for (const auto& s : r.series) mistura(s.data(), s.size() * sizeof(float));
    for (const auto& c : r.curvas) mistura(c.data(), c.size() * sizeof(double));
    // Of the state, the load-capacity results only: the rest is compared with
    // the reference, and a field added elsewhere must not move the digest.
    for (const auto& [nome, texto] : r.estado) {
        if (nome.rfind("gResCap.", 0) != 0) continue;
        mistura(nome.data(), nome.size());
        mistura(texto.data(), texto.size());
    }
    return h;
}

void preparaVarreduraIgual(const CasoVarreduraIgual& c)
{
    resetProgramState();
    if (c.geometria) test::montaParComGeometria();
    else test::montaParHelicoidalAco();
    gEntCap.gFatorExtensao = 89;
    if (c.prepara) c.prepara();
    if (c.geometria) {
        gGeo.gDiamCabeca2Ant = gGeo.gDiamCabeca2;
        gPerfilRef.gAnguloFerr1 = gGeo.gAnguloPressao;
    }
    // The full run every caller makes before the sweep.
    calculaCapacidadeCompleta(gEntCap.gPotenciaDeterminante);
}

void geometria(float z1, float z2, float mn, double beta, float x1, float x2, float b)
{
    test::defineGeometria(z1, z2, mn, 20, beta, x1, x2, b);
}

const std::vector<CasoVarreduraIgual>& casosVarreduraIgual()
{
    static const std::vector<CasoVarreduraIgual> c = {
        {"helical case-hardened", nullptr, false, 0xa2882898cea38119ull},
        {"helical case-hardened, complete geometry", nullptr, true, 0x5eccccf9124a53e2ull},
        {"spur, complete geometry", [] { geometria(19, 53, 4, 0, 0.2f, -0.2f, 40); }, true, 0x3719a57519cb3410ull},
        {"spur 12/71 shifted, complete geometry", [] { geometria(12, 71, 3, 0, 0.5f, 0.1f, 30); }, true, 0x9a2f9fce5b6c144ull},
        {"helical 20 deg, complete geometry", [] { geometria(12, 71, 3, 20, 0.5f, 0.1f, 40); }, true, 0x995f7d4b34d58c87ull},
        {"through-hardened 1/3, quality 5, protuberance",
         [] {
             gEntCap.gMaterial = {1, 3};
             gEntCap.gSigmaHlim1 = 720;
             gEntCap.gSigmaHlim2 = 650;
             gEntCap.gSigmaFlim1 = 290;
             gEntCap.gSigmaFlim2 = 260;
             gEntCap.gUnidadeDureza1 = 0;
             gEntCap.gDurezaSup1 = 260;
             gDadosTol.gQualidade = 5;
             gPerfilRef.gAnguloProtuberancia = 0.3f;
         },
         false, 0x8672f55a04fc1016ull},
        {"nitrided 10 / cast iron 0, limited ZN, double helical",
         [] {
             gEntCap.gMaterial = {10, 0};
             gEntCap.gSigmaHlim1 = 1200;
             gEntCap.gSigmaHlim2 = 500;
             gEntCap.gSigmaFlim1 = 400;
             gEntCap.gSigmaFlim2 = 200;
             gEntCap.gUnidadeDureza1 = 2;
             gEntCap.gDurezaSup1 = 600;
             gEntCap.gModuloElasticidade = {206000, 118000};
             test::defineLinhaSetup(9, "1");
             test::defineLinhaSetup(10, "1");
             test::defineLinhaSetup(14, "2");
         },
         false, 0xa263690ee6cfeb57ull},
        {"material 12 and 6, flank modification 1, quality 8, short life",
         [] {
             gEntCap.gMaterial = {12, 6};
             gEntCap.gSigmaHlim1 = 900;
             gEntCap.gSigmaHlim2 = 1100;
             gEntCap.gVidaRequerida = 2;
             gEntCap.gRugosidadePe1 = 0;
             gDadosTol.gQualidade = 8;
             test::defineLinhaSetup(14, "1");
         },
         false, 0x4ac78a7fcff514a1ull},
        {"light load, slow, small module, wide extension",
         [] {
             geometria(31, 97, 1.5f, 15, 0.1f, 0.3f, 18);
             gEntCap.gPotenciaDeterminante = 1.5f;
             gEntCap.gPotencia = {1.5f, 0, 0, 0, 0, 0};
             gEntCap.gRotacaoMotora = 300;
             gEntCap.gRotacaoMedia = 300;
             gEntCap.gMaxEspectro = 300;
             gEntCap.gFatorExtensao = 5;
             gDadosTol.gQualidade = 10;
         },
         false, 0xaf1731e16470c3dcull},
        {"fast, resonance range, arrangement 4",
         [] {
             gEntCap.gRotacaoMotora = 12000;
             gEntCap.gRotacaoMedia = 12000;
             gEntCap.gMaxEspectro = 12000;
             gEntCap.gArranjoFisico = 4;
             gEntCap.gAjusteEixo = 1;
             gEntCap.gFatorExtensao = 578;
         },
         true, 0x56390b089470b196ull},
    };
    return c;
}

} // namespace

TEST(VarreduraIgual, EveryCurveAndResultAsTheRoutineAsItWas)
{
    for (const CasoVarreduraIgual& c : casosVarreduraIgual()) {
        SCOPED_TRACE(c.nome);
        test::TestEnvironment env;
        preparaVarreduraIgual(c);
        const ResultadoVarreduraIgual novo = colhe(sCalculaCurvaVida());
        preparaVarreduraIgual(c);
        const ResultadoVarreduraIgual antigo = colhe(test::sCalculaCurvaVidaReferencia());
        EXPECT_EQ(novo.status.ok, antigo.status.ok);
        EXPECT_EQ(novo.status.mensagem, antigo.status.mensagem);
        ASSERT_EQ(novo.series.size(), antigo.series.size());
        for (std::size_t j = 0; j < novo.series.size(); ++j) {
            ASSERT_EQ(novo.series[j].size(), antigo.series[j].size());
            for (std::size_t k = 0; k < novo.series[j].size(); ++k)
                ASSERT_EQ(std::bit_cast<uint32_t>(novo.series[j][k]), std::bit_cast<uint32_t>(antigo.series[j][k]))
                    << "series " << j << " point " << k;
        }
        for (std::size_t j = 0; j < novo.curvas.size(); ++j) {
            ASSERT_EQ(novo.curvas[j].size(), antigo.curvas[j].size());
            for (std::size_t k = 0; k < novo.curvas[j].size(); ++k)
                ASSERT_EQ(std::bit_cast<uint64_t>(novo.curvas[j][k]), std::bit_cast<uint64_t>(antigo.curvas[j][k]))
                    << "curve " << j << " point " << k;
        }
        for (const auto& [nome, texto] : antigo.estado) {
            const auto it = novo.estado.find(nome);
            ASSERT_NE(it, novo.estado.end()) << nome;
            EXPECT_EQ(it->second, texto) << nome;
        }
        EXPECT_EQ(novo.estado.size(), antigo.estado.size());
        EXPECT_EQ(resumo(novo), c.resumo) << std::hex << "0x" << resumo(novo) << "ull";
    }
}
