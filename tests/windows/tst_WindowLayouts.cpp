// The windows of the load capacity, the tolerance patterns and the tooth
// drawing at their default size, with the program's font, as a user sees
// them: no text cut short, no control over another, the limits a step shows
// never blank, the pictures the windows name shown.
//
// With ZARV_SCREENSHOT_DIR set, every window looked at is saved there as
// "<name>.png" (for a look under a virtual display).
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <cmath>

#include "core/drawing/DrawingWindow.h"
#include "core/machining/ChangeGears.h"
#include "core/machining/MachineChoice.h"
#include "core/machining/MachineDatabase.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/GearDeviations.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/ClippedTexts.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/ChangeGearSetups.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

using namespace zarv::test::ccc;

// Saves the window when screenshots are asked for.
void foto(const char* nome)
{
    const QString pasta = qEnvironmentVariable("ZARV_SCREENSHOT_DIR");
    Window* w = janela(nome);
    if (pasta.isEmpty() || !w)
        return;
    QDir().mkpath(pasta);
    QCoreApplication::processEvents();
    w->grab().save(pasta + "/" + QString::fromUtf8(nome) + ".png");
}

// What is wrong with a window as the user sees it, each finding named by
// the window: texts cut short, buttons too narrow, controls over others.
QStringList olha(const char* nome)
{
    QStringList achados;
    if (!janela(nome))
        return {QString("%1 not loaded").arg(nome)};
    foto(nome);
    for (const QString& a : test::textosCortados(nome) + test::botoesCortados(nome) + test::controlesSobrepostos(nome))
        achados << QString("%1: %2").arg(QString::fromUtf8(nome), a);
    return achados;
}

// The word-wrapped labels of a window whose lines need more height than
// the label has (the last line cut off).
QStringList linhasCortadas(const char* nome)
{
    QStringList cortados;
    Window* w = janela(nome);
    for (QLabel* l : w ? w->findChildren<QLabel*>() : QList<QLabel*>{})
        if (l->isVisibleTo(w) && l->wordWrap() && !l->text().isEmpty() && l->heightForWidth(l->width()) > l->height())
            cortados << QString("%1: %2 lines cut off").arg(QString::fromUtf8(nome), l->objectName());
    return cortados;
}

// A spur wheel pair of the tolerance module with its deviations.
void rodasDeTolerancia()
{
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = "0";
    gGeo.gNumDentes1 = gGeo.gNumDentes2 = 20;
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
    gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
    gGeo.gDiamRef1 = gGeo.gDiamRef2 = 40;
    gGeo.gRaioBase1 = gGeo.gRaioBase2 = static_cast<float>(20 * std::cos(20 * 3.141592654 / 180));
    gGeo.gDiamUtilPe1 = gGeo.gDiamUtilPe2 = 38;
    gGeo.gDiamUtilCab1 = gGeo.gDiamUtilCab2 = 43.5f;
    gGeo.gLargura1 = gGeo.gLargura2 = 20;
    gDadosTol.gQualidade = 7;
    for (int i = 0; i <= 17; ++i)
        sCalculaDesvio(i, 7);
    gDadosTol.gAjusteResult3 = gDadosTol.gAjusteResult4 = 0.07f;
    gDadosTol.gCaPadraoEv = 10;
    gDadosTol.gPadraoEvAtual = 7;
}

} // namespace

class WindowLayoutsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> amb_;

private slots:
    void init()
    {
        amb_ = std::make_unique<test::RealWindows>();
        test::aparenciaPadrao();
    }
    void cleanup() { amb_.reset(); }

    // The load-capacity module from its configuration to the result
    // selector, its data box included.
    void loadCapacityWindows()
    {
        test::FonteDoPrograma fonte;
        QStringList achados;
        iniciaModulo();
        achados << olha("frmccc0");
        ateRelacao();
        QVERIFY(!QTest::currentTestFailed());
        achados << olha("frmccc2");
        ateEtapa(9);
        QVERIFY(!QTest::currentTestFailed());
        achados << olha("frmAngHelice");
        for (int e = 9; e <= 18; ++e)
            confirmaEtapa(e);
        QVERIFY(!QTest::currentTestFailed());
        achados << olha("frmFatorAplic");
        InputDialog* ka = dialogo("frmFatorAplic");
        QVERIFY(ka);
        const bool limitesKa = ka->frame("fraLimites")->isVisibleTo(ka);
        confirmaEtapa(19);
        QVERIFY(!QTest::currentTestFailed());
        achados << olha("frmArranjoFisico");
        InputDialog* l = dialogo("frmArranjoFisico");
        QVERIFY(l);
        // The limits box shows limits, or is not there.
        if (l->frame("fraLimites")->isVisibleTo(l))
            QVERIFY2(!l->limitText(0).isEmpty() && !l->limitText(1).isEmpty(), "blank limits of the arrangement");
        for (int e = 20; e <= 26; ++e)
            confirmaEtapa(e);
        QVERIFY(!QTest::currentTestFailed());
        calcula();
        QVERIFY(janela("frmSelecaoRes"));
        achados << olha("frmSelecaoRes") << olha("frmCCC");
        // The data box's step captions, whole within the button's frame and padding.
        for (QPushButton* b : janela("frmCCC")->findChildren<QPushButton*>())
            if (b->fontMetrics().horizontalAdvance(b->text()) + 12 > b->width())
                achados << QString("frmCCC: %1 cut short").arg(b->text());
        QRadioButton* cs = janela("frmSelecaoRes")->option("optResCS");
        test::clica(cs, QPoint(8, cs->height() / 2));
        achados << olha("frmResultCS");
        QVERIFY(janela("frmSelecaoRes")->option("optResGer")->isEnabled());  // the tool window is built
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join('\n'), QString());
        Q_UNUSED(limitesKa);
    }

    // The tolerance pattern window and the relief window: their pictures
    // (the mm/angle switch, the seven pattern choices, the reliefs) shown,
    // nothing over anything.
    void patternAndReliefWindows()
    {
        test::FonteDoPrograma fonte;
        rodasDeTolerancia();
        gDadosTol.gArranjoAlivios = 0;
        Window* p = WindowRegistry::instance().show("frmPadraoEv");
        QVERIFY(p);
        QStringList achados = olha("frmPadraoEv");
        QVERIFY2(!p->button("cmdComuta")->icon().isNull(), "the mm/angle switch shows no picture");
        for (int i = 0; i <= 6; ++i)
            QVERIFY2(!p->option("optPadrao", i)->icon().isNull(), qPrintable(QString("pattern %1 has no picture").arg(i)));
        Window* a = WindowRegistry::instance().show("frmAlivios");
        QVERIFY(a);
        achados << olha("frmAlivios");
        for (int k = 0; k <= 6; ++k)
            QVERIFY2(!a->option("optAlivio", k)->icon().isNull(), qPrintable(QString("relief %1 has no picture").arg(k)));
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join(QChar(10)), QString());
    }

    // The kind menu of the gear trains: a picture beside every kind.
    void gearTrainKindMenu()
    {
        test::FonteDoPrograma fonte;
        gModulo = "jdr";
        Window* m = WindowRegistry::instance().show("frmJDRFuncao");
        QVERIFY(m);
        QStringList achados = olha("frmJDRFuncao");
        for (int i = 0; i <= 6; ++i)
            if (m->label("Image1", i)->pixmap().isNull())
                achados << QString("frmJDRFuncao: kind %1 has no picture").arg(i);
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join(QChar(10)), QString());
    }

    // The machine database, the change-gear results with the note and the
    // picture of the intermediate wheel, and the CAD export window.
    void machiningAndCadWindows()
    {
        test::FonteDoPrograma fonte;
        QStringList achados;
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 3;
        QVERIFY(WindowRegistry::instance().show("frmMaquina"));
        achados << olha("frmMaquina");
        // A long identification shows its beginning.
        QVERIFY(janela("frmMaquina")->textBox("txtIdentificacao")->cursorPosition() == 0);
        janela("frmMaquina")->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A prime tooth number with a negative differential ratio.
        test::primoForaDaLista();
        Window* r = WindowRegistry::instance().show("frmResultJDR");
        QVERIFY(r);
        test::clica(r->button("cmdResultJDROk"));
        QVERIFY(r->label("lblNota")->isVisible());
        QVERIFY2(!r->label("imgDif")->pixmap().isNull(), "the intermediate wheel has no picture");
        achados << olha("frmResultJDR") << linhasCortadas("frmResultJDR");
        r->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        test::drawingPair();
        gModulo = "cgc";
        sBotaoCad(2);
        achados << olha("frmVemor");
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join(QChar(10)), QString());
    }
};

ZARV_WINDOW_TEST(WindowLayouts, WindowLayoutsTest);

#include "tst_WindowLayouts.moc"
