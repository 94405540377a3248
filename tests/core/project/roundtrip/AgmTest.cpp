// The generated round trips of the geometric analysis ("agm"), and its
// measured gears reopened. The walk and its comparison: RoundTrip.h; what may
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

#include "core/analysis/AnalysisTable.h"
#include "core/math/Involute.h"
#include "core/pair/DespachoGeo.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/DataBoxes.h"

#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// The family's rows, one a case key of its scripts: AgmScripts.ReopenEqualsLive/<case>
// and AgmScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class AgmScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(AgmScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), contagem("ZARV_AGM", 20)); }
TEST_P(AgmScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, AgmScripts, ::testing::ValuesIn(linhasDe("agm", roteirosAGM)), nomeDaLinha);
// An analysis of a wheel of 2000 teeth whose dimension over tips (17228.922
// mm) gives a tip diameter above 10000 mm: the file keeps the tip to seven
// digits (17228.92, the tips' step) and the usable tip, the same diameter,
// to three decimals (17228.922, the result's geometry tab): once refused on
// opening as a usable tip above the tip (found by the generated window walk).
TEST_F(RoundTripGenerator, AnalysisFileOfAWideTipOpens)
{
    const std::vector<Roteiro> a = roteirosAGM();
    const auto t = std::find_if(a.begin(), a.end(), [](const Roteiro& r) {
        return r.opcao == 0 && r.variante == "diametral pitch, flanco 1, grupos 2/1, protuberância 1, raio total 0";
    });
    ASSERT_NE(t, a.end());
    const std::vector<double> valores{0, 9.79273, 0, 2000, 16636.937, 364, 227, 5913.13, 5888.135, 3, 0.002,
                                      17228.922, 7.069, 17177.9, 0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(*t, viva.valores);
    // The result's geometry tab shown, as the live program writes it.
    results::sGravaGeometriaProjeto();
    ASSERT_EQ(gDadosProjeto[44], "17228.92");
    ASSERT_EQ(gDadosProjeto[53], "17228.922");
    const Resultado r = reabre(*t, &viva);
    EXPECT_TRUE(r.abriu) << r.motivo;
}


namespace {

// A gear (or spur pair) of module 3 at 20 degrees as it is measured (the
// model of the analysis's window walk): what the analysis must find again.
struct RodaMedida {
    int z1, z2;
    double x1, x2, jt;
    double betaGraus;
    int k = 3;
    double beta() const { return betaGraus * 3.141592654 / 180; }
    double alfa() const { return 20 * 3.141592654 / 180; }
    double alfaT() const { return std::atan(std::tan(alfa()) / std::cos(beta())); }
    static double inv(double a) { return std::tan(a) - a; }
    double d(int z) const { return 3.0 * z / std::cos(beta()); }
    double a() const
    {
        const double w = fInvInversa(2 * std::tan(alfa()) * (x1 + x2) / (z1 + z2) + inv(alfa()));
        return 3.0 * (z1 + z2) / 2 * std::cos(alfa()) / std::cos(w);
    }
    double sn(double x) const { return 3 * (3.141592654 / 2 + 2 * x * std::tan(alfa())) - jt / 2; }
    double vao(int n) const { return std::cos(alfa()) * 3 * (z1 * inv(alfaT()) + (n - 1) * 3.141592654 + sn(x1) / 3); }
    double da(int z, double x) const { return d(z) + 6 * (1 + x); }

    // The values typed, in the walk's order, with their names; the tip
    // thickness at its upper limit, the roots at their middle, the option
    // of the smallest error.
    std::vector<std::pair<std::string, double>> digitados() const
    {
        const bool par = z2 != 0;
        std::vector<std::pair<std::string, double>> v{
            {"frmAngHelice.formato beta", 0}, {"frmAngHelice.beta", betaGraus}, {"frmAngHelice.mão", 0},
            {"frmZ.z1", z1}};
        if (par) {
            v.push_back({"frmZ.z2", z2});
            v.push_back({"frmDistC.a", a()});
        }
        if (betaGraus != 0)
            v.push_back({"frmDiamHel.dh", d(z1)});
        if (par || betaGraus != 0)
            v.push_back({"frmLargura.b1", 30});
        v.push_back({"frmKdentes.k", k});
        v.push_back({"frmWk.Wk", vao(k)});
        v.push_back({"frmWkMenos1.Wk-1", vao(k - 1)});
        if (par)
            v.push_back({"frmJogoMedido.jt", jt});
        v.push_back({"frmQualidAGM.qualidade", 7});
        v.push_back({"frmPrecInstr.precisão", 0.01});
        v.push_back({"frmDimCristas.Ma1", da(z1, x1)});
        if (par)
            v.push_back({"frmDimCristas.Ma2", da(z2, x2)});
        v.push_back({"frmEspCab.Snca1", 1e9});  // held at the upper limit
        if (par)
            v.push_back({"frmEspCab.Snca2", 1e9});
        v.push_back({"frmDimRaizes.Mf1", -1});  // replaced by the middle of the limits
        if (par)
            v.push_back({"frmDimRaizes.Mf2", -1});
        v.push_back({"frmResultAGM.opção", 0});
        return v;
    }
};

} // namespace

namespace {


// The walk of the measured gear m through the analysis' script t: the
// measurements typed, the roots at the middle of their limits (as the walk
// types them), and the valid row of the smallest error (the rows in that
// order until the table takes one).
Corrida andaMedida(const Roteiro& t, const RodaMedida& m)
{
    std::vector<double> fixos;
    for (const auto& [nome, valor] : m.digitados())
        fixos.push_back(valor);
    std::mt19937_64 rng(1);
    Corrida viva = andaComoOGerador(t, rng, &fixos);
    for (std::size_t i = 0; i < viva.nomes.size(); ++i)
        if (viva.nomes[i].starts_with("frmDimRaizes.")) {
            const Oferta& o = viva.ofertas[i];
            fixos[i] = std::round((o.inferior + o.superior) / 2 * 10) / 10;
        }
    for (int linha = 0; linha < 15; ++linha) {
        fixos.back() = linha;
        viva = andaComoOGerador(t, rng, &fixos);
        if (!viva.parou.starts_with("frmResultAGM: recusado"))
            break;
    }
    return viva;
}
} // namespace

// Measured gears: the analysis of one wheel and of a pair, in every
// configuration of its kind, saved and opened again as it was live.
TEST_F(RoundTripGenerator, AgmMeasuredGearsReopenEqualsLive)
{
    const RodaMedida rodas[] = {
        {20, 40, 0.2, 0.1, 0.1, 0.0}, {18, 35, 0.3, -0.1, 0.15, 0.0}, {24, 0, 0.1, 0, 0, 15.0}, {30, 0, 0, 0, 0, 0.0},
    };
    int idas = 0;
    for (const RodaMedida& m : rodas)
        for (const Roteiro& t : roteirosAGM()) {
            if ((t.opcao != 0) != (m.z2 != 0))
                continue;
            const auto digitados = m.digitados();
            Corrida viva = andaMedida(t, m);
            std::vector<std::string> nomes;
            for (const auto& d : digitados)
                nomes.push_back(d.first);
            EXPECT_EQ(viva.nomes, nomes) << chaveDe(t) << ": the walk asked other values than the measured gear's";
            EXPECT_EQ(viva.parou, "") << chaveDe(t) << "\n  " << listaReplay(t, viva.valores);
            if (viva.nomes != nomes || !viva.parou.empty())
                continue;
            ++idas;
            const Resultado r = reabre(t);
            EXPECT_TRUE(r.abriu) << chaveDe(t) << ": o arquivo salvo não abre: " << r.motivo << "\n  "
                                 << listaReplay(t, viva.valores);
            if (!r.abriu)
                continue;
            std::vector<std::string> d = diferencas(t, viva, r.reaberta);
            std::erase_if(d, [](const std::string& l) { return analiseReabertaAdmitida(l); });
            EXPECT_TRUE(d.empty()) << chaveDe(t) << ": reaberto difere do vivo\n  " << listaReplay(t, viva.valores)
                                   << "\n" << junta(d);
        }
    EXPECT_EQ(idas, 8);
    std::cout << "agm medido: " << idas << " idas e voltas\n";
}

// The pair analysed with the full root radius, wheel 2's roots typed at the
// lowest its dialog takes (a pointed tool, as the dialog's lower limit
// says): the option confirmed, the data box's "Tabela" brings the table back
// (the search again, Save still on, as the result stands); the file Save
// then writes opens. The search's tool tip radius of wheel 2 there (the
// spans' 20-degree estimate, a hair below 0 as the limit is rounded; the
// geometry of the option works its own radius out) once did not fit its
// 12-byte record, or was refused on opening.
TEST_F(RoundTripGenerator, AgmTableAgainAfterAResultSavesAndOpens)
{
    // Of the module variant -0.00014: its seven-digit text did not fit the
    // record, and below 0 the opening refused it.
    const RodaMedida rodas[] = {{20, 40, 0.2, 0.0, 0.112, 0.0}};
    const project::FileType* tipo = project::fileTypeOf("x.agm");
    ASSERT_TRUE(tipo);
    int idas = 0;
    for (const RodaMedida& m : rodas)
        for (const Roteiro& t : roteirosAGM()) {
            if (t.opcao != 1 || t.variante.find("raio total 1") == std::string::npos)
                continue;
            Corrida viva = andaMedida(t, m);
            ASSERT_EQ(viva.parou, "") << listaReplay(t, viva.valores);
            std::vector<double> fixos = viva.valores;
            for (std::size_t i = 0; i < viva.nomes.size(); ++i)
                if (viva.nomes[i] == "frmDimRaizes.Mf2")
                    fixos[i] = viva.ofertas[i].inferior;
            std::mt19937_64 rng(1);
            for (int linha = 0; linha < 15; ++linha) {
                fixos.back() = linha;
                viva = andaComoOGerador(t, rng, &fixos);
                if (!viva.parou.starts_with("frmResultAGM: recusado"))
                    break;
            }
            ASSERT_EQ(viva.parou, "") << listaReplay(t, viva.valores);
            analysis::sResultadoMostradoAGM();
            workflow::sMostraTabelaAGM();
            ASSERT_TRUE(workflow::mainFrame().menuEnabled("mdiArqSalvar")) << "the table again leaves Save on";
            ++idas;
            const Resultado r = reabre(t);
            EXPECT_TRUE(r.abriu) << chaveDe(t) << ": " << r.motivo << "\n  " << listaReplay(t, viva.valores);
        }
    EXPECT_EQ(idas, 2);
}

// A left-handed helical pair: sheet 4 prints " E" after the helix angle
// live, and the file keeps the hand, so the opened sheet prints it too (it
// printed " D", the right hand of a fresh program, when the file kept none).
// A file of the analysis written before the hand was kept (83 records)
// still opens, right-handed.
TEST_F(RoundTripGenerator, AgmHelixHandReopensAsTyped)
{
    const Roteiro* par = nullptr;
    const std::vector<Roteiro> roteiros = roteirosAGM();
    for (const Roteiro& t : roteiros)
        if (t.opcao == 1 && t.variante == "módulo, flanco 2, grupos 3/2, protuberância 0, raio total 1")
            par = &t;
    ASSERT_TRUE(par);
    const std::vector<double> fixos = {0,    7.05013, 1,     5,     1250,  1896.175, 15.474, 1000, 3,      21.749, 12.892,
                                       1.301, 6,      0.089, 20.187, 3783.241, 0.284, 1.323, 7.2,  3769.7, 0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*par, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*par, viva.valores);
    ASSERT_NE(gGeo.gDirecaoHelice, 0) << "the case types the left hand";
    // The row's texts, from its caption to the "-" that ends it.
    const auto maoDaHelice = [](const std::string& folha) {
        const std::size_t i = folha.find("Ângulo de hélice sobre d");
        const std::size_t fim = folha.find("text 166.00", i);
        return i == std::string::npos || fim == std::string::npos ? std::string() : folha.substr(i, fim - i);
    };
    const std::string linhaViva = maoDaHelice(viva.folha);
    ASSERT_NE(linhaViva.find("\" E\""), std::string::npos) << linhaViva;
    const Resultado r = reabre(*par);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(maoDaHelice(r.reaberta.folha), linhaViva);
    EXPECT_EQ(r.reaberta.folha, viva.folha);

    // The same file less its last record: an analysis written before.
    const std::string path = (pasta() / "antigo.agm").string();
    {
        std::ifstream in(pasta() / ("caso." + par->extensao), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(bytes.size(), 84u * 14u);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, 83 * 14);
    }
    resetProgramState();
    gGeo.gDirecaoHelice = 1;  // the work in hand's hand does not carry over
    const project::OpenResult o = project::prepareOpen(path);
    ASSERT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
    project::commitProject(*o.project);
    project::restoreModule(o.project->type->moduleKey);
    EXPECT_EQ(gGeo.gDirecaoHelice, 0);
}

// Files the analysis wrote from values its dialogs offered open again: a
// dimension over tips above 25000 mm (the tips' dialog works its limits out
// from the spans, with no bound of its own; wheel 1 of one wheel, wheel 1 of a
// pair), and a pair's dimension over roots above the one over tips, within the
// roots' upper limit as the dialog shows it (one decimal).
TEST_F(RoundTripGenerator, AgmMeasurementsTheDialogsTookReopen)
{
    struct Caso {
        int opcao;
        const char* variante;
        std::vector<double> fixos;
    };
    const Caso casos[] = {
        {0, "diametral pitch, flanco 1, grupos 2/1, protuberância 1, raio total 0",
         {0, 45, 0, 1972, 35717.722, 837.486, 269, 10855.927, 10817.982, 12, 0.074, 35144.299, 8.293, 35003.7, 0}},
        {0, "diametral pitch, flanco 1, grupos 2/1, protuberância 1, raio total 0",
         {2, 45, 0, 1685, 30200.243, 1000, 256, 10374.56, 10337.068, 3, 0.002, 30349.876, 10.478, 30235.6, 0}},
        {1, "módulo, flanco 2, grupos 3/2, protuberância 0, raio total 1",
         {1, 38.56487, 0, 1595, 1115, 1382.746, 1637.601, 1000, 221, 555.574, 553.212, 1.51, 3, 0.132, 1629.526,
          1135.176, 0.08, 0.067, 1626.3, 1135.7, 0}},
        {1, "diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1",
         {2, 0, 1, 2000, 718, 17260.304, 1, 223, 8696.675, 8659.183, 3.499, 12, 0.002, 25427.132, 9144.274, 8.405,
          6.414, 25370, 9087.1, 0}},
        {1, "diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1",
         {2, 0, 0, 2000, 1237, 20553.279, 1000, 195, 7638.46, 7600.409, 2.066, 3, 0.002, 25423.417, 15733.927, 8.555,
          10.698, 25366.3, 15676.8, 0}},
    };
    const std::vector<Roteiro> roteiros = roteirosAGM();
    for (const Caso& c : casos) {
        const Roteiro* t = nullptr;
        for (const Roteiro& r : roteiros)
            if (r.opcao == c.opcao && r.variante == c.variante)
                t = &r;
        ASSERT_TRUE(t) << c.variante;
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*t, rng, &c.fixos);
        ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
        const Resultado r = reabre(*t);
        EXPECT_TRUE(r.abriu) << chaveDe(*t) << ": " << r.motivo << "\n  " << listaReplay(*t, viva.valores);
    }
}

// One wheel analysed without the full root radius, small spans over few
// teeth: the chosen option's shift is near -1.5 and its thickness at the
// reference circle below 0 (the tip lies below it), as the option's row
// gives it; the file the program wrote opens and shows the same sheets
// (the thickness was refused, as if it had to be above 0).
TEST_F(RoundTripGenerator, AgmOneWheelSmallSpansReopen)
{
    const char* variante = "módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0";
    const std::vector<std::vector<double>> casos = {
        {1, 45, 1, 5, 6.97, 1, 3, 6.987, 4.2, 5, 0.143, 7.806, 0.359, 3.5, 10},
        {1, 45, 0, 13, 20.392, 572.274, 3, 9.345, 5.975, 12, 0.002, 24.83, 0.49, 19.6, 14},
    };
    const Roteiro* t = nullptr;
    const std::vector<Roteiro> roteiros = roteirosAGM();
    for (const Roteiro& r : roteiros)
        if (r.opcao == 0 && r.variante == variante)
            t = &r;
    ASSERT_TRUE(t) << variante;
    for (const std::vector<double>& fixos : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*t, rng, &fixos);
        ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
        const Resultado r = reabre(*t);
        EXPECT_TRUE(r.abriu) << chaveDe(*t) << ": " << r.motivo << "\n  " << listaReplay(*t, viva.valores);
        if (r.abriu) {
            EXPECT_EQ(r.reaberta.folha, viva.folha) << listaReplay(*t, viva.valores);
        }
    }
}

// A pair whose option of the smallest error has a pressure angle of 22.5
// degrees (jn 1.018 mm, module 0.7): the row shows x1 -0.422, x2 0.467,
// Sn1 0.346, Sn2 0.862, and the pair takes them as shown, so the allowances,
// ((2 tan 22.5 x + pi/2) 0.7 - Sn) 1000, are 508.84 -> 509 and
// 508.37 -> 508 um whatever was confirmed before (the unrounded row would
// give 509 both, half the backlash), and the tool that cut the pair has the
// option's flank angle, from either grid; the opened file gives the same.
TEST_F(RoundTripGenerator, AgmOptionAllowancesAndToolFollowTheOptionsAngle)
{
    const Roteiro* par = nullptr;
    const std::vector<Roteiro> roteiros = roteirosAGM();
    for (const Roteiro& t : roteiros)
        if (t.opcao == 1 && t.variante.rfind("módulo", 0) == 0)
            par = &t;
    ASSERT_TRUE(par);
    const std::vector<double> fixos = {2,    0,    0,     1349,  1614,  1037.082, 1,     151,    323.847, 321.78,
                                       1.018, 3,   0.091, 945.97, 1130.993, 0.072, 0.057, 942.8,  1127.8,  14};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*par, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*par, viva.valores);
    const float alfa = static_cast<float>(22.5 * 3.141592654 / 180);
    ASSERT_NEAR(gGeo.gValorOpcaoAGM, alfa, 1e-6);
    auto confere = [&](const char* quando) {
        EXPECT_EQ(gGeo.gAfastamento1, 509) << quando;
        EXPECT_EQ(gGeo.gAfastamento2, 508) << quando;
        EXPECT_NEAR(gPerfilRef.gAnguloFerr1, alfa, 1e-6) << quando;
    };
    confere("live, the first option confirmed");
    // The table again and the same option: the allowances of the option.
    workflow::sMostraTabelaAGM();
    std::vector<analysis::LinhaTabelaAGM> linhas = analysis::fLinhasTabelaAGM();
    const analysis::LinhaTabelaAGM linha = linhas[9];
    ASSERT_EQ(analysis::fEscolheLinhaAGM(linha, false), analysis::EscolhaAGM::Valida);
    ASSERT_TRUE(analysis::sConfirmaOpcaoAGM(linha, std::nullopt));
    confere("live, the option confirmed a second time");
    // An exact-module row sets the tool's flank angle to its angle too.
    bool exata = false;
    for (int e = 0; e < 15 && !exata; ++e) {
        gPerfilRef.gAnguloFerr1 = 0;
        const analysis::LinhaTabelaAGM l = analysis::fLinhaExataAGM(e);
        exata = analysis::fEscolheLinhaAGM(l, true) == analysis::EscolhaAGM::Valida &&
                analysis::sConfirmaOpcaoAGM(l, std::nullopt);
        if (exata) {
            EXPECT_NEAR(gPerfilRef.gAnguloFerr1, gGeo.gAngulosPressaoOpcoes[e] * 3.141592654 / 180, 1e-6)
                << "the exact-module row of option " << e;
        }
    }
    EXPECT_TRUE(exata) << "no exact-module row confirmed";
    ASSERT_EQ(analysis::fEscolheLinhaAGM(linha, false), analysis::EscolhaAGM::Valida);
    ASSERT_TRUE(analysis::sConfirmaOpcaoAGM(linha, std::nullopt));
    const Resultado r = reabre(*par);
    ASSERT_TRUE(r.abriu) << r.motivo;
    confere("reopened");
}

// Both wheels, z 20/40, a 91.42, b 30, k 3, W3 23.597, W2 14.741, jt 0.1,
// Q 8, precision 0.01, tips 67.8/127.2 with lands of 1, roots 54.3/113.7,
// the 20-degree row (module 3, Sn2 5.049 shown, 5.04929 in the row): the
// pair works with the Sn2 shown, so wheel 2's usable tip is 126.176
// (126.1757 by hand from 5.049), live and reopened. A file written while the
// option took the row's own digits (5.04929 in its records) opens with them
// and shows the 126.175 it showed then (126.1754 by hand).
TEST_F(RoundTripGenerator, AgmPairUsableTipOfWheel2FromTheThicknessItsRecordKeeps)
{
    const std::vector<Roteiro> roteiros = roteirosAGM();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(),
                                [](const Roteiro& r) { return r.opcao == 1 && r.variante.rfind("módulo", 0) == 0; });
    ASSERT_NE(t, roteiros.end());
    const std::vector<double> fixos = {2,    0, 0,   20,   40,    91.42, 30, 3, 23.597, 14.741,
                                       0.1,  8, 0.01, 67.8, 127.2, 1,     1,  54.3, 113.7, 0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
    ASSERT_NEAR(gGeo.gValorOpcaoAGM, 20 * 3.141592654 / 180, 1e-6);
    const auto dNk2 = [] { return num::formatMask(gGeo.gDiamUtilCab2, "###0.000"); };
    EXPECT_EQ(gGeo.gEspessura2, 5.049f);
    EXPECT_EQ(dNk2(), "126.176");
    Resultado r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gGeo.gEspessura2, 5.049f) << "reopened";
    EXPECT_EQ(dNk2(), "126.176") << "reopened";

    // The records as the option wrote them before: the row's own digits.
    resetProgramState();
    const Corrida antes = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(antes.parou, "") << listaReplay(*t, antes.valores);
    const std::vector<analysis::LinhaTabelaAGM> linhas = analysis::fLinhasTabelaAGM();
    const analysis::LinhaTabelaAGM& vinte = linhas[8];
    ASSERT_EQ(vinte.celulas[1], "20°00'");
    ASSERT_EQ(vinte.celulas[6], "5.049");
    ASSERT_NEAR(vinte.sn2, 5.04929, 1e-5);
    gDadosProjeto[39] = num::exactText(vinte.x1);
    gDadosProjeto[40] = num::exactText(vinte.x2);
    gDadosProjeto[169] = num::exactText(vinte.sn1);
    gDadosProjeto[170] = num::exactText(vinte.sn2);
    r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gGeo.gEspessura2, vinte.sn2);
    EXPECT_EQ(dNk2(), "126.175");
}

// One wheel whose allowance rounds to 0 from a hair below it: the 20-degree
// option of module 6 shows x1 0.000 (0.00013) and Sn1 9.425 (9.42535), so
// the allowance is (pi/2 6 - 9.425) 1000 = -0.22 um: live and reopened it
// is 0, not -0 live and 0 reopened.
TEST_F(RoundTripGenerator, AgmAllowanceRoundingToZeroIsZero)
{
    const std::vector<Roteiro> roteiros = roteirosAGM();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(),
                                [](const Roteiro& r) { return r.opcao == 0 && r.variante.rfind("módulo", 0) == 0; });
    ASSERT_NE(t, roteiros.end());
    const std::vector<double> fixos = {2, 1.29434, 1, 5, 29.151, 617.542, 3, 44.703, 26.99, 3, 0.04, 40.196, 1.796, 14.3, 0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
    EXPECT_EQ(gGeo.gAfastamento1, 0);
    EXPECT_FALSE(std::signbit(gGeo.gAfastamento1)) << "live";
    const Resultado r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_FALSE(std::signbit(gGeo.gAfastamento1)) << "reopened";
}

// A pair in diametral pitch (z 205 / 2000) whose wheel 2 has a tip thickness
// without chamfer of 1.8625004 mm, worked out by the tip-thickness step: the
// sheet shows 1.863 live and, opened, showed 1.862, the seven digits its
// record keeps (1.8625). The opening works it out again as the step does.
TEST_F(RoundTripGenerator, AgmPairTipThicknessOfWheel2ReopensAsLive)
{
    const std::vector<Roteiro> roteiros = roteirosAGM();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(), [](const Roteiro& r) {
        return r.opcao == 1 && r.variante == "diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1";
    });
    ASSERT_NE(t, roteiros.end());
    const std::vector<double> fixos = {1,       0,        0,    205,   2000, 3999.948, 1000,  23,   250.106, 239.394,
                                       2.377,   3,        0.2,  750.46, 7263.928, 1.67, 1.458, 734.1, 7247.6,  0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
    const float vivo = gGeo.gEspessuraCabeca2;
    const Resultado r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(num::formatMask(gGeo.gEspessuraCabeca2, "##0.000"), num::formatMask(vivo, "##0.000"));
    EXPECT_EQ(r.reaberta.folha, viva.folha);
}

// A helical pair measured and saved: the roots' step opened again in the
// reopened program shows the limits it showed live (they follow from the
// reference helix of the spans' 20-degree estimate, which the search left).
TEST_F(RoundTripGenerator, AgmReopenedRootStepOfAHelicalPairShowsTheLiveLimits)
{
    // z 437 / 887, a helix of 17.72559 degrees measured at dh 2786.849.
    const std::vector<double> fixos = {2,      17.72559, 0,     437,    887,      4161.053, 2786.849,
                                       1,      51,       934.45, 916.737, 2.585,   12,       0.2,
                                       2758.522, 5587.535, 3.691, 2.922, 2731.5,   5560.6,   0};
    const std::vector<Roteiro> roteiros = roteirosAGM();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(),
                                [](const Roteiro& r) { return r.opcao == 1 && r.variante.rfind("módulo", 0) == 0; });
    ASSERT_NE(t, roteiros.end());
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
    const Resultado r = reabre(*t, &viva);
    ASSERT_TRUE(r.abriu) << r.motivo;
    auto raizes = [](const std::vector<Mostra>& v) {
        std::vector<std::string> s;
        for (const Mostra& x : v)
            if (x.nome.starts_with("frmDimRaizes."))
                s.push_back(x.nome + ": " + x.texto);
        return s;
    };
    EXPECT_FALSE(raizes(r.mostraViva).empty());
    EXPECT_EQ(raizes(r.mostraReaberta), raizes(r.mostraViva));
}

// The opening check of an analysis replays its measurement dialogs in step
// order: a pair of d 60 / 120 (z 20 / 40, module 3) whose centre distance
// is damaged to ten times its value (which the distance's own box, z 0.25
// to z 35, takes) is refused by the first dialog after it that would not
// have taken its value, named with its limits; the file as saved opens.
TEST_F(RoundTripGenerator, AgmOpeningRefusesACentreDistanceNoLaterDialogTakes)
{
    const RodaMedida m{20, 40, 0.2, 0.1, 0.1, 0.0};
    const project::FileType* tipo = project::fileTypeOf("x.agm");
    ASSERT_TRUE(tipo);
    for (const Roteiro& t : roteirosAGM()) {
        if (t.opcao != 1 || t.variante.rfind("módulo", 0) != 0)
            continue;
        Corrida viva = andaMedida(t, m);
        ASSERT_EQ(viva.parou, "") << listaReplay(t, viva.valores);
        project::ProjectSlots slots = project::slotsToSave(*tipo);
        ASSERT_NEAR(num::parseNumber(slots[64]), 90.869, 0.001);
        EXPECT_FALSE(project::restoreRefusal("agm", slots).has_value()) << "the file as saved";
        slots[64] = num::generalText(static_cast<float>(10 * num::parseNumber(slots[64])));
        const auto r = project::restoreRefusal("agm", slots);
        ASSERT_TRUE(r.has_value()) << "a centre distance of " << slots[64] << " opens";
        // The span over k teeth: the smallest module the distance gives
        // (a / ((z1 + z2) / 1.414 + 4)) lifts the span's lower limit above
        // the span measured; the refusal names its record and its limits.
        EXPECT_EQ(r->slot, 200) << r->limites;
        EXPECT_EQ(r->limites, "deve estar entre 141.110 e 304.500");
        return;
    }
    FAIL() << "no script of the pair in modules";
}

