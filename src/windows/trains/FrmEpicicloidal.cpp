// frmEpicicloidal: the diameter of the circle on which the centres of the
// planets of an epicyclic train lie (step 1 of the train), with a figure of
// the train that "&Figura" shows and hides.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/state/ProgramState.h"
#include "core/trains/Epicyclic.h"
#include "core/workflow/DialogFrame.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::ui {

namespace {

class FrmEpicicloidal : public InputDialog {
public:
    FrmEpicicloidal() : InputDialog("frmEpicicloidal", " Geometria", "dP")
    {
        buildControls({
            {ControlKind::Label, "lblTitulo", -1, "Círculo dos centros das planetárias:", 100, 60, 4000, 300},
            {ControlKind::TextBox, "txtPx1", -1, "", 120, 1050, 1275, 360},
            {ControlKind::Button, "cmdOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDesenho", -1, "&Figura", 0, 0, 1212, 375},
            {ControlKind::Label, "imgCoordenadas", -1, "", 0, 1000, 2250, 960},
        });
        setTitle(label("lblTitulo"));
        addField(textBox("txtPx1"));
        setButtons(button("cmdOk"), nullptr, button("cmdLimpar"), {button("cmdDesenho")});
        unitLabel()->setText("mm");
        onClick(button("cmdDesenho"), [this] {
            QLabel* f = label("imgCoordenadas");
            f->setVisible(!f->isVisible());
            field(0)->setFocus();
        });
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // The figure beside the field, its right edge on the buttons' right edge.
        QLabel* f = label("imgCoordenadas");
        setControlTwips(f, okRightTwips() - 2250, 1000, 2250, 960);
        f->setAlignment(Qt::AlignRight | Qt::AlignTop);
        showExample("Epicicloidal.jpg", "imgCoordenadas");
    }

    void onActivate() override
    {
        showLimitsText(0, "9", "1500");
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(266, "###0.000"));
    }

    void commit() override { trains::sOkEpicicloidal(fieldValue(0)); }
};

} // namespace

ZARV_REGISTER_WINDOW("frmEpicicloidal", FrmEpicicloidal);

} // namespace zarv::ui
