// The tolerance results of the pair modules over the real registry: after a
// complete geometry ("cgc") and a load-capacity run ("ccc") the selector's
// "Tolerâncias" and "Desvios" tabs show frmResultTol and frmResultDes with
// the core's values for both wheels; the lists and check boxes recompute;
// the keys move between the result windows; the family, relief, pattern and
// backlash-factor windows open from them and close with the result windows.
#include <QCheckBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <cmath>

#include "core/app/Appearance.h"
#include "core/pair/Qualidade.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/ParExemplo.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/Measurements.h"
#include "core/math/PairGeometry.h"
#include "core/math/PairGeometryFixture.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/tolerances/GearDeviations.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "core/workflow/NavigationHost.h"
#include "support/Recording.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

QString texto(const char* j, const char* c, int i = -1)
{
    Window* w = test::janela(j);
    QLabel* l = w ? w->label(c, i) : nullptr;
    return l ? l->text() : QString("<%1.%2(%3) missing>").arg(j, c).arg(i);
}
// The visible controls of a window that reach beyond their parent's area.
QStringList foraDoLugar(Window* w)
{
    QStringList fora;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        QWidget* pai = c->parentWidget();
        if (!c->isVisibleTo(w) || c->objectName().isEmpty() || !pai || c->isWindow()) continue;
        if (!pai->rect().contains(c->geometry())) fora << c->objectName();
    }
    return fora;
}

QString mm(double v) { return QString::fromStdString(num::formatMask(v, "#0.000")); }
void aba(const char* opcao)
{
    platform::windows().selectOption("frmSelecaoRes", opcao, -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
void tecla(const char* nome, Qt::Key k)
{
    QTest::keyClick(test::janela(nome), k);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
void clica(QAbstractButton* b)
{
    b->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

SaidaGeometria calculaPar() { return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida; }

// The helical pair of the complete geometry, through the quality dialog's grade.
void parCGC(int qualidade)
{
    test::carregaParHelicoidal();
    gPastas.gSetupCGC[6] = "6";  // master-wheel quality
    QCOMPARE(dialogs::sAplicaQualidade(qualidade, false, calculaPar).fim, dialogs::FimQualidade::ResultadoGeometria);
}

// The master-wheel combination of composite row 13 + i at quality q:
// the root of the sum of the squares of the master's value and the base copy.
std::array<float, 2> combinado(int i, int q)
{
    double m = 0, d1 = 0, d2 = 0;
    sClasseModulo(m);
    sClasseDiametro(gGeo.gDiamRef1, d1);
    sClasseDiametro(gGeo.gDiamRef2, d2);
    float v1 = 0, v2 = 0;
    if (i == 0) sTolDesvio13(m, static_cast<float>(d1), static_cast<float>(d2), q, v1, v2);
    else sTolDesvio16(m, static_cast<float>(d1), static_cast<float>(d2), q, v1, v2);
    const auto& t = gDadosTol;
    const float b1 = i == 0 ? t.gBaseCompostoRadial1 : t.gBaseSaltoTangencial1;
    const float b2 = i == 0 ? t.gBaseCompostoRadial2 : t.gBaseSaltoTangencial2;
    return {std::sqrt(v1 * v1 + b1 * b1), std::sqrt(v2 * v2 + b2 * b2)};
}

} // namespace

class PairToleranceResultsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { env_.reset(); }

    // "cgc" at quality 8: the tolerance window with its lists at their
    // defaults, a series chosen by hand and "Padrão", the backlash factors.
    void toleranceWindowOfTheCompleteGeometry()
    {
        parCGC(8);
        aba("optResTol");
        Window* w = test::janela("frmResultTol");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString::fromUtf8(" Resultados   -   Tolerâncias"));
        QCOMPARE(gEstado.gJanelaResultado, std::string("6"));
        // Quality 8: both series at "26", the js list 7..10 at "8".
        QCOMPARE(w->list("lstClasse1")->currentItem()->text(), QString("26"));
        QCOMPARE(w->list("lstClasse2")->currentItem()->text(), QString("26"));
        QCOMPARE(w->list("lstAa")->count(), 4);
        QCOMPARE(w->list("lstAa")->item(0)->text(), QString("7"));
        QCOMPARE(w->list("lstAa")->currentItem()->text(), QString("8"));
        QCOMPARE(int(gDadosTol.gClasseIso), 8);
        QCOMPARE(gDadosTol.gSerieAaManual, int16_t(-1));
        // Both wheels' values are the core's.
        const auto& t = gDadosTol;
        QVERIFY(t.gTolEspessura[0] > 0 && t.gTolEspessura[1] > 0);
        QCOMPARE(texto("frmResultTol", "lblValor1", 0), mm(-t.gTolDiamCabeca1));
        QCOMPARE(texto("frmResultTol", "lblValor2", 0), mm(-t.gTolDiamCabeca2));
        QCOMPARE(texto("frmResultTol", "lblValor1", 4), mm(-t.gTolEspessura[0] / 1000.0));
        QCOMPARE(texto("frmResultTol", "lblValor2", 4), mm(-t.gTolEspessura[1] / 1000.0));
        QCOMPARE(texto("frmResultTol", "lblValor1", 5), mm(-t.gTolDimW1));
        QCOMPARE(texto("frmResultTol", "lblValor2", 6), mm(-t.gTolDimM2));
        QVERIFY(t.gTolDimW1 > 0 && t.gTolDimM2 > 0);
        QCOMPARE(texto("frmResultTol", "lblAa"), QString::fromStdString(fTextoAa()));
        QVERIFY(texto("frmResultTol", "lblAa").startsWith("js 8    ±"));
        QCOMPARE(texto("frmResultTol", "lblJogoMin", 0), mm(gDadosAjuste.gJogoMin[6]));
        QCOMPARE(texto("frmResultTol", "lblJogoMax", 1), mm(gDadosAjuste.gJogoMax[4]));
        QVERIFY(!w->label("imgJogomin")->property("picture").toString().isEmpty());

        // A series chosen by hand: stored, recomputed, shown.
        const int16_t antes = t.gTolEspessura[0];
        w->list("lstClasse1")->setCurrentRow(8);  // series 29
        QCOMPARE(int(t.gClasseTolerancia1), 29);
        QCOMPARE(gDadosProjeto[286], std::string("29"));
        QVERIFY(t.gTolEspessura[0] > antes);
        QCOMPARE(texto("frmResultTol", "lblValor1", 4), mm(-t.gTolEspessura[0] / 1000.0));
        w->list("lstAa")->setCurrentRow(3);
        QCOMPARE(int(gDadosTol.gClasseIso), 10);
        QCOMPARE(gDadosProjeto[288], std::string("3"));
        QVERIFY(texto("frmResultTol", "lblAa").startsWith("js 10    ±"));
        clica(w->button("cmdPadrao"));
        QCOMPARE(w->list("lstClasse1")->currentItem()->text(), QString("26"));
        QCOMPARE(w->list("lstAa")->currentRow(), 1);
        QCOMPARE(t.gTolEspessura[0], antes);
        QCOMPARE(texto("frmResultTol", "lblValor1", 4), mm(-antes / 1000.0));

        // The backlash factors: shown over the window; their OK shows the backlash again.
        gDadosProjeto[79] = "";
        const float elasticidade = gDadosAjuste.gElasticidade;
        clica(w->button("cmdJogo"));
        Window* f = test::janela("frmJogoFlancos");
        QVERIFY(f && f->isVisible());
        // Without a load-capacity run the field admits only 0: it offers no
        // 0.001 and shows the calculation's elasticity (0: left empty).
        QCOMPARE(f->textBox("txtElasticidade")->text(), QString());
        QCOMPARE(gDadosAjuste.gElasticidade, elasticidade);
        f->textBox("txtCruzamento")->setText("0.050");
        clica(f->button("cmdJogoOk"));
        QVERIFY(!test::janela("frmJogoFlancos"));
        QCOMPARE(texto("frmResultTol", "lblJogoMin", 0), mm(gDadosAjuste.gJogoMin[6]));
        QCOMPARE(texto("frmResultTol", "lblJogoMax", 0), mm(gDadosAjuste.gJogoMax[6]));

        // The keys: F4 goes to the data box; the right arrow to the deviations, left back to the geometry.
        tecla("frmResultTol", Qt::Key_Right);
        QVERIFY(!test::janela("frmResultTol"));
        QVERIFY(test::janela("frmResultDes"));
        QCOMPARE(gEstado.gJanelaResultado, std::string("5"));
        tecla("frmResultDes", Qt::Key_Left);
        QVERIFY(test::janela("frmResultTol"));
        tecla("frmResultTol", Qt::Key_Left);
        QVERIFY(!test::janela("frmResultTol"));
        QVERIFY(test::janela("frmResultGeo"));
        QCOMPARE(gEstado.gJanelaResultado, std::string("4"));
    }

    // "cgc": the backlash factors window shows the inputs the tab's backlash
    // was worked with, so its "&OK" without a change leaves every figure of
    // the tab as the first calculation gave it (the elasticity the field
    // shows, the driving wheel's material as the window selects it).
    void backlashFactorsShowTheInputsOfTheResults()
    {
        parCGC(7);
        aba("optResTol");
        Window* w = test::janela("frmResultTol");
        QVERIFY2(w, "frmResultTol");
        auto figuras = [w] {
            QStringList l;
            for (int g = 0; g < 2; ++g)
                l << w->label("lblJogoMin", g)->text() << w->label("lblJogoMax", g)->text();
            return l;
        };
        const QStringList antes = figuras();
        const auto minAntes = gDadosAjuste.gJogoMin, maxAntes = gDadosAjuste.gJogoMax;
        test::clica(w->button("cmdJogo"));
        QVERIFY2(test::esperaPor([] { return test::visivel("frmJogoFlancos"); }, "frmJogoFlancos", "shown"),
                 "frmJogoFlancos");
        test::ativa("frmJogoFlancos");
        Window* f = test::janela("frmJogoFlancos");
        QCOMPARE(f->textBox("txtElasticidade")->text(), QString());
        test::clica(f->button("cmdJogoOk"));
        QVERIFY2(!test::janela("frmJogoFlancos"), "frmJogoFlancos still open");
        QVERIFY(env_->messages->shown.empty());
        QCOMPARE(figuras(), antes);
        for (std::size_t i = 0; i < 9; ++i) {
            QCOMPARE(gDadosAjuste.gJogoMin[i], minAntes[i]);
            QCOMPARE(gDadosAjuste.gJogoMax[i], maxAntes[i]);
        }
    }

    // "cgc" 20/40, mn 3, x 0.2/0.1: the geometry raised a wheel's ball until
    // its M cleared the tip; the tab's AMd of each wheel is taken over the
    // ball its M was computed with, so both wheels show a like tolerance.
    void dimensionOverBallsToleranceOverItsOwnBall()
    {
        test::carregaParHelicoidal();
        auto& g = gGeo;
        g.gNumDentes2 = 40;
        g.gAnguloHelice = 0;
        g.gDesloc1 = 0.2f;
        g.gDesloc2 = 0.1f;
        test::completaParComCremalheiraBasica();
        // A tip of wheel 2 above its M over the ball of the table (128.03 over 5.25).
        g.gDiamCabeca2 = g.gDiamUtilCab2 = g.gDiamCabeca2Ant = 128.2f;
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
        sDistCentrosFuncionamento(g.gAnguloHelice, g.gAnguloPressao, g.gModuloNormal);
        gPastas.gSetupCGC[6] = "6";
        QCOMPARE(dialogs::sAplicaQualidade(8, false, calculaPar).fim, dialogs::FimQualidade::ResultadoGeometria);
        double bola1 = 0, bola2 = 0;
        sDiamEsfera(g.gDesloc1, g.gNumDentes1, bola1, g.gAnguloHelice, g.gAnguloPressao);
        sDiamEsfera(g.gDesloc2, g.gNumDentes2, bola2, g.gAnguloHelice, g.gAnguloPressao);
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
        QVERIFY2(g.gDimM1 != bola1 || g.gDimM2 != bola2, "the geometry raised a ball");
        aba("optResTol");
        QVERIFY(test::janela("frmResultTol"));
        const auto& t = gDadosTol;
        const float bolas[2] = {g.gDimM1, g.gDimM2};
        const float md[2] = {g.gDimMd1, g.gDimMd2};
        const float sn[2] = {g.gEspessura1, g.gEspessura2};
        const double z[2] = {g.gNumDentes1, g.gNumDentes2}, d[2] = {g.gDiamRef1, g.gDiamRef2};
        const char* rotulos[2] = {"lblValor1", "lblValor2"};
        for (int i = 0; i < 2; ++i) {
            const float sMin = sn[i] - t.gTolEspessura[i] / 1000.0f;
            const double m = fDimM(g.gAnguloHelice, sMin, z[i], d[i], bolas[i], "Ext");
            const double amd = -num::roundDecimals(static_cast<double>(md[i]) - static_cast<float>(m), 3);
            QCOMPARE(texto("frmResultTol", rotulos[i], 6), mm(amd));
            QVERIFY2(amd < 0 && amd > -0.2, qPrintable(texto("frmResultTol", rotulos[i], 6)));
        }
    }

    // "cgc": the deviation window with both wheels, the master-wheel boxes,
    // the description line, the family window and the pattern window, whose
    // choice for wheel 2 survives a new opening from this window.
    void deviationWindowOfTheCompleteGeometry()
    {
        parCGC(7);
        aba("optResDes");
        Window* w = test::janela("frmResultDes");
        QVERIFY(w);
        QCOMPARE(gEstado.gJanelaResultado, std::string("5"));
        QCOMPARE(texto("frmResultDes", "lblGeomTit", 4), QString("Motora"));
        QCOMPARE(texto("frmResultDes", "lblGeomTit", 5), QString("Movida"));
        for (int r = 0; r <= 16; ++r) {
            QCOMPARE(texto("frmResultDes", "lblToler", r), mm(fValorDesvio(r, 1)));
            QCOMPARE(texto("frmResultDes", "lblToler", 18 + r), mm(fValorDesvio(r, 2)));
        }
        QVERIFY(gDadosTol.gFf1 > 0 && gDadosTol.gFp2 > gDadosTol.gFp1);  // the larger wheel, the larger fp
        QCOMPARE(texto("frmResultDes", "lblToler", 17), QString("Visual"));
        QCOMPARE(texto("frmResultDes", "lblToler", 35), QString("Visual"));
        QCOMPARE(texto("frmResultDes", "lblFamilia", 0), QString::fromStdString(fRotuloPadrao(7)));
        QVERIFY(w->button("cmdPadroes")->isEnabled());

        // Check1(0): the master wheel (quality 6 of the setup) combined into row 13 of both wheels.
        const QString base1 = texto("frmResultDes", "lblToler", 13);
        const QString base2 = texto("frmResultDes", "lblToler", 31);
        clica(w->check("Check1", 0));
        const auto c = combinado(0, 6);
        QCOMPARE(int(gDadosTol.gQualidadeMaster), 6);
        QCOMPARE(texto("frmResultDes", "lblToler", 13), mm(c[0]));
        QCOMPARE(texto("frmResultDes", "lblToler", 31), mm(c[1]));
        QVERIFY(texto("frmResultDes", "lblToler", 13) != base1);
        QCOMPARE(gDadosProjeto[304], std::string("1"));
        QCOMPARE(int(gDadosTol.gOpcoesPadraoEv[0]), 1);
        clica(w->check("Check1", 3));
        const auto c3 = combinado(3, 6);
        QCOMPARE(texto("frmResultDes", "lblToler", 34), mm(c3[1]));
        clica(w->check("Check1", 0));
        QCOMPARE(texto("frmResultDes", "lblToler", 13), base1);
        QCOMPARE(texto("frmResultDes", "lblToler", 31), base2);
        QCOMPARE(gDadosProjeto[304], std::string("0"));
        // The window built afresh keeps the tick of box 3 and its combination.
        aba("optResGeo");
        aba("optResDes");
        w = test::janela("frmResultDes");
        QVERIFY(w->check("Check1", 3)->isChecked());
        QVERIFY(!w->check("Check1", 0)->isChecked());
        QCOMPARE(texto("frmResultDes", "lblToler", 34), mm(c3[1]));

        // The description of the notation under the mouse; the empty frame clears it.
        QLabel* notacao = w->label("Label10", 1);
        QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(notacao, &entra);
        QCOMPARE(texto("frmResultDes", "lblDescricao"), QString("Desvio angular do perfil evolvente"));
        QGroupBox* quadro = w->frame("Frame4");
        const QPoint vazio(quadro->width() - 4, quadro->height() - 6);
        QVERIFY(!quadro->childAt(vazio));
        QMouseEvent move(QEvent::MouseMove, QPointF(vazio), quadro->mapToGlobal(QPointF(vazio)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(quadro, &move);
        QCOMPARE(texto("frmResultDes", "lblDescricao"), QString());

        // The family window: its OK marks this window.
        clica(w->button("cmdFamiliaTol"));
        Window* fam = test::janela("frmFamilia");
        QVERIFY(fam && fam->isVisible());
        fam->check("chkL")->click();
        fam->option("optL", 1)->click();
        fam->list("lstL")->setCurrentRow(5);  // quality 8
        clica(fam->button("cmdFamiliaAplicar"));
        QVERIFY(!test::janela("frmFamilia"));
        QCOMPARE(texto("frmResultDes", "lblFamilia", 13), QString("L8B"));
        QCOMPARE(w->label("imaTol", 13)->property("picture").toString(), QString("\\Pe3.ico"));
        QCOMPARE(texto("frmResultDes", "lblToler", 0), mm(fValorDesvio(0, 1)));

        // Reliefs, then the pattern window: a pattern for wheel 2, applied and closed ...
        clica(w->button("cmdPadroes"));
        QVERIFY(test::janela("frmAlivios"));
        clica(test::janela("frmAlivios")->button("cmdAliviosOk"));
        Window* p = test::janela("frmPadraoEv");
        QVERIFY(p);
        clica(p->button("cmdRoda"));
        QCOMPARE(p->label("lblTitulo")->text(), QString("Movida"));
        int escolhido = -1;
        for (int i = 6; i >= 0 && escolhido < 0; --i)
            if (p->option("optPadrao", i)->isEnabled() && !p->option("optPadrao", i)->isChecked()) escolhido = i;
        QVERIFY(escolhido >= 0);
        p->option("optPadrao", escolhido)->click();
        clica(p->button("cmdAplicar"));
        QCOMPARE(int(gDadosTol.gPadraoEv2), escolhido);
        clica(p->button("cmdPadraoOk"));  // back to the deviation window
        QVERIFY(!test::janela("frmPadraoEv"));
        w = test::janela("frmResultDes");
        QVERIFY(w);
        // ... is still wheel 2's when the pattern window opens again from the deviation window.
        clica(w->button("cmdPadroes"));
        clica(test::janela("frmAlivios")->button("cmdAliviosOk"));
        p = test::janela("frmPadraoEv");
        QCOMPARE(p->label("lblTitulo")->text(), QString("Motora"));
        clica(p->button("cmdRoda"));
        QVERIFY(p->option("optPadrao", escolhido)->isChecked());
        QCOMPARE(int(gDadosTol.gPadraoEv2), escolhido);

        // Every window opened from the deviations closes with the result windows.
        clica(w->button("cmdFamiliaTol"));
        aba("optResTol");
        for (const char* nome : {"frmResultDes", "frmPadraoEv", "frmFamilia", "frmAlivios"})
            QVERIFY2(!test::janela(nome), nome);
        QVERIFY(test::janela("frmResultTol"));
        clica(test::janela("frmResultTol")->button("cmdJogo"));
        QVERIFY(test::janela("frmJogoFlancos"));
        aba("optResGeo");
        QVERIFY(!test::janela("frmJogoFlancos"));
        QVERIFY(!test::janela("frmResultTol"));
    }

    // The axis-crossing error of the backlash factors: a negative or a very
    // large entry is taken (the limits widen to hold it); 0 is refused with
    // the limits of the span class around the default.
    void crossingErrorOfTheBacklashFactors()
    {
        parCGC(8);
        aba("optResTol");
        test::clica(test::janela("frmResultTol")->button("cmdJogo"));
        test::ativa("frmJogoFlancos");
        QLineEdit* cruz = test::janela("frmJogoFlancos")->textBox("txtCruzamento");
        const struct { const char* digitado; float valor; const char* mostrado; } aceitos[] = {
            {"-0.5", -0.5f, "-0.500"}, {"5", 5.0f, "5.000"}};
        for (const auto& a : aceitos) {
            test::digitaEm(cruz, a.digitado);
            test::tecla(Qt::Key_Tab);
            QVERIFY2(env_->messages->shown.empty(), a.digitado);
            QCOMPARE(gDadosAjuste.gErroCruzamento, a.valor);
            QCOMPARE(cruz->text(), QString(a.mostrado));
            QVERIFY(!test::temFoco(cruz));
        }
        test::digitaEm(cruz, "0");
        test::tecla(Qt::Key_Tab);
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));
        const QString msg = QString::fromStdString(env_->messages->shown.back().text);
        QVERIFY2(msg.startsWith(QString::fromUtf8("O valor está fora dos limites permitidos. Máx. = 0.0")), qPrintable(msg));
        QVERIFY2(!msg.contains("5.000") && !msg.contains("-0.5"), qPrintable(msg));
        QVERIFY(cruz->text().isEmpty());
        QVERIFY(test::temFoco(cruz));
    }

    // "ccc": after the load-capacity run the deviation window shows the run's
    // deviations, the master quality comes from the module's setup, and F5
    // goes on to the safety factors.
    void deviationsAfterTheLoadCapacity()
    {
        test::montaParHelicoidalAco();
        gModulo = "ccc";
        gPastas.gSetup[18] = "5";
        QCOMPARE(dialogs::sAplicaQualidade(6, false, nullptr).fim, dialogs::FimQualidade::Router);
        QVERIFY(calculaCapacidadeCompleta(gEntCap.gPotenciaDeterminante).ok);
        aba("optResDes");
        Window* w = test::janela("frmResultDes");
        QVERIFY(w);
        for (int r : {0, 2, 6, 10, 16}) {
            QCOMPARE(texto("frmResultDes", "lblToler", r), mm(fValorDesvio(r, 1)));
            QCOMPARE(texto("frmResultDes", "lblToler", 18 + r), mm(fValorDesvio(r, 2)));
        }
        clica(w->check("Check1", 0));
        QCOMPARE(int(gDadosTol.gQualidadeMaster), 5);
        QCOMPARE(texto("frmResultDes", "lblToler", 31), mm(combinado(0, 5)[1]));
        aba("optResTol");
        QCOMPARE(texto("frmResultTol", "lblValor2", 4), mm(-gDadosTol.gTolEspessura[1] / 1000.0));
        tecla("frmResultTol", Qt::Key_F5);
        tecla("frmResultDes", Qt::Key_F5);
        QVERIFY(!test::janela("frmResultDes"));
        QVERIFY(test::janela("frmResultCS"));
        QCOMPARE(gEstado.gJanelaResultado, std::string("0"));
        tecla("frmResultCS", Qt::Key_Left);
        QVERIFY(test::janela("frmResultDes"));
    }

    // A pair beyond the tolerance tables is refused by both tabs with a
    // message; no window opens and nothing is looked up in class 0.
    void pairBeyondTheTablesIsRefused()
    {
        parCGC(7);
        aba("optResGeo");
        QVERIFY(test::janela("frmResultGeo"));
        gGeo.gDiamRef2 = 10500;
        gDadosTol.gTolEspessura = {0, 0};
        for (const char* opcao : {"optResTol", "optResDes"}) {
            env_->messages->shown.clear();
            aba(opcao);
            QCOMPARE(int(env_->messages->shown.size()), 1);
            QCOMPARE(env_->messages->shown[0].title, std::string("Atenção"));
            QVERIFY(!test::janela("frmResultTol") && !test::janela("frmResultDes") && !test::janela("frmResultGeo"));
        }
        QCOMPARE(gDadosTol.gTolEspessura[0], int16_t(0));  // nothing was computed
    }

    // At the default size, with the program's font, every text and control
    // of both windows is whole.
    void nothingClippedAtTheDefaultSize()
    {
        test::FonteDoPrograma fonte;
        app::sLeAparencia();  // the shipped layout
        QCOMPARE(gLayoutJan.gLarguraJanelas, int16_t(7750));
        MainWindow principal;  // the windows in its area, with their title bars
        principal.show();
        parCGC(7);
        for (const char* opcao : {"optResTol", "optResDes"}) {
            aba(opcao);
            const char* nome = opcao == std::string("optResTol") ? "frmResultTol" : "frmResultDes";
            Window* w = test::janela(nome);
            QVERIFY(w);
            QCoreApplication::processEvents();
            QCOMPARE(test::textosCortados(nome), QStringList());
            QCOMPARE(test::botoesCortados(nome), QStringList());
            QCOMPARE(foraDoLugar(w), QStringList());
        }
    }

    // Gear trains: the epicyclic heads; the rack of the rack and pinion with
    // zero backlash shows its diameter tolerance and hides the js and backlash controls.
    void gearTrainHeadsAndRack()
    {
        parCGC(7);
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 4;
        aba("optResDes");
        QCOMPARE(texto("frmResultDes", "lblGeomTit", 4), QString("Solar"));
        QCOMPARE(texto("frmResultDes", "lblGeomTit", 5), QString("Planet"));
        aba("optResTol");
        QCOMPARE(texto("frmResultTol", "lblTitulo", 3), QString("Planet"));
        gDadosJogo.gTipoTrem = 6;
        gGeo.gDiamCremalheira = 1000;
        gGeo.gJogoZeroRack = -1;
        aba("optResGeo");
        aba("optResTol");
        Window* w = test::janela("frmResultTol");
        QVERIFY(w);
        QCOMPARE(texto("frmResultTol", "lblSimbolo", 10), QString("AdC"));
        QCOMPARE(texto("frmResultTol", "lblTitTol", 10), QString::fromUtf8("Tolerância do diâmetro da cremalheira"));
        QCOMPARE(texto("frmResultTol", "lblAa"), QString::fromUtf8("±0.044"));
        for (const char* nome : {"lstAa", "lblClasseA", "cmdJogo", "imgJogomin", "lblJogo"})
            QVERIFY2(!w->control(nome, nome == std::string("lblJogo") ? 1 : -1)->isVisibleTo(w), nome);
        QVERIFY(w->list("lstClasse2")->isVisibleTo(w));
        w->list("lstClasse2")->setCurrentRow(2);  // the rack's row stays
        QCOMPARE(texto("frmResultTol", "lblAa"), QString::fromUtf8("±0.044"));
        for (int r = 0; r < 10; ++r) QVERIFY(!texto("frmResultTol", "lblValor2", r).contains("nan"));
    }

    // One wheel analysed: the wheel-2 column reads "---" and its controls hide.
    void oneWheelOfTheAnalysis()
    {
        parCGC(7);
        gModulo = "agm";
        gOpcoes.gOpcaoAGM = 0;
        gGeo.gAnguloHeliceAGM = gGeo.gAnguloHelice;
        aba("optResDes");
        for (int r = 18; r < 36; ++r) QCOMPARE(texto("frmResultDes", "lblToler", r), QString("---"));
        clica(test::janela("frmResultDes")->check("Check1", 1));
        QCOMPARE(texto("frmResultDes", "lblToler", 32), QString("---"));
        QCOMPARE(texto("frmResultDes", "lblToler", 14), mm(fValorDesvio(14, 1)));
        aba("optResTol");
        Window* w = test::janela("frmResultTol");
        QVERIFY(!w->list("lstClasse2")->isVisibleTo(w));
        QVERIFY(!w->list("lstAa")->isVisibleTo(w));
        QVERIFY(!w->button("cmdJogo")->isVisibleTo(w));
        QVERIFY(w->list("lstClasse1")->isVisibleTo(w));
        QCOMPARE(texto("frmResultTol", "lblValor1", 8), QString("---"));
        QCOMPARE(texto("frmResultTol", "lblValor2", 4), QString());
        QCOMPARE(texto("frmResultTol", "lblAa"), QString("---"));
    }
};

ZARV_WINDOW_TEST(PairToleranceResults, PairToleranceResultsTest);
#include "tst_PairToleranceResults.moc"
