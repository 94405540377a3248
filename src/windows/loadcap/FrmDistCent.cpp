// frmDistCent: the working centre distance of the load-capacity pair and its
// DIN quality on a slider. The limits and the suggestion come from the
// strength pre-design and the tooth-sum searches of the core; the frame
// "Qualidade DIN" shows the quality range recommended for the function and
// test groups of the configuration. When no tooth sum reaches an admissible
// centre distance the window says so and offers nothing to accept.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "core/workflow/DialogFrame.h"
#include "core/loadcap/GeometriaCCC.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr dialogs::OkRow kOkDistCent{
    "ccc", nullptr, "frmCCC", "cmdCCCAltera", 14, -1, 10, -1, -1, dialogs::router("sNavegaCCC", 11)};

class FrmDistCent : public InputDialog {
public:
    FrmDistCent() : InputDialog("frmDistCent", " Geometria", "aV")
    {
        std::vector<ControlSpec> specs{
            {ControlKind::Label, "lblTituloDistCent", -1, "", 100, 60, 4200, 300},
            {ControlKind::TextBox, "txtDistCent", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Label, "lblAviso", -1, "", 120, 3200, 7400, 700},
            {ControlKind::Button, "cmdDistCentLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDistCentPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDistCentOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Frame, "fraQualidade", -1, "Qualidade DIN", 2400, 950, 5250, 2000},
            {ControlKind::Label, "lblLimMinQ", -1, "", 200, 1000, 500, 285, "fraQualidade"},
            {ControlKind::Label, "lblLimMaxQ", -1, "", 800, 1000, 500, 285, "fraQualidade"},
            {ControlKind::Label, "Label2", 0, "Limites recomendados em função", 1500, 950, 3650, 250, "fraQualidade"},
            {ControlKind::Label, "Label2", 1, "dos grupos de função e de", 1500, 1200, 3650, 250, "fraQualidade"},
            {ControlKind::Label, "Label2", 2, "ensaio adotados.", 1500, 1450, 3650, 250, "fraQualidade"},
        };
        static const char* kEscala[] = {"03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
        for (int i = 0; i < 10; ++i)
            specs.push_back({ControlKind::Label, "Label1", i, kEscala[i], 170 + i * 522, 650, 330, 250, "fraQualidade"});
        buildControls(specs);
        setTitle(label("lblTituloDistCent"), "Distância entre centros de serviço e Qualidade DIN:");
        unitLabel()->setText("mm");
        label("lblAviso")->setWordWrap(true);
        for (const char* l : {"lblLimMinQ", "lblLimMaxQ"}) {
            label(l)->setFrameShape(QFrame::Box);
            label(l)->setAlignment(Qt::AlignCenter);
        }
        for (int i = 0; i < 10; ++i)
            label("Label1", i)->setAlignment(Qt::AlignCenter);
        auto* sld = new QSlider(Qt::Horizontal, frame("fraQualidade"));
        sld->setRange(dialogs::kQualidadeMinDistCent, dialogs::kQualidadeMaxDistCent);
        sld->setSingleStep(1);
        sld->setPageStep(1);
        sld->setTickPosition(QSlider::TicksBelow);
        sld->setValue(3);
        setControlTwips(sld, 150, 300, 4950, 360);
        addControl("sldQualidade", -1, sld);
        addField(textBox("txtDistCent"));
        setButtons(button("cmdDistCentOk"), button("cmdDistCentPadrao"), button("cmdDistCentLimpar"));
        onFocusIn(sld, [this] { sliderFocado(); });
        // The user's move (keys, clicks, drag) writes the quality at once; a
        // position set by the program writes nothing.
        connect(sld, &QSlider::actionTriggered, this, [this] {
            runHandler([this] {
                if (!qualidadeAntes_)
                    qualidadeAntes_ = gDadosTol.gQualidade;
                dialogs::sMoveQualidadeDistCent(static_cast<int16_t>(slider()->sliderPosition()));
            });
        });
        // "Prévio" takes the previous distance also from an empty field, as F9 does.
        setCausesValidation(previousButton(), false);
        setTabOrder(field(0), sld);
        setTabOrder(sld, okButton());
        setTabOrder(okButton(), suggestionButton());
        setTabOrder(suggestionButton(), clearButton());
        setTabOrder(clearButton(), previousButton());
    }

    QSlider* slider() const { return ctl<QSlider>("sldQualidade"); }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // The quality frame ends on the right edge of "&OK".
        setControlTwips(frame("fraQualidade"), okRightTwips() - 5250, 950, 5250, 2000);
    }

    void onActivate() override
    {
        dialogs::sLimitesQualid(qInf_, qSup_);
        mostraQualidades();
        lim_ = dialogs::sLimitesDistCent();
        const bool ok = lim_.estado == dialogs::EstadoDistCent::Ok;
        QLabel* aviso = label("lblAviso");
        if (!ok) {
            aviso->setText(QString::fromUtf8(lim_.estado == dialogs::EstadoDistCent::DadosIncompletos
                                                 ? dialogs::kMsgDistCentDados
                                                 : dialogs::kMsgDistCentSemSoma));
            showLimitsText(0, "", "");
        } else {
            aviso->clear();
            showLimits(0, lim_.inferior, lim_.superior, "#####0.000");
        }
        aviso->setVisible(!ok);
        // Without a centre distance there is nothing to suggest, type or accept.
        for (QWidget* w : {static_cast<QWidget*>(okButton()), static_cast<QWidget*>(suggestionButton()), field(0),
                           static_cast<QWidget*>(frame("fraQualidade"))})
            w->setEnabled(ok);
        if (!ok) {
            previousButton()->setEnabled(false);
            return;
        }
        if (focusWidget() != slider())
            field(0)->setFocus();
        showPrevious(dialogs::previousValue(64, "#####0.000"));
    }

    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        if (lim_.estado != dialogs::EstadoDistCent::Ok)
            return std::nullopt;
        return InputDialog::fieldLimits(i);
    }

    void fieldFocused(int) override
    {
        campoFocado_ = true;
        unitLabel()->setText("mm");
    }

    bool rangeCheck(int i) override
    {
        // An empty field reads as 0, below every admissible distance: it is
        // refused like any value outside the limits, and keeps the focus.
        // (Without limits the field is disabled: nothing to check.)
        if (fieldEmpty(i))
            return lim_.estado == dialogs::EstadoDistCent::Ok ? refuse(i) : true;
        if (!InputDialog::rangeCheck(i))
            return false;
        dialogs::sLimitesQualid(qInf_, qSup_);
        mostraQualidades();
        setFieldText(i, fmt(fieldValue(i), "####0.000"));
        setAlignment(i, false);
        // Only a distance that passed gets here: the quality stays usable.
        frame("fraQualidade")->setEnabled(true);
        return true;
    }

    void suggestionAction() override
    {
        if (lim_.estado != dialogs::EstadoDistCent::Ok)
            return;
        setFieldText(0, fmt(lim_.sugestao, "#####0.000"));
        slider()->setValue(dialogs::fQualidadeSugeridaDistCent(fieldValue(0)));
        checkField(0);
        okButton()->setFocus();
    }

    void previousAction() override
    {
        QLabel* previo = label("lblPrevio");
        if (fieldEmpty(0) && previo->text() == "OK") {
            previo->setText(QString::fromStdString(dialogs::previousValue(64, "#####0.000").value_or("")));
            previousButton()->setEnabled(true);
            setFieldText(0, previo->text());
            if (checkField(0))
                slider()->setFocus();
            campoFocado_ = false;
        }
        if (qualidadeRestaurada_) {
            qualidadeRestaurada_ = false;
            okAction();
            return;
        }
        if (campoFocado_) {
            setFieldText(0, previo->text());
            if (checkField(0))
                slider()->setFocus();
            campoFocado_ = false;
            previo->setText("OK");
            return;
        }
        slider()->setValue(static_cast<int>(num(QString::fromStdString(gDadosProjeto[145]))));
        qualidadeRestaurada_ = true;
        previo->setText("OK");
    }

    void commit() override
    {
        if (lim_.estado != dialogs::EstadoDistCent::Ok)
            return;
        const float a = static_cast<float>(fieldValue(0));
        const std::string texto = dialogs::sAplicaDistCent(a, slider()->value(), lim_.pre);
        qualidadeAntes_.reset();
        applyOkRow(&kOkDistCent, QString::fromStdString(texto), {}, {}, {});
    }

    // Closed without OK: the quality the slider wrote is put back.
    void onUnload() override
    {
        if (qualidadeAntes_)
            dialogs::sMoveQualidadeDistCent(*qualidadeAntes_);
        Window::onUnload();
    }

private:
    void mostraQualidades()
    {
        label("lblLimMinQ")->setText(QString::number(qInf_));
        label("lblLimMaxQ")->setText(QString::number(qSup_));
    }

    void sliderFocado()
    {
        campoFocado_ = false;
        unitLabel()->setText("Adimens");
        if (!gDadosProjeto[64].empty() && lim_.estado == dialogs::EstadoDistCent::Ok) {
            label("lblPrevio")->setText(QString::fromStdString(gDadosProjeto[145]));
            previousButton()->setEnabled(true);
        } else {
            previousButton()->setEnabled(false);
        }
    }

    dialogs::LimitesDistCent lim_;
    uint8_t qInf_ = 0, qSup_ = 0;
    bool campoFocado_ = false;
    bool qualidadeRestaurada_ = false;
    std::optional<int16_t> qualidadeAntes_;  // gQualidade before the slider first wrote it
};

} // namespace

ZARV_REGISTER_WINDOW("frmDistCent", FrmDistCent);

} // namespace zarv::ui
