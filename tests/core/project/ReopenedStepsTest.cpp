// Steps opened again after Open show what they showed before Save: cases the
// round-trip generator found, each once shown otherwise after Open because
// the module's restore left a value the dialog reads where a fresh program
// leaves it. Each case walks its step script with its values, saves, starts
// a fresh program, opens and restores, and asks every step's dialog again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/project/ProjectFile.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"
#include "support/StepScripts.h"
#include "support/StepShows.h"

using namespace zarv;
using namespace zarv::test::roteiros;

namespace {

struct CasoReopenedSteps {
    const char* porque;  // the value the restore left out, and the dialog that reads it
    std::vector<Roteiro> (*roteiros)();
    int opcao;
    const char* variante;
    std::vector<double> valores;
    const char* mostrado;  // the thing shown that differed: "janela.valor o quê"
};

const CasoReopenedSteps kCasosReopenedSteps[] = {
    // The lowest shift the shift box admitted starts the limits of the
    // measurement boxes after it; reopened they started from 0.
    {"menor deslocamento: limites de W inferior", roteirosDimW, 2, "",
     {3, 3.824, 1, 23.40452, 1, 0, 20, 3, 3, 28.671, 29.639, 3}, "frmWMaxMin.inferior limites"},
    {"menor deslocamento: limites de M inferior (dentado interno)", roteirosDimM, 3, "dentado interno",
     {-329, 1, 1, 0, 1, 2, 20, 0, 1.75, 327.153, 327.286, 1.75}, "frmMMaxMin.inferior limites"},
    {"menor deslocamento: limites de W medido", roteirosEspes, 1, "",
     {3, 0.2, 0, 0, 1, 1, 42.02566, -0.829, 2, 0.54}, "frmWk.W limites"},
    // The tip box's base radius starts the chamfer angle's limits (reopened
    // they crossed: 90 .. 85.9, no angle passed).
    {"raio de base da caixa de cabeça: limites do ângulo do chanfro", roteirosDiametros, 8, "",
     {1537, 1, 2, 0, 0, 0, 20, 0, 1537, 0, 60.29607, 0}, "frmAngChanfro.ângulo do chanfro limites"},
    // The module box's suggestion (the pre-design's module) starts the helix
    // box's suggestion; reopened it proposed 0. (The thicknesses at the top
    // of the band the pair layout of their step shows.)
    {"sugestão do módulo: sugestão da hélice", roteirosCCC, 0, "3 linhas",
     {28, 15, 80, 33, 6, 1, 4, 0, 0, 1, 0, 0, 3, 0, 1, 0.9852, 0.1, 1, 64, 10402.5, 0.01, 10, 25778.8, 0.01, 26, 8, 12,
      2, 0, 2, 0, 534, 0, 0, 288, 2100, 660, 2240, 650, 0, 16.05449, 28.6, 2, 16.00288, 1, 7955.825, 3, 0, 0, 1.029,
      0.514, 1.79, 7.6, 17.045, 1, 1, 7881.869, 7879.341, 61.863, 61.703, 3.6, 833.356, 494.407, 3, 1, 1251,
      417, 3947.9, 0, 7691, 6438.75, -1, -25, 30000, 2, 4, 30, 30, 1, 7},
     "frmAngHelice.beta sugestão"},
};

class ReopenedSteps : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;
};

// The previous values are asked too: after Open the module box offers the
// module typed, the helix box the angle typed (in the format it was typed in).
TEST_F(ReopenedSteps, PreviousValuesAreThoseTyped)
{
    const std::vector<Roteiro> dimW = roteirosDimW();
    const Roteiro& t = dimW[2];
    const std::vector<double> valores = {3, 3.824, 1, 23.40452, 1, 0, 20, 3, 3, 28.671, 29.639, 3};
    resetProgramState();
    const std::vector<std::size_t> inicios = andaComValores(t, valores);
    ASSERT_EQ(inicios.size(), t.passos.size());
    const std::string path = (std::filesystem::path(env.root) / "previo.diw").string();
    const project::SaveResult s = project::saveProjectFile(path, t.modulo);
    ASSERT_EQ(s.status, project::SaveStatus::Ok);
    resetProgramState();
    const project::OpenResult o = project::prepareOpen(s.fileName);
    ASSERT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
    project::commitProject(*o.project);
    project::restoreModule(o.project->type->moduleKey);
    std::map<std::string, std::string> previo;
    for (const Mostra& m : mostrasDosPassos(t, valores, inicios))
        previo[m.nome] = m.texto;
    EXPECT_EQ(previo["frmmodnorm prévio"], "3.824");
    EXPECT_EQ(previo["frmAngHelice prévio"], "23°24'16\"");  // typed as degrees, minutes and seconds (format 1)
}

TEST_F(ReopenedSteps, EveryStepShowsAgainWhatItShowedBeforeSave)
{
    for (const CasoReopenedSteps& c : kCasosReopenedSteps) {
        SCOPED_TRACE(c.porque);
        const std::vector<Roteiro> todos = c.roteiros();
        const Roteiro* t = nullptr;
        for (const Roteiro& r : todos)
            if (r.opcao == c.opcao && r.variante == c.variante)
                t = &r;
        ASSERT_NE(t, nullptr);
        resetProgramState();
        const std::vector<std::size_t> inicios = andaComValores(*t, c.valores);
        ASSERT_EQ(inicios.size(), t->passos.size()) << "o caso não chega ao fim dos passos";
        const std::string path = (std::filesystem::path(env.root) / ("caso." + t->extensao)).string();
        const project::SaveResult s = project::saveProjectFile(path, t->modulo);
        ASSERT_EQ(s.status, project::SaveStatus::Ok);
        const std::vector<Mostra> viva = mostrasDosPassos(*t, c.valores, inicios);

        resetProgramState();
        workflow::mainFrame().reset();
        const project::OpenResult o = project::prepareOpen(s.fileName);
        ASSERT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
        project::commitProject(*o.project);
        project::restoreModule(o.project->type->moduleKey);
        if (t->aoReabrir)
            t->aoReabrir();
        const std::vector<Mostra> reaberta = mostrasDosPassos(*t, c.valores, inicios);

        // The thing that differed is asked (the case still reaches it), and
        // nothing any step shows differs but what the generator's written
        // list admits (never the thing this case is about).
        bool achou = false;
        for (const Mostra& m : viva)
            achou = achou || m.nome == c.mostrado;
        EXPECT_TRUE(achou) << c.mostrado;
        const std::vector<std::string> d = diferencasMostradas(viva, reaberta, [&](const std::string& nome) {
            return nome != c.mostrado && mostraAdmitida(*t, nome);
        });
        std::string texto;
        for (const std::string& l : d)
            texto += "  " + l + "\n";
        EXPECT_TRUE(d.empty()) << texto;
    }
}

} // namespace
