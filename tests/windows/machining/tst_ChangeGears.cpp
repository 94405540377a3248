// The change gears through their real windows: the machine window chooses
// the sample machine (its wheel lists edited on the way), the hob starts
// dialog, and the change-gear window runs, stops and reports as a user meets
// it. Beside them the feed dialogs' own edges.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QtTest>
#include <cmath>

#include "core/machining/ChangeGears.h"
#include "core/machining/MachineChoice.h"
#include "core/machining/ChangeGearState.h"
#include "core/state/ProgramState.h"
#include "windows/RealWindows.h"
#include "windows/WindowCheck.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/ProgressPace.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/ChangeGearSetups.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

QTableWidget* grade(const char* nome) { return test::janela("frmResultJDR")->findChild<QTableWidget*>(nome); }

double razao(QTableWidget* g, int linha)
{
    double r = 1;
    for (int c = 1; c <= 4; ++c)
        r = c % 2 ? r * g->item(linha, c)->text().toDouble() : r / g->item(linha, c)->text().toDouble();
    return r;
}

// The result window shown and activated.
Window* mostraResultado()
{
    WindowRegistry::instance().show("frmResultJDR");
    test::ativa("frmResultJDR");
    return test::janela("frmResultJDR");
}

// Leaves a field of a window by tabbing to the next control.
void sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }

} // namespace

class ChangeGearsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;
    QStringList rotas_;
    links::Links antes_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealWindows>();
        antes_ = links::current();
        links::current().callRouter = [this](const char* r, int p) { rotas_ << QString("%1 %2").arg(r).arg(p); };
        rotas_.clear();
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 3;
    }
    void cleanup()
    {
        links::current() = antes_;
        env_.reset();
    }

    // Browse to an added machine, give it a code and a range, change a
    // quantity, narrow the range (the other quantities kept), and choose it.
    void machineWindowEditsListsAndChoosesTheMachine()
    {
        WindowRegistry::instance().show("frmMaquina");
        test::ativa("frmMaquina");
        Window* w = test::janela("frmMaquina");
        QCOMPARE(w->textBox("txtCod")->text(), QString("HM-250"));
        QCOMPARE(w->label("lblMaquinaTitulo")->text(), QString::fromUtf8("Características da máquina  1 de  1:"));
        test::clica(w->button("cmdProximo"));
        QCOMPARE(env_->lastMessage(), std::string("Fim do arquivo"));
        test::clica(w->button("cmdAdicionar"));
        QCOMPARE(w->label("lblMaquinaTitulo")->text(), QString::fromUtf8("Características da máquina  2 de  2:"));
        w->textBox("txtCod")->setFocus();
        QTest::keyClicks(w->textBox("txtCod"), "X/1");  // "/" names no file: refused by the key filter
        QCOMPARE(w->textBox("txtCod")->text(), QString("X1"));
        QTest::keyClicks(w->textBox("txtCteDivisao"), "30");
        w->textBox("txtMinDiv")->setFocus();
        QTest::keyClicks(w->textBox("txtMinDiv"), "20");
        QTest::keyClicks(w->textBox("txtMaxDiv"), "30");
        sai(w->textBox("txtMaxDiv"));
        QCOMPARE(w->list("lstDiv")->count(), 11);
        w->list("lstDiv")->setCurrentRow(2);
        test::clica(w->list("lstDiv")->viewport(), w->list("lstDiv")->visualItemRect(w->list("lstDiv")->item(2)).center());
        w->textBox("txtQtdDiv")->setFocus();
        w->textBox("txtQtdDiv")->selectAll();
        QTest::keyClicks(w->textBox("txtQtdDiv"), "3");
        w->textBox("txtMinDiv")->setFocus();
        w->textBox("txtMinDiv")->selectAll();
        QTest::keyClicks(w->textBox("txtMinDiv"), "22");
        sai(w->textBox("txtMinDiv"));
        const auto lista = machining::BaseMaquinas::programa().fLeLista("X1", machining::Trem::Divisao);
        QCOMPARE(int(lista.size()), 9);
        QCOMPARE(lista[0].quantidade, '3');  // wheel 22 kept its quantity
        test::clica(w->option("optAceitaDiv12", 2));
        test::clica(w->option("optSistema", 0));
        test::clica(w->button("cmdMaquinaOk"));
        QCOMPARE(rotas_, QStringList{"sNavegaJDR3 2"});
        QCOMPARE(gDadosJogo.gCodMaquina, std::string("X1"));
        QCOMPARE(gDadosJogo.gZMinDiv, int16_t(22));
        QCOMPARE(gDadosJogo.gSistemaCorte, int16_t(1));
        QCOMPARE(gDadosProjeto[412], std::string("2"));
        QCOMPARE(gDadosProjeto[408], std::string("1"));
        // The record was saved: the machine is there on the next visit.
        const machining::BaseMaquinas base = machining::BaseMaquinas::programa();
        QCOMPARE(base.fContagem(), 2);
        QCOMPARE(base.fLe(2).campos[machining::kCteDivisao], std::string("30"));
    }

    // Deleting the only machine leaves the blank machine 1 of 1 and removes its lists.
    void deletingTheOnlyMachine()
    {
        WindowRegistry::instance().show("frmMaquina");
        test::ativa("frmMaquina");
        Window* w = test::janela("frmMaquina");
        test::clica(w->button("cmdAnterior"));
        QCOMPARE(env_->lastMessage(), std::string("Início do arquivo"));
        QCOMPARE(env_->messages->beeps, 1);
        env_->messages->answers = {platform::Answer::Yes};
        test::clica(w->button("cmdExcluir"));
        QCOMPARE(w->textBox("txtCod")->text(), QString());
        QCOMPARE(w->label("lblMaquinaTitulo")->text(), QString::fromUtf8("Características da máquina  1 de  1:"));
        const machining::BaseMaquinas base = machining::BaseMaquinas::programa();
        for (auto t : {machining::Trem::Divisao, machining::Trem::Diferencial})
            QVERIFY(!QFile::exists(QString::fromStdString(*base.fArquivoLista("HM-250", t))));
    }

    // The hob starts: 0 cannot begin an entry, 6 is refused, 2.5 gives 2; F9
    // brings back the number and the hand stays as shown ("Direita" on opening).
    void hobStartsDialog()
    {
        gDadosProjeto[130] = "3";
        gDadosProjeto[399] = "1";
        WindowRegistry::instance().show("frmZ0");
        test::ativa("frmZ0");
        InputDialog* d = test::dialogo("frmZ0");
        QCOMPARE(d->option("optDirecaoHob", 0)->isChecked(), true);
        test::digita(d, 0, "0");
        QCOMPARE(d->fieldText(0), QString());
        test::digita(d, 0, "6");
        test::clica(d->okButton());
        QCOMPARE(env_->lastMessage(), std::string("O valor está fora dos limites permitidos"));
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(gPerfilRef.gEntradasFerramenta, uint8_t(3));
        QCOMPARE(gPerfilRef.gDirecaoHob, uint8_t(0));
        QCOMPARE(rotas_, QStringList{"sNavegaJDR3 3"});
        QCOMPARE(gDadosProjeto[399], std::string("0"));
        rotas_.clear();
        gModulo = "Tempo";
        WindowRegistry::instance().unload("frmZ0");
        WindowRegistry::instance().show("frmZ0");
        test::ativa("frmZ0");
        d = test::dialogo("frmZ0");
        test::digita(d, 0, "2.5");
        test::clica(d->okButton());
        QCOMPARE(gPerfilRef.gEntradasFerramenta, uint8_t(2));
        QCOMPARE(rotas_, QStringList{"sNavegaTempo 5"});
    }

    // A prime beyond the division list: one run fills both grids with sets
    // whose ratios match the machine's constants; the window ends idle.
    void primeRunFillsBothGrids()
    {
        test::primoForaDaLista();
        Window* w = mostraResultado();
        QVERIFY(w->frame("fraAvanco")->isVisible());
        QVERIFY(w->option("optAvAxial", 7)->isChecked());
        test::clica(w->button("cmdResultJDROk"));
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
        QTableWidget* div = grade("fxgResDivJDR");
        QTableWidget* dif = grade("fxgResDifJDR");
        QVERIFY(div->rowCount() > 0);
        QVERIFY(dif->rowCount() > 0);
        QCOMPARE(div->rowCount(), int(gTrocaRodas.gNumJogosDiv));
        for (int i = 0; i < div->rowCount(); ++i)
            QVERIFY(std::fabs(razao(div, i) - 24 / 101.2) < 1e-9);
        const double uDif = 625.0 * 0.2 / 32 / ((16.0 / 23.0) * (7.0 / 5.0));
        for (int i = 0; i < dif->rowCount(); ++i)
            QVERIFY(std::fabs(razao(dif, i) - uDif) < 1e-5);
        QCOMPARE(w->label("lblIncremento")->text(), QString("Incremento em z = 0.200000"));
        QVERIFY(w->label("lblNota")->isVisible());  // negative differential ratio
        QCOMPARE(w->button("cmdResultJDROk")->text(), QString("&Processar"));
        QVERIFY(w->frame("fraNResMax")->isEnabled());
        QVERIFY(w->frame("fraAvanco")->isEnabled());
        QCOMPARE(gDadosProjeto[410], std::string("7"));
    }

    // Every set found shows whole: each cell and heading of both grids, and
    // every label, holds its text at the window's shipped size, measured with
    // the fonts the platform gives (three-digit wheels of a 100-tooth wheel;
    // a prime beyond the division list, which fills the differential grid
    // too), also with the largest maximum of results chosen by the keys and
    // the precision at both ends of its bar.
    void everySetShowsWhole_data()
    {
        QTest::addColumn<int>("dentes");
        QTest::newRow("z 100") << 100;
        QTest::newRow("z 101 prime") << 101;
    }
    void everySetShowsWhole()
    {
        QFETCH(int, dentes);
        test::aparenciaPadrao();
        test::FonteDoPrograma fonte;
        if (dentes == 100)
            test::cemDentes();
        else
            test::primoForaDaLista();
        Window* w = mostraResultado();
        auto* maximo = w->findChild<QScrollBar*>("brhNMaxResDiv");
        test::clica(maximo, QPoint(maximo->width() / 2, maximo->height() / 2));
        test::tecla(Qt::Key_End);
        QCOMPARE(w->label("lblNResult", 0)->text(), QString("2000"));
        test::clica(w->button("cmdResultJDROk"));
        QVERIFY(test::espera([&] { return w->button("cmdResultJDROk")->text() == "&Processar"; }));
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
        QTableWidget* div = grade("fxgResDivJDR");
        QVERIFY(div->rowCount() > 0);
        bool tresAlgarismos = false;
        for (int r = 0; r < div->rowCount(); ++r)
            for (int c = 1; c <= 4; ++c)
                tresAlgarismos = tresAlgarismos || div->item(r, c)->text().size() == 3;
        QVERIFY(tresAlgarismos || dentes != 100);
        if (dentes == 101)
            QVERIFY(grade("fxgResDifJDR")->rowCount() > 0);
        QStringList achados = test::textosLargos(w);
        // The precision at both ends of its bar: the bound "Erro <...mm" and
        // the note below 5 (the grids empty again, the labels looked at).
        auto* rigor = w->findChild<QScrollBar*>("brhRigorDif");
        if (rigor->isVisibleTo(w))
            for (const int k : {Qt::Key_End, Qt::Key_Home}) {
                test::clica(rigor, QPoint(rigor->width() / 2, rigor->height() / 2));
                test::tecla(k);
                QCOMPARE(w->label("lblRigor")->text(), QString(k == Qt::Key_End ? "9" : "1"));
                achados << test::textosLargos(w);
            }
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join('\n'), QString());
    }

    // "&Parar" stops a division search; a composite tooth number without a
    // division set ends after one pass with its message. Both leave the
    // window idle, ready for the next run.
    void stopAndNoDivisionSetEndIdle()
    {
        test::maquinaEFresaSimples();
        gGeo.gNumDentes1 = 101;
        gDadosJogo.gPrimoDisponivel = 0;
        gDadosJogo.gPrimo = -1;
        Window* w = mostraResultado();
        QPushButton* b = w->button("cmdResultJDROk");
        bool desabilitado = false;
        // At the search's first yield (armed by the press, so the events run
        // before the click do not take it), "&Parar" pressed.
        QObject::connect(
            b, &QAbstractButton::pressed, b,
            [&] {
                QTimer::singleShot(0, b, [&] {
                    desabilitado = !w->frame("fraAvanco")->isEnabled() && b->text() == "&Parar";
                    b->click();
                });
            },
            Qt::SingleShotConnection);
        test::clica(b);
        QVERIFY(desabilitado);  // no second run can start or change the feed meanwhile
        QCOMPARE(grade("fxgResDivJDR")->rowCount(), 0);
        QCOMPARE(b->text(), QString("&Processar"));
        QVERIFY(w->frame("fraAvanco")->isEnabled());

        gGeo.gNumDentes1 = 24;
        gDadosJogo.gPrimoDisponivel = 1;
        gDadosJogo.gZMinDiv = 90;
        gDadosJogo.gZMaxDiv = 91;
        WindowRegistry::instance().unload("frmResultJDR");
        w = mostraResultado();
        test::clica(w->button("cmdResultJDROk"));
        QCOMPARE(int(env_->messages->shown.size()), 1);
        QVERIFY(env_->lastMessage().find("Não existe nenhum jogo de rodas") == 0);
        QCOMPARE(w->button("cmdResultJDROk")->text(), QString("&Processar"));
        QVERIFY(w->frame("fraRigor")->isEnabled());
    }

    // The tooth-number dialog's prime test reads the chosen machine's
    // division list: a prime whose wheel the shop does not own is unavailable.
    void primeTestReadsTheDivisionList()
    {
        machining::BaseMaquinas base = machining::BaseMaquinas::programa();
        machining::sEscolheMaquina(base.fLe(1), {0, 0, 0, 0}, false);
        struct Caso {
            char quantidade;
            const char* rotulo;
        };
        for (const Caso& c : {Caso{'1', "Número primo disponível"}, Caso{'0', "Número primo indisponível"}}) {
            QVERIFY(base.sGravaRoda("HM-250", machining::Trem::Divisao, 97 - 20, "97", c.quantidade).ok);
            WindowRegistry::instance().unload("frmZ");
            WindowRegistry::instance().show("frmZ");
            test::ativa("frmZ");
            InputDialog* d = test::dialogo("frmZ");
            test::digita(d, 0, "97");
            sai(d->field(0));
            QVERIFY2(d->label("lblPrimo")->text().startsWith(QString::fromUtf8(c.rotulo)),
                     qPrintable(d->label("lblPrimo")->text()));
        }
    }

    // No differential set with feed 1.41: Yes tries 1.60, No ends the run idle.
    void noDifferentialSetOffersALargerFeed()
    {
        test::maquinaEFresaSimples();
        gDadosJogo.gZMinDif = 90;
        gDadosJogo.gZMaxDif = 91;
        gGeo.gNumDentes1 = 101;
        gGeo.gModuloNormal = 3;
        gDadosJogo.gPrimoDisponivel = 0;
        gDadosJogo.gPrimo = -1;
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        Window* w = mostraResultado();
        test::clica(w->button("cmdResultJDROk"));
        const auto& m = env_->messages->shown;
        QCOMPARE(int(m.size()), 2);
        QVERIFY(m[0].text.find("avanço axial de 1.41 mm/rot.") != std::string::npos);
        QVERIFY(m[1].text.find("avanço axial de 1.60 mm/rot.") != std::string::npos);
        QCOMPARE(m[1].title, std::string("Atenção"));
        QVERIFY(w->option("optAvAxial", 8)->isChecked());
        QCOMPARE(grade("fxgResDivJDR")->rowCount(), 0);
        QCOMPARE(w->button("cmdResultJDROk")->text(), QString("&Processar"));
        QVERIFY(w->frame("fraAvanco")->isEnabled());
    }

    // The settings come back from their slots; a grid sorts by keys; moving
    // a scroll bar by its arrows clears both grids.
    void settingsFromSlotsAndScrollBars()
    {
        test::helicoidalDe40Dentes();
        gDadosProjeto[328] = "250";
        gDadosProjeto[333] = "3";
        Window* w = mostraResultado();
        QCOMPARE(w->label("lblNResult", 0)->text(), QString("250"));
        QCOMPARE(w->label("lblNResult", 1)->text(), QString("100"));
        QCOMPARE(w->label("lblRigor")->text(), QString("3"));
        QCOMPARE(w->label("lblErroMax")->text(), QString("Erro <0.001mm"));
        QVERIFY(w->label("NotaPrecisão")->isVisible());
        QVERIFY(!w->frame("fraAvanco")->isVisible());  // a composite number: the feed plays no part
        test::clica(w->button("cmdResultJDROk"));
        QVERIFY(grade("fxgResDivJDR")->rowCount() > 0);
        QVERIFY(grade("fxgResDifJDR")->rowCount() > 0);
        QCOMPARE(gDadosProjeto[328], std::string("250"));
        // By keys: Tab to a grid, an arrow to a column, Space sorts by it as
        // a click does; the precision bar is a Tab stop moved by the arrows.
        QTableWidget* dif = grade("fxgResDifJDR");
        auto crescente = [dif](int c) {
            for (int r = 1; r < dif->rowCount(); ++r)
                if (dif->item(r, c)->text().toDouble() < dif->item(r - 1, c)->text().toDouble())
                    return false;
            return true;
        };
        QVERIFY(dif->rowCount() > 2);
        int coluna = 1;  // the first wheel column the sets do not come sorted by
        while (coluna < dif->columnCount() - 1 && crescente(coluna))
            ++coluna;
        QVERIFY2(!crescente(coluna), "the sets come in another order");
        QVERIFY(test::tabAte(dif));
        while (dif->currentColumn() < coluna)
            test::tecla(Qt::Key_Right);
        test::tecla(Qt::Key_Space);
        QVERIFY2(crescente(coluna), "sorted by that column");
        QVERIFY(test::tabAte(w->findChild<QScrollBar*>("brhRigorDif")));
        test::tecla(Qt::Key_Right);
        QCOMPARE(w->label("lblRigor")->text(), QString("4"));
        QCOMPARE(grade("fxgResDivJDR")->rowCount(), 0);
        QCOMPARE(grade("fxgResDifJDR")->rowCount(), 0);
    }

    // While the differential is searched the frame says so, and the bar of
    // the sets found runs from 1 to the largest number of sets + 1.
    void differentialSearchShowsItsCaptionAndBars()
    {
        test::helicoidalDe40Dentes();
        gDadosProjeto[334] = "250";
        Window* w = mostraResultado();
        const qint64 ritmo = ProgressPace::setIntervalMs(0);
        QStringList vistas;
        QTimer amostra;
        QObject::connect(&amostra, &QTimer::timeout, w, [&] {
            QGroupBox* f = w->frame("fraBarraProgresso");
            const auto bars = f->findChildren<QProgressBar*>("bphJDR");
            if (!f->isVisible() || bars.size() != 2)
                return;
            const QString v = QString("%1 %2..%3").arg(f->title()).arg(bars[1]->minimum()).arg(bars[1]->maximum());
            if (vistas.isEmpty() || vistas.last() != v)
                vistas << v;
        });
        amostra.start(0);
        test::clica(w->button("cmdResultJDROk"));
        amostra.stop();
        ProgressPace::setIntervalMs(ritmo);
        QVERIFY(grade("fxgResDifJDR")->rowCount() > 0);
        QVERIFY2(vistas.contains(QString::fromUtf8("Calculando jogo de rodas para divisão... 1..101")),
                 qPrintable(vistas.join(" | ")));
        QVERIFY2(vistas.contains(QString::fromUtf8("Calculando rodas para diferencial... 1..251")),
                 qPrintable(vistas.join(" | ")));
    }

    // The feed dialogs: OK refuses values out of range (no negative pass
    // count), and the axial feed of the change gears has a range of its own.
    void feedDialogsCheckAtOk()
    {
        gModulo = "Tempo";
        gDadosTempo.gOperacaoTempo = 1;
        gDadosTempo.gEtapaAvanco = 2;
        WindowRegistry::instance().show("frmAvancoD");
        test::ativa("frmAvancoD");
        InputDialog* d = test::dialogo("frmAvancoD");
        QVERIFY(!d->field(1)->isVisible());
        // Shaping: the limits are those of the first pass, the frame says so.
        QVERIFY(d->frame("fraLimites")->isVisible());
        QCOMPARE(d->frame("fraLimites")->title(), QString::fromUtf8("Limites para cálculo - 1º passe"));
        test::digita(d, 0, "0");
        test::clica(d->okButton());
        QVERIFY(rotas_.isEmpty());
        QCOMPARE(gDadosTempo.gPassesAdicionais, uint8_t(0));
        test::digita(d, 0, "4");
        test::clica(d->okButton());
        QCOMPARE(gDadosTempo.gPassesAdicionais, uint8_t(3));
        QCOMPARE(rotas_, QStringList{"sNavegaTempo 17"});
        // Next visit: F9 takes the previous total (roughing passes + 1), F9 again confirms it.
        rotas_.clear();
        gDadosTempo.gPassesAdicionais = 0;
        WindowRegistry::instance().unload("frmAvancoD");
        WindowRegistry::instance().show("frmAvancoD");
        test::ativa("frmAvancoD");
        d = test::dialogo("frmAvancoD");
        QCOMPARE(d->previousText(), QString("4"));
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(d->fieldText(0), QString("4"));
        QCOMPARE(d->previousText(), QString("OK"));
        QVERIFY(rotas_.isEmpty());
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(gDadosTempo.gPassesAdicionais, uint8_t(3));
        QCOMPARE(rotas_, QStringList{"sNavegaTempo 17"});

        gModulo = "jdr";
        WindowRegistry::instance().show("frmAvancoS");
        test::ativa("frmAvancoS");
        d = test::dialogo("frmAvancoS");
        QCOMPARE(d->limitText(0), QString("0.400"));
        QCOMPARE(d->limitText(1), QString("4.000"));
        test::clica(d->okButton());  // empty: nothing happens
        QCOMPARE(gDadosTempo.gAvancoTempoS, 0.0f);
        test::clica(d->suggestionButton());
        QCOMPARE(d->fieldText(0), QString("1.410"));
    }
};

ZARV_WINDOW_TEST(ChangeGears, ChangeGearsTest);

#include "tst_ChangeGears.moc"
