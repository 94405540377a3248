// The geometric analysis over the real windows, as a user meets it: its
// toolbar button, the configuration, every measurement typed into its
// dialog, the table of options with the known geometry's row chosen, the
// geometry sheet, Save, a fresh program and Open, with every data-box text
// and every value of the sheet the same.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/pair/AngleDialog.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

constexpr double kPi = 3.141592654;

Window* janela(const char* nome) { return WindowRegistry::instance().find(nome); }

bool ativa(const char* nome)
{
    Window* w = janela(nome);
    if (!w)
        return false;
    QApplication::setActiveWindow(w->window());
    return QTest::qWaitForWindowActive(w->window(), 1000);
}

// A value typed into a field: "^" types the upper limit shown, "=" the middle.
QString digita(InputDialog* d, int campo, const QString& valor)
{
    d->field(campo)->setFocus();
    QString texto = valor;
    if (valor == "^")
        texto = d->limitText(1);
    else if (valor == "=")
        texto = QString::number((InputDialog::num(d->limitText(0)) + InputDialog::num(d->limitText(1))) / 2, 'f', 1);
    QTest::keyClicks(d->field(campo), texto);
    return texto;
}

struct Passo {
    const char* janela;
    QString valor0;
    QString valor1 = {};
};

double inv(double a) { return std::tan(a) - a; }

// A gear (or spur pair) of module 3 at 20 degrees, measured; a helical
// wheel has its helix measured on the reference circle.
struct Medidas {
    int z1, z2;
    double x1, x2, jt;
    double betaGraus = 0;
    int k = 3;
    double beta() const { return betaGraus * kPi / 180; }
    double alfaT() const { return std::atan(std::tan(20 * kPi / 180) / std::cos(beta())); }
    double d(int z) const { return 3.0 * z / std::cos(beta()); }
    double a() const
    {
        const double alfa = 20 * kPi / 180;
        const double w = zarv::fInvInversa(2 * std::tan(alfa) * (x1 + x2) / (z1 + z2) + inv(alfa));
        return 3.0 * (z1 + z2) / 2 * std::cos(alfa) / std::cos(w);
    }
    double sn(double x) const { return 3 * (kPi / 2 + 2 * x * std::tan(20 * kPi / 180)) - jt / 2; }
    double vao(int n) const
    {
        return std::cos(20 * kPi / 180) * 3 * (z1 * inv(alfaT()) + (n - 1) * kPi + sn(x1) / 3);
    }
    double da(int z, double x) const { return d(z) + 6 * (1 + x); }
};

QString f(double v, int casas = 4) { return QString::number(v, 'f', casas); }

QStringList rotulosCaixa()
{
    QStringList l;
    Window* caixa = janela("frmAGM");
    for (int i = 0; i <= 18; ++i) {
        QLabel* r = caixa->label("lblCxDados", i);
        l << (r->isVisibleTo(caixa) ? r->text() : QString("(hidden)"));
    }
    return l;
}

QStringList textosFolha()
{
    QStringList l;
    Window* w = janela("frmResultGeoAGM");
    for (int i = 0; i <= 34; ++i)
        if (QLabel* v = w->label("lblGeometria", i))
            l << v->text();
    return l;
}

} // namespace

class AnalysisWalkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    QStringList cortados_;  // texts wider than their controls, in every window met

    void olha(const char* nome)
    {
        test::FonteDoPrograma fonte;
        cortados_ << test::textosCortados(nome) << test::botoesCortados(nome);
    }

    void semMensagens(const char* onde)
    {
        for (const auto& m : env_->messages->shown)
            QFAIL((std::string(onde) + ": " + m.text).c_str());
    }

    void responde(const Passo& p)
    {
        QVERIFY2(ativa(p.janela), p.janela);
        auto* d = dynamic_cast<InputDialog*>(janela(p.janela));
        QVERIFY2(d, p.janela);
        olha(p.janela);
        if (auto* a = dynamic_cast<AngleDialog*>(d)) {
            a->angleField()->setFocus();
            QTest::keyClicks(a->angleField(), p.valor0);
        } else {
            digita(d, 0, p.valor0);
            if (!p.valor1.isEmpty())
                digita(d, 1, p.valor1);
        }
        d->okButton()->click();
        QVERIFY2(!janela(p.janela) || !janela(p.janela)->isVisible() || p.janela == std::string("frmZ"), p.janela);
        semMensagens(p.janela);
    }

    // From the toolbar to the table of options.
    void anda(const Medidas& m)
    {
        const bool par = m.z2 != 0;
        app::tbrToolbarButtonClick(25);
        QVERIFY(ativa("frmAGMFuncao"));
        olha("frmAGMFuncao");
        janela("frmAGMFuncao")->option("optAGMFuncao", par ? 1 : 0)->click();
        janela("frmAGMFuncao")->button("cmdAGMFuncao")->click();
        QCOMPARE(janela("frmAGM")->label("lblCxDados", 0)->text(), QString("Barra de Status"));
        std::vector<Passo> passos{{"frmAngHelice", QString::number(m.betaGraus)}};
        passos.push_back(par ? Passo{"frmZ", QString::number(m.z1), QString::number(m.z2)}
                             : Passo{"frmZ", QString::number(m.z1)});
        if (par)
            passos.push_back({"frmDistC", f(m.a())});
        if (m.betaGraus != 0)
            passos.push_back({"frmDiamHel", f(m.d(m.z1), 3)});
        if (par || m.betaGraus != 0)
            passos.push_back({"frmLargura", "30"});
        passos.push_back({"frmKdentes", QString::number(m.k)});
        passos.push_back({"frmWk", f(m.vao(m.k))});
        passos.push_back({"frmWkMenos1", f(m.vao(m.k - 1))});
        if (par)
            passos.push_back({"frmJogoMedido", f(m.jt, 3)});
        for (const Passo& p : passos) {
            responde(p);
            if (QTest::currentTestFailed())
                return;
        }
        // The suggested quality is selected: OK takes it.
        QVERIFY(ativa("frmQualidAGM"));
        olha("frmQualidAGM");
        // The grade selected on opening is the one OK takes, wherever the focus went.
        Window* q = janela("frmQualidAGM");
        QString selecionado;
        for (int i = 0; i < 10; ++i)
            if (q->button("cmdQualidade", i)->isChecked())
                selecionado = q->button("cmdQualidade", i)->text();
        QVERIFY(!selecionado.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        q->button("cmdQualidadeOk")->click();
        QCOMPARE(janela("frmAGM")->label("lblCxDados", 11)->text(), QString::number(selecionado.toInt()));
        for (const Passo& p : std::vector<Passo>{
                 {"frmPrecInstr", "0.01"},
                 {"frmDimCristas", f(m.da(m.z1, m.x1), 3), par ? f(m.da(m.z2, m.x2), 3) : QString()},
                 {"frmEspCab", "^", par ? "^" : ""},
                 {"frmDimRaizes", "=", par ? "=" : ""}}) {
            responde(p);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(janela("frmResultAGM"));
        olha("frmResultAGM");
    }

    // The acceptance index, the sorting and the exact row, then the table as it was.
    void tabela()
    {
        QVERIFY(ativa("frmResultAGM"));
        Window* t = janela("frmResultAGM");
        auto* rigor = t->ctl<QScrollBar>("brhRigor");
        QCOMPARE(rigor->maximum(), 20);  // 0.2 / 0.010 mm
        rigor->setValue(3);
        QCOMPARE(gGeo.gToleranciaAGM, 9.0);
        QCOMPARE(t->label("lblRigor")->text(), QString("3"));
        rigor->setValue(1);
        QPushButton* classifica = t->button("cmdClassifica");
        classifica->click();
        QCOMPARE(classifica->text(), QString("&Classifica AP"));
        classifica->click();
        QCOMPARE(classifica->text(), QString("&Classifica Erro"));
        auto* grade = t->ctl<QTableWidget>("fxgResultAGM");
        QVERIFY(grade->item(0, 1)->text().startsWith("14"));
        auto* exata = t->ctl<QTableWidget>("fxgExata");
        QVERIFY(exata->item(0, 1)->text().startsWith("14"));
        t->button("cmdRolaBaixo")->click();
        QVERIFY(exata->item(0, 1)->text().startsWith("45"));
        t->button("cmdRolaCima")->click();
        QVERIFY(exata->item(0, 1)->text().startsWith("14"));
        QVERIFY(!t->button("cmdResultAGMOk")->isEnabled());
    }

    // Clicks the 20-degree row of the options grid (module 3, no error) and OK.
    void escolhe20Graus()
    {
        QVERIFY(ativa("frmResultAGM"));
        auto* grade = janela("frmResultAGM")->ctl<QTableWidget>("fxgResultAGM");
        QVERIFY(grade);
        int linha = -1;
        for (int r = 0; r < grade->rowCount(); ++r)
            if (grade->item(r, 1)->text().startsWith("20"))
                linha = r;
        QVERIFY(linha >= 0);
        QCOMPARE(grade->item(linha, 2)->text(), QString("3.000"));
        QVERIFY(grade->item(linha, 8)->text().toDouble() < 0.05);  // spans typed to 0.1 µm
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualItemRect(grade->item(linha, 3)).center());
        semMensagens("row choice");
        QPushButton* ok = janela("frmResultAGM")->button("cmdResultAGMOk");
        if (gGeo.gAnguloHelice != 0) {
            // A helical row: the adjustment opens at the row's own angle; OK takes it.
            QVERIFY(!ok->isEnabled());
            QVERIFY(ativa("frmAHCorrige"));
            olha("frmAHCorrige");
            Window* aj = janela("frmAHCorrige");
            const QString angulo = aj->label("lblAHCorrigido")->text();
            QCOMPARE(angulo, grade->item(linha, 7)->text());
            auto* barra = aj->ctl<QScrollBar>("brhAHCorrigido");
            barra->setValue(barra->maximum());
            QVERIFY(aj->label("lblAHCorrigido")->text() != angulo);
            barra->setValue(barra->minimum());
            QVERIFY(aj->label("lblAHCorrigido")->text() != angulo);
            aj->button("cmdAHCorrigCancelar")->click();
            QVERIFY(!aj->isVisible());
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                              grade->visualItemRect(grade->item(linha, 3)).center());
            QVERIFY(ativa("frmAHCorrige"));
            QCOMPARE(aj->label("lblAHCorrigido")->text(), angulo);
            aj->button("cmdAHCorrigOk")->click();
        } else {
            QVERIFY(ok->isEnabled());
            ok->click();
        }
        semMensagens("geometry");
        QVERIFY(janela("frmResultGeoAGM"));
        QVERIFY(janela("frmAGM")->control("fraComplemento")->isVisible());
        QCOMPARE(janela("frmAGM")->label("lblOpcSelecionada", 0)->text(), QString("3.000"));
    }

    // Print on the toolbar, "&Imprimir" to a PDF read back with pdftotext:
    // the analysis report's four sheets with the sheet's reference diameter,
    // the measures typed and the summary of the option.
    void imprimeRelatorio(const Medidas& m)
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            return;  // the setup script installs it; the walk goes on without the print
        QTemporaryDir dir;
        const QString pdf = dir.filePath("analise.pdf");
        setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
        app::tbrToolbarButtonClick(6);
        Window* w = janela(report::kFrmSelecPrintCCC);
        QVERIFY(w);
        w->button("cmdPrintOk")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setReportPrinterSource({});
        QVERIFY(!janela(report::kFrmSelecPrintCCC));
        if (qEnvironmentVariableIsSet("ZARV_REPORT_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("ZARV_REPORT_PDF") + "/analise_" +
                                 QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_') + ".pdf");
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(p.waitForFinished(20000));
        const QString t = QString::fromUtf8(p.readAllStandardOutput());
        const bool par = m.z2 != 0;
        QStringList esperados{par ? QString::fromUtf8("Engrenagens cilíndricas - Análise geométrica do par")
                                  : QString::fromUtf8("Engrenagens cilíndricas - Análise geométrica de uma única roda"),
                              QString::fromUtf8("Sumário"), QString::fromUtf8("1. Características geométricas"),
                              f(m.d(m.z1), 3), QString::number(gGeo.gKMedido),
                              QString::fromStdString(num::formatMask(gGeo.gWk, "##0.000")),
                              QString::fromUtf8(par ? "8. Grandezas auxiliares para o cálculo, tomadas da peça física"
                                                    : "4. Grandezas auxiliares para o cálculo, tomadas da peça física"),
                              "Zarvell - Folha 1 de 4", "Zarvell - Folha 4 de 4"};
        if (par)
            esperados << QString::fromUtf8("Distância entre centros") << "5. Temperaturas";
        // The chamfer angle as the geometry sheet shows it.
        if (gGeo.gDiamUtilCab1 != gGeo.gDiamCabeca1)
            esperados << janela("frmResultGeoAGM")->label("lblGeometria", 30)->text();
        for (const QString& e : esperados)
            QVERIFY2(t.contains(e), qPrintable(e));
        QVERIFY(!t.contains("nan"));
        QCOMPARE(t.count(QChar('\f')), 4);
        semMensagens("print");
    }

private slots:
    void init()
    {
        cortados_.clear();
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void fromTheToolbarToTheSheetAndBackFromTheFile_data()
    {
        QTest::addColumn<int>("z1");
        QTest::addColumn<int>("z2");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("jt");
        QTest::addColumn<double>("beta");
        QTest::newRow("one wheel") << 20 << 0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("helical wheel") << 24 << 0 << 0.1 << 0.0 << 0.0 << 15.0;
        QTest::newRow("pair") << 20 << 40 << 0.2 << 0.1 << 0.1 << 0.0;
    }
    void fromTheToolbarToTheSheetAndBackFromTheFile()
    {
        QFETCH(int, z1);
        QFETCH(int, z2);
        QFETCH(double, x1);
        QFETCH(double, x2);
        QFETCH(double, jt);
        QFETCH(double, beta);
        const Medidas m{z1, z2, x1, x2, jt, beta};
        anda(m);
        if (QTest::currentTestFailed())
            return;
        tabela();
        if (QTest::currentTestFailed())
            return;
        escolhe20Graus();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ativa("frmResultGeoAGM"));
        olha("frmResultGeoAGM");
        if (!cortados_.isEmpty())
            qWarning("%s", qPrintable(cortados_.join(" | ")));
        QCOMPARE(cortados_, QStringList());
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        const QStringList caixa = rotulosCaixa(), folha = textosFolha();
        QCOMPARE(folha.at(0), f(m.d(z1), 3));  // d1 = z1 mn / cos beta
        imprimeRelatorio(m);
        if (QTest::currentTestFailed())
            return;
        const float wk = gGeo.gWk, wk1 = gGeo.gWkMenos1, cristas = gGeo.gDimCristas;

        const std::string path = (std::filesystem::path(env_->root) / "analise.agm").string();
        QVERIFY(project::saveProjectFile(path, "agm").status == project::SaveStatus::Ok);
        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {path};
        env_->messages->shown.clear();
        app::tbrToolbarButtonClick(3);  // "Abre"
        semMensagens("open");
        QCOMPARE(gModulo, std::string("agm"));
        QCOMPARE(gGeo.gWk, wk);
        QCOMPARE(gGeo.gWkMenos1, wk1);
        QCOMPARE(gGeo.gDimCristas, cristas);
        QVERIFY(janela("frmResultGeoAGM"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        QCOMPARE(rotulosCaixa(), caixa);
        QCOMPARE(textosFolha(), folha);
        for (int b = 0; b <= 14; ++b)
            if (janela("frmAGM")->control("cmdAGMAltera", b)->isVisible())
                QVERIFY(janela("frmAGM")->control("cmdAGMAltera", b)->isEnabled());
    }
};

ZARV_WINDOW_TEST(AnalysisWalk, AnalysisWalkTest);

#include "tst_AnalysisWalk.moc"
