// What the report window writes into the program-wide values through the
// core when it opens: the identification texts the page header prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/platform/Files.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

TEST(ReportWindowWrites, OpeningKeepsTheFileTextsForTheHeader)
{
    test::TestEnvironment env;
    gEstado.gIdentificacao = {"old", "old", "old", "old", "old", "old"};
    const std::string arq = platform::joinPath(gPastas.gPastaSetup, report::kArqIdent);
    std::ofstream(arq) << "Motora\r\nMovida\r\nBomba\r\nAna\r\nZarv Ltda\r\n";
    const std::array<std::string, 6> esperado{"Motora", "Movida", "Bomba", "Ana", "Zarv Ltda", ""};
    EXPECT_EQ(report::sCarregaIdentificacao(), esperado);
    EXPECT_EQ(gEstado.gIdentificacao, esperado);
    std::filesystem::remove(arq);
    EXPECT_EQ(report::sCarregaIdentificacao(), (std::array<std::string, 6>{}));
    EXPECT_EQ(gEstado.gIdentificacao, (std::array<std::string, 6>{}));
}
