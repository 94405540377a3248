// The generated round trips of the gear trains ("jdr") of one script a kind,
// and every option of the train family has its script. The walk and its
// comparison: RoundTrip.h; what may differ: Admissions.h.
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

#include "core/analysis/AnalysisSetup.h"
#include "core/analysis/AnalysisTable.h"
#include "core/machining/ChangeGearState.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometry.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/DespachoGeo.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "core/pair/SetupCGC.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/Routers.h"
#include "core/workflow/StepRouter.h"
#include "core/trains/GearTrains.h"
#include "core/trains/Variators.h"
#include "core/workflow/DataBoxes.h"
#include "support/FlatSnapshot.h"
#include "support/GeneratorWalk.h"
#include "support/NavigationRecording.h"
#include "support/RecordRefusals.h"
#include "support/Recording.h"
#include "support/StepScripts.h"
#include "support/StepShows.h"

#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// The family's rows, one a case key of its scripts: JdrScripts.ReopenEqualsLive/<case>
// and JdrScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class JdrScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(JdrScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 20); }
TEST_P(JdrScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, JdrScripts, ::testing::ValuesIn(linhasDe("jdr", roteirosJDR)), nomeDaLinha);

namespace {

// Gear-train kinds (and variator types of kind 5, `variador` >= 0) without a
// script yet, each with its reason; every other kind must have one.
struct SemRoteiro {
    int tipo;
    int variador;
    const char* motivo;
};
// (none now: every kind and variator type has its script)
const std::vector<SemRoteiro> kTremSemRoteiro;

} // namespace

// Every option of the three modules' first windows has its script (or, for
// a gear-train kind, a listed reason why not yet): the option tables are the
// code's own, the data box's steps of the machining time, the ranges the
// analysis's configuration file holds, the kinds and variator types.
TEST_F(RoundTripGenerator, EveryOptionOfTheTrainFamilyHasItsScript)
{
    // The machining time: each operation with each feed kind or table
    // direction the data box has steps for; the tool kind of tangential
    // hobbing and the workpiece form of shaving.
    std::set<std::array<int, 5>> tempo;
    for (const Roteiro& t : roteirosTempo()) {
        resetProgramState();
        t.inicia();
        const auto& d = gDadosTempo;
        const int op = d.gOperacaoTempo;
        tempo.insert({op, op == 0 ? d.gTipoAvanco : 0, op == 0 && d.gTipoAvanco == 2 ? d.gTipoFerramenta : 0,
                      op == 2 ? d.gDirecaoMesa : 0, op == 2 ? d.gFormatoPeca : 0});
    }
    int configuracoes = 0;
    for (int op = 0; op < 3; ++op)
        for (int av = 0; av < (op == 0 ? 3 : 1); ++av)
            for (int dir = 0; dir < (op == 2 ? 3 : 1); ++dir) {
                ASSERT_GE(workflow::fPassoBotaoTempo(op, av, dir, 1), 0) << op << " " << av << " " << dir;
                for (int fer = 0; fer < (op == 0 && av == 2 ? 2 : 1); ++fer)
                    for (int forma = 0; forma < (op == 2 ? 2 : 1); ++forma) {
                        ++configuracoes;
                        EXPECT_TRUE(tempo.contains({op, av, fer, dir, forma}))
                            << "Tempo: operação " << op << ", avanço " << av << ", ferramenta " << fer << ", mesa "
                            << dir << ", forma " << forma << " sem roteiro";
                    }
            }
    EXPECT_EQ(workflow::fPassoBotaoTempo(3, 0, 0, 1), -1) << "an operation beyond the three";
    EXPECT_EQ(static_cast<int>(tempo.size()), configuracoes);

    // The analysis: every value of every line of its configuration (the
    // highest a line takes is where the file's reader holds a line above it).
    std::array<std::string, 7> maiores;
    maiores.fill("99");
    analysis::fCorrigeLinhasSetupAGM(maiores);
    std::array<std::set<int>, 7> vistos;
    for (const Roteiro& t : roteirosAGM()) {
        resetProgramState();
        t.inicia();
        const analysis::ConfigAGM c = analysis::configAtualAGM();
        const int linha[7] = {c.funcao, c.sistema, c.modifHelice, c.grupoFuncao, c.grupoEnsaio, c.protuberancia,
                              c.raioTotal};
        for (int i = 0; i < 7; ++i)
            vistos[static_cast<std::size_t>(i)].insert(linha[i]);
    }
    for (int i = 0; i < 7; ++i)
        for (int v = 0; v <= std::stoi(maiores[static_cast<std::size_t>(i)]); ++v)
            EXPECT_TRUE(vistos[static_cast<std::size_t>(i)].contains(v)) << "agm: linha " << i + 1 << " = " << v << " sem roteiro";

    // The gear trains: every kind, kind 5 with every variator type.
    std::set<std::pair<int, int>> trens;
    std::vector<Roteiro> jdr = roteirosJDR();
    for (Roteiro& t : roteirosJDRPar())
        jdr.push_back(std::move(t));
    for (Roteiro& t : roteirosJDRSistemas())
        jdr.push_back(std::move(t));
    for (const Roteiro& t : jdr) {
        resetProgramState();
        t.inicia();
        trens.insert({gDadosJogo.gTipoTrem, gDadosJogo.gTipoTrem == 5 ? gDadosJogo.gTipoVariador : -1});
    }
    auto semRoteiro = [](int tipo, int variador) {
        return std::any_of(std::begin(kTremSemRoteiro), std::end(kTremSemRoteiro),
                           [&](const SemRoteiro& s) { return s.tipo == tipo && s.variador == variador; });
    };
    for (int tipo = 0; tipo < trains::kTiposTrem; ++tipo)
        for (int v = tipo == 5 ? 0 : -1; v < (tipo == 5 ? trains::kTiposVariador : 0); ++v) {
            const bool roteiro = trens.contains({tipo, v});
            EXPECT_NE(roteiro, semRoteiro(tipo, v))
                << "jdr: tipo " << tipo << ", variador " << v
                << (roteiro ? " tem roteiro e está em kTremSemRoteiro" : " sem roteiro nem motivo listado");
        }
}

