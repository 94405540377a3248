// Fuzz target: any bytes as one of the files the program reads from its
// configuration folder besides the projects: the five module setup files, the
// report identification and the tool exchange files. The file is read as the
// module start, the report window or the tool window reads it, and what the
// windows and status panels make of the lines is worked out. A crash or a
// sanitizer report (an outside number converted unchecked) ends the run.
// The first byte chooses the file; the rest is its content.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/app/SetupFiles.h"
#include "core/pair/Qualidade.h"
#include "core/pair/SetupCGC.h"
#include "core/drawing/ToolProfile.h"
#include "core/loadcap/SetupCCC.h"
#include "core/single/ModuleConfig.h"
#include "core/platform/Files.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/workflow/ModuleSetup.h"

using namespace zarv;

namespace {

const std::string& folder()
{
    static const std::string f = [] {
        std::string pattern = "/dev/shm/zarv-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            pattern = "/tmp/zarv-fuzz-XXXXXX";
            if (!::mkdtemp(pattern.data()))
                std::abort();
        }
        return pattern;
    }();
    return f;
}

struct Arquivo {
    const char* nome;
    app::ArraySetup setup;
};
const Arquivo kArquivos[] = {
    {"ArqSetup.txt", app::ArraySetup::Setup}, {"ArqSetupCGC.txt", app::ArraySetup::CGC},
    {"ArqSetupAGM.txt", app::ArraySetup::AGM}, {"ArqSetupTOL.txt", app::ArraySetup::TOL},
    {"ArqSetupA.txt", app::ArraySetup::A},     {report::kArqIdent, app::ArraySetup::Nenhum},
    {kArquivoFerramentaCad, app::ArraySetup::Nenhum}, {kArquivoFerramentaDxf, app::ArraySetup::Nenhum},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const Arquivo& a = kArquivos[data[0] % std::size(kArquivos)];
    resetProgramState();
    gPastas.gPastaSetup = folder();
    const std::string path = platform::joinPath(folder(), a.nome);
    if (!platform::writeFileAtomically(path, std::string(reinterpret_cast<const char*>(data + 1), size - 1)))
        std::abort();

    if (a.setup != app::ArraySetup::Nenhum) {
        // Every module's reading of its own file; the others keep their defaults.
        for (const Arquivo& b : kArquivos)
            if (b.setup != app::ArraySetup::Nenhum)
                app::sLeArquivoSetup(b.setup, b.nome);
        (void)loadcap::fConfigDeSetup(gPastas.gSetup);
        (void)loadcap::fResumoStatusCCC(gPastas.gSetup);
        (void)loadcap::fEdicoesConfigCCC();
        (void)dialogs::configAtualCGC();
        (void)modules::fEscolhaA();
        for (const char* modulo : {"ccc", "tol"}) {
            gModulo = modulo;
            dialogs::sDefineGrupoEnsaio();
        }
        workflow::sPreencheStatusTOL();
        for (const std::string* linha : {&gPastas.gSetup[18], &gPastas.gSetupCGC[6], &gPastas.gSetupTOL[2]})
            if (const int q = fQualidadeMaster(*linha); q < 1 || q > 12)
                std::abort();
        return 0;
    }
    if (a.nome == std::string(report::kArqIdent)) {
        (void)report::fLeIdentificacao();
        return 0;
    }
    if (const auto v = fLePerfilFerramenta(a.nome == std::string(kArquivoFerramentaDxf)))
        for (float x : *v)
            if (!std::isfinite(x))
                std::abort();
    return 0;
}
