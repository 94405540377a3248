// The option tables of the gear trains as the user meets them: the pairs by
// ratio and centre distance, the pinions of a rack and the epicyclic trains,
// each reached through the kind menu and its dialogs. The picture of each
// row stands whole in the middle of its cell, as the view shows it; a row
// chosen in one kind's table is not the current row of another kind's.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::trens;

namespace {

// From the kind's first dialog to its table, as typed by the user.
void paresAteTabela()
{
    test::ativa("frmccc2");
    test::clica(test::janela("frmccc2")->button("cmdccc2rodamenor"));
    test::digita(test::dialogo("frmccc2"), 0, "2.5");
    test::clica(test::dialogo("frmccc2")->okButton());
    responde("frmmodnorm", "2");
    responde("frmDistC", "100");
    respondeAngulo("frmAngPressao", "20");
    respondeAngulo("frmAngHelice", "0");
}

void cremalheiraAteTabela()
{
    responde("frmDistC", "60");
    responde("frmLargCont", "100");
    respondeAngulo("frmAngPressao", "20");
    respondeAngulo("frmAngHelice", "15");
    respondeAngulo("frmAngChanfro", "75");
}

void epicicloidalAteTabela()
{
    responde("frmEpicicloidal", "100");
    responde("frmRelTransJDR", "5");
    responde("frmmodnorm", "2");
    respondeAngulo("frmAngPressao", "20");
    respondeAngulo("frmAngHelice", "0");
}

// The module started from the toolbar (a new calculation when one is open:
// its question answered Yes), the kind clicked in the menu and OK.
void novoCalculoDoTipo(int tipo)
{
    app::tbrToolbarButtonClick(test::kBotaoJDR);
    test::esperaJanelas();
    Window* m = test::janela("frmJDRFuncao");
    QVERIFY2(m && m->isVisible(), qPrintable("frmJDRFuncao is not shown; shown: " + test::janelasMostradas()));
    test::clica(m->option("optJogoRodas", tipo));
    test::clica(m->button("cmdJDRFuncao"));
    QVERIFY(!test::janela("frmJDRFuncao"));
}

// Where the picture of a cell stands, as the view paints it: the cell's
// rectangle from the view (the grid line at its right and bottom left out,
// as the view leaves it out of the cell it hands its delegate) grabbed, and
// the picture looked for in it pixel by pixel. "" when the picture stands
// whole and centred (half a pixel of rounding each way), else what differs.
QString figuraNaCelula(QTableWidget* g, int linha, int coluna)
{
    const QIcon icone = g->item(linha, coluna)->icon();
    const QList<QSize> tamanhos = icone.availableSizes();
    if (tamanhos.isEmpty())
        return QString("cell (%1,%2) has no picture").arg(linha).arg(coluna);
    const QImage figura = icone.pixmap(tamanhos.first()).toImage().convertToFormat(QImage::Format_RGB32);
    const int grade = g->showGrid() ? 1 : 0;
    const QRect celula = g->visualRect(g->model()->index(linha, coluna)).adjusted(0, 0, -grade, -grade);
    const QImage visto = g->viewport()->grab(celula).toImage().convertToFormat(QImage::Format_RGB32);
    auto estaEm = [&](int x, int y) {
        for (int j = 0; j < figura.height(); ++j)
            for (int i = 0; i < figura.width(); ++i)
                if (visto.pixel(x + i, y + j) != figura.pixel(i, j))
                    return false;
        return true;
    };
    const QString onde = QString("cell (%1,%2) of %3, %4 x %5 px, picture %6 x %7 px")
                             .arg(linha)
                             .arg(coluna)
                             .arg(g->objectName())
                             .arg(celula.width())
                             .arg(celula.height())
                             .arg(figura.width())
                             .arg(figura.height());
    for (int y = 0; y + figura.height() <= visto.height(); ++y)
        for (int x = 0; x + figura.width() <= visto.width(); ++x)
            if (estaEm(x, y)) {
                const int cx = celula.width() - figura.width(), cy = celula.height() - figura.height();
                if (std::abs(2 * x - cx) <= 1 && std::abs(2 * y - cy) <= 1)
                    return {};
                return QString("%1: the picture stands at (%2, %3) in the cell; centred at (%4, %5)")
                    .arg(onde)
                    .arg(x)
                    .arg(y)
                    .arg(cx / 2.0)
                    .arg(cy / 2.0);
            }
    return onde + ": the picture is not shown whole";
}

} // namespace

class TrainOptionTablesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // Every row's picture whole and in the middle of its cell, in each table.
    void pictureWholeAndCentred_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("grade");
        QTest::newRow("pairs, kind 2") << 2 << "frmResJDR2" << "fxgResJDR2";
        QTest::newRow("rack and pinion, kind 6") << 6 << "frmResJDR2" << "fxgResJDR2";
        QTest::newRow("epicyclic, kind 4") << 4 << "frmResJDR4" << "fxgResJDR4";
    }
    void pictureWholeAndCentred()
    {
        QFETCH(int, tipo);
        QFETCH(QString, janela);
        QFETCH(QString, grade);
        test::FonteDoPrograma fonte;  // as the program shows its windows
        novoCalculoDoTipo(tipo);
        const std::function<void()> ateTabela = tipo == 2   ? paresAteTabela
                                                : tipo == 6 ? cremalheiraAteTabela
                                                            : epicicloidalAteTabela;
        ateTabela();
        semMensagemAlguma(*env_);
        Window* t = test::janela(janela.toUtf8().constData());
        QVERIFY2(t && t->isVisible(), qPrintable(janela + " is not shown; shown: " + test::janelasMostradas()));
        test::ativa(janela.toUtf8().constData());
        auto* g = t->ctl<QTableWidget>(grade.toUtf8().constData());
        QVERIFY(g && g->rowCount() > 1);
        // The rows the view shows, the current one left out (its picture
        // drawn as selected).
        int vistas = 0;
        for (int r = 0; r < g->rowCount(); ++r) {
            const QRect c = g->visualRect(g->model()->index(r, 0));
            if (r == g->currentRow() || !g->viewport()->rect().contains(c))
                continue;
            ++vistas;
            const QString achado = figuraNaCelula(g, r, 0);
            QVERIFY2(achado.isEmpty(), qPrintable(achado));
        }
        QVERIFY2(vistas > 0, qPrintable(grade + " shows no row whole"));
    }

    // A row chosen in the epicyclic table, then a new calculation of a pair
    // by ratio and centre distance: its table opens on the assistant's row.
    void rowOfAnotherKindNotCurrent()
    {
        novoCalculoDoTipo(4);
        epicicloidalAteTabela();
        semMensagemAlguma(*env_);
        Window* t = test::janela("frmResJDR4");
        QVERIFY(t && t->isVisible());
        auto* g = t->ctl<QTableWidget>("fxgResJDR4");
        QVERIFY(g->rowCount() >= 2);
        test::clica(g->viewport(), g->visualItemRect(g->item(1, 1)).center());
        QCOMPARE(g->currentRow(), 1);
        QVERIFY(t->button("cmdResultPZOk")->isEnabled());
        test::clica(t->button("cmdResultPZOk"));
        QCOMPARE(gDadosProjeto[343], std::string("2"));

        env_->messages->shown.clear();
        novoCalculoDoTipo(2);
        paresAteTabela();
        t = test::janela("frmResJDR2");
        QVERIFY2(t && t->isVisible(), qPrintable("frmResJDR2 is not shown; shown: " + test::janelasMostradas()));
        g = t->ctl<QTableWidget>("fxgResJDR2");
        QVERIFY(g->rowCount() >= 2);
        const int aberta = g->currentRow();
        test::ativa("frmResJDR2");
        test::clica(t->button("cmdLegenda"));  // "&Assistente"
        const int assistente = g->currentRow();
        QVERIFY(assistente != 1);  // else the case could not tell the rows apart
        QCOMPARE(aberta, assistente);
    }
};

ZARV_WINDOW_TEST(TrainOptionTables, TrainOptionTablesTest);

#include "tst_TrainOptionTables.moc"
