// frmAcabFlancos: the mean roughness Rz of the tooth flanks, within the
// limits of the toothing quality and the module; a scroll bar names the
// finish of each roughness.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/ScrollBar.h"

namespace zarv::ui {

namespace {

// Takes one roughness Rz for the tooth flanks. The limits and the proposal are computed once per
// activation into limites_, and the limits box, the scroll bar and Assistente then all read them
// from there. The scroll bar is a second way to fill field 0: moving it rewrites the text and the
// finish name, while typing does not move the bar.
class FrmAcabFlancos : public InputDialog {
public:
    FrmAcabFlancos() : InputDialog("frmAcabFlancos", " Acabamento", "Rz")
    {
        buildControls({
            {ControlKind::Label, "lblTituloAcabF", -1, "Rugosidade média dos flancos dos dentes:", 100, 60, 4200, 300},
            {ControlKind::TextBox, "txtAcabFlancos", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Label, "lblAcabamento", -1, "", 1500, 1100, 2700, 255},
            {ControlKind::Button, "cmdAcabFOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAcabFPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAcabFLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblTituloAcabF"));
        unitLabel()->setText(QString::fromUtf8("Rz (µ)"));
        addField(textBox("txtAcabFlancos"));
        setButtons(button("cmdAcabFOk"), button("cmdAcabFPadrao"), button("cmdAcabFLimpar"));
        setHelpTopic(7100);
        frame("fraLimites")->setTitle(QString::fromUtf8("Limites para cálculo - Motora"));
        auto* bar = newScrollBar(Qt::Vertical, this);
        bar->setPageStep(10);
        bar->setSingleStep(1);
        bar->setFocusPolicy(Qt::NoFocus);  // not a tab stop
        setControlTwips(bar, 1170, 900, 255, 660);
        addControl("vsbAcabamento", -1, bar);
        setCausesValidation(bar, false);
        // valueChanged also fires when code moves the bar or narrows its range, not just when the
        // user drags it, so barraMudou has to cope with being entered again.
        connect(bar, &QScrollBar::valueChanged, this, [this] { runHandler([&] { barraMudou(); }); });
    }

    QScrollBar* barra() const { return ctl<QScrollBar>("vsbAcabamento"); }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // The bar and the finish name stay hidden until suggestionAction has given the bar a range
        // and a value.
        barra()->setVisible(false);
        label("lblAcabamento")->setVisible(false);
    }

    void onActivate() override
    {
        gEstado.gContextoAjuda = 7100;
        // Must come before mostraLimites, which merely formats limites_. Computing here rather
        // than in the constructor lets the limits follow the quality and module in force at each
        // activation.
        limites_ = dialogs::fLimitesRugosidadeFlanco(gDadosTol.gQualidade, gGeo.gModuloNormal);
        mostraLimites();
        showPrevious(dialogs::previousValue(0, "##0"));
    }

    void fieldFocused(int) override { mostraLimites(); }

    void suggestionAction() override
    {
        setFieldText(0, QString::number(limites_.sugestao));
        QScrollBar* b = barra();
        b->setVisible(true);
        // Taken before setRange, which can itself move the bar. Qt emits valueChanged only on a
        // real change, so a bar already standing on the proposal would stay silent and the finish
        // name would not be written; barraMudou is then called by hand. Otherwise the signal does
        // the work: with limits 4 to 100 and a proposal of 10, a bar at 0 first goes to 4 and then
        // to 10, and the field ends at 10.
        const bool mesmo = b->value() == limites_.sugestao;
        b->setRange(limites_.inferior, limites_.superior);
        b->setValue(limites_.sugestao);
        if (mesmo)
            barraMudou();
        label("lblAcabamento")->setVisible(true);
        checkField(0);
        okButton()->setFocus();
    }

    void previousAction() override
    {
        // Clears an error left by an earlier entry, so that the previous value is judged on its
        // own.
        gEstado.gErroValidacao = 0;
        setFieldText(0, previousText());
        // The previous value passes the same check as a typed one, because the limits may differ
        // now. If it is refused, the error flag is cleared again and the window stays open for
        // another entry; okAction runs only after a pass.
        if (!checkField(0)) {
            gEstado.gErroValidacao = 0;
            return;
        }
        okAction();
    }

    void commit() override
    {
        // The data box shows the integer that sOkAcabFlancos returns, not the text of the field,
        // so the call has to come before writeDataBox.
        const int32_t rz = dialogs::sOkAcabFlancos(fieldValue(0));
        writeDataBox("frmCCC", "cmdCCCAltera", 37, fmt(rz, "##0"), 25);
        links::callRouter("sNavegaCCC", 26);
    }

private:
    void mostraLimites() { showLimitsText(0, std::to_string(limites_.inferior), std::to_string(limites_.superior)); }

    void barraMudou()
    {
        // setRange below can move the bar and raise valueChanged while this method is still
        // running. The nested call returns here, and the outer one finishes with the final value.
        if (mudando_)
            return;
        mudando_ = true;
        QScrollBar* b = barra();
        mostraLimites();
        b->setRange(limites_.inferior, limites_.superior);
        // Read after setRange, so the field and the finish name get the bounded value: a bar at 2
        // with limits 4 to 100 gives 4.
        const int v = b->value();
        setFieldText(0, QString::number(v));
        label("lblAcabamento")->setText(QString::fromUtf8(dialogs::fTextoAcabamento(v)));
        mudando_ = false;
    }

    // Filled by onActivate and only read afterwards; a handler that runs before activation would
    // find no computed limits.
    dialogs::LimitesRugosidade limites_;
    bool mudando_ = false;
};

// Takes the root roughness of both wheels: field 0 is the driving wheel, field 1 the driven one.
// Both share the same limits and the same proposal, which derives from the flank roughness.
class FrmAcabRaiz : public InputDialog {
public:
    FrmAcabRaiz() : InputDialog("frmAcabRaiz", " Acabamento", "Rz")
    {
        buildControls({
            {ControlKind::Label, "lblTituloAcabR", -1, "Rugosidade do pé do dente:", 100, 60, 3500, 300},
            {ControlKind::Label, "lblAcabRTexto1", -1, "Motora", 120, 765, 1000, 255},
            {ControlKind::Label, "lblAcabRTexto2", -1, "Movida", 1365, 765, 1000, 255},
            {ControlKind::TextBox, "txtAcabRaiz", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtAcabRaiz", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Button, "cmdAcabROk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAcabRPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAcabRLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblTituloAcabR"));
        unitLabel()->setText(QString::fromUtf8("Rz (µ)"));
        addField(textBox("txtAcabRaiz", 0));
        addField(textBox("txtAcabRaiz", 1));
        setButtons(button("cmdAcabROk"), button("cmdAcabRPadrao"), button("cmdAcabRLimpar"));
        setTwoValuePrevious(2, "##0");
        setHelpTopic(7200);
        // A refused roughness stays in its field for the user to correct, and
        // a field left empty reads as 0, below the lowest roughness.
        setRefusalKeepsText(true);
        setEmptyReadsAsZero(true);
    }

protected:
    void onActivate() override
    {
        gEstado.gContextoAjuda = 7200;
        // Derived from the flank roughness held in gEntCap at this moment, so that value has to be
        // in place before the window is activated.
        sugestao_ = dialogs::fSugestaoRugosidadePe(gEntCap.gRugosidadeFlanco);
        // Field 1 goes first so that the limits written last are those of field 0, the driving
        // wheel.
        mostraLimitesPe(1);
        mostraLimitesPe(0);
        showPrevious(dialogs::previousValue(1, "##0"));
    }

    void fieldFocused(int i) override
    {
        // Coming back to the first field restores its own previous value.
        if (i == 0)
            showFirstPrevious(1, "##0");
        frame("fraLimites")->setTitle(QString::fromUtf8(i == 0 ? "Limites para cálculo - Motora"
                                                               : "Limites para cálculo - Movida"));
        mostraLimitesPe(i);
    }

    void fieldLeft(int i) override
    {
        if (i == 0)
            setDefaultButton(suggestionButton());
    }

    // The proposal goes to whichever field is active, since one value serves both wheels.
    void suggestionAction() override { putPairSuggestion(activeField(), fmt(sugestao_, "##0")); }

    void mostraLimitesPe(int i)
    {
        // The limits take no argument: they do not depend on the wheel, and i only says which
        // field they are shown for.
        const dialogs::LimitesNum l = dialogs::fLimitesRugosidadePe();
        showLimitsText(i, num::generalText(l.inferior), num::generalText(l.superior));
    }

    void commit() override
    {
        // Tested on the text, because an empty field would read as 0 and could not be told from a
        // typed 0. Nothing is stored until the second field is filled.
        if (fieldText(1).trimmed().isEmpty()) {
            field(1)->setFocus();
            return;
        }
        dialogs::sOkAcabRaiz(fieldValue(0), fieldValue(1));
        // The boxes are written from gEntCap rather than from the fields, so sOkAcabRaiz has to
        // run first.
        const auto& e = gEntCap;
        writeDataBox("frmCCC", "cmdCCCAltera", 38, fmt(e.gRugosidadePe1, "##0"), -1);
        writeDataBox("frmCCC", "cmdCCCAltera", 39, fmt(e.gRugosidadePe2, "##0"), 26);
        links::callRouter("sNavegaCCC", 27);
    }

private:
    // Placeholder until onActivate computes the proposal.
    int16_t sugestao_ = 30;
};

} // namespace

ZARV_REGISTER_WINDOW("frmAcabFlancos", FrmAcabFlancos);
ZARV_REGISTER_WINDOW("frmAcabRaiz", FrmAcabRaiz);

} // namespace zarv::ui
