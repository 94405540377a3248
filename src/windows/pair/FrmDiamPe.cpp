// frmDiamPe: a diameter of wheel 1 near the root: the usable root diameter
// (start of the active profile) in "Diametros", the root diameter in "Des",
// where "&Assistente" opens the dedendum proposal of Perfil I or II.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/pair/ChamferBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Takes one diameter of wheel 1 and stores it, in one of two modes that onLoad picks from gModulo.
// On activation the title, slot, limits, advice text and suggestion arrive together in caixa_, and
// the other methods read them from there. In "Des" the suggestion button opens a panel with two
// dedendum choices, and propoeDedendum writes the chosen proposal into the field; in other modules
// that button is hidden. The commit reads the field, stores the number and then fills the data box
// row of the OK table.
class FrmDiamPe : public InputDialog {
public:
    FrmDiamPe() : InputDialog("frmDiamPe", " Geometria", "dNf")
    {
        buildControls({
            {ControlKind::Label, "lblTituloDiamPe", -1, "Diâmetro útil de pé (Início do perfil ativo):", 100, 60, 4500,
             300},
            {ControlKind::TextBox, "txtDiamPe", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Frame, "fraPerfil", -1, "Dedendum", 4200, 960, 2892, 2052},
            {ControlKind::Option, "optPerfil", 0, "Dedendum = 7/6 . mn = Perfil I", 120, 360, 2652, 372, "fraPerfil"},
            {ControlKind::Option, "optPerfil", 1, "Dedendum = 5/4 . mn = Perfil II", 120, 840, 2652, 372, "fraPerfil"},
            {ControlKind::Button, "cmdPerf", -1, "Ok", 120, 1560, 972, 372, "fraPerfil"},
            {ControlKind::Button, "cmdDiamPeOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamPePadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamPeLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblTituloDiamPe"));
        addField(textBox("txtDiamPe"));
        setButtons(button("cmdDiamPeOk"), button("cmdDiamPePadrao"), button("cmdDiamPeLimpar"));
        unitLabel()->setText("mm");
        frame("fraLimites")->setTitle(QString::fromUtf8("Limites para cálculo - Roda 1"));
        frame("fraPerfil")->hide();
        option("optPerfil", 0)->setChecked(true);
        for (int i = 0; i < 2; ++i) {
            // The options and cmdPerf do not cause validation: the panel must be reachable while
            // the field is still empty or holds a value outside the limits.
            setCausesValidation(option("optPerfil", i), false);
            onSelected(option("optPerfil", i), [this] { button("cmdPerf")->setFocus(); });
        }
        setCausesValidation(button("cmdPerf"), false);
        onClick(button("cmdPerf"), [this] { propoeDedendum(); });
    }

    void suggestionAction() override
    {
        if (!des_) {
            // The suggestion only: no check, the focus stays.
            setFieldText(0, fmt(caixa_.sugestao, "####0.000"));
            return;
        }
        frame("fraPerfil")->show();
        button("cmdPerf")->setFocus();
        // OK stays off while the panel is open; propoeDedendum turns it on again once a proposal
        // stands in the field.
        okButton()->setEnabled(false);
    }

    void clearAction() override
    {
        setDefaultButton(suggestionButton());
        setFieldText(0, QString());
        frame("fraPerfil")->hide();
        field(0)->setFocus();
        setAlignment(0, true);
        // In "Des" the dedendum proposal gives OK back; the Diametros variant
        // has no such road, so its OK stays usable.
        if (des_)
            okButton()->setEnabled(false);
    }

protected:
    void onLoad() override
    {
        // Set before the base onLoad and kept for the life of the dialog; suggestionAction and
        // clearAction branch on it.
        des_ = gModulo == "Des";
        if (!des_)
            suggestionButton()->hide();
        InputDialog::onLoad();
        QPushButton* ok = okButton();
        // OK was built at 0, 0, so its place is read only after the base onLoad, and converted
        // from pixels back to twips. The panel then ends flush with OK's right edge: with OK at
        // 6000 and 1212 wide, its left is 6000 + 1212 - 2892 = 4320.
        const int okLeft = ok->x() * kTwipsPerPixel;
        const int okWidth = ok->width() * kTwipsPerPixel;
        setControlTwips(frame("fraPerfil"), okLeft + okWidth - 2892, 850, 2892, 2052);
    }

    void onActivate() override
    {
        // Fetched first, since the help topic, title, previous value and limits below all come
        // from this one result.
        caixa_ = dialogs::provisional([] { return dialogs::caixaDiamPe(); });
        gEstado.gContextoAjuda = caixa_.contexto;
        titleLabel()->setText(QString::fromUtf8(caixa_.titulo));
        showPrevious(dialogs::previousValue(caixa_.slot, "####0.000"));
        showLimitsText(0, caixa_.limites.texto0, caixa_.limites.texto1);
    }

    std::string crossedLimitsAdvice(int) const override { return caixa_.alterar; }

    // An accepted value is written back with "#0.000".
    bool rangeCheck(int i) override
    {
        if (!InputDialog::rangeCheck(i))
            return false;
        if (fieldEmpty(i))
            return true;  // an empty field is never written as 0: OK refuses it
        // Runs only for a value the base check accepted, so a refused entry stays as typed. The
        // rewrite rounds to three decimals (41.23456 becomes 41.235), and commit reads the field
        // afterwards.
        setFieldText(i, fmt(fieldValue(i), "#0.000"));
        return true;
    }

    void commit() override
    {
        const float v = static_cast<float>(fieldValue(0));
        // Stored before applyOkRow shows the value and moves the workflow on. This window has one
        // value, so the arguments for a second one stay empty.
        dialogs::sOkDiamPe(v);
        applyOkRow(dialogs::okDiamPe(), fmt(v, "####0.000"), {}, dialogs::slotText(v), {});
    }

private:
    void propoeDedendum()
    {
        // The flag is true for Perfil II and false for Perfil I. With mn = 3 the labels mean a
        // dedendum of 3.75 mm or 3.5 mm, so Perfil II gives the smaller root diameter.
        setFieldText(0, fmt(dialogs::dedendumDiamPe(option("optPerfil", 1)->isChecked()), "###0.000"));
        okButton()->setEnabled(true);
        okButton()->setFocus();
    }

    bool des_ = false;
    dialogs::CaixaDiamPe caixa_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDiamPe", FrmDiamPe);

} // namespace zarv::ui
