// frmAvancoD: two values of the machining time at once (feeds, cutting speeds
// or strokes, angular feeds of the first and second pass, or of roughing and
// finishing) and the total number of passes of shaping.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/machining/TempoDialogs.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/OkEffect.h"

namespace zarv::ui {

namespace {

// Takes one or two values for a step of the machining time and hands them to the core when
// confirmed. Captions, units, limits and suggestions come from the core, so one window serves
// several quantities, and segundoCampo decides whether the second field is in use. The suggestions
// fetched on activation are the state that the limits and the assistant button both read. With one
// field the previous button works in two presses, tracked by okPendente_; with two fields the base
// class handles it.
class FrmAvancoD : public InputDialog {
public:
    FrmAvancoD() : InputDialog("frmAvancoD", " Operação", "Ar")
    {
        buildControls({
            {ControlKind::Label, "lblAvDTitulo", -1, "", 100, 60, 4500, 300},
            {ControlKind::Label, "lblAvDTexto1", -1, "", 120, 765, 1000, 255},
            {ControlKind::Label, "lblAvDTexto2", -1, "", 1365, 765, 1000, 255},
            {ControlKind::TextBox, "txtAvD", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtAvD", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Button, "cmdAvDOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAvDPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAvDLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblAvDTitulo"));
        for (int i = 0; i < 2; ++i) {
            textBox("txtAvD", i)->setMaxLength(8);
            addField(textBox("txtAvD", i));
        }
        setButtons(button("cmdAvDOk"), button("cmdAvDPadrao"), button("cmdAvDLimpar"));
    }

protected:
    void onLoad() override
    {
        const machining::TextosAvancoD t = machining::fTextosAvancoD();
        titleLabel()->setText(QString::fromStdString(t.titulo));
        unitLabel()->setText(QString::fromStdString(t.unidade));
        label("lblTexto")->setText(QString::fromStdString(t.simbolo));
        label("lblAvDTexto1")->setText(QString::fromStdString(t.legenda1));
        label("lblAvDTexto2")->setText(QString::fromStdString(t.legenda2));
        setHelpTopic(t.ajuda);
        const int slot2 = machining::fSlotSegundoAvancoD();
        // A negative slot means there is no second previous value, so the two-value form is set up
        // only from slot 0 upwards.
        if (slot2 >= 0)
            setTwoValuePrevious(slot2, "#0.000");
        InputDialog::onLoad();
    }

    void onActivate() override
    {
        const machining::TextosAvancoD t = machining::fTextosAvancoD();
        // fieldLimits reads these suggestions, so they are refreshed before any limits are shown.
        sugestoes_ = machining::fSugestoesAvancoD();
        field(1)->setVisible(t.segundoCampo);
        label("lblAvDTexto2")->setVisible(t.segundoCampo);
        // Field 0 goes last, in line with the frame title, which is then set for field 0.
        showFieldLimits(1);
        showFieldLimits(0);
        frame("fraLimites")->setTitle(QString::fromStdString(machining::fTituloLimitesAvancoD(0)));
        showPrevious(machining::fPrevioAvancoD());
    }

    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        return machining::fLimitesAvancoD(i, sugestoes_);
    }

    void fieldFocused(int i) override
    {
        frame("fraLimites")->setTitle(QString::fromStdString(machining::fTituloLimitesAvancoD(i)));
    }

    void fieldLeft(int i) override
    {
        if (i == 0)
            setDefaultButton(suggestionButton());
    }

    void suggestionAction() override
    {
        // The suggestion depends on the field in use; without one the fields stay as they are.
        const auto s = machining::fSugestaoAvancoD(activeField(), sugestoes_);
        if (s)
            putPairSuggestion(activeField(), QString::fromStdString(*s));
    }

    // The total number of passes (one field): the first press takes the
    // previous value and shows "OK", the second confirms.
    void previousAction() override
    {
        if (machining::fTextosAvancoD().segundoCampo) {
            InputDialog::previousAction();
            return;
        }
        if (okPendente_) {
            // Cleared before confirming, so if the window stays open the next press takes the
            // previous value again.
            okPendente_ = false;
            okAction();
            return;
        }
        setFieldText(0, previousText());
        // A previous value that fails the check leaves okPendente_ false, so the next press copies
        // it again instead of confirming.
        if (checkField(0)) {
            field(0)->setFocus();
            label("lblPrevio")->setText("OK");
            okPendente_ = true;
        }
    }

    void commit() override
    {
        const bool dois = machining::fTextosAvancoD().segundoCampo;
        // With a single field the second value goes out as 0, whatever the hidden box holds.
        applyOkEffect(machining::sOkAvancoD(fieldValue(0), dois ? fieldValue(1) : 0));
    }

private:
    machining::SugestoesAvancoD sugestoes_;
    bool okPendente_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmAvancoD", FrmAvancoD);

} // namespace zarv::ui
