// Every suggestion lies within the limits its dialog shows, a row a case key
// of every family. The walk and its comparison: RoundTrip.h; what may differ:
// Admissions.h.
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


#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

namespace {

// Suggestions found outside their shown limits when the check below was
// written, each waiting for its own mend (case, dialog.field): most in walks
// whose earlier values leave the field's limits pinched to a point or crossed
// by the wheel's own tip (tooth-height factors below 0, thin teeth, the
// largest angles and modules), where the suggestion keeps its formula. A case
// names the module and option, and the variant where one is given ("jdr 5"
// is every variator); a seed, where given, holds the entry to that one walk
// (the rack's root diameters, whose usual walks must stay within).
struct SugestaoForaConhecida {
    const char* caso;
    const char* campo;
    uint64_t semente = 0;
};
const SugestaoForaConhecida kSugestoesForaConhecidas[] = {
    {"Ajuste 0", "frmLargCont.b"},
    {"Angulos 8", "frmAngFlancoCar.alfa0"},
    {"Des 0", "frmDiamPe.df"},
    {"Des 1", "frmAngFlancoCar.alfa0"},
    {"Des 1", "frmDiamPe.df"},
    {"DeslPerfil 2", "frmEspessuras.sn1"},
    {"DeslPerfil 2", "frmEspessuras.sn2"},
    {"Diametros 8", "frmAngChanfro.ângulo do chanfro"},
    {"Diametros 9", "frmDiamCab.da"},
    {"DistCen 2", "frmEspessuras.sn1"},
    {"DistCen 2", "frmEspessuras.sn2"},
    {"Inv 1", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 1", "frmAngFlancoCar.alfa0"},
    {"Inv 10", "frmAltProtub.hp"},
    {"Inv 10", "frmAngFlancoCar.alfa0"},
    {"Inv 11", "frmAltProtub.hp"},
    {"Inv 11", "frmAngFlancoCar.alfa0"},
    {"Inv 12", "frmAltProtub.hp"},
    {"Inv 12", "frmSobremetal.s"},
    {"Inv 2", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 2", "frmAngFlancoCar.alfa0"},
    {"Inv 3", "frmAltProtub.hp"},
    {"Inv 3", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 3", "frmAngFlancoCar.alfa0"},
    {"Inv 3", "frmSobremetal.s"},
    {"Inv 4", "frmAltProtub.hp"},
    {"Inv 4", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 4", "frmAngFlancoCar.alfa0"},
    {"Inv 5", "frmAltProtub.hp"},
    {"Inv 5", "frmAngFlancoCar.alfa0"},
    {"Inv 6", "frmAltProtub.hp"},
    {"Inv 6", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 6", "frmAngFlancoCar.alfa0"},
    {"Inv 6", "frmSobremetal.s"},
    {"Inv 7", "frmAngFlancoCar.alfa0"},
    {"Inv 9", "frmAltProtub.hp"},
    {"Inv 9", "frmSobremetal.s"},
    {"Jogo 0", "frmDistCentMaxMin.a superior"},
    {"Jogo 0", "frmEspesMaxMin.Sn máx 1"},
    {"Jogo 0", "frmEspesMaxMin.Sn máx 2"},
    {"Jogo 0", "frmLargCont.b"},
    {"Recobrim 0", "frmDiamUtilCab.dNa2"},
    {"Recobrim 0", "frmLargCont.b"},
    {"Tempo 1", "frmAvancoD.valor 1"},
    {"Tempo 1", "frmAvancoD.valor 2"},
    {"Tempo 2", "frmAngChanfro.ângulo do chanfro"},
    {"ccc 0 (1 linha)", "frmDiamPes.df1"},
    {"ccc 0 (1 linha)", "frmDiamPes.df2"},
    {"ccc 0 (1 linha)", "frmEspessuras.sn2"},
    {"ccc 0 (3 linhas)", "frmArranjoFisico.L"},
    {"ccc 0 (3 linhas)", "frmDiamPes.df1"},
    {"ccc 0 (3 linhas)", "frmDiamPes.df2"},
    {"ccc 0 (3 linhas)", "frmEspessuras.sn2"},
    {"ccc 1 (cremalheira)", "frmDiamPes.df1"},
    {"ccc 1 (cremalheira)", "frmDiamPes.df2", 10},
    {"ccc 1 (cremalheira)", "frmDiamPes.df2", 12},
    {"ccc 1 (cremalheira)", "frmEspessuras.sn2"},
    {"cgc 0 (cremalheira)", "frmDiamPes.df1", 1},
    {"cgc 0 (cremalheira)", "frmDiamPes.df2", 8},
    {"cgc 0 (cremalheira)", "frmDiamPes.df1", 8},
    {"cgc 0 (cremalheira)", "frmDiamPes.df2", 9},
    {"cgc 0 (cremalheira)", "frmDiamPes.df1", 9},
    {"cgc 0 (cremalheira)", "frmEspessuras.sn2"},
    {"cgc 0 (cremalheira)", "frmFatorKa.ka2"},
    {"cgc 0 (par)", "frmDiamPes.df1"},
    {"cgc 0 (par)", "frmDiamPes.df2"},
    {"cgc 0 (par)", "frmEspessuras.sn2"},
    {"cgc 1 (par)", "frmDiamPes.df1"},
    {"cgc 1 (par)", "frmDiamPes.df2"},
    {"cgc 1 (par)", "frmEspessuras.sn2"},
    {"cgc 1 (par)", "frmFatorKa.ka1"},
    {"cgc 2 (par)", "frmDiamPes.df1"},
    {"cgc 2 (par)", "frmDiamPes.df2"},
    {"cgc 2 (par)", "frmEspessuras.sn2"},
    {"cgc 2 (par)", "frmFatorKa.ka1"},
    {"cgc 3 (par)", "frmDiamPes.df1"},
    {"cgc 3 (par)", "frmDiamPes.df2"},
    {"cgc 3 (par)", "frmEspessuras.sn2"},
    {"jdr 2", "frmDiamPes.df1"},
    {"jdr 2", "frmDiamPes.df2"},
    {"jdr 2", "frmEspessuras.sn2"},
    {"jdr 4", "frmEspessuras.sn2"},
    {"jdr 5", "frmDiamPes.df1"},
    {"jdr 5", "frmDiamPes.df2"},
    {"jdr 5", "frmEspessuras.sn2"},
    {"jdr 6", "frmAltCabCar.dC"},
    {"jdr 6", "frmDiamPes.df1"},
    {"jdr 6", "frmEspessuras.sn2"},
    {"jdr 6", "frmLargCont.b"},
    {"jdr 6", "frmX.x2"},
};
bool sugestaoForaConhecida(const std::string& caso, const std::string& campo, uint64_t semente)
{
    for (const SugestaoForaConhecida& k : kSugestoesForaConhecidas) {
        const std::string c = k.caso;
        const bool doCaso = caso == c || (caso.starts_with(c) && caso[c.size()] == ' ');
        if (doCaso && campo == k.campo && (k.semente == 0 || k.semente == semente))
            return true;
    }
    return false;
}

} // namespace



// A suggestion lies within the limits its dialog shows: every module's step
// scripts walked as the generator walks them, and each value whose dialog
// offers a suggestion ("&Assistente") checked against the limits the same
// dialog shows for that field, both as the shown texts round them. A field
// found outside is reported once, with the values typed before it in its
// first case, unless it stands in kSugestoesForaConhecidas.
// Its own suite, so CTest runs it beside the round trips; a row a case key
// of each family of kFamilias:
// SuggestionsWithinLimits/EveryScript.EverySuggestionLiesWithinItsShownLimits/<case>.
namespace {
class EveryScript : public GeradorPorLinhas {};
} // namespace

TEST_P(EveryScript, EverySuggestionLiesWithinItsShownLimits)
{
    const uint64_t sementes = casosLocais(12);
    std::map<std::string, int> fora;
    for (const Roteiro& t : casosDaLinha()) {
        if (!opcaoEscolhida(t))
            continue;
        for (uint64_t semente = 1; semente <= sementes; ++semente) {
            std::mt19937_64 rng(semente * 7919 + static_cast<uint64_t>(t.opcao));
            const Corrida c = andaComoOGerador(t, rng, nullptr);
            for (std::size_t k = 0; k < c.ofertas.size(); ++k) {
                const Oferta& o = c.ofertas[k];
                if (!o.sugestao || (o.inferior <= *o.sugestao && *o.sugestao <= o.superior))
                    continue;
                const std::string chave = chaveDe(t) + ": " + c.nomes[k];
                if (sugestaoForaConhecida(chaveDe(t), c.nomes[k], semente) || fora[chave]++ > 0)
                    continue;
                std::ostringstream antes;
                antes.precision(10);
                for (std::size_t i = 0; i < k; ++i)
                    antes << (i ? ", " : "") << c.nomes[i] << " = " << c.valores[i];
                ADD_FAILURE() << chave << " (semente " << semente << ") sugere " << *o.sugestao << " fora de "
                              << o.inferior << " .. " << o.superior << "\n  depois de " << antes.str();
            }
        }
    }
}
INSTANTIATE_TEST_SUITE_P(SuggestionsWithinLimits, EveryScript, ::testing::ValuesIn(linhasDasFamilias()), nomeDaLinha);

