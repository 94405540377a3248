// frmLargura: the face width of each wheel. In the load capacity it follows
// the contact width (its lower limit and suggestion); the geometric analysis
// and the tolerances ask for one width, the machining time for the widths of
// the workpiece and of the shaving cutter.
#include <QGroupBox>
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

// Takes one face width or two, in millimetres, with the variant of the active module deciding
// which boxes, labels and buttons appear. onLoad settles the labels and the optional controls;
// onActivate then shows the second box or hides it and fills in the limits and the previous value.
// While the user moves between the boxes, fieldFocused keeps the limits frame in step with the box
// in use. commit passes both boxes to sOkLargura, and the text for the data box then comes from
// gGeo, not from the boxes.
class FrmLargura : public InputDialog {
public:
    FrmLargura() : InputDialog("frmLargura", " Geometria", "b")
    {
        buildControls({
            {ControlKind::Label, "lblLarguraTitulo", -1, "Largura da engrenagem:", 100, 60, 3000, 300},
            {ControlKind::Label, "lblLarguraTexto1", -1, "Motora", 120, 765, 1000, 255},
            {ControlKind::Label, "lblLarguraTexto2", -1, "Movida", 1365, 765, 1000, 255},
            {ControlKind::TextBox, "txtLargura", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtLargura", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Label, "lblObs", -1,
             "Para engrenagens helicoidais duplas, considere a largura total incluindo o gap.", 120, 3550, 6300, 250},
            {ControlKind::Button, "cmdLarguraok", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdLarguraPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdLarguraLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblLarguraTitulo"));
        unitLabel()->setText("mm");
        for (int i = 0; i < 2; ++i) {
            setTypingLimit(textBox("txtLargura", i), dialogs::kCaracteresLargura);
            addField(textBox("txtLargura", i));
        }
        setButtons(button("cmdLarguraok"), button("cmdLarguraPadrao"), button("cmdLarguraLimpar"));
        setTwoValuePrevious(105, "###0.000");
        setHelpTopic(6300);
    }

protected:
    void onLoad() override
    {
        const auto v = dialogs::fVarianteLargura();
        suggestionButton()->setVisible(v.assistente);
        label("lblObs")->setVisible(v.observacao);
        // These texts reach further than the labels: fieldFocused builds the title of the limits
        // frame from them.
        if (gModulo == "Tempo") {
            label("lblLarguraTexto1")->setText("Roda");
            label("lblLarguraTexto2")->setText("Shaving");
        }
        InputDialog::onLoad();
    }

    void onActivate() override
    {
        // Of rotulo1 and rotulo2 only null or not null counts here; the texts themselves stay as
        // the constructor or onLoad set them.
        const auto v = dialogs::fVarianteLargura();
        field(1)->setVisible(v.doisCampos);
        label("lblLarguraTexto1")->setVisible(v.rotulo1 != nullptr);
        label("lblLarguraTexto2")->setVisible(v.rotulo2 != nullptr);
        const auto l = dialogs::fLimitesLargura();
        // Both boxes start from the same limits. In transversal shaving fieldFocused replaces
        // those of box 1, because they depend on the width typed in box 0.
        showLimitsText(1, l.lower, l.upper);
        showLimitsText(0, l.lower, l.upper);
        showPrevious(dialogs::previousValue(104, "###0.000"));
    }

    void fieldFocused(int i) override
    {
        if (i == 0) {
            showFirstPrevious(104, "###0.000");
        } else if (gModulo == "Tempo" && gDadosTempo.gDirecaoMesa == 2) {
            // Transversal shaving: the cutter is at least 3 mm wider than the workpiece.
            const auto l = dialogs::fLimitesLarguraDoShaving(fieldValue(0), true);
            showLimitsText(1, l.lower, l.upper);
        }
        frame("fraLimites")->setTitle(QString::fromStdString(dialogs::fTituloLimites(label(i == 0 ? "lblLarguraTexto1" : "lblLarguraTexto2")->text().toStdString())));
    }

    void fieldLeft(int i) override
    {
        if (i == 0)
            setDefaultButton(suggestionButton());
    }

    // The same contact width is proposed for either wheel; activeField decides which box is meant.
    void suggestionAction() override { putPairSuggestion(activeField(), fmt(gGeo.gLarguraDentado, "###0.000")); }

    void commit() override
    {
        // A module without a row in the OK table stops here, before the focus moves or a width is
        // handed on.
        if (!dialogs::findOkRow(dialogs::okTableLargura(), gModulo))
            return;
        const bool dois = dialogs::fVarianteLargura().doisCampos;
        // With two widths, OK on an empty second box only moves the focus there, so the pair is
        // never taken half filled. Blanks alone count as empty because of the trim.
        if (dois && fieldText(1).trimmed().isEmpty()) {
            field(1)->setFocus();
            return;
        }
        const dialogs::OkRow* row = dialogs::sOkLargura(fieldValue(0), fieldValue(1), dois);
        if (!row)
            return;
        const auto& g = gGeo;
        // The data box gets one decimal, although limits and suggestion use three. A null second
        // text is passed when the variant has one box.
        showOkRow(*row, fmt(g.gLargura1, "###0.0"), dois ? fmt(g.gLargura2, "###0.0") : QString());
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmLargura", FrmLargura);

} // namespace zarv::ui
