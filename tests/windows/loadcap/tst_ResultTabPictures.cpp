// The result strip's tabs show their pictures: nine in the load capacity,
// five in the other modules, none in the tolerances; each tab its picture
// of the images folder whole, with its tooltip, beside its neighbours.
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/loadcap/SelecaoResultados.h"
#include "core/state/ProgramState.h"
#include "support/SpurPair.h"
#include "core/state/LayoutJanelas.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

class ResultTabPicturesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

    Window* abreFaixa(const char* modulo)
    {
        gModulo = modulo;
        gLayoutJan.gLarguraJanelas = 7750;  // the program's default appearance
        WindowRegistry::instance().unload(loadcap::kFrmSelecaoRes);
        WindowRegistry::instance().show(loadcap::kFrmSelecaoRes);
        QCoreApplication::processEvents();
        return WindowRegistry::instance().find(loadcap::kFrmSelecaoRes);
    }

private slots:
    void init() { env_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { env_.reset(); }

    void eachVisibleTabShowsItsPicture_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("visiveis");
        QTest::newRow("ccc") << "ccc" << 9;
        QTest::newRow("cgc") << "cgc" << 5;
        QTest::newRow("jdr") << "jdr" << 5;
        QTest::newRow("tol") << "tol" << 0;
    }

    void eachVisibleTabShowsItsPicture()
    {
        QFETCH(QString, modulo);
        QFETCH(int, visiveis);
        const std::string m = modulo.toStdString();
        Window* w = abreFaixa(m.c_str());
        QVERIFY(w);
        int vistas = 0;
        QRect anterior;
        for (const loadcap::AbaInfo& a : loadcap::kAbasResultado) {
            QRadioButton* o = w->option(a.opcao);
            QVERIFY(o);
            if (!o->isVisibleTo(w))
                continue;
            ++vistas;
            QCOMPARE(o->toolTip(), QString::fromUtf8(a.dica));
            // The picture of the images folder, at its own size, not blank.
            const QSize tamanho = QString(a.opcao) == "optResDesenho" ? QSize(40, 13) : QSize(40, 16);
            QVERIFY2(!o->icon().isNull(), a.opcao);
            QCOMPARE(o->iconSize(), tamanho);
            const QImage img = o->icon().pixmap(tamanho).toImage();
            QCOMPARE(img.size(), tamanho);
            int escuros = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 160)
                        ++escuros;
            QVERIFY2(escuros > 20, a.opcao);
            // The tab holds its picture whole, right of the one before, within the strip.
            QVERIFY2(o->width() >= o->sizeHint().width(), a.opcao);
            QVERIFY2(o->geometry().left() >= 0 && o->geometry().right() < w->width(), a.opcao);
            if (anterior.isValid())
                QVERIFY2(o->geometry().left() > anterior.right(), a.opcao);
            anterior = o->geometry();
        }
        QCOMPARE(vistas, visiveis);
        // With ZARV_SCREENSHOT_DIR set, the strip is saved there for a look.
        if (const QString pasta = qEnvironmentVariable("ZARV_SCREENSHOT_DIR"); !pasta.isEmpty()) {
            QDir().mkpath(pasta);
            w->grab().save(pasta + "/frmSelecaoRes-" + modulo + ".png");
        }
    }

    // The whole face of a tab chooses it, its edges too, not only the picture
    // in its middle.
    void aClickAnywhereOnATabChoosesIt()
    {
        test::spurPair();
        Window* w = abreFaixa("cgc");
        QVERIFY(w);
        QRadioButton* tol = w->option("optResTol");
        QVERIFY(tol->width() > tol->iconSize().width() + 20);  // the picture leaves room on both sides
        test::clica(tol, QPoint(3, tol->height() / 2));
        QVERIFY(tol->isChecked());
        QCOMPARE(gEstado.gJanelaResultado, std::string("6"));
        QVERIFY(WindowRegistry::instance().find("frmResultTol"));
        QRadioButton* geo = w->option("optResGeo");
        test::clica(geo, QPoint(geo->width() - 3, geo->height() / 2));
        QVERIFY(geo->isChecked());
        QCOMPARE(gEstado.gJanelaResultado, std::string("4"));
    }
};

ZARV_WINDOW_TEST(ResultTabPictures, ResultTabPicturesTest);

#include "tst_ResultTabPictures.moc"
