// Limits that cross, as a user meets them: in the diameter module's option
// "Diâmetro de pé" (mating wheel and clearance), a centre distance of 3 mm
// leaves the mating wheel's tip diameter a box from 4 to 2 (2 (a - 2)); in
// the chamfer start's option a tip diameter at the pointed tip (its
// suggestion) of a wheel of 20 teeth, mn 50, at 45 degrees leaves the
// chamfer angle from the profile angle at the tip (48.91 degrees) to a
// lower one (48.84 degrees at the pointed tip itself); a centre distance of
// 9075.793 and a mating tip of 4 leave the root clearance from 5.21 to
// 0.25. Whatever
// is typed, OK is refused with a message that says the limits cross and
// names what to change; nothing is stored and the dialog stays.
#include <QtTest/QtTest>

#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "windows/pair/AngleDialog.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

class CrossedLimitsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init() { env_ = test::modulos::ambienteNovo(); }
    void cleanup() { env_.reset(); }

    void mateTipAfterACentreDistanceOf3()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(14);
        a.anda({{"frmDFuncao", {}, {{"optDOpcoes", 11}}, "cmdDFuncao"}, {"frmDistC", {"3"}}});
        if (QTest::currentTestFailed())
            return;
        test::ativa("frmDiamCab");
        ui::InputDialog* d = test::dialogo("frmDiamCab");
        QVERIFY(d);
        QCOMPARE(d->limitText(0), QString("4.000"));
        QCOMPARE(d->limitText(1), QString("2.000"));
        const std::string cruzados =
            "O limite inferior é maior que o superior: nenhum valor pode ser aceito com os dados anteriores. "
            "Altere a distância entre centros (o diâmetro de cabeça vai até 2 (a - 2)).";
        for (const char* valor : {"3", "2"}) {
            env_->messages->shown.clear();
            test::digita(d, 0, valor);
            test::clica(d->okButton());
            test::esvazia();
            std::vector<std::string> vistas;
            for (const auto& m : env_->messages->shown)
                vistas.push_back(m.text);
            QCOMPARE(vistas, std::vector<std::string>{cruzados});
            QVERIFY(test::visivel("frmDiamCab"));
            QCOMPARE(gGeo.gDiamCabInformado, 0.0f);
        }
    }

    void chamferAngleAfterAPointedTip()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(14);
        a.anda({{"frmDFuncao", {}, {{"optDOpcoes", 8}}, "cmdDFuncao"}, {"frmZ", {"20"}}, {"frmmodnorm", {"50"}},
                {"frmAngHelice", {"0"}}, {"frmAngPressao", {"45"}}, {"frmX", {"0"}}, {"frmDiamCab", {"*"}}});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(test::visivel("frmAngChanfro"));
        const float antes = gPerfilRef.gAngChanfro;
        test::ativa("frmAngChanfro");
        auto* d = dynamic_cast<ui::AngleDialog*>(test::janela("frmAngChanfro"));
        QVERIFY(d);
        test::clica(d->formatOption(0));  // decimal degrees
        const QString limites = d->limitText(0) + " .. " + d->limitText(1);
        QVERIFY2(ui::InputDialog::num(d->limitText(0)) > ui::InputDialog::num(d->limitText(1)), qPrintable(limites));
        env_->messages->shown.clear();
        test::digitaEm(d->angleField(), d->limitText(0));
        test::clica(d->okButton());
        test::esvazia();
        QVERIFY(!env_->messages->shown.empty());
        QCOMPARE(QString::fromStdString(env_->messages->shown.front().text),
                 QString::fromUtf8("O limite inferior é maior que o superior: nenhum valor pode ser aceito com os dados "
                             "anteriores. Altere o diâmetro de cabeça ou os dados da roda."));
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));
        QVERIFY(test::visivel("frmAngChanfro"));
        QCOMPARE(gPerfilRef.gAngChanfro, antes);
    }

    // The root clearance after a centre distance of 9075.793 and the mating
    // tip 4: from (2a - da2)/3480 = 5.21 to da2/16 = 0.25.
    void rootClearanceAfterASmallMateTip()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(14);
        a.anda({{"frmDFuncao", {}, {{"optDOpcoes", 11}}, "cmdDFuncao"}, {"frmDistC", {"9075.793"}},
                {"frmDiamCab", {"4"}}});
        if (QTest::currentTestFailed())
            return;
        test::ativa("frmFolgaRaiz");
        ui::InputDialog* d = test::dialogo("frmFolgaRaiz");
        QVERIFY(d);
        QCOMPARE(d->limitText(0), QString("5.21"));
        QCOMPARE(d->limitText(1), QString("0.25"));
        env_->messages->shown.clear();
        test::digita(d, 0, "1");
        test::clica(d->okButton());
        test::esvazia();
        std::vector<std::string> vistas;
        for (const auto& m : env_->messages->shown)
            vistas.push_back(m.text);
        QCOMPARE(vistas, std::vector<std::string>{
                             "O limite inferior é maior que o superior: nenhum valor pode ser aceito com os dados "
                             "anteriores. Altere o diâmetro de cabeça da roda conjugada ou a distância entre centros "
                             "(a folga vai de (2a - da2) / 3480 até da2 / 16)."});
        QVERIFY(test::visivel("frmFolgaRaiz"));
        QCOMPARE(gGeo.gFolgaRaiz, 0.0f);
    }
};

ZARV_WINDOW_TEST(CrossedLimits, CrossedLimitsTest);

#include "tst_CrossedLimits.moc"
