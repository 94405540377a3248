// The fixed marks of the influence-factor window: in the columns "F" and
// "P" each factor shows the icon of the images folder that says whether it
// lowers (down) or raises (up) the capacity, a picture and no text.
#include <QIcon>
#include <QImage>
#include <QLabel>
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
};

ZARV_WINDOW_TEST(InfluenceFactorMarks, InfluenceFactorMarksTest);

#include "tst_InfluenceFactorMarks.moc"
