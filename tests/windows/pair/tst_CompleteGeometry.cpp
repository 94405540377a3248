// The complete-geometry module worked through over the real window registry,
// routers and data box: the configuration, the numbers of teeth, the pressure
// angle, the normal module, the helix angle, step 5 in each of its four
// functions, the contact width (step 11) and the quality grade, which starts
// the pair geometry; then Save and Open, which give back every text of the
// sheet; and a pair whose geometry fails. The steps 6 to 10 are entered
// through the program-wide values, as their dialogs' OK would leave them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/platform/ProjectFileHook.h"
#include "core/app/SetupFiles.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/pair/DespachoGeo.h"
#include "core/workflow/MainFrame.h"
#include "support/ProjectSlots.h"
#include "support/ResultTexts.h"
#include "core/pair/SetupCGC.h"
#include "core/math/PairGeometryFixture.h"
#include "core/math/ProfileShift.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/AngleTestSupport.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/pair/AngleDialog.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// The result selector belongs to the result windows; here a window under its
// name records that the geometry option was chosen and, as its "Geo" tab does,
// fills the sheet and stores the geometry slots.
int gResultadosPedidos = 0;
class SeletorResultados : public Window {
public:
    SeletorResultados() : Window("frmSelecaoRes")
    {
        buildControls({{ControlKind::Option, "optResGeo", -1, "", 0, 0, 1000, 300},
                       {ControlKind::Option, "optOutro", -1, "", 0, 400, 1000, 300}});
        onSelected(option("optResGeo"), [] {
            ++gResultadosPedidos;
            results::sClicaResultGeo();
        });
    }
};

QString rotulo(int i) { return test::textoVisto(test::janela("frmCGC")->label("lblCxDados", i)); }

// What the dialogs of steps 6 to 10 leave for the pair entered so far: the
// basic rack 1 / 1.25 / 0.38, thicknesses without allowance, tips and roots
// from the shifts, no tip chamfer. The tooth-height step keeps the tips to
// three decimals, and the usable-tip box takes at most the tip it shows (its
// upper limit, "###0.000"): the usable tips at those tips.
void passosSeisADez()
{
    test::completaParComCremalheiraBasica();
    auto& g = gGeo;
    g.gDiamCabeca1 = static_cast<float>(num::roundDecimals(g.gDiamCabeca1, 3));
    g.gDiamCabeca2 = static_cast<float>(num::roundDecimals(g.gDiamCabeca2, 3));
    g.gDiamCabeca2Ant = g.gDiamCabeca2;
    g.gDiamUtilCab1 = g.gDiamCabeca1;
    g.gDiamUtilCab2 = g.gDiamCabeca2;
}

QStringList textosFolha()
{
    QStringList l;
    for (const std::string& t : test::textosFolhaGeo())
        l << QString::fromStdString(t);
    return l;
}

} // namespace

class CompleteGeometryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        WindowRegistry::instance().registerWindow("frmSelecaoRes", [] { return new SeletorResultados(); });
        gResultadosPedidos = 0;
    }
    void cleanup()
    {
        test::RealWindows::unloadWindows();
        WindowRegistry::instance().unregisterWindow("frmSelecaoRes");
        env_.reset();
    }

    void fromConfigurationToTheQuality_data()
    {
        QTest::addColumn<int>("funcao");
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<bool>("falha");
        QTest::newRow("x1 and x2") << 0 << "frmX" << false;
        QTest::newRow("sum x1 + x2") << 1 << "frmSomaX" << false;
        QTest::newRow("centre distance") << 2 << "frmDistC" << false;
        QTest::newRow("meshing property") << 3 << "frmPropriedade" << false;
        // At the lower limit the working pressure angle is near 0: the tips
        // would mesh beyond the line of action, the geometry fails.
        QTest::newRow("centre distance at its lower limit") << 2 << "frmDistC" << true;
    }

    void fromConfigurationToTheQuality()
    {
        QFETCH(int, funcao);
        QFETCH(QString, dialogo);
        QFETCH(bool, falha);
        gModulo = "cgc";
        app::sLeArquivoSetup(app::ArraySetup::CGC, "ArqSetupCGC.txt");  // no file yet: the "&Padrão" configuration
        QCOMPARE(gPastas.gSetupCGC[0], std::string("2"));
        WindowRegistry::instance().get("frmCGC");
        workflow::sNavegaCGC(0);

        // Configuration: the function of step 5, OK.
        test::ativa("frmCGCFuncao");
        Window* cfg = test::janela("frmCGCFuncao");
        cfg->option("optCGCFuncao", funcao)->setChecked(true);
        cfg->button("cmdCGCFuncao")->click();
        QCOMPARE(gOpcoes.gFuncaoPar, uint8_t(funcao));
        QCOMPARE(rotulo(0), QString("Barra de Status"));
        const auto arquivo = platform::readLines(dialogs::caminhoSetupCGC());
        QVERIFY(arquivo && arquivo->size() == 8 && (*arquivo)[0] == std::to_string(funcao));

        // Numbers of teeth: both fields (driving wheel smaller).
        QVERIFY(!test::janela("frmCGCFuncao"));
        test::ativa("frmZ");
        auto* z = static_cast<InputDialog*>(test::janela("frmZ"));
        QVERIFY(z->fieldVisible(1));
        test::digita(z, 0, "20");
        test::digita(z, 1, "40");
        QCOMPARE(z->limitText(0), QString(funcao == 0 ? "3" : "20"));  // second field: from z1 = 20
        z->okButton()->click();
        QCOMPARE(gGeo.gNumDentes1, 20.0f);
        QCOMPARE(gGeo.gNumDentes2, 40.0f);
        QCOMPARE(gGeo.gRelacaoPar, 2.0f);  // driving wheel smaller: 40 / 20
        QCOMPARE(rotulo(1), QString("20"));
        QCOMPARE(rotulo(2), QString("40"));
        QCOMPARE(gDadosProjeto[132], std::string("40"));

        // The pressure angle: 20 degrees, then step 3.
        QVERIFY(!test::janela("frmZ"));
        test::ativa("frmAngPressao");
        auto* alfa = static_cast<AngleDialog*>(test::janela("frmAngPressao"));
        test::typeDigits(alfa, "20");
        alfa->okButton()->click();
        QCOMPARE(gGeo.gAnguloPressao, static_cast<float>(20 * test::kGrau));

        // Normal module 2 mm; the limits for 20 and 40 teeth.
        test::ativa("frmmodnorm");
        auto* mn = static_cast<InputDialog*>(test::janela("frmmodnorm"));
        QCOMPARE(mn->limitText(0), QString("0.200"));
        QCOMPARE(mn->limitText(1), QString("70.000"));
        test::digita(mn, 0, "2");
        mn->okButton()->click();
        QCOMPARE(gGeo.gModuloNormal, 2.0f);
        QCOMPARE(rotulo(4), QString("2.000"));
        QCOMPARE(gGeo.gModuloSugerido, 1.0f);  // the helix box's standard list takes it

        // The helix angle: spur gears, then step 5.
        test::ativa("frmAngHelice");
        auto* beta = static_cast<AngleDialog*>(test::janela("frmAngHelice"));
        test::typeDigits(beta, "0");
        beta->okButton()->click();
        QCOMPARE(gGeo.gAnguloHelice, 0.0f);
        test::ativa(dialogo.toUtf8().constData());
        Window* passo5 = test::janela(dialogo.toUtf8().constData());
        QVERIFY(passo5);
        switch (funcao) {
        case 0: {
            auto* x = static_cast<InputDialog*>(passo5);
            test::digita(x, 0, "0.3");
            test::digita(x, 1, "-0.1");
            x->okButton()->click();
            QCOMPARE(gGeo.gDesloc1, 0.3f);
            QCOMPARE(rotulo(7), QString("-0.100"));
            break;
        }
        case 1: {
            auto* s = static_cast<InputDialog*>(passo5);
            test::digita(s, 0, "0.5");
            s->okButton()->click();
            QCOMPARE(gGeo.gSomaDesloc, 0.5f);
            QCOMPARE(gGeo.gDesloc1 + gGeo.gDesloc2, 0.5f);
            QVERIFY(gGeo.gDistCentros > 60 && gGeo.gDistCentros < 61);
            QCOMPARE(gDadosProjeto[173], std::string("0.5"));
            break;
        }
        case 2: {
            auto* a = static_cast<InputDialog*>(passo5);
            QCOMPARE(a->limitText(0), QString("56.382"));
            QCOMPARE(a->limitText(1), QString("68.667"));
            test::digita(a, 0, falha ? "56.382" : "61");
            a->okButton()->click();
            if (falha)
                break;
            QCOMPARE(gGeo.gDistCentros, 61.0f);
            QVERIFY(gGeo.gSomaDesloc > 0.4f && gGeo.gSomaDesloc < 0.6f);
            QCOMPARE(gDadosProjeto[64], std::string("61"));
            QCOMPARE(rotulo(6), QString("61.000"));
            break;
        }
        case 3: {
            static_cast<InputDialog*>(passo5)->okButton()->click();  // proposal 05 at once
            QCOMPARE(int(gGeo.gPropriedade), 5);
            QCOMPARE(gDadosProjeto[143], std::string("5"));
            QCOMPARE(rotulo(6), QString("5"));
            break;
        }
        default: break;
        }
        QVERIFY(test::janela("frmCGC")->control("cmdCGCAltera", 5)->isEnabled());
        QVERIFY(!test::janela(dialogo.toUtf8().constData()));

        // Steps 6 to 10 through their values.
        passosSeisADez();
        workflow::sNavegaCGC(11);

        // Contact width 20 mm, within 0.2 mn and 50 mn; the bearing distance
        // and the wheel temperature follow from it.
        test::ativa("frmLargCont");
        auto* b = static_cast<InputDialog*>(test::janela("frmLargCont"));
        QCOMPARE(b->limitText(0), QString("0.400"));
        QCOMPARE(b->limitText(1), QString("100.000"));
        test::digita(b, 0, "20");
        b->okButton()->click();
        QCOMPARE(gGeo.gLarguraDentado, 20.0f);
        QCOMPARE(rotulo(18), QString("20.000"));
        QVERIFY(test::janela("frmCGC")->control("cmdCGCAltera", 11)->isEnabled());
        QCOMPARE(gDadosProjeto[103], std::string("20"));
        QCOMPARE(gDadosAjuste.gDistMancais, 24.0f);
        QCOMPARE(gEntCap.gTemperaturaRodas, 50);
        QVERIFY(!test::janela("frmLargCont"));

        // The quality.
        test::ativa("frmQualidade");
        auto* q = static_cast<InputDialog*>(test::janela("frmQualidade"));
        QCOMPARE(q->focusWidget(), q->button("cmdQualidade", 6 - 3));  // mn 2 suggests grade 6
        QTest::keyClick(q->focusWidget(), Qt::Key_Return);
        QCOMPARE(gDadosTol.gQualidade, int16_t(6));
        QCOMPARE(rotulo(19), QString("6"));
        if (falha) {
            // The message once, no sheet, nothing to save or print.
            QCOMPARE(int(env_->messages->shown.size()), 1);
            QCOMPARE(QString::fromStdString(env_->messages->shown[0].text),
                     QString::fromUtf8("Não é possível calcular essa geometria."));
            QCOMPARE(gResultadosPedidos, 0);
            QVERIFY(!test::janela("frmSelecaoRes"));
            QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqSalvar"));
            QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqImprimir"));
            return;
        }
        QCOMPARE(gDadosProjeto[145], std::string("6"));
        QCOMPARE(gEntCap.gClasseMaterial[1], uint8_t(4));
        // The pair geometry ran (its own messages answered by the script) and
        // the geometry results were asked for.
        QVERIFY(gGeo.gRaioBase1 > 18 && gGeo.gRaioBase1 < 19);  // 20 * 2 / 2 * cos 20
        QCOMPARE(gResultadosPedidos, 1);
        QVERIFY(!test::janela("frmQualidade"));
        QCOMPARE(gEstado.gRecalculaGeometria, int16_t(-1));  // every step of the geometry ran
        QVERIFY(env_->messages->shown.empty());

        salvaEReabre();
    }

    // The pair from its centre distance (z 23/41, mn 3, 20 deg, 15 deg,
    // a 99.387 mm): the shifts follow from a, and the reopened pair shows the
    // same working pressure angle (20°00'03"), contact ratio, every digit.
    void aPairFromItsCentreDistanceReopensDigitForDigit()
    {
        gModulo = "cgc";
        app::sLeArquivoSetup(app::ArraySetup::CGC, "ArqSetupCGC.txt");
        gOpcoes.gFuncaoPar = 2;
        WindowRegistry::instance().get("frmCGC");
        // Steps 1 to 4 through their values.
        gGeo.gNumDentes1 = 23;
        gGeo.gNumDentes2 = 41;
        gGeo.gModuloNormal = 3;
        gGeo.gAnguloPressao = static_cast<float>(20 * test::kGrau);
        gGeo.gAnguloHelice = static_cast<float>(15 * test::kGrau);
        sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
        workflow::sNavegaCGC(5);
        test::ativa("frmDistC");
        auto* a = static_cast<InputDialog*>(test::janela("frmDistC"));
        test::digita(a, 0, "99.387");
        a->okButton()->click();
        passosSeisADez();
        gGeo.gLarguraDentado = 20;
        workflow::sNavegaCGC(12);
        test::ativa("frmQualidade");
        static_cast<InputDialog*>(test::janela("frmQualidade"))->button("cmdQualidade", 8 - 3)->click();
        QCOMPARE(gResultadosPedidos, 1);
        QVERIFY(textosFolha().contains("frmResultGeo.lblGeometria(33) 20°00'03\""));
        salvaEReabre();
    }

private:
    // Save, then Open in a fresh program: every text of the sheet and of the
    // data box comes back digit for digit.
    void salvaEReabre()
    {
        const QStringList folha = textosFolha();
        QStringList caixa;
        for (int i = 0; i < 20; ++i)
            caixa << rotulo(i);
        test::writeSlotsAsDialogs("cgc");  // the slots of steps 6 to 10, as their dialogs write them
        const std::string path = (std::filesystem::path(env_->root) / "par.cgc").string();
        QVERIFY(project::saveProjectFile(path, "cgc").status == project::SaveStatus::Ok);
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        QCOMPARE(gResultadosPedidos, 2);
        QStringList reaberta;
        for (int i = 0; i < 20; ++i)  // the labels the walk filled (steps 6 to 10 were values)
            reaberta << (caixa[i].isEmpty() ? QString() : rotulo(i));
        QCOMPARE(reaberta, caixa);
        QCOMPARE(textosFolha(), folha);
    }

private slots:
    // A step button of the data box reopens its step with the stored value as
    // the previous one; F9 takes it and goes on.
    void reopeningAStepOffersThePreviousValue()
    {
        gModulo = "cgc";
        app::sLeArquivoSetup(app::ArraySetup::CGC, "ArqSetupCGC.txt");
        gDadosProjeto[118] = "2.5";
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 40;
        WindowRegistry::instance().get("frmCGC");
        workflow::sNavegaCGC(3);
        test::ativa("frmmodnorm");
        auto* mn = static_cast<InputDialog*>(test::janela("frmmodnorm"));
        QCOMPARE(mn->previousText(), QString("2.500"));
        QTest::keyClick(mn->field(0), Qt::Key_F9);
        QCOMPARE(gGeo.gModuloNormal, 2.5f);
        QCOMPARE(rotulo(4), QString("2.500"));
        QVERIFY(!test::janela("frmmodnorm"));
    }
};

ZARV_WINDOW_TEST(CompleteGeometry, CompleteGeometryTest);

#include "tst_CompleteGeometry.moc"
