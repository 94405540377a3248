// Opening a file that is not a project of the program changes nothing of
// the work in hand: no module counts as open and the file name stays.
#include "support/ShellFixture.h"

namespace zarv::test {
namespace {

class OpenUnknownType : public ShellTest {};

TEST_F(OpenUnknownType, LeavesNoModuleOpenAndKeepsTheFileName)
{
    frame().setFileName("/home/eng/zarvdata/redutor.prj");
    frame().mArquivoAberto = "/home/eng/zarvdata/redutor.prj";
    gEstado.gCalculoAberto = 0;
    files->openStatus = app::FileStatus::NotZarvell;
    env.files->answers = {env.root + "/zarvdata/desenho.xyz"};
    click(3);  // Open
    EXPECT_EQ(texts(), std::vector<std::string>{"Atenção! Arquivo não é do tipo Zarvell\n" + env.root +
                                                "/zarvdata/desenho.xyz"});
    EXPECT_EQ(gEstado.gCalculoAberto, 0);
    EXPECT_EQ(frame().fileName(), "/home/eng/zarvdata/redutor.prj");
    EXPECT_EQ(frame().mArquivoAberto, "/home/eng/zarvdata/redutor.prj");
    EXPECT_EQ(files->log, std::vector<std::string>{"prepare " + env.root + "/zarvdata/desenho.xyz"});
}

} // namespace
} // namespace zarv::test
