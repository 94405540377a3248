// frmLargCont, the contact-width dialog: its uses and limits by module, the
// refusal of a value outside them, the previous value, the suggestion of
// each use and the OK row of each module (data box, step button, slots,
// next step, the defaults of the later steps), the vibration limit of the
// load capacity.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>
#include <cmath>

#include "core/state/ProgramState.h"
#include "support/LoadCapacityPair.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/ClippedTexts.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/DialogTestSupport.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

class LargContTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { test::spurPair(); }

    static InputDialog* abre() { return test::showDialog("frmLargCont"); }

private slots:
    void limitsTitleAndControlsByModule_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("trem");
        QTest::addColumn<int>("direcao");
        QTest::addColumn<QString>("inferior");
        QTest::addColumn<QString>("superior");
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<int>("ajuda");
        QTest::addColumn<bool>("assistente");
        QTest::addColumn<bool>("definicao");
        QTest::addColumn<bool>("observacoes");
        QTest::newRow("ccc pre-design") << "ccc" << 0 << 0 << "0.700" << "90.000" << "bc0" << 6200 << true << true << true;
        QTest::newRow("cgc mn 2") << "cgc" << 0 << 0 << "0.400" << "100.000" << "bc0" << 6200 << true << true << false;
        QTest::newRow("Jogo") << "Jogo" << 0 << 0 << "0.400" << "100.000" << "bc0" << 6200 << true << true << false;
        QTest::newRow("jdr epicyclic") << "jdr" << 4 << 0 << "0.400" << "100.000" << "bc0" << 6200 << true << true
                                       << false;
        QTest::newRow("jdr factor C") << "jdr" << 6 << 0 << "14.000" << "180.000" << "fC" << 30600 << true << false
                                      << false;
        QTest::newRow("Tempo workpiece") << "Tempo" << 0 << 1 << "0.400" << "500.000" << "b" << 26500 << true << true
                                         << false;
        QTest::newRow("Tempo shaving") << "Tempo" << 0 << 2 << "5.000" << "500.000" << "b" << 6300 << false << false
                                       << false;
    }

    void limitsTitleAndControlsByModule()
    {
        QFETCH(QString, modulo);
        QFETCH(int, trem);
        QFETCH(int, direcao);
        if (modulo == "ccc")
            test::loadCapacityPair(10, 1400);
        gModulo = modulo.toStdString();
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(trem);
        gDadosTempo.gDirecaoMesa = static_cast<uint8_t>(direcao);
        gDadosTempo.gOperacaoTempo = direcao == 2 ? 2 : 0;  // the transversal table: shaving
        gGeo.gDistCentrosRack = 30;
        InputDialog* d = abre();
        QFETCH(QString, inferior);
        QCOMPARE(d->limitText(0), inferior);
        QFETCH(QString, superior);
        QFETCH(QString, simbolo);
        QFETCH(int, ajuda);
        QFETCH(bool, assistente);
        QFETCH(bool, definicao);
        QFETCH(bool, observacoes);
        QCOMPARE(d->limitText(1), superior);
        QCOMPARE(d->label("lblTexto")->text(), simbolo);
        QCOMPARE(gEstado.gContextoAjuda, int32_t(ajuda));
        QCOMPARE(d->helpTopic(), 6200);
        QCOMPARE(d->suggestionButton()->isVisible(), assistente);
        QCOMPARE(d->frame("fraExemplos")->isVisible(), definicao);
        QCOMPARE(d->label("lblObs", 0)->isVisible(), observacoes);
        QCOMPARE(d->focusWidget(), d->field(0));
        QCOMPARE(d->defaultButton(), d->suggestionButton());
        // Without a suggestion "&Limpar" takes its place, 472 twips above OK.
        const int acimaDoOk = d->okButton()->y() - d->clearButton()->y();
        QVERIFY(std::abs(acimaDoOk - (assistente ? 944 : 472) / kTwipsPerPixel) <= 1);  // pixel rounding
        QVERIFY(!d->previousButton()->isEnabled());
    }

    // The definition picture comes from the images folder; a missing one leaves it blank.
    void definitionPictureFromTheImagesFolder()
    {
        gModulo = "cgc";
        gPastas.gPastaImagens = env->root;
        QImage figura(20, 10, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        QVERIFY(figura.save(QString::fromStdString(env->root + "/LargCont.jpg")));
        InputDialog* d = abre();
        QVERIFY(!d->label("imgExemplo")->pixmap().isNull());
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gModulo = "Tempo";  // "Largura.jpg" is not there
        d = abre();
        QVERIFY(d->label("imgExemplo")->pixmap().isNull());
        QVERIFY(env->messages->shown.empty());
    }

    // A value outside the limits: the message, the field emptied and kept,
    // nothing stored, no next step.
    void refusalStoresNothing()
    {
        gModulo = "cgc";
        InputDialog* d = abre();
        test::typeInto(d, 0, "100.5");
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(env->messages->shown[0].text, std::string("O valor está fora dos limites permitidos"));
        QCOMPARE(env->messages->shown[0].title, std::string("Erro"));
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(d->focusWidget(), d->field(0));
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        QCOMPARE(gGeo.gLarguraDentado, 0.0f);
        QCOMPARE(gDadosProjeto[103], std::string());
        QCOMPARE(gDadosAjuste.gDistMancais, 0.0f);
        QVERIFY(harness->routerCalls.isEmpty());
        // OK refuses the empty field: the refusal message again, nothing stored.
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 2);
        QCOMPARE(env->messages->shown[1].text, std::string("O valor está fora dos limites permitidos"));
        QCOMPARE(env->messages->beeps, 1);
        QCOMPARE(gDadosProjeto[103], std::string());
    }

    // The slot's value is offered; F9 takes it, checks it and goes on.
    void previousValueWithF9()
    {
        gModulo = "cgc";
        gDadosProjeto[103] = "25";
        InputDialog* d = abre();
        QCOMPARE(d->previousText(), QString("25.000"));
        QVERIFY(d->previousButton()->isEnabled());
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCOMPARE(gGeo.gLarguraDentado, 25.0f);
        QCOMPARE(test::dataBoxLabel("frmCGC", 18), QString("25.000"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 12"});
    }

    // "&Assistente": the overlap ratio 1 with its note, a spur width, the
    // factor C; the focus goes to OK.
    void suggestionOfEachUse()
    {
        gModulo = "cgc";
        gGeo.gAnguloHelice = test::radians(15);
        InputDialog* d = abre();
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("24.276"));
        QCOMPARE(d->label("lblNota")->text(),
                 QString::fromUtf8("O valor sugerido corresponde a um grau de recobrimento de hélice = 1"));
        QCOMPARE(d->focusWidget(), d->okButton());
        d->clearButton()->click();
        QVERIFY(d->fieldText(0).isEmpty());
        QCOMPARE(d->defaultButton(), d->suggestionButton());
        QVERIFY(env->messages->shown.empty());
    }

    // The note of the overlap-ratio suggestion shows its whole sentence,
    // clear of its neighbours, in the program's font and layout:
    // "&Assistente" by its key from the field.
    void suggestionNoteShowsWhole()
    {
        const test::FonteDoPrograma fonte;
        test::aparenciaPadrao();
        gModulo = "cgc";
        gGeo.gAnguloHelice = test::radians(15);
        InputDialog* d = abre();
        QCOMPARE(QApplication::focusWidget(), d->field(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(d->fieldText(0), QString("24.276"));
        QCOMPARE(d->label("lblNota")->text(),
                 QString::fromUtf8("O valor sugerido corresponde a um grau de recobrimento de hélice = 1"));
        QCOMPARE(test::textosQuebradosCortados("frmLargCont"), QStringList{});
        QCOMPARE(test::controlesSobrepostos("frmLargCont"), QStringList{});
    }

    // The OK rows: what each module's data box, slots and next step receive.
    void okRowOfEachModule_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("trem");
        QTest::addColumn<int>("variador");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("botoes");
        QTest::addColumn<int>("rotulo");
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("proximo");
        QTest::newRow("ccc") << "ccc" << 0 << 0 << "frmCCC" << "cmdCCCAltera" << 27 << 17 << "sNavegaCCC 18";
        QTest::newRow("cgc") << "cgc" << 0 << 0 << "frmCGC" << "cmdCGCAltera" << 18 << 11 << "sNavegaCGC 12";
        QTest::newRow("jdr 2") << "jdr" << 2 << 0 << "frmJDR2" << "cmdJDRAltera" << 16 << 11 << "sNavegaJDR2 12";
        QTest::newRow("jdr 4") << "jdr" << 4 << 0 << "frmJDR4" << "cmdJDRAltera" << 16 << 11 << "sNavegaJDR4 12";
        QTest::newRow("jdr 5, one group") << "jdr" << 5 << 1 << "frmJDRVB1" << "cmdJDRAltera" << 19 << 13
                                          << "sNavegaJDR5 14";
        QTest::newRow("jdr 5, two groups") << "jdr" << 5 << 3 << "frmJDRVB2" << "cmdJDRAltera" << 23 << 17
                                           << "sNavegaJDR5 18";
        QTest::newRow("jdr 5, three groups") << "jdr" << 5 << 9 << "frmJDR" << "cmdJDRAltera" << 27 << 21
                                             << "sNavegaJDR5 22";
        QTest::newRow("Ajuste") << "Ajuste" << 0 << 0 << "frmAjuste" << "cmdAjusteAltera" << 8 << 6 << "sNavegaAjuste 7";
        QTest::newRow("Jogo") << "Jogo" << 0 << 0 << "frmJogo" << "cmdJogoAltera" << 9 << 6 << "sNavegaJogo 7";
    }

    void okRowOfEachModule()
    {
        QFETCH(QString, modulo);
        QFETCH(int, trem);
        QFETCH(int, variador);
        QFETCH(QString, caixa);
        QFETCH(QString, botoes);
        QFETCH(int, rotulo);
        QFETCH(int, botao);
        QFETCH(QString, proximo);
        if (modulo == "ccc")
            test::loadCapacityPair(10, 1400);
        gModulo = modulo.toStdString();
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(trem);
        gDadosJogo.gTipoVariador = static_cast<uint8_t>(variador);
        gDadosAjuste.gDistMancais = 30;
        if (modulo == "jdr")
            test::boxAfterItsTable(caixa.toUtf8().constData());  // the contact width follows the table
        InputDialog* d = abre();
        test::typeInto(d, 0, "20");
        d->okButton()->click();
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gGeo.gLarguraDentado, 20.0f);
        QCOMPARE(gDadosProjeto[103], std::string("20"));
        const QByteArray c = caixa.toUtf8();
        const QByteArray b = botoes.toUtf8();
        QCOMPARE(test::dataBoxLabel(c.constData(), rotulo), QString("20.000"));
        QVERIFY(test::dataBoxButtonEnabled(c.constData(), b.constData(), botao));
        QCOMPARE(harness->routerCalls, QStringList{proximo});
        // The bearing distance: "cgc" and "jdr" (whose steps ask none, so it
        // follows the width on every pass) replace it, the others keep a set one.
        QCOMPARE(gDadosAjuste.gDistMancais, modulo == "cgc" || modulo == "jdr" ? 24.0f : 30.0f);
        QCOMPARE(gEntCap.gTemperaturaRodas, modulo == "ccc" ? 0 : 50);
    }

    // Factor C: slot 344, slot 103 as it was, row 2 of the rack-and-pinion box.
    void factorCOfTheRackAndPinion()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 6;
        gEstado.gEtapaLargCont = 0;
        gGeo.gDistCentrosRack = 30;
        gDadosProjeto[103] = "12";
        InputDialog* d = abre();
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Fator C (Desloc da cremalheira para 1 volta do pinhão):"));
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("132.0"));
        d->okButton()->click();
        QCOMPARE(gEntCap.gLarguraContato, 132.0f);
        QCOMPARE(gGeo.gLarguraDentado, 132.0f);
        QCOMPARE(gDadosProjeto[344], std::string("132"));
        QCOMPARE(gDadosProjeto[103], std::string("12"));
        QCOMPARE(test::dataBoxLabel("frmJDR6", 2), QString("132.000"));
        QVERIFY(test::dataBoxButtonEnabled("frmJDR6", "cmdJDRAltera", 2));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaJDR6 3"});
    }

    // Hobbing in the machining time: the next step is shown before the data
    // box row is written; both slots receive the width.
    void machiningTimeShowsTheNextStepFirst()
    {
        gModulo = "Tempo";
        gDadosTempo.gOperacaoTempo = 0;
        gDadosTempo.gDirecaoMesa = 1;
        QString rotuloNaChamada = "<no call>";
        links::current().callRouter = [&](const char* router, int step) {
            harness->routerCalls << QString("%1 %2").arg(router).arg(step);
            rotuloNaChamada = test::dataBoxLabel("frmTempo", 5);
        };
        InputDialog* d = abre();
        test::typeInto(d, 0, "60");
        d->okButton()->click();
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaTempo 8"});
        QCOMPARE(rotuloNaChamada, QString());
        QCOMPARE(test::dataBoxLabel("frmTempo", 5), QString("60.000"));
        QVERIFY(test::dataBoxButtonEnabled("frmTempo", "cmdTempoAltera", 5));
        QCOMPARE(gDadosProjeto[103], std::string("60"));
        QCOMPARE(gDadosProjeto[104], std::string("60"));
    }

    // Sent back by the application factor: the largest width without
    // vibration risk, its suggestion; the pre-design becomes program-wide
    // only with OK.
    void loadCapacityVibrationLimit()
    {
        test::loadCapacityPair(10, 1400);
        gEstado.gRiscoVibracao = -1;
        gEntCap.gFatorAplicacao = 1.25f;
        gResCap.gForcaTangencial = 2000;
        InputDialog* d = abre();
        QCOMPARE(d->label("lblLargMaxTit")->text(),
                 QString::fromUtf8("Extensão máxima para não ter risco de vibração: "));
        QCOMPARE(d->label("lblLargMax")->text(), QString("50.000"));
        QCOMPARE(gEstado.gRiscoVibracao, int16_t(0));
        QCOMPARE(gResCap.gVelocidade, 0.0f);
        QCOMPARE(gEntCap.gFatorVidaSug, 0.0f);
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), QString("49.900"));
        d->okButton()->click();
        QCOMPARE(gGeo.gLarguraDentado, 49.9f);
        QVERIFY(std::fabs(gResCap.gVelocidade - 4.555309f) < 1e-5f);
        QVERIFY(gEntCap.gFatorVidaSug > 1.76f && gEntCap.gFatorVidaSug < 1.77f);
        QVERIFY(gEntCap.gInclinacaoVidaSug > 1.61f && gEntCap.gInclinacaoVidaSug < 1.62f);
        QCOMPARE(test::dataBoxLabel("frmCCC", 27), QString("49.900"));
    }
};

ZARV_WINDOW_TEST(LargCont, LargContTest);

#include "tst_LargCont.moc"
