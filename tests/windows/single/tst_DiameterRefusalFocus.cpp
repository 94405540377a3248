// The diameter results in the program's area, as a user meets the ka and
// ISO-class boxes: a click into the box, the value typed where the keyboard
// is, Tab. A refused value gives its message and the box's own default, and
// the refused box keeps the keyboard, so the next digits land in it; a value
// within the limits is then taken and Tab moves on. The ka box is the last
// Tab stop of the window (its Tab goes through the window's frame in the
// area), the ISO class the first.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "windows/PlatformBoxes.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantitySetups.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// The value typed where the keyboard is, over the whole text of the box.
void digitaNoFoco(const QString& valor)
{
    test::tecla(Qt::Key_A, Qt::ControlModifier);
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);
    QTest::keyClicks(foco, valor);
}

} // namespace

class DiameterRefusalFocusTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealProjectWindows>(); }
    void cleanup() { env_.reset(); }

    void refusedBoxKeepsTheKeyboard_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("recusado");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("aceito");
        QTest::addColumn<QString>("seguinte");
        QTest::addColumn<bool>("caixaDaPlataforma");  // the platform's message box, closed by Enter
        QTest::newRow("ka 0.3") << "cmbFatorAlt" << "0.3" << "1.00" << "0.8" << "cmbClasseIso" << false;
        QTest::newRow("ka 5, platform box") << "cmbFatorAlt" << "5" << "1.00" << "0.8" << "cmbClasseIso" << true;
        QTest::newRow("ka 0.3, platform box") << "cmbFatorAlt" << "0.3" << "1.00" << "0.9" << "cmbClasseIso" << true;
        QTest::newRow("ISO class 4, platform box") << "cmbClasseIso" << "4" << "10" << "07" << "cmbFatorAlt" << true;
    }
    void refusedBoxKeepsTheKeyboard()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, recusado);
        QFETCH(QString, padrao);
        QFETCH(QString, aceito);
        QFETCH(QString, seguinte);
        QFETCH(bool, caixaDaPlataforma);
        MainWindow principal;  // the result window in the program's area
        principal.show();
        if (!test::esperaAtiva(&principal))
            return;
        gModulo = "Diametros";
        test::parDeslocado(15 * test::kGrauTeste);
        gOpcoes.gOpcaoDiametros = 2;  // "Diâmetro de cabeça": the ka and ISO-class boxes
        Window* w = WindowRegistry::instance().show("frmResultGeral");
        QVERIFY(w);
        QComboBox* alvo = w->combo(caixa);
        QVERIFY(alvo && alvo->isVisible());

        auto caixas = std::make_shared<test::CaixasDaPlataforma>();
        std::shared_ptr<platform::MessageService> antes;
        if (caixaDaPlataforma)
            antes = platform::installMessages(caixas);
        test::clica(alvo->lineEdit());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(alvo));
        digitaNoFoco(recusado);
        test::tecla(Qt::Key_Tab);
        if (caixaDaPlataforma) {
            platform::installMessages(antes);
            QVERIFY2(caixas->faltas.empty(), caixas->relatoDasFaltas().c_str());
            // The box closed: the program has the keyboard again (the window
            // manager gives it back; the offscreen platform has none to).
            QApplication::setActiveWindow(&principal);
            test::esperaAtiva(&principal);
        }
        std::vector<std::string> mensagens = caixas->textos;
        for (const auto& m : env_->messages->shown)
            mensagens.push_back(m.text);
        QCOMPARE(mensagens, std::vector<std::string>{"O valor está fora dos limites permitidos"});
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        QCOMPARE(alvo->currentText(), padrao);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(alvo));

        // The next digits land in the refused box; within the limits, Tab takes them and moves on.
        env_->messages->shown.clear();
        digitaNoFoco(aceito);
        QCOMPARE(alvo->currentText(), aceito);
        test::tecla(Qt::Key_Tab);
        QCOMPARE(env_->messages->shown.size(), std::size_t(0));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->combo(seguinte)));
        QCOMPARE(alvo->currentText(), aceito);
    }
};

ZARV_WINDOW_TEST(DiameterRefusalFocus, DiameterRefusalFocusTest);

#include "tst_DiameterRefusalFocus.moc"
