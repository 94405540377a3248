#include "core/app/SetupFiles.h"

#include "core/analysis/AnalysisSetup.h"
#include "core/pair/SetupCGC.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv::app {

namespace {

// Load capacity: "&Padrão" then "&OK" of the initial configuration; lines 11,
// 21 and 24 are not set by it and stay empty.
constexpr const char* kSetup[] = {"1.40", "1.00", "5", "1", "28", "20", "5", "1", "0", "0", "",  "2", "1",
                                  "0",    "1.80", "1.20", "36", "24", "4", "0", "", "3", "0", "", "0", "0"};
// Complete geometry: centre distance fixes the shifts, z1 < z2, straight flank
// line, function group N, test group B, no protuberance, master quality 4, gear pair.
constexpr const char* kSetupCGC[] = {"2", "0", "0", "2", "1", "0", "4", "0"};
// Geometric analysis.
constexpr const char* kSetupAGM[] = {"1", "0", "0", "2", "1", "0", "0"};
// Tooth tolerances: function group N, test group B, master quality 4.
constexpr const char* kSetupTOL[] = {"2", "1", "4"};
// Centre distance: the configuration has no "Padrão"; a sound first choice.
constexpr const char* kSetupA[] = {"2", "2", "1", "0"};

} // namespace

std::span<const char* const> fSetupPadrao(ArraySetup a)
{
    switch (a) {
    case ArraySetup::Setup: return kSetup;
    case ArraySetup::CGC: return kSetupCGC;
    case ArraySetup::AGM: return kSetupAGM;
    case ArraySetup::TOL: return kSetupTOL;
    case ArraySetup::A: return kSetupA;
    case ArraySetup::Nenhum: break;
    }
    return {};
}

std::span<std::string> fArraySetup(ArraySetup a)
{
    switch (a) {
    case ArraySetup::Setup: return gPastas.gSetup;
    case ArraySetup::CGC: return gPastas.gSetupCGC;
    case ArraySetup::AGM: return gPastas.gSetupAGM;
    case ArraySetup::TOL: return gPastas.gSetupTOL;
    case ArraySetup::A: return gPastas.gSetupA;
    case ArraySetup::Nenhum: break;
    }
    return {};
}

bool sLeLinhasComPadrao(const std::string& caminho, std::span<const char* const> padrao,
                        std::span<std::string> linhas)
{
    const auto lidas = platform::readLines(caminho);
    const std::size_t n = linhas.size();
    const std::size_t tem = lidas ? std::min(lidas->size(), n) : 0;
    for (std::size_t i = 0; i < n; ++i)
        linhas[i] = i < tem ? (*lidas)[i] : (i < padrao.size() ? padrao[i] : "");
    if (tem == n)
        return true;
    platform::writeLinesAtomically(caminho, std::vector<std::string>(linhas.begin(), linhas.end()));
    return false;
}

bool sLeArquivoSetup(ArraySetup a, const std::string& arquivo)
{
    std::span<std::string> linhas = fArraySetup(a);
    if (linhas.empty())
        return true;
    const std::string caminho = platform::joinPath(gPastas.gPastaSetup, arquivo);
    bool completo = sLeLinhasComPadrao(caminho, fSetupPadrao(a), linhas);
    // A line of the complete-geometry file that is not one of its values takes its default too.
    if (a == ArraySetup::CGC && !dialogs::fCorrigeLinhasSetupCGC(gPastas.gSetupCGC)) {
        platform::writeLinesAtomically(caminho, std::vector<std::string>(linhas.begin(), linhas.end()));
        completo = false;
    }
    // The analysis holds each line within its range.
    if (a == ArraySetup::AGM && !analysis::fCorrigeLinhasSetupAGM(gPastas.gSetupAGM)) {
        platform::writeLinesAtomically(caminho, std::vector<std::string>(linhas.begin(), linhas.end()));
        completo = false;
    }
    return completo;
}

} // namespace zarv::app
