// The pair of the load-capacity module as a user meets it: the centre
// distance and quality (limits, suggestion, refusal, OK, the three presses of
// "Prévio", the window with no admissible tooth sum), the numbers of teeth
// (the options and their flags, a choice, OK on the default, "Prévio", the
// window with no pair) and the profile shift (limits and suggestion in both
// units, refusal, OK, the table of meshing properties, the pinion and rack).
//
// The tables of cases reach edges no walk gets to quickly (a module of
// 0.005, a missing stress), so the pair (ratio, angles, module, speeds,
// spectrum share, limit stresses, ZE) is set as the earlier steps leave it.
// The walks in tst_LoadCapacityInputs and tst_LoadCapacityEndToEnd take every
// one of these values from the window that writes it.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest/QtTest>

#include "core/workflow/DialogFrame.h"
#include "core/loadcap/GeometriaCCC.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "support/LoadCapacityPair.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// 20 / 80 teeth of mn 3 (u 4, spur), 10 kW at 1450 rpm, K 1.
void par()
{
    // Common starting state of the tests below. They override single values afterwards, so a
    // change here shifts expected numbers throughout the class, such as the limits 28.2 and 665.8.
    test::loadCapacityPair(10, 1400);
    gEntCap.gPreDistCentros = 1.0f;
    gEntCap.gRodaMotoraMaior = -1;
    // Both groups are kept as index texts. In the table of distance cases "0", "2" and "3" stand
    // for the function groups L, N and G, and "2" for the test group C.
    gPastas.gSetup[11] = "2";  // function group N
    gPastas.gSetup[12] = "1";  // test group B
}

// The quality is set on a slider and not in a text field, so it needs its own access beside
// field(0).
QSlider* slider(InputDialog* d) { return d->ctl<QSlider>("sldQualidade"); }
// Formats an expected number with the program's own mask function, so that it can be compared as
// the text a window shows: 150 gives "150.000" with the default mask.
QString mostra(double v, const char* mask = "#####0.000") { return QString::fromStdString(num::formatMask(v, mask)); }

} // namespace

// Tests three consecutive dialogs that fix the gear pair: frmDistCent, frmNumDentes and
// frmDeslocPerf. They share gGeo, and a later window depends on what an earlier one stored, so
// tests of the later ones fill in the distance or the teeth themselves. Many expectations come
// from the same dialogs functions that work out limits and options, called before the window
// changes anything. Accepting must update gGeo, the slots and the data box and call sNavegaCCC
// with 11, 12 or 13; a refusal or an early exit must leave the router uncalled.
class PairChoiceCCCTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { par(); }

private slots:
    // --- centre distance and quality -------------------------------------------------

    void distanceLimitsAndQualityRange_data()
    {
        // An empty aviso marks a usable window; a text there marks a case in which nothing can be
        // accepted, and then the lower limit is empty as well. The quality range qInf to qSup is
        // expected in both cases, since it varies with the two groups.
        QTest::addColumn<QString>("funcao");
        QTest::addColumn<QString>("ensaio");
        QTest::addColumn<float>("u");
        QTest::addColumn<float>("mn");
        QTest::addColumn<float>("sigmaF");
        QTest::addColumn<QString>("inferior");
        QTest::addColumn<QString>("qInf");
        QTest::addColumn<QString>("qSup");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("u 4, N") << "2" << "0" << 4.0f << 3.0f << 430.0f << "28.200" << "3" << "12" << "";
        // A ratio below 1 counts as its reciprocal: 28.200 / (1 + 4) and 16.920 / (1 + 2) both
        // give 5.64, with 0.5 taken as 2.
        QTest::newRow("u 0.5, G/C") << "3" << "2" << 0.5f << 3.0f << 430.0f << "16.920" << "5" << "8" << "";
        QTest::newRow("L/C") << "0" << "2" << 4.0f << 3.0f << 430.0f << "28.200" << "4" << "10" << "";
        QTest::newRow("no tooth sum") << "2" << "0" << 4.0f << 0.005f << 430.0f << "" << "3" << "12"
                                      << QString::fromUtf8(dialogs::kMsgDistCentSemSoma);
        // A missing stress has its own message, different from the one for a missing tooth sum.
        QTest::newRow("stress missing") << "1" << "0" << 4.0f << 3.0f << 0.0f << "" << "3" << "11"
                                        << QString::fromUtf8(dialogs::kMsgDistCentDados);
    }

    void distanceLimitsAndQualityRange()
    {
        QFETCH(QString, funcao);
        QFETCH(QString, ensaio);
        QFETCH(float, u);
        QFETCH(float, mn);
        QFETCH(float, sigmaF);
        // The row replaces the values of par() before the window opens, because the limits are
        // read from the labels straight after opening.
        gPastas.gSetup[11] = funcao.toStdString();
        gPastas.gSetup[12] = ensaio.toStdString();
        gGeo.gRelacao = u;
        gGeo.gModuloNormal = mn;
        gEntCap.gSigmaFlim1 = sigmaF;
        gDadosProjeto[64] = "150";
        gDadosProjeto[145] = "7";
        // Copied after the row values are in place, so the comparison at the end sees just what
        // opening the window did.
        const GeometriaPar antes = gGeo;
        InputDialog* d = test::showDialog("frmDistCent");
        QFETCH(QString, inferior);
        QFETCH(QString, qInf);
        QFETCH(QString, qSup);
        QFETCH(QString, aviso);
        QCOMPARE(d->limitText(0), inferior);
        QCOMPARE(d->label("lblLimMinQ")->text(), qInf);
        QCOMPARE(d->label("lblLimMaxQ")->text(), qSup);
        QCOMPARE(d->label("lblTexto")->text(), QString("aV"));
        QCOMPARE(d->label("lblAviso")->text(), aviso);
        // One flag decides the whole state of the window: either the warning is visible, or OK,
        // suggestion and previous are enabled.
        const bool ok = aviso.isEmpty();
        QCOMPARE(d->label("lblAviso")->isVisible(), !ok);
        QCOMPARE(d->okButton()->isEnabled(), ok);
        QCOMPARE(d->suggestionButton()->isEnabled(), ok);
        QCOMPARE(d->previousButton()->isEnabled(), ok);
        // The slider opens at 3 although slot 145 holds "7"; the previous quality is brought in by
        // F9 and not by opening.
        QCOMPARE(slider(d)->value(), 3);
        if (ok) {
            QCOMPARE(d->focusWidget(), d->field(0));
            QCOMPARE(d->previousText(), QString("150.000"));
            QVERIFY(d->limitText(1).toDouble() > d->limitText(0).toDouble());
        } else {
            // Nothing to accept: neither "5000" nor an empty result is offered.
            QVERIFY(!d->limitText(1).contains("5000"));
            // The keys go to the window itself, because a disabled button alone would not prove
            // that the shortcuts are blocked too.
            QTest::keyClick(d, Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_F9);
            QVERIFY(harness->routerCalls.isEmpty());
        }
        // The reason is given in the label inside the window, so no message box may appear in the
        // warning cases either.
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gGeo.gDistCentros, antes.gDistCentros);  // opening the window changes no data
    }

    // "&Assistente": the suggestion within the limits, the quality for it, the focus on OK.
    void distanceSuggestion()
    {
        InputDialog* d = test::showDialog("frmDistCent");
        // The limits are calculated from the current state, so this test follows changes to par()
        // without fixed numbers.
        const dialogs::LimitesDistCent l = dialogs::sLimitesDistCent();
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), mostra(l.sugestao, "####0.000"));
        QVERIFY(l.sugestao >= l.inferior && l.sugestao <= l.superior);
        // The quality belongs to the value in the field, which has been rounded to three decimals,
        // and not to the unrounded suggestion.
        QCOMPARE(slider(d)->value(), dialogs::fQualidadeSugeridaDistCent(d->fieldValue(0)));
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->okButton()));
        QVERIFY(env->messages->shown.empty());
        QVERIFY(harness->routerCalls.isEmpty());
    }

    void distanceRefusal_data()
    {
        // Both limits are themselves accepted. The refused values lie so close that they would
        // round to the limit, 28.1999 to 28.200 and 665.8004 to 665.800, so the check has to use
        // the number as typed, before the field is rewritten.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("lower limit") << "28.2" << true;
        QTest::newRow("below") << "28.1999" << false;
        QTest::newRow("upper limit") << "665.8" << true;
        QTest::newRow("above") << "665.8004" << false;
        QTest::newRow("more decimals, within") << "150.12345" << true;
    }

    void distanceRefusal()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        InputDialog* d = test::showDialog("frmDistCent");
        test::typeInto(d, 0, texto.toUtf8().constData());
        // Leaving the field runs the check; OK is not involved in this test.
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QCOMPARE(env->messages->shown.empty(), aceito);
        if (aceito) {
            // Rewritten with three decimals, compared as shown.
            QCOMPARE(d->fieldText(0), mostra(num::roundDecimals(texto.toDouble(), 3), "####0.000"));
        } else {
            QCOMPARE(env->messages->shown[0].text, std::string(dialogs::kMsgForaLimites));
            // A refused distance is erased and the focus returns to the field, so the user starts
            // afresh.
            QCOMPARE(d->fieldText(0), QString());
            QCOMPARE(d->focusWidget(), d->field(0));
            QCOMPARE(gEstado.gErroValidacao, int16_t(-1));
        }
        // Even an accepted value is not stored on leaving the field; that is left to OK.
        QCOMPARE(gGeo.gDistCentros, 0.0f);
        QVERIFY(harness->routerCalls.isEmpty());
    }

    // OK writes the distance and the quality together. The data box shows the masked "150.000 /
    // Q7", while the slots keep the plain texts "150" and "7" from which the previous values are
    // later restored.
    void distanceOk()
    {
        InputDialog* d = test::showDialog("frmDistCent");
        test::typeInto(d, 0, "150");
        slider(d)->setValue(7);
        test::clica(d->okButton());
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gGeo.gDistCentros, 150.0f);
        QCOMPARE(gDadosTol.gQualidade, int16_t(7));
        // The ISO class is a value of its own beside the quality: quality 7 is stored with class
        // 8.
        QCOMPARE(gDadosTol.gClasseIso, uint8_t(8));
        QCOMPARE(test::dataBoxLabel("frmCCC", 14), QString("150.000 / Q7"));
        // The button that reopens a step has an index one below the router step that follows it:
        // 10 goes with 11 here, and in the later windows 11 with 12 and 12 with 13.
        QVERIFY(test::dataBoxButtonEnabled("frmCCC", "cmdCCCAltera", 10));
        QCOMPARE(gDadosProjeto[64], std::string("150"));
        QCOMPARE(gDadosProjeto[145], std::string("7"));
        QCOMPARE(gEntCap.gGrupoFuncao, uint8_t(1));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 11"});
    }

    // Three presses of F9: the previous distance, the previous quality, OK.
    void distancePreviousThreePresses()
    {
        gDadosProjeto[64] = "150";
        gDadosProjeto[145] = "9";
        InputDialog* d = test::showDialog("frmDistCent");
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(d->fieldText(0), QString("150.000"));
        QCOMPARE(d->previousText(), QString("OK"));
        // The button already reads "OK" after the first press, but the quality is still untouched;
        // the second press sets it to 9 and the third accepts.
        QCOMPARE(slider(d)->value(), 3);
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(slider(d)->value(), 9);
        QVERIFY(harness->routerCalls.isEmpty());
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 11"});
        QCOMPARE(test::dataBoxLabel("frmCCC", 14), QString("150.000 / Q9"));
        QVERIFY(env->messages->shown.empty());
    }

    // "OK" shown and the field cleared: the next press restores the distance again first.
    void distancePreviousAfterClear()
    {
        gDadosProjeto[64] = "150";
        gDadosProjeto[145] = "9";
        InputDialog* d = test::showDialog("frmDistCent");
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(d->previousText(), QString("OK"));
        // Empties the field between two presses. F9 must look at the field and not just count
        // presses, or the next one would work on an empty distance.
        d->clearButton()->click();
        QCOMPARE(d->fieldText(0), QString());
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(d->fieldText(0), QString("150.000"));
        // This press restores the distance and the quality together, so the following one can
        // accept at once.
        QCOMPARE(slider(d)->value(), 9);
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 11"});
    }

    // --- numbers of teeth ------------------------------------------------------------------

    void teethOptionsAndFlags()
    {
        // At 150 mm and module 3 an unshifted pair has 2 * 150 / 3 = 100 teeth in all, which
        // leaves room for several pairs.
        gGeo.gDistCentros = 150;
        gPastas.gPastaImagens = env->root;
        const dialogs::OpcoesNumDentes t = dialogs::sNumDentes();
        InputDialog* d = test::showDialog("frmNumDentes");
        const int n = static_cast<int>(t.opcoes.size());
        QVERIFY(n > 0);
        // The window has ten fixed rows. Those past the number of options must be hidden and
        // blank, and the continue also keeps the index into opcoes within range.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(d->button("cmdNumDentes", i)->isVisible(), i < n);
            if (i >= n) {
                QCOMPARE(d->label("lblz1", i)->text(), QString());
                continue;
            }
            const auto& o = t.opcoes[static_cast<std::size_t>(i)];
            QCOMPARE(d->label("lblz1", i)->text(), QString::fromStdString(o.textoZT));
            QCOMPARE(d->label("lblErro", i)->text(), QString::fromStdString(o.textoErro));
            // The default row has its own icon, which takes precedence over the flag of that
            // option. padrao counts from 1 while the rows count from 0, hence the - 1.
            const char* icone = i == t.padrao - 1 ? "\\NumDPad1.ico"
                                : o.bandeira == dialogs::BandeiraNumDentes::Corrigida ? "\\NumDNao1.ico"
                                                                                     : "\\NumDNor1.ico";
            QCOMPARE(d->button("cmdNumDentes", i)->property("picture").toString(), QString(icone));
        }
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->button("cmdNumDentes", t.padrao - 1)));
        QVERIFY(d->okButton()->isEnabled());
        QVERIFY(!d->label("lblAviso")->isVisible());
        QVERIFY(!d->frame("fraLegendaND")->isVisible());
        d->button("cmdNumDentesLegenda")->click();
        QVERIFY(d->frame("fraLegendaND")->isVisible());
        d->button("cmdNumDentesLegenda")->click();
        QVERIFY(!d->frame("fraLegendaND")->isVisible());
        // No pair is stored in slots 131 and 132 here, so there is nothing to restore.
        QVERIFY(!d->previousButton()->isEnabled());
        QVERIFY(harness->routerCalls.isEmpty());
    }

    // A click on a row or OK (the default row): the pair, its shifts, the ratios,
    // the data box, step 12.
    void teethChoice_data()
    {
        // With -1 the test presses Enter and expects the default row; other values click that row.
        // Where par is empty the expected pair comes from the calculated options alone.
        QTest::addColumn<int>("linha");  // -1: OK
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("u");
        QTest::addColumn<QString>("par");  // the pair expected, zT / zG ("": any)
        QTest::newRow("OK on the default") << -1 << 150.0f << 4.0f << "";
        QTest::newRow("first row") << 0 << 150.0f << 4.0f << "";
        // 374 teeth of mn 3 at 561 mm: 10 / 364 without shift, a ratio whose
        // single-precision quotient shows another sixth decimal.
        QTest::newRow("OK on a large ratio") << -1 << 561.0f << 36.4f << "010 / 364";
    }

    void teethChoice()
    {
        QFETCH(int, linha);
        QFETCH(float, a);
        QFETCH(float, u);
        QFETCH(QString, par);
        gGeo.gDistCentros = a;
        // Both ratios have to change together with the distance, otherwise the 561 mm case would
        // mix 36.4 with the ratio of par().
        gGeo.gRelacao = gGeo.gRelacaoPar = u;
        // Taken before the window opens, because choosing a row overwrites teeth and shifts in
        // gGeo, from which the options are worked out.
        const dialogs::OpcoesNumDentes t = dialogs::sNumDentes();
        InputDialog* d = test::showDialog("frmNumDentes");
        const int i = linha < 0 ? t.padrao - 1 : linha;
        if (linha < 0)
            QTest::keyClick(d, Qt::Key_Return);
        else
            test::clica(d->button("cmdNumDentes", i));
        const auto& o = t.opcoes[static_cast<std::size_t>(i)];
        if (!par.isEmpty())
            QCOMPARE(QString::fromStdString(o.textoZT + " / " + o.textoZG), par);
        // What is stored must equal what the row displays, so the expected numbers are parsed from
        // its texts: "010" becomes 10.
        QCOMPARE(gGeo.gNumDentes1, static_cast<float>(num::parseNumber(o.textoZT)));
        QCOMPARE(gGeo.gNumDentes2, static_cast<float>(num::parseNumber(o.textoZG)));
        QCOMPARE(gGeo.gDesloc1, static_cast<float>(num::parseNumber(o.textoXT)));
        QCOMPARE(gGeo.gSomaDesloc, static_cast<float>(num::parseNumber(o.textoSoma)));
        QCOMPARE(test::dataBoxLabel("frmCCC", 15), mostra(gGeo.gNumDentes1, "##0"));
        QCOMPARE(test::dataBoxLabel("frmCCC", 16), mostra(gGeo.gNumDentes2, "##0"));
        // The quotient is formed in single precision on purpose: 364 / 10 then shows as 36.400002,
        // not 36.400000.
        QCOMPARE(test::dataBoxLabel("frmCCC", 1), mostra(gGeo.gNumDentes2 / gGeo.gNumDentes1, "#0.000000"));
        QVERIFY(test::dataBoxButtonEnabled("frmCCC", "cmdCCCAltera", 11));
        // The slot holds the plain number, such as "20", without the leading zeros of the row
        // text.
        QCOMPARE(gDadosProjeto[131], num::generalText(gGeo.gNumDentes1));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 12"});
    }

    // "Prévio": the pair of the slots, the shifts and gRelacao as they stood,
    // row 1 the pair's ratio in single precision. The slots come from the
    // calculation before; the pair taken is this one's, and Save writes it.
    void teethPrevious_data()
    {
        // previo is the pair as the button shows it, padded to three digits, and linha1 the ratio
        // expected in row 1 of the data box.
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("u");
        QTest::addColumn<QString>("z1");
        QTest::addColumn<QString>("z2");
        QTest::addColumn<QString>("previo");
        QTest::addColumn<QString>("linha1");
        QTest::newRow("20 / 80") << 150.0f << 4.0f << "20" << "80" << "020 / 080" << "4.000000";
        QTest::newRow("10 / 364") << 561.0f << 36.4f << "10" << "364" << "010 / 364" << "36.400002";
    }

    void teethPrevious()
    {
        QFETCH(float, a);
        QFETCH(float, u);
        QFETCH(QString, z1);
        QFETCH(QString, z2);
        gGeo.gDistCentros = a;
        gGeo.gRelacao = gGeo.gRelacaoPar = u;
        gDadosProjeto[131] = z1.toStdString();
        gDadosProjeto[132] = z2.toStdString();
        gDadosProjeto[131].marcaAnterior();  // as a new calculation leaves them
        gDadosProjeto[132].marcaAnterior();
        // Shifts other than zero make it visible whether F9 keeps or resets them. As they are
        // opposite, 0.25 - 0.25 also fits the expected sum of 0.
        gGeo.gDesloc1 = 0.25f;
        gGeo.gDesloc2 = -0.25f;
        InputDialog* d = test::showDialog("frmNumDentes");
        // QTEST compares directly with the named column of the current data row, so previo and
        // linha1 need no QFETCH.
        QTEST(d->previousText(), "previo");
        QVERIFY(d->previousButton()->isEnabled());
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(gGeo.gNumDentes1, z1.toFloat());
        QCOMPARE(gGeo.gNumDentes2, z2.toFloat());
        QCOMPARE(gGeo.gSomaDesloc, 0.0f);
        QCOMPARE(gGeo.gDesloc1, 0.25f);  // the shifts stay as they stood
        QCOMPARE(gGeo.gRelacao, u);
        QTEST(test::dataBoxLabel("frmCCC", 1), "linha1");
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 12"});
        // The slots were marked as belonging to the calculation before; after F9 they must answer
        // as values of this one.
        QCOMPARE(QString::fromStdString(gDadosProjeto[131].destaCalculacao()), z1);
        QCOMPARE(QString::fromStdString(gDadosProjeto[132].destaCalculacao()), z2);
    }

    // No pair reaches the centre distance: the window says so, and neither OK,
    // Enter nor a row takes anything.
    void teethNoPair()
    {
        // At module 3 a distance of 5 mm leaves room for 2 * 5 / 3, about 3 teeth in all, so no
        // pair is possible.
        gGeo.gDistCentros = 5;
        // A previous pair is present on purpose: it must not be offered when the distance admits
        // no pair.
        gDadosProjeto[131] = "20";
        gDadosProjeto[132] = "80";
        InputDialog* d = test::showDialog("frmNumDentes");
        QVERIFY(d->label("lblAviso")->isVisible());
        QCOMPARE(d->label("lblAviso")->text(), QString::fromUtf8(dialogs::kMsgSemNumDentes));
        QVERIFY(!d->okButton()->isEnabled());
        QVERIFY(!d->previousButton()->isEnabled());
        for (int i = 0; i < 10; ++i)
            QVERIFY(!d->button("cmdNumDentes", i)->isVisible());
        // Enter and F9 are sent to the window as well, since disabled and hidden buttons do not
        // prove that the keys do nothing.
        QTest::keyClick(d, Qt::Key_Return);
        QTest::keyClick(d, Qt::Key_F9);
        QVERIFY(harness->routerCalls.isEmpty());
        QCOMPARE(gGeo.gNumDentes1, 0.0f);
    }

    // --- profile shift -------------------------------------------------------------------

    void shiftLimitsSuggestionByUnit_data()
    {
        // fator turns the shift factor into the unit of the option: 1 for x itself, and the module
        // 3 for x.m in millimetres.
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<double>("fator");
        QTest::newRow("x") << 0 << "Adimens" << "x" << 1.0;
        QTest::newRow("x.m") << 1 << "mm" << "xm" << 3.0;
    }

    void shiftLimitsSuggestionByUnit()
    {
        QFETCH(int, opcao);
        QFETCH(QString, unidade);
        QFETCH(QString, simbolo);
        QFETCH(double, fator);
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 80;
        // 2 mm more than the unshifted 3 * (20 + 80) / 2 = 150 mm, so the shifts cannot add up to
        // zero and the suggestion is a real one.
        gGeo.gDistCentros = 152;
        const dialogs::LimitesDesloc l = dialogs::fLimitesDeslocAtual();
        InputDialog* d = test::showDialog("frmDeslocPerf");
        QCOMPARE(d->focusWidget(), d->field(0));
        // The unit is chosen before anything is read, because unit text, symbol and both limits
        // change with it.
        d->option("optDesloc", opcao)->setChecked(true);
        QCOMPARE(d->unitLabel()->text(), unidade);
        QCOMPARE(d->label("lblTexto")->text(), simbolo);
        QCOMPARE(d->limitText(0), mostra(fator * l.inferior, "0.000"));
        QCOMPARE(d->limitText(1), mostra(fator * l.superior, "0.000"));
        d->suggestionButton()->click();
        QCOMPARE(d->fieldText(0), mostra(fator * l.sugestao, "0.000"));
        QVERIFY(env->messages->shown.empty());  // its own check accepts it
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->okButton()));
        test::clica(d->okButton());
        // The factor is stored in either unit; a value entered in mm is divided by the module
        // again. gDeslocEmMm remembers which unit the user chose.
        QCOMPARE(gGeo.gDesloc1, static_cast<float>(num::roundDecimals(l.sugestao, 3)));
        QCOMPARE(gGeo.gDeslocEmMm, uint8_t(opcao));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 13"});
    }

    void shiftRefusalAndOk_data()
    {
        // The limits are -1.200 and 1.200 in this test, so 1.8 and -1.3 fall outside. Zero is a
        // valid shift and has a row of its own because it is stored in a special way.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("above") << "1.8" << false;
        QTest::newRow("below") << "-1.3" << false;
        QTest::newRow("within") << "0.3" << true;
        QTest::newRow("zero") << "0" << true;
    }

    void shiftRefusalAndOk()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 80;
        gGeo.gDistCentros = 150;  // the sum 0: limits -1.200 and 1.200
        InputDialog* d = test::showDialog("frmDeslocPerf");
        QCOMPARE(d->limitText(1), QString("1.200"));
        test::typeInto(d, 0, texto.toUtf8().constData());
        test::clica(d->okButton());
        if (!aceito) {
            QCOMPARE(int(env->messages->shown.size()), 1);
            // A refused shift is erased, and slot 39 must still be empty: OK may not store
            // anything before the check has passed.
            QCOMPARE(d->fieldText(0), QString());
            QVERIFY(harness->routerCalls.isEmpty());
            QCOMPARE(gDadosProjeto[39], std::string());
            return;
        }
        QVERIFY(env->messages->shown.empty());
        // An entered 0 is stored as 1e-10. It still shows as "0.000", but the slot gets the text
        // of the tiny number. QCOMPARE compares floats relatively, so a plain 0 would not pass
        // here.
        const float x1 = texto == "0" ? 1e-10f : 0.3f;
        QCOMPARE(gGeo.gDesloc1, x1);
        QCOMPARE(test::dataBoxLabel("frmCCC", 17), mostra(x1, "0.000"));
        QCOMPARE(test::dataBoxLabel("frmCCC", 18), mostra(gGeo.gDesloc2, "0.000"));
        QVERIFY(test::dataBoxButtonEnabled("frmCCC", "cmdCCCAltera", 12));
        QCOMPARE(gDadosProjeto[39], dialogs::slotText(x1));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 13"});
    }

    // The table of meshing properties: a row with the entered distance is taken
    // as shown; another asks first, "No" changes nothing, "Yes" the distance too.
    void shiftPropertyRows_data()
    {
        QTest::addColumn<bool>("mesmaDistancia");
        // The answer travels as an int through the data table and is cast back before it is
        // queued.
        QTest::addColumn<int>("resposta");
        QTest::newRow("same distance") << true << int(platform::Answer::Yes);
        QTest::newRow("other distance, No") << false << int(platform::Answer::No);
        QTest::newRow("other distance, Yes") << false << int(platform::Answer::Yes);
    }

    void shiftPropertyRows()
    {
        QFETCH(bool, mesmaDistancia);
        QFETCH(int, resposta);
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 80;
        gGeo.gDistCentros = 150;
        // The quality is part of the data box text, so it has to be known for the "/ Q7" expected
        // after "Yes".
        gDadosTol.gQualidade = 7;
        InputDialog* d = test::showDialog("frmDeslocPerf");
        d->button("cmdDeslocPropriedades")->click();
        QVERIFY(d->frame("fraDeslocPerf")->isVisible());
        // While the table is open the entry field is locked; closing it with "No" must unlock it
        // again.
        QVERIFY(!d->field(0)->isEnabled());
        const int linha = 6;
        // Distance and shift are read from the labels, because the row must be taken with its
        // displayed, rounded values.
        const float aV = static_cast<float>(d->label("lblDistDesloc", linha)->text().toDouble());
        // Changed after the table was built: the click compares the row with the distance in gGeo
        // at that moment, so this makes them equal.
        if (mesmaDistancia)
            gGeo.gDistCentros = aV;
        const float x1 = static_cast<float>(d->label("lblDeslocX1", linha)->text().toDouble());
        const float antes = gGeo.gDistCentros;
        // The answer is queued before the click, since the question comes up during it. With the
        // same distance no question is asked and the answer stays unused.
        env->messages->answers.push_back(static_cast<platform::Answer>(resposta));
        test::clica(d->button("cmdDeslocPerf", linha));
        QCOMPARE(int(env->messages->shown.size()), mesmaDistancia ? 0 : 1);
        if (!mesmaDistancia && resposta == int(platform::Answer::No)) {
            QVERIFY(!d->frame("fraDeslocPerf")->isVisible());
            QVERIFY(d->field(0)->isEnabled());
            QCOMPARE(gGeo.gDistCentros, antes);
            QVERIFY(harness->routerCalls.isEmpty());
            return;
        }
        QCOMPARE(gGeo.gDesloc1, x1);
        QCOMPARE(gGeo.gDistCentros, aV);
        // Accepting another distance has to update the data box and slot 64 of the distance step
        // as well, or they would disagree with gGeo.
        if (!mesmaDistancia) {
            QCOMPARE(test::dataBoxLabel("frmCCC", 14), mostra(aV) + " / Q7");
            QCOMPARE(gDadosProjeto[64], dialogs::slotText(aV));
        }
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 13"});
    }

    // Pinion and rack: no table; the sum is x1, OK recomputes the distance.
    void shiftPinionAndRack()
    {
        // Slot 19 of the setup and the 2000 teeth of the second member together make up the rack
        // case.
        gPastas.gSetup[19] = "1";
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 2000;
        gDadosTol.gQualidade = 7;
        InputDialog* d = test::showDialog("frmDeslocPerf");
        QVERIFY(!d->button("cmdDeslocPropriedades")->isEnabled());
        QCOMPARE(d->limitText(0), QString("-1.200"));
        QCOMPARE(d->limitText(1), QString("1.200"));
        test::typeInto(d, 0, "0.25");
        test::clica(d->okButton());
        // The rack takes the opposite shift, so the two cancel and the distance is the plain 3 *
        // (20 + 2000) / 2 = 3030 mm. No distance was set beforehand; OK supplies it.
        QCOMPARE(gGeo.gDesloc2, -0.25f);
        QCOMPARE(gGeo.gDistCentros, 3030.0f);
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 13"});
    }

    // "Prévio" in mm: the factor of slot 39 is shown as x.m and taken.
    void shiftPreviousInMm()
    {
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 80;
        gGeo.gDistCentros = 150;
        // Slot 39 holds the factor whatever the unit was, and slot 92 says that the entry was in
        // mm.
        gDadosProjeto[39] = "0.2";
        gDadosProjeto[92] = "1";
        InputDialog* d = test::showDialog("frmDeslocPerf");
        QCOMPARE(d->previousText(), QString("0.200"));
        QTest::keyClick(d, Qt::Key_F9);
        QVERIFY(d->option("optDesloc", 1)->isChecked());
        // The result is the factor 0.2 again and not the 0.2 * 3 = 0.6 mm that goes with it. A
        // single F9 press both restores and accepts.
        QCOMPARE(gGeo.gDesloc1, 0.2f);
        QCOMPARE(gGeo.gDeslocEmMm, uint8_t(1));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 13"});
    }

    // Esc empties the field, the close button leaves: neither stores
    // anything nor calls a router.
    void escAndTheCloseButtonStoreNothing_data()
    {
        // An empty texto stands for the window in which nothing is typed; Esc is then sent to the
        // window itself.
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("texto");
        QTest::newRow("centre distance") << "frmDistCent" << "150";
        QTest::newRow("numbers of teeth") << "frmNumDentes" << "";
        QTest::newRow("profile shift") << "frmDeslocPerf" << "0.2";
    }
    void escAndTheCloseButtonStoreNothing()
    {
        QFETCH(QString, janela);
        QFETCH(QString, texto);
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 80;
        gGeo.gDistCentros = 150;
        // A copy of the whole record, so that a change to any slot would show, not just to those
        // of the open window.
        const auto registro = gDadosProjeto;
        const float a = gGeo.gDistCentros, x1 = gGeo.gDesloc1;
        const int16_t z1 = gGeo.gNumDentes1;
        // Kept in a variable because constData() points into it; the bytes must live until
        // showDialog returns.
        const QByteArray nome = janela.toUtf8();
        InputDialog* d = test::showDialog(nome.constData());
        QVERIFY(d);
        // Typing needs a field that exists and is enabled. After Esc the field must be empty,
        // which shows that the key clears the entry.
        if (!texto.isEmpty() && d->field(0) && d->field(0)->isEnabled()) {
            d->field(0)->setFocus();
            QTest::keyClicks(d->field(0), texto);
            QTest::keyClick(d->field(0), Qt::Key_Escape);
            QVERIFY(d->fieldText(0).isEmpty());
        } else {
            QTest::keyClick(d, Qt::Key_Escape);
        }
        d->frameWidget()->close();
        // Lets the events caused by closing run before the state is compared. The dialog may be
        // gone afterwards, so the checks below use just the globals and the recordings.
        QCoreApplication::processEvents();
        QVERIFY(harness->routerCalls.isEmpty());
        QVERIFY(env->messages->shown.empty());
        QCOMPARE(gGeo.gDistCentros, a);
        QCOMPARE(gGeo.gDesloc1, x1);
        QCOMPARE(gGeo.gNumDentes1, z1);
        QVERIFY(gDadosProjeto == registro);
    }
};

ZARV_WINDOW_TEST(PairChoiceCCC, PairChoiceCCCTest);

#include "tst_PairChoiceCCC.moc"
