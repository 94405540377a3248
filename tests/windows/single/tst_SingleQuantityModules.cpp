// The single-quantity modules over the real window registry, routers and data
// boxes: the centre-distance configuration with its setup file, the diameter
// menu, the calculation-option window, the common result window (its rows,
// Save and Print, the ka and ISO class combos of the diameter module, a
// failure), and Save then Open of a contact-ratio and an angle calculation,
// which give back every text of the result window and of the data box.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/pair/ChamferBoxes.h"
#include "core/platform/ProjectFileHook.h"
#include "core/fit/BacklashInfluences.h"
#include "core/single/ModuleConfig.h"
#include "core/platform/Files.h"
#include "core/platform/WindowService.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/workflow/InputUtilities.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"
#include "windows/ClippedTexts.h"
#include "windows/ResultGeralTexts.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantitySetups.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

constexpr float kGrau = static_cast<float>(3.141592654 / 180);



QStringList rotulos(const char* caixa, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << test::textoVisto(test::janela(caixa)->label("lblCxDados", i));
    return l;
}

void par(float beta) { test::parDeslocado(beta); }

} // namespace

class SingleQuantityModulesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    static void limpa() { test::RealWindows::unloadWindows(); }

    // Save, then Open in a fresh program: the result window and the data box
    // come back text for text.
    void salvaEReabre(const char* modulo, const char* ext, const char* caixa, int rotulosCaixa)
    {
        const QStringList resultado = zarv::test::textosResultado();
        const QStringList caixaAntes = rotulos(caixa, rotulosCaixa);
        QVERIFY(resultado.size() > 10);
        const std::string path = (std::filesystem::path(env_->root) / (std::string("calculo.") + ext)).string();
        QVERIFY(project::saveProjectFile(path, modulo).status == project::SaveStatus::Ok);
        limpa();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        QVERIFY(test::janela("frmResultGeral"));
        QCOMPARE(zarv::test::textosResultado(), resultado);
        QCOMPARE(rotulos(caixa, rotulosCaixa), caixaAntes);
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
    }
    void cleanup() { env_.reset(); }

    // The centre-distance configuration: the quality group refills the list
    // of ISO classes, OK writes the four lines of "ArqSetupA.txt" and opens
    // the numbers of teeth.
    void centreDistanceConfiguration()
    {
        gModulo = "DistCen";
        gPastas.gSetupA = {"0", "2", "1", "0"};
        WindowRegistry::instance().get("frmA");
        workflow::sNavegaA(0);
        test::ativa("frmAFuncao");
        Window* w = test::janela("frmAFuncao");
        QVERIFY(!w->option("optTipoTransm", 0)->isEnabled());  // "x1 e x2": the type does not apply
        w->option("optQualidade", 3)->click();
        QListWidget* l = w->list("lstAa");
        QCOMPARE(l->count(), 4);
        QCOMPARE(l->item(0)->text(), QString("8"));
        QCOMPARE(l->currentItem()->text(), QString("9"));
        w->option("optAFuncao", 1)->click();
        QVERIFY(w->option("optTipoTransm", 1)->isEnabled());
        w->option("optTipoTransm", 1)->click();
        w->button("cmdAFuncao")->click();
        const auto linhas = platform::readLines(modules::caminhoSetupA());
        QVERIFY(linhas);
        QCOMPARE(*linhas, (std::vector<std::string>{"1", "3", "1", "1"}));
        QCOMPARE(int(gDadosTol.gClasseIso), 9);
        QCOMPARE(gGeo.gRelacao, 0.5f);
        QCOMPARE(gDadosProjeto[95], std::string("1"));
        QVERIFY(test::janela("frmZ"));
        QCOMPARE(test::textoVisto(test::janela("frmA")->label("lblCxDados", 0)), QString("Barra de Status"));
    }

    // A module started from the toolbar offers no step of its data box
    // before its menu is confirmed: every step button, hidden ones too, is
    // disabled, so neither a click nor Enter after F4 opens a step.
    void moduleStartDisablesEveryStepButton()
    {
        struct Caso { int botao; const char* caixa; const char* botoes; int n; };
        const Caso casos[] = {
            {12, "frmDCE", "cmdDCEAltera", 9},  {13, "frmA", "cmdAAltera", 6},
            {14, "frmD", "cmdDAltera", 9},      {15, "frmAng", "cmdAngAltera", 7},
            {16, "frmDesloc", "cmdDeslocAltera", 7},
        };
        workflow::registerStepRouters();
        for (const Caso& c : casos) {
            app::tbrToolbarButtonClick(c.botao);
            QVERIFY2(test::janela(c.caixa), c.caixa);
            for (int i = 0; i < c.n; ++i)
                QVERIFY2(!test::janela(c.caixa)->button(c.botoes, i)->isEnabled(),
                         qPrintable(QString("%1(%2)").arg(c.botoes).arg(i)));
            limpa();
            gEstado.gCalculoAberto = 0;
        }
    }

    // The diameter menu: a double click on a symbol chooses and confirms.
    void diameterMenuDoubleClickOnASymbol()
    {
        gModulo = "Diametros";
        WindowRegistry::instance().get("frmD");
        workflow::sNavegaD(0);
        test::ativa("frmDFuncao");
        Window* w = test::janela("frmDFuncao");
        QVERIFY(w->option("optDOpcoes", 0)->isChecked());  // empty slot 136
        test::clicaDuas(w->label("Label1", 9));
        QCOMPARE(int(gOpcoes.gOpcaoDiametros), 9);
        QCOMPARE(gDadosProjeto[136], std::string("9"));
        QVERIFY(!test::janela("frmDFuncao"));
        QVERIFY(test::janela("frmZ"));
    }

    // The profile-shift type: OK stores it, labels the data box and goes on.
    void transmissionTypeOfTheProfileShiftModule()
    {
        gModulo = "DeslPerfil";
        WindowRegistry::instance().get("frmDesloc");
        workflow::sNavegaDesloc(1);
        test::ativa("frmFuncaoAng");
        Window* w = test::janela("frmFuncaoAng");
        QVERIFY(w->frame("fraTipo")->isVisible());
        QVERIFY(!w->frame("fraOpcaoAT")->isVisible());
        w->option("optDeslocTipo", 1)->click();
        w->button("cmdAngFuncao")->click();
        QCOMPARE(gGeo.gRelacao, 0.5f);
        QCOMPARE(test::textoVisto(test::janela("frmDesloc")->label("lblCxDados", 1)), QString("Para mais veloz"));
        QCOMPARE(gDadosProjeto[178], std::string("1"));
        QVERIFY(test::janela("frmZ"));
    }

    // The diameter results with their extra controls: the ka list, a ka
    // refused when leaving the combo, and a failure that leaves no row and
    // Save disabled.
    void diameterResultsAndTheirControls()
    {
        gModulo = "Diametros";
        par(15 * kGrau);
        gOpcoes.gOpcaoDiametros = 2;
        WindowRegistry::instance().show("frmResultGeral");
        test::ativa("frmResultGeral");
        Window* w = test::janela("frmResultGeral");
        QVERIFY(w->combo("cmbFatorAlt")->isVisible());
        QVERIFY(w->combo("cmbClasseIso")->isVisible());
        QVERIFY(!w->list("lstQualidade")->isVisible());
        QCOMPARE(w->combo("cmbFatorAlt")->itemText(0), QString(".4"));
        QCOMPARE(w->label("lblTituloPrinc")->text(), QString::fromUtf8("Diâmetro de cabeça"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        // Typing recomputes on each key; leaving with 0.3 is refused.
        QComboBox* ka = w->combo("cmbFatorAlt");
        ka->setFocus();
        ka->lineEdit()->selectAll();
        QTest::keyClicks(ka->lineEdit(), "0.9");
        const QString da09 = w->label("lblResultValor", 0)->text();
        QVERIFY(da09 != QString());
        ka->lineEdit()->selectAll();
        QTest::keyClicks(ka->lineEdit(), "0.3");
        w->combo("cmbClasseIso")->setFocus();
        QCOMPARE(ka->currentText(), QString("1.00"));
        QVERIFY(!env_->messages->shown.empty());
        QCOMPARE(QString::fromStdString(env_->messages->shown.back().text),
                 QString::fromUtf8("O valor está fora dos limites permitidos"));
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        limpa();

        // A pointed tip below ka = 0.4: no admissible ka, no rows, Save stays off.
        env_->messages->shown.clear();
        workflow::sDesabilitaSalvar();
        gGeo.gNumDentes1 = 10;
        gGeo.gDesloc1 = 3.0f;
        WindowRegistry::instance().show("frmResultGeral");
        test::ativa("frmResultGeral");
        w = test::janela("frmResultGeral");
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));
        QCOMPARE(w->label("lblResultValor", 0)->text(), QString());
        QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QTest::keyClick(w, Qt::Key_F4);  // F4 goes to the data box
        QVERIFY(test::janela("frmD"));
    }

    // With no admissible ka the combo refuses nothing: the user leaves it.
    void kaComboLetsTheUserLeaveWithoutAdmissibleValue()
    {
        gModulo = "Diametros";
        par(15 * kGrau);
        gOpcoes.gOpcaoDiametros = 2;
        gGeo.gNumDentes1 = 10;
        gGeo.gDesloc1 = 3.0f;
        WindowRegistry::instance().show("frmResultGeral");
        test::ativa("frmResultGeral");
        Window* w = test::janela("frmResultGeral");
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));  // "no admissible ka"
        QComboBox* ka = w->combo("cmbFatorAlt");
        ka->setFocus();
        QTRY_VERIFY(ka->hasFocus());
        QTest::keyClicks(ka->lineEdit(), "0.5");
        w->combo("cmbClasseIso")->setFocus();
        QTRY_VERIFY(w->combo("cmbClasseIso")->hasFocus());
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));
        QVERIFY(gEstado.gErroValidacao != -1);
    }

    // The thickness, span, over-ball, backlash and machining-time results:
    // each activation writes its caption and rows and enables Save; a
    // refused calculation shows its message, no row, and leaves Save and
    // Print disabled.
    void measurementBacklashAndTimeResults()
    {
        struct Caso { const char* modulo; const char* caption; const char* notacao0; };
        const Caso casos[] = {
            {"Espes", " Resultados - Espessura do dente ", "Sn"},
            {"DimW", " Resultados - Dimensão W sobre dentes ", "W3"},
            {"DimM", " Resultados - Dimensão M sobre esferas ", "Md"},
            {"Jogo", " Resultados - Jogo entre flancos ", "Jns i"},
            {"Tempo", " Resultados - Tempo de usinagem ", "t"},
        };
        test::FonteDoPrograma fonte;  // the rows as the user sees them
        gLayoutJan.gLarguraJanelas = 7750;  // the default appearance
        gLayoutJan.gAlturaJanelas = 8900;
        par(15 * kGrau);
        gGeo.gKMedido = 3;
        gGeo.gDiamEsfera = 4;
        gGeo.gDistCentros = 61;
        gGeo.gLarguraDentado = 20;
        gDadosTol.gTolEspessura = {50, 60};
        gDadosTol.gQualidade = 8;
        gDadosAjuste.gDistMancais = 30;
        gDadosTempo.gOperacaoTempo = 2;
        gDadosTempo.gDirecaoMesa = 1;
        gDadosTempo.gAvancoTempoS = 100;
        gDadosTempo.gQuantidadeTempo = 4;
        gGeo.gLargura1 = 25;
        for (const Caso& c : casos) {
            gModulo = c.modulo;
            workflow::sDesabilitaSalvar();
            WindowRegistry::instance().show("frmResultGeral");
            test::ativa("frmResultGeral");
            Window* w = test::janela("frmResultGeral");
            QCOMPARE(w->windowTitle(), QString::fromUtf8(c.caption));
            QCOMPARE(w->label("lblResultNot", 0)->text(), QString::fromUtf8(c.notacao0));
            QVERIFY2(!w->label("lblResultValor", 0)->text().isEmpty(), c.modulo);
            QVERIFY(!w->label("lblResultValor", 0)->text().contains("nan"));
            QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
            QCOMPARE(test::textosCortados("frmResultGeral"), QStringList());
            if (qEnvironmentVariableIsSet("ZARV_SCREENSHOT_RESULTADOS"))
                w->window()->grab().save(qEnvironmentVariable("ZARV_SCREENSHOT_RESULTADOS") + c.modulo + ".png");
            limpa();
        }
        QVERIFY(env_->messages->shown.empty());

        // Shaping with one pass: refused.
        gModulo = "Tempo";
        gDadosTempo.gOperacaoTempo = 1;
        gDadosTempo.gPassesAdicionais = 0;
        workflow::sDesabilitaSalvar();
        WindowRegistry::instance().show("frmResultGeral");
        test::ativa("frmResultGeral");
        Window* w = test::janela("frmResultGeral");
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(env_->messages->shown[0].title), QString("Zarvell Info"));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w->label("lblResultValor", i)->text(), QString());
        QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqImprimir"));
    }

    // A contact-ratio calculation saved and opened again.
    void contactRatioReopensTextForText()
    {
        test::dadosDeRecobrimento();
        gUnidAng.gUnidAngHelice = 1;
        test::calculaComoNosPassos("Recobrim");
        test::ativa("frmResultGeral");
        QCOMPARE(test::janela("frmResultGeral")->label("lblResultNot", 0)->property("latinText").toString(), QString("da"));
        salvaEReabre("Recobrim", "grb", "frmRecobrim", 10);
    }

    // A backlash calculation saved and opened again: the chain is computed
    // anew from the reopened inputs and every digit comes back.
    void backlashReopensTextForText()
    {
        test::calculoDeJogo();
        test::ativa("frmResultGeral");
        QCOMPARE(test::janela("frmResultGeral")->label("lblResultNot", 9)->text(), QString("Jnt s"));
        QVERIFY(!test::janela("frmResultGeral")->label("lblResultValor", 9)->text().isEmpty());
        salvaEReabre("Jogo", "jef", "frmJogo", 21);
    }

    // A profile shift from a thickness and its allowance Asne saved and
    // opened again: the allowance in mm comes back in the data box and in
    // the result.
    void profileShiftFromAllowanceReopensTextForText()
    {
        gModulo = "DeslPerfil";
        par(0);
        gOpcoes.gOpcaoDesloc = 6;
        gGeo.gEspessura1 = 3.3f;
        // Asne typed in frmAfastamento, no series chosen: its OK.
        dialogs::sOkAfastamento(0.05f, std::string(), -1, dialogs::caixaAfastamento());
        test::calculaComoNosPassos("DeslPerfil");
        QCOMPARE(test::textoVisto(test::janela("frmDesloc")->label("lblCxDados", 4)), QString("0.050"));
        test::ativa("frmResultGeral");
        salvaEReabre("DeslPerfil", "dpf", "frmDesloc", 9);
    }

    // An angle calculation (transverse working pressure angle from the
    // shifts) saved and opened again.
    void angleReopensTextForText()
    {
        test::calculoDeAngulos();
        test::ativa("frmResultGeral");
        QVERIFY(!test::janela("frmResultGeral")->label("lblResultValor", 4)->text().isEmpty());
        salvaEReabre("Angulos", "ang", "frmAng", 9);
    }
};

ZARV_WINDOW_TEST(SingleQuantityModules, SingleQuantityModulesTest);

#include "tst_SingleQuantityModules.moc"
