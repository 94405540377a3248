// frmDiamAro: the inner diameter of the rim of each wheel and, for a driven
// wheel with a rim, the thickness of its web chosen from a list. A rim
// diameter equal to the shaft diameter stands for a wheel without a rim.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Collects the two rim diameters and the web thickness of the driven wheel, and stores them
// through sOkDiamAro. With a rack as second member, field 2 and the list are hidden and one
// diameter is enough. The list's enabled state carries meaning: onActivate and commit count a pick
// only while it is enabled, selecionaBs enables it, and onLoad and clearAction disable it. The
// previous-value button works in steps, wheel by wheel, with confirma_ marking the last one.
class FrmDiamAro : public InputDialog {
public:
    FrmDiamAro() : InputDialog("frmDiamAro", " Aplicação", "di")
    {
        buildControls({
            {ControlKind::Label, "lblDiamAroTitulo", -1, "", 100, 60, 4500, 300},
            {ControlKind::Label, "lblDiamAroTexto1", -1, "di1 (Motora)", 120, 765, 1100, 255},
            {ControlKind::Label, "lblDiamAroTexto2", -1, "di2 (Movida)", 1365, 765, 1100, 255},
            {ControlKind::TextBox, "txtDiamAro", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtDiamAro", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Label, "lblBs", -1, "bs2 (Motora)", 1365, 1480, 1100, 255},
            {ControlKind::List, "lstBs", -1, "", 1365, 1740, 1000, 1300},
            {ControlKind::Frame, "fraExemplo", -1, "Definição", 2700, 600, 2100, 2400},
            {ControlKind::Image, "imgExemplo", -1, "", 100, 250, 1900, 2050, "fraExemplo"},
            {ControlKind::Button, "cmdDiamAroOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamAroPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamAroLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        const bool crem = dialogs::fAroCremalheira();
        setTitle(label("lblDiamAroTitulo"), crem ? "Diâmetro interno do aro:"
                                                 : "Diâmetro interno do aro e espessura da alma:");
        unitLabel()->setText("mm");
        addField(textBox("txtDiamAro", 0));
        addField(textBox("txtDiamAro", 1));
        setButtons(button("cmdDiamAroOk"), button("cmdDiamAroPadrao"), button("cmdDiamAroLimpar"));
        setHelpTopic(6800);
        setRefusalKeepsText(true);  // a refused diameter stays in its field for the user to correct
    }

protected:
    void onLoad() override
    {
        const bool crem = dialogs::fAroCremalheira();
        for (const char* n : {"lblDiamAroTexto2", "lblBs"})
            label(n)->setVisible(!crem);
        field(1)->setVisible(!crem);
        list("lstBs")->setVisible(!crem);
        // No web thickness can be chosen until selecionaBs enables the list, once the driven wheel
        // has a rim.
        list("lstBs")->setEnabled(false);
        InputDialog::onLoad();
        showExample("DiamAro.bmp");  // the wheel's half section: web thickness and rim diameter
    }

    void onActivate() override
    {
        const float dsh = gEntCap.gDiamEixo;
        const dialogs::LimitesNum limites = dialogs::fLimitesDiamAro(0);
        showLimits(0, limites.inferior, limites.superior, "#####0.000");
        showPrevious(dialogs::previousValue(41, "###0.000"));
        // With a rack the list is hidden, so it needs no filling.
        if (dialogs::fAroCremalheira())
            return;
        QListWidget* l = list("lstBs");
        // A return to the box (from the data box, another window) refills the
        // same eleven thicknesses: the one the user picked stays picked.
        const int escolhida = l->isEnabled() && l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : -1;
        l->clear();
        // The leading space is there for looks; commit trims it before reading the number.
        for (float bs : dialogs::fListaBs(gGeo.gLargura2))
            l->addItem(QString::fromStdString(" " + num::generalText(bs)));
        // The pick saved above comes first. Otherwise the stored index is used, but only if slot
        // 42 is filled and field 2 exceeds the shaft: with a shaft of 30, a field holding 30 means
        // no rim and selects nothing.
        if (escolhida >= 0)
            selecionaBs(escolhida);
        else if (fieldValue(1) > dsh && !gDadosProjeto[42].empty())
            selecionaBs(gEntCap.gIndiceBs);
    }

    void fieldFocused(int i) override
    {
        if (i == 0) {
            showFirstPrevious(41, "###0.000");
            // Back in the first field, the previous-value button starts over instead of
            // confirming.
            confirma_ = false;
        }
        frame("fraLimites")->setTitle(QString::fromUtf8(i == 0 ? "Limites para cálculo - Motora"
                                                               : "Limites para cálculo - Movida"));
        const dialogs::LimitesNum l = dialogs::fLimitesDiamAro(i);
        showLimitsText(i, num::generalText(l.inferior), num::generalText(l.superior));
    }

    // Leaving field 2 with a diameter above the shaft's enables the list and proposes a thickness;
    // a diameter equal to the shaft's leaves the list as it is.
    void fieldLeft(int i) override
    {
        if (i == 0)
            setDefaultButton(suggestionButton());
        else if (fieldValue(1) > gEntCap.gDiamEixo)
            selecionaBs(3);  // half the face width
    }

    void suggestionAction() override
    {
        // The same suggestion serves both wheels; the active field just tells which one receives
        // it.
        putPairSuggestion(activeField(), QString::fromStdString(dialogs::fSugestaoDiamAro()));
    }

    void clearAction() override
    {
        InputDialog::clearAction();
        // Disabling is enough to drop the pick, even if a row still looks selected.
        list("lstBs")->setEnabled(false);
    }

    // For a pair it takes three presses: the first fills field 1 and moves to field 2, the second
    // fills field 2 and turns the caption into "OK", the third confirms. With a rack the first
    // press confirms at once if the value is accepted.
    void previousAction() override
    {
        if (confirma_) {
            confirma_ = false;
            okAction();
            return;
        }
        const bool crem = dialogs::fAroCremalheira();
        if (activeField() == 0) {
            setFieldText(0, previousText());
            const auto s2 = dialogs::previousValue(42, "###0.000");
            // Announces the second wheel's stored value before the focus moves there; an empty
            // slot 42 is shown as zero.
            label("lblPrevio")->setText(QString::fromStdString(s2 ? *s2 : num::formatMask(0, "###0.000")));
            const bool aceito = checkField(0);
            if (!crem)
                field(1)->setFocus();
            else if (aceito)
                okAction();
            return;
        }
        const auto s2 = dialogs::previousValue(42, "###0.000");
        if (s2) {
            label("lblPrevio")->setText(QString::fromStdString(*s2));
            previousButton()->setEnabled(true);
            // A stored thickness of 0 means none was chosen, so the list is left alone.
            if (gEntCap.gBs != 0)
                selecionaBs(gEntCap.gIndiceBs);
        } else {
            previousButton()->setEnabled(false);
        }
        setFieldText(1, previousText());
        checkField(1);
        // Sends the next press to the branch at the top; focusing field 1 cancels it.
        confirma_ = true;
        label("lblPrevio")->setText("OK");
    }

    void commit() override
    {
        const bool crem = dialogs::fAroCremalheira();
        // A pair needs both diameters: an empty second field gets the focus and nothing is stored.
        // With a rack that field is hidden, so it is not asked for.
        if (!crem && fieldText(1).trimmed().isEmpty()) {
            field(1)->setFocus();
            return;
        }
        QListWidget* l = list("lstBs");
        // A current row alone is not enough: the list must be enabled and the row selected.
        // Without a pick, thickness 0 and index -1 are stored; with one, an item " 10" gives 10
        // and its row number.
        const bool escolhido = l->isEnabled() && l->currentRow() >= 0 && l->currentItem()->isSelected();
        dialogs::sOkDiamAro(fieldValue(0), fieldValue(1),
                            escolhido ? num::parseNumber(l->currentItem()->text().trimmed().toStdString()) : 0,
                            escolhido ? l->currentRow() : -1);
        // Read after sOkDiamAro, so the data box shows what was stored rather than what was typed.
        const auto& e = gEntCap;
        writeDataBox("frmCCC", "cmdCCCAltera", 33, fmt(e.gDiamAro1, "##0.000"), -1);
        writeDataBox("frmCCC", "cmdCCCAltera", 34, crem ? QString("Crem") : fmt(e.gDiamAro2, "##0.000"), 22);
        links::callRouter("sNavegaCCC", 23);
    }

private:
    // Enables the list even when the index selects nothing. An index outside it, such as the -1
    // commit stores for no pick, leaves the selection unchanged; with eleven rows, 0 to 10 are
    // valid.
    void selecionaBs(int indice)
    {
        QListWidget* l = list("lstBs");
        l->setEnabled(true);
        if (indice >= 0 && indice < l->count())
            l->setCurrentRow(indice);
    }

    // True between filling field 2 with its previous value and the press that confirms both.
    bool confirma_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDiamAro", FrmDiamAro);

} // namespace zarv::ui
