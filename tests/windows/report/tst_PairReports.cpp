// The pair-geometry reports as the user prints them: the complete geometry
// worked up to its result sheet, the centre distance and the conjugate
// diameters up to their result windows, then Print on the toolbar and
// "&Imprimir" in the report window; and the pattern window's "&Imprimir",
// which prints the chart of the wheel it shows. Each PDF is read back with
// pdftotext: the headers, the values of the result windows and "Folha n de N".
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <cmath>

#include "core/app/Dispatcher.h"
#include "core/app/SetupFiles.h"
#include "core/math/PairGeometryFixture.h"
#include "core/math/ProfileShift.h"
#include "core/numeric/NumberText.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/GearDeviations.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/DialogTestSupport.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantitySetups.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/report/ReportPdf.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

constexpr float kGrau = static_cast<float>(3.141592654 / 180);

void flush() { test::esvazia(); }

QString u8(const char* s) { return QString::fromUtf8(s); }

} // namespace

class PairReportsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    int impressos_ = 0;

    // "&Imprimir" of the report window (opened by `abre`) to a PDF; its text.
    template <class Abre>
    QString imprime(Abre abre)
    {
        test::ImpressoraPdf impressora;
        abre();
        Window* w = test::janela(report::kFrmSelecPrintCCC);
        if (w == nullptr)
            return {};
        w->button("cmdPrintOk")->click();
        if (!impressora.impresso())
            return {};
        const QString& pdf = impressora.caminho();
        // To look at the pages: ZARV_REPORT_PDF names a folder that keeps them.
        if (qEnvironmentVariableIsSet("ZARV_REPORT_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("ZARV_REPORT_PDF") + "/" +
                                 QString::fromUtf8(QTest::currentTestFunction()) + "_" + QString::number(++impressos_) + ".pdf");
        return impressora.texto();
    }
    QString imprimeDaBarra()
    {
        return imprime([] { app::tbrToolbarButtonClick(6); });
    }

    void semMensagens(const char* onde)
    {
        for (const auto& m : env_->messages->shown)
            QFAIL((std::string(onde) + ": " + m.text).c_str());
    }

    void confere(const QString& t, const QStringList& textos)
    {
        QVERIFY2(!t.isEmpty(), "a PDF was printed");
        for (const QString& s : textos) {
            QVERIFY(!s.isEmpty());
            QVERIFY2(t.contains(s), qPrintable(s));
        }
        // No value reads "nan" or "inf" (captions end in " inf" for lower limits).
        const auto m = QRegularExpression("\\s\\s-?(nan|inf)\\b").match(t);
        QVERIFY2(!m.hasMatch(), qPrintable(t.mid(std::max<qsizetype>(0, m.capturedStart() - 60), 120)));
    }

private slots:
    void init()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; scripts/setup.sh installs it");
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // A helical pair z 20 / 41 of module 3 from its configuration to the
    // geometry sheet, then its four sheets.
    void completeGeometryReport()
    {
        gModulo = "cgc";
        app::sLeArquivoSetup(app::ArraySetup::CGC, "ArqSetupCGC.txt");
        WindowRegistry::instance().get("frmCGC");
        workflow::sNavegaCGC(0);
        QVERIFY(test::showActive("frmCGCFuncao"));
        test::janela("frmCGCFuncao")->option("optCGCFuncao", 0)->setChecked(true);
        test::janela("frmCGCFuncao")->button("cmdCGCFuncao")->click();
        QVERIFY(test::showActive("frmZ"));
        auto* z = static_cast<InputDialog*>(test::janela("frmZ"));
        test::typeInto(z, 0, "20");
        test::typeInto(z, 1, "41");
        z->okButton()->click();
        gGeo.gAnguloPressao = 20 * kGrau;
        workflow::sNavegaCGC(3);
        QVERIFY(test::showActive("frmmodnorm"));
        auto* mn = static_cast<InputDialog*>(test::janela("frmmodnorm"));
        test::typeInto(mn, 0, "3");
        mn->okButton()->click();
        gGeo.gAnguloHelice = 15 * kGrau;
        sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
        workflow::sNavegaCGC(5);
        QVERIFY(test::showActive("frmX"));
        auto* x = static_cast<InputDialog*>(test::janela("frmX"));
        test::typeInto(x, 0, "0.3");
        test::typeInto(x, 1, "0.1");
        x->okButton()->click();
        test::completaParComCremalheiraBasica();
        gGeo.gLarguraDentado = 30;
        workflow::sNavegaCGC(12);
        QVERIFY(test::showActive("frmQualidade"));
        QTest::keyClick(test::janela("frmQualidade")->focusWidget(), Qt::Key_Return);
        semMensagens("geometry");
        Window* folha = test::janela("frmResultGeo");
        QVERIFY(folha && folha->isVisible());
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        QVERIFY(workflow::mainFrame().buttonEnabled(6));
        const float dw1 = gGeo.gDiamPrimitivo1;
        auto valor = [folha](int i) { return folha->label("lblGeometria", i)->text(); };
        const QStringList daTela{valor(0), valor(12), valor(1), valor(5), valor(17), valor(28)};

        const QString t = imprimeDaBarra();
        confere(t, daTela);
        confere(t, {u8("Engrenagens cilíndricas - Cálculo geométrico completo do par"), u8("Sumário"),
                    u8("1. Características geométricas"), u8("Diâmetro de cabeça superior"), u8("15°00'00\""),
                    u8("Direção da hélice"), u8("Tolerância para dist entre centros"), u8("2. Características de ajuste"),
                    u8("5. Temperaturas"), u8("7. Materiais"), "Zarvell - Folha 1 de 4", "Zarvell - Folha 2 de 4",
                    "Zarvell - Folha 3 de 4", "Zarvell - Folha 4 de 4"});
        QCOMPARE(t.count(QChar('\f')), 4);
        semMensagens("print");
        QCOMPARE(gGeo.gDiamPrimitivo1, dw1);  // printing changed nothing
        // Print shows the result tabs it prints (tolerances, deviations) and
        // ends on the geometry sheet again.
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
    }

    // The centre distance from the sum of the shifts, with the suggestion.
    void centreDistanceReport()
    {
        gModulo = "DistCen";
        test::parDeslocado(15 * kGrau);
        gOpcoes.gFuncaoPar = 1;
        gOpcoes.gTipoTransmissao = 0;
        gGeo.gSomaDesloc = 0.1f;
        gGeo.gAnguloPressaoT = static_cast<float>(std::atan(std::tan(20 * kGrau) / std::cos(15 * kGrau)));
        gDadosTol.gClasseIso = 7;
        WindowRegistry::instance().show("frmResultGeral");
        test::ativa("frmResultGeral");
        semMensagens("result");
        Window* r = test::janela("frmResultGeral");
        const QString a = r->label("lblResultValor", 0)->text();
        QVERIFY(!a.isEmpty());
        // The report window offers the suggestion box, ticked.
        app::tbrToolbarButtonClick(6);
        Window* w = test::janela(report::kFrmSelecPrintCCC);
        QVERIFY(w);
        QVERIFY(w->check("chkImprimeX")->isVisibleTo(w));
        QVERIFY(w->check("chkImprimeX")->isChecked());
        w->button("cmdCancela")->click();
        flush();
        const QString t = imprimeDaBarra();
        confere(t, {a, u8("Engrenagens cilíndricas - Distância entre centros"),
                    u8("Distância entre centros - função da somatória de x"), u8("Soma dos fatores de desloc do perfil"),
                    u8("Transmissão para mais lento"), "Zarvell - Folha 1 de 1",
                    QString::fromStdString(num::formatMask(gGeo.gDesloc1, "0.000"))});
        QCOMPARE(t.count(u8("Fator de deslocamento do perfil")), 2);
        QCOMPARE(t.count(QChar('\f')), 1);
        semMensagens("print");
        // The box cleared: the suggestion and its note are left out.
        const QString semX = imprime([] {
            app::tbrToolbarButtonClick(6);
            Window* j = test::janela(report::kFrmSelecPrintCCC);
            test::clica(j->check("chkImprimeX"));
        });
        confere(semX, {u8("Soma dos fatores de desloc do perfil"), "Zarvell - Folha 1 de 1"});
        QCOMPARE(semX.count(u8("Fator de deslocamento do perfil")), 1);
        QVERIFY(!semX.contains(u8("Transmissão para mais lento")));
    }

    // Wheel z 40 given by its thickness, shaving cutter z 73 (15 deg, left)
    // by its thickness; the conjugate of a diameter on the wheel.
    void conjugateDiameterReport()
    {
        gModulo = "dce";
        auto& g = gGeo;
        g.gNumDentes1 = 40;
        g.gNumDentes2 = 73;
        g.gModuloNormal = 2;
        g.gAnguloPressao = 20 * kGrau;
        g.gAnguloHelice1 = 0;
        g.gAnguloHelice2 = 15 * kGrau;
        g.gSentidoHelice2 = "Direita";  // the wheel's hand
        g.gSentidoHelice1 = "Esquerda";  // the shaving cutter's
        g.gEspessura1 = 3.2f;
        g.gEspessura2 = 3.1f;
        g.gDiametroY = 78.5f;
        gOpcoes.gOpcaoConjugado = 0;
        gOpcoes.gFuncaoRoda = 0;
        gOpcoes.gFuncaoShaving = 0;
        WindowRegistry::instance().show("frmResultGeral");
        test::ativa("frmResultGeral");
        semMensagens("result");
        Window* r = test::janela("frmResultGeral");
        QStringList tela;
        for (int i : {0, 4, 5})
            tela << r->label("lblResultValor", i)->text();
        // The linear value on screen is a length: the angle times the base radius.
        const double rb = 2 * 73 / std::cos(15 * kGrau) *
                          std::cos(std::atan(std::tan(20 * kGrau) / std::cos(15 * kGrau))) / 2;
        QCOMPARE(tela[1], QString::fromStdString(num::formatMask(gResGer.gComprimentoRolamento * rb, "####0.000")));
        const QString t = imprimeDaBarra();
        confere(t, tela);
        confere(t, {u8("Engrenagens cilíndricas - Diâmetros conjugados"),
                    u8("Diâmetro conjugado e valor de desenvolvimento"), "Shaving", u8("15°00'00\"E"),
                    u8("Valor de desenvolvimento linear"), u8("Valor de desenvolvimento angular"), "78.500",
                    "Zarvell - Folha 1 de 1"});
        QCOMPARE(t.count(QChar('\f')), 1);
        semMensagens("print");
    }

    // The pattern window's print: the chart of the driven wheel under the
    // header of its pattern, one page; a chart without height says so and
    // prints the page without it.
    void patternWindowPrintsTheChartOfTheWheelShown()
    {
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = "0";
        auto& g = gGeo;
        g.gNumDentes1 = g.gNumDentes2 = 20;
        g.gModuloNormal = 2;
        g.gAnguloPressao = 20 * kGrau;
        g.gAnguloPressaoT = g.gAnguloPressao;
        g.gDiamRef1 = g.gDiamRef2 = 40;
        g.gRaioBase1 = g.gRaioBase2 = static_cast<float>(20 * std::cos(20 * 3.141592654 / 180));
        g.gDiamUtilPe1 = g.gDiamUtilPe2 = 38;
        g.gDiamUtilCab1 = g.gDiamUtilCab2 = 43.5f;
        g.gLargura1 = g.gLargura2 = 20;
        gDadosTol.gQualidade = 7;
        for (int i = 0; i <= 17; ++i) sCalculaDesvio(i, 7);
        gDadosTol.gAjusteResult3 = gDadosTol.gAjusteResult4 = 0.07f;
        gDadosTol.gArranjoAlivios = 0;
        Window* p = WindowRegistry::instance().show("frmPadraoEv");
        QVERIFY(p);
        p->button("cmdRoda")->click();
        QCOMPARE(p->label("lblTitulo")->text(), QString("Movida"));
        p->option("optPadrao", 6)->click();
        const int padrao = gDadosTol.gPadraoEvAplicado2;
        QCOMPARE(padrao, 6);
        const QString t = imprime([p] { p->button("cmdPadraoImprimir")->click(); });
        confere(t, {u8("Padrão de evolvente nº 6"), "Escala na abscissa = ", "Escala na ordenada = ",
                    "Zarvell - Folha 1 de 1"});
        QVERIFY(!t.contains(u8("Roda motora:")));
        QCOMPARE(t.count(QChar('\f')), 1);
        QCOMPARE(gEstado.gImprimePadraoEv, int16_t(0));
        semMensagens("print");

        // The report window closed without printing ends the request: the
        // next Print is the module's report.
        p->button("cmdPadraoImprimir")->click();
        QCOMPARE(gEstado.gImprimePadraoEv, int16_t(-1));
        test::janela(report::kFrmSelecPrintCCC)->button("cmdCancela")->click();
        flush();
        QCOMPARE(gEstado.gImprimePadraoEv, int16_t(0));

        // No active profile: the message, the page without the chart.
        g.gDiamUtilPe2 = 43.5f;
        const QString vazio = imprime([p] { p->button("cmdPadraoImprimir")->click(); });
        confere(vazio, {"Zarvell - Folha 1 de 1"});
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));
        QVERIFY(env_->messages->shown[0].text.find("não foi impresso") != std::string::npos);
    }
};

ZARV_WINDOW_TEST(PairReports, PairReportsTest);

#include "tst_PairReports.moc"
