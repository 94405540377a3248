// frmEsferas: the diameter of the balls, rolls or pin of a measurement over
// balls (thickness, span and over-ball modules); frmMd: the dimension
// measured over (between) those balls in the thickness module.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/measurements/MeasurementBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Two input dialogs that each take one length in millimetres and pass it on to the measurement
// workflow. The constructors build the controls and register the single field, the buttons and the
// help topic with InputDialog; onActivate then fills in the limits and the previous value, and
// commit stores the number and applies an OK row. Titles, limits, storage and next steps come from
// the dialogs functions, so the classes hold no data of their own. The commits differ in order:
// the balls fetch their row before storing, the dimension after.
class FrmEsferas : public InputDialog {
public:
    FrmEsferas() : InputDialog("frmEsferas", " Geometria", "DM")
    {
        buildControls({
            {ControlKind::Label, "lblEsferasTitulo", -1, "", 100, 60, 4500, 300},
            {ControlKind::TextBox, "txtEsferas", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdEsferasOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEsferasPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEsferasLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        // The title is read once, at construction, whereas the limits are worked out again at each
        // activation.
        const std::string titulo = dialogs::fTituloEsferas();
        setTitle(label("lblEsferasTitulo"), titulo.c_str());
        addField(textBox("txtEsferas"));
        setButtons(button("cmdEsferasOk"), button("cmdEsferasPadrao"), button("cmdEsferasLimpar"));
        unitLabel()->setText("mm");
        setHelpTopic(8100);
    }

protected:
    void onActivate() override
    {
        const auto l = dialogs::provisional([] { return dialogs::fLimitesEsferas(); });
        showLimits(0, l.inferior, l.superior, "###0.000");
        field(0)->setFocus();
        // The slot is asked for at run time here, while FrmMd reads its previous value from the
        // fixed slot 111.
        showPrevious(dialogs::previousValue(dialogs::fSlotEsferas(), "##0.000"));
    }

    // There is a single field, so the index is ignored. The suggestion is worked out on request
    // and returned as text with three decimals.
    std::optional<QString> suggestedText(int) override
    {
        const float b = dialogs::provisional([] { return dialogs::fSugestaoEsferas(); });
        return fmt(b, "##0.000");
    }

    std::string crossedLimitsAdvice(int) const override { return dialogs::kAlterarEsferas; }

    void commit() override
    {
        // One float serves the store, the shown text and the slot text, so all three carry the
        // same rounding.
        const float v = static_cast<float>(fieldValue(0));
        // Fetched before the new diameter is stored, so the choice of the row sees the state as it
        // was. Swapping this line with the next could lead to another row.
        const dialogs::OkRow* row = dialogs::okEsferas();
        dialogs::sArmazenaEsferas(v);
        // The next step's router closes this dialog with the other input windows.
        applyOkRow(row, fmt(v, "##0.000"), {}, dialogs::slotText(v), {});
    }
};

class FrmMd : public InputDialog {
public:
    FrmMd() : InputDialog("frmMd", " Geometria", "Md")
    {
        buildControls({
            {ControlKind::Label, "lblMdTitulo", -1, "", 100, 60, 4500, 300},
            {ControlKind::TextBox, "txtMd", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdMdOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdMdLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        const std::string titulo = dialogs::fTituloMd();
        setTitle(label("lblMdTitulo"), titulo.c_str());
        addField(textBox("txtMd"));
        // No dimension over (between) balls is below 1 mm: a text that reads
        // as 0 empties the field as it is typed.
        setZeroEmpties(true);
        // The null pointer stands for the assistant: this dialog has no such button and does not
        // override suggestedText.
        setButtons(button("cmdMdOk"), nullptr, button("cmdMdLimpar"));
        unitLabel()->setText("mm");
        setRangeMessage(dialogs::kMsgForaLimitesX);
        setHelpTopic(8000);
    }

protected:
    void onActivate() override
    {
        const auto l = dialogs::provisional([] { return dialogs::fLimitesMd(); });
        showPrevious(dialogs::previousValue(111, "##0.000"));
        showLimits(0, l.inferior, l.superior, "##0.000");
        field(0)->setFocus();
    }

    std::string crossedLimitsAdvice(int) const override { return dialogs::kAlterarDimEsferas; }

    void commit() override
    {
        // Written to the shared state first, so okMd and the two texts below work with the new
        // dimension.
        gGeo.gMMedido = static_cast<float>(fieldValue(0));
        const dialogs::OkRow* row = dialogs::okMd();
        WindowRegistry::instance().unload(windowName());
        applyOkRow(row, fmt(gGeo.gMMedido, "##0.000"), {}, dialogs::slotText(gGeo.gMMedido), {});
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmEsferas", FrmEsferas);
ZARV_REGISTER_WINDOW("frmMd", FrmMd);

} // namespace zarv::ui
