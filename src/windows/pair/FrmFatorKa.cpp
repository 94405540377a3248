// frmFatorKa: the tooth-height (addendum) factors ka of both wheels, with the
// finishing allowance and the protuberance angle of each wheel's tool. The
// limits of a wheel are found when its field takes the focus; three
// calculators derive ka from a tip diameter, a mating root diameter or a
// diameter to be reached on the mating wheel.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "core/pair/DiameterBoxes.h"
#include "core/pair/PairBoxTables.h"
#include "core/pair/ToothHeight.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/pair/KaCalculators.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Runs the input window for the tooth-height factors of two wheels. When a field takes the focus,
// fieldFocused computes that wheel's limits into limits_, which the suggestion, the calculators
// and commit read later. Leaving an allowance field proposes the angle of the same wheel, and
// Prévio fills both from the stored project data. On OK, commit packs the fields and both sets of
// limits into one entry, has it accepted and passes the factors on through the OK row of the
// current module. Code that may run before a wheel was focused fills its limits first, taking
// raioRef 0 as not yet computed.
constexpr double kPi = 3.141592654;
constexpr const char* kMotora = "Motora";
constexpr const char* kMovida = "Movida";

class FrmFatorKa : public InputDialog {
public:
    FrmFatorKa() : InputDialog("frmFatorKa", "Fator de altura do dente", "ka")
    {
        // cmdCalc and cmdCalcu carry 0, 0 here; onLoad places them, since their position depends
        // on that of the OK button.
        buildControls({
            {ControlKind::Label, "lblTituloKa", -1, "Fator de altura do dente ka:", 100, 60, 3000, 300},
            {ControlKind::Label, "lblTitRoda1", -1, kMotora, 120, 765, 1000, 255},
            {ControlKind::Label, "lblTitRoda2", -1, kMovida, 1365, 765, 1000, 255},
            {ControlKind::TextBox, "txtKa", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtKa", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Label, "Label3", 0, "Sobremetal para acabamento da roda Motora", 120, 2160, 3660, 285},
            {ControlKind::Label, "Label3", 1, "Sobremetal para acabamento da roda Movida", 120, 2520, 3660, 285},
            {ControlKind::Label, "Label3", 2, "Ângulo da protuberância da roda Motora (decimal)", 120, 3120, 3660, 285},
            {ControlKind::Label, "Label3", 3, "Ângulo da protuberância da roda Movida (decimal)", 120, 3480, 3660, 285},
            {ControlKind::TextBox, "txtProtubMM", 0, "", 3840, 2160, 735, 285},
            {ControlKind::TextBox, "txtProtubMM", 1, "", 3840, 2520, 735, 285},
            {ControlKind::TextBox, "txtAngProtubMM", 0, "", 3840, 3120, 735, 285},
            {ControlKind::TextBox, "txtAngProtubMM", 1, "", 3840, 3480, 735, 285},
            {ControlKind::Button, "cmdKaOK", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdKaPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdKaLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdCalculo", -1, "&ka = f(da)", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdCalc", -1, "ka = &f(df)", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdCalcu", -1, "ka = f(d&y)", 0, 0, 1212, 375},  // Alt+Y: F is "ka = &f(df)"
        });
        setTitle(label("lblTituloKa"));
        unitLabel()->setText("Adimens");
        // Field numbers double as wheel numbers throughout the class, 0 for Motora and 1 for
        // Movida, so the fields must be added in this order.
        addField(textBox("txtKa", 0));
        addField(textBox("txtKa", 1));
        setButtons(button("cmdKaOK"), button("cmdKaPadrao"), button("cmdKaLimpar"),
                   {button("cmdCalculo"), button("cmdCalc"), button("cmdCalcu")});
        // The protuberance allowances and angles follow the two ka fields, before OK.
        setTabOrder(field(1), textBox("txtProtubMM", 0));
        // Qt puts the second widget right after the first, so the calls follow the chain from
        // front to back; another order would break links already made.
        setTabOrder(textBox("txtProtubMM", 0), textBox("txtProtubMM", 1));
        setTabOrder(textBox("txtProtubMM", 1), textBox("txtAngProtubMM", 0));
        setTabOrder(textBox("txtAngProtubMM", 0), textBox("txtAngProtubMM", 1));
        setTabOrder(textBox("txtAngProtubMM", 1), okButton());
        setTwoValuePrevious(90, "0.000");
        button("cmdCalculo")->setToolTip(QString::fromUtf8(" Calcula o Fator de altura do dente em função do Diâmetro de cabeça "));
        button("cmdCalc")->setToolTip(QString::fromUtf8(" Calcula o Fator de altura do dente em função do Diâmetro de pé da roda conjugada  "));
        button("cmdCalcu")->setToolTip(QString::fromUtf8("Calcula o fator de altura do dente em função do diâmetro na roda conjugada que se deseja alcançar."));
        // The wheel is read when the button is clicked, not when the handler is connected, so the
        // calculator works on the field then active.
        onClick(button("cmdCalculo"), [this] { openCalculator("frmKafda", activeField()); });
        onClick(button("cmdCalc"), [this] { openCalculator("frmkafdf", activeField()); });
        // This calculator takes wheel 1 whatever field is active; fieldFocused keeps its button
        // disabled while field 0 has the focus.
        onClick(button("cmdCalcu"), [this] { openCalculator("frmkafdy", 1); });
        for (int i = 0; i < 2; ++i)
            onFocusOut(textBox("txtProtubMM", i), [this, i] { proposeProtuberanceAngle(i); });
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        const int top = gLayoutJan.gPosicaoBotoes;
        // x() is in pixels while setControlTwips takes twips, hence the factor. The base handler
        // has run by now, so the calculators line up with the OK button where it left it.
        const int left = okButton()->x() * kTwipsPerPixel;
        setControlTwips(button("cmdCalc"), left, top - 1956, 1212, 375);
        setControlTwips(button("cmdCalcu"), left, top - 2428, 1212, 375);
        setControlTwips(label("lblTitRoda2"), 1365, 765);
    }

    void onActivate() override
    {
        // The first field gets the focus only when no child holds it, so coming back from another
        // window leaves the user in the field being edited.
        if (!focusWidget() || focusWidget() == this)
            textBox("txtKa", 0)->setFocus();
    }

    // The activation of a wheel: its limits, suggestion and previous value.
    void fieldFocused(int i) override
    {
        button("cmdCalcu")->setEnabled(i == 1);
        // Slots 89 and 90 keep the previous ka of wheels 0 and 1 as text; an empty text means
        // there is none, and Prévio is then disabled.
        const int slot = i == 0 ? 89 : 90;
        const std::string& prev = gDadosProjeto[static_cast<std::size_t>(slot)];
        if (!prev.empty()) {
            label("lblPrevio")->setText(QString::fromStdString(num::formatMask(num::parseNumber(prev), "###0.000")));
            previousButton()->setEnabled(true);
        } else {
            previousButton()->setEnabled(false);
            if (i == 0)
                setDefaultButton(suggestionButton());
        }
        frame("fraLimites")->setTitle(QString::fromStdString(dialogs::fTituloLimites(label(i == 0 ? "lblTitRoda1" : "lblTitRoda2")->text().toStdString())));
        // The pair is read from the program state at each focus, so limits from an earlier visit
        // are replaced by ones that match the present data.
        const dialogs::ToothHeightPair pair = dialogs::toothHeightPairFromState();
        limits_[static_cast<std::size_t>(i)] = i == 0 ? dialogs::kaLimitsWheel1(pair) : dialogs::kaLimitsWheel2(pair);
        const dialogs::KaLimits& k = limits_[static_cast<std::size_t>(i)];
        if (!k.ok)
            dialogs::avisaGeometriaImpossivel();
        showLimits(i, k.lower, k.upper, "0.000");
    }

    void fieldLeft(int i) override
    {
        // From here on Enter takes the suggestion, even if the first wheel had a previous value
        // and fieldFocused left the default button alone.
        if (i == 0)
            setDefaultButton(suggestionButton());
    }

    void suggestionAction() override
    {
        const int i = activeField();
        putPairSuggestion(i, QString::fromStdString(num::formatMask(limits_[static_cast<std::size_t>(i)].suggestion, "0.000")));
    }

    // Prévio also fills the allowance and angle rows of the wheel.
    void previousAction() override
    {
        // With the text at "OK" the allowance and angle rows stay as they are and only the base
        // action runs.
        if (previousText() != "OK") {
            const int i = activeField();
            const int allowance = i == 0 ? 317 : 373;
            const int angle = i == 0 ? 374 : 375;
            textBox("txtProtubMM", i)->setText(QString::fromStdString(
                num::formatMask(num::parseNumber(gDadosProjeto[static_cast<std::size_t>(allowance)]), "0.000")));
            // The slot holds the angle in radians and the field shows degrees: 0.174533 * 180 /
            // kPi gives 10.000.
            textBox("txtAngProtubMM", i)->setText(QString::fromStdString(num::formatMask(
                num::parseNumber(gDadosProjeto[static_cast<std::size_t>(angle)]) * 180 / kPi, "0.000")));
        }
        InputDialog::previousAction();
    }

    void commit() override
    {
        // Without a factor for the second wheel nothing is accepted; the focus goes to its field
        // and the window stays open.
        if (fieldText(1).isEmpty()) {
            field(1)->setFocus();
            return;
        }
        const dialogs::ToothHeightPair pair = dialogs::toothHeightPairFromState();
        // Only an entry that is both not ok and without a reference radius is computed here;
        // limits found at focus are kept, even when they were not ok.
        if (!limits_[0].ok && limits_[0].raioRef == 0)
            limits_[0] = dialogs::kaLimitsWheel1(pair);
        if (!limits_[1].ok && limits_[1].raioRef == 0)
            limits_[1] = dialogs::kaLimitsWheel2(pair);
        auto val = [this](const char* name, int i) { return num::parseNumber(textBox(name, i)->text().toStdString()); };
        dialogs::ToothHeightEntry e;
        // The factors are narrowed to float, while the angles go over as typed, in degrees, unlike
        // the radians that previousAction reads from the slots.
        e.ka1 = static_cast<float>(val("txtKa", 0));
        e.ka2 = static_cast<float>(val("txtKa", 1));
        e.allowance1 = val("txtProtubMM", 0);
        e.allowance2 = val("txtProtubMM", 1);
        e.angle1 = val("txtAngProtubMM", 0);
        e.angle2 = val("txtAngProtubMM", 1);
        e.wheel1 = limits_[0];
        e.wheel2 = limits_[1];
        dialogs::acceptToothHeights(e);
        const auto* row = dialogs::findOkRow(dialogs::toothHeightOkTable(), gModulo);
        // The texts come from gPerfilRef and not from the fields, so this must follow
        // acceptToothHeights.
        applyOkRow(row, QString::fromStdString(num::formatMask(gPerfilRef.gKa1, "0.000")),
                   QString::fromStdString(num::formatMask(gPerfilRef.gKa2, "0.000")), {}, {});
    }

private:
    void proposeProtuberanceAngle(int i)
    {
        const double allowance = num::parseNumber(textBox("txtProtubMM", i)->text().toStdString());
        // The proposal depends on the pressure angle and the allowance, and it overwrites the
        // angle field each time the allowance field loses the focus.
        const float b = dialogs::suggestedProtuberanceAngle(gGeo.gAnguloPressao, allowance);
        textBox("txtAngProtubMM", i)->setText(QString::fromStdString(num::generalText(b)));
    }

    void openCalculator(const char* name, int wheel)
    {
        const dialogs::ToothHeightPair pair = dialogs::toothHeightPairFromState();
        // k is a reference into limits_, so what is computed here stays for commit and, for wheel
        // 1, already satisfies the next test.
        auto& k = limits_[static_cast<std::size_t>(wheel)];
        if (k.raioRef == 0)
            k = wheel == 0 ? dialogs::kaLimitsWheel1(pair) : dialogs::kaLimitsWheel2(pair);
        // The second wheel's reference radius goes into the context whichever wheel is calculated,
        // so it is needed for wheel 0 too.
        if (limits_[1].raioRef == 0)
            limits_[1] = dialogs::kaLimitsWheel2(pair);
        KaCalculatorContext c;
        c.wheel = wheel;
        c.raioRef = k.raioRef;
        c.raioRef2 = limits_[1].raioRef;
        // A rack and pinion takes its helix angle from beta2, other pairs from beta.
        c.helixAngle = pair.rackAndPinion ? pair.beta2 : pair.beta;
        c.pair = pair;
        openKaCalculator(QString::fromUtf8(name), c);
    }

    std::array<dialogs::KaLimits, 2> limits_{};
};

} // namespace

ZARV_REGISTER_WINDOW("frmFatorKa", FrmFatorKa);

} // namespace zarv::ui
