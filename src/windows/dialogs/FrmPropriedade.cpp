// frmPropriedade: the profile shifts chosen from the eleven proposals of the
// four meshing properties; a pick takes over x1, x2, x1 + x2 and the centre
// distance as the row shows them.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/dialogs/OkTables.h"
#include "core/dialogs/PairDialogs.h"
#include "core/math/ProfileShift.h"
#include "core/state/ProgramState.h"
#include "windows/dialogs/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The property of each proposal (tooltip and legend text).
const char* propriedade(int linha)
{
    // The eleven rows, counted from 0, fall into groups 0-1, 2-4, 5-7 and 8-10. The constructor
    // repeats these bounds for the marks, colours and legend, so they must change together.
    if (linha < 2)
        return "Alto recobrimento de perfil";
    if (linha < 5)
        return "Engrenamentos equilibrados";
    if (linha < 8)
        return "Média capacidade de carga";
    return "Alta capacidade de carga";
}

// The labels of the eleven rows are both display and data: onActivate() fills them from the
// computed table, and escolhe() reads the chosen row back from them into the global geometry and
// the project slots. Row buttons, OK and the previous value all end in escolhe().
class FrmPropriedade : public InputDialog {
public:
    FrmPropriedade() : InputDialog("frmPropriedade", " Geometria", "")
    {
        std::vector<ControlSpec> specs{
            {ControlKind::Label, "lblTituloPropriedade", -1, "", 100, 60, 4200, 300},
            {ControlKind::Frame, "fraPropriedade", -1, "Propriedade ", 100, 450, 5715, 4450},
            {ControlKind::Label, "lblTitSomax", -1, "x1+x2", 1100, 250, 1000, 250, "fraPropriedade"},
            {ControlKind::Label, "lblTitx1", -1, "x1", 2200, 250, 1000, 250, "fraPropriedade"},
            {ControlKind::Label, "lblTitx2", -1, "x2", 3300, 250, 1000, 250, "fraPropriedade"},
            {ControlKind::Label, "lblTitErro", -1, "aV", 4400, 250, 1200, 250, "fraPropriedade"},
            {ControlKind::Frame, "fraLegendaPE", -1, "Legenda", 100, 4950, 5715, 1500},
            {ControlKind::Button, "cmdPropriedadeLegenda", -1, "&Legenda", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdPropriedadeOk", -1, "&OK", 0, 0, 1212, 375},
        };
        for (int i = 0; i < 11; ++i) {
            // Rows are 350 apart: row 0 starts at 550 and row 10 at 4050, ending at 4350 inside
            // the frame's height of 4450.
            const int top = 550 + 350 * i;
            specs.push_back({ControlKind::Button, "cmdDeslocPerf", i, "", 100, top, 300, 300, "fraPropriedade"});
            specs.push_back({ControlKind::Label, "lblPE", i, "", 500, top, 400, 300, "fraPropriedade"});
            specs.push_back({ControlKind::Label, "lblSXDesloc", i, "", 1100, top, 1000, 300, "fraPropriedade"});
            specs.push_back({ControlKind::Label, "lblDeslocX1", i, "", 2200, top, 1000, 300, "fraPropriedade"});
            specs.push_back({ControlKind::Label, "lblDeslocX2", i, "", 3300, top, 1000, 300, "fraPropriedade"});
            specs.push_back({ControlKind::Label, "lblDistDesloc", i, "", 4400, top, 1200, 300, "fraPropriedade"});
        }
        for (int p = 0; p < 4; ++p)
            specs.push_back({ControlKind::Label, "lblLegenda", p, "", 100, 250 + 280 * p, 5400, 260, "fraLegendaPE"});
        // The lookups by name and index that follow need the controls created here, so this call
        // comes first.
        buildControls(specs);
        setTitle(label("lblTituloPropriedade"), "Propriedade de engrenamento:");
        unitLabel()->setText("Adimens");
        frame("fraLimites")->hide();
        frame("fraLegendaPE")->hide();
        static const char* kMarcas[] = {"▷", "▶", "▶", "▶"};
        static const char* kCores[] = {"white", "cyan", "blue", "black"};
        for (int i = 0; i < 11; ++i) {
            QPushButton* b = button("cmdDeslocPerf", i);
            // The group of the row, with the bounds of propriedade(): row 6 gives 2, a blue filled
            // mark.
            const int p = i < 2 ? 0 : i < 5 ? 1 : i < 8 ? 2 : 3;
            b->setText(QString::fromUtf8(kMarcas[p]));
            b->setStyleSheet(QString("color: %1").arg(kCores[p]));
            b->setToolTip(QString::fromUtf8(propriedade(i)));
            // Numbers the rows from 1 with two digits, "01" to "11". escolhe() takes the proposal
            // number from this text, so it must remain a plain number.
            label("lblPE", i)->setText(QString("%1").arg(i + 1, 2, 10, QChar('0')));
            onClick(b, [this, i] { escolhe(i); });
        }
        // Rows 0, 2, 5 and 8 are the first of their groups and stand for them in the legend.
        for (int p = 0; p < 4; ++p)
            label("lblLegenda", p)->setText(QString::fromUtf8(kMarcas[p]) + "  " +
                                           QString::fromUtf8(propriedade(p == 0 ? 0 : p == 1 ? 2 : p == 2 ? 5 : 8)));
        setButtons(button("cmdPropriedadeOk"), nullptr, nullptr, {button("cmdPropriedadeLegenda")});
        setDefaultButton(okButton());
        onClick(button("cmdPropriedadeLegenda"), [this] {
            QGroupBox* l = frame("fraLegendaPE");
            // isHidden() tells the frame's own state; isVisible() would also be false whenever the
            // dialog itself is not on screen.
            l->setVisible(l->isHidden());
        });
    }

protected:
    void onActivate() override
    {
        // The table is worked out again at each activation from the current virtual tooth numbers,
        // so the rows follow changes made elsewhere. It must supply at least the eleven rows read
        // below.
        const TabelaDesloc t = sTabelaDesloc(gGeo.gNumDentesVirtual1, gGeo.gNumDentesVirtual2);
        for (int i = 0; i < 11; ++i) {
            const LinhaDesloc& l = t.linhas[static_cast<std::size_t>(i)];
            label("lblDeslocX1", i)->setText(QString::fromStdString(l.textoX1));
            label("lblDeslocX2", i)->setText(QString::fromStdString(l.textoX2));
            label("lblSXDesloc", i)->setText(QString::fromStdString(l.textoSoma));
            label("lblDistDesloc", i)->setText(QString::fromStdString(l.textoDistancia));
        }
        // Every activation returns the choice to row 4, proposal "05", so OK without a pick takes
        // that one, even if another was picked before.
        linha_ = 4;
        button("cmdDeslocPerf", 4)->setFocus();
        // A negative slot number means that there is no previous value to show.
        if (dialogs::fSlotPropriedade() >= 0)
            showPrevious(dialogs::previousValue(dialogs::fSlotPropriedade(), "#0"));
    }

    // Previous value: the proposal of slot 143 (a number without a row picks nothing).
    void previousAction() override
    {
        // Proposals count from 1 and rows from 0, so a previous value of 5 picks row 4.
        if (auto n = dialogs::fPropriedadePrevia())
            escolhe(*n - 1);
    }

    void commit() override { escolhe(linha_); }

private:
    // Takes row i, which must be 0 to 10, as the current choice and stores it at once, without
    // waiting for OK; commit() merely repeats this for the last row.
    void escolhe(int i)
    {
        linha_ = i;
        auto& g = gGeo;
        g.gPropriedade = static_cast<uint8_t>(num(label("lblPE", i)->text()));
        // The values come from the displayed text, not from the table, so the calculation goes on
        // with exactly the digits the user sees. Changing how the table formats them changes the
        // stored results.
        g.gSomaDesloc = static_cast<float>(num(label("lblSXDesloc", i)->text()));
        g.gDesloc1 = static_cast<float>(num(label("lblDeslocX1", i)->text()));
        g.gDesloc2 = static_cast<float>(num(label("lblDeslocX2", i)->text()));
        g.gDistCentros = static_cast<float>(num(label("lblDistDesloc", i)->text()));
        // The slots repeat the values just set in the geometry and must be kept in step with them.
        // to_string() widens the 8-bit number to int, so proposal 5 is stored as "5", not as a
        // character code or "05".
        gDadosProjeto[143] = std::to_string(g.gPropriedade);
        gDadosProjeto[39] = dialogs::slotText(g.gDesloc1);
        gDadosProjeto[40] = dialogs::slotText(g.gDesloc2);
        gDadosProjeto[64] = dialogs::slotText(g.gDistCentros);
        gDadosProjeto[173] = dialogs::slotText(g.gSomaDesloc);
        applyOkRow(dialogs::findOkRow(dialogs::okTablePropriedade(), gModulo), fmt(g.gPropriedade, "#0"), {}, {}, {});
    }

    // Row picked last, counted from 0, which OK applies; it matches the row focused on activation.
    int linha_ = 4;
};

} // namespace

ZARV_REGISTER_WINDOW("frmPropriedade", FrmPropriedade);

} // namespace zarv::ui
