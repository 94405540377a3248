// The tooth-drawing module "Des" worked through over the real registry,
// routers, data box and dialogs, from the module's start to the drawing of
// the teeth; the drawing window of a pair: its keys, its circle buttons and
// what its picture shows. The angle steps are entered through the
// program-wide values, as their dialogs' OK leaves them.
//
// With ZARV_SCREENSHOT set to a file name, the pair's drawing window is
// saved there and stays up for a moment (for a look under Xvfb).
#include <cmath>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ToothDrawing.h"
#include "core/math/Involute.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {


InputDialog* dialogo(const char* nome)
{
    auto* d = static_cast<InputDialog*>(test::janela(nome));
    if (d) {
        QApplication::setActiveWindow(d->window());
        d->activateWindow();
    }
    return d;
}

void digita(InputDialog* d, const char* texto)
{
    d->field(0)->setFocus();
    QTest::keyClicks(d->field(0), texto);
}

// Pixels of the picture near a colour: the lines are drawn smoothed, so a
// pixel counts when its hue is the colour's, blended with the white behind.
int pixels(const QImage& img, QRgb cor)
{
    const QColor alvo(cor);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.saturation() < 60)
                continue;  // white, grey and black
            n += std::abs(c.hue() - alvo.hue()) <= 12;
        }
    return n;
}

} // namespace

class ToothDrawingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { env_.reset(); }

    void desModuleFromItsStartToTheDrawing()
    {
        gModulo = "Des";
        gLayoutJan.gLarguraJanelas = 7750;
        gLayoutJan.gAlturaJanelas = 8900;
        gLayoutJan.gPosicaoBotoes = 8000;
        gLayoutJan.gPosicaoJanelasRef = 7520;
        WindowRegistry::instance().get("frmDes");
        workflow::sNavegaDes(0);

        InputDialog* z = dialogo("frmZ");
        QVERIFY(z);
        digita(z, "24");
        z->okButton()->click();
        QCOMPARE(gGeo.gNumDentes1, 24.0f);

        InputDialog* mn = dialogo("frmmodnorm");
        QVERIFY(mn);
        digita(mn, "3");
        mn->okButton()->click();
        QCOMPARE(gGeo.gModuloNormal, 3.0f);

        // Pressure angle 20 degrees, the hob's flank angle the same, spur.
        auto& g = gGeo;
        g.gAnguloPressao = gPerfilRef.gAnguloPressaoFerr = 0.3490659f;
        g.gAnguloHelice = 0;
        g.gAnguloPressaoT = g.gAnguloPressao;
        gDadosProjeto[17] = "0.3490659";
        workflow::sNavegaDes(5);

        // Thickness, tip and chamfer start diameters: the suggestions; the
        // root diameter: the dedendum 5/4 mn of the assistant.
        for (const char* nome : {"frmEspessura", "frmDiamCab", "frmDiamCab", "frmDiamPe"}) {
            InputDialog* d = dialogo(nome);
            QVERIFY2(d, nome);
            d->suggestionAction();
            if (d->frame("fraPerfil") && d->frame("fraPerfil")->isVisible()) {
                d->option("optPerfil", 1)->setChecked(true);
                d->button("cmdPerf")->click();
            }
            QVERIFY2(!d->fieldText(0).isEmpty(), nome);
            d->okButton()->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(g.gEspessura1 > 4 && g.gEspessura1 < 6);
        QVERIFY(g.gDiamCabeca1 > g.gDiamPe1);

        // The tip radius: the upper limit of a standard rack, the suggestion 0.2 mn.
        InputDialog* rk = dialogo("frmRCrista");
        QVERIFY(rk);
        QVERIFY(!rk->check("chkProtuber")->isVisible());
        QVERIFY(rk->limitText(1).toDouble() > 0.6);
        if (qEnvironmentVariableIsSet("ZARV_SCREENSHOT_RCRISTA"))
            rk->window()->grab().save(qEnvironmentVariable("ZARV_SCREENSHOT_RCRISTA"));
        rk->suggestionAction();
        QCOMPARE(rk->fieldText(0), QString("0.600"));
        rk->okButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gPerfilRef.gRaioCrista1, 0.6f);
        QCOMPARE(gDadosProjeto[302], std::string("False"));
        QCOMPARE(test::textoVisto(test::janela("frmDes")->label("lblCxDados", 9)), QString("0.600"));

        // The drawing window shows the one wheel of the module.
        Window* w = test::janela(kFrmDesenhoFA);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Desenho dos dentes engrenados - Seção Transversal "));
        QVERIFY(w->button("cmdDesenhoOk")->isVisible());
        QCOMPARE(w->button("cmdDesenhoOk")->text(), QString("&Perfil de ref"));
        QVERIFY(!w->button("cmdCad2")->isVisible());
        const QImage& img = static_cast<PictureBox*>(w->control(kPicDesenho))->image();
        QVERIFY(pixels(img, 0xE6E600) > 300);
        QCOMPARE(pixels(img, 0x32AAE6), 0);
        QVERIFY(env_->messages->shown.empty());
        QVERIFY(workflow::mainFrame().buttonEnabled(4));
    }

    void pairDrawingWindowKeysAndCircles()
    {
        parGerado();
        QVERIFY(!QTest::currentTestFailed());
        Window* w = test::janela(kFrmDesenhoFA);
        QVERIFY(w);
        auto* pic = static_cast<PictureBox*>(w->control(kPicDesenho));
        QVERIFY(pixels(pic->image(), 0xE6E600) > 300);
        QVERIFY(pixels(pic->image(), 0x32AAE6) > 300);
        QVERIFY(w->label("lblMotora")->isVisible());

        // Keys: Page Up zooms in, an arrow pans, Home restores.
        QApplication::setActiveWindow(w->window());
        QTest::keyClick(w, Qt::Key_PageUp);
        QCOMPARE(gDadosDes.gNivelZoom, -1.0f);
        QTest::keyClick(w, Qt::Key_Left);
        QCOMPARE(gDadosDes.gPanEsquerda, 0.8f);
        QTest::keyClick(w, Qt::Key_Insert);
        QCOMPARE(gDadosDes.gAnguloGiro, -0.02f);
        QTest::keyClick(w, Qt::Key_Home);
        QCOMPARE(gDadosDes.gNivelZoom, 0.0f);
        QCOMPARE(gDadosDes.gPanEsquerda, 0.0f);
        QCOMPARE(gDadosDes.gAnguloGiro, 0.0f);

        // The base circles and the working pitch circles.
        w->button("cmdDB")->click();
        w->button("cmdDW")->click();
        QVERIFY(pixels(pic->image(), 0x32BE14) > 50);
        QVERIFY(pixels(pic->image(), 0x0ABE8C) > 50);
        w->button("cmdRefresh")->click();
        QVERIFY(pixels(pic->image(), 0x32BE14) < 10);  // where yellow and blue lines blend

        // The animation runs on the timer and stops with End.
        QTest::keyClick(w, Qt::Key_End);
        QTRY_VERIFY_WITH_TIMEOUT(gDadosDes.gAnguloGiro < 0, 5000);  // the timer's first turns
        QTest::keyClick(w, Qt::Key_End);
        const float parado = gDadosDes.gAnguloGiro;
        for (const QTimer* t : w->findChildren<QTimer*>())
            QVERIFY(!t->isActive());  // the animation stopped
        QCoreApplication::processEvents();
        QCOMPARE(gDadosDes.gAnguloGiro, parado);

        if (qEnvironmentVariableIsSet("ZARV_SCREENSHOT")) {
            gDadosDes.gAnguloGiro = 0;
            w->button("cmdDB")->click();
            w->button("cmdDW")->click();
            w->grab().save(qEnvironmentVariable("ZARV_SCREENSHOT"));
            QTest::qWait(qEnvironmentVariableIntValue("ZARV_SCREENSHOT_WAIT"));
        }
    }

    // Every frame draws every tooth in the view: turned by Insert (one
    // animation tick each) to the end of the animation's swing, by the
    // animation itself and after a stop and a pan, both wheels' teeth reach
    // across the picture from side to side.
    void everyFrameDrawsEveryToothInTheView()
    {
        parGerado();
        QVERIFY(!QTest::currentTestFailed());
        Window* w = test::janela(kFrmDesenhoFA);
        QVERIFY(w);
        const QImage& img = static_cast<PictureBox*>(w->control(kPicDesenho))->image();
        auto inteiro = [&img](const char* quando) {
            const int terco = img.width() / 3;
            for (QRgb cor : {QRgb(0xE6E600), QRgb(0x32AAE6)})
                for (int k = 0; k < 3; ++k) {
                    const int n = pixels(img.copy(k * terco, 0, terco, img.height()), cor);
                    if (n < 40)
                        return QString("%1: colour %2, third %3: %4 pixels").arg(quando).arg(cor, 0, 16).arg(k).arg(n);
                }
            return QString();
        };
        QApplication::setActiveWindow(w->window());
        QCOMPARE(inteiro("at rest"), QString());
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(w, Qt::Key_Insert);
        QVERIFY(std::fabs(gDadosDes.gAnguloGiro + 0.8f) < 1e-4f);
        QCOMPARE(inteiro("turned to -0.8 rad"), QString());
        QTest::keyClick(w, Qt::Key_Delete);  // the other way
        test::clica(w->button("cmdGiraContinuo"));
        const float antes = gDadosDes.gAnguloGiro;
        QTRY_VERIFY_WITH_TIMEOUT(std::fabs(gDadosDes.gAnguloGiro - antes) >= 0.1f, 5000);  // some turns
        test::clica(w->button("cmdGiraContinuo"));
        QCOMPARE(inteiro("animated"), QString());
        QTest::keyClick(w, Qt::Key_Left);
        QCOMPARE(inteiro("stopped and panned"), QString());
    }

private:
    // A spur pair 20/33, mn 4, x 0.25/0: generated and drawn, in the window
    // size of the program's default appearance.
    void parGerado()
    {
        gModulo = "cgc";
        gLayoutJan.gLarguraJanelas = 7750;
        gLayoutJan.gAlturaJanelas = 8900;
        auto& g = gGeo;
        const double an = 0.3490659;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 33;
        g.gModuloNormal = 4;
        g.gAnguloPressao = g.gAnguloPressaoT = static_cast<float>(an);
        g.gDesloc1 = 0.25f;
        g.gDiamRef1 = 80;
        g.gDiamRef2 = 132;
        g.gRaioBase1 = static_cast<float>(40 * std::cos(an));
        g.gRaioBase2 = static_cast<float>(66 * std::cos(an));
        g.gEspessura1 = static_cast<float>(4 * (1.5707963 + 0.5 * std::tan(an)));
        g.gEspessura2 = static_cast<float>(4 * 1.5707963);
        g.gDiamCabeca1 = 90;
        g.gDiamCabeca2 = 140;
        g.gDiamPe1 = 72;
        g.gDiamPe2 = 122;
        g.gDiamUtilCab1 = 89.6f;
        g.gDiamUtilCab2 = 139.6f;
        g.gAngCabeca1 = g.gAngCabeca2 = 45;
        const double invW = fInv(an) + 2 * std::tan(an) * 0.25 / 53;
        g.gDistCentros = static_cast<float>(53 * 4 * std::cos(an) / (2 * std::cos(fInvInversa(invW))));
        gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 1.52f;
        gPerfilRef.gAnguloFerr2 = g.gAnguloPressao;
        QVERIFY(sGeraPerfis(0, g.gAnguloPressao, 0).ok);
    }
};

ZARV_WINDOW_TEST(ToothDrawing, ToothDrawingTest);

#include "tst_ToothDrawing.moc"
