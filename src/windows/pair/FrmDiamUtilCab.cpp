// frmDiamUtilCab: the chamfer-start (usable tip) diameters of both wheels of
// the current pair, with their chamfer profile angles ("cgc", "Recobrim",
// gear-train kinds 2, 4, 5 and 6). The limits of a field are computed when it
// gets the focus; in the rack cases the driven wheel's values are heights
// over the rack's reference line.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/pair/ChamferBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Takes the chamfer-start value and the chamfer angle of each wheel and stores all four together
// on OK. Focusing a diameter field makes its wheel the current one, here and in gEstado, and the
// suggestion works on that wheel. The number in r2_ is set on activation, refreshed when the
// second field gets the focus, and handed to the suggestion, the previous value and the final
// store. The commit stores first, shows the stored values, opens the next step and then runs a
// closing step on program-wide state.
class FrmDiamUtilCab : public InputDialog {
public:
    FrmDiamUtilCab() : InputDialog("frmDiamUtilCab", " Geometria", "dNk")
    {
        buildControls({
            {ControlKind::Label, "lblDiamUtilCabTitulo", -1, "Diâmetro de início do chanfro:", 100, 60, 4500, 300},
            {ControlKind::Label, "lblDiamUtilCabTexto1", -1, "Motora", 120, 765, 1000, 250},
            {ControlKind::Label, "lblDiamUtilCabTexto2", -1, "Movida", 1365, 765, 1000, 250},
            {ControlKind::TextBox, "txtDiamUtilCab", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtDiamUtilCab", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Frame, "fraExemplos", -1, "Definição", 2940, 765, 2000, 1300},
            {ControlKind::Image, "imgExemplo", -1, "", 120, 240, 1760, 950, "fraExemplos"},
            {ControlKind::Label, "Label1", -1, "Ângulo de perfil do chanfro [dec]", 120, 2160, 3000, 250},
            {ControlKind::Label, "Label2", -1, "Motora", 120, 2400, 1000, 250},
            {ControlKind::Label, "Label3", -1, "Movida", 1320, 2400, 1000, 250},
            {ControlKind::TextBox, "txtAPChanfro", 0, "", 120, 2640, 615, 375},
            {ControlKind::TextBox, "txtAPChanfro", 1, "", 1320, 2640, 615, 375},
            {ControlKind::Check, "Check1", -1, "Calcula ângulo automaticamente", 120, 3240, 2655, 300},
            {ControlKind::Label, "lblNota", -1,
             "Se o diâmetro útil de cabeça for menor que o diâmetro de início do chanfro,", 120, 3960, 5600, 250},
            {ControlKind::Label, "lblNota2", -1, "entre com o diâmetro útil de cabeça.", 120, 4200, 5600, 250},
            {ControlKind::Button, "cmdDiamUtilCabOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamUtilCabPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamUtilCabLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblDiamUtilCabTitulo"));
        addField(textBox("txtDiamUtilCab", 0));
        addField(textBox("txtDiamUtilCab", 1));
        setButtons(button("cmdDiamUtilCabOk"), button("cmdDiamUtilCabPadrao"), button("cmdDiamUtilCabLimpar"));
        setTwoValuePrevious(54, "###0.000");
        unitLabel()->setText("mm");
        setHelpTopic(5800);
        // The handler is attached further down, so this does not run it; the call after it brings
        // the angle boxes into the matching disabled state.
        check("Check1")->setChecked(true);
        anguloHabilitado(false);
        // The angle boxes are not registered with addField, so they have no field index and no
        // limits; their right alignment is restored here when they lose the focus.
        for (int i = 0; i < 2; ++i)
            onFocusOut(textBox("txtAPChanfro", i), [this, i] {
                textBox("txtAPChanfro", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            });
        onClick(check("Check1"), [this] {
            const bool automatico = check("Check1")->isChecked();
            anguloHabilitado(!automatico);
            // Comes after the boxes are enabled, since Qt gives no focus to a disabled widget.
            if (!automatico)
                textBox("txtAPChanfro", 0)->setFocus();
        });
    }

    void suggestionAction() override
    {
        // Local copies keep the whole action on one wheel: a message or a focus move can run
        // fieldFocused, which rewrites roda_ and r2_.
        const int roda = roda_;
        const float r2 = r2_;
        const std::string t0 = limitText(0).toStdString(), t1 = limitText(1).toStdString();
        const auto s = dialogs::provisional([&] { return dialogs::sugestaoDiamUtilCab(roda, r2, t0, t1); });
        if (!s.ok)
            dialogs::avisaGeometriaImpossivel();
        setFieldText(roda, fmt(s.valor, "###0.000"));
        // Checked while the wheel's own limits are still on display; the focus move below replaces
        // them with those of the next field.
        checkField(roda);
        if (roda == 0)
            field(1)->setFocus();
        else
            okButton()->setFocus();
    }

protected:
    void onLoad() override
    {
        // The note about entering the usable tip diameter instead applies to this module only, so
        // both of its lines are hidden elsewhere.
        const bool recobrim = gModulo == "Recobrim";
        label("lblNota")->setVisible(recobrim);
        label("lblNota2")->setVisible(recobrim);
        InputDialog::onLoad();
        showExample("DiamInicioChanfroPar.bmp");  // the circle where the tip chamfer starts
    }

    void onActivate() override
    {
        // Gives r2_ a value before the second field has ever had the focus, since the suggestion
        // and commit pass it on.
        r2_ = dialogs::raioRefMovida();
        showPrevious(dialogs::previousValue(53, "###0.000"));
    }

    void fieldFocused(int i) override
    {
        roda_ = i;
        setHelpTopic(i == 0 ? 5800 : 17800);  // the driven wheel's field has a topic of its own
        // Shared program state: it keeps the last focused diameter field, also after the focus has
        // gone on to a button.
        gEstado.gRodaAtual = static_cast<int16_t>(i);
        const auto l = dialogs::provisional([i] { return dialogs::limitesDiamUtilCab(i); });
        // Only the second wheel's limits bring a new r2_; for the first wheel the value from
        // activation stays.
        if (i == 1)
            r2_ = l.r2;
        if (!l.ok && !warned_[static_cast<std::size_t>(i)]) {
            warned_[static_cast<std::size_t>(i)] = true;  // once per field: the message brings the focus back
            dialogs::avisaGeometriaImpossivel();
        }
    }

    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        // Computed afresh at each call, so a change in the first wheel's data is not hidden by an
        // old result. The texts are passed on as they come, without another mask.
        const auto l = dialogs::provisional([i] { return dialogs::limitesDiamUtilCab(i); });
        return dialogs::ShownLimits{l.limites.texto0, l.limites.texto1};
    }

    void fieldLeft(int i) override
    {
        if (i == 0)
            setDefaultButton(suggestionButton());
    }

    // The driven wheel's previous value: a height over the rack's reference
    // line in the rack cases.
    std::optional<std::string> secondPrevious() override
    {
        // Slot 54 is the one named in the constructor and decides only whether a previous value
        // exists. The text itself is derived with r2_, because the field may hold a height and not
        // a diameter.
        if (gDadosProjeto[54].empty())
            return std::nullopt;
        return dialogs::previoDiamUtilCab2(r2_);
    }

    // OK reads an empty driving field as 0, and an empty driven field only
    // takes the focus back (without a message), both in commit.
    bool okNeedsValue(int) const override { return false; }

    void commit() override
    {
        if (fieldText(1).trimmed().isEmpty()) {
            field(1)->setFocus();
            return;
        }
        // The store comes before the data boxes, which read back gGeo and the value to show. The
        // angles are parsed from the raw box text, as they have no field index for fieldValue.
        dialogs::guardaDiamUtilCab(static_cast<float>(fieldValue(0)), static_cast<float>(fieldValue(1)),
                                   static_cast<float>(num::parseNumber(textBox("txtAPChanfro", 0)->text().toStdString())),
                                   static_cast<float>(num::parseNumber(textBox("txtAPChanfro", 1)->text().toStdString())),
                                   r2_);
        // Without a row for the current case nothing is shown and no next window opens, but the
        // closing step below still runs.
        if (const dialogs::OkRow* row = dialogs::okDiamUtilCab()) {
            writeDataBox(row->dataBox, row->stepButtons, row->label1, fmt(gGeo.gDiamUtilCab1, "###0.000"), -1);
            // The second value is asked for again and not taken from the field, as the number
            // shown can differ from the one typed. The step button of the row goes with this last
            // write, when both values are in place.
            writeDataBox(row->dataBox, row->stepButtons, row->label2,
                         fmt(dialogs::valorMostradoDiamUtilCab2(), "###0.000"), row->stepButton);
            goNext(row->next);
        }
        // After the next step's window: program-wide values only, nothing of this dialog.
        dialogs::concluiDiamUtilCab();
    }

private:
    void anguloHabilitado(bool on)
    {
        for (int i = 0; i < 2; ++i) {
            QLineEdit* e = textBox("txtAPChanfro", i);
            e->setEnabled(on);
            // The colour is set together with the enabled state, so a grey box is one that takes
            // no input.
            e->setStyleSheet(on ? "background-color: white;" : "background-color: rgb(224, 224, 224);");
        }
    }

    // The wheel of the last focused diameter field. Pressing the suggestion button takes the focus
    // away, so the wheel has to be remembered here.
    int roda_ = 0;
    float r2_ = 0;
    // Lasts as long as the dialog object: each wheel warns at most once, even when the focus
    // returns to its field.
    std::array<bool, 2> warned_{false, false};
};

} // namespace

ZARV_REGISTER_WINDOW("frmDiamUtilCab", FrmDiamUtilCab);

} // namespace zarv::ui
