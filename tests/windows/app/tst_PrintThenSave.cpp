// Printing changes nothing the user sees, and the file saved after a print
// reopens to the printed sheets: every module of the toolbar (each kind of
// gear train, and the other variants of the module walks) walked to its
// result under the main window; then the toolbar's Print with "&Imprimir"
// in the report window prints the whole report to a PDF. Every text of every
// shown window, every grid's cells with its chosen row, every control enabled
// or not, the toolbar's buttons and the menu entries (Save and Print among
// them) and the status panels are as before the print. The module's Save
// then writes its file through the save dialog, and a program started
// afresh opens it through the toolbar's Open and prints the same sheets (the
// change gears also show the same status bar).
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtTest/QtTest>

#include <filesystem>
#include <memory>
#include <string>

#include "core/app/ShellTables.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/SeenTexts.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/report/ReportPdf.h"

using namespace zarv;
namespace fs = std::filesystem;

namespace {

// The main window of a program started afresh, shown.
std::unique_ptr<ui::MainWindow> programaNovo()
{
    test::modulos::programaNovo();
    auto mw = std::make_unique<ui::MainWindow>();
    mw->show();
    return mw;
}

// Everything the user sees: every shown window's texts and the states of
// its controls, and the main window's toolbar, menus and status panels.
QStringList tudoVisto(const ui::MainWindow& mw)
{
    return QStringList{test::textosDasJanelasMostradas()} << test::estadosDasJanelasMostradas()
                                                          << test::barraVista(mw);
}

// The status bar an Open shows, from the one the steps left: the same, but
// for the conjugate diameters, whose panels 1 to 3 (the choices of the
// configuration window) are shown without their texts, since the opening
// writes no text into them; the configuration window writes them again
// when it is passed through.
QStringList paineisAbertos(const QString& linha, QStringList antes)
{
    if (linha == "dce" || linha.startsWith("dce,"))
        for (int i = 0; i < 3; ++i)
            antes[i] = QString::number(i + 1) + "=";
    return antes;
}

// Values of a row's sheets worked by hand from the walk's inputs (the
// caption of the line and the value it prints), with the standard formulas
// of involute gears: d = z mn / cos beta, db = d cos alpha_t, tan alpha_t =
// tan alpha_n / cos beta, inv alpha_wt = inv alpha_t + 2 tan alpha_n (x1 +
// x2) / (z1 + z2), a = (d1 + d2) / 2 cos alpha_t / cos alpha_wt, the overlap
// b sin beta / (pi mn).
QList<QPair<QString, QString>> valoresAMao(const QString& linha)
{
    using Par = QPair<QString, QString>;
    // 20/40, mn 3, spur, x 0.2 / 0.1: db 56.382 / 112.763, a 90.869.
    const QList<Par> cgc{{"Diâmetro de base", "56.382"}, {"Diâmetro de base", "112.763"},
                         {"Distância entre centros", "90.869"}};
    // The load capacity's pair 22/44, mn 3, the helix 13°00'10" shown: d =
    // 67.737 / 135.474, db 63.454 / 126.908.
    const QList<Par> ccc{{"Diâmetro de referência", "67.737"}, {"Diâmetro de referência", "135.474"},
                         {"Diâmetro de base", "63.454"}, {"Diâmetro de base", "126.908"}};
    static const QHash<QString, QList<Par>> tabela{
        {"cgc", cgc},
        {"cgc, family G accepted", cgc},
        {"ccc", ccc},
        {"ccc, family G accepted", ccc},
        // The rack's pinion 20, mn 3, the helix 08°37'37" shown: d 60.687,
        // db 56.950.
        {"ccc rack", {{"Diâmetro de referência", "60.687"}, {"Diâmetro de base", "56.950"}}},
        // The measured pair is the pair of cgc: d 60 / 120.
        {"agm pair",
         {{"Diâmetro de referência", "60.000"}, {"Diâmetro de referência", "120.000"},
          {"Diâmetro de base", "56.382"}, {"Distância entre centros", "90.869"}}},
        // The wheel 24, mn 3, helix 15 degrees: d 74.540, db 69.752.
        {"agm wheel", {{"Diâmetro de referência", "74.540"}, {"Diâmetro de base", "69.752"}}},
        // 20/40, mn 2, helix 15 degrees, x 0.2 / -0.1: a 62.314; from the
        // sum 0.310: a 62.717.
        {"DistCen", {{"Distância entre centros", "62.314"}}},
        {"DistCen from the sum", {{"Distância entre centros", "62.717"}}},
        // The thicknesses 3.112 / 3.102 shown: x = (sn / mn - pi / 2) / (2
        // tan alpha_n) = -0.020 / -0.027, and a" from them 62.021.
        {"DistCen from the thicknesses", {{"Distância entre centros sem jogo", "62.021"}}},
        // The shifts 0.263 / 0.137 the property proposes: a 62.884.
        {"DistCen from the meshing property", {{"Distância entre centros", "62.884"}}},
        // d1 = 20 x 2 / cos 15 degrees = 41.411.
        {"Diametros", {{"Diâmetro de referência", "41.411"}}},
        // alpha_wt of 20/40, mn 2, helix 15, x 0.2 / -0.1: 21.1243 degrees.
        {"Angulos", {{"Âng de perfil transv", "21°07'28\""}}},
        // a 64.538: cos alpha_wt = a0 cos alpha_t / a, sum x = (inv alpha_wt
        // - inv alpha_t) (z1 + z2) / (2 tan alpha_n) = 1.359.
        {"DeslPerfil", {{"Soma dos fatores de desloc do perfil", "1.359"}}},
        // x = (3.3 / 2 - pi / 2) / (2 tan 20) = 0.109.
        {"DeslPerfil from a thickness", {{"Fator de desloc do perfil de prod", "0.109"}}},
        // b 25, helix 12 degrees, mn 2: 25 sin 12 / (2 pi) = 0.827; the tips
        // 45.694 / 85.387 shown: g_alpha = sum sqrt(ra^2 - rb^2) - a sin
        // alpha_wt = 9.298, over pbt = pi mn cos alpha_t / cos beta 1.544,
        // the total 2.372.
        {"Recobrim",
         {{"Grau de recobrimento de hélice", "0.827"},
          {"Grau de recobrimento de perfil", "1.544"},
          {"Comprimento de contato", "9.298"},
          {"Grau de recobrimento total", "2.372"}}},
        // z 25, mn 2, helix 15, k 4: sn = W / cos alpha_n - mn ((k - 1) pi
        // + z inv alpha_t) from W 22.340 = 4.102.
        {"Espes", {{"Espessura circular normal do dente", "4.102"}}},
        // z 25, mn 2, spur, k 4: W = mn cos alpha ((k - 1) pi + z inv alpha)
        // + sn cos alpha, from the limits 3.325 / 3.379 shown.
        {"DimW", {{"Dimensão Wk inferior", "21.538"}, {"Dimensão Wk superior", "21.588"}}},
        // z 25, mn 2, helix 15, x 0.2, balls 3.5: inv alpha_Mt = inv alpha_t
        // + sn / (mn z) - pi / z + DM / (mn z cos alpha_n), M = db cos(90 / z)
        // / cos alpha_Mt + DM: 57.286; sn less 0.050: 57.175.
        {"DimM", {{"Dimensão M teórica", "57.286"}, {"Dimensão M superior", "57.175"}}},
        // The internal gear -60, mn 2, spur, 22 degrees, x 0.2, balls 3.5
        // between them: sn = mn (pi / 2 + 2 x tan alpha), inv alpha_M = inv
        // alpha + (pi mn - sn) / (mn |z|) - DM / (mn |z| cos alpha), M = db /
        // cos alpha_M - DM = 113.955.
        {"DimM internal", {{"Dimensão M teórica", "113.955"}}},
        // The first row of the search, 40/20: u = 2.
        {"jdr 0 one stage", {{"040    020", "2.000000000"}}},
        // The first row of the two stages, 20/20 x 20/20: u = 1.
        {"jdr 1 two stages", {{"020    020   020   020", "1.000000000"}}},
        // The first gears of the search, 20/22 x 24/92 = 0.237154150.
        {"jdr 3 change gears", {{"020    022   024     092", "0.237154150"}}},
        // The pinion 16, the mn 1.989 shown, helix 15 degrees: d = 32.947, db
        // = d cos alpha_t = 30.831.
        {"jdr 6 rack and pinion", {{"Diâmetro de referência", "32.947"}, {"Diâmetro de base", "30.831"}}},
        // The spur pair 20/40, mn 2, x 0.2 / -0.1: a 60.198; the limits by
        // js 8 (IT 8 over 50 to 80 mm is 46 um): 60.175 / 60.221.
        {"Jogo", {{"Distância entre centros inferior", "60.175"}, {"Distância entre centros superior", "60.221"}}},
        // Sun 24, planet 24, mn 3: a = 72, the sun's db = 72 cos 20 = 67.658.
        {"jdr 4 epicyclic 24/24/-72", {{"Distância entre centros", "72.000"}, {"Diâmetro de base", "67.658"}}},
        // The proposed pair 28/72 (z1 + z2 = 2 a / mn = 100), mn 2, 20
        // degrees: db 52.623 / 135.316.
        {"jdr 2 ratio and centre distance",
         {{"Distância entre centros", "100.000"}, {"Diâmetro de base", "52.623"}, {"Diâmetro de base", "135.316"}}},
        // Sun 20, planet 30, mn 2: a = 50, the sun's db = 40 cos 20 = 37.588.
        {"jdr 4 epicyclic", {{"Distância entre centros", "50.000"}, {"Diâmetro de base", "37.588"}}},
        // The wheel 40 (spur) and the shaving cutter 73 (helix 15), mn 2, 20
        // degrees, sn 3.2 / 3.1, crossed: each member in its normal plane (zn
        // = z / cos beta / cos^2 beta_b, dn = mn zn, dbn = dn cos alpha_n),
        // inv alpha_w = ((sn1 + sn2) / mn - pi) / (zn1 + zn2) + inv alpha_n,
        // the roll lengths on the line between the base circles, tan alpha_w
        // (dbn1 + dbn2) / 2, shared at the given circle. From 78.5 on the
        // wheel: 152.889 on the cutter, rolled sqrt((dy0/2)^2 - rb2^2) =
        // 29.022, over rb2 23.5129 degrees.
        {"dce",
         {{"Diâmetro conjugado", "152.889"},
          {"Valor de desenvolvimento linear", "29.022"},
          {"Valor de desenvolvimento angular", "23°30'46\""}}},
        // From the cutter's reference diameter 146 / cos 15 = 151.150: 80.047
        // on the wheel, rolled 13.749, over rb1 20.9575 degrees.
        {"dce, on the shaving cutter",
         {{"Diâmetro de referência", "151.150"},
          {"Diâmetro conjugado", "80.047"},
          {"Valor de desenvolvimento linear", "13.749"},
          {"Valor de desenvolvimento angular", "20°57'27\""}}},
        // The spur pair 20/40, mn 2, x 0.2 / -0.1: sn = mn (pi / 2 + 2 x tan
        // alpha) = 3.433 / 2.996; a 60.1 by js 8, IT 8 over 50 to 80 mm is 46
        // um: +-0.023.
        {"Ajuste",
         {{"Espessura circular normal teórica", "3.433"},
          {"Espessura circular normal teórica", "2.996"},
          {"Tolerância para dist entre centros", "±0.023"}}},
        // The wheel 20, mn 2 (class 1.4), d 40 (class 22.4), quality 7: the
        // quality-5 values ff = 1.5 + (m + 9 sqrt m) / 4, fp = 4 + 0.315 (m +
        // sqrt D / 4), Fp = 7.25 D^(1/3) / z^(1/7), each rounded to the
        // tolerance series and times 1.4 per grade: 8, 10 and 28 um.
        {"tol",
         {{"Desvio de forma no perfil evolvente", "0.008"},
          {"Desvio de passo individual", "0.010"},
          {"Erro de passo total", "0.028"}}},
        // Family G8B accepted for the profile: ff and fHalpha = 2.5 + (m + 3
        // sqrt m) / 4 at quality 8, 11 and 10 um; the pitch stays N7B.
        {"tol, family G accepted",
         {{"Desvio de forma no perfil evolvente", "0.011"},
          {"Desvio angular no perfil evolvente", "0.010"},
          {"Desvio de passo individual", "0.010"},
          {"Erro de passo total", "0.028"}}},
        // The wheel 24, mn 3, helix 15: sn = pi mn / 2 = 4.712 shown, so x =
        // (sn / mn - pi / 2) / (2 tan 20) = -0.00018; the root by a dedendum
        // of 5/4 mn: (z / cos beta - 5/2 + 2 x) mn = 67.039; the tip radius
        // 0.2 mn = 0.6.
        {"Des",
         {{"Espessura circular normal do dente", "4.712"},
          {"Diâmetro de pé", "67.039"},
          {"Raio na cabeça da ferramenta", "0.600"}}},
        // mn 2, 20 degrees, a hob with stock: Sn0 = pi mn / 2 = 3.142; hk =
        // s0 / sin alpha_n + 1.25 mn with the stock 0.03 of 1.9 < mn <= 3:
        // 2.588; hq = 0.92 h of the h 4.6 typed: 4.232; rk0 = 0.2 mn.
        {"Inv",
         {{"Espessura do dente", "3.142"},
          {"Altura da cabeça", "2.588"},
          {"Altura útil do caracol", "4.232"},
          {"Raio na cabeça da ferramenta", "0.400"}}},
        // Without stock: hk = 1.25 mn = 2.500.
        {"Inv, another profile",
         {{"Espessura do dente", "3.142"},
          {"Altura da cabeça", "2.500"},
          {"Altura útil do caracol", "4.232"}}},
        // Radial hobbing, z 40, mn 3, da0 80, one start, feed 0.42, 70 m/min,
        // 2 min passive: h = 2.25 mn, n = 70000 / (80 pi) = 278.52 rpm, t =
        // (h + 2) z / f / n = 2.992, with Tp 4.992 min, 299.5 s.
        {"Tempo", {{"Tempo (decimal)", "4.992"}, {"Tempo (sexagesimal)", "00°05'00\""}}},
        // Axial hobbing, two starts, two pieces, b 30, feeds 3 / 1 at 70 / 90
        // m/min: L = sqrt(r0^2 - (r0 - h)^2) + 6 + b = 58.236, t = L z da0
        // pi / f / i / V / 1000 per pass, (1.394 + 3.253) / 2 + 2 = 4.323
        // min, 259.4 s.
        {"Tempo, another configuration", {{"Tempo (decimal)", "4.323"}, {"Tempo (sexagesimal)", "00°04'19\""}}},
    };
    return tabela.value(linha);
}

// Whether a line of the text holds the caption and the value.
bool temLinha(const QString& texto, const QString& legenda, const QString& valor)
{
    for (const QString& l : texto.split('\n'))
        if (l.contains(legenda) && l.split(' ', Qt::SkipEmptyParts).contains(valor))
            return true;
    return false;
}

// The one message an Open of the epicyclic train says, as its walk does.
constexpr const char* kFolgaDoPlaneta = "foi alterado para atender uma folga";

} // namespace

class PrintThenSaveTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        test::modulos::gOutrosValores = false;
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup()
    {
        test::modulos::gOutrosValores = false;
        env_.reset();
    }

    void printChangesNothingAndTheFileReopensToTheSameSheets_data()
    {
        using namespace test::modulos;
        QTest::addColumn<test::modulos::Passeio>("modulo");
        // The walk's other values: an internal gear, another hob profile,
        // another machining configuration.
        QTest::addColumn<bool>("outros");
        QTest::newRow("cgc") << &parCGC << false;
        QTest::newRow("cgc, family G accepted") << &parCGCFamilia << false;
        QTest::newRow("ccc") << &capacidade << false;
        QTest::newRow("ccc, family G accepted") << &capacidadeFamilia << false;
        QTest::newRow("ccc rack") << &capacidadeCremalheira << false;
        QTest::newRow("dce") << &dce << false;
        QTest::newRow("dce, on the shaving cutter") << &dceNoShaving << false;
        QTest::newRow("DistCen") << &distCen << false;
        QTest::newRow("DistCen from the sum") << &distCenSoma << false;
        QTest::newRow("DistCen from the thicknesses") << &distCenEspessuras << false;
        QTest::newRow("DistCen from the meshing property") << &distCenPropriedade << false;
        QTest::newRow("Diametros") << &diametros << false;
        QTest::newRow("Diametros, relief limits from the chamfer start") << &diametrosAlivios << false;
        QTest::newRow("Diametros, tip from the tip thickness") << &diametrosEspCab << false;
        QTest::newRow("Angulos") << &angulos << false;
        QTest::newRow("DeslPerfil") << &deslPerfil << false;
        QTest::newRow("DeslPerfil from a thickness") << &deslPerfilEspessura << false;
        QTest::newRow("Recobrim") << &recobrim << false;
        QTest::newRow("Ajuste") << &ajuste << false;
        QTest::newRow("Jogo") << &jogo << false;
        QTest::newRow("Espes") << &espes << false;
        QTest::newRow("DimW") << &dimW << false;
        QTest::newRow("DimM") << &dimM << false;
        QTest::newRow("DimM internal") << &dimM << true;
        // The series letters the assistants choose, printed after Asne and Tsn.
        QTest::newRow("DeslPerfil from a thickness and Asne") << &deslPerfilAsne << false;
        QTest::newRow("Espes from Asne and Tsn") << &espesAsne << false;
        QTest::newRow("DimW from Asne and Tsn") << &dimWAsne << false;
        QTest::newRow("DimM from Asne and Tsn") << &dimMAsne << false;
        QTest::newRow("DimM internal from Asne and Tsn") << &dimMAsne << true;
        QTest::newRow("agm pair") << &analise << false;
        QTest::newRow("agm wheel") << &rodaHelicoidal << false;
        QTest::newRow("jdr 0 one stage") << &umEstagio << false;
        QTest::newRow("jdr 1 two stages") << &doisEstagios << false;
        QTest::newRow("jdr 2 ratio and centre distance") << &relacaoEDistancia << false;
        QTest::newRow("jdr 3 change gears") << &trocaDeEngrenagens << false;
        QTest::newRow("jdr 4 epicyclic") << &epicicloidal << false;
        QTest::newRow("jdr 4 epicyclic 24/24/-72") << &epicicloidal24 << false;
        QTest::newRow("jdr 5 stepped variator") << &variador << false;
        QTest::newRow("jdr 6 rack and pinion") << &cremalheira << false;
        QTest::newRow("tol") << &tolerancias << false;
        QTest::newRow("tol, family G accepted") << &toleranciasFamilia << false;
        QTest::newRow("Des") << &desenho << false;
        QTest::newRow("Inv") << &involutometria << false;
        QTest::newRow("Inv, another profile") << &involutometria << true;
        QTest::newRow("Tempo") << &tempo << false;
        QTest::newRow("Tempo, another configuration") << &tempo << true;
    }
    void printChangesNothingAndTheFileReopensToTheSameSheets()
    {
        QFETCH(test::modulos::Passeio, modulo);
        QFETCH(bool, outros);
        std::unique_ptr<ui::MainWindow> mw = programaNovo();
        test::esperaExposta(mw.get());  // mapped by the window manager, however loaded the machine
        if (QTest::currentTestFailed())
            return;
        test::modulos::Ambiente a{*env_};
        test::modulos::gOutrosValores = outros;
        modulo(a);
        test::modulos::gOutrosValores = false;
        if (QTest::currentTestFailed())
            return;
        test::esvazia();
        a.semMensagens("walk");
        const std::string chave = gModulo;
        QVERIFY(mw->toolbarAction(app::kBotaoSalva)->isEnabled());
        QVERIFY(mw->toolbarAction(app::kBotaoPrint)->isEnabled());

        const QStringList antes = tudoVisto(*mw);
        const QStringList paineisAntes = test::paineisVistos(*mw);
        const QString aba = test::abaEscolhida();
        QString impresso;
        test::imprimePelaBarra(impresso, mw.get());
        if (QTest::currentTestFailed())
            return;
        a.semMensagens("print");
        // Print opens in turn the result tabs whose values the report prints
        // and ends on the geometry, as the module's Print always did: the tab
        // the user had chosen, clicked again, shows what it showed.
        if (test::abaEscolhida() != aba) {
            QCOMPARE(test::abaEscolhida(), QString("optResGeo"));
            test::modulos::aba(qPrintable(aba));
        }
        const QString mudou = test::diferencas(antes, tudoVisto(*mw)).join('\n');
        QVERIFY2(mudou.isEmpty(), qPrintable("what the user sees, before and after the print:\n" + mudou));

        // The module's Save: its file, of the module's own type, through the
        // save dialog.
        const QStringList pasta = test::arquivosDoProjeto(env_->root);
        env_->files->answers = {(fs::path(env_->root) / "impresso").string()};
        test::clicaBarra(*mw, app::kBotaoSalva);
        a.semMensagens("save");
        QStringList novos = test::arquivosDoProjeto(env_->root);
        for (const QString& n : pasta)
            novos.removeOne(n);
        QCOMPARE(novos.size(), 1);
        QVERIFY2(novos[0].startsWith("impresso."), qPrintable(novos[0]));
        const std::string arquivo = (fs::path(env_->root) / novos[0].toStdString()).string();
        QVERIFY(!mw->toolbarAction(app::kBotaoSalva)->isEnabled());

        // A program started afresh opens it through the toolbar's Open.
        mw.reset();
        mw = programaNovo();
        test::esperaExposta(mw.get());  // mapped by the window manager, however loaded the machine
        if (QTest::currentTestFailed())
            return;
        env_->files->answers = {arquivo};
        test::clicaBarra(*mw, app::kBotaoAbre);
        test::esvazia();  // the variator's search an Open runs by itself
        a.semMensagens("open", kFolgaDoPlaneta);
        QCOMPARE(QString::fromStdString(gModulo), QString::fromStdString(chave));
        QString reaberto;
        test::imprimePelaBarra(reaberto, mw.get());
        if (QTest::currentTestFailed())
            return;
        a.semMensagens("print of the reopened file");
        // Every module reopens to the status bar of its steps (the change
        // gears: the kind, the machine's cutting system, the number of teeth
        // and the rules of the machine's four sums; the gear pairs of the
        // trains: the kind and the options of the pair's calculation), but
        // where the opening shows another on purpose.
        const QString paineis =
            test::diferencas(paineisAbertos(QTest::currentDataTag(), paineisAntes), test::paineisVistos(*mw)).join('\n');
        QVERIFY2(paineis.isEmpty(), qPrintable("the status bar, before Save and after Open:\n" + paineis));
        const QString folhas = test::diferencas(impresso.split('\n'), reaberto.split('\n')).join('\n');
        QVERIFY2(folhas.isEmpty(), qPrintable("the printed sheets, before Save and after Open:\n" + folhas));
        // The sheets printed are the right ones, not only the same twice:
        // values of the row worked by hand.
        for (const auto& [legenda, valor] : valoresAMao(QTest::currentDataTag()))
            QVERIFY2(temLinha(reaberto, legenda, valor),
                     qPrintable(QString("the sheet has no line \"%1\" with %2").arg(legenda, valor)));
    }
};

ZARV_WINDOW_TEST(PrintThenSave, PrintThenSaveTest);

#include "tst_PrintThenSave.moc"
