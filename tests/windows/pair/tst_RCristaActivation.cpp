// The tool tip radius dialog of the tooth drawing takes the pressure angle,
// the module and the thickness of wheel 1 again from their slots when it
// comes to the front, so its limit, its suggestion and the generation of its
// OK all use the values the data box shows, whatever another module left in
// the program-wide values.
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

class RCristaActivationTest : public test::DialogTestCase {
    Q_OBJECT

    void prepare() override
    {
        gModulo = "Des";
        test::spurPair(20, 2);  // the program-wide values: mn 2
        gGeo.gDiamPe1 = 52.5f;
        // The steps of "Des" stored mn 3, 20° and sn 4.712.
        gDadosProjeto[118] = "3";
        gDadosProjeto[17] = num::exactText(test::radians(20));
        gDadosProjeto[169] = "4.712";
    }

private slots:
    void activationTakesTheStoredValues()
    {
        InputDialog* d = test::showDialog("frmRCrista");
        QVERIFY(d);
        QCOMPARE(gGeo.gModuloNormal, 3.0f);
        QCOMPARE(gGeo.gEspessura1, 4.712f);
        QCOMPARE(gGeo.gAnguloPressao, test::radians(20));
        // The full radius of a standard rack of mn 3: haP = (60 - 52.5) / 2.
        const double an = 20 * test::kPiLiteral / 180;
        const double limite =
            (3 * test::kPiLiteral / 2 * std::cos(an) / 2 - 3.75 * std::sin(an)) / (1 - std::sin(an));
        QCOMPARE(d->limitText(1), QString::fromStdString(num::formatMask(limite, "#0.000")));
        test::clica(d->suggestionButton());
        QCOMPARE(d->fieldText(0), QString("0.600"));  // 0.2 mn of the same module
    }

    // An empty slot keeps the value in force.
    void anEmptySlotKeepsTheValue()
    {
        gDadosProjeto[118].clear();
        QVERIFY(test::showDialog("frmRCrista"));
        QCOMPARE(gGeo.gModuloNormal, 2.0f);
        QCOMPARE(gGeo.gEspessura1, 4.712f);
    }
};

ZARV_WINDOW_TEST(RCristaActivation, RCristaActivationTest);

#include "tst_RCristaActivation.moc"
