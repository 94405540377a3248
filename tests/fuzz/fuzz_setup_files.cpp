// Fuzz target: any bytes as one of the files the program reads from its
// configuration folder besides the projects: the five module setup files, the
// report identification, the tool exchange files, the gear-train option files
// (ArqSetupJDR, ArqSetupJDR5), the machine database "Maquinas.txt" and a
// machine's wheel lists. The file is read as the module start, the report
// window, the tool window, the pair tables or the machine window reads it, and
// what the windows and status panels make of the lines is worked out. A crash or a
// sanitizer report (an outside number converted unchecked) ends the run.
// The first byte chooses the file; the rest is its content.
#include <algorithm>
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
#include "core/machining/ChangeGears.h"
#include "core/machining/MachineDatabase.h"
#include "core/trains/SetupJDR.h"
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
    {trains::kArquivoSetupJDR, app::ArraySetup::Nenhum}, {trains::kArquivoSetupJDR5, app::ArraySetup::Nenhum},
    {"Maquinas.txt", app::ArraySetup::Nenhum},          {"HM-250v.txt", app::ArraySetup::Nenhum},
    {"HM-250f.txt", app::ArraySetup::Nenhum},
};

void confere(bool ok)
{
    if (!ok)
        std::abort();
}

// The machine database as the machine window browses and searches it: every
// record (up to a few hundred) and every field as its readers take it.
void baseMaquinas()
{
    const machining::BaseMaquinas base(folder(), folder());
    const int contagem = base.fContagem();
    confere(contagem >= 1);
    for (int n = 1; n <= std::min(contagem, 64); ++n) {
        const machining::RegistroMaquina r = base.fLe(n);
        for (const std::string& campo : r.campos) {
            (void)machining::fValorCampo(campo);
            (void)machining::fInteiroCampo(campo);
        }
        (void)machining::fCodigoValido(r.campos[0]);
    }
    (void)base.fProcura("HM-250", contagem);
}

// A wheel list of machine HM-250 as the tooth-number dialog's prime test and
// the change-gear search read it.
void listaRodas(machining::Trem trem)
{
    const machining::BaseMaquinas base(folder(), folder());
    for (const machining::RegistroRoda& r : base.fLeLista("HM-250", trem))
        (void)machining::fValorCampo(r.dentes);
    const auto q = base.fQuantidades("HM-250", trem, 6, 400);
    for (int16_t n : q)
        confere(n >= 0);
    gDadosJogo.gCodMaquina = "HM-250";
    gPastas.gPastaCodMaq = folder();
    (void)machining::fRodasDivisoras();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const Arquivo& a = kArquivos[data[0] % std::size(kArquivos)];
    resetProgramState();
    gPastas.gPastaSetup = folder();
    gPastas.gPastaMaquinas = folder();
    gPastas.gPastaCodMaq = folder();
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
    const std::string nome = a.nome;
    if (nome == trains::kArquivoSetupJDR || nome == trains::kArquivoSetupJDR5) {
        const trains::OpcoesJDR o = trains::sLeSetupJDR(a.nome);
        confere(o.linhaFlanco >= 0 && o.linhaFlanco <= 3 && o.grupoFuncao >= 0 && o.grupoFuncao <= 3 &&
                o.grupoEnsaio >= 0 && o.grupoEnsaio <= 2 && o.protuberancia >= 0 && o.protuberancia <= 1);
        (void)trains::fTextosStatusJDR(o);
        return 0;
    }
    if (nome == "Maquinas.txt") {
        baseMaquinas();
        return 0;
    }
    if (nome == "HM-250v.txt" || nome == "HM-250f.txt") {
        listaRodas(nome == "HM-250v.txt" ? machining::Trem::Divisao : machining::Trem::Diferencial);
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
