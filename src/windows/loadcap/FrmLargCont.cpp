// frmLargCont: the contact face width bc0 of the pair (the face width the
// load capacity uses), also the contact width of the geometry, contact-ratio,
// fit, backlash and gear-train modules, the factor C of the rack and pinion
// and the workpiece or shaving width of the machining time. In the load
// capacity its limits and suggestion come from the pre-design of the width,
// and it shows the largest width without vibration risk when the
// application factor sent the module back here.
#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/loadcap/LarguraContato.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using dialogs::UsoLargCont;

bool modulo(const char* m) { return gModulo == m; }

class FrmLargCont : public InputDialog {
public:
    FrmLargCont()
        : InputDialog("frmLargCont", " Geometria", dialogs::fTextosLargCont(dialogs::fUsoLargCont()).simbolo),
          uso_(dialogs::fUsoLargCont())
    {
        buildControls({
            {ControlKind::Label, "lblLargContTitulo", -1, "", 100, 60, 4200, 300},
            {ControlKind::TextBox, "txtLargCont", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Label, "lblNota", -1, "", 120, 1500, 1450, 450},
            {ControlKind::Label, "lblLargMaxTit", -1, "", 120, 2900, 3900, 250},
            {ControlKind::Label, "lblLargMax", -1, "", 4050, 2900, 900, 250},
            {ControlKind::Label, "lblObs", 0, "Para engrenagens helicoidais duplas, considere a soma das larguras",
             120, 3550, 5700, 250},
            {ControlKind::Label, "lblObs", 1, "das duas hélices, excluindo o gap.", 120, 3800, 5700, 250},
            {ControlKind::Button, "cmdLargContLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdLargContPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdLargContOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Frame, "fraExemplos", -1, "Definição", 1650, 950, 1500, 1000},
            {ControlKind::Image, "imgExemplo", -1, "", 100, 250, 1300, 700, "fraExemplos"},
        });
        const auto textos = dialogs::fTextosLargCont(uso_);
        setTitle(label("lblLargContTitulo"), textos.titulo);
        unitLabel()->setText("mm");
        label("lblNota")->setWordWrap(true);
        addField(textBox("txtLargCont"));
        setButtons(button("cmdLargContOk"), button("cmdLargContPadrao"), button("cmdLargContLimpar"));
        setHelpTopic(6200);
        setTabOrder(field(0), okButton());
        setTabOrder(okButton(), suggestionButton());
        setTabOrder(suggestionButton(), clearButton());
        setTabOrder(clearButton(), previousButton());
    }

protected:
    void onLoad() override
    {
        const bool ccc = modulo("ccc");
        label("lblObs", 0)->setVisible(ccc);
        label("lblObs", 1)->setVisible(ccc);
        // The shaving width has no suggestion: "&Limpar" takes its place.
        suggestionButton()->setVisible(uso_ != UsoLargCont::LarguraShaving);
        frame("fraExemplos")->setVisible(uso_ != UsoLargCont::FatorC && uso_ != UsoLargCont::LarguraShaving);
        gEstado.gContextoAjuda = dialogs::fTextosLargCont(uso_).ajuda;
        InputDialog::onLoad();
        // The suggestion's note beside the definition picture, up to the
        // window's right margin: its whole sentence in three short lines,
        // above the limits and the buttons of every layout.
        setControlTwips(label("lblNota"), 3250, 950, std::max(1450, widthTwips() - 3250 - 100), 1000);
    }

    void onActivate() override
    {
        if (modulo("ccc")) {
            pre_ = dialogs::fPreProjetoLargura();
            if (const auto bMax = dialogs::sLarguraSemVibracao()) {
                label("lblLargMaxTit")->setText(
                    QString::fromUtf8("Extensão máxima para não ter risco de vibração: "));
                label("lblLargMax")->setText(fmt(*bMax, "###0.000"));
            }
        }
        const dialogs::LimitesLargCont l = dialogs::fLimitesLargCont(pre_);
        showLimits(0, l.inferior, l.superior, "###0.000");
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(dialogs::fSlotLargCont(), "###0.000"));
        if (const char* figura = dialogs::fFiguraLargCont())
            showExample(figura);
    }

    std::optional<QString> suggestedText(int) override
    {
        const auto s = dialogs::fSugestaoLargCont(pre_, label("lblLargMax")->text().toStdString());
        if (!s)
            return std::nullopt;
        if (s->notaRecobrimento)
            label("lblNota")->setText(QString::fromUtf8(dialogs::kNotaRecobrimento));
        return QString::fromStdString(s->texto);
    }

    void commit() override
    {
        const float b = static_cast<float>(num(fieldText()));
        const dialogs::OkLargCont ok = dialogs::sOkLargCont(b, uso_, pre_);
        if (!ok.row)
            return;
        const dialogs::OkRow& row = *ok.row;
        const QString rotulo = fmt(b, "###0.000");
        if (ok.proximoAntes) {
            // Hobbing in the machining time: the next step comes first, then the data box.
            goNext(row.next);
            writeDataBox(row.dataBox, row.stepButtons, row.label1, rotulo, row.stepButton);
        } else {
            showOkRow(row, rotulo, {});
        }
    }

private:
    UsoLargCont uso_;
    dialogs::PreProjetoLargura pre_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmLargCont", FrmLargCont);

} // namespace zarv::ui
