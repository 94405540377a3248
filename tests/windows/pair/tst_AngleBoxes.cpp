// The chamfer, tool flank and protuberance angle boxes: limits and
// suggestions by module in the format in force, "&OK" by module, and the
// program-wide values they write on "&OK" only.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/pair/AngleDialog.h"
#include "windows/AngleTestSupport.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {
const QString& D = test::kDegreeSign;
const QString& S = test::kSegundos;
// Returns float, the type of the angle fields it is compared with below, so an expected value such
// as rad(13) carries the same single-precision rounding as a stored one.
float rad(double degrees) { return test::radians(degrees); }
}

// The tests drive the angle boxes as a user would: set gModulo and the geometry, open the box,
// type or take the suggestion, press "&OK", then read program state, the result window's captions
// and the recorded router calls. gModulo has to be set before the box opens, since limits,
// captions and the next step depend on it. The 20° from prepare() is the pair's pressure angle
// that the tool flank rows are measured against.
class AngleBoxesTest : public test::DialogTestCase {
    Q_OBJECT

    void prepare() override { gGeo.gAnguloPressao = rad(20); }

private slots:

    // --- tool flank angle
    void flankAngleDecidesTheToolProfile_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("uses");
        // The digits fill the decimal mask of two places before the point and five after, so
        // "2000000" reads as 20.00000°, the pair's own angle, and the flag stays 0.
        QTest::newRow("equal to the pair") << "2000000" << 0;
        // "2006000" reads as 20.06000°. The extra 0.06° is 0.06 × π / 180 = 0.00105 rad, enough to
        // count as a different profile; the flag's true value is -1, not 1.
        QTest::newRow("0.00105 rad more") << "2006000" << -1;
    }
    void flankAngleDecidesTheToolProfile()
    {
        QFETCH(QString, digits);
        QFETCH(int, uses);
        gModulo = "Des";
        AngleDialog* d = test::showAngle("frmAngFlancoCar");
        // The decimal format has to be chosen before typing, because the rows' digits are laid out
        // for its mask.
        d->formatOption(0)->click();
        test::typeDigits(d, digits.toUtf8().constData());
        d->okButton()->click();
        QCOMPARE(int(gPerfilRef.gUsaPerfilFerr), uses);
        // "&OK" also carries the flank angle into gAnguloFerr1 and the protuberance angle, so all
        // three are equal afterwards, whichever row ran.
        QCOMPARE(gPerfilRef.gAnguloFerr1, gPerfilRef.gAnguloPressaoFerr);
        QCOMPARE(gPerfilRef.gAnguloProtuberancia, gPerfilRef.gAnguloPressaoFerr);
        QCOMPARE(gDadosProjeto[321], std::string("0"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDes 4"});
    }

    void flankAngleGoesOnByToolProfileKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("call");
        QTest::newRow("kind 3: chamfer height") << 3 << "sNavegaPermuta 10";
        QTest::newRow("kind 7: tip radius") << 7 << "sNavegaPermuta 15";
        QTest::newRow("kind 10: protuberance") << 10 << "sNavegaPermuta 12";
    }
    // In module "Inv" the tool profile kind alone picks the step that follows "&OK". No format is
    // clicked, so the "(sex)" caption also shows that the box opened in degrees, minutes and
    // seconds.
    void flankAngleGoesOnByToolProfileKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, call);
        gModulo = "Inv";
        gDadosInv.gTipoPerfilFerr = static_cast<uint8_t>(kind);
        AngleDialog* d = test::showAngle("frmAngFlancoCar");
        test::typeDigits(d, "30");
        d->okButton()->click();
        QCOMPARE(harness->routerCalls, QStringList{call});
        QCOMPARE(test::dataBoxButtonCaption("frmPermuta", "cmdPermutaAltera", 9), QString::fromUtf8("Ângulo do Flanco normal (sex)"));
    }

    // 12° to 45° in every format; 30° passes in each; the angle module shows
    // its result at once.
    void flankLimitsInEveryFormat()
    {
        gModulo = "Angulos";
        AngleDialog* d = test::showAngle("frmAngFlancoCar");
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Ângulo do flanco do caracol:"));
        // Both arrays are indexed by format option: 0 is decimal degrees, 1 is degrees, minutes
        // and seconds, 2 is radians. Thus "0523598" reads as 0.523598 rad, which is 30°, and the
        // lower limit of 12° shows as 0.209440.
        const char* thirty[] = {"30", "300000", "0523598"};
        const QString lower[] = {"12.00000", "12" + D + "00'00" + S, "0.209440"};
        // Option 1 comes last on purpose: the format left in force at "&OK" is the one named in
        // the caption, and the check after the loop expects "(sex)".
        for (int k : {0, 2, 1}) {
            d->formatOption(k)->click();
            QCOMPARE(d->limitText(0), lower[k]);
            test::typeDigits(d, thirty[k]);
            QVERIFY(d->validate(d->angleField()));
        }
        d->okButton()->click();
        QVERIFY(env->messages->shown.empty());
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(test::dataBoxButtonCaption("frmAng", "cmdAngAltera", 3), QString::fromUtf8("Ângulo do Flanco normal (sex)"));
    }

    // --- protuberance angle
    void protuberanceLimitsAndSuggestionFollowTheToolFlank()
    {
        gModulo = "Inv";
        gPerfilRef.gAnguloPressaoFerr = rad(20);
        // 0.2 rad is about 11.46°, inside the limits but different from the suggested 15°, so a
        // box that wrote its suggestion on opening would be caught.
        gPerfilRef.gAnguloProtuberancia = 0.2f;
        AngleDialog* d = test::showAngle("frmAngProtub");
        QCOMPARE(gPerfilRef.gAnguloProtuberancia, 0.2f);  // opening writes nothing
        d->formatOption(0)->click();
        QCOMPARE(d->limitText(0), QString("10.00000"));
        QCOMPARE(d->limitText(1), QString("17.00000"));
        d->suggestionButton()->click();
        QCOMPARE(d->angleField()->wholeText(), QString("15.00000"));
        // Typing 13 over the suggested 15 proves that "&OK" stores what the field holds, not the
        // suggestion.
        test::typeDigits(d, "13");
        d->okButton()->click();
        QCOMPARE(gPerfilRef.gAnguloProtuberancia, rad(13));
        QCOMPARE(gDadosProjeto[319], std::string("0"));
        QCOMPARE(test::dataBoxButtonCaption("frmPermuta", "cmdPermutaAltera", 14), QString::fromUtf8("Ângulo da Protub normal (dec)"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaPermuta 15"});

        // Reopened: the stored 13° stays in force until "&OK" or F9.
        test::unloadNow("frmAngProtub");
        d = test::showAngle("frmAngProtub");
        QCOMPARE(gPerfilRef.gAnguloProtuberancia, rad(13));
        // The decimal format outlives the closed window: nothing selects it again here, yet the
        // previous value appears as 13.00000.
        QVERIFY(d->formatOption(0)->isChecked());
        QCOMPARE(d->previousText(), QString("13.00000"));
        d->clearButton()->click();
        // A cleared field keeps its mask, so the text is two blanks, the point and five blanks,
        // never an empty string.
        QCOMPARE(d->angleField()->wholeText(), QString("  .     "));
    }

    // --- chamfer box
    void chamferOfTheHob()
    {
        gModulo = "Inv";
        gDadosInv.gTipoPerfilFerr = 9;
        AngleDialog* d = test::showAngle("frmAngChanfro");
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Ângulo do chanfro do caracol:"));
        // The same window serves several modules, each with its own help context: 17500 here,
        // 28100 in module "Tempo".
        QCOMPARE(gEstado.gContextoAjuda, 17500);
        d->formatOption(0)->click();
        QCOMPARE(d->limitText(0), QString("21.00000"));
        QCOMPARE(d->limitText(1), QString("70.00000"));
        d->suggestionButton()->click();
        QCOMPARE(d->angleField()->wholeText(), QString("55.00000"));
        d->okButton()->click();
        QCOMPARE(gPerfilRef.gAngChanfro, rad(55));
        QCOMPARE(gDadosProjeto[3], std::string("0"));
        QVERIFY(harness->routerCalls.isEmpty());  // a kind outside 1..6: the box stays
    }

    void crossingAngleOfPinionAndRack()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 6;
        gGeo.gAnguloHelice = rad(10);
        AngleDialog* d = test::showAngle("frmAngChanfro");
        QCOMPARE(d->label("lblTexto")->text(), QString::fromUtf8("δ"));
        test::typeDigits(d, "90");
        d->okButton()->click();
        // QCOMPARE on floats uses a relative tolerance, which is useless next to zero, so this
        // needs an absolute one. A typed 90° leaves a complement of about 0.
        QVERIFY(std::fabs(gGeo.gAngChanfroCompl) < 1e-6f);
        // With the first helix angle at 10° and the complement at 0, the second becomes |10° - 0°|
        // = 10°.
        QCOMPARE(gGeo.gAnguloHelice2, std::fabs(gGeo.gAnguloHelice - gGeo.gAngChanfroCompl));
        QVERIFY(!gDadosProjeto[345].empty());
        QVERIFY(!gDadosProjeto[14].empty());
        QCOMPARE(harness->inputWindowsUnloaded, 1);
        QCOMPARE(test::dataBoxButtonCaption("frmJDR6", "cmdJDRAltera", 5), QString::fromUtf8("Ângulo de intersecção (sex)"));
    }

    void machineTableAngleOfDiagonalShaving()
    {
        gModulo = "Tempo";
        gGeo.gLargura1 = 40;
        gGeo.gLargura2 = 30;
        gGeo.gAnguloHelice1 = 0;
        gGeo.gAnguloHelice2 = rad(15);
        AngleDialog* d = test::showAngle("frmAngChanfro");
        QVERIFY(d->frame("fraExemplos")->isHidden());
        QCOMPARE(gEstado.gContextoAjuda, 28100);
        QCOMPARE(gDadosTempo.gLarguraUtilFerr, 0.0f);  // written by "&OK" only
        d->formatOption(0)->click();
        d->suggestionButton()->click();
        // Only the first five characters are compared, which pins the angle to two decimals and
        // ignores the last three.
        QCOMPARE(d->angleField()->wholeText().left(5), QString("24.32"));
        d->okButton()->click();
        QCOMPARE(gDadosTempo.gLarguraUtilFerr, 28.0f);
        QCOMPARE(test::dataBoxLabel("frmTempo", 9).left(5), QString("24.32"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaTempo 9"});
    }

    void tipChamferAngleOfTheDiameterModule()
    {
        gModulo = "Diametros";
        gGeo.gRaioBase1 = 40;
        gDadosDes.gDiamCabDesenho = 100;
        AngleDialog* d = test::showAngle("frmAngChanfro");
        d->formatOption(0)->click();
        // The base radius of 40 and tip radius of 100 / 2 = 50 give a tip pressure angle of
        // acos(0.8) = 36.87°. As that is below 45°, the limit stays at 45°.
        QCOMPARE(d->limitText(0), QString("45.00000"));  // tip pressure angle below 45°
        // 44° lies above the 36.87° at the tip but below 45°, so only the 45° floor can refuse it:
        // one message, and no step onward.
        test::typeDigits(d, "44");
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QVERIFY(harness->routerCalls.isEmpty());
    }
};

// Registers the class under the name AngleBoxes. The moc include has to follow the class, because
// Q_OBJECT is used in a .cpp file and its meta-object code, which lets QtTest find the slots,
// needs the full definition.
ZARV_WINDOW_TEST(AngleBoxes, AngleBoxesTest);

#include "tst_AngleBoxes.moc"
