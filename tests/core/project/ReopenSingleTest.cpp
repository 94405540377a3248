// A single-quantity module saved and opened again shows what it showed:
// the inputs given through the same OK effects the dialogs run, the result
// window's sheet computed, the report printed; then the toolbar's Save, the
// program started afresh, the toolbar's Open, and the sheet, the report and
// the values they read compared with the live ones. The file opens (the
// opening check holds each value to the limits its dialog showed), and the
// entered value reaches the calculation.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/analysis/AnalysisInputs.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/project/RestoreFrame.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/single/ResultBranches.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/ProvisionalState.h"
#include "support/ProjectShellFixture.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

using namespace zarv;

namespace {

// The rows of the result window as the user reads them.
std::vector<std::string> linhasDaFolhaReopenSingle(const results::FolhaGeral& f)
{
    std::vector<std::string> l;
    if (f.tituloPrinc)
        l.push_back("título: " + *f.tituloPrinc);
    for (std::size_t i = 0; i < f.linhas.size(); ++i)
        if (f.linhas[i])
            l.push_back(std::to_string(i) + ": " + f.linhas[i]->nome + " | " + f.linhas[i]->notacao + " | " +
                        f.linhas[i]->valor + " | " + f.linhas[i]->unidade);
    for (const auto& t : f.textos)
        if (t)
            l.push_back(*t);
    if (f.falhou)
        l.push_back("(falhou)");
    return l;
}

// What the user sees and prints: the result window's rows and the printed
// report's texts, and the named program-wide values.
struct VistoReopenSingle {
    std::vector<std::string> folha;
    std::vector<std::string> relatorio;
    std::map<std::string, std::string> valores;
};

class ReopenSingle : public test::ProjectShellTest {
protected:
    // The values the module's calculation and report read, by name.
    std::map<std::string, std::function<float()>> lidos;

    VistoReopenSingle ve()
    {
        VistoReopenSingle v;
        v.folha = linhasDaFolhaReopenSingle(results::sPreencheTela());
        test::RecordingPrinter pr;
        report::PedidoImpressao pedido;
        pedido.id = {"Roda", "", "", "", "", ""};
        const report::ResultadoImpressao r = report::sImprimeRelatorio(pr, pedido);
        EXPECT_TRUE(r.ok) << r.mensagem;
        v.relatorio = pr.texts();
        for (const auto& [nome, valor] : lidos)
            v.valores[nome] = num::exactText(valor());
        return v;
    }

    // The result shown (Save enabled), the toolbar's Save, the program
    // started afresh, the toolbar's Open: the file's messages, if any.
    std::vector<std::string> salvaEAbre(const char* ext)
    {
        writeSlotsAsDialogs();
        frame().setFileName(placeholder(ext));
        workflow::sHabilitaSalvar();
        const std::string path = (std::filesystem::path(env.root) / (std::string("reaberto.") + ext)).string();
        env.files->answers = {path};
        click(4);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        resetProgramState();
        frame().reset();
        env.messages->shown.clear();
        env.files->answers = {path};
        click(3);
        return texts();
    }

    void writeSlotsAsDialogs() { test::writeSlotsAsDialogs(gModulo); }

    // Live, then Save and Open: the file opens and shows the same.
    void reabreIgual(const char* ext)
    {
        const std::string modulo = gModulo;
        const VistoReopenSingle vivo = ve();
        const std::vector<std::string> mensagens = salvaEAbre(ext);
        ASSERT_TRUE(mensagens.empty()) << "the file the program wrote was refused: " << mensagens[0];
        ASSERT_EQ(gModulo, modulo);
        const VistoReopenSingle reaberto = ve();
        EXPECT_EQ(reaberto.folha, vivo.folha);
        EXPECT_EQ(reaberto.relatorio, vivo.relatorio);
        EXPECT_EQ(reaberto.valores, vivo.valores);
    }
};

// The diameter module's option with the wheel z, mn, helix, 20 degrees, x1.
void diametros(int opcao, float z1, float mn, double heliceGraus, float x1)
{
    gModulo = "Diametros";
    gOpcoes.gOpcaoDiametros = static_cast<uint8_t>(opcao);
    gDadosProjeto[136] = std::to_string(opcao);
    test::spurPair(z1, mn);
    gGeo.gNumDentes1 = z1;
    gGeo.gAnguloHelice = test::radians(heliceGraus);
    gGeo.gDesloc1 = x1;
}

// The printed line of a caption: its texts, joined.
std::string linhaImpressa(const std::vector<std::string>& textos, const std::string& rotulo)
{
    for (std::size_t i = 0; i < textos.size(); ++i)
        if (textos[i] == rotulo) {
            std::string l;
            for (std::size_t j = i; j < textos.size() && j < i + 4; ++j)
                l += textos[j] + " ";
            return l;
        }
    return "(no line \"" + rotulo + "\")";
}

} // namespace

// Option 10, the limit diameters of the tip and root reliefs: z 20, mn 2,
// helix 10 degrees, 20 degrees, x 0.2, usable root diameter 39, chamfer
// start 45, each through its box's OK. By hand (d 40.617, db 38.098;
// L1 = sqrt(19.5^2 - rb^2), L2 = sqrt(22.5^2 - rb^2)): def 40.262,
// dea 42.692, Ldef 6.510, Ldea 9.633, 19°34'55" and 28°58'21". A chamfer
// start lost on the way gives the figures of a diameter 0 (38.543, 38.180)
// and a sheet that prints "dNk 0.000"; opened again, the same.
TEST_F(ReopenSingle, ReliefLimitDiametersTakeTheEnteredChamferStart)
{
    diametros(10, 20, 2, 10, 0.2f);
    // The usable root diameter's box, then the chamfer start's.
    dialogs::caixaDiamPe();
    gGeo.gDiamPeUtil = 39;
    dialogs::sGravaSlotsOk(*dialogs::okDiamPe(), dialogs::slotText(39), {});
    const dialogs::CaixaDiamCab caixa = dialogs::provisional([] { return dialogs::caixaDiamCab(); });
    ASSERT_EQ(caixa.caso, 8);
    ASSERT_TRUE(dialogs::withinDisplayedLimits(caixa.limites.texto0, caixa.limites.texto1, "45"));
    dialogs::caixaDiamCab();
    dialogs::guardaDiamCab(caixa.caso, 45);
    dialogs::sGravaSlotsOk(*dialogs::okDiamCab(), dialogs::slotText(45), {});
    lidos = {{"dNk", [] { return gPerfilRef.gDiamExtHob; }},
             {"dNf", [] { return gGeo.gDiamPeUtil; }},
             {"def", [] { return gGeo.gDiamPerfilInf1; }},
             {"dea", [] { return gGeo.gDiamPerfilSup1; }}};

    const VistoReopenSingle vivo = ve();
    const std::vector<std::string> esperado{
        "título: Diâmetros limites para alívios",
        "0: Diâm limite para o fim do alívio no pé do dente | def | 40.262 | mm",
        "1: Diâm limite para início do alívio na cabeça do dente | dea | 42.692 | mm",
        "4: Linear ref ao alívio no pé | Ldef | 6.510 | mm",
        "5: Linear ref ao alívio na cabeça | Ldea | 9.633 | mm"};
    for (std::size_t i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(vivo.folha.at(i), esperado[i]);
    EXPECT_NE(vivo.folha.at(5).find("19°34'55"), std::string::npos) << vivo.folha.at(5);
    EXPECT_NE(vivo.folha.at(6).find("28°58'21"), std::string::npos) << vivo.folha.at(6);
    const std::string dnk = linhaImpressa(vivo.relatorio, "Diâmetro de início do chanfro");
    EXPECT_NE(dnk.find("45.000"), std::string::npos) << dnk;
    reabreIgual("dia");

    // The entered value counts: the chamfer start moved down by a hundredth
    // of its box's range moves the start of the tip relief.
    dialogs::caixaDiamCab();
    const float dnk2 = 45 - (caixa.limites.superior - caixa.limites.inferior) / 100;
    dialogs::guardaDiamCab(caixa.caso, dnk2);
    dialogs::sGravaSlotsOk(*dialogs::okDiamCab(), dialogs::slotText(dnk2), {});
    const VistoReopenSingle movido = ve();
    EXPECT_NE(movido.folha.at(2), vivo.folha.at(2)) << "dea";
}

// Files the program wrote with a value in the middle of (or at) the limits
// its dialog showed open again: the opening check takes the dialog's own
// limits. Each case gives its inputs, then the one step whose limits depend
// on the values before it, through that box's OK with a value the box
// showed as admissible.
struct CasoAberto {
    const char* nome;
    const char* ext;
    std::function<void()> entradas;
    friend void PrintTo(const CasoAberto& c, std::ostream* os) { *os << c.nome; }
};

class ReopenSingleOpens : public ReopenSingle, public ::testing::WithParamInterface<CasoAberto> {};

TEST_P(ReopenSingleOpens, AValueItsDialogShowedOpensAgain)
{
    GetParam().entradas();
    if (::testing::Test::HasFatalFailure())
        return;
    reabreIgual(GetParam().ext);
}

// The middle of the limits shown as "0.000" .. upper.
float meioDe(const std::string& inferior, const std::string& superior)
{
    return static_cast<float>(num::roundDecimals((num::parseNumber(inferior) + num::parseNumber(superior)) / 2, 3));
}

// The tip thickness box of the diameter module (options 3 and 12), the middle of its limits.
void espessuraCabeca(float acimaDe)
{
    const auto superior = dialogs::provisional(
        [] { return analysis::fSuperiorEspCab(analysis::fLimiteEspCab(0)); });
    ASSERT_TRUE(superior);
    const float s = meioDe("0", dialogs::showLimits(0, *superior, "##0.000").upper);
    ASSERT_GT(s, acimaDe) << "the case must reach beyond the limit the opening took before";
    analysis::sOkEspCab(s, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReopenSingleOpens,
    ::testing::Values(
        // A wheel of 1000 teeth, mn 1: the thickness at the base circle
        // (15.5 mm) is far above the thickness 1.571 at the reference circle.
        CasoAberto{"Diametros option 3, tip thickness", "dia",
                   [] {
                       diametros(3, 1000, 1, 0, 0);
                       gGeo.gEspessura1 = 1.571f;
                       espessuraCabeca(1.571f);
                   }},
        // 12500 mm over the tips: the tip thickness box goes up to
        // Int(12500 pi / 8) + 0.01, far above a pitch of 70 mm.
        CasoAberto{"Diametros option 12, tip thickness by the dimension over tips", "dia",
                   [] {
                       diametros(12, 1000, 1, 0, 0);
                       analysis::sOkCristas(12500, 0);
                       espessuraCabeca(220);
                   }},
        // The wheel 40 and the shaving cutter 73 of the module's walk, the
        // diameter on the shaving cutter's flank (option 1) at its box's
        // suggestion, 151.152: above the wheel's own tip.
        CasoAberto{"dce option 1, the diameter on the shaving cutter", "dcg",
                   [] {
                       gModulo = "dce";
                       test::spurPair(40, 2);
                       gGeo.gNumDentes2 = 73;
                       // Each member's helix as its step's OK takes it (angle, format, hand).
                       for (const bool segundo : {false, true}) {
                           gEstado.gEditaMembro2 = segundo ? int16_t(-1) : int16_t(0);
                           dialogs::HelixOk ok;
                           ok.angle = segundo ? test::radians(15) : 0.0f;
                           dialogs::sOkAnguloHelice(ok);
                       }
                       gGeo.gEspessura1 = 3.2f;
                       gGeo.gEspessura2 = 3.1f;
                       gOpcoes.gOpcaoConjugado = 1;
                       const dialogs::CaixaDiametro c = dialogs::provisional([] { return dialogs::caixaDiametro(); });
                       ASSERT_TRUE(c.sugestao);
                       const float dy = *c.sugestao;
                       ASSERT_TRUE(dialogs::withinDisplayedLimits(c.limites.texto0, c.limites.texto1,
                                                                  dialogs::slotText(dy)));
                       ASSERT_GT(dy, (40 + 12) * 2) << "beyond the wheel's widest tip";
                       dialogs::sOkDiametro(dy, dialogs::caixaDiametro());
                       dialogs::sGravaSlotsOk(*dialogs::okDiametro(), dialogs::slotText(dy), {});
                   }},
        // The dimension over balls of a helical wheel of 25 teeth, mn 1, the
        // ball at the upper limit of its box: above 5 mn.
        CasoAberto{"DimM option 0, a ball above five modules", "dim",
                   [] {
                       gModulo = "DimM";
                       gOpcoes.gOpcaoDimM = 0;
                       gOpcoes.gExt = "Ext";
                       test::spurPair(25, 1);
                       gGeo.gAnguloHelice = test::radians(15);
                       gGeo.gDesloc1 = 0.2f;
                       gDadosTol.gAfastamentoAsne = 0.05f;
                       gDadosTol.gTolerEspes = 0.03f;
                       const dialogs::Limites2 l = dialogs::provisional([] { return dialogs::fLimitesEsferas(); });
                       const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "###0.000");
                       const float bola = static_cast<float>(num::parseNumber(t.upper));
                       ASSERT_GT(bola, 5.0f) << "a ball above five modules";
                       dialogs::sArmazenaEsferas(bola);
                       dialogs::sGravaSlotsOk(*dialogs::okEsferas(), dialogs::slotText(bola), {});
                   }}),
    [](const ::testing::TestParamInfo<CasoAberto>& i) {
        std::string n;
        for (const char c : std::string(i.param.nome))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

// Option 7 of the angle module: the helix angle 30 degrees measured on the
// diameter 69.282 (the reference diameter of the measured angle, z 30,
// mn 2), and on a smaller one. The result writes the reference helix
// angle into slot 12; reopened, the measured angle comes back from it and
// the sheet is the live one (a slot 12 read as the measured angle gives
// 30°00'04" and 30°00'08").
TEST_F(ReopenSingle, HelixMeasuredOnADiameterReopensToTheSameSheet)
{
    for (const float dy : {69.282f, 60.0f}) {
        SCOPED_TRACE(dy);
        resetProgramState();
        frame().reset();
        gModulo = "Angulos";
        gOpcoes.gOpcaoAngulos = 7;
        gDadosProjeto[16] = "7";
        test::spurPair(30, 2);
        gGeo.gAnguloHelice = test::radians(30);
        gGeo.gDiametroY = dy;
        lidos = {{"β", [] { return gResGer.gAnguloResultado; }}};
        reabreIgual("ang");
        EXPECT_FLOAT_EQ(gGeo.gAnguloHelice, test::radians(30));
    }
}

// The measured angle taken back from the reference one is a single the
// branch maps onto it again, over the box's range of angles and diameters.
TEST(ReopenSingleAngles, MeasuredHelixBackFromTheReferenceOne)
{
    int casos = 0;
    for (double graus = 1; graus <= 45; graus += 0.37)
        for (const float dy : {41.2f, 60.0f, 69.282f, 75.5f}) {
            const float by = test::radians(graus);
            const float R = modules::fHeliceReferenciaOp7(by, 30, 2, dy);
            if (!std::isfinite(R) || std::sin(R) >= 0.99999f)
                continue;
            ++casos;
            const float volta = modules::fHeliceMedidaOp7(R, 30, 2, dy);
            EXPECT_EQ(modules::fHeliceReferenciaOp7(volta, 30, 2, dy), R) << graus << " degrees on " << dy;
            EXPECT_NEAR(volta, by, 1e-6) << graus << " degrees on " << dy;
        }
    EXPECT_GT(casos, 300);
}
