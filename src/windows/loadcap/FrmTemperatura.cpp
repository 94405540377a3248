// frmTemperatura: the highest temperature the wheels reach in service
// (load capacity, gear fit and backlash).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// A one-field dialog: the constructor builds the controls and hands them to InputDialog, and the
// overrides supply the range text, the previous value, the number format and a suggestion. On
// commit the number goes to sOkTemperatura, and the row it returns says where the stored
// temperature is shown.
class FrmTemperatura : public InputDialog {
public:
    FrmTemperatura() : InputDialog("frmTemperatura", " Lubrificação", "Ts")
    {
        buildControls({
            {ControlKind::Label, "lblTituloTemperatura", -1, "Temperatura das rodas (máxima atingida):", 100, 60,
             4000, 300},
            {ControlKind::TextBox, "txtTemperatura", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdTemperaturaOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdTemperaturaPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdTemperaturaLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblTituloTemperatura"));
        unitLabel()->setText(QString::fromUtf8("°C"));
        addField(textBox("txtTemperatura"));
        setButtons(button("cmdTemperaturaOk"), button("cmdTemperaturaPadrao"), button("cmdTemperaturaLimpar"));
        setHelpTopic(6900);
    }

protected:
    void onActivate() override
    {
        showLimitsText(0, "-25", "150");
        showPrevious(dialogs::previousValue(175, "##0"));
    }

    void fieldFocused(int) override { showLimitsText(0, "-25", "150"); }

    bool rangeCheck(int i) override
    {
        // The base check goes first, so a refused entry keeps the text the user typed.
        if (!InputDialog::rangeCheck(i))
            return false;
        if (fieldEmpty(i))
            return true;  // an empty field is never written as 0: OK refuses it
        // The text is rewritten without decimals, 62.4 becoming "62", so that later reads of the
        // field, commit's among them, get the whole number.
        setFieldText(i, fmt(fieldValue(i), "##0"));
        setAlignment(i, false);
        return true;
    }

    std::optional<QString> suggestedText(int) override { return QString("50"); }

    void commit() override
    {
        // The row shows gEntCap's value rather than the field's text, so this call has to come
        // first. On a null row nothing is displayed.
        const dialogs::OkRow* row = dialogs::sOkTemperatura(fieldValue(0));
        if (row)
            showOkRow(*row, fmt(gEntCap.gTemperaturaRodas, "##0"), {});
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmTemperatura", FrmTemperatura);

} // namespace zarv::ui
