// The generated round trips of the angles module ("Angulos"), and its
// option-7 files of a measured helix. The walk and its comparison:
// RoundTrip.h; what may differ: Admissions.h.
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

#include "core/numeric/NumberText.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/workflow/MainFrame.h"

#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// Cases of "Angulos" option 7 (z1, mn, helix format, measured helix, hand,
// dy), each reopened as it ran.
void RoundTripGenerator::reabreOpcao7ComoViva(std::initializer_list<std::vector<double>> casos)
{
    const std::vector<Roteiro> r = roteirosAngulos();
    const auto t = std::find_if(r.begin(), r.end(), [](const Roteiro& s) { return s.opcao == 7; });
    ASSERT_NE(t, r.end());
    for (const std::vector<double>& valores : casos) {
        SCOPED_TRACE(listaReplay(*t, valores));
        reabreComoViva(*t, valores);
    }
}

// The family's rows, one a case key of its scripts: AngulosScripts.ReopenEqualsLive/<case>
// and AngulosScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class AngulosScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(AngulosScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 20); }
TEST_P(AngulosScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, AngulosScripts, ::testing::ValuesIn(linhasDe("Angulos", roteirosAngulos)), nomeDaLinha);
// "Angulos" option 7 files of large tooth counts whose measured helix the
// opening took back a few places off the one typed (the lead on the sheet
// moved in its last digits): the reference angle kept in the file was worked
// out in singles, whose roundings let neighbouring measured angles give the
// same reference one.
TEST_F(RoundTripGenerator, MeasuredHelixOfLargeGearsReopens)
{
    reabreOpcao7ComoViva({
        {497, 13.052, 0, 45, 0, 9212.939},
        {1621, 15, 1, 5.19321, 0, 17264.006},
        {1096, 22, 2, 30, 0, 23403.059},
        {739, 0.2, 2, 1, 1, 148.423},
        {453, 5.234, 2, 1, 1, 2371.363},
    });
}
// "Angulos" option 7 files whose measured helix could not be taken back as
// typed from the reference angle the file kept with dy: 45 degrees with dy
// at its box's lower limit (the arc sine at its floor, where neighbouring
// measured angles give the same reference one: the sheet showed 44°59'59"
// and the dy box other limits), and a module of 70 on 313 teeth where a step
// of the reference angle is coarser than a step of the measured one (the
// lead moved in its last digits). The file keeps the measured angle as
// typed: each reopens as it ran, the measured angle the very single typed.
TEST_F(RoundTripGenerator, MeasuredHelixAtTheArcSineFloorReopensAsTyped)
{
    reabreOpcao7ComoViva({
        {1914, 1, 2, 45.00001, 1, 1913.981},
        {1243, 19, 0, 45, 0, 23616.775},
        {3, 70, 1, 45.00013, 0, 209.998},
        {972, 0.2, 2, 45.00001, 0, 194.398},
        {313, 70, 0, 3.19955, 0, 16508.145},
    });
}

// "Angulos" option 7 files and the record of the measured helix (record 19
// of ".ang"): a file written before it (18 records, or 17 without the hand
// too) opens with the angle taken back from the reference one, and Save
// writes the record; a damaged record 19 is refused naming it: past its box
// (1 to 45 degrees), or one that does not give the reference angle of
// record 7 with dy.
TEST_F(RoundTripGenerator, MeasuredHelixRecordOfOlderAndDamagedFiles)
{
    const std::vector<Roteiro> r = roteirosAngulos();
    const auto t = std::find_if(r.begin(), r.end(), [](const Roteiro& s) { return s.opcao == 7; });
    ASSERT_NE(t, r.end());
    const project::FileType* tipo = project::fileTypeOfModule("Angulos");
    ASSERT_NE(tipo, nullptr);
    ASSERT_EQ(tipo->records.size(), 19u);
    const std::vector<double> valores = {453, 5.234, 2, 1, 1, 2371.363};
    struct Caso {
        const char* nome;
        std::size_t registros;  // the file cut to as many records
        const char* registro19; // the text of record 19 (null: as Save wrote it)
        const char* recusa;     // the refusal's start; null: it opens
    };
    const Caso casos[] = {
        {"sem a hélice medida", 18, nullptr, nullptr},
        {"sem a hélice medida nem a mão", 17, nullptr, nullptr},
        {"hélice medida de 46 graus", 19, "0.80285146", "o registro 19 "},
        {"hélice medida de 0.5 grau", 19, "0.0087266463", "o registro 19 "},
        {"hélice medida que não dá o registro 7", 19, "0.5", "o registro 19 "},
        {"hélice medida em texto", 19, "abc", "o registro 19 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*t, rng, &valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        const float digitada = gGeo.gAnguloHelice;
        const std::string texto = gDadosProjeto[418];
        ASSERT_EQ(static_cast<float>(num::parseNumber(texto)), digitada) << "the result keeps the angle typed";
        if (c.registro19)
            gDadosProjeto[418] = c.registro19;
        const std::string path = (pasta() / "medida.ang").string();
        const project::SaveResult s = project::saveProjectFile(path, t->modulo);
        ASSERT_EQ(s.status, project::SaveStatus::Ok);
        fs::resize_file(s.fileName, c.registros * project::kTamanhoRegistro);
        resetProgramState();
        workflow::mainFrame().reset();
        const project::OpenResult o = project::prepareOpen(s.fileName);
        if (c.recusa) {
            EXPECT_EQ(o.status, project::OpenStatus::ValuesRefused);
            EXPECT_TRUE(o.motivo.starts_with(c.recusa)) << o.motivo;
            continue;
        }
        ASSERT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
        project::commitProject(*o.project);
        ASSERT_TRUE(project::restoreModule(tipo->moduleKey));
        Corrida reaberta;
        calculaEImprime(*t, reaberta);
        reaberta.estado = test::FotoPlana::tira();
        EXPECT_EQ(gGeo.gAnguloHelice, digitada);
        if (c.registros >= 18)
            EXPECT_EQ(diferencas(*t, viva, reaberta), std::vector<std::string>{});
        else  // the left hand typed: a file without the hand opens right-handed
            EXPECT_EQ(gGeo.gDirecaoHelice, 0);
        // Saved again, the file holds every record, the measured angle in record 19.
        const project::SaveResult denovo = project::saveProjectFile(path, t->modulo);
        ASSERT_EQ(denovo.status, project::SaveStatus::Ok);
        EXPECT_EQ(fs::file_size(denovo.fileName), 19u * project::kTamanhoRegistro);
        resetProgramState();
        const project::OpenResult outra = project::prepareOpen(denovo.fileName);
        ASSERT_EQ(outra.status, project::OpenStatus::Ok) << outra.motivo;
        EXPECT_EQ(outra.project->slotTexts[418], texto);
    }
}
// "Angulos" option 1 files of a pinion of 1125 teeth and a mate of 4: the
// teeth box offers the mate from 1125 / 250 = 4.5, halves to even 4, and the
// opening once held it to 5 (a half rounded away from zero) and refused
// the file the steps wrote (found by the generator at large counts).
TEST_F(RoundTripGenerator, MateTeethAtAHalfOfTheirLowerLimitOpen)
{
    const std::vector<Roteiro> r = roteirosAngulos();
    struct Caso {
        const char* variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"x1 e x2", {1125, 4, 0.2, 2, 45.00001, 0, 1, 11.99987, 0, 3}},
        {"x1 + x2", {1125, 4, 0.2, 2, 45.00001, 0, 1, 11.99987, 0.72}},
        {"distância entre centros", {1125, 4, 0.2, 2, 45.00001, 0, 1, 11.99987, 159.665}},
    };
    for (const Caso& c : casos) {
        const auto t = std::find_if(r.begin(), r.end(),
                                    [&](const Roteiro& s) { return s.opcao == 1 && s.variante == c.variante; });
        ASSERT_NE(t, r.end()) << c.variante;
        SCOPED_TRACE(listaReplay(*t, c.valores));
        reabreComoViva(*t, c.valores);
    }
}
