// frmZ0: the number of starts of the hob (1 to 5) and the hand of its helix,
// for the change gears and for the machining time.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/workflow/DialogFrame.h"
#include "core/machining/TempoDialogs.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/OkEffect.h"

namespace zarv::ui {

namespace {

class FrmZ0 : public InputDialog {
public:
    FrmZ0() : InputDialog("frmZ0", " Ferramenta", "vgz0")
    {
        buildControls({
            {ControlKind::Label, "lblNEntradasTitulo", -1, "Número de entradas da ferramenta:", 100, 60, 4500, 300},
            {ControlKind::TextBox, "txtNEntradas", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Frame, "fraDirecao", -1, "Direção da hélice do hob", 3465, 600, 2325, 1000},
            {ControlKind::Option, "optDirecaoHob", 0, "Direita", 200, 300, 1800, 280, "fraDirecao"},
            {ControlKind::Option, "optDirecaoHob", 1, "Esquerda", 200, 620, 1800, 280, "fraDirecao"},
            {ControlKind::Button, "cmdNEntradasOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdNEntradasLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblNEntradasTitulo"));
        unitLabel()->setText("Adimens");
        textBox("txtNEntradas")->setMaxLength(4);
        // The number of starts is the only registered field, hence index 0 in commit. The hand is
        // no field and is read from its option buttons there.
        addField(textBox("txtNEntradas"));
        setButtons(button("cmdNEntradasOk"), nullptr, button("cmdNEntradasLimpar"));
        // Marked once, at construction; activation doesn't touch the hand, so a choice made by the
        // user stays while the window object lives.
        option("optDirecaoHob", 0)->setChecked(true);
    }

protected:
    void onActivate() override
    {
        showLimitsText(0, "1", "5");
        titleLabel()->setText(QString::fromStdString(machining::fTituloZ0()));
        showPrevious(dialogs::previousValue(130, "0"));
    }

    // A text that reads as 0 is emptied at once: an entry begins with 1 to 9.
    void fieldChanged(int i) override
    {
        // The empty test comes first, so clearing the text can't lead to clearing it again. "0" or
        // "00" is emptied, while "10" stays because the whole text is read as a number.
        const QString t = fieldText(i);
        if (!t.isEmpty() && num(t) == 0)
            setFieldText(i, QString());
    }

    // Only "Esquerda" is asked for: marked it gives 1, otherwise the hand counts as right, 0. Two
    // starts with a left-hand helix thus become sOkZ0(2, 1), whose result is put on screen by
    // applyOkEffect.
    void commit() override
    {
        const int mao = option("optDirecaoHob", 1)->isChecked() ? 1 : 0;
        applyOkEffect(machining::sOkZ0(fieldValue(0), mao));
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmZ0", FrmZ0);

} // namespace zarv::ui
