// The helix hands of the two members of the conjugate-diameter ("dce") and
// machining-time ("Tempo") modules: the box keeps the first member's hand
// (wheel or workpiece, beside gAnguloHelice1) in gSentidoHelice2 and slot 62,
// the second member's (shaving cutter, beside gAnguloHelice2) in
// gSentidoHelice1 and slot 63, as a reopened file pairs them; each report then
// prints every member with its own hand, before and after a reopening.
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <algorithm>

#include "core/project/SlotTable.h"
#include "core/report/PrintCursor.h"
#include "core/report/RelatorioGeometria.h"
#include "core/report/RelatorioSimples.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/AngleTestSupport.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/pair/AngleDialog.h"

using namespace zarv;
using namespace zarv::ui;

class HelixHandsOfMembersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnvironment> env;
    std::unique_ptr<test::DialogHarness> harness;

    // One member's helix typed in decimal degrees with its hand, then "&OK".
    void member(bool second, const char* degrees, int hand)
    {
        gEstado.gEditaMembro2 = second ? int16_t(-1) : int16_t(0);
        auto* d = static_cast<AngleDialog*>(test::showActive("frmAngHelice"));
        QVERIFY(d);
        d->formatOption(0)->click();
        test::typeDigits(d, degrees);
        test::clica(d->option("optDirecao", hand));
        test::clica(d->okButton());
        WindowRegistry::instance().unload("frmAngHelice");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The texts of the module's report sheet.
    static std::vector<std::string> sheet()
    {
        test::RecordingPrinter pr;
        report::PrintCursor c(pr);
        report::Relatorio r{c, {}};
        if (gModulo == "dce")
            report::sImprimeDCE(r);
        else
            report::sImprimeTempo(r);
        c.endDoc();
        return pr.texts();
    }
    static bool has(const std::vector<std::string>& t, const std::string& s)
    {
        return std::find(t.begin(), t.end(), s) != t.end();
    }

private slots:
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        harness = std::make_unique<test::DialogHarness>();
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = test::radians(20);
        gDadosTempo.gOperacaoTempo = 2;  // shaving, diagonal: both helix angles on one line
        gDadosTempo.gDirecaoMesa = 0;
    }
    void cleanup()
    {
        harness.reset();
        env.reset();
    }

    void eachMemberKeepsItsHand_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("roda");
        QTest::addColumn<QString>("shaving");
        const QString grau = QString::fromUtf8("°");
        QTest::newRow("dce") << "dce" << "20" + grau + "00'00\"D" << "10" + grau + "00'00\"E";
        QTest::newRow("Tempo") << "Tempo" << "20" + grau + "00'00\" D" << "10" + grau + "00'00\" E";
    }
    void eachMemberKeepsItsHand()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, roda);
        QFETCH(QString, shaving);
        gModulo = modulo.toStdString();
        member(false, "20", 0);  // wheel or workpiece: right hand
        member(true, "10", 1);   // shaving cutter: left hand

        QCOMPARE(gGeo.gSentidoHelice2, std::string("Direita"));
        QCOMPARE(gGeo.gSentidoHelice1, std::string("Esquerda"));
        QCOMPARE(gDadosProjeto[62], std::string("Direita"));
        QCOMPARE(gDadosProjeto[63], std::string("Esquerda"));
        // A reopened file sets each value from its slot: the same hands.
        for (const project::SlotRow& row : project::slotTable())
            if (row.slot == 62 || row.slot == 63)
                QCOMPARE(project::slotTextOf(row), gDadosProjeto[static_cast<std::size_t>(row.slot)]);

        const auto t = sheet();
        QVERIFY2(has(t, roda.toStdString()), qPrintable(roda));
        QVERIFY2(has(t, shaving.toStdString()), qPrintable(shaving));
    }
};

ZARV_WINDOW_TEST(HelixHandsOfMembers, HelixHandsOfMembersTest);
#include "tst_HelixHandsOfMembers.moc"
