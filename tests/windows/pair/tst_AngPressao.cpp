// The pressure angle box: formats and the masked field, limits by module in
// the format in force, the whole-angle check, the previous value in its
// stored format, "&Assistente", and "&OK" (angle, data box, slots, router)
// with the stepped variators.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <cmath>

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
constexpr const char* kBox = "frmAngPressao";
}

class AngPressaoTest : public test::DialogTestCase {
    Q_OBJECT

    void prepare() override { gModulo = "cgc"; }
    AngleDialog* open() { return test::showAngle(kBox); }

private slots:

    void aFreshBoxOpensInDegreesMinutesSeconds()
    {
        AngleDialog* d = open();
        QVERIFY(d->formatOption(1)->isChecked());
        QCOMPARE(d->angleField()->wholeText(), "  " + D + "  '  " + S);
        QCOMPARE(d->limitText(0), "12" + D + "00'00" + S);
        QCOMPARE(d->limitText(1), "45" + D + "00'00" + S);
        QVERIFY(!d->previousButton()->isEnabled());
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Ângulo de perfil normal:"));
        QCOMPARE(d->windowTitle(), QString(" Geometria"));
    }

    // Switching formats converts the text and keeps the angle; a blank field
    // stays blank (it holds no angle, so no zero outside the limits appears);
    // nothing program-wide changes before "&OK".
    void formatChangesConvertTheFieldAndWriteNothing()
    {
        gGeo.gAnguloPressao = 0.5f;
        gUnidAng.gUnidAngPressao = 2;
        AngleDialog* d = open();
        d->formatOption(0)->click();
        QCOMPARE(d->angleField()->wholeText(), QString("  .     "));
        d->angleField()->setText("20.00000");
        d->formatOption(1)->click();
        QCOMPARE(d->angleField()->wholeText(), "20" + D + "00'00" + S);
        d->formatOption(2)->click();
        QCOMPARE(d->angleField()->wholeText(), QString("0.349066"));
        QCOMPARE(d->unitLabel()->text(), QString("Radianos"));
        QCOMPARE(d->limitText(0), QString("0.209440"));
        QCOMPARE(d->limitText(1), QString("0.785398"));
        d->formatOption(0)->click();
        QCOMPARE(d->angleField()->wholeText(), QString("20.00001"));  // 0.349066 rad
        QCOMPARE(gGeo.gAnguloPressao, 0.5f);
        QCOMPARE(gUnidAng.gUnidAngPressao, uint8_t(2));
    }

    // One limit pair per module and kind, whatever the format: 12° to 45°, and
    // 20° to 26° in the epicyclic train, before and after a format change.
    void limitsDoNotDependOnTheFormatChange_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("entry");   // format 0 digits
        QTest::addColumn<bool>("accepted");
        QTest::newRow("cgc 40") << "cgc" << 0 << "4" << true;
        QTest::newRow("cgc 46") << "cgc" << 0 << "46" << false;
        QTest::newRow("epicyclic 26") << "jdr" << 4 << "26" << true;
        QTest::newRow("epicyclic 27") << "jdr" << 4 << "27" << false;
        QTest::newRow("epicyclic 12") << "jdr" << 4 << "12" << false;
    }
    void limitsDoNotDependOnTheFormatChange()
    {
        QFETCH(QString, modulo);
        QFETCH(int, kind);
        QFETCH(QString, entry);
        QFETCH(bool, accepted);
        gModulo = modulo.toStdString();
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(kind);
        AngleDialog* d = open();
        d->formatOption(0)->click();
        test::typeDigits(d, entry == "4" ? "40" : entry.toUtf8().constData());
        d->okButton()->click();
        QCOMPARE(env->messages->shown.empty(), accepted);
        if (!accepted)
            QCOMPARE(d->angleField()->wholeText(), QString("  .     "));
    }

    // Mend: the whole angle is compared, so 45°59'59" is above 45°.
    void theWholeAngleIsCompared()
    {
        AngleDialog* d = open();
        test::typeDigits(d, "455959");
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(env->messages->shown[0].text, std::string("O valor está fora dos limites permitidos"));
        QCOMPARE(d->angleField()->wholeText(), "  " + D + "  '  " + S);
        QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        QVERIFY(harness->routerCalls.isEmpty());
        test::typeDigits(d, "115959");
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 2);
        test::typeDigits(d, "4530");
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 3);  // 45°30' is above 45° too
    }

    void okStoresTheAngleTheDataBoxAndTheSlots()
    {
        AngleDialog* d = open();
        d->formatOption(0)->click();
        test::typeDigits(d, "205");
        d->okButton()->click();
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gGeo.gAnguloPressao, 0.3577925f);
        QCOMPARE(gUnidAng.gUnidAngPressao, uint8_t(0));
        QCOMPARE(gDadosProjeto[17], std::string("0.3577925"));
        QCOMPARE(gDadosProjeto[22], std::string("0"));
        QCOMPARE(test::dataBoxLabel("frmCGC", 3), QString("20.50000"));
        QCOMPARE(test::dataBoxButtonCaption("frmCGC", "cmdCGCAltera", 2), QString("Angulo de perfil normal (dec)"));
        QVERIFY(test::dataBoxButtonEnabled("frmCGC", "cmdCGCAltera", 2));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 3"});
    }

    void aSingleDigitIsWholeDegrees()
    {
        gModulo = "DeslPerfil";
        gOpcoes.gOpcaoDesloc = 3;
        AngleDialog* d = open();
        d->formatOption(1)->click();
        test::typeDigits(d, "203");  // 20°3 completes to 20°30'00"
        d->okButton()->click();
        QCOMPARE(test::dataBoxLabel("frmDesloc", 6), "20" + D + "30'00" + S);
        QCOMPARE(gGeo.gAnguloPressao, 0.3577925f);  // the stored angle agrees with the text
        QCOMPARE(test::dataBoxButtonCaption("frmDesloc", "cmdDeslocAltera", 5),
                 QString::fromUtf8("Ângulo de perfil normal (sex)"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDesloc 12"});
    }

    // An entry left unfinished ("203": 20°3) and then switched to another
    // format is read as "&OK" reads it: 20°30', so 20.50000 in degrees and
    // 0.357792 in radians, and "&OK" then stores that angle.
    void aFormatChangeReadsAnUnfinishedEntryAsOkDoes()
    {
        AngleDialog* d = open();
        QVERIFY(d->formatOption(1)->isChecked());
        test::focaCampo(d->angleField(), kBox);
        test::digitaNoFoco("203");
        test::clica(d->formatOption(0));
        QCOMPARE(d->angleField()->wholeText(), QString("20.50000"));
        test::clica(d->formatOption(2));
        QCOMPARE(d->angleField()->wholeText(), QString("0.357792"));
        test::clica(d->formatOption(1));
        QCOMPARE(d->angleField()->wholeText(), "20" + D + "30'00" + S);
        test::clica(d->okButton());
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gGeo.gAnguloPressao, 0.3577925f);
    }

    // A value stored in format 2 opens in format 2; F9 stores it again.
    void thePreviousValueInItsStoredFormat()
    {
        gDadosProjeto[17] = std::string("0.3490658");
        gDadosProjeto[22] = std::string("2");
        AngleDialog* d = open();
        QVERIFY(d->formatOption(2)->isChecked());
        QCOMPARE(d->previousText(), QString("0.349066"));
        QCOMPARE(d->limitText(1), QString("0.785398"));
        QVERIFY(d->previousButton()->isEnabled());
        QTest::keyClick(d->angleField(), Qt::Key_F9);
        QCOMPARE(gGeo.gAnguloPressao, 0.349066f);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 3"});
    }

    void theSuggestionIsTwentyDegreesInEachFormat()
    {
        AngleDialog* d = open();
        d->suggestionButton()->click();
        QCOMPARE(d->angleField()->wholeText(), "20" + D + "00'00" + S);
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->okButton()));
        d->formatOption(2)->click();
        d->suggestionButton()->click();
        QCOMPARE(d->angleField()->wholeText(), QString("0.349066"));
        d->clearButton()->click();
        QCOMPARE(d->angleField()->wholeText(), QString(" .      "));
        QVERIFY(env->messages->shown.empty());
    }

    // Two base variators entered in different formats keep their own slots.
    void steppedVariatorsKeepTheirOwnFormatsAndSlots()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 5;
        gDadosJogo.gTipoVariador = 2;
        gDadosJogo.gVariadorAngPressao = 1;
        AngleDialog* d = open();
        const QString designed = test::dataBoxButtonCaption("frmJDRVB2", "cmdJDRAltera", 6);
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Ângulo de perfil normal do 1º variador básico:"));
        d->formatOption(0)->click();
        test::typeDigits(d, "20");
        d->okButton()->click();
        QCOMPARE(gDadosProjeto[18], std::string("0.34906584"));
        QCOMPARE(gDadosProjeto[23], std::string("0"));
        QVERIFY(gDadosProjeto[17].empty());
        QCOMPARE(gDadosJogo.gAnguloPressaoGrupo1, 0.3490658f);
        QCOMPARE(test::dataBoxLabel("frmJDRVB2", 7), QString("20.00000"));
        QCOMPARE(test::dataBoxButtonCaption("frmJDRVB2", "cmdJDRAltera", 6), designed);  // the variators take no caption
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaJDR5 7"});

        test::unloadNow(kBox);
        gDadosJogo.gVariadorAngPressao = 2;
        d = open();
        QVERIFY(!d->previousButton()->isEnabled());  // slot 19 is empty
        test::typeDigits(d, "22");
        d->okButton()->click();
        QCOMPARE(gDadosProjeto[24], std::string("1"));
        QCOMPARE(gUnidAng.gUnidadeAngPressaoVB1, uint8_t(0));
        QCOMPARE(gUnidAng.gUnidadeAngPressaoVB2, uint8_t(1));

        test::unloadNow(kBox);
        gDadosJogo.gVariadorAngPressao = 1;
        d = open();
        QVERIFY(d->formatOption(0)->isChecked());
        QCOMPARE(d->previousText(), QString("20.00000"));
    }

    void theDiameterModuleShowsItsResultOrGoesOn()
    {
        gModulo = "Diametros";
        gOpcoes.gOpcaoDiametros = 9;
        AngleDialog* d = open();
        test::typeDigits(d, "20");
        d->okButton()->click();
        QCOMPARE(test::dataBoxLabel("frmD", 5), "20" + D + "00'00" + S);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaD 6"});
    }
    // Typing over a field that holds a whole angle: select all, Backspace,
    // Delete, digits, a decimal mark and a pasted text give exactly the
    // number typed, in every format; a text the pattern cannot hold is
    // refused and the field keeps its angle. Steps: "^A" Ctrl+A, "BS"
    // Backspace, "DEL" Delete, "V=text" a paste with Ctrl+V, else keys typed.
    void typingOverTheFieldGivesTheNumberTyped_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("antes");   // typed first: a whole angle
        QTest::addColumn<QString>("passos");
        QTest::addColumn<double>("graus");   // stored by OK; < 0: the field keeps `antes`
        QTest::newRow("dec: select all, Backspace, 15") << 0 << "2000000" << "^A BS 15" << 15.0;
        QTest::newRow("dec: select all, 15") << 0 << "2000000" << "^A 15" << 15.0;
        QTest::newRow("dec: Delete, 15") << 0 << "2000000" << "DEL 15" << 15.0;
        QTest::newRow("dec: select all, 12,5 with a comma") << 0 << "2000000" << "^A 12,5" << 12.5;
        QTest::newRow("dec: pasted 22.75") << 0 << "2000000" << "^A V=22.75" << 22.75;
        QTest::newRow("dec: pasted over nothing selected") << 0 << "2000000" << "V=30" << 30.0;
        QTest::newRow("dec: pasted letters refused") << 0 << "2000000" << "V=abc" << -1.0;
        QTest::newRow("dec: pasted 150 refused") << 0 << "2000000" << "^A V=150" << -1.0;
        QTest::newRow("dms: select all, Backspace, 15") << 1 << "200000" << "^A BS 15" << 15.0;
        QTest::newRow("dms: pasted 15 30 00") << 1 << "200000" << QString::fromUtf8("V=15°30'00\"") << 15.5;
        QTest::newRow("dms: pasted 17.25 degrees") << 1 << "200000" << "V=17.25" << 17.25;
        QTest::newRow("dms: pasted degrees of no whole second refused") << 1 << "200000" << "V=17.00001" << -1.0;
        QTest::newRow("rad: select all, 0.25") << 2 << "0349066" << "^A 0.25" << 0.25 * 180 / 3.141592654;
        QTest::newRow("rad: pasted 0,3") << 2 << "0349066" << "^A V=0,3" << 0.3 * 180 / 3.141592654;
    }
    void typingOverTheFieldGivesTheNumberTyped()
    {
        QFETCH(int, format);
        QFETCH(QString, antes);
        QFETCH(QString, passos);
        QFETCH(double, graus);
        AngleDialog* d = open();
        QVERIFY2(test::chooseFormat(d, format), kBox);
        test::typeDigits(d, antes.toLatin1().constData());
        const QString cheio = d->angleField()->wholeText();
        QVERIFY2(!cheio.contains(' '), qPrintable(cheio));
        for (const QString& p : passos.split(' ')) {
            if (p == "^A")
                QTest::keyClick(d->angleField(), Qt::Key_A, Qt::ControlModifier);
            else if (p == "BS")
                QTest::keyClick(d->angleField(), Qt::Key_Backspace);
            else if (p == "DEL")
                QTest::keyClick(d->angleField(), Qt::Key_Delete);
            else if (p.startsWith("V=")) {
                QGuiApplication::clipboard()->setText(p.mid(2));
                QTest::keyClick(d->angleField(), Qt::Key_V, Qt::ControlModifier);
            } else
                QTest::keyClicks(d->angleField(), p);
        }
        if (graus < 0) {
            QCOMPARE(d->angleField()->wholeText(), cheio);
            QCOMPARE(env->messages->beeps, 1);
            return;
        }
        test::clica(d->okButton());
        QVERIFY(env->messages->shown.empty());
        QVERIFY(std::fabs(gGeo.gAnguloPressao - graus * 3.141592654 / 180) < 2e-6);
    }

    // Enter presses "&Assistente", the default button, also after typing:
    // the suggestion replaces what was typed and nothing is stored; the focus
    // is on "&OK", so Enter again accepts. From an empty field the same.
    void enterPressesTheSuggestionOverWhatWasTyped()
    {
        AngleDialog* d = open();
        test::typeDigits(d, "25");
        QTest::keyClick(d->angleField(), Qt::Key_Return);
        QCOMPARE(d->angleField()->wholeText(), "20" + D + "00'00" + S);
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->okButton()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(gGeo.gAnguloPressao, test::radians(20));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 3"});

        test::unloadNow(kBox);
        gDadosProjeto[17].clear();
        d = open();
        d->angleField()->setFocus();
        QTest::keyClick(d->angleField(), Qt::Key_Return);
        QCOMPARE(d->angleField()->wholeText(), "20" + D + "00'00" + S);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(gGeo.gAnguloPressao, test::radians(20));
    }
};

ZARV_WINDOW_TEST(AngPressao, AngPressaoTest);

#include "tst_AngPressao.moc"
