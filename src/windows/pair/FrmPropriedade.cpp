// frmPropriedade: the profile shifts chosen from the eleven proposals of the
// four meshing properties; a pick takes over x1, x2, x1 + x2 and the centre
// distance as the row shows them.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/math/ProfileShift.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/pair/PropertyTable.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Shows a table of profile-shift proposals with a button for each row and takes over the row
// picked. Activation fills the rows from the virtual tooth numbers and preselects row 4. A row
// button, OK and the previous value all end in escolhe, which reads the figures back from the
// row's labels, passes them to sOkPropriedade and then applies the OK row of the current module.
// linha_ holds the row that OK will take.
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
            {ControlKind::Frame, "fraLegendaPE", -1, "Legenda", 100, 4950, 5715, 1780},
            {ControlKind::Button, "cmdPropriedadeLegenda", -1, "&Legenda", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdPropriedadeOk", -1, "&OK", 0, 0, 1212, 375},
        };
        // The rows are appended to the same list, so this must come before buildControls, and
        // setUpPropertyRows after it, once the controls exist.
        addPropertyRows(specs, "fraPropriedade", "lblPE");
        for (int p = 0; p < 4; ++p)
            specs.push_back({ControlKind::Label, "lblLegenda", p, "", 100, 250 + 280 * p, 5400, 260, "fraLegendaPE"});
        // The note on the last column head.
        specs.push_back({ControlKind::Label, "lblLegenda", 4, "aV  Distância entre centros (mm)", 100, 1370, 5400, 260,
                         "fraLegendaPE"});
        buildControls(specs);
        setTitle(label("lblTituloPropriedade"), "Propriedade de engrenamento:");
        unitLabel()->setText("Adimens");
        frame("fraLimites")->hide();
        frame("fraLegendaPE")->hide();
        setUpPropertyRows(*this, "lblPE", [this](int i) { escolhe(i); });
        // First row of each property: rows 0-1, 2-4, 5-7 and 8-10 belong together, so the legend
        // text of property 2 is fetched with row 5.
        static const int kPrimeiraDoGrupo[] = {0, 2, 5, 8};
        for (int p = 0; p < 4; ++p)
            label("lblLegenda", p)->setText(meshingPropertyLegend(kPrimeiraDoGrupo[p]));
        setButtons(button("cmdPropriedadeOk"), nullptr, nullptr, {button("cmdPropriedadeLegenda")});
        onClick(button("cmdPropriedadeLegenda"), [this] {
            QGroupBox* l = frame("fraLegendaPE");
            // Shows the legend when it is hidden and hides it when it is shown; it starts hidden.
            l->setVisible(l->isHidden());
        });
    }

protected:
    void onActivate() override
    {
        fillPropertyRows(*this, sTabelaDesloc(gGeo.gNumDentesVirtual1, gGeo.gNumDentesVirtual2));
        // The row and the focus are set together, so OK pressed at once takes the row whose button
        // is highlighted.
        linha_ = 4;
        button("cmdDeslocPerf", 4)->setFocus();
        // A negative slot means that no previous value is kept here, and Prévio is not set up.
        if (dialogs::fSlotPropriedade() >= 0)
            showPrevious(dialogs::previousValue(dialogs::fSlotPropriedade(), "#0"));
    }

    // Previous value: the proposal of slot 143 (a number without a row picks nothing).
    void previousAction() override
    {
        // Stored proposals count from 1 and rows from 0: number 5 picks row 4.
        if (auto n = dialogs::fPropriedadePrevia())
            escolhe(*n - 1);
    }

    void commit() override { escolhe(linha_); }

private:
    void escolhe(int i)
    {
        linha_ = i;
        // The numbers are parsed from the label texts, so the values accepted carry the rounding
        // of the display, not the full precision of the table.
        auto valor = [this, i](const char* nome) { return num(label(nome, i)->text()); };
        dialogs::sOkPropriedade({valor("lblPE"), valor("lblSXDesloc"), valor("lblDeslocX1"), valor("lblDeslocX2"),
                                 valor("lblDistDesloc")});
        const auto& g = gGeo;
        // gPropriedade is read only after sOkPropriedade has run, so the text shows the property
        // as accepted.
        applyOkRow(dialogs::findOkRow(dialogs::okTablePropriedade(), gModulo), fmt(g.gPropriedade, "#0"), {}, {}, {});
    }

    int linha_ = 4;
};

} // namespace

ZARV_REGISTER_WINDOW("frmPropriedade", FrmPropriedade);

} // namespace zarv::ui
