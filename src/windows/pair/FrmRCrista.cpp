// frmRCrista: the tip radius of the generating tool, the last step of the
// tooth-drawing module "Des" (its OK generates and draws the pair) and a
// step of the involutometry module "Inv".
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/workflow/DialogFrame.h"
#include "core/pair/RCrista.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmRCrista : public InputDialog {
public:
    FrmRCrista() : InputDialog("frmRCrista", " Geometria", "rk0")
    {
        buildControls({
            {ControlKind::Label, "lblTituloRCrista", -1, "Raio da crista da ferramenta:", 100, 60, 4000, 300},
            {ControlKind::TextBox, "txtRCrista", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Check, "chkProtuber", -1, "Com protuberância na crista da ferramenta", 120, 1600, 4000, 300},
            {ControlKind::Frame, "fraExemplos", -1, "Definição", 4400, 840, 2000, 2220},
            {ControlKind::Image, "imgExemplo", -1, "", 100, 240, 1800, 1900, "fraExemplos"},
            {ControlKind::Button, "cmdRCristaOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdRCristaPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdRCristaLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblTituloRCrista"));
        addField(textBox("txtRCrista"));
        setButtons(button("cmdRCristaOk"), button("cmdRCristaPadrao"), button("cmdRCristaLimpar"));
        unitLabel()->setText("mm");
        frame("fraLimites")->setTitle(QString::fromUtf8("Limites para cálculo - Roda 1"));
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // Shown only outside the two modules that open the dialog.
        check("chkProtuber")->setVisible(gModulo != "Des" && gModulo != "Inv");
        showExample("RaioCrista.bmp");  // the rack tool's tooth with its tip corners rounded to rk0
    }

    void onActivate() override
    {
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(154, "#0.000"));
        const std::string& protub = gDadosProjeto[302];
        if (!protub.empty())
            check("chkProtuber")->setChecked(protub == "True" || protub == "-1");
        dialogs::sAtivaRCrista();
        showLimits(0, 0, dialogs::fLimiteRCrista(), "#0.000");
    }

    std::optional<QString> suggestedText(int) override
    {
        return fmt(dialogs::fSugestaoRCrista(num(limitText(1))), "#0.000");
    }

    void commit() override { dialogs::sOkRCrista(fieldValue(0), check("chkProtuber")->isChecked()); }
};

} // namespace

ZARV_REGISTER_WINDOW("frmRCrista", FrmRCrista);

} // namespace zarv::ui
