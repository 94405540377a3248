// frmViscosidade: the kinematic viscosity of the lubricant at 40 degC and the
// kind of lubrication, with the table of equivalent grades and a suggestion
// from the pair, the load spectrum and the pitch-line speed.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using dialogs::TipoLub;

// Keeps a number and a kind of lubrication in step. The kind can follow from the viscosity when
// the field is left, from the pitch-line speed with the suggestion, from a row of the grades
// table, or from the user's own choice. Viscosity and table row also decide which kinds are
// enabled. commit passes both on, stores them through sOkViscosidade, writes the row of frmCCC and
// moves to the next step.
class FrmViscosidade : public InputDialog {
public:
    FrmViscosidade() : InputDialog("frmViscosidade", " Lubrificação", "v")
    {
        std::vector<ControlSpec> c = {
            {ControlKind::Label, "lblTituloViscos", -1, "Viscosidade do lubrificante à 40 °C:", 100, 60, 4000, 300},
            {ControlKind::TextBox, "txtViscos", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Frame, "fraTipoLubrif", -1, "Tipo de lubrificação", 120, 2650, 2300, 1100},
            {ControlKind::Frame, "fraViscos", -1, "Equivalências", 3300, 950, 3000, 2800},
            {ControlKind::Label, "lblTitAgma", -1, "AGMA", 400, 250, 500, 255, "fraViscos"},
            {ControlKind::Label, "lblTitIso", -1, "ISO", 1000, 250, 800, 255, "fraViscos"},
            {ControlKind::Label, "lblTitSae", -1, "SAE", 1850, 250, 500, 255, "fraViscos"},
            {ControlKind::Label, "lblGraxa", -1, "Graxa", 2350, 500 + 8 * 255, 600, 255, "fraViscos"},
            {ControlKind::Button, "cmdViscosOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdViscosPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdViscosLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdViscosEquiv", -1, "&Equivalências", 0, 0, 1212, 375},
        };
        static const char* const tipos[3] = {"Engraxamento", "Imersão", "Circulação"};
        // The index k is the number of the kind throughout: in escolheTipo, in the bits of
        // habilitaTipos and in fNomeTipoLub. The order of the three texts must therefore stay.
        for (int k = 0; k < 3; ++k) {
            c.push_back({ControlKind::Option, "optTipoLub", k, "", 150, 280 + k * 255, 240, 255, "fraTipoLubrif"});
            c.push_back({ControlKind::Label, "Label1", k, tipos[k], 420, 280 + k * 255, 1700, 255, "fraTipoLubrif"});
        }
        const auto eq = dialogs::tabelaEquivalencias();
        for (int i = 0; i < static_cast<int>(eq.size()); ++i) {
            const auto& e = eq[static_cast<std::size_t>(i)];
            // Rows are 255 twips apart, starting at 500. Row 8 falls at 500 + 8 * 255 = 2540, the
            // height of the "Graxa" label built above.
            const int top = 500 + i * 255;
            c.push_back({ControlKind::Option, "optViscos", i, "", 100, top, 240, 255, "fraViscos"});
            c.push_back({ControlKind::Label, "lblDEagma", i, e.agma, 400, top, 500, 255, "fraViscos"});
            c.push_back({ControlKind::Label, "lblDEiso", i, e.iso, 1000, top, 800, 255, "fraViscos"});
            c.push_back({ControlKind::Label, "lblSae", i, e.sae, 1850, top, 500, 255, "fraViscos"});
        }
        buildControls(c);
        setTitle(label("lblTituloViscos"));
        unitLabel()->setText(QString::fromUtf8("mm²/s"));
        addField(textBox("txtViscos"));
        setButtons(button("cmdViscosOk"), button("cmdViscosPadrao"), button("cmdViscosLimpar"),
                   {button("cmdViscosEquiv")});
        setHelpTopic(7000);
        // Toggles the table. isHidden looks at the frame's own state, whereas isVisible would also
        // depend on its parents being shown.
        onClick(button("cmdViscosEquiv"),
                [this] { frame("fraViscos")->setVisible(frame("fraViscos")->isHidden()); });
        // Leaving a kind leads straight to OK.
        for (int k = 0; k < 3; ++k)
            onFocusOut(option("optTipoLub", k), [this] { okButton()->setFocus(); });
        for (int i = 0; i < static_cast<int>(eq.size()); ++i) {
            QRadioButton* o = option("optViscos", i);
            setCausesValidation(o, false);
            // The lambda captures the row index by value, and equivalencia uses it to look up the
            // same row of the table.
            onClick(o, [this, i] { equivalencia(i); });
        }
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        frame("fraViscos")->setVisible(false);
        // The window's own caption, never changed.
        frame("fraLimites")->setTitle(QString::fromStdString(dialogs::fTituloLimites("Motora")));
        // The grades stand right under the title, their right edge on OK's.
        const QRect ok = okButton()->geometry();
        // QRect::right() is left + width - 1, hence the + 1: a button at 400 that is 80 wide has
        // right() 479 and its edge at 480. That edge in twips less the frame's width gives the
        // frame's left side.
        const int largura = 3000;
        setControlTwips(frame("fraViscos"), (ok.right() + 1) * kTwipsPerPixel - largura, 950, largura, 2800);
    }

    void onActivate() override
    {
        // Asked for here and again on focus, so the text follows the limits in force at that
        // moment.
        mostraLimites();
        showPrevious(dialogs::previousValue(199, "###0"));
    }

    void fieldFocused(int) override { mostraLimites(); }

    void mostraLimites()
    {
        const dialogs::LimitesNum l = dialogs::fLimitesViscosidade();
        showLimitsText(0, num::generalText(l.inferior), num::generalText(l.superior));
    }

    void fieldLeft(int) override
    {
        // With no number there is nothing to derive a kind from, so the selection and the enabled
        // kinds stay.
        if (fieldText(0).trimmed().isEmpty())
            return;
        const auto t = dialogs::fTipoPorViscosidade(fieldValue(0));
        // Leaving the field with a number replaces the kind selected so far, even one picked by
        // hand.
        escolheTipo(t.tipo);
        habilitaTipos(t.habilitados);
    }

    bool rangeCheck(int i) override
    {
        if (!InputDialog::rangeCheck(i))
            return false;
        if (fieldEmpty(i))
            return true;  // an empty field is never written as 0: OK refuses it
        // Rewritten as a whole number, so 220.4 becomes "220" and commit reads that.
        setFieldText(i, fmt(fieldValue(i), "###0"));
        setAlignment(i, false);
        return true;
    }

    void suggestionAction() override
    {
        const auto& e = gEntCap;
        const auto nu = dialogs::fViscosidadeSugerida(gGeo.gRelacao, gGeo.gDistCentros, e.gMaxEspectro);
        // Without a suggestion the field keeps its text, but the kind is still chosen below.
        if (nu) {
            setFieldText(0, QString::number(*nu));
            checkField(0);
        }
        okButton()->setFocus();
        // Comes after the focus move on purpose: if the field loses the focus there, fieldLeft
        // selects a kind by viscosity, and the choice by speed must be the last one.
        escolheTipo(dialogs::fTipoPorVelocidade(gResCap.gVelocidade));
    }

    void clearAction() override
    {
        InputDialog::clearAction();
        // Besides emptying the field, no kind is selected and all three are enabled again, which
        // undoes the restriction left by a viscosity or a table row.
        escolheTipo(-1);
        habilitaTipos(0b111);
    }

    void previousAction() override
    {
        // The button works in steps. The first press puts the previous viscosity in the field and
        // the kind's name on the label; the second selects that kind and shows "OK"; the third
        // arrives here and accepts. The flag is cleared before okAction, so a refused OK does not
        // leave it set.
        if (confirma_) {
            confirma_ = false;
            okAction();
            return;
        }
        const QString p = previousText();
        // The step is recognised by the text itself: if it is the name of a kind, the viscosity
        // has already been taken over.
        for (int k = 0; k < 3; ++k)
            if (p == QString::fromUtf8(dialogs::fNomeTipoLub(k))) {
                escolheTipo(k);
                confirma_ = true;
                label("lblPrevio")->setText("OK");
                checkField(0);
                return;
            }
        setFieldText(0, p);
        // Slot 181 of the project data holds the kind as a number in text form. An empty name
        // leaves the label unchanged.
        const char* tipo = dialogs::fNomeTipoLub(num::toInt16(num::parseNumber(gDadosProjeto[181])));
        if (*tipo)
            label("lblPrevio")->setText(QString::fromUtf8(tipo));
        checkField(0);
    }

    void commit() override
    {
        // -1 tells sOkViscosidade that no kind was chosen; the kind it returns is then selected in
        // the window.
        int escolhido = -1;
        for (int k = 0; k < 3; ++k)
            if (option("optTipoLub", k)->isChecked())
                escolhido = k;
        const int tipo = dialogs::sOkViscosidade(fieldValue(0), escolhido);
        if (escolhido < 0)
            escolheTipo(tipo);
        // The row joins number and kind, "220 / " and the short name for a viscosity of 220. It
        // reads gEntCap, so it follows sOkViscosidade.
        writeDataBox("frmCCC", "cmdCCCAltera", 36,
                     QString::number(gEntCap.gViscosidade) + " / " +
                         QString::fromUtf8(dialogs::fNomeCurtoTipoLub(tipo)),
                     24);
        links::callRouter("sNavegaCCC", 25);
    }

private:
    // Selects a kind (-1: none).
    void escolheTipo(int k)
    {
        // Each button is set on or off, so -1 matches none and clears all three. A plain
        // setChecked(false) would not do: Qt ignores it on the checked button of an auto-exclusive
        // group.
        for (int j = 0; j < 3; ++j)
            setOptionChecked(option("optTipoLub", j), j == k);
    }

    void habilitaTipos(uint8_t bits)
    {
        // Bit j enables kind j: 0b110 disables Engraxamento and enables the other two. The
        // selection itself is not touched.
        for (int j = 0; j < 3; ++j)
            option("optTipoLub", j)->setEnabled((bits >> j) & 1);
    }

    void equivalencia(int i)
    {
        // Value, kind and enabled kinds come from the same row, so the three agree. The index is
        // not checked here; it must be a row of the table, as it is from the constructor's loop.
        const auto& e = dialogs::tabelaEquivalencias()[static_cast<std::size_t>(i)];
        setFieldText(0, QString::number(e.valor));
        escolheTipo(e.tipo);
        habilitaTipos(e.habilitados);
    }

    // True between the press that selects the previous kind and the one that accepts it.
    bool confirma_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmViscosidade", FrmViscosidade);

} // namespace zarv::ui
