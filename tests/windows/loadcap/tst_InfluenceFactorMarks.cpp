// The fixed marks of the influence-factor window: in the columns "F" and
// "P" each factor shows the icon of the images folder that says whether it
// lowers (down) or raises (up) the capacity, a picture and no text. The
// long name of a factor under the mouse.
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest/QtTest>

#include "core/loadcap/ResultFI.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

class InfluenceFactorMarksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

    static QImage marca(int m)
    {
        const char* nome = m == 2 ? loadcap::kFiguraMarcaCima : loadcap::kFiguraMarcaBaixo;
        return QIcon(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, nome))).pixmap(16, 16).toImage();
    }

private slots:
    void init() { env_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { env_.reset(); }

    void eachFactorShowsItsMarks()
    {
        gModulo = "ccc";
        QVERIFY(!marca(1).isNull() && !marca(2).isNull());
        QVERIFY(marca(1) != marca(2));
        WindowRegistry::instance().show(loadcap::kFrmResultFI);
        QCoreApplication::processEvents();
        Window* w = WindowRegistry::instance().find(loadcap::kFrmResultFI);
        QVERIFY(w);
        int marcas = 0;
        for (int r = 0; r < 34; ++r) {
            const loadcap::FatorInfluencia& fi = loadcap::kFatoresInfluencia[static_cast<size_t>(r)];
            const struct {
                const char* coluna;
                int m;
            } colunas[] = {{"imaProporcaoF", fi.flexao}, {"imaProporcaoP", fi.pressao}};
            for (const auto& c : colunas) {
                if (!c.m)
                    continue;
                auto* l = qobject_cast<QLabel*>(w->control(c.coluna, r));
                QVERIFY2(l, c.coluna);
                QCOMPARE(l->text(), QString());
                QCOMPARE(l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                         marca(c.m).convertToFormat(QImage::Format_ARGB32));
                ++marcas;
            }
        }
        QCOMPARE(marcas, 35);  // the 35 design-time marks of the two columns
    }

    // The mouse over a symbol shows the factor's long name under the frames;
    // moving on within the symbol or onto the row's value keeps it, the free
    // area of a frame or of the window clears it. The moves go through the
    // application as the platform's do: a move a control does not take
    // reaches its frame and the window.
    void theLongNameStaysWhileTheMouseIsOnItsRow()
    {
        gModulo = "ccc";
        WindowRegistry::instance().show(loadcap::kFrmResultFI);
        QCoreApplication::processEvents();
        Window* w = WindowRegistry::instance().find(loadcap::kFrmResultFI);
        QVERIFY(w);
        QLabel* nome = w->label("lblDescricaoFI");
        auto entra = [](QWidget* c) {
            QEnterEvent e(QPointF(2, 2), QPointF(2, 2), c->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(c, &e);
        };
        auto move = [](QWidget* c, QPoint p) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), c->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(c, &e);
        };
        const QString longo = QString::fromUtf8(loadcap::kFatoresInfluencia[3].nome);
        QVERIFY(!longo.isEmpty());
        QLabel* simbolo = w->label("lblFatInf", 3);
        entra(simbolo);
        move(simbolo, QPoint(2, 2));
        move(simbolo, QPoint(4, 3));
        QCOMPARE(nome->text(), longo);
        move(w->label("lblAtual", 3), QPoint(3, 3));
        QCOMPARE(nome->text(), longo);
        QWidget* quadro = w->frame("fraFatInf1");
        move(quadro, QPoint(2, quadro->height() - 3));
        QCOMPARE(nome->text(), QString());
        QLabel* outro = w->label("lblFatInf", 20);
        entra(outro);
        move(outro, QPoint(2, 2));
        QCOMPARE(nome->text(), QString::fromUtf8(loadcap::kFatoresInfluencia[20].nome));
        QPoint livre(-1, -1);  // a point of the window's own free area
        for (int y = 1; y < w->height() && livre.x() < 0; y += 3)
            for (int x = 1; x < w->width() && livre.x() < 0; x += 3)
                if (!w->childAt(x, y))
                    livre = QPoint(x, y);
        QVERIFY(livre.x() >= 0);
        move(w, livre);
        QCOMPARE(nome->text(), QString());
    }
};

ZARV_WINDOW_TEST(InfluenceFactorMarks, InfluenceFactorMarksTest);

#include "tst_InfluenceFactorMarks.moc"
