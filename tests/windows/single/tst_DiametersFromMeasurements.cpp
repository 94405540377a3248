// The diameters module's three options that start from a measurement: the tip
// diameter from the tip thickness (option 3), from the dimension over tips
// (option 12) and the root diameter from the dimension over roots (option 13).
// Each is walked from the toolbar through its menu and dialogs, the values
// typed with the keyboard and OK clicked, to the common result window; the
// dialogs of the measurements show this module's limits and titles; the result
// is checked against the gear formulas worked out here; the report is printed
// to a PDF and read back; Save and Open give every text back.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest/QtTest>

#include <cmath>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/ResultGeralTexts.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/report/ReportPdf.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

constexpr double kPiRef = 3.14159265358979;
double inv(double a) { return std::tan(a) - a; }

QString rotulo(int i) { return test::textoVisto(test::janela("frmD")->label("lblCxDados", i)); }
QString resultado(int i) { return test::janela("frmResultGeral")->label("lblResultValor", i)->text(); }

} // namespace

class DiametersFromMeasurementsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // The module's button, the option in its menu, OK.
    void inicia(int opcao)
    {
        app::tbrToolbarButtonClick(14);
        test::ativa("frmDFuncao");
        test::clica(test::janela("frmDFuncao")->option("optDOpcoes", opcao));
        test::clica(test::janela("frmDFuncao")->button("cmdDFuncao"));
        QCOMPARE(int(gOpcoes.gOpcaoDiametros), opcao);
    }

    // The measurement dialog of this module: one field, no wheel heads, the
    // limits frame without a wheel, the limits as given.
    void confereDialogo(const char* nome, const char* inferior, const char* superior)
    {
        InputDialog* d = test::dialogo(nome);
        QVERIFY2(d, nome);
        test::ativa(nome);
        d->field(0)->setFocus();
        QVERIFY(!d->fieldVisible(1));
        QCOMPARE(test::textosCortados(nome), QStringList());
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo"));
        QCOMPARE(d->limitText(0), QString(inferior));
        QCOMPARE(d->limitText(1), QString(superior));
        QVERIFY(env_->messages->shown.empty());
        if (std::string(nome) != "frmEspCab") {  // a dimension of 0 is no value: the field stays empty
            for (const char* zero : {"0", "."}) {
                QTest::keyClicks(d->field(0), zero);
                QVERIFY2(d->fieldText(0).isEmpty(), zero);
            }
        }
    }

    // Print from the toolbar to a PDF: its text.
    QString imprime()
    {
        test::ImpressoraPdf pdf;
        app::tbrToolbarButtonClick(6);
        Window* w = test::janela(report::kFrmSelecPrintCCC);
        if (!w)
            return {};
        test::clica(w->button("cmdPrintOk"));
        return pdf.impresso() ? pdf.texto() : QString();
    }

    // The report, then Save and a fresh program that opens the file: the data
    // box and the result window come back text for text.
    void imprimeSalvaEReabre(const QStringList& noRelatorio, int rotulos)
    {
        test::ativa("frmResultGeral");
        QStringList caixa;
        for (int i = 0; i < rotulos; ++i)
            caixa << rotulo(i);
        const QStringList textos = test::textosResultado();
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            const QString t = imprime();
            QVERIFY2(t.contains(QString::fromUtf8("Engrenagens cilíndricas - Diâmetros")), qPrintable(t));
            for (const QString& s : noRelatorio)
                QVERIFY2(t.contains(s), qPrintable(s));
        }
        QVERIFY(env_->salvaEAbre("medida.dia", "Diametros"));
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        QVERIFY(test::janela("frmResultGeral"));
        test::ativa("frmResultGeral");
        QCOMPARE(test::textosResultado(), textos);
        for (int i = 0; i < rotulos; ++i)
            QCOMPARE(rotulo(i), caixa.at(i));
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // Option 12: z 21, dimension over tips 65, transverse chordal tip
    // thickness 2: da = 2 sqrt((s/2)^2 + g^2), g = (M - s sin(90°/z)) / 2 / cos(90°/z).
    void tipDiameterFromTheDimensionOverTips()
    {
        inicia(12);
        env_->respondeSemMensagens({"frmZ", "21"});
        confereDialogo("frmDimCristas", "1.000", "25000.000");
        QVERIFY(test::dialogo("frmDimCristas")->label("lblCristasTexto1")->text().isEmpty());
        env_->respondeSemMensagens({"frmDimCristas", "65"});
        QCOMPARE(rotulo(2), QString("65.00"));
        QVERIFY(test::janela("frmD")->button("cmdDAltera", 2)->isEnabled());
        QCOMPARE(gDadosProjeto[36], std::string("65"));
        // Int(65 pi / 8) + 0.01 - 0.001.
        confereDialogo("frmEspCab", "0.000", "25.009");
        QCOMPARE(test::dialogo("frmEspCab")->titleLabel()->text(),
                 QString::fromUtf8("Espessura cordal transversal da cabeça do dente:"));
        QVERIFY(!test::dialogo("frmEspCab")->label("lblNota", 0)->isVisible());
        env_->respondeSemMensagens({"frmEspCab", "2"});
        QCOMPARE(rotulo(3), QString("2.000"));
        QVERIFY(test::janela("frmD")->button("cmdDAltera", 3)->isEnabled());
        QVERIFY(test::janela("frmResultGeral") && test::janela("frmResultGeral")->isVisible());
        const double h = kPiRef / 2 / 21, g = (65 - 2 * std::sin(h)) / 2 / std::cos(h);
        const double da = 2 * std::sqrt(1 + g * g);
        QCOMPARE(resultado(0), QString::number(da, 'f', 3));
        QCOMPARE(resultado(0), QString("65.063"));
        imprimeSalvaEReabre({"Dimensão sobre cristas", "65.000", "65.063"}, 4);
    }

    // Option 13: z 21, dimension over roots 70: df = 70 / cos(90°/21).
    void rootDiameterFromTheDimensionOverRoots()
    {
        inicia(13);
        env_->respondeSemMensagens({"frmZ", "21"});
        confereDialogo("frmDimRaizes", "1.0", "25000.0");
        env_->respondeSemMensagens({"frmDimRaizes", "70"});
        QVERIFY(!test::janela("frmDimRaizes"));  // the input dialogs are closed
        QCOMPARE(rotulo(2), QString("70.00"));
        QVERIFY(test::janela("frmD")->button("cmdDAltera", 2)->isEnabled());
        QCOMPARE(gDadosProjeto[156], std::string("70"));
        QVERIFY(test::janela("frmResultGeral") && test::janela("frmResultGeral")->isVisible());
        QCOMPARE(resultado(0), QString::number(70 / std::cos(kPiRef / 2 / 21), 'f', 3));
        QCOMPARE(resultado(0), QString("70.196"));
        imprimeSalvaEReabre({"Dimensão sobre raízes", "70.000", "70.196"}, 3);
    }

    // Option 3: a spur wheel z 25, mn 2, 20°; the tip thickness is the
    // circular normal one, at most the thickness at the base circle; the tip
    // diameter is where the involute tooth is that thick.
    void tipDiameterFromTheTipThickness()
    {
        inicia(3);
        env_->respondeSemMensagens({"frmZ", "25"});
        env_->respondeSemMensagens({"frmmodnorm", "2"});
        env_->respondeSemMensagens({"frmAngHelice", "0"});
        env_->respondeSemMensagens({"frmAngPressao", "20"});
        env_->respondeSemMensagens({"frmEspessura", "3.3"});
        const double an = 20 * kPiRef / 180, d = 50, db = d * std::cos(an), sn = 3.3;
        const double naBase = db * (sn / d + inv(an));  // the tooth at the base circle
        confereDialogo("frmEspCab", "0.000", QString::number(naBase - 0.001, 'f', 3).toUtf8().constData());
        QCOMPARE(test::dialogo("frmEspCab")->titleLabel()->text(),
                 QString::fromUtf8("Espessura circular normal da cabeça do dente:"));
        env_->respondeSemMensagens({"frmEspCab", "0.8"});
        QCOMPARE(rotulo(5), QString("3.300"));
        QCOMPARE(rotulo(6), QString("0.800"));
        QVERIFY(test::janela("frmD")->button("cmdDAltera", 6)->isEnabled());
        QCOMPARE(gDadosProjeto[85], std::string("0.8"));
        QVERIFY(test::janela("frmResultGeral") && test::janela("frmResultGeral")->isVisible());
        // The thickness at the diameter shown is the one typed.
        const double da = resultado(0).toDouble(), aa = std::acos(db / da);
        QVERIFY2(std::fabs(da * (sn / d + inv(an) - inv(aa)) - 0.8) < 2e-3, qPrintable(resultado(0)));
        imprimeSalvaEReabre({"Espessura circular normal de cabeça", "0.800", resultado(0)}, 7);
    }
};

ZARV_WINDOW_TEST(DiametersFromMeasurements, DiametersFromMeasurementsTest);

#include "tst_DiametersFromMeasurements.moc"
