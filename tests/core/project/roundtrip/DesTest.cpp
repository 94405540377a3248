// The generated round trips of the tooth drawing ("Des"), and its scripts
// against its step router. The walk and its comparison: RoundTrip.h; what may
// differ: Admissions.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/pair/AngleBoxes.h"
#include "core/workflow/Routers.h"

#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// Twelve cases of each script (a walk with its profile generation and its
// picture of up to 2000 teeth takes some tens of milliseconds).
// The family's rows, one a case key of its scripts: DesScripts.ReopenEqualsLive/<case>
// and DesScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class DesScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(DesScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 12); }
TEST_P(DesScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, DesScripts, ::testing::ValuesIn(linhasDe("Des", roteirosDes)), nomeDaLinha);

// The tooth drawing has no configuration window: its scripts walk every
// window of the module's router in the router's order (the tip box in both
// of its modes), and each option gives the generation it names, as the
// code's own test of a tool profile other than the wheel's decides it.
TEST_F(RoundTripGenerator, DesScriptsWalkEveryStepAndBothGenerations)
{
    const workflow::RouterSpec* router = workflow::routerByName("sNavegaDes");
    ASSERT_NE(router, nullptr);
    std::vector<std::string> doRouter;
    for (const workflow::Route& rota : router->routes)
        if (rota.window)
            doRouter.push_back(rota.window);
    ASSERT_EQ(doRouter.size(), 10u);
    const std::vector<Roteiro> des = roteirosDes();
    std::set<std::string> variantes;
    std::map<int, std::set<bool>> geracoes;  // option: tool-profile generation seen
    for (const Roteiro& t : des) {
        variantes.insert(chaveDe(t));
        std::vector<std::string> janelas;
        for (const Passo& p : t.passos)
            janelas.push_back(p.janela);
        EXPECT_EQ(janelas, doRouter) << chaveDe(t);
        // The tip box's mode, set by the router before each of its steps.
        std::vector<int> modos;
        for (const Passo& p : t.passos)
            if (p.janela == "frmDiamCab") {
                ASSERT_TRUE(p.seleciona) << chaveDe(t);
                p.seleciona();
                modos.push_back(gEstado.gModoDiamCab);
            }
        EXPECT_EQ(modos, (std::vector<int>{0, 1})) << chaveDe(t);
        // Walks until one reaches the drawing (for option 1, one with a
        // flank angle of its own), at most eight.
        int chegaram = 0;
        for (uint64_t semente = 1; semente <= 8; ++semente) {
            std::mt19937_64 rng(semente);
            const Corrida c = andaComoOGerador(t, rng, nullptr);
            if (!c.parou.empty())
                continue;
            ++chegaram;
            const bool propria = dialogs::usesToolProfile(gGeo.gAnguloPressao, gPerfilRef.gAnguloPressaoFerr) != 0;
            geracoes[t.opcao].insert(propria);
            if (t.opcao == 0 || propria)
                break;
        }
        EXPECT_GT(chegaram, 0) << chaveDe(t) << ": no walk reaches the drawing";
    }
    EXPECT_EQ(variantes.size(), 4u);
    EXPECT_EQ(geracoes[0], std::set<bool>{false}) << "option 0 is the standard generation";
    EXPECT_TRUE(geracoes[1].contains(true)) << "option 1 reaches the tool-profile generation";
}

// Drawings the steps wrote, each refused on opening or reopened otherwise
// than it was live: a thickness the box offers above four modules (record
// 11, module 70 at 45 degrees), a tool tip radius the box offers above the
// module or a quarter pitch (record 9), a radius of 0 kept as 1E-05; a left
// hand the sheet printed as right, a profile shift of the thickness lost
// (the picture's centre moved) and a base circle worked out otherwise.
TEST_F(RoundTripGenerator, DrawingFilesTheStepsWroteReopenAsTheyWere)
{
    const std::vector<Roteiro> des = roteirosDes();
    ASSERT_EQ(des.size(), 4u);
    struct Caso {
        std::size_t roteiro;  // 0, 1: option 0 (Perfil I, II); 2, 3: option 1
        std::vector<double> valores;
        const char* falha;
    };
    const Caso casos[] = {
        {0, {3, 70, 2, 45, 0, 44.99999, 2, 0, 1, 529.956, 622.044, 622.04, 522.309, 2.733}, "espessura acima de 4 mn"},
        {0, {3, 0.2, 0, 45, 2, 45, 0, 30.09923, 1, 0.001, 0.695, 0.69, 0.258, 0.232}, "raio acima do módulo"},
        {2, {3, 65.291, 1, 12, 2, 32.90102, 1, 7.11765, 0, 72.165, 287.442, 280.38, 215.089, 84.414},
         "raio acima de um quarto do passo"},
        {0, {948, 1, 0, 20, 0, 19.99999, 2, 45, 0, 0.001, 1340.677, 1340.677, 1332.045, 0}, "raio 0 guardado como 1E-05"},
        {0, {3, 1, 2, 45, 0, 44.99999, 2, 45, 1, 1.571, 5.722, 5.72, 2.813, 0.17}, "hélice à esquerda"},
        {0, {3, 1, 0, 45, 2, 45, 0, 45, 0, 3.494, 7.416, 7.416, 6.073, 0.277}, "deslocamento da espessura"},
        {2, {2000, 0.2, 2, 45, 2, 45, 0, 0, 1, 0.036, 400.036, 400.036, 399.71, 0.365},
         "círculo de base"},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = des[c.roteiro];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        EXPECT_EQ(viva.parou, "") << c.falha;
        EXPECT_EQ(viva.valores, c.valores) << c.falha << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        if (!viva.parou.empty() || viva.valores != c.valores)
            continue;
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << c.falha << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << c.falha;
        }
    }
}
