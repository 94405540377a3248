// The conjugate-diameter module ("dce") with its members given by their
// dimension M over balls or by their span: what the M and W boxes keep is what
// a reopened file sets from slots 58/59 (M), 72/73 (ball diameter), 201/202 (W)
// and 297/298 (k), and the report prints each member's values in its rows.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include <algorithm>

#include "core/measurements/SpanTeethBoxes.h"
#include "core/project/ProjectFile.h"
#include "core/project/RestoreSingle.h"
#include "core/project/SlotTable.h"
#include "core/report/PrintCursor.h"
#include "core/report/RelatorioGeometria.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/ProjectSlots.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

class ConjugateMembersMeasuredTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override { test::spurPair(); }

    // The M box of one member, both fields typed, then "&OK".
    void member(int etapa, const char* m, const char* dm)
    {
        gEstado.gEtapaShaving = static_cast<int16_t>(etapa);
        InputDialog* d = test::showDialog("frmDimM");
        QVERIFY(d);
        d->field(0)->setFocus();
        QTest::keyClicks(d->field(0), m);
        d->field(1)->setFocus();
        QTest::keyClicks(d->field(1), dm);
        test::clica(d->okButton());
        WindowRegistry::instance().unload("frmDimM");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A reopened file sets each value of these slots from the text kept there.
    static void asReopened(std::initializer_list<int> numeros)
    {
        for (const project::SlotRow& r : project::slotTable())
            if (std::find(numeros.begin(), numeros.end(), r.slot) != numeros.end())
                QCOMPARE(project::slotTextOf(r), gDadosProjeto[static_cast<std::size_t>(r.slot)]);
    }
    static test::RecordingPrinter sheet()
    {
        test::RecordingPrinter pr;
        report::PrintCursor c(pr);
        report::Relatorio rel{c, {}};
        report::sImprimeDCE(rel);
        c.endDoc();
        return pr;
    }

    // The texts of the row of the sheet whose caption is given.
    static std::vector<std::string> row(const test::RecordingPrinter& pr, const std::string& caption)
    {
        const auto t = pr.texts();
        const auto i = std::find(t.begin(), t.end(), caption);
        if (i == t.end())
            return {};
        return std::vector<std::string>(i, std::min(i + 6, t.end()));
    }

private slots:
    void eachMemberByItsM()
    {
        gModulo = "dce";
        gOpcoes.gExt = "Ext";
        gOpcoes.gFuncaoRoda = 2;
        gOpcoes.gFuncaoShaving = 2;
        member(1, "50.5", "4.5");  // the wheel
        member(2, "87.5", "3.5");  // the shaving cutter
        QCOMPARE(harness->routerCalls, (QStringList{"sNavegaDC 7", "sNavegaDC 8"}));

        asReopened({58, 59, 72, 73});
        const test::RecordingPrinter pr = sheet();
        const std::vector<std::string> m{"Dimensão M sobre esferas", "Md", "mm", "50.500", "-", "-"};
        const std::vector<std::string> m0{"Dimensão M sobre esferas", "Md0", "mm", "-", "-", "87.500"};
        const std::vector<std::string> dm{"Diâmetro das esferas", "DM", "mm", "4.500", "-", "-"};
        QCOMPARE(row(pr, "Dimensão M sobre esferas"), m);
        QCOMPARE(row(pr, "Diâmetro das esferas"), dm);
        // The cutter's rows follow the wheel's.
        const auto t = pr.texts();
        const auto segunda = std::find(std::find(t.begin(), t.end(), "Diâmetro das esferas") + 1, t.end(),
                                       "Dimensão M sobre esferas");
        QVERIFY(segunda != t.end());
        QCOMPARE(std::vector<std::string>(segunda, segunda + 6), m0);
    }

    // Saved and opened again: the file holds no thickness of a member given
    // by M, and the restore works it out as the box did.
    void membersByMReopened()
    {
        gModulo = "dce";
        gOpcoes.gExt = "Ext";
        gOpcoes.gFuncaoRoda = 2;
        gOpcoes.gFuncaoShaving = 2;
        gGeo.gNumDentes2 = 53;
        gGeo.gAnguloHelice2 = test::radians(15);
        test::writeSlotsAsDialogs("dce");
        gDadosProjeto[169].clear();  // no thickness was typed
        gDadosProjeto[170].clear();
        member(1, "50.5", "4.5");
        member(2, "117.5", "3.5");
        const float sn1 = gGeo.gEspessura1, sn2 = gGeo.gEspessura2;
        QVERIFY(sn1 > 0 && sn2 > 0 && sn1 != sn2);
        const std::string path = env->root + "/par.dcg";
        QVERIFY(project::saveProjectFile(path, "dce").status == project::SaveStatus::Ok);
        resetProgramState();
        const project::OpenResult lido = project::readProject(path);
        QVERIFY(lido.project);
        project::commitProject(*lido.project);
        QCOMPARE(gGeo.gDiamEsferaPar1, 50.5f);
        project::sRestauraDCE();
        QCOMPARE(gGeo.gEspessura1, sn1);
        QCOMPARE(gGeo.gEspessura2, sn2);
    }

    void theWheelByItsSpan()
    {
        gModulo = "dce";
        gOpcoes.gFuncaoRoda = 1;
        gEstado.gEtapaShaving = 1;
        gGeo.gDeslocLimite = 1.5f;
        InputDialog* d = test::showDialog("frmWk");
        QVERIFY(d);
        const auto f = dialogs::fFaixaWk();
        d->field(0)->setFocus();
        QTest::keyClicks(d->field(0), QByteArray::number(f.inferior + 0.1, 'f', 2));
        test::clica(d->okButton());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaDC 7"});
        QCOMPARE(gDadosProjeto[297], std::to_string(f.kMin));
        asReopened({169, 201, 297});
        const std::vector<std::string> k{"Número k de dentes", "k", "qtd", std::to_string(f.kMin), "-", "-"};
        QCOMPARE(row(sheet(), "Número k de dentes"), k);
    }
};

ZARV_WINDOW_TEST(ConjugateMembersMeasured, ConjugateMembersMeasuredTest);
#include "tst_ConjugateMembersMeasured.moc"
