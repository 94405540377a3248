// The thickness box of the rack and pinion (the gear trains' pair layout) as
// a user meets it: a pinion shifted by -1 at 45 degrees of module 2 has a
// theoretical thickness of (π/2 - 2) 2 = -0.858 mm, no tooth. The box shows
// from 0.001 to -0.858 and, whatever is typed, OK is refused with the
// message that the limits cross, naming the shift; nothing is stored and the
// dialog stays.
#include <QtTest/QtTest>

#include <memory>
#include <string>
#include <vector>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

class RackPinionThicknessTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init() { env_ = test::modulos::ambienteNovo(); }
    void cleanup() { env_.reset(); }

    void aPinionWithNoToothNamesTheShift()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 6;
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = 0.7853982f;  // 45 degrees
        gGeo.gAnguloHelice = 0;
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 2000;
        gGeo.gDesloc1 = -1;
        gGeo.gDesloc2 = 0;
        gGeo.gEspessura1 = 1.5f;
        gEstado.gEspessurasLayout = -1;
        QVERIFY(platform::windows().show("frmEspessuras"));
        test::ativa("frmEspessuras");
        ui::InputDialog* d = test::dialogo("frmEspessuras");
        QVERIFY(d);
        d->field(0)->setFocus();
        test::esvazia();
        QCOMPARE(d->limitText(0), QString("0.001"));
        QCOMPARE(d->limitText(1), QString("-0.858"));
        for (const char* valor : {"0.5", "-0.858"}) {
            env_->messages->shown.clear();
            test::digita(d, 0, valor);
            test::clica(d->okButton());
            test::esvazia();
            std::vector<std::string> vistas;
            for (const auto& m : env_->messages->shown)
                vistas.push_back(m.text);
            QCOMPARE(vistas, std::vector<std::string>{"O limite inferior é maior que o superior: nenhum valor pode "
                                                      "ser aceito com os dados anteriores. Altere o deslocamento de "
                                                      "perfil."});
            QVERIFY(test::visivel("frmEspessuras"));
            QCOMPARE(gGeo.gEspessura1, 1.5f);
        }
    }
};

ZARV_WINDOW_TEST(RackPinionThickness, RackPinionThicknessTest);

#include "tst_RackPinionThickness.moc"
