// The first row of every module's data box as the user meets it: the module
// started from its toolbar button, its first window answered with the mouse
// (the configuration's OK) or the keyboard (the numbers of teeth typed), and
// the values of that row shown in the box, not only written. (The rows a
// reopened file writes are read, as shown, by the modules' Save-and-Open walks.)
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {

// How a module's first window is answered.
struct Primeiro {
    const char* janela;  // the window of the module's first step
    const char* ok;      // its OK button (null: the teeth typed into frmZ)
};

} // namespace

class DataBoxFirstRowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // The module's first window answered: a configuration confirmed with a
    // click on OK, or the teeth 20 and 40 typed into frmZ and OK clicked.
    void responde(const Primeiro& p)
    {
        test::ativa(p.janela);
        ui::Window* w = test::janela(p.janela);
        QVERIFY2(w, p.janela);
        if (p.ok) {
            test::clica(w->button(p.ok));
            return;
        }
        ui::InputDialog* z = test::dialogo(p.janela);
        test::digita(z, 0, "20");
        if (z->field(1)->isVisible())
            test::digita(z, 1, "40");
        test::clica(z->okButton());
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void firstRowIsShown_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QStringList>("rotulos");
        const QStringList barra{"Barra de Status"};
        QTest::newRow("ccc") << 9 << "frmccc0" << "cmdsetupok" << "" << "frmCCC" << barra;
        QTest::newRow("cgc") << 11 << "frmCGCFuncao" << "cmdCGCFuncao" << "" << "frmCGC" << barra;
        QTest::newRow("tol") << 29 << "frmTOLFuncao" << "cmdTOLFuncao" << "" << "frmTOL" << barra;
        QTest::newRow("agm") << 25 << "frmAGMFuncao" << "cmdAGMFuncao" << "" << "frmAGM" << barra;
        QTest::newRow("dce") << 12 << "frmDCfuncao" << "cmdDCOK" << "" << "frmDCE" << barra;
        QTest::newRow("DistCen") << 13 << "frmAFuncao" << "cmdAFuncao" << "" << "frmA" << barra;
        QTest::newRow("Diametros") << 14 << "frmDFuncao" << "cmdDFuncao" << "" << "frmD" << barra;
        QTest::newRow("Angulos") << 15 << "frmAngFuncao" << "cmdAngFuncao" << "" << "frmAng" << barra;
        QTest::newRow("DeslPerfil") << 16 << "frmDeslocFuncao" << "cmdDeslocFuncao" << "" << "frmDesloc" << barra;
        QTest::newRow("Espes") << 21 << "frmEspFuncao" << "cmdEspesFuncao" << "" << "frmEspes" << barra;
        QTest::newRow("DimW") << 22 << "frmWFuncao" << "cmdWFuncao" << "" << "frmW" << barra;
        QTest::newRow("DimM") << 23 << "frmMFuncao" << "cmdMFuncao" << "" << "frmM" << barra;
        QTest::newRow("Tempo") << 35 << "frmTempoFuncao" << "cmdTFuncao" << "" << "frmTempo" << barra;
        QTest::newRow("Inv") << 33 << "frmProtubFuncao" << "cmdProtubFuncao" << "" << "frmPermuta" << barra;
        QTest::newRow("Recobrim") << 17 << "frmZ" << "" << "" << "frmRecobrim" << QStringList{"20", "40"};
        QTest::newRow("Ajuste") << 19 << "frmZ" << "" << "" << "frmAjuste" << QStringList{"20", "40"};
        QTest::newRow("Jogo") << 20 << "frmZ" << "" << "" << "frmJogo" << QStringList{"20", "40"};
        QTest::newRow("Des") << 31 << "frmZ" << "" << "" << "frmDes" << QStringList{"20"};
        for (int tipo : {0, 2, 3, 4, 5, 6})
            QTest::newRow(qPrintable(QString("jdr %1").arg(tipo)))
                << 27 << "frmJDRFuncao" << "cmdJDRFuncao" << QString("optJogoRodas %1").arg(tipo)
                << QString(tipo == 5 ? "frmJDRVB1" : tipo == 0 ? "frmJDR0" : QString("frmJDR%1").arg(tipo)) << barra;
    }
    void firstRowIsShown()
    {
        QFETCH(int, botao);
        QFETCH(QString, janela);
        QFETCH(QString, ok);
        QFETCH(QString, opcao);
        QFETCH(QString, caixa);
        QFETCH(QStringList, rotulos);
        app::tbrToolbarButtonClick(botao);
        const QByteArray j = janela.toUtf8(), o = ok.toUtf8();
        ui::Window* w = test::janela(j.constData());
        QVERIFY2(w, j.constData());
        if (!opcao.isEmpty()) {
            const QStringList partes = opcao.split(' ');
            test::clica(w->option(partes[0], partes[1].toInt()));
        }
        responde({j.constData(), ok.isEmpty() ? nullptr : o.constData()});
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
        const QByteArray c = caixa.toUtf8();
        QVERIFY2(test::janela(c.constData()), c.constData());
        for (int i = 0; i < rotulos.size(); ++i)
            QCOMPARE(test::rotuloCaixa(c.constData(), i), rotulos[i]);
    }
};

ZARV_WINDOW_TEST(DataBoxFirstRow, DataBoxFirstRowTest);

#include "tst_DataBoxFirstRow.moc"
