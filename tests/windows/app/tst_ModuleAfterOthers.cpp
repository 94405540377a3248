// A module started after others in the same run of the program prints the
// sheet a fresh program prints for the same clicks, and its status bar shows
// the panels and texts of a fresh program: every module of the
// toolbar, walked through its own windows in a fresh program and again after
// three other modules that leave values it also uses were walked to their
// results (the toolbar's "Sim" to the new calculation, "Não" to saving the
// one left), its whole report printed on the recording printer and compared
// line by line; and each module's file, saved and opened in a fresh program,
// prints the sheet printed before Save. Looking changes nothing: the tabs of
// the result selector, clicked in either order, show the same texts, and the
// sheet printed before and after them (on the recording printer, and to PDF
// by the toolbar's Print) is the same; a leave cancelled in the save dialog
// keeps the module's sheet.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/platform/WindowService.h"
#include "core/app/ShellTables.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/GeneratorWalk.h"
#include "support/Recording.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantityWalk.h"
#include "windows/StepWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/SeenTexts.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/drawing/DrawingWalk.h"
#include "windows/framework/Window.h"
#include "windows/machining/TempoWalk.h"
#include "windows/report/ReportPdf.h"
#include "windows/InvolutometryWalk.h"
#include "windows/trains/TrainWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/app/ModuleWalks.h"

using namespace zarv;
using namespace zarv::ui;
namespace modulos = zarv::test::modulos;

namespace {

// What a data box shows: every visible step button's caption and every
// visible value label, by name and index.
QStringList caixaVista(const char* nome)
{
    QStringList l;
    Window* w = test::janela(nome);
    if (!w || !w->isVisible())
        return {"not shown: " + QString(nome)};
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w))
            continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(c))
            l << c->objectName() + "=" + b->text();
        else if (const auto* r = qobject_cast<const QLabel*>(c))
            l << c->objectName() + "=" + r->text();
    }
    return l;
}

// Two lists of lines alike, else the first line that differs.
void mesmasLinhas(const std::vector<std::string>& a, const std::vector<std::string>& b, const char* ladoA,
                  const char* ladoB)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        QVERIFY2(a[i] == b[i], qPrintable(QString::fromStdString("line " + std::to_string(i) + ": " + ladoA + " \"" +
                                                                 a[i] + "\", " + ladoB + " \"" + b[i] + "\"")));
    QCOMPARE(b.size(), a.size());
}
void mesmasLinhas(const QStringList& a, const QStringList& b, const char* ladoA, const char* ladoB)
{
    std::vector<std::string> va, vb;
    for (const QString& t : a)
        va.push_back(t.toStdString());
    for (const QString& t : b)
        vb.push_back(t.toStdString());
    mesmasLinhas(va, vb, ladoA, ladoB);
}

// The status panels the main window shows: each shown panel's text.
QStringList paineisVistos()
{
    QStringList l;
    for (int i = 1; i <= workflow::kPaineis; ++i) {
        const workflow::PainelStatus& p = workflow::mainFrame().panel(i);
        l << QString::number(i) + (p.visible ? "=" + QString::fromStdString(p.text) : QString(" (hidden)"));
    }
    return l;
}

// The toolbar's "Novo".
constexpr int kBotaoNovo = 2;


} // namespace

class ModuleAfterOthersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // The walk in a program started afresh, its report.
    std::vector<std::string> emProgramaNovo(modulos::Passeio modulo)
    {
        andaEmProgramaNovo(modulo);
        return modulos::relatorio();
    }
    void andaEmProgramaNovo(modulos::Passeio modulo)
    {
        test::modulos::programaNovo();
        modulos::Ambiente a{*env_};
        modulo(a);
    }

private slots:
    void init()
    {
        modulos::gOutrosValores = false;
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // One row a module after three others; ZARV_PARTE gives a CTest entry
    // its part of them.
    void sameSheetAsAFreshProgram_data()
    {
        QTest::addColumn<void*>("modulo");
        QTest::addColumn<QList<void*>>("antes");
        const auto p = [](modulos::Passeio f) { return reinterpret_cast<void*>(f); };
        std::uint64_t i = 0;
        const auto linha = [&](const char* nome, modulos::Passeio modulo, std::initializer_list<modulos::Passeio> antes) {
            if (!test::roteiros::linhaDaParte(i++))
                return;
            QList<void*> l;
            for (modulos::Passeio f : antes)
                l << p(f);
            QTest::newRow(nome) << p(modulo) << l;
        };
        linha("epicyclic train after analysis, time, wheel", modulos::epicicloidal,
              {modulos::analise, modulos::tempo, modulos::rodaHelicoidal});
        linha("change gears after complete geometry, analysis, time", modulos::trocaDeEngrenagens,
              {modulos::parCGC, modulos::analise, modulos::tempo});
        linha("train 24/24/-72 after pair geometry, time, analysis", modulos::epicicloidal24,
              {modulos::parCGC, modulos::tempo, modulos::analise});
        linha("epicyclic train after time, analysis, epicyclic train", modulos::epicicloidal,
              {modulos::tempo, modulos::analise, modulos::epicicloidal});
        linha("complete geometry after epicyclic train, analysis, time", modulos::parCGC,
              {modulos::epicicloidal, modulos::analise, modulos::tempo});
        linha("analysis after epicyclic train, time, wheel", modulos::analise,
              {modulos::epicicloidal, modulos::tempo, modulos::rodaHelicoidal});
        linha("load capacity after complete geometry, backlash, analysis", modulos::capacidade,
              {modulos::parCGC, modulos::jogo, modulos::analise});
        linha("tolerances after complete geometry, load capacity, fit", modulos::tolerancias,
              {modulos::parCGC, modulos::capacidade, modulos::ajuste});
        linha("conjugate diameters after span, over balls, thickness", modulos::dce,
              {modulos::dimW, modulos::dimM, modulos::espes});
        linha("centre distance after complete geometry, profile shift, diameters", modulos::distCen,
              {modulos::parCGC, modulos::deslPerfil, modulos::diametros});
        linha("diameters after complete geometry, centre distance, angles", modulos::diametros,
              {modulos::parCGC, modulos::distCen, modulos::angulos});
        linha("angles after centre distance, profile shift, complete geometry", modulos::angulos,
              {modulos::distCen, modulos::deslPerfil, modulos::parCGC});
        linha("profile shift after complete geometry, centre distance, thickness", modulos::deslPerfil,
              {modulos::parCGC, modulos::distCen, modulos::espes});
        linha("profile shift from a thickness after thickness, span, complete geometry", modulos::deslPerfilEspessura,
              {modulos::espes, modulos::dimW, modulos::parCGC});
        linha("contact ratio after complete geometry, load capacity, backlash", modulos::recobrim,
              {modulos::parCGC, modulos::capacidade, modulos::jogo});
        // The hobbing's teeth box of one wheel chooses equal wheels for itself.
        linha("contact ratio after complete geometry, analysis, hobbing time", modulos::recobrim,
              {modulos::parCGC, modulos::analise, modulos::tempo});
        linha("fit after load capacity, backlash, tolerances", modulos::ajuste,
              {modulos::capacidade, modulos::jogo, modulos::tolerancias});
        linha("backlash after load capacity, fit, tolerances", modulos::jogo,
              {modulos::capacidade, modulos::ajuste, modulos::tolerancias});
        linha("thickness after span, over balls, complete geometry", modulos::espes,
              {modulos::dimW, modulos::dimM, modulos::parCGC});
        linha("span after over balls, thickness, analysis", modulos::dimW,
              {modulos::dimM, modulos::espes, modulos::analise});
        linha("over balls after span, thickness, conjugate diameters", modulos::dimM,
              {modulos::dimW, modulos::espes, modulos::dce});
        linha("drawing after involutometry, time, complete geometry", modulos::desenho,
              {modulos::involutometria, modulos::tempo, modulos::parCGC});
        linha("machining time after drawing, involutometry, epicyclic train", modulos::tempo,
              {modulos::desenho, modulos::involutometria, modulos::epicicloidal});
        linha("involutometry after drawing, time, complete geometry", modulos::involutometria,
              {modulos::desenho, modulos::tempo, modulos::parCGC});
        linha("backlash after tolerances, fit, complete geometry, families accepted", modulos::jogo,
              {modulos::toleranciasFamilia, modulos::ajuste, modulos::parCGCFamilia});
        linha("complete geometry with a family after tolerances with one, fit, backlash", modulos::parCGCFamilia,
              {modulos::toleranciasFamilia, modulos::ajuste, modulos::jogo});
    }
    void sameSheetAsAFreshProgram()
    {
        QFETCH(void*, modulo);
        QFETCH(QList<void*>, antes);
        const auto walk = reinterpret_cast<modulos::Passeio>(modulo);
        const std::vector<std::string> novo = emProgramaNovo(walk);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(novo.size() > 20);
        const QStringList paineisNovo = paineisVistos();

        test::modulos::programaNovo();
        modulos::Ambiente a{*env_};
        for (void* p : antes) {
            reinterpret_cast<modulos::Passeio>(p)(a);
            if (QTest::currentTestFailed())
                return;
        }
        walk(a);
        if (QTest::currentTestFailed())
            return;
        const std::vector<std::string> depois = modulos::relatorio();
        mesmasLinhas(novo, depois, "fresh", "after others");
        mesmasLinhas(paineisNovo, paineisVistos(), "status bar fresh", "after others");
    }

    // A module walked with other values, left by New ("Sim" to the new
    // calculation, "Não" to saving) and walked again prints the sheet a fresh
    // program prints; its file, opened in a fresh program, prints the same
    // sheet: the calculation left by New reaches neither the menus, nor the
    // sheet, nor the file (a dialog may still offer its values).
    void sameModuleAfterNewPrintsAndSavesItsOwnSheet_data()
    {
        QTest::addColumn<void*>("modulo");
        QTest::addColumn<void*>("outro");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("chave");
        const auto p = [](modulos::Passeio f) { return reinterpret_cast<void*>(f); };
        QTest::newRow("epicyclic train") << p(modulos::epicicloidal) << p(modulos::epicicloidal24) << "epi.jdr" << "jdr";
        QTest::newRow("rack and pinion") << p(modulos::cremalheira) << p(modulos::cremalheira) << "cremalheira.jdr" << "jdr";
        QTest::newRow("analysis of a pair after one wheel") << p(modulos::analise) << p(modulos::rodaHelicoidal) << "analise.agm"
                                                            << "agm";
        QTest::newRow("complete geometry") << p(modulos::parCGC) << p(modulos::parCGC) << "par.cgc" << "cgc";
        QTest::newRow("load capacity") << p(modulos::capacidade) << p(modulos::capacidade) << "capacidade.prj" << "ccc";
        QTest::newRow("tolerances") << p(modulos::tolerancias) << p(modulos::tolerancias) << "tolerancias.tol" << "tol";
        QTest::newRow("conjugate diameters") << p(modulos::dce) << p(modulos::dce) << "conjugados.dcg" << "dce";
        QTest::newRow("centre distance") << p(modulos::distCen) << p(modulos::distCen) << "distancia.dec" << "DistCen";
        QTest::newRow("diameters") << p(modulos::diametros) << p(modulos::diametros) << "diametros.dia" << "Diametros";
        QTest::newRow("angles") << p(modulos::angulos) << p(modulos::angulos) << "angulos.ang" << "Angulos";
        QTest::newRow("profile shift after one from a thickness")
            << p(modulos::deslPerfil) << p(modulos::deslPerfilEspessura) << "deslocamento.dpf" << "DeslPerfil";
        QTest::newRow("contact ratio") << p(modulos::recobrim) << p(modulos::recobrim) << "recobrimento.grb" << "Recobrim";
        QTest::newRow("fit") << p(modulos::ajuste) << p(modulos::ajuste) << "ajuste.aje" << "Ajuste";
        QTest::newRow("backlash") << p(modulos::jogo) << p(modulos::jogo) << "jogo.jef" << "Jogo";
        QTest::newRow("thickness") << p(modulos::espes) << p(modulos::espes) << "espessura.esp" << "Espes";
        QTest::newRow("span") << p(modulos::dimW) << p(modulos::dimW) << "dimensao.diw" << "DimW";
        QTest::newRow("over balls after an internal gear") << p(modulos::dimM) << p(modulos::dimM) << "dimensao.dim" << "DimM";
        QTest::newRow("tooth drawing") << p(modulos::desenho) << p(modulos::desenho) << "desenho.des" << "Des";
        QTest::newRow("machining time") << p(modulos::tempo) << p(modulos::tempo) << "tempo.tpo" << "Tempo";
        QTest::newRow("involutometry") << p(modulos::involutometria) << p(modulos::involutometria) << "involutometria.inv" << "Inv";
    }
    void sameModuleAfterNewPrintsAndSavesItsOwnSheet()
    {
        QFETCH(void*, modulo);
        QFETCH(void*, outro);
        QFETCH(QString, arquivo);
        QFETCH(QString, chave);
        const auto walk = reinterpret_cast<modulos::Passeio>(modulo);
        const std::vector<std::string> novo = emProgramaNovo(walk);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(novo.size() > 20);

        test::modulos::programaNovo();
        modulos::Ambiente a{*env_};
        modulos::gOutrosValores = true;
        reinterpret_cast<modulos::Passeio>(outro)(a);
        modulos::gOutrosValores = false;
        if (QTest::currentTestFailed())
            return;
        // New: "Sim" to the new calculation, "Não" to saving the one left.
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        app::tbrToolbarButtonClick(kBotaoNovo);
        env_->messages->answers.clear();
        env_->messages->shown.clear();
        QCOMPARE(gModulo, std::string("Novo"));
        walk(a);
        if (QTest::currentTestFailed())
            return;
        const std::vector<std::string> depois = modulos::relatorio();
        mesmasLinhas(novo, depois, "fresh", "after New");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(env_->salvaEAbre(arquivo.toUtf8().constData(), chave.toUtf8().constData()));
        modulos::Ambiente{*env_}.semMensagens("open", "foi alterado para atender uma folga");
        mesmasLinhas(depois, modulos::relatorio(), "saved", "reopened");
    }

    // Saved, then opened in a fresh program: the report prints the sheet
    // printed before Save.
    void reopenedFilePrintsTheSheetPrintedBeforeSave_data()
    {
        QTest::addColumn<void*>("modulo");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("chave");
        const auto p = [](modulos::Passeio f) { return reinterpret_cast<void*>(f); };
        QTest::newRow("epicyclic train") << p(modulos::epicicloidal) << "epicicloidal.jdr" << "jdr";
        QTest::newRow("train 24/24/-72") << p(modulos::epicicloidal24) << "epicicloidal24.jdr" << "jdr";
        QTest::newRow("rack and pinion") << p(modulos::cremalheira) << "cremalheira.jdr" << "jdr";
        QTest::newRow("analysis of a pair") << p(modulos::analise) << "analise.agm" << "agm";
        QTest::newRow("complete geometry of a pair") << p(modulos::parCGC) << "par.cgc" << "cgc";
        QTest::newRow("complete geometry, family G accepted") << p(modulos::parCGCFamilia) << "par-familia.cgc" << "cgc";
        QTest::newRow("load capacity, family G accepted") << p(modulos::capacidadeFamilia) << "capacidade-familia.prj"
                                                           << "ccc";
        QTest::newRow("tolerances, family G accepted") << p(modulos::toleranciasFamilia) << "tolerancias-familia.tol" << "tol";
        QTest::newRow("load capacity") << p(modulos::capacidade) << "capacidade.prj" << "ccc";
        QTest::newRow("tolerances") << p(modulos::tolerancias) << "tolerancias.tol" << "tol";
        QTest::newRow("conjugate diameters") << p(modulos::dce) << "conjugados.dcg" << "dce";
        QTest::newRow("centre distance") << p(modulos::distCen) << "distancia.dec" << "DistCen";
        QTest::newRow("diameters") << p(modulos::diametros) << "diametros.dia" << "Diametros";
        QTest::newRow("angles") << p(modulos::angulos) << "angulos.ang" << "Angulos";
        QTest::newRow("profile shift") << p(modulos::deslPerfil) << "deslocamento.dpf" << "DeslPerfil";
        QTest::newRow("profile shift from a thickness")
            << p(modulos::deslPerfilEspessura) << "deslocamento-espessura.dpf" << "DeslPerfil";
        QTest::newRow("contact ratio") << p(modulos::recobrim) << "recobrimento.grb" << "Recobrim";
        QTest::newRow("fit") << p(modulos::ajuste) << "ajuste.aje" << "Ajuste";
        QTest::newRow("backlash") << p(modulos::jogo) << "jogo.jef" << "Jogo";
        QTest::newRow("thickness") << p(modulos::espes) << "espessura.esp" << "Espes";
        QTest::newRow("span") << p(modulos::dimW) << "dimensao.diw" << "DimW";
        QTest::newRow("over balls") << p(modulos::dimM) << "dimensao.dim" << "DimM";
        QTest::newRow("tooth drawing") << p(modulos::desenho) << "desenho.des" << "Des";
        QTest::newRow("machining time") << p(modulos::tempo) << "tempo.tpo" << "Tempo";
        QTest::newRow("involutometry") << p(modulos::involutometria) << "involutometria.inv" << "Inv";
        QTest::newRow("stepped variator") << p(modulos::variador) << "variador.jdr" << "jdr";
    }
    void reopenedFilePrintsTheSheetPrintedBeforeSave()
    {
        QFETCH(void*, modulo);
        QFETCH(QString, arquivo);
        QFETCH(QString, chave);
        const std::vector<std::string> antes = emProgramaNovo(reinterpret_cast<modulos::Passeio>(modulo));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(env_->salvaEAbre(arquivo.toUtf8().constData(), chave.toUtf8().constData()));
        test::esvazia();  // the variator's search an Open runs by itself
        modulos::Ambiente{*env_}.semMensagens("open", "foi alterado para atender uma folga");
        const std::vector<std::string> depois = modulos::relatorio();
        mesmasLinhas(antes, depois, "saved", "reopened");
    }

    // The tooth drawing with the hob's own flank angle (22.5 degrees against
    // a pressure angle of 20) prints the tooth it shows, whatever toolbar
    // click came between: Print, Save cancelled in its dialog, another
    // module's button or New answered "Não". Each click leaves the
    // calculation as it was.
    void drawnToothPrintedAsShownAfterAToolbarClick_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<bool>("pergunta");
        QTest::newRow("Print") << 6 << false;
        QTest::newRow("Save cancelled") << 4 << false;
        QTest::newRow("tolerances, \"Não\"") << 29 << true;
        QTest::newRow("New, \"Não\"") << 2 << true;
    }
    void drawnToothPrintedAsShownAfterAToolbarClick()
    {
        QFETCH(int, botao);
        QFETCH(bool, pergunta);
        const std::vector<std::string> antes = emProgramaNovo(modulos::desenho);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(antes.size() > 20);
        env_->files->answers.clear();  // the Save dialog cancelled
        env_->messages->answers = {platform::Answer::No};
        app::tbrToolbarButtonClick(botao);
        test::esvazia();
        std::vector<std::string> perguntas;
        for (const auto& m : env_->messages->shown)
            perguntas.push_back(m.text);
        env_->messages->shown.clear();
        env_->messages->answers.clear();
        QCOMPARE(perguntas.size(), std::size_t(pergunta ? 1 : 0));
        QCOMPARE(QString::fromStdString(gModulo), QString("Des"));
        platform::windows().unload("frmSelecPrintCCC");
        const std::vector<std::string> depois = modulos::relatorio();
        mesmasLinhas(antes, depois, "before", "after the click");
    }

    // "Salvar como" under the ending of another module's type: the file is
    // written with the module's own ending added, as for a name without
    // one, and a fresh program opens it and prints the sheet printed before.
    void savedAsUnderAnotherModulesEndingOpensAgain()
    {
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        const std::vector<std::string> antes = emProgramaNovo(modulos::dimM);
        if (QTest::currentTestFailed())
            return;
        const std::filesystem::path pasta(env_->root);
        env_->files->answers = {(pasta / "novo.cgc").string()};
        QAction* comoAcao = mw.menuAction("mdiArqSalvarComo");
        QVERIFY(comoAcao && comoAcao->isEnabled());
        comoAcao->trigger();
        test::esvazia();
        modulos::Ambiente{*env_}.semMensagens("Save as");
        const std::string escrito = (pasta / "novo.cgc.dim").string();
        QVERIFY(!std::filesystem::exists(pasta / "novo.cgc"));
        QVERIFY(std::filesystem::exists(escrito));
        QCOMPARE(QString::fromStdString(workflow::mainFrame().fileName()), QString::fromStdString(escrito));
        QVERIFY(QString::fromStdString(workflow::mainFrame().caption()).endsWith("novo.cgc.dim"));

        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {escrito};
        app::tbrToolbarButtonClick(3);  // "Abre"
        test::esvazia();
        modulos::Ambiente{*env_}.semMensagens("open");
        QCOMPARE(QString::fromStdString(gModulo), QString("DimM"));
        const std::vector<std::string> depois = modulos::relatorio();
        QCOMPARE(depois, antes);
    }

    // A reopened data box shows every step as the step's dialog wrote it.
    void reopenedDataBoxShowsTheStepsAsWritten_data()
    {
        QTest::addColumn<void*>("modulo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("chave");
        const auto p = [](modulos::Passeio f) { return reinterpret_cast<void*>(f); };
        QTest::newRow("profile shift from a centre distance")
            << p(modulos::deslPerfil) << "frmDesloc" << "deslocamento.dpf" << "DeslPerfil";
        QTest::newRow("profile shift from a thickness")
            << p(modulos::deslPerfilEspessura) << "frmDesloc" << "deslocamento-espessura.dpf" << "DeslPerfil";
        QTest::newRow("angles") << p(modulos::angulos) << "frmAng" << "angulos.ang" << "Angulos";
    }
    void reopenedDataBoxShowsTheStepsAsWritten()
    {
        QFETCH(void*, modulo);
        QFETCH(QString, caixa);
        QFETCH(QString, arquivo);
        QFETCH(QString, chave);
        emProgramaNovo(reinterpret_cast<modulos::Passeio>(modulo));
        if (QTest::currentTestFailed())
            return;
        const QByteArray nome = caixa.toLatin1();
        const QStringList antes = caixaVista(nome.constData());
        QVERIFY(antes.size() > 6);
        QVERIFY(env_->salvaEAbre(arquivo.toUtf8().constData(), chave.toUtf8().constData()));
        test::esvazia();
        modulos::Ambiente{*env_}.semMensagens("open");
        QCOMPARE(caixaVista(nome.constData()), antes);
    }

    // Looking changes nothing: after the walk, the sheet printed, every tab
    // of the result selector clicked in its order, the sheet printed again
    // and by the toolbar's Print to PDF; in a fresh program the same walk
    // with the tabs clicked the other way round. Each tab shows the same
    // texts in both orders, and every print is the same.
    void lookingAtTheResultChangesNothing_data()
    {
        QTest::addColumn<void*>("modulo");
        const auto p = [](modulos::Passeio f) { return reinterpret_cast<void*>(f); };
        QTest::newRow("epicyclic train 24/24/-72") << p(modulos::epicicloidal24);
        QTest::newRow("analysis of a pair") << p(modulos::analise);
        // The family's rows and the drawing tab's root form diameters: one walk for both.
        QTest::newRow("load capacity, family G accepted") << p(modulos::capacidadeFamilia);
        QTest::newRow("complete geometry, family G accepted") << p(modulos::parCGCFamilia);
    }
    void lookingAtTheResultChangesNothing()
    {
        QFETCH(void*, modulo);
        const auto walk = reinterpret_cast<modulos::Passeio>(modulo);
        andaEmProgramaNovo(walk);
        if (QTest::currentTestFailed())
            return;
        const std::vector<std::string> antes = modulos::relatorio();
        QVERIFY(antes.size() > 20);
        const QMap<QString, QStringList> emOrdem = test::textosDasAbas(false);
        QVERIFY(emOrdem.size() >= 3);
        mesmasLinhas(antes, modulos::relatorio(), "before the tabs", "after them");
        if (QTest::currentTestFailed())
            return;
        QString pdf;
        test::imprimePelaBarra(pdf);
        if (QTest::currentTestFailed())
            return;
        modulos::Ambiente{*env_}.semMensagens("print");

        andaEmProgramaNovo(walk);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QStringList> aoContrario = test::textosDasAbas(true);
        QCOMPARE(aoContrario.keys(), emOrdem.keys());
        for (const QString& aba : emOrdem.keys()) {
            mesmasLinhas(emOrdem[aba], aoContrario[aba], qPrintable("tab " + aba + " in order"), "the other way");
            if (QTest::currentTestFailed())
                return;
        }
        mesmasLinhas(antes, modulos::relatorio(), "before the tabs", "after them the other way");
        if (QTest::currentTestFailed())
            return;
        QString deNovo;
        test::imprimePelaBarra(deNovo);
        if (QTest::currentTestFailed())
            return;
        mesmasLinhas(pdf.split('\n'), deNovo.split('\n'), "PDF after the tabs in order", "the other way");
        modulos::Ambiente{*env_}.semMensagens("print");
    }

    // A module button clicked over a result with a family accepted, "Sim" to
    // the new calculation and to saving, then "Cancelar" in the save dialog:
    // the module stays and prints the sheet it printed before, the family's
    // marks and values included; its deviation tab shows what it showed.
    void aCancelledLeaveKeepsTheSheet_data()
    {
        QTest::addColumn<void*>("modulo");
        QTest::addColumn<int>("outro");
        const auto p = [](modulos::Passeio f) { return reinterpret_cast<void*>(f); };
        QTest::newRow("complete geometry") << p(modulos::parCGCFamilia) << 19;
        QTest::newRow("load capacity") << p(modulos::capacidadeFamilia) << 11;
    }
    void aCancelledLeaveKeepsTheSheet()
    {
        QFETCH(void*, modulo);
        QFETCH(int, outro);
        andaEmProgramaNovo(reinterpret_cast<modulos::Passeio>(modulo));
        if (QTest::currentTestFailed())
            return;
        const std::string chave = gModulo;
        const std::vector<std::string> antes = modulos::relatorio();
        const QStringList desvios = test::textosVistos("frmResultDes");
        QCOMPARE(test::janela("frmResultDes")->label("lblFamilia", 0)->text(), QString("G8B"));

        env_->messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
        env_->files->answers = {std::nullopt};
        app::tbrToolbarButtonClick(outro);
        test::esvazia();
        QVERIFY2(env_->messages->shown.size() == 2 && env_->messages->shown[1].text.rfind("Salvar arquivo", 0) == 0,
                 env_->lastMessage().c_str());
        QCOMPARE(env_->files->requests.size(), std::size_t(1));  // the save dialog, cancelled
        env_->messages->shown.clear();
        QCOMPARE(QString::fromStdString(gModulo), QString::fromStdString(chave));
        QCOMPARE(test::textosVistos("frmResultDes"), desvios);
        mesmasLinhas(antes, modulos::relatorio(), "before the leave", "after it was cancelled");
    }

    // A gear train whose steps take a helix angle walked to its result (after
    // the angle module's own calculation, helix 15 degrees, or in a fresh
    // program), then the angle module from its button and its steps up to
    // the helix box: the box offers the angle module's own previous helix
    // angle, or none, never the train's.
    void helixAfterATrainOffersNoneOfTheTrains_data()
    {
        QTest::addColumn<int>("trem");
        QTest::addColumn<bool>("angulosAntes");
        QTest::addColumn<QString>("previo");
        QTest::newRow("epicyclic (helix 0)") << 0 << false << QString();
        QTest::newRow("rack and pinion (helix 15)") << 1 << false << QString();
        QTest::newRow("angles (15), then the epicyclic (0)") << 0 << true << QString("15°00'00\"");
    }
    void helixAfterATrainOffersNoneOfTheTrains()
    {
        QFETCH(int, trem);
        QFETCH(bool, angulosAntes);
        QFETCH(QString, previo);
        const modulos::Passeio trens[] = {modulos::epicicloidal, modulos::cremalheira};
        andaEmProgramaNovo(angulosAntes ? modulos::angulos : trens[trem]);
        modulos::Ambiente a{*env_};
        if (angulosAntes && !QTest::currentTestFailed())
            trens[trem](a);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!gDadosProjeto[12].empty(), "the train's walk leaves a helix angle of its own");
        a.modulo(15);  // "Angulos"
        std::vector<test::passos::Passo> passos = test::simples::angulos();
        passos.resize(4);  // the menu, the transmission, the teeth, the module
        a.anda(passos);
        if (QTest::currentTestFailed())
            return;
        ui::InputDialog* d = test::dialogo("frmAngHelice");
        QVERIFY2(d && d->isVisible(), "the helix box follows the module in the angle module");
        test::ativa("frmAngHelice");
        QCOMPARE(d->previousText(), previo);
        QCOMPARE(d->previousButton()->isEnabled(), !previo.isEmpty());
        QVERIFY(d->option("optAngHel", 1)->isChecked());
    }

    // A gear train's pair walked to its result, then "Espes" from its button
    // and its steps up to the thickness allowance (mm, 0 to 0.45): the box
    // offers no previous value of the train (whose allowance is in
    // micrometres), F9 takes nothing and refuses nothing, and the walk ends
    // with the allowance's suggestion.
    void thicknessAllowanceAfterATrainOffersNoneOfTheTrains()
    {
        andaEmProgramaNovo(modulos::relacaoEDistancia);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!gDadosProjeto[4].empty(), "the train's walk leaves an allowance of its own");
        modulos::Ambiente a{*env_};
        a.modulo(21);  // "Espes"
        std::vector<test::passos::Passo> passos = test::simples::espesAsne();
        const std::vector<test::passos::Passo> fim(passos.end() - 2, passos.end());
        passos.resize(passos.size() - 2);
        a.anda(passos);
        if (QTest::currentTestFailed())
            return;
        ui::InputDialog* d = test::dialogo("frmAfastamento");
        QVERIFY2(d && d->isVisible(), "the thickness allowance follows the profile shift");
        test::ativa("frmAfastamento");
        QCOMPARE(d->previousText(), QString());
        QVERIFY(!d->previousButton()->isEnabled());
        d->field(0)->setFocus();
        test::tecla(Qt::Key_F9);
        test::esvazia();
        a.semMensagens("F9 in the thickness allowance");
        QVERIFY(test::dialogo("frmAfastamento") && test::dialogo("frmAfastamento")->isVisible());
        QCOMPARE(d->fieldText(0), QString());
        a.anda(fim);
        modulos::resultadoGeral();
    }
};

ZARV_WINDOW_TEST(ModuleAfterOthers, ModuleAfterOthersTest);

#include "tst_ModuleAfterOthers.moc"
