// Values a dialog shows as its limits, typed by the user, saved and opened:
// the file opens as it was saved, with no refusal. The chamfer length of the
// diameter module's option 8 up to the longest chamfer the tip carries (3.1 of
// 3.186 for a wheel of 100 teeth, mn 2, tip 200: above the module), and across
// its limits on a wheel of 694 teeth; the mating tip of option
// 11 at the upper limit shown with three decimals (49093.129, kept as the
// single "49093.13"); the wheel of the conjugate diameters thicker than its
// pitch (7 mm for mn 2, below the box's 2 mn (π/4 + 3 tan 20°) = 7.509 mm).
// And an M and a ball each within its limits that give no tooth of the
// range: OK refuses them with its message.
#include <QtTest/QtTest>

#include <memory>
#include <vector>

#include "core/app/ShellTables.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "windows/RealWindows.h"
#include "windows/ResultGeralTexts.h"
#include "windows/SingleQuantityWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {

// The step's dialog active, its upper limit typed as shown, OK: the text typed.
QString noLimiteSuperior(const char* janela)
{
    test::ativa(janela);
    ui::InputDialog* d = test::dialogo(janela);
    if (!d) {
        QTest::qFail(qPrintable(QString("%1 is not shown; shown: %2").arg(janela, test::janelasMostradas())),
                     __FILE__, __LINE__);
        return {};
    }
    const QString superior = d->limitText(1);
    test::digita(d, 0, qPrintable(superior));
    test::clica(d->okButton());
    test::esvazia();
    return superior;
}

} // namespace

class SavedAtTheLimitsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init() { env_ = test::modulos::ambienteNovo(); }
    void cleanup() { env_.reset(); }

    void chamferLengthAtItsUpperLimit()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(14);
        a.anda({{"frmDFuncao", {}, {{"optDOpcoes", 8}}, "cmdDFuncao"},
                {"frmZ", {"100"}},
                {"frmmodnorm", {"2"}},
                {"frmAngHelice", {"0"}},
                {"frmAngPressao", {"20"}},
                {"frmX", {"0"}},
                {"frmDiamCab", {"200"}},
                {"frmAngChanfro", {"45"}}});
        if (QTest::currentTestFailed())
            return;
        test::ativa("frmCompChanf");
        ui::InputDialog* d = test::dialogo("frmCompChanf");
        QVERIFY(d);
        QCOMPARE(d->limitText(1), QString("3.186"));
        a.anda({{"frmCompChanf", {"3.1"}}});
        if (QTest::currentTestFailed())
            return;
        test::modulos::resultadoGeral();
        QVERIFY(env_->salvaEAbre("chanfro.dia", "Diametros"));
        a.semMensagens("open");
        QCOMPARE(test::rotuloCaixa("frmD", 8), QString("3.100"));
    }

    // The chamfer length of option 8 across the limits its dialog shows, for
    // the wheel the dialogs' suggestions give after 694 teeth (mn 1, spur,
    // 20 degrees, no shift, tip 696, chamfer angle 55 degrees): 0 .. 0.690.
    // 0.2 first; then the dialog, still open behind the result, takes 0.2069,
    // the upper limit and 0; then the data box's step button reopens it for
    // the upper limit again. Each OK shows its chamfer start, with no message,
    // Print on (the upper limit gave no result: the chamfer start was solved
    // in single precision, whose step on a tip of 696 mm moves the residual
    // by more than the solver's tolerance).
    void chamferLengthAcrossItsLimits()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(14);
        a.anda({{"frmDFuncao", {}, {{"optDOpcoes", 8}}, "cmdDFuncao"},
                {"frmZ", {"694"}},
                {"frmmodnorm", {"*"}},
                {"frmAngHelice", {"*"}},
                {"frmAngPressao", {"*"}},
                {"frmX", {"*"}},
                {"frmDiamCab", {"*"}},
                {"frmAngChanfro", {"*"}}});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(gDadosDes.gDiamCabDesenho, 696.0f);
        const auto mostraInicio = [](const char* comprimento) {
            const QStringList linhas = test::textosResultado();
            QVERIFY2(linhas.size() > 4 && linhas[3] == "dNk Sup|dNk Sup" && !linhas[4].isEmpty(),
                     qPrintable(QString(comprimento) + ": " + linhas.join("|")));
            QVERIFY2(workflow::mainFrame().buttonEnabled(app::kBotaoPrint), comprimento);
        };
        for (const char* comprimento : {"0.2", "0.2069", "0.690", "0"}) {
            test::ativa("frmCompChanf");
            ui::InputDialog* d = test::dialogo("frmCompChanf");
            QVERIFY(d);
            QCOMPARE(d->limitText(0), QString("0.000"));
            QCOMPARE(d->limitText(1), QString("0.690"));
            a.anda({{"frmCompChanf", {comprimento}}});
            if (QTest::currentTestFailed())
                return;
            test::modulos::resultadoGeral();
            mostraInicio(comprimento);
            if (QTest::currentTestFailed())
                return;
        }
        test::clica(test::janela("frmD")->button("cmdDAltera", 8));
        test::esvazia();
        a.anda({{"frmCompChanf", {"0.690"}}});
        if (QTest::currentTestFailed())
            return;
        test::modulos::resultadoGeral();
        mostraInicio("0.690 reopened");
    }

    // The chamfer-length box of a tooth whose tip lies just above its base
    // circle (80 teeth, mn 0.2, spur, 12 degrees, x -1.723, tip 15.711 over
    // db 15.650, chamfer angle 56.2028 degrees) stops where the chamfer
    // starts on the base circle (0 .. 0.055; it offered 0 .. 0.127, and every
    // length above 0 failed): 0 first, then the upper limit through the
    // dialog behind the result, each giving its rows with Save and Print on.
    void chamferLengthOfAShallowToothStopsAtTheBaseCircle()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(14);
        a.anda({{"frmDFuncao", {}, {{"optDOpcoes", 8}}, "cmdDFuncao"},
                {"frmZ", {"80"}},
                {"frmmodnorm", {"0.2"}},
                {"frmAngHelice", {"0"}},
                {"frmAngPressao", {"12"}},
                {"frmX", {"-1.723"}},
                {"frmDiamCab", {"15.711"}},
                {"frmAngChanfro", {"56.2028"}},
                {"frmCompChanf", {"0"}}});
        if (QTest::currentTestFailed())
            return;
        test::modulos::resultadoGeral();
        QCOMPARE(test::textosResultado().at(3), QString("dNk Sup|dNk Sup"));
        QVERIFY(workflow::mainFrame().buttonEnabled(app::kBotaoPrint));
        test::ativa("frmCompChanf");
        ui::InputDialog* d = test::dialogo("frmCompChanf");
        QVERIFY(d);
        QCOMPARE(d->limitText(1), QString("0.055"));
        test::digita(d, 0, "0.055");
        test::clica(d->okButton());
        test::esvazia();
        a.semMensagens("the upper limit of the chamfer length");
        const QStringList linhas = test::textosResultado();
        QVERIFY2(!linhas.at(4).isEmpty(), qPrintable(linhas.join("|")));
        QVERIFY(workflow::mainFrame().buttonEnabled(app::kBotaoPrint));
        QVERIFY(workflow::mainFrame().buttonEnabled(app::kBotaoSalva));
    }

    // The contact-ratio module's chamfer-start box, helical pair z 20/41,
    // mn 2, 15 degrees, 20 degrees, x 0.2/0.1: the driven wheel's usable tip
    // down to just above its base circle (db2 79.440: 79.441 .. 92.170); 80
    // and the lower limit itself are taken, and the result shows real values
    // (the tips not reaching across the pitch point: a negative path of
    // contact, -6.556 mm with the driving wheel's suggestion 46.211).
    void contactRatioDrivenTipFromItsBaseCircle()
    {
        for (const char* movida : {"80", "79.441"}) {
            test::modulos::Ambiente a{*env_};
            a.modulo(17);
            a.anda({{"frmZ", {"20", "41"}},
                    {"frmmodnorm", {"2"}},
                    {"frmAngHelice", {"15"}},
                    {"frmAngPressao", {"20"}},
                    {"frmX", {"0.2", "0.1"}}});
            if (QTest::currentTestFailed())
                return;
            test::ativa("frmDiamUtilCab");
            ui::InputDialog* d = test::dialogo("frmDiamUtilCab");
            QVERIFY(d);
            test::focaCampo(d->field(1), "dNk2");
            QCOMPARE(d->limitText(0), QString("79.441"));
            QCOMPARE(d->limitText(1), QString("92.170"));
            a.anda({{"frmDiamUtilCab", {"*", movida}}, {"frmLargCont", {"20"}}});
            if (QTest::currentTestFailed())
                return;
            test::modulos::resultadoGeral();
            QCOMPARE(test::rotuloCaixa("frmRecobrim", 8), QString(movida).contains('.') ? QString(movida)
                                                                                        : QString(movida) + ".000");
            QCOMPARE(test::rotuloCaixa("frmRecobrim", 7), QString("46.211"));
            const QStringList linhas = test::textosResultado();
            for (int i : {0, 1, 2, 4}) {
                const QString v = linhas[4 + 4 * i];
                bool numero = false;
                v.toDouble(&numero);
                QVERIFY2(numero, qPrintable(QString("%1: row %2 %3").arg(movida).arg(i).arg(linhas.join("|"))));
            }
            if (QString(movida) == "80") {
                QCOMPARE(linhas[4 + 4 * 4], QString("-6.556"));
            }
            QVERIFY(workflow::mainFrame().buttonEnabled(app::kBotaoPrint));
            QVERIFY(env_->salvaEAbre("recobrimento.grb", "Recobrim"));
            a.semMensagens("open");
            QCOMPARE(test::rotuloCaixa("frmRecobrim", 8), QString(movida).contains('.') ? QString(movida)
                                                                                        : QString(movida) + ".000");
            env_.reset();
            env_ = test::modulos::ambienteNovo();
        }
    }

    void mateTipAtItsUpperLimit()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(14);
        a.anda({{"frmDFuncao", {}, {{"optDOpcoes", 11}}, "cmdDFuncao"}, {"frmDistC", {"24548.565"}}});
        if (QTest::currentTestFailed())
            return;
        const QString cabeca = noLimiteSuperior("frmDiamCab");
        QCOMPARE(cabeca, QString("49093.129"));
        a.semMensagens("the mating tip");
        a.anda({{"frmFolgaRaiz", {"0.11"}}});
        if (QTest::currentTestFailed())
            return;
        test::modulos::resultadoGeral();
        QVERIFY(env_->salvaEAbre("conjugada.dia", "Diametros"));
        a.semMensagens("open");
        QCOMPARE(test::rotuloCaixa("frmD", 2), cabeca);
    }

    void conjugateWheelThickerThanItsPitch()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(12);
        std::vector<test::passos::Passo> passos = test::simples::dce();
        passos[6] = {"frmEspessura", {"7"}};
        passos.back() = {"frmDiametro", {"="}};
        a.anda(passos);
        if (QTest::currentTestFailed())
            return;
        test::modulos::resultadoGeral();
        QVERIFY(env_->salvaEAbre("grossa.dcg", "dce"));
        a.semMensagens("open");
        QCOMPARE(test::rotuloCaixa("frmDCE", 7), QString("7.000"));
    }

    // The wheel of the conjugate diameters by its M: the lowest M the box
    // shows with the largest ball it shows gives no tooth whose pointed tip
    // the diameter box after it can find (no limits, no way on). OK says so;
    // nothing is stored and the box stays.
    void overBallPairOfNoToothIsRefused()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(12);
        std::vector<test::passos::Passo> passos = test::simples::dce();
        passos.front().opcoes = {{"optDCOpcao", 0}, {"optDCFuncaoR", 2}, {"optDCFuncaoS", 0}};
        passos.resize(6);
        a.anda(passos);
        if (QTest::currentTestFailed())
            return;
        test::ativa("frmDimM");
        ui::InputDialog* d = test::dialogo("frmDimM");
        QVERIFY(d);
        test::focaCampo(d->field(0), "M");
        const QString mInferior = d->limitText(0);
        test::focaCampo(d->field(1), "DM");
        const QString dmSuperior = d->limitText(1);
        const float antes = gGeo.gDiamEsferaPar1;
        env_->messages->shown.clear();
        test::digita(d, 0, qPrintable(mInferior));
        test::digita(d, 1, qPrintable(dmSuperior));
        test::clica(d->okButton());
        test::esvazia();
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));
        const QString vista = QString::fromStdString(env_->messages->shown.front().text);
        QVERIFY2(vista.startsWith(QString::fromUtf8("A dimensão M e o diâmetro das esferas, embora dentro dos limites, "
                                                    "não dão ")) &&
                     vista.endsWith(QString::fromUtf8("Altere a dimensão M ou o diâmetro das esferas.")),
                 qPrintable(vista));
        QVERIFY(test::visivel("frmDimM"));
        QCOMPARE(gGeo.gDiamEsferaPar1, antes);
    }
};

ZARV_WINDOW_TEST(SavedAtTheLimits, SavedAtTheLimitsTest);

#include "tst_SavedAtTheLimits.moc"
