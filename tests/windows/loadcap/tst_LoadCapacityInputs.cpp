// The load-capacity module's inputs over the real window registry, routers
// and data box: the initial configuration (stored lines, fallback, "&Padrão",
// "&OK", "&Voltar"), then each input step as a user meets it.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QtTest>

#include <cmath>

#include "core/app/SetupFiles.h"
#include "core/loadcap/SetupCCC.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/platform/Files.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/BarPoints.h"
#include "windows/ClippedTexts.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

using namespace zarv::test::ccc;

std::string arquivoSetup() { return platform::joinPath(gPastas.gPastaSetup, "ArqSetup.txt"); }

QScrollBar* barra(const char* nome) { return janela("frmccc0")->ctl<QScrollBar>(nome); }

// Pastes a text into a field.
void cola(InputDialog* d, int campo, const char* texto)
{
    d->field(campo)->setFocus();
    static_cast<QLineEdit*>(d->field(campo))->insert(QString::fromUtf8(texto));
}

QLineEdit* caixaEntradas(const char* nome, int linha) { return janela("frmccc4")->textBox(nome, linha); }

// The refusals as the user reads them, each an error box titled "Erro".
const std::string kForaDosLimites = "O valor está fora dos limites permitidos";
const std::string kRotacaoRecusada =
    "Rotação fora dos limites permitidos. O Assistente poderá ser utilizado somente com o cursor na primeira linha";
const std::string kPotenciaRecusada =
    "Valor de N fora dos limites permitidos. O Assistente poderá ser utilizado somente com o cursor na primeira linha";
const std::string kTorqueVazio = "Introduza um valor para o Torque";

// The last box shown, "title: text" when it is an error box.
QString ultimoErro(const test::RealWindows& amb)
{
    if (amb.messages->shown.empty())
        return "no box shown";
    const auto& b = amb.messages->shown.back();
    return QString::fromStdString(b.icon == platform::Icon::Critical ? b.title + ": " + b.text
                                                                     : "not an error box: " + b.text);
}

QString erro(const std::string& texto) { return QString::fromStdString("Erro: " + texto); }

} // namespace

class LoadCapacityInputsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> amb_;

private slots:
    void init() { amb_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { amb_.reset(); }

    // "&Padrão" then "&OK": the default file, the summary, row 0, step 1.
    void configurationDefaultsThenOk()
    {
        // A stored configuration other than the defaults.
        loadcap::ConfigCCC c{40, 30, 60, 50, 3, 6, 2, 1, 1, 0, 2, 3, 1, 1, 1};
        QVERIFY(loadcap::sGravaSetupCCC(c));
        iniciaModulo();
        ativa("frmccc0");
        Window* cfg = janela("frmccc0");
        QCOMPARE(barra("brvsfmin1")->value(), 40);
        QCOMPARE(cfg->label("lblsfmin1")->text(), QString("2.00"));
        QCOMPARE(cfg->label("lblnumrodas1")->text(), QString("6"));
        QVERIFY(cfg->option("OptCrema", 1)->isChecked());
        QVERIFY(!barra("brvnumrodas1")->isEnabled());
        QVERIFY(cfg->check("chkSemiTopping", 0)->isChecked());
        QVERIFY(!cfg->check("chkSemiTopping", 1)->isChecked());

        // The thumb moved: the label follows.
        barra("brvshmax")->setValue(41);
        QCOMPARE(cfg->label("lblshmax")->text(), QString("2.05"));

        cfg->button("cmdsetuppadrao")->click();
        QVERIFY(barra("brvnumrodas1")->isEnabled());
        QCOMPARE(cfg->label("lblsfmax")->text(), QString("1.80"));
        QCOMPARE(QApplication::focusWidget(), cfg->button("cmdsetupok"));
        // Nothing is stored before "&OK".
        QCOMPARE(gPastas.gSetup[4], std::string("40"));
        cfg->button("cmdsetupok")->click();

        const auto linhas = platform::readLines(arquivoSetup());
        QVERIFY(linhas && linhas->size() == 26);
        QCOMPARE((*linhas)[0], std::string("1.40"));
        QCOMPARE((*linhas)[19], std::string("0"));
        QCOMPARE((*linhas)[21], std::string("3"));
        const auto& f = workflow::mainFrame();
        QCOMPARE(f.panel(1).text, std::string("1.40 F 1.80"));
        QCOMPARE(f.panel(4).text, std::string(" Nº Mov: 1 "));
        QCOMPARE(f.panel(13).text, std::string(" Pot: kW "));
        QVERIFY(f.panel(8).visible);
        QCOMPARE(rotulo(0), QString("Barra de Status"));
        QVERIFY(botao(0));
        QVERIFY(!janela("frmccc0"));  // the router went on to step 1
    }

    // The seven selectors clicked as the user clicks them: the top end is the
    // largest value, so the top arrow raises the position by 1 and the trough
    // above the thumb by a page (10 for the safety factors, 2 for the
    // others); the bottom arrow and the trough below lower it. The label
    // follows each click.
    void configurationSelectorsByClicks()
    {
        QVERIFY(loadcap::sGravaSetupCCC(loadcap::ConfigCCC{40, 30, 60, 50, 3, 6, 2, 0, 0, 2, 1, 0, 0, 3, 0}));
        iniciaModulo();
        ativa("frmccc0");
        Window* cfg = janela("frmccc0");
        struct Seletor {
            const char* barra;
            const char* rotulo;
            int posicao, pagina;
            bool seguranca;  // the label shows position x 0.05
        };
        const Seletor seletores[] = {
            {"brvsfmin1", "lblsfmin1", 40, 10, true},  {"brvshmin1", "lblshmin1", 30, 10, true},
            {"brvsfmax", "lblsfmax", 60, 10, true},    {"brvshmax", "lblshmax", 50, 10, true},
            {"brvfatrec1", "lblfatrec1", 3, 2, false}, {"brvnumrodas1", "lblnumrodas1", 6, 2, false},
            {"brvMaster", "lblMaster", 2, 2, false},
        };
        for (const Seletor& s : seletores) {
            QScrollBar* b = barra(s.barra);
            QCOMPARE(b->value(), s.posicao);
            const struct {
                QStyle::SubControl parte;
                int passo;
            } cliques[] = {
                {QStyle::SC_ScrollBarSubLine, 1},         // the top arrow
                {QStyle::SC_ScrollBarAddLine, -1},        // the bottom arrow
                {QStyle::SC_ScrollBarSubPage, s.pagina},  // the trough above the thumb
                {QStyle::SC_ScrollBarAddPage, -s.pagina}, // below it
            };
            int esperado = s.posicao;
            for (const auto& c : cliques) {
                test::clica(b, test::pontoDaBarra(b, c.parte));
                esperado += c.passo;
                QVERIFY2(b->value() == esperado,
                         qPrintable(QString("%1: %2, not %3").arg(s.barra).arg(b->value()).arg(esperado)));
                QCOMPARE(cfg->label(s.rotulo)->text(),
                         s.seguranca ? QString::number(esperado * 0.05, 'f', 2) : QString::number(esperado));
            }
        }
    }

    void configurationFallbackAndRack()
    {
        QVERIFY(loadcap::sGravaSetupCCC(loadcap::kPadraoCCC));
        auto linhas = *platform::readLines(arquivoSetup());
        linhas[4] = "90";
        QVERIFY(platform::writeLinesAtomically(arquivoSetup(), linhas));
        iniciaModulo();
        ativa("frmccc0");
        Window* cfg = janela("frmccc0");
        QCOMPARE(cfg->label("lblsfmin1")->text(), QString("1.00"));
        QCOMPARE(cfg->label("lblsfmax")->text(), QString("1.50"));
        QCOMPARE(cfg->label("lblshmax")->text(), QString("1.50"));

        // The rack: the driven-wheels selector disabled, still written.
        cfg->option("OptCrema", 1)->setChecked(true);
        QVERIFY(!barra("brvnumrodas1")->isEnabled());
        cfg->option("optModoN", 1)->setChecked(true);
        cfg->button("cmdsetupok")->click();
        QCOMPARE(gPastas.gSetup[3], std::string("1"));
        QCOMPARE(gPastas.gSetup[7], std::string("1"));
        QCOMPARE(gEntCap.gPotenciaEmCv, uint8_t(1));
        QCOMPARE(workflow::mainFrame().panel(4).text, std::string(" Cremal "));
        QCOMPARE(workflow::mainFrame().panel(7).text, std::string(" Sist: P & Cr "));
    }

    // "&Voltar" (and Esc): nothing stored, the data box closed, the module button released.
    void configurationBack()
    {
        QVERIFY(loadcap::sGravaSetupCCC(loadcap::kPadraoCCC));
        iniciaModulo();
        workflow::mainFrame().setButtonPressed(9, true);
        gEstado.gCalculoAberto = -1;
        ativa("frmccc0");
        barra("brvMaster")->setValue(1);
        QTest::keyClick(janela("frmccc0"), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela("frmccc0"));
        QVERIFY(!janela("frmCCC"));
        QVERIFY(!workflow::mainFrame().buttonPressed(9));
        QCOMPARE(gEstado.gCalculoAberto, int16_t(0));
        QCOMPARE(gPastas.gSetup[18], std::string("4"));
        QCOMPARE((*platform::readLines(arquivoSetup()))[18], std::string("4"));
    }
    // No stored ratio: the field hidden until an arrangement is chosen; the
    // limits of the driving wheel smaller, a fraction, refusals, OK.
    void ratioDrivingWheelSmaller()
    {
        ateRelacao();
        InputDialog* d = dialogo("frmccc2");
        QVERIFY(!d->fieldVisible(0));
        QVERIFY(!d->previousButton()->isEnabled());
        d->button("cmdccc2rodamenor")->click();
        QVERIFY(d->fieldVisible(0));
        QCOMPARE(d->limitText(0), QString("1.000001"));
        QCOMPARE(d->limitText(1), QString("50"));
        QVERIFY(!d->okButton()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), d->field(0));

        cola(d, 0, "(17/53");  // no closing parenthesis
        QVERIFY(d->okButton()->isEnabled());
        test::clica(d->okButton());
        QCOMPARE(amb_->lastMessage(), std::string("Entrada inválida"));
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        QCOMPARE(gDadosProjeto[210], std::string());

        digita(d, 0, "50.5");
        test::clica(d->okButton());
        QCOMPARE(ultimoErro(*amb_), erro(kForaDosLimites));
        QCOMPARE(gDadosProjeto[210], std::string());

        cola(d, 0, "(106/53)");
        test::clica(d->okButton());
        QCOMPARE(gGeo.gRelacao, 2.0f);
        QCOMPARE(gGeo.gRelacaoPar, 2.0f);
        QCOMPARE(rotulo(1), QString("2.000000"));
        QVERIFY(botao(1));
        QCOMPARE(gDadosProjeto[361], std::string("1"));
        QCOMPARE(gDadosProjeto[370], std::string("0"));
        QVERIFY(!janela("frmccc2"));
    }

    // A stored ratio below 1 comes back as the driving wheel larger; "Prévio"
    // takes it; the equal-wheels button stores 1 at once.
    void ratioPreviousAndEqualWheels()
    {
        gDadosProjeto[161] = "2";
        gDadosProjeto[210] = "0.5";
        ateRelacao();
        InputDialog* d = dialogo("frmccc2");
        QVERIFY(d->fieldVisible(0));
        QCOMPARE(d->limitText(0), QString("1E-06"));
        QCOMPARE(d->previousText(), QString("0.500000"));
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(gGeo.gRelacao, 0.5f);
        QCOMPARE(gGeo.gRelacaoPar, 2.0f);
        QCOMPARE(gDadosProjeto[370], std::string("1"));

        workflow::sNavegaCCC(1);
        ativa("frmccc2");
        dialogo("frmccc2")->button("cmdccc2rodaigual")->click();
        QCOMPARE(gGeo.gRelacao, 1.0f);
        QCOMPARE(gGeo.gRelacaoPar, 1.0f);
        QCOMPARE(rotulo(1), QString("1.000000"));
    }

    void ratioRack()
    {
        ateRelacao({true});
        InputDialog* d = dialogo("frmccc2");
        QVERIFY(!d->button("cmdccc2rodamenor")->isEnabled());
        QVERIFY(d->button("cmdCrema")->isEnabled());
        QCOMPARE(d->previousText(), QString("Cremalheira"));
        d->button("cmdCrema")->click();
        QCOMPARE(rotulo(1), QString("Cremalheira"));
        QCOMPARE(gGeo.gRelacao, 300.0f);
        QCOMPARE(gDadosProjeto[361], std::string("1"));
        QCOMPARE(gDadosProjeto[370], std::string("0"));
    }
    // The "Encaminhar" options are one group, clicked as the user clicks
    // them: each click selects its stage alone (the first one again too), the
    // stage selected is the one forwarded, and a window opened again starts
    // on stage 1.
    void ratioSplitForwardsOneStage()
    {
        ateRelacao();
        test::clica(dialogo("frmccc2")->button("cmdReparticao"));
        ativa("frmReparticao");
        Window* r = janela("frmReparticao");
        QVERIFY(r);
        auto escolhidos = [&r] {
            QString s;
            for (int k = 0; k < 2; ++k)
                s += r->option("lblOpcao", k)->isChecked() ? '1' : '0';
            return s;
        };
        test::focaCampo(r->textBox("txtRelacaototal"));
        test::digitaNoFoco("16");
        test::clica(r->button("cmdCalcula"));
        QCOMPARE(r->label("lblRelacao1", 1)->text(), QString("3.39302"));
        QCOMPARE(escolhidos(), QString("10"));
        test::clica(r->option("lblOpcao", 1));
        QCOMPARE(escolhidos(), QString("01"));
        test::clica(r->option("lblOpcao", 0));
        QCOMPARE(escolhidos(), QString("10"));
        test::clica(r->option("lblOpcao", 1));
        QCOMPARE(escolhidos(), QString("01"));
        test::clica(r->button("cmdReparticaoOk"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela("frmReparticao"));
        QCOMPARE(dialogo("frmccc2")->fieldText(0), QString("3.39302"));

        test::clica(dialogo("frmccc2")->button("cmdReparticao"));
        ativa("frmReparticao");
        r = janela("frmReparticao");
        QVERIFY(r);
        QCOMPARE(escolhidos(), QString("10"));
    }

    // The ratio split: refusal of an empty total, three stages, and the
    // arrangement that follows the first stage whichever stage is forwarded.
    void ratioSplitOverStages()
    {
        ateRelacao();
        dialogo("frmccc2")->button("cmdReparticao")->click();
        ativa("frmReparticao");
        Window* r = janela("frmReparticao");
        QVERIFY(!r->frame("fraRelacao2")->isVisibleTo(r));
        r->button("cmdCalcula")->click();
        QCOMPARE(amb_->lastMessage(), std::string("Introduzir a Relação de transmissão total."));

        r->option("optNumEstagios", 1)->setChecked(true);
        QVERIFY(r->frame("fraRelacao2")->isVisibleTo(r));
        QTest::keyClicks(r->textBox("txtRelacaototal"), "100");
        r->button("cmdCalcula")->click();
        QCOMPARE(r->label("lblRelacao1", 0)->text(), QString("7.10865"));
        QCOMPARE(r->label("lblRelacao1", 2)->text(), QString("3.32313"));

        r->option("optNumEstagios", 0)->setChecked(true);
        QTest::keyClicks(r->textBox("txtRelacaototal"), "1.2");
        r->option("optRelacaoTensao1", 0)->setChecked(true);
        r->button("cmdCalcula")->click();
        r->option("lblOpcao", 1)->setChecked(true);
        const QString segundo = r->label("lblRelacao1", 1)->text();
        r->button("cmdReparticaoOk")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela("frmReparticao"));
        InputDialog* d = dialogo("frmccc2");
        QCOMPARE(gEntCap.gRodaMotoraMenor, int16_t(-1));
        QCOMPARE(d->limitText(0), QString("0.1"));
        QCOMPARE(d->fieldText(0), segundo);
        QVERIFY(d->fieldVisible(0));
    }
    // Two rows that reach 100 %: OK enabled, the empty boxes disabled, the
    // shares locked; OK stores the spectrum and goes on to the materials.
    void spectrumTwoRowsThenOk()
    {
        ateEspectro();
        InputDialog* d = dialogo("frmccc4");
        QVERIFY(!d->okButton()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), caixaEntradas("txtccc4R", 0));
        preenche("txtccc4R", 0, "1000");
        QCOMPARE(QApplication::focusWidget(), caixaEntradas("txtccc4N", 0));
        QCOMPARE(d->limitText(1), QString("10000"));  // 2 500 000 N m at 1000 rpm is above 10000 kW
        preenche("txtccc4N", 0, "10");
        preenche("txtccc4U", 0, "33.6");
        QCOMPARE(caixaEntradas("txtccc4U", 0)->text(), QString("34"));
        preenche("txtccc4R", 1, "500");
        preenche("txtccc4N", 1, "5");
        preenche("txtccc4U", 1, "66");
        QCoreApplication::processEvents();
        QVERIFY(d->okButton()->isEnabled());
        QVERIFY(!caixaEntradas("txtccc4R", 2)->isEnabled());
        QVERIFY(caixaEntradas("txtccc4U", 0)->isReadOnly());
        QVERIFY(d->label("shpccc4", 1)->isVisibleTo(d));
        test::clica(d->okButton());
        QCOMPARE(gDadosProjeto[148], std::string("1000"));
        QCOMPARE(gDadosProjeto[189], std::string("66"));
        QCOMPARE(gEntCap.gRotacaoMedia, 670.0f);
        QVERIFY(gEntCap.gParcelaTempo > 0);
        QCOMPARE(rotulo(2), QString::fromStdString(num::formatMask(gEntCap.gParcelaTempo, "##0%")));
        QVERIFY(botao(2));
        QVERIFY(!janela("frmccc4"));
    }

    // An empty speed and a power above its row's limit are refused; the
    // assistant fills row 1.
    void spectrumRefusalAndAssistant()
    {
        ateEspectro();
        InputDialog* d = dialogo("frmccc4");
        preenche("txtccc4R", 0, "");
        QCOMPARE(ultimoErro(*amb_), erro(kRotacaoRecusada));  // left with Tab
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        preenche("txtccc4R", 0, "1000");
        preenche("txtccc4N", 0, "10001");
        QCOMPARE(ultimoErro(*amb_), erro(kPotenciaRecusada));
        QVERIFY(caixaEntradas("txtccc4N", 0)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), caixaEntradas("txtccc4N", 0));
        QTest::keyClicks(caixaEntradas("txtccc4N", 0), "7");

        amb_->messages->answers.push_back(platform::Answer::Yes);
        caixaEntradas("txtccc4R", 0)->setFocus();
        d->suggestionButton()->click();
        QCOMPARE(caixaEntradas("txtccc4R", 0)->text(), QString("1800"));
        QCOMPARE(caixaEntradas("txtccc4U", 0)->text(), QString("100"));
        QVERIFY(d->okButton()->isEnabled());
        QCOMPARE(gEntCap.gRotacoes[0], 0.0f);  // nothing stored before OK
        QCOMPARE(QApplication::focusWidget(), d->okButton());
        test::clica(d->okButton());
        QCOMPARE(gEntCap.gRotacoes[0], 1800.0f);
        QCOMPARE(rotulo(2), QString("100%"));
    }

    // Enter in a typed box of the table presses "&Assistente", the default
    // button; the assistant asks before it writes, and "Não" leaves the table
    // as typed. Its click from another box asks the same.
    void spectrumEnterPressesTheAssistant()
    {
        ateEspectro();
        InputDialog* d = dialogo("frmccc4");
        preenche("txtccc4R", 0, "1000");
        preenche("txtccc4N", 0, "10");
        preenche("txtccc4U", 0, "40");
        caixaEntradas("txtccc4R", 1)->setFocus();
        QTest::keyClicks(caixaEntradas("txtccc4R", 1), "500");
        QSignalSpy assistente(d->suggestionButton(), &QPushButton::clicked);
        amb_->messages->answers.push_back(platform::Answer::No);
        QTest::keyClick(caixaEntradas("txtccc4R", 1), Qt::Key_Return);
        QCOMPARE(assistente.count(), 1);
        QCOMPARE(int(amb_->messages->shown.size()), 1);  // the question, nothing else
        auto tabela = [&] {
            return QStringList{caixaEntradas("txtccc4R", 0)->text(), caixaEntradas("txtccc4N", 0)->text(),
                               caixaEntradas("txtccc4U", 0)->text(), caixaEntradas("txtccc4R", 1)->text()};
        };
        QCOMPARE(tabela(), (QStringList{"1000", "10", "40", "500"}));
        QVERIFY(!d->okButton()->isEnabled());

        amb_->messages->shown.clear();
        caixaEntradas("txtccc4N", 1)->setFocus();
        QTest::keyClicks(caixaEntradas("txtccc4N", 1), "5");
        amb_->messages->answers.push_back(platform::Answer::No);
        test::clica(d->suggestionButton());
        QCOMPARE(int(amb_->messages->shown.size()), 1);
        QCOMPARE(tabela(), (QStringList{"1000", "10", "40", "500"}));
        QCOMPARE(caixaEntradas("txtccc4N", 1)->text(), QString("5"));
        QVERIFY(!d->okButton()->isEnabled());
    }

    // The limits box shows the limits in force; a click on the power box with
    // the speed empty refuses the speed, with the message that says where the
    // assistant may be used.
    void spectrumRefusalsFromThePowerBoxAndTheAssistant()
    {
        ateEspectro();
        InputDialog* d = dialogo("frmccc4");
        test::clica(caixaEntradas("txtccc4N", 0));
        QCOMPARE(ultimoErro(*amb_), erro(kRotacaoRecusada));
        QCOMPARE(QApplication::focusWidget(), caixaEntradas("txtccc4R", 0));
        QCOMPARE(d->label("lblTexto")->text(), QString("n"));
        QCOMPARE(d->limitText(0), QString("0.100"));
        QCOMPARE(d->limitText(1), QString("50000"));

        // The assistant pressed from row 2 checks the speed left: the same
        // refusal.
        preenche("txtccc4R", 0, "1000");
        preenche("txtccc4N", 0, "10");
        preenche("txtccc4U", 0, "40");
        caixaEntradas("txtccc4R", 1)->setFocus();
        QTest::keyClicks(caixaEntradas("txtccc4R", 1), "90000");
        test::clica(d->suggestionButton());
        QCOMPARE(ultimoErro(*amb_), erro(kRotacaoRecusada));
        QCOMPARE(d->limitText(1), QString("50000"));
    }

    // The power of a row from a torque.
    void spectrumPowerFromTorque()
    {
        ateEspectro();
        preenche("txtccc4R", 0, "1000");
        Window* d = janela("frmccc4");
        QVERIFY(d->button("cmdNfT")->isEnabled());
        // An empty power box is checked first: the window does not open.
        test::clica(d->button("cmdNfT"));
        QCOMPARE(ultimoErro(*amb_), erro(kPotenciaRecusada));
        QVERIFY(!janela("frmNfT"));
        QTest::keyClicks(caixaEntradas("txtccc4N", 0), "1");
        test::clica(d->button("cmdNfT"));
        Window* t = janela("frmNfT");
        QVERIFY(t);
        ativa("frmNfT");
        QCOMPARE(t->label("lblTitPot")->text(), QString::fromUtf8("Potência em kW"));
        t->button("cmdCalcula")->click();
        QCOMPARE(ultimoErro(*amb_), erro(kTorqueVazio));
        QTest::keyClicks(t->textBox("txtTorque"), "100");
        t->button("cmdCalcula")->click();
        QCOMPARE(t->label("lblPot")->text(), QString("10.47"));
        t->button("cmdNfTOk")->click();
        QCOMPARE(caixaEntradas("txtccc4N", 0)->text(), QString("10.47"));
    }
    // Materials: first run with the defaults; the previous entries, taken by two F9 presses.
    void materialsDefaultsAndPrevious()
    {
        gModulo = "ccc";
        WindowRegistry::instance().get("frmCCC");
        workflow::sNavegaCCC(3);
        ativa("frmccc3");
        InputDialog* d = dialogo("frmccc3");
        QVERIFY(!d->previousButton()->isEnabled());
        d->option("optmat2", 6)->setChecked(true);
        d->option("optQM2", 0)->setChecked(true);
        d->okButton()->click();
        QCOMPARE(rotulo(3), QString("09/MQ"));
        QCOMPARE(rotulo(4), QString("07/ML"));
        QVERIFY(botao(3));
        QCOMPARE(gDadosProjeto[183], std::string("6"));
        QCOMPARE(gDadosAjuste.gMaterialCaixa, uint8_t(3));

        workflow::sNavegaCCC(3);
        ativa("frmccc3");
        d = dialogo("frmccc3");
        QCOMPARE(d->previousText(), QString("09/MQ 07/ML"));
        QVERIFY(d->option("optmat2", 8)->isChecked());  // until "Prévio" is pressed
        QTest::keyClick(d, Qt::Key_F9);
        QVERIFY(d->option("optmat2", 6)->isChecked());
        QCOMPARE(d->previousText(), QString("OK"));
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(gEntCap.gMaterial[1], uint8_t(6));
        QVERIFY(!janela("frmccc3"));
    }
    // The hardness refusals name the wheel, also for an empty field that
    // "&OK" reads as 0: a click on "&OK" with the driving wheel's field empty,
    // then with the driven wheel's.
    void hardnessRefusalNamesTheWheel()
    {
        ateDureza();
        QVERIFY(!QTest::currentTestFailed());
        InputDialog* d = dialogo("frmccc6");
        test::confereFoco(d->field(0), "frmccc6 on opening");
        amb_->messages->shown.clear();
        test::clica(d->okButton());
        QCOMPARE(ultimoErro(*amb_), erro("O valor para roda motora está fora dos limites permitidos"));
        test::confereFoco(d->field(0), "frmccc6 after the refusal");
        test::clica(d->suggestionButton());
        test::confereFoco(d->field(1), "frmccc6 after the suggestion");
        amb_->messages->shown.clear();
        test::clica(d->okButton());
        QCOMPARE(ultimoErro(*amb_), erro("O valor para roda movida está fora dos limites permitidos"));
        test::confereFoco(d->field(1), "frmccc6 after the second refusal");
        QVERIFY(janela("frmccc6"));
    }

    // The hardness and limit-stress steps with the program's font: every
    // text and caption whole.
    void nothingClippedInTheMaterialSteps_data()
    {
        QTest::addColumn<int>("etapa");
        QTest::addColumn<QString>("janela");
        QTest::newRow("4 hardness") << 4 << "frmccc6";
        QTest::newRow("5 bending") << 5 << "frmccc7";
        QTest::newRow("6 contact") << 6 << "frmccc8";
    }
    void nothingClippedInTheMaterialSteps()
    {
        QFETCH(int, etapa);
        QFETCH(QString, janela);
        test::FonteDoPrograma fonte;
        ateEtapa(etapa);
        const QByteArray nome = janela.toUtf8();
        QVERIFY(test::janela(nome.constData()));
        QCOMPARE(test::textosCortados(nome.constData()), QStringList());
        QCOMPARE(test::botoesCortados(nome.constData()), QStringList());
    }

    // From the ratio to step 13 as a user takes the suggestions: the centre
    // distance, the numbers of teeth and the profile shift; the OK of the
    // profile shift shows the tooth-height factor.
    void pairChoicesUpToStep13()
    {
        test::FonteDoPrograma fonte;  // the texts are looked at as the user sees them
        QStringList cortados;
        auto olha = [&cortados](const char* nome) { cortados << test::textosCortados(nome) << test::botoesCortados(nome); };
        // Ratio 2, one load level, case-hardened steel: hardness and limit
        // stresses by their assistants (steps 1 to 6).
        ateEtapa(7);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(gEntCap.gSigmaFlim1 > 0 && gEntCap.gSigmaHlim2 > 0);

        // Pressure angle, module 3 and helix angle.
        confirmaEtapa(7);
        confirmaEtapa(8);
        QCOMPARE(gGeo.gModuloNormal, 3.0f);
        confirmaEtapa(9);

        // Step 10: the suggested distance and quality.
        InputDialog* d = dialogo("frmDistCent");
        olha("frmDistCent");
        QVERIFY(d->label("lblAviso")->isHidden());
        // The quality frame lies inside the window, its right edge on that of "&OK".
        QVERIFY(d->rect().contains(d->frame("fraQualidade")->geometry()));
        QCOMPARE(d->frame("fraQualidade")->geometry().right(), d->okButton()->geometry().right());
        confirmaEtapa(10);
        QVERIFY(amb_->messages->shown.empty());
        QCOMPARE(rotulo(14).section(" / Q", 0, 0), QString::fromStdString(num::formatMask(gGeo.gDistCentros, "#####0.000")));

        // Step 11: the default option.
        olha("frmNumDentes");
        confirmaEtapa(11);
        QVERIFY(gGeo.gNumDentes1 >= 4);
        QCOMPARE(rotulo(15), QString::number(static_cast<int>(gGeo.gNumDentes1)));

        // Step 12: the suggested split; its OK shows step 13.
        olha("frmDeslocPerf");
        confirmaEtapa(12);
        QVERIFY(amb_->messages->shown.empty());
        QCOMPARE(rotulo(17), QString::fromStdString(num::formatMask(gGeo.gDesloc1, "0.000")));
        QVERIFY(janela("frmCCC")->control("cmdCCCAltera", 12)->isEnabled());
        QVERIFY(!janela("frmDeslocPerf"));
        QVERIFY(janela("frmFatorKa") && janela("frmFatorKa")->isVisible());
        QCOMPARE(cortados, QStringList());
    }

    // The web thickness picked in the rim box stays picked when the user
    // looks at the data box (F4) and clicks back into the box: "&OK" stores
    // that thickness, not none.
    void rimWebThicknessKeptOverTheDataBox()
    {
        ateEtapa(22);
        QVERIFY(!QTest::currentTestFailed());
        InputDialog* d = dialogo("frmDiamAro");
        test::focaCampo(d->field(0), "di1");
        test::clica(d->suggestionButton());  // di1 takes the shaft; the keyboard goes on to di2
        test::confereFoco(d->field(1), "di2 after the suggestion of di1");
        test::digitaNoFoco(test::valorEntreLimites(d, 0.5));  // a rim wider than the shaft
        test::tecla(Qt::Key_Tab);  // leaving di2 opens the list on 0.5 b2
        QListWidget* l = d->list("lstBs");
        QCOMPARE(l->count(), 11);
        QCOMPARE(l->currentRow(), 3);
        // The user picks 0.7 b2 instead.
        test::clica(l->viewport(), l->visualItemRect(l->item(5)).center());
        QCOMPARE(l->currentRow(), 5);
        test::tecla(Qt::Key_F4);
        QTRY_VERIFY2(!d->isAncestorOf(QApplication::focusWidget()), "F4 gives the data box the keyboard");
        test::clica(d->field(0));  // back into the box
        QVERIFY(amb_->messages->shown.empty());
        QCOMPARE(l->currentRow(), 5);
        QVERIFY(l->currentItem() && l->currentItem()->isSelected());
        test::clica(d->okButton());
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(ultimoErro(*amb_)));
        QCOMPARE(gEntCap.gIndiceBs, int16_t{5});
        const double esperado = std::round(0.7 * gGeo.gLargura2 * 10) / 10;  // 0.7 b2 to one decimal
        QVERIFY2(std::fabs(gEntCap.gBs - esperado) < 1e-4,
                 qPrintable(QString("bs %1, expected %2").arg(gEntCap.gBs).arg(esperado)));
    }
};

ZARV_WINDOW_TEST(LoadCapacityInputs, LoadCapacityInputsTest);

#include "tst_LoadCapacityInputs.moc"
