// frmArranjoFisico: how the driving wheel sits between its bearings (one of
// seven arrangements, each with its picture), the bearing distance L and the
// distance S of the arrangement.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <string>

#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/SetupCCC.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The input that last had the focus; previousAction uses it to decide what the next press of the
// previous button restores.
enum Entrada { Slider, CampoL, CampoS };

// Input runs from the slider to L and then to S. The arrangement decides whether S applies and
// enters into the limits of both distances, and the limits of S also depend on L. For that reason
// limits are computed when a field gets the focus, and touching the slider empties both distances.
class FrmArranjoFisico : public InputDialog {
public:
    FrmArranjoFisico() : InputDialog("frmArranjoFisico", " Aplicação", "L")
    {
        std::vector<ControlSpec> c = {
            {ControlKind::Label, "lblArranjoFisicoTitulo", -1, "Arranjo físico - Roda Motora:", 100, 60, 3500, 300},
            {ControlKind::Image, "imgArranjo", -1, "", 1500, 450, 3000, 1650},
            {ControlKind::Label, "lblArranjoFTexto1", -1, "Distância L", 1500, 2200, 1100, 255},
            {ControlKind::TextBox, "txtArranjoFisico", 0, "", 1500, 2460, 1000, 360},
            {ControlKind::Label, "lblArranjoFTexto2", -1, "Distância S", 2800, 2200, 1100, 255},
            {ControlKind::TextBox, "txtArranjoFisico", 1, "", 2800, 2460, 1000, 360},
            {ControlKind::Button, "cmdArranjoFisicoOK", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdArranjoFisicoPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdArranjoFisicoLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        };
        for (int i = 0; i < 7; ++i) {
            static const char* const nomes[7] = {"Arranjo 1", "Arranjo 2", "Arranjo 3", "Arranjo 4",
                                                 "Arranjo 5", "Arranjo 6", "Arranjo 7"};
            // One label per arrangement, 300 twips apart: the first at 450 and the seventh at 450
            // + 6 * 300 = 2250, beside the slider, which spans 420 to 2520.
            c.push_back({ControlKind::Label, "Label1", i, nomes[i], 520, 450 + i * 300, 900, 255});
        }
        buildControls(c);
        setTitle(label("lblArranjoFisicoTitulo"));
        unitLabel()->setText("mm");
        label("imgArranjo")->setFrameShape(QFrame::Box);
        addField(textBox("txtArranjoFisico", 0));
        addField(textBox("txtArranjoFisico", 1));
        setButtons(button("cmdArranjoFisicoOK"), button("cmdArranjoFisicoPadrao"), button("cmdArranjoFisicoLimpar"));
        setHelpTopic(6500);

        auto* sld = new QSlider(Qt::Vertical, this);
        {
            const dialogs::LimitesNum l = dialogs::fLimitesArranjo();
            // The range is set before valueChanged is connected, so the bounding of the slider's
            // initial 0 does not try to load a picture during construction.
            sld->setRange(static_cast<int>(l.inferior), static_cast<int>(l.superior));
        }
        // Qt's default page step is 10, with which a click on the groove would jump over
        // arrangements.
        sld->setPageStep(1);
        sld->setInvertedAppearance(true);  // arrangement 1 at the top
        // Goes with the inverted appearance: the Down key then moves the handle down, towards the
        // higher arrangement numbers.
        sld->setInvertedControls(true);
        sld->setTickPosition(QSlider::TicksRight);
        setControlTwips(sld, 120, 420, 350, 2100);
        addControl("sldArranjo", -1, sld);
        // Follows both user moves and setValue, but stays silent when the value does not change.
        // Code that needs the picture for certain therefore also calls sCarregaFigura itself.
        connect(sld, &QSlider::valueChanged, this, [this](int v) { runHandler([&] { sCarregaFigura(v); }); });
        // A click (or a key) on the slider starts the distances over.
        connect(sld, &QSlider::actionTriggered, this, [this] {
            // actionTriggered comes from user actions and not from setValue, so previousAction can
            // restore an arrangement without wiping the distances.
            runHandler([&] {
                setFieldText(0, {});
                setFieldText(1, {});
                limpaLimites();
                // S stays closed until the slider loses the focus, when ajustaCampoS opens it if
                // the chosen arrangement has that distance.
                textBox("txtArranjoFisico", 1)->setEnabled(false);
            });
        });
        onFocusIn(sld, [this] { ativo_ = Slider; });
        onFocusOut(sld, [this] { ajustaCampoS(); });
        // The slider is created after the fields and would follow them in Qt's default tab order;
        // this chain puts it first, then L, S and OK.
        setTabOrder(sld, field(0));
        setTabOrder(field(0), field(1));
        setTabOrder(field(1), okButton());
        setLimitsWaitForAField(true);
    }

    QSlider* slider() const { return ctl<QSlider>("sldArranjo"); }
    // The arrangement comes first: the distances and their limits follow from it.
    QWidget* firstFocus() const override { return slider(); }

    // Shows the picture of arrangement 1 to 7; any other value changes nothing.
    void sCarregaFigura(int modo)
    {
        if (modo < 1 || modo > 7)
            return;
        const std::string nome = "arranjo" + std::to_string(modo) + ".jpg";
        showExample(nome.c_str(), "imgArranjo");
    }

protected:
    void onLoad() override
    {
        // Runs first so that the positions below, the same as in the constructor, are the last
        // ones applied.
        InputDialog::onLoad();
        // The distances stand under the picture, beside the arrangements.
        setControlTwips(field(0), 1500, 2460, 1000, 360);
        setControlTwips(field(1), 2800, 2460, 1000, 360);
    }

    void onActivate() override
    {
        vaiParaArranjo1();
        const auto& g = gGeo;
        // The wider of the two wheels, for example 45 for widths 40 and 45. The limits and the
        // proposal of L both use it, so it has to be set before a field gets the focus.
        bmax_ = g.gLargura1 > g.gLargura2 ? g.gLargura1 : g.gLargura2;
        limpaLimites();
        previoDoArranjo();
        // Focus on the slider also sets ativo_ to Slider, so the first press of the previous
        // button restores the arrangement.
        slider()->setFocus();
    }

    void fieldFocused(int i) override
    {
        ativo_ = i == 0 ? CampoL : CampoS;
        frame("fraLimites")->show();
        label("lblTexto")->setText(i == 0 ? "L" : "s");
        frame("fraLimites")->setTitle(QString::fromUtf8(i == 0 ? "Limites para cálculo - Motora"
                                                               : "Limites para cálculo - Movida"));
        if (i == 0) {
            const auto l = dialogs::fLimitesDistL(bmax_, gGeo.gModuloNormal, slider()->value(), gGeo.gLargura1);
            showLimitsText(0, num::generalText(l.inferior), num::generalText(l.superior));
        } else {
            // The limits of S use the L now in field 0, so they are recomputed on each entry into
            // the field.
            const auto l = dialogs::fLimitesDistS(slider()->value(), gGeo.gLargura1, fieldValue(0));
            showLimits(1, l.inferior, l.superior, "###0");
        }
        // Project slot 70 holds the previous L and slot 71 the previous S. Without a stored value
        // the button is disabled and the label keeps its text.
        const int slot = i == 0 ? 70 : 71;
        const auto prev = dialogs::previousValue(slot, "###0");
        if (prev)
            label("lblPrevio")->setText(QString::fromStdString(*prev));
        previousButton()->setEnabled(prev.has_value());
    }

    void suggestionAction() override
    {
        // The proposal depends on the wheel widths and the module but not on the arrangement. The
        // window goes back to arrangement 1, where S is a fixed 0, so a proposed L is enough for
        // OK.
        const auto s = dialogs::fSugestaoDistL(bmax_, gGeo.gModuloNormal);
        showLimitsText(0, num::generalText(s.limites.inferior), num::generalText(s.limites.superior));
        label("lblTexto")->setText("L");
        frame("fraLimites")->show();
        vaiParaArranjo1();
        if (!s.valor) {
            // No distance of the pair's limits: nothing is proposed.
            setFieldText(0, {});
            field(0)->setFocus();
            return;
        }
        setFieldText(0, fmt(*s.valor, "####0"));
        checkField(0);
        okButton()->setFocus();
    }

    void clearAction() override
    {
        setFieldText(0, {});
        setFieldText(1, {});
        slider()->setValue(1);
        // Called outright because setValue(1) emits nothing when the slider is already at 1. The
        // state of S is settled later, when the slider loses the focus.
        sCarregaFigura(1);
        setDefaultButton(suggestionButton());
        slider()->setFocus();
    }

    void previousAction() override
    {
        // The second half of a two-step confirmation: an earlier press filled the last distance
        // and set the flag. It is reset before okAction so that one press confirms once.
        if (confirma_) {
            confirma_ = false;
            okAction();
            return;
        }
        QLineEdit* s = textBox("txtArranjoFisico", 1);
        // Each press restores one input, chosen by ativo_, which still names the last input when
        // the focus has moved to a button. For arrangement 1 or 2 the presses restore the
        // arrangement, then L, then confirm; for 3 to 7 S comes between L and the confirmation.
        switch (ativo_) {
        case Slider: {
            slider()->setValue(num::toInt16(num::parseNumber(gDadosProjeto[26])));
            sCarregaFigura(slider()->value());
            field(0)->setFocus();
            ativo_ = CampoL;
            label("lblPrevio")->setText(fmt(num::parseNumber(gDadosProjeto[70]), "###0"));
            // Needed besides the slider's focus-out handler, which does not run here if the focus
            // had already left the slider. It has to follow setValue, since it reads the
            // arrangement from the slider.
            ajustaCampoS();
            break;
        }
        case CampoL:
            setFieldText(0, previousText());
            // S is disabled for arrangements 1 and 2, so L is the last value to restore and the
            // next press confirms.
            if (!s->isEnabled()) {
                confirma_ = true;
                setDefaultButton(okButton());
                return;
            }
            if (checkField(0)) {
                s->setFocus();
                label("lblPrevio")->setText(fmt(num::parseNumber(gDadosProjeto[71]), "###0"));
            }
            break;
        case CampoS:
            if (s->isEnabled() && !gDadosProjeto[70].empty()) {
                label("lblPrevio")->setText(fmt(num::parseNumber(gDadosProjeto[71]), "###0"));
                previousButton()->setEnabled(true);
            } else {
                previousButton()->setEnabled(false);
            }
            // The previous text is fetched before the label changes to "OK", which announces that
            // the next press confirms.
            setFieldText(1, previousText());
            confirma_ = true;
            label("lblPrevio")->setText("OK");
            checkField(1);
            break;
        }
    }

    void commit() override
    {
        if (fieldText(0).trimmed().isEmpty())
            return;
        // For arrangements 1 and 2 the field holds "0" and passes; an empty S stops the others
        // here, before anything is stored.
        if (fieldText(1).trimmed().isEmpty()) {
            field(1)->setFocus();
            return;
        }
        const int arranjo = slider()->value();
        // Arrangement 2 goes with two driven wheels. If setup entry 7 is not 2, the user is
        // warned, and the panel is updated only when sArranjoDuasMovidas returns true. This
        // happens before the arrangement is stored.
        if (arranjo == 2 && num::parseNumber(gPastas.gSetup[7]) != 2) {
            platform::msgBox(dialogs::kMsgDuasMovidas, "Zarvell Info", platform::Icon::Warning);
            if (dialogs::sArranjoDuasMovidas(arranjo))
                workflow::applyEdits(loadcap::fEdicaoPainelMovidas());
        }
        // Has to precede writeDataBox, whose text is built from the distances in gDadosAjuste and
        // gEntCap and not from the fields.
        dialogs::sGravaArranjo(arranjo, fieldValue(0), fieldValue(1));
        writeDataBox("frmCCC", "cmdCCCAltera", 31,
                     QString::fromStdString(
                         dialogs::fTextoArranjo(arranjo, gDadosAjuste.gDistMancais, gEntCap.gDistS)),
                     20);
        links::callRouter("sNavegaCCC", 21);
    }

private:
    // The previous arrangement in "Prévio", when the project holds one.
    void previoDoArranjo()
    {
        // Slot 70, the distance L, decides whether there is a previous entry at all; the
        // arrangement in slot 26 is offered only along with it.
        if (!gDadosProjeto[70].empty()) {
            label("lblPrevio")->setText(QString::fromStdString("Arranjo " + gDadosProjeto[26]));
            previousButton()->setEnabled(true);
        } else {
            previousButton()->setEnabled(false);
        }
    }

    void limpaLimites()
    {
        label("lblLimite", 0)->setText({});
        label("lblLimite", 1)->setText({});
        showLimitsText(1, "", "");
        showLimitsText(0, "", "");
        // No distance is asked for yet: no limits box (never blank limits).
        frame("fraLimites")->hide();
    }

    // Arrangements 1 and 2 have no distance S.
    void ajustaCampoS()
    {
        QLineEdit* s = textBox("txtArranjoFisico", 1);
        const bool semS = slider()->value() <= 2;
        // Overwrites S on every call: arrangement 2 gives a disabled "0", arrangement 3 an empty,
        // enabled field. A distance typed earlier is lost, so call this before filling S.
        setFieldText(1, semS ? "0" : "");
        setAlignment(1, !semS);
        // The disabled "0" is written in dark grey: the platform's grey text
        // would vanish on the grey background.
        s->setStyleSheet(semS ? "background-color: rgb(192,192,192); color: rgb(64,64,64)"
                              : "background-color: rgb(255,255,255)");
        s->setEnabled(!semS);
    }

    // Puts slider, picture and S into the state of arrangement 1. The picture is loaded explicitly
    // because setValue is silent if the slider is already there.
    void vaiParaArranjo1()
    {
        slider()->setValue(1);
        sCarregaFigura(1);
        ajustaCampoS();
    }

    // Larger face width of the pair, set at each activation.
    float bmax_ = 0;
    Entrada ativo_ = Slider;
    // True once the previous values are filled in and the next press of the previous button should
    // confirm them.
    bool confirma_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmArranjoFisico", FrmArranjoFisico);

} // namespace zarv::ui
