// frmVida: the last input of the load capacity (the required life and the
// extent of the diagrams' abscissas), whose OK runs the calculation, the
// torque sweep and opens the results; in the machining time the passive
// plus manual times.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/CorridaCCC.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/ScrollBar.h"

namespace zarv::ui {

namespace {

// Decides which of two dialogs the window is. With gModulo equal to "ccc" it asks for the required
// life, offers the years and hours assistant and the extent of the diagrams, and its OK starts the
// calculation. With another module it asks for a time in minutes, and its OK goes to the general
// results. The module is read anew at each call, so captions, limits, formats and commit follow
// its current value.
bool ccc() { return gModulo == "ccc"; }

// One text field serves both uses, and onActivate dresses it for the module in hand. The
// assistant's frame only helps to fill that field: its lists and options are turned into a life by
// calcula, and changing one by a click empties the text.
class FrmVida : public InputDialog {
public:
    FrmVida() : InputDialog("frmVida", ccc() ? " Vida" : " Operação", "Vida")
    {
        std::vector<ControlSpec> c = {
            {ControlKind::Label, "lblTituloVida", -1, "", 100, 60, 4000, 300},
            {ControlKind::TextBox, "txtVida", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Label, "Label2", -1, "Extensão das abscissas dos gráficos (EAG)", 120, 3500, 4500, 255},
            {ControlKind::Label, "lblExtensao", -1, "", 2750, 3780, 400, 255},
            {ControlKind::Frame, "fraAssistente", -1, "", 3200, 500, 3000, 2700},
            {ControlKind::Label, "lblAnos", -1, "Anos", 100, 250, 800, 255, "fraAssistente"},
            {ControlKind::List, "lstAnos", -1, "", 100, 500, 800, 1500, "fraAssistente"},
            {ControlKind::Label, "lblHoras", -1, "Horas por dia", 1000, 250, 1200, 255, "fraAssistente"},
            {ControlKind::List, "lstHoras", -1, "", 1000, 500, 800, 1500, "fraAssistente"},
            {ControlKind::Button, "cmdHorasOk", -1, "&Calcular", 1950, 500, 950, 375, "fraAssistente"},
            {ControlKind::Option, "optDiasUteis", 0, "5 dias por semana", 100, 2100, 2700, 255, "fraAssistente"},
            {ControlKind::Option, "optDiasUteis", 1, "7 dias por semana", 100, 2370, 2700, 255, "fraAssistente"},
            {ControlKind::Button, "cmdVidaOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdVidaPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdVidaLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        };
        buildControls(c);
        setTitle(label("lblTituloVida"));
        addField(textBox("txtVida"));
        setButtons(button("cmdVidaOk"), button("cmdVidaPadrao"), button("cmdVidaLimpar"));
        setHelpTopic(ccc() ? 7300 : 26900);
        // suggestionAction selects by row number, so the order of both lists matters: row 2 of the
        // years is "3" and row 1 of the hours is "8".
        for (const char* i : {"1", "2", "3", "4", "5", "10"})
            list("lstAnos")->addItem(i);
        for (const char* i : {"4", "8", "12", "16", "20", "24"})
            list("lstHoras")->addItem(i);
        option("optDiasUteis", 0)->setChecked(true);
        // The scroll bar is not in the spec list, so it is created by hand; addControl registers
        // the name by which extensao() finds it.
        auto* hsc = newScrollBar(Qt::Horizontal, this);
        hsc->setRange(1, 7);
        hsc->setPageStep(2);
        hsc->setSingleStep(1);
        setControlTwips(hsc, 120, 3780, 2500, 255);
        addControl("hscExtensao", -1, hsc);
        setCausesValidation(hsc, false);
        // Connected after setRange, whose move of the value from 0 to 1 therefore does not reach
        // the label.
        connect(hsc, &QScrollBar::valueChanged, this,
                [this](int v) { label("lblExtensao")->setText(fmt(v, "0")); });
        // A click on a list makes the life in the field out of date, so it is emptied until
        // calcula fills it again. itemClicked does not fire for setCurrentRow, so opening the
        // assistant leaves a typed life alone.
        for (const char* l : {"lstAnos", "lstHoras"}) {
            setCausesValidation(list(l), false);
            connect(list(l), &QListWidget::itemClicked, this, [this] { setFieldText(0, {}); });
        }
        for (int i = 0; i < 2; ++i) {
            setCausesValidation(option("optDiasUteis", i), false);
            onClick(option("optDiasUteis", i), [this] { setFieldText(0, {}); });
        }
        setCausesValidation(button("cmdHorasOk"), false);
        onClick(button("cmdHorasOk"), [this] { calcula(); });
    }

    QScrollBar* extensao() const { return ctl<QScrollBar>("hscExtensao"); }

protected:
    void onLoad() override
    {
        // The assistant starts hidden; suggestionAction brings it up, and only for the life.
        frame("fraAssistente")->setVisible(false);
        InputDialog::onLoad();
    }

    void onActivate() override
    {
        const bool c = ccc();
        for (const char* n : {"Label2", "lblExtensao"})
            label(n)->setVisible(c);
        // The extent belongs to the load-capacity diagrams, so the bar and its two labels
        // disappear in the other module.
        extensao()->setVisible(c);
        if (!c) {
            gEstado.gContextoAjuda = 26900;
            label("lblTituloVida")->setText("Tempos passivos + tempos manuais:");
            label("lblTexto")->setText("Tp");
            unitLabel()->setText("minutos");
            setWindowTitle(" Operação");
            const dialogs::LimitesNum l = dialogs::fLimitesTemposPassivos();
            showLimitsText(0, num::generalText(l.inferior), num::generalText(l.superior));
            showPrevious(dialogs::previousValue(177, "#0.00"));
            return;
        }
        gEstado.gContextoAjuda = 7300;
        extensao()->setValue(dialogs::fExtensaoGuardada());
        // Written here as well because valueChanged stays silent when the stored extent equals the
        // current one. Reading the bar back also respects its range: a stored 9 would show as 7.
        label("lblExtensao")->setText(fmt(extensao()->value(), "0"));
        label("lblTituloVida")->setText(QString::fromUtf8("Vida útil nominal requerida:"));
        label("lblTexto")->setText("Vida");
        unitLabel()->setText("horas");
        setWindowTitle(" Vida");
        // The life limits depend on the mean speed of rotation, so they are asked for on each
        // activation and not once in the constructor.
        const dialogs::LimitesNum l = dialogs::fLimitesVida(gEntCap.gRotacaoMedia);
        showLimitsText(0, num::generalText(l.inferior), num::generalText(l.superior));
        dialogs::sGuardaResultadosAnteriores();
        showPrevious(dialogs::previousValue(198, "######0"));
    }

    // A text that reads as 0 is no life: it is emptied at once.
    void fieldChanged(int) override
    {
        // Only for the life: in the other module 0 is a valid time, the very one suggestionAction
        // writes. The test for an empty text ends the matter if emptying the field calls this
        // method again.
        if (ccc() && !fieldText(0).isEmpty() && fieldValue(0) == 0)
            setFieldText(0, {});
    }

    bool rangeCheck(int i) override
    {
        if (!InputDialog::rangeCheck(i))
            return false;
        if (fieldEmpty(i))
            return true;  // an empty field is never written as 0: OK refuses it
        // A life is written in whole hours, a time with three decimals.
        setFieldText(i, fmt(fieldValue(i), ccc() ? "###0" : "#0.000"));
        setAlignment(i, false);
        return true;
    }

    void suggestionAction() override
    {
        // For the time the suggestion is simply 0, with OK as the default button; the assistant's
        // frame is not opened.
        if (!ccc()) {
            setFieldText(0, "0");
            setDefaultButton(okButton());
            return;
        }
        frame("fraAssistente")->setVisible(true);
        // Proposes 3 years and 8 hours a day. The field is not filled yet: that waits for
        // cmdHorasOk, now the default button.
        list("lstAnos")->setCurrentRow(2);
        list("lstHoras")->setCurrentRow(1);
        setDefaultButton(button("cmdHorasOk"));
    }

    void commit() override
    {
        if (!ccc()) {
            dialogs::sOkVidaTempo(fieldValue(0));
            // A negative linha means there is no row to write, and the data box is skipped.
            const auto l = dialogs::fLinhaTempoVida();
            if (l.linha >= 0)
                writeDataBox("frmTempo", "cmdTempoAltera", l.linha, fmt(gDadosTempo.gVidaFerramenta, "###0.0"),
                             l.botao);
            // The window is closed and the events processed before the results open, so the old
            // window is off the screen first. The branch then returns without running the
            // load-capacity calculation.
            WindowRegistry::instance().unload(windowName());
            QCoreApplication::processEvents();
            WindowRegistry::instance().show("frmResultGeral");
            QCoreApplication::processEvents();
            return;
        }
        // Stores the life and the extent; the data box below shows gVidaRequerida, so it has to be
        // written after this.
        dialogs::sOkVida(fieldValue(0), extensao()->value());
        writeDataBox("frmCCC", "cmdCCCAltera", 40, fmt(gEntCap.gVidaRequerida, "######0"), 27);
        // Nothing after this line uses the window's members; keep it so, since the window has been
        // unloaded.
        WindowRegistry::instance().unload(windowName());
        QCoreApplication::processEvents();
        loadcap::sCorreCalculoCCC();  // a failure shows its message and opens no result
    }

private:
    void calcula()
    {
        // A list without a selection counts as 0.
        const auto item = [this](const char* l) {
            QListWidgetItem* it = list(l)->currentItem();
            return it ? it->text().toInt() : 0;
        };
        // Hours come before years in the call: 8 hours a day for 3 years with five days a week is
        // passed as (8, 3, true).
        const int32_t vida =
            dialogs::fVidaAssistente(item("lstHoras"), item("lstAnos"), option("optDiasUteis", 0)->isChecked());
        setFieldText(0, QString::number(vida));
        okButton()->setFocus();
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmVida", FrmVida);

} // namespace zarv::ui
