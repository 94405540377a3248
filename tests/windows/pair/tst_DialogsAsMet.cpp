// The input dialogs as a user meets them, over the real registry, routers,
// data box and result windows: the complete geometry walked with the keys
// typed where each dialog puts the focus (Enter in the second wheel's empty
// field runs its suggestion); limits worked out whatever has the
// focus; OK refusing an empty field; the teeth dialog never trapping the
// user; the module list opened from an empty field; the data box kept for
// the whole module; help topics; the program's icon and Qt's own texts.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QTranslator>
#include <QtTest/QtTest>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/app/SetupFiles.h"
#include "core/numeric/NumberText.h"
#include "core/platform/DataFolders.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "support/Degrees.h"
#include "support/RecordingServices.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ToolbarIcons.h"
#include "windows/pair/AngleDialog.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/app/QtPlatform.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

InputDialog* dialogo(const char* nome) { return static_cast<InputDialog*>(test::janela(nome)); }
QString rotulo(int i) { return test::textoVisto(test::janela("frmCGC")->label("lblCxDados", i)); }

// Waits until the window is the active one, as after the router showed it;
// the input dialog it is (null for another window).
InputDialog* ativo(const char* nome)
{
    Window* w = test::janela(nome);
    if (!w)
        return nullptr;
    test::ativaJanela(w);
    return dynamic_cast<InputDialog*>(w);
}

QWidget* foco() { return QApplication::focusWidget(); }

// Keys go where the focus is, as on a desktop.
void digita(const char* texto) { QTest::keyClicks(foco(), texto); }
void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(foco(), k, m); }
void ok() { tecla(Qt::Key_O, Qt::AltModifier); }          // "&OK"
void assistente() { tecla(Qt::Key_A, Qt::AltModifier); }  // "&Assistente"

} // namespace

class DialogsAsMetTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

    void modulo()
    {
        gModulo = "cgc";
        app::sLeArquivoSetup(app::ArraySetup::CGC, "ArqSetupCGC.txt");  // the "&Padrão" configuration
        WindowRegistry::instance().get("frmCGC");
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealWindows>();
    }
    void cleanup() { env_.reset(); }

    // Spur pair 20 / 40, mn 2, a 60.5 mm, from the configuration to the
    // result sheet: every value typed where the dialog put the focus, the
    // steps 6 to 10 through "&Assistente", OK by its access key.
    void completeGeometryWithTheFocusWhereEachDialogPutsIt()
    {
        zarv::test::FonteDoPrograma fonte;
        modulo();
        workflow::sNavegaCGC(0);
        QVERIFY(test::janela("frmCGCFuncao"));
        ativo("frmCGCFuncao");
        test::janela("frmCGCFuncao")->button("cmdCGCFuncao")->click();

        QVERIFY(ativo("frmZ"));
        QCOMPARE(foco(), dialogo("frmZ")->field(0));
        QCOMPARE(dialogo("frmZ")->limitText(0), QString("3.000"));
        digita("20");
        tecla(Qt::Key_Tab);
        digita("40");
        ok();
        QCOMPARE(rotulo(2), QString("40"));

        QVERIFY(ativo("frmAngPressao"));
        ok();  // a blank angle is refused: nothing stored, the dialog stays
        QVERIFY(test::janela("frmAngPressao"));
        QCOMPARE(int(env_->messages->shown.size()), 1);  // with the refusal message
        env_->messages->shown.clear();
        QCOMPARE(gGeo.gAnguloPressao, 0.0f);
        digita("20");
        ok();
        QVERIFY2(!test::janela("frmAngPressao"), "the pressure angle was taken");

        QVERIFY(ativo("frmmodnorm"));
        digita("2");
        ok();
        QCOMPARE(rotulo(4), QString("2.000"));

        QVERIFY(ativo("frmAngHelice"));
        QCOMPARE(zarv::test::textosCortados("frmAngHelice"), QStringList());
        ok();  // a blank field is refused: nothing stored, the dialog stays
        QVERIFY(test::janela("frmAngHelice"));
        QCOMPARE(int(env_->messages->shown.size()), 1);  // with the refusal message
        env_->messages->shown.clear();
        digita("0");
        ok();
        QVERIFY(!test::janela("frmAngHelice"));

        QVERIFY(ativo("frmDistC"));  // the configuration's step 5: the centre distance
        digita("60.5");
        ok();
        QCOMPARE(rotulo(6), QString("60.500"));

        for (const char* passo : {"frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes", "frmEspessuras"}) {
            InputDialog* d = ativo(passo);
            QVERIFY2(d, passo);
            QCOMPARE(zarv::test::textosCortados(passo), QStringList());
            const bool perfil = std::string(passo) == "frmDiamPes";  // the profile frame's "Ok" takes Enter
            if (perfil) {
                for (int campo = 0; campo < 2; ++campo) {
                    assistente();
                    tecla(Qt::Key_Return);
                }
            } else {
                // The first wheel by the access key; Enter in the second
                // wheel's empty field runs the suggestion too (OK is the
                // default by then): no refusal, the field filled.
                assistente();
                QCOMPARE(foco(), d->field(1));
                QVERIFY2(d->fieldText(1).isEmpty(), passo);
                tecla(Qt::Key_Return);
                QVERIFY2(env_->messages->shown.empty(), (std::string(passo) + ": " + env_->lastMessage()).c_str());
                QVERIFY2(test::janela(passo), passo);
                QVERIFY2(!d->fieldText(1).isEmpty(), passo);
            }
            ok();
            QVERIFY2(!test::janela(passo), passo);
        }

        QVERIFY(ativo("frmLargCont"));
        digita("20");
        ok();

        QVERIFY(ativo("frmQualidade"));
        tecla(Qt::Key_Return);
        QVERIFY(env_->messages->shown.empty());
        Window* folha = test::janela("frmResultGeo");
        QVERIFY(folha && folha->isVisible());
        QCOMPARE(zarv::test::textosCortados("frmResultGeo"), QStringList());
        QCOMPARE(zarv::test::textosCortados("frmCGC"), QStringList());
        QCOMPARE(folha->label("lblGeometria", 0)->text(), QString("40.000"));   // d1 = 20 x 2
        QCOMPARE(folha->label("lblGeometria", 12)->text(), QString("80.000"));  // d2 = 40 x 2
        // The centre distance given: the sheet shows the shift sum it asks for.
        QCOMPARE(gGeo.gDistCentros, 60.5f);
        QCOMPARE(folha->label("lblGeometria", 28)->text(), QString("0.258"));
        QCOMPARE(gGeo.gDesloc1 + gGeo.gDesloc2, gGeo.gSomaDesloc);
    }
    // A dialog opened with previous values has the focus on its first field
    // (never on "Prévio"); its limits are worked out, and F9 takes the
    // previous values inside them (teeth 23 and 47).
    void limitsWhateverHasTheFocusAndF9TakesThePreviousValues()
    {
        modulo();
        gDadosProjeto[131] = "23";
        gDadosProjeto[132] = "47";
        workflow::sNavegaCGC(1);
        InputDialog* z = ativo("frmZ");
        QVERIFY(z);
        QCOMPARE(foco(), z->field(0));
        QCOMPARE(z->limitText(0), QString("3.000"));
        QCOMPARE(z->limitText(1), QString("2000.000"));
        tecla(Qt::Key_F9);
        QCOMPARE(z->fieldText(0), QString("23"));
        tecla(Qt::Key_F9);
        QCOMPARE(z->fieldText(1), QString("47"));
        tecla(Qt::Key_F9);
        QVERIFY(env_->messages->shown.empty());
        QCOMPARE(gGeo.gNumDentes2, 47.0f);
        QCOMPARE(rotulo(1), QString("23"));
    }

    // After a refusal in "Movida", Esc, "&Limpar", a click into "Motora", F9
    // and the close button raise no further message; while "Motora" is
    // empty the driven wheel's limits show no number.
    void theTeethDialogNeverTrapsTheUser()
    {
        modulo();
        workflow::sNavegaCGC(1);
        InputDialog* z = ativo("frmZ");
        QVERIFY(z);
        tecla(Qt::Key_Tab);
        QCOMPARE(foco(), z->field(1));
        QVERIFY(z->limitText(0).isEmpty() && z->limitText(1).isEmpty());
        digita("199999");
        ok();  // the empty "Motora" only gets the focus, without a message
        QCOMPARE(foco(), z->field(0));
        QVERIFY(env_->messages->shown.empty());
        digita("20");
        ok();
        QCOMPARE(int(env_->messages->shown.size()), 1);  // 199999 is outside 3 .. 2000
        QCOMPARE(foco(), z->field(1));
        QVERIFY(z->fieldText(1).isEmpty());
        tecla(Qt::Key_Escape);
        QVERIFY(z->fieldText(0).isEmpty());
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_L, Qt::AltModifier);
        test::clica(z->field(0));
        tecla(Qt::Key_F9);
        QCOMPARE(int(env_->messages->shown.size()), 1);
        z->frameWidget()->close();
        QCoreApplication::processEvents();
        QVERIFY(!test::janela("frmZ"));
        QCOMPARE(int(env_->messages->shown.size()), 1);
        QCOMPARE(gGeo.gNumDentes1, 0.0f);
    }

    // "&OK" clicked with the first wheel's value typed and the second wheel's
    // field still empty, as met in the teeth dialog (z1 = 20) and the profile
    // shift (x1 and x2 asked, x1 = 0.5): no message, no beep, the focus in
    // the empty field, nothing stored and the dialog still open.
    void okWithTheSecondFieldEmptyOnlyGivesItTheFocus_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("valor");
        QTest::newRow("frmZ") << QString("frmZ") << 1 << QString("20");
        QTest::newRow("frmX") << QString("frmX") << 5 << QString("0.5");
    }
    void okWithTheSecondFieldEmptyOnlyGivesItTheFocus()
    {
        QFETCH(QString, dialogo);
        QFETCH(int, passo);
        QFETCH(QString, valor);
        modulo();
        gOpcoes.gFuncaoPar = 0;  // "x1 e x2": step 5 asks for both shifts
        gGeo.gNumDentes1 = 12;
        gGeo.gNumDentes2 = 40;
        gGeo.gModuloNormal = 1;
        gGeo.gAnguloPressao = static_cast<float>(20 * test::kGrau);
        gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
        const float z1 = gGeo.gNumDentes1, x1 = gGeo.gDesloc1;
        workflow::sNavegaCGC(passo);
        InputDialog* d = ativo(dialogo.toUtf8().constData());
        QVERIFY(d);
        QVERIFY(d->fieldVisible(1));
        QCOMPARE(foco(), d->field(0));
        digita(valor.toUtf8().constData());
        const int bipes = env_->messages->beeps;
        test::clica(d->okButton());
        QVERIFY2(env_->messages->shown.empty(),
                 env_->messages->shown.empty() ? "" : env_->messages->shown[0].text.c_str());
        QCOMPARE(env_->messages->beeps, bipes);
        QCOMPARE(foco(), d->field(1));
        QCOMPARE(d->fieldText(0), valor);
        QCOMPARE(test::janela(dialogo.toUtf8().constData()), static_cast<Window*>(d));
        QCOMPARE(gGeo.gNumDentes1, z1);
        QCOMPARE(gGeo.gDesloc1, x1);
        QVERIFY(gDadosProjeto[131].empty() && gDadosProjeto[39].empty());
    }

    // The teeth dialog as each module and option opens it: its wheel
    // captions stand whole (by their size hints) and overlap nothing shown
    // ("Motora e Movida" over the one field of equal wheels was cut: the
    // captions grew only at load, and then up to the hidden "Movida").
    void theTeethCaptionsShowWholeInEveryState()
    {
        zarv::test::FonteDoPrograma fonte;
        struct Caso {
            const char* nome;
            std::function<void()> abre;
            const char* rotulo1;  // the first caption as the state shows it
        };
        auto cgc = [this](const char* linha8, uint8_t tipo) {
            return [this, linha8, tipo] {
                modulo();
                gPastas.gSetupCGC[7] = linha8;
                gOpcoes.gTipoTransmissao = tipo;
                workflow::sNavegaCGC(1);
            };
        };
        auto em = [](const char* chave, std::function<void()> opcoes, std::function<void()> roteador) {
            return [=] {
                gModulo = chave;
                opcoes();
                roteador();
            };
        };
        const auto nada = [] {};
        const std::vector<Caso> casos = {
            {"cgc, equal wheels", cgc("0", 1), "Motora e Movida"},
            {"cgc, driving wheel smaller", cgc("0", 0), "Motora"},
            {"cgc, driving wheel larger", cgc("0", 2), "Motora"},
            {"cgc, pinion and rack", cgc("1", 0), "Roda"},
            {"ccc, pinion and rack", em("ccc", [] { gPastas.gSetup[19] = "1"; }, [] { workflow::sNavegaCCC(29); }), "Roda"},
            {"DistCen", em("DistCen", nada, [] { workflow::sNavegaA(1); }), "Roda 1"},
            {"agm, both wheels", em("agm", [] { gOpcoes.gOpcaoAGM = 1; }, [] { workflow::sNavegaAGM(2); }), "Roda 1"},
            {"agm, one wheel", em("agm", [] { gOpcoes.gOpcaoAGM = 0; }, [] { workflow::sNavegaAGM(2); }), ""},
            {"jdr, one stage", em("jdr", [] { gDadosJogo.gTipoTrem = 0; }, [] { workflow::sNavegaJDR0(2); }), "Mínimo"},
            {"jdr, two stages", em("jdr", [] { gDadosJogo.gTipoTrem = 1; }, [] { workflow::sNavegaJDR0(2); }), "Mínimo"},
            {"jdr, hobbing machine", em("jdr", [] { gDadosJogo.gTipoTrem = 3; }, [] { workflow::sNavegaJDR3(3); }), ""},
            {"dce", em("dce", nada, [] { workflow::sNavegaDC(1); }), "Roda"},
            {"tol", em("tol", nada, [] { workflow::sNavegaTOL(1); }), ""},
            {"Espes", em("Espes", nada, [] { workflow::sNavegaEspes(1); }), ""},
            {"DimW", em("DimW", nada, [] { workflow::sNavegaW(1); }), ""},
            {"DimM", em("DimM", nada, [] { workflow::sNavegaM(1); }), ""},
            {"Inv", em("Inv", nada, [] { workflow::sNavegaPermuta(1); }), ""},
            {"Des", em("Des", nada, [] { workflow::sNavegaDes(0); }), ""},
            {"Diametros 9", em("Diametros", [] { gOpcoes.gOpcaoDiametros = 9; }, [] { workflow::sNavegaD(1); }), "Roda"},
            {"Diametros 7", em("Diametros", [] { gOpcoes.gOpcaoDiametros = 7; }, [] { workflow::sNavegaD(1); }), "Motora"},
            {"Diametros 0", em("Diametros", [] { gOpcoes.gOpcaoDiametros = 0; }, [] { workflow::sNavegaD(1); }), ""},
            {"Angulos 1", em("Angulos", [] { gOpcoes.gOpcaoAngulos = 1; }, [] { workflow::sNavegaAng(2); }), "Motora"},
            {"Angulos 0", em("Angulos", [] { gOpcoes.gOpcaoAngulos = 0; }, [] { workflow::sNavegaAng(2); }), ""},
            {"DeslPerfil", em("DeslPerfil", nada, [] { workflow::sNavegaDesloc(2); }), "Motora"},
            {"Recobrim", em("Recobrim", nada, [] { workflow::sNavegaRecobrim(0); }), "Motora"},
            {"Ajuste", em("Ajuste", nada, [] { workflow::sNavegaAjuste(0); }), "Motora"},
            {"Jogo", em("Jogo", nada, [] { workflow::sNavegaJogo(0); }), "Motora"},
            {"Tempo, hobbing", em("Tempo", [] { gDadosTempo.gOperacaoTempo = 0; }, [] { workflow::sNavegaTempo(1); }), ""},
            {"Tempo, shaping", em("Tempo", [] { gDadosTempo.gOperacaoTempo = 1; }, [] { workflow::sNavegaTempo(1); }), "Peça"},
            {"Tempo, shaving", em("Tempo", [] { gDadosTempo.gOperacaoTempo = 2; }, [] { workflow::sNavegaTempo(1); }), "Peça"},
        };
        QStringList achados;
        for (const Caso& c : casos) {
            env_.reset();  // a program started afresh for each state
            env_ = std::make_unique<test::RealWindows>();
            c.abre();
            InputDialog* z = ativo("frmZ");
            if (!z) {
                achados << QString("%1: the teeth dialog did not open (%2)").arg(c.nome, test::janelasMostradas());
                continue;
            }
            if (z->label("lblZTexto1")->text() != QString::fromUtf8(c.rotulo1))
                achados << QString("%1: the first caption reads \"%2\"").arg(c.nome, z->label("lblZTexto1")->text());
            for (const QString& a : zarv::test::textosCortados("frmZ"))
                achados << QString("%1: %2 cut").arg(c.nome, a);
            for (const QString& a : zarv::test::controlesSobrepostos("frmZ"))
                if (a.contains("lblZTexto"))
                    achados << QString("%1: %2").arg(c.nome, a);
        }
        QVERIFY2(achados.isEmpty(), qPrintable(achados.join('\n')));
    }

    // The list of modules opens without a check, even over a value outside
    // the limits; Esc closes it and keeps the text; its comment keeps its
    // line breaks.
    void theModuleListOpensWithoutACheck()
    {
        modulo();
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 40;
        workflow::sNavegaCGC(3);
        InputDialog* mn = ativo("frmmodnorm");
        QVERIFY(mn);
        auto* lista = qobject_cast<QComboBox*>(mn->field(0));
        QVERIFY(lista);
        QCOMPARE(foco(), lista);
        digita("99");
        lista->showPopup();
        QTRY_VERIFY(lista->view()->isVisible());
        QVERIFY(env_->messages->shown.empty());
        QTest::keyClick(lista->view(), Qt::Key_Escape);
        QTRY_VERIFY(!lista->view()->isVisible());
        QCOMPARE(mn->fieldText(0), QString("99"));
        QVERIFY(env_->messages->shown.empty());
        const QString comentario = mn->label("lblComentario")->text();
        QVERIFY(comentario.contains('\n') && !comentario.contains('\r'));
    }

    // Closing the data box hides it; F4 in a dialog brings it back, with what
    // was entered.
    void theDataBoxStaysForTheWholeModule()
    {
        modulo();
        workflow::sNavegaCGC(1);
        InputDialog* z = ativo("frmZ");
        QVERIFY(z);
        digita("20");
        tecla(Qt::Key_Tab);
        digita("40");
        ok();
        Window* caixa = test::janela("frmCGC");
        caixa->frameWidget()->close();
        QCoreApplication::processEvents();
        QCOMPARE(test::janela("frmCGC"), caixa);
        QVERIFY(!caixa->isVisible());
        QVERIFY(ativo("frmAngPressao"));
        tecla(Qt::Key_F4);
        QVERIFY(caixa->isVisible());
        QCOMPARE(rotulo(2), QString("40"));
    }

    // In the main window's area, F4 makes the data box shown beside the
    // dialog the active window, with the keyboard; the dialog keeps its value.
    void f4GivesTheDataBoxTheKeyboard()
    {
        MainWindow mw;
        mw.show();
        if (!test::esperaAtiva(&mw))
            return;
        modulo();
        workflow::sNavegaCGC(1);
        InputDialog* z = ativo("frmZ");
        QVERIFY(z);
        z->field(0)->setFocus();
        digita("20");
        tecla(Qt::Key_F4);
        auto* area = mw.findChild<QMdiArea*>();
        QVERIFY(area && area->activeSubWindow());
        QCOMPARE(area->activeSubWindow()->widget(), static_cast<QWidget*>(test::janela("frmCGC")));
        QTRY_VERIFY(!z->field(0)->hasFocus());  // the keys go to the data box
        QCOMPARE(z->fieldText(0), QString("20"));
    }

    // F1 and the help button open the topic of the window in front.
    void helpTopicsOfTheDialogs_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("topico");
        QTest::newRow("involute") << "Angulos" << "frmEvoluta" << 18200;
        QTest::newRow("tip chamfer length") << "Angulos" << "frmCompChanf" << 17600;
        QTest::newRow("centre distance (its own topic)") << "cgc" << "frmDistC" << 0;
    }
    void helpTopicsOfTheDialogs()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, janela);
        QFETCH(int, topico);
        test::DesktopInstalled desktop;
        gModulo = modulo.toStdString();
        gEstado.gContextoAjuda = 12345;
        WindowRegistry::instance().show(janela);
        InputDialog* d = ativo(janela.toUtf8().constData());
        QVERIFY(d);
        tecla(Qt::Key_F1);
        QCOMPARE(int(desktop.desktop->log.size()), 1);
        const int aberto = std::stoi(desktop.desktop->log[0].substr(desktop.desktop->log[0].rfind(' ') + 1));
        if (topico != 0) {
            QCOMPARE(aberto, topico);
            QCOMPARE(int(gEstado.gContextoAjuda), topico);  // the toolbar's help opens it too
        } else {
            QCOMPARE(aberto, int(gEstado.gContextoAjuda));  // F1 opens what the dialog set
        }
    }

    // Every data box shows its step captions and labels whole.
    void dataBoxesShowTheirCaptionsWhole()
    {
        zarv::test::FonteDoPrograma fonte;
        QStringList cortados;
        for (const workflow::DataBoxDesign* d : workflow::dataBoxDesigns()) {
            Window* w = WindowRegistry::instance().get(QString::fromUtf8(d->window));
            QVERIFY2(w, d->window);
            cortados << zarv::test::textosCortados(d->window) << zarv::test::botoesCortados(d->window);
            WindowRegistry::instance().unload(QString::fromUtf8(d->window));
        }
        QCOMPARE(cortados, QStringList());
    }

    // A result number too long for its column is drawn smaller, whole; the
    // next, shorter one in the label's own font.
    void longNumbersFitTheirColumn()
    {
        zarv::test::FonteDoPrograma fonte;
        Window folha("frmProbeFolha");
        folha.buildControls({{ControlKind::Label, "lblGeometria", 0, "", 0, 0, 800, 255}});
        QLabel* l = folha.label("lblGeometria", 0);
        const QFont propria = l->font();
        workflow::ControlEdit e;
        e.caption = "1020800.000";
        applyControlEdit(folha, l, e);
        QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->width());
        QVERIFY(l->font().pixelSize() < QFontInfo(propria).pixelSize());
        e.caption = "20.000";
        applyControlEdit(folha, l, e);
        QCOMPARE(l->font(), propria);
    }

    // At the default size of the main window every toolbar button is shown
    // (none behind the extension arrow).
    void allToolbarButtonsAtTheDefaultSize()
    {
        zarv::test::FonteDoPrograma fonte;
        MainWindow mw;
        QCOMPARE(mw.width(), 800);
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        // Its first activation fits the window to the screen (on a desktop of
        // 1366 x 768 a little wider): the default width given back.
        mw.resize(800, mw.height());
        test::esperaGerenciador();
        QCOMPARE(mw.width(), 800);
        QStringList escondidos;
        for (QAction* a : mw.toolbar()->actions())
            if (!a->isSeparator() && !mw.toolbar()->widgetForAction(a)->isVisible())
                escondidos << a->toolTip();
        QCOMPARE(escondidos, QStringList());
    }

    // The project folder exists from the first start, and Qt's own buttons
    // and file dialogs speak Portuguese.
    void projectFolderAndQtTexts()
    {
        QVERIFY(std::filesystem::is_directory(platform::projectFolder()));
        QObject* traducao = installQtTranslations();
        QVERIFY2(traducao, "qt6-translations-l10n is installed by the setup script");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
        QCoreApplication::removeTranslator(static_cast<QTranslator*>(traducao));
        delete traducao;
        QCOMPARE(programIcon().availableSizes().size(), 7);
    }
};

ZARV_WINDOW_TEST(DialogsAsMet, DialogsAsMetTest);

#include "tst_DialogsAsMet.moc"
