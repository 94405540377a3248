// The helix angle box: limits by module in the format in force, the previous
// value, hand and rack options, the standard angles and the shaper frame, the
// suggestion by module, and "&OK" with its hand-over to each module.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <cmath>

#include "core/math/PairDiameters.h"
#include "core/numeric/NumberText.h"
#include "core/pair/HelixOkTable.h"
#include "core/project/ProjectFile.h"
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
constexpr double kPi = 3.141592654;
constexpr const char* kBox = "frmAngHelice";
float rad(double degrees) { return test::radians(degrees); }
}

class AngHeliceTest : public test::DialogTestCase {
    Q_OBJECT

    void prepare() override
    {
        gModulo = "cgc";
        gGeo.gModuloSugerido = 1;
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = rad(20);
    }
    AngleDialog* open() { return test::showAngle(kBox); }
    static bool checked(AngleDialog* d, const char* name, int i) { return d->option(name, i)->isChecked(); }

    // The suggestion pressed and taken by "&OK" without a message: the
    // field shows `suggestion`, the helix angle is `degrees` and the router
    // is called with `call`.
    void suggestionTakenByOk(AngleDialog* d, const QString& suggestion, double degrees, const QString& call)
    {
        test::clica(d->suggestionButton());
        QCOMPARE(d->angleField()->wholeText(), suggestion);
        test::clica(d->okButton());
        QVERIFY2(env->messages->shown.empty(), env->messages->shown.empty() ? "" : env->messages->shown.front().text.c_str());
        QVERIFY(std::fabs(gGeo.gAnguloHelice - degrees * kPi / 180) < 1e-6);
        QCOMPARE(harness->routerCalls, QStringList{call});
    }

private slots:

    void aFreshBoxAndThePreviousValue()
    {
        AngleDialog* d = open();
        QVERIFY(d->formatOption(1)->isChecked());
        QCOMPARE(d->limitText(0), "00" + D + "00'00" + S);
        QCOMPARE(d->limitText(1), "45" + D + "00'00" + S);
        QVERIFY(!d->previousButton()->isEnabled());
        QCOMPARE(gEstado.gContextoAjuda, 5100);
        QCOMPARE(d->list("lstAngNorm")->count(), 25);
        QCOMPARE(d->list("lstAngNorm")->item(0)->text(), "05" + D + "44'21" + S);
        d->formatOption(0)->click();
        QCOMPARE(d->list("lstAngNorm")->item(24)->text(), QString("44.42699"));

        test::unloadNow(kBox);
        gDadosProjeto[12] = std::string("0.3490658");
        gDadosProjeto[7] = std::string("0");
        d = open();
        QVERIFY(d->formatOption(0)->isChecked());
        QCOMPARE(d->previousText(), QString("20.00000"));
        QCOMPARE(d->limitText(0), QString("00.00000"));
        QCOMPARE(d->limitText(1), QString("45.00000"));
    }

    // Mend: one limit pair per case, whatever the format or previous value.
    void limitsByCaseInTheFormatInForce_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("epicyclic, decimal") << "jdr" << 4 << 0 << "00.00000" << "30.00000";
        QTest::newRow("epicyclic, dms") << "jdr" << 4 << 1 << "00" + D + "00'00" + S << "30" + D + "00'00" + S;
        QTest::newRow("rack and pinion, radians") << "jdr" << 6 << 2 << "0.087266" << "0.785398";
        QTest::newRow("measured angle, decimal") << "Angulos" << 0 << 0 << "01.00000" << "45.00000";
    }
    void limitsByCaseInTheFormatInForce()
    {
        QFETCH(QString, modulo);
        QFETCH(int, kind);
        QFETCH(int, format);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        gModulo = modulo.toStdString();
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(kind);
        gOpcoes.gOpcaoAngulos = 7;
        gDadosProjeto[12] = std::string("0.1");
        gDadosProjeto[7] = std::to_string(format == 0 ? 2 : 0);  // a previous value in another format
        AngleDialog* d = open();
        test::typeDigits(d, "10");  // an angle inside every range
        d->formatOption(format)->click();
        QCOMPARE(d->limitText(0), lower);
        QCOMPARE(d->limitText(1), upper);
    }

    // In the rack and pinion a format option first runs the check: an angle
    // below 5° is refused and the option does not act; a blank field is left
    // alone and the option acts.
    void formatOptionsRunTheCheckHere()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 6;
        AngleDialog* d = open();
        d->angleField()->setFocus();
        test::typeDigits(d, "01");
        const QPoint onCaption(20, d->formatOption(0)->height() / 2);  // the option's caption, not the empty room beside it
        test::clica(d->formatOption(0), onCaption);
        QCOMPARE(int(env->messages->shown.size()), 1);
        QVERIFY(d->formatOption(1)->isChecked());
        // A second click, not a double click: the mouse's clock moves past the
        // double-click time after each click.
        test::clica(d->formatOption(0), onCaption);
        QCOMPARE(int(env->messages->shown.size()), 1);
        QVERIFY(d->formatOption(0)->isChecked());
    }

    // Where the lower limit is above 0 (the measured angle from 1°, the rack
    // and pinion from 5°) a format chosen on the blank field, by the user or
    // by the activation from the stored format, leaves it blank: the
    // assistant, whose press checks the field first, then writes its 30° and
    // "&OK" takes it, without a message.
    void assistantAfterAFormatChangeOfTheBlankField_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("format");         // the option clicked; -1 none
        QTest::addColumn<QString>("storedFormat");  // slot 7 beside a previous value; empty: none
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<double>("degrees");
        QTest::newRow("measured angle, decimal") << "Angulos" << 0 << 0 << "" << "  .     " << "30.00000" << 30.0;
        QTest::newRow("measured angle, radians") << "Angulos" << 0 << 2 << "" << " .      " << "0.523598" << 29.99998;
        QTest::newRow("rack and pinion, decimal") << "jdr" << 6 << 0 << "" << "  .     " << "30.00000" << 30.0;
        QTest::newRow("rack and pinion, radians") << "jdr" << 6 << 2 << "" << " .      " << "0.523598" << 29.99998;
        QTest::newRow("measured angle, previous value in radians")
            << "Angulos" << 0 << -1 << "2" << " .      " << "0.523598" << 29.99998;
        QTest::newRow("rack and pinion, previous value in decimal")
            << "jdr" << 6 << -1 << "0" << "  .     " << "30.00000" << 30.0;
    }
    void assistantAfterAFormatChangeOfTheBlankField()
    {
        QFETCH(QString, modulo);
        QFETCH(int, kind);
        QFETCH(int, format);
        QFETCH(QString, storedFormat);
        QFETCH(QString, blank);
        QFETCH(QString, suggestion);
        QFETCH(double, degrees);
        gModulo = modulo.toStdString();
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(kind);
        gOpcoes.gOpcaoAngulos = 7;
        if (!storedFormat.isEmpty()) {
            // The measured angle's previous value is kept in its own record.
            gDadosProjeto[modulo == "Angulos" ? dialogs::kSlotHeliceMedidaOp7 : 12] = std::string("0.2");
            gDadosProjeto[7] = storedFormat.toStdString();
        }
        AngleDialog* d = open();
        if (format >= 0)
            QVERIFY2(test::chooseFormat(d, format), kBox);
        QCOMPARE(d->angleField()->wholeText(), blank);
        suggestionTakenByOk(d, suggestion, degrees, modulo == "jdr" ? "sNavegaJDR6 5" : "sNavegaAng 9");
    }

    // Mend: refused values, format changes and list clicks write no angle.
    // A list click rounds the program-wide normal module to 4 decimals (the
    // shaper frame's family key), as the suggestion does.
    void nothingButTheRoundedModuleIsWrittenBeforeOk()
    {
        gGeo.gAnguloHelice = 0.1f;
        gGeo.gAnguloPressaoT = 0.2f;
        gGeo.gModuloNormal = 2.00004f;
        AngleDialog* d = open();
        test::typeDigits(d, "50");
        d->okButton()->click();
        QCOMPARE(int(env->messages->shown.size()), 1);
        d->formatOption(0)->click();
        QCOMPARE(gGeo.gModuloNormal, 2.00004f);
        QListWidget* l = d->list("lstAngNorm");
        test::clica(l->viewport(), l->visualItemRect(l->item(3)).center());
        QCOMPARE(d->angleField()->wholeText(), QString("10.07865"));
        QCOMPARE(gGeo.gModuloNormal, 2.0f);
        QVERIFY(d->frame("fraShaperAH")->isVisible());
        d->suggestionButton()->click();
        QCOMPARE(gGeo.gAnguloHelice, 0.1f);
        QCOMPARE(gGeo.gAnguloPressaoT, 0.2f);
        QVERIFY(harness->routerCalls.isEmpty());
    }

    // The suggestion from the load spectrum: the nearest DIN 3978 angle and
    // the cutter teeth of the six guide leads.
    void suggestionFromTheLoadSpectrum()
    {
        gModulo = "ccc";
        gGeo.gModuloSugerido = 2;
        gEntCap.gMaxEspectro = static_cast<float>(std::pow(std::tan(20 * kPi / 180), 1 / 0.555) * 50000 / 2);
        AngleDialog* d = open();
        d->formatOption(0)->click();
        d->suggestionButton()->click();
        QCOMPARE(d->angleField()->wholeText(), QString("20.48732"));
        const char* teeth[] = {" 168", " 112", " 84", " 56", " 42", " 28"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(d->label("lblNumDenAH", i)->text(), QString(teeth[i]));
    }

    void suggestionByModule_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("span: 0") << "DimW" << 0 << "00" + D + "00'00" + S;
        QTest::newRow("analysis: 0") << "agm" << 0 << "00" + D + "00'00" + S;
        QTest::newRow("rack and pinion: 30") << "jdr" << 6 << "30" + D + "00'00" + S;
    }
    void suggestionByModule()
    {
        QFETCH(QString, modulo);
        QFETCH(int, kind);
        QFETCH(QString, text);
        gModulo = modulo.toStdString();
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(kind);
        gPastas.gSetupCGC[7] = std::string("1");
        AngleDialog* d = open();
        test::typeDigits(d, "10");
        d->suggestionButton()->click();
        QCOMPARE(d->angleField()->wholeText(), text);
    }

    // The shaving cutter: the hand proposed from the wheel's and |β1 - 15°|.
    void shavingCutterHandAndSuggestion()
    {
        gModulo = "dce";
        gEstado.gEditaMembro2 = -1;
        gGeo.gAnguloHelice = rad(20);
        gGeo.gAnguloHelice1 = 0.3490658f;
        gGeo.gSentidoHelice2 = std::string("Direita");  // the wheel's hand
        AngleDialog* d = open();
        QCOMPARE(gEstado.gContextoAjuda, 14700);
        QVERIFY(checked(d, "optDirecao", 1));
        QCOMPARE(d->frame("fraDirecao")->title(), QString::fromUtf8("Direção da hélice - shaving"));
        QCOMPARE(gGeo.gSentidoHelice1, std::string());  // proposed, not stored
        d->formatOption(0)->click();
        d->suggestionButton()->click();
        QCOMPARE(d->angleField()->wholeText(), QString("04.99996"));
        d->okButton()->click();
        QCOMPARE(gGeo.gSentidoHelice1, std::string("Esquerda"));
        QCOMPARE(gDadosProjeto[63], std::string("Esquerda"));
        QCOMPARE(gDadosProjeto[208], std::string("0"));
        QCOMPARE(test::dataBoxLabel("frmDCE", 6), QString("04.99996 \\ E"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDC 6"});
    }

    // A wheel of 15°: the shaving cutter's suggestion |β1 - 0.2618 rad| is
    // 0.00003°, which the field shows in the format chosen and "&OK" takes
    // (its exponent form once gave 3.4° in decimal and 5.96 rad, refused, in
    // radians).
    void shavingCutterOfAFifteenDegreeWheel_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("suggestion");
        QTest::newRow("decimal") << 0 << "00.00003";
        QTest::newRow("dms") << 1 << "00" + D + "00'00" + S;
        QTest::newRow("radians") << 2 << "0.000000";
    }
    void shavingCutterOfAFifteenDegreeWheel()
    {
        QFETCH(int, format);
        QFETCH(QString, suggestion);
        gModulo = "dce";
        gEstado.gEditaMembro2 = -1;
        gGeo.gAnguloHelice = gGeo.gAnguloHelice1 = static_cast<float>(15 * kPi / 180);
        AngleDialog* d = open();
        if (format != 1)  // the box opens in degrees, minutes and seconds
            QVERIFY2(test::chooseFormat(d, format), kBox);
        suggestionTakenByOk(d, suggestion, 0, "sNavegaDC 6");
    }

    // The hand kept in its slot: taken on activation in "dce" and "Tempo", and
    // taken back with the angle by "Prévio"; with herringbone teeth in "ccc"
    // no hand is taken from slot 61.
    void handFromItsSlot_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("membro2");
        QTest::addColumn<int>("slotMao");
        QTest::newRow("dce, wheel") << "dce" << 0 << 62;
        QTest::newRow("dce, shaving cutter") << "dce" << -1 << 63;
        QTest::newRow("Tempo, workpiece") << "Tempo" << 0 << 62;
        QTest::newRow("Tempo, tool") << "Tempo" << -1 << 63;
    }
    void handFromItsSlot()
    {
        QFETCH(QString, modulo);
        QFETCH(int, membro2);
        QFETCH(int, slotMao);
        gModulo = modulo.toStdString();
        gEstado.gEditaMembro2 = static_cast<int16_t>(membro2);
        gGeo.gSentidoHelice2 = std::string("Direita");
        gDadosProjeto[static_cast<std::size_t>(slotMao)] = std::string("Esquerda");
        for (int s : {7, 13, 14, 207, 208}) gDadosProjeto[static_cast<std::size_t>(s)] = std::string(s < 100 && s != 7 ? "0.2" : "0");
        AngleDialog* d = open();
        QVERIFY(checked(d, "optDirecao", 1));
        QVERIFY(d->previousButton()->isEnabled());
        d->option("optDirecao", 0)->setChecked(true);  // the user's choice, then "Prévio"
        d->previousButton()->click();
        QVERIFY(checked(d, "optDirecao", 1));
        QCOMPARE(membro2 ? gGeo.gSentidoHelice1 : gGeo.gSentidoHelice2, std::string("Esquerda"));
    }

    void wheelOfTheConjugateDiameters()
    {
        gModulo = "dce";
        gEstado.gEditaMembro2 = 0;
        AngleDialog* d = open();
        test::typeDigits(d, "1530");
        d->okButton()->click();
        QCOMPARE(test::dataBoxLabel("frmDCE", 5), "15" + D + "30'00" + S + " \\ D");
        QCOMPARE(test::dataBoxButtonCaption("frmDCE", "cmdDCEAltera", 4), QString::fromUtf8("Ang de hélice da roda (sex)"));
        QCOMPARE(gGeo.gAnguloHelice1, gGeo.gAnguloHelice);
        QCOMPARE(gDadosProjeto[62], std::string("Direita"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDC 5"});
    }

    void okInTheContactRatioModule()
    {
        gModulo = "Recobrim";
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 40;
        AngleDialog* d = open();
        d->formatOption(0)->click();
        test::typeDigits(d, "205");
        d->okButton()->click();
        QCOMPARE(gGeo.gAnguloHelice, 0.3577925f);
        QCOMPARE(test::dataBoxLabel("frmRecobrim", 3), QString("20.50000"));
        QCOMPARE(test::dataBoxButtonCaption("frmRecobrim", "cmdRecobrimAltera", 2), QString::fromUtf8("Angulo de hélice (dec)"));
        QCOMPARE(gDadosProjeto[12], std::string("0.3577925"));
        QCOMPARE(gDadosProjeto[7], std::string("0"));
        QVERIFY(std::fabs(gGeo.gNumDentesVirtual1 - 20 / std::pow(std::cos(0.3577925), 3)) < 1e-3);
        QCOMPARE(gGeo.gAnguloPressaoT, static_cast<float>(std::atan(std::tan(rad(20)) / std::cos(0.3577925f))));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaRecobrim 3"});
    }

    void rackTeethAndHand_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("inclined");
        QTest::addColumn<int>("retos");
        QTest::newRow("0 chooses straight teeth") << "0" << true << -1;
        QTest::newRow("inclined with an angle") << "15" << true << 0;
    }
    void rackTeethAndHand()
    {
        QFETCH(QString, digits);
        QFETCH(bool, inclined);
        QFETCH(int, retos);
        gModulo = "cgc";
        gPastas.gSetupCGC[7] = std::string("1");
        AngleDialog* d = open();
        QVERIFY(!d->frame("fraCrema")->isHidden());
        d->option("OptCrema", inclined ? 0 : 1)->setChecked(true);
        test::typeDigits(d, digits.toUtf8().constData());
        d->okButton()->click();
        QCOMPARE(int(gGeo.gDentesCremalheiraRetos), retos);
        QCOMPARE(gDadosProjeto[340], std::to_string(retos));
        QCOMPARE(gDadosProjeto[61], std::string("0"));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCGC 5"});
        QCOMPARE(int(gGeo.gRackInclinado), retos == 0 ? -1 : 0);

        // Saved and opened again: the same choice in both flags, and the rack
        // travel per pinion turn (dw1 40 mm, beta 60 deg) follows it.
        const std::string path = env->root + "/rack.cgc";
        QVERIFY(project::saveProjectFile(path, "cgc").status == project::SaveStatus::Ok);
        resetProgramState();
        const project::OpenResult lido = project::readProject(path);
        QVERIFY(lido.project);
        project::commitProject(*lido.project);
        QCOMPARE(int(gGeo.gDentesCremalheiraRetos), retos);
        QCOMPARE(int(gGeo.gRackInclinado), retos == 0 ? -1 : 0);
        const float s = fDeslocamentoCremalheira(40, rad(60), gGeo.gRackInclinado);
        QCOMPARE(QString::fromStdString(num::formatMask(s, "###0.000")), QString(retos == 0 ? "62.832" : "125.664"));
    }

    // Herringbone teeth: no hand can be chosen and "&OK" stores 1; in "ccc"
    // no hand is taken from slot 61 either.
    void herringboneLeavesNoHand_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("slot61");  // empty: none stored
        QTest::newRow("cgc") << "cgc" << "";
        QTest::newRow("ccc, a hand in slot 61") << "ccc" << "0";
    }
    void herringboneLeavesNoHand()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, slot61);
        gModulo = modulo.toStdString();
        gPastas.gSetup[9] = std::string("1");
        gDadosProjeto[61] = slot61.toStdString();
        AngleDialog* d = open();
        QVERIFY(!d->option("optDirecao", 0)->isEnabled());
        QVERIFY(!checked(d, "optDirecao", 0));
        test::typeDigits(d, "10");
        d->okButton()->click();
        QCOMPARE(int(gGeo.gDirecaoHelice), 1);
    }

    void handOverByModule_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("dataBox");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("unloads");
        QTest::newRow("diameters option 0: result") << "Diametros" << 0 << 0 << "20" << "frmD" << 3 << "20" + D + "00'00" + S << "" << 0;
        QTest::newRow("diameters option 9") << "Diametros" << 9 << 0 << "20" << "frmD" << 4 << "20" + D + "00'00" + S << "sNavegaD 5" << 0;
        QTest::newRow("angles option 8") << "Angulos" << 8 << 0 << "20" << "frmAng" << 1 << "20" + D + "00'00" + S << "sNavegaAng 3" << 0;
        QTest::newRow("angles option 7") << "Angulos" << 7 << 0 << "20" << "frmAng" << 3 << "20" + D + "00'00" + S << "sNavegaAng 9" << 0;
        QTest::newRow("hobbing change gears, 0") << "jdr" << 0 << 3 << "0" << "frmJDR3" << 4 << "00" + D + "00'00" + S << "sNavegaJDR3 5" << 0;
        QTest::newRow("hobbing change gears, left") << "jdr" << 1 << 3 << "15" << "frmJDR3" << 4 << "15" + D + "00'00" + S + QString::fromUtf8(" à esq.") << "sNavegaJDR3 5" << 0;
        QTest::newRow("one stage: search") << "jdr" << 0 << 2 << "15" << "frmJDR2" << 5 << "15" + D + "00'00" + S << "" << 1;
        QTest::newRow("epicyclic: search") << "jdr" << 0 << 4 << "15" << "frmJDR4" << 5 << "15" + D + "00'00" + S << "" << 1;
        QTest::newRow("analysis") << "agm" << 0 << 0 << "15" << "frmAGM" << 1 << "15" + D + "00'00" + S << "sNavegaAGM 2" << 0;
    }
    void handOverByModule()
    {
        QFETCH(QString, modulo);
        QFETCH(int, option);
        QFETCH(int, kind);
        QFETCH(QString, digits);
        QFETCH(QString, dataBox);
        QFETCH(int, label);
        QFETCH(QString, text);
        QFETCH(QString, call);
        QFETCH(int, unloads);
        gModulo = modulo.toStdString();
        gOpcoes.gOpcaoDiametros = static_cast<uint8_t>(option);
        gOpcoes.gOpcaoAngulos = static_cast<uint8_t>(option);
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(kind);
        AngleDialog* d = open();
        const QString captionBefore =
            modulo == "Angulos" ? test::dataBoxButtonCaption("frmAng", "cmdAngAltera", 1) : QString();
        if (kind == 3 && option == 1)
            d->option("optDirecao", 1)->setChecked(true);
        if (modulo == "jdr" && kind == 2) {
            // A pair the table of options this OK opens can list.
            gGeo.gRelacao = gGeo.gRelacaoPar = 2.5f;
            gGeo.gModuloNormal = 2;
            gGeo.gDistCentros = 100;
            gGeo.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
        }
        if (modulo == "jdr" && kind == 4) {
            // A train the epicyclic table this OK opens can list.
            gDadosJogo.gDiamCentrosPlan = 100;
            gDadosJogo.gRelacaoJDR = 5;
            gGeo.gModuloNormal = 2;
            gGeo.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
        }
        test::typeDigits(d, digits.toUtf8().constData());
        d->okButton()->click();
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(test::dataBoxLabel(dataBox.toUtf8().constData(), label), text);
        QCOMPARE(harness->routerCalls, call.isEmpty() ? QStringList{} : QStringList{call});
        QCOMPARE(harness->inputWindowsUnloaded, unloads);
        if (modulo == "Angulos" && option == 8)
            QCOMPARE(test::dataBoxButtonCaption("frmAng", "cmdAngAltera", 1), captionBefore);  // no caption change
    }

    void steppedVariatorKeepsItsOwnSlots()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 5;
        gDadosJogo.gTipoVariador = 7;
        gDadosJogo.gVariadorAngHelice = 3;
        AngleDialog* d = open();
        QCOMPARE(d->titleLabel()->text(), QString::fromUtf8("Ângulo de hélice do 3º variador básico:"));
        test::typeDigits(d, "12");
        d->okButton()->click();
        QCOMPARE(gGeo.gAnguloHelice3, rad(12));
        QCOMPARE(gDadosProjeto[209], std::string("1"));
        QVERIFY(!gDadosProjeto[15].empty());
        QCOMPARE(test::dataBoxLabel("frmJDR", 13), "12" + D + "00'00" + S);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaJDR5 13"});
    }

    // Mend: a digit past an entry the user typed full is refused, so that
    // one digit too many does not start the angle over (20.123456 gave 6°);
    // a full field that code wrote (a converted angle) still starts over.
    void aDigitPastAFullTypedEntryIsRefused()
    {
        AngleDialog* d = open();
        QVERIFY2(test::chooseFormat(d, 0), kBox);
        test::clica(d->angleField());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->angleField()));
        QTest::keyClicks(QApplication::focusWidget(), "20.123456");
        QCOMPARE(d->angleField()->text(), QString("20.12345"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period);
        QCOMPARE(d->angleField()->text(), QString("20.12345"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), "9");
        QCOMPARE(d->angleField()->text(), QString("20.12349"));

        QVERIFY2(test::chooseFormat(d, 2), kBox);
        QCOMPARE(d->angleField()->text(), QString("0.351221"));
        test::clica(d->angleField());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->angleField()));
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QCOMPARE(d->angleField()->typedDigits(), QString("3"));
    }

    void okWithNothingTypedOnlyFocusesTheField()
    {
        gModulo = "ccc";
        AngleDialog* d = open();
        d->okAction();
        QVERIFY(harness->routerCalls.isEmpty());
        QVERIFY(gDadosProjeto[12].empty());
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->angleField()));
    }
};

ZARV_WINDOW_TEST(AngHelice, AngHeliceTest);

#include "tst_AngHelice.moc"
