// The reports of the single-quantity modules as the user prints them: the
// result window computed, Print on the toolbar, "&Imprimir" in the report
// window, the PDF read back with pdftotext. The sheet shows the title of
// the module, the result window's values and "Folha 1 de 1".
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantitySetups.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/report/ReportPdf.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

constexpr float kGrau = static_cast<float>(3.141592654 / 180);

void par(float beta) { test::parDeslocado(beta); }

// The values of the given rows of the result window.
QStringList valores(std::initializer_list<int> linhas)
{
    QStringList l;
    for (int i : linhas)
        l << test::janela("frmResultGeral")->label("lblResultValor", i)->text();
    return l;
}

// A measurement module over the spur pair with the thickness allowance
// 0.05 and tolerance 0.04; its option and measure are the test's.
void dadosDeMedicao(const char* modulo)
{
    gModulo = modulo;
    par(0);
    gDadosTol.gAfastamentoAsne = 0.05f;
    gDadosTol.gTolerEspes = 0.04f;
}

} // namespace

class SingleQuantityReportsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // Print from the toolbar to a PDF; the text of the PDF.
    QString imprime()
    {
        test::ImpressoraPdf pdf;
        app::tbrToolbarButtonClick(6);  // Print
        Window* w = test::janela(report::kFrmSelecPrintCCC);
        if (w == nullptr)
            return {};
        w->button("cmdPrintOk")->click();
        if (!pdf.impresso())
            return {};
        return pdf.texto();
    }

    // The result window activated and printed: one sheet with the module's
    // title, the values of the given rows and each of `textos`, and no
    // message; `folha` receives the text for a test's further checks.
    void imprimeEConfere(std::initializer_list<int> linhas, const char* titulo,
                         std::initializer_list<const char*> textos, QString* folha = nullptr)
    {
        test::ativa("frmResultGeral");
        const QStringList resultados = valores(linhas);
        const QString t = imprime();
        QVERIFY2(!t.isEmpty(), "a PDF was printed");
        QVERIFY2(t.contains(QString::fromUtf8(titulo)), titulo);
        for (const QString& v : resultados) {
            QVERIFY(!v.isEmpty());
            QVERIFY2(t.contains(v), qPrintable(v));
        }
        QVERIFY(t.contains("Zarvell - Folha 1 de 1"));
        QCOMPARE(t.count(QChar('\f')), 1);
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        for (const char* s : textos)
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        if (folha)
            *folha = t;
    }

private slots:
    void init()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; scripts/setup.sh installs it");
        env_ = std::make_unique<test::RealProjectWindows>();
    }
    void cleanup() { env_.reset(); }

    void diameterReport()
    {
        gModulo = "Diametros";
        par(15 * kGrau);
        gOpcoes.gOpcaoDiametros = 2;
        WindowRegistry::instance().show("frmResultGeral");
        QString t;
        imprimeEConfere({0, 1}, "Engrenagens cilíndricas - Diâmetros", {"Diâmetro de cabeça superior"}, &t);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(t.contains(QString::fromUtf8("15°00'00\" D")) || t.contains(QString::fromUtf8("15°00'00\" E")));
    }

    void angleReport()
    {
        test::calculoDeAngulos();
        imprimeEConfere({1}, "Engrenagens cilíndricas - Ângulos", {"Âng de perfil transv"});
    }

    void profileShiftReport()
    {
        gModulo = "DeslPerfil";
        par(0);
        gOpcoes.gOpcaoDesloc = 6;
        gGeo.gEspessura1 = 3.3f;
        gDadosTol.gAfastamentoAsne = 0.05f;  // as frmAfastamento leaves it
        gDadosTol.gAfastamentoSup = 50;
        test::calculaComoNosPassos("DeslPerfil");
        // 0.050: the allowance in mm as typed.
        imprimeEConfere({0, 4}, "Engrenagens cilíndricas - Deslocamento do perfil",
                        {"Afastamento na espes do dente", "0.050"});
    }

    void thicknessReport()
    {
        dadosDeMedicao("Espes");
        gOpcoes.gOpcaoEspes = 0;
        test::calculaComoNosPassos("Espes");
        imprimeEConfere({0, 1, 2}, "Engrenagens cilíndricas - Espessura do dente",
                        {"Espessura circular normal teórica"});
    }

    void spanReport()
    {
        dadosDeMedicao("DimW");
        gOpcoes.gOpcaoDimW = 0;
        gGeo.gKMedido = 3;
        test::calculaComoNosPassos("DimW");
        imprimeEConfere({0, 1, 2, 4, 5}, "Engrenagens cilíndricas - Dimensão W (sobre dentes)",
                        {"Larg mín do dentado para medição"});
    }

    void overBallReport()
    {
        dadosDeMedicao("DimM");
        gOpcoes.gOpcaoDimM = 0;
        gGeo.gDiamEsfera = 3.5f;
        test::calculaComoNosPassos("DimM");
        imprimeEConfere({0, 1, 2}, "Engrenagens cilíndricas - Dimensão M (sobre esferas)",
                        {"Diâm do ponto de tang no flanco teor"});
    }

    void machiningTimeReport()
    {
        gModulo = "Tempo";
        par(15 * kGrau);
        gGeo.gLarguraDentado = 20;
        gGeo.gLargura1 = 25;
        gDadosTempo.gOperacaoTempo = 2;
        gDadosTempo.gDirecaoMesa = 1;
        gDadosTempo.gAvancoTempoS = 100;
        gDadosTempo.gQuantidadeTempo = 4;
        WindowRegistry::instance().show("frmResultGeral");
        QString t;
        imprimeEConfere({0}, "Engrenagens cilíndricas - Tempo de usinagem",
                        {"Tempo em operação de rasqueteamento (shaving) longitudinal"}, &t);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!gResGer.gTextoAngulo3.empty());
        QVERIFY(t.contains(QString::fromStdString(gResGer.gTextoAngulo3)));
    }

    // The fit report: both sheets, the second with the fit window's values.
    void fitReport()
    {
        gModulo = "Ajuste";
        par(0);
        gGeo.gDistCentros = 60;
        gGeo.gLarguraDentado = 20;
        gDadosTol.gQualidade = 7;
        gDadosAjuste.gDistMancais = 100;
        gEntCap.gTemperaturaRodas = 50;
        WindowRegistry::instance().show("frmResultAjuste");
        test::ativa("frmResultAjuste");
        const QString espessura = test::janela("frmResultAjuste")->label("lblAjuste", 0)->text();
        QVERIFY(!espessura.isEmpty());
        const QString t = imprime();
        QVERIFY2(!t.isEmpty(), "a PDF was printed");
        for (const char* s : {"Engrenagens cilíndricas - Ajuste das engrenagens", "Sumário", "1. Características geométricas",
                              "Distância entre mancais", "100.000", "2. Temperaturas", "3. Materiais",
                              "Zarvell - Folha 1 de 2", "Zarvell - Folha 2 de 2"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        QVERIFY(t.contains(espessura));
        QCOMPARE(t.count(QChar('\f')), 2);
    }

    void contactRatioReport()
    {
        test::dadosDeRecobrimento();
        test::calculaComoNosPassos("Recobrim");
        imprimeEConfere({0, 1, 2}, "Engrenagens cilíndricas - Graus de recobrimento", {"Comprimento de contato"});
    }
};

ZARV_WINDOW_TEST(SingleQuantityReports, SingleQuantityReportsTest);

#include "tst_SingleQuantityReports.moc"
